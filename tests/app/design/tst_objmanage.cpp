// The object manager: ids over both faces, registration, the leading object,
// delete, nudge, select all, paint mode and crop.
#include <QPainterPath>
#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>
#include <set>

#include "design/face/AddCommand.h"
#include "design/commands/ItemCommand.h"
#include "design/face/DeleteCommand.h"
#include "face_fixture.h"
#include "face_text.h"
#include "scenix/scenixpicture.h"

// Drives the object managers of a card's two faces directly, without the mouse, and checks the
// rules they keep through additions, deletions, renames, undo and redo. Objects go in through
// add(), which pushes an undoable command; one that comes without an id is given one that takes
// both faces into account. Each face has its own undo history, and a removed object stays in its
// manager's removed list, with its id, as long as a step can bring it back. The later tests cover
// protection, nudging, selection, paint mode and cropping, which work on a face's selection or on
// the objects it holds.
class TestObjManage : public QObject
{
    Q_OBJECT

private:
    // Pushes a 10 x 8 mm object whose type is worked out from its shape. An id given here is set
    // before the push and so is kept; without one the object gets its id when it is added.
    static ScenixPrototype* add(Canvas* face, int shape, const QString& id = QString(), double x = 5)
    {
        // The conditions compare shape constants by value, so they depend on the order of those
        // constants, and on being tried in this order. A line is tested for by name first; a shape
        // that fits no range counts as a picture.
        const int type = shape == SHAPE_LINE ? OBJ_LINE : shape <= SHAPE_ELLIPSE ? OBJ_SHAPE
                         : shape <= SHAPE_DATETIME ? OBJ_TEXT : shape <= SHAPE_BARCODE_2D && shape >= SHAPE_BARCODE_1D ? OBJ_BARCODE
                                                                                                                   : OBJ_PICTURE;
        ScenixPrototype* o = makeObject(face, type, shape, QRectF(x, 5, 10, 8));
        if (!id.isEmpty())
            o->setObjID(id);
        face->objManage()->pushCommand(new AddCommand(o, face));
        return o;
    }

private slots:
    void idGeneration_data()
    {
        QTest::addColumn<QStringList>("frontIds");
        QTest::addColumn<QStringList>("backIds");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty card") << QStringList() << QStringList() << QStringList{"Rect_0", "Rect_1"};
        // An id that merely ends in Rect_0 counts as well, so the first new rectangle gets number
        // 1.
        QTest::newRow("round rect on the back") << QStringList() << QStringList{"RoundRect_0"}
                                                << QStringList{"Rect_1", "Rect_2"};
        // The number follows the highest one in use on either face and doesn't fill gaps: with 0
        // and 2 taken the next is 3, not 1.
        QTest::newRow("0 and 2 taken") << QStringList{"Rect_0"} << QStringList{"Rect_2"}
                                       << QStringList{"Rect_3", "Rect_4"};
        // Ellipse_0 doesn't end in a rectangle id, so counting starts at 0.
        QTest::newRow("prefix of another kind") << QStringList{"Ellipse_0"} << QStringList() << QStringList{"Rect_0", "Rect_1"};
    }

    void idGeneration()
    {
        QFETCH(QStringList, frontIds);
        QFETCH(QStringList, backIds);
        QFETCH(QStringList, expected);
        TwoFaces card;
        // The ids are set on plain rectangles whatever kind they name, since only the text of an
        // id matters here.
        for (const QString& id : frontIds)
            add(&card.front, SHAPE_RECT, id);
        for (const QString& id : backIds)
            add(&card.back, SHAPE_RECT, id);
        QStringList got;
        // Each addition sees the ones before it, so the second expected id also shows that the
        // first was registered.
        for (int i = 0; i < expected.size(); ++i)
            got << add(&card.front, SHAPE_RECT)->objID();
        QCOMPARE(got, expected);
    }

    // A given id is kept even if the other face already has it; only ids made by the manager avoid
    // those in use.
    void loadedIdIsKept()
    {
        TwoFaces card;
        add(&card.back, SHAPE_RECT, "Rect_0");
        ScenixPrototype* loaded = add(&card.front, SHAPE_RECT, "Rect_0");
        QCOMPARE(loaded->objID(), QString("Rect_0"));
    }

