// The contactless UID job through the in-printer reader's library: the
// simulated reader laid into library/SINCardReaderInternal/, the test
// printer library for the card moves.
#include "encoding_fixture.h"

#include "encoding/printer/CardPrinterPQ5X.h"
#include "encoding/printer/PrinterJobClock.h"
#include "encoding/printer/PrinterSDKService.h"
#include "encoding/printer/SINCardReaderInternal.h"
#include "encoding/printer/SinReaderLibraryBinding.h"

#include <QSignalSpy>
#include <QtTest>

using namespace encodingtest;

namespace {

// A clock whose pauses return at once. Installed through setCurrent() in initTestCase(), it lets
// the reader job run through without spending real time in its sleeps.
class NoWait : public PrinterJobClock
{
public:
    void sleep(int) override {}
};

} // namespace

// Runs the UID job and the reader class against two simulators. A test scripts the reader with
// setup(), runs the code under test, then compares the error text, the UID and the calls both
// simulators recorded. The libraries are laid and their test functions resolved once, before the
// first test.
class TestSinReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void uidJob_data();
    void uidJob();
    void failedSendKeepsTheResponseAndClosesInTheJob();
    void codeTexts();
    void missingFunction();

private:
    const VTPQ5xSimControl* sim = nullptr;
    // Kept as a member because the three function pointers below point into this library.
    std::unique_ptr<QLibrary> reader;
    int (*setup)(const char*) = nullptr;
    int (*calls)(const char*) = nullptr;
    int (*isOpen)() = nullptr;
    // PrinterJobClock holds this object's address while the tests run, so cleanupTestCase() has to
    // withdraw it before the test object goes.
    NoWait clock;
};

// The order matters: the reader library must lie in its directory before it can be resolved, and
// the pointers must be there before any test scripts the reader.
void TestSinReader::initTestCase()
{
    QVERIFY(layPrinterLibrary());
    const QString dir = libraryDir(QStringLiteral("SINCardReaderInternal"));
    QDir().mkpath(dir);
    QVERIFY(copyOver(QStringLiteral(SIN_READER_LIBRARY), dir + QStringLiteral("/SINCardReaderInternal_VT.so")));
    sim = printerSim();
    QVERIFY(sim);
    // The suffix is left out here, since QLibrary adds the platform's own.
    reader = std::make_unique<QLibrary>(dir + QStringLiteral("/SINCardReaderInternal_VT"));
    setup = reinterpret_cast<int (*)(const char*)>(reader->resolve("sinsim_setup"));
    calls = reinterpret_cast<int (*)(const char*)>(reader->resolve("sinsim_calls"));
    isOpen = reinterpret_cast<int (*)()>(reader->resolve("sinsim_is_open"));
    QVERIFY(setup && calls && isOpen);
    PrinterJobClock::setCurrent(&clock);
}

void TestSinReader::cleanupTestCase()
{
    CardPrinterPQ5X::instance()->closeAll();
    PrinterJobClock::setCurrent(nullptr);
}

// The printer is closed before its simulator is reset, so a connection from the previous test does
// not carry over. uidJob() relies on the fresh counts when it expects exactly one LoadCard.
void TestSinReader::init()
{
    CardPrinterPQ5X::instance()->closeAll();
    sim->reset();
}

// A script is a list of steps parted by semicolons, starting with "reset" to drop what the
// previous row set. "open=14501" makes opening fail with that code.
void TestSinReader::uidJob_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("movedToPrint");
    QTest::newRow("9000") << "reset" << "04A1B2C3D4E5F6" << QString() << true;
    // A wrong status word is reported, and the card still goes to print.
    QTest::newRow("6A82") << "reset;nocard" << QString() << "read error:6A82" << true;
    QTest::newRow("reader missing") << "reset;open=14501" << QString() << "Cardreader not Exist." << false;
    QTest::newRow("resource manager") << "reset;open=14500" << QString() << "Build recource manager fail." << false;
    // The UID was already read when closing fails, so the row expects both a UID and an error, and
    // no move to print.
    QTest::newRow("close fails") << "reset;close=14502" << "04A1B2C3D4E5F6" << "Cardreader disconnect fail." << false;
}

