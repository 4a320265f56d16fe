#pragma once

#include "database/local/CardCounts.h"
#include "database/local/CardDetailRecord.h"
#include "database/local/DAOProtocol.h"

#include <QList>
#include <QStringList>

#include <memory>

// Statements of card_detail on the calling thread's local handle.
class CardDetailDao : public DAOProtocol
{
    Q_OBJECT

public:
    bool createTable(const QString &key) override;
    // The index cards are looked up by name with; a store made before it
    // gets it when opened.
    bool createNameIndex(const QString &key);

    bool renameCard(const QString &oldName, const QString &newName);
    bool saveCardContent(const QString &name, const QByteArray &document);
    bool deleteCard(const QString &name);
    bool deleteCardsOfFolder(int folderId);
    bool setTopping(const QString &name, bool pinned, int sort);
    bool insertCards(const QList<CardDetailRecord> &records);
    bool updateCards(const QList<CardDetailRecord> &records);

    bool countByName(const QString &name);
    QByteArray cardContent(const QString &name);
    QList<int> cardIdsOfFolder(int folderId);
    void cardById(CardDetailRecord &record, int id);
    QList<CardDetailRecord> cardsByNames(const QStringList &names);
    int folderIdOfCard(const QString &name);
    int countInHomeFolder(const QString &folderName);
    int countInFolderNamed(const QString &folderName);
    int countToppedInFolder(int folderId, bool pinned);
    int countAll();
    // The counts above for every folder at once, in one pass.
    CardCounts cardCounts();
    // Every card's name, in one read.
    QStringList cardNames();
    int maxSortInFolder(int folderId, bool pinned);
    int minSortInFolder(int folderId, bool pinned);

    CardDetailDao();
    ~CardDetailDao() override;

private:
    // The one-card INSERT, prepared once on the connection (and thread)
    // that runs it: a delivery inserts a thousand cards one at a time.
    struct InsertStatement;
    std::unique_ptr<InsertStatement> m_insert;
};
