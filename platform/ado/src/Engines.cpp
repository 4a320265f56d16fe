/*
 * Picks an engine for a connection string and implements the workbook one, which runs statements
 * on a spreadsheet file through an in-memory SQLite database. Opening creates a table per sheet,
 * and closing writes the file again if something changed. Rows may also live outside SQLite:
 * pending holds loaded rows not yet inserted, and mirrors hold copies of rows added to new tables,
 * some still waiting to go in. Before a caller's statement reaches SQLite, materialize and
 * sendMirrors bring the tables up to date. A run of parameterised commands shares one transaction,
 * which settle commits.
 */
#include "AdoConnectionString.h"
#include "AdoEngine.h"
#include "Workbook.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QUuid>

#include <cctype>
#include <cmath>

namespace ado {

namespace {

// Decides whether schemaName lists a sheet without quotes. Sheet1 passes; 2024, My Sheet and an
// empty name do not.
bool isPlainSheetName(const QString &name)
{
    if (name.isEmpty() || name.at(0).isDigit())
        return false;
    for (QChar c : name)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')))
            return false;
    return true;
}

// Doubling the inner quotes keeps a name in one identifier: a"b becomes "a""b". SQLite cannot bind
// an identifier as a parameter, so table and column names have to go into the SQL text this way.
QString quoteIdentifier(const QString &name)
{
    QString inner = name;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

// The message belongs to the latest call on the connection, so it has to be read before another
// call replaces it.
QString sqliteError(sqlite3 *db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

// A cell as the engine hands it out: a date column's valid ISO text as its date.
QVariant columnValue(sqlite3_stmt *stmt, int i, bool dateColumn)
{
    // The storage class of the value itself decides here, not the declared column type, since
    // SQLite lets one column hold mixed values.
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER: return qlonglong(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT: return sqlite3_column_double(stmt, i);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, i)), sqlite3_column_bytes(stmt, i));
    case SQLITE_TEXT: {
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)),
                                               sqlite3_column_bytes(stmt, i));
        if (dateColumn) {
            // Text that does not read as an ISO date stays text, so a date column can hand out
            // both kinds of value.
            const QDateTime t = QDateTime::fromString(text, Qt::ISODate);
            if (t.isValid())
                return t;
        }
        return text;
    }
    default: return QVariant();
    }
}

// Owns the connection. The engine and its SQLite cursors share it, so a cursor can outlive the
// engine's close.
struct Database
{
    sqlite3 *db = nullptr;
    ~Database()
    {
        // The v2 form accepts statements that are not finalized yet and frees the connection once
        // the last of them is gone.
        if (db)
            sqlite3_close_v2(db);
    }
};

// Maps a declared column type to the type code reported to callers. Whole names are compared
// except for INT, which matches anywhere, so BIGINT and INTEGER both give 3. VARCHAR(20) and names
// not listed here fall through to 202.
int adoTypeOfDecl(const QString &decl)
{
    const QString d = decl.toUpper();
    if (d == QLatin1String("DATE") || d == QLatin1String("DATETIME"))
        return 7;
    if (d == QLatin1String("DOUBLE") || d == QLatin1String("REAL") || d == QLatin1String("FLOAT"))
        return 5;
    if (d.contains(QLatin1String("INT")))
        return 3;
    if (d == QLatin1String("BLOB"))
        return 205;
    return 202;
}

} // namespace

// The same value adoTypeOfDecl returns for DATE and DATETIME. The two must stay equal, or date
// columns would come back as plain text.
constexpr int adDateTypeValue = 7;

// Rows are stepped forward and converted only where a caller stands; a move
// back starts the statement again, so a cursor costs no copy of the table.
class SqliteCursor : public Cursor
{
public:
    // Takes over the statement, prepared but not yet stepped. start has to run next, as it settles
    // the column types that are still open here.
    SqliteCursor(std::shared_ptr<Database> database, sqlite3_stmt *statement)
        : db(std::move(database)), stmt(statement)
    {
        const int n = sqlite3_column_count(stmt);
        for (int i = 0; i < n; ++i) {
            names.append(QString::fromUtf8(sqlite3_column_name(stmt, i)));
            const char *decl = sqlite3_column_decltype(stmt, i);
            // An expression such as COUNT(*) has no declared type; -1 marks it for start to fill
            // in from the first row.
            types.append(decl ? adoTypeOfDecl(QString::fromUtf8(decl)) : -1);
        }
        readOnly = sqlite3_stmt_readonly(stmt);
    }
    ~SqliteCursor() override
    {
        // This body runs before the db member is released, so the connection is still there when
        // the statement is finalized.
        if (stmt)
            sqlite3_finalize(stmt);
    }
    // Runs the statement to its first row; false (error set) when it fails.
    bool start(QString &error)
    {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            cache.insert(0, convert());
            stepped = 1;
        } else if (rc == SQLITE_DONE) {
            done = true;
            count = 0;
        } else {
            error = sqliteError(db->db);
            return false;
        }
        // A column without a declared type takes the type of its first value: 3 for an integer, 5
        // for a double, 205 for a blob. Text, NULL or an empty result gives 202.
        for (int i = 0; i < types.size(); ++i) {
            if (types[i] >= 0)
                continue;
            int t = 202;
            if (cache.contains(0)) {
                const QVariant &v = cache[0].at(i);
                t = v.type() == QVariant::LongLong ? 3 : v.type() == QVariant::Double ? 5
                    : v.type() == QVariant::ByteArray ? 205 : 202;
            }
            types[i] = t;
        }
        if (!readOnly) {
            // A write has run; nothing to read.
            sqlite3_finalize(stmt);
            // With stmt null, fetch answers from the cache alone. If the statement were kept, a
            // move back would reset and step it and so repeat the write.
            stmt = nullptr;
            done = true;
            // One if the write itself returned a row, else zero.
            count = int(cache.size());
        }
        return true;
    }
    // Brings the statement to the wanted row and caches that row. With stepped at 5, row 7 takes
    // three steps and just the last one is converted; row 2, if it is not cached, resets the
    // statement and steps from row 0 again.
    bool fetch(int row) override
    {
        if (row < 0)
            return false;
        if (cache.contains(row))
            return true;
        // Stepping a finished statement would start it over, so rows past the known count must be
        // refused before the loop.
        if (done && row >= count)
            return false;
        if (!stmt)
            return false;
        // stepped is the index of the next row to come, so a smaller row lies behind and needs a
        // restart.
        if (row < stepped) {
            sqlite3_reset(stmt);
            stepped = 0;
        }
        while (stepped <= row) {
            const int rc = sqlite3_step(stmt);
            if (rc != SQLITE_ROW) {
                done = true;
                count = stepped;
                break;
            }
            if (stepped == row) {
                // Clearing before the insert leaves one row in the cache. Pointers that record
                // gave out for earlier rows end here.
                if (!keepRows)
                    cache.clear();
                cache.insert(row, convert());
            }
            ++stepped;
        }
        return cache.contains(row);
    }
    // A reader that goes forward once keeps only the row it stands on.
    bool keepRows = true;

    QVariant value(int row, int column) override
    {
        if (!fetch(row))
            return QVariant();
        const auto &r = cache[row];
        return column >= 0 && column < r.size() ? r[column] : QVariant();
    }
    const QVector<QVariant> *record(int row) override
    {
        if (!fetch(row))
            return nullptr;
        const auto found = cache.constFind(row);
        // The pointer leads into the cache, which the next fetch may change. A row narrower than
        // the names goes to the base method, which builds a padded copy.
        return found == cache.constEnd() || found->size() < names.size() ? Cursor::record(row) : &*found;
    }

