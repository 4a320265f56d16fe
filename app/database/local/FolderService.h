#pragma once

#include "database/local/BaseDictionaryDAO.h"
#include "database/local/CardDetailDao.h"

// Folder types of the card store.
namespace FolderType
{
constexpr const char firstLevelCode[] = "001";
constexpr const char systemCode[] = "002";
constexpr const char userCode[] = "003";
} // namespace FolderType

// The folders' facade. Created per operation by createFolderService and
// deleted by the caller; runs on the caller's thread and its own local
// connection.
class FolderService
{
public:
    bool tableExists(const QString &table) const { return dictionary.tableExists(table); }
    bool createTable(const QString &key) { return dictionary.createTable(key); }
    QList<BaseDictionaryRecord> foldersOfType(const QString &typeCode) { return dictionary.foldersOfType(typeCode); }
    QStringList itemNamesOfType(const QString &typeCode) { return dictionary.itemNamesOfType(typeCode); }
    BaseDictionaryRecord folderById(int id) { return dictionary.folderById(id); }
    BaseDictionaryRecord folderByName(const QString &name) { return dictionary.folderByName(name); }

    // Each in one transaction; false (and nothing changed) on any failure.
    bool setFolderSort(int sort, const QString &name, const QString &typeCode);
    bool renameFolder(const QString &oldName, const QString &newName);
    bool createFirstLevelFolder(const QList<BaseDictionaryRecord> &records);
    bool createSystemFolder(const QList<BaseDictionaryRecord> &records);
    bool createUserFolder(const QList<BaseDictionaryRecord> &records);
    // Deletes the folder and the cards it shows.
    bool deleteFolder(int folderId);

    // The names the card documents and the card management pages use.
    bool deleteFolderWithCards(int folderId) { return deleteFolder(folderId); }
    bool createRootFolders(const QList<BaseDictionaryRecord> &records) { return createFirstLevelFolder(records); }
    bool createSystemFolders(const QList<BaseDictionaryRecord> &records) { return createSystemFolder(records); }
    bool setSortOrder(int sort, const QString &name, const QString &typeCode)
    {
        return setFolderSort(sort, name, typeCode);
    }

private:
    bool createFolders(const QString &typeCode, const QString &typeName, const QList<BaseDictionaryRecord> &records);

    BaseDictionaryDAO dictionary;
    CardDetailDao cards;
};

FolderService *createFolderService();

// The card store's top-level folder names in their order, for
// Tools::loadTemplateFolderNamesFromStore.
QStringList topLevelFolderNames();
