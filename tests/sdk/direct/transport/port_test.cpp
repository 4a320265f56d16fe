// The exchange, the per-exchange time-outs, the channel probe and drain, the
// close events and the odd-job worker, in process on the test clock with the
// direct-to-card printer behind the fake USB backend.
#include <gtest/gtest.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PacketPrinterSim.h"
#include "SimTransports.h"
#include "io/T710Comm.h"
#include "io/basic/iousb.h"
#include "ops/M420DeviceOps.h"
#include "ops/M420LibOps.h"
#include "runtime/M420CommData.h"
#include "runtime/VTClock.h"
#include "transport/M420Channel.h"
#include "transport/M420Port.h"
#include "transport/M420Worker.h"

using namespace m420;

namespace {

// Remembers the write time-out of every transfer.
class RecordingBackend : public vtsim::SimUsbBackend {
public:
    int Write(void* handle, const uint8_t* data, size_t len, size_t* written, uint32_t timeoutMs) override {
        {
            std::lock_guard<std::mutex> g(lock_);
            writeTimeOuts_.push_back(timeoutMs);
        }
        return SimUsbBackend::Write(handle, data, len, written, timeoutMs);
    }
    uint32_t LastWriteTimeOut() {
        std::lock_guard<std::mutex> g(lock_);
        return writeTimeOuts_.empty() ? 0 : writeTimeOuts_.back();
    }

private:
    std::mutex lock_;
    std::vector<uint32_t> writeTimeOuts_;
};

// Every log line written so far under the library's log folder.
std::string LogText() {
    std::string all;
    const std::string root = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/vtsdk-" +
                             std::to_string(geteuid()) + "/M420Log";
    std::vector<std::string> dirs{root};
    while (!dirs.empty()) {
        const std::string dir = dirs.back();
        dirs.pop_back();
        DIR* d = opendir(dir.c_str());
        if (!d) continue;
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            const std::string path = dir + "/" + name;
            if (e->d_type == DT_DIR) {
                dirs.push_back(path);
            } else {
                std::ifstream in(path, std::ios::binary);
                all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        }
        closedir(d);
    }
    return all;
}

// Real time by default: a USB answer comes through the device's receive
// thread, which an auto-advancing clock could outrun. The test clock is put in
// for the exchanges whose time is measured.
class DirectUsb : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_unique<vtpq5x::VTTestClock>(true);
        ASSERT_EQ(M420QeInitLibraryOrg(), 0);
        prt_.SetProfile(vtsim::PacketPrinterSim::Profile::Direct);
        prt_.SetStatus(0x0102004D, 0, 0x45, 0x57);
        vtpq5x::SetUsbBackend(&backend_);
        desc_.path = vtpq5x::UsbInterfacePath(0x0483, 0x7101, 0, "6&1a2b3c&0&1");
        desc_.portDescription = "VTM420Qe";
        desc_.serialNumber = "SN0001";
        desc_.portNumber = 3;
        backend_.AddDevice(desc_, &prt_);
        char list[1024] = {};
        unsigned size = sizeof list;
        int count = 0;
        ASSERT_EQ(M420QeEnumUsbPrtOrg(list, &size, &count), 0);
        ASSERT_EQ(count, 1);
        device_.assign(list, size);
        while (!device_.empty() && device_.back() == '\n') device_.pop_back();
        ASSERT_EQ(VTUsbSetTimeOutOrg(1000, 2000), 0);
    }
    void TearDown() override {
        t710::VTCloseSelectPrt();
        EXPECT_EQ(M420QeExitLibraryOrg(), 0);
        vtpq5x::SetUsbBackend(nullptr);
        vtpq5x::VTSetClock(nullptr);
    }
    int Select() { return M420QeSelectPrtOrg(device_.c_str()); }
    size_t StatusQueries() {
        size_t n = 0;
        for (const auto& r : prt_.Requests())
            n += r.head.size() >= 3 && r.head[0] == 0x1C && r.head[1] == 0x41 && r.head[2] == 0x50;
        return n;
    }
    // Clock time (ms slept by this thread's exchange) of one status query.
    // On the test clock, whose time runs ahead of the simulated printer's
    // thread: for exchanges that get no answer. One that is answered runs on
    // the real clock, so a busy machine cannot time it out (0 ms returned).
    uint64_t StatusExchangeMs(const int* timeOuts, int* code, bool answered = false) {
        const uint8_t cmd[8] = {0x1C, 0x41, 0x50, 0x00, 0, 0, 0, 0};
        uint8_t reply[40];
        int got = 0;
        if (answered) {
            *code = VTPortWriteAndRead_EX(cmd, 8, reply, sizeof reply, &got, timeOuts);
            return 0;
        }
        vtpq5x::VTSetClock(clock_.get());
        const uint64_t before = clock_->SleptMs();
        *code = VTPortWriteAndRead_EX(cmd, 8, reply, sizeof reply, &got, timeOuts);
        const uint64_t ms = clock_->SleptMs() - before;
        vtpq5x::VTSetClock(nullptr);
        return ms;
    }
    std::unique_ptr<vtpq5x::VTTestClock> clock_;
    vtsim::PacketPrinterSim prt_;
    RecordingBackend backend_;
    vtpq5x::UsbDeviceDesc desc_;
    std::string device_;
};

}  // namespace

