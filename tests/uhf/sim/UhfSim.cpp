/*
 * Simulates the printer's end of the wire. Message bytes arrive through a USB link or a TCP
 * server, and both call Printer::receive, which logs them, runs command under the printer's lock
 * and lets answerFilter alter the reply. Messages starting with FF go to Module::handle, which
 * checks the frame, works on the tag's byte arrays and builds a reply frame; other messages move
 * the card or report state. HID reports take a separate path through receiveHid under the same
 * lock. The card position decides whether the module sees a tag, so it is carried over before each
 * command.
 */
#include "UhfSim.h"

#include <communication/UsbDevice.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace uhfsim {

quint16 crc(const QByteArray& bytes)
{
    // The top bit is tested before the shift drops it. No zero bits are fed in after the message:
    // the bytes 00 2A leave E1F0 after the first byte and 1D25 after the second, the CRC of the
    // frame FF 00 2A 1D 25.
    quint32 reg = 0xFFFF;
    for (char c : bytes) {
        for (int bit = 7; bit >= 0; --bit) {
            const bool top = reg & 0x8000;
            reg = ((reg << 1) | ((quint8(c) >> bit) & 1)) & 0xFFFF;
            if (top)
                reg ^= 0x1021;
        }
    }
    return quint16(reg);
}

static void put16(QByteArray& a, quint32 v)
{
    a.append(char(v >> 8));
    a.append(char(v));
}

static void putLe32(QByteArray& a, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        a[at + i] = char(v >> (8 * i));
}

static quint32 be(const QByteArray& a, int at, int n)
{
    quint32 v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | quint8(a[at + i]);
    return v;
}

// The length byte counts the data alone, so a request is data plus 5 bytes. The CRC covers length,
// opcode and data but not the leading FF.
QByteArray frame(quint8 opcode, const QByteArray& data)
{
    QByteArray f;
    f.append(char(0xFF));
    f.append(char(data.size()));
    f.append(char(opcode));
    f.append(data);
    put16(f, crc(f.mid(1)));
    return f;
}

// The status word sits between opcode and data and is not counted in the length byte, so the
// shortest reply is 7 bytes.
QByteArray replyFrame(quint8 opcode, quint16 status, const QByteArray& data)
{
    QByteArray f;
    f.append(char(0xFF));
    f.append(char(data.size()));
    f.append(char(opcode));
    put16(f, status);
    f.append(data);
    put16(f, crc(f.mid(1)));
    return f;
}

QByteArray hex(const char* text)
{
    QByteArray digits(text);
    digits.replace(' ', QByteArray());
    return QByteArray::fromHex(digits);
}

// Hands out a pointer into the tag, so a write through it changes the tag itself; null for a
// number outside 0 to 3.
QByteArray* Tag::bank(int b)
{
    switch (b) {
    case 0: return &reserved;
    case 1: return &epc;
    case 2: return &tid;
    case 3: return &user;
    default: return nullptr;
    }
}

// Lock-field shift of the area a bank word belongs to; -1 for the TID (read only).
static int areaShift(int bank, int word)
{
    // Words 0 and 1 of the reserved bank hold the kill password, lock bits 9 and 8; later words
    // count as the access password, bits 7 and 6.
    switch (bank) {
    case 0: return word < 2 ? 8 : 6;
    case 1: return 4;
    case 3: return 0;
    default: return -1;
    }
}

