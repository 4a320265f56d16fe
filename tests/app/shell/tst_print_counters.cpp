// Counters over whole sessions of the real main widget and card store: a
// card's counter and date barcodes keep their sources through a save, a
// reopen and an unbinding, and the counters a job moved on are a change the
// close question offers to keep, so a later job goes on from there. Every
// check reads the pages of the jobs (pdftoppm, zbarimg, pdftotext).
#include "CardLifecycleFixture.h"
#include "print_fixture.h"

#include "binding/CardInfoExpandable.h"
#include "clientinfo/chooser/DatabaseConnectDialog.h"
#include "clientinfo/tables/ImportDialog.h"
#include "database/local/InfoSummaryDAO.h"
#include "database/local/InfoSummaryRecord.h"
#include "database/local/InfoTableService.h"
#include "design/face/ObjManage.h"
#include "face_fixture.h"
#include "pavo/PavoCheckBox.h"
#include "printing/PrintDialog_Design.h"
#include "printing/PrintWidget_Print.h"
#include "printing/PrinterProcess.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixtext.h"

#include <QPrinter>
#include <QSpinBox>
#include <QTimer>

using namespace lifecycle;

namespace {

const QString kDateFormat = QStringLiteral("yyyyMMddhhmmsszzz");
const QString kSaveQuestion = QStringLiteral("Do you want to save the changes \nmade to the document?");

// The stored test card without its objects, on a white face; bound to the
// local database when asked, else to nothing.
QByteArray emptyCard(bool localDb)
{
    QString text = blankGoldenCard();
    if (localDb) {
        text.replace(QStringLiteral("<DB_Name>clients.db</DB_Name>"), QStringLiteral("<DB_Name>Local Database</DB_Name>"));
        text.replace(QStringLiteral("<DB_Type>QSQLITE</DB_Type>"), QStringLiteral("<DB_Type>SQLite3</DB_Type>"));
        text.replace(QStringLiteral("<isLocalDB>false</isLocalDB>"), QStringLiteral("<isLocalDB>true</isLocalDB>"));
    } else {
        text.replace(QStringLiteral("<DB_Name>clients.db</DB_Name>"), QStringLiteral("<DB_Name></DB_Name>"));
    }
    return text.toUtf8();
}

// A local client table "staff" with the names name1 and name2.
bool makeStaffTable()
{
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    if (service->tableNames().contains(QStringLiteral("staff")))
        return true;
    InfoSummaryRecord r;
    r.setInfoName(QStringLiteral("staff"));
    r.setColumnName(QStringLiteral("id"));
    if (!service->createTable(r) || !service->addColumn(QStringLiteral("staff"), QStringLiteral("name"), QStringLiteral(" VARCHAR(30)")))
        return false;
    const QString table = InfoSummaryDAO().physicalTableName(QStringLiteral("staff"));
    return LocalStoreFixture::exec(QStringLiteral("INSERT INTO %1 VALUES (1, 'name1'), (2, 'name2')").arg(table));
}

ScenixPrototype *addTo(Canvas *face, int type, int shape, const QRectF &mm)
{
    ScenixPrototype *o = makeObject(face, type, shape, mm);
    face->objManage()->registerItem(o);
    face->addItem(o);
    return o;
}

ScenixBarcode *addCounterCode(Canvas *face, const QRectF &mm, const QString &value, int digits)
{
    auto *code = qobject_cast<ScenixBarcode *>(addTo(face, OBJ_BARCODE, SHAPE_BARCODE_1D, mm));
    code->setTextScource(0);
    code->setCounter(value);
    code->setIncreaseValue(1);
    code->setMinValue(QStringLiteral("0"));
    code->setMaxValue(QStringLiteral("999999"));
    code->setDigitsNum(digits);
    code->setIsJustifyZero(true);
    code->updateBarcodeWithContent();
    return code;
}

// The symbols of a page, each split into the counter (the short one) and
// the date (read back as a time).
struct PageCodes
{
    QString counter;
    QDateTime date;
};

PageCodes pageCodes(const QString &pdf, int page, const QString &dir)
{
    PageCodes codes;
    for (const QString &code : pdfPageCodes(pdf, page, dir).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (code.size() == kDateFormat.size())
            codes.date = QDateTime::fromString(code, kDateFormat);
        else
            codes.counter = code;
    }
    return codes;
}

// Answers the next modal dialog of type T once it is up.
template <typename T>
void whenModal(std::function<void(T *)> act)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (auto *d = qobject_cast<T *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(d);
        }
    });
    poll->start(5);
}

