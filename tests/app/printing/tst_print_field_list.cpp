// The print page's field list over an external SQLite file, and the record
// mover's range.
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QCompleter>
#include <QtTest>

#include <memory>

#include "database/external/SqlProtocol.h"
#include "database/external/SqlProtocolFactory.h"
#include "pavo/PavoLabel.h"
#include "pavo/PavoLineEdit.h"
#include "pavo/PavoSpinbox.h"
#include "printing/FieldListWidget.h"
#include "printing/page/MoveRecordWidget.h"
#include "printing/page/PopupWidget.h"

// The field list tests read a real SQLite file that initTestCase() builds once, through a
// connection each opens for itself with open(); recordRange() needs no database. The file lies in
// m_dir, which is removed together with the test object.
class TestPrintFieldList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fillOrderAndRecord();
    void searchExactCompleterLoose();
    void popupRereadsBinding();
    void recordRange();

private:
    std::unique_ptr<SqlProtocol> open();
    QTemporaryDir m_dir;
    QString m_file;
};

void TestPrintFieldList::initTestCase()
{
    m_file = m_dir.filePath(QStringLiteral("people.sqlite"));
    {
        // The inner block ends the QSqlDatabase and QSqlQuery objects before removeDatabase(),
        // since Qt warns about a connection that is still in use when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        db.setDatabaseName(m_file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // The spaces in the table and column names make the test fail if the widget builds its
        // query without quoting them.
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE \"my people\" (id INTEGER PRIMARY KEY, \"full name\" TEXT)")));
        // Unsorted, in mixed case and with ABC at rows 1 and 4, so that sorting, folding of case
        // or dropping of duplicates would show.
        for (const char* name : {"Zed", "ABC", "amy", "Bob", "ABC", "Ann"}) {
            q.prepare(QStringLiteral("INSERT INTO \"my people\" (\"full name\") VALUES (?)"));
            q.addBindValue(QString::fromLatin1(name));
            QVERIFY(q.exec());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
}

// The protocol's open() returns an error text, empty on success; any error becomes a null pointer
// here, which callers check. The caller owns the connection and lends it to the widget as a raw
// pointer, so it is declared before the widget and outlives it.
std::unique_ptr<SqlProtocol> TestPrintFieldList::open()
{
    std::unique_ptr<SqlProtocol> db(createSqlProtocol(QStringLiteral("SQLite3")));
    db->kind = QStringLiteral("SQLite3");
    db->databaseName = m_file;
    if (!db->open().isEmpty())
        return nullptr;
    return db;
}

void TestPrintFieldList::fillOrderAndRecord()
{
    auto db = open();
    QVERIFY(db);
    FieldListWidget list;
    QSignalSpy table(&list, &FieldListWidget::itemVernier);
    QSignalSpy moved(&list, &FieldListWidget::fieldVernier);
    // The last argument is a record index counted from 0: 2 selects "amy", and fieldVernier
    // reports that same 2.
    list.setFieldList(QStringLiteral("my people"), QStringLiteral("full name"), db.get(), false, 2);
    QCOMPARE(list.values(), (QStringList{"Zed", "ABC", "amy", "Bob", "ABC", "Ann"}));
    QCOMPARE(list.valueList()->count(), 6);
    QCOMPARE(table.count(), 1);
    QCOMPARE(table.at(0).at(0).toString(), QStringLiteral("my people"));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 2);
    QCOMPARE(list.valueList()->currentRow(), 2);
    // A record index equal to the count selects nothing.
    moved.clear();
    // Six values have the indexes 0 to 5, so 6 is the first one out of range: no row is selected
    // and no move is signalled.
    list.setFieldList(QStringLiteral("my people"), QStringLiteral("full name"), db.get(), false, 6);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(list.valueList()->currentRow(), -1);
    // No source and not local: an empty list.
    list.setFieldList(QStringLiteral("my people"), QStringLiteral("full name"), nullptr, false, 0);
    QCOMPARE(list.valueList()->count(), 0);
    // Choosing a row moves the card.
    list.setFieldList(QStringLiteral("my people"), QStringLiteral("full name"), db.get(), false, 0);
    // Forgets any signal from the fill, so that the count below belongs to the choice of row 3.
    moved.clear();
    list.valueList()->setCurrentRow(3);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 3);
    list.clearList();
    QCOMPARE(list.valueList()->count(), 0);
    list.setTitle(QStringLiteral("Front"), QStringLiteral("Content"), QStringLiteral("Text1"));
    QCOMPARE(list.titleLabel()->text(), QStringLiteral("Front  Content  Text1"));
}

