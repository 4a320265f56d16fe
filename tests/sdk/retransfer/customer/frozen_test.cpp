// The shipped library through dlopen against a printer that stops mid-print:
// frozen whole (SIGSTOP) at its first plane, or dropping the connection
// there. With 5 s time-outs set by the host, the print call gives up within
// that time-out and one second more.
#include <dlfcn.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "ForkedPrinter.h"

namespace {

using Clock = std::chrono::steady_clock;
using vtsim::PacketPrinterSim;

// Runs one print against a simulated printer in a forked process and returns the print's code and,
// for a freeze, the seconds between the stop and the call's return. PrintOnto serves both tests:
// it joins two namespaces, has the printer stop at a plane, and takes a fresh copy of the library
// through init, listing, selection, time-outs, canvas and print. The initial values, code 0 and -1
// seconds, fail the tests' checks, so a run that ends early does not count as a pass.
struct Result {
    int code = 0;
    double sinceStopS = -1;
};

// The argument third has to repeat the last number of subnet, such as 22 with "10.71.22": the
// printer is given its address as text, the discovery record as bytes.
Result PrintOnto(PacketPrinterSim::Stop how, const char* prefix, const char* subnet, uint8_t third) {
    Result res;
    simnet::NetnsPair ns(prefix, subnet);
    if (!ns.ok) return res;
    const std::string prtIp = std::string(subnet) + ".2";
    const uint8_t ip[4] = {10, 71, third, 2};
    const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x43};
    simnet::ForkedPrinter prt(ns, prtIp, vtsim::DiscoveryRecord(1, ip, mac, 17, "VT710"), [&](PacketPrinterSim& p) {
        p.SetStatus(0x0102004D, 0, 0x45, 0x45);
        p.SetCard(2, 1);
        p.SetPrintSteps(true);
        p.StopAtPlane(1, how);
    });
    EXPECT_TRUE(prt.ok);
    char tmpl[] = "/tmp/t710frXXXXXX";
    const std::string dir = mkdtemp(tmpl);
    setenv("TMPDIR", dir.c_str(), 1);
    EXPECT_EQ(system(("cp '" T710_SDK_DIR "'/* '" + dir + "/'").c_str()), 0);
    void* so = dlopen((dir + "/libVTRetransfer710App.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(so, nullptr) << dlerror();
    if (!so) return res;
    auto fn = [&](const char* name) { return dlsym(so, name); };
    Clock::time_point end;
    simnet::InNs(ns.host, [&] {
        ASSERT_EQ(reinterpret_cast<int (*)()>(fn("T710LibInit"))(), 0);
        char list[1024] = {};
        unsigned len = sizeof list;
        int num = 0;
        ASSERT_EQ(reinterpret_cast<int (*)(char*, unsigned*, int*)>(fn("T710EnumTcpPrt"))(list, &len, &num), 0);
        ASSERT_GE(num, 1);
        const std::string first(list, strnlen(list, len));
        ASSERT_EQ(reinterpret_cast<int (*)(const char*)>(fn("T710SelectPrt"))(
                      first.substr(0, first.find('\n')).c_str()),
                  0);
        ASSERT_EQ(reinterpret_cast<int (*)(int, int)>(fn("T710TcpSetTimeout"))(5000, 5000), 0);
        ASSERT_EQ(reinterpret_cast<int (*)(int, int)>(fn("T710PrepareCanvas"))(0, 0), 0);
        ASSERT_EQ(reinterpret_cast<int (*)(double, double, double, double, const char*, int)>(
                      fn("T710DrawQRCode"))(10, 10, 30, 30, "FROZEN", 0),
                  0);
        char key[64] = {};
        int keyLen = sizeof key;
        ASSERT_EQ(reinterpret_cast<int (*)(char*, int*)>(fn("T710CommitCanvas"))(key, &keyLen), 0);
        res.code = reinterpret_cast<int (*)(const char*, const char*)>(fn("T710PrintDraw"))(key, nullptr);
        // Taken directly after the print returns, so the time the clear needs is not counted.
        end = Clock::now();
        reinterpret_cast<int (*)()>(fn("T710LibClear"))();
    });
    if (how == PacketPrinterSim::Stop::Freeze) {
        Clock::time_point stopped;
        EXPECT_TRUE(prt.StoppedAt(&stopped, 0)) << "the printer never froze; code 0x" << std::hex << res.code;
        // Set only when the stop was really seen; after a drop it stays at -1, and that test looks
        // at the code alone.
        if (prt.Stopped()) res.sinceStopS = std::chrono::duration<double>(end - stopped).count();
        std::printf("the print returned %.2f s after the printer froze\n", res.sinceStopS);
    }
    dlclose(so);
    EXPECT_EQ(system(("rm -rf '" + dir + "'").c_str()), 0);
    return res;
}

}  // namespace

TEST(T710Customer, FrozenPrinterEndsThePrintWithinTheTimeOut) {
    // PrintOnto returns quietly when it gets no namespaces, which would look like a print that
    // succeeded, so the skip is decided here. This trial pair is gone again before PrintOnto
    // builds its own.
    if (!simnet::NetnsPair("t71c", "10.71.21").ok) GTEST_SKIP() << "no network namespaces here";
    const Result r = PrintOnto(PacketPrinterSim::Stop::Freeze, "t71f", "10.71.22", 22);
    EXPECT_NE(r.code, 0);
    // Rejects the -1 of a run in which no freeze was seen, which the upper limit alone would let
    // through. That limit is the 5000 ms time-out plus one second.
    EXPECT_GE(r.sinceStopS, 0.0);
    EXPECT_LE(r.sinceStopS, 6.0) << "code 0x" << std::hex << r.code;
}

TEST(T710Customer, DroppedPrinterFailsThePrint) {
    if (!simnet::NetnsPair("t71c", "10.71.23").ok) GTEST_SKIP() << "no network namespaces here";
    EXPECT_NE(PrintOnto(PacketPrinterSim::Stop::Drop, "t71d", "10.71.24", 24).code, 0);
}
