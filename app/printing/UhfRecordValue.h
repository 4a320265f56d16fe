#pragma once

#include <QString>

class SqlProtocol;

// The value of a UHF data source's field in one record (0-based): of the
// external source when there is one, else of the local client tables when
// local is set; empty when neither, or when the source does not list the
// table or the field (names from a card file reach it only then).
QString uhfRecordValue(SqlProtocol* source, bool local, const QString& table, const QString& field, int record);
