// Builders byte for byte, and the reply checks and fields of the parsers.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/VQPL.h"

using namespace t710;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes Reply(std::initializer_list<uint8_t> head, size_t size) {
    Bytes r(size, 0);
    size_t i = 0;
    for (uint8_t b : head) r[i++] = b;
    return r;
}

void PutU32(Bytes& r, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) r[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

TEST(T710Packets, Builders) {
    uint8_t buf[64];
    int len = 0;
    VQPLBuildCardStatus(buf, &len);
    EXPECT_EQ(Bytes(buf, buf + len), (Bytes{0x1C, 0xAA, 0x8C, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    VQPLBuildPrtInfo(nullptr, &len);
    EXPECT_EQ(len, 24);
    VQPLBuildGetSN(5, buf, &len);
    EXPECT_EQ(Bytes(buf, buf + len), (Bytes{0x1D, 0x52, 0x09, 0x05}));
    const uint8_t frame[] = {0xF2, 0x00, 0x03};
    ASSERT_EQ(VQPLBuildMagSend(frame, 3, 120, buf, &len), 0);
    EXPECT_EQ(Bytes(buf, buf + len), (Bytes{0x1C, 0xAA, 0xA4, 0, 3, 0, 0, 0, 0xF2, 0x00, 0x03}));
    EXPECT_EQ(VQPLBuildMagSend(frame, 3, 2, buf, &len), static_cast<int>(0x6000001));
}

TEST(T710Packets, StatusReplyChecks) {
    struct { const char* name; Bytes reply; int code; } cases[] = {
        {"33 bytes", Reply({0x1C, 0x41, 0x50}, 33), 0x6000001},
        {"wrong head", Reply({0x1C, 0x41, 0x51}, 34), 0x6000004},
        {"empty", Reply({0x00, 0x41, 0x50}, 40), 0x6000000},
        {"34 bytes", Reply({0x1C, 0x41, 0x50}, 34), 0},
    };
    for (auto& c : cases) {
        uint32_t mainStatus = 7, warn = 7;
        uint8_t subCode = 9;
        PutU32(c.reply, 20, 0x104D);
        EXPECT_EQ(VQPLParseCheckStatus(c.reply.data(), static_cast<int>(c.reply.size()), nullptr, nullptr, nullptr,
                                       &mainStatus, nullptr, nullptr, &warn, nullptr, &subCode),
                  c.code)
            << c.name;
        if (c.code == 0) {
            EXPECT_EQ(mainStatus, 0x104Du);
            EXPECT_EQ(warn, 0u);     // bytes 32-35 beyond a 34-byte reply read as 0
            EXPECT_EQ(subCode, 0u);  // byte 37 was not received
        }
    }
}

TEST(T710Packets, CardStatusByPayloadCount) {
    Bytes r = Reply({0x1C, 0xAA, 0x8C}, 60);
    PutU32(r, 8, 0x11);   // main
    PutU32(r, 18, 0x45);  // error, payload byte 10
    r[28] = 3;            // card position
    uint32_t mainStatus = 0, error = 0;
    uint8_t pos = 0xEE;
    PutU32(r, 4, 20);
    ASSERT_EQ(VQPLParseCardStatus(r.data(), 60, &mainStatus, nullptr, &error, nullptr, &pos, nullptr, nullptr), 0);
    EXPECT_EQ(mainStatus, 0x11u);
    EXPECT_EQ(error, 0x45u);
    EXPECT_EQ(pos, 0xEE);  // count 20: the position byte is not given
    PutU32(r, 4, 21);
    ASSERT_EQ(VQPLParseCardStatus(r.data(), 60, nullptr, nullptr, nullptr, nullptr, &pos, nullptr, nullptr), 0);
    EXPECT_EQ(pos, 3);
}

TEST(T710Packets, FilmHeadsOfReadAndWrite) {
    for (uint8_t cmd : {0x72, 0x77}) {
        Bytes r = Reply({0x1C, cmd, 0x52}, 40);
        r[10] = 2;
        uint8_t type = 0;
        EXPECT_EQ(VQPLParseFilmRW(r.data(), 40, &type, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(type, 2);
    }
    Bytes bad = Reply({0x1C, 0x72, 0x53}, 40);
    EXPECT_EQ(VQPLParseFilmRW(bad.data(), 40, nullptr, nullptr, nullptr, nullptr), static_cast<int>(0x6000004));
}

TEST(T710Packets, IdentityText) {
    const std::string text = "AA;BB;CC;DD;EE;FF";
    Bytes r = Reply({0x1C, 0xAA, 0x83}, 8 + text.size());
    PutU32(r, 4, static_cast<uint32_t>(text.size()));
    std::memcpy(r.data() + 8, text.data(), text.size());
    char b[6][8];
    int l[6] = {8, 8, 8, 8, 8, 2};  // the last exactly as long as its piece
    char* bufs[6];
    int* lens[6];
    for (int i = 0; i < 6; ++i) {
        std::memset(b[i], 'x', 8);
        bufs[i] = b[i];
        lens[i] = &l[i];
    }
    ASSERT_EQ(VQPLParsePrtInfo(r.data(), static_cast<int>(r.size()), bufs, lens), 0);
    const char* want[6] = {"AA", "BB", "CC", "DD", "FF", "EE"};
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(b[i], want[i]);
    EXPECT_EQ(std::string(b[5], 2), "EE");
    EXPECT_EQ(b[5][2], 'x');  // no terminator when it only just fits
    l[0] = 1;
    EXPECT_EQ(VQPLParsePrtInfo(r.data(), static_cast<int>(r.size()), bufs, lens), static_cast<int>(0x6000001));
    EXPECT_EQ(l[0], 2);
    Bytes five = Reply({0x1C, 0xAA, 0x83}, 16);
    PutU32(five, 4, 4);
    std::memcpy(five.data() + 8, "a;b;", 4);
    EXPECT_EQ(VQPLParsePrtInfo(five.data(), 16, bufs, lens), static_cast<int>(0x6000002));
}

TEST(T710Packets, SerialLengthStaysInsideReply) {
    Bytes r = Reply({0x1D, 0x52, 0x09}, 12);
    r[4] = 6;
    std::memcpy(r.data() + 6, "SN1234", 6);
    char sn[16];
    int len = sizeof sn;
    ASSERT_EQ(VQPLParseGetSN(r.data(), 12, sn, &len), 0);
    EXPECT_STREQ(sn, "SN1234");
    EXPECT_EQ(len, 6);
    len = 6;
    EXPECT_EQ(VQPLParseGetSN(r.data(), 12, sn, &len), static_cast<int>(0x6000001));
    EXPECT_EQ(len, 6);
    r[4] = 0xFF;  // a length past the received bytes
    len = sizeof sn;
    EXPECT_EQ(VQPLParseGetSN(r.data(), 12, sn, &len), static_cast<int>(0x6000001));
}
