#include "common/tools/Tools.h"
#include "database/external/AccessPicture.h"
#include "database/external/QtDBTabelModel.h"
#include "database/external/SqlQtDatabase.h"

#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <thread>

namespace {

QByteArray pngOf(const QColor &colour)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct Closer
{
    void operator()(SqlProtocol *p) const
    {
        p->close();
        delete p;
    }
};
using Connection = std::unique_ptr<SqlProtocol, Closer>;

} // namespace

class TestSqlQtDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshObjectAnswersEmpty();
    void openFailure();
    void schemaAndValues();
    void quotedNamesStayOneIdentifier();
    void updateValueAnswersWhetherTaken();
    void checks();
    void closeResetsAndRemovesConnection();
    void otherThreadGetsNothing();
    void tableModelIsReplaced();

    void accessPictureScan();

    void modelStatements();
    void modelEditsAndCheckStates();
    void modelFailedWritesAnswerFalse();
    void modelInsertsOneRecord();

private:
    Connection openSqlite();
    QString sqlite3(const QString &sql) const
    {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/sqlite3"), {file, sql});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    std::unique_ptr<QTemporaryDir> dir;
    QString file;
};

void TestSqlQtDatabase::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    file = dir->filePath(QStringLiteral("people.sqlite"));
    const QString hexRed = QString::fromLatin1(pngOf(Qt::red).toHex());
    sqlite3(QStringLiteral(
        "CREATE TABLE person (id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(30), photo BLOB, born DATETIME);"
        "INSERT INTO person VALUES (1, 'Ann', x'%1', '2024-05-01 08:15:00');"
        "INSERT INTO person VALUES (2, 'Bob', NULL, NULL);"
        "INSERT INTO person VALUES (3, 'Cy', x'00', NULL);"
        "CREATE TABLE empty (id INTEGER PRIMARY KEY, v TEXT);"
        "CREATE TABLE codes (code TEXT, v TEXT); INSERT INTO codes VALUES ('A1', 'x');"
        "CREATE VIEW names AS SELECT name FROM person;")
                .arg(hexRed));
    QCOMPARE(sqlite3(QStringLiteral("SELECT count(*) FROM person")), QStringLiteral("3"));
}

void TestSqlQtDatabase::cleanup()
{
    dir.reset();
}

Connection TestSqlQtDatabase::openSqlite()
{
    Connection c(new SqlQtDatabase);
    c->kind = QStringLiteral("SQLite3");
    c->databaseName = file;
    const QString error = c->open();
    c->setLastError(error);
    return c;
}

void TestSqlQtDatabase::freshObjectAnswersEmpty()
{
    Connection c(new SqlQtDatabase);
    QCOMPARE(c->connectionName(), QStringLiteral("vortan_db_session"));
    QCOMPARE(c->lastError(), QStringLiteral(""));
    QVERIFY(!c->lastError().isNull());
    QVERIFY(c->tableNames().isEmpty());
    QVERIFY(c->fieldTypes(QStringLiteral("person")).isEmpty());
    QVERIFY(c->columnValues(QStringLiteral("person"), QStringLiteral("name"), nullptr).isEmpty());
    QVERIFY(c->value(QStringLiteral("person"), QStringLiteral("name"), 0).toString().isNull());
    QVERIFY(c->imageValue(QStringLiteral("person"), QStringLiteral("photo"), 0).value<QImage>().isNull());
    QCOMPARE(c->rowCount(QStringLiteral("person")), 0);
    QVERIFY(!c->execute(QStringLiteral("SELECT 1")));
    QVERIFY(!c->updateValue(QStringLiteral("person"), "id", 1, "name", "x"));
    QVERIFY(c->tableModel(QStringLiteral("person")) == nullptr);
    QCOMPARE(c->checkKeyColumn(QStringLiteral("person"), QStringLiteral("id")), QStringLiteral("DataBase open fail."));
    QVERIFY(c->reservedOperation(1, 2, 3) == nullptr);
    // The statements the Qt SQL back end leaves to the other back end.
    QVERIFY(c->dropTable() && c->createTable("t", {"a"}) && c->insertRecord("t", {"a"}, {"1"}));
    QCOMPARE(c->countColumnValues("t", "a"), 0);
    QVERIFY(c->loadTable("t").isEmpty());
}

