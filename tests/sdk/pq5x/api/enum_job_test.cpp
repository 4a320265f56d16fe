// The background thread's enumeration jobs as a host gets them: a private
// copy of the shipped library loaded with dlopen, the jobs started through its
// debug-control file, discovery answered inside network namespaces made by
// the test; and the enumeration hooks over the fake USB backend.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include "../EreMatch.h"
#include <string>
#include <thread>
#include <vector>

#include "NetnsPair.h"
#include "OwnNetns.h"
#include "PrinterSim.h"
#include "SimTransports.h"
#include "VTPQ5x.h"
#include "io/basic/iousb.h"
#include "io/comm/ConnManager.h"
#include "io/incIoctl.h"
#include "runtime/EnumThread.h"
#include "runtime/VTLog.h"
#include "runtime/VTLogCipher.h"
#include "runtime/VTTools.h"
#include "TmpDirAtStart.h"

namespace fs = std::filesystem;
using namespace vtpq5x;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Polls for a condition of the outside world (a file the library writes).
bool WaitFor(const std::function<bool()>& done, int seconds = 60) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

struct TempDir {
    TempDir() {
        char tmpl[] = "/tmp/pq5x_enumjob_XXXXXX";
        path = mkdtemp(tmpl) ? tmpl : "";
    }
    ~TempDir() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    std::string path;
};

// The host's namespace and the printer's.
struct Namespaces : simnet::NetnsPair {
    Namespaces() : simnet::NetnsPair("pq5xj", "10.78.0") {}
};

// Writes a debug-control command beside the library, whole or not at all.
bool WriteCommand(const std::string& libDir, const std::string& text) {
    std::vector<unsigned char> out(text.size() + 32);
    int32_t cap = static_cast<int32_t>(out.size());
    if (VTDbgCtrlEncode(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int32_t>(text.size()),
                        out.data(), &cap) != 0)
        return false;
    std::error_code ec;
    fs::create_directories(libDir + "/cmdfile", ec);
    const std::string path = libDir + "/cmdfile/VtPrtDbgCtrl";
    {
        std::ofstream f(path + ".part", std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(out.data()), cap);
        if (!f) return false;
    }
    fs::rename(path + ".part", path, ec);
    return !ec;
}

// The text of every enumeration-log day file below root.
std::string EnumLogText(const std::string& root) {
    std::string text;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() == ".txt" && p.parent_path().filename().string().find("-EnumLog") != std::string::npos)
            text += ReadFile(p.string());
    }
    return text;
}

UsbDeviceDesc Desc() {
    UsbDeviceDesc d;
    d.path = "usb#vid_1a2b&pid_180c&mi_00#1-1#{28d78fad-5a12-11d1-ae5b-0000f803a8c2}";
    d.portDescription = "Card Printer";
    d.serialNumber = "SN 1";
    d.deviceInstance = "1-3";
    return d;
}

}  // namespace

