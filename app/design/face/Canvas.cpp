#include "design/face/Canvas.h"

#include <QFileInfo>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>
#include <QUrl>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/settings/ConfigSettings.h"
#include "common/style/StyleSheets.h"
#include "design/face/AddCommand.h"
#include "design/face/CreateTool.h"
#include "design/face/ObjManage.h"
#include "design/face/PickTool.h"
#include "design/face/ResizeTool.h"
#include "scenix/canvasfactory.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixprototype.h"

namespace {

const QStringList& droppableSuffixes()
{
    static const QStringList suffixes = {
        QStringLiteral(".png"), QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".gif"),
        QStringLiteral(".tif"), QStringLiteral(".tiff"), QStringLiteral(".mng"), QStringLiteral(".ppm"),
        QStringLiteral(".xbm"), QStringLiteral(".xpm"), QStringLiteral(".svg"), QStringLiteral(".bmp")};
    return suffixes;
}

bool isDroppableImage(const QUrl& url)
{
    const QString name = url.toLocalFile();
    for (const QString& suffix : droppableSuffixes()) {
        if (name.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Copies one rectangle of pixels between two 32-bit images of one size.
void copyThumbnailArea(QImage& to, const QImage& from, const QRect& area)
{
    uchar* dst = to.bits();
    const uchar* src = from.constBits();
    const size_t bytes = size_t(area.width()) * 4;
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(dst + y * to.bytesPerLine() + area.left() * 4, src + y * from.bytesPerLine() + area.left() * 4,
                    bytes);
}

// Whether the object draws the same pixels under any clip rectangle. An
// image's or a gradient's fetch starts where a span starts and steps from
// there, so a clip edge across one moves its pixels by a rounding.
bool drawsOnlyPlainFills(const QGraphicsItem* item)
{
    if (item->type() != ScenixPrototype::Type)
        return false;
    const auto* object = static_cast<const ScenixPrototype*>(item);
    const ObjType type = object->objType();
    if (type != OBJ_SHAPE && type != OBJ_LINE && type != OBJ_TEXT)
        return false;
    return object->objBrushStyle() == Qt::NoBrush || object->objBrushStyle() == Qt::SolidPattern;
}

// Rectangles become one where that adds little to draw, until none do.
// Those left may overlap: each is drawn whole, so the overlap is right.
void mergeThumbnailAreas(QVector<QRect>& areas)
{
    auto pixels = [](const QRect& r) { return qint64(r.width()) * r.height(); };
    for (int i = 0; i < areas.size(); ++i) {
        for (int j = i + 1; j < areas.size(); ++j) {
            const QRect both = areas[i] | areas[j];
            if (4 * pixels(both) <= 5 * (pixels(areas[i]) + pixels(areas[j]))) {
                areas[i] = both;
                areas.remove(j);
                j = i;
            }
        }
    }
}

QString imageFilter()
{
    return Canvas::tr("All Supported Formats(*.bmp *.png *.jpg)") + QStringLiteral(";;BMP Files(*.bmp)")
           + QStringLiteral(";;PNG Files(*.png)") + QStringLiteral(";;JPG FIles(*.jpg)");
}

}

Canvas::Canvas(QObject* parent) : QGraphicsScene(parent), m_prompts(std::make_shared<FacePrompts>())
{
    m_objManage = new ObjManage(this);
    createTools();
    m_isChanged = false;
    m_isColorMode = true;
    setBackgroundColor(Qt::white);
    connect(m_objManage, &ObjManage::isBothSideControlIdExist, this, &Canvas::isBothSideControlIdExist,
            Qt::DirectConnection);
    connect(m_objManage, &ObjManage::bothSideListOfControl, this, &Canvas::bothSideListOfControl,
            Qt::DirectConnection);
}

Canvas::~Canvas()
{
    // The owner's tear-down, in its order, for a face dropped without it:
    // commands first, then the objects they point to. Each step is a no-op
    // when the owner has already run it.
    disconnect(this, nullptr, m_objManage, nullptr);
    m_objManage->clearUndoStack();
    m_objManage->clearAll();
    m_objManage->deleteRemovedItems();
}

void Canvas::createTools()
{
    m_createTool = new CreateTool(this);
    m_pickTool = new PickTool(this);
    m_resizeTool = new ResizeTool(this);
    setTool(0);
    connect(m_pickTool, &PickTool::resizeTargetChanged, m_resizeTool, &ResizeTool::onResizeTargetChanged);
}

void Canvas::setPrompts(std::shared_ptr<FacePrompts> prompts)
{
    m_prompts = prompts ? std::move(prompts) : std::make_shared<FacePrompts>();
}

void Canvas::setIsColorMode(bool on)
{
    m_isColorMode = on;
    m_isChanged = false;
}

void Canvas::setIsVisible(bool on)
{
    m_isVisible = on;
    setItemsVisible(on);
}

void Canvas::setBackgroundColor(const QColor& color)
{
    m_isChanged = true;
    m_isColorMode = true;
    m_bgColor = color;
    update(QRectF());
}

void Canvas::setBackgroundImage(const QImage& image)
{
    m_isChanged = true;
    m_isColorMode = false;
    m_bgImg = image;
    update(QRectF());
}

CanvasBackground Canvas::background() const
{
    CanvasBackground b;
    b.isColorMode = m_isColorMode;
    b.nFolder = m_nFolder;
    b.bgColor = m_bgColor;
    b.bgImg = m_bgImg;
    return b;
}

void Canvas::setBackground(const CanvasBackground& background)
{
    m_isColorMode = background.isColorMode;
    m_nFolder = background.nFolder;
    m_bgColor = background.bgColor;
    m_bgImg = background.bgImg;
}

void Canvas::setItemsVisible(bool on)
{
    // Repaint only on a real change: renders call this, and a repaint that
    // changes nothing would wake every layer drawn over this face.
    bool changed = false;
    for (ScenixPrototype* object : m_objManage->objList()) {
        if (object->isVisible() != on) {
            object->setVisible(on);
            changed = true;
        }
    }
    if (changed)
        update(QRectF());
}

void Canvas::setBarcodeEncoding(bool on)
{
    m_objManage->setBarcodeEncoding(on);
}

void Canvas::setTool(int kind)
{
    if (m_objManage->paintMode() == PAINT_PRINT) {
        setViewsDragMode(QGraphicsView::NoDrag);
        return;
    }
    m_toolKind = kind;
    m_createMode = false;
    if (kind == 1) {
        m_currentTool = m_createTool;
        m_createMode = true;
    } else if (kind == 2) {
        m_currentTool = m_resizeTool;
    } else {
        m_currentTool = m_pickTool;
    }
    setViewsDragMode(m_currentTool == m_pickTool ? QGraphicsView::RubberBandDrag : QGraphicsView::NoDrag);
}

void Canvas::setViewsDragMode(int mode)
{
    const QList<QGraphicsView*> list = views();
    if (!list.isEmpty())
        list.first()->setDragMode(QGraphicsView::DragMode(mode));
}

void Canvas::selectPickTool()
{
    setTool(0);
}

void Canvas::selectCreateTool(int objType, int canvasShape)
{
    m_createObjType = objType;
    m_createTool->setShape(canvasShape);
    setTool(1);
}

void Canvas::exitCreateMode()
{
    setTool(0);
    emit requestExitCreateMode();
}

void Canvas::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_createMode) {
        m_createTool->setObjType(m_createObjType);
    } else if (m_resizeTool->resizeTarget() && m_resizeTool->resizeDirect() != HANDLE_NONE) {
        setTool(2);
    } else {
        setTool(0);
    }
    m_currentTool->mousePressEvent(event);
    m_pointerArea = QRectF();
    update(QRectF());
    emit requestUpdateObjPosAtRuler();
}

