#include "printing/UhfRecordValue.h"

#include "database/external/SqlProtocol.h"
#include "database/local/InfoTableService.h"

#include <QVariant>

#include <memory>

QString uhfRecordValue(SqlProtocol* source, bool local, const QString& table, const QString& field, int record)
{
    if (source) {
        if (!source->tableNames().contains(table))
            return QString();
        bool known = false;
        for (const auto& column : source->fieldTypes(table))
            known = known || column.first == field;
        if (!known)
            return QString();
        return source->value(table, field, record).toString().trimmed();
    }
    if (local) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        if (!service || !service->tableNames().contains(table) || !service->columnNames(table).contains(field))
            return QString();
        return service->value(table, field, record).toString();
    }
    return QString();
}
