// The batch magnetic page and the contactless UID page on real tables: the
// local client tables in a temporary PLDB.ac1 and an external SQLite file.
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "LocalStoreFixture.h"
#include "common/dialogs/DialogAnswers.h"
#include "database/local/InfoSummaryDAO.h"
#include "database/local/InfoSummaryRecord.h"
#include "database/local/InfoTableService.h"
#include "design/document/CardType.h"
#include "design/workspace/WorkSpace.h"
#include "encoding/pages/MagStripeBatchDlg.h"
#include "encoding/pages/NoContactDlg.h"
#include "translation_probe.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "sqlite_source.h"

namespace {

// Tests two pages that tie card fields to database columns, MagStripeBatchDlg for three tracks and
// NoContactDlg for a key and a write column. initTestCase() lays a local store and an external
// SQLite file once. Most tests then call bind() for a new WorkSpace on one of them, put names into
// its CardType, attach a page and call refreshBinding() to load the boxes. DialogAnswers feeds the
// pages' questions and records their texts. The external connection is shared, and
// uidPrintWithClosedConnection() closes it for good, so tests that read it must be declared
// earlier.
const QString kNone = QStringLiteral("----------------");

// Lists the entries in box order, so a comparison also checks the order and the placeholder in
// first place.
QStringList items(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

std::unique_ptr<WorkSpace> printSpace()
{
    bool landscape = true;
    auto ws = std::make_unique<WorkSpace>(nullptr, QString(), QStringLiteral("card"), QStringLiteral("key"),
                                          0, true, &landscape, nullptr, nullptr, nullptr);
    ws->buildLayout({{3, 1}});
    return ws;
}

// Local tables: "Staff" (id first, then name and code) with three rows whose
// codes are out of order, and "Empty" without rows.
bool makeLocalTables()
{
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    // Both tables start with their id column alone; the other columns are added below.
    for (const char *name : {"Staff", "Empty"}) {
        InfoSummaryRecord r;
        r.setInfoName(QString::fromLatin1(name));
        r.setColumnName(QStringLiteral("id"));
        if (!service->createTable(r))
            return false;
    }
    // The order of these calls fixes the column order, on which the INSERT below relies because it
    // names no columns.
    if (!service->addColumn(QStringLiteral("Staff"), QStringLiteral("name"),
                            QStringLiteral(" VARCHAR(30)")) ||
        !service->addColumn(QStringLiteral("Staff"), QStringLiteral("code"),
                            QStringLiteral(" VARCHAR(30)")) ||
        !service->addColumn(QStringLiteral("Empty"), QStringLiteral("a"), QStringLiteral(" VARCHAR(30)")))
        return false;
    // The name the user sees is not the one SQL needs, so it is looked up before the raw statement
    // is built.
    const QString staff = InfoSummaryDAO().physicalTableName(QStringLiteral("Staff"));
    // By id the codes read c3, a1, b2; sorted they would read a1, b2, c3. A page that sorted its
    // rows would therefore be noticed.
    return LocalStoreFixture::exec(
        QStringLiteral("INSERT INTO %1 VALUES (1, 'Ann', 'c3'), (2, 'Bob', 'a1'), (3, 'Cy', 'b2')")
            .arg(staff));
}

// External tables: "Badge" with a text "id" after the first column and an
// integer column, "Blank" without rows.
const char *kExternalSql =
    "CREATE TABLE Badge (num TEXT, id TEXT, holder TEXT, level INTEGER);"
    "INSERT INTO Badge VALUES ('n7', 'x1', 'Ann', 1), ('n2', 'x2', 'Bob', 2), ('n9', 'x3', 'Cy', 3),"
    " ('n4', 'x4', 'Di', 4);"
    "CREATE TABLE Blank (t TEXT);";

} // namespace

class TestBatchPages : public QObject
{
    Q_OBJECT

private:
    LocalStoreFixture fx;
    QTemporaryDir dir;
    std::unique_ptr<SqlQtDatabase> external;
    // Declared after external, whose raw pointer bind() hands to the work space, so the work space
    // is destroyed first.
    std::unique_ptr<WorkSpace> ws;