QByteArray Module::handle(const QByteArray& request)
{
    // Logged before any check, so tests can also see requests that get no answer.
    requests.append(request);
    if (silent)
        return {};
    // A frame with a wrong header or length is met with silence, while a wrong CRC below is
    // answered with BadFrame.
    if (request.size() < 5 || quint8(request[0]) != 0xFF || request.size() != quint8(request[1]) + 5)
        return {};
    const quint8 op = quint8(request[2]);
    if (crc(request.mid(1, request.size() - 3)) != be(request, request.size() - 2, 2))
        return replyFrame(op, BadFrame, {});
    const QByteArray d = request.mid(3, request.size() - 5);
    const bool present = tagInField && !tag.killed;

    const bool tagCommand = op >= 0x23 && op <= 0x28;
    // Consumed by the first tag command, even with no tag present. The tag count, opcode 0x22,
    // lies outside the range, so a forced status outlasts it and hits the tag command that
    // follows.
    if (tagCommand && forceStatus) {
        const quint16 s = forceStatus;
        forceStatus = 0;
        return replyFrame(op, s, {});
    }
    if (tagCommand && !present)
        return replyFrame(op, NoTag, {});

    switch (op) {
    case 0x03:
        return replyFrame(op, 0, hex("01 00 02 05"));
    case 0x2A:
        return replyFrame(op, 0, {});
    case 0x22: {
        if (!present || tagsInField <= 0)
            return replyFrame(op, NoTag, {});
        // Echoes the first three request bytes, then gives the count as 32 bits, high half first,
        // because put16 keeps only the low 16 bits.
        QByteArray data = d.left(3);
        put16(data, quint32(tagsInField) >> 16);
        put16(data, quint32(tagsInField) & 0xFFFF);
        return replyFrame(op, 0, data);
    }
    case 0x23: { // write EPC: time-out, 00 00, EPC
        if (d.size() < 4)
            return replyFrame(op, BadFrame, {});
        if ((tag.lockBits >> 4) & 2)
            return replyFrame(op, MemoryLocked, {});
        // The EPC is stored in whole words: 15 bytes get a zero byte and become 16.
        QByteArray epc = d.mid(4);
        if (epc.size() % 2)
            epc.append('\0');
        // The top five bits of the second word hold the EPC length in words and the low eleven are
        // kept. Twelve bytes are 6 words, and 6 << 11 is 0x3000; sixteen bytes give 0x4000.
        const quint16 pc = quint16((be(tag.epc, 2, 2) & 0x07FF) | ((epc.size() / 2) << 11));
        tag.epc = tag.epc.left(2);
        put16(tag.epc, pc);
        tag.epc.append(epc);
        return replyFrame(op, 0, {});
    }
    case 0x24: { // write data: time-out, 00, address, bank, data
        if (d.size() < 8 || (d.size() - 8) % 2)
            return replyFrame(op, BadFrame, {});
        const quint32 word = be(d, 3, 4);
        const int b = quint8(d[7]);
        const QByteArray data = d.mid(8);
        QByteArray* bank = tag.bank(b);
        // Bounding the word address here also keeps the doubling to a byte offset below small.
        if (!bank || word > 64)
            return replyFrame(op, BadAddress, {});
        const int shift = areaShift(b, int(word));
        // Of an area's two lock bits the upper one, value 2, refuses writes. The TID has no shift
        // and so is refused regardless of the lock bits.
        if (shift < 0 || ((tag.lockBits >> shift) & 2))
            return replyFrame(op, MemoryLocked, {});
        const int at = int(word) * 2;
        // Only the EPC bank may grow, up to 66 bytes: two leading words plus the 31 words that a
        // five-bit length can express. The other banks keep their size.
        const int limit = b == 1 ? 66 : bank->size();
        if (at + data.size() > limit)
            return replyFrame(op, BadAddress, {});
        // Fills up to the end of the write first, so that replace overwrites bytes in place.
        // Writing 12 bytes at word 4 of a 16-byte bank needs 20, so 4 zeros are added.
        if (at + data.size() > bank->size())
            bank->append(QByteArray(at + data.size() - bank->size(), '\0'));
        bank->replace(at, data.size(), data);
        return replyFrame(op, 0, {});
    }
    case 0x25: { // lock: time-out, 00, password, mask, action
        if (d.size() != 11)
            return replyFrame(op, BadFrame, {});
        // The access password is the second half of the reserved bank, and must match before any
        // lock bit is looked at.
        if (d.mid(3, 4) != tag.reserved.mid(4, 4))
            return replyFrame(op, WrongPassword, {});
        const quint16 mask = quint16(be(d, 7, 2)) & 0x03FF;
        const quint16 action = quint16(be(d, 9, 2)) & mask;
        // The lower bit of a pair freezes the area: once it is set, a request touching that pair
        // passes only if its masked action equals the present pair.
        for (int shift = 0; shift <= 8; shift += 2) {
            const quint16 areaMask = quint16(3u << shift);
            if ((mask & areaMask) && ((tag.lockBits >> shift) & 1)
                && (tag.lockBits & areaMask) != (action & areaMask))
                return replyFrame(op, MemoryLocked, {});
        }
        // Bits outside the mask stay as they are. From 0, mask 0x003 with action 0x002 gives 0x002
        // and locks USER; the same mask with action 0 opens it again.
        tag.lockBits = quint16((tag.lockBits & ~mask) | action);
        return replyFrame(op, 0, {});
    }
    case 0x26: { // kill: time-out, 00, password, 00
        if (d.size() != 8)
            return replyFrame(op, BadFrame, {});
        const QByteArray password = d.mid(3, 4);
        // Four zero bytes are refused even when they equal the stored kill password.
        if (password != tag.reserved.left(4) || password == QByteArray(4, '\0'))
            return replyFrame(op, WrongPassword, {});
        tag.killed = true;
        return replyFrame(op, 0, {});
    }
    case 0x28: { // read: with metadata option 10, or plain
        const bool metadata = d.size() == 11 && quint8(d[2]) == 0x10;
        if (!metadata && d.size() != 8)
            return replyFrame(op, BadFrame, {});
        // The metadata form carries three more bytes ahead of the bank number; from there on both
        // forms have the same layout.
        const int at = metadata ? 5 : 2;
        const int b = quint8(d[at]);
        const quint32 word = be(d, at + 1, 4);
        const int words = quint8(d[at + 5]);
        QByteArray* bank = tag.bank(b);
        if (!bank || word * 2 > quint32(bank->size()))
            return replyFrame(op, BadAddress, {});
        // Only the reserved bank is closed to reading by its lock, and the first word read decides
        // which password's lock applies.
        if (b == 0 && ((tag.lockBits >> areaShift(0, int(word))) & 2))
            return replyFrame(op, MemoryLocked, {});
        // A word count of 0 reads to the end of the bank.
        QByteArray data = bank->mid(int(word) * 2, words ? words * 2 : -1);
        QByteArray reply = metadata ? d.mid(2, 3) : QByteArray();
        // The echoed option bytes count towards the 120-byte limit, so a metadata read returns at
        // most 117 bytes of tag data.
        reply.append(data.left(120 - reply.size()));
        return replyFrame(op, 0, reply);
    }
    case 0x62:
    case 0x64: {
        QByteArray data(1, '\0');
        put16(data, op == 0x62 ? readPower : writePower);
        return replyFrame(op, 0, data);
    }
    case 0x67:
        return replyFrame(op, 0, QByteArray(1, char(region)));
    case 0x92:
    case 0x94:
        // Stores any 16-bit value as it comes; the cap at 2700 that the tests expect is the
        // worker's doing.
        if (d.size() != 2)
            return replyFrame(op, BadFrame, {});
        (op == 0x92 ? readPower : writePower) = quint16(be(d, 0, 2));
        return replyFrame(op, 0, {});
    case 0x97:
        if (d.size() != 1)
            return replyFrame(op, BadFrame, {});
        region = quint8(d[0]);
        return replyFrame(op, 0, {});
    default:
        return replyFrame(op, BadFrame, {});
    }
}

