// Access (MDB Tools) and SQL Server (FreeTDS) through unixODBC. Every result
// is read whole into the recordset.
#include "AdoEngine.h"

#include <sql.h>
#include <sqlext.h>

#include <QDateTime>

#include <stdexcept>

namespace ado {

namespace {

// Gathers up to seven diagnostic records for a handle, one per line. It must run before the handle
// is freed or used in another call, since ODBC drops the records then. The driver manager ends
// each text with a null, so the length is not needed; a text over 1023 bytes arrives cut short.
QString diagnostics(SQLSMALLINT type, SQLHANDLE handle)
{
    QStringList parts;
    SQLCHAR state[8];
    SQLCHAR text[1024];
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    for (SQLSMALLINT i = 1; i < 8; ++i) {
        const SQLRETURN rc = SQLGetDiagRec(type, handle, i, state, &native, text, sizeof text, &length);
        if (!SQL_SUCCEEDED(rc))
            break;
        parts.append(QString::fromUtf8(reinterpret_cast<const char *>(text)));
    }
    return parts.isEmpty() ? QStringLiteral("Unspecified error") : parts.join(QLatin1Char('\n'));
}

// Maps an ODBC type to the number that cursors report as a column's type. readAll also picks the
// way to fetch and convert a value from this number, so a change here changes the decoding too.
// Types not listed become 202 and are read as text.
int adoTypeOfSql(SQLSMALLINT t)
{
    switch (t) {
    case SQL_SMALLINT: return 2;
    case SQL_INTEGER: return 3;
    case SQL_TINYINT: return 17;
    case SQL_BIGINT: return 20;
    case SQL_REAL: return 4;
    case SQL_FLOAT:
    case SQL_DOUBLE: return 5;
    case SQL_NUMERIC:
    case SQL_DECIMAL: return 131;
    case SQL_BIT: return 11;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATETIME:
    case SQL_TYPE_TIME: return 7;
    case SQL_BINARY: return 128;
    case SQL_VARBINARY: return 204;
    case SQL_LONGVARBINARY: return 205;
    default: return 202;
    }
}

// Owns the environment and connection handles. Statement handles live only within execute and
// openSchema, which free them on each return path. The cursors handed out hold copies of the rows,
// so they need no open statement.
class OdbcEngine : public Engine
{
public:
    OdbcEngine(const QString &text, bool readOnlySource) : connectionText(text), readOnly(readOnlySource) {}
    ~OdbcEngine() override { close(); }

    // Returns an empty string on success and the error text otherwise.
    QString open(const ConnectionParameters &parameters) override
    {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
            return QStringLiteral("Cannot start the ODBC driver manager.");
        // The version must be set before a connection handle can be allocated from the
        // environment.
        SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
        // The login timeout only has an effect if set before the connect call, which is why the
        // attributes come first.
        SQLSetConnectAttr(dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(parameters.timeoutSeconds)), 0);
        if (readOnly)
            SQLSetConnectAttr(dbc, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);
        QByteArray text = connectionText.toUtf8();
        SQLCHAR out[1024];
        SQLSMALLINT outLength = 0;
        // SQL_DRIVER_NOPROMPT makes an incomplete connection string fail instead of opening a
        // driver dialog.
        const SQLRETURN rc = SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR *>(text.data()), SQLSMALLINT(text.size()),
                                              out, sizeof out, &outLength, SQL_DRIVER_NOPROMPT);
        if (!SQL_SUCCEEDED(rc)) {
            // The diagnostics belong to dbc, so they are read before close() frees it.
            const QString error = diagnostics(SQL_HANDLE_DBC, dbc);
            close();
            return error;
        }
        connected = true;
        return QString();
    }

    // Can be called repeatedly: handles are nulled once freed, so the destructor's call after an
    // explicit close does nothing. ODBC demands this order: disconnect, free the connection, then
    // free the environment.
    QString close() override
    {
        if (dbc) {
            // After a failed connect the handle exists but there is no session to end, so only the
            // free is done.
            if (connected)
                SQLDisconnect(dbc);
            SQLFreeHandle(SQL_HANDLE_DBC, dbc);
            dbc = nullptr;
        }
        if (env) {
            SQLFreeHandle(SQL_HANDLE_ENV, env);
            env = nullptr;
        }
        connected = false;
        return QString();
    }

