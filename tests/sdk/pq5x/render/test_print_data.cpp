// Print data pieces in process: canvas geometry and slice names, the ratio
// grammar and the panel list, panel headers and planes of a committed
// canvas, LZO1X-1 against python3-lzo, and the saved-job queue.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "io/CmdDataField.h"
#include "io/VTCmd.h"
#include "render/PrintJob.h"
#include "render/VTPrtDraw.h"
#include "render/VTPrtDrawImpl.h"
#include "render/VTPrtPrnDataAux.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTClock.h"
#include "runtime/VTLog.h"
#include "runtime/VTThreadParam.h"
#include "runtime/VTTools.h"

namespace {

using namespace vtpq5x;

// A request document of fixed values.
class MapDoc : public CReqDoc {
public:
    explicit MapDoc(std::map<std::string, std::string> v) : m_v(std::move(v)) {}
    // A path that is not in the map reads as an empty string, so a slice built without "PrnDirRes"
    // looks the same as one that gives it as "".
    std::string Value(const std::string& path) const override {
        auto it = m_v.find(path);
        return it == m_v.end() ? std::string() : it->second;
    }
    // The output list is left as it came in: these documents hold flat values and no nested items.
    void Items(const std::string&, ReqDocs&) const override {}

private:
    std::map<std::string, std::string> m_v;
};

// The outer braces of a call are the list, the next ones a map for each document, the innermost a
// path and its value. Elements of an initializer_list are const, so each map is copied into its
// MapDoc, and the caller's temporaries may go as soon as the call returns.
ReqDocs Slices(std::initializer_list<std::map<std::string, std::string>> items) {
    ReqDocs out;
    for (const auto& m : items) out.push_back(std::make_unique<MapDoc>(m));
    return out;
}

// Supplies the process-wide g_commData the code under test reads. It is created only when none
// exists, and m_own records that, so TearDown deletes just the object this fixture made and leaves
// one set up elsewhere alone.
class PrintData : public ::testing::Test {
protected:
    void SetUp() override {
        if (!g_commData) {
            g_commData = new CPrtFunCommData();
            m_own = true;
        }
    }
    void TearDown() override {
        if (m_own) {
            delete g_commData;
            g_commData = nullptr;
        }
    }
    bool m_own = false;
};

TEST_F(PrintData, GeometryAndScalesOfTheDefaults) {
    // No series is set and no init call is made: the numbers below are those of a fresh
    // CThreadParam.
    CThreadParam t;
    int32_t dpi, cw, ch, ox, oy, kw, kh;
    ASSERT_EQ(GetPrtCanvasGeometry(&t, 0, &dpi, &cw, &ch, &ox, &oy, &kw, &kh), 0);
    // The width adds up, 45 + 2022 + 45 = 2112, but the height does not: 25 + 1275 + 25 = 1325
    // against 1324. The values have to be checked one by one, not derived from each other.
    EXPECT_EQ(std::vector<int32_t>({dpi, cw, ch, ox, oy, kw, kh}),
              std::vector<int32_t>({600, 2112, 1324, 45, 25, 2022, 1275}));
    // Portrait swaps each pair of the landscape values: 2112 x 1324 becomes 1324 x 2112, and 45,
    // 25 becomes 25, 45. The resolution stays at 600.
    ASSERT_EQ(GetPrtCanvasGeometry(&t, 1, &dpi, &cw, &ch, &ox, &oy, &kw, &kh), 0);
    EXPECT_EQ(std::vector<int32_t>({dpi, cw, ch, ox, oy, kw, kh}),
              std::vector<int32_t>({600, 1324, 2112, 25, 45, 1275, 2022}));

    // The scale is the asked resolution over 600 in whole steps: 1200 gives 2, 2400 gives 4, 1500
    // / 600 = 2.5 drops to 2 and 900 / 600 = 1.5 to 1. Results of 0 (300) and 5 (3000) fall back
    // to 1, YMC stays at 1, and portrait moves the factor of PrnDirRes from x to y.
    struct Case {
        const char* slice;
        const char* prn;
        const char* vtc;
        int32_t portrait, xs, ys;
    } cases[] = {
        {"K", "1200", "", 0, 2, 1},   {"K", "2400", "", 0, 4, 1}, {"YMC", "2400", "", 0, 1, 1},
        {"K", "900", "", 0, 1, 1},    {"K", "1500", "", 0, 2, 1}, {"K", "3000", "", 0, 1, 1},
        {"K", "1200", "", 1, 1, 2},   {"K", "", "1200", 0, 1, 2}, {"K", "300", "", 0, 1, 1},
    };
    for (const Case& c : cases) {
        // The scales, the K flag and the slice list are kept in the CThreadParam, so each case
        // takes a new one; otherwise a fallback to 1 could not be told from a value left by the
        // case before.
        CThreadParam th;
        InitCanvasDefaultParam(&th, c.portrait);
        DrawContext draw;
        auto items = Slices({{{"Slice", c.slice}, {"PrnDirRes", c.prn}, {"VtcDirRes", c.vtc}}});
        ASSERT_EQ(FunCreateCanvas(&th, &draw, items), 0u);
        EXPECT_EQ(th.m_xScale, c.xs) << c.slice << " " << c.prn << " " << c.portrait;
        EXPECT_EQ(th.m_yScale, c.ys) << c.slice << " " << c.prn << " " << c.portrait;
        // The flag is raised for the slice named exactly "K"; YMC leaves it at 0.
        EXPECT_EQ(th.m_kPanel, std::string(c.slice) == "K" ? 1 : 0);
        // The slices hold raw canvas handles that belong to draw, and draw, declared after th, is
        // destroyed first. The canvases are released while draw still lives, then the list is
        // emptied so that th keeps no handle to them.
        for (auto& s : th.m_slices) draw.ClearCanvas(s->canvas);
        th.m_slices.clear();
    }
}

TEST_F(PrintData, SliceNamesAgainstTheTable) {
    CThreadParam t;
    // YMC is accepted below although this table has no entry for its colours. K2 passes as well,
    // with just K listed.
    const std::vector<SliceEntry> table = {{"K", "Black", 0}, {"O", "Overlay", 255}};
    for (const char* ok : {"YMC", "K", "K2", "KO", "YK"}) {
        EXPECT_EQ(FunCheckSlice(&t, Slices({{{"Slice", ok}}}), table), 0u) << ok;
    }
    // Y alone is refused while YK passed above, and one unknown letter is enough to refuse XK. An
    // empty name is an error too.
    for (const char* bad : {"Y", "YM", "X", "XK", ""}) {
        EXPECT_EQ(VTResultCode(FunCheckSlice(&t, Slices({{{"Slice", bad}}}), table)), 10102u) << bad;
    }
    // An empty list has no name to refuse and succeeds, unlike a list whose one slice has an empty
    // name.
    EXPECT_EQ(FunCheckSlice(&t, ReqDocs(), table), 0u);
}

TEST_F(PrintData, RatioGrammar) {
    // An item is a ratio followed by names in brackets. The ratio is a number or two numbers
    // joined by an operator, so "1/2(Y|M|C)" gives 0.5 to each of three names. A missing operand
    // counts as 0, a result that is not above 0 becomes 1, and an empty name, as in "K||O", is
    // skipped. The two bracket positions noted below drop the item altogether.
    struct Case {
        const char* text;
        std::map<std::string, double> want;
    } cases[] = {
        {"1/2(Y|M|C)", {{"Y", 0.5}, {"M", 0.5}, {"C", 0.5}}},
        {"3*(K),0.75(O)", {{"K", 3.0}, {"O", 0.75}}},
        {"1+1(K)", {{"K", 2.0}}},
        {"1-2(K)", {{"K", 1.0}}},    // not above 0
        {"/4(K)", {{"K", 1.0}}},     // 0 / 4
        {"(K)", {}},                 // "(" before index 2
        {"12(K)", {{"K", 12.0}}},
        {"12()", {}},                // ")" too close
        {"12(K),13(K)", {{"K", 13.0}}},  // the later item wins
        {"2(K)", {}},                       // "(" before index 2
        {" 2 (K||O)", {{"K", 2.0}, {"O", 2.0}}},
    };
    for (const Case& c : cases) {
        // A fresh map for each text. The comparison covers the whole map, so a name that should
        // have been dropped fails the case just as a wrong value does. Exact comparison is sound
        // here because values such as 0.5 and 0.75 have exact binary forms.
        std::map<std::string, double> got;
        ParseRibbonRatio(c.text, got);
        EXPECT_EQ(got, c.want) << c.text;
    }
}

// A thread parameter with its draw context, ready to take slices. t owns the context and draw is a
// borrowed pointer to it, so draw must not be used once t has given the context away, as
// SaveTmpImgAndPrnData makes it do.
struct Canvas {
    CThreadParam t;
    DrawContext* draw = nullptr;
    Canvas(const char* series) {
        // The series is set before the defaults are filled in and before any slice is created, so
        // that these steps already see it.
        t.m_strSeries = series;
        InitCanvasDefaultParam(&t, 0);
        auto d = std::make_unique<DrawContext>();
        // The pointer is taken before the move empties d; moving a unique_ptr leaves the object
        // where it is, so draw stays valid.
        draw = d.get();
        t.SetDrawContext(std::move(d), 0, 0);
    }
    void* Add(const char* slice) {
        auto items = Slices({{{"Slice", slice}}});
        // EXPECT and not ASSERT: gtest's fatal assertions return without a value and do not
        // compile in a function that returns one. After a failure the handle is still looked up
        // and returned.
        EXPECT_EQ(FunCreateCanvas(&t, draw, items), 0u);
        return t.GetCanvas(slice);
    }
};

TEST_F(PrintData, PanelListFromElementsOrSerial) {
    Canvas c("VQ4100");
    RibbonConfig cfg;
    // The number in each entry is 0 for the colours and black and 255 for the overlay. The name in
    // front is what ribbon elements and ratios refer to.
    cfg.slices = {{"Y", "Yellow", 0}, {"M", "Magenta", 0}, {"C", "Cyan", 0},
                  {"K", "Black", 0},  {"K2", "Black2", 0}, {"O", "Overlay", 255}};
    // Type 2 has no element list, so its panels come from the letters of "YMCKK", where the second
    // K is read as K2. In type 3 the letter X matches no slice. Type 4 has an element but an empty
    // serial.
    cfg.ribbons = {{1, "YMCKO", "Y,M,C,K,O", "", ""}, {2, "YMCKK", "", "K", "1/2(K2)"}, {3, "YMCKX", "", "", ""},
                   {4, "", "K", "", ""}};
    CFilmParam p;
    CFilmFactory f;
    p.ribbonType = 2;
    p.filmOffset = 1.0;
    ASSERT_EQ(f.SetFilmRibbonInfo(&c.t, &p, cfg), 0u);
    std::vector<std::string> ids;
    for (auto& e : f.m_vtRibbon) ids.push_back(e.id);
    // K2 here proves the renaming of the repeated letter; the slice table has to hold a K2 entry
    // for it.
    EXPECT_EQ(ids, (std::vector<std::string>{"Y", "M", "C", "K", "K2"}));
    EXPECT_EQ(f.m_halfMove, std::vector<std::string>{"K"});
    EXPECT_DOUBLE_EQ(f.GetPanelScale("K2"), 0.5);
    // K is not named in the ratio text "1/2(K2)", and a panel without a ratio has scale 1.
    EXPECT_DOUBLE_EQ(f.GetPanelScale("K"), 1.0);
    EXPECT_EQ(f.m_filmOffsetDots, 24);  // 600 x 1 / 25.4 = 23.6
    p.ribbonType = 3;
    // The ribbon exists but one of its letters has no slice, which has its own code. The 40201
    // below covers both a ribbon without a serial (4) and a type that is not configured (9); a
    // null parameter gives 40207.
    EXPECT_EQ(VTResultCode(f.SetFilmRibbonInfo(&c.t, &p, cfg)), 40202u);
    p.ribbonType = 4;
    EXPECT_EQ(VTResultCode(f.SetFilmRibbonInfo(&c.t, &p, cfg)), 40201u);
    p.ribbonType = 9;
    EXPECT_EQ(VTResultCode(f.SetFilmRibbonInfo(&c.t, &p, cfg)), 40201u);
    EXPECT_EQ(VTResultCode(f.SetFilmRibbonInfo(&c.t, nullptr, cfg)), 40207u);
}

// Writes bytes to a file and runs Python on it.
std::string Python(const std::string& script, const std::vector<uint8_t>& bytes) {
    // mkstemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char path[] = "/tmp/pq5x_lzo_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return "";
    // The stream takes over the descriptor, so fclose closes both. It must come before popen,
    // since it also flushes the bytes that Python is about to read.
    FILE* f = fdopen(fd, "wb");
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    std::string out;
    // The script stands between double quotes on a shell command line. It must hold no double
    // quote, dollar sign or backquote of its own; the scripts below use single quotes for this
    // reason. The file is its first argument, sys.argv[1].
    if (FILE* p = popen(("/usr/bin/python3 -c \"" + script + "\" " + path).c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    std::remove(path);
    // The text keeps the newline that print adds, so results are compared with each other and not
    // with a bare digest.
    return out;
}

TEST_F(PrintData, HeadersPlanesAndCompression) {
    // One series of each kind: VQ4100 planes are read from the mirrored canvas, M420Qe planes from
    // the canvas as drawn.
    for (const char* series : {"VQ4100", "M420Qe"}) {
        Canvas c(series);
        void* k = c.Add("K");
        void* ymc = c.Add("YMC");
        int idx = -1;
        ASSERT_EQ(c.draw->SetRectangle(k, 0, 1, 0, 1), 0u);
        // A box at x 100, y 50, 40 wide and 20 high. It is the sole ink on K, so the trimmed plane
        // checked below must be exactly 40 columns wide.
        ASSERT_EQ(c.draw->DrawRectangle(k, 100, 50, 40, 20, &idx), 0u);
        // Both canvases are committed before MakeColorData reads them. YMC is committed blank and
        // still yields its three panels.
        ASSERT_EQ(c.draw->CommitCanvas(k), 0u);
        ASSERT_EQ(c.draw->CommitCanvas(ymc), 0u);
        RibbonConfig cfg;
        cfg.slices = {{"Y", "Yellow", 0}, {"M", "Magenta", 0}, {"C", "Cyan", 0}, {"K", "Black", 0},
                      {"O", "Overlay", 255}};
        // "K" in the fourth field makes black the one half-move panel, so Y, M and C keep the full
        // canvas width and K is cut to its ink.
        cfg.ribbons = {{7, "YMCKO", "Y,M,C,K,O", "K", ""}};
        CFilmParam p;
        p.ribbonType = 7;
        p.colorSplit = 1;
        p.eraseValue = 1;
        CFilmFactory f;
        ASSERT_EQ(f.SetFilmRibbonInfo(&c.t, &p, cfg), 0u);
        ASSERT_EQ(f.MakeColorData(&c.t), 0u);
        // No O slice: that panel is passed over.
        ASSERT_EQ(f.m_colorData.size(), 4u);
        int32_t w = 0, h = 0;
        ASSERT_EQ(c.draw->GetCanvasSize(k, w, h), 0u);
        const bool direct = std::string(series) == "M420Qe";
        for (auto& d : f.m_colorData) {
            // Each panel starts with a 24-byte header, followed by one byte for each dot. Numbers
            // in it are two bytes, low byte first: height at 9, width at 11, first column at 15.
            const uint8_t* hd = d->m_cmdData.data();
            const bool isK = d->m_id == "K";
            EXPECT_EQ(hd[8], 0xFF);
            EXPECT_EQ(hd[9] | (hd[10] << 8), h);
            // The ribbon type from the film parameter, set to 7 above.
            EXPECT_EQ(hd[13], 7);
            EXPECT_EQ(hd[14], 1);
            EXPECT_EQ(hd[17], 0);
            // This byte is 0 for black on the direct series and 1 in the other cases, the colour
            // panels of the direct series included.
            EXPECT_EQ(hd[18], isK && direct ? 0 : 1) << series << d->m_id;
            if (!isK) {
                EXPECT_EQ(hd[11] | (hd[12] << 8), w);
                // m_dataLen counts the header as well as the dots.
                EXPECT_EQ(d->m_dataLen, w * h + 24);
                continue;
            }
            // Half-move K: the plane starts at its first inked column.
            const int x = hd[15] | (hd[16] << 8), pw = hd[11] | (hd[12] << 8);
            EXPECT_EQ(pw, 40) << series;
            // The drawn x moves right by the margin. On the mirror series the box is measured from
            // the other edge: with a width of 2112 and a margin of 45, say, its columns start at
            // 145 before the flip and at 2112 - 145 - 40 = 1927 after it.
            EXPECT_EQ(x, direct ? 100 + c.t.m_marginX : w - (100 + c.t.m_marginX) - 40) << series;
            // Trimming takes away columns, not rows: the box is 20 dots high, yet the plane keeps
            // all h rows.
            EXPECT_EQ(d->m_dataLen, 40 * h + 24);
            // LZO1X-1 as python3-lzo undoes it.
            CFilmFactory& ff = f;
            // Compression is switched on after the panels were made. GetColorData applies it to
            // the copies it hands out, and the panel in m_colorData stays plain, which lets the
            // two be compared below.
            ff.m_dataCompress = 1;
            std::vector<std::unique_ptr<CColorData>> copies;
            ASSERT_EQ(ff.GetColorData("K", copies), 0u);
            ASSERT_EQ(copies.size(), 1u);
            const auto& z = copies[0]->m_cmdData;
            EXPECT_LT(z.size(), d->m_cmdData.size());
            EXPECT_EQ(copies[0]->m_dataLen, static_cast<int32_t>(z.size()));
            // The 24 header bytes are the same in both forms and are not part of the compressed
            // stream, so decompression has to start after them.
            EXPECT_TRUE(std::equal(z.begin(), z.begin() + 24, d->m_cmdData.begin()));
            std::vector<uint8_t> body(z.begin() + 24, z.end());
            // The False says that the data has no header of the Python module's own, which means
            // the plain length must be passed in: 40 columns of h dots.
            const std::string sum = Python(
                "import lzo,sys,hashlib;d=open(sys.argv[1],'rb').read();"
                "print(hashlib.sha1(lzo.decompress(d,False," + std::to_string(40 * h) + ")).hexdigest())",
                body);
            std::vector<uint8_t> plain(d->m_cmdData.begin() + 24, d->m_cmdData.end());
            const std::string want = Python("import sys,hashlib;print(hashlib.sha1(open(sys.argv[1],'rb').read()).hexdigest())",
                                            plain);
            EXPECT_EQ(sum, want);
            // Back to plain, so that the factory is left as the other panels of the loop expect
            // it.
            ff.m_dataCompress = 0;
        }
    }
}

TEST_F(PrintData, RatioNeverReadsPastThePlane) {
    Canvas c("VQ4100");
    void* k = c.Add("K");
    ASSERT_EQ(c.draw->CommitCanvas(k), 0u);
    RibbonConfig cfg;
    cfg.slices = {{"K", "Black", 0}};
    // A ratio of 3/2 widens black to one and a half times the canvas width, so the plane needs
    // more columns than the canvas has.
    cfg.ribbons = {{1, "K", "K", "", "3/2(K)"}};
    CFilmParam p;
    p.ribbonType = 1;
    p.filmOffset = 2.0;
    // An image offset is set as well, but the expected X below is made of the scaled width and the
    // film offset alone.
    p.imageOffset = 1.0;
    CFilmFactory f;
    ASSERT_EQ(f.SetFilmRibbonInfo(&c.t, &p, cfg), 0u);
    ASSERT_EQ(f.MakeColorData(&c.t), 0u);
    ASSERT_EQ(f.m_colorData.size(), 1u);
    const uint8_t* hd = f.m_colorData[0]->m_cmdData.data();
    const int32_t w = c.t.m_canvasWidth, h = c.t.m_canvasHeight;
    // Rounded to the nearest dot: a width of 2112 gives 3168, and one of 2113 gives 3169.5,
    // rounded up to 3170.
    const int32_t ws = static_cast<int32_t>(w * 1.5 + 0.5);
    EXPECT_EQ(hd[11] | (hd[12] << 8), ws);
    // X = L - F with L the scaled width and F the film offset (47 dots).
    EXPECT_EQ(hd[15] | (hd[16] << 8), ws - 47);
    // Just the width is scaled; the height is that of the canvas.
    EXPECT_EQ(f.m_colorData[0]->m_cmdData.size(), static_cast<size_t>(ws) * h + 24);
}

// A black slice with a small rectangle, made into the panels of the ribbon
// "KK", which lists it twice.
void MakeTwiceBlackPanels(Canvas& c, CFilmFactory& f) {
    void* k = c.Add("K");
    int idx = -1;
    // A failing ASSERT returns from this helper alone, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_EQ(c.draw->SetRectangle(k, 0, 1, 0, 1), 0u);
    ASSERT_EQ(c.draw->DrawRectangle(k, 100, 50, 40, 20, &idx), 0u);
    ASSERT_EQ(c.draw->CommitCanvas(k), 0u);
    // cfg and p end with this function, while the callers go on using f.
    RibbonConfig cfg;
    cfg.slices = {{"K", "Black", 0}};
    cfg.ribbons = {{1, "KK", "K,K", "", ""}};
    CFilmParam p;
    p.ribbonType = 1;
    ASSERT_EQ(f.SetFilmRibbonInfo(&c.t, &p, cfg), 0u);
    ASSERT_EQ(f.MakeColorData(&c.t), 0u);
    ASSERT_EQ(f.m_colorData.size(), 2u);
}

// A slice listed twice takes the same dots each time, and the copies handed
// out are the panels as they are sent.
TEST_F(PrintData, RepeatedPanelKeepsItsDots) {
    Canvas c("VQ4100");
    CFilmFactory f;
    ASSERT_NO_FATAL_FAILURE(MakeTwiceBlackPanels(c, f));
    const auto& a = f.m_colorData[0]->m_cmdData;
    // No half-move list was given, so the panel has the full canvas width and is not cut to the
    // box.
    EXPECT_EQ(a.size(), static_cast<size_t>(c.t.m_canvasWidth) * c.t.m_canvasHeight + 24);
    EXPECT_EQ(a, f.m_colorData[1]->m_cmdData);
    // Some dots must be fully inked. Without this, two blank planes would also compare equal and
    // the test would show nothing.
    EXPECT_NE(std::count(a.begin() + 24, a.end(), 255), 0);
    std::vector<std::unique_ptr<CColorData>> copies;
    // An empty id asks for all panels, where "K" in the test above asked for one.
    ASSERT_EQ(f.GetColorData("", copies), 0u);
    // view borrows panels and made owns those that had to be built for sending. With compression
    // off nothing is built, so view points straight at the factory's own panels, and they must
    // outlive it.
    std::vector<const CColorData*> view;
    std::vector<std::unique_ptr<CColorData>> made;
    ASSERT_EQ(f.SendableColorData("", view, made), 0u);
    EXPECT_TRUE(made.empty());
    ASSERT_EQ(copies.size(), 2u);
    ASSERT_EQ(view.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(view[i], f.m_colorData[i].get());
        EXPECT_EQ(copies[i]->m_cmdData, a);
        EXPECT_EQ(copies[i]->m_dataLen, f.m_colorData[i]->m_dataLen);
    }
}

// The print command of both families, framed by the protocol header.
const char kPrintTable[] =
    "++CmdParse++\r\n$<VQ4100>$\r\n"
    "{<FN:Magic;DT:Hex;DA:A5.5A.C3.3C><FN:Cmd;DT:Hex;DL:4><FN:SeqNo;DT:Hex;DL:4><FN:DataLen;DT:I4>"
    "<FN:HdrChksum;DT:Hex;DL:2><FN:DataChksum;DT:Hex;DL:2>}\r\n"
    "{VQ4100_S_PrintCard#A:0#C:80.01.00.00#[FN:DataLen;DT:I4][FN:ColorData;DT:Hex;DL:0]}\r\n";

// Every dot and frame byte of a face against the reading they stand for:
// on a mirror series the canvas flipped, read, flipped back; the frames as
// the frame builder makes them of the panels.
TEST_F(PrintData, PanelsAndFramesMatchTheMirroredReading) {
    // The table owns the commands found in it, so cmd is valid as long as table is. The length
    // leaves out the literal's closing zero byte.
    std::unique_ptr<CmdParseAll, void (*)(CmdParseAll*)> table(
        InitCmdParse("CmdParse", kPrintTable, static_cast<int64_t>(sizeof kPrintTable - 1)), FreeCmdParseAll);
    ASSERT_TRUE(table);
    CVTCmd* cmd = table->FindCmd("VQ4100_S_PrintCard");
    ASSERT_TRUE(cmd);
    for (const char* series : {"VQ4100", "M420Qe"}) {
        // Each series is run with full planes and with Y, M, C and K cut to their ink. O is in
        // neither list and stays at full width.
        for (const char* half : {"", "Y,M,C,K"}) {
            SCOPED_TRACE(std::string(series) + " half-move " + half);
            Canvas c(series);
            void* ymc = c.Add("YMC");
            void* k = c.Add("K");
            void* o = c.Add("O");
            int idx = -1;
            // Nothing symmetric: boxes near the left edge, one-dot lines for the widening.
            ASSERT_EQ(c.draw->SetRectangle(ymc, 0xC03020, 1, 0, 1), 0u);
            ASSERT_EQ(c.draw->DrawRectangle(ymc, 30, 40, 200, 90, &idx), 0u);
            ASSERT_EQ(c.draw->SetRectangle(ymc, 0x2080F0, 1, 0, 1), 0u);
            ASSERT_EQ(c.draw->DrawRectangle(ymc, 700, 300, 120, 400, &idx), 0u);
            ASSERT_EQ(c.draw->SetRectangle(k, 0, 1, 0, 1), 0u);
            ASSERT_EQ(c.draw->DrawRectangle(k, 12, 20, 60, 500, &idx), 0u);
            ASSERT_EQ(c.draw->DrawRectangle(k, 900, 100, 1, 300, &idx), 0u);
            ASSERT_EQ(c.draw->SetRectangle(o, 0x808080, 1, 0, 1), 0u);
            ASSERT_EQ(c.draw->DrawRectangle(o, 400, 10, 300, 50, &idx), 0u);
            for (void* h : {ymc, k, o}) ASSERT_EQ(c.draw->CommitCanvas(h), 0u);

            RibbonConfig cfg;
            cfg.slices = {{"Y", "Yellow", 0}, {"M", "Magenta", 0}, {"C", "Cyan", 0}, {"K", "Black", 0},
                          {"O", "Overlay", 255}};
            cfg.ribbons = {{1, "YMCKO", "Y,M,C,K,O", half, ""}};
            CFilmParam p;
            p.ribbonType = 1;
            CFilmFactory f;
            ASSERT_EQ(f.SetFilmRibbonInfo(&c.t, &p, cfg), 0u);
            ASSERT_EQ(f.MakeColorData(&c.t), 0u);
            ASSERT_EQ(f.m_colorData.size(), 5u);

            const bool direct = std::string(series) == "M420Qe";
            // True when the half-move text is not empty, judged by its first character.
            const bool trim = *half != 0;
            int32_t w = 0, h = 0;
            ASSERT_EQ(c.draw->GetCanvasSize(k, w, h), 0u);
            // One byte for each dot of a full plane, and so the largest buffer any of the reads
            // below can fill.
            const size_t n = static_cast<size_t>(w) * h;
            // The reading of each plane, with its first column and width.
            struct Ref {
                std::vector<char> dots;
                int x = 0, width = 0;
            };
            std::map<std::string, Ref> ref;
            // Flips the canvas on a mirror series, runs the read and flips it back, so each canvas
            // ends as it was. A failed ASSERT leaves just the lambda; the Ref is then missing from
            // the map, and the size check on the panels reports it.
            auto read = [&](void* canvas, auto&& fn) {
                if (!direct) {
                    ASSERT_EQ(c.draw->ImageMirror(canvas), 0u);
                }
                fn();
                if (!direct) {
                    ASSERT_EQ(c.draw->ImageMirror(canvas), 0u);
                }
            };
            read(ymc, [&] {
                Ref y, m, cy;
                y.dots.resize(n), m.dots.resize(n), cy.dots.resize(n);
                // These go in as limits and come back as results: the lengths start as buffer
                // sizes and return as bytes written, and x and width start as the full plane and
                // return as the part that was read.
                int ly = static_cast<int>(n), lm = ly, lc = ly, x = 0, width = w;
                ASSERT_EQ(c.draw->GetYMCData(ymc, y.dots.data(), &ly, m.dots.data(), &lm, cy.dots.data(), &lc, x, 0,
                                             width, h, trim ? 1 : 0),
                          0u);
                // The three colours come out of one read and share one first column and width,
                // even where one of them has less ink than the others.
                for (auto* r : {&y, &m, &cy}) r->x = x, r->width = width;
                y.dots.resize(ly), m.dots.resize(lm), cy.dots.resize(lc);
                ref["Y"] = y, ref["M"] = m, ref["C"] = cy;
            });
            read(k, [&] {
                Ref r;
                r.dots.resize(n);
                int len = static_cast<int>(n), x = 0, width = w;
                // Black has two readers: the direct series uses GetKDataEx, the mirror series
                // GetKData on the flipped canvas.
                ASSERT_EQ(direct ? c.draw->GetKDataEx(k, r.dots.data(), &len, x, 0, width, h, trim ? 1 : 0)
                                 : c.draw->GetKData(k, r.dots.data(), &len, x, 0, width, h, trim ? 1 : 0),
                          0u);
                r.x = x, r.width = width;
                r.dots.resize(len);
                ref["K"] = r;
            });
            read(o, [&] {
                Ref r;
                r.dots.resize(n);
                int len = static_cast<int>(n), x = 0, width = w;
                // The overlay reader takes no trim flag. The 255 is the number the overlay has in
                // the slice table.
                ASSERT_EQ(c.draw->GetHeatingData(o, r.dots.data(), &len, 255, x, 0, width, h), 0u);
                r.x = x, r.width = width;
                r.dots.resize(len);
                ref["O"] = r;
            });
            for (auto& d : f.m_colorData) {
                // An id without a reading gives an empty Ref here, and the size check on the next
                // line then fails.
                const Ref& r = ref[d->m_id];
                // The size is an ASSERT because std::equal walks the range of r.dots and would run
                // past the end of a shorter panel.
                ASSERT_EQ(d->m_cmdData.size(), r.dots.size() + 24) << d->m_id;
                EXPECT_TRUE(std::equal(r.dots.begin(), r.dots.end(),
                                       reinterpret_cast<const char*>(d->m_cmdData.data()) + 24))
                    << d->m_id;
                const uint8_t* hd = d->m_cmdData.data();
                EXPECT_EQ(hd[11] | (hd[12] << 8), r.width) << d->m_id;
                EXPECT_EQ(hd[15] | (hd[16] << 8), r.x) << d->m_id;
                // Not all dots may be 0: each plane has to hold some ink, or blank planes would
                // match each other.
                EXPECT_NE(std::count(r.dots.begin(), r.dots.end(), 0), static_cast<long>(r.dots.size())) << d->m_id;
            }
            // Mirrored, the black boxes of the left half lie in the plane's right half.
            if (!direct && !trim) {
                // n counts a full plane. A trimmed one can be shorter than n / 2, so begin() + n /
                // 2 could pass its end, and trimmed planes are left out.
                const Ref& kr = ref["K"];
                EXPECT_NE(std::count(kr.dots.begin() + n / 2, kr.dots.end(), 0), static_cast<long>(n - n / 2));
            }

            SendItems items;
            // The sequence number is part of each frame. Both ways of building start from the same
            // number, here and again before the loop, or the frames would differ in the header.
            ResetCmdSeqNo(7);
            ASSERT_EQ(FunGetSendData(&c.t, "PrintCard", cmd, &f, items), 0u);
            ASSERT_EQ(items.size(), 5u);
            ResetCmdSeqNo(7);
            for (size_t i = 0; i < items.size(); ++i) {
                const CColorData& d = *f.m_colorData[i];
                // The reference frame is built from named fields. SetData gets pointers to dataLen
                // and to the panel bytes, and both stay alive until the frame has been generated.
                CustomDataList fill;
                auto* len = new CCustomData();
                const int32_t dataLen = d.m_dataLen;
                len->SetData("DataLen", reinterpret_cast<const uint8_t*>(&dataLen), 4, true, false);
                auto* data = new CCustomData();
                data->SetData("ColorData", d.m_cmdData.data(), static_cast<int32_t>(d.m_cmdData.size()), true, false);
                fill = {len, data};
                uint8_t* frame = nullptr;
                int32_t frameLen = 0;
                cmd->GenerateCmdHexStr(&fill, &frame, &frameLen, false);
                // Two separate owners: the frame is an array of its own, held here before the
                // first ASSERT can leave the loop, and the fill objects are given back by
                // FreeCustomDataList.
                std::unique_ptr<uint8_t[]> owned(frame);
                FreeCustomDataList(fill);
                ASSERT_TRUE(frame);
                EXPECT_EQ(items[i]->panelId, d.m_id);
                ASSERT_EQ(items[i]->data.size(), static_cast<size_t>(frameLen)) << d.m_id;
                EXPECT_TRUE(std::equal(items[i]->data.begin(), items[i]->data.end(), frame)) << d.m_id;
            }
        }
    }
}

// The frames of whole faces, byte for byte, as the straightforward reading
// of earlier versions made them: mirror and direct series, trimmed and
// widened planes, a scaled panel, a repeated slice, compression. Each face
// is patches of random pixels (white, near white and colours) on white.
TEST_F(PrintData, FramesOfFacesKeepTheirBytes) {
    std::unique_ptr<CmdParseAll, void (*)(CmdParseAll*)> table(
        InitCmdParse("CmdParse", kPrintTable, static_cast<int64_t>(sizeof kPrintTable - 1)), FreeCmdParseAll);
    ASSERT_TRUE(table);
    CVTCmd* cmd = table->FindCmd("VQ4100_S_PrintCard");
    ASSERT_TRUE(cmd);
    // One face: its ribbon setup and the digest expected of all its frames. Any change to ids,
    // lengths, header fields or dots changes the digest.
    struct Face {
        const char* series;
        const char* elements;
        const char* half;
        const char* ratio;
        int32_t compress;
        uint64_t digest;
    };
    const Face faces[] = {
        {"VQ4100", "Y,M,C,K,O", "", "", 0, 0x6e07822522d7fc8full},
        {"VQ4100", "Y,M,C,K,O", "Y,M,C,K", "", 0, 0x0d0eb74c631acca9ull},
        {"M420Qe", "Y,M,C,K,O", "", "", 0, 0xdf4647a3c1a75415ull},
        {"M420Qe", "Y,M,C,K,O", "K", "", 0, 0xe1fe40a940e48e23ull},
        {"VQ4100", "Y,M,C,K,K,O", "", "3/2(K)", 0, 0x83e7e298ea64198full},
        {"VQ4100", "Y,M,C,K,O", "", "", 1, 0x21c5acff6ef50493ull},
    };
    // The seed runs on from face to face. Adding, removing or reordering faces, slices or patches
    // changes the pixels, and so the digests, of whatever comes later; a new face belongs at the
    // end.
    uint32_t seed = 2024;
    // The comma first stores the new seed, then yields its upper 24 bits. The lowest bits of such
    // a generator repeat after a few steps, so they are dropped.
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFFFF; };
    for (const Face& face : faces) {
        SCOPED_TRACE(std::string(face.series) + " " + face.elements + " half-move " + face.half + " ratio " +
                     face.ratio + " compress " + std::to_string(face.compress));
        Canvas c(face.series);
        for (const char* slice : {"YMC", "K", "O"}) {
            void* h = c.Add(slice);
            ASSERT_EQ(c.draw->CommitCanvas(h), 0u);
            // The pixels are written straight into the image behind the handle, after the commit
            // and without the drawing calls.
            cximage::CxImage& img = *static_cast<CanvasContext*>(h)->m_pCanvas;
            const int W = img.GetWidth(), H = img.GetHeight();
            for (int patch = 0; patch < 12; ++patch) {
                // The start lies inside the image, and each patch is 1 to 300 dots a side before
                // std::min cuts it at the edge, so it has at least one pixel. The four draws
                // happen in this fixed order, on which the digests depend.
                const int x0 = static_cast<int>(next() % W), y0 = static_cast<int>(next() % H);
                const int x1 = std::min(W, x0 + 1 + static_cast<int>(next() % 300));
                const int y1 = std::min(H, y0 + 1 + static_cast<int>(next() % 300));
                for (int y = y0; y < y1; ++y) {
                    uint8_t* row = img.GetBits(y);
                    for (int x = x0; x < x1; ++x) {
                        const uint32_t v = next();
                        uint8_t* px = row + 3 * x;
                        // About a quarter of the pixels are pure white, a quarter are near white
                        // with values from 253 to 255, and half are colours. The near whites test
                        // where a reading draws the line between blank and ink.
                        switch (v % 4) {
                            case 0: px[0] = px[1] = px[2] = 255; break;
                            case 1: px[0] = 253, px[1] = 255, px[2] = static_cast<uint8_t>(253 + (v >> 4) % 3); break;
                            default:
                                // The shift by 2 skips the bits that chose the case. v has 24
                                // bits, so v >> 18 leaves six of them and px[2] stays between 0
                                // and 63.
                                px[0] = static_cast<uint8_t>(v >> 2), px[1] = static_cast<uint8_t>(v >> 10),
                                px[2] = static_cast<uint8_t>(v >> 18);
                        }
                    }
                }
            }
        }
        RibbonConfig cfg;
        cfg.slices = {{"Y", "Yellow", 0}, {"M", "Magenta", 0}, {"C", "Cyan", 0}, {"K", "Black", 0},
                      {"O", "Overlay", 255}};
        cfg.ribbons = {{1, "YMCKO", face.elements, face.half, face.ratio}};
        CFilmParam p;
        p.ribbonType = 1;
        p.dataCompress = face.compress;
        p.filmOffset = 1.0;
        CFilmFactory f;
        ASSERT_EQ(f.SetFilmRibbonInfo(&c.t, &p, cfg), 0u);
        ASSERT_EQ(f.MakeColorData(&c.t), 0u);
        // Where the planes gave a panel's checksum, it is its bytes' sum.
        int known = 0;
        for (const auto& d : f.m_colorData) {
            if (!d->m_sumKnown) continue;
            ++known;
            // The 64-bit start value makes the sum run in 64 bits; a plain 0 would add the bytes
            // up in an int.
            EXPECT_EQ(d->m_dataSum, std::accumulate(d->m_cmdData.begin(), d->m_cmdData.end(), uint64_t{0}))
                << d->m_id;
        }
        // At least three panels of each face must carry a sum, so the loop cannot pass by skipping
        // them all.
        EXPECT_GE(known, 3);
        SendItems items;
        ResetCmdSeqNo(0);
        ASSERT_EQ(FunGetSendData(&c.t, "PrintCard", cmd, &f, items), 0u);
        uint64_t digest = 14695981039346656037ull;  // FNV-1a over ids, lengths and bytes
        auto mix = [&](const uint8_t* b, size_t n) {
            for (size_t i = 0; i < n; ++i) digest = (digest ^ b[i]) * 1099511628211ull;
        };
        for (const auto& item : items) {
            mix(reinterpret_cast<const uint8_t*>(item->panelId.data()), item->panelId.size());
            // The length goes in between id and data, so bytes that move from one frame to the
            // next change the digest. It is mixed in the byte order of the host, and the expected
            // digests stand for the low byte first.
            const uint64_t n = item->data.size();
            mix(reinterpret_cast<const uint8_t*>(&n), sizeof n);
            mix(item->data.data(), item->data.size());
        }
        EXPECT_EQ(digest, face.digest) << std::hex << "0x" << digest;
    }
}

// A frame is built around its panel without a copy, once: frames made again
// of the same panels get memory of their own and leave the first ones as
// they were; a command whose panel does not end the frame copies it.
TEST_F(PrintData, FramesShareTheirPanelsOnce) {
    const char table2[] =
        "++CmdParse++\r\n$<VQ4100>$\r\n"
        "{<FN:Magic;DT:Hex;DA:A5.5A.C3.3C><FN:Cmd;DT:Hex;DL:4><FN:SeqNo;DT:Hex;DL:4><FN:DataLen;DT:I4>"
        "<FN:HdrChksum;DT:Hex;DL:2><FN:DataChksum;DT:Hex;DL:2>}\r\n"
        "{VQ4100_S_PrintCard#A:0#C:80.01.00.00#[FN:DataLen;DT:I4][FN:ColorData;DT:Hex;DL:0]}\r\n"
        "{VQ4100_S_TailCard#A:0#C:80.01.00.00#[FN:DataLen;DT:I4][FN:ColorData;DT:Hex;DL:0]"
        "[FN:Tail;DT:Hex;DL:2;DA:AB.CD]}\r\n";
    std::unique_ptr<CmdParseAll, void (*)(CmdParseAll*)> table(
        InitCmdParse("CmdParse", table2, static_cast<int64_t>(sizeof table2 - 1)), FreeCmdParseAll);
    ASSERT_TRUE(table);
    CVTCmd* cmd = table->FindCmd("VQ4100_S_PrintCard");
    CVTCmd* tail = table->FindCmd("VQ4100_S_TailCard");
    // Both commands come from one table and differ in the two fixed bytes that TailCard puts after
    // the panel.
    ASSERT_TRUE(cmd && tail);
    Canvas c("VQ4100");
    CFilmFactory f;
    ASSERT_NO_FATAL_FAILURE(MakeTwiceBlackPanels(c, f));

    SendItems first, again, tailed;
    ResetCmdSeqNo(0);
    ASSERT_EQ(FunGetSendData(&c.t, "PrintCard", cmd, &f, first), 0u);
    ASSERT_EQ(first.size(), 2u);
    std::vector<std::vector<uint8_t>> kept;
    for (size_t i = 0; i < 2; ++i) {
        const PrintBuffer& panel = f.m_colorData[i]->m_cmdData;
        const PrintBuffer& frame = first[i]->data;
        // The 20 bytes are the protocol header: magic, command, sequence number and data length of
        // 4 each, and two checksums of 2. The command's own DataLen field adds nothing to the
        // size.
        ASSERT_EQ(frame.size(), panel.size() + 20);
        // The same address means the header was written into room in front of the panel and the
        // frame took over its memory.
        EXPECT_EQ(frame.data() + 20, panel.data()) << "frame " << i << " copied its panel";
        // A true copy of the bytes, to show later that the second and third build did not write
        // into the first frames.
        kept.emplace_back(frame.begin(), frame.end());
    }
    ResetCmdSeqNo(0);
    ASSERT_EQ(FunGetSendData(&c.t, "PrintCard", cmd, &f, again), 0u);
    ASSERT_EQ(again.size(), 2u);
    ResetCmdSeqNo(0);
    ASSERT_EQ(FunGetSendData(&c.t, "PrintCard", tail, &f, tailed), 0u);
    ASSERT_EQ(tailed.size(), 2u);
    // The tailed frames as the frame builder makes them of the panels: the
    // panels' own checksums do not stand for data with a tail.
    ResetCmdSeqNo(0);
    for (size_t i = 0; i < 2; ++i) {
        const CColorData& d = *f.m_colorData[i];
        // The panels do have a checksum of their own, so the tailed frames match only if the two
        // tail bytes are counted in too.
        EXPECT_TRUE(d.m_sumKnown);
        CustomDataList fill;
        auto* len = new CCustomData();
        const int32_t dataLen = d.m_dataLen;
        len->SetData("DataLen", reinterpret_cast<const uint8_t*>(&dataLen), 4, true, false);
        auto* data = new CCustomData();
        data->SetData("ColorData", d.m_cmdData.data(), static_cast<int32_t>(d.m_cmdData.size()), true, false);
        fill = {len, data};
        uint8_t* frame = nullptr;
        int32_t frameLen = 0;
        tail->GenerateCmdHexStr(&fill, &frame, &frameLen, false);
        std::unique_ptr<uint8_t[]> owned(frame);
        FreeCustomDataList(fill);
        ASSERT_TRUE(frame);
        ASSERT_EQ(tailed[i]->data.size(), static_cast<size_t>(frameLen));
        EXPECT_TRUE(std::equal(tailed[i]->data.begin(), tailed[i]->data.end(), frame)) << i;
    }
    for (size_t i = 0; i < 2; ++i) {
        const PrintBuffer& panel = f.m_colorData[i]->m_cmdData;
        // The panel's memory already serves the first frame, so this one must live elsewhere, yet
        // hold equal bytes because the sequence number was set back to 0.
        EXPECT_NE(again[i]->data.data() + 20, panel.data());
        EXPECT_TRUE(again[i]->data == first[i]->data) << i;
        EXPECT_TRUE(std::equal(kept[i].begin(), kept[i].end(), first[i]->data.begin())) << i;
        // The tail follows the panel; the panel is copied whole.
        const PrintBuffer& t = tailed[i]->data;
        // 20 header bytes and the 2 of the tail. The panel does not end this frame, so it cannot
        // be built around it.
        ASSERT_EQ(t.size(), panel.size() + 22);
        EXPECT_TRUE(std::equal(panel.begin(), panel.end(), t.begin() + 20)) << i;
        EXPECT_EQ(t[t.size() - 2], 0xAB);
        EXPECT_EQ(t[t.size() - 1], 0xCD);
    }
    // The panels outlive the factory in their frames.
    f.Clear();
    EXPECT_TRUE(std::equal(kept[0].begin(), kept[0].end(), first[0]->data.begin()));
}

// Buffers on either side of the large-buffer bound keep their bytes through
// growth, copies and shrinking; large ones start on a 2 MiB boundary.
TEST_F(PrintData, PrintBuffersAcrossTheLargeBound) {
    // One byte below the bound, the bound and one above, then the same around the 2 MiB alignment
    // unit, and a size that is no power of two.
    for (size_t n : {kPrintHugeFrom - 1, kPrintHugeFrom, kPrintHugeFrom + 1, size_t{2} << 20, (size_t{2} << 20) + 1,
                     size_t{5} << 20}) {
        SCOPED_TRACE(n);
        PrintBytes b;
        b.reserve(1000);
        b.assign(1000, 0x11);
        b.resize(n, 0x22);  // grows across the bound from small memory
        if (n >= kPrintHugeFrom) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(b.data()) % (size_t{2} << 20), 0u);
        }
        b.back() = 0x33;
        PrintBytes copy = b;
        ASSERT_EQ(copy.size(), n);
        // Index 999 is the last byte of the first filling and 1000 the first of the growth, so the
        // pair shows that the move to the new memory kept the seam in place.
        EXPECT_EQ(copy[999], 0x11);
        EXPECT_EQ(copy[1000], 0x22);
        EXPECT_EQ(copy.back(), 0x33);
        copy.resize(10);
        // Shrinking to ten bytes takes a large buffer back to small memory, the opposite way to
        // the growth above.
        copy.shrink_to_fit();
        EXPECT_EQ(copy[9], 0x11);
        b.push_back(0x44);  // one past: a new, larger buffer
        EXPECT_EQ(b[n - 1], 0x33);
        EXPECT_EQ(b[n], 0x44);
    }
}

