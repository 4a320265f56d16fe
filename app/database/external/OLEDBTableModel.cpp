/*
 * Shows one database table as an editable Qt table model, talking to ADO through COM objects.
 * setTable reads the columns and the primary key from the schema and then calls select, which
 * counts the rows and replaces the recordset that data and record read from. Row edits become SQL
 * text in sqlStatement and go out through write; the rows on show stay as they were until the next
 * select. Calls on the connection run inside guarded, which collects errors in errorText. Check
 * marks live in checkStates by row number, not in the database.
 */
#include "database/external/OLEDBTableModel.h"

#include <QAxObject.h>

#include <QDateTime>
#include <QDebug>
#include <QSqlField>

#include <memory>

namespace {

QString bracketed(const QString &name)
{
    // A closing bracket is doubled so that it cannot end the name early: a]b becomes [a]]b].
    QString inner = name;
    inner.replace(QLatin1Char(']'), QStringLiteral("]]"));
    return QLatin1Char('[') + inner + QLatin1Char(']');
}

QString filterLiteral(const QString &text)
{
    QString inner = text;
    inner.replace(QLatin1Char('\''), QStringLiteral("''"));
    return inner;
}

// Deletes a sub-object once it has been read.
struct Owned
{
    // A sub-object is a child of the object it was queried from. Locals are destroyed in reverse
    // order, so the child goes first and its parent does not delete it again. A copy would delete
    // the same object twice.
    explicit Owned(QAxObject *o) : object(o) {}
    ~Owned() { delete object; }
    QAxObject *object;
    QAxObject *operator->() const { return object; }
    explicit operator bool() const { return object != nullptr; }
};

} // namespace

OLEDBTableModel::OLEDBTableModel(const QString &kind, QAxObject *adoConnection, QObject *parent)
    : QAbstractTableModel(parent), dataSourceKind(kind), connection(adoConnection)
{
    connect(this, &OLEDBTableModel::signalSelectAll, this, &OLEDBTableModel::on_CheckedSelectAllOrNone);
    connect(this, &OLEDBTableModel::signalSelectNone, this, &OLEDBTableModel::on_CheckedSelectAllOrNone);
    connect(this, &OLEDBTableModel::signalToggleSelect, this, &OLEDBTableModel::on_CheckedToggleSelect);
}

OLEDBTableModel::~OLEDBTableModel()
{
    // The recordset belongs to the model; the connection was handed in and is left alone.
    delete recordset;
}

QVariant::Type OLEDBTableModel::valueTypeOf(int adoType)
{
    // Codes not listed count as text, so their values are read as strings and quoted in SQL.
    // typedValue, displayValue, setColumns and record all follow this table.
    switch (adoType) {
    case 2: case 3: case 16: case 17: case 18: case 19: case 21:
        return QVariant::Int;
    case 4: case 5:
        return QVariant::Double;
    case 7: case 133: case 134: case 135:
        return QVariant::DateTime;
    default:
        return QVariant::String;
    }
}

QVariant OLEDBTableModel::typedValue(int adoType, const QVariant &value, bool initial)
{
    // With initial set, value is ignored and a placeholder comes back: 0, 0.0, the current time or
    // "/". Otherwise the value is converted, so "12" under code 3 becomes the number 12.
    switch (valueTypeOf(adoType)) {
    case QVariant::Int: return initial ? QVariant(0) : QVariant(value.toInt());
    case QVariant::Double: return initial ? QVariant(0.0) : QVariant(value.toDouble());
    case QVariant::DateTime: return initial ? QVariant(QDateTime::currentDateTime()) : QVariant(value.toDateTime());
    default: return initial ? QVariant(QStringLiteral("/")) : QVariant(value.toString());
    }
}

QVariant OLEDBTableModel::displayValue(int adoType, const QVariant &value)
{
    if (valueTypeOf(adoType) == QVariant::DateTime)
        return value.toDateTime();
    return value.toString();
}

void OLEDBTableModel::onAxObjException(int, const QString &, const QString &description, const QString &)
{
    errorText = description;
}

