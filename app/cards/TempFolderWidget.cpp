/*
 * Shows the folders of one template group as a bar of radio buttons over a stack of card pages,
 * with an "All" page first. The first show reads the folder records, has m_launcher fill the
 * shared cache and makes the "All" page; the other records wait in m_pendingFolders until their
 * pages are made. Radio and page are tied only by the folder name, kept as the radio's object
 * name, so adding, renaming and removing must treat both. Signals of the pages are passed on as
 * this widget's own.
 */
#include "cards/TempFolderWidget.h"

#include "cards/Card.h"
#include "cards/CardFolder.h"
#include "cards/TemplateNames.h"

#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"
#include "database/local/FolderService.h"
#include "documents/FileDataStreamHandle.h"
#include "documents/CardTileRecord.h"
#include "documents/FolderCardCache.h"
#include "pavo/LenConverter.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// The name of the "All" page and its radio in lookups. It is not translated, unlike the text on
// the radio, so lookups work in every language.
const QString allFolders = QStringLiteral("All");
}

// Only page kind 1 tells user from system templates: 3 or 5 for "All", 2 or 6 for a folder's own
// page. Other page kinds get 0 here and 4 in folderTileKind, whatever the template.
int TempFolderWidget::allTileKind(int pageKind, bool userTemplate)
{
    if (pageKind != 1)
        return 0;
    return userTemplate ? 3 : 5;
}

int TempFolderWidget::folderTileKind(int pageKind, bool userTemplate)
{
    if (pageKind != 1)
        return 4;
    return userTemplate ? 2 : 6;
}

TempFolderWidget::TempFolderWidget(int pageKind, const QString &templateName, const QStringList &folderNames,
                                   QWidget *parent)
    : QWidget(parent), m_pageKind(pageKind), m_templateName(templateName), m_folderNames(folderNames),
      m_cache(std::make_shared<FolderCardCache>()), m_launcher(std::make_unique<FileDataStreamHandle>()),
      m_radioGroup(std::make_unique<QButtonGroup>())
{
    m_layout = new QVBoxLayout(this);

    m_foldersWidget = new QWidget;
    m_foldersWidget->setObjectName(QStringLiteral("foldersWidget"));
    m_foldersWidget->setStyleSheet(QStringLiteral("QWidget#foldersWidget{border: 1px solid #E4E4E4;border-radius:2px;}"));
    m_foldersLayout = new QHBoxLayout(m_foldersWidget);
    m_foldersLayout->setSpacing(LenConverter::iniRemToPx(20));
    m_foldersLayout->addSpacing(LenConverter::iniRemToPx(20));
    m_foldersLabel = new QLabel(tr("Folders:"));
    applyFontHinting(m_foldersLabel);
    applyLabelStyle(m_foldersLabel, 16, QStringLiteral("#999999"));
    m_foldersLayout->addWidget(m_foldersLabel);
    m_allRadio = createRadio(tr("All"), allFolders);
    m_foldersLayout->addWidget(m_allRadio);
    // This stretch and what follows it form the tail of the bar. makeFolderPage counts these items
    // to put new radios before them, so a change here needs its offset changed too.
    m_foldersLayout->addStretch();
    if (m_pageKind == 1 && isUserTemplate()) {
        m_newFolderButton = createAccentButton(80, 24, 12, tr("New Folder"));
        // These two languages get 100 rem in place of the 80 above.
        if (Tools::languageIndex == 4 || Tools::languageIndex == 5)
            m_newFolderButton->setFixedWidth(LenConverter::iniRemToPx(100));
        m_foldersLayout->addWidget(m_newFolderButton, 1);
        m_foldersLayout->addSpacing(LenConverter::iniRemToPx(15));
        connect(m_newFolderButton, &QPushButton::clicked, this, [this] { Q_EMIT createFolder(); });
    }
    m_layout->addWidget(m_foldersWidget);

    m_stack = new QStackedWidget;
    m_layout->addWidget(m_stack);

    connect(m_radioGroup.get(), QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &TempFolderWidget::onclickedFolderRadio);
}