TEST_F(PrintData, FileNamePartsKeepOnlySafeCharacters) {
    EXPECT_EQ(SafeFileNamePart("YMC"), "YMC");
    // Each replaced byte becomes one underscore and the length stays: "../../" gives six. In the
    // next line the two bytes of the UTF-8 letter give two.
    EXPECT_EQ(SafeFileNamePart("../../etc/x"), "______etc_x");
    EXPECT_EQ(SafeFileNamePart("a b\\c\xC3\xA9-_9"), "a_b_c__-_9");
}

TEST_F(PrintData, SavedJobsAreWrittenInOrderOneATurn) {
    char tmpl[] = "/tmp/pq5x_saved_XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    DrawContext::SetPreViewPath((std::string(tmpl) + "/").c_str());
    g_commData->m_keepImgData = 1;
    g_commData->m_savePrnFile = &SavePrnFileHook;
    for (int job = 0; job < 2; ++job) {
        Canvas c("VQ4100");
        // A slice name with path separators in it, to see that the files written for it stay below
        // the image folder.
        void* k = c.Add("K/../x");
        ASSERT_EQ(c.draw->CommitCanvas(k), 0u);
        c.t.m_strPid = "77";
        // The thread ids 90 and 91 keep the two jobs apart, so each gets a .prn file of its own.
        c.t.m_strTid = "9" + std::to_string(job);
        SendItems items;
        auto item = std::make_shared<SendDataItem>();
        item->panelId = "K";
        item->data.assign(100, static_cast<uint8_t>('a' + job));
        items.push_back(item);
        // The job is only queued here. Frames, draw context and slices pass to the queue, so
        // c.draw must not be used after this call.
        ASSERT_EQ(SaveTmpImgAndPrnData(&c.t, items), 0u);
        EXPECT_TRUE(items.empty());
        EXPECT_FALSE(c.t.m_pDrawContext);
        EXPECT_TRUE(c.t.m_slices.empty());
    }
    EXPECT_EQ(PrintCardDrawObjQueueSize(), 2u);
    // One call writes one job, the oldest, and the count goes from 2 to 1.
    EXPECT_EQ(ProcessPrintCardDrawObjQueue(0, 0), 0);
    EXPECT_EQ(PrintCardDrawObjQueueSize(), 1u);
    EXPECT_EQ(ProcessPrintCardDrawObjQueue(0, 1), 0);
    EXPECT_EQ(PrintCardDrawObjQueueSize(), 0u);
    // Every file stays inside DrawImg/, and the two .prn files are there.
    const std::string listing = [&] {
        std::string out;
        if (FILE* p = popen(("cd " + std::string(tmpl) + " && find . -type f | sort").c_str(), "r")) {
            char buf[512];
            while (fgets(buf, sizeof buf, p)) out += buf;
            pclose(p);
        }
        return out;
    }();
    size_t prn = 0, pos = 0;
    while ((pos = listing.find(".prn", pos)) != std::string::npos) ++prn, ++pos;
    EXPECT_EQ(prn, 2u) << listing;
    // find starts each path with "./", and the ten characters from there must be "./DrawImg/". The
    // "./" inside a "../" would be found as well and fail the comparison.
    for (size_t at = 0; (at = listing.find("./", at)) != std::string::npos; ++at)
        EXPECT_EQ(listing.compare(at, 10, "./DrawImg/"), 0) << listing;
    EXPECT_EQ(listing.find(".."), std::string::npos) << listing;
    std::system(("rm -rf " + std::string(tmpl)).c_str());
    // The preview path and the hook outlive this test, so both are reset once the folder is gone.
    DrawContext::SetPreViewPath(nullptr);
    g_commData->m_savePrnFile = nullptr;
}