QString pageText(const QString &pdf, int page)
{
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                 QString::number(page), pdf, QStringLiteral("-")})
        .simplified();
}

} // namespace

class TstPrintCounters : public QObject, public CardLifecycleFixture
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

    void localCardKeepsItsCounterAndDateBarcodes();
    void importKeepsTheSelectedBarcodesSource_data();
    void importKeepsTheSelectedBarcodesSource();
    void faceLeftOutKeepsItsCounters_data();
    void faceLeftOutKeepsItsCounters();
    void advancedCountersAreOfferedToBeKept_data();
    void advancedCountersAreOfferedToBeKept();

private:
    // The design page's Print, its dialog answered as the operator would:
    // records first to last when the card has a source, else that many
    // cards. The job's PDF.
    QString printFromDesign(const QString &name, int cards, int first = 0, int last = 0)
    {
        const QString pdf = m_fx.dir->filePath(name);
        printer()->printer()->setOutputFileName(pdf);
        PrintDialog_Design *dialog = printer()->printDialog();
        QTimer press;
        connect(&press, &QTimer::timeout, dialog, [&] {
            if (!dialog->isVisible())
                return;
            press.stop();
            dialog->currentRecordBox()->setChecked(false);
            if (first > 0) {
                dialog->startRecordBox()->setValue(first);
                dialog->endRecordBox()->setValue(last);
            }
            dialog->cardCountBox()->setValue(cards);
            dialog->onClicked_OK();
        });
        press.start(20);
        dispatch(55);
        press.stop();
        return waitForPages(pdf);
    }
    // The print page's Print with the panel's count of cards.
    QString printFromPrintPage(const QString &name, int cards)
    {
        const QString pdf = m_fx.dir->filePath(name);
        printer()->printer()->setOutputFileName(pdf);
        PrintWidget_Print *panel = printer()->printWidget();
        panel->currentRecordBox()->setChecked(false);
        panel->cardCountBox()->setValue(cards);
        emit printer()->signalType(77);
        return waitForPages(pdf);
    }
    QString waitForPages(const QString &pdf)
    {
        if (!QTest::qWaitFor([this] { return !printer()->isJobRunning(); }, 240000))
            return QString();
        return QFileInfo(pdf).size() > 0 ? pdf : QString();
    }
    void bindToLocalDatabase()
    {
        channel()->setDialogRunner([](QDialog *d) {
            auto *chooser = qobject_cast<DatabaseConnectDialog *>(d);
            if (!chooser)
                return 0;
            chooser->localConnectButton()->click();
            return chooser->result();
        });
        dispatch(52);
        channel()->setDialogRunner(nullptr);
    }

    QStringList m_said;
};