    // A face whose id questions nobody answers, as an overlay layer, gives
    // every new object the first number, and lets any id be taken.
    void unansweredFaceGivesTheFirstNumber()
    {
        Canvas layer;
        layer.setSceneRect(0, 0, 856, 539.8);
        ScenixPrototype* a = add(&layer, SHAPE_RECT);
        ScenixPrototype* b = add(&layer, SHAPE_RECT);
        QCOMPARE(a->objID(), QString("Rect_0"));
        QCOMPARE(b->objID(), QString("Rect_0"));
        QVERIFY(layer.objManage()->changeObjectId(QStringLiteral("Mine"), a));
        QVERIFY(layer.objManage()->changeObjectId(QStringLiteral("Mine"), b));
        // The undo steps were built on these objects, so the steps are cleared before the objects.
        layer.objManage()->clearUndoStack();
        layer.objManage()->clearAll();
    }

    // A deleted object's id leaves its face's list, so that face's next
    // object takes it (its undo history never has both on the face); the
    // other face, whose history runs apart, does not.
    void deletedIdIsFreeOnItsFaceOnly()
    {
        TwoFaces card;
        ObjManage* m = card.front.objManage();
        ScenixPrototype* a = add(&card.front, SHAPE_RECT);
        a->setSelected(true);
        m->onDeleteRequested();
        ScenixPrototype* b = add(&card.front, SHAPE_RECT);
        QCOMPARE(b->objID(), QString("Rect_0"));
        const QString onTheBack = add(&card.back, SHAPE_RECT)->objID();
        QVERIFY(onTheBack != QString("Rect_0"));
        // Undo takes the new one off before the deleted one comes back.
        m->onUndoRequested();
        m->onUndoRequested();
        QCOMPARE(m->objList(), QList<ScenixPrototype*>{a});
        QVERIFY(m->containsId(QStringLiteral("Rect_0")));
        const QString next = add(&card.front, SHAPE_RECT)->objID();
        QVERIFY(next != QString("Rect_0") && next != onTheBack);

        // Deleted again by a redo, the id is free again for the steps after
        // it: a rename to it is redone too.
        TwoFaces other;
        ObjManage* o = other.front.objManage();
        ScenixPrototype* gone = add(&other.front, SHAPE_RECT);
        ScenixPrototype* kept = add(&other.front, SHAPE_ELLIPSE, QString(), 30);
        // Deletion works on the selection, so it is emptied first to make sure that only one
        // object goes.
        other.front.clearSelection();
        gone->setSelected(true);
        o->onDeleteRequested();
        const QString keptId = kept->objID();
        // The rename is applied first and then recorded with the old and the new id. It succeeds
        // only because the deletion has freed the id.
        QVERIFY(o->changeObjectId(gone->objID(), kept));
        o->pushCommand(new ItemIdCommand(kept, keptId, gone->objID()));
        o->onUndoRequested();
        // The first undo takes back the rename, the second the deletion. In this order the id is
        // free again before its first owner returns.
        o->onUndoRequested();
        QCOMPARE(kept->objID(), keptId);
        o->onRedoRequested();
        // Redo repeats the deletion first, which frees the id, and then the rename that needs it.
        o->onRedoRequested();
        QCOMPARE(kept->objID(), gone->objID());
    }

    // While a deletion can still be undone, the other face must not reuse the id: the back gets
    // Rect_1, so the object returning to the front can keep Rect_0.
    void undoneDeletionKeepsItsId()
    {
        TwoFaces card;
        ScenixPrototype* a = add(&card.front, SHAPE_RECT);
        a->setSelected(true);
        card.front.objManage()->onDeleteRequested();
        ScenixPrototype* b = add(&card.back, SHAPE_RECT);
        QCOMPARE(b->objID(), QString("Rect_1"));
        card.front.objManage()->onUndoRequested();
        QCOMPARE(a->objID(), QString("Rect_0"));
        QCOMPARE(card.front.objManage()->objectIds(), QStringList{"Rect_0"});
        // The undone addition is registered once: redo lists it once more,
        // and its request is relayed once.
        ScenixPrototype* p = add(&card.front, SHAPE_PICTURE_FILE);
        card.front.objManage()->onUndoRequested();
        card.front.objManage()->onRedoRequested();
        card.front.objManage()->onUndoRequested();
        card.front.objManage()->onRedoRequested();
        QCOMPARE(card.front.objManage()->objectIds(), (QStringList{"BrowseImag_0", "Rect_0"}));
        QSignalSpy opened(&card.front, SIGNAL(requestOpenFileDlg(ScenixPicture*)));
        // Emitted by hand from the picture. Had undo and redo connected it again each time, the
        // face would pass on more than one request.
        emit static_cast<ScenixPicture*>(p)->requestOpenFileDlg(static_cast<ScenixPicture*>(p));
        QCOMPARE(opened.count(), 1);
    }

