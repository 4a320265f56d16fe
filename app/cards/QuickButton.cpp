/*
 * Swaps the icon of a small button as the pointer enters, presses and leaves, and reports a click
 * at the press. The mouse handlers do not call the base class, so the usual press and release
 * logic of QToolButton does not run.
 */
#include "cards/QuickButton.h"

#include "cards/TileIcons.h"
#include "pavo/LenConverter.h"

#include <QMouseEvent>

QuickButton::QuickButton(const QString &normalIcon, const QString &hoverIcon, const QString &pressIcon,
                         QWidget *parent)
    : QToolButton(parent), m_normalIcon(normalIcon), m_hoverIcon(hoverIcon), m_pressIcon(pressIcon)
{
}

void QuickButton::setButtonSize(double width, double height)
{
    const int w = LenConverter::iniRemToPx(width);
    const int h = LenConverter::iniRemToPx(height);
    if (w != 0)
        setFixedWidth(w);
    if (h != 0)
        setFixedHeight(h);
    setIconSize(QSize(h, h));
}

void QuickButton::mousePressEvent(QMouseEvent *event)
{
    // Other buttons end here without ignore(), so the event stays accepted and does not travel on
    // to the parent widget.
    if (event->button() != Qt::LeftButton)
        return;
    // Emitted here, and the base never sees the press: a release adds nothing.
    emit clicked(true);
    showIcon(m_pressIcon);
    event->accept();
}

void QuickButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    showIcon(m_pressIcon);
    event->accept();
}

void QuickButton::enterEvent(QEvent *)
{
    showIcon(m_hoverIcon);
}

void QuickButton::leaveEvent(QEvent *)
{
    showIcon(m_normalIcon);
}

void QuickButton::showIcon(const QString &svgPath)
{
    setIcon(tileIcon(svgPath));
}
