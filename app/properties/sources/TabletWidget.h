#pragma once

#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QWidget>
#include <memory>

class QCursor;

// White drawing area on which a tablet pen draws black strokes whose width
// follows the pressure. Mouse events draw nothing.
class TabletWidget : public QWidget
{
    Q_OBJECT

public:
    TabletWidget(QWidget* parent, int width, int height);
    ~TabletWidget() override;

    void clear();
    QPixmap canvas() const { return m_canvas; }
    void setPressureEnabled(bool on) { m_pressureEnabled = on; }
    bool isPressureEnabled() const { return m_pressureEnabled; }
    bool isPenDown() const { return m_penDown; }
    // The width of the last stroke segment drawn.
    double lastPenWidth() const { return m_pen.widthF(); }

protected:
    void tabletEvent(QTabletEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_cursorPixmap;
    std::unique_ptr<QCursor> m_penCursor;
    QPen m_pen;
    bool m_pressureEnabled = true;
    bool m_penDown = false;
    QPointF m_lastPos;
    QPixmap m_canvas;
};
