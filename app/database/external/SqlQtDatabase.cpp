#include "database/external/SqlQtDatabase.h"

#include "common/tools/Tools.h"
#include "database/external/AccessPicture.h"
#include "database/external/QtDBTabelModel.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QThread>

#include <atomic>

namespace {
std::atomic<quint64> openSequence{0};
std::atomic<quint64> threadSequence{0};

bool hasRowLimit(const QString &effectiveKind)
{
    return effectiveKind == QLatin1String("SQLite3") || effectiveKind == QLatin1String("MySQL");
}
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

QString SqlQtDatabase::threadConnectionName()
{
    QThread *current = QThread::currentThread();
    if (current == owner || !registered)
        return m_connectionName;
    QMutexLocker lock(&threadLock);
    const auto found = threadConnections.constFind(current);
    if (found != threadConnections.constEnd())
        return found->name;
    ThreadConnection connection;
    connection.name = m_connectionName + QStringLiteral("#thread") + QString::number(++threadSequence);
    {
        // Made on this thread, so its driver belongs to it.
        QSqlDatabase db = QSqlDatabase::cloneDatabase(m_connectionName, connection.name);
        if (!db.open())
            qInfo().noquote() << "external database: no connection for a worker thread:" << db.lastError().text();
    }
    // Removed on the finishing thread itself, before it ends.
    connection.finishedHook = QObject::connect(
        current, &QThread::finished, this, [this, current] { dropThreadConnection(current); },
        Qt::DirectConnection);
    threadConnections.insert(current, connection);
    return connection.name;
}

QSqlDatabase SqlQtDatabase::handle()
{
    return QSqlDatabase::database(threadConnectionName(), false);
}

void SqlQtDatabase::dropThreadConnection(QThread *thread)
{
    ThreadConnection connection;
    {
        QMutexLocker lock(&threadLock);
        const auto found = threadConnections.find(thread);
        if (found == threadConnections.end())
            return;
        connection = *found;
        threadConnections.erase(found);
    }
    QObject::disconnect(connection.finishedHook);
    QSqlDatabase::removeDatabase(connection.name);
}

void SqlQtDatabase::dropThreadConnections()
{
    QHash<QThread *, ThreadConnection> all;
    {
        QMutexLocker lock(&threadLock);
        all.swap(threadConnections);
    }
    for (const ThreadConnection &connection : qAsConst(all)) {
        QObject::disconnect(connection.finishedHook);
        QSqlDatabase::removeDatabase(connection.name);
    }
}

int SqlQtDatabase::threadConnectionCount() const
{
    QMutexLocker lock(&threadLock);
    return threadConnections.size();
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
    dropThreadConnections();
    {
        QMutexLocker lock(&threadLock);
        knownTables.clear();
    }
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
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
    const QString description = Tools::dataSourceDriver(databaseName);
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
    return threadConnectionName();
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

QString SqlQtDatabase::tableTarget(QSqlDatabase &db, const QString &table, const QString &effectiveKind)
{
    if (table.isEmpty())
        return QString();
    if (!hasRowLimit(effectiveKind))
        return QtDBTabelModel::quoted(effectiveKind, table);
    // Both take table names without regard to case, as the whole-table
    // statement did.
    const QString key = table.toLower();
    bool known;
    {
        QMutexLocker lock(&threadLock);
        known = knownTables.contains(key);
    }
    if (!known) {
        // A miss asks the database again: tables made after the open count.
        QSet<QString> names;
        for (const QString &name : db.tables(QSql::Tables) + db.tables(QSql::Views))
            names.insert(name.toLower());
        QMutexLocker lock(&threadLock);
        knownTables = names;
        known = knownTables.contains(key);
    }
    if (!known || !db.driver())
        return QString();
    return db.driver()->escapeIdentifier(table, QSqlDriver::TableName);
}

bool SqlQtDatabase::selectWholeTable(QSqlQuery &query, const QString &table, const QString &effectiveKind)
{
    QSqlDatabase db = handle();
    const QString target = tableTarget(db, table, effectiveKind);
    if (target.isEmpty())
        return false;
    query = QSqlQuery(db);
    query.setForwardOnly(true);
    const QString sql = effectiveKind == QLatin1String("Oracle")
        ? QStringLiteral("SELECT * FROM ") + target + QLatin1Char(' ')
        : QStringLiteral("SELECT * FROM ") + target;
    return query.exec(sql);
}

bool SqlQtDatabase::readRow(const QString &table, int row, QSqlRecord *out, const QString &effectiveKind)
{
    if (row < 0)
        return false;
    QSqlDatabase db = handle();
    const QString target = tableTarget(db, table, effectiveKind);
    if (target.isEmpty())
        return false;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (hasRowLimit(effectiveKind)) {
        // The same scan as the whole-table statement, stopped at the row.
        if (!query.prepare(QStringLiteral("SELECT * FROM ") + target + QStringLiteral(" LIMIT 1 OFFSET ?")))
            return false;
        query.addBindValue(row);
        if (!query.exec() || !query.next())
            return false;
    } else {
        if (!selectWholeTable(query, table, effectiveKind))
            return false;
        for (int i = 0; i <= row; ++i) {
            if (!query.next())
                return false;
        }
    }
    *out = query.record();
    return true;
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
    QSqlRecord record;
    const QString effective = fieldCount > 0 ? databaseKind() : QString();
    if (fieldCount > 0)
        readRow(table, row, &record, effective);
    for (int column = 0; column < fieldCount; ++column)
        values << textOf(record.value(column), effective);
    return values;
}

QList<QStringList> SqlQtDatabase::rowBlock(const QString &table, int fieldCount, int first, int count)
{
    QList<QStringList> rows;
    if (!usable() || table.isEmpty() || first < 0 || count <= 0)
        return rows;
    const QString effective = databaseKind();
    QSqlDatabase db = handle();
    const QString target = tableTarget(db, table, effective);
    if (target.isEmpty())
        return rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    int skip = first;
    if (hasRowLimit(effective)) {
        if (!query.prepare(QStringLiteral("SELECT * FROM ") + target + QStringLiteral(" LIMIT ? OFFSET ?")))
            return rows;
        query.addBindValue(count);
        query.addBindValue(first);
        if (!query.exec())
            return rows;
        skip = 0;
    } else if (!selectWholeTable(query, table, effective)) {
        return rows;
    }
    for (; skip > 0; --skip)
        if (!query.next())
            return rows;
    const int width = query.record().count();
    while (rows.size() < count && query.next()) {
        QStringList values;
        for (int column = 0; column < fieldCount; ++column)
            values << (column < width ? textOf(query.value(column), effective) : QString());
        rows.append(values);
    }
    return rows;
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
    const QString effective = databaseKind();
    QSqlQuery query;
    if (!selectWholeTable(query, table, effective))
        return values;
    const int field = query.record().indexOf(column);
    while (query.next())
        values << textOf(field < 0 ? QVariant() : query.value(field), effective);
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
    if (!registered)
        return false;
    QSqlQuery q(handle());
    return q.exec(statement);
}

int SqlQtDatabase::rowCount(const QString &table)
{
    // After close there is nothing to ask.
    if (!registered || !queryModel)
        return 0;
    const QString effective = databaseKind();
    QSqlDatabase db = handle();
    const QString target = tableTarget(db, table, effective);
    if (target.isEmpty())
        return 0;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + target) || !query.next())
        return 0;
    return query.value(0).toInt();
}