TEST_F(DirectUsb, SelectionProbesOnceAndKeepsTheTimeOuts) {
    EXPECT_EQ(M420QeSelectPrtOrg("usb://not-listed"), 0x804000);
    ASSERT_EQ(Select(), 0);
    EXPECT_EQ(StatusQueries(), 1u);  // one probe, then a drain that sends nothing
    EXPECT_EQ(prt_.RequestCount(), 1u);
    int r = 0, w = 0;
    ASSERT_EQ(VTUsbGetTimeOut(&r, &w), 0);
    EXPECT_EQ(r, 1000);
    EXPECT_EQ(w, 2000);
    // The connection text of a USB connection.
    char conn[kConnTextSize];
    std::memset(conn, 'x', sizeof conn);
    const uint8_t cmd[8] = {0x1C, 0x41, 0x50, 0x00, 0, 0, 0, 0};
    uint8_t reply[40];
    int got = 0;
    ASSERT_EQ(VTPortWriteAndRead(cmd, 8, reply, sizeof reply, &got, conn, nullptr, nullptr), 0);
    EXPECT_EQ(std::string(conn), device_);
}

TEST_F(DirectUsb, ProbeThatNeverAnswersIsTriedFiveTimes) {
    for (int i = 0; i < 5; ++i) prt_.QueueFault({vtsim::PacketFault::NoReply});
    vtpq5x::VTSetClock(clock_.get());  // no answer comes: nothing to outrun
    ASSERT_EQ(M420QeSelectPrtOrg(device_.c_str()), 0);  // the connection stays
    EXPECT_EQ(StatusQueries(), 5u);
    int r = 0, w = 0;
    VTUsbGetTimeOut(&r, &w);
    EXPECT_EQ(r, 1000);
    EXPECT_EQ(w, 2000);
    EXPECT_GE(clock_->SleptMs(), 5u * 50u);  // the 50 ms pause after each failed probe
    vtpq5x::VTSetClock(nullptr);
    open_cb(device_.c_str(), 0, "", "", "", "", "");  // mode 0: only its log line
    EXPECT_EQ(StatusQueries(), 5u);
}

TEST_F(DirectUsb, PerExchangeTimeOuts) {
    ASSERT_EQ(Select(), 0);
    struct Case { std::vector<int> pair; uint64_t readMs; uint32_t writeMs; };
    const Case cases[] = {{{}, 1000, 2000}, {{0, 0}, 1000, 2000}, {{3000, -5}, 3000, 2000}, {{-1, 700}, 1000, 700}};
    for (const Case& c : cases) {
        prt_.QueueFault({vtsim::PacketFault::NoReply});
        int code = 0;
        const uint64_t ms = StatusExchangeMs(c.pair.empty() ? nullptr : c.pair.data(), &code);
        EXPECT_EQ(code, 0x1804005) << c.readMs;
        EXPECT_GE(ms, c.readMs);
        EXPECT_LT(ms, c.readMs + 50);
        EXPECT_EQ(backend_.LastWriteTimeOut(), c.writeMs);
    }
    // The pair was used once: the next exchange has the configured ones again.
    int code = 0;
    const int pair[2] = {3000, 4000};
    StatusExchangeMs(pair, &code, true);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(backend_.LastWriteTimeOut(), 4000u);
    StatusExchangeMs(nullptr, &code, true);
    EXPECT_EQ(backend_.LastWriteTimeOut(), 2000u);
}

