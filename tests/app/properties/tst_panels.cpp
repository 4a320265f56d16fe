/*
 * Drives the property panels through their own controls and checks what reaches the selected
 * objects, the undo stack and the card face. The slots build a PanelFixture, add objects, select
 * them and then operate a control; edits() does so for a table of cases and also undoes and redoes
 * each one. The remaining slots cover limits, refused input, mixed selections, row visibility and
 * changes that bypass undo. Message boxes and file dialogs are answered through DialogAnswers, or
 * closed by a timer when the real box is wanted.
 */
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "common/dialogs/DialogAnswers.h"
#include "face_text.h"
#include "panel_fixture.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoButtonGroup.h"
#include "pavo/PavoColor.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "properties/sources/ImageCropper.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixprototype.h"

namespace {

using Act = std::function<void(AttributeContainer*)>;
using Read = std::function<QString(ScenixPrototype*)>;

// One row of the table that edits() runs: which shape to add and how often, what to do in the
// panel, and how to read the result as text. Expected values are strings, so one comparison serves
// numbers, colours and combined properties.
struct Case
{
    const char* name;
    int shape;
    int count;               // 1: single target; more: a selection
    Act act;
    Read read;
    QString expected;
    // Commands expected on the undo stack for the whole selection, not per object. This field and
    // the next have defaults, so a row may end after its expected text.
    int steps = 1;
    // Runs on each object before it is selected and gets its index, so that objects in a list can
    // start from different values.
    std::function<void(ScenixPrototype*, int)> prepare = nullptr;
};

// Fixed two decimals for both the expected and the actual value, so that 3 and 3.0 give the same
// text, "3.00".
QString num(double v)
{
    return QString::number(v, 'f', 2);
}

// Wraps a getter into a reader that formats like num(), so the expected text of such a row has to
// come from num() too.
Read prop(std::function<double(ScenixPrototype*)> get)
{
    return [get](ScenixPrototype* o) { return num(get(o)); };
}

// Reads a colour as hexadecimal ARGB, whose first two digits are the alpha: opaque red is
// "ffff0000".
Read hex(std::function<unsigned int(ScenixPrototype*)> get)
{
    return [get](ScenixPrototype* o) { return QString::number(get(o), 16); };
}

// Gives null for an object that is not a picture, so it may be used only in rows whose shape is
// one.
ScenixPicture* pic(ScenixPrototype* o)
{
    return qobject_cast<ScenixPicture*>(o);
}

// Builds the table. Rows are independent, because edits() gives each its own fixture; rows inside
// the loop run once with a single object and once with two, since the panels treat a single target
// and a list differently.
QList<Case> cases()
{
    using C = AttributeContainer;
    QList<Case> c;
    // Common panel.
    c << Case{"printable no", SHAPE_RECT, 1, [](C* a) { a->geometryPart()->printableGroup()->button(1)->click(); },
              [](ScenixPrototype* o) { return QString::number(o->isPrint()); }, "0"};
    c << Case{"printable yes again", SHAPE_RECT, 1,
              [](C* a) { a->geometryPart()->printableGroup()->button(0)->click(); },
              [](ScenixPrototype* o) { return QString::number(o->isPrint()); }, "1"};
    c << Case{"protect yes", SHAPE_ELLIPSE, 1, [](C* a) { a->geometryPart()->protectGroup()->button(0)->click(); },
              [](ScenixPrototype* o) { return QString::number(o->isProtect()); }, "1"};
    c << Case{"opacity", SHAPE_PICTURE_FILE, 1, [](C* a) { a->geometryPart()->opacitySlider()->setValue(100); },
              prop([](ScenixPrototype* o) { return o->objOpacity(); }), num(100)};
    c << Case{"x", SHAPE_SIMPLE_TEXT, 1, [](C* a) { a->geometryPart()->xEdit()->setText("12.5"); },
              prop([](ScenixPrototype* o) { return o->phyX(); }), num(12.5)};
    c << Case{"width", SHAPE_RECT, 1, [](C* a) { a->geometryPart()->widthEdit()->setText("30"); },
              prop([](ScenixPrototype* o) { return o->getPhyBoundingRectWidth(); }), num(30)};
    // Line panels.
    c << Case{"x2 below x1", SHAPE_LINE, 1, [](C* a) { a->lineGeometryPart()->x2Edit()->setText("3"); },
              prop([](ScenixPrototype* o) { return o->phyRect().width(); }), num(-2)};
    // An empty field counts as 0, which puts the end 5 to the left of the start.
    c << Case{"x2 cleared", SHAPE_LINE, 1, [](C* a) { a->lineGeometryPart()->x2Edit()->clear(); },
              prop([](ScenixPrototype* o) { return o->phyRect().width(); }), num(-5)};
    for (int n : {1, 2}) {
        // The line panel's list begins with the solid line, so index 2 is Qt::DotLine, whose value
        // is 3. The outline list further down matches the pen style's value directly.
        c << Case{"line style", SHAPE_LINE, n, [](C* a) { a->lineStylePart()->styleBox()->setCurrentIndex(2); },
                  prop([](ScenixPrototype* o) { return o->objBorderPenStyle(); }), num(3)};
        c << Case{"line width", SHAPE_LINE, n, [](C* a) { a->lineStylePart()->widthBox()->setValue(1.5); },
                  prop([](ScenixPrototype* o) { return o->objBorderWidthPhy(); }), num(1.5)};
        // The alpha of 100 is dropped: a line's colour is stored opaque.
        c << Case{"line colour", SHAPE_LINE, n,
                  [](C* a) { a->lineStylePart()->colorButton()->setCurrentColor(QColor(255, 0, 0, 100)); },
                  hex([](ScenixPrototype* o) { return o->objBorderColor(); }), "ffff0000"};
        // Fill panel.
        c << Case{"linear", SHAPE_RECT, n, [](C* a) { a->fillingColorPart()->fillTypeBox()->setCurrentIndex(2); },
                  [](ScenixPrototype* o) {
                      return QStringLiteral("%1 %2 %3 %4 %5").arg(o->objBrushStyle()).arg(o->objGradientX1())
                          .arg(o->objGradientY1()).arg(o->objGradientX2()).arg(o->objGradientY2());
                  },
                  "15 0 0.5 1 0.5"};
        c << Case{"radial", SHAPE_ELLIPSE, n, [](C* a) { a->fillingColorPart()->fillTypeBox()->setCurrentIndex(3); },
                  [](ScenixPrototype* o) {
                      return QStringLiteral("%1 %2 %3").arg(o->objBrushStyle()).arg(o->objGradientX2())
                          .arg(o->objGradientAngle());
                  },
                  "16 0.5 0.5"};
        // The box works in percent and the object in fractions, so 25 is stored as 0.25. The
        // prepared x of 0.1 must survive a change of y.
        c << Case{"radial centre y", SHAPE_RECT, n,
                  [](C* a) { a->fillingColorPart()->radialCenterYBox()->setValue(25); },
                  [](ScenixPrototype* o) { return QStringLiteral("%1 %2").arg(o->objGradientX1()).arg(o->objGradientY1()); },
                  "0.1 0.25", 1, [](ScenixPrototype* o, int) {
                      o->setObjBrushStyle(Qt::RadialGradientPattern);
                      o->setObjGradientX1(0.1);
                  }};
        c << Case{"conical slider", SHAPE_RECT, n,
                  [](C* a) { a->fillingColorPart()->conicalXSlider()->setValue(40); },
                  [](ScenixPrototype* o) { return QString::number(o->objGradientX1()); }, "0.4", 1,
                  [](ScenixPrototype* o, int) { o->setObjBrushStyle(Qt::ConicalGradientPattern); }};
        // Unlike the centre, the angle is stored in degrees as entered, without scaling.
        c << Case{"conical angle", SHAPE_SIMPLE_TEXT, n,
                  [](C* a) { a->fillingColorPart()->conicalAngleBox()->setValue(90); },
                  prop([](ScenixPrototype* o) { return o->objGradientAngle(); }), num(90), 1,
                  [](ScenixPrototype* o, int) { o->setObjBrushStyle(Qt::ConicalGradientPattern); }};
        c << Case{"gradient end", SHAPE_RECT, n,
                  [](C* a) { a->fillingColorPart()->gradientBar()->setEndColor(QColor(0, 0, 255, 40)); },
                  hex([](ScenixPrototype* o) { return o->objGradientToClr(); }), "ff0000ff"};
        // For a solid fill the alpha is not kept in the colour: it becomes the object's opacity,
        // and the colour is stored opaque. These are two commands, so two steps have to be undone.
        c << Case{"solid alpha", SHAPE_RECT, n,
                  [](C* a) { a->fillingColorPart()->solidColorButton()->setCurrentColor(QColor(10, 20, 30, 128)); },
                  [](ScenixPrototype* o) { return QStringLiteral("%1 %2").arg(o->objOpacity()).arg(o->objBrushColor(), 0, 16); },
                  "128 ff0a141e", 2};
        // Outline panel.
        c << Case{"outline style", SHAPE_RECT, n,
                  [](C* a) { a->outlineAndShapePart()->outlineStyleBox()->setCurrentIndex(4); },
                  prop([](ScenixPrototype* o) { return o->objBorderPenStyle(); }), num(4)};
        c << Case{"outline width", SHAPE_SIMPLE_TEXT, n,
                  [](C* a) { a->outlineAndShapePart()->outlineWidthBox()->setValue(2.5); },
                  prop([](ScenixPrototype* o) { return o->objBorderWidthPhy(); }), num(2.5)};
        // In contrast to the solid fill, the alpha chosen here goes nowhere: the colour is opaque
        // and the opacity stays at 255.
        c << Case{"outline colour", SHAPE_RECT, n,
                  [](C* a) { a->outlineAndShapePart()->outlineColorButton()->setCurrentColor(QColor(0, 255, 0, 100)); },
                  [](ScenixPrototype* o) { return QStringLiteral("%1 %2").arg(o->objBorderColor(), 0, 16).arg(o->objOpacity()); },
                  "ff00ff00 255"};
        c << Case{"rounded", SHAPE_RECT, n, [](C* a) { a->outlineAndShapePart()->roundedRectButton()->click(); },
                  prop([](ScenixPrototype* o) { return o->objClipShape(); }), num(2)};
        // The radii are independent: only y changes, and x keeps the prepared 1.5.
        c << Case{"y radius", SHAPE_ROUNDRECT, n, [](C* a) { a->outlineAndShapePart()->yRadiusBox()->setValue(4); },
                  [](ScenixPrototype* o) { return QStringLiteral("%1/%2").arg(o->objOvalXRadius()).arg(o->objOvalYRadius()); },
                  "1.5/4", 1, [](ScenixPrototype* o, int) { o->setObjOvalXRadius(1.5); o->setObjOvalYRradius(1.5); }};
        c << Case{"edges", SHAPE_RECT, n, [](C* a) { a->outlineAndShapePart()->edgeBox()->setValue(7); },
                  prop([](ScenixPrototype* o) { return o->objPolygonNum(); }), num(7)};
        // The start angle keeps its fraction through undo.
        c << Case{"start angle", SHAPE_RECT, n, [](C* a) { a->outlineAndShapePart()->startAngleBox()->setValue(50); },
                  [](ScenixPrototype* o) { return QString::number(o->objPolygonStartAngle()); }, "50", 1,
                  [](ScenixPrototype* o, int i) { o->setObjPolygonStartAngle(45.7 + i); }};
        // Rotation panel.
        c << Case{"rotate box", SHAPE_RECT, n, [](C* a) { a->rotationPart()->rotationAngleBox()->setValue(90); },
                  [](ScenixPrototype* o) { return QString::number(o->objIniAngle()); }, "90"};
        // Angles are stored from 0 upwards, so the -45 preset gives 315.
        c << Case{"rotate -45", SHAPE_LINE, n, [](C* a) { a->rotationPart()->preset(4)->click(); },
                  [](ScenixPrototype* o) { return QString::number(o->objIniAngle()); }, "315"};
    }
    // Picture panel.
    c << Case{"keep ratio", SHAPE_PICTURE_FILE, 1, [](C* a) { a->picturePart()->keepRatioButton()->click(); },
              [](ScenixPrototype* o) { return QString::number(pic(o)->isKeepRatio()); }, "1", 1,
              [](ScenixPrototype* o, int) { pic(o)->setIsKeepRatio(false); }};
    c << Case{"gray", SHAPE_CAMERA, 1, [](C* a) { a->picturePart()->grayButton()->click(); },
              [](ScenixPrototype* o) { return QString::number(pic(o)->isGray()); }, "1"};
    c << Case{"flip hor", SHAPE_SIGNATURE, 1, [](C* a) { a->picturePart()->flipGroup()->button(1)->click(); },
              [](ScenixPrototype* o) { return QStringLiteral("%1%2").arg(pic(o)->isFlipVertical()).arg(pic(o)->isFlipHorizontal()); },
              "01"};
    c << Case{"radial effect", SHAPE_PICTURE_FILE, 1, [](C* a) { a->picturePart()->gradientCombo()->setCurrentIndex(2); },
              [](ScenixPrototype* o) { return QString::number(pic(o)->gradientPrcssType()); }, "1"};
    // The gradient parameters are one structure, and a change to the centre must not reset the
    // focal radius of 0.7 prepared here.
    c << Case{"centre x keeps focal radius", SHAPE_PICTURE_FILE, 1,
              [](C* a) { a->picturePart()->geometryBox(4)->setValue(0.3); },
              [](ScenixPrototype* o) { return QStringLiteral("%1 %2").arg(pic(o)->radialGradientCenterX()).arg(pic(o)->radialFocalRadius()); },
              "0.3 0.7", 1, [](ScenixPrototype* o, int) {
                  _PictureGradientParameters g = pic(o)->gradientPrcssParam();
                  g.radialFocalRadius = 0.7;
                  pic(o)->setGradientPrcssParam(g);
              }};
    // The prepared path flag must stay set when the picture's source changes.
    c << Case{"digital search", SHAPE_DATABASE_PICTURE, 1,
              [](C* a) { a->picturePart()->sourceCombo()->setCurrentIndex(1); },
              [](ScenixPrototype* o) { return QStringLiteral("%1 %2").arg(pic(o)->pictureScourceType()).arg(pic(o)->isReadImgPath()); },
              "5 1", 1, [](ScenixPrototype* o, int) {
                  pic(o)->setPictureSourceType(PICTURE_SOURCE_DATABASE);
                  pic(o)->setIsReadImgPath(true);
              }};
    return c;
}

} // namespace

