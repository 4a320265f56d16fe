/*
 * Keeps the catalogue of client-information tables in step with the storage tables behind it.
 * InfoSummary holds a row per column, and the row whose columnName is 'id' stands for the table
 * itself: its id makes up the storage table's name. Changes of structure update the rows and the
 * storage table in one transaction, so that both succeed or neither does. Reads resolve the name
 * first and then go to InfoStorageTables, except value and recordValues, which keep prepared
 * statements in m_valueStatements, tied to the thread and driver that made them.
 */
#include "database/local/InfoSummaryDAO.h"

#include "common/tools/Tools.h"
#include "database/local/InfoStorageTables.h"
#include "database/local/LocalDatabase.h"

#include <QPointer>
#include <QSet>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlField>
#include <QSqlRecord>
#include <QThread>

namespace {

// The nine placeholders are filled in the order in which insertSummaryRows adds its lists; the two
// must change together.
const char insertSummary[] =
    "INSERT INTO InfoSummary ( infoName,columnName,isShow,isReiterated,columnWidth,columnSort,isProtected,tableSort,"
    "isClassify ) VALUES(?,?,?,?,?,?,?,?,?);";

QSqlQuery prepared(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q(LocalDatabase::handle());
    // A failed prepare is not reported here; it shows when the caller's exec() returns false.
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    return q;
}

bool run(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q = prepared(sql, binds);
    return q.exec();
}

bool exec(const QString &sql)
{
    QSqlQuery q(LocalDatabase::handle());
    return q.exec(sql);
}

// The last row's first column as text; empty on failure or no row.
QString lastText(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q = prepared(sql, binds);
    QString text;
    if (!q.exec())
        return text;
    while (q.next())
        text = q.value(0).toString();
    return text;
}

bool inTransaction(const std::function<bool()> &steps)
{
    // The steps fetch LocalDatabase::handle() themselves instead of using the argument, so the
    // transaction has to be open on that same connection to cover them.
    return DAOProtocol::runInTransaction([&](QSqlDatabase &) { return steps(); });
}

} // namespace

InfoSummaryDAO *createInfoSummaryDAO()
{
    return new InfoSummaryDAO;
}

bool InfoSummaryDAO::createTable(const QString &key)
{
    QSqlQuery q(database(key));
    return q.exec(QStringLiteral(
        "CREATE TABLE InfoSummary( id INTEGER PRIMARY KEY AUTOINCREMENT,infoName VARCHAR(20),columnName VARCHAR(20),"
        "isShow BOOLEAN,isReiterated BOOLEAN,columnWidth DECIMAL(10,2),columnSort INTEGER,isProtected BOOLEAN,"
        "tableSort INTEGER,isClassify BOOLEAN)"));
}

// ------------------------------------------------------------ reads ---

