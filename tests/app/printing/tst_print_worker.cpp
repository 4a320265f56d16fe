/*
 * Runs the print worker in a thread of its own against a PDF printer, with a fake clock, spooler
 * and reader, and then inspects what came out: the PDF's pages, codes and words, the layer
 * bitmaps, the rows of an SQLite file and the progress reports. A test fills a card and the
 * dialog, configures the worker on the test's thread and starts the thread; the worker's questions
 * come back as signals that the test's event loop answers. Results are read after the thread has
 * been joined, so no locking is needed. The outside programs pdfinfo, pdftoppm, pdftotext, zbarimg
 * and python3 serve as independent judges of the output.
 */
#include <QFile>
#include <QPrinter>
#include <QThread>
#include <QtTest>

#include "common/settings/ConfigSettings.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "AbstractUHFWorker.h"
#include "face_fixture.h"
#include "print_fixture.h"
#include "printing/PrintDialog_Design.h"
#include "printing/PrintThreadObject.h"
#include "printing/PrinterDriverOverlayStore.h"
#include "scenix/canvasfactory.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"
#include "sqlite_source.h"

namespace {

// Makes an object from a rectangle in millimetres, registers it with the face's object manager and
// adds it to the scene. Layers are canvases too, so it serves both sides and their layers.
ScenixPrototype* addTo(Canvas* face, int type, int shape, const QRectF& mm)
{
    ScenixPrototype* o = makeObject(face, type, shape, mm);
    face->objManage()->registerItem(o);
    face->addItem(o);
    return o;
}

// Used as the printer's document name. The directory of the layer bitmaps and the registry key are
// looked up under the same name, so the tests can find both.
const QString kJob = QStringLiteral("Staff card_20210304050607");

// A worker in its own thread on a 300 dpi PDF printer, with fake services
// and clock; answers of the GUI thread come from the test.
struct JobRig
{
    // The order of the members matters: they are destroyed bottom up, so the worker goes before
    // its thread, services, clock and card, and the environment with its temporary directory goes
    // last.
    PrintEnvironment env;
    FakeSpooler spooler;
    FakeSheet sheet;
    QPrinter printer{QPrinter::HighResolution};
    // A pointer, because the printer has to be set up in the constructor before the dialog is made
    // on it.
    std::unique_ptr<PrintDialog_Design> dialog;
    CardType card;
    FakeClock clock;
    FakeServices services;
    QThread thread;
    PrintThreadObject worker;
    QList<int> reports;
    bool finished = false;
    // Lives in the test's thread. Connections that name it as receiver are queued, so their
    // lambdas run in the test's event loop and not in the worker's thread.
    QObject context;
    ScenixPicture* uhfItem = nullptr;

    JobRig()
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(env.path(QStringLiteral("job.pdf")));
        // At 300 dpi the card's layers come to 1011 by 637 pixels, the size that the bitmap checks
        // expect.
        printer.setResolution(300);
        printer.setDocName(kJob);
        dialog = std::make_unique<PrintDialog_Design>(&printer, nullptr, &spooler, &sheet);
        // The scene has ten units to the millimetre: 85.6 mm becomes 856.
        card.setSize(QSizeF(85.6, 53.98));
        card.setOrientation(0);
        card.setSceneSize(QSizeF(856, 539.8));
        // These are statics of the whole process, with the short side as the width. They are set
        // before applyPageSize, and the landscape card still gives a page of about 242.6 by 153
        // points.
        Tools::cardPageWidth = 53.98;
        Tools::cardPageHeight = 85.6;
        dialog->applyPageSize();
        // Handed over while the thread is not running, so the worker sees its clock and services
        // from its first step.
        worker.setClock(&clock);
        worker.setJobServices(&services);
        worker.moveToThread(&thread);
        // The worker belongs to the thread and started is emitted in it, so run executes there
        // each time the thread is started.
        QObject::connect(&thread, &QThread::started, &worker, &PrintThreadObject::run);
        // Reports and finished go to the same receiver and are queued in the order sent, so all
        // reports are in the list by the time finished is set.
        QObject::connect(&worker, &PrintThreadObject::changedCurrentPrintRecord, &context, [this](int n) { reports << n; });
        QObject::connect(&worker, &PrintThreadObject::finished, &context, [this] { finished = true; });
    }
    ~JobRig()
    {
        // The thread is joined before any member is destroyed; otherwise the worker could still be
        // running on a half-destroyed rig, for instance after a failed check.
        thread.quit();
        thread.wait();
    }

    // Configures and runs one whole job without a UHF reader, and returns false if it has not
    // ended within four minutes. It can be called again on the same rig: flag and reports are
    // reset, and the thread is restarted after the join.
    bool run(int cards, int copies, int mode)
    {
        finished = false;
        reports.clear();
        // The false is the switch for also printing cards whose tag was not written; tests that
        // need it, or a reader, call configure themselves.
        worker.configure(dialog.get(), &printer, &card, cards, copies, false, mode, uhfItem, nullptr);
        thread.start();
        // Waits with the event loop running. The queued reports need that, and so do the worker's
        // questions: blocking here would leave the worker waiting for an answer that never comes.
        const bool ok = QTest::qWaitFor([this] { return finished; }, 240000);
        thread.quit();
        // After the join the worker's fields can be read from the test's thread, and the thread
        // can be started again.
        thread.wait();
        return ok;
    }
};

// The card of the print tests: a QR code and back content on the faces, a
// counter (0, step 5, 0 to 12) on a UV layer, a second UV layer and a
// layer without a letter.
void buildCard(CardType& card)
{
    // Number and type of each layer. In the bitmap names the first two become U_1 and U_2 and the
    // third O_1.
    card.addOverlayer(2, 3);
    card.addOverlayer(3, 3);
    card.addOverlayer(4, 0);
    auto* code = qobject_cast<ScenixBarcode*>(addTo(card.frontCanvas(), OBJ_BARCODE, SHAPE_BARCODE_2D, QRectF(5, 5, 30, 30)));
    code->setContentText(QStringLiteral("PLQ-1"));
    code->updateBarcodeWithContent();
    // Layers are indexed from 0 in the order added, so this is the layer with number 2.
    auto* counter = qobject_cast<ScenixText*>(addTo(card.frontOverlayer(0), OBJ_TEXT, SHAPE_COUNTER, QRectF(40, 10, 40, 12)));
    counter->setTextSource(0);
    counter->setFontPtSz(28);
    counter->setFontCounter(QStringLiteral("0"));
    counter->setFontMinValue(QStringLiteral("0"));
    counter->setFontMaxValue(QStringLiteral("12"));
    // From 0 by 5 with 12 as the limit, five cards get 0, 5, 10, 12 and 12: the last full step
    // would be 15, so the counter stays at the limit.
    counter->setFontIncreaseValue(5);
    // Refreshes the shown text once all counter settings are in place.
    counter->updateContentTextDsp();
    addTo(card.frontOverlayer(1), OBJ_SHAPE, SHAPE_RECT, QRectF(40, 30, 20, 10));
    addTo(card.frontOverlayer(2), OBJ_SHAPE, SHAPE_ELLIPSE, QRectF(10, 38, 20, 10));
    addTo(card.backCanvas(), OBJ_SHAPE, SHAPE_RECT, QRectF(10, 10, 30, 20));
}

// Returns the value of one pdfinfo line, or an empty text if there is no such line. The colon is
// part of the match, so a field name cannot match a longer one that starts the same way.
QString pdfInfo(const QString& pdf, const QString& field)
{
    for (const QString& line : runTool(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n'))) {
        if (line.startsWith(field + QLatin1Char(':')))
            return line.mid(field.size() + 1).trimmed();
    }
    return QString();
}

// The decoded symbols of one PDF page.
QString codesOnPage(const QString& pdf, int page, const QString& dir)
{
    // With -singlefile the image is named exactly prefix plus .png, without a page number added.
    // layersWithoutContent relies on that and reads page1.png afterwards.
    const QString prefix = dir + QStringLiteral("/page%1").arg(page);
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-f"), QString::number(page),
                                         QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"),
                                         QStringLiteral("-png"), pdf, prefix});
    // zbarimg ends each symbol with a line break, hence the trim. A page without a code gives an
    // empty text, which the tests use to tell backs from fronts.
    return runTool(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), prefix + QStringLiteral(".png")}).trimmed();
}

// The words of one PDF page's text (pdftotext), in reading order.
QStringList wordsOnPage(const QString& pdf, int page)
{
    // The dash sends the text to standard output. Line and page breaks are folded into single
    // spaces, so a page is compared by its words and not by its layout.
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                 QString::number(page), pdf, QStringLiteral("-")})
        .simplified()
        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A barcode whose content is its counter.
ScenixBarcode* addCounterCode(Canvas* face, int shape, const QRectF& mm, const QString& value, int step,
                              const QString& min, const QString& max, int digits)
{
    // Text source 0 makes the counter the content. Limits and start are texts, the step may be
    // negative, and zeros pad the value up to the given number of digits; with 0 digits a 1 stays
    // "1". The content is refreshed last, after all settings.
    auto* code = qobject_cast<ScenixBarcode*>(addTo(face, OBJ_BARCODE, shape, mm));
    code->setTextScource(0);
    code->setCounter(value);
    code->setIncreaseValue(step);
    code->setMinValue(min);
    code->setMaxValue(max);
    code->setDigitsNum(digits);
    code->setIsJustifyZero(true);
    code->updateBarcodeWithContent();
    return code;
}

