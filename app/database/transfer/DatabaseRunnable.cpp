#include "database/transfer/DatabaseRunnable.h"

#include "common/tools/Tools.h"
#include "database/external/SqlProtocol.h"
#include "database/local/DAOProtocol.h"
#include "database/local/InfoSummaryDAO.h"
#include "database/local/InfoTableService.h"
#include "database/local/LocalDatabase.h"
#include "database/transfer/InfoTabConnections.h"

#include <QAxObject.h>

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>

#include <sqlite3.h>

#include <memory>

DatabaseRunnable::DatabaseRunnable(int mode_, const QString &path_, InfoTabConnections *connections,
                                   const QStringList &texts)
    : mode(mode_), tabWidget(connections), path(path_), tabTexts(texts)
{
}

void DatabaseRunnable::doWork()
{
    if (mode == 0)
        exportTables();
    else if (mode == 1)
        importFile();
}

QString DatabaseRunnable::sourceKindOf(const QString &file)
{
    const QString lower = file.toLower();
    if (lower.endsWith(QLatin1String("xls")) || lower.endsWith(QLatin1String("xlsx")))
        return QStringLiteral("Microsoft Excel");
    if (lower.endsWith(QLatin1String("accdb")))
        return QStringLiteral("Microsoft Access");
    if (lower.endsWith(QLatin1String("sqlite")))
        return QStringLiteral("SQLite3");
    return QStringLiteral("Microsoft SQL Server");
}

