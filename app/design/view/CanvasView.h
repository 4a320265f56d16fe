#pragma once

#include <QCursor>
#include <QGraphicsView>

class Canvas;
class QtCornerBox;
class Ruler;

// The design view: a face scene with rulers, the unit box and a grid
// behind it; zooms by steps of 1.1, and the resize handles grow as it
// zooms out.
class CanvasView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CanvasView(QGraphicsScene* scene);

    void zoomInStep();
    void zoomOutStep();
    void zoomIn();
    void zoomOut();
    void zoomReset();
    void setRulerScale(const QSizeF& sizeMm, const QSizeF& sceneSize);
    void setRulersHidden(bool hidden);
    void setCanvas(Canvas* canvas) { m_canvas = canvas; }
    Canvas* canvas() const { return m_canvas; }

    double inverseZoom() const { return m_inverseZoom; }
    int handleLevel() const { return m_handleLevel; }
    Ruler* horizontalRuler() const { return m_horizontalRuler; }
    Ruler* verticalRuler() const { return m_verticalRuler; }
    QtCornerBox* cornerBox() const { return m_cornerBox; }

public Q_SLOTS:
    void switchCursorTo(QCursor cursor);
    void updateRulers();
    void updateRulerMarks();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void updateHandleSize();

    QtCornerBox* m_cornerBox;
    Canvas* m_canvas = nullptr;
    Ruler* m_horizontalRuler;
    Ruler* m_verticalRuler;
    double m_inverseZoom = 1.0;
    int m_handleLevel = 0;
};
