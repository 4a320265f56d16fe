// Setting groups against the packet printer: the blocks the printer receives
// byte for byte, the read-before-write sequences and the set-up refusals.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "OpsFixture.h"
#include "ops/T710SettingsOps.h"
#include "ops/T710StatusOps.h"
#include "runtime/T710Error.h"

using namespace t710;
using Bytes = std::vector<uint8_t>;

namespace {

class Settings : public OpsFixture {
protected:
    // The packets (whole) the printer received since the last call, status queries left out.
    std::vector<Bytes> Packets() {
        std::vector<Bytes> out;
        for (const auto& r : prt_->TakeRequests())
            if (!(r.head.size() >= 3 && r.head[0] == 0x1C && r.head[1] == 0x41 && r.head[2] == 0x50))
                out.push_back(r.bytes);
        return out;
    }
    static Bytes Write(uint8_t sub, uint8_t param, Bytes block) {
        Bytes p = {0x1C, 0x77, sub, param, 0x20, 0, 0, 0};
        block.resize(32, 0);
        p.insert(p.end(), block.begin(), block.end());
        return p;
    }
    static Bytes Read(uint8_t sub, uint8_t param = 0) { return {0x1C, 0x72, sub, param, 0, 0, 0, 0}; }
};

TEST_F(Settings, RibbonWriteKeepsTheTypesReadAndTakesTheEcho) {
    prt_->SetBlock(0x52, {'R', 'T', 7, 0, 'F', 'T', 3, 0, 'R', 'N', 10, 0, 'F', 'N', 20});
    unsigned char rt = 0, ft = 0, rn = 100, fn = 100;
    EXPECT_EQ(T710PrtFilmRWOrg(1, &rt, &ft, &rn, &fn), 0);
    EXPECT_EQ(Packets(), (std::vector<Bytes>{Read(0x52),
                                             Write(0x52, 0, {'R', 'T', 7, 0, 'F', 'T', 3, 0, 'R', 'N', 100, 0, 'F', 'N', 100})}));
    EXPECT_EQ(rt, 7);
    EXPECT_EQ(ft, 3);
    rn = fn = 0;
    EXPECT_EQ(T710PrtFilmRWOrg(0, &rt, &ft, &rn, &fn), 0);
    EXPECT_EQ(rn, 100);
    EXPECT_EQ(fn, 100);
    Heads();
    // Out of range: refused before the status query.
    rn = 101;
    EXPECT_EQ(T710PrtFilmRWOrg(1, &rt, &ft, &rn, &fn), static_cast<int>(SDK_libVTRetransfer710_COMM_IsParBeyond));
    EXPECT_TRUE(Heads().empty());
    EXPECT_EQ(T710PrtFilmRWOrg(2, &rt, &ft, &rn, &fn), static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidParameter));
    EXPECT_EQ(T710PrtFilmRWOrg(0, &rt, nullptr, &rn, &fn), static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidPointer));
}

