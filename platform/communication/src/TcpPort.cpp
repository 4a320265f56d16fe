/*
 * Talks to the device over a non-blocking socket and waits with poll, which gives the blocking
 * calls their time limits. The descriptor is the whole connection state: -1 means closed, and both
 * write and read close it when they find the peer gone, so that a later open connects afresh. An
 * exchange is one write followed by one read.
 */
#include "communication/TcpPort.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

TcpPort::TcpPort() = default;

TcpPort::TcpPort(const QString& host, quint16 port) : m_host(host), m_port(port) {}

TcpPort::~TcpPort()
{
    close();
}

namespace {

// Waits for the socket to become ready; false on time-out or error.
bool waitFor(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    for (;;) {
        const int rc = ::poll(&p, 1, timeoutMs);
        if (rc < 0 && errno == EINTR)
            continue;
        // Hang-up and error count as ready, so that the caller's next socket call reports the
        // actual cause instead of a time-out.
        return rc > 0 && (p.revents & (events | POLLHUP | POLLERR));
    }
}

// No device answer comes near this; a peer that keeps sending is cut off here
// rather than growing the answer without end.
constexpr int kMaxAnswer = 64 * 1024;

} // namespace

bool TcpPort::open()
{
    if (m_fd >= 0)
        return true;
    if (m_host.isEmpty() || m_port == 0)
        return false;

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* res = nullptr;
    const QByteArray host = m_host.toUtf8();
    const QByteArray service = QByteArray::number(m_port);
    if (::getaddrinfo(host.constData(), service.constData(), &hints, &res) != 0)
        return false;

    // Addresses are tried in the resolver's order, each with the full write timeout: two silent
    // addresses at 3000 ms take about 6 seconds to fail.
    for (addrinfo* ai = res; ai && m_fd < 0; ai = ai->ai_next) {
        const int fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            continue;
        int rc = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
        if (rc != 0 && errno == EINPROGRESS && waitFor(fd, POLLOUT, writeTimeout())) {
            // A refused connection also wakes the poll, so writability proves nothing; SO_ERROR
            // holds the real outcome.
            int err = 0;
            socklen_t len = sizeof err;
            rc = (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0) ? 0 : -1;
        }
        if (rc == 0) {
            // Sends small requests at once instead of holding them back until earlier data is
            // acknowledged.
            const int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            m_fd = fd;
        } else {
            ::close(fd);
        }
    }
    ::freeaddrinfo(res);
    return m_fd >= 0;
}

void TcpPort::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

int TcpPort::write(const QByteArray& data)
{
    if (m_fd < 0)
        return 0;
    // Bytes still waiting belong to an earlier request (an answer that came
    // after its read gave up); they must not be taken for this one's answer.
    char stale[4096];
    // The bound keeps a peer that never stops sending from trapping the call here.
    for (int drained = 0; drained < kMaxAnswer;) {
        const ssize_t n = ::recv(m_fd, stale, sizeof stale, MSG_DONTWAIT);
        if (n > 0)
            drained += int(n);
        if (n > 0 || (n < 0 && errno == EINTR))
            continue;
        if (n == 0) {
            close(); // peer gone
            return 0;
        }
        break;
    }
    int sent = 0;
    QElapsedTimer clock;
    clock.start();
    while (sent < data.size()) {
        // With MSG_NOSIGNAL a vanished peer gives an error return rather than a SIGPIPE, which by
        // default ends the process.
        const ssize_t n = ::send(m_fd, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += int(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // The limit covers the whole transfer, not each piece: after 1200 of 3000 ms, the next
        // wait gets 1800. When it runs out, the count sent so far is returned.
        const int left = writeTimeout() - int(clock.elapsed());
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && left > 0 && waitFor(m_fd, POLLOUT, left))
            continue;
        break;
    }
    return sent;
}

QByteArray TcpPort::read()
{
    QByteArray answer;
    if (m_fd < 0)
        return answer;
    // The first bytes may take the full read timeout; after each piece only the answer gap is
    // allowed. With 3000 and 30 ms, an answer complete after 200 ms is returned at about 230.
    int wait = readTimeout();
    char buf[4096];
    while (waitFor(m_fd, POLLIN, wait)) {
        const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (n <= 0) {
            close(); // peer gone: the next open reconnects
            break;
        }
        answer.append(buf, int(n));
        if (answer.size() >= kMaxAnswer)
            break;
        wait = m_gapMs;
    }
    return answer;
}
