// Object commands as round trips: after undo the face reads as before the
// step, after redo as after it.
#include <QSignalSpy>
#include <QPointer>
#include <QtTest>

#include "design/face/AddCommand.h"
#include "design/face/BackgroundCommand.h"
#include "design/face/DeleteCommand.h"
#include "design/face/GeometryCommand.h"
#include "design/face/MoveShapeCommand.h"
#include "design/face/RotateShapeCommand.h"
#include "face_fixture.h"
#include "face_text.h"
#include "scenix/scenixtext.h"

// Drives the undo commands for adding, deleting, moving, reshaping, turning and recolouring, and
// checks that each can be taken back and repeated exactly. Most tests make objects with add, then
// hand a step to roundTrip, which compares the face text before and after it; others read single
// properties or signals. Several commands are pushed after the object has already been changed, so
// they are given the old state or the size of the change. Each test works on the front face of a
// new card with an empty stack.
class TestCommands : public QObject
{
    Q_OBJECT

private:
    TwoFaces* card = nullptr;
    Canvas* face() { return &card->front; }
    ObjManage* manage() { return card->front.objManage(); }

    // The type and shape must belong together, as in the data rows below. The object comes back
    // already on the face and counts as one undo step.
    ScenixPrototype* add(int type, int shape, const QRectF& mm)
    {
        ScenixPrototype* o = makeObject(face(), type, shape, mm);
        manage()->pushCommand(new AddCommand(o, face()));
        return o;
    }

    // Runs the step, then checks undo and redo against the texts around it.
    template <typename Step>
    void roundTrip(Step step)
    {
        // The step must push exactly one command, because one undo is expected to bring this text
        // back.
        const QString before = faceText(face());
        step();
        const QString after = faceText(face());
        // A step that changed nothing would pass all the comparisons below without proving
        // anything.
        QVERIFY(after != before);
        manage()->onUndoRequested();
        QCOMPARE(faceText(face()), before);
        manage()->onRedoRequested();
        QCOMPARE(faceText(face()), after);
        // The second round catches a command that works once but spoils its saved state while
        // undoing or redoing.
        manage()->onUndoRequested();
        QCOMPARE(faceText(face()), before);
        manage()->onRedoRequested();
        QCOMPARE(faceText(face()), after);
    }

private slots:
    void init() { card = new TwoFaces; }
    void cleanup() { delete card; card = nullptr; }

