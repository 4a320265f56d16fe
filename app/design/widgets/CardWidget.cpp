/*
 * Builds the page of one open card and routes signals between its work spaces and the property bar
 * beside them. The constructor picks the set-up by mode: design makes one work space and its own
 * property bar, print makes a front and a back work space over one shared card document and uses
 * the bar it was handed. In print mode the two-way wiring to the object list comes later, in
 * showObjectList(), because the list is built by an installed builder. From then on, a selection,
 * layer or record change on one face goes through the slots here to the list, the bar and the
 * other face. While the widget is shown, a timer repaints it.
 */
#include "design/widgets/CardWidget.h"

#include <QGraphicsItem>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOption>
#include <QTimerEvent>
#include <QVBoxLayout>

#include "common/style/StyleSheets.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "design/widgets/CardFormatContainer.h"
#include "design/widgets/CardPagePanels.h"
#include "design/widgets/FieldListPanel.h"
#include "design/widgets/ObjectListPanel.h"
#include "design/widgets/TextPopupWidget.h"
#include "design/workspace/WorkSpace.h"
#include "pavo/LenConverter.h"
#include "properties/AttributeContainer.h"
#include "properties/ContentOverviewBar.h"
#include "properties/LayerStack.h"
#include "properties/PropertyBar_Design.h"
#include "properties/PropertyBar_Print.h"
#include "properties/SwitcherBar.h"
#include "scenix/scenixprototype.h"

// Copies the landscape flag into a member, because the work spaces are given that member's address
// and not the caller's reference. A mode other than 0 or 1 builds no work space, so workSpace()
// then returns null and the setters do nothing.
CardWidget::CardWidget(PropertyBar_Print* printBar, int mode, const QString& folder, const QString& name,
                       const QString& key, const bool& landscape, UHFRFIDDialog* uhfDialog, Salvia* reader,
                       QWidget* parent)
    : QWidget(parent)
    , m_printBar(printBar)
    , m_mode(mode)
    , m_folder(folder)
    , m_name(name)
    , m_key(key)
    , m_landscape(landscape)
    , m_uhfDialog(uhfDialog)
    , m_reader(reader)
{
    // Made before the set-up, since both set-ups pass this pointer to the work spaces they create.
    m_textPopup = new TextPopupWidget(this);
    m_textPopup->hide();
    if (m_mode == 0)
        setupPrint();
    else if (m_mode == 1)
        setupDesign();
}

CardWidget::~CardWidget() = default;

// Null before showObjectList() has made a list and again once that list is destroyed. Defined here
// because reading the QPointer needs the full ObjectListPanel type, which the header only
// forward-declares.
ObjectListPanel* CardWidget::objectList() const
{
    return m_objList.data();
}

// ------------------------------------------------------------------ set-up ---

