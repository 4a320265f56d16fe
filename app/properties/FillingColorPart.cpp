/*
 * Edits the fill of one object or of a selection: none, solid, or a linear, radial or conical
 * gradient. A widget's slot pushes a command with the targets' old values and the new one, and
 * syncFromObj brings the stored state back into the widgets with their signals blocked. The
 * gradient kinds share the same stored numbers: X1/Y1 and X2/Y2 are the line's ends for linear but
 * centre and focal point for radial, while objGradientAngle holds a radius for radial and degrees
 * for conical.
 */
#include "properties/FillingColorPart.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

#include "design/commands/FillColor.h"
#include "design/commands/ItemCommand.h"
#include "pavo/PavoColor.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "scenix/scenixprototype.h"
#include "common/tools/Tools.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Indexed by the row of m_fillType. The item list in the constructor, the heights in showGroups
// and the switch in syncFromObj follow the same order, so a new fill type has to be added to all
// of them.
const int kBrushOfIndex[] = {Qt::NoBrush, Qt::SolidPattern, Qt::LinearGradientPattern,
                             Qt::RadialGradientPattern, Qt::ConicalGradientPattern};

// Corner and edge-midpoint values come out exact rather than a last bit off.
double snap(double v)
{
    // Rounds to 12 decimals, so an end that comes out near 1e-16 becomes 0.
    return std::round(v * 1e12) / 1e12;
}

// Tells whether a point lies on the outline of the unit square, with a slack of 1e-9. (0, 0.5)
// does; (0.5, 0.5) is inside but on no edge; (0, 2) is in line with an edge but outside.
bool onBorder(const QPointF& p)
{
    const double e = 1e-9;
    const bool inside = p.x() > -e && p.x() < 1 + e && p.y() > -e && p.y() < 1 + e;
    const bool edge = std::abs(p.x()) < e || std::abs(p.x() - 1) < e || std::abs(p.y()) < e
                      || std::abs(p.y() - 1) < e;
    return inside && edge;
}

PavoLabel* rowLabel(const QString& text, double width = 6)
{
    auto* label = new PavoLabel(text, 0);
    label->setRemWidth(width);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// A layout cannot be hidden, so rows that come and go are wrapped in a widget that showGroups can
// switch. setLayout makes this widget the owner of the layout and the parent of the widgets in it.
QWidget* rowWidget(QBoxLayout* layout)
{
    auto* w = new QWidget;
    layout->setContentsMargins(0, 0, 0, 0);
    w->setLayout(layout);
    return w;
}

// The layout is returned without a parent, so the caller must hand it to another layout or a
// widget. The stretch at the end keeps the row's widgets to the left.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets)
{
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        h->addWidget(w);
    h->addStretch();
    return h;
}

// The conical angle uses this too, with a maximum of 359 and no suffix, so the value is not always
// a percentage.
PavoDoubleSpinbox* percentBox(double max, const QString& suffix)
{
    auto* box = new PavoDoubleSpinbox(0, max, 0.1);
    box->setSuffix(suffix);
    box->setRemSize(8.17, 2.17);
    return box;
}

} // namespace

// Returns a line through the centre of the unit square at the given angle, with both ends on the
// border. t is half its length: dividing 0.5 by the larger of |cos| and |sin| makes that axis
// reach exactly 0 and 1. At 30 degrees t is about 0.577 and the line runs from (0, 0.211) to (1,
// 0.789). The divisor is at least about 0.707, so it cannot be zero.
QLineF FillingColorPart::linearPoints(int angle)
{
    const double a = angle * kPi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double t = 0.5 / std::max(std::abs(c), std::abs(s));
    return QLineF(snap(0.5 - t * c), snap(0.5 - t * s), snap(0.5 + t * c), snap(0.5 + t * s));
}

