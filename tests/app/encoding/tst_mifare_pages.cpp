// The MIFARE Classic and Ultralight pages and the block editor over the
// dcrf32 simulation: bytes as stored on the card after each write, key
// modes, a sector read failing at a block, the trailer guards. Boxes are
// answered through the dialog kit's answer seam; card moves run against the
// test printer library.
#include "encoding_fixture.h"

#include "common/dialogs/DialogAnswers.h"
#include "encoding/pages/BlockEditDlg.h"
#include "encoding/pages/MifareClassicDlg.h"
#include "encoding/pages/UltraLightDlg.h"
#include "encoding/printer/CardPrinterPQ5X.h"
#include "encoding/printer/PrinterJobClock.h"
#include "encoding/printer/PrinterSDKService.h"

#include "dcrf32.h"
#include "pavo/PavoComboBox.h"
#include "printspool/Spooler.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

using namespace encodingtest;

namespace {

// Returns the 16 bytes the simulated card now holds at absolute block n. A sector has four blocks
// here, so a grid row maps to n = sector * 4 + row: sector 2, row 1 is block 9, and the trailer of
// sector 3, in row 3, is block 15.
QByteArray block(int n)
{
    QByteArray out(16, '\0');
    dcsim_block(n, reinterpret_cast<uint8_t*>(out.data()));
    return out;
}

// Seeds a block directly, without going through a page. No length is passed to the simulator, so
// the array has to hold a whole block of 16 bytes.
void setBlock(int n, const QByteArray& bytes)
{
    dcsim_set_block(n, reinterpret_cast<const uint8_t*>(bytes.constData()));
}

QByteArray pageBytes(int n)
{
    QByteArray out(4, '\0');
    dcsim_page(n, reinterpret_cast<uint8_t*>(out.data()));
    return out;
}

// Printer list under the test's control. It hands out names as a test set them, unsorted and with
// duplicates, and a name beginning with Broken is listed but can't be opened, so sorting and
// filtering are left to the page.
class FakeSpooler : public printspool::Spooler
{
public:
    QStringList names;
    QStringList printerNames() override { return names; }
    QString defaultPrinterName() override { return QString(); }
    bool open(const QString& name, QString* error) override
    {
        if (name.startsWith(QLatin1String("Broken"))) {
            *error = QStringLiteral("no such device");
            return false;
        }
        return true;
    }
    bool settings(const QString&, printspool::DevMode*) override { return false; }
    int resolution(const QString&) override { return 0; }
    int queuedJobCount(const QString&) override { return 0; }
};

class NoWait : public PrinterJobClock
{
public:
    void sleep(int) override {}
};

// Keeps the order shown and any duplicates, so comparing the result with a list checks both.
QStringList items(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

// Qt Test runs the private slots in the order declared, with init() before each test and each data
// row. The simulator, the dialog answers and the log outlive a single test, so a test may count
// calls or boxes from zero only because init() clears them.
class TestMifarePages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void presetsAndPrinterList();
    void choosingASectorReadsIt();
    void keyFormatIsCheckedBeforeTheReader();
    void keyTypeSelectsTheMode();
    void readFailingAtBlockTwoShowsWhatWasRead();
    void failedReadClearsTheSectorShown_data();
    void failedReadClearsTheSectorShown();
    void dataBlockWriteStoresTheBytes();
    void trailerWithOnlyKeyBChangedFollowsTheNewKey();
    void inconsistentAccessBytesAreRefused();
    void zeroKeyAsReadAsksFirst();
    void blockEditorFields();
    void moveAndEjectReportTheirEnd();

    void ultralightPageChecks();
    void ultralightReadAndWrite();
    void ultralightLockPagesAskFirst();
    void ultralightRefreshMarks();

private:
    // The page and the clock seam receive plain pointers to the next two members, so
    // cleanupTestCase() has to withdraw them before this object goes.
    FakeSpooler spooler;
    NoWait clock;
    LogCapture log;
};

void TestMifarePages::initTestCase()
{
    log.install();
    QVERIFY(layPrinterLibrary());
    QVERIFY(printerSim());
    PrinterJobClock::setCurrent(&clock);
    MifareClassicDlg::setSpooler(&spooler);
}

void TestMifarePages::cleanupTestCase()
{
    CardPrinterPQ5X::instance()->closeAll();
    PrinterJobClock::setCurrent(nullptr);
    MifareClassicDlg::setSpooler(nullptr);
}

void TestMifarePages::init()
{
    // Zeroes the call counters too: dataBlockWriteStoresTheBytes() writes to the card, and two
    // tests later dc_write is expected at 0.
    dcsim_setup("reset");
    DialogAnswers::clear();
    spooler.names.clear();
    log.clear();
}

void TestMifarePages::presetsAndPrinterList()
{
    // Out of order, with a duplicate and one printer that fails to open: of these four names the
    // chooser keeps Alpha and Zeta, sorted.
    spooler.names = QStringList{QStringLiteral("Zeta"), QStringLiteral("Alpha"), QStringLiteral("Broken one"), QStringLiteral("Alpha")};
    MifareClassicDlg page;
    QCOMPARE(page.keyField()->currentText(), QStringLiteral("FFFFFFFFFFFF"));
    QCOMPARE(items(page.keyField()), MifareClassicDlg::presetKeys());
    QCOMPARE(items(page.printerChooser()), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Zeta")}));
    QVERIFY(log.contains(QStringLiteral("initialize: OpenPrinter failed")));
    QVERIFY(!page.table()->isEnabled());
    spooler.names.clear();
    page.on_m_reflashBtnClicked();
    QCOMPARE(page.printerChooser()->count(), 0);
}

void TestMifarePages::choosingASectorReadsIt()
{
    // The number is given in decimal and has nine digits. The title pads it to ten, the width of
    // the largest 32-bit value, 4294967295, hence the leading zero.
    dcsim_setup("reset;uid=305419896");
    const QByteArray data = QByteArray::fromHex("48656C6C6F2C20736563746F72203521");
    setBlock(21, data);
    MifareClassicDlg page;
    page.show();
    page.sectorChooser()->setCurrentIndex(5);
    QVERIFY(page.table()->isEnabled());
    QCOMPARE(page.windowTitle(), QStringLiteral("UID: 0305419896"));
    QCOMPARE(page.blocks().size(), 4);
    QCOMPARE(page.blocks().at(1), data);
    QCOMPARE(page.table()->item(1, 0)->text(), QStringLiteral("48656C6C6F2C20736563746F72203521"));
    QCOMPARE(page.table()->item(1, 1)->text(), QStringLiteral("Hello, sector 5!"));
    // One read per block of the sector. A total of exactly four also shows that opening the page
    // read nothing by itself.
    QCOMPARE(dcsim_calls("dc_read"), 4);
    QCOMPARE(dcsim_calls("dc_beep"), 1);
    // Hiding is enough to release the reader: the page object still exists when the handles are
    // counted.
    page.hide();
    QCOMPARE(dcsim_open_handles(), 0);
}

void TestMifarePages::keyFormatIsCheckedBeforeTheReader()
{
    MifareClassicDlg page;
    page.show();
    page.keyField()->setCurrentText(QStringLiteral("FFFFFFFFFFF"));
    DialogAnswers::queue(true);
    page.onClickedSecRead();
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Invalid Key Format.")});
    QCOMPARE(dcsim_calls("dc_card"), 0);
    QVERIFY(!page.table()->isEnabled());
}

// The trailer of sector 1 is block 7: six bytes of key A, three access bytes, one general byte,
// six bytes of key B. Key A is FF six times here, so the digits of key B open the sector only
// while the key type is B.
void TestMifarePages::keyTypeSelectsTheMode()
{
    // Sector 1 opens with key B B0B1B2B3B4B5 only.
    setBlock(7, QByteArray::fromHex("FFFFFFFFFFFFFF078069B0B1B2B3B4B5"));
    MifareClassicDlg page;
    page.show();
    // Type and key are set before the sector, because choosing a sector reads at once with what
    // the fields hold.
    page.keyTypeChooser()->setCurrentIndex(1);
    page.keyField()->setCurrentText(QStringLiteral("B0B1B2B3B4B5"));
    page.sectorChooser()->setCurrentIndex(1);
    QVERIFY(page.table()->isEnabled());
    // The same key as key A (mode 0) is refused.
    page.keyTypeChooser()->setCurrentIndex(0);
    DialogAnswers::queue(true);
    page.onClickedSecRead();
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Authenticate Error.")});
    QVERIFY(!page.table()->isEnabled());
}

void TestMifarePages::readFailingAtBlockTwoShowsWhatWasRead()
{
    MifareClassicDlg page;
    page.show();
    // A complete read fills all four rows first, so the empty row 2 below proves that the failing
    // read cleared the old content.
    page.sectorChooser()->setCurrentIndex(1);
    QVERIFY(page.table()->isEnabled());
    // Block 6 is row 2 of sector 1. Blocks 4 and 5 come through before it fails, which leaves two
    // blocks.
    dcsim_setup("fail_read=6");
    DialogAnswers::queue(true);
    page.onClickedSecRead();
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Read Sector Error.")});
    QCOMPARE(page.blocks().size(), 2);
    QVERIFY(page.table()->item(1, 0));
    QVERIFY(!page.table()->item(2, 0));
    QVERIFY(page.table()->isEnabled()); // stays as it was
}

// Each row pairs the simulator setup that makes the second read fail with the boxes expected from
// it. A key that can't be loaded fails without a box, so its list is empty.
void TestMifarePages::failedReadClearsTheSectorShown_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("another key") << "reset;fail=dc_authentication" << QStringList{"Authenticate Error."};
    QTest::newRow("key not loaded") << "reset;fail=dc_load_key" << QStringList();
    QTest::newRow("no card") << "reset;nocard" << QStringList{"No Available Card."};
}

// A sector read with a key, then a read that fails: the grid no longer
// shows the earlier sector beside the failure.
void TestMifarePages::failedReadClearsTheSectorShown()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, asked);
    setBlock(5, QByteArray::fromHex("48656C6C6F2C20736563746F72203121"));
    MifareClassicDlg page;
    page.show();
    page.sectorChooser()->setCurrentIndex(1);
    QVERIFY(page.table()->item(1, 0));
    dcsim_setup(setup.toLatin1().constData());
    // Queued in the silent case as well, where it stays unused until the next init() drops it.
    DialogAnswers::queue(true);
    page.onClickedSecRead();
    QCOMPARE(DialogAnswers::asked(), asked);
    QCOMPARE(page.blocks().size(), 0);
    for (int row = 0; row < 4; ++row)
        QVERIFY(!page.table()->item(row, 0) && !page.table()->item(row, 1));
    QVERIFY(!page.table()->isEnabled());
}

