// Shapes (outline, clip and hit shape) and lines, on real scenes.
#include <QGraphicsScene>
#include <QPaintEngine>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>
#include <limits>
#include <cmath>
#include <memory>

#include "scenix/canvasfactory.h"
#include "scenix/scenixline.h"
#include "scenix/scenixshape.h"
#include "scenix/scenixtext.h"
#include "scenix/scenixpicture.h"

#include "scene_fixture.h"

namespace {

// A paint device that records what is drawn on it, so the outline a shape
// draws can be checked exactly.
class RecordingEngine : public QPaintEngine
{
public:
    // For a polygon or a path, rect holds the bounding rectangle; polygon is filled in by
    // drawPolygon alone and stays empty for the other kinds.
    struct Op
    {
        QString kind;
        QRectF rect;
        QPolygonF polygon;
        qreal penWidth;
    };
    QList<Op> ops;
    // The pen last reported through updateState. Each recorded operation copies its width at the
    // moment of drawing, so later pen changes leave earlier entries alone.
    QPen pen;

    // Claiming all features keeps QPainter from emulating missing ones, which could turn a
    // rectangle or ellipse into some other primitive before it gets here.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // QPainter reports changed state before it draws, and the pen in the state object is
    // meaningful just when its dirty flag is set.
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & DirtyPen)
            pen = s.pen();
    }
    // QPainter may pass several rectangles in one call; each becomes its own entry, so the size of
    // ops counts shapes and not calls.
    void drawRects(const QRectF* r, int n) override
    {
        for (int i = 0; i < n; ++i)
            ops.append({QStringLiteral("rect"), r[i], {}, pen.widthF()});
    }
    void drawEllipse(const QRectF& r) override { ops.append({QStringLiteral("ellipse"), r, {}, pen.widthF()}); }
    // Points are stored in the order they were drawn, which polygonCorners relies on to check the
    // start angle and the direction.
    void drawPolygon(const QPointF* p, int n, PolygonDrawMode) override
    {
        QPolygonF poly;
        for (int i = 0; i < n; ++i)
            poly << p[i];
        ops.append({QStringLiteral("polygon"), poly.boundingRect(), poly, pen.widthF()});
    }
    // A shape that is sent as a general path gets a kind of its own, so a test expecting "rect" or
    // "ellipse" fails on it instead of matching by bounds.
    void drawPath(const QPainterPath& path) override
    {
        ops.append({QStringLiteral("path"), path.boundingRect(), {}, pen.widthF()});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return User; }
};

class RecordingDevice : public QPaintDevice
{
public:
    // Mutable because paintEngine is const yet must return a pointer through which the painter
    // changes the engine. Entries pile up over successive painters on one device until a test
    // clears them.
    mutable RecordingEngine engine;
    QPaintEngine* paintEngine() const override { return &engine; }

protected:
    // Describes a 1000 by 1000 pixel surface at 96 dpi; 1000 / 96 * 25.4 is about 264 mm, so the
    // sizes in pixels and millimetres agree.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 264;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }
};

// The caller owns the result: a test either holds it in a unique_ptr or passes it to a scene with
// addItem, never both, since each would delete it.
ScenixShape* newShape(int sub)
{
    return static_cast<ScenixShape*>(CanvasFactory::factory(OBJ_SHAPE, CanvasShape(sub)));
}

using scenefixture::render;

// Exact comparison, so a pixel with the faintest antialiased tint already counts as painted.
bool isWhite(const QImage& img, int x, int y)
{
    return img.pixel(x, y) == qRgb(255, 255, 255);
}

// Compares with an absolute tolerance. A coordinate that is not a number makes its comparison
// false, so such a rectangle matches nothing.
bool nearly(const QRectF& a, const QRectF& b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9
           && std::abs(a.width() - b.width()) < 1e-9 && std::abs(a.height() - b.height()) < 1e-9;
}

} // namespace

// Needed for the pen column in outlineAndClip_data.
Q_DECLARE_METATYPE(Qt::PenStyle)

class TestShapes : public QObject
{
    Q_OBJECT
private slots:
    void outlineAndClip_data();
    void outlineAndClip();
    void roundedCornersFollowRatio();
    void polygonCorners();
    void polygonWithoutCorners();
    void unknownFormPaintsNothing_data();
    void unknownFormPaintsNothing();
    void absurdGeometryPaints();
    void fillStaysInsideOutline();
    void gradientFollowsRectangleWhenPainted();
    void radialFillWithWildGeometry_data();
    void radialFillWithWildGeometry();
    void hitShape();
    void setObjPosition_data();
    void setObjPosition();