// Reverses linearPoints for whole degrees. A line without length, or with an end off the border,
// has no such angle and reads as 0, for example when both points are (0.5, 0.5).
int FillingColorPart::linearAngle(const QLineF& line)
{
    if (!onBorder(line.p1()) || !onBorder(line.p2()) || line.p1() == line.p2())
        return 0;
    const double deg = std::atan2(line.dy(), line.dx()) * 180.0 / kPi;
    // atan2 gives -180 to 180, while the widgets hold 0 to 359: the line from (0, 1) to (1, 0)
    // gives -45 and becomes 315.
    int a = int(std::lround(deg)) % 360;
    if (a < 0)
        a += 360;
    return a;
}

FillingColorPart::FillingColorPart(bool expanded)
    : AbstractPart(tr("Filling"), 18, expanded, nullptr, 1)
    , m_fillType(new PavoComboBox(0))
    , m_solidColor(new PavoColorButton(QColor(QStringLiteral("#108ee9"))))
    , m_gradientBar(new PavoGradientBar(19.5, 2.17))
    , m_linearAngle(new PavoSpinbox(0, 359, 1))
    , m_linearDial(new PavoDial)
    , m_radialCX(percentBox(100, QStringLiteral(" %")))
    , m_radialCY(percentBox(100, QStringLiteral(" %")))
    , m_radialFX(percentBox(100, QStringLiteral(" %")))
    , m_radialFY(percentBox(100, QStringLiteral(" %")))
    , m_radialR(percentBox(100, QStringLiteral(" %")))
    , m_conicalXSlider(new PavoSlider(8.17, 3))
    , m_conicalYSlider(new PavoSlider(8.17, 3))
    , m_conicalX(percentBox(100, QString()))
    , m_conicalY(percentBox(100, QString()))
    , m_conicalAngle(percentBox(359, QString()))
{
    // 3 German, 4 French: wider captions.
    const int language = Tools::languageIndex;
    const double wide = language == 3 ? 9 : 6;
    const double typeWidth = language == 3 ? 9 : language == 4 ? 12 : 6;

    m_fillType->setRemSize(15.33, 2.17);
    m_fillType->addItems({tr("None"), tr("Solid"), tr("Linear Gradient"), tr("Radial Gradient"),
                          tr("Conical Gradient")});
    addLayout(row({rowLabel(tr("Fill type"), typeWidth), m_fillType}));

    m_solidColor->setRemSize(8.17, 2.17);
    m_solidRow = rowWidget(row({rowLabel(tr("Color"), wide), m_solidColor}));
    addWidget(m_solidRow);

    m_gradientRow = rowWidget(row({rowLabel(tr("Color"), wide), m_gradientBar}));
    addWidget(m_gradientRow);

    m_linearAngle->setSuffix(QStringLiteral("°"));
    m_linearAngle->setRemSize(8.17, 2.17);
    // The dial has the same range as the spin box, so either can take the other's value unchanged;
    // wrapping joins 359 to 0.
    m_linearDial->setRange(0, 359);
    m_linearDial->setWrapping(true);
    m_linearDial->setRemSize(3.33, 3.33);
    m_linearRow = rowWidget(row({rowLabel(tr("Angle"), wide), m_linearAngle, m_linearDial}));
    addWidget(m_linearRow);

    auto* radial = new QVBoxLayout;
    radial->addLayout(row({rowLabel(tr("Center X"), wide), m_radialCX}));
    radial->addLayout(row({rowLabel(tr("Center Y"), wide), m_radialCY}));
    radial->addLayout(row({rowLabel(tr("Focal X"), wide), m_radialFX}));
    radial->addLayout(row({rowLabel(tr("Focal Y"), wide), m_radialFY}));
    radial->addLayout(row({rowLabel(tr("Radius"), wide), m_radialR}));
    m_radialGroup = rowWidget(radial);
    addWidget(m_radialGroup);

    // The sliders start at 1 and the boxes at 0. With 0 in a box its slider rests at 1, and
    // because the slider's signal is blocked at that moment the box keeps its 0.
    m_conicalXSlider->setRange(1, 100);
    m_conicalYSlider->setRange(1, 100);
    auto* conical = new QVBoxLayout;
    conical->addLayout(row({rowLabel(tr("Center X"), wide), m_conicalXSlider, m_conicalX}));
    conical->addLayout(row({rowLabel(tr("Center Y"), wide), m_conicalYSlider, m_conicalY}));
    conical->addLayout(row({rowLabel(tr("Angle"), wide), m_conicalAngle}));
    m_conicalGroup = rowWidget(conical);
    addWidget(m_conicalGroup);

    // Connected after the items and ranges are set, so the setup above reaches no slot.
    connect(m_fillType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FillingColorPart::onFillTypeChanged);
    connect(m_solidColor, &PavoColorButton::showPopup, this,
            [this](QPoint pos, QColor color) { emit colorPopupRequest(m_solidColor, pos, color); });
    connect(m_solidColor, &PavoColorButton::colorChanged, this, &FillingColorPart::onSolidColorChanged);
    connect(m_gradientBar, &PavoGradientBar::colorPopupRequest, this,
            [this](QPoint pos, QColor color) { emit gradientColorPopupRequest(m_gradientBar, pos, color); });
    connect(m_gradientBar, &PavoGradientBar::selectedStartColor, this,
            &FillingColorPart::onSelectedGradientStartColor);
    connect(m_gradientBar, &PavoGradientBar::selectedEndColor, this, &FillingColorPart::onSelectedGradientEndColor);
    // The spin box and the dial share one slot, which uses sender() to find out which of them
    // moved.
    connect(m_linearAngle, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FillingColorPart::onLinearAngleChanged);
    connect(m_linearDial, &QDial::valueChanged, this, &FillingColorPart::onLinearAngleChanged);
    const auto dbl = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    connect(m_radialCX, dbl, this, &FillingColorPart::onRadialCenterXChanged);
    connect(m_radialCY, dbl, this, &FillingColorPart::onRadialCenterYChanged);
    connect(m_radialFX, dbl, this, &FillingColorPart::onRadialFocalXChanged);
    connect(m_radialFY, dbl, this, &FillingColorPart::onRadialFocalYChanged);
    connect(m_radialR, dbl, this, &FillingColorPart::onRadialRadiusChanged);
    connect(m_conicalX, dbl, this, &FillingColorPart::onConicalXChanged);
    connect(m_conicalXSlider, &QSlider::valueChanged, this, &FillingColorPart::onConicalXChanged);
    connect(m_conicalY, dbl, this, &FillingColorPart::onConicalYChanged);
    connect(m_conicalYSlider, &QSlider::valueChanged, this, &FillingColorPart::onConicalYChanged);
    connect(m_conicalAngle, dbl, this, &FillingColorPart::onConicalAngleChanged);

    m_fillType->setCurrentIndex(0);
}

