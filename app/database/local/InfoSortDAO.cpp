/*
 * Creates the InfoSort table on the connection that database(key) returns; the CREATE fails and
 * gives false when the table already exists.
 */
#include "database/local/InfoSortDAO.h"

#include <QSqlQuery>

bool InfoSortDAO::createTable(const QString &key)
{
    QSqlQuery q(database(key));
    return q.exec(QStringLiteral(
        "CREATE TABLE InfoSort( id INTEGER PRIMARY KEY AUTOINCREMENT,infoName VARCHAR(20),columnID INTEGER,"
        "sortStatement VARCHAR(20))"));
}
