#include "database/local/QTConnection.h"

#include <QDateTime>
#include <QSqlError>

#include <atomic>

namespace {
std::atomic<quint64> connectionSequence{0};

QString timeStampName()
{
    return QDateTime::currentDateTime().toString(Qt::ISODate);
}
} // namespace

QTConnection::QTConnection()
    : connectionName(timeStampName())
{
}

QTConnection::~QTConnection() = default;

void QTConnection::setSettings(const ConnectionSettings &settings)
{
    databaseName = settings.databaseName;
    kind = settings.kind;
    userName = settings.userName;
    password = settings.password;
    hostName = settings.hostName;
    port = settings.port;
}

void QTConnection::setConnectionName(const QString &name)
{
    connectionName = name;
}

QString QTConnection::driverName(const QString &kind)
{
    if (kind == QLatin1String("MySQL"))
        return QStringLiteral("QMYSQL");
    if (kind == QLatin1String("ODBC"))
        return QStringLiteral("QODBC3");
    if (kind == QLatin1String("SQLite3"))
        return QStringLiteral("QSQLITE");
    if (kind == QLatin1String("Oracle"))
        return QStringLiteral("QOCI");
    return QString();
}

QString QTConnection::open()
{
    const QString driver = driverName(kind);
    // The time of the open names the connection; the sequence number keeps
    // two opens within one second apart.
    connectionName = timeStampName() + QLatin1Char('#') + QString::number(++connectionSequence);

    if (QSqlDatabase::contains(connectionName))
        db = QSqlDatabase::database(connectionName, false);
    else
        db = QSqlDatabase::addDatabase(driver, connectionName);

    if (kind == QLatin1String("MySQL"))
        db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=3"));
    else if (kind == QLatin1String("ODBC"))
        db.setConnectOptions(QStringLiteral("SQL_ATTR_CONNECTION_TIMEOUT=3"));
    else if (kind == QLatin1String("SQLite3"))
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));

    db.setHostName(hostName);
    db.setPort(port);
    db.setDatabaseName(databaseName);
    db.setUserName(userName);
    db.setPassword(password);

    if (db.open()) {
        opened = true;
        return QString();
    }
    QString error = db.lastError().databaseText();
    if (error.isEmpty())
        error = db.lastError().driverText();
    if (error.isEmpty())
        error = QStringLiteral("Driver not loaded");
    return error;
}

void QTConnection::close()
{
    if (db.isOpen() || db.isValid())
        db.close();
    databaseName.clear();
    kind.clear();
    userName.clear();
    password.clear();
    hostName.clear();
    port = -1;
    opened = false;
}

QSqlDatabase QTConnection::database() const
{
    return db;
}

void QTConnection::release()
{
    close();
    const QString name = db.connectionName();
    db = QSqlDatabase();
    if (!name.isEmpty() && QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
}