// Stored bound to the local database, closed, opened again and unbound: the
// counter barcode goes on from card to card and the date barcode prints the
// time of its page, on every job.
void TstPrintCounters::localCardKeepsItsCounterAndDateBarcodes()
{
    QVERIFY(makeStaffTable());
    QVERIFY(storeCard(QStringLiteral("serials"), emptyCard(true)));
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("serials"), 2);
    WorkSpace *space = designCard(QStringLiteral("serials"));
    QVERIFY(space);
    QVERIFY(space->isLocalDb());
    Canvas *face = space->cardType()->frontCanvas();
    addCounterCode(face, QRectF(4, 4, 40, 12), QStringLiteral("41"), 6);
    auto *date = qobject_cast<ScenixBarcode *>(addTo(face, OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(4, 24, 70, 12)));
    date->setTextScource(1);
    date->setDateFormat(kDateFormat);
    date->updateBarcodeWithContent();
    auto *name = qobject_cast<ScenixText *>(addTo(face, OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(50, 4, 25, 8)));
    name->setTextSource(3);
    name->setFontTable(QStringLiteral("staff"));
    name->setFontField(QStringLiteral("name"));
    dispatch(53);
    QVERIFY(space->isSaved());
    DialogAnswers::queue(int(DontSave_Choice));
    QCOMPARE(closeDesign(QStringLiteral("serials")), DontSave_Choice);
    QCOMPARE(DialogAnswers::asked(), QStringList());
    DialogAnswers::clear();

    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("serials"), 2);
    space = designCard(QStringLiteral("serials"));
    QVERIFY(space && space->isLocalDb());
    name = nullptr;
    for (ScenixPrototype *object : space->cardType()->frontCanvas()->objManage()->objList())
        if (auto *text = qobject_cast<ScenixText *>(object))
            name = text;
    QVERIFY(name && name->textSource() == 3);
    navigate(QStringLiteral("Create_Card"));

    // Each job's pages: the counter from its value on, the time of the page.
    const auto printed = [this](const QString &pdf, const QStringList &counters, const QDateTime &from,
                                const QStringList &names) {
        QCOMPARE(pdfPageCount(pdf), counters.size());
        for (int page = 1; page <= counters.size(); ++page) {
            const PageCodes codes = pageCodes(pdf, page, m_fx.dir->path());
            QCOMPARE(codes.counter, counters.at(page - 1));
            QVERIFY2(codes.date.isValid() && codes.date >= from && codes.date <= QDateTime::currentDateTime(),
                     qPrintable(codes.date.toString(kDateFormat) + QStringLiteral(" from ") + from.toString(kDateFormat)));
            if (!names.isEmpty())
                QVERIFY2(pageText(pdf, page).contains(names.at(page - 1)), qPrintable(pageText(pdf, page)));
        }
    };
    // Later than anything the card held before the job.
    const auto aMomentLater = [] {
        const QDateTime now = QDateTime::currentDateTime();
        if (!QTest::qWaitFor([now] { return QDateTime::currentDateTime() > now; }))
            qWarning("the clock stands still");
        return QDateTime::currentDateTime();
    };
    QDateTime from = aMomentLater();
    const QString bound = printFromDesign(QStringLiteral("bound.pdf"), 1, 1, 2);
    QVERIFY2(!bound.isEmpty(), qPrintable(m_said.join(QLatin1Char('\n'))));
    printed(bound, {QStringLiteral("000041"), QStringLiteral("000042")}, from, {QStringLiteral("name1"), QStringLiteral("name2")});
    if (QTest::currentTestFailed())
        return;

    // Unbound: the column's text stays as typed; the counter and the date
    // barcodes go on as before.
    CardInfoExpandable *panel = designSpace()->currentCardWidget()->cardInfoPanel();
    DialogAnswers::queue(true);
    panel->onClickedSetting();
    DialogAnswers::clear();
    QVERIFY(!space->isLocalDb());
    QCOMPARE(name->textSource(), 2);
    from = aMomentLater();
    const QString unbound = printFromDesign(QStringLiteral("unbound.pdf"), 2);
    QVERIFY2(!unbound.isEmpty(), qPrintable(m_said.join(QLatin1Char('\n'))));
    printed(unbound, {QStringLiteral("000043"), QStringLiteral("000044")}, from, {});
}

void TstPrintCounters::advancedCountersAreOfferedToBeKept_data()
{
    QTest::addColumn<bool>("toPrintPage");
    QTest::newRow("design tab closed") << false;
    QTest::newRow("opened on the print page") << true;
}