private:
    QVector<QVariant> convert()
    {
        QVector<QVariant> row(names.size());
        for (int i = 0; i < names.size(); ++i) {
            row[i] = columnValue(stmt, i, types.value(i) == adDateTypeValue);
            // A column reported as 5 has to hand out doubles throughout. An expression may give
            // 1.5 in the first row and the integer 2 in a later one, which becomes 2.0 here.
            if (types.value(i) == 5 && row[i].type() == QVariant::LongLong)
                row[i] = row[i].toDouble();
        }
        return row;
    }

    std::shared_ptr<Database> db;
    sqlite3_stmt *stmt;
    bool readOnly = true;
    // Set once the end has been seen; count has a meaning only from then on.
    bool done = false;
    int count = 0;
    // Rows passed since the last reset, so the statement stands on row stepped - 1.
    int stepped = 0;
    // Converted rows by their index. Rows that were merely stepped over are missing, so the keys
    // can have gaps.
    QHash<int, QVector<QVariant>> cache;
};

// Rows read from a sheet, shared with the engine that holds them.
class HeldCursor : public Cursor
{
public:
    bool fetch(int row) override { return row >= 0 && row < rows->size(); }
    QVariant value(int row, int column) override
    {
        return fetch(row) && column >= 0 && column < rows->at(row).size() ? rows->at(row).at(column) : QVariant();
    }
    const QVector<QVariant> *record(int row) override
    {
        if (!fetch(row))
            return nullptr;
        // Rows are as wide as the names.
        return &rows->at(row);
    }
    // Shared and const: the cursor keeps the rows alive after the engine has moved them into
    // SQLite, and later writes to the table do not show in it.
    std::shared_ptr<const QVector<QVector<QVariant>>> rows;
};

// A workbook loaded into an in-memory SQLite database: a table "<sheet>$" per
// sheet, the first row as names. Written back on close when a statement
// changed it.
class WorkbookEngine : public Engine
{
public:
    // Just notes the path and format; the file is first looked at in open.
    WorkbookEngine(const QString &file, bool xlsxFormat) : path(file), xlsx(xlsxFormat) {}

