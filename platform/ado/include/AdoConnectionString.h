#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace ado {

// A value as it goes into an OLE DB connection string: enclosed in double
// quotes, inner ones doubled, when it holds ';', a quote or edge blanks, so it
// cannot add or change a keyword.
QString connectionStringValue(const QString &value);

// Keyword/value pairs of a connection string, by the same quoting rule
// (single-quoted values are read too). Keywords are trimmed; values unquoted.
QList<QPair<QString, QString>> parseConnectionString(const QString &text);

// The value of keyword (compared without case), or a null string.
QString connectionStringKeyword(const QList<QPair<QString, QString>> &pairs, const QString &keyword);

} // namespace ado
