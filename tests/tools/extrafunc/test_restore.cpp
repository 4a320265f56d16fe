// Restoring what libVTPQ5x writes: its enciphered logs, its ".ex" compressed
// logs and its saved temporary images. The files come from the library's own
// writers (and, for the formats, from openssl, Python's lzma and python3-lzo);
// the folder commands run through the real program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include "LogImgRestore.h"
#include "ef_test_util.h"
#include "runtime/VTClearLogThread.h"
#include "runtime/VTClock.h"
#include "runtime/VTLog.h"
#include "runtime/VTLogCipher.h"
#include "runtime/VTTools.h"
#include "runtime/vt_secret_defaults.h"
#include "TmpDirAtStart.h"

using vtextra::VTRESULT;

namespace {

std::string Crlf(const std::string &s)
{
    std::string out;
    for (char c : s) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Records as the library's log writer makes them.
std::string Records(const std::string &text)
{
    std::string out(static_cast<size_t>(vtpq5x::VTLogCipherEncodedSize(text.size())), '\0');
    int32_t cap = static_cast<int32_t>(out.size());
    EXPECT_EQ(vtpq5x::VTLogCipherEncode(reinterpret_cast<const unsigned char *>(text.data()),
                                        static_cast<int32_t>(text.size()),
                                        reinterpret_cast<unsigned char *>(&out[0]), &cap),
              0u);
    out.resize(static_cast<size_t>(cap));
    return out;
}

std::string Plain(const std::string &records)
{
    std::string plain;
    EXPECT_TRUE(vtpq5x::VTLogCipherDecodeRecords(reinterpret_cast<const unsigned char *>(records.data()),
                                                 static_cast<int64_t>(records.size()), plain));
    return plain;
}

// The ".ex" container made by the library's compressor from a file.
std::string LibraryEx(const ef::TempDir &work, const std::string &content)
{
    const std::string path = work / "2024-01-01.txt";
    ef::WriteFile(path, content);
    vtpq5x::VTClearLogThread compressor;
    EXPECT_TRUE(compressor.CompressFile(path, false));
    return ef::ReadFile(path + ".ex");
}

// A saved temporary image as the library's saver leaves it.
std::string LibraryImg(const ef::TempDir &work, const std::string &content)
{
    const std::string path = work / "img.tmp";
    ef::WriteFile(path, content);
    EXPECT_EQ(vtpq5x::VT_LZO_CompressUtf8(path.c_str()), 0u);
    return ef::ReadFile(path);
}

std::string Bytes(size_t n, unsigned seed)
{
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += static_cast<char>((i * 131 + seed * 7 + (i >> 5)) & 0xFF);
    return s;
}

class RestoreTest : public ::testing::Test
{
protected:
    void SetUp() override { mkdir(folder.c_str(), 0755); }
    std::string Run(const std::string &line)
    {
        const ef::ToolRun run = ef::RunTool(tool, line + "\nquit\n");
        EXPECT_EQ(run.status, 0) << line;
        return run.replies.size() > 1 ? run.replies[1] : run.out;
    }
    static std::string Summary(const char *func, int total, int success, int failed)
    {
        return "[Func]:" + std::string(func) +
               " [Info]:log files have been decrypted [Total]:" + std::to_string(total) +
               " [Success]:" + std::to_string(success) + " [Failed]:" + std::to_string(failed) + ".\n";
    }
    static std::string LastLine(const std::string &reply)
    {
        const size_t nl = reply.rfind('\n', reply.size() >= 2 ? reply.size() - 2 : 0);
        return nl == std::string::npos ? reply : reply.substr(nl + 1);
    }
    std::string In(const std::string &name) const { return folder + "/" + name; }

    ef::TempDir dir, work;
    std::string tool = ef::InstallTool(dir.path());
    std::string folder = dir / "logs";
};

// A day's log written by the library's logger with enciphering on.
TEST_F(RestoreTest, LibraryLogOfTheDayIsDecipheredWithLineEndsOfTheConsole)
{
    setenv("TMPDIR", work.path().c_str(), 1);
    vtpq5x::VTTestClock clock(false);
    struct tm tm
    {
    };
    tm.tm_year = 2024 - 1900;
    tm.tm_mon = 2;
    tm.tm_mday = 5;
    tm.tm_hour = 9;
    tm.tm_isdst = -1;
    clock.SetWallMs(static_cast<int64_t>(mktime(&tm)) * 1000);
    vtpq5x::VTSetClock(&clock);
    const std::string base = work / "base";
    vtpq5x::VTLogConfig cfg;
    cfg.basePath = base.c_str();
    cfg.dirName = "VTPQ5xLog";
    cfg.cipherMode = vtpq5x::VT_LOG_CIPHER_ON;
    ASSERT_EQ(vtpq5x::VTLogInit(&cfg), 0u);
    vtpq5x::VTLogInfo("", "", -1, "first line");
    vtpq5x::VTLogError("", "", -1, "second line\nwith its own break");
    // Longer than one record holds: the writer splits it.
    const std::string longLine(70000, 'L');
    vtpq5x::VTLogInfo("", "", -1, "%s", longLine.c_str());
    const std::string day =
        vtpq5x::VTLogGetLogDirStr() + "2024-03-05-pid" + vtpq5x::VTGetProcessIdStr() + "/2024-03-05.txt";
    const std::string records = ef::ReadFile(day);
    vtpq5x::VTLogUnInit();
    vtpq5x::VTSetClock(nullptr);
    simtmp::RestoreTmpDir();
    ASSERT_FALSE(records.empty());

    ef::WriteFile(In("2024-03-05.txt"), records);
    EXPECT_EQ(Run("DecryptLogFiles " + folder), Summary("Oper_HandleCmdDecryptLogFiles", 1, 1, 0));
    const std::string out = ef::ReadFile(In("2024-03-05_dec.txt"));
    EXPECT_EQ(out, Crlf(Plain(records)));
    EXPECT_NE(out.find("first line\r\n"), std::string::npos);
    EXPECT_NE(out.find("second line\r\nwith its own break\r\n"), std::string::npos);
    EXPECT_NE(out.find(longLine + "\r\n"), std::string::npos);
    EXPECT_EQ(ef::ReadFile(In("2024-03-05.txt")), records) << "the input is never changed";
}

TEST_F(RestoreTest, DecryptLogFilesTakesOnlyTxtEndingsOfTheFolderItself)
{
    // Enciphered independently of our code: openssl with the log key.
    unsigned char key[16];
    vtsecret::BuildLogKey(vtsecret::LoadSecretSetting(), key);
    ef::WriteFile(work / "piece", "from openssl\n");
    const std::string cipher =
        ef::Capture("openssl enc -sm4-ecb -K " + ef::Hex(key, 16) + " -in '" + (work / "piece") + "'");
    ASSERT_EQ(cipher.size(), 16u);
    ef::WriteFile(In("b.TXT"), std::string("\x10\x00", 2) + cipher);

    ef::WriteFile(In("a.txt"), Records("alpha\n") + Records("beta\n"));
    ef::WriteFile(In("c.Txt"), Records("gamma\n"));
    ef::WriteFile(In("d.png"), Records("delta\n"));
    mkdir(In("sub").c_str(), 0755);
    ef::WriteFile(In("sub/e.txt"), Records("epsilon\n"));

    // A path with a blank: only the part before it counts.
    EXPECT_EQ(Run("DecryptLogFiles " + folder + " ignored words"),
              Summary("Oper_HandleCmdDecryptLogFiles", 4, 2, 2));
    EXPECT_EQ(ef::ReadFile(In("a_dec.txt")), "alpha\r\nbeta\r\n");
    EXPECT_EQ(ef::ReadFile(In("b_dec.TXT")), "from openssl\r\n");
    EXPECT_EQ(ef::Entries(folder), (std::vector<std::string>{"a.txt", "a_dec.txt", "b.TXT", "b_dec.TXT",
                                                             "c.Txt", "d.png", "sub"}));
    EXPECT_EQ(ef::Entries(In("sub")), std::vector<std::string>{"e.txt"});
}

TEST_F(RestoreTest, LogDecodeResultsAndPartialOutput)
{
    const std::string two = Records("one\n") + Records("two");
    std::string bad17 = Records("kept\n");
    bad17 += std::string("\x11\x00", 2) + std::string(17, 'z');
    struct Case
    {
        const char *name;
        std::string data;
        VTRESULT result;
        const char *out;
        std::string text;
    } cases[] = {
        {"empty.txt", "", 0, "empty_dec.txt", ""},
        {"two.txt", two, 0, "two_dec.txt", "one\r\ntwo"},
        {"cut.txt", two.substr(0, two.size() - 5), 0, "cut_dec.txt", "one\r\n"},
        {"stray.txt", two + "x", 0, "stray_dec.txt", "one\r\ntwo"},
        {"bad17.txt", bad17, vtextra::VT_LOGDEC_DECRYPT, "bad17_dec.txt", "kept\r\n"},
        {"zero.txt", std::string("\x00\x00", 2), vtextra::VT_LOGDEC_DECRYPT, "zero_dec.txt", ""},
        {"nodot", Records("x"), 0, "nodot_dec", "x"},
    };
    for (const Case &c : cases) {
        ef::WriteFile(In(c.name), c.data);
        EXPECT_EQ(vtextra::VTLogDecode(In(c.name)), c.result) << c.name;
        EXPECT_EQ(ef::ReadFile(In(c.out)), c.text) << c.name;
    }
    EXPECT_EQ(vtextra::VTLogDecode(""), vtextra::VT_LOGDEC_BAD_PATH);
    EXPECT_EQ(vtextra::VTLogDecode("plain.txt"), vtextra::VT_LOGDEC_NO_FOLDER);
    EXPECT_EQ(vtextra::VTLogDecode(folder + "/"), vtextra::VT_LOGDEC_NO_FOLDER);
    EXPECT_EQ(vtextra::VTLogDecode(In("missing.txt")), vtextra::VT_LOGDEC_OPEN);
    // Back-slashes are folder separators in a typed path.
    ef::WriteFile(In("bs.txt"), Records("bs"));
    EXPECT_EQ(vtextra::VTLogDecode(dir.path() + "\\logs\\bs.txt"), 0u);
    EXPECT_EQ(ef::ReadFile(In("bs_dec.txt")), "bs");

    // No dot in the name but one in a folder: the name rule would put the
    // output into another folder, which is refused even when it exists.
    const std::string dotted = dir / "a.b";
    mkdir(dotted.c_str(), 0755);
    mkdir((dir / "a_dec.b").c_str(), 0755);
    ef::WriteFile(dotted + "/log", Records("x"));
    EXPECT_EQ(vtextra::VTLogDecode(dotted + "/log"), vtextra::VT_LOGDEC_OPEN);
    EXPECT_TRUE(ef::Entries(dir / "a_dec.b").empty());
}

TEST(LogRecordDecrypt, ArgumentChecks)
{
    unsigned char in[32] = {}, out[32];
    int32_t cap = 32, zero = 0, small = 16;
    EXPECT_EQ(vtextra::VTLogRecordDecrypt(nullptr, 16, out, &cap), 100u);
    EXPECT_EQ(vtextra::VTLogRecordDecrypt(in, 16, nullptr, &cap), 100u);
    EXPECT_EQ(vtextra::VTLogRecordDecrypt(in, 16, out, nullptr), 100u);
    EXPECT_EQ(vtextra::VTLogRecordDecrypt(in, 16, out, &zero), 104u);
    EXPECT_EQ(vtextra::VTLogRecordDecrypt(in, 0, out, &cap), 104u);
    EXPECT_EQ(vtextra::VTLogRecordDecrypt(in, 17, out, &cap), 104u);
    EXPECT_EQ(vtextra::VTLogRecordDecrypt(in, 32, out, &small), 105u);
}

// Under the log key, the last p bytes equal to p are zeroed and uncounted;
// the others in that tail stay, as the library's reader has it.
TEST(LogRecordDecrypt, LenientPaddingUnderTheLogKey)
{
    unsigned char key[16];
    vtpq5x::VTGetLogKey(key);
    struct Case {
        int mixed; // bytes of the 5-byte tail that are not 5
        int32_t len;
    };
    for (const Case c : {Case{0, 27}, Case{2, 29}}) {
        unsigned char plain[32], enc[32], out[32];
        std::memset(plain, 'x', 27);
        std::memset(plain + 27, 5, 5);
        std::memset(plain + 27, 'y', static_cast<size_t>(c.mixed));
        ASSERT_TRUE(vtpq5x::VTSm4EcbCrypt(key, true, plain, 32, enc));
        int32_t cap = 32;
        ASSERT_EQ(vtextra::VTLogRecordDecrypt(enc, 32, out, &cap), 0u);
        EXPECT_EQ(cap, c.len);
        unsigned char expect[32];
        std::memcpy(expect, plain, 32);
        for (int i = 27; i < 32; ++i)
            if (expect[i] == 5)
                expect[i] = 0;
        EXPECT_EQ(std::memcmp(out, expect, 32), 0) << c.mixed;
    }
}

TEST_F(RestoreTest, DecryptLogFilesExUnpacksThenDeciphers)
{
    const std::string xRecords = Records("compressed day\n");
    const std::string xEx = LibraryEx(work, xRecords);
    ef::WriteFile(In("x.txt.ex"), xEx);
    ef::WriteFile(In("y.txt"), Records("plain day\n"));
    const std::string zLog = Bytes(3000, 1);
    ef::WriteFile(In("z.log.ex"), LibraryEx(work, zLog));
    ef::WriteFile(In("q.bin"), "q");
    std::string bad = xEx;
    bad[0] = 6;
    ef::WriteFile(In("bad.txt.ex"), bad);

    EXPECT_EQ(Run("DecryptLogFilesEx " + folder),
              Summary("Oper_HandleCmdDecompressDecryptLogFiles", 5, 2, 3));
    EXPECT_EQ(ef::ReadFile(In("x_dec.txt")), "compressed day\r\n");
    EXPECT_EQ(ef::ReadFile(In("y_dec.txt")), "plain day\r\n");
    // Not a log inside: the unpacked file stays as the result.
    EXPECT_EQ(ef::ReadFile(In("z.log")), zLog);
    EXPECT_EQ(ef::Entries(folder), (std::vector<std::string>{"bad.txt.ex", "q.bin", "x.txt.ex", "x_dec.txt",
                                                             "y.txt", "y_dec.txt", "z.log", "z.log.ex"}));

    // The container as an outside decoder reads it: xz's lzma format is the
    // same properties and stream behind a 13-byte header.
    std::string alone = xEx.substr(2, 5) + xEx.substr(18, 4) + std::string(4, '\0') + xEx.substr(22);
    ef::WriteFile(work / "x.lzma", alone);
    EXPECT_EQ(ef::Capture("xz --format=lzma -dc '" + (work / "x.lzma") + "'"), xRecords);
}

TEST_F(RestoreTest, UnpackedNameAlreadyInTheFolderIsKept)
{
    const std::string other = Records("the other log\n");
    ef::WriteFile(In("x.txt"), other);
    ef::WriteFile(In("x.txt.ex"), LibraryEx(work, Records("packed log\n")));
    EXPECT_EQ(Run("DecryptLogFilesEx " + folder),
              Summary("Oper_HandleCmdDecompressDecryptLogFiles", 2, 2, 0));
    EXPECT_EQ(ef::ReadFile(In("x.txt")), other);
    const std::string out = ef::ReadFile(In("x_dec.txt"));
    EXPECT_TRUE(out == "the other log\r\n" || out == "packed log\r\n") << out;
}

TEST_F(RestoreTest, ContainerResults)
{
    const std::string records = Records("log text\n");
    const std::string ex = LibraryEx(work, records);
    // An outside writer: Python's lzma, its properties and stream in our container.
    ef::WriteFile(work / "raw", records);
    const std::string alone =
        ef::Capture("/usr/bin/python3 -c \"import lzma,sys;sys.stdout.buffer.write("
                    "lzma.compress(open(sys.argv[1],'rb').read(),format=lzma.FORMAT_ALONE))\" '" +
                    (work / "raw") + "'");
    ASSERT_GT(alone.size(), 13u);
    std::string pyEx = std::string("\x05\x00", 2) + alone.substr(0, 5) + std::string(11, '\0');
    const uint32_t n = static_cast<uint32_t>(records.size());
    for (int i = 0; i < 4; ++i)
        pyEx += static_cast<char>(n >> (8 * i));
    pyEx += alone.substr(13);

    std::string props6 = ex, huge = ex, broken = ex, bigDict = ex;
    props6[0] = 6;
    // A 4 GiB dictionary named in the properties: only the stored size is needed.
    bigDict[3] = bigDict[4] = bigDict[5] = bigDict[6] = '\xff';
    huge[18] = huge[19] = huge[20] = '\xff';
    huge[21] = '\x7f';
    for (size_t i = 30; i < broken.size(); ++i)
        broken[i] = static_cast<char>(~broken[i]);
    struct Case
    {
        const char *name;
        std::string data;
        VTRESULT result;
        bool written;
    } cases[] = {
        {"lib.txt.ex", ex, 0, true},           {"py.txt.ex", pyEx, 0, true},
        {"props6.txt.ex", props6, 105, false}, {"short.txt.ex", ex.substr(0, 21), 201, false},
        {"huge.txt.ex", huge, 201, false},     {"broken.txt.ex", broken, 201, false},
        {"empty.txt.ex", "", 107, false},      {"bigdict.txt.ex", bigDict, 0, true},
    };
    for (const Case &c : cases) {
        const std::string path = In(c.name);
        const std::string outPath = path.substr(0, path.size() - 3);
        ef::WriteFile(path, c.data);
        ef::WriteFile(outPath, "existing");
        char name[2048] = {};
        EXPECT_EQ(vtextra::DecompressLogFile(path, name, sizeof name), c.result) << c.name;
        if (c.written) {
            EXPECT_EQ(ef::ReadFile(outPath), records) << c.name;
            EXPECT_EQ(std::string(name), outPath);
        } else {
            // A container that does not unpack leaves the file of its name alone.
            EXPECT_EQ(ef::ReadFile(outPath), "existing") << c.name;
            EXPECT_EQ(name[0], 0) << c.name;
        }
    }
    char name[8] = {};
    ef::WriteFile(In("n.txt.ex"), ex);
    EXPECT_EQ(vtextra::DecompressLogFile(In("n.txt.ex"), name, sizeof name), 0u);
    EXPECT_EQ(std::string(name), In("n.txt.ex").substr(0, 7));
    ef::WriteFile(In("x.txt"), "untouched");
    EXPECT_EQ(vtextra::DecompressLogFile(In("x.txt"), name, sizeof name), 0u);
    EXPECT_EQ(vtextra::DecompressLogFile(In("missing.txt.ex"), name, sizeof name), 112u);

    int32_t inLen = 30, outLen = 0, ok = 30;
    unsigned char buf[30] = {};
    EXPECT_EQ(vtextra::VTLzmaUncompress(nullptr, &inLen, buf, &ok), 100u);
    EXPECT_EQ(vtextra::VTLzmaUncompress(buf, &inLen, buf, &outLen), 104u);
}

TEST_F(RestoreTest, RevertImgFilesRestoresSavedImagesAndPrintData)
{
    const std::string png = "\x89PNG\r\n\x1a\n" + Bytes(5000, 2);
    const std::string prn = Bytes(7000, 3);
    ef::WriteFile(In("p.png"), LibraryImg(work, png));
    ef::WriteFile(In("scan.prn"), LibraryImg(work, prn));
    ef::WriteFile(In("r.bmp"), LibraryImg(work, Bytes(500, 4)));
    ef::WriteFile(In("s.PNG"), std::string(20, 'a'));
    ef::WriteFile(In("t.PRN"), Bytes(400, 5));
    // Zeros pack far better than 100 to 1: more than the capacity allows.
    ef::WriteFile(In("u.png"), LibraryImg(work, std::string(2000000, '\0')));
    ASSERT_LT(ef::ReadFile(In("u.png")).size() * 100, 2000000u);
    // Scrambled and packed by an outside writer: python3-lzo.
    const std::string pyOrig = Bytes(3000, 6);
    ef::WriteFile(work / "py.orig", pyOrig);
    const std::string script = work / "pack_img.py"; // not "lzo.py": it would shadow the module
    ef::WriteFile(script, "import lzo,sys\n"
                          "d=bytearray(open(sys.argv[1],'rb').read())\n"
                          "for i in range(20): d[i]=(~d[i]+" +
                              std::to_string(vtsecret::LoadSecretSetting().lzoScramble) +
                              ")&0xFF\n"
                              "sys.stdout.buffer.write(lzo.compress(bytes(d),1,False))\n");
    ef::WriteFile(In("py.PRN"),
                  ef::Capture("/usr/bin/python3 '" + script + "' '" + (work / "py.orig") + "'"));

    EXPECT_EQ(Run("RevertImgFiles " + folder), Summary("Oper_HandleCmdRevertImgFiles", 7, 3, 4));
    EXPECT_TRUE(ef::ReadFile(In("p_dec.png")) == png);
    EXPECT_TRUE(ef::ReadFile(In("scan_dec.prn")) == prn);
    EXPECT_TRUE(ef::ReadFile(In("py_dec.PRN")) == pyOrig);
    EXPECT_EQ(ef::Entries(folder),
              (std::vector<std::string>{"p.png", "p_dec.png", "py.PRN", "py_dec.PRN", "r.bmp", "s.PNG",
                                        "scan.prn", "scan_dec.prn", "t.PRN", "u.png"}));

    EXPECT_EQ(vtextra::RevertImgFile(nullptr), 100u);
    std::u16string wide;
    ASSERT_EQ(vtpq5x::VTUtf8ToUnicode(In("s.PNG"), wide), 0u);
    EXPECT_EQ(vtextra::RevertImgFile(wide.c_str()), 107u);
    ASSERT_EQ(vtpq5x::VTUtf8ToUnicode(In("t.PRN"), wide), 0u);
    EXPECT_EQ(vtextra::RevertImgFile(wide.c_str()), 201u);
    ASSERT_EQ(vtpq5x::VTUtf8ToUnicode(In("none.png"), wide), 0u);
    EXPECT_EQ(vtpq5x::VTResultCode(vtextra::RevertImgFile(wide.c_str())), 109u);
}

TEST_F(RestoreTest, FolderWalkNeverFollowsLinksNorWritesOutside)
{
    const std::string victim = work / "victim", victim2 = work / "victim2";
    ef::WriteFile(victim, "outside");
    ef::WriteFile(victim2, "outside too");
    ef::WriteFile(work / "secret.txt", Records("not to be read\n"));
    ef::WriteFile(In("a.txt"), Records("a\n"));
    ef::WriteFile(In("b.txt"), Records("b\n"));
    // Planted at the output names: a link and a hard link to files outside.
    ASSERT_EQ(symlink(victim.c_str(), In("a_dec.txt").c_str()), 0);
    ASSERT_EQ(link(victim2.c_str(), In("b_dec.txt").c_str()), 0);
    // Inputs that are a link and a fifo.
    ASSERT_EQ(symlink((work / "secret.txt").c_str(), In("link.txt").c_str()), 0);
    ASSERT_EQ(mkfifo(In("fifo.txt").c_str(), 0600), 0);
    // The typed folder itself may be a link: it is opened as given.
    const std::string typed = dir / "typed";
    ASSERT_EQ(symlink(folder.c_str(), typed.c_str()), 0);

    // The planted a_dec.txt link, link.txt and the fifo fail; the hard link
    // b_dec.txt is a plain file of the folder and is read like any other.
    const std::string reply = Run("DecryptLogFiles " + typed);
    EXPECT_EQ(LastLine(reply), Summary("Oper_HandleCmdDecryptLogFiles", 6, 3, 3)) << reply;
    EXPECT_EQ(ef::ReadFile(victim), "outside");
    EXPECT_EQ(ef::ReadFile(victim2), "outside too");
    struct stat st;
    ASSERT_EQ(lstat(In("a_dec.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(ef::ReadFile(In("a_dec.txt")), "a\r\n");
    EXPECT_EQ(ef::ReadFile(In("b_dec.txt")), "b\r\n");
    EXPECT_FALSE(ef::Exists(In("link_dec.txt")));
    EXPECT_FALSE(ef::Exists(In("fifo_dec.txt")));
}

TEST_F(RestoreTest, FolderTypedInCodePage936)
{
    // "日志" in UTF-8 on disk, typed as its code page 936 bytes.
    const std::string utf8 = dir / "\xE6\x97\xA5\xE5\xBF\x97";
    const std::string gbk = dir / "\xC8\xD5\xD6\xBE";
    mkdir(utf8.c_str(), 0755);
    ef::WriteFile(utf8 + "/1.txt", Records("one\n"));
    EXPECT_EQ(Run("DecryptLogFiles " + gbk), Summary("Oper_HandleCmdDecryptLogFiles", 1, 1, 0));
    EXPECT_EQ(ef::ReadFile(utf8 + "/1_dec.txt"), "one\r\n");
    // A folder of exactly the typed bytes is taken as it is.
    mkdir(gbk.c_str(), 0755);
    ef::WriteFile(gbk + "/2.txt", Records("two\n"));
    EXPECT_EQ(Run("DecryptLogFiles " + gbk), Summary("Oper_HandleCmdDecryptLogFiles", 1, 1, 0));
    EXPECT_EQ(ef::ReadFile(gbk + "/2_dec.txt"), "two\r\n");
}

} // namespace

namespace {

// The keys are a setting shared with the library: with another value, both
// ciphers follow it.
TEST(SecretSetting, ToolUsesTheConfiguredKeys)
{
    const std::string setting =
        "log=00112233445566778899aabbccddeeff;dbg=01020304,05060708,090a0b0c,0d0e0f10";
    const vtsecret::Secrets secrets = vtsecret::ParseSecretSetting(setting.c_str());
    unsigned char logKey[16], dbgKey[16];
    vtsecret::BuildLogKey(secrets, logKey);
    vtsecret::BuildDbgCtrlKey(secrets, dbgKey);
    ef::TempDir dir;
    const std::string tool = ef::InstallTool(dir.path());
    const std::string env = "VTSDK_SECRET_SETTING='" + setting + "'";

    mkdir((dir / "logs").c_str(), 0755);
    ef::WriteFile(dir / "piece", "own key\n");
    const std::string cipher =
        ef::Capture("openssl enc -sm4-ecb -K " + ef::Hex(logKey, 16) + " -in '" + (dir / "piece") + "'");
    ASSERT_EQ(cipher.size(), 16u);
    ef::WriteFile(dir / "logs/k.txt", std::string("\x10\x00", 2) + cipher);
    ef::RunTool(tool, "DecryptLogFiles " + (dir / "logs") + "\nEnumUSB Stop\nquit\n", "", env);
    EXPECT_EQ(ef::ReadFile(dir / "logs/k_dec.txt"), "own key\r\n");
    EXPECT_EQ(ef::Capture("openssl enc -d -sm4-ecb -K " + ef::Hex(dbgKey, 16) + " -in '" +
                          (dir / "cmdfile/VtPrtDbgCtrl") + "'"),
              "StopUSBEnum");
}

} // namespace
