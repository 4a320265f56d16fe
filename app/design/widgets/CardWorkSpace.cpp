/*
 * Keeps the open cards of one page in a stack and passes the page's commands to the card on top.
 * Cards are found by their path, not by a stored index, since indexes shift when a card is closed.
 * In design mode a command goes to the card's design work space; in print mode zoom goes to both
 * faces, while record steps go to the front and the back follows through CardWidget. The print
 * controller and zoom bar exist in print mode only, and only if their builders were installed
 * before this page was made.
 */
#include "design/widgets/CardWorkSpace.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include "common/style/StyleSheets.h"
#include "design/widgets/CardPagePanels.h"
#include "design/widgets/CardWidget.h"
#include "design/widgets/EncodingSettingsPanel.h"
#include "design/widgets/PrintController.h"
#include "design/widgets/ZoomBarPanel.h"
#include "design/workspace/WorkSpace.h"
#include "pavo/LenConverter.h"
#include "properties/PropertyBar_Print.h"

CardWorkSpace::CardWorkSpace(PropertyBar_Print* printBar, EncodingSettingsPanel* rfidSettings, Salvia* reader, int mode,
                             QWidget* parent)
    : QWidget(parent)
    , m_mode(mode)
    , m_rfidSettings(rfidSettings)
    , m_reader(reader)
    , m_printBar(printBar)
{
    applyFontHinting(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_stack = new QStackedWidget;
    layout->addWidget(m_stack);
    if (m_mode == 1) {
        if (m_rfidSettings) {
            // The card is looked up when the signal arrives, so the dialog opens for the card then
            // on top, not the one that was there at connection time.
            connect(m_rfidSettings, &EncodingSettingsPanel::showUHFDialogRequest, this, [this] {
                if (CardWidget* card = currentCardWidget()) {
                    if (WorkSpace* ws = card->workSpace())
                        ws->openUHFRFIDDialog(nullptr);
                }
            });
        }
    } else if (m_mode == 0) {
        // The builders are read once, here, so CardPagePanels::install() must have run before a
        // print page is constructed. An empty builder leaves its pointer null, and later uses test
        // for that.
        const CardPagePanels& panels = CardPagePanels::installed();
        if (panels.printController)
            m_printerProcess = panels.printController(this);
        if (panels.zoomBar)
            m_bottomToolPage = panels.zoomBar(this);
        if (m_bottomToolPage) {
            layout->addWidget(m_bottomToolPage);
            connect(m_bottomToolPage, &ZoomBarPanel::onchangedZoomValue, this,
                    &CardWorkSpace::onchangedZoomValueRequest);
        }
        layout->addSpacing(LenConverter::iniRemToPx(20));
    }
}

CardWorkSpace::~CardWorkSpace() = default;

// ------------------------------------------------------------------- cards ---

int CardWorkSpace::openCard(const QString& folder, const QString& name, const QString& key, const bool& landscape,
                            EncodingSettingsPanel* rfidSettings)
{
    UHFRFIDDialog* uhf = rfidSettings ? rfidSettings->uhfDialog() : nullptr;
    // Made in the stack: built outside it, the whole widget would take the
    // page's style sheets a second time when it goes in.
    auto* card = new CardWidget(m_printBar, m_mode, folder, name, key, landscape, uhf, m_reader, m_stack);
    connect(card, &CardWidget::signalType, this, &CardWorkSpace::signalType);
    // The table name comes with the signal, but the data source is read from the current work
    // space when the signal arrives.
    connect(card, &CardWidget::itemVernier, this, [this](QString table) {
        WorkSpace* ws = currentWorkSpace();
        if (!m_printerProcess || !ws)
            return;
        m_printerProcess->setTableName(table);
        m_printerProcess->setDataSource(ws->externalSource(), ws->isLocalDb());
    });
    // With the opposite connection made in the constructor, this keeps the zoom bar and the card's
    // zoom in step.
    if (m_bottomToolPage)
        connect(card, &CardWidget::zoomValueChanged, m_bottomToolPage, &ZoomBarPanel::setZoomValue);
    return m_stack->addWidget(card);
}

void CardWorkSpace::setCurrentIndex(int index)
{
    m_stack->setCurrentIndex(index);
}

// Gives an empty string for a null card or one without a work space, so callers can pass
// currentCardWidget() unchecked.
QString CardWorkSpace::keyOf(const CardWidget* card)
{
    WorkSpace* ws = card ? card->currentWorkSpace() : nullptr;
    return ws ? ws->cardPath() : QString();
}

// A linear search that returns the first match, or -1 if no card has this path. The path is read
// from the work space at each call, so a card whose path has changed is found under its new one.
int CardWorkSpace::indexOf(const QString& key) const
{
    for (int i = 0; i < m_stack->count(); ++i) {
        auto* card = qobject_cast<CardWidget*>(m_stack->widget(i));
        if (card && keyOf(card) == key)
            return i;
    }
    return -1;
}

void CardWorkSpace::showCard(const QString& key)
{
    const int index = indexOf(key);
    if (index >= 0)
        m_stack->setCurrentIndex(index);
}

// Takes the card out of the stack and, in print mode, its object list out of the print bar. The
// list is removed even if no card matches the key.
void CardWorkSpace::closeCard(const QString& key)
{
    const int index = indexOf(key);
    if (index >= 0) {
        QWidget* card = m_stack->widget(index);
        // removeWidget() does not delete the widget. deleteLater() waits for the event loop, so a
        // signal handler of the card that led here can still finish.
        m_stack->removeWidget(card);
        card->deleteLater();
    }
    if (m_mode == 0 && m_printBar)
        m_printBar->removeObjectList(key);
}

CardWidget* CardWorkSpace::findCard(const QString& key) const
{
    const int index = indexOf(key);
    return index >= 0 ? qobject_cast<CardWidget*>(m_stack->widget(index)) : nullptr;
}

// Null when the stack is empty; the other current...() accessors build on this and pass the null
// on.
CardWidget* CardWorkSpace::currentCardWidget() const
{
    return qobject_cast<CardWidget*>(m_stack->currentWidget());
}

QString CardWorkSpace::currentCardPath() const
{
    return keyOf(currentCardWidget());
}

WorkSpace* CardWorkSpace::currentWorkSpace() const
{
    CardWidget* card = currentCardWidget();
    if (!card)
        return nullptr;
    // In print mode the front face stands for the card, so the record and data source functions
    // work through it.
    return m_mode == 1 ? card->designWorkSpace() : card->printFrontWorkSpace();
}

WorkSpace* CardWorkSpace::currentFrontWorkSpace() const
{
    CardWidget* card = currentCardWidget();
    return card ? card->printFrontWorkSpace() : nullptr;
}

WorkSpace* CardWorkSpace::currentBackWorkSpace() const
{
    CardWidget* card = currentCardWidget();
    return card ? card->printBackWorkSpace() : nullptr;
}

CardType* CardWorkSpace::currentCardType() const
{
    WorkSpace* ws = currentWorkSpace();
    return ws ? ws->cardType() : nullptr;
}

// Goes through all open cards, not just the current one, and passes over print cards, which have
// no design work space. The records are refreshed first so that the property bar then shows the
// state after the refresh.
void CardWorkSpace::refreshAllBindings()
{
    for (int i = 0; i < m_stack->count(); ++i) {
        auto* card = qobject_cast<CardWidget*>(m_stack->widget(i));
        if (!card || !card->designWorkSpace())
            continue;
        card->designWorkSpace()->refreshLocalRecords();
        card->dbConnectionChanged();
    }
}

void CardWorkSpace::showPrinterProcess()
{
    if (m_printerProcess)
        m_printerProcess->showEmpInfoDialog();
}

// -------------------------------------------------------------------- zoom ---

void CardWorkSpace::onZoomInRequested()
{
    if (m_mode == 1) {
        if (WorkSpace* ws = currentWorkSpace())
            ws->zoomIn();
        return;
    }
    if (WorkSpace* front = currentFrontWorkSpace())
        front->printZoomIn();
    if (WorkSpace* back = currentBackWorkSpace())
        back->printZoomIn();
}

void CardWorkSpace::onZoomOutRequested()
{
    if (m_mode == 1) {
        if (WorkSpace* ws = currentWorkSpace())
            ws->zoomOut();
        return;
    }
    if (WorkSpace* front = currentFrontWorkSpace())
        front->printZoomOut();
    if (WorkSpace* back = currentBackWorkSpace())
        back->printZoomOut();
}

void CardWorkSpace::onZoomAutoRequested()
{
    if (m_mode == 1) {
        if (WorkSpace* ws = currentWorkSpace())
            ws->zoomAuto();
        return;
    }
    if (WorkSpace* front = currentFrontWorkSpace())
        front->printZoomAuto();
    if (WorkSpace* back = currentBackWorkSpace())
        back->printZoomAuto();
}

// Receives the zoom bar's text as it is and leaves reading it to the work spaces. The bar exists
// in print mode only, so no mode check is needed.
void CardWorkSpace::onchangedZoomValueRequest(QString zoomValue)
{
    if (WorkSpace* front = currentFrontWorkSpace())
        front->printZoomByValue(zoomValue);
    if (WorkSpace* back = currentBackWorkSpace())
        back->printZoomByValue(zoomValue);
}

// ----------------------------------------------------------------- records ---

void CardWorkSpace::onFirstRecordRequested()
{
    if (WorkSpace* ws = currentWorkSpace())
        ws->onFirstRecord();
}

void CardWorkSpace::onPreviousRecordRequested()
{
    if (WorkSpace* ws = currentWorkSpace())
        ws->onPreviousRecord();
}

void CardWorkSpace::onNextRecordRequested()
{
    if (WorkSpace* ws = currentWorkSpace())
        ws->onNextRecord();
}

void CardWorkSpace::onLastRecordRequested()
{
    if (WorkSpace* ws = currentWorkSpace())
        ws->onLastRecord();
}

void CardWorkSpace::setVernierValue(int value)
{
    if (WorkSpace* ws = currentWorkSpace())
        ws->setLocalCursor(value);
}

void CardWorkSpace::onUpdateDesignWorkSpaceRequest(const CardSizeRequest& cardProperty)
{
    if (WorkSpace* ws = currentWorkSpace())
        ws->setCardSizeFromRequest(cardProperty);
}

// ------------------------------------------------------- print and encoding ---

void CardWorkSpace::onPrintRequested()
{
    WorkSpace* front = currentFrontWorkSpace();
    if (!m_printerProcess || !front)
        return;
    m_printerProcess->preparePrint(front->cardType(), currentCardPath(), false, 1,
                                   m_rfidSettings ? m_rfidSettings->uhfDialog() : nullptr, false);
}

// Runs the encoding panel for the current card. The card type and work space are set before the
// page is shown, and finishEncoding() follows once exec() returns, whatever its result, so that
// prepareEncoding() has its counterpart.
void CardWorkSpace::onRFIDRequested()
{
    WorkSpace* ws = currentWorkSpace();
    if (!ws || !m_rfidSettings)
        return;
    m_rfidSettings->setCardType(ws->cardType());
    m_rfidSettings->prepareEncoding(ws);
    m_rfidSettings->showCurrentPage();
    m_rfidSettings->exec();
    m_rfidSettings->finishEncoding();
}

void CardWorkSpace::onRefreshRequested()
{
    // Nothing of the current card needs redoing yet.
}
