// Cost of a plain print job (mode 0): 100 records, two faces, two chosen
// layers, waits zeroed, on a PDF printer at 300 and 1200 dpi. The baseline
// in the same run is the bare work of the same pages: each face rendered
// into an image of the target size and each layer made a one-bit bitmap.
// Reported: ms per card, the ratio to the baseline, the shares of the
// bitmap files and of the registry hand-over, and the peak RSS.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>

#include "PrintBenchSupport.h"
#include "common/tools/Tools.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "encoding/printer/PrinterJobServices.h"
#include "printing/PrintClock.h"
#include "printing/PrintDialog_Design.h"
#include "printing/PrintThreadObject.h"
#include "printing/PrinterDriverOverlayStore.h"
#include "printspool/Spooler.h"
#include "scenix/canvasfactory.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixtext.h"
#include "winsys/registry.h"

namespace {

using printbench::add;
using printbench::Clock;
using printbench::NoPrinters;
using printbench::NoWait;
using printbench::seconds;

// The overlayers are added before anything is put on them, since frontOverlayer(0) and
// frontOverlayer(1) are fetched further down. The scene has ten units to a millimetre: 85.6 x
// 53.98 becomes 856 x 539.8. The objects' rectangles are in the smaller millimetre range.
void buildCard(CardType& card)
{
    card.setSize(QSizeF(85.6, 53.98));
    card.setOrientation(0);
    card.setSceneSize(QSizeF(856, 539.8));
    card.addOverlayer(2, 3);
    card.addOverlayer(3, 2);
    auto* code = qobject_cast<ScenixBarcode*>(add(card.frontCanvas(), OBJ_BARCODE, SHAPE_BARCODE_2D, QRectF(5, 5, 30, 30)));
    code->setContentText(QStringLiteral("PLQ-1"));
    code->updateBarcodeWithContent();
    for (int i = 0; i < 6; ++i)
        add(card.frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(40, 4 + i * 7, 40, 6));
    // The counter runs from 0 in steps of 1, so a job of 100 cards stays far below its maximum of
    // 999999.
    auto* counter = qobject_cast<ScenixText*>(add(card.frontOverlayer(0), OBJ_TEXT, SHAPE_COUNTER, QRectF(40, 44, 40, 8)));
    counter->setTextSource(0);
    counter->setFontCounter(QStringLiteral("0"));
    counter->setFontMaxValue(QStringLiteral("999999"));
    counter->setFontIncreaseValue(1);
    add(card.frontOverlayer(1), OBJ_SHAPE, SHAPE_RECT, QRectF(5, 40, 30, 10));
    // The left edges fall at 5, 25, 45 and 65, so the last rectangle ends at 80, inside the card's
    // width of 85.6.
    for (int i = 0; i < 4; ++i)
        add(card.backCanvas(), OBJ_SHAPE, SHAPE_RECT, QRectF(5 + i * 20, 10, 15, 30));
}

// On Linux ru_maxrss is in kilobytes and is the high-water mark of the whole process. It never
// falls, so a later run in the same process reports at least the peak of the runs before it.
long peakRssKb()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_PlainJob(benchmark::State& state)
{
    const int dpi = int(state.range(0));
    const int cards = 100;
    QTemporaryDir dir;
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    winsys::RegistryStore::setBaseDirectory(dir.filePath(QStringLiteral("registry")));
    // QDir::tempPath() reads TMPDIR, so this path has to be built after the variable is set;
    // otherwise the overlay files would go to the system's temporary folder.
    Tools::overlayDirectory = QDir::tempPath() + QStringLiteral("/Plaquette/Overlayers/");
    NoPrinters spooler;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("job.pdf")));
    printer.setResolution(dpi);
    printer.setDocName(QStringLiteral("bench_20260101000000"));
    PrintDialog_Design dialog(&printer, nullptr, &spooler, nullptr);
    CardType card;
    buildCard(card);
    // The page stands upright while the card was built lying down, so the two sides are swapped.
    // Both are set before applyPageSize() is called.
    Tools::cardPageWidth = 53.98;
    Tools::cardPageHeight = 85.6;
    dialog.applyPageSize();
    // The same pairs, in the same order, as the addOverlayer() calls in buildCard(); change them
    // together.
    dialog.setLayerList({{2, 3}, {3, 2}});
    dialog.setFrontLayerChecks({0, 1, 2});
    dialog.setBackLayerChecks({0});
    NoWait clock;
    PrinterJobServices services;
    PrintThreadObject worker;
    worker.setClock(&clock);
    worker.setJobServices(&services);

    const QRectF target = PrintThreadObject::targetRect(dpi, QSizeF(85.6, 53.98));
    // The cast cuts off fractions of a pixel. This one size serves the baseline's page image, its
    // one-bit layers and the bitmap files.
    const QSize bitmap(int(target.width()), int(target.height()));
    double job = 0, baseline = 0, bmp = 0, ini = 0;
    for (auto _ : state) {
        // Configured again for each pass, before the clock starts, so the set-up is not counted in
        // the job.
        worker.configure(&dialog, &printer, &card, cards, 1, false, 0, nullptr, nullptr);
        auto t = Clock::now();
        // Called directly, so the job runs on this thread and the time taken next covers all of
        // run().
        worker.run();
        job += seconds(t);

        // The bare pages: render, one-bit layers.
        t = Clock::now();
        for (int i = 0; i < cards; ++i) {
            // A new image for each card, so its allocation and white fill count in the baseline;
            // both faces are drawn into it.
            QImage page(bitmap, QImage::Format_RGB32);
            page.fill(Qt::white);
            QPainter painter(&page);
            card.frontCanvas()->renderToPainter(&painter, target);
            card.backCanvas()->renderToPainter(&painter, target);
            painter.end();
            for (int l = 0; l < 2; ++l)
                benchmark::DoNotOptimize(card.frontOverlayer(l)->toBitmap(bitmap));
        }
        baseline += seconds(t);

        // The worker's own extras: bitmap files and the registry hand-over.
        t = Clock::now();
        for (int i = 0; i < cards; ++i)
            for (int l = 0; l < 2; ++l)
                worker.sendOverlayer(card.frontOverlayer(l), bitmap, dir.filePath(QStringLiteral("b.bmp")));
        bmp += seconds(t);
        t = Clock::now();
        // One pass for each page, two pages to a card. Even values of i are the fronts: i = 0
        // writes layers 1 and 2 of page 1, i = 2 those of page 3. Back pages write nothing but
        // still pay for making and destroying a store.
        for (int i = 0; i < cards * 2; ++i) {
            PrinterDriverOverlayStore store(QStringLiteral("Bench"), QStringLiteral("bench_20260101000000"));
            if (i % 2 == 0)
                for (int l = 0; l < 2; ++l)
                    store.setPageOverlay(i + 1, QStringLiteral("U"), l + 1, QStringLiteral("x"));
        }
        ini += seconds(t);
    }
    const double runs = double(state.iterations());
    // A job sum of 2 s over one pass of 100 cards gives 2 / 1 / 100 * 1000 = 20 ms.
    state.counters["ms_per_card"] = job / runs / cards * 1000;
    state.counters["baseline_ms_per_card"] = baseline / runs / cards * 1000;
    state.counters["ratio"] = job / baseline;
    // Both shares come from separate loops run after the job, so they are estimates set against
    // its time, not parts cut out of it.
    state.counters["bmp_share"] = bmp / job;
    state.counters["ini_share"] = ini / job;
    state.counters["peak_rss_kb"] = double(peakRssKb());
    winsys::RegistryStore::setBaseDirectory(QString());
}

} // namespace

// One pass is already a whole job of 100 cards, which does the averaging.
BENCHMARK(BM_PlainJob)->Arg(300)->Arg(1200)->Iterations(1)->Unit(benchmark::kMillisecond);

PRINTBENCH_MAIN()