void CardWidget::setupDesign()
{
    // The type selector limits the colour to this class, so child widgets do not inherit it. It
    // shows up only because paintEvent() draws the styled background.
    setStyleSheet(QStringLiteral("CardWidget{background-color: #F6F9F7;}"));
    applyFontHinting(this);
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);

    m_contentWidget = new QWidget;
    // The object name must match the #m_contentWidget selector in the style sheet below; rename
    // one without the other and the background is lost.
    m_contentWidget->setObjectName(QStringLiteral("m_contentWidget"));
    m_contentWidget->setStyleSheet(QStringLiteral("QWidget#m_contentWidget{background-color: #F6F6F6;}"));
    m_contentLayout = new QVBoxLayout(m_contentWidget);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_contentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_mainLayout->addWidget(m_contentWidget);

    m_upperWidget = new QWidget;
    m_upperWidget->setObjectName(QStringLiteral("m_upperWidget"));
    m_upperWidget->setStyleSheet(
        QStringLiteral("QWidget#m_upperWidget{border-image: url(:/CardPrint/Edit/Images/CardPrint_Grid.svg) repeat;"
                       "                               background-color: #FFFFFF;}"));
    m_upperWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_upperLayout = new QVBoxLayout(m_upperWidget);
    m_upperLayout->setContentsMargins(0, 0, 0, 0);
    m_upperLayout->setSpacing(0);

    // The design work space gets no card document from here, unlike the print ones, and takes the
    // address of m_landscape, so that member must stay in place as long as the work space uses it.
    m_designWorkSpace = new WorkSpace(nullptr, m_folder, m_name, m_key, m_mode, true, &m_landscape, m_textPopup,
                                      m_uhfDialog, m_reader);
    // The page controller side finds a card by the path of its current work space, so this must be
    // set in each mode.
    m_currentWorkSpace = m_designWorkSpace;
    m_upperLayout->addWidget(m_designWorkSpace);

    m_rowLayout = new QHBoxLayout;
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->setSpacing(0);
    m_rowLayout->addWidget(m_upperWidget);
    m_contentLayout->addLayout(m_rowLayout);
    m_contentLayout->addSpacing(LenConverter::iniRemToPx(20));

    // Made where it goes, so that its panels take their style once.
    m_propertyBar = new PropertyBar_Design(m_contentWidget);
    m_rowLayout->addWidget(m_propertyBar);

    // Turns a plain signal into signalType with a fixed code. The code is captured by value, as
    // the returned handler outlives this call.
    auto emitCode = [this](int code) { return [this, code] { emit signalType(MENU_SIGNAL_TYPE(code)); }; };
    // Needs m_propertyBar to exist already, because cardInfoPanel() returns null without it.
    CardInfoExpandable* info = cardInfoPanel();
    connect(info, &CardInfoExpandable::databaseConnectRequest, this, emitCode(52));
    connect(info, &CardInfoExpandable::databaseDisconnectRequest, this, emitCode(50));
    // Clicks on the size, on the orientation and on the size button of the format section all send
    // code 58, so the receiver cannot tell them apart.
    connect(info, &CardInfoExpandable::cardSizeClicked, this, emitCode(58));
    connect(info, &CardInfoExpandable::orientationClicked, this, emitCode(58));
    connect(cardFormatContainer(), &CardFormatContainer::cardSizeClicked, this, emitCode(58));
}

void CardWidget::setupPrint()
{
    applyFontHinting(this);
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);

    m_contentWidget = new QWidget;
    m_contentWidget->setObjectName(QStringLiteral("m_contentWidget"));
    m_contentWidget->setStyleSheet(QStringLiteral("QWidget#m_contentWidget{ background-color: #fff;}"));
    m_contentLayout = new QVBoxLayout(m_contentWidget);
    const int margin = LenConverter::iniRemToPx(22);
    m_contentLayout->setContentsMargins(margin, margin, margin, margin);
    m_contentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_mainLayout->addWidget(m_contentWidget);

    // One member holds the work spaces in either mode.
    m_upperWidget = new QWidget;
    // This name differs from the design mode's m_upperWidget because it pairs with the
    // #m_subWidget selector below.
    m_upperWidget->setObjectName(QStringLiteral("m_subWidget"));
    m_upperWidget->setStyleSheet(
        QStringLiteral("QWidget#m_subWidget{                               background-color: #fff;}"));
    m_upperWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // One document serves both work spaces, so an edit of the card through one face is seen by the
    // other. It is a child of this widget and is destroyed with it.
    m_cardType = new CardType(this);
    m_frontWorkSpace = new WorkSpace(m_cardType, m_folder, m_name, m_key, m_mode, true, &m_landscape, m_textPopup,
                                     m_uhfDialog, m_reader);
    m_backWorkSpace = new WorkSpace(m_cardType, m_folder, m_name, m_key, m_mode, false, &m_landscape, m_textPopup,
                                    m_uhfDialog, m_reader);
    m_currentWorkSpace = m_frontWorkSpace;

    const int gap = LenConverter::iniRemToPx(20);
    // A landscape card is wide, so its faces are stacked with the front on top; a portrait card
    // has them side by side. The choice is made once, here: nothing in this class rebuilds the
    // layout when the orientation changes later.
    if (m_landscape) {
        auto* column = new QVBoxLayout(m_upperWidget);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(m_frontWorkSpace);
        column->addSpacing(gap);
        column->addWidget(m_backWorkSpace);
        m_faceLayout = column;
    } else {
        auto* row = new QHBoxLayout(m_upperWidget);
        row->setContentsMargins(0, 0, 0, 0);
        // Equal stretch factors of 1 share the row's spare width evenly between front and back.
        row->addWidget(m_frontWorkSpace, 1);
        row->addSpacing(gap);
        row->addWidget(m_backWorkSpace, 1);
        m_faceLayout = row;
    }
    m_contentLayout->addWidget(m_upperWidget);
}

