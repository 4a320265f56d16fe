// The worker of the printer with an HID status channel, against the simulated printer.
#include "QtPrinters.h"
#include "UhfSim.h"

#include <UHFEraseWorker.h>

#include <gtest/gtest.h>

using uhfsim::hex;
using uhfsim::Kind;
using uhfsim::Position;

namespace {

// Two simulated printers are registered by name on one bench, and the worker finds them through
// that name. The members are declared in the order printers, bench, worker, so they are destroyed
// the other way round and the worker goes first.
class EraseWorker : public ::testing::Test
{
protected:
    EraseWorker()
    {
        bench.add(QStringLiteral("Erase Printer"), &printer);
        bench.add(QStringLiteral("Direct Printer"), &direct);
    }
    // The destructor body runs before any member is destroyed, so the port closes while the
    // printers still exist.
    ~EraseWorker() override { worker.closePort(); }

    // A failed ASSERT leaves just this helper, not the test that called it. Opening itself causes
    // traffic, so the recordings are emptied afterwards and a test can count its own requests from
    // index 0.
    void open()
    {
        ASSERT_TRUE(worker.openDevicePort(QStringLiteral("Erase Printer"))) << worker.errMsg().toStdString();
        printer.messages.clear();
        printer.module.requests.clear();
        printer.hidReports.clear();
    }

    // The HID answer to a request kind (A5 03 01 status, A5 03 07 card state).
    void hidAnswer(char kind, const QByteArray& bytes)
    {
        // The filter gets the request and the answer the simulator would give. Both captures are
        // copies, so the filter stays usable after this call returns. It holds until it is
        // replaced.
        printer.hidFilter = [kind, bytes](const QByteArray& r, const QByteArray& a) {
            return r[2] == kind ? bytes : a;
        };
    }

    uhfsim::Printer printer{Kind::Erase};
    uhfsim::Printer direct{Kind::Direct};
    uhfsim::Bench bench;
    UHFEraseWorker worker;
};

// For example, bytesWith(7, 6, 0x02) is six zero bytes and then 02, so the array ends with the
// byte under test.
QByteArray bytesWith(int size, int at, char value)
{
    QByteArray a(size, '\0');
    a[at] = value;
    return a;
}

} // namespace

// Each block lets one stage of opening fail, and the text tells the stages apart. The refusal of
// the direct printer is the exception: it returns false with an empty text and sends that printer
// no message.
TEST_F(EraseWorker, OpenNeedsPortHidAndReader)
{
    EXPECT_FALSE(worker.openDevicePort(QStringLiteral("Nowhere")));
    EXPECT_EQ(worker.errMsg(), QStringLiteral("Open Port Error."));

    EXPECT_FALSE(worker.openDevicePort(QStringLiteral("Direct Printer")));
    EXPECT_EQ(worker.errMsg(), QString());
    EXPECT_TRUE(direct.messages.isEmpty());

    // Port and HID channel open here, and the version request, the last one recorded, gets no
    // reply.
    printer.module.silent = true;
    EXPECT_FALSE(worker.openDevicePort(QStringLiteral("Erase Printer")));
    EXPECT_EQ(worker.errMsg(), QStringLiteral("No Reader Device."));
    EXPECT_EQ(printer.module.requests.last(), hex("FF 00 03 1D 0C"));
    worker.closePort();
    printer.module.silent = false;

    // The reader answers again at this point, so the failure can come from the HID channel alone.
    printer.hidPresent = false;
    EXPECT_FALSE(worker.openDevicePort(QStringLiteral("Erase Printer")));
    EXPECT_EQ(worker.errMsg(), QStringLiteral("Open HID Interface Error."));
    worker.closePort();
}

TEST_F(EraseWorker, CardMovesReadNoAnswer)
{
    open();
    printer.position = Position::Read;
    EXPECT_TRUE(worker.insertCardToPrint());
    EXPECT_EQ(printer.messages.last(), hex("1D 54 03"));
    EXPECT_EQ(printer.position, Position::Print);
    EXPECT_TRUE(worker.ejectCard());
    EXPECT_EQ(printer.messages.last(), hex("1B 53 65 0D"));
    EXPECT_EQ(printer.position, Position::None);

    // A move is judged by the number of bytes written: one short write makes both moves fail,
    // although no answer is read in either case.
    printer.shortWrite = 1;
    EXPECT_FALSE(worker.insertCardToPrint());
    EXPECT_EQ(worker.errMsg(), QStringLiteral("insert card error."));
    EXPECT_FALSE(worker.ejectCard());
    EXPECT_EQ(worker.errMsg(), QStringLiteral("eject card error."));
    printer.shortWrite = 0;
    EXPECT_TRUE(worker.ejectCard());
    EXPECT_EQ(worker.errMsg(), QString()); // each move starts with an empty text
}

