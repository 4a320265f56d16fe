// The data protection stand-in on real files: sealing and opening, what a
// damaged or foreign blob gives, the key file's modes, links planted in its
// way, and a cross-check of the AES-256-GCM layout by Python's cryptography.
#include "dataprotect/DataProtection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using dataprotect::DataProtection;
using Result = DataProtection::Result;

// Allows Result to be a column type in the data tables, as addColumn and QFETCH need a declared
// metatype. The macro specialises a Qt template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(DataProtection::Result)

namespace {
// lstat does not follow links, so a link in place of a file reports its own mode and not its
// target's. The mask drops the file type and keeps the permission bits: 0100600 becomes 0600. A
// path that cannot be examined gives -1, which equals no mode.
int modeOf(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// A file that cannot be opened and an empty one both give an empty array, so a comparison with
// expected bytes fails for either.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening for writing truncates: this is how a 32-byte key file becomes the five bytes "short"
// later on.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Twenty header bytes and 60 filler bytes, 80 in all. The rows that cut the header to 19 bytes or
// change its first byte rely on this split.
QByteArray windowsBlob()
{
    return QByteArray::fromHex("01000000d08c9ddf0115d1118c7a00c04fc297eb") + QByteArray(60, '\x5a');
}
} // namespace

// Qt Test calls init() before each test and each data row, so every run starts in a new directory
// without a key. The _data functions run ahead of init(), and m_tmp is still null before the first
// of them, so they must not use keyDir().
class TestDataProtect : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void roundTrip_data();
    void roundTrip();
    void keyIsMadeOnFirstUseWithOwnerOnlyModes();
    void looserModesAreTightened();
    void openingNeverMakesAKey();
    void damagedBlobDoesNotOpen_data();
    void damagedBlobDoesNotOpen();
    void blobUnderAnotherKeyDoesNotOpen();
    void blobKinds_data();
    void blobKinds();
    void linkAtTheKeyDirectoryIsRefused();
    void linkAtTheKeyFileIsRefused();
    void damagedKeyFileIsLeftAlone();
    void concurrentFirstUseAgreesOnOneKey();
    void pythonCryptographyReadsAndWritesTheSameBlobs();

private:
    // Held by pointer so that init() can replace it; the replaced directory is deleted with
    // everything in it.
    std::unique_ptr<QTemporaryDir> m_tmp;
    // Three levels below the temporary directory, none of which exist at the start, so first use
    // has to create the parents as well.
    QString keyDir() const { return m_tmp->path() + QStringLiteral("/data/Plaquette/protect"); }
};

void TestDataProtect::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
}

void TestDataProtect::roundTrip_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("x");
    QTest::newRow("utf-8") << QStringLiteral("pässwörd 密码").toUtf8();
    QByteArray binary;
    // 7 has no common factor with 256, so the first 256 bytes already take every byte value, zero
    // included. Code that stopped at a zero byte would fail at once, since byte 0 is zero.
    for (int i = 0; i < 1000; ++i)
        binary.append(char(i * 7));
    QTest::newRow("binary") << binary;
}

void TestDataProtect::roundTrip()
{
    QFETCH(QByteArray, plain);
    const DataProtection dp(keyDir());
    QByteArray blob, again;
    QString error;
    QCOMPARE(dp.protect(plain, &blob, &error), Result::Ok);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Magic, nonce, ciphertext as long as the plaintext, and tag. An empty plaintext therefore
    // still gives 36 bytes.
    QCOMPARE(blob.size(), 8 + 12 + plain.size() + 16);
    QVERIFY(blob.startsWith("PQDPROT1"));
    QVERIFY(DataProtection::isOwnBlob(blob));
    // An empty array is contained in any blob and a single byte can turn up by chance, so shorter
    // plaintexts prove nothing here.
    if (plain.size() >= 4)
        QVERIFY(!blob.contains(plain));
    QCOMPARE(dp.protect(plain, &again), Result::Ok);
    QVERIFY(blob != again); // a fresh nonce each time

    // Filled beforehand so that the empty row shows the output really being overwritten.
    QByteArray opened("stale");
    QCOMPARE(dp.unprotect(blob, &opened), Result::Ok);
    QCOMPARE(opened, plain);
    // A second object has to get the key from the directory, which shows that opening does not
    // depend on state held in the object that sealed.
    QCOMPARE(DataProtection(keyDir()).unprotect(again, &opened), Result::Ok);
    QCOMPARE(opened, plain);
}

