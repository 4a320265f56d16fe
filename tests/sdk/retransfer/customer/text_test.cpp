// Wide text as a customer's program passes it, through the shipped library:
// the previews of two faces compared. A surrogate pair widened unit by unit
// draws as its one character; CJK text in a Latin font is drawn from a face
// that has it, so two different characters no longer print the same box.
#include <dlfcn.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace {

class T710Text : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/t710txXXXXXX";
        dir_ = mkdtemp(tmpl);
        setenv("TMPDIR", dir_.c_str(), 1);
        ASSERT_EQ(system(("cp '" T710_SDK_DIR "'/* '" + dir_ + "/'").c_str()), 0);
        so_ = dlopen((dir_ + "/libVTRetransfer710App.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(so_, nullptr) << dlerror();
        ASSERT_EQ(Fn<int()>("T710LibInit")(), 0);
    }
    void TearDown() override {
        if (so_) {
            Fn<int()>("T710LibClear")();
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
        EXPECT_EQ(Fn<int(int, int)>("T710PrepareCanvas")(0, 0), 0);
        EXPECT_EQ(Fn<int(const wchar_t*, float)>("T710SetFont")(font, 20.0f), 0);
        EXPECT_EQ(Fn<int(double, double, double, double, const wchar_t*, int)>("T710DrawText")(5, 5, 60, 15, text, 0), 0);
        char name[64] = {};
        int len = sizeof name;
        EXPECT_EQ(Fn<int(char*, int*)>("T710CommitCanvas")(name, &len), 0);
        char path[512] = {};
        len = sizeof path;
        EXPECT_EQ(Fn<int(const char*, char*, int*)>("T710GetPreviewImg")(name, path, &len), 0);
        std::ifstream f(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    std::string dir_;
    void* so_ = nullptr;
};

}  // namespace

TEST_F(T710Text, SurrogatePairWidenedUnitByUnitIsOneCharacter) {
    const wchar_t pair[] = {0xD842, 0xDFB7, 0};  // U+20BB7 in UTF-16
    const wchar_t point[] = {0x20BB7, 0};
    const std::string a = Face(L"Noto Sans CJK SC", pair), b = Face(L"Noto Sans CJK SC", point);
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b);
}

TEST_F(T710Text, CjkInALatinFontFallsBack) {
    const std::string zhong = Face(L"Liberation Sans", L"\u4E2D"), wen = Face(L"Liberation Sans", L"\u6587");
    ASSERT_FALSE(zhong.empty());
    EXPECT_TRUE(zhong != wen);
}

// Status texts reach the program in its locale's encoding: UTF-8 here (the
// tests run under C.UTF-8), GBK for a library loaded under a Chinese
// code-page locale.
TEST_F(T710Text, StatusTextsInTheLocaleEncoding) {
    auto text = [](void* so, unsigned code) {
        char buf[64] = {};
        int len = sizeof buf;
        auto fn = reinterpret_cast<int (*)(unsigned, char*, int*)>(dlsym(so, "T710GetCheckStatusMsg"));
        EXPECT_EQ(fn(code, buf, &len), 0);
        return std::string(buf, static_cast<size_t>(len > 0 ? len : 0));
    };
    EXPECT_EQ(text(so_, 1001), "\xE6\x89\x93\xE5\x8D\xB0\xE6\x9C\xBA\xE5\xB0\xB1\xE7\xBB\xAA");  // 打印机就绪
    const std::string gbk = dir_ + "/gbk";
    ASSERT_EQ(system(("mkdir '" + gbk + "' && cp '" T710_SDK_DIR "'/* '" + gbk + "/'").c_str()), 0);
    setenv("LC_ALL", "zh_CN.GBK", 1);
    void* so = dlopen((gbk + "/libVTRetransfer710App.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(so, nullptr) << dlerror();
    EXPECT_EQ(reinterpret_cast<int (*)()>(dlsym(so, "T710LibInit"))(), 0);
    EXPECT_EQ(text(so, 1001), "\xB4\xF2\xD3\xA1\xBB\xFA\xBE\xCD\xD0\xF7");
    reinterpret_cast<int (*)()>(dlsym(so, "T710LibClear"))();
    dlclose(so);
    unsetenv("LC_ALL");
}