void TestSqlQtDatabase::openFailure()
{
    Connection c(new SqlQtDatabase);
    c->kind = QStringLiteral("Oracle");
    c->databaseName = QStringLiteral("orcl");
    // The driver is not packaged: its open fails with the driver's text.
    QCOMPARE(c->open(), QStringLiteral("Driver not loaded"));
    QVERIFY(!c->isOpen);
    const QString name = c->connectionName();
    QVERIFY(QSqlDatabase::contains(name));
    c->close();
    QVERIFY(!QSqlDatabase::contains(name));

    Connection d(new SqlQtDatabase);
    d->kind = QStringLiteral("SQLite3");
    d->databaseName = dir->filePath(QStringLiteral("missing/dir/x.sqlite"));
    QVERIFY(!d->open().isEmpty());
    QCOMPARE(d->driverLabel, QStringLiteral("SQLite3"));
}

void TestSqlQtDatabase::schemaAndValues()
{
    Connection c = openSqlite();
    QCOMPARE(c->lastError(), QString());
    QVERIFY(c->isOpen);
    QCOMPARE(c->databaseKind(), QStringLiteral("SQLite3"));
    QVERIFY(c->connectionName() != QStringLiteral("vortan_db_session"));
    QStringList tables = c->tableNames();
    tables.sort();
    QCOMPARE(tables, QStringList({"codes", "empty", "names", "person", "sqlite_sequence"}));

    const auto types = c->fieldTypes(QStringLiteral("person"));
    QCOMPARE(types.size(), 4);
    QCOMPARE(types.at(0), qMakePair(QStringLiteral("id"), int(QVariant::Int)));
    QCOMPARE(types.at(2), qMakePair(QStringLiteral("photo"), int(QVariant::ByteArray)));
    // Every field counts as a text field; only byte arrays as pictures.
    QCOMPARE(c->textFieldNames(QStringLiteral("person")), QStringList({"id", "name", "photo", "born"}));
    QCOMPARE(c->binaryFieldNames(QStringLiteral("person")), QStringList({"photo"}));

    QCOMPARE(c->rowCount(QStringLiteral("person")), 3);
    QCOMPARE(c->rowCount(QStringLiteral("nothing")), 0);
    QCOMPARE(c->value(QStringLiteral("person"), QStringLiteral("name"), 1), QVariant(QStringLiteral("Bob")));
    QCOMPARE(c->value(QStringLiteral("person"), QStringLiteral("name"), 3), QVariant(QStringLiteral("")));
    QCOMPARE(c->value(QStringLiteral("person"), QStringLiteral("born"), 1), QVariant(QStringLiteral("")));
    QCOMPARE(c->columnValuesCounted(QStringLiteral("person"), QStringLiteral("name")), QStringList({"Ann", "Bob", "Cy"}));
    QCOMPARE(c->rowValues(QStringLiteral("person"), 2, 2), QStringList({"3", "Cy"}));
    QVERIFY(c->rowValues(QStringLiteral("person"), 0, 0).isEmpty());
    QCOMPARE(c->rowValues(QStringLiteral("person"), 2, 7), QStringList({"", ""}));

    const QImage red = c->imageValue(QStringLiteral("person"), QStringLiteral("photo"), 0).value<QImage>();
    QCOMPARE(red.size(), QSize(3, 2));
    QCOMPARE(QColor(red.pixel(1, 1)), QColor(Qt::red));
    QVERIFY(c->imageValue(QStringLiteral("person"), QStringLiteral("photo"), 1).value<QImage>().isNull());
    QVERIFY(c->imageValue(QStringLiteral("person"), QStringLiteral("photo"), 2).value<QImage>().isNull());

    QVERIFY(c->execute(QStringLiteral("INSERT INTO person (name) VALUES ('Dee')")));
    QVERIFY(!c->execute(QStringLiteral("INSERT INTO nowhere VALUES (1)")));
    QCOMPARE(sqlite3(QStringLiteral("SELECT group_concat(name) FROM person")), QStringLiteral("Ann,Bob,Cy,Dee"));
}