    void bind(bool local)
    {
        // Replaces the work space of the test before, so no binding or record position carries
        // over. Pages are locals of their tests and are gone by now.
        ws = printSpace();
        if (local) {
            ws->bindLocalDatabase(SQL_INFO());
        } else {
            SQL_INFO info;
            info.DB_Type = QStringLiteral("SQLite3");
            info.DB_Name = dir.filePath(QStringLiteral("ext.db"));
            ws->bindExternalSource(info, external.get());
        }
        QVERIFY(ws->cardType()->isDbBound());
    }

    void answers(std::initializer_list<bool> list)
    {
        // Clears first, so that an answer left unused is not taken for a later question and
        // asked() starts out empty.
        DialogAnswers::clear();
        for (bool b : list)
            DialogAnswers::queue(b);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(fx.setUp());
        // Needs the store that setUp() has just prepared.
        QVERIFY(makeLocalTables());
        const QString file = dir.filePath(QStringLiteral("ext.db"));
        // Creates and fills the tables before the connection is opened on the same file.
        sqlite3(file, QString::fromLatin1(kExternalSql));
        external = openSqlite(file);
        QVERIFY(external);
    }
    void cleanupTestCase()
    {
        // The work space goes before the connection it points to is closed.
        ws.reset();
        external->close();
        fx.tearDown();
    }
    void cleanup() { DialogAnswers::clear(); }

    void trackColumnsOffered_data();
    void trackColumnsOffered();
    void refreshReselectsSavedBinding();
    void missingTableAndColumnFallBack();
    void tableChangeResetsTracks();
    void spinBoxMovesTheRecordOnce();
    void recordButtonsFollowWithoutSecondMove();
    void batchRequests_data();
    void batchRequests();
    void resetLeavesBoxesDisconnected();
    void detachForgetsWorkSpace();

    void uidColumnsOffered_data();
    void uidColumnsOffered();
    void uidPrintChecks_data();
    void uidPrintChecks();
    void uidPrintReadsKeysInTableOrder_data();
    void uidPrintReadsKeysInTableOrder();
    void uidRefreshAndReset();
    void uidPrintWithClosedConnection();
    void uidPrintWithoutConnection();
};

void TestBatchPages::trackColumnsOffered_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    // The id of Staff is its leading column and is dropped. In Badge id comes second and stays,
    // while the INTEGER column level is left out.
    QTest::newRow("local, leading id dropped") << true << "Staff" << QStringList{"name", "code"};
    QTest::newRow("external, later id kept, text only")
        << false << "Badge" << QStringList{"num", "id", "holder"};
}

void TestBatchPages::trackColumnsOffered()
{
    QFETCH(bool, local);
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    bind(local);
    MagStripeBatchDlg dlg;
    dlg.setWorkSpace(ws.get());
    // Set straight in the card, after the page is attached: refreshBinding() is what carries it
    // into the boxes.
    ws->cardType()->m_magneticTable = table;
    dlg.refreshBinding();
    QCOMPARE(dlg.tableBox()->currentText(), table);
    // Tracks are numbered from 1, and all three boxes offer the same list.
    for (int t = 1; t <= 3; ++t)
        QCOMPARE(items(dlg.trackBox(t)), QStringList{kNone} + columns);
}

void TestBatchPages::refreshReselectsSavedBinding()
{
    bind(false);
    // This call counts from one: the second row of Badge gives Bob and n2 below, and the spin box
    // shows 2.
    ws->onChangedRecordByDesignSpace(2);
    CardType *card = ws->cardType();
    card->m_magneticTable = QStringLiteral("Badge");
    card->m_trackField1 = QStringLiteral("holder");
    card->m_trackField3 = QStringLiteral("num");
    MagStripeBatchDlg dlg;
    dlg.setWorkSpace(ws.get());
    dlg.refreshBinding();
    QCOMPARE(dlg.trackBox(1)->currentText(), QStringLiteral("holder"));
    QCOMPARE(dlg.trackBox(2)->currentText(), kNone);
    QCOMPARE(dlg.trackBox(3)->currentText(), QStringLiteral("num"));
    QCOMPARE(dlg.contentLine(1)->text(), QStringLiteral("Bob"));
    QCOMPARE(dlg.contentLine(3)->text(), QStringLiteral("n2"));
    // A track without a column has an empty line, also when the current record exists.
    QCOMPARE(dlg.contentLine(2)->text(), QString());
    QCOMPARE(dlg.currentRecordEdit()->value(), 2);
    // The limit of the spin box is the row count, here the four rows of Badge.
    QCOMPARE(dlg.currentRecordEdit()->maximum(), 4);
    QCOMPARE(dlg.recordCountLabel()->text(), QStringLiteral("4"));
    // Choosing a column stores it in the card.
    dlg.trackBox(2)->setCurrentText(QStringLiteral("id"));
    QCOMPARE(card->m_trackField2, QStringLiteral("id"));
    QCOMPARE(dlg.contentLine(2)->text(), QStringLiteral("x2"));
}

