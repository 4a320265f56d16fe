// The connection layer and the command channel against the packet printer.
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "PacketPrinterSim.h"
#include "SimTransports.h"
#include "T710LogFiles.h"
#include "io/T710Comm.h"
#include "io/basic/iousb.h"
#include "ops/T710Ops.h"
#include "protocol/T710Channel.h"
#include "runtime/T710CommData.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/T710Images.h"
#include "runtime/VTClock.h"

using namespace t710;
using vtsim::PacketFault;
using Bytes = std::vector<uint8_t>;

namespace {

const Bytes kStatus = {0x1C, 0x41, 0x50, 0x00, 0, 0, 0, 0};

std::string Shell(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// Open-callback calls, for the tests that wait for one.
struct Calls {
    std::mutex lock;
    std::condition_variable cv;
    std::vector<std::pair<std::string, int>> seen;
};
Calls g_calls;
void RecordOpen(const char* device, int32_t state, const char*, const char*, const char*, const char*, const char*) {
    std::lock_guard<std::mutex> g(g_calls.lock);
    g_calls.seen.emplace_back(device, state);
    g_calls.cv.notify_all();
}
std::atomic<int> g_closedStates{0};  // close-callback calls with state 0
std::vector<int> g_closeSeen;           // every close-callback state, in order
void RecordClose(const char*, int32_t state, const char*, const char*, const char*, const char*, const char*) {
    std::lock_guard<std::mutex> g(g_calls.lock);
    if (state == 0) ++g_closedStates;
    g_closeSeen.push_back(state);
    g_calls.cv.notify_all();
}

class T710Comm : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char tmpl[] = "/tmp/t710commXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp_ = tmpl;
        setenv("TMPDIR", tmpl, 1);
        ASSERT_EQ(T710InitLibraryOrg(), 0);
    }
    static void TearDownTestSuite() {
        EXPECT_EQ(T710ExitLibraryOrg(), 0);
        Shell("rm -rf '" + tmp_ + "'");
    }
    void TearDown() override {
        if (ConnRegistryGet()) VTCloseSelectPrt();
        VTCommSetHeadMate(false);
        std::lock_guard<std::mutex> g(g_calls.lock);
        g_calls.seen.clear();
    }
    // A loopback printer on the discovered-device list, selected.
    std::string SelectLoopback(vtsim::SimTcpServer& tcp) {
        const std::string dev = NetAddDiscovered("00AABBCCDDEE", "VT710", "127.0.0.1", tcp.Port(), 7);
        EXPECT_EQ(VTSelectPrt(dev.c_str(), RecordOpen, nullptr), 0);
        return dev;
    }
    static std::string tmp_;
};
std::string T710Comm::tmp_;

int Exchange(const Bytes& in, Bytes* out, int cap = 260) {
    out->assign(static_cast<size_t>(cap), 0);
    int got = 0;
    int code = VTPortWriteAndRead_EX(in.data(), static_cast<int>(in.size()), out->data(), cap, &got);
    out->resize(static_cast<size_t>(code == 0 ? got : 0));
    return code;
}

}  // namespace

TEST_F(T710Comm, NothingSelected) {
    Bytes out(16);
    int got = 0;
    EXPECT_EQ(VTPortWriteAndRead(kStatus.data(), 8, out.data(), 16, &got), 0x5010004);
    char device[256];
    EXPECT_EQ(VTGetSelectPrtConn(device), 0x1800001);
    EXPECT_EQ(VTCloseSelectPrt(), 0x5010004);
}

TEST_F(T710Comm, SelectionFailuresKeepThePreviousOne) {
    vtsim::PacketPrinterSim prt;
    vtsim::SimTcpServer tcp(prt);
    const std::string dev = SelectLoopback(tcp);
    struct { const char* device; int code; } cases[] = {
        {"xyz://printer", 0x5010000},
        {"tcp://000000000000@X$IP10.9.9.9X9100FIRE1.", 0x500C001},  // never discovered
        {"com://ttyNone0,9600,8,1,N", 0x180C000},
        {"com:///dev/null,9600,8,1", 0x180C000},                     // no parity field
        {"com:///dev/null,9600,8,1,N", 0x180C000},                   // not a serial port
        {"lpt:///nonexistent/lp0", 0x1810000},
    };
    for (const auto& c : cases) EXPECT_EQ(VTSelectPrt(c.device, RecordOpen, nullptr), c.code) << c.device;
    // A plain file can be opened but is no port.
    const std::string plain = tmp_ + "/plain";
    fclose(fopen(plain.c_str(), "w"));
    EXPECT_EQ(VTSelectPrt(("lpt://" + plain).c_str(), RecordOpen, nullptr), 0x1810000);
    EXPECT_EQ(VTSelectPrt(("com://" + plain + ",9600,8,1,N").c_str(), RecordOpen, nullptr), 0x180C000);
    char now[256] = {0};
    ASSERT_EQ(VTGetSelectPrtConn(now), 0);
    EXPECT_EQ(dev, now);
}

TEST_F(T710Comm, TcpExchangeAndDeviceString) {
    vtsim::PacketPrinterSim prt;
    prt.SetStatus(0x11, 0x22, 0x33, 0x44);
    vtsim::SimTcpServer tcp(prt);
    const std::string dev = SelectLoopback(tcp);
    EXPECT_EQ(dev, "tcp://00AABBCCDDEE@VT710$IP127.0.0.1X" + std::to_string(tcp.Port()) + "FIRE7.");
    {
        std::lock_guard<std::mutex> g(g_calls.lock);
        ASSERT_EQ(g_calls.seen.size(), 1u);
        EXPECT_EQ(g_calls.seen[0].second, 0);  // network: never "newly opened"
    }
    Bytes reply;
    ASSERT_EQ(Exchange(kStatus, &reply), 0);
    ASSERT_EQ(reply.size(), 40u);
    EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 3), Bytes(kStatus.begin(), kStatus.begin() + 3));
    EXPECT_EQ(reply[20], 0x11);
    EXPECT_EQ(reply[32], 0x44);
    // Each exchange has a connection of its own.
    ASSERT_EQ(Exchange(kStatus, &reply), 0);
    EXPECT_EQ(tcp.Accepted(), 2);
    char conn[256];
    ASSERT_EQ(VTGetSelectPrtConn(conn), 0);
    EXPECT_EQ(dev, conn);
}

