// Shared by the workbook fuzz targets: the input is a workbook file on disk,
// read by the reader under test and then opened through the ADO stand-in,
// whose engine loads every sheet into SQLite and lists its schema.
#pragma once

#include <QAxObject.h>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <string>

#include "Workbook.h"
#include "fuzz_env.h"

namespace workbookfuzz {

inline const std::string& Dir() {
  static const std::string dir = fuzzenv::PrivateTempDir();
  return dir;
}

inline void Check(const QVector<ado::Sheet>& sheets) {
  for (const auto& sheet : sheets)
    for (const auto& row : sheet.rows)
      if (row.size() != sheet.header.size() && !(sheet.header.isEmpty() && row.isEmpty())) {
        // Every data row is as wide as the sheet.
        int width = sheet.header.size();
        if (row.size() != width) __builtin_trap();
      }
}

inline void Run(const uint8_t* data, size_t size, bool xlsx) {
  const QString path = QString::fromStdString(Dir()) + (xlsx ? "/in.xlsx" : "/in.xls");
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  QVector<ado::Sheet> sheets;
  const QString error = xlsx ? ado::readXlsx(path, sheets) : ado::readXls(path, sheets);
  if (error.isEmpty()) Check(sheets);

  QAxObject connection(QStringLiteral("ADODB.Connection"));
  connection.dynamicCall("Open(QString,QString,QString,int)",
                         QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=\"%1\";Extended Properties=\"%2;HDR=YES\"")
                             .arg(path, xlsx ? QStringLiteral("Excel 12.0 Xml") : QStringLiteral("Excel 8.0")),
                         QString(), QString(), -1);
  QStringList tables;
  if (QAxObject* rs = connection.querySubObject("OpenSchema(int)", 20)) {
    int guard = 0;
    while (!rs->property("EOF").toBool() && guard++ < 1000) {
      if (QAxObject* fields = rs->querySubObject("Fields")) {
        if (QAxObject* name = fields->querySubObject("Item(int)", 2)) tables.append(name->property("Value").toString());
      }
      rs->dynamicCall("MoveNext()");
    }
  }
  // A whole sheet reads the same from the rows the reader gave as from
  // SQLite (the condition makes the engine put the rows there first).
  QList<QVariantList> held;
  for (int pass = 0; pass < 2; ++pass) {
    for (int t = 0; t < tables.size() && t < 8; ++t) {
      const QString from = QStringLiteral("SELECT * FROM [%1]").arg(QString(tables.at(t)).replace("]", "]]"));
      QAxObject* rs = connection.querySubObject("Execute(QString)", pass ? from + QStringLiteral(" WHERE 1 = 1") : from);
      const QVariantList rows = rs && !rs->property("EOF").toBool() ? rs->dynamicCall("GetRows(int)", 100000).toList()
                                                                    : QVariantList();
      if (!pass) {
        held.append(rows);
      } else if (rows != held.at(t)) {
        __builtin_trap();
      }
    }
  }
  // Nothing changed: the file is never written back.
  connection.clear();
}

}  // namespace workbookfuzz
