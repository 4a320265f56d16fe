// Copy, cut and paste of card objects through the application clipboard.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include "design/face/AddCommand.h"
#include "design/face/Overlayer.h"
#include "design/face/ShapeMimeData.h"
#include "face_fixture.h"
#include "face_text.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"
#include "scenix/zintwrapper.h"

// Exercises copy, cut and paste by filling a face, selecting objects and calling the request slots
// of ObjManage, then inspecting both the face and the clipboard. Copied objects travel as a
// ShapeMimeData that holds detached objects, and each paste makes new ones from it. Step counts
// and face texts around undo and redo show what each request leaves on the stack. The clipboard is
// shared by the whole process, so it is emptied after each test.
class TestClipboard : public QObject
{
    Q_OBJECT

private:
    TwoFaces* card = nullptr;

    // Adding through a command puts the object under the face's undo stack, so it counts as one
    // step and takes part in later undo.
    static ScenixPrototype* add(Canvas* face, int type, int shape, const QRectF& mm)
    {
        ScenixPrototype* o = makeObject(face, type, shape, mm);
        face->objManage()->pushCommand(new AddCommand(o, face));
        return o;
    }

    static const ShapeMimeData* clipboardData()
    {
        // The cast gives null when the clipboard holds some other kind of data. The pointer
        // belongs to the clipboard and may die when its contents change, so it is fetched anew for
        // each check and not kept.
        return qobject_cast<const ShapeMimeData*>(QGuiApplication::clipboard()->mimeData());
    }

    // Paste leaves just the new objects selected, which is how the tests find the copies among the
    // originals.
    static QList<ScenixPrototype*> selectedObjects(Canvas* face)
    {
        QList<ScenixPrototype*> list;
        for (QGraphicsItem* item : face->selectedItems())
            list << asCardObject(item);
        return list;
    }

private slots:
    void init() { card = new TwoFaces; }
    void cleanup()
    {
        // The clipboard outlives the card, and without this the objects copied by one test would
        // still be there for the next.
        QGuiApplication::clipboard()->clear();
        delete card;
        card = nullptr;
    }

    void copyThenPasteOnTheSameFace()
    {
        Canvas* face = &card->front;
        ScenixPrototype* rect = add(face, OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 20, 10));
        ScenixPrototype* text = add(face, OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(30, 5, 20, 10));
        // Left unselected, so that two pasted objects, not three, show that only the selection was
        // copied.
        add(face, OBJ_SHAPE, SHAPE_ELLIPSE, QRectF(60, 30, 10, 10));
        rect->setSelected(true);
        text->setSelected(true);
        const QString before = faceText(face);
        const int steps = face->objManage()->undoStack()->count();
        face->objManage()->onCopyRequested();
        QCOMPARE(faceText(face), before);
        QCOMPARE(face->objManage()->undoStack()->count(), steps);
        QVERIFY(clipboardData());
        // No format is announced, so other programs find nothing to read; the objects are reached
        // only by casting the mime data itself.
        QVERIFY(QGuiApplication::clipboard()->mimeData()->formats().isEmpty());

        // Building the face came first, so the flag is cleared to make sure that what is read
        // below was set by the paste.
        face->setChanged(false);
        face->objManage()->onPasteRequested();
        QVERIFY(face->isChanged());
        // Both objects arrive in one step, so a single undo takes the whole paste back.
        QCOMPARE(face->objManage()->undoStack()->count(), steps + 1);
        const QList<ScenixPrototype*> pasted = selectedObjects(face);
        QCOMPARE(pasted.size(), 2);
        double topZ = -1;
        for (ScenixPrototype* o : {rect, text})
            topZ = qMax(topZ, o->zValue());
        for (ScenixPrototype* copy : pasted) {
            QVERIFY(copy != rect && copy != text);
            // The two sources differ in shape, which is enough to pair each copy with its
            // original.
            ScenixPrototype* source = copy->objShape() == SHAPE_RECT ? rect : text;
            QCOMPARE(copy->sceneBoundingRect(), source->sceneBoundingRect());
            QCOMPARE(copy->phyRect(), source->phyRect());
            QVERIFY(copy->objID() != source->objID());
            // The copies must lie above both originals, not just above their own source.
            QVERIFY(copy->zValue() > topZ);
        }
        const QString after = faceText(face);
        face->objManage()->onUndoRequested();
        QCOMPARE(faceText(face), before);
        face->objManage()->onRedoRequested();
        QCOMPARE(faceText(face), after);