TempFolderWidget::~TempFolderWidget()
{
    // The pages read the cache: they go first, then the launcher asks the
    // job that may still be filling it to stop.
    delete m_stack;
    // The page lookups test this pointer, so a late call finds no pages instead of a deleted
    // stack.
    m_stack = nullptr;
    m_launcher.reset();
    m_cache.reset();
}

bool TempFolderWidget::isUserTemplate() const
{
    return isUserTemplateFolderName(m_templateName);
}

// Makes the radio and joins it to the group; the caller places it in the bar. The name is what
// lookups compare, the text is only shown.
QRadioButton *TempFolderWidget::createRadio(const QString &text, const QString &name)
{
    auto *radio = new QRadioButton(text);
    applyRadioButtonStyle(radio, 14, 20, 15, 12);
    radio->setFixedHeight(LenConverter::iniRemToPx(25));
    applyFontHinting(radio);
    radio->setObjectName(name);
    m_radioGroup->addButton(radio);
    return radio;
}

QList<QRadioButton *> TempFolderWidget::folderButtons() const
{
    // Const to the caller, yet it first makes the pages still pending, so that the list covers all
    // folders. pages() and folderCount() do the same.
    self()->makePendingPages();
    QList<QRadioButton *> result;
    for (QAbstractButton *b : m_radioGroup->buttons())
        if (auto *r = qobject_cast<QRadioButton *>(b))
            result.append(r);
    return result;
}

QList<CardFolder *> TempFolderWidget::pages() const
{
    self()->makePendingPages();
    QList<CardFolder *> result;
    if (!m_stack)
        return result;
    for (int i = 0; i < m_stack->count(); ++i)
        if (auto *page = qobject_cast<CardFolder *>(m_stack->widget(i)))
            result.append(page);
    return result;
}

// Counts the "All" page too: three folders give 4. Before the first show it is 0.
int TempFolderWidget::folderCount() const
{
    self()->makePendingPages();
    return m_stack ? m_stack->count() : 0;
}

CardFolder *TempFolderWidget::folderByName(const QString &name) const
{
    for (CardFolder *page : pages())
        if (page->folderName() == name)
            return page;
    return nullptr;
}

// Looks only among the pages made so far, where folderByName makes the pending ones first. The
// click at the end of loadFolders comes through here; with folderByName it would build all pages
// at once.
CardFolder *TempFolderWidget::madePage(const QString &name) const
{
    for (int i = 0; m_stack && i < m_stack->count(); ++i)
        if (auto *page = qobject_cast<CardFolder *>(m_stack->widget(i)))
            if (page->folderName() == name)
                return page;
    return nullptr;
}

CardFolder *TempFolderWidget::currentFolder() const
{
    return m_stack ? qobject_cast<CardFolder *>(m_stack->currentWidget()) : nullptr;
}

QString TempFolderWidget::currentFolderName() const
{
    CardFolder *page = currentFolder();
    return page ? page->folderName() : QString();
}

Card *TempFolderWidget::checkedCard() const
{
    CardFolder *page = currentFolder();
    return page ? page->checkedCard() : nullptr;
}

// The page is made without a parent; addWidget hands it to the stack, which deletes it along with
// itself.
void TempFolderWidget::relay(CardFolder *page)
{
    connect(page, &CardFolder::cardSignalDelegate, this, &TempFolderWidget::cardSignalDelegate);
    connect(page, &CardFolder::cardSelected, this, &TempFolderWidget::onSelectChanged);
    connect(page, &CardFolder::pasteCard, this, &TempFolderWidget::pasteCard);
    connect(page, &CardFolder::cardOrderChange, this, &TempFolderWidget::cardOrderChange);
    m_stack->addWidget(page);
}

CardFolder *TempFolderWidget::createPage(const QString &name, int tileKind)
{
    auto *page = new CardFolder(m_pageKind, m_templateName, name, tileKind);
    if (m_pageKind == 1 && isUserTemplate())
        page->addCardAddFirst();
    relay(page);
    return page;
}