QVariant SqlQtDatabase::value(const QString &table, const QString &column, int row)
{
    if (!usable() || table.isEmpty() || column.isEmpty())
        return QVariant(QString());
    const QString effective = databaseKind();
    QSqlRecord record;
    if (!readRow(table, row, &record, effective))
        return QVariant(QStringLiteral(""));
    return QVariant(textOf(record.value(column), effective));
}

QHash<QString, QString> SqlQtDatabase::rowTexts(const QString &table, int row)
{
    QHash<QString, QString> texts;
    if (!usable() || table.isEmpty())
        return texts;
    const QString effective = databaseKind();
    QSqlRecord record;
    if (!readRow(table, row, &record, effective)) {
        // A row outside the table: every field reads as an empty text.
        for (const QString &field : textFieldNames(table))
            texts.insert(field, QStringLiteral(""));
        return texts;
    }
    for (int i = 0; i < record.count(); ++i)
        texts.insert(record.fieldName(i), textOf(record.value(i), effective));
    return texts;
}

QVariant SqlQtDatabase::imageValue(const QString &table, const QString &column, int row)
{
    if (!usable() || table.isEmpty() || column.isEmpty())
        return QVariant(QImage());
    QSqlRecord record;
    if (!readRow(table, row, &record, databaseKind()))
        return QVariant(QImage());
    const QByteArray bytes = record.value(column).toByteArray();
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
    QSqlQuery query;
    if (!selectWholeTable(query, table, databaseKind()) || !query.next())
        return QObject::tr("DataBase record is empty.");
    do {
        if (query.record().value(column).type() != QVariant::Int)
            return QObject::tr("Primatykey record formal error.");
    } while (query.next());
    return QString();
}

QString SqlQtDatabase::checkColumn(const QString &table, const QString &column, QList<QVariant> &values)
{
    if (!usable())
        return QObject::tr("DataBase open fail.");
    QSqlQuery query;
    if (!selectWholeTable(query, table, databaseKind()) || !query.next())
        return QObject::tr("DataBase record is empty.");
    do
        values << query.record().value(column);
    while (query.next());
    return QString();
}
