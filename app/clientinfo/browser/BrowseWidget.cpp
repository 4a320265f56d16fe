/*
 * Keeps a stack of tab widgets, one for each database: the local one at index 0, made in the
 * constructor, and the connections added later behind it, found again by name. Export and import
 * work on the local one: a job runs in the global thread pool while a modal wait dialog holds the
 * caller, and its outcome is copied out before dialog and job go. The outcome then picks the
 * message shown, and a successful import adds a tab for each table the job names.
 */
#include "clientinfo/browser/BrowseWidget.h"

#include "clientinfo/browser/ExInfoTabPage.h"
#include "clientinfo/browser/InfoTabWidget.h"
#include "clientinfo/tables/ImportDialog.h"
#include "clientinfo/tables/InfoTabPage.h"
#include "common/dialogs/FileDialogs.h"
#include "common/dialogs/MessageDialogs.h"
#include "common/tools/Tools.h"
#include "database/local/InfoTableService.h"
#include "database/transfer/DatabaseRunnable.h"
#include "documents/WaitProgressDlg.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QStackedWidget>
#include <QThreadPool>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace {
// Runs the job in the global pool behind the wait dialog; the dialog owns
// the job, so its result is read before the dialog goes. The dialog returns
// once the job has ended; a job that was stopped (the operator closed the
// dialog, or the program quits) has nothing to tell.
struct TransferOutcome
{
    int waited = 0;
    // Stays -1 when the job was stopped, as runTransfer returns before reading it; both callers
    // take 0 as success.
    int result = -1;
    QStringList tables;
    QString duplicateColumn;
    QString oversizedTable;
    DatabaseRunnable::SheetSize oversizedSize;
    QList<DatabaseRunnable::TableColumn> picturesLeftOut;
    bool stopped() const { return waited == RunnableWaitDialogPrototype::Cancelled; }
};

TransferOutcome runTransfer(DatabaseRunnable *job, QWidget *parent)
{
    // Otherwise the pool would delete the job as soon as it had run, with its result still to be
    // read.
    job->setAutoDelete(false);
    WaitProgressDlg wait(job, parent);
    QThreadPool::globalInstance()->start(job);
    TransferOutcome out;
    out.waited = wait.exec();
    if (out.stopped())
        return out;
    // Copied by value, since the job goes with the dialog when this function returns.
    out.result = job->result();
    out.tables = job->tableNames();
    out.duplicateColumn = job->duplicateColumn();
    out.oversizedTable = job->oversizedTable();
    out.oversizedSize = job->oversizedSize();
    out.picturesLeftOut = job->picturesLeftOut();
    return out;
}
} // namespace

BrowseWidget::BrowseWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    stack = new QStackedWidget(this);
    layout->addWidget(stack);
    // Added first, so it holds index 0. Export and import fetch it by that index, and the loops
    // that start at 1 pass over it.
    auto *local = new InfoTabWidget(tr("Local Database"), 0, stack);
    stack->addWidget(local);
    local->setCurrentIndex(0);
}

void BrowseWidget::setCurrentIndex(int index) { stack->setCurrentIndex(index); }
int BrowseWidget::currentIndex() const { return stack->currentIndex(); }
int BrowseWidget::count() const { return stack->count(); }

InfoTabWidget *BrowseWidget::currentInfoTabWidget() const
{
    return qobject_cast<InfoTabWidget *>(stack->currentWidget());
}

// Null for an index outside the stack, as QStackedWidget gives no widget there and the cast passes
// null on.
InfoTabWidget *BrowseWidget::infoTabWidgetAt(int index) const
{
    return qobject_cast<InfoTabWidget *>(stack->widget(index));
}

// Searches from 0, so the local database is found by its name too, unlike in showConnection and
// removeConnection. If two share a name, the first one added wins.
InfoTabWidget *BrowseWidget::infoTabWidgetByName(const QString &name) const
{
    for (int i = 0; i < stack->count(); ++i) {
        InfoTabWidget *w = infoTabWidgetAt(i);
        if (w && w->connectionName() == name)
            return w;
    }
    return nullptr;
}

SqlProtocol *BrowseWidget::sqlProtocolByName(const QString &name) const
{
    InfoTabWidget *w = infoTabWidgetByName(name);
    return w ? w->sqlProtocol() : nullptr;
}

// The first argument is not used. Returns the new widget's index in the stack but does not bring
// it to the front; setCurrentIndex or showConnection does that. Card requests from its pages leave
// through this widget's own signal.
int BrowseWidget::addInfoTabWidget(const QString &, const QString &name, const DatabaseInfo &info)
{
    auto *w = new InfoTabWidget(name, 1, info, stack);
    connect(w, &InfoTabWidget::generateCardSignal, this, &BrowseWidget::generateCardRequested);
    return stack->addWidget(w);
}

