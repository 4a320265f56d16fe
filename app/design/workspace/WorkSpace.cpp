#include "design/workspace/WorkSpace.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QShortcut>
#include <QStyleOption>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QtDebug>
#include <QFileInfo>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSettings>
#include <QFontMetrics>
#include <QPointer>
#include <cmath>
#include <limits>
#include <memory>

#include "binding/DecimalStrings.h"
#include "database/external/SqlProtocol.h"
#include "database/local/InfoTableService.h"

#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "design/view/CanvasView.h"
#include "design/view/PrintCanvasView.h"
#include "design/commands/ImageCommand.h"
#include "design/document/PictureCropCache.h"
#include "design/widgets/CardPagePanels.h"
#include "design/widgets/EncodingDialogHooks.h"
#include "design/widgets/LayerNavigationBar.h"
#include "design/widgets/TextPopupWidget.h"
#include "design/workspace/CardSizeRequest.h"
#include "documents/FileDataStreamHandle.h"
#include "common/dialogs/MessageDialogs.h"
#include "common/jobs/PoolImageTask.h"
#include "common/tools/PinyinConverter.h"
#include "common/tools/Tools.h"
#include "Salvia.h"
#include "scenix/canvasfactory.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixprototype.h"
#include "scenix/scenixtext.h"

WorkSpace::WorkSpace(CardType* card, const QString& cardFolder, const QString& cardName, const QString& cardPath,
                     int mode, bool isFront, bool* isLandscape, TextPopupWidget* textPopup, UHFRFIDDialog* uhfDialog,
                     Salvia* cardReader, QWidget* parent)
    : QWidget(parent)
    , m_mode(mode)
    , m_card(card)
    , m_cardPath(cardPath)
    , m_cardName(cardName)
    , m_cardFolder(cardFolder)
    , m_filePath(cardPath)
    , m_isFront(isFront)
    , m_isLandscape(isLandscape ? *isLandscape : true)
    , m_layerName(QStringLiteral("Content"))
    , m_textPopup(textPopup)
    , m_uhfDialog(uhfDialog)
    , m_cardReader(cardReader)
    , m_sources(PictureSources::standard())
{
    setMinimumSize(200, 200);
    if (m_textPopup)
        connect(m_textPopup, &TextPopupWidget::textObjContentChanged, this, &WorkSpace::onTextObjContentChanged);
    if (m_uhfDialog && EncodingDialogHooks::installed().onDialogClosed)
        EncodingDialogHooks::installed().onDialogClosed(m_uhfDialog, this, [this] { resetUHFRFIDDlgPosition(); });
    if (m_mode == 0 && m_cardReader) {
        // One reader serves every print work space: one connection each.
        disconnect(m_cardReader, &Salvia::updateIdBaseInfoRequest, this, &WorkSpace::updateSalviaObj);
        connect(m_cardReader, &Salvia::updateIdBaseInfoRequest, this, &WorkSpace::updateSalviaObj);
    }
}

WorkSpace::~WorkSpace()
{
    // A design card goes with the work space; its faces' objects first.
    if (m_mode == 1 && m_card && m_card->parent() == this) {
        for (Canvas* face : m_card->allFaces()) {
            face->objManage()->clearUndoStack();
            face->objManage()->clearAll();
            face->objManage()->deleteRemovedItems();
        }
    }
}

namespace {
// The folder the image file dialog opens in, for the whole program run.
QString& imageDirectory()
{
    static QString dir;
    return dir;
}
} // namespace

// ------------------------------------------------------------------- set-up ---

void WorkSpace::buildLayout(const QList<QPair<int, int>>& layers)
{
    m_hLayout = new QHBoxLayout(this);
    m_hLayout->setSpacing(0);
    m_hLayout->setContentsMargins(0, 0, 0, 0);
    if (!m_card)
        m_card = new CardType(this);
    m_pinyin = m_card->pinyinConverter();
    m_cropCache = m_card->pictureCropCache();
    m_placement = m_card->objectPlacement();
    for (const auto& layer : layers)
        m_card->addOverlayer(layer.first, layer.second);
    m_designView = new CanvasView(m_card->frontCanvas());
    m_hLayout->addWidget(m_designView);
    m_currentCanvas = m_card->frontCanvas();
    m_currentObjManage = m_currentCanvas->objManage();
    m_designView->setCanvas(m_currentCanvas);
    m_designView->setRulersHidden(m_mode != 1);
    installShortcuts();
    for (Canvas* face : m_card->allFaces())
        connectCanvas(face);
    connect(m_card, &CardType::createModeExit, this, &WorkSpace::sceneCreateModeExit, Qt::UniqueConnection);
    m_card->setSize(QSizeF(89.41, 56.03));
    fitSceneToFrame();
}

void WorkSpace::initCard(const QList<QPair<int, int>>& layers, bool loadExisting)
{
    if (!m_card)
        m_card = new CardType(this);
    m_pinyin = m_card->pinyinConverter();
    m_cropCache = m_card->pictureCropCache();
    m_placement = m_card->objectPlacement();
    QBoxLayout* layout = nullptr;
    if (m_isLandscape)
        layout = m_hLayout = new QHBoxLayout(this);
    else
        layout = m_vLayout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    Canvas* face = m_isFront ? m_card->frontCanvas() : m_card->backCanvas();
    m_printView = new PrintCanvasView(face);
    m_currentCanvas = face;
    m_currentObjManage = face->objManage();
    if (loadExisting) {
        for (const auto& layer : layers) {
            if (!m_card->overlayerIds().contains(layer.first))
                m_card->addOverlayer(layer.first, layer.second);
        }
    }
    const QList<int> ids = m_card->overlayerIds();
    for (int i = 0; i < ids.size(); ++i) {
        if (i > 0) {
            m_card->frontOverlayer(i)->setUnderLayer(m_card->frontOverlayer(i - 1));
            m_card->backOverlayer(i)->setUnderLayer(m_card->backOverlayer(i - 1));
        }
        m_card->frontOverlayer(i)->update(QRectF());
        m_card->backOverlayer(i)->update(QRectF());
    }
    // The layer bar comes from the print page, which builds it; the view
    // follows it in the layout.
    if (const auto& makeBar = CardPagePanels::installed().layerBar) {
        LayerNavigationBar* bar = makeBar(m_isFront, m_isLandscape);
        if (bar) {
            (m_isLandscape ? m_landscapeBar : m_portraitBar) = bar;
            layout->addWidget(bar);
            connect(bar, &LayerNavigationBar::onClickedLayerRequest, this, &WorkSpace::onNavLayerClicked);
            connect(bar, &LayerNavigationBar::onClickedEyeRequest, this, &WorkSpace::onNavEyeClicked);
        }
    }
    layout->addWidget(m_printView);
    installShortcuts();
    connect(m_card->frontCanvas(), &Canvas::requestSwitchViewCursor, m_printView, &PrintCanvasView::switchCursorTo,
            Qt::UniqueConnection);
    connect(m_card->backCanvas(), &Canvas::requestSwitchViewCursor, m_printView, &PrintCanvasView::switchCursorTo,
            Qt::UniqueConnection);
    connect(m_printView, &PrintCanvasView::zoomValueChanged, this, &WorkSpace::zoomValueChanged);
    // The front's space reads the card after this; the back's comes when the
    // card has been read and must leave its size alone.
    if (loadExisting && m_isFront)
        m_card->setSize(QSizeF(89.41, 56.03));
    fitSceneToFrame();
}