// --------------------------------------------------------------- accessors ---

WorkSpace* CardWidget::workSpace() const
{
    // The design work space wins if there is one; in print mode the front one answers for the
    // whole card. forwardFaceRequests() relies on this to choose its target.
    if (m_designWorkSpace)
        return m_designWorkSpace;
    return m_frontWorkSpace ? m_frontWorkSpace : m_backWorkSpace;
}

CardInfoExpandable* CardWidget::cardInfoPanel() const
{
    // Print mode has no design property bar, so callers there get null and must check for it.
    if (!m_propertyBar || !m_propertyBar->attributeContainer())
        return nullptr;
    return m_propertyBar->attributeContainer()->cardInfoExpandable();
}

CardFormatContainer* CardWidget::cardFormatContainer() const
{
    return m_propertyBar ? m_propertyBar->cardFormatContainer() : nullptr;
}

// ------------------------------------------------------------- card set-up ---

void CardWidget::setCardSizeByDefine(QSizeF size)
{
    // Shared by both modes: a design card has a single work space and returns early, while a print
    // card passes the size to both faces so that their views stay the same size.
    if (m_designWorkSpace) {
        m_designWorkSpace->setCardSize(size);
        return;
    }
    if (m_frontWorkSpace)
        m_frontWorkSpace->setCardSize(size);
    if (m_backWorkSpace)
        m_backWorkSpace->setCardSize(size);
}

void CardWidget::setCardOrientation(int orientation)
{
    // Follows the same path as setCardSizeByDefine(): the design work space alone, or else both
    // print faces.
    if (m_designWorkSpace) {
        m_designWorkSpace->setCardOrientation(orientation);
        return;
    }
    if (m_frontWorkSpace)
        m_frontWorkSpace->setCardOrientation(orientation);
    if (m_backWorkSpace)
        m_backWorkSpace->setCardOrientation(orientation);
}

void CardWidget::cardSizeChanged()
{
    // Reads the size back from the work space instead of taking it as an argument, so the label
    // shows what the work space holds now. In print mode there is no format section and nothing
    // happens.
    if (m_designWorkSpace && cardFormatContainer())
        cardFormatContainer()->onCardSizeChanged(m_designWorkSpace->cardSize());
}

void CardWidget::orientationChanged()
{
    // Orientation 0 counts as landscape: a card with orientation() == 0 passes true to
    // setOrientationText(), and another value passes false.
    if (m_designWorkSpace && m_designWorkSpace->cardType() && cardFormatContainer())
        cardFormatContainer()->setOrientationText(m_designWorkSpace->cardType()->orientation() == 0);
}

void CardWidget::dbConnectionChanged()
{
    dbConnectChangedByWorkSpace(m_designWorkSpace);
}

// Points the design property bar at the card document of the given work space and wires the two
// together. Call it again when the document changes, since the panels are handed the pointer that
// cardType() returns at this moment. Without a design bar, as in print mode, it does nothing.
void CardWidget::refreshDatabasePanel(WorkSpace* workSpace)
{
    if (!workSpace || !m_propertyBar)
        return;
    CardType* card = workSpace->cardType();
    if (CardInfoExpandable* info = cardInfoPanel())
        info->setCardType(card);
    CardFormatContainer* format = cardFormatContainer();
    format->setCardType(card);
    // Unique: the page controller may run this again for the same work space.
    connect(format->layerStack(), &LayerStack::showCanvasToView, workSpace, &WorkSpace::onShowCanvasToViewRequested,
            Qt::UniqueConnection);
    // The switcher follows the work space: each of the four signals tells it which face, or which
    // face's overlay, is now on view. Qt::UniqueConnection compares sender, signal, receiver and
    // slot, which works for member functions but not for lambdas, so keep these as plain slots.
    SwitcherBar* switcher = m_propertyBar->switcherBar();
    connect(workSpace, &WorkSpace::frontCanvasShowed, switcher, &SwitcherBar::onShowFrontCanvasRequested,
            Qt::UniqueConnection);
    connect(workSpace, &WorkSpace::frontOverlayerCanvasShowed, switcher,
            &SwitcherBar::onShowFrontOverlayerCanvasRequested, Qt::UniqueConnection);
    connect(workSpace, &WorkSpace::backCanvasShowed, switcher, &SwitcherBar::onShowBackCanvasRequested,
            Qt::UniqueConnection);
    connect(workSpace, &WorkSpace::backOverlayerCanvasShowed, switcher,
            &SwitcherBar::onShowBackOverlayerCanvasRequested, Qt::UniqueConnection);
    // The opposite direction: a choice in the overview bar asks the work space to bring that
    // canvas into view, as the layer stack above does.
    connect(m_propertyBar->contentOverviewBar(), &ContentOverviewBar::showCanvasToView, workSpace,
            &WorkSpace::onShowCanvasToViewRequested, Qt::UniqueConnection);
}