Printer::Printer(Kind k, quint16 pid)
    : kind(k), productId(pid ? pid : (k == Kind::Direct ? 0x1805 : 0x1802))
{
}

void Printer::syncTag()
{
    // Recomputed for each command, so tests may set position or tagNearby directly, while a value
    // put straight into tagInField would be overwritten.
    module.tagInField = position == Position::Read || tagNearby;
}

QByteArray Printer::receive(const QByteArray& message)
{
    // The TCP server calls this from its own thread. The lock is still held while answerFilter
    // runs, so a filter must not call receive itself.
    std::lock_guard<std::mutex> guard(lock);
    messages.append(message);
    QByteArray answer = command(message);
    // The command has already taken effect here; a filter changes only what the caller gets to
    // see.
    if (answerFilter)
        answer = answerFilter(message, answer);
    return answer;
}

static bool startsWith(const QByteArray& m, const char* hexText)
{
    return m.startsWith(hex(hexText));
}

QByteArray Printer::command(const QByteArray& m)
{
    syncTag();
    if (!m.isEmpty() && quint8(m[0]) == 0xFF)
        return module.handle(m);

    // The Erase kind sends no answer to its card commands. The first one advances the card a
    // single step, from hopper to read position or from there to print.
    if (kind == Kind::Erase) {
        if (m == hex("1D 54 03")) {
            if (position == Position::Read)
                position = Position::Print;
            else if (position == Position::None && hopper > 0)
                --hopper, position = Position::Read;
        } else if (m == hex("1B 53 65 0D")) {
            position = Position::None;
        }
        return {};
    }

    if (m == hex("1C 41 50 00 00 00 00 00")) {
        QByteArray a(28, '\0');
        a.replace(0, 4, hex("1C 41 50 00"));
        // Both words are little endian: the idle value 0x0102004D goes out as 4D 00 02 01 in bytes
        // 16 to 19.
        putLe32(a, 16, busy ? 0x01020041 : 0x0102004D);
        putLe32(a, 24, errorStatus);
        return a;
    }
    if (m == hex("1C AA 8C 00 08 00 00 00 00 00 00 00 00 00 00 00")) {
        QByteArray a(16, '\0');
        a.replace(0, 4, hex("1C AA 8C 00"));
        a[6] = char(position == Position::Print ? 1 : position == Position::Read ? 5 : 0);
        return a;
    }
    if (m == hex("1C AA 80 00 10 00 00 00") + "RFID Find Card" + QByteArray(2, '\0')) {
        if (position == Position::None && hopper > 0)
            --hopper, position = Position::Read;
        // An empty hopper gets the same acknowledgement, so only a position query tells whether a
        // card arrived.
        return hex("1C AA 80 00 00 00 00 00");
    }
    if (m == hex("1C AA 82 00 10 00 00 00") + "RFID Find Stop" + QByteArray(2, '\0')) {
        // A card at the read position moves on; with none in the path, one goes straight from the
        // hopper to print.
        if (position == Position::Read)
            position = Position::Print;
        else if (position == Position::None && hopper > 0)
            --hopper, position = Position::Print;
        return hex("1C AA 82 00 00 00 00 00");
    }
    if (m == hex("1B 45 00 00 08 00 00 00 00 00 00 00 00 00 00 00")) {
        position = Position::None;
        return hex("1B 45 00 00 00 00 00 00");
    }
    if (m == hex("1D 54 02 00 7F FF FF")) {
        QByteArray a(16, '\0');
        a[9] = char(hopper == 0 ? 0x04 : 0x00);
        return a;
    }
    if (m.size() == 4 && startsWith(m, "1D 52 76")) {
        QByteArray a(12, '\0');
        const quint8 which = quint8(m[3]);
        if (which == 3) {
            a[9] = char(module.region);
        } else if (which == 0 || which == 2) {
            // Powers are big endian in bytes 9 and 10: 2700 is 0x0A8C and gives 0A, then 8C. The
            // region needs byte 9 alone.
            const quint16 v = which == 0 ? module.readPower : module.writePower;
            a[9] = char(v >> 8);
            a[10] = char(v);
        }
        return a;
    }
    // Six header bytes, the module frame and one closing byte, with the frame length in byte 4: a
    // 7-byte power frame makes a 14-byte message.
    if (m.size() >= 7 && startsWith(m, "1D 57 76") && m.size() == quint8(m[4]) + 7) {
        const quint8 which = quint8(m[3]);
        const QByteArray reply = module.handle(m.mid(6, quint8(m[4])));
        const bool ok = reply.size() >= 7 && reply[3] == 0 && reply[4] == 0;
        QByteArray a(8, '\0');
        a.replace(0, 4, m.left(4));
        // Success is 1 for the powers but 0 for the region, selector 3; a refusing or silent
        // module gives 0xEE for either.
        const char accepted = which == 3 ? 0 : 1;
        a[6] = ok ? accepted : char(0xEE);
        return a;
    }
    return {};
}