// Fixtures live inside the slots, so panels, objects and undo stack are not carried from one to
// the next. DialogAnswers is reached through static calls and is not tied to a fixture, which is
// why slots clear it around their own use.
class TestPanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void edits();
    void sizeBoundary();
    void protectedRefill();
    void ids();
    void refusedIdUnderTheBox();
    void noChangeNoPush();
    void mixedSelections();
    void rotationPresets();
    void pictureRows();
    void pictureDirectChanges();
    void pictureCrop();
    void pictureCropDialogOverThePanel();
    void icons();
    void keystrokes();
    void oneItemListTakesTheListPath();
    void dragFollows();
};

void TestPanels::dragFollows()
{
    // A mouse drag moves the item in the scene; the panel re-reads the
    // millimetres when the item reports it and pushes nothing itself.
    PanelFixture f;
    ScenixPrototype* rect = f.add(SHAPE_RECT);
    ScenixPrototype* line = f.add(SHAPE_LINE, nullptr, QRectF(5, 30, 20, 0));
    // Scene units per millimetre. Items move in scene units while the panels show millimetres.
    const double k = f.front()->mmToScene(1);
    f.select({rect});
    rect->moveBy(10 * k, 0);
    // The signal is sent by hand, as moveBy() is called here without a real drag. The x of 5 mm
    // plus 10 mm must then show as 15.
    emit rect->boundingRectChanged();
    QCOMPARE(f.container->geometryPart()->xEdit()->text(), QStringLiteral("15"));
    f.select({line});
    line->moveBy(0, 5 * k);
    emit line->boundingRectChanged();
    // The line is horizontal and moves as a whole, so both ends go from 30 to 35.
    QCOMPARE(f.container->lineGeometryPart()->y1Edit()->text(), QStringLiteral("35"));
    QCOMPARE(f.container->lineGeometryPart()->y2Edit()->text(), QStringLiteral("35"));
    QCOMPARE(f.stack()->count(), 0);
}

