#pragma once

#include <QStringList>

class SqlProtocol;

// The text columns of an external table, in field order: the source's text
// fields without those its driver reports as numbers, truth values or
// bytes (a back end may list every field as text).
QStringList externalTextColumns(SqlProtocol *source, const QString &table);
