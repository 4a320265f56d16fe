// The UHF RFID dialog against the simulated UHF printers.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimerEvent>
#include <QtTest>

#include <memory>

#include "UHFDirectWorker.h"
#include "UHFEraseWorker.h"
#include "UhfSim.h"
#include "common/dialogs/DialogAnswers.h"
#include "common/tools/Tools.h"
#include "encoding/uhf/UHFRFIDDialog.h"
#include "pavo/LenConverter.h"
#include "scenix/scenixpicture.h"
#include "sqlite_source.h"
#include "translation_probe.h"

using uhfsim::hex;
using uhfsim::Kind;

namespace {

// The two names init() puts on the bench. Any other name, such as "Laser", has no printer behind
// it, which is how tests get a dialog whose reader does not open.
const QString kDirect = QStringLiteral("N5R Card Printer");
const QString kErase = QStringLiteral("Erase Printer");

// Module requests with one of the setting opcodes (read/write power, region).
int settingRequests(const uhfsim::Printer &p)
{
    int n = 0;
    for (const QByteArray &r : p.module.requests) {
        // The opcode is the third byte of a request; a shorter one is taken as opcode 0, which
        // matches none of the three below.
        const quint8 op = r.size() > 2 ? quint8(r[2]) : 0;
        n += op == 0x92 || op == 0x94 || op == 0x97;
    }
    return n;
}

// The word address and the word count of the last read request.
QPair<quint32, int> lastRead(const uhfsim::Printer &p)
{
    // Searched from the end, because a dialog that has just loaded may have sent earlier requests.
    for (int i = p.module.requests.size() - 1; i >= 0; --i) {
        const QByteArray &r = p.module.requests.at(i);
        // Three bytes come before the data and two after it, so a request under five bytes cannot
        // be a read.
        if (r.size() < 5 || quint8(r[2]) != 0x28)
            continue;
        const QByteArray d = r.mid(3, r.size() - 5);
        // A read comes in two layouts. The longer has 11 data bytes with 0x10 in the third, and
        // its address starts three bytes later than in the plain one.
        const bool metadata = d.size() == 11 && quint8(d[2]) == 0x10;
        // Index of the byte just before the address. In the long layout the address is at 6 to 9
        // and the count at 10, the last of the 11 bytes; in the plain one they are at 3 to 6 and
        // 7.
        const int at = metadata ? 5 : 2;
        quint32 word = 0;
        // The address is sent with its highest byte first: 00 00 00 02 gives word 2.
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | quint8(d[at + 1 + k]);
        return {word, quint8(d[at + 5])};
    }
    // With no read among the requests the result is a pair no test expects, so a comparison fails
    // instead of passing by chance.
    return {0xFFFFFFFF, -1};
}

// Finds a widget of the dialog by object name and type. A missing name or a wrong type ends the
// whole run with the name in the message, so callers use the result without a null check.
template <class T> T *child(QObject &dlg, const char *name)
{
    T *w = dlg.findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

} // namespace

// Drives the dialog as an operator would, through its named widgets, and reads the outcome on both
// sides: the texts and values the dialog shows, and the requests and tag memory of the simulated
// printer. init() gives each test new printers, so a test may change region, powers or tag without
// putting them back.
class TestUhfDialog : public QObject
{
    Q_OBJECT

private:
    // The bench keeps plain pointers to both printers. It is declared after them and so destroyed
    // first; init() and cleanup() keep the same order by hand.
    std::unique_ptr<uhfsim::Printer> directPrinter;
    std::unique_ptr<uhfsim::Printer> erasePrinter;
    std::unique_ptr<uhfsim::Bench> bench;

    // Answers enough boxes that no test can block; asked() tells what showed.
    void answerBoxes()
    {
        // Clearing also forgets the boxes shown so far, so asked() afterwards lists just what came
        // later.
        DialogAnswers::clear();
        for (int i = 0; i < 30; ++i)
            DialogAnswers::queue(true);
    }

    // The order is part of the test set-up. The constructor picks the worker from the current
    // printer name, so the name is set first; showing the dialog opens the port and loads the
    // item, so the item is set before that. The dialog keeps working on the caller's item, which
    // callers declare before the dialog so that it is destroyed after it.
    std::unique_ptr<UHFRFIDDialog> openDialog(const QString &printer, ScenixPicture *item)
    {
        Tools::currentPrinterName = printer;
        auto dlg = std::make_unique<UHFRFIDDialog>();
        dlg->setUhfRfidItem(item);
        dlg->show();
        return dlg;
    }

private Q_SLOTS:
    // The old bench goes before the printers it points to are replaced. The direct printer starts
    // with a card at the read position and a tag in the field, so reads and writes work without
    // moving a card first.
    void init()
    {
        bench.reset();
        directPrinter = std::make_unique<uhfsim::Printer>(Kind::Direct);
        erasePrinter = std::make_unique<uhfsim::Printer>(Kind::Erase);
        uhfsim::Printer &direct = *directPrinter;
        direct.position = uhfsim::Position::Read;
        direct.module.tagInField = true;
        bench = std::make_unique<uhfsim::Bench>();
        bench->add(kDirect, directPrinter.get());
        bench->add(kErase, erasePrinter.get());
        answerBoxes();
    }
    // The bench is taken down before the next printers are made, and the printer name is cleared
    // because it is global and would reach the next test.
    void cleanup()
    {
        bench.reset();
        DialogAnswers::clear();
        Tools::currentPrinterName.clear();
    }

    void workerChoice_data();
    void workerChoice();
    void emptyPrinterNameTakesDefault();
    void loadingSendsNoSetting();
    void unreadableRegionStillLetsTheOperatorChoose();
    void regionCodes_data();
    void regionCodes();
    void powerControlsAgree();
    void readAddresses_data();
    void readAddresses();
    void writeEpcAndUser();
    void hexFieldsTakeOnlyWholeBytes_data();
    void hexFieldsTakeOnlyWholeBytes();
    void addressesInMultiplesOf16_data();
    void addressesInMultiplesOf16();
    void hexAndTextForms_data();
    void hexAndTextForms();
    void displayFormatKeepsValue();
    void counterPreview_data();
    void counterPreview();
    void counterDigitsFitTheBank_data();
    void counterDigitsFitTheBank();
    void storedCounterDigitsFitTheBank();
    void passwordsAndLocks();
    void closedReaderGatesEveryCall();
    void printNeedsAnArea();
    void saveWritesOnlyChosenSource();
    void toolTipLines();
    void statusTickClearsLines();
    void navigationShowsPrintOnlyOnLastPage();
    void busyPrintJobKeepsWorker();
    void databaseSourceLists();
    void cardMoves_data();
    void cardMoves();
    void languageWidths_data();
    void languageWidths();
    void textsPassTheTranslator();
};

// A printer that opens decides the type by itself. When none opens the name decides, and case
// counts: "Office N5R 2" gives the direct worker, "office n5r" the erase worker.
void TestUhfDialog::workerChoice_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<int>("type");
    QTest::newRow("direct opens") << kDirect << int(UHF_Direct);
    QTest::newRow("erase opens") << kErase << int(UHF_Erase);
    QTest::newRow("neither, N5R in the name") << "Office N5R 2" << int(UHF_Direct);
    QTest::newRow("neither, lower-case n5r") << "office n5r" << int(UHF_Erase);
    QTest::newRow("neither, other name") << "Laser" << int(UHF_Erase);
}

