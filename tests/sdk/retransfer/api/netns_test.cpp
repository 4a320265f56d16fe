// The library from folders of its own through dlopen: the plug-in beside it
// (loaded, refused), and discovery, selection and the raw channel against the
// packet printer in a second network namespace joined by veth.
#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "NetnsPair.h"
#include "PacketPrinterSim.h"
#include "SimTransports.h"

namespace {

// Gives each case its own copy of the library in a temporary folder, alters what lies beside it,
// and checks the codes the exports return. LibCopy builds the folder, lets a tweak from Image or
// Shell change it, and only then opens the library, so a case starts uninitialised and leaves the
// SDK folder as it was. The network test keeps both ends in this process: threads in one namespace
// own the simulated printer's sockets, and a thread in the other makes the library calls.
const std::string kSdk = T710_SDK_DIR;

// The assertion returns from Run only: a failed command is recorded as a test failure, but the
// caller carries on with its next line.
void Run(const std::string& cmd) { ASSERT_EQ(system(cmd.c_str()), 0) << cmd; }

// A copy of the library and its settings in a fresh folder; the plug-in
// beside it when a mode is given.
class LibCopy {
public:
    // A negative pluginMode means no plug-in; otherwise it is the permission bits of the copied
    // file. With link set the mode is ignored, and tag becomes part of the name of the file the
    // link points to.
    LibCopy(const char* tag, int pluginMode, bool link = false,
            const std::function<void(const std::string&)>& tweak = {}) {
        char tmpl[] = "/tmp/t710nsXXXXXX";
        dir = mkdtemp(tmpl);
        Run("cp '" + kSdk + "/libVTRetransfer710App.so' '" + kSdk + "/Retransfer710_SDKCfg.xml' '" + kSdk +
            "/T710.img' '" + kSdk + "/T710_Cfg' '" + dir + "/'");
        // Runs after the copy and before dlopen, so a tweak may rewrite the library file itself as
        // well as its images.
        if (tweak) tweak(dir);
        const std::string plugin = dir + "/libVTRetransfer710AppPlugin.so";
        if (link) {
            // The path steps up out of dir, so the real file lies in /tmp beside the folder and
            // only the link is inside it. The tag sets its name apart from that of other cases.
            Run("cp '" T710_PLUGIN "' '" + dir + "/../t710plugin_outside_" + tag + ".so'");
            outside = dir + "/../t710plugin_outside_" + std::string(tag) + ".so";
            Run("ln -s '" + outside + "' '" + plugin + "'");
        } else if (pluginMode >= 0) {
            Run("cp '" T710_PLUGIN "' '" + plugin + "'");
            // cp creates the file under the process's umask, which could strip the group or world
            // write bit; chmod sets exactly the bits the case asks for.
            chmod(plugin.c_str(), static_cast<mode_t>(pluginMode));
        }
        so = dlopen((dir + "/libVTRetransfer710App.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(so, nullptr) << dlerror();
    }
    ~LibCopy() {
        if (so) dlclose(so);
        // This path leads through dir and back up, so it resolves only while dir exists: the
        // unlink has to come before the folder is removed. Removing the folder deletes just the
        // link, not this file.
        if (!outside.empty()) unlink(outside.c_str());
        Run("rm -rf '" + dir + "'");
    }
    template <class F>
    F Fn(const char* name) {
        return reinterpret_cast<F>(dlsym(so, name));
    }
    int Init() { return Fn<int (*)()>("T710LibInit")(); }
    int Clear() { return Fn<int (*)()>("T710LibClear")(); }
    // The size of out on entry is the capacity offered. Afterwards it is cut to the length
    // returned, or to nothing on an error code: 16 bytes offered to "echo" come back as 4. Callers
    // therefore size the vector again before the next call.
    int Ext(const std::string& call, std::vector<unsigned char>* out) {
        unsigned int len = static_cast<unsigned int>(out->size());
        int code = Fn<int (*)(const char*, unsigned int, void*, unsigned int*)>("T710ExtFunction")(
            call.data(), static_cast<unsigned int>(call.size()), out->data(), &len);
        out->resize(code == 0 ? len : 0);
        return code;
    }
    std::string dir, outside;
    void* so = nullptr;
};

class T710Plugin : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char tmpl[] = "/tmp/t710plogXXXXXX";
        tmp_ = mkdtemp(tmpl);
        // Set before a copy is opened, so all copies of the suite share one private temp folder,
        // removed at the end.
        setenv("TMPDIR", tmp_.c_str(), 1);
    }
    static void TearDownTestSuite() { system(("rm -rf '" + tmp_ + "'").c_str()); }
    static std::string tmp_;
};
std::string T710Plugin::tmp_;

}  // namespace

