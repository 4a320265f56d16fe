#include "properties/AbstractPart.h"

#include <QBoxLayout>
#include <QUndoCommand>

#include "design/face/ObjManage.h"
#include "design/workspace/WorkSpace.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoContainer.h"
#include "pavo/PavoSeperateLine.h"
#include "properties/PanelResources.h"

AbstractPart::AbstractPart(const QString& title, const double& expandedHeight, const bool& expanded,
                           QWidget* parent, const double& spacing)
    : PavoExpandable(title, expandedHeight, expanded, parent)
{
    initPanelResources();
    outerContainer()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PavoContainer* content = contentContainer();
    content->setAlignment(Qt::AlignLeft);
    content->boxLayout()->setContentsMargins(4, 4, 4, 4);
    content->setRemWidth(27);
    content->addSpacing(LenConverter::remToPx(spacing));
}

void AbstractPart::setObj(ScenixPrototype* object)
{
    obj = object;
    objs.clear();
}

void AbstractPart::setObjs(const QVector<ScenixPrototype*>& objects)
{
    objs = objects;
    obj = nullptr;
}

void AbstractPart::setWorkSpace(WorkSpace* space)
{
    workSpace = space;
}

void AbstractPart::extraHook() {}

ObjManage* AbstractPart::objManage() const
{
    return workSpace ? workSpace->objManage() : nullptr;
}

void AbstractPart::push(QUndoCommand* command) const
{
    if (ObjManage* manage = objManage())
        manage->pushCommand(command);
    else
        delete command;
}

void AbstractPart::addSeparator()
{
    PavoContainer* content = contentContainer();
    content->addSpacing(LenConverter::remToPx(1));
    // The panel is not laid out yet while it is built; its content width
    // is the width it will have.
    content->addWidget(new PavoSeperateLine(qMin(width(), content->width() - 8)));
    content->addSpacing(LenConverter::remToPx(1));
}
