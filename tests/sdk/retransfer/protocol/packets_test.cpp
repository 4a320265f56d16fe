// Builders byte for byte, and the reply checks and fields of the parsers.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/VQPL.h"

using namespace t710;
using Bytes = std::vector<uint8_t>;

namespace {

// A zero-filled answer of the given size with the head at its start. The size must be at least the
// head's length, since the copy is not checked.
Bytes Reply(std::initializer_list<uint8_t> head, size_t size) {
    Bytes r(size, 0);
    size_t i = 0;
    for (uint8_t b : head) r[i++] = b;
    return r;
}

// Writes little-endian, so 0x104D at 20 gives 4D 10 00 00 in bytes 20 to 23. The caller keeps all
// four bytes inside r.
void PutU32(Bytes& r, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) r[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

TEST(T710Packets, Builders) {
    uint8_t buf[64];
    int len = 0;
    // Bytes 4 to 7 hold the payload count, here 8, which with the 8 header bytes gives the 16
    // expected.
    VQPLBuildCardStatus(buf, &len);
    EXPECT_EQ(Bytes(buf, buf + len), (Bytes{0x1C, 0xAA, 0x8C, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // A null buffer asks for the length alone.
    VQPLBuildPrtInfo(nullptr, &len);
    EXPECT_EQ(len, 24);
    VQPLBuildGetSN(5, buf, &len);
    EXPECT_EQ(Bytes(buf, buf + len), (Bytes{0x1D, 0x52, 0x09, 0x05}));
    // The zero in the middle shows that the frame goes by its given length and not up to a
    // terminator: 8 + 3 = 11 bytes.
    const uint8_t frame[] = {0xF2, 0x00, 0x03};
    ASSERT_EQ(VQPLBuildMagSend(frame, 3, 120, buf, &len), 0);
    EXPECT_EQ(Bytes(buf, buf + len), (Bytes{0x1C, 0xAA, 0xA4, 0, 3, 0, 0, 0, 0xF2, 0x00, 0x03}));
    // The limit of 2 is below the frame's 3 bytes, so the frame is refused instead of being cut.
    EXPECT_EQ(VQPLBuildMagSend(frame, 3, 2, buf, &len), static_cast<int>(0x6000001));
}

TEST(T710Packets, StatusReplyChecks) {
    // The shortest accepted reply has 34 bytes. A zero first byte has its own code, 0x6000000,
    // although the rest of the head is right, while another wrong head byte gives 0x6000004.
    struct { const char* name; Bytes reply; int code; } cases[] = {
        {"33 bytes", Reply({0x1C, 0x41, 0x50}, 33), 0x6000001},
        {"wrong head", Reply({0x1C, 0x41, 0x51}, 34), 0x6000004},
        {"empty", Reply({0x00, 0x41, 0x50}, 40), 0x6000000},
        {"34 bytes", Reply({0x1C, 0x41, 0x50}, 34), 0},
    };
    for (auto& c : cases) {
        // Nonzero starting values, so the zeros expected for fields that were not received must
        // have been written by the parser.
        uint32_t mainStatus = 7, warn = 7;
        uint8_t subCode = 9;
        // The main word sits at bytes 20 to 23, which even the 33-byte reply contains.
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
    // The count in the packet decides which fields are given, not the 60 bytes received. The
    // position is payload byte 20, so it takes a count of 21.
    PutU32(r, 4, 20);
    ASSERT_EQ(VQPLParseCardStatus(r.data(), 60, &mainStatus, nullptr, &error, nullptr, &pos, nullptr, nullptr), 0);
    EXPECT_EQ(mainStatus, 0x11u);
    EXPECT_EQ(error, 0x45u);
    EXPECT_EQ(pos, 0xEE);  // count 20: the position byte is not given
    PutU32(r, 4, 21);
    // Outputs may be null one by one; here only the position is asked for.
    ASSERT_EQ(VQPLParseCardStatus(r.data(), 60, nullptr, nullptr, nullptr, nullptr, &pos, nullptr, nullptr), 0);
    EXPECT_EQ(pos, 3);
}

TEST(T710Packets, FilmHeadsOfReadAndWrite) {
    // 0x72 and 0x77 are the letters r and w, and the answer to either is accepted. The third head
    // byte must still be 0x52.
    for (uint8_t cmd : {0x72, 0x77}) {
        Bytes r = Reply({0x1C, cmd, 0x52}, 40);
        // The type's value follows its two letters at bytes 8 and 9, the place where the write
        // builder puts it.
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
        // Filled with x, so a terminator written beyond a piece's room becomes visible.
        std::memset(b[i], 'x', 8);
        bufs[i] = b[i];
        lens[i] = &l[i];
    }
    ASSERT_EQ(VQPLParsePrtInfo(r.data(), static_cast<int>(r.size()), bufs, lens), 0);
    // The last two pieces change places: FF is handed over fifth and EE sixth.
    const char* want[6] = {"AA", "BB", "CC", "DD", "FF", "EE"};
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(b[i], want[i]);
    EXPECT_EQ(std::string(b[5], 2), "EE");
    EXPECT_EQ(b[5][2], 'x');  // no terminator when it only just fits
    // One byte cannot hold the two characters of AA, so the call fails and reports the 2 it needs.
    l[0] = 1;
    EXPECT_EQ(VQPLParsePrtInfo(r.data(), static_cast<int>(r.size()), bufs, lens), static_cast<int>(0x6000001));
    EXPECT_EQ(l[0], 2);
    Bytes five = Reply({0x1C, 0xAA, 0x83}, 16);
    PutU32(five, 4, 4);
    // Two separators do not make the six pieces required, which is a format error and not a length
    // error.
    std::memcpy(five.data() + 8, "a;b;", 4);
    EXPECT_EQ(VQPLParsePrtInfo(five.data(), 16, bufs, lens), static_cast<int>(0x6000002));
}

TEST(T710Packets, SerialLengthStaysInsideReply) {
    Bytes r = Reply({0x1D, 0x52, 0x09}, 12);
    // Byte 4 gives the serial's length and the text starts at byte 6, so these 6 characters end
    // exactly at the reply's 12th byte.
    r[4] = 6;
    std::memcpy(r.data() + 6, "SN1234", 6);
    char sn[16];
    int len = sizeof sn;
    ASSERT_EQ(VQPLParseGetSN(r.data(), 12, sn, &len), 0);
    EXPECT_STREQ(sn, "SN1234");
    EXPECT_EQ(len, 6);
    // Unlike the last identity piece, a serial needs room for its terminator: 6 is refused for 6
    // characters.
    len = 6;
    EXPECT_EQ(VQPLParseGetSN(r.data(), 12, sn, &len), static_cast<int>(0x6000001));
    EXPECT_EQ(len, 6);
    // The buffer has room for only 16, and the reply holds 6 characters, not 255; the call fails
    // instead of reading on.
    r[4] = 0xFF;  // a length past the received bytes
    len = sizeof sn;
    EXPECT_EQ(VQPLParseGetSN(r.data(), 12, sn, &len), static_cast<int>(0x6000001));
}

TEST(T710Packets, SettingsAndMoveBuilders) {
    uint8_t buf[64];
    int len = 0;
    auto got = [&] { return Bytes(buf, buf + len); };
    VQPLBuildFilmRW('w', 1, 2, 3, 4, buf, &len);
    // 8 header bytes plus the count 0x20 make 40. Each setting is two letters, its value and a
    // zero; the bytes not listed in head stay 0.
    Bytes want(40, 0);
    const uint8_t head[] = {0x1C, 0x77, 0x52, 0, 0x20, 0, 0, 0, 'R', 'T', 1, 0, 'F', 'T', 2, 0, 'R', 'N', 3, 0,
                            'F', 'N', 4};
    std::memcpy(want.data(), head, sizeof head);
    EXPECT_EQ(got(), want);
    // A read carries no settings, so the values passed are ignored and only the header with count
    // 0 remains.
    VQPLBuildFilmRW('r', 1, 2, 3, 4, buf, &len);
    EXPECT_EQ(got(), (Bytes{0x1C, 0x72, 0x52, 0, 0, 0, 0, 0}));
    // A value no builder would give, to show that the length is left alone as well.
    len = -1;
    VQPLBuildFilmRW('x', 1, 2, 3, 4, buf, &len);
    EXPECT_EQ(len, -1);  // other letters write nothing
    const int8_t shifts[8] = {1, -1, 2, -2, 3, -3, 4, -4};
    VQPLBuildAdvancedConfig('w', 1, 2, 3, shifts, -2, buf, &len);
    // The shifts are signed bytes, so -1 appears as FF. The offset checked next is 16 bits wide,
    // and -2 becomes FE FF.
    EXPECT_EQ(Bytes(buf + 8, buf + 20), (Bytes{'B', 1, 'P', 2, 'P', 'S', 3, 0, 'H', 'S', 1, 0xFF}));
    EXPECT_EQ(Bytes(buf + 32, buf + 36), (Bytes{'S', 'O', 0xFE, 0xFF}));
    const uint16_t card[7] = {1, 2, 3, 4, 5, 0x0102, 7};
    VQPLBuildSetCard('w', card, buf, &len);
    // Each of the seven entries takes 4 bytes, so the sixth starts at 8 + 5 * 4 = 28. Its value
    // 0x0102 goes out low byte first, as 02 01.
    EXPECT_EQ(Bytes(buf + 28, buf + 36), (Bytes{'S', 'S', 0x02, 0x01, 'C', 'S', 7, 0}));
    VQPLBuildEthernetSetup('w', 9, 1, 0x0A0B0C0D, 0x01020304, 0xFFFFFF00, buf, &len);
    // Addresses are plain numbers sent low byte first, so 0x0A0B0C0D appears reversed as 0D 0C 0B
    // 0A.
    EXPECT_EQ(Bytes(buf + 8, buf + 27), (Bytes{'I', 9, 'F', 1, 'S', 0x0D, 0x0C, 0x0B, 0x0A, 'G', 4, 3, 2, 1, 'M', 0,
                                               0xFF, 0xFF, 0xFF}));
    VQPLBuildRFIDInject(3, 4, buf, &len);
    ASSERT_EQ(len, 24);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf + 8), 14), "RFID Find Card");
    // The text takes 14 bytes from 8 on, without a terminator, so the two parameters follow
    // directly at 22 and 23.
    EXPECT_EQ(Bytes(buf + 22, buf + 24), (Bytes{3, 4}));
    VQPLBuildInjectPlus(1, 1, buf, &len);
    EXPECT_EQ(got(), (Bytes{0x1B, 0x50, 1, 0, 8, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    VQPLBuildMagRecv(300, buf, &len);
    // 300 is 0x012C and takes more than one byte; the count of 4 covers the whole 32-bit value.
    EXPECT_EQ(got(), (Bytes{0x1C, 0xAA, 0xA3, 0, 4, 0, 0, 0, 0x2C, 0x01, 0, 0}));
    VQPLBuildTestCard(buf, &len);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf + 8), 5), "TESTP");
}

TEST(T710Packets, MoreParsers) {
    // Settings answers read back what the builders wrote.
    uint8_t buf[64];
    int len = 0;
    const uint16_t card[7] = {1, 2, 3, 4, 5, 6, 7};
    VQPLBuildSetCard('w', card, buf, &len);
    uint16_t v[7] = {};
    // The parser takes an array of output pointers, in the same order as the values given to the
    // builder.
    uint16_t* outs[7] = {&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]};
    ASSERT_EQ(VQPLParseSetCard(buf, len, outs), 0);
    EXPECT_EQ(Bytes(v, v + 7), (Bytes{1, 2, 3, 4, 5, 6, 7}));
    // The packet just built is long enough; its first 24 bytes alone do not hold all seven
    // entries.
    EXPECT_EQ(VQPLParseSetCard(buf, 24, outs), 0x6000001);
    VQPLBuildEthernetSetup('w', 9, 1, 0x0A0B0C0D, 0x01020304, 0xFFFFFF00, buf, &len);
    uint8_t id = 0, type = 0;
    uint32_t ip = 0, gw = 0, mask = 0;
    ASSERT_EQ(VQPLParseEthernetSetup(buf, len, &id, &type, &ip, &gw, &mask), 0);
    EXPECT_EQ(id, 9);
    EXPECT_EQ(ip, 0x0A0B0C0Du);
    EXPECT_EQ(gw, 0x01020304u);
    EXPECT_EQ(mask, 0xFFFFFF00u);
    const int8_t shifts[8] = {1, -1, 2, -2, 3, -3, 4, -4};
    // -300 does not fit in one byte, so the round trip shows that both bytes, D4 FE, are read with
    // their sign.
    VQPLBuildAdvancedConfig('w', 1, 2, 3, shifts, -300, buf, &len);
    int8_t s[8] = {};
    int16_t off = 0;
    uint8_t b = 0, p = 0, sl = 0;
    ASSERT_EQ(VQPLParseAdvancedConfig(buf, len, &b, &p, &sl, s, &off), 0);
    EXPECT_EQ(std::memcmp(s, shifts, 8), 0);
    EXPECT_EQ(off, -300);
    EXPECT_EQ(sl, 3);
    // The cleaning period table as text.
    Bytes clean = Reply({0x1D, 0x52, 0x88}, 133);
    // Ten 32-bit values from byte 37 on. The last is the largest unsigned one, which would print
    // as -1 if it were taken as signed.
    for (int i = 0; i < 10; ++i) PutU32(clean, 37 + 4 * i, i == 9 ? 4294967295u : static_cast<uint32_t>(i * 100));
    // Ten lines of at most 10 digits and a newline fill exactly 110 bytes. That leaves no room for
    // a terminator in the longest case, so the text is read by its length.
    char text[110];
    int textLen = 0;
    ASSERT_EQ(VQPLParseCleanInfo(clean.data(), 133, nullptr, nullptr, nullptr, nullptr, text, &textLen), 0);
    EXPECT_EQ(std::string(text, textLen), "0\n100\n200\n300\n400\n500\n600\n700\n800\n4294967295\n");
    EXPECT_EQ(VQPLParseCleanInfo(clean.data(), 132, nullptr, nullptr, nullptr, nullptr, text, &textLen), 0x6000001);
    // Head-checked and not.
    Bytes sensor = Reply({0x1D, 0x54, 0x02}, 16);
    PutU32(sensor, 9, 0xCAFE);
    uint32_t word = 0;
    ASSERT_EQ(VQPLParseSensorStatus(sensor.data(), 16, &word), 0);
    EXPECT_EQ(word, 0xCAFEu);
    sensor[2] = 0x03;
    EXPECT_EQ(VQPLParseSensorStatus(sensor.data(), 16, &word), 0x6000004);
    Bytes model = Reply({0x1C, 0x72, 0x81, 0, 0, 0, 'V', 'T', '7', '1', '0', 'X', 'Y', 'Z', 0x34, 0x12, 9}, 17);
    // The model fills 11 bytes from byte 6 on, so 17 is the shortest complete reply and 16 is
    // refused.
    uint8_t m[11];
    ASSERT_EQ(VQPLParseModelID(model.data(), 17, m), 0);
    EXPECT_EQ(Bytes(m, m + 11), (Bytes{'V', 'T', '7', '1', '0', 'X', 'Y', 'Z', 0x34, 0x12, 9}));
    EXPECT_EQ(VQPLParseModelID(model.data(), 16, m), 0x6000001);
    model[0] = 0;
    EXPECT_EQ(VQPLParseModelID(model.data(), 17, m), 0x6000000);
    // Fields past the received bytes read as 0.
    Bytes ucl = Reply({0x1D, 0x52, 0x86}, 17);
    // Preset to 0xEE, so the 0 has to come from the parser and not from an output left alone.
    uint8_t u = 0xEE;
    ASSERT_EQ(VQPLParseUCLInfo(ucl.data(), 17, &u), 0);
    EXPECT_EQ(u, 0);
}
