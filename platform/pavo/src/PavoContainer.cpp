#include "pavo/PavoContainer.h"

#include "pavo/LenConverter.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

PavoContainer::PavoContainer(int direction, const QString &backgroundColor, const QString &border,
                             const QString &borderColorText, const QString &radiusText,
                             const QString &padding, QWidget *parent)
    : QWidget(parent)
    , box(new QBoxLayout(direction == 1 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this))
    , dir(direction == 1 ? 1 : 0)
    , background(backgroundColor)
    , borderColor(borderColorText)
    , borderWidth(qMax(0, border.toInt()))
    , radius(qMax(0, radiusText.toInt()))
{
    const int pad = qMax(0, padding.toInt()) + borderWidth;
    box->setContentsMargins(pad, pad, pad, pad);
}

void PavoContainer::addWidget(QWidget *widget, int stretch, Qt::Alignment alignment)
{
    box->addWidget(widget, stretch, alignment);
}

void PavoContainer::addLayout(QLayout *layout, int stretch) { box->addLayout(layout, stretch); }
void PavoContainer::addSpacing(int pixels) { box->addSpacing(qMax(0, pixels)); }
void PavoContainer::addStretch(int stretch) { box->addStretch(stretch); }
void PavoContainer::setSpacing(double spacing) { box->setSpacing(qMax(0, LenConverter::remToPx(spacing))); }

void PavoContainer::setContentMargin(double left, double top, double right, double bottom)
{
    // Sizes never go below 0 here, now that the converter keeps signs.
    box->setContentsMargins(qMax(0, LenConverter::remToPx(left)), qMax(0, LenConverter::remToPx(top)),
                            qMax(0, LenConverter::remToPx(right)), qMax(0, LenConverter::remToPx(bottom)));
}

void PavoContainer::removeMargins() { box->setContentsMargins(0, 0, 0, 0); }
void PavoContainer::setRemWidth(double width) { setFixedWidth(qMax(0, LenConverter::remToPx(width))); }
void PavoContainer::setRemHeight(double height) { setFixedHeight(qMax(0, LenConverter::remToPx(height))); }
void PavoContainer::setAlignment(Qt::Alignment alignment) { box->setAlignment(alignment); }

QColor PavoContainer::backgroundColor() const
{
    return QColor(background);
}

void PavoContainer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, radius > 0);
    const QColor fill(background);
    const QRectF r = QRectF(rect()).adjusted(borderWidth / 2.0, borderWidth / 2.0,
                                             -borderWidth / 2.0, -borderWidth / 2.0);
    if (borderWidth > 0)
        painter.setPen(QPen(QColor(borderColor), borderWidth));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    painter.drawRoundedRect(r, radius, radius);
}
