/*
 * Shows and edits pen style, colour and width for one line or a selection. setObj and setObjs hand
 * over to syncFromObj, which fills the widgets with their signals blocked. A user's change reaches
 * one of the three handlers, which pushes a command with the old value of the object, or a list of
 * old values for a selection, and the one new value.
 */
#include "properties/LineStylePart.h"

#include <QGridLayout>
#include <QSignalBlocker>

#include "design/commands/ItemCommand.h"
#include "pavo/PavoColor.h"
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

LineStylePart::LineStylePart(bool expanded)
    : AbstractPart(tr("Line Style"), 18, expanded, nullptr, 1)
    , m_style(new PavoComboBox(0))
    , m_color(new PavoColorButton(QColor(QStringLiteral("#108ee9"))))
    , m_width(new PavoDoubleSpinbox(0.01, 9999, 0.1))
{
    m_style->setRemSize(8.17, 2.17);
    m_style->setIconSize(QSize(63, 2));
    // The order matters: entry k stands for pen style k + 1, a shift that syncFromObj and
    // onLineStyleChanged both rely on.
    for (const char* icon : {"solid_line", "dash_line", "dot_line", "dot_dash_line", "dash_dot_dot_line"})
        m_style->addItem(QIcon(QStringLiteral(":/Lines/images/%1.svg").arg(QLatin1String(icon))), QString());
    m_color->setRemSize(8.17, 2.17);
    m_width->setRemSize(9.17, 2.17);

    auto* grid = new QGridLayout;
    grid->addWidget(new PavoLabel(tr("Line"), 0), 0, 0);
    grid->addWidget(m_style, 0, 1, 1, 2);
    grid->addWidget(m_color, 0, 3, 1, 2);
    grid->addWidget(caption(tr("style")), 1, 1, 1, 2);
    grid->addWidget(caption(tr("color")), 1, 3, 1, 2);
    grid->addWidget(m_width, 2, 1, 1, 2);
    grid->addWidget(caption(tr("line width(mm)")), 3, 1, 1, 2);
    addLayout(grid);

    // Connected after the combo box is filled, because adding the first item already moves the
    // current index from -1 to 0.
    connect(m_style, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LineStylePart::onLineStyleChanged);
    connect(m_width, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &LineStylePart::onLineWidthChanged);
    connect(m_color, &PavoColorButton::colorChanged, this, &LineStylePart::onLineColorChanged);
    // Passes the request on together with the button, so the receiver knows which one the chosen
    // colour belongs to.
    connect(m_color, &PavoColorButton::showPopup, this,
            [this](QPoint pos, QColor color) { emit colorPopupRequest(m_color, pos, color); });
}

void LineStylePart::setObj(ScenixPrototype* object)
{
    AbstractPart::setObj(object);
    if (obj)
        syncFromObj();
}

void LineStylePart::setObjs(const QVector<ScenixPrototype*>& objects)
{
    AbstractPart::setObjs(objects);
    if (!objs.isEmpty())
        syncFromObj();
}

void LineStylePart::syncFromObj()
{
    // For a selection the first object alone supplies the values shown, even where the others
    // differ.
    ScenixPrototype* ref = objs.isEmpty() ? obj : objs.first();
    if (!ref)
        return;
    const QSignalBlocker b1(m_style), b2(m_width), b3(m_color);
    // Style 3 selects entry 2. Style 0 has no entry here and gives -1, which leaves the box
    // without a selection.
    m_style->setCurrentIndex(int(ref->objBorderPenStyle()) - 1);
    m_color->setCurrentColor(QColor::fromRgba(ref->objBorderColor()));
    m_width->setValue(ref->objBorderWidthPhy());
}

void LineStylePart::onLineStyleChanged()
{
    const int index = m_style->currentIndex();
    // Without a valid entry the style falls back to 1, the first in the list.
    const int style = index >= 0 && index <= 4 ? index + 1 : 1;
    if (obj) {
        push(new LineTypeCommand(obj, int(obj->objBorderPenStyle()), style));
    } else if (!objs.isEmpty()) {
        // Old values are gathered in the order of objs, so that position n in both lists means the
        // same object.
        QVector<int> old;
        for (ScenixPrototype* o : objs)
            old.append(int(o->objBorderPenStyle()));
        push(new LineTypeCommand(objs, old, style));
    }
}

void LineStylePart::onLineWidthChanged()
{
    const double width = m_width->value();
    if (obj) {
        push(new LineWidthCommand(obj, objManage(), obj->objBorderWidthPhy(), width));
    } else if (!objs.isEmpty()) {
        QVector<double> old;
        for (ScenixPrototype* o : objs)
            old.append(o->objBorderWidthPhy());
        push(new LineWidthCommand(objs, objManage(), old, width));
    }
}

void LineStylePart::onLineColorChanged(QColor color)
{
    // rgb() always reports full opacity, so any transparency of the picked colour is dropped:
    // #80108ee9 becomes #ff108ee9.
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
