/*
 * Builds services for callers and reads one table's three column lists.
 */
#include "database/local/InfoTableService.h"

#include <memory>

InfoTableService *createInfoTableService()
{
    return new InfoTableService;
}

InfoColumnLists infoColumnLists(const QString &infoName)
{
    // The factory hands over ownership, so this frees the service on return.
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    InfoColumnLists lists;
    lists.columns = service->columnNames(infoName);
    lists.textColumns = service->textColumnNames(infoName);
    lists.blobColumns = service->blobColumnNames(infoName);
    return lists;
}