// The job reports its end by a signal, so the spy exists before the start, and status and out stay
// alive in this frame until it arrives.
void TestSinReader::uidJob()
{
    QFETCH(QString, script);
    QFETCH(QString, uid);
    QFETCH(QString, error);
    QFETCH(bool, movedToPrint);
    QCOMPARE(setup(script.toLatin1().constData()), 0);
    PrinterJobStatus status;
    status.info = QStringLiteral("usb://Vortan/Card%20Printer");
    QString out;
    QSignalSpy spy(PrinterSDKService::instance(), &PrinterSDKService::readNonContactUIDCompleted);
    PrinterSDKService::readNonContactUID(&status, &out);
    QVERIFY(spy.wait(120000));
    QCOMPARE(status.errorText, error);
    QCOMPARE(out, uid);
    QCOMPARE(status.info, QStringLiteral("usb://Vortan/Card%20Printer"));
    // Fed into the contactless station (1 is sent as 3), then to print (1).
    QCOMPARE(sim->requestCount("LoadCard"), 1);
    // Judged by the last move alone; without any move the index would be -1, hence the test of the
    // count first.
    const int moves = sim->requestCount("MoveCard");
    const bool toPrint = moves > 0 && sim->requestField("MoveCard", moves - 1, "MovePos") == 1;
    QCOMPARE(toPrint, movedToPrint);
    // A reader that did not open must not be sent anything.
    if (script.contains(QLatin1String("open=")))
        QCOMPARE(calls("send"), 0);
    // Left out for the row whose close is made to fail, as the reader may then still be open.
    if (!script.contains(QLatin1String("close=")))
        QCOMPARE(isOpen(), 0);
}

// Code 14600 lies outside the table of texts and gives the general message, while 14505, the sixth
// entry, gives "Read card fail." The response must stay untouched so that a caller cannot take it
// for an answer.
void TestSinReader::failedSendKeepsTheResponseAndClosesInTheJob()
{
    QCOMPARE(setup("reset;send=14600"), 0);
    SINCardReaderInternal* r = SINCardReaderInternal::instance();
    QVERIFY(r->openDevice());
    QString response = QStringLiteral("unchanged");
    QVERIFY(!r->sendContactlessApdu(QStringLiteral("FFCA000000"), &response));
    QCOMPARE(r->lastError(), QStringLiteral("Unknow Error."));
    QCOMPARE(response, QStringLiteral("unchanged"));
    QVERIFY(r->closeDevice());
    QCOMPARE(r->lastError(), QStringLiteral("Unknow Error.")); // success keeps it

    // In the job, a failed send still closes the reader.
    QCOMPARE(setup("reset;send=14505"), 0);
    PrinterJobStatus status;
    QString out;
    QSignalSpy spy(PrinterSDKService::instance(), &PrinterSDKService::readNonContactUIDCompleted);
    PrinterSDKService::readNonContactUID(&status, &out);
    QVERIFY(spy.wait(120000));
    QCOMPARE(status.errorText, QStringLiteral("Read card fail."));
    QCOMPARE(calls("close"), 1);
    QCOMPARE(isOpen(), 0);
}

// The texts belong to nine codes in a row, so index i stands for 14500 + i: 14502 is index 2, the
// failed disconnect.
void TestSinReader::codeTexts()
{
    const QStringList texts = {QStringLiteral("Build recource manager fail."), QStringLiteral("Cardreader not Exist."),
                               QStringLiteral("Cardreader disconnect fail."), QStringLiteral("Release resource Manager fail."),
                               QStringLiteral("Cardreader connect fail."), QStringLiteral("Read card fail."),
                               QStringLiteral("Data transmit fail."), QStringLiteral("Data begin Transaction fail."),
                               QStringLiteral("Data end Transaction fail.")};
    SINCardReaderInternal* r = SINCardReaderInternal::instance();
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(r->errorText(14500 + i), texts.at(i));
    // Both neighbours of the range, 14499 and 14509, are tried to catch a bound that is off by
    // one.
    for (int other : {14499, 14509, 14600, -1})
        QCOMPARE(r->errorText(other), QStringLiteral("Unknow Error."));
    QVERIFY(r->errorText(0).isEmpty());
}

// The binding is declared before the reader that holds its address, so it is destroyed after it.
void TestSinReader::missingFunction()
{
    // A library without the reader's functions: every call fails the same way.
    SinReaderLibraryBinding partial(QStringLiteral(PARTIAL_PQ5X_LIBRARY));
    QVERIFY(!partial.loaded);
    SINCardReaderInternal r(&partial);
    QVERIFY(!r.openDevice());
    QCOMPARE(r.lastError(), QStringLiteral("CardReaderLibraryInit fail!"));
    QString response;
    QVERIFY(!r.sendContactlessApdu(QStringLiteral("FFCA000000"), &response));
    QVERIFY(!r.closeDevice());
}

// Written out instead of QTEST_MAIN because the namespace call has to come before the QApplication
// is built.
int main(int argc, char** argv)
{
    simnet::OwnNetworkNamespace();
    QApplication app(argc, argv);
    TestSinReader test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sin_reader.moc"