// A file that cannot be opened reads as empty, so two absent files would compare equal.
// plainJobWithLayers therefore checks the headers of all its bitmaps before comparing their bytes.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the settings for print marks; to be called before the job starts. The values name the
// table people, the column printed with the mark Y, the key column id and the column at.
void writePrintFlags(const QString& dir)
{
    // Python's configparser writes the file, with its habits switched off: optionxform=str keeps
    // the keys' case and interpolation=None leaves percent signs alone. The escapes are resolved
    // by the C++ compiler, so Python receives the characters themselves.
    const QString script = QStringLiteral(
        "import configparser,sys\n"
        "c=configparser.ConfigParser(interpolation=None)\nc.optionxform=str\n"
        "c['\u6253\u5370\u6807\u8bc6']={'\u6253\u5370\u6807\u8bc6\u8868':'people','\u5b58\u50a8\u6807\u8bc6\u5b57\u6bb5':'printed',"
        "'\u5df2\u6253\u5370\u6807\u8bb0':'Y','\u6253\u5370\u6807\u8bc6\u5b57\u6bb5':'id','\u6253\u5370\u65f6\u95f4':'at',"
        "'\u6253\u5370\u5b8c\u6210\u56de\u5199\u6570\u636e\u5e93':'1'}\n"
        "with open(sys.argv[1],'w',encoding='utf-8') as f: c.write(f)\n");
    runTool(QStringLiteral("python3"), {QStringLiteral("-c"), script, dir + QStringLiteral("/printflag.ini")});
}

// A separate UHF reader: a card is in the field once fed; scripted tag
// write failures by card, and a printer that jams after some cards.
struct FakeUhfWorker : AbstractUHFWorker
{
    // Matched against the number of EPC writes so far, so it counts cards and not records: with
    // two copies, 3 is the first card of record 2.
    QList<int> failingCards; // 1-based
    // The number of feeds that succeed. With 1 the second feed is in error, with 0 the very first.
    int cardsBeforeError = -1; // none
    int writes = 0;
    int feeds = 0;
    int ejects = 0;
    bool cardReady = false;
    // Every attempt is kept, also one that fails, so a test can see which value a lost tag was
    // given.
    QList<QByteArray> epcs;
    QList<QByteArray> users;

    // Acts as a reader beside the printer unless a test sets another kind.
    FakeUhfWorker() { setUHFPrinterType(UHF_Erase); }
    void closePort() override {}
    bool openDevicePort(const QString&) override { return true; }
    bool insertCardToPrint() override
    {
        // Counted before the error is looked up, since isPrinterError compares this very number.
        // With cardsBeforeError at 1, the second call has feeds at 2 and reports no card.
        ++feeds;
        cardReady = !isPrinterError();
        return cardReady;
    }
    // The way out for a card whose write failed; the count tells the tests how many cards were put
    // out unprinted.
    bool ejectCard() override { ++ejects; cardReady = false; return true; }
    // One flag answers both questions: the fake is ready exactly while a fed card waits in the
    // field.
    bool isPrinterIdle() override { return cardReady; }
    bool isCardInReadPosition() override { return cardReady; }
    bool isCardContainerEmpty() override { return false; }
    QByteArray readEPC(int, uint, bool) override { return {}; }
    bool writeEPC(QByteArray epc, uint, bool) override
    {
        ++writes;
        epcs << epc;
        // On failure the card stays in the field until it is ejected, and the message ends up in
        // the card's result line. A successful write clears the flag, so the next card has to be
        // fed first.
        if (failingCards.contains(writes)) {
            m_errMsg = QStringLiteral("tag lost");
            return false;
        }
        cardReady = false;
        return true;
    }
    QByteArray readUser(int, uint, bool) override { return {}; }
    bool writeUser(QByteArray data, uint, bool) override
    {
        // The user bank never fails, so a short list means that the worker held the write back.
        users << data;
        return true;
    }
    QByteArray readTID() override { return {}; }
    QByteArray getKillPassword() override { return {}; }
    bool setKillPassword(const QByteArray&) override { return true; }
    QByteArray getAccessPassword() override { return {}; }
    bool setAccessPassword(const QByteArray&) override { return true; }
    bool killTag(const QByteArray&) override { return true; }
    quint16 getReadPower() override { return 0; }
    bool setReadPower(int) override { return true; }
    quint16 getWritePower() override { return 0; }
    bool setWritePower(int) override { return true; }
    uchar getRegion() override { return 0; }
    bool setRegion(uchar) override { return true; }
    // Feeds only grow, so once the error is there it stays.
    bool isPrinterError() override { return cardsBeforeError >= 0 && feeds > cardsBeforeError; }
};

} // namespace

// Most tests follow one pattern: fill card and dialog, run the job through JobRig, then compare
// the error text, the delivered cards, the reports and the files. Pairs with a _data slot run once
// for each row.
class TestPrintWorker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initLayerTypeLetters(); }
    // Runs before each test and each data row, so settings changed by one job do not reach the
    // next.
    void init() { programSettings = ConfigSettings(); }
    void plainJobWithLayers();
    void layersWithoutContent();
    void targetSize();
    void magneticModes_data();
    void magneticModes();
    void stripeThenPrintHonoursWhatWasPressedDuringTheWrite_data();
    void stripeThenPrintHonoursWhatWasPressedDuringTheWrite();
    void contactlessSkipAndStore();
    void contactlessCardCarriesTheUidItStored_data();
    void contactlessCardCarriesTheUidItStored();
    void browserIsRefreshedUnlessTheSourceRefused_data();
    void browserIsRefreshedUnlessTheSourceRefused();
    void stopDuringSpoolerPoll();
    void printMarksAfterHandOver();
    void uhfBytes_data();
    void uhfBytes();
    void refusedRequests();
    void uhfErase();
    void uhfCardsPrintOnlyTheFacesThatCarrySomething_data();
    void uhfCardsPrintOnlyTheFacesThatCarrySomething();
    void uhfJobEndedBeforeACardLeavesItsRecord_data();
    void uhfJobEndedBeforeACardLeavesItsRecord();
    void uhfRecordMarkedOnlyWhenACardOfItPrinted_data();
    void uhfRecordMarkedOnlyWhenACardOfItPrinted();
    void uhfDatabaseHexThatIsNotWholeBytesWritesNothing();
    void jobKeepsTheRowItWasGiven();
    void sourceThatCannotBeOpenedPrintsNothing_data();
    void sourceThatCannotBeOpenedPrintsNothing();
    void everyCounterStepsFromCardToCard_data();
    void everyCounterStepsFromCardToCard();
};

