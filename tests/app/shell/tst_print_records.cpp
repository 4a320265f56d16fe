// Records over whole sessions of the real main widget: a batch stopped part
// way or printed whole leaves the card on the first record it did not
// print, and the next batch, from the design page's dialog or the Print
// Card page's range, starts there: every record once, none skipped. Every
// check reads the jobs' pages (pdftoppm, zbarimg).
#include "CardLifecycleFixture.h"
#include "print_fixture.h"

#include "cards/HistoryRecord.h"
#include "database/local/InfoSummaryDAO.h"
#include "database/local/InfoSummaryRecord.h"
#include "database/local/InfoTableService.h"
#include "design/face/ObjManage.h"
#include "face_fixture.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoCheckBox.h"
#include "printing/BatchPrintMonitorDialog.h"
#include "printing/PrintDialog_Design.h"
#include "printing/PrintThreadObject.h"
#include "printing/PrintWidget_Print.h"
#include "printing/PrinterProcess.h"
#include "scenix/scenixbarcode.h"

#include <QPrinter>
#include <QSpinBox>
#include <QTimer>

using namespace lifecycle;

namespace {

const int kRecords = 6;

// The stored test card without its objects, on a white face, with a
// blank back; bound to the local database, to an SQLite file, or (source
// "none") to nothing.
QByteArray emptyCard(const QString &sqliteFile)
{
    QString text = blankGoldenCard();
    text.replace(QStringLiteral("<DB_Type>QSQLITE</DB_Type>"), QStringLiteral("<DB_Type>SQLite3</DB_Type>"));
    if (sqliteFile == QLatin1String("none")) {
        text.replace(QStringLiteral("<DB_Name>clients.db</DB_Name>"), QStringLiteral("<DB_Name></DB_Name>"));
    } else if (sqliteFile.isEmpty()) {
        text.replace(QStringLiteral("<DB_Name>clients.db</DB_Name>"), QStringLiteral("<DB_Name>Local Database</DB_Name>"));
        text.replace(QStringLiteral("<isLocalDB>false</isLocalDB>"), QStringLiteral("<isLocalDB>true</isLocalDB>"));
    } else {
        text.replace(QStringLiteral("<DB_Name>clients.db</DB_Name>"),
                     QStringLiteral("<DB_Name>%1</DB_Name>").arg(sqliteFile.toHtmlEscaped()));
    }
    return text.toUtf8();
}

// A local client table "people" whose names are P1 to P6.
bool makeLocalPeople()
{
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    if (service->tableNames().contains(QStringLiteral("people")))
        return true;
    InfoSummaryRecord r;
    r.setInfoName(QStringLiteral("people"));
    r.setColumnName(QStringLiteral("id"));
    if (!service->createTable(r)
        || !service->addColumn(QStringLiteral("people"), QStringLiteral("name"), QStringLiteral(" VARCHAR(30)")))
        return false;
    const QString table = InfoSummaryDAO().physicalTableName(QStringLiteral("people"));
    for (int i = 1; i <= kRecords; ++i) {
        if (!LocalStoreFixture::exec(QStringLiteral("INSERT INTO %1 VALUES (%2, 'P%2')").arg(table).arg(i)))
            return false;
    }
    return true;
}

// Records as their codes: P1, P2 ... once a face, as the pages carry them.
QStringList records(const QList<int> &numbers, bool twoSided)
{
    QStringList codes;
    for (int n : numbers) {
        codes << QStringLiteral("P%1").arg(n);
        if (twoSided)
            codes << QStringLiteral("P%1").arg(n);
    }
    return codes;
}

} // namespace

class TstPrintRecords : public QObject, public CardLifecycleFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(setUpStore()); }
    void cleanupTestCase() { tearDownStore(); }
    void init()
    {
        QVERIFY(reseedStore());
        QVERIFY(openWidget());
        m_said.clear();
        printer()->setMessageFunction([this](const QString &title, const QString &detail, int, bool) {
            m_said << title + QStringLiteral(": ") + detail;
            return true;
        });
    }
    void cleanup() { closeWidget(); }

    void everyRecordOnceAcrossTwoBatches_data();
    void everyRecordOnceAcrossTwoBatches();
    void historyTilePrintsThePrintedCard();

