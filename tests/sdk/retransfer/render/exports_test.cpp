// The canvas exports of the shipped library through dlopen: the argument
// checks as one table, and card faces drawn, committed and previewed, read
// back with outside tools (zbarimg decodes the codes, PIL counts colours).
#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "T710LogFiles.h"
#include "VTRetransfer710App.h"

namespace {

// Runs cmd through the shell and collects its standard output until end of file; error text is
// included only if the command redirects it. The exit code goes to rc when popen succeeds. If
// popen fails, the result is empty and rc keeps its old value, which is why callers start it at
// -1.
std::string Shell(const std::string& cmd, int* rc = nullptr) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    // pclose waits for the command to end, so a picture written by a script is complete on disk
    // when Shell returns.
    const int status = pclose(p);
    if (rc) *rc = WEXITSTATUS(status);
    return out;
}

const std::string kLib = std::string(T710_SDK_DIR) + "/libVTRetransfer710App.so";

// Loads the library once for the whole suite and resolves each export by name. The canvas and the
// drawing settings live in that one loaded copy and outlast a test, so each test begins with
// T710ClearCanvas and sets the values its checks depend on.
class CanvasExports : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char tmpl[] = "/tmp/t710canvasXXXXXX";
        // mkdtemp replaces the X characters in place, so the template has to be a writable array
        // and not a string literal.
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp_ = tmpl;
        // Set before dlopen, so that both the library's static initialisers and T710LibInit
        // already see the private directory. setenv copies the text, so the local array may go out
        // of scope.
        setenv("TMPDIR", tmpl, 1);
        // RTLD_NOW resolves every function symbol here, so an unresolved one fails the suite setup
        // with the dlerror text and not some later draw call. RTLD_LOCAL keeps the library's
        // symbols out of the lookup for other modules; the tests reach them through dlsym.
        so_ = dlopen(kLib.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(so_, nullptr) << dlerror();
        ASSERT_EQ(Fn<int (*)()>("T710LibInit")(), 0);
    }
    // Also copes with a setup that stopped early: without a handle there is nothing to clear or
    // close. T710LibClear has to run before dlclose, because its code is unmapped with the
    // library.
    static void TearDownTestSuite() {
        if (so_) {
            Fn<int (*)()>("T710LibClear")();
            dlclose(so_);
        }
        Shell("rm -rf '" + tmp_ + "'");
    }
    // Looks an export up at each use, so no function pointer is kept past dlclose. A missing name
    // is recorded as a failure naming the export.
    template <class F>
    static F Fn(const char* name) {
        void* p = dlsym(so_, name);
        EXPECT_NE(p, nullptr) << name;
        return reinterpret_cast<F>(p);
    }
// Takes the function type from the SDK header and the symbol name from the same token, so a call
// that does not fit the declaration fails to compile. T710(T710ClearCanvas)() becomes
// Fn<decltype(&::T710ClearCanvas)>("T710ClearCanvas")(). The address appears only inside decltype,
// so the test needs no link against the library.
#define T710(name) Fn<decltype(&::name)>(#name)
    // Commits the canvas and writes its preview; returns the preview path.
    static std::string CommitAndPreview() {
        char name[64] = {};
        // In and out: the buffer's capacity goes in, the length of the name comes out.
        int len = sizeof name;
        // The checks here are EXPECT because ASSERT returns without a value and so does not
        // compile in a function returning a string. After a failure the caller still gets whatever
        // is in path.
        EXPECT_EQ(T710(T710CommitCanvas)(name, &len), 0);
        // The two calls count differently: the commit includes the terminating zero, the preview
        // below does not. A name of 10 characters gives len 11, a path of 10 characters gives plen
        // 10.
        EXPECT_EQ(len, static_cast<int>(strlen(name)) + 1);
        char path[512] = {};
        int plen = sizeof path;
        EXPECT_EQ(T710(T710GetPreviewImg)(name, path, &plen), 0);
        EXPECT_EQ(plen, static_cast<int>(strlen(path)));
        return path;
    }
    static void* so_;
    // The tests also put their source pictures here, so the teardown removes those together with
    // the library's temporary files.
    static std::string tmp_;
};
void* CanvasExports::so_ = nullptr;
std::string CanvasExports::tmp_;