    // Loads the file if there is one. A missing file in an existing folder is no error and starts
    // an empty workbook, while a file of zero bytes and a missing folder are refused.
    QString open(const ConnectionParameters &) override
    {
        pending.clear();
        // A fresh object leaves a database that cursors from an earlier open still hold untouched.
        database = std::make_shared<Database>();
        if (sqlite3_open_v2(":memory:", &database->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            return QStringLiteral("Cannot start the workbook engine.");
        QVector<Sheet> sheets;
        const QFileInfo info(path);
        if (info.exists() && info.size() > 0) {
            const QString error = xlsx ? readXlsx(path, sheets) : readXls(path, sheets);
            if (!error.isEmpty())
                return error;
        } else if (info.exists() || !info.dir().exists()) {
            return info.exists() ? QStringLiteral("External table is not in the expected format.")
                                 : QStringLiteral("'%1' is not a valid path.").arg(path);
        }
        // The tables are created in sheet order, which is what readTables later follows.
        for (const Sheet &sheet : sheets) {
            const QString error = loadSheet(sheet);
            if (!error.isEmpty())
                return error;
        }
        tablesKnown = false;
        return QString();
    }

    // Frees the prepared statements but writes nothing; changes reach the file through close.
    ~WorkbookEngine() override
    {
        dropInserts();
        dropCommands();
    }

    // Commits an open run of commands, then writes the workbook if a statement changed it. The
    // state is reset whatever the outcome, so the returned error is the caller's one notice of a
    // failed write.
    QString close() override
    {
        QString error = settle();
        dropInserts();
        dropCommands();
        // Sheets that no statement has touched may still have their rows in pending. writeBack
        // reads tables, so without this step those sheets would be written empty.
        if (error.isEmpty() && database && changed)
            error = materialize();
        if (error.isEmpty() && database && changed)
            error = writeBack();
        pending.clear();
        mirrors.clear();
        changed = false;
        tableCache.clear();
        tablesKnown = false;
        // Cursors still in use hold their own reference, so the connection closes when the last of
        // them goes.
        database.reset();
        return error;
    }

    // Runs a statement given as text. The order matters: commit the run of commands, insert the
    // waiting rows, try the loaded sheet rows, and then prepare, so that the statement sees what
    // was written before it.
    std::shared_ptr<Cursor> execute(const QString &statement, QString &error) override
    {
        if (statement.trimmed().isEmpty()) {
            error = QStringLiteral("Command text was not set for the command object.");
            return nullptr;
        }
        error = settle();
        if (error.isEmpty())
            error = sendMirrors();
        if (!error.isEmpty())
            return nullptr;
        // A plain read of one loaded sheet leaves the rows outside SQLite. Another statement moves
        // the pending rows of all sheets into their tables, not just those of the sheet it names.
        if (!pending.isEmpty()) {
            if (auto held = heldRead(rewriteForSqlite(statement, tables())))
                return held;
            error = materialize();
            if (!error.isEmpty())
                return nullptr;
        }
        bool isCreate = false;
        QStringList literals;
        const QByteArray sql = rewriteForSqlite(statement, tables(), &isCreate, &literals).toUtf8();
        // Anything but rows may change the tables.
        const QString head = statement.trimmed().left(8).toUpper();
        if (!head.startsWith(QLatin1String("SELECT")) && !head.startsWith(QLatin1String("INSERT"))
            && !head.startsWith(QLatin1String("UPDATE")) && !head.startsWith(QLatin1String("DELETE"))) {
            // CREATE, DROP and ALTER come through here. The inserts cache may stay, since it is
            // keyed by the rewritten SQL, where the names are already resolved, and not by the
            // caller's text.
            tablesKnown = false;
            // A command's sheet names were resolved against the old tables.
            dropCommands();
        }
        if (!literals.isEmpty()) {
            // The insert below adds a row that the mirrors do not have. No waiting row is lost,
            // because sendMirrors has already run.
            mirrors.clear();
            return executeInsert(sql, literals, error);
        }
        sqlite3_stmt *stmt = prepareOne(sql, error);
        if (!stmt)
            return nullptr;
        const bool writes = !sqlite3_stmt_readonly(stmt);
        // The names before the create are read from the database and not from the cache, so that
        // startMirror can find the new table by comparing the two lists.
        const QStringList before = writes && isCreate ? readTables() : QStringList();
        // The cursor owns stmt from here on, also when start fails and the cursor is dropped.
        auto cursor = std::make_shared<SqliteCursor>(database, stmt);
        if (!cursor->start(error)) {
            // A write such as INSERT OR FAIL can keep rows it added before the error, so the
            // mirrors may no longer match their tables.
            if (writes)
                mirrors.clear();
            return nullptr;
        }
        if (writes) {
            changed = true;
            // A new table can get a mirror. An UPDATE, DELETE or INSERT may have altered a
            // mirrored table, and which one is not worked out, so the mirrors are given up
            // together.
            if (isCreate)
                startMirror(before);
            else
                mirrors.clear();
        }
        // A statement without result columns, such as an UPDATE, hands back an empty cursor that
        // does not hold on to the database.
        if (cursor->names.isEmpty())
            return std::make_shared<TableCursor>();
        return cursor;
    }

    // Runs a command with its values. An insert into a mirrored table may be finished by holdRow
    // without SQLite; otherwise the statement is looked up or prepared, bound, stepped once and
    // reset for its next run.
    bool executeWith(const QString &statement, const QVariantList &values, QString &error) override
    {
        if (holdRow(statement, values))
            return true;
        // pending is filled during open alone, so this call empties it before the first BEGIN of a
        // run, and the BEGIN inside materialize does not nest in another transaction.
        error = materialize();
        if (error.isEmpty())
            error = sendMirrors();
        if (!error.isEmpty())
            return false;
        // Keyed by the caller's text, so a repeated command skips both the rewriting and the
        // parsing.
        sqlite3_stmt *stmt = commands.value(statement);
        if (!stmt) {
            if (statement.trimmed().isEmpty()) {
                error = QStringLiteral("Command text was not set for the command object.");
                return false;
            }
            const QByteArray sql = rewriteForSqlite(statement, tables()).toUtf8();
            stmt = prepareOne(sql, error);
            if (!stmt)
                return false;
            // At 16 statements the cache is emptied whole, which bounds it for callers that build
            // values into the text. The new statement is not in it yet and so is not finalized.
            if (commands.size() >= 16)
                dropCommands();
            commands.insert(statement, stmt);
            // The plan is worked out from the rewritten SQL, where names are quoted, but stored
            // under the caller's text like the statement itself.
            plans.insert(statement, planInsert(sql));
        }
        // Checked before binding, for too few values as well as too many. The prepared statement
        // stays cached for a later try.
        if (sqlite3_bind_parameter_count(stmt) != values.size()) {
            error = QStringLiteral("No value given for one or more required parameters.");
            return false;
        }
        // The rows of a run of commands go in as one transaction (a failing
        // row still takes back only itself); any other statement, and the
        // close, commit it first.
        if (!inCommands && !sqlite3_stmt_readonly(stmt)
            && sqlite3_exec(database->db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK)
            inCommands = true;
        const bool writes = !sqlite3_stmt_readonly(stmt);
        // The row as the table will give it back, for a sheet mirrored beside its table.
        const InsertPlan plan = writes ? plans.value(statement) : InsertPlan();
        Mirror *mirror = plan.table.isEmpty() ? nullptr : mirrorOf(plan.table);
        QVector<QVariant> row;
        // The targets were worked out for plan.width columns; with another column count they could
        // point outside the row.
        if (mirror && mirror->columns.size() == plan.width)
            row.resize(plan.width);
        else
            mirror = nullptr;
        for (int i = 0; i < values.size(); ++i) {
            const QVariant &v = values.at(i);
            if (v.isNull()) {
                sqlite3_bind_null(stmt, i + 1);
            } else if (v.type() == QVariant::Double) {
                sqlite3_bind_double(stmt, i + 1, v.toDouble());
                // A text column stores the number in SQLite's own text form, which is not worked
                // out here, so this row cannot be mirrored.
                mirror = nullptr;
            } else if (v.type() == QVariant::Int || v.type() == QVariant::LongLong) {
                sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
                mirror = nullptr;
            } else {
                const QByteArray text = v.type() == QVariant::DateTime ? v.toDateTime().toString(Qt::ISODate).toUtf8()
                                                                        : v.toString().toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, which it must, because text is
                // destroyed at the end of this block and the step comes later.
                sqlite3_bind_text(stmt, i + 1, text.constData(), text.size(), SQLITE_TRANSIENT);
                // Dates and other types are bound as text too, but the mirror takes strings alone.
                if (v.type() != QVariant::String)
                    mirror = nullptr;
                else if (mirror)
                    row[plan.targets.at(i)] = QString::fromUtf8(text.constData(), text.size());
            }
        }
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW)
            error = sqliteError(database->db);
        // Read straight after the step, before another statement can change the count. The copy is
        // added to the mirror just when the step changed exactly one row.
        const bool inserted = rc == SQLITE_DONE && sqlite3_changes(database->db) == 1;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        // On some errors, such as running out of memory, SQLite may roll the whole transaction
        // back and return to autocommit. inCommands must then go too, or settle would commit a
        // transaction that no longer exists, and the mirrors would keep rows that are gone.
        if (inCommands && sqlite3_get_autocommit(database->db)) {
            // The run was taken back whole.
            inCommands = false;
            mirrors.clear();
        }
        if (writes && error.isEmpty()) {
            // sent equal to the row count means no held row is waiting, so the new row takes the
            // same place in the copy as in the table. In other cases, such as an UPDATE or a bound
            // number, the mirrors are dropped.
            if (mirror && inserted && mirror->sent == mirror->rows.size()) {
                mirror->rows.append(std::move(row));
                mirror->sent = mirror->rows.size();
            } else {
                mirrors.clear();
            }
        }
        if (!error.isEmpty())
            return false;
        if (writes)
            changed = true;
        return true;
    }

    // Commits what a run of commands wrote.
    QString settle()
    {
        // Callers need not know whether a run is open; without one there is nothing to commit and
        // no error.
        if (!inCommands)
            return QString();
        inCommands = false;
        if (sqlite3_exec(database->db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
            return QString();
        // The message is taken before ROLLBACK can replace it. The mirrors go as well, because
        // they may hold rows that the rollback takes out of the tables.
        const QString error = sqliteError(database->db);
        sqlite3_exec(database->db, "ROLLBACK", nullptr, nullptr, nullptr);
        mirrors.clear();
        return error;
    }

    // Answers three schema numbers and refuses the rest. Pending rows can stay where they are,
    // because loadSheet has already created the tables and the answers come from their
    // definitions.
    std::shared_ptr<Cursor> openSchema(int schema, QString &error) override
    {
        error = sendMirrors();
        if (!error.isEmpty())
            return nullptr;
        auto rowset = std::make_shared<TableCursor>();
        if (schema == 20) {
            rowset->names = QStringList{QStringLiteral("TABLE_CATALOG"), QStringLiteral("TABLE_SCHEMA"),
                                        QStringLiteral("TABLE_NAME"), QStringLiteral("TABLE_TYPE"),
                                        QStringLiteral("TABLE_GUID"), QStringLiteral("DESCRIPTION"),
                                        QStringLiteral("TABLE_PROPID"), QStringLiteral("DATE_CREATED"),
                                        QStringLiteral("DATE_MODIFIED")};
            rowset->types = {202, 202, 202, 202, 72, 202, 19, 7, 7};
            for (const QString &table : tables()) {
                // Tables without the trailing $ are left out of this list, as they are when the
                // workbook is written.
                if (!table.endsWith(QLatin1Char('$')))
                    continue;
                const QString listed = schemaName(table);
                rowset->rows.append({QVariant(), QVariant(), listed, QStringLiteral("TABLE"), QVariant(), QVariant(),
                                     QVariant(), QVariant(), QVariant()});
                // A sheet with a filter range gets a second row: Data$ is followed by
                // Data$_xlnm#_FilterDatabase.
                if (filterRanges.contains(table)) {
                    const QString filter = listed + QStringLiteral("_xlnm#_FilterDatabase");
                    rowset->rows.append({QVariant(), QVariant(), filter, QStringLiteral("TABLE"), QVariant(), QVariant(),
                                         QVariant(), QVariant(), QVariant()});
                }
            }
            return rowset;
        }
        if (schema == 4) {
            rowset->names = QStringList{QStringLiteral("TABLE_CATALOG"), QStringLiteral("TABLE_SCHEMA"),
                                        QStringLiteral("TABLE_NAME"), QStringLiteral("COLUMN_NAME"),
                                        QStringLiteral("COLUMN_GUID"), QStringLiteral("COLUMN_PROPID"),
                                        QStringLiteral("ORDINAL_POSITION"), QStringLiteral("COLUMN_HASDEFAULT"),
                                        QStringLiteral("COLUMN_DEFAULT"), QStringLiteral("COLUMN_FLAGS"),
                                        QStringLiteral("IS_NULLABLE"), QStringLiteral("DATA_TYPE")};
            rowset->types = {202, 202, 202, 202, 72, 19, 19, 11, 202, 19, 11, 18};
            for (const QString &table : tables()) {
                for (const auto &column : columnsOf(table)) {
                    rowset->rows.append({QVariant(), QVariant(), schemaName(table), column.name, QVariant(), QVariant(),
                                         column.ordinal, column.hasDefault, column.hasDefault ? QVariant(column.defaultValue) : QVariant(),
                                         QVariant(), true, column.type});
                }
            }
            return rowset;
        }
        if (schema == 28) {
            rowset->names = QStringList{QStringLiteral("TABLE_CATALOG"), QStringLiteral("TABLE_SCHEMA"),
                                        QStringLiteral("TABLE_NAME"), QStringLiteral("COLUMN_NAME"),
                                        QStringLiteral("COLUMN_GUID"), QStringLiteral("COLUMN_PROPID"),
                                        QStringLiteral("ORDINAL"), QStringLiteral("PK_NAME")};
            rowset->types = {202, 202, 202, 202, 72, 19, 19, 202};
            // Columns outside a primary key give no row, so a table without a key does not appear
            // in the result.
            for (const QString &table : tables())
                for (const auto &column : columnsOf(table))
                    if (column.primaryKey)
                        rowset->rows.append({QVariant(), QVariant(), schemaName(table), column.name, QVariant(),
                                             QVariant(), column.ordinal, QStringLiteral("PrimaryKey")});
            return rowset;
        }
        error = QStringLiteral("Object or provider is not capable of performing requested operation.");
        return nullptr;
    }

private:
    // A sheet's rows kept beside its table, each cell as the table gives it back.
    struct Mirror
    {
        // Names in table order, which is also the order of the cells in a row.
        QStringList columns;
        QVector<QVector<QVariant>> rows;
        // No constraint can refuse a row: rows from here on wait beside the
        // table until a statement needs them in it.
        bool holds = false;
        // How many rows, counted from the start, are already in the table. Rows from this index on
        // wait for sendMirrors.
        int sent = 0;
    };
    // Where the parameters of an insert land in a row of the table. For a table with columns a and
    // b, INSERT INTO "T$" ("b", "a") VALUES (?, ?) gives targets 1, 0 and width 2. An empty table
    // name means the statement cannot be mirrored.
    struct InsertPlan
    {
        QString table;
        QVector<int> targets;
        int width = 0;
    };

    struct Column
    {
        QString name;
        int type = 202;
        int ordinal = 0;
        bool hasDefault = false;
        QString defaultValue;
        bool primaryKey = false;
    };

    // A sheet whose name needs quoting is listed in single quotes, as the
    // workbook provider lists it.
    static QString schemaName(const QString &table)
    {
        // The test looks at the name without its $. Sheet1$ stays as it is, while My Sheet$ is
        // listed as 'My Sheet$', with the $ inside the quotes.
        const QString bare = table.endsWith(QLatin1Char('$')) ? table.left(table.size() - 1) : table;
        return isPlainSheetName(bare) ? table : QLatin1Char('\'') + table + QLatin1Char('\'');
    }

    // One statement and nothing after it, or null with the error ADO gives.
    sqlite3_stmt *prepareOne(const QByteArray &sql, QString &error)
    {
        sqlite3_stmt *stmt = nullptr;
        const char *tail = nullptr;
        if (sqlite3_prepare_v2(database->db, sql.constData(), sql.size(), &stmt, &tail) != SQLITE_OK || !stmt) {
            error = stmt ? sqliteError(database->db) : sqlite3_errmsg(database->db)[0] ? sqliteError(database->db)
                                                                                        : QStringLiteral("Syntax error in query.");
            // Finalizing a null statement does nothing, so no check is needed here.
            sqlite3_finalize(stmt);
            return nullptr;
        }
        // SQLite prepares just the first statement and points tail at the rest. SELECT 1; passes,
        // while SELECT 1; SELECT 2 is refused, since the second part would otherwise be dropped
        // without notice.
        if (tail && QByteArray(tail).trimmed() != QByteArray() && QByteArray(tail).trimmed() != ";") {
            sqlite3_finalize(stmt);
            error = QStringLiteral("Characters found after end of SQL statement.");
            return nullptr;
        }
        return stmt;
    }

    // An INSERT whose values came out as parameters: prepared once for all
    // the rows of its form.
    std::shared_ptr<Cursor> executeInsert(const QByteArray &sql, const QStringList &values, QString &error)
    {
        // Two inserts that differ just in their text literals give the same rewritten SQL, so the
        // second one finds the statement of the first.
        sqlite3_stmt *stmt = inserts.value(sql);
        if (!stmt) {
            stmt = prepareOne(sql, error);
            if (!stmt)
                return nullptr;
            // stmt is not in the cache yet, so emptying it cannot finalize the statement about to
            // run.
            if (inserts.size() >= 16)
                dropInserts();
            inserts.insert(sql, stmt);
        }
        for (int i = 0; i < values.size(); ++i) {
            const QByteArray text = values.at(i).toUtf8();
            // Parameters count from 1. The values are bound as text; a column declared DOUBLE
            // turns a text such as 12.5 into a number by its affinity.
            sqlite3_bind_text(stmt, i + 1, text.constData(), text.size(), SQLITE_TRANSIENT);
        }
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW)
            error = sqliteError(database->db);
        // The statement must be reset before it can be bound again for the next row. The error
        // message has been read by now.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        // This test relies on error being empty on entry, which execute has made sure of.
        if (!error.isEmpty())
            return nullptr;
        changed = true;
        return std::make_shared<TableCursor>();
    }

    void dropInserts()
    {
        for (sqlite3_stmt *stmt : qAsConst(inserts))
            sqlite3_finalize(stmt);
        inserts.clear();
    }

    // The plans go with the statements, so the two hashes keep the same keys and a plan is worked
    // out anew when its command is next prepared.
    void dropCommands()
    {
        for (sqlite3_stmt *stmt : qAsConst(commands))
            sqlite3_finalize(stmt);
        commands.clear();
        plans.clear();
    }

    // A table made by this connection, empty, of text columns only and with
    // no index that a scan could read it through: its rows are kept beside
    // it as they go in, so the close writes them without reading it back.
    void startMirror(const QStringList &before)
    {
        const QStringList after = readTables();
        // One more table than before is expected. A CREATE INDEX, for one, leaves the number as it
        // was, and as an index may change the order of a scan, the existing mirrors are dropped.
        if (after.size() != before.size() + 1)
            return mirrors.clear();
        QString table;
        for (const QString &name : after)
            if (!before.contains(name))
                table = name;
        // writeBack skips tables without the trailing $, so a copy of such a table would have no
        // use.
        if (table.isEmpty() || !table.endsWith(QLatin1Char('$')))
            return;
        const QByteArray quoted = quoteIdentifier(table).toUtf8();
        Mirror m;
        bool plain = true;
        sqlite3_stmt *stmt = nullptr;
        // In a table_xinfo row, column 1 is the name, 2 the declared type, 3 the NOT NULL flag, 4
        // the default and 6 the hidden flag, which is also set for generated columns.
        if (sqlite3_prepare_v2(database->db, ("PRAGMA table_xinfo(" + quoted + ")").constData(), -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                // Upper case for the searches below. INT must be absent because SQLite looks for
                // it before CHAR, so a type written as CHARINT would get integer affinity and
                // could change a text such as 007.
                const QByteArray decl = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 2))).toUpper();
                // Text affinity keeps a bound text as it is; no default, no
                // NOT NULL (whose conflict clause may put a default in).
                plain = plain && !decl.contains("INT")
                    && (decl.contains("CHAR") || decl.contains("CLOB") || decl.contains("TEXT"))
                    && sqlite3_column_int(stmt, 3) == 0 && sqlite3_column_type(stmt, 4) == SQLITE_NULL
                    && sqlite3_column_int(stmt, 6) == 0;
                m.columns.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1))));
            }
        }
        sqlite3_finalize(stmt);
        stmt = nullptr;
        // The index list has to be empty. A PRIMARY KEY or UNIQUE on a text column creates an
        // index and so rules the mirror out.
        if (sqlite3_prepare_v2(database->db, ("PRAGMA index_list(" + quoted + ")").constData(), -1, &stmt, nullptr) == SQLITE_OK)
            plain = plain && sqlite3_step(stmt) == SQLITE_DONE;
        else
            plain = false;
        sqlite3_finalize(stmt);
        stmt = nullptr;
        // A table created from a query can start with rows that the mirror would not know of.
        if (sqlite3_prepare_v2(database->db, ("SELECT 1 FROM " + quoted + " LIMIT 1").constData(), -1, &stmt, nullptr) == SQLITE_OK)
            plain = plain && sqlite3_step(stmt) == SQLITE_DONE;
        else
            plain = false;
        sqlite3_finalize(stmt);
        stmt = nullptr;
        if (plain && sqlite3_prepare_v2(database->db, "SELECT sql FROM sqlite_master WHERE type='table' AND name=?", -1, &stmt,
                                        nullptr) == SQLITE_OK) {
            const QByteArray name = table.toUtf8();
            sqlite3_bind_text(stmt, 1, name.constData(), name.size(), SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW) {
                const QByteArray sql = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))).toUpper();
                // The whole create statement is searched, which errs on the careful side: a column
                // named Checked also turns holding off. Such a table is still mirrored, but its
                // rows go into SQLite as they come.
                m.holds = !sql.contains("CHECK") && !sql.contains("REFERENCES");
            }
        }
        sqlite3_finalize(stmt);
        // A table that fails a test gets no entry, and writeBack then reads its rows back through
        // readSheet.
        if (plain && !m.columns.isEmpty())
            mirrors.insert(table, m);
    }

    // A row of a held insert kept beside its table, not put into it.
    bool holdRow(const QString &statement, const QVariantList &values)
    {
        // A false here or further down leaves the mirrors as they were and sends the row along the
        // normal path in executeWith.
        if (mirrors.isEmpty())
            return false;
        // plans is filled when executeWith prepares a statement. The first run of an insert
        // therefore goes through SQLite, and later runs can be held here.
        const auto found = plans.constFind(statement);
        if (found == plans.constEnd() || found->table.isEmpty() || found->targets.size() != values.size())
            return false;
        Mirror *mirror = mirrorOf(found->table);
        if (!mirror || !mirror->holds || mirror->columns.size() != found->width)
            return false;
        // Columns that the insert does not name stay null, as they would in the table, because
        // startMirror admits no defaults.
        QVector<QVariant> row(found->width);
        for (int i = 0; i < values.size(); ++i) {
            const QVariant &v = values.at(i);
            if (v.isNull())
                continue;
            // SQLite would turn a number into text in its own way, so such a row has to go through
            // the table.
            if (v.type() != QVariant::String)
                return false;
            const QString text = v.toString();
            // Without surrogates the text comes back from the table as it went in.
            bool plain = true;
            for (const QChar ch : text)
                if (ch.isSurrogate()) {
                    plain = false;
                    break;
                }
            if (plain) {
                row[found->targets.at(i)] = text;
            } else {
                // A lone surrogate has no valid UTF-8 form and comes back changed. The same round
                // trip here makes the copy equal to what the table would return.
                const QByteArray bytes = text.toUtf8();
                row[found->targets.at(i)] = QString::fromUtf8(bytes.constData(), bytes.size());
            }
        }
        // sent is left behind the number of rows, which marks this row as waiting. changed must be
        // set here, because no SQLite write will do it for a held row.
        mirror->rows.append(std::move(row));
        changed = true;
        return true;
    }

    // Puts the held rows into their tables, before anything else may see them.
    QString sendMirrors()
    {
        bool waiting = false;
        // This look comes before settle on purpose: executeWith calls in for each command it runs,
        // and settling with no row waiting would cut a run of commands into one transaction per
        // command.
        for (const Mirror &m : qAsConst(mirrors))
            waiting = waiting || m.sent < m.rows.size();
        if (!waiting)
            return QString();
        // SQLite does not nest BEGIN, so an open run must be committed before the transactions
        // below.
        const QString settled = settle();
        if (!settled.isEmpty())
            return settled;
        for (auto it = mirrors.begin(); it != mirrors.end(); ++it) {
            Mirror &m = it.value();
            if (m.sent >= m.rows.size())
                continue;
            // The insert names no columns and must therefore supply a value for each; three
            // columns give VALUES (?, ?, ?).
            QStringList marks;
            for (int c = 0; c < m.columns.size(); ++c)
                marks.append(QStringLiteral("?"));
            const QByteArray insert =
                ("INSERT INTO " + quoteIdentifier(it.key()) + " VALUES (" + marks.join(", ") + ")").toUtf8();
            sqlite3_stmt *stmt = nullptr;
            if (sqlite3_prepare_v2(database->db, insert.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
                const QString error = sqliteError(database->db);
                sqlite3_finalize(stmt);
                // it and m refer into mirrors, so nothing may use them after the clear, and the
                // method returns.
                mirrors.clear();
                return error;
            }
            sqlite3_exec(database->db, "BEGIN", nullptr, nullptr, nullptr);
            QString error;
            // Starts at sent: with 500 rows and sent at 1, rows 1 to 499 go in, and sent then
            // becomes 500. An error ends the loop.
            for (int r = m.sent; r < m.rows.size() && error.isEmpty(); ++r) {
                const QVector<QVariant> &row = m.rows.at(r);
                for (int c = 0; c < row.size(); ++c) {
                    if (row.at(c).isNull()) {
                        sqlite3_bind_null(stmt, c + 1);
                    } else {
                        const QByteArray bytes = row.at(c).toString().toUtf8();
                        sqlite3_bind_text(stmt, c + 1, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
                    }
                }
                if (sqlite3_step(stmt) != SQLITE_DONE)
                    error = sqliteError(database->db);
                // The old bindings need no clearing, since the next row binds each parameter
                // again.
                sqlite3_reset(stmt);
            }
            sqlite3_finalize(stmt);
            if (error.isEmpty() && sqlite3_exec(database->db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
                error = sqliteError(database->db);
            // The waiting rows of a table go in together or not at all. After a rollback the copy
            // is ahead of its table, so the mirrors are dropped.
            if (!error.isEmpty()) {
                sqlite3_exec(database->db, "ROLLBACK", nullptr, nullptr, nullptr);
                mirrors.clear();
                return error;
            }
            m.sent = m.rows.size();
        }
        return QString();
    }

    // A linear search, because the hash is keyed by the exact name while SQLite matches table
    // names without regard to case. The pointer is good until mirrors changes.
    Mirror *mirrorOf(const QString &table)
    {
        for (auto it = mirrors.begin(); it != mirrors.end(); ++it)
            if (it.key().compare(table, Qt::CaseInsensitive) == 0)
                return &it.value();
        return nullptr;
    }

    // INSERT INTO "t" ("a", "b") VALUES (?, ?) and nothing else: where each
    // parameter goes; an empty table for any other statement.
    InsertPlan planInsert(const QByteArray &sql) const
    {
        // The plan stays empty until the last lines, so an early return tells the caller that the
        // statement cannot be mirrored.
        InsertPlan plan;
        int i = 0;
        const int n = sql.size();
        auto blank = [&] {
            while (i < n && (sql.at(i) == ' ' || sql.at(i) == '\t' || sql.at(i) == '\n' || sql.at(i) == '\r'))
                ++i;
        };
        // Matches a whole keyword in upper or lower case and moves past it. INTO does not match
        // the start of INTO_X, because a letter, digit or underscore may not follow.
        auto word = [&](const char *w) {
            blank();
            const int len = int(qstrlen(w));
            if (i + len > n || qstrnicmp(sql.constData() + i, w, uint(len)) != 0)
                return false;
            if (i + len < n && (std::isalnum(uchar(sql.at(i + len))) || sql.at(i + len) == '_'))
                return false;
            i += len;
            return true;
        };
        auto mark = [&](char c) {
            blank();
            if (i < n && sql.at(i) == c) {
                ++i;
                return true;
            }
            return false;
        };
        // Reads one quoted identifier and undoes doubled quotes, so "a""b" gives a"b. A name
        // without quotes fails and ends the plan.
        auto name = [&](QString &out) {
            blank();
            if (i >= n || sql.at(i) != '"')
                return false;
            QByteArray bytes;
            for (++i; i < n; ++i) {
                if (sql.at(i) == '"') {
                    if (i + 1 < n && sql.at(i + 1) == '"') {
                        bytes += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    out = QString::fromUtf8(bytes);
                    return true;
                }
                bytes += sql.at(i);
            }
            return false;
        };
        QString table;
        QStringList names;
        // A helper moves i forward when it matches, so the order of these calls is the grammar,
        // and || stops at the first mismatch. INSERT OR REPLACE already fails at INTO.
        if (!word("INSERT") || !word("INTO") || !name(table) || !mark('('))
            return plan;
        do {
            QString column;
            if (!name(column))
                return plan;
            names.append(column);
        } while (mark(','));
        if (!mark(')') || !word("VALUES") || !mark('('))
            return plan;
        int marks = 0;
        do {
            // A literal or an expression in place of the ? ends the plan, since its value would be
            // missing from the kept row.
            if (!mark('?'))
                return plan;
            ++marks;
        } while (mark(','));
        if (!mark(')'))
            return plan;
        // The closing semicolon is optional, so the result is ignored.
        mark(';');
        blank();
        // Text left over here would be something like a second row of values or an ON CONFLICT
        // clause, which the plan does not cover.
        if (i != n || marks != names.size())
            return plan;
        const Mirror *mirror = nullptr;
        for (auto it = mirrors.cbegin(); it != mirrors.cend(); ++it)
            if (it.key().compare(table, Qt::CaseInsensitive) == 0)
                mirror = &it.value();
        // Without a mirror at this moment the empty plan is kept with the cached command. A later
        // CREATE through execute empties that cache, so the plan is then worked out again.
        if (!mirror)
            return plan;
        // SQLite matches names without regard to ASCII case.
        auto same = [](const QString &a, const QString &b) {
            if (a.size() != b.size())
                return false;
            for (int k = 0; k < a.size(); ++k) {
                QChar x = a.at(k), y = b.at(k);
                // Folding stops at ASCII: NAME equals name, but É and é count as different, as
                // they do in SQLite.
                if (x.unicode() < 128)
                    x = x.toLower();
                if (y.unicode() < 128)
                    y = y.toLower();
                if (x != y)
                    return false;
            }
            return true;
        };
        QVector<int> targets;
        for (const QString &column : qAsConst(names)) {
            // No match leaves -1 and a second match gives -2. Both are refused below, as is a
            // column named twice.
            int found = -1;
            for (int c = 0; c < mirror->columns.size(); ++c)
                if (same(column, mirror->columns.at(c)))
                    found = found < 0 ? c : -2;
            if (found < 0 || targets.contains(found))
                return plan;
            targets.append(found);
        }
        plan.table = table;
        plan.targets = targets;
        plan.width = mirror->columns.size();
        return plan;
    }

    QStringList tables()
    {
        // The list is kept until tablesKnown is cleared, which open, close and execute do when the
        // tables may have changed.
        if (tablesKnown)
            return tableCache;
        tableCache = readTables();
        tablesKnown = true;
        return tableCache;
    }

    QStringList readTables() const
    {
        QStringList names;
        if (!database)
            return names;
        sqlite3_stmt *stmt = nullptr;
        // Rowid order follows the creation of the tables, and writeBack puts the sheets into the
        // file in this order.
        if (sqlite3_prepare_v2(database->db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid", -1,
                               &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW)
                names.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))));
        }
        sqlite3_finalize(stmt);
        return names;
    }

    QVector<Column> columnsOf(const QString &table) const
    {
        QVector<Column> columns;
        sqlite3_stmt *stmt = nullptr;
        const QByteArray sql = ("PRAGMA table_info(" + quoteIdentifier(table) + ")").toUtf8();
        if (sqlite3_prepare_v2(database->db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                Column c;
                // table_info counts columns from 0, the schema rowset from 1.
                c.ordinal = sqlite3_column_int(stmt, 0) + 1;
                c.name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1)));
                c.type = adoTypeOfDecl(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 2))));
                c.hasDefault = sqlite3_column_type(stmt, 4) != SQLITE_NULL;
                if (c.hasDefault) {
                    // SQLite keeps a default as SQL text. The literal 'it''s' is reported as it's,
                    // while a number or an expression stays as written.
                    c.defaultValue = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 4)));
                    if (c.defaultValue.size() >= 2 && c.defaultValue.startsWith(QLatin1Char('\''))
                        && c.defaultValue.endsWith(QLatin1Char('\'')))
                        c.defaultValue = c.defaultValue.mid(1, c.defaultValue.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
                }
                c.primaryKey = sqlite3_column_int(stmt, 5) > 0;
                columns.append(c);
            }
        }
        sqlite3_finalize(stmt);
        return columns;
    }

    // Creates the sheet's table with unique column names and one type per column, but keeps the
    // rows in pending. Since the table exists from here on, statements can name it and openSchema
    // can describe it while it is still empty in SQLite.
    QString loadSheet(const Sheet &sheet)
    {
        QStringList names;
        QStringList decls;
        // A table needs at least one column, so a sheet without a header gets a single one, F1.
        const int width = qMax(1, sheet.header.size());
        for (int c = 0; c < width; ++c) {
            // A heading that is missing or blank is replaced by the position: the third column
            // becomes F3.
            QString name = c < sheet.header.size() ? sheet.header.at(c).trimmed() : QString();
            if (name.isEmpty())
                name = QStringLiteral("F%1").arg(c + 1);
            QString unique = name;
            // Case is ignored because SQLite refuses column names that differ just in case. The
            // headings Name, name, Name become Name, name1, Name2.
            for (int n = 1; names.contains(unique, Qt::CaseInsensitive); ++n)
                unique = name + QString::number(n);
            names.append(unique);
            // The column's type follows its cells: numbers, dates or text.
            bool allNumbers = true, allDates = true, any = false;
            // Empty cells do not count: 1, empty, 2 gives DOUBLE, while 1 and x together give
            // TEXT. A column without a value gives TEXT too.
            for (const auto &row : sheet.rows) {
                if (c >= row.size() || row.at(c).isNull())
                    continue;
                any = true;
                allNumbers = allNumbers && row.at(c).type() == QVariant::Double;
                allDates = allDates && row.at(c).type() == QVariant::DateTime;
            }
            decls.append(!any ? QStringLiteral("TEXT") : allNumbers ? QStringLiteral("DOUBLE")
                             : allDates ? QStringLiteral("DATE") : QStringLiteral("TEXT"));
        }
        const QString table = sheet.name + QLatin1Char('$');
        QStringList defs;
        for (int c = 0; c < names.size(); ++c)
            defs.append(quoteIdentifier(names.at(c)) + QLatin1Char(' ') + decls.at(c));
        const QByteArray create = ("CREATE TABLE " + quoteIdentifier(table) + " (" + defs.join(", ") + ")").toUtf8();
        if (sqlite3_exec(database->db, create.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return sqliteError(database->db);
        // openSchema later uses this to list the filter range beside the sheet.
        if (sheet.hasFilterRange)
            filterRanges.append(table);
        // The rows stay out of SQLite, each cell as SQLite would give it
        // back, until a statement other than a plain read of the sheet needs
        // them there.
        Pending &p = pending[table];
        p.columns = names;
        for (const QString &decl : decls)
            p.types.append(adoTypeOfDecl(decl));
        auto rows = std::make_shared<QVector<QVector<QVariant>>>();
        rows->reserve(sheet.rows.size());
        for (const auto &row : sheet.rows) {
            // Short rows are filled up with nulls and cells beyond the last name are cut off, so
            // HeldCursor and materialize can rely on the width.
            QVector<QVariant> cells(names.size());
            for (int c = 0; c < names.size() && c < row.size(); ++c)
                cells[c] = storedCell(row.at(c), p.types.at(c));
            rows->append(std::move(cells));
        }
        p.rows = std::move(rows);
        return QString();
    }

    // A cell as it comes back from a column of the given type: numbers as
    // REAL (NaN is NULL there, and a zero has no sign), anything else as its
    // text, which a date column reads back as the date it shows.
    static QVariant storedCell(const QVariant &v, int type)
    {
        if (v.isNull())
            return QVariant();
        if (v.type() == QVariant::Double && type != 202) {
            const double d = v.toDouble();
            if (std::isnan(d))
                return QVariant();
            // Minus zero compares equal to 0, so both zeros leave as 0.0.
            return d == 0 ? QVariant(0.0) : QVariant(d);
        }
        // A number in a text column becomes text with up to 15 significant digits: 12 gives 12,
        // and 0.1 gives 0.1.
        const QString text = v.type() == QVariant::Double ? QString::number(v.toDouble(), 'g', 15)
            : v.type() == QVariant::DateTime ? v.toDateTime().toString(Qt::ISODate) : v.toString();
        // A null text binds as NULL.
        if (text.isNull())
            return QVariant();
        if (type == adDateTypeValue) {
            // The trip through ISO text drops the milliseconds, just as a cell read back from
            // SQLite through columnValue has lost them.
            const QDateTime t = QDateTime::fromString(text, Qt::ISODate);
            return t.isValid() ? QVariant(t) : QVariant(text);
        }
        return text;
    }

    // Puts the rows still held beside the tables into them.
    QString materialize()
    {
        if (pending.isEmpty())
            return QString();
        // The rows are moved out and pending is cleared explicitly, because a moved-from container
        // has no promised content.
        const auto held = std::move(pending);
        pending.clear();
        // The hash gives the tables in no fixed order. That does no harm, as the sheet order comes
        // from the CREATE statements and the rows of one sheet stay in sequence.
        for (auto it = held.cbegin(); it != held.cend(); ++it) {
            const Pending &p = it.value();
            QStringList marks;
            for (int c = 0; c < p.columns.size(); ++c)
                marks.append(QStringLiteral("?"));
            const QByteArray insert =
                ("INSERT INTO " + quoteIdentifier(it.key()) + " VALUES (" + marks.join(", ") + ")").toUtf8();
            sqlite3_stmt *stmt = nullptr;
            if (sqlite3_prepare_v2(database->db, insert.constData(), -1, &stmt, nullptr) != SQLITE_OK)
                return sqliteError(database->db);
            // One transaction per sheet; without it SQLite would begin and commit one for each
            // row.
            sqlite3_exec(database->db, "BEGIN", nullptr, nullptr, nullptr);
            for (const auto &row : qAsConst(*p.rows)) {
                for (int c = 0; c < p.columns.size(); ++c) {
                    // In range without a check, because loadSheet made each row as wide as the
                    // columns.
                    const QVariant &v = row.at(c);
                    if (v.isNull()) {
                        sqlite3_bind_null(stmt, c + 1);
                    } else if (v.type() == QVariant::Double) {
                        sqlite3_bind_double(stmt, c + 1, v.toDouble());
                    } else {
                        const QByteArray bytes = (v.type() == QVariant::DateTime ? v.toDateTime().toString(Qt::ISODate)
                                                                                 : v.toString())
                                                     .toUtf8();
                        sqlite3_bind_text(stmt, c + 1, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
                    }
                }
                sqlite3_step(stmt);
                sqlite3_reset(stmt);
            }
            sqlite3_finalize(stmt);
            sqlite3_exec(database->db, "COMMIT", nullptr, nullptr, nullptr);
        }
        return QString();
    }

    // "SELECT * FROM" or "SELECT COUNT(*) FROM" one sheet whose rows are
    // still held: answered from them; null for anything else.
    std::shared_ptr<Cursor> heldRead(const QString &sql)
    {
        static const QString all = QStringLiteral("SELECT * FROM \"");
        static const QString count = QStringLiteral("SELECT COUNT(*) FROM \"");
        // The statement arrives rewritten, with the sheet as a quoted identifier. The comparison
        // is exact, so a query spelled another way or with a WHERE is left to SQLite.
        const QString t = sql.trimmed();
        const bool counting = t.startsWith(count);
        if ((!counting && !t.startsWith(all)) || !t.endsWith(QLatin1Char('"')))
            return nullptr;
        const int from = counting ? count.size() : all.size();
        // The prefix already contains the opening quote; the final 1 takes off the closing one.
        QString name = t.mid(from, t.size() - from - 1);
        // One quoted identifier and nothing after it.
        for (int i = 0; i < name.size(); ++i) {
            if (name.at(i) != QLatin1Char('"'))
                continue;
            // A doubled quote belongs to the name and is reduced to one. A lone quote means the
            // identifier ended early, as in "A$", "B$", so more text follows and the read is
            // refused.
            if (i + 1 >= name.size() || name.at(i + 1) != QLatin1Char('"'))
                return nullptr;
            name.remove(i, 1);
        }
        const auto found = pending.constFind(name);
        if (found == pending.constEnd())
            return nullptr;
        auto cursor = std::make_shared<HeldCursor>();
        if (counting) {
            // SQLite gives this column the same name, and 3 is the type that start finds for an
            // integer, so the caller sees no difference between the two ways.
            cursor->names = QStringList{QStringLiteral("COUNT(*)")};
            cursor->types = {3};
            cursor->rows = std::make_shared<const QVector<QVector<QVariant>>>(
                QVector<QVector<QVariant>>{{QVariant(qlonglong(found->rows->size()))}});
        } else {
            cursor->names = found->columns;
            cursor->types = found->types;
            // The rows are shared with pending and not copied, so a full read of a large sheet
            // costs no second set of cells.
            cursor->rows = found->rows;
        }
        return cursor;
    }

    // A table's rows as the cells of a sheet: numbers as doubles, the text of
    // a date column as its date where it reads as one. Stepped straight
    // through, with no cursor between.
    QString readSheet(const QString &table, Sheet &sheet)
    {
        sqlite3_stmt *stmt = nullptr;
        const QByteArray sql = ("SELECT * FROM " + quoteIdentifier(table)).toUtf8();
        if (sqlite3_prepare_v2(database->db, sql.constData(), sql.size(), &stmt, nullptr) != SQLITE_OK || !stmt) {
            const QString error = sqliteError(database->db);
            sqlite3_finalize(stmt);
            return error;
        }
        const int n = sqlite3_column_count(stmt);
        QVector<bool> dates(n);
        for (int i = 0; i < n; ++i) {
            sheet.header.append(QString::fromUtf8(sqlite3_column_name(stmt, i)));
            const char *decl = sqlite3_column_decltype(stmt, i);
            // Settled once per column before the rows are stepped; a column without a declared
            // type is not treated as dates.
            dates[i] = decl && adoTypeOfDecl(QString::fromUtf8(decl)) == adDateTypeValue;
        }
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            QVector<QVariant> row(n);
            for (int i = 0; i < n; ++i) {
                row[i] = columnValue(stmt, i, dates.at(i));
                if (row[i].type() == QVariant::LongLong)
                    row[i] = row[i].toDouble();
            }
            sheet.rows.append(std::move(row));
        }
        // The loop also ends on an error, so rc tells a complete read from one that was cut short,
        // and writeBack does not write half a sheet.
        const QString error = rc == SQLITE_DONE ? QString() : sqliteError(database->db);
        sqlite3_finalize(stmt);
        return error;
    }

    // The mirror of a table when it still holds the table's rows: as many,
    // under the names a scan of the table gives.
    bool mirrored(const QString &table, Sheet &sheet)
    {
        const auto found = mirrors.constFind(table);
        if (found == mirrors.constEnd())
            return false;
        sqlite3_stmt *stmt = nullptr;
        const QByteArray sql = ("SELECT COUNT(*) FROM " + quoteIdentifier(table)).toUtf8();
        // Compares with sent and not with the number of rows, because held rows are not in the
        // table yet. With 500 rows of which 1 is sent, the table must hold 1 row; the sheet then
        // gets all 500 and the other 499 need no insert.
        bool same = sqlite3_prepare_v2(database->db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int64(stmt, 0) == found->sent;
        sqlite3_finalize(stmt);
        stmt = nullptr;
        const QByteArray all = ("SELECT * FROM " + quoteIdentifier(table)).toUtf8();
        QStringList header;
        if (same && sqlite3_prepare_v2(database->db, all.constData(), -1, &stmt, nullptr) == SQLITE_OK) {
            // Preparing the statement is enough to learn the column names, so it is not stepped.
            for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                header.append(QString::fromUtf8(sqlite3_column_name(stmt, i)));
        }
        sqlite3_finalize(stmt);
        if (!same || header.size() != found->columns.size())
            return false;
        sheet.header = header;
        sheet.rows = found->rows;
        return true;
    }

    // Gathers the sheets in table order, from the mirror where it still matches and from the table
    // otherwise, and then replaces the file. The whole workbook is written, not just the changed
    // sheets, so close must have called materialize before.
    QString writeBack()
    {
        QVector<Sheet> sheets;
        for (const QString &table : tables()) {
            if (!table.endsWith(QLatin1Char('$')))
                continue;
            Sheet sheet;
            sheet.name = table.left(table.size() - 1);
            if (mirrored(table, sheet)) {
                sheets.append(std::move(sheet));
                continue;
            }
            // No usable mirror for this table. Rows that may still be waiting have to go in before
            // the table is read.
            QString error = sendMirrors();
            if (error.isEmpty())
                error = readSheet(table, sheet);
            if (!error.isEmpty())
                return error;
            sheets.append(std::move(sheet));
        }
        // Written beside the workbook and moved over it, so a failed write
        // leaves the old file as it was.
        const QFileInfo info(path);
        // The file sits in the same folder because a rename cannot move it across file systems.
        // Book.xlsx gives a name like .Book.xlsx.1a2b3c4d.tmp, whose random part makes it unlikely
        // that two writers pick the same one.
        const QString side = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.')
            + QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".tmp");
        const QString error = xlsx ? writeXlsx(side, sheets) : writeXls(side, sheets);
        if (!error.isEmpty()) {
            QFile::remove(side);
            return error;
        }
        // On POSIX systems rename replaces the target in one step, so another process opening the
        // path finds either the old workbook or the new one.
        if (::rename(QFile::encodeName(side).constData(), QFile::encodeName(path).constData()) != 0) {
            QFile::remove(side);
            return QStringLiteral("Cannot replace the workbook file.");
        }
        return QString();
    }

    QString path;
    bool xlsx;
    // Set by successful writes, held rows included. Without it close leaves the file alone.
    bool changed = false;
    QStringList filterRanges;
    struct Pending
    {
        QStringList columns;
        QVector<int> types;
        std::shared_ptr<const QVector<QVector<QVariant>>> rows;
    };
    // Sheets read but not yet put into their tables, by table.
    QHash<QString, Pending> pending;
    // By table name as created. The first sent rows of an entry must match its table; code that
    // can no longer promise this has to drop the entry.
    QHash<QString, Mirror> mirrors;
    // By the caller's statement text, with the same keys as commands.
    QHash<QString, InsertPlan> plans;
    std::shared_ptr<Database> database;
    // By rewritten SQL. The engine owns these statements and frees them in dropInserts.
    QHash<QByteArray, sqlite3_stmt *> inserts;
    // Prepared statements of the commands run, by their text.
    QHash<QString, sqlite3_stmt *> commands;
    // True while the transaction that executeWith began is open; settle ends it.
    bool inCommands = false;
    QStringList tableCache;
    bool tablesKnown = false;
};

std::unique_ptr<Engine> makeWorkbookEngine(const QString &path, bool xlsx)
{
    return std::make_unique<WorkbookEngine>(path, xlsx);
}

namespace {
// Braces let a value hold semicolons and equals signs. A closing brace inside is doubled, so a}b
// becomes {a}}b}.
QString odbcValue(const QString &value)
{
    QString inner = value;
    inner.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + inner + QLatin1Char('}');
}
} // namespace

// The provider decides the engine, and the other keys are turned into either a workbook path or an
// ODBC connection string. A null result comes with error set.
std::unique_ptr<Engine> makeEngine(const QString &connectionString, QString &error)
{
    const auto pairs = parseConnectionString(connectionString);
    const QString provider = connectionStringKeyword(pairs, QStringLiteral("Provider"));
    if (connectionString.trimmed().isEmpty() || provider.isEmpty()) {
        error = QStringLiteral("[Microsoft][ODBC Driver Manager] Data source name not found and no default driver specified");
        return nullptr;
    }
    const QString source = connectionStringKeyword(pairs, QStringLiteral("Data Source"));
    if (provider.compare(QLatin1String("Microsoft.ACE.OLEDB.12.0"), Qt::CaseInsensitive) == 0
        || provider.compare(QLatin1String("Microsoft.JET.OLEDB.4.0"), Qt::CaseInsensitive) == 0) {
        const QString extended = connectionStringKeyword(pairs, QStringLiteral("Extended Properties"));
        if (extended.startsWith(QLatin1String("Excel"), Qt::CaseInsensitive)) {
            // The part before the first semicolon names the format: Excel 12.0 Xml;HDR=YES gives
            // Excel 12.0 Xml. The settings after it are not used.
            const QString format = extended.section(QLatin1Char(';'), 0, 0).trimmed();
            const bool xlsx = format.compare(QLatin1String("Excel 12.0 Xml"), Qt::CaseInsensitive) == 0
                || format.compare(QLatin1String("Excel 12.0"), Qt::CaseInsensitive) == 0;
            const bool xls = format.compare(QLatin1String("Excel 8.0"), Qt::CaseInsensitive) == 0;
            if (!xlsx && !xls) {
                error = QStringLiteral("Could not find installable ISAM.");
                return nullptr;
            }
            // The flag decides which reader and writer the engine uses; the extension of the file
            // plays no part.
            return makeWorkbookEngine(source, xlsx);
        }
        const QString password = connectionStringKeyword(pairs, QStringLiteral("Jet OLEDB:Database Password"));
        // Without Excel in the extended properties these two providers mean a database file, which
        // goes to the MDBTools driver with readOnly set to true.
        QString odbc = QStringLiteral("DRIVER={MDBTools};DBQ=") + odbcValue(source) + QLatin1Char(';');
        if (!password.isEmpty())
            odbc += QStringLiteral("PWD=") + odbcValue(password) + QLatin1Char(';');
        return makeOdbcEngine(odbc, true);
    }
    if (provider.compare(QLatin1String("SQLOLEDB"), Qt::CaseInsensitive) == 0) {
        QString server = source;
        QString port = QStringLiteral("1433");
        if (server.contains(QLatin1Char(','))) {
            // The port is taken first, because the next line overwrites server. A source of
            // db1,1444 gives server db1 and port 1444; without a comma the port stays 1433.
            port = server.section(QLatin1Char(','), 1).trimmed();
            server = server.section(QLatin1Char(','), 0, 0).trimmed();
        }
        QString odbc = QStringLiteral("DRIVER={FreeTDS};SERVER=") + odbcValue(server) + QStringLiteral(";PORT=")
            + odbcValue(port) + QStringLiteral(";DATABASE=")
            + odbcValue(connectionStringKeyword(pairs, QStringLiteral("Initial Catalog"))) + QLatin1Char(';');
        // When Integrated Security has a value, no user name or password goes into the string.
        if (connectionStringKeyword(pairs, QStringLiteral("Integrated Security")).isEmpty())
            odbc += QStringLiteral("UID=") + odbcValue(connectionStringKeyword(pairs, QStringLiteral("User ID")))
                + QStringLiteral(";PWD=") + odbcValue(connectionStringKeyword(pairs, QStringLiteral("Password")))
                + QLatin1Char(';');
        return makeOdbcEngine(odbc, false);
    }
    error = QStringLiteral("Provider cannot be found. It may not be properly installed.");
    return nullptr;
}

} // namespace ado
