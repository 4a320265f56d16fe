// The card object base: defaults, units, selection and lock, handles and
// resizing, fill and outline, rotation, stacking and the factory.
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#include "scenix/canvasfactory.h"
#include "scenix/scenixline.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixshape.h"
#include "scenix/scenixtext.h"

// The stacking tables hold whole lists of z values, and QTest can store and fetch a column only if
// its type is known to the meta-type system. The declaration has to stand before the first use of
// the type as a column.
Q_DECLARE_METATYPE(QList<double>)

#include "scene_fixture.h"

namespace {

// Returns an owned object that belongs to no scene, or an empty pointer when the factory makes
// nothing for the pair. Tests that need a scene call the factory directly and keep a raw pointer,
// because a scene deletes the items added to it and a second owner would delete them twice. Plain
// int parameters let the tables pass codes that have no enumerator.
std::unique_ptr<ScenixPrototype> make(int type, int shape)
{
    return std::unique_ptr<ScenixPrototype>(CanvasFactory::factory(ObjType(type), CanvasShape(shape)));
}

// A shape that moves itself while it is painted, the way a barcode fits its
// rectangle to its symbol.
class SelfSizingShape : public ScenixShape
{
public:
    // The target is set by the test between paints, so each paint can move the box somewhere new.
    // It starts at (0, 0).
    SelfSizingShape() : ScenixShape(SHAPE_RECT) {}
    QPointF target;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* o, QWidget* w) override
    {
        // The scope is opened before the move and lasts until paint returns, so both the move and
        // the base class's drawing happen inside it.
        PaintScope scope(this);
        // With these arguments the box is centred on the target: a 20 x 20 box sent to (310, 310)
        // ends up at (300, 300). The tests below count on that offset of half the size.
        setObjPosition(target, 0, 0);
        ScenixShape::paint(painter, o, w);
    }
};

using scenefixture::render;

} // namespace

// Each slot builds its own objects, so the slots can run alone or in any order. The one thing they
// share is the static handle size. Slots ending in _data fill the table for the slot of the same
// name, which then runs once per row.
class TestBase : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls this after every test function and every data row, even when a check failed and
    // returned early. Without it the size of 15 set by the zoom test would leak into tests that
    // expect handles of 8.
    void cleanup() { SizeHandleRect::m_selectionHandleSize = 8; }

    void factoryKinds_data();
    void factoryKinds();
    void rectangleDefaults();
    void propertyRecordIsPlain();
    void unitConversions_data();
    void unitConversions();
    void idAndModifiedMark();
    void propertiesRestoreZValue();
    void lockAndSelection();
    void selectableOnlyStopsMoving();

    void handlePlacement();
    void handleSizeFollowsZoom();
    void resizeByHandle_data();
    void resizeByHandle();
    void proportionalShowsCorners();
    void hitTestSkipsHiddenHandles();
    void adjustExpectRect_data();
    void adjustExpectRect();
    void adjustRectNormalises();

    void fillBrush();
    void gradientPoints();
    void grayscaleReplacesColours();
    void outlinePen();
    void rotationAboutCentre();

    void stacking_data();
    void stacking();
    void stackingEqualValues();
    void negativeSizeStaysInTheIndex();
    void stackingIgnoresForeignItems();

    void geometryChangedWhilePaintingReachesIndex();
};

// Types and shapes are written as bare numbers, so renumbering an enumerator makes a row fail. The
// last three rows expect no object at all, and their className and clipShape are not looked at.
void TestBase::factoryKinds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("made");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("clipShape");
    QTest::newRow("ellipse") << 2 << 4 << true << "ScenixShape" << 0;
    QTest::newRow("rectangle") << 2 << 2 << true << "ScenixShape" << 1;
    QTest::newRow("rounded rectangle") << 2 << 3 << true << "ScenixShape" << 1;
    QTest::newRow("line") << 1 << 1 << true << "ScenixPrototype" << 1;   // no meta-object of its own
    QTest::newRow("simple text") << 0 << 5 << true << "ScenixText" << 1;
    QTest::newRow("counter") << 0 << 6 << true << "ScenixText" << 1;
    QTest::newRow("picture") << 3 << 8 << true << "ScenixPicture" << 1;
    QTest::newRow("uhf item") << 3 << 16 << true << "ScenixPicture" << 1;
    QTest::newRow("unused code") << -2 << 15 << false << "" << 0;
    QTest::newRow("type 5") << 5 << 1 << false << "" << 0;
    QTest::newRow("type -1") << -1 << 1 << false << "" << 0;
}

void TestBase::factoryKinds()
{
    QFETCH(int, type);
    QFETCH(int, shape);
    QFETCH(bool, made);
    QFETCH(QString, className);
    QFETCH(int, clipShape);
    auto o = make(type, shape);
    QCOMPARE(o != nullptr, made);
    // Rows that expect no object must stop here, since everything below dereferences the pointer.
    if (!made)
        return;
    QCOMPARE(QString::fromLatin1(o->metaObject()->className()), className);
    QCOMPARE(int(o->objType()), type);
    QCOMPARE(int(o->objShape()), shape);
    // The value is the same for every kind, so QGraphicsItem's type() cannot tell a text from a
    // shape; objType and objShape do that.
    QCOMPARE(o->type(), 65535);
    QCOMPARE(int(o->objClipShape()), clipShape);
    // The class name reported for a line is that of its base, so only a dynamic cast shows that
    // the factory really built a line.
    if (type == 1)
        QVERIFY(dynamic_cast<ScenixLine*>(o.get()));
}

