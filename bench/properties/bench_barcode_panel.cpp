// The barcode panel's re-sync on each rectangle change of its barcode (type
// list refill and the shown sections) over a 50-step resize. The ratio is to
// the same resize in the same run with the panel bound to nothing.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

#include "design/document/CardType.h"
#include "design/face/AddCommand.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "design/workspace/WorkSpace.h"
#include "properties/BarcodePart.h"
#include "scenix/canvasfactory.h"
#include "scenix/scenixbarcode.h"

namespace {

using Clock = std::chrono::steady_clock;

// The argument count and array are static because QApplication keeps references to them for its
// whole life. The platform is set before the application is made, as Qt picks its plugin in the
// constructor; offscreen needs no display.
QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_properties_barcode_panel";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication a(argc, argv);
    return a;
}

// The sides grow together from 20 to 20 + 49 * 0.2 = 29.8, and the geometry is refreshed once
// after both are set. Each call starts again at 20, so repeated passes do the same steps.
void resize50(Canvas* face, ScenixPrototype* o)
{
    for (int step = 0; step < 50; ++step) {
        const double w = 20 + step * 0.2;
        o->setPhyBoundingRectWidth(w);
        o->setPhyBoundingRectHeight(w);
        face->objManage()->refreshItemGeometry(o);
    }
}

void BM_BarcodePanelResync(benchmark::State& state)
{
    // Has to come first: the workspace and the panel are widgets, and Qt needs the application
    // before any widget is made.
    app();
    initLayerTypeLetters();
    bool landscape = true;
    auto ws = std::make_unique<WorkSpace>(nullptr, QString(), QStringLiteral("card"), QStringLiteral("key"), 1, true,
                                          &landscape, nullptr, nullptr, nullptr);
    ws->buildLayout({});
    Canvas* face = ws->cardType()->frontCanvas();
    ScenixPrototype* o = CanvasFactory::factory(OBJ_BARCODE, CanvasShape(state.range(0)));
    o->setPaintMode(PAINT_DESIGN);
    o->setPhyRect(QRectF(5, 5, 20, 20));
    face->objManage()->refreshItemGeometry(o);
    face->objManage()->pushCommand(new AddCommand(o, face));
    face->objManage()->clearUndoStack();
    BarcodePart part(false);
    part.setWorkSpace(ws.get());
    double ours = 0, bare = 0;
    for (auto _ : state) {
        // Binding happens before the clock starts, so only the panel's reactions to the resize are
        // counted, not its first fill.
        part.setObj(o);
        auto t0 = Clock::now();
        resize50(face, o);
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        ours += s;
        // Unbound for the baseline. This also leaves the panel without the object after the last
        // pass, before the face is cleared below.
        part.setObj(nullptr);
        t0 = Clock::now();
        resize50(face, o);
        bare += std::chrono::duration<double>(Clock::now() - t0).count();
        // Only the bound resize is reported as the iteration's time; the bare one enters through
        // the ratio alone.
        state.SetIterationTime(s);
    }
    state.counters["ratio_to_bare_resize"] = bare > 0 ? ours / bare : 0;
    // The undo commands go before the objects they refer to, and the removed objects are deleted
    // last.
    face->objManage()->clearUndoStack();
    face->objManage()->clearAll();
    face->objManage()->deleteRemovedItems();
}
BENCHMARK(BM_BarcodePanelResync)->Arg(SHAPE_BARCODE_1D)->Arg(SHAPE_BARCODE_2D)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

