// The magnetic stripe page and the two CPU-card pages against the test
// libVTPQ5x.so: tracks on the simulated card, APDUs as the simulated chip
// reader got them, and the buttons held off from request to completion.
#include "encoding_fixture.h"
#include "translation_probe.h"

#include "common/dialogs/DialogAnswers.h"
#include "common/tools/Tools.h"
#include "design/document/CardType.h"
#include "design/document/MagneticEntity.h"
#include "design/workspace/WorkSpace.h"
#include "encoding/pages/ContactDlg.h"
#include "encoding/pages/ContactlessDlg.h"
#include "encoding/pages/ID_Card_Dlg.h"
#include "encoding/reader/IdCardInfo.h"

#include "dcrf32.h"
#include "encoding/pages/MagStripeDlg.h"
#include "encoding/printer/CardPrinterPQ5X.h"
#include "encoding/printer/PrinterJobClock.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoInputs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace encodingtest;

namespace {

// Waits of the jobs return at once.
class NoWaitClock : public PrinterJobClock
{
public:
    void sleep(int) override {}
};

// Gives the workspace whose card type holds the magnetic record. The tests declare it before the
// page that gets the bare pointer, so it is destroyed after that page.
std::unique_ptr<WorkSpace> printSpace()
{
    bool landscape = true;
    auto ws = std::make_unique<WorkSpace>(nullptr, QString(), QStringLiteral("card"), QStringLiteral("key"),
                                          0, true, &landscape, nullptr, nullptr, nullptr);
    ws->buildLayout({{3, 1}});
    return ws;
}

// Reads a track from the simulated card itself, past the page and the job. The text ends at its
// zero byte, so a blank track comes back as an empty array.
QByteArray cardTrack(const VTPQ5xSimControl *sim, int track)
{
    char text[512];
    sim->cardTrack(track, text, sizeof text);
    return QByteArray(text);
}

// Drops answers and asked texts left from before, then queues ten times Yes. Called in the middle
// of a test, it makes asked() list only the boxes that follow.
void answerBoxes()
{
    DialogAnswers::clear();
    for (int i = 0; i < 10; ++i)
        DialogAnswers::queue(true);
}

// The printer library's refusal of a track longer than it writes.
const QString libraryOutOfRange = QStringLiteral("The parameter value exceeds the range");

// Gives an empty string when no box was shown, as last() must not be called on an empty list.
QString lastAsked()
{
    return DialogAnswers::asked().isEmpty() ? QString() : DialogAnswers::asked().last();
}

} // namespace

// A click on these pages starts a job and returns while it is still running. The tests check the
// busy state right after the click, then let QTRY_VERIFY run the event loop until the page is free
// again, and only then look at the card, the fields and the box.
class TestCardPages : public QObject
{
    Q_OBJECT

private:
    const VTPQ5xSimControl *sim = nullptr;
    // Installed by bare pointer for the whole run, so it has to be taken out again before this
    // object goes.
    NoWaitClock clock;

    bool requestButtonsEnabled(MagStripeDlg &dlg)
    {
        return dlg.readButton()->isEnabled() && dlg.outButton()->isEnabled() &&
               dlg.printButton()->isEnabled() && dlg.writeButton()->isEnabled();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A failure here makes QtTest skip the tests, so init() can use the simulator pointer
        // without testing it.
        QVERIFY(layPrinterLibrary());
        sim = printerSim();
        QVERIFY(sim);
        PrinterJobClock::setCurrent(&clock);
    }
    void cleanupTestCase()
    {
        // The printers are closed while the clock is still in place, and the clock is taken out
        // last.
        CardPrinterPQ5X::instance()->closeAll();
        PrinterJobClock::setCurrent(nullptr);
    }
    void init()
    {
        // Connections of the previous test are closed first, then the simulator forgets its
        // tracks, refusals and requests. The checks for a request count of 0 rest on this.
        CardPrinterPQ5X::instance()->closeAll();
        sim->reset();
        answerBoxes();
    }
    void cleanup() { DialogAnswers::clear(); }

    void refusalsSendNothing_data();
    void refusalsSendNothing();
    void writeReachesTheCardByteForByte();
    void typedTracksStopAtTheirMaximum();
    void storedTracksComeBackWhole();
    void readFillsEveryEdit();
    void cardHoldingTheTrackSeparatorIsNotReadShifted_data();
    void cardHoldingTheTrackSeparatorIsNotReadShifted();
    void printPreparesTheCardAfterYes();
    void closeDuringARequestWaitsForItsCompletion();
    void syncOnClosing();
    void failedReadUsesTheWideBox();
    void frenchWidths();
    void contactApduAsTheCardGotIt();
    void malformedCommandNeverReachesTheCard_data();
    void malformedCommandNeverReachesTheCard();
    void contactlessResetShowsUidAndFailureKeepsFields();
    void idCardReadAndPhotoKept();
    void idCardLabelWidths_data();
    void idCardLabelWidths();
};

