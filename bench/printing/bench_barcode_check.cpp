// The barcode check before a print of 1,000 records: a card whose QR Code
// is bound to a 1,000-row table of an SQLite file, printed from the print
// page's panel on a PDF printer, the last record too long for any QR Code,
// the question answered No. Reported: the check's time and the longest
// stall of the GUI thread meanwhile, beside the print itself of the same
// 1,000 records (its time and its longest stall, the window held by the
// monitor), and the bare work of the check: the 1,000 values read from the
// source and each encoded once on one barcode, on the GUI thread, which is
// the stall a check there would cause.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

#include "../common/StallProbe.h"
#include "PrintBenchSupport.h"
#include "common/dialogs/MessageDialogs.h"
#include "common/tools/Tools.h"
#include "database/external/SqlQtDatabase.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "encoding/printer/PrinterJobServices.h"
#include "pavo/PavoCheckBox.h"
#include "printing/PrintClock.h"
#include "printing/PrintWidget_Print.h"
#include "printing/PrinterProcess.h"
#include "printspool/Spooler.h"
#include "scenix/canvasfactory.h"
#include "scenix/scenixbarcode.h"
#include "scenix/zintwrapper.h"
#include "winsys/registry.h"

#include <QSpinBox>

namespace {

using benchsupport::StallProbe;
using printbench::add;
using printbench::Clock;
using printbench::NoPrinters;
using printbench::NoWait;
using printbench::seconds;

constexpr int kRecords = 1000;

// No card-printer library to release.
struct NoLibrary : PrinterJobServices
{
    QString releaseMagneticPrinter() override { return QString(); }
    QString releaseSdkPrinter() override { return QString(); }
};

void BM_BarcodeCheckOfAThousandRecords(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    winsys::RegistryStore::setBaseDirectory(dir.filePath(QStringLiteral("registry")));
    Tools::overlayDirectory = QDir::tempPath() + QStringLiteral("/Plaquette/Overlayers/");
    Tools::applicationDirectory = dir.path();
    const QString file = dir.filePath(QStringLiteral("people.db"));
    QProcess::execute(QStringLiteral("/usr/bin/sqlite3"),
                      {file, QStringLiteral("CREATE TABLE people(id TEXT, name TEXT); WITH RECURSIVE c(i) AS "
                                            "(SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < %1) INSERT INTO people "
                                            "SELECT 'k' || i, 'PLQ-' || i FROM c; UPDATE people SET name = "
                                            "replace(hex(zeroblob(2500)), '0', 'x') WHERE rowid = %1;")
                                 .arg(kRecords)});
    SqlQtDatabase source;
    source.kind = QStringLiteral("SQLite3");
    source.databaseName = file;
    const QString opened = source.open();
    if (!opened.isEmpty()) {
        state.SkipWithError(qPrintable(opened));
        return;
    }

    NoPrinters spooler;
    PrinterProcess controller(nullptr, &spooler, nullptr);
    NoWait clock;
    NoLibrary services;
    controller.setClock(&clock);
    controller.setJobServices(&services);
    int questions = 0;
    controller.setMessageFunction([&questions](const QString&, const QString&, int kind, bool) {
        questions += kind == Question;
        return kind != Question;
    });
    controller.setPrintLogFunction([](const QString&) {});
    QPrinter* printer = controller.printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(dir.filePath(QStringLiteral("job.pdf")));

    CardType card;
    card.setSize(QSizeF(85.6, 53.98));
    card.setOrientation(0);
    card.setSceneSize(QSizeF(856, 539.8));
    auto* code = qobject_cast<ScenixBarcode*>(add(card.frontCanvas(), OBJ_BARCODE, SHAPE_BARCODE_2D, QRectF(5, 5, 30, 30)));
    code->setTextScource(3);
    code->setTable(QStringLiteral("people"));
    code->setField(QStringLiteral("name"));
    for (int i = 0; i < 6; ++i)
        add(card.frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(40, 4 + i * 7, 40, 6));
    for (int i = 0; i < 4; ++i)
        add(card.backCanvas(), OBJ_SHAPE, SHAPE_RECT, QRectF(5 + i * 20, 10, 15, 30));
    card.setExternalSource(&source);
    card.refreshRecord();
    controller.setDataSource(&source, false);
    controller.setPrinter(&card);
    PrintWidget_Print* panel = controller.printWidget();
    panel->currentRecordBox()->setChecked(false);
    panel->endRecordBox()->setValue(kRecords);
    if (panel->endRecordBox()->value() != kRecords) {
        state.SkipWithError("the panel does not offer the whole range");
        return;
    }

    double check = 0, print = 0, bare = 0, checkStall = 0, printStall = 0;
    int printed = 0;
    for (auto _ : state) {
        // The check: the request, asked and answered No.
        {
            StallProbe probe;
            probe.arm();
            const auto t = Clock::now();
            const bool started = controller.prepareJob(&card, QStringLiteral("/cards/People.plx"), false, 1, false);
            check += seconds(t);
            probe.disarm();
            checkStall = std::max(checkStall, probe.worstMs());
            benchmark::DoNotOptimize(started);
        }
        // The print itself of the same records, as the dialog's Print starts it.
        {
            StallProbe probe;
            probe.arm();
            const auto t = Clock::now();
            controller.process(0);
            print += seconds(t);
            probe.disarm();
            printStall = std::max(printStall, probe.worstMs());
            printed = controller.printCount();
            QFile::remove(printer->outputFileName());
        }
        // The bare work of the check: the values read and encoded.
        {
            CardType scratch;
            auto* bareCode =
                qobject_cast<ScenixBarcode*>(add(scratch.frontCanvas(), OBJ_BARCODE, SHAPE_BARCODE_2D, QRectF(5, 5, 30, 30)));
            const auto t = Clock::now();
            int refused = 0;
            for (const QString& value : source.columnValuesCounted(QStringLiteral("people"), QStringLiteral("name"))) {
                bareCode->setContentText(value);
                bareCode->updateBarcodeWithContent();
                refused += bareCode->zintWrapper()->isError();
            }
            bare += seconds(t);
            benchmark::DoNotOptimize(refused);
        }
    }
    const double runs = double(state.iterations());
    state.counters["records"] = kRecords;
    state.counters["questions"] = questions / runs;
    state.counters["printed_cards"] = printed;
    state.counters["check_ms"] = 1000 * check / runs;
    state.counters["longest_stall_ms"] = checkStall;
    state.counters["print_ms"] = 1000 * print / runs;
    state.counters["print_longest_stall_ms"] = printStall;
    state.counters["stall_ratio_to_print"] = printStall > 0 ? checkStall / printStall : 0;
    state.counters["check_ratio_to_print"] = print > 0 ? check / print : 0;
    state.counters["bare_ms"] = 1000 * bare / runs;
    state.counters["stall_ratio_to_bare_on_gui"] = bare > 0 ? checkStall / (1000 * bare / runs) : 0;
    state.counters["check_ratio_to_bare"] = bare > 0 ? check / bare : 0;
    source.close();
    winsys::RegistryStore::setBaseDirectory(QString());
}

} // namespace

BENCHMARK(BM_BarcodeCheckOfAThousandRecords)->Iterations(1)->Unit(benchmark::kMillisecond);

PRINTBENCH_MAIN()
