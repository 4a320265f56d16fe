// Many host threads through the real library at once: each with its own
// simulated printer on loopback connects, queries, prints and disconnects in
// a bounded loop, while one more thread closes the handles they use. Nothing
// may crash or race (ASan here, ThreadSanitizer in the -DPLAQUETTE_TSAN
// build); a closed handle answers 113.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "OwnNetns.h"
#include "PrinterSim.h"
#include "SimTransports.h"
#include "VTPQ5x.h"

namespace {

void* Lib() {
  static void* so = [] {
    simnet::OwnNetworkNamespace();
    return dlopen((std::string(PQ5X_LIBDIR) + "/libVTPQ5x.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  }();
  return so;
}
#define VT(name) reinterpret_cast<decltype(&::name)>(dlsym(Lib(), #name))

// Handles a worker has published and not yet closed itself: whoever takes
// one out closes it, so no value is closed twice or after its reuse.
class Published {
 public:
  void Put(VTPQ5x_HANDLE h, bool face) {
    {
      std::lock_guard<std::mutex> g(m_lock);
      m_items.push_back({h, face});
    }
    m_changed.notify_all();
  }
  // No more handles come: a closer waiting in TakeAny returns.
  void Finish() {
    {
      std::lock_guard<std::mutex> g(m_lock);
      m_finished = true;
    }
    m_changed.notify_all();
  }
  // True when h was still there (the caller closes it).
  bool Take(VTPQ5x_HANDLE h) {
    std::lock_guard<std::mutex> g(m_lock);
    auto it = std::find_if(m_items.begin(), m_items.end(), [&](const Item& i) { return i.h == h; });
    if (it == m_items.end()) return false;
    m_items.erase(it);
    return true;
  }
  // Any one, for the closer, waiting until one is there; false once
  // finished with none left.
  bool TakeAny(unsigned pick, VTPQ5x_HANDLE* h, bool* face) {
    std::unique_lock<std::mutex> g(m_lock);
    m_changed.wait(g, [&] { return !m_items.empty() || m_finished; });
    if (m_items.empty()) return false;
    const size_t at = pick % m_items.size();
    *h = m_items[at].h;
    *face = m_items[at].face;
    m_items.erase(m_items.begin() + static_cast<long>(at));
    return true;
  }

 private:
  struct Item {
    VTPQ5x_HANDLE h;
    bool face;
  };
  std::mutex m_lock;
  std::condition_variable m_changed;
  std::vector<Item> m_items;
  bool m_finished = false;
};

TEST(Stress, HostThreadsWithTheirOwnPrintersAndAHandleCloser) {
  ASSERT_TRUE(Lib()) << dlerror();
  char msg[256] = {};
  int len = sizeof msg;
  ASSERT_EQ(VT(VTPQ5x_Lib_Init)("|LogInit:2|", 11, msg, &len), 0u) << msg;
  constexpr int kThreads = 3;
  constexpr int kRounds = 6;
  const char* const kSeries[] = {"VQ4100", "T710", "VQ3900"};
  const int kSeriesNo[] = {0, 1, 3};
  std::vector<std::unique_ptr<vtsim::PrinterSim>> sims;
  std::vector<std::unique_ptr<vtsim::SimTcpServer>> servers;
  for (int t = 0; t < kThreads; ++t) {
    sims.push_back(std::make_unique<vtsim::PrinterSim>());
    sims.back()->SetSeries(kSeries[t]);
    servers.push_back(std::make_unique<vtsim::SimTcpServer>(*sims.back()));
  }
  const auto conn = VT(VTPQ5x_ConnNetworkDev);
  const auto disconn = VT(VTPQ5x_DisconnDev);
  const auto status = VT(VTPQ5x_GetPrtStatus);
  const auto pos = VT(VTPQ5x_GetCardPos);
  const auto create = VT(VTPQ5x_CreateCardFaceContext);
  const auto remove = VT(VTPQ5x_DeleteCardFaceContext);
  const auto rect = VT(VTPQ5x_DrawRectangle);
  const auto text = VT(VTPQ5x_DrawText);
  const auto print = VT(VTPQ5x_PrintCFC);

  Published published;
  std::atomic<int> working{kThreads};
  std::atomic<int> closedByOther{0};
  std::atomic<int> connected{0};
  auto worker = [&](int t) {
    const std::string ipPort = "127.0.0.1:" + std::to_string(servers[t]->Port());
    for (int round = 0; round < kRounds; ++round) {
      VTPQ5x_HANDLE dev = 0, face = 0;
      if (conn(kSeriesNo[t], ipPort.c_str(), &dev) != 0) continue;
      ++connected;
      if (create(0, 0, &face) != 0) {  // not ASSERT: the closer waits for every worker's end
        ADD_FAILURE() << "no face in round " << round;
        disconn(dev);
        continue;
      }
      published.Put(dev, false);
      published.Put(face, true);
      double a = 0, b = 0, c = 0;
      unsigned int main = 0, err = 0, warn = 0;
      int p = 0;
      // Any result but a crash: the closer may have closed either handle.
      status(dev, &a, &b, &c, &main, &err, &warn);
      pos(dev, &p);
      rect(face, "K", 1, 1, 10, 10);
      text(face, "K", 2, 2, 20, 5, "stress");
      print(dev, face, round % 2 ? 0 : 2, 0, 0, 0);
      status(dev, &a, &b, &c, &main, &err, &warn);
      if (published.Take(dev)) {
        EXPECT_EQ(disconn(dev), 0);
      } else {
        ++closedByOther;
      }
      if (published.Take(face)) {
        EXPECT_EQ(remove(face), 0);
      }
    }
    if (--working == 0) published.Finish();
  };
  std::thread closer([&] {
    unsigned pick = 0;
    VTPQ5x_HANDLE h = 0;
    bool face = false;
    while (published.TakeAny(pick++ * 2654435761u, &h, &face)) EXPECT_EQ(face ? remove(h) : disconn(h), 0);
  });
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) threads.emplace_back(worker, t);
  for (auto& th : threads) th.join();
  closer.join();
  EXPECT_GT(connected.load(), 0);

  // With nothing else running: a closed handle of either kind answers 113.
  VTPQ5x_HANDLE dev = 0, face = 0;
  const std::string ipPort = "127.0.0.1:" + std::to_string(servers[0]->Port());
  ASSERT_EQ(conn(0, ipPort.c_str(), &dev), 0);
  ASSERT_EQ(create(0, 0, &face), 0);
  ASSERT_EQ(disconn(dev), 0);
  ASSERT_EQ(remove(face), 0);
  int p = 0;
  EXPECT_EQ(pos(dev, &p), 113);
  EXPECT_EQ(disconn(dev), 113);
  EXPECT_EQ(rect(face, "K", 1, 1, 10, 10), 113);
  EXPECT_EQ(remove(face), 113);

  // Handles still open at the clear outlive it until their own end: the
  // device's printer is not open to the new set-up, the face draws on.
  ASSERT_EQ(conn(0, ipPort.c_str(), &dev), 0);
  ASSERT_EQ(create(0, 0, &face), 0);
  ASSERT_EQ(VT(VTPQ5x_Lib_Clear)(), 0u);
  len = sizeof msg;
  ASSERT_EQ(VT(VTPQ5x_Lib_Init)("|LogInit:2|", 11, msg, &len), 0u) << msg;
  EXPECT_EQ(pos(dev, &p), 10302);
  EXPECT_EQ(rect(face, "K", 1, 1, 10, 10), 0);
  EXPECT_EQ(remove(face), 0);
  EXPECT_EQ(disconn(dev), 0);
  EXPECT_EQ(VT(VTPQ5x_Lib_Clear)(), 0u);
  servers.clear();
  sims.clear();
}

// The child of the test below: a host thread keeps calling while the
// process exits without the clear export.
TEST(Stress, ExitChild) {
  if (!std::getenv("PQ5X_STRESS_EXIT_CHILD")) GTEST_SKIP() << "run by HostExitingWithoutTheClear";
  ASSERT_TRUE(Lib()) << dlerror();
  char msg[256] = {};
  int len = sizeof msg;
  ASSERT_EQ(VT(VTPQ5x_Lib_Init)("|LogInit:2|", 11, msg, &len), 0u) << msg;
  auto* sim = new vtsim::PrinterSim();  // left to the exit, as a host leaves its printer
  auto* server = new vtsim::SimTcpServer(*sim);
  const std::string ipPort = "127.0.0.1:" + std::to_string(server->Port());
  VTPQ5x_HANDLE dev = 0, face = 0;
  ASSERT_EQ(VT(VTPQ5x_ConnNetworkDev)(0, ipPort.c_str(), &dev), 0);
  ASSERT_EQ(VT(VTPQ5x_CreateCardFaceContext)(0, 0, &face), 0);
  // The thread tells each call through a pipe: nothing the exit tears down,
  // and a full pipe never stops it calling.
  int calls[2];
  ASSERT_EQ(pipe2(calls, O_NONBLOCK), 0);
  ASSERT_EQ(fcntl(calls[0], F_SETFL, 0), 0);
  const auto pos = VT(VTPQ5x_GetCardPos);
  const auto rect = VT(VTPQ5x_DrawRectangle);
  std::thread([=] {
    for (;;) {
      int p = 0;
      pos(dev, &p);
      rect(face, "K", 1, 1, 2, 2);
      const char one = 1;
      (void)!write(calls[1], &one, 1);
    }
  }).detach();
  char seen[3];
  for (size_t got = 0; got < sizeof seen;) {
    const ssize_t n = read(calls[0], seen + got, sizeof seen - got);
    ASSERT_GT(n, 0);
    got += static_cast<size_t>(n);
  }
  std::exit(0);
}

// A host that exits while one of its threads is still inside the library,
// without calling the clear export, exits cleanly.
TEST(Stress, HostExitingWithoutTheClear) {
  char self[4096] = {};
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
  // Where the exit meets the calling thread differs from run to run.
  for (int run = 0; run < 6; ++run) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      setenv("PQ5X_STRESS_EXIT_CHILD", "1", 1);
      execl(self, self, "--gtest_filter=Stress.ExitChild", static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << run << ": ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << run;
  }
}

}  // namespace