void TestPanels::oneItemListTakesTheListPath()
{
    // A one-item list is a list: the solid colour is pushed without the
    // single target's comparison, opacity then colour.
    PanelFixture f;
    ScenixPrototype* rect = f.add(SHAPE_RECT);
    FillingColorPart* fill = f.container->fillingColorPart();
    // setObjs() fills the list and leaves target() null, even for a single object, which is what
    // selects the path without comparison.
    fill->setObjs({rect});
    QVERIFY(!fill->target());
    QColor same = QColor::fromRgb(rect->objBrushColor());
    same.setAlpha(rect->objOpacity());
    // Neither colour nor opacity differs from what the object has, yet two steps appear. With the
    // same object as single target, noChangeNoPush() expects none.
    fill->solidColorButton()->setCurrentColor(same);
    QCOMPARE(f.stack()->count(), 2);
    QCOMPARE(f.stack()->command(0)->text(), QStringLiteral("Opacity"));
    // With no target at all nothing is pushed.
    fill->setObj(nullptr);
    fill->solidColorButton()->setCurrentColor(QColor(Qt::red));
    QCOMPARE(f.stack()->count(), 2);
}

void TestPanels::keystrokes()
{
    // Every keystroke is one change: 1, 12, 12. and 12.5 (the third
    // changes nothing, yet is a step).
    PanelFixture f;
    ScenixPrototype* rect = f.add(SHAPE_RECT);
    f.select({rect});
    PavoLineEdit* x = f.container->geometryPart()->xEdit();
    // With the old text selected, the first key replaces it instead of adding to it.
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("12.5"));
    QCOMPARE(x->text(), QStringLiteral("12.5"));
    QCOMPARE(f.stack()->count(), 4);
    QCOMPARE(rect->phyX(), 12.5);
    // The same for a line's end point.
    ScenixPrototype* line = f.add(SHAPE_LINE, nullptr, QRectF(5, 30, 20, 0));
    f.select({line});
    PavoLineEdit* y2 = f.container->lineGeometryPart()->y2Edit();
    y2->selectAll();
    QTest::keyClicks(y2, QStringLiteral("40"));
    QCOMPARE(f.stack()->count(), 2);
    // The end is at 40 and the start stays at 30.
    QCOMPARE(line->phyRect().height(), 10.0);
}