void TestBatchPages::missingTableAndColumnFallBack()
{
    bind(false);
    CardType *card = ws->cardType();
    // No such table exists. The page falls back to the first one and writes that name into the
    // card as well, so box and card agree.
    card->m_magneticTable = QStringLiteral("Gone");
    card->m_trackField1 = QStringLiteral("holder");
    MagStripeBatchDlg dlg;
    dlg.setWorkSpace(ws.get());
    dlg.refreshBinding();
    QCOMPARE(dlg.tableBox()->currentText(), QStringLiteral("Badge"));
    QCOMPARE(card->m_magneticTable, QStringLiteral("Badge"));
    QCOMPARE(dlg.trackBox(1)->currentText(), QStringLiteral("holder")); // exists in the first table too

    // This table exists but has no holder column, so the box falls back to the placeholder and the
    // card's field is emptied with it.
    card->m_magneticTable = QStringLiteral("Blank");
    dlg.refreshBinding();
    QCOMPARE(dlg.tableBox()->currentText(), QStringLiteral("Blank"));
    QCOMPARE(dlg.trackBox(1)->currentText(), kNone);
    QCOMPARE(card->m_trackField1, QString());
}

void TestBatchPages::tableChangeResetsTracks()
{
    bind(false);
    CardType *card = ws->cardType();
    card->m_magneticTable = QStringLiteral("Badge");
    card->m_trackField1 = QStringLiteral("holder");
    MagStripeBatchDlg dlg;
    dlg.setWorkSpace(ws.get());
    dlg.refreshBinding();
    QCOMPARE(dlg.contentLine(1)->text(), QStringLiteral("Ann"));
    // A choice made in the box, unlike a refresh, drops the tracks of the old table from the card
    // at once.
    dlg.tableBox()->setCurrentText(QStringLiteral("Blank"));
    QCOMPARE(card->m_magneticTable, QStringLiteral("Blank"));
    QCOMPARE(card->m_trackField1, QString());
    QCOMPARE(dlg.contentLine(1)->text(), QString());
    QCOMPARE(items(dlg.trackBox(1)), (QStringList{kNone, QStringLiteral("t")}));
    dlg.tableBox()->setCurrentText(QStringLiteral("Badge"));
    // Going back to Badge does not bring holder back, since the first change has already removed
    // it from the card.
    QCOMPARE(dlg.trackBox(1)->currentText(), kNone);
    // The boxes are live again after the change.
    dlg.trackBox(1)->setCurrentText(QStringLiteral("num"));
    QCOMPARE(card->m_trackField1, QStringLiteral("num"));
}

void TestBatchPages::spinBoxMovesTheRecordOnce()
{
    bind(false);
    ws->cardType()->m_magneticTable = QStringLiteral("Badge");
    ws->cardType()->m_trackField2 = QStringLiteral("holder");
    MagStripeBatchDlg dlg;
    dlg.setWorkSpace(ws.get());
    dlg.refreshBinding();
    // The spies are set up after the refresh, so signals sent while the boxes load are not
    // counted.
    QSignalSpy moves(ws.get(), &WorkSpace::currentRecordChanged);
    QSignalSpy requests(&dlg, &MagStripeBatchDlg::recordChangedRequest);
    dlg.currentRecordEdit()->setValue(4);
    // The spin box counts from 1 and the work space from 0, so 4 becomes record 3, the row of Di.
    QCOMPARE(ws->currentRecord(), 3);
    // The page both moves the record and listens for moves. A count of 2 would mean that it had
    // answered its own change with another one.
    QCOMPARE(moves.count(), 1);
    QCOMPARE(moves.first().at(2).toBool(), true);
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.first().first().toInt(), 3);
    QCOMPARE(dlg.contentLine(2)->text(), QStringLiteral("Di"));
}

