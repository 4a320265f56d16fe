// The library from the SDK folder through dlopen: its export list, the
// lifecycle before and after initialisation, the error lookups and the
// table file.
#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

// Opens the built library once for the whole suite and checks it from outside, through symbols
// looked up by name. The handle is shared, so the library's state carries over from test to test:
// a test that initialises it has to clear it again, because the next one expects to find it
// uninitialised. The missing-settings case works on a second copy in its own folder instead. Shell
// supplies the output of nm and of the Python checker, and the fixture's private temp folder holds
// the files the tests create.
const char* const kExports[] = {
#include "export_names.inc"
};

// Collects only what the command writes to standard output; a caller that wants error text too
// adds 2>&1. When popen fails, rc is left as it was, so callers preset it to -1 and a command that
// never started cannot pass for exit code 0.
std::string Shell(const std::string& cmd, int* rc = nullptr) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    const int status = pclose(p);
    if (rc) *rc = WEXITSTATUS(status);
    return out;
}

const std::string kLib = std::string(T710_SDK_DIR) + "/libVTRetransfer710App.so";

class T710Lib : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The log writes under the per-user temp root: keep it private.
        char tmpl[] = "/tmp/t710exportsXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp_ = tmpl;
        // Set before dlopen, so that code running while the library loads already sees the private
        // folder.
        setenv("TMPDIR", tmpl, 1);
        // RTLD_NOW makes an unresolved symbol fail here and not at some later call. RTLD_LOCAL
        // keeps these symbols out of the global scope, so the second copy opened further down does
        // not bind to them.
        so_ = dlopen(kLib.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(so_, nullptr) << dlerror();
    }
    static void TearDownTestSuite() {
        if (so_) dlclose(so_);
        Shell("rm -rf '" + tmp_ + "'");
    }
    // F has to match the export's real signature, since the cast from dlsym's pointer checks
    // nothing.
    template <class F>
    static F Fn(const char* name) {
        void* p = dlsym(so_, name);
        EXPECT_NE(p, nullptr) << name;
        return reinterpret_cast<F>(p);
    }
    static void* so_;
    static std::string tmp_;
};
void* T710Lib::so_ = nullptr;
std::string T710Lib::tmp_;

using Lookup = int (*)(unsigned int, char*, int*);
using Void = int (*)();

TEST_F(T710Lib, ExportsExactlyTheApi) {
    int rc = -1;
    const std::string out = Shell("nm -D --defined-only '" + kLib + "'", &rc);
    ASSERT_EQ(rc, 0);
    std::set<std::string> got;
    size_t pos = 0;
    while (pos < out.size()) {
        size_t end = out.find('\n', pos);
        if (end == std::string::npos) end = out.size();
        const std::string line = out.substr(pos, end - pos);
        pos = end + 1;
        const size_t sp = line.rfind(' ');
        if (sp == std::string::npos) continue;
        // A line of nm is 16 hex digits, a space, the type letter, a space and the name, so the
        // letter stands at index 17 and the name follows the last space. The length test keeps
        // shorter lines from being read past their end.
        const char type = line.size() > 17 ? line[17] : 0;
        if (type == 'T' || type == 'W' || type == 'D' || type == 'B') got.insert(line.substr(sp + 1));
    }
    const std::set<std::string> want(std::begin(kExports), std::end(kExports));
    // The set drops duplicates, so a name listed twice in the include file shows up here as a
    // smaller count. The fixed number also makes a deliberate change to the export list touch this
    // line.
    EXPECT_EQ(want.size(), 103u);
    EXPECT_EQ(got, want);
}