void TestMifarePages::dataBlockWriteStoresTheBytes()
{
    MifareClassicDlg page;
    page.show();
    page.sectorChooser()->setCurrentIndex(2);
    // The double-click slot takes no arguments and works on the current cell, here block 9.
    page.table()->setCurrentCell(1, 0);
    const QByteArray bytes = QByteArray::fromHex("0123456789abcdef0123456789ABCDEF");
    QString title;
    // The runner replaces the modal run of the editor: it fills the fields, presses OK itself and
    // returns the dialog result, which tells the page whether to write.
    page.setEditorRunner([&](BlockEditDlg* editor) {
        title = editor->windowTitle();
        editor->hexField()->setText(QStringLiteral("01 23 45 67 89 ab cd ef 01 23 45 67 89 AB CD EF"));
        editor->onClickedOk();
        return editor->result();
    });
    page.onDoubleClickedTable();
    QCOMPARE(title, QStringLiteral("Sector2_Block1"));
    QCOMPARE(block(9), bytes);
    QCOMPARE(page.blocks().at(1), bytes); // read again after the write

    // Sector 0, row 0: the manufacturer block, shown and never written.
    page.sectorChooser()->setCurrentIndex(0);
    page.table()->setCurrentCell(0, 0);
    int mode = -1;
    page.setEditorRunner([&](BlockEditDlg* editor) {
        mode = editor->mode();
        title = editor->windowTitle();
        // On failure QVERIFY expands to a bare return, which a lambda returning int can't contain.
        // The inner void lambda takes that return, the failure is still recorded, and the runner
        // goes on to close the editor.
        [&] { QVERIFY(!editor->hexField()->isEnabled()); }();
        editor->onClickedOk();
        return editor->result();
    });
    const int writes = dcsim_calls("dc_write");
    page.onDoubleClickedTable();
    QCOMPARE(mode, 0);
    QCOMPARE(title, QStringLiteral("Manufacturer Block"));
    QCOMPARE(dcsim_calls("dc_write"), writes);
}