void TestPrintFieldList::searchExactCompleterLoose()
{
    auto db = open();
    QVERIFY(db);
    FieldListWidget list;
    list.setFieldList(QStringLiteral("my people"), QStringLiteral("full name"), db.get(), false, 0);
    QSignalSpy moved(&list, &FieldListWidget::fieldVernier);
    list.searchEdit()->setText(QStringLiteral("ABC"));
    // setText() does not trigger a search, so the Enter key is imitated by emitting its signal.
    emit list.searchEdit()->returnPressed();
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 1); // first of rows 1 and 4

    // "abc" is not found: a tips box without a title, the message as its
    // text (the grid's second row), which a timer answers.
    QStringList boxes;
    // The message box is modal and the emit below does not return until it closes. The timer
    // therefore has to be running beforehand; it fires inside the box's own event loop. Ticks
    // without an open box do nothing.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            QStringList texts;
            if (auto* grid = box->findChild<QGridLayout*>()) {
                for (int row : {0, 1}) {
                    QLayoutItem* item = grid->itemAtPosition(row, 1);
                    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
                    // A "?" marks a missing label, which keeps it apart from a label with empty
                    // text. The expected string starts with "|" because the title label exists but
                    // is empty.
                    texts << (label ? label->text() : QStringLiteral("?"));
                }
            }
            boxes << texts.join(QLatin1Char('|'));
            box->reject();
        }
    });
    answer.start(10);
    list.searchEdit()->setText(QStringLiteral("abc"));
    emit list.searchEdit()->returnPressed();
    QCOMPARE(boxes, QStringList{QStringLiteral("|Can't find abc record!")});
    // A failed search leaves everything in place: the count is still that of the first search, and
    // row 1 stays selected.
    QCOMPARE(moved.count(), 1);
    QCOMPARE(list.valueList()->currentRow(), 1);

    // The completer offers "ABC" for "ab": contains, any case.
    QCompleter* completer = list.searchEdit()->completer();
    QVERIFY(completer);
    completer->setCompletionPrefix(QStringLiteral("ab"));
    QStringList offered;
    // setCurrentRow() returns false past the last match, which ends the loop.
    for (int i = 0; completer->setCurrentRow(i); ++i)
        offered << completer->currentCompletion();
    QVERIFY(offered.contains(QStringLiteral("ABC")));
    QVERIFY(!offered.contains(QStringLiteral("Bob")));
}

void TestPrintFieldList::popupRereadsBinding()
{
    auto db = open();
    QVERIFY(db);
    FieldListWidget list;
    // Index 4 is the second ABC. A selection made by text instead of position would land on row 1.
    list.setBinding(QStringLiteral("my people"), QStringLiteral("full name"), db.get(), false, 4);
    list.clearList();
    QSignalSpy moved(&list, &FieldListWidget::fieldVernier);
    // The list was emptied above, so the six rows can only come from a new read of the bound
    // table.
    list.showListPopup(QPoint(100, 100));
    QCOMPARE(list.valueList()->count(), 6);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 4);
    QVERIFY(list.popup()->isVisible());
    QCOMPARE(list.popup()->anchor(), QPoint(100, 100));
    list.popup()->hide();
}

void TestPrintFieldList::recordRange()
{
    MoveRecordWidget mover;
    // Buttons before any work space do nothing.
    for (QToolButton* b : {mover.firstButton(), mover.previousButton(), mover.nextButton(), mover.lastButton(),
                           mover.refreshButton()})
        b->click();
    QSignalSpy type(&mover, &MoveRecordWidget::signalType);
    QSignalSpy detail(&mover, &MoveRecordWidget::showDetailedList);
    mover.updateRecordRange(10, 3);
    // Count and record grow together: the box's maximum must rise from 10 to 50 before the value
    // is set, or 30 would be clamped to 10.
    mover.updateRecordRange(50, 30);
    QCOMPARE(mover.recordBox()->value(), 30);
    QCOMPARE(mover.countLabel()->text(), QStringLiteral("/50"));
    mover.updateRecordRange(0, 5);
    // With no records the box still shows 1, its lowest value, although 5 was asked for; the label
    // alone tells that there are none.
    QCOMPARE(mover.recordBox()->value(), 1);
    QCOMPARE(mover.countLabel()->text(), QStringLiteral("/0"));
    mover.detailButton()->click();
    QCOMPARE(detail.count(), 1);
    // The spy was set up after the clicks on the idle buttons, so this covers the range updates
    // and the detail button, which has its own signal.
    QCOMPARE(type.count(), 0);
}

QTEST_MAIN(TestPrintFieldList)
#include "tst_print_field_list.moc"