TEST_F(T710Comm, PartialPacketSurvivesTheNextConnection) {
    vtsim::PacketPrinterSim prt;
    vtsim::SimTcpServer tcp(prt);
    SelectLoopback(tcp);
    int written = -1;
    ASSERT_EQ(VTPortWriteAndRead(kStatus.data(), 5, nullptr, 0, nullptr, &written), 0);
    EXPECT_EQ(written, 5);
    ASSERT_TRUE(prt.WaitBytes(5));
    Bytes out(64, 0);
    int got = 0;
    ASSERT_EQ(VTPortWriteAndRead(kStatus.data() + 5, 3, out.data(), 64, &got, &written), 0);
    EXPECT_EQ(written, 3);
    EXPECT_EQ(got, 40);
    ASSERT_EQ(prt.RequestCount(), 1u);
    EXPECT_EQ(prt.Requests()[0].bytes, kStatus);
}

TEST_F(T710Comm, TcpFailures) {
    vtsim::PacketPrinterSim prt;
    auto tcp = std::make_unique<vtsim::SimTcpServer>(prt);
    SelectLoopback(*tcp);
    VTTcpSetTimeOut(300, 300);
    Bytes reply;
    prt.QueueFault({PacketFault::NoReply});
    EXPECT_EQ(Exchange(kStatus, &reply), 0x180800C);
    Bytes out(8);
    int got = 0;
    EXPECT_EQ(VTPortWriteAndRead(kStatus.data(), 8, out.data(), 0, &got), 0x180800C);  // no room
    ASSERT_TRUE(prt.WaitRequests(2));
    // A short reply is what came: the channel hands it on unparsed.
    prt.QueueFault({PacketFault::ShortReply, 30});
    ASSERT_EQ(Exchange(kStatus, &reply), 0);
    EXPECT_EQ(reply.size(), 10u);
    // The head check is for USB only.
    VTCommSetHeadMate(true);
    prt.QueueFault({PacketFault::WrongHead});
    EXPECT_EQ(Exchange(kStatus, &reply), 0);
    tcp.reset();
    EXPECT_EQ(Exchange(kStatus, &reply), 0x1808004);
    VTTcpSetTimeOut(3500, 3500);
    char conn[256];
    EXPECT_EQ(VTGetSelectPrtConn(conn), 0);  // still selected
}

TEST_F(T710Comm, RawChannel) {
    vtsim::PacketPrinterSim prt;
    vtsim::SimTcpServer tcp(prt);
    SelectLoopback(tcp);
    unsigned char out[64];
    int len = 64;
    ASSERT_EQ(T710SendAndRecvDataOrg(kStatus.data(), 8, out, &len), 0);
    EXPECT_EQ(len, 40);
    EXPECT_EQ(out[1], 0x41);
    len = 39;
    EXPECT_EQ(T710SendAndRecvDataOrg(kStatus.data(), 8, out, &len), 0x800014);
    len = 64;
    EXPECT_EQ(T710SendAndRecvDataOrg(kStatus.data(), 8, nullptr, &len), 0);  // into its own buffer
    EXPECT_EQ(len, 64);
    EXPECT_EQ(T710SendAndRecvDataOrg(nullptr, 8, nullptr, nullptr), 0x800000);
    const size_t before = prt.RequestCount();
    const unsigned char clearCache[24] = {0x1C, 0xAA, 0x89, 0x00, 16};
    EXPECT_EQ(T710SendAndRecvDataOrg(clearCache, 24, nullptr, nullptr), 0);  // sent, nothing read
    ASSERT_TRUE(prt.WaitRequests(before + 1));
    EXPECT_EQ(prt.Requests().back().head, Bytes({0x1C, 0xAA, 0x89, 0x00}));
}

TEST_F(T710Comm, ThreadsShareOneDevice) {
    vtsim::PacketPrinterSim prt;
    vtsim::SimTcpServer tcp(prt);
    const std::string dev = NetAddDiscovered("00AABBCCDDEE", "VT710", "127.0.0.1", tcp.Port(), 9);
    std::vector<std::thread> threads;
    std::atomic<int> ok{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            if (VTSelectPrt(dev.c_str(), nullptr, nullptr) != 0) return;
            for (int i = 0; i < 4; ++i) {
                Bytes reply;
                if (Exchange(kStatus, &reply) == 0 && reply.size() == 40) ++ok;
            }
            VTCloseSelectPrt();
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(ok, 16);
    // The device's lock keeps every command whole.
    ASSERT_EQ(prt.RequestCount(), 16u);
    for (const auto& r : prt.Requests()) EXPECT_EQ(r.bytes, kStatus);
}

TEST_F(T710Comm, ParallelPortWritesAndNeverReads) {
    vtsim::SimParallelPort port;
    ASSERT_EQ(VTSelectPrt(port.ConnString().c_str(), RecordOpen, nullptr), 0);
    Bytes out(16, 0xEE);
    int got = -1, written = 0;
    EXPECT_EQ(VTPortWriteAndRead(kStatus.data(), 8, out.data(), 16, &got, &written), 0);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(written, 8);
    got = -1;
    EXPECT_EQ(VTPortWriteAndRead(nullptr, 0, out.data(), 16, &got), 0);
    EXPECT_EQ(got, 0);
}

// A parallel port is not shared: while another opener holds it (here the
// test, as another program would), its selection and its exchanges are
// refused; they succeed again once it is let go.
// Serial and parallel ports are opened unshared: while another opener holds
// the port's lock, selection and exchange are refused as a failed open, and a
// refused serial open leaves the holder's port settings alone.
TEST_F(T710Comm, PortHeldElsewhereIsRefused) {
    struct Case {
        const char* scheme;
        const char* settings;
        int refused;
    };
    for (const Case& c : {Case{"com", ",9600,8,1,N", 0x180C000}, Case{"lpt", "", 0x1810000}}) {
        SCOPED_TRACE(c.scheme);
        vtsim::SimParallelPort port;
        const std::string dev = std::string(c.scheme) + "://" + port.DevicePath() + c.settings;
        ASSERT_EQ(VTSelectPrt(dev.c_str(), nullptr, nullptr), 0);
        const int held = open(port.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
        termios t{};
        ASSERT_EQ(tcgetattr(held, &t), 0);
        cfsetispeed(&t, B19200);
        cfsetospeed(&t, B19200);
        ASSERT_EQ(tcsetattr(held, TCSANOW, &t), 0);
        int written = 0;
        EXPECT_EQ(VTPortWriteAndRead(kStatus.data(), 8, nullptr, 0, nullptr, &written), c.refused);
        EXPECT_EQ(VTSelectPrt(dev.c_str(), nullptr, nullptr), c.refused);
        ASSERT_EQ(tcgetattr(held, &t), 0);
        EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200)) << "the holder's settings kept";
        close(held);
        EXPECT_EQ(VTPortWriteAndRead(kStatus.data(), 8, nullptr, 0, nullptr, &written), 0);
        EXPECT_EQ(written, 8);
        EXPECT_EQ(VTSelectPrt(dev.c_str(), nullptr, nullptr), 0);
    }
}

