/*
 * Shows one face of a card at a time, for design in mode 1 or for printing in mode 0, and passes
 * editing, zoom, load and save calls on to that face, its object manager or the card.
 * buildLayout() sets up the design view and initCard() the print view; one of them has to run
 * before a face can be shown. Face switches go through showTarget(), which moves m_currentCanvas
 * and m_currentObjManage together. Changes of card size, orientation or widget size end in
 * fitScene(). The saved state is worked out from the faces' objects and undo stacks.
 */
#include "design/workspace/WorkSpace.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QStyleOption>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QtDebug>
#include <cmath>

#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "design/view/CanvasView.h"
#include "design/view/PrintCanvasView.h"
#include "design/widgets/CardPagePanels.h"
#include "design/widgets/EncodingDialogHooks.h"
#include "design/widgets/LayerNavigationBar.h"
#include "design/widgets/TextPopupWidget.h"
#include "design/workspace/CardSizeRequest.h"
#include "documents/FileDataStreamHandle.h"
#include "Salvia.h"
#include "scenix/scenixprototype.h"
#include "scenix/scenixtext.h"

// The work space's set-up, faces, scene size, editing, saved state and
// zoom. Its content sources are in WorkSpaceContent.cpp, its database
// binding and record cursor in WorkSpaceRecords.cpp.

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
    // No view or layout exists yet at this point. The orientation was copied through the pointer,
    // with null counting as landscape, so a later change of the caller's variable is not seen
    // here.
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
        // Undo commands are built with pointers to objects, so each face drops its commands before
        // its objects are cleared. The removed objects are deleted last.
        for (Canvas* face : m_card->allFaces()) {
            face->objManage()->clearUndoStack();
            face->objManage()->clearAll();
            face->objManage()->deleteRemovedItems();
        }
    }
}

// ------------------------------------------------------------------- set-up ---

void WorkSpace::buildLayout(const QList<QPair<int, int>>& layers)
{
    m_hLayout = new QHBoxLayout(this);
    m_hLayout->setSpacing(0);
    m_hLayout->setContentsMargins(0, 0, 0, 0);
    // A card made here has the work space as its parent, which is what the destructor tests before
    // it clears the faces.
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
    // The design view has to exist before this loop, because connectCanvas() joins the ruler marks
    // and the cursor only when m_designView is set.
    for (Canvas* face : m_card->allFaces())
        connectCanvas(face);
    connect(m_card, &CardType::createModeExit, this, &WorkSpace::sceneCreateModeExit, Qt::UniqueConnection);
    m_card->setSize(QSizeF(89.41, 56.03));
    fitSceneToFrame();
}

// Sets up a print work space for one side of the card. The card can already hold overlay layers,
// as when the work space of the other side has added them.
void WorkSpace::initCard(const QList<QPair<int, int>>& layers, bool loadExisting)
{
    if (!m_card)
        m_card = new CardType(this);
    m_pinyin = m_card->pinyinConverter();
    m_cropCache = m_card->pictureCropCache();
    m_placement = m_card->objectPlacement();
    QBoxLayout* layout = nullptr;
    // A landscape card has the layer bar to the left of the view in a left-to-right locale, a
    // portrait card has it above the view.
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
            // Layers that the card already knows are skipped, so a second set-up on the same card
            // adds none twice.
            if (!m_card->overlayerIds().contains(layer.first))
                m_card->addOverlayer(layer.first, layer.second);
        }
    }
    const QList<int> ids = m_card->overlayerIds();
    for (int i = 0; i < ids.size(); ++i) {
        // Each overlay layer gets the one before it on the same side as its under layer: with
        // three layers, 2 lies on 1 and 1 on 0. Layer 0 has no overlay below it, so it is left
        // out.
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
    // The object manager is a sender of its own, so the disconnect of the canvas does not reach
    // this connection.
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
    // Selections are cleared on all faces, not only the one being left, so no hidden face keeps
    // selected objects.
    clearAllSelections();
    m_currentCanvas = target;
    m_currentObjManage = target->objManage();
    if (m_mode == 1 && m_designView)
        m_designView->setScene(target);
    else if (m_mode == 0 && m_printView)
        m_printView->setScene(target);
    m_currentObjManage->refreshItemsGeometry();
    // Sent once the current canvas, its object manager and the view agree, so a listener that asks
    // for currentObjects() gets those of the new face.
    emit surfaceChanged();
    if (m_mode == 0)
        m_currentObjManage->setPaintMode(1);
    // The image of what lies below is taken last, after the geometry and the paint mode are
    // settled.
    target->refreshUnderLayerImage();
}

