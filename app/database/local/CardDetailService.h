#pragma once

#include "database/local/BaseDictionaryRecord.h"
#include "database/local/CardDetailDao.h"

// The card store's facade. Created per operation by createCardDetailService
// and deleted by the caller; runs on the caller's thread and its own local
// connection.
class CardDetailService
{
public:
    bool tableExists(const QString &table) const { return dao.tableExists(table); }
    bool createTable(const QString &key) { return dao.createTable(key); }
    QByteArray cardContent(const QString &name) { return dao.cardContent(name); }
    bool countByName(const QString &name) { return dao.countByName(name); }
    QList<int> cardIdsOfFolder(int folderId) { return dao.cardIdsOfFolder(folderId); }
    void cardById(CardDetailRecord &record, int id) { dao.cardById(record, id); }
    QList<CardDetailRecord> cardsByNames(const QStringList &names) { return dao.cardsByNames(names); }
    int folderIdOfCard(const QString &name) { return dao.folderIdOfCard(name); }
    int countInHomeFolder(const QString &folderName) { return dao.countInHomeFolder(folderName); }
    int countInFolderNamed(const QString &folderName) { return dao.countInFolderNamed(folderName); }
    int countToppedInFolder(int folderId, bool pinned) { return dao.countToppedInFolder(folderId, pinned); }
    int countAll() { return dao.countAll(); }
    CardCounts cardCounts() { return dao.cardCounts(); }
    QStringList cardNames() { return dao.cardNames(); }
    int minSortInFolder(int folderId, bool pinned) { return dao.minSortInFolder(folderId, pinned); }

    // Each in one transaction; false (and nothing changed) on any failure.
    bool renameCard(const QString &oldName, const QString &newName);
    bool deleteCard(const QString &name);
    bool saveCardContent(const QString &name, const QByteArray &document);
    bool setCardTopping(const BaseDictionaryRecord &folder, const QString &name, bool pinned);
    bool insertCard(const QString &name, const BaseDictionaryRecord &homeFolder,
                    const BaseDictionaryRecord &folder, const QByteArray &document, int pinned);
    // As insertCard, at the sort given: one storing many cards in a folder
    // keeps the lowest sort itself rather than asking for it at each card.
    bool insertCardAt(const QString &name, const BaseDictionaryRecord &homeFolder,
                      const BaseDictionaryRecord &folder, const QByteArray &document, int pinned, int sort);
    bool moveCard(const BaseDictionaryRecord &folder, const QString &name, bool pinned);
    bool copyCard(const QString &sourceName, const QString &newName, const BaseDictionaryRecord &folder,
                  int pinned);

    // The names the card documents and the card management pages use.
    int countAllCards() { return countAll(); }
    int countInSecondaryFolder(const QString &folderName) { return countInFolderNamed(folderName); }
    bool moveCardToFolder(const BaseDictionaryRecord &folder, const QString &name, bool pinned)
    {
        return moveCard(folder, name, pinned);
    }
    bool copyCardIntoFolder(const QString &sourceName, const QString &newName,
                            const BaseDictionaryRecord &folder, bool pinned)
    {
        return copyCard(sourceName, newName, folder, pinned ? 1 : 0);
    }

private:
    CardDetailDao dao;
};

CardDetailService *createCardDetailService();