// Shows the work space's data source in the property bar. An external source is tried first, then
// the local database; with neither, the binding is cleared and the panels are told false. A work
// space that has an external source and also reports a local database is therefore shown as
// external.
void CardWidget::dbConnectChangedByWorkSpace(WorkSpace* workSpace)
{
    if (!workSpace || !m_propertyBar)
        return;
    AttributeContainer* attributes = m_propertyBar->attributeContainer();
    DatabaseInfoExpandable* database = attributes->databaseInfoExpandable();
    bool connected = true;
    if (workSpace->externalSource())
        database->bindExternalSource(workSpace->externalSource());
    else if (workSpace->isLocalDb())
        database->bindLocalDatabase();
    else {
        database->clearBinding();
        connected = false;
    }
    // Set after the binding in all three cases, so the name shown belongs to the source just bound
    // or cleared.
    database->setDatabaseName(workSpace->databaseName());
    attributes->cardInfoExpandable()->onDbConnectionChanged(connected);
    attributes->picturePart()->onDbConnectionChanged(connected);
}

// -------------------------------------------------------------- print page ---

void CardWidget::switchPrintBarPage(const QString& key)
{
    if (m_printBar)
        m_printBar->setCurrentObjectList(key);
}

// Builds the object list of a print card, fills it and wires it to both faces. It leaves without
// effect if no builder is installed, if the bar or a face is absent, or if a list is still alive,
// so a repeated call does not make a second list.
void CardWidget::showObjectList(const QString& key)
{
    // Read at the time of the call, so the builder may be installed after this widget was made.
    const auto& make = CardPagePanels::installed().objectList;
    if (!make || !m_printBar || !m_frontWorkSpace || !m_backWorkSpace || m_objList)
        return;
    ObjectListPanel* list = make(tr("List of objects"), key);
    m_objList = list;
    m_printBar->addObjectList(list);
    m_printBar->setCardDataSource(m_frontWorkSpace->cardType());
    // Each side is filled from its own work space first; later changes arrive through
    // refreshFrontList() and refreshBackList().
    list->setFrontItems(m_frontWorkSpace->currentObjects());
    list->setBackItems(m_backWorkSpace->currentObjects());

    // Makes a handler that selects the object with the given id on one face. The object manager is
    // looked up at each call and not captured, and an id that matches no object is ignored. It
    // only selects: dropping the earlier selection is left to the handler set in watchSelection().
    auto selectOn = [](WorkSpace* ws) {
        return [ws](QString textId) {
            ObjManage* manage = ws->objManage();
            if (!manage)
                return;
            if (ScenixPrototype* obj = manage->objectById(textId))
                obj->setSelected(true);
        };
    };
    connect(list, &ObjectListPanel::selectFrontItem, this, selectOn(m_frontWorkSpace));
    connect(list, &ObjectListPanel::selectBackItem, this, selectOn(m_backWorkSpace));
    // The way back, from canvas to list: one handler for the front face and one for the back.
    watchSelection(true);
    watchSelection(false);

    connect(list, &ObjectListPanel::showFrontNavLayer, this, &CardWidget::showFrontNavLayerRequest);
    // The same signal already selects the object on the canvas; this second connection fills the
    // field list. Qt runs direct connections in the order they were made, so the selection comes
    // first.
    connect(list, &ObjectListPanel::selectFrontItem, this, &CardWidget::updateFrontFieldList);
    connect(list, &ObjectListPanel::showFrontScenceByLayerId, this, &CardWidget::onchangedFrontScene);
    connect(list, &ObjectListPanel::onChangedFrontObjListEyeVisiable, this, &CardWidget::setFrontNavEyeVisiable);
    connect(list, &ObjectListPanel::onChangedFrontObjList, this, &CardWidget::refreshFrontList);
    // Both faces report their layer name to the same setCurrentText(), whereas the eye signals
    // have separate front and back slots.
    connect(m_frontWorkSpace, &WorkSpace::onChangedObjListLayer, list, &ObjectListPanel::setCurrentText);
    connect(m_frontWorkSpace, &WorkSpace::onChangedFrontNavEyeVisiable, list, &ObjectListPanel::toggleFrontEye);
    connect(m_frontWorkSpace, &WorkSpace::zoomValueChanged, this, &CardWidget::zoomValueChanged);
    connect(list, &ObjectListPanel::showBackNavLayer, this, &CardWidget::showBackNavLayerRequest);
    connect(list, &ObjectListPanel::showBackSceneByLayerId, this, &CardWidget::onchangedBackScene);
    connect(list, &ObjectListPanel::selectBackItem, this, &CardWidget::updateBackFieldList);
    connect(list, &ObjectListPanel::onChangedBackObjListEyeVisiable, this, &CardWidget::setBackNavEyeVisiable);
    connect(list, &ObjectListPanel::onChangedBackObjList, this, &CardWidget::refreshBackList);
    connect(m_backWorkSpace, &WorkSpace::onChangedObjListLayer, list, &ObjectListPanel::setCurrentText);
    connect(m_backWorkSpace, &WorkSpace::onChangedBackNavEyeVisiable, list, &ObjectListPanel::toggleBackEye);
    connect(m_backWorkSpace, &WorkSpace::zoomValueChanged, this, &CardWidget::zoomValueChanged);
    // Keeps the two faces on the same record; see onChangedFrontRecord() and
    // onChangedBackRecord().
    connect(m_frontWorkSpace, &WorkSpace::currentRecordChanged, this, &CardWidget::onChangedFrontRecord);
    connect(m_backWorkSpace, &WorkSpace::currentRecordChanged, this, &CardWidget::onChangedBackRecord);
    connect(m_printBar, &PropertyBar_Print::signalType, this, &CardWidget::signalType);
    // The field list is optional, as its builder may be left empty, so its connections are skipped
    // when there is none.
    if (FieldListPanel* fields = m_printBar->fieldListWidget()) {
        connect(fields, &FieldListPanel::fieldVernier, m_frontWorkSpace, &WorkSpace::onChangedRecordByPrintField);
        connect(fields, &FieldListPanel::itemVernier, this, &CardWidget::itemVernier);
    }
    // The shortcuts are taken from the front work space and leave as signalType, the same way as
    // menu choices from the print bar.
    connect(m_frontWorkSpace, &WorkSpace::printPrintSpaceShortCut, this,
            [this] { emit signalType(MENU_SIGNAL_TYPE(77)); });
    connect(m_frontWorkSpace, &WorkSpace::savePrintSpaceShortCut, this,
            [this] { emit signalType(MENU_SIGNAL_TYPE(89)); });

    CardType* card = m_frontWorkSpace->cardType();
    if (!card)
        return;
    // The two base canvases and the overlays the card has at this moment are wired; an overlay id
    // is looked up on both sides, and a side without that overlay gives null, which
    // forwardFaceRequests() skips.
    forwardFaceRequests(card->frontCanvas());
    forwardFaceRequests(card->backCanvas());
    for (int id : card->overlayerIds()) {
        forwardFaceRequests(card->frontOverlayerById(id));
        forwardFaceRequests(card->backOverlayerById(id));
    }
}

