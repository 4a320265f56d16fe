// The create, pick and resize tools driven by synthesised scene mouse events.
#include <QFontMetricsF>
#include <QSignalSpy>
#include <QtTest>

#include "design/face/AddCommand.h"
#include "design/face/CreateTool.h"
#include "design/face/PickTool.h"
#include "design/face/ResizeTool.h"
#include "face_fixture.h"
#include "face_text.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"
#include "scenix/sizehandlerect.h"

// Plays press, drag and release on the front face of a fresh two-faced card and checks what the
// tools leave behind: objects, their scene and millimetre sizes, signals and undo steps. Drawing
// tests select a create tool and make the gesture; moving and resizing tests first push an object
// onto the face and then work on it with the mouse. Scene units are tenths of a millimetre, so an
// object at 10 mm starts at 100. Undo and redo are judged by comparing positions, object counts or
// the face's text before and after. The declaration below lets key modifiers serve as a test data
// column.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class TestMouseTools : public QObject
{
    Q_OBJECT

private:
    // Qt Test runs init() and cleanup() around each test function and each data row, so every row
    // starts with an empty face and an empty undo stack. The absolute step counts in the tests
    // rest on that.
    TwoFaces* card = nullptr;
    Canvas* face() { return &card->front; }
    ObjManage* manage() { return card->front.objManage(); }
    // An undone step still counts here until a new one replaces it, since QUndoStack::count()
    // includes the steps that can be redone.
    int steps() { return manage()->undoStack()->count(); }

    // Makes one whole create gesture and returns the last object of the face's list, or null if
    // the list is empty. On a face that already holds objects the result would be an older one if
    // nothing was created, so the callers start from an empty face.
    ScenixPrototype* draw(int type, int shape, const QPointF& from, const QPointF& to,
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        face()->selectCreateTool(type, shape);
        Mouse mouse{face()};
        mouse.press(from, modifiers);
        mouse.drag(to, modifiers);
        mouse.release(to, modifiers);
        return manage()->objList().isEmpty() ? nullptr : manage()->objList().last();
    }

    // Puts a rectangle, given in millimetres, on the face through the undo stack. Each call
    // therefore adds one step, which the tests include in their counts: one added object and one
    // move make two.
    ScenixPrototype* add(const QRectF& mm)
    {
        ScenixPrototype* o = makeObject(face(), OBJ_SHAPE, SHAPE_RECT, mm);
        // Filled, so a click inside hits it (an empty one is hit on its outline).
        o->setObjBrushStyle(Qt::SolidPattern);
        o->updateObjFillStyle();
        manage()->pushCommand(new AddCommand(o, face()));
        return o;
    }

    // Gives the scene point where the mouse must go to catch the handle of the given direction. A
    // missing handle gives a null point, which is the scene's origin and not an error.
    static QPointF handleCentre(ScenixPrototype* o, HandleDirect d)
    {
        for (SizeHandleRect* h : o->reszHandles()) {
            if (h->dir() == d)
                return h->sceneBoundingRect().center();
        }
        return QPointF();
    }

private slots:
    // QSignalSpy can record a pointer argument of a signal only if its type is known to the
    // meta-object system, and releaseAsksForTheSource() reads that argument back.
    void initTestCase() { qRegisterMetaType<ScenixPicture*>(); }
    void init() { card = new TwoFaces; }
    void cleanup() { delete card; card = nullptr; }

    // A drag against the usual direction doesn't turn the box over: its top left corner stays at
    // the press point, and the size stops at a minimum of at least 10 units each way.
    void drawingUpLeftKeepsTheMinimum()
    {
        ScenixPrototype* o = draw(OBJ_SHAPE, SHAPE_RECT, QPointF(300, 300), QPointF(200, 200));
        QVERIFY(o);
        const QRectF r = o->sceneBoundingRect();
        QVERIFY2(r.width() >= 10 && r.height() >= 10, qPrintable(QString("%1 x %2").arg(r.width()).arg(r.height())));
        QCOMPARE(r.topLeft(), QPointF(300, 300));
        QVERIFY(!face()->isCreateMode());
        // Kind 0 is the state after a finished gesture; the resize test sees 2 while a handle is
        // held.
        QCOMPARE(face()->toolKind(), 0);
        // The millimetres followed the drag.
        QCOMPARE(o->phyRect().width(), face()->sceneToMm(r.width()));
        QCOMPARE(steps(), 1);
        // Taken after the drawing, so that redo must restore the same face text and not merely an
        // object.
        const QString after = faceText(face());
        manage()->onUndoRequested();
        QCOMPARE(manage()->objList().size(), 0);
        manage()->onRedoRequested();
        QCOMPARE(faceText(face()), after);
    }

    // The drag in the test is 60 across and 30 down. Shift copies the 60 to the height, Alt copies
    // the 30 to the width, and both keys together cancel out, leaving 60 x 30.
    void constrainedBoxes_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("free") << Qt::KeyboardModifiers() << QSizeF(60, 30);
        QTest::newRow("shift: square by the horizontal drag") << Qt::KeyboardModifiers(Qt::ShiftModifier) << QSizeF(60, 60);
        QTest::newRow("alt: square by the vertical drag") << Qt::KeyboardModifiers(Qt::AltModifier) << QSizeF(30, 30);
        QTest::newRow("shift and alt: free") << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::AltModifier)
                                             << QSizeF(60, 30);
    }

    void constrainedBoxes()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QSizeF, size);
        ScenixPrototype* o = draw(OBJ_SHAPE, SHAPE_RECT, QPointF(100, 100), QPointF(160, 130), modifiers);
        QCOMPARE(o->sceneBoundingRect().size(), size);
    }

    // Same drag as for the boxes, but here a key flattens the line: Shift keeps the y of the
    // start, 100, and Alt keeps its x, 100.
    void constrainedLines_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QPointF>("end");
        QTest::newRow("free") << Qt::KeyboardModifiers() << QPointF(160, 130);
        QTest::newRow("shift: horizontal") << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPointF(160, 100);
        QTest::newRow("alt: vertical") << Qt::KeyboardModifiers(Qt::AltModifier) << QPointF(100, 130);
    }

    void constrainedLines()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QPointF, end);
        ScenixPrototype* o = draw(OBJ_LINE, SHAPE_LINE, QPointF(100, 100), QPointF(160, 130), modifiers);
        const QRectF r = o->mapRectToScene(o->boundingRect());
        // The line starts at the top left in all three rows, so its end is the opposite corner of
        // its bounding box. This wouldn't hold for a line drawn upwards or to the left.
        QCOMPARE(r.topLeft() + QPointF(r.width(), r.height()), end);
    }

    // A click, or a click with the hand's tremble, gives an object that can
    // be seen: a text at its own font size fitted to its text, any other
    // object at the tool's default size.
    void clickGivesAVisibleObject_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QPointF>("tremble");
        const QList<std::tuple<const char*, int, int>> kinds = {
            {"text", OBJ_TEXT, SHAPE_SIMPLE_TEXT},  {"counter", OBJ_TEXT, SHAPE_COUNTER},
            {"rectangle", OBJ_SHAPE, SHAPE_RECT},   {"ellipse", OBJ_SHAPE, SHAPE_ELLIPSE},
            {"line", OBJ_LINE, SHAPE_LINE},         {"picture", OBJ_PICTURE, SHAPE_DATABASE_PICTURE},
            {"1D code", OBJ_BARCODE, SHAPE_BARCODE_1D}, {"2D code", OBJ_BARCODE, SHAPE_BARCODE_2D}};
        // Each kind gives two rows. The null offset of the first makes the test leave out the
        // drag; the second moves by (2, 1), small enough to be still treated as a click.
        for (const auto& [name, type, shape] : kinds) {
            QTest::newRow(name) << type << shape << QPointF();
            QTest::newRow(QByteArray(name) + " trembling") << type << shape << QPointF(2, 1);
        }
    }

    void clickGivesAVisibleObject()
    {
        QFETCH(int, type);
        QFETCH(int, shape);
        QFETCH(QPointF, tremble);
        face()->selectCreateTool(type, shape);
        Mouse mouse{face()};
        const QPointF at(100, 100);
        mouse.press(at);
        if (!tremble.isNull())
            mouse.drag(at + tremble);
        mouse.release(at + tremble);
        QCOMPARE(manage()->objList().size(), 1);
        ScenixPrototype* o = manage()->objList().first();
        const QRectF r = o->sceneBoundingRect();
        // The object starts at the press point, not at the slightly shifted release point.
        QCOMPARE(r.topLeft(), at);
        const QRectF mm = o->phyRect();
        if (auto* text = qobject_cast<ScenixText*>(o)) {
            QCOMPARE(text->fontPtSz(), 12.0);
            QCOMPARE(text->fontFamily(), QStringLiteral("宋体"));
            // Fitted to its text: wide enough for it, one line high.
            const QFontMetricsF metrics(text->textProperties().textFont);
            // The height has a tenth of slack because the box needn't match the font's line height
            // exactly; the width must hold the whole displayed text.
            QVERIFY2(r.width() >= metrics.boundingRect(text->textProperties().displayText).width() && r.height() >= metrics.height() * 0.9,
                     qPrintable(QString("%1 x %2").arg(r.width()).arg(r.height())));
            QVERIFY(mm.width() > 10 && mm.height() > 2);
        } else {
            const QSizeF want = CreateTool::defaultSizeMm(type, shape);
            // The width is compared without its sign and within half a millimetre. A default
            // height of 0 means there is no height to check; otherwise at least 5 mm is required.
            QVERIFY2(qAbs(qAbs(mm.width()) - want.width()) < 0.5 && (want.height() == 0 || mm.height() >= 5),
                     qPrintable(QString("%1 x %2 mm").arg(mm.width()).arg(mm.height())));
            QVERIFY(r.width() >= face()->mmToScene(5));
        }
        // One step: undo takes the object away whole.
        QCOMPARE(steps(), 1);
        manage()->onUndoRequested();
        QCOMPARE(manage()->objList().size(), 0);
    }

    // Drawing a text box sets its font by the box: a box of a card line's
    // size gives a font of that size, not the smallest there is.
    void drawnTextTakesTheBoxHeight()
    {
        // The box is 200 x 60 units, or 20 x 6 mm. A height of 6 mm is about 17 points, well
        // inside the range checked below. The cast relies on the text tool making a ScenixText.
        auto* text = static_cast<ScenixText*>(draw(OBJ_TEXT, SHAPE_SIMPLE_TEXT, QPointF(100, 100), QPointF(300, 160)));
        QVERIFY(text);
        QVERIFY2(text->fontPtSz() > 6 && text->fontPtSz() < 40, qPrintable(QString::number(text->fontPtSz())));
        QVERIFY(text->sceneBoundingRect().width() > 150);
    }

    // The empty signature in the last row stands for a picture that asks for nothing on release.
    void releaseAsksForTheSource_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("file") << int(SHAPE_PICTURE_FILE) << QByteArray(SIGNAL(requestOpenFileDlg(ScenixPicture*)));
        QTest::newRow("signature") << int(SHAPE_SIGNATURE) << QByteArray(SIGNAL(requestOpenSignature(ScenixPicture*)));
        QTest::newRow("camera") << int(SHAPE_CAMERA) << QByteArray(SIGNAL(requestOpenCamera(ScenixPicture*)));
        QTest::newRow("database picture") << int(SHAPE_DATABASE_PICTURE) << QByteArray();
    }

    void releaseAsksForTheSource()
    {
        QFETCH(int, shape);
        QFETCH(QByteArray, signal);
        QSignalSpy files(face(), SIGNAL(requestOpenFileDlg(ScenixPicture*)));
        QSignalSpy signatures(face(), SIGNAL(requestOpenSignature(ScenixPicture*)));
        QSignalSpy cameras(face(), SIGNAL(requestOpenCamera(ScenixPicture*)));
        QSignalSpy exits(face(), SIGNAL(requestExitCreateMode()));
        ScenixPrototype* o = draw(OBJ_PICTURE, shape, QPointF(100, 100), QPointF(200, 180));
        QCOMPARE(exits.count(), 1);
        // Adding up the three counts also catches a second request sent along with the first.
        const int asked = files.count() + signatures.count() + cameras.count();
        QCOMPARE(asked, signal.isEmpty() ? 0 : 1);
        for (QSignalSpy* spy : {&files, &signatures, &cameras}) {
            if (spy->count())
                QCOMPARE(spy->at(0).at(0).value<ScenixPicture*>(), static_cast<ScenixPicture*>(o));
        }
    }

    // The press selects the object at once, but a release at the same point leaves the undo stack
    // as it was.
    void clickWithoutMovingPushesNothing()
    {
        ScenixPrototype* o = add(QRectF(10, 10, 20, 10));
        const int before = steps();
        Mouse mouse{face()};
        mouse.press(QPointF(150, 150));
        QVERIFY(o->isSelected());
        mouse.release(QPointF(150, 150));
        QCOMPARE(steps(), before);
    }

    // The rectangle covers 100 to 300 by 100 to 200, so the press at (150, 150) hits it. The total
    // drag of (50, 40) is 5 x 4 mm and takes it from (10, 10) to (15, 14).
    void dragOneObject()
    {
        ScenixPrototype* o = add(QRectF(10, 10, 20, 10));
        const QString before = faceText(face());
        Mouse mouse{face()};
        mouse.press(QPointF(150, 150));
        mouse.drag(QPointF(170, 160));
        mouse.drag(QPointF(200, 190));
        mouse.release(QPointF(200, 190));
        // One step for the addition and one for the move: the two drag events are joined in a
        // single step.
        QCOMPARE(steps(), 2);
        QCOMPARE(o->phyRect().topLeft(), QPointF(15, 14));
        const QString after = faceText(face());
        manage()->onUndoRequested();
        QCOMPARE(faceText(face()), before);
        manage()->onRedoRequested();
        QCOMPARE(faceText(face()), after);
    }

    void dragSelectionWithAProtectedObject_data()
    {
        // Whichever place the protected one takes in the selection, undo
        // moves the others back.
        QTest::addColumn<int>("lockedIndex");
        QTest::newRow("first") << 0;
        QTest::newRow("middle") << 1;
        QTest::newRow("last") << 2;
    }

    void dragSelectionWithAProtectedObject()
    {
        QFETCH(int, lockedIndex);
        // The objects are 10 mm wide and 20 mm apart, so they don't overlap and the grab point
        // below hits just one.
        for (int i = 0; i < 3; ++i)
            add(QRectF(10 + 20 * i, 10, 10, 10))->setSelected(true);
        // The place counts in the order the scene reports the selection.
        QList<ScenixPrototype*> objects;
        for (QGraphicsItem* item : face()->selectedItems())
            objects << asCardObject(item);
        objects.at(lockedIndex)->setIsProtect(true);
        QList<QPointF> start;
        for (ScenixPrototype* o : objects)
            start << o->pos();
        // The drag must start on an object that can move. The next index, wrapping round, is never
        // the protected one: 0 gives 1, 1 gives 2 and 2 gives 0.
        const QPointF grab = objects.at((lockedIndex + 1) % 3)->sceneBoundingRect().center();
        Mouse mouse{face()};
        mouse.press(grab);
        mouse.drag(grab + QPointF(30, 20));
        mouse.release(grab + QPointF(30, 20));
        // Three additions and one step for the whole selection, so a single undo moves both free
        // objects back.
        QCOMPARE(steps(), 4);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(objects.at(i)->pos(), i == lockedIndex ? start.at(i) : start.at(i) + QPointF(30, 20));
        manage()->onUndoRequested();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(objects.at(i)->pos(), start.at(i));
        manage()->onRedoRequested();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(objects.at(i)->pos(), i == lockedIndex ? start.at(i) : start.at(i) + QPointF(30, 20));
    }

    // Unlike a click on a single object, a click on a selection of two does push a step. The count
    // is two additions and one move by nothing, and undoing that move leaves the object in place.
    void clickInASelectionPushesAZeroMove()
    {
        ScenixPrototype* a = add(QRectF(10, 10, 10, 10));
        ScenixPrototype* b = add(QRectF(50, 10, 10, 10));
        a->setSelected(true);
        b->setSelected(true);
        Mouse mouse{face()};
        mouse.press(QPointF(150, 150));
        mouse.release(QPointF(150, 150));
        QCOMPARE(steps(), 3);
        const QPointF aPos = a->pos();
        manage()->onUndoRequested();
        QCOMPARE(a->pos(), aPos);
    }

    void resizeByAHandle()
    {
        ScenixPrototype* o = add(QRectF(10, 10, 20, 10));
        o->setSelected(true);
        const QString before = faceText(face());
        const QPointF corner = handleCentre(o, HANDLE_BOTTOM_RIGHT);
        Mouse mouse{face()};
        // The hover picks the object and the handle, and the press then starts resizing them; that
        // is why the mouse visits the corner first.
        mouse.hover(corner);
        QCOMPARE(face()->resizeTool()->resizeTarget(), o);
        QCOMPARE(face()->resizeTool()->resizeDirect(), HANDLE_BOTTOM_RIGHT);
        mouse.press(corner);
        QCOMPARE(face()->toolKind(), 2);
        mouse.drag(QPointF(400, 250));
        mouse.release(QPointF(400, 250));
        QCOMPARE(face()->toolKind(), 0);
        QCOMPARE(steps(), 2);
        // The top left corner stays at (100, 100) while the opposite one follows the mouse to
        // (400, 250), which makes 300 x 150 units, or 30 x 15 mm.
        QCOMPARE(o->phyRect(), QRectF(10, 10, 30, 15));
        const QString after = faceText(face());
        manage()->onUndoRequested();
        QCOMPARE(faceText(face()), before);
        manage()->onRedoRequested();
        QCOMPARE(faceText(face()), after);
    }

    // An empty text is stored as one space. With such a text selected, hovering over its handle
    // sets no resize target and asks for no cursor change.
    void oneBlankTextCannotBeResized()
    {
        ScenixPrototype* o = makeObject(face(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(10, 10, 20, 10));
        static_cast<ScenixText*>(o)->setFontText(QString());
        QCOMPARE(static_cast<ScenixText*>(o)->fontText(), QString(" "));
        manage()->pushCommand(new AddCommand(o, face()));
        o->setSelected(true);
        QSignalSpy cursors(face(), &Canvas::requestSwitchViewCursor);
        Mouse mouse{face()};
        mouse.hover(handleCentre(o, HANDLE_BOTTOM_RIGHT));
        QCOMPARE(face()->resizeTool()->resizeTarget(), nullptr);
        QCOMPARE(cursors.count(), 0);
    }

    // Asks the tool directly, without the mouse. The upright object starts at (100, 100), so its
    // bottom right corner can't be pulled beyond (110, 110), 10 units from the opposite corner.
    // For the object turned by 180 degrees the same point comes back unchanged.
    void noMinimumAtAngle180()
    {
        ScenixPrototype* upright = add(QRectF(10, 10, 20, 10));
        ScenixPrototype* turned = add(QRectF(40, 10, 20, 10));
        turned->setObjIniAngle(180);
        ResizeTool* tool = face()->resizeTool();
        tool->onResizeTargetChanged(upright, HANDLE_BOTTOM_RIGHT);
        QCOMPARE(tool->limitResizePoint(QPointF(0, 0), HANDLE_BOTTOM_RIGHT), QPointF(110, 110));
        tool->onResizeTargetChanged(turned, HANDLE_BOTTOM_RIGHT);
        QCOMPARE(tool->limitResizePoint(QPointF(0, 0), HANDLE_BOTTOM_RIGHT), QPointF(0, 0));
    }

    // In print mode the face refuses the create tool, and a drag across the object neither moves
    // it nor draws another. The object is added first, while the face is still in design mode.
    void printFaceIgnoresMoves()
    {
        ScenixPrototype* o = add(QRectF(10, 10, 20, 10));
        manage()->setPaintMode(PAINT_PRINT);
        face()->selectCreateTool(OBJ_SHAPE, SHAPE_RECT);
        QCOMPARE(face()->isCreateMode(), false);
        const QPointF pos = o->pos();
        Mouse mouse{face()};
        mouse.press(QPointF(150, 150));
        mouse.drag(QPointF(300, 300));
        mouse.release(QPointF(300, 300));
        QCOMPARE(o->pos(), pos);
        QCOMPARE(manage()->objList().size(), 1);
    }
};

// Font metrics and the scene need an application object, which this macro creates. The include
// after it brings in the meta-object code for a Q_OBJECT class declared in a source file.
QTEST_MAIN(TestMouseTools)
#include "tst_mousetools.moc"