// Runs steps while exceptions signalled by the connection are written to errorText, and returns
// whether that stayed empty. Each call first drops the previous text, so exec and write copy
// theirs to execErrorText.
bool OLEDBTableModel::guarded(const std::function<void()> &steps, const char *criticalLine)
{
    errorText.clear();
    if (!connection)
        return false;
    // A direct connection runs the slot before the failing call returns, so the loops in steps can
    // test errorText straight away.
    connect(connection, &QAxObject::exception, this, &OLEDBTableModel::onAxObjException,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    try {
        steps();
    } catch (...) {
        errorText = tr("Ole db exception fault");
        qCritical() << criticalLine;
    }
    disconnect(connection, &QAxObject::exception, this, &OLEDBTableModel::onAxObjException);
    return errorText.isEmpty();
}

bool OLEDBTableModel::setTable(const QString &name)
{
    // Tells select to clear the check marks, whose row numbers belong to the old table.
    if (name != tableName)
        tableChanged = true;
    tableName = name;
    setColumns(name);
    readPrimaryKey();
    return select();
}

void OLEDBTableModel::setColumns(const QString &table)
{
    int added = 0;
    QSqlRecord fields;
    const bool ok = guarded(
        [&] {
            Owned rowset(connection->querySubObject("OpenSchema(int)", 4));
            if (!rowset)
                return;
            const QChar first = table.isEmpty() ? QChar() : table.at(0);
            const bool special = table.contains(QLatin1Char(' ')) || table.contains(QLatin1Char('-'))
                || first.isDigit() || first.isPunct();
            // A name with a space or hyphen, or with a digit or punctuation in front, is looked up
            // inside single quotes. My Sheet gives TABLE_NAME='''My Sheet''', where each doubled
            // quote stands for one, so the value compared is 'My Sheet' including its quotes.
            rowset->setProperty("Filter", special ? QStringLiteral("TABLE_NAME='''%1'''").arg(filterLiteral(table))
                                                  : QStringLiteral("TABLE_NAME='%1'").arg(filterLiteral(table)));
            while (errorText.isEmpty() && !rowset->property("EOF").toBool()) {
                Owned items(rowset->querySubObject("Fields"));
                if (!items)
                    break;
                auto item = [&](int i) {
                    Owned f(items->querySubObject("Item(int)", i));
                    return f ? f->property("Value") : QVariant();
                };
                // The name is read at position 3, the ADO type at 11, whether there is a default
                // at 7 and the default itself at 8. A column without a default gets a placeholder
                // value, which insertRows later writes.
                const QString name = item(3).toString();
                const int adoType = item(11).toInt();
                QSqlField field(name, valueTypeOf(adoType));
                if (item(7).toBool())
                    field.setDefaultValue(typedValue(adoType, item(8), false));
                else
                    field.setValue(typedValue(adoType, QVariant(), true));
                fields.append(field);
                ++added;
                rowset->dynamicCall("MoveNext()");
            }
        },
        "ADO raise a exception  :setColumns()");
    if (!ok) {
        columnTotal = 0;
        return;
    }
    columnTotal += added;
    for (int i = 0; i < fields.count(); ++i)
        columnRecord.append(fields.field(i));
}

void OLEDBTableModel::readPrimaryKey()
{
    primaryKey.clear();
    QString key;
    const bool ok = guarded(
        [&] {
            Owned rowset(connection->querySubObject("OpenSchema(int)", 28));
            if (!rowset)
                return;
            rowset->setProperty("Filter", QStringLiteral("TABLE_NAME='%1'").arg(filterLiteral(tableName)));
            while (errorText.isEmpty() && !rowset->property("EOF").toBool()) {
                Owned items(rowset->querySubObject("Fields"));
                if (!items)
                    break;
                Owned f(items->querySubObject("Item(int)", 3));
                if (f)
                    key = f->property("Value").toString();
                rowset->dynamicCall("MoveNext()");
            }
        },
        "ADO raise a exception  :columnCount()");
    // An empty key is a usable outcome: primaryValues then identifies a row by all its columns.
    primaryKey = ok ? key : QString();
}

QString OLEDBTableModel::selectTableName() const
{
    // A leading space puts single quotes inside the brackets: " A" becomes [' A']. sqlStatement
    // does the same for its SELECT, so the count and the rows come from the same table.
    return tableName.startsWith(QLatin1Char(' ')) ? bracketed(QLatin1Char('\'') + tableName + QLatin1Char('\''))
                                                  : bracketed(tableName);
}

void OLEDBTableModel::setRows()
{
    int total = 0;
    const bool ok = guarded(
        [&] {
            Owned rs(connection->querySubObject("Execute(QString)",
                                                QStringLiteral("SELECT COUNT(*) FROM %1").arg(selectTableName())));
            if (!rs)
                return;
            Owned items(rs->querySubObject("Fields"));
            if (!items)
                return;
            Owned f(items->querySubObject("Item(int)", 0));
            if (f)
                total = f->property("Value").toInt();
        },
        "ADO raise a exception  :setRows()");
    rowTotal = ok ? total : 0;
}

bool OLEDBTableModel::exec(const QString &statement)
{
    if (statement.isEmpty())
        return false;
    qDebug() << statement;
    QAxObject *result = nullptr;
    guarded([&] { result = connection->querySubObject("Execute(QString)", statement); }, "ADO raise a exception  :exec()");
    // The old recordset goes whether or not the statement worked. When nothing came back,
    // recordset is null, and data, record and headerData give empty results.
    delete recordset;
    recordset = result;
    if (errorText.isEmpty())
        return true;
    // Kept apart from errorText, which the next guarded call clears.
    execErrorText = errorText;
    return false;
}

bool OLEDBTableModel::write(const QString &statement)
{
    if (statement.isEmpty())
        return false;
    // A write's own result is no rows: the rows read last stay in place.
    QAxObject *result = nullptr;
    guarded([&] { result = connection->querySubObject("Execute(QString)", statement); }, "ADO raise a exception  :exec()");
    delete result;
    if (errorText.isEmpty())
        return true;
    execErrorText = errorText;
    return false;
}

bool OLEDBTableModel::select()
{
    setRows();
    // Built before columnNames is cleared below, because ORDER BY takes the sort column's name
    // from the previous select.
    const QString statement = sqlStatement(1, tableName, QSqlRecord());
    beginResetModel();
    exec(statement);
    // Check marks survive a plain refresh and start again at 0 when the row numbers may no longer
    // mean the same rows.
    if (tableChanged) {
        tableChanged = false;
        checkStates.clear();
        for (int r = 0; r < rowTotal; ++r)
            checkStates.insert(r, 0);
    }
    columnNames.clear();
    if (recordset) {
        Owned items(recordset->querySubObject("Fields"));
        const int count = items ? items->property("Count").toInt() : 0;
        for (int i = 0; i < count; ++i) {
            Owned f(items->querySubObject("Item(int)", i));
            columnNames.append(f ? f->property("Name").toString() : QString());
        }
        endResetModel();
        return true;
    }
    endResetModel();
    return false;
}

QString OLEDBTableModel::literal(const QVariant &value) const
{
    // Numbers go in bare, dates between # signs, everything else in quotes with inner quotes
    // doubled: 5 stays 5, and it's becomes 'it''s'.
    switch (value.type()) {
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
    case QVariant::Double:
        return value.toString();
    case QVariant::DateTime:
    case QVariant::Date:
        // One fixed form, whatever the locale.
        return QLatin1Char('#') + value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('#');
    default: {
        QString inner = value.toString();
        inner.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + inner + QLatin1Char('\'');
    }
    }
}

QString OLEDBTableModel::sqlStatement(int kind, const QString &table, const QSqlRecord &record) const
{
    // Kind 0 gives a WHERE clause, 1 a SELECT, 2 an UPDATE, 3 an INSERT and 4 a DELETE. Kinds 2
    // and 4 carry no WHERE of their own, so the caller has to append one. For 0, 2 and 3 a record
    // without usable fields gives an empty text.
    switch (kind) {
    case 0: {
        QString clause;
        for (int i = 0; i < record.count(); ++i) {
            if (!record.isGenerated(i))
                continue;
            clause += clause.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral(" AND ");
            const QSqlField field = record.field(i);
            clause += bracketed(field.name());
            // In SQL a comparison with NULL is never true, so an equals sign would not find the
            // row.
            clause += field.isNull() ? QStringLiteral(" IS NULL") : QStringLiteral(" = ") + literal(field.value());
        }
        return clause;
    }
    case 1: {
        QString s = QStringLiteral("SELECT * FROM ")
            + (table.startsWith(QLatin1Char(' ')) ? bracketed(QLatin1Char('\'') + table + QLatin1Char('\'')) : bracketed(table));
        if (sortActive && !columnNames.isEmpty() && sortColumn >= 0 && sortColumn < columnNames.size())
            s += QStringLiteral(" ORDER BY ") + bracketed(columnNames.at(sortColumn)) + QLatin1Char(' ') + sortOrder;
        return s;
    }
    case 2: {
        QString sets;
        for (int i = 0; i < record.count(); ++i) {
            // The primary key finds the row and is not rewritten. With key Id, the values Id=7,
            // Name=ab and Size=30 give UPDATE [T] SET [Name]='ab', [Size]=30.
            if (!record.isGenerated(i) || record.fieldName(i) == primaryKey)
                continue;
            sets += bracketed(record.fieldName(i)) + QLatin1Char('=') + literal(record.value(i)) + QStringLiteral(", ");
        }
        if (sets.isEmpty())
            return QString();
        sets.chop(2);
        return QStringLiteral("UPDATE ") + bracketed(table) + QStringLiteral(" SET ") + sets;
    }
    case 3: {
        QString names;
        QStringList values;
        for (int i = 0; i < record.count(); ++i) {
            if (!record.isGenerated(i) || record.fieldName(i) == primaryKey)
                continue;
            const QSqlField field = record.field(i);
            names += bracketed(field.name()) + QStringLiteral(", ");
            QVariant v;
            // A default wins; a date without one gets the current time, and other fields give
            // their own value.
            if (field.defaultValue().isValid())
                v = field.defaultValue();
            else if (field.type() == QVariant::DateTime)
                v = QDateTime::currentDateTime();
            else
                v = field.value();
            // Quoted by the field's type.
            QVariant typed = v;
            if (field.type() == QVariant::String)
                typed = v.toString();
            else if (field.type() == QVariant::DateTime)
                typed = v.toDateTime();
            values.append(literal(typed));
        }
        if (names.isEmpty())
            return QString();
        names.chop(2);
        return QStringLiteral("INSERT INTO ") + bracketed(table) + QStringLiteral(" (") + names + QStringLiteral(") VALUES (")
            + values.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    case 4:
        return QStringLiteral("DELETE FROM ") + bracketed(table);
    default:
        return QString();
    }
}

QAxObject *OLEDBTableModel::fieldsOfRow(int row) const
{
    if (!recordset)
        return nullptr;
    if (row < 0)
        return nullptr;
    // The recordset has one cursor that all reads share, so the position is set afresh each time.
    // Row 0 is the first record; a row past the last leaves EOF set and gives null. The caller
    // owns the object returned.
    recordset->dynamicCall("MoveFirst()");
    recordset->dynamicCall("Move(int,AdBookmarkFirst)", row);
    if (recordset->property("EOF").toBool())
        return nullptr;
    return recordset->querySubObject("Fields");
}

QSqlRecord OLEDBTableModel::record(const QModelIndex &index)
{
    QSqlRecord result;
    Owned items(fieldsOfRow(index.row()));
    if (!items)
        return result;
    const int count = items->property("Count").toInt();
    for (int i = 0; i < count; ++i) {
        Owned f(items->querySubObject("Item(int)", i));
        if (!f)
            continue;
        const int type = f->property("Type").toInt();
        QSqlField field(f->property("Name").toString(), valueTypeOf(type));
        const QVariant v = f->property("Value");
        // A database null stays null. typedValue would make it 0 or an empty text, and the WHERE
        // clause would then look for that instead of IS NULL.
        field.setValue(v.isNull() ? QVariant() : typedValue(type, v, false));
        result.append(field);
    }
    return result;
}

QSqlRecord OLEDBTableModel::primaryValues(int row)
{
    // A row outside the table gives an invalid index and so an empty record, for which whereOf
    // refuses the write.
    const QSqlRecord all = record(index(row, 0));
    if (primaryKey.isEmpty())
        return all;
    QSqlRecord key;
    const int i = all.indexOf(primaryKey);
    if (i >= 0)
        key.append(all.field(i));
    return key;
}

QString OLEDBTableModel::whereOf(const QSqlRecord &key)
{
    const QString where = sqlStatement(0, tableName, key);
    if (where.isEmpty()) {
        // Without a WHERE the statement would hit every row.
        execErrorText = errorText = tr("The row to write is not known.");
    }
    return where;
}

bool OLEDBTableModel::updateRow(const QModelIndex &index, const QSqlRecord &values)
{
    const QString set = sqlStatement(2, tableName, values);
    if (set.isEmpty())
        return false;
    // The WHERE clause comes from the row as the recordset holds it, not from values, so it still
    // fits the stored row when values were edited.
    const QString where = whereOf(primaryValues(index.row()));
    return !where.isEmpty() && write(set + QLatin1Char(' ') + where);
}

bool OLEDBTableModel::deleteRow(const QModelIndex &index)
{
    return deleteByKey(primaryValues(index.row()));
}

bool OLEDBTableModel::deleteByKey(const QSqlRecord &key)
{
    // Takes a key instead of a row, so that removeCheckedRows can gather its keys before the first
    // delete.
    const QString where = whereOf(key);
    return !where.isEmpty() && write(sqlStatement(4, tableName, QSqlRecord()) + QLatin1Char(' ') + where);
}

bool OLEDBTableModel::insertRecord(const QSqlRecord &values)
{
    return write(sqlStatement(3, tableName, values));
}

bool OLEDBTableModel::submitStatement(int kind, const QModelIndex &index, const QSqlRecord &values)
{
    bool result = true;
    if (kind == 3)
        result = insertRecord(values);
    else if (kind == 4)
        result = deleteRow(index);
    else if (kind == 2)
        result = updateRow(index, values);
    // Refreshes after a refused write as well; the result returned is that of the write, not of
    // this select.
    select();
    return result;
}

int OLEDBTableModel::rowCount(const QModelIndex &) const
{
    return rowTotal;
}

int OLEDBTableModel::columnCount(const QModelIndex &) const
{
    return columnTotal;
}

QVariant OLEDBTableModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || index.model() != this || !recordset)
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    if (index.column() < columnRecord.count() && !columnRecord.isGenerated(index.column()))
        return QVariant();
    Owned items(fieldsOfRow(index.row()));
    if (!items)
        return QVariant();
    Owned f(items->querySubObject("Item(int)", index.column()));
    if (!f)
        return QVariant();
    return displayValue(f->property("Type").toInt(), f->property("Value"));
}

