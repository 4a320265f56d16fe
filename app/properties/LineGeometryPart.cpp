/*
 * Edits the id, the printable and protect flags and the two end points of one line. setObj binds
 * the line and follows its boundingRectChanged signal, so syncFromObj refills the fields when the
 * line is changed elsewhere. In the other direction, the flag buttons push commands holding old
 * and new values, while onPositionChanged changes the line first and then pushes a command with
 * the old geometry. Signals are blocked both ways, so that filling fields does not count as an
 * edit and an edit does not refill the fields being typed in.
 */
#include "properties/LineGeometryPart.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>

#include "design/commands/ItemCommand.h"
#include "design/face/GeometryCommand.h"
#include "design/face/ObjManage.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoButtonGroup.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "properties/GeometryPart.h"
#include "scenix/scenixprototype.h"

namespace {

PavoLineEdit* endEdit()
{
    auto* edit = new PavoLineEdit(QString(), Qt::AlignHCenter, 4);
    edit->setRemSize(8.17, 2.17);
    return edit;
}

PavoLabel* unitLabel(const QString& text)
{
    auto* label = new PavoLabel(text, 1);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

// The fixed caption width makes the widgets of the rows start at the same x, and the stretch takes
// up the space left over.
QHBoxLayout* captionRow(const QString& caption, QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new PavoLabel(caption, 0);
    label->setRemWidth(6);
    row->addWidget(label);
    row->addWidget(widget);
    row->addStretch();
    return row;
}

} // namespace

LineGeometryPart::LineGeometryPart(bool expanded)
    : AbstractPart(tr("Common"), 34, expanded, nullptr, 1)
    , m_idEdit(new PavoLineEdit(QString(), Qt::AlignLeft, 0))
    , m_printable(GeometryPart::yesNoGroup(nullptr))
    , m_protect(GeometryPart::yesNoGroup(nullptr))
    , m_x1(endEdit())
    , m_y1(endEdit())
    , m_x2(endEdit())
    , m_y2(endEdit())
{
    m_idEdit->setPlaceholderText(tr("Item ID"));
    m_idEdit->setRemSize(18, 2.17);
    addLayout(captionRow(tr("ID"), m_idEdit));
    addSeparator();
    addLayout(captionRow(tr("Printable"), m_printable));
    addSeparator();
    addLayout(captionRow(tr("Protect"), m_protect));

    auto* grid = new QGridLayout;
    grid->setAlignment(Qt::AlignLeft);
    auto* position = new PavoLabel(tr("Position"), 0);
    position->setRemWidth(7);
    grid->addWidget(position, 1, 0);
    grid->addWidget(m_x1, 1, 1);
    grid->addWidget(m_y1, 1, 2);
    grid->addWidget(unitLabel(tr("x1(mm)")), 2, 1);
    grid->addWidget(unitLabel(tr("y1(mm)")), 2, 2);
    grid->addWidget(m_x2, 3, 1);
    grid->addWidget(m_y2, 3, 2);
    grid->addWidget(unitLabel(tr("x2(mm)")), 4, 1);
    grid->addWidget(unitLabel(tr("y2(mm)")), 4, 2);
    addLayout(grid);

    // textEdited fires for typing only, whereas textChanged below also fires when code sets the
    // text. That is why syncFromObj has to block the position fields.
    connect(m_idEdit, &QLineEdit::textEdited, this, &LineGeometryPart::onItemIdChanged);
    // Button 0 of a yes/no group is Yes and button 1 is No.
    connect(m_printable->button(0), &QPushButton::clicked, this, &LineGeometryPart::onClickedPrintableYesButton);
    connect(m_printable->button(1), &QPushButton::clicked, this, &LineGeometryPart::onClickedPrintableNoButton);
    connect(m_protect->button(0), &QPushButton::clicked, this, &LineGeometryPart::onClickedProtectYesButton);
    connect(m_protect->button(1), &QPushButton::clicked, this, &LineGeometryPart::onClickedProtectNoButton);
    for (PavoLineEdit* edit : {m_x1, m_y1, m_x2, m_y2})
        connect(edit, &QLineEdit::textChanged, this, &LineGeometryPart::onPositionChanged);
}

void LineGeometryPart::setObj(ScenixPrototype* object)
{
    // The old line has to be disconnected before the base class replaces obj; afterwards its
    // pointer is gone and its changes would still trigger a sync.
    if (obj)
        disconnect(obj, &ScenixPrototype::boundingRectChanged, this, &LineGeometryPart::syncFromObj);
    AbstractPart::setObj(object);
    if (!obj)
        return;
    connect(obj, &ScenixPrototype::boundingRectChanged, this, &LineGeometryPart::syncFromObj);
    syncFromObj();
}

// Turns the rectangle into two corners: x 10, y 20, width 30, height 5 shows as 10, 20 and 40, 25.
// A negative width gives an x2 smaller than x1.
void LineGeometryPart::fillEnds()
{
    const QRectF r = obj->phyRect();
    m_x1->setContent(r.x());
    m_y1->setContent(r.y());
    m_x2->setContent(r.x() + r.width());
    m_y2->setContent(r.y() + r.height());
}

void LineGeometryPart::syncFromObj()
{
    if (!obj)
        return;
    // Must come before fillEnds, which reads the millimetre rectangle this call is given the
    // object to update.
    if (faceManage)
        faceManage->updatePhysicalGeometry(obj);
    const QSignalBlocker b1(m_x1), b2(m_y1), b3(m_x2), b4(m_y2), b5(m_idEdit);
    m_idEdit->setText(obj->objID());
    GeometryPart::showYesNo(m_printable, obj->isPrint());
    GeometryPart::showYesNo(m_protect, obj->isProtect());
    fillEnds();
}

void LineGeometryPart::onItemIdChanged()
{
    GeometryPart::changeId(m_idEdit, obj, faceManage, objManage(), GeometryPart::Restore::AfterMessage);
}

void LineGeometryPart::onClickedPrintableYesButton()
{
    if (obj)
        push(new ItemPrintCommand(obj, obj->isPrint(), true));
}

void LineGeometryPart::onClickedPrintableNoButton()
{
    if (obj)
        push(new ItemPrintCommand(obj, obj->isPrint(), false));
}

void LineGeometryPart::onClickedProtectYesButton()
{
    if (obj)
        push(new ItemOptionCommand(obj, obj->isProtect(), true));
}

void LineGeometryPart::onClickedProtectNoButton()
{
    if (obj)
        push(new ItemOptionCommand(obj, obj->isProtect(), false));
}

void LineGeometryPart::onPositionChanged()
{
    if (!obj)
        return;
    // A protected line refuses the edit: the fields go back to its present ends and no command is
    // pushed.
    if (obj->isProtect()) {
        fillEnds();
        return;
    }
    ObjManage* manage = objManage();
    if (!manage)
        return;
    ScenixPrototype* line = obj;
    // Keeps boundingRectChanged from running syncFromObj, which would rewrite the fields in the
    // middle of typing. The block lasts until after the push, and the earlier state is then
    // restored rather than simply cleared.
    const bool blocked = line->blockSignals(true);
    // The old geometry must be read before the setters below, since the command takes it as its
    // starting state.
    const QRectF oldRect = line->phyRect();
    const double oldWidth = line->getPhyBoundingRectWidth();
    const double oldHeight = line->getPhyBoundingRectHeight();
    const double x1 = m_x1->text().toDouble();
    const double y1 = m_y1->text().toDouble();
    // Text that is no number counts as 0. The extent keeps its sign: x1 40 and x2 10 give a width
    // of -30, so the line keeps its direction.
    const QRectF rect(x1, y1, m_x2->text().toDouble() - x1, m_y2->text().toDouble() - y1);
    line->setPhyRect(rect);
    line->setPhyBoundingRectWidth(rect.width());
    line->setPhyBoundingRectHeight(rect.height());
    manage->pushCommand(new GeometryCommand(line, oldRect, oldWidth, oldHeight, manage));
    line->blockSignals(blocked);
}