// Checks the worker chosen by the constructor and the buttons that follow from it: one insert
// button for the erase type, and two, to read and to print, for the direct type.
void TestUhfDialog::workerChoice()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    QFETCH(QString, printer);
    QFETCH(int, type);
    Tools::currentPrinterName = printer;
    UHFRFIDDialog dlg;
    QVERIFY(dlg.uhfWorker());
    QCOMPARE(int(dlg.uhfWorker()->getUHFPrinterType()), type);
    QCOMPARE(qobject_cast<UHFDirectWorker *>(dlg.uhfWorker()) != nullptr, type == UHF_Direct);
    // isHidden() is asked rather than isVisible(), which would be false for all three buttons as
    // long as the dialog itself is not shown.
    QCOMPARE(child<QPushButton>(dlg, "uhfInsert")->isHidden(), type == UHF_Direct);
    QCOMPARE(child<QPushButton>(dlg, "uhfInsertToRead")->isHidden(), type == UHF_Erase);
    QCOMPARE(child<QPushButton>(dlg, "uhfInsertToPrint")->isHidden(), type == UHF_Erase);
    QVERIFY(!dlg.isDeviceOpen());
    // The port was closed again: another worker can open the printer.
    if (printer == kDirect) {
        // Tied to the name and not to the type, since "Office N5R 2" also gives a direct worker
        // but has no printer on the bench that could be opened.
        UHFDirectWorker other;
        QVERIFY(other.openDevicePort(printer));
        other.closePort();
    }
    // A later change of printer keeps the choice.
    Tools::currentPrinterName = type == UHF_Direct ? kErase : kDirect;
    dlg.show();
    QCOMPARE(int(dlg.uhfWorker()->getUHFPrinterType()), type);
}

// The constructor writes the default name back into the global setting. On a machine without a
// default printer both sides are empty and the test still holds.
void TestUhfDialog::emptyPrinterNameTakesDefault()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    Tools::currentPrinterName.clear();
    UHFRFIDDialog dlg;
    QCOMPARE(Tools::currentPrinterName, QPrinterInfo::defaultPrinterName());
}

// Filling the controls from the module changes their values, which emits the same signals as an
// operator's change. Those must not go back to the printer, so after loading the count of setting
// requests is still 0. Slider values are hundredths of the spin box's: 2150 is shown as 21.5.
void TestUhfDialog::loadingSendsNoSetting()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    direct.module.region = 9;
    direct.module.readPower = 2150;
    direct.module.writePower = 1875;
    ScenixPicture item(SHAPE_UHF_RFID);
    auto dlg = openDialog(kDirect, &item);
    QVERIFY(dlg->isDeviceOpen());
    QCOMPARE(child<QComboBox>(*dlg, "uhfRegionList")->currentText(), QStringLiteral("KR2"));
    QCOMPARE(child<QSlider>(*dlg, "uhfReadPowerSlider")->value(), 2150);
    QCOMPARE(child<QDoubleSpinBox>(*dlg, "uhfReadPowerSpin")->value(), 21.5);
    QCOMPARE(child<QSlider>(*dlg, "uhfWritePowerSlider")->value(), 1875);
    QCOMPARE(child<QDoubleSpinBox>(*dlg, "uhfWritePowerSpin")->value(), 18.75);
    QCOMPARE(settingRequests(direct), 0);
    QVERIFY(DialogAnswers::asked().isEmpty());
    QCOMPARE(direct.module.region, quint8(9));
    // The operator's own choice does send.
    child<QComboBox>(*dlg, "uhfRegionList")->setCurrentText(QStringLiteral("EU3"));
    // One choice makes exactly one request, which shows that the signals held back during loading
    // are at work again.
    QCOMPARE(settingRequests(direct), 1);
    QCOMPARE(direct.module.region, quint8(8));
    dlg->hide();
    QVERIFY(!dlg->isDeviceOpen());
}

// A region code outside the list leaves the list without a selection, and loading sends nothing to
// correct it. Since no entry is current, the operator's first choice counts as a change and is
// sent.
void TestUhfDialog::unreadableRegionStillLetsTheOperatorChoose()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    direct.module.region = 77; // no entry of the list
    // Anything but 0 would do; it makes the slider's 0 below prove that the power was not read.
    direct.module.readPower = 1000;
    ScenixPicture item(SHAPE_UHF_RFID);
    auto dlg = openDialog(kDirect, &item);
    auto *region = child<QComboBox>(*dlg, "uhfRegionList");
    QCOMPARE(region->currentIndex(), -1);
    QCOMPARE(settingRequests(direct), 0);
    QCOMPARE(child<QSlider>(*dlg, "uhfReadPowerSlider")->value(), 0); // powers not read
    region->setCurrentText(QStringLiteral("JP"));
    QCOMPARE(direct.module.region, quint8(5));
}

// The codes follow neither the list's order nor a formula, so each name is paired with its own.
// The last one, 255, is the largest a byte can hold.
void TestUhfDialog::regionCodes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    const QList<QPair<const char *, int>> table = {{"PRC", 6},  {"EU3", 8},   {"KR2", 9}, {"AU", 11},
                                                   {"NZ", 12},  {"IN", 4},    {"JP", 5},  {"NA2", 13},
                                                   {"NA3", 14}, {"OPEN", 255}};
    for (const auto &e : table)
        QTest::newRow(e.first) << QString::fromLatin1(e.first) << e.second;
}

// Chooses a region by name and compares the code that arrives in the module.
void TestUhfDialog::regionCodes()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    QFETCH(QString, name);
    QFETCH(int, code);
    // Code 1 belongs to no row, so each choice is a change. Had the row's region been current
    // already, the list would emit nothing and the count of one request would fail.
    direct.module.region = 1;
    ScenixPicture item(SHAPE_UHF_RFID);
    auto dlg = openDialog(kDirect, &item);
    auto *region = child<QComboBox>(*dlg, "uhfRegionList");
    // findText() gives -1 for a name that is not listed, and the text of item -1 is empty, so a
    // missing region fails here and not in the less telling comparison of codes.
    QCOMPARE(region->itemText(region->findText(name)), name);
    region->setCurrentText(name);
    QCOMPARE(int(direct.module.region), code);
    QCOMPARE(settingRequests(direct), 1);
}

// Slider and spin box show one power, the slider in hundredths. Moving either moves the other and
// sends one request; a second one would mean that the partner's own change signal was sent as
// well.
void TestUhfDialog::powerControlsAgree()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    ScenixPicture item(SHAPE_UHF_RFID);
    auto dlg = openDialog(kDirect, &item);
    auto *slider = child<QSlider>(*dlg, "uhfReadPowerSlider");
    auto *spin = child<QDoubleSpinBox>(*dlg, "uhfReadPowerSpin");
    direct.module.requests.clear();
    spin->setValue(26.5);
    QCOMPARE(slider->value(), 2650);
    QCOMPARE(direct.module.readPower, quint16(2650));
    QCOMPARE(settingRequests(direct), 1); // the slider's move is no echo
    slider->setValue(1234);
    QCOMPARE(spin->value(), 12.34);
    QCOMPARE(direct.module.readPower, quint16(1234));
    QCOMPARE(settingRequests(direct), 2);
    // A single hundredth must survive the way from the spin box's double to the slider's integer,
    // here from 1234 to 1235.
    spin->setValue(12.35);
    QCOMPARE(slider->value(), 1235);
    QCOMPARE(direct.module.readPower, quint16(1235));

    auto *wslider = child<QSlider>(*dlg, "uhfWritePowerSlider");
    auto *wspin = child<QDoubleSpinBox>(*dlg, "uhfWritePowerSpin");
    wslider->setValue(2001);
    QCOMPARE(wspin->value(), 20.01);
    QCOMPARE(direct.module.writePower, quint16(2001));
    // Three changes of the read power and one of the write power make four; the partner controls
    // added none.
    QCOMPARE(settingRequests(direct), 4);
}

// Addresses in the dialog count bits and requests count words of 16 bits, so 64 becomes word 4 and
// 48 becomes word 3. Without the check box the address is ignored and reading starts at word 2 for
// EPC and word 0 for USER.
void TestUhfDialog::readAddresses_data()
{
    QTest::addColumn<bool>("epc");
    QTest::addColumn<bool>("fromAddress");
    QTest::addColumn<int>("address");
    QTest::addColumn<quint32>("word");
    QTest::newRow("EPC default start") << true << false << 64 << 2u;
    QTest::newRow("EPC from address 64") << true << true << 64 << 4u;
    QTest::newRow("USER default start") << false << false << 48 << 0u;
    QTest::newRow("USER from address 48") << false << true << 48 << 3u;
}