    void addEveryKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("shape");
        QTest::newRow("line") << int(OBJ_LINE) << int(SHAPE_LINE);
        QTest::newRow("rectangle") << int(OBJ_SHAPE) << int(SHAPE_RECT);
        QTest::newRow("ellipse") << int(OBJ_SHAPE) << int(SHAPE_ELLIPSE);
        QTest::newRow("text") << int(OBJ_TEXT) << int(SHAPE_SIMPLE_TEXT);
        QTest::newRow("counter") << int(OBJ_TEXT) << int(SHAPE_COUNTER);
        QTest::newRow("code 128") << int(OBJ_BARCODE) << int(SHAPE_BARCODE_1D);
        QTest::newRow("qr code") << int(OBJ_BARCODE) << int(SHAPE_BARCODE_2D);
        QTest::newRow("picture") << int(OBJ_PICTURE) << int(SHAPE_PICTURE_FILE);
    }

    void addEveryKind()
    {
        QFETCH(int, type);
        QFETCH(int, shape);
        // The face already holds an object, so undo has to remove just the new one and leave this
        // one's text untouched.
        add(OBJ_SHAPE, SHAPE_RECT, QRectF(40, 30, 10, 10));
        roundTrip([&] { add(type, shape, QRectF(5, 5, 20, 10)); });
    }

    void redoneAdditionGoesOnTop()
    {
        // A QPointer turns null when its object is destroyed, so it can be asked about the object
        // afterwards without touching freed memory.
        QPointer<ScenixPrototype> a = add(OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 10, 10));
        manage()->onUndoRequested();
        ScenixPrototype* b = add(OBJ_SHAPE, SHAPE_RECT, QRectF(20, 5, 10, 10));
        ScenixPrototype* c = add(OBJ_SHAPE, SHAPE_RECT, QRectF(35, 5, 10, 10));
        // A new push dropped the undone addition, and nothing can bring the
        // object back: it is gone. An earlier one comes back through undo of
        // the delete instead.
        QVERIFY(a.isNull());
        c->setSelected(true);
        manage()->onDeleteRequested();
        // The stack now reads add b, add c, delete c, and this undoes the delete.
        manage()->onUndoRequested();
        QVERIFY(c->zValue() > b->zValue());
        // This undo goes one step further back, to the addition of c, and the redo adds it again,
        // where it must land above b once more.
        manage()->onUndoRequested();
        manage()->onRedoRequested();
        QVERIFY(c->zValue() > b->zValue());
    }

    void uhfSignals()
    {
        // The spy is attached before the item is added, so that the signal of the first addition
        // is recorded too.
        QSignalSpy enabled(manage(), &ObjManage::UHFObjEnableChanged);
        ScenixPrototype* uhf = add(OBJ_PICTURE, SHAPE_UHF_RFID, QRectF(5, 5, 10, 10));
        manage()->onUndoRequested();
        manage()->onRedoRequested();
        uhf->setSelected(true);
        manage()->onDeleteRequested();
        manage()->onUndoRequested();
        QList<bool> seen;
        for (const QList<QVariant>& args : enabled)
            seen << args.at(0).toBool();
        // The signal carries false whenever the item comes onto the face and true whenever it
        // leaves: add, undo, redo, delete, undo of the delete.
        QCOMPARE(seen, (QList<bool>{false, true, false, true, false}));
    }

    void deleteUndoKeepsIdAndZ()
    {
        ScenixPrototype* a = add(OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 10, 10));
        // A second object lies above the first, so putting the deleted one back on top would give
        // it a different z and be noticed.
        add(OBJ_SHAPE, SHAPE_RECT, QRectF(20, 5, 10, 10));
        const QString id = a->objID();
        const double z = a->zValue();
        roundTrip([&] {
            a->setSelected(true);
            manage()->onDeleteRequested();
        });
        // roundTrip ends with the step redone, so the object is deleted at this point and one more
        // undo brings it back.
        manage()->onUndoRequested();
        QCOMPARE(a->objID(), id);
        QCOMPARE(a->zValue(), z);
        QVERIFY(a->isVisible());
    }

    void geometry_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("shape");
        QTest::newRow("rectangle") << int(OBJ_SHAPE) << int(SHAPE_RECT);
        QTest::newRow("text") << int(OBJ_TEXT) << int(SHAPE_SIMPLE_TEXT);
        QTest::newRow("line") << int(OBJ_LINE) << int(SHAPE_LINE);
    }

    void geometry()
    {
        QFETCH(int, type);
        QFETCH(int, shape);
        ScenixPrototype* o = add(type, shape, QRectF(5, 5, 20, 10));
        roundTrip([&] {
            // The old rectangle and size are read before the change, since the command receives
            // only these and finds the new geometry on the object.
            const QRectF old = o->phyRect();
            const double w = o->getPhyBoundingRectWidth(), h = o->getPhyBoundingRectHeight();
            o->setPhyRect(old.translated(12, 7));
            // Setting the millimetre rectangle does not by itself place the item, so the scene
            // geometry is refreshed before the push.
            manage()->refreshItemGeometry(o);
            manage()->pushCommand(new GeometryCommand(o, old, w, h, manage()));
        });
        QVERIFY(o->isModified());
    }

    void moveShapes()
    {
        ScenixPrototype* a = add(OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 10, 10));
        ScenixPrototype* b = add(OBJ_SHAPE, SHAPE_RECT, QRectF(20, 5, 10, 10));
        ScenixPrototype* locked = add(OBJ_SHAPE, SHAPE_RECT, QRectF(35, 5, 10, 10));
        locked->setIsProtect(true);
        const QPointF aPos = a->pos(), lockedPos = locked->pos();
        // The objects are moved by hand first, as after a drag, and the command is told the
        // distance. Its first run must not move them again, or a would end up 60, 80 away instead
        // of 30, 40.
        a->moveBy(30, 40);
        b->moveBy(30, 40);
        // The protected object is in the list though it was not moved, and neither undo nor redo
        // may shift it.
        manage()->pushCommand(new MoveShapeCommand({a, b, locked}, QPointF(30, 40)));
        QCOMPARE(a->pos(), aPos + QPointF(30, 40));
        manage()->onUndoRequested();
        QCOMPARE(a->pos(), aPos);
        QCOMPARE(locked->pos(), lockedPos);
        manage()->onRedoRequested();
        QCOMPARE(a->pos(), aPos + QPointF(30, 40));
        QCOMPARE(locked->pos(), lockedPos);
    }

    void rotateSelection()
    {
        ScenixPrototype* a = add(OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 20, 10));
        ScenixPrototype* b = add(OBJ_SHAPE, SHAPE_RECT, QRectF(40, 20, 20, 10));
        const auto turnTo = [](ScenixPrototype* o, int angle) {
            o->setObjRotateAngle(angle - o->objIniAngle());
            o->setObjIniAngle(angle);
            o->updateObjRotation();
        };
        // The starting angles differ on purpose, so that one shared turn for both objects could
        // not restore them.
        turnTo(a, 10);
        turnTo(b, 30);
        manage()->updatePhysicalGeometry(a);
        manage()->updatePhysicalGeometry(b);
        roundTrip([&] {
            QVector<double> steps;
            for (ScenixPrototype* o : {a, b}) {
                // The turn is relative and must be taken before the angle is overwritten: 45 - 10
                // = 35 for a and 45 - 30 = 15 for b.
                o->setObjRotateAngle(45 - o->objIniAngle());
                o->setObjIniAngle(45);
                steps << o->objRotateAngle();
            }
            QCOMPARE(steps, (QVector<double>{35, 15}));
            // The turns are matched to the objects by position, so both lists have to be in the
            // same order.
            manage()->pushCommand(new RotateShapeCommand({a, b}, manage(), steps));
            QCOMPARE(a->objIniAngle(), 45);
        });
        // After the round trip the turn is in force, and undoing it must give each object its own
        // angle back, not a common one.
        manage()->onUndoRequested();
        QCOMPARE(a->objIniAngle(), 10);
        QCOMPARE(b->objIniAngle(), 30);
    }

    void rotateOne()
    {
        ScenixPrototype* a = add(OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 20, 10));
        roundTrip([&] {
            a->setObjRotateAngle(90);
            a->setObjIniAngle(90);
            manage()->pushCommand(new RotateShapeCommand(a, manage(), 90));
            // A 20 by 10 rectangle turned by 90 degrees takes up 10 across, and the millimetre
            // record has to say so.
            QCOMPARE(a->phyRect().width(), 10.0);
        });
    }

    void background()
    {
        // Kept as a copy before the colour changes, because the command needs both the old and the
        // new background.
        const CanvasBackground old = face()->background();
        face()->setBackgroundColor(Qt::red);
        manage()->pushCommand(new BackgroundCommand(face(), old, face()->background()));
        QCOMPARE(face()->backgroundColor(), QColor(Qt::red));
        manage()->onUndoRequested();
        QCOMPARE(face()->backgroundColor(), QColor(Qt::white));
        // The undo restores the whole background, the colour mode included, not just the colour.
        QVERIFY(face()->isColorMode());
        manage()->onRedoRequested();
        QCOMPARE(face()->backgroundColor(), QColor(Qt::red));
    }

    void stackKeepsThirtySteps()
    {
        for (int i = 0; i < 35; ++i)
            add(OBJ_SHAPE, SHAPE_RECT, QRectF(i, 5, 5, 5));
        // The stack is limited to 30 steps, so after 35 additions the five oldest can no longer be
        // undone.
        QCOMPARE(manage()->undoStack()->count(), 30);
    }
};

// This main creates the application that the faces and their text need, then runs the private
// slots as tests, with init and cleanup around each.
QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
