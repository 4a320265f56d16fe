// The card-printer binding, service and job services against the test
// libVTPQ5x.so: one simulated USB printer with its magnetic module, and the
// dcrf32 simulation the library loads for chip cards.
#include "encoding_fixture.h"

#include "design/document/MagneticEntity.h"
#include "encoding/printer/CardPrinterPQ5X.h"
#include "encoding/printer/MagneticService.h"
#include "encoding/printer/PrinterJobClock.h"
#include "encoding/printer/PrinterLibraryBinding.h"
#include "encoding/printer/PrinterSDKService.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <ctime>
#include <functional>

using namespace encodingtest;

namespace {

// Records the waits and returns at once.
class RecordingClock : public PrinterJobClock
{
public:
    // The lock lets a job add its wait on one thread while the test takes the list on another.
    void sleep(int ms) override
    {
        QMutexLocker l(&lock);
        sleeps << ms;
    }
    // Hands over the waits noted so far and empties the list, so each check sees only the waits
    // since the check before it. init() calls it just to empty the list.
    QList<int> taken()
    {
        QMutexLocker l(&lock);
        QList<int> out = sleeps;
        sleeps.clear();
        return out;
    }
    QMutex lock;
    QList<int> sleeps;
};

// The real clock, measuring the CPU time its waiting thread spends.
class CpuMeasuringClock : public PrinterJobClock
{
public:
    // CLOCK_THREAD_CPUTIME_ID counts the calling thread alone, so both readings have to be taken
    // here, in the thread that waits, directly around the base class's sleep.
    void sleep(int ms) override
    {
        timespec a{}, b{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
        PrinterJobClock::sleep(ms);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
        // The nanosecond difference may be negative and the seconds make up for it: from 1 s
        // 900000000 ns to 2 s 100000000 ns gives 1000 - 800 = 200 ms.
        cpuMs = (b.tv_sec - a.tv_sec) * 1000.0 + (b.tv_nsec - a.tv_nsec) / 1e6;
    }
    // Negative until a wait has run, so a job that never waits cannot pass for one that waited
    // cheaply.
    double cpuMs = -1;
};

// Starts a job and waits up to 120 seconds for its completion signal. The spy is connected before
// the start, and its count is looked at before wait(), because wait() reports only emissions that
// come while it runs; a job that completes inside start() would otherwise look like a timeout.
template <typename Signal>
bool runJob(const typename QtPrivate::FunctionPointer<Signal>::Object* sender, Signal signal,
            const std::function<void()>& start)
{
    QSignalSpy spy(sender, signal);
    start();
    return spy.count() > 0 || spy.wait(120000);
}

// Counted fakes for a binding of our own.
int g_disconnects = 0;
// Shared by the open, close, write and APDU fakes, so a count of 2 after a first write means one
// open and one write. Nothing resets it between tests; each test that reads it sets it to zero
// first.
int g_readerCalls = 0;
int g_enumCalls = 0;
int g_connCalls = 0;
QByteArray g_connected;
int fakeDisconnect(VTPQ5x_HANDLE) { ++g_disconnects; return 0; }
// Succeeds and gives back a one-character key with its terminator, so the caller has a non-empty
// string to hold.
int fakeOpen(char, char, char, const char*, char* key) { ++g_readerCalls; key[0] = 'k'; key[1] = 0; return 0; }
int fakeClose(char*) { ++g_readerCalls; return 0; }
int fakeMagWrite(char*, unsigned char, unsigned char*, unsigned, unsigned char*, unsigned, unsigned char*, unsigned)
{
    ++g_readerCalls;
    return 0;
}
// Longer than the 60 characters an error text keeps of a track, so the cut can be seen.
// fakeFailingRead reports its length as a literal 70; change the two together.
const char kTrack70[] = "%B1234567890123456^TEST/CARD^2512101000000000000000000000000000000000?";
// Fills track 1 and all three lengths and still returns an error code: the case of a read that
// fails with part of its result already delivered.
int fakeFailingRead(char*, unsigned char, unsigned char* t1, unsigned* l1, unsigned char* t2, unsigned* l2,
                    unsigned char*, unsigned* l3)
{
    qstrcpy(reinterpret_cast<char*>(t1), kTrack70);
    *l1 = 70;
    t2[0] = 0;
    *l2 = 0;
    *l3 = 0;
    return 10805;
}
// Puts the code it was given into the text, so a test can tell which code the service asked about:
// 10805 gives "Magnetic read failed (10805)".
int fakeMessage(unsigned code, char* text, int*)
{
    qstrcpy(text, QByteArray("Magnetic read failed (" + QByteArray::number(code) + ")").constData());
    return 0;
}
unsigned g_apduLength = 0;
// Keeps the length it was passed, which lets a test see the unit the service counts in.
int fakeApdu(char*, int, unsigned char, unsigned char*, unsigned length, unsigned char*, unsigned*)
{
    ++g_readerCalls;
    g_apduLength = length;
    return 0;
}
// Lists two printers the way the binding has to take them apart: one string with a comma between
// the names, and the count beside it.
int fakeEnumTwo(int, char* list, int*, int* count)
{
    ++g_enumCalls;
    qstrcpy(list, "usb://first@VQ4100,usb://second@VQ4100");
    *count = 2;
    return 0;
}
// Succeeds with an empty list, so finding no printer is tested apart from an enumeration that
// fails.
int fakeEnumNone(int, char* list, int*, int* count)
{
    ++g_enumCalls;
    list[0] = 0;
    *count = 0;
    return 0;
}
// Notes the name it was asked for and hands out 7, a handle the test can recognise in the binding
// afterwards.
int fakeConn(int, const char* name, VTPQ5x_HANDLE* h)
{
    ++g_connCalls;
    g_connected = name;
    *h = 7;
    return 0;
}

// Fails with a message length of zero and leaves the text buffer untouched, so the return code is
// all the caller has to report.
uint64_t fakeSilentInit(const char*, int, char*, int* length)
{
    *length = 0;
    return 10705;
}
// The lookup fails too, with a code of its own. The error shown must carry 10705 from the start,
// not this 10323.
int fakeNoMessage(unsigned, char* text, int*)
{
    text[0] = 0;
    return 10323;
}

// A binding made on this path loads no library, so it starts without the library's functions and a
// test fills in just those it needs.
QString nowhere()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/no-such-library/libVTPQ5x");
}

} // namespace