void TestCardPages::refusalsSendNothing_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<QList<bool>>("checked");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    // This and the next column tell how far the page got before it refused: whether track 1 was
    // already stored, and which operation the record holds.
    QTest::addColumn<bool>("track1");
    QTest::addColumn<int>("operation");
    const QString none = QStringLiteral("Please select magnetic track.");
    const QString empty = QStringLiteral("Magnetic track data is empty.");
    // The 9 planted by the test survives: with no track checked the page refuses before it touches
    // the record. In the rows below, 3 comes from Write and 2 from Print.
    QTest::newRow("write, nothing checked")
        << true << QList<bool>{false, false, false} << QStringList{"%A?", "", ""} << none << false << 9;
    // Tracks are taken in order. Track 1 passes and is stored, then track 2 refuses, so a refusal
    // can leave the record partly filled.
    QTest::newRow("write, track 2 empty")
        << true << QList<bool>{true, true, false} << QStringList{"%A?", "", ""} << empty << true << 3;
    // Track 1 stops the request though track 3 is fine, and nothing of track 1 is stored.
    QTest::newRow("print, track 1 empty")
        << false << QList<bool>{true, false, true} << QStringList{"", "", ";3?"} << empty << false << 2;
    // The module's read parts the tracks with "~".
    const QString separator = QStringLiteral(
        "Track %1 holds \"~\", which the magnetic encoder cannot read back (it parts the tracks with it): remove it "
        "from the track.");
    // The refused track itself is not stored, so track1 stays false although the edit has text.
    QTest::newRow("write, ~ in track 1")
        << true << QList<bool>{true, false, false} << QStringList{"MARIA ~{}", "", ""} << separator.arg(1) << false
        << 3;
    QTest::newRow("write, ~ in track 2")
        << true << QList<bool>{true, true, false} << QStringList{"%A?", ";1~2?", ""} << separator.arg(2) << true << 3;
    // Tracks 1 and 2 are empty but not checked, so they raise no complaint; only checked tracks
    // are examined.
    QTest::newRow("print, ~ in track 3")
        << false << QList<bool>{false, false, true} << QStringList{"", "", ";3~?"} << separator.arg(3) << false << 2;
}

void TestCardPages::refusalsSendNothing()
{
    QFETCH(bool, write);
    QFETCH(QList<bool>, checked);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(bool, track1);
    QFETCH(int, operation);
    auto ws = printSpace();
    MagneticEntity &record = ws->cardType()->m_magneticEntity;
    record.operation = 9; // what a refusal before the reset leaves
    MagStripeDlg dlg;
    dlg.setWorkSpace(ws.get());
    for (int t = 1; t <= 3; ++t) {
        dlg.trackCheck(t)->setChecked(checked[t - 1]);
        dlg.trackEdit(t)->setText(texts[t - 1]);
    }
    QSignalSpy print(&dlg, &MagStripeDlg::designPrintRequested);
    (write ? dlg.writeButton() : dlg.printButton())->click();
    // Exactly one box: the refusal comes before Print would ask its question.
    QCOMPARE(DialogAnswers::asked(), QStringList{message});
    QCOMPARE(record.operation, operation);
    QCOMPARE(record.track1, track1);
    // Stored data goes with the flag: either track 1 was accepted with its text, or both are
    // blank.
    QCOMPARE(record.trackData1, track1 ? QStringLiteral("%A?") : QString());
    QCOMPARE(sim->magRequestCount(), 0);
    QCOMPARE(print.count(), 0);
    // A refusal must not leave the page busy, or its buttons would stay off with no job to turn
    // them on again.
    QVERIFY(!dlg.isBusy());
    QVERIFY(requestButtonsEnabled(dlg));
}