void TestPanels::icons()
{
    // The images come from the compiled-in resources and need Qt's SVG support; without either
    // they load as null and the panels would show empty buttons.
    LineStylePart part;
    QVERIFY(!part.styleBox()->itemIcon(0).pixmap(63, 8).isNull());
    for (const char* path : {":/Lines/images/solid_line.svg", ":/Lines/images/dash_line.svg",
                             ":/Lines/images/dot_line.svg", ":/Lines/images/dot_dash_line.svg",
                             ":/Lines/images/dash_dot_dot_line.svg", ":/Shapes/images/rect.svg",
                             ":/Shapes/images/rounded_rect.svg", ":/Shapes/images/circle.svg",
                             ":/Shapes/images/triangle.svg"})
        QVERIFY2(!QImage(QString::fromLatin1(path)).isNull(), path);
}

// Runs each case through edit, undo and redo. The property read by the case shows that the edit
// arrived, while the text of the whole face shows that undo and redo bring back everything else on
// it as well.
void TestPanels::edits()
{
    for (const Case& k : cases()) {
        const QByteArray what = QByteArray(k.name) + (k.count > 1 ? " (list)" : "");
        PanelFixture f;
        QVector<ScenixPrototype*> objects;
        for (int i = 0; i < k.count; ++i) {
            // Objects in a list must not overlap: lines are stacked 10 mm apart, and other shapes,
            // 20 mm wide, are placed every 25 mm.
            ScenixPrototype* o = f.add(k.shape, nullptr, k.shape == SHAPE_LINE ? QRectF(5, 5 + 10 * i, 20, 0)
                                                                               : QRectF(5 + 25 * i, 5, 20, 12));
            if (k.prepare)
                k.prepare(o, i);
            objects << o;
        }
        // Selecting fills the controls with the objects' values, and that must not be taken for an
        // edit.
        f.select(objects);
        QVERIFY2(f.stack()->count() == 0, what);
        // Read after preparation and selection, because this is the state undo has to return to.
        QStringList before;
        for (ScenixPrototype* o : objects)
            before << k.read(o);
        const QString faceBefore = faceText(f.front());
        k.act(f.container.get());
        // The number of steps is the same for one object and for two, so an edit of a list has to
        // be grouped into one command.
        QVERIFY2(f.stack()->count() == k.steps, what + " steps " + QByteArray::number(f.stack()->count()));
        for (ScenixPrototype* o : objects)
            QVERIFY2(k.read(o) == k.expected, what + " after: " + k.read(o).toUtf8());
        const QString faceAfter = faceText(f.front());
        for (int i = 0; i < k.steps; ++i)
            f.undo();
        for (int i = 0; i < objects.size(); ++i)
            QVERIFY2(k.read(objects.at(i)) == before.at(i), what + " undone: " + k.read(objects.at(i)).toUtf8());
        // Compares the whole face, so a side effect that undo forgot is found even if the case
        // does not read that property.
        QVERIFY2(faceText(f.front()) == faceBefore, what);
        for (int i = 0; i < k.steps; ++i)
            f.redo();
        QVERIFY2(faceText(f.front()) == faceAfter, what);
    }
}

// The smallest size is 10 scene units, not a number of millimetres. An entry below it is ignored,
// while exactly 10 is accepted.
void TestPanels::sizeBoundary()
{
    PanelFixture f;
    // The view is enlarged so that one millimetre is more than one scene unit, which keeps the two
    // units apart in the checks below.
    f.ws->resize(1000, 400);
    f.ws->fitSceneToFrame();
    ScenixPrototype* rect = f.add(SHAPE_RECT);
    ScenixPrototype* barcode = f.add(SHAPE_BARCODE_2D, nullptr, QRectF(40, 5, 15, 15));
    f.select({rect});
    GeometryPart* g = f.container->geometryPart();
    const double k = f.front()->mmToScene(1);
    QVERIFY(k > 1);
    const double width = rect->width();
    // Converts 9.9 scene units to millimetres. Seventeen digits are enough to get the same double
    // back from the text, so rounding cannot push the value over the limit.
    g->widthEdit()->setText(QString::number(9.9 / k, 'g', 17));
    QCOMPARE(f.stack()->count(), 0);
    QCOMPARE(rect->width(), width);
    // An empty field is below the limit too, and leaves the object alone.
    g->widthEdit()->clear();
    QCOMPARE(f.stack()->count(), 0);
    g->widthEdit()->setText(QString::number(10 / k, 'g', 17));
    QCOMPARE(f.stack()->count(), 1);
    // Converting to millimetres and back may cost the last digits, so the width is compared to a
    // thousandth.
    QCOMPARE(qRound(rect->width() * 1000), 10000);
    g->heightEdit()->setText(QString::number(9.9 / k, 'g', 17));
    QCOMPARE(f.stack()->count(), 1);

    f.select({barcode});
    // A 2D barcode's size cannot be typed in, though its position can; selecting the rectangle
    // again must enable the fields once more.
    QVERIFY(!g->widthEdit()->isEnabled());
    QVERIFY(!g->heightEdit()->isEnabled());
    QVERIFY(g->xEdit()->isEnabled());
    f.select({rect});
    QVERIFY(g->widthEdit()->isEnabled());
}