// Drives the printer code at two levels. Tests of the shared instance and the job services go
// through the simulated printer; tests that need a failure or a count the simulator does not give
// build their own binding with fakes and a separate CardPrinterPQ5X on it. The shared instance,
// simulator, clock and log outlive each test, so init() brings them back to a known state.
class TestPrinterJobs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void statusDecidesReadiness_data();
    void statusDecidesReadiness();
    void contactlessStationFeedsOrMovesAndWaits();
    void onlyTrackTwoWrittenThenReadBackByteForByte();
    void failedReadNamesTracksButLogsOnlyLengths();
    void ribbonEndStopsTheWriteBeforeAnyMove();
    void stripeWrittenBeforeThePrinterIsLostIsSaid();
    void trackTooLongForTheLibraryGetsItsRefusal();
    void operationOutsideRangeFailsAndCompletes();
    void everyJobCompletesWithItsSignal_data();
    void everyJobCompletesWithItsSignal();
    void failedContactlessApduClosesTheContext();
    void waitSleepsWithoutSpinning();

    void missingLibraryAndMissingEntryPoint();
    void failedStartSaysWhy();
    void firstOfTwoPrintersIsConnectedOnce();
    void noPrinterListed();
    void closeAllTwice();
    void oversizedTracksAndApdusAreRefusedBeforeAnyCall();

private:
    const VTPQ5xSimControl* sim = nullptr;
    // Installed for the whole run, so the 3000 ms waits cost no time; waitSleepsWithoutSpinning
    // swaps it out for one job.
    RecordingClock clock;
    LogCapture log;
};

// The order matters: the log is caught before anything can write to it, the library is laid before
// its status table is replaced, and the simulator is looked up only when both are in place.
void TestPrinterJobs::initTestCase()
{
    log.install();
    QVERIFY(layPrinterLibrary());
    // The shipped status table carries placeholders: this one knows ribbon end.
    QVERIFY(copyOver(QStringLiteral(RIBBON_END_CFG), libraryDir(QStringLiteral("PQ5X")) + QStringLiteral("/VTPQ5x_Cfg")));
    sim = printerSim();
    QVERIFY(sim);
    PrinterJobClock::setCurrent(&clock);
}

// The current clock is a pointer to a member of this object, so it has to be withdrawn before the
// object goes.
void TestPrinterJobs::cleanupTestCase()
{
    CardPrinterPQ5X::instance()->closeAll();
    PrinterJobClock::setCurrent(nullptr);
}

// Closes first and clears afterwards, so whatever requests and log lines the closing causes are
// wiped as well and each test counts from zero.
void TestPrinterJobs::init()
{
    CardPrinterPQ5X::instance()->closeAll();
    sim->reset();
    clock.taken();
    log.clear();
}

