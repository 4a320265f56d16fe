#pragma once

#include <QList>
#include <QUndoCommand>
#include <QVector>

class ObjManage;
class QGraphicsItem;
class ScenixPrototype;

// Rotation of one object, or of a selection with one step per object. The
// caller has set each object's new angle and step before building it.
class RotateShapeCommand : public QUndoCommand
{
public:
    RotateShapeCommand(QGraphicsItem* item, ObjManage* manage, double step, QUndoCommand* parent = nullptr);
    RotateShapeCommand(const QList<QGraphicsItem*>& items, ObjManage* manage, const QVector<double>& steps,
                       QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    void turn(ScenixPrototype* object, double angle, double step, bool physicalFirst);

    QGraphicsItem* m_item = nullptr;
    QList<QGraphicsItem*> m_items;
    QVector<double> m_steps;
    ObjManage* m_manage;
    double m_step = 0;
    double m_newAngle = 0;
    ScenixPrototype* m_object = nullptr;
};