void TestPrintWorker::plainJobWithLayers()
{
    JobRig rig;
    buildCard(rig.card);
    // The dialog is told the same layers as buildCard put on the card, in the same order.
    rig.dialog->setLayerList({{2, 3}, {3, 3}, {4, 0}});
    // Check 0 stands for the face itself, 1 to 3 for its layers. The back gets just its face.
    rig.dialog->setFrontLayerChecks({0, 1, 2, 3});
    rig.dialog->setBackLayerChecks({0});
    // Without a data source this number decides how many different cards the job has.
    rig.dialog->setDifferentCardsNum(5);
    QVERIFY(rig.run(5, 1, 0));
    QCOMPARE(rig.worker.errorText(), QString());
    // One report for each card and a last one with the number of cards plus one, which closes the
    // job.
    QCOMPARE(rig.reports, (QList<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(rig.clock.sleeps, QList<int>{500});
    QCOMPARE(rig.worker.deliveredCards(), 5);

    const QString pdf = rig.printer.outputFileName();
    // Five cards with two printed sides each.
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("10"));
    const QStringList size = pdfInfo(pdf, QStringLiteral("Page size")).split(QLatin1Char(' '));
    // pdfinfo prints width, "x" and height, hence the entries 0 and 2. 85.6 mm is 242.6 points and
    // 53.98 mm is 153.0; one point of leeway allows for rounding.
    QVERIFY2(size.size() >= 3 && qAbs(size.at(0).toDouble() - 242.6) <= 1 && qAbs(size.at(2).toDouble() - 153.0) <= 1,
             qPrintable(size.join(QLatin1Char(' '))));
    // Looks at pages 1, 4, 7 and 10, so both fronts and backs: odd pages are fronts with the QR
    // code, even ones backs without it.
    for (int page = 1; page <= 10; page += 3)
        QCOMPARE(codesOnPage(pdf, page, rig.env.dir.path()), page % 2 ? QStringLiteral("PLQ-1") : QString());

    // The bitmaps of the chosen layers, one-bit and of the cut target size.
    const QString dir = PrinterDriverOverlayStore::jobDirectory(kJob) + QLatin1Char('/');
    // The leading number is the page, so the fronts are 1, 3, 5, 7 and 9. The counter's layer is
    // listed for every card, the two layers that do not change for the first one.
    const QStringList names = {QStringLiteral("1_U_1"), QStringLiteral("1_U_2"), QStringLiteral("1_O_1"),
                               QStringLiteral("3_U_1"), QStringLiteral("5_U_1"), QStringLiteral("7_U_1"), QStringLiteral("9_U_1")};
    // Reads the bitmap headers without Qt: width and height as 32-bit values at offset 18, bits
    // per pixel at offset 28. The height may be negative, which in a BMP means rows stored from
    // the top, hence abs.
    const QString script = QStringLiteral(
        "import struct,sys\n"
        "for p in sys.argv[1:]:\n"
        "  b=open(p,'rb').read()\n"
        "  w,h=struct.unpack('<ii',b[18:26]); bpp=struct.unpack('<H',b[28:30])[0]\n"
        "  print(b[:2].decode(),w,abs(h),bpp)\n");
    QStringList paths;
    for (const QString& n : names)
        paths << dir + n + QStringLiteral(".bmp");
    const QString headers = runTool(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + paths);
    // All seven files must show the same line, since the count is compared with the number of
    // names.
    QCOMPARE(headers.count(QStringLiteral("BM 1011 637 1\n")), names.size());
    QVERIFY(!QFileInfo::exists(dir + QStringLiteral("2_U_1.bmp")));
    // Counter 0, 5, 10, 12, 12 on cards 1 to 5.
    QVERIFY(fileBytes(paths.at(3)) != fileBytes(paths.at(0)));
    QVERIFY(fileBytes(paths.at(4)) != fileBytes(paths.at(3)));
    QCOMPARE(fileBytes(paths.at(5)), fileBytes(paths.at(6)));
    QVERIFY(fileBytes(paths.at(5)) != fileBytes(paths.at(4)));
    // The GUI card is not stepped by the job.
    auto* counter = qobject_cast<ScenixText*>(rig.card.frontOverlayer(0)->objManage()->objList().first());
    QCOMPARE(counter->fontCounter(), QStringLiteral("0"));

    auto key = winsys::RegistryStore::open(PrinterDriverOverlayStore::keyPath(QString(), kJob));
    // The registry holds the directory without the slash at its end, so that is cut off before
    // comparing.
    QCOMPARE(key->value(QStringLiteral("Overlayer_Dir")).toString(), PrinterDriverOverlayStore::driverPath(dir.chopped(1)));
    QCOMPARE(key->value(QStringLiteral("9_U_1")).toString(), PrinterDriverOverlayStore::driverPath(paths.at(6)));
    // The back has no layer, so neither a file nor a registry value may exist for page 2.
    QVERIFY(!key->contains(QStringLiteral("2_U_1")));
}

void TestPrintWorker::layersWithoutContent()
{
    JobRig rig;
    buildCard(rig.card);
    rig.dialog->setLayerList({{2, 3}, {3, 3}, {4, 0}});
    // The face is left out and just the second layer is chosen. Nothing is chosen for the back, so
    // each card is one page.
    rig.dialog->setFrontLayerChecks({2});
    rig.dialog->setBackLayerChecks({});
    QVERIFY(rig.run(2, 1, 0));
    const QString pdf = rig.printer.outputFileName();
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
    // The call also leaves page1.png in the directory, which the next lines open.
    QCOMPARE(codesOnPage(pdf, 1, rig.env.dir.path()), QString());
    const QImage page(rig.env.path(QStringLiteral("page1.png")));
    QVERIFY(!page.isNull());
    // A white face: the layer goes only as a bitmap.
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    // Looks for the darkest pixel of the whole page. Anything printed would be far below 240; the
    // gap up to 255 allows for slight differences in rendering.
    int darkest = 255;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            darkest = qMin(darkest, int(grey.constScanLine(y)[x]));
    QVERIFY2(darkest > 240, qPrintable(QString::number(darkest)));
    const QString dir = PrinterDriverOverlayStore::jobDirectory(kJob) + QLatin1Char('/');
    // The number at the end counts the chosen layers, so the card's second layer becomes U_1 and
    // there is no U_2. With one page to a card, the second card's bitmap starts with 2.
    QVERIFY(QFileInfo::exists(dir + QStringLiteral("1_U_1.bmp")));
    QVERIFY(QFileInfo::exists(dir + QStringLiteral("2_U_1.bmp")));
    QVERIFY(!QFileInfo::exists(dir + QStringLiteral("1_U_2.bmp")));
}

// 85.6 / 25.4 * 300 = 1011.02 and 53.98 / 25.4 * 300 = 637.56. The size in whole pixels is cut and
// not rounded, so the height is 637 and not 638.
void TestPrintWorker::targetSize()
{
    const QRectF target = PrintThreadObject::targetRect(300, QSizeF(85.6, 53.98));
    QVERIFY(qAbs(target.width() - 1011.02) < 0.01);
    QVERIFY(qAbs(target.height() - 637.56) < 0.01);
    QCOMPARE(QSize(int(target.width()), int(target.height())), QSize(1011, 637));
}

// In modes 5 and 6 a delivered card n is reported as n + 1, and the job closes with the total
// number of cards plus one. Mode 4 reports 1, 2, 3 and then 4 for three cards.
void TestPrintWorker::magneticModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("emptyTrackRows");  // rows whose track 1 is empty
    QTest::addColumn<QStringList>("magneticErrors");
    QTest::addColumn<int>("writes");
    QTest::addColumn<int>("delivered");
    QTest::addColumn<QList<int>>("reports");
    QTest::addColumn<QString>("error");
    // Record 3 has nothing to write, so the job ends there with two cards written and printed. The
    // closing report is still 5, for the four records asked for.
    QTest::newRow("6: empty track on record 3") << 6 << 4 << 1 << QStringLiteral("3") << QStringList() << 2 << 2
                                               << QList<int>{2, 3, 5} << QStringLiteral("Article 3 Record:Track 1 data is empty");
    // Each copy is a card with its own stripe, so two records with three copies need six writes.
    // The closing 7 repeats the report of the last card.
    QTest::newRow("5: 2 records, 3 copies") << 5 << 2 << 3 << QString() << QStringList() << 6 << 6
                                           << QList<int>{2, 3, 4, 5, 6, 7, 7} << QString();
    // The first, empty entry lets card 1 through. The failed second write counts as a write but
    // not as a delivered card, and the error carries the record's number.
    QTest::newRow("5: write fails on card 2") << 5 << 2 << 1 << QString() << QStringList{QString(), QStringLiteral("jammed")} << 2 << 1
                                             << QList<int>{2, 3} << QStringLiteral("Article 2 Record:jammed");
    QTest::newRow("4: one write, one job") << 4 << 3 << 1 << QString() << QStringList() << 1 << 3
                                          << QList<int>{1, 2, 3, 4} << QString();
    // In mode 4 the single write comes before any printing, so its failure is reported without a
    // record number and with no progress report at all.
    QTest::newRow("4: write fails") << 4 << 3 << 1 << QString() << QStringList{QStringLiteral("no stripe")} << 1 << 0
                                   << QList<int>{} << QStringLiteral("no stripe");
}

void TestPrintWorker::magneticModes()
{
    QFETCH(int, mode);
    QFETCH(int, records);
    QFETCH(int, copies);
    QFETCH(QString, emptyTrackRows);
    QFETCH(QStringList, magneticErrors);
    QFETCH(int, writes);
    QFETCH(int, delivered);
    QFETCH(QList<int>, reports);
    QFETCH(QString, error);
    JobRig rig;
    const QString file = rig.env.path(QStringLiteral("ext.db"));
    QString sql = QStringLiteral("CREATE TABLE people (id TEXT, t1 TEXT);");
    // The track of row i holds "T" and its number, or nothing if the row is listed as empty. The
    // digits are searched in one string, which is enough for these few records.
    for (int i = 1; i <= records; ++i)
        sql += QStringLiteral("INSERT INTO people VALUES ('k%1', '%2');")
                   .arg(i)
                   .arg(emptyTrackRows.contains(QString::number(i)) ? QString() : QStringLiteral("T%1").arg(i));
    sqlite3(file, sql);
    auto db = openSqlite(file);
    QVERIFY(db);
    rig.card.setExternalSource(db.get());
    rig.card.m_magneticTable = QStringLiteral("people");
    rig.card.m_trackField1 = QStringLiteral("t1");
    rig.card.m_magneticEntity.track1 = true;
    // The card's own track text. Mode 4 writes it as it stands, while the modes that write each
    // card take the track from the record.
    rig.card.m_magneticEntity.trackData1 = QStringLiteral("ONCE");
    rig.dialog->setTableName(QStringLiteral("people"));
    rig.dialog->setDataSource(db.get(), false);
    rig.dialog->setStartRecord(1);
    rig.dialog->setEndRecord(records);
    // One entry for each write in turn; an empty text, or no entry left, is a success.
    rig.services.magneticErrors = magneticErrors;
    QVERIFY(rig.run(records, copies, mode));
    QCOMPARE(rig.worker.errorText(), error);
    QCOMPARE(rig.services.writes.size(), writes);
    QCOMPARE(rig.worker.deliveredCards(), delivered);
    QCOMPARE(rig.reports, reports);
    if (mode == 4) {
        QCOMPARE(rig.services.writes.first().trackData1, QStringLiteral("ONCE"));
    } else {
        for (int w = 0; w < writes; ++w)
            QCOMPARE(rig.services.writes.at(w).operation, mode == 6 ? 3 : 2);
        if (mode == 5 && error.isEmpty()) {
            // With three copies, writes 0 to 2 belong to record 1, so write 3 is the first of
            // record 2.
            QCOMPARE(rig.services.writes.at(3).trackData1, QStringLiteral("T2"));
            // One long wait of 6000 ms for each of the six cards; the fake clock records it
            // without the test having to sit through it.
            QCOMPARE(rig.clock.sleeps.count(6000), 6);
        }
    }
    db->close();
}

// A Stop lets the card whose stripe was written go out and then closes the job, so the reports
// jump from 1 to 4. A Pause loses nothing: all three cards print after two turns of waiting.
void TestPrintWorker::stripeThenPrintHonoursWhatWasPressedDuringTheWrite_data()
{
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("delivered");
    QTest::addColumn<QList<int>>("reports");
    QTest::addColumn<int>("pauseTurns");
    QTest::newRow("Stop: the written card prints, no other") << true << 1 << QList<int>{1, 4} << 0;
    QTest::newRow("Pause: held after the written card") << false << 3 << QList<int>{1, 2, 3, 4} << 2;
}