QByteArray Printer::receiveHid(const QByteArray& report)
{
    std::lock_guard<std::mutex> guard(lock);
    hidReports.append(report);
    QByteArray a(64, '\0');
    if (report.startsWith(hex("A5 03 01 00 04"))) {
        a.replace(0, 3, hex("A5 03 01"));
        a[6] = char(busy ? 0x01 : 0x00);
        a[8] = char(hidFault);
    } else if (report.startsWith(hex("A5 03 07 00 04"))) {
        a.replace(0, 3, hex("A5 03 07"));
        a[5] = char((position == Position::Read ? 0x01 : 0x00) | (hopper > 0 ? 0x10 : 0x00));
    } else {
        // An unknown report gets an empty answer and bypasses hidFilter.
        return {};
    }
    if (hidFilter)
        a = hidFilter(report, a);
    return a;
}

// The length is returned as soon as the head reveals it, often before all those bytes have
// arrived, so the caller must still compare it with the stream size.
int Printer::messageLength(const QByteArray& s)
{
    if (s.isEmpty())
        return 0;
    const quint8 b0 = quint8(s[0]);
    if (b0 == 0xFF)
        return s.size() < 2 ? 0 : quint8(s[1]) + 5;
    if (s.size() < 3)
        return 0;
    const quint8 b1 = quint8(s[1]), b2 = quint8(s[2]);
    if (b0 == 0x1C && b1 == 0x41) return 8;
    // The two card-find messages are 8 header bytes, 14 characters and 2 zeros, 24 in all.
    if (b0 == 0x1C && b1 == 0xAA) return b2 == 0x8C ? 16 : (b2 == 0x80 || b2 == 0x82) ? 24 : -1;
    if (b0 == 0x1B && b1 == 0x45) return 16;
    if (b0 == 0x1B && b1 == 0x53) return 4;
    if (b0 == 0x1D && b1 == 0x54) return b2 == 0x02 ? 7 : b2 == 0x03 ? 3 : -1;
    if (b0 == 0x1D && b1 == 0x52) return 4;
    if (b0 == 0x1D && b1 == 0x57) return s.size() < 5 ? 0 : quint8(s[4]) + 7;
    return -1;
}

