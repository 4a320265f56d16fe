// The shipped library through dlopen, as a host program uses it: the text
// lookups, the error-table file, start-up and release, and the operations
// that have not landed yet.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

// Loads the library once for the whole suite and calls its exports by name, checking the codes
// they return, the lengths they write back and the texts or pictures they make. The tests share
// one handle and so the library's state in this process: those that start it release it at their
// end, and those that expect the "not initialised" code count on that. The order in the file
// matters as well, since the log folder test has to run before anything else uses the library. The
// function type given with each name must match the export, because nothing checks it at the call.
class M420Library : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // RTLD_NOW resolves the library's functions here, so a missing dependency fails the load
        // with a message and not some later call. RTLD_LOCAL keeps its symbols out of the
        // program's global scope; the tests reach them through dlsym.
        handle_ = dlopen(M420_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
    }
    static void TearDownTestSuite() {
        // The handle is null when the load failed, and dlclose must not be given that.
        if (handle_) dlclose(handle_);
        handle_ = nullptr;
    }
    // F is a plain function type, such as Lookup, and the result is a pointer to it. A name the
    // library does not export is recorded as a failure under that name before the null pointer is
    // returned.
    template <class F>
    static F* Fn(const char* name) {
        void* sym = dlsym(handle_, name);
        EXPECT_NE(sym, nullptr) << name;
        return reinterpret_cast<F*>(sym);
    }
    static void* handle_;
};
void* M420Library::handle_ = nullptr;

using Lookup = unsigned int(unsigned int, char*, int*);

}  // namespace

TEST_F(M420Library, LogBeforeStartUpGoesToTheLibraryFolder) {
    // The first test of the program: nothing has named a log folder yet.
    char text[64];
    int length = sizeof text;
    // Called only for its side effect, so the result is not looked at: a status text lookup, with
    // the library not started, must be enough to create the folder.
    Fn<Lookup>("M420QeTranslatePrtCode")(1000, text, &length);
    // TMPDIR has to be set, since a std::string cannot be made from a null pointer. With
    // TMPDIR=/tmp and user id 1000 the folder is /tmp/vtsdk-1000/M420Log.
    const std::string root = std::string(std::getenv("TMPDIR")) + "/vtsdk-" + std::to_string(geteuid()) + "/M420Log";
    struct stat st{};
    EXPECT_EQ(stat(root.c_str(), &st), 0) << root;
}

TEST_F(M420Library, LookupResultsAsOneTable) {
    const std::string notInit = "Dynamic link library is not initialized, please initialize first.";
    const std::string noSuch = "There is no such error code";
    struct Case {
        // The length argument goes both ways: `capacity` is what the call is given and `after`
        // what it must leave there. An empty `text` means the buffer is not compared.
        const char* fn; unsigned code; int capacity; bool nullBuffer; unsigned result; int after; std::string text;
    };
    // The exports differ in what their result means, so one rule cannot serve them all. For
    // 0x808006 M420QeGetErrorInfo returns 1 and leaves the length at 100, while the other two
    // return 0, add a space to the text and set the length to 10, the characters without the
    // terminator. A buffer that is too small gets the size needed with the terminator: the unknown
    // code's text has 27 characters, so a capacity of 16 comes back as 28.
    const Case cases[] = {
        {"M420QeGetErrorInfo", 0x80000B, 4, false, 0, int(notInit.size()) + 1, ""},
        {"M420QeGetErrorInfo", 0x80000B, int(notInit.size()) + 1, false, 1, int(notInit.size()) + 1, notInit},
        {"M420QeGetErrorInfo", 0x800011, 28, false, 0, 28, noSuch},
        {"M420QeGetErrorInfo", 0x80000B, 100, true, 1, 100, ""},
        {"M420QeGetErrorOuterInfo", 0x800014, 16, false, 0, 28, ""},
        {"M420QeGetErrorOuterInfo", 0x800014, 28, false, 1, 28, noSuch},
        {"M420QeGetErrorOuterInfo", 0x808006, 100, false, 0, 10, "Card jam. "},
        {"M420QeTranslateSDKErrCode", 0x810011, 28, false, 1, 28, noSuch},
        {"M420QeTranslateSDKErrCode", 0x80000B, 100, true, 1, 100, ""},
        {"M420QeTranslateSDKErrCode", 0x808006, 100, false, 0, 10, "Card jam. "},
        {"M420QeGetErrorInfo", 0x808006, 100, false, 1, 100, "Card jam."},
    };
    for (const Case& c : cases) {
        char buffer[128];
        // Filled with a letter and not zeros, so a terminator found below was written by the call.
        std::memset(buffer, 'x', sizeof buffer);
        // A copy, because the call overwrites it and the table is constant.
        int capacity = c.capacity;
        const unsigned result = Fn<Lookup>(c.fn)(c.code, c.nullBuffer ? nullptr : buffer, &capacity);
        EXPECT_EQ(result, c.result) << c.fn << " " << std::hex << c.code;
        EXPECT_EQ(capacity, c.after) << c.fn << " " << std::hex << c.code;
        // The rows with too small a buffer have no text, so a buffer that may lack a terminator is
        // not read as a string.
        if (!c.nullBuffer && !c.text.empty()) {
            EXPECT_EQ(std::string(buffer), c.text) << c.fn;
        }
    }
}