void Canvas::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_objManage->paintMode() == PAINT_PRINT)
        return;
    m_currentTool->mouseMoveEvent(event);
    repaintAfterPointer();
    emit requestUpdateObjPosAtRuler();
}

void Canvas::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_currentTool->mouseReleaseEvent(event);
    setTool(0);
    update(QRectF());
    emit requestUpdateObjPosAtRuler();
}

void Canvas::repaintAfterPointer()
{
    if (m_currentTool == m_createTool) {
        update(QRectF());
        return;
    }
    // The views drew whole after every step, handles and rubber band
    // included; they still do.
    for (QGraphicsView* view : views())
        view->viewport()->update();
    // The scene reports what moved itself, except objects of no height or
    // width (straight lines): the selection's area, a unit wider, stands in
    // for them. Where the selection was is reported by its move, or is
    // known to a thumbnail that keeps track of such lines.
    // The last step's area too: a rubber band may have let go of a line.
    QRectF area;
    for (QGraphicsItem* item : selectedItems())
        area |= item->sceneBoundingRect().adjusted(-1, -1, 1, 1);
    const QRectF reported = area | m_pointerArea;
    m_pointerArea = area;
    if (!reported.isNull())
        update(reported);
}

void Canvas::baseMouseEvent(QGraphicsSceneMouseEvent* event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMouseMove: QGraphicsScene::mouseMoveEvent(event); break;
    case QEvent::GraphicsSceneMousePress: QGraphicsScene::mousePressEvent(event); break;
    case QEvent::GraphicsSceneMouseRelease: QGraphicsScene::mouseReleaseEvent(event); break;
    default: break;
    }
}