// The general refusals: a number outside its admitted range, a null pointer, and the code that the
// print region and text spacing calls use. They are written out as numbers so that a changed value
// in the library shows up as a failure.
constexpr int kRange = 0x80000A, kNull = 0x800000, kInvalid = 0x800001;

// The rows form one sequence and each depends on the canvas state left by those before it. Drawing
// and committing answer 0x5808004 until the row "prepare" succeeds, the portrait switch is refused
// from then on, and "clear" near the end reverses both. Moving a row across one of these points
// changes its expected code.
TEST_F(CanvasExports, ArgumentChecksAnswerInTheirOrder) {
    ASSERT_EQ(T710(T710ClearCanvas)(), 0);
    struct Case {
        const char* what;
        // std::function gives the rows one type, since some lambdas capture the local buffers and
        // others capture nothing.
        std::function<int()> call;
        int code;
    };
    char buf[64];
    // A capacity too small for any name. The refused commit writes the needed size back through
    // the reference, and the check after the loop reads it.
    int one = 1;
    // Many limits are fixed from both sides: font size 62 passes and 62.01 does not, threshold 250
    // passes and 251 does not. An image height of 56.49 gets past the range check and fails only
    // on the missing file, while 56.5 is refused as a range. For the print region the offset
    // counts: 0 + 2112 fits, 1 + 2112 = 2113 does not. A picture of size 0x0 is admitted at 0,0
    // only, where the null path is then what gets refused. Text may be wider than the card.
    const Case cases[] = {
        {"portrait 2", [] { return T710(T710SetCanvasPortrait)(2); }, kRange},
        {"prepare 0,1", [] { return T710(T710PrepareCanvas)(0, 1); }, 0x80C000},
        {"prepare 2,0", [] { return T710(T710PrepareCanvas)(2, 0); }, kRange},
        {"draw before prepare", [] { return T710(T710DrawQRCode)(1, 1, 10, 10, "x", 0); }, 0x5808004},
        {"commit before prepare", [&] { int l = sizeof buf; return T710(T710CommitCanvas)(buf, &l); }, 0x5808004},
        {"prepare", [] { return T710(T710PrepareCanvas)(0, 0); }, 0},
        {"portrait after prepare", [] { return T710(T710SetCanvasPortrait)(1); }, 0x5808019},
        {"sharpness 11", [] { return T710(T710SetImgSharpness)(11); }, kRange},
        {"sharpness 10", [] { return T710(T710SetImgSharpness)(10); }, 0},
        {"text colour -1", [] { return T710(T710SetTextColor)(-1, 0, 0); }, kRange},
        {"code colour 256", [] { return T710(T710SetCodeColor)(0, 0, 256); }, kRange},
        {"barcode rotation 45", [] { return T710(T710SetBarCodePara)(20, 0, 45); }, kRange},
        {"barcode hrt 2", [] { return T710(T710SetBarCodePara)(20, 2, 0); }, kRange},
        {"qr level 0", [] { return T710(T710SetQRCodePara)(0); }, kRange},
        {"qr level 5", [] { return T710(T710SetQRCodePara)(5); }, kRange},
        {"font 62", [] { return T710(T710SetFont)(L"Liberation Sans", 62.0f); }, 0},
        {"font 62.01", [] { return T710(T710SetFont)(L"Liberation Sans", 62.01f); }, kRange},
        {"font 0", [] { return T710(T710SetFont)(L"Liberation Sans", 0.0f); }, kRange},
        {"font not installed", [] { return T710(T710SetFont)(L"No Such Face", 12.0f); }, 0x580800A},
        {"font alias", [] { return T710(T710SetFont)(L"Arial", 12.0f); }, 0},
        {"strong 2", [] { return T710(T710SetTextIsStrong)(2); }, kRange},
        {"weight 6", [] { return T710(T710SetTextFontWeight)(6); }, kRange},
        {"weight 0", [] { return T710(T710SetTextFontWeight)(0); }, kRange},
        {"italic 2", [] { return T710(T710SetTextIsItalic)(2); }, kRange},
        {"underline -1", [] { return T710(T710SetTextIsUnderline)(-1); }, kRange},
        {"decorate", [] { return T710(T710SetTextDecorate)(1, 0, 2, 0); }, kRange},
        {"text rotation 30", [] { return T710(T710SetTextRotation)(30); }, kRange},
        {"image scale 1.0", [] { return T710(T710SetImagePara)(0, 0, 1.0f); }, 0},
        {"image scale 0.99", [] { return T710(T710SetImagePara)(0, 0, 0.99f); }, kRange},
        {"image scale 3.01", [] { return T710(T710SetImagePara)(0, 0, 3.01f); }, kRange},
        {"image white 2", [] { return T710(T710SetImagePara)(2, 0, 1.0f); }, kRange},
        {"halftone 3,250", [] { return T710(T710SetHalftoneMethod)(3, 250); }, 0},
        {"halftone 3,251", [] { return T710(T710SetHalftoneMethod)(3, 251); }, kRange},
        {"halftone 4", [] { return T710(T710SetAddImageMode)(4, 0); }, kRange},
        {"halftone back", [] { return T710(T710SetAddImageMode)(0, 127); }, 0},
        {"barcode 0 wide", [] { return T710(T710DrawBarCode)(1, 1, 0, 5, "1", 0); }, kRange},
        {"barcode K flag 2", [] { return T710(T710DrawBarCode)(1, 1, 5, 5, "1", 2); }, kRange},
        {"barcode null", [] { return T710(T710DrawBarCode)(1, 1, 5, 5, nullptr, 0); }, kNull},
        {"barcode too wide", [] { return T710(T710DrawBarCode)(1, 1, 89.5, 5, "1", 0); }, kRange},
        {"barcode gbk", [] { return T710(T710DrawBarCode)(1, 1, 30, 10, "\xD6\xD0\xCE\xC4", 0); }, 0x5800005},
        {"image 0x0 at 0,0 null", [] { return T710(T710DrawImage)(0, 0, 0, 0, nullptr, 0); }, kNull},
        {"image 0x0 at 1,0", [] { return T710(T710DrawImage)(1, 0, 0, 0, "x.png", 0); }, kRange},
        {"image 0x5", [] { return T710(T710DrawImage)(0, 0, 0, 5, "x.png", 0); }, kRange},
        {"image 89.4x56.5", [] { return T710(T710DrawImage)(0, 0, 89.4, 56.5, "x.png", 0); }, kRange},
        {"image 89.4x56.49 missing", [] { return T710(T710DrawImage)(0, 0, 89.4, 56.49, "/nonexistent.png", 0); },
         0x5808006},
        {"watermark 0x0 at 1,0", [] { return T710(T710DrawWaterMark)(1, 0, 0, 0, "x.png"); }, kRange},
        {"watermark missing", [] { return T710(T710DrawWaterMark)(0, 0, 10, 10, "/nonexistent.png"); }, 0x5808006},
        {"extra ribbon null id", [] { return T710(T710DrawExtraRibbon)(0, 0, 10, 10, "x.png", nullptr); }, kNull},
        {"extra ribbon unknown slice", [] { return T710(T710DrawExtraRibbon)(0, 0, 10, 10, "x.png", "Fl"); }, kRange},
        {"extra ribbon slice case", [] { return T710(T710DrawExtraRibbon)(0, 0, 10, 10, "x.png", "uv"); }, kRange},
        {"extra ribbon slice, missing picture",
         [] { return T710(T710DrawExtraRibbon)(0, 0, 10, 10, "/nonexistent.png", "UV"); }, 0x5808006},
        {"watermark halftone", [] { return T710(T710SetWaterMarkHalftone)(1, 100); }, 0},
        {"text 200 mm wide", [] { return T710(T710DrawText)(0, 0, 200, 10, L"x", 0); }, 0},
        {"text far off", [] { return T710(T710DrawText)(1e300, 0, 10, 10, L"x", 0); }, 0x580800C},
        {"text not a number", [] { return T710(T710DrawText)(0, std::nan(""), 10, 10, L"x", 0); }, 0x580800C},
        {"text box beyond any bitmap", [] { return T710(T710DrawText)(0, 0, 1e300, 1e300, L"x", 0); }, 0x5808002},
        {"text 0 high", [] { return T710(T710DrawText)(0, 0, 10, 0, L"x", 0); }, kRange},
        {"text null", [] { return T710(T710DrawText)(0, 0, 10, 10, nullptr, 0); }, kNull},
        {"watermark rotation 45", [] { return T710(T710SetWaterMarkParam)(45, 0); }, kRange},
        {"watermark mirror 2", [] { return T710(T710SetWaterMarkParam)(0, 2); }, kRange},
        {"region landscape full", [] { return T710(T710SetPrintRgnAndOffset)(0, 0, 2112, 1324, 0); }, 0},
        {"region x -1", [] { return T710(T710SetPrintRgnAndOffset)(-1, 0, 100, 100, 0); }, kInvalid},
        {"region too wide", [] { return T710(T710SetPrintRgnAndOffset)(1, 0, 2112, 100, 0); }, kInvalid},
        {"rotation 2", [] { return T710(T710SetPrintRotation)(2); }, kRange},
        {"commit null length", [&] { return T710(T710CommitCanvas)(buf, nullptr); }, kNull},
        {"commit length 1", [&] { return T710(T710CommitCanvas)(buf, &one); }, 0x5808005},
        {"preview unknown", [&] { int l = sizeof buf; return T710(T710GetPreviewImg)("nope", buf, &l); }, 0x5808008},
        {"preview null", [&] { return T710(T710GetPreviewImg)("nope", buf, nullptr); }, kNull},
        {"clear", [] { return T710(T710ClearCanvas)(); }, 0},
        {"watermark halftone no canvas", [] { return T710(T710SetWaterMarkHalftone)(1, 100); }, 0x5808004},
        {"portrait after clear", [] { return T710(T710SetCanvasPortrait)(1); }, 0},
        {"portrait back", [] { return T710(T710SetCanvasPortrait)(0); }, 0},
    };
    // Runs strictly in table order. EXPECT lets the remaining rows run after a mismatch, and the
    // row's name identifies it.
    for (const Case& c : cases) EXPECT_EQ(c.call(), c.code) << c.what;
    // The failed commit told the size it needs.
    EXPECT_GT(one, 1);
}