// A protected object refuses new geometry: the field returns to the old text at once, and no step
// is pushed. Rotation is not bound by this, as rotationPresets() shows.
void TestPanels::protectedRefill()
{
    PanelFixture f;
    ScenixPrototype* rect = f.add(SHAPE_RECT);
    ScenixPrototype* line = f.add(SHAPE_LINE, nullptr, QRectF(5, 30, 20, 0));
    rect->setIsProtect(true);
    line->setIsProtect(true);
    f.select({rect});
    GeometryPart* g = f.container->geometryPart();
    const QString x = g->xEdit()->text();
    g->xEdit()->setText(QStringLiteral("77"));
    QCOMPARE(g->xEdit()->text(), x);
    QCOMPARE(f.stack()->count(), 0);
    QCOMPARE(rect->phyX(), 5.0);

    f.select({line});
    LineGeometryPart* lg = f.container->lineGeometryPart();
    const QString y2 = lg->y2Edit()->text();
    lg->y2Edit()->setText(QStringLiteral("40"));
    QCOMPARE(lg->y2Edit()->text(), y2);
    QCOMPARE(f.stack()->count(), 0);
}

void TestPanels::ids()
{
    PanelFixture f;
    ScenixPrototype* rect = f.add(SHAPE_RECT);
    ScenixPrototype* other = f.add(SHAPE_ELLIPSE, nullptr, QRectF(40, 5, 10, 10));
    ScenixPrototype* backObject = f.add(SHAPE_RECT, f.back());
    rect->setObjID(QStringLiteral("A"));
    other->setObjID(QStringLiteral("C"));
    backObject->setObjID(QStringLiteral("Shared"));
    f.select({rect});
    PavoLineEdit* edit = f.container->geometryPart()->idEdit();
    // setText() does not emit textEdited(), which Qt reserves for the user's typing, so it is sent
    // by hand to imitate an edit.
    auto type = [edit](const QString& text) {
        edit->setText(text);
        emit edit->textEdited(text);
    };

    struct Refusal
    {
        const char* name;
        QString text;
    };
    // Ids are unique across both faces, so "Shared" on the back is refused on the front. The
    // object's own id is refused too, because the check finds it already in use.
    for (const Refusal& r : {Refusal{"other face", "Shared"}, Refusal{"same face", "C"}, Refusal{"unchanged", "A"}}) {
        DialogAnswers::clear();
        // Queues the answer that closes the message box, as nobody is there to click it.
        DialogAnswers::queue(true);
        type(r.text);
        QVERIFY2(DialogAnswers::asked() == QStringList{"Duplicate ID."}, r.name);
        QCOMPARE(edit->text(), QStringLiteral("A"));
        QCOMPARE(rect->objID(), QStringLiteral("A"));
        QCOMPARE(f.stack()->count(), 0);
    }
    DialogAnswers::clear();

    type(QStringLiteral("B"));
    QCOMPARE(rect->objID(), QStringLiteral("B"));
    QCOMPARE(f.stack()->count(), 1);
    // The face keeps a list of ids beside the objects' own property, and both must change
    // together: B is listed once and A is gone.
    QCOMPARE(f.front()->objManage()->objectIds().count(QStringLiteral("B")), 1);
    QVERIFY(!f.front()->objManage()->containsId(QStringLiteral("A")));
    f.undo();
    QCOMPARE(rect->objID(), QStringLiteral("A"));
    QVERIFY(f.front()->objManage()->containsId(QStringLiteral("A")));
    // Lists B for the other object before the redo, so the redo meets an id that is already there.
    // The list must still hold it only once.
    QVERIFY(f.front()->objManage()->changeObjectId(QStringLiteral("B"), other));
    other->setObjID(QStringLiteral("C"));
    f.redo();
    QCOMPARE(f.front()->objManage()->objectIds().count(QStringLiteral("B")), 1);

    // A line follows the same rule; an empty id is an id like any other.
    ScenixPrototype* line = f.add(SHAPE_LINE, nullptr, QRectF(5, 30, 20, 0));
    line->setObjID(QStringLiteral("L"));
    f.select({line});
    PavoLineEdit* lineEdit = f.container->lineGeometryPart()->idEdit();
    // The rectangle has B again after the redo, so the line may not take it.
    DialogAnswers::queue(true);
    lineEdit->setText(QStringLiteral("B"));
    emit lineEdit->textEdited(lineEdit->text());
    QCOMPARE(DialogAnswers::asked(), QStringList{"Duplicate ID."});
    QCOMPARE(lineEdit->text(), QStringLiteral("L"));
    DialogAnswers::clear();
    // The queue was cleared first, and the empty id is accepted without a question.
    lineEdit->clear();
    emit lineEdit->textEdited(QString());
    QCOMPARE(line->objID(), QString());
}