private:
    // Stop pressed on the monitor once that many cards are done: the job is
    // paused at that card, so that the press comes before the next one.
    void pressStopAfter(int cards)
    {
        PrintThreadObject *worker = printer()->printThreadObject();
        disconnect(m_pauser);
        if (cards <= 0)
            return;
        m_pauser = connect(
            worker, &PrintThreadObject::changedCurrentPrintRecord, worker,
            [worker, cards](int done) {
                if (done == cards)
                    worker->pauseFlag()->store(true);
            },
            Qt::DirectConnection);
        m_stopper.reset(new QTimer);
        connect(m_stopper.get(), &QTimer::timeout, this, [this, cards] {
            BatchPrintMonitorDialog *monitor = printer()->monitor();
            if (!monitor->isVisible() || monitor->current() != cards)
                return;
            m_stopper->stop();
            monitor->stopButton()->click();
        });
        m_stopper->start(10);
    }
    QString waitForPages(const QString &pdf)
    {
        if (!QTest::qWaitFor([this] { return !printer()->isJobRunning(); }, 240000))
            return QString();
        disconnect(m_pauser);
        m_stopper.reset();
        return QFileInfo(pdf).size() > 0 ? pdf : QString();
    }
    // The design page's Print, its dialog answered as the operator would:
    // the Start it offers (the record on screen, kept in *offered), the End
    // typed.
    QString printFromDesign(const QString &name, int first, int last, int *offered, int cards = 0)
    {
        const QString pdf = m_fx.dir->filePath(name);
        printer()->printer()->setOutputFileName(pdf);
        PrintDialog_Design *dialog = printer()->printDialog();
        QTimer press;
        connect(&press, &QTimer::timeout, dialog, [&] {
            if (!dialog->isVisible())
                return;
            press.stop();
            *offered = dialog->startRecordBox()->value();
            dialog->currentRecordBox()->setChecked(false);
            if (first > 0)
                dialog->startRecordBox()->setValue(first);
            if (last > 0)
                dialog->endRecordBox()->setValue(last);
            if (cards > 0)
                dialog->cardCountBox()->setValue(cards);
            dialog->onClicked_OK();
        });
        press.start(20);
        dispatch(55);
        press.stop();
        return waitForPages(pdf);
    }
    // The Print Card page's Print with the range its panel shows (or the
    // one given), as the operator leaves or types it.
    QString printFromPrintPage(const QString &name, int first, int last, int cards = 0)
    {
        const QString pdf = m_fx.dir->filePath(name);
        printer()->printer()->setOutputFileName(pdf);
        PrintWidget_Print *panel = printer()->printWidget();
        panel->currentRecordBox()->setChecked(false);
        if (first > 0)
            panel->startRecordBox()->setValue(first);
        if (last > 0)
            panel->endRecordBox()->setValue(last);
        if (cards > 0)
            panel->cardCountBox()->setValue(cards);
        emit printer()->signalType(77);
        return waitForPages(pdf);
    }
    QStringList codesOf(const QString &pdf)
    {
        QStringList codes;
        for (int page = 1; page <= pdfPageCount(pdf); ++page)
            codes << pdfPageCodes(pdf, page, m_fx.dir->path());
        return codes;
    }

    QStringList m_said;
    QMetaObject::Connection m_pauser;
    std::unique_ptr<QTimer> m_stopper;
};

