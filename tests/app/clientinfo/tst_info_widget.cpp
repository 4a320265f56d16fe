// The commands of the information page on a real PLDB.ac1, with every box
// and name dialog answered through the dialog seam; sqlite3 reads back.

#include "ClientInfoFixture.h"

#include "clientinfo/browser/InfoBrowseWidget.h"
#include "clientinfo/browser/InfoTabWidget.h"
#include "clientinfo/page/InfoWidget.h"
#include "clientinfo/tables/InfoTabPage.h"
#include "clientinfo/tables/ReportSearchDialog.h"
#include "clientinfo/tables/ReportTableView.h"
#include "common/dialogs/DialogAnswers.h"
#include "common/dialogs/MessageDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlTableModel>
#include <QtTest>

#include <functional>

namespace {
QVariant name(const QString &text, int type = 0)
{
    InputDialogResult r;
    r.accepted = true;
    r.text = text;
    r.choiceIndex = type;
    r.choiceText = type ? QStringLiteral("Picture") : QStringLiteral("Text");
    return QVariant::fromValue(r);
}
QVariant cancelled() { return QVariant::fromValue(InputDialogResult()); }
QVariant ok() { return true; }
QVariant no() { return false; }

const QString kInfoEmpty = QStringLiteral("Failed to rename info !");
const QString kColEmpty = QStringLiteral("Failed to create column !");
} // namespace