TEST_F(DirectUsb, FailuresZeroTheReplyAndShortWritesLogAnError) {
    ASSERT_EQ(Select(), 0);
    g_commData->outputIORaw = 1;
    const uint8_t cmd[8] = {0x1C, 0x41, 0x50, 0x00, 0, 0, 0, 0};
    uint8_t reply[40];
    int got = 7;
    // A successful exchange logs what came back; a null length pointer logs -1.
    ASSERT_EQ(VTPortWriteAndRead_EX(cmd, 8, reply, sizeof reply, &got, nullptr), 0);
    EXPECT_EQ(got, 40);
    ASSERT_EQ(VTPortWriteAndRead_EX(cmd, 8, nullptr, 0, nullptr, nullptr), 0);
    std::string log = LogText();
    // The library's GBK line texts reach the log in UTF-8, the tests' locale.
    EXPECT_NE(log.find("    RecvData[40]\xEF\xBC\x9A" "1C 41 50 00 20 00 00 00 "), std::string::npos);
    EXPECT_NE(log.find("LVL_INFO:[ActuallyWriteLen:8; ActuallyReadBytes:-1]"), std::string::npos);

    // Five of eight bytes written: an error line, the send line, no receive
    // line, and a zeroed reply (last: the printer now holds half a command).
    backend_.FailNextWrite(desc_.path, 5);
    std::memset(reply, 0xAA, sizeof reply);
    got = 7;
    EXPECT_EQ(VTPortWriteAndRead_EX(cmd, 8, reply, sizeof reply, &got, nullptr), 0x1804002);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(std::vector<uint8_t>(reply, reply + sizeof reply), std::vector<uint8_t>(sizeof reply, 0));
    log = LogText();
    EXPECT_NE(log.find("LVL_ERROR:[ActuallyWriteLen:5; ActuallyReadBytes:0]"), std::string::npos);
    const size_t last = log.rfind("    SendData[8]\xEF\xBC\x9A" "1C 41 50 00 00 00 00 00 ");
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(log.find("RecvData", last), std::string::npos);
}