void WorkSpace::connectCanvas(Canvas* c)
{
    if (!c || !m_card)
        return;
    // Disconnect first so that a repeated call leaves one connection each.
    disconnect(c, nullptr, this, nullptr);
    disconnect(c->objManage(), &ObjManage::imageObjCropped, this, &WorkSpace::onImageObjCropped);
    if (m_designView) {
        disconnect(c, nullptr, m_designView, nullptr);
        connect(c, &Canvas::requestUpdateObjPosAtRuler, m_designView, &CanvasView::updateRulerMarks);
        connect(c, &Canvas::requestSwitchViewCursor, m_designView, &CanvasView::switchCursorTo);
    }
    connect(c, &Canvas::requestExitCreateMode, this, &WorkSpace::sceneCreateModeExit);
    connect(c, &Canvas::requestOpenFileDlg, this, &WorkSpace::openFileDlg);
    connect(c, &Canvas::requestTextPopup, this, &WorkSpace::textPopup);
    connect(c, &Canvas::requestOpenSignature, this, &WorkSpace::openSignature);
    connect(c, &Canvas::requestOpenFingerprint, this, &WorkSpace::openFingerprint);
    connect(c, &Canvas::requestOpenCamera, this, &WorkSpace::openCamera);
    connect(c, &Canvas::requestOpenUHFRFID, this, &WorkSpace::openUHFRFIDDialog);
    connect(c, &Canvas::currentPrinterResolution, this, &WorkSpace::currentPrinterResolution);
    // Each face answers its own crops and reloads.
    connect(c->objManage(), &ObjManage::imageObjCropped, this, &WorkSpace::onImageObjCropped);
    connect(c, &Canvas::requestReloadImg, this, &WorkSpace::onReloadFromDirectoryRequested);
}

// -------------------------------------------------------------------- faces ---

void WorkSpace::showTarget(Canvas* target)
{
    if (!target)
        return;
    clearAllSelections();
    m_currentCanvas = target;
    m_currentObjManage = target->objManage();
    if (m_mode == 1 && m_designView)
        m_designView->setScene(target);
    else if (m_mode == 0 && m_printView)
        m_printView->setScene(target);
    m_currentObjManage->refreshItemsGeometry();
    emit surfaceChanged();
    if (m_mode == 0)
        m_currentObjManage->setPaintMode(1);
    target->refreshUnderLayerImage();
}

void WorkSpace::showFrontCanvas() { showTarget(m_card->frontCanvas()); }
void WorkSpace::showBackCanvas() { showTarget(m_card->backCanvas()); }
void WorkSpace::showFrontOverlayer(Overlayer* layer) { showTarget(layer); }
void WorkSpace::showBackOverlayer(Overlayer* layer) { showTarget(layer); }

void WorkSpace::onShowCanvasToViewRequested(Canvas* c)
{
    if (!c || !m_card)
        return;
    if (c == m_card->frontCanvas()) {
        showFrontCanvas();
        emit frontCanvasShowed();
    } else if (c == m_card->backCanvas()) {
        showBackCanvas();
        emit backCanvasShowed();
    } else if (c == m_card->frontOverlayer(c->layerPosition())) {
        showFrontOverlayer(m_card->frontOverlayer(c->layerPosition()));
        emit frontOverlayerCanvasShowed();
    } else if (c == m_card->backOverlayer(c->layerPosition())) {
        showBackOverlayer(m_card->backOverlayer(c->layerPosition()));
        emit backOverlayerCanvasShowed();
    }
}

QList<Canvas*> WorkSpace::sideLayers(bool isFront) const
{
    QList<Canvas*> layers;
    for (int i = 0; i < m_card->overlayerIds().size(); ++i)
        layers.append(isFront ? static_cast<Canvas*>(m_card->frontOverlayer(i)) : m_card->backOverlayer(i));
    return layers;
}

void WorkSpace::onNavLayerClicked(bool isFront, int layerId, bool isActivating, int currentOrder)
{
    QString idAndName;
    if (layerId == -1) {
        isFront ? showFrontCanvas() : showBackCanvas();
        (isFront ? m_card->frontCanvas() : m_card->backCanvas())->setIsVisible(isActivating);
        idAndName = tr("Content");
    } else {
        const QList<Canvas*> layers = sideLayers(isFront);
        for (int i = 0; i <= currentOrder - 2 && i < layers.size(); ++i)
            layers.at(i)->refreshUnderLayerImage();
        const int i = m_card->overlayerIds().indexOf(layerId);
        if (i >= 0) {
            Overlayer* layer = isFront ? m_card->frontOverlayer(i) : m_card->backOverlayer(i);
            isFront ? showFrontOverlayer(layer) : showBackOverlayer(layer);
            layer->setIsVisible(isActivating);
            idAndName = overlayerLetter(layer) + QLatin1Char('_') + QString::number(layerId);
        }
    }
    emit onChangedObjListLayer(isFront, idAndName);
}

void WorkSpace::onNavEyeClicked(bool isFront, int layerId, bool isVisible, bool isBlockSignal)
{
    int position = 0;
    if (layerId == -1) {
        (isFront ? m_card->frontCanvas() : m_card->backCanvas())->setIsVisible(isVisible);
    } else {
        const int i = m_card->overlayerIds().indexOf(layerId);
        if (i >= 0) {
            (isFront ? m_card->frontOverlayer(i) : m_card->backOverlayer(i))->setIsVisible(isVisible);
            position = i + 1;
        }
    }
    for (Canvas* layer : sideLayers(isFront))
        layer->refreshUnderLayerImage();
    if (!isBlockSignal)
        isFront ? emit onChangedFrontNavEyeVisiable(position) : emit onChangedBackNavEyeVisiable(position);
}

LayerNavigationBar* WorkSpace::navigationBar() const
{
    return m_isLandscape ? m_landscapeBar : m_portraitBar;
}

void WorkSpace::showObjectLists(const QList<QPair<int, int>>& layers)
{
    if (LayerNavigationBar* bar = navigationBar())
        bar->buildLayerButtons(layers);
}

void WorkSpace::onChangedFrontNavButton(QString layer)
{
    if (LayerNavigationBar* bar = navigationBar())
        bar->selectLayerButton(layer);
}

void WorkSpace::onChangedBackNavButton(QString layer)
{
    onChangedFrontNavButton(layer);
}

void WorkSpace::reactivateCurrentLayer()
{
    if (LayerNavigationBar* bar = navigationBar())
        bar->clickCurrentButton();
}

void WorkSpace::clearAllSelections()
{
    if (!m_card)
        return;
    for (Canvas* face : m_card->allFaces())
        face->clearSelection();
}

QStringList WorkSpace::objectsOfLayer(int layerId, bool isFront) const
{
    if (!m_card)
        return {};
    if (layerId == -1)
        return (isFront ? m_card->frontCanvas() : m_card->backCanvas())->objManage()->objectIds();
    Overlayer* layer = isFront ? m_card->frontOverlayerById(layerId) : m_card->backOverlayerById(layerId);
    return layer ? layer->objManage()->objectIds() : QStringList();
}

