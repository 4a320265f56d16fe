// Single-instance lock, hand-over channel and registry store.

#include "winsys/registry.h"
#include "winsys/singleinstance.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The hand-over bytes as an independent encoder writes them: a big-endian
// 32-bit byte count, then UTF-16BE code units; 0xFFFFFFFF for a null string.
QByteArray pythonEncoded(const QString &text, bool null = false)
{
    QProcess py;
    // A command-line argument cannot tell a null string from an empty one, so the flag picks a
    // script that writes the bare marker. The other script counts bytes, not characters: "ab"
    // gives 00 00 00 04 00 61 00 62.
    const QString script = null ? QStringLiteral("import struct,sys; sys.stdout.buffer.write(struct.pack('>I', 0xFFFFFFFF))")
                                : QStringLiteral("import struct,sys; b=sys.argv[1].encode('utf-16-be', 'surrogatepass'); "
                                                 "sys.stdout.buffer.write(struct.pack('>I', len(b)) + b)");
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, text});
    // A failed start, ten seconds without an end and a nonzero exit code all lead here. The words
    // returned match no row's encoding, so the caller's comparison fails instead of working on
    // empty output.
    if (!py.waitForFinished(10000) || py.exitCode() != 0)
        return QByteArray("python failed");
    return py.readAllStandardOutput();
}

// Shifting and cutting to one byte gives the same order on any host, so 0x7FFFFFF0 becomes 7F FF
// FF F0. The malformed messages below are built with it, without help from the encoder under test.
QByteArray bigEndian32(quint32 v)
{
    QByteArray b(4, '\0');
    b[0] = char(v >> 24);
    b[1] = char(v >> 16);
    b[2] = char(v >> 8);
    b[3] = char(v);
    return b;
}
} // namespace

// Qt Test runs initTestCase first and then the slots in the order of their declaration, with a
// _data slot feeding the test of the same name. The tests share the two directories, so a test
// that changes the mode of one has to put it back for those that follow.
class TestWinsys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void handOverBytesMatchIndependentEncoder_data();
    void handOverBytesMatchIndependentEncoder();
    void decodeRejectsMalformedBytes_data();
    void decodeRejectsMalformedBytes();

    void lockExcludesSecondHolderAndIsReleased();
    void staleLockOfDeadProcessIsTakenOver();
    void runtimeDirectoryIsPrivate();

    void serverReceivesMessageFromSameUser();
    void serverDropsForgedLengthAndKeepsServing();
    void sendFailsWithoutListener();
    void otherUserIsShutOut();

    void registryKeysRoundTripInUserConfigFile();

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_config;
};

// If a check fails here Qt Test runs none of the tests, which keeps them away from the user's own
// runtime and configuration directories.
void TestWinsys::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    QVERIFY(m_config.isValid());
    QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void TestWinsys::handOverBytesMatchIndependentEncoder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNull");
    QTest::newRow("path") << QStringLiteral("/home/op/cards/employee.plx") << false;
    // An empty string is sent as a count of zero, a null one as the marker. Since QString compares
    // the two as equal, the isNull column carries the difference.
    QTest::newRow("empty") << QStringLiteral("") << false;
    QTest::newRow("cjk") << QStringLiteral("/卡片/员工卡.plx") << false;
    // This character takes two UTF-16 units, D83D DCC7, so the 13 units of the path make a byte
    // count of 26.
    QTest::newRow("outside BMP") << QStringLiteral("/cards/\U0001F4C7.plx") << false;
    QTest::newRow("null") << QString() << true;
}

void TestWinsys::handOverBytesMatchIndependentEncoder()
{
    QFETCH(QString, text);
    QFETCH(bool, isNull);
    const QByteArray expected = pythonEncoded(text, isNull);
    QCOMPARE(winsys::encodeHandOverString(text).toHex(), expected.toHex());
    // Starting from "x" shows that the decoder writes its output: a decoder that left the string
    // alone would fail the empty and null rows too.
    QString decoded = QStringLiteral("x");
    QVERIFY(winsys::decodeHandOverString(expected, &decoded));
    QCOMPARE(decoded, text);
    QCOMPARE(decoded.isNull(), isNull);
}

void TestWinsys::decodeRejectsMalformedBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("short length") << QByteArray("\0\0", 2);
    QTest::newRow("truncated text") << (bigEndian32(4) + QByteArray("\0a", 2));
    // All three announced bytes are there, but three bytes do not divide into 16-bit units.
    QTest::newRow("odd length") << (bigEndian32(3) + QByteArray("\0a\0", 3));
    QTest::newRow("trailing bytes") << (bigEndian32(2) + QByteArray("\0a\0b", 4));
    // The count is even and still positive as a signed 32-bit number, so what gives it away is the
    // comparison with the two bytes that follow.
    QTest::newRow("huge length") << (bigEndian32(0x7FFFFFF0u) + QByteArray("\0a", 2));
}

void TestWinsys::decodeRejectsMalformedBytes()
{
    QFETCH(QByteArray, bytes);
    QString out;
    QVERIFY(!winsys::decodeHandOverString(bytes, &out));
}