    void lineDefaults();
    void lineDirectionAndHandles();
    void lineResize();
    void lineSelectionShowsOnlyEnds();
    void lineHitShape();
};

void TestShapes::outlineAndClip_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("border");
    QTest::addColumn<Qt::PenStyle>("pen");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QRectF>("path");
    QTest::addColumn<QString>("drawnKind");
    QTest::addColumn<QRectF>("drawn");
    // All rows use the box (0, 0, 100, 50). With a pen of width w the outline is inset by w / 2 +
    // 0.5 on each side: for 2 that is 1.5, leaving 97 by 47. The rectangular clip starts at w and
    // measures 101 - 2w by 51 - 2w, here 97 by 47 from (2, 2).
    QTest::newRow("rect, 2 px border")
        << 1 << 2.0 << Qt::SolidLine << 2 << QRectF(2, 2, 97, 47) << "rect" << QRectF(1.5, 1.5, 97, 47);
    // The width is capped at half the shorter side, 50 / 2 = 25. The outline inset is then 13, and
    // the clip shrinks to a height of 1 but does not turn inside out.
    QTest::newRow("rect, border wider than half the height")
        << 1 << 60.0 << Qt::SolidLine << 25 << QRectF(25, 25, 51, 1) << "rect" << QRectF(13, 13, 74, 24);
    // Without a pen the border width of 2 is disregarded: the outline is the box itself and the
    // clip is not inset.
    QTest::newRow("rect, no border pen")
        << 1 << 2.0 << Qt::NoPen << 0 << QRectF(0, 0, 101, 51) << "rect" << QRectF(0, 0, 100, 50);
    // An ellipse clip reaches one pixel further left and up than the rectangular one and ends at
    // the same right and bottom, so with no border it runs from -1 to 101 across.
    QTest::newRow("ellipse, no border pen")
        << 0 << 0.0 << Qt::NoPen << 0 << QRectF(-1, -1, 102, 52) << "ellipse" << QRectF(0, 0, 100, 50);
    QTest::newRow("ellipse, 4 px dotted border")
        << 0 << 4.0 << Qt::DotLine << 4 << QRectF(3, 3, 94, 44) << "ellipse" << QRectF(2.5, 2.5, 95, 45);
    // The width is raised to 0, but the pen is still there, so the half pixel inset of the outline
    // remains: 0 / 2 + 0.5.
    QTest::newRow("negative border counts as none")
        << 1 << -3.0 << Qt::SolidLine << 0 << QRectF(0, 0, 101, 51) << "rect" << QRectF(0.5, 0.5, 99, 49);
}

void TestShapes::outlineAndClip()
{
    QFETCH(int, form);
    QFETCH(double, border);
    QFETCH(Qt::PenStyle, pen);
    QFETCH(int, penWidth);
    QFETCH(QRectF, path);
    QFETCH(QString, drawnKind);
    QFETCH(QRectF, drawn);
    std::unique_ptr<ScenixShape> s(newShape(2));
    s->setObjClipShape(ClipPath_Shape(form));
    s->setObjBorderWidthPix(border);
    s->setObjBorderPenStyle(pen);
    s->updateObjOutLineStyle();
    RecordingDevice dev;
    {
        QPainter p(&dev);
        // One call does both jobs under test: it builds the path that painterPath returns and
        // draws the outline on the painter. The inner block ends the painter before the results
        // are read.
        s->setObjClipPath(QRectF(0, 0, 100, 50), &p);
    }
    QVERIFY2(nearly(s->painterPath().boundingRect(), path),
             qPrintable(QStringLiteral("path %1,%2 %3x%4").arg(s->painterPath().boundingRect().x())
                            .arg(s->painterPath().boundingRect().y()).arg(s->painterPath().boundingRect().width())
                            .arg(s->painterPath().boundingRect().height())));
    QCOMPARE(dev.engine.ops.size(), 1);
    const auto& op = dev.engine.ops.first();
    QCOMPARE(op.kind, drawnKind);
    QVERIFY(nearly(op.rect, drawn));
    // With Qt::NoPen nothing is stroked, so the recorded width has no meaning and the 0 in those
    // rows is not compared.
    if (pen != Qt::NoPen)
        QCOMPARE(op.penWidth, qreal(penWidth));
}