void TestBase::rectangleDefaults()
{
    auto o = make(2, 2);
    QCOMPARE(o->type(), 65535);
    QCOMPARE(int(o->objType()), 2);
    QVERIFY(o->isPrint());
    QVERIFY(!o->isProtect());
    QVERIFY(!o->isModified());
    QCOMPARE(o->objOpacity(), 255);
    QCOMPARE(o->objAlignment(), 4);
    QCOMPARE(int(o->objClipShape()), 1);
    QCOMPARE(o->objPolygonNum(), 3);
    QCOMPARE(o->objOvalXRadius(), 3.0);
    QCOMPARE(o->objOvalYRadius(), 3.0);
    // The gradient points are fractions of the box. The defaults run from (0, 1), the bottom left,
    // to (0.5, 0.5), the centre; gradientPoints below traces them on a real box.
    QCOMPARE(o->objGradientX1(), 0.0);
    QCOMPARE(o->objGradientX2(), 0.5);
    QCOMPARE(o->objGradientY1(), 1.0);
    QCOMPARE(o->objGradientY2(), 0.5);
    QCOMPARE(o->objBorderWidthPix(), 1.0);
    QCOMPARE(o->objBorderWidthPhy(), 1.0);
    QCOMPARE(o->objBorderColor(), 0xFF000000u);
    QCOMPARE(int(o->objBorderPenStyle()), int(Qt::SolidLine));
    QCOMPARE(o->objBrushColor(), 0xFF000000u);
    QCOMPARE(o->objGradientFromClr(), 0xFFFFFFFFu);
    // 15 is Qt::LinearGradientPattern.
    QCOMPARE(int(o->objGradientBrushStyle()), 15);
    // Before updateRatio is called one pixel counts as one millimetre.
    QCOMPARE(o->phyToPx(1.0), 1.0);
    QCOMPARE(o->boundingRect(), QRectF(0, 0, 0, 0));
    // The comparison is exact, so an extra flag fails it too. Qt reports position changes to
    // itemChange only when ItemSendsGeometryChanges is set.
    QCOMPARE(o->flags(), QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable
                             | QGraphicsItem::ItemSendsGeometryChanges);
    // The eight handles and the dashed outline exist from construction and are merely hidden, so
    // callers may index reszHandles() before the object was ever selected.
    QCOMPARE(o->reszHandles().size(), 8);
    QVERIFY(o->dashRect());
    QVERIFY(!o->dashRect()->isVisible());
    for (SizeHandleRect* h : o->reszHandles())
        QVERIFY(!h->isVisible());
}

void TestBase::propertyRecordIsPlain()
{
    auto a = make(2, 2);
    a->setObjOpacity(77);
    a->setObjClipShape(CLIP_POLYGON);
    a->setBoundingRect(QRectF(1, 2, 30, 40));
    _PrototypeProperties p = a->getPrototypeProperties();
    // The program stores and copies the record as plain bytes.
    _PrototypeProperties q;
    // A byte copy is valid only while the record is trivially copyable. Adding a member such as a
    // QString would break it, as two records would then share one buffer without counting the
    // reference.
    std::memcpy(&q, &p, sizeof p);
    // The receiver is an ellipse and the record comes from a rectangle, so the values have to
    // carry over between shapes.
    auto b = make(2, 4);
    b->setPrototypeProperties(q);
    QCOMPARE(b->objOpacity(), 77);
    QCOMPARE(int(b->objClipShape()), 3);
    QCOMPARE(b->boundingRect(), QRectF(1, 2, 30, 40));
}

// Pixels are points x 25.4 / 72 / ratio. 12 pt is about 4.23 mm, which makes 8 px at 0.5 mm per
// pixel and 4 px at ratio 1. Results below one pixel come out as 1, and 1e6 pt at 1e-12 would be
// about 3.5e17, so it stops at the largest int.
void TestBase::unitConversions_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("12 pt at 0.5 mm/px") << 0.5 << 12.0 << 8;
    QTest::newRow("12 pt at 1000 mm/px") << 1000.0 << 12.0 << 1;
    QTest::newRow("0 pt") << 0.1 << 0.0 << 1;
    QTest::newRow("72 pt at 0.0846 mm/px") << 25.4 / 300 << 72.0 << 300;
    QTest::newRow("ratio 0 converts as 1") << 0.0 << 12.0 << 4;
    QTest::newRow("negative ratio converts as 1") << -2.0 << 12.0 << 4;
    QTest::newRow("large size kept") << 1e-6 << 12.0 << 4233333;
    QTest::newRow("size past int is bounded") << 1e-12 << 1e6 << std::numeric_limits<int>::max();
}

void TestBase::unitConversions()
{
    QFETCH(double, ratio);
    QFETCH(double, points);
    QFETCH(int, pixels);
    auto o = make(2, 2);
    o->updateRatio(ratio);
    QCOMPARE(o->pointSzToPixSz(points), pixels);
    // Expected values are worked out with the ratio the object really uses, which is 1 when the
    // given one is zero or negative. At 0.5, 2 mm is 4 px, 3 px is 1.5 mm, and 10 px is 10 x 0.5 x
    // 72 / 25.4, about 14.17 pt.
    const double r = ratio > 0 ? ratio : 1.0;
    {
        const double ratio = r;
        QCOMPARE(o->phyToPx(2.0), 2.0 / ratio);
        QCOMPARE(o->pxToPhy(3.0), 3.0 * ratio);
        QCOMPARE(o->pixSzToPointSz(10), 10 * ratio * 72 / 25.4);
    }
}