// The base call comes first because syncFromObj reads obj. Without an object the widgets keep
// their last values.
void FillingColorPart::setObj(ScenixPrototype* object)
{
    AbstractPart::setObj(object);
    if (obj)
        syncFromObj();
}

void FillingColorPart::setObjs(const QVector<ScenixPrototype*>& objects)
{
    AbstractPart::setObjs(objects);
    if (!objs.isEmpty())
        syncFromObj();
}

// A new editor has to be added to this list, or loading an object would push the loaded value back
// as an edit.
void FillingColorPart::blockWidgetSignals(bool block)
{
    for (QObject* o : std::initializer_list<QObject*>{m_fillType, m_solidColor, m_linearAngle, m_linearDial,
                                                      m_radialCX, m_radialCY, m_radialFX, m_radialFY, m_radialR,
                                                      m_conicalXSlider, m_conicalYSlider, m_conicalX, m_conicalY,
                                                      m_conicalAngle, m_gradientBar})
        o->blockSignals(block);
}

void FillingColorPart::showGroups(int index)
{
    static const double heights[] = {10, 10, 18, 28, 18};
    // An index outside 0 to 4, such as the -1 of a combo box with no current row, changes nothing
    // and is kept away from the heights array.
    if (index < 0 || index > 4)
        return;
    m_solidRow->setVisible(index == 1);
    // The three gradient kinds share one colour bar, so it shows from row 2 upwards.
    m_gradientRow->setVisible(index >= 2);
    m_linearRow->setVisible(index == 2);
    m_radialGroup->setVisible(index == 3);
    m_conicalGroup->setVisible(index == 4);
    updateExpandedHeight(heights[index]);
}