TEST_F(Settings, SetupModeRefusesAllButTheAdvancedGroup) {
    unsigned char rt = 0, ft = 0, rn = 5, fn = 5;
    unsigned short card[7] = {9, 1, 1, 1, 1, 1, 1};
    unsigned char id = 1, type = 0x80;
    unsigned int ip = 1, gw = 2, mask = 3;
    unsigned char buzzer = 1, power = 10, sleep = 10;
    char shifts[8] = {1, -1, 2, -2, 3, -3, 4, -4};
    short offset = -300;
    struct Case {
        const char* name;
        std::function<int()> call;
        bool refused;
    } cases[] = {
        {"ribbon read", [&] { return T710PrtFilmRWOrg(0, &rt, &ft, &rn, &fn); }, true},
        {"ribbon write", [&] { return T710PrtFilmRWOrg(1, &rt, &ft, &rn, &fn); }, true},
        // The set-up check comes before the mode check.
        {"ribbon mode 2", [&] { return T710PrtFilmRWOrg(2, &rt, &ft, &rn, &fn); }, true},
        {"card read", [&] { return T710SetCardOrg(0, &card[0], &card[1], &card[2], &card[3], &card[4], &card[5], &card[6]); }, true},
        {"card write", [&] { return T710SetCardOrg(1, &card[0], &card[1], &card[2], &card[3], &card[4], &card[5], &card[6]); }, true},
        {"network read", [&] { return T710EthernetSetupOrg(0, &id, &type, &ip, &gw, &mask); }, true},
        {"network write", [&] { return T710EthernetSetupOrg(1, &id, &type, &ip, &gw, &mask); }, true},
        {"advanced read", [&] { return T710AdvancedConfigRWOrg(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }, false},
        {"advanced write", [&] { return T710AdvancedConfigRWOrg(1, &buzzer, &power, &sleep, &shifts[0], &shifts[1], &shifts[2], &shifts[3], &shifts[4], &shifts[5], &shifts[6], &shifts[7], &offset); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prt_->SetStatus(kMainSetupMode, 0, 0x45, 0x45);
        prt_->TakeRequests();
        EXPECT_EQ(c.call(), c.refused ? static_cast<int>(SDK_libVTRetransfer710_Status_SetMode) : 0);
        // A refusal sends nothing after the status query.
        if (c.refused) EXPECT_EQ(Heads(), (std::vector<std::string>{"1C415000"}));
        prt_->SetStatus(kMainReady1, 0, 0x45, 0x45);
        EXPECT_EQ(c.call(), std::string(c.name) == "ribbon mode 2"
                                ? static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidParameter)
                                : 0);
    }
}

TEST_F(Settings, AdvancedAndCardBlocksByteForByte) {
    unsigned char buzzer = 1, power = 120, sleep = 0;
    char s[8] = {1, -1, 2, -2, 3, -3, 127, -128};
    short offset = -300;
    ASSERT_EQ(T710AdvancedConfigRWOrg(1, &buzzer, &power, &sleep, &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &s[7], &offset), 0);
    EXPECT_EQ(Packets(), (std::vector<Bytes>{Write(0x50, 0, {'B', 1, 'P', 120, 'P', 'S', 0, 0, 'H', 'S', 1, 0xFF, 2, 0xFE, 3, 0xFD, 0x7F, 0x80,
                                                             0, 0, 0, 0, 0, 0, 'S', 'O', 0xD4, 0xFE})}));
    char r[8] = {};
    short ro = 0;
    unsigned char rb = 9;
    // Null outputs are allowed on a read.
    Packets();
    ASSERT_EQ(T710AdvancedConfigRWOrg(0, &rb, nullptr, nullptr, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &ro), 0);
    EXPECT_EQ(rb, 1);
    EXPECT_EQ(std::memcmp(r, s, 8), 0);
    EXPECT_EQ(ro, -300);
    Packets();
    // The buzzer check comes first even when the delay is out of range too.
    buzzer = 2, power = 200;
    EXPECT_EQ(T710AdvancedConfigRWOrg(1, &buzzer, &power, &sleep, &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &s[7], &offset),
              static_cast<int>(SDK_libVTRetransfer710_COMM_IsParBeyond));
    buzzer = 0, power = 0, sleep = 121;
    EXPECT_EQ(T710AdvancedConfigRWOrg(1, &buzzer, &power, &sleep, &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &s[7], &offset),
              static_cast<int>(SDK_libVTRetransfer710_COMM_IsParBeyond));
    sleep = 0;
    EXPECT_EQ(T710AdvancedConfigRWOrg(1, &buzzer, &power, &sleep, &s[0], &s[1], &s[2], nullptr, &s[4], &s[5], &s[6], &s[7], &offset),
              static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidPointer));
    EXPECT_TRUE(Packets().empty());

    unsigned short c[7] = {9, 5, 0, 3, 2, 1, 2};
    ASSERT_EQ(T710SetCardOrg(1, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6]), 0);
    EXPECT_EQ(Packets(), (std::vector<Bytes>{Write(0x43, 0, {'C', 'T', 9, 0, 'D', 'F', 5, 0, 'D', 'B', 0, 0, 'S', 'E', 3, 0, 'E', 'E', 2, 0,
                                                             'S', 'S', 1, 0, 'C', 'S', 2, 0})}));
    unsigned short back[7] = {};
    ASSERT_EQ(T710SetCardOrg(0, &back[0], &back[1], &back[2], &back[3], &back[4], &back[5], &back[6]), 0);
    EXPECT_EQ(std::memcmp(back, c, sizeof c), 0);
    Heads();
    for (int field : {1, 2, 3, 4, 5, 6}) {
        unsigned short bad[7] = {9, 5, 0, 3, 2, 1, 2};
        bad[field] = field <= 2 ? 6 : field == 6 ? 3 : 4;
        EXPECT_EQ(T710SetCardOrg(1, &bad[0], &bad[1], &bad[2], &bad[3], &bad[4], &bad[5], &bad[6]),
                  static_cast<int>(SDK_libVTRetransfer710_COMM_IsParBeyond)) << field;
    }
    EXPECT_TRUE(Heads().empty());
}

