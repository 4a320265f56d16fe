#pragma once

#include <QProcess>
#include <QString>
#include <memory>

#include "database/external/SqlQtDatabase.h"

// Runs SQL on a SQLite file with the sqlite3 command; its output, trimmed.
inline QString sqlite3(const QString& file, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {file, sql});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// An external source over the SQLite file, opened the way the program does.
inline std::unique_ptr<SqlQtDatabase> openSqlite(const QString& file)
{
    auto db = std::make_unique<SqlQtDatabase>();
    db->kind = QStringLiteral("SQLite3");
    db->databaseName = file;
    if (!db->open().isEmpty())
        return nullptr;
    return db;
}