DatabaseRunnable::SheetSize DatabaseRunnable::sheetLimit(const QString &file)
{
    // Below the header row: 65,536 rows of 256 columns in .xls, 1,048,576
    // rows of 16,384 columns in .xlsx.
    if (file.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return {1048575, 16384};
    return {65535, 256};
}

void DatabaseRunnable::importFile()
{
    sourceKind = sourceKindOf(path);
    openSource();
}

void DatabaseRunnable::openSource()
{
    RunnablePrototype::doWork();
    const long ole = ado::OleInitialize(nullptr);
    if (ole != 0 && ole != 1)
        qWarning().noquote() << QStringLiteral("Qt:Initialization of Ole failed（error %1）").arg(ole, 0, 16);
    importedTables.clear();
    if (isCancelRequested()) {
        setCancelled();
        ado::OleUninitialize();
        return;
    }
    bool opened = false;
    if (sourceKind == QLatin1String("Microsoft Excel"))
        opened = tabWidget->openExcelSource(path);
    else if (sourceKind == QLatin1String("Microsoft Access"))
        opened = tabWidget->openAccessSource(path);
    else if (sourceKind == QLatin1String("SQLite3"))
        opened = tabWidget->openSqliteSource(path);
    else if (sourceKind == QLatin1String("MySQL"))
        opened = tabWidget->openMySqlSource(path);
    else
        opened = tabWidget->openSqlServerSource(path);
    if (!opened)
        resultCode = 20;
    else
        importTables();
    tabWidget->closeConnection();
    ado::OleUninitialize();
}

namespace {

constexpr int kReadBlock = 2000;
// Rows of one multi-row INSERT, and the bound values it may hold (SQLite
// builds before 3.32 take at most 999).
constexpr int kRunRows = 50;
constexpr int kMaxParameters = 999;

QString bracketed(const QString &name)
{
    QString inner = name;
    inner.replace(QLatin1Char(']'), QStringLiteral("]]"));
    return QLatin1Char('[') + inner + QLatin1Char(']');
}

// A prepared INSERT into the store. On SQLite's own connection where the
// store is SQLite's (the Qt driver's per-value work costs more than the
// insert), else through Qt. Texts are bound as Qt binds them: a null text
// as NULL; each must live until exec().
class StoreInsert
{
public:
    StoreInsert(const QSqlDatabase &db, const QString &sql) : m_query(db)
    {
        const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            m_db = *static_cast<sqlite3 *const *>(handle.constData());
        if (!m_db) {
            m_prepared = m_query.prepare(sql);
            return;
        }
        const QByteArray text = sql.toUtf8();
        m_prepared = sqlite3_prepare_v2(m_db, text.constData(), text.size(), &m_stmt, nullptr) == SQLITE_OK && m_stmt;
    }
    ~StoreInsert() { sqlite3_finalize(m_stmt); }
    StoreInsert(const StoreInsert &) = delete;
    StoreInsert &operator=(const StoreInsert &) = delete;

    bool isPrepared() const { return m_prepared; }
    void bind(int i, const QString &value)
    {
        if (!m_stmt) {
            m_query.bindValue(i, value);
        } else if (value.isNull()) {
            sqlite3_bind_null(m_stmt, i + 1);
        } else {
            sqlite3_bind_text16(m_stmt, i + 1, value.utf16(), value.size() * int(sizeof(QChar)), SQLITE_STATIC);
        }
    }
    bool exec()
    {
        if (!m_stmt)
            return m_query.exec();
        const int rc = sqlite3_step(m_stmt);
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        return rc == SQLITE_DONE;
    }
    void finish()
    {
        m_query.finish();
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        m_prepared = false;
    }

private:
    QSqlQuery m_query;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    bool m_prepared = false;
};

} // namespace

void DatabaseRunnable::importTables()
{
    SqlProtocol *source = tabWidget->sqlProtocol();
    std::unique_ptr<InfoTableService> service(createInfoTableService());

    const QStringList sourceTables = source->tableNames();
    for (const QString &name : sourceTables)
        addTotal(source->rowCount(name));
    rowCounter = 0;
    setCurrent(&rowCounter);
    if (isCancelRequested()) {
        setCancelled();
        return;
    }

    // Synchronous may not change inside a transaction.
    QSqlQuery local_(LocalDatabase::handle());
    int synchronous = 2;
    if (local_.exec(QStringLiteral("PRAGMA synchronous")) && local_.next())
        synchronous = qBound(0, local_.value(0).toInt(), 3);
    local_.finish();
    local_.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    {
        // The whole import is one transaction, the service's steps savepoints
        // of it: one that is cancelled leaves the store as it was.
        BatchTransaction batch;
        if (!batch.isOpen()) {
            resultCode = 22;
        } else if (!importSourceTables(source, sourceTables, *service)) {
            importedTables.clear();
            setCancelled();
        } else if (!batch.commit()) {
            importedTables.clear();
            resultCode = 22;
        }
    }
    local_.exec(QStringLiteral("PRAGMA synchronous = %1").arg(synchronous));
}

bool DatabaseRunnable::importSourceTables(SqlProtocol *source, const QStringList &sourceTables,
                                          InfoTableService &service)
{
    const bool excel = sourceKind == QLatin1String("Microsoft Excel");
    for (const QString &sourceName : sourceTables) {
        if (isCancelRequested())
            return false;
        QString local = sourceName;
        if (excel) {
            if (local.contains(QLatin1String("xlnm#_FilterDatabas")) || !local.endsWith(QLatin1Char('$')))
                continue;
            local.chop(1);
        }
        if (Tools::checkFieldName(local).isEmpty()) {
            resultCode = 21;
            return true;
        }
        // A half-made table would show in every table list afterwards.
        const auto abandon = [&](int code) {
            resultCode = code;
            service.deleteTable(local);
        };
        if (Tools::startsWithDigit(local))
            local.prepend(QLatin1Char('_'));
        while (service.tableNames().contains(local))
            local.prepend(QLatin1Char('_'));

        InfoSummaryRecord record;
        record.setInfoName(local);
        record.setColumnName(QStringLiteral("id"));
        record.setIsProtected(false);
        record.setTableSort(tabTexts.size());
        if (!service.createTable(record)) {
            // No table to take the rows: they count as failed.
            resultCode = 22;
            continue;
        }

        const QStringList sourceColumns = source->textFieldNames(sourceName);
        QStringList localColumns;
        for (const QString &column : sourceColumns) {
            QString localColumn = column;
            if (Tools::checkFieldName(localColumn).isEmpty()) {
                abandon(21);
                return true;
            }
            if (Tools::startsWithDigit(localColumn))
                localColumn.prepend(QLatin1Char('_'));
            // A name the table already has (the key "id", or equal but for
            // case, or after the prefix) is refused before any row goes in.
            if (service.columnNames(local).contains(localColumn, Qt::CaseInsensitive)) {
                duplicateName = localColumn;
                abandon(23);
                return true;
            }
            if (!service.addColumn(local, localColumn, QStringLiteral(" VARCHAR(30)"))) {
                abandon(21);
                return true;
            }
            localColumns.append(localColumn);
        }

        const QString storage = std::unique_ptr<InfoSummaryDAO>(createInfoSummaryDAO())->physicalTableName(local);
        if (!QRegularExpression(QStringLiteral("^Info_\\d+$")).match(storage).hasMatch()) {
            resultCode = 22;
            continue;
        }

        QStringList names, marks;
        for (const QString &c : localColumns) {
            names.append(bracketed(c));
            marks.append(QStringLiteral("?"));
        }
        const QString insert = localColumns.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(bracketed(storage))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(bracketed(storage), names.join(QStringLiteral(" , ")), marks.join(QStringLiteral(", ")));
        StoreInsert row(LocalDatabase::handle(), insert);
        const bool prepared = row.isPrepared();
        const int rows = source->rowCount(sourceName);
        const int fieldCount = localColumns.size();
        // Whole runs of rows go in by one statement of several rows, which
        // costs the driver one call instead of one a row; a run that fails
        // goes in again row by row, so only the rows at fault are lost.
        const int perRun = fieldCount == 0 ? 1 : qBound(1, kMaxParameters / fieldCount, kRunRows);
        QString runInsert;
        if (perRun > 1) {
            const QString tuple = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
            QStringList tuples;
            for (int i = 0; i < perRun; ++i)
                tuples.append(tuple);
            runInsert = QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                            .arg(bracketed(storage), names.join(QStringLiteral(" , ")), tuples.join(QStringLiteral(", ")));
        }
        StoreInsert run(LocalDatabase::handle(), runInsert);
        const bool runPrepared = perRun > 1 && run.isPrepared();
        const auto insertOne = [&](const QStringList &values) {
            for (int i = 0; i < fieldCount; ++i)
                row.bind(i, values.at(i));
            if (!row.exec())
                resultCode = 22;
        };
        // Read in blocks: a source read per row costs a statement (and, in
        // some back ends, a walk to the row) for every row.
        for (int first = 0; first < rows; first += kReadBlock) {
            if (isCancelRequested())
                return false;
            const int wanted = qMin(kReadBlock, rows - first);
            const QList<QStringList> block = source->rowBlock(sourceName, fieldCount, first, wanted);
            int r = 0;
            while (r < wanted) {
                bool whole = prepared && runPrepared && r + perRun <= wanted && r + perRun <= block.size();
                for (int k = r; whole && k < r + perRun; ++k)
                    whole = block.at(k).size() >= fieldCount;
                if (whole) {
                    for (int k = 0; k < perRun; ++k) {
                        const QStringList &values = block.at(r + k);
                        for (int i = 0; i < fieldCount; ++i)
                            run.bind(k * fieldCount + i, values.at(i));
                    }
                    if (!run.exec()) {
                        for (int k = r; k < r + perRun; ++k)
                            insertOne(block.at(k));
                    }
                    rowCounter += perRun;
                    r += perRun;
                    continue;
                }
                ++rowCounter;
                if (!prepared || r >= block.size() || block.at(r).size() < fieldCount)
                    resultCode = 22;
                else
                    insertOne(block.at(r));
                ++r;
            }
        }
        run.finish();
        row.finish();
        importedTables.append(local);
    }
    return true;
}

void DatabaseRunnable::exportTables()
{
    RunnablePrototype::doWork();
    // The old workbook is replaced only by a complete new one; one that
    // cannot be replaced ends the export before anything is written.
    const QFileInfo target(path);
    if (target.exists() && (target.isDir() || !target.permission(QFile::WriteOwner))) {
        resultCode = 24;
        return;
    }
    // A table the workbook cannot hold is said before anything is written.
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    const SheetSize limit = sheetLimit(path);
    for (const QString &name : qAsConst(tabTexts)) {
        const SheetSize size{service->rowCount(name), qMax(0, service->columnNames(name).size() - 1)};
        if (size.records > limit.records || size.columns > limit.columns) {
            oversizedName = name;
            oversized = size;
            resultCode = 25;
            return;
        }
    }
    leftOut.clear();
    ExportExcelObject &excel = tabWidget->excelExport();
    if (!excel.open(path)) {
        qDebug() << ":export factory Excel failed!";
        resultCode = 24;
        excel.discard();
        return;
    }
    int total = 0;
    for (const QString &name : service->tableNames())
        total += service->rowCount(name);
    addTotal(total);
    rowCounter = 0;
    setCurrent(&rowCounter);

    for (int tab = tabTexts.size() - 1; tab >= 0; --tab) {
        if (isCancelRequested()) {
            excel.discard();
            setCancelled();
            return;
        }
        const QString name = tabTexts.at(tab);
        const QStringList columns = service->columnNames(name);
        const int rows = service->rowCount(name);
        if (!excel.export2Excel(name, columns)) {
            excel.discard();
            resultCode = 24;
            return;
        }
        const QStringList dataColumns = columns.mid(1);
        // A workbook cell holds text, not a picture: a picture column keeps
        // its heading and empty cells, and the caller is told of it.
        const QStringList pictures = service->blobColumnNames(name);
        QStringList readColumns;
        QVector<int> readAt;
        for (int i = 0; i < dataColumns.size(); ++i) {
            if (pictures.contains(dataColumns.at(i))) {
                leftOut.append({name, dataColumns.at(i)});
            } else {
                readColumns.append(dataColumns.at(i));
                readAt.append(i);
            }
        }
        // By offset, so ids left by deleted records skip nothing; a block at
        // a time, as the import reads.
        for (int first = 0; first < rows; first += kReadBlock) {
            if (isCancelRequested()) {
                // The side file goes; a workbook already at the path stays.
                excel.discard();
                setCancelled();
                return;
            }
            const int wanted = qMin(kReadBlock, rows - first);
            const QList<QStringList> block =
                readColumns.isEmpty() ? QList<QStringList>() : service->rowBlock(name, readColumns, first, wanted);
            for (int r = 0; r < wanted; ++r) {
                ++rowCounter;
                const QStringList read = r < block.size() ? block.at(r) : QStringList();
                QStringList values;
                if (read.size() == readColumns.size()) {
                    for (int i = 0; i < dataColumns.size(); ++i)
                        values.append(QString());
                    for (int i = 0; i < readAt.size(); ++i)
                        values[readAt.at(i)] = read.at(i);
                }
                if (values.size() != dataColumns.size() || !excel.insertRows(name, columns, values)) {
                    excel.discard();
                    resultCode = 24;
                    return;
                }
            }
        }
    }
    service.reset();
    if (!excel.close())
        resultCode = 24;
}