// After a job the card on screen shows what its next card would print, and
// closing it (or opening it to print, which closes its design tab) asks to
// keep that: the next job goes on from there, printing no number twice.
void TstPrintCounters::advancedCountersAreOfferedToBeKept()
{
    QFETCH(bool, toPrintPage);
    QVERIFY(storeCard(QStringLiteral("serial"), emptyCard(false)));
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("serial"), 2);
    WorkSpace *space = designCard(QStringLiteral("serial"));
    QVERIFY(space);
    ScenixBarcode *code = addCounterCode(space->cardType()->frontCanvas(), QRectF(4, 4, 44, 14), QStringLiteral("7"), 6);
    dispatch(53);
    QVERIFY(space->isSaved());

    const QString first = printFromDesign(QStringLiteral("first.pdf"), 3);
    QVERIFY2(!first.isEmpty(), qPrintable(m_said.join(QLatin1Char('\n'))));
    QCOMPARE(pdfPageCount(first), 3);
    for (int page = 1; page <= 3; ++page)
        QCOMPARE(pdfPageCodes(first, page, m_fx.dir->path()), QStringLiteral("00000%1").arg(6 + page));
    QCOMPARE(code->contentText(), QStringLiteral("000010"));
    QVERIFY(!space->isSaved());

    DialogAnswers::queue(int(Save_Choice));
    QString second;
    if (toPrintPage) {
        request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("serial"), 0);
        QCOMPARE(DialogAnswers::asked(), QStringList{kSaveQuestion});
        QVERIFY(!designBar()->containsCard(QStringLiteral("serial")));
        QCOMPARE(printBar()->cardNames(), QStringList{QStringLiteral("serial")});
        DialogAnswers::clear();
        second = printFromPrintPage(QStringLiteral("second.pdf"), 2);
    } else {
        QCOMPARE(closeDesign(QStringLiteral("serial")), Save_Choice);
        QCOMPARE(DialogAnswers::asked(), QStringList{kSaveQuestion});
        DialogAnswers::clear();
        request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("serial"), 2);
        QVERIFY(designCard(QStringLiteral("serial")));
        second = printFromDesign(QStringLiteral("second.pdf"), 2);
    }
    QVERIFY2(!second.isEmpty(), qPrintable(m_said.join(QLatin1Char('\n'))));
    QCOMPARE(pdfPageCount(second), 2);
    QCOMPARE(pdfPageCodes(second, 1, m_fx.dir->path()), QStringLiteral("000010"));
    QCOMPARE(pdfPageCodes(second, 2, m_fx.dir->path()), QStringLiteral("000011"));
}

void TstPrintCounters::importKeepsTheSelectedBarcodesSource_data()
{
    QTest::addColumn<int>("source");
    QTest::newRow("counter barcode") << 0;
    QTest::newRow("date barcode") << 1;
}