void TestSqlQtDatabase::quotedNamesStayOneIdentifier()
{
    sqlite3(QStringLiteral("CREATE TABLE \"we`ird]\" (\"a`b\" TEXT); INSERT INTO \"we`ird]\" VALUES ('ok');"));
    QCOMPARE(SqlQtDatabase::wholeTableStatement(QStringLiteral("MySQL"), QStringLiteral("we`ird]")),
             QStringLiteral("SELECT * FROM `we``ird]`"));
    QCOMPARE(SqlQtDatabase::wholeTableStatement(QStringLiteral("Microsoft SQL Server"), QStringLiteral("we`ird]")),
             QStringLiteral("SELECT * FROM [we`ird]]]"));
    QCOMPARE(SqlQtDatabase::wholeTableStatement(QStringLiteral("Oracle"), QStringLiteral("PEOPLE")),
             QStringLiteral("SELECT * FROM PEOPLE "));
    // Oracle names stand bare: anything but a plain identifier is refused.
    QVERIFY(SqlQtDatabase::wholeTableStatement(QStringLiteral("Oracle"), QStringLiteral("x; DROP TABLE y")).isEmpty());

    Connection c = openSqlite();
    QCOMPARE(c->value(QStringLiteral("we`ird]"), QStringLiteral("a`b"), 0), QVariant(QStringLiteral("ok")));
    QCOMPARE(c->rowCount(QStringLiteral("person` WHERE 0 --")), 0);
    QVERIFY(c->updateValue(QStringLiteral("we`ird]"), QStringLiteral("a`b"), "ok", QStringLiteral("a`b"), "fine"));
    QCOMPARE(sqlite3(QStringLiteral("SELECT * FROM \"we`ird]\"")), QStringLiteral("fine"));
}

void TestSqlQtDatabase::updateValueAnswersWhetherTaken()
{
    Connection c = openSqlite();
    QVERIFY(c->updateValue(QStringLiteral("person"), QStringLiteral("id"), 2, QStringLiteral("name"), "Bobby"));
    QCOMPARE(sqlite3(QStringLiteral("SELECT name FROM person WHERE id = 2")), QStringLiteral("Bobby"));
    // A key that no row holds: taken, nothing changed.
    QVERIFY(c->updateValue(QStringLiteral("person"), QStringLiteral("id"), 99, QStringLiteral("name"), "x"));
    QVERIFY(!c->updateValue(QStringLiteral("person"), QStringLiteral("id"), 2, QStringLiteral("nope"), "x"));
    QVERIFY(!c->updateValue(QStringLiteral("nowhere"), QStringLiteral("id"), 2, QStringLiteral("name"), "x"));
    QVERIFY(!c->updateValue(QString(), QStringLiteral("id"), 2, QStringLiteral("name"), "x"));
    QVERIFY(!c->updateValue(QStringLiteral("person"), QStringLiteral("id"), 2, QString(), "x"));
    QCOMPARE(sqlite3(QStringLiteral("SELECT group_concat(name) FROM person")), QStringLiteral("Ann,Bobby,Cy"));
}

void TestSqlQtDatabase::checks()
{
    Connection c = openSqlite();
    QList<QVariant> values;
    QCOMPARE(c->checkColumn(QStringLiteral("person"), QStringLiteral("name"), values), QString());
    QCOMPARE(values, QList<QVariant>({"Ann", "Bob", "Cy"}));
    QCOMPARE(c->checkColumn(QStringLiteral("empty"), QStringLiteral("v"), values), QStringLiteral("DataBase record is empty."));
    QCOMPARE(c->checkKeyColumn(QStringLiteral("empty"), QStringLiteral("id")), QStringLiteral("DataBase record is empty."));
    QCOMPARE(c->checkKeyColumn(QStringLiteral("codes"), QStringLiteral("code")),
             QStringLiteral("Primatykey record formal error."));
    QCOMPARE(c->checkKeyColumn(QStringLiteral("person"), QStringLiteral("missing")),
             QStringLiteral("Primatykey record formal error."));
    // SQLite hands integers out as 64-bit values: not a key of type 2.
    QCOMPARE(c->checkKeyColumn(QStringLiteral("person"), QStringLiteral("id")),
             QStringLiteral("Primatykey record formal error."));
}

void TestSqlQtDatabase::closeResetsAndRemovesConnection()
{
    Connection c = openSqlite();
    QPointer<QAbstractTableModel> model = c->tableModel(QStringLiteral("person"));
    QVERIFY(model);
    const QString name = c->connectionName();
    c->close();
    QVERIFY(!model);
    QVERIFY(!QSqlDatabase::contains(name));
    QVERIFY(!c->isOpen);
    QVERIFY(c->kind.isEmpty() && c->databaseName.isEmpty() && c->driverLabel.isEmpty());
    QCOMPARE(c->port, -1);
    QVERIFY(c->integratedSecurity);
    // The reset kind is looked up as an ODBC data source without a driver.
    QCOMPARE(c->databaseKind(), QStringLiteral("Microsoft SQL Server"));
    QCOMPARE(c->rowCount(QStringLiteral("person")), 0);
    QVERIFY(!c->updateValue(QStringLiteral("person"), "id", 1, "name", "x"));
}

