/*
 * Checks the default values of a database connection record, and that constructing or assigning
 * one from an SQL_INFO carries over each field the record is tested for.
 */
#include <QtTest>

#include "design/document/DatabaseInfo.h"

class TestDatabaseInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        // The two ports start out different: port is -1, while portCopy already holds 3306.
        const DatabaseInfo d;
        QCOMPARE(d.port, -1);
        QCOMPARE(d.portCopy, 3306);
        QCOMPARE(d.server, QStringLiteral("127.0.0.1"));
        QVERIFY(d.loginAuthOption);
        QVERIFY(!d.userAuthentication);
        QVERIFY(!d.isLocalDB);
        for (const QString& text : {d.DB_Type, d.DB_Name, d.usr, d.passwd, d.DB_Driver, d.DB_Seperator, d.DB_Codec})
            QVERIFY(text.isEmpty());
    }

    void copiesEveryField()
    {
        // Each value set here differs from the default checked in defaults(), so a field left out
        // of the copy would show up with its default.
        SQL_INFO a;
        a.DB_Type = QStringLiteral("MySQL");
        a.DB_Name = QStringLiteral("cards");
        a.usr = QStringLiteral("u");
        a.passwd = QStringLiteral("p");
        a.DB_Driver = QStringLiteral("drv");
        a.port = 3307;
        a.userAuthentication = true;
        a.portCopy = 3307;
        a.server = QStringLiteral("db.local");
        a.loginAuthOption = false;
        a.DB_Seperator = QStringLiteral(";");
        a.DB_Codec = QStringLiteral("UTF-8");
        a.isLocalDB = true;
        const DatabaseInfo b(a);
        DatabaseInfo c;
        c = a;
        // Copy construction and assignment are separate paths, so the same checks run on the
        // result of both.
        for (const DatabaseInfo& x : {b, c}) {
            QCOMPARE(x.DB_Type, a.DB_Type);
            QCOMPARE(x.DB_Name, a.DB_Name);
            QCOMPARE(x.usr, a.usr);
            QCOMPARE(x.passwd, a.passwd);
            QCOMPARE(x.DB_Driver, a.DB_Driver);
            QCOMPARE(x.port, 3307);
            QVERIFY(x.userAuthentication);
            QCOMPARE(x.portCopy, 3307);
            QCOMPARE(x.server, a.server);
            QVERIFY(!x.loginAuthOption);
            QCOMPARE(x.DB_Seperator, a.DB_Seperator);
            QCOMPARE(x.DB_Codec, a.DB_Codec);
            QVERIFY(x.isLocalDB);
        }
        // The copy is a value: changing it leaves the original.
        c.passwd = QStringLiteral("other");
        QCOMPARE(a.passwd, QStringLiteral("p"));
    }
};

// No application object is created, which is enough for a plain value type that needs neither
// event loop nor widgets.
QTEST_APPLESS_MAIN(TestDatabaseInfo)
#include "tst_databaseinfo.moc"
