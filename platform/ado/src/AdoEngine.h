#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

namespace ado {

// The rows of one recordset, read forward on demand.
class Cursor
{
public:
    virtual ~Cursor() = default;
    // True when record row exists (reading up to it when needed).
    virtual bool fetch(int row) = 0;
    virtual QVariant value(int row, int column) = 0;
    // Every value of record row (reading up to it when needed), null when
    // there is none; valid until the next call on the cursor.
    virtual const QVector<QVariant> *record(int row)
    {
        if (!fetch(row))
            return nullptr;
        m_record.resize(names.size());
        for (int c = 0; c < names.size(); ++c)
            m_record[c] = value(row, c);
        return &m_record;
    }
    QStringList names;
    QVector<int> types;

private:
    QVector<QVariant> m_record;
};

class TableCursor : public Cursor
{
public:
    bool fetch(int row) override { return row >= 0 && row < rows.size(); }
    QVariant value(int row, int column) override
    {
        return fetch(row) && column >= 0 && column < rows[row].size() ? rows[row][column] : QVariant();
    }
    const QVector<QVariant> *record(int row) override
    {
        if (!fetch(row))
            return nullptr;
        if (rows[row].size() < names.size())
            rows[row].resize(names.size());
        return &rows[row];
    }
    QVector<QVector<QVariant>> rows;
};

struct ConnectionParameters
{
    QString connectionString;
    int timeoutSeconds = 15;
};

class Engine
{
public:
    virtual ~Engine() = default;
    // Empty on success, else the description ADO raises.
    virtual QString open(const ConnectionParameters &parameters) = 0;
    // Writes back what changed; the error of that, if any.
    virtual QString close() = 0;
    // Null with error set on failure; a statement without rows gives an empty cursor.
    virtual std::shared_ptr<Cursor> execute(const QString &statement, QString &error) = 0;
    virtual std::shared_ptr<Cursor> openSchema(int schema, QString &error) = 0;
    // A statement of "?" parameters with their values, as a command runs it;
    // false with error set on failure.
    virtual bool executeWith(const QString &statement, const QVariantList &values, QString &error)
    {
        Q_UNUSED(statement);
        Q_UNUSED(values);
        error = QStringLiteral("Object or provider is not capable of performing requested operation.");
        return false;
    }
};

// The engine for a connection string, or null with error set.
std::unique_ptr<Engine> makeEngine(const QString &connectionString, QString &error);

std::unique_ptr<Engine> makeWorkbookEngine(const QString &path, bool xlsx);
std::unique_ptr<Engine> makeOdbcEngine(const QString &odbcConnectionString, bool readOnly);

// Turns a statement of the workbook dialect into SQLite's: [name] and
// ['name'] become quoted identifiers (a table name also found with "$"),
// #date# literals become ISO text, a trailing PURGE goes. tables: what the
// database holds.
// literals, when given, takes the text literals of an INSERT out of it:
// each becomes a parameter "?" and its text is appended, so rows that
// differ only in their values share one prepared statement.
QString rewriteForSqlite(const QString &statement, const QStringList &tables, bool *isCreate = nullptr,
                         QStringList *literals = nullptr);

} // namespace ado