// The drawn text is logged once, by the drawing operation after its checks
// and the canvas object, one scope below the export.
TEST_F(CanvasExports, DrawnTextIsLoggedByItsOperationAfterTheChecks) {
    ASSERT_EQ(T710(T710ClearCanvas)(), 0);
    ASSERT_EQ(T710(T710PrepareCanvas)(0, 0), 0);
    struct Case {
        const char* what;
        double width;
        const wchar_t* text;
        int code;
        // Number of tagged log lines the call may add. The zeros for the refused rows show that
        // the argument checks come before the logging.
        size_t lines;
    } cases[] = {
        {"drawn", 20, L"Hello \u4E2D", 0, 1},
        {"refused: 0 wide", 0, L"Hello \u4E2D", kRange, 0},
        {"refused: no text", 20, nullptr, kNull, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each row, just before the call. Otherwise the line logged by "drawn"
        // would be counted again in the refused rows, which expect none.
        const t710test::LogMark mark;
        EXPECT_EQ(T710(T710DrawText)(1, 1, c.width, 10, c.text, 0), c.code);
        const auto lines = t710test::LinesWith(mark.Since(), "[param--szText]");
        ASSERT_EQ(lines.size(), c.lines) << mark.Since();
        for (const std::string& line : lines) {
            // The call gets wide characters and the log is compared with a narrow literal, so the
            // conversion of the Chinese character is checked too. The blanks after [Info] belong
            // to the match: they are the indentation of the scope. Whatever stands before [Info]
            // on the line is not compared.
            const std::string want = "[Info]        [param--szText]: Hello \u4E2D";
            EXPECT_EQ(line.substr(line.size() - want.size()), want) << line;
        }
    }
}

TEST_F(CanvasExports, CodesDrawnCommittedAndPreviewedDecode) {
    ASSERT_EQ(T710(T710ClearCanvas)(), 0);
    ASSERT_EQ(T710(T710PrepareCanvas)(0, 0), 0);
    ASSERT_EQ(T710(T710SetCodeColor)(200, 0, 0), 0);
    // The QR code covers x from 5 to 30 and the bar code starts at 35, which leaves a white margin
    // between them for the decoder.
    ASSERT_EQ(T710(T710DrawQRCode)(5, 5, 25, 25, "https://example.com/card/42", 0), 0);
    // The code colour is a setting that applies to later draws, so it has to change between the
    // two calls.
    ASSERT_EQ(T710(T710SetCodeColor)(0, 0, 0), 0);
    // No symbology is chosen in this test; the CODE-128 check below rests on the one in force.
    ASSERT_EQ(T710(T710DrawBarCode)(35, 10, 45, 15, "CARD-0042", 0), 0);
    const std::string preview = CommitAndPreview();
    int rc = -1;
    // The redirect brings zbarimg's error messages into out, so they appear in the failure text.
    // Its exit status is not 0 when it finds no code at all.
    const std::string out = Shell("zbarimg -q '" + preview + "' 2>&1", &rc);
    EXPECT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("QR-Code:https://example.com/card/42"), std::string::npos) << out;
    EXPECT_NE(out.find("CODE-128:CARD-0042"), std::string::npos) << out;
}

