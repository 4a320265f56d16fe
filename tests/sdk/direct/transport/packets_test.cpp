// Builders byte for byte, parsers on full, short and empty replies.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "transport/M420Packets.h"

using namespace m420;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes Built(void (*build)(uint8_t*, int*)) {
    uint8_t buf[64];
    int len = -1;
    build(buf, &len);
    return Bytes(buf, buf + len);
}

Bytes Reply(int len, std::initializer_list<std::pair<int, uint8_t>> set) {
    Bytes r(static_cast<size_t>(len), 0);
    if (len > 0) r[0] = 0x1C;
    for (auto& s : set) r[static_cast<size_t>(s.first)] = s.second;
    return r;
}

}  // namespace

TEST(M420Packets, FixedBuilders) {
    struct Case { const char* name; void (*build)(uint8_t*, int*); Bytes head; size_t total; };
    const Case cases[] = {
        {"card status", VQPLBuildCardStatus, {0x1C, 0xAA, 0x8C, 0, 8, 0, 0, 0}, 16},
        {"printer info", VQPLBuildPrtInfo, {0x1C, 0xAA, 0x83, 0, 16, 0, 0, 0}, 24},
        {"hold recycle", VQPLBuildCardHoldRecycle, {0x1C, 0xAA, 0x8F, 0, 8, 0, 0, 0, 0x02}, 24},
        {"clean mode", VQPLBuildCleanMode, {0x1C, 0xAA, 0x87, 0, 16, 0, 0, 0}, 24},
    };
    for (const Case& c : cases) {
        const Bytes b = Built(c.build);
        ASSERT_EQ(b.size(), c.total) << c.name;
        EXPECT_EQ(Bytes(b.begin(), b.begin() + static_cast<long>(c.head.size())), c.head) << c.name;
        for (size_t i = c.head.size(); i < b.size(); ++i) EXPECT_EQ(b[i], 0) << c.name << " " << i;
    }
    uint8_t buf[24];
    int len = 0;
    VQPLBuildRFIDEject(buf, &len, 0x07);
    EXPECT_EQ(len, 24);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf + 8), 14), "RFID Find Stop");
    EXPECT_EQ(buf[22], 0);
    EXPECT_EQ(buf[23], 0x07);
    VQPLBuildCardStatus(nullptr, &len);  // the length alone
    EXPECT_EQ(len, 16);
}

TEST(M420Packets, ReadWriteBuilders) {
    uint8_t buf[44];
    int len = -1;
    VQPLBuildFilmRW(buf, &len, 'r', 0, 0);
    EXPECT_EQ(Bytes(buf, buf + len), (Bytes{0x1C, 0x72, 0x52, 0, 0, 0, 0, 0}));
    VQPLBuildUphold5(buf, &len, 'r', 0, 0, 0);
    EXPECT_EQ(Bytes(buf, buf + len), (Bytes{0x1C, 0x72, 0x4D, 0x05, 0, 0, 0, 0}));
    len = -1;
    std::memset(buf, 0xEE, sizeof buf);
    VQPLBuildSetCard(buf, &len, 'x', 1, 2, 3, 4);  // other modes write nothing
    EXPECT_EQ(len, -1);
    EXPECT_EQ(buf[0], 0xEE);

    VQPLBuildSetCard(buf, &len, 'w', 0x0102, 3, 4, 0x0506);
    ASSERT_EQ(len, 40);
    EXPECT_EQ(Bytes(buf, buf + 24), (Bytes{0x1C, 0x77, 0x43, 0, 32, 0, 0, 0, 'C', 'T', 0x02, 0x01, 'S', 'E', 3, 0,
                                           'E', 'E', 4, 0, 'S', 'S', 0x06, 0x05}));
    VQPLBuildFilmRW(buf, &len, 'w', 0x0304, 0x0506);
    EXPECT_EQ(Bytes(buf + 8, buf + 16), (Bytes{'R', 'T', 0x04, 0x03, 'R', 'N', 0x06, 0x05}));
    VQPLBuildUphold5(buf, &len, 'w', 1, 0x0A0B, 0x0C0D);
    ASSERT_EQ(len, 44);
    EXPECT_EQ(Bytes(buf + 8, buf + 33), (Bytes{'N', 'P', 1, 0x4F, 0x56, 0x01, 0x52, 0x4F, 0x00, 0x50, 0x4C, 0, 0, 0,
                                              0x50, 0x48, 0x00, 0x14, 0x19, 'M', 'S', 0x0B, 0x0A, 0x0D, 0x0C}));
    EXPECT_EQ(buf[4], 36);
}

