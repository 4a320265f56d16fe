/*
 * Turns a kind text into a new, still unopened back end.
 */
#include "database/external/SqlProtocolFactory.h"

#include "database/external/SqlOLEDB.h"
#include "database/external/SqlQtDatabase.h"

SqlProtocol *createSqlProtocol(const QString &kind)
{
    if (kind == QLatin1String("MySQL") || kind == QLatin1String("ODBC") || kind == QLatin1String("SQLite3")
        || kind == QLatin1String("Oracle"))
        return new SqlQtDatabase();
    // The comparison is case-sensitive, so "mysql" or an empty text also lands here.
    return new SqlOLEDB();
}