// One stripe is written, then the cards print as one job: a Stop or Pause
// pressed on the monitor while the stripe is written still holds once the
// printing begins, after the card whose stripe was written.
void TestPrintWorker::stripeThenPrintHonoursWhatWasPressedDuringTheWrite()
{
    QFETCH(bool, stop);
    QFETCH(int, delivered);
    QFETCH(QList<int>, reports);
    QFETCH(int, pauseTurns);
    JobRig rig;
    rig.card.m_magneticEntity.track1 = true;
    rig.card.m_magneticEntity.trackData1 = QStringLiteral("ONCE");
    rig.dialog->setDifferentCardsNum(3);
    // Presses the button while the stripe is being written, which is before the printing part of
    // the job has begun. If that part cleared the flags at its start, the press would be lost.
    rig.services.duringWrite = [&](int) { (stop ? rig.worker.stopFlag() : rig.worker.pauseFlag())->store(true); };
    // Resumed on the second turn of the pause.
    rig.clock.onSleep = [&](int, int ms) {
        if (ms == 100 && rig.clock.sleeps.count(100) == pauseTurns)
            rig.worker.pauseFlag()->store(false);
    };
    QVERIFY(rig.run(3, 1, 4));
    QCOMPARE(rig.worker.errorText(), QString());
    QCOMPARE(rig.services.writes.size(), 1);
    QCOMPARE(rig.worker.deliveredCards(), delivered);
    // The back is empty, so there is one page to a card and the page count equals the cards
    // delivered.
    QCOMPARE(pdfPageCount(rig.printer.outputFileName()), delivered);
    QCOMPARE(rig.reports, reports);
    QCOMPARE(rig.clock.sleeps.count(100), pauseTurns);
}

void TestPrintWorker::contactlessSkipAndStore()
{
    JobRig rig;
    const QString file = rig.env.path(QStringLiteral("ext.db"));
    sqlite3(file, QStringLiteral("CREATE TABLE people (id TEXT, uid TEXT);"
                                 "INSERT INTO people VALUES ('k1', NULL); INSERT INTO people VALUES ('k2', NULL);"));
    auto db = openSqlite(file);
    QVERIFY(db);
    rig.card.setExternalSource(db.get());
    rig.card.m_uidTable = QStringLiteral("people");
    rig.card.m_uidKeyField = QStringLiteral("id");
    rig.card.m_uidField = QStringLiteral("uid");
    // One key for each record in order, used to find the row that takes the UID.
    rig.card.m_uidKeyValues = {QStringLiteral("k1"), QStringLiteral("k2")};
    rig.dialog->setDataSource(db.get(), false);
    rig.dialog->setStartRecord(1);
    rig.dialog->setEndRecord(2);
    // An answer that starts with an exclamation mark is a read error. Three answers serve two
    // records: the first card is skipped and its record tried again with the next one.
    rig.services.uidAnswers = QStringList{QStringLiteral("!no card in the field"), QStringLiteral("04A1B2C3"), QStringLiteral("04D4E5F6")};
    QStringList asked;
    // The worker waits for the finish signal, so the answer must be set before that is emitted.
    // The lambda runs in the test's thread, as the question box of the window would.
    QObject::connect(&rig.worker, &PrintThreadObject::showIsSkipCardTipSignal, &rig.context, [&] {
        asked << rig.worker.errorText();
        rig.worker.setSkipCardAnswer(true);
        emit rig.worker.showIsSkipCardTipfinish();
    });
    QObject::connect(&rig.worker, &PrintThreadObject::writeUidToDBSignal, &rig.context, [&](const QString& uid) {
        // Storing happens in the test's thread through the window's card. The returned text, empty
        // on success, is put where the worker looks for it before the finish signal lets it go on.
        rig.worker.setErrorText(rig.worker.storeUid(&rig.card, uid));
        emit rig.worker.writeUidToDBfinish();
    });
    QVERIFY(rig.run(2, 1, 7));
    QCOMPARE(rig.worker.errorText(), QString());
    QCOMPARE(asked, QStringList{QStringLiteral("no card in the field")});
    // The skipped card was put out, and both records still got a card.
    QCOMPARE(rig.services.ejects, 1);
    QCOMPARE(rig.worker.deliveredCards(), 2);
    QCOMPARE(rig.reports, (QList<int>{2, 3, 3}));
    // k1 has the first UID that was really read; the failed read used up no record.
    QCOMPARE(sqlite3(file, QStringLiteral("SELECT id || '=' || uid FROM people ORDER BY id")),
             QStringLiteral("k1=04A1B2C3\nk2=04D4E5F6"));

    // Answered No: the read error ends the job, numbered by its card.
    db->close();
    db = openSqlite(file);
    rig.card.setExternalSource(db.get());
    rig.dialog->setDataSource(db.get(), false);
    rig.services.uidAnswers = QStringList{QStringLiteral("!reader gone")};
    // The earlier handler must go first, or both would run and the worker would get two answers.
    QObject::disconnect(&rig.worker, &PrintThreadObject::showIsSkipCardTipSignal, &rig.context, nullptr);
    QObject::connect(&rig.worker, &PrintThreadObject::showIsSkipCardTipSignal, &rig.context, [&] {
        rig.worker.setSkipCardAnswer(false);
        emit rig.worker.showIsSkipCardTipfinish();
    });
    QVERIFY(rig.run(2, 1, 7));
    QCOMPARE(rig.worker.errorText(), QStringLiteral("Article 1 Record:reader gone"));
    db->close();
}

void TestPrintWorker::contactlessCardCarriesTheUidItStored_data()
{
    QTest::addColumn<int>("copies");
    QTest::newRow("one copy") << 1;
    QTest::newRow("two copies, each its own card") << 2;
}

// The UID read from the card goes into its record and is printed on that
// same card, not the value the record held before.
void TestPrintWorker::contactlessCardCarriesTheUidItStored()
{
    QFETCH(int, copies);
    JobRig rig;
    // The record starts with the value "OLD", so a card printed before its own UID was stored and
    // read back would show it.
    const QString file = rig.env.path(QStringLiteral("ext.db"));
    sqlite3(file, QStringLiteral("CREATE TABLE people (id TEXT, uid TEXT); INSERT INTO people VALUES ('k1', 'OLD');"));
    auto db = openSqlite(file);
    QVERIFY(db);
    auto* text = qobject_cast<ScenixText*>(addTo(rig.card.frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 5, 60, 10)));
    text->setFontPtSz(20);
    text->setTextSource(3);
    text->setFontTable(QStringLiteral("people"));
    text->setFontField(QStringLiteral("uid"));
    rig.card.setExternalSource(db.get());
    // The text shows the old value before the job starts, as in a window that has the record open.
    rig.card.refreshRecord();
    rig.card.m_uidTable = QStringLiteral("people");
    rig.card.m_uidKeyField = QStringLiteral("id");
    rig.card.m_uidField = QStringLiteral("uid");
    rig.card.m_uidKeyValues = {QStringLiteral("k1")};
    rig.dialog->setDataSource(db.get(), false);
    rig.dialog->setStartRecord(1);
    rig.dialog->setEndRecord(1);
    // The second answer is used in the row with two copies, where each copy is a card with a UID
    // of its own.
    rig.services.uidAnswers = QStringList{QStringLiteral("04A1B2C3"), QStringLiteral("04D4E5F6")};
    // Each card's own job overwrites the file: the pages are read per card.
    QStringList printed;
    // The direct connection runs this in the worker's thread at the moment of the report, before
    // the next card's job can overwrite the file. A queued one would read whatever the file holds
    // by then.
    QObject::connect(&rig.worker, &PrintThreadObject::changedCurrentPrintRecord, &rig.worker,
                     [&](int) { printed << wordsOnPage(rig.printer.outputFileName(), 1).join(QLatin1Char(' ')); },
                     Qt::DirectConnection);
    QObject::connect(&rig.worker, &PrintThreadObject::writeUidToDBSignal, &rig.context, [&](const QString& uid) {
        rig.worker.setErrorText(rig.worker.storeUid(&rig.card, uid));
        emit rig.worker.writeUidToDBfinish();
    });
    QVERIFY(rig.run(1, copies, 7));
    QCOMPARE(rig.worker.errorText(), QString());
    const QStringList expected = copies == 1 ? QStringList{QStringLiteral("04A1B2C3")}
                                             : QStringList{QStringLiteral("04A1B2C3"), QStringLiteral("04D4E5F6")};
    // The closing report adds one more reading of the last page, so just the first entries, one
    // for each copy, are compared.
    QCOMPARE(printed.mid(0, copies).join(QLatin1Char('|')), expected.join(QLatin1Char('|')));
    // Both copies write to the same record, so the last UID stays.
    QCOMPARE(sqlite3(file, QStringLiteral("SELECT uid FROM people")), expected.last());
    db->close();
}

// The browser is refreshed after success and after a read error; the one case without it is a
// source that turned the UID down.
void TestPrintWorker::browserIsRefreshedUnlessTheSourceRefused_data()
{
    QTest::addColumn<QString>("storeAnswer"); // empty: the UID is stored
    QTest::addColumn<QString>("readerAnswer");
    QTest::addColumn<int>("refreshes");
    QTest::newRow("stored") << QString() << QStringLiteral("04A1B2C3") << 1;
    QTest::newRow("reader gone") << QString() << QStringLiteral("!reader gone") << 1;
    QTest::newRow("source silent") << QStringLiteral("Lost connection to server during query")
                                   << QStringLiteral("04A1B2C3") << 0;
}