void TestBase::idAndModifiedMark()
{
    auto o = make(2, 2);
    QSignalSpy idSpy(o.get(), &ScenixPrototype::controlObjIDChanged);
    // Opacity and brush colour are changed first to show that they leave the mark alone; otherwise
    // the mark found after setObjID could have come from them.
    o->setObjOpacity(100);
    o->setObjBrushColor(0xFFFF0000u);
    QVERIFY(!o->isModified());
    o->setObjID(QStringLiteral("Rect_7"));
    QCOMPARE(idSpy.count(), 1);
    QCOMPARE(o->toolTip(), QStringLiteral("Rect_7"));
    QCOMPARE(o->objID(), QStringLiteral("Rect_7"));
    QVERIFY(o->isModified());

    // Each of these marks the object modified; other setters do not.
    const QList<std::function<void(ScenixPrototype*)>> marking = {
        [](ScenixPrototype* p) { p->setIsPrint(false); },
        [](ScenixPrototype* p) { p->setIsProtect(true); },
        [](ScenixPrototype* p) { p->setObjVisible(false); },
        [](ScenixPrototype* p) { p->setObjEnabled(false); },
        [](ScenixPrototype* p) { p->setIsResetAtRenew(false); },
    };
    for (const auto& f : marking) {
        // The mark is cleared before each setter, so every one of them has to raise it by itself
        // and cannot pass on the strength of the one before.
        o->setIsModified(false);
        f(o.get());
        QVERIFY(o->isModified());
    }
    o->setIsModified(false);
    o->setObjzValue(3);
    o->setProportional(true);
    o->setBoundingRect(QRectF(0, 0, 20, 20));
    QVERIFY(!o->isModified());
    // Stored for the host only.
    QVERIFY(o->isVisible());
    QVERIFY(o->isEnabled());
}

void TestBase::propertiesRestoreZValue()
{
    auto o = make(2, 2);
    o->setObjzValue(4);
    // Setting the item's z value directly bypasses the stored one, which stays 4. Applying the
    // object's own record must bring the item back from 9 to 4.
    o->setZValue(9);
    o->setPrototypeProperties(o->getPrototypeProperties());
    QCOMPARE(o->zValue(), 4.0);

    // A record with another rectangle moves the item in the scene's index too.
    QGraphicsScene scene(0, 0, 600, 600);
    auto* a = CanvasFactory::factory(OBJ_SHAPE, SHAPE_RECT);
    scene.addItem(a);
    a->setBoundingRect(QRectF(0, 0, 20, 20));
    // This query also makes the scene file the item under its old rectangle. Without it the index
    // might be built only after the move, and the later checks would pass even if the record
    // changed the rectangle without telling the scene.
    QVERIFY(scene.items(QRectF(0, 0, 20, 20), Qt::IntersectsItemBoundingRect).contains(a));
    _PrototypeProperties p = a->getPrototypeProperties();
    p.boundingRect = QRectF(500, 500, 20, 20);
    a->setPrototypeProperties(p);
    QVERIFY(scene.items(QRectF(500, 500, 20, 20), Qt::IntersectsItemBoundingRect).contains(a));
    QVERIFY(!scene.items(QRectF(0, 0, 20, 20), Qt::IntersectsItemBoundingRect).contains(a));
    // Deleting the item takes it out of the scene. An entry left behind under an old extent would
    // point to freed memory, and the query below would run into it.
    delete a;
    QVERIFY(scene.items(QRectF(0, 0, 600, 600), Qt::IntersectsItemBoundingRect).isEmpty());
}

static int visibleHandles(ScenixPrototype* o)
{
    int n = 0;
    for (SizeHandleRect* h : o->reszHandles())
        n += h->isVisible() ? 1 : 0;
    return n;
}

void TestBase::lockAndSelection()
{
    QGraphicsScene scene;
    auto* o = CanvasFactory::factory(OBJ_SHAPE, SHAPE_RECT);
    scene.addItem(o);
    o->setBoundingRect(QRectF(0, 0, 50, 50));
    o->setIsProtect(true);
    QVERIFY(!(o->flags() & QGraphicsItem::ItemIsMovable));
    o->setSelected(true);
    QVERIFY(o->dashRect()->isVisible());
    QCOMPARE(visibleHandles(o), 0);
    // Unlocking while the object is still selected must bring the handles back at once, with no
    // new selection.
    o->setIsProtect(false);
    QCOMPARE(visibleHandles(o), 8);
    QVERIFY(o->flags() & QGraphicsItem::ItemIsMovable);
    o->setSelected(false);
    QCOMPARE(visibleHandles(o), 0);
    QVERIFY(!o->dashRect()->isVisible());

    // Outside the design mode selection shows only the outline, and the lock
    // waits for the next mode change.
    o->setPaintMode(PAINT_PRINT);
    o->setSelected(true);
    QCOMPARE(visibleHandles(o), 0);
    QVERIFY(o->dashRect()->isVisible());
    o->setIsProtect(true);
    // Outside the design mode the lock is stored but the flag is not touched. Setting the same
    // mode again then applies it, so setPaintMode may not return early when the mode is unchanged.
    QVERIFY(o->flags() & QGraphicsItem::ItemIsMovable);
    o->setPaintMode(PAINT_PRINT);
    QVERIFY(!(o->flags() & QGraphicsItem::ItemIsMovable));
    // A locked object refuses to become movable, whoever asks.
    o->setMovable(true);
    QVERIFY(!(o->flags() & QGraphicsItem::ItemIsMovable));

    // The lock sign: an 18 x 18 picture at the object's top left, drawn only
    // while the object is locked and selected.
    QImage img(60, 60, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is filled before anything is compared against
    // white.
    img.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&img);
        o->drawLockedSign(&p);
    }
    // Grows to the bounding box of all pixels that are not white. Joining with a null QRect yields
    // the other rectangle, so the first hit needs no special case, and a picture left blank stays
    // empty and fails the check below.
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    QVERIFY(QRect(0, 0, 18, 18).contains(ink));
    o->setSelected(false);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        o->drawLockedSign(&p);
    }
    QCOMPARE(img.pixel(9, 12), qRgb(255, 255, 255));
}

