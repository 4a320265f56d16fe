// A local table page on a real PLDB.ac1: paging by SQL, the row, column and
// picture commands, search and replace, sorting and the card request.

#include "ClientInfoFixture.h"

#include "clientinfo/tables/InfoTabPage.h"
#include "clientinfo/tables/ReportHeaderView.h"
#include "clientinfo/tables/ReportTableView.h"
#include "common/dialogs/DialogAnswers.h"
#include "common/tools/Tools.h"

#include "pavo/LenConverter.h"
#include "pavo/PavoInputs.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSqlTableModel>
#include <QtTest>

namespace {
// The checks count on makeTable numbering its rows from 1: row 21 holds id 21, Name21 and Dept21.
const QStringList kNameCols{QStringLiteral("Name"), QStringLiteral("Dept")};

// First cell of the shown rows, in view order.
QStringList shownNames(InfoTabPage &p)
{
    // Reads through the view's model, which is a proxy once the page is sorted, so the order is
    // the one on screen. Column 0 is the hidden id; column 1 is the first cell a user sees.
    QStringList out;
    QAbstractItemModel *m = p.tableView()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, 1).data().toString();
    return out;
}

// The field order is the argument order of EXPECT_PAGE: 3, 40, 5, 3 means page 3, starting after
// 40 rows, with 5 rows on it, of 3 pages.
struct PageState
{
    int page, offset, rows, pages;
};

// A failing QVERIFY2 returns from this helper only, not from the test that called it. The caller's
// line goes into the message because the reported place would otherwise be in here.
void expect(InfoTabPage &p, PageState s, int line)
{
    const QString where = QStringLiteral("line %1").arg(line);
    QVERIFY2(p.shownPage() == s.page, qPrintable(where + " page " + QString::number(p.shownPage())));
    QVERIFY2(p.firstRowOfPage() == s.offset, qPrintable(where + " offset " + QString::number(p.firstRowOfPage())));
    QVERIFY2(p.rowsOfPage() == s.rows, qPrintable(where + " rows " + QString::number(p.rowsOfPage())));
    // The page's own row count and the rows the model really loaded must agree, also on a short
    // last page.
    QVERIFY2(p.tableModel()->rowCount() == s.rows,
             qPrintable(where + " model rows " + QString::number(p.tableModel()->rowCount())));
    QVERIFY2(p.pages() == s.pages, qPrintable(where + " pages " + QString::number(p.pages())));
    QVERIFY2(p.currentPageLabel()->text() == QString::number(s.page), qPrintable(where));
}
// The variadic part lets the commas of the braced PageState through. The check after the call
// makes the calling test return on a failure, which the helper cannot do by itself.
#define EXPECT_PAGE(p, ...) do { expect(p, PageState{__VA_ARGS__}, __LINE__); if (QTest::currentTestFailed()) return; } while (0)
} // namespace

