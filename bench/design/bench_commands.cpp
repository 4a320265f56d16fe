// Property commands over a 50-object selection: a fill colour and a font
// size, each pushed, undone and redone. The baseline in the same run sets
// the same values on the objects directly with the same refreshes, so the
// ratio is what the command and the stack add.
#include <QApplication>
#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <chrono>

#include "design/commands/FillColor.h"
#include "design/commands/FontCommand.h"
#include "design/face/AddCommand.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "scenix/canvasfactory.h"
#include "scenix/scenixtext.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_design_commands";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication a(argc, argv);
    return a;
}

// A face with 50 texts in a grid of ten columns and five rows, added through commands as an editor
// would add them.
struct Texts
{
    Canvas face;
    QVector<ScenixText*> texts;

    Texts()
    {
        face.setSceneRect(0, 0, 856, 539.8);
        for (int i = 0; i < 50; ++i) {
            auto* t = static_cast<ScenixText*>(CanvasFactory::factory(OBJ_TEXT, SHAPE_SIMPLE_TEXT));
            t->setPaintMode(PAINT_DESIGN);
            // Integer division gives the row: text 23 is in column 3, row 2, at x = 2 + 3 x 8.3 =
            // 26.9 and y = 22 mm.
            const QRectF mm(2 + (i % 10) * 8.3, 2 + (i / 10) * 10.0, 7, 6);
            t->setPhyRect(mm);
            t->setPhyBoundingRectWidth(mm.width());
            t->setPhyBoundingRectHeight(mm.height());
            face.objManage()->refreshItemGeometry(t);
            face.updatePhysicalFromScene(t);
            face.objManage()->pushCommand(new AddCommand(t, &face));
            texts << t;
        }
        // Drops the 50 add commands, so the stack starts empty and an undo in a benchmark meets
        // only that benchmark's own command.
        face.objManage()->clearUndoStack();
    }

    // The commands go first because they hold pointers to the texts; the items are cleared and
    // deleted after that.
    ~Texts()
    {
        face.objManage()->clearUndoStack();
        face.objManage()->clearAll();
        face.objManage()->deleteRemovedItems();
    }
};

void BM_FillSelection50(benchmark::State& state)
{
    app();
    Texts card;
    // A copy with base class pointers, since a QVector of ScenixText pointers does not convert to
    // the type the fill command takes.
    QVector<ScenixPrototype*> objects(card.texts.begin(), card.texts.end());
    ObjManage* manage = card.face.objManage();
    double ours = 0, bare = 0;
    unsigned int colour = 0xff000000u;
    for (auto _ : state) {
        QVector<unsigned int> olds;
        for (ScenixPrototype* o : objects)
            olds << o->objBrushColor();
        // A new colour for each pass, so the command always has a change to make. The old values
        // were read above, before it is applied.
        ++colour;
        auto t0 = Clock::now();
        manage->pushCommand(new FillSolidCommand(objects, olds, colour));
        manage->onUndoRequested();
        manage->onRedoRequested();
        const double s = seconds(t0);
        ours += s;
        t0 = Clock::now();
        // Mirrors push, undo and redo. From the second pass on, the objects hold colour - 1 when
        // the pass begins, so the middle round restores the same value the undo does.
        for (unsigned int value : {colour, colour - 1, colour}) {
            for (ScenixPrototype* o : objects) {
                // The calls that follow take no colour, so the value must be set on the object
                // before them.
                o->setObjBrushColor(value);
                o->updateObjFillStyle();
                o->update();
            }
        }
        bare += seconds(t0);
        // Reports only the command's share; reading the old values and the direct baseline stay
        // out of the row's time.
        state.SetIterationTime(s);
    }
    // Both sums cover the same passes; 1 means the command and stack add nothing, 1.5 that they
    // add half as much again.
    state.counters["ratio_to_direct"] = bare > 0 ? ours / bare : 0;
}
BENCHMARK(BM_FillSelection50)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FontSizeSelection50(benchmark::State& state)
{
    app();
    Texts card;
    ObjManage* manage = card.face.objManage();
    double ours = 0, bare = 0;
    int step = 0;
    for (auto _ : state) {
        QVector<double> olds;
        for (ScenixText* t : card.texts)
            olds << t->fontPtSz();
        // Sizes go 9, 10, 11, 12, 13, 8 and round again, so two passes in a row never use the same
        // one.
        const double size = 8 + (++step % 6);
        auto t0 = Clock::now();
        manage->pushCommand(new FontSizeCommand(card.texts, manage, olds, size));
        manage->onUndoRequested();
        manage->onRedoRequested();
        const double s = seconds(t0);
        ours += s;
        t0 = Clock::now();
        // One old size serves for all 50 texts, because each pass leaves them all at the same
        // size.
        for (double value : {size, olds.first(), size}) {
            for (ScenixText* t : card.texts) {
                // Set first, as the refreshes below take no size argument. The physical geometry
                // is updated again at the end, after the text has been resized.
                t->setFontPtSz(value);
                manage->updatePhysicalGeometry(t);
                manage->refreshItemGeometry(t);
                t->updateCurTextItemFont();
                t->resizeToByLineType();
                t->syncFontPixSz();
                t->update();
                manage->updatePhysicalGeometry(t);
            }
        }
        bare += seconds(t0);
        state.SetIterationTime(s);
    }
    state.counters["ratio_to_direct"] = bare > 0 ? ours / bare : 0;
}
BENCHMARK(BM_FontSizeSelection50)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