void TestBase::selectableOnlyStopsMoving()
{
    auto o = make(2, 2);
    // Despite the name, the ItemIsSelectable flag stays set; what goes is ItemIsMovable. Turning
    // it on again also shows the dashed outline, though the object was not selected here.
    o->setItemSelectable(false);
    QVERIFY(o->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(!(o->flags() & QGraphicsItem::ItemIsMovable));
    QCOMPARE(int(o->dashRect()->state()), 0);
    o->setItemSelectable(true);
    QVERIFY(o->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(o->dashRect()->isVisible());
}

void TestBase::handlePlacement()
{
    auto o = make(2, 2);
    o->setBoundingRect(QRectF(0, 0, 100, 50));
    // Handles run clockwise from the top left, and the index in the list equals dir(). Each one is
    // centred on its anchor, so half its size of 8 is taken off: the right one sits at (100 - 4,
    // 25 - 4) = (96, 21). The place is in pos(); rect() starts at (0, 0).
    const QList<QPointF> expected = {{-4, -4}, {46, -4}, {96, -4}, {96, 21}, {96, 46}, {46, 46}, {-4, 46}, {-4, 21}};
    const auto handles = o->reszHandles();
    QCOMPARE(handles.size(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(int(handles[i]->dir()), i);
        QCOMPARE(handles[i]->pos(), expected[i]);
        QCOMPARE(handles[i]->rect(), QRectF(0, 0, 8, 8));
    }
    // Only the object leading a multiple selection keeps white handles.
    o->setLeadingFlag(false);
    for (SizeHandleRect* h : handles)
        QCOMPARE(h->fillColor(), QColor(Qt::black));
    o->setLeadingFlag(true);
    for (SizeHandleRect* h : handles)
        QCOMPARE(h->fillColor(), QColor(Qt::white));
}

void TestBase::handleSizeFollowsZoom()
{
    auto o = make(2, 2);
    o->setBoundingRect(QRectF(0, 0, 100, 50));
    SizeHandleRect::m_selectionHandleSize = 15;
    // The size is one static value for all handles, and this call applies it to the handles of
    // this object. With an odd size the integer half drops a fraction: from 93 a handle of 15
    // reaches 108, so its middle is half a pixel past the corner at 100.
    o->updateGeometry();
    const SizeHandleRect* h = o->reszHandles().at(4);
    QCOMPARE(h->pos(), QPointF(93, 43));    // k = 15 / 2 = 7
    QCOMPARE(h->rect(), QRectF(0, 0, 15, 15));
}

void TestBase::resizeByHandle_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QRectF>("expected");
    const QRectF start(0, 0, 100, 50);
    // The side or corner opposite the handle stays put. Dragging the top left to (5, 5) keeps
    // (100, 50), which leaves 95 x 45. Handles in the middle of a side use one coordinate and
    // ignore the other: the top one takes y = 20 and drops x = 70.
    QTest::newRow("top-left") << 0 << QPointF(5, 5) << QRectF(5, 5, 95, 45);
    QTest::newRow("top") << 1 << QPointF(70, 20) << QRectF(0, 20, 100, 30);
    QTest::newRow("top-right past the top") << 2 << QPointF(120, -10) << QRectF(0, -10, 120, 60);
    QTest::newRow("right") << 3 << QPointF(40, 99) << QRectF(0, 0, 40, 50);
    QTest::newRow("bottom-right") << 4 << QPointF(30, 20) << QRectF(0, 0, 30, 20);
    QTest::newRow("bottom") << 5 << QPointF(0, 80) << QRectF(0, 0, 100, 80);
    QTest::newRow("bottom-left") << 6 << QPointF(-10, 60) << QRectF(-10, 0, 110, 60);
    // Exactly 10 is still accepted: 100 - 90 leaves a width of 10, while 9.99 and 9.5 in the next
    // rows are refused.
    QTest::newRow("left") << 7 << QPointF(90, 0) << QRectF(90, 0, 10, 50);
    // One side that is too small refuses the whole drag. The height of 200 would be fine, but the
    // width of 9.5 keeps both as they were.
    QTest::newRow("too narrow: nothing, not even the height") << 4 << QPointF(9.5, 200) << start;
    QTest::newRow("too low") << 5 << QPointF(0, 9.99) << start;
    QTest::newRow("crossed over") << 7 << QPointF(150, 0) << start;
    QTest::newRow("centre") << 8 << QPointF(0, 0) << start;
    QTest::newRow("none") << 9 << QPointF(0, 0) << start;
}

void TestBase::resizeByHandle()
{
    QFETCH(int, handle);
    QFETCH(QPointF, point);
    QFETCH(QRectF, expected);
    QGraphicsScene scene;
    auto* o = CanvasFactory::factory(OBJ_SHAPE, SHAPE_RECT);
    scene.addItem(o);
    o->setPos(200, 100);    // the drag point is in scene coordinates
    o->setBoundingRect(QRectF(0, 0, 100, 50));
    // The spy is attached after the first setBoundingRect, so only what resize emits is counted.
    QSignalSpy spy(o, &ScenixPrototype::boundingRectChanged);
    o->resize(HandleDirect(handle), point + QPointF(200, 100));
    QCOMPARE(o->boundingRect(), expected);
    // A refused drag emits nothing; an accepted one, or a re-applied rectangle, once.
    const bool reapplied = handle >= 8;
    // Codes 8 and 9 leave the rectangle as it is yet still emit once, so a signal does not prove
    // that the size changed.
    QCOMPARE(spy.count(), (expected != QRectF(0, 0, 100, 50) || reapplied) ? 1 : 0);
}

void TestBase::proportionalShowsCorners()
{
    QGraphicsScene scene;
    auto* o = CanvasFactory::factory(OBJ_SHAPE, SHAPE_RECT);
    scene.addItem(o);
    o->setBoundingRect(QRectF(0, 0, 40, 40));
    o->setSelected(true);
    // Set while the object is selected, so the visible handles must change without a new
    // selection. The corners are the even codes; a handle in the middle of a side moves one
    // dimension alone and could not keep the proportions.
    o->setProportional(true);
    QList<int> shown;
    for (SizeHandleRect* h : o->reszHandles())
        if (h->isVisible())
            shown << int(h->dir());
    QCOMPARE(shown, (QList<int>{0, 2, 4, 6}));
    o->setProportional(false);
    QCOMPARE(visibleHandles(o), 8);
}

void TestBase::hitTestSkipsHiddenHandles()
{
    QGraphicsScene scene;
    auto* o = CanvasFactory::factory(OBJ_SHAPE, SHAPE_RECT);
    scene.addItem(o);
    o->setPos(10, 10);
    o->setBoundingRect(QRectF(0, 0, 100, 50));
    const QPointF onBottomRight(10 + 100, 10 + 50);
    // 9 means that no handle was hit. The point lies in the middle of the bottom-right handle, so
    // only the handle being hidden can give this answer.
    QCOMPARE(int(o->hitTest(onBottomRight)), 9);
    o->showResizerHandle(true);
    QCOMPARE(int(o->hitTest(onBottomRight)), 4);
    // The point (60, 8) falls in the top handle, which covers x 56 to 64 and y 6 to 14 in the
    // scene.
    QCOMPARE(int(o->hitTest(QPointF(10 + 50, 10 - 2))), 1);
    // The middle of the box gives 9 as well, not the centre code 8.
    QCOMPARE(int(o->hitTest(QPointF(60, 35))), 9);
    o->showResizerHandle(false);
    QCOMPARE(int(o->hitTest(onBottomRight)), 9);
}

void TestBase::adjustExpectRect_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<bool>("atOrigin");
    QTest::addColumn<QPointF>("expected");
    // The result is a corner for a 40 x 20 content. Keeping the far corner, (110, 60), takes the
    // content size off it and gives (70, 40); keeping the origin adds the size to (10, 10) and
    // gives (50, 30).
    QTest::newRow("keep far corner") << QRectF(10, 10, 100, 50) << false << QPointF(70, 40);
    QTest::newRow("keep origin") << QRectF(10, 10, 100, 50) << true << QPointF(50, 30);
    // On a negative side the signs turn round: the far edge is 10 - 100 = -90, and adding 40 gives
    // -50. The height is positive, so y stays at 40.
    QTest::newRow("flipped, keep far corner") << QRectF(10, 10, -100, 50) << false << QPointF(-50, 40);
    QTest::newRow("flipped, keep origin") << QRectF(10, 10, -100, -50) << true << QPointF(-30, -10);
    // A negative side paired with a zero one gives (0, 0), not a point worked out from the
    // rectangle.
    QTest::newRow("negative and zero") << QRectF(10, 10, -100, 0) << true << QPointF(0, 0);
    QTest::newRow("zero and negative") << QRectF(10, 10, 0, -5) << false << QPointF(0, 0);
}

void TestBase::adjustExpectRect()
{
    QFETCH(QRectF, rect);
    QFETCH(bool, atOrigin);
    QFETCH(QPointF, expected);
    auto o = make(2, 2);
    QCOMPARE(o->adjustExpectRect(rect, QSizeF(40, 20), atOrigin), expected);
}

void TestBase::adjustRectNormalises()
{
    auto o = make(2, 2);
    o->setBoundingRect(QRectF(10, 10, -30, -20));
    // Both negative sides are turned round and the origin moves with them: 10 - 30 = -20 and 10 -
    // 20 = -10, covering the same area.
    QCOMPARE(o->getAdjustRect(), QRectF(-20, -10, 30, 20));
    o->setBoundingRect(QRectF(10, 10, 30, 20));
    QCOMPARE(o->getAdjustRect(), QRectF(10, 10, 30, 20));
}

void TestBase::fillBrush()
{
    auto o = make(2, 2);
    QCOMPARE(o->objFillBrush().style(), Qt::NoBrush);
    o->setObjBrushStyle(Qt::SolidPattern);
    o->setObjBrushColor(QColor(Qt::red).rgb());
    // The setters store values and updateObjFillStyle builds the brush from them, so each check on
    // the brush follows a call to it.
    o->updateObjFillStyle();
    QCOMPARE(o->objFillBrush().style(), Qt::SolidPattern);
    QCOMPARE(o->objFillBrush().color(), QColor(255, 0, 0, 255));
    o->setObjOpacity(128);
    o->updateObjFillStyle();
    // Opacity runs from 0 to 255 and goes straight into the alpha of the fill colour.
    QCOMPARE(o->objFillBrush().color().alpha(), 128);
    // A hatch keeps the colour the brush already has.
    o->setObjBrushColor(QColor(Qt::blue).rgb());
    o->setObjBrushStyle(Qt::DiagCrossPattern);
    o->updateObjFillStyle();
    QCOMPARE(o->objFillBrush().style(), Qt::DiagCrossPattern);
    QCOMPARE(o->objFillBrush().color(), QColor(255, 0, 0, 128));
    // From a gradient back to a plain style.
    o->setObjBrushStyle(Qt::LinearGradientPattern);
    o->updateObjFillStyle();
    QVERIFY(o->objFillBrush().gradient());
    o->setObjBrushStyle(Qt::NoBrush);
    o->updateObjFillStyle();
    QCOMPARE(o->objFillBrush().style(), Qt::NoBrush);
    QVERIFY(!o->objFillBrush().gradient());
}

void TestBase::gradientPoints()
{
    auto o = make(3, 8);
    o->setBoundingRect(QRectF(10, 20, 100, 50));
    o->setObjBrushStyle(Qt::LinearGradientPattern);
    o->updateObjFillStyle();
    // The brush owns the gradient, and rebuilding the brush ends the pointer's life, which is why
    // it is fetched again after each update. The cast is unchecked, so type() is compared before
    // any member of the derived class is read.
    const auto* lg = static_cast<const QLinearGradient*>(o->objFillBrush().gradient());
    QVERIFY(lg && lg->type() == QGradient::LinearGradient);
    // In the box at (10, 20) with size 100 x 50 the start is (10 + 0 x 100, 20 + 1 x 50) and the
    // end (10 + 0.5 x 100, 20 + 0.5 x 50).
    QCOMPARE(lg->start(), QPointF(10, 70));
    QCOMPARE(lg->finalStop(), QPointF(60, 45));
    QCOMPARE(lg->stops().first().second, QColor(Qt::white));
    QCOMPARE(lg->stops().last().second, QColor(Qt::black));

    o->setObjBrushStyle(Qt::RadialGradientPattern);
    o->setObjGradientAngle(0.5);
    o->updateObjFillStyle();
    const auto* rg = static_cast<const QRadialGradient*>(o->objFillBrush().gradient());
    QVERIFY(rg && rg->type() == QGradient::RadialGradient);
    // For a radial gradient the angle property serves as a factor for the radius: 0.5 on a height
    // of 50 gives 25. For the conical one below it is the angle in degrees.
    QCOMPARE(rg->radius(), 25.0);
    QCOMPARE(rg->center(), QPointF(10, 70));

    o->setObjBrushStyle(Qt::ConicalGradientPattern);
    o->setObjGradientAngle(30);
    o->updateObjFillStyle();
    const auto* cg = static_cast<const QConicalGradient*>(o->objFillBrush().gradient());
    QVERIFY(cg && cg->type() == QGradient::ConicalGradient);
    QCOMPARE(cg->angle(), 30.0);

    // A flipped box aims the other way; a flat flipped one at its origin.
    o->setObjBrushStyle(Qt::LinearGradientPattern);
    o->setBoundingRect(QRectF(10, 20, -100, 50));
    o->updateObjFillStyle();
    lg = static_cast<const QLinearGradient*>(o->objFillBrush().gradient());
    // With the width at -100 the start moves to the far side, 10 - 100 = -90, while the end stays
    // at x = 60 as for the unflipped box.
    QCOMPARE(lg->start(), QPointF(-90, 70));
    QCOMPARE(lg->finalStop(), QPointF(60, 45));
    o->setBoundingRect(QRectF(10, 20, -100, 0));
    o->updateObjFillStyle();
    lg = static_cast<const QLinearGradient*>(o->objFillBrush().gradient());
    QCOMPARE(lg->start(), QPointF(10, 20));
    QCOMPARE(lg->finalStop(), QPointF(10, 20));
}

void TestBase::grayscaleReplacesColours()
{
    auto o = make(2, 2);
    o->setObjBrushColor(0xFF123456u);
    o->setObjGradientFromClr(0xFF00FF00u);
    o->setObjGradientToClr(0xFF0000FFu);
    // Switching on overwrites the stored colours with black and white. Switching off clears only
    // the mode, so a caller that wants the old colours back has to keep them itself.
    o->setIsGrayscaleMode(true);
    QVERIFY(o->isGrayscaleMode());
    QCOMPARE(o->objBrushColor(), 0xFF000000u);
    QCOMPARE(o->objGradientFromClr(), 0xFFFFFFFFu);
    QCOMPARE(o->objGradientToClr(), 0xFF000000u);
    o->setIsGrayscaleMode(false);
    QVERIFY(!o->isGrayscaleMode());
    QCOMPARE(o->objBrushColor(), 0xFF000000u);
    QCOMPARE(o->objGradientFromClr(), 0xFFFFFFFFu);
}

void TestBase::outlinePen()
{
    auto o = make(2, 2);
    o->setObjBorderColor(0xFF00FF00u);
    o->setObjBorderPenStyle(Qt::DashLine);
    o->setObjOpacity(40);
    o->updateObjOutLineStyle();
    // The alpha comes from the object's opacity of 40 and replaces the 0xFF in the border colour.
    QCOMPARE(o->objOutlinePen().color(), QColor(0, 255, 0, 40));
    QCOMPARE(o->objOutlinePen().style(), Qt::DashLine);
    QCOMPARE(o->objOutlinePen().joinStyle(), Qt::MiterJoin);
}

void TestBase::rotationAboutCentre()
{
    QGraphicsScene scene;
    auto* o = CanvasFactory::factory(OBJ_SHAPE, SHAPE_RECT);
    scene.addItem(o);
    o->setPos(30, 40);
    o->setBoundingRect(QRectF(10, 20, 100, 50));
    // Taken before the rotation, this is (30 + 60, 40 + 45) = (90, 85).
    const QPointF centre = o->sceneBoundingRect().center();
    o->setObjRotateAngle(90);
    o->updateObjRotation();
    QCOMPARE(o->sceneBoundingRect().size(), QSizeF(50, 100));
    QVERIFY(qFuzzyCompare(o->sceneBoundingRect().center().x(), centre.x()));
    // Each call adds the stored angle to the rotation already there, so a second call with 90
    // makes 180 degrees. Calling it again just to refresh would turn the object further.
    o->updateObjRotation();
    const QPointF c2 = o->sceneBoundingRect().center();
    QVERIFY(std::abs(c2.x() - centre.x()) < 1e-9 && std::abs(c2.y() - centre.y()) < 1e-9);
    // Half a turn maps (1, 0) to (-1, 0). A matrix that also did the centring about (60, 45) would
    // map it to (119, 90), so the centre is not held by an offset in transform().
    const QPointF unit = o->transform().map(QPointF(1, 0));
    QVERIFY(std::abs(unit.x() + 1) < 1e-9 && std::abs(unit.y()) < 1e-9);
}

void TestBase::stacking_data()
{
    // Lists are in the order A, O, B, and the command is run on O. Commands hand the existing z
    // values around and create no new ones: raising O from 2 trades with B's 3.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<double>>("zAOB");
    QTest::addColumn<QList<double>>("expected");
    const QList<double> z{1, 2, 3};
    QTest::newRow("raise") << "raiseUp" << z << QList<double>{1, 3, 2};
    QTest::newRow("lower") << "lowerDown" << z << QList<double>{2, 1, 3};
    QTest::newRow("to back") << "pushToBack" << z << QList<double>{2, 1, 3};
    QTest::newRow("to front") << "pushToFront" << z << QList<double>{1, 3, 2};
    QTest::newRow("raise the top one") << "raiseUp" << QList<double>{1, 5, 3} << QList<double>{1, 5, 3};
    QTest::newRow("lower the bottom one") << "lowerDown" << QList<double>{2, 0, 3} << QList<double>{2, 0, 3};
    QTest::newRow("front from the bottom") << "pushToFront" << QList<double>{2, 1, 3} << QList<double>{1, 3, 2};
    // O takes the lowest value, 2, and the ones it passes each move up to the next: A from 2 to 3,
    // B from 3 to 9.
    QTest::newRow("back from the top") << "pushToBack" << QList<double>{2, 9, 3} << QList<double>{3, 2, 9};
    QTest::newRow("equal values to front") << "pushToFront" << QList<double>{1, 1, 4} << QList<double>{1, 4, 1};
}

void TestBase::stacking()
{
    QFETCH(QString, command);
    QFETCH(QList<double>, zAOB);
    QFETCH(QList<double>, expected);
    QGraphicsScene scene;
    ScenixPrototype* objs[3];
    // The boxes start at x 0, 10 and 20 and are 50 wide, so all three overlap and form one group.
    for (int i = 0; i < 3; ++i) {
        objs[i] = CanvasFactory::factory(OBJ_SHAPE, SHAPE_RECT);
        scene.addItem(objs[i]);
        objs[i]->setBoundingRect(QRectF(i * 10, 0, 50, 50));
        objs[i]->setObjzValue(zAOB[i]);
    }
    // An object far away keeps its value, even one shared with the group.
    auto* far = CanvasFactory::factory(OBJ_SHAPE, SHAPE_RECT);
    scene.addItem(far);
    far->setBoundingRect(QRectF(500, 500, 10, 10));
    far->setObjzValue(2);
    // Unfilled rectangles collide by their painted outline.
    render(scene, QSize(600, 600));

    ScenixPrototype* o = objs[1];
    if (command == "raiseUp")
        o->raiseUp();
    else if (command == "lowerDown")
        o->lowerDown();
    else if (command == "pushToBack")
        o->pushToBack();
    else
        o->pushToFront();
    // The stored value and the item's own z value must change together; the first goes into the
    // record, the second decides what Qt draws on top.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(objs[i]->objzValue(), expected[i]);
        QCOMPARE(objs[i]->zValue(), expected[i]);
    }
    QCOMPARE(far->objzValue(), 2.0);
}