QStringList WorkSpace::currentObjects() const
{
    return m_currentObjManage ? m_currentObjManage->objectIds() : QStringList();
}

// --------------------------------------------------------------- scene size ---

int WorkSpace::unitsPerMm(int frameWidth, const QSizeF& face, int mode)
{
    const bool wide = face.width() > face.height();
    const double factor = mode == 1 ? (wide ? 0.8 : 0.35) : (wide ? 0.4 : 0.5);
    const double target = std::round(frameWidth * factor);
    // At least one unit per millimetre: a narrow frame scrolls rather than
    // collapsing the scene to nothing.
    int k = 1;
    while ((k + 1) * face.width() <= target)
        ++k;
    return k;
}

void WorkSpace::fitSceneToFrame()
{
    // A new view size is no edit: a saved card stays saved.
    const bool wasSaved = isSaved();
    fitScene();
    if (wasSaved)
        setSaved(true);
}

void WorkSpace::fitScene()
{
    if (!m_currentCanvas || !m_card)
        return;
    const QSizeF face = m_currentCanvas->cardSize();
    if (face.width() == 0 && face.height() == 0)
        return;
    if (face.width() < 0.000001 && face.height() < 0.000001) {
        qDebug() << " invalid size";
        return;
    }
    const int k = unitsPerMm(width(), face, m_mode);
    const QSizeF scene(face.width() * k, face.height() * k);
    m_card->setSceneSize(scene);
    for (Canvas* c : m_card->allFaces())
        c->objManage()->refreshItemsGeometry();
    if (m_mode == 1 && m_designView)
        m_designView->setRulerScale(face, scene);
}

void WorkSpace::setCardSize(const QSizeF& sizeMm)
{
    m_card->setSize(sizeMm);
    fitScene();
}

void WorkSpace::setCardSizeFromRequest(const CardSizeRequest& request)
{
    setCardSize(QSizeF(request.widthMm(), request.heightMm()));
}

void WorkSpace::setCardOrientation(int orientation)
{
    m_card->setOrientation(orientation);
    fitScene();
    emit cardOrientationChanged();
}

// ------------------------------------------------------------------ editing ---

void WorkSpace::undo() { if (m_currentObjManage) m_currentObjManage->onUndoRequested(); }
void WorkSpace::redo() { if (m_currentObjManage) m_currentObjManage->onRedoRequested(); }
void WorkSpace::copy() { if (m_currentObjManage) m_currentObjManage->onCopyRequested(); }
void WorkSpace::cut() { if (m_currentObjManage) m_currentObjManage->onCutRequested(); }
void WorkSpace::paste() { if (m_currentObjManage) m_currentObjManage->onPasteRequested(); }
void WorkSpace::deleteSelection() { if (m_currentObjManage) m_currentObjManage->onDeleteRequested(); }

void WorkSpace::onToolChanged(ToolSender tool)
{
    if (!m_currentCanvas)
        return;
    static const int kinds[15][2] = {{0, 0},  {1, 1},  {2, 2},  {0, 5},  {2, 4},  {4, 9},  {4, 10}, {3, 8},
                                     {3, 14}, {3, 13}, {0, 6},  {0, 7},  {3, 11}, {3, 12}, {3, 16}};
    if (tool == TOOL_SELECTOR)
        m_currentCanvas->selectPickTool();
    else if (tool > 0 && tool < 15)
        m_currentCanvas->selectCreateTool(kinds[tool][0], kinds[tool][1]);
}

void WorkSpace::installShortcuts()
{
    auto add = [this](const QKeySequence& keys, auto&& action) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    if (m_mode == 1) {
        add(QKeySequence(QStringLiteral("Ctrl+S")), [this] { emit saveDesignSpaceShortCut(); });
        add(QKeySequence(QStringLiteral("Ctrl+Z")), [this] { undo(); });
        add(QKeySequence(QStringLiteral("Ctrl+Y")), [this] { redo(); });
        add(QKeySequence(Qt::Key_Delete), [this] { deleteSelection(); });
        add(QKeySequence(QStringLiteral("Ctrl+C")), [this] { copy(); });
        add(QKeySequence(QStringLiteral("Ctrl+X")), [this] { cut(); });
        add(QKeySequence(QStringLiteral("Ctrl+V")), [this] { paste(); });
        auto nudge = [this](void (Canvas::*step)()) {
            if (!m_currentCanvas)
                return;
            (m_currentCanvas->*step)();
            if (m_designView)
                m_designView->updateRulerMarks();
        };
        add(QKeySequence(Qt::Key_Up), [nudge] { nudge(&Canvas::nudgeUp); });
        add(QKeySequence(Qt::Key_Down), [nudge] { nudge(&Canvas::nudgeDown); });
        add(QKeySequence(Qt::Key_Left), [nudge] { nudge(&Canvas::nudgeLeft); });
        add(QKeySequence(Qt::Key_Right), [nudge] { nudge(&Canvas::nudgeRight); });
        add(QKeySequence(QStringLiteral("Ctrl+A")), [this] {
            if (m_currentObjManage)
                m_currentObjManage->onSelectAllRequested();
        });
        add(QKeySequence(Qt::Key_Escape), [this] {
            if (m_currentCanvas)
                m_currentCanvas->exitCreateMode();
        });
        add(QKeySequence(QStringLiteral("Ctrl+P")), [this] { emit printDesignSpaceShortCut(); });
    } else if (m_isFront) {
        add(QKeySequence(QStringLiteral("Ctrl+P")), [this] { emit printPrintSpaceShortCut(); });
        add(QKeySequence(QStringLiteral("Ctrl+S")), [this] {
            static const char* userTemplate[] = {"User template", "用户模板", "ユーザーテンプレート"};
            for (const char* name : userTemplate) {
                if (m_cardFolder == QString::fromUtf8(name)) {
                    emit savePrintSpaceShortCut();
                    return;
                }
            }
        });
    }
}

// -------------------------------------------------------------- saved state ---

void WorkSpace::setCardPath(const QString& path)
{
    m_cardPath = path;
    m_filePath = path;
}

QList<Canvas*> WorkSpace::facesInSaveOrder() const
{
    QList<Canvas*> faces{m_card->frontCanvas()};
    faces += sideLayers(true);
    faces.append(m_card->backCanvas());
    faces += sideLayers(false);
    return faces;
}

bool WorkSpace::isSaved()
{
    m_saved = true;
    if (!m_card)
        return true;
    const QList<Canvas*> faces = facesInSaveOrder();
    for (Canvas* face : faces) {
        for (ScenixPrototype* item : face->objManage()->objList()) {
            if (item->isModified()) {
                m_saved = false;
                return false;
            }
        }
    }
    // Cut, undo and redo change a face without marking an object: an
    // undo stack away from its clean state counts as a change.
    for (Canvas* face : faces) {
        if (face->isChanged() || !face->objManage()->undoStack()->isClean()) {
            m_saved = false;
            return false;
        }
    }
    return true;
}

void WorkSpace::setSaved(bool saved)
{
    m_saved = saved;
    if (!saved || !m_card)
        return;
    for (Canvas* face : m_card->allFaces()) {
        for (ScenixPrototype* item : face->objManage()->objList())
            item->setIsModified(false);
        face->setChanged(false);
        face->objManage()->undoStack()->setClean();
    }
}