// The page reads the sector again after a write, and a new key B makes the key it used stale. It
// therefore has to switch to the new key before that read, or authentication would fail.
void TestMifarePages::trailerWithOnlyKeyBChangedFollowsTheNewKey()
{
    MifareClassicDlg page;
    page.show();
    page.keyTypeChooser()->setCurrentIndex(1);
    page.sectorChooser()->setCurrentIndex(3);
    QVERIFY(page.table()->isEnabled());
    page.table()->setCurrentCell(3, 0);
    page.setEditorRunner([&](BlockEditDlg* editor) {
        // Key type B: its field holds the key used.
        [&] { QCOMPARE(editor->keyBField()->text(), QStringLiteral("FF FF FF FF FF FF")); }();
        editor->keyBField()->setText(QStringLiteral("11 22 33 44 55 66"));
        // setText() clears the modified flag that typing would set, and changedKeys() goes by that
        // flag, so it is set by hand.
        editor->keyBField()->setModified(true);
        editor->onClickedOk();
        return editor->result();
    });
    page.onDoubleClickedTable();
    QCOMPARE(block(15), QByteArray::fromHex("FFFFFFFFFFFFFF078069112233445566"));
    QCOMPARE(page.keyTypeChooser()->currentText(), QStringLiteral("Key B"));
    QCOMPARE(page.keyField()->currentText(), QStringLiteral("112233445566"));
    QVERIFY(items(page.keyField()).contains(QStringLiteral("112233445566")));
    QVERIFY(page.table()->isEnabled()); // the re-read used the new key
    QCOMPARE(page.blocks().size(), 4);

    // Neither key edited: back to key A, showing what was written there.
    page.table()->setCurrentCell(3, 0);
    // OK without touching a field, so neither key counts as changed. The page then falls back to
    // key A with the digits written there, although the read before used key B.
    page.setEditorRunner([&](BlockEditDlg* editor) {
        editor->onClickedOk();
        return editor->result();
    });
    page.onDoubleClickedTable();
    QCOMPARE(page.keyTypeChooser()->currentText(), QStringLiteral("Key A"));
    QCOMPARE(page.keyField()->currentText(), QStringLiteral("FFFFFFFFFFFF"));
}

