/*
 * Builds and runs SQL on tables whose names and columns are known only at run time. SQLite can
 * bind values but not identifiers, so the statement calls pass names through isStorageName and
 * areColumnNames before joining them into the text. The two rebuilds share the scratch table
 * Info_temp and run several statements without opening a transaction, so a caller that needs all
 * or nothing has to wrap them. Reads give an empty result for a refused name or a failed
 * statement, which looks the same as no data.
 */
#include "database/local/InfoStorageTables.h"

#include "common/tools/Tools.h"
#include "database/local/LocalDatabase.h"

#include <QDebug>
#include <QObject>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace {

// The leading space belongs to both constants: they are appended straight after a quoted name, as
// in 'a' VARCHAR(30), and isColumnType compares with the space included.
const QLatin1String textType(" VARCHAR(30)");
const QLatin1String blobType(" blob");

bool exec(const QString &sql)
{
    QSqlQuery q(LocalDatabase::handle());
    return q.exec(sql);
}

// This thread's connection as SQLite's own; null when the driver is another.
sqlite3 *sqliteConnection(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The type name is compared before the cast below, because the stored bytes are a sqlite3
    // pointer only when the variant says so.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    // constData() points at the stored pointer, hence the pointer to pointer and the one
    // dereference. The driver keeps ownership of the connection.
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// A cell as Qt's SQLite driver gives it, turned to text.
QString cellText(sqlite3_stmt *stmt, int i)
{
    // The type has to be asked before the cell is read: SQLite may convert the cell in place, and
    // the type is undefined after a conversion.
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_TEXT: {
        const auto *text = static_cast<const QChar *>(sqlite3_column_text16(stmt, i));
        // SQLite counts bytes while QString wants UTF-16 units: 10 bytes make 5 characters. The
        // length is asked for after the text call, when the cell is already in UTF-16.
        return QString(text, sqlite3_column_bytes16(stmt, i) / int(sizeof(QChar)));
    }
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt, i))).toString();
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i)).toString();
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, i)), sqlite3_column_bytes(stmt, i)))
            .toString();
    default:
        // SQL NULL ends here and becomes a null string.
        return QString();
    }
}

} // namespace

bool InfoStorageTables::isStorageName(const QString &storage)
{
    // \A and \z hold the match to the very ends: Info_12 passes, while Info_, Info_1x and Info_12
    // with a trailing newline do not.
    static const QRegularExpression form(QStringLiteral("\\AInfo_[0-9]+\\z"));
    return form.match(storage).hasMatch();
}

bool InfoStorageTables::areColumnNames(const QStringList &columns)
{
    // An empty list passes, which is why rowValues and rowBlock test for one themselves.
    for (const QString &c : columns) {
        if (Tools::checkFieldName(c).isNull())
            return false;
    }
    return true;
}

bool InfoStorageTables::isColumnType(const QString &type)
{
    return type == textType || type == blobType;
}

QString InfoStorageTables::columnPieces(const QStringList &columns, const QMap<QString, QString> &types)
{
    QString pieces;
    // Entry 0 is passed over because the statements around these pieces write the id column
    // themselves. For {id, a, b} with b a blob the result is ,'a' VARCHAR(30),'b' blob.
    for (int i = 1; i < columns.size(); ++i) {
        const QString &name = columns.at(i);
        // A name missing from types reads as an empty string, is not equal to textType and so
        // becomes a blob column.
        pieces += QLatin1String(",'") + name
            + (types.value(name) == textType ? QLatin1String("' VARCHAR(30)") : QLatin1String("' blob"));
    }
    return pieces;
}

bool InfoStorageTables::addColumn(const QString &storage, const QString &column, const QString &type)
{
    // The type is joined into the statement like the names, so it too is held to known values.
    if (!isStorageName(storage) || !areColumnNames({column}) || !isColumnType(type))
        return false;
    return exec(QStringLiteral("ALTER TABLE ") + storage + QStringLiteral(" ADD COLUMN '") + column
                + QLatin1Char('\'') + type);
}

