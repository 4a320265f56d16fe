#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace winsys {

// The per-user runtime directory (mode 0700), created when missing.
// Empty when none can be made.
QString runtimeDirectory();

// Machine-wide named mutex stand-in: a lock file in the user's runtime
// directory. A lock left by a dead process is taken over.
class InstanceLock
{
public:
    explicit InstanceLock(const QString &name);
    ~InstanceLock();

    enum class Result { Acquired, HeldElsewhere, Failed };

    // Acquired when this process now holds the lock, HeldElsewhere when a
    // live process holds it, Failed when no lock can be made at all.
    Result tryAcquire();
    bool isHeld() const;
    void release();
    QString fileName() const;

private:
    QString m_fileName;
    std::unique_ptr<QLockFile> m_lock;
};

// Receiving end of the registered hand-over message: a local socket in the
// user's runtime directory that only the same user may reach. Each
// connection carries one QString in QDataStream form.
class HandOverServer : public QObject
{
    Q_OBJECT
public:
    explicit HandOverServer(QObject *parent = nullptr);
    ~HandOverServer() override;

    // Only the holder of the instance lock listens, so a socket file left by
    // a crashed instance is removed first.
    bool listen(const QString &name);
    QString fullServerName() const;

    static QString socketPath(const QString &name);

signals:
    void messageReceived(const QString &message);

private:
    void onNewConnection();
    void readMessage(QLocalSocket *socket);

    QLocalServer *m_server = nullptr;
};

// Sends one message to the running instance; false when nobody listens or
// the bytes could not be delivered within the timeout.
bool sendHandOverMessage(const QString &name, const QString &message, int timeoutMs = 2000);

// The QDataStream form of one QString (default version, big-endian).
QByteArray encodeHandOverString(const QString &text);
// Decodes exactly one QString; false for truncated or trailing bytes.
bool decodeHandOverString(const QByteArray &bytes, QString *text);

// Owner uid of the peer of a connected local socket, or -1.
long long peerUserId(qintptr socketDescriptor);

} // namespace winsys
