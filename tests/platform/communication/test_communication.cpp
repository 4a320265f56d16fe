// The communications ports: printer-name resolution, TCP answers, USB and HID
// ports over their device providers.
#include <communication/HIDInterface.h>
#include <communication/TcpPort.h>
#include <communication/UsbDevice.h>
#include <communication/UsbPort.h>

#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QElapsedTimer>
#include <QStringList>

#include <arpa/inet.h>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace communication;

// The rows cover percent-decoding (%20 becomes a space), query parameters that may be missing, and
// URIs that must be refused: another scheme, an empty string, and a usb URI without make and
// model.
TEST(UsbDeviceUri, Parts)
{
    // An iface of -1 means no usable interface number: both a missing parameter and 999 end there,
    // and the URI stays valid. The serial is text, so 00001 keeps its zeros.
    struct Case { const char* uri; bool valid; const char* make; const char* model; const char* serial; int iface; };
    const Case cases[] = {
        {"usb://Maker/Card%20Printer%20X1?serial=A1B2C3&interface=1", true, "Maker", "Card Printer X1", "A1B2C3", 1},
        {"usb://Maker/Model?serial=00001", true, "Maker", "Model", "00001", -1},
        {"usb://Maker/Model", true, "Maker", "Model", "", -1},
        {"usb://Maker/Model?interface=999", true, "Maker", "Model", "", -1},
        {"socket://127.0.0.1:9100", false, "", "", "", -1},
        {"", false, "", "", "", -1},
        {"usb:///?serial=", false, "", "", "", -1},
    };
    for (const Case& c : cases) {
        const UsbDeviceUri u = parseUsbDeviceUri(QString::fromUtf8(c.uri));
        EXPECT_EQ(u.valid, c.valid) << c.uri;
        // For a refused URI only the valid flag is compared; the other columns of those rows are
        // fillers.
        if (!c.valid)
            continue;
        EXPECT_EQ(u.make, QString::fromUtf8(c.make)) << c.uri;
        EXPECT_EQ(u.model, QString::fromUtf8(c.model)) << c.uri;
        EXPECT_EQ(u.serial, QString::fromUtf8(c.serial)) << c.uri;
        EXPECT_EQ(u.interfaceNumber, c.iface) << c.uri;
    }
}

namespace {

// An echo link: read returns the bytes of the last write. The data is static because the port owns
// the link through a unique_ptr and the test holds no pointer to it, so it also outlives a closed
// link.
class FakeUsb : public UsbLink
{
public:
    // Only two hex digits long, so the expected text 00AB shows that ids are padded to four
    // digits.
    quint16 vendorId() const override { return 0xAB; }
    quint16 productId() const override { return 0x1A0F; }
    int write(const QByteArray& data, int) override { last = data; return data.size(); }
    QByteArray read(int timeoutMs) override { lastTimeout = timeoutMs; return last; }
    static inline QByteArray last;
    static inline int lastTimeout = 0;
};

class FakeHid : public HidLink
{
public:
    int write(const QByteArray& report) override { sent = report; return report.size(); }
    // Returns at most three bytes of the last report, so a read result can be told from the full
    // 64-byte report.
    bool read(QByteArray* report, int) override { *report = sent.left(3); return true; }
    static inline QByteArray sent;
};

} // namespace

TEST(UsbPort, ThroughTheProvider)
{
    QStringList asked;
    setUsbProvider([&](const QString& name) -> std::unique_ptr<UsbLink> {
        asked << name;
        return name == QLatin1String("Card Printer") ? std::make_unique<FakeUsb>() : nullptr;
    });
    UsbPort port;
    EXPECT_FALSE(port.open()); // no printer name: nothing asked
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(port.write("x"), 0);
    EXPECT_TRUE(port.read().isEmpty());
    EXPECT_EQ(port.getPid(), QString());

    // The provider returns null for this name, so open fails, and the same port object can then be
    // renamed and opened.
    port.setPrinterName(QStringLiteral("Elsewhere"));
    EXPECT_FALSE(port.open());
    port.setPrinterName(QStringLiteral("Card Printer"));
    ASSERT_TRUE(port.open());
    EXPECT_EQ(port.getPid(), QStringLiteral("1A0F"));
    EXPECT_EQ(port.getVid(), QStringLiteral("00AB"));
    // Set while the port is open; the fake records the value that reaches the link with the next
    // read.
    port.setReadTimeout(250);
    EXPECT_EQ(port.write("\x1b\x45"), 2);
    EXPECT_EQ(port.read(), QByteArray("\x1b\x45"));
    EXPECT_EQ(FakeUsb::lastTimeout, 250);
    port.close();
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.write("x"), 0);
    // The provider is global and holds a reference to the local list of names, so it is removed
    // before that list goes out of scope.
    setUsbProvider({});
}

