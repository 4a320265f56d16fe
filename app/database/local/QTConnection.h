#pragma once

#include <QSqlDatabase>
#include <QString>

// Settings handed to QTConnection::setSettings.
struct ConnectionSettings
{
    QString databaseName; // SQLite: file path; ODBC: connection string or DSN
    QString kind;         // "MySQL", "ODBC", "SQLite3" or "Oracle"
    QString userName;
    QString password;
    QString hostName;
    int port = -1;        // -1: the driver's default
};

// A database opened through Qt SQL from a small settings record.
// No virtual destructor: never deleted through this type.
class DatabaseConnection
{
public:
    virtual QString open() = 0;
    virtual void close() = 0;

protected:
    DatabaseConnection() = default;
    ~DatabaseConnection() = default;
    DatabaseConnection(const DatabaseConnection &) = default;
    DatabaseConnection &operator=(const DatabaseConnection &) = default;

    QString databaseName;
    QString kind;
    QString userName;
    QString password;
    QString hostName;
    int port = -1;
    bool opened = false;
};

class QTConnection : public DatabaseConnection
{
public:
    QTConnection();
    ~QTConnection();
    QTConnection(const QTConnection &) = delete;
    QTConnection &operator=(const QTConnection &) = delete;

    void setSettings(const ConnectionSettings &settings);
    void setConnectionName(const QString &name);
    QString name() const { return connectionName; }

    // Empty on success, else the driver's error text. Every open registers
    // the Qt connection under a fresh name (the open's time to the second
    // plus a process-wide sequence number), so two connections opened in the
    // same second never share one Qt connection.
    QString open() override;
    // Closes the handle and forgets the settings.
    void close() override;
    virtual QSqlDatabase database() const;

    bool isOpen() const { return opened; }
    QString settingsKind() const { return kind; }
    QString settingsDatabaseName() const { return databaseName; }
    QString settingsUserName() const { return userName; }
    QString settingsPassword() const { return password; }
    QString settingsHostName() const { return hostName; }
    int settingsPort() const { return port; }

    // The Qt driver name of a kind text ("" for an unknown kind).
    static QString driverName(const QString &kind);

    // Drops the handle and removes its Qt connection from the registry.
    // For connections that must be gone before the application object is
    // destroyed (the program-wide one).
    void release();

private:
    QSqlDatabase db;
    QString connectionName;
};
