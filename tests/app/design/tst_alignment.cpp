// Alignment to the leading object, equal distribution, the placement cursor
// and the outline box of turned objects.
#include <QtTest>

#include "design/face/AddCommand.h"
#include "design/face/ObjectPlacement.h"
#include "design/face/SceneBounds.h"
#include "face_fixture.h"
#include "face_text.h"

// Checks how selected objects are aligned and distributed on a card's front face, and also the
// outline boxes of turned objects and the placement cursor. Most tests put borderless boxes on the
// face through the undo stack, select them, call ObjManage and read the scene boxes back; some
// also compare the face text after undo and redo. Every test function and data row gets its own
// card, so step counts and selection start afresh. Selection order matters for alignment, because
// the object selected last is the one the others line up with.
class TestAlignment : public QObject
{
    Q_OBJECT

private:
    // Made by init and deleted by cleanup. The helpers below go through it on each call, so they
    // work only inside a running test.
    TwoFaces* card = nullptr;
    Canvas* face() { return &card->front; }
    ObjManage* manage() { return card->front.objManage(); }
    int steps() { return manage()->undoStack()->count(); }

    // A filled rectangle without outline: its outline, frame and scene
    // boxes are the same rectangle. Scene units, 10 per millimetre.
    ScenixPrototype* box(double x, double y, double w, double h)
    {
        // makeObject takes millimetres, so scene units are divided by 10: box(100, 30, 50, 10)
        // asks for a rectangle at 10, 3 sized 5 by 1.
        ScenixPrototype* o = makeObject(face(), OBJ_SHAPE, SHAPE_RECT, QRectF(x / 10, y / 10, w / 10, h / 10));
        o->setObjBrushStyle(Qt::SolidPattern);
        o->setObjBorderPenStyle(Qt::NoPen);
        o->updateObjFillStyle();
        o->updateObjOutLineStyle();
        // Each box costs one undo step, which is why the tests read steps() only after the boxes
        // are built.
        manage()->pushCommand(new AddCommand(o, face()));
        return o;
    }

    static void turn(ScenixPrototype* o, int angle)
    {
        // The turn is the difference from the present angle, so it has to be worked out before the
        // next line overwrites that angle. Going from 10 to 45 gives 35; in the other order it
        // would come out as 0.
        o->setObjRotateAngle(angle - o->objIniAngle());
        o->setObjIniAngle(angle);
        o->updateObjRotation();
    }

    static double top(ScenixPrototype* o) { return itemSceneBoundingRect(o).top(); }

private slots:
    void init() { card = new TwoFaces; }
    void cleanup() { delete card; card = nullptr; }

    void distributeVertically()
    {
        // The boxes span 0 to 110 and are 30 high together, which leaves 80 for two gaps of 40.
        // The middle one therefore moves from 30 to 10 + 40 = 50, while the outer two stay.
        ScenixPrototype* a = box(0, 0, 50, 10);
        ScenixPrototype* b = box(100, 30, 50, 10);
        ScenixPrototype* c = box(200, 100, 50, 10);
        for (ScenixPrototype* o : {a, b, c})
            o->setSelected(true);
        const QString before = faceText(face());
        const int was = steps();
        manage()->distributeVertical();
        // Three objects give three steps although only the middle one changes place, so the loop
        // below has to undo three times to get back to the first text.
        QCOMPARE(steps(), was + 3);
        QVERIFY2(qAbs(top(b) - 50) < 0.2, qPrintable(QString::number(top(b))));
        QVERIFY(qAbs(top(a)) < 0.2 && qAbs(top(c) - 100) < 0.2);
        // The millimetre record must follow the scene position, not just the item on screen.
        QCOMPARE(b->phyRect().y(), face()->sceneToMm(b->sceneBoundingRect().y()));
        for (int i = 0; i < 3; ++i)
            manage()->onUndoRequested();
        QCOMPARE(faceText(face()), before);
    }

    void distributeHorizontallyWithAProtectedMiddle()
    {
        ScenixPrototype* a = box(0, 0, 10, 10);
        ScenixPrototype* locked = box(20, 50, 10, 10);
        ScenixPrototype* b = box(60, 100, 10, 10);
        ScenixPrototype* c = box(200, 0, 10, 10);
        locked->setIsProtect(true);
        for (ScenixPrototype* o : {a, locked, b, c})
            o->setSelected(true);
        const double lockedLeft = locked->sceneBoundingRect().left();
        manage()->distributeHorizontal();
        // Span 190, b's 10 only: three gaps of 60; b takes the third slot.
        QCOMPARE(locked->sceneBoundingRect().left(), lockedLeft);
        // The protected box keeps its slot in the count but its width is not taken off: (190 - 10)
        // / 3 = 60, and the third slot starts at 10 + 2 x 60 = 130.
        QVERIFY2(qAbs(itemSceneBoundingRect(b).left() - 130) < 0.2,
                 qPrintable(QString::number(itemSceneBoundingRect(b).left())));
    }

