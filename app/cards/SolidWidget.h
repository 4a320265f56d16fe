#pragma once

#include <QColor>
#include <QWidget>

// A container that paints its whole rect in one colour and tells Qt so:
// the widgets under it are not painted where it lies, and moving it (a
// scroll) copies what it showed instead of painting it all again.
class SolidWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SolidWidget(const QColor &colour, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};

// Repaints w through the nearest solid ancestor, which paints the same
// pixels: Qt weighs a repainted widget against every sibling above it, and
// a tile has thousands, the ground none. A widget with an effect on the
// way repaints itself, so the effect takes in the change.
void updateOnSolidGround(QWidget *w);