void TestPrinterJobs::statusDecidesReadiness_data()
{
    QTest::addColumn<int>("mainStatus");
    QTest::addColumn<uint>("errorStatus");
    QTest::addColumn<int>("warningStatus");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QString>("text");
    // The null text marks a row where the query must leave the last error as it was. Main and
    // warning status are both nonzero here, to show that they do not decide readiness.
    QTest::newRow("ready with any main and warning") << 7 << 0x45u << 9 << true << QString();
    QTest::newRow("ribbon end") << 0 << 0x01030045u << 0 << false << QStringLiteral("Ribbon End");
    QTest::newRow("other") << 1 << 2u << 3 << false
                           << QStringLiteral("card printer is not ready for print(mainStatus: 1, errStatus: 2, "
                                             "warningStatus: 3)");
}

void TestPrinterJobs::statusDecidesReadiness()
{
    QFETCH(int, mainStatus);
    QFETCH(uint, errorStatus);
    QFETCH(int, warningStatus);
    QFETCH(bool, ready);
    QFETCH(QString, text);
    CardPrinterPQ5X* printer = CardPrinterPQ5X::instance();
    QVERIFY2(printer->open(), qPrintable(printer->lastError()));
    sim->setState("MainStatus", mainStatus);
    sim->setState("ErrorStatus", errorStatus);
    sim->setState("WarningStatus", warningStatus);
    const QString before = printer->lastError();
    // Starts as the opposite of what is expected, so a query that never sets it fails the
    // comparison.
    bool isReady = !ready;
    // The query returns true in the "not ready" rows as well: its result says that the status was
    // obtained, and readiness comes only through the argument.
    QVERIFY(printer->queryPrtStatus(&isReady));
    QCOMPARE(isReady, ready);
    QCOMPARE(printer->lastError(), text.isNull() ? before : text);
    if (!text.isNull())
        QVERIFY(log.contains(text));
}

void TestPrinterJobs::contactlessStationFeedsOrMovesAndWaits()
{
    PrinterJobStatus status;
    QVERIFY(runJob(PrinterSDKService::instance(), &PrinterSDKService::inCardToMifareCompleted,
                   [&] { PrinterSDKService::inCardToMifare(&status); }));
    QVERIFY2(status.errorText.isEmpty(), qPrintable(status.errorText));
    // After the reset there is no card inside, so the job has to feed one.
    QCOMPARE(sim->requestCount("LoadCard"), 1);
    QCOMPARE(clock.taken(), QList<int>{3000});

    // With a card inside, it is moved to the station instead.
    const int loads = sim->requestCount("LoadCard");
    // The simulator's counts run on from the reset at the start of the test, so the second job is
    // judged against the counts taken just before it.
    const int moves = sim->requestCount("MoveCard");
    status = PrinterJobStatus();
    QVERIFY(runJob(PrinterSDKService::instance(), &PrinterSDKService::inCardToMifareCompleted,
                   [&] { PrinterSDKService::inCardToMifare(&status); }));
    QVERIFY2(status.errorText.isEmpty(), qPrintable(status.errorText));
    QCOMPARE(sim->requestCount("LoadCard"), loads);
    QVERIFY(sim->requestCount("MoveCard") > moves);
    // Requests are numbered from zero, so count - 1 is the latest move, the one that decides where
    // the card ends up.
    QCOMPARE(sim->requestField("MoveCard", sim->requestCount("MoveCard") - 1, "MovePos"), 3);
    QCOMPARE(clock.taken(), QList<int>{3000});

    // The contact station: a move and no wait.
    status = PrinterJobStatus();
    QVERIFY(runJob(PrinterSDKService::instance(), &PrinterSDKService::inCardToContactCompleted,
                   [&] { PrinterSDKService::inCardToContact(&status); }));
    QVERIFY2(status.errorText.isEmpty(), qPrintable(status.errorText));
    QCOMPARE(sim->requestField("MoveCard", sim->requestCount("MoveCard") - 1, "MovePos"), 4);
    // This holds only because the check before it took the second job's 3000 out of the list.
    QVERIFY(clock.taken().isEmpty());
}