// What the id edit shows while "Duplicate ID." is up: the common panel has
// already put the id in force back, the line panel still shows the refused
// one and puts it back when the box closes.
void TestPanels::refusedIdUnderTheBox()
{
    PanelFixture f;
    ScenixPrototype* rect = f.add(SHAPE_RECT);
    ScenixPrototype* line = f.add(SHAPE_LINE, nullptr, QRectF(5, 30, 20, 0));
    ScenixPrototype* other = f.add(SHAPE_ELLIPSE, nullptr, QRectF(40, 5, 10, 10));
    rect->setObjID(QStringLiteral("A"));
    line->setObjID(QStringLiteral("L"));
    other->setObjID(QStringLiteral("C"));
    struct Row
    {
        const char* name;
        ScenixPrototype* object;
        // A function rather than a pointer, so the edit is fetched from the container when the row
        // runs, after its object has been selected.
        std::function<PavoLineEdit*()> edit;
        QString underTheBox;
    };
    const QList<Row> rows{
        {"common", rect, [&f] { return f.container->geometryPart()->idEdit(); }, QStringLiteral("A")},
        {"line", line, [&f] { return f.container->lineGeometryPart()->idEdit(); }, QStringLiteral("C")},
    };
    for (const Row& r : rows) {
        f.select({r.object});
        PavoLineEdit* edit = r.edit();
        QString seen;
        bool shown = false;
        // The real box, nothing queued: it is read and closed once it is up.
        DialogAnswers::clear();
        // The box runs its own event loop inside the textEdited() emission further down, so code
        // after that line cannot look at it. A timer still fires in that loop, reads the edit and
        // closes the box.
        auto* poll = new QTimer;
        poll->setInterval(5);
        connect(poll, &QTimer::timeout, poll, [poll, edit, &seen, &shown] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The timer may fire before the box is up, and then simply tries again 5 ms later.
            if (!box || !box->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            seen = edit->text();
            shown = true;
            box->reject();
        });
        poll->start();
        edit->setText(QStringLiteral("C"));
        // Returns only once the timer has closed the box, so the checks that follow see the state
        // after it.
        emit edit->textEdited(edit->text());
        QVERIFY2(shown, r.name);
        QVERIFY2(seen == r.underTheBox, qPrintable(QStringLiteral("%1: %2").arg(r.name, seen)));
        // Whatever was shown under the box, the edit ends with the id in force and nothing is
        // pushed.
        QCOMPARE(edit->text(), r.object->objID());
        QCOMPARE(f.stack()->count(), 0);
    }
}

// Entering the value an object already has must not create an undo step. This holds for a single
// target; a list is pushed without comparison, as oneItemListTakesTheListPath() shows.
void TestPanels::noChangeNoPush()
{
    PanelFixture f;
    ScenixPrototype* line = f.add(SHAPE_LINE, nullptr, QRectF(5, 5, 20, 0));
    ScenixPrototype* rect = f.add(SHAPE_RECT, nullptr, QRectF(5, 20, 20, 10));
    f.select({line});
    LineStylePart* ls = f.container->lineStylePart();
    ls->styleBox()->setCurrentIndex(ls->styleBox()->currentIndex());
    ls->widthBox()->setValue(ls->widthBox()->value());
    QCOMPARE(f.stack()->count(), 0);
    // The style is set on the object itself, past the panel, so the line is deselected and
    // selected again to refresh the list. That list has no entry for "no pen" and shows -1.
    line->setObjBorderPenStyle(Qt::NoPen);
    f.select({rect});
    f.select({line});
    QCOMPARE(ls->styleBox()->currentIndex(), -1);

    f.select({rect});
    FillingColorPart* fill = f.container->fillingColorPart();
    const QColor same = QColor::fromRgb(rect->objBrushColor());
    QColor withOpacity = same;
    // The button's colour combines the object's colour with its opacity as alpha, so both parts
    // have to match for nothing to be pushed.
    withOpacity.setAlpha(rect->objOpacity());
    fill->solidColorButton()->setCurrentColor(withOpacity);
    QCOMPARE(f.stack()->count(), 0);
    // Selecting twice leaves the panels as after once, and pushes nothing.
    f.select({rect});
    f.select({rect});
    QCOMPARE(f.stack()->count(), 0);
}

// Where selected objects differ, the panel falls back to a neutral display instead of showing one
// object's value. An edit then still applies to the whole selection.
void TestPanels::mixedSelections()
{
    PanelFixture f;
    ScenixPrototype* a = f.add(SHAPE_RECT);
    ScenixPrototype* b = f.add(SHAPE_RECT, nullptr, QRectF(40, 5, 20, 12));
    a->setObjBrushStyle(Qt::SolidPattern);
    b->setObjBrushStyle(Qt::LinearGradientPattern);
    a->setObjBorderPenStyle(Qt::DashLine);
    b->setObjClipShape(CLIP_ELLIPSE);
    f.select({a, b});
    FillingColorPart* fill = f.container->fillingColorPart();
    // Different fill types show entry 0 and hide the rows of every type, which leaves a height of
    // 10.
    QCOMPARE(fill->fillTypeBox()->currentIndex(), 0);
    for (QWidget* w : {fill->solidRow(), fill->gradientRow(), fill->linearRow(), fill->radialGroup(), fill->conicalGroup()})
        QVERIFY(w->isHidden());
    QCOMPARE(fill->expandedHeight(), 10.0);
    OutlineAndShapePart* outline = f.container->outlineAndShapePart();
    QCOMPARE(outline->outlineStyleBox()->currentIndex(), 0);
    // For different shapes the rectangle button is checked and the parameter row hidden, although
    // one of the objects is an ellipse.
    QVERIFY(outline->rectButton()->isChecked());
    QVERIFY(outline->paramLabel()->isHidden());

    // The first object is solid already, yet the change is one step for both, and undoing it must
    // give the second its gradient back.
    fill->fillTypeBox()->setCurrentIndex(1);
    QCOMPARE(f.stack()->count(), 1);
    QCOMPARE(int(a->objBrushStyle()), 1);
    QCOMPARE(int(b->objBrushStyle()), 1);
    f.undo();
    QCOMPARE(int(b->objBrushStyle()), int(Qt::LinearGradientPattern));

    // A grey-scale object shows its colour controls disabled.
    a->setIsGrayscaleMode(true);
    // Selected again so that the panels read the mode that was just set on the object.
    f.select({a});
    QVERIFY(!fill->solidColorButton()->isEnabled());
    QVERIFY(!fill->gradientBar()->isEnabled());
    QVERIFY(!outline->outlineColorButton()->isEnabled());
    f.select({b});
    QVERIFY(fill->solidColorButton()->isEnabled());
}

