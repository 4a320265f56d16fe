#pragma once

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

// The server goes with the test, frozen or not, however the test ends.
// The server goes with the test, and in a process group of its own: the
// test programs of a run share ctest's group, so a signal to that group (or
// the kernel's SIGCONT to a group with stopped members when one of them
// ends) would otherwise resume a server a test froze.
class MariaDbProcess : public QProcess
{
protected:
    void setupChildProcess() override
    {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::setpgid(0, 0);
    }
};

// A MariaDB server of the test's own: data directory and socket in a
// temporary directory, listening on a free loopback port.
class MariaDbServer
{
public:
    static bool available()
    {
        return QFile::exists(QStringLiteral("/usr/sbin/mariadbd"))
            && !QStandardPaths::findExecutable(QStringLiteral("mariadb-install-db")).isEmpty()
            && !QStandardPaths::findExecutable(QStringLiteral("mariadb")).isEmpty();
    }

    QString start()
    {
        if (!dir.isValid())
            return QStringLiteral("no temporary directory");
        osUser = run(QStringLiteral("id"), {QStringLiteral("-un")}).trimmed();
        const QString data = dir.filePath(QStringLiteral("data"));
        int code = -1;
        const QString installed = run(QStringLiteral("mariadb-install-db"),
                                      {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                                       QStringLiteral("--user=") + osUser,
                                       QStringLiteral("--auth-root-authentication-method=socket"),
                                       QStringLiteral("--skip-test-db"), QStringLiteral("--tmpdir=") + tmp()},
                                      QByteArray(), &code);
        if (code != 0)
            return QStringLiteral("mariadb-install-db: ") + installed;
        {
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, 0))
                return QStringLiteral("no free port");
            port = probe.serverPort();
        }
        return launch();
    }

    // Starts the server again on its data directory and port.
    QString launch()
    {
        const QString data = dir.filePath(QStringLiteral("data"));
        server.setProcessChannelMode(QProcess::MergedChannels);
        server.start(QStringLiteral("/usr/sbin/mariadbd"),
                     {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                      QStringLiteral("--socket=") + socket(), QStringLiteral("--port=") + QString::number(port),
                      QStringLiteral("--bind-address=127.0.0.1"), QStringLiteral("--user=") + osUser,
                      QStringLiteral("--pid-file=") + dir.filePath(QStringLiteral("mariadb.pid")),
                      QStringLiteral("--skip-log-bin"), QStringLiteral("--innodb-buffer-pool-size=16M"),
                      QStringLiteral("--tmpdir=") + tmp()});
        if (!server.waitForStarted(30000))
            return QStringLiteral("mariadbd did not start");
        // Ready once it accepts on its port (or gone when it failed).
        const bool up = QTest::qWaitFor([this] {
            if (server.state() != QProcess::Running)
                return true;
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            return probe.waitForConnected(1000) && QFile::exists(socket());
        }, 120000);
        if (up && server.state() == QProcess::Running)
            return QString();
        return QStringLiteral("mariadbd: ") + QString::fromUtf8(server.readAll());
    }

    QString sql(const QString& statements)
    {
        return run(QStringLiteral("mariadb"),
                   {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socket(), QStringLiteral("-u") + osUser,
                    QStringLiteral("-N"), QStringLiteral("-B")},
                   statements.toUtf8())
            .trimmed();
    }

    // Stops the server; its connections are closed, its port refuses.
    void stop()
    {
        if (server.state() == QProcess::NotRunning)
            return;
        thaw();
        server.terminate();
        if (!server.waitForFinished(60000)) {
            server.kill();
            server.waitForFinished(10000);
        }
    }

    // The server stops answering, its connections and port stay open.
    // The signal stops the server's threads when each is next scheduled: on
    // a busy machine one may still answer a moment after kill() returns, so
    // this waits until every thread is stopped.
    void freeze()
    {
        const pid_t pid = pid_t(server.processId());
        if (server.state() != QProcess::Running || frozen || pid <= 0)
            return;
        frozen = ::kill(pid, SIGSTOP) == 0;
        if (frozen)
            QVERIFY(QTest::qWaitFor([this] { return allThreadsStopped(); }, 60000));
    }

    // Connections of this network namespace to the server's port that are
    // made or being made: a client still waiting on the server holds one.
    int clientConnections() const
    {
        int count = 0;
        for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
            QFile file(QString::fromLatin1(table));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            file.readLine();  // the heading
            while (!file.atEnd()) {
                // "sl local_address rem_address st ...", addresses as HEX:PORT
                const QList<QByteArray> fields = file.readLine().simplified().split(' ');
                if (fields.size() < 4)
                    continue;
                const QByteArray remote = fields.at(2);
                const int colon = remote.lastIndexOf(':');
                bool ok = false;
                const uint remotePort = remote.mid(colon + 1).toUInt(&ok, 16);
                const QByteArray state = fields.at(3);
                // 01 established, 02 SYN sent
                if (ok && remotePort == port && (state == "01" || state == "02"))
                    ++count;
            }
        }
        return count;
    }

    // What the server was sent and has not taken in, by the kernel's queues
    // of its port: connections it has not accepted, and connections holding
    // a request it has not read. While the server is frozen each stands for
    // one wait of a caller, however long that wait took.
    int unreadRequests() const
    {
        int count = 0;
        QFile file(QStringLiteral("/proc/net/tcp"));
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        file.readLine();  // the heading
        while (!file.atEnd()) {
            // "sl local_address rem_address st tx_queue:rx_queue ..."
            const QList<QByteArray> fields = file.readLine().simplified().split(' ');
            if (fields.size() < 5)
                continue;
            const QByteArray local = fields.at(1);
            bool ok = false;
            if (local.mid(local.lastIndexOf(':') + 1).toUInt(&ok, 16) != port || !ok)
                continue;
            const QByteArray queues = fields.at(4);
            const uint queued = queues.mid(queues.indexOf(':') + 1).toUInt(&ok, 16);
            if (!ok)
                continue;
            // A listening socket queues the connections not accepted yet; a
            // connection's closing alone reads as one byte.
            if (fields.at(3) == "0A")
                count += int(queued);
            else if (queued > 1)
                ++count;
        }
        return count;
    }

    // Whether every thread of the server is stopped now.
    bool stopped() const { return server.state() == QProcess::Running && allThreadsStopped(); }

    // A server that is gone is not frozen. Never kill(0): that would signal
    // ctest's whole process group, every test program of the run and the
    // servers they froze among them.
    void thaw()
    {
        const pid_t pid = pid_t(server.processId());
        if (frozen && (pid <= 0 || ::kill(pid, SIGCONT) == 0))
            frozen = false;
    }

    // The server as the fixture sees it, for a failure's message: the
    // process's state and the state of each of its threads.
    QString describe() const
    {
        static const char* const states[] = {"not running", "starting", "running"};
        QString text = QStringLiteral("mariadbd %1, pid %2, %3")
                           .arg(QLatin1String(states[server.state()]))
                           .arg(server.processId())
                           .arg(frozen ? QStringLiteral("frozen") : QStringLiteral("not frozen"));
        if (server.processId() <= 0)
            return text;
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(server.processId()));
        QMap<QChar, int> counts;
        for (const QString& id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat(tasks.filePath(id + QStringLiteral("/stat")));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            const int close = line.lastIndexOf(')');
            if (close >= 0 && close + 2 < line.size())
                ++counts[QChar::fromLatin1(line.at(close + 2))];
        }
        text += QStringLiteral(", threads by state:");
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            text += QStringLiteral(" %1 %2").arg(it.key()).arg(it.value());
        return text;
    }

    ~MariaDbServer() { stop(); }

    QString socket() const { return dir.filePath(QStringLiteral("mariadb.sock")); }
    // The server's own temporary files: servers of other tests (of other
    // process namespaces, with the same process numbers) share /tmp.
    QString tmp() const
    {
        const QString path = dir.filePath(QStringLiteral("tmp"));
        QDir().mkpath(path);
        return path;
    }

    QTemporaryDir dir;
    MariaDbProcess server;
    QString osUser;
    quint16 port = 0;
    bool frozen = false;

