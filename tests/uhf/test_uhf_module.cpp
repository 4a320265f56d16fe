// The reader-module command layer: frames, CRC, reply checks and data copy-out.
#include "FakePort.h"
#include "QtPrinters.h"
#include "UhfSim.h"

#include <AbstractUHFWorker.h>
#include <UHFReaderModule.h>

#include <gtest/gtest.h>

#include <QProcess>

using uhfsim::hex;

namespace {

// Expected frames below come from the builder under test itself. That is sound because
// RequestBytes compares the builder with literal bytes.
QByteArray moduleFrame(uchar opcode, const QByteArray& data)
{
    return UHFReaderModule::buildFrame(opcode, data);
}

// The module CRC through Python's CRC-CCITT (binascii.crc_hqx): the nibble form
// equals crc_hqx over FF FF and all but the last two bytes, xor those two bytes.
quint16 pythonCrc(const QByteArray& bytes)
{
    // The input needs at least two bytes, since the last two are split off and xored in. For 00 03
    // the CRC runs over FF FF alone and gives 1D0F, and 1D0F xor 0003 is 1D0C.
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import binascii,sys; m=bytes.fromhex(sys.argv[1]); "
                             "print(binascii.crc_hqx(b'\\xff\\xff'+m[:-2],0) ^ int.from_bytes(m[-2:],'big'))"),
              QString::fromLatin1(bytes.toHex())});
    // If Python is missing or too slow the result is 0, which then shows up as a mismatch in the
    // comparison.
    if (!py.waitForFinished(10000))
        return 0;
    return quint16(py.readAllStandardOutput().trimmed().toUInt());
}

} // namespace

TEST(UhfCrc, MatchesAnIndependentComputation)
{
    const QList<QByteArray> cases = {
        hex("00 03"), QByteArray("abc"), hex("05 22 00 00 13 01 F4"), hex("01 62 00"),
        hex("00 2A"), QByteArray(120, char(0xA5)), hex("FF FF FF FF"),
    };
    for (const QByteArray& c : cases) {
        // Three computations must agree: the module's, Python's and the simulator's. An error
        // shared by module and simulator would still show against Python.
        const quint16 ours = UHFReaderModule::crc16(reinterpret_cast<const uchar*>(c.constData()), c.size());
        EXPECT_EQ(ours, pythonCrc(c)) << c.toHex().constData();
        EXPECT_EQ(ours, uhfsim::crc(c)) << c.toHex().constData();
    }
    QByteArray two = hex("00 03");
    // 1D0C is also the CRC in the frame FF 00 03 1D 0C, so the leading FF is not part of the sum.
    // With length 0 the start value FFFF comes back untouched.
    EXPECT_EQ(AbstractUHFWorker::calculateCRC(reinterpret_cast<uchar*>(two.data()), 2), 0x1D0C);
    EXPECT_EQ(AbstractUHFWorker::calculateCRC(reinterpret_cast<uchar*>(two.data()), 0), 0xFFFF);
    QByteArray abc("abc");
    EXPECT_EQ(AbstractUHFWorker::calculateCRC(reinterpret_cast<uchar*>(abc.data()), 3), 0xD278);
}

// A request is FF, the data length, the opcode, the data and the CRC with its high byte first.
// That is five bytes around the data, so 123 data bytes fill 128, and 124 give an empty frame
// instead of a cut one.
TEST(UhfFrames, RequestBytes)
{
    EXPECT_EQ(moduleFrame(0x03, {}), hex("FF 00 03 1D 0C"));
    EXPECT_EQ(moduleFrame(0x2A, {}), hex("FF 00 2A 1D 25"));
    EXPECT_EQ(moduleFrame(0x22, hex("00 00 13 01 F4")), hex("FF 05 22 00 00 13 01 F4 2B 19"));
    EXPECT_EQ(moduleFrame(0x62, hex("00")), hex("FF 01 62 00 BE BD"));
    EXPECT_EQ(moduleFrame(0x92, hex("0A 8C")), hex("FF 02 92 0A 8C 4B D5"));
    EXPECT_EQ(moduleFrame(0x24, QByteArray(123, 'x')).size(), 128);
    EXPECT_TRUE(moduleFrame(0x24, QByteArray(124, 'x')).isEmpty());
}

