/*
 * Puts the tab bar of data sources above the stack of their pages and offers to save edited local
 * tables. Questions about the current or the local source are passed to BrowseWidget, whose page 0
 * is the local database.
 */
#include "clientinfo/browser/InfoBrowseWidget.h"

#include "clientinfo/browser/BrowseWidget.h"
#include "clientinfo/browser/InfoTabWidget.h"
#include "clientinfo/page/ShortcutsSearchWidget.h"
#include "clientinfo/tables/InfoTabPage.h"
#include "common/dialogs/InputSearchWidget.h"
#include "common/dialogs/MessageDialogs.h"

#include <QPainter>
#include <QStyleOption>
#include <QTabBar>
#include <QVBoxLayout>

InfoBrowseWidget::InfoBrowseWidget(QWidget *parent, QTabBar *bar) : QWidget(parent), sourceBar(bar)
{
    setStyleSheet(QStringLiteral("InfoBrowseWidget{background-color: #F6F9F7;}"));
    layout = new QVBoxLayout(this);
    layout->setContentsMargins(25, 10, 25, 0);
    layout->setSpacing(0);
    // Made but never placed: they do not appear.
    searchInput = new InputSearchWidget(0, tr("Enter your search term"), tr("Search"), this);
    searchInput->hide();
    shortcuts = new ShortcutsSearchWidget(this);
    shortcuts->setShortcuts({tr("KEY1"), tr("KEY2"), tr("KEY3"), tr("Customize...")});
    shortcuts->hide();
    if (!sourceBar)
        sourceBar = new QTabBar;
    // Reparenting also takes ownership, so a bar handed in by the caller is deleted with this
    // widget.
    sourceBar->setParent(this);
    sourceBar->addTab(tr("Local Database"));
    layout->addWidget(sourceBar);
    browse = new BrowseWidget(this);
    layout->addWidget(browse);
    // Signal to signal: a search leaves this widget unchanged, with no handling here.
    connect(searchInput, &InputSearchWidget::dosSearch, this, &InfoBrowseWidget::doSearch);
}

void InfoBrowseWidget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

InfoTabWidget *InfoBrowseWidget::currentInfoTabWidget() const { return browse->currentInfoTabWidget(); }
InfoTabWidget *InfoBrowseWidget::localInfoTabWidget() const { return browse->infoTabWidgetAt(0); }
int InfoBrowseWidget::currentConnectionIndex() const { return browse->currentIndex(); }

bool InfoBrowseWidget::confirmSaveLocalTables()
{
    InfoTabWidget *local = localInfoTabWidget();
    for (int i = 0; i < local->count(); ++i) {
        // Null when the tab holds something other than an InfoTabPage.
        InfoTabPage *page = local->infoTabPageAt(i);
        if (!page)
            continue;
        // Called before the dirty test, so it runs for unmodified tables too and does not depend
        // on the answer given below.
        page->saveColumnOrder();
        if (!page->isDirty())
            continue;
        if (showMessageDialog(tr("Save %1 modified data before level ?").arg(local->tabTitle(i)), QString(), Tips, true,
                              416, 188)) {
            // A result of 17 is reported as an error and other results as success. After an error
            // the loop still goes on to the next table.
            if (page->saveChanges() == 17)
                showMessageDialog(tr("Save modified data error!"), QString(), Warning, false, 416, 188);
            else
                showMessageDialog(tr("Save modified data Success!"), QString(), Correct, false, 416, 188);
        } else {
            // Declining drops the edits at once instead of leaving the table modified.
            page->revertChanges();
        }
    }
    return true;
}
