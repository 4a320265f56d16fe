// The worker of the printers with a built-in reader, against the simulated printer.
#include "QtPrinters.h"
#include "UhfSim.h"

#include <UHFDirectWorker.h>
#include <communication/TcpPort.h>
#include <communication/UsbDevice.h>

#include <gtest/gtest.h>

using uhfsim::hex;
using uhfsim::Kind;
using uhfsim::Position;

namespace {

// Used both to check what was sent and to choose which command answer() replaces, so each must
// match the whole message.
const QByteArray kStatusCmd = hex("1C 41 50 00 00 00 00 00");
const QByteArray kPositionCmd = hex("1C AA 8C 00 08 00 00 00 00 00 00 00 00 00 00 00");

// Members are destroyed in reverse order: the worker goes first, then the bench, and last the
// printers both point to.
class DirectWorker : public ::testing::Test
{
protected:
    DirectWorker() : printer(Kind::Direct)
    {
        bench.add(QStringLiteral("N5R Card Printer"), &printer);
        bench.add(QStringLiteral("Other 1803"), &other);
        bench.add(QStringLiteral("Model 1807"), &model1807);
    }
    ~DirectWorker() override { worker.closePort(); }

    void openWithCard()
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(worker.openDevicePort(QStringLiteral("N5R Card Printer")));
        ASSERT_TRUE(worker.insertCardToRead());
        ASSERT_EQ(printer.position, Position::Read);
        // Clears the traffic of opening and inserting, so a test sees just the messages it caused
        // itself.
        printer.messages.clear();
        printer.module.requests.clear();
    }

    // The printer answers a command with these bytes instead.
    void answer(const QByteArray& command, const QByteArray& bytes)
    {
        // Captured by value because the filter outlives this call. The printer still carries out
        // the command; only the reply is replaced.
        printer.answerFilter = [command, bytes](const QByteArray& m, const QByteArray& a) {
            return m == command ? bytes : a;
        };
    }

    uhfsim::Printer printer;
    uhfsim::Printer other{Kind::Direct, 0x1803};
    uhfsim::Printer model1807{Kind::Direct, 0x1807};
    uhfsim::Bench bench;
    UHFDirectWorker worker;
};

} // namespace

TEST_F(DirectWorker, OpenAcceptsOnlyItsPrinters)
{
    worker.clearErrMsg();
    // An empty name is refused without any error text.
    EXPECT_FALSE(worker.openDevicePort(QString()));
    EXPECT_EQ(worker.errMsg(), QString());

    EXPECT_FALSE(worker.openDevicePort(QStringLiteral("No Such Printer")));
    EXPECT_EQ(worker.errMsg(), QStringLiteral("Open Port Error."));
    worker.closePort();

    // Refused without a text of its own: the earlier text stays.
    EXPECT_FALSE(worker.openDevicePort(QStringLiteral("Other 1803")));
    EXPECT_EQ(worker.errMsg(), QStringLiteral("Open Port Error."));
    EXPECT_FALSE(worker.clearReaderBuffer()); // no module attached
    EXPECT_EQ(worker.getNumTag(), 0);
    // The printer with product id 0x1803 is turned down before a single message reaches it.
    EXPECT_TRUE(other.messages.isEmpty());

    EXPECT_TRUE(worker.openDevicePort(QStringLiteral("Model 1807")));
    worker.closePort();
    EXPECT_TRUE(worker.openDevicePort(QStringLiteral("N5R Card Printer")));
    EXPECT_TRUE(worker.clearReaderBuffer());
    // Module frames without a printer wrapper go out as they are: no data, opcode 2A and the CRC
    // 1D 25.
    EXPECT_EQ(printer.messages.last(), hex("FF 00 2A 1D 25"));
    // Both ids stay empty even with an open port.
    EXPECT_EQ(worker.getPid(), QString());
    EXPECT_EQ(worker.getVid(), QString());
}