void TestShapes::roundedCornersFollowRatio()
{
    std::unique_ptr<ScenixShape> s(newShape(3));
    QCOMPARE(int(s->objClipShape()), 1);
    s->setObjClipShape(CLIP_ROUNDRECT);
    s->setObjBorderPenStyle(Qt::NoPen);
    QImage img(10, 10, QImage::Format_ARGB32);
    QPainter p(&img);
    // 3 mm at 0.5 mm per pixel: radii of 6 pixels.
    s->updateRatio(0.5);
    s->setObjClipPath(QRectF(0, 0, 100, 50), &p);
    // The corner arc is centred on (6, 6). The point (1.5, 1.5) lies about 6.4 from that centre,
    // beyond the radius of 6, so it is cut off.
    QVERIFY(!s->painterPath().contains(QPointF(1.5, 1.5)));
    QVERIFY(s->painterPath().contains(QPointF(6, 1)));
    // At 1 mm per pixel the radius is 3 pixels. The same point is now about 2.1 from the arc's
    // centre (3, 3) and falls inside. The path is built again before it is read, so that it uses
    // the new ratio.
    s->updateRatio(1.0);
    s->setObjClipPath(QRectF(0, 0, 100, 50), &p);
    QVERIFY(s->painterPath().contains(QPointF(1.5, 1.5)));
}

void TestShapes::polygonCorners()
{
    std::unique_ptr<ScenixShape> s(newShape(2));
    s->setObjClipShape(CLIP_POLYGON);
    s->setObjPolygonNum(4);
    s->setObjPolygonStartAngle(45);
    s->setObjBorderPenStyle(Qt::NoPen);
    RecordingDevice dev;
    {
        QPainter p(&dev);
        s->setObjClipPath(QRectF(0, 0, 100, 100), &p);
    }
    QCOMPARE(dev.engine.ops.size(), 1);
    const QPolygonF poly = dev.engine.ops.first().polygon;
    QCOMPARE(poly.size(), 4);
    // The corners lie on a circle of radius 50 around the middle of the box, whatever the start
    // angle.
    for (const QPointF& c : poly)
        QVERIFY(std::abs(std::hypot(c.x() - 50, c.y() - 50) - 50) < 1e-6);
    // Angles count counter-clockwise from the right while y grows downwards: 45 degrees gives
    // about (85.4, 14.6), and the next corner, at 135 degrees, about (14.6, 14.6).
    QVERIFY(poly[0].x() > 50 && poly[0].y() < 50);     // upper right
    QVERIFY(poly[1].x() < 50 && poly[1].y() < 50);     // counter-clockwise on screen
    QVERIFY(s->painterPath().contains(QPointF(50, 50)));
    // The square's left side runs at x of about 14.6, so this point is in the box but outside the
    // polygon.
    QVERIFY(!s->painterPath().contains(QPointF(2, 50)));

    // A triangle with a border: the clip lies inside the drawn outline.
    s->setObjPolygonNum(3);
    s->setObjPolygonStartAngle(90);
    s->setObjBorderPenStyle(Qt::SolidLine);
    s->setObjBorderWidthPix(6);
    // The device still holds the square from the first half, and first() below would return that.
    dev.engine.ops.clear();
    {
        QPainter p(&dev);
        s->setObjClipPath(QRectF(0, 0, 100, 100), &p);
    }
    const QRectF outer = dev.engine.ops.first().polygon.boundingRect();
    const QRectF inner = s->painterPath().boundingRect();
    QVERIFY(outer.contains(inner));
    QVERIFY(inner.width() < outer.width());
}

void TestShapes::polygonWithoutCorners()
{
    std::unique_ptr<ScenixShape> s(newShape(2));
    s->setObjClipShape(CLIP_POLYGON);
    // Neither count can form a polygon; both must leave no outline and an empty clip path, not a
    // box as a fallback.
    for (int n : {0, -3}) {
        s->setObjPolygonNum(n);
        RecordingDevice dev;
        {
            QPainter p(&dev);
            s->setObjClipPath(QRectF(0, 0, 100, 100), &p);
        }
        QVERIFY(dev.engine.ops.isEmpty());
        QVERIFY(s->painterPath().isEmpty());
    }

    // A corner count from a damaged document draws a circle, not an
    // allocation of billions of points.
    s->setObjPolygonNum(INT_MAX);
    s->setObjBorderPenStyle(Qt::NoPen);
    RecordingDevice dev;
    {
        QPainter p(&dev);
        s->setObjClipPath(QRectF(0, 0, 100, 100), &p);
    }
    QCOMPARE(dev.engine.ops.size(), 1);
    const QPolygonF poly = dev.engine.ops.first().polygon;
    // The count is capped at 10000 corners, which still lie on the circle to within 1e-6.
    QCOMPARE(poly.size(), 10000);
    for (const QPointF& c : poly)
        QVERIFY(std::abs(std::hypot(c.x() - 50, c.y() - 50) - 50) < 1e-6);
    QVERIFY(s->painterPath().contains(QPointF(50, 50)));
}