// A single object takes precedence over the list. An empty result means that there is nothing to
// edit.
QVector<ScenixPrototype*> FillingColorPart::targetsNow() const
{
    if (obj)
        return {obj};
    return objs;
}

// The commands need no variable because the parent command takes them as children and owns them.
// The old values are read here, so this has to run before the parent is pushed.
void FillingColorPart::addLinear(ScenixPrototype* o, QUndoCommand* parent, const QLineF& line)
{
    new FillGradientX1Command(o, o->objGradientX1(), line.x1(), parent);
    new FillGradientY1Command(o, o->objGradientY1(), line.y1(), parent);
    new FillGradientX2Command(o, o->objGradientX2(), line.x2(), parent);
    new FillGradientY2Command(o, o->objGradientY2(), line.y2(), parent);
}

// None and solid change the brush style alone. A gradient also needs starting coordinates, so
// style and coordinates of all targets go under one parent command. The sync at the end loads
// these starting values into the widgets.
void FillingColorPart::onFillTypeChanged(int index)
{
    showGroups(index);
    const QVector<ScenixPrototype*> targets = targetsNow();
    if (index >= 0 && index <= 4 && !targets.isEmpty()) {
        const int brush = kBrushOfIndex[index];
        if (index <= 1) {
            if (obj) {
                push(new FillColorTypeCommand(obj, int(obj->objBrushStyle()), brush));
            } else {
                // One old style per object, in the order of objs, since the objects may have had
                // different styles.
                QVector<int> old;
                for (ScenixPrototype* o : objs)
                    old.append(int(o->objBrushStyle()));
                push(new FillColorTypeCommand(objs, old, brush));
            }
        } else {
            auto* parent = new FillColor;
            for (ScenixPrototype* o : targets) {
                if (index == 2) {
                    // A horizontal line through the middle, which linearAngle reads back as 0
                    // degrees.
                    addLinear(o, parent, QLineF(0, 0.5, 1, 0.5));
                    new FillColorTypeCommand(o, int(o->objBrushStyle()), brush, parent);
                } else {
                    new FillColorTypeCommand(o, int(o->objBrushStyle()), brush, parent);
                    // Centre and focal point both start in the middle. The last command writes the
                    // shared field: 0.5 for radial, shown as 50 %, and 0 degrees for conical.
                    new FillGradientX1Command(o, o->objGradientX1(), 0.5, parent);
                    new FillGradientX2Command(o, o->objGradientX2(), 0.5, parent);
                    new FillGradientY1Command(o, o->objGradientY1(), 0.5, parent);
                    new FillGradientY2Command(o, o->objGradientY2(), 0.5, parent);
                    new FillGrandientRadiusCommand(o, o->objGradientAngle(), index == 3 ? 0.5 : 0.0, parent);
                }
            }
            push(parent);
        }
    }
    syncFromObj();
}

void FillingColorPart::onSolidColorChanged(QColor color)
{
    // QColor::rgb() returns an opaque value, so the transparency travels separately as the
    // object's opacity. For a single object a part that equals the stored value is not pushed: a
    // change of alpha alone gives one opacity command. For a list both commands are pushed without
    // comparing.
    const int alpha = color.alpha();
    const unsigned int rgb = color.rgb();
    if (obj) {
        if (obj->objOpacity() != alpha)
            push(new ItemOpacityCommand(obj, obj->objOpacity(), alpha));
        if (obj->objBrushColor() != rgb)
            push(new FillSolidCommand(obj, obj->objBrushColor(), rgb));
    } else if (!objs.isEmpty()) {
        QVector<int> opacities;
        QVector<unsigned int> colours;
        for (ScenixPrototype* o : objs) {
            opacities.append(o->objOpacity());
            colours.append(o->objBrushColor());
        }
        push(new ItemOpacityCommand(objs, opacities, alpha));
        push(new FillSolidCommand(objs, colours, rgb));
    }
}