class TestInfoWidget : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fx.setUp());
        DialogAnswers::clear();
    }
    void cleanup()
    {
        QCOMPARE(DialogAnswers::queuedCount(), 0);
        DialogAnswers::clear();
        fx.tearDown();
    }

    void commandsWithoutTables()
    {
        InfoWidget w;
        QCOMPARE(w.infoBrowseWidget()->localInfoTabWidget()->count(), 0);
        const QList<QPair<const char *, std::function<int()>>> commands{
            {"rename", [&] { return w.onRenameFolder(0); }},
            {"delete", [&] { return w.onDeleteFolder(0); }},
            {"lock", [&] { return w.onLockFolder(0); }},
            {"create column", [&] { return w.onCreateColumn(); }},
            {"modify column", [&] { return w.onModifyColumnName(); }},
            {"delete column", [&] { return w.onDeleteColumn(); }},
            {"create row", [&] { return w.onCreateRow(); }},
            {"delete row", [&] { return w.onDeleteRow(); }},
            {"copy row", [&] { return w.onCopyRow(); }},
            {"paste row", [&] { return w.onPasteRow(); }},
            {"save", [&] { w.onSaveTable(); return -1; }},
            {"refresh", [&] { w.onRevertTable(); return -1; }},
        };
        const QList<int> codes{17, 18, 17, 15, 15, 15, 15, 15, 15, 15, -1, -1};
        for (int i = 0; i < commands.size(); ++i) {
            DialogAnswers::clear();
            DialogAnswers::queue(ok());
            QCOMPARE(commands[i].second(), codes[i]);
            QVERIFY2(DialogAnswers::asked() == QStringList{"No info tables !"}, commands[i].first);
        }
        // Search and replace stay silent.
        DialogAnswers::clear();
        DialogAnswers::queue(ok());
        w.onSearchInfoContent(false, "x");
        w.onReplaceInfoContent("a", "b");
        w.onReplaceInfoAllContent(false, QString(), "a", "b");
        QVERIFY(DialogAnswers::asked().isEmpty());
        DialogAnswers::clear();
        DialogAnswers::clear();
    }

    void tableNames()
    {
        InfoWidget w;
        InfoTabWidget *local = w.infoBrowseWidget()->localInfoTabWidget();
        // Refused names ask again; a leading digit stays in a table name.
        for (const char *bad : {"select", "Table", "DROP", "a b", "x!", ""}) {
            DialogAnswers::queue(name(bad));
            DialogAnswers::queue(ok());
        }
        DialogAnswers::queue(name("1abc"));
        QCOMPARE(w.onCreateNewFolder(), 0);
        QStringList expected;
        for (int i = 0; i < 6; ++i)
            expected << "Create Table" << kInfoEmpty;
        expected << "Create Table";
        QCOMPARE(DialogAnswers::asked(), expected);
        QCOMPARE(local->tabTitles(), QStringList{"1abc"});
        QCOMPARE(fx.sqlite3("SELECT infoName || ',' || tableSort || ',' || isProtected FROM InfoSummary "
                            "WHERE columnName='id'"),
                 QStringLiteral("1abc,0,0"));
        QVERIFY(!w.currentPage()->isLocked());

        // A taken name (any stored table) asks again; the new tab is current and last.
        DialogAnswers::clear();
        DialogAnswers::queue(name("1abc"));
        DialogAnswers::queue(ok());
        DialogAnswers::queue(name("Second"));
        QCOMPARE(w.onCreateNewFolder(), 0);
        QCOMPARE(DialogAnswers::asked(),
                 QStringList({"Create Table", "Info name already exist.", "Create Table"}));
        QCOMPARE(local->tabTitles(), QStringList({"1abc", "Second"}));
        QCOMPARE(local->currentIndex(), 1);

        // Cancel creates nothing; the slot answers 0 whatever happened.
        DialogAnswers::queue(cancelled());
        QCOMPARE(w.onCreateNewFolder(), 0);
        QCOMPARE(local->count(), 2);
    }

    void renameCopyDeleteAndLock()
    {
        QVERIFY(ClientInfoFixture::makeTable("A", {"Name"}, 2, 0));
        QVERIFY(ClientInfoFixture::makeTable("B", {"Name"}, 3, 1));
        QVERIFY(ClientInfoFixture::makeTable("C", {"Name"}, 1, 2));
        const QString storageB = ClientInfoFixture::storage("B");
        InfoWidget w;
        InfoTabWidget *local = w.infoBrowseWidget()->localInfoTabWidget();
        QCOMPARE(local->tabTitles(), QStringList({"A", "B", "C"}));

        // The unchanged name counts as taken; a rename touches only InfoSummary.
        local->setCurrentIndex(1);
        DialogAnswers::queue(name("B"));
        DialogAnswers::queue(ok());
        DialogAnswers::queue(name("Bee"));
        QCOMPARE(w.onRenameFolder(1), 0);
        QCOMPARE(DialogAnswers::asked(), QStringList({"Rename Folder", "Info name already exist.", "Rename Folder"}));
        QCOMPARE(local->tabTitles(), QStringList({"A", "Bee", "C"}));
        QCOMPARE(local->infoTabPageAt(1)->tableName(), QStringLiteral("Bee"));
        QCOMPARE(ClientInfoFixture::storage("Bee"), storageB);
        QCOMPARE(fx.sqlite3("SELECT count(*) FROM " + storageB), QStringLiteral("3"));
        QCOMPARE(fx.sqlite3("SELECT count(*) FROM InfoSummary WHERE infoName='B'"), QStringLiteral("0"));

        // A copy proposes its source's name and takes the rows along.
        DialogAnswers::clear();
        DialogAnswers::queue(name("Bee"));
        DialogAnswers::queue(ok());
        DialogAnswers::queue(name("BeeCopy"));
        w.onCopyTable();
        QCOMPARE(DialogAnswers::asked(), QStringList({"Copy Table", "Info name already exist.", "Copy Table"}));
        QCOMPARE(local->tabTitles(), QStringList({"A", "Bee", "C", "BeeCopy"}));
        QCOMPARE(fx.sqlite3("SELECT group_concat(Name) FROM " + ClientInfoFixture::storage("BeeCopy")),
                 QStringLiteral("Name1,Name2,Name3"));
        QCOMPARE(fx.sqlite3("SELECT tableSort FROM InfoSummary WHERE infoName='BeeCopy' AND columnName='id'"),
                 QStringLiteral("3"));

        // Lock flips every row of the table and the page.
        DialogAnswers::clear();
        local->setCurrentIndex(1);
        QCOMPARE(w.onMenuLockFolder(), 0);
        QCOMPARE(fx.sqlite3("SELECT group_concat(DISTINCT isProtected) FROM InfoSummary WHERE infoName='Bee'"),
                 QStringLiteral("1"));
        QVERIFY(local->infoTabPageAt(1)->isLocked());
        QCOMPARE(w.onMenuLockFolder(), 0);
        QCOMPARE(fx.sqlite3("SELECT group_concat(DISTINCT isProtected) FROM InfoSummary WHERE infoName='Bee'"),
                 QStringLiteral("0"));

        // Cancelled delete keeps the table; deleting the middle one renumbers.
        DialogAnswers::queue(no());
        QCOMPARE(w.onDeleteFolder(1), 18);
        QCOMPARE(local->count(), 4);
        DialogAnswers::clear();
        DialogAnswers::queue(ok());
        QCOMPARE(w.onDeleteFolder(1), 0);
        QCOMPARE(DialogAnswers::asked(), QStringList{"Delete Bee ?"});
        QCOMPARE(local->tabTitles(), QStringList({"A", "C", "BeeCopy"}));
        QCOMPARE(fx.sqlite3("SELECT group_concat(infoName || ':' || tableSort) FROM (SELECT * FROM InfoSummary "
                            "WHERE columnName='id' ORDER BY tableSort)"),
                 QStringLiteral("A:0,C:1,BeeCopy:2"));
        QCOMPARE(fx.sqlite3("SELECT count(*) FROM sqlite_master WHERE name='" + storageB + "'"), QStringLiteral("0"));

        // A page loaded later follows the stored order.
        InfoWidget again;
        QCOMPARE(again.infoBrowseWidget()->localInfoTabWidget()->tabTitles(), QStringList({"A", "C", "BeeCopy"}));
    }

    void columnNamesAndKeyOnlyTables()
    {
        QVERIFY(ClientInfoFixture::makeTable("K", {}, 0));
        InfoWidget w;
        // Only the key column: rows and column edits ask for columns first.
        for (auto command : {std::function<int()>([&] { return w.onCreateRow(); }),
                             std::function<int()>([&] { return w.onDeleteRow(); }),
                             std::function<int()>([&] { return w.onModifyColumnName(); }),
                             std::function<int()>([&] { return w.onDeleteColumn(); })}) {
            DialogAnswers::clear();
            DialogAnswers::queue(ok());
            QVERIFY(command() != 0);
            QCOMPARE(DialogAnswers::asked(), QStringList{"No columns data!"});
        }
        DialogAnswers::clear();
        DialogAnswers::queue(ok());
        QCOMPARE(w.onCopyRow(), 14);
        QCOMPARE(DialogAnswers::asked(), QStringList{"None Data copied!"});

        // Column names: keywords and blanks refused, a leading digit gets "_".
        DialogAnswers::clear();
        for (const char *bad : {"select", "a-b", " "}) {
            DialogAnswers::queue(name(bad));
            DialogAnswers::queue(ok());
        }
        DialogAnswers::queue(name("1abc", 1));
        QCOMPARE(w.onCreateColumn(), 0);
        QCOMPARE(DialogAnswers::asked().count(kColEmpty), 3);
        QCOMPARE(fx.sqlite3("SELECT group_concat(name || ' ' || type) FROM pragma_table_info('"
                            + ClientInfoFixture::storage("K") + "')"),
                 QStringLiteral("id INTEGER,_1abc BLOB"));
        DialogAnswers::clear();
        DialogAnswers::queue(name("_1abc"));
        DialogAnswers::queue(ok());
        DialogAnswers::queue(name("Name"));
        QCOMPARE(w.onCreateColumn(), 0);
        QCOMPARE(DialogAnswers::asked(),
                 QStringList({"Create Column", "Column name already exist.", "Create Column"}));

        // Rows: create, then delete with its question.
        DialogAnswers::clear();
        QCOMPARE(w.onCreateRow(), 0);
        QCOMPARE(fx.sqlite3("SELECT count(*) FROM " + ClientInfoFixture::storage("K")), QStringLiteral("1"));
        InfoTabPage *page = w.infoBrowseWidget()->localInfoTabWidget()->currentInfoTabPage();
        page->tableView()->selectRow(0);
        DialogAnswers::queue(ok());
        DialogAnswers::queue(ok());
        QCOMPARE(w.onDeleteRow(), 0);
        QCOMPARE(DialogAnswers::asked(), QStringList({"Delete Rows ?", "Delete Rows success!"}));
        QCOMPARE(fx.sqlite3("SELECT count(*) FROM " + ClientInfoFixture::storage("K")), QStringLiteral("0"));

        // Delete the current column after its question.
        DialogAnswers::clear();
        QVERIFY(page->appendRow());
        page->tableView()->setCurrentIndex(page->tableModel()->index(0, 2));
        DialogAnswers::queue(ok());
        DialogAnswers::queue(ok());
        QCOMPARE(w.onDeleteColumn(), 0);
        QCOMPARE(DialogAnswers::asked(), QStringList({"Delete Field Name ?", "Delete Field success!"}));
    }

    void saveRefreshAndSearch()
    {
        QVERIFY(ClientInfoFixture::makeTable("T", {"Name"}, 2));
        InfoWidget w;
        InfoTabPage *page = w.infoBrowseWidget()->localInfoTabWidget()->currentInfoTabPage();
        const QString t = ClientInfoFixture::storage("T");

        // Refresh with edits: Cancel drops them, Ok saves them.
        page->tableModel()->setData(page->tableModel()->index(0, 1), "edited");
        DialogAnswers::queue(no());
        w.onRevertTable();
        QCOMPARE(DialogAnswers::asked(), QStringList{"Save modified data before refresh table ?"});
        QVERIFY(!page->isDirty());
        QCOMPARE(fx.sqlite3("SELECT Name FROM " + t + " WHERE id=1"), QStringLiteral("Name1"));
        page->tableModel()->setData(page->tableModel()->index(0, 1), "edited");
        DialogAnswers::clear();
        DialogAnswers::queue(ok());
        DialogAnswers::queue(ok());
        w.onRevertTable();
        QCOMPARE(DialogAnswers::asked(),
                 QStringList({"Save modified data before refresh table ?", "Save modified data Success!"}));
        QCOMPARE(fx.sqlite3("SELECT Name FROM " + t + " WHERE id=1"), QStringLiteral("edited"));

        // A failed save says so and keeps the edit.
        QCOMPARE(fx.sqlite3("CREATE TRIGGER refuse BEFORE UPDATE ON " + t
                            + " BEGIN SELECT RAISE(ABORT, 'no'); END; SELECT 1"),
                 QStringLiteral("1"));
        page->tableModel()->setData(page->tableModel()->index(1, 1), "lost?");
        DialogAnswers::clear();
        DialogAnswers::queue(ok());
        w.onSaveTable();
        QCOMPARE(DialogAnswers::asked(), QStringList{"Save modified data error!"});
        QVERIFY(page->isDirty());
        page->revertChanges();

        // Search: a hit is silent; the end says so once and starts over.
        DialogAnswers::clear();
        DialogAnswers::queue(ok());
        w.onSearchInfoContent(false, "EDIT");
        QVERIFY(DialogAnswers::asked().isEmpty());
        w.onSearchInfoContent(false, "EDIT");
        QCOMPARE(DialogAnswers::asked(),
                 QStringList{"Your search term could not be found \nor the end of file was already reached"});
        QCOMPARE(page->searchCursor(), QPoint(1, 0));
        DialogAnswers::clear();
        DialogAnswers::queue(ok());
        w.onSearchInfoContent(false, "");
        QCOMPARE(DialogAnswers::asked().size(), 1);
        DialogAnswers::clear();
        DialogAnswers::queue(ok());
        w.onReplaceInfoContent("zzz", "y");
        QCOMPARE(DialogAnswers::asked(), QStringList{"Can not find a match record!"});
        DialogAnswers::clear();
    }

    void searchDialogSendsWhatItShows()
    {
        QVERIFY(ClientInfoFixture::makeTable("T", {"Name", "Phone"}, 2));
        InfoWidget w;
        ReportSearchDialog *d = w.searchDialog();
        QSignalSpy search(d, &ReportSearchDialog::doSearchContent);
        QSignalSpy replaceAll(d, &ReportSearchDialog::doReplaceAllContent);
        d->setTableName(w.currentTableName());
        d->reset(true);
        QVERIFY(!d->columnComboBox()->isEnabled());
        d->allColumnsCheckBox()->click();
        QVERIFY(d->columnComboBox()->isEnabled());
        QVERIFY(!d->replaceBtn()->isEnabled());
        QStringList columns;
        for (int i = 0; i < d->columnComboBox()->count(); ++i)
            columns << d->columnComboBox()->itemText(i);
        QCOMPARE(columns, QStringList({"Name", "Phone"}));
        d->columnComboBox()->setCurrentIndex(1);
        QTest::keyClicks(d->searchLineEdit(), "a");
        QTest::keyClicks(d->replaceLineEdit(), "b");
        d->replaceAllBtn()->click();
        QCOMPARE(replaceAll.takeFirst(), (QVariantList{true, "Phone", "a", "b"}));

        // Reset empties the texts, the boxes and the column list; the column
        // list keeps its state, Replace is enabled again.
        d->reset(true);
        QVERIFY(d->searchLineEdit()->text().isEmpty());
        QVERIFY(!d->allColumnsCheckBox()->isChecked());
        QCOMPARE(d->columnComboBox()->count(), 0);
        QVERIFY(d->columnComboBox()->isEnabled());
        QVERIFY(d->replaceBtn()->isEnabled());
        d->searchBtn()->click();
        QCOMPARE(search.takeFirst(), (QVariantList{false, QString()}));
        d->replaceAllBtn()->click();
        QCOMPARE(replaceAll.takeFirst(), (QVariantList{false, QString(), QString(), QString()}));
    }

    void leavingAsksPerModifiedTable()
    {
        QVERIFY(ClientInfoFixture::makeTable("P", {"Name"}, 1, 0));
        QVERIFY(ClientInfoFixture::makeTable("Q", {"Name"}, 1, 1));
        InfoWidget w;
        InfoTabWidget *local = w.infoBrowseWidget()->localInfoTabWidget();
        for (int i = 0; i < 2; ++i)
            local->infoTabPageAt(i)->tableModel()->setData(local->infoTabPageAt(i)->tableModel()->index(0, 1), "new");
        DialogAnswers::queue(ok());
        DialogAnswers::queue(ok());
        DialogAnswers::queue(no());
        QVERIFY(w.confirmLeave());
        QCOMPARE(DialogAnswers::asked(), QStringList({"Save P modified data before level ?",
                                                      "Save modified data Success!",
                                                      "Save Q modified data before level ?"}));
        QCOMPARE(fx.sqlite3("SELECT Name FROM " + ClientInfoFixture::storage("P")), QStringLiteral("new"));
        QCOMPARE(fx.sqlite3("SELECT Name FROM " + ClientInfoFixture::storage("Q")), QStringLiteral("Name1"));
        QVERIFY(!local->infoTabPageAt(1)->isDirty());
        QVERIFY(local->infoTabPageByName("p") == nullptr);
        QCOMPARE(local->infoTabPageByName("Q"), local->infoTabPageAt(1));
    }

private:
    ClientInfoFixture fx;
};

QTEST_MAIN(TestInfoWidget)
#include "tst_info_widget.moc"