TEST_F(DirectUsb, NoSelectionAndParallelPortPause) {
    // A thread without a printer: 0x5010004, a zeroed reply, written length 0.
    std::thread([] {
        const uint8_t cmd[8] = {0x1C, 0x41, 0x50};
        uint8_t reply[16];
        std::memset(reply, 0xAA, sizeof reply);
        int got = 3;
        EXPECT_EQ(VTPortWriteAndRead_EX(cmd, 8, reply, sizeof reply, &got, nullptr), 0x5010004);
        EXPECT_EQ(got, 0);
        EXPECT_EQ(std::vector<uint8_t>(reply, reply + 16), std::vector<uint8_t>(16, 0));
    }).join();

    vtpq5x::VTSetClock(clock_.get());
    vtsim::SimParallelPort port;
    ASSERT_EQ(t710::VTSelectPrt(port.ConnString().c_str(), nullptr, nullptr), 0);
    const uint8_t cmd[8] = {0x1B, 0x49};
    int written = 0;
    const int pause[2] = {200, 0};
    uint64_t before = clock_->SleptMs();
    EXPECT_EQ(VTPortWriteAndRead(cmd, 8, nullptr, 0, nullptr, nullptr, &written, pause), 0);
    EXPECT_EQ(clock_->SleptMs() - before, 200u);
    EXPECT_EQ(written, 8);
    before = clock_->SleptMs();
    uint8_t reply[8];
    int got = 5;
    EXPECT_EQ(VTPortWriteAndRead(cmd, 8, reply, sizeof reply, &got, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(clock_->SleptMs() - before, 0u);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(VTPortWriteAndRead(nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr, nullptr), 0x1810008);
    t710::VTCloseSelectPrt();

    // A connection text of 256 bytes or more does not fit the caller's buffer.
    const std::string& path = port.DevicePath();
    std::string longPath = "lpt://" + path.substr(0, path.rfind('/'));
    while (longPath.size() < 260) longPath += "/.";
    longPath += path.substr(path.rfind('/'));
    ASSERT_EQ(t710::VTSelectPrt(longPath.c_str(), nullptr, nullptr), 0);
    char conn[kConnTextSize];
    EXPECT_EQ(VTPortWriteAndRead(cmd, 8, nullptr, 0, nullptr, conn, nullptr, nullptr), 0x1800000);
}

TEST_F(DirectUsb, UnplugQueuesOneReEnumeration) {
    ASSERT_EQ(Select(), 0);
    const uint64_t queued = OddJobsQueued();
    for (int event : {2, 3, 0}) close_cb(device_.c_str(), event, "", "", "", "", "");
    EXPECT_EQ(OddJobsQueued(), queued);
    const uint64_t started = OddJobsStarted();
    backend_.Unplug(desc_.path);
    const uint8_t cmd[8] = {0x1C, 0x41, 0x50};
    uint8_t reply[40];
    int got = 0;
    EXPECT_NE(VTPortWriteAndRead_EX(cmd, 8, reply, sizeof reply, &got, nullptr), 0);
    // The receive thread reports the device's leaving: one job.
    ASSERT_TRUE(WaitOddJobsStarted(started + 1, 30000));
    EXPECT_EQ(OddJobsQueued(), queued + 1);
}

TEST_F(DirectUsb, ReopenDuringAnExchangeProbesWithoutTheLock) {
    ASSERT_EQ(Select(), 0);
    const uint8_t cmd[8] = {0x1C, 0x41, 0x50, 0x00, 0, 0, 0, 0};
    uint8_t reply[40];
    int got = 0;
    const uint64_t started = OddJobsStarted();
    backend_.Unplug(desc_.path);
    EXPECT_NE(VTPortWriteAndRead_EX(cmd, 8, reply, sizeof reply, &got, nullptr), 0);
    ASSERT_TRUE(WaitOddJobsStarted(started + 1, 30000));
    // Plugged in again and listed: the next exchange opens it afresh, and the
    // open callback probes on this thread inside the exchange (mode 2).
    backend_.AddDevice(desc_, &prt_);
    char list[1024] = {};
    unsigned size = sizeof list;
    int count = 0;
    ASSERT_EQ(M420QeEnumUsbPrtOrg(list, &size, &count), 0);
    prt_.TakeRequests();
    ASSERT_EQ(VTPortWriteAndRead_EX(cmd, 8, reply, sizeof reply, &got, nullptr), 0);
    EXPECT_EQ(got, 40);
    EXPECT_EQ(StatusQueries(), 2u);  // the exchange's own and the probe
}

namespace {

// A pseudo-terminal whose far end stands in for a serial or parallel port.
struct PtyPort {
    PtyPort() {
        master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        char name[128] = {};
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0 && ptsname_r(master, name, sizeof name) == 0)
            path = name;
        // A port end of our own stays open, so the master never reads as hung
        // up between the library's opens and a read waits in poll. Raw: no
        // echo of what the test answers.
        if (!path.empty()) slave = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios t{};
        if (slave >= 0 && tcgetattr(slave, &t) == 0) {
            cfmakeraw(&t);
            tcsetattr(slave, TCSANOW, &t);
        }
    }
    ~PtyPort() {
        if (slave >= 0) close(slave);
        if (master >= 0) close(master);
    }
    // The same device under another name.
    std::string OtherName() const {
        const size_t slash = path.rfind('/');
        return path.substr(0, slash) + "/." + path.substr(slash);
    }
    // Waits until n bytes came from the port's user. A minute without a byte
    // ends the wait, so a failing exchange fails the test instead of hanging it.
    size_t Read(size_t n) {
        std::vector<uint8_t> buf(4096);
        size_t got = 0;
        while (got < n) {
            pollfd p{master, POLLIN, 0};
            const int ready = poll(&p, 1, 60000);
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) break;
            const ssize_t r = read(master, buf.data(), std::min(buf.size(), n - got));
            if (r > 0) {
                got += static_cast<size_t>(r);
            } else if (r < 0 && errno != EINTR) {
                break;
            }
        }
        return got;
    }
    int slave = -1;
    int master = -1;
    std::string path;
};

}  // namespace