// The texts come in the locale's code set: GBK under a Chinese code-page
// locale, where the unknown code's 13 bytes fit the 16 asked for, and UTF-8
// elsewhere, where they are 19 and the capacity asked for says so.
TEST_F(T710Lib, LookupsBeforeAndAfterInit) {
    auto info = Fn<Lookup>("T710GetErrorInfo");
    auto outer = Fn<Lookup>("T710GetErrorOuterInfo");
    auto translate = Fn<Lookup>("T710TranslateSDKErrCode");
    auto init = Fn<Void>("T710LibInit");
    auto clear = Fn<Void>("T710LibClear");
    struct Locale {
        const char* name;
        std::string noSuch;  // the unknown code's text
        int noSuchCap;       // the capacity it asks for
        std::string comma;   // the full-width comma in a known code's text
        std::string label;   // "版本信息：" of the library's information text
    };
    const std::string utf8NoSuch = "\xE6\xB2\xA1\xE6\x9C\x89\xE8\xAF\xA5\xE9\x94\x99\xE8\xAF\xAF\xE7\xA0\x81";
    const std::string utf8Label = "\xE7\x89\x88\xE6\x9C\xAC\xE4\xBF\xA1\xE6\x81\xAF\xEF\xBC\x9A";
    const Locale locales[] = {
        {"zh_CN.GBK", "\xC3\xBB\xD3\xD0\xB8\xC3\xB4\xED\xCE\xF3\xC2\xEB", 16, "\xA3\xAC",
         "\xB0\xE6\xB1\xBE\xD0\xC5\xCF\xA2\xA3\xBA"},
        {"C.UTF-8", utf8NoSuch, 19, "\xEF\xBC\x8C", utf8Label},
        {"zh_CN.UTF-8", utf8NoSuch, 19, "\xEF\xBC\x8C", utf8Label},
    };
    // Round 0 ends with the init call, so the same checks run once on an uninitialised library and
    // once on an initialised one, and the answers have to be equal.
    for (int round = 0; round < 2; ++round) {
        for (const Locale& l : locales) {
            SCOPED_TRACE(std::string(round == 0 ? "before init, " : "after init, ") + l.name);
            setenv("LC_ALL", l.name, 1);
            char buf[128];
            int len = 64;
            memset(buf, 'x', sizeof buf);
            EXPECT_EQ(info(0x800011, buf, &len), 1);
            EXPECT_STREQ(buf, "Dynamic library is not initialized");
            EXPECT_EQ(len, 64);

            // Ten bytes are too few for this text: the call returns 0, raises len to the 60 it
            // needs and zeroes the ten bytes it was given, while the eleventh keeps its 'x'.
            len = 10;
            memset(buf, 'x', sizeof buf);
            EXPECT_EQ(outer(0x800011, buf, &len), 0);
            EXPECT_EQ(len, 60);
            EXPECT_EQ(std::string(buf, 10), std::string(10, '\0'));
            EXPECT_EQ(buf[10], 'x');

            const int fits = l.noSuchCap, tooSmall = l.noSuchCap - 1;
            // None of these codes has a text of its own: info returns 0 yet still writes the
            // fallback text, and translate returns 1. One byte under the capacity asked for is
            // refused even where the text would fit: under GBK, 15 is turned down and len comes
            // back as 16, although the text and its zero take 13.
            struct { unsigned code; int cap; int infoRet; int outerRet; int lenAfter; bool text; } cases[] = {
                {0, fits, 0, 1, fits, true},              {0x800004, fits, 0, 1, fits, true},
                {0x800004, tooSmall, 0, 1, fits, false},  {0x1810008, fits, 0, 1, fits, true},
            };
            for (const auto& c : cases) {
                SCOPED_TRACE(c.code);
                len = c.cap;
                memset(buf, 'x', sizeof buf);
                EXPECT_EQ(info(c.code, buf, &len), c.infoRet);
                EXPECT_EQ(len, c.lenAfter);
                if (c.text) {
                    EXPECT_EQ(std::string(buf), l.noSuch);
                    EXPECT_EQ(buf[l.noSuch.size() + 1], 'x');  // the text and its zero written, the rest untouched
                }
                len = c.cap;
                EXPECT_EQ(translate(c.code, buf, &len), c.outerRet);
            }
            // Exact fit: text length + 1 fits, text length does not.
            const std::string text = "Receive buffer too small";
            len = static_cast<int>(text.size()) + 1;
            EXPECT_EQ(info(0x800014, buf, &len), 1);
            EXPECT_EQ(buf, text);
            // The text has 24 characters, so 25 passed above; 24 is refused and len comes back as
            // 25.
            len = static_cast<int>(text.size());
            EXPECT_EQ(info(0x800014, buf, &len), 0);
            EXPECT_EQ(len, static_cast<int>(text.size()) + 1);
            EXPECT_EQ(translate(0x800014, buf, nullptr), 1);
            EXPECT_EQ(info(0x800014, nullptr, &len), 0);
            len = 128;
            // The return value of translate runs opposite to that of info: 0 goes with a known
            // code, 1 with the unknown codes and the null length above.
            EXPECT_EQ(translate(0x5010004, buf, &len), 0);
            EXPECT_EQ(std::string(buf),
                      "The current thread does not select a printer" + l.comma + "Please select a printer and try again");
            char dlib[512] = {};
            len = sizeof dlib;
            EXPECT_EQ(Fn<int (*)(void*, int*)>("T710GetDynamicLibInfo")(dlib, &len), 0);
            EXPECT_EQ(std::string(dlib).find(l.label + "V"), 0u) << dlib;
        }
        if (round == 0) ASSERT_EQ(init(), 0);
    }
    unsetenv("LC_ALL");
    EXPECT_EQ(clear(), 0);
}