// Sets the address, reads, and checks the word requested as well as the bytes shown. One body
// serves both banks, as their widgets differ just in the prefix of the name.
void TestUhfDialog::readAddresses()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    QFETCH(bool, epc);
    QFETCH(bool, fromAddress);
    QFETCH(int, address);
    QFETCH(quint32, word);
    ScenixPicture item(SHAPE_UHF_RFID);
    auto dlg = openDialog(kDirect, &item);
    const char *prefix = epc ? "uhfEpc" : "uhfUser";
    auto *box = child<QSpinBox>(*dlg, QByteArray(prefix).append("ReadAddress").constData());
    box->setValue(address);
    // Setting a value from code does not emit editingFinished, the signal at which the dialog
    // takes over the address, so it is emitted by hand.
    emit box->editingFinished();
    QCOMPARE(epc ? dlg->epcReadAddress() : dlg->userReadAddress(), address);
    child<QCheckBox>(*dlg, QByteArray(prefix).append("ReadFromAddress").constData())->setChecked(fromAddress);
    direct.module.requests.clear();
    child<QPushButton>(*dlg, QByteArray(prefix).append("ReadButton").constData())->click();
    QCOMPARE(lastRead(direct).first, word);
    const QByteArray bank = epc ? direct.module.tag.epc : direct.module.tag.user;
    const QString shown =
        child<QTextEdit>(*dlg, QByteArray(prefix).append("ReadBox").constData())->toPlainText();
    // Checked first because an empty box would pass the next comparison, which takes its length
    // from the text shown.
    QVERIFY2(!shown.isEmpty(), qPrintable(dlg->tagStatusText()));
    // A word is two bytes and a byte two digits: from word 4 the expected bytes start at offset 8,
    // and 8 digits would stand for 4 of them.
    QCOMPARE(shown, QString::fromLatin1(bank.mid(int(word) * 2, shown.size() / 2).toHex().toUpper()));
    QCOMPARE(epc ? dlg->epcReadValue() : dlg->userReadValue(), shown);
    QCOMPARE(dlg->tagStatusText(), QStringLiteral("Operation Success"));
}

// Writes one bank in hex form at the default start and the other in text form at a chosen address,
// then has the tag refuse a write. The simulated tag's memory is compared, not just the status
// line.
void TestUhfDialog::writeEpcAndUser()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    ScenixPicture item(SHAPE_UHF_RFID);
    auto dlg = openDialog(kDirect, &item);
    // EPC in hex form at the default start.
    child<QTextEdit>(*dlg, "uhfEpcWriteBox")->setPlainText(QStringLiteral("aa bb cc dd"));
    child<QPushButton>(*dlg, "uhfEpcWriteButton")->click();
    QCOMPARE(dlg->tagStatusText(), QStringLiteral("Operation Success"));
    // The default start for EPC is word 2, which is byte 4. The comparison runs to the end of the
    // bank, so it also fails if bytes of a longer EPC were left behind the new ones.
    QCOMPARE(direct.module.tag.epc.mid(4), hex("AABBCCDD"));
    // USER in text form from word 2 (address 32).
    child<QComboBox>(*dlg, "uhfUserWriteFormat")->setCurrentIndex(1);
    child<QTextEdit>(*dlg, "uhfUserWriteBox")->setPlainText(QStringLiteral("HI"));
    auto *address = child<QSpinBox>(*dlg, "uhfUserWriteAddress");
    address->setValue(32);
    emit address->editingFinished();
    child<QCheckBox>(*dlg, "uhfUserWriteFromAddress")->setChecked(true);
    child<QPushButton>(*dlg, "uhfUserWriteButton")->click();
    // Address 32 is word 2 and so byte 4. The text's two letters fill exactly one word.
    QCOMPARE(direct.module.tag.user.mid(4, 2), QByteArray("HI"));
    // The words before the chosen address must stay as they were; a start at word 0 would show
    // here.
    QCOMPARE(direct.module.tag.user.left(4), QByteArray(4, '\0'));
    // A refused write shows the worker's text in red and in the box.
    direct.module.forceStatus = uhfsim::MemoryLocked;
    // The same text is written again, so the forced status is the sole difference from the write
    // that succeeded.
    child<QPushButton>(*dlg, "uhfUserWriteButton")->click();
    QVERIFY(!dlg->tagStatusText().isEmpty());
    QVERIFY(dlg->tagStatusText() != QStringLiteral("Operation Success"));
    QCOMPARE(DialogAnswers::asked().last(), dlg->tagStatusText());
}

// Every hex field of the dialog takes hex digits, two a byte, blanks
// between them; anything else is refused with a text naming the field
// before anything is sent, and the tag (or the item) stays as it was.
void TestUhfDialog::hexFieldsTakeOnlyWholeBytes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("button"); // empty: the Print page's Print
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // empty: accepted
    // For each field, the box typed into, the button that uses it and the name the refusal gives
    // it. The lock button takes its password from the access password's read box, which is why
    // that box is in the list too.
    const struct
    {
        const char *box;
        const char *button;
        const char *field;
    } fields[] = {
        {"uhfEpcWriteBox", "uhfEpcWriteButton", "EPC"},
        {"uhfUserWriteBox", "uhfUserWriteButton", "USER"},
        {"uhfAccessPwdWrite", "uhfAccessPwdWriteButton", "Access password"},
        {"uhfKillPwdWrite", "uhfKillPwdWriteButton", "Kill password"},
        {"uhfAccessPwdRead", "uhfLockButton0", "Access password"},
        {"uhfEpcSourceHexBox", "", "EPC hex data"},
        {"uhfUserSourceHexBox", "", "User hex data"},
    };
    const QString notHex = QStringLiteral("%1: \"%2\" is not a hexadecimal digit.");
    for (const auto &f : fields) {
        const QString field = QString::fromLatin1(f.field);
        const QByteArray name = QByteArray(f.box) + ' ' + f.button;
        QTest::newRow(name + ", odd count")
            << f.box << f.button << field << "ABC" << QStringLiteral("%1: 3 hexadecimal digits, an odd number.").arg(field);
        // All four characters are refused in principle or in part, but the message names the first
        // offender, X.
        QTest::newRow(name + ", letters") << f.box << f.button << field << "XYZ1" << notHex.arg(field, "X");
        QTest::newRow(name + ", G for 6") << f.box << f.button << field << "G0G0" << notHex.arg(field, "G");
        // Seven good digits before the bad one show that the text is checked to its end before
        // anything is sent.
        QTest::newRow(name + ", last digit") << f.box << f.button << field << "1234567G" << notHex.arg(field, "G");
        // A lock without a password has its own message.
        QTest::newRow(name + ", empty")
            << f.box << f.button << field << ""
            << (QByteArray(f.button).startsWith("uhfLock")
                    ? QStringLiteral("Please enter the Access password")
                    : QStringLiteral("%1 is empty.").arg(field));
        // Four bytes suit all the fields at once: a whole password, or two words of a bank. The
        // blanks must not count as characters of the value.
        QTest::newRow(name + ", blanks between bytes") << f.box << f.button << field << "00 00 00 00" << "";
    }
}