// The system clock, except that a sleep of kGateMs waits until the test
// opens the gate: a parallel-port exchange paused for it holds its port.
class GateClock : public vtpq5x::VTSystemClock {
public:
    static constexpr uint32_t kGateMs = 4242;
    void SleepMs(uint32_t ms) override {
        if (ms != kGateMs) return VTSystemClock::SleepMs(ms);
        std::unique_lock<std::mutex> g(lock_);
        sleeping_ = true;
        cv_.notify_all();
        cv_.wait(g, [this] { return open_; });
    }
    void WaitUntilSleeping() {
        std::unique_lock<std::mutex> g(lock_);
        cv_.wait(g, [this] { return sleeping_; });
    }
    void Open() {
        std::lock_guard<std::mutex> g(lock_);
        open_ = true;
        cv_.notify_all();
    }

private:
    std::mutex lock_;
    std::condition_variable cv_;
    bool sleeping_ = false, open_ = false;
};

// A serial or parallel port one exchange holds is refused to another with
// 0x1818005, whatever device string names it, and is free again after it.
TEST_F(DirectUsb, PortHeldByAnExchangeIsRefusedToAnother) {
    struct Case { const char* scheme; const char* settings; };
    for (const Case& c : {Case{"com", ",9600,8,1,N"}, Case{"lpt", ""}}) {
        SCOPED_TRACE(c.scheme);
        PtyPort port;
        ASSERT_FALSE(port.path.empty());
        const bool com = std::string(c.scheme) == "com";
        const std::string mine = std::string(c.scheme) + "://" + port.path + c.settings;
        const std::string other = std::string(c.scheme) + "://" + port.OtherName() + (com ? ",19200,8,1,N" : "");
        ASSERT_EQ(t710::VTSelectPrt(mine.c_str(), nullptr, nullptr), 0);
        // The holder waits for an answer on the serial port, and in the pause
        // after its write on the parallel one.
        GateClock gate;
        vtpq5x::VTSetClock(&gate);
        std::atomic<int> holderCode{-1};
        std::thread holder([&] {
            if (t710::VTSelectPrt(other.c_str(), nullptr, nullptr) != 0) {
                // Let the waiting side go on to fail on the code.
                const int fd = open(port.path.c_str(), O_WRONLY | O_NOCTTY);
                ssize_t ignored = write(fd, "unselect", 8);
                (void)ignored;
                close(fd);
                gate.Open();
                return;
            }
            const uint8_t cmd[8] = {0x1B, 0x44, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55};
            uint8_t reply[16];
            int got = 0;
            const int pause[2] = {static_cast<int>(GateClock::kGateMs), 0};
            holderCode = com ? VTPortWriteAndRead(cmd, 8, reply, sizeof reply, &got, nullptr, nullptr, nullptr)
                             : VTPortWriteAndRead(cmd, 8, nullptr, 0, nullptr, nullptr, nullptr, pause);
            t710::VTCloseSelectPrt();
        });
        ASSERT_EQ(port.Read(8), 8u);  // the holder is inside its exchange
        if (!com) gate.WaitUntilSleeping();
        const uint8_t cmd[8] = {0x1B, 0x49, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55};
        int written = 0;
        EXPECT_EQ(VTPortWriteAndRead(cmd, 8, nullptr, 0, nullptr, nullptr, &written, nullptr), 0x1818005);
        EXPECT_EQ(written, 0);
        // Bytes that went through all the same are taken off the port.
        if (written > 0) ASSERT_EQ(port.Read(static_cast<size_t>(written)), static_cast<size_t>(written));
        if (com) {
            const uint8_t answer = 0x06;
            ASSERT_EQ(write(port.master, &answer, 1), 1);
        } else {
            gate.Open();
        }
        holder.join();
        vtpq5x::VTSetClock(nullptr);
        EXPECT_EQ(holderCode.load(), 0);
        // Released: the next exchange has the port.
        EXPECT_EQ(VTPortWriteAndRead(cmd, 8, nullptr, 0, nullptr, nullptr, &written, nullptr), 0);
        EXPECT_EQ(written, 8);
        EXPECT_EQ(port.Read(8), 8u);
        t710::VTCloseSelectPrt();
    }
}

