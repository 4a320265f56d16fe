#pragma once
#include <QColor>
#include <QGraphicsRectItem>

#include "scenix/scenix_global.h"
#include "scenix/scenixenums.h"

// One square resize handle, a child item of the card object it resizes.
class SCENIX_EXPORT SizeHandleRect : public QGraphicsRectItem
{
public:
    typedef HandleDirect Direction;

    // Side of every handle in pixels. The view changes it with its zoom and
    // then has every object place its handles again.
    static int m_selectionHandleSize;

    SizeHandleRect(QGraphicsItem* parent, HandleDirect direction, QGraphicsItem* target);

    HandleDirect dir() const { return m_dir; }
    QGraphicsItem* target() const { return m_target; }
    SelectionHandleState state() const { return m_state; }
    QColor fillColor() const { return m_color; }

    void setState(SelectionHandleState s);
    bool hitTest(const QPointF& scenePoint);
    void move(double x, double y);
    void setLeadingColor(bool leading);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

private:
    HandleDirect m_dir;
    QGraphicsItem* m_target;
    SelectionHandleState m_state;
    QColor m_color;
};

// The dotted selection outline drawn around a selected object.
class SCENIX_EXPORT SizeDashRect : public QGraphicsRectItem
{
public:
    explicit SizeDashRect(QGraphicsItem* parent);

    SelectionDashRectState state() const { return m_state; }
    void setState(SelectionDashRectState s);
    void setMyRect(QRectF r);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

private:
    SelectionDashRectState m_state;
};
