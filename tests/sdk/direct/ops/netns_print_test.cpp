// The shipped library from a folder of its own through dlopen, as a host
// uses it: discovery and selection of the direct-to-card packet printer in a
// second network namespace joined by veth, then a YMCKO card with a black QR
// code drawn, committed and printed through the exports. The black plane the
// printer received reads back with zbarimg (python3-lzo unpacks it when the
// settings compress the planes).
#include <dlfcn.h>
#include <stdlib.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NetnsServers.h"
#include "PacketPrinterSim.h"

namespace {

using simnet::InNs;
using Bytes = std::vector<uint8_t>;
const std::string kSdk = M420_SDK_DIR;
const char kQrText[] = "PLAQUETTE-NETNS-7";

std::string Shell(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    pclose(p);
    return out;
}

// The plane body, unpacked by python3-lzo when its head says compressed.
Bytes Body(const Bytes& packet, const std::string& dir) {
    if (packet[25] == 0) return Bytes(packet.begin() + 32, packet.end());
    const std::string in = dir + "/plane.lzo", out = dir + "/plane.raw";
    std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(packet.data() + 32), packet.size() - 32);
    const size_t n = static_cast<size_t>(packet[19] | packet[20] << 8) * 656;
    Shell("/usr/bin/python3 -c \"import lzo,sys; d=open('" + in + "','rb').read(); open('" + out +
          "','wb').write(lzo.decompress(d, False, " + std::to_string(n) + "))\"");
    std::ifstream f(out, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

static void PrintCard(bool compress) {
    simnet::NetnsPair ns(compress ? "m42z" : "m42p", compress ? "10.42.8" : "10.42.7");
    if (!ns.ok) GTEST_SKIP() << "no network namespaces here";
    char tmpl[] = "/tmp/m420nsXXXXXX";
    const std::string dir = mkdtemp(tmpl);
    setenv("TMPDIR", dir.c_str(), 1);
    Shell("cp '" + kSdk + "'/* '" + dir + "/'");
    if (compress)
        Shell("sed -i 's|<IsPrintDataWithCompress>0<|<IsPrintDataWithCompress>1<|' '" + dir + "/Direct420Qe_SDKCfg.xml'");
    vtsim::PacketPrinterSim prt;
    prt.SetProfile(vtsim::PacketPrinterSim::Profile::Direct);
    prt.SetStatus(0x0102004D, 0, 0x45, 0x57);
    prt.SetCard(1, 1);
    Bytes ribbon = {'R', 'T', 4, 0, 'R', 'N', 10, 0};
    ribbon.resize(32, 0);
    prt.SetBlock(0x52, ribbon);
    prt.KeepPlaneBodies(true);
    const uint8_t ip[4] = {10, 42, static_cast<uint8_t>(compress ? 8 : 7), 2};
    const std::string prtIp = compress ? "10.42.8.2" : "10.42.7.2";
    const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x42};
    simnet::NetnsServers servers(ns, prt, prtIp, vtsim::DiscoveryRecord(2, ip, mac, 17, "VTM420Qe"));
    void* so = dlopen((dir + "/libVTDirect420QeApp.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(so, nullptr) << dlerror();
    auto fn = [&](const char* name) { return dlsym(so, name); };
    InNs(ns.host, [&] {
        ASSERT_EQ(reinterpret_cast<unsigned (*)()>(fn("M420QeLibInit"))(), 0u);
        char list[1024] = {};
        unsigned len = sizeof list;
        int num = 0;
        ASSERT_EQ(reinterpret_cast<unsigned (*)(char*, unsigned*, int*)>(fn("M420QeEnumTcpPrt"))(list, &len, &num), 0u);
        ASSERT_GE(num, 1) << list;
        const std::string first(list, strnlen(list, len));
        const std::string conn = first.substr(0, first.find('\n'));
        ASSERT_EQ(reinterpret_cast<unsigned (*)(const char*)>(fn("M420QeSelectPrt"))(conn.c_str()), 0u) << conn;
        prt.TakeRequests();
        ASSERT_EQ(reinterpret_cast<unsigned (*)(int, int)>(fn("M420QePrepareCanvas"))(0, 0), 0u);
        ASSERT_EQ(reinterpret_cast<unsigned (*)(double, double, double, double, const char*, int)>(
                      fn("M420QeDrawQRCode"))(10, 10, 30, 30, kQrText, 0),
                  0u);
        char key[64] = {};
        int keyLen = sizeof key;
        ASSERT_EQ(reinterpret_cast<unsigned (*)(char*, int*)>(fn("M420QeCommitCanvas"))(key, &keyLen), 0u);
        prt.QueueMainWords({0x0102004D, 0x0405004D, 0x0605004D, 0x0102004D});
        ASSERT_EQ(reinterpret_cast<unsigned (*)(const char*, const char*)>(fn("M420QePrintDraw"))(key, nullptr), 0u);
        // The printer got the black region command, the black plane, the
        // overlay region command and the overlay plane, in that order.
        std::vector<Bytes> sent;
        for (const auto& r : prt.TakeRequests())
            if (r.bytes.size() >= 32 && r.bytes[0] == 0x1B &&
                (r.bytes[1] == 0x44 || r.bytes[1] == 0x4D || r.bytes[1] == 0x4B || r.bytes[1] == 0x43))
                sent.push_back(r.bytes);
        ASSERT_EQ(sent.size(), 4u);
        EXPECT_EQ(sent[0][1], 0x4D);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[1][8]), 5), "Black");
        EXPECT_EQ(sent[2][1], 0x4B);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[3][8]), 8), "OverCort");
        // Count 666520; a compressed plane counts its packed bytes + 24.
        const uint32_t count = sent[1][4] | sent[1][5] << 8 | sent[1][6] << 16 | static_cast<uint32_t>(sent[1][7]) << 24;
        EXPECT_EQ(count, compress ? sent[1].size() - 32 + 24 : 666520u);
        EXPECT_EQ(sent[1][25], compress ? 1 : 0);
        const Bytes body = Body(sent[1], dir);
        ASSERT_EQ(body.size(), 1016u * 656);
        const std::string pgm = dir + "/black.pgm";
        {
            std::ofstream out(pgm, std::ios::binary);
            out << "P5\n1016 656\n255\n";
            for (int i = 0; i < 656; ++i)
                for (int j = 0; j < 1016; ++j) out.put(body[static_cast<size_t>(j) * 656 + i] ? '\0' : '\xFF');
        }
        EXPECT_NE(Shell("zbarimg -q --raw '" + pgm + "' 2>/dev/null").find(kQrText), std::string::npos);
        char preview[512] = {};
        int previewLen = sizeof preview;
        ASSERT_EQ(reinterpret_cast<unsigned (*)(const char*, char*, int*)>(fn("M420QeGetPreviewImg"))(key, preview,
                                                                                                     &previewLen),
                  0u);
        EXPECT_NE(Shell(std::string("zbarimg -q --raw '") + preview + "' 2>/dev/null").find(kQrText), std::string::npos);
        EXPECT_EQ(reinterpret_cast<unsigned (*)()>(fn("M420QeLibClear"))(), 0u);
    });
    servers.Stop();
    dlclose(so);
    Shell("rm -rf '" + dir + "'");
}

