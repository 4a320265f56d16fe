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

bool DAOProtocol::runInTransaction(const std::function<bool(QSqlDatabase &db)> &steps)
{
    QSqlDatabase db = LocalDatabase::handle();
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
