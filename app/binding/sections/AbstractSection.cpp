/*
 * Drives the cycle the sections share: setBarcode() records the item, lets the subclass load its
 * widgets through syncFromBarcode(), then refreshes what is shown. Edits travel back through
 * push() to the manager of the current workspace.
 */
#include "binding/sections/AbstractSection.h"

#include <QHBoxLayout>
#include <QUndoCommand>
#include <QVBoxLayout>
#include <memory>

#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/workspace/WorkSpace.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoInputs.h"
#include "scenix/scenixbarcode.h"

AbstractSection::AbstractSection(int width, QWidget* parent) : QWidget(parent), m_width(width)
{
    setFixedWidth(width - 8);
    mainLayout = new QVBoxLayout(this);
    const int margin = LenConverter::remToPx(0.1);
    mainLayout->setContentsMargins(margin, margin, margin, margin);
    addSeparator();
}

void AbstractSection::setBarcode(ScenixBarcode* item)
{
    m_item = item;
    // A rejected item still comes back from barcode(), while editTarget() is null.
    if (!item || item->type() != 0xFFFF) {
        target = nullptr;
        return;
    }
    target = item;
    // The sync comes first because updateOptionVisibility() overrides read the buttons it has just
    // set.
    syncFromBarcode();
    updateOptionVisibility();
}

ObjManage* AbstractSection::objManage() const
{
    return m_workSpace ? m_workSpace->objManage() : nullptr;
}

QGraphicsScene* AbstractSection::canvas() const
{
    return m_workSpace ? m_workSpace->currentCanvas() : nullptr;
}

void AbstractSection::push(QUndoCommand* command) const
{
    // Takes ownership at once, so the early return deletes the command; release() hands it to the
    // manager.
    std::unique_ptr<QUndoCommand> owned(command);
    ObjManage* manage = objManage();
    if (!manage || !target)
        return;
    manage->pushCommand(owned.release());
}

QHBoxLayout* AbstractSection::addRow(QWidget* first, QWidget* second)
{
    auto* row = new QHBoxLayout;
    row->addWidget(first);
    if (second)
        row->addWidget(second);
    mainLayout->addLayout(row);
    return row;
}

void AbstractSection::addSeparator()
{
    mainLayout->addWidget(new PavoSeperateLine(m_width));
}