TEST(UhfFrames, CommandsSendTheirRequestData)
{
    // The port has no answers queued, so the commands get no reply. Their results are ignored and
    // the null output pointers are enough.
    FakePort port;
    UHFReaderModule m;
    m.attachPort(&port);
    struct Case { std::function<void()> call; QByteArray frame; };
    // Times go out first as two bytes: 2000 is 07D0 and 1000 is 03E8. Read power has an upper cap
    // but no lower one, so -5 is sent as its low 16 bits, FFFB. The two tag reads end in 00
    // whatever length is asked for; the length matters when the reply is copied out.
    const Case cases[] = {
        {[&] { m.getVersion(); }, hex("FF 00 03 1D 0C")},
        {[&] { m.countTags(); }, hex("FF 05 22 00 00 13 01 F4 2B 19")},
        {[&] { m.clearTagBuffer(); }, hex("FF 00 2A 1D 25")},
        {[&] { m.getReadPower(nullptr); }, hex("FF 01 62 00 BE BD")},
        {[&] { m.setReadPower(3000); }, moduleFrame(0x92, hex("0A 8C"))},
        {[&] { m.setReadPower(-5); }, moduleFrame(0x92, hex("FF FB"))},
        {[&] { m.setWritePower(3000); }, moduleFrame(0x94, hex("0B B8"))},
        {[&] { m.setRegion(8); }, moduleFrame(0x97, hex("08"))},
        {[&] { m.getRegion(nullptr); }, moduleFrame(0x67, {})},
        {[&] { m.writeTagEpc(2000, hex("AABB")); }, moduleFrame(0x23, hex("07D0 0000 AABB"))},
        {[&] { m.writeTagData(2000, 2, 3, hex("1122")); }, moduleFrame(0x24, hex("07D0 00 00000002 03 1122"))},
        {[&] { m.lockTag(1000, hex("01020304"), 0x0030, 0x0020); }, moduleFrame(0x25, hex("03E8 00 01020304 0030 0020"))},
        {[&] { m.killTag(2000, hex("DEADBEEF")); }, moduleFrame(0x26, hex("07D0 00 DEADBEEF 00"))},
        {[&] { m.readTagData(2000, 1, 2, 12, nullptr); }, moduleFrame(0x28, hex("07D0 10 0000 01 00000002 00"))},
        {[&] { m.readTagWords(2000, 0, 2, 4, nullptr); }, moduleFrame(0x28, hex("07D0 00 00000002 00"))},
    };
    for (const Case& c : cases) {
        port.writes.clear();
        c.call();
        ASSERT_EQ(port.writes.size(), 1);
        EXPECT_EQ(port.writes[0].toHex(' '), c.frame.toHex(' '));
    }
    // Data over 119 (EPC) or 115 (bank write) bytes is never sent.
    port.writes.clear();
    // Both limits follow from the 123 data bytes a frame can hold. An EPC write puts 4 bytes
    // before the data, 119 + 4 = 123, and a bank write puts 8 before it, 115 + 8 = 123.
    EXPECT_EQ(m.writeTagEpc(2000, QByteArray(120, 'e')), UHFReaderModule::NoReply);
    EXPECT_EQ(m.writeTagData(2000, 0, 3, QByteArray(116, 'u')), UHFReaderModule::NoReply);
    EXPECT_TRUE(port.writes.isEmpty());
}

TEST(UhfReplies, RefusedRepliesKeepTheBuffer)
{
    FakePort port;
    UHFReaderModule m;
    m.attachPort(&port);
    // A reply has a two-byte status after the opcode, so its size is the data length plus 7, here
    // 9 bytes.
    const QByteArray good = uhfsim::replyFrame(0x03, 0, hex("01 02"));
    port.answers = {good};
    ASSERT_TRUE(m.sendCommand(0x03, nullptr, 0, 2000, true));
    EXPECT_EQ(m.replyFrame(), good);

    QByteArray badCrc = uhfsim::replyFrame(0x03, 0, hex("09"));
    badCrc[badCrc.size() - 1] = char(badCrc[badCrc.size() - 1] ^ 1);
    // 121 data bytes plus 7 make 128, one more than is accepted, so this reply is refused for its
    // size although its CRC is right.
    QByteArray longValid = uhfsim::replyFrame(0x03, 0, QByteArray(121, 'z')); // 128 bytes
    ASSERT_EQ(longValid.size(), 128);
    const QList<QByteArray> refused = {
        QByteArray(),
        uhfsim::replyFrame(0x04, 0, hex("01 02")), // foreign opcode, CRC right
        badCrc,
        longValid,
        uhfsim::replyFrame(0x03, 0, hex("01 02 03")).left(8), // shorter than N + 7
        hex("FE 00 03 00 00 00 00"),
        hex("FF 00"),
    };
    for (const QByteArray& r : refused) {
        port.answers = {r};
        EXPECT_FALSE(m.sendCommand(0x03, nullptr, 0, 2000, true)) << r.toHex().constData();
        // The last good reply stays readable after a failure. The buffer therefore does not tell
        // whether the latest command worked; the return value does.
        EXPECT_EQ(m.replyFrame(), good);
    }
    // A 127-byte reply is still taken.
    port.answers = {uhfsim::replyFrame(0x03, 0, QByteArray(120, 'y'))};
    EXPECT_TRUE(m.sendCommand(0x03, nullptr, 0, 2000, true));

    // A short write sends no read; neither does a zero time-out.
    port.reads = 0;
    port.shortBy = 1;
    EXPECT_FALSE(m.sendCommand(0x03, nullptr, 0, 2000, true));
    port.shortBy = 0;
    // With a zero time-out or a false last argument, true means that the request was written, not
    // that the module answered.
    EXPECT_TRUE(m.sendCommand(0x03, nullptr, 0, 0, true));
    EXPECT_TRUE(m.sendCommand(0x03, nullptr, 0, 2000, false));
    EXPECT_EQ(port.reads, 0);
    EXPECT_FALSE(m.sendCommand(0x24, reinterpret_cast<const uchar*>(QByteArray(124, 'a').constData()), 124, 2000, true));
}