void TestCardPages::writeReachesTheCardByteForByte()
{
    // Track 1 is already on the card and is not checked below, so it shows whether a write touches
    // tracks it was not asked to write.
    sim->setCardTrack(1, "%OLD?");
    auto ws = printSpace();
    MagStripeDlg dlg;
    dlg.setWorkSpace(ws.get());
    dlg.trackCheck(2)->setChecked(true);
    dlg.trackEdit(2)->setText(QStringLiteral(";6225880000000001=2512?"));
    dlg.trackCheck(3)->setChecked(true);
    dlg.trackEdit(3)->setText(QStringLiteral(";0123456789?"));
    dlg.writeButton()->click();
    // From the request to its completion the buttons stay off.
    QVERIFY(dlg.isBusy());
    QVERIFY(!dlg.readButton()->isEnabled());
    QVERIFY(!dlg.outButton()->isEnabled());
    QVERIFY(!dlg.printButton()->isEnabled());
    QVERIFY(!dlg.writeButton()->isEnabled());
    // Choosing a database is no printer request, so this button stays on while the others are off.
    QVERIFY(dlg.setDatabaseButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.isBusy(), 120000);
    QVERIFY(requestButtonsEnabled(dlg));
    QCOMPARE(lastAsked(), QStringLiteral("Write MagneticCard Success"));
    QCOMPARE(cardTrack(sim, 1), QByteArray("%OLD?"));
    QCOMPARE(cardTrack(sim, 2), QByteArray(";6225880000000001=2512?"));
    QCOMPARE(cardTrack(sim, 3), QByteArray(";0123456789?"));
    QCOMPARE(ws->cardType()->encodeFlag(), 0); // Write leaves the encode kind
}

void TestCardPages::typedTracksStopAtTheirMaximum()
{
    // An operator typing three characters past each track's maximum: the
    // page takes 79, 40 and 107, more than the library writes, and the
    // library's own refusal is the record's text, shown as it came.
    auto ws = printSpace();
    MagneticEntity &record = ws->cardType()->m_magneticEntity;
    MagStripeDlg dlg;
    dlg.setWorkSpace(ws.get());
    dlg.show();
    const int maxima[3] = {79, 40, 107};
    for (int t = 1; t <= 3; ++t) {
        dlg.trackCheck(t)->setChecked(true);
        // Checking the track turns its edit on; a disabled edit would take no keys.
        QVERIFY(dlg.trackEdit(t)->isEnabled());
        // Three more than fit, in a digit of the track's own: 82 times "1", 43 times "2" and 110
        // times "3", of which 79, 40 and 107 must remain.
        const QString typed = QString(maxima[t - 1] + 3, QLatin1Char('0' + t));
        QTest::keyClicks(dlg.trackEdit(t), typed);
        QCOMPARE(dlg.trackEdit(t)->text(), typed.left(maxima[t - 1]));
    }
    dlg.writeButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.isBusy(), 120000);
    QCOMPARE(record.errorText, QStringLiteral("rW_Mag_Write error: %1").arg(libraryOutOfRange));
    QCOMPARE(lastAsked(), record.errorText);
    // The record keeps the full text that was refused; it is not cut to the length the library
    // writes.
    QCOMPARE(record.trackData1.size(), 79);
    // The library refuses before anything goes to the encoder, so no request is counted and the
    // card's tracks stay blank.
    QCOMPARE(sim->magRequestCount(), 0);
    for (int t = 1; t <= 3; ++t)
        QCOMPARE(cardTrack(sim, t), QByteArray());
}

// Each text is its start and end marks around a filler: 1 + 77 + 1 = 79, 1 + 38 + 1 = 40 and 1 +
// 105 + 1 = 107 characters, exactly the limits of the three edits. One character lost on the way
// would show.
void TestCardPages::storedTracksComeBackWhole()
{
    // A card whose stored tracks are as long as the page takes: opening and
    // closing the chooser twice and a read keep every character.
    const QString tracks[3] = {QStringLiteral("%") + QString(77, QLatin1Char('A')) + QStringLiteral("?"),
                               QStringLiteral(";") + QString(38, QLatin1Char('2')) + QStringLiteral("?"),
                               QStringLiteral(";") + QString(105, QLatin1Char('3')) + QStringLiteral("?")};
    auto ws = printSpace();
    CardType *card = ws->cardType();
    MagneticEntity &record = card->m_magneticEntity;
    record.track1 = record.track2 = record.track3 = true;
    record.trackData1 = tracks[0];
    record.trackData2 = tracks[1];
    record.trackData3 = tracks[2];
    // Holds the record by reference, so each call gives the tracks as they are at that moment.
    const auto stored = [&] { return QStringList{record.trackData1, record.trackData2, record.trackData3}; };
    const QStringList whole{tracks[0], tracks[1], tracks[2]};
    // A new page each time: binding loads the record into the edits and the sync writes it back.
    // The second pass starts from what the first one stored, so a loss that adds up would show
    // too.
    for (int opened = 0; opened < 2; ++opened) {
        MagStripeDlg dlg;
        dlg.setWorkSpace(ws.get());
        for (int t = 1; t <= 3; ++t)
            QCOMPARE(dlg.trackEdit(t)->text(), tracks[t - 1]);
        dlg.syncTracksToCard();
        QCOMPARE(stored(), whole);
        QVERIFY(record.track1 && record.track2 && record.track3);
        // With a checked track that has data, closing sets the encode flag to 1; syncOnClosing
        // shows the case that gives 0.
        QCOMPARE(card->encodeFlag(), 1);
    }
    // A card in the printer carrying the same tracks, read into the page.
    for (int t = 1; t <= 3; ++t)
        sim->setCardTrack(t, tracks[t - 1].toLatin1().constData());
    MagStripeDlg dlg;
    dlg.setWorkSpace(ws.get());
    // The edits already show these tracks from the record, but a read empties them at its request,
    // so what is compared afterwards came from the card.
    dlg.readButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.isBusy(), 120000);
    QCOMPARE(lastAsked(), QStringLiteral("Read MagneticCard Success"));
    for (int t = 1; t <= 3; ++t)
        QCOMPARE(dlg.trackEdit(t)->text(), tracks[t - 1]);
    dlg.syncTracksToCard();
    QCOMPARE(stored(), whole);
}

