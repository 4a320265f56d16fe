/*
 * Holds the target, its handle and its geometry from before the drag between mouse events, so that
 * the release can build one undo command from them.
 */
#pragma once

#include <QRectF>

#include "design/face/AbstractMouseTool.h"

// Resizes one object by one of its eight handles.
class ResizeTool : public AbstractMouseTool
{
    Q_OBJECT

public:
    explicit ResizeTool(Canvas* face);

    ScenixPrototype* resizeTarget() const { return m_object; }
    HandleDirect resizeDirect() const { return m_handle; }

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

    static Qt::CursorShape cursorOfHandle(int handle);

public Q_SLOTS:
    void onResizeTargetChanged(ScenixPrototype* obj, HandleDirect direct);

private:
    // Needs a target object and an up-to-date m_currentPoint.
    QPointF lineEndPoint(QGraphicsSceneMouseEvent* event) const;

    HandleDirect m_handle = HANDLE_NONE;
    // Read when a target is set and again at the press; the width and height are read at the press
    // only.
    QRectF m_oldPhyRect;
    double m_oldWidth = 0;
    double m_oldHeight = 0;
};
