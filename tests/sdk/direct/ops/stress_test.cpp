// Many host threads, each with a printer of its own (three on loopback TCP,
// one on the fake USB bus), select, query, draw and commit a face, print it
// and let go in a bounded loop, while another thread keeps closing the USB
// printer under its thread; then the library is released while threads
// that drew end. A ribbon-19 print keeps its USB time-outs to its thread.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "PacketPrinterSim.h"
#include "SimTransports.h"
#include "io/T710Comm.h"
#include "io/basic/iosupport.h"
#include "io/basic/iousb.h"
#include "ops/M420CanvasOps.h"
#include "ops/M420LibOps.h"
#include "ops/M420PrintOps.h"
#include "ops/M420StatusOps.h"
#include "render/T710CanvasEngine.h"
#include "runtime/M420CommData.h"
#include "runtime/VTClock.h"

using namespace m420;
using Bytes = std::vector<uint8_t>;

namespace {

constexpr int kTcpPrinters = 3, kRounds = 4;
constexpr uint32_t kReady = 0x0102004D;

std::unique_ptr<vtsim::PacketPrinterSim> ReadyPrinter() {
    auto prt = std::make_unique<vtsim::PacketPrinterSim>();
    prt->SetProfile(vtsim::PacketPrinterSim::Profile::Direct);
    prt->SetStatus(kReady, 0, 0x45, 0x57);
    prt->SetCard(1, 1);
    Bytes block = {'R', 'T', 4, 0, 'R', 'N', 10, 0};
    block.resize(32, 0);
    prt->SetBlock(0x52, block);
    return prt;
}

// Test time that also lets a little real time pass at each sleep: the fake
// bus's receive thread runs in real time, and a loaded machine may start it
// later than a pure test clock spins through a whole read time-out.
class PacedTestClock : public vtpq5x::VTTestClock {
public:
    PacedTestClock() : VTTestClock(true) {}
    void SleepMs(uint32_t ms) override {
        VTTestClock::SleepMs(ms);
        if (ms > 0) std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
};

int QueryAndPrint() {
    uint32_t mainStatus = 0, sub = 0, error = 0, warning = 0;
    if (int r = M420QeCheckStatusOrg(nullptr, nullptr, &mainStatus, &sub, &error, &warning, nullptr, nullptr, nullptr,
                                     0, nullptr))
        return r;
    if (int r = M420QeReadyCanvasOrg(0, 0)) return r;
    if (int r = M420QeDrawQRCodeOrg(10, 10, 30, 30, "PLAQUETTE", false)) return r;
    char name[64] = {};
    int len = sizeof name;
    if (int r = M420QeCommitCanvasOrg(name, &len)) return r;
    return M420QePrintImageOrg(name, nullptr);
}

}  // namespace

TEST(M420Stress, ThreadsWithTheirOwnPrintersAndACloserThread) {
    PacedTestClock clock;
    vtpq5x::VTSetClock(&clock);
    ASSERT_EQ(M420QeInitLibraryOrg(), 0);
    t710::PrtCommSetIsNeedWhiteListCheck(false, false);
    t710::VTDRAW::SharedEngineConfig().compressPanels = false;
    g_commData->stepPrintDraw = 0;  // each print ends after its data
    std::vector<std::unique_ptr<vtsim::PacketPrinterSim>> printers;
    std::vector<std::unique_ptr<vtsim::SimTcpServer>> servers;
    std::vector<std::string> devices;
    for (int i = 0; i < kTcpPrinters; ++i) {
        printers.push_back(ReadyPrinter());
        servers.push_back(std::make_unique<vtsim::SimTcpServer>(*printers.back()));
        char mac[16];
        std::snprintf(mac, sizeof mac, "00AABBCCDD%02X", i);
        devices.push_back(t710::NetAddDiscovered(mac, "VTM420Qe", "127.0.0.1", servers.back()->Port(), 7));
    }
    vtsim::SimUsbBackend usb;
    vtpq5x::SetUsbBackend(&usb);
    printers.push_back(ReadyPrinter());
    vtpq5x::UsbDeviceDesc desc;
    desc.path = vtpq5x::UsbInterfacePath(0x0483, 0x7201, 0, "6&1a2b3c&0&1");
    desc.portDescription = "VTM420Qe";
    desc.serialNumber = "SN 1";
    desc.portNumber = 7;
    usb.AddDevice(desc, printers.back().get());
    char list[1024] = {0};
    int size = sizeof list, count = 0;
    ASSERT_EQ(t710::VTEnumUsbPrt(list, &size, &count), 0);
    ASSERT_EQ(count, 1);
    devices.emplace_back(list, static_cast<size_t>(size));

    const int hostCount = static_cast<int>(devices.size());
    std::atomic<int> running{hostCount};
    std::mutex lock;
    std::vector<std::string> problems;
    std::vector<std::thread> hosts;
    for (int i = 0; i < hostCount; ++i)
        hosts.emplace_back([&, i] {
            for (int round = 0; round < kRounds; ++round) {
                int r = t710::VTSelectPrt(devices[i].c_str(), nullptr, nullptr);
                if (r == 0) r = QueryAndPrint();
                // Over TCP nothing interferes; over USB a close in between
                // may fail an exchange, with its code.
                if (r != 0 && i < kTcpPrinters) {
                    std::lock_guard<std::mutex> g(lock);
                    problems.push_back(std::to_string(i) + ": " + std::to_string(r));
                }
                t710::VTCloseSelectPrt();
            }
            --running;
        });
    std::thread closer([&] {
        for (int n = 0; running.load() > 0 && n < 200; ++n) {
            t710::VTCloseUsbPrt(devices.back().c_str());
            std::this_thread::yield();
        }
    });
    for (std::thread& t : hosts) t.join();
    closer.join();
    for (const std::string& p : problems) ADD_FAILURE() << p;
    for (int i = 0; i < kTcpPrinters; ++i) EXPECT_GT(printers[i]->RequestCount(), 0u) << i;
    ASSERT_EQ(t710::VTSelectPrt(devices.back().c_str(), nullptr, nullptr), 0);
    EXPECT_EQ(QueryAndPrint(), 0);  // the USB printer opens again after the closes
    t710::VTCloseSelectPrt();
    vtpq5x::SetUsbBackend(nullptr);
    servers.clear();
    EXPECT_EQ(M420QeExitLibraryOrg(), 0);
    vtpq5x::VTSetClock(nullptr);
}

namespace {

// Runs a step once, on the printer's first plane, in the thread that sends it.
class AtFirstPlane : public vtsim::SimDevice {
public:
    AtFirstPlane(vtsim::SimDevice& inner, std::function<void()> step) : inner_(inner), step_(std::move(step)) {}
    std::vector<vtsim::Output> Feed(const uint8_t* data, size_t len) override {
        if (step_ && len >= 2 && data[0] == 0x1B && data[1] == 0x44) {
            auto step = std::move(step_);
            step_ = nullptr;
            step();
        }
        return inner_.Feed(data, len);
    }
    void ResetStream() override { inner_.ResetStream(); }

private:
    vtsim::SimDevice& inner_;
    std::function<void()> step_;
};

}  // namespace

// A ribbon-19 print gives its own USB exchanges long time-outs: another
// thread's printer, queried while the print sends its planes, keeps the
// host's time-outs, and so do the configured values after the print.
TEST(M420Threads, RibbonNineteenTimeOutsStayWithThePrintingThread) {
    PacedTestClock clock;
    vtpq5x::VTSetClock(&clock);
    ASSERT_EQ(M420QeInitLibraryOrg(), 0);
    struct LibraryBack {
        ~LibraryBack() {
            EXPECT_EQ(M420QeExitLibraryOrg(), 0);
            vtpq5x::VTSetClock(nullptr);
        }
    } libraryBack;
    t710::PrtCommSetIsNeedWhiteListCheck(false, false);
    t710::VTDRAW::SharedEngineConfig().compressPanels = false;
    g_commData->stepPrintDraw = 0;
    auto printing = ReadyPrinter();
    Bytes ribbon19 = {'R', 'T', 19, 0, 'R', 'N', 10, 0};
    ribbon19.resize(32, 0);
    printing->SetBlock(0x52, ribbon19);
    auto other = ReadyPrinter();
    vtpq5x::UsbDeviceDesc desc[2];
    std::string otherDevice;
    int32_t readSeen = 0, writeSeen = 0;
    int otherStatus = -1;
    AtFirstPlane hooked(*printing, [&] {
        std::thread([&] {
            if (t710::VTSelectPrt(otherDevice.c_str(), nullptr, nullptr) != 0) return;
            uint32_t mainStatus = 0, sub = 0, error = 0, warning = 0;
            otherStatus = M420QeCheckStatusOrg(nullptr, nullptr, &mainStatus, &sub, &error, &warning, nullptr, nullptr,
                                               nullptr, 0, nullptr);
            vtpq5x::UsbGetTimeouts(&readSeen, &writeSeen);
            t710::VTCloseSelectPrt();
        }).join();
    });
    vtsim::SimUsbBackend usb;
    vtpq5x::SetUsbBackend(&usb);
    struct BackendBack {
        ~BackendBack() { vtpq5x::SetUsbBackend(nullptr); }
    } backendBack;
    for (int i = 0; i < 2; ++i) {
        desc[i].path = vtpq5x::UsbInterfacePath(0x0483, 0x7201, 0, "6&1a2b3c&0&" + std::to_string(i + 1));
        desc[i].portDescription = "VTM420Qe";
        desc[i].serialNumber = "SN " + std::to_string(i + 1);
        desc[i].portNumber = 7 + i;
        usb.AddDevice(desc[i], i == 0 ? static_cast<vtsim::SimDevice*>(&hooked) : other.get());
    }
    char list[2048] = {0};
    int size = sizeof list, count = 0;
    ASSERT_EQ(t710::VTEnumUsbPrt(list, &size, &count), 0);
    ASSERT_EQ(count, 2);
    const std::string text(list, static_cast<size_t>(size));
    const std::string first = text.substr(0, text.find('\n')), second = text.substr(text.find('\n') + 1);
    const bool firstPrints = first.find("$SN1_") != std::string::npos;
    const std::string printingDevice = firstPrints ? first : second;
    otherDevice = firstPrints ? second : first;
    ASSERT_EQ(t710::VTUsbSetTimeOut(1234, 2345), 0);

    ASSERT_EQ(t710::VTSelectPrt(printingDevice.c_str(), nullptr, nullptr), 0);
    EXPECT_EQ(QueryAndPrint(), 0);
    t710::VTCloseSelectPrt();

    EXPECT_EQ(otherStatus, 0);
    EXPECT_EQ(readSeen, 1234);
    EXPECT_EQ(writeSeen, 2345);
    const std::vector<uint32_t> otherWrites = usb.WriteTimeOuts(desc[1].path);
    ASSERT_FALSE(otherWrites.empty());
    for (uint32_t t : otherWrites) EXPECT_EQ(t, 2345u);
    // The plane, the print's largest write, went with the ribbon's time-out.
    const std::vector<size_t> sizes = usb.WriteSizes(desc[0].path);
    const std::vector<uint32_t> times = usb.WriteTimeOuts(desc[0].path);
    ASSERT_EQ(sizes.size(), times.size());
    ASSERT_FALSE(sizes.empty());
    const size_t plane = static_cast<size_t>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
    EXPECT_EQ(times[plane], 35000u);
    int32_t readMs = 0, writeMs = 0;
    vtpq5x::UsbGetTimeouts(&readMs, &writeMs);
    EXPECT_EQ(readMs, 1234);
    EXPECT_EQ(writeMs, 2345);
    t710::VTUsbSetTimeOut(10000, 10000);
}
