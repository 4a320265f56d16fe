#include "properties/GeometryPart.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>

#include "common/dialogs/MessageDialogs.h"
#include "design/commands/ItemCommand.h"
#include "design/face/Canvas.h"
#include "design/face/GeometryCommand.h"
#include "design/face/ObjManage.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoButtonGroup.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "scenix/scenixprototype.h"

namespace {

PavoLineEdit* numberEdit()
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

GeometryPart::GeometryPart(bool expanded)
    : AbstractPart(tr("Common"), 34, expanded, nullptr, 1)
    , m_idEdit(new PavoLineEdit(QString(), Qt::AlignLeft, 0))
    , m_printable(yesNoGroup(nullptr))
    , m_protect(yesNoGroup(nullptr))
    , m_x(numberEdit())
    , m_y(numberEdit())
    , m_width(numberEdit())
    , m_height(numberEdit())
    , m_opacity(new PavoSlider(15, 3))
{
    m_idEdit->setPlaceholderText(tr("Item ID"));
    m_idEdit->setRemSize(18, 2.17);
    addLayout(captionRow(tr("ID"), m_idEdit));
    addSeparator();
    addLayout(captionRow(tr("Printable"), m_printable));
    addSeparator();
    addLayout(captionRow(tr("Protect"), m_protect));
    addSeparator();

    auto* grid = new QGridLayout;
    grid->setAlignment(Qt::AlignLeft);
    auto* position = new PavoLabel(tr("Position"), 0);
    position->setRemWidth(7);
    grid->addWidget(position, 1, 0);
    grid->addWidget(m_x, 1, 1);
    grid->addWidget(m_y, 1, 2);
    grid->addWidget(unitLabel(tr("x(mm)")), 2, 1);
    grid->addWidget(unitLabel(tr("y(mm)")), 2, 2);
    grid->addWidget(m_width, 3, 1);
    grid->addWidget(m_height, 3, 2);
    grid->addWidget(unitLabel(tr("width(mm)")), 4, 1);
    grid->addWidget(unitLabel(tr("height(mm)")), 4, 2);
    addLayout(grid);
    addSeparator();

    m_opacity->setRange(0, 255);
    auto* opacityRow = captionRow(tr("Opacity"), m_opacity);
    opacityRow->itemAt(0)->widget()->setProperty("alignment", int(Qt::AlignLeft | Qt::AlignVCenter));
    addLayout(opacityRow);

    connect(m_idEdit, &QLineEdit::textEdited, this, &GeometryPart::onItemIdChanged);
    connect(m_printable->button(0), &QPushButton::clicked, this, &GeometryPart::onClickedPrintableYesButton);
    connect(m_printable->button(1), &QPushButton::clicked, this, &GeometryPart::onClickedPrintableNoButton);
    connect(m_protect->button(0), &QPushButton::clicked, this, &GeometryPart::onClickedProtectYesButton);
    connect(m_protect->button(1), &QPushButton::clicked, this, &GeometryPart::onClickedProtectNoButton);
    for (PavoLineEdit* edit : {m_x, m_y, m_width, m_height})
        connect(edit, &QLineEdit::textChanged, this, &GeometryPart::onPositionChanged);
    connect(m_opacity, &QSlider::valueChanged, this, &GeometryPart::onOpacityChanged);
}

PavoButtonGroup* GeometryPart::yesNoGroup(QWidget* parent)
{
    auto* group = new PavoButtonGroup(1, 1.17, QSizeF(9, 2.17), 0, 0, parent);
    group->addTextButton(tr("Yes"));
    group->addTextButton(tr("No"));
    return group;
}

void GeometryPart::showYesNo(PavoButtonGroup* group, bool yes)
{
    for (int id = 0; id < 2; ++id) {
        const QSignalBlocker blocker(group->button(id));
        group->button(id)->setChecked(yes == (id == 0));
    }
}

void GeometryPart::setObj(ScenixPrototype* object)
{
    if (obj)
        disconnect(obj, &ScenixPrototype::boundingRectChanged, this, &GeometryPart::syncFromObj);
    AbstractPart::setObj(object);
    if (!obj)
        return;
    connect(obj, &ScenixPrototype::boundingRectChanged, this, &GeometryPart::syncFromObj);
    syncFromObj();
}

void GeometryPart::blockWidgetSignals(bool block)
{
    for (QObject* o : std::initializer_list<QObject*>{m_idEdit, m_printable, m_protect, m_printable->button(0),
                                                      m_printable->button(1), m_protect->button(0),
                                                      m_protect->button(1), m_x, m_y, m_width, m_height, m_opacity})
        o->blockSignals(block);
}

void GeometryPart::syncFromObj()
{
    if (!obj)
        return;
    if (faceManage)
        faceManage->updatePhysicalGeometry(obj);
    blockWidgetSignals(true);
    m_idEdit->setText(obj->objID());
    showYesNo(m_printable, obj->isPrint());
    showYesNo(m_protect, obj->isProtect());
    m_x->setContent(obj->phyX());
    m_y->setContent(obj->phyY());
    m_width->setContent(obj->getPhyBoundingRectWidth());
    m_height->setContent(obj->getPhyBoundingRectHeight());
    m_opacity->setValue(obj->objOpacity());
    const bool sized = obj->objShape() != SHAPE_BARCODE_2D;
    m_width->setEnabled(sized);
    m_height->setEnabled(sized);
    blockWidgetSignals(false);
}

bool GeometryPart::changeId(PavoLineEdit* edit, ScenixPrototype* object, ObjManage* face, ObjManage* stack,
                            Restore restore)
{
    if (!object)
        return false;
    const QString newId = edit->text();
    const QString oldId = object->objID();
    const QSignalBlocker blocker(edit);
    const bool unchanged = newId == oldId;
    if (unchanged || !face || !face->changeObjectId(newId, object)) {
        const bool restoreFirst = !unchanged && restore == Restore::BeforeMessageWhenRefused;
        if (restoreFirst)
            edit->setText(oldId);
        showMessageDialog(tr("Duplicate ID."), QString(), Tips, false, 416, 188);
        if (!restoreFirst)
            edit->setText(oldId);
        return false;
    }
    auto* command = new ItemIdCommand(object, oldId, newId);
    if (stack)
        stack->pushCommand(command);
    else
        delete command;
    return true;
}

void GeometryPart::onItemIdChanged()
{
    changeId(m_idEdit, obj, faceManage, objManage(), Restore::BeforeMessageWhenRefused);
}

void GeometryPart::onClickedPrintableYesButton()
{
    if (obj)
        push(new ItemPrintCommand(obj, obj->isPrint(), true));
}

void GeometryPart::onClickedPrintableNoButton()
{
    if (obj)
        push(new ItemPrintCommand(obj, obj->isPrint(), false));
}

void GeometryPart::onClickedProtectYesButton()
{
    if (obj)
        push(new ItemOptionCommand(obj, obj->isProtect(), true));
}

void GeometryPart::onClickedProtectNoButton()
{
    if (obj)
        push(new ItemOptionCommand(obj, obj->isProtect(), false));
}

void GeometryPart::onOpacityChanged()
{
    if (obj)
        push(new ItemOpacityCommand(obj, obj->objOpacity(), m_opacity->value()));
}

void GeometryPart::refillGeometry()
{
    // Not blocked: a changed text runs the slot once more, which ends here
    // again with nothing left to change.
    const QRectF r = obj->phyRect();
    m_x->setContent(r.x());
    m_y->setContent(r.y());
    m_width->setContent(obj->getPhyBoundingRectWidth());
    m_height->setContent(obj->getPhyBoundingRectHeight());
}

void GeometryPart::onPositionChanged()
{
    if (!obj)
        return;
    if (obj->isProtect()) {
        refillGeometry();
        return;
    }
    if (m_width->text().isEmpty() || m_height->text().isEmpty())
        return;
    ObjManage* manage = objManage();
    if (!manage || !manage->scene())
        return;
    ScenixPrototype* object = obj;
    blockWidgetSignals(true);
    const bool objectBlocked = object->blockSignals(true);
    const QRectF oldRect = object->phyRect();
    const double oldWidth = object->getPhyBoundingRectWidth();
    const double oldHeight = object->getPhyBoundingRectHeight();
    QObject* from = sender();
    bool apply = true;
    if (from == m_width || from == m_height) {
        const double scene = manage->scene()->mmToScene((from == m_width ? m_width : m_height)->text().toDouble());
        if (scene < 10) {
            apply = false;
        } else {
            if (from == m_width)
                object->setWidth(scene);
            else
                object->setHeight(scene);
            manage->updatePhysicalGeometry(object);
        }
    } else {
        object->setPhyX(m_x->text().toDouble());
        object->setPhyY(m_y->text().toDouble());
    }
    if (apply)
        manage->pushCommand(new GeometryCommand(object, oldRect, oldWidth, oldHeight, manage));
    object->blockSignals(objectBlocked);
    blockWidgetSignals(false);
}
