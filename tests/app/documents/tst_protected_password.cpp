// The password text of a card document: what the writer puts there and what
// the reader takes from it, for our blobs, foreign blobs and clear passwords.
#include "documents/ProtectedPassword.h"

#include "dataprotect/DataProtection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using dataprotect::DataProtection;

class TstProtectedPassword : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void writtenSealedAndReadBack_data();
    void writtenSealedAndReadBack();
    void readFallbacks_data();
    void readFallbacks();
    void notWrittenInTheClearWhenSealingFails();

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    DataProtection mine() const { return DataProtection(m_tmp->path() + QStringLiteral("/mine")); }
    DataProtection theirs() const { return DataProtection(m_tmp->path() + QStringLiteral("/theirs")); }
};

void TstProtectedPassword::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
}

void TstProtectedPassword::writtenSealedAndReadBack_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("ascii") << QStringLiteral("s3cret");
    QTest::newRow("non-latin") << QStringLiteral("密码 pässwörd");
    QTest::newRow("looks like base64") << QStringLiteral("abcd");
    QTest::newRow("blanks kept") << QStringLiteral("  x  ");
}

void TstProtectedPassword::writtenSealedAndReadBack()
{
    QFETCH(QString, password);
    QString text;
    QVERIFY(ProtectedPassword::toDocumentText(password, &text, mine()));
    QVERIFY(text != password);
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    QVERIFY(decoded);
    QVERIFY(DataProtection::isOwnBlob(decoded.decoded));
    QCOMPARE(ProtectedPassword::fromDocumentText(text, mine()), password);
    // Sealed here, read under another user's key: empty, never the blob text.
    QCOMPARE(ProtectedPassword::fromDocumentText(text, theirs()), QString());
}

void TstProtectedPassword::readFallbacks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("password");
    const QByteArray windows =
        QByteArray::fromHex("01000000d08c9ddf0115d1118c7a00c04fc297eb") + QByteArray(40, '\x11');
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("clear password") << QStringLiteral("hunter2") << QStringLiteral("hunter2");
    QTest::newRow("clear, valid base64") << QStringLiteral("abcd") << QStringLiteral("abcd");
    QTest::newRow("clear, non-latin") << QStringLiteral("密码") << QStringLiteral("密码");
    QTest::newRow("clear with '='") << QStringLiteral("a=b") << QStringLiteral("a=b");
    QTest::newRow("windows blob") << QString::fromLatin1(windows.toBase64()) << QString();
    QTest::newRow("our magic, damaged")
        << QString::fromLatin1((QByteArray("PQDPROT1") + QByteArray(40, 'z')).toBase64()) << QString();
}

void TstProtectedPassword::readFallbacks()
{
    QFETCH(QString, text);
    QFETCH(QString, password);
    QByteArray seed;
    QCOMPARE(mine().protect("seed", &seed), DataProtection::Result::Ok);
    QCOMPARE(ProtectedPassword::fromDocumentText(text, mine()), password);
}

void TstProtectedPassword::notWrittenInTheClearWhenSealingFails()
{
    // A key directory planted as a link cannot hold the key.
    const QString target = m_tmp->path() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(target));
    QVERIFY(QFile::link(target, m_tmp->path() + QStringLiteral("/mine")));
    QString text = QStringLiteral("stale");
    QVERIFY(!ProtectedPassword::toDocumentText(QStringLiteral("secret"), &text, mine()));
    QVERIFY(text.isEmpty());
    // An empty password needs no key.
    QVERIFY(ProtectedPassword::toDocumentText(QString(), &text, mine()));
    QVERIFY(text.isEmpty());
}

QTEST_GUILESS_MAIN(TstProtectedPassword)
#include "tst_protected_password.moc"