TEST_F(DirectWorker, CardMovesSendThePrinterCommands)
{
    ASSERT_TRUE(worker.openDevicePort(QStringLiteral("N5R Card Printer")));
    EXPECT_FALSE(worker.isCardInReadPosition());
    EXPECT_TRUE(worker.insertCardToRead());
    EXPECT_EQ(printer.messages.last(), hex("1C AA 80 00 10 00 00 00") + "RFID Find Card" + QByteArray(2, '\0'));
    EXPECT_TRUE(worker.isCardInReadPosition());
    EXPECT_FALSE(worker.isCardInPrintPosition());
    // The position is asked from the printer on each query, not remembered from the last move.
    EXPECT_EQ(printer.messages.last(), kPositionCmd);

    EXPECT_TRUE(worker.insertCardToPrint());
    EXPECT_EQ(printer.messages.last(), hex("1C AA 82 00 10 00 00 00") + "RFID Find Stop" + QByteArray(2, '\0'));
    EXPECT_TRUE(worker.isCardInPrintPosition());

    EXPECT_TRUE(worker.ejectCard());
    EXPECT_EQ(printer.messages.last(), hex("1B 45 00 00 08 00 00 00 00 00 00 00 00 00 00 00"));
    EXPECT_EQ(printer.position, Position::None);

    // The hopper starts with 5 cards and one has been drawn, so it still reports cards.
    EXPECT_FALSE(worker.isCardContainerEmpty());
    EXPECT_EQ(printer.messages.last(), hex("1D 54 02 00 7F FF FF"));
    printer.hopper = 0;
    EXPECT_TRUE(worker.isCardContainerEmpty());

    // A cut-short write fails the move with its text; no answer means failure too.
    worker.clearErrMsg();
    // The simulated printer logs a short write without acting on it, so no card moves here.
    printer.shortWrite = 1;
    EXPECT_FALSE(worker.insertCardToRead());
    EXPECT_EQ(worker.errMsg(), QStringLiteral("insert card error."));
    EXPECT_FALSE(worker.ejectCard());
    EXPECT_EQ(worker.errMsg(), QStringLiteral("eject card error."));
    printer.shortWrite = 0;
    worker.clearErrMsg();
    // The write itself succeeds now, so the moves fail on the missing answer, and that path sets
    // no text.
    printer.answerFilter = [](const QByteArray&, const QByteArray&) { return QByteArray(); };
    EXPECT_FALSE(worker.insertCardToPrint());
    EXPECT_FALSE(worker.ejectCard());
    EXPECT_EQ(worker.errMsg(), QString());
}

TEST_F(DirectWorker, StatusAnswers)
{
    ASSERT_TRUE(worker.openDevicePort(QStringLiteral("N5R Card Printer")));
    EXPECT_TRUE(worker.isPrinterIdle());
    EXPECT_FALSE(worker.isPrinterError());
    EXPECT_EQ(printer.messages.last(), kStatusCmd);
    printer.busy = true;
    EXPECT_FALSE(worker.isPrinterIdle());
    // The simulator's default 0x45 means no error; this value counts as one.
    printer.errorStatus = 0x46;
    EXPECT_TRUE(worker.isPrinterError());

    // Built by hand to pin the layout: the idle word in bytes 16 to 19, the error word from byte
    // 24.
    QByteArray status(28, '\0');
    status.replace(16, 4, hex("4D 00 02 01"));
    status.replace(24, 4, hex("45 00 00 00"));
    answer(kStatusCmd, status);
    EXPECT_TRUE(worker.isPrinterIdle());
    EXPECT_FALSE(worker.isPrinterError());
    // Twenty bytes still contain the whole idle word but nothing of the error word, and a missing
    // error word counts as an error.
    answer(kStatusCmd, status.left(20));
    EXPECT_TRUE(worker.isPrinterIdle());
    EXPECT_TRUE(worker.isPrinterError()); // too short to tell
    // One byte less cuts the idle word, so the printer no longer counts as idle.
    answer(kStatusCmd, status.left(19));
    EXPECT_FALSE(worker.isPrinterIdle());
    answer(kStatusCmd, QByteArray());
    EXPECT_TRUE(worker.isPrinterError());

    // Seven bytes are the least that include byte 6, where 5 means read and 1 means print; with
    // six bytes both queries say no.
    QByteArray position(7, '\0');
    position[6] = 5;
    answer(kPositionCmd, position);
    EXPECT_TRUE(worker.isCardInReadPosition());
    position[6] = 1;
    answer(kPositionCmd, position);
    EXPECT_TRUE(worker.isCardInPrintPosition());
    answer(kPositionCmd, position.left(6));
    EXPECT_FALSE(worker.isCardInPrintPosition());
    EXPECT_FALSE(worker.isCardInReadPosition());

    // Sensor answers of 12 bytes or fewer assume a card is there.
    QByteArray sensors(12, '\0');
    sensors[9] = 0x04;
    answer(hex("1D 54 02 00 7F FF FF"), sensors);
    EXPECT_FALSE(worker.isCardContainerEmpty());
    // The thirteenth byte changes only the length, and now byte 9 is believed.
    answer(hex("1D 54 02 00 7F FF FF"), sensors + '\0');
    EXPECT_TRUE(worker.isCardContainerEmpty());

    // With the port closed every query gives its negative answer.
    worker.closePort();
    EXPECT_FALSE(worker.isPrinterIdle());
    EXPECT_TRUE(worker.isPrinterError());
    EXPECT_FALSE(worker.isCardInReadPosition());
    EXPECT_FALSE(worker.isCardContainerEmpty());
    EXPECT_FALSE(worker.insertCardToRead());
}

