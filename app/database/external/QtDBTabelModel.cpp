/*
 * Serves one SQL table as an editable Qt model: it builds its own SELECT, UPDATE and INSERT text,
 * runs it on the given connection, and re-reads the table after each attempted insert or cell
 * edit. setTable loads the field and key descriptions that the later calls work from, so it has to
 * come first. A cell edit goes from setData through writeRow to runStatement, and then select
 * refreshes the rows. The check marks live in a map keyed by row number, apart from the database,
 * and are set back to 0 whenever row numbers may change meaning through a sort, an insert or a
 * change of table.
 */
#include "database/external/QtDBTabelModel.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>

QtDBTabelModel::QtDBTabelModel(const QString &kind, const QSqlDatabase &database, QObject *parent)
    : QSqlQueryModel(parent)
    , kind(kind)
    , db(database)
{
    // Both select signals end in the same slot, where the bool argument alone decides whether rows
    // become checked or unchecked.
    connect(this, &QtDBTabelModel::signalSelectAll, this, &QtDBTabelModel::on_CheckedSelectAllOrNone);
    connect(this, &QtDBTabelModel::signalSelectNone, this, &QtDBTabelModel::on_CheckedSelectAllOrNone);
    connect(this, &QtDBTabelModel::signalToggleSelect, this, &QtDBTabelModel::on_CheckedToggleSelect);
}

// Returns the name in the form the database kind accepts, doubling any closing quote inside it, so
// a]b becomes [a]]b] for SQL Server. An empty result means the name was refused, and the statement
// builders then return an empty statement.
QString QtDBTabelModel::quoted(const QString &kind, const QString &name)
{
    if (kind == QLatin1String("Microsoft Excel") || kind == QLatin1String("Microsoft SQL Server")) {
        QString n = name;
        return QLatin1Char('[') + n.replace(QLatin1Char(']'), QLatin1String("]]")) + QLatin1Char(']');
    }
    if (kind == QLatin1String("Oracle")) {
        // Oracle names are passed through unquoted, so the whole string has to match: HR.EMP is
        // returned as it is, while 1A or a name with a space gives an empty string.
        static const QRegularExpression plain(QStringLiteral("\\A[A-Za-z][A-Za-z0-9_$#]*(\\.[A-Za-z][A-Za-z0-9_$#]*)?\\z"));
        return plain.match(name).hasMatch() ? name : QString();
    }
    QString n = name;
    return QLatin1Char('`') + n.replace(QLatin1Char('`'), QLatin1String("``")) + QLatin1Char('`');
}

bool QtDBTabelModel::isBracketKind() const
{
    return kind == QLatin1String("Microsoft Excel") || kind == QLatin1String("Microsoft SQL Server");
}

// Names the columns in tableRecord order, which makes model column i the same as field i of
// tableRecord. data, flags, rowRecord and the sort column all rely on that match.
QString QtDBTabelModel::selectStatement() const
{
    if (tableRecord.isEmpty() || q(table).isEmpty())
        return QString();
    QStringList names;
    for (int i = 0; i < tableRecord.count(); ++i) {
        const QString name = q(tableRecord.fieldName(i));
        if (name.isEmpty())
            return QString();
        names << name;
    }
    QString sql = QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + q(table);
    // A sort column outside the table, such as -1, simply leaves the ORDER BY out. sortOrderText
    // brings its own leading space, so the branch that adds none is still valid SQL.
    if (sortRequested && sortColumn >= 0 && sortColumn < tableRecord.count()) {
        sql += QStringLiteral(" ORDER BY ");
        if (isBracketKind())
            sql += q(tableRecord.fieldName(sortColumn)) + QLatin1Char(' ') + sortOrderText;
        else
            sql += q(tableRecord.fieldName(sortColumn)) + sortOrderText;
    }
    return sql;
}