void TestBatchPages::recordButtonsFollowWithoutSecondMove()
{
    bind(true);
    ws->cardType()->m_magneticTable = QStringLiteral("Staff");
    ws->cardType()->m_trackField1 = QStringLiteral("code");
    MagStripeBatchDlg dlg;
    dlg.setWorkSpace(ws.get());
    dlg.refreshBinding();
    // The first row by id, which is not the lowest code.
    QCOMPARE(dlg.contentLine(1)->text(), QStringLiteral("c3"));
    QSignalSpy moves(ws.get(), &WorkSpace::currentRecordChanged);
    QSignalSpy requests(&dlg, &MagStripeBatchDlg::recordChangedRequest);
    dlg.recordButton(2)->click(); // next
    QCOMPARE(moves.count(), 1);
    // The spin box follows the button. Setting it must not start another move, which is why
    // exactly one move is expected.
    QCOMPARE(dlg.currentRecordEdit()->value(), 2);
    QCOMPARE(dlg.recordCountLabel()->text(), QStringLiteral("3"));
    QCOMPARE(requests.count(), 1);
    // Record 1 counted from zero is the same row that the spin box shows as 2.
    QCOMPARE(requests.first().first().toInt(), 1);
    QCOMPARE(dlg.contentLine(1)->text(), QStringLiteral("a1"));
    dlg.recordButton(3)->click(); // last
    QCOMPARE(moves.count(), 2);
    // The last of the three rows, so the line shows b2 and not the highest code, c3.
    QCOMPARE(dlg.contentLine(1)->text(), QStringLiteral("b2"));
    dlg.recordButton(0)->click(); // first
    QCOMPARE(dlg.currentRecordEdit()->value(), 1);
    QCOMPARE(moves.count(), 3);
}

void TestBatchPages::batchRequests_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<bool>("withTrack");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<int>("flag");
    const QString noTrack = QStringLiteral("Please select magnetic track Field.");
    const QString printQ = QStringLiteral("Do you want to batch write information to tracks and print it?");
    const QString writeQ =
        QStringLiteral("Do you want to batch write information to the tracks and discharge the cards?");
    // The queued answer is yes in the two rows without a track, and still nothing starts: the
    // message is a refusal whatever the reply.
    QTest::newRow("print, no track") << false << false << true << noTrack << 0;
    QTest::newRow("write, no track") << true << false << true << noTrack << 0;
    QTest::newRow("print, cancelled") << false << true << false << printQ << 0;
    // A confirmed print leaves 2 in the card and a confirmed write 3; the expected 0 means that
    // the flag was not touched.
    QTest::newRow("print, confirmed") << false << true << true << printQ << 2;
    QTest::newRow("write, cancelled") << true << true << false << writeQ << 0;
    QTest::newRow("write, confirmed") << true << true << true << writeQ << 3;
}

void TestBatchPages::batchRequests()
{
    QFETCH(bool, write);
    QFETCH(bool, withTrack);
    QFETCH(bool, confirm);
    QFETCH(QString, asked);
    QFETCH(int, flag);
    bind(false);
    CardType *card = ws->cardType();
    card->m_magneticTable = QStringLiteral("Badge");
    // A single bound track is enough to pass the check, even if it is the third.
    card->m_trackField3 = withTrack ? QStringLiteral("num") : QString();
    card->setEncodeFlag(0);
    MagStripeBatchDlg dlg;
    dlg.setWorkSpace(ws.get());
    dlg.refreshBinding();
    QSignalSpy print(&dlg, &MagStripeBatchDlg::designPrintRequested);
    answers({confirm});
    (write ? dlg.batchWriteButton() : dlg.batchPrintButton())->click();
    QCOMPARE(DialogAnswers::asked(), QStringList{asked});
    QCOMPARE(card->encodeFlag(), flag);
    // Both batch buttons use the same print signal; the encode flag in the card tells the two
    // requests apart.
    QCOMPARE(print.count(), flag ? 1 : 0);
}

