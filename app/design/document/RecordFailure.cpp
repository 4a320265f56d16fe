/*
 * Describes a failed record read: the two factories set a kind and a detail, and headline and text
 * turn these into wording.
 */
#include "design/document/RecordFailure.h"

#include <QObject>

RecordFailure RecordFailure::silent(const QString &reason)
{
    RecordFailure failure;
    failure.m_kind = Silent;
    failure.m_detail = reason;
    return failure;
}

RecordFailure RecordFailure::missing(const QString &database, const QString &table, const QString &column)
{
    RecordFailure failure;
    if (column.isEmpty()) {
        failure.m_kind = MissingTable;
        // The two-argument arg fills both places in one pass, so a "%2" inside a database name
        // stays as it is.
        failure.m_detail = tr("The database \"%1\" has no table \"%2\".").arg(database, table);
    } else {
        failure.m_kind = MissingColumn;
        failure.m_detail = tr("The table \"%1\" of the database \"%2\" has no column \"%3\".").arg(table, database, column);
    }
    return failure;
}

QString RecordFailure::headline() const
{
    switch (m_kind) {
    // This string is looked up in QObject's translation context, the others in RecordFailure's.
    case Silent: return QObject::tr("Failed to connect!");
    case MissingTable: return tr("Table not found!");
    case MissingColumn: return tr("Column not found!");
    case None: break;
    }
    return QString();
}

QString RecordFailure::text() const
{
    if (m_kind == None)
        return QString();
    return m_detail.isEmpty() ? headline() : headline() + QLatin1Char('\n') + m_detail;
}