// ------------------------------------------------------------ load and save ---

bool WorkSpace::loadCard()
{
    if (!m_card)
        return false;
    FileDataStreamHandle handle;
    const bool ok = handle.loadCard(m_filePath, m_card, m_fromStore);
    // A failed job leaves the fields as they were.
    if (!ok)
        return false;
    m_databaseName = m_card->databaseName();
    for (Canvas* face : m_card->allFaces()) {
        for (ScenixPrototype* item : face->objManage()->objList())
            item->updateObjRotation();
    }
    if (m_mode == 1)
        fitSceneToFrame();
    return true;
}

bool WorkSpace::saveCardToStore()
{
    if (!m_card)
        return false;
    FileDataStreamHandle handle;
    // The card's template type is its home folder, its folder the second one.
    return handle.saveCardToStore(m_cardPath, m_cardName, m_cardFolder, m_card);
}

bool WorkSpace::saveCardToFile()
{
    if (!m_card)
        return false;
    FileDataStreamHandle handle;
    return handle.saveCardToFile(m_filePath, m_card);
}

// ---------------------------------------------------------------- plain data ---

QSizeF WorkSpace::cardSize() const { return m_card ? m_card->cardSize() : QSizeF(); }
QSizeF WorkSpace::faceSize() const { return m_currentCanvas ? m_currentCanvas->cardSize() : QSizeF(); }
int WorkSpace::orientation() const { return m_card ? m_card->orientation() : 0; }
QColor WorkSpace::backgroundColor() const { return m_currentCanvas ? m_currentCanvas->backgroundColor() : QColor(); }
void WorkSpace::setBackgroundColor(const QColor& colour)
{
    if (m_currentCanvas)
        m_currentCanvas->setBackgroundColor(colour);
}
QImage WorkSpace::backgroundImage() const { return m_currentCanvas ? m_currentCanvas->backgroundImage() : QImage(); }
void WorkSpace::setBackgroundImage(const QImage& image)
{
    if (m_currentCanvas)
        m_currentCanvas->setBackgroundImage(image);
}

// ------------------------------------------------------------------- zoom ---

void WorkSpace::zoomIn() { if (m_designView) m_designView->zoomIn(); }
void WorkSpace::zoomOut() { if (m_designView) m_designView->zoomOut(); }
void WorkSpace::zoomAuto() { if (m_designView) m_designView->zoomReset(); }
void WorkSpace::printZoomIn() { if (m_printView) m_printView->zoomIn(); }
void WorkSpace::printZoomOut() { if (m_printView) m_printView->zoomOut(); }
void WorkSpace::printZoomAuto() { if (m_printView) m_printView->zoomReset(); }
void WorkSpace::printZoomByValue(QString value) { if (m_printView) m_printView->zoomByValue(value); }

// ------------------------------------------------------------- content slots ---

// ------------------------------------------------------------ content sources ---

namespace {

// The face that holds the object: its requests are handled there, whichever
// work space or face shows them.
Canvas* holdingFace(ScenixPrototype* object, Canvas* fallback)
{
    if (auto* face = object ? qobject_cast<Canvas*>(object->scene()) : nullptr)
        return face;
    return fallback;
}

bool isTablePicture(ScenixPicture* picture)
{
    const int source = picture->pictureScourceType();
    return source == PICTURE_SOURCE_DATABASE || source == PICTURE_SOURCE_FILE_RULE
           || source == PICTURE_SOURCE_TABLE_FIELD;
}

QString setting(const QString& key)
{
    return QSettings().value(key).toString();
}

// yyyyMMdd as yyyy年MM月dd日.
QString chineseDate(QString digits)
{
    digits.append(QStringLiteral("日"));
    digits.insert(6, QStringLiteral("月"));
    digits.insert(4, QStringLiteral("年"));
    return digits;
}

} // namespace

QString WorkSpace::lastImageDirectory()
{
    return imageDirectory();
}

void WorkSpace::setLastImageDirectory(const QString& dir)
{
    imageDirectory() = dir;
}

void WorkSpace::openFileDlg(ScenixPicture* pictureObj)
{
    if (!m_sources.chooseFile)
        return;
    const QString filter = tr("All Supported Formats(*.bmp *.png *.jpg *jpeg *.svg *.tif *.tiff)")
                           + QStringLiteral(";;BMP Files(*.bmp);;PNG Files(*.png);;JPG Files(*.jpg);;SVG Files(*.svg)"
                                            ";;TIF Files(*.tif);;TIFF Files(*.tiff)");
    const QString file = m_sources.chooseFile(this, tr("Please Browse Image"), lastImageDirectory(), filter);
    if (!pictureObj || file.isEmpty())
        return;
    setLastImageDirectory(QFileInfo(file).absolutePath());
    // The picture's own task: a later choice for it wins, and the picture
    // going drops the result.
    QPointer<WorkSpace> self(this);
    QPointer<ScenixPicture> picture(pictureObj);
    PoolImageTask::of(pictureObj)->requestColourTransform(file, [self, picture, file](const QImage &image) {
        if (!self || !picture)
            return;
        // A file that is no image leaves the picture as it was, and says so.
        if (image.isNull()) {
            if (self->m_sources.message)
                self->m_sources.message(
                    tr("Warning"),
                    tr("The file \"%1\" cannot be read as a picture.\nPlease choose a BMP, PNG, JPG, SVG or TIFF image.")
                        .arg(QFileInfo(file).fileName()),
                    QSize(416, 188));
            return;
        }
        picture->setPictureImage(image);
    });
}

void WorkSpace::openSignature(ScenixPicture* pictureObj)
{
    if (!pictureObj)
        return;
    const QSize size = pictureObj->storedRect().size().toSize();
    QImage image;
    if (m_sources.hasDigitizer && m_sources.hasDigitizer()) {
        if (m_sources.penSignature && m_sources.penSignature(size, &image))
            pictureObj->setPictureImage(image);
    } else if (!m_sources.padAvailable || !m_sources.padAvailable()) {
        if (m_sources.linkMessage)
            m_sources.linkMessage(tr("Tips"),
                                  tr("This feature only supports Topaz and Wacom devices.\n"
                                     "Please download and install the current device SDK."),
                                  {tr("Download Topaz SDK"), setting(QStringLiteral("Links/TopazSdk")),
                                   tr("Download Wacom Driver"), setting(QStringLiteral("Links/WacomDriver"))},
                                  QSize(418, 220));
        return;
    } else if (m_sources.padSignature && m_sources.padSignature(size, &image)) {
        pictureObj->setPictureImage(image);
    }
    pictureObj->updatePictureDisplayRect();
}

