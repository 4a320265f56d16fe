#include "database/external/SqlQtDatabase.h"

#include "common/tools/Tools.h"
#include "database/external/AccessPicture.h"
#include "database/external/QtDBTabelModel.h"

#include <QDateTime>
#include <QDebug>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QThread>

#include <atomic>

namespace {
std::atomic<quint64> openSequence{0};
} // namespace

SqlQtDatabase::SqlQtDatabase()
    : QObject(nullptr)
    , queryModel(std::make_unique<QSqlQueryModel>())
    , owner(QThread::currentThread())
{
}

SqlQtDatabase::~SqlQtDatabase()
{
    // Owners close first; a forgotten close still leaves no connection behind.
    if (registered)
        close();
}

bool SqlQtDatabase::onOwnerThread() const
{
    if (QThread::currentThread() == owner)
        return true;
    qWarning() << "SqlQtDatabase used from a thread that did not open it";
    return false;
}

QSqlDatabase SqlQtDatabase::handle() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

QString SqlQtDatabase::open()
{
    owner = QThread::currentThread();
    QString driver;
    QString options;
    if (kind == QLatin1String("MySQL")) {
        driver = QStringLiteral("QMYSQL");
        driverLabel = QStringLiteral("MySQL Driver");
        options = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=3");
    } else if (kind == QLatin1String("ODBC")) {
        driver = QStringLiteral("QODBC3");
        driverLabel = QStringLiteral("ODBC Driver");
        options = QStringLiteral("SQL_ATTR_CONNECTION_TIMEOUT=3");
    } else if (kind == QLatin1String("SQLite3")) {
        driver = QStringLiteral("QSQLITE");
        driverLabel = QStringLiteral("SQLite3");
        options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000");
    } else if (kind == QLatin1String("Oracle")) {
        driver = QStringLiteral("QOCI");
    }
    if (registered)
        removeConnection();
    // The time of the open plus a sequence number: two opens in one second
    // never share a connection. "#ext" keeps the names apart from those of
    // QTConnection, which counts on its own (the local database's among them).
    m_connectionName = QDateTime::currentDateTime().toString(Qt::ISODate) + QStringLiteral("#ext")
        + QString::number(++openSequence);
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, m_connectionName);
    registered = true;
    if (!options.isEmpty())
        db.setConnectOptions(options);
    db.setHostName(hostName);
    db.setPort(port);
    db.setDatabaseName(databaseName);
    db.setUserName(userName);
    db.setPassword(password);
    isOpen = db.open();
    if (isOpen)
        return QString();
    QString error = db.lastError().databaseText();
    if (error.isEmpty())
        error = db.lastError().driverText();
    if (error.isEmpty())
        error = QStringLiteral("Driver not loaded");
    return error;
}