void Canvas::nudgeUp()
{
    m_objManage->moveSelectionBy(QPointF(0, -0.1));
    emit requestUpdateObjPosAtRuler();
}

void Canvas::nudgeDown()
{
    m_objManage->moveSelectionBy(QPointF(0, 0.1));
    emit requestUpdateObjPosAtRuler();
}

void Canvas::nudgeLeft()
{
    m_objManage->moveSelectionBy(QPointF(-0.1, 0));
    emit requestUpdateObjPosAtRuler();
}

void Canvas::nudgeRight()
{
    m_objManage->moveSelectionBy(QPointF(0.1, 0));
    emit requestUpdateObjPosAtRuler();
}

double Canvas::mmToScene(double mm) const
{
    const double cardWidth = m_cardSize.width();
    if (cardWidth == 0)
        return 0;
    return mm * qAbs(sceneRect().width()) / cardWidth;
}

double Canvas::sceneToMm(double s) const
{
    const double sceneWidth = qAbs(sceneRect().width());
    if (sceneWidth == 0)
        return 0;
    return s * m_cardSize.width() / sceneWidth;
}

void Canvas::placeItemFromPhysical(ScenixPrototype* item)
{
    const QRectF phy = item->phyRect();
    const double x = mmToScene(phy.x()), y = mmToScene(phy.y());
    const double w = mmToScene(phy.width()), h = mmToScene(phy.height());
    const double bw = mmToScene(item->getPhyBoundingRectWidth());
    const double bh = mmToScene(item->getPhyBoundingRectHeight());
    const QPointF c = item->mapFromScene(QPointF(x + w / 2, y + h / 2));
    item->setBoundingRect(QRectF(c.x() - bw / 2, c.y() - bh / 2, bw, bh));
    item->updateRatio(sceneToMm(1.0));
}

void Canvas::updatePhysicalFromScene(ScenixPrototype* item)
{
    const QRectF own = item->storedRect();
    item->setPhyBoundingRectWidth(sceneToMm(own.width()));
    item->setPhyBoundingRectHeight(sceneToMm(own.height()));
    const QRectF box = item->sceneTransform().mapRect(item->storedRect());
    item->setPhyRect(QRectF(sceneToMm(box.x()), sceneToMm(box.y()), sceneToMm(box.width()), sceneToMm(box.height())));
    item->updateRatio(sceneToMm(1.0));
}

void Canvas::drawBackground(QPainter* painter, const QRectF&)
{
    if (!m_backgroundShown)
        return;
    // A thumbnail that starts from its kept background only sets the clip,
    // which a colour leaves as it is.
    const bool draw = m_backgroundPass != BackgroundPass::Reuse;
    if (!draw && m_isColorMode)
        return;
    const double r = mmToScene(3.0);
    painter->save();
    if (m_isColorMode) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(m_bgColor, Qt::SolidPattern));
        if (m_squareCorners) {
            if (draw)
                painter->drawRect(sceneRect());
        } else {
            painter->setPen(QPen(QColor(QStringLiteral("#7f7f7f")), 1));
            if (draw)
                painter->drawRoundedRect(sceneRect(), r, r, Qt::AbsoluteSize);
        }
        painter->restore();
    } else {
        if (!m_squareCorners) {
            painter->setPen(QPen(Qt::gray, 1));
            if (draw)
                painter->drawRoundedRect(sceneRect(), r, r);
            QPainterPath clip;
            clip.addRoundedRect(sceneRect(), r, r);
            painter->setClipPath(clip, Qt::IntersectClip);
        }
        const QRectF s = sceneRect();
        if (draw)
            painter->drawImage(QRect(qRound(s.x()), qRound(s.y()), qRound(s.width()), qRound(s.height())), m_bgImg,
                               m_bgImg.rect(), Qt::NoOpaqueDetection);
        // The clip stays for the rest of the drawing. A thumbnail drawn
        // again area by area keeps the one read back when it was drawn
        // whole: read back under an area's clip it would end at its edges.
        QPainterPath kept;
        bool clipped;
        if (m_backgroundPass == BackgroundPass::Reuse) {
            kept = m_thumbnailClip;
            clipped = m_thumbnailClipped;
        } else {
            kept = painter->clipPath();
            clipped = painter->hasClipping();
            if (m_backgroundPass == BackgroundPass::Keep) {
                m_thumbnailClip = kept;
                m_thumbnailClipped = clipped;
            }
        }
        painter->restore();
        if (clipped)
            painter->setClipPath(kept, Qt::IntersectClip);
    }
    if (draw)
        drawOversizeGuide(painter, sceneRect(), QSizeF(89.41, 56.03), m_isLandscape);
    if (m_backgroundPass == BackgroundPass::Keep && painter->device()
        && painter->device()->devType() == QInternal::Image)
        m_thumbnailBackground = static_cast<QImage*>(painter->device())->copy();
}