TEST_F(CanvasExports, PortraitFaceIsPreviewedUpright) {
    ASSERT_EQ(T710(T710ClearCanvas)(), 0);
    // Has to stand between the clear and the prepare; on a prepared canvas the call answers
    // 0x5808019.
    ASSERT_EQ(T710(T710SetCanvasPortrait)(1), 0);
    ASSERT_EQ(T710(T710PrepareCanvas)(0, 0), 0);
    // A picture 89.4 wide passes the range check on a landscape face, so the refusal shows that
    // the limits turn with the card.
    EXPECT_EQ(T710(T710DrawBarCode)(0, 0, 89.4, 10, "1", 0), 0x80000A);  // portrait limits
    ASSERT_EQ(T710(T710DrawQRCode)(2, 2, 20, 20, "upright", 0), 0);
    const std::string preview = CommitAndPreview();
    int rc = -1;
    // Prints the size and the darkest grey value of two crops. 0 means that the crop holds at
    // least one black pixel, 255 that it is entirely white. A preview turned upside down would
    // have the code at the bottom right and print 255 0 in place of 0 255.
    const std::string size = Shell("/usr/bin/python3 -c \"from PIL import Image; im=Image.open('" + preview +
                                       "').convert('L'); print(im.size[0], im.size[1], "
                                       "min(im.crop((0,0,im.size[0]//2,im.size[1]//4)).getdata()), "
                                       "min(im.crop((im.size[0]//2,im.size[1]//2,im.size[0],im.size[1])).getdata()))\"",
                                   &rc);
    ASSERT_EQ(rc, 0) << size;
    // Upright: 1324 x 2112, the code in the top-left quarter and nothing at the bottom right.
    EXPECT_EQ(size, "1324 2112 0 255\n");
    // A QR code can be read in any rotation, so this shows only that the code is intact; the crops
    // above prove the orientation.
    EXPECT_NE(Shell("zbarimg -q '" + preview + "'").find("QR-Code:upright"), std::string::npos);
}

