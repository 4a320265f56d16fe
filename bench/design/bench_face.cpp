// Costs of the card face: repaint, print renders, dragging a selection and
// walking the undo stack. Each reports its ratio to a baseline measured in
// the same run.
#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>

#include "design/face/AddCommand.h"
#include "design/face/Canvas.h"
#include "design/face/GeometryCommand.h"
#include "design/face/ObjManage.h"
#include "scenix/canvasfactory.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixprototype.h"
#include "scenix/scenixtext.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// The statics live in this function because QApplication keeps references to argc and argv for as
// long as it exists. They are built on the first call and shared by the benchmarks after that.
QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_design_face";
    static char* argv[] = {name, nullptr};
    // This must come before the constructor below, which loads the platform plugin. Set later it
    // would have no effect, and a machine without a display could not run the benchmarks.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication a(argc, argv);
    return a;
}

// A face at 10 scene units per millimetre with n objects of mixed kinds
// laid out in a grid, plus a plain scene holding copies of them.
struct Card
{
    Canvas face;
    QGraphicsScene plain;

    explicit Card(int n)
    {
        // At 10 units per millimetre this is a card of 85.6 x 53.98 mm, the size
        // BM_RenderToPainter uses to work out its page.
        face.setSceneRect(0, 0, 856, 539.8);
        plain.setSceneRect(face.sceneRect());
        for (int i = 0; i < n; ++i) {
            // The kinds repeat every five objects: text, barcode, line, rectangle, ellipse. A face
            // of 50 therefore holds ten of each, a face of 20 four of each.
            const int kind = i % 5;
            const int type = kind == 0 ? OBJ_TEXT : kind == 1 ? OBJ_BARCODE : kind == 2 ? OBJ_LINE : OBJ_SHAPE;
            const int shape = kind == 0 ? SHAPE_SIMPLE_TEXT : kind == 1 ? SHAPE_BARCODE_1D : kind == 2 ? SHAPE_LINE
                                                            : kind == 3 ? SHAPE_RECT : SHAPE_ELLIPSE;
            ScenixPrototype* o = CanvasFactory::factory(ObjType(type), CanvasShape(shape));
            o->setPaintMode(PAINT_DESIGN);
            // Millimetres, ten objects to a row. Object 49 lands at x = 2 + 9 * 8.3 = 76.7 and y =
            // 2 + 4 * 10 = 42 and ends at 83.7 x 48, still on the card. More than 50 objects would
            // start a row at y = 52 that runs off its lower edge.
            const QRectF mm(2 + (i % 10) * 8.3, 2 + (i / 10) * 10.0, 7, 6);
            o->setPhyRect(mm);
            o->setPhyBoundingRectWidth(mm.width());
            o->setPhyBoundingRectHeight(mm.height());
            o->setObjBrushStyle(Qt::SolidPattern);
            o->updateObjFillStyle();
            face.objManage()->refreshItemGeometry(o);
            face.updatePhysicalFromScene(o);
            face.objManage()->pushCommand(new AddCommand(o, &face));
            plain.addItem(face.objManage()->cloneItem(o));
        }
        // Drops the add commands, so an undo in a benchmark can only take back what the benchmark
        // itself did and never removes an object of the set-up.
        face.objManage()->clearUndoStack();
    }

    ~Card()
    {
        // The commands go first, while the objects they were built on still exist. The plain scene
        // needs no step here, as a QGraphicsScene deletes its own items.
        face.objManage()->clearUndoStack();
        face.objManage()->clearAll();
        face.objManage()->deleteRemovedItems();
    }
};

// Repaint of a 50-object face at 1011 x 637, against the bare scene render
// of the same objects.
void BM_FaceRepaint50(benchmark::State& state)
{
    app();
    Card card(50);
    QImage image(1011, 637, QImage::Format_ARGB32_Premultiplied);
    double ours = 0, bare = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        {
            // The inner block ends the painter before the clock is read, so finishing the paint
            // counts towards the time. The baseline is scoped the same way.
            QPainter painter(&image);
            card.face.renderCard(&painter, QRectF(image.rect()), card.face.sceneRect(), Qt::KeepAspectRatio);
        }
        const double s = seconds(t0);
        ours += s;
        t0 = Clock::now();
        {
            QPainter painter(&image);
            card.plain.render(&painter, QRectF(image.rect()), card.plain.sceneRect(), Qt::KeepAspectRatio);
        }
        bare += seconds(t0);
        // Only the face's share is handed over as the iteration's time. The baseline runs in the
        // same loop but shows up in the counters alone.
        state.SetIterationTime(s);
    }
    state.counters["bare_render_ms"] = bare * 1e3 / state.iterations();
    // Ours over the baseline, so 2 means twice as slow as the bare render and lower is better.
    state.counters["ratio_to_bare_render"] = bare > 0 ? ours / bare : 0;
}
BENCHMARK(BM_FaceRepaint50)->UseManualTime()->Unit(benchmark::kMillisecond);