    // A removed object that no step of the undo history can bring back is
    // freed, and its id is free again.
    void unreachableRemovedObjectsAreFreed()
    {
        // The QPointers below turn null when their object is destroyed, which lets the test tell a
        // freed object from one merely taken off the face.
        TwoFaces card;
        ObjManage* m = card.front.objManage();
        QPointer<ScenixPrototype> undone = add(&card.front, SHAPE_RECT);
        const QString undoneId = undone->objID();
        m->onUndoRequested();
        QVERIFY(undone);
        QVERIFY(m->containsId(undoneId)); // redo can still bring it back
        // A new step after an undo discards the steps that could be redone, and with them the last
        // way back for the undone rectangle.
        add(&card.front, SHAPE_ELLIPSE); // the redo step goes
        QVERIFY(undone.isNull());
        QVERIFY(!m->containsId(undoneId));
        QVERIFY(m->removedList().isEmpty());

        QPointer<ScenixPrototype> deleted = add(&card.front, SHAPE_ROUNDRECT);
        const QString deletedId = deleted->objID();
        card.front.clearSelection();
        deleted->setSelected(true);
        m->onDeleteRequested();
        // The deletion is the newest step when the loop starts, so with a limit of n it takes n -
        // 1 more additions to make it the oldest one still kept. With a limit of 3, for example,
        // two additions fill the stack and the third pushes the deletion out.
        for (int i = 0; i < m->undoStack()->undoLimit() - 1; ++i) {
            // The remainder keeps x between 0 and 59 mm, so the objects stay on the card however
            // high the limit is.
            add(&card.front, SHAPE_LINE, QString(), i % 60);
            QVERIFY(deleted);
        }
        add(&card.front, SHAPE_LINE); // the deletion drops out of the history
        QVERIFY(deleted.isNull());
        QVERIFY(!m->containsId(deletedId));
        QVERIFY(m->removedList().isEmpty());
    }

    // Mixes 400 random operations over both faces and checks the id rules after each one, to reach
    // orders of delete, paste, undo and redo that the single cases above don't try.
    void randomSequenceKeepsIdsUnique()
    {
        TwoFaces card;
        // The fixed seed gives the same stream of random numbers on each run, so a failure can be
        // repeated.
        QRandomGenerator random(26);
        const int shapes[] = {SHAPE_RECT, SHAPE_ROUNDRECT, SHAPE_ELLIPSE, SHAPE_LINE};
        for (int step = 0; step < 400; ++step) {
            Canvas* face = random.bounded(2) ? &card.front : &card.back;
            ObjManage* m = face->objManage();
            const QList<ScenixPrototype*> objects = m->objList();
            // Out of six cases, one adds an object, three work on a selection, one undoes and one
            // redoes. The weight lies on the selection case because that is where objects leave a
            // face and copies come in.
            switch (random.bounded(6)) {
            case 0:
                add(face, shapes[random.bounded(4)], QString(), random.bounded(60));
                break;
            case 1:
            case 2:
            case 3: {
                face->clearSelection();
                // Each object is selected with a chance of one in three, so the selection may be
                // empty and the requests below must cope with that.
                for (ScenixPrototype* o : objects) {
                    if (random.bounded(3) == 0)
                        o->setSelected(true);
                }
                const int what = random.bounded(3);
                if (what == 0)
                    m->onDeleteRequested();
                else if (what == 1)
                    m->onCutRequested();
                else
                    m->onCopyRequested();
                // Pasting is tried half of the time, whatever was done before, so it may also
                // follow a deletion or find nothing to paste.
                if (random.bounded(2))
                    m->onPasteRequested();
                break;
            }
            case 4:
                m->onUndoRequested();
                break;
            default:
                m->onRedoRequested();
                break;
            }
            // One set serves both faces, so an id shared within a face or between the two fails on
            // its second insertion.
            std::set<QString> seen;
            for (Canvas* f : {&card.front, &card.back}) {
                const QList<ScenixPrototype*> on = f->objManage()->objList();
                QCOMPARE(f->objManage()->objectIds().size(), on.size());
                for (ScenixPrototype* o : on) {
                    QVERIFY2(!o->objID().isEmpty(), "an object without an id");
                    QVERIFY2(seen.insert(o->objID()).second, qPrintable("shared id " + o->objID()));
                    QCOMPARE(o->scene(), f);
                }
            }
            // What one face holds, the other face never takes: undo on one
            // face can then bring nothing back onto an id in use.
            std::set<QString> held[2];
            for (int i = 0; i < 2; ++i) {
                ObjManage* m = (i ? &card.back : &card.front)->objManage();
                // Removed objects are included because undo or redo may bring them back. Within a
                // face an id may appear twice here, since a deleted object's id can be reused
                // there; the set merges the two, and only the faces are compared.
                for (ScenixPrototype* o : m->objList() + m->removedList())
                    held[i].insert(o->objID());
            }
            for (const QString& id : held[0])
                QVERIFY2(!held[1].count(id), qPrintable("held on both faces " + id));
        }
    }

