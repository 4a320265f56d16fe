#include "database/local/DAOProtocol.h"

#include "database/local/LocalDatabase.h"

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

namespace {
// BatchTransactions open on this thread.
thread_local int batchDepth = 0;

bool runStatement(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    return q.exec(sql);
}
} // namespace

bool DAOProtocol::runInTransaction(const std::function<bool(QSqlDatabase &db)> &steps)
{
    QSqlDatabase db = LocalDatabase::handle();
    if (batchDepth > 0) {
        if (!runStatement(db, QStringLiteral("SAVEPOINT service_step")))
            return false;
        if (steps(db) && runStatement(db, QStringLiteral("RELEASE service_step")))
            return true;
        runStatement(db, QStringLiteral("ROLLBACK TO service_step"));
        runStatement(db, QStringLiteral("RELEASE service_step"));
        return false;
    }
    if (!db.transaction())
        return false;
    if (steps(db)) {
        if (db.commit())
            return true;
        db.rollback();
        return false;
    }
    db.rollback();
    return false;
}

BatchTransaction::BatchTransaction()
{
    QSqlDatabase db = LocalDatabase::handle();
    m_open = db.transaction();
    if (m_open)
        ++batchDepth;
}

BatchTransaction::~BatchTransaction()
{
    if (!m_open)
        return;
    --batchDepth;
    LocalDatabase::handle().rollback();
}

bool BatchTransaction::commit()
{
    if (!m_open)
        return false;
    m_open = false;
    --batchDepth;
    QSqlDatabase db = LocalDatabase::handle();
    if (db.commit())
        return true;
    db.rollback();
    return false;
}

bool BatchTransaction::commitAndContinue()
{
    const bool committed = commit();
    m_open = LocalDatabase::handle().transaction();
    if (m_open)
        ++batchDepth;
    return committed;
}
