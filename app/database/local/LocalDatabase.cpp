#include "database/local/LocalDatabase.h"
#include "common/tools/Tools.h"

#include "database/local/CardDetailDao.h"
#include "database/local/InfoSortDAO.h"
#include "database/local/InfoSummaryDAO.h"
#include "database/local/QTConnection.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace {

void enableWal(const QSqlDatabase &db)
{
    // Readers on other threads' connections then never wait for a writer.
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
}

// One thread's own connection to the local database.
struct ThreadConnection
{
    QMutex mutex;        // taken to open or close, never during statements
    QSqlDatabase db;
    QString name;
    quint64 generation = 0;
    bool closed = true;

    void closeLocked()
    {
        if (closed)
            return;
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        closed = true;
    }
};

struct State
{
    QMutex mutex;
    QString path;
    QThread *owner = nullptr;
    bool open = false;
    quint64 generation = 0;  // changes on every open and close
    std::vector<std::weak_ptr<ThreadConnection>> threads;
    bool postRoutineAdded = false;
};

// Deliberately never destroyed: thread-pool threads may end after static
// destruction has begun and still look here.
State &state()
{
    static State *s = new State;
    return *s;
}

std::atomic<quint64> localConnectionSequence{0};

// Owned by its thread; closes its connection when the thread ends.
struct ThreadSlot
{
    std::shared_ptr<ThreadConnection> connection;
    ~ThreadSlot()
    {
        if (connection) {
            QMutexLocker lock(&connection->mutex);
            connection->closeLocked();
        }
    }
};

thread_local ThreadSlot threadSlot;

void closeEverything()
{
    State &s = state();
    std::vector<std::shared_ptr<ThreadConnection>> others;
    {
        QMutexLocker lock(&s.mutex);
        s.open = false;
        s.owner = nullptr;
        ++s.generation;
        for (const auto &weak : s.threads) {
            if (auto c = weak.lock())
                others.push_back(std::move(c));
        }
        s.threads.clear();
    }
    // At this point the jobs that used these connections have finished (the
    // local database is closed at shut-down only), so closing them here is
    // safe even though they belong to other threads.
    for (const auto &c : others) {
        QMutexLocker lock(&c->mutex);
        c->closeLocked();
    }
    LocalDatabase::connection().close();
}

// Every client-information operation assumes both metadata tables exist.
void createMissingInfoTables()
{
    InfoSummaryDAO summary;
    if (!summary.tableExists(QStringLiteral("InfoSummary")))
        summary.createTable(QLatin1String(LocalDatabase::fileName));
    InfoSortDAO sorts;
    if (!sorts.tableExists(QStringLiteral("InfoSort")))
        sorts.createTable(QLatin1String(LocalDatabase::fileName));
}

void indexCardNames()
{
    CardDetailDao cards;
    if (cards.tableExists(QStringLiteral("card_detail")))
        cards.createNameIndex(QLatin1String(LocalDatabase::fileName));
}

void releaseBeforeApplicationEnds()
{
    closeEverything();
    LocalDatabase::connection().release();
}

} // namespace

namespace {
// The tools' open and close of the local database are these.
const bool g_toolsHooked = [] {
    Tools::setLocalDatabaseHooks(
        {[](const QString &applicationDirectory) {
             return LocalDatabase::open(applicationDirectory + QLatin1Char('/') + QLatin1String(LocalDatabase::fileName));
         },
         [] { LocalDatabase::close(); }});
    return true;
}();
} // namespace

namespace LocalDatabase {

QTConnection &connection()
{
    static QTConnection *c = new QTConnection;
    return *c;
}

QString open(const QString &filePath)
{
    ConnectionSettings settings;
    settings.databaseName = filePath;
    settings.kind = QStringLiteral("SQLite3");
    QTConnection &c = connection();
    // A reopen leaves no stale registration of the earlier open behind.
    closeEverything();
    c.release();
    c.setSettings(settings);
    const QString error = c.open();

    {
        State &s = state();
        QMutexLocker lock(&s.mutex);
        ++s.generation;
        if (!error.isEmpty())
            return error;
        enableWal(c.database());
        s.path = filePath;
        s.owner = QThread::currentThread();
        s.open = true;
        if (!s.postRoutineAdded) {
            // A Qt SQL connection must not outlive the application object.
            qAddPostRoutine(releaseBeforeApplicationEnds);
            s.postRoutineAdded = true;
        }
    }
    createMissingInfoTables();
    indexCardNames();
    return QString();
}

void close()
{
    closeEverything();
}

bool isOpen()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    return s.open;
}

QString path()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    return s.path;
}

QSqlDatabase handle()
{
    State &s = state();
    QString filePath;
    quint64 generation = 0;
    {
        QMutexLocker lock(&s.mutex);
        if (!s.open)
            return QSqlDatabase();
        if (QThread::currentThread() == s.owner)
            return connection().database();
        filePath = s.path;
        generation = s.generation;
    }

    auto &slot = threadSlot.connection;
    if (!slot)
        slot = std::make_shared<ThreadConnection>();
    QMutexLocker lock(&slot->mutex);
    if (!slot->closed && slot->generation == generation)
        return slot->db;
    slot->closeLocked();

    slot->name = QStringLiteral("PLDB.ac1@thread#%1").arg(++localConnectionSequence);
    slot->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), slot->name);
    slot->db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
    slot->db.setDatabaseName(filePath);
    slot->closed = false;
    slot->generation = generation;
    if (slot->db.open())
        enableWal(slot->db);

    QMutexLocker stateLock(&s.mutex);
    if (s.generation != generation) {
        // Closed or reopened meanwhile: this connection is already stale.
        slot->closeLocked();
        return QSqlDatabase();
    }
    s.threads.erase(std::remove_if(s.threads.begin(), s.threads.end(),
                                   [](const std::weak_ptr<ThreadConnection> &w) { return w.expired(); }),
                    s.threads.end());
    s.threads.push_back(slot);
    return slot->db;
}

} // namespace LocalDatabase
