#include "cards/CardShotLabel.h"

#include <QMouseEvent>
#include <QPainter>

void CardPreviewLabel::setPreview(const CardDocumentHeader::Preview &preview)
{
    m_preview = preview;
    update();
}

void CardPreviewLabel::paintEvent(QPaintEvent *event)
{
    // The frame and the style sheet's background; the label has no pixmap.
    QLabel::paintEvent(event);
    const QRect area = contentsRect();
    if (m_preview.isNull() || area.isEmpty())
        return;
    QPainter painter(this);
    painter.drawPixmap(area.topLeft(), m_preview.pixmap(area.size()));
}

CardShotLabel::CardShotLabel(QWidget *parent) : CardPreviewLabel(parent)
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
