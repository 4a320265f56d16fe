#include "cards/CardShotLabel.h"

#include <QMouseEvent>

CardShotLabel::CardShotLabel(QWidget *parent) : QLabel(parent)
{
    setStyleSheet(QStringLiteral("border:1px solid #d2d2d2;border-radius:2px;"));
}

void CardShotLabel::mousePressEvent(QMouseEvent *event)
{
    emit onclickShot();
    event->accept();
}

void CardShotLabel::enterEvent(QEvent *event)
{
    QLabel::enterEvent(event);
    emit enterSignal();
}

void CardShotLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit leaveSignal();
}