void WorkSpace::openFingerprint(ScenixPicture* pictureObj)
{
    if (!pictureObj)
        return;
    const QImage previous = pictureObj->pictureDisplayImage();
    QByteArray bytes;
    if (!m_sources.fingerprintBytes || !m_sources.fingerprintBytes(&bytes)) {
        if (m_sources.linkMessage)
            m_sources.linkMessage(tr("Tips"),
                                  tr("This feature only supports Topaz devices.\n"
                                     "Please download and install the current device SDK."),
                                  {tr("Download Topaz SDK"), setting(QStringLiteral("Links/TopazSdk"))},
                                  QSize(416, 188));
        return;
    }
    const QImage captured = QImage::fromData(bytes);
    if (captured.isNull()) {
        if (m_sources.message)
            m_sources.message(tr("Warning"), tr("No fingerprint image detected!"), QSize(416, 188));
        pictureObj->setPictureImage(previous.isNull() ? QImage(QStringLiteral(":/image/image/PictureFingerprint.png"))
                                                      : previous);
    } else {
        pictureObj->setPictureImage(captured);
    }
    pictureObj->updatePictureDisplayRect();
}

void WorkSpace::openCamera(ScenixPicture* pictureObj)
{
    if (!pictureObj)
        return;
    const QRectF box = pictureObj->storedRect();
    QImage image;
    if (m_sources.camera && m_sources.camera(QSize(qRound(box.width()), qRound(box.height())), &image) == 1)
        pictureObj->setPictureImage(image);
    pictureObj->updatePictureDisplayRect();
}

// The dialog lives above this floor: without the encoding page's hook there
// is nothing to show. The hook is copied: the dialog's modal loop may see
// the hooks installed anew.
void WorkSpace::openUHFRFIDDialog(ScenixPicture* pictureObj)
{
    const auto open = EncodingDialogHooks::installed().openForItem;
    if (!m_uhfDialog || !open)
        return;
    ScenixPicture* item = pictureObj ? pictureObj : (m_card ? m_card->uhfRfidItem() : nullptr);
    open(m_uhfDialog, m_externalSource, m_isLocalDb, item);
}

void WorkSpace::resetUHFRFIDDlgPosition()
{
    ScenixPicture* item = m_card ? m_card->uhfRfidItem() : nullptr;
    if (!item)
        return;
    item->setPhyX(-11);
    item->setPhyY(4);
    item->setPhyWidth(8);
    item->setPhyHeight(8);
    item->setPhyBoundingRectWidth(8);
    item->setPhyBoundingRectHeight(8);
    if (Canvas* face = holdingFace(item, m_currentCanvas))
        face->objManage()->refreshItemGeometry(item);
}

void WorkSpace::textPopup(ScenixPrototype* obj)
{
    if (!m_textPopup || !obj)
        return;
    m_textPopup->showPopup(holdingFace(obj, m_currentCanvas), obj, m_externalSource, m_isLocalDb,
                           m_shownRecordIndex);
}

void WorkSpace::onTextObjContentChanged(ScenixText* textObj)
{
    if (!textObj || !m_card || (!m_isLocalDb && !m_externalSource))
        return;
    if (textObj->fontOutputType() != TEXT_OUTPUT_PINYIN)
        return;
    const QString key = m_card->fieldValue(textObj->fontTable(), textObj->fontField());
    m_card->pinyinConverter()->addCorrection(key, textObj->fontText());
}

void WorkSpace::onImageObjCropped(ScenixPicture* pictureObj, QImage croppedImg)
{
    if (!pictureObj)
        return;
    // The crop replaces a record's picture still being read.
    PoolImageTask::cancelFor(pictureObj);
    if (m_isLocalDb || m_externalSource) {
        pictureObj->setPictureImage(croppedImg);
        pictureObj->updatePictureDisplayRect();
        QString key;
        if (isTablePicture(pictureObj) && m_card)
            key = m_card->fieldValue(pictureObj->pictureTable(), pictureObj->pictureField());
        if (m_card)
            m_card->pictureCropCache()->saveCrop(key, croppedImg);
        return;
    }
    if (Canvas* face = holdingFace(pictureObj, m_currentCanvas))
        face->objManage()->pushCommand(new ImageCropCommand(pictureObj, pictureObj->pictureImage(), croppedImg));
}

void WorkSpace::onReloadFromDirectoryRequested(ScenixPicture* pictureObj)
{
    if (!pictureObj)
        return;
    if (!m_isLocalDb && !m_externalSource) {
        // Only a crop of this picture is taken back; any other step on top
        // of the stack stays.
        Canvas* face = holdingFace(pictureObj, m_currentCanvas);
        QUndoStack* stack = face ? face->objManage()->undoStack() : nullptr;
        if (!stack || stack->index() == 0)
            return;
        const auto* crop = dynamic_cast<const ImageCropCommand*>(stack->command(stack->index() - 1));
        if (crop && crop->object() == pictureObj)
            face->objManage()->onUndoRequested();
        return;
    }
    if (!isTablePicture(pictureObj) || !m_card)
        return;
    const QString key = m_card->fieldValue(pictureObj->pictureTable(), pictureObj->pictureField());
    m_card->pictureCropCache()->dropCrop(key);
    if (m_isLocalDb)
        m_card->fillItemsFromRecord();
    else
        m_card->refreshRecord();
}

void WorkSpace::startReadSalvia()
{
    if (m_cardReader)
        m_cardReader->startRead();
}

void WorkSpace::stopReadSalvia()
{
    if (m_cardReader)
        m_cardReader->stopRead();
}

void WorkSpace::setSalviaPort(int indx)
{
    if (m_cardReader)
        m_cardReader->setUsbPortSerial(indx);
}

void WorkSpace::setItemText(ScenixText* item, const QString& text)
{
    item->setFontText(text);
    item->updateContentTextDsp();
    item->resizeToByLineType();
}

void WorkSpace::updateSalviaObj()
{
    if (!m_cardReader || !m_card)
        return;
    const QString photo = QDir::current().filePath(QStringLiteral("tmp.bmp"));
    const QString record = m_cardReader->getInfo();
    // A short record is a failed read; the photo it left must not stay on
    // disk either way.
    if (!m_cardReader->isSuccess() || record.size() < Salvia::RecordLength) {
        QFile::remove(photo);
        return;
    }
    int at = 0;
    auto take = [&record, &at](int width) {
        const QString field = record.mid(at, width).trimmed();
        at += width;
        return field;
    };
    const QString name = take(15);
    const QString sex = take(1) == QLatin1String("1") ? QStringLiteral("男") : QStringLiteral("女");
    const QString nation = nationName(take(2));
    const QString birth = take(8);
    const QString address = take(35);
    const QString idNumber = take(18);
    const QString authority = take(15);
    const QString validFrom = take(8);
    const QString validUntil = take(8);

    const QList<QPair<QString, QString>> texts = {
        {QStringLiteral("姓名"), name},
        {QStringLiteral("年龄"), ageFromBirthDate(birth)},
        {QStringLiteral("性别"), sex},
        {QStringLiteral("有效日期"), chineseDate(validUntil)},
        {QStringLiteral("起始日期"), chineseDate(validFrom)},
        {QStringLiteral("证件号码"), idNumber},
        {QStringLiteral("地址信息"), address},
        {QStringLiteral("发证机关"), authority},
        {QStringLiteral("出生日期"), chineseDate(birth)},
        {QStringLiteral("民族"), nation},
    };
    ObjManage* front = m_card->frontCanvas() ? m_card->frontCanvas()->objManage() : nullptr;
    if (!front)
        return;
    for (const auto& entry : texts) {
        if (auto* text = qobject_cast<ScenixText*>(front->objectById(entry.first)))
            setItemText(text, entry.second);
    }
    if (QFile::exists(photo)) {
        if (auto* picture = qobject_cast<ScenixPicture*>(front->objectById(QStringLiteral("照片")))) {
            picture->loadPicture(photo);
            picture->updatePictureDisplayRect();
        }
        QFile::remove(photo);
    }
}