void TestCardPages::readFillsEveryEdit()
{
    sim->setCardTrack(1, "%T1?");
    sim->setCardTrack(2, ";T2?");
    sim->setCardTrack(3, ";T3?");
    auto ws = printSpace();
    MagStripeDlg dlg;
    dlg.setWorkSpace(ws.get());
    // Text from before the read, to show that it goes at once and cannot be taken for the card's.
    dlg.trackEdit(1)->setText(QStringLiteral("stale"));
    dlg.readButton()->click();
    QCOMPARE(dlg.trackEdit(1)->text(), QString()); // cleared at the request
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.isBusy(), 120000);
    QCOMPARE(lastAsked(), QStringLiteral("Read MagneticCard Success"));
    QCOMPARE(dlg.trackEdit(1)->text(), QStringLiteral("%T1?"));
    QCOMPARE(dlg.trackEdit(2)->text(), QStringLiteral(";T2?"));
    QCOMPARE(dlg.trackEdit(3)->text(), QStringLiteral(";T3?"));
    // The edit follows its check box and not its content: a read fills the track without checking
    // it.
    QVERIFY(!dlg.trackEdit(2)->isEnabled()); // unchecked tracks stay off
}

void TestCardPages::cardHoldingTheTrackSeparatorIsNotReadShifted_data()
{
    QTest::addColumn<int>("track");
    QTest::newRow("track 1") << 1;
    QTest::newRow("track 2") << 2;
    QTest::newRow("track 3") << 3;
}

// A card some other program wrote with "~" in a track: the read fails and
// says so, and no track's data shows under another.
void TestCardPages::cardHoldingTheTrackSeparatorIsNotReadShifted()
{
    QFETCH(int, track);
    const char *tracks[3] = {"%T1?", ";T2?", ";T3?"};
    // Parted at "~", the answer would give four pieces instead of three. With this text in track
    // 1, "{}" would land in track 2 and ";T2?" in track 3.
    tracks[track - 1] = "MARIA ~{}";
    for (int t = 1; t <= 3; ++t)
        sim->setCardTrack(t, tracks[t - 1]);
    auto ws = printSpace();
    MagStripeDlg dlg;
    dlg.setWorkSpace(ws.get());
    dlg.readButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.isBusy(), 120000);
    const QString error = ws->cardType()->m_magneticEntity.errorText;
    // Only the start is compared; the reason after it comes from below the page and is not fixed
    // here.
    QVERIFY2(error.startsWith(QStringLiteral("rW_Mag_Read error: ")), qPrintable(error));
    QCOMPARE(lastAsked(), error);
    for (int t = 1; t <= 3; ++t)
        QCOMPARE(dlg.trackEdit(t)->text(), QString());
}

void TestCardPages::failedReadUsesTheWideBox()
{
    auto ws = printSpace();
    MagStripeDlg dlg;
    dlg.setWorkSpace(ws.get());
    dlg.trackEdit(1)->setText(QStringLiteral("stale"));
    // Whichever module request the read makes is refused.
    for (int cp = 0x60; cp <= 0x6F; ++cp)
        sim->refuseMag(QByteArray::number(cp, 16).toUpper().constData(), "31", 3);
    dlg.readButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.isBusy(), 120000);
    // The box must show the very text kept in the record, and the edits stay empty: the old
    // "stale" is not put back after a failure.
    QVERIFY(!ws->cardType()->m_magneticEntity.errorText.isEmpty());
    QCOMPARE(lastAsked(), ws->cardType()->m_magneticEntity.errorText);
    for (int t = 1; t <= 3; ++t)
        QCOMPARE(dlg.trackEdit(t)->text(), QString());
}