TEST_F(CanvasExports, ThresholdModeLeavesOnlyBlackAndWhite) {
    ASSERT_EQ(T710(T710ClearCanvas)(), 0);
    ASSERT_EQ(T710(T710PrepareCanvas)(0, 0), 0);
    // With threshold 127, the grey 126 has to turn black and 128 white; the picture below has one
    // half of each.
    ASSERT_EQ(T710(T710SetHalftoneMethod)(3, 127), 0);
    ASSERT_EQ(T710(T710SetFont)(L"Liberation Sans", 20.0f), 0);
    ASSERT_EQ(T710(T710SetTextColor)(30, 120, 200), 0);
    // The blue text colour, the smoothed glyph edges and an emoji, which fonts often draw in
    // colour, would each bring in further colours if text escaped the threshold.
    ASSERT_EQ(T710(T710DrawText)(5, 5, 60, 20, L"Threshold \U0001F600 \u6587\u5B57", 0), 0);
    // A grey picture of 126 | 128 halves.
    const std::string grey = tmp_ + "/grey.png";
    int rc = -1;
    Shell("/usr/bin/python3 -c \"from PIL import Image; im=Image.new('RGB',(20,10),(126,126,126)); "
          "im.paste((128,128,128),(10,0,20,10)); im.save('" + grey + "')\"", &rc);
    ASSERT_EQ(rc, 0);
    // The 20x10 picture is stretched to 40x20 mm, so each source pixel covers 2 mm. At 118 pixels
    // for 5 mm the result is about 945x472 pixels, with the grey step near 472. The probes below,
    // 100 and 850 pixels across and 200 down, therefore lie well inside the left and the right
    // half.
    ASSERT_EQ(T710(T710DrawImage)(5, 30, 40, 20, grey.c_str(), 1), 0);
    const std::string preview = CommitAndPreview();
    // Put back before the ASSERTs that follow, since a failing one leaves the test and would hand
    // the threshold mode on to later tests.
    ASSERT_EQ(T710(T710SetHalftoneMethod)(0, 127), 0);
    // getcolors returns None when a picture has more colours than its limit. 1<<24 is the number
    // of possible RGB values, so a list always comes back, and sorting makes its order fixed.
    const std::string colours = Shell("/usr/bin/python3 -c \"from PIL import Image; im=Image.open('" + preview +
                                      "').convert('RGB'); print(sorted(c for n,c in im.getcolors(1<<24)))\"", &rc);
    ASSERT_EQ(rc, 0);
    // The whole list is compared, so one stray pixel of a third colour anywhere on the face fails
    // the test.
    EXPECT_EQ(colours, "[(0, 0, 0), (255, 255, 255)]\n");
    // Left half of the picture (126) black, right half (128) white; the card
    // area starts at (45, 25): x = 5 mm + 45, y = 30 mm + 25.
    const std::string probe = Shell("/usr/bin/python3 -c \"from PIL import Image; im=Image.open('" + preview +
                                    "').convert('L'); print(im.getpixel((45+118+100,25+709+200)), "
                                    "im.getpixel((45+118+850,25+709+200)))\"", &rc);
    EXPECT_EQ(probe, "0 255\n");
}

}  // namespace