TEST(M420Packets, PrinterSettingsOffsetGroups) {
    struct Case { uint8_t side, dir; int group; };
    const Case cases[] = {{0, 1, 18}, {1, 1, 22}, {0, 0, 28}, {1, 0, 32}, {2, 0, -1}, {0, 2, -1}};
    for (const Case& c : cases) {
        uint8_t buf[40];
        int len = 0;
        VQPLBuildAdvancedConfig(buf, &len, 'w', 1, 2, 300, -1, 2, 3, 4, c.side, c.dir, 9);
        ASSERT_EQ(len, 40);
        EXPECT_EQ(buf[14], 0x2C);
        EXPECT_EQ(buf[15], 0);
        EXPECT_EQ(buf[39], 9);
        for (int g : {18, 22, 28, 32}) {
            const Bytes want = g == c.group ? Bytes{0xFF, 2, 3, 4} : Bytes{0, 0, 0, 0};
            EXPECT_EQ(Bytes(buf + g, buf + g + 4), want) << int(c.side) << int(c.dir) << " at " << g;
        }
        // The reply parser reads the same group back, signed, and the duration as 16 bits.
        Bytes reply(buf, buf + 40);
        reply[15] = 0x01;
        int16_t y = 99, m = 99, cy = 99, k = 99, duration = 0;
        ASSERT_EQ(VQPLParseAdvancedConfig(reply.data(), 40, nullptr, nullptr, &duration, &y, &m, &cy, &k, c.side,
                                          c.dir, nullptr), 0);
        EXPECT_EQ(duration, 0x012C);
        EXPECT_EQ(y, c.group > 0 ? -1 : 0);
        EXPECT_EQ(k, c.group > 0 ? 4 : 0);
    }
}

