#include "printing/page/PopupWidget.h"

#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "pavo/LenConverter.h"

PopupWidget::PopupWidget(int width, int height, QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(Qt::black);
    shadow->setBlurRadius(m_shadow);
    setGraphicsEffect(shadow);
    setFixedSize(LenConverter::iniRemToPxSz(width + 2 * m_shadow, height + 2 * m_shadow));
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, m_shadow + m_arrowHeight, 0, m_shadow);
    m_layout->setAlignment(Qt::AlignHCenter);
}

PopupWidget::Placement PopupWidget::place(const QSize& size, const QPoint& anchor, int screenHeight, int shadow,
                                          int arrowHeight, int arrowTip)
{
    Placement p;
    const int x = anchor.x() - arrowTip - shadow;
    if (size.height() - 1 + shadow + 6 < screenHeight - anchor.y()) {
        p.arrowUp = true;
        p.topLeft = QPoint(x, anchor.y());
    } else {
        p.arrowUp = false;
        p.topLeft = QPoint(x, anchor.y() - size.height() - arrowHeight + shadow);
    }
    return p;
}

QPolygon PopupWidget::bubble(const QSize& size, bool arrowUp, int s, int a, int left, int tip, int right)
{
    const int w = size.width() - 2 * s;
    const int h = size.height() - 2 * s;
    QPolygon poly;
    if (arrowUp) {
        poly << QPoint(s, s + a) << QPoint(s + left, s + a) << QPoint(s + tip, s) << QPoint(s + right, s + a)
             << QPoint(s + w, s + a) << QPoint(s + w, a + h - 2 * s) << QPoint(s, a + h - 2 * s);
    } else {
        poly << QPoint(s, s) << QPoint(s + w, s) << QPoint(s + w, h - s) << QPoint(s + right, h - s)
             << QPoint(s + tip, h - s + a) << QPoint(s + left, h - s) << QPoint(s, h - s);
    }
    return poly;
}

void PopupWidget::buildBubble(bool arrowUp)
{
    if (arrowUp == m_arrowUp && !m_bubble.isEmpty())
        return;
    m_arrowUp = arrowUp;
    if (arrowUp)
        m_layout->setContentsMargins(m_shadow, m_shadow + m_arrowHeight, m_shadow, m_shadow);
    else
        m_layout->setContentsMargins(m_shadow, m_shadow, m_shadow, m_shadow + m_arrowHeight);
    m_bubble = bubble(size(), arrowUp, m_shadow, m_arrowHeight, m_arrowLeft, m_arrowTip, m_arrowRight);
}

void PopupWidget::showAt(const QPoint& anchor)
{
    m_anchor = anchor;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->geometry().height() : 0;
    const Placement p = place(size(), anchor, screenHeight, m_shadow, m_arrowHeight, m_arrowTip);
    buildBubble(p.arrowUp);
    move(p.topLeft);
    setVisible(true);
    activateWindow();
}

void PopupWidget::addWidget(QWidget* widget)
{
    m_layout->addWidget(widget);
}

void PopupWidget::addSpacing(double rem)
{
    m_layout->addSpacing(LenConverter::iniRemToPx(rem));
}

void PopupWidget::addLayout(QLayout* layout)
{
    m_layout->addLayout(layout);
}

void PopupWidget::setArrowBase(int left, int tip, int right)
{
    m_arrowLeft = left;
    m_arrowTip = tip;
    m_arrowRight = right;
    m_bubble.clear();
}

void PopupWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
}

void PopupWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(QStringLiteral("#d3d3d3")), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(QStringLiteral("#ffffff")));
    painter.drawPolygon(m_bubble);
}