TEST_F(EraseWorker, HidStatusFields)
{
    open();
    EXPECT_TRUE(worker.isPrinterIdle());
    ASSERT_EQ(printer.hidReports.size(), 1);
    // Five request bytes and 59 zero bytes make a report of 64 bytes.
    EXPECT_EQ(printer.hidReports[0], hex("A5 03 01 00 04") + QByteArray(59, '\0'));
    EXPECT_FALSE(worker.isCardInReadPosition());
    EXPECT_EQ(printer.hidReports[1], hex("A5 03 07 00 04") + QByteArray(59, '\0'));

    // The kind picks the query whose answer is replaced. The other query keeps the simulator's
    // normal answer, so rows of kind 1 expect no card in position and rows of kind 7 expect an
    // idle printer without error.
    struct Case { char kind; QByteArray answer; bool idle, error, inPosition, empty; };
    // Bytes count from 0. In a status answer, byte 6 = 02 still means idle and 03 does not. With
    // nine bytes and byte 6 zero, byte 8 decides the error: 1 is none, 2 is one. Six bytes or none
    // at all count as not idle and in error. In a card answer, byte 5 = 11 is a card in position,
    // 01 is the same with an empty container, and 10 is no card in position. Five bytes end before
    // byte 5, so both card queries say false.
    const Case cases[] = {
        {1, bytesWith(7, 6, 0x02), true, true, false, false},
        {1, bytesWith(7, 6, 0x03), false, true, false, false},
        {1, bytesWith(6, 5, 0x00), false, true, false, false},
        {1, bytesWith(9, 8, 1), true, false, false, false},
        {1, bytesWith(9, 8, 2), true, true, false, false},
        {1, QByteArray(), false, true, false, false},
        {7, bytesWith(6, 5, 0x11), true, false, true, false},
        {7, bytesWith(6, 5, 0x01), true, false, true, true},
        {7, bytesWith(6, 5, 0x10), true, false, false, false},
        {7, bytesWith(5, 4, 0x11), true, false, false, false},
    };
    for (const Case& c : cases) {
        hidAnswer(c.kind, c.answer);
        EXPECT_EQ(worker.isPrinterIdle(), c.idle) << c.answer.toHex().constData();
        EXPECT_EQ(worker.isPrinterError(), c.error) << c.answer.toHex().constData();
        EXPECT_EQ(worker.isCardInReadPosition(), c.inPosition) << c.answer.toHex().constData();
        EXPECT_EQ(worker.isCardContainerEmpty(), c.empty) << c.answer.toHex().constData();
    }
    printer.hidFilter = {};

    // Communication failures: only the card-state queries keep the text.
    struct Failure { bool* flag; const char* text; };
    const Failure failures[] = {
        {&printer.hidWriteFails, "HID communication error.[write]"},
        {&printer.hidReadFails, "HID communication error.[read]"},
    };
    // A printer that cannot be reached counts as not idle and as in error, while both card queries
    // say false. A false from those two therefore needs a look at the text.
    for (const Failure& f : failures) {
        *f.flag = true;
        EXPECT_FALSE(worker.isPrinterIdle());
        EXPECT_EQ(worker.errMsg(), QString());
        EXPECT_TRUE(worker.isPrinterError());
        EXPECT_EQ(worker.errMsg(), QString());
        EXPECT_FALSE(worker.isCardInReadPosition());
        EXPECT_EQ(worker.errMsg(), QLatin1String(f.text));
        EXPECT_FALSE(worker.isCardContainerEmpty());
        EXPECT_EQ(worker.errMsg(), QLatin1String(f.text));
        *f.flag = false;
    }
    // The last card query left its read error behind, so this also shows that a status query
    // empties the text.
    EXPECT_TRUE(worker.isPrinterIdle());
    EXPECT_EQ(worker.errMsg(), QString());
}