TEST(HidInterface, ReportsAreSixtyFourBytes)
{
    setHidProvider([](quint16 vid, quint16 pid) -> std::unique_ptr<HidLink> {
        return vid == 0x1234 && pid == 0x1802 ? std::make_unique<FakeHid>() : nullptr;
    });
    HIDInterface hid;
    hid.initUSB();
    EXPECT_EQ(hid.write("x"), 0);
    EXPECT_FALSE(hid.read());
    // Cut to 16 bits, 0x11234 would be 0x1234, which the provider accepts. The refusal therefore
    // depends on checking the range before narrowing.
    uint vid = 0x1234, pid = 0x1802, bad = 0x11234;
    EXPECT_FALSE(hid.openInterface(bad, pid));
    ASSERT_TRUE(hid.openInterface(vid, pid));
    EXPECT_EQ(hid.write(QByteArray::fromHex("A50301")), 64);
    // Three payload bytes and 61 zeros make the 64-byte report; the returned count includes the
    // padding.
    EXPECT_EQ(FakeHid::sent, QByteArray::fromHex("A50301") + QByteArray(61, '\0'));
    // A payload of 70 bytes counts as one report of 64, not as 70.
    EXPECT_EQ(hid.write(QByteArray(70, 'a')), 64);
    EXPECT_TRUE(hid.read());
    EXPECT_EQ(hid.getReadBuf(), QByteArray("aaa"));
    hid.closeInterface();
    EXPECT_TRUE(hid.getReadBuf().isEmpty());
    setHidProvider({});
}

namespace {

// A loopback server that answers each request in two pieces, or closes.
class Server
{
public:
    Server()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, so the kernel picks a free one, and getsockname
        // reads it back below.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_fd, 1);
        socklen_t len = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        // Serves a single connection. The socket already listens here, so a client can connect
        // before the thread reaches accept.
        m_thread = std::thread([this] {
            const int c = ::accept(m_fd, nullptr, nullptr);
            char buf[256];
            ssize_t n;
            // Ends when the client closes its side, which lets the destructor's join return.
            while ((n = ::recv(c, buf, sizeof buf, 0)) > 0) {
                // Whatever one recv delivers is taken as one whole request, so tests wait for an
                // answer or a signal between writes.
                const QByteArray req(buf, int(n));
                if (req == "quiet")
                    continue;
                if (req == "bye") {
                    ::close(c);
                    // Set after the close, so a test that sees it knows the hang-up has already
                    // happened. The return skips the close after the loop.
                    closed = true;
                    return;
                }
                if (req == "late") {
                    // Answered only once the client's read has given up.
                    {
                        std::unique_lock<std::mutex> lock(m_lateLock);
                        // The predicate covers a release that comes before the wait, as well as
                        // spurious wake-ups. The flag is never reset, so a second such request
                        // would be answered at once.
                        m_lateCv.wait(lock, [this] { return m_lateReleased; });
                    }
                    ::send(c, "ans-late", 8, MSG_NOSIGNAL);
                    lateSent = true;
                    continue;
                }
                if (req == "flood") {
                    // 64 chunks of 4096 bytes are 262144 bytes, four times the 64 KiB at which the
                    // test expects a read to stop. MSG_NOSIGNAL turns a client that has gone into
                    // a failed send instead of a SIGPIPE.
                    const QByteArray chunk(4096, 'f');
                    for (int i = 0; i < 64; ++i)
                        if (::send(c, chunk.constData(), size_t(chunk.size()), MSG_NOSIGNAL) <= 0)
                            break;
                    // Leaves the receive loop, so the connection closes after a flood.
                    break;
                }
                ::send(c, "ans-", 4, 0);
                // Counted between the two pieces: a waiting test can start its read with the first
                // piece sent and the second still to come. Late and flood answers are not counted.
                ++firstPieces;
                ::usleep(5000);
                ::send(c, req.constData(), size_t(req.size()), 0);
            }
            ::close(c);
        });
    }
    ~Server()
    {
        // A thread still waiting to send the late answer would block the join forever.
        releaseLate();
        m_thread.join();
        ::close(m_fd);
    }
    void releaseLate()
    {
        {
            // Changing the flag under the waiter's mutex keeps the notification from falling
            // between its check and its sleep.
            std::lock_guard<std::mutex> lock(m_lateLock);
            m_lateReleased = true;
        }
        m_lateCv.notify_all();
    }
    quint16 port = 0;
    // On loopback a sent answer is in the client's receive queue.
    std::atomic<bool> lateSent{false};
    // Answers whose first piece is sent, and whether the server hung up.
    std::atomic<int> firstPieces{0};
    std::atomic<bool> closed{false};

private:
    int m_fd;
    std::mutex m_lateLock;
    std::condition_variable m_lateCv;
    bool m_lateReleased = false;
    std::thread m_thread;
};