void TestMifarePages::inconsistentAccessBytesAreRefused()
{
    MifareClassicDlg page;
    page.show();
    page.sectorChooser()->setCurrentIndex(4);
    page.table()->setCurrentCell(3, 0);
    const QByteArray before = block(19);
    int result = -1;
    page.setEditorRunner([&](BlockEditDlg* editor) {
        // The access bytes store each condition bit twice, once inverted. In FF 07 81 the low
        // nibble of the third byte is 1, so the high nibble of the first would have to be its
        // inverse, E, but it is F. FF 07 80 has 0 and F there and passes.
        editor->accessField()->setText(QStringLiteral("FF 07 81"));
        DialogAnswers::queue(true);
        editor->onClickedOk();
        result = editor->result();
        return result;
    });
    page.onDoubleClickedTable();
    QCOMPARE(result, 0);
    QCOMPARE(DialogAnswers::asked().size(), 1);
    QVERIFY(DialogAnswers::asked().first().contains(QLatin1String("lock the sector for good")));
    QCOMPARE(block(19), before);
    QCOMPARE(dcsim_calls("dc_write"), 0);
    QVERIFY(BlockEditDlg::accessBytesConsistent(QByteArray::fromHex("FF078069").left(3)));
    // Another valid set: its three nibble pairs are 7 and 8, 8 and 7, 7 and 8, each the inverse of
    // the other. The all-zero set fails because the inverse of 0 is F.
    QVERIFY(BlockEditDlg::accessBytesConsistent(QByteArray::fromHex("787788")));
    QVERIFY(!BlockEditDlg::accessBytesConsistent(QByteArray::fromHex("000000")));
}