// Pushes one command for the single object, or one for the whole list with an old value per
// object. The value is evaluated once, before the push. decltype looks at the getter's type
// without calling it, so it may name obj in the branch where obj is null. The do/while makes the
// macro a single statement.
#define PLAQUETTE_FILL_PUSH(Command, getter, value)                                                          \
    do {                                                                                                     \
        const auto v = (value);                                                                              \
        if (obj) {                                                                                           \
            push(new Command(obj, obj->getter(), v));                                                        \
        } else if (!objs.isEmpty()) {                                                                        \
            QVector<std::decay_t<decltype(obj->getter())>> old;                                              \
            for (ScenixPrototype* o : objs)                                                                  \
                old.append(o->getter());                                                                     \
            push(new Command(objs, old, v));                                                                 \
        }                                                                                                    \
    } while (false)

void FillingColorPart::onSelectedGradientStartColor(QColor color)
{
    PLAQUETTE_FILL_PUSH(FillFromColorCommand, objGradientFromClr, static_cast<unsigned int>(color.rgb()));
}

void FillingColorPart::onSelectedGradientEndColor(QColor color)
{
    PLAQUETTE_FILL_PUSH(FillToColorCommand, objGradientToClr, static_cast<unsigned int>(color.rgb()));
}

void FillingColorPart::onLinearAngleChanged()
{
    // Setting one widget from the other would run this slot again and push a second time, so both
    // stay blocked until the slot ends.
    const QSignalBlocker b1(m_linearAngle), b2(m_linearDial);
    if (sender() == m_linearAngle)
        m_linearDial->setValue(m_linearAngle->value());
    else if (sender() == m_linearDial)
        m_linearAngle->setValue(m_linearDial->value());
    const QVector<ScenixPrototype*> targets = targetsNow();
    if (targets.isEmpty())
        return;
    // The two widgets agree by now, so the dial's value stands for both. The same line is given to
    // all targets, under one parent command.
    const QLineF line = linearPoints(m_linearDial->value());
    auto* parent = new FillColor;
    for (ScenixPrototype* o : targets)
        addLinear(o, parent, line);
    push(parent);
}

// The box shows percent and the object stores a fraction, so 25 % is pushed as 0.25; syncFromObj
// multiplies by 100 on the way back. The other radial slots do the same.
void FillingColorPart::onRadialCenterXChanged()
{
    PLAQUETTE_FILL_PUSH(FillGradientX1Command, objGradientX1, m_radialCX->value() / 100);
}

void FillingColorPart::onRadialCenterYChanged()
{
    PLAQUETTE_FILL_PUSH(FillGradientY1Command, objGradientY1, m_radialCY->value() / 100);
}

void FillingColorPart::onRadialFocalXChanged()
{
    PLAQUETTE_FILL_PUSH(FillGradientX2Command, objGradientX2, m_radialFX->value() / 100);
}

void FillingColorPart::onRadialFocalYChanged()
{
    PLAQUETTE_FILL_PUSH(FillGradientY2Command, objGradientY2, m_radialFY->value() / 100);
}

// The radius is kept in objGradientAngle, the field that holds the angle of a conical fill: 50 %
// is stored there as 0.5.
void FillingColorPart::onRadialRadiusChanged()
{
    PLAQUETTE_FILL_PUSH(FillGrandientRadiusCommand, objGradientAngle, m_radialR->value() / 100);
}

// The slider holds whole numbers and the box decimals, so the pushed value comes from the box.
// Typing 33.7 moves the slider to 33; its blocked signal cannot send 33 back, and 0.337 is pushed.
void FillingColorPart::onConicalXChanged()
{
    const QSignalBlocker b1(m_conicalX), b2(m_conicalXSlider);
    if (sender() == m_conicalX)
        m_conicalXSlider->setValue(int(m_conicalX->value()));
    else if (sender() == m_conicalXSlider)
        m_conicalX->setValue(m_conicalXSlider->value());
    PLAQUETTE_FILL_PUSH(FillGradientX1Command, objGradientX1, m_conicalX->value() / 100);
}