void TstPrintRecords::everyRecordOnceAcrossTwoBatches_data()
{
    QTest::addColumn<bool>("external");
    QTest::addColumn<bool>("printPage");
    QTest::addColumn<bool>("twoSided");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("stopAfter"); // cards; 0: the whole range
    QTest::addColumn<QList<int>>("firstJob");
    QTest::addColumn<int>("screen"); // the record shown after the first job
    QTest::addColumn<int>("nextLast"); // the End of the second job (typed in the dialog; the panel's own)
    QTest::addColumn<QList<int>>("secondJob");

    QTest::newRow("local, design page, Stop after 3 of 1-6")
        << false << false << false << 1 << 6 << 3 << QList<int>{1, 2, 3} << 4 << 6 << QList<int>{4, 5, 6};
    QTest::newRow("external, design page, Stop after 3 of 1-6")
        << true << false << false << 1 << 6 << 3 << QList<int>{1, 2, 3} << 4 << 6 << QList<int>{4, 5, 6};
    QTest::newRow("external, design page, whole 1-3")
        << true << false << false << 1 << 3 << 0 << QList<int>{1, 2, 3} << 4 << 6 << QList<int>{4, 5, 6};
    QTest::newRow("external, design page, two-sided, Stop after 2 of 1-4")
        << true << false << true << 1 << 4 << 2 << QList<int>{1, 2} << 3 << 4 << QList<int>{3, 4};
    QTest::newRow("local, Print Card page, whole 1-3")
        << false << true << false << 1 << 3 << 0 << QList<int>{1, 2, 3} << 4 << 6 << QList<int>{4, 5, 6};
    QTest::newRow("external, Print Card page, whole 2-3")
        << true << true << false << 2 << 3 << 0 << QList<int>{2, 3} << 4 << 5 << QList<int>{4, 5};
    QTest::newRow("external, Print Card page, Stop after 2 of 1-6")
        << true << true << false << 1 << 6 << 2 << QList<int>{1, 2} << 3 << 6 << QList<int>{3, 4, 5, 6};
    QTest::newRow("local, Print Card page, whole 6 down to 4")
        << false << true << false << 6 << 4 << 0 << QList<int>{6, 5, 4} << 3 << 1 << QList<int>{3, 2, 1};
}

void TstPrintRecords::everyRecordOnceAcrossTwoBatches()
{
    QFETCH(bool, external);
    QFETCH(bool, printPage);
    QFETCH(bool, twoSided);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, stopAfter);
    QFETCH(QList<int>, firstJob);
    QFETCH(int, screen);
    QFETCH(int, nextLast);
    QFETCH(QList<int>, secondJob);

    QString file;
    if (external) {
        file = m_fx.dir->filePath(QStringLiteral("people.db"));
        QString sql = QStringLiteral("DROP TABLE IF EXISTS people; CREATE TABLE people (name TEXT);");
        for (int i = 1; i <= kRecords; ++i)
            sql += QStringLiteral("INSERT INTO people VALUES ('P%1');").arg(i);
        QCOMPARE(run(QStringLiteral("sqlite3"), {file, sql}).first, 0);
    } else {
        QVERIFY(makeLocalPeople());
    }
    QVERIFY(storeCard(QStringLiteral("people"), emptyCard(file)));
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("people"), 2);
    WorkSpace *space = designCard(QStringLiteral("people"));
    QVERIFY(space);
    QCOMPARE(space->isLocalDb(), !external);
    QCOMPARE(space->externalSource() != nullptr, external);
    QList<Canvas *> faces{space->cardType()->frontCanvas()};
    if (twoSided)
        faces << space->cardType()->backCanvas();
    for (Canvas *face : faces) {
        auto *code = qobject_cast<ScenixBarcode *>(makeObject(face, OBJ_BARCODE, SHAPE_BARCODE_2D, QRectF(5, 5, 30, 30)));
        face->objManage()->registerItem(code);
        face->addItem(code);
        code->setTextScource(3);
        code->setTable(QStringLiteral("people"));
        code->setField(QStringLiteral("name"));
    }
    space->recountRecords();
    QCOMPARE(space->recordCount(), kRecords);

    WorkSpace *shown = space;
    if (printPage) {
        // Kept in the store and opened on the Print Card page.
        dispatch(53);
        QVERIFY(space->isSaved());
        request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("people"), 0);
        shown = printSpace()->currentFrontWorkSpace();
        QVERIFY(shown);
        QCOMPARE(shown->recordCount(), kRecords);
    } else {
        navigate(QStringLiteral("Create_Card"));
    }

    pressStopAfter(stopAfter);
    int offered = 0;
    const QString one = printPage ? printFromPrintPage(QStringLiteral("first.pdf"), first, last)
                                  : printFromDesign(QStringLiteral("first.pdf"), first, last, &offered);
    QVERIFY2(!one.isEmpty(), qPrintable(m_said.join(QLatin1Char('\n'))));
    QCOMPARE(codesOf(one), records(firstJob, twoSided));
    QCOMPARE(m_said, QStringList());
    const int shownAfter = shown->currentRecordNumber();

    // The next batch as the page offers it: from the record on screen on.
    QString two;
    PrintWidget_Print *panel = printer()->printWidget();
    const QPair<int, int> range(panel->startRecordBox()->value(), panel->endRecordBox()->value());
    if (printPage)
        two = printFromPrintPage(QStringLiteral("second.pdf"), 0, 0);
    else
        two = printFromDesign(QStringLiteral("second.pdf"), 0, nextLast, &offered);
    QVERIFY2(!two.isEmpty(), qPrintable(m_said.join(QLatin1Char('\n'))));
    QCOMPARE(codesOf(two), records(secondJob, twoSided));
    QCOMPARE(m_said, QStringList());
    QCOMPARE(shownAfter, screen);
    if (printPage)
        QCOMPARE(range, qMakePair(screen, nextLast));
    else
        QCOMPARE(offered, screen);
}

