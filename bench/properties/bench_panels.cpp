// Costs of the attribute container on a 50-object design face. Each
// reports its ratio to a baseline measured in the same run: the same
// selection change or drag step with no panel listening.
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
#include "properties/AttributeContainer.h"
#include "scenix/canvasfactory.h"
#include "scenix/scenixprototype.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// The QApplication is a function static, built on the first call and returned by later ones. The
// platform variable is set before it because Qt reads it while constructing; "offscreen" lets
// widgets work without a display. argc and argv are static too, since QApplication keeps
// references to them for its whole life.
QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_properties_panels";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication a(argc, argv);
    return a;
}

// A design work space whose front face holds 50 objects of every kind but
// the UHF item, with the container wired to its selection.
struct Design
{
    // Declared before the container on purpose: members are destroyed in reverse order, so the
    // container goes before the work space it was given.
    std::unique_ptr<WorkSpace> ws;
    AttributeContainer container;
    QList<ScenixPrototype*> objects;
    QMetaObject::Connection wire;

    Design()
    {
        initLayerTypeLetters();
        bool landscape = true;
        ws = std::make_unique<WorkSpace>(nullptr, QString(), QStringLiteral("card"), QStringLiteral("key"), 1, true,
                                         &landscape, nullptr, nullptr, nullptr);
        ws->buildLayout({});
        container.setWorkSpace(ws.get());
        Canvas* face = ws->cardType()->frontCanvas();
        for (int i = 0; i < 50; ++i) {
            // Shapes cycle through 1 to 14: i = 13 gives 14 and i = 14 starts again at 1. Fifty
            // objects make three full rounds plus shapes 1 to 8 once more. The type tests below
            // run in order, so a shape meets a range test only after failing those before it.
            const int shape = 1 + i % 14;
            const int type = shape == SHAPE_LINE ? OBJ_LINE : shape <= SHAPE_ELLIPSE ? OBJ_SHAPE
                             : shape <= SHAPE_DATETIME ? OBJ_TEXT
                             : (shape == SHAPE_BARCODE_1D || shape == SHAPE_BARCODE_2D) ? OBJ_BARCODE : OBJ_PICTURE;
            ScenixPrototype* o = CanvasFactory::factory(ObjType(type), CanvasShape(shape));
            o->setPaintMode(PAINT_DESIGN);
            // A grid of ten columns and five rows in millimetres. For i = 23 the cell is column 3,
            // row 2, so x = 26.9 and y = 22. Cells 8.3 wide and 10 high keep the 7 x 6 objects
            // apart; a line gets height 0.
            const QRectF mm(2 + (i % 10) * 8.3, 2 + (i / 10) * 10.0, 7, shape == SHAPE_LINE ? 0 : 6);
            o->setPhyRect(mm);
            o->setPhyBoundingRectWidth(mm.width());
            o->setPhyBoundingRectHeight(mm.height());
            face->objManage()->refreshItemGeometry(o);
            face->objManage()->pushCommand(new AddCommand(o, face));
            objects << o;
        }
        face->objManage()->clearUndoStack();
        listen(true);
    }

    ~Design()
    {
        listen(false);
        for (Canvas* face : ws->cardType()->allFaces()) {
            face->objManage()->clearUndoStack();
            face->objManage()->clearAll();
            face->objManage()->deleteRemovedItems();
        }
    }

    Canvas* face() const { return ws->cardType()->frontCanvas(); }

    void listen(bool on)
    {
        if (on)
            wire = QObject::connect(face()->objManage(), &ObjManage::selectedObjChanged, &container,
                                    &AttributeContainer::onSelectedObjChanged);
        else
            QObject::disconnect(wire);
    }

    // Clearing first makes a repeated call with the same object a real deselect and select, which
    // the selection benchmark relies on when it selects one object twice in a round.
    void select(ScenixPrototype* o)
    {
        face()->clearSelection();
        o->setSelected(true);
    }
};

void BM_SelectionThroughPanels(benchmark::State& state)
{
    app();
    Design d;
    double ours = 0, bare = 0;
    int i = 0;
    for (auto _ : state) {
        ScenixPrototype* o = d.objects.at(i++ % d.objects.size());
        d.listen(true);
        auto t0 = Clock::now();
        d.select(o);
        const double s = seconds(t0);
        ours += s;
        d.listen(false);
        t0 = Clock::now();
        d.select(o);
        bare += seconds(t0);
        state.SetIterationTime(s);
    }
    state.counters["ratio_to_bare_selection"] = bare > 0 ? ours / bare : 0;
}
// With manual time the library counts only what SetIterationTime receives, so the second, bare
// selection in a round affects the counter but not the reported time.
BENCHMARK(BM_SelectionThroughPanels)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_GeometryResyncDragStep(benchmark::State& state)
{
    app();
    Design d;
    ScenixPrototype* rect = d.objects.at(1);
    d.select(rect);
    ObjManage* manage = d.face()->objManage();
    double ours = 0, bare = 0;
    double step = 0.5;
    for (auto _ : state) {
        // The sign flips each round, and the second half moves back by the same amount: the first
        // round goes -0.5 then +0.5, the next +0.5 then -0.5. The object therefore ends each round
        // where it began and cannot drift, however many rounds run.
        step = -step;
        auto t0 = Clock::now();
        rect->moveBy(step, 0);
        emit rect->boundingRectChanged();
        const double s = seconds(t0);
        ours += s;
        t0 = Clock::now();
        rect->moveBy(-step, 0);
        manage->updatePhysicalGeometry(rect);
        bare += seconds(t0);
        state.SetIterationTime(s);
    }
    state.counters["ratio_to_bare_geometry"] = bare > 0 ? ours / bare : 0;
}
BENCHMARK(BM_GeometryResyncDragStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
