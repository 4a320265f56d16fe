/*
 * Lets the user pick an encoding page through two lists: the left one fills the second, and both
 * rows together choose a page of the stack. Some entries also depend on the card: whether it is
 * bound to a database, and its encode type, decide between a plain page, a batch page and a
 * connect page. Binding and unbinding change that state and swap the visible page to match.
 * prepareEncoding hands the work space to the pages, and finishEncoding has the stripe page sync
 * its tracks to the card.
 */
#include "encoding/RFIDSettings.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOption>

#include "clientinfo/chooser/DBConnectDlg.h"
#include "common/style/StyleSheets.h"
#include "design/document/CardType.h"
#include "design/workspace/WorkSpace.h"
#include "encoding/pages/ContactDlg.h"
#include "encoding/pages/ContactlessDlg.h"
#include "encoding/pages/ID_Card_Dlg.h"
#include "encoding/pages/MagStripeBatchDlg.h"
#include "encoding/pages/MagStripeDlg.h"
#include "encoding/pages/MifareClassicDlg.h"
#include "encoding/pages/NoContactDlg.h"
#include "encoding/pages/UltraLightDlg.h"
#include "encoding/uhf/UHFRFIDDialog.h"
#include "pavo/LenConverter.h"

RFIDSettings::RFIDSettings(QWidget* parent)
    : EncodingSettingsPanel(1211, 544, parent, 65, QString(), QStringLiteral("#FFFFFF"), true, tr("Encoding"), 6)
{
    // The pages must exist before setupUi, which puts them into the stack and connects their
    // signals.
    m_mifareClassicDlg = new MifareClassicDlg(this);
    m_magStripeDlg = new MagStripeDlg(this);
    m_idCardDlg = new ID_Card_Dlg(this);
    m_ultraLightDlg = new UltraLightDlg(this);
    m_uhfDialog = new UHFRFIDDialog(this);
    m_magStripeBatchDlg = new MagStripeBatchDlg(this);
    m_dbConnectDlg = new DBConnectDlg(this);
    m_noContactDlg = new NoContactDlg(this);
    m_contactDlg = new ContactDlg(this);
    m_contactlessDlg = new ContactlessDlg(this);
    setupUi();
}

void RFIDSettings::setupUi()
{
    m_layout = new QHBoxLayout(centerWidget());
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    QFont font;
    font.setPixelSize(LenConverter::iniRemToPx(14));

    m_navList = new QListWidget;
    m_navList->setFont(font);
    m_navList->setFixedWidth(LenConverter::iniRemToPx(143));
    applyFontHinting(m_navList);
    applyListWidgetStyle(m_navList, QStringLiteral("none"), 16);
    applyVerticalScrollBarStyle(m_navList->verticalScrollBar());
    m_navList->addItems({tr("MIFARE"), tr("Magnetic Stripe"), tr("ID Card"), tr("CPU Card")});
    m_layout->addWidget(m_navList);
    // Before the connection below: making row 0 current calls no slot.
    m_navList->setCurrentRow(0);

    m_subList = new QListWidget;
    m_subList->setFont(font);
    m_subList->setFixedWidth(LenConverter::iniRemToPx(188));
    applyFontHinting(m_subList);
    applyListWidgetStyle(m_subList, QStringLiteral("1"), 16);
    applyVerticalScrollBarStyle(m_subList->verticalScrollBar());
    m_layout->addWidget(m_subList);

    m_stack = new QStackedWidget;
    // The UHF dialog is left out of the stack; here only its print request is passed on. Pages are
    // later chosen by pointer, so their order in this list does not matter.
    for (QWidget* page : std::initializer_list<QWidget*>{m_mifareClassicDlg, m_magStripeDlg, m_idCardDlg,
                                                         m_ultraLightDlg, m_magStripeBatchDlg, m_dbConnectDlg,
                                                         m_noContactDlg, m_contactDlg, m_contactlessDlg})
        m_stack->addWidget(page);
    m_stack->setCurrentWidget(m_mifareClassicDlg);
    m_layout->addWidget(m_stack);
    m_layout->addStretch();

    // Called by hand because row 0 became current before the connection existed; without it the
    // second list would start empty.
    onNavigationRowChanged(0);

    // itemClicked fires on clicks only, so the setCurrentRow call in onNavigationRowChanged does
    // not show the page a second time.
    connect(m_subList, &QListWidget::itemClicked, this, [this] { showCurrentPage(); });
    connect(m_navList, &QListWidget::currentRowChanged, this, &RFIDSettings::onNavigationRowChanged);
    connect(m_uhfDialog, &UHFRFIDDialog::uhfPrintedRequest, this, &RFIDSettings::uhfPrintedRequest);
    connect(m_magStripeDlg, &MagStripeDlg::setdatabaseRequested, this, &RFIDSettings::onMagStripeSetDatabase);
    connect(m_dbConnectDlg, &DBConnectDlg::setdatabaseRequested, this, &RFIDSettings::onDbConnectSetDatabase);
}