    // With a free and a protected object selected, one undoable step removes the free one. The
    // protected one stays on the face but loses its selection.
    void deleteLeavesProtectedObjects()
    {
        TwoFaces card;
        ScenixPrototype* a = add(&card.front, SHAPE_RECT);
        ScenixPrototype* b = add(&card.front, SHAPE_ELLIPSE, QString(), 30);
        b->setIsProtect(true);
        const QString before = faceText(&card.front);
        a->setSelected(true);
        b->setSelected(true);
        // The additions come before this reset, so the changed flag checked below can only have
        // been set by the deletion.
        card.front.setChanged(false);
        const int steps = card.front.objManage()->undoStack()->count();
        card.front.objManage()->onDeleteRequested();
        QCOMPARE(card.front.objManage()->undoStack()->count(), steps + 1);
        QCOMPARE(card.front.objManage()->objList(), QList<ScenixPrototype*>{b});
        QVERIFY(card.front.selectedItems().isEmpty());
        QVERIFY(card.front.isChanged());
        const QString after = faceText(&card.front);
        card.front.objManage()->onUndoRequested();
        QCOMPARE(faceText(&card.front), before);
        card.front.objManage()->onRedoRequested();
        QCOMPARE(faceText(&card.front), after);
    }

    // A nudge moves each free object by 0.1 mm, which is one scene unit: x goes from 5 to 5.1 mm,
    // or from 50 to 51 units. The protected object neither moves nor adds a step.
    void nudgeIsOneStepPerObject()
    {
        TwoFaces card;
        ScenixPrototype* a = add(&card.front, SHAPE_RECT);
        ScenixPrototype* b = add(&card.front, SHAPE_RECT, QString(), 30);
        ScenixPrototype* locked = add(&card.front, SHAPE_RECT, QString(), 50);
        locked->setIsProtect(true);
        for (ScenixPrototype* o : {a, b, locked})
            o->setSelected(true);
        const QString before = faceText(&card.front);
        const int steps = card.front.objManage()->undoStack()->count();
        card.front.nudgeRight();
        QCOMPARE(card.front.objManage()->undoStack()->count(), steps + 2);
        QCOMPARE(a->phyRect().x(), 5.1);
        QCOMPARE(b->phyRect().x(), 30.1);
        QCOMPARE(locked->phyRect().x(), 50.0);
        QCOMPARE(a->sceneBoundingRect().x(), 51.0);
        card.front.nudgeDown();
        QCOMPARE(a->phyRect().y(), 5.1);
        QCOMPARE(a->phyRect().x(), 5.1);
        // Two nudges of two free objects make four steps, and undoing all four brings back the
        // face text taken before them.
        for (int i = 0; i < 4; ++i)
            card.front.objManage()->onUndoRequested();
        QCOMPARE(faceText(&card.front), before);
    }

    // The lead passes to whichever object was selected last, not to the first in the list or the
    // top one. Clearing the selection doesn't reset it, so it may name an object that is no longer
    // selected.
    void leadingObjectIsTheNewlySelected()
    {
        TwoFaces card;
        ScenixPrototype* a = add(&card.front, SHAPE_RECT);
        ScenixPrototype* b = add(&card.front, SHAPE_RECT, QString(), 30);
        ScenixPrototype* c = add(&card.front, SHAPE_RECT, QString(), 50);
        a->setSelected(true);
        QCOMPARE(card.front.objManage()->leadingItem(), a);
        c->setSelected(true);
        QCOMPARE(card.front.objManage()->leadingItem(), c);
        b->setSelected(true);
        QCOMPARE(card.front.objManage()->leadingItem(), b);
        card.front.clearSelection();
        QCOMPARE(card.front.objManage()->leadingItem(), b);
    }