// Another program holding a serial or parallel port (its exclusive lock) is
// refused as a failed open; a serial holder keeps its port settings.
TEST_F(DirectUsb, PortHeldElsewhereIsRefused) {
    struct Case {
        const char* scheme;
        const char* settings;
        int refused;
    };
    for (const Case& c : {Case{"com", ",9600,8,1,N", 0x180C000}, Case{"lpt", "", 0x1810000}}) {
        SCOPED_TRACE(c.scheme);
        vtsim::SimParallelPort port;
        const std::string dev = std::string(c.scheme) + "://" + port.DevicePath() + c.settings;
        ASSERT_EQ(t710::VTSelectPrt(dev.c_str(), nullptr, nullptr), 0);
        const int held = open(port.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
        termios t{};
        ASSERT_EQ(tcgetattr(held, &t), 0);
        cfsetispeed(&t, B19200);
        cfsetospeed(&t, B19200);
        ASSERT_EQ(tcsetattr(held, TCSANOW, &t), 0);
        const uint8_t cmd[8] = {0x1B, 0x49};
        int written = -1;
        EXPECT_EQ(VTPortWriteAndRead(cmd, 8, nullptr, 0, nullptr, nullptr, &written, nullptr), c.refused);
        EXPECT_EQ(written, -1);  // nothing was written
        ASSERT_EQ(tcgetattr(held, &t), 0);
        EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200)) << "the holder's settings kept";
        close(held);
        EXPECT_EQ(VTPortWriteAndRead(cmd, 8, nullptr, 0, nullptr, nullptr, &written, nullptr), 0);
        EXPECT_EQ(written, 8);
        t710::VTCloseSelectPrt();
    }
}

TEST(DirectWorker, JobResultsAndReleaseDuringReEnumeration) {
    vtpq5x::VTTestClock clock(true);
    vtpq5x::VTSetClock(&clock);
    vtsim::SimUsbBackend noPrinters;  // the re-enumeration sees an empty bus
    vtpq5x::SetUsbBackend(&noPrinters);
    ASSERT_EQ(M420QeInitLibraryOrg(), 0);
    ASSERT_TRUE(OddJobWorkerRunning());
    static std::atomic<int> ran;
    ran = 0;
    auto zero = [](void* p) -> int32_t { ++ran; return *static_cast<int*>(p) == 7 ? 0 : 5; };
    int* value = static_cast<int*>(std::malloc(sizeof(int)));
    *value = 7;
    const uint64_t started = OddJobsStarted();
    ASSERT_TRUE(QueueOddJob(zero, value));  // freed by the worker
    ASSERT_TRUE(WaitOddJobsStarted(started + 1, 30000));
    // A job returning non-zero ends the worker; later jobs never run.
    ASSERT_TRUE(QueueOddJob([](void*) -> int32_t { ++ran; return 1; }, nullptr));
    ASSERT_TRUE(WaitOddJobWorkerEnded(30000));
    EXPECT_EQ(ran.load(), 2);
    ASSERT_TRUE(QueueOddJob([](void*) -> int32_t { ++ran; return 0; }, nullptr));
    EXPECT_EQ(M420QeExitLibraryOrg(), 0);
    EXPECT_EQ(ran.load(), 2);

    // Release while a re-enumeration runs: the job ends at its next pass and
    // the worker after it, before the context goes.
    ASSERT_EQ(M420QeInitLibraryOrg(), 0);
    const uint64_t before = OddJobsStarted();
    close_cb("usb://gone", 1, "", "", "", "", "");
    ASSERT_TRUE(WaitOddJobsStarted(before + 1, 30000));
    EXPECT_EQ(M420QeExitLibraryOrg(), 0);
    EXPECT_FALSE(OddJobWorkerRunning());
    vtpq5x::SetUsbBackend(nullptr);
    vtpq5x::VTSetClock(nullptr);
}