void TestCardPages::printPreparesTheCardAfterYes()
{
    auto ws = printSpace();
    CardType *card = ws->cardType();
    MagStripeDlg dlg;
    dlg.setWorkSpace(ws.get());
    dlg.trackCheck(3)->setChecked(true);
    dlg.trackEdit(3)->setText(QStringLiteral(";99?"));
    QSignalSpy print(&dlg, &MagStripeDlg::designPrintRequested);
    // Init queued ten times Yes; without clearing them the first question would be answered with
    // Yes.
    DialogAnswers::clear();
    DialogAnswers::queue(false); // No
    dlg.printButton()->click();
    QCOMPARE(DialogAnswers::asked(),
             QStringList{QStringLiteral("Write the information to the track and print it?")});
    QCOMPARE(print.count(), 0);
    // Even after No the record holds the print operation, the track and the encode flag. The
    // answer only decides whether the print signal goes out.
    QCOMPARE(card->m_magneticEntity.operation, 2);
    QVERIFY(card->m_magneticEntity.track3);
    QCOMPARE(card->m_magneticEntity.trackData3, QStringLiteral(";99?"));
    QCOMPARE(card->encodeFlag(), 1);
    DialogAnswers::queue(true);
    dlg.printButton()->click();
    // The page does not print by itself: it emits the signal once, and whoever is connected does
    // the printing.
    QCOMPARE(print.count(), 1);
    QCOMPARE(sim->magRequestCount(), 0); // Print itself sends nothing
}