void TestBase::stackingEqualValues()
{
    QGraphicsScene scene;
    auto* o = CanvasFactory::factory(OBJ_SHAPE, SHAPE_RECT);
    auto* b = CanvasFactory::factory(OBJ_SHAPE, SHAPE_RECT);
    scene.addItem(o);
    scene.addItem(b);
    o->setBoundingRect(QRectF(0, 0, 50, 50));
    b->setBoundingRect(QRectF(10, 10, 50, 50));
    o->setObjzValue(5);
    b->setObjzValue(5);
    render(scene, QSize(100, 100));
    // Trading one 5 for another changes nothing, so objects with equal values cannot be reordered
    // by a single step.
    o->raiseUp();
    o->lowerDown();
    QCOMPARE(o->objzValue(), 5.0);
    QCOMPARE(b->objzValue(), 5.0);

    // Ties are stepped through in the order Qt's quicksort leaves them: with
    // O, A and B at 1 under C at 2, O sorts next to C and one step up trades
    // places with it (a stable sort would pair O with an equal and do nothing).
    QGraphicsScene ties;
    ScenixPrototype* tied[4];
    const double tz[4] = {1, 1, 1, 2};
    for (int i = 0; i < 4; ++i) {
        tied[i] = CanvasFactory::factory(OBJ_SHAPE, SHAPE_RECT);
        ties.addItem(tied[i]);
        tied[i]->setBoundingRect(QRectF(i * 5, 0, 50, 50));
        tied[i]->setObjzValue(tz[i]);
    }
    render(ties, QSize(100, 100));
    tied[0]->raiseUp();
    QCOMPARE(tied[0]->objzValue(), 2.0);
    QCOMPARE(tied[1]->objzValue(), 1.0);
    QCOMPARE(tied[2]->objzValue(), 1.0);
    QCOMPARE(tied[3]->objzValue(), 1.0);
    QCOMPARE(tied[3]->zValue(), 1.0);

    // Alone, nothing changes.
    auto alone = make(2, 2);
    alone->setObjzValue(3);
    // This object is in no scene, so the four commands must also cope with having no neighbours to
    // look up.
    alone->raiseUp();
    alone->pushToBack();
    alone->pushToFront();
    alone->lowerDown();
    QCOMPARE(alone->objzValue(), 3.0);
}

