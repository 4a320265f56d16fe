/*
 * Adds an object to a face as an undoable step. The constructor only takes a hold on the object;
 * the undo stack's push calls redo, which does the adding.
 */
#include "design/face/AddCommand.h"

#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "scenix/scenixprototype.h"

AddCommand::AddCommand(ScenixPrototype* object, Canvas* scene, QUndoCommand* parent)
    : UndoCommandPrototype(object, parent), m_scene(scene), m_manage(scene->objManage())
{
    m_manage->holdItem(object);
}

AddCommand::~AddCommand()
{
    // The QPointer is null once the manager is gone, and then there is no hold to release.
    if (m_manage)
        m_manage->releaseItem(m_object);
}

void AddCommand::redo()
{
    ObjManage* manage = m_scene->objManage();
    manage->registerItem(m_object);
    manage->assignNextZValue(m_object);
    m_scene->addItem(m_object);
    m_scene->update(QRectF());
    manage->onItemAdded(m_object);
    if (m_object->objShape() == SHAPE_UHF_RFID)
        emit manage->UHFObjEnableChanged(false);
    setText(QString());
}

void AddCommand::undo()
{
    ObjManage* manage = m_scene->objManage();
    // removeItem does not delete the object, so redo can add the same one again.
    m_scene->removeItem(m_object);
    m_scene->update(QRectF());
    manage->onItemRemoved(m_object);
    if (m_object->objShape() == SHAPE_UHF_RFID)
        emit manage->UHFObjEnableChanged(true);
    setText(QString());
}
