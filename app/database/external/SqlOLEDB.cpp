/*
 * Runs the catalogue, read and write operations of one Excel, Access or SQL Server source through
 * ADO, driven by QAxObject. open() turns the connection fields of this object into a provider
 * string, and the operations then build SQL text and pass it to Execute on the shared connection.
 * COM errors arrive through the exception signal and land in m_err, which is connected just around
 * each operation. Catalogue, table and statement work goes through runGuarded, which closes the
 * connection on a thrown fault, while cell, row, key check and update calls catch the fault
 * themselves and leave the connection open.
 */
#include "database/external/SqlOLEDB.h"

#include "common/tools/Tools.h"
#include "database/external/AccessPicture.h"
#include "database/external/OLEDBTableModel.h"

#include <AdoConnectionString.h>
#include <QAxObject.h>

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace {

// These texts are compared with kind by exact equality and choose the provider string, the file
// check in open(), the sheet name rules and the date handling. A kind that equals none of them
// gets a null connection string.
const QString kExcel = QStringLiteral("Microsoft Excel");
const QString kAccess = QStringLiteral("Microsoft Access");
const QString kSqlServer = QStringLiteral("Microsoft SQL Server");

// Sub-objects of one operation, released and freed when it ends.
class Released
{
public:
    ~Released()
    {
        // Newest first, so a field lets go before its Fields collection and the collection before
        // the recordset. All of this has to precede the deletes below, which destroy the children
        // and would leave dangling pointers in the list.
        for (auto it = objects.rbegin(); it != objects.rend(); ++it)
            if (*it)
                (*it)->clear();
        // Children go with their recordset.
        for (QAxObject *o : roots)
            delete o;
    }
    // Registers the object for both release and deletion. A null passes through unrecorded, so
    // callers can wrap a querySubObject call directly and test the result afterwards.
    QAxObject *recordset(QAxObject *o)
    {
        if (o)
            roots.append(o);
        return take(o);
    }
    // For sub-objects that already have a parent: they are cleared at the end but not deleted
    // here, as the parent's destructor does that.
    QAxObject *take(QAxObject *o)
    {
        if (o)
            objects.append(o);
        return o;
    }

private:
    QList<QAxObject *> objects;
    QList<QAxObject *> roots;
};

// Decides whether a key may stand in SQL without quotes. For example "12.5" and "1e3" pass, while
// "12a" and an empty text fail the conversion and end up quoted.
bool isNumber(const QString &text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok && !text.contains(QLatin1Char('n'), Qt::CaseInsensitive); // no "nan"/"inf"
}

} // namespace

SqlOLEDB::SqlOLEDB(QObject *parent) : QObject(parent)
{
    m_extendedOption = QStringLiteral("1");
    driverLabel = QStringLiteral("ole db");
    m_adoConnection = std::make_unique<QAxObject>();
    m_adoConnection->setControl(QStringLiteral("ADODB.Connection"));
    // ADO counts this in seconds. The value belongs to the COM object, so open() has to set it
    // again whenever it creates a new one.
    m_adoConnection->setProperty("ConnectionTimeout", 2);
}

SqlOLEDB::~SqlOLEDB()
{
    // The model works with the raw connection pointer handed to it in tableModel(), so it has to
    // go before the connection is cleared.
    m_tableModel.reset();
    m_adoConnection->clear();
}

// Keeps the description alone. A later error replaces an earlier one, and an empty m_err is what
// the guarded operations read as success.
void SqlOLEDB::onAxObjException(int, const QString &, const QString &description, const QString &)
{
    m_err = description;
}