void TestPanels::rotationPresets()
{
    PanelFixture f;
    ScenixPrototype* a = f.add(SHAPE_RECT);
    ScenixPrototype* b = f.add(SHAPE_RECT, nullptr, QRectF(40, 5, 20, 12));
    RotationPart* r = f.container->rotationPart();
    f.select({a});
    r->rotationAngleBox()->setValue(30);
    // 30 degrees matches none of the presets, so no button stays checked, and the dial follows the
    // box.
    QCOMPARE(r->checkedPreset(), -1);
    QCOMPARE(r->rotationDial()->value(), 30);
    f.select({b});
    r->preset(3)->click();
    QCOMPARE(b->objIniAngle(), 270);
    // The panel must show the angle of whichever object is selected, not the last one entered: 30
    // without a preset, then 270 with preset 3.
    f.select({a});
    QCOMPARE(r->rotationAngleBox()->value(), 30);
    QCOMPARE(r->checkedPreset(), -1);
    f.select({b});
    QCOMPARE(r->checkedPreset(), 3);
    // The preset of the angle the object has: a turn by 0, still a step.
    const int steps = f.stack()->count();
    // The stored turn is the difference from the present angle, so 270 to 270 is recorded as 0.
    r->preset(3)->click();
    QCOMPARE(f.stack()->count(), steps + 1);
    QCOMPARE(b->objRotateAngle(), 0);
    // Different angles show the first with "0°" checked.
    f.select({a, b});
    QCOMPARE(r->targets().size(), 2);
    QCOMPARE(r->rotationAngleBox()->value(), r->targets().first()->objIniAngle());
    // Preset 0 is checked even though the box shows the first object's angle.
    QCOMPARE(r->checkedPreset(), 0);
    r->rotationAngleBox()->setValue(45);
    QCOMPARE(r->checkedPreset(), 5);
    // The angle is absolute: objects that stood at 30 and 270 both end at 45, in a single step.
    QCOMPARE(a->objIniAngle(), 45);
    QCOMPARE(b->objIniAngle(), 45);
    QCOMPARE(f.stack()->count(), steps + 2);
    // Protected objects turn too.
    a->setIsProtect(true);
    f.select({a});
    // The box has to follow the dial up to its last whole degree.
    r->rotationDial()->setValue(359);
    QCOMPARE(a->objIniAngle(), 359);
    QCOMPARE(r->rotationAngleBox()->value(), 359);
}

// The rows shown, and with them the panel's height, depend on the kind of picture, its source and
// the gradient effect. The radial effect gives a height of 43, and the rows for a file rule add 10
// to that.
void TestPanels::pictureRows()
{
    PanelFixture f;
    ScenixPrototype* file = f.add(SHAPE_PICTURE_FILE);
    auto* db = qobject_cast<ScenixPicture*>(f.add(SHAPE_DATABASE_PICTURE, nullptr, QRectF(40, 5, 20, 20)));
    db->setPictureSourceType(PICTURE_SOURCE_FILE_RULE);
    PicturePart* p = f.container->picturePart();
    f.select({file});
    QVERIFY(p->sourceRow()->isHidden());
    QVERIFY(p->ruleRows()->isHidden());
    QVERIFY(p->pathBox()->isHidden());
    p->gradientCombo()->setCurrentIndex(2);
    QCOMPARE(p->expandedHeight(), 43.0);
    QVERIFY(!p->centerRadiusRow()->isHidden());
    QVERIFY(!p->radialBlock()->isHidden());
    QVERIFY(p->linearBlock()->isHidden());

    const bool pathFlag = db->isReadImgPath();
    // A database picture set to the file rule comes up as entry 1, with the rule rows shown. Its
    // path box is visible but cannot be changed.
    f.select({db});
    QCOMPARE(p->sourceCombo()->currentIndex(), 1);
    QVERIFY(!p->ruleRows()->isHidden());
    QVERIFY(!p->digitsBox()->isHidden());
    QVERIFY(!p->pathBox()->isHidden());
    QVERIFY(!p->pathBox()->isEnabled());
    p->gradientCombo()->setCurrentIndex(2);
    QCOMPARE(p->expandedHeight(), 53.0);
    // Entry 2 hides the digits and shows the path box as checked. That is display only: the
    // object's own flag keeps its value.
    p->sourceCombo()->setCurrentIndex(2);
    QVERIFY(p->digitsBox()->isHidden());
    QVERIFY(p->pathBox()->isChecked());
    QCOMPARE(db->isReadImgPath(), pathFlag);
    // Entry 0 has no rule rows, so the extra 10 goes and the path box can be used again.
    p->sourceCombo()->setCurrentIndex(0);
    QVERIFY(p->ruleRows()->isHidden());
    QVERIFY(p->pathBox()->isEnabled());
    QCOMPARE(p->expandedHeight(), 43.0);

    // Back to the image-file picture: its own gradient height alone.
    p->sourceCombo()->setCurrentIndex(1);
    f.select({file});
    QCOMPARE(p->expandedHeight(), 43.0);

    // Without a connection the path box stays hidden.
    p->onDbConnectionChanged(false);
    f.select({db});
    QVERIFY(p->pathBox()->isHidden());
}