// The queue keeps at most its bound of jobs and of frame bytes; what passes
// either is not kept, and the jobs already waiting are untouched.
TEST_F(PrintData, SavedJobQueueIsBounded) {
    g_commData->m_keepImgData = 1;
    // Saves a job made of one frame, without slices or a draw context, so the byte count of the
    // queue is the size of that frame.
    auto save = [](size_t bytes, uint8_t fill) {
        CThreadParam t;
        t.m_strPid = "77";
        t.m_strTid = "1";
        SendItems items;
        auto item = std::make_shared<SendDataItem>();
        item->panelId = "K";
        item->data.assign(bytes, fill);
        items.push_back(item);
        return SaveTmpImgAndPrnData(&t, items);
    };
    // Eight more than fit. Those calls return 0 too: a job that is not kept is no error for the
    // caller.
    for (size_t i = 0; i < kSavedJobsMax + 8; ++i) ASSERT_EQ(save(100, 'a'), 0u);
    EXPECT_EQ(PrintCardDrawObjQueueSize(), kSavedJobsMax);
    // The dropped jobs are not counted in the bytes either.
    EXPECT_EQ(PrintCardDrawObjQueueBytes(), kSavedJobsMax * 100);
    ClearPrintCardDrawObjQueue();
    EXPECT_EQ(PrintCardDrawObjQueueBytes(), 0u);
    // One such job fits and two do not: with a bound of 100, say, each would take 51 and both 102.
    const size_t big = kSavedJobsMaxBytes / 2 + 1;
    ASSERT_EQ(save(big, 'b'), 0u);
    ASSERT_EQ(save(big, 'c'), 0u);
    // The byte bound stops the second job while the count is far from its own bound.
    EXPECT_EQ(PrintCardDrawObjQueueSize(), 1u);
    EXPECT_EQ(PrintCardDrawObjQueueBytes(), big);
    ClearPrintCardDrawObjQueue();
}

