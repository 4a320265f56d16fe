/*
 * Joins two lists from the source by column name: the text fields give the candidates and their
 * order, the reported types strike some out.
 */
#include "encoding/ExternalColumns.h"

#include <QHash>
#include <QVariant>

#include "database/external/SqlProtocol.h"

QStringList externalTextColumns(SqlProtocol *source, const QString &table)
{
    if (!source)
        return {};
    QHash<QString, int> types;
    for (const auto &field : source->fieldTypes(table))
        types.insert(field.first, field.second);
    QStringList columns;
    for (const QString &name : source->textFieldNames(table)) {
        // A column without a reported type counts as String and stays; one listed as text but
        // reported as Int is dropped.
        switch (types.value(name, QVariant::String)) {
        case QVariant::Int:
        case QVariant::UInt:
        case QVariant::LongLong:
        case QVariant::ULongLong:
        case QVariant::Double:
        case QVariant::Bool:
        case QVariant::ByteArray:
            break;
        default:
            columns << name;
        }
    }
    return columns;
}