// The print job's render at the printer's pixels (objects laid out again),
// against the bare scene render scaled into the same page.
void BM_RenderToPainter(benchmark::State& state)
{
    app();
    Card card(50);
    const int dpi = int(state.range(0));
    // Card inches times dpi, with the fraction cut off: 300 dpi gives 1011 x 637 (from 637.56),
    // 600 dpi gives 2022 x 1275.
    QImage page(int(dpi * 85.6 / 25.4), int(dpi * 53.98 / 25.4), QImage::Format_RGB32);
    double ours = 0, bare = 0;
    for (auto _ : state) {
        // Both renders start from a blank page, and both fills stay outside the timed spans.
        page.fill(Qt::white);
        auto t0 = Clock::now();
        {
            QPainter painter(&page);
            card.face.renderToPainter(&painter, QRectF(page.rect()));
        }
        const double s = seconds(t0);
        ours += s;
        page.fill(Qt::white);
        t0 = Clock::now();
        {
            QPainter painter(&page);
            card.plain.render(&painter, QRectF(page.rect()), card.plain.sceneRect(), Qt::IgnoreAspectRatio);
        }
        bare += seconds(t0);
        state.SetIterationTime(s);
    }
    state.counters["bare_render_ms"] = bare * 1e3 / state.iterations();
    state.counters["ratio_to_bare_render"] = bare > 0 ? ours / bare : 0;
}
BENCHMARK(BM_RenderToPainter)->Arg(300)->Arg(600)->UseManualTime()->Unit(benchmark::kMillisecond);

// Stands in for a view, which would normally turn mouse input into scene events. sendEvent
// delivers at once, so the event can live on the stack and its handling is over when this returns.
void sendMouse(QGraphicsScene* scene, QEvent::Type type, const QPointF& p, const QPointF& down, const QPointF& last)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(p);
    event.setScreenPos(p.toPoint());
    event.setLastScenePos(last);
    // Qt's own item dragging works out the move from the press position, not from the previous
    // event, so every event of a gesture has to carry the same down point.
    event.setButtonDownScenePos(Qt::LeftButton, down);
    // Follows Qt's convention: a move has no causing button but lists the left one as held, while
    // a release names the left button and lists none as held.
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton));
    QCoreApplication::sendEvent(scene, &event);
}

// Returns the seconds for the whole gesture. The 100 steps of (0.5, 0.3) end at (50, 30) from the
// start, and BM_DragSelection20 relies on that sum to move the plain items back.
double drag(QGraphicsScene* scene, const QPointF& from)
{
    const auto t0 = Clock::now();
    sendMouse(scene, QEvent::GraphicsSceneMousePress, from, from, from);
    QPointF last = from;
    for (int i = 1; i <= 100; ++i) {
        const QPointF p = from + QPointF(i * 0.5, i * 0.3);
        sendMouse(scene, QEvent::GraphicsSceneMouseMove, p, from, last);
        last = p;
    }
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, last, from, last);
    return seconds(t0);
}