    // Null means failure, with the reason in error. A statement that yields no result set, such as
    // an UPDATE, still gives a cursor, one without columns.
    std::shared_ptr<Cursor> execute(const QString &statement, QString &error) override
    {
        if (statement.trimmed().isEmpty()) {
            error = QStringLiteral("Command text was not set for the command object.");
            return nullptr;
        }
        SQLHSTMT stmt = nullptr;
        SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
        QByteArray sql = statement.toUtf8();
        const SQLRETURN rc = SQLExecDirect(stmt, reinterpret_cast<SQLCHAR *>(sql.data()), SQLINTEGER(sql.size()));
        // Under ODBC 3, SQL_NO_DATA is what an UPDATE or DELETE that touches no rows returns, so
        // it counts as success.
        if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) {
            error = diagnostics(SQL_HANDLE_STMT, stmt);
            SQLFreeHandle(SQL_HANDLE_STMT, stmt);
            return nullptr;
        }
        auto cursor = readAll(stmt, error);
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        return cursor;
    }

    // Answers schema 20 (tables), 4 (columns) and 28 (primary keys). All three begin with the
    // driver's table list; the last two then query each listed table.
    std::shared_ptr<Cursor> openSchema(int schema, QString &error) override
    {
        SQLHSTMT stmt = nullptr;
        SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
        SQLRETURN rc = SQL_ERROR;
        if (schema == 20 || schema == 4 || schema == 28)
            rc = SQLTables(stmt, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0);
        if (!SQL_SUCCEEDED(rc)) {
            // For other schema numbers no catalog call was made, so there are no diagnostics to
            // read and a fixed message is used.
            error = schema == 20 || schema == 4 || schema == 28 ? diagnostics(SQL_HANDLE_STMT, stmt)
                : QStringLiteral("Object or provider is not capable of performing requested operation.");
            SQLFreeHandle(SQL_HANDLE_STMT, stmt);
            return nullptr;
        }
        auto tables = readAll(stmt, error);
        // The list is already in memory, so this statement can go before the per-table ones are
        // opened on the same connection.
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        if (!tables)
            return nullptr;
        auto rowset = std::make_shared<TableCursor>();
        if (schema == 20) {
            rowset->names = QStringList{QStringLiteral("TABLE_CATALOG"), QStringLiteral("TABLE_SCHEMA"),
                                        QStringLiteral("TABLE_NAME"), QStringLiteral("TABLE_TYPE"),
                                        QStringLiteral("TABLE_GUID"), QStringLiteral("DESCRIPTION")};
            // Names, types and the values of each row are matched by position, so a column added
            // to one must be added to all.
            rowset->types = {202, 202, 202, 202, 72, 202};
            // SQLTables returns catalog, schema, name, type and remarks in that order; remarks
            // (index 4) moves to DESCRIPTION, after the empty GUID.
            for (int r = 0; tables->fetch(r); ++r)
                rowset->rows.append({tables->value(r, 0), tables->value(r, 1), tables->value(r, 2), tables->value(r, 3),
                                     QVariant(), tables->value(r, 4)});
            return rowset;
        }
        // Columns and keys, table by table.
        rowset->names = QStringList{QStringLiteral("TABLE_CATALOG"), QStringLiteral("TABLE_SCHEMA"),
                                    QStringLiteral("TABLE_NAME"), QStringLiteral("COLUMN_NAME"),
                                    QStringLiteral("COLUMN_GUID"), QStringLiteral("COLUMN_PROPID"),
                                    QStringLiteral("ORDINAL_POSITION"), QStringLiteral("COLUMN_HASDEFAULT"),
                                    QStringLiteral("COLUMN_DEFAULT"), QStringLiteral("COLUMN_FLAGS"),
                                    QStringLiteral("IS_NULLABLE"), QStringLiteral("DATA_TYPE")};
        rowset->types = {202, 202, 202, 202, 72, 19, 19, 11, 202, 19, 11, 18};
        for (int r = 0; tables->fetch(r); ++r) {
            const QByteArray table = tables->value(r, 2).toString().toUtf8();
            SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
            const SQLRETURN c = schema == 4
                ? SQLColumns(stmt, nullptr, 0, nullptr, 0, (SQLCHAR *)table.constData(), SQLSMALLINT(table.size()), nullptr, 0)
                : SQLPrimaryKeys(stmt, nullptr, 0, nullptr, 0, (SQLCHAR *)table.constData(), SQLSMALLINT(table.size()));
            QString ignored;
            auto columns = SQL_SUCCEEDED(c) ? readAll(stmt, ignored) : nullptr;
            SQLFreeHandle(SQL_HANDLE_STMT, stmt);
            // A table whose catalog call or read fails is skipped and its error dropped, so one
            // such table does not end the whole listing.
            if (!columns)
                continue;
            for (int k = 0; columns->fetch(k); ++k) {
                if (schema == 4) {
                    // Index 12 of SQLColumns is the default value. readAll leaves SQL NULL as a
                    // null variant, and that is what decides COLUMN_HASDEFAULT.
                    const QVariant def = columns->value(k, 12);
                    // The position is counted from 1 in the order the driver returns the columns.
                    // Index 4 holds the ODBC type: 4 (SQL_INTEGER) becomes 3.
                    rowset->rows.append({QVariant(), QVariant(), tables->value(r, 2), columns->value(k, 3), QVariant(),
                                         QVariant(), k + 1, !def.isNull(), def, QVariant(), true,
                                         adoTypeOfSql(SQLSMALLINT(columns->value(k, 4).toInt()))});
                } else {
                    // Index 4 of SQLPrimaryKeys is the column's sequence within the key, so
                    // ORDINAL_POSITION here is the place in the key, not in the table.
                    rowset->rows.append({QVariant(), QVariant(), tables->value(r, 2), columns->value(k, 3), QVariant(),
                                         QVariant(), columns->value(k, 4), QVariant(), QVariant(), QVariant(), QVariant(),
                                         QVariant()});
                }
            }
        }
        return rowset;
    }

