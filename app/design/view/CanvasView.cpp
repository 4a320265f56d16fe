/*
 * Zooms and scrolls a scene and keeps two rulers and the resize handles in step with it.
 * m_inverseZoom holds the reciprocal of the view's scale, and the zoom limits and handle sizes are
 * read from it. A zoom or scroll first changes the view and then calls updateRulers and
 * updateRulerMarks, because both map scene points through the current transform and scroll
 * position. setRulerScale brings in the physical size, while the corner box sends unit changes
 * straight to the rulers.
 */
#include "design/view/CanvasView.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGraphicsItem>
#include <QMimeData>
#include <QWheelEvent>

#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/view/QtCornerBox.h"
#include "design/view/Ruler.h"
#include "scenix/sizehandlerect.h"

CanvasView::CanvasView(QGraphicsScene* scene)
    : QGraphicsView(scene)
{
    m_horizontalRuler = new Ruler(1, this, this, 1.0);
    m_verticalRuler = new Ruler(2, this, this, 1.0);
    m_cornerBox = new QtCornerBox(this);
    connect(m_cornerBox, &QtCornerBox::unitChanged, m_horizontalRuler, &Ruler::changeUint);
    connect(m_cornerBox, &QtCornerBox::unitChanged, m_verticalRuler, &Ruler::changeUint);
    // The rulers are children of the view, not of the viewport, so this margin leaves them a strip
    // that the scene does not cover.
    setViewportMargins(24, 24, 0, 0);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setStyleSheet(QStringLiteral("CanvasView {border-image: url(:/CardPrint/Edit/Images/CardPrint_Grid.svg) repeat;}"));
    setAcceptDrops(true);
}

void CanvasView::zoomInStep()
{
    scale(1.1, 1.1);
    m_inverseZoom /= 1.1;
    updateHandleSize();
    updateRulers();
    updateRulerMarks();
}

void CanvasView::zoomOutStep()
{
    scale(0.9090909090909091, 0.9090909090909091);
    m_inverseZoom *= 1.1;
    updateHandleSize();
    updateRulers();
    updateRulerMarks();
}

void CanvasView::zoomIn()
{
    // The limit is tested before the step, so the last step passes it. From 1.0, seven steps give
    // about 0.513, an eighth is still allowed and ends near 0.467.
    if (m_inverseZoom >= 0.5)
        zoomInStep();
}

void CanvasView::zoomOut()
{
    // Ten steps out from 1.0 give about 2.594, so an eleventh is allowed and ends near 2.853.
    if (m_inverseZoom <= 2.6)
        zoomOutStep();
}

void CanvasView::zoomReset()
{
    // Scaling multiplies the current transform, so its reciprocal brings it back to 1: after two
    // steps in, 1.21 times 0.826.
    scale(m_inverseZoom, m_inverseZoom);
    m_inverseZoom = 1.0;
    updateRulers();
    updateRulerMarks();
}

void CanvasView::updateHandleSize()
{
    // Five steps out give about 1.61, level 2 and size 22; eight give about 2.14, level 3 and size
    // 30.
    int level = 0;
    if (m_inverseZoom >= 2)
        level = 3;
    else if (m_inverseZoom >= 1.5)
        level = 2;
    else if (m_inverseZoom >= 1)
        level = 1;
    // Most steps stay within a level, and returning here spares them the geometry refresh of the
    // items.
    if (level == m_handleLevel)
        return;
    static const int sizes[] = {8, 15, 22, 30};
    m_handleLevel = level;
    SizeHandleRect::m_selectionHandleSize = sizes[level];
    if (m_canvas)
        m_canvas->objManage()->refreshItemsGeometry();
}