TEST_F(DirectWorker, ReaderSettingsTravelInsidePrinterCommands)
{
    ASSERT_TRUE(worker.openDevicePort(QStringLiteral("N5R Card Printer")));
    EXPECT_TRUE(worker.setReadPower(2700));
    // The wrapper's 07 is the length of the inner frame, FF 02 92 0A 8C 4B D5, in which 0A 8C is
    // 2700.
    EXPECT_EQ(printer.messages.last(), hex("1D 57 76 00 07 00 FF 02 92 0A 8C 4B D5 00"));
    EXPECT_EQ(worker.getReadPower(), 2700);
    EXPECT_EQ(printer.messages.last(), hex("1D 52 76 00"));

    EXPECT_TRUE(worker.setWritePower(3100)); // limited like the read power
    // Checked in the module, which stores whatever it gets, so the cut from 3100 to 2700 happened
    // before sending.
    EXPECT_EQ(printer.module.writePower, 2700);
    EXPECT_TRUE(worker.setWritePower(1500));
    EXPECT_EQ(worker.getWritePower(), 1500);
    EXPECT_EQ(printer.messages.last(), hex("1D 52 76 02"));

    EXPECT_TRUE(worker.setRegion(6));
    // Selector 3 with a 6-byte frame: one data byte plus the 5 bytes of framing.
    EXPECT_EQ(printer.messages.last(), QByteArray(hex("1D 57 76 03 06 00")) + uhfsim::frame(0x97, hex("06")) + '\0');
    EXPECT_EQ(worker.getRegion(), 6);

    // A power setting is accepted by 1 in byte 6, the region by 0.
    QByteArray reply(7, '\0');
    // Captures reply by reference, so changing byte 6 further down changes the answers that
    // follow.
    printer.answerFilter = [&](const QByteArray& m, const QByteArray& a) {
        return m.startsWith(hex("1D 57 76")) ? reply : a;
    };
    // The module still receives these settings although the replies are replaced, which is why the
    // region reads back as 2 below.
    EXPECT_TRUE(worker.setRegion(2));
    EXPECT_FALSE(worker.setReadPower(100));
    reply[6] = 1;
    EXPECT_FALSE(worker.setRegion(2));
    EXPECT_TRUE(worker.setWritePower(100));
    printer.answerFilter = {};

    // Answers too short for the value give 0; a cut-short write sets the texts.
    printer.answerFilter = [](const QByteArray& m, const QByteArray& a) {
        // Ten bytes end with byte 9: enough for the one-byte region, one short for the two-byte
        // powers.
        return m.startsWith(hex("1D 52 76")) ? a.left(10) : a;
    };
    EXPECT_EQ(worker.getRegion(), 2);
    // The module does hold 100 by now, so the 0 comes from the cut answer and not from the
    // setting.
    EXPECT_EQ(worker.getReadPower(), 0);
    printer.answerFilter = {};
    printer.shortWrite = 1;
    // Getters report failure as 0, so comparing with 0 lets one loop check getters and setters
    // alike.
    const struct { std::function<bool()> call; const char* text; } failures[] = {
        {[&] { return worker.getReadPower() != 0; }, "get read power error."},
        {[&] { return worker.getWritePower() != 0; }, "get write power error."},
        {[&] { return worker.getRegion() != 0; }, "get region error."},
        {[&] { return worker.setReadPower(1); }, "set read power error."},
        {[&] { return worker.setWritePower(1); }, "set write power error."},
        {[&] { return worker.setRegion(1); }, "set region error."},
    };
    for (const auto& f : failures) {
        // Without clearing, a text left by the previous entry could hide a call that sets none.
        worker.clearErrMsg();
        EXPECT_FALSE(f.call());
        EXPECT_EQ(worker.errMsg(), QLatin1String(f.text));
    }
}