void TestBatchPages::resetLeavesBoxesDisconnected()
{
    bind(false);
    CardType *card = ws->cardType();
    card->m_magneticTable = QStringLiteral("Badge");
    card->m_trackField1 = QStringLiteral("holder");
    MagStripeBatchDlg dlg;
    dlg.setWorkSpace(ws.get());
    dlg.refreshBinding();
    QSignalSpy unbind(&dlg, &MagStripeBatchDlg::databaseDisconnectRequest);
    dlg.unboundButton()->click();
    // The click asks for the disconnect by signal. Nothing here answers it, so the work space
    // stays bound for the refreshes further down.
    QCOMPARE(unbind.count(), 1);
    // Moves the boxes to the placeholder without writing to the card, so the saved column names
    // outlive the reset.
    dlg.resetTrackFields();
    for (int t = 1; t <= 3; ++t)
        QCOMPARE(dlg.trackBox(t)->currentText(), kNone);
    QCOMPARE(card->m_trackField1, QStringLiteral("holder")); // not touched while disconnected
    QCOMPARE(dlg.contentLine(1)->text(), QStringLiteral("Ann"));
    dlg.trackBox(2)->setCurrentText(QStringLiteral("num"));
    QCOMPARE(card->m_trackField2, QString());
    // A refresh of the bound card connects them again, once.
    dlg.refreshBinding();
    dlg.refreshBinding();
    dlg.trackBox(2)->setCurrentText(QStringLiteral("id"));
    QCOMPARE(card->m_trackField2, QStringLiteral("id"));
}

void TestBatchPages::detachForgetsWorkSpace()
{
    bind(false);
    MagStripeBatchDlg dlg;
    dlg.detachWorkSpace(); // nothing set: nothing happens
    dlg.setWorkSpace(ws.get());
    dlg.setWorkSpace(ws.get()); // rebinding keeps one connection
    QSignalSpy requests(&dlg, &MagStripeBatchDlg::recordChangedRequest);
    // The work space moves, and the page passes the move on as one request; a second connection
    // would make it two.
    ws->onNextRecord();
    QCOMPARE(requests.count(), 1);
    dlg.detachWorkSpace();
    QCOMPARE(dlg.workSpace(), nullptr);
    // The page lets go of the work space but keeps its card pointer.
    QCOMPARE(dlg.cardType(), ws->cardType());
    ws->onNextRecord();
    // Neither a move in the work space nor the page's own button may add a request once the page
    // is detached.
    dlg.recordButton(2)->click();
    QCOMPARE(requests.count(), 1);
}

void TestBatchPages::uidColumnsOffered_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    // Unlike the track page, this one offers the leading id, since it can serve as the key.
    QTest::newRow("local, id first kept") << true << "Staff" << QStringList{"id", "name", "code"};
    QTest::newRow("external, text only") << false << "Badge" << QStringList{"num", "id", "holder"};
}

void TestBatchPages::uidColumnsOffered()
{
    QFETCH(bool, local);
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    bind(local);
    NoContactDlg dlg;
    dlg.setWorkSpace(ws.get());
    ws->cardType()->m_uidTable = table;
    dlg.refreshBinding();
    QCOMPARE(dlg.writeTableBox()->currentText(), table);
    QCOMPARE(items(dlg.primaryKeyBox()), QStringList{kNone} + columns);
    QCOMPARE(items(dlg.writeColumnBox()), QStringList{kNone} + columns);
}

void TestBatchPages::uidPrintChecks_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("asked");
    // With both choices missing the key is asked for first, and just one message appears.
    QTest::newRow("nothing chosen") << kNone << kNone << "Please select primaryKey.";
    QTest::newRow("no write column") << "num" << kNone << "Please select writeColumn.";
    QTest::newRow("no key") << kNone << "holder"
                            << "Please select primaryKey.";
    QTest::newRow("write column is the key") << "num"
                                             << "num"
                                             << "The write column must differ from the primary key.";
}

void TestBatchPages::uidPrintChecks()
{
    QFETCH(QString, key);
    QFETCH(QString, column);
    QFETCH(QString, asked);
    bind(false);
    CardType *card = ws->cardType();
    card->m_uidTable = QStringLiteral("Badge");
    card->setEncodeFlag(0);
    NoContactDlg dlg;
    dlg.setWorkSpace(ws.get());
    dlg.refreshBinding();
    dlg.primaryKeyBox()->setCurrentText(key);
    dlg.writeColumnBox()->setCurrentText(column);
    // Planted after the boxes are set, so a print that emptied or refilled the keys before it
    // refused would be noticed.
    card->m_uidKeyValues = {QStringLiteral("old")};
    QSignalSpy print(&dlg, &NoContactDlg::designPrintRequested);
    answers({true});
    dlg.batchPrintButton()->click();
    QCOMPARE(DialogAnswers::asked(), QStringList{asked});
    QCOMPARE(print.count(), 0);
    QCOMPARE(card->encodeFlag(), 0);
    QCOMPARE(card->m_uidKeyValues, QList<QVariant>{QStringLiteral("old")}); // card unchanged
}

