#pragma once

#include "common/tools/Tools.h"
#include "database/local/LocalDatabase.h"

#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A fresh PLDB.ac1 in a temporary application directory, opened the way
// the program opens it. The sqlite3 command reads the file independently.
class LocalStoreFixture
{
public:
    bool setUp()
    {
        dir = std::make_unique<QTemporaryDir>();
        if (!dir->isValid())
            return false;
        savedAppDir = Tools::applicationDirectory;
        Tools::applicationDirectory = dir->path();
        return Tools::openLocalDatabase().isEmpty();
    }

    void tearDown()
    {
        Tools::closeLocalDatabase();
        Tools::applicationDirectory = savedAppDir;
        dir.reset();
    }

    QString file() const { return dir->filePath(QStringLiteral("PLDB.ac1")); }

    QString sqlite3(const QString &sql) const
    {
        QProcess p;
        // Waits for a lock the program's background jobs may hold.
        p.start(QStringLiteral("/usr/bin/sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timeout 30000"), file(), sql});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    static bool exec(const QString &sql)
    {
        QSqlQuery q(LocalDatabase::handle());
        return q.exec(sql);
    }

    std::unique_ptr<QTemporaryDir> dir;
    QString savedAppDir;
};