void Canvas::drawOversizeGuide(QPainter* painter, const QRectF& rect, const QSizeF& faceSize, bool landscape)
{
    if (!m_isOversize)
        return;
    const double W = rect.width(), H = rect.height();
    const double fw = faceSize.width(), fh = faceSize.height();
    double L, mx, my;
    if (landscape) {
        L = 0.05 * W;
        mx = (fw - 85.6) * (W / fw) / 2;
        my = (fh - 53.98) * (H / fh) / 2;
    } else {
        L = 0.05 * H;
        my = (fw - 85.6) * (H / fw) / 2;
        mx = (fh - 53.98) * (W / fh) / 2;
    }
    auto line = [](double x1, double y1, double x2, double y2) { return QLine(int(x1), int(y1), int(x2), int(y2)); };
    painter->save();
    QPen pen(QColor(85, 0, 0, 200));
    pen.setStyle(Qt::DashLine);
    pen.setWidthF(1.0);
    painter->setPen(pen);
    const QVector<QLine> lines = {
        line(mx, my, mx + L, my), line(mx, my, mx, my + L),
        line(W - mx - L, my, W - mx, my), line(W - mx, my, W - mx, my + L),
        line(mx, H - my - L, mx, H - my), line(mx, H - my, mx + L, H - my),
        line(W - mx, H - my - L, W - mx, H - my), line(W - mx, H - my, W - mx - L, H - my)};
    painter->drawLines(lines);
    painter->restore();
}

void Canvas::renderCard(QPainter* painter, const QRectF& target, const QRectF& source, Qt::AspectRatioMode mode)
{
    m_objManage->setBarcodeEncoding(false);
    render(painter, target, source, mode);
    m_objManage->setBarcodeEncoding(true);
}

void Canvas::renderToPainter(QPainter* painter, const QRectF& target)
{
    const QRectF old = sceneRect();
    setSceneRect(target);
    update(QRectF());
    m_objManage->refreshItemsGeometry();
    if (!m_isPrintBackground)
        m_backgroundShown = false;
    renderCard(painter, target, sceneRect(), Qt::IgnoreAspectRatio);
    setSceneRect(old);
    m_objManage->refreshItemsGeometry();
    m_backgroundShown = true;
}

QImage Canvas::toImage()
{
    const QRectF s = sceneRect();
    QImage image(qRound(s.width()), qRound(s.height()), QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(QColor(255, 255, 255, 0));
    {
        QPainter painter(&image);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(image.rect()), 30, 30, Qt::AbsoluteSize);
        painter.setClipPath(clip);
        renderCard(&painter, s, s, Qt::KeepAspectRatio);
        painter.setPen(QPen());
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(2, 2, image.width() - 4, image.height() - 4), 30, 30);
    }
    const QSize preview = image.width() > image.height() ? QSize(260, 154) : QSize(154, 260);
    return image.scaled(preview, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage Canvas::toThumbnail(const QSize& box)
{
    const QRectF s = sceneRect();
    const QSize full(qRound(s.width()), qRound(s.height()));
    if (full.isEmpty() || box.isEmpty())
        return QImage();
    const QSize size = full.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const ThumbnailBackground key{size,          s,           m_cardSize,  m_isColorMode, m_bgColor,
                                  m_bgImg.cacheKey(), m_squareCorners, m_isOversize, m_isLandscape};
    const bool reuse = m_backgroundShown && key == m_thumbnailKey && !m_thumbnailBackground.isNull();
    m_thumbnailLast = QImage();
    m_thumbnailSpare = QImage();
    m_thumbnailWhole = true;
    QImage image;
    if (reuse) {
        image = m_thumbnailBackground;
    } else {
        m_thumbnailBackground = QImage();
        m_thumbnailKey = key;
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return image;
        image.fill(Qt::transparent);
    }
    m_backgroundPass = reuse ? BackgroundPass::Reuse : BackgroundPass::Keep;
    {
        QPainter painter(&image);
        paintThumbnail(&painter, size, items(s, Qt::IntersectsItemBoundingRect), nullptr);
    }
    m_thumbnailOverflow = thumbnailOverflow(&m_thumbnailUnreported);
    if (m_backgroundShown && std::isfinite(m_thumbnailOverflow))
        m_thumbnailLast = image;
    return image;
}

const Canvas::ThumbnailEdges& Canvas::thumbnailEdges(const QSize& size)
{
    const QRectF s = sceneRect();
    const QSize full(qRound(s.width()), qRound(s.height()));
    if (m_thumbnailEdges.cut.size() == size && m_thumbnailEdges.full == full)
        return m_thumbnailEdges;
    // The corners are cut once afterwards, and the frame drawn over: clipping
    // every item to a rounded path costs more than drawing it. Both are the
    // same for every thumbnail of a size, so they are drawn once, as the
    // coverage the cut takes away and the frame's pixels.
    m_thumbnailEdges = ThumbnailEdges();
    m_thumbnailEdges.full = full;
    const QRectF whole(QPointF(0, 0), QSizeF(full));
    m_thumbnailEdges.cut = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_thumbnailEdges.frame = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (m_thumbnailEdges.cut.isNull() || m_thumbnailEdges.frame.isNull()) {
        m_thumbnailEdges = ThumbnailEdges();
        return m_thumbnailEdges;
    }
    m_thumbnailEdges.cut.fill(Qt::transparent);
    m_thumbnailEdges.frame.fill(Qt::transparent);
    auto start = [&](QPainter& painter) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(qreal(size.width()) / full.width(), qreal(size.height()) / full.height());
    };
    {
        QPainter painter(&m_thumbnailEdges.cut);
        start(painter);
        QPainterPath corners;
        corners.setFillRule(Qt::OddEvenFill);
        corners.addRect(whole);
        corners.addRoundedRect(whole, 30, 30, Qt::AbsoluteSize);
        painter.fillPath(corners, Qt::black);
    }
    {
        QPainter painter(&m_thumbnailEdges.frame);
        start(painter);
        painter.setPen(QPen());
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(2, 2, full.width() - 4, full.height() - 4), 30, 30);
    }
    // Where one does not reach, an area drawn again needs not draw it.
    const QImage* images[] = {&m_thumbnailEdges.cut, &m_thumbnailEdges.frame};
    QRegion* touched[] = {&m_thumbnailEdges.cutTouched, &m_thumbnailEdges.frameTouched};
    for (int i = 0; i < 2; ++i) {
        for (int y = 0; y < size.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(images[i]->constScanLine(y));
            for (int x = 0; x < size.width();) {
                if (!line[x]) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < size.width() && line[x])
                    ++x;
                *touched[i] += QRect(start, y, x - start, 1);
            }
        }
    }
    return m_thumbnailEdges;
}