TEST(M420NetnsPrint, YmckoCardWithABlackQrCode) { PrintCard(false); }
TEST(M420NetnsPrint, CompressedPlanesReadBackThroughLzo) { PrintCard(true); }

// The canvas and face checks through the exports, as a host sees them.
TEST(M420NetnsPrint, CanvasAndFaceCodesThroughTheExports) {
    char tmpl[] = "/tmp/m420exXXXXXX";
    const std::string dir = mkdtemp(tmpl);
    setenv("TMPDIR", dir.c_str(), 1);
    Shell("cp '" + kSdk + "'/* '" + dir + "/'");
    void* so = dlopen((dir + "/libVTDirect420QeApp.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(so, nullptr) << dlerror();
    auto fn = [&](const char* name) { return dlsym(so, name); };
    using Mm4 = unsigned (*)(double, double, double, double, const char*, int);
    using Text = unsigned (*)(double, double, double, double, const wchar_t*, int);
    using Wm = unsigned (*)(double, double, double, double, const char*);
    auto text = reinterpret_cast<Text>(fn("M420QeDrawText"));
    auto qr = reinterpret_cast<Mm4>(fn("M420QeDrawQRCode"));
    auto image = reinterpret_cast<Mm4>(fn("M420QeDrawImage"));
    auto wm = reinterpret_cast<Wm>(fn("M420QeDrawWaterMark"));
    auto ready = reinterpret_cast<unsigned (*)(int, int)>(fn("M420QePrepareCanvas"));
    EXPECT_EQ(ready(0, 0), 0x80000Bu);  // not initialised
    ASSERT_EQ(reinterpret_cast<unsigned (*)()>(fn("M420QeLibInit"))(), 0u);
    ASSERT_EQ(ready(0, 0), 0u);
    struct Case {
        const char* what;
        unsigned got, code;
    } cases[] = {
        {"text 86 x 55.5", text(0, 0, 86, 55.5, L"Card", 0), 0},
        {"text 86.1 wide", text(0, 0, 86.1, 10, L"Card", 0), 0x80000A},
        {"text null", text(0, 0, 10, 10, nullptr, 0), 0x800000},
        {"black flag any non-zero", text(1, 1, 10, 10, L"Card", 7), 0},
        {"qr size 0", qr(0, 0, 0, 10, "1", 0), 0x80000A},
        {"qr y 54.9", qr(0, 54.9, 1, 1, "1", 0), 0x80000A},
        {"image 0 x 0 at x 1", image(1, 0, 0, 0, "/nonexistent.png", 0), 0x80000A},
        {"scale 0.99", reinterpret_cast<unsigned (*)(int, int, float)>(fn("M420QeSetImagePara"))(0, 0, 0.99f), 0x80000A},
        {"scale 1", reinterpret_cast<unsigned (*)(int, int, float)>(fn("M420QeSetImagePara"))(1, 90, 1.0f), 0},
        {"font 62.5", reinterpret_cast<unsigned (*)(const wchar_t*, float)>(fn("M420QeSetFont"))(L"x", 62.5f), 0x80000A},
        {"print area 1017", reinterpret_cast<unsigned (*)(int, int, int, int, unsigned char)>(fn("M420QeSetPrintRgn"))(0, 0, 1017, 656, 1), 0x800001},
        {"print area 1016", reinterpret_cast<unsigned (*)(int, int, int, int, unsigned char)>(fn("M420QeSetPrintRgn"))(0, 0, 1016, 656, 1), 0},
        {"watermark x -0.3", wm(-0.3, 0, 10, 10, "/nonexistent.png"), 0x80000A},
        {"watermark halftone 0", reinterpret_cast<unsigned (*)(unsigned, unsigned)>(fn("M420QeSetWaterMarkHalftone"))(0, 100), 0x80000A},
        {"watermark threshold 256", reinterpret_cast<unsigned (*)(unsigned, unsigned)>(fn("M420QeSetWaterMarkHalftone"))(2, 256), 0x80000A},
        {"watermark rotation 45", reinterpret_cast<unsigned (*)(int, unsigned char)>(fn("M420QeSetWaterMarkParam"))(45, 0), 0x80000A},
        {"rotate 180 by 2", reinterpret_cast<unsigned (*)(unsigned char)>(fn("M420QeIsEntireRotate180"))(2), 0x80000A},
        {"preview null", reinterpret_cast<unsigned (*)(const char*, char*, int*)>(fn("M420QeGetPreviewImg"))("x", nullptr, nullptr), 0x800000},
        {"half-panel offset 43.1", reinterpret_cast<unsigned (*)(double)>(fn("M420QeSetHalfFilmOffset"))(43.1), 0x1008001},
        {"print without a printer", reinterpret_cast<unsigned (*)(const char*, const char*)>(fn("M420QePrintDraw"))("x", nullptr), 0x5010004},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.code) << c.what;
    EXPECT_EQ(reinterpret_cast<unsigned (*)()>(fn("M420QeLibClear"))(), 0u);
    dlclose(so);
    Shell("rm -rf '" + dir + "'");
}