void TestPrinterJobs::onlyTrackTwoWrittenThenReadBackByteForByte()
{
    sim->setCardTrack(1, "%OLDTRACK1?");
    sim->setCardTrack(3, ";OLD3?");
    MagneticEntity write;
    write.operation = 2;
    write.track2 = true;
    // Track 1 has data but its flag is not set. The flag decides: the old track 1 must survive on
    // the card.
    write.trackData1 = QStringLiteral("%NOTWRITTEN?");
    write.trackData2 = QStringLiteral(";6225880000000001=2512?");
    QVERIFY(runJob(MagneticService::instance(), &MagneticService::writeAndPrintMagneticCardCompleted,
                   [&] { MagneticService::writeAndPrintMagneticCard(&write); }));
    QVERIFY2(write.errorText.isEmpty(), qPrintable(write.errorText));
    char track[512];
    sim->cardTrack(1, track, sizeof track);
    QCOMPARE(QByteArray(track), QByteArray("%OLDTRACK1?"));
    sim->cardTrack(2, track, sizeof track);
    QCOMPARE(QByteArray(track), QByteArray(";6225880000000001=2512?"));
    sim->cardTrack(3, track, sizeof track);
    QCOMPARE(QByteArray(track), QByteArray(";OLD3?"));
    // Then to the print position (station 1), turned over.
    QCOMPARE(sim->requestField("MoveCard", sim->requestCount("MoveCard") - 1, "MovePos"), 1);
    QVERIFY(sim->requestCount("TurnoverCard") >= 1);
    QVERIFY(!log.contains(QStringLiteral("6225880000000001")));

    // The simulator is not reset in between, so this reads the card as the write left it: the new
    // track 2 between the two old tracks.
    MagneticEntity read;
    read.operation = 0;
    QVERIFY(runJob(MagneticService::instance(), &MagneticService::readMagneticCardCompleted,
                   [&] { MagneticService::readMagneticCard(&read); }));
    QVERIFY2(read.errorText.isEmpty(), qPrintable(read.errorText));
    QCOMPARE(read.trackData1, QStringLiteral("%OLDTRACK1?"));
    QCOMPARE(read.trackData2, QStringLiteral(";6225880000000001=2512?"));
    QCOMPARE(read.trackData3, QStringLiteral(";OLD3?"));
}

void TestPrinterJobs::failedReadNamesTracksButLogsOnlyLengths()
{
    // A library whose read fails after track 1 came back with 70 characters.
    PrinterLibraryBinding b(nowhere());
    b.fnRwOpen = fakeOpen;
    b.fnRwMagRead = fakeFailingRead;
    b.fnApiRtnCodeToMsg = fakeMessage;
    // Marks the library as started, so the service goes straight on to the fakes; this binding has
    // no fnLibInit to start with.
    b.setLibraryInitialised(true);
    CardPrinterPQ5X service(&b);
    // Track 2 goes in with old text to show that a failed read still overwrites its outputs and
    // leaves nothing from an earlier card.
    QString t1, t2 = QStringLiteral("stale"), t3;
    log.clear();
    QVERIFY(!service.readMagneticTracks(3, &t1, &t2, &t3));
    // The call returned false, yet the part that was read is handed over whole; only the error
    // text is cut.
    QCOMPARE(t1, QString::fromLatin1(kTrack70));
    QVERIFY(t2.isEmpty() && t3.isEmpty());
    // Of the 70 characters the error keeps the first 60 and adds "..."; the empty tracks get their
    // label and no dots.
    QCOMPARE(service.lastError(), QStringLiteral("rW_Mag_Read error: Magnetic read failed (10805)\nT1:")
                                      + QString::fromLatin1(kTrack70).left(60)
                                      + QStringLiteral("...\nT2:\nT3:\n"));
    // Logged with the tracks' lengths, never their text.
    QVERIFY(log.lines().contains(
        QStringLiteral("rW_Mag_Read error: Magnetic read failed (10805) (track lengths 70, 0, 0)")));
    // Looks for the 20 characters after "%B", that is "1234567890123456^TES". A search for the
    // whole track would miss a copy cut to 60 characters; this piece would be found in it.
    QVERIFY(!log.contains(QString::fromLatin1(kTrack70).mid(2, 20)));
}

void TestPrinterJobs::ribbonEndStopsTheWriteBeforeAnyMove()
{
    sim->setState("ErrorStatus", 0x01030045);
    MagneticEntity write;
    write.operation = 3;
    write.track1 = true;
    write.trackData1 = QStringLiteral("%ABC?");
    QVERIFY(runJob(MagneticService::instance(), &MagneticService::writeMagneticCardCompleted,
                   [&] { MagneticService::writeMagneticCard(&write); }));
    QCOMPARE(write.errorText, QStringLiteral("Ribbon End"));
    // All three counts at zero show that the status is checked before the card is fed or moved and
    // before the magnetic module is used.
    QCOMPARE(sim->requestCount("MoveCard"), 0);
    QCOMPARE(sim->requestCount("LoadCard"), 0);
    QCOMPARE(sim->magRequestCount(), 0);
}

