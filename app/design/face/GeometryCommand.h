#pragma once

#include <QRectF>

#include "design/face/UndoCommandPrototype.h"

class ObjManage;

// The millimetre rectangle and size of one object before and after a change
// that the caller has already made.
class GeometryCommand : public UndoCommandPrototype
{
public:
    GeometryCommand(ScenixPrototype* object, const QRectF& oldPhyRect, const double& oldWidth,
                    const double& oldHeight, ObjManage* manage, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    void apply(const QRectF& rect, double width, double height);

    ObjManage* m_manage;
    QRectF m_oldRect;
    double m_oldWidth;
    double m_oldHeight;
    QRectF m_newRect;
    double m_newWidth;
    double m_newHeight;
};
