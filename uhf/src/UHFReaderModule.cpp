/*
 * Turns each reader operation into one request frame, sends it through the attached port and
 * checks the single answer before storing it. Operations pack their arguments high byte first and
 * pass them to sendCommand, directly or through tagCommand, which also turns the reply's status
 * word into a result code. Getters and tag reads then pick their values out of the shared reply
 * buffer at fixed offsets, so a value must be taken before the next accepted reply overwrites it.
 * A port has to be attached first, otherwise sendCommand returns false.
 */
#include "UHFReaderModule.h"

#include <communication/AbstractPort.h>

#include <cstring>

namespace {

// Nibble table of the polynomial 0x1021.
constexpr ushort kCrcTable[16] = {
    0x0000, 0x1021, 0x2042, 0x3063, 0x4084, 0x50A5, 0x60C6, 0x70E7,
    0x8108, 0x9129, 0xA14A, 0xB16B, 0xC18C, 0xD1AD, 0xE1CE, 0xF1EF,
};

// High byte first: 2700 (0x0A8C) goes out as 0A 8C. Bits above the low 16 are dropped.
void putU16(QByteArray& out, uint v)
{
    out.append(char((v >> 8) & 0xFF));
    out.append(char(v & 0xFF));
}

void putU32(QByteArray& out, uint v)
{
    putU16(out, v >> 16);
    putU16(out, v & 0xFFFF);
}

} // namespace

UHFReaderModule::UHFReaderModule()
{
    // The buffer has no initializer, so it is zeroed here; replyFrame before any command then
    // gives seven zero bytes.
    clearReply();
}

// The module's form: each nibble enters the register from the low end, so the
// value differs from the common CRC-16 with the same polynomial and preset.
ushort UHFReaderModule::crc16(const uchar* data, int length)
{
    uint reg = 0xFFFF;
    for (int i = 0; i < length; ++i) {
        const uint b = data[i];
        reg = (((reg << 4) | (b >> 4)) ^ kCrcTable[(reg >> 12) & 0x0F]) & 0xFFFF;
        reg = (((reg << 4) | (b & 0x0F)) ^ kCrcTable[(reg >> 12) & 0x0F]) & 0xFFFF;
    }
    return ushort(reg);
}

void UHFReaderModule::clearReply()
{
    std::memset(m_reply, 0, sizeof m_reply);
}

QByteArray UHFReaderModule::replyFrame() const
{
    // Seven bytes surround the data: start, length, opcode, two of status and two of CRC. The cap
    // keeps the copy inside the buffer whatever the length byte says.
    const int n = qMin(int(m_reply[1]) + 7, BufferSize);
    return QByteArray(reinterpret_cast<const char*>(m_reply), n);
}

int UHFReaderModule::replyDataLength() const
{
    // Leaves out the three bytes that precede the tag data in a readTagData reply. The result is
    // negative for shorter replies, so callers must clamp it.
    return int(m_reply[1]) - 3;
}

QByteArray UHFReaderModule::buildFrame(uchar opcode, const uchar* data, int length)
{
    // An empty array signals bad arguments; a valid frame has at least five bytes.
    if (length < 0 || length > MaxData || (length > 0 && !data))
        return {};
    QByteArray frame;
    frame.reserve(length + 5);
    frame.append(char(0xFF));
    frame.append(char(length));
    frame.append(char(opcode));
    if (length > 0)
        frame.append(reinterpret_cast<const char*>(data), length);
    // The CRC skips the leading 0xFF and covers length, opcode and data. Opcode 0x03 without data
    // becomes FF 00 03 1D 0C.
    const ushort crc = crc16(reinterpret_cast<const uchar*>(frame.constData()) + 1, length + 2);
    putU16(frame, crc);
    return frame;
}