TEST(UhfReplies, ReadDataIsCopiedOut)
{
    FakePort port;
    UHFReaderModule m;
    m.attachPort(&port);
    const QByteArray epc = hex("300833B2DDD9014000000000");
    QByteArray out;
    // Three bytes stand before the EPC in this reply, 15 - 3 = 12, and they are left out of both
    // the copy and the reported data length.
    port.answers = {uhfsim::replyFrame(0x28, 0, hex("10 00 00") + epc)}; // N = 15
    EXPECT_EQ(m.readTagData(2000, 1, 2, 12, &out), UHFReaderModule::Success);
    EXPECT_EQ(out, epc);
    EXPECT_EQ(m.replyDataLength(), 12);

    port.answers = {uhfsim::replyFrame(0x28, 0, hex("10 00 00") + epc)};
    // A shorter length than the reply holds trims the copy: the first 5 of 12 bytes here, and 24
    // of 30 in the next read.
    EXPECT_EQ(m.readTagData(2000, 1, 2, 5, &out), UHFReaderModule::Success);
    EXPECT_EQ(out, epc.left(5));

    port.answers = {uhfsim::replyFrame(0x28, 0, QByteArray(30, 't'))};
    EXPECT_EQ(m.readTagWords(2000, 2, 0, 24, &out), UHFReaderModule::Success);
    EXPECT_EQ(out, QByteArray(24, 't'));

    port.answers = {uhfsim::replyFrame(0x28, 0x0406, {})};
    // A status other than 0 is handed back as the result, while a missing reply gives NoReply.
    EXPECT_EQ(m.readTagWords(2000, 0, 0, 4, &out), 0x0406);
    port.answers = {};
    EXPECT_EQ(m.readTagWords(2000, 0, 0, 4, &out), UHFReaderModule::NoReply);

    // Every refusal of a kill is 12.
    port.answers = {uhfsim::replyFrame(0x26, 0x0405, {})};
    EXPECT_EQ(m.killTag(2000, hex("01020304")), UHFReaderModule::NoReply);
    // A lock passes the module's status on, unlike a kill, so its caller can tell a refusal from
    // silence.
    port.answers = {uhfsim::replyFrame(0x25, 0x0405, {})};
    EXPECT_EQ(m.lockTag(1000, hex("01020304"), 3, 2), 0x0405);
}

TEST(UhfReplies, InventoryCheck)
{
    struct Case { QByteArray reply; int code; };
    QByteArray badCrc = uhfsim::replyFrame(0x22, 0, hex("00 00 13 00 00 00 01"));
    // Index 6 is the second data byte, after FF, length, opcode and two status bytes. Changing it
    // leaves the stored CRC behind.
    badCrc[6] = char(badCrc[6] ^ 0x40);
    // Status 0 gives 8 with seven data bytes and 10 with eight. Status 0400 gives 6 and 0504 gives
    // 7. Another status, or a reply to another opcode, gives 4, and a wrong CRC gives 2.
    const Case cases[] = {
        {uhfsim::replyFrame(0x22, 0, hex("00 00 13 00 00 00 01")), 8},
        {uhfsim::replyFrame(0x22, 0, hex("00 00 13 00 00 00 01 00")), 10},
        {uhfsim::replyFrame(0x22, 0x0400, {}), 6},
        {uhfsim::replyFrame(0x22, 0x0504, {}), 7},
        {uhfsim::replyFrame(0x22, 0x0101, {}), 4},
        {uhfsim::replyFrame(0x23, 0, hex("00 00 13 00 00 00 01")), 4},
        {badCrc, 2},
    };
    for (const Case& c : cases) {
        QByteArray buf = c.reply;
        // The check receives the whole 128-byte buffer, so it must take the end of the frame from
        // the length byte and not from the size passed in. A reply with seven data bytes has 14
        // bytes and is followed by 114 zeros.
        buf.append(QByteArray(128 - buf.size(), '\0'));
        EXPECT_EQ(UHFReaderModule::checkInventoryReply(reinterpret_cast<const uchar*>(buf.constData()), 128), c.code)
            << c.reply.toHex().constData();
    }
    FakePort port;
    UHFReaderModule m;
    m.attachPort(&port);
    port.answers = {uhfsim::replyFrame(0x22, 0x0400, {})};
    EXPECT_FALSE(m.countTags());
    port.answers = {uhfsim::replyFrame(0x22, 0, hex("00 00 13 00 00 00 02"))};
    EXPECT_TRUE(m.countTags());
}
