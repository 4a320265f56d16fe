/*
 * Hosts one folder group per tab and acts as the single contact for the page around it. Signals of
 * the groups and of the tab bar are relayed unchanged, while calls go down to a group: most to the
 * current one, some to one found by its tab text. Lookups go by text because dragging tabs changes
 * their indexes. With no matching group or page, calls do nothing or return null or an empty
 * string.
 */
#include "cards/FolderTabWidget.h"

#include "cards/CardFolder.h"
#include "cards/FolderTabBar.h"
#include "cards/TempFolderWidget.h"

#include "common/dialogs/InputSearchWidget.h"
#include "common/style/StyleSheets.h"
#include "pavo/LenConverter.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QSpacerItem>
#include <QStyleOption>
#include <QVBoxLayout>

FolderTabWidget::FolderTabWidget(int pageKind, QWidget *parent) : QTabWidget(parent), m_pageKind(pageKind)
{
    m_tabBar = new FolderTabBar(this);
    // QTabWidget requires its tab bar to be replaced before the first tab is added.
    setTabBar(m_tabBar);
    connect(m_tabBar, &FolderTabBar::tabOrderChange, this, &FolderTabWidget::tabOrderChange);
    connect(m_tabBar, &FolderTabBar::onclickFolderTab, this, &FolderTabWidget::onclickFolderTab);
    setTabPosition(QTabWidget::North);
    setStyleSheet(styleSheet() + QStringLiteral("FolderTabWidget{background-color: #FFFFFF;}FolderTabWidget::pane{"
                                                "border-top: 1px solid #E0E0E0;}"));
    applyFontHinting(this);

    m_searchCorner = new QWidget;
    auto *cornerLayout = new QVBoxLayout(m_searchCorner);
    auto *row = new QHBoxLayout;
    row->setSpacing(LenConverter::iniRemToPx(20));
    m_searchWidget = new InputSearchWidget(2, tr("Enter your search term"), tr("Search"));
    row->addWidget(m_searchWidget);
    row->addItem(new QSpacerItem(10, 0));
    cornerLayout->addLayout(row);
    cornerLayout->addSpacing(LenConverter::iniRemToPx(8));
    // The tab widget takes over the corner widget, which was created without a parent.
    setCornerWidget(m_searchCorner, Qt::TopRightCorner);
    connect(m_searchWidget, &InputSearchWidget::dosSearch, this, &FolderTabWidget::onFuzzySearchConfirmed);
    // Return in the search field and the search widget's own signal lead to the same slot.
    connect(m_searchWidget->lineEdit(), &QLineEdit::returnPressed, this, &FolderTabWidget::onFuzzySearchConfirmed);

    if (m_pageKind == 0 || m_pageKind == 1) {
        // An empty corner whose size comes only from the margins of its layout.
        auto *leftCorner = new QWidget;
        new QVBoxLayout(leftCorner);
        setCornerWidget(leftCorner, Qt::TopLeftCorner);
    }
}

// Call it once per group, as a second call would connect the signals twice and relay each of them
// twice. The template name becomes the tab text, which is the key for the lookups by name, so
// changing the tab text alone would make the group unreachable under its template name.
int FolderTabWidget::addFolderGroup(TempFolderWidget *group)
{
    connect(group, &TempFolderWidget::cardSelected, this, &FolderTabWidget::cardSelected);
    connect(group, &TempFolderWidget::pasteCard, this, &FolderTabWidget::pasteCardRequested);
    connect(group, &TempFolderWidget::createFolder, this, &FolderTabWidget::createFolderRequested);
    connect(group, &TempFolderWidget::onChangedMultipleStack, this, &FolderTabWidget::onChangedMultipleStack);
    return addTab(group, group->templateName());
}

QString FolderTabWidget::currentTabText() const
{
    return tabText(currentIndex());
}

// Null when there are no tabs, and also when the page is not a TempFolderWidget.
TempFolderWidget *FolderTabWidget::currentTempFolderWidget() const
{
    return qobject_cast<TempFolderWidget *>(currentWidget());
}