TEST_F(T710Plugin, LoadedBesideTheLibrary) {
    LibCopy lib("ok", 0755);
    std::vector<unsigned char> out(16);
    EXPECT_EQ(lib.Ext("echo", &out), 0x800000);  // before init
    ASSERT_EQ(lib.Init(), 0);
    out.assign(16, 0);
    ASSERT_EQ(lib.Ext("echo", &out), 0);
    EXPECT_EQ(std::string(out.begin(), out.end()), "echo");
    // The callback table reaches the raw channel: nothing is selected here.
    const std::string status("\x1C\x41\x50\x00\x00\x00\x00\x00", 8);
    out.assign(64, 0);
    // Unlike "echo", this text makes the plug-in call SendAndRecvData, so the code is the
    // library's own answer handed back through the plug-in.
    EXPECT_EQ(lib.Ext(status, &out), 0x5010004);
    ASSERT_EQ(lib.Clear(), 0);
    out.assign(16, 0);
    EXPECT_EQ(lib.Ext("echo", &out), 0x800000);
}

TEST_F(T710Plugin, UnsafeFilesAreNotLoaded) {
    // A plug-in that is turned down does not fail the init; only the extra call shows that none is
    // loaded. The bits differ from the accepted 0755 by one write permission each: 0757 adds it
    // for others, 0775 for the group. The mode 0 of the link case is not used.
    struct { const char* tag; int mode; bool link; } cases[] = {
        {"none", -1, false},    // no plug-in: the library works without
        {"w", 0757, false},     // writable by others
        {"g", 0775, false},     // writable by the group
        {"link", 0, true},      // a link out of the library's folder
    };
    for (const auto& c : cases) {
        LibCopy lib(c.tag, c.mode, c.link);
        ASSERT_EQ(lib.Init(), 0) << c.tag;
        std::vector<unsigned char> out(16);
        EXPECT_EQ(lib.Ext("echo", &out), 0x800000) << c.tag;
        ASSERT_EQ(lib.Clear(), 0);
    }
}

// ---- across two namespaces ----