// After a UID job the browser reads the table again, to show what was
// stored; not when the source has just refused the UID: the job's message
// said so, and another ask would wait on the server a second time.
void TestPrintWorker::browserIsRefreshedUnlessTheSourceRefused()
{
    QFETCH(QString, storeAnswer);
    QFETCH(QString, readerAnswer);
    QFETCH(int, refreshes);
    JobRig rig;
    const QString file = rig.env.path(QStringLiteral("ext.db"));
    sqlite3(file, QStringLiteral("CREATE TABLE people (id TEXT, uid TEXT); INSERT INTO people VALUES ('k1', NULL);"));
    auto db = openSqlite(file);
    QVERIFY(db);
    rig.card.setExternalSource(db.get());
    rig.card.m_uidTable = QStringLiteral("people");
    rig.card.m_uidKeyField = QStringLiteral("id");
    rig.card.m_uidField = QStringLiteral("uid");
    rig.card.m_uidKeyValues = {QStringLiteral("k1")};
    rig.dialog->setDataSource(db.get(), false);
    rig.dialog->setStartRecord(1);
    rig.dialog->setEndRecord(1);
    rig.services.uidAnswers = QStringList{readerAnswer};
    QObject::connect(&rig.worker, &PrintThreadObject::showIsSkipCardTipSignal, &rig.context, [&] {
        rig.worker.setSkipCardAnswer(false);
        emit rig.worker.showIsSkipCardTipfinish();
    });
    QObject::connect(&rig.worker, &PrintThreadObject::writeUidToDBSignal, &rig.context, [&](const QString& uid) {
        // A text in the row takes the place of storing, as if the server had answered with that
        // error.
        rig.worker.setErrorText(storeAnswer.isEmpty() ? rig.worker.storeUid(&rig.card, uid) : storeAnswer);
        emit rig.worker.writeUidToDBfinish();
    });
    QSignalSpy refreshed(&rig.worker, &PrintThreadObject::updateInfoTabPage);
    QVERIFY(rig.run(1, 1, 7));
    QCOMPARE(refreshed.size(), refreshes);
    // Just the first row may end without an error text. A refused read and a refused store must
    // both stay visible, whether or not the browser is refreshed.
    QCOMPARE(rig.worker.errorText().isEmpty(), readerAnswer == QStringLiteral("04A1B2C3") && storeAnswer.isEmpty());
    if (refreshes)
        QCOMPARE(refreshed.first().at(1).toString(), QStringLiteral("people"));
    db->close();
}

void TestPrintWorker::stopDuringSpoolerPoll()
{
    JobRig rig;
    // The numbers are the jobs left in the queue at each poll. They never reach zero, so without
    // Stop the worker would go on waiting.
    rig.services.queueCounts = {2, 2, 2, 2, 2, 2, 2, 2};
    // The second poll's wait presses Stop.
    rig.clock.onSleep = [&](int, int ms) {
        if (ms == 500 && rig.clock.sleeps.count(500) == 2)
            rig.worker.stopFlag()->store(true);
    };
    QVERIFY(rig.run(3, 1, 5));
    // No second stripe is written after Stop. The first card had already gone to the spooler, so
    // it counts as delivered, and the closing report is still the total plus one.
    QCOMPARE(rig.services.writes.size(), 1);
    QCOMPARE(rig.worker.deliveredCards(), 1);
    QCOMPARE(rig.services.queuePolls, 3);
    QCOMPARE(rig.reports.last(), 4);

    // A queue that cannot be read ends the job with a text, after the card
    // the spooler took: the text names the first card not printed.
    rig.clock.onSleep = nullptr;
    // One job in the queue at the first poll, then -1, a queue that cannot be read. The poll
    // counter starts over for the new list.
    rig.services.queueCounts = {1, -1};
    rig.services.queuePolls = 0;
    QVERIFY(rig.run(3, 1, 5));
    QVERIFY2(rig.worker.errorText().startsWith(QStringLiteral("Article 2 Record:The print queue")), qPrintable(rig.worker.errorText()));
    QCOMPARE(rig.worker.deliveredCards(), 1);
}