// A table imported while an unbound card is open rebinds every card: the
// barcode selected on it keeps its counter or its date, and a batch then
// prints a serial a card and the time of its page.
void TstPrintCounters::importKeepsTheSelectedBarcodesSource()
{
    QFETCH(int, source);
    QVERIFY(storeCard(QStringLiteral("unbound"), emptyCard(false)));
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("unbound"), 2);
    WorkSpace *space = designCard(QStringLiteral("unbound"));
    QVERIFY(space);
    Canvas *face = space->cardType()->frontCanvas();
    ScenixBarcode *code = addCounterCode(face, QRectF(4, 4, 70, 14), QStringLiteral("12"), 6);
    if (source == 1) {
        code->setTextScource(1);
        code->setDateFormat(kDateFormat);
        code->updateBarcodeWithContent();
    }
    navigate(QStringLiteral("Create_Card"));
    face->clearSelection();
    code->setSelected(true);

    const QString workbook = m_fx.dir->filePath(QStringLiteral("visitors.sqlite"));
    QFile::remove(workbook);
    QCOMPARE(lifecycle::run(QStringLiteral("/usr/bin/sqlite3"),
                            {workbook, QStringLiteral("CREATE TABLE visitors(Name TEXT); INSERT INTO visitors VALUES ('Ann');")})
                 .first,
             0);
    DialogAnswers::queue(workbook);
    whenModal<ImportDialog>([](ImportDialog *d) { d->okButton()->click(); });
    dispatch(26);
    DialogAnswers::clear();

    const QDateTime from = QDateTime::currentDateTime();
    if (!QTest::qWaitFor([from] { return QDateTime::currentDateTime() > from; }))
        qWarning("the clock stands still");
    const QString pdf = printFromDesign(QStringLiteral("after-import.pdf"), 3);
    QVERIFY2(!pdf.isEmpty(), qPrintable(m_said.join(QLatin1Char('\n'))));
    QCOMPARE(pdfPageCount(pdf), 3);
    for (int page = 1; page <= 3; ++page) {
        const PageCodes codes = pageCodes(pdf, page, m_fx.dir->path());
        if (source == 0) {
            QCOMPARE(codes.counter, QStringLiteral("0000%1").arg(11 + page));
        } else {
            QVERIFY2(codes.date.isValid() && codes.date > from, qPrintable(codes.date.toString(kDateFormat)));
        }
    }
    QCOMPARE(code->textScource(), source);
}

void TstPrintCounters::faceLeftOutKeepsItsCounters_data()
{
    QTest::addColumn<bool>("frontLeftOut");
    QTest::newRow("back left out") << false;
    QTest::newRow("front left out") << true;
}

// A job from the Print Card page with one face's content unticked steps
// only the face it printed: the next job prints the other face's counter
// from where it stood, no value skipped.
void TstPrintCounters::faceLeftOutKeepsItsCounters()
{
    QFETCH(bool, frontLeftOut);
    QVERIFY(storeCard(QStringLiteral("two faces"), emptyCard(false)));
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("two faces"), 2);
    WorkSpace *space = designCard(QStringLiteral("two faces"));
    QVERIFY(space);
    addCounterCode(space->cardType()->frontCanvas(), QRectF(4, 4, 44, 14), QStringLiteral("7"), 6);
    addCounterCode(space->cardType()->backCanvas(), QRectF(4, 4, 44, 14), QStringLiteral("50"), 6);
    dispatch(53);
    QVERIFY(space->isSaved());
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("two faces"), 0);
    QCOMPARE(printBar()->cardNames(), QStringList{QStringLiteral("two faces")});

    PrintWidget_Print *panel = printer()->printWidget();
    PavoCheckBox *content = (frontLeftOut ? panel->frontChecks() : panel->backChecks())->contentBox();
    QVERIFY(content->isChecked());
    content->click();
    const QString one = printFromPrintPage(QStringLiteral("one face.pdf"), 3);
    content->click();
    QVERIFY2(!one.isEmpty(), qPrintable(m_said.join(QLatin1Char('\n'))));
    QStringList pages;
    for (int page = 1; page <= pdfPageCount(one); ++page)
        pages << pdfPageCodes(one, page, m_fx.dir->path());
    QCOMPARE(pages, frontLeftOut ? (QStringList{"000050", "000051", "000052"})
                                 : (QStringList{"000007", "000008", "000009"}));

    const QString both = printFromPrintPage(QStringLiteral("both faces.pdf"), 2);
    QVERIFY2(!both.isEmpty(), qPrintable(m_said.join(QLatin1Char('\n'))));
    pages.clear();
    for (int page = 1; page <= pdfPageCount(both); ++page)
        pages << pdfPageCodes(both, page, m_fx.dir->path());
    QCOMPARE(pages, frontLeftOut ? (QStringList{"000007", "000053", "000008", "000054"})
                                 : (QStringList{"000010", "000050", "000011", "000051"}));
}

QTEST_MAIN(TstPrintCounters)
#include "tst_print_counters.moc"