// The printer lost while it ejects a card it has written: the job fails,
// and says that the stripe was written, so the card counts as done.
void TestPrinterJobs::stripeWrittenBeforeThePrinterIsLostIsSaid()
{
    MagneticEntity write;
    write.operation = 3;
    write.track1 = true;
    write.trackData1 = QStringLiteral("%ABC?");
    // The eject request still reaches the simulator, which counts it below; only the answer is
    // missing. By then the stripe is written.
    sim->dropAnswer("EjectCard");
    QVERIFY(runJob(MagneticService::instance(), &MagneticService::writeMagneticCardCompleted,
                   [&] { MagneticService::writeMagneticCard(&write); }));
    QVERIFY(!write.errorText.isEmpty());
    // Holds together with a non-empty errorText: a caller that looked at the error alone would
    // take the card for unwritten.
    QVERIFY(write.written);
    char track[512];
    sim->cardTrack(1, track, sizeof track);
    QCOMPARE(QByteArray(track), QByteArray("%ABC?"));
    // One request means that the eject is not tried again after its answer is lost.
    QCOMPARE(sim->requestCount("EjectCard"), 1);

    // A printer that cannot take the card: nothing written, none said.
    sim->reset();
    sim->setState("ErrorStatus", 0x01030045);
    MagneticEntity refused;
    refused.operation = 3;
    refused.track1 = true;
    refused.trackData1 = QStringLiteral("%DEF?");
    QVERIFY(runJob(MagneticService::instance(), &MagneticService::writeMagneticCardCompleted,
                   [&] { MagneticService::writeMagneticCard(&refused); }));
    QVERIFY(!refused.errorText.isEmpty());
    QVERIFY(!refused.written);
}

void TestPrinterJobs::trackTooLongForTheLibraryGetsItsRefusal()
{
    // A record's track one past what the printer writes: the library's own
    // refusal is the record's text, and nothing reaches the module.
    MagneticEntity write;
    write.operation = 3;
    write.track1 = true;
    // arg() replaces the "%1" and leaves the first percent sign, which gives "%", 75 sevens and
    // "?": 77 characters.
    write.trackData1 = QStringLiteral("%%1?").arg(QString(75, QLatin1Char('7')));
    write.track3 = true;
    write.trackData3 = QStringLiteral(";3?");
    QVERIFY(runJob(MagneticService::instance(), &MagneticService::writeMagneticCardCompleted,
                   [&] { MagneticService::writeMagneticCard(&write); }));
    QCOMPARE(write.errorText, QStringLiteral("rW_Mag_Write error: The parameter value exceeds the range"));
    // Track 3 would fit, but it is not written either: one track that is too long refuses the
    // whole write.
    QCOMPARE(sim->magRequestCount(), 0);
}

// A job refused for its operation number must still send its signal, or a caller waiting for the
// completion would wait on. Here the number is 4, just above the 3 used for a plain write.
void TestPrinterJobs::operationOutsideRangeFailsAndCompletes()
{
    MagneticEntity job;
    job.operation = 4;
    QVERIFY(runJob(MagneticService::instance(), &MagneticService::outCardCompleted,
                   [&] { MagneticService::outCard(&job); }));
    QCOMPARE(job.errorText, QStringLiteral("Unknown magnetic operation 4."));
    QCOMPARE(sim->requestCount("MoveCard") + sim->requestCount("EjectCard"), 0);
}

// The numbers only tie a row to its case in the test's switch and may have gaps. A row without a
// case leaves done false and fails.
void TestPrinterJobs::everyJobCompletesWithItsSignal_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<QString>("error");
    QTest::newRow("eject") << 0 << QString();
    // This row expects an error, to show that a failing job completes with its signal just as a
    // successful one does.
    QTest::newRow("uid without the reader library") << 2 << QStringLiteral("CardReaderLibraryInit fail!");
    QTest::newRow("contact reset") << 4 << QString();
    QTest::newRow("contact apdu") << 5 << QString();
    QTest::newRow("contactless reset") << 6 << QString();
    QTest::newRow("contactless apdu") << 7 << QString();
    QTest::newRow("magnetic eject") << 10 << QString();
}

