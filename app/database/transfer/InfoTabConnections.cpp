#include "database/transfer/InfoTabConnections.h"

#include "common/tools/Tools.h"
#include "database/external/SqlOLEDB.h"
#include "database/external/SqlProtocolFactory.h"

#include <QSettings>

ImportSourceSettings ImportSourceSettings::read(const QString &iniFile)
{
    ImportSourceSettings s;
    QSettings ini(iniFile, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("importSourceSettings"));
    s.mySqlHost = ini.value(QStringLiteral("mySqlHost"), s.mySqlHost).toString();
    s.mySqlPort = ini.value(QStringLiteral("mySqlPort"), s.mySqlPort).toInt();
    s.mySqlUser = ini.value(QStringLiteral("mySqlUser"), s.mySqlUser).toString();
    if (ini.contains(QStringLiteral("mySqlPassword")))
        s.mySqlPassword = ini.value(QStringLiteral("mySqlPassword")).toString();
    s.mySqlDatabase = ini.value(QStringLiteral("mySqlDatabase"), s.mySqlDatabase).toString();
    s.sqlServerHost = ini.value(QStringLiteral("sqlServerHost"), s.sqlServerHost).toString();
    s.sqlServerPort = ini.value(QStringLiteral("sqlServerPort"), s.sqlServerPort).toInt();
    s.sqlServerDatabase = ini.value(QStringLiteral("sqlServerDatabase"), s.sqlServerDatabase).toString();
    ini.endGroup();
    return s;
}

InfoTabConnections::InfoTabConnections() = default;

InfoTabConnections::~InfoTabConnections()
{
    closeConnection();
}

void InfoTabConnections::closeConnection()
{
    if (!sourceConnection)
        return;
    sourceConnection->close();
    sourceConnection.reset();
}

ImportSourceSettings InfoTabConnections::settings() const
{
    return ImportSourceSettings::read(settingsFile.isEmpty()
                                          ? Tools::applicationDirectory + QStringLiteral("/Sconfig.ini")
                                          : settingsFile);
}

bool InfoTabConnections::openSource(const QString &kind, const QString &databaseName, const QString &extendedOption,
                                    const std::function<void(SqlProtocol &)> &fill)
{
    closeConnection();
    sourceConnection.reset(createSqlProtocol(kind));
    if (!sourceConnection)
        return false;
    sourceConnection->kind = kind;
    sourceConnection->databaseName = databaseName;
    if (fill)
        fill(*sourceConnection);
    if (!extendedOption.isEmpty())
        if (auto *oledb = dynamic_cast<SqlOLEDB *>(sourceConnection.get()))
            oledb->setExtendedOption(extendedOption);
    const QString error = sourceConnection->open();
    sourceConnection->setLastError(error);
    if (error.isEmpty())
        return true;
    sourceError = error;
    return false;
}

bool InfoTabConnections::openExcelSource(const QString &path)
{
    return openSource(QStringLiteral("Microsoft Excel"), path, QStringLiteral("2"), nullptr);
}

bool InfoTabConnections::openAccessSource(const QString &path)
{
    return openSource(QStringLiteral("Microsoft Access"), path, QStringLiteral("1"), nullptr);
}

bool InfoTabConnections::openSqliteSource(const QString &path)
{
    return openSource(QStringLiteral("SQLite3"), path, QString(), nullptr);
}

bool InfoTabConnections::openMySqlSource(const QString &)
{
    const ImportSourceSettings s = settings();
    return openSource(QStringLiteral("MySQL"), s.mySqlDatabase, QString(), [&s](SqlProtocol &c) {
        c.hostName = s.mySqlHost;
        c.port = s.mySqlPort;
        c.userName = s.mySqlUser;
        c.password = s.mySqlPassword;
    });
}

bool InfoTabConnections::openSqlServerSource(const QString &)
{
    const ImportSourceSettings s = settings();
    return openSource(QStringLiteral("Microsoft SQL Server"), s.sqlServerDatabase, QStringLiteral("1"),
                      [&s](SqlProtocol &c) {
                          c.hostName = s.sqlServerHost;
                          c.port = s.sqlServerPort;
                          c.userName.clear();
                          c.password.clear();
                          c.integratedSecurity = true;
                      });
}
