#pragma once

#include <QString>

class SqlProtocol;

// The back end for a kind text: the Qt SQL one for exactly "MySQL", "ODBC",
// "SQLite3" and "Oracle", the OLE DB one for every other text. The caller owns
// the result and sets its kind member.
SqlProtocol *createSqlProtocol(const QString &kind);
