// What the print benchmarks share: the offscreen application, a clock that
// never waits, a spooler with no printers and the placing of a card object.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>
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

// The one application of the benchmark program, offscreen.
inline QApplication& app(const char* programName)
{
    static int argc = 1;
    static QByteArray name(programName);
    static char* argv[] = {name.data(), nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication a(argc, argv);
    return a;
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