void SqlQtDatabase::removeConnection()
{
    {
        QSqlDatabase db = handle();
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    registered = false;
}

void SqlQtDatabase::close()
{
    if (!onOwnerThread())
        return;
    if (isOpen) {
        // Models and queries first: the connection goes only when nothing
        // uses it any more.
        delete activeTableModel.data();
        activeTableModel = nullptr;
        if (queryModel)
            queryModel->clear();
        queryModel.reset();
        isOpen = false;
        databaseName.clear();
        kind.clear();
        driverLabel.clear();
        userName.clear();
        password.clear();
        hostName.clear();
        port = -1;
        integratedSecurity = true;
    }
    if (registered)
        removeConnection();
}

QString SqlQtDatabase::databaseKind()
{
    if (kind == QLatin1String("MySQL") || kind == QLatin1String("SQLite3") || kind == QLatin1String("Oracle"))
        return kind;
    // An ODBC data source: its driver's description tells the product.
    Tools::odbcDataSourceNames(0);
    const QString description = Tools::dataSourceDrivers.value(databaseName);
    if (description.contains(QLatin1String("Microsoft Excel")))
        return QStringLiteral("Microsoft Excel");
    if (description.contains(QLatin1String("Microsoft Access")))
        return QStringLiteral("Microsoft Access");
    if (description.contains(QLatin1String("MySQL")))
        return QStringLiteral("MySQL");
    return QStringLiteral("Microsoft SQL Server");
}

QString SqlQtDatabase::connectionName()
{
    return m_connectionName;
}

QString SqlQtDatabase::wholeTableStatement(const QString &effectiveKind, const QString &table)
{
    const QString name = QtDBTabelModel::quoted(effectiveKind, table);
    if (name.isEmpty())
        return QString();
    if (effectiveKind == QLatin1String("Oracle"))
        return QStringLiteral("SELECT * FROM ") + name + QLatin1Char(' ');
    return QStringLiteral("SELECT * FROM ") + name;
}

bool SqlQtDatabase::readWholeTable(const QString &table)
{
    if (!queryModel || !onOwnerThread())
        return false;
    const QString sql = wholeTableStatement(databaseKind(), table);
    if (sql.isEmpty()) {
        queryModel->clear();
        return false;
    }
    queryModel->setQuery(sql, handle());
    while (queryModel->canFetchMore())
        queryModel->fetchMore();
    return !queryModel->lastError().isValid();
}

QString SqlQtDatabase::textOf(const QVariant &value, const QString &effectiveKind) const
{
    if (value.type() == QVariant::DateTime
        && (effectiveKind == QLatin1String("Microsoft Excel") || effectiveKind == QLatin1String("Microsoft Access")))
        return Tools::dateTimeText(value.toDateTime());
    return value.toString();
}

QStringList SqlQtDatabase::tableNames()
{
    if (!usable())
        return {};
    QSqlDatabase db = handle();
    QStringList names;
    if (databaseKind() == QLatin1String("Microsoft Excel"))
        names = db.tables(QSql::AllTables);
    else
        names = db.tables(QSql::Tables) + db.tables(QSql::Views);
    if (names.isEmpty() && kind == QLatin1String("Oracle")) {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("select table_name from user_tables"))) {
            while (q.next())
                names << q.value(0).toString();
        }
    }
    return names;
}

QVector<QPair<QString, int>> SqlQtDatabase::fieldTypes(const QString &table)
{
    QVector<QPair<QString, int>> types;
    if (!usable() || table.isEmpty())
        return types;
    const QSqlRecord record = handle().record(table);
    for (int i = 0; i < record.count(); ++i)
        types.append(qMakePair(record.fieldName(i), int(record.field(i).type())));
    return types;
}

QStringList SqlQtDatabase::textFieldNames(const QString &table)
{
    QStringList names;
    for (const auto &field : fieldTypes(table))
        names << field.first;
    return names;
}

QStringList SqlQtDatabase::binaryFieldNames(const QString &table)
{
    QStringList names;
    for (const auto &field : fieldTypes(table)) {
        if (field.second == QVariant::ByteArray)
            names << field.first;
    }
    return names;
}

QStringList SqlQtDatabase::loadTable(const QString &)
{
    return {};
}

QStringList SqlQtDatabase::rowValues(const QString &table, const int &fieldCount, int row)
{
    QStringList values;
    if (!usable() || table.isEmpty())
        return values;
    readWholeTable(table);
    for (int column = 0; column < fieldCount; ++column)
        values << queryModel->data(queryModel->index(row, column)).toString();
    return values;
}

QStringList SqlQtDatabase::columnValuesCounted(const QString &table, const QString &column)
{
    if (!usable() || table.isEmpty())
        return {};
    return columnValues(table, column, nullptr);
}

QStringList SqlQtDatabase::columnValues(const QString &table, const QString &column, int *)
{
    QStringList values;
    if (!usable() || table.isEmpty() || column.isEmpty())
        return values;
    if (!readWholeTable(table))
        return values;
    const QString effective = databaseKind();
    for (int row = 0; row < queryModel->rowCount(); ++row)
        values << textOf(queryModel->record(row).value(column), effective);
    return values;
}

int SqlQtDatabase::countColumnValues(const QString &, const QString &)
{
    return 0;
}

bool SqlQtDatabase::dropTable()
{
    return true;
}

bool SqlQtDatabase::createTable(const QString &, const QStringList &)
{
    return true;
}

