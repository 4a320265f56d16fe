/*
 * Checks the clean-up of dated logs and images by age, the LZMA and LZO compression code, and the
 * choice of the draw image directory. Ages come from dates in file names set against a test clock,
 * so the tests fix that clock and never touch file times. Most clean-up tests call a pass directly
 * on the test thread, while one starts the real thread and drives it by advancing the clock.
 * Compressed output is decoded by Python or xz as well as by the library, so those programs must
 * be installed. VTSetClock holds a process-wide pointer, so a test that sets it resets it before
 * its clock is destroyed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <chrono>
#include <functional>
#include <thread>

#include "rt_test_util.h"
#include "runtime/VTClearLogThread.h"
#include "runtime/VTClock.h"
#include "runtime/VTLogCipher.h"
#include "runtime/VTTools.h"
#include "TmpDirAtStart.h"

using namespace vtpq5x;

namespace {

// Gives local noon of a date in milliseconds. mktime reads the fields as local time, and tm_isdst
// of -1 lets it work out daylight saving itself. For 2024, 3, 20 the fields are 124, 2 and 20,
// since years count from 1900 and months from 0. Noon keeps the date well away from both
// midnights.
int64_t LocalNoon(int y, int mo, int d) {
    struct tm tm {};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&tm)) * 1000;
}

// Runs the passes without Start: SetUp fills the members a pass reads, and the test then calls the
// pass itself, so results can be checked as soon as the call returns.
class ClearTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock.SetWallMs(LocalNoon(2024, 3, 20));
        VTSetClock(&clock);
        logDir = root + "/VTSDKTemp/VTPQ5xLog/";
        imgDir = root + "/VTSDKTemp/DrawImg/";
        // Below the temp root neither VTSDKTemp nor VTPQ5xLog is there yet, so this one call has
        // to make both levels.
        ASSERT_EQ(VTCreateDir(logDir, 0700), 0u);
        ASSERT_EQ(VTCreateDir(imgDir, 0700), 0u);
        thread.m_logDir = logDir;
        // The two limits differ at the edge: a log of exactly 3 days is left and one of 4 days is
        // compressed, but a log of exactly 10 days is already deleted.
        thread.m_compressAge = 3;
        thread.m_deleteAge = 10;
        thread.m_stop = false;
    }
    // The clock is a member of the fixture, so the library must let go of it before the fixture is
    // destroyed.
    void TearDown() override { VTSetClock(nullptr); }

    // Decodes a ".ex" container with Python's lzma module.
    std::string PyLzma(const std::string& path) {
        const std::string script = dir / "unex.py";
        // The script spells out the container: bytes 0 and 1 hold the little-endian property size
        // 5, bytes 2 to 6 the LZMA properties, bytes 7 to 17 zeros, bytes 18 to 21 the unpacked
        // length, and the stream starts at byte 22. It rebuilds a plain .lzma header from the
        // properties and an 8-byte length. A failed assert ends it before any data is written, so
        // a bad header shows up as a text mismatch.
        rt::WriteFile(script,
                      "import lzma,struct,sys\n"
                      "d=open(sys.argv[1],'rb').read()\n"
                      "assert struct.unpack('<H',d[0:2])[0]==5 and d[7:18]==bytes(11)\n"
                      "n=struct.unpack('<I',d[18:22])[0]\n"
                      "alone=d[2:7]+struct.pack('<Q',n)+d[22:]\n"
                      "sys.stdout.buffer.write(lzma.decompress(alone,format=lzma.FORMAT_ALONE))\n");
        return rt::Capture("/usr/bin/python3 " + script + " " + path);
    }

    // Must stay above root: members are initialised in declaration order, and root takes its value
    // from dir.path().
    rt::TempDir dir;
    std::string root = dir.path();
    std::string logDir, imgDir;
    VTTestClock clock{true};
    VTClearLogThread thread;
};

}  // namespace

// An age is the count of whole days from the date in the name to the clock's date, so 17 March
// seen from 20 March gives 3. The answer is -1 for a future date, for month 13, for a date cut
// short, and for text straight after the day as in "2024-03-19x". A bare date, or one followed by
// "-" or ".", does count.
TEST(DatedNames, OnlyTheLibrarysOwnDatedNamesHaveAnAge) {
    VTTestClock clock(true, LocalNoon(2024, 3, 20));
    VTSetClock(&clock);
    struct {
        const char* name;
        int32_t age;
    } cases[] = {{"2024-03-20.txt", 0},  {"2024-03-17-pid12", 3}, {"2024-03-10.txt.ex", 10},
                 {"2024-03-25.txt", -1}, {"notes.txt", -1},       {"2x-3-4-abcdef", -1},
                 {"2024-13-01.txt", -1}, {"2024-03-1", -1},       {"2024-03-19", 1},
                 {"2024-03-19x", -1},    {"20240319-abc", -1}};
    for (const auto& c : cases) EXPECT_EQ(VTDatedNameAge(c.name), c.age) << c.name;
    VTSetClock(nullptr);
}

TEST_F(ClearTest, LogPassCompressesDeletesAndLeavesByAge) {
    // Starts with the three bytes of a UTF-8 byte order mark, so the comparison after decoding
    // also shows that non-ASCII bytes survive.
    const std::string text = "\xEF\xBB\xBF" + std::string(3000, 'L') + "\n";
    rt::WriteFile(logDir + "2024-03-17.txt", text);       // 3 days: left
    rt::WriteFile(logDir + "2024-03-16.txt", text);       // 4 days: compressed
    rt::WriteFile(logDir + "2024-03-10.txt", text);       // 10 days: deleted
    rt::WriteFile(logDir + "2024-03-01.txt.ex", "old");   // deleted, also when already ".ex"
    rt::WriteFile(logDir + "2024-03-14.txt.ex", "kept");  // compressed already: left
    rt::WriteFile(logDir + "2024-03-25.txt", text);       // future: left
    rt::WriteFile(logDir + "notes.txt", text);            // not dated: left
    rt::WriteFile(logDir + "2024-03-15-empty.txt", "");   // nothing to compress: deleted
    // A dated directory of 5 days is handled as a whole: its date decides, and entries inside such
    // as sub/x.txt need no date of their own.
    ASSERT_EQ(VTCreateDir(logDir + "2024-03-15-pid77/sub", 0700), 0u);
    rt::WriteFile(logDir + "2024-03-15-pid77/2024-03-15.txt", text);
    rt::WriteFile(logDir + "2024-03-15-pid77/sub/x.txt", "inner");
    // A dated link to a directory outside is never followed.
    rt::TempDir outside;
    rt::WriteFile(outside / "2024-01-01.txt", text);
    // The link's date is 79 days back, well past the delete age, so being a link is what keeps it.
    // Both the link and the file behind it are checked below.
    ASSERT_EQ(symlink(outside.path().c_str(), (logDir + "2024-01-01-link").c_str()), 0);

    thread.ClearLogFiles();

    EXPECT_TRUE(rt::Exists(logDir + "2024-03-17.txt"));
    EXPECT_FALSE(rt::Exists(logDir + "2024-03-16.txt"));
    EXPECT_EQ(PyLzma(logDir + "2024-03-16.txt.ex"), text);
    EXPECT_FALSE(rt::Exists(logDir + "2024-03-10.txt"));
    EXPECT_FALSE(rt::Exists(logDir + "2024-03-01.txt.ex"));
    EXPECT_EQ(rt::ReadFile(logDir + "2024-03-14.txt.ex"), "kept");
    EXPECT_TRUE(rt::Exists(logDir + "2024-03-25.txt"));
    EXPECT_TRUE(rt::Exists(logDir + "notes.txt"));
    // The empty log goes; its empty container stays until the delete age.
    EXPECT_FALSE(rt::Exists(logDir + "2024-03-15-empty.txt"));
    EXPECT_TRUE(rt::Exists(logDir + "2024-03-15-empty.txt.ex"));
    EXPECT_EQ(rt::ReadFile(logDir + "2024-03-15-empty.txt.ex"), "");
    EXPECT_FALSE(rt::Exists(logDir + "2024-03-15-pid77"));
    // The suffix is added at every level, to the directory, its subdirectory and the files, and
    // the original tree is gone.
    EXPECT_EQ(PyLzma(logDir + "2024-03-15-pid77.ex/2024-03-15.txt.ex"), text);
    EXPECT_EQ(PyLzma(logDir + "2024-03-15-pid77.ex/sub.ex/x.txt.ex"), "inner");
    EXPECT_FALSE(rt::Exists(logDir + "2024-03-15-pid77.ex/sub.ex/x.txt"));
    EXPECT_EQ(rt::ReadFile(outside / "2024-01-01.txt"), text);
    EXPECT_TRUE(rt::Exists(logDir + "2024-01-01-link"));
}

TEST_F(ClearTest, ContainerDecodesWithXzAndOurDecoder) {
    std::string data;
    for (int i = 0; i < 2000; ++i) data += VTFormatString("2024-03-05 09:07:%02d.000 line %d\n", i % 60, i);
    std::vector<unsigned char> out(data.size() * 2);
    // Goes in as the room in the output buffer and comes back as the bytes written, which is why
    // the checks below use len and not out.size().
    uint32_t len = static_cast<uint32_t>(out.size());
    ASSERT_EQ(VTLzmaCompressBuf(reinterpret_cast<const unsigned char*>(data.data()),
                                static_cast<uint32_t>(data.size()), out.data(), &len),
              0u);
    EXPECT_LT(len, data.size() / 4);
    // LZMA packs the three settings as (pb * 5 + lp) * 9 + lc, here (2 * 5 + 0) * 9 + 3 = 93 =
    // 0x5D.
    EXPECT_EQ(out[2], 0x5D);  // lc 3, lp 0, pb 2
    // Bytes 3 to 6 hold the dictionary size with the lowest byte first, so a 1 in the last of them
    // stands for 0x01000000 bytes.
    EXPECT_EQ(out[6], 0x01);  // 16 MiB dictionary
    std::string alone(reinterpret_cast<char*>(out.data()) + 2, 5);
    // The .lzma header wants the length as eight little-endian bytes. The container keeps four, so
    // the upper four are zero.
    for (int i = 0; i < 8; ++i) alone += static_cast<char>(i < 4 ? (data.size() >> (8 * i)) & 0xFF : 0);
    alone.append(reinterpret_cast<char*>(out.data()) + 22, len - 22);
    rt::WriteFile(dir / "a.lzma", alone);
    EXPECT_EQ(rt::Capture("xz --format=lzma -dc " + (dir / "a.lzma")), data);
    std::string back;
    ASSERT_EQ(VTLzmaUncompressBuf(out.data(), len, back), 0u);
    EXPECT_EQ(back, data);
    // A truncated container is refused, not read past its end.
    EXPECT_EQ(VTLzmaUncompressBuf(out.data(), len / 2, back), 201u);
    // One byte less than the 22-byte header, so not even the stored length can be read in full.
    EXPECT_EQ(VTLzmaUncompressBuf(out.data(), 21, back), 201u);

    uint32_t small = 10;
    // A null source gives 100, whereas an empty source and an output buffer without room both give
    // 104.
    EXPECT_EQ(VTLzmaCompressBuf(nullptr, 1, out.data(), &small), 100u);
    EXPECT_EQ(VTLzmaCompressBuf(out.data(), 0, out.data(), &small), 104u);
    small = 0;
    EXPECT_EQ(VTLzmaCompressBuf(out.data(), 5, out.data(), &small), 104u);
}

// The 4-day image goes although m_deleteAge is 10, so images do not wait for the delete age of the
// logs. A dated directory is removed with its contents, and a name without a date is left.
TEST_F(ClearTest, ImagePassDeletesOldDatedImagesOnly) {
    rt::WriteFile(imgDir + "2024-03-16-img.bmp", "x");  // 4 days
    rt::WriteFile(imgDir + "2024-03-18-img.bmp", "x");  // 2 days
    ASSERT_EQ(VTCreateDir(imgDir + "2024-03-01-job", 0700), 0u);
    rt::WriteFile(imgDir + "2024-03-01-job/a.png", "x");
    rt::WriteFile(imgDir + "preview.png", "x");
    thread.ClearTempImages();
    EXPECT_FALSE(rt::Exists(imgDir + "2024-03-16-img.bmp"));
    EXPECT_TRUE(rt::Exists(imgDir + "2024-03-18-img.bmp"));
    EXPECT_FALSE(rt::Exists(imgDir + "2024-03-01-job"));
    EXPECT_TRUE(rt::Exists(imgDir + "preview.png"));
}

// The log is 10 days old and would be deleted by a running pass, so its survival shows that m_stop
// is checked before the first deletion.
TEST_F(ClearTest, StoppedPassTouchesNothingMore) {
    rt::WriteFile(logDir + "2024-03-10.txt", "x");
    thread.m_stop = true;
    thread.ClearLogFiles();
    EXPECT_TRUE(rt::Exists(logDir + "2024-03-10.txt"));
}

TEST(LzoTransform, ScrambledFileDecodesWithPythonLzo) {
    rt::TempDir dir;
    std::string data;
    // The pattern repeats after 251 bytes, which gives LZO something to pack, while the first 20
    // bytes all differ, so a scramble error at one position would show.
    for (int i = 0; i < 5000; ++i) data += static_cast<char>((i * 7) % 251);
    rt::WriteFile(dir / "img.bmp", data);
    ASSERT_EQ(VT_LZO_CompressUtf8((dir / "img.bmp").c_str()), 0u);
    const std::string packed = rt::ReadFile(dir / "img.bmp");
    EXPECT_NE(packed, data);
    const std::string script = dir / "unlzo.py";
    // The file is scrambled first and packed second, so the script unpacks first and then undoes
    // the 20 leading bytes. LZO data carries no length here, hence the False flag and the size
    // handed in. A byte 13 was stored as 242 + C; taking C off gives 242, and inverting that gives
    // 13 again.
    rt::WriteFile(script, VTFormatString("import lzo,sys\n"
                                         "d=bytearray(lzo.decompress(open(sys.argv[1],'rb').read(),False,%zu))\n"
                                         "for i in range(20): d[i]=(~(d[i]-%d))&0xFF\n"
                                         "sys.stdout.buffer.write(bytes(d))\n",
                                         data.size(), VTGetLzoScramble()));
    EXPECT_EQ(rt::Capture("/usr/bin/python3 " + script + " " + (dir / "img.bmp")), data);
    // Both halves of the scramble are one step: ~b + C for every byte.
    unsigned char b[20];
    for (int i = 0; i < 20; ++i) b[i] = static_cast<unsigned char>(i * 13);
    unsigned char s[20];
    std::memcpy(s, b, 20);
    VTLzoScramble(s, 20);
    // The cast is needed because ~b[i] is worked out as a negative int, and only its low 8 bits
    // match what the library stores.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(s[i], static_cast<unsigned char>(~b[i] + VTGetLzoScramble())) << i;
    VTLzoUnscramble(s, 20);
    EXPECT_EQ(std::memcmp(s, b, 20), 0);
}

TEST(LzoTransform, ShortMissingAndKeptFiles) {
    rt::TempDir dir;
    // Exactly 20 bytes is still too short: the call gives 107 and must leave the file as it was.
    rt::WriteFile(dir / "short", std::string(20, 'a'));
    EXPECT_EQ(VT_LZO_CompressUtf8((dir / "short").c_str()), 107u);
    EXPECT_EQ(rt::ReadFile(dir / "short"), std::string(20, 'a'));
    EXPECT_EQ(VTResultCode(VT_LZO_CompressUtf8((dir / "missing").c_str())), 109u);
    mkdir((dir / "adir").c_str(), 0700);
    EXPECT_EQ(VTResultCode(VT_LZO_CompressUtf8((dir / "adir").c_str())), 109u);
    EXPECT_EQ(VT_LZO_Compress(nullptr), 100u);
    rt::WriteFile(dir / "keep", std::string(100, 'k'));
    VTSetKeepTmpImgAsWritten(true);
    EXPECT_EQ(VT_LZO_CompressUtf8((dir / "keep").c_str()), 0u);
    // The flag is process-wide and must be off again before the wide-character call below, which
    // expects the same file to be changed.
    VTSetKeepTmpImgAsWritten(false);
    EXPECT_EQ(rt::ReadFile(dir / "keep"), std::string(100, 'k'));
    std::u16string wide;
    ASSERT_EQ(VTUtf8ToUnicode(dir / "keep", wide), 0u);
    EXPECT_EQ(VT_LZO_Compress(wide.c_str()), 0u);
    EXPECT_NE(rt::ReadFile(dir / "keep"), std::string(100, 'k'));
    unsigned char out[8];
    uint32_t len = 8;
    // The source is claimed to be 100 bytes but the array has 8, so the check of the output room
    // has to come before any read.
    EXPECT_EQ(VTLzoCompressBuf(out, 100, out, &len), 200u);  // room for the worst case only
    EXPECT_EQ(VTLzoCompressBuf(nullptr, 1, out, &len), 100u);
}

namespace {
// Global because the callback is a plain function pointer, and atomic because Tick runs on the
// clear thread while the test reads the counts. They are not reset, so they serve one test.
std::atomic<int> g_ticks{0};
std::atomic<int> g_lastTicks{0};
void Tick(int, int last) {
    if (last) g_lastTicks++;
    else g_ticks++;
}
// Polls until done; the bound only keeps a broken build from hanging the suite.
bool WaitFor(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!done() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Asks once more, so a condition met just as the time ran out still counts.
    return done();
}
}  // namespace

TEST(ClearThread, PassesAtStartAndEvery82800SecondsWithTicks) {
    rt::TempDir dir;
    VTTestClock clock(false);
    VTSetClock(&clock);
    VTClearLogThread t;
    t.SetTickCallback(&Tick);
    ASSERT_TRUE(t.Start(dir.path() + "/", 3, 10));
    ASSERT_TRUE(WaitFor([&] { return t.m_passes.load() == 1 && g_ticks.load() > 0; }));
    // 82800 seconds are 23 hours; this stops 1000 ms short of them, and the later Advance(1000)
    // reaches the mark.
    clock.Advance(82800ull * 1000 - 1000);
    const int ticks = g_ticks.load();
    // More than two further ticks show that the thread has been running since the clock moved, so
    // a pass count still at 1 means the pass is not due, not that the thread was slow.
    ASSERT_TRUE(WaitFor([&] { return g_ticks.load() > ticks + 2; }));
    EXPECT_EQ(t.m_passes.load(), 1u);
    clock.Advance(1000);
    ASSERT_TRUE(WaitFor([&] { return t.m_passes.load() == 2; }));
    t.Stop();
    EXPECT_EQ(g_lastTicks.load(), 1);
    // Comes after Stop, since a running thread may still ask the clock.
    VTSetClock(nullptr);
}

TEST(DrawImgDir, FollowsThePreviewPath) {
    rt::TempDir dir;
    VTSetPreViewPath(dir.path());
    std::string out = "unchanged";
    ASSERT_EQ(VTGetDrawImgDir(out), 0u);
    EXPECT_EQ(out, dir.path() + "/DrawImg/");
    EXPECT_TRUE(rt::Exists(out));
    // A regular file in the place of the parent directory makes creating DrawImg fail, and the
    // output string must then keep its old value.
    rt::WriteFile(dir / "blocker", "x");
    VTSetPreViewPath(dir / "blocker");
    out = "unchanged";
    EXPECT_NE(VTGetDrawImgDir(out), 0u);
    EXPECT_EQ(out, "unchanged");
    // Unset, it lies in the user's own temp directory, not at the root.
    setenv("TMPDIR", dir.path().c_str(), 1);
    VTSetPreViewPath("");
    ASSERT_EQ(VTGetDrawImgDir(out), 0u);
    EXPECT_EQ(out, VTGetUserTempRoot() + "DrawImg/");
    // rfind with position 0 can match at the start only, so this is a prefix test.
    EXPECT_EQ(out.rfind(dir.path(), 0), 0u) << out;
    // TMPDIR belongs to the whole process and points into dir, which is removed at the end of this
    // test, so it must not stay set for later ones.
    simtmp::RestoreTmpDir();
}