// Types one text into one field and presses its button. A refused text must leave no trace: no
// request, no change to the tag, no print signal and no change to the item. An accepted one must
// arrive in the tag, or for the Print page in the item.
void TestUhfDialog::hexFieldsTakeOnlyWholeBytes()
{
    uhfsim::Printer &direct = *directPrinter;
    QFETCH(QString, box);
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    ScenixPicture item(SHAPE_UHF_RFID);
    // Both areas are chosen so that the Print page looks at both hex boxes. The bytes 0102 and
    // 0304 differ from all the typed values, so a change to the item cannot go unseen.
    item.setIsEpcCheck(true);
    item.setIsUserCheck(true);
    item.setEpcWriteArray(hex("0102"));
    item.setUserWriteArray(hex("0304"));
    auto dlg = openDialog(kDirect, &item);
    QVERIFY(dlg->isDeviceOpen());
    // A copy taken after loading and before the click, to compare the banks and lock bits with
    // afterwards.
    const uhfsim::Tag before = direct.module.tag;
    // Looked up as a plain widget because the fields are of two kinds: multi-line boxes for bank
    // data and single-line ones for passwords.
    QWidget *edit = dlg->findChild<QWidget *>(box);
    QVERIFY(edit);
    if (auto *text = qobject_cast<QTextEdit *>(edit))
        text->setPlainText(typed);
    else
        qobject_cast<QLineEdit *>(edit)->setText(typed);
    QSignalSpy print(dlg.get(), &UHFRFIDDialog::uhfPrintedRequest);
    direct.module.requests.clear();
    // Boxes shown while the dialog was loading are forgotten, so asked() holds just what the click
    // brought up.
    DialogAnswers::clear();
    DialogAnswers::queue(true);
    if (button.isEmpty())
        dlg->onClickedPrint();
    else
        child<QPushButton>(*dlg, button.toLatin1().constData())->click();

    const bool printPage = button.isEmpty();
    if (!refusal.isEmpty()) {
        // The status line names the field and the fault; the box also says
        // what to type.
        const bool ownMessage = refusal.startsWith(QLatin1String("Please enter"));
        const QString hint = QStringLiteral(" Type two of 0-9 and A-F for each byte; blanks may separate them.");
        QCOMPARE(DialogAnswers::asked(), QStringList{ownMessage ? refusal : refusal + hint});
        // The refusal appears on one of two lines: the device line for the Print page and for a
        // lock without a password, the tag line for the read and write fields.
        const bool deviceLine = printPage || ownMessage;
        QCOMPARE(deviceLine ? dlg->deviceStatusText() : dlg->tagStatusText(), refusal);
        QVERIFY(direct.module.requests.isEmpty());
        QCOMPARE(direct.module.tag.epc, before.epc);
        QCOMPARE(direct.module.tag.user, before.user);
        QCOMPARE(direct.module.tag.reserved, before.reserved);
        QCOMPARE(direct.module.tag.lockBits, before.lockBits);
        QCOMPARE(print.count(), 0);
        QCOMPARE(item.epcWriteArray(), hex("0102"));
        QCOMPARE(item.userWriteArray(), hex("0304"));
        return;
    }
    QCOMPARE(DialogAnswers::asked(), QStringList());
    if (printPage) {
        QCOMPARE(print.count(), 1);
        // The value must reach the area whose box was typed into, so the box's name decides which
        // array is compared.
        QCOMPARE(box.contains(QLatin1String("Epc")) ? item.epcWriteArray() : item.userWriteArray(), hex("00000000"));
        return;
    }
    QCOMPARE(dlg->tagStatusText(), QStringLiteral("Operation Success"));
    if (box == QLatin1String("uhfEpcWriteBox"))
        QCOMPARE(direct.module.tag.epc.mid(4), hex("00000000"));
    else if (box == QLatin1String("uhfUserWriteBox"))
        QCOMPARE(direct.module.tag.user.left(4), hex("00000000"));
    else if (box != QLatin1String("uhfAccessPwdRead"))
        QCOMPARE(direct.module.tag.reserved, hex("00000000 00000000"));
}

// The value a box starts with: 32 for EPC, which is word 2 where reading and writing start by
// default, and 0 for USER.
void TestUhfDialog::addressesInMultiplesOf16_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("before");
    QTest::newRow("EPC read") << "uhfEpcReadAddress" << 32;
    QTest::newRow("EPC write") << "uhfEpcWriteAddress" << 32;
    QTest::newRow("USER read") << "uhfUserReadAddress" << 0;
    QTest::newRow("USER write") << "uhfUserWriteAddress" << 0;
}

// Addresses are in bits but memory is reached by words, so values between two words are refused.
// 40 is two words and a half: the dialog asks once and puts back the previous value, while one
// step from there is accepted silently.
void TestUhfDialog::addressesInMultiplesOf16()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    QFETCH(QString, box);
    QFETCH(int, before);
    ScenixPicture item(SHAPE_UHF_RFID);
    auto dlg = openDialog(kDirect, &item);
    auto *spin = child<QSpinBox>(*dlg, box.toLatin1().constData());
    QCOMPARE(spin->value(), before);
    QCOMPARE(spin->singleStep(), 16);
    // 4080 is 255 times 16, the last word address the box offers.
    QCOMPARE(spin->maximum(), 4080);
    // The EPC write box alone starts at 32, so the two words before the EPC cannot be chosen for
    // writing; they can still be read.
    QCOMPARE(spin->minimum(), box == QLatin1String("uhfEpcWriteAddress") ? 32 : 0);
    spin->setValue(40);
    emit spin->editingFinished();
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Need to enter an integer multiple of 16.")});
    QCOMPARE(spin->value(), before);
    spin->stepBy(1);
    QCOMPARE(spin->value(), before + 16);
    emit spin->editingFinished();
    QCOMPARE(DialogAnswers::asked().size(), 1);
}

void TestUhfDialog::hexAndTextForms_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("text");
    // The text form drops zero bytes at the front: 00 41 42 shows as the codes 41 and 42.
    QTest::newRow("leading zero byte") << "004142"
                                       << "AB";
    // After the first byte that is not zero, the next zero byte ends the text, so 42 and 43 are
    // not shown.
    QTest::newRow("stops at a zero byte") << "41004243"
                                          << "A";
    // Just whole zero bytes may be dropped. Losing the single 0 in front would leave the three
    // digits 141 and shift the pairs, where 01 and 41 are expected. The expected text is written
    // as two literals because the A would otherwise be read as part of the \x escape.
    QTest::newRow("odd count after the zeros") << "0141"
                                               << "\x01"
                                                  "A";
    QTest::newRow("non-hex skipped") << "41 zz 42"
                                     << "AB";
    QTest::newRow("only zeros") << "0000"
                                << "";
}

// Both forms are static and need no open dialog.
void TestUhfDialog::hexAndTextForms()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    QFETCH(QString, hex);
    QFETCH(QString, text);
    QCOMPARE(UHFRFIDDialog::textForm(hex), text);
    // The length is given because the data starts with a zero byte, at which a constructor without
    // it would stop. Unlike the text form, the hex form keeps that byte.
    QCOMPARE(UHFRFIDDialog::hexForm(QByteArray("\x00\x41\x42", 3)), QStringLiteral("004142"));
}

// The dialog keeps the value read in hex beside what the box shows. The text form loses bytes, as
// 00414200 shows as "AB", so switching back to hex has to come from the kept value and not from
// the box.
void TestUhfDialog::displayFormatKeepsValue()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    direct.module.tag.user = hex("00414200") + QByteArray(60, '\0');
    ScenixPicture item(SHAPE_UHF_RFID);
    auto dlg = openDialog(kDirect, &item);
    auto *box = child<QTextEdit>(*dlg, "uhfUserReadBox");
    auto *format = child<QComboBox>(*dlg, "uhfUserReadFormat");
    child<QPushButton>(*dlg, "uhfUserReadButton")->click();
    const QString kept = dlg->userReadValue();
    QVERIFY(kept.startsWith(QStringLiteral("00414200")));
    format->setCurrentIndex(1);
    QCOMPARE(box->toPlainText(), QStringLiteral("AB"));
    format->setCurrentIndex(0);
    QCOMPARE(box->toPlainText(), kept);
    QCOMPARE(dlg->userReadValue(), kept);
    // The operator's edit replaces the kept value; "text" decodes it.
    box->setPlainText(QStringLiteral("00434445"));
    // Text typed into the box while it shows hex becomes the kept value, so the switch below
    // decodes the new 43 44 45 and not the bytes read before.
    QCOMPARE(dlg->userReadValue(), QStringLiteral("00434445"));
    format->setCurrentIndex(1);
    QCOMPARE(box->toPlainText(), QStringLiteral("CDE"));
    // A failed read empties the box and the kept value; edits count again.
    direct.module.forceStatus = uhfsim::NoTag;
    // After a failed read the old value must not stay on show, as it could be taken for the
    // content of the present tag.
    child<QPushButton>(*dlg, "uhfUserReadButton")->click();
    QCOMPARE(box->toPlainText(), QString());
    QCOMPARE(dlg->userReadValue(), QString());
    box->setPlainText(QStringLiteral("41"));
    QCOMPARE(dlg->userReadValue(), QStringLiteral("41"));
}