TEST_F(DirectWorker, TagRoundTrip)
{
    openWithCard();
    const QByteArray epc = hex("300833B2DDD9014000000001");
    EXPECT_TRUE(worker.writeEPC(epc, 2, false));
    // Asks for 255 bytes and gets the 12 of the EPC, so the request is an upper limit.
    EXPECT_EQ(worker.readEPC(255, 2, true), epc);
    EXPECT_EQ(worker.readEPC(4, 2, true), epc.left(4));
    // Fifteen bytes, an odd count, to show the padding: the simulated tag stores 16, and the zero
    // byte appears when read back.
    const QByteArray longer = hex("AABBCCDDEEFF001122334455667788");
    EXPECT_TRUE(worker.writeEPC(longer, 2, true)); // the write-EPC command
    EXPECT_EQ(printer.module.requests.last()[2], char(0x23));
    EXPECT_EQ(worker.readEPC(255, 2, true), longer + '\0');

    const QByteArray user = hex("0102030405060708");
    // Word 4 is byte 8 of the bank; the read that follows uses the same word address.
    EXPECT_TRUE(worker.writeUser(user, 4, true));
    EXPECT_EQ(worker.readUser(8, 4, false), user);
    EXPECT_EQ(worker.readUser(64, 0, false).size(), 64);
    EXPECT_EQ(worker.readTID(), printer.module.tag.tid);

    EXPECT_EQ(worker.getAccessPassword(), hex("00000000"));
    // From here on lock commands must carry this password, since the simulated module compares it
    // with the tag's own.
    EXPECT_TRUE(worker.setAccessPassword(hex("11223344")));
    EXPECT_TRUE(worker.setKillPassword(hex("A1B2C3D4")));
    EXPECT_EQ(worker.getAccessPassword(), hex("11223344"));
    EXPECT_EQ(worker.getKillPassword(), hex("A1B2C3D4"));

    // Lock the USER bank: writes are then refused with the module's status.
    EXPECT_TRUE(worker.setUserControl(hex("11223344"), Lock));
    EXPECT_FALSE(worker.writeUser(user, 0, true));
    EXPECT_EQ(worker.errMsg(), QStringLiteral("write USER data error. the error code is: 0x0406"));
    // Possible because the lock did not freeze the area; the simulated tag then accepts USER
    // writes again.
    EXPECT_TRUE(worker.setUserControl(hex("11223344"), Open));
    EXPECT_TRUE(worker.writeUser(user, 0, true));
    // The direct worker never clears the text by itself.
    EXPECT_EQ(worker.errMsg(), QStringLiteral("write USER data error. the error code is: 0x0406"));

    EXPECT_FALSE(worker.killTag(hex("00000001")));
    // The text carries 0x000c, not the 0x0405 with which the simulated module answers a kill
    // password that does not match.
    EXPECT_EQ(worker.errMsg(), QStringLiteral("Kill Tag error. the error code is: 0x000c"));
    EXPECT_TRUE(worker.killTag(hex("A1B2C3D4")));
    EXPECT_TRUE(printer.module.tag.killed);
    // A killed tag no longer answers.
    EXPECT_TRUE(worker.readTID().isEmpty());
    EXPECT_EQ(worker.errMsg(), QStringLiteral("read TID data error. the error code is: 0x0400"));
}

