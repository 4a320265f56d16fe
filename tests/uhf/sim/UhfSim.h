#pragma once
// A simulated UHF card printer for the tests: the reader module with one Gen2
// tag, the printer's card path and status commands, and its HID status channel.
// It answers byte for byte what the printer and the module answer, and reaches
// the workers through the communications library's device providers, or as a
// server on 127.0.0.1.
#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace uhfsim {

// The module's CRC-16 computed bit by bit (polynomial 0x1021, preset 0xFFFF,
// message bits shifted into the register from the low end).
quint16 crc(const QByteArray& bytes);
QByteArray frame(quint8 opcode, const QByteArray& data);                       // request
QByteArray replyFrame(quint8 opcode, quint16 status, const QByteArray& data);  // reply
QByteArray hex(const char* text);

struct Tag
{
    QByteArray reserved = hex("00000000 00000000"); // kill password, access password
    QByteArray epc = hex("1234 3000 E2801160 20007A1B 44B5050A");
    QByteArray tid = hex("E2801160 20007A1B 44B5050A 11223344");
    QByteArray user = QByteArray(64, '\0');
    // Two lock bits per area, in the order kill, access, EPC, TID, USER (as in the mask).
    quint16 lockBits = 0;
    bool killed = false;

    QByteArray* bank(int b);
};

enum Status : quint16 {
    NoTag = 0x0400,
    WrongPassword = 0x0405,
    MemoryLocked = 0x0406,
    BadAddress = 0x0403,
    BadFrame = 0x0100,
};

class Module
{
public:
    // The reply to one request frame; empty when the module keeps silent.
    QByteArray handle(const QByteArray& request);

    Tag tag;
    bool tagInField = false;
    int tagsInField = 1;
    quint16 readPower = 2000;
    quint16 writePower = 2500;
    quint8 region = 1;
    bool silent = false;
    // A status word forced onto the next tag reply (0: none).
    quint16 forceStatus = 0;
    QList<QByteArray> requests;
};

enum class Kind { Direct, Erase };
enum class Position { None, Read, Print };

class Printer
{
public:
    explicit Printer(Kind kind, quint16 productId = 0);

    // The answer to one message (printer command or module frame), or an empty
    // array when the device sends none.
    QByteArray receive(const QByteArray& message);
    QByteArray receiveHid(const QByteArray& report);
    // Bytes of the next whole message at the head of a byte stream: 0 while more
    // are needed, -1 when the head is no known message.
    static int messageLength(const QByteArray& stream);

    Kind kind;
    quint16 vendorId = 0x0F0F;
    quint16 productId;
    Position position = Position::None;
    int hopper = 5;
    bool busy = false;
    quint32 errorStatus = 0x45; // 0x45: no error (direct); HID byte 8 is 0 unless set
    quint8 hidFault = 0;
    bool tagNearby = false; // a tag answers in the field though no card is at the position
    Module module;

    // Fault injection.
    int shortWrite = 0;          // bytes a write falls short by
    bool hidWriteFails = false;
    bool hidReadFails = false;
    bool hidPresent = true;
    std::function<QByteArray(const QByteArray& message, const QByteArray& answer)> answerFilter;
    std::function<QByteArray(const QByteArray& report, const QByteArray& answer)> hidFilter;

    QList<QByteArray> messages;
    QList<QByteArray> hidReports;
    std::mutex lock;

private:
    QByteArray command(const QByteArray& m);
    void syncTag();
};

// Makes the named printers reachable through UsbPort and HIDInterface for its
// lifetime. Printer names not in the map do not open.
class Bench
{
public:
    Bench();
    ~Bench();
    void add(const QString& printerName, Printer* printer) { m_printers[printerName] = printer; }

private:
    std::map<QString, Printer*> m_printers;
};

// The printer as a TCP server on 127.0.0.1 (an ephemeral port); one client at
// a time, the byte stream split into messages as the printer would.
class TcpServer
{
public:
    explicit TcpServer(Printer* printer);
    ~TcpServer();
    quint16 port() const { return m_port; }

private:
    void run();
    Printer* m_printer;
    int m_listen = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace uhfsim