void Canvas::paintThumbnail(QPainter* painter, const QSize& size, const QList<QGraphicsItem*>& found,
                            const QRect* area)
{
    // The full-size drawing scaled down by the painter; smoothing stands in
    // for the downscale's filter.
    const QRectF s = sceneRect();
    const QSize full(qRound(s.width()), qRound(s.height()));
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->scale(qreal(size.width()) / full.width(), qreal(size.height()) / full.height());
    const bool barcodes = std::any_of(found.cbegin(), found.cend(), [](const QGraphicsItem* item) {
        const QGraphicsItem* top = item->topLevelItem();
        return top->type() == ScenixPrototype::Type
               && static_cast<const ScenixPrototype*>(top)->objType() == OBJ_BARCODE;
    });
    if (barcodes)
        m_objManage->setBarcodeEncoding(false);
    drawThumbnailScene(painter, QRectF(QPointF(0, 0), QSizeF(full)), s, found);
    if (barcodes)
        m_objManage->setBarcodeEncoding(true);
    m_backgroundPass = BackgroundPass::Draw;
    painter->restore();
    const ThumbnailEdges& edges = thumbnailEdges(size);
    const QRect within = area ? *area : QRect(QPoint(0, 0), size);
    if (edges.cutTouched.intersects(within)) {
        painter->setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter->drawImage(within.topLeft(), edges.cut, within);
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (edges.frameTouched.intersects(within))
        painter->drawImage(within.topLeft(), edges.frame, within);
}

void Canvas::drawThumbnailScene(QPainter* painter, const QRectF& target, const QRectF& source,
                                const QList<QGraphicsItem*>& found)
{
    // What QGraphicsScene::render draws, step for step, with the items
    // given: an area drawn again matches the whole.
    qreal xratio = target.width() / source.width();
    qreal yratio = target.height() / source.height();
    xratio = yratio = qMin(xratio, yratio);
    QVector<QGraphicsItem*> list(found.rbegin(), found.rend());
    painter->save();
    painter->setClipRect(target, Qt::IntersectClip);
    QTransform transform;
    transform *= QTransform()
                     .translate(target.left(), target.top())
                     .scale(xratio, yratio)
                     .translate(-source.left(), -source.top());
    painter->setWorldTransform(transform, true);
    drawBackground(painter, source);
    // The scene's own drawItems reads no style options.
    drawItems(painter, list.size(), list.data(), nullptr);
    drawForeground(painter, source);
    painter->restore();
}

double Canvas::thumbnailOverflow(QVector<UnreportedObject>* unreported) const
{
    // How far an object paints past its rectangle: a shape's or a text's
    // outline lies inside it, their clip paths a unit wider; a polygon's
    // mitred corners, a line's caps and a picture's outline, centred on
    // its edges, reach out by up to their pen. A selected object's handles
    // stand half their side out. The scene drops the change notices of a
    // rectangle of no height or width (a straight line), so those objects
    // are listed with what they are drawn from.
    unreported->clear();
    double most = 2;
    for (ScenixPrototype* object : m_objManage->objList()) {
        if (object->scene() != this)
            continue;
        if (object->graphicsEffect())
            return qInf();
        double reach = 2;
        const ObjType type = object->objType();
        if ((type != OBJ_SHAPE && type != OBJ_TEXT) || object->objClipShape() == CLIP_POLYGON)
            reach += qAbs(object->objBorderWidthPix());
        if (object->isSelected())
            reach = qMax(reach, SizeHandleRect::m_selectionHandleSize / 2.0 + 2);
        const QTransform t = object->sceneTransform();
        if (t.type() > QTransform::TxTranslate)
            reach *= qMax(qAbs(t.m11()) + qAbs(t.m21()), qAbs(t.m12()) + qAbs(t.m22()));
        if (!std::isfinite(reach))
            return qInf();
        most = qMax(most, reach);
        const QRectF stored = object->storedRect();
        if ((stored.width() != 0 && stored.height() != 0) || !object->isVisible())
            continue;
        const QRectF r = static_cast<const QGraphicsItem*>(object)->sceneBoundingRect();
        if (r.isEmpty()) {
            UnreportedObject o;
            o.item = object;
            o.rect = r;
            o.stored = stored;
            o.transform = t;
            o.z = object->zValue();
            o.opacity = object->effectiveOpacity();
            o.pen = object->objOutlinePen();
            o.width = object->objBorderWidthPix();
            o.brush = object->objFillBrush();
            o.line = type == OBJ_LINE;
            unreported->append(o);
        }
    }
    return most;
}

QImage Canvas::updateThumbnail(const QSize& box, const QList<QRectF>& changed)
{
    const QRectF s = sceneRect();
    const QSize full(qRound(s.width()), qRound(s.height()));
    if (full.isEmpty() || box.isEmpty())
        return toThumbnail(box);
    const QSize size = full.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const ThumbnailBackground key{size,          s,           m_cardSize,  m_isColorMode, m_bgColor,
                                  m_bgImg.cacheKey(), m_squareCorners, m_isOversize, m_isLandscape};
    if (!m_backgroundShown || !(key == m_thumbnailKey) || m_thumbnailBackground.isNull()
        || m_thumbnailLast.size() != size)
        return toThumbnail(box);
    // What the last thumbnail drew reached as far as its overflow then.
    QVector<UnreportedObject> unreported;
    const double now = thumbnailOverflow(&unreported);
    const double grow = qMax(now, m_thumbnailOverflow);
    if (!std::isfinite(grow))
        return toThumbnail(box);

    // Scene units to thumbnail pixels, as paintThumbnail maps them.
    const double ratio = qMin(full.width() / s.width(), full.height() / s.height());
    const double kx = ratio * size.width() / full.width(), ky = ratio * size.height() / full.height();
    const QTransform toPixels = QTransform::fromTranslate(-s.left(), -s.top()) * QTransform::fromScale(kx, ky);
    const QTransform toScene = toPixels.inverted();
    const QRect bounds(QPoint(0, 0), size);
    // The pixels a scene rectangle's drawing may reach: its overflow, and
    // one pixel around for antialiasing.
    auto reach = [&](const QRectF& r) {
        return toPixels.mapRect(r.normalized().adjusted(-grow, -grow, grow, grow)).toAlignedRect().adjusted(-1, -1, 1, 1)
               & bounds;
    };
    // The scene rectangle holding every item that may reach the pixels.
    const double pixel = qMax(1 / kx, 1 / ky);
    auto itemsReaching = [&](const QRect& area) {
        const double g = grow + pixel;
        return toScene.mapRect(QRectF(area)).adjusted(-g, -g, g, g) & s;
    };

    QVector<QRect> areas;
    auto add = [&](const QRectF& r) {
        const QRect area = reach(r);
        if (!area.isEmpty())
            areas << area;
    };
    for (const QRectF& r : changed) {
        if (r.contains(s) || !std::isfinite(r.x() + r.y() + r.width() + r.height()))
            return toThumbnail(box);
        add(r);
    }
    // A line the scene kept quiet about is drawn again where it was and
    // where it is once anything it is drawn from differs.
    for (const UnreportedObject& object : unreported) {
        auto before = std::find_if(m_thumbnailUnreported.cbegin(), m_thumbnailUnreported.cend(),
                                   [&](const UnreportedObject& o) { return o.item == object.item; });
        if (before != m_thumbnailUnreported.cend() && before->line && *before == object)
            continue;
        add(object.rect);
        if (before != m_thumbnailUnreported.cend())
            add(before->rect);
    }
    for (const UnreportedObject& before : m_thumbnailUnreported) {
        if (std::none_of(unreported.cbegin(), unreported.cend(),
                         [&](const UnreportedObject& o) { return o.item == before.item; }))
            add(before.rect);
    }

    // An object of images or gradients is drawn with its rows whole: the
    // fetch of its pixels starts where a row of it starts.
    QVector<QList<QGraphicsItem*>> found;
    for (bool widened = true; widened;) {
        widened = false;
        mergeThumbnailAreas(areas);
        if (areas.size() > 16)
            return toThumbnail(box);
        found.clear();
        for (QRect& area : areas) {
            found << items(itemsReaching(area), Qt::IntersectsItemBoundingRect);
            for (QGraphicsItem* item : found.last()) {
                QGraphicsItem* top = item->topLevelItem();
                if (drawsOnlyPlainFills(top))
                    continue;
                const QRect r = reach(top->sceneBoundingRect());
                if (r.left() < area.left() || r.right() > area.right()) {
                    area.setLeft(qMin(area.left(), r.left()));
                    area.setRight(qMax(area.right(), r.right()));
                    widened = true;
                }
            }
        }
    }
    qint64 drawn = 0;
    for (const QRect& area : areas)
        drawn += qint64(area.width()) * area.height();
    // Past half the picture a whole one costs no more.
    if (2 * drawn > qint64(size.width()) * size.height())
        return toThumbnail(box);
    m_thumbnailUnreported = unreported;
    m_thumbnailOverflow = now;
    m_thumbnailWhole = false;
    if (areas.isEmpty())
        return m_thumbnailLast;

    if (m_thumbnailScratch.size() != size || m_thumbnailScratch.format() != m_thumbnailBackground.format())
        m_thumbnailScratch = QImage(size, m_thumbnailBackground.format());
    if (m_thumbnailScratch.isNull() || thumbnailEdges(size).cut.isNull())
        return toThumbnail(box);
    // Drawn on a scratch copy, one area at a time: an object that replaces
    // the clip with its own paints past the area. Each area starts from the
    // kept background and goes into the thumbnail before the next is drawn.
    // The thumbnail before the last is no longer shown once the last is:
    // brought up to the last by the areas that one drew, it takes this
    // update without a copy of the whole.
    QImage image;
    if (m_thumbnailSpare.size() == size && m_thumbnailSpare.isDetached()) {
        image = std::move(m_thumbnailSpare);
        for (const QRect& area : m_thumbnailLastAreas)
            copyThumbnailArea(image, m_thumbnailLast, area);
    } else {
        image = m_thumbnailLast;
    }
    for (int i = 0; i < areas.size(); ++i) {
        copyThumbnailArea(m_thumbnailScratch, m_thumbnailBackground, areas[i]);
        {
            QPainter painter(&m_thumbnailScratch);
            painter.setClipRect(areas[i]);
            m_backgroundPass = BackgroundPass::Reuse;
            paintThumbnail(&painter, size, found[i], &areas[i]);
        }
        copyThumbnailArea(image, m_thumbnailScratch, areas[i]);
    }
    m_thumbnailSpare = m_thumbnailLast;
    m_thumbnailLast = image;
    m_thumbnailLastAreas = areas;
    return image;
}

QImage Canvas::toOverviewImage()
{
    return Canvas::toImage();
}

QBitmap Canvas::toBitmap(const QSize&)
{
    return QBitmap();
}

void Canvas::refreshUnderLayerImage() {}

void Canvas::exportImage()
{
    const int printerDpi = emit currentPrinterResolution();
    int dpi = 0;
    if (!m_prompts->chooseResolution(printerDpi, &dpi) || dpi <= 0)
        return;
    const int width = int(dpi * (m_cardSize.width() / 25.4));
    const int height = int(dpi * (m_cardSize.height() / 25.4));
    if (width <= 0 || height <= 0)
        return;
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return;
    image.fill(QColor(255, 255, 255, 0));
    const bool oversize = m_isOversize;
    {
        QPainter painter(&image);
        m_isOversize = false;
        renderCard(&painter, QRectF(image.rect()), sceneRect(), Qt::KeepAspectRatio);
    }
    // Crop marks come back as they were, whatever the size or orientation.
    m_isOversize = oversize;
    const QString name = m_prompts->saveFileName(tr("Export image"),
                                                 QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                                 imageFilter());
    if (!name.isEmpty())
        image.save(name);
}

QMenu* Canvas::buildContextMenu()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty()) {
        if (m_objManage->paintMode() != PAINT_DESIGN)
            return nullptr;
        auto* menu = new QMenu;
        applyFontHinting(menu);
        applyContextMenuStyle(menu);
        QAction* paste = menu->addAction(tr("Paste"), m_objManage, &ObjManage::onPasteRequested);
        paste->setShortcut(QKeySequence::Paste);
        menu->addSeparator();
        menu->addAction(tr("Export As An Image"), this, [this] { exportImage(); });
        return menu;
    }
    const QList<QGraphicsItem*> managed = m_objManage->selectedItems();
    ScenixPrototype* lead = managed.isEmpty() ? nullptr : asCardObject(managed.first());
    if (!lead)
        return nullptr;
    if (lead->paintMode() != PAINT_DESIGN) {
        auto* picture = qobject_cast<ScenixPicture*>(lead);
        if (lead->paintMode() != PAINT_PRINT || lead->objType() != OBJ_PICTURE || !picture)
            return nullptr;
        auto* menu = new QMenu;
        menu->addAction(tr("Crop"), m_objManage, [this, picture] { m_objManage->onClickedCropRequested(picture); });
        menu->addAction(tr("Reload Img."), this, [this, picture] { emit requestReloadImg(picture); });
        return menu;
    }
    auto* menu = new QMenu;
    applyFontHinting(menu);
    applyContextMenuStyle(menu);
    if (lead->objShape() == SHAPE_UHF_RFID) {
        QAction* del = menu->addAction(tr("Delete"), m_objManage, &ObjManage::onDeleteRequested);
        del->setShortcut(QKeySequence::Delete);
        return menu;
    }
    menu->addAction(tr("Copy"), m_objManage, &ObjManage::onCopyRequested)->setShortcut(QKeySequence::Copy);
    menu->addAction(tr("Cut"), m_objManage, &ObjManage::onCutRequested)->setShortcut(QKeySequence::Cut);
    menu->addAction(tr("Delete"), m_objManage, &ObjManage::onDeleteRequested)->setShortcut(QKeySequence::Delete);
    menu->addSeparator();
    menu->addAction(tr("Send to Front"), this, [lead] { lead->pushToFront(); });
    menu->addAction(tr("Send to Back"), this, [lead] { lead->pushToBack(); });
    menu->addAction(tr("Raise up"), this, [lead] { lead->raiseUp(); });
    menu->addAction(tr("Lower Down"), this, [lead] { lead->lowerDown(); });
    if (lead->objType() == OBJ_PICTURE) {
        if (auto* picture = qobject_cast<ScenixPicture*>(lead)) {
            menu->addSeparator();
            menu->addAction(tr("Export image"), this, [this, picture] { saveSelectedPicture(picture); });
        }
    }
    return menu;
}

