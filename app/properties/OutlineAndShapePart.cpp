/*
 * Edits the outline and the clip shape of one object or a selection. setObj and setObjs lead to
 * syncFromObj, which fills the widgets with signals blocked and lets applyShapeLayout show the
 * parameters that fit the shape. User changes run the other way: a handler reads its widget,
 * collects the old values and pushes one command. In the handlers a single obj takes precedence
 * over the list objs, and with neither bound nothing is pushed.
 */
#include "properties/OutlineAndShapePart.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>

#include "design/commands/ItemCommand.h"
#include "design/commands/ShapeCommand.h"
#include "design/face/ObjManage.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoColor.h"
#include "pavo/PavoContainer.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "scenix/scenixprototype.h"

namespace {

PavoLabel* caption(const QString& text)
{
    auto* label = new PavoLabel(text, 1);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

OutlineAndShapePart::OutlineAndShapePart(bool expanded)
    : AbstractPart(tr("Outline and Shape"), 23, expanded, nullptr, 1)
    , m_style(new PavoComboBox(0))
    , m_color(new PavoColorButton(QColor(QStringLiteral("#108ee9"))))
    , m_width(new PavoDoubleSpinbox(0.01, 9999, 0.1))
    , m_shapeGroup(new QButtonGroup(this))
    , m_rect(createShapeButton(QStringLiteral(":/Shapes/images/rect.svg")))
    , m_rounded(createShapeButton(QStringLiteral(":/Shapes/images/rounded_rect.svg")))
    , m_ellipse(createShapeButton(QStringLiteral(":/Shapes/images/circle.svg")))
    , m_polygon(createShapeButton(QStringLiteral(":/Shapes/images/triangle.svg")))
    , m_paramLabel(new PavoLabel(tr("Param."), 0))
    , m_xRadius(new PavoDoubleSpinbox(0, 9999, 0.1))
    , m_yRadius(new PavoDoubleSpinbox(0, 9999, 0.1))
    , m_edge(new PavoSpinbox(3, 9999, 1))
    , m_startAngle(new PavoSpinbox(0, 359, 1))
    , m_firstCaption(new PavoLabel(QString(), 1))
    , m_secondCaption(new PavoLabel(QString(), 1))
{
    // Exclusive, so that checking one button in syncFromObj releases the one checked before.
    m_shapeGroup->setExclusive(true);
    for (PavoButton* b : {m_rect, m_rounded, m_ellipse, m_polygon})
        m_shapeGroup->addButton(b);
    buildOutlineSection();
    addSeparator();
    buildShapeSection();
    contentContainer()->addStretch();

    // Connections come after the sections are built, since filling the style box already changes
    // its current index.
    connect(m_color, &PavoColorButton::showPopup, this,
            [this](QPoint pos, QColor color) { emit colorPopupRequest(m_color, pos, color); });
    connect(m_style, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OutlineAndShapePart::onLineStyleChanged);
    connect(m_width, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &OutlineAndShapePart::onLineWidthChanged);
    connect(m_color, &PavoColorButton::colorChanged, this, &OutlineAndShapePart::onOutlineColorChanged);
    for (PavoButton* b : {m_rect, m_rounded, m_ellipse, m_polygon})
        connect(b, &QPushButton::clicked, this, &OutlineAndShapePart::onShapeSelected);
    connect(m_xRadius, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &OutlineAndShapePart::onXRadiusChanged);
    connect(m_yRadius, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &OutlineAndShapePart::onYRadiusChanged);
    connect(m_edge, QOverload<int>::of(&QSpinBox::valueChanged), this, &OutlineAndShapePart::onEdgeNumChanged);
    connect(m_startAngle, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &OutlineAndShapePart::onStartAngleChanged);
}

// Runs in the constructor's initializer list while later members are still unset, so it must not
// read members.
PavoButton* OutlineAndShapePart::createShapeButton(const QString& iconPath)
{
    auto* button = new PavoButton(QIcon(iconPath), QSizeF(2.25, 2.25), 2);
    button->setRemSize(3.5, 3.5);
    button->setBorderRadius(QStringLiteral("3"));
    button->setBackgroundColor(QStringLiteral("#ffffff"));
    button->setHoverBackgroundColor(QStringLiteral("#ddf6ef"));
    button->setPressedBackgroundColor(QStringLiteral("#ddf6ef"));
    button->setCheckedBackgroundColor(QStringLiteral("#ddf6ef"));
    button->setHoverBorderColor(QStringLiteral("#13b585"));
    button->setPressedBorderColor(QStringLiteral("#138765"));
    button->setCheckedBorderColor(QStringLiteral("#08a274"));
    button->updateStyleSheet();
    return button;
}

void OutlineAndShapePart::buildOutlineSection()
{
    m_style->setRemSize(8.17, 2.17);
    m_style->setIconSize(QSize(63, 2));
    // The text entry at index 0 makes the combo index equal the pen style number: 0 for no
    // outline, 1 to 5 for the icons in this order. Reordering the items would assign wrong styles.
    m_style->addItem(tr("No Outline"));
    for (const char* icon : {"solid_line", "dash_line", "dot_line", "dot_dash_line", "dash_dot_dot_line"})
        m_style->addItem(QIcon(QStringLiteral(":/Lines/images/%1.svg").arg(QLatin1String(icon))), QString());
    m_color->setRemSize(8.17, 2.17);
    m_width->setRemSize(9.17, 2.17);
    auto* grid = new QGridLayout;
    grid->addWidget(new PavoLabel(tr("Outline"), 0), 0, 0);
    grid->addWidget(m_style, 0, 1, 1, 2);
    grid->addWidget(m_color, 0, 3, 1, 2);
    grid->addWidget(caption(tr("style")), 1, 1, 1, 2);
    grid->addWidget(caption(tr("color")), 1, 3, 1, 2);
    grid->addWidget(m_width, 2, 1, 1, 2);
    grid->addWidget(caption(tr("line width(mm)")), 3, 1, 1, 2);
    addLayout(grid);
}

void OutlineAndShapePart::buildShapeSection()
{
    for (PavoDoubleSpinbox* box : {m_xRadius, m_yRadius})
        box->setRemSize(8, 2.17);
    m_edge->setRemSize(8, 2.17);
    m_startAngle->setRemSize(8, 2.17);
    m_startAngle->setSuffix(QStringLiteral("°"));
    m_firstCaption->setAlignment(Qt::AlignHCenter);
    m_secondCaption->setAlignment(Qt::AlignHCenter);
    auto* grid = new QGridLayout;
    grid->addWidget(new PavoLabel(tr("Shape"), 0), 1, 0);
    auto* buttons = new QHBoxLayout;
    for (PavoButton* b : {m_rect, m_rounded, m_ellipse, m_polygon})
        buttons->addWidget(b);
    grid->addLayout(buttons, 1, 1, 1, 4);
    grid->addWidget(m_paramLabel, 2, 0);
    // The x radius and the edge count share one grid cell, as do the y radius and the start angle.
    // applyShapeLayout must keep one of each pair hidden, or they would overlap.
    grid->addWidget(m_xRadius, 2, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(m_edge, 2, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(m_yRadius, 2, 3, 1, 2, Qt::AlignCenter);
    grid->addWidget(m_startAngle, 2, 3, 1, 2, Qt::AlignCenter);
    grid->addWidget(m_firstCaption, 3, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(m_secondCaption, 3, 3, 1, 2, Qt::AlignCenter);
    addLayout(grid);
}

void OutlineAndShapePart::setObj(ScenixPrototype* object)
{
    AbstractPart::setObj(object);
    if (obj)
        syncFromObj();
}

void OutlineAndShapePart::setObjs(const QVector<ScenixPrototype*>& objects)
{
    AbstractPart::setObjs(objects);
    if (!objs.isEmpty())
        syncFromObj();
}

// Sets the state outright and does not count nested calls: the first call with false unblocks the
// widgets. An input added to this part belongs in this list too, or syncFromObj would push
// commands for it.
void OutlineAndShapePart::blockWidgetSignals(bool block)
{
    for (QObject* o : std::initializer_list<QObject*>{m_style, m_color, m_width, m_rect, m_rounded, m_ellipse,
                                                      m_polygon, m_xRadius, m_yRadius, m_edge, m_startAngle})
        o->blockSignals(block);
}

// Rectangle and ellipse take no parameters, so the whole row is hidden and the section gets
// shorter. The two other shapes share the row and its captions. An unknown shape leaves the layout
// as it is.
void OutlineAndShapePart::applyShapeLayout(int shape)
{
    switch (shape) {
    case CLIP_RECT:
    case CLIP_ELLIPSE:
        for (QWidget* w : std::initializer_list<QWidget*>{m_paramLabel, m_xRadius, m_yRadius, m_edge, m_startAngle,
                                                          m_firstCaption, m_secondCaption})
            w->hide();
        updateExpandedHeight(18);
        break;
    case CLIP_ROUNDRECT:
    case CLIP_POLYGON: {
        const bool rounded = shape == CLIP_ROUNDRECT;
        m_paramLabel->show();
        m_firstCaption->show();
        m_secondCaption->show();
        m_xRadius->setVisible(rounded);
        m_yRadius->setVisible(rounded);
        m_edge->setVisible(!rounded);
        m_startAngle->setVisible(!rounded);
        // One pair of captions serves both shapes, so the text has to change along with the
        // visible boxes.
        m_firstCaption->setText(rounded ? tr("x radius(mm)") : tr("edge"));
        m_secondCaption->setText(rounded ? tr("y radius(mm)") : tr("start angle"));
        updateExpandedHeight(23);
        break;
    }
    default:
        break;
    }
}

// Shows the values of obj, or of the first selected object if there is no single one. Only style
// and shape are compared across the selection; width, colour and shape parameters come from the
// reference object even when the others differ.
void OutlineAndShapePart::syncFromObj()
{
    ScenixPrototype* ref = obj ? obj : (objs.isEmpty() ? nullptr : objs.first());
    if (!ref)
        return;
    blockWidgetSignals(true);
    bool mixedStyle = false;
    bool mixedShape = false;
    // With a single object and an empty list the loop does not run and both flags stay false.
    for (ScenixPrototype* o : objs) {
        mixedStyle = mixedStyle || o->objBorderPenStyle() != ref->objBorderPenStyle();
        mixedShape = mixedShape || o->objClipShape() != ref->objClipShape();
    }
    const int style = int(ref->objBorderPenStyle());
    // A mixed selection shows entry 0, so styles 1 and 2 together do not pose as either one. A
    // style outside 0 to 5 leaves the box unchanged.
    if (mixedStyle)
        m_style->setCurrentIndex(0);
    else if (style >= 0 && style <= 5)
        m_style->setCurrentIndex(style);
    // This QColor constructor ignores the alpha byte, so the button shows the colour opaque.
    m_color->setCurrentColor(QColor(QRgb(ref->objBorderColor())));
    m_color->setEnabled(!ref->isGrayscaleMode());
    m_width->setValue(ref->objBorderWidthPhy());
    // Mixed shapes are shown as a rectangle, which also hides parameters that would fit only some
    // of the objects.
    const int shape = mixedShape ? int(CLIP_RECT) : int(ref->objClipShape());
    PavoButton* button = shape == CLIP_RECT       ? m_rect
                         : shape == CLIP_ELLIPSE   ? m_ellipse
                         : shape == CLIP_ROUNDRECT ? m_rounded
                         : shape == CLIP_POLYGON   ? m_polygon
                                                   : nullptr;
    // A shape without a button leaves both the checked button and the parameter row as they were.
    if (button) {
        button->setChecked(true);
        applyShapeLayout(shape);
    }
    m_xRadius->setValue(ref->objOvalXRadius());
    m_yRadius->setValue(ref->objOvalYRadius());
    m_edge->setValue(ref->objPolygonNum());
    // The box holds whole degrees, so 45.7 shows as 45. As signals are blocked, the shortened
    // value is not written back to the object.
    m_startAngle->setValue(int(ref->objPolygonStartAngle()));
    blockWidgetSignals(false);
}

void OutlineAndShapePart::onLineStyleChanged()
{
    const int index = m_style->currentIndex();
    // An index of -1 or beyond the last entry counts as 0, no outline.
    const int style = index >= 1 && index <= 5 ? index : 0;
    if (obj) {
        push(new LineTypeCommand(obj, int(obj->objBorderPenStyle()), style));
    } else if (!objs.isEmpty()) {
        QVector<int> old;
        for (ScenixPrototype* o : objs)
            old.append(int(o->objBorderPenStyle()));
        push(new LineTypeCommand(objs, old, style));
    }
}

// Goes to the manager directly rather than through push, because it also needs it to update the
// objects. Without a manager the change is dropped.
void OutlineAndShapePart::onLineWidthChanged()
{
    ObjManage* manage = objManage();
    if (!manage)
        return;
    const double width = m_width->value();
    if (obj) {
        // Comes before the old width is read, so that the command records the value as it stands
        // after this update.
        manage->updateBorderWidth(obj);
        manage->pushCommand(new LineWidthCommand(obj, manage, obj->objBorderWidthPhy(), width));
    } else if (!objs.isEmpty()) {
        QVector<double> old;
        for (ScenixPrototype* o : objs) {
            manage->updateBorderWidth(o);
            old.append(o->objBorderWidthPhy());
        }
        manage->pushCommand(new LineWidthCommand(objs, manage, old, width));
    }
}

void OutlineAndShapePart::onOutlineColorChanged(QColor color)
{
    // rgb() sets the alpha byte to 255, so the new colour is opaque whatever was picked.
    const unsigned int rgb = color.rgb();
    if (obj) {
        push(new LineColorCommand(obj, obj->objBorderColor(), rgb));
    } else if (!objs.isEmpty()) {
        QVector<unsigned int> old;
        for (ScenixPrototype* o : objs)
            old.append(o->objBorderColor());
        push(new LineColorCommand(objs, old, rgb));
    }
}

// Connected to clicked, which setChecked does not emit, so a sync never ends up here. The clicked
// button is found through sender(), hence the method only makes sense as a slot of the four shape
// buttons.
void OutlineAndShapePart::onShapeSelected()
{
    QObject* from = sender();
    int shape = CLIP_RECT;
    if (from == m_rect || from == m_rounded || from == m_ellipse || from == m_polygon) {
        shape = from == m_rect ? CLIP_RECT : from == m_rounded ? CLIP_ROUNDRECT : from == m_ellipse ? CLIP_ELLIPSE
                                                                                                 : CLIP_POLYGON;
        // The row is switched at once, without waiting for a sync from the object.
        applyShapeLayout(shape);
    }
    if (obj) {
        push(new ShapeCommand(obj, int(obj->objClipShape()), shape));
    } else if (!objs.isEmpty()) {
        QVector<int> old;
        for (ScenixPrototype* o : objs)
            old.append(int(o->objClipShape()));
        push(new ShapeCommand(objs, old, shape));
    }
}

// Both radii travel in one command. Changing x therefore also sends the y now shown, and for a
// selection that one pair is the new value for the whole list, while the old radii are kept per
// object.
void OutlineAndShapePart::pushRadius()
{
    const double x = m_xRadius->value();
    const double y = m_yRadius->value();
    if (obj) {
        push(new ShapeRadiusCommand(obj, obj->objOvalXRadius(), obj->objOvalYRadius(), x, y));
    } else if (!objs.isEmpty()) {
        QVector<double> oldX, oldY;
        for (ScenixPrototype* o : objs) {
            oldX.append(o->objOvalXRadius());
            oldY.append(o->objOvalYRadius());
        }
        push(new ShapeRadiusCommand(objs, oldX, oldY, x, y));
    }
}

void OutlineAndShapePart::onXRadiusChanged()
{
    pushRadius();
}

void OutlineAndShapePart::onYRadiusChanged()
{
    pushRadius();
}

// The polygon's old edge counts are stored per object, in the order of objs, next to the single
// new count.
void OutlineAndShapePart::onEdgeNumChanged()
{
    const int edges = m_edge->value();
    if (obj) {
        push(new ShapeSideCommand(obj, obj->objPolygonNum(), edges));
    } else if (!objs.isEmpty()) {
        QVector<int> old;
        for (ScenixPrototype* o : objs)
            old.append(o->objPolygonNum());
        push(new ShapeSideCommand(objs, old, edges));
    }
}

void OutlineAndShapePart::onStartAngleChanged()
{
    // The old angle keeps its fraction so that undo restores it exactly.
    const double angle = m_startAngle->value();
    // If an object at 45.7 is shown as 45 and the user steps up once, the command gets 45.7 as old
    // and 46 as new.
    if (obj) {
        push(new ShapeAngleCommand(obj, obj->objPolygonStartAngle(), angle));
    } else if (!objs.isEmpty()) {
        QVector<double> old;
        for (ScenixPrototype* o : objs)
            old.append(o->objPolygonStartAngle());
        push(new ShapeAngleCommand(objs, old, angle));
    }
}