namespace {
// Decides which fields are written. The statement builders and the binding loop in runStatement
// must share this test, or the placeholders and the bound values would no longer line up.
bool qualifies(const QSqlField &f)
{
    return f.isGenerated() && !f.isReadOnly() && !f.isAutoValue();
}
} // namespace

QString QtDBTabelModel::updateStatement(const QSqlRecord &record, bool prepared) const
{
    const QString target = q(table);
    if (target.isEmpty())
        return QString();
    QString sets;
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField f = record.field(i);
        if (!qualifies(f))
            continue;
        const QString name = q(f.name());
        if (name.isEmpty())
            return QString();
        sets += name + QLatin1Char('=')
            + (prepared ? QStringLiteral("?") : db.driver()->formatValue(f)) + QStringLiteral(", ");
    }
    if (sets.isEmpty())
        return QString();
    // Drops the final comma and space. With an auto-value id and a plain name field, the prepared
    // result is UPDATE `t` SET `name`=? for a backtick kind.
    sets.chop(2);
    return QStringLiteral("UPDATE ") + target + QStringLiteral(" SET ") + sets;
}

QString QtDBTabelModel::insertStatement(const QSqlRecord &record, bool prepared) const
{
    const QString target = q(table);
    if (target.isEmpty())
        return QString();
    QStringList names, values;
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField f = record.field(i);
        if (!qualifies(f))
            continue;
        const QString name = q(f.name());
        if (name.isEmpty())
            return QString();
        names << name;
        values << (prepared ? QStringLiteral("?") : db.driver()->formatValue(f));
    }
    if (names.isEmpty())
        return QString();
    return QStringLiteral("INSERT INTO ") + target + QStringLiteral(" (") + names.join(QStringLiteral(", "))
        + QStringLiteral(") VALUES (") + values.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Builds the condition that picks the row to change. A refused field name empties the whole clause
// instead of dropping one term, since a shorter condition could match more rows.
QString QtDBTabelModel::whereStatement(const QSqlRecord &key, bool prepared) const
{
    QString where;
    for (int i = 0; i < key.count(); ++i) {
        const QSqlField f = key.field(i);
        if (!f.isGenerated())
            continue;
        const QString name = q(f.name());
        if (name.isEmpty())
            return QString();
        where += where.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral(" AND ");
        where += name;
        // NULL never compares equal with =, so a null key value needs IS NULL. It takes no
        // placeholder, and runStatement skips null key values for the same reason.
        if (f.isNull())
            where += QStringLiteral(" IS NULL");
        else if (prepared)
            where += QStringLiteral(" = ?");
        else
            where += QStringLiteral(" = ") + db.driver()->formatValue(f);
    }
    return where;
}

bool QtDBTabelModel::setTable(const QString &name)
{
    // Loading the same table again keeps the check marks; only a different name asks for a reset.
    if (name != table)
        checkResetPending = true;
    table = name;
    tableRecord = db.record(name);
    primaryIndex = db.primaryIndex(name);
    if (tableRecord.isEmpty())
        setLastError(QSqlError(tr("Unable to find table ") + name, QString(), QSqlError::StatementError));
    return select();
}

bool QtDBTabelModel::select()
{
    const QString sql = selectStatement();
    // Returning before setQuery leaves the current rows alone and keeps an error that setTable has
    // just set.
    if (sql.isEmpty())
        return false;
    setQuery(sql, db);
    if (query().isActive() && !lastError().isValid()) {
        // The reset waits for a successful query because it needs the new row count. An ordinary
        // refresh after a cell edit skips it, so the marks survive.
        if (checkResetPending) {
            checkResetPending = false;
            checkStates.clear();
            for (int row = 0; row < rowCount(); ++row)
                checkStates.insert(row, 0);
        }
        return true;
    }
    // After a failed query the table description is fetched again, so that the next select names
    // the columns the database reports now.
    tableRecord = db.record(table);
    primaryIndex = db.primaryIndex(table);
    return false;
}