// The gradient colours, rule folder and digits are written straight to the picture, so they appear
// in the object while the undo stack stays empty throughout.
void TestPanels::pictureDirectChanges()
{
    PanelFixture f;
    auto* db = qobject_cast<ScenixPicture*>(f.add(SHAPE_DATABASE_PICTURE));
    db->setPictureSourceType(PICTURE_SOURCE_FILE_RULE);
    db->setPictureRuleFolderPath(QStringLiteral("/kept"));
    // Clears the flag after the setup calls, so that the check below shows whether selecting alone
    // marks the picture as modified.
    db->setIsModified(false);
    f.select({db});
    QVERIFY(!db->isModified());
    PicturePart* p = f.container->picturePart();
    p->gradientBar()->setStartColor(QColor(Qt::red));
    QCOMPARE(db->gradientPrcssStartColor(), QColor(Qt::red));
    // A null answer stands for a folder dialog that was cancelled, and the stored folder has to
    // stay.
    DialogAnswers::queue(QString());
    p->browseButton()->click();
    QCOMPARE(db->pictureRuleFolderPath(), QStringLiteral("/kept"));
    const QString folder = QDir::tempPath();
    DialogAnswers::queue(folder);
    p->browseButton()->click();
    QCOMPARE(db->pictureRuleFolderPath(), folder);
    QCOMPARE(p->folderEdit()->toolTip(), folder);
    DialogAnswers::clear();
    const QString digits = db->pictureRuleNumDigits();
    // Changing the number is not enough: it reaches the picture only when editing is finished, a
    // signal that is sent by hand here.
    p->digitsBox()->setValue(digits.toInt() + 1);
    QCOMPARE(db->pictureRuleNumDigits(), digits);
    emit p->digitsBox()->editingFinished();
    QCOMPARE(db->pictureRuleNumDigits(), QString::number(digits.toInt() + 1));
    QCOMPARE(f.stack()->count(), 0);
}

void TestPanels::pictureCrop()
{
    PanelFixture f;
    auto* picture = qobject_cast<ScenixPicture*>(f.add(SHAPE_PICTURE_FILE));
    QImage source(40, 20, QImage::Format_ARGB32);
    source.fill(Qt::blue);
    picture->setPictureImage(source);
    f.select({picture});
    PicturePart* p = f.container->picturePart();
    QSize asked;
    bool accept = false;
    // Replaces the dialog with a function that records the size it is asked for. It fills the
    // output even when it returns false, so the test shows that the return value alone decides
    // whether the picture changes.
    p->setCropRunner([&](const QImage& image, const QSize& size, QImage* out) {
        asked = size;
        *out = image.copy(0, 0, 10, 10);
        return accept;
    });
    p->cropButton()->click();
    QCOMPARE(f.stack()->count(), 0);
    const QRectF r = picture->boundingRect();
    // The size passed on is the object's bounding rectangle in scene units, rounded, and not the
    // 40x20 pixels of the picture.
    QCOMPARE(asked, QSize(qRound(r.width()), qRound(r.height())));
    accept = true;
    p->cropButton()->click();
    // Accepting replaces the picture in one step, and undo brings back the uncropped one.
    QCOMPARE(f.stack()->count(), 1);
    QCOMPARE(picture->pictureImage().size(), QSize(10, 10));
    f.undo();
    QCOMPARE(picture->pictureImage().size(), QSize(40, 20));

    // A picture dragged past its opposite side still has its shape: the
    // dialog is asked for that proportion, which the cropper can fit to
    // (it has no use for a negative side).
    picture->setBoundingRect(QRectF(r.x(), r.y(), -r.width(), r.height()));
    accept = false;
    p->cropButton()->click();
    // Both sides are positive again: the request for a width of -r.width() equals the one made
    // before the flip.
    QCOMPARE(asked, QSize(qRound(r.width()), qRound(r.height())));
    ImageCropper cropper;
    cropper.setProportion(asked);
    QCOMPARE(cropper.proportion(), QSizeF(asked));
    // The face's own Crop (its context menu) asks the same.
    asked = QSize();
    f.manage()->setCropDialog([&](const QImage&, const QSize& size, QImage*) {
        asked = size;
        return false;
    });
    f.manage()->onClickedCropRequested(picture);
    QCOMPARE(asked, QSize(qRound(r.width()), qRound(r.height())));
}

// Opens the real crop dialog from the panel and checks that the picture part is its parent, which
// keeps it above the panel. Rejecting it must leave the undo stack empty.
void TestPanels::pictureCropDialogOverThePanel()
{
    PanelFixture f;
    auto* picture = qobject_cast<ScenixPicture*>(f.add(SHAPE_PICTURE_FILE));
    QImage source(40, 20, QImage::Format_ARGB32);
    source.fill(Qt::blue);
    picture->setPictureImage(source);
    f.select({picture});
    PicturePart* p = f.container->picturePart();
    // The real dialog: its parent is read and it is closed once it is up.
    QWidget* parent = nullptr;
    bool shown = false;
    // Clicking the button blocks until the dialog closes, so the timer has to be running
    // beforehand to read the parent and reject it from within.
    auto* poll = new QTimer;
    poll->setInterval(5);
    connect(poll, &QTimer::timeout, poll, [poll, &parent, &shown] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        // Read while the dialog is open, since the pointer to it is not used after it has closed.
        parent = dialog->parentWidget();
        shown = true;
        dialog->reject();
    });
    poll->start();
    p->cropButton()->click();
    // Without this check, a click that opened no dialog would show up only as a wrong parent.
    QVERIFY(shown);
    QCOMPARE(parent, static_cast<QWidget*>(p));
    QCOMPARE(f.stack()->count(), 0);
}

QTEST_MAIN(TestPanels)
#include "tst_panels.moc"