void TestCardPages::closeDuringARequestWaitsForItsCompletion()
{
    sim->setCardTrack(1, "%READ?");
    auto ws = printSpace();
    CardType *card = ws->cardType();
    MagStripeDlg dlg;
    dlg.setWorkSpace(ws.get());
    // Track 1 is checked but its edit is empty. A sync done at once would find no data, so the
    // "%READ?" stored at the end shows that it ran after the read.
    dlg.trackCheck(1)->setChecked(true);
    dlg.readButton()->click();
    dlg.syncTracksToCard(); // the chooser closed
    // The sync has been asked for but is held back while the request runs, so the flag is still
    // untouched.
    QCOMPARE(card->encodeFlag(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.isBusy(), 120000);
    // The sync ran after the completion, with the tracks just read.
    QCOMPARE(card->m_magneticEntity.operation, 2);
    QVERIFY(card->m_magneticEntity.track1);
    QCOMPARE(card->m_magneticEntity.trackData1, QStringLiteral("%READ?"));
    QCOMPARE(card->encodeFlag(), 1);
}

void TestCardPages::syncOnClosing()
{
    auto ws = printSpace();
    CardType *card = ws->cardType();
    // A value other than the expected 0, so that the reset of the flag can be seen.
    card->setEncodeFlag(4);
    MagStripeDlg dlg;
    dlg.setWorkSpace(ws.get());
    // Crossed on purpose: track 2 is checked without text, track 1 has text without its check.
    // Neither is to be encoded, so both flags end false and the encode flag is 0, yet the text of
    // track 1 is kept.
    dlg.trackCheck(2)->setChecked(true);
    dlg.trackEdit(1)->setText(QStringLiteral("%ONE?"));
    dlg.syncTracksToCard();
    QCOMPARE(card->encodeFlag(), 0);
    QCOMPARE(card->m_magneticEntity.trackData1, QStringLiteral("%ONE?"));
    QVERIFY(!card->m_magneticEntity.track1);
    QVERIFY(!card->m_magneticEntity.track2);
    QCOMPARE(card->m_magneticEntity.operation, 2);
    // Binding the page again loads the record.
    MagStripeDlg again;
    // The record changes after the page was built and before it is bound, so the values can only
    // have come in through setWorkSpace.
    card->m_magneticEntity.track3 = true;
    card->m_magneticEntity.trackData3 = QStringLiteral(";3?");
    again.setWorkSpace(ws.get());
    QVERIFY(again.trackCheck(3)->isChecked());
    QVERIFY(again.trackEdit(3)->isEnabled());
    QCOMPARE(again.trackEdit(3)->text(), QStringLiteral(";3?"));
    // A checked track's label carries this colour in its style sheet.
    QCOMPARE(again.trackLabel(3)->styleSheet().contains(QLatin1String("#404040")), true);
    const int lengths[3] = {79, 40, 107};
    for (int t = 1; t <= 3; ++t)
        QCOMPARE(again.trackEdit(t)->maxLength(), lengths[t - 1]);
}

namespace {
// The kit's width, or what the button's text needs where that is more.
int fitted(QPushButton *b, int rem)
{
    // Polishing applies the style, and with it the final font. Measured before that, the text
    // could come out with another width than the page used.
    b->ensurePolished();
    // Five units of padding are added on both sides of the text, converted to pixels like the
    // kit's width, so that a long translation is not cut.
    return qMax(LenConverter::iniRemToPx(rem),
                b->fontMetrics().horizontalAdvance(b->text()) + 2 * LenConverter::iniRemToPx(5));
}
} // namespace

void TestCardPages::frenchWidths()
{
    // The language index is shared by the whole program and read while a page is built, so it is
    // set before each dialog and put back at the end.
    const int saved = Tools::languageIndex;
    for (int language : {0, 4}) {
        Tools::languageIndex = language;
        MagStripeDlg dlg;
        // Index 4 is French, whose four request buttons get 110 instead of 95; the database button
        // below stays at 95 in both languages.
        const int wide = language == 4 ? 110 : 95;
        for (QPushButton *b : {dlg.readButton(), dlg.outButton(), dlg.printButton(), dlg.writeButton()})
            QCOMPARE(b->width(), fitted(b, wide));
        QCOMPARE(dlg.setDatabaseButton()->width(), fitted(dlg.setDatabaseButton(), 95));
    }
    Tools::languageIndex = saved;
}

void TestCardPages::contactApduAsTheCardGotIt()
{
    // Opens the reader library in the printer's directory by its path and steers that one. The
    // identity card test further down uses the dcsim functions linked into the test instead.
    Dcrf32Sim dc(libraryDir(QStringLiteral("PQ5X")) + QStringLiteral("/libdcrf32.so"));
    QVERIFY(dc.setup);
    dc.setup("reset");
    ContactDlg dlg;
    // The ISO 7816 command GET CHALLENGE, instruction 84, whose last byte asks for four random
    // bytes. The length of the answer below follows from it.
    QCOMPARE(dlg.commandEdit()->text(), QStringLiteral("0084000004"));
    // The steps build on each other: the card goes in, the reset wakes the chip, then the command
    // is sent and the card leaves.
    dlg.button(0)->click(); // inject
    // The eject button goes off although inject was clicked: a running job holds the other buttons
    // too.
    QVERIFY(!dlg.button(3)->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(dlg.button(3)->isEnabled(), 120000);
    QCOMPARE(lastAsked(), QStringLiteral("Inject card success"));
    dlg.button(1)->click(); // full reset
    // The click turns the button off, so its coming back on marks the end of the job.
    QTRY_VERIFY_WITH_TIMEOUT(dlg.button(1)->isEnabled(), 120000);
    QVERIFY(!dlg.resetInfoEdit()->text().isEmpty());
    dlg.button(2)->click(); // send
    QTRY_VERIFY_WITH_TIMEOUT(dlg.button(2)->isEnabled(), 120000);
    char log[4096];
    dc.lib.resolve("dcsim_log")
        ? reinterpret_cast<int (*)(char *, int)>(dc.lib.resolve("dcsim_log"))(log, sizeof log)
        : 0;
    // Ten hexadecimal digits must reach the chip as five bytes.
    QVERIFY2(QByteArray(log).contains("slen=5"), log);
    const QString response = dlg.receiveEdit()->text();
    // The status word 9000 means success and closes the answer.
    QVERIFY2(response.endsWith(QLatin1String("9000")), qPrintable(response));
    QCOMPARE(response.size(), 12); // four bytes and the status word
    dlg.button(3)->click();        // eject
    QTRY_VERIFY_WITH_TIMEOUT(dlg.button(3)->isEnabled(), 120000);
    QCOMPARE(lastAsked(), QStringLiteral("Eject card success"));
}

void TestCardPages::malformedCommandNeverReachesTheCard_data()
{
    QTest::addColumn<bool>("contactless");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    // The count is part of the message: "00840000045" has 11 digits, so the last byte would be
    // half.
    const QString odd = QStringLiteral("The command has 11 hexadecimal digits, an odd number: each byte takes two.");
    const auto notHex = [](const char *c) {
        return QStringLiteral("The command holds \"%1\", which is not a hexadecimal digit: type two of 0-9 and A-F "
                              "for each byte, without spaces.")
            .arg(QLatin1String(c));
    };
    // Both pages get the same three commands, which makes six rows.
    for (const bool contactless : {false, true}) {
        const char *page = contactless ? "contactless" : "contact";
        QTest::addRow("%s, a digit short", page) << contactless << QStringLiteral("00840000045") << odd;
        // Fourteen characters, an even number, so it is the space that gets refused and not the
        // count.
        QTest::addRow("%s, spaces between bytes", page) << contactless << QStringLiteral("00 84 00 00 04") << notHex(" ");
        // Ten characters, the right length, so only the "G" can be the reason.
        QTest::addRow("%s, a letter past F", page) << contactless << QStringLiteral("0084G00004") << notHex("G");
    }
}

// A command the chip cannot be sent as typed (an odd digit would be dropped,
// "00840000045" reaching the card as "0084000004") is refused with a box;
// nothing goes to the card, no job starts, the command stays and the last
// answer goes. The same page then sends a well-formed one.
void TestCardPages::malformedCommandNeverReachesTheCard()
{
    QFETCH(bool, contactless);
    QFETCH(QString, command);
    QFETCH(QString, message);
    Dcrf32Sim dc(libraryDir(QStringLiteral("PQ5X")) + QStringLiteral("/libdcrf32.so"));
    QVERIFY(dc.setup);
    dc.setup("reset");
    // Both pages are driven through their common base, so one set of checks holds for the two.
    std::unique_ptr<CpuCardDlg> dlg;
    if (contactless)
        dlg = std::make_unique<ContactlessDlg>();
    else
        dlg = std::make_unique<ContactDlg>();
    // Adds up the four library calls that can carry a command, so the count works for either page
    // and either form of the call.
    const auto exchanges = [&dc] {
        return dc.calls("dc_cpuapduInt_hex") + dc.calls("dc_cpuapduInt") + dc.calls("dc_pro_commandlinkInt_hex")
            + dc.calls("dc_pro_commandlinkInt");
    };
    // The chip is reset, so a Send would reach it at once.
    dlg->button(1)->click();
    QTRY_VERIFY_WITH_TIMEOUT(dlg->button(1)->isEnabled(), 120000);
    QVERIFY2(!dlg->resetInfoEdit()->text().isEmpty(), qPrintable(lastAsked()));
    // Planted so that its removal can be seen.
    dlg->receiveEdit()->setText(QStringLiteral("earlier answer"));
    const int before = exchanges();

    answerBoxes();
    dlg->commandEdit()->setText(command);
    dlg->button(2)->click();
    QCOMPARE(DialogAnswers::asked(), QStringList{message});
    // Checked without waiting: had a job started, the buttons would be off at this point.
    for (int i = 0; i < 4; ++i)
        QVERIFY(dlg->button(i)->isEnabled());
    // The earlier answer does not stand beside the refused command.
    QCOMPARE(dlg->receiveEdit()->text(), QString());
    QCOMPARE(dlg->commandEdit()->text(), command);
    QCOMPARE(exchanges(), before);

    answerBoxes();
    dlg->commandEdit()->setText(QStringLiteral("0084000004"));
    dlg->button(2)->click();
    QTRY_VERIFY_WITH_TIMEOUT(dlg->button(2)->isEnabled(), 120000);
    // Exactly one more than before the refusal, so the refused command was not kept back and sent
    // along with this one.
    QCOMPARE(exchanges(), before + 1);
    QVERIFY2(dlg->receiveEdit()->text().endsWith(QLatin1String("9000")), qPrintable(lastAsked()));

    // Nor beside one the card refuses.
    dc.setup("fail=dc_cpuapduInt_hex;fail=dc_cpuapduInt;fail=dc_pro_commandlinkInt_hex;fail=dc_pro_commandlinkInt");
    answerBoxes();
    // The edit still holds the good answer of the last send, so its being empty afterwards shows
    // that a failed exchange clears it too.
    dlg->button(2)->click();
    QTRY_VERIFY_WITH_TIMEOUT(dlg->button(2)->isEnabled(), 120000);
    QVERIFY(!lastAsked().isEmpty());
    QCOMPARE(dlg->receiveEdit()->text(), QString());
}

void TestCardPages::contactlessResetShowsUidAndFailureKeepsFields()
{
    Dcrf32Sim dc(libraryDir(QStringLiteral("PQ5X")) + QStringLiteral("/libdcrf32.so"));
    QVERIFY(dc.setup);
    dc.setup("reset");
    ContactlessDlg dlg;
    dlg.button(1)->click();
    QTRY_VERIFY_WITH_TIMEOUT(dlg.button(1)->isEnabled(), 120000);
    QVERIFY2(!dlg.uidEdit()->text().isEmpty(), qPrintable(lastAsked()));
    QVERIFY(!dlg.resetInfoEdit()->text().isEmpty());
    // Kept for comparison: unlike a failed send, which clears the answer, a failed reset leaves
    // the UID of the last good one.
    const QString uid = dlg.uidEdit()->text();
    // A failing reset shows the job's text and keeps the fields.
    dc.setup("fail=dc_pro_resetInt_hex;fail=dc_pro_reset_hex;fail=dc_pro_resetInt");
    answerBoxes();
    dlg.button(1)->click();
    QTRY_VERIFY_WITH_TIMEOUT(dlg.button(1)->isEnabled(), 120000);
    QVERIFY(!lastAsked().isEmpty());
    QCOMPARE(dlg.uidEdit()->text(), uid);
    // The next success shows success again: every job clears the status.
    dc.setup("reset");
    answerBoxes();
    dlg.button(0)->click();
    QTRY_VERIFY_WITH_TIMEOUT(dlg.button(0)->isEnabled(), 120000);
    QCOMPARE(lastAsked(), QStringLiteral("Inject card success"));
}

void TestCardPages::idCardReadAndPhotoKept()
{
    dcsim_setup("reset");
    ID_Card_Dlg dlg;
    // Showing the page opens its reader and hiding it closes it, as the handle counts here and at
    // the end of the test prove.
    dlg.show();
    QCOMPARE(dcsim_open_handles(), 1); // open while shown
    // The picture before any read, so that a photo loaded later can be told from it.
    const QImage placeholder = dlg.photoLabel()->pixmap()->toImage();
    DialogAnswers::clear();
    DialogAnswers::queue(true);
    dlg.readButton()->click();
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("No Available ID Card!")});
    QCOMPARE(dlg.field(0)->text(), QString());
    // The box's title is the translator's too.
    {
        // The expected title is the context and the source text joined by "|", which shows that it
        // was looked up under the page's own context. The block ends the translator before the
        // reads that follow.
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        DialogAnswers::clear();
        QCOMPARE(messageBoxTitle([&] { dlg.readButton()->click(); }), QStringLiteral("ID_Card_Dlg|Warning"));
        QCoreApplication::removeTranslator(&translator);
    }

    // Only the card is added. There is no reset, as the page's reader is already open.
    dcsim_setup("idcard");
    dlg.readButton()->click();
    // The page shows the simulator's record as the reader hands it out.
    Card_Encoder_DeCard reader;
    // A second reader beside the page's own fetches the expected values, so they are not written
    // out here. It has to be closed before the last handle count, which expects 0.
    QVERIFY(reader.openReader(100, 0));
    IdCardInfo info;
    QVERIFY(reader.findIdCard() && reader.readIdCard(info));
    // The order is that of the page's fields 0 to 7; validity is the last, which the pattern below
    // relies on.
    const QString texts[8] = {info.name,    info.gender,   info.nation,     info.birthDate,
                              info.address, info.idNumber, info.department, info.validity};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(dlg.field(i)->text(), texts[i]);
        QVERIFY(dlg.field(i)->isReadOnly());
    }
    // Without this, a reader handing out nothing would match an empty page and the comparison
    // above would prove little.
    QVERIFY(!info.name.isEmpty());
    // Two complete dates, such as "2020.01.01-2040.01.01"; places left blank for want of digits
    // would not match.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2}-\\d{4}\\.\\d{2}\\.\\d{2}$"))
                 .match(dlg.field(7)->text())
                 .hasMatch(),
             qPrintable(dlg.field(7)->text()));
    const QImage photo = dlg.photoLabel()->pixmap()->toImage();
    QVERIFY(photo != placeholder);
    reader.closeReader();

    // A photo that cannot be read keeps the last one.
    dcsim_setup("id_photo_fails");
    dlg.readButton()->click();
    // The texts are still shown though the photo failed, and the picture is the last one read, not
    // the placeholder.
    QCOMPARE(dlg.field(0)->text(), info.name);
    QCOMPARE(dlg.photoLabel()->pixmap()->toImage(), photo);
    dlg.hide();
    QCOMPARE(dcsim_open_handles(), 0);
}

