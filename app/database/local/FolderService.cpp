/*
 * Passes folder and card writes to the two DAOs, each through DAOProtocol::runInTransaction, so a
 * false from any step fails the whole operation. The three typed create calls each fix a type code
 * and a type name and meet in createFolders, which completes the records before it inserts them.
 * topLevelFolderNames is a plain read that builds a service for a single call.
 */
#include "database/local/FolderService.h"

#include <memory>

FolderService *createFolderService()
{
    return new FolderService;
}

QStringList topLevelFolderNames()
{
    std::unique_ptr<FolderService> service(createFolderService());
    return service->itemNamesOfType(QLatin1String(FolderType::firstLevelCode));
}

bool FolderService::setFolderSort(int sort, const QString &name, const QString &typeCode)
{
    return DAOProtocol::runInTransaction(
        [&](QSqlDatabase &) { return dictionary.setFolderSort(sort, name, typeCode); });
}

bool FolderService::renameFolder(const QString &oldName, const QString &newName)
{
    return DAOProtocol::runInTransaction([&](QSqlDatabase &) { return dictionary.renameFolder(oldName, newName); });
}

bool FolderService::createFolders(const QString &typeCode, const QString &typeName,
                                  const QList<BaseDictionaryRecord> &records)
{
    // New folders go after the existing ones of the type: with a highest sort of 4, three records
    // get 5, 6 and 7 in list order.
    const int n = dictionary.maxSortOfType(typeCode);
    QList<BaseDictionaryRecord> prepared;
    int sort = n;
    // Each record is taken by value, so the caller's list keeps its own type, sort and enable
    // values.
    for (BaseDictionaryRecord r : records) {
        r.setTypeCode(typeCode);
        r.setTypeName(typeName);
        r.setSort(++sort);
        r.setEnable(true);
        prepared << r;
    }
    return DAOProtocol::runInTransaction([&](QSqlDatabase &) { return dictionary.insertFolders(prepared); });
}

bool FolderService::createFirstLevelFolder(const QList<BaseDictionaryRecord> &records)
{
    return createFolders(QLatin1String(FolderType::firstLevelCode), QStringLiteral("一级目录"), records);
}

bool FolderService::createSystemFolder(const QList<BaseDictionaryRecord> &records)
{
    return createFolders(QLatin1String(FolderType::systemCode), QStringLiteral("系统目录"), records);
}

bool FolderService::createUserFolder(const QList<BaseDictionaryRecord> &records)
{
    return createFolders(QLatin1String(FolderType::userCode), QStringLiteral("用户目录"), records);
}

bool FolderService::deleteFolder(int folderId)
{
    return DAOProtocol::runInTransaction([&](QSqlDatabase &) {
        // Cards go first; if that step returns false, && skips the folder's own deletion.
        return cards.deleteCardsOfFolder(folderId) && dictionary.deleteFolder(folderId);
    });
}