void TestShapes::unknownFormPaintsNothing_data()
{
    QTest::addColumn<int>("form");
    // None of these values is a form that gets drawn. They are passed as int and cast to the enum,
    // as a stored number might be.
    QTest::newRow("4") << 4;
    QTest::newRow("-1") << -1;
    QTest::newRow("5") << 5;
}

void TestShapes::unknownFormPaintsNothing()
{
    QFETCH(int, form);
    QGraphicsScene scene(0, 0, 120, 80);
    ScenixShape* s = newShape(2);
    scene.addItem(s);
    s->setBoundingRect(QRectF(10, 10, 100, 60));
    s->setObjBrushStyle(Qt::SolidPattern);
    s->setObjBrushColor(QColor(Qt::red).rgb());
    s->setObjBorderWidthPix(3);
    s->updateObjFillStyle();
    s->updateObjOutLineStyle();
    // Fill and border are fully set up beforehand, so a blank image can be due to nothing but the
    // form.
    s->setObjClipShape(ClipPath_Shape(form));
    const QImage img = render(scene, QSize(120, 80));
    // Every pixel is tested, so a stray border or an unclipped fill anywhere in the scene fails
    // the test and reports its position.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            QVERIFY2(isWhite(img, x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void TestShapes::fillStaysInsideOutline()
{
    QGraphicsScene scene(0, 0, 120, 80);
    ScenixShape* s = newShape(4);
    scene.addItem(s);
    s->setBoundingRect(QRectF(10, 10, 100, 60));
    s->setObjBrushStyle(Qt::SolidPattern);
    s->setObjBrushColor(QColor(Qt::red).rgb());
    s->setObjBorderColor(QColor(Qt::blue).rgb());
    s->setObjBorderWidthPix(4);
    s->updateObjFillStyle();
    s->updateObjOutLineStyle();
    const QImage img = render(scene, QSize(120, 80));
    QCOMPARE(img.pixel(60, 40), qRgb(255, 0, 0));           // inside the ellipse
    // With half axes of 50 and 30 around (60, 40), this pixel gives about 0.92 + 0.87, well over
    // 1, so a fill that was not clipped to the ellipse would show here.
    QVERIFY(isWhite(img, 12, 12));                          // box corner, outside the ellipse
    // The box starts at y = 10 and the border is 4 wide, so y = 12 is in the middle of the blue
    // band. The limits leave room for antialiasing.
    const QColor edge = img.pixelColor(60, 12);             // on the outline
    QVERIFY(edge.blue() > 200 && edge.red() < 60);
}

// A rectangle far beyond int, as a damaged card document can hold, paints
// without overflowing the integer rectangles the objects round to.
void TestShapes::absurdGeometryPaints()
{
    QGraphicsScene scene(0, 0, 100, 100);
    // Spans -1e300 to 1e300 both ways, so the visible scene lies inside the object and it really
    // has to paint.
    const QRectF absurd(-1e300, -1e300, 2e300, 2e300);
    for (int type : {2, 0, 3}) {
        // Pairs each object type with a matching sub-shape: 2 with 2, 0 with 5 and 3 with 8.
        const int kind = type == 2 ? 2 : type == 0 ? 5 : 8;
        ScenixPrototype* o = CanvasFactory::factory(ObjType(type), CanvasShape(kind));
        scene.addItem(o);
        o->setObjBrushStyle(Qt::SolidPattern);
        o->updateObjFillStyle();
        o->setBoundingRect(absurd);
        // Null for the types that are not pictures. A picture gets the extra steps so that its
        // display rectangle and rounded clip are also worked out from the huge box.
        if (auto* p = qobject_cast<ScenixPicture*>(o)) {
            p->setIsKeepRatio(false);
            p->setObjClipShape(CLIP_ROUNDRECT);
            p->updatePictureDisplayRect();
        }
        render(scene, QSize(100, 100));
        // Any limiting done for painting must not be written back to the object's own rectangle.
        QCOMPARE(o->boundingRect(), absurd);
        // Deleting an item takes it out of its scene, so the next type is rendered alone.
        delete o;
    }
}

void TestShapes::radialFillWithWildGeometry_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    const double inf = std::numeric_limits<double>::infinity();
    // The first column names the setter to call in the test and the second the value it gets.
    QTest::newRow("huge radius factor") << "angle" << 1e300;
    QTest::newRow("infinite radius factor") << "angle" << inf;
    QTest::newRow("radius factor not a number") << "angle" << std::nan("");
    QTest::newRow("huge centre fraction") << "x1" << -1e300;
    QTest::newRow("focal fraction not a number") << "y2" << std::nan("");
    QTest::newRow("infinite focal fraction") << "x2" << inf;
}