QString WorkSpace::ageFromBirthDate(const QString& birthDate)
{
    return ageFromBirthDate(birthDate, QDate::currentDate().year());
}

QString WorkSpace::ageFromBirthDate(const QString& birthDate, int currentYear)
{
    const QString date = birthDate.trimmed();
    if (date.size() != 8)
        return QString();
    bool ok = false;
    const int year = date.left(4).toInt(&ok);
    if (!ok)
        return QString();
    return QString::number(currentYear - year);
}

QString WorkSpace::nationName(const QString& code)
{
    static const QHash<QString, QString> names = [] {
        const char* const table[] = {
            "汉", "蒙古", "回", "藏", "维吾尔", "苗", "彝", "壮", "布依", "朝鲜", "满", "侗", "瑶", "白",
            "土家", "哈尼", "哈萨克", "傣", "黎", "傈僳", "佤", "畲", "高山", "拉祜", "水", "东乡", "纳西", "景颇",
            "柯尔克孜", "土", "达斡尔", "仫佬", "羌", "布朗", "撒拉", "毛南", "仡佬", "锡伯", "阿昌", "普米",
            "塔吉克", "怒", "乌孜别克", "俄罗斯", "鄂温克", "德昂", "保安", "裕固", "京", "塔塔尔", "独龙",
            "鄂伦春", "赫哲", "门巴", "珞巴", "基诺"};
        QHash<QString, QString> h;
        int n = 1;
        for (const char* name : table)
            h.insert(QStringLiteral("%1").arg(n++, 2, 10, QLatin1Char('0')), QString::fromUtf8(name));
        h.insert(QStringLiteral("99"), QStringLiteral("其他"));
        return h;
    }();
    return names.value(code, QStringLiteral("未知"));
}


// --------------------------------------------------------------- painting ---

void WorkSpace::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void WorkSpace::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_currentCanvas)
        fitSceneToFrame();
}

// ------------------------------------------------------------------ binding ---

void WorkSpace::setDbInfo(SQL_INFO info)
{
    if (m_card)
        m_card->setDatabaseInfo(info);
}

bool WorkSpace::isExSqlEmpty() { return m_externalSource == nullptr; }

void WorkSpace::bindLocalDatabase(const SQL_INFO& info)
{
    m_card->setLocalDb(true);
    m_card->setDatabaseInfo(info);
    m_card->setDbBound(true);
    m_isLocalDb = true;
    m_externalSource = nullptr;
    m_databaseName = QFileInfo(info.DB_Name).completeBaseName();
    reconcileLocalBindings();
    m_recordCount = cardRecordCount();
    restartRecords();
}

void WorkSpace::bindExternalSource(const SQL_INFO& info, SqlProtocol* source, bool reportLoss)
{
    m_externalSource = source;
    if (!source)
        return;
    m_card->setExternalSource(source);
    m_card->setDatabaseInfo(info);
    m_card->setDbBound(true);
    m_isLocalDb = false;
    m_databaseName = QFileInfo(info.DB_Name).completeBaseName();
    reconcileExternalBindings();
    m_recordCount = cardRecordCount();
    m_reportLoss = reportLoss;
    restartRecords();
    m_reportLoss = true;
}

void WorkSpace::unbindDatabase()
{
    m_databaseName.clear();
    m_externalSource = nullptr;
    m_isLocalDb = false;
    m_card->setExternalSource(nullptr);
    m_card->setLocalDb(false);
    m_card->setDbBound(false);
    m_card->setEncodeType(0);
    m_card->m_magneticTable.clear();
    m_card->m_trackField1.clear();
    m_card->m_trackField2.clear();
    m_card->m_trackField3.clear();
    m_card->pinyinConverter()->clearCorrections();
    m_card->pictureCropCache()->clear();
    clearItemBindings();
    clearAllSelections();
}

void WorkSpace::keepUnreachableBinding(const SQL_INFO& info)
{
    m_databaseName.clear();
    m_externalSource = nullptr;
    m_isLocalDb = false;
    m_card->setLocalDb(false);
    m_card->setDatabaseInfo(info);
    m_card->setDbBound(true);
}

void WorkSpace::refreshLocalRecords()
{
    if (!m_isLocalDb)
        return;
    reconcileLocalBindings();
    m_recordCount = cardRecordCount();
    emitRecordChanged(m_localCursor, false, false);
}

void WorkSpace::restartRecords() { onFirstRecord(); }

// --------------------------------------------------------------- navigation ---

bool WorkSpace::refill()
{
    // Showing another record is no edit: a saved card stays saved.
    const bool wasSaved = isSaved();
    const bool filled = refillRecord();
    if (wasSaved)
        setSaved(true);
    return filled;
}

bool WorkSpace::refillRecord()
{
    if (m_externalSource)
        return m_card->refreshRecord();
    if (m_isLocalDb) {
        m_card->setCurrentRecord(m_localCursor);
        m_card->fillItemsFromRecord();
        // The card's clamp holds for the work space too.
        m_localCursor = m_card->currentRecord();
    }
    return true;
}

void WorkSpace::reportLostSource(const QString& reason)
{
    if (!m_reportLoss)
        return;
    const bool wide = Tools::languageIndex == 4 || Tools::languageIndex == 5;
    showMessageDialog(QObject::tr("Failed to connect!"), reason, Warning, false, 506, wide ? 298 : 248);
}

void WorkSpace::moveTo(int externalRow, int localCursor, bool fromDesign, bool fromPrint, bool emitFirst)
{
    if (m_externalSource) {
        // A source that stopped answering is asked again (and reopened)
        // before anything is counted; one that does not answer leaves the
        // card on the record it shows.
        QString lost = m_externalSource->checkConnection();
        const int counted = lost.isEmpty() ? cardRecordCount() : 0;
        if (lost.isEmpty())
            lost = m_externalSource->readError();
        if (!lost.isEmpty()) {
            m_externalSource->currentRow = m_shownRecordIndex;
            reportLostSource(lost);
            emitRecordChanged(m_shownRecordIndex, fromDesign, fromPrint);
            return;
        }
        m_recordCount = counted;
    } else if (m_isLocalDb) {
        // Counted at each step, so objects bound since the binding count too.
        m_recordCount = cardRecordCount();
    }
    // The cursor never stands past the card's last record.
    const int last = qMax(0, m_recordCount - 1);
    if (m_externalSource) {
        m_externalSource->currentRow = qBound(0, externalRow, last);
        if (!refill()) {
            m_externalSource->currentRow = m_shownRecordIndex;
            reportLostSource(m_card->recordError());
        }
        emitRecordChanged(m_externalSource->currentRow, fromDesign, fromPrint);
    } else if (m_isLocalDb) {
        m_localCursor = qBound(0, localCursor, last);
        if (emitFirst) {
            emitRecordChanged(m_localCursor, fromDesign, fromPrint);
            refill();
        } else {
            refill();
            emitRecordChanged(m_localCursor, fromDesign, fromPrint);
        }
    }
}