// Hex digits are shown as they are, filled with zeros at the front. Text digits are shown by their
// character codes, 30 for 0 to 39 for 9, so 000012 becomes 303030303132. The digit count is a
// minimum: seven digits are not cut down to six.
void TestUhfDialog::counterPreview_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("preview");
    QTest::newRow("hex, filled") << "12" << 6 << 0 << "000012";
    QTest::newRow("text, codes") << "12" << 6 << 1 << "303030303132";
    QTest::newRow("longer value kept whole") << "1234567" << 6 << 0 << "1234567";
}

// No printer is needed, as the preview is worked out in the dialog. The value is set last, when
// format and digit count are already in place.
void TestUhfDialog::counterPreview()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    QFETCH(QString, value);
    QFETCH(int, digits);
    QFETCH(int, format);
    QFETCH(QString, preview);
    Tools::currentPrinterName = QStringLiteral("Laser");
    UHFRFIDDialog dlg;
    child<QComboBox>(dlg, "uhfEpcSourceCounterFormat")->setCurrentIndex(format);
    child<QSpinBox>(dlg, "uhfEpcSourceCounterDigits")->setValue(digits);
    child<QLineEdit>(dlg, "uhfEpcSourceCounterValue")->setText(value);
    QCOMPARE(child<QLabel>(dlg, "uhfEpcSourceCounterPreview")->text(), preview);
}

// The digit count stops at what the area's bank takes (255 EPC bytes, 64 USER
// bytes; a hex digit is half a byte, a text digit a byte), with a message.
void TestUhfDialog::counterDigitsFitTheBank_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("kept");
    QTest::newRow("epc hex, at the bound") << "Epc" << 0 << 510 << 510;
    QTest::newRow("epc hex, beyond") << "Epc" << 0 << 511 << 510;
    QTest::newRow("epc text, beyond") << "Epc" << 1 << 256 << 255;
    QTest::newRow("user hex, beyond") << "User" << 0 << 129 << 128;
    QTest::newRow("user text, at the bound") << "User" << 1 << 64 << 64;
    QTest::newRow("user text, beyond") << "User" << 1 << 65 << 64;
}

// Types a digit count and checks what the box keeps, how long the preview becomes and whether the
// operator is told. A count exactly at the bound must pass without a message.
void TestUhfDialog::counterDigitsFitTheBank()
{
    QFETCH(QString, area);
    QFETCH(int, format);
    QFETCH(int, digits);
    QFETCH(int, kept);
    Tools::currentPrinterName = QStringLiteral("Laser");
    UHFRFIDDialog dlg;
    // Builds names such as uhfEpcSourceCounterDigits. The byte array returned lives to the end of
    // the full expression, so its constData() may be passed on within the same call but not
    // stored.
    const auto name = [&area](const char *part) { return ("uhf" + area + "SourceCounter" + part).toLatin1(); };
    auto *digitBox = child<QSpinBox>(dlg, name("Digits").constData());
    auto *formatList = child<QComboBox>(dlg, name("Format").constData());
    formatList->setCurrentIndex(format);
    // A single digit, so the length of the preview comes from the filling and shows the digit
    // count in force.
    child<QLineEdit>(dlg, name("Value").constData())->setText(QStringLiteral("7"));
    DialogAnswers::clear();
    DialogAnswers::queue(true);
    digitBox->setValue(digits);
    QCOMPARE(digitBox->value(), kept);
    const QString preview = child<QLabel>(dlg, name("Preview").constData())->text();
    // A text digit takes two characters of the preview: 64 kept digits for USER give 128.
    QCOMPARE(preview.size(), format == 0 ? kept : 2 * kept);
    const QStringList expected =
        digits == kept ? QStringList()
                       : QStringList{QStringLiteral("A counter of more than %1 digits does not fit the memory bank.")
                                         .arg(kept)};
    QCOMPARE(DialogAnswers::asked(), expected);
    // A change to text digits, a byte each, brings a hex count down with it.
    if (format == 0 && kept > 255) {
        // Reached by the two EPC hex rows, which keep 510 digits. As text that would be 510 bytes,
        // so the change of format has to bring the count to 255 and say so once.
        DialogAnswers::clear();
        DialogAnswers::queue(true);
        formatList->setCurrentIndex(1);
        QCOMPARE(digitBox->value(), 255);
        QCOMPARE(DialogAnswers::asked().size(), 1);
    }
}

// An item may carry a count larger than its bank. Loading goes through the same bound as typing
// but must not question the operator about a value nobody typed: 600 text digits load as 255,
// while 100 hex digits are within USER's 128 and stay.
void TestUhfDialog::storedCounterDigitsFitTheBank()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    ScenixPicture item(SHAPE_UHF_RFID);
    item.setEpcSourceType(UHF_SOURCE_COUNTER);
    item.setEpcCounterDigits(600);
    item.setIsEpcCounterHexData(false);
    item.setUserSourceType(UHF_SOURCE_COUNTER);
    item.setUserCounterDigits(100);
    item.setIsUserCounterHexData(true);
    DialogAnswers::clear();
    DialogAnswers::queue(true);
    auto dlg = openDialog(kDirect, &item);
    // A stored count beyond the bank loads as the bound, without a question.
    QCOMPARE(child<QSpinBox>(*dlg, "uhfEpcSourceCounterDigits")->value(), 255);
    QCOMPARE(child<QSpinBox>(*dlg, "uhfUserSourceCounterDigits")->value(), 100);
    QCOMPARE(child<QLabel>(*dlg, "uhfEpcSourceCounterPreview")->text().size(), 2 * 255);
    // Asked by this one text, so other boxes shown while opening do not matter here.
    QVERIFY(!DialogAnswers::asked().contains(
        QStringLiteral("A counter of more than 255 digits does not fit the memory bank.")));
}

// Follows the two passwords through reading, locking and writing. The reserved bank holds the kill
// password in its first four bytes and the access password in the next four, so different values
// show at once if the two were exchanged.
void TestUhfDialog::passwordsAndLocks()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    direct.module.tag.reserved = hex("11111111 22222222");
    ScenixPicture item(SHAPE_UHF_RFID);
    auto dlg = openDialog(kDirect, &item);
    auto *accessRead = child<QLineEdit>(*dlg, "uhfAccessPwdRead");
    auto *accessWrite = child<QLineEdit>(*dlg, "uhfAccessPwdWrite");
    // A lock without a password in the read box sends nothing.
    direct.module.requests.clear();
    child<QPushButton>(*dlg, "uhfLockButton4")->click();
    QCOMPARE(dlg->deviceStatusText(), QStringLiteral("Please enter the Access password"));
    QVERIFY(direct.module.requests.isEmpty());

    // This read also fills the box from which the locks below take their password.
    child<QPushButton>(*dlg, "uhfAccessPwdReadButton")->click();
    QCOMPARE(accessRead->text(), QStringLiteral("22222222"));
    child<QPushButton>(*dlg, "uhfKillPwdReadButton")->click();
    QCOMPARE(child<QLineEdit>(*dlg, "uhfKillPwdRead")->text(), QStringLiteral("11111111"));

    // The lock takes the read box's password, not the write box's.
    accessWrite->setText(QStringLiteral("99999999"));
    child<QComboBox>(*dlg, "uhfLockType4")->setCurrentIndex(2);
    QCOMPARE(child<QComboBox>(*dlg, "uhfLockType4")->toolTip(), QStringLiteral("Lock Permanently"));
    // Succeeds although the write box now holds another password, so the lock must have used the
    // read box's.
    child<QPushButton>(*dlg, "uhfLockButton4")->click();
    QCOMPARE(dlg->tagStatusText(), QStringLiteral("Operation Success"));
    // Kill area: the mask's bits 9 and 8, both set by a permanent lock.
    QCOMPARE((direct.module.tag.lockBits >> 8) & 3, 3);

    child<QComboBox>(*dlg, "uhfLockType0")->setCurrentIndex(1);
    child<QPushButton>(*dlg, "uhfLockButton0")->click();
    // Bits 5 and 4 belong to this area. An ordinary lock sets the upper one alone, which gives 2,
    // where the permanent lock above gave 3.
    QCOMPARE((direct.module.tag.lockBits >> 4) & 3, 2); // EPC area locked

    // Writing the access password with the write box's text.
    accessWrite->setText(QStringLiteral("a1b2c3d4"));
    child<QPushButton>(*dlg, "uhfAccessPwdWriteButton")->click();
    QCOMPARE(direct.module.tag.reserved.mid(4, 4), hex("A1B2C3D4"));
    // A wrong password in the read box is refused by the tag.
    child<QPushButton>(*dlg, "uhfLockButton1")->click();
    // The read box still holds 22222222, but the tag's access password was changed just above, so
    // the lock now comes with the wrong one.
    QVERIFY(dlg->tagStatusText() != QStringLiteral("Operation Success"));
    // Passwords never reach a tool tip.
    QVERIFY(!item.toolTip().contains(QStringLiteral("22222222")));
}