// Gradient geometry comes from card documents; the raster engine reads out of
// bounds on a radial gradient that is not finite.
void TestShapes::radialFillWithWildGeometry()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QGraphicsScene scene(0, 0, 100, 100);
    ScenixShape* s = newShape(2);
    scene.addItem(s);
    s->setBoundingRect(QRectF(0, 0, 50, 50));
    s->setObjBrushStyle(Qt::RadialGradientPattern);
    // A sound starting value, so that in the rows for the other fields the named one is the sole
    // wild input.
    s->setObjGradientAngle(0.5);
    if (field == "angle")
        s->setObjGradientAngle(value);
    else if (field == "x1")
        s->setObjGradientX1(value);
    else if (field == "x2")
        s->setObjGradientX2(value);
    else
        s->setObjGradientY2(value);
    s->updateObjFillStyle();
    render(scene, QSize(100, 100));
    // gradient() returns null for a brush that has no gradient, hence the check that follows. The
    // cast itself relies on the radial brush style set above.
    const auto* rg = static_cast<const QRadialGradient*>(s->objFillBrush().gradient());
    QVERIFY(rg);
    // Getting through render is half of the test; the brush itself must also hold finite numbers,
    // so the wild value was replaced before it reached the gradient.
    QVERIFY(std::isfinite(rg->radius()));
    QVERIFY(std::isfinite(rg->center().x()) && std::isfinite(rg->center().y()));
    QVERIFY(std::isfinite(rg->focalPoint().x()) && std::isfinite(rg->focalPoint().y()));
}

void TestShapes::gradientFollowsRectangleWhenPainted()
{
    QGraphicsScene scene(0, 0, 300, 200);
    ScenixShape* s = newShape(2);
    scene.addItem(s);
    s->setBoundingRect(QRectF(10, 20, 100, 50));
    s->setObjBrushStyle(Qt::LinearGradientPattern);
    s->updateObjFillStyle();
    // The rectangle changes after the fill was built and updateObjFillStyle is not called again,
    // so painting itself has to bring the gradient up to date.
    s->setBoundingRect(QRectF(0, 0, 200, 100));
    render(scene, QSize(300, 200));
    const auto* lg = static_cast<const QLinearGradient*>(s->objFillBrush().gradient());
    QVERIFY(lg);
    // The gradient runs from the bottom left corner to the centre. For the new box that is (0,
    // 100) to (100, 50); the old box would have given (10, 70) to (60, 45).
    QCOMPARE(lg->start(), QPointF(0, 100));
    QCOMPARE(lg->finalStop(), QPointF(100, 50));
}

void TestShapes::hitShape()
{
    QGraphicsScene scene(0, 0, 200, 200);
    ScenixShape* rect = newShape(2);
    ScenixShape* round = newShape(3);
    ScenixShape* filled = newShape(2);
    for (ScenixShape* s : {rect, round, filled}) {
        scene.addItem(s);
        s->setBoundingRect(QRectF(0, 0, 100, 50));
    }
    filled->setObjBrushStyle(Qt::SolidPattern);
    // The hit shape depends on the path built while painting, so before the first render there is
    // nothing to hit.
    QVERIFY(rect->shape().isEmpty());   // nothing painted yet
    render(scene, QSize(200, 200));
    const QPointF middle(50, 25);
    // An unfilled rectangle is hit on its border but not in its middle, so objects behind it stay
    // within reach.
    QVERIFY(!rect->shape().contains(middle));
    QVERIFY(rect->shape().contains(QPointF(1.5, 25)));
    // The other sub-shape is hit in its middle even without a fill.
    QVERIFY(round->shape().contains(middle));
    QVERIFY(filled->shape().contains(middle));
    rect->setObjRotateAngle(90);
    // Turned, the unfilled rectangle is hit in its middle as well, and no new paint is needed for
    // that.
    QVERIFY(rect->shape().contains(middle));
}