void TestDataProtect::keyIsMadeOnFirstUseWithOwnerOnlyModes()
{
    // With the umask at 0 nothing trims the requested modes, so 0700 and 0600 must come from the
    // library itself. The umask belongs to the whole process, and a failing QCOMPARE returns
    // early, so it is restored before the first check.
    const mode_t old = ::umask(0);
    const DataProtection dp(keyDir());
    QByteArray blob;
    const Result r = dp.protect("secret", &blob);
    ::umask(old);
    QCOMPARE(r, Result::Ok);
    QCOMPARE(modeOf(keyDir()), 0700);
    QCOMPARE(modeOf(dp.keyFile()), 0600);
    QCOMPARE(QFileInfo(dp.keyFile()).size(), 32);
    // Only the key is left behind, no side file.
    QCOMPARE(QDir(keyDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("key")});

    // Sealing again must reuse the key: a new one would make every earlier blob impossible to
    // open.
    const QByteArray key = readFile(dp.keyFile());
    QCOMPARE(dp.protect("more", &blob), Result::Ok);
    QCOMPARE(readFile(dp.keyFile()), key);
}

void TestDataProtect::looserModesAreTightened()
{
    const DataProtection dp(keyDir());
    QByteArray blob;
    QCOMPARE(dp.protect("secret", &blob), Result::Ok);
    // The modes are loosened once the key exists, so the call that tightens them is an opening
    // one, not the one that made the files.
    QVERIFY(::chmod(QFile::encodeName(keyDir()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(dp.keyFile()).constData(), 0644) == 0);
    QByteArray plain;
    QCOMPARE(dp.unprotect(blob, &plain), Result::Ok);
    QCOMPARE(plain, QByteArray("secret"));
    QCOMPARE(modeOf(keyDir()), 0700);
    QCOMPARE(modeOf(dp.keyFile()), 0600);
}

void TestDataProtect::openingNeverMakesAKey()
{
    // The blob comes from another directory with its own key. It is well formed, so the refusal
    // below can only be about the missing key and not about the blob.
    const DataProtection elsewhere(m_tmp->path() + QStringLiteral("/other"));
    QByteArray blob;
    QCOMPARE(elsewhere.protect("secret", &blob), Result::Ok);

    const DataProtection dp(keyDir());
    QByteArray plain("stale");
    QString error;
    QCOMPARE(dp.unprotect(blob, &plain, &error), Result::KeyUnavailable);
    QVERIFY(!error.isEmpty());
    QCOMPARE(plain, QByteArray("stale"));
    QVERIFY(!QFileInfo::exists(dp.keyFile()));
}

// The offsets follow the 42-byte blob for "secret": magic 0 to 7, nonce 8 to 19, ciphertext 20 to
// 25, tag 26 to 41. Cutting one byte leaves 41, still above the 36-byte minimum, so the blob keeps
// its recognised form and fails at opening instead.
void TestDataProtect::damagedBlobDoesNotOpen_data()
{
    QTest::addColumn<int>("offset"); // byte flipped; -1 cuts the last byte, -2 adds one
    QTest::addColumn<DataProtection::Result>("expected");
    QTest::newRow("magic") << 3 << Result::NotABlob;
    QTest::newRow("nonce") << 8 << Result::CannotOpen;
    QTest::newRow("ciphertext") << 20 << Result::CannotOpen;
    QTest::newRow("last ciphertext byte") << 25 << Result::CannotOpen;
    QTest::newRow("tag") << 26 << Result::CannotOpen;
    QTest::newRow("last tag byte") << 41 << Result::CannotOpen;
    QTest::newRow("cut short") << -1 << Result::CannotOpen;
    QTest::newRow("byte added") << -2 << Result::CannotOpen;
}

void TestDataProtect::damagedBlobDoesNotOpen()
{
    QFETCH(int, offset);
    QFETCH(DataProtection::Result, expected);
    const DataProtection dp(keyDir());
    QByteArray blob;
    QCOMPARE(dp.protect("secret", &blob), Result::Ok); // 8 + 12 + 6 + 16 bytes
    QCOMPARE(blob.size(), 42);
    if (offset >= 0)
        blob[offset] = char(blob[offset] ^ 0x01);
    else if (offset == -1)
        blob.chop(1);
    else
        blob.append('\0');
    // A failed opening must leave the caller's output as it was, so no unauthenticated plaintext
    // gets out.
    QByteArray plain("stale");
    QCOMPARE(dp.unprotect(blob, &plain), expected);
    QCOMPARE(plain, QByteArray("stale"));
}

void TestDataProtect::blobUnderAnotherKeyDoesNotOpen()
{
    const DataProtection mine(keyDir());
    const DataProtection theirs(m_tmp->path() + QStringLiteral("/theirs"));
    QByteArray blob, seed;
    // Gives this directory a key of its own. Without it the answer below would be KeyUnavailable,
    // and the test would not reach the mismatch of keys.
    QCOMPARE(mine.protect("seed", &seed), Result::Ok);
    QCOMPARE(theirs.protect("secret", &blob), Result::Ok);
    QByteArray plain;
    QCOMPARE(mine.unprotect(blob, &plain), Result::CannotOpen);
    QVERIFY(plain.isEmpty());
}

void TestDataProtect::blobKinds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("windows");
    QTest::newRow("empty") << QByteArray() << false << false;
    QTest::newRow("text") << QByteArray("password") << false << false;
    QTest::newRow("magic only") << QByteArray("PQDPROT1") << false << false;
    // A nonce of 12 bytes and a tag of 16 need at least 28 bytes after the magic. This row is one
    // short, and the next is just long enough, as for an empty plaintext.
    QTest::newRow("magic and 27 bytes") << QByteArray("PQDPROT1") + QByteArray(27, 'a') << false << false;
    QTest::newRow("magic and 28 bytes") << QByteArray("PQDPROT1") + QByteArray(28, 'a') << true << false;
    QTest::newRow("windows") << windowsBlob() << false << true;
    QTest::newRow("windows header cut") << windowsBlob().left(19) << false << false;
    QTest::newRow("windows version 2") << QByteArray("\x02") + windowsBlob().mid(1) << false << false;
}