void TestPrintWorker::printMarksAfterHandOver()
{
    JobRig rig;
    // The settings must be there before the job runs, or no marks would be written.
    writePrintFlags(rig.env.dir.path());
    const QString file = rig.env.path(QStringLiteral("ext.db"));
    QString sql = QStringLiteral("CREATE TABLE people (id TEXT, printed TEXT, at TEXT);");
    for (int i = 1; i <= 5; ++i)
        sql += QStringLiteral("INSERT INTO people VALUES ('k%1', NULL, NULL);").arg(i);
    sqlite3(file, sql);
    auto db = openSqlite(file);
    QVERIFY(db);
    rig.card.setExternalSource(db.get());
    rig.dialog->setDataSource(db.get(), false);
    rig.dialog->setStartRecord(1);
    rig.dialog->setEndRecord(5);
    QVERIFY(rig.run(5, 1, 0));
    QCOMPARE(sqlite3(file, QStringLiteral("SELECT group_concat(id) FROM people WHERE printed = 'Y'")),
             QStringLiteral("k1,k2,k3,k4,k5"));

    // Stop after two cards: the two that reached the spooler are marked.
    sqlite3(file, QStringLiteral("UPDATE people SET printed = NULL, at = NULL"));
    // Runs in the worker's thread as soon as card 2 is reported, so Stop is set before card 3
    // begins. Queued to the test's thread it might come several cards late.
    QObject::connect(&rig.worker, &PrintThreadObject::changedCurrentPrintRecord, &rig.worker,
                     [&](int n) {
                         if (n == 2)
                             rig.worker.stopFlag()->store(true);
                     },
                     Qt::DirectConnection);
    QVERIFY(rig.run(5, 1, 0));
    QCOMPARE(rig.worker.deliveredCards(), 2);
    QCOMPARE(sqlite3(file, QStringLiteral("SELECT group_concat(id) FROM people WHERE printed = 'Y'")),
             QStringLiteral("k1,k2"));

    // A job the printer cannot take marks nothing.
    sqlite3(file, QStringLiteral("UPDATE people SET printed = NULL, at = NULL"));
    // The directory does not exist, so the PDF cannot be created and no card is handed over. The
    // marks must follow the hand-over and not the request.
    rig.printer.setOutputFileName(rig.env.path(QStringLiteral("no/such/dir/job.pdf")));
    QVERIFY(rig.run(5, 1, 0));
    QVERIFY(!rig.worker.errorText().isEmpty());
    QCOMPARE(rig.worker.deliveredCards(), 0);
    QCOMPARE(sqlite3(file, QStringLiteral("SELECT count(*) FROM people WHERE printed = 'Y'")), QStringLiteral("0"));
    // The worker wrote to this file while the test held its own connection to it, so the database
    // is also checked as a whole.
    QCOMPARE(sqlite3(file, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    db->close();
}

// The text column serves as counter text or as date format, depending on the source. An empty
// expected value means that the test works it out from today's date.
void TestPrintWorker::uhfBytes_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("text");   // counter text or date format
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("expectedHex"); // for Python's bytes.fromhex
    // As text, 41 is padded to "000041" and each character becomes one byte: 30 30 30 30 34 31.
    QTest::newRow("counter text") << 3 << QStringLiteral("41") << 6 << false << QStringLiteral("303030303431");
    // As hex data the same six digits are three bytes, 00 00 41, and a zero byte is added at the
    // end to make the number of bytes even.
    QTest::newRow("counter hex, padded") << 3 << QStringLiteral("41") << 6 << true << QStringLiteral("00004100");
    QTest::newRow("fixed bytes") << 0 << QString() << 0 << false << QStringLiteral("e2003412");
    QTest::newRow("date yyyyMMdd") << 2 << QStringLiteral("yyyyMMdd") << 0 << false << QString();
    QTest::newRow("date yyMMdd, padded") << 2 << QStringLiteral("yyMMdd") << 0 << false << QString();
}

void TestPrintWorker::uhfBytes()
{
    QFETCH(int, source);
    QFETCH(QString, text);
    QFETCH(int, digits);
    QFETCH(bool, hex);
    QFETCH(QString, expectedHex);
    JobRig rig;
    // The item is not added to any canvas, so the test owns it.
    std::unique_ptr<ScenixPicture> item(qobject_cast<ScenixPicture*>(CanvasFactory::factory(OBJ_PICTURE, SHAPE_UHF_RFID)));
    QVERIFY(item);
    item->setIsEpcCheck(true);
    item->setEpcSourceType(UHF_SOURCETYPE(source));
    item->setEpcCounterText(text);
    item->setEpcCounterDigits(digits);
    item->setIsEpcCounterHexData(hex);
    // Counter and date settings are filled in for every row; the source type decides which of them
    // the worker reads.
    item->setEpcDateTimeFormat(text);
    item->setEpcWriteArray(QByteArray::fromHex("e2003412"));
    // The thread is never started: epcData is called directly, with mode 0 and no reader.
    rig.worker.configure(rig.dialog.get(), &rig.printer, &rig.card, 1, 1, false, 0, item.get(), nullptr);
    // The date is taken before the worker builds its bytes and compared again afterwards. If the
    // day changed in between, the expected value could be wrong, so the row is skipped.
    const QDate before = QDate::currentDate();
    const QByteArray bytes = rig.worker.epcData();
    if (source == 2) {
        QByteArray digitsText = before.toString(text).toLatin1();
        // Four hex digits are two bytes. yyyyMMdd has eight digits and fits; yyMMdd has six, three
        // bytes, and gets "00" added at the end.
        if (digitsText.size() % 4)
            digitsText += "00";
        expectedHex = QString::fromLatin1(digitsText);
        if (QDate::currentDate() != before)
            QSKIP("midnight passed");
    }
    // Python parses the expected digits on its own, so a text that is not valid hex gives an empty
    // result and cannot pass by chance.
    const QString python = runTool(QStringLiteral("python3"),
                                   {QStringLiteral("-c"), QStringLiteral("import sys;print(bytes.fromhex(sys.argv[1]).hex())"), expectedHex}).trimmed();
    QCOMPARE(QString::fromLatin1(bytes.toHex()), python);
    QCOMPARE(bytes.size() % 2, 0);
    // The item's user bank was not switched on, so there is nothing to write to it.
    QCOMPARE(rig.worker.userData(), QByteArray());
}

void TestPrintWorker::refusedRequests()
{
    JobRig rig;
    // Mode 1 without a UHF item or a reader cannot be done: an error text, no report, and no
    // output file.
    QVERIFY(rig.run(1, 1, 1));
    QVERIFY(!rig.worker.errorText().isEmpty());
    QCOMPARE(rig.reports, QList<int>());
    QVERIFY(!QFileInfo::exists(rig.printer.outputFileName()));

    // A painter that cannot open says so.
    rig.printer.setOutputFileName(QString());
    // Set after the name, since QPrinter can change its format along with the file name. A PDF
    // printer without a file name then fails when painting begins.
    rig.printer.setOutputFormat(QPrinter::PdfFormat);
    QVERIFY(rig.run(1, 1, 0));
    QCOMPARE(rig.worker.errorText(), QStringLiteral("painter start failure"));
}

void TestPrintWorker::uhfErase()
{
    JobRig rig;
    std::unique_ptr<ScenixPicture> item(qobject_cast<ScenixPicture*>(CanvasFactory::factory(OBJ_PICTURE, SHAPE_UHF_RFID)));
    item->setIsEpcCheck(true);
    item->setEpcSourceType(UHF_SOURCE_COUNTER);
    item->setEpcCounterText(QStringLiteral("7"));
    // Four digits read as hex make two bytes, so 7 becomes 00 07.
    item->setEpcCounterDigits(4);
    item->setIsEpcCounterHexData(true);
    FakeUhfWorker uhf;
    // The second tag fails; the cards before and after it must be written all the same.
    uhf.failingCards = {2};
    rig.worker.configure(rig.dialog.get(), &rig.printer, &rig.card, 3, 1, false, 1, item.get(), &uhf);
    // Mode 1 was asked for; the kind of reader turns it into 2 here and into 3 for a reader inside
    // the printer.
    QCOMPARE(rig.worker.jobMode(), 2);
    // Started by hand, because JobRig::run passes no reader to configure.
    rig.finished = false;
    rig.thread.start();
    QVERIFY(QTest::qWaitFor([&] { return rig.finished; }, 240000));
    rig.thread.quit();
    rig.thread.wait();
    QCOMPARE(rig.worker.errorText(), QString());
    QCOMPARE(uhf.writes, 3);
    QCOMPARE(uhf.ejects, 1);
    QCOMPARE(rig.worker.deliveredCards(), 2);
    // The failed card uses up its number: 8 was tried on it, and the next card gets 9 and not 8
    // again.
    QCOMPARE(uhf.epcs, (QList<QByteArray>{QByteArray::fromHex("0007"), QByteArray::fromHex("0008"), QByteArray::fromHex("0009")}));
    // The job writes the stepped counter back to the item, unlike the counter on the card in
    // plainJobWithLayers. Three numbers from 7 on leave 10 as the next one.
    QCOMPARE(item->epcCounterText(), QStringLiteral("10"));
    const QStringList lines = rig.worker.uhfResultLines();
    QCOMPARE(lines.size(), 3);
    // The lines are compared to the last space and line break, each starting with the number of
    // its card. The failed one carries the reader's own message.
    QCOMPARE(lines.at(0), QString::fromUtf8("第1张\n Epc: Success  \n\r\n"));
    QCOMPARE(lines.at(1), QString::fromUtf8("第2张\n Epc: Failure  tag lost\n\r\n"));
    QCOMPARE(rig.reports.last(), 4);
}

// A reader inside the printer and one beside it take different job modes, so the page count is
// checked in both.
void TestPrintWorker::uhfCardsPrintOnlyTheFacesThatCarrySomething_data()
{
    QTest::addColumn<int>("readerKind");
    QTest::addColumn<bool>("backObject");
    QTest::addColumn<int>("pages"); // of the card's own print job
    QTest::newRow("reader beside the printer, one-sided") << int(UHF_Erase) << false << 1;
    QTest::newRow("reader in the printer, one-sided") << int(UHF_Direct) << false << 1;
    QTest::newRow("reader in the printer, two-sided") << int(UHF_Direct) << true << 2;
}

// A UHF card whose back carries nothing is one page: on a one-sided queue a
// second page would take a second card from the hopper and print it blank.
void TestPrintWorker::uhfCardsPrintOnlyTheFacesThatCarrySomething()
{
    QFETCH(int, readerKind);
    QFETCH(bool, backObject);
    QFETCH(int, pages);
    JobRig rig;
    auto* code = qobject_cast<ScenixBarcode*>(addTo(rig.card.frontCanvas(), OBJ_BARCODE, SHAPE_BARCODE_2D, QRectF(5, 5, 30, 30)));
    code->setContentText(QStringLiteral("TAG-1"));
    code->updateBarcodeWithContent();
    // A single shape is enough to make the back count as printed.
    if (backObject)
        addTo(rig.card.backCanvas(), OBJ_SHAPE, SHAPE_RECT, QRectF(10, 10, 30, 20));
    std::unique_ptr<ScenixPicture> item(qobject_cast<ScenixPicture*>(CanvasFactory::factory(OBJ_PICTURE, SHAPE_UHF_RFID)));
    item->setIsEpcCheck(true);
    item->setEpcSourceType(UHF_SOURCE_HEX);
    item->setEpcWriteArray(QByteArray::fromHex("e2003412"));
    FakeUhfWorker uhf;
    // Replaces the kind that the fake's constructor set. It must happen before configure, which
    // picks the job mode from it.
    uhf.setUHFPrinterType(UHF_PrinterType(readerKind));
    rig.worker.configure(rig.dialog.get(), &rig.printer, &rig.card, 1, 1, false, 1, item.get(), &uhf);
    QCOMPARE(rig.worker.jobMode(), readerKind == int(UHF_Direct) ? 3 : 2);
    rig.thread.start();
    QVERIFY(QTest::qWaitFor([&] { return rig.finished; }, 240000));
    rig.thread.quit();
    rig.thread.wait();
    QCOMPARE(rig.worker.errorText(), QString());
    QCOMPARE(uhf.writes, 1);
    QCOMPARE(rig.worker.deliveredCards(), 1);
    const QString pdf = rig.printer.outputFileName();
    QCOMPARE(pdfPageCount(pdf), pages);
    // The one page that is left must be the front, as its code shows.
    QCOMPARE(pdfPageCodes(pdf, 1, rig.env.dir.path()), QStringLiteral("TAG-1"));
}

// The EPC list tells how many cards reached the reader. The counter starts at 7 and may move on by
// just that many: to 8 after one card, not at all after none.
void TestPrintWorker::uhfJobEndedBeforeACardLeavesItsRecord_data()
{
    QTest::addColumn<int>("cardsBeforeError"); // -1: no error
    QTest::addColumn<bool>("stopAfterFirst");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QStringList>("epcs");
    QTest::addColumn<QString>("counter");
    QTest::newRow("printer error before the second card")
        << 1 << false << QStringLiteral("k1") << QStringList{"0007"} << QStringLiteral("8");
    QTest::newRow("printer error before the first card")
        << 0 << false << QString() << QStringList() << QStringLiteral("7");
    QTest::newRow("Stop while the first card prints")
        << -1 << true << QStringLiteral("k1") << QStringList{"0007"} << QStringLiteral("8");
}

// A UHF job of records 1-3 ended by the printer or by Stop before a card of
// a record reached the reader: that record gets no print mark, no counter
// step, and the window's card is not stepped past it.
void TestPrintWorker::uhfJobEndedBeforeACardLeavesItsRecord()
{
    QFETCH(int, cardsBeforeError);
    QFETCH(bool, stopAfterFirst);
    QFETCH(QString, marked);
    QFETCH(QStringList, epcs);
    QFETCH(QString, counter);
    JobRig rig;
    writePrintFlags(rig.env.dir.path());
    const QString file = rig.env.path(QStringLiteral("ext.db"));
    sqlite3(file, QStringLiteral("CREATE TABLE people (id TEXT, printed TEXT, at TEXT);"
                                 "INSERT INTO people VALUES ('k1', NULL, NULL), ('k2', NULL, NULL), ('k3', NULL, NULL);"));
    auto db = openSqlite(file);
    QVERIFY(db);
    rig.card.setExternalSource(db.get());
    rig.dialog->setDataSource(db.get(), false);
    rig.dialog->setStartRecord(1);
    rig.dialog->setEndRecord(3);
    std::unique_ptr<ScenixPicture> item(qobject_cast<ScenixPicture*>(CanvasFactory::factory(OBJ_PICTURE, SHAPE_UHF_RFID)));
    item->setIsEpcCheck(true);
    item->setEpcSourceType(UHF_SOURCE_COUNTER);
    item->setEpcCounterText(QStringLiteral("7"));
    item->setEpcCounterDigits(4);
    item->setIsEpcCounterHexData(true);
    FakeUhfWorker uhf;
    uhf.cardsBeforeError = cardsBeforeError;
    if (stopAfterFirst) {
        // The direct connection sets Stop in the worker's thread at the report of card 1, before
        // record 2 is begun.
        QObject::connect(&rig.worker, &PrintThreadObject::changedCurrentPrintRecord, &rig.worker,
                         [&](int n) {
                             if (n == 1)
                                 rig.worker.stopFlag()->store(true);
                         },
                         Qt::DirectConnection);
    }
    // These are the signals by which the worker steps the window's card. None of them may come;
    // the sum of the three is checked below.
    QSignalSpy next(&rig.worker, &PrintThreadObject::NextRecordClick);
    QSignalSpy previous(&rig.worker, &PrintThreadObject::PreviousRecordClick);
    QSignalSpy vernier(&rig.worker, &PrintThreadObject::vernierSignals);
    rig.worker.configure(rig.dialog.get(), &rig.printer, &rig.card, 3, 1, false, 1, item.get(), &uhf);
    rig.thread.start();
    QVERIFY(QTest::qWaitFor([&] { return rig.finished; }, 240000));
    rig.thread.quit();
    rig.thread.wait();
    // A printer error is not an error text: the job ends without one and tells of it through
    // isPrinterError.
    QCOMPARE(rig.worker.errorText(), QString());
    QCOMPARE(rig.worker.isPrinterError(), cardsBeforeError >= 0);
    QStringList written;
    for (const QByteArray& epc : qAsConst(uhf.epcs))
        written << QString::fromLatin1(epc.toHex());
    QCOMPARE(written, epcs);
    QCOMPARE(rig.worker.deliveredCards(), epcs.size());
    // group_concat over no rows gives NULL; ifnull turns that into an empty text, to match the row
    // where nothing is marked.
    QCOMPARE(sqlite3(file, QStringLiteral("SELECT ifnull(group_concat(id), '') FROM people WHERE printed = 'Y'")),
             marked);
    QCOMPARE(item->epcCounterText(), counter);
    QCOMPARE(next.count() + previous.count() + vernier.count(), 0);
    // The closing report comes even when the job ended early, with the number of records asked for
    // plus one.
    QCOMPARE(rig.reports.last(), 4);
    db->close();
}

// The failing cards are counted across copies: with two copies, cards 3 and 4 are both cards of
// record 2. If just card 3 fails, card 4 still printed that record, so it is marked.
void TestPrintWorker::uhfRecordMarkedOnlyWhenACardOfItPrinted_data()
{
    QTest::addColumn<bool>("printFailureCard");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QList<int>>("failingCards");
    QTest::addColumn<QString>("marked");
    QTest::newRow("second tag fails, card put out") << false << 1 << QList<int>{2} << QStringLiteral("k1,k3");
    // With the switch for printing failed cards on, the card goes through the printer in spite of
    // its tag, and so its record is marked.
    QTest::newRow("second tag fails, card printed") << true << 1 << QList<int>{2} << QStringLiteral("k1,k2,k3");
    QTest::newRow("one of two copies fails") << false << 2 << QList<int>{3} << QStringLiteral("k1,k2,k3");
    QTest::newRow("both copies of record 2 fail") << false << 2 << QList<int>{3, 4} << QStringLiteral("k1,k3");
}

// A UHF record whose every card went out unprinted (its tag not written) is
// not marked printed: the next batch that skips printed records takes it.
void TestPrintWorker::uhfRecordMarkedOnlyWhenACardOfItPrinted()
{
    QFETCH(bool, printFailureCard);
    QFETCH(int, copies);
    QFETCH(QList<int>, failingCards);
    QFETCH(QString, marked);
    JobRig rig;
    writePrintFlags(rig.env.dir.path());
    const QString file = rig.env.path(QStringLiteral("ext.db"));
    sqlite3(file, QStringLiteral("CREATE TABLE people (id TEXT, printed TEXT, at TEXT);"
                                 "INSERT INTO people VALUES ('k1', NULL, NULL), ('k2', NULL, NULL), ('k3', NULL, NULL);"));
    auto db = openSqlite(file);
    QVERIFY(db);
    rig.card.setExternalSource(db.get());
    rig.dialog->setDataSource(db.get(), false);
    rig.dialog->setStartRecord(1);
    rig.dialog->setEndRecord(3);
    std::unique_ptr<ScenixPicture> item(qobject_cast<ScenixPicture*>(CanvasFactory::factory(OBJ_PICTURE, SHAPE_UHF_RFID)));
    item->setIsEpcCheck(true);
    item->setEpcSourceType(UHF_SOURCE_HEX);
    item->setEpcWriteArray(QByteArray::fromHex("e2003412"));
    FakeUhfWorker uhf;
    uhf.failingCards = failingCards;
    rig.worker.configure(rig.dialog.get(), &rig.printer, &rig.card, 3, copies, printFailureCard, 1, item.get(), &uhf);
    rig.thread.start();
    QVERIFY(QTest::qWaitFor([&] { return rig.finished; }, 240000));
    rig.thread.quit();
    rig.thread.wait();
    QCOMPARE(rig.worker.errorText(), QString());
    // A failed tag is not tried again on another card: there is exactly one write for each card of
    // the job.
    QCOMPARE(uhf.writes, 3 * copies);
    QCOMPARE(sqlite3(file, QStringLiteral("SELECT ifnull(group_concat(id), '') FROM people WHERE printed = 'Y'")),
             marked);
    // The job went on past the failed cards, as their result lines say.
    QCOMPARE(rig.worker.nextRecord(), 4);
    db->close();
}

// A record whose EPC value, read as hex data, is not whole bytes gets no
// write to either bank: its card goes out unprinted and its result line
// names the field; the records around it are written as they are.
void TestPrintWorker::uhfDatabaseHexThatIsNotWholeBytesWritesNothing()
{
    JobRig rig;
    const QString file = rig.env.path(QStringLiteral("ext.db"));
    // Four kinds of value: hex with spaces, which is fine; letters that are no hex digits; an odd
    // number of digits; and plain hex. The good ones stand first and last, so the job must get
    // past the two bad ones.
    sqlite3(file, QStringLiteral("CREATE TABLE tags (id TEXT, code TEXT);"
                                 "INSERT INTO tags VALUES ('k1', 'E2 00 34 12'), ('k2', 'XYZ1'), ('k3', 'ABC'),"
                                 " ('k4', '3000');"));
    auto db = openSqlite(file);
    QVERIFY(db);
    // The face's code is bound to the table, which gives the job its records.
    auto* code = qobject_cast<ScenixBarcode*>(addTo(rig.card.frontCanvas(), OBJ_BARCODE, SHAPE_BARCODE_2D, QRectF(5, 5, 30, 30)));
    code->setTextScource(3);
    code->setTable(QStringLiteral("tags"));
    code->setField(QStringLiteral("id"));
    rig.card.setExternalSource(db.get());
    rig.dialog->setDataSource(db.get(), false);
    rig.dialog->setStartRecord(1);
    rig.dialog->setEndRecord(4);
    std::unique_ptr<ScenixPicture> item(qobject_cast<ScenixPicture*>(CanvasFactory::factory(OBJ_PICTURE, SHAPE_UHF_RFID)));
    item->setIsEpcCheck(true);
    item->setEpcSourceType(UHF_SOURCE_DATABASE);
    item->setEpcTableName(QStringLiteral("tags"));
    item->setEpcFiledName(QStringLiteral("code"));
    item->setIsEpcDBHexData(true);
    // The user bank gets fixed bytes that are valid for every card. Any card without them was held
    // back because of its EPC and not because of its own data.
    item->setIsUserCheck(true);
    item->setUserSourceType(UHF_SOURCE_HEX);
    item->setUserWriteArray(QByteArray::fromHex("0a0b"));
    FakeUhfWorker uhf;
    rig.worker.configure(rig.dialog.get(), &rig.printer, &rig.card, 4, 1, false, 1, item.get(), &uhf);
    rig.thread.start();
    QVERIFY(QTest::qWaitFor([&] { return rig.finished; }, 240000));
    rig.thread.quit();
    rig.thread.wait();
    QCOMPARE(rig.worker.errorText(), QString());
    QStringList epcs;
    for (const QByteArray& epc : qAsConst(uhf.epcs))
        epcs << QString::fromLatin1(epc.toHex());
    // The spaces are dropped from the first value. The two bad values never reach the reader, not
    // even in part.
    QCOMPARE(epcs, (QStringList{"e2003412", "3000"}));
    QCOMPARE(uhf.users.size(), 2);
    // One card is put out for each bad record.
    QCOMPARE(uhf.ejects, 2);
    QCOMPARE(rig.worker.deliveredCards(), 2);
    const QStringList lines = rig.worker.uhfResultLines();
    QCOMPARE(lines.size(), 4);
    // The message names table, column and the first character that is no hex digit; for ABC it
    // gives the number of digits instead.
    QVERIFY2(lines.at(1).contains(QStringLiteral("Epc: Failure  tags.code: \"X\" is not a hexadecimal digit")),
             qPrintable(lines.at(1)));
    // The user bank reports that it was left alone, so the line does not read as if half the tag
    // had been written.
    QVERIFY2(lines.at(1).contains(QStringLiteral("User: Failure  Not written.")), qPrintable(lines.at(1)));
    QVERIFY2(lines.at(2).contains(QStringLiteral("tags.code: 3 hexadecimal digits, an odd number")),
             qPrintable(lines.at(2)));
    QVERIFY2(lines.at(3).contains(QStringLiteral("Epc: Success")), qPrintable(lines.at(3)));
    db->close();
}

void TestPrintWorker::jobKeepsTheRowItWasGiven()
{
    // The GUI steps its source while the job starts: the job marks the
    // record it was configured on, read on the GUI thread, not the new one.
    JobRig rig;
    writePrintFlags(rig.env.dir.path());
    const QString file = rig.env.path(QStringLiteral("ext.db"));
    sqlite3(file, QStringLiteral("CREATE TABLE people (id TEXT, printed TEXT, at TEXT);"
                                 "INSERT INTO people VALUES ('k1', NULL, NULL), ('k2', NULL, NULL), ('k3', NULL, NULL);"));
    auto db = openSqlite(file);
    QVERIFY(db);
    rig.card.setExternalSource(db.get());
    // The source stands on k1 when configure is called, and that is the moment at which the job
    // takes its row.
    db->currentRow = 0;
    rig.worker.configure(rig.dialog.get(), &rig.printer, &rig.card, 1, 1, false, 0, nullptr, nullptr);
    // Moves to k3 after configure but before the thread starts. That is the earliest point a
    // user's step could fall on, and it needs no timing.
    db->currentRow = 2;
    rig.thread.start();
    QVERIFY(QTest::qWaitFor([&rig] { return rig.finished; }, 240000));
    rig.thread.quit();
    rig.thread.wait();
    QCOMPARE(rig.worker.errorText(), QString());
    // A worker that read the current row when it started would have marked k3.
    QCOMPARE(sqlite3(file, QStringLiteral("SELECT group_concat(id) FROM people WHERE printed = 'Y'")), QStringLiteral("k1"));
    db->close();
}

// In one row the window has an open connection and the file is then deleted; in the other the file
// is there, but the card has no connection at all.
void TestPrintWorker::sourceThatCannotBeOpenedPrintsNothing_data()
{
    QTest::addColumn<bool>("windowConnected");
    QTest::newRow("its file went away") << true;
    QTest::newRow("the window never reached it") << false;
}

// A job whose card's source cannot be opened on the worker ends with the
// message and prints nothing; it never reads through the window's connection.
void TestPrintWorker::sourceThatCannotBeOpenedPrintsNothing()
{
    QFETCH(bool, windowConnected);
    JobRig rig;
    const QString file = rig.env.path(QStringLiteral("ext.db"));
    sqlite3(file, QStringLiteral("CREATE TABLE people (name TEXT); INSERT INTO people VALUES ('P1'), ('P2');"));
    std::unique_ptr<SqlQtDatabase> db = openSqlite(file);
    QVERIFY(db);
    auto* text = qobject_cast<ScenixText*>(addTo(rig.card.frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 5, 40, 8)));
    text->setTextSource(3);
    text->setFontTable(QStringLiteral("people"));
    text->setFontField(QStringLiteral("name"));
    // The card carries the details of its source as well as the connection, so the job has what it
    // needs to open one of its own.
    SQL_INFO info;
    info.DB_Type = QStringLiteral("SQLite3");
    info.DB_Name = file;
    rig.card.setDatabaseInfo(info);
    rig.card.setDbBound(true);
    if (windowConnected) {
        rig.card.setExternalSource(db.get());
        rig.dialog->setDataSource(db.get(), false);
        rig.dialog->setStartRecord(1);
        rig.dialog->setEndRecord(2);
        // The window's connection still reads the file it opened.
        QVERIFY(QFile::remove(file));
        QCOMPARE(db->rowCount(QStringLiteral("people")), 2);
    } else {
        // The card is bound to a database but gets neither a connection nor local data.
        rig.card.setLocalDb(false);
    }
    QSignalSpy steps(&rig.worker, &PrintThreadObject::NextRecordClick);
    QVERIFY(rig.run(2, 1, 0));
    QVERIFY2(rig.worker.errorText().startsWith(QStringLiteral("Failed to connect!")), qPrintable(rig.worker.errorText()));
    QCOMPARE(rig.worker.deliveredCards(), 0);
    // The job fails before the printer is opened, so there is no output file either.
    QVERIFY(!QFileInfo::exists(rig.printer.outputFileName()));
    // Opening an SQLite database can create an empty file where there was none. The deleted file
    // must not come back as a result of the attempt.
    QCOMPARE(QFileInfo::exists(file), !windowConnected);
    QCOMPARE(steps.count(), 0);
    db->close();
}