// True means the exchange worked, not that the module reported status zero. On failure the buffer
// keeps the earlier reply, so check the result before reading it.
bool UHFReaderModule::sendCommand(uchar opcode, const uchar* data, int length, ushort timeoutMs,
                                  bool waitReply)
{
    if (length > MaxData || !m_port)
        return false;
    const QByteArray frame = buildFrame(opcode, data, length);
    if (frame.isEmpty() || m_port->write(frame) != length + 5)
        return false;
    // In this method the timeout only decides whether an answer is read at all; its value is not
    // handed to the port.
    if (!waitReply || timeoutMs == 0)
        return true;

    const QByteArray answer = m_port->read();
    const int size = answer.size();
    const auto* r = reinterpret_cast<const uchar*>(answer.constData());
    // The order matters: size is tested before the bytes it guards are read.
    if (size == 0 || size > BufferSize - 1 || r[0] != 0xFF || size < 3 || r[2] != opcode)
        return false;
    const int n = r[1];
    // Guarantees that the CRC bytes at n + 5 and n + 6 exist. With the size limit above, an
    // accepted n is at most 120.
    if (size < n + 7)
        return false;
    const ushort crc = crc16(r + 1, n + 4);
    if (r[n + 5] != (crc >> 8) || r[n + 6] != (crc & 0xFF))
        return false;
    // Zeroing first keeps bytes of a longer earlier reply from showing behind a shorter one.
    clearReply();
    std::memcpy(m_reply, r, size_t(size));
    return true;
}

// Returns 2 for a short or corrupt frame, 4 for another opcode or an unlisted status, 6 and 7 for
// two particular statuses, and 10 or 8 when data is present, depending on whether it is eight
// bytes long. Status is examined only when there is no data.
int UHFReaderModule::checkInventoryReply(const uchar* reply, int size)
{
    const int n = size >= 2 ? reply[1] : 0;
    if (size < n + 7)
        return 2;
    const ushort crc = crc16(reply + 1, n + 4);
    if (reply[n + 5] != (crc >> 8) || reply[n + 6] != (crc & 0xFF))
        return 2;
    if (reply[2] != 0x22)
        return 4;
    if (n == 0) {
        const ushort status = ushort((reply[3] << 8) | reply[4]);
        if (status == 0x0400)
            return 6;
        if (status == 0x0504)
            return 7;
        return 4;
    }
    return n == 8 ? 10 : 8;
}

ushort UHFReaderModule::statusWord() const
{
    return ushort((m_reply[3] << 8) | m_reply[4]);
}

// Status zero becomes Success, a failed exchange becomes NoReply, and any other status is returned
// unchanged.
ushort UHFReaderModule::tagCommand(uchar opcode, const QByteArray& data, ushort timeoutMs)
{
    if (!sendCommand(opcode, reinterpret_cast<const uchar*>(data.constData()), data.size(),
                     timeoutMs, true))
        return NoReply;
    const ushort status = statusWord();
    return status == 0 ? ushort(Success) : status;
}

bool UHFReaderModule::getVersion()
{
    return sendCommand(0x03, nullptr, 0, 2000, true);
}

bool UHFReaderModule::countTags()
{
    static const uchar request[] = {0x00, 0x00, 0x13, 0x01, 0xF4};
    if (!sendCommand(0x22, request, sizeof request, 2000, true))
        return false;
    return checkInventoryReply(m_reply, BufferSize) == 8;
}

// Four bytes precede the EPC, so it can hold at most 119 bytes; a longer one is never sent and
// yields NoReply.
ushort UHFReaderModule::writeTagEpc(ushort timeoutMs, const QByteArray& epc)
{
    QByteArray data;
    putU16(data, timeoutMs);
    putU16(data, 0);
    data.append(epc);
    return tagCommand(0x23, data, timeoutMs);
}

// Eight bytes precede the payload, which limits it to 115 bytes.
ushort UHFReaderModule::writeTagData(ushort timeoutMs, uint wordAddress, uchar bank,
                                     const QByteArray& payload)
{
    QByteArray data;
    putU16(data, timeoutMs);
    data.append('\0');
    putU32(data, wordAddress);
    data.append(char(bank));
    data.append(payload);
    return tagCommand(0x24, data, timeoutMs);
}

ushort UHFReaderModule::lockTag(ushort timeoutMs, const QByteArray& accessPassword, ushort mask,
                                ushort action)
{
    QByteArray data;
    putU16(data, timeoutMs);
    data.append('\0');
    data.append(accessPassword.left(4));
    // The password field is always four bytes: longer input is cut, shorter input gets trailing
    // zeros, so 12 34 is sent as 12 34 00 00.
    data.append(QByteArray(4 - qMin(4, accessPassword.size()), '\0'));
    putU16(data, mask);
    putU16(data, action);
    return tagCommand(0x25, data, timeoutMs);
}