bool InfoStorageTables::rebuildTable(const QString &storage, const QStringList &columns,
                                     const QMap<QString, QString> &types)
{
    if (!isStorageName(storage) || !areColumnNames(columns))
        return false;
    QString selectList;
    // The copy matches by position: NULL fills id and the rest follow the order columnPieces uses.
    // {id, b, a} on Info_7 selects NULL ,b,a, and ids 3, 7, 9 become 1, 2, 3. A column not listed
    // is lost with the old table, so the copy must succeed before the DROP, and the DROP must free
    // the name before the rename.
    for (int i = 1; i < columns.size(); ++i)
        selectList += QLatin1Char(',') + columns.at(i);
    // NULL gives every record a new id, in the stored order.
    return exec(QStringLiteral("CREATE TABLE 'Info_temp' ( 'id' INTEGER PRIMARY KEY AUTOINCREMENT")
                + columnPieces(columns, types) + QLatin1Char(')'))
        && exec(QStringLiteral("INSERT INTO 'Info_temp' SELECT NULL ") + selectList + QStringLiteral(" FROM ")
                + storage + QStringLiteral(" ORDER BY id"))
        && exec(QStringLiteral("DROP TABLE '") + storage + QLatin1Char('\''))
        && exec(QStringLiteral("ALTER TABLE 'Info_temp' RENAME TO '") + storage + QLatin1Char('\''));
}

bool InfoStorageTables::rebuildWithNewColumnName(const QString &storage, const QStringList &columns,
                                                 const QMap<QString, QString> &types, const QString &oldName,
                                                 const QString &newName)
{
    // The new name takes the old one's position, since the copy below goes by position and not by
    // name.
    QStringList renamed = columns;
    for (QString &c : renamed) {
        if (c == oldName)
            c = newName;
    }
    if (!isStorageName(storage) || !areColumnNames(renamed))
        return false;
    // The old table steps aside first to free its name. SELECT * brings the ids along, so columns
    // must start with "id" and follow the stored column order, or values land under the wrong
    // names.
    return exec(QStringLiteral("ALTER TABLE '") + storage + QStringLiteral("' RENAME TO 'Info_temp'"))
        && exec(QStringLiteral("CREATE TABLE '") + storage
                + QStringLiteral("' ( 'id' INTEGER PRIMARY KEY AUTOINCREMENT") + columnPieces(renamed, types)
                + QLatin1Char(')'))
        && exec(QStringLiteral("INSERT INTO '") + storage + QStringLiteral("' SELECT * FROM 'Info_temp'"))
        && exec(QStringLiteral("DROP TABLE 'Info_temp'"));
}

QList<QVariant> InfoStorageTables::columnValues(const QString &storage, const QString &column)
{
    QList<QVariant> values;
    if (!isStorageName(storage) || !areColumnNames({column}))
        return values;
    QSqlQuery q(LocalDatabase::handle());
    // Rows are read once from front to back, so the driver need not keep those already passed.
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT [%1] FROM [%2] ORDER BY [id] ;").arg(column, storage)))
        return values;
    while (q.next())
        values << q.value(0);
    return values;
}

QVariant InfoStorageTables::value(const QString &storage, const QString &column, int index)
{
    if (!isStorageName(storage) || !areColumnNames({column}))
        return QVariant();
    QSqlQuery q(LocalDatabase::handle());
    q.setForwardOnly(true);
    // Index counts from 0 and ids from 1: index 4 reads id 5. Widening before the addition keeps
    // the largest int from overflowing. This is a look-up by id, where rowValues counts rows with
    // OFFSET.
    if (!q.exec(QStringLiteral("SELECT [%1] FROM [%2] WHERE [id] = %3;")
                    .arg(column, storage, QString::number(qint64(index) + 1))))
        return QVariant();
    QVariant v;
    while (q.next())
        v = q.value(0);
    return v;
}

QStringList InfoStorageTables::rowValues(const QString &storage, const QStringList &columns, int offset)
{
    QStringList values;
    if (columns.isEmpty() || !isStorageName(storage) || !areColumnNames(columns))
        return values;
    QSqlQuery q(LocalDatabase::handle());
    q.setForwardOnly(true);
    // Bracketed: an all-digit name ("2024") would read as the number.
    QStringList quoted;
    for (const QString &c : columns)
        quoted << QLatin1Char('[') + c + QLatin1Char(']');
    if (!q.prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY id LIMIT 1 OFFSET ?;")
                       .arg(quoted.join(QLatin1Char(',')), storage)))
        return values;
    q.addBindValue(offset);
    // An offset past the last record gives no row and so an empty list, while a record that is
    // found gives exactly one text per column.
    if (!q.exec() || !q.next())
        return values;
    for (int i = 0; i < columns.size(); ++i)
        values << q.value(i).toString();
    return values;
}

