// The shipped library from a folder of its own through dlopen, against the
// card channel in a second network namespace joined by veth: injection and
// its refusals, improved moves, the eject way that keeps the settings, the
// hold flag, the coercivity option through the tunnel (CRCs checked by
// Python's binascii), the device information and the reader checks.
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DirectCardChannelSim.h"
#include "MagModuleSim.h"
#include "NetnsServers.h"

namespace {

using simnet::InNs;
using simnet::Sh;

const std::string kSdk = M420_SDK_DIR;

// The SDK folder copied, with the desktop reader named in the settings
// (model "1": no 3-in-1 reader).
class LibCopy : public simnet::LibCopy {
public:
    LibCopy()
        : simnet::LibCopy(kSdk, "libVTDirect420QeApp.so", "/tmp/m420cardXXXXXX", [](const std::string& dir) {
              Sh("sed -i 's|<Vendor>none</Vendor>|<Vendor>0</Vendor>|; s|<Model>0</Model>|<Model>1</Model>|' '" + dir +
                 "/Direct420Qe_SDKCfg.xml'");
              // Network printers without the accepted-device list.
              Sh("sed 's|<OpenNetWriteList>1<|<OpenNetWriteList>0<|' '" M420_CFG_SOURCE "' > '" + dir + "/plain.xml'");
              Sh("'" M420_CFGTOOL "' scramble 0 '" + dir + "/plain.xml' '" + dir + "/M420_Cfg'");
          }) {}
};

using U8Fn = unsigned int(unsigned char);

}  // namespace