void TestDataProtect::blobKinds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, own);
    QFETCH(bool, windows);
    QCOMPARE(DataProtection::isOwnBlob(bytes), own);
    QCOMPARE(DataProtection::isWindowsBlob(bytes), windows);
    QCOMPARE(DataProtection::isProtectedBlob(bytes), own || windows);
    // No key has been made in this directory, so NotABlob also shows that the form is checked
    // before the key is looked for. The Windows row counts as protected, yet it is refused here
    // like plain text.
    if (!own) {
        QByteArray plain;
        QCOMPARE(DataProtection(keyDir()).unprotect(bytes, &plain), Result::NotABlob);
    }
}

void TestDataProtect::linkAtTheKeyDirectoryIsRefused()
{
    const QString target = m_tmp->path() + QStringLiteral("/target");
    QVERIFY(QDir().mkpath(target));
    // Makes the parent but not the last component, because the link has to take that name itself.
    QVERIFY(QDir().mkpath(QFileInfo(keyDir()).absolutePath()));
    QVERIFY(QFile::link(target, keyDir()));

    const DataProtection dp(keyDir());
    QByteArray blob;
    QString error;
    QCOMPARE(dp.protect("secret", &blob, &error), Result::KeyUnavailable);
    QVERIFY(!error.isEmpty());
    QVERIFY(blob.isEmpty());
    // The link leads to a real, empty directory, so a key made through it would show up here.
    QVERIFY(QDir(target).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TestDataProtect::linkAtTheKeyFileIsRefused()
{
    const DataProtection dp(keyDir());
    QByteArray blob;
    QCOMPARE(dp.protect("first", &blob), Result::Ok); // makes the directory
    QVERIFY(QFile::remove(dp.keyFile()));

    // A link to a file holding 32 bytes, and a dangling one: neither is read,
    // written or replaced.
    const QString target = m_tmp->path() + QStringLiteral("/planted");
    // Exactly the size of a key, so a check of the length would accept it; the refusal has to come
    // from the link.
    const QByteArray planted(32, 'k');
    QVERIFY(writeFile(target, planted));
    QVERIFY(QFile::link(target, dp.keyFile()));
    QByteArray plain;
    QCOMPARE(dp.protect("secret", &blob), Result::KeyUnavailable);
    // The blob must still be the well-formed one from the first call, or the answer would be
    // NotABlob. This relies on a refused protect leaving its output alone.
    QCOMPARE(dp.unprotect(blob, &plain), Result::KeyUnavailable);
    QCOMPARE(readFile(target), planted);

    // The link now dangles. A plain create-and-open would follow it and make the target, which the
    // checks below rule out.
    QVERIFY(QFile::remove(target));
    QCOMPARE(dp.protect("secret", &blob), Result::KeyUnavailable);
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(QFileInfo(dp.keyFile()).isSymLink());
}

void TestDataProtect::damagedKeyFileIsLeftAlone()
{
    const DataProtection dp(keyDir());
    QByteArray blob;
    QCOMPARE(dp.protect("secret", &blob), Result::Ok);
    // Five bytes cannot be a key. Both directions must refuse and keep the file, since replacing
    // it would hide the damage and put new blobs under a different key.
    QVERIFY(writeFile(dp.keyFile(), "short"));
    QByteArray plain;
    QString error;
    QCOMPARE(dp.unprotect(blob, &plain, &error), Result::KeyUnavailable);
    QVERIFY(!error.isEmpty());
    QCOMPARE(dp.protect("new", &blob), Result::KeyUnavailable);
    QCOMPARE(readFile(dp.keyFile()), QByteArray("short"));
}

void TestDataProtect::concurrentFirstUseAgreesOnOneKey()
{
    constexpr int threads = 8;
    // Sized before the threads start, so each worker writes to its own element without a lock and
    // nothing is reallocated. The results begin as a failure, so a worker that never stored one is
    // noticed.
    std::vector<QByteArray> blobs(threads);
    std::vector<Result> results(threads, Result::KeyUnavailable);
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
        // The index is captured by value because the loop goes on changing it while the threads
        // run.
        workers.emplace_back([&, i] {
            results[size_t(i)] = DataProtection(keyDir()).protect(QByteArray::number(i), &blobs[size_t(i)]);
        });
    }
    for (auto &t : workers)
        t.join();
    const DataProtection dp(keyDir());
    for (int i = 0; i < threads; ++i) {
        QCOMPARE(results[size_t(i)], Result::Ok);
        QByteArray plain;
        // One key file opens all eight blobs, so no thread can have sealed with a key that lost
        // the race.
        QCOMPARE(dp.unprotect(blobs[size_t(i)], &plain), Result::Ok);
        QCOMPARE(plain, QByteArray::number(i));
    }
    QCOMPARE(QDir(keyDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
}

void TestDataProtect::pythonCryptographyReadsAndWritesTheSameBlobs()
{
    const QString python = qEnvironmentVariable("PYTHON", QStringLiteral("python3"));
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import cryptography")});
    // A missing interpreter and a failing import both skip the test instead of failing it.
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        QSKIP("python3-cryptography is not installed");

    const DataProtection dp(keyDir());
    const QByteArray secret = QStringLiteral("Pa55 wörd 密").toUtf8();
    QByteArray blob;
    QCOMPARE(dp.protect(secret, &blob), Result::Ok);

    // Opens our blob with the key file, then seals its own for us to open.
    const char *script = R"(
import base64, os, sys
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
key = open(sys.argv[1], 'rb').read()
blob = base64.b64decode(sys.argv[2])
magic, nonce, sealed = blob[:8], blob[8:20], blob[20:]
assert magic == b'PQDPROT1'
sys.stdout.write(base64.b64encode(AESGCM(key).decrypt(nonce, sealed, magic)).decode() + '\n')
nonce = os.urandom(12)
sys.stdout.write(base64.b64encode(magic + nonce + AESGCM(key).encrypt(nonce, b'from python', magic)).decode() + '\n')
)";
    QProcess py;
    // The blob travels as base64 because an argument cannot carry zero bytes. The script passes
    // the magic as associated data and takes ciphertext and tag as one piece, blob[20:], which is
    // how AESGCM expects them.
    py.start(python, {QStringLiteral("-c"), QString::fromLatin1(script), dp.keyFile(),
                      QString::fromLatin1(blob.toBase64())});
    QVERIFY(py.waitForFinished(60000));
    QVERIFY2(py.exitCode() == 0, py.readAllStandardError().constData());
    // Base64 output has no line breaks of its own, so after trimming the last newline the split
    // gives exactly the two answers.
    const QList<QByteArray> lines = py.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(QByteArray::fromBase64(lines[0]), secret);
    QByteArray plain;
    QCOMPARE(dp.unprotect(QByteArray::fromBase64(lines[1]), &plain), Result::Ok);
    QCOMPARE(plain, QByteArray("from python"));
}

QTEST_GUILESS_MAIN(TestDataProtect)
#include "test_dataprotect.moc"