QStringList InfoSummaryDAO::tableNames()
{
    QStringList names;
    QSqlQuery q(LocalDatabase::handle());
    // The filter on 'id' leaves one row per table, and the tableSort of that row is the table's
    // place in the list.
    if (!q.exec(QStringLiteral("SELECT infoname from InfoSummary WHERE columnName = 'id' ORDER BY tableSort;")))
        return names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QString InfoSummaryDAO::tableId(const QString &infoName)
{
    return lastText(QStringLiteral("SELECT id from InfoSummary WHERE infoName = ? AND columnName = 'id' ;"), {infoName});
}

QString InfoSummaryDAO::physicalTableName(const QString &infoName)
{
    // Empty for an unknown table; whether the name made from it can be used is then decided by
    // isStorageName.
    QString name = tableId(infoName);
    return Tools::prefixedTableName(0, name);
}

QString InfoSummaryDAO::columnId(const QString &infoName, const QString &column)
{
    // Rows in id order: the last match is the row with the largest id.
    const QString id = lastText(
        QStringLiteral("SELECT id FROM InfoSummary WHERE infoname = ?  AND columnName = ? ORDER BY id"),
        {infoName, column});
    // AUTOINCREMENT gives no id 0, so a miss yields a number that matches no row. storageById
    // passes this "0" on where physicalTableName passes an empty text.
    return id.isEmpty() ? QStringLiteral("0") : id;
}

QString InfoSummaryDAO::storageById(const QString &infoName)
{
    QString name = columnId(infoName, QStringLiteral("id"));
    return Tools::prefixedTableName(0, name);
}

InfoSummaryRecord InfoSummaryDAO::tableRecord(const QString &infoName)
{
    // Only the name and the sort are filled in; on a miss or a failed read the record keeps its
    // defaults.
    InfoSummaryRecord record;
    QSqlQuery q = prepared(
        QStringLiteral("SELECT infoname,tableSort FROM InfoSummary WHERE infoname = ? AND columnName = 'id';"), {infoName});
    if (!q.exec())
        return record;
    while (q.next()) {
        record.setInfoName(q.value(0).toString());
        record.setTableSort(q.value(1).toInt());
    }
    return record;
}

QStringList InfoSummaryDAO::columnNames(const QString &infoName)
{
    QStringList names;
    // The order matters to the rebuilds: columnPieces skips the first name as the id column, so
    // the table's own row, written before those of its columns, has to come first.
    QSqlQuery q = prepared(QStringLiteral("SELECT columnName FROM InfoSummary WHERE infoname = ? ORDER BY id"), {infoName});
    if (!q.exec())
        return names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

bool InfoSummaryDAO::columnExists(const QString &infoName, const QString &column)
{
    QSqlQuery q = prepared(QStringLiteral("SELECT  * FROM InfoSummary WHERE infoname = ? AND columnName = ?"),
                           {infoName, column});
    return q.exec() && q.next();
}

int InfoSummaryDAO::columnCount(const QString &infoName)
{
    // The 'id' row is counted too: a table with two data columns gives 3.
    return lastText(QStringLiteral("SELECT COUNT(columnName) FROM InfoSummary WHERE infoname = ?"), {infoName}).toInt();
}

bool InfoSummaryDAO::isTableProtected(const QString &infoName)
{
    // Grouping leaves at most one row, the group with isProtected = 0. Rows with 1, 1, 0 have that
    // group, so the table is not protected; rows with 1, 1 do not. An unknown name has no rows and
    // so reads as protected, like a failed query.
    QSqlQuery q = prepared(
        QStringLiteral("SELECT  * FROM InfoSummary WHERE infoname = ? GROUP BY isProtected HAVING isProtected = 0"),
        {infoName});
    if (!q.exec())
        return true;
    return !q.next();
}

namespace {
// The field types the storage table reports for the names, in list order;
// names whose type cannot be read are left out.
QList<QPair<QString, QVariant::Type>> discoverKinds(const QString &storage, const QStringList &names)
{
    QList<QPair<QString, QVariant::Type>> kinds;
    if (!InfoStorageTables::isStorageName(storage))
        return kinds;
    QSqlQuery q(LocalDatabase::handle());
    if (!q.exec(QStringLiteral("SELECT * FROM ") + storage + QLatin1Char(' ')))
        return kinds;
    // The statement is run for its column descriptions alone; no row is stepped through.
    const QSqlRecord record = q.record();
    for (const QString &name : names) {
        const int index = record.indexOf(name);
        // A name the table lacks stays in the list with the type Invalid. A refused storage name
        // or a failed statement is what gives an empty list.
        kinds << qMakePair(name, index < 0 ? QVariant::Invalid : record.field(index).type());
    }
    return kinds;
}
} // namespace

QStringList InfoSummaryDAO::textColumnNames(const QString &infoName)
{
    QStringList names;
    for (const auto &kind : discoverKinds(physicalTableName(infoName), columnNames(infoName))) {
        // The id column is declared INTEGER and drops out here by its type.
        if (kind.second == QVariant::String)
            names << kind.first;
    }
    return names;
}

QStringList InfoSummaryDAO::blobColumnNames(const QString &infoName)
{
    QStringList names;
    for (const auto &kind : discoverKinds(physicalTableName(infoName), columnNames(infoName))) {
        if (kind.second == QVariant::ByteArray)
            names << kind.first;
    }
    return names;
}

QMap<QString, QString> InfoSummaryDAO::columnTypes(const QString &infoName)
{
    return columnTypes(infoName, columnNames(infoName));
}

QMap<QString, QString> InfoSummaryDAO::columnTypes(const QString &infoName, const QStringList &columns)
{
    QMap<QString, QString> types;
    // Whatever is not a blob counts as text: for {id, a, b} with b a blob, both id and a map to
    // VARCHAR(30). The entry for id has no effect on a rebuild, since columnPieces skips the first
    // name.
    for (const auto &kind : discoverKinds(physicalTableName(infoName), columns))
        types.insert(kind.first,
                     kind.second == QVariant::ByteArray ? QStringLiteral(" blob") : QStringLiteral(" VARCHAR(30)"));
    return types;
}

// ------------------------------------------------------ table operations ---

bool InfoSummaryDAO::insertSummaryRows(const QList<InfoSummaryRecord> &records)
{
    // Nothing to insert is a success, so a caller's transaction goes on.
    if (records.isEmpty())
        return true;
    // execBatch takes one list per placeholder and builds row i from entry i of each, so every
    // record must add to all nine lists. Two records make nine lists of two entries.
    QVariantList names, columns, shows, reiterated, widths, columnSorts, protections, tableSorts, classifies;
    for (const InfoSummaryRecord &r : records) {
        names << r.infoName();
        columns << r.columnName();
        shows << r.isShow();
        reiterated << r.isReiterated();
        widths << r.columnWidth();
        columnSorts << r.columnSort();
        protections << r.isProtected();
        tableSorts << r.tableSort();
        classifies << r.isClassify();
    }
    QSqlQuery q(LocalDatabase::handle());
    if (!q.prepare(QLatin1String(insertSummary)))
        return false;
    for (const QVariantList *list : {&names, &columns, &shows, &reiterated, &widths, &columnSorts, &protections,
                                     &tableSorts, &classifies})
        q.addBindValue(*list);
    return q.execBatch();
}

bool InfoSummaryDAO::createInfoTable(InfoSummaryRecord record)
{
    return inTransaction([&] {
        // The row has to come first, because its new id names the storage table: id 12 gives
        // Info_12.
        if (!insertSummaryRows({record}))
            return false;
        QSqlQuery q = prepared(QStringLiteral("SELECT id FROM InfoSummary WHERE infoName = ?;"), {record.infoName()});
        if (!q.exec() || !q.next())
            return false;
        const QString id = q.value(0).toString();
        // Closes the read, so that no statement is left open on the connection while the table is
        // created.
        q.finish();
        return exec(QStringLiteral("CREATE TABLE 'Info_") + id
                    + QStringLiteral("' ( id INTEGER PRIMARY KEY AUTOINCREMENT )"));
    });
}

bool InfoSummaryDAO::copyTable(const QString &storage, const QString &source, const QString &newName, int &position)
{
    return inTransaction([&] {
        QList<InfoSummaryRecord> rows;
        {
            // The inner scope ends this query before the inserts into the same table begin.
            QSqlQuery q = prepared(
                QStringLiteral("SELECT infoName,columnName,isShow,isReiterated,columnWidth,columnSort,isProtected,"
                               "tableSort,isClassify FROM InfoSummary WHERE infoName = ? ORDER BY id"),
                {source});
            if (!q.exec())
                return false;
            while (q.next()) {
                InfoSummaryRecord r;
                r.setInfoName(newName);
                r.setColumnName(q.value(1).toString());
                r.setIsShow(q.value(2).toBool());
                r.setIsReiterated(q.value(3).toBool());
                r.setColumnWidth(q.value(4).toReal());
                r.setColumnSort(q.value(5).toInt());
                r.setIsProtected(q.value(6).toBool());
                // The table's place counts only on the 'id' row, so that one gets position while
                // the other rows keep the source's value.
                r.setTableSort(r.columnName() == QLatin1String("id") ? position : q.value(7).toInt());
                r.setIsClassify(q.value(8).toBool());
                rows << r;
            }
        }
        // Rows go in by the source's id order, so the copy's new ids keep the same column order.
        if (!insertSummaryRows(rows))
            return false;

        {
            QVariantList names, columnIds, statements;
            QSqlQuery q = prepared(
                QStringLiteral("SELECT infoName,columnID,sortStatement FROM InfoSort WHERE infoName = ? ORDER BY id"),
                {source});
            if (!q.exec())
                return false;
            while (q.next()) {
                names << newName;
                columnIds << q.value(1).toInt();
                statements << q.value(2).toString();
            }
            q.finish();
            // A source without sort statements has nothing to batch and skips the insert; that is
            // no failure.
            if (!names.isEmpty()) {
                QSqlQuery insert(LocalDatabase::handle());
                if (!insert.prepare(QStringLiteral(
                        "INSERT INTO InfoSort ( infoName,columnID,sortStatement  ) VALUES(?,?,?);")))
                    return false;
                insert.addBindValue(names);
                insert.addBindValue(columnIds);
                insert.addBindValue(statements);
                if (!insert.execBatch())
                    return false;
            }
        }

        // Resolvable only now: the copy's 'id' row, and with it the number in the name, came into
        // being with the insert above.
        const QString copyStorage = physicalTableName(newName);
        // Names and types come from the source, because the copy has no storage table yet to read
        // them from.
        const QStringList columns = columnNames(source);
        if (columns.isEmpty())
            return false;
        const QMap<QString, QString> types = columnTypes(source);
        if (!InfoStorageTables::isStorageName(copyStorage) || !InfoStorageTables::isStorageName(storage)
            || !InfoStorageTables::areColumnNames(columns))
            return false;
        // SELECT * copies by position and takes the ids along, so records keep their numbers. The
        // storage argument has to be the source's own table, with its columns in the order of the
        // source's rows.
        return exec(QStringLiteral("CREATE TABLE '") + copyStorage
                    + QStringLiteral("' ( 'id' INTEGER PRIMARY KEY AUTOINCREMENT")
                    + InfoStorageTables::columnPieces(columns, types) + QLatin1Char(')'))
            && exec(QStringLiteral("INSERT INTO '") + copyStorage + QStringLiteral("' SELECT * FROM '") + storage
                    + QLatin1Char('\''));
    });
}

bool InfoSummaryDAO::renameTable(const QString &oldName, const QString &newName)
{
    return inTransaction([&] {
        // The storage table keeps its name, which comes from the id of the 'id' row and not from
        // infoName.
        return run(QStringLiteral("UPDATE InfoSummary SET infoName = ? WHERE infoName = ?;"), {newName, oldName});
    });
}

bool InfoSummaryDAO::deleteTable(const QString &storage, const QString &infoName)
{
    // The name is joined into two statements below, so it is checked before any row is deleted.
    if (!InfoStorageTables::isStorageName(storage))
        return false;
    return inTransaction([&] {
        // The deletions all run even when an earlier one fails; their results are judged together
        // at the end.
        const bool summary = run(QStringLiteral("DELETE FROM InfoSummary WHERE infoName = ? "), {infoName});
        const bool sorts = run(QStringLiteral("DELETE FROM InfoSort WHERE infoName = ? "), {infoName});
        // The result does not count, as the DROP that follows removes the records in any case.
        exec(QStringLiteral("DELETE FROM ") + storage);
        const bool dropped = exec(QStringLiteral("DROP TABLE ") + storage);
        return summary && sorts && dropped;
    });
}

bool InfoSummaryDAO::setProtected(const QString &infoName, bool protect, const QString &column)
{
    return inTransaction([&] {
        // A null column means every row of the table. An empty but non-null string is taken as a
        // column name instead.
        if (column.isNull())
            return run(QStringLiteral("UPDATE InfoSummary SET isProtected = ? WHERE infoname = ? "), {protect, infoName});
        return run(QStringLiteral("UPDATE InfoSummary SET isProtected = ? WHERE infoname = ? AND columnName = ?"),
                   {protect, infoName, column});
    });
}

bool InfoSummaryDAO::moveTable(int a, int b, int spare)
{
    return inTransaction([&] {
        const QString sql = QStringLiteral("UPDATE InfoSummary SET tableSort = ? WHERE tableSort = ? and columnName = 'id';");
        // Swaps two places by way of a third. With a = 2, b = 5 and spare = -1, the table at 5
        // goes to -1, the one at 2 to 5, and the one at -1 to 2. Without the detour both would
        // stand at 5 and the next update would move them together. The spare value must not be in
        // use by another table.
        return run(sql, {spare, b}) && run(sql, {b, a}) && run(sql, {a, spare});
    });
}

bool InfoSummaryDAO::saveTableOrder(const QList<InfoSummaryRecord> &order)
{
    return inTransaction([&] {
        // An empty order changes nothing and succeeds, before any list is handed to execBatch.
        if (order.isEmpty())
            return true;
        QVariantList sorts, names;
        for (const InfoSummaryRecord &r : order) {
            sorts << r.tableSort();
            names << r.infoName();
        }
        QSqlQuery q(LocalDatabase::handle());
        if (!q.prepare(QStringLiteral(
                "UPDATE InfoSummary SET tableSort = ? WHERE infoName = ? AND columnName = 'id' ;")))
            return false;
        q.addBindValue(sorts);
        q.addBindValue(names);
        return q.execBatch();
    });
}

bool InfoSummaryDAO::insertRecords(const QList<InfoSummaryRecord> &records)
{
    return inTransaction([&] { return insertSummaryRows(records); });
}

// ----------------------------------------------------- column operations ---

bool InfoSummaryDAO::addColumn(const QString &infoName, const QString &column, const QString &type)
{
    return inTransaction([&] {
        const QString storage = physicalTableName(infoName);
        // What is not set here keeps the defaults of InfoSummaryRecord.
        InfoSummaryRecord row;
        row.setInfoName(infoName);
        row.setColumnName(column);
        // The new row gets the largest id and so comes last in columnNames, just as ALTER TABLE
        // puts a new column last in the storage table. The rebuilds need the two orders to agree.
        return insertSummaryRows({row}) && InfoStorageTables().addColumn(storage, column, type);
    });
}

bool InfoSummaryDAO::renameColumn(const QString &infoName, const QString &oldName, const QString &newName)
{
    // The id column is the table row; it is never renamed.
    if (oldName.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0
        || newName.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
        return false;
    return inTransaction([&] {
        const QString storage = physicalTableName(infoName);
        if (!run(QStringLiteral("UPDATE InfoSummary SET columnName = ? WHERE infoname = ? AND columnName = ?"),
                 {newName, infoName, oldName}))
            return false;
        // Read after the update, so the list already holds the new name at the renamed row's
        // position.
        QStringList columns = columnNames(infoName);
        const int at = columns.indexOf(newName);
        // An UPDATE that matches no row still succeeds; a missing new name is what reveals an
        // unknown old column.
        if (at < 0)
            return false;
        // The storage table still has the old name.
        columns[at] = oldName;
        // Types are read from the storage table under the old name and then moved to the new one:
        // with a renamed to b, an entry a of text becomes b of text. The rebuild looks them up by
        // the new name.
        QMap<QString, QString> types = columnTypes(infoName, columns);
        const QString type = types.take(oldName);
        types.insert(newName, type);
        return InfoStorageTables().rebuildWithNewColumnName(storage, columns, types, oldName, newName);
    });
}

bool InfoSummaryDAO::deleteColumn(const QString &infoName, const QString &column)
{
    // Deleting "id" would take the table row with it.
    if (column.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
        return false;
    return inTransaction([&] {
        const QString storage = physicalTableName(infoName);
        if (!run(QStringLiteral("DELETE FROM InfoSummary WHERE infoName = ? AND columnName = ?"), {infoName, column}))
            return false;
        // Both lists are read after the row is gone, so they lack the column and the rebuild
        // leaves it out of the new table. The records are numbered anew on the way.
        const QStringList columns = columnNames(infoName);
        const QMap<QString, QString> types = columnTypes(infoName);
        if (columns.isEmpty())
            return false;
        return InfoStorageTables().rebuildTable(storage, columns, types);
    });
}

bool InfoSummaryDAO::modifyColumn(const QString &infoName, const QStringList &order)
{
    // The order must hold the table's names once each, "id" first: the
    // rebuild keeps only listed columns and the rename reads one name per row.
    const QStringList current = columnNames(infoName);
    if (order.isEmpty() || order.size() != current.size() || order.first() != QLatin1String("id")
        || current.first() != QLatin1String("id"))
        return false;
    const QSet<QString> wanted(order.begin(), order.end());
    const QSet<QString> present(current.begin(), current.end());
    // Equal sizes rule out repeats: {id, a, a} has three entries but a set of two. Equal sets then
    // rule out foreign and missing names.
    if (wanted.size() != order.size() || wanted != present)
        return false;
    return inTransaction([&] {
        const QString storage = physicalTableName(infoName);
        const QMap<QString, QString> types = columnTypes(infoName, order);
        // The types were read from the old storage table, before the rebuild replaces it. The
        // names are then written onto the summary rows in id order, so that columnNames returns
        // the new order as well.
        return InfoStorageTables().rebuildTable(storage, order, types) && setColumnNames(infoName, order);
    });
}

bool InfoSummaryDAO::setColumnNames(const QString &infoName, const QStringList &names)
{
    const QStringList current = columnNames(infoName);
    // With fewer names than rows, names.at(i) would run past the end.
    if (current.isEmpty() || names.size() < current.size())
        return false;
    // A later lookup still finds row i: rows come in id order and an earlier
    // row that already carries the name has the smaller id.
    for (int i = 0; i < current.size(); ++i) {
        // Take rows 7, 8, 9 named id, a, b and the new order id, b, a. Row 8 becomes b, so for a
        // moment rows 8 and 9 both carry b. The look-up of b returns the larger id, 9, and that
        // row becomes a.
        if (!run(QStringLiteral("UPDATE InfoSummary SET columnName = ? WHERE infoname = ? AND id = ?"),
                 {names.at(i), infoName, columnId(infoName, current.at(i)).toInt()}))
            return false;
    }
    return true;
}

// --------------------------------------------------------------- values ---

QList<QVariant> InfoSummaryDAO::columnValues(const QString &infoName, const QString &column)
{
    return InfoStorageTables().columnValues(physicalTableName(infoName), column);
}

QString InfoSummaryDAO::columnValuesById(const QString &infoName, const QString &column, QList<QVariant> &values)
{
    // The caller's list is replaced in every case. A failed read leaves it empty and so gives the
    // same message as a table without records.
    values = InfoStorageTables().columnValues(storageById(infoName), column);
    return values.isEmpty() ? DAOProtocol::tr("Empty Data.") : QString();
}

// Statements kept between calls, so that reading many cells does not prepare the same SQL each
// time. A Qt connection may be used only in the thread that opened it, hence the recorded thread.
struct InfoSummaryDAO::ValueStatements
{
    QThread *thread = nullptr;
    // Turns null when the driver is destroyed, so a later driver at the same address is not
    // mistaken for this one.
    QPointer<QSqlDriver> driver;
    QSqlQuery table;
    // What cell was prepared for. An empty cellTable means that cell holds no usable statement.
    QString cellTable, cellColumn;
    QSqlQuery cell;
    // The storage table of a name with the schema's version, and the
    // record read of recordTable at recordSchema: a column added or dropped
    // changes the version, and the statement is made again.
    QSqlQuery tableAndSchema;
    // Plays the part of cellTable for record: empty means prepare again.
    QString recordTable;
    qint64 recordSchema = -1;
    QSqlQuery record;

    // Whether the statements still belong to db: a connection closed and
    // opened again needs its own.
    bool belongsTo(const QSqlDatabase &db) const { return driver && driver == db.driver(); }
};

// Constructor and destructor are defined after ValueStatements, because the owning pointer needs
// the complete type to delete it.
InfoSummaryDAO::InfoSummaryDAO() = default;

// This thread's statements on db, made anew; null when the table look-up
// cannot be prepared.
InfoSummaryDAO::ValueStatements *InfoSummaryDAO::freshStatements(const QSqlDatabase &db)
{
    // Replaces the whole set: the cell and record statements go too and are prepared again when
    // next needed.
    m_valueStatements.reset(new ValueStatements);
    ValueStatements *s = m_valueStatements.get();
    s->thread = QThread::currentThread();
    s->driver = db.driver();
    s->table = QSqlQuery(db);
    // Set before prepare; each statement here is stepped through once per run.
    s->table.setForwardOnly(true);
    if (!s->table.prepare(QStringLiteral("SELECT id from InfoSummary WHERE infoName = ? AND columnName = 'id' ;"))) {
        m_valueStatements.reset();
        return nullptr;
    }
    return s;
}
InfoSummaryDAO::~InfoSummaryDAO() = default;

QVariant InfoSummaryDAO::value(const QString &infoName, const QString &column, const int &index)
{
    QSqlDatabase db = LocalDatabase::handle();
    if (!db.isOpen())
        return QVariant();
    ValueStatements *s = m_valueStatements.get();
    // Another thread's statements are never touched here (their connection
    // is in use there): that thread reads as without them.
    if (s && s->thread != QThread::currentThread())
        return InfoStorageTables().value(physicalTableName(infoName), column, index);
    // Covers the first call as well as a connection that was closed and opened again since the
    // last one.
    if (!s || !s->belongsTo(db))
        s = freshStatements(db);
    if (!s)
        return QVariant();
    // As tableId: the last row's id.
    s->table.bindValue(0, infoName);
    if (!s->table.exec()) {
        // Drops every kept statement, so the next call starts from new ones and does not meet the
        // same failure in an old statement.
        m_valueStatements.reset();
        return QVariant();
    }
    QString id;
    while (s->table.next())
        id = s->table.value(0).toString();
    // Ends the read but leaves the statement prepared, ready for the next bindValue.
    s->table.finish();
    const QString storage = Tools::prefixedTableName(0, id);
    if (!InfoStorageTables::isStorageName(storage) || !InfoStorageTables::areColumnNames({column}))
        return QVariant();
    // The table's id is looked up on every call, so a table deleted and created again under the
    // same name has a new id, a new storage name and thus a new statement here.
    if (storage != s->cellTable || column != s->cellColumn) {
        // Cleared before the prepare: should that fail, the empty name equals no checked storage
        // name and the next call tries again.
        s->cellTable.clear();
        s->cell = QSqlQuery(db);
        s->cell.setForwardOnly(true);
        if (!s->cell.prepare(QStringLiteral("SELECT [%1] FROM [%2] WHERE [id] = ?;").arg(column, storage)))
            return QVariant();
        s->cellTable = storage;
        s->cellColumn = column;
    }
    // Same rule as InfoStorageTables::value: index 0 is the record with id 1, with the sum made in
    // 64 bits.
    s->cell.bindValue(0, qint64(index) + 1);
    if (!s->cell.exec()) {
        s->cell.finish();
        // Makes the next call prepare again, for instance after the column has gone from the
        // table.
        s->cellTable.clear();
        return QVariant();
    }
    QVariant v;
    // The id is the primary key, so there is at most one row; with none the value stays invalid.
    while (s->cell.next())
        v = s->cell.value(0);
    // The value is already copied; an open read left here could stand in the way of a later change
    // to the table.
    s->cell.finish();
    return v;
}

namespace {

// Compares names the way SQLite does, folding only the ASCII letters: Name equals NAME, but Ä and
// ä differ. A full Unicode comparison could join two columns that SQLite keeps apart.
bool sameSqlName(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        ushort x = a.at(i).unicode(), y = b.at(i).unicode();
        if (x >= 'A' && x <= 'Z')
            x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z')
            y += 'a' - 'A';
        if (x != y)
            return false;
    }
    return true;
}

void readRecord(QSqlQuery &q, RecordValues &record)
{
    // Without a row the record stays empty, which is how a missing record shows to the caller.
    if (!q.next())
        return;
    const QSqlRecord fields = q.record();
    // Both lists grow together, so columns[i] names values[i]; RecordValues::value depends on
    // that.
    for (int i = 0; i < fields.count(); ++i) {
        record.columns.append(fields.fieldName(i));
        record.values.append(q.value(i));
    }
}

} // namespace

QVariant RecordValues::value(const QString &column) const
{
    // The first matching column wins, and an unknown one gives an invalid QVariant.
    for (int i = 0; i < columns.size(); ++i)
        if (sameSqlName(columns.at(i), column))
            return values.at(i);
    return QVariant();
}

RecordValues InfoSummaryDAO::recordValues(const QString &infoName, int index)
{
    RecordValues record;
    QSqlDatabase db = LocalDatabase::handle();
    if (!db.isOpen())
        return record;
    ValueStatements *s = m_valueStatements.get();
    if (s && s->thread != QThread::currentThread()) {
        // Another thread's statements stay with it: a read of our own.
        const QString storage = physicalTableName(infoName);
        // The name goes into the text between brackets, so it must have the checked form first.
        if (!InfoStorageTables::isStorageName(storage))
            return record;
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (q.prepare(QStringLiteral("SELECT * FROM [%1] WHERE [id] = ?;").arg(storage))) {
            q.addBindValue(qint64(index) + 1);
            if (q.exec())
                readRecord(q, record);
        }
        return record;
    }
    if (!s || !s->belongsTo(db))
        s = freshStatements(db);
    if (!s)
        return record;
    // Prepared on first use, since value() does without it. A new or reset QSqlQuery has an empty
    // lastQuery(), which serves as the mark for not prepared.
    if (s->tableAndSchema.lastQuery().isEmpty()) {
        s->tableAndSchema = QSqlQuery(db);
        s->tableAndSchema.setForwardOnly(true);
        // SQLite raises schema_version with each change of schema. Reading it in the same
        // statement as the id makes both belong to one state of the database.
        if (!s->tableAndSchema.prepare(
                QStringLiteral("SELECT id, (SELECT schema_version FROM pragma_schema_version) FROM InfoSummary "
                               "WHERE infoName = ? AND columnName = 'id' ;"))) {
            s->tableAndSchema = QSqlQuery();
            return record;
        }
    }
    s->tableAndSchema.bindValue(0, infoName);
    if (!s->tableAndSchema.exec()) {
        // Puts the empty mark back, so the next call prepares the look-up again; the other
        // statements stay.
        s->tableAndSchema = QSqlQuery();
        return record;
    }
    // As tableId: the last row's id.
    QString id;
    qint64 schema = -1;
    while (s->tableAndSchema.next()) {
        id = s->tableAndSchema.value(0).toString();
        schema = s->tableAndSchema.value(1).toLongLong();
    }
    s->tableAndSchema.finish();
    const QString storage = Tools::prefixedTableName(0, id);
    // An unknown name leaves id empty and schema at -1; the check is meant to turn such a name
    // away before recordTable is compared.
    if (!InfoStorageTables::isStorageName(storage))
        return record;
    // The columns behind SELECT * depend on the schema. Info_7 prepared at version 41 is prepared
    // again at 42, even if the change was to another table.
    if (storage != s->recordTable || schema != s->recordSchema) {
        // Emptied first for the same reason as cellTable in value(): a failed prepare must not
        // leave a name that looks ready.
        s->recordTable.clear();
        s->record = QSqlQuery(db);
        s->record.setForwardOnly(true);
        if (!s->record.prepare(QStringLiteral("SELECT * FROM [%1] WHERE [id] = ?;").arg(storage)))
            return record;
        s->recordTable = storage;
        s->recordSchema = schema;
    }
    s->record.bindValue(0, qint64(index) + 1);
    if (!s->record.exec()) {
        s->record.finish();
        s->recordTable.clear();
        return record;
    }
    // Copies names and values out before finish() gives up the row.
    readRecord(s->record, record);
    s->record.finish();
    return record;
}

QStringList InfoSummaryDAO::rowValues(const QString &infoName, const QStringList &columns, int &offset)
{
    // The offset is a position in id order and not an id. It is passed on by value, so the
    // caller's variable stays as it was despite the reference.
    return InfoStorageTables().rowValues(physicalTableName(infoName), columns, offset);
}

QList<QStringList> InfoSummaryDAO::rowBlock(const QString &infoName, const QStringList &columns, int offset, int count)
{
    return InfoStorageTables().rowBlock(physicalTableName(infoName), columns, offset, count);
}

int InfoSummaryDAO::rowCount(const QString &infoName)
{
    return InfoStorageTables().rowCount(physicalTableName(infoName));
}

QString InfoSummaryDAO::updateValue(const QString &infoName, const QString &keyColumn, const QVariant &keyValue,
                                    const QString &column, const QVariant &value)
{
    // Any column can be the key, and every record whose key equals keyValue gets the new value.
    return InfoStorageTables().updateValue(storageById(infoName), keyColumn, keyValue, column, value);
}

int InfoSummaryDAO::getIdByTableAndAllCols(const QString &infoName, const QStringList &columns,
                                           const QStringList &values)
{
    // The leading :: picks the free function; without it the name would find this method again and
    // the call would never end.
    return ::getIdByTableAndAllCols(physicalTableName(infoName), columns, values);
}