TEST_F(T710Lib, Lifecycle) {
    auto init = Fn<Void>("T710LibInit");
    auto clear = Fn<Void>("T710LibClear");
    auto select = Fn<int (*)(const char*)>("T710SelectPrt");
    auto turnover = Fn<Void>("T710CardTurnover");
    // Clearing an uninitialised library is an error of its own, so this line also fails if an
    // earlier test left the library initialised.
    EXPECT_EQ(clear(), 0x800011);
    EXPECT_EQ(turnover(), 0x800011);
    EXPECT_EQ(init(), 0);
    EXPECT_EQ(init(), 0x800012);
    EXPECT_EQ(turnover(), 0x5010004);  // no printer selected on this thread
    EXPECT_EQ(select("usb"), 0x804000);  // never listed
    EXPECT_EQ(clear(), 0);
    EXPECT_EQ(clear(), 0x800011);
    EXPECT_EQ(init(), 0);
    EXPECT_EQ(clear(), 0);
}

// A copy of the library in a folder without its settings file.
TEST_F(T710Lib, InitFailsWithoutSettingsFile) {
    const std::string dir = tmp_ + "/nocfg";
    ASSERT_EQ(system(("mkdir -p '" + dir + "' && cp '" + kLib + "' '" + dir + "/'").c_str()), 0);
    void* so = dlopen((dir + "/libVTRetransfer710App.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(so, nullptr) << dlerror();
    auto init = reinterpret_cast<Void>(dlsym(so, "T710LibInit"));
    auto turnover = reinterpret_cast<Void>(dlsym(so, "T710CardTurnover"));
    EXPECT_EQ(init(), 0x810000);
    // A failed init leaves the library uninitialised, which is why the second attempt reports the
    // settings error again and not 0x800012, the code for a repeated init.
    EXPECT_EQ(turnover(), 0x800011);
    EXPECT_EQ(init(), 0x810000);  // may be tried again
    dlclose(so);
}

TEST_F(T710Lib, ErrorFileReadByPython) {
    auto gen = Fn<int (*)(const char*)>("T710GenErrFile");
    EXPECT_EQ(gen(nullptr), -1);
    EXPECT_EQ(gen((tmp_ + "/no/such/dir/file.txt").c_str()), -1);
    const std::string file = tmp_ + "/errors.txt";
    {
        FILE* f = fopen(file.c_str(), "w");
        ASSERT_NE(f, nullptr);
        fputs(std::string(100000, 'z').c_str(), f);  // replaced, not appended to
        // Closed before the generator runs, so that no buffered filler is flushed into the file
        // after the table has been written.
        fclose(f);
    }
    ASSERT_EQ(gen(file.c_str()), 0);
    int rc = -1;
    const std::string out = Shell(std::string("python3 '") + T710_ERRFILE_CHECK + "' '" + file + "' 2>&1", &rc);
    EXPECT_EQ(rc, 0) << out;
}

}  // namespace