void TestMifarePages::zeroKeyAsReadAsksFirst()
{
    // Key B reads back as zeros; opened with key A.
    setBlock(23, QByteArray::fromHex("FFFFFFFFFFFFFF078069000000000000"));
    MifareClassicDlg page;
    page.show();
    page.sectorChooser()->setCurrentIndex(5);
    page.table()->setCurrentCell(3, 0);
    // Two attempts in one run. Were the editor to close on No, the early return would skip the
    // second, and the list below would hold one box instead of two.
    page.setEditorRunner([&](BlockEditDlg* editor) {
        DialogAnswers::queue(false); // No: stays open, nothing written
        editor->onClickedOk();
        if (editor->result() != 0)
            return editor->result();
        DialogAnswers::queue(true);
        editor->onClickedOk();
        return editor->result();
    });
    page.onDoubleClickedTable();
    QCOMPARE(DialogAnswers::asked(), (QStringList{QStringLiteral("Tips"), QStringLiteral("Tips")}));
    QCOMPARE(dcsim_calls("dc_write"), 1);
    QCOMPARE(block(23), QByteArray::fromHex("FFFFFFFFFFFFFF078069000000000000"));
}

void TestMifarePages::blockEditorFields()
{
    BlockEditDlg data(nullptr, 1);
    // 31 digits: fifteen whole bytes and half of the sixteenth.
    data.hexField()->setText(QStringLiteral("00112233445566778899AABBCCDDEE0"));
    DialogAnswers::queue(true);
    data.onClickedOk();
    QCOMPARE(data.result(), 0);
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Invalid Data.")});
    data.hexField()->setText(QStringLiteral("00112233445566778899aabbccddeeff"));
    data.onClickedOk();
    QCOMPARE(data.result(), int(QDialog::Accepted));
    QCOMPARE(data.blockData(), QByteArray::fromHex("00112233445566778899AABBCCDDEEFF"));

    BlockEditDlg empty(nullptr, 2);
    DialogAnswers::clear();
    DialogAnswers::queue(true);
    empty.onClickedOk();
    QCOMPARE(empty.result(), 0);
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("invalid data.")});

    BlockEditDlg trailer(nullptr, 2);
    // Key A doesn't read back from a card, so the first six bytes arrive as zeros and the key that
    // opened the sector, passed with mode 0 for key A, is shown in their place. The other ten
    // bytes split into 3, 1 and 6.
    trailer.setTrailerData(QByteArray::fromHex("000000000000FF078069A0A1A2A3A4A5"), 0, QStringLiteral("D3F7D3F7D3F7"));
    QCOMPARE(trailer.keyAField()->text(), QStringLiteral("D3 F7 D3 F7 D3 F7"));
    QCOMPARE(trailer.keyBField()->text(), QStringLiteral("A0 A1 A2 A3 A4 A5"));
    QCOMPARE(trailer.accessField()->text(), QStringLiteral("FF 07 80"));
    QCOMPARE(trailer.gpbField()->text(), QStringLiteral("69"));
    QCOMPARE(trailer.changedKeys(), 0);
    QCOMPARE(trailer.trailerData(), QByteArray::fromHex("D3F7D3F7D3F7FF078069A0A1A2A3A4A5"));
    // The text stays the same, yet the keys now count as changed: changedKeys() goes by the flags,
    // 0 with neither set and 2 with both.
    trailer.keyAField()->setModified(true);
    trailer.keyBField()->setModified(true);
    QCOMPARE(trailer.changedKeys(), 2);
}

