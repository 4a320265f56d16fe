// An object painted, then changed, paints as a fresh object made with the
// changed properties: nothing kept from the first paint shows through, at
// full size or at a thumbnail's scale.
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <functional>

#include "scenix/canvasfactory.h"
#include "scenix/scenixshape.h"
#include "scenix/scenixtext.h"

#include "scene_fixture.h"

namespace {
using Edit = std::function<void(ScenixPrototype*)>;
// Serves as the scene rectangle, the image size at scale 1 and the region rendered, so one image
// pixel stands for one scene unit.
const QSize kArea(240, 120);

QImage paint(QGraphicsScene& scene, double scale)
{
    // A scale of 0.3 gives a 72 by 36 image; toSize rounds to whole pixels.
    QImage img((QSizeF(kArea) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    // Source and target are the same rectangle, so render adds no scaling of its own and the
    // objects meet exactly the painter's scale.
    scene.render(&p, QRectF(QPointF(0, 0), kArea), QRectF(QPointF(0, 0), kArea));
    return img;
}

// The cast is unchecked, so this may be called just on objects that make built with isText set.
ScenixText* text(ScenixPrototype* o) { return static_cast<ScenixText*>(o); }

// The text refresh the property panels run after an edit.
void refreshText(ScenixPrototype* o)
{
    ScenixText* t = text(o);
    t->syncFontPixSz();
    t->updateContentTextDsp();
    t->updateTextAll();
    t->updateTextItemTextColor();
}

// Builds the same object each time it is given the same arguments, which is what lets two scenes
// be compared. For a shape, addItem hands ownership to the scene and the caller merely borrows the
// pointer. setUp runs last, so it overrides the defaults set here.
ScenixPrototype* make(QGraphicsScene& scene, bool isText, const Edit& setUp)
{
    ScenixPrototype* o;
    if (isText) {
        o = scenefixture::fittedText(scene, QStringLiteral("Name 12"), 10, 0.1);
        o->setObjPos(QPointF(12, 10));
    } else {
        o = CanvasFactory::factory(OBJ_SHAPE, SHAPE_RECT);
        scene.addItem(o);
        o->setBoundingRect(QRectF(12, 10, 150, 80));
        o->setObjBorderWidthPix(3);
        o->updateObjOutLineStyle();
    }
    // Rows without a set-up pass an empty Edit, and calling an empty std::function would throw.
    if (setUp)
        setUp(o);
    return o;
}
} // namespace

// Lets an Edit travel as a test data column and come back through QFETCH.
Q_DECLARE_METATYPE(Edit)

class TestRepaint : public QObject
{
    Q_OBJECT
private slots:
    void changedPaintsAsFresh_data();
    void changedPaintsAsFresh();
};

void TestRepaint::changedPaintsAsFresh_data()
{
    QTest::addColumn<bool>("isText");
    QTest::addColumn<Edit>("setUp");
    QTest::addColumn<Edit>("change");
    // Left empty on purpose; make tests for it.
    const Edit none;
    auto solid = [](ScenixPrototype* o) {
        o->setObjBrushStyle(Qt::SolidPattern);
        o->setObjBrushColor(QColor(200, 40, 40).rgb());
        o->updateObjFillStyle();
    };
    // Wraps a text edit so that the refresh follows it. The inner lambda captures f by value
    // because it runs long after this call has returned.
    auto textEdit = [](std::function<void(ScenixText*)> f) {
        return Edit([f](ScenixPrototype* o) {
            f(text(o));
            refreshText(o);
        });
    };
    QTest::newRow("text: content") << true << none << textEdit([](ScenixText* t) { t->setFontText("Other 345"); });
    QTest::newRow("text: size") << true << none << textEdit([](ScenixText* t) { t->setFontPtSz(14); });
    QTest::newRow("text: bold") << true << none << textEdit([](ScenixText* t) { t->setIsBold(true); });
    QTest::newRow("text: family")
        << true << none << textEdit([](ScenixText* t) { t->setFontFamily(QStringLiteral("DejaVu Serif")); });
    QTest::newRow("text: letter spacing")
        << true << none << textEdit([](ScenixText* t) { t->setFontSpacing(140); });
    QTest::newRow("text: colour")
        << true << none << textEdit([](ScenixText* t) { t->setFontColor(QColor(10, 120, 10).rgb()); });
    // This row and the moved and narrower box rows skip refreshText, so the setters alone must
    // bring the painted result up to date.
    QTest::newRow("text: stretched") << true << none << Edit([](ScenixPrototype* o) {
        text(o)->setFontxScale(1.7);
        text(o)->setFontyScale(0.8);
    });
    QTest::newRow("text: moved") << true << none << Edit([](ScenixPrototype* o) { o->setObjPos(QPointF(40, 50)); });
    QTest::newRow("text: narrower box") << true << none << Edit([](ScenixPrototype* o) {
        o->setBoundingRect(QRectF(o->objPos(), QSizeF(o->width() / 2, o->height())));
    });
    QTest::newRow("text: paragraph centred") << true << none << textEdit([](ScenixText* t) {
        t->setFontFormatType(TEXT_PARAGRAPH);
        t->setObjAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    });
    QTest::newRow("text: filled") << true << none << Edit(solid);
    // The fill has to come from setUp: it must be there in the first paint for its removal to
    // show.
    QTest::newRow("text: fill removed") << true << Edit(solid) << Edit([](ScenixPrototype* o) {
        o->setObjBrushStyle(Qt::NoBrush);
        o->updateObjFillStyle();
    });
    QTest::newRow("shape: filled") << false << none << Edit(solid);
    QTest::newRow("shape: fill removed") << false << Edit(solid) << Edit([](ScenixPrototype* o) {
        o->setObjBrushStyle(Qt::NoBrush);
        o->updateObjFillStyle();
    });
    QTest::newRow("shape: gradient") << false << none << Edit([](ScenixPrototype* o) {
        o->setObjBrushStyle(Qt::LinearGradientPattern);
        o->updateObjFillStyle();
    });
    QTest::newRow("shape: ellipse clip") << false << Edit(solid) << Edit([](ScenixPrototype* o) {
        o->setObjClipShape(CLIP_ELLIPSE);
    });
    QTest::newRow("shape: wider border") << false << Edit(solid) << Edit([](ScenixPrototype* o) {
        o->setObjBorderWidthPix(9);
        o->updateObjOutLineStyle();
    });
    QTest::newRow("shape: resized") << false << Edit(solid) << Edit([](ScenixPrototype* o) {
        o->setBoundingRect(QRectF(30, 20, 90, 60));
    });
}

void TestRepaint::changedPaintsAsFresh()
{
    QFETCH(bool, isText);
    QFETCH(Edit, setUp);
    QFETCH(Edit, change);
    QGraphicsScene painted(QRectF(QPointF(0, 0), kArea));
    ScenixPrototype* o = make(painted, isText, setUp);
    const QImage before = paint(painted, 1);
    // The image is thrown away; the call gives the object a thumbnail paint before the change, so
    // anything it keeps per scale would now be out of date.
    paint(painted, 0.3);
    change(o);

    QGraphicsScene fresh(QRectF(QPointF(0, 0), kArea));
    ScenixPrototype* f = make(fresh, isText, setUp);
    // This object has not been painted yet, so its pixels can come from nothing but the changed
    // properties.
    change(f);
    const QImage after = paint(fresh, 1);
    // Guards the row itself: a change with no visible effect would let the comparisons below pass
    // without proving anything.
    QVERIFY(after != before);
    QCOMPARE(paint(painted, 1), after);
    QCOMPARE(paint(painted, 0.3), paint(fresh, 0.3));
}

QTEST_MAIN(TestRepaint)
#include "tst_repaint.moc"