void TestPrinterJobs::everyJobCompletesWithItsSignal()
{
    QFETCH(int, job);
    QFETCH(QString, error);
    sim->setState("CardPos", 1);
    PrinterJobStatus status;
    QString out1, out2;
    MagneticEntity entity;
    PrinterSDKService* s = PrinterSDKService::instance();
    bool done = false;
    switch (job) {
    case 0: done = runJob(s, &PrinterSDKService::outCardCompleted, [&] { s->outCard(&status); }); break;
    case 2:
        done = runJob(s, &PrinterSDKService::readNonContactUIDCompleted, [&] { s->readNonContactUID(&status, &out1); });
        break;
    case 4: done = runJob(s, &PrinterSDKService::contactResetCompleted, [&] { s->contactReset(&status, &out1); }); break;
    case 5:
        done = runJob(s, &PrinterSDKService::contactAPDUCompleted,
                      [&] { s->contactAPDU(&status, QStringLiteral("0084000004"), &out1); });
        break;
    case 6:
        done = runJob(s, &PrinterSDKService::contactlessResetCompleted,
                      [&] { s->contactlessReset(&status, &out1, &out2); });
        break;
    case 7:
        done = runJob(s, &PrinterSDKService::contactlessAPDUCompleted,
                      [&] { s->contactlessAPDU(&status, QStringLiteral("0084000004"), &out1); });
        break;
    case 10:
        entity.operation = 1;
        done = runJob(MagneticService::instance(), &MagneticService::outCardCompleted,
                      [&] { MagneticService::outCard(&entity); });
        // The magnetic job reports in its own record; copying the text lets the one comparison
        // below serve every row.
        status.errorText = entity.errorText;
        break;
    }
    QVERIFY(done);
    QCOMPARE(status.errorText, error);
    if (job == 0 || job == 10) {
        QCOMPARE(sim->requestCount("EjectCard"), 1);
        // An eject releases the printer: the next job connects again.
        QVERIFY(!CardPrinterPQ5X::instance()->isChipReaderOpen());
        // Releasing again after the eject has to succeed as well; an empty text means no error.
        QVERIFY(PrinterSDKService::releasePrinter().isEmpty());
    }
    // The answer is the four challenge bytes 11223344 followed by the status word 9000, success.
    if (job == 5 || job == 7)
        QCOMPARE(out1, QStringLiteral("112233449000")); // GET CHALLENGE of four bytes
    if (job == 6)
        QVERIFY(!out2.isEmpty() && !out1.isEmpty());
}

void TestPrinterJobs::failedContactlessApduClosesTheContext()
{
    Dcrf32Sim dc(libraryDir(QStringLiteral("PQ5X")) + QStringLiteral("/libdcrf32.so"));
    QVERIFY(dc.setup && dc.calls);
    CardPrinterPQ5X* printer = CardPrinterPQ5X::instance();
    QVERIFY(printer->open());
    QString atr, uid, response;
    QVERIFY2(printer->contactlessCpuReset(&atr, &uid), qPrintable(printer->lastError()));
    QVERIFY(printer->isChipReaderOpen());
    QCOMPARE(uid, QStringLiteral("8A1B2C3D"));
    // Both exchange calls are set to fail, so the APDU fails whichever of them the library uses.
    dc.setup("fail=dc_pro_commandlinkInt_hex;fail=dc_cpuapduInt_hex");
    QVERIFY(!printer->contactlessApdu(QStringLiteral("0084000004"), &response));
    QVERIFY2(printer->lastError().startsWith(QLatin1String("rW_CPU_APDU error: ")), qPrintable(printer->lastError()));
    // After a failed exchange the reader must not stay open, so that the next card reset builds a
    // new context instead of going on with the broken one.
    QVERIFY(!printer->isChipReaderOpen());
    // Ends the failures set above. The single dc_init checked below then belongs to the second
    // card reset.
    dc.setup("reset");
    QVERIFY2(printer->contactlessCpuReset(&atr, &uid), qPrintable(printer->lastError()));
    QVERIFY(printer->isChipReaderOpen());
    QCOMPARE(dc.calls("dc_init"), 1); // a new context, opened once
    QVERIFY(!log.contains(QStringLiteral("8A1B2C3D")));
}

// Runs one contactless feed with its real wait, so this test takes at least the three seconds that
// the others skip.
void TestPrinterJobs::waitSleepsWithoutSpinning()
{
    CpuMeasuringClock real;
    PrinterJobClock::setCurrent(&real);
    PrinterJobStatus status;
    const bool done = runJob(PrinterSDKService::instance(), &PrinterSDKService::inCardToMifareCompleted,
                             [&] { PrinterSDKService::inCardToMifare(&status); });
    // Put back before the first check: a failing QVERIFY returns from the function at once and
    // would leave the current clock pointing at a local object that is gone.
    PrinterJobClock::setCurrent(&clock);
    QVERIFY(done);
    QVERIFY2(status.errorText.isEmpty(), qPrintable(status.errorText));
    QVERIFY(real.cpuMs >= 0);
    // The wait lasts 3000 ms. A thread that blocks uses next to no CPU in that time, while one
    // that polls in a loop would use far more than 50 ms.
    QVERIFY2(real.cpuMs < 50, qPrintable(QString::number(real.cpuMs)));
}