TEST_F(DirectWorker, TagChecksComeFirst)
{
    openWithCard();
    printer.busy = true;
    EXPECT_TRUE(worker.readEPC(12, 2, true).isEmpty());
    EXPECT_EQ(worker.errMsg(), QStringLiteral("Printer is busy."));
    EXPECT_FALSE(worker.writeUser(hex("0102"), 0, true));
    EXPECT_TRUE(printer.module.requests.isEmpty());
    // One status query for each of the two refused operations, and not even a position query after
    // it.
    EXPECT_EQ(printer.messages, QList<QByteArray>({kStatusCmd, kStatusCmd}));
    printer.busy = false;

    // No card at the position: a tag in the field still lets the operation go on.
    printer.position = Position::None;
    // Puts a tag in the field with no card in the path, which separates the position check from
    // the search for tags.
    printer.tagNearby = true;
    EXPECT_TRUE(worker.writeUser(hex("0102"), 0, true));
    // The first request is the tag search, opcode 22; the write follows only after a tag has been
    // counted.
    EXPECT_EQ(printer.module.requests.first(), hex("FF 05 22 00 00 13 01 F4 2B 19"));
    printer.tagNearby = false;
    worker.clearErrMsg();
    EXPECT_TRUE(worker.readTID().isEmpty());
    EXPECT_EQ(worker.errMsg(), QStringLiteral("No available tag."));

    // Password operations look only at the card position.
    printer.busy = true;
    printer.tagNearby = true;
    printer.messages.clear();
    EXPECT_TRUE(worker.getKillPassword().isEmpty());
    EXPECT_EQ(worker.errMsg(), QStringLiteral("No available tag."));
    EXPECT_EQ(printer.messages, QList<QByteArray>({kPositionCmd}));
    printer.position = Position::Read;
    EXPECT_FALSE(worker.getKillPassword().isEmpty());

    // A card is at the read position by now, so these refusals are due to the arguments alone.
    const struct { std::function<bool()> call; const char* text; } refusals[] = {
        {[&] { return worker.setKillPassword(hex("010203")); }, "password length should be 4."},
        {[&] { return worker.setAccessPassword(hex("0102030405")); }, "password length should be 4."},
        {[&] { return worker.killTag(hex("010203")); }, "password error."},
        {[&] { return worker.killTag(hex("00000000")); }, "password should not be 0x00000000."},
    };
    for (const auto& r : refusals) {
        printer.module.requests.clear();
        EXPECT_FALSE(r.call());
        EXPECT_EQ(worker.errMsg(), QLatin1String(r.text));
        // The arguments are checked before anything is sent to the module.
        EXPECT_TRUE(printer.module.requests.isEmpty());
    }
}

TEST_F(DirectWorker, ModuleFailuresCarryTheirCode)
{
    openWithCard();
    // The codes are chosen freely: whatever status the module returns must appear in the text as
    // four hex digits.
    const struct { std::function<bool()> call; quint16 status; const char* text; } cases[] = {
        {[&] { return !worker.readEPC(12, 2, true).isEmpty(); }, 0x0402, "read EPC error. the error code is: 0x0402"},
        {[&] { return !worker.readUser(12, 0, true).isEmpty(); }, 0x0403, "read User data error. the error code is: 0x0403"},
        {[&] { return worker.writeEPC(hex("0102"), 2, true); }, 0x0504, "write EPC error. the error code is: 0x0504"},
        {[&] { return worker.writeUser(hex("0102"), 0, true); }, 0x0406, "write USER data error. the error code is: 0x0406"},
        {[&] { return !worker.getKillPassword().isEmpty(); }, 0x0406, "read Kill-password error. the error code is: 0x0406"},
        {[&] { return !worker.getAccessPassword().isEmpty(); }, 0x0406, "read Access-password error. the error code is: 0x0406"},
        {[&] { return worker.setKillPassword(hex("01020304")); }, 0x0406, "write Kill-password error. the error code is: 0x0406"},
        {[&] { return worker.setAccessPassword(hex("01020304")); }, 0x0406, "write Access-password error. the error code is: 0x0406"},
        {[&] { return !worker.readTID().isEmpty(); }, 0x0405, "read TID data error. the error code is: 0x0405"},
    };
    for (const auto& c : cases) {
        // Set anew for each call, because the simulated module clears it after one tag command.
        printer.module.forceStatus = c.status;
        EXPECT_FALSE(c.call());
        EXPECT_EQ(worker.errMsg(), QLatin1String(c.text));
    }
    // A silent module gives code 12.
    printer.module.silent = true;
    EXPECT_FALSE(worker.writeEPC(hex("0102"), 2, false));
    EXPECT_EQ(worker.errMsg(), QStringLiteral("write EPC error. the error code is: 0x000c"));
}