// StartTCPEnum in the shipped library finds the printer that answers
// discovery; StartUSBEnum reaches the port layer's USB enumeration (on a
// machine without printers its "none found"), not the missing-function 202.
TEST(EnumJobs, DebugControlStartsRealEnumerationsInTheShippedLibrary) {
    // The set-up takes the machine-wide printer claim: in a lock directory of
    // the test's own, so a program holding the machine's does not refuse it.
    simnet::OwnLockDirectory();
    Namespaces ns;
    if (!ns.ok) GTEST_SKIP() << "network namespaces are not available";
    TempDir tmp;
    ASSERT_FALSE(tmp.path.empty());
    // A private copy of the library folder, so that no other program reads
    // this test's control file, and logs under the test's own directory.
    const std::string libDir = tmp.path + "/lib";
    fs::create_directories(libDir);
    for (const auto& e : fs::directory_iterator(PQ5X_LIBDIR))
        if (e.is_regular_file()) fs::copy_file(e.path(), libDir + "/" + e.path().filename().string());
    setenv("TMPDIR", tmp.path.c_str(), 1);

    const uint8_t ip[4] = {10, 78, 0, 2};
    const uint8_t mac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x66};
    std::atomic<bool> ready{false}, done{false};
    bool responderOk = false, entered = false;
    std::thread printer([&] {
        if (Namespaces::Enter(ns.prt)) {
            entered = true;
            vtsim::SimDiscoveryResponder r("10.78.0.2", vtsim::DiscoveryRecord(1, ip, mac, 7, "CardPrinter"));
            responderOk = r.Ok();
            ready = true;
            while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ready = true;
    });
    while (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    std::string log;
    bool hostEntered = false;
    if (entered && responderOk) {
        // Set-up on a thread of the host's namespace: the library's own
        // threads are made there and stay there.
        std::thread host([&] {
            if (!Namespaces::Enter(ns.host)) return;
            hostEntered = true;
            void* so = dlopen((libDir + "/libVTPQ5x.so").c_str(), RTLD_NOW | RTLD_LOCAL);
            ASSERT_TRUE(so) << dlerror();
            auto init = reinterpret_cast<decltype(&VTPQ5x_Lib_Init)>(dlsym(so, "VTPQ5x_Lib_Init"));
            auto clear = reinterpret_cast<decltype(&VTPQ5x_Lib_Clear)>(dlsym(so, "VTPQ5x_Lib_Clear"));
            ASSERT_TRUE(init && clear);
            char msg[256] = {};
            int len = sizeof msg;
            ASSERT_EQ(init("|LogInit:2|", 11, msg, &len), 0u) << msg;
            const std::string cmd = libDir + "/cmdfile/VtPrtDbgCtrl";
            auto apply = [&](const char* text) {
                EXPECT_TRUE(WriteCommand(libDir, text)) << text;
                EXPECT_TRUE(WaitFor([&] { return !fs::exists(cmd); })) << text << " was not taken";
            };
            // The file is read every 100th turn, and a network job takes its
            // discovery time every turn: the network job comes last and
            // ends with the clean-up.
            apply("StartUSBEnum");
            EXPECT_TRUE(WaitFor([&] { return EnumLogText(tmp.path).find("  Usb ") != std::string::npos; }));
            apply("StopUSBEnum");
            apply("StartTCPEnum");
            EXPECT_TRUE(WaitFor([&] { return EnumLogText(tmp.path).find("  Tcp ") != std::string::npos; }));
            EXPECT_EQ(clear(), 0u);
            log = EnumLogText(tmp.path);
        });
        host.join();
    }
    done = true;
    printer.join();
    simtmp::RestoreTmpDir();
    if (!entered || !hostEntered) GTEST_SKIP() << "cannot enter the network namespaces";
    ASSERT_TRUE(responderOk) << "the discovery responder could not bind";
    const std::string tcp = "\\[[0-9]+][0-9]{4}-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9][.][0-9]{3}  Tcp succeed!< "
                            "tcp://001122334466@CardPrinter[$]IP10[.]78[.]0[.]2X9100FIRE7[.] >\n";
    EXPECT_TRUE(eretest::EreSearch(log, tcp)) << log.substr(0, 400);
    EXPECT_EQ(log.find("error!< 202 >"), std::string::npos) << log.substr(0, 400);
    const std::string usb = "  Usb (error!< 20101 >|succeed!< usb://[^\n]* >)\n";
    EXPECT_TRUE(eretest::EreSearch(log, usb)) << log.substr(0, 400);
}

// The hooks the library installs enumerate through the port layer: a USB job
// lists the printer behind the fake backend.
TEST(EnumJobs, InstalledUsbHookListsThePrinterOfTheFakeBackend) {
    TempDir tmp;
    ASSERT_FALSE(tmp.path.empty());
    setenv("TMPDIR", tmp.path.c_str(), 1);
    vtsim::PrinterSim sim;
    vtsim::SimUsbBackend backend;
    struct Restore {
        ~Restore() {
            UsbShutdown();
            SetUsbBackend(nullptr);
            ConnResetLists();
            VTGetEnumHooks() = VTEnumHooks();
            VTLogUnInit();
            simtmp::RestoreTmpDir();
        }
    } restore;
    VTLogConfig cfg;
    const std::string base = tmp.path + "/base";
    cfg.basePath = base.c_str();
    cfg.cipherMode = VT_LOG_CIPHER_OFF;
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    ConnResetLists();
    SetUsbBackend(&backend);
    backend.AddDevice(Desc(), &sim);
    ConnDisableWhiteListChecks();
    VTGetEnumHooks() = VTEnumHooks();
    InstallEnumHooks();
    CEnumThread t;
    EXPECT_EQ(t.DoEnumJob(7, 1), 0);
    const std::string log = EnumLogText(tmp.path);
    const std::string usb = "\\[7][0-9]{4}-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9][.][0-9]{3}  Usb succeed!< "
                            "usb://MC-?[0-9]+@CardPrinter[$]V1a2bP180cM00C[$]SN1[.] >\n";
    EXPECT_TRUE(eretest::EreSearch(log, usb)) << log;
}