void TestCardPages::idCardLabelWidths_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QList<int>>("widths"); // Name Gender Nation Birth Address ID Depart Expires
    // The widths are in the kit's units and are converted to pixels before the comparison. German
    // widens every label, French and Spanish only some of them.
    QTest::newRow("English") << 0 << QList<int>{70, 70, 70, 70, 70, 70, 70, 70};
    QTest::newRow("German") << 3 << QList<int>{110, 110, 110, 110, 110, 110, 110, 110};
    QTest::newRow("French") << 4 << QList<int>{70, 70, 140, 140, 70, 130, 70, 130};
    QTest::newRow("Spanish") << 5 << QList<int>{70, 70, 110, 110, 130, 130, 130, 130};
}

void TestCardPages::idCardLabelWidths()
{
    QFETCH(int, language);
    QFETCH(QList<int>, widths);
    const int saved = Tools::languageIndex;
    Tools::languageIndex = language;
    ID_Card_Dlg dlg;
    // The widths are fixed while the page is built, so the language can be put back at once,
    // before a failing comparison could leave the test early.
    Tools::languageIndex = saved;
    for (int i = 0; i < 8; ++i)
        QCOMPARE(dlg.fieldLabel(i)->width(), LenConverter::iniRemToPx(widths[i]));
}

QTEST_MAIN(TestCardPages)
#include "tst_card_pages.moc"