void SqlOLEDB::connectErrors()
{
    // Direct delivery means m_err is already set when the failing call returns, so the code after
    // that call can test it. The unique flag keeps a repeated connect from delivering one error
    // twice.
    connect(m_adoConnection.get(), &QAxObject::exception, this, &SqlOLEDB::onAxObjException,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

void SqlOLEDB::disconnectErrors()
{
    disconnect(m_adoConnection.get(), &QAxObject::exception, this, &SqlOLEDB::onAxObjException);
}

// Runs the steps with error capture on and reports whether m_err stayed empty. It does not clear
// m_err itself, so callers do that first or an old error would count as a new failure. An error
// that comes by signal leaves the connection open; a thrown exception closes it and drops the COM
// object, after which open() has to run again. A null debugLine suppresses the debug output, and
// debugAfterClose only moves it behind the close.
bool SqlOLEDB::runGuarded(const std::function<void()> &steps, const char *debugLine, const char *criticalLine,
                          bool debugAfterClose)
{
    connectErrors();
    bool faulted = false;
    try {
        steps();
    } catch (...) {
        faulted = true;
    }
    if (faulted) {
        if (debugLine && !debugAfterClose)
            qDebug() << debugLine;
        close();
        m_adoConnection->clear();
        if (debugLine && debugAfterClose)
            qDebug() << debugLine;
        // Set after close() because the signal is still connected there, and an error raised while
        // closing would otherwise replace this text.
        m_err = tr("Ole db exception fault");
        qCritical() << criticalLine;
    }
    disconnectErrors();
    return m_err.isEmpty();
}

// Brackets a table name, doubling any closing bracket so that it can't end the identifier early:
// a]b becomes [a]]b]. A name that begins with a space is also put in single quotes inside the
// brackets, so " My$" becomes [' My$'].
QString SqlOLEDB::tableReference(const QString &table)
{
    QString name = table.startsWith(QLatin1Char(' ')) ? QLatin1Char('\'') + table + QLatin1Char('\'') : table;
    name.replace(QLatin1Char(']'), QStringLiteral("]]"));
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QString SqlOLEDB::columnReference(const QString &column)
{
    QString name = column;
    name.replace(QLatin1Char(']'), QStringLiteral("]]"));
    return QLatin1Char('[') + name + QLatin1Char(']');
}

// Doubling the single quotes keeps the whole value inside one SQL literal: O'Brien becomes
// 'O''Brien'. Every value placed in a statement as text has to pass through here.
QString SqlOLEDB::textLiteral(const QString &value)
{
    QString inner = value;
    inner.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

// Builds the provider string from the kind, and for files also from the end of the file name:
// book.xlsx selects the ACE provider and book.xls the JET one, as .accdb does against other Access
// files. An empty database name or an unknown kind gives a null string. Names, user and password
// go through connectionStringValue rather than being joined in raw.
QString SqlOLEDB::connectionString(const SqlProtocol &m)
{
    using ado::connectionStringValue;
    if (m.databaseName.isEmpty())
        return QString();
    if (m.kind == kExcel) {
        QString s = m.databaseName.endsWith(QLatin1Char('x'))
            ? QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=") + connectionStringValue(m.databaseName)
                + QStringLiteral(";Extended Properties=\"Excel 12.0 Xml;HDR=")
            : QStringLiteral("Provider='Microsoft.JET.OLEDB.4.0';Data Source=") + connectionStringValue(m.databaseName)
                + QStringLiteral(";Extended Properties=\"Excel 8.0;HDR=");
        // HDR=YES makes the first row of a sheet supply the column names, so that row does not
        // come back as a record. The closing quote ends the Extended Properties value opened
        // above.
        return s + QStringLiteral("YES") + QStringLiteral(";IMEX=") + QStringLiteral("2") + QLatin1Char('"');
    }
    if (m.kind == kAccess) {
        const QString provider = m.databaseName.endsWith(QLatin1String(".accdb"))
            ? QStringLiteral("Provider='Microsoft.ACE.OLEDB.12.0';Data Source=")
            : QStringLiteral("Provider='Microsoft.JET.OLEDB.4.0';Data Source=");
        return provider + connectionStringValue(m.databaseName) + QStringLiteral(";Jet OLEDB:Database Password=")
            + connectionStringValue(m.password);
    }
    if (m.kind == kSqlServer) {
        if (m.integratedSecurity)
            return QStringLiteral("Provider=SQLOLEDB;Data Source=%1;Initial Catalog=%2;Integrated Security=SSPI;")
                .arg(connectionStringValue(m.hostName), connectionStringValue(m.databaseName));
        return QStringLiteral("Provider=SQLOLEDB;Data Source=%1;Initial Catalog=%2;User ID=%3;Password=%4;")
            .arg(connectionStringValue(m.hostName), connectionStringValue(m.databaseName),
                 connectionStringValue(m.userName), connectionStringValue(m.password));
    }
    return QString();
}

// Returns the error text, so an empty result means the connection is open. The connection fields
// have to be filled in beforehand, and again after a close(), which wipes them.
QString SqlOLEDB::open()
{
    m_err.clear();
    if (kind == kExcel || kind == kAccess) {
        // Checked, never created: a missing file is an error, not a new file.
        const QFileInfo info(databaseName);
        QFile file(databaseName);
        // The tests run from left to right and stop at the first failure, so the trial open
        // happens only for an existing regular file its owner may write. That open also fails when
        // another program holds the file locked against writing.
        const bool usable = !databaseName.isEmpty() && info.isFile() && info.permission(QFile::WriteOwner)
            && file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
        // The trial handle has to be gone before the provider opens the same file, or the two
        // could collide over sharing.
        file.close();
        if (!usable) {
            m_err = kind == kExcel
                ? tr("Please try the following.\n.Disconnect other connections to the database file and close.\n"
                     ".Ensure database file attributes are not read-only.\n"
                     ".Save the extension of the Excel file,'xlsx' as 'xls' format.\n"
                     ".Ensure that the database driver is installed correctly.")
                : tr("Please try the following.\n.Disconnect other connections to the database file and close.\n"
                     ".Ensure database file attributes are not read-only.");
            return m_err;
        }
    }
    // A fault path left the container without its control: take it again.
    if (m_adoConnection->isNull()) {
        m_adoConnection->setControl(QStringLiteral("ADODB.Connection"));
        m_adoConnection->setProperty("ConnectionTimeout", 2);
    }
    connectErrors();
    const QString text = connectionString(*this);
    try {
        // The user and password arguments stay empty because any credentials are already part of
        // the connection string.
        m_adoConnection->dynamicCall("Open(QString,QString,QString,int)", text, QString(), QString(), -1);
    } catch (...) {
        qDebug() << ":ole __seh_except";
        m_adoConnection->clear();
        m_err = tr("Ole db exception fault");
        qCritical() << "ADODB.Connection.open raise a exception!";
    }
    disconnectErrors();
    // Both failure routes, the signal and the catch above, fill m_err, so this one test covers
    // them.
    isOpen = m_err.isEmpty();
    qDebug() << m_err << ": SqlOLEDB conncet m_err";
    return m_err;
}

// Does nothing unless the connection is open, so a second call is harmless. Otherwise it also
// resets the connection fields to their defaults, which means a caller that wants to reconnect
// must keep its own copy of them.
void SqlOLEDB::close()
{
    if (!isOpen)
        return;
    m_adoConnection->dynamicCall("Close()");
    isOpen = false;
    databaseName.clear();
    kind.clear();
    driverLabel.clear();
    userName.clear();
    password.clear();
    hostName.clear();
    port = -1;
    integratedSecurity = true;
    // The model depends on the connection just closed. Pointers that tableModel() returned earlier
    // are invalid from here on.
    m_tableModel.reset();
}

// Walks the schema rowset and picks names by kind. For Excel, a quoted name or one ending in $ is
// taken; for the other kinds the type has to be TABLE or VIEW. Names come back without their
// quotes, ready for tableReference(), and an error part way discards the list rather than
// returning half of it.
QStringList SqlOLEDB::tableNames()
{
    QStringList names;
    if (!isOpen)
        return names;
    m_err.clear();
    runGuarded(
        [&] {
            Released released;
            QAxObject *rs = released.recordset(m_adoConnection->querySubObject("OpenSchema(int)", 20));
            if (!rs)
                return;
            while (!rs->property("EOF").toBool()) {
                QAxObject *fields = released.take(rs->querySubObject("Fields"));
                if (!fields)
                    break;
                QAxObject *nameField = released.take(fields->querySubObject("Item(QString)", QStringLiteral("TABLE_NAME")));
                QAxObject *typeField = released.take(fields->querySubObject("Item(QString)", QStringLiteral("TABLE_TYPE")));
                const QString name = nameField ? nameField->property("Value").toString() : QString();
                const QString type = typeField ? typeField->property("Value").toString().toUpper() : QString();
                const bool tableOrView = type == QLatin1String("TABLE") || type == QLatin1String("VIEW");
                if (name.startsWith(QLatin1Char('\''))) {
                    // Drops the first and last character: 'My Sheet$' in quotes has 11 characters,
                    // and the 9 between them, My Sheet$, are kept.
                    const QString inner = name.mid(1, name.size() - 2);
                    if (kind == kExcel || tableOrView)
                        names.append(inner);
                } else if (kind == kExcel ? name.endsWith(QLatin1Char('$')) : tableOrView) {
                    names.append(name);
                }
                rs->dynamicCall("MoveNext()");
                if (!m_err.isEmpty())
                    break;
            }
        },
        ":tablesAndViews(disconnectdb)", "ADO raise a exception 0 !");
    if (!m_err.isEmpty())
        names.clear();
    return names;
}

// Runs a SELECT but reads only the field descriptions, never a record, so it works on an empty
// table too. The result has two classes: ADO types 204 and 205 become ByteArray and everything
// else, numbers and dates included, becomes String.
QVector<QPair<QString, int>> SqlOLEDB::fieldTypes(const QString &table)
{
    QVector<QPair<QString, int>> result;
    if (!isOpen || table.isEmpty())
        return result;
    m_err.clear();
    const QString statement = QStringLiteral("SELECT * FROM %1").arg(tableReference(table));
    runGuarded(
        [&] {
            qDebug() << statement << ":sqlCmd";
            Released released;
            QAxObject *rs = released.recordset(m_adoConnection->querySubObject("Execute(QString)", statement));
            if (!rs)
                return;
            QAxObject *fields = released.take(rs->querySubObject("Fields"));
            if (!fields)
                return;
            const int count = fields->property("Count").toInt();
            for (int i = 0; i < count; ++i) {
                QAxObject *field = released.take(fields->querySubObject("Item(int)", i));
                if (!field)
                    continue;
                const QString name = field->property("Name").toString();
                const int type = field->property("Type").toInt();
                result.append({name, type == 204 || type == 205 ? int(QVariant::ByteArray) : int(QVariant::String)});
            }
        },
        ":fields(disconnectdb)", "ADO raise a exception  1");
    if (!m_err.isEmpty())
        result.clear();
    return result;
}

// Because fieldTypes() reports each non-binary column as String, this list holds number and date
// columns as well. Each call sends a query to the provider.
QStringList SqlOLEDB::textFieldNames(const QString &table)
{
    if (table.isEmpty())
        return {};
    if (!isOpen) {
        qDebug() << ":open failure";
        return {};
    }
    QStringList names;
    for (const auto &p : fieldTypes(table))
        if (p.second == int(QVariant::String))
            names.append(p.first);
    return names;
}

// The complement of textFieldNames(): between them the two lists cover the fields that
// fieldTypes() returns, with no field in both.
QStringList SqlOLEDB::binaryFieldNames(const QString &table)
{
    if (!isOpen || table.isEmpty())
        return {};
    QStringList names;
    for (const auto &p : fieldTypes(table))
        if (p.second == int(QVariant::ByteArray))
            names.append(p.first);
    return names;
}

// Only one model exists at a time. Asking for another table, or for none, destroys the previous
// model, so views have to let go of the old pointer first. This object owns the model, which is
// why it gets no QObject parent, and the caller must not delete it.
QAbstractTableModel *SqlOLEDB::tableModel(const QString &table)
{
    if (m_tableModel) {
        m_tableModel->clearRecords();
        m_tableModel.reset();
    }
    if (!isOpen || table.isEmpty())
        return nullptr;
    m_tableModel = std::make_unique<OLEDBTableModel>(kind, m_adoConnection.get(), nullptr);
    m_tableModel->clearRecords();
    m_tableModel->setTable(table);
    return m_tableModel.get();
}

// Success needs both a returned object and an empty m_err. The recordset is released before the
// method returns, so rows from a SELECT are not available to the caller. Blank statements are
// refused without reaching the provider.
bool SqlOLEDB::execute(const QString &statement)
{
    if (!isOpen || statement.trimmed().isEmpty())
        return false;
    m_err.clear();
    bool took = false;
    runGuarded(
        [&] {
            Released released;
            took = released.recordset(m_adoConnection->querySubObject("Execute(QString)", statement)) != nullptr;
        },
        ":execute(disconnectdb)", "ADO raise a exception  1");
    return took && m_err.isEmpty();
}

// A result of 0 can mean an empty table, an empty table name or a failed query; m_err is what
// tells the last case apart.
int SqlOLEDB::rowCount(const QString &table)
{
    m_err.clear();
    if (table.isEmpty())
        return 0;
    int count = 0;
    runGuarded(
        [&] {
            Released released;
            QAxObject *rs = released.recordset(m_adoConnection->querySubObject(
                "Execute(QString)", QStringLiteral("SELECT COUNT(*) FROM %1").arg(tableReference(table))));
            if (!rs)
                return;
            QAxObject *fields = released.take(rs->querySubObject("Fields"));
            QAxObject *field = fields ? released.take(fields->querySubObject("Item(int)", 0)) : nullptr;
            if (field)
                count = field->property("Value").toInt();
        },
        ":reflashTableTotalRow(disconnectdb)", "ADO raise a exception  2");
    return m_err.isEmpty() ? count : 0;
}

// The column name goes in as a text literal, so COUNT sees a constant that is never null and
// counts every record. A table of 5 records with 2 nulls in the column gives 5, which is the
// figure columnValues() needs to step through all records.
int SqlOLEDB::countColumnValues(const QString &table, const QString &column)
{
    m_err.clear();
    if (table.isEmpty())
        return 0;
    int count = 0;
    runGuarded(
        [&] {
            Released released;
            QAxObject *rs = released.recordset(m_adoConnection->querySubObject(
                "Execute(QString)",
                QStringLiteral("SELECT COUNT(%1) FROM %2").arg(textLiteral(column), tableReference(table))));
            if (!rs)
                return;
            QAxObject *fields = released.take(rs->querySubObject("Fields"));
            QAxObject *field = fields ? released.take(fields->querySubObject("Item(int)", 0)) : nullptr;
            if (field)
                count = field->property("Value").toInt();
        },
        ":columnCount(disconnectdb)", "ADO raise a exception  2");
    return m_err.isEmpty() ? count : 0;
}

// Reads the first *count values; a null pointer counts as 0 and gives an empty list. The loop is
// bounded by that number and by m_err, not by EOF, so the count should not exceed the number of
// records. The pointer is only read, never written.
QStringList SqlOLEDB::columnValues(const QString &table, const QString &column, int *count)
{
    QStringList values;
    if (!isOpen || table.isEmpty())
        return values;
    m_err.clear();
    const int n = count ? *count : 0;
    runGuarded(
        [&] {
            Released released;
            QAxObject *rs = released.recordset(m_adoConnection->querySubObject(
                "Execute(QString)",
                QStringLiteral("SELECT %1 FROM %2").arg(columnReference(column), tableReference(table))));
            if (!rs)
                return;
            rs->dynamicCall("MoveFirst()");
            for (int i = 0; i < n && m_err.isEmpty(); ++i) {
                QAxObject *fields = released.take(rs->querySubObject("Fields"));
                QAxObject *field = fields ? released.take(fields->querySubObject("Item(int)", 0)) : nullptr;
                if (field)
                    values.append(field->property("Value").toString());
                rs->dynamicCall("MoveNext()");
            }
        },
        ":Columns(disconnectdb)", "ADO raise a exception  1");
    if (!m_err.isEmpty())
        values.clear();
    return values;
}

// Two separate queries, first the count and then the values. A failed count comes back as 0, so
// the second query then yields an empty list.
QStringList SqlOLEDB::columnValuesCounted(const QString &table, const QString &column)
{
    if (!isOpen || table.isEmpty())
        return {};
    int n = countColumnValues(table, column);
    return columnValues(table, column, &n);
}

// Fetches one record as text by moving row records on from the first, so row 0 is the first
// record. The SELECT has no ORDER BY, which means a row number follows whatever order the provider
// returns. A row past the end gives an empty list.
QStringList SqlOLEDB::rowValues(const QString &table, const int &fieldCount, int row)
{
    QStringList values;
    if (!isOpen)
        return values;
    connectErrors();
    try {
        Released released;
        QAxObject *rs = released.recordset(m_adoConnection->querySubObject(
            "Execute(QString)", QStringLiteral("SELECT * FROM %1").arg(tableReference(table))));
        if (rs) {
            rs->dynamicCall("Move(int,AdBookmarkFirst)", row);
            // Past the last record there is no row, never record 0's.
            QAxObject *fields = rs->property("EOF").toBool() ? nullptr : released.take(rs->querySubObject("Fields"));
            for (int i = 0; fields && i < fieldCount; ++i) {
                QAxObject *field = released.take(fields->querySubObject("Item(int)", i));
                if (field)
                    values.append(field->property("Value").toString());
            }
        }
    } catch (...) {
        // Unguarded: a provider fault gives the empty result, nothing more.
        values.clear();
    }
    disconnectErrors();
    return values;
}

// Reads up to count records from record first with a single query, where rowValues() would run one
// query per row. Near the end of the table GetRows returns just the records that are left, so the
// result may be shorter than count.
QList<QStringList> SqlOLEDB::rowBlock(const QString &table, int fieldCount, int first, int count)
{
    QList<QStringList> rows;
    if (!isOpen || first < 0 || count <= 0)
        return rows;
    connectErrors();
    try {
        Released released;
        QAxObject *rs = released.recordset(m_adoConnection->querySubObject(
            "Execute(QString)", QStringLiteral("SELECT * FROM %1").arg(tableReference(table))));
        if (rs) {
            rs->dynamicCall("Move(int,AdBookmarkFirst)", first);
            // The whole block in one call, by field and then by record.
            const QVariantList fields =
                rs->property("EOF").toBool() ? QVariantList() : rs->dynamicCall("GetRows(int)", count).toList();
            // GetRows is laid out by field, so the block has to be turned round. Two fields with
            // three records arrive as (a1 a2 a3) (b1 b2 b3) and leave as (a1 b1) (a2 b2) (a3 b3).
            // Columns beyond fieldCount are dropped here.
            QVector<QVariantList> columns;
            for (int i = 0; i < fields.size() && i < fieldCount; ++i)
                columns.append(fields.at(i).toList());
            const int records = fields.isEmpty() ? 0 : fields.first().toList().size();
            for (int r = 0; r < records; ++r) {
                QStringList values;
                values.reserve(columns.size());
                // value(r) yields an invalid variant, and so an empty text, when a column is
                // shorter than the first one; at(r) would be out of range there.
                for (const QVariantList &column : qAsConst(columns))
                    values.append(column.value(r).toString());
                rows.append(values);
            }
        }
    } catch (...) {
        // Unguarded, as a single row: a provider fault ends the block there.
    }
    disconnectErrors();
    return rows;
}

// Returns the records as lists of text holding at most the first three fields each. A table of two
// columns gives rows of two entries, and one of ten columns still gives three. After an error the
// rows already read are thrown away.
QStringList SqlOLEDB::loadTable(const QString &table)
{
    QStringList result;
    if (!isOpen || table.isEmpty())
        return result;
    m_err.clear();
    runGuarded(
        [&] {
            Released released;
            QAxObject *rs = released.recordset(m_adoConnection->querySubObject(
                "Execute(QString)", QStringLiteral("SELECT * FROM %1").arg(tableReference(table))));
            if (!rs)
                return;
            while (!rs->property("EOF").toBool() && m_err.isEmpty()) {
                QStringList row;
                QAxObject *fields = released.take(rs->querySubObject("Fields"));
                if (!fields)
                    break;
                const int count = fields->property("Count").toInt();
                for (int i = 0; i < 3 && i < count; ++i) {
                    QAxObject *field = released.take(fields->querySubObject("Item(int)", i));
                    if (field)
                        row.append(field->property("Value").toString());
                }
                result.append(row);
                rs->dynamicCall("MoveNext");
            }
        },
        nullptr, "ADO raise a exception  1");
    if (!m_err.isEmpty())
        result.clear();
    return result;
}

// Type code 7 from the two file kinds is formatted by the shared date helper, so its text does not
// depend on QVariant's own conversion. For SQL Server the same code falls through to the plain
// conversion.
QString SqlOLEDB::dateAwareText(const QVariant &value, int adoType) const
{
    if (adoType == 7 && (kind == kExcel || kind == kAccess))
        return Tools::dateTimeText(value.toDateTime());
    return value.toString();
}

// The answer is a text variant in every case. A closed connection, an empty column name, a row
// past the end, a null cell and a fault all give an empty text, so callers can't tell them apart
// by the value. A negative row is read as row 0.
QVariant SqlOLEDB::value(const QString &table, const QString &column, int row)
{
    if (!isOpen || column.isEmpty())
        return QVariant(QString());
    if (row < 0)
        row = 0;
    QString text;
    connectErrors();
    try {
        Released released;
        QAxObject *rs = released.recordset(m_adoConnection->querySubObject(
            "Execute(QString)", QStringLiteral("SELECT %1 FROM %2").arg(columnReference(column), tableReference(table))));
        if (rs) {
            rs->dynamicCall("Move(int,AdBookmarkFirst)", row);
            // Past the last record there is no row, never record 0's.
            QAxObject *fields = rs->property("EOF").toBool() ? nullptr : released.take(rs->querySubObject("Fields"));
            QAxObject *field = fields ? released.take(fields->querySubObject("Item(int)", 0)) : nullptr;
            if (field) {
                const QVariant v = field->property("Value");
                const int type = field->property("Type").toInt();
                // Null is sorted out first, so dateAwareText() is never asked to format a missing
                // date.
                text = v.isNull() ? QString() : dateAwareText(v, type);
            }
        }
    } catch (...) {
        text.clear();
    }
    disconnectErrors();
    return QVariant(text);
}

// Finds the cell the same way as value() but decodes its bytes into an image. A failure on the way
// gives a null QImage inside a valid variant, so callers should test the image rather than the
// variant.
QVariant SqlOLEDB::imageValue(const QString &table, const QString &column, int row)
{
    if (!isOpen || column.isEmpty())
        return QVariant(QImage());
    QImage image;
    connectErrors();
    try {
        Released released;
        QString tableName = table;
        tableName.replace(QLatin1Char(']'), QStringLiteral("]]"));
        QAxObject *rs = released.recordset(m_adoConnection->querySubObject(
            "Execute(QString)", QStringLiteral("SELECT %1 FROM [%2]").arg(columnReference(column), tableName)));
        if (rs) {
            rs->dynamicCall("Move(int,AdBookmarkFirst)", row);
            // Past the last record there is no row, never record 0's.
            QAxObject *fields = rs->property("EOF").toBool() ? nullptr : released.take(rs->querySubObject("Fields"));
            QAxObject *field = fields ? released.take(fields->querySubObject("Item(int)", 0)) : nullptr;
            if (field) {
                const QByteArray bytes = field->property("Value").toByteArray();
                // Access cells go through the OLE decoder, while bytes from the other kinds are
                // handed to QImage as they are, which works out the format from their header.
                if (kind == kAccess)
                    image = imageFromAccessOleBytes(bytes);
                else
                    image.loadFromData(bytes);
            }
        }
    } catch (...) {
        image = QImage();
    }
    disconnectErrors();
    return QVariant(image);
}

// Returns an empty text when the values read are all of type int, double or long long, which
// includes a column without records. A null or a number stored as text has another type, and the
// scan stops there with the error message.
QString SqlOLEDB::checkKeyColumn(const QString &table, const QString &column)
{
    if (!isOpen)
        return tr("DataBase open fail.");
    QString result;
    connectErrors();
    try {
        Released released;
        QAxObject *rs = released.recordset(m_adoConnection->querySubObject(
            "Execute(QString)", QStringLiteral("SELECT %1 FROM %2").arg(columnReference(column), tableReference(table))));
        while (rs && !rs->property("EOF").toBool()) {
            QAxObject *fields = released.take(rs->querySubObject("Fields"));
            QAxObject *field = fields ? released.take(fields->querySubObject("Item(int)", 0)) : nullptr;
            if (!field)
                break;
            const QVariant v = field->property("Value");
            const int type = int(v.type());
            if (type != QVariant::Int && type != QVariant::Double && type != QVariant::LongLong) {
                result = tr("PrimaryKey record format error.");
                break;
            }
            rs->dynamicCall("MoveNext");
        }
    } catch (...) {
    }
    disconnectErrors();
    return result;
}

// Collects the column as raw variants, keeping the types the provider gave. New values are added
// behind whatever the list already holds, so a caller that reuses a list has to clear it first.
QString SqlOLEDB::checkColumn(const QString &table, const QString &column, QList<QVariant> &values)
{
    if (!isOpen)
        return tr("DataBase open fail.");
    connectErrors();
    try {
        Released released;
        QAxObject *rs = released.recordset(m_adoConnection->querySubObject(
            "Execute(QString)", QStringLiteral("SELECT %1 FROM %2").arg(columnReference(column), tableReference(table))));
        while (rs && !rs->property("EOF").toBool()) {
            QAxObject *fields = released.take(rs->querySubObject("Fields"));
            QAxObject *field = fields ? released.take(fields->querySubObject("Item(int)", 0)) : nullptr;
            if (!field)
                break;
            values.append(field->property("Value"));
            rs->dynamicCall("MoveNext");
        }
    } catch (...) {
    }
    disconnectErrors();
    return QString();
}

bool SqlOLEDB::updateValue(const QString &table, const QString &keyColumn, const QVariant &keyValue,
                           const QString &column, const QVariant &newValue)
{
    if (!isOpen || column.isEmpty())
        return false;
    if (currentRow < 0)
        currentRow = 0;
    // A number goes in plain; anything else, text included, as a literal.
    const QString keyPlain = keyValue.toString();
    // The variant's type counts as well as its text: an integer key 5 gives WHERE [id] = 5, but a
    // string key "5" gives WHERE [id] = '5', so a text column is compared with text.
    const bool numeric = keyValue.type() != QVariant::String && isNumber(keyPlain);
    const QString keyText = numeric ? keyPlain : textLiteral(keyPlain);
    // All five parts are substituted by one arg() call. With chained calls, a value containing
    // something like %4 would itself be taken for a placeholder by the next call.
    const QString statement = QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4 = %5")
                                  .arg(tableReference(table), columnReference(column), textLiteral(newValue.toString()),
                                       columnReference(keyColumn), keyText);
    bool took = false;
    connectErrors();
    try {
        Released released;
        // A returned object shows that the provider accepted the statement, not that a record
        // changed: a key that matches nothing also gives true.
        took = released.recordset(m_adoConnection->querySubObject("Execute(QString)", statement)) != nullptr;
    } catch (...) {
        took = false;
    }
    disconnectErrors();
    return took;
}

// Each column is declared as TEXT, so columns a and b of table T give CREATE TABLE [T] ([a] TEXT ,
// [b] TEXT). Success is judged by m_err alone; the returned recordset is only taken to be
// released.
bool SqlOLEDB::createTable(const QString &table, const QStringList &columns)
{
    if (!isOpen || table.isEmpty())
        return false;
    m_err.clear();
    QString statement;
    if (!table.startsWith(QLatin1Char(' '))) {
        QStringList definitions;
        for (const QString &c : columns)
            definitions.append(QStringLiteral("%1 %2").arg(columnReference(c), QStringLiteral("TEXT")));
        statement = QStringLiteral("CREATE TABLE %1 (").arg(tableReference(table)) + definitions.join(QStringLiteral(" , "))
            + QLatin1Char(')');
    }
    runGuarded(
        [&] {
            Released released;
            released.recordset(m_adoConnection->querySubObject("Execute(QString)", statement));
        },
        ":Columns(disconnectdb)", "ADO raise a exception  1");
    return m_err.isEmpty();
}

// Columns and values are matched by position and their counts are not compared here, so the caller
// has to pass lists of equal length in the same order. Each value goes in as a quoted literal,
// numbers included, which leaves the conversion to the provider.
bool SqlOLEDB::insertRecord(const QString &table, const QStringList &columns, const QStringList &values)
{
    if (!isOpen || table.isEmpty())
        return false;
    m_err.clear();
    QString statement;
    if (!table.startsWith(QLatin1Char(' '))) {
        QStringList names, literals;
        for (const QString &c : columns)
            names.append(columnReference(c));
        for (const QString &v : values)
            literals.append(textLiteral(v));
        // The lists are appended after arg() has run, so a percent sign followed by a digit in a
        // name or value stays as it is.
        statement = QStringLiteral("INSERT INTO %1 (").arg(tableReference(table)) + names.join(QStringLiteral(" , "))
            + QStringLiteral(") VALUES (") + literals.join(QStringLiteral(" , ")) + QLatin1Char(')');
    }
    runGuarded(
        [&] {
            Released released;
            released.recordset(m_adoConnection->querySubObject("Execute(QString)", statement));
        },
        "connect QAxObject error", "ADO raise a exception  1", true);
    return m_err.isEmpty();
}

bool SqlOLEDB::dropTable()
{
    if (!isOpen)
        return false;
    m_err.clear();
    const QString statement = QStringLiteral("DROP TABLE [%1] PURGE ").arg(QStringLiteral("Sheet1$"));
    qDebug() << statement << ":dropCmd";
    runGuarded(
        [&] {
            Released released;
            if (released.recordset(m_adoConnection->querySubObject("Execute(QString)", statement)))
                qDebug() << "delete excel table success";
        },
        ":drop(disconnectdb)", "ADO raise a exception  1");
    return m_err.isEmpty();
}

// Runs the caller's statement unchanged and returns one variant per record, each holding a string
// list of at most the first three fields. It resembles loadTable(), but dates pass through
// dateAwareText() and a thrown fault empties the result without closing the connection.
QList<QVariant> SqlOLEDB::readColumnTypes(const QString &statement)
{
    QList<QVariant> result;
    if (!isOpen)
        return result;
    connectErrors();
    try {
        Released released;
        QAxObject *rs = released.recordset(m_adoConnection->querySubObject("Execute(QString)", statement));
        while (rs && !rs->property("EOF").toBool()) {
            QStringList row;
            QAxObject *fields = released.take(rs->querySubObject("Fields"));
            if (!fields)
                break;
            const int count = fields->property("Count").toInt();
            for (int i = 0; i < 3 && i < count; ++i) {
                QAxObject *field = released.take(fields->querySubObject("Item(int)", i));
                if (field)
                    row.append(dateAwareText(field->property("Value"), field->property("Type").toInt()));
            }
            result.append(QVariant(row));
            rs->dynamicCall("MoveNext");
        }
    } catch (...) {
        result.clear();
    }
    disconnectErrors();
    return result;
}