void TestWinsys::lockExcludesSecondHolderAndIsReleased()
{
    winsys::InstanceLock first(QStringLiteral("testMutex"));
    QCOMPARE(first.tryAcquire(), winsys::InstanceLock::Result::Acquired);
    QVERIFY(first.fileName().startsWith(m_runtime.path()));

    // The second lock has the same name and lives in the same process, so the refusal must hold
    // between objects and not just between processes.
    winsys::InstanceLock second(QStringLiteral("testMutex"));
    QCOMPARE(second.tryAcquire(), winsys::InstanceLock::Result::HeldElsewhere);
    QVERIFY(!second.isHeld());

    first.release();
    QVERIFY(!QFile::exists(first.fileName()));
    QCOMPARE(second.tryAcquire(), winsys::InstanceLock::Result::Acquired);
}

void TestWinsys::staleLockOfDeadProcessIsTakenOver()
{
    // A process that has exited leaves its pid in a lock file, as a crash would.
    QProcess dead;
    dead.start(QStringLiteral("/bin/true"), QStringList());
    QVERIFY(dead.waitForFinished());
    const qint64 deadPid = dead.processId() > 0 ? dead.processId() : 999999;
    // The path has to be the one InstanceLock derives from the name "staleMutex"; otherwise the
    // lock would be acquired without meeting the old file and the test would prove nothing.
    const QString lockFile = m_runtime.path() + QStringLiteral("/staleMutex.lock");
    QFile f(lockFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::number(deadPid) + "\nPlaquette\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    f.close();

    winsys::InstanceLock lock(QStringLiteral("staleMutex"));
    QCOMPARE(lock.tryAcquire(), winsys::InstanceLock::Result::Acquired);
}

void TestWinsys::runtimeDirectoryIsPrivate()
{
    QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // An exposed directory is never used as it is: it is either refused for
    // a private one or closed.
    const QString dir = winsys::runtimeDirectory();
    QVERIFY(!dir.isEmpty());
    QCOMPARE(QFileInfo(dir).ownerId(), static_cast<uint>(geteuid()));
    // The bits are gathered before the mode goes back to 0700 and compared after it: a failing
    // QCOMPARE returns at once and would leave the directory at 0705 for the later tests.
    const QFileDevice::Permissions exposed = QFileInfo(dir).permissions()
        & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther | QFileDevice::ReadGroup
           | QFileDevice::WriteGroup | QFileDevice::ExeGroup);
    QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(exposed, QFileDevice::Permissions());
}

void TestWinsys::serverReceivesMessageFromSameUser()
{
    winsys::HandOverServer server;
    QVERIFY(server.listen(QStringLiteral("TestOpenFile")));
    QVERIFY(server.fullServerName().startsWith(m_runtime.path()));
    QSignalSpy spy(&server, &winsys::HandOverServer::messageReceived);

    // The sender blocks, so it runs in another process; here a socket in
    // this process plays it, written in two pieces.
    QLocalSocket client;
    client.connectToServer(server.fullServerName());
    QVERIFY(client.waitForConnected(60000));
    const QByteArray bytes = winsys::encodeHandOverString(QStringLiteral("/cards/a.plx"));
    // Three bytes are less than the four-byte count, so the server cannot yet know how long the
    // message is and must keep them until more arrive.
    client.write(bytes.left(3));
    client.flush();
    // Once the server holds the first piece, it has read it and kept still.
    const auto held = [&server] {
        // The test relies on two inner details of the server: its connections are child objects,
        // and bytes not yet used are kept in the dynamic property winsysBuffer.
        for (QLocalSocket *peer : server.findChildren<QLocalSocket *>())
            if (peer->property("winsysBuffer").toByteArray().size() == 3)
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(held(), 60000);
    QCOMPARE(spy.count(), 0);
    client.write(bytes.mid(3));
    client.flush();
    QVERIFY(spy.wait(60000));
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("/cards/a.plx"));
    // The peer check admits this process's own user.
    QCOMPARE(winsys::peerUserId(client.socketDescriptor()), static_cast<long long>(geteuid()));
}

void TestWinsys::serverDropsForgedLengthAndKeepsServing()
{
    winsys::HandOverServer server;
    QVERIFY(server.listen(QStringLiteral("TestOpenFile2")));
    QSignalSpy spy(&server, &winsys::HandOverServer::messageReceived);

    QLocalSocket forged;
    forged.connectToServer(server.fullServerName());
    QVERIFY(forged.waitForConnected(60000));
    // The count promises nearly 2 GiB while 16 bytes come. A server that believed it would keep
    // the connection and wait, so the client ending up unconnected shows the refusal.
    forged.write(bigEndian32(0x7FFFFFF0u) + QByteArray(16, 'x'));
    forged.flush();
    QTRY_COMPARE(forged.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(spy.count(), 0);

    QLocalSocket good;
    good.connectToServer(server.fullServerName());
    QVERIFY(good.waitForConnected(60000));
    good.write(winsys::encodeHandOverString(QStringLiteral("/cards/b.plx")));
    good.flush();
    QVERIFY(spy.wait(60000));
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("/cards/b.plx"));
}