// Routes the requests of one canvas, such as opening a camera or a file dialog, to a single work
// space. Both print work spaces share the card document, so without the disconnect step a canvas
// wired to both could open the same dialog twice. Calling it again for the same canvas leaves one
// set of connections, because the old set is removed first.
void CardWidget::forwardFaceRequests(Canvas* face)
{
    WorkSpace* target = workSpace();
    if (!face || !target)
        return;
    // Every request is answered once, by the front work space; a face that a
    // work space had wired to itself before is taken off it first.
    for (WorkSpace* ws : {m_frontWorkSpace, m_backWorkSpace}) {
        if (!ws)
            continue;
        // Removes all connections from this canvas to the work space, whatever the signal, so a
        // new one that must survive has to be connected again below.
        disconnect(face, nullptr, ws, nullptr);
        // The object manager is a separate sender, so the line above does not cover it; here just
        // the one signal is removed and its others stay.
        disconnect(face->objManage(), &ObjManage::imageObjCropped, ws, &WorkSpace::onImageObjCropped);
    }
    connect(face, &Canvas::requestTextPopup, target, &WorkSpace::textPopup);
    connect(face, &Canvas::requestOpenCamera, target, &WorkSpace::openCamera);
    connect(face, &Canvas::requestOpenFileDlg, target, &WorkSpace::openFileDlg);
    connect(face, &Canvas::requestOpenSignature, target, &WorkSpace::openSignature);
    connect(face, &Canvas::requestOpenFingerprint, target, &WorkSpace::openFingerprint);
    connect(face, &Canvas::requestOpenUHFRFID, target, &WorkSpace::openUHFRFIDDialog);
    connect(face->objManage(), &ObjManage::imageObjCropped, target, &WorkSpace::onImageObjCropped);
    connect(face, &Canvas::requestReloadImg, target, &WorkSpace::onReloadFromDirectoryRequested);
}