// A known code's text with a full-width comma, and the unknown code's, in the
// locale's code set: UTF-8 here, GBK under a Chinese code-page locale.
TEST_F(M420Library, TextsInTheLocaleCodeSet) {
    const std::string tail = "Please select a printer and try again";
    // The comma, and "版本信息：" of the library's information text.
    const std::string utf8Label = "\xE7\x89\x88\xE6\x9C\xAC\xE4\xBF\xA1\xE6\x81\xAF\xEF\xBC\x9A";
    // The comma takes three bytes in the UTF-8 rows and two in the GBK row, so the expected length
    // is measured from the text below and not written as a number.
    struct Case { const char* locale; std::string comma, label; } cases[] = {
        {"C.UTF-8", "\xEF\xBC\x8C", utf8Label},
        {"zh_CN.UTF-8", "\xEF\xBC\x8C", utf8Label},
        {"zh_CN.GBK", "\xA3\xAC", "\xB0\xE6\xB1\xBE\xD0\xC5\xCF\xA2\xA3\xBA"}};
    ASSERT_EQ(Fn<unsigned int()>("M420QeLibInit")(), 0u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // The library was started before the loop, so the change has to reach its texts without a
        // restart. LC_ALL overrides the other locale variables.
        setenv("LC_ALL", c.locale, 1);
        char info[512] = {};
        int infoLen = sizeof info;
        EXPECT_EQ(Fn<unsigned int(void*, int*)>("M420QeGetDLibInfo")(info, &infoLen), 0u);
        // Only the start of the information text is fixed: the label in the locale's bytes, then
        // "V". What follows it is left open.
        EXPECT_EQ(std::string(info).find(c.label + "V"), 0u) << info;
        for (const char* fn : {"M420QeTranslateSDKErrCode", "M420QeGetErrorOuterInfo"}) {
            char text[128] = {};
            int length = sizeof text;
            EXPECT_EQ(Fn<Lookup>(fn)(0x5010004, text, &length), 0u) << fn;
            EXPECT_EQ(std::string(text), "The current thread does not select a printer" + c.comma + tail) << fn;
            EXPECT_EQ(length, static_cast<int>(std::strlen(text))) << fn;
            // The call before left the length of its own text here, so the full capacity has to be
            // given again.
            length = sizeof text;
            EXPECT_EQ(Fn<Lookup>(fn)(0x810011, text, &length), 1u) << fn;
            EXPECT_STREQ(text, "There is no such error code") << fn;
        }
    }
    // The environment belongs to the whole process; without this the tests after it would get
    // their texts in the last locale of the table.
    unsetenv("LC_ALL");
    EXPECT_EQ(Fn<unsigned int()>("M420QeLibClear")(), 0u);
}