void TempFolderWidget::loadFolders()
{
    const bool user = isUserTemplate();
    QList<BaseDictionary> records;
    {
        // The block frees the service once the records are fetched, before any page is built.
        std::unique_ptr<FolderService> folders(createFolderService());
        records = folders->foldersOfType(QString::fromLatin1(user ? FolderType::userCode : FolderType::systemCode));
    }
    // The largest tile frame of either orientation (Card::setTileSize).
    m_launcher->loadFolderCards(m_pageKind, records, m_cache, LenConverter::iniRemToPxSz(250, 207));

    CardFolder *all = createPage(allFolders, allTileKind(m_pageKind, user));
    all->setFolderRecords(records, m_cache.get(), true);
    all->startLoading();
    // "All" is shown first; the folders' pages are made one per turn of
    // the event loop, not all in the click that shows the group, and load
    // after it one by one.
    m_lastMade = all;
    m_pendingFolders = records;
    if (!m_pendingFolders.isEmpty())
        QMetaObject::invokeMethod(this, &TempFolderWidget::makeNextPendingPage, Qt::QueuedConnection);
    m_allRadio->click();
}

void TempFolderWidget::makeNextPendingPage()
{
    // A queued call can arrive after makePendingPages has already taken the rest.
    if (m_pendingFolders.isEmpty())
        return;
    const BaseDictionary record = m_pendingFolders.takeFirst();
    // Read only while folders are pending. removeFolder makes all pending pages before it deletes
    // one, so this does not point to a deleted page.
    CardFolder *before = m_lastMade;
    CardFolder *page = makeFolderPage(record.itemName());
    page->setFolderRecord(record, m_cache.get(), true);
    // One that has already finished has nothing more to say.
    page->startLoadingAfter(before && (before->loadTimerId() != 0 || before->waitsToLoad()) ? before : nullptr);
    m_lastMade = page;
    if (!m_pendingFolders.isEmpty())
        QMetaObject::invokeMethod(this, &TempFolderWidget::makeNextPendingPage, Qt::QueuedConnection);
}

// Each round may also queue a call for the next folder. With three pending, the loop empties the
// list and the calls left in the queue return at once.
void TempFolderWidget::makePendingPages()
{
    while (!m_pendingFolders.isEmpty())
        makeNextPendingPage();
}

CardFolder *TempFolderWidget::createFolderPage(const QString &name)
{
    // After the folders still to make: the bar keeps the store's order.
    makePendingPages();
    // Unlike a pending folder, this page is given no record and no loading is started here.
    return makeFolderPage(name);
}

CardFolder *TempFolderWidget::makeFolderPage(const QString &name)
{
    QRadioButton *radio = createRadio(name, name);
    // The items to stay behind the radio: stretch, button and spacing, or the stretch alone. In a
    // new bar with the button there are 6 items, so the first folder goes in at 6 - 3 = 3, right
    // after "All"; without it, at 4 - 1 = 3.
    const int offset = m_pageKind == 1 && isUserTemplate() ? 3 : 1;
    m_foldersLayout->insertWidget(m_foldersLayout->count() - offset, radio);
    CardFolder *page = createPage(name, folderTileKind(m_pageKind, isUserTemplate()));
    // The names given to the constructor may already hold this one.
    if (!m_folderNames.contains(name))
        m_folderNames.append(name);
    return page;
}

void TempFolderWidget::setCurrentFolder(CardFolder *page)
{
    if (!page)
        return;
    for (QRadioButton *radio : folderButtons())
        if (radio->objectName() == page->folderName()) {
            // click() and not setChecked(): only a click makes the group emit buttonClicked, which
            // leads to onclickedFolderRadio and its signal.
            radio->click();
            break;
        }
    // Repeats the switch for a page that has no radio of its name.
    m_stack->setCurrentWidget(page);
}