TempFolderWidget *FolderTabWidget::tempFolderWidgetAt(int index) const
{
    return qobject_cast<TempFolderWidget *>(widget(index));
}

// The first tab with exactly this text wins; the comparison is case-sensitive.
TempFolderWidget *FolderTabWidget::tempFolderWidgetByName(const QString &templateName) const
{
    for (int i = 0; i < count(); ++i)
        if (tabText(i) == templateName)
            return tempFolderWidgetAt(i);
    return nullptr;
}

void FolderTabWidget::setCurrentTabByName(const QString &templateName)
{
    for (int i = 0; i < count(); ++i)
        if (tabText(i) == templateName) {
            // Changing the bar's index makes the tab widget switch its page too. An unknown name
            // leaves the current tab as it is.
            m_tabBar->setCurrentIndex(i);
            return;
        }
}

QString FolderTabWidget::currentFolderName() const
{
    TempFolderWidget *group = currentTempFolderWidget();
    CardFolder *page = group ? group->currentFolder() : nullptr;
    return page ? page->folderName() : QString();
}

// Searches the current group only; a folder of the same name under another tab is not found.
CardFolder *FolderTabWidget::folderPageByName(const QString &folderName) const
{
    TempFolderWidget *group = currentTempFolderWidget();
    return group ? group->folderByName(folderName) : nullptr;
}

void FolderTabWidget::setCurrentFolder(const QString &folderName)
{
    if (TempFolderWidget *group = currentTempFolderWidget())
        group->setCurrentFolder(group->folderByName(folderName));
}

Card *FolderTabWidget::checkedCard() const
{
    TempFolderWidget *group = currentTempFolderWidget();
    return group ? group->checkedCard() : nullptr;
}

void FolderTabWidget::selectCardByName(const QString &cardName)
{
    if (TempFolderWidget *group = currentTempFolderWidget())
        group->selectCardInCurrentFolder(cardName);
}

void FolderTabWidget::uncheckCards()
{
    if (TempFolderWidget *group = currentTempFolderWidget())
        group->uncheckCards();
}

void FolderTabWidget::clearCardSelection()
{
    if (TempFolderWidget *group = currentTempFolderWidget())
        group->clearCardSelection();
}

// Unlike uncheckCards and clearCardSelection, which touch the current group only, this reaches the
// group on each tab, so the mode stays the same when the user changes tabs.
void FolderTabWidget::setCardsCheckable(bool on)
{
    for (int i = 0; i < count(); ++i)
        if (TempFolderWidget *group = tempFolderWidgetAt(i))
            group->setCardsCheckable(on);
}

// The group is named by the caller because the folder may lie under a tab that is not the current
// one.
void FolderTabWidget::removeFolder(const QString &templateName, const QString &folderName)
{
    if (TempFolderWidget *group = tempFolderWidgetByName(templateName))
        group->removeFolder(folderName);
}

void FolderTabWidget::renameFolder(const QString &templateName, const QString &oldName, const QString &newName)
{
    // The group is given the new name first, the reverse of this method's own order. Both are
    // strings, so a mix-up would compile unnoticed.
    if (TempFolderWidget *group = tempFolderWidgetByName(templateName))
        group->renameFolder(newName, oldName);
}

// Gives the order last announced by the bar, not the live one: a drag still within its 300 ms wait
// is not in it yet.
QStringList FolderTabWidget::tabOrder() const
{
    return m_tabBar->tabOrder();
}

void FolderTabWidget::onFuzzySearchConfirmed()
{
    const QString text = m_searchWidget->lineEdit()->text();
    // Confirming an empty field leaves the page as it is and does not call the filter.
    if (text.isEmpty())
        return;
    TempFolderWidget *group = currentTempFolderWidget();
    CardFolder *page = group ? group->currentFolder() : nullptr;
    if (page)
        page->filterCards(text);
}

void FolderTabWidget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    // The base class opens its own painter on this widget, and only one may be active at a time,
    // so this one has to end first. The background is drawn before the base class so that it lies
    // under the frame.
    painter.end();
    QTabWidget::paintEvent(event);
}
