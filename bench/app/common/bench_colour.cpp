// The colour library of the picture panels (sRGB out to the press profile and
// back) on a 2112 x 1584 photo with sensor-like noise: the first photo of the
// process, then another photo of the same kind. Reported in ms per megapixel;
// the baseline in the same run is reading the same PNG, which the library
// does first.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <dlfcn.h>
#include <sys/resource.h>
#include <random>
#include <string>
#include <vector>

#include "lcms/lcms_DLL32.h"

namespace {

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

QImage photo(int w, int h, unsigned seed)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(30, 60, 120));
    g.setColorAt(0.5, QColor(200, 150, 110));
    g.setColorAt(1, QColor(240, 220, 200));
    p.fillRect(img.rect(), g);
    p.setBrush(QColor(180, 40, 30));
    p.drawEllipse(QRect(w / 4, h / 4, w / 2, h / 2));
    p.end();
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-6, 6);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + noise(rng), 255), qBound(0, qGreen(c) + noise(rng), 255),
                           qBound(0, qBlue(c) + noise(rng), 255));
        }
    }
    return img;
}

struct Library
{
    void* so = dlopen(APP_DIR "/liblcms_DLL32.so", RTLD_NOW | RTLD_LOCAL);
    CheckAndTransformFn transform = so ? reinterpret_cast<CheckAndTransformFn>(dlsym(so, "checkAndTransform")) : nullptr;
};

Library& library()
{
    static Library l;
    return l;
}

void colourTransform(benchmark::State& state, unsigned seed)
{
    static int argc = 1;
    static char name[] = "bench_colour_transform";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    if (!library().transform) {
        state.SkipWithError("liblcms_DLL32.so not loadable");
        return;
    }
    QTemporaryDir dir;
    const QImage img = photo(2112, 1584, seed);
    const QString file = dir.filePath(QStringLiteral("photo.png"));
    img.save(file, "PNG");
    const std::u16string path = file.toStdU16String();
    const std::string srgb = APP_DIR "/sRGB Color Space Profile.icm", press = APP_DIR "/USWebUncoated.icc";
    std::vector<unsigned char> rgb(size_t(img.width()) * img.height() * 3);
    double read = 1e9;
    for (int i = 0; i < 3; ++i) {
        const auto t = Clock::now();
        benchmark::DoNotOptimize(QImage(file).constBits());
        read = std::min(read, seconds(t));
    }
    double total = 0;
    int ok = 1;
    for (auto _ : state) {
        const auto t = Clock::now();
        ok &= library().transform(path.c_str(), srgb.c_str(), press.c_str(), rgb.data());
        const double s = seconds(t);
        total += s;
        state.SetIterationTime(s);
    }
    const double mp = img.width() * double(img.height()) / 1e6;
    const double per = total / state.iterations();
    state.counters["ms_per_MP"] = per * 1e3 / mp;
    state.counters["read_ms"] = read * 1e3;
    state.counters["ratio_to_read"] = per / read;
    state.counters["ok"] = ok;
    std::vector<bool> seen(size_t(1) << 24);
    long distinct = 0;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const size_t c = line[x] & 0xFFFFFF;
            distinct += !seen[c];
            seen[c] = true;
        }
    }
    state.counters["distinct_colours"] = double(distinct);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = usage.ru_maxrss / 1024.0;
}

// The first photo of the process meets every colour for the first time;
// the second is a photo of the same scene with other noise.
void BM_ColourTransformFirstPhoto(benchmark::State& state) { colourTransform(state, 1); }
void BM_ColourTransformNextPhoto(benchmark::State& state) { colourTransform(state, 2); }
BENCHMARK(BM_ColourTransformFirstPhoto)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ColourTransformNextPhoto)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
