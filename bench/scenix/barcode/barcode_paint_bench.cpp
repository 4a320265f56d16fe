// Painting a card face of 20 barcodes at print resolutions, with the symbols
// re-encoded on every paint and frozen.

#include "scenix/scenixbarcode.h"
#include "scenix/zintwrapper.h"
#include "zintwrapper_p.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <zint.h>

#include <memory>
#include <vector>

namespace {

// Times the painting of a card of 20 barcodes into an in-memory image and counts how often symbols
// are encoded meanwhile. The card is built and encoded once before timing starts; then the
// library's encode pointer is swapped for a counting wrapper, and it is put back after the loop.
// The application object has to exist before the card is made.
QApplication& app()
{
    static int argc = 1;
    static char name[] = "scenix_barcode_paint_bench";
    static char* argv[] = {name, nullptr};
    // Has to come before the constructor, which picks the platform plugin; a value already in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication a(argc, argv);
    return a;
}

long g_encodes = 0;
int countingEncode(zint_symbol* s, const unsigned char* d, int n)
{
    ++g_encodes;
    return ZBarcode_Encode(s, d, n);
}

struct Kind {
    int symbology;
    const char* content;
    double widthMm, heightMm;
};

// Code 128, EAN-13, QR version 10, PDF417, Data Matrix; four of each.
const Kind kKinds[] = {
    {20, "PLQ-2026-000042", 30, 10},
    {-2, "590123412345", 30, 18},
    {58, "https://example.org/card/0042?holder=Zhang+San", 14, 14},
    {55, "Holder: Zhang San; card 0042; valid to 2030-12-31", 34, 10},
    {71, "Card 0042 Zhang San 2030-12-31", 12, 12},
};

std::vector<std::unique_ptr<ScenixBarcode>> makeCard(double mmPerPixel)
{
    std::vector<std::unique_ptr<ScenixBarcode>> card;
    for (int i = 0; i < 20; ++i) {
        const Kind& k = kKinds[i % 5];
        auto b = std::make_unique<ScenixBarcode>(k.symbology == 58 || k.symbology == 55 || k.symbology == 71
                                                     ? SHAPE_BARCODE_2D
                                                     : SHAPE_BARCODE_1D);
        b->updateRatio(mmPerPixel);
        if (k.symbology == 58)
            b->setQRcodeVersion(10);
        b->setSymbology(k.symbology);
        b->setFontPointSz(6);
        b->syncReadableTextPixSz();
        b->setDataToEnc(QString::fromLatin1(k.content));
        const double col = i % 4, row = i / 4;
        // Dividing millimetres by mmPerPixel gives pixels, and the rectangle takes half of the
        // listed size. For i = 7, col is 3 and row is 1, so the corner lies at 65 mm and 12.4 mm.
        b->setBoundingRect(QRectF((2 + col * 21) / mmPerPixel, (2 + row * 10.4) / mmPerPixel,
                                  k.widthMm / 2 / mmPerPixel, k.heightMm / 2 / mmPerPixel));
        card.push_back(std::move(b));
    }
    return card;
}

void BM_PaintCard(benchmark::State& state)
{
    app();
    const int dpi = int(state.range(0));
    const bool reencode = state.range(1) != 0;
    const double mmPerPixel = 25.4 / dpi;
    QImage image(int(85.6 / mmPerPixel), int(54.0 / mmPerPixel), QImage::Format_ARGB32_Premultiplied);
    auto card = makeCard(mmPerPixel);
    for (auto& b : card) {
        // One encode with the flag on comes first, so the frozen run has its symbols made
        // beforehand; only then does the flag take the value under test. The counting wrapper is
        // not in place yet, so these encodes stay out of the counters.
        b->zintWrapper()->setIsToEncode(true);
        b->zintWrapper()->encode();
        b->zintWrapper()->setIsToEncode(reencode);
    }

    scenix::detail::zintEncode = &countingEncode;
    // The benchmark library may call this function several times, so each call counts from zero.
    g_encodes = 0;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        for (auto& b : card)
            b->paint(&p, nullptr, nullptr);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    scenix::detail::zintEncode = &ZBarcode_Encode;
    const double paints = double(state.iterations());
    // With 400 encodes over 10 paints this gives 40 per card and, for 20 barcodes, 2 per barcode.
    state.counters["encodes_per_card"] = g_encodes / paints;
    state.counters["encodes_per_barcode"] = g_encodes / paints / card.size();
}

} // namespace

BENCHMARK(BM_PaintCard)
    ->ArgNames({"dpi", "reencode"})
    ->Args({300, 1})
    ->Args({300, 0})
    ->Args({600, 1})
    ->Args({600, 0})
    ->Unit(benchmark::kMillisecond);
