#pragma once
#include <QByteArray>
#include <QtGlobal>

class AbstractPort;

// Command layer of the UHF reader module: request frames 0xFF, length, opcode,
// data, CRC-16; one reply per request, checked and kept in the reply buffer.
class UHFReaderModule
{
public:
    static constexpr int MaxData = 123;
    static constexpr int BufferSize = 128;

    enum Code : ushort { Success = 11, NoReply = 12 };
    enum Bank : uchar { Reserved = 0, EpcBank = 1, TidBank = 2, UserBank = 3 };

    UHFReaderModule();

    void attachPort(AbstractPort* port) { m_port = port; }
    void clearReply();
    QByteArray replyFrame() const;
    int replyDataLength() const;

    bool sendCommand(uchar opcode, const uchar* data, int length, ushort timeoutMs, bool waitReply);
    static QByteArray buildFrame(uchar opcode, const uchar* data, int length);
    static QByteArray buildFrame(uchar opcode, const QByteArray& data)
    {
        return buildFrame(opcode, reinterpret_cast<const uchar*>(data.constData()), data.size());
    }
    static ushort crc16(const uchar* data, int length);
    static int checkInventoryReply(const uchar* reply, int size);

    bool getVersion();
    bool countTags();
    ushort writeTagEpc(ushort timeoutMs, const QByteArray& epc);
    ushort writeTagData(ushort timeoutMs, uint wordAddress, uchar bank, const QByteArray& data);
    ushort lockTag(ushort timeoutMs, const QByteArray& accessPassword, ushort mask, ushort action);
    ushort killTag(ushort timeoutMs, const QByteArray& killPassword);
    // With the metadata option; out gets at most maxLength bytes.
    ushort readTagData(ushort timeoutMs, uchar bank, uint wordAddress, int maxLength, QByteArray* out);
    // Plain word read; out gets at most capacity bytes.
    ushort readTagWords(ushort timeoutMs, uchar bank, uint wordAddress, int capacity, QByteArray* out);
    bool clearTagBuffer();
    bool getReadPower(quint16* power);
    bool getWritePower(quint16* power);
    bool getRegion(uchar* region);
    bool setReadPower(int power);
    bool setWritePower(int power);
    bool setRegion(uchar region);

    // Read power sent to the module is never above this.
    static constexpr int MaxReadPower = 2700;
    static int limitReadPower(int power);

    const uchar* reply() const { return m_reply; }

private:
    ushort tagCommand(uchar opcode, const QByteArray& data, ushort timeoutMs);
    ushort statusWord() const;

    AbstractPort* m_port = nullptr;
    uchar m_reply[BufferSize];
};