// With no reader open, each button that would talk to the tag gives one and the same message and
// goes no further. The list mixes reads, writes and a lock so that a handler that lacks the check
// is found.
void TestUhfDialog::closedReaderGatesEveryCall()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    ScenixPicture item(SHAPE_UHF_RFID);
    auto dlg = openDialog(QStringLiteral("Laser"), &item);
    QVERIFY(!dlg->isDeviceOpen());
    QCOMPARE(dlg->deviceStatusText(), QStringLiteral("No available reader."));
    const char *buttons[] = {"uhfEpcReadButton",        "uhfEpcWriteButton",    "uhfUserReadButton",
                             "uhfUserWriteButton",      "uhfTidReadButton",     "uhfAccessPwdReadButton",
                             "uhfAccessPwdWriteButton", "uhfKillPwdReadButton", "uhfKillPwdWriteButton",
                             "uhfLockButton0"};
    for (const char *b : buttons) {
        // Cleared for each button, so that the comparison sees that button's box alone; two boxes
        // in a row would fail.
        DialogAnswers::clear();
        DialogAnswers::queue(true);
        child<QPushButton>(*dlg, b)->click();
        QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("No available reader.")});
    }
    DialogAnswers::clear();
    DialogAnswers::queue(true);
    // The slider stands at 0 when no power was read, so 100 is a change and reaches the handler.
    child<QSlider>(*dlg, "uhfReadPowerSlider")->setValue(100);
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("No available reader.")});
    // Hiding a dialog whose reader never opened leaves the item alone.
    item.setEpcCounterText(QStringLiteral("77"));
    // Entry 3 is the counter. Were the dialog to save on hiding, the item's source would become
    // the counter and its text would be replaced.
    child<QComboBox>(*dlg, "uhfEpcSourceSourceList")->setCurrentIndex(3);
    dlg->hide();
    QCOMPARE(item.epcSourceType(), UHF_SOURCE_HEX);
    QCOMPARE(item.epcCounterText(), QStringLiteral("77"));
}

// Printing needs an item and at least one chosen area. Each refusal has its own text and emits
// nothing; the signal comes once, after an area is ticked and its hex box holds whole bytes.
void TestUhfDialog::printNeedsAnArea()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    ScenixPicture item(SHAPE_UHF_RFID);
    auto dlg = openDialog(kDirect, &item);
    QSignalSpy print(dlg.get(), &UHFRFIDDialog::uhfPrintedRequest);
    child<QCheckBox>(*dlg, "uhfEpcSourceCheck")->setChecked(false);
    child<QCheckBox>(*dlg, "uhfUserSourceCheck")->setChecked(false);
    dlg->onClickedPrint();
    QCOMPARE(print.count(), 0);
    QCOMPARE(dlg->deviceStatusText(), QStringLiteral("Please select at least one area to write."));
    child<QCheckBox>(*dlg, "uhfUserSourceCheck")->setChecked(true);
    child<QTextEdit>(*dlg, "uhfUserSourceHexBox")->setPlainText(QStringLiteral("0A0B"));
    dlg->onClickedPrint();
    QCOMPARE(print.count(), 1);
    // The request to print carries the dialog's choices into the item first, so the job that
    // follows finds them there.
    QVERIFY(item.isUserCheck());

    // Without an item: the standard warning, nothing emitted.
    UHFRFIDDialog bare;
    QSignalSpy none(&bare, &UHFRFIDDialog::uhfPrintedRequest);
    DialogAnswers::clear();
    DialogAnswers::queue(true);
    bare.onClickedPrint();
    QCOMPARE(DialogAnswers::asked(),
             QStringList{QStringLiteral("Please create a UHF object from the advanced tool first. ")});
    QCOMPARE(none.count(), 0);
    DialogAnswers::clear();
    DialogAnswers::queue(true);
    QVERIFY(!bare.openForItem());
    QCOMPARE(DialogAnswers::asked(),
             QStringList{QStringLiteral("Please create a UHF RFID object from the top toolbar first. ")});
}

// Saving stores the fields of the source now selected and leaves those of the other sources alone,
// so the operator can switch back without losing them. The item starts with recognisable values in
// the hex, date and database fields to prove it.
void TestUhfDialog::saveWritesOnlyChosenSource()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    ScenixPicture item(SHAPE_UHF_RFID);
    item.setEpcWriteArray(hex("0102"));
    item.setEpcDateTime(QStringLiteral("kept"));
    item.setEpcTableName(QStringLiteral("T"));
    auto dlg = openDialog(kDirect, &item);
    child<QComboBox>(*dlg, "uhfEpcSourceSourceList")->setCurrentIndex(3);
    child<QLineEdit>(*dlg, "uhfEpcSourceCounterValue")->setText(QStringLiteral("42"));
    child<QSpinBox>(*dlg, "uhfEpcSourceCounterDigits")->setValue(4);
    child<QComboBox>(*dlg, "uhfEpcSourceCounterFormat")->setCurrentIndex(0);
    child<QCheckBox>(*dlg, "uhfEpcSourceCheck")->setChecked(true);
    // Cancel leaves the dialog but does not throw the entries away: with an open reader they are
    // saved to the item, as the next lines check.
    child<QPushButton>(*dlg, "uhfCancelButton")->click();
    QCOMPARE(item.epcSourceType(), UHF_SOURCE_COUNTER);
    QCOMPARE(item.epcCounterText(), QStringLiteral("42"));
    QCOMPARE(item.epcCounterDigits(), 4);
    QVERIFY(item.isEpcCounterHexData());
    // The hex bytes, the date and the table name belong to sources not selected and must be as
    // they were set at the top.
    QCOMPARE(item.epcWriteArray(), hex("0102"));
    QCOMPARE(item.epcDateTime(), QStringLiteral("kept"));
    QCOMPARE(item.epcTableName(), QStringLiteral("T"));

    // Hex source from its box, text source in the local 8-bit encoding.
    dlg->show();
    QCOMPARE(child<QLineEdit>(*dlg, "uhfEpcSourceCounterValue")->text(), QStringLiteral("42")); // loaded back
    child<QComboBox>(*dlg, "uhfEpcSourceSourceList")->setCurrentIndex(0);
    child<QTextEdit>(*dlg, "uhfEpcSourceHexBox")->setPlainText(QStringLiteral("0a0B cD"));
    child<QComboBox>(*dlg, "uhfUserSourceSourceList")->setCurrentIndex(1);
    child<QTextEdit>(*dlg, "uhfUserSourceTextBox")->setPlainText(QStringLiteral("Zürich"));
    dlg->saveInfoToObj();
    // Blanks and the case of the digits do not matter: "0a0B cD" is the three bytes 0A, 0B and CD.
    QCOMPARE(item.epcWriteArray(), hex("0A0BCD"));
    QCOMPARE(item.userWriteArray(), QStringLiteral("Zürich").toLocal8Bit());
    // An odd count is not guessed at: the item keeps its bytes, the box
    // shows them again, and the operator is told.
    DialogAnswers::clear();
    DialogAnswers::queue(true);
    child<QTextEdit>(*dlg, "uhfEpcSourceHexBox")->setPlainText(QStringLiteral("0a0B c"));
    dlg->saveInfoToObj();
    QCOMPARE(item.epcWriteArray(), hex("0A0BCD"));
    // The box goes back to the stored bytes in upper case and without blanks, so what is shown and
    // what the item holds agree again.
    QCOMPARE(child<QTextEdit>(*dlg, "uhfEpcSourceHexBox")->toPlainText(), QStringLiteral("0A0BCD"));
    QCOMPARE(DialogAnswers::asked(),
             QStringList{QStringLiteral("EPC hex data: 5 hexadecimal digits, an odd number. The UHF object keeps "
                                        "its earlier data. Type two of 0-9 and A-F for each byte; blanks may "
                                        "separate them.")});
    // One answer was queued and has been used, so the supply is filled up for the rest of the
    // test.
    answerBoxes();

    // The job advanced the counter: the dialog shows it.
    child<QComboBox>(*dlg, "uhfEpcSourceSourceList")->setCurrentIndex(3);
    // Saved with the counter selected, so the item's source is the counter before the job is
    // played below.
    dlg->saveInfoToObj();
    item.setEpcCounterText(QStringLiteral("43"));
    // The job changes the item and not the dialog, which therefore has to read the counter again
    // when the job ends. Otherwise the next save would write the old 42 over it.
    dlg->onJobFinished();
    QCOMPARE(child<QLineEdit>(*dlg, "uhfEpcSourceCounterValue")->text(), QStringLiteral("43"));
    // Filled to the four digits set earlier.
    QCOMPARE(child<QLabel>(*dlg, "uhfEpcSourceCounterPreview")->text(), QStringLiteral("0043"));
}