void TestPrinterJobs::missingLibraryAndMissingEntryPoint()
{
    log.clear();
    PrinterLibraryBinding none(nowhere());
    QVERIFY(log.contains(QStringLiteral("libVTPQ5x load failed: ")));
    QVERIFY(!none.fnLibInit);
    CardPrinterPQ5X noLibrary(&none);
    QVERIFY(!noLibrary.open());
    // With no library loaded the open fails with an error that names the function it lacked,
    // rather than calling through a null pointer.
    QVERIFY(noLibrary.lastError().contains(QLatin1String("VTPQ5x_Lib_Init")));

    log.clear();
    // This library has the start, status and magnetic functions but none of the five reader
    // functions checked below, so the binding has to take each entry point on its own and keep
    // those it finds.
    PrinterLibraryBinding partial(QStringLiteral(PARTIAL_PQ5X_LIBRARY));
    QVERIFY(log.contains(QStringLiteral("VTPQ5x_RW_Open resolve err.")));
    QVERIFY(partial.fnLibInit && partial.fnGetCardPos && partial.fnRwMagRead && partial.fnRwMagWrite);
    QVERIFY(!partial.fnRwOpen && !partial.fnRwClose && !partial.fnRwFindCard && !partial.fnRwCpuReset
            && !partial.fnRwCpuApdu);
    QVERIFY(!partial.isComplete());
    CardPrinterPQ5X service(&partial);
    service.setLanguage(1); // starts the library
    QVERIFY(partial.isLibraryInitialised());
    QString t1, t2, t3;
    QVERIFY(!service.readMagneticTracks(3, &t1, &t2, &t3));
    // fnRwMagRead itself is there; the read fails earlier, because the reader has to be opened
    // first and that function is missing.
    QCOMPARE(service.lastError(), QStringLiteral("The printer library has no VTPQ5x_RW_Open."));
    QVERIFY(!service.contactlessCpuReset(&t1, &t2));
    // Closing succeeds without fnRwClose, since no reader was ever opened.
    QVERIFY(service.closeAll());
}

void TestPrinterJobs::failedStartSaysWhy()
{
    // This program holds the printer; another copy of the shipped library,
    // as another program loads it, finds it claimed and says so.
    QVERIFY2(CardPrinterPQ5X::instance()->open(), qPrintable(CardPrinterPQ5X::instance()->lastError()));
    // The copy needs a path of its own: loading the same file again would give the library already
    // in the process, with its claim and state, and not a second one.
    QTemporaryDir other;
    QVERIFY(QFile::copy(qEnvironmentVariable("PLAQUETTE_APP_DIR") + QStringLiteral("/library/PQ5X/libVTPQ5x.so"),
                        other.filePath(QStringLiteral("libVTPQ5x.so"))));
    PrinterLibraryBinding second(other.filePath(QStringLiteral("libVTPQ5x")));
    QVERIFY(second.isComplete());
    CardPrinterPQ5X claimed(&second);
    QVERIFY(!claimed.open());
    QCOMPARE(claimed.lastError(), QStringLiteral("libInit error: There is already another program based on VTPQ5x-SDK "
                                                 "or the printer driver running!"));
    QVERIFY(!second.isLibraryInitialised());

    // A library that gives no message of its own: the code's text, or at
    // least the code.
    const struct
    {
        // decltype takes the type from the binding's own member, so the table follows any change
        // of that signature and can also hold nullptr for a library without the function.
        decltype(PrinterLibraryBinding::fnApiRtnCodeToMsg) toText;
        const char* error;
    } silent[] = {
        {fakeMessage, "libInit error: Magnetic read failed (10705)"},
        {fakeNoMessage, "libInit error: error code 10705"},
        {nullptr, "libInit error: error code 10705"},
    };
    for (const auto& c : silent) {
        // A new binding for each case, so a start that failed in one case cannot affect the next.
        PrinterLibraryBinding fake(nowhere());
        fake.fnLibInit = fakeSilentInit;
        fake.fnApiRtnCodeToMsg = c.toText;
        CardPrinterPQ5X service(&fake);
        service.setLanguage(1);
        QCOMPARE(service.lastError(), QString::fromLatin1(c.error));
        QVERIFY(!fake.isLibraryInitialised());
    }
}

// The first call enumerates, takes the name before the comma and keeps the handle. The second
// finds the handle and returns true without asking the library again, so both counts stay at 1.
void TestPrinterJobs::firstOfTwoPrintersIsConnectedOnce()
{
    PrinterLibraryBinding b(nowhere());
    b.fnEnumDev = fakeEnumTwo;
    b.fnConnEnumeratedDev = fakeConn;
    g_enumCalls = g_connCalls = 0;
    QVERIFY(b.connectFirstPrinter());
    QCOMPARE(g_connected, QByteArray("usb://first@VQ4100"));
    QCOMPARE(b.deviceHandle(), VTPQ5x_HANDLE(7));
    QVERIFY(b.connectFirstPrinter());
    QCOMPARE(g_enumCalls, 1);
    QCOMPARE(g_connCalls, 1);
}