void QtDBTabelModel::sort(int column, Qt::SortOrder order)
{
    sortRequested = true;
    sortColumn = column;
    // Marks belong to row numbers, and sorting puts other records under those numbers.
    for (auto it = checkStates.begin(); it != checkStates.end(); ++it)
        it.value() = 0;
    sortOrderText = order == Qt::DescendingOrder ? QStringLiteral(" DESC ") : QStringLiteral(" ASC ");
    select();
}

QVariant QtDBTabelModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()
        || (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::BackgroundRole && role != Qt::CheckStateRole))
        return QVariant();
    // Edit and display requests get the same value, which is also what setData compares a new
    // value with.
    if (index.column() < tableRecord.count() && tableRecord.field(index.column()).isGenerated()
        && (role == Qt::DisplayRole || role == Qt::EditRole))
        return QSqlQueryModel::data(index, Qt::DisplayRole);
    return QVariant();
}

Qt::ItemFlags QtDBTabelModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.internalId() != 0 || index.column() >= tableRecord.count())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = QSqlQueryModel::flags(index);
    if (!tableRecord.field(index.column()).isReadOnly())
        f |= Qt::ItemIsEditable;
    if (index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QSqlRecord QtDBTabelModel::rowRecord(int row) const
{
    // The table's own fields (with their key and auto-value flags), holding
    // the row's current values.
    QSqlRecord r = tableRecord;
    const QSqlRecord values = QSqlQueryModel::record(row);
    // Copying by position works because selectStatement lists the fields in this order. Only
    // values are replaced, so the auto-value and read-only flags that qualifies tests stay in
    // place.
    for (int i = 0; i < r.count() && i < values.count(); ++i)
        r.setValue(i, values.value(i));
    return r;
}

// Identifies a row by its primary key values or, when the table has none, by all its fields; in
// that case identical rows share one key.
QSqlRecord QtDBTabelModel::keyRecord(int row) const
{
    const QSqlRecord values = rowRecord(row);
    if (primaryIndex.isEmpty())
        return values;
    QSqlRecord key = primaryIndex;
    for (int i = 0; i < key.count(); ++i)
        key.setValue(i, values.value(key.fieldName(i)));
    return key;
}

bool QtDBTabelModel::runStatement(const QString &statement, const QSqlRecord &record, const QSqlRecord &key,
                                  bool prepared)
{
    if (statement.isEmpty())
        return false;
    // The query object is reused between writes, and is rebuilt only when it does not belong to
    // the current connection's driver.
    if (editQuery.driver() != db.driver())
        editQuery = QSqlQuery(db);
    bool ok = false;
    if (prepared) {
        if (!editQuery.prepare(statement)) {
            setLastError(editQuery.lastError());
            return false;
        }
        // Positional binding must follow the statement text: written fields first, then the key.
        // For SET `name`=? WHERE `id` = ? the new name is bound before the id.
        for (int i = 0; i < record.count(); ++i) {
            const QSqlField f = record.field(i);
            if (qualifies(f))
                editQuery.addBindValue(f.value());
        }
        for (int i = 0; i < key.count(); ++i) {
            const QSqlField f = key.field(i);
            if (f.isGenerated() && !f.isNull())
                editQuery.addBindValue(f.value());
        }
        ok = editQuery.exec();
    } else {
        ok = editQuery.exec(statement);
    }
    if (!ok)
        setLastError(editQuery.lastError());
    return ok;
}

bool QtDBTabelModel::writeRow(int row, const QSqlRecord &record)
{
    // The key comes from the model's stored row, not from the edited record. Changing a key from 7
    // to 9 therefore gives SET id=9 with WHERE id = 7, which still finds the row.
    const QSqlRecord key = keyRecord(row);
    const bool prepared = db.driver()->hasFeature(QSqlDriver::PreparedQueries);
    const QString update = updateStatement(record, prepared);
    const QString where = whereStatement(key, prepared);
    // An empty WHERE stops the write, because an UPDATE without one would change the whole table.
    if (update.isEmpty() || where.isEmpty() || row < 0 || row >= rowCount()) {
        setLastError(QSqlError(QString(), tr("No Fields to update"), QSqlError::StatementError));
        return false;
    }
    const QString statement = update + QLatin1Char(' ') + where;
    qDebug().noquote() << statement;
    return runStatement(statement, record, key, prepared);
}

bool QtDBTabelModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid())
        return false;
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::BackgroundRole && role != Qt::CheckStateRole)
        return QSqlQueryModel::setData(index, value, role);
    if (index.column() >= tableRecord.count())
        return false;
    if (index.row() >= rowCount() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QVariant current = data(index, role);
    // An unchanged value counts as success without touching the database. The null test is
    // separate because a null and an empty string can compare equal, and that change still has to
    // be written.
    if (value == current && value.isNull() == current.isNull())
        return true;

    if (role == Qt::EditRole) {
        // The record holds the whole row, so the UPDATE sets every writable column and not just
        // the edited one.
        QSqlRecord record = rowRecord(index.row());
        record.setValue(index.column(), value);
        const bool written = writeRow(index.row(), record);
        // A rejected statement stays readable in lastError after the re-read.
        const QSqlError error = lastError();
        select();
        if (!written) {
            setLastError(error);
            return false;
        }
    } else if (role == Qt::CheckStateRole && index.column() == 0) {
        checkStates[index.row()] = value == QVariant(2) ? 2 : 0;
    }
    emit dataChanged(index, index);
    return true;
}