    void rubberBandMakesANewcomerLead()
    {
        TwoFaces card;
        ScenixPrototype* a = add(&card.front, SHAPE_RECT);
        ScenixPrototype* b = add(&card.front, SHAPE_RECT, QString(), 30);
        ScenixPrototype* c = add(&card.front, SHAPE_RECT, QString(), 50);
        a->setSelected(true);
        QPainterPath band;
        // The band covers the whole card, 856 x 539.8 units, so it takes in all three objects,
        // including the one already selected.
        band.addRect(QRectF(0, 0, 856, 539.8));
        card.front.setSelectionArea(band, Qt::IntersectsItemBoundingRect);
        QCOMPARE(card.front.selectedItems().size(), 3);
        ScenixPrototype* lead = card.front.objManage()->leadingItem();
        // The lead must go to an object that the band has newly selected. Which of the two comes
        // last depends on the order in which the scene reports them, so either is accepted.
        QVERIFY(lead == b || lead == c);
    }

    void selectAllAndPaintMode()
    {
        TwoFaces card;
        ScenixPrototype* a = add(&card.front, SHAPE_RECT);
        ScenixPrototype* b = add(&card.front, SHAPE_ELLIPSE, QString(), 30);
        card.front.objManage()->onSelectAllRequested();
        QVERIFY(a->isSelected() && b->isSelected());
        card.front.objManage()->setPaintMode(PAINT_PRINT);
        QCOMPARE(a->paintMode(), PAINT_PRINT);
        ScenixPrototype* later = add(&card.front, SHAPE_RECT, QString(), 50);
        // Setting the paint mode reaches the objects on the face at that moment; one added later
        // starts in design mode.
        QCOMPARE(later->paintMode(), PAINT_DESIGN);
    }

    // The first object is Rect_0 on the front and the second Rect_1 on the back. The front manager
    // refuses an id used on the other face, and refuses to rename an object that isn't its own.
    // After a successful rename the old id finds nothing.
    void changeObjectId()
    {
        TwoFaces card;
        ScenixPrototype* a = add(&card.front, SHAPE_RECT);
        ScenixPrototype* b = add(&card.back, SHAPE_RECT);
        QVERIFY(!card.front.objManage()->changeObjectId("Rect_1", a));
        QVERIFY(!card.front.objManage()->changeObjectId("Mine", b));
        QVERIFY(card.front.objManage()->changeObjectId("Mine", a));
        QCOMPARE(card.front.objManage()->objectIds(), QStringList{"Mine"});
        QCOMPARE(card.front.objManage()->objectById("Mine"), a);
        QCOMPARE(card.front.objManage()->objectById("Rect_0"), nullptr);
    }

    // Without a crop dialog the request ends with no signal. Once one is set, it receives the
    // image and the size wanted, and returning true with a result makes the manager announce the
    // cropped image.
    void cropAsksTheGivenDialog()
    {
        TwoFaces card;
        auto* p = static_cast<ScenixPicture*>(add(&card.front, SHAPE_PICTURE_FILE));
        QImage source(40, 20, QImage::Format_RGB32);
        source.fill(Qt::red);
        p->setPictureImage(source);
        QSignalSpy cropped(card.front.objManage(), &ObjManage::imageObjCropped);
        card.front.objManage()->onClickedCropRequested(p);
        QCOMPARE(cropped.count(), 0);
        QSize asked;
        card.front.objManage()->setCropDialog([&](const QImage& image, const QSize& target, QImage* out) {
            asked = target;
            *out = image.copy(0, 0, 10, 10);
            return true;
        });
        card.front.objManage()->onClickedCropRequested(p);
        QCOMPARE(cropped.count(), 1);
        // The size passed to the dialog is that of the picture's box in its own coordinates,
        // rounded to whole numbers, and not the 40 x 20 of the source image.
        QCOMPARE(asked, QSize(qRound(p->boundingRect().width()), qRound(p->boundingRect().height())));
        // The second argument of the signal carries the dialog's own 10 x 10 result, not scaled to
        // the size that was asked for.
        QCOMPARE(cropped.at(0).at(1).value<QImage>().size(), QSize(10, 10));
    }
};

QTEST_MAIN(TestObjManage)
#include "tst_objmanage.moc"
