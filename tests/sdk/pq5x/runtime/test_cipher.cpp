#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "rt_test_util.h"
#include "runtime/VTLogCipher.h"
#include "runtime/vt_secret_defaults.h"

using namespace vtpq5x;

namespace {
std::string KeyHex(void (*get)(unsigned char*)) {
    unsigned char k[16];
    get(k);
    return rt::Hex(std::string(reinterpret_cast<char*>(k), 16));
}

std::string Encode(const std::string& text) {
    std::vector<unsigned char> out(static_cast<size_t>(VTLogCipherEncodedSize(text.size())));
    int32_t cap = static_cast<int32_t>(out.size());
    EXPECT_EQ(VTLogCipherEncode(reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int32_t>(text.size()), out.data(), &cap),
              0u);
    EXPECT_EQ(cap, static_cast<int32_t>(out.size()));
    return std::string(reinterpret_cast<char*>(out.data()), cap);
}

std::vector<int> RecordLengths(const std::string& data) {
    std::vector<int> lens;
    size_t pos = 0;
    while (pos + 2 <= data.size()) {
        const int l = static_cast<unsigned char>(data[pos]) | (static_cast<unsigned char>(data[pos + 1]) << 8);
        lens.push_back(l);
        pos += 2 + l;
    }
    EXPECT_EQ(pos, data.size());
    return lens;
}
}  // namespace

TEST(LogCipher, RecordSizes) {
    struct {
        size_t n;
        std::vector<int> lens;
    } cases[] = {{3, {16}}, {15, {16}}, {16, {32}}, {65023, {65024}}, {65024, {65024, 16}},
                 {65023 * 2 + 1, {65024, 65024, 16}}};
    for (const auto& c : cases) {
        const std::string text(c.n, 'a');
        const std::string enc = Encode(text);
        EXPECT_EQ(RecordLengths(enc), c.lens) << c.n;
        EXPECT_EQ(static_cast<int64_t>(enc.size()), VTLogCipherEncodedSize(c.n));
        std::string back;
        ASSERT_TRUE(VTLogCipherDecodeRecords(reinterpret_cast<const unsigned char*>(enc.data()),
                                             enc.size(), back));
        EXPECT_EQ(back, text);
    }
    EXPECT_EQ(VTLogCipherEncodedSize(3), 18);
    EXPECT_EQ(VTLogCipherEncodedSize(65024), 65044);
}

TEST(LogCipher, EncodeErrors) {
    unsigned char out[64];
    int32_t cap = 17;  // one below the 18 bytes needed
    std::memset(out, 0xAA, sizeof out);
    EXPECT_EQ(VTLogCipherEncode(reinterpret_cast<const unsigned char*>("abc"), 3, out, &cap), 105u);
    EXPECT_EQ(out[0], 0xAA);
    EXPECT_EQ(cap, 17);
    EXPECT_EQ(VTLogCipherEncode(nullptr, 3, out, &cap), 100u);
    EXPECT_EQ(VTLogCipherEncode(reinterpret_cast<const unsigned char*>("abc"), 0, out, &cap), 104u);
    cap = 0;
    EXPECT_EQ(VTLogCipherEncode(reinterpret_cast<const unsigned char*>("abc"), 3, out, &cap), 104u);
}