// An enumeration that works but lists nothing counts as a failure to connect. The connect function
// must not be reached, as there is no name to give it.
void TestPrinterJobs::noPrinterListed()
{
    PrinterLibraryBinding b(nowhere());
    b.fnEnumDev = fakeEnumNone;
    b.fnConnEnumeratedDev = fakeConn;
    g_connCalls = 0;
    log.clear();
    QVERIFY(!b.connectFirstPrinter());
    QVERIFY(log.lines().contains(QStringLiteral("Don't find the printer")));
    QCOMPARE(g_connCalls, 0);
    QVERIFY(!b.isConnected());
}

void TestPrinterJobs::closeAllTwice()
{
    PrinterLibraryBinding b(nowhere());
    b.fnDisconnDev = fakeDisconnect;
    b.fnRwOpen = fakeOpen;
    b.fnRwClose = fakeClose;
    b.fnRwMagWrite = fakeMagWrite;
    b.setLibraryInitialised(true);
    CardPrinterPQ5X service(&b);
    // The write is what opens the reader; without it there would be nothing for closeAll() to
    // close.
    QVERIFY(service.writeMagneticTracks(3, true, QStringLiteral("%A?"), false, QString(), false, QString()));
    QVERIFY(service.isMagneticReaderOpen());
    // Cleared after the write, which has already counted one open and one write, so the counts
    // below belong to closeAll() alone.
    g_disconnects = g_readerCalls = 0;
    QVERIFY(service.closeAll());
    QCOMPARE(g_readerCalls, 1);
    QCOMPARE(g_disconnects, 1);
    QVERIFY(service.closeAll());
    QCOMPARE(g_readerCalls, 1); // no reader left to close
    // The disconnect is not tied to an open reader: each closeAll() calls it, and both succeed.
    QCOMPARE(g_disconnects, 2);
}

void TestPrinterJobs::oversizedTracksAndApdusAreRefusedBeforeAnyCall()
{
    PrinterLibraryBinding b(nowhere());
    b.fnRwOpen = fakeOpen;
    b.fnRwMagWrite = fakeMagWrite;
    b.fnRwCpuApdu = fakeApdu;
    b.setLibraryInitialised(true);
    CardPrinterPQ5X service(&b);
    g_readerCalls = 0;
    // 255 bytes fit with their terminator; 128 two-byte characters do not.
    QVERIFY(service.writeMagneticTracks(3, false, QString(), false, QString(), true, QString(255, QLatin1Char('1'))));
    // One open and one write. The reader stays open from here on, so later calls that reach the
    // library would add only their own call.
    QCOMPARE(g_readerCalls, 2);
    g_readerCalls = 0;
    // U+00E9 takes two bytes in UTF-8, so 128 of them make 256 bytes. The limit is on bytes; a
    // check on the 128 characters would let them through.
    QVERIFY(!service.writeMagneticTracks(3, true, QString(128, QChar(0x00E9)), false, QString(), false, QString()));
    QCOMPARE(service.lastError(), QStringLiteral("Track 1 data is too long: 256 bytes, at most 255."));
    QString response;
    // Here the limit is on the hex text itself, which holds two characters for each byte.
    QVERIFY(!service.contactApdu(QString(256, QLatin1Char('0')), &response));
    QCOMPARE(service.lastError(), QStringLiteral("APDU command is too long: 256 characters, at most 255."));
    // Still zero after both refusals: the lengths are checked before the library is called at all.
    QCOMPARE(g_readerCalls, 0);
    // 254 is the largest even number of hex digits within the limit, 127 bytes.
    QVERIFY(service.contactApdu(QString(254, QLatin1Char('0')), &response));
    // The command's length goes in bytes.
    QVERIFY(service.contactApdu(QStringLiteral("0084000004"), &response));
    // The ten hex digits of 0084000004 are five bytes; a length of 10 would mean that characters
    // had been passed on.
    QCOMPARE(g_apduLength, 5u);
}

int main(int argc, char** argv)
{
    // The library's machine-wide claim holds per network namespace.
    simnet::OwnNetworkNamespace();
    // Made after the namespace is entered: on Linux a thread starts in the namespace of the thread
    // that creates it, so those started from here on share it.
    QApplication app(argc, argv);
    TestPrinterJobs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printer_jobs.moc"
