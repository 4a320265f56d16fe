#include "cards/CardShotLabel.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

void CardPreviewLabel::setPreview(const CardDocumentHeader::Preview &preview)
{
    m_preview = preview;
    update();
}

namespace {
// Decoding stored previews takes at most this long in one turn of the event loop;
// the tiles past it are painted again at the next turn, so scrolling onto a
// screen of new cards fills it in over a few turns without a stall.
constexpr qint64 kDecodeBudgetNs = 20 * 1000 * 1000;
qint64 decodeSpentNs = 0;
bool budgetResetPosted = false;

bool decodeBudgetLeft()
{
    return decodeSpentNs < kDecodeBudgetNs;
}

void spendDecodeBudget(qint64 ns)
{
    decodeSpentNs += ns;
    if (budgetResetPosted)
        return;
    budgetResetPosted = true;
    // Runs once the present paint is over.
    QTimer::singleShot(0, [] {
        decodeSpentNs = 0;
        budgetResetPosted = false;
    });
}
} // namespace

void CardPreviewLabel::paintEvent(QPaintEvent *event)
{
    // The frame and the style sheet's background; the label has no pixmap.
    QLabel::paintEvent(event);
    const QRect area = contentsRect();
    if (m_preview.isNull() || area.isEmpty())
        return;
    QPixmap pixmap;
    if (!m_preview.findPixmap(area.size(), &pixmap)) {
        // Decoded ones are only scaled here.
        if (m_preview.isEncoded() && !decodeBudgetLeft()) {
            QTimer::singleShot(0, this, [this] { update(); });
            return;
        }
        QElapsedTimer clock;
        clock.start();
        pixmap = m_preview.pixmap(area.size());
        spendDecodeBudget(clock.nsecsElapsed());
    }
    QPainter painter(this);
    painter.drawPixmap(area.topLeft(), pixmap);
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