void RFIDSettings::paintEvent(QPaintEvent*)
{
    // Qt does not draw a style sheet background for a plain QWidget subclass by itself; painting
    // PE_Widget here does.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void RFIDSettings::onNavigationRowChanged(int row)
{
    m_subList->clear();
    switch (row) {
    case 0:
        m_subList->addItems(
            {QStringLiteral("MIFARE Classic"), QStringLiteral("ULTRALIGHT"), QStringLiteral("Contactless CPU")});
        break;
    case 1: m_subList->addItem(tr("MagStripe")); break;
    case 2: m_subList->addItem(tr("ID Card")); break;
    case 3: m_subList->addItems({tr("Contact"), tr("Contactless")}); break;
    default: break;
    }
    // The row is set before showCurrentPage, which reads it back. For a row outside 0 to 3 the
    // list stays empty, its current row is -1, and the shown page does not change.
    m_subList->setCurrentRow(0);
    showCurrentPage();
}

// Maps the two current rows to a page. For example, rows 0 and 2 give the no-contact page for a
// bound card and the connect page for an unbound one.
void RFIDSettings::showCurrentPage()
{
    const int row = m_navList->currentRow();
    const int sub = m_subList->currentRow();
    QWidget* page = nullptr;
    switch (row) {
    case 0:
        if (sub == 0)
            page = m_mifareClassicDlg;
        else if (sub == 1)
            page = m_ultraLightDlg;
        else if (sub == 2 && m_card)
            page = m_card->isDbBound() ? static_cast<QWidget*>(m_noContactDlg) : m_dbConnectDlg;
        break;
    case 1:
        // A nonzero encode type selects the batch page. The cast gives both branches of the
        // conditional one common pointer type.
        if (m_card)
            page = m_card->encodeType() != 0 ? static_cast<QWidget*>(m_magStripeBatchDlg) : m_magStripeDlg;
        break;
    case 2: page = m_idCardDlg; break;
    case 3:
        if (sub == 0)
            page = m_contactDlg;
        else if (sub == 1)
            page = m_contactlessDlg;
        break;
    default: break;
    }
    // A combination without a page, or a card-dependent entry before any
    // card was set, leaves the page as it is.
    if (page)
        m_stack->setCurrentWidget(page);
}

void RFIDSettings::onMagStripeSetDatabase()
{
    // Without a bound card the request is only passed on: encode type and page stay as they are
    // until onDatabaseBound runs.
    if (!m_card || !m_card->isDbBound()) {
        emit databaseConnectRequest();
        return;
    }
    m_magStripeBatchDlg->refreshBinding();
    m_card->setEncodeType(1);
    m_stack->setCurrentWidget(m_magStripeBatchDlg);
}

void RFIDSettings::onDbConnectSetDatabase()
{
    // For a card that is already bound this does nothing.
    if (!m_card || !m_card->isDbBound())
        emit databaseConnectRequest();
}

void RFIDSettings::onDatabaseBound()
{
    // While the panel is hidden the binding is ignored, and the card's encode type stays
    // unchanged.
    if (isHidden() || !m_card)
        return;
    m_magStripeBatchDlg->refreshBinding();
    // Set whichever page is showing, so that a later move to the stripe entry finds the batch page
    // through showCurrentPage.
    m_card->setEncodeType(1);
    m_noContactDlg->refreshBinding();
    // The page is swapped only if the user is on an entry that depends on the binding; elsewhere
    // the view stays put.
    if (m_navList->currentRow() == 1)
        m_stack->setCurrentWidget(m_magStripeBatchDlg);
    else if (m_navList->currentRow() == 0 && m_subList->currentRow() == 2)
        m_stack->setCurrentWidget(m_noContactDlg);
}

// Reverse of onDatabaseBound, but without the hidden check: the card goes back to encode type 0
// even when the panel is not showing.
void RFIDSettings::onDatabaseUnbound()
{
    if (!m_card)
        return;
    m_magStripeBatchDlg->resetTrackFields();
    m_card->setEncodeType(0);
    m_noContactDlg->resetWriteColumn();
    if (m_navList->currentRow() == 1)
        m_stack->setCurrentWidget(m_magStripeDlg);
    else if (m_navList->currentRow() == 0 && m_subList->currentRow() == 2)
        m_stack->setCurrentWidget(m_dbConnectDlg);
}

// Both binding-dependent pages receive the work space before their refreshBinding call. The stripe
// page gets the work space alone.
void RFIDSettings::prepareEncoding(WorkSpace* workSpace)
{
    m_magStripeBatchDlg->setWorkSpace(workSpace);
    m_magStripeBatchDlg->refreshBinding();
    m_magStripeDlg->setWorkSpace(workSpace);
    m_noContactDlg->setWorkSpace(workSpace);
    m_noContactDlg->refreshBinding();
}

void RFIDSettings::finishEncoding() { m_magStripeDlg->syncTracksToCard(); }