// Coupled like the X pair: moving the slider to 40 puts 40 in the box and pushes 0.4.
void FillingColorPart::onConicalYChanged()
{
    const QSignalBlocker b1(m_conicalY), b2(m_conicalYSlider);
    if (sender() == m_conicalY)
        m_conicalYSlider->setValue(int(m_conicalY->value()));
    else if (sender() == m_conicalYSlider)
        m_conicalY->setValue(m_conicalYSlider->value());
    PLAQUETTE_FILL_PUSH(FillGradientY1Command, objGradientY1, m_conicalY->value() / 100);
}

// Degrees are stored undivided, unlike the radius that shares this field: 90 stays 90.
void FillingColorPart::onConicalAngleChanged()
{
    PLAQUETTE_FILL_PUSH(FillGrandientRadiusCommand, objGradientAngle, m_conicalAngle->value());
}

#undef PLAQUETTE_FILL_PUSH

void FillingColorPart::syncFromObj()
{
    // For a selection the first object supplies the values shown; the others are compared with it
    // by brush style alone.
    ScenixPrototype* ref = obj ? obj : (objs.isEmpty() ? nullptr : objs.first());
    if (!ref)
        return;
    blockWidgetSignals(true);
    // Row -1 leaves the box blank. It stays blank if the brush style has no case below, so such a
    // style is not shown as one of the five types.
    m_fillType->setCurrentIndex(-1);
    bool mixed = false;
    for (ScenixPrototype* o : objs)
        mixed = mixed || o->objBrushStyle() != ref->objBrushStyle();
    // Differing styles are shown as None with the option rows hidden. The objects keep their fills
    // because signals are blocked, and the block must be lifted before this early return.
    if (mixed) {
        m_fillType->setCurrentIndex(0);
        showGroups(0);
        blockWidgetSignals(false);
        return;
    }
    switch (int(ref->objBrushStyle())) {
    case Qt::NoBrush:
        m_fillType->setCurrentIndex(0);
        showGroups(0);
        break;
    case Qt::SolidPattern:
        m_fillType->setCurrentIndex(1);
        showGroups(1);
        break;
    case Qt::LinearGradientPattern: {
        m_fillType->setCurrentIndex(2);
        showGroups(2);
        const int angle = linearAngle(QLineF(ref->objGradientX1(), ref->objGradientY1(), ref->objGradientX2(),
                                             ref->objGradientY2()));
        // While signals are blocked the spin box and the dial do not follow each other, so both
        // are set. The conical sliders and boxes below need the same.
        m_linearAngle->setValue(angle);
        m_linearDial->setValue(angle);
        break;
    }
    case Qt::RadialGradientPattern:
        m_fillType->setCurrentIndex(3);
        showGroups(3);
        m_radialCX->setValue(ref->objGradientX1() * 100);
        m_radialCY->setValue(ref->objGradientY1() * 100);
        m_radialFX->setValue(ref->objGradientX2() * 100);
        m_radialFY->setValue(ref->objGradientY2() * 100);
        m_radialR->setValue(ref->objGradientAngle() * 100);
        break;
    case Qt::ConicalGradientPattern:
        m_fillType->setCurrentIndex(4);
        showGroups(4);
        m_conicalXSlider->setValue(int(ref->objGradientX1() * 100));
        m_conicalX->setValue(ref->objGradientX1() * 100);
        m_conicalYSlider->setValue(int(ref->objGradientY1() * 100));
        m_conicalY->setValue(ref->objGradientY1() * 100);
        m_conicalAngle->setValue(ref->objGradientAngle());
        break;
    default:
        break;
    }
    // In grayscale mode the colours are still shown but cannot be changed. The reference object
    // decides this for the whole selection.
    const bool colours = !ref->isGrayscaleMode();
    m_solidColor->setCurrentColor(QColor(QRgb(ref->objBrushColor())));
    m_solidColor->setEnabled(colours);
    m_gradientBar->setStartColor(QColor(QRgb(ref->objGradientFromClr())));
    // The object supplies the two end colours, so the stops are put back at the ends of the bar, 0
    // and 100.
    m_gradientBar->setStartValue(0);
    m_gradientBar->setEndColor(QColor(QRgb(ref->objGradientToClr())));
    m_gradientBar->setEndValue(100);
    m_gradientBar->setEnabled(colours);
    blockWidgetSignals(false);
}
