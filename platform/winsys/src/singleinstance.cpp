#include "winsys/singleinstance.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace winsys {

namespace {
// A path is at most a few KiB; anything larger is not a hand-over.
constexpr qint64 kMaxMessageBytes = 64 * 1024;
constexpr int kIdleMs = 5000;
} // namespace

// Qt warns on every lookup while XDG_RUNTIME_DIR is unset, so the answer is
// kept as long as the variable stays the same.
static QString runtimeLocation()
{
    static QMutex mutex;
    static QByteArray lookedUpFor;
    static QString location;
    static bool lookedUp = false;
    const QByteArray variable = qgetenv("XDG_RUNTIME_DIR");
    QMutexLocker lock(&mutex);
    if (!lookedUp || variable != lookedUpFor) {
        location = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        lookedUpFor = variable;
        lookedUp = true;
    }
    return location;
}

QString runtimeDirectory()
{
    QString dir = runtimeLocation();
    if (dir.isEmpty())
        return QString();
    QDir().mkpath(dir);
    QFileInfo info(dir);
    if (!info.isDir() || info.ownerId() != static_cast<uint>(geteuid()))
        return QString();
    // Other users must not reach the lock, the socket or the hand-over file.
    ::chmod(QFile::encodeName(dir).constData(), 0700);
    return dir;
}

InstanceLock::InstanceLock(const QString &name)
{
    const QString dir = runtimeDirectory();
    if (!dir.isEmpty())
        m_fileName = dir + QLatin1Char('/') + name + QStringLiteral(".lock");
}

InstanceLock::~InstanceLock()
{
    release();
}

InstanceLock::Result InstanceLock::tryAcquire()
{
    if (m_fileName.isEmpty())
        return Result::Failed;
    if (m_lock && m_lock->isLocked())
        return Result::Acquired;
    m_lock = std::make_unique<QLockFile>(m_fileName);
    // Only a dead owner makes the lock stale, never its age.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return Result::Acquired;
    const QLockFile::LockError why = m_lock->error();
    m_lock.reset();
    return why == QLockFile::LockFailedError ? Result::HeldElsewhere : Result::Failed;
}

bool InstanceLock::isHeld() const
{
    return m_lock && m_lock->isLocked();
}

void InstanceLock::release()
{
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}

QString InstanceLock::fileName() const
{
    return m_fileName;
}

long long peerUserId(qintptr socketDescriptor)
{
    if (socketDescriptor < 0)
        return -1;
    struct ucred cred;
    socklen_t len = sizeof(cred);
    if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0
        || len != sizeof(cred))
        return -1;
    return static_cast<long long>(cred.uid);
}

QByteArray encodeHandOverString(const QString &text)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << text;
    return bytes;
}

// Total size of the one-string message that starts the buffer: 0 while the
// length is still incomplete, -1 for a length no hand-over can have.
static qint64 handOverMessageSize(const QByteArray &bytes)
{
    if (bytes.size() < 4)
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    const quint32 len = (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
    if (len == 0xFFFFFFFFu)
        return 4;
    if ((len & 1u) || len > kMaxMessageBytes)
        return -1;
    return 4 + qint64(len);
}

bool decodeHandOverString(const QByteArray &bytes, QString *text)
{
    // The length is checked first so a forged prefix never sizes a buffer.
    if (handOverMessageSize(bytes) != bytes.size() || bytes.isEmpty())
        return false;
    QDataStream in(bytes);
    QString value;
    in >> value;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;
    if (text)
        *text = value;
    return true;
}

QString HandOverServer::socketPath(const QString &name)
{
    const QString dir = runtimeDirectory();
    if (dir.isEmpty())
        return QString();
    return dir + QLatin1Char('/') + name;
}

HandOverServer::HandOverServer(QObject *parent)
    : QObject(parent)
{
}

HandOverServer::~HandOverServer() = default;

bool HandOverServer::listen(const QString &name)
{
    const QString path = socketPath(name);
    if (path.isEmpty())
        return false;
    delete m_server;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &HandOverServer::onNewConnection);
    return true;
}

QString HandOverServer::fullServerName() const
{
    return m_server ? m_server->fullServerName() : QString();
}

void HandOverServer::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (peerUserId(socket->socketDescriptor()) != static_cast<long long>(geteuid())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that connects and never finishes its message is dropped.
        QPointer<QLocalSocket> guard(socket);
        QTimer::singleShot(kIdleMs, this, [guard] {
            if (guard)
                guard->abort();
        });
        if (socket->bytesAvailable() > 0)
            readMessage(socket);
    }
}

void HandOverServer::readMessage(QLocalSocket *socket)
{
    if (socket->property("winsysDone").toBool())
        return;
    QByteArray buffer = socket->property("winsysBuffer").toByteArray();
    buffer += socket->read(kMaxMessageBytes + 8 - buffer.size());
    const qint64 total = handOverMessageSize(buffer);
    if (total < 0 || (total > 0 && buffer.size() > total)) {
        socket->abort();
        return;
    }
    if (total == 0 || buffer.size() < total) {
        socket->setProperty("winsysBuffer", buffer);
        return; // wait for the rest
    }
    QString message;
    if (!decodeHandOverString(buffer, &message)) {
        socket->abort();
        return;
    }
    socket->setProperty("winsysDone", true);
    socket->setProperty("winsysBuffer", QVariant());
    socket->disconnectFromServer();
    emit messageReceived(message);
}

bool sendHandOverMessage(const QString &name, const QString &message, int timeoutMs)
{
    const QString path = HandOverServer::socketPath(name);
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    const QByteArray bytes = encodeHandOverString(message);
    if (socket.write(bytes) != bytes.size())
        return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(timeoutMs))
            return false;
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

} // namespace winsys
