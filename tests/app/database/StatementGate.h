#pragma once

#include <sqlite3.h>

#include <QByteArray>
#include <QFileInfo>
#include <QSemaphore>
#include <QString>

#include <atomic>
#include <cstring>

// Holds a job at a known point of its work: the thread that starts the nth
// run of a statement whose text contains part, on the SQLite file given,
// waits there until the test opens the gate. Seen through a trace set on
// each connection opened while the gate lives (a connection opened before
// it is not watched). Not to be used beside a StatementCounter: a
// connection has one trace.
class StatementGate
{
public:
    StatementGate(const QString &file, const QByteArray &part, int nth)
        : m_file(QFileInfo(file).canonicalFilePath()), m_part(part), m_nth(nth)
    {
        instance() = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&StatementGate::attach));
    }
    ~StatementGate()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&StatementGate::attach));
        instance() = nullptr;
        open();
    }
    StatementGate(const StatementGate &) = delete;
    StatementGate &operator=(const StatementGate &) = delete;

    // True once a thread waits at the gate; false when msecs ran out first.
    bool waitUntilHeld(int msecs) { return m_held.tryAcquire(1, msecs); }
    // Lets the held thread (and every later one) go on.
    void open()
    {
        if (!m_opened.exchange(true))
            m_proceed.release();
    }

private:
    static StatementGate *&instance()
    {
        static StatementGate *gate = nullptr;
        return gate;
    }

    static int trace(unsigned, void *, void *statement, void *text)
    {
        StatementGate *self = instance();
        if (!self || !text || !std::strstr(static_cast<const char *>(text), self->m_part.constData()))
            return 0;
        const char *name = sqlite3_db_filename(sqlite3_db_handle(static_cast<sqlite3_stmt *>(statement)), "main");
        if (!name || QFileInfo(QString::fromUtf8(name)).canonicalFilePath() != self->m_file)
            return 0;
        if (self->m_runs.fetch_add(1) + 1 != self->m_nth)
            return 0;
        self->m_held.release();
        self->m_proceed.acquire();
        return 0;
    }

    static int attach(sqlite3 *db, char **, const void *)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &StatementGate::trace, nullptr);
        return SQLITE_OK;
    }

    const QString m_file;
    const QByteArray m_part;
    const int m_nth;
    std::atomic<int> m_runs{0};
    std::atomic<bool> m_opened{false};
    QSemaphore m_held;
    QSemaphore m_proceed;
};