TEST(DirectWorker, LocalDateAndTime) {
    vtpq5x::VTTestClock clock(true, 1700000000123LL);
    vtpq5x::VTSetClock(&clock);
    char date[64] = "untouched", time[64] = {};
    int32_t dateSize = 63, timeSize = 63;
    int64_t stamp = 0;
    EXPECT_EQ(GetLocalDataAndTimeA(date, &dateSize, nullptr, &timeSize, &stamp), -1);
    EXPECT_STREQ(date, "untouched");
    ASSERT_EQ(GetLocalDataAndTimeA(date, &dateSize, time, &timeSize, &stamp), 0);
    EXPECT_EQ(stamp, 1700000000123LL);
    EXPECT_EQ(std::strlen(date), 10u);
    EXPECT_EQ(std::string(time).substr(8), "-00123");
    vtpq5x::VTSetClock(nullptr);
}

namespace {

// One printer at the first enumeration, a second one from the next on; every
// enumeration moves the clock on by 1500 ms.
class GrowingBus : public vtsim::SimUsbBackend {
public:
    GrowingBus(vtsim::PacketPrinterSim& prt, vtpq5x::VTTestClock& clock) : prt_(prt), clock_(clock) {
        AddDevice(Desc(1), &prt_);
    }
    std::vector<vtpq5x::UsbDeviceDesc> Enumerate() override {
        if (++calls_ == 2) AddDevice(Desc(4), &prt_);
        clock_.Advance(1500);
        return SimUsbBackend::Enumerate();
    }
    static vtpq5x::UsbDeviceDesc Desc(int port) {
        vtpq5x::UsbDeviceDesc d;
        d.path = vtpq5x::UsbInterfacePath(0x0483, 0x7101, 0, "6&1a2b3c&0&" + std::to_string(port));
        d.portDescription = "VTM420Qe";
        d.serialNumber = "SN000" + std::to_string(port);
        d.portNumber = port;
        return d;
    }
    int calls_ = 0;

private:
    vtsim::PacketPrinterSim& prt_;
    vtpq5x::VTTestClock& clock_;
};

}  // namespace

TEST(DirectWorker, ReEnumerationStartsEachPassWithTheFullBuffer) {
    vtpq5x::VTTestClock clock(true);
    vtpq5x::VTSetClock(&clock);
    ASSERT_EQ(M420QeInitLibraryOrg(), 0);
    vtsim::PacketPrinterSim prt;
    GrowingBus bus(prt, clock);
    vtpq5x::SetUsbBackend(&bus);
    // Passes at 0, 1500 and 3000 ms: the third is past the 2000 ms window.
    EXPECT_EQ(EnumUsbPrtThread(nullptr), 0);
    EXPECT_EQ(bus.calls_, 3);
    // Lines outside a traced scope are written with the next scope's end.
    EXPECT_EQ(M420QeExitLibraryOrg(), 0);
    // The second pass lists both printers although the first list was shorter.
    const std::string online = "\xE5\x9C\xA8\xE7\xBA\xBF\xE8\xAE\xBE\xE5\xA4\x87:";  // 在线设备: in UTF-8
    const std::string log = LogText();
    bool both = false;
    for (size_t at = log.find(online); at != std::string::npos; at = log.find(online, at + 1)) {
        const std::string line = log.substr(at, 400);
        both = both || (line.find("SN0001_USB001.") != std::string::npos && line.find("SN0004_USB004.") != std::string::npos);
    }
    EXPECT_TRUE(both);
    vtpq5x::SetUsbBackend(nullptr);
    vtpq5x::VTSetClock(nullptr);
}
