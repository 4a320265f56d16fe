// BM_PcscApdus: 1,000 GET CHALLENGE APDUs through the PC/SC back end
// (VTCPUExecuteAPDU) against a pcscd of its own with vpcd and the virtual
// card of the PC/SC test, then, in the same run against the same daemon,
// the same 1,000 from python3 with pyscard. Our back end opens a card
// connection per APDU, so the ratio compares it with pyscard doing the
// same; pyscard on a single connection is reported beside it. Times are
// ms per 1,000 APDUs, the mean of 3 rounds after a warm one. The card runs
// with quick ACKs so that TCP's delayed ACK does not set the pace.
// Needs root for the mount and network namespaces; skips itself otherwise.
#include <PCSC/winscard.h>
#include <benchmark/benchmark.h>
#include <net/if.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "readers/CardReader.h"
#include "readers/VTPQ5xFun.h"
#include "runtime/PrtFunCommData.h"

extern char** environ;

using namespace vtpq5x;

namespace {

// PQ5X_PCSC_APDUS overrides the count for a quick look.
const int kApdus = [] {
  const char* n = std::getenv("PQ5X_PCSC_APDUS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 1000;
}();
constexpr int kRounds = 3;
const uint8_t kApdu[] = {0x00, 0x84, 0x00, 0x00, 0x08};

pid_t Spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  return posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) == 0 ? pid : 0;
}

bool WaitForCards() {
  for (int attempt = 0; attempt < 200; ++attempt) {
    SCARDCONTEXT ctx = 0;
    if (SCardEstablishContext(SCARD_SCOPE_USER, nullptr, nullptr, &ctx) != SCARD_S_SUCCESS) {
      usleep(20000);  // the daemon is not listening yet
      continue;
    }
    SCARD_READERSTATE st[2] = {};
    st[0].szReader = "Virtual PCD 00 00";
    st[1].szReader = "Virtual PCD 00 01";
    st[0].dwCurrentState = st[1].dwCurrentState = SCARD_STATE_UNAWARE;
    bool ready = SCardGetStatusChange(ctx, 0, st, 2) == SCARD_S_SUCCESS &&
                 (st[0].dwEventState & SCARD_STATE_PRESENT) && (st[1].dwEventState & SCARD_STATE_PRESENT);
    if (!ready) {
      st[0].dwCurrentState = st[0].dwEventState;
      st[1].dwCurrentState = st[1].dwEventState;
      SCardGetStatusChange(ctx, 100, st, 2);
    }
    SCardReleaseContext(ctx);
    if (ready) return true;
  }
  return false;
}

// pcscd with vpcd and the test's virtual card in namespaces of this process.
struct Daemon {
  pid_t pcscd = 0, card = 0;
  std::string dir;
  bool bound = false;
  std::string error;

  Daemon() {
    if (access("/usr/sbin/pcscd", X_OK) != 0 || access("/usr/lib/pcsc/drivers/serial/libifdvpcd.so", R_OK) != 0) {
      error = "pcscd or vpcd not installed";
      return;
    }
    if (unshare(CLONE_NEWNS | CLONE_NEWNET) != 0) {
      error = "cannot unshare mount and network namespaces (needs root)";
      return;
    }
    mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    char tmpl[] = "/tmp/pq5x_pcsc_bench_XXXXXX";
    if (!mkdtemp(tmpl)) {
      error = "mkdtemp";
      return;
    }
    dir = tmpl;
    mkdir("/run/pcscd", 0755);
    if (mount(dir.c_str(), "/run/pcscd", nullptr, MS_BIND, nullptr) != 0) {
      error = "cannot bind /run/pcscd";
      return;
    }
    bound = true;
    // The card reaches vpcd over 127.0.0.1 of the new namespace.
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    ifreq ifr{};
    std::strncpy(ifr.ifr_name, "lo", IFNAMSIZ - 1);
    if (fd >= 0 && ioctl(fd, SIOCGIFFLAGS, &ifr) == 0) {
      ifr.ifr_flags |= IFF_UP;
      ioctl(fd, SIOCSIFFLAGS, &ifr);
    }
    if (fd >= 0) close(fd);
    std::ofstream(dir + "/reader.conf") << "FRIENDLYNAME \"Virtual PCD\"\n"
                                           "DEVICENAME   /dev/null:0x8C7B\n"
                                           "LIBPATH      /usr/lib/pcsc/drivers/serial/libifdvpcd.so\n"
                                           "CHANNELID    0x8C7B\n";
    pcscd = Spawn({"/usr/sbin/pcscd", "-f", "-c", dir + "/reader.conf"});
    card = Spawn({"/usr/bin/python3", QUICKACK_CARD_SCRIPT, VPCD_CARD_SCRIPT, "35963"});
    if (!pcscd || !card) error = "cannot spawn pcscd or the virtual card";
    else if (!WaitForCards()) error = "the virtual cards did not appear";
  }
  ~Daemon() {
    for (pid_t p : {card, pcscd})
      if (p) {
        kill(p, SIGTERM);
        waitpid(p, nullptr, 0);
      }
    if (bound) umount("/run/pcscd");
    if (!dir.empty()) {
      std::remove((dir + "/reader.conf").c_str());
      rmdir(dir.c_str());
    }
  }
};