void TestSqlQtDatabase::otherThreadGetsNothing()
{
    Connection c = openSqlite();
    int rows = -1;
    QStringList tables{QStringLiteral("x")};
    bool updated = true;
    std::thread other([&] {
        rows = c->rowCount(QStringLiteral("person"));
        tables = c->tableNames();
        updated = c->updateValue(QStringLiteral("person"), "id", 1, "name", "x");
    });
    other.join();
    QCOMPARE(rows, 0);
    QVERIFY(tables.isEmpty());
    QVERIFY(!updated);
    QCOMPARE(c->rowCount(QStringLiteral("person")), 3);
}

void TestSqlQtDatabase::tableModelIsReplaced()
{
    Connection c = openSqlite();
    QPointer<QAbstractTableModel> first = c->tableModel(QStringLiteral("person"));
    QVERIFY(first);
    QCOMPARE(first->columnCount(), 4);
    QCOMPARE(first->rowCount(), 3);
    QPointer<QAbstractTableModel> second = c->tableModel(QStringLiteral("codes"));
    QVERIFY(!first);
    QVERIFY(second);
    QVERIFY(c->tableModel(QString()) == nullptr);
    QVERIFY(!second);
}

void TestSqlQtDatabase::accessPictureScan()
{
    QImage green(6, 3, QImage::Format_RGB32);
    green.fill(Qt::green);
    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(green.save(&buffer, "BMP"));
    }
    // An OLE header of 78 bytes (holding a stray "BM" whose size lies past
    // the end) before the bitmap.
    QByteArray ole(78, '\x20');
    ole.replace(10, 6, QByteArray("BM\xff\xff\x00\x00", 6));
    const QByteArray wrapped = ole + bmp + QByteArray("trailer");
    const QByteArray cut = accessOleBitmapBytes(wrapped);
    QCOMPARE(cut, bmp);
    QCOMPARE(imageFromAccessOleBytes(wrapped).convertToFormat(QImage::Format_RGB32), green);
    // The outside reader names what was cut out.
    QFile out(dir->filePath(QStringLiteral("cut.bmp")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(cut);
    out.close();
    QProcess file;
    file.start(QStringLiteral("file"), {QStringLiteral("-b"), out.fileName()});
    QVERIFY(file.waitForFinished(30000));
    QVERIFY(file.readAll().startsWith("PC bitmap"));

    const QList<QByteArray> none = {
        QByteArray(),
        QByteArray("B"),
        QByteArray("xxBM"),            // the signature at the very end
        QByteArray("xxBM\x10\x00"),    // size bytes past the end
        ole + bmp.left(bmp.size() - 1), // the bitmap is one byte short of its size
        QByteArray(200, '\0'),
    };
    for (const QByteArray &bytes : none) {
        QVERIFY(imageFromAccessOleBytes(bytes).isNull());
        QVERIFY(accessOleBitmapBytes(bytes).isEmpty());
    }
}

void TestSqlQtDatabase::modelStatements()
{
    Connection c = openSqlite();
    const QSqlDatabase db = QSqlDatabase::database(c->connectionName(), false);
    // SQLite reads the bracket form too, so the SQL Server dialect runs here.
    QtDBTabelModel server(QStringLiteral("Microsoft SQL Server"), db);
    QVERIFY(server.setTable(QStringLiteral("codes")));
    server.sort(1, Qt::DescendingOrder);
    QCOMPARE(server.selectStatement(), QStringLiteral("SELECT [code], [v] FROM [codes] ORDER BY [v]  DESC "));
    QCOMPARE(server.rowCount(), 1);

    QtDBTabelModel mysql(QStringLiteral("MySQL"), db);
    QVERIFY(mysql.setTable(QStringLiteral("person")));
    mysql.sort(0, Qt::AscendingOrder);
    QCOMPARE(mysql.selectStatement(),
             QStringLiteral("SELECT `id`, `name`, `photo`, `born` FROM `person` ORDER BY `id` ASC "));
    QSqlRecord r = db.record(QStringLiteral("person"));
    QCOMPARE(mysql.insertStatement(r, true), QStringLiteral("INSERT INTO `person` (`name`, `photo`, `born`) VALUES (?, ?, ?)"));

    QtDBTabelModel oracle(QStringLiteral("Oracle"), db);
    QVERIFY(oracle.setTable(QStringLiteral("person")));
    QCOMPARE(oracle.selectStatement(), QStringLiteral("SELECT id, name, photo, born FROM person"));
    QCOMPARE(oracle.updateStatement(r, true), QStringLiteral("UPDATE person SET name=?, photo=?, born=?"));

    QtDBTabelModel missing(QStringLiteral("SQLite3"), db);
    QVERIFY(!missing.setTable(QStringLiteral("nothing")));
    QCOMPARE(missing.lastError().driverText(), QStringLiteral("Unable to find table nothing"));
    QCOMPARE(missing.rowCount(), 0);
}

void TestSqlQtDatabase::modelEditsAndCheckStates()
{
    Connection c = openSqlite();
    QtDBTabelModel model(QStringLiteral("SQLite3"), QSqlDatabase::database(c->connectionName(), false));
    QVERIFY(model.setTable(QStringLiteral("person")));
    QCOMPARE(model.checkState(0), 0);
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);
    QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsUserCheckable));
    QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    QVERIFY(!model.data(model.index(0, 0), Qt::CheckStateRole).isValid());
    QVERIFY(!model.data(model.index(0, 1), Qt::ToolTipRole).isValid());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The value the cell holds: true, nothing written.
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("Ann")));
    QCOMPARE(changed.count(), 0);
    QVERIFY(model.setData(model.index(1, 1), QStringLiteral("Bea")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(sqlite3(QStringLiteral("SELECT group_concat(name) FROM person")), QStringLiteral("Ann,Bea,Cy"));
    QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("Bea"));

    QVERIFY(model.setData(model.index(2, 0), 2, Qt::CheckStateRole));
    QCOMPARE(model.checkState(2), 2);
    emit model.signalToggleSelect();
    QCOMPARE(model.checkState(2), 0);
    QCOMPARE(model.checkState(0), 2);
    emit model.signalSelectNone(false);
    QCOMPARE(model.checkState(0), 0);
    emit model.signalSelectAll(true);
    QCOMPARE(model.checkState(1), 2);
    // The same table keeps the check states; another one clears them.
    QVERIFY(model.setTable(QStringLiteral("person")));
    QCOMPARE(model.checkState(1), 2);
    QVERIFY(model.setTable(QStringLiteral("codes")));
    QCOMPARE(model.checkState(0), 0);
    QCOMPARE(model.checkState(1), -1);
}

