#pragma once

#include <QCursor>
#include <QGraphicsView>

// The view of the print page: a thin border, zoom by steps of 1.2 and by
// preset percentages. The zoom value runs opposite to the page's percentage.
class PrintCanvasView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit PrintCanvasView(QGraphicsScene* scene);

    void zoomInStep();
    void zoomOutStep();
    void zoomIn();
    void zoomOut();
    void zoomReset();
    void zoomSteps(bool out, int count);
    void zoomByValue(const QString& text);
    int zoomValue() const { return m_zoomValue; }
    double inverseZoom() const { return m_inverseZoom; }

public Q_SLOTS:
    void switchCursorTo(QCursor cursor);

Q_SIGNALS:
    void zoomValueChanged(int value);

private:
    double m_inverseZoom = 1.0;
    int m_zoomValue = 100;
};
