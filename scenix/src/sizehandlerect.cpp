/*
 * Draws the grips and the dotted outline placed on an item in a graphics scene. Both start hidden,
 * and setState() shows or hides them, so a new one must be given a state before it appears. A grip
 * is placed through move(), which also takes on the side length shared by all grips, and hitTest()
 * answers for visible grips only.
 */
#include "scenix/sizehandlerect.h"

#include <QPainter>

#include "scenix/scenixprototype.h"

// Handles read this when built and again in move(), so after a change an existing handle keeps its
// old side until it is next moved.
int SizeHandleRect::m_selectionHandleSize = 8;

SizeHandleRect::SizeHandleRect(QGraphicsItem* parent, HandleDirect direction, QGraphicsItem* target)
    : QGraphicsRectItem(0, 0, m_selectionHandleSize, m_selectionHandleSize, parent),
      m_dir(direction), m_target(target), m_state(HANDLE_STATE_OFF), m_color(Qt::white)
{
    hide();
}

void SizeHandleRect::setState(SelectionHandleState s)
{
    if (s == HANDLE_STATE_OFF)
        hide();
    else if (s == HANDLE_STATE_INACTIVE || s == HANDLE_STATE_ACTIVE)
        show();
    m_state = s;
}

bool SizeHandleRect::hitTest(const QPointF& scenePoint)
{
    if (!isVisible())
        return false;
    // The point goes through the item's whole transform, so the test also holds when the parent is
    // rotated or scaled.
    return rect().contains(mapFromScene(scenePoint));
}

void SizeHandleRect::move(double x, double y)
{
    // The handle side may have changed with the view's zoom: take it on here,
    // outside painting, so the scene index always knows the handle's extent.
    const qreal s = m_selectionHandleSize;
    if (rect() != QRectF(0, 0, s, s))
        setRect(0, 0, s, s);
    // This places the handle's top-left corner, in the parent's coordinates; to centre it on a
    // point the caller has to subtract half the side.
    setPos(x, y);
}

void SizeHandleRect::setLeadingColor(bool leading)
{
    m_color = leading ? QColor(Qt::white) : QColor(Qt::black);
    update();
}

void SizeHandleRect::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = rect();
    painter->setPen(Qt::NoPen);
    if (m_dir == HANDLE_CENTER) {
        painter->setBrush(QBrush(Qt::blue, Qt::SolidPattern));
        painter->drawEllipse(r);
    } else {
        painter->setBrush(QBrush(m_color, Qt::SolidPattern));
        painter->drawRect(r);
    }
    painter->setPen(QPen(QColor(Qt::black), 2));
    painter->drawLine(r.topLeft(), r.topRight());
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.topLeft(), r.bottomLeft());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
}

SizeDashRect::SizeDashRect(QGraphicsItem* parent)
    : QGraphicsRectItem(parent), m_state(DASH_STATE_OFF)
{
    hide();
}

void SizeDashRect::setState(SelectionDashRectState s)
{
    if (s == m_state)
        return;
    if (s == DASH_STATE_OFF)
        hide();
    else if (s == DASH_STATE_INACTIVE || s == DASH_STATE_ACTIVE)
        show();
    m_state = s;
    // show() changes nothing between the two visible states, so the repaint is asked for here.
    update();
}

void SizeDashRect::setMyRect(QRectF r)
{
    setRect(r);
}

void SizeDashRect::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(QPen(QBrush(QColor(57, 57, 255, 255)), 1.1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(QBrush(QColor(0, 0, 0, 0), Qt::SolidPattern));
    ScenixPrototype* owner = dynamic_cast<ScenixPrototype*>(parentItem());
    // A line gets no outline. A parent of another type leaves owner null, and the item's own
    // rectangle is drawn.
    if (owner && owner->objType() == OBJ_LINE)
        return;
    // The owner keeps this item's rectangle in step with its own outside
    // painting; here it is only drawn.
    painter->drawRect(owner ? owner->boundingRect() : rect());
}