TEST(M420CardNetns, CardOperationsThroughTheExports) {
    char tmpl[] = "/tmp/m420clogXXXXXX";
    const std::string logs = mkdtemp(tmpl);
    setenv("TMPDIR", logs.c_str(), 1);
    simnet::NetnsPair ns("m42c", "10.72.5");
    if (!ns.ok) GTEST_SKIP() << "no network namespaces here";
    vtsim::MagModuleSim mag;
    mag.AnswerData("A1", "MAG V3.01");
    vtsim::DirectCardChannelSim prt;
    prt.SetStatus(0x0102004D);
    prt.SetCardMoves(true);
    prt.AttachMagModule(&mag);
    prt.SetModules(0, true, true, false, true);
    prt.SetCardSettings(1, 1, 0, 2);
    prt.SetHold(0, 0x0102, 0x0304);
    const uint8_t ip[4] = {10, 72, 5, 2};
    const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5F};
    simnet::NetnsServers servers(ns, prt, "10.72.5.2", vtsim::DiscoveryRecord(1, ip, mac, 17, "M420Qe"));
    LibCopy lib;
    std::vector<std::vector<uint8_t>> tunnel;
    InNs(ns.host, [&] {
        ASSERT_EQ(lib.Fn<unsigned int()>("M420QeLibInit")(), 0u);
        char list[1024] = {};
        unsigned int len = sizeof list;
        int num = 0;
        ASSERT_EQ(lib.Fn<unsigned int(char*, unsigned int*, int*)>("M420QeEnumTcpPrt")(list, &len, &num), 0u);
        ASSERT_GE(num, 1);
        const std::string first = std::string(list, len).substr(0, std::string(list, len).find('\n'));
        ASSERT_EQ(lib.Fn<unsigned int(const char*)>("M420QeSelectPrt")(first.c_str()), 0u);
        auto inject = lib.Fn<U8Fn>("M420QeCardInject");
        auto move = lib.Fn<U8Fn>("M420QeCardMoveImpr");
        auto eject = lib.Fn<U8Fn>("M420QeCardEject");
        // Injection to the print position, and the pre-check's refusals.
        EXPECT_EQ(inject(9), 0x80000Au);
        EXPECT_EQ(inject(7), 0x80C001u) << "no turn-over unit";
        prt.TakeMoves();
        EXPECT_EQ(inject(0), 0u);
        EXPECT_EQ(prt.TakeMoves(), "B0");
        EXPECT_EQ(prt.Position(), 1);
        EXPECT_EQ(inject(0), 0x808003u) << "a card inside";
        // Improved moves.
        EXPECT_EQ(move(0), 0u);
        EXPECT_EQ(move(7), 0x80801Eu);
        EXPECT_EQ(move(6), 0u);
        EXPECT_EQ(prt.TakeMoves(), "I3.0 I3.1");
        EXPECT_EQ(move(7), 0u);
        EXPECT_EQ(prt.TakeMoves(), "I4.0 I4.1");
        // Eject way 2 leaves the card settings alone.
        EXPECT_EQ(eject(2), 0u);
        EXPECT_EQ(prt.TakeMoves(), "E0 E1 X");
        EXPECT_EQ(prt.CardSettingWrites(), 0);
        // The hold flag in block 5, the printer's other values kept.
        unsigned char clip = 1;
        EXPECT_EQ(lib.Fn<unsigned int(unsigned char, unsigned char*)>("M420QeCardEjectHoldingSettingsRW")(1, &clip), 0u);
        clip = 0;
        EXPECT_EQ(lib.Fn<unsigned int(unsigned char, unsigned char*)>("M420QeIsClipCardRW")(0, &clip), 0u);
        EXPECT_EQ(clip, 1);
        EXPECT_EQ(prt.Hold(), (std::vector<uint16_t>{1, 0x0102, 0x0304}));
        // The coercivity option: exactly the clear frame and the option frame.
        prt.TakeRequests();
        EXPECT_EQ(lib.Fn<U8Fn>("M420QeSetMagCardOpt")(1), 0u);
        for (const auto& r : prt.TakeRequests())
            if (r.size() > 8 && r[0] == 0x1C && r[1] == 0xAA && r[2] == 0xA4 && r[8] == 0xF2)
                tunnel.emplace_back(r.begin() + 8, r.end());
        // Device information: the reader's and the module's versions.
        unsigned char info[128] = {};
        unsigned int infoLen = sizeof info;
        EXPECT_EQ(lib.Fn<unsigned int(unsigned int, unsigned char*, unsigned int*)>("M420QeCardRWGetDevInfo")(
                      0, info, &infoLen), 0u);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(info), infoLen), "DC-RF32 V3.2\nMAG V3.01\n");
        // Reader arguments are refused before the reader opens.
        EXPECT_EQ(lib.Fn<unsigned int(int, unsigned char, unsigned char, const char*)>("M420QeM1CardPwdAuth")(
                      1, 1, 0, "FFFFFFFFFFFF"), 0x80000Au);
        EXPECT_EQ(lib.Fn<unsigned int(int, char*, unsigned char*, char*, unsigned char*)>("M420QeCPUCardReset")(
                      16, nullptr, nullptr, nullptr, nullptr), 0x800000u);
        EXPECT_EQ(lib.Fn<unsigned int()>("M420QeLibClear")(), 0u);
    });
    servers.Stop();
    ASSERT_EQ(tunnel.size(), 2u);
    EXPECT_EQ(tunnel[0][4], '6');
    EXPECT_EQ(tunnel[0][5], '6');
    ASSERT_EQ(tunnel[1].size(), 9u);
    EXPECT_EQ(tunnel[1][4], '7');
    EXPECT_EQ(tunnel[1][5], '0');
    EXPECT_EQ(tunnel[1][6], '1');
    EXPECT_EQ(mag.coercivity, 1);
    // Each frame's CRC as Python computes CRC-16/XMODEM.
    for (const auto& f : tunnel) {
        std::string hex;
        char b[3];
        for (size_t i = 0; i + 2 < f.size(); ++i) std::snprintf(b, sizeof b, "%02x", f[i]), hex += b;
        const unsigned crc = f[f.size() - 2] << 8 | f.back();
        Sh("python3 -c 'import binascii,sys; sys.exit(binascii.crc_hqx(bytes.fromhex(\"" + hex + "\"), 0) != " +
            std::to_string(crc) + ")'");
    }
    system(("rm -rf '" + logs + "'").c_str());
}