// A host that releases the library from an exit handler registered before
// the queue was first used: the release meets the queue whole.
TEST(SavedJobsDeathTest, ReleaseFromAnEarlierExitHandlerFindsTheQueue) {
    // In this style the child process starts the test program anew and runs this test alone, so no
    // earlier test can have used the queue before the handler is registered. Exit handlers run in
    // reverse order, which puts this one after whatever the first use of the queue registers.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit([] { ClearPrintCardDrawObjQueue(); });
            if (PrintCardDrawObjQueueSize() != 0) std::_Exit(3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A frame whose write fails part way is cut back out of the thread's .prn
// file: the whole frames before it stay, and the next job follows them.
TEST_F(PrintData, FailedPrnWriteLeavesNoTornJob) {
    char tmpl[] = "/tmp/pq5x_prn_XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    DrawContext::SetPreViewPath((std::string(tmpl) + "/").c_str());
    // Writes one job, a frame for each pair of size and fill byte. The same process and thread ids
    // are passed each time, so all jobs go to the same .prn file.
    auto job = [](std::initializer_list<std::pair<size_t, char>> parts) {
        SendItems items;
        for (const auto& p : parts) {
            auto item = std::make_shared<SendDataItem>();
            item->panelId = "K";
            item->data.assign(p.first, static_cast<uint8_t>(p.second));
            items.push_back(item);
        }
        std::string path;
        const VTRESULT r = CFilmFactory::SavePrnFile(&path, items, 0, "77", "5");
        return std::make_pair(r, path);
    };
    const auto first = job({{100, 'a'}});
    ASSERT_EQ(first.first, 0u);
    const std::string path = first.second;
    // Room for the job's first frame and part of its second only.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Just the soft limit is lowered, so it can be raised again without special rights. The signal
    // is ignored because its default action ends the process; ignored, it leaves the write to fail
    // with an error.
    rlimit low = old;
    // The file already holds 100 bytes. The 30 of the first new frame bring it to 130, and 20 of
    // the second fit before the limit, so that frame is torn in the middle.
    low.rlim_cur = 150;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);
    const auto failed = job({{30, 'b'}, {100, 'b'}});
    // The limit holds for the whole process, so it goes back before the results are checked and
    // the next job is written.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(VTResultCode(failed.first), 40206u);
    ASSERT_EQ(job({{50, 'c'}}).first, 0u);
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 100 + 30 + 50 = 180 bytes: the 20 torn ones are gone, and the frame that was whole before
    // the failure is still there.
    EXPECT_EQ(text, std::string(100, 'a') + std::string(30, 'b') + std::string(50, 'c'));
    std::system(("rm -rf " + std::string(tmpl)).c_str());
    DrawContext::SetPreViewPath(nullptr);
}

// The .prn writer's refusals: its own detail texts, and a folder that cannot
// be made gives the making's code and system error.
TEST_F(PrintData, PrnFileRefusalsTellWhy) {
    char tmpl[] = "/tmp/pq5x_prn_XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    const std::string root = std::string(tmpl) + "/";
    SendItems items;
    auto item = std::make_shared<SendDataItem>();
    item->panelId = "K";
    item->data.assign(10, 1);
    items.push_back(item);
    // Job files go into a folder named by the day of this clock.
    VTTestClock clock(true);
    // The clock is a local object, so the previous one is kept and put back before the test ends.
    VTClock* previous = VTSetClock(&clock);
    const std::time_t secs = static_cast<std::time_t>(clock.WallMs() / 1000);
    std::tm tm{};
    // The folder name uses the local day, with years counted from 1900 and months from 0 in tm,
    // hence the additions below.
    localtime_r(&secs, &tm);
    const std::string day =
        VTFormatString("%02d-%02d-%02d-pid77", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    // Makes a plain file. Put where a folder is needed, it makes the creation of that folder fail.
    auto file = [](const std::string& path) { std::ofstream(path) << "x"; };
    // The cases run in order on one root and build on each other: the third removes the link the
    // first made and sets up a real image folder, which the fourth then uses. A sysErr of 0 means
    // the system error is not compared.
    struct Case {
        const char* what;
        std::string preview;
        int jobMode;
        std::function<void()> arrange;
        uint32_t code, sysErr;
        std::string detail;
    } cases[] = {
        {"the image folder is a link", root, 0, [&] { ASSERT_EQ(symlink("/tmp", (root + "DrawImg").c_str()), 0); },
         40205, 0, "Failed to get PRN file path"},
        {"the image folder cannot be made", root + "plain/", 0, [&] { file(root + "plain"); }, 80105, ENOTDIR, ""},
        {"the day's job folder cannot be made", root, 1,
         [&] {
             ASSERT_EQ(unlink((root + "DrawImg").c_str()), 0);
             ASSERT_EQ(mkdir((root + "DrawImg").c_str(), 0700), 0);
             file(root + "DrawImg/" + day);
         },
         80105, 0, ""},
        {"the file cannot be opened", root, 0,
         [&] { ASSERT_EQ(mkdir((root + "DrawImg/VTPQ5x_pid77_tid5.prn").c_str(), 0700), 0); }, 40206, 0,
         VTFormatString("Save Prn <K> color fail. file:%p, SysCode:%d.", static_cast<void*>(nullptr), EISDIR)},
    };
    for (const Case& c : cases) {
        DrawContext::SetPreViewPath(c.preview.c_str());
        c.arrange();
        // Called for its effect and not its result: a message left by an earlier step must not be
        // taken for that of this case.
        VTGetDetailMsg();
        std::string path;
        const VTRESULT r = CFilmFactory::SavePrnFile(&path, items, c.jobMode, "77", "5");
        EXPECT_EQ(VTResultCode(r), c.code) << c.what;
        if (c.sysErr) EXPECT_EQ(VTResultSysErr(r), c.sysErr) << c.what;
        EXPECT_EQ(VTGetDetailMsg(), c.detail) << c.what;
        // The path is handed out on success alone; after a refusal it stays empty.
        EXPECT_TRUE(path.empty()) << c.what;
    }
    VTSetClock(previous);
    std::system(("rm -rf " + root).c_str());
    DrawContext::SetPreViewPath(nullptr);
}

}  // namespace