// The tests make their table first and the page after it, as the page reads the table when it is
// constructed. Results are checked twice where it matters: in the page's model and, by SQL, in the
// stored table.
class TestInfoTabPage : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so no queued dialog answer carries over
    // from one to the next.
    void init()
    {
        QVERIFY(fx.setUp());
        DialogAnswers::clear();
    }
    void cleanup()
    {
        // An answer still queued means that a question the test expected was not asked, and that
        // fails the test.
        QVERIFY(!DialogAnswers::hasQueued());
        DialogAnswers::clear();
        fx.tearDown();
    }

    // 45 rows at 20 a page give pages of 20, 20 and 5, which covers a full first page, a middle
    // page and a short last one.
    void pagesOfFortyFive()
    {
        QVERIFY(ClientInfoFixture::makeTable("T", kNameCols, 45));
        InfoTabPage p(QStringLiteral("T"));
        // The limit clause travels in the model's filter, which becomes the WHERE part of the
        // query. The condition 1=1 is true for every row and gives the clause something to follow.
        // The numbers are offset and count.
        QCOMPARE(p.filterText(), QStringLiteral(" 1=1 limit 0,20"));
        QVERIFY(p.tableView()->isColumnHidden(0));
        QCOMPARE(p.totalRowsLabel()->text(), QStringLiteral("45"));
        EXPECT_PAGE(p, 1, 0, 20, 3);
        // On the first page Previous changes nothing; the same is checked for Next on the last
        // page below.
        p.previousButton()->click();
        EXPECT_PAGE(p, 1, 0, 20, 3);
        p.nextButton()->click();
        EXPECT_PAGE(p, 2, 20, 20, 3);
        QCOMPARE(shownNames(p).first(), QStringLiteral("Name21"));
        p.nextButton()->click();
        EXPECT_PAGE(p, 3, 40, 5, 3);
        // The count is cut to what is left, 45 - 40 = 5, instead of staying at 20.
        QCOMPARE(p.filterText(), QStringLiteral(" 1=1 limit 40,5"));
        QCOMPARE(shownNames(p).last(), QStringLiteral("Name45"));
        p.nextButton()->click();
        EXPECT_PAGE(p, 3, 40, 5, 3);
        // Turning pages must not bring the id column back into view.
        QVERIFY(p.tableView()->isColumnHidden(0));
        p.gotoSpinBox()->setValue(2);
        p.gotoButton()->click();
        EXPECT_PAGE(p, 2, 20, 20, 3);
        // The box keeps the number within the pages.
        p.gotoSpinBox()->setValue(9);
        // 9 is cut to the 3 pages there are. The box is a QDoubleSpinBox, hence the comparison
        // with 3.0.
        QCOMPARE(p.gotoSpinBox()->value(), 3.0);

        p.countPerPageCombo()->setCurrentIndex(3); // All
        EXPECT_PAGE(p, 1, 0, 45, 1);
        // The page size is now larger than the table: the rows on the page are 45, not 50, and
        // there is still one page.
        p.countPerPageCombo()->setCurrentIndex(1); // 50 on 45
        EXPECT_PAGE(p, 1, 0, 45, 1);
        p.countPerPageCombo()->setCurrentIndex(0);
        EXPECT_PAGE(p, 1, 0, 20, 3);
    }

    void emptyTableAndAll()
    {
        QVERIFY(ClientInfoFixture::makeTable("E", kNameCols, 0));
        InfoTabPage p(QStringLiteral("E"));
        QCOMPARE(p.totalRowsLabel()->text(), QStringLiteral("0"));
        QCOMPARE(p.tableModel()->rowCount(), 0);
        // An empty table still leaves page 1 as a valid target.
        QCOMPARE(p.gotoSpinBox()->maximum(), 1.0);
        // Nothing moves and nothing divides by the page size of 0.
        p.countPerPageCombo()->setCurrentIndex(3);
        // All is held as a page size of 0, so code that computes pages from the size has to treat
        // it apart.
        QCOMPARE(p.rowsPerPage(), 0);
        for (QPushButton *b : {p.nextButton(), p.previousButton(), p.gotoButton()})
            b->click();
        // The first row of an empty table must show up at once, although the page held nothing and
        // has no size.
        QVERIFY(p.appendRow());
        QCOMPARE(p.rowsInTable(), 1);
        QCOMPARE(p.tableModel()->rowCount(), 1);
        QCOMPARE(fx.sqlite3("SELECT count(*) FROM " + ClientInfoFixture::storage("E")), QStringLiteral("1"));
    }

    // perPage is an index into the combo box, not a number of rows: 0 is 20, 1 is 50 and 3 is All.
    // With 40 rows at 20 both pages are full, so the new row opens page 3 alone; with 45 it joins
    // five others there, making 6.
    void appendRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("shown");
        QTest::newRow("40 at 20") << 40 << 0 << 3 << 1;
        QTest::newRow("45 at 20") << 45 << 0 << 3 << 6;
        QTest::newRow("30 at All") << 30 << 3 << 1 << 31;
        QTest::newRow("30 at 50") << 30 << 1 << 1 << 31;
    }
    void appendRows()
    {
        QFETCH(int, rows);
        QFETCH(int, perPage);
        QFETCH(int, page);
        QFETCH(int, shown);
        QVERIFY(ClientInfoFixture::makeTable("T", kNameCols, rows));
        InfoTabPage p(QStringLiteral("T"));
        p.countPerPageCombo()->setCurrentIndex(perPage);
        QVERIFY(p.appendRow());
        // Appending moves to the page that holds the new row, whichever page was shown before.
        QCOMPARE(p.shownPage(), page);
        QCOMPARE(p.tableModel()->rowCount(), shown);
        QCOMPARE(p.rowsInTable(), rows + 1);
        QCOMPARE(p.totalRowsLabel()->text(), QString::number(rows + 1));
        QCOMPARE(fx.sqlite3("SELECT count(*) FROM " + ClientInfoFixture::storage("T")), QString::number(rows + 1));
        // The newest id belongs to the added row, whose name is still empty: the row is stored at
        // once, before anything is typed into it.
        QCOMPARE(fx.sqlite3("SELECT Name FROM " + ClientInfoFixture::storage("T") + " ORDER BY id DESC LIMIT 1"),
                 QString());
    }

    void failedAppendIsNotCounted()
    {
        QVERIFY(ClientInfoFixture::makeTable("T", kNameCols, 3));
        InfoTabPage p(QStringLiteral("T"));
        const QString table = ClientInfoFixture::storage("T");
        // The trigger makes SQLite itself refuse the insert, so the failure comes from the store
        // and not from a check in the page. The trailing SELECT yields a text that shows the
        // statement before it went through.
        QVERIFY(fx.sqlite3("CREATE TRIGGER refuse BEFORE INSERT ON " + table
                           + " BEGIN SELECT RAISE(ABORT, 'refused'); END; SELECT 'ok';") == "ok");
        QVERIFY(!p.appendRow());
        // The count, the label and the dirty flag all stay as they were; a refused row must not
        // linger as a pending edit.
        QCOMPARE(p.rowsInTable(), 3);
        QCOMPARE(p.totalRowsLabel()->text(), QStringLiteral("3"));
        QVERIFY(!p.isDirty());
        QCOMPARE(fx.sqlite3("SELECT count(*) FROM " + table), QStringLiteral("3"));
        // Once the store takes rows again the next append succeeds.
        QCOMPARE(fx.sqlite3("DROP TRIGGER refuse; SELECT 'ok';"), QStringLiteral("ok"));
        QVERIFY(p.appendRow());
        // 4 and not 5: the refused row is not written along with the new one.
        QCOMPARE(fx.sqlite3("SELECT count(*) FROM " + table), QStringLiteral("4"));
    }

    // 41 rows at 20 leave a single row on page 3. Deleting it empties that page, so the page shown
    // must step back to 2, which is full with 20 rows.
    void deleteRows()
    {
        QVERIFY(ClientInfoFixture::makeTable("T", kNameCols, 41));
        InfoTabPage p(QStringLiteral("T"));
        QVERIFY(!p.deleteSelectedRows()); // nothing selected
        p.gotoSpinBox()->setValue(3);
        p.gotoButton()->click();
        QCOMPARE(p.tableModel()->rowCount(), 1);
        p.tableView()->selectRow(0);
        QVERIFY(p.deleteSelectedRows());
        QCOMPARE(p.shownPage(), 2);
        QCOMPARE(p.tableModel()->rowCount(), 20);
        QCOMPARE(p.rowsInTable(), 40);
        QCOMPARE(fx.sqlite3("SELECT count(*) FROM " + ClientInfoFixture::storage("T") + " WHERE Name = 'Name41'"),
                 QStringLiteral("0"));

        // Two rows of a page go together.
        p.tableView()->selectRow(0);
        // selectRow replaces the selection, while this call adds to it. Rows 0 and 2 of page 2 are
        // Name21 and Name23; the row between them shows whether a deletion shifts the index of the
        // next one.
        p.tableView()->selectionModel()->select(p.tableView()->model()->index(2, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(p.deleteSelectedRows());
        QCOMPARE(p.rowsInTable(), 38);
        // Only Name22 is left of the three. Removing row 0 and then row 2 of the shortened page
        // would have taken Name24 instead of Name23.
        QCOMPARE(fx.sqlite3("SELECT group_concat(Name) FROM " + ClientInfoFixture::storage("T")
                            + " WHERE Name IN ('Name21','Name22','Name23')"),
                 QStringLiteral("Name22"));
    }

    void copyAndPasteRows()
    {
        QVERIFY(ClientInfoFixture::makeTable("T", kNameCols, 8));
        InfoTabPage p(QStringLiteral("T"));
        QVERIFY(!p.pasteRows()); // nothing copied
        QVERIFY(!p.copySelectedRows());
        QItemSelectionModel *sel = p.tableView()->selectionModel();
        p.tableView()->selectRow(0);
        sel->select(p.tableView()->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(p.copySelectedRows());
        // The copied rows must outlive the selection they came from, since pasting needs a new
        // selection as its target.
        sel->clearSelection();
        QVERIFY(!p.pasteRows()); // no target row
        // Pasting overwrites from the selected row downwards: view row 4 is id 5, so ids 5 and 6
        // take the values of rows 1 and 2.
        p.tableView()->selectRow(4);
        QVERIFY(p.pasteRows());
        QVERIFY(p.isDirty());
        // Unlike an appended row, pasted values wait in the model until they are saved.
        QCOMPARE(p.saveChanges(), 0);
        // The ids are not pasted with the values, and row 7, just below the pasted block, keeps
        // its own.
        QCOMPARE(fx.sqlite3("SELECT group_concat(id || ':' || Name || ',' || Dept, ';') FROM "
                            + ClientInfoFixture::storage("T") + " WHERE id IN (5,6,7)"),
                 QStringLiteral("5:Name1,Dept1;6:Name2,Dept2;7:Name7,Dept7"));
        // Rows past the end of the page are dropped, never inserted.
        p.tableView()->selectRow(7);
        QVERIFY(p.pasteRows());
        QCOMPARE(p.saveChanges(), 0);
        // Two rows are still copied but only one fits at the last row, so the count must remain 8.
        QCOMPARE(fx.sqlite3("SELECT count(*) FROM " + ClientInfoFixture::storage("T")), QStringLiteral("8"));
    }

    void columnsRestartPaging()
    {
        QVERIFY(ClientInfoFixture::makeTable("T", kNameCols, 45));
        InfoTabPage p(QStringLiteral("T"));
        QVERIFY(p.hasUserColumns());
        p.nextButton()->click();
        p.nextButton()->click();
        QCOMPARE(p.shownPage(), 3);
        // The type is given with a leading space, the form in which cardRequest also hands types
        // back.
        QVERIFY(p.addColumn(QStringLiteral("Photo"), QStringLiteral(" blob")));
        EXPECT_PAGE(p, 1, 0, 20, 3);
        // The new column comes last: id, Name, Dept, Photo, so Photo has index 3.
        QVERIFY(p.isBlobColumn(3));
        // A picture column has a delegate of its own, and it must be in place right after the
        // column is added, without opening the page again.
        QVERIFY(p.tableView()->itemDelegateForColumn(3) != p.tableView()->itemDelegateForColumn(1));
        QVERIFY(p.tableView()->isColumnHidden(0));

        p.tableView()->setCurrentIndex(p.tableModel()->index(0, 2));
        QCOMPARE(p.currentColumnName(), QStringLiteral("Dept"));
        // An empty old name means the column of the current cell.
        QVERIFY(p.renameColumn(QString(), QStringLiteral("Team")));
        QCOMPARE(p.tableModel()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Team"));
        // Deleting goes by the current cell, so it is set anew after the rename instead of relying
        // on it to survive.
        p.tableView()->setCurrentIndex(p.tableModel()->index(0, 2));
        QVERIFY(p.deleteCurrentColumn());
        QCOMPARE(fx.sqlite3("SELECT group_concat(name) FROM pragma_table_info('" + ClientInfoFixture::storage("T")
                            + "')"),
                 QStringLiteral("id,Name,Photo"));
        // A name that matches no column is refused.
        QVERIFY(!p.renameColumn(QStringLiteral("Missing"), QStringLiteral("X")));
    }

    void rowHeaderFitsTheLargestNumber_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("rows");
        QTest::newRow("scale 1, 45 rows") << 1.0 << 45;
        QTest::newRow("scale 1.5, 45 rows") << 1.5 << 45;
        QTest::newRow("scale 2, 1234 rows") << 2.0 << 1234;
    }
    void rowHeaderFitsTheLargestNumber()
    {
        // The number's width, converted, and 30 pixels of room beside it.
        QFETCH(double, scale);
        QFETCH(int, rows);
        // Set before the page is made, because the width is worked out under the scale in force at
        // that time.
        LenConverter::setRemScale(scale);
        QVERIFY(ClientInfoFixture::makeTable("T", kNameCols, rows));
        InfoTabPage p(QStringLiteral("T"));
        // Measured for the number of rows in the whole table, not on the page: with 1234 rows the
        // header needs room for four digits even though page 1 ends at 20.
        const int text = p.tableView()->fontMetrics().horizontalAdvance(QString::number(rows));
        // Only the text's width is converted; the 30 is added afterwards and stays the same at
        // every scale.
        const int expected = LenConverter::iniRemToPx(text) + 30;
        // Reset before the comparison, since a failing QCOMPARE returns and would leave the scale
        // to the tests that follow.
        LenConverter::setRemScale(1.0);
        QCOMPARE(p.tableView()->verticalHeader()->width(), expected);
    }

    void digitColumnCanBeRenamed()
    {
        // An imported column named "2019" keeps its name; only a header
        // with no such column gets the "F" of the stored form.
        QVERIFY(ClientInfoFixture::makeTable("T", {QStringLiteral("2019")}, 2));
        InfoTabPage p(QStringLiteral("T"));
        p.tableView()->setCurrentIndex(p.tableModel()->index(0, 1));
        QCOMPARE(p.currentColumnName(), QStringLiteral("2019"));
        QVERIFY(p.renameColumn(QString(), QStringLiteral("Year")));
        // InfoSummary keeps a row for each column of a table, so a rename has to reach it as well
        // as the table itself.
        QCOMPARE(fx.sqlite3("SELECT group_concat(columnName) FROM InfoSummary WHERE infoName='T'"),
                 QStringLiteral("id,Year"));

        QVERIFY(ClientInfoFixture::makeTable("U", {QStringLiteral("F2020")}, 1, 1));
        QVERIFY(fx.sqlite3("UPDATE InfoSummary SET columnName='F2020' WHERE 0; SELECT 1") == "1");
        InfoTabPage q(QStringLiteral("U"));
        // The header now reads "2020" while the stored column is F2020. No column has the header's
        // name, so the lookup falls back to the name with the F.
        q.tableModel()->setHeaderData(1, Qt::Horizontal, QStringLiteral("2020"));
        q.tableView()->setCurrentIndex(q.tableModel()->index(0, 1));
        QCOMPARE(q.currentColumnName(), QStringLiteral("F2020"));
    }

    void columnOrderStoredBeforeAColumnIsAdded()
    {
        QVERIFY(ClientInfoFixture::makeTable("T", {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 2));
        InfoTabPage p(QStringLiteral("T"));
        // Moves the section at visual place 3, C, to place 1. That changes the view alone, and the
        // page remembers it as a pending order.
        p.horizontalHeaderView()->moveSection(3, 1);
        QCOMPARE(p.pendingColumnOrder(), QStringList({"id", "C", "A", "B"}));
        // Adding a column first writes the pending order to the table, then puts D at the end.
        // Otherwise the stored order would still be id, A, B, C, D.
        QVERIFY(p.addColumn(QStringLiteral("D"), QStringLiteral(" VARCHAR(30)")));
        QCOMPARE(fx.sqlite3("SELECT group_concat(name) FROM pragma_table_info('" + ClientInfoFixture::storage("T")
                            + "')"),
                 QStringLiteral("id,C,A,B,D"));
        // The order has been written, so it must not be left to be applied a second time.
        QVERIFY(p.pendingColumnOrder().isEmpty());
    }

    void picturesAreBlobsAndClearWritesNull()
    {
        QVERIFY(ClientInfoFixture::makeTable("T", kNameCols, 2, 0, {QStringLiteral("Photo")}));
        InfoTabPage p(QStringLiteral("T"));
        ReportTableView *v = p.tableView();
        QVERIFY(p.isBlobColumn(3));
        QVERIFY(!p.isBlobColumn(1));
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        const QModelIndex cell = p.tableModel()->index(1, 3);
        // Emitting the view's signal hands over the bytes directly, so no file has to be picked.
        emit v->imageArrayData(cell, Tools::imageToBytes(img));
        QCOMPARE(p.saveChanges(), 0);
        const QString table = ClientInfoFixture::storage("T");
        // typeof tells a real blob from bytes stored as text, which hex alone would not show.
        QCOMPARE(fx.sqlite3("SELECT typeof(Photo) || ':' || substr(hex(Photo), 1, 6) FROM " + table + " WHERE id=2"),
                 QStringLiteral("blob:FFD8FF"));
        QVERIFY(!p.tableModel()->index(1, 3).data().isNull());

        // The index is made anew, because one taken before the save may no longer be valid if the
        // model was loaded again.
        emit v->clearCurrentImage(p.tableModel()->index(1, 3));
        QCOMPARE(p.saveChanges(), 0);
        // Clearing has to write NULL; an empty blob would still have the type "blob" here.
        QCOMPARE(fx.sqlite3("SELECT typeof(Photo) FROM " + table + " WHERE id=2"), QStringLiteral("null"));
        QVERIFY(p.tableModel()->index(1, 3).data().isNull());
    }

    void pictureMenuFollowsTheCell()
    {
        QVERIFY(ClientInfoFixture::makeTable("T", kNameCols, 1, 0, {QStringLiteral("Photo")}));
        InfoTabPage p(QStringLiteral("T"));
        ReportTableView *v = p.tableView();
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        // The texts of the menu shown for the current cell, closed unanswered.
        auto menuTexts = [v] {
            // The menu blocks the caller until it closes, so it has to be read from within its own
            // event loop. A timer started beforehand does that: it waits for the popup, notes the
            // texts and closes it.
            QStringList texts;
            auto *poll = new QTimer(v);
            connect(poll, &QTimer::timeout, poll, [poll, &texts] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                // Stopped before the menu is closed, so that a later tick cannot note the texts
                // twice.
                poll->stop();
                for (QAction *a : menu->actions())
                    texts << a->text();
                QTest::keyClick(menu, Qt::Key_Escape);
            });
            poll->start(5);
            // The position is the same in every call while the expected menus differ, so it is the
            // current cell that decides, not the place of the click.
            QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(5, 5), v->viewport()->mapToGlobal(QPoint(5, 5)));
            // Returns only after the menu has closed, so the texts are complete here and the timer
            // can go.
            QApplication::sendEvent(v->viewport(), &ev);
            delete poll;
            return texts;
        };
        v->setCurrentIndex(p.tableModel()->index(0, 3));
        QCOMPARE(menuTexts(), QStringList({"Insert", "Generate card"}));
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::blue);
        emit v->imageArrayData(p.tableModel()->index(0, 3), Tools::imageToBytes(img));
        // A picture that has been set but not yet saved already counts: Insert gives way to Clear
        // and Updata.
        QCOMPARE(menuTexts(), QStringList({"Clear", "Updata", "Generate card"}));
        emit v->clearCurrentImage(p.tableModel()->index(0, 3));
        QCOMPARE(p.saveChanges(), 0);
        v->setCurrentIndex(p.tableModel()->index(0, 3));
        QCOMPARE(menuTexts(), QStringList({"Insert", "Generate card"}));
        v->setCurrentIndex(p.tableModel()->index(0, 1));
        // A text cell offers no picture commands.
        QCOMPARE(menuTexts(), QStringList({"Generate card"}));
    }

    void lockedPageRefusesEditsAndAnswersThePictureRequest()
    {
        QVERIFY(ClientInfoFixture::makeTable("T", kNameCols, 2));
        InfoTabPage p(QStringLiteral("T"));
        QSignalSpy tip(&p, &ReportSpace::showLockedTip);
        QVERIFY(!p.isLocked());
        // A signal with a return value: emitting it asks whoever is connected, and the answer
        // comes back from the slot. Before locking the answer is no.
        QVERIFY(!emit p.tableView()->isProtected());
        p.setLocked(true);
        QCOMPARE(p.tableView()->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(emit p.tableView()->isProtected());
        // The question itself brings up the tip when the page is locked. One tip in all means that
        // the question asked before locking raised none.
        QCOMPARE(tip.size(), 1);
        // The stored flag is read when a page is made.
        QVERIFY(fx.sqlite3("UPDATE InfoSummary SET isProtected=1 WHERE infoName='T'; SELECT 1") == "1");
        // The first page was locked by a call; this one takes its lock from InfoSummary alone,
        // which is why it is made after the update.
        InfoTabPage q(QStringLiteral("T"));
        QVERIFY(q.isLocked());
    }

    void search()
    {
        QVERIFY(ClientInfoFixture::makeTable("S", {QStringLiteral("A"), QStringLiteral("B")}, 0));
        const QString t = ClientInfoFixture::storage("S");
        QVERIFY(fx.exec("INSERT INTO " + t + " (A,B) VALUES ('Anna','x'),('y','JOANNE'),('ann','Hannah')"));
        InfoTabPage p(QStringLiteral("S"));
        QItemSelectionModel *sel = p.tableView()->selectionModel();

        // Not precise: any case, inside the cell.
        QVERIFY(p.searchNext(false, "ann"));
        QCOMPARE(sel->currentIndex(), p.tableModel()->index(0, 1));
        QVERIFY(p.searchNext(false, "ann"));
        QCOMPARE(sel->currentIndex(), p.tableModel()->index(1, 2));
        QVERIFY(p.searchNext(false, "ann"));
        QCOMPARE(sel->currentIndex(), p.tableModel()->index(2, 1));
        // "Hannah" is the last cell: selected, but the end is reported, and
        // the cursor is back at the top.
        QVERIFY(!p.searchNext(false, "ann"));
        // False here does not mean that nothing was found, so a caller has to look at the
        // selection too.
        QCOMPARE(sel->currentIndex(), p.tableModel()->index(2, 2));
        // The point holds the column in x and the row in y: column 1, the first after the id, of
        // row 0.
        QCOMPARE(p.searchCursor(), QPoint(1, 0));
        // The earlier hits stay selected.
        QVERIFY(sel->isSelected(p.tableModel()->index(0, 1)));

        // Precise: the whole cell, case-sensitive.
        sel->clearSelection();
        p.resetSearchCursor();
        // Of the four cells that matched before, only the third is exactly "ann", so the search
        // passes over the first two rows.
        QVERIFY(p.searchNext(true, "ann"));
        QCOMPARE(sel->currentIndex(), p.tableModel()->index(2, 1));
        QVERIFY(!p.searchNext(true, "ann"));
        QCOMPARE(p.searchCursor(), QPoint(1, 0));
        // Anna is there but differs in case.
        QVERIFY(!p.searchNext(true, "ANNA"));
    }

    void twoHitsInOneRowStaySelected()
    {
        QVERIFY(ClientInfoFixture::makeTable("S", {QStringLiteral("A"), QStringLiteral("B")}, 0));
        QVERIFY(fx.exec("INSERT INTO " + ClientInfoFixture::storage("S") + " (A,B) VALUES ('key','key'),('z','z')"));
        InfoTabPage p(QStringLiteral("S"));
        QVERIFY(p.searchNext(false, "key"));
        // The second hit lies in the same row as the first. It must add to the selection, neither
        // replacing the first hit nor switching it off.
        QVERIFY(p.searchNext(false, "key"));
        QItemSelectionModel *sel = p.tableView()->selectionModel();
        QVERIFY(sel->isSelected(p.tableModel()->index(0, 1)));
        QVERIFY(sel->isSelected(p.tableModel()->index(0, 2)));
        QVERIFY(!p.searchNext(false, "key"));

        // With no column but the id there is no cell to search, and the search must end with false
        // instead of starting at a column that does not exist.
        QVERIFY(ClientInfoFixture::makeTable("Bare", {}, 0, 1));
        InfoTabPage bare(QStringLiteral("Bare"));
        QVERIFY(!bare.hasUserColumns());
        QVERIFY(!bare.searchNext(false, "x"));
    }

    void replace()
    {
        QVERIFY(ClientInfoFixture::makeTable("R", {QStringLiteral("Fruit"), QStringLiteral("Phone")}, 0, 0,
                                             {QStringLiteral("Photo")}));
        const QString t = ClientInfoFixture::storage("R");
        QVERIFY(fx.exec("INSERT INTO " + t + " (Fruit,Phone,Photo) VALUES ('Banana','123',x'61616161'),"
                        "('banana','456',NULL)"));
        InfoTabPage p(QStringLiteral("R"));
        QVERIFY(!p.replaceCurrent("a", "o")); // no current cell
        // Either case finds the small letters. The replacement goes in as given, so Banana becomes
        // Bonono both times.
        for (const char *before : {"a", "A"}) {
            // Brings back Banana for the second round; without it there would be no "a" left to
            // replace.
            p.revertChanges();
            p.tableView()->selectionModel()->setCurrentIndex(p.tableModel()->index(0, 1), QItemSelectionModel::Select);
            QVERIFY(p.replaceCurrent(before, "o"));
            QCOMPARE(p.tableModel()->index(0, 1).data().toString(), QStringLiteral("Bonono"));
        }
        // An empty search text is refused, since it would match everywhere, and so is one that the
        // cell does not contain.
        QVERIFY(!p.replaceCurrent("", "o"));
        QVERIFY(!p.replaceCurrent("zz", "o"));

        // Every text cell; the picture bytes are never rewritten.
        QVERIFY(p.replaceAll(false, QString(), "AN", "in"));
        QCOMPARE(p.tableModel()->index(1, 1).data().toString(), QStringLiteral("binina"));
        QVERIFY(!p.replaceAll(false, QString(), "", "x"));
        QVERIFY(!p.replaceAll(false, QString(), "nothing", "x"));

        // A whole column takes the replacement whatever it held.
        QVERIFY(p.replaceAll(true, "Phone", "ignored", "000"));
        QVERIFY(!p.replaceAll(true, "Nope", "", "000"));
        QCOMPARE(p.saveChanges(), 0);
        // ifnull is needed for the second row, whose picture is NULL: joining text with NULL gives
        // NULL, and group_concat would leave that row out.
        QCOMPARE(fx.sqlite3("SELECT group_concat(Fruit || ',' || Phone || ',' || ifnull(hex(Photo),''), ';') FROM " + t),
                 QStringLiteral("Bonono,000,61616161;binina,000,"));
    }

    void sortingThroughTheProxyKeepsThePage()
    {
        QVERIFY(ClientInfoFixture::makeTable("T", kNameCols, 45));
        InfoTabPage p(QStringLiteral("T"));
        // The header has real section positions only once the page is shown, and the click below
        // is aimed by them.
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.nextButton()->click();
        QHeaderView *h = p.horizontalHeaderView();
        // The middle of the section, because a press near its edge would start a resize instead of
        // a sort.
        const QPoint at(h->sectionViewportPosition(1) + h->sectionSize(1) / 2, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(qobject_cast<QSortFilterProxyModel *>(p.tableView()->model()));
        QCOMPARE(p.tableModel()->rowCount(), 20);
        // Sorting rearranges the 20 loaded rows and does not query the table in another order, so
        // the page keeps its range.
        QCOMPARE(p.filterText(), QStringLiteral(" 1=1 limit 20,20"));
        QStringList names = shownNames(p);
        QStringList sorted = names;
        // Sorting as text suits these names, as Name21 to Name40 all have two digits.
        std::sort(sorted.begin(), sorted.end());
        // The test accepts either direction for the first click and follows the indicator.
        if (h->sortIndicatorOrder() == Qt::DescendingOrder)
            std::reverse(sorted.begin(), sorted.end());
        QCOMPARE(names, sorted);
        QVERIFY(names.contains("Name21") && names.contains("Name40"));

        // The request names the record of the view row, not the model row.
        const int viewRow = names.indexOf("Name30");
        // Name30 is record 30 wherever the sort has put it; the view row has to be mapped back
        // through the proxy before the page's offset is added.
        QCOMPARE(p.cardRequest(viewRow, {"Name"}, {}).rowCursor, 30);
        // From below the rows: the first row as the view shows it.
        p.tableView()->setCurrentIndex(QModelIndex());
        // Cutting off the four letters of "Name" leaves the record number.
        QCOMPARE(p.cardRequest(-1, {"Name"}, {}).rowCursor, names.first().mid(4).toInt());

        // With unsaved edits a sort asks first; Cancel keeps edits and order.
        p.tableModel()->setData(p.tableModel()->index(0, 2), "changed");
        // The answer has to be queued before the click, because the question is asked while the
        // click is being handled. False stands for Cancel.
        DialogAnswers::queue(false);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(DialogAnswers::asked(), QStringList{"Save modified data before sort column?"});
        QVERIFY(p.isDirty());
        QCOMPARE(shownNames(p), names);
    }

    void headerRightClickAsksToRenameThatColumn()
    {
        QVERIFY(ClientInfoFixture::makeTable("T", kNameCols, 2));
        InfoTabPage p(QStringLiteral("T"));
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QSignalSpy spy(&p, &ReportSpace::modifyColumnSignal);
        QHeaderView *h = p.horizontalHeaderView();
        const QPoint at(h->sectionViewportPosition(2) + h->sectionSize(2) / 2, h->height() / 2);
        // Both press and release are sent, and together they must ask just once.
        QTest::mousePress(h->viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(h->viewport(), Qt::RightButton, {}, at);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toString(), QStringLiteral("Dept"));
        // The row header's press does nothing more.
        QHeaderView *rows = p.tableView()->verticalHeader();
        // A right press on the row header must not be taken for one on a column, so the count
        // stays at 1.
        QTest::mousePress(rows->viewport(), Qt::RightButton, {}, QPoint(5, rows->sectionViewportPosition(0) + 5));
        QCOMPARE(spy.size(), 1);
    }

    void cardRequest()
    {
        QVERIFY(ClientInfoFixture::makeTable("T", kNameCols, 45, 0, {QStringLiteral("Photo")}));
        InfoTabPage p(QStringLiteral("T"));
        p.nextButton()->click();
        // The record number counts from 1 across all pages: 20 rows before page 2, plus view row
        // 2, plus 1, is 23.
        const GenerateCardInfo info = p.cardRequest(2, {"Name", "Photo"}, {"Dept"});
        QCOMPARE(info.rowCursor, 23);
        QCOMPARE(info.tableName, QStringLiteral("T"));
        QVERIFY(info.databaseInfo.isLocalDB);
        QCOMPARE(info.databaseInfo.DB_Type, QStringLiteral("SQLite3"));
        QCOMPARE(info.databaseInfo.DB_Name, QStringLiteral("Local Database"));
        // The keys carry a running number that goes on from the front to the back, 0 and 1 here
        // and then 2, which keeps the chosen order although a hash has none. The values are the
        // column types with their leading space.
        const QHash<QString, QString> front{{"0_Name", " VARCHAR(30)"}, {"1_Photo", " blob"}};
        const QHash<QString, QString> back{{"2_Dept", " VARCHAR(30)"}};
        // The key true is the front side and false the back.
        QCOMPARE(info.faceFields.value(true), front);
        QCOMPARE(info.faceFields.value(false), back);
        // A side without fields has no entry at all, not an empty one.
        QVERIFY(!p.cardRequest(0, {}, {"Dept"}).faceFields.contains(true));
        // From the empty area below the rows: the page's first row, or the
        // current cell's row, never the last row of the page before.
        QCOMPARE(p.cardRequest(-1, {"Name"}, {}).rowCursor, 21);
        p.tableView()->setCurrentIndex(p.tableView()->model()->index(4, 1));
        // With a current cell in row 4 the result is 20 + 4 + 1 = 25.
        QCOMPARE(p.cardRequest(-1, {"Name"}, {}).rowCursor, 25);
    }

private:
    // One fixture object serves all tests; init sets it up and cleanup tears it down around each
    // run.
    ClientInfoFixture fx;
};

QTEST_MAIN(TestInfoTabPage)
#include "tst_info_tab_page.moc"