TEST_F(M420Library, StartUpReleaseAndOperationsNotYetBuilt) {
    auto init = Fn<unsigned int()>("M420QeLibInit");
    auto clear = Fn<unsigned int()>("M420QeLibClear");
    auto reset = Fn<unsigned int()>("M420QePrtReset");
    auto italic = Fn<unsigned int(int)>("M420QeSetTextIsItalic");
    // Holds only if the tests before this one released the library.
    EXPECT_EQ(clear(), 0x80000Bu);
    ASSERT_EQ(init(), 0u);
    // The refused second start is not counted: the one release below succeeds and the next finds
    // the library already released.
    EXPECT_EQ(init(), 0x80000Du);
    EXPECT_EQ(reset(), 0x5010004u);  // no printer selected on this thread
    EXPECT_EQ(italic(7), 0u);  // a flag: any non-zero value is true
    EXPECT_EQ(clear(), 0u);
    EXPECT_EQ(clear(), 0x80000Bu);
    ASSERT_EQ(init(), 0u);  // a released library starts again
    EXPECT_EQ(clear(), 0u);
}

// Before start-up most exports answer "not initialised" whatever their
// pointers; three check their pointers (and one its mode) first.
TEST_F(M420Library, PointerChecksComeFirstOnlyWhereTheyShould) {
    using ManufEx = unsigned int(char*, int*, char*, int*, char*, int*, char*, int*, char*, int*, char*, int*);
    using Manuf = unsigned int(char*, int*, char*, int*, char*, int*, char*, int*, char*, int*);
    using CardRW = unsigned int(int, unsigned short*, unsigned short*, unsigned short*, unsigned short*);
    // A valid target for each pointer of M420QeCardSettingsRW, so its two rows differ only in the
    // mode: 5 is refused as out of range, while 0 passes that check and meets the start-up check.
    unsigned short v = 0;
    struct Case {
        const char* what;
        // Wraps exports of different signatures in one type, so they fit one table. Nothing is
        // called until the loop runs.
        std::function<unsigned()> call;
        unsigned code;
    };
    // The library must not be started here. A row with 0x80000B shows that the start-up check came
    // first, one with 0x800000 or 0x80000A that an argument was checked before it. The two
    // manufacturer exports get the same null pointers and still answer differently, so the order
    // belongs to each export and cannot be made uniform without breaking a row.
    const Case cases[] = {
        {"GetPrtManufInfoEX, null pointers",
         [] {
             return Fn<ManufEx>("M420QeGetPrtManufInfoEX")(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
         },
         0x80000B},
        {"GetPrtManufInfo, null pointers",
         [] {
             return Fn<Manuf>("M420QeGetPrtManufInfo")(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                       nullptr, nullptr, nullptr);
         },
         0x800000},
        {"GetPrtInfo, null pointers",
         [] {
             return Fn<unsigned int(unsigned int*, unsigned int*, unsigned int*, unsigned int*)>("M420QeGetPrtInfo")(
                 nullptr, nullptr, nullptr, nullptr);
         },
         0x800000},
        {"CardSettingsRW, mode 5", [&] { return Fn<CardRW>("M420QeCardSettingsRW")(5, &v, &v, &v, &v); }, 0x80000A},
        {"CardSettingsRW, read", [&] { return Fn<CardRW>("M420QeCardSettingsRW")(0, &v, &v, &v, &v); }, 0x80000B},
        {"IsFeederEmpty, null pointer", [] { return Fn<unsigned int(int*)>("M420QeIsFeederEmpty")(nullptr); }, 0x80000B},
        {"DrawImage, null path",
         [] {
             return Fn<unsigned int(double, double, double, double, const char*, int)>("M420QeDrawImage")(
                 0, 0, 10, 10, nullptr, 0);
         },
         0x800000},
        {"DrawImageBuffer, null data",
         [] {
             return Fn<unsigned int(double, double, double, double, const unsigned char*, unsigned int, int, int)>(
                 "M420QeDrawImageBuffer")(0, 0, 10, 10, nullptr, 16, 0, 0);
         },
         0x80000B},
        {"GetPreviewImg, null pointers",
         [] { return Fn<unsigned int(const char*, char*, int*)>("M420QeGetPreviewImg")(nullptr, nullptr, nullptr); },
         0x800000},
    };
    for (const Case& c : cases) EXPECT_EQ(c.call(), c.code) << c.what;
}

TEST_F(M420Library, TimeOutsAndEnumerationChecks) {
    auto init = Fn<unsigned int()>("M420QeLibInit");
    auto clear = Fn<unsigned int()>("M420QeLibClear");
    auto usbTimes = Fn<unsigned int(int, int)>("M420QeUsbSetTimeOut");
    auto tcpTimes = Fn<unsigned int(int, int)>("M420QeTcpSetTimeout");
    auto enumUsb = Fn<unsigned int(char*, unsigned int*, int*)>("M420QeEnumUsbPrt");
    char list[256];
    unsigned int size = sizeof list;
    int count = 0;
    // Zero times are accepted once the library runs, as the table below shows, so this code can
    // only come from the missing start-up.
    EXPECT_EQ(usbTimes(0, 0), 0x80000Bu);
    EXPECT_EQ(enumUsb(list, &size, &count), 0x80000Bu);
    ASSERT_EQ(init(), 0u);
    struct Case { int read, write; unsigned result; };
    // Zero is allowed, and a negative value in either place is enough for a refusal. Both the USB
    // and the TCP export must answer alike.
    for (const Case& c : {Case{0, 0, 0}, Case{3000, 5000, 0}, Case{-1, 0, 0x80000A}, Case{0, -5, 0x80000A}}) {
        EXPECT_EQ(usbTimes(c.read, c.write), c.result) << c.read << "/" << c.write;
        EXPECT_EQ(tcpTimes(c.read, c.write), c.result) << c.read << "/" << c.write;
    }
    // Here and in the call with a null size the library is started, so the null pointer alone
    // decides the code.
    EXPECT_EQ(enumUsb(nullptr, &size, &count), 0x800000u);
    // Both status-text exports run the same operation.
    for (const char* name : {"M420QeTranslatePrtCode", "M420QeGetCheckStatusMsg"}) {
        char text[64] = {};
        int length = sizeof text;
        EXPECT_EQ(Fn<Lookup>(name)(3001, text, &length), 0u) << name;
        EXPECT_STREQ(text, "Card jam") << name;
        // The length comes back without the terminator: "Card jam" has 8 characters. The call
        // after this one passes that 8 on as its capacity and must still report the unknown code.
        EXPECT_EQ(length, 8) << name;
        EXPECT_EQ(Fn<Lookup>(name)(5000, text, &length), 0x80800Cu) << name;
    }
    EXPECT_EQ(enumUsb(list, nullptr, &count), 0x800000u);
    EXPECT_EQ(clear(), 0u);
}

TEST_F(M420Library, ErrorFileExport) {
    // This export returns a plain int, 0 or -1, and not one of the library's codes. It has to work
    // without a start-up, since none is done here.
    auto gen = Fn<int(const char*)>("M420QeGenErrFile");
    EXPECT_EQ(gen(nullptr), -1);
    EXPECT_EQ(gen("/nonexistent-dir/x/errors.txt"), -1);
    const std::string path = testing::TempDir() + "/m420_errors.txt";
    ASSERT_EQ(gen(path.c_str()), 0);
    std::ifstream in(path, std::ios::binary);
    int lines = 0;
    // getline also counts a last line that has no newline, so the number does not depend on how
    // the file ends. It changes with each line added to or taken from the error table.
    for (std::string line; std::getline(in, line);) ++lines;
    EXPECT_EQ(lines, 271);
}


// Values no range admits (not a number, infinite, negative, huge) get the
// code of the range or of the parameter and draw nothing; a symbology zint
// does not know draws no stand-in Code 128.
TEST_F(M420Library, NumbersOutOfRangeAreRefusedAndDrawNothing) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    // The code depends on the call: positions, sizes, the font and the image scale give kRange,
    // the text spacing kInvalid, the half film offset its own code, and an unknown symbology
    // kEncode, which comes only when the barcode is drawn.
    const unsigned kRange = 0x80000A, kInvalid = 0x800001, kEncode = 0x5800001, kHalfOffset = 0x1008001;
    using Pos = unsigned int(double, double, double, double, const char*, int);
    using Text = unsigned int(double, double, double, double, const wchar_t*, int);
    using Rgn = unsigned int(double, double, double, double, unsigned char, unsigned char);
    const std::string png = std::string(std::getenv("TMPDIR")) + "/dot.png";
    // A real, readable picture, so the image rows can fail only for their numbers. It is black, so
    // if one were drawn it would darken the preview checked at the end. Needs Python with PIL on
    // the machine.
    ASSERT_EQ(std::system(("/usr/bin/python3 -c \"from PIL import Image; Image.new('RGB',(8,8),(0,0,0)).save('" + png +
                           "')\"").c_str()),
              0);
    const char* pic = png.c_str();
    ASSERT_EQ(Fn<unsigned int()>("M420QeLibInit")(), 0u);
    // Drops whatever is on the canvas, since the check at the end reads the whole face. The result
    // does not matter here.
    Fn<unsigned int()>("M420QeClearCanvas")();
    Fn<unsigned int(int, int)>("M420QePrepareCanvas")(0, 0);  // the printer's resolution fails: none is selected
    struct Case {
        const char* what;
        std::function<unsigned()> call;
        unsigned code;
    };
    // These helpers leave only the numbers open and fill in arguments the library accepts, so a
    // refusal can only be due to a number or to a setting made by an earlier row.
    auto bar = [](double x, double y, double w, double h) { return Fn<Pos>("M420QeDrawBarCode")(x, y, w, h, "4711", 0); };
    auto image = [&](double x, double y, double w, double h) { return Fn<Pos>("M420QeDrawImage")(x, y, w, h, pic, 0); };
    auto text = [](double x, double y, double w, double h) { return Fn<Text>("M420QeDrawText")(x, y, w, h, L"x", 0); };
    auto coat = [](double x, double y, double w, double h) { return Fn<Rgn>("M420QeSetCoatRgn")(x, y, w, h, 1, 1); };
    auto font = [](float size) { return Fn<unsigned int(const wchar_t*, float)>("M420QeSetFont")(L"Liberation Sans", size); };
    auto spacing = [](double l, double c) { return Fn<unsigned int(double, double)>("M420QeSetTextSpacing")(l, c); };
    auto half = [](double mm) { return Fn<unsigned int(double)>("M420QeSetHalfFilmOffset")(mm); };
    auto para = [](int symbology) { return Fn<unsigned int(int, int, int)>("M420QeSetBarCodePara")(symbology, 0, 0); };
    // The order of the rows matters, because settings last from one call to the next. Symbology
    // 99999 is accepted with 0 and fails only in the barcode row after it; "symbology back" then
    // sets 20, without which the barcode rows below would not be tested for their numbers with a
    // symbology that can be drawn. The other "back" rows also show that a good value is still
    // taken after the refusals.
    const Case cases[] = {
        {"symbology 99999", [&] { return para(99999); }, 0},  // not checked here
        {"barcode of 99999", [&] { return bar(5, 5, 40, 10); }, kEncode},
        {"symbology -1", [&] { return para(-1); }, 0},
        {"barcode of -1", [&] { return bar(5, 5, 40, 10); }, kEncode},
        {"symbology back", [&] { return para(20); }, 0},
        {"barcode x nan", [&] { return bar(nan, 5, 40, 10); }, kRange},
        {"barcode y -inf", [&] { return bar(5, -inf, 40, 10); }, kRange},
        {"barcode width inf", [&] { return bar(5, 5, inf, 10); }, kRange},
        {"image x nan", [&] { return image(nan, 5, 10, 10); }, kRange},
        {"image y nan", [&] { return image(5, nan, 10, 10); }, kRange},
        {"image width nan", [&] { return image(5, 5, nan, 10); }, kRange},
        {"image height 1e300", [&] { return image(5, 5, 10, 1e300); }, kRange},
        {"image width -1", [&] { return image(5, 5, -1, 10); }, kRange},
        {"text x nan", [&] { return text(nan, 5, 10, 10); }, kRange},
        {"text y inf", [&] { return text(5, inf, 10, 10); }, kRange},
        {"watermark x nan",
         [&] { return Fn<unsigned int(double, double, double, double, const char*)>("M420QeDrawWaterMark")(nan, 5, 10, 10, pic); },
         kRange},
        {"font nan", [&] { return font(static_cast<float>(nan)); }, kRange},
        {"font inf", [&] { return font(static_cast<float>(inf)); }, kRange},
        {"font 1e6", [&] { return font(1e6f); }, kRange},
        {"font -12", [&] { return font(-12.0f); }, kRange},
        {"image scale nan",
         [&] { return Fn<unsigned int(int, int, float)>("M420QeSetImagePara")(0, 0, static_cast<float>(nan)); }, kRange},
        {"line spacing nan", [&] { return spacing(nan, 0); }, kInvalid},
        {"char spacing inf", [&] { return spacing(1, inf); }, kInvalid},
        {"spacing back", [&] { return spacing(1, 0); }, 0},
        {"half offset nan", [&] { return half(nan); }, kHalfOffset},
        {"half offset inf", [&] { return half(inf); }, kHalfOffset},
        {"half offset -inf", [&] { return half(-inf); }, kHalfOffset},
        {"half offset 1e300", [&] { return half(1e300); }, kHalfOffset},
        {"coat region x nan", [&] { return coat(nan, 0, 10, 10); }, kRange},
        {"coat region w inf", [&] { return coat(0, 0, inf, 10); }, kRange},
        {"coat region back", [&] { return coat(0, 0, 0, 0); }, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.call(), c.code) << c.what;
    // Nothing of them reached the face: the preview is white.
    char name[128] = {};
    // Goes in as the buffer's size, as `plen` does below. The committed name is then the key to
    // the preview's path, so both steps are assertions: without them there is no picture to look
    // at.
    int len = sizeof name;
    ASSERT_EQ(Fn<unsigned int(char*, int*)>("M420QeCommitCanvas")(name, &len), 0u);
    char path[512] = {};
    int plen = sizeof path;
    ASSERT_EQ(Fn<unsigned int(const char*, char*, int*)>("M420QeGetPreviewImg")(name, path, &plen), 0u);
    std::string extrema;
    // The picture is turned to grey and its darkest and brightest values are printed. Both are 255
    // only if the whole face is white; a single black dot would give (0, 255).
    if (FILE* p = popen(("/usr/bin/python3 -c \"from PIL import Image; print(Image.open('" + std::string(path) +
                         "').convert('L').getextrema())\"").c_str(), "r")) {
        char line[64] = {};
        // If Python cannot be run or prints nothing, `extrema` stays empty and the comparison
        // below fails, so a missing tool does not pass for a white face.
        if (std::fgets(line, sizeof line, p)) extrema = line;
        pclose(p);
    }
    EXPECT_EQ(extrema, "(255, 255)\n");
    EXPECT_EQ(Fn<unsigned int()>("M420QeLibClear")(), 0u);
}

// Every drawing and setting call that takes a number refuses one that is no
// number or infinite, in each of its number arguments.
TEST_F(M420Library, NonFiniteNumbersAreRefusedByEveryNumberArgument) {
    const std::string png = std::string(std::getenv("TMPDIR")) + "/nf.png";
    ASSERT_EQ(std::system(("/usr/bin/python3 -c \"from PIL import Image; Image.new('RGB',(8,8),(0,0,0)).save('" + png +
                           "')\"").c_str()),
              0);
    const char* pic = png.c_str();
    std::ifstream file(png, std::ios::binary);
    // Reads the whole PNG file into memory. The extra parentheses around the first iterator keep
    // the line from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Despite the name these are the bytes of the encoded file, not raw pixels. They point into
    // `bytes`, which must live as long as the calls that use them.
    const auto* pixels = reinterpret_cast<const unsigned char*>(bytes.data());
    ASSERT_EQ(Fn<unsigned int()>("M420QeLibInit")(), 0u);
    Fn<unsigned int()>("M420QeClearCanvas")();
    Fn<unsigned int(int, int)>("M420QePrepareCanvas")(0, 0);
    using Args = std::array<double, 4>;
    using Pos = unsigned int(double, double, double, double, const char*, int);
    using Rgn = unsigned int(double, double, double, double, unsigned char, unsigned char);
    struct Family {
        const char* what;
        // Values the call accepts. Places beyond `count` are filler that the call does not read:
        // SetFont uses only the first of its four.
        Args good;
        int count;  // number arguments
        std::function<unsigned(const Args&)> call;
    };
    // Each set of good values is also run unchanged at the end and must return 0. Without that, an
    // export that refused everything would pass the loop of bad values. A new export that takes
    // numbers needs a row here, with `count` set to how many it takes.
    const Family families[] = {
        {"DrawText", {5, 5, 40, 10}, 4,
         [](const Args& a) {
             return Fn<unsigned int(double, double, double, double, const wchar_t*, int)>("M420QeDrawText")(a[0], a[1], a[2],
                                                                                                           a[3], L"x", 0);
         }},
        {"DrawBarCode", {5, 5, 40, 10}, 4, [](const Args& a) { return Fn<Pos>("M420QeDrawBarCode")(a[0], a[1], a[2], a[3], "4711", 0); }},
        {"DrawQRCode", {5, 5, 10, 10}, 4, [](const Args& a) { return Fn<Pos>("M420QeDrawQRCode")(a[0], a[1], a[2], a[3], "4711", 0); }},
        {"DrawImage", {5, 5, 10, 10}, 4, [&](const Args& a) { return Fn<Pos>("M420QeDrawImage")(a[0], a[1], a[2], a[3], pic, 0); }},
        {"DrawImageBuffer", {5, 5, 10, 10}, 4,
         [&](const Args& a) {
             return Fn<unsigned int(double, double, double, double, const unsigned char*, unsigned int, int, int)>(
                 "M420QeDrawImageBuffer")(a[0], a[1], a[2], a[3], pixels, static_cast<unsigned>(bytes.size()), 0, 0);
         }},
        {"DrawWaterMark", {5, 5, 10, 10}, 4,
         [&](const Args& a) {
             return Fn<unsigned int(double, double, double, double, const char*)>("M420QeDrawWaterMark")(a[0], a[1], a[2], a[3], pic);
         }},
        {"SetCoatRgn", {1, 1, 10, 10}, 4, [](const Args& a) { return Fn<Rgn>("M420QeSetCoatRgn")(a[0], a[1], a[2], a[3], 1, 1); }},
        {"SetYmcRgn", {1, 1, 10, 10}, 4,
         [](const Args& a) {
             return Fn<unsigned int(double, double, double, double, unsigned char, unsigned char, unsigned char)>(
                 "M420QeSetYmcRgn")(a[0], a[1], a[2], a[3], 1, 1, 0);
         }},
        {"SetKRgn", {1, 1, 10, 10}, 4, [](const Args& a) { return Fn<Rgn>("M420QeSetKRgn")(a[0], a[1], a[2], a[3], 1, 1); }},
        {"SetFont", {12, 0, 0, 0}, 1,
         [](const Args& a) {
             return Fn<unsigned int(const wchar_t*, float)>("M420QeSetFont")(L"Liberation Sans", static_cast<float>(a[0]));
         }},
        {"SetImagePara", {1, 0, 0, 0}, 1,
         [](const Args& a) { return Fn<unsigned int(int, int, float)>("M420QeSetImagePara")(0, 0, static_cast<float>(a[0])); }},
        {"SetTextSpacing", {1, 0, 0, 0}, 2,
         [](const Args& a) { return Fn<unsigned int(double, double)>("M420QeSetTextSpacing")(a[0], a[1]); }},
        {"SetHalfFilmOffset", {0, 0, 0, 0}, 1, [](const Args& a) { return Fn<unsigned int(double)>("M420QeSetHalfFilmOffset")(a[0]); }},
    };
    const double bad[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
    // One argument at a time is made bad while the others stay good, so a refusal points to that
    // argument. The nine exports with four numbers and the four smaller ones have 41 arguments
    // together, which makes 123 calls with the three bad values.
    for (const Family& f : families)
        for (int i = 0; i < f.count; ++i)
            for (double v : bad) {
                // A fresh copy for each call, so a bad value does not stay behind for the next
                // argument.
                Args a = f.good;
                a[static_cast<size_t>(i)] = v;
                // Any code but 0 will do, since the exports refuse with different codes; the test
                // above fixes which one for many of them.
                EXPECT_NE(f.call(a), 0u) << f.what << " argument " << i << " = " << v;
            }
    // The same calls with finite numbers are taken.
    for (const Family& f : families) EXPECT_EQ(f.call(f.good), 0u) << f.what;
    EXPECT_EQ(Fn<unsigned int()>("M420QeLibClear")(), 0u);
}