namespace {

// A USB link that reaches the printer over a TCP stream.
class TcpLink : public communication::UsbLink
{
public:
    TcpLink(quint16 port, quint16 vid, quint16 pid) : m_port(QStringLiteral("127.0.0.1"), port), m_vid(vid), m_pid(pid)
    {
        // This timeout holds for each read; the ones passed to write and read below are ignored.
        m_port.setReadTimeout(1000);
        m_port.open();
    }
    // The constructor connects but cannot return a failure, so the provider asks here before
    // handing the link out.
    bool ok() const { return m_port.isOpen(); }
    quint16 vendorId() const override { return m_vid; }
    quint16 productId() const override { return m_pid; }
    int write(const QByteArray& data, int) override { return m_port.write(data); }
    QByteArray read(int) override { return m_port.read(); }

private:
    TcpPort m_port;
    quint16 m_vid, m_pid;
};

} // namespace

TEST(DirectWorkerTcp, WholeEncodingOverLoopback)
{
    uhfsim::Printer printer(Kind::Direct);
    // Declared after the printer and so destroyed before it: the server's thread uses the printer
    // until it is joined.
    uhfsim::TcpServer server(&printer);
    ASSERT_NE(server.port(), 0);
    communication::setUsbProvider([&](const QString& name) -> std::unique_ptr<communication::UsbLink> {
        if (name != QLatin1String("Loopback Printer"))
            return nullptr;
        auto link = std::make_unique<TcpLink>(server.port(), printer.vendorId, printer.productId);
        // A failed connection gives null, just like an unknown name, so opening the port fails in
        // the same way.
        return link->ok() ? std::move(link) : nullptr;
    });
    UHFDirectWorker worker;
    ASSERT_TRUE(worker.openDevicePort(QStringLiteral("Loopback Printer")));
    EXPECT_TRUE(worker.insertCardToRead());
    // Over TCP the server must find the end of this wrapped command from its length byte before
    // the printer can act on it.
    EXPECT_TRUE(worker.setReadPower(2400));
    EXPECT_EQ(worker.getReadPower(), 2400);
    const QByteArray epc = hex("E20000001234567890ABCDEF");
    EXPECT_TRUE(worker.writeEPC(epc, 2, true));
    EXPECT_EQ(worker.readEPC(255, 2, true), epc);
    EXPECT_TRUE(worker.setEpcControl(hex("00000000"), Lock));
    // The simulated module tests the EPC lock for both of its write commands, so the refusal does
    // not depend on which one the worker picks.
    EXPECT_FALSE(worker.writeEPC(epc, 2, true));
    EXPECT_EQ(worker.errMsg(), QStringLiteral("write EPC error. the error code is: 0x0406"));
    EXPECT_TRUE(worker.insertCardToPrint());
    EXPECT_TRUE(worker.isCardInPrintPosition());
    EXPECT_TRUE(worker.ejectCard());
    worker.closePort();
    // The provider refers to this test's server and printer, so it is removed before they go out
    // of scope.
    communication::setUsbProvider({});
    // The printer changes the position before it answers the eject, so the value is settled once
    // ejectCard has returned true.
    EXPECT_EQ(printer.position, Position::None);
}