// Seconds per kApdus from pyscard: each in its own connection, and all on one.
bool PyscardSeconds(double* each, double* shared) {
  const std::string cmd = std::string("/usr/bin/python3 ") + PYSCARD_APDUS_SCRIPT + " '00 01' 0084000008 " +
                          std::to_string(kApdus) + " " + std::to_string(kRounds);
  bool ok = false;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    ok = std::fscanf(p, "%lf %lf", each, shared) == 2;
    ok = pclose(p) == 0 && ok;
  }
  return ok;
}

void BM_PcscApdus(benchmark::State& state) {
  Daemon daemon;
  if (!daemon.error.empty()) {
    state.SkipWithError(("skipped: " + daemon.error).c_str());
    return;
  }
  CPrtFunCommData data;
  data.m_pcscContactlessName = "00 00";
  data.m_pcscContactName = "00 01";
  g_commData = &data;
  VTInstallReaderHooks(g_commData);
  VTReaderModule* module = nullptr;
  VTReaderContext* ctx = nullptr;
  if (VTLoadReaderModule("ELYCTIS", nullptr, &module, nullptr) != 0 || VTCreateCardReader(module, &ctx) != 0 ||
      VTOpenCardReader(ctx, nullptr) != 0) {
    state.SkipWithError("cannot open the PC/SC back end");
  } else {
    auto run = [&] {
      for (int i = 0; i < kApdus; ++i) {
        uint8_t answer[32];
        uint32_t len = sizeof answer;
        if (VTCPUExecuteAPDU(ctx, 0, 1, kApdu, sizeof kApdu, answer, &len) != 0 || len != 10 ||
            answer[8] != 0x90)
          return false;
      }
      return true;
    };
    double ours = 0;
    bool ok = run();  // warm, as the script warms each of its runs
    for (auto _ : state) {
      if (!ok) break;
      const auto t0 = std::chrono::steady_clock::now();
      ok = run();
      ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    double each = 0, shared = 0;
    if (!ok) {
      state.SkipWithError("an APDU failed");
    } else if (!PyscardSeconds(&each, &shared)) {
      state.SkipWithError("the pyscard script failed");
    } else {
      ours /= static_cast<double>(state.iterations());
      state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kApdus);
      state.counters["apdus"] = kApdus;
      state.counters["ours_ms"] = ours * 1000;
      state.counters["pyscard_ms"] = each * 1000;
      state.counters["pyscard_one_connection_ms"] = shared * 1000;
      state.counters["ratio_to_pyscard"] = each > 0 ? ours / each : 0;
    }
  }
  if (ctx) {
    VTCloseCardReader(ctx);
    VTDestroyCardReader(ctx);
  }
  if (module) VTFreeReaderModule(module);
  g_commData = nullptr;
}

}  // namespace

BENCHMARK(BM_PcscApdus)->Unit(benchmark::kMillisecond)->Iterations(kRounds)->UseRealTime();