void TestMifarePages::moveAndEjectReportTheirEnd()
{
    const VTPQ5xSimControl* sim = printerSim();
    // init() resets only the card reader simulation, so the printer's state and request counts are
    // reset here.
    sim->reset();
    MifareClassicDlg page;
    DialogAnswers::queue(true);
    QSignalSpy moved(PrinterSDKService::instance(), &PrinterSDKService::inCardToMifareCompleted);
    page.onClickedMoveToEncoder();
    QVERIFY(!page.moveButton()->isEnabled() && !page.readButton()->isEnabled());
    QVERIFY(moved.wait(120000));
    QTRY_VERIFY_WITH_TIMEOUT(page.moveButton()->isEnabled(), 60000);
    QVERIFY2(page.jobStatus().errorText.isEmpty(), qPrintable(page.jobStatus().errorText));
    QCOMPARE(sim->requestCount("LoadCard"), 1);

    UltraLightDlg ultra;
    DialogAnswers::queue(true);
    QSignalSpy ejected(PrinterSDKService::instance(), &PrinterSDKService::outCardCompleted);
    ultra.onClickedEjectCard();
    QVERIFY(!ultra.readButton()->isEnabled());
    QVERIFY(ejected.wait(120000));
    QTRY_VERIFY_WITH_TIMEOUT(ultra.ejectButton()->isEnabled(), 60000);
    QVERIFY2(ultra.jobStatus().errorText.isEmpty(), qPrintable(ultra.jobStatus().errorText));
    QCOMPARE(sim->requestCount("EjectCard"), 1);

    // A printer that is not ready: its text is the job's, and the buttons come back.
    sim->setState("ErrorStatus", 2);
    DialogAnswers::queue(true);
    ultra.onClickedMoveToEncoder();
    // The same spy serves again, since wait() needs a new emission and the one from the first move
    // doesn't count. A failed job ends with the signal as well.
    QVERIFY(moved.wait(120000));
    QTRY_VERIFY_WITH_TIMEOUT(ultra.moveButton()->isEnabled(), 60000);
    QVERIFY2(ultra.jobStatus().errorText.startsWith(QLatin1String("card printer is not ready for print(")),
             qPrintable(ultra.jobStatus().errorText));
    QCOMPARE(DialogAnswers::asked(), (QStringList{QStringLiteral("Tips"), QStringLiteral("Tips"), QStringLiteral("Tips")}));
    CardPrinterPQ5X::instance()->closeAll();
}

