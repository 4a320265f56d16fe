/*
 * Draws the title strip and turns a left-button drag on it into moves of the dialog. A press
 * stores the pointer's distance from the window's top-left corner in dragOffset, and a move places
 * the window at the pointer less that distance.
 */
#include "common/dialogs/BaseTitleWidget.h"

#include "pavo/LenConverter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

BaseTitleWidget::BaseTitleWidget(const double &height, QWidget *window, const QString &color, const double &radius)
    : QWidget(window)
    , dragWindow(window)
    , dragOffset(0, 0)
{
    applyTitleStyle(height, color, radius);
}

void BaseTitleWidget::applyTitleStyle(const double &height, const QString &color, const double &radius)
{
    setFixedHeight(qMax(0, LenConverter::iniRemToPx(height)));
    const QString r = LenConverter::iniRemToStrPx(radius);
    setStyleSheet(QStringLiteral("BaseTitleWidget{background-color: ") + color
                  + QStringLiteral(";border-bottom: 1px solid #DDDDDD;border-top-left-radius: ") + r
                  + QStringLiteral("px;border-top-right-radius: ") + r + QStringLiteral("px;}"));
}

void BaseTitleWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !dragWindow) {
        event->ignore();
        return;
    }
    // Pressing at (510, 305) with the window at (500, 300) stores (10, 5); a move to (610, 405)
    // then puts the window at (600, 400).
    dragOffset = event->globalPos() - dragWindow->frameGeometry().topLeft();
    event->accept();
}

void BaseTitleWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !dragWindow) {
        event->ignore();
        return;
    }
    dragWindow->move(event->globalPos() - dragOffset);
    event->accept();
}

void BaseTitleWidget::paintEvent(QPaintEvent *event)
{
    // A QWidget subclass has to draw its own style sheet background; without this the strip would
    // stay unpainted.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}
