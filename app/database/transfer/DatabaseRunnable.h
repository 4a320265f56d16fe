#pragma once

#include "common/jobs/RunnablePrototype.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

class InfoTabConnections;
class InfoTableService;
class SqlProtocol;

// The pool job behind "import a file" (mode 1: every table of a workbook,
// Access or SQLite file becomes a local information table) and "export to
// Excel" (mode 0: every tab's table becomes a sheet). The tab texts are taken
// by the creator on the GUI thread. Result 0, or 20 (source did not open), 21
// (a name is not acceptable), 22 (rows failed), 23 (a column name the table
// already has, see duplicateColumn), 24 (the workbook failed), 25 (a table
// has more records or columns than the workbook kind holds, see oversized;
// nothing is written then). A table whose
// set-up fails is removed again; tables imported before it stay. Both stop
// between blocks of rows when asked (isCancelled then): an import is one
// transaction, rolled back then, so the store is as it was; an export drops
// its side file, so a workbook at the path stays as it was.
class DatabaseRunnable : public RunnablePrototype
{
public:
    DatabaseRunnable(int mode, const QString &path, InfoTabConnections *connections, const QStringList &tabTexts);

    int result() const { return resultCode; }
    QStringList tableNames() const { return importedTables; }
    QString sourceKindText() const { return sourceKind; }
    QString duplicateColumn() const { return duplicateName; }

    // The records and columns (the key "id" left out) a sheet of a workbook
    // kind holds, by the path's suffix: .xlsx, otherwise .xls.
    struct SheetSize
    {
        int records = 0;
        int columns = 0;
    };
    static SheetSize sheetLimit(const QString &path);
    // The table an export refused with 25, and its size.
    QString oversizedTable() const { return oversizedName; }
    SheetSize oversizedSize() const { return oversized; }

    // The picture columns an export wrote as empty cells, by table, in the
    // order written: a workbook cell holds no picture.
    struct TableColumn
    {
        QString table;
        QString column;
    };
    QList<TableColumn> picturesLeftOut() const { return leftOut; }

    // The source kind a path names: its suffix, compared without case.
    static QString sourceKindOf(const QString &path);

protected:
    void doWork() override;

private:
    void importFile();
    void openSource();
    void importTables();
    // False when it stopped at a cancel request.
    bool importSourceTables(SqlProtocol *source, const QStringList &sourceTables, InfoTableService &service);
    void exportTables();

    int mode;
    InfoTabConnections *tabWidget;
    QString path;
    QStringList tabTexts;
    int resultCode = 0;
    std::atomic<int> rowCounter{0};
    QStringList importedTables;
    QString duplicateName;
    QString oversizedName;
    SheetSize oversized;
    QList<TableColumn> leftOut;
    QString sourceKind = QStringLiteral("Microsoft Excel");
};
