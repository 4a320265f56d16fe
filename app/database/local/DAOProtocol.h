#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <functional>
#include <memory>

// Base of the data-access objects of the local database. Holds nothing
// between calls: every statement takes the calling thread's handle anew.
class DAOProtocol : public QObject
{
    Q_OBJECT

public:
    DAOProtocol();
    ~DAOProtocol() override;

    // Handle of the database a key names. The only key in use is
    // "PLDB.ac1"; every key selects the local database (the calling
    // thread's connection to it).
    QSqlDatabase database(const QString &key) const;
    // True when the local database has a table of exactly that name
    // (case-sensitive).
    bool tableExists(const QString &table) const;
    // Creates the subclass's table (plain CREATE TABLE: fails when the
    // table exists). The result is that of QSqlQuery::exec.
    virtual bool createTable(const QString &key) = 0;

    // The transaction pattern of the service operations on the calling
    // thread's local handle: begin (false when that fails), run steps,
    // commit when they succeed (rolled back and false when the commit
    // fails), else roll back and return false.
    // Inside a BatchTransaction of the same thread the steps run as a
    // savepoint of it, so a failure still undoes only them.
    static bool runInTransaction(const std::function<bool(QSqlDatabase &db)> &steps);

    // The driver's text of the last statement of this thread that failed
    // since its transaction began (runInTransaction clears it), for the
    // operator; empty when none said why.
    static QString lastFailure();
    static void noteFailure(const QSqlError &error);
};

// One transaction around many service operations of the calling thread
// (a commit per operation costs a write of the journal each). Rolled back
// unless committed.
class BatchTransaction
{
public:
    BatchTransaction();
    ~BatchTransaction();
    BatchTransaction(const BatchTransaction &) = delete;
    BatchTransaction &operator=(const BatchTransaction &) = delete;

    bool isOpen() const { return m_open; }
    // False (and everything rolled back) when the commit fails.
    bool commit();
    // Commits what came so far and goes on in a new transaction; false
    // when the commit fails.
    bool commitAndContinue();

    // The savepoint statements of the steps run inside it, prepared once.
    struct Savepoints;

private:
    void open();
    void close();

    bool m_open = false;
    std::unique_ptr<Savepoints> m_savepoints;
};