// Makes the object list follow the selection on one face and keeps at most one card object
// selected across front and back. The card document is taken from the front work space because
// both faces share it.
void CardWidget::watchSelection(bool isFront)
{
    CardType* card = m_frontWorkSpace->cardType();
    if (!card)
        return;
    Canvas* face = isFront ? card->frontCanvas() : card->backCanvas();
    Canvas* other = isFront ? card->backCanvas() : card->frontCanvas();
    WorkSpace* ws = isFront ? m_frontWorkSpace : m_backWorkSpace;
    connect(face, &QGraphicsScene::selectionChanged, this, [this, face, other, ws, isFront] {
        // The list can be destroyed while this widget lives on; the QPointer is then null and the
        // handler has nothing to update.
        ObjectListPanel* list = m_objList.data();
        if (!list)
            return;
        // A copy of the selection, so deselecting items in the loop below does not disturb the
        // iteration.
        const QList<QGraphicsItem*> selected = face->objManage()->selectedItems();
        if (selected.isEmpty()) {
            list->clearSelection(isFront);
            return;
        }
        // With A, B and C selected and B leading, A and C are deselected and the list ends up on
        // B. Each deselection can emit selectionChanged and run this handler again, but with fewer
        // items each time, so it comes to rest when B alone is left. With no leading item, the
        // card objects in the selection are all deselected.
        ScenixPrototype* leading = face->objManage()->leadingItem();
        for (QGraphicsItem* item : selected) {
            ScenixPrototype* obj = asCardObject(item);
            if (obj && obj != leading)
                obj->setSelected(false);
        }
        // Clearing the other face fires its own handler, which finds nothing selected and clears
        // that side of the list. This comes before the list is set below, so the new entry is not
        // wiped by it.
        other->clearSelection();
        // The layer is switched before the object is looked for, since the object belongs to the
        // list of that layer.
        list->setCurrentLayer(isFront, ws->currentLayerName());
        if (leading)
            list->selectObject(isFront, leading->objID());
    });
}

// Shows or hides one front layer and then moves the layer bar to it. Layer id -1 stands for the
// face's base canvas; another id, say 3, is looked up among the front overlays. An unknown id
// changes no visibility, but the layer bar is still told the name.
void CardWidget::showFrontNavLayerRequest(int layerId, QString layerName, bool isActivating)
{
    if (!m_frontWorkSpace || !m_frontWorkSpace->cardType())
        return;
    CardType* card = m_frontWorkSpace->cardType();
    Canvas* face = layerId == -1 ? card->frontCanvas() : card->frontOverlayerById(layerId);
    if (face)
        face->setIsVisible(isActivating);
    m_frontWorkSpace->onChangedFrontNavButton(layerName);
}

// The back face's counterpart, looking up overlays with backOverlayerById().
void CardWidget::showBackNavLayerRequest(int layerId, QString layerName, bool isActivating)
{
    if (!m_backWorkSpace || !m_backWorkSpace->cardType())
        return;
    CardType* card = m_backWorkSpace->cardType();
    Canvas* face = layerId == -1 ? card->backCanvas() : card->backOverlayerById(layerId);
    if (face)
        face->setIsVisible(isActivating);
    m_backWorkSpace->onChangedBackNavButton(layerName);
}

// The list's eye changed: the layer bar's checked layer follows it.
void CardWidget::setFrontNavEyeVisiable()
{
    if (m_frontWorkSpace)
        m_frontWorkSpace->reactivateCurrentLayer();
}

