#pragma once

#include "database/transfer/ExportExcelObject.h"

#include <QString>

#include <functional>
#include <memory>

class SqlProtocol;

// Settings of the server import sources (group "importSourceSettings").
struct ImportSourceSettings
{
    QString mySqlHost = QStringLiteral("127.0.0.1");
    int mySqlPort = 3307;
    QString mySqlUser = QStringLiteral("root");
    QString mySqlPassword; // no built-in value
    QString mySqlDatabase = QStringLiteral("new_schema");
    QString sqlServerHost; // no built-in value
    int sqlServerPort = 1433;
    QString sqlServerDatabase = QStringLiteral("trunk_debug");

    // Reads the group from an INI file; a key that is missing keeps its
    // default, the password is taken only when present. Never written here.
    static ImportSourceSettings read(const QString &iniFile);
};

// The two connections of a client-information tab widget: the source through
// which tables are browsed and imported, and the Excel export. The widget owns
// one and forwards to it.
class InfoTabConnections
{
public:
    InfoTabConnections();
    ~InfoTabConnections();
    InfoTabConnections(const InfoTabConnections &) = delete;
    InfoTabConnections &operator=(const InfoTabConnections &) = delete;

    // Each replaces the source connection; false when it did not open
    // (lastError then holds the back end's text).
    bool openExcelSource(const QString &path);
    bool openAccessSource(const QString &path);
    bool openSqliteSource(const QString &path);
    bool openMySqlSource(const QString &path);
    bool openSqlServerSource(const QString &path);

    SqlProtocol *sqlProtocol() const { return sourceConnection.get(); }
    QString lastError() const { return sourceError; }
    int connectResult() const { return m_connectResult; }
    void setConnectResult(int result) { m_connectResult = result; }
    void closeConnection();

    ExportExcelObject &excelExport() { return excelConnection; }

    // Where importSourceSettings are read from (default: Sconfig.ini in the
    // application directory).
    void setSettingsFile(const QString &iniFile) { settingsFile = iniFile; }

private:
    bool openSource(const QString &kind, const QString &databaseName, const QString &extendedOption,
                    const std::function<void(SqlProtocol &)> &fill);
    ImportSourceSettings settings() const;

    std::unique_ptr<SqlProtocol> sourceConnection;
    QString sourceError;
    ExportExcelObject excelConnection;
    int m_connectResult = 0;
    QString settingsFile;
};