// Adds a record with default values to the table. The row argument is only checked for range;
// where the record appears is up to the SELECT.
bool QtDBTabelModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (count <= 0 || row < 0 || row > rowCount() || parent.isValid())
        return false;
    checkResetPending = true;
    QSqlRecord record = kind == QLatin1String("SQLite3") ? tableRecord : query().record();
    for (int i = 0; i < record.count(); ++i) {
        QSqlField f = record.field(i);
        // Skipped fields are also left out by insertStatement, which leaves their values to the
        // database.
        if (f.isAutoValue() || f.isReadOnly())
            continue;
        switch (int(f.type())) {
        case QVariant::Int:
        case QVariant::Double:
            f.setValue(0);
            break;
        case QVariant::Date:
            f.setValue(QDate::currentDate());
            break;
        case QVariant::DateTime:
            f.setValue(QDateTime::currentDateTime());
            break;
        default:
            f.setValue(QStringLiteral(""));
            break;
        }
        record.replace(i, f);
    }
    // One call inserts one record, whatever the count.
    const bool prepared = db.driver()->hasFeature(QSqlDriver::PreparedQueries);
    const QString statement = insertStatement(record, prepared);
    qDebug().noquote() << statement;
    const bool inserted = runStatement(statement, record, QSqlRecord(), prepared);
    // Saved here because the select that follows replaces the model's last error.
    const QSqlError error = lastError();
    select();
    if (!inserted) {
        // An empty statement never reached the database, so there is no driver error to report and
        // a message is made here.
        if (statement.isEmpty())
            setLastError(QSqlError(QString(), tr("No Fields to update"), QSqlError::StatementError));
        else
            setLastError(error);
        return false;
    }
    return true;
}

// Writes an entry for each current row, including rows that had none.
void QtDBTabelModel::on_CheckedSelectAllOrNone(bool isAll)
{
    for (int row = 0; row < rowCount(); ++row)
        checkStates[row] = isAll ? 2 : 0;
}

// Flips existing entries only, so 2 becomes 0 and 0 becomes 2, while a row without an entry gains
// none.
void QtDBTabelModel::on_CheckedToggleSelect()
{
    for (auto it = checkStates.begin(); it != checkStates.end(); ++it)
        it.value() = it.value() == 2 ? 0 : 2;
}