TEST(LogCipher, RecordsAgreeWithOpenssl) {
    rt::TempDir dir;
    const std::string key = KeyHex(&VTGetLogKey);
    const std::string text = "2024-03-05 09:07:02.045[1     ][2     ][INFO ]\t\tline with 中文\n";
    const std::string enc = Encode(text);
    rt::WriteFile(dir / "c.bin", enc.substr(2));
    ASSERT_EQ(rt::Run("openssl enc -d -sm4-ecb -K " + key + " -in " + (dir / "c.bin") + " -out " +
                      (dir / "p.txt")),
              0);
    EXPECT_EQ(rt::ReadFile(dir / "p.txt"), text);

    // And a record that OpenSSL made decodes with ours.
    rt::WriteFile(dir / "plain.txt", text + text);
    ASSERT_EQ(rt::Run("openssl enc -sm4-ecb -K " + key + " -in " + (dir / "plain.txt") + " -out " +
                      (dir / "o.bin")),
              0);
    const std::string c = rt::ReadFile(dir / "o.bin");
    std::string rec;
    rec += static_cast<char>(c.size() & 0xFF);
    rec += static_cast<char>(c.size() >> 8);
    rec += c;
    std::string back;
    ASSERT_TRUE(VTLogCipherDecodeRecords(reinterpret_cast<const unsigned char*>(rec.data()), rec.size(), back));
    EXPECT_EQ(back, text + text);
}

TEST(LogCipher, TruncatedOrDamagedRecordsAreRefused) {
    const std::string enc = Encode("some log line\n") + Encode("second\n");
    std::string back;
    for (size_t cut : {size_t(1), size_t(2), size_t(17), enc.size() - 1}) {
        EXPECT_FALSE(VTLogCipherDecodeRecords(reinterpret_cast<const unsigned char*>(enc.data()), cut, back))
            << cut;
    }
    std::string bad = enc;
    bad[0] = 17;  // not a multiple of 16
    EXPECT_FALSE(VTLogCipherDecodeRecords(reinterpret_cast<const unsigned char*>(bad.data()), bad.size(), back));
}

TEST(DbgCtrlCipher, DecodeRulesAndOpensslFile) {
    rt::TempDir dir;
    const std::string key = KeyHex(&VTGetDbgCtrlKey);
    rt::WriteFile(dir / "cmd.txt", "SetLogLevel 3");
    ASSERT_EQ(rt::Run("openssl enc -sm4-ecb -K " + key + " -in " + (dir / "cmd.txt") + " -out " +
                      (dir / "cmd.bin")),
              0);
    const std::string c = rt::ReadFile(dir / "cmd.bin");
    ASSERT_EQ(c.size(), 16u);
    unsigned char out[32];
    int32_t cap = sizeof out;
    ASSERT_EQ(VTLogCipherDecode(reinterpret_cast<const unsigned char*>(c.data()), 16, out, &cap), 0u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), cap), "SetLogLevel 3");

    // Padding removal looks at the last p bytes only and counts those equal to p.
    unsigned char plain[32];
    std::memset(plain, 'x', 32);
    std::memset(plain + 27, 5, 5);
    unsigned char k[16], enc[32];
    VTGetDbgCtrlKey(k);
    ASSERT_TRUE(VTSm4EcbCrypt(k, true, plain, 32, enc));
    cap = 32;
    ASSERT_EQ(VTLogCipherDecode(enc, 32, out, &cap), 0u);
    EXPECT_EQ(cap, 27);
    plain[27] = 'y';
    plain[28] = 'y';
    ASSERT_TRUE(VTSm4EcbCrypt(k, true, plain, 32, enc));
    cap = 32;
    ASSERT_EQ(VTLogCipherDecode(enc, 32, out, &cap), 0u);
    EXPECT_EQ(cap, 29);

    cap = 32;
    EXPECT_EQ(VTLogCipherDecode(enc, 20, out, &cap), 104u);
    cap = 16;
    EXPECT_EQ(VTLogCipherDecode(enc, 32, out, &cap), 105u);
    EXPECT_EQ(VTLogCipherDecode(nullptr, 32, out, &cap), 100u);
}