bool OLEDBTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid())
        return false;
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::BackgroundRole && role != Qt::CheckStateRole)
        return QAbstractTableModel::setData(index, value, role);
    if (index.column() >= columnTotal)
        return false;
    if (index.row() >= rowTotal || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QVariant current = data(index, role);
    // Comparing nullness too lets a change from a null text to an empty one through, as the two
    // are equal otherwise. An unchanged value counts as success without a write.
    if (current == value && current.isNull() == value.isNull())
        return true;
    bool written = true;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        checkStates[index.row()] = value.toInt() == 2 ? 2 : 0;
    } else if (role == Qt::EditRole) {
        // The whole row is read, one column replaced, and the row written back without its key.
        QSqlRecord values = record(index);
        values.setValue(index.column(), value);
        // A write the database refused is answered as such.
        written = updateRow(index, values);
        select();
    }
    emit dataChanged(index, index);
    return written;
}

QVariant OLEDBTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !recordset)
        return QVariant();
    if (section < 0 || section >= columnNames.size())
        return QVariant();
    return columnNames.at(section);
}

bool OLEDBTableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (row < 0 || count < 1 || row > rowTotal || parent.isValid())
        return false;
    // Makes select clear the check marks, since a new row may shift the numbers of the others.
    tableChanged = true;
    beginInsertRows(parent, row, row + count - 1);
    // The new row's content is what setColumns stored in columnRecord: defaults and placeholders.
    // The row argument serves the range check and the notice to views; the database decides where
    // the record appears.
    const bool inserted = write(sqlStatement(3, tableName, columnRecord));
    select();
    endInsertRows();
    return inserted;
}