private:
    // Copies the current result set into memory. The caller keeps ownership of stmt and frees it.
    // A failed fetch discards the rows read so far and returns null.
    std::shared_ptr<TableCursor> readAll(SQLHSTMT stmt, QString &error)
    {
        auto cursor = std::make_shared<TableCursor>();
        SQLSMALLINT count = 0;
        SQLNumResultCols(stmt, &count);
        QVector<SQLSMALLINT> sqlTypes;
        // ODBC numbers columns from 1, while the cursor's lists start at 0.
        for (SQLSMALLINT i = 1; i <= count; ++i) {
            SQLCHAR name[512];
            SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
            SQLULEN size = 0;
            SQLDescribeCol(stmt, i, name, sizeof name, &nameLength, &type, &size, &digits, &nullable);
            cursor->names.append(QString::fromUtf8(reinterpret_cast<const char *>(name)));
            cursor->types.append(adoTypeOfSql(type));
            sqlTypes.append(type);
        }
        // Fetching from a statement without a result set is an error in ODBC, so it returns before
        // the loop.
        if (count == 0)
            return cursor;
        for (;;) {
            const SQLRETURN rc = SQLFetch(stmt);
            if (rc == SQL_NO_DATA)
                break;
            if (!SQL_SUCCEEDED(rc)) {
                error = diagnostics(SQL_HANDLE_STMT, stmt);
                return nullptr;
            }
            QVector<QVariant> row(count);
            // Columns are read left to right, because many drivers allow SQLGetData only in rising
            // column order.
            for (SQLSMALLINT i = 0; i < count; ++i) {
                const int ado = cursor->types.at(i);
                const bool binary = ado == 128 || ado == 204 || ado == 205;
                QByteArray bytes;
                bool isNull = false;
                char buffer[4096];
                // Long values arrive in pieces, one buffer per call, until SQL_SUCCESS marks the
                // last piece.
                for (;;) {
                    SQLLEN indicator = 0;
                    const SQLRETURN g = SQLGetData(stmt, SQLUSMALLINT(i + 1), binary ? SQL_C_BINARY : SQL_C_CHAR, buffer,
                                                   sizeof buffer, &indicator);
                    if (g == SQL_NO_DATA)
                        break;
                    if (!SQL_SUCCEEDED(g))
                        break;
                    if (indicator == SQL_NULL_DATA) {
                        isNull = true;
                        break;
                    }
                    // Character data gives up one byte of each piece to the terminating null,
                    // which must not end up inside the value.
                    const SQLLEN room = binary ? SQLLEN(sizeof buffer) : SQLLEN(sizeof buffer - 1);
                    // The indicator is the length left before this call, not the bytes delivered.
                    // A text of 10000 bytes reports 10000, 5905 and 1810, and gives 4095, 4095 and
                    // 1810.
                    const SQLLEN got = (indicator == SQL_NO_TOTAL || indicator > room) ? room : indicator;
                    bytes.append(buffer, int(got));
                    if (g == SQL_SUCCESS)
                        break;
                }
                // The row starts out filled with null variants, so a NULL needs no assignment.
                if (isNull)
                    continue;
                if (binary) {
                    row[i] = bytes;
                } else if (ado == 7) {
                    const QString text = QString::fromUtf8(bytes);
                    // Keeping 19 characters drops fractional seconds: "2024-03-05 14:30:00.000"
                    // parses as 14:30:00. A bare date fails here and becomes midnight below; a
                    // bare time fails both and stays text.
                    QDateTime t = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                    if (!t.isValid())
                        t = QDateTime(QDate::fromString(text.left(10), Qt::ISODate), QTime(0, 0));
                    row[i] = t.isValid() ? QVariant(t) : QVariant(text);
                } else if (ado == 2 || ado == 3 || ado == 17) {
                    row[i] = QString::fromUtf8(bytes).toInt();
                } else if (ado == 4 || ado == 5) {
                    row[i] = QString::fromUtf8(bytes).toDouble();
                } else {
                    // Decimals (131) and 64-bit integers (20) also land here and keep their digits
                    // as text, without rounding through a double.
                    row[i] = QString::fromUtf8(bytes);
                }
            }
            cursor->rows.append(row);
        }
        return cursor;
    }

    QString connectionText;
    bool readOnly;
    SQLHENV env = nullptr;
    SQLHDBC dbc = nullptr;
    bool connected = false;
};

} // namespace

// Only stores the settings; no ODBC call is made until open().
std::unique_ptr<Engine> makeOdbcEngine(const QString &odbcConnectionString, bool readOnly)
{
    return std::make_unique<OdbcEngine>(odbcConnectionString, readOnly);
}

} // namespace ado
