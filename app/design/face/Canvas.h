#pragma once

#include <QBitmap>
#include <QColor>
#include <QCursor>
#include <QGraphicsScene>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QRegion>
#include <QSizeF>
#include <QStringList>
#include <QTransform>
#include <QVector>
#include <memory>

#include "design/face/CanvasBackground.h"
#include "design/face/FacePrompts.h"

class AbstractMouseTool;
class CreateTool;
class ObjManage;
class PickTool;
class QMenu;
class ResizeTool;
class ScenixPicture;
class ScenixPrototype;

// The scene of one card face. Lengths are kept in millimetres; the scene
// rectangle, set from outside, holds k scene units per millimetre.
class Canvas : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit Canvas(QObject* parent = nullptr);
    ~Canvas() override;

    // Virtual operations, in slot order.
    virtual QImage toImage();
    virtual QImage toOverviewImage();
    // The face drawn straight at a thumbnail's size, fitted into the box:
    // what toImage() shows, without painting every pixel of the full size.
    virtual QImage toThumbnail(const QSize& box);
    // The thumbnail last drawn at this box brought up to date: only the
    // scene rectangles reported changed since (scene coordinates) are drawn
    // again, over the kept background. A change that cannot be bounded, or a
    // thumbnail of other settings, is drawn whole by toThumbnail.
    QImage updateThumbnail(const QSize& box, const QList<QRectF>& changed);
    // Whether the last thumbnail was drawn whole rather than by areas.
    bool thumbnailDrawnWhole() const { return m_thumbnailWhole; }
    virtual QBitmap toBitmap(const QSize& size);
    virtual void refreshUnderLayerImage();
    virtual void exportImage();

    ObjManage* objManage() const { return m_objManage; }

    QSizeF cardSize() const { return m_cardSize; }
    void setCardSize(const QSizeF& size) { m_cardSize = size; }
    bool nFolder() const { return m_nFolder; }
    void setNFolder(bool on) { m_nFolder = on; }
    bool isColorMode() const { return m_isColorMode; }
    void setIsColorMode(bool on);
    bool isPrintBackground() const { return m_isPrintBackground; }
    void setIsPrintBackground(bool on) { m_isPrintBackground = on; }
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool on) { m_isSelected = on; }
    bool isVisible() const { return m_isVisible; }
    void setIsVisible(bool on);
    bool isOversize() const { return m_isOversize; }
    void setIsOversize(bool on) { m_isOversize = on; }
    bool isLandscape() const { return m_isLandscape; }
    void setIsLandscape(bool on) { m_isLandscape = on; }
    bool squareCorners() const { return m_squareCorners; }
    void setSquareCorners(bool on) { m_squareCorners = on; }
    QImage screenshot() const { return m_screenshot; }
    void setScreenshot(const QImage& image) { m_screenshot = image; }
    bool isChanged() const { return m_isChanged; }
    void setChanged(bool on) { m_isChanged = on; }
    int layerPosition() const { return m_layerPosition; }
    void setLayerPosition(int position) { m_layerPosition = position; }
    bool isBackgroundShown() const { return m_backgroundShown; }
    bool isCreateMode() const { return m_createMode; }
    int toolKind() const { return m_toolKind; }

    QColor backgroundColor() const { return m_bgColor; }
    QImage backgroundImage() const { return m_bgImg; }
    void setBackgroundColor(const QColor& color);
    void setBackgroundImage(const QImage& image);
    CanvasBackground background() const;
    void setBackground(const CanvasBackground& background);

    void setItemsVisible(bool on);
    void setBarcodeEncoding(bool on);

    // Tools.
    void setTool(int kind);
    void selectPickTool();
    void selectCreateTool(int objType, int canvasShape);
    void exitCreateMode();
    AbstractMouseTool* currentTool() const { return m_currentTool; }
    CreateTool* createTool() const { return m_createTool; }
    PickTool* pickTool() const { return m_pickTool; }
    ResizeTool* resizeTool() const { return m_resizeTool; }
    // The default scene handling of a mouse event, for the tools.
    void baseMouseEvent(QGraphicsSceneMouseEvent* event);
    // After a pointer move of the pick or resize tool: every view is painted
    // again whole, and the scene reports only where the selection now lies,
    // so a thumbnail that follows the face draws that part alone. A press,
    // a release and the create tool's moves still update the whole scene
    // (a press or release may change the selection).
    void repaintAfterPointer();

    void nudgeUp();
    void nudgeDown();
    void nudgeLeft();
    void nudgeRight();

    // Units: one ratio, from the widths, serves both axes. A scene or card
    // of no width converts to 0.
    double mmToScene(double mm) const;
    double sceneToMm(double s) const;
    void placeItemFromPhysical(ScenixPrototype* item);
    void updatePhysicalFromScene(ScenixPrototype* item);

    // Rendering.
    void renderCard(QPainter* painter, const QRectF& target, const QRectF& source,
                    Qt::AspectRatioMode mode);
    void renderToPainter(QPainter* painter, const QRectF& target);

    // The dialogs of the export and of the picture save; never null.
    FacePrompts* prompts() const { return m_prompts.get(); }
    void setPrompts(std::shared_ptr<FacePrompts> prompts);

    // The context menu for the current selection, null when none is offered;
    // the caller runs and deletes it.
    QMenu* buildContextMenu();