// An unknown name, or the local database's, leaves the current page as it is.
void BrowseWidget::showConnection(const QString &name)
{
    for (int i = 1; i < stack->count(); ++i) {
        InfoTabWidget *w = infoTabWidgetAt(i);
        if (w && w->connectionName() == name) {
            stack->setCurrentIndex(i);
            return;
        }
    }
}

// Acts on the tab that is current inside the named connection, whether or not that connection is
// the one in front.
void BrowseWidget::showCurrentSheetOf(const QString &name)
{
    InfoTabWidget *w = infoTabWidgetByName(name);
    if (!w)
        return;
    if (ExInfoTabPage *page = w->exInfoTabPageAt(w->currentIndex()))
        page->showSheet();
}

void BrowseWidget::removeConnection(const QString &name)
{
    for (int i = 1; i < stack->count(); ++i) {
        InfoTabWidget *w = infoTabWidgetAt(i);
        if (w && w->connectionName() == name) {
            // removeWidget only takes the widget out of the stack and leaves it alive. deleteLater
            // frees it once control is back in the event loop, so a call that began in one of its
            // own signals can still return through it.
            stack->removeWidget(w);
            w->deleteLater();
            // Leaving here also matters for the loop, since the indexes behind the removed widget
            // have moved down by one.
            return;
        }
    }
}

void BrowseWidget::closeCurrentConnection()
{
    if (InfoTabWidget *w = currentInfoTabWidget())
        w->closeConnection();
}

void BrowseWidget::refreshExternalPage()
{
    // 0 is the local database and -1 an empty stack; neither has an external page to reload.
    if (stack->currentIndex() <= 0)
        return;
    InfoTabWidget *w = currentInfoTabWidget();
    if (!w)
        return;
    if (ExInfoTabPage *page = w->exInfoTabPageAt(w->currentIndex()))
        page->reload();
}