void TestShapes::setObjPosition_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("value");
    QTest::addColumn<QRectF>("expected");
    // The rows start from the box (10, 10, 100, 50). Modes 0 and 1 both centre the box on the
    // point and keep its size: around (0, 0) it starts at (-50, -25).
    QTest::newRow("centre") << 0 << QPointF(0, 0) << 0.0 << QRectF(-50, -25, 100, 50);
    QTest::newRow("centre too") << 1 << QPointF(60, 35) << 0.0 << QRectF(10, 10, 100, 50);
    // The origin corner stays at (10, 10) and the opposite one moves to the point, leaving 40 by
    // 40.
    QTest::newRow("far corner") << 2 << QPointF(50, 50) << 0.0 << QRectF(10, 10, 40, 40);
    QTest::newRow("width") << 3 << QPointF() << 7.0 << QRectF(10, 10, 7, 50);
    // A negative height is stored as given; the rectangle is not normalized.
    QTest::newRow("height") << 4 << QPointF() << -8.0 << QRectF(10, 10, 100, -8);
    // The opposite corner (110, 60) stays put, so moving the origin to (20, 30) leaves 90 by 30.
    QTest::newRow("origin corner") << 5 << QPointF(20, 30) << 0.0 << QRectF(20, 30, 90, 30);
    // An unknown mode changes nothing, even with a point and a value supplied.
    QTest::newRow("unknown mode") << 9 << QPointF(99, 99) << 99.0 << QRectF(10, 10, 100, 50);
}

void TestShapes::setObjPosition()
{
    QFETCH(int, mode);
    QFETCH(QPointF, point);
    QFETCH(double, value);
    QFETCH(QRectF, expected);
    QGraphicsScene scene(-100, -100, 400, 400);
    ScenixShape* s = newShape(4);
    scene.addItem(s);
    s->setBoundingRect(QRectF(10, 10, 100, 50));
    // Connected after the box is first set, so it counts signals from setObjPosition alone. That
    // call is expected to be silent, and its callers cannot rely on boundingRectChanged.
    QSignalSpy spy(s, &ScenixPrototype::boundingRectChanged);
    s->setObjPosition(point, value, mode);
    QCOMPARE(s->storedRect(), expected);
    QCOMPARE(spy.count(), 0);
    // A handle's position is 4 pixels left of and above the corner it marks. For the box ending at
    // (110, 60) that is (106, 56).
    QCOMPARE(s->reszHandles().at(4)->pos(), QPointF(expected.right() - 4, expected.bottom() - 4));
    QCOMPARE(s->dashRect()->rect(), expected);
    // The scene knows the new extent at once.
    QVERIFY(scene.items(expected.normalized(), Qt::IntersectsItemBoundingRect).contains(s));
}

void TestShapes::lineDefaults()
{
    std::unique_ptr<ScenixPrototype> l(CanvasFactory::factory(OBJ_LINE, SHAPE_LINE));
    QCOMPARE(int(l->objType()), 1);
    QCOMPARE(l->objBorderWidthPhy(), 0.25);
    QCOMPARE(l->objBorderWidthPix(), 0.25);
    QCOMPARE(l->objBorderColor(), QColor(Qt::black).rgb());
    const auto handles = l->reszHandles();
    // A line has handles at its two ends alone, and their directions are 0 for the start and 4 for
    // the end.
    QCOMPARE(handles.size(), 2);
    QCOMPARE(int(handles[0]->dir()), 0);
    QCOMPARE(int(handles[1]->dir()), 4);
    QVERIFY(l->dashRect());
    // Only the handle children remain besides the outline.
    QCOMPARE(l->childItems().size(), 3);
}