        // A second paste makes a second, independent set.
        face->objManage()->onPasteRequested();
        // Three originals, two copies from the redone paste and two from this one make seven.
        QCOMPARE(face->objManage()->objList().size(), 7);
        // Pasting does not use up the clipboard: it still holds its own two objects.
        QCOMPARE(clipboardData()->objects().size(), 2);
    }

    void pasteOnTheOtherFaceKeepsIdsUnique()
    {
        ScenixPrototype* a = add(&card->front, OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 20, 10));
        // The other face starts with an object of its own, so a pasted id could clash with it as
        // well as with the source on the front.
        add(&card->back, OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 20, 10));
        a->setSelected(true);
        card->front.objManage()->onCopyRequested();
        card->back.objManage()->onPasteRequested();
        card->back.objManage()->onPasteRequested();
        // One object on the front and three on the back give four ids, which must differ across
        // the card and not only within a face.
        QStringList all = card->front.objManage()->objectIds() + card->back.objManage()->objectIds();
        QCOMPARE(all.size(), 4);
        all.removeDuplicates();
        QCOMPARE(all.size(), 4);
    }

    void cutLeavesTheUhfItemAndTakesProtectedObjects()
    {
        Canvas* face = &card->front;
        ScenixPrototype* uhf = add(face, OBJ_PICTURE, SHAPE_UHF_RFID, QRectF(5, 5, 10, 10));
        ScenixPrototype* locked = add(face, OBJ_SHAPE, SHAPE_RECT, QRectF(20, 5, 10, 10));
        ScenixPrototype* plain = add(face, OBJ_SHAPE, SHAPE_ELLIPSE, QRectF(40, 5, 10, 10));
        // Protection keeps an object from being moved by alignment, but not from being cut.
        locked->setIsProtect(true);
        for (ScenixPrototype* o : {uhf, locked, plain})
            o->setSelected(true);
        const QString before = faceText(face);
        face->setChanged(false);
        face->objManage()->onCutRequested();
        QVERIFY(!face->isChanged()); // delete and paste mark the face, cut does not
        // Only the UHF item stays, and it is not among the clipboard's objects either, although it
        // was selected.
        QCOMPARE(face->objManage()->objList(), QList<ScenixPrototype*>{uhf});
        QCOMPARE(clipboardData()->objects().size(), 2);
        for (ScenixPrototype* copy : clipboardData()->objects()) {
            QVERIFY(copy->objShape() != SHAPE_UHF_RFID);
            // Objects on the clipboard have no id and no scene; they get an id when they are
            // pasted. This keeps them from clashing with the cut originals that undo brings back.
            QVERIFY(copy->objID().isEmpty());
            QCOMPARE(copy->scene(), nullptr);
        }
        const QString after = faceText(face);
        face->objManage()->onUndoRequested();
        QCOMPARE(faceText(face), before);
        face->objManage()->onRedoRequested();
        QCOMPARE(faceText(face), after);
        // The cut objects come back by undo with their own ids; the pasted
        // copies take new ones.
        face->objManage()->onPasteRequested();
        // The first undo takes back the paste and the second the cut, so the face holds the UHF
        // item and the two originals: three ids.
        face->objManage()->onUndoRequested();
        face->objManage()->onUndoRequested();
        QStringList ids = face->objManage()->objectIds();
        QCOMPARE(ids.size(), 3);
        // Now the cut and then the paste are redone. The count is three again, but this time it is
        // the UHF item with the two copies.
        face->objManage()->onRedoRequested();
        face->objManage()->onRedoRequested();
        ids = face->objManage()->objectIds();
        QCOMPARE(ids.size(), 3);
        ids.removeDuplicates();
        QCOMPARE(ids.size(), 3);
    }

    void copiedUhfItemIsNotPasted()
    {
        Canvas* face = &card->front;
        ScenixPrototype* uhf = add(face, OBJ_PICTURE, SHAPE_UHF_RFID, QRectF(5, 5, 10, 10));
        uhf->setSelected(true);
        face->objManage()->onCopyRequested();
        // Copy does take the UHF item, unlike cut. It is the paste that leaves it out.
        QCOMPARE(clipboardData()->objects().size(), 1);
        const int steps = face->objManage()->undoStack()->count();
        face->objManage()->onPasteRequested();
        QCOMPARE(face->objManage()->objList().size(), 1);
        // The paste adds no object yet still pushes a step, because the clipboard did hold
        // objects.
        QCOMPARE(face->objManage()->undoStack()->count(), steps + 1);
    }

    void foreignClipboardPastesNothing()
    {
        Canvas* face = &card->front;
        ScenixPrototype* a = add(face, OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 10, 10));
        a->setSelected(true);
        // Plain text replaces whatever was there, so the cast to ShapeMimeData fails and paste has
        // no objects to work on.
        QGuiApplication::clipboard()->setText(QStringLiteral("not objects"));
        const int steps = face->objManage()->undoStack()->count();
        face->objManage()->onPasteRequested();
        QCOMPARE(face->objManage()->undoStack()->count(), steps);
        // Even a paste that adds nothing clears the selection.
        QVERIFY(face->selectedItems().isEmpty());
        face->clearSelection();
        // With nothing selected, copy and cut must leave the stack alone too.
        face->objManage()->onCopyRequested();
        face->objManage()->onCutRequested();
        QCOMPARE(face->objManage()->undoStack()->count(), steps);
    }

    void pasteOntoALayerTurnsObjectsBlack()
    {
        Canvas* face = &card->front;
        const unsigned red = QColor(Qt::red).rgba();
        ScenixPrototype* rect = add(face, OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 20, 10));
        rect->setObjBorderColor(red);
        // The cast relies on the kind asked for: OBJ_TEXT gives a ScenixText, as the barcode and
        // picture kinds below give their own classes.
        auto* text = static_cast<ScenixText*>(add(face, OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(30, 5, 20, 10)));
        text->setFontColor(red);
        auto* barcode = static_cast<ScenixBarcode*>(add(face, OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(5, 20, 30, 10)));
        barcode->zintWrapper()->setFgColor(Qt::red);
        auto* picture = static_cast<ScenixPicture*>(add(face, OBJ_PICTURE, SHAPE_PICTURE_FILE, QRectF(40, 20, 10, 10)));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        picture->setPictureImage(image);
        face->objManage()->onSelectAllRequested();
        face->objManage()->onCopyRequested();

        // The layer is a canvas of its own with its own stack, separate from the card, so the
        // paste crosses from a colour face to a layer.
        Overlayer layer(1);
        layer.setSceneRect(face->sceneRect());
        layer.objManage()->onPasteRequested();
        QCOMPARE(layer.objManage()->objList().size(), 4);
        const unsigned black = QColor(0, 0, 0, 255).rgba();
        for (ScenixPrototype* o : layer.objManage()->objList()) {
            switch (o->objType()) {
            case OBJ_SHAPE: QCOMPARE(o->objBorderColor(), black); break;
            case OBJ_TEXT: QCOMPARE(static_cast<ScenixText*>(o)->fontColor(), black); break;
            case OBJ_BARCODE: QCOMPARE(static_cast<ScenixBarcode*>(o)->zintWrapper()->getFgColor(), QColor(Qt::black)); break;
            // Only colour properties are turned black. The pixels of a picture are left as they
            // were, so the red image stays red.
            case OBJ_PICTURE: QCOMPARE(static_cast<ScenixPicture*>(o)->pictureImage().pixelColor(0, 0), QColor(Qt::red)); break;
            default: QFAIL("unexpected kind");
            }
        }
        // The steps go first, since the paste step refers to the very objects that clearAll then
        // removes.
        layer.objManage()->clearUndoStack();
        layer.objManage()->clearAll();
    }
};

// The clipboard exists only while there is a GUI application, which this main sets up before the
// tests run.
QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
