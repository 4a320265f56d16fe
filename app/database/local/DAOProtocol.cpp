#include "database/local/DAOProtocol.h"

#include "database/local/LocalDatabase.h"

#include <QPointer>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

DAOProtocol::DAOProtocol()
    : QObject(nullptr)
{
}

DAOProtocol::~DAOProtocol() = default;

QSqlDatabase DAOProtocol::database(const QString &) const
{
    return LocalDatabase::handle();
}

bool DAOProtocol::tableExists(const QString &table) const
{
    const QSqlDatabase db = LocalDatabase::handle();
    if (!db.isOpen())
        return false;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("Select count() From MAIN.[sqlite_master] where tbl_name = ? "));
    query.addBindValue(table);
    bool exists = false;
    if (!query.exec())
        return false;
    while (query.next())
        exists = query.value(0).toInt() > 0;
    return exists;
}

struct BatchTransaction::Savepoints
{
    explicit Savepoints(const QSqlDatabase &db) : driver(db.driver()), save(db), release(db), rollbackTo(db)
    {
        prepared = save.prepare(QStringLiteral("SAVEPOINT service_step"))
            && release.prepare(QStringLiteral("RELEASE service_step"))
            && rollbackTo.prepare(QStringLiteral("ROLLBACK TO service_step"));
    }
    QPointer<QSqlDriver> driver;
    QSqlQuery save, release, rollbackTo;
    bool prepared = false;
};

namespace {
// BatchTransactions open on this thread, and the statements of the open one.
thread_local int batchDepth = 0;
thread_local BatchTransaction::Savepoints *openSavepoints = nullptr;
thread_local QString lastFailureText;

bool runStatement(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    return q.exec(sql);
}

// A step inside a batch: its prepared statement when it belongs to db.
bool runSavepoint(QSqlDatabase &db, QSqlQuery BatchTransaction::Savepoints::*which, const QString &sql)
{
    BatchTransaction::Savepoints *s = openSavepoints;
    if (s && s->prepared && s->driver && s->driver == db.driver()) {
        QSqlQuery &q = s->*which;
        const bool ok = q.exec();
        q.finish();
        return ok;
    }
    return runStatement(db, sql);
}
} // namespace

QString DAOProtocol::lastFailure()
{
    return lastFailureText;
}

void DAOProtocol::noteFailure(const QSqlError &error)
{
    // The database's own words ("attempt to write a readonly database")
    // rather than the driver's step ("Unable to fetch row").
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (!text.trimmed().isEmpty())
        lastFailureText = text.trimmed();
}

bool DAOProtocol::runInTransaction(const std::function<bool(QSqlDatabase &db)> &steps)
{
    lastFailureText.clear();
    QSqlDatabase db = LocalDatabase::handle();
    if (batchDepth > 0) {
        using S = BatchTransaction::Savepoints;
        if (!runSavepoint(db, &S::save, QStringLiteral("SAVEPOINT service_step")))
            return false;
        if (steps(db) && runSavepoint(db, &S::release, QStringLiteral("RELEASE service_step")))
            return true;
        runSavepoint(db, &S::rollbackTo, QStringLiteral("ROLLBACK TO service_step"));
        runSavepoint(db, &S::release, QStringLiteral("RELEASE service_step"));
        return false;
    }
    if (!db.transaction()) {
        noteFailure(db.lastError());
        return false;
    }
    if (steps(db)) {
        if (db.commit())
            return true;
        noteFailure(db.lastError());
        db.rollback();
        return false;
    }
    db.rollback();
    return false;
}

BatchTransaction::BatchTransaction()
{
    open();
}

BatchTransaction::~BatchTransaction()
{
    if (!m_open)
        return;
    close();
    LocalDatabase::handle().rollback();
}

void BatchTransaction::open()
{
    QSqlDatabase db = LocalDatabase::handle();
    m_open = db.transaction();
    if (!m_open)
        return;
    ++batchDepth;
    if (!m_savepoints || m_savepoints->driver != db.driver())
        m_savepoints = std::make_unique<Savepoints>(db);
    openSavepoints = m_savepoints.get();
}

void BatchTransaction::close()
{
    m_open = false;
    --batchDepth;
    if (openSavepoints == m_savepoints.get())
        openSavepoints = nullptr;
}

bool BatchTransaction::commit()
{
    if (!m_open)
        return false;
    close();
    QSqlDatabase db = LocalDatabase::handle();
    if (db.commit())
        return true;
    db.rollback();
    return false;
}

bool BatchTransaction::commitAndContinue()
{
    const bool committed = commit();
    open();
    return committed;
}
