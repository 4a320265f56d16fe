/*
 * Shows a scene at a zoom that moves in factors of 1.2. Each step changes the transform,
 * m_zoomValue and m_inverseZoom together, so the three must not be set apart. zoomIn and zoomOut
 * also report the new value, whereas zoomReset, zoomSteps and zoomByValue emit nothing.
 */
#include "design/view/PrintCanvasView.h"

PrintCanvasView::PrintCanvasView(QGraphicsScene* scene)
    : QGraphicsView(scene)
{
    setStyleSheet(QStringLiteral("QGraphicsView{ border-top:1px solid #D7D7D7 ;                   "
                                 "border-left:1px solid #D7D7D7 ;                   "
                                 "border-right:1px solid #D7D7D7 ;                   "
                                 "border-bottom:1px solid #D7D7D7 ;}"));
    setViewportMargins(0, 0, 0, 0);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

void PrintCanvasView::zoomInStep()
{
    scale(1.2, 1.2);
    m_zoomValue -= 20;
    m_inverseZoom /= 1.2;
}

void PrintCanvasView::zoomOutStep()
{
    scale(0.8333333333333334, 0.8333333333333334);
    m_zoomValue += 20;
    m_inverseZoom *= 1.2;
}

void PrintCanvasView::zoomIn()
{
    // From 1.0 this allows four steps: the fourth starts at about 0.579 and leaves 0.482, with the
    // zoom value at 20.
    if (m_inverseZoom < 0.5)
        return;
    zoomInStep();
    emit zoomValueChanged(m_zoomValue);
}

void PrintCanvasView::zoomOut()
{
    if (m_inverseZoom > 1.787)
        return;
    zoomOutStep();
    emit zoomValueChanged(m_zoomValue);
}

void PrintCanvasView::zoomReset()
{
    scale(m_inverseZoom, m_inverseZoom);
    m_zoomValue = 100;
    m_inverseZoom = 1.0;
}

void PrintCanvasView::zoomSteps(bool out, int count)
{
    for (int i = 0; i < count; ++i) {
        if (out) {
            // The limit is tested before each step, so a large count simply stops having an effect
            // once it is passed.
            if (m_inverseZoom <= 1.787)
                zoomOutStep();
        } else if (m_inverseZoom >= 0.5) {
            zoomInStep();
        }
    }
}

void PrintCanvasView::zoomByValue(const QString& text)
{
    // Presets count their steps from scale 1, so any earlier zoom has to go first. "60%" then
    // takes two steps out, to a scale of about 0.69 and a zoom value of 140.
    zoomReset();
    static const struct {
        const char* text;
        bool out;
        int count;
    } presets[] = {{"20%", true, 4},   {"40%", true, 3},   {"60%", true, 2},   {"80%", true, 1},
                   {"120%", false, 1}, {"140%", false, 2}, {"160%", false, 3}, {"180%", false, 4}};
    if (text == QLatin1String("100%")) {
        zoomReset();
        return;
    }
    for (const auto& p : presets) {
        if (text == QLatin1String(p.text)) {
            zoomSteps(p.out, p.count);
            return;
        }
    }
    // Text that matches no preset gives one step in.
    zoomSteps(false, 1);
}

void PrintCanvasView::switchCursorTo(QCursor cursor)
{
    if (viewport()->cursor().shape() != cursor.shape())
        viewport()->setCursor(cursor);
}
