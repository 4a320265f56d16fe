/*
 * Fills the local store with small tables for tests. makeTable registers a table and its columns
 * through the table service, then writes numbered rows with plain SQL to the physical name that
 * storage looks up. The helpers are static and work on the shared database handle, so the
 * inherited fixture must be set up first.
 */
#pragma once

// A real PLDB.ac1 with client tables made through the services; sqlite3
// reads the file back on its own.

#include "../database/LocalStoreFixture.h"

#include "database/local/InfoSummaryDAO.h"
#include "database/local/InfoTableService.h"

#include <memory>

class ClientInfoFixture : public LocalStoreFixture
{
public:
    // A table with the given text columns and n rows whose cells read
    // "<column><row>" (rows counted from 1).
    static bool makeTable(const QString &name, const QStringList &columns, int rows, int sort = 0,
                          const QStringList &pictureColumns = {})
    {
        std::unique_ptr<InfoTableService> s(createInfoTableService());
        InfoSummaryRecord r;
        r.setInfoName(name);
        r.setColumnName(QStringLiteral("id"));
        r.setTableSort(sort);
        r.setIsProtected(false);
        if (!s->createTable(r))
            return false;
        for (const QString &c : columns) {
            if (!s->addColumn(name, c, QStringLiteral(" VARCHAR(30)")))
                return false;
        }
        for (const QString &c : pictureColumns) {
            if (!s->addColumn(name, c, QStringLiteral(" blob")))
                return false;
        }
        // Picture columns alone give a table without rows, since the INSERT below names only text
        // columns.
        if (columns.isEmpty() || rows == 0)
            return true;
        const QString table = storage(name);
        QSqlDatabase db = LocalDatabase::handle();
        db.transaction();
        // Brackets let a column name hold spaces or be an SQL keyword.
        QStringList quoted;
        for (const QString &c : columns)
            quoted << QLatin1Char('[') + c + QLatin1Char(']');
        for (int i = 1; i <= rows; ++i) {
            QStringList values;
            // Column "Name" in row 2 becomes 'Name2'.
            for (const QString &c : columns)
                values << QStringLiteral("'%1%2'").arg(c).arg(i);
            if (!exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(table, quoted.join(QLatin1Char(',')), values.join(QLatin1Char(','))))) {
                // Undoes the rows only: the table and its columns were made before this
                // transaction began.
                db.rollback();
                return false;
            }
        }
        return db.commit();
    }

    static QString storage(const QString &name) { return InfoSummaryDAO().physicalTableName(name); }
};