void TestPrintWorker::everyCounterStepsFromCardToCard_data()
{
    // Whether the job runs over records of a table or over a plain number of cards.
    QTest::addColumn<bool>("records");
    QTest::addColumn<QStringList>("frontCodes"); // per card, as zbarimg reads the page
    QTest::addColumn<QStringList>("frontWords"); // pdftotext: the Code 128's own line, the texts
    QTest::addColumn<QStringList>("backCodes");
    QTest::addColumn<QStringList>("layerCodes"); // the layer's bitmap of each card
    // Code 128 from 7 in six digits; a QR code from -1 by -2 down to -5,
    // padded as a barcode pads ("00-5"); a text from 9985 by 5 up to 9999;
    // the back's Code 128 from 100 by 10; a QR code on a layer from 1.
    QTest::newRow("3 cards, no data source")
        << false << QStringList{"00-1;000007", "00-3;000008", "00-5;000009"}
        << QStringList{"000007 9985", "000008 9990", "000009 9995"} << QStringList{"000100", "000110", "000120"}
        << QStringList{"1", "2", "3"};
    // The fourth card reaches two limits: -5 would go on to -7 but stays at its minimum, and 9995
    // would go on to 10000 but stays at 9999. The counters with room left keep stepping.
    QTest::newRow("records 1-4") << true << QStringList{"00-1;000007", "00-3;000008", "00-5;000009", "00-5;000010"}
                                 << QStringList{"000007 9985 P1", "000008 9990 P2", "000009 9995 P3", "000010 9999 P4"}
                                 << QStringList{"000100", "000110", "000120", "000130"}
                                 << QStringList{"1", "2", "3", "4"};
}