void WorkSpace::showFrontCanvas() { showTarget(m_card->frontCanvas()); }
void WorkSpace::showBackCanvas() { showTarget(m_card->backCanvas()); }
void WorkSpace::showFrontOverlayer(Overlayer* layer) { showTarget(layer); }
void WorkSpace::showBackOverlayer(Overlayer* layer) { showTarget(layer); }

// Finds out which face was asked for by comparing pointers. A layer position alone cannot tell
// front from back, so the canvas is compared with the overlay at that position on either side. A
// canvas that is not part of this card is ignored.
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

// The order follows overlayerIds(), so an index in this list is also the index for
// frontOverlayer() and backOverlayer().
QList<Canvas*> WorkSpace::sideLayers(bool isFront) const
{
    QList<Canvas*> layers;
    for (int i = 0; i < m_card->overlayerIds().size(); ++i)
        layers.append(isFront ? static_cast<Canvas*>(m_card->frontOverlayer(i)) : m_card->backOverlayer(i));
    return layers;
}

// Shows the face whose button was clicked, sets its visibility and tells the object list. A layer
// id of -1 stands for the content face; an overlay is reported as its letter, an underscore and
// its id.
void WorkSpace::onNavLayerClicked(bool isFront, int layerId, bool isActivating, int currentOrder)
{
    QString idAndName;
    if (layerId == -1) {
        isFront ? showFrontCanvas() : showBackCanvas();
        (isFront ? m_card->frontCanvas() : m_card->backCanvas())->setIsVisible(isActivating);
        idAndName = tr("Content");
    } else {
        const QList<Canvas*> layers = sideLayers(isFront);
        // Refreshes the overlays below the clicked one from the bottom up: a currentOrder of 3
        // covers indexes 0 and 1. The clicked layer's own under image follows in showTarget().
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

// Changes visibility without switching the face in view.
void WorkSpace::onNavEyeClicked(bool isFront, int layerId, bool isVisible, bool isBlockSignal)
{
    int position = 0;
    if (layerId == -1) {
        (isFront ? m_card->frontCanvas() : m_card->backCanvas())->setIsVisible(isVisible);
    } else {
        const int i = m_card->overlayerIds().indexOf(layerId);
        if (i >= 0) {
            (isFront ? m_card->frontOverlayer(i) : m_card->backOverlayer(i))->setIsVisible(isVisible);
            // Position 0 is kept for the content face, so overlays count from 1. With layer ids 5
            // and 9, the eye of layer 9 has index 1 and reports position 2.
            position = i + 1;
        }
    }
    // Every overlay of the side is refreshed, since a face shown or hidden further down alters
    // what the ones above it lie on.
    for (Canvas* layer : sideLayers(isFront))
        layer->refreshUnderLayerImage();
    // The block flag stops the echo when the program itself set the eye, as through
    // reactivateCurrentLayer().
    if (!isBlockSignal)
        isFront ? emit onChangedFrontNavEyeVisiable(position) : emit onChangedBackNavEyeVisiable(position);
}

// Only the bar that fits the orientation is created, and it can be null when the print page
// supplies none, so callers test the result.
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
    // A work space has a single bar for its own side, so the back request selects its button in
    // the same way as the front one.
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

// A layer id of -1 means the content face. An id the card does not know, or a missing card, gives
// an empty list.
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
    // Picks the share of the frame's width that the card may fill, by mode and by whether the face
    // is wider than high. The face width has to be above zero, because the loop below ends only
    // when the product passes the target.
    const bool wide = face.width() > face.height();
    const double factor = mode == 1 ? (wide ? 0.8 : 0.35) : (wide ? 0.4 : 0.5);
    const double target = std::round(frameWidth * factor);
    // At least one unit per millimetre: a narrow frame scrolls rather than
    // collapsing the scene to nothing.
    int k = 1;
    // Finds the largest whole factor that still fits. A frame of 1000 in design mode gives a
    // target of 800 for a face 89.41 wide: 8 units make 715.28 and fit, 9 make 804.69 and do not,
    // so k is 8.
    while ((k + 1) * face.width() <= target)
        ++k;
    return k;
}

void WorkSpace::fitSceneToFrame()
{
    // A new view size is no edit: a saved card stays saved.
    const bool wasSaved = isSaved();
    // The saved state has to be read before this call, because refreshing the geometry can mark
    // objects as modified.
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
    // One factor serves both sides, which keeps the card's proportions. With k at 8, a face of
    // 89.41 by 56.03 gets a scene of 715.28 by 448.24.
    const int k = unitsPerMm(width(), face, m_mode);
    const QSizeF scene(face.width() * k, face.height() * k);
    m_card->setSceneSize(scene);
    // The scene size belongs to the whole card, so the objects of hidden faces are laid out again
    // too, not just those in view.
    for (Canvas* c : m_card->allFaces())
        c->objManage()->refreshItemsGeometry();
    if (m_mode == 1 && m_designView)
        m_designView->setRulerScale(face, scene);
}

void WorkSpace::setCardSize(const QSizeF& sizeMm)
{
    // The size goes to the card first, because fitScene() reads it back from the current face.
    // Unlike fitSceneToFrame(), this path does not restore the saved state: a new card size is an
    // edit.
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
    // Sent after the refit, so listeners find the scene already at its new size.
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
    // The tool number is the row, and the row holds the two arguments for selectCreateTool(): tool
    // 3 passes 0 and 5. Row 0 is never read and only keeps the numbers in line. A new tool needs a
    // row here and a higher bound below.
    static const int kinds[15][2] = {{0, 0},  {1, 1},  {2, 2},  {0, 5},  {2, 4},  {4, 9},  {4, 10}, {3, 8},
                                     {3, 14}, {3, 13}, {0, 6},  {0, 7},  {3, 11}, {3, 12}, {3, 16}};
    if (tool == TOOL_SELECTOR)
        m_currentCanvas->selectPickTool();
    else if (tool > 0 && tool < 15)
        m_currentCanvas->selectCreateTool(kinds[tool][0], kinds[tool][1]);
}

void WorkSpace::installShortcuts()
{
    // The shortcuts have the work space as parent and context object, so they end with it.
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
        // Takes the step as a member pointer, so the four arrow keys share the null test and the
        // ruler marks follow the moved objects.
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
        // Only the front work space takes these keys. If the back one in the same window took them
        // too, Qt would see an ambiguous shortcut and not send activated().
        add(QKeySequence(QStringLiteral("Ctrl+P")), [this] { emit printPrintSpaceShortCut(); });
        add(QKeySequence(QStringLiteral("Ctrl+S")), [this] {
            static const char* userTemplate[] = {"User template", "用户模板", "ユーザーテンプレート"};
            for (const char* name : userTemplate) {
                // The folder name is compared in each of its three languages, so saving by key
                // works whichever one the card was opened under. In other folders Ctrl+S does
                // nothing.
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
    // Both paths move together: saveCardToStore() uses m_cardPath, while loadCard() and
    // saveCardToFile() use m_filePath.
    m_cardPath = path;
    m_filePath = path;
}

// With two overlay layers this gives six faces: front content, front overlays 0 and 1, back
// content, back overlays 0 and 1.
QList<Canvas*> WorkSpace::facesInSaveOrder() const
{
    QList<Canvas*> faces{m_card->frontCanvas()};
    faces += sideLayers(true);
    faces.append(m_card->backCanvas());
    faces += sideLayers(false);
    return faces;
}

// Works the answer out afresh on each call and stores it in m_saved. A work space without a card
// counts as saved.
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

// True clears all three marks that isSaved() looks at: the objects' modified flags, the faces'
// changed flags and the undo stacks' clean state. Leaving one out would make the card look edited
// again at once. False sets only m_saved, which the next isSaved() call works out anew.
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
    takeLoadedCard();
    return true;
}

// Applies a document that has been read beforehand, so this step does not open the file itself. On
// failure the work space's own fields stay as they were, as in loadCard().
bool WorkSpace::loadReadCard(const CardDocumentRead& read)
{
    if (!m_card || !FileDataStreamHandle::applyCardDocument(read, m_filePath, m_card))
        return false;
    takeLoadedCard();
    return true;
}

// The shared last step of both ways to load. It copies the database name from the card and applies
// the rotation of each object again. Only the design mode refits the scene here.
void WorkSpace::takeLoadedCard()
{
    m_databaseName = m_card->databaseName();
    for (Canvas* face : m_card->allFaces()) {
        for (ScenixPrototype* item : face->objManage()->objList())
            item->updateObjRotation();
    }
    if (m_mode == 1)
        fitSceneToFrame();
}

bool WorkSpace::saveCardToStore(QString *reason)
{
    if (!m_card)
        return false;
    FileDataStreamHandle handle;
    // The card's template type is its home folder, its folder the second one.
    const bool ok = handle.saveCardToStore(m_cardPath, m_cardName, m_cardFolder, m_card);
    // The reason is written on success as well as on failure, so the return value decides. Without
    // a card the function returns earlier and leaves the string untouched.
    if (reason)
        *reason = handle.failureReason();
    return ok;
}

bool WorkSpace::saveCardToFile(QString *reason)
{
    if (!m_card)
        return false;
    FileDataStreamHandle handle;
    // Like the store variant, this does not call setSaved() itself, so marking the card as saved
    // is left to the caller.
    const bool ok = handle.saveCardToFile(m_filePath, m_card);
    if (reason)
        *reason = handle.failureReason();
    return ok;
}

// ---------------------------------------------------------------- plain data ---

QSizeF WorkSpace::cardSize() const { return m_card ? m_card->cardSize() : QSizeF(); }
// Without a canvas the result is Qt's default size of -1 by -1, which is invalid rather than zero.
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
// The plain zoom calls act on the design view and the print ones on the print view. Each does
// nothing when its view was not created.
void WorkSpace::zoomOut() { if (m_designView) m_designView->zoomOut(); }
void WorkSpace::zoomAuto() { if (m_designView) m_designView->zoomReset(); }
void WorkSpace::printZoomIn() { if (m_printView) m_printView->zoomIn(); }
void WorkSpace::printZoomOut() { if (m_printView) m_printView->zoomOut(); }
void WorkSpace::printZoomAuto() { if (m_printView) m_printView->zoomReset(); }
void WorkSpace::printZoomByValue(QString value) { if (m_printView) m_printView->zoomByValue(value); }

// --------------------------------------------------------------- painting ---

void WorkSpace::paintEvent(QPaintEvent*)
{
    // A QWidget subclass has to draw this primitive itself, or a background or border from a style
    // sheet would not appear.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void WorkSpace::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Resize events can arrive before the set-up has chosen a face. Later ones refit the scene,
    // whose size changes only when the new width allows another whole factor.
    if (m_currentCanvas)
        fitSceneToFrame();
}