TEST_F(Settings, NetworkBlockGoesOutTwice) {
    unsigned char id = 3, type = 0x80;
    unsigned int ip = 0x0A000001, gw = 0xC0A80101, mask = 0xFFFFFF00;
    ASSERT_EQ(T710EthernetSetupOrg(1, &id, &type, &ip, &gw, &mask), 0);
    const Bytes w = Write(0x45, 0, {'I', 3, 'F', 0x80, 'S', 0x01, 0, 0, 0x0A, 'G', 0x01, 0x01, 0xA8, 0xC0, 'M', 0, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(Packets(), (std::vector<Bytes>{w, w}));
    unsigned char rid = 0, rtype = 0;
    unsigned int rip = 0, rgw = 0, rmask = 0;
    ASSERT_EQ(T710EthernetSetupOrg(0, &rid, &rtype, &rip, &rgw, &rmask), 0);
    EXPECT_EQ(rid, 3);
    EXPECT_EQ(rtype, 0x80);
    EXPECT_EQ(rip, ip);
    EXPECT_EQ(rgw, gw);
    EXPECT_EQ(rmask, mask);
    type = 0x40;
    EXPECT_EQ(T710EthernetSetupOrg(1, &id, &type, &ip, &gw, &mask), static_cast<int>(SDK_libVTRetransfer710_COMM_IsParBeyond));
    // Another mode is refused after the status check and sends nothing.
    Packets();
    EXPECT_EQ(T710EthernetSetupOrg(2, &id, &type, &ip, &gw, &mask), static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidParameter));
    EXPECT_TRUE(Packets().empty());
}

TEST_F(Settings, EjectHoldingRewritesTheBlockRead) {
    unsigned char flag = 1;
    g_commData->enableCardEjectHoldingSettingsRW = 0;
    EXPECT_EQ(T710CardEjectHoldingSettingsRWOrg(1, 0, &flag), static_cast<int>(SDK_libVTRetransfer710_Status_FunctionNotSupport));
    g_commData->enableCardEjectHoldingSettingsRW = 1;
    Bytes block(32);
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(0xA0 + i);
    block[6] = 0;  // reply byte 14: the flag
    prt_->SetMaintenance(5, block);
    EXPECT_EQ(T710CardEjectHoldingSettingsRWOrg(0, 0, &flag), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(Packets(), (std::vector<Bytes>{Read(0x4D, 5)}));
    flag = 0;  // already so: only the read
    EXPECT_EQ(T710CardEjectHoldingSettingsRWOrg(1, 0, &flag), 0);
    EXPECT_EQ(Packets().size(), 1u);
    flag = 7;  // any value is taken
    EXPECT_EQ(T710CardEjectHoldingSettingsRWOrg(1, 0, &flag), 0);
    Bytes want = block;
    want[6] = 7;
    EXPECT_EQ(Packets(), (std::vector<Bytes>{Read(0x4D, 5), Write(0x4D, 5, want)}));
    EXPECT_EQ(prt_->Maintenance(5), want);
    // Another exit has no holding setting: refused, nothing sent.
    EXPECT_EQ(T710CardEjectHoldingSettingsRWOrg(1, 1, &flag), static_cast<int>(SDK_libVTRetransfer710_COMM_IsParBeyond));
    EXPECT_TRUE(Packets().empty());
    EXPECT_EQ(T710CardEjectHoldingSettingsRWOrg(1, 0, nullptr), static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidPointer));
}

TEST_F(Settings, MaintenanceBlockFour) {
    Bytes b(32);
    b[2] = 1, b[3] = 0, b[4] = 1;  // reply bytes 10-12: three-in-one, contact, contactless
    b[8] = 0x34, b[9] = 0x12;      // reply byte 16
    b[30] = 0xEF, b[31] = 0xBE;    // reply byte 38
    prt_->SetMaintenance(4, b);
    unsigned char a = 0, c = 0, l = 0, b13 = 0, b20 = 0, b23 = 0;
    unsigned short w16 = 0, w38 = 0;
    unsigned int d26 = 0, d32 = 0;
    ASSERT_EQ(T710PrtUphold4Org(&a, &c, &l, &b13, &w16, &b20, &b23, &d26, &d32, &w38), 0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(l, 1);
    EXPECT_EQ(w16, 0x1234);
    EXPECT_EQ(w38, 0xBEEF);
    EXPECT_EQ(T710PrtUphold4Org(&a, &c, &l, &b13, &w16, &b20, &b23, &d26, nullptr, &w38),
              static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidPointer));
}

}  // namespace