void TestSqlQtDatabase::modelFailedWritesAnswerFalse()
{
    sqlite3(QStringLiteral("CREATE TRIGGER no_write BEFORE UPDATE ON person BEGIN SELECT RAISE(ABORT, 'read only'); END;"
                           "CREATE TRIGGER no_add BEFORE INSERT ON person BEGIN SELECT RAISE(ABORT, 'no add'); END;"));
    Connection c = openSqlite();
    QtDBTabelModel model(QStringLiteral("SQLite3"), QSqlDatabase::database(c->connectionName(), false));
    QVERIFY(model.setTable(QStringLiteral("person")));
    QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("Zed")));
    QVERIFY(model.lastError().text().contains(QStringLiteral("read only")));
    QVERIFY(!model.insertRows(model.rowCount(), 1));
    QVERIFY(model.lastError().text().contains(QStringLiteral("no add")));
    QCOMPARE(sqlite3(QStringLiteral("SELECT group_concat(name) FROM person")), QStringLiteral("Ann,Bob,Cy"));
    QVERIFY(!model.insertRows(-1, 1));
    QVERIFY(!model.insertRows(0, 0));
}

void TestSqlQtDatabase::modelInsertsOneRecord()
{
    Connection c = openSqlite();
    QtDBTabelModel model(QStringLiteral("SQLite3"), QSqlDatabase::database(c->connectionName(), false));
    QVERIFY(model.setTable(QStringLiteral("person")));
    QVERIFY(model.insertRows(model.rowCount(), 3));
    QCOMPARE(sqlite3(QStringLiteral("SELECT count(*) FROM person")), QStringLiteral("4"));
    QCOMPARE(sqlite3(QStringLiteral("SELECT id, quote(name) FROM person WHERE id = 4")), QStringLiteral("4|''"));
    QCOMPARE(model.rowCount(), 4);
}

QTEST_GUILESS_MAIN(TestSqlQtDatabase)
#include "tst_sql_qt_database.moc"