    void equalCentresShareAPlace()
    {
        // The centres of b and c are both at 45, so they are dealt one place between a and d
        // instead of two places in turn.
        ScenixPrototype* a = box(0, 0, 10, 10);
        ScenixPrototype* b = box(100, 40, 10, 10);
        ScenixPrototype* c = box(200, 40, 10, 10);
        ScenixPrototype* d = box(300, 200, 10, 10);
        for (ScenixPrototype* o : {a, b, c, d})
            o->setSelected(true);
        manage()->distributeVertical();
        QVERIFY(qAbs(top(b) - top(c)) < 0.01);
        QVERIFY(top(b) > 10 && top(b) < 190);
    }

    void everyExtremeObjectUntilTheScanStopsSetsItsEdge()
    {
        // The scan for the extreme edges goes in selection order, which the
        // scene gives; the roles are dealt out in that order. Two objects
        // share the top centre 5 with different heights and come first:
        // the later one's bottom edge, 15, is the one that counts.
        QList<ScenixPrototype*> made;
        // All four start with the same height and top, since the order in which the scene will
        // list them is read back below and not assumed.
        for (int i = 0; i < 4; ++i)
            made << box(100 * i, 0, 10, 10);
        for (ScenixPrototype* o : made)
            o->setSelected(true);
        QList<ScenixPrototype*> order;
        for (QGraphicsItem* item : manage()->selectedItems())
            order << asCardObject(item);
        QCOMPARE(order.size(), 4);
        // The vertical centres are 5, 5, 105 and 35, in selection order. The first two tie for the
        // top, the third sets the far edge at 100, and the fourth is the one that gets moved.
        const QRectF roles[4] = {QRectF(0, 0, 10, 10), QRectF(0, -5, 10, 20), QRectF(0, 100, 10, 10),
                                 QRectF(0, 30, 10, 10)};
        for (int i = 0; i < 4; ++i) {
            ScenixPrototype* o = order.at(i);
            // The shift of 100 per index only keeps the boxes apart sideways and has no effect on
            // the vertical distribution.
            const QRectF r = roles[i].translated(100 * i, 0);
            // The geometry is written straight into the millimetre fields, without a command, so
            // refreshItemGeometry has to carry it over to the scene item before anything measures
            // it.
            o->setPhyRect(QRectF(r.x() / 10, r.y() / 10, r.width() / 10, r.height() / 10));
            o->setPhyBoundingRectWidth(r.width() / 10);
            o->setPhyBoundingRectHeight(r.height() / 10);
            manage()->refreshItemGeometry(o);
        }
        ScenixPrototype* middle = order.at(3);
        // Moving them leaves the scene's order of the selection as it was.
        QList<ScenixPrototype*> again;
        for (QGraphicsItem* item : manage()->selectedItems())
            again << asCardObject(item);
        QCOMPARE(again, order);
        manage()->distributeVertical();
        // Span 100 - 15 = 85 less the middle's 10, three gaps of 25: the
        // middle (second slot, after the empty one of the equal centre)
        // starts at 15 + 2 x 25 = 65.
        QVERIFY2(qAbs(top(middle) - 65) < 0.2, qPrintable(QString::number(top(middle))));
    }

    void distributeNeedsThree()
    {
        ScenixPrototype* a = box(0, 0, 10, 10);
        ScenixPrototype* b = box(0, 50, 10, 10);
        a->setSelected(true);
        b->setSelected(true);
        const int was = steps();
        // With two objects there is nothing between the outer ones to move, so neither call may
        // push even an empty step.
        manage()->distributeVertical();
        manage()->distributeHorizontal();
        QCOMPARE(steps(), was);
    }