bool SqlQtDatabase::insertRecord(const QString &, const QStringList &, const QStringList &)
{
    return true;
}

bool SqlQtDatabase::execute(const QString &statement)
{
    if (!onOwnerThread())
        return false;
    QSqlQuery q(handle());
    return q.exec(statement);
}

int SqlQtDatabase::rowCount(const QString &table)
{
    if (!queryModel || !readWholeTable(table))
        return 0;
    return queryModel->rowCount();
}

QVariant SqlQtDatabase::value(const QString &table, const QString &column, int row)
{
    if (!usable() || table.isEmpty() || column.isEmpty())
        return QVariant(QString());
    if (!readWholeTable(table) || row < 0 || row >= queryModel->rowCount())
        return QVariant(QStringLiteral(""));
    return QVariant(textOf(queryModel->record(row).value(column), databaseKind()));
}

QVariant SqlQtDatabase::imageValue(const QString &table, const QString &column, int row)
{
    if (!usable() || table.isEmpty() || column.isEmpty())
        return QVariant(QImage());
    if (!readWholeTable(table) || row < 0 || row >= queryModel->rowCount())
        return QVariant(QImage());
    const QByteArray bytes = queryModel->record(row).value(column).toByteArray();
    QImage image;
    if (databaseKind() == QLatin1String("Microsoft Access"))
        image = imageFromAccessOleBytes(bytes);
    else
        image.loadFromData(bytes);
    return QVariant(image);
}

QAbstractTableModel *SqlQtDatabase::tableModel(const QString &table)
{
    if (!onOwnerThread())
        return nullptr;
    if (activeTableModel) {
        activeTableModel->clear();
        delete activeTableModel.data();
        activeTableModel = nullptr;
    }
    if (!isOpen || table.isEmpty())
        return nullptr;
    auto *model = new QtDBTabelModel(databaseKind(), handle(), this);
    activeTableModel = model;
    model->clear();
    model->setTable(table);
    qDebug() << "table model columns:" << model->columnCount();
    return model;
}

void *SqlQtDatabase::reservedOperation(const QVariant &, const QVariant &, const QVariant &)
{
    return nullptr;
}

bool SqlQtDatabase::updateValue(const QString &table, const QString &keyColumn, const QVariant &keyValue,
                                const QString &column, const QVariant &newValue)
{
    if (!usable() || table.isEmpty() || column.isEmpty())
        return false;
    const QString effective = databaseKind();
    const QString t = QtDBTabelModel::quoted(effective, table);
    const QString c = QtDBTabelModel::quoted(effective, column);
    const QString k = QtDBTabelModel::quoted(effective, keyColumn);
    if (t.isEmpty() || c.isEmpty() || k.isEmpty())
        return false;
    QSqlQuery q(handle());
    qDebug() << "lastError1:" << (queryModel ? queryModel->lastError().text() : QString());
    bool ok = q.prepare(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + c + QStringLiteral(" = ? WHERE ") + k
                        + QStringLiteral(" = ?"));
    if (ok) {
        q.addBindValue(newValue.toString());
        q.addBindValue(keyValue.toString());
        ok = q.exec();
    }
    qDebug() << "lastError2:" << q.lastError().text();
    return ok;
}

QString SqlQtDatabase::checkKeyColumn(const QString &table, const QString &column)
{
    if (!usable())
        return QObject::tr("DataBase open fail.");
    if (!readWholeTable(table) || queryModel->rowCount() == 0)
        return QObject::tr("DataBase record is empty.");
    for (int row = 0; row < queryModel->rowCount(); ++row) {
        if (queryModel->record(row).value(column).type() != QVariant::Int)
            return QObject::tr("Primatykey record formal error.");
    }
    return QString();
}

QString SqlQtDatabase::checkColumn(const QString &table, const QString &column, QList<QVariant> &values)
{
    if (!usable())
        return QObject::tr("DataBase open fail.");
    if (!readWholeTable(table) || queryModel->rowCount() == 0)
        return QObject::tr("DataBase record is empty.");
    for (int row = 0; row < queryModel->rowCount(); ++row)
        values << queryModel->record(row).value(column);
    return QString();
}