Q_SIGNALS:
    void requestUpdateObjPosAtRuler();
    void requestExitCreateMode();
    void requestSwitchViewCursor(QCursor cursor);
    void requestOpenFileDlg(ScenixPicture* obj = nullptr);
    void requestOpenSignature(ScenixPicture* pictureObj = nullptr);
    void requestOpenFingerprint(ScenixPicture* pictureObj = nullptr);
    void requestOpenCamera(ScenixPicture* pictureObj = nullptr);
    void requestTextPopup(ScenixPrototype* obj = nullptr);
    void requestOpenUHFRFID(ScenixPicture* pictureObj = nullptr);
    int currentPrinterResolution();
    void requestReloadImg(ScenixPicture* pictureObj = nullptr);
    bool isBothSideControlIdExist(QString strId);
    QStringList bothSideListOfControl(QString cntrlPrefix);

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

    void drawOversizeGuide(QPainter* painter, const QRectF& rect, const QSizeF& faceSize, bool landscape);
    void setViewsDragMode(int mode);
    void saveSelectedPicture(ScenixPicture* picture);

    ObjManage* m_objManage = nullptr;
    bool m_backgroundShown = true;
    bool m_isPrintBackground = true;
    bool m_squareCorners = false;
    bool m_isOversize = false;
    bool m_isLandscape = true;
    QImage m_screenshot;
    QSizeF m_cardSize = QSizeF(85.6, 53.98);
    bool m_isColorMode = true;
    bool m_nFolder = true;
    QColor m_bgColor = Qt::white;
    QImage m_bgImg;
    bool m_createMode = false;
    AbstractMouseTool* m_currentTool = nullptr;
    CreateTool* m_createTool = nullptr;
    PickTool* m_pickTool = nullptr;
    ResizeTool* m_resizeTool = nullptr;
    int m_createObjType = -2;
    int m_toolKind = 0;
    bool m_isChanged = false;
    bool m_isSelected = true;
    bool m_isVisible = true;
    QImage m_underLayerImage;
    int m_layerPosition = 0;
    std::shared_ptr<FacePrompts> m_prompts;
    // Where the selection lay at the last pointer move (scene units).
    QRectF m_pointerArea;

private:
    void createTools();

    // The last thumbnail's background alone, with what it was drawn from:
    // the next thumbnail of the same size starts from it.
    struct ThumbnailBackground
    {
        QSize size;
        QRectF scene;
        QSizeF card;
        bool colorMode = true;
        QColor color;
        qint64 image = 0;
        bool square = false;
        bool oversize = false;
        bool landscape = true;
        bool operator==(const ThumbnailBackground& o) const
        {
            return size == o.size && scene == o.scene && card == o.card && colorMode == o.colorMode
                   && color == o.color && image == o.image && square == o.square && oversize == o.oversize
                   && landscape == o.landscape;
        }
    };
    enum class BackgroundPass { Draw, Keep, Reuse };
    // An object the scene reports no changes of, with what it is drawn from.
    struct UnreportedObject
    {
        const QGraphicsItem* item = nullptr;
        QRectF rect;
        QRectF stored;
        QTransform transform;
        qreal z = 0;
        qreal opacity = 1;
        QPen pen;
        double width = 0;
        QBrush brush;
        bool line = false;
        bool operator==(const UnreportedObject& o) const
        {
            return item == o.item && rect == o.rect && stored == o.stored && transform == o.transform && z == o.z
                   && opacity == o.opacity && pen == o.pen && width == o.width && brush == o.brush && line == o.line;
        }
    };
    // The cut corners' coverage and the frame of one thumbnail size, and the
    // pixels each touches.
    struct ThumbnailEdges
    {
        QSize full;
        QImage cut;
        QImage frame;
        QRegion cutTouched;
        QRegion frameTouched;
    };
    // The thumbnail's drawing of the items found, the whole face's or those
    // reaching an area drawn again, under whatever clip the painter has.
    void paintThumbnail(QPainter* painter, const QSize& size, const QList<QGraphicsItem*>& found,
                        const QRect* area);
    void drawThumbnailScene(QPainter* painter, const QRectF& target, const QRectF& source,
                            const QList<QGraphicsItem*>& found);
    const ThumbnailEdges& thumbnailEdges(const QSize& size);
    // How far past its bounding rectangle anything on the face may paint,
    // in scene units, infinite when that is unknown.
    double thumbnailOverflow(QVector<UnreportedObject>* unreported) const;

    ThumbnailBackground m_thumbnailKey;
    QImage m_thumbnailBackground;
    // The clip a background picture left when the thumbnail was drawn whole.
    QPainterPath m_thumbnailClip;
    bool m_thumbnailClipped = false;
    BackgroundPass m_backgroundPass = BackgroundPass::Draw;
    // The last thumbnail of that key, what the next update starts from; the
    // one before it and the areas the last drew over it; how far the last's
    // objects reached and those it drew that the scene reports no change of.
    QImage m_thumbnailLast;
    QImage m_thumbnailSpare;
    QVector<QRect> m_thumbnailLastAreas;
    double m_thumbnailOverflow = 0;
    bool m_thumbnailWhole = true;
    QImage m_thumbnailScratch;
    QVector<UnreportedObject> m_thumbnailUnreported;
    ThumbnailEdges m_thumbnailEdges;
};
