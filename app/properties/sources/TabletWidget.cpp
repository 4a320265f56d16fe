/*
 * Lets a pen draw on a transparent canvas that is painted over a white background. Tablet events
 * add line pieces to the canvas, and the paint handler only copies it, so strokes survive
 * repaints.
 */
#include "properties/sources/TabletWidget.h"

#include <QCursor>
#include <QPainter>
#include <QStyleOption>
#include <QTabletEvent>

#include "pavo/LenConverter.h"

TabletWidget::TabletWidget(QWidget* parent, int width, int height)
    : QWidget(parent)
    , m_cursorPixmap(QStringLiteral(":/cursors/Images/penCursor.png"))
    , m_penCursor(std::make_unique<QCursor>(m_cursorPixmap))
{
    // Negative sizes are used by their absolute value.
    setFixedSize(LenConverter::iniRemToPxSz(qAbs(width), qAbs(height)));
    m_pen.setWidthF(1.0);
    m_pen.setColor(QColor(0, 0, 0, 255));
    // Has to follow setFixedSize(), since the canvas takes the widget's size.
    clear();
    // Moves reach the widget whether or not the system saw the press.
    setAttribute(Qt::WA_TabletTracking);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("TabletWidget{background-color: white;}"));
}

TabletWidget::~TabletWidget() = default;

void TabletWidget::clear()
{
    m_canvas = QPixmap(size());
    // White with zero alpha: the visible white comes from the style sheet and is not part of the
    // canvas.
    m_canvas.fill(QColor(255, 255, 255, 0));
    repaint();
}

void TabletWidget::tabletEvent(QTabletEvent* event)
{
    if (event->deviceType() == QTabletEvent::Stylus)
        setCursor(*m_penCursor);
    switch (event->type()) {
    case QEvent::TabletPress:
        // A second press during a stroke does not move its starting point.
        if (!m_penDown) {
            m_penDown = true;
            m_lastPos = event->posF();
        }
        break;
    case QEvent::TabletRelease:
        // The stroke ends only when the last pen button is up.
        if (m_penDown && event->buttons() == Qt::NoButton)
            m_penDown = false;
        break;
    case QEvent::TabletMove:
        if (m_penDown) {
            QPainter painter(&m_canvas);
            painter.setRenderHint(QPainter::Antialiasing, true);
            // Pressure runs from 0 to 1, giving widths from 0.5 to 10.5; half pressure gives 5.5.
            m_pen.setWidthF(m_pressureEnabled ? event->pressure() * 10 + 0.5 : 1);
            painter.setPen(m_pen);
            painter.drawLine(m_lastPos, event->posF());
            // The next piece starts where this one ended, which joins them into one stroke.
            m_lastPos = event->posF();
        }
        break;
    default:
        break;
    }
    // An ignored tablet event would make Qt send a mouse event in its place.
    event->accept();
    update();
}

void TabletWidget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass with its own paint handler must draw this itself for the style sheet
    // background to show.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.drawPixmap(0, 0, m_canvas);
}
