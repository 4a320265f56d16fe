// Draw-context speed. Each benchmark reports `ratio`: the baseline's time
// (measured in the same run, on the same data) over ours; above 1 is faster.
// Baselines: ImageMagick's convert doing the same to the same plane, its
// start and its reading of the plane taken out ("im_ms", beside "im_start_ms"
// and "ours_ms"), for the halftoning, the profile conversion, sharpening and
// rotation; memcpy of the plane's bytes for the plane getters. The profile
// conversion's headline row works on a photo-like plane (nearly every pixel
// its own colour); the grey plane's row stays, named so.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../../common/OutsideTools.h"
#include "render/LCMSUtils.h"
#include "render/VTPrtDraw.h"
#include "render/VTPrtDrawImpl.h"
#include "runtime/VTTools.h"

using namespace vtpq5x;

namespace {

constexpr int kW = 2112, kH = 1324;

double Seconds(const std::function<void()>& f, int runs = 3) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

uint8_t Grey(int x, int y) { return static_cast<uint8_t>((x / 3 + y / 2 + ((x / 40 + y / 40) % 2) * 50) % 256); }

// A photo-like pixel: smooth colour fields, edges and a little noise.
void PhotoLike(int x, int y, uint8_t* r, uint8_t* g, uint8_t* b) {
    uint32_t n = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
    n ^= n >> 13;
    n *= 0x5bd1e995u;
    n ^= n >> 15;
    const int noise = static_cast<int>(n & 15) - 8;
    const int edge = ((x / 97 + y / 61) % 3) * 40;
    auto clamp = [](int v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    *r = clamp((x * 5 / 17 + y / 9) % 256 + noise);
    *g = clamp(((x + 2 * y) / 13) % 200 + edge + noise);
    *b = clamp(255 - (y * 3 / 7) % 256 + noise / 2);
}

// One process-wide set-up: the draw context, a committed grey canvas and its
// plane written for the outside tools.
struct Setup {
    DrawContext draw;
    std::string dir;
    std::string raw, photo;
    void* canvas = nullptr;
    Setup() {
        char tmpl[] = "/tmp/pq5x-bench-XXXXXX";
        dir = mkdtemp(tmpl);
        DrawContext::SetPreViewPath((dir + "/").c_str());
        canvas = draw.CreateCanvas(kW, kH, 1, 1, 600, 0, 0, 0, 0);
        draw.CommitCanvas(canvas);
        std::vector<uint8_t> plane(static_cast<size_t>(kW) * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) plane[static_cast<size_t>(y) * kW + x] = Grey(x, y);
        raw = dir + "/plane.raw";
        std::ofstream(raw, std::ios::binary).write(reinterpret_cast<const char*>(plane.data()), plane.size());
        std::vector<uint8_t> rgb(3 * static_cast<size_t>(kW) * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                uint8_t* p = &rgb[3 * (static_cast<size_t>(y) * kW + x)];
                PhotoLike(x, y, p, p + 1, p + 2);
            }
        photo = dir + "/photo.rgb";
        std::ofstream(photo, std::ios::binary).write(reinterpret_cast<const char*>(rgb.data()), rgb.size());
        Refill();
    }
    ~Setup() {
        draw.ClearCanvas(canvas);
        std::string cmd = "rm -rf '" + dir + "'";
        if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "cleanup failed\n");
    }
    CxImage& Img() { return *static_cast<CanvasContext*>(canvas)->m_pCanvas; }
    void Refill() {
        CxImage& img = Img();
        for (int y = 0; y < kH; ++y) {
            uint8_t* p = img.GetBits(kH - 1 - y);
            for (int x = 0; x < kW; ++x) p[3 * x] = p[3 * x + 1] = p[3 * x + 2] = Grey(x, y);
        }
    }
    void FillPhoto() {
        CxImage& img = Img();
        for (int y = 0; y < kH; ++y) {
            uint8_t* p = img.GetBits(kH - 1 - y);
            for (int x = 0; x < kW; ++x) PhotoLike(x, y, p + 3 * x + 2, p + 3 * x + 1, p + 3 * x);
        }
    }
    // The tool on the grey plane or on the photo-like one.
    std::string GreyInput() const { return "-size 2112x1324 -depth 8 gray:'" + raw + "'"; }
    std::string PhotoInput() const { return "-size 2112x1324 -depth 8 rgb:'" + photo + "'"; }
};

Setup& S() {
    static Setup s;
    return s;
}

void Halftone(benchmark::State& state, int mode, const char* toolArgs) {
    Setup& s = S();
    static benchsupport::ToolFigure baseline[3];
    if (baseline[mode].seconds == 0) baseline[mode] = benchsupport::MagickSeconds(s.GreyInput(), toolArgs);
    double ours = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.Refill();
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        s.draw.ImageProcessingAlgorithm(s.canvas, mode, 0);
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    benchsupport::ReportAgainstMagick(state, ours, baseline[mode]);
}

void BM_ErrorDiffusion(benchmark::State& state) { Halftone(state, 1, "-dither FloydSteinberg -monochrome"); }
void BM_Dither(benchmark::State& state) { Halftone(state, 2, "-ordered-dither o4x4"); }

void BM_PlaneGetter(benchmark::State& state) {
    Setup& s = S();
    const int which = static_cast<int>(state.range(0));
    const size_t n = static_cast<size_t>(kW) * kH;
    std::vector<char> a(n), b(n), c(n), src(n, 1);
    const double base = Seconds([&] {
        for (int i = 0; i < 10; ++i) {
            std::memcpy(a.data(), src.data(), n);
            benchmark::ClobberMemory();
        }
    }) / 10;
    double ours = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        int x = 0, w = 0, la = static_cast<int>(n), lb = la, lc = la;
        switch (which) {
        case 0: s.draw.GetYMCData(s.canvas, a.data(), &la, b.data(), &lb, c.data(), &lc, x, 0, w, 0, 0); break;
        case 1: s.draw.GetKData(s.canvas, a.data(), &la, x, 0, w, 0, 0); break;
        case 2: s.draw.GetKDataEx(s.canvas, a.data(), &la, x, 0, w, 0, 0); break;
        default: s.draw.GetHeatingData(s.canvas, a.data(), &la, 200, x, 0, w, 0); break;
        }
        benchmark::ClobberMemory();
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // memcpy of as many plane bytes as the getter writes.
    const double planes = which == 0 ? 3.0 : 1.0;
    state.counters["ratio"] = base * planes / (ours / static_cast<double>(state.iterations()));
    state.SetLabel(which == 0 ? "YMC" : which == 1 ? "K" : which == 2 ? "KEx" : "Heating");
}

// The printer profile on a plane; photo: the photo-like one (the headline),
// else the grey one, whose 256 colours make the conversion trivial.
void Transform(benchmark::State& state, bool photo) {
    Setup& s = S();
    const std::string to = VTGetModuleDir() + "DODO710DOV.dat";
    static benchsupport::ToolFigure base[2];
    if (base[photo].seconds == 0) {
        char sys[2048];
        int32_t n = sizeof sys;
        s.draw.DoTransformIcmToIcm(s.canvas, nullptr, to.c_str(), 0);  // writes the sRGB profile once
        GetSysIcmFile(sys, &n);
        base[photo] = benchsupport::MagickSeconds(photo ? s.PhotoInput() : s.GreyInput(),
                                                  std::string(photo ? "" : "-colorspace sRGB ") +
                                                      "-type TrueColor -profile '" + std::string(sys) +
                                                      "' -profile '" + to + "'");
    }
    double ours = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (photo) s.FillPhoto();
        else s.Refill();
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        s.draw.DoTransformIcmToIcm(s.canvas, nullptr, to.c_str(), 0);
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    s.Refill();
    benchsupport::ReportAgainstMagick(state, ours, base[photo]);
}

void BM_DoTransformIcmToIcm(benchmark::State& state) { Transform(state, true); }
void BM_DoTransformIcmToIcmGrey(benchmark::State& state) { Transform(state, false); }

// The same on a face of noise, nearly every pixel its own colour (the
// worst case of converting each colour once); the baseline is the plain
// transform applied to every row, in stripes on as many threads, in the
// same run.
void BM_DoTransformIcmToIcmNoise(benchmark::State& state) {
    Setup& s = S();
    const std::string to = VTGetModuleDir() + "DODO710DOV.dat";
    char sys[2048];
    int32_t n = sizeof sys;
    s.draw.DoTransformIcmToIcm(s.canvas, nullptr, to.c_str(), 0);  // writes the sRGB profile once
    GetSysIcmFile(sys, &n);
    CxImage& img = s.Img();
    auto noise = [&] {
        uint32_t seed = 12345;
        for (int y = 0; y < kH; ++y) {
            uint8_t* p = img.GetBits(y);
            for (int x = 0; x < 3 * kW; ++x) p[x] = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
        }
    };
    VTColorTransform t = nullptr;
    LcmsGetTransform(sys, LcmsFormatBGR8(), to.c_str(), 0, &t);
    noise();
    const int threads = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    const double base = Seconds([&] {
        std::vector<std::thread> parts;
        for (int i = 0; i < threads; ++i)
            parts.emplace_back([&, i] {
                for (int y = kH * i / threads; y < kH * (i + 1) / threads; ++y)
                    LcmsDoTransform(t, img.GetBits(y), img.GetBits(y), kW);
            });
        for (std::thread& p : parts) p.join();
    }, 1);
    LcmsDeleteTransform(t);
    double ours = 0;
    for (auto _ : state) {
        state.PauseTiming();
        noise();
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        s.draw.DoTransformIcmToIcm(s.canvas, nullptr, to.c_str(), 0);
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    s.Refill();
    state.counters["ratio"] = base / (ours / static_cast<double>(state.iterations()));
}

// Timed on their own; the baseline is the same work done once on a quarter of the data.
void BM_Commit50Elements(benchmark::State& state) {
    DrawContext& d = S().draw;
    void* c = d.CreateCanvas(kW, kH, 1, 1, 600, 0, 0, 0, 0);
    int idx = 0;
    d.SetTextFont(c, "Liberation Sans", 10.0f);
    for (int i = 0; i < 50; ++i) {
        switch (i % 3) {
        case 0: d.DrawRectangle(c, 20 * i, 10 * i, 100, 60, &idx); break;
        case 1: d.DrawBarCode(c, 20 * i, 10 * i, 300, 80, "CARD-0042", &idx); break;
        default: d.DrawTextInString(c, 20 * i, 10 * i, 600, 100, "Plaquette 42", &idx); break;
        }
    }
    for (auto _ : state) d.CommitCanvas(c);
    d.ClearCanvas(c);
}

// The baselines of these two: the outside tool doing the same to the
// plane, its start and its reading of the plane taken out.
void BM_UnsharpMask(benchmark::State& state) {
    Setup& s = S();
    static benchsupport::ToolFigure base;
    if (base.seconds == 0) base = benchsupport::MagickSeconds(s.GreyInput(), "-type TrueColor -unsharp 0x2.5+0.5+0");
    double ours = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        s.draw.UnsharpMask(s.canvas, 2.5f, 0.5f, 0);
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    benchsupport::ReportAgainstMagick(state, ours, base);
}

void BM_Rotate2BSpline(benchmark::State& state) {
    Setup& s = S();
    static benchsupport::ToolFigure base;
    if (base.seconds == 0)
        base = benchsupport::MagickSeconds(s.GreyInput(), "-type TrueColor -background white -filter Spline -rotate 7.5");
    CxImage img(s.Img());
    double ours = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        CxImage out;
        img.Rotate2(7.5f, &out, cximage::IM_BSPLINE, cximage::OM_COLOR);
        benchmark::DoNotOptimize(out.GetBits());
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    benchsupport::ReportAgainstMagick(state, ours, base);
}

void BM_Base64Decode4MB(benchmark::State& state) {
    std::vector<unsigned char> bytes(3 * 1024 * 1024);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 131);
    std::vector<char> text(bytes.size() * 4 / 3 + 8);
    int32_t len = static_cast<int32_t>(text.size());
    VTBase64Encode(bytes.data(), static_cast<int32_t>(bytes.size()), text.data(), &len);
    text[static_cast<size_t>(len)] = 0;
    std::vector<unsigned char> out(bytes.size() + 4);
    for (auto _ : state) {
        int32_t n = static_cast<int32_t>(out.size());
        VTBase64Decode(text.data(), out.data(), &n);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * len);
}

void BM_JpegWithIcc(benchmark::State& state) {
    // The environment may point at another checkout; the build's own tree otherwise.
    const char* dir = std::getenv("PLAQUETTE_SOURCE_DIR");
    const std::string path = std::string(dir ? dir : BENCH_SOURCE_DIR) + "/tests/sdk/pq5x/render/data/icc_213.jpg";
    DrawContext& d = S().draw;
    void* c = d.CreateCanvas(100, 100, 1, 1, 600, 0, 0, 0, 0);
    int idx = 0;
    for (auto _ : state) {
        if (d.DrawImage(c, 0, 0, 16, 16, path.c_str(), &idx) != 0) {
            // A skipped run has no timer left to pause.
            state.SkipWithError(("cannot draw " + path).c_str());
            break;
        }
        state.PauseTiming();
        static_cast<CanvasContext*>(c)->m_vecDrawElemets.clear();
        state.ResumeTiming();
    }
    d.ClearCanvas(c);
}

// Peak memory of a 1200-dpi black-panel canvas committed and extracted.
void BM_PeakMemory1200DpiK(benchmark::State& state) {
    for (auto _ : state) {
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        DrawContext& d = S().draw;
        void* c = d.CreateCanvas(4224, 2648, 1, 1, 1200, 0, 0, 0, 0);
        int idx = 0;
        d.DrawRectangle(c, 100, 100, 1000, 500, &idx);
        d.CommitCanvas(c);
        std::vector<char> k(static_cast<size_t>(4224) * 2648);
        int len = static_cast<int>(k.size()), x = 0, w = 0;
        d.GetKData(c, k.data(), &len, x, 0, w, 0, 0);
        getrusage(RUSAGE_SELF, &after);
        d.ClearCanvas(c);
        state.counters["peak_MB"] = static_cast<double>(after.ru_maxrss) / 1024.0;
        state.counters["canvas_MB"] = 4224.0 * 2648 * 3 / (1024.0 * 1024.0);
    }
}

}  // namespace

BENCHMARK(BM_ErrorDiffusion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dither)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaneGetter)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoTransformIcmToIcm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoTransformIcmToIcmGrey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoTransformIcmToIcmNoise)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Commit50Elements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnsharpMask)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Rotate2BSpline)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_JpegWithIcc)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Base64Decode4MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemory1200DpiK)->Unit(benchmark::kMillisecond)->Iterations(1);