// Polls a condition of the peer's thread; the bound only keeps a broken
// build from hanging the suite.
template <class F>
bool waitFor(F done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 120000)
        ::usleep(2000);
    // Asks once more, so the result reflects the condition and not the expired time.
    return done();
}

} // namespace

TEST(TcpPort, AnswersTimeoutsAndClosedPeers)
{
    TcpPort unset;
    EXPECT_FALSE(unset.open());

    // Declared before the port, so it is destroyed after it, when the server thread is joined.
    Server server;
    TcpPort port(QStringLiteral("127.0.0.1"), server.port);
    EXPECT_EQ(port.write("x"), 0);
    ASSERT_TRUE(port.open());
    port.setReadTimeout(300);
    // The peer's two pieces are 5 ms apart; a gap far above that keeps them
    // one answer however late a loaded machine runs the peer. The read starts
    // once the first piece is out, so the time-out is not what it waits for.
    port.setAnswerGap(1000);
    EXPECT_EQ(port.write("status"), 6);
    ASSERT_TRUE(waitFor([&] { return server.firstPieces == 1; }));
    EXPECT_EQ(port.read(), QByteArray("ans-status")); // both pieces make one answer

    EXPECT_EQ(port.write("quiet"), 5);
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(port.read().isEmpty());
    // The server stays silent, so the read must last about its 300 ms time-out; 50 ms are left for
    // timer slack.
    EXPECT_GE(t.elapsed(), 250);

    EXPECT_EQ(port.write("bye"), 3);
    // Without this wait the read could run before the hang-up and merely time out.
    ASSERT_TRUE(waitFor([&] { return server.closed.load(); }));
    EXPECT_TRUE(port.read().isEmpty());
    EXPECT_FALSE(port.isOpen()); // the peer went away
}

TEST(TcpPort, LateAnswersAndFloodsStayOutOfTheNextAnswer)
{
    Server server;
    TcpPort port(QStringLiteral("127.0.0.1"), server.port);
    ASSERT_TRUE(port.open());
    port.setReadTimeout(100);
    EXPECT_EQ(port.write("late"), 4);
    // The server holds its answer until released, so this read gives up after 100 ms with nothing.
    EXPECT_TRUE(port.read().isEmpty());
    server.releaseLate();
    // Wait for the late answer itself.
    ASSERT_TRUE(waitFor([&] { return server.lateSent.load(); }));
    port.setReadTimeout(2000);
    port.setAnswerGap(1000);
    // The late answer is already queued at the client here. Those bytes must be dropped, or the
    // next read would begin with "ans-late".
    EXPECT_EQ(port.write("status"), 6);
    ASSERT_TRUE(waitFor([&] { return server.firstPieces == 1; }));
    EXPECT_EQ(port.read(), QByteArray("ans-status"));

    EXPECT_EQ(port.write("flood"), 5);
    const QByteArray flood = port.read();
    EXPECT_GE(flood.size(), 64 * 1024);
    // The read stops soon after 65536 bytes, overshooting by less than 4096, although far more was
    // sent.
    EXPECT_LT(flood.size(), 64 * 1024 + 4096);
    port.close();
}

TEST(TcpPort, RefusedConnection)
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd); // the port is free again and nobody listens
    TcpPort port(QStringLiteral("127.0.0.1"), ntohs(a.sin_port));
    EXPECT_FALSE(port.open());
}

TEST(SystemUsb, UnknownPrinterDoesNotOpen)
{
    EXPECT_EQ(openSystemUsbPrinter(QStringLiteral("No Such Printer Queue")), nullptr);
}