TEST(M420Packets, ParsersRefuseRepliesBelowTheirMinimum) {
    // Each parser at its minimum, one byte fewer, and empty. A parser without
    // a minimum (0) takes any reply that is not empty; the bytes it lacks read
    // as 0.
    struct Case { const char* name; int need; int (*parse)(const uint8_t*, int); };
    const Case cases[] = {
        {"sensor", 10, [](const uint8_t* r, int n) { uint32_t v; return VQPLParseSensorStatus(r, n, &v); }},
        {"card pos", 7, [](const uint8_t* r, int n) { uint8_t v; return VQPLParseCardPos(r, n, &v); }},
        {"status", 34, [](const uint8_t* r, int n) {
             return VQPLParseCheckStatus(r, n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }},
        {"version", 34, [](const uint8_t* r, int n) { uint32_t v; return VQPLParseVerInfo(r, n, "M420Qe", &v, &v, &v, &v); }},
        {"film", 0, [](const uint8_t* r, int n) { int16_t v; return VQPLParseFilmRW(r, n, &v, &v); }},
        {"settings", 40, [](const uint8_t* r, int n) {
             return VQPLParseAdvancedConfig(r, n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, nullptr); }},
        {"card settings", 25, [](const uint8_t* r, int n) { uint16_t v; return VQPLParseSetCard(r, n, &v, &v, &v, &v); }},
        {"ribbon left", 0, [](const uint8_t* r, int n) { int16_t v; return VQPLParseRibbonSurplus(r, n, &v); }},
        {"card info", 40, [](const uint8_t* r, int n) { uint32_t v; return VQPLParseCardInfo(r, n, nullptr, &v, nullptr); }},
        {"block 4", 0, [](const uint8_t* r, int n) { uint8_t b[12]; uint16_t w; uint8_t x; return VQPLParseUphold4(r, n, b, &w, &x); }},
        {"block 5", 44, [](const uint8_t* r, int n) { uint8_t h; uint16_t v; return VQPLParseUphold5(r, n, &h, &v, &v); }},
        {"clean info", 133, [](const uint8_t* r, int n) { uint32_t v; char t[91]; return VQPLParseCleanInfo(r, n, &v, &v, &v, &v, t); }},
    };
    for (const Case& c : cases) {
        Bytes r = Reply(140, {});
        r[1] = 0x99;  // a foreign head is not refused
        EXPECT_EQ(c.parse(r.data(), c.need > 0 ? c.need : 1), 0) << c.name;
        if (c.need > 0) EXPECT_EQ(c.parse(r.data(), c.need - 1), 0x6000001) << c.name;
        EXPECT_EQ(c.parse(r.data(), 0), 0x6000000) << c.name;
        r[0] = 0;
        EXPECT_EQ(c.parse(r.data(), c.need), 0x6000000) << c.name;
        EXPECT_EQ(c.parse(nullptr, c.need), 0x6000000) << c.name;
    }
}

TEST(M420Packets, ParsedFields) {
    uint8_t pos = 0xEE;
    const Bytes cardPos{0x1C, 0xAA, 0x8C, 0, 0, 0, 2};
    EXPECT_EQ(VQPLParseCardPos(cardPos.data(), 7, &pos), 0);
    EXPECT_EQ(pos, 2);
    pos = 0xEE;
    EXPECT_EQ(VQPLParseCardPos(cardPos.data(), 6, &pos), 0x6000001);
    EXPECT_EQ(pos, 0xEE);  // a failed parse writes nothing

    const Bytes ver = Reply(40, {{9, 1}, {10, 2}, {11, 3}, {12, 0xFF}, {33, 1}, {34, 2}, {35, 3}, {36, 4}});
    uint32_t head = 0, card = 0, fw = 0, fpga = 0;
    ASSERT_EQ(VQPLParseVerInfo(ver.data(), 40, "M420Qe", &head, &card, &fw, &fpga), 0);
    EXPECT_EQ(fpga, 0x04030201u);
    EXPECT_EQ(head, 0x030201u);
    ASSERT_EQ(VQPLParseVerInfo(ver.data(), 40, "M420C", nullptr, nullptr, nullptr, &fpga), 0);
    EXPECT_EQ(fpga, 0x030201u);
    // A 34-byte reply: the bytes past it count as zero.
    ASSERT_EQ(VQPLParseVerInfo(ver.data(), 34, "M420Qe", nullptr, nullptr, nullptr, &fpga), 0);
    EXPECT_EQ(fpga, 0x01u);

    const Bytes status = Reply(40, {{1, 0x41}, {10, 0xFE}, {11, 0xFF}, {16, 0x4D}, {17, 0x00}, {18, 0x0B}, {19, 0x03},
                                    {32, 7}, {33, 8}, {39, 55}});
    int16_t chassis = 0;
    uint32_t main = 0;
    uint8_t mainCode = 0, subCode = 0, progress = 0;
    ASSERT_EQ(VQPLParseCheckStatus(status.data(), 40, &chassis, nullptr, &main, nullptr, nullptr, nullptr, &mainCode,
                                   &subCode, &progress), 0);
    EXPECT_EQ(chassis, -2);
    EXPECT_EQ(main, 0x030B004Du);
    EXPECT_EQ(mainCode, 7);
    EXPECT_EQ(subCode, 8);
    EXPECT_EQ(progress, 55);

    const Bytes ribbon = Reply(27, {{26, 0xFF}});
    int16_t left = 0;
    ASSERT_EQ(VQPLParseRibbonSurplus(ribbon.data(), 27, &left), 0);
    EXPECT_EQ(left, -1);

    Bytes clean = Reply(133, {{21, 5}, {33, 2}});
    const uint32_t nine = 987654321;
    std::memcpy(&clean[37], &nine, 4);
    clean[41] = 12;
    uint32_t count = 0, index = 0;
    char table[91] = {};
    ASSERT_EQ(VQPLParseCleanInfo(clean.data(), 133, &count, nullptr, nullptr, &index, table), 0);
    EXPECT_EQ(count, 5u);
    EXPECT_EQ(index, 2u);
    EXPECT_EQ(std::string(table), "98765432\n12\n0\n0\n0\n0\n0\n0\n0\n0\n");

    const Bytes sensor = Reply(13, {{9, 0x78}, {10, 0x56}, {11, 0x34}, {12, 0x12}});
    uint32_t word = 0;
    ASSERT_EQ(VQPLParseSensorStatus(sensor.data(), 13, &word), 0);
    EXPECT_EQ(word, 0x12345678u);
    // The printer's minimum of 10 bytes: the word's bytes past the reply are 0.
    ASSERT_EQ(VQPLParseSensorStatus(sensor.data(), 10, &word), 0);
    EXPECT_EQ(word, 0x78u);
    ASSERT_EQ(VQPLParseRibbonSurplus(ribbon.data(), 26, &left), 0);
    EXPECT_EQ(left, 0);
}

TEST(M420Packets, SerialAndIdentityTextsStayInsideTheReply) {
    // Serial: length at 4, text at 6; a length past the reply is refused.
    Bytes sn = {0x1D, 0x52, 0x09, 0x02, 3, 0, 'A', 'B', 'C'};
    char text[8];
    int len = sizeof text;
    ASSERT_EQ(VQPLParseGetSN(sn.data(), 9, text, &len), 0);
    EXPECT_STREQ(text, "ABC");
    EXPECT_EQ(len, 3);
    len = sizeof text;
    EXPECT_EQ(VQPLParseGetSN(sn.data(), 8, text, &len), 0x6000001);
    len = 3;  // no room for the terminator
    EXPECT_EQ(VQPLParseGetSN(sn.data(), 9, text, &len), 0x6000001);
    EXPECT_EQ(len, 3);
    EXPECT_EQ(VQPLParseGetSN(sn.data(), 5, text, &len), 0x6000001);
    EXPECT_EQ(VQPLParseGetSN(sn.data(), 0, text, &len), 0x6000000);

    // Identity: the count is cut to the reply's own bytes.
    const std::string body = "n;m;s;d;pnp;fw";
    Bytes info = {0x1C, 0xAA, 0x83, 0, 200, 0, 0, 0};
    info.insert(info.end(), body.begin(), body.end());
    char bufs[6][8];
    int lens[6];
    char* b[6];
    int* l[6];
    for (int i = 0; i < 6; ++i) b[i] = bufs[i], lens[i] = 8, l[i] = &lens[i];
    ASSERT_EQ(VQPLParsePrtInfo(info.data(), static_cast<int>(info.size()), b, l), 0);
    EXPECT_STREQ(bufs[4], "fw");
    EXPECT_STREQ(bufs[5], "pnp");
    EXPECT_EQ(VQPLParsePrtInfo(info.data(), static_cast<int>(info.size()) - 7, b, l), 0x6000002);
    EXPECT_EQ(VQPLParsePrtInfo(info.data(), 7, b, l), 0x6000001);
}
