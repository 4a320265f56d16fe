// What the print benchmarks share: the program's main with its offscreen
// application, a clock that never waits, a spooler with no printers and the
// placing of a card object.
#pragma once

#include <QApplication>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <chrono>

#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "printing/PrintClock.h"
#include "printspool/Spooler.h"
#include "scenix/canvasfactory.h"
#include "scenix/scenixprototype.h"

namespace printbench {

using Clock = std::chrono::steady_clock;
inline double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The benchmarks run inside the one offscreen application of the program,
// made first and ended when main returns: ended by the exit handlers, it
// would outlive Qt SQL's own globals, which its ending still reaches.
inline int runInApplication(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

struct NoWait : PrintClock
{
    void sleep(int) override {}
};

struct NoPrinters : printspool::Spooler
{
    QStringList printerNames() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    bool open(const QString&, QString*) override { return false; }
    bool settings(const QString&, printspool::DevMode*) override { return false; }
    int resolution(const QString&) override { return 0; }
    int queuedJobCount(const QString&) override { return 0; }
};

// An object of the type and shape placed on the face at mm, as the design
// page places one.
inline ScenixPrototype* add(Canvas* face, int type, int shape, const QRectF& mm)
{
    ScenixPrototype* o = CanvasFactory::factory(ObjType(type), CanvasShape(shape));
    o->setPaintMode(PAINT_DESIGN);
    o->setPhyRect(mm);
    o->setPhyBoundingRectWidth(mm.width());
    o->setPhyBoundingRectHeight(mm.height());
    face->objManage()->refreshItemGeometry(o);
    face->updatePhysicalFromScene(o);
    face->objManage()->registerItem(o);
    face->addItem(o);
    return o;
}

} // namespace printbench

// The main of a print benchmark program.
#define PRINTBENCH_MAIN() \
    int main(int argc, char** argv) { return printbench::runInApplication(argc, argv); }