void TestBase::stackingIgnoresForeignItems()
{
    QGraphicsScene scene;
    auto* o = CanvasFactory::factory(OBJ_SHAPE, SHAPE_RECT);
    auto* b = CanvasFactory::factory(OBJ_SHAPE, SHAPE_RECT);
    scene.addItem(o);
    scene.addItem(b);
    o->setBoundingRect(QRectF(0, 0, 50, 50));
    b->setBoundingRect(QRectF(10, 10, 50, 50));
    o->setObjzValue(1);
    b->setObjzValue(2);
    QGraphicsTextItem* text = scene.addText(QStringLiteral("over"));
    text->setPos(5, 5);
    text->setZValue(7);
    render(scene, QSize(100, 100));
    // If the text counted as a member, O would take its 7. It gets 2, the highest value among the
    // card objects.
    o->pushToFront();
    QCOMPARE(o->objzValue(), 2.0);
    QCOMPARE(b->objzValue(), 1.0);
    QCOMPARE(text->zValue(), 7.0);
    // Handles and the dashed outline are children, never group members.
    o->setSelected(true);
    o->lowerDown();
    QCOMPARE(o->objzValue(), 1.0);
    QCOMPARE(b->objzValue(), 2.0);
}

void TestBase::geometryChangedWhilePaintingReachesIndex()
{
    QGraphicsScene scene(0, 0, 400, 400);
    auto* o = new SelfSizingShape;
    scene.addItem(o);
    o->setBoundingRect(QRectF(0, 0, 20, 20));
    o->target = QPointF(310, 310);
    // The item is filed under its first box here, so the checks after the paint can tell whether
    // that entry was replaced.
    QVERIFY(scene.items(QRectF(0, 0, 20, 20), Qt::IntersectsItemBoundingRect).contains(o));    // builds the index

    render(scene, QSize(400, 400));
    QCOMPARE(o->boundingRect(), QRectF(300, 300, 20, 20));
    // The box itself changes during the paint, as the check above shows, but the scene's index is
    // looked at only after the event loop has run, when the change has been passed on.
    QCoreApplication::processEvents();
    QVERIFY(scene.items(QRectF(300, 300, 20, 20), Qt::IntersectsItemBoundingRect).contains(o));
    QVERIFY(!scene.items(QRectF(0, 0, 20, 20), Qt::IntersectsItemBoundingRect).contains(o));
    // The handles and the outline followed too.
    QCOMPARE(o->reszHandles().at(0)->pos(), QPointF(296, 296));
    QCOMPARE(o->dashRect()->rect(), QRectF(300, 300, 20, 20));

    // A move right after such a paint, before the event loop ran, must not
    // leave the item filed under a stale extent; nor may deleting it.
    o->target = QPointF(110, 110);
    render(scene, QSize(400, 400));
    // No events are processed between the paint and this move. The box is then at (100, 100), and
    // with the position of (5, 0) the scene must find it at (105, 100).
    o->setPos(5, 0);
    QVERIFY(scene.items(QRectF(105, 100, 20, 20), Qt::IntersectsItemBoundingRect).contains(o));
    QVERIFY(!scene.items(QRectF(300, 300, 20, 20), Qt::IntersectsItemBoundingRect).contains(o));
    o->target = QPointF(210, 210);
    render(scene, QSize(400, 400));
    delete o;
    QVERIFY(scene.items(QRectF(0, 0, 400, 400), Qt::IntersectsItemBoundingRect).isEmpty());
    // Events left over from the last paint run only now, after the item is gone, so nothing still
    // queued may touch it.
    QCoreApplication::processEvents();

    // Painted straight onto an image, outside any scene, the handles and the
    // outline follow at once.
    SelfSizingShape loose;
    loose.setBoundingRect(QRectF(0, 0, 20, 20));
    loose.target = QPointF(60, 60);
    QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&img);
        QStyleOptionGraphicsItem option;
        // No event loop runs before the checks. The box goes to 60 - 10 = 50, and the first handle
        // to 50 - 4 = 46.
        loose.paint(&p, &option, nullptr);
    }
    QCOMPARE(loose.boundingRect(), QRectF(50, 50, 20, 20));
    QCOMPARE(loose.reszHandles().at(0)->pos(), QPointF(46, 46));
    QCOMPARE(loose.dashRect()->rect(), QRectF(50, 50, 20, 20));
}