Qt::ItemFlags OLEDBTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.internalId() != 0 || index.column() >= columnTotal)
        return Qt::NoItemFlags;
    Qt::ItemFlags f = QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    if (index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

void OLEDBTableModel::sort(int column, Qt::SortOrder order)
{
    sortActive = true;
    sortColumn = column;
    // After sorting, a row number may mean another record, so old marks would point at the wrong
    // rows.
    for (int r = 0; r < rowTotal; ++r)
        checkStates[r] = 0;
    sortOrder = order == Qt::DescendingOrder ? QStringLiteral("DESC") : QStringLiteral("ASC");
    select();
}

void OLEDBTableModel::on_CheckedSelectAllOrNone(bool all)
{
    for (int r = 0; r < rowTotal; ++r)
        checkStates[r] = all ? 2 : 0;
}

void OLEDBTableModel::on_CheckedToggleSelect()
{
    for (auto it = checkStates.begin(); it != checkStates.end(); ++it)
        it.value() = it.value() == 2 ? 0 : 2;
}

bool OLEDBTableModel::removeCheckedRows()
{
    tableChanged = true;
    // Each checked row by its key record, taken before any delete moves the rest.
    QVector<QSqlRecord> keys;
    for (int r = 0; r < rowTotal; ++r) {
        if (!checkStates.contains(r))
            checkStates.insert(r, 0);
        if (checkStates.value(r) == 2)
            keys.append(primaryValues(r));
    }
    for (const QSqlRecord &key : keys) {
        // The first failure ends the run; rows deleted before it are not brought back here.
        const bool ok = deleteByKey(key);
        if (!ok) {
            select();
            // Takes execErrorText, because the select above has already cleared errorText.
            lastSqlError = QSqlError(QString(), execErrorText, QSqlError::StatementError);
            return false;
        }
    }
    select();
    return true;
}
