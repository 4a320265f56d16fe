/*
 * Fills a widget with one opaque colour, and lets a widget lying on such a ground be repainted
 * through it.
 */
#include "cards/SolidWidget.h"

#include <QGraphicsEffect>
#include <QPaintEvent>
#include <QPainter>

SolidWidget::SolidWidget(const QColor &colour, QWidget *parent) : QWidget(parent), m_colour(colour)
{
    // An opaque colour, or what lies under would show through unpainted.
    m_colour.setAlpha(255);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SolidWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_colour);
}

void updateOnSolidGround(QWidget *w)
{
    QRect area = w->rect();
    for (QWidget *on = w; on && !on->isWindow(); on = on->parentWidget()) {
        if (on->graphicsEffect() && on->graphicsEffect()->isEnabled())
            break;
        if (on != w && qobject_cast<SolidWidget *>(on)) {
            on->update(area);
            return;
        }
        // pos() is relative to the parent, so each step carries the area one level up: a tile at
        // (10, 20) in a container at (5, 5) ends as (15, 25) on the ground.
        area.translate(on->pos());
    }
    // Reached when an enabled effect, the window or the end of the parent chain comes before a
    // solid ancestor.
    w->update();
}