// A rectangle with its size negative (dragged past its opposite side) is
// found by clicks and rubber bands once the scene indexes many items.
void TestBase::negativeSizeStaysInTheIndex()
{
    QGraphicsScene scene(0, 0, 1000, 1000);
    // The fillers make 15 rows of 20, spaced 12 apart, and end near (246, 186), well away from the
    // object under test at about (640, 660).
    for (int i = 0; i < 300; ++i) {
        auto* filler = CanvasFactory::factory(OBJ_SHAPE, SHAPE_RECT);
        scene.addItem(filler);
        filler->setPos(10 + (i % 20) * 12, 10 + (i / 20) * 12);
        filler->setBoundingRect(QRectF(0, 0, 8, 8));
    }
    auto* o = CanvasFactory::factory(OBJ_SHAPE, SHAPE_RECT);
    scene.addItem(o);
    o->setObjBrushStyle(Qt::SolidPattern); // filled: hit all over
    o->setPos(700, 700);
    o->setBoundingRect(QRectF(0, 0, -60, -40));
    // The box reaches from (640, 660) to (700, 700) in the scene, and this point is its middle. An
    // index fed with the negative size would not cover it.
    QVERIFY(scene.items(QPointF(670, 680)).contains(o));
    QVERIFY(scene.items(QRectF(600, 600, 200, 200), Qt::ContainsItemShape).contains(o));
    QVERIFY(scene.items(QRectF(650, 670, 10, 10), Qt::IntersectsItemShape).contains(o));
    // The stored rectangle keeps its signs, which record the flip, while boundingRect is turned
    // positive because Qt's index and painting expect that.
    QCOMPARE(o->storedRect(), QRectF(0, 0, -60, -40));
    QCOMPARE(o->boundingRect(), QRectF(-60, -40, 60, 40));
    // Moved and resized again, still found where it now is.
    o->setPos(300, 300);
    o->setBoundingRect(QRectF(0, 0, -30, 50));
    // The new box covers x 270 to 300 and y 300 to 350. The old place must come up empty, so both
    // the move and the resize have to reach the index.
    QVERIFY(scene.items(QPointF(285, 320)).contains(o));
    QVERIFY(!scene.items(QPointF(670, 680)).contains(o));
}

// The macro's main creates the application object that graphics items and fonts need. The moc
// output is included by hand because the class with Q_OBJECT is defined in a source file and not
// in a header.
QTEST_MAIN(TestBase)
#include "tst_base.moc"