    void align_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPointF>("topLeft");
        // Leading 100,100 80x40; the other 300,250 20x20.
        QTest::newRow("top") << int(ObjManage::AlignTop) << QPointF(300, 100);
        // The lead's bottom edge is at 100 + 40 = 140, so an object 20 high ends up with its top
        // at 120. Its x stays as it was.
        QTest::newRow("bottom") << int(ObjManage::AlignBottom) << QPointF(300, 120);
        QTest::newRow("left") << int(ObjManage::AlignLeft) << QPointF(100, 250);
        QTest::newRow("right") << int(ObjManage::AlignRight) << QPointF(160, 250);
        // This mode matches the x of the centres: 100 + 40 - 10 = 130. The next one matches y: 100
        // + 20 - 10 = 110.
        QTest::newRow("vertical centre line") << int(ObjManage::AlignVCenter) << QPointF(130, 250);
        QTest::newRow("horizontal centre line") << int(ObjManage::AlignHCenter) << QPointF(300, 110);
    }

    void align()
    {
        QFETCH(int, mode);
        QFETCH(QPointF, topLeft);
        ScenixPrototype* lead = box(100, 100, 80, 40);
        ScenixPrototype* other = box(300, 250, 20, 20);
        lead->setSelected(true);
        other->setSelected(true);
        QCOMPARE(manage()->leadingItem(), other);
        // Taking the lead out of the selection and putting it back makes it the latest selected,
        // and so the leading one.
        lead->setSelected(false);
        lead->setSelected(true);
        QCOMPARE(manage()->leadingItem(), lead);
        const QString before = faceText(face());
        const int was = steps();
        manage()->alignSelection(mode);
        // Alignment is a single step for the whole selection, unlike distribution, so one undo
        // restores the text.
        QCOMPARE(steps(), was + 1);
        const QPointF got = itemSceneBoundingRect(other).topLeft();
        QVERIFY2((got - topLeft).manhattanLength() < 0.3, qPrintable(QString("%1,%2").arg(got.x()).arg(got.y())));
        const QString after = faceText(face());
        manage()->onUndoRequested();
        QCOMPARE(faceText(face()), before);
        manage()->onRedoRequested();
        QCOMPARE(faceText(face()), after);
    }

    void alignByTheTurnedOutline()
    {
        ScenixPrototype* lead = box(100, 100, 80, 40);
        ScenixPrototype* turned = box(300, 250, 40, 40);
        turn(turned, 45);
        // The turn was set directly on the object, so its physical geometry is brought up to date
        // before the alignment uses it.
        manage()->updatePhysicalGeometry(turned);
        turned->setSelected(true);
        lead->setSelected(true);
        QCOMPARE(manage()->leadingItem(), lead);
        manage()->alignSelection(ObjManage::AlignLeft);
        const QRectF outline = itemSceneBoundingRect(turned);
        QVERIFY2(qAbs(outline.left() - 100) < 0.3, qPrintable(QString::number(outline.left())));
        // A 40 by 40 square turned by 45 degrees is about 56.6 wide, which shows that the turned
        // outline was measured and not the upright frame.
        QVERIFY(outline.width() > 56);
    }

    void alignWithOnlyProtectedOthersIsOneEmptyStep()
    {
        ScenixPrototype* lead = box(100, 100, 80, 40);
        ScenixPrototype* locked = box(300, 250, 20, 20);
        locked->setIsProtect(true);
        locked->setSelected(true);
        lead->setSelected(true);
        const QString before = faceText(face());
        const int was = steps();
        manage()->alignSelection(ObjManage::AlignTop);
        QCOMPARE(steps(), was + 1);
        QCOMPARE(faceText(face()), before);
        face()->clearSelection();
        manage()->alignSelection(ObjManage::AlignTop);
        // Without a selection there is no leading object and no step is pushed, whereas a
        // selection of protected others still costs one.
        QCOMPARE(steps(), was + 1);
    }

    void turnedBoxIsTheSquareAroundTheOutline()
    {
        ScenixPrototype* o = box(100, 100, 40, 40);
        const QRectF upright = itemSceneBoundingRect(o);
        turn(o, 45);
        const QRectF turned = itemSceneBoundingRect(o);
        QVERIFY(qAbs(turned.width() - turned.height()) < 0.01);
        QVERIFY(turned.width() > upright.width() + 10);
        // A null item is allowed and gives an empty rectangle.
        QCOMPARE(itemSceneBoundingRect(nullptr), QRectF());
    }

    void placement()
    {
        ObjectPlacement p;
        p.setWidth(85.6);
        // Half the width plus 5: 85.6 / 2 + 5 = 47.8.
        QCOMPARE(p.secondColumnLeft(), 47.8);
        // Each call returns the present top and moves the cursor on by 8.5, so the order of these
        // calls matters. The second column has a cursor of its own and still starts at 5 after
        // three calls for the first.
        QCOMPARE(p.nextFirstColumnTop(), 5.0);
        QCOMPARE(p.nextFirstColumnTop(), 13.5);
        QCOMPARE(p.nextFirstColumnTop(), 22.0);
        QCOMPARE(p.nextSecondColumnTop(), 5.0);
        QCOMPARE(p.objectHeight(), 3.5);
        QCOMPARE(ObjectPlacement().width(), 89.41);
    }
};

// The test needs an application object for its graphics items, which this main creates. The moc
// include must follow because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAlignment)
#include "tst_alignment.moc"