TEST(SecretSetting, DefaultsAndOverrides) {
    const vtsecret::Secrets d = vtsecret::ParseSecretSetting(nullptr);
    EXPECT_EQ(std::memcmp(d.logKeyStored, vtsecret::kLogKeyDefault, 16), 0);
    EXPECT_EQ(d.lzoScramble, vtsecret::kLzoScrambleDefault);
    const vtsecret::Secrets s = vtsecret::ParseSecretSetting(
        "log=00112233445566778899AABBCCDDEEFF;dbg=01020304,05060708,090A0B0C,0D0E0F10;lzo=7f;junk");
    EXPECT_EQ(s.logKeyStored[0], 0x00);
    EXPECT_EQ(s.logKeyStored[15], 0xFF);
    EXPECT_EQ(s.dbgCtrlWords[0], 0x01020304u);
    EXPECT_EQ(s.dbgCtrlWords[3], 0x0D0E0F10u);
    EXPECT_EQ(s.lzoScramble, 0x7F);
    uint8_t key[16];
    vtsecret::BuildLogKey(s, key);
    EXPECT_EQ(key[0], 0x88);  // halves exchanged
    EXPECT_EQ(key[8], 0x00);
    vtsecret::BuildDbgCtrlKey(s, key);
    EXPECT_EQ(key[0], 0x0C);  // third word, little-endian, comes first
    EXPECT_EQ(key[8], 0x04);
    // Malformed items keep their defaults.
    const vtsecret::Secrets m = vtsecret::ParseSecretSetting("log=zz;lzo=1;dbg=1,2,3,4");
    EXPECT_EQ(std::memcmp(m.logKeyStored, vtsecret::kLogKeyDefault, 16), 0);
    EXPECT_EQ(m.lzoScramble, vtsecret::kLzoScrambleDefault);
    EXPECT_EQ(m.dbgCtrlWords[0], vtsecret::kDbgCtrlKeyDefault[0]);
}

// The console tool writes the debug-control file with a buffer of
// (L / 16 + 1) * 16 bytes; the file is the padded text, enciphered, alone.
TEST(DbgCtrlCipher, WriterFilesAsTheConsoleToolMakesThem) {
    rt::TempDir dir;
    const std::string key = KeyHex(&VTGetDbgCtrlKey);
    struct {
        const char* text;
        size_t fileSize;
        unsigned pad;
    } cases[] = {{"StartUSBEnum", 16, 4}, {"SaveTmpImgInOrgMode", 32, 13}, {"SetLogLevel 1234", 32, 16}};
    for (const auto& c : cases) {
        const int32_t l = static_cast<int32_t>(std::strlen(c.text));
        const int32_t s = (l / 16 + 1) * 16;
        std::vector<unsigned char> buf(static_cast<size_t>(s) + 1, 0);
        int32_t len = s;
        ASSERT_EQ(VTVerifyCryptoEncode(reinterpret_cast<const unsigned char*>(c.text), l, buf.data(), &len), 0u);
        ASSERT_EQ(static_cast<size_t>(len), c.fileSize) << c.text;
        rt::WriteFile(dir / "f", std::string(reinterpret_cast<char*>(buf.data()), len));
        ASSERT_EQ(rt::Run("openssl enc -d -nopad -sm4-ecb -K " + key + " -in " + (dir / "f") + " -out " +
                          (dir / "p")),
                  0);
        const std::string plain = rt::ReadFile(dir / "p");
        EXPECT_EQ(plain, std::string(c.text) + std::string(c.pad, static_cast<char>(c.pad))) << c.text;
        unsigned char out[64];
        int32_t cap = sizeof out;
        ASSERT_EQ(VTVerifyCryptoDecode(buf.data(), len, out, &cap), 0u);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(out), cap), c.text);
        // One byte short of the padded length is refused before anything is written.
        len = s - 1;
        EXPECT_EQ(VTVerifyCryptoEncode(reinterpret_cast<const unsigned char*>(c.text), l, buf.data(), &len), 105u);
    }
    int32_t len = 16;
    unsigned char out[16];
    EXPECT_EQ(VTVerifyCryptoEncode(nullptr, 1, out, &len), 100u);
    EXPECT_EQ(VTVerifyCryptoEncode(out, 0, out, &len), 104u);
    len = 0;
    EXPECT_EQ(VTVerifyCryptoEncode(out, 1, out, &len), 104u);
}
