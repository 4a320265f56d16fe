// Card canvas speed. Each benchmark reports `ratio`: the baseline's time
// (measured in the same run, on the same data) over ours; above 1 is faster.
// Baselines: a bare copy of the same bytes for the commit, the repair and
// the plane extraction; ImageMagick's box resize for the 2 x 2 shrink, less
// the same command without the resize (its start and read). Each prints the
// baseline's own time beside the ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "../common/OutsideTools.h"
#include "render/T710CanvasEngine.h"
#include "render/T710CardJobParam.h"
#include "render/T710CardPlanes.h"
#include "render/T710LayerStore.h"
#include "runtime/T710DrawObject.h"

using namespace t710::VTDRAW;
using cximage::CxImage;

namespace {

// Returns the fastest of the runs, which keeps a single interruption out of a baseline. A caller
// passing 1 gets that one run's time.
double Seconds(const std::function<void()>& f, int runs = 3) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

// Two slow gradients plus a checkerboard of 40-pixel squares, wrapped at 256. For (50, 10) that is
// 16 + 5 + 50 = 71. It depends on the coordinates alone, so each run works on the same picture.
uint8_t Grey(int x, int y) { return static_cast<uint8_t>((x / 3 + y / 2 + ((x / 40 + y / 40) % 2) * 50) % 256); }

CxImage Pattern(int w, int h) {
    CxImage img;
    img.Create(w, h, 24);
    for (int y = 0; y < h; ++y) {
        // The row pointer is fetched anew for each line because 24-bit rows may be padded, so rows
        // cannot be assumed to follow each other at 3 * w bytes.
        uint8_t* p = img.GetBits(y);
        for (int x = 0; x < w; ++x) p[3 * x] = Grey(x, y), p[3 * x + 1] = Grey(y, x), p[3 * x + 2] = Grey(x + y, x);
    }
    return img;
}

// Set-up shared by the whole process: a scratch directory that TMPDIR is pointed at, and the
// engine's global settings. The directory is removed with its contents at exit.
struct Dir {
    std::string path;
    Dir() {
        // A writable array, since mkdtemp puts the final name in place of the X characters.
        char tmpl[] = "/tmp/m420-bench-XXXXXX";
        path = mkdtemp(tmpl);
        setenv("TMPDIR", path.c_str(), 1);
        SetSharedMirrorOutput(false);
        SharedEngineProfile().sharpenAfterConversion = true;
    }
    ~Dir() {
        if (std::system(("rm -rf '" + path + "'").c_str()) != 0) std::fprintf(stderr, "cleanup failed\n");
    }
};

// The first call does the set-up and later ones return the same object. Each benchmark calls this
// before touching the engine, so the settings hold whichever of them is run alone.
Dir& D() {
    static Dir d;
    return d;
}

// Args: colour mode, K mode. A QR code, a coloured barcode, text and a picture.
void BM_CardCommit(benchmark::State& state) {
    D();
    const int colourMode = static_cast<int>(state.range(0)), kMode = static_cast<int>(state.range(1));
    CxImage picture = Pattern(300, 200);
    std::vector<uint8_t> png;
    picture.Encode(png, cximage::CXIMAGE_FORMAT_PNG);
    VTDirectDrawEngine e;
    double ours = 0, copy = 0;
    for (auto _ : state) {
        // The card is drawn afresh for each iteration with the timer stopped, leaving the commit
        // as the only measured step.
        state.PauseTiming();
        e.gdiReadyCanvas(colourMode, kMode);
        // The colour is a member of the engine, not an argument of the draw calls, and one engine
        // serves all iterations. It is therefore set before each of the two codes.
        e.codeColor[0] = 0;
        e.gdiDrawQRCode("PLAQUETTE-BENCH", 0, 20, 20, 200, 200);
        e.codeColor[0] = 200;
        e.gdiDrawBarCode("12345678", 0, 300, 40, 300, 100);
        e.gdiDrawTextW(300, 200, 600, 100, u"Plaquette card", 0);
        e.gdiDrawImageBuffer(png.data(), static_cast<unsigned>(png.size()), 4, 1, 600, 300, 300, 200);
        state.ResumeTiming();
        char name[64];
        // Passed by pointer along with the buffer, so it is set to the full size again for each
        // commit.
        int len = sizeof name;
        auto t0 = std::chrono::steady_clock::now();
        e.gdiCommitCanvas(name, &len);
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        // Three bytes per pixel of the colour canvas and the K canvas together, read from the
        // engine because the modes may change their sizes. Two canvases of 1016 x 656 would give
        // 3,998,976 bytes.
        const size_t bytes = 3u * (static_cast<size_t>(e.canvasWidth()) * e.canvasHeight() +
                                   static_cast<size_t>(e.kCanvasWidth()) * e.kCanvasHeight());
        // Filling both buffers touches their memory beforehand, so the copy is not charged for
        // first-time page faults.
        std::vector<uint8_t> a(bytes, 1), b(bytes, 2);
        copy += Seconds([&] { std::memcpy(a.data(), b.data(), bytes); benchmark::DoNotOptimize(a.data()); }, 1);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["commit_ms"] = ours / n * 1e3;
    state.counters["copy_ms"] = copy / n * 1e3;
    // Baseline over ours: a 10 ms commit beside a 1 ms copy gives 0.1.
    state.counters["ratio"] = (copy / n) / (ours / n);
}
// Two colour modes times three K modes make six runs, each with a fixed five iterations.
BENCHMARK(BM_CardCommit)
    ->ArgsProduct({{1, 3}, {1, 2, 3}})
    ->ArgNames({"colour", "k"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_BoxShrink(benchmark::State& state) {
    Dir& d = D();
    // Exactly twice 1016 x 656 in both directions, so the tool's 50% resize and the shrink below
    // produce the same size.
    CxImage src = Pattern(2032, 1312);
    const std::string in = d.path + "/aa.png";
    src.Save(in.c_str(), cximage::CXIMAGE_FORMAT_PNG);
    // The tool on the decoded picture (raw RGB in), its read and start
    // taken out: the resize alone.
    const std::string raw = d.path + "/aa.rgb";
    if (std::system(("/usr/bin/convert '" + in + "' rgb:'" + raw + "' >/dev/null 2>&1").c_str()) != 0)
        state.SkipWithError("convert failed");
    // Raw RGB has no header, so the size and depth must be given here and must match the picture
    // created above.
    const benchsupport::ToolFigure tool =
        benchsupport::MagickSeconds("-size 2032x1312 -depth 8 rgb:'" + raw + "'", "-filter box -resize 50%");
    const double base = tool.seconds;
    // SkipWithError does not leave the function. It makes the measuring loop below end at once.
    if (base <= 0)
        state.SkipWithError("convert gave no figure");
    double ours = 0;
    for (auto _ : state) {
        CxImage out;
        auto t0 = std::chrono::steady_clock::now();
        src.QIShrink(1016, 656, &out);
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(out.GetBits(0));
    }
    state.counters["imagemagick_ms"] = base * 1e3;
    state.counters["imagemagick_start_ms"] = tool.start * 1e3;
    state.counters["ratio"] = base / (ours / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BoxShrink)->Unit(benchmark::kMillisecond);

// A 4064-wide page of 8-point black text drawn on K mode 3.
CxImage SmallTextPage() {
    VTDirectDrawEngine e;
    e.gdiReadyCanvas(2, 3);
    e.fontSize = 8.0f;
    std::u16string text;
    // 34 characters repeated 40 times, 1360 in all.
    for (int i = 0; i < 40; ++i) text += u"Plaquette prints cards 0123456789 ";
    std::unique_ptr<CxImage> img;
    int w = 1016, h = 656;
    e.textRotation = 0;
    e.drawTextW(text, w, h, true, img);  // stretched four times along the line
    CxImage page;
    // The width is 4 * 1016, while the height is whatever the drawn text came to, which is why the
    // benchmark reports it as a counter.
    page.Create(4064, img->GetHeight(), 24);
    // White first, so the parts of the page the text image does not cover are blank paper.
    page.Clear(0xFF);
    img->Draw(page, 0, 0, img->GetWidth(), img->GetHeight(), false);
    return page;
}

void BM_RepairSmallKText(benchmark::State& state) {
    D();
    const CxImage page = SmallTextPage();
    // Whole stored rows including padding. At 4064 pixels a row is 12192 bytes, already a multiple
    // of four, so there is none.
    const size_t bytes = static_cast<size_t>(page.GetEffWidth()) * page.GetHeight();
    std::vector<uint8_t> a(bytes), b(page.GetBits(0), page.GetBits(0) + bytes);
    const double copy = Seconds([&] { std::memcpy(a.data(), b.data(), bytes); benchmark::DoNotOptimize(a.data()); });
    double ours = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The repair gets its own copy each time, made off the clock. Working on one image
        // throughout would hand later iterations a page that had already been repaired.
        CxImage img = page;
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        VTDirectDrawEngine::RepairSmallKText(img, 4);
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["height"] = page.GetHeight();
    state.counters["copy_ms"] = copy * 1e3;
    state.counters["ratio"] = copy / (ours / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RepairSmallKText)->Unit(benchmark::kMillisecond);

// Args: black lines (1016, 4064). Thin lines every 7 columns.
void BM_BlackPlaneExtraction(benchmark::State& state) {
    D();
    // The same figure sets the mask's width, the job's black lines and the plane's row length, and
    // the three have to agree.
    const int L = static_cast<int>(state.range(0));
    CxImage mask;
    mask.Create(L, 656, 24);
    mask.Clear(0xFF);
    for (int y = 0; y < 656; ++y) {
        uint8_t* p = mask.GetBits(y);
        // Columns 3, 10, 17 and so on go black: 145 lines at a width of 1016 and 581 at 4064.
        for (int x = 3; x < L; x += 7) p[3 * x] = p[3 * x + 1] = p[3 * x + 2] = 0;
    }
    ImgUtilJobParam job;
    job.card[0].blackLines = L;
    // One byte per dot, so 666,496 bytes at 1016 lines and 2,665,984 at 4064. The baseline copies
    // this plane, a third of the mask's pixel data.
    std::vector<uint8_t> plane(static_cast<size_t>(L) * 656, 255), copyTo(plane.size());
    const double copy = Seconds([&] { std::memcpy(copyTo.data(), plane.data(), plane.size()); benchmark::DoNotOptimize(copyTo.data()); });
    double ours = 0;
    for (auto _ : state) {
        card::LineRange range;
        auto t0 = std::chrono::steady_clock::now();
        card::ParseMaskView2KData(mask, plane.data(), job, false, range);
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(plane.data());
    }
    state.counters["copy_ms"] = copy * 1e3;
    state.counters["ratio"] = copy / (ours / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BlackPlaneExtraction)->Arg(1016)->Arg(4064)->Unit(benchmark::kMillisecond);

}  // namespace