private:
    bool allThreadsStopped() const
    {
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(server.processId()));
        const QStringList ids = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (ids.isEmpty())
            return false;
        for (const QString& id : ids) {
            QFile stat(tasks.filePath(id + QStringLiteral("/stat")));
            if (!stat.open(QIODevice::ReadOnly))
                continue;  // a thread that ended meanwhile
            // "pid (name) S ...": the state follows the name's closing bracket.
            const QByteArray line = stat.readAll();
            const int close = line.lastIndexOf(')');
            if (close < 0 || close + 2 >= line.size())
                return false;
            const char state = line.at(close + 2);
            if (state != 'T' && state != 't')
                return false;
        }
        return true;
    }

    static QString run(const QString& program, const QStringList& args, const QByteArray& input = QByteArray(),
                       int* exitCode = nullptr)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForStarted(30000))
            return QString();
        p.write(input);
        p.closeWriteChannel();
        if (!p.waitForFinished(120000))
            return QString();
        if (exitCode)
            *exitCode = p.exitCode();
        return QString::fromUtf8(p.readAll());
    }
};

// Lets a frozen server go on after a while, so a read without a time-out
// ends the test as a failure instead of holding it for ever.
// Whether a step on the frozen server waited for it at most once: at most
// one more connection holds a request the server never read. A connection
// that already held one (a request of the program's own before the step)
// does not count again, so "once" reads as "no more than one".
inline bool waitedOnce(const MariaDbServer& server, int unreadBefore)
{
    return server.unreadRequests() - unreadBefore <= 1;
}

class Thawer
{
public:
    Thawer(MariaDbServer& server, int afterMs)
        : m_thread([this, &server, afterMs] {
            std::unique_lock<std::mutex> lock(m_lock);
            if (!m_done.wait_for(lock, std::chrono::milliseconds(afterMs), [this] { return m_cancelled; })) {
                m_fired = true;
                const pid_t pid = pid_t(server.server.processId());
                if (pid > 0)
                    ::kill(pid, SIGCONT);
            }
        })
    {
    }
    ~Thawer()
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_cancelled = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

    // Whether the server was let go by the thawer rather than the test.
    bool fired() const { return m_fired; }

private:
    std::atomic<bool> m_fired{false};
    std::mutex m_lock;
    std::condition_variable m_done;
    bool m_cancelled = false;
    std::thread m_thread;
};