ushort UHFReaderModule::killTag(ushort timeoutMs, const QByteArray& killPassword)
{
    QByteArray data;
    putU16(data, timeoutMs);
    data.append('\0');
    data.append(killPassword.left(4));
    data.append(QByteArray(4 - qMin(4, killPassword.size()), '\0'));
    data.append('\0');
    // Any refusal of a kill is reported as no valid answer.
    return tagCommand(0x26, data, timeoutMs) == Success ? ushort(Success) : ushort(NoReply);
}

ushort UHFReaderModule::readTagData(ushort timeoutMs, uchar bank, uint wordAddress, int maxLength,
                                    QByteArray* out)
{
    QByteArray data;
    putU16(data, timeoutMs);
    data.append(char(0x10));
    putU16(data, 0);
    data.append(char(bank));
    putU32(data, wordAddress);
    data.append('\0');
    const ushort code = tagCommand(0x28, data, timeoutMs);
    // Tag data starts at offset 8, after five header bytes and three more. With a length byte of
    // 11, eight bytes are available. On failure the output is left untouched.
    if (code == Success && out) {
        const int available = qMax(0, replyDataLength());
        *out = QByteArray(reinterpret_cast<const char*>(m_reply) + 8,
                          qMax(0, qMin(maxLength, available)));
    }
    return code;
}

ushort UHFReaderModule::readTagWords(ushort timeoutMs, uchar bank, uint wordAddress, int capacity,
                                     QByteArray* out)
{
    QByteArray data;
    putU16(data, timeoutMs);
    data.append(char(bank));
    putU32(data, wordAddress);
    data.append('\0');
    const ushort code = tagCommand(0x28, data, timeoutMs);
    // Same opcode as readTagData, but without the option bytes, so data starts right after the
    // status at offset 5 and the whole length byte counts.
    if (code == Success && out) {
        const int available = m_reply[1];
        *out = QByteArray(reinterpret_cast<const char*>(m_reply) + 5,
                          qMax(0, qMin(capacity, available)));
    }
    return code;
}

bool UHFReaderModule::clearTagBuffer()
{
    return sendCommand(0x2A, nullptr, 0, 2000, true);
}

bool UHFReaderModule::getReadPower(quint16* power)
{
    static const uchar option = 0x00;
    if (!sendCommand(0x62, &option, 1, 2000, true))
        return false;
    // The value follows one leading data byte, hence offsets 6 and 7 rather than 5 and 6.
    if (power)
        *power = quint16((m_reply[6] << 8) | m_reply[7]);
    return true;
}

bool UHFReaderModule::getWritePower(quint16* power)
{
    static const uchar option = 0x00;
    if (!sendCommand(0x64, &option, 1, 2000, true))
        return false;
    if (power)
        *power = quint16((m_reply[6] << 8) | m_reply[7]);
    return true;
}

bool UHFReaderModule::getRegion(uchar* region)
{
    if (!sendCommand(0x67, nullptr, 0, 2000, true))
        return false;
    if (region)
        *region = m_reply[5];
    return true;
}

int UHFReaderModule::limitReadPower(int power)
{
    // Compared as the 16-bit value that is sent: negative values pass as they are.
    return qint16(power) > MaxReadPower ? MaxReadPower : power;
}

bool UHFReaderModule::setReadPower(int power)
{
    // A request for 3000 is sent as 2700; the caller is not told about the reduction.
    const int value = limitReadPower(power);
    const uchar data[2] = {uchar((value >> 8) & 0xFF), uchar(value & 0xFF)};
    return sendCommand(0x92, data, 2, 2000, true);
}

bool UHFReaderModule::setWritePower(int power)
{
    // The read power ceiling is not applied here; the low 16 bits go out as given.
    const uchar data[2] = {uchar((power >> 8) & 0xFF), uchar(power & 0xFF)};
    return sendCommand(0x94, data, 2, 2000, true);
}

bool UHFReaderModule::setRegion(uchar region)
{
    return sendCommand(0x97, &region, 1, 2000, true);
}