// A drag of a 20-object selection: press, 100 pick moves and the release,
// against the same gesture on the plain scene.
void BM_DragSelection20(benchmark::State& state)
{
    app();
    Card card(20);
    for (ScenixPrototype* o : card.face.objManage()->objList())
        o->setSelected(true);
    for (QGraphicsItem* item : card.plain.items()) {
        // Only top-level items are made movable, since children follow their parent.
        if (!item->parentItem()) {
            item->setFlag(QGraphicsItem::ItemIsSelectable);
            item->setFlag(QGraphicsItem::ItemIsMovable);
            item->setSelected(true);
        }
    }
    ScenixPrototype* grabbed = card.face.objManage()->objList().at(3);
    // The press has to land on a selected object. On empty ground the plain scene would drop its
    // selection and nothing would be dragged.
    const QPointF grab = grabbed->sceneBoundingRect().center();
    QGraphicsItem* plainGrabbed = card.plain.itemAt(grab, QTransform());
    // itemAt may return a child, so this climbs to the top-level item, the one that was made
    // movable and whose position is measured. If nothing was hit, the plain distance stays 0.
    while (plainGrabbed && plainGrabbed->parentItem())
        plainGrabbed = plainGrabbed->parentItem();
    double ours = 0, bare = 0;
    // How far each gesture moved the object under the pointer: both drags
    // are to cover the same distance.
    QPointF faceMoved, plainMoved;
    bool first = true;
    for (auto _ : state) {
        const QPointF faceAt = grabbed->scenePos();
        const QPointF plainAt = plainGrabbed ? plainGrabbed->scenePos() : QPointF();
        const double s = drag(&card.face, grab);
        ours += s;
        bare += drag(&card.plain, grab);
        if (first) {
            faceMoved = grabbed->scenePos() - faceAt;
            plainMoved = plainGrabbed ? plainGrabbed->scenePos() - plainAt : QPointF();
            first = false;
        }
        state.PauseTiming();
        // Both scenes go back to where they started, the face through its undo and the plain items
        // by the gesture's total. Otherwise the objects would wander away from the fixed grab
        // point.
        card.face.objManage()->onUndoRequested();
        for (QGraphicsItem* item : card.plain.selectedItems())
            item->moveBy(-50, -30);
        state.ResumeTiming();
        state.SetIterationTime(s);
    }
    state.counters["plain_scene_ms"] = bare * 1e3 / state.iterations();
    state.counters["ratio_to_plain_scene"] = bare > 0 ? ours / bare : 0;
    // An object that followed the pointer all the way shows hypot(50, 30), about 58.3. If the two
    // distances differ, the time ratio does not compare equal work.
    state.counters["face_moved"] = std::hypot(faceMoved.x(), faceMoved.y());
    state.counters["plain_moved"] = std::hypot(plainMoved.x(), plainMoved.y());
}
BENCHMARK(BM_DragSelection20)->UseManualTime()->Unit(benchmark::kMillisecond);

// 100 geometry steps on a 20-object face (the stack keeps 30), then undo and
// redo to both ends, against laying the objects out the same number of times.
void BM_Undo100(benchmark::State& state)
{
    app();
    Card card(20);
    ObjManage* m = card.face.objManage();
    const QList<ScenixPrototype*> objects = m->objList();
    double ours = 0, bare = 0;
    for (auto _ : state) {
        // Emptied before the clock starts, so the undo walk below meets only this iteration's
        // commands.
        m->clearUndoStack();
        auto t0 = Clock::now();
        for (int i = 0; i < 100; ++i) {
            ScenixPrototype* o = objects.at(i % objects.size());
            // Read before the change, because the command is given the old rectangle while the
            // object already carries the new one. Only the position shifts, so the current width
            // and height serve as the old ones too.
            const QRectF old = o->phyRect();
            o->setPhyRect(old.translated(i % 2 ? 0.1 : -0.1, 0));
            m->refreshItemGeometry(o);
            m->pushCommand(new GeometryCommand(o, old, o->getPhyBoundingRectWidth(), o->getPhyBoundingRectHeight(), m));
        }
        int walked = 0;
        while (m->undoStack()->canUndo()) {
            m->onUndoRequested();
            ++walked;
        }
        while (m->undoStack()->canRedo()) {
            m->onRedoRequested();
            ++walked;
        }
        const double s = seconds(t0);
        ours += s;
        t0 = Clock::now();
        // One layout for each step made or walked. With 30 commands kept, 30 undos and 30 redos
        // make walked 60, so the baseline does 160 layouts.
        for (int i = 0; i < 100 + walked; ++i)
            m->refreshItemGeometry(objects.at(i % objects.size()));
        bare += seconds(t0);
        state.SetIterationTime(s);
    }
    state.counters["plain_layout_ms"] = bare * 1e3 / state.iterations();
    state.counters["ratio_to_plain_layout"] = bare > 0 ? ours / bare : 0;
}
BENCHMARK(BM_Undo100)->UseManualTime()->Unit(benchmark::kMillisecond);

}