namespace {

// Answers every discovery datagram on port 1901 with the given bytes.
class UdpResponder {
public:
    UdpResponder(std::vector<uint8_t> reply) : reply_(std::move(reply)) {
        fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        int on = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(1901);
        // No address is filled in, so the socket listens on every address of its namespace. A
        // failed bind is only noted in ok_, which the caller checks; the thread starts in either
        // case, so the destructor can always join it.
        ok_ = bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        thread_ = std::thread([this] {
            while (!stop_) {
                pollfd p{fd_, POLLIN, 0};
                // The 20 ms limit lets the loop look at stop_ regularly. Waiting in recvfrom alone
                // would hold up the destructor's join until another datagram arrived.
                if (poll(&p, 1, 20) <= 0) continue;
                uint8_t buf[64];
                sockaddr_in from{};
                socklen_t fl = sizeof from;
                ssize_t n = recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &fl);
                // Only a datagram of exactly four bytes starting FF 01 is counted and answered;
                // others are dropped without a reply.
                if (n == 4 && buf[0] == 0xFF && buf[1] == 0x01) {
                    ++queries_;
                    sendto(fd_, reply_.data(), reply_.size(), 0, reinterpret_cast<sockaddr*>(&from), fl);
                }
            }
        });
    }
    ~UdpResponder() {
        // The thread has to end before the descriptor is closed, or it could go on polling a
        // number that has since been given to another file.
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    bool ok_ = false;
    std::atomic<int> queries_{0};

private:
    int fd_ = -1;
    std::vector<uint8_t> reply_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Runs fn on a thread inside a namespace and waits for it.
void InNs(const std::string& ns, const std::function<void()>& fn) {
    // A network namespace belongs to a thread, so entering it on a short-lived one leaves the
    // test's own thread where it was. If entering fails, fn is not run. The join also keeps the
    // captured references valid for as long as the thread uses them.
    std::thread([&] {
        ASSERT_TRUE(simnet::NetnsPair::Enter(ns));
        fn();
    }).join();
}

}  // namespace

TEST_F(T710Plugin, DiscoverSelectAndExchangeAcrossVeth) {
    simnet::NetnsPair ns("t710", "10.71.3");
    if (!ns.ok) GTEST_SKIP() << "no network namespaces here";
    vtsim::PacketPrinterSim prt;
    prt.SetStatus(0x5A, 0, 0, 0);
    std::unique_ptr<vtsim::SimTcpServer> tcp;
    std::unique_ptr<UdpResponder> udp;
    const uint8_t ip[4] = {10, 71, 3, 2};
    const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    // Three records go back to back into one datagram. The list checked below holds two: the ';'
    // is absent from the second name, and the record built with false is left out.
    std::vector<uint8_t> reply = vtsim::DiscoveryRecord(1, ip, mac, 17, "PRT-A");
    for (uint8_t b : vtsim::DiscoveryRecord(2, ip, mac, 18, ";PRT-B")) reply.push_back(b);
    for (uint8_t b : vtsim::DiscoveryRecord(2, ip, mac, 19, "BAD", false)) reply.push_back(b);
    // Sockets belong to the namespace of the thread that makes them.
    InNs(ns.prt, [&] {
        tcp = std::make_unique<vtsim::SimTcpServer>(prt, "10.71.3.2", 9100);
        udp = std::make_unique<UdpResponder>(reply);
        ASSERT_TRUE(udp->ok_);
    });
    LibCopy lib("ns", 0755);
    InNs(ns.host, [&] {
        ASSERT_EQ(lib.Init(), 0);
        auto select = lib.Fn<int (*)(const char*)>("T710SelectPrt");
        // The string repeats the discovery record: the six MAC bytes in hex, the name, the IP
        // address, the TCP port after X, and the record's number 17 after FIRE. The second differs
        // only in name and number.
        const std::string a = "tcp://001A2B3C4D5E@PRT-A$IP10.71.3.2X9100FIRE17.";
        const std::string b = "tcp://001A2B3C4D5E@PRT-B$IP10.71.3.2X9100FIRE18.";
        EXPECT_EQ(select(a.c_str()), 0x804000);  // right, but never listed
        char list[1024];
        unsigned int len = sizeof list;
        int num = 0;
        ASSERT_EQ(lib.Fn<int (*)(char*, unsigned int*, int*)>("T710EnumTcpPrt")(list, &len, &num), 0);
        EXPECT_EQ(num, 2);
        // Entries are separated by a newline with none after the last, and len comes back as the
        // length of the text without a closing zero.
        EXPECT_EQ(std::string(list, len), a + "\n" + b);
        ASSERT_EQ(select(b.c_str()), 0);
        std::vector<unsigned char> out(64);
        // The length 8 is passed because the command contains zero bytes; built from a plain
        // literal, the string would stop after three.
        ASSERT_EQ(lib.Ext(std::string("\x1C\x41\x50\x00\x00\x00\x00\x00", 8), &out), 0);
        ASSERT_EQ(out.size(), 40u);
        // 0x5A is the first value given to SetStatus above, so the bytes really came from the
        // simulated printer, through plug-in and raw channel.
        EXPECT_EQ(out[20], 0x5A);
        // With network printers listed, giving the selection up keeps it.
        EXPECT_EQ(lib.Fn<int (*)(const char*)>("T710AbanSelectPrt")(b.c_str()), 0);
        out.assign(64, 0);
        EXPECT_EQ(lib.Ext(std::string("\x1C\x41\x50\x00\x00\x00\x00\x00", 8), &out), 0);
        EXPECT_EQ(lib.Clear(), 0);
    });
    InNs(ns.prt, [&] {
        udp.reset();
        tcp.reset();
    });
}

// ---- the images and the block behind the library ----

namespace {

const std::string kTool = T710_CFGTOOL;
const std::string kImgSource = T710_IMG_SOURCE;
const std::string kCfgSource = T710_CFG_SOURCE;

// The plain image with one text replaced, scrambled into the folder.
std::function<void(const std::string&)> Image(int type, const std::string& from, const std::string& to) {
    // Everything is captured by value, because the function runs later, inside the LibCopy
    // constructor. The pattern is a sed expression with | as its delimiter, so it may contain a
    // slash but neither | nor a single quote. "<Version>[^<]*" matches up to the closing tag,
    // which stays in place. Type 1 writes T710.img, type 2 T710_Cfg.
    return [=](const std::string& dir) {
        const std::string plain = dir + "/plain.xml";
        Run("sed 's|" + from + "|" + to + "|g' '" + (type == 1 ? kImgSource : kCfgSource) + "' > '" + plain + "'");
        Run("'" + kTool + "' scramble " + std::to_string(type) + " '" + plain + "' '" + dir +
            (type == 1 ? "/T710.img'" : "/T710_Cfg'"));
    };
}

std::function<void(const std::string&)> Shell(const std::string& cmd) {
    return [=](const std::string& dir) { Run("cd '" + dir + "' && " + cmd); };
}

}  // namespace

TEST_F(T710Plugin, ImagesPairWithTheLibrary) {
    // Each tweak alters a single file, so the code can be traced to it. The empty function of the
    // first case is skipped by LibCopy. The Python line cuts the library at the last place its
    // marker occurs, because the same bytes may also occur earlier; what remains must still load,
    // as LibCopy checks.
    struct { const char* what; std::function<void(const std::string&)> tweak; int code; } cases[] = {
        {"as built", {}, 0},
        {"no T710.img", Shell("rm T710.img"), 0x810004},
        {"T710.img not scrambled", Shell("echo '<VTSDKCONFIG/>' > T710.img"), 0x810004},
        {"other key", Image(1, "<MatchKey>[^<]*", "<MatchKey>OTHER"), 0x81000f},
        {"other version", Image(1, "<Version>[^<]*", "<Version>9.9"), 0x810010},
        {"no Version", Image(1, "<Version>[^<]*</Version>", ""), 0x81000c},
        {"other root", Image(1, "VTSDKCONFIG>", "OTHER>"), 0x81000b},
        {"library without block",
         Shell("python3 -c \"import sys; d=open('libVTRetransfer710App.so','rb').read(); "
               "i=d.rfind(bytes([0,0xFE])+b'VTR710INFO'); open('libVTRetransfer710App.so','wb').write(d[:i])\""),
         0x81000e},
        {"no T710_Cfg", Shell("rm T710_Cfg"), 0x810011},
        {"no USB models", Image(2, "<model name=\"T710[^/]*/>", ""), 0x810012},
        {"no Customization", Image(2, "Customization>", "Custom>"), 0x810013},
    };
    for (const auto& c : cases) {
        LibCopy lib("img", -1, false, c.tweak);
        EXPECT_EQ(lib.Init(), c.code) << c.what;
        if (c.code == 0) EXPECT_EQ(lib.Clear(), 0);
    }
}

TEST_F(T710Plugin, VersionAndBuildInformation) {
    LibCopy lib("ver", -1);
    auto version = lib.Fn<int (*)(char*, int*)>("T710GetDLibVersion");
    auto info = lib.Fn<int (*)(void*, int*)>("T710GetDynamicLibInfo");
    // Both read the library file from the loader's folder: no init needed.
    char text[64];
    // The length of the text without its zero is one too few and is refused. One more succeeds,
    // and len then comes back without counting the zero.
    int len = static_cast<int>(std::strlen(T710_VERSION));
    EXPECT_EQ(version(text, &len), 0x800014);
    ++len;
    ASSERT_EQ(version(text, &len), 0);
    EXPECT_EQ(std::string(text), T710_VERSION);
    EXPECT_EQ(len, static_cast<int>(std::strlen(T710_VERSION)));
    char buf[512];
    len = sizeof buf;
    EXPECT_EQ(info(buf, nullptr), 0x800000);
    ASSERT_EQ(info(buf, &len), 0);
    // "版本信息：V" in UTF-8, the tests' locale.
    EXPECT_NE(std::string(buf, static_cast<size_t>(len))
                  .find(std::string("\xE7\x89\x88\xE6\x9C\xAC\xE4\xBF\xA1\xE6\x81\xAF\xEF\xBC\x9AV") + T710_VERSION),
              std::string::npos);
    // A short buffer gives 0x800009 here, where the version call gives 0x800014, and len is left
    // at 5 instead of being raised to the size needed.
    len = 5;
    EXPECT_EQ(info(buf, &len), 0x800009);
    EXPECT_EQ(len, 5);
}

TEST_F(T710Plugin, SelectionArguments) {
    LibCopy lib("args", -1);
    ASSERT_EQ(lib.Init(), 0);
    auto usbTimeout = lib.Fn<int (*)(int, int)>("T710UsbSetTimeout");
    auto tcpTimeout = lib.Fn<int (*)(int, int)>("T710TcpSetTimeout");
    auto enumUsb = lib.Fn<int (*)(char*, unsigned int*, int*)>("T710EnumUsbPrt");
    auto aban = lib.Fn<int (*)(const char*)>("T710AbanSelectPrt");
    auto select = lib.Fn<int (*)(const char*)>("T710SelectPrt");
    // Zero is accepted for both values. A negative one is refused in either position: first for
    // the USB call, second for the TCP call.
    EXPECT_EQ(usbTimeout(0, 0), 0);
    EXPECT_EQ(usbTimeout(-1, 100), 0x80000A);
    EXPECT_EQ(tcpTimeout(500, -1), 0x80000A);
    EXPECT_EQ(tcpTimeout(2500, 500), 0);
    EXPECT_EQ(select(nullptr), 0x800000);
    EXPECT_EQ(aban(nullptr), 0x800000);
    int num = 0;
    unsigned int len = 16;
    EXPECT_EQ(enumUsb(nullptr, &len, &num), 0x800000);
    // No lists at all: giving up closes the thread's connection, of which there is none.
    EXPECT_EQ(aban("usb://x"), 0x5010004);
    EXPECT_EQ(lib.Clear(), 0);
}