void WorkSpace::onFirstRecord() { moveTo(0, 0, false, false, false); }

void WorkSpace::onPreviousRecord()
{
    const int row = m_externalSource ? qMax(m_externalSource->currentRow - 1, 0) : 0;
    moveTo(row, qMax(m_localCursor - 1, 0), false, false, false);
}

void WorkSpace::onNextRecord()
{
    const int row = m_externalSource ? m_externalSource->currentRow + 1 : 0;
    moveTo(row, m_localCursor + 1, false, false, false);
}

void WorkSpace::onLastRecord()
{
    const int beyond = std::numeric_limits<int>::max(); // the move stops at the last record
    moveTo(beyond, beyond, false, false, false);
}

void WorkSpace::onChangedRecordByPrintField(int record) { moveTo(record, record, false, false, true); }
void WorkSpace::onChangedRecordByPrintSpace(int record) { moveTo(record - 1, record - 1, false, true, true); }
void WorkSpace::onChangedRecordByDesignSpace(int record) { moveTo(record - 1, record - 1, true, false, true); }

void WorkSpace::emitRecordChanged(int index, bool fromDesign, bool fromPrint)
{
    m_shownRecordIndex = index;
    m_shownRecordNumber = qMin(index + 1, m_recordCount);
    emit currentRecordChanged(m_recordCount, m_shownRecordNumber, fromDesign || fromPrint);
}

void WorkSpace::syncRecordNumber(int number)
{
    if (m_externalSource) {
        m_externalSource->currentRow = number - 1;
    } else if (m_isLocalDb) {
        m_localCursor = number - 1;
        m_card->setCurrentRecord(number - 1);
    }
    m_shownRecordIndex = number - 1;
    m_shownRecordNumber = qMin(number, m_recordCount);
}

void WorkSpace::syncRecordCursor()
{
    if (m_externalSource)
        m_externalSource->currentRow = m_shownRecordIndex;
    else if (m_isLocalDb)
        m_localCursor = m_shownRecordIndex;
}

// ------------------------------------------------------------------- counts ---

namespace {

// The tables an object is bound to: a text's or barcode's from the
// database, a database picture's, and both tables of a UHF RFID item.
QStringList boundTables(ScenixPrototype* object)
{
    ScenixPrototype* item = asCardObject(object);
    if (auto* text = qobject_cast<ScenixText*>(item)) {
        if (text->textSource() == 3)
            return {text->fontTable()};
    } else if (auto* barcode = qobject_cast<ScenixBarcode*>(item)) {
        if (barcode->textScource() == 3)
            return {barcode->table()};
    } else if (auto* picture = qobject_cast<ScenixPicture*>(item)) {
        const int source = picture->pictureScourceType();
        if (source == PICTURE_SOURCE_DATABASE || source == PICTURE_SOURCE_FILE_RULE
            || source == PICTURE_SOURCE_TABLE_FIELD)
            return {picture->pictureTable()};
        if (source == PICTURE_SOURCE_UHF_RFID)
            return {picture->epcTableName(), picture->userTableName()};
    }
    return {};
}

} // namespace

int WorkSpace::cardRecordCount()
{
    // A card steps through its own tables, the largest of those its objects
    // are bound to; only a card bound to none takes the source's largest.
    if (!m_externalSource && !m_isLocalDb)
        return 0;
    std::unique_ptr<InfoTableService> service(m_externalSource ? nullptr : createInfoTableService());
    const QStringList tables = m_externalSource ? m_externalSource->tableNames() : service->tableNames();
    QSet<QString> counted;
    int largest = 0;
    for (Canvas* face : m_card->allFaces()) {
        for (ScenixPrototype* object : face->objManage()->objList()) {
            for (const QString& table : boundTables(object)) {
                if (counted.contains(table) || !tables.contains(table))
                    continue;
                counted.insert(table);
                const int n = m_externalSource ? m_externalSource->rowCount(table) : service->rowCount(table);
                largest = qMax(largest, n);
            }
        }
    }
    if (counted.isEmpty())
        return m_externalSource ? externalLargestTableCount() : localLargestTableCount();
    return largest;
}

int WorkSpace::externalLargestTableCount()
{
    if (!m_externalSource)
        return 0;
    int largest = 0;
    for (const QString& table : m_externalSource->tableNames())
        largest = qMax(largest, m_externalSource->rowCount(table));
    return largest;
}

int WorkSpace::localLargestTableCount()
{
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    int largest = 0;
    for (const QString& table : service->tableNames())
        largest = qMax(largest, service->rowCount(table));
    return largest;
}

// ---------------------------------------------------------------- reconcile ---

namespace {

struct Binding
{
    QString table;
    QString field;
};

bool bindingOf(ScenixPrototype* item, Binding* b)
{
    if (auto* text = qobject_cast<ScenixText*>(item)) {
        *b = {text->fontTable(), text->fontField()};
        return true;
    }
    if (auto* barcode = qobject_cast<ScenixBarcode*>(item)) {
        *b = {barcode->table(), barcode->field()};
        return true;
    }
    if (auto* picture = qobject_cast<ScenixPicture*>(item)) {
        *b = {picture->pictureTable(), picture->pictureField()};
        return true;
    }
    return false;
}

void setBinding(ScenixPrototype* item, const Binding& b)
{
    if (auto* text = qobject_cast<ScenixText*>(item)) {
        text->setFontTable(b.table);
        text->setFontField(b.field);
    } else if (auto* barcode = qobject_cast<ScenixBarcode*>(item)) {
        barcode->setTable(b.table);
        barcode->setField(b.field);
    } else if (auto* picture = qobject_cast<ScenixPicture*>(item)) {
        picture->setPictureTable(b.table);
        picture->setPictureField(b.field);
    }
}

} // namespace

void WorkSpace::reconcileExternalBindings()
{
    if (!m_externalSource)
        return;
    const QStringList tables = m_externalSource->tableNames();
    const bool excel = m_card->databaseInfo().DB_Type == QLatin1String("Microsoft Excel");
    QList<QPair<ScenixPrototype*, Binding>> changes;
    for (Canvas* face : {m_card->frontCanvas(), m_card->backCanvas()}) {
        for (ScenixPrototype* object : face->objManage()->objList()) {
            ScenixPrototype* item = asCardObject(object);
            Binding b;
            if (!bindingOf(item, &b))
                continue;
            bool sheet = false;
            if (excel && !b.table.isEmpty() && !b.table.endsWith(QLatin1Char('$'))
                && tables.contains(b.table + QLatin1Char('$'))) {
                b.table += QLatin1Char('$');
                sheet = true;
            }
            if (!tables.contains(b.table) || !m_externalSource->textFieldNames(b.table).contains(b.field))
                changes.append({item, Binding()});
            else if (sheet)
                changes.append({item, b});
        }
    }
    // A source that did not answer says nothing about the bindings.
    if (!m_externalSource->readError().isEmpty())
        return;
    for (const auto& change : qAsConst(changes))
        setBinding(change.first, change.second);
}