// A card designed from a stored one, saved as a card file and printed from
// that file: the History's first tile is the file, and printing from it
// prints that card, not the one it was designed from.
void TstPrintRecords::historyTilePrintsThePrintedCard()
{
    QVERIFY(storeCard(QStringLiteral("blank"), emptyCard(QStringLiteral("none"))));
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("blank"), 2);
    WorkSpace *space = designCard(QStringLiteral("blank"));
    QVERIFY(space);
    Canvas *face = space->cardType()->frontCanvas();
    auto *code = qobject_cast<ScenixBarcode *>(makeObject(face, OBJ_BARCODE, SHAPE_BARCODE_2D, QRectF(5, 5, 30, 30)));
    face->objManage()->registerItem(code);
    face->addItem(code);
    code->setContentText(QStringLiteral("STAFF-7"));
    code->updateBarcodeWithContent();
    const QString file = m_fx.dir->filePath(QStringLiteral("staff card.plx"));
    DialogAnswers::queue(file);
    dispatch(54);
    DialogAnswers::clear();
    QVERIFY(QFileInfo(file).size() > 0);
    DialogAnswers::queue(int(DontSave_Choice));
    closeDesign(QStringLiteral("blank"));
    DialogAnswers::clear();

    // Opened from its file and printed.
    DialogAnswers::queue(file);
    DialogAnswers::queue(true);
    dispatch(57);
    DialogAnswers::clear();
    QVERIFY(designCard(file));
    int offered = 0;
    const QString printed = printFromDesign(QStringLiteral("from the file.pdf"), 0, 0, &offered, 2);
    QVERIFY2(!printed.isEmpty(), qPrintable(m_said.join(QLatin1Char('\n'))));
    QCOMPARE(codesOf(printed), (QStringList{"STAFF-7", "STAFF-7"}));

    // The History's first tile, printed from the Print Card page.
    navigate(QStringLiteral("Print_Card"));
    HistoryRecord *history = printList()->historyRecord();
    QVERIFY(history);
    QVERIFY(!history->tiles().isEmpty());
    // The tiles are made again as the card opens: its name is kept first.
    Card *first = history->tiles().first();
    const QString firstName = first->cardName();
    DialogAnswers::queue(int(DontSave_Choice));
    QMetaObject::invokeMethod(first, "onClickedPrint", Qt::DirectConnection);
    DialogAnswers::clear();
    QVERIFY(printSpace()->currentFrontWorkSpace());
    const QString again = printFromPrintPage(QStringLiteral("from the history.pdf"), 0, 0, 1);
    QVERIFY2(!again.isEmpty(), qPrintable(m_said.join(QLatin1Char('\n'))));
    QCOMPARE(codesOf(again), QStringList{"STAFF-7"});
    QCOMPARE(firstName, file);
    QCOMPARE(printBar()->cardNames(), QStringList{file});
    QCOMPARE(m_said, QStringList());

    // Its Design opens the file again, on the design page.
    navigate(QStringLiteral("Print_Card"));
    Card *tile = history->tiles().value(0);
    QVERIFY(tile && tile->cardName() == file);
    DialogAnswers::queue(int(DontSave_Choice));
    DialogAnswers::queue(true);
    QMetaObject::invokeMethod(tile, "onClickedDesign", Qt::DirectConnection);
    DialogAnswers::clear();
    WorkSpace *designed = designCard(file);
    QVERIFY(designed);
    QVERIFY(!designed->isFromStore());
    QCOMPARE(printBar()->cardNames(), QStringList());
}

QTEST_MAIN(TstPrintRecords)
#include "tst_print_records.moc"
