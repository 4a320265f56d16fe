#pragma once

#include "database/local/BaseDictionaryRecord.h"
#include "database/local/DAOProtocol.h"

#include <QList>
#include <QStringList>

// Statements of base_dictionary (the card store's folders) on the calling
// thread's local handle.
class BaseDictionaryDAO : public DAOProtocol
{
    Q_OBJECT

public:
    bool createTable(const QString &key) override;

    QList<BaseDictionaryRecord> foldersOfType(const QString &typeCode);
    QStringList itemNamesOfType(const QString &typeCode);
    BaseDictionaryRecord folderById(int id);
    BaseDictionaryRecord folderByName(const QString &name);
    int maxSortOfType(const QString &typeCode);
    bool setFolderSort(int sort, const QString &name, const QString &typeCode);
    bool renameFolder(const QString &oldName, const QString &newName);
    bool insertFolders(const QList<BaseDictionaryRecord> &records);
    bool deleteFolder(int id);
};