// Values no range admits (not a number, infinite, negative, huge) get the
// code of the range or of the parameter and draw nothing; a symbology zint
// does not know draws no stand-in Code 128.
TEST_F(CanvasExports, NumbersOutOfRangeAreRefusedAndDrawNothing) {
    // NaN needs rows of its own because every ordered comparison with it is false: a check of the
    // form "below the minimum or above the maximum" lets it pass.
    const double nan = std::nan(""), inf = HUGE_VAL;
    const int kEncode = 0x5800001, kHalfOffset = 0x1008001, kRegion = 0x1000001;
    // The picture is solid black, so a refused draw that still left pixels behind would show in
    // the white check at the end.
    const std::string png = tmp_ + "/dot.png";
    int rc = -1;
    Shell("/usr/bin/python3 -c \"from PIL import Image; Image.new('RGB',(8,8),(0,0,0)).save('" + png + "')\"", &rc);
    ASSERT_EQ(rc, 0);
    const char* pic = png.c_str();
    ASSERT_EQ(T710(T710ClearCanvas)(), 0);
    ASSERT_EQ(T710(T710PrepareCanvas)(0, 0), 0);
    struct Case {
        const char* what;
        std::function<int()> call;
        int code;
    };
    // No drawing row expects 0, which is what makes a white preview the right result. The
    // symbology setter takes any number and the refusal comes from the draw, so "symbology back"
    // must precede the size rows or they would not be judged on a valid symbology. A bad position
    // answers 0x580800C, a bad size the range code. The other rows named "back" leave legal
    // settings for later tests.
    const Case cases[] = {
        {"symbology 99999", [] { return T710(T710SetBarCodePara)(99999, 0, 0); }, 0},  // not checked here
        {"barcode of 99999", [] { return T710(T710DrawBarCode)(5, 5, 40, 10, "4711", 0); }, kEncode},
        {"symbology -1", [] { return T710(T710SetBarCodePara)(-1, 0, 0); }, 0},
        {"barcode of -1", [] { return T710(T710DrawBarCode)(5, 5, 40, 10, "4711", 0); }, kEncode},
        {"symbology back", [] { return T710(T710SetBarCodePara)(20, 0, 0); }, 0},
        {"barcode width nan", [&] { return T710(T710DrawBarCode)(5, 5, nan, 10, "4711", 0); }, kRange},
        {"barcode height inf", [&] { return T710(T710DrawBarCode)(5, 5, 40, inf, "4711", 0); }, kRange},
        {"qr width -inf", [&] { return T710(T710DrawQRCode)(5, 5, -inf, 10, "4711", 0); }, kRange},
        {"image width nan", [&] { return T710(T710DrawImage)(5, 5, nan, 10, pic, 0); }, kRange},
        {"image height inf", [&] { return T710(T710DrawImage)(5, 5, 10, inf, pic, 0); }, kRange},
        {"image width -1", [&] { return T710(T710DrawImage)(5, 5, -1, 10, pic, 0); }, kRange},
        {"image height 1e300", [&] { return T710(T710DrawImage)(5, 5, 10, 1e300, pic, 0); }, kRange},
        {"image x nan", [&] { return T710(T710DrawImage)(nan, 5, 10, 10, pic, 0); }, 0x580800C},
        {"watermark width nan", [&] { return T710(T710DrawWaterMark)(5, 5, nan, 10, pic); }, kRange},
        {"text width nan", [&] { return T710(T710DrawText)(5, 5, nan, 10, L"x", 0); }, kRange},
        {"text x inf", [&] { return T710(T710DrawText)(inf, 5, 10, 10, L"x", 0); }, 0x580800C},
        {"font nan", [&] { return T710(T710SetFont)(L"Liberation Sans", static_cast<float>(nan)); }, kRange},
        {"font inf", [&] { return T710(T710SetFont)(L"Liberation Sans", static_cast<float>(inf)); }, kRange},
        {"font 1e6", [] { return T710(T710SetFont)(L"Liberation Sans", 1e6f); }, kRange},
        {"font -12", [] { return T710(T710SetFont)(L"Liberation Sans", -12.0f); }, kRange},
        {"image scale nan", [&] { return T710(T710SetImagePara)(0, 0, static_cast<float>(nan)); }, kRange},
        {"image scale inf", [&] { return T710(T710SetImagePara)(0, 0, static_cast<float>(inf)); }, kRange},
        {"line spacing nan", [&] { return T710(T710SetTextSpacing)(nan, 0); }, kInvalid},
        {"char spacing -inf", [&] { return T710(T710SetTextSpacing)(1, -inf); }, kInvalid},
        {"spacing back", [] { return T710(T710SetTextSpacing)(1, 0); }, 0},
        {"half offset nan", [&] { return T710(T710SetHalfRibbonOffset)(nan); }, kHalfOffset},
        {"half offset inf", [&] { return T710(T710SetHalfRibbonOffset)(inf); }, kHalfOffset},
        {"half offset -inf", [&] { return T710(T710SetHalfRibbonOffset)(-inf); }, kHalfOffset},
        {"half offset 1e300", [] { return T710(T710SetHalfRibbonOffset)(1e300); }, kHalfOffset},
        {"half offset 0", [] { return T710(T710SetHalfRibbonOffset)(0); }, 0},
        {"coat region x nan", [&] { return T710(T710SetCoatRgn)(nan, 0, 10, 10, 1, 1); }, kRegion},
        {"coat region w inf", [&] { return T710(T710SetCoatRgn)(0, 0, inf, 10, 1, 1); }, kRegion},
        {"coat region h 1e300", [] { return T710(T710SetCoatRgn)(0, 0, 10, 1e300, 1, 1); }, kRegion},
        {"coat region back", [] { return T710(T710SetCoatRgn)(0, 0, 0, 0, 1, 1); }, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.call(), c.code) << c.what;
    // Nothing of them reached the face: the preview is white.
    const std::string preview = CommitAndPreview();
    // getextrema gives the darkest and the lightest value; both at 255 means that every pixel is
    // white.
    const std::string colours = Shell("/usr/bin/python3 -c \"from PIL import Image; im=Image.open('" + preview +
                                      "').convert('L'); print(im.getextrema())\"", &rc);
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(colours, "(255, 255)\n");
}

// Every drawing and setting call that takes a number refuses one that is no
// number or infinite, in each of its number arguments, and draws nothing.
TEST_F(CanvasExports, NonFiniteNumbersAreRefusedByEveryNumberArgument) {
    const std::string png = tmp_ + "/nf.png";
    int rc = -1;
    Shell("/usr/bin/python3 -c \"from PIL import Image; Image.new('RGB',(8,8),(0,0,0)).save('" + png + "')\"", &rc);
    ASSERT_EQ(rc, 0);
    const char* pic = png.c_str();
    ASSERT_EQ(T710(T710ClearCanvas)(), 0);
    ASSERT_EQ(T710(T710PrepareCanvas)(0, 0), 0);
    using Args = std::array<double, 4>;
    struct Family {
        const char* what;
        Args good;  // arguments the call takes; the unused ones are ignored
        // Limits the loop to arguments the lambda passes on. A bad value in an unused slot would
        // never reach the call, which would then succeed and fail the check.
        int count;  // number arguments
        std::function<int(const Args&)> call;
    };
    const Family families[] = {
        {"DrawText", {5, 5, 40, 10}, 4, [](const Args& a) { return T710(T710DrawText)(a[0], a[1], a[2], a[3], L"x", 0); }},
        {"DrawBarCode", {5, 5, 40, 10}, 4,
         [](const Args& a) { return T710(T710DrawBarCode)(a[0], a[1], a[2], a[3], "4711", 0); }},
        {"DrawQRCode", {5, 5, 10, 10}, 4,
         [](const Args& a) { return T710(T710DrawQRCode)(a[0], a[1], a[2], a[3], "4711", 0); }},
        {"DrawImage", {5, 5, 10, 10}, 4, [&](const Args& a) { return T710(T710DrawImage)(a[0], a[1], a[2], a[3], pic, 0); }},
        {"DrawWaterMark", {5, 5, 10, 10}, 4,
         [&](const Args& a) { return T710(T710DrawWaterMark)(a[0], a[1], a[2], a[3], pic); }},
        {"SetCoatRgn", {1, 1, 10, 10}, 4, [](const Args& a) { return T710(T710SetCoatRgn)(a[0], a[1], a[2], a[3], 1, 1); }},
        {"SetYmcRgn", {1, 1, 10, 10}, 4,
         [](const Args& a) { return T710(T710SetYmcRgn)(a[0], a[1], a[2], a[3], 1, 1, 0); }},
        {"SetKRgn", {1, 1, 10, 10}, 4, [](const Args& a) { return T710(T710SetKRgn)(a[0], a[1], a[2], a[3], 1, 1); }},
        {"SetFont", {12, 0, 0, 0}, 1,
         [](const Args& a) { return T710(T710SetFont)(L"Liberation Sans", static_cast<float>(a[0])); }},
        {"SetImagePara", {1, 0, 0, 0}, 1, [](const Args& a) { return T710(T710SetImagePara)(0, 0, static_cast<float>(a[0])); }},
        {"SetTextSpacing", {1, 0, 0, 0}, 2, [](const Args& a) { return T710(T710SetTextSpacing)(a[0], a[1]); }},
        {"SetHalfRibbonOffset", {0, 0, 0, 0}, 1, [](const Args& a) { return T710(T710SetHalfRibbonOffset)(a[0]); }},
    };
    // HUGE_VAL is positive infinity for IEEE doubles. The casts to float in the font and image
    // scale calls keep NaN and both infinities as they are.
    const double bad[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
    // Eight families with four numbers, one with two and three with one make 37 arguments, so 111
    // calls are expected to be refused.
    for (const Family& f : families) {
        for (int i = 0; i < f.count; ++i) {
            for (double v : bad) {
                // A fresh copy each time, so exactly one argument is bad and the refusal can only
                // be due to that one.
                Args a = f.good;
                a[static_cast<size_t>(i)] = v;
                // Only "not 0" is asked for, because the codes differ between calls and between
                // position and size.
                EXPECT_NE(f.call(a), 0) << f.what << " argument " << i << " = " << v;
            }
        }
    }
    // The same calls with finite numbers are taken.
    for (const Family& f : families) EXPECT_EQ(f.call(f.good), 0) << f.what;
}