void WorkSpace::reconcileLocalBindings()
{
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    const QStringList tables = service->tableNames();
    for (Canvas* face : {m_card->frontCanvas(), m_card->backCanvas()}) {
        for (ScenixPrototype* object : face->objManage()->objList()) {
            ScenixPrototype* item = asCardObject(object);
            Binding b;
            if (!bindingOf(item, &b))
                continue;
            if (tables.contains(b.table) && service->columnExists(b.table, b.field))
                continue;
            setBinding(item, Binding());
            if (auto* barcode = qobject_cast<ScenixBarcode*>(item))
                barcode->setTextScource(2);
            else if (auto* text = qobject_cast<ScenixText*>(item))
                text->setTextSource(2);
        }
    }
}

void WorkSpace::clearItemBindings()
{
    for (Canvas* face : m_card->allFaces()) {
        for (ScenixPrototype* object : face->objManage()->objList()) {
            ScenixPrototype* item = asCardObject(object);
            if (auto* barcode = qobject_cast<ScenixBarcode*>(item))
                barcode->setTextScource(2);
            else if (auto* text = qobject_cast<ScenixText*>(item))
                text->setTextSource(2);
            setBinding(item, Binding());
        }
    }
}

// ----------------------------------------------------------------- counters ---

void WorkSpace::advanceCounters(int n)
{
    // The counters step after a job; printing is no edit of the card.
    const bool wasSaved = isSaved();
    for (Canvas* face : m_card->allFaces())
        advanceFaceCounters(face, n);
    if (wasSaved)
        setSaved(true);
}

void WorkSpace::advanceFaceCounters(Canvas* face, int n)
{
    for (int step = 0; step < n; ++step) {
        const QList<ScenixPrototype*> objects = face->objManage()->objList();
        for (ScenixPrototype* object : objects) {
            ScenixPrototype* item = asCardObject(object);
            if (auto* text = qobject_cast<ScenixText*>(item)) {
                if (text->objShape() == SHAPE_COUNTER) {
                    text->increaseCounterByValue(text->fontIncreaseValue());
                    if (compareDecimalStrings(text->fontCounter(), text->fontMaxValue()))
                        text->setFontCounter(text->fontMaxValue());
                    if (!compareDecimalStrings(text->fontCounter(), text->fontMinValue()))
                        text->setFontCounter(text->fontMinValue());
                }
                text->updateContentTextDsp();
                text->resizeToByLineType();
            } else if (auto* barcode = qobject_cast<ScenixBarcode*>(item)) {
                if (barcode->textScource() == 0) {
                    barcode->increaseCounterByValue(barcode->increaseValue());
                    // Numeric order, as for texts: "10" is above "2".
                    if (compareDecimalStrings(barcode->counter(), barcode->maxValue()))
                        barcode->setCounter(barcode->maxValue());
                    if (compareDecimalStrings(barcode->minValue(), barcode->counter()))
                        barcode->setCounter(barcode->minValue());
                }
                barcode->updateBarcodeWithContent();
            }
        }
    }
}

// -------------------------------------------------------- generated objects ---

void WorkSpace::placeInFirstColumn(ScenixPrototype* item)
{
    item->setPhyX(m_placement->firstColumnLeft());
    item->setPhyY(m_placement->nextFirstColumnTop());
}

void WorkSpace::placeInSecondColumn(ScenixPrototype* item)
{
    item->setPhyX(m_placement->secondColumnLeft());
    item->setPhyY(m_placement->nextSecondColumnTop());
}

void WorkSpace::addObjsByLocalDbRowContent(QString table, QHash<bool, QHash<QString, QString>> cardObjDataHash)
{
    addObjsByRowContent(table, cardObjDataHash, true);
}

void WorkSpace::addObjsByExternalDbRowContent(QString table, QHash<bool, QHash<QString, QString>> cardObjDataHash)
{
    addObjsByRowContent(table, cardObjDataHash, false);
}

void WorkSpace::addObjsByRowContent(const QString& table, const QHash<bool, QHash<QString, QString>>& hash, bool local)
{
    if (!m_card || !m_placement)
        return;
    std::unique_ptr<InfoTableService> service(local ? createInfoTableService() : nullptr);
    const QString textColumn = QStringLiteral(" VARCHAR(30)");
    const QString blobColumn = QStringLiteral(" blob");
    for (auto side = hash.cbegin(); side != hash.cend(); ++side) {
        Canvas* face = side.key() ? m_card->frontCanvas() : m_card->backCanvas();
        ObjManage* manager = face->objManage();
        const QSizeF size = m_card->cardSize();
        m_placement->setWidth(m_isLandscape ? size.width() : size.height());
        const QHash<QString, QString>& entries = side.value();
        const int half = entries.size() / 2;
        int i = 0;
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry, ++i) {
            const QString column = entry.key().split(QLatin1Char('_')).last();
            const bool first = i < half;
            const bool text = !local || entry.value() == textColumn;
            const bool picture = local && entry.value() == blobColumn;
            ScenixPrototype* item = nullptr;
            if (text) {
                item = CanvasFactory::factory(OBJ_TEXT, SHAPE_SIMPLE_TEXT);
                if (!item)
                    continue;
                first ? placeInFirstColumn(item) : placeInSecondColumn(item);
                const QRect r = QFontMetrics(QFont()).boundingRect(column);
                const double w = r.right() - r.left() + 1;
                const double h = m_placement->objectHeight();
                item->setPhyRect(QRectF(item->phyRect().topLeft(), QSizeF(w, h)));
                item->setPhyBoundingRectWidth(w);
                item->setPhyBoundingRectHeight(h);
                auto* t = qobject_cast<ScenixText*>(item);
                t->setTextSource(3);
                t->setFontTable(table);
                t->setFontField(column);
                t->setFontText(m_card->fieldValue(table, column, service.get()));
                m_placement->setRowStep(8.5);
            } else if (picture) {
                item = CanvasFactory::factory(OBJ_PICTURE, SHAPE_DATABASE_PICTURE);
                if (!item)
                    continue;
                first ? placeInFirstColumn(item) : placeInSecondColumn(item);
                item->setPhyRect(QRectF(item->phyRect().topLeft(), QSizeF(15, 15)));
                item->setPhyBoundingRectWidth(15);
                item->setPhyBoundingRectHeight(15);
                auto* p = qobject_cast<ScenixPicture*>(item);
                p->setIsReadImgPath(false);
                p->setPictureSourceType(PICTURE_SOURCE_DATABASE);
                p->setPictureTable(table);
                p->setPictureField(column);
                QImage image;
                image.loadFromData(m_card->blobValue(service.get(), table, column));
                if (image.isNull())
                    image = QImage(QStringLiteral(":/image/image/PictureDatabase.png"));
                p->setPictureImage(image);
                p->updatePictureDisplayRect();
                m_placement->setRowStep(i + 1 == half ? 8.5 : 18.0);
            } else {
                continue;
            }
            if (m_mode == 1)
                item->setPaintMode(PAINT_DESIGN);
            manager->refreshItemGeometry(item);
            manager->registerItem(item);
            item->updateObjOutLineStyle();
            item->updateObjFillStyle();
        }
        *m_placement = ObjectPlacement();
    }
    m_card->frontCanvas()->objManage()->addAllItemsToScene();
    m_card->backCanvas()->objManage()->addAllItemsToScene();
}