namespace {

class SimUsbLink : public communication::UsbLink
{
public:
    explicit SimUsbLink(Printer* p) : m_printer(p) {}
    quint16 vendorId() const override { return m_printer->vendorId; }
    quint16 productId() const override { return m_printer->productId; }
    int write(const QByteArray& data, int) override
    {
        // A short write is logged but not carried out, and drops any unread answer, so the next
        // read comes back empty.
        if (m_printer->shortWrite > 0) {
            std::lock_guard<std::mutex> guard(m_printer->lock);
            m_printer->messages.append(data);
            m_pending.clear();
            return qMax(0, data.size() - m_printer->shortWrite);
        }
        m_pending = m_printer->receive(data);
        return data.size();
    }
    QByteArray read(int) override
    {
        QByteArray a;
        // Swapping hands out each answer once; a second read without a new write returns nothing.
        a.swap(m_pending);
        return a;
    }

private:
    Printer* m_printer;
    QByteArray m_pending;
};

class SimHidLink : public communication::HidLink
{
public:
    explicit SimHidLink(Printer* p) : m_printer(p) {}
    int write(const QByteArray& report) override
    {
        if (m_printer->hidWriteFails)
            return 0;
        m_pending = m_printer->receiveHid(report);
        return report.size();
    }
    bool read(QByteArray* report, int) override
    {
        report->clear();
        report->swap(m_pending);
        // The pending answer is used up even when the read is made to fail.
        if (m_printer->hidReadFails) {
            report->clear();
            return false;
        }
        return true;
    }

private:
    Printer* m_printer;
    QByteArray m_pending;
};

} // namespace

Bench::Bench()
{
    // The providers are global and capture this bench, hence their removal in the destructor.
    // Names are looked up when a port opens, so printers can be added later. Links keep a plain
    // Printer pointer, so the printer must outlive them.
    communication::setUsbProvider([this](const QString& name) -> std::unique_ptr<communication::UsbLink> {
        auto it = m_printers.find(name);
        if (it == m_printers.end())
            return nullptr;
        return std::make_unique<SimUsbLink>(it->second);
    });
    communication::setHidProvider([this](quint16 vid, quint16 pid) -> std::unique_ptr<communication::HidLink> {
        for (auto& [name, p] : m_printers)
            if (p->kind == Kind::Erase && p->hidPresent && p->vendorId == vid && p->productId == pid)
                return std::make_unique<SimHidLink>(p);
        return nullptr;
    });
}

Bench::~Bench()
{
    communication::setUsbProvider({});
    communication::setHidProvider({});
}

TcpServer::TcpServer(Printer* printer) : m_printer(printer)
{
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then reports. If bind or listen
    // fails, port() stays 0 and no thread starts.
    addr.sin_port = 0;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(m_listen, 4) == 0) {
        socklen_t len = sizeof addr;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { run(); });
    }
}

TcpServer::~TcpServer()
{
    // The thread polls for at most 50 ms at a time, so it soon sees the flag. It uses the
    // listening socket, which is therefore closed only after the join.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listen >= 0)
        ::close(m_listen);
}

void TcpServer::run()
{
    while (!m_stop) {
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        // Kept per connection, so half a message left by one client cannot run into the next
        // client's bytes.
        QByteArray stream;
        while (!m_stop) {
            pollfd c{fd, POLLIN, 0};
            if (::poll(&c, 1, 50) <= 0)
                continue;
            char buf[1024];
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0)
                break;
            stream.append(buf, int(n));
            // One recv may bring several messages or part of one; whole messages are answered in
            // order and the rest waits for more bytes.
            for (;;) {
                const int len = Printer::messageLength(stream);
                if (len < 0) {
                    // With an unknown head there is no way to find the next boundary, so
                    // everything buffered is dropped.
                    stream.clear();
                    break;
                }
                if (len == 0 || stream.size() < len)
                    break;
                const QByteArray answer = m_printer->receive(stream.left(len));
                stream.remove(0, len);
                if (!answer.isEmpty())
                    ::send(fd, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL);
            }
        }
        ::close(fd);
    }
}

} // namespace uhfsim