// Setting an item builds its tool tip, without the dialog being shown. The first line is the
// item's identifier, followed by three lines for each ticked area; an area that is not ticked adds
// none.
void TestUhfDialog::toolTipLines()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    ScenixPicture item(SHAPE_UHF_RFID);
    item.setIsEpcCheck(true);
    item.setEpcSourceType(UHF_SOURCE_DATABASE);
    item.setEpcTableName(QStringLiteral("Staff"));
    item.setEpcFiledName(QStringLiteral("code"));
    item.setIsUserCheck(false);
    Tools::currentPrinterName = QStringLiteral("Laser");
    UHFRFIDDialog dlg;
    dlg.setUhfRfidItem(&item);
    QCOMPARE(item.toolTip(), item.objID() + QStringLiteral("\nEPC\nType: Database\nContent: Staff code"));
    item.setIsUserCheck(true);
    item.setUserSourceType(UHF_SOURCE_HEX);
    item.setUserWriteArray(hex("0AFF"));
    // The same item is set once more after its USER fields changed, and the tip must follow them.
    dlg.setUhfRfidItem(&item);
    QCOMPARE(
        item.toolTip().split(QLatin1Char('\n')).mid(4),
        (QStringList{QStringLiteral("USER"), QStringLiteral("Type: Hex"), QStringLiteral("Content: 0AFF")}));
}

// A timer owned by the dialog wipes both status lines. The events are sent directly, so the test
// need not wait for a real tick.
void TestUhfDialog::statusTickClearsLines()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    ScenixPicture item(SHAPE_UHF_RFID);
    auto dlg = openDialog(QStringLiteral("Laser"), &item);
    QVERIFY(dlg->statusTimerId() != 0);
    QCOMPARE(dlg->deviceStatusText(), QStringLiteral("No available reader."));
    dlg->onClickedReadTID();
    QCOMPARE(dlg->deviceStatusText(), QStringLiteral("No available reader."));
    // An event with another timer's number must not clear the message, since a widget receives the
    // events of all its timers in one handler.
    QTimerEvent other(dlg->statusTimerId() + 1000);
    QCoreApplication::sendEvent(dlg.get(), &other);
    QCOMPARE(dlg->deviceStatusText(), QStringLiteral("No available reader."));
    QTimerEvent tick(dlg->statusTimerId());
    QCoreApplication::sendEvent(dlg.get(), &tick);
    QCOMPARE(dlg->deviceStatusText(), QString());
    QCOMPARE(dlg->tagStatusText(), QString());
    dlg->hide();
    // Hiding stops the timer, and the number 0 stands for none running.
    QCOMPARE(dlg->statusTimerId(), 0);
}

// The Print button belongs to the last page alone. The rows are visited out of order and the last
// one twice, so both showing the button and taking it away again are tried.
void TestUhfDialog::navigationShowsPrintOnlyOnLastPage()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    ScenixPicture item(SHAPE_UHF_RFID);
    auto dlg = openDialog(kDirect, &item);
    auto *nav = child<QListWidget>(*dlg, "uhfNavList");
    auto *print = child<QPushButton>(*dlg, "uhfPrintButton");
    QVERIFY(!print->isVisible());
    for (int row : {1, 3, 2, 0, 3}) {
        nav->setCurrentRow(row);
        // Choosing a row from code is not a click, so the handler is called directly.
        dlg->onClickedNavListItem();
        QCOMPARE(print->isVisible(), row == 3);
    }
    auto *areas = child<QComboBox>(*dlg, "uhfAreaList");
    auto *stack = child<QStackedWidget>(*dlg, "uhfAreaStack");
    areas->setCurrentIndex(1);
    // The list of areas and the stack of their pages go by the same index.
    QCOMPARE(stack->currentIndex(), 1);
    areas->setCurrentIndex(0);
    QCOMPARE(stack->currentIndex(), 0);
}

// While a print job runs, the dialog must not use the reader or the printer. One action of each
// kind is tried: a tag read, a card move and a power setting. None may reach the simulator.
void TestUhfDialog::busyPrintJobKeepsWorker()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    ScenixPicture item(SHAPE_UHF_RFID);
    auto dlg = openDialog(kDirect, &item);
    bool busy = true;
    // The dialog asks this function at the time of each action, and it reads the variable by
    // reference, so setting busy to false below is enough to release the dialog.
    dlg->setPrintJobQuery([&busy] { return busy; });
    // What opening the dialog sent is dropped from both records, so anything found later comes
    // from the actions below.
    direct.module.requests.clear();
    direct.messages.clear();
    child<QPushButton>(*dlg, "uhfEpcReadButton")->click();
    child<QPushButton>(*dlg, "uhfEject")->click();
    child<QSlider>(*dlg, "uhfReadPowerSlider")->setValue(500);
    QVERIFY(direct.module.requests.isEmpty());
    QVERIFY(direct.messages.isEmpty());
    busy = false;
    child<QPushButton>(*dlg, "uhfEpcReadButton")->click();
    // The same read now goes through, which shows that the silence before came from the running
    // job.
    QVERIFY(!direct.module.requests.isEmpty());
}

// Widths are in the units that LenConverter turns into pixels. Captions are widened by language:
// French needs more room for the access captions alone, Spanish for all three groups.
void TestUhfDialog::languageWidths_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("access");
    QTest::addColumn<int>("source");
    QTest::newRow("English") << 0 << 100 << 100 << 70;
    QTest::newRow("German") << 3 << 100 << 100 << 80;
    QTest::newRow("French") << 4 << 100 << 150 << 70;
    QTest::newRow("Spanish") << 5 << 150 << 150 << 80;
}

void TestUhfDialog::languageWidths()
{
    uhfsim::Printer &direct = *directPrinter;
    Q_UNUSED(direct)
    QFETCH(int, language);
    QFETCH(int, status);
    QFETCH(int, access);
    QFETCH(int, source);
    // The language is global. It matters just while the constructor lays out the captions, and it
    // is put back before the first comparison, because a failing QCOMPARE leaves the function at
    // once and would pass the language on to the next test.
    const int saved = Tools::languageIndex;
    Tools::languageIndex = language;
    Tools::currentPrinterName = QStringLiteral("Laser");
    UHFRFIDDialog dlg;
    Tools::languageIndex = saved;
    QCOMPARE(child<QLabel>(dlg, "uhfDeviceStatusCaption")->width(), LenConverter::iniRemToPx(status));
    QCOMPARE(child<QLabel>(dlg, "uhfAccessPwdCaption")->width(), LenConverter::iniRemToPx(access));
    QCOMPARE(child<QLabel>(dlg, "uhfLockCaption4")->width(), LenConverter::iniRemToPx(access));
    QCOMPARE(child<QLabel>(dlg, "uhfEpcSourceCaption")->width(), LenConverter::iniRemToPx(source));
}

