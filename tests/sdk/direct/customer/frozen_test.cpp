// The shipped library through dlopen against a printer that stops mid-print:
// frozen whole (SIGSTOP) at its first plane or at the turn-over between the
// faces of a two-sided card, or dropping the connection at the first plane.
// With 5 s time-outs set by the host, the print call gives up within that
// time-out and one second more.
#include <dlfcn.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ForkedPrinter.h"

namespace {

using Clock = std::chrono::steady_clock;
using vtsim::PacketPrinterSim;

// Each test goes through PrintOnto, which starts a forked printer in its own network namespace,
// loads a private copy of the library, prints one or two faces from the host side and hands back
// this record. The defaults stand for a run that never reached the print: a code of 0 and a time
// of -1 fail the tests' checks, so an early return cannot pass as a good result. The time is
// filled in only for a printer that froze.
struct Result {
    unsigned code = 0;
    double sinceStopS = -1;
};

// One side stops the printer at the first plane, two sides at the turn-over.
Result PrintOnto(PacketPrinterSim::Stop how, bool twoSided, const char* prefix, const char* subnet, uint8_t third) {
    Result res;
    // Declared before the printer, so it is destroyed after it and the namespaces outlast the
    // process using them.
    simnet::NetnsPair ns(prefix, subnet);
    if (!ns.ok) return res;
    const std::string prtIp = std::string(subnet) + ".2";
    // The third octet must agree with the subnet string: "10.42.22" goes with 22, so that the
    // discovery record announces the address the printer listens on, 10.42.22.2.
    const uint8_t ip[4] = {10, 42, third, 2};
    const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x43};
    simnet::ForkedPrinter prt(ns, prtIp, vtsim::DiscoveryRecord(2, ip, mac, 17, "VTM420Qe"), [&](PacketPrinterSim& p) {
        p.SetProfile(PacketPrinterSim::Profile::Direct);
        p.SetStatus(0x0102004D, 0, 0x45, 0x57);
        p.SetCard(1, 1);
        std::vector<uint8_t> ribbon = {'R', 'T', 4, 0, 'R', 'N', 10, 0};  // YMCKO
        ribbon.resize(32, 0);
        p.SetBlock(0x52, ribbon);
        std::vector<uint8_t> hardware(32, 0);
        hardware[5] = 1;  // the turn-over unit
        p.SetMaintenance(4, hardware);
        // The two-sided case waits for the bytes 1B 52 00 instead of a plane, so the front's
        // planes have gone through before the stop.
        if (twoSided) p.StopAtCommand({0x1B, 0x52, 0x00}, how);
        else p.StopAtPlane(1, how);
    });
    EXPECT_TRUE(prt.ok);
    char tmpl[] = "/tmp/m420frXXXXXX";
    // mkdtemp writes the final name over the X's, which is why the template is a writable array
    // and not a literal.
    const std::string dir = mkdtemp(tmpl);
    setenv("TMPDIR", dir.c_str(), 1);
    EXPECT_EQ(system(("cp '" M420_SDK_DIR "'/* '" + dir + "/'").c_str()), 0);
    void* so = dlopen((dir + "/libVTDirect420QeApp.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(so, nullptr) << dlerror();
    if (!so) return res;
    auto fn = [&](const char* name) { return dlsym(so, name); };
    Clock::time_point end;
    // A failed ASSERT in here leaves only the lambda; the unloading and the removal of the folder
    // below still run.
    simnet::InNs(ns.host, [&] {
        ASSERT_EQ(reinterpret_cast<unsigned (*)()>(fn("M420QeLibInit"))(), 0u);
        char list[1024] = {};
        unsigned len = sizeof list;
        int num = 0;
        ASSERT_EQ(reinterpret_cast<unsigned (*)(char*, unsigned*, int*)>(fn("M420QeEnumTcpPrt"))(list, &len, &num), 0u);
        ASSERT_GE(num, 1);
        // The length reported by the call bounds the search for the terminator, so the string is
        // built correctly with or without one.
        const std::string first(list, strnlen(list, len));
        // Entries are separated by line feeds and the first is taken. With a single entry find
        // gives npos and substr keeps the whole string.
        ASSERT_EQ(reinterpret_cast<unsigned (*)(const char*)>(fn("M420QeSelectPrt"))(
                      first.substr(0, first.find('\n')).c_str()),
                  0u);
        ASSERT_EQ(reinterpret_cast<unsigned (*)(int, int)>(fn("M420QeTcpSetTimeout"))(5000, 5000), 0u);
        char keys[2][64] = {};
        for (int side = 0; side < (twoSided ? 2 : 1); ++side) {
            ASSERT_EQ(reinterpret_cast<unsigned (*)(int, int)>(fn("M420QePrepareCanvas"))(0, 0), 0u);
            ASSERT_EQ(reinterpret_cast<unsigned (*)(double, double, double, double, const char*, int)>(
                          fn("M420QeDrawQRCode"))(10, 10, 30, 30, side ? "FROZEN-BACK" : "FROZEN", 0),
                      0u);
            int keyLen = sizeof keys[side];
            ASSERT_EQ(reinterpret_cast<unsigned (*)(char*, int*)>(fn("M420QeCommitCanvas"))(keys[side], &keyLen), 0u);
        }
        // A null second key asks for a one-sided print.
        res.code = reinterpret_cast<unsigned (*)(const char*, const char*)>(fn("M420QePrintDraw"))(
            keys[0], twoSided ? keys[1] : nullptr);
        // Taken before the library is cleared, so the clean-up does not count towards the
        // time-out.
        end = Clock::now();
        reinterpret_cast<unsigned (*)()>(fn("M420QeLibClear"))();
    });
    if (how == PacketPrinterSim::Stop::Freeze) {
        Clock::time_point stopped;
        EXPECT_TRUE(prt.StoppedAt(&stopped, 0)) << "the printer never froze; code 0x" << std::hex << res.code;
        // Both points are on the steady clock. A freeze at 2.0 s and a return at 7.3 s give 5.3,
        // inside the 6.0 the tests allow.
        if (prt.Stopped()) res.sinceStopS = std::chrono::duration<double>(end - stopped).count();
        std::printf("the print returned %.2f s after the printer froze\n", res.sinceStopS);
    }
    dlclose(so);
    EXPECT_EQ(system(("rm -rf '" + dir + "'").c_str()), 0);
    return res;
}

}  // namespace

TEST(M420Customer, FrozenPrinterEndsThePrintWithinTheTimeOut) {
    // This pair is only a probe and is gone once the condition has been evaluated; the print
    // builds its own on another subnet.
    if (!simnet::NetnsPair("m42c", "10.42.21").ok) GTEST_SKIP() << "no network namespaces here";
    const Result r = PrintOnto(PacketPrinterSim::Stop::Freeze, false, "m42f", "10.42.22", 22);
    EXPECT_NE(r.code, 0u);
    EXPECT_GE(r.sinceStopS, 0.0);
    EXPECT_LE(r.sinceStopS, 6.0) << "code 0x" << std::hex << r.code;
}

TEST(M420Customer, PrinterFrozenAtTheTurnOverEndsTheTwoSidedPrintWithinTheTimeOut) {
    if (!simnet::NetnsPair("m42c", "10.42.21").ok) GTEST_SKIP() << "no network namespaces here";
    const Result r = PrintOnto(PacketPrinterSim::Stop::Freeze, true, "m42r", "10.42.28", 28);
    // The turn-over's answer never came: the job ends there, not after the back's planes.
    EXPECT_EQ(r.code, 0x180800Cu) << std::hex << r.code;
    EXPECT_GE(r.sinceStopS, 0.0);
    EXPECT_LE(r.sinceStopS, 6.0) << "code 0x" << std::hex << r.code;
}

TEST(M420Customer, DroppedPrinterFailsThePrint) {
    if (!simnet::NetnsPair("m42c", "10.42.23").ok) GTEST_SKIP() << "no network namespaces here";
    // Only the code is checked, since a dropped connection leaves the time at -1.
    EXPECT_NE(PrintOnto(PacketPrinterSim::Stop::Drop, false, "m42d", "10.42.24", 24).code, 0u);
}