// Each counter of a batch, on either face and on a layer, steps from card to
// card by its own step and within its own bounds, with a data source or
// without one: no two cards carry one serial number.
void TestPrintWorker::everyCounterStepsFromCardToCard()
{
    QFETCH(bool, records);
    QFETCH(QStringList, frontCodes);
    QFETCH(QStringList, frontWords);
    QFETCH(QStringList, backCodes);
    QFETCH(QStringList, layerCodes);
    JobRig rig;
    CardType& card = rig.card;
    // One layer of the same type as the first two in buildCard, so its bitmaps are named U_1.
    card.addOverlayer(2, 3);
    // The layer takes the card's size as the faces have it.
    card.setSize(QSizeF(85.6, 53.98));
    card.setSceneSize(QSizeF(856, 539.8));
    Canvas* front = card.frontCanvas();
    // Start, step, minimum, maximum and digits are different for each counter, so a counter that
    // took its step or limits from another would show up in the codes.
    addCounterCode(front, SHAPE_BARCODE_1D, QRectF(4, 4, 44, 14), QStringLiteral("7"), 1, QStringLiteral("0"),
                   QStringLiteral("999999"), 6);
    addCounterCode(front, SHAPE_BARCODE_2D, QRectF(58, 4, 22, 22), QStringLiteral("-1"), -2, QStringLiteral("-5"),
                   QStringLiteral("0"), 4);
    auto* counter = qobject_cast<ScenixText*>(addTo(front, OBJ_TEXT, SHAPE_COUNTER, QRectF(4, 36, 30, 10)));
    counter->setTextSource(0);
    counter->setFontPtSz(20);
    counter->setFontCounter(QStringLiteral("9985"));
    counter->setFontIncreaseValue(5);
    counter->setFontMinValue(QStringLiteral("0"));
    counter->setFontMaxValue(QStringLiteral("9999"));
    counter->setFontDigitsNum(4);
    // Refreshes the shown text after the last setting, as addCounterCode does for the barcodes.
    counter->updateContentTextDsp();
    addCounterCode(card.backCanvas(), SHAPE_BARCODE_1D, QRectF(4, 4, 44, 14), QStringLiteral("100"), 10,
                   QStringLiteral("0"), QStringLiteral("999999"), 6);
    // No padding here, so the layer's codes read as plain 1, 2, 3.
    addCounterCode(card.frontOverlayer(0), SHAPE_BARCODE_2D, QRectF(58, 28, 22, 22), QStringLiteral("1"), 1,
                   QStringLiteral("0"), QStringLiteral("99"), 0);
    rig.dialog->setLayerList({{2, 3}});
    // The front's face and its one layer are both chosen; the back has just its face.
    rig.dialog->setFrontLayerChecks({0, 1});
    rig.dialog->setBackLayerChecks({0});
    // The expected list sets the number of cards, so rows and job cannot disagree about it.
    const int cards = frontCodes.size();
    std::unique_ptr<SqlQtDatabase> db;
    if (records) {
        const QString file = rig.env.path(QStringLiteral("ext.db"));
        // The table has one person more than the job prints, so the job must end at the end record
        // and not at the end of the table.
        sqlite3(file, QStringLiteral("CREATE TABLE people (name TEXT);"
                                     "INSERT INTO people VALUES ('P1'), ('P2'), ('P3'), ('P4'), ('P5');"));
        db = openSqlite(file);
        QVERIFY(db);
        auto* name = qobject_cast<ScenixText*>(addTo(front, OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(40, 36, 14, 10)));
        name->setFontPtSz(20);
        name->setTextSource(3);
        name->setFontTable(QStringLiteral("people"));
        name->setFontField(QStringLiteral("name"));
        card.setExternalSource(db.get());
        // Loads the current record into the card before the job, as a window that shows the card
        // would have done.
        card.refreshRecord();
        rig.dialog->setDataSource(db.get(), false);
        rig.dialog->setStartRecord(1);
        rig.dialog->setEndRecord(cards);
    } else {
        rig.dialog->setDifferentCardsNum(cards);
    }
    QVERIFY(rig.run(cards, 1, 0));
    QCOMPARE(rig.worker.errorText(), QString());
    const QString pdf = rig.printer.outputFileName();
    // Both faces are chosen, so each card takes two pages.
    QCOMPARE(pdfPageCount(pdf), 2 * cards);
    const QString layers = PrinterDriverOverlayStore::jobDirectory(kJob) + QLatin1Char('/');
    // Card i, counted from 0, has its front on page 2i + 1 and its back on page 2i + 2; the second
    // card is on pages 3 and 4.
    for (int i = 0; i < cards; ++i) {
        QCOMPARE(pdfPageCodes(pdf, 2 * i + 1, rig.env.dir.path()), frontCodes.at(i));
        QCOMPARE(wordsOnPage(pdf, 2 * i + 1).join(QLatin1Char(' ')), frontWords.at(i));
        QCOMPARE(pdfPageCodes(pdf, 2 * i + 2, rig.env.dir.path()), backCodes.at(i));
        // Bitmaps are numbered by the page they belong to, so the layer of the second card is
        // 3_U_1.
        const QString bitmap = layers + QStringLiteral("%1_U_1.bmp").arg(2 * i + 1);
        QCOMPARE(runTool(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), bitmap}).trimmed(),
                 layerCodes.at(i));
    }
    // Without records there is no source to close.
    if (db)
        db->close();
}

QTEST_MAIN(TestPrintWorker)
#include "tst_print_worker.moc"