void CardWidget::setBackNavEyeVisiable()
{
    if (m_backWorkSpace)
        m_backWorkSpace->reactivateCurrentLayer();
}

// Brings the chosen front layer into view, with -1 again meaning the base canvas, and then loads
// that layer's objects into the list. For an id with no overlay the view stays as it is, while the
// list is still refreshed for that id.
void CardWidget::onchangedFrontScene(int layerId)
{
    if (!m_frontWorkSpace)
        return;
    if (layerId == -1)
        m_frontWorkSpace->showFrontCanvas();
    else if (Overlayer* layer = m_frontWorkSpace->cardType()->frontOverlayerById(layerId))
        m_frontWorkSpace->showFrontOverlayer(layer);
    refreshFrontList(layerId);
}

// Does the same for the back face, through the back work space and refreshBackList().
void CardWidget::onchangedBackScene(int layerId)
{
    if (!m_backWorkSpace)
        return;
    if (layerId == -1)
        m_backWorkSpace->showBackCanvas();
    else if (Overlayer* layer = m_backWorkSpace->cardType()->backOverlayerById(layerId))
        m_backWorkSpace->showBackOverlayer(layer);
    refreshBackList(layerId);
}

// Also a direct target of the list's onChangedFrontObjList signal, so the objects can be reloaded
// without changing the layer in view.
void CardWidget::refreshFrontList(int layerId)
{
    if (m_printBar && m_frontWorkSpace)
        m_printBar->setFrontObjects(m_frontWorkSpace->objectsOfLayer(layerId, true));
}

// The false asks objectsOfLayer() for the back side, where refreshFrontList() passes true.
void CardWidget::refreshBackList(int layerId)
{
    if (m_printBar && m_backWorkSpace)
        m_printBar->setBackObjects(m_backWorkSpace->objectsOfLayer(layerId, false));
}

// When the front moves to record 5 of 20, the print bar gets total 20 and current 5, and the back
// work space is then brought to 5 as well. The edit flag is passed on to the bar unchanged.
void CardWidget::onChangedFrontRecord(int total, int current, bool isEditBlockSignal)
{
    if (m_printBar)
        m_printBar->updateRecordInfo(total, current, isEditBlockSignal);
    if (m_backWorkSpace)
        m_backWorkSpace->syncRecordNumber(current);
}

// The mirror case: a record change on the back updates the bar and pulls the front along.
void CardWidget::onChangedBackRecord(int total, int current, bool isEditBlockSignal)
{
    if (m_printBar)
        m_printBar->updateRecordInfo(total, current, isEditBlockSignal);
    if (m_frontWorkSpace)
        m_frontWorkSpace->syncRecordNumber(current);
}

// Fills the print bar's field list for the picked object, using the record the front face is on
// now. Without an argument the id is an empty string.
void CardWidget::updateFrontFieldList(QString textId)
{
    if (m_printBar && m_frontWorkSpace)
        m_printBar->updateObjectList(m_frontWorkSpace, textId, m_frontWorkSpace->currentRecord());
}

void CardWidget::updateBackFieldList(QString textId)
{
    if (m_printBar && m_backWorkSpace)
        m_printBar->updateObjectList(m_backWorkSpace, textId, m_backWorkSpace->currentRecord());
}

// --------------------------------------------------------------- painting ---

void CardWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_repaintTimerId == 0)
        m_repaintTimerId = startTimer(1000, Qt::CoarseTimer);
}

// Stops the timer so that a card hidden behind another in the stack costs no repainting. The id
// goes back to 0, which lets the next showEvent() start a new one.
void CardWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_repaintTimerId != 0)
        killTimer(m_repaintTimerId);
    m_repaintTimerId = 0;
}

// Runs about once a second while the card is shown, the coarse timer allowing some drift. The base
// class is called first, and timers with another id are left alone.
void CardWidget::timerEvent(QTimerEvent* event)
{
    QWidget::timerEvent(event);
    if (event->timerId() != m_repaintTimerId)
        return;
    // repaint() draws at once instead of queuing as update() does, so the work spaces' holder is
    // drawn before the card itself.
    if (m_upperWidget)
        m_upperWidget->repaint();
    repaint();
}

// A direct QWidget subclass does not draw a style sheet background by itself; handing PE_Widget to
// the style makes the CardWidget rule from setupDesign() visible.
void CardWidget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