void Canvas::saveSelectedPicture(ScenixPicture* picture)
{
    const QString name = m_prompts->saveFileName(tr("Save picture"), programSettings.dirBrowseImg, imageFilter());
    if (name.isEmpty())
        return;
    programSettings.dirBrowseImg = name;
    picture->pictureImage().save(name);
}

void Canvas::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (!selectedItems().isEmpty())
        QGraphicsScene::contextMenuEvent(event);
    std::unique_ptr<QMenu> menu(buildContextMenu());
    if (menu)
        menu->exec(event->screenPos());
}

void Canvas::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    clearSelection();
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasUrls()) {
        event->ignore();
        return;
    }
    for (const QUrl& url : data->urls()) {
        if (!isDroppableImage(url)) {
            event->ignore();
            return;
        }
    }
    // The scene event's acceptProposedAction only sets the action.
    event->acceptProposedAction();
    event->accept();
}

void Canvas::dragMoveEvent(QGraphicsSceneDragDropEvent*) {}

void Canvas::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data)
        return;
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        if (path.isEmpty() || !QFileInfo(path).isFile())
            continue;
        clearSelection();
        ScenixPrototype* object = CanvasFactory::factory(OBJ_PICTURE, SHAPE_PICTURE_FILE);
        if (!object)
            continue;
        object->setBoundingRect(QRectF(0, 0, 25, 25));
        object->setObjPos(event->scenePos());
        object->setSelected(true);
        object->setPaintMode(PAINT_DESIGN);
        if (auto* picture = qobject_cast<ScenixPicture*>(object))
            picture->setPictureImage(QImage(path));
        m_objManage->pushCommand(new AddCommand(object, this));
        // The picture was placed in scene units; its millimetres follow, or
        // the next layout and the save would use stale ones.
        updatePhysicalFromScene(object);
        event->acceptProposedAction();
        event->accept();
    }
}
