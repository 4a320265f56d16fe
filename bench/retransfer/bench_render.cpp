// Canvas-engine speed. Each benchmark reports `ratio`: the baseline's time
// (measured in the same run, on the same data) over ours; above 1 is faster.
// Baselines: ImageMagick's convert doing the same to the same plane, its
// start and its reading of the plane taken out ("im_ms", beside
// "im_start_ms" and "ours_ms"), for the halftones and the profile conversion
// (its headline row on a photo-like plane, nearly every pixel its own
// colour; the grey plane's row stays, named so); the zint tool for QR codes;
// engine construction (the font enumeration of a new thread) and the 600-dpi
// commit are shown in milliseconds beside the bare copy of a canvas's bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../common/OutsideTools.h"
#include "render/T710CanvasEngine.h"
#include "render/T710EngineParallel.h"
#include "render/T710LayerStore.h"
#include "render/T710PanelPlanes.h"
#include "render/T710PlaneOutput.h"
#include "runtime/VTTools.h"

using namespace t710::VTDRAW;
using cximage::CxImage;

namespace {

// Canvas size in pixels. The convert arguments for the raw inputs spell out the same 2112x1324 as
// text, so a change here must be made there as well.
constexpr int kW = 2112, kH = 1324;

// Returns the fastest of the runs, which leaves out a cold first run or one that was interrupted.
// Pass runs = 1 when f changes its own input, because a repeat would then work on different data.
double Seconds(const std::function<void()>& f, int runs = 3) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

// A diagonal ramp with a 40-pixel chequerboard that adds 50 to every other square, wrapped at 256.
// At x = 120, y = 80 the ramp gives 40 + 40, the square is odd, and the result is 130.
uint8_t Grey(int x, int y) { return static_cast<uint8_t>((x / 3 + y / 2 + ((x / 40 + y / 40) % 2) * 50) % 256); }

// A photo-like pixel: smooth colour fields, edges and a little noise.
void PhotoLike(int x, int y, uint8_t* r, uint8_t* g, uint8_t* b) {
    // The noise is a hash of the coordinates, not a random number, so a pixel has the same value
    // in every run. The arithmetic is unsigned so that its overflow wraps in a defined way.
    uint32_t n = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
    n ^= n >> 13;
    n *= 0x5bd1e995u;
    n ^= n >> 15;
    const int noise = static_cast<int>(n & 15) - 8;
    const int edge = ((x / 97 + y / 61) % 3) * 40;
    // Noise and edges can leave the byte range: green can reach 199 + 80 + 7 = 286. A bare cast
    // would wrap that to 30 and put dark specks in bright areas; clamping gives 255.
    auto clamp = [](int v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    *r = clamp((x * 5 / 17 + y / 9) % 256 + noise);
    *g = clamp(((x + 2 * y) / 13) % 200 + edge + noise);
    *b = clamp(255 - (y * 3 / 7) % 256 + noise / 2);
}

// Holds each test picture twice, in memory for the engine and on disk for the outside tools, so
// that both sides work on the same pixels. The destructor removes the directory with everything
// the tools wrote there.
struct Setup {
    std::string dir, raw, rgb, photo;
    CxImage plane, photoPlane;
    Setup() {
        char tmpl[] = "/tmp/t710-bench-XXXXXX";
        dir = mkdtemp(tmpl);
        setenv("TMPDIR", dir.c_str(), 1);
        plane.Create(kW, kH, 24);
        std::vector<uint8_t> grey(static_cast<size_t>(kW) * kH);
        for (int y = 0; y < kH; ++y) {
            // CxImage counts rows from the bottom, while the raw file starts at the top. Row y
            // therefore goes to kH - 1 - y, which keeps both copies the same way up.
            uint8_t* p = plane.GetBits(kH - 1 - y);
            for (int x = 0; x < kW; ++x) {
                p[3 * x] = p[3 * x + 1] = p[3 * x + 2] = Grey(x, y);
                grey[static_cast<size_t>(y) * kW + x] = Grey(x, y);
            }
        }
        raw = dir + "/plane.gray";
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before any tool opens it.
        std::ofstream(raw, std::ios::binary).write(reinterpret_cast<const char*>(grey.data()), grey.size());
        rgb = dir + "/plane.png";
        plane.Save(rgb.c_str(), cximage::CXIMAGE_FORMAT_PNG);
        photoPlane.Create(kW, kH, 24);
        std::vector<uint8_t> bytes(3 * static_cast<size_t>(kW) * kH);
        for (int y = 0; y < kH; ++y) {
            uint8_t* p = photoPlane.GetBits(kH - 1 - y);
            for (int x = 0; x < kW; ++x) {
                uint8_t* q = &bytes[3 * (static_cast<size_t>(y) * kW + x)];
                PhotoLike(x, y, q, q + 1, q + 2);
                // CxImage stores a pixel as blue, green, red; the raw file holds red, green, blue.
                // Hence the swapped indices.
                p[3 * x] = q[2];
                p[3 * x + 1] = q[1];
                p[3 * x + 2] = q[0];
            }
        }
        photo = dir + "/photo.rgb";
        std::ofstream(photo, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // PrinterProfile names the same profile file in its convert arguments; the two must stay
        // equal for the comparison to hold.
        VTDirectDraw::SetIcmFileName("VTRCPCLR_44_V2_1.icm");
    }
    ~Setup() {
        const std::string cmd = "rm -rf '" + dir + "'";
        if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "cleanup failed\n");
    }
    // Best of three runs of a shell command, with the start of the shell and of the tool included.
    // The redirection is appended at the end, so for a loop it follows "done" and covers the whole
    // loop.
    static double Tool(const std::string& cmd) {
        const std::string c = cmd + " >/dev/null 2>&1";
        return Seconds([&] { benchmark::DoNotOptimize(std::system(c.c_str())); });
    }
    std::string GreyInput() const { return "-size 2112x1324 -depth 8 gray:'" + raw + "'"; }
};

// Built by the first benchmark that asks for it and shared by the later ones, which must copy a
// plane before changing it. Benchmarks call it ahead of their loop, so the set-up is not timed.
Setup& S() {
    static Setup s;
    return s;
}

void Halftone(benchmark::State& state, int which, const char* toolArgs) {
    Setup& s = S();
    const benchsupport::ToolFigure base = benchsupport::MagickSeconds(s.GreyInput(), toolArgs);
    double ours = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The halftones work in place, so every round needs a fresh copy; otherwise the second
        // would process an image already halftoned. The copy is made outside both the library's
        // timing and the t0 span.
        CxImage img = s.plane;
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        if (which == 0) VTDirectDrawEngine::image2EDF(img);
        else if (which == 1) VTDirectDrawEngine::image2OrderDither(img);
        else VTDirectDrawEngine::image2Threshold(img, 127);
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    benchsupport::ReportAgainstMagick(state, ours, base);
}

void BM_FloydSteinberg(benchmark::State& state) { Halftone(state, 0, "-dither FloydSteinberg -monochrome"); }
void BM_OrderedDither(benchmark::State& state) { Halftone(state, 1, "-ordered-dither o4x4"); }
void BM_Threshold(benchmark::State& state) { Halftone(state, 2, "-threshold 50%"); }

// The printer profile on a plane; photo: the photo-like one (the headline),
// else the grey one, whose 256 colours make the conversion trivial.
void PrinterProfile(benchmark::State& state, bool photo) {
    Setup& s = S();
    // The file names are appended directly to this directory, so it has to end in a separator.
    const std::string dir = vtpq5x::VTGetModuleDir();
    // The raw photo has no header, so its size and depth must be given; the PNG carries its own.
    // Of the two profiles, convert takes the first as the source of an untagged image and converts
    // to the second.
    const benchsupport::ToolFigure base = benchsupport::MagickSeconds(
        photo ? "-size 2112x1324 -depth 8 rgb:'" + s.photo + "'" : "'" + s.rgb + "'",
        "-profile '" + dir + "sRGB Color Space Profile.icm' -profile '" + dir + "VTRCPCLR_44_V2_1.icm'");
    double ours = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CxImage img = photo ? s.photoPlane : s.plane;
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        VTDirectDrawEngine::img2icm(img);
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    benchsupport::ReportAgainstMagick(state, ours, base);
}

void BM_PrinterProfile(benchmark::State& state) { PrinterProfile(state, true); }
void BM_PrinterProfileGrey(benchmark::State& state) { PrinterProfile(state, false); }

void BM_TwentyQrCodes(benchmark::State& state) {
    Setup& s = S();
    std::string script = "for i in $(seq 1 20); do /usr/bin/zint -b 58 --scale=4 --secure=4 -d \"card $i\" -o '" +
                         s.dir + "/qr$i.png'; done";
    // The baseline covers all twenty codes, including twenty starts of the tool. One round of the
    // loop below also draws twenty, with the same texts "card 1" to "card 20", so the ratio
    // divides like by like.
    const double base = Setup::Tool(script);
    double ours = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 1; i <= 20; ++i) {
            std::unique_ptr<CxImage> img;
            VTDirectDrawEngine::drawQR(4, ("card " + std::to_string(i)).c_str(), img);
            benchmark::DoNotOptimize(img.get());
        }
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["ratio"] = base / (ours / static_cast<double>(state.iterations()));
}

// A 600-dpi commit with a full-card picture, a text, codes; per step and in
// total, beside a bare copy of the two canvases' bytes.
void BM_Commit600(benchmark::State& state) {
    Setup& s = S();
    const size_t bytes = static_cast<size_t>(kW) * kH * 3;
    std::vector<uint8_t> a(bytes), b(bytes, 1);
    // Two copies of 2112 x 1324 x 3 = 8,388,864 bytes, one for each canvas. ClobberMemory keeps
    // the compiler from dropping copies whose result is never read.
    const double copy = Seconds([&] {
        std::memcpy(a.data(), b.data(), bytes);
        std::memcpy(a.data(), b.data(), bytes);
        benchmark::ClobberMemory();
    });
    VTDirectDrawEngine e;
    e.setFont(14.0f, u"Liberation Sans");
    double total = 0, compose = 0, unsharp = 0, icc = 0, halftone = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The canvas is filled anew each round with timing paused, so that only the commit itself
        // falls into the total.
        e.SetAddImageMode(0, 127);
        e.gdiReadyCanvas();
        e.gdiDrawImage(s.rgb.c_str(), 1, 0, 0, 0, 0);
        e.gdiDrawTextW(100, 100, 1200, 300, u"Card holder 0042", 0);
        e.gdiDrawQRCode("https://example.com/42", 0, 1500, 700, 400, 400);
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        char name[64];
        int len = sizeof name;
        e.gdiCommitCanvas(name, &len);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        // The steps on their own, on a canvas of the same size.
        CxImage img = s.plane;
        // These steps run separately on the grey plane, not inside the commit, so their times need
        // not add up to total_ms. Each runs once: sharpening and the profile conversion change img
        // in place, and the conversion gets the sharpened image.
        compose += Seconds([&] { CxImage out; out.Create(kW, kH, 24); s.plane.Draw(out, 0, 0, kW, kH, true); }, 1);
        // As the commit runs it: stripes on the engine's row threads.
        unsharp += Seconds([&] {
            img.UnsharpMask(5.0f, 0.3f, 0, [](int32_t n, const std::function<void(int32_t)>& part) {
                ParallelRows(n, part);
            }, EngineThreads());
        }, 1);
        icc += Seconds([&] { VTDirectDrawEngine::img2icm(img); }, 1);
        // The copy of the plane is made inside the timed function, so halftone_ms includes it.
        halftone += Seconds([&] { CxImage h = s.plane; VTDirectDrawEngine::image2EDF(h); }, 1);
        e.gdiClearPrtImgPathList();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["total_ms"] = total / n * 1e3;
    state.counters["compose_ms"] = compose / n * 1e3;
    state.counters["unsharp_ms"] = unsharp / n * 1e3;
    state.counters["icc_ms"] = icc / n * 1e3;
    state.counters["halftone_ms"] = halftone / n * 1e3;
    state.counters["ratio"] = copy / (total / n);
}

// A new thread's engine: the installed fonts are listed once per engine.
void BM_EngineConstruction(benchmark::State& state) {
    // The baseline starts and joins an empty thread. The engine's time below includes the same
    // start and join, so the difference between them is the engine's own cost.
    const double base = Seconds([] { std::thread([] {}).join(); });
    double ours = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        std::thread([] { VTDirectDrawEngine e; benchmark::DoNotOptimize(e.InstalledFonts().size()); }).join();
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["ms"] = ours / static_cast<double>(state.iterations()) * 1e3;
    state.counters["ratio"] = base / (ours / static_cast<double>(state.iterations()));
}

// Five planes (Y, M, C, K, overlay) from a committed side, beside a memcpy of
// the same bytes (the limit).
void BM_ExtractFivePlanes(benchmark::State& state) {
    Setup& s = S();
    ImgUtilJobParam job;
    CxImage colour = s.plane, mask = s.plane, wm = s.plane;
    mask.DecreaseBpp8Std();
    wm.GrayScale();
    const size_t n = static_cast<size_t>(kW) * kH;
    std::vector<uint8_t> planes[5];
    // Each buffer has kPlaneHead bytes in front of its pixels. Both the memcpy baseline and the
    // extraction write behind that head, which is why the offset recurs in every call.
    for (auto& p : planes) p.assign(n + kPlaneHead, 255);
    std::vector<uint8_t> src(n, 7);
    const double base = Seconds([&] {
        for (auto& p : planes) std::memcpy(p.data() + kPlaneHead, src.data(), n);
        benchmark::ClobberMemory();
    });
    double ours = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        ParseCxImage2YmcData(colour, planes[0].data() + kPlaneHead, planes[1].data() + kPlaneHead,
                             planes[2].data() + kPlaneHead, job);
        ParseMaskView2KData(mask, planes[3].data() + kPlaneHead, job);
        ParseMaskView2WaterMark(wm, planes[4].data() + kPlaneHead, job);
        benchmark::ClobberMemory();
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["ratio"] = base / (ours / static_cast<double>(state.iterations()));
}

// LZO of one extracted plane beside `lzop -1` on the same bytes.
void BM_CompressPlane(benchmark::State& state) {
    Setup& s = S();
    ImgUtilJobParam job;
    // Only y is compressed. m and c exist because the extraction fills three planes in one call
    // and needs somewhere to put the other two.
    std::vector<uint8_t> y(static_cast<size_t>(kW) * kH + kPlaneHead, 255), m = y, c = y;
    CxImage colour = s.plane;
    ParseCxImage2YmcData(colour, y.data() + kPlaneHead, m.data() + kPlaneHead, c.data() + kPlaneHead, job);
    const std::string raw = s.dir + "/plane.y";
    std::ofstream(raw, std::ios::binary).write(reinterpret_cast<const char*>(y.data() + kPlaneHead),
                                              static_cast<std::streamsize>(y.size() - kPlaneHead));
    // Tool runs the command three times, so -f is needed to overwrite the .lzo left by the run
    // before.
    const double base = Setup::Tool("/usr/bin/lzop -1 -f -o '" + raw + ".lzo' '" + raw + "'");
    double ours = 0;
    // Declared outside the loop because its size after the last round gives compressed_kb.
    std::vector<uint8_t> out;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        CompressPlane(y, out);
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["ratio"] = base / (ours / static_cast<double>(state.iterations()));
    state.counters["compressed_kb"] = static_cast<double>(out.size()) / 1024.0;
}

}  // namespace

// The iteration counts are fixed. Otherwise the library would call a benchmark repeatedly to find
// a count, and the baseline measured at its start would run again each time.
BENCHMARK(BM_CompressPlane)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ExtractFivePlanes)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FloydSteinberg)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OrderedDither)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Threshold)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PrinterProfile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrinterProfileGrey)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TwentyQrCodes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Commit600)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EngineConstruction)->Unit(benchmark::kMillisecond)->Iterations(10);
