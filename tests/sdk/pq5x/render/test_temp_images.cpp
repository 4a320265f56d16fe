// Temporary element and canvas pictures in the private DrawImg/ directory.
#include "render_test_util.h"

#include <dirent.h>
#include <sys/stat.h>

#include "render/VTTempImage.h"

using namespace rtest;

namespace {
// Sorted, because readdir promises no order and the tests compare whole lists. A directory that
// cannot be opened gives an empty list, so a missing picture shows up as a failed comparison.
// Skipping names that start with a dot also drops the . and .. entries.
std::vector<std::string> List(const std::string& dir) {
    std::vector<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') out.push_back(e->d_name);
        closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

class TempImages : public DrawTest {
protected:
    std::string Dir() { return m_dir + "/DrawImg/"; }
};

// The limit is ten characters, not bytes: the twelve ideographs are cut to ten, which still take
// 30 bytes of UTF-8. Dots survive inside a label, as in ..x, but a label made of just two dots
// becomes empty.
TEST(TempImageLabel, Table) {
    const struct { const char* in; const char* out; } cases[] = {
        {"Name: A*B", "NameAB"},
        {"$ab+c,d<e>f?g[h]i|j", "abcdefghij"},
        {"一二三四五六七八九十百千", "一二三四五六七八九十"},
        {"\x80\x81 tail", ""},
        {"ab\xe4\xb8", "ab"},  // a character cut short ends the label
        {"../x", "..x"},
        {"..", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(VTTempImageLabel(c.in), c.out) << c.in;
}

TEST_F(TempImages, SaveTempImageNamesAndModes) {
    CxImage img;
    img.Create(3, 2, 24);
    ASSERT_EQ(SaveTempImage(&img, "DrawText", "Name: A*B", 10, 20, 300, 40, nullptr), 0u);
    const std::string path = Dir() + "DrawText_10_20_300_40_NameAB.png";
    struct stat st;
    ASSERT_EQ(lstat(path.c_str(), &st), 0) << path;
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(lstat(Dir().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A link planted at the name is not written through.
    const std::string target = m_dir + "/victim";
    ASSERT_EQ(symlink(target.c_str(), (Dir() + "DrawText_1_1_1_1_x.png").c_str()), 0);
    EXPECT_NE(SaveTempImage(&img, "DrawText", "x", 1, 1, 1, 1, nullptr), 0u);
    // The link dangled from the start, so a write that followed it would have created the target
    // and lstat would succeed.
    EXPECT_NE(lstat(target.c_str(), &st), 0);
}

TEST_F(TempImages, DrawOperationsSaveWhileTheSwitchIsOn) {
    void* c = Canvas(100, 50);
    int idx = -1;
    m_draw.SetSaveTempImage(1);
    ASSERT_EQ(m_draw.DrawBarCode(c, 1, 2, 30, 10, "AB12", &idx), 0u);
    m_draw.SetSaveTempImage(0);
    ASSERT_EQ(m_draw.DrawBarCode(c, 1, 2, 30, 10, "CD34", &idx), 0u);
    // The whole list is compared, so a file for CD34, drawn with the switch off, would fail here
    // too.
    EXPECT_EQ(List(Dir()), std::vector<std::string>{"DrawBarCode_1_2_30_10_AB12.png"});
}

TEST_F(TempImages, SaveAllTmpImgsWritesCompressedElementAndCanvasFiles) {
    void* c = Canvas(200, 100);
    int idx = -1;
    EXPECT_EQ(m_draw.SaveAllTmpImgs(c, "K", "11", "22"), 30116u);  // no elements
    ASSERT_EQ(m_draw.SetTextFont(c, "Liberation Sans", 8.0f), 0u);
    ASSERT_EQ(m_draw.DrawTextInString(c, 0, 0, 150, 60, "Hi", &idx), 0u);
    ASSERT_EQ(m_draw.DrawRectangle(c, 1, 1, 5, 5, &idx), 0u);
    EXPECT_EQ(m_draw.SaveAllTmpImgs(c, "K", "11", "22"), 30100u);  // not committed: elements only
    ASSERT_EQ(m_draw.CommitCanvas(c), 0u);
    ASSERT_EQ(m_draw.SaveAllTmpImgs(c, "K", "11", "22"), 0u);
    std::vector<std::string> subs = List(Dir());
    // The refused call above and the successful one share a single subdirectory.
    ASSERT_EQ(subs.size(), 1u);
    EXPECT_NE(subs[0].find("-pid11"), std::string::npos);
    const std::vector<std::string> files = List(Dir() + subs[0]);
    int text = 0, canvas = 0;
    for (const std::string& f : files) {
        EXPECT_NE(f.find("_pid11_tid22_K_"), std::string::npos) << f;
        // The rectangle gets no file of its own: it would land in the else branch and raise canvas
        // to 2.
        if (f.find("_DrawText_X") != std::string::npos) ++text;
        else ++canvas;
        const std::vector<uint8_t> bytes = ReadFile(Dir() + subs[0] + "/" + f);
        ASSERT_GT(bytes.size(), 8u);
        EXPECT_NE(bytes[0], 0x89);  // compressed, no longer a plain PNG
    }
    EXPECT_GE(text, 1);    // both calls write one; within one millisecond the names coincide
    EXPECT_EQ(canvas, 1);
    std::string name;
    int x, y, w, h;
    // Indexes start at 0: with the text and the rectangle stored, 2 is one past the end and 1 is
    // the rectangle.
    EXPECT_EQ(GetDrawElemetDesc(C(c), 2, name, x, y, w, h), 103u);
    ASSERT_EQ(GetDrawElemetDesc(C(c), 1, name, x, y, w, h), 0u);
    EXPECT_EQ(name, "Rectangle");
}