TEST_F(EraseWorker, ReaderSettingsAsModuleFrames)
{
    open();
    // 3000 is 0BB8 and goes out unchanged as write power. Read power is capped at 2700, which is
    // 0A8C, and the module then reports the capped value back.
    EXPECT_TRUE(worker.setWritePower(3000));
    EXPECT_EQ(printer.module.requests.last(), uhfsim::frame(0x94, hex("0B B8")));
    EXPECT_TRUE(worker.setReadPower(3000));
    EXPECT_EQ(printer.module.requests.last(), uhfsim::frame(0x92, hex("0A 8C")));
    EXPECT_EQ(worker.getReadPower(), 2700);
    EXPECT_EQ(printer.module.requests.last(), hex("FF 01 62 00 BE BD"));
    EXPECT_EQ(worker.getWritePower(), 3000);
    EXPECT_TRUE(worker.setRegion(4));
    EXPECT_EQ(worker.getRegion(), 4);

    printer.module.silent = true;
    // The getters return 0 on failure. Comparing with 0 turns that into false, so one loop can
    // check getters and setters alike.
    const struct { std::function<bool()> call; const char* text; } failures[] = {
        {[&] { return worker.getReadPower() != 0; }, "get read power error."},
        {[&] { return worker.getWritePower() != 0; }, "get write power error."},
        {[&] { return worker.getRegion() != 0; }, "get region error."},
        {[&] { return worker.setReadPower(1); }, "set read power error."},
        {[&] { return worker.setWritePower(1); }, "set write power."},
        {[&] { return worker.setRegion(1); }, "set region error."},
    };
    for (const auto& f : failures) {
        // The text is emptied before each call, so a match cannot come from the row before.
        worker.clearErrMsg();
        EXPECT_FALSE(f.call());
        EXPECT_EQ(worker.errMsg(), QLatin1String(f.text));
    }
}

TEST_F(EraseWorker, TagOperationsStartClean)
{
    open();
    printer.position = Position::Read;
    const QByteArray epc = hex("112233445566778899AABBCC");
    // Index 2 of a request is the opcode, after FF and the length. 24 is the bank write, not the
    // EPC write 23.
    EXPECT_TRUE(worker.writeEPC(epc, 2, false));
    EXPECT_EQ(printer.module.requests.last()[2], char(0x24));
    EXPECT_EQ(worker.readEPC(12, 2, true), epc);
    EXPECT_TRUE(worker.writeUser(hex("CAFE"), 1, true));
    EXPECT_EQ(worker.readUser(2, 1, true), hex("CAFE"));
    EXPECT_EQ(worker.readTID(), printer.module.tag.tid);
    EXPECT_TRUE(worker.setAccessPassword(hex("01020304")));
    EXPECT_EQ(worker.getAccessPassword(), hex("01020304"));

    // The forced status is used up by one request, so the same write succeeds next without a
    // reset, and its empty text shows that a tag operation clears the old error first.
    printer.module.forceStatus = 0x0406;
    EXPECT_FALSE(worker.writeUser(hex("0102"), 0, true));
    EXPECT_EQ(worker.errMsg(), QStringLiteral("write USER data error. the error code is: 0x0406"));
    EXPECT_TRUE(worker.writeUser(hex("0102"), 0, true));
    EXPECT_EQ(worker.errMsg(), QString());

    // The busy check comes before any reader traffic, so the request list stays empty.
    printer.busy = true;
    printer.module.requests.clear();
    EXPECT_TRUE(worker.readEPC(12, 2, true).isEmpty());
    EXPECT_EQ(worker.errMsg(), QStringLiteral("Printer is busy."));
    EXPECT_TRUE(printer.module.requests.isEmpty());
    printer.busy = false;

    printer.position = Position::None;
    EXPECT_FALSE(worker.writeEPC(epc, 2, true));
    EXPECT_EQ(worker.errMsg(), QStringLiteral("No available tag."));
    EXPECT_FALSE(worker.killTag(hex("00000000")));
    EXPECT_EQ(worker.errMsg(), QStringLiteral("No available tag."));

    // The card-state text of a failed HID read stays when a tag in the field lets the operation go on.
    printer.tagNearby = true;
    printer.hidFilter = [](const QByteArray& r, const QByteArray& a) {
        return r[2] == 7 ? QByteArray() : a;
    };
    // The write succeeds and still leaves a text. Callers must judge by the return value, not by
    // whether the text is empty.
    EXPECT_TRUE(worker.writeUser(hex("0102"), 0, true));
    EXPECT_EQ(worker.errMsg(), QStringLiteral("Empty Response."));
}
