/*
 * Switches one object between two sets of physical geometry. The old set comes from the caller,
 * while the new one is read from the object on construction, so the object must already carry its
 * new values by then. The push then brings the scene into line with them through apply.
 */
#include "design/face/GeometryCommand.h"

#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "scenix/scenixtext.h"

GeometryCommand::GeometryCommand(ScenixPrototype* object, const QRectF& oldPhyRect, const double& oldWidth,
                                 const double& oldHeight, ObjManage* manage, QUndoCommand* parent)
    : UndoCommandPrototype(object, parent),
      m_manage(manage),
      m_oldRect(oldPhyRect),
      m_oldWidth(oldWidth),
      m_oldHeight(oldHeight),
      m_newRect(object->phyRect()),
      m_newWidth(object->getPhyBoundingRectWidth()),
      m_newHeight(object->getPhyBoundingRectHeight())
{
    object->setIsModified(true);
}

void GeometryCommand::apply(const QRectF& rect, double width, double height)
{
    m_object->setPhyRect(rect);
    m_object->setPhyBoundingRectWidth(width);
    m_object->setPhyBoundingRectHeight(height);
    m_manage->refreshItemGeometry(m_object);
    // Set after the refresh, which lays the text out again through updateTextAll, so that the
    // recorded size has the last word.
    if (m_object->objType() == OBJ_TEXT) {
        Canvas* scene = m_manage->scene();
        m_object->setWidth(scene->mmToScene(width));
        m_object->setHeight(scene->mmToScene(height));
    }
    setText(QString());
}

void GeometryCommand::redo()
{
    apply(m_newRect, m_newWidth, m_newHeight);
}

void GeometryCommand::undo()
{
    apply(m_oldRect, m_oldWidth, m_oldHeight);
}