void TestShapes::lineDirectionAndHandles()
{
    QGraphicsScene scene(0, 0, 120, 120);
    ScenixPrototype* l = CanvasFactory::factory(OBJ_LINE, SHAPE_LINE);
    scene.addItem(l);
    l->setPos(0, 40);
    // The sign of the size carries the direction: the line starts at (10, 10) and ends at (60,
    // -10), so normalizing the rectangle would flip it.
    l->setBoundingRect(QRectF(10, 10, 50, -20));
    QCOMPARE(l->reszHandles().at(0)->pos(), QPointF(6, 6));
    QCOMPARE(l->reszHandles().at(1)->pos(), QPointF(56, -14));
    l->setObjBorderWidthPix(3);
    l->updateObjOutLineStyle();
    const QImage img = render(scene, QSize(120, 120));
    // Drawn from (10, 50) up to (60, 30) in the scene.
    QVERIFY(qGray(img.pixel(35, 40)) < 100);
    QVERIFY(isWhite(img, 35, 60));
    QVERIFY(isWhite(img, 35, 20));
    l->setSelected(true);
    l->showResizerHandle(true);
    // The two ends, the midpoint and the two box corners the line does not touch. hitTest takes
    // scene coordinates, so the item's offset of 40 is included.
    for (QPointF p : {QPointF(10, 50), QPointF(60, 30), QPointF(35, 40), QPointF(10, 30), QPointF(60, 50)}) {
        const int d = int(l->hitTest(p));
        // None of the points may report a handle other than the two ends, not even the free
        // corners of the box.
        QVERIFY(d == 0 || d == 4 || d == 9);
    }
    QCOMPARE(int(l->hitTest(QPointF(10, 50))), 0);
    QCOMPARE(int(l->hitTest(QPointF(60, 30))), 4);
}

void TestShapes::lineResize()
{
    QGraphicsScene scene(0, 0, 100, 100);
    ScenixPrototype* l = CanvasFactory::factory(OBJ_LINE, SHAPE_LINE);
    scene.addItem(l);
    l->setBoundingRect(QRectF(10, 10, 50, -20));
    l->resize(HANDLE_TOP_LEFT, QPointF(20, 0));
    // The start moves to (20, 0) while the end stays at (60, -10), which gives a size of 40 by
    // -10.
    QCOMPARE(l->storedRect(), QRectF(20, 0, 40, -10));
    // A line has no side handles, so this direction leaves the rectangle as it was.
    l->resize(HANDLE_RIGHT, QPointF(90, 90));
    QCOMPARE(l->storedRect(), QRectF(20, 0, 40, -10));
    // No minimum size: the line can shrink to a point, which paints nothing.
    l->resize(HANDLE_BOTTOM_RIGHT, QPointF(20, 0));
    QCOMPARE(l->storedRect(), QRectF(20, 0, 0, 0));
    l->setObjBorderWidthPix(5);
    l->updateObjOutLineStyle();
    const QImage img = render(scene, QSize(100, 100));
    // A wide pen could leave a dot for a line of no length; both pixels next to the point must
    // stay white.
    QVERIFY(isWhite(img, 20, 0));
    QVERIFY(isWhite(img, 21, 1));
}

void TestShapes::lineSelectionShowsOnlyEnds()
{
    QGraphicsScene scene(0, 0, 130, 80);
    ScenixPrototype* l = CanvasFactory::factory(OBJ_LINE, SHAPE_LINE);
    scene.addItem(l);
    l->setBoundingRect(QRectF(10, 10, 100, 50));
    l->setSelected(true);
    int shown = 0;
    // Counts the visible handles, each true adding 1.
    for (SizeHandleRect* h : l->reszHandles())
        shown += h->isVisible();
    QCOMPARE(shown, 2);
    QVERIFY(l->dashRect()->isVisible());
    const QImage img = render(scene, QSize(130, 80));
    // Where the outline of a box would run, nothing is drawn.
    QVERIFY(isWhite(img, 100, 10));
    QVERIFY(isWhite(img, 10, 40));
    QVERIFY(!isWhite(img, 6, 10));      // the frame of the start handle
}

void TestShapes::lineHitShape()
{
    std::unique_ptr<ScenixPrototype> l(CanvasFactory::factory(OBJ_LINE, SHAPE_LINE));
    l->setBoundingRect(QRectF(0, 0, 100, 0));
    // The line has no height, so its hit shape must be wider than what is drawn: 4 pixels off
    // still hits and 8 does not. Unlike the rectangle in hitShape, it works before any paint.
    QVERIFY(l->shape().contains(QPointF(50, 4)));
    QVERIFY(!l->shape().contains(QPointF(50, 8)));
}

QTEST_MAIN(TestShapes)
#include "tst_shapes.moc"