void TestBatchPages::uidPrintReadsKeysInTableOrder_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("error");
    QTest::newRow("local") << true << "Staff"
                           << "code"
                           << "name"
                           << "";
    QTest::newRow("local, id key") << true << "Staff"
                                   << "id"
                                   << "code"
                                   << "";
    QTest::newRow("external") << false << "Badge"
                              << "num"
                              << "holder"
                              << "";
    QTest::newRow("local, no rows") << true << "Empty"
                                    << "id"
                                    << "a"
                                    << "Empty Data.";
    // Key and column are the same here, which sends the row down the separate branch of the test;
    // its error text is not used.
    QTest::newRow("external, no rows") << false << "Blank"
                                       << "t"
                                       << "t"
                                       << "";
}

void TestBatchPages::uidPrintReadsKeysInTableOrder()
{
    QFETCH(bool, local);
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(QString, column);
    QFETCH(QString, error);
    if (key == column) {
        // A one-column table has no distinct write column; check the
        // empty-table text with the key alone.
        bind(false);
        CardType *card = ws->cardType();
        QList<QVariant> values;
        // checkColumn() reports its verdict as text. An external table without rows gets other
        // words than the local one, for which the page says "Empty Data."
        QCOMPARE(external->checkColumn(table, key, values), QStringLiteral("DataBase record is empty."));
        QVERIFY(card->m_uidKeyValues.isEmpty());
        return;
    }
    bind(local);
    CardType *card = ws->cardType();
    card->m_uidTable = table;
    card->setEncodeFlag(0);
    NoContactDlg dlg;
    dlg.setWorkSpace(ws.get());
    dlg.refreshBinding();
    dlg.primaryKeyBox()->setCurrentText(key);
    dlg.writeColumnBox()->setCurrentText(column);
    // Both choices reach the card as soon as they are made, before Print is clicked.
    QCOMPARE(card->m_uidKeyField, key);
    QCOMPARE(card->m_uidField, column);
    QSignalSpy print(&dlg, &NoContactDlg::designPrintRequested);
    answers({true});
    dlg.batchPrintButton()->click();
    QCOMPARE(card->m_uidTable, table);
    QCOMPARE(card->m_uidKeyField, key);
    QCOMPARE(card->m_uidField, column);
    // A refused print keeps the chosen names but leaves no keys, no flag and no signal behind.
    if (!error.isEmpty()) {
        QCOMPARE(DialogAnswers::asked(), QStringList{error});
        QVERIFY(card->m_uidKeyValues.isEmpty());
        QCOMPARE(print.count(), 0);
        QCOMPARE(card->encodeFlag(), 0);
        return;
    }
    // The expected keys are read apart from the page, without ORDER BY. For num in Badge that
    // gives n7, n2, n9, n4, the order of insertion.
    const QString sql = QStringLiteral("SELECT %1 FROM %2;")
                            .arg(key, local ? InfoSummaryDAO().physicalTableName(table) : table);
    const QStringList expected =
        (local ? fx.sqlite3(sql) : sqlite3(dir.filePath(QStringLiteral("ext.db")), sql))
            .split(QLatin1Char('\n'));
    QStringList got;
    // Compared as text, so the integer id 1 matches the "1" in the query's output.
    for (const QVariant &v : card->m_uidKeyValues)
        got << v.toString();
    QCOMPARE(got, expected);
    // This page marks its print with 4, where the magnetic page uses 2 or 3.
    QCOMPARE(card->encodeFlag(), 4);
    QCOMPARE(print.count(), 1);
    // A print that succeeds asks nothing. The queued answer stays unused, and cleanup() discards
    // it.
    QVERIFY(DialogAnswers::asked().isEmpty());
}