void CanvasView::setRulerScale(const QSizeF& sizeMm, const QSizeF& sceneSize)
{
    for (Ruler* r : {m_horizontalRuler, m_verticalRuler})
        r->setSizes(sizeMm, sceneSize);
    // The scale is scene units per millimetre: 856 units over 85.6 mm give 10. A zero extent would
    // divide by zero, so the ruler then keeps its old scale.
    if (sizeMm.width() > 0)
        m_horizontalRuler->setScale(sceneSize.width() / sizeMm.width());
    if (sizeMm.height() > 0)
        m_verticalRuler->setScale(sceneSize.height() / sizeMm.height());
    updateRulers();
}

void CanvasView::setRulersHidden(bool hidden)
{
    m_horizontalRuler->setHidden(hidden);
    m_verticalRuler->setHidden(hidden);
    m_cornerBox->setHidden(hidden);
}

void CanvasView::switchCursorTo(QCursor cursor)
{
    if (viewport()->cursor().shape() != cursor.shape())
        viewport()->setCursor(cursor);
}

void CanvasView::updateRulers()
{
    if (!scene())
        return;
    const QPoint o = mapFromScene(scene()->sceneRect().topLeft());
    const double m = transform().m11();
    if (m == 0)
        return;
    // The range is counted in scene units from the scene's top left corner. At zoom 2, with that
    // corner at pixel 50 and a view 825 wide, it runs from -25 to 374.5, a span of 399.5.
    const double hLower = (0 - o.x()) / m;
    const double hUpper = (width() - 25 - o.x() - 1) / m;
    m_horizontalRuler->setRange(hLower, hUpper, hUpper - hLower);
    const double vLower = (0 - o.y()) / m;
    const double vUpper = (height() - 25 - o.y() - 1) / m;
    m_verticalRuler->setRange(vLower, vUpper, vUpper - vLower);
    m_horizontalRuler->update();
    m_verticalRuler->update();
}

void CanvasView::updateRulerMarks()
{
    if (!scene())
        return;
    QList<QPointF> topLeft, bottomLeft, topLeft2, bottomRight;
    for (QGraphicsItem* item : scene()->selectedItems()) {
        // The marks are viewport pixels of the upright box around the outline, so they go stale
        // with each scroll or zoom.
        const QRectF r = item->mapToScene(item->shape()).boundingRect();
        auto toView = [this](const QPointF& p) { return QPointF(mapFromScene(p)); };
        topLeft.append(toView(QPointF(r.left(), r.top())));
        bottomLeft.append(toView(QPointF(r.left(), r.bottom())));
        topLeft2.append(toView(QPointF(r.left(), r.top())));
        bottomRight.append(toView(QPointF(r.right(), r.bottom())));
    }
    m_horizontalRuler->setObjMarks(topLeft, bottomLeft, topLeft2, bottomRight);
    m_verticalRuler->setObjMarks(topLeft, bottomLeft, topLeft2, bottomRight);
}

void CanvasView::wheelEvent(QWheelEvent* event)
{
    // Ctrl must be the sole modifier; Ctrl with Shift falls through to normal scrolling.
    if (event->modifiers() == Qt::ControlModifier) {
        if (event->angleDelta().y() > 0)
            zoomIn();
        else
            zoomOut();
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void CanvasView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (m_horizontalRuler->isHidden() && m_verticalRuler->isHidden()) {
        setViewportMargins(0, 0, 0, 0);
        return;
    }
    setViewportMargins(24, 24, 0, 0);
    m_horizontalRuler->setGeometry(25, 0, width() - 26, 25);
    m_verticalRuler->setGeometry(0, 25, 25, height() - 26);
    m_cornerBox->setGeometry(0, 0, 25, 25);
    updateRulers();
    updateRulerMarks();
}

void CanvasView::scrollContentsBy(int dx, int dy)
{
    // The base call comes first, since the mapping below depends on the scroll offset it updates.
    QGraphicsView::scrollContentsBy(dx, dy);
    updateRulers();
    updateRulerMarks();
}

void CanvasView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/plain")))
        event->acceptProposedAction();
    QGraphicsView::dragEnterEvent(event);
}

void CanvasView::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/plain")))
        (void)event->mimeData()->text();
    QGraphicsView::dropEvent(event);
}
