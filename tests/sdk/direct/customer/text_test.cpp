// Wide text as a customer's program passes it, through the shipped library:
// the previews of two faces compared. A surrogate pair widened unit by unit
// draws as its one character; CJK text in a Latin font is drawn from a face
// that has it, so two different characters no longer print the same box.
#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class M420Text : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/m420txXXXXXX";
        dir_ = mkdtemp(tmpl);
        setenv("TMPDIR", dir_.c_str(), 1);
        ASSERT_EQ(system(("cp '" M420_SDK_DIR "'/* '" + dir_ + "/'").c_str()), 0u);
        so_ = dlopen((dir_ + "/libVTDirect420QeApp.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(so_, nullptr) << dlerror();
        ASSERT_EQ(Fn<unsigned()>("M420QeLibInit")(), 0u);
    }
    void TearDown() override {
        if (so_) {
            Fn<unsigned()>("M420QeLibClear")();
            dlclose(so_);
        }
        system(("rm -rf '" + dir_ + "'").c_str());
    }
    template <class F>
    F* Fn(const char* name) {
        return reinterpret_cast<F*>(dlsym(so_, name));
    }
    // The preview's bytes of a face with one text in the given font.
    std::string Face(const wchar_t* font, const wchar_t* text) {
        EXPECT_EQ(Fn<unsigned(int, int)>("M420QePrepareCanvas")(0, 0), 0u);
        EXPECT_EQ(Fn<unsigned(const wchar_t*, float)>("M420QeSetFont")(font, 20.0f), 0u);
        EXPECT_EQ(Fn<unsigned(double, double, double, double, const wchar_t*, int)>("M420QeDrawText")(5, 5, 60, 15, text, 0), 0u);
        char name[64] = {};
        int len = sizeof name;
        EXPECT_EQ(Fn<unsigned(char*, int*)>("M420QeCommitCanvas")(name, &len), 0u);
        char path[512] = {};
        len = sizeof path;
        EXPECT_EQ(Fn<unsigned(const char*, char*, int*)>("M420QeGetPreviewImg")(name, path, &len), 0u);
        std::ifstream f(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Every line of the library's log files that holds what.
    std::vector<std::string> LogLines(const std::string& what) const {
        std::vector<std::string> out;
        std::error_code ec;
        const std::string root = dir_ + "/vtsdk-" + std::to_string(geteuid()) + "/M420Log";
        for (const auto& e : std::filesystem::recursive_directory_iterator(root, ec)) {
            if (!e.is_regular_file()) continue;
            std::ifstream f(e.path(), std::ios::binary);
            for (std::string line; std::getline(f, line);) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (line.find(what) != std::string::npos) out.push_back(line);
            }
        }
        return out;
    }
    std::string dir_;
    void* so_ = nullptr;
};

}  // namespace

TEST_F(M420Text, SurrogatePairWidenedUnitByUnitIsOneCharacter) {
    const wchar_t pair[] = {0xD842, 0xDFB7, 0};  // U+20BB7 in UTF-16
    const wchar_t point[] = {0x20BB7, 0};
    const std::string a = Face(L"Noto Sans CJK SC", pair), b = Face(L"Noto Sans CJK SC", point);
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b);
}

TEST_F(M420Text, CjkInALatinFontFallsBack) {
    const std::string zhong = Face(L"Liberation Sans", L"\u4E2D"), wen = Face(L"Liberation Sans", L"\u6587");
    ASSERT_FALSE(zhong.empty());
    EXPECT_TRUE(zhong != wen);
}

// The drawn text is logged as text, after the checks; a refused one is not.
TEST_F(M420Text, DrawnTextIsLoggedAsItsCharacters) {
    using DrawText = unsigned(double, double, double, double, const wchar_t*, int);
    ASSERT_EQ(Fn<unsigned(int, int)>("M420QePrepareCanvas")(0, 0), 0u);
    ASSERT_EQ(Fn<unsigned(const wchar_t*, float)>("M420QeSetFont")(L"Noto Sans CJK SC", 12.0f), 0u);
    EXPECT_NE(Fn<DrawText>("M420QeDrawText")(5, 5, 0, 10, L"Refused", 0), 0u);
    EXPECT_EQ(Fn<DrawText>("M420QeDrawText")(5, 5, 60, 10, L"Card \u4E2D\U0001F600", 0), 0u);
    const auto lines = LogLines("[param--szText]");
    ASSERT_EQ(lines.size(), 1u);
    const std::string want = "[param--szText]: Card \u4E2D\U0001F600";
    ASSERT_GE(lines[0].size(), want.size());
    EXPECT_EQ(lines[0].substr(lines[0].size() - want.size()), want) << lines[0];
}