void TestBatchPages::uidRefreshAndReset()
{
    bind(false);
    CardType *card = ws->cardType();
    card->m_uidTable = QStringLiteral("Badge");
    card->m_uidKeyField = QStringLiteral("num");
    // Not a column of Badge. The box falls back to the placeholder, but the card keeps the name,
    // where the track page would empty it.
    card->m_uidField = QStringLiteral("gone");
    NoContactDlg dlg;
    dlg.setWorkSpace(ws.get());
    dlg.refreshBinding();
    QCOMPARE(dlg.primaryKeyBox()->currentText(), QStringLiteral("num"));
    QCOMPARE(dlg.writeColumnBox()->currentText(), kNone);
    QCOMPARE(card->m_uidField, QStringLiteral("gone")); // kept until the next choice
    // Another table empties both choices, in the boxes and the card.
    dlg.writeTableBox()->setCurrentText(QStringLiteral("Blank"));
    QCOMPARE(dlg.primaryKeyBox()->currentText(), kNone);
    QCOMPARE(card->m_uidKeyField, QString());
    QCOMPARE(card->m_uidField, QString());
    QCOMPARE(card->m_uidTable, QStringLiteral("Badge")); // reaches the card on Print only
    dlg.writeTableBox()->setCurrentText(QStringLiteral("Badge"));
    dlg.writeColumnBox()->setCurrentText(QStringLiteral("holder"));
    QCOMPARE(card->m_uidField, QStringLiteral("holder"));
    // Unlike resetTrackFields() on the other page, this reset goes through to the card and empties
    // its field.
    dlg.resetWriteColumn();
    QCOMPARE(dlg.writeColumnBox()->currentText(), kNone);
    QCOMPARE(card->m_uidField, QString());
    QSignalSpy unbind(&dlg, &NoContactDlg::databaseDisconnectRequest);
    dlg.unboundButton()->click();
    QCOMPARE(unbind.count(), 1);
}

void TestBatchPages::uidPrintWithClosedConnection()
{
    bind(false);
    CardType *card = ws->cardType();
    card->m_uidTable = QStringLiteral("Badge");
    card->setEncodeFlag(0);
    NoContactDlg dlg;
    dlg.setWorkSpace(ws.get());
    dlg.refreshBinding();
    dlg.primaryKeyBox()->setCurrentText(QStringLiteral("num"));
    dlg.writeColumnBox()->setCurrentText(QStringLiteral("holder"));
    // Closed after the refresh, so the boxes are already filled and Print itself is the first to
    // meet the closed connection.
    external->close(); // last test: the connection stays closed
    QSignalSpy print(&dlg, &NoContactDlg::designPrintRequested);
    answers({true});
    dlg.batchPrintButton()->click();
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("DataBase open fail.")});
    QCOMPARE(card->m_uidTable, QStringLiteral("Badge")); // the names stay, no keys, no print
    QCOMPARE(card->m_uidField, QStringLiteral("holder"));
    QVERIFY(card->m_uidKeyValues.isEmpty());
    QCOMPARE(card->encodeFlag(), 0);
    QCOMPARE(print.count(), 0);
}

// A card kept bound to a source that did not answer has no connection:
// Print says so in the words a closed connection answers with, translated.
void TestBatchPages::uidPrintWithoutConnection()
{
    // Built without bind(), which would attach one of the two working sources.
    ws = printSpace();
    SQL_INFO info;
    info.DB_Type = QStringLiteral("SQLite3");
    info.DB_Name = dir.filePath(QStringLiteral("gone.db"));
    ws->keepUnreachableBinding(info);
    NoContactDlg dlg;
    dlg.setWorkSpace(ws.get());
    dlg.refreshBinding();
    // Without a connection there are no columns to load, so the test supplies the entries that
    // Print needs to get past its own checks.
    dlg.primaryKeyBox()->addItems({MagStripeBatchDlg::noColumn, QStringLiteral("num")});
    dlg.writeColumnBox()->addItems({MagStripeBatchDlg::noColumn, QStringLiteral("holder")});
    dlg.primaryKeyBox()->setCurrentText(QStringLiteral("num"));
    dlg.writeColumnBox()->setCurrentText(QStringLiteral("holder"));
    ContextTranslator translator;
    // In place just for the click, so the texts made during Print carry their context and the
    // page's earlier ones do not.
    QCoreApplication::installTranslator(&translator);
    QSignalSpy print(&dlg, &NoContactDlg::designPrintRequested);
    answers({true});
    dlg.batchPrintButton()->click();
    QCoreApplication::removeTranslator(&translator);
    // The part before the bar is the translation context. Its presence proves that the text went
    // through the translator.
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("QObject|DataBase open fail.")});
    QCOMPARE(print.count(), 0);
}

// The pages are widgets, so the tests need the full QApplication that this macro creates.
QTEST_MAIN(TestBatchPages)
#include "tst_batch_pages.moc"
