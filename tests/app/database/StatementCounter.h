#pragma once

#include <sqlite3.h>

#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

// Records every statement that the SQLite connections opened while it lives
// run, with the file each runs on (empty for an in-memory database): a
// trace set on each connection as it opens. Shows how the work of a job
// grows with its rows without timing anything.
class StatementCounter
{
public:
    struct Run
    {
        QString file;
        QString sql;
        bool prepared; // the statement had run before: prepared earlier
    };

    StatementCounter()
    {
        instance() = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&StatementCounter::attach));
    }
    ~StatementCounter()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&StatementCounter::attach));
        instance() = nullptr;
    }

    // Statements run on file (canonical path, or empty for in-memory ones)
    // whose text contains part.
    int count(const QString &file, const QString &part) const
    {
        const QString wanted = file.isEmpty() ? QString() : QFileInfo(file).canonicalFilePath();
        QMutexLocker lock(&mutex);
        int n = 0;
        for (const Run &r : runs)
            if (r.file == wanted && r.sql.contains(part, Qt::CaseInsensitive))
                ++n;
        return n;
    }
    // Of those, the runs of a statement prepared for an earlier run.
    int reruns(const QString &file, const QString &part) const
    {
        const QString wanted = file.isEmpty() ? QString() : QFileInfo(file).canonicalFilePath();
        QMutexLocker lock(&mutex);
        int n = 0;
        for (const Run &r : runs)
            if (r.prepared && r.file == wanted && r.sql.contains(part, Qt::CaseInsensitive))
                ++n;
        return n;
    }
    int commits(const QString &file) const
    {
        const QString wanted = QFileInfo(file).canonicalFilePath();
        QMutexLocker lock(&mutex);
        return commitCount.value(wanted);
    }

private:
    static StatementCounter *&instance()
    {
        static StatementCounter *counter = nullptr;
        return counter;
    }

    static QString fileOf(sqlite3 *db)
    {
        const char *name = sqlite3_db_filename(db, "main");
        return name && *name ? QFileInfo(QString::fromUtf8(name)).canonicalFilePath() : QString();
    }

    static int trace(unsigned, void *, void *statement, void *text)
    {
        StatementCounter *self = instance();
        if (!self)
            return 0;
        auto *stmt = static_cast<sqlite3_stmt *>(statement);
        sqlite3 *db = sqlite3_db_handle(stmt);
        const Run r{fileOf(db), QString::fromUtf8(static_cast<const char *>(text)),
                    sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_RUN, 0) > 0};
        QMutexLocker lock(&self->mutex);
        self->runs.append(r);
        return 0;
    }

    static int committed(void *db)
    {
        if (StatementCounter *self = instance()) {
            const QString file = fileOf(static_cast<sqlite3 *>(db));
            QMutexLocker lock(&self->mutex);
            ++self->commitCount[file];
        }
        return 0;
    }

    static int attach(sqlite3 *db, char **, const void *)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &StatementCounter::trace, nullptr);
        sqlite3_commit_hook(db, &StatementCounter::committed, db);
        return SQLITE_OK;
    }

    mutable QMutex mutex;
    QList<Run> runs;
    QHash<QString, int> commitCount;
};