// Takes the folder out of the bar, then its cards out of "All", then deletes its page, and ends on
// "All". The page goes after the cards because their names are read from it.
void TempFolderWidget::removeFolder(const QString &name)
{
    for (QRadioButton *radio : folderButtons())
        if (radio->objectName() == name) {
            // The loop runs over the list folderButtons() returned, not over the group's own, so a
            // radio can be removed and deleted inside it.
            m_radioGroup->removeButton(radio);
            m_foldersLayout->removeWidget(radio);
            delete radio;
        }
    if (CardFolder *page = folderByName(name)) {
        if (CardFolder *all = folderByName(allFolders)) {
            // The folder's cards as listed too: its page may not have made
            // their tiles yet while "All" has.
            QStringList cards;
            // Keeps each name once and in order: tiles A and B with a cached table of A, B and C
            // give A, B, C.
            QSet<QString> seen;
            const auto add = [&](const QString &card) {
                if (!seen.contains(card)) {
                    seen.insert(card);
                    cards << card;
                }
            };
            for (Card *card : page->cards())
                add(card->cardName());
            // Null when the cache has no table for this folder; the names from the tiles then have
            // to do.
            if (const FolderCardCache::TablePtr table = m_cache->table(name))
                for (const QList<CardTileRecord> *list : {&table->pinned, &table->unpinned})
                    for (const CardTileRecord &record : *list)
                        add(record.cardName);
            for (const QString &card : qAsConst(cards))
                all->deleteCard(card, name, true);
            all->removeFolderRecord(name);
        }
        // removeWidget only takes the page out of the stack and does not delete it, hence the
        // delete that follows.
        m_stack->removeWidget(page);
        delete page;
    }
    setCurrentFolder(folderByName(allFolders));
    m_folderNames.removeAll(name);
}

// Changes the radio's key and text, the name list and the page together; if one were left out, the
// radio would no longer find its page. The radio keeps its place in the bar, while the new name
// goes to the end of m_folderNames.
void TempFolderWidget::renameFolder(const QString &newName, const QString &oldName)
{
    for (QRadioButton *radio : folderButtons())
        if (radio->objectName() == oldName) {
            radio->setObjectName(newName);
            radio->setText(newName);
            m_folderNames.removeAll(oldName);
            m_folderNames.append(newName);
            break;
        }
    if (CardFolder *page = folderByName(oldName))
        page->renameFolder(newName);
}

void TempFolderWidget::onclickedFolderRadio(QAbstractButton *radio)
{
    if (!radio)
        return;
    // A radio comes with its page: the pages still to make are not needed.
    CardFolder *page = madePage(radio->objectName());
    // Before the first show even "All" has no page, and a click then changes nothing.
    if (!page)
        return;
    m_stack->setCurrentWidget(page);
    // Multiple selection is kept by each page, so listeners are told the state of the one now
    // shown.
    Q_EMIT onChangedMultipleStack(page->multiSelect());
}

// Keeps the checked card to the current page by unchecking the others. This happens before
// cardSelected goes out, so a receiver that asks checkedCard() meets the final state.
void TempFolderWidget::onSelectChanged()
{
    CardFolder *current = currentFolder();
    for (CardFolder *page : pages())
        if (page != current)
            page->uncheckCard();
    Q_EMIT cardSelected();
}

void TempFolderWidget::selectCardInCurrentFolder(const QString &cardName)
{
    if (CardFolder *page = currentFolder()) {
        // Ends the search first, so the card is not looked up while one is still running.
        page->endSearch();
        page->selectCardByName(cardName);
    }
}

// pages() makes the pending pages, so they get the setting as well; a page created after this call
// does not get it from here.
void TempFolderWidget::setCardsCheckable(bool on)
{
    for (CardFolder *page : pages())
        page->setCardsCheckable(on);
}

// Despite the name, this clears the dimming of cut cards and leaves checks alone; uncheckCards()
// is the one that unchecks.
void TempFolderWidget::clearCardSelection()
{
    for (CardFolder *page : pages())
        page->clearCutDimming();
}

void TempFolderWidget::uncheckCards()
{
    for (CardFolder *page : pages())
        page->uncheckCard();
}

void TempFolderWidget::showEvent(QShowEvent *event)
{
    // Reading waits for the first show, so a group that is never opened costs no folder query;
    // later shows keep the pages already made.
    if (!m_loaded) {
        loadFolders();
        m_loaded = true;
    }
    QWidget::showEvent(event);
}