void BrowseWidget::exportToExcel()
{
    const QString proposed = Tools::writableLocation() + tr("./PL database.xls");
    const QString path = saveFileDialog(this, QStringLiteral("Save File"), proposed,
                                        QStringLiteral("Excel File (*.xls);;Excel File (*.xlsx )"));
    if (path.isEmpty())
        return;
    InfoTabWidget *local = infoTabWidgetAt(0);
    // The path is kept as chosen: the job and the URL below take it as it is.
    const TransferOutcome out =
        runTransfer(new DatabaseRunnable(0, path, local->importSource(), local->tabTitles()), this);
    // Stopped: the path keeps what it held, and there is nothing to say.
    if (out.stopped())
        return;
    // Tested before the general failure below, which would also catch 25 and hide which table was
    // too large. The limit is asked for by path, as it depends on the kind of file chosen.
    if (out.waited == 1 && out.result == 25) {
        const DatabaseRunnable::SheetSize limit = DatabaseRunnable::sheetLimit(path);
        showMessageDialog(tr("Failed to export database!"),
                          tr("The table \"%1\" has %2 records in %3 columns; a sheet of an %4 file holds at most %5 "
                             "records in %6 columns. Nothing was written.")
                              .arg(out.oversizedTable)
                              .arg(out.oversizedSize.records)
                              .arg(out.oversizedSize.columns)
                              .arg(path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ? QStringLiteral(".xlsx")
                                                                                              : QStringLiteral(".xls"))
                              .arg(limit.records)
                              .arg(limit.columns),
                          Warning, false, 416, 188);
        return;
    }
    // Every other failure shares one message, whatever its code.
    if (out.waited != 1 || out.result != 0) {
        showMessageDialog(tr("Failed to export database!"),
                          tr("The provider was not found.\nThe program may not be installed correctly"), Warning, false,
                          416, 188);
        return;
    }
    QString done = tr("The file has been exported, is it open now？");
    QSize box(416, 188);
    // Pictures left out are no failure: the file is written, and the longer text gets a larger
    // box.
    if (!out.picturesLeftOut.isEmpty()) {
        // Each as "column (table)".
        QStringList names;
        for (const DatabaseRunnable::TableColumn &c : out.picturesLeftOut)
            names << QStringLiteral("%1 (%2)").arg(c.column, c.table);
        done = tr("The file has been exported. A workbook cell holds no picture, so these picture columns are "
                  "empty in it: %1.\nOpen it now?")
                   .arg(names.join(QStringLiteral(", ")));
        box = QSize(486, 248);
    }
    if (showMessageDialog(tr("Carry Out"), done, Tips, true, box))
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool BrowseWidget::importFromFile()
{
    const QString path = openFileDialog(this, QString(), Tools::writableLocation(),
                                        tr("Exel file(*.xls *.xlsx *.accdb *.sqlite)"));
    if (path.isEmpty())
        return false;
    // A name typed into the dialog may name any file: only these kinds read.
    static const QStringList accepted{QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("accdb"),
                                      QStringLiteral("sqlite")};
    // suffix() is what follows the last dot, so "stock.2.XLSX" gives "XLSX" and passes, while a
    // name without a dot gives an empty suffix and is refused.
    if (!accepted.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive)) {
        showMessageDialog(tr("Failed to import!"),
                          tr("Only Excel workbooks (.xls, .xlsx), Access databases (.accdb) \nand SQLite "
                             "databases (.sqlite) can be imported."),
                          Warning, false, 416, 188);
        return false;
    }
    // Declared outside the block so that it outlives the dialog, which is gone before the wait
    // dialog opens.
    int mode = Append;
    {
        ImportDialog dialog(tr("Import %1 ?").arg(QFileInfo(path).completeBaseName()), this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        mode = dialog.mode();
    }
    InfoTabWidget *local = infoTabWidgetAt(0);
    // The first argument sets the direction: 1 imports, 0 in exportToExcel exports.
    const TransferOutcome out =
        runTransfer(new DatabaseRunnable(1, path, local->importSource(), local->tabTitles()), this);
    // Stopped: nothing was imported, which is no failure to report.
    if (out.stopped())
        return false;
    if (out.waited == 1 && out.result == 0) {
        bool answer = true;
        // Old tables are dropped only after the import has succeeded, so a failed or stopped one
        // leaves them in place. The pages of the new tables are added after this loop, which
        // therefore goes through just the tabs that were there before.
        if (mode == Cover) {
            // From the last tab down, since removing a tab shifts those behind it: with three tabs
            // it visits 2, 1, 0 and skips none. A table that could not be deleted keeps its tab.
            for (int i = local->count() - 1; i >= 0; --i) {
                std::unique_ptr<InfoTableService> service(createInfoTableService());
                answer = service->deleteTable(local->tabTitle(i));
                if (answer)
                    local->removeTabAt(i);
            }
        }
        addImportedTablePages(out.tables);
        return answer;
    }
    const QString head = tr("Failed to import!");
    // Failure codes of the job; one without a case here shows no message.
    switch (out.result) {
    case 20: {
        // The same text gets a box 298 high instead of 248 for these two language indexes.
        const bool tall = Tools::languageIndex == 4 || Tools::languageIndex == 5;
        showMessageDialog(head,
                          tr("Please try the following.\n.Disconnect other connections to the database file and "
                             "close.\n.Ensure database file attributes are not read-only.\n.Save the extension of "
                             "the Excel file,'xlsx' as 'xls' format.\n.Ensure that the database driver is installed "
                             "correctly."),
                          Warning, false, 486, tall ? 298 : 248);
        break;
    }
    case 21:
        showMessageDialog(head,
                          tr("Column name or Table name should contain \n Chinese characters,English letters, \n "
                             "Digits, underline only, and not be empty!"),
                          Warning, false, 416, 188);
        break;
    case 22:
        showMessageDialog(head, tr("Inserting database failed!"), Warning, false, 416, 188);
        break;
    case 23:
        // The job names the column that occurs twice, so the operator can find it in the file.
        showMessageDialog(head, tr("The table already has a column named \"%1\".").arg(out.duplicateColumn),
                          Warning, false, 416, 188);
        break;
    default:
        break;
    }
    return out.waited == 1;
}

// Returns 0 once the pages are added and 14 when there are no names; importFromFile does not look
// at the result.
int BrowseWidget::addImportedTablePages(const QStringList &names)
{
    if (names.isEmpty())
        return 14;
    InfoTabWidget *local = infoTabWidgetAt(0);
    for (const QString &name : names) {
        auto *page = new InfoTabPage(name);
        const int index = local->addInfoTabPage(page);
        // Needs the index from addInfoTabPage, so the page must be in the tab widget first.
        local->updateLockIcon(index);
        connect(page, &ReportSpace::showLockedTip, this, [] {
            showMessageDialog(tr("Edit table data"), tr("If you want to edit the table data,\nplease unlock it."),
                              Tips, false, 416, 188);
        });
        // Passed on through the same signal that addInfoTabWidget uses, so a listener need not
        // know whether the request came from an imported table or a connection.
        connect(page, &ReportSpace::generateCardSignal, this, &BrowseWidget::generateCardRequested);
    }
    return 0;
}