// Only the region names, "dBm" and the Print page's area check boxes are
// fixed; the area and format lists, titles, status texts and tool-tip
// labels are the translator's.
void TestUhfDialog::textsPassTheTranslator()
{
    // This translator answers with the context, a bar and the source text, so a translated text is
    // known by its prefix and a fixed one by the lack of it. It is installed before the dialog is
    // built, as the lists are filled then.
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    ScenixPicture item(SHAPE_UHF_RFID);
    item.setIsEpcCheck(true);
    item.setEpcSourceType(UHF_SOURCE_HEX);
    auto dlg = openDialog(QStringLiteral("Laser"), &item);
    const QString ctx = QStringLiteral("UHFRFIDDialog|");
    QCOMPARE(dlg->deviceStatusText(), ctx + QStringLiteral("No available reader."));
    auto *areas = child<QComboBox>(*dlg, "uhfAreaList");
    QCOMPARE(areas->itemText(0), ctx + QStringLiteral("EPC"));
    QCOMPARE(areas->itemText(1), ctx + QStringLiteral("USER"));
    for (const char *list : {"uhfEpcReadFormat", "uhfEpcWriteFormat", "uhfUserReadFormat", "uhfUserWriteFormat"}) {
        QCOMPARE(child<QComboBox>(*dlg, list)->itemText(0), ctx + QStringLiteral("hex"));
        QCOMPARE(child<QComboBox>(*dlg, list)->itemText(1), ctx + QStringLiteral("text"));
    }
    QCOMPARE(item.toolTip().split(QLatin1Char('\n')).value(1), ctx + QStringLiteral("EPC"));
    QCOMPARE(child<QComboBox>(*dlg, "uhfRegionList")->itemText(0), QStringLiteral("PRC"));
    QCOMPARE(child<QCheckBox>(*dlg, "uhfEpcSourceCheck")->text(), QStringLiteral("EPC"));
    QCOMPARE(child<QCheckBox>(*dlg, "uhfUserSourceCheck")->text(), QStringLiteral("User"));

    DialogAnswers::clear();
    auto *readAddress = child<QSpinBox>(*dlg, "uhfEpcReadAddress");
    // The title can be read just while the box is up, so the helper is given the action that
    // raises it. An address of 40 is no multiple of 16 and brings up the box.
    const QString tips = messageBoxTitle([&] {
        readAddress->setValue(40);
        emit readAddress->editingFinished();
    });
    QCOMPARE(tips, ctx + QStringLiteral("tips"));
    UHFRFIDDialog bare;
    QCOMPARE(messageBoxTitle([&] { bare.onClickedPrint(); }), ctx + QStringLiteral("Warnning"));
    QCOMPARE(messageBoxTitle([&] { bare.openForItem(); }), ctx + QStringLiteral("Warnning"));
    // Taken out again so that the following tests see the plain texts.
    QCoreApplication::removeTranslator(&translator);
}

// Each row gives the card's place and the number of cards in the hopper before the click, and the
// message and place after it. An empty message means the move succeeded; with a message the card
// has to stay where it was.
void TestUhfDialog::cardMoves_data()
{
    QTest::addColumn<bool>("erase");
    QTest::addColumn<int>("position"); // 0 none, 1 read, 2 print
    QTest::addColumn<int>("hopper");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("after");
    QTest::newRow("to read, already there") << false << 1 << 5 << "uhfInsertToRead"
                                            << "Card is in position." << 1;
    QTest::newRow("to read, empty hopper") << false << 0 << 0 << "uhfInsertToRead"
                                           << "Card container is empty." << 0;
    QTest::newRow("to read") << false << 0 << 5 << "uhfInsertToRead"
                             << "" << 1;
    QTest::newRow("to print, already there") << false << 2 << 5 << "uhfInsertToPrint"
                                             << "Card is in position." << 2;
    QTest::newRow("to print") << false << 0 << 5 << "uhfInsertToPrint"
                              << "" << 2;
    QTest::newRow("eject, no card") << false << 0 << 5 << "uhfEject"
                                    << "There is no card." << 0;
    QTest::newRow("eject from print") << false << 2 << 5 << "uhfEject"
                                      << "" << 0;
    QTest::newRow("erase, insert, empty") << true << 0 << 0 << "uhfInsert"
                                          << "Card container is empty." << 0;
    QTest::newRow("erase, eject, no card") << true << 0 << 5 << "uhfEject"
                                           << "There is no card." << 0;
}

// The buttons are pressed on either type of printer, and the outcome is read from the simulated
// printer itself, not just from the text shown.
void TestUhfDialog::cardMoves()
{
    QFETCH(bool, erase);
    QFETCH(int, position);
    QFETCH(int, hopper);
    QFETCH(QString, button);
    QFETCH(QString, message);
    QFETCH(int, after);
    uhfsim::Printer &p = erase ? *erasePrinter : *directPrinter;
    // The number from the table is cast to the simulator's position type, so the table's 0, 1 and
    // 2 must match its values. It is set before the dialog opens, replacing the read position
    // init() gave the direct printer.
    p.position = uhfsim::Position(position);
    p.hopper = hopper;
    ScenixPicture item(SHAPE_UHF_RFID);
    auto dlg = openDialog(erase ? kErase : kDirect, &item);
    QVERIFY(dlg->isDeviceOpen());
    DialogAnswers::clear();
    DialogAnswers::queue(true);
    child<QPushButton>(*dlg, button.toLatin1().constData())->click();
    QCOMPARE(DialogAnswers::asked(), message.isEmpty() ? QStringList() : QStringList{message});
    // The device line repeats the text of the box, and stays empty after a successful move.
    QCOMPARE(dlg->deviceStatusText(), message);
    QCOMPARE(int(p.position), after);
}

// Follows the table and column lists from a real SQLite file into the item and back. The data
// source is given before the item is loaded, because the item's table and column can be selected
// only once the lists are filled.
void TestUhfDialog::databaseSourceLists()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tags.db"));
    sqlite3(file, QStringLiteral("CREATE TABLE A (epc TEXT, n INTEGER, note TEXT);"
                                 "CREATE TABLE B (user TEXT);"));
    auto db = openSqlite(file);
    QVERIFY(db);
    ScenixPicture item(SHAPE_UHF_RFID);
    item.setEpcSourceType(UHF_SOURCE_DATABASE);
    // Table B is not the first in the list, so finding it selected later proves that the item was
    // loaded and not that the list fell back to its first entry.
    item.setEpcTableName(QStringLiteral("B"));
    item.setEpcFiledName(QStringLiteral("user"));
    item.setIsEpcDBHexData(true);
    Tools::currentPrinterName = kDirect;
    UHFRFIDDialog dlg;
    dlg.setDataSource(db.get(), false);
    auto *table = child<QComboBox>(dlg, "uhfEpcSourceTable");
    auto *column = child<QComboBox>(dlg, "uhfEpcSourceColumn");
    auto *userColumn = child<QComboBox>(dlg, "uhfUserSourceColumn");
    QCOMPARE(table->currentText(), QStringLiteral("A"));
    // Table A has three columns; the INTEGER one is left out, so the list holds epc and note, and
    // note moves up to index 1.
    QCOMPARE(column->count(), 2); // text columns only
    QCOMPARE(userColumn->itemText(1), QStringLiteral("note"));
    dlg.setUhfRfidItem(&item);
    dlg.show(); // loads the item: table B, its column
    QCOMPARE(table->currentText(), QStringLiteral("B"));
    QCOMPARE(column->currentText(), QStringLiteral("user"));
    QVERIFY(child<QCheckBox>(dlg, "uhfEpcSourceDbHex")->isChecked());
    // Another table brings its own columns: the list is filled again and no longer offers B's.
    table->setCurrentText(QStringLiteral("A"));
    QCOMPARE(column->itemText(0), QStringLiteral("epc"));
    dlg.saveInfoToObj();
    QCOMPARE(item.epcTableName(), QStringLiteral("A"));
    QCOMPARE(item.epcFiledName(), QStringLiteral("epc"));
    dlg.hide();
    // Without a database the lists stay empty.
    dlg.setDataSource(nullptr, false);
    QCOMPARE(table->count(), 0);
    QCOMPARE(column->count(), 0);
    // Closed after the dialog was given a null source, so it no longer refers to this database.
    db->close();
}

QTEST_MAIN(TestUhfDialog)
#include "tst_uhf_dialog.moc"