void TestWinsys::sendFailsWithoutListener()
{
    QVERIFY(!winsys::sendHandOverMessage(QStringLiteral("NobodyListens"), QStringLiteral("/x.plx"), 300));
}

namespace {
// In a child that has become another user: connect to the socket and send
// one hand-over. Exit 10 when the connection is refused, 20 when the bytes
// went out, 30 when the server kept the connection open and read them.
pid_t sendAsOtherUser(const QByteArray &socketPath, const QByteArray &message)
{
    // The parent gets the child's pid straight back and goes on to waitChild. The child leaves by
    // _exit on each path, so it never runs the destructors that would delete the parent's
    // temporary directories.
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    // The group has to change first, since after giving up root the process may no longer change
    // it.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0)
        ::_exit(2);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    ::strncpy(addr.sun_path, socketPath.constData(), sizeof(addr.sun_path) - 1);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0)
        ::_exit(10);
    if (::write(fd, message.constData(), size_t(message.size())) != message.size())
        ::_exit(20);
    char b;
    // The server drops a stranger: the read sees the end (or a reset).
    ::_exit(::read(fd, &b, 1) > 0 ? 30 : 20);
}

int waitChild(pid_t pid)
{
    int status = 0;
    // The bound only keeps a stuck child from hanging the suite.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 120000) {
        // Polling matters because the server lives in this process: a blocking wait would stop its
        // event loop while the child waits in read for the server to hang up. The qWait below runs
        // that loop between polls.
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        QTest::qWait(25);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}
} // namespace

void TestWinsys::otherUserIsShutOut()
{
    if (geteuid() != 0)
        QSKIP("needs root to act as another user");
    winsys::HandOverServer server;
    QVERIFY(server.listen(QStringLiteral("StrangerOpenFile")));
    QSignalSpy spy(&server, &winsys::HandOverServer::messageReceived);
    const QByteArray path = QFile::encodeName(server.fullServerName());
    const QByteArray message = winsys::encodeHandOverString(QStringLiteral("/evil.plx"));

    // The private runtime directory and socket keep the stranger out.
    QCOMPARE(waitChild(sendAsOtherUser(path, message)), 10);

    // Even where the files are opened up, the peer check refuses the bytes.
    ::chmod(QFile::encodeName(m_runtime.path()).constData(), 0777);
    ::chmod(path.constData(), 0777);
    // With the modes at 0777 the connection itself goes through, so exit code 20 instead of 10
    // shows that it was the server that turned the child away.
    const int code = waitChild(sendAsOtherUser(path, message));
    ::chmod(QFile::encodeName(m_runtime.path()).constData(), 0700);
    QCOMPARE(code, 20);
    // The child saw the server drop it, so the server was through with it.
    QCOMPARE(spy.count(), 0);
}

void TestWinsys::registryKeysRoundTripInUserConfigFile()
{
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\PL\\Card Printer 1\\PL_Data\\20260101120000");
    {
        auto reg = winsys::RegistryStore::open(key);
        QVERIFY(reg);
        reg->setValue(QStringLiteral("Overlayer_Dir"), QStringLiteral("/tmp/Plaquette/Overlayers/x/"));
        reg->setValue(QStringLiteral("1_A_1"), QStringLiteral("/tmp/Plaquette/Overlayers/x/1_A_1.bmp"));
    }
    const QString file = winsys::RegistryStore::rootFile(QStringLiteral("HKCU"));
    QVERIFY(file.startsWith(m_config.path()));
    QVERIFY(QFile::exists(file));
    {
        // Forward slashes and backslashes name the same key, and a group can be reached by the
        // full path or through beginGroup.
        auto printers = winsys::RegistryStore::open(QStringLiteral("HKEY_CURRENT_USER/PL/Card Printer 1/PL_Data"));
        QCOMPARE(printers->childGroups(), QStringList{QStringLiteral("20260101120000")});
        printers->beginGroup(QStringLiteral("20260101120000"));
        QCOMPARE(printers->value(QStringLiteral("Overlayer_Dir")).toString(), QStringLiteral("/tmp/Plaquette/Overlayers/x/"));
        QCOMPARE(printers->childKeys().size(), 2);
        // The name given to remove is that of a child of PL_Data, so the group is left first.
        printers->endGroup();
        printers->remove(QStringLiteral("20260101120000"));
    }
    auto again = winsys::RegistryStore::open(QStringLiteral("HKEY_CURRENT_USER\\PL\\Card Printer 1\\PL_Data"));
    QVERIFY(again->childGroups().isEmpty());
    // The machine-wide root is a file of its own; unknown roots open nothing.
    QVERIFY(winsys::RegistryStore::rootFile(QStringLiteral("HKEY_LOCAL_MACHINE")) != file);
    QVERIFY(!winsys::RegistryStore::open(QStringLiteral("HKEY_CLASSES_ROOT\\x")));
    QVERIFY(!winsys::RegistryStore::open(QString()));
}

QTEST_GUILESS_MAIN(TestWinsys)
#include "test_winsys.moc"
