/*
 * Removes an object from the scene on redo and puts it back on undo, keeping the manager's lists
 * in step. The hold taken on construction and given back on destruction keeps the object alive for
 * as long as a command may need it.
 */
#include "design/face/DeleteCommand.h"

#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "scenix/scenixprototype.h"

DeleteCommand::DeleteCommand(ScenixPrototype* object, Canvas* scene, QUndoCommand* parent)
    : UndoCommandPrototype(object, parent), m_scene(scene), m_manage(scene->objManage())
{
    m_manage->holdItem(object);
}

DeleteCommand::~DeleteCommand()
{
    // The undo stack is the manager's child and may be destroyed with it; the QPointer is null by
    // then, so the vanished hold counts are not touched.
    if (m_manage)
        m_manage->releaseItem(m_object);
}

void DeleteCommand::redo()
{
    ObjManage* manage = m_scene->objManage();
    m_object->setVisible(false);
    m_scene->removeItem(m_object);
    m_scene->update(QRectF());
    manage->onItemRemoved(m_object);
    // Deleted again after an undo, its id leaves the face's list again.
    manage->forgetItem(m_object);
    if (m_object->objShape() == SHAPE_UHF_RFID)
        emit manage->UHFObjEnableChanged(true);
    setText(QString());
}

void DeleteCommand::undo()
{
    ObjManage* manage = m_scene->objManage();
    m_scene->addItem(m_object);
    m_scene->update(QRectF());
    manage->onItemAdded(m_object);
    m_object->setVisible(true);
    if (m_object->objShape() == SHAPE_UHF_RFID)
        emit manage->UHFObjEnableChanged(false);
    setText(QString());
}