// A selection looks its device up in the white list of its scheme only to
// hand the entry's texts to the open callback: a refusal is logged where the
// scheme has a list, and serial and parallel ports have none.
TEST_F(T710Comm, SelectionLooksUpTheWhiteListOfItsScheme) {
    vtsim::PacketPrinterSim prt;
    vtsim::SimTcpServer tcp(prt);
    const std::string net = NetAddDiscovered("00AABBCCDDEE", "VT710", "127.0.0.1", tcp.Port(), 7);
    ASSERT_EQ(PrtCommSetIsNeedWhiteListCheck(true, true), 0);
    ASSERT_EQ(VTCommWhiteList("NoSuchModel", "net"), 0);
    vtsim::SimParallelPort port;
    struct Case {
        std::string device;
        size_t refusals;
    } cases[] = {{port.ConnString(), 0}, {net, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        const t710test::LogMark mark;
        ASSERT_EQ(VTSelectPrt(c.device.c_str(), RecordOpen, nullptr), 0);
        { T710OpFrame flush("flush"); }  // the lines of a thread are written when a traced scope ends
        EXPECT_EQ(t710test::LinesWith(mark.Since(), "this deivce not in white list").size(), c.refusals)
            << mark.Since();
    }
    // As the shipped configuration leaves them.
    VTCommWhiteList("any", "net");
    PrtCommSetIsNeedWhiteListCheck(true, false);
}

TEST_F(T710Comm, SerialExchangeAndPortSettings) {
    vtsim::PacketPrinterSim prt;
    vtsim::SimSerial serial(prt);
    const std::string slave = serial.SlavePath();
    // A pseudo-terminal keeps 8 bits without parity enable whatever is set;
    // speed, stop bits and the odd and mark/space flags stay as set.
    struct { std::string settings; std::vector<const char*> want; } cases[] = {
        {"9600,8,1,N", {" speed 9600 baud", " -cstopb", " -parodd", " -cmspar"}},
        {"19200,7,2,Even", {" speed 19200 baud", " cstopb", " -parodd", " -cmspar"}},
        {"4800,8,1,O,extra", {" speed 4800 baud", " -cstopb", " parodd", " -cmspar"}},
        {"9600,8,1,M", {" parodd", " cmspar"}},
        {"9600,8,1,s", {" -parodd", " cmspar"}},
        {"9600,8,1.5,N", {" cstopb"}},  // termios has no 1.5: two stop bits
        {"9600,8,3,X", {" cstopb", " -parodd"}},  // unknown texts leave the last values
        {"4800,8,1,N," + std::string(300, 'x'), {" speed 4800 baud"}},  // what follows the fifth field is ignored
    };
    for (const auto& c : cases) {
        const std::string dev = "com://" + slave + "," + c.settings;
        ASSERT_EQ(VTSelectPrt(dev.c_str(), RecordOpen, nullptr), 0) << dev;
        Bytes reply;
        ASSERT_EQ(Exchange(kStatus, &reply), 0) << dev;
        EXPECT_EQ(reply.size(), 40u);
        // The port keeps the settings of the last open while the printer end is open.
        std::string stty = " " + Shell("stty -F " + slave + " -a") + " ";
        for (char& ch : stty)
            if (ch == '\n' || ch == ';' || ch == '\t') ch = ' ';
        for (const char* w : c.want)
            EXPECT_NE(stty.find(std::string(w) + " "), std::string::npos) << c.settings << ":" << w << "\n" << stty;
    }
}

// Discovery replies cut into records: heads FF 21 01 first, then FF 24 01;
// a record ends where the nearer next head begins, unless that head stands
// directly after its own.
TEST(T710Discovery, RepliesCutIntoRecords) {
    const uint8_t ip[4] = {192, 168, 7, 1}, mac[6] = {0, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
    auto record = [&](int kind, uint32_t value, const std::string& name) {
        return vtsim::DiscoveryRecord(kind, ip, mac, value, name);
    };
    // A first-form record whose unread bytes 3-4 and its last octet read FF 24 01.
    Bytes headAfterHead = record(1, 5, "HEAD");
    headAfterHead[3] = 0xFF, headAfterHead[4] = 0x24;
    headAfterHead[35] = static_cast<uint8_t>(headAfterHead[35] + 0xFF + 0x24);
    auto join = [](std::initializer_list<Bytes> parts) {
        Bytes all;
        for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    Bytes badCheck = record(1, 3, "BAD");
    badCheck[35] ^= 0xFF;
    struct Case {
        const char* name;
        Bytes reply;
        std::vector<std::string> found;  // ip, name, value of each record
    } cases[] = {
        {"first form", record(1, 17, "PRT-A"), {"192.168.7.1 PRT-A 17"}},
        {"second form", record(2, 18, "PRT-B"), {"192.168.7.1 PRT-B 18"}},
        {"wrong check byte", badCheck, {}},
        {"semicolon", record(1, 2, ";PRT-C"), {"192.168.7.1 PRT-C 2"}},
        {"second form before first",
         join({record(2, 1, "TWO"), record(1, 2, "ONE")}),
         {"192.168.7.1 ONE 2", "192.168.7.1 TWO 1"}},
        {"head right after the head", headAfterHead, {"192.168.7.1 HEAD 5"}},
        {"short record before the next head",
         join({Bytes{0xFF, 0x21, 0x01, 0x21}, record(1, 9, "NEXT")}),
         {"0.0.0.0  0", "192.168.7.1 NEXT 9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> found;
        for (const auto& r : ReadDiscoveryReply(c.reply.data(), c.reply.size()))
            found.push_back(r.ip + " " + r.name + " " + std::to_string(r.value));
        EXPECT_EQ(found, c.found);
    }
}

TEST(T710WhiteList, EntriesAndChecks) {
    ASSERT_EQ(VTCommWhiteList("VT710\nseries:<S1>\n\nname:<P2>factory:<ACME>series:<S2>machine:<M2>", "usb"), 0);
    ASSERT_EQ(VTCommWhiteList("any", "net"), 0);
    struct { const char* mode; const char* device; bool ok; const char* series; } cases[] = {
        {"usb", "usb://MC1@VT710$V0483P1M0C$SN.", true, ""},
        {"usb", "usb://MC1@series:<S1>$V0483P1M0C$SN.", true, ""},  // a tag without "name:<" is a name
        {"usb", "usb://MC1@ACMEP2$V0483P1M0C$SN.", true, "S2"},     // after "@" + factory
        {"usb", "usb://MC1@VT711$V0483P1M0C$SN.", false, ""},
        {"usb", "usb://MC1VT710$V0483.", false, ""},               // no "@"
        {"net", "tcp://AA@Whatever$IP1.2.3.4X9100FIRE1.", true, ""},
        {"tcp", "tcp://AA@Whatever$IP1.2.3.4X9100FIRE1.", true, ""},
        {"net", "tcp://AAWhatever1.2.3.4", false, ""},
        {"lpt", "usb://MC1@VT710$V0483P1M0C$SN.", false, ""},
    };
    for (const auto& c : cases) {
        std::string f, s, m, n;
        EXPECT_EQ(WhiteListCheck(c.mode, c.device, &f, &s, &m, &n), c.ok) << c.device;
        if (c.ok) {
            EXPECT_EQ(s, c.series) << c.device;
        }
    }
    ASSERT_EQ(VTCommWhiteList("\n\n", "net"), 0);  // empty lines only: an empty list
    EXPECT_FALSE(WhiteListCheck("net", "tcp://AA@X$IP1.2.3.4X9100FIRE1.", nullptr, nullptr, nullptr, nullptr));
}

// ---- USB on the fake backend ----

class T710Usb : public T710Comm {
protected:
    void SetUp() override {
        PrtCommSetIsNeedWhiteListCheck(false, false);  // the printer here is no shipped model
        vtpq5x::SetUsbBackend(&backend_);
        desc_.path = vtpq5x::UsbInterfacePath(0x0483, 0x7101, 0, "6&1a2b3c&0&1");
        desc_.portDescription = "VT 710 \"Retransfer\"";
        desc_.serialNumber = "SN 0001";
        desc_.portNumber = 7;
        backend_.AddDevice(desc_, &prt_);
    }
    void TearDown() override {
        T710Comm::TearDown();
        vtpq5x::SetUsbBackend(nullptr);
    }
    std::string Enumerate() {
        char list[1024] = {0};
        int size = sizeof list, count = 0;
        EXPECT_EQ(VTEnumUsbPrt(list, &size, &count), 0);
        EXPECT_EQ(count, 1);
        return std::string(list, static_cast<size_t>(size));
    }
    vtsim::PacketPrinterSim prt_;
    vtsim::SimUsbBackend backend_;
    vtpq5x::UsbDeviceDesc desc_;
};

TEST_F(T710Usb, SelectBeforeEnumerationIsRefused) {
    // Runs first in this binary: no enumeration has run yet.
    if (vtpq5x::UsbEnumerated()) GTEST_SKIP() << "an earlier test enumerated";
    EXPECT_EQ(VTSelectPrt("usb://MC1@X$V0483P7101M00C$SN.", RecordOpen, nullptr), 0x5000001);
}

TEST_F(T710Usb, DeviceStringAndBuffer) {
    const std::string dev = Enumerate();
    // Blanks dropped, quotes to "+", MC as a signed 32-bit sum of position times byte.
    setenv("T710_MC_IDENTITY", (desc_.path + "VT710\"Retransfer\"" + "SN0001").c_str(), 1);
    const std::string mc = Shell("python3 -c \"import os; s=os.environ['T710_MC_IDENTITY'].encode(); "
                                 "v=sum((i+1)*(b-256 if b>127 else b) for i,b in enumerate(s)); "
                                 "print((v+2**31)%2**32-2**31,end='')\"");
    EXPECT_EQ(dev.compare(0, 8 + mc.size(), "usb://MC" + mc), 0) << dev;
    EXPECT_EQ(dev.substr(8 + mc.size()), "@VT710+Retransfer+$V0483P7101M00C$SN0001_USB007.");
    char list[1024];
    std::memset(list, 'x', sizeof list);
    int size = static_cast<int>(dev.size()) - 1, count = 0;
    EXPECT_EQ(VTEnumUsbPrt(list, &size, &count), 0x5010006);
    EXPECT_EQ(list[0], 'x');
    size = static_cast<int>(dev.size());
    EXPECT_EQ(VTEnumUsbPrt(list, &size, &count), 0);
    EXPECT_EQ(list[dev.size()], 'x');  // no terminator after the list
    // With the check on and an empty list, all are refused but counted.
    PrtCommSetIsNeedWhiteListCheck(true, true);
    VTCommWhiteList("\n", "usb");
    size = sizeof list;
    EXPECT_EQ(VTEnumUsbPrt(list, &size, &count), 0x5000001);
    EXPECT_EQ(count, 1);
    PrtCommSetIsNeedWhiteListCheck(false, false);
}

TEST_F(T710Usb, HeadCheckAndMapping) {
    const std::string dev = Enumerate();
    ASSERT_EQ(VTSelectPrt(dev.c_str(), RecordOpen, nullptr), 0);
    {
        std::lock_guard<std::mutex> g(g_calls.lock);
        ASSERT_EQ(g_calls.seen.size(), 1u);
        EXPECT_EQ(g_calls.seen[0].second, 1);  // newly opened
    }
    Bytes reply;
    ASSERT_EQ(Exchange(kStatus, &reply), 0);
    EXPECT_EQ(reply.size(), 40u);
    VTCommSetHeadMate(true);
    // The shipped image maps 1C 41 50: the whole head must come back.
    prt_.SetAnswer({0x1C, 0x41, 0x50}, {0x1C, 0x41, 0x51, 0, 0, 0, 0, 0});
    EXPECT_EQ(Exchange(kStatus, &reply), 0x5010005);
    // A command without an entry needs its first two bytes back.
    const Bytes reset = {0x1B, 0x49, 0x00, 0x00, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    prt_.SetAnswer({0x1B, 0x49, 0x00}, {0x1B});
    EXPECT_EQ(Exchange(reset, &reply), 0x5010005);
    prt_.SetAnswer({0x1B, 0x49, 0x00}, {0x1B, 0x49, 0x07, 0, 0, 0, 0, 0});
    EXPECT_EQ(Exchange(reset, &reply), 0);
    uint8_t big[33] = {0x1B, 0x49, 0x00};
    VTCommSetHeadContrast(big, 33, big, 2);  // too long: nothing added
    EXPECT_EQ(Exchange(reset, &reply), 0);
    const uint8_t h2[] = {0x1B, 0x49}, h3[] = {0x1B, 0x49, 0x00};
    VTCommSetHeadContrast(h3, 3, h3, 3);
    VTCommSetHeadContrast(h2, 2, h2, 2);
    EXPECT_EQ(Exchange(reset, &reply), 0);  // the last match wins: two bytes
    VTCommSetHeadContrast(h3, 3, h3, 3);
    EXPECT_EQ(Exchange(reset, &reply), 0x5010005);
}

TEST_F(T710Usb, ReopenAfterCloseCallsOpenWithState2) {
    const std::string dev = Enumerate();
    ASSERT_EQ(VTSelectPrt(dev.c_str(), RecordOpen, RecordClose), 0);
    const int closed = g_closedStates;
    std::thread([&] { EXPECT_EQ(VTCloseUsbPrt(dev.c_str()), 0); }).join();
    {
        // The receive thread closes the handles on its own time and says so.
        std::unique_lock<std::mutex> g(g_calls.lock);
        ASSERT_TRUE(g_calls.cv.wait_for(g, std::chrono::seconds(30), [&] { return g_closedStates > closed; }));
    }
    Bytes reply;
    ASSERT_EQ(Exchange(kStatus, &reply), 0);
    std::lock_guard<std::mutex> g(g_calls.lock);
    ASSERT_EQ(g_calls.seen.size(), 2u);
    EXPECT_EQ(g_calls.seen[1].second, 2);
}

TEST_F(T710Usb, Unplugged) {
    const std::string dev = Enumerate();
    ASSERT_EQ(VTSelectPrt(dev.c_str(), RecordOpen, nullptr), 0);
    backend_.Unplug(desc_.path);
    Bytes reply;
    const int code = Exchange(kStatus, &reply);
    EXPECT_TRUE(code == 0x1804009 || code == 0x1804002 || code == 0x1804000) << std::hex << code;
}

// An exchange with nothing to do, or with a reply buffer but no length to
// read it into, reaches the transfer, which answers by the connection's scheme.
TEST_F(T710Usb, NothingToDoAnswersTheCodeOfTheScheme) {
    vtsim::PacketPrinterSim netPrt, comPrt;
    vtsim::SimTcpServer tcp(netPrt);
    vtsim::SimSerial serial(comPrt);
    vtsim::SimParallelPort port;
    struct Case {
        std::string device;
        const char* scheme;  // set on the connection after the selection
        int code;
    } cases[] = {
        {Enumerate(), nullptr, 0x5000003},
        {NetAddDiscovered("00AABBCCDDEE", "VT710", "127.0.0.1", tcp.Port(), 7), nullptr, 0x1808004},
        {"com://" + serial.SlavePath() + ",9600,8,1,N", nullptr, 0x180C007},
        {port.ConnString(), nullptr, 0x1810008},
        {port.ConnString(), "xyz", 0x5010000},  // no selection makes another scheme
    };
    Bytes out(16, 0xEE);
    int got = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        ASSERT_EQ(VTSelectPrt(c.device.c_str(), nullptr, nullptr), 0);
        if (c.scheme) ConnRegistryGet()->scheme = c.scheme;
        EXPECT_EQ(VTPortWriteAndRead(nullptr, 0, nullptr, 0, nullptr), c.code);
        EXPECT_EQ(VTPortWriteAndRead(nullptr, 0, out.data(), 16, nullptr), c.code);
        EXPECT_EQ(VTPortWriteAndRead(nullptr, 0, nullptr, 16, &got), c.code);
        EXPECT_EQ(got, -1);
    }
    // With in given, a reply buffer without a length only writes.
    ASSERT_EQ(VTSelectPrt(port.ConnString().c_str(), nullptr, nullptr), 0);
    int written = 0;
    EXPECT_EQ(VTPortWriteAndRead(kStatus.data(), 8, out.data(), 16, nullptr, &written), 0);
    EXPECT_EQ(written, 8);
    EXPECT_EQ(out[0], 0xEE);
}

// MC of each identity, one per line, as Python computes it.
std::vector<std::string> PythonMc(const std::vector<std::string>& identities) {
    std::string joined;
    for (const std::string& id : identities) joined += id + "\n";
    setenv("T710_MC_IDENTITIES", joined.c_str(), 1);
    const std::string out = Shell(
        "python3 -c \"import os\n"
        "for s in os.environb[b'T710_MC_IDENTITIES'].split(b'\\\\n')[:-1]:\n"
        "  v=sum((i+1)*(b-256 if b>127 else b) for i,b in enumerate(s)); print((v+2**31)%2**32-2**31)\"");
    std::vector<std::string> mcs;
    size_t b = 0;
    for (size_t e; (e = out.find('\n', b)) != std::string::npos; b = e + 1) mcs.push_back(out.substr(b, e - b));
    return mcs;
}

TEST_F(T710Comm, UsbStringsByteForByte) {
    struct Case {
        uint16_t vid, pid;
        int iface;
        const char *portDesc, *serial;
        int port;
        const char* rest;  // after "usb://MC<n>"; null: not listed
    };
    const Case cases[] = {
        {0x0483, 0x7101, 0, "VT 710 \"Retransfer\"", "SN 0001", 7, "@VT710+Retransfer+$V0483P7101M00C$SN0001_USB007."},
        {0x1a2b, 0x1803, 1, "O'Card", "", 0, "@O+Card$V1a2bP1803M01C$_USB000."},  // no serial, no port
        {0x20d1, 0x0001, 2, "\xD6\xD0 X", "Z", 123, "@\xD6\xD0X$V20d1P0001M02C$Z_USB123."},  // GBK bytes
        {0x08bd, 0x0002, 0, "P", "S", 1000, "@P$V08bdP0002M00C$S_USB1000."},  // at least three digits
        {0x0483, 0x5101, 0, "P", "S", 1, nullptr},                              // product 5101
        {0x1234, 0x7101, 0, "P", "S", 1, nullptr},                              // vendor not known
    };
    vtsim::SimUsbBackend backend;
    vtsim::PacketPrinterSim prt;
    std::vector<std::string> identities;
    std::vector<const char*> rests;
    for (const Case& c : cases) {
        vtpq5x::UsbDeviceDesc d;
        d.path = vtpq5x::UsbInterfacePath(c.vid, c.pid, c.iface, "6&1a2b3c&0&" + std::to_string(c.port));
        d.portDescription = c.portDesc;
        d.serialNumber = c.serial;
        d.portNumber = c.port;
        backend.AddDevice(d, &prt);
        if (!c.rest) continue;
        identities.push_back(d.path + vtpq5x::VTStrRemoveSpaces(c.portDesc) + vtpq5x::VTStrRemoveSpaces(c.serial));
        rests.push_back(c.rest);
    }
    const std::vector<std::string> mcs = PythonMc(identities);
    ASSERT_EQ(mcs.size(), rests.size());
    std::string expected;
    for (size_t i = 0; i < mcs.size(); ++i) expected += (i ? "\n" : "") + ("usb://MC" + mcs[i]) + rests[i];

    PrtCommSetIsNeedWhiteListCheck(false, false);
    vtpq5x::SetUsbBackend(&backend);
    char list[4096] = {0};
    int size = sizeof list, count = 0;
    EXPECT_EQ(VTEnumUsbPrt(list, &size, &count), 0);
    EXPECT_EQ(std::string(list, static_cast<size_t>(size)), expected);
    EXPECT_EQ(count, static_cast<int>(rests.size()));
    // The shared default keeps the other SDK's strings: no port field.
    const std::string plain = vtpq5x::io_comm::_usb_enum_device(nullptr, nullptr, nullptr);
    EXPECT_EQ(plain.substr(0, plain.find('\n')).substr(8 + mcs[0].size()),
              "@VT710+Retransfer+$V0483P7101M00C$SN0001.");
    vtpq5x::SetUsbBackend(nullptr);
}

TEST_F(T710Usb, FailedReadWaitsReportState3AndReadOn) {
    const std::string dev = Enumerate();
    ASSERT_EQ(VTSelectPrt(dev.c_str(), RecordOpen, RecordClose), 0);
    {
        std::lock_guard<std::mutex> g(g_calls.lock);
        g_closeSeen.clear();
    }
    auto waitFor = [&](size_t n) {
        std::unique_lock<std::mutex> g(g_calls.lock);
        return g_calls.cv.wait_for(g, std::chrono::seconds(30), [&] { return g_closeSeen.size() >= n; });
    };
    backend_.FailNextReads(desc_.path, -EIO, 2);
    ASSERT_TRUE(waitFor(2));
    Bytes reply;
    EXPECT_EQ(Exchange(kStatus, &reply), 0);  // the receive thread read on
    EXPECT_EQ(reply.size(), 40u);
    // A request that fails at once ends the thread: 2, then 1 and 0.
    backend_.Unplug(desc_.path);
    ASSERT_TRUE(waitFor(5));
    std::lock_guard<std::mutex> g(g_calls.lock);
    EXPECT_EQ(g_closeSeen, (std::vector<int>{3, 3, 2, 1, 0}));
}

// The probe of a newly opened printer waits briefly for its own answers:
// another thread's exchange meanwhile, and the host's setting, keep the
// host's time-outs.
TEST_F(T710Usb, ProbeTimeOutsAreThoseOfItsOwnExchanges) {
    vtsim::PacketPrinterSim other;
    vtpq5x::UsbDeviceDesc desc2 = desc_;
    desc2.path = vtpq5x::UsbInterfacePath(0x0483, 0x7101, 0, "6&1a2b3c&0&2");
    desc2.serialNumber = "SN 0002";
    desc2.portNumber = 8;
    backend_.AddDevice(desc2, &other);
    char list[2048] = {0};
    unsigned int len = sizeof list;
    int count = 0;
    ASSERT_EQ(T710EnumUsbPrtOrg(list, &len, &count), 0);
    ASSERT_EQ(count, 2);
    const std::string text(list, len);
    const std::string first = text.substr(0, text.find('\n')), second = text.substr(text.find('\n') + 1);
    const std::string probed = first.find("SN0001") != std::string::npos ? first : second;
    const std::string mine = probed == first ? second : first;
    ASSERT_EQ(VTUsbSetTimeOut(12345, 2345), 0);
    ASSERT_EQ(VTSelectPrt(mine.c_str(), nullptr, nullptr), 0);
    // Each probe attempt goes unanswered.
    for (int i = 0; i < 5; ++i) prt_.QueueFault({PacketFault::NoReply});
    std::thread prober([&] {
        EXPECT_EQ(T710SelectPrtOrg(probed.c_str()), 0);
        VTCloseSelectPrt();
    });
    ASSERT_TRUE(prt_.WaitRequests(1));
    other.QueueFault({PacketFault::Delay, 300});
    Bytes reply;
    // 300 ms: far beyond the probe's 50 ms, far within the host's 12 s.
    EXPECT_EQ(Exchange(kStatus, &reply), 0);
    prober.join();
    int32_t readMs = 0, writeMs = 0;
    vtpq5x::UsbGetTimeouts(&readMs, &writeMs);
    EXPECT_EQ(readMs, 12345);
    EXPECT_EQ(writeMs, 2345);
    EXPECT_EQ(prt_.RequestCount(), 5u);  // every attempt reached the printer
    VTUsbSetTimeOut(10000, 10000);
}

// A busy printer may answer after several read time-outs: the first bytes
// are awaited for eight of them, the rest of an answer for 50 ms turns.
TEST_F(T710Comm, FirstTcpAnswerAwaitedForEightReadTimeOuts) {
    vtsim::PacketPrinterSim prt;
    vtsim::SimTcpServer tcp(prt);
    SelectLoopback(tcp);
    VTTcpSetTimeOut(500, 500);
    prt.QueueFault({PacketFault::Delay, 2000});  // beyond three waits, well within eight
    Bytes reply;
    EXPECT_EQ(Exchange(kStatus, &reply), 0);
    EXPECT_EQ(reply.size(), 40u);
    VTTcpSetTimeOut(3500, 3500);
}

// The head mappings of the configuration image take sources of 6 to 64 hex
// digits; a shorter or longer one is left out, not cut to size. The last
// mapping that matches a request names the head its answer must repeat.
TEST_F(T710Usb, ImageHeadMappingsOfSixToSixtyFourDigits) {
    const std::string dev = Enumerate();
    ASSERT_EQ(VTSelectPrt(dev.c_str(), RecordOpen, nullptr), 0);
    VTCommSetHeadMate(true);
    Bytes request = {0x1B, 0x49, 0x00, 0x00, 40, 0, 0, 0};
    for (uint8_t i = 0; i < 40; ++i) request.push_back(static_cast<uint8_t>(0xA0 + i));
    auto digits = [&](size_t bytes) {
        std::string hex;
        char two[3];
        for (size_t i = 0; i < bytes; ++i) {
            std::snprintf(two, sizeof two, "%02X", request[i]);
            hex += two;
        }
        return hex;
    };
    const struct {
        const char* name;
        std::string source;
        uint8_t answerThird;  // the answer: 1B 49 xx and 13 bytes more
        int code;
    } cases[] = {
        {"six digits", "1B 49 00", 0x07, 0x5010005},
        {"four digits", "1B49", 0x07, 0x5010005},
        {"sixty-six digits", digits(33), 0x00, 0},
        {"sixty-four digits", digits(32), 0x00, 0x5010005},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPrtFunCommData ctx;
        const std::string image = "<VTSDKCONFIG><UsbCommandContrast><T710><Item src_head=\"" + c.source +
                                  "\" target_data=\"1B4900\"/></T710></UsbCommandContrast></VTSDKCONFIG>";
        ASSERT_EQ(on_xml_load_text(ctx, image, 1), 0);
        prt_.SetAnswer({0x1B, 0x49, 0x00}, {0x1B, 0x49, c.answerThird, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        Bytes reply;
        EXPECT_EQ(Exchange(request, &reply), c.code);
    }
}

// ---- an answer in pieces, on a clock that the reading thread moves ----

namespace {

// A printer that answers each request with pieces at given times after it.
// Time is the clock's: each piece due by the time a sleep of the reading
// thread ends is in the receive queue before that sleep returns.
class PiecesUsb : public vtpq5x::UsbBackend {
public:
    struct Piece {
        uint64_t atMs;
        std::string bytes;
    };
    explicit PiecesUsb(const vtpq5x::UsbDeviceDesc& desc) : desc_(desc) {}
    std::vector<vtpq5x::UsbDeviceDesc> Enumerate() override { return {desc_}; }
    int Open(const std::string&, void** handle) override {
        *handle = this;
        return 0;
    }
    void Close(void*) override {}
    int Write(void*, const uint8_t*, size_t len, size_t* written, uint32_t) override {
        std::lock_guard<std::mutex> g(lock_);
        *written = len;
        pending_ = next_;
        next_.clear();
        writtenAt_ = vtpq5x::VTGetClock().MonotonicMs();
        return 0;
    }
    // The receive thread: a piece handed out is queued once it asks again.
    int Read(void*, uint8_t* buf, size_t len, size_t* got, uint32_t) override {
        std::unique_lock<std::mutex> g(lock_);
        *got = 0;
        queued_ = handed_;
        cv_.notify_all();
        if (ready_.empty()) cv_.wait_for(g, std::chrono::milliseconds(2));
        if (ready_.empty()) return 1;
        const std::string piece = ready_.front();
        ready_.pop_front();
        *got = std::min(len, piece.size());
        std::memcpy(buf, piece.data(), *got);
        ++handed_;
        return 0;
    }
    // The answer to the next request.
    void Answer(std::vector<Piece> pieces) {
        std::lock_guard<std::mutex> g(lock_);
        next_ = std::move(pieces);
    }
    void DropPending() {
        std::lock_guard<std::mutex> g(lock_);
        pending_.clear();
    }
    // Hands over what is due by now and waits until it is queued.
    void DeliverDue(uint64_t now) {
        std::unique_lock<std::mutex> g(lock_);
        size_t target = handed_ + ready_.size();
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (writtenAt_ + it->atMs > now) {
                ++it;
                continue;
            }
            ready_.push_back(it->bytes);
            ++target;
            it = pending_.erase(it);
        }
        cv_.notify_all();
        EXPECT_TRUE(cv_.wait_for(g, std::chrono::seconds(30), [&] { return queued_ >= target; }));
    }

private:
    vtpq5x::UsbDeviceDesc desc_;
    std::mutex lock_;
    std::condition_variable cv_;
    std::vector<Piece> next_, pending_;
    std::deque<std::string> ready_;
    uint64_t writtenAt_ = 0;
    size_t handed_ = 0, queued_ = 0;
};

// Moves on only when the thread that made it sleeps, and then hands the
// printer's due pieces over; other threads sleep briefly in real time.
class ReaderClock : public vtpq5x::VTClock {
public:
    explicit ReaderClock(PiecesUsb& usb) : usb_(usb), reader_(std::this_thread::get_id()) {}
    uint64_t MonotonicMs() override { return now_; }
    int64_t WallMs() override { return 1700000000000LL + static_cast<int64_t>(now_.load()); }
    void SleepMs(uint32_t ms) override {
        if (std::this_thread::get_id() != reader_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min<uint32_t>(ms, 2)));
            return;
        }
        now_ += ms;
        usb_.DeliverDue(now_);
    }
    void WaitSlice(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, uint64_t) override {
        cv.wait_for(lock, std::chrono::milliseconds(1));
    }

private:
    PiecesUsb& usb_;
    const std::thread::id reader_;
    std::atomic<uint64_t> now_{0};
};

}  // namespace

// After a read that got nothing, the next answer's later pieces are awaited
// for a fifth of the time-out and 100 ms while the connection's late-reply
// credit lasts (each piece spends one), else for 25 ms. A read that fills
// the buffer spends nothing.
TEST_F(T710Comm, UsbAnswerPiecesAwaitedByTheLateReplyCredit) {
    PrtCommSetIsNeedWhiteListCheck(false, false);
    vtpq5x::UsbDeviceDesc desc;
    desc.path = vtpq5x::UsbInterfacePath(0x0483, 0x7101, 0, "6&1a2b3c&0&9");
    desc.portDescription = "VT710";
    desc.serialNumber = "SN9";
    PiecesUsb usb(desc);
    vtpq5x::SetUsbBackend(&usb);
    ReaderClock clock(usb);
    vtpq5x::VTClock* const before = vtpq5x::VTSetClock(&clock);
    ASSERT_EQ(VTUsbSetTimeOut(500, 500), 0);  // slices of 100 ms
    char list[512] = {0};
    int size = sizeof list, count = 0;
    ASSERT_EQ(VTEnumUsbPrt(list, &size, &count), 0);
    const std::string dev(list, static_cast<size_t>(size));

    struct Step {
        int cap;
        std::vector<PiecesUsb::Piece> pieces;  // none: nothing comes
        std::string got;
    };
    const Step miss = {64, {}, ""};
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"no credit, 20 ms apart", {{64, {{10, "HELLO"}, {30, "WORLD"}}, "HELLOWORLD"}}},
        {"no credit, 70 ms apart", {{64, {{10, "HELLO"}, {80, "WORLD"}}, "HELLO"}}},
        {"one miss, 70 ms apart", {miss, {64, {{10, "HELLO"}, {80, "WORLD"}}, "HELLOWORLD"}}},
        {"one miss, 240 ms apart", {miss, {64, {{10, "HELLO"}, {250, "WORLD"}}, "HELLO"}}},
        {"one miss, spent on the first piece", {miss, {64, {{10, "HEL"}, {80, "LOW"}, {150, "ORLD"}}, "HELLOW"}}},
        {"two misses, three pieces", {miss, miss, {64, {{10, "HEL"}, {80, "LOW"}, {150, "ORLD"}}, "HELLOWORLD"}}},
        {"a full buffer spends nothing",
         {miss, {5, {{10, "HELLO"}}, "HELLO"}, {64, {{10, "HELLO"}, {80, "WORLD"}}, "HELLOWORLD"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(VTSelectPrt(dev.c_str(), nullptr, nullptr), 0);  // a fresh connection: no credit
        for (const Step& s : c.steps) {
            usb.Answer(s.pieces);
            Bytes reply;
            const int code = Exchange(kStatus, &reply, s.cap);
            EXPECT_EQ(code, s.got.empty() ? static_cast<int>(SDK_libVTPrtIO_USB_ReadFileFail) : 0);
            EXPECT_EQ(std::string(reply.begin(), reply.end()), s.got);
            usb.DropPending();
        }
    }
    VTCloseSelectPrt();
    vtpq5x::SetUsbBackend(nullptr);
    vtpq5x::VTSetClock(before);
    VTUsbSetTimeOut(10000, 10000);
}
