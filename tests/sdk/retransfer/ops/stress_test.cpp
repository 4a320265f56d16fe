// Many host threads, each with a printer of its own (four on loopback TCP,
// two on the fake USB bus), select, query, print a test card and let go in
// a bounded loop, while another thread keeps closing the USB printers under
// them. Nothing of one thread's printer reaches another's, every call ends
// with a code, and each USB printer opens again after its close.
#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "PacketPrinterSim.h"
#include "SimTransports.h"
#include "io/T710Comm.h"
#include "io/basic/iousb.h"
#include "ops/T710Ops.h"
#include "ops/T710PrintOps.h"
#include "ops/T710StatusOps.h"

using namespace t710;

namespace {

constexpr int kTcpPrinters = 4, kUsbPrinters = 2, kRounds = 12;

int Query() {
    unsigned int mainStatus = 0, sub = 0, error = 0, warning = 0;
    return T710CheckStatusOrg(nullptr, nullptr, nullptr, &mainStatus, &sub, &error, &warning, nullptr, nullptr, true);
}

size_t TestCards(const vtsim::PacketPrinterSim& prt) {
    size_t n = 0;
    for (const auto& r : prt.Requests())
        if (r.head.size() >= 3 && r.head[0] == 0x1C && r.head[1] == 0x77 && r.head[2] == 0x54) ++n;
    return n;
}

}  // namespace

TEST(T710Stress, ThreadsWithTheirOwnPrintersAndACloserThread) {
    ASSERT_EQ(T710InitLibraryOrg(), 0);
    PrtCommSetIsNeedWhiteListCheck(false, false);
    std::vector<std::unique_ptr<vtsim::PacketPrinterSim>> printers;
    std::vector<std::unique_ptr<vtsim::SimTcpServer>> servers;
    std::vector<std::string> devices;
    for (int i = 0; i < kTcpPrinters; ++i) {
        printers.push_back(std::make_unique<vtsim::PacketPrinterSim>());
        printers.back()->SetStatus(kMainReady1, 0, kErrNone, kErrNone);
        servers.push_back(std::make_unique<vtsim::SimTcpServer>(*printers.back()));
        char mac[16];
        std::snprintf(mac, sizeof mac, "00AABBCCDD%02X", i);
        devices.push_back(NetAddDiscovered(mac, "VT710", "127.0.0.1", servers.back()->Port(), 7));
    }
    vtsim::SimUsbBackend usb;
    vtpq5x::SetUsbBackend(&usb);
    for (int i = 0; i < kUsbPrinters; ++i) {
        printers.push_back(std::make_unique<vtsim::PacketPrinterSim>());
        printers.back()->SetStatus(kMainReady1, 0, kErrNone, kErrNone);
        vtpq5x::UsbDeviceDesc desc;
        desc.path = vtpq5x::UsbInterfacePath(0x0483, 0x7101, 0, "6&1a2b3c&0&" + std::to_string(i + 1));
        desc.portDescription = "VT 710";
        desc.serialNumber = "SN " + std::to_string(i + 1);
        desc.portNumber = 7 + i;
        usb.AddDevice(desc, printers.back().get());
    }
    char list[2048] = {0};
    int size = sizeof list, count = 0;
    ASSERT_EQ(VTEnumUsbPrt(list, &size, &count), 0);
    ASSERT_EQ(count, kUsbPrinters);
    const std::string text(list, static_cast<size_t>(size));
    std::vector<std::string> usbDevices;
    for (size_t b = 0, e; b <= text.size(); b = e + 1) {
        e = text.find('\n', b);
        if (e == std::string::npos) e = text.size();
        usbDevices.push_back(text.substr(b, e - b));
    }
    ASSERT_EQ(usbDevices.size(), static_cast<size_t>(kUsbPrinters));
    // The enumeration's order is the bus's: each USB thread finds its own
    // printer by its serial number.
    for (int i = 0; i < kUsbPrinters; ++i)
        for (const std::string& d : usbDevices)
            if (d.find("$SN" + std::to_string(i + 1) + "_") != std::string::npos) devices.push_back(d);
    ASSERT_EQ(devices.size(), static_cast<size_t>(kTcpPrinters + kUsbPrinters));

    std::atomic<int> running{kTcpPrinters + kUsbPrinters};
    std::mutex lock;
    std::vector<std::string> problems;
    auto note = [&](const std::string& what) {
        std::lock_guard<std::mutex> g(lock);
        problems.push_back(what);
    };
    std::vector<std::thread> hosts;
    for (int i = 0; i < kTcpPrinters + kUsbPrinters; ++i)
        hosts.emplace_back([&, i] {
            const bool overUsb = i >= kTcpPrinters;
            for (int round = 0; round < kRounds; ++round) {
                if (int r = VTSelectPrt(devices[i].c_str(), nullptr, nullptr)) {
                    note("select " + std::to_string(i) + ": " + std::to_string(r));
                    continue;
                }
                const int q = Query(), p = T710PrintTestCardOrg();
                // Over TCP nothing interferes; over USB a close in between
                // may fail one exchange, with its code.
                if (!overUsb && (q != 0 || p != 0))
                    note("tcp " + std::to_string(i) + ": " + std::to_string(q) + " " + std::to_string(p));
                if (overUsb && (q < 0 || p < 0)) note("usb " + std::to_string(i));
                VTCloseSelectPrt();
            }
            --running;
        });
    std::thread closer([&] {
        for (int n = 0; running.load() > 0 && n < 400; ++n) {
            VTCloseUsbPrt(devices[kTcpPrinters + n % kUsbPrinters].c_str());
            std::this_thread::yield();
        }
    });
    for (std::thread& t : hosts) t.join();
    closer.join();
    for (const std::string& p : problems) ADD_FAILURE() << p;
    // After the closes, each USB printer answers again.
    for (int i = kTcpPrinters; i < kTcpPrinters + kUsbPrinters; ++i) {
        ASSERT_EQ(VTSelectPrt(devices[i].c_str(), nullptr, nullptr), 0);
        EXPECT_EQ(Query(), 0) << i;
        VTCloseSelectPrt();
    }
    // Each TCP printer saw its own thread's test cards, none of another's.
    for (int i = 0; i < kTcpPrinters; ++i) EXPECT_EQ(TestCards(*printers[i]), static_cast<size_t>(kRounds)) << i;
    for (int i = 0; i < kUsbPrinters; ++i) EXPECT_LE(TestCards(*printers[kTcpPrinters + i]), static_cast<size_t>(kRounds));
    vtpq5x::SetUsbBackend(nullptr);
    servers.clear();
    EXPECT_EQ(T710ExitLibraryOrg(), 0);
}
