#pragma once

#include <QList>
#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;

// Several items moved together by one displacement in scene units. The push
// finds them already moved, so its first redo moves nothing.
class MoveShapeCommand : public QUndoCommand
{
public:
    MoveShapeCommand(const QList<QGraphicsItem*>& items, const QPointF& delta, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

    QPointF delta() const { return m_delta; }

private:
    QList<QGraphicsItem*> m_items;
    QPointF m_delta;
    bool m_skipFirstRedo = true;
};