QList<QStringList> InfoStorageTables::rowBlock(const QString &storage, const QStringList &columns, int offset,
                                               int count)
{
    QList<QStringList> rows;
    // SQLite takes a negative LIMIT as no limit, so a count below 1 is turned away before it can
    // read the whole table.
    if (columns.isEmpty() || count <= 0 || !isStorageName(storage) || !areColumnNames(columns))
        return rows;
    QSqlQuery q(LocalDatabase::handle());
    q.setForwardOnly(true);
    QStringList quoted;
    for (const QString &c : columns)
        quoted << QLatin1Char('[') + c + QLatin1Char(']');
    const QString sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY id LIMIT ? OFFSET ?;")
                            .arg(quoted.join(QLatin1Char(',')), storage);
    // Straight through SQLite's own calls where the store is SQLite's: the
    // Qt driver's per-value conversions cost more than the read.
    if (sqlite3 *db = sqliteConnection(LocalDatabase::handle())) {
        sqlite3_stmt *stmt = nullptr;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), text.size(), &stmt, nullptr) != SQLITE_OK || !stmt) {
            // Finalizing a null statement does nothing, so one call serves both ways of failing.
            sqlite3_finalize(stmt);
            return rows;
        }
        // SQLite numbers parameters from 1: the first is LIMIT, the second OFFSET.
        sqlite3_bind_int(stmt, 1, count);
        sqlite3_bind_int(stmt, 2, offset);
        const int width = columns.size();
        // The loop ends at the last row and at an error alike; the rows read up to then are
        // returned.
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QStringList values;
            values.reserve(width);
            for (int i = 0; i < width; ++i)
                values << cellText(stmt, i);
            rows.append(values);
        }
        // The statement is owned here, and left open it would hold its read on the connection.
        sqlite3_finalize(stmt);
        return rows;
    }
    // The way for any other driver: same statement, same order of binds, with the text conversion
    // left to QVariant.
    if (!q.prepare(sql))
        return rows;
    q.addBindValue(count);
    q.addBindValue(offset);
    if (!q.exec())
        return rows;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < columns.size(); ++i)
            values << q.value(i).toString();
        rows.append(values);
    }
    return rows;
}

int InfoStorageTables::rowCount(const QString &storage)
{
    if (!isStorageName(storage))
        return 0;
    QSqlQuery q(LocalDatabase::handle());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(storage)))
        return 0;
    // COUNT(*) gives one row; 0 also stands for a refused name or a failed query.
    int count = 0;
    while (q.next())
        count = q.value(0).toInt();
    return count;
}

QString InfoStorageTables::updateValue(const QString &storage, const QString &keyColumn, const QVariant &keyValue,
                                       const QString &column, const QVariant &value)
{
    const QString failed = QObject::tr("Database query fail.");
    if (!isStorageName(storage) || !areColumnNames({keyColumn, column}))
        return failed;
    QSqlQuery q(LocalDatabase::handle());
    if (!q.prepare(QStringLiteral("UPDATE %1 SET [%2] = ? WHERE [%3] = ?").arg(storage, column, keyColumn)))
        return failed;
    q.addBindValue(value);
    q.addBindValue(keyValue);
    // An UPDATE that matches no record still runs without error and counts as success; one that
    // matches several changes them all.
    return q.exec() ? QString() : failed;
}

int getIdByTableAndAllCols(const QString &storage, const QStringList &columns, const QStringList &values)
{
    // Each column needs its own bound value, so lists of different lengths are refused with the
    // bad names.
    if (columns.size() != values.size() || !InfoStorageTables::isStorageName(storage)
        || !InfoStorageTables::areColumnNames(columns))
        return 0;
    QStringList conditions;
    // For {a, b} this gives [a] = ? AND [b] = ?. A stored NULL is never equal to a bound value, so
    // a record with NULL in a listed column is not found.
    for (const QString &c : columns)
        conditions << QLatin1Char('[') + c + QStringLiteral("] = ?");
    QString sql = QStringLiteral("SELECT id FROM ") + storage;
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    QSqlQuery q(LocalDatabase::handle());
    int id = 0;
    if (q.prepare(sql)) {
        for (const QString &v : values)
            q.addBindValue(v);
        if (q.exec()) {
            while (q.next()) {
                // Each row overwrites the one before, which is how the last match wins.
                id = q.value(0).toInt();
                qDebug() << id << ":while id";
            }
        }
    }
    qDebug() << q.lastError().text() << q.lastQuery() << id << ":getIdByTableAndAllCols";
    return id;
}