void TestMifarePages::ultralightPageChecks()
{
    dcsim_setup("reset;ultralight");
    UltraLightDlg page;
    page.show();
    // Judged by value: a number past what 32 bits hold is far above 47.
    for (const QString& bad : {QStringLiteral("48"), QStringLiteral("-1"), QStringLiteral("4294967344"),
                               QStringLiteral("99999999999999999999999")}) {
        DialogAnswers::clear();
        DialogAnswers::queue(true);
        page.pageField()->setText(bad);
        page.onClickedRead();
        QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Invalid Page Number.")});
    }
    QCOMPARE(dcsim_calls("dc_request"), 0);
    // Leading zeros don't matter, and 47 is the last page accepted. The simulator's fresh pages
    // begin with their own number, and 47 is 2F in hex.
    page.pageField()->setText(QStringLiteral("0000000047"));
    page.onClickedRead();
    QCOMPARE(page.dataField()->text(), QStringLiteral("2F 00 00 00"));
    // Text that isn't a number counts as page 0 and is read, not refused.
    page.pageField()->setText(QStringLiteral("abc"));
    QCOMPARE(page.pageNumber(), 0);
    page.onClickedRead();
    QCOMPARE(page.dataField()->text(), QStringLiteral("00 00 00 00"));

    // A Classic card is no Ultralight.
    dcsim_setup("reset");
    DialogAnswers::clear();
    DialogAnswers::queue(true);
    DialogAnswers::queue(true);
    page.onClickedRead();
    page.onClickedWrite();
    QCOMPARE(DialogAnswers::asked(), (QStringList{QStringLiteral("No Available Card."), QStringLiteral("No Available Card.")}));
}

void TestMifarePages::ultralightReadAndWrite()
{
    dcsim_setup("reset;ultralight");
    const QByteArray four = QByteArray::fromHex("01020AFF");
    dcsim_set_page(4, reinterpret_cast<const uint8_t*>(four.constData()));
    UltraLightDlg page;
    page.show();
    page.pageField()->setText(QStringLiteral("4"));
    page.onClickedRead();
    QCOMPARE(page.dataField()->text(), QStringLiteral("01 02 0A FF"));
    page.pageField()->setText(QStringLiteral("6"));
    // Two bytes for a page of four: the rest is filled with zeros, giving 01 02 00 00.
    page.dataField()->setText(QStringLiteral("0102"));
    page.onClickedWrite();
    QCOMPARE(pageBytes(6), QByteArray::fromHex("01020000"));
    QCOMPARE(dcsim_calls("dc_beep"), 2);
}

void TestMifarePages::ultralightLockPagesAskFirst()
{
    dcsim_setup("reset;ultralight");
    UltraLightDlg page;
    page.show();
    page.pageField()->setText(QStringLiteral("3"));
    page.dataField()->setText(QStringLiteral("E1 10 06 00"));
    DialogAnswers::queue(false);
    page.onClickedWrite();
    QCOMPARE(pageBytes(3), QByteArray::fromHex("03000000"));
    QCOMPARE(dcsim_calls("dc_write"), 0);
    DialogAnswers::queue(true);
    page.onClickedWrite();
    // On a real card page 3 is one-time programmable, and a write can only set bits. The simulator
    // replaces the page instead: 03 becomes E1, where setting bits alone would give E3.
    QCOMPARE(pageBytes(3), QByteArray::fromHex("E1100600"));
}

void TestMifarePages::ultralightRefreshMarks()
{
    // The spooler given to MifareClassicDlg serves this page too: the last check finds one printer
    // in its chooser.
    UltraLightDlg page;
    // Drops whatever building the page logged, so only the refresh is compared. It logs 1 to 3
    // with an empty printer list, and 4 as well once there is a printer.
    log.clear();
    page.on_m_reflashBtnClicked();
    QCOMPARE(log.lines(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    spooler.names = QStringList{QStringLiteral("Alpha")};
    log.clear();
    page.on_m_reflashBtnClicked();
    QCOMPARE(log.lines(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    QCOMPARE(page.printerChooser()->count(), 1);
}

// Written out instead of QTEST_MAIN, so that OwnNetworkNamespace() runs before the QApplication
// exists.
int main(int argc, char** argv)
{
    simnet::OwnNetworkNamespace();
    QApplication app(argc, argv);
    TestMifarePages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mifare_pages.moc"
