#pragma once

#include "design/document/CardType.h"
#include "design/workspace/WorkSpace.h"

#include <QFileInfo>
#include <QString>

// Navigation keys, icons and database names the controller's parts share.
namespace channel {

inline const QString kPrintKey = QStringLiteral("Print_Card");
inline const QString kDesignKey = QStringLiteral("Create_Card");
inline const QString kDatabaseKey = QStringLiteral("Database");
inline const QString kSettingsKey = QStringLiteral("Settings");
inline const QString kHelpKey = QStringLiteral("Help");
inline const QString kTableIcon = QStringLiteral(":/Info/Edit/Images/Info_Table.svg");

// Tab name of a database: the file or database name without directory and
// without its last suffix.
inline QString tabNameOf(const QString &databaseName)
{
    return QFileInfo(databaseName).completeBaseName();
}

// The tab name of the external database a work space is bound to; empty
// when it is unbound or bound to the local database.
inline QString boundTabName(WorkSpace *ws)
{
    if (!ws || ws->isLocalDb() || ws->databaseName().isEmpty())
        return QString();
    const QString full = ws->cardType() ? ws->cardType()->databaseInfo().DB_Name : QString();
    return full.isEmpty() ? ws->databaseName() : tabNameOf(full);
}

inline bool isFileKind(const QString &kind)
{
    return kind == QLatin1String("Microsoft Excel") || kind == QLatin1String("Microsoft Access")
        || kind == QLatin1String("SQLite3");
}

} // namespace channel
