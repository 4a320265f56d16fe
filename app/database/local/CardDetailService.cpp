#include "database/local/CardDetailService.h"

CardDetailService *createCardDetailService()
{
    return new CardDetailService;
}

bool CardDetailService::renameCard(const QString &oldName, const QString &newName)
{
    return DAOProtocol::runInTransaction([&](QSqlDatabase &) { return dao.renameCard(oldName, newName); });
}

bool CardDetailService::deleteCard(const QString &name)
{
    return DAOProtocol::runInTransaction([&](QSqlDatabase &) { return dao.deleteCard(name); });
}

bool CardDetailService::saveCardContent(const QString &name, const QByteArray &document)
{
    return DAOProtocol::runInTransaction([&](QSqlDatabase &) { return dao.saveCardContent(name, document); });
}

bool CardDetailService::setCardTopping(const BaseDictionaryRecord &folder, const QString &name, bool pinned)
{
    return DAOProtocol::runInTransaction([&](QSqlDatabase &) {
        const int n = dao.maxSortInFolder(folder.id(), pinned) + 1;
        return dao.setTopping(name, pinned, n);
    });
}

bool CardDetailService::insertCard(const QString &name, const BaseDictionaryRecord &homeFolder,
                                   const BaseDictionaryRecord &folder, const QByteArray &document, int pinned)
{
    return DAOProtocol::runInTransaction([&](QSqlDatabase &) {
        const bool topping = pinned != 0;
        CardDetailRecord r;
        r.setCardName(name);
        r.setHomeFolderId(homeFolder.id());
        r.setSecondaryFolderId(folder.id());
        r.setIsTopping(topping);
        r.setCardSort(dao.minSortInFolder(folder.id(), topping) - 1);
        r.setCardContent(document);
        return dao.insertCards({r});
    });
}

bool CardDetailService::insertCardAt(const QString &name, const BaseDictionaryRecord &homeFolder,
                                     const BaseDictionaryRecord &folder, const QByteArray &document, int pinned,
                                     int sort)
{
    return DAOProtocol::runInTransaction([&](QSqlDatabase &) {
        CardDetailRecord r;
        r.setCardName(name);
        r.setHomeFolderId(homeFolder.id());
        r.setSecondaryFolderId(folder.id());
        r.setIsTopping(pinned != 0);
        r.setCardSort(sort);
        r.setCardContent(document);
        return dao.insertCards({r});
    });
}

bool CardDetailService::moveCard(const BaseDictionaryRecord &folder, const QString &name, bool pinned)
{
    return DAOProtocol::runInTransaction([&](QSqlDatabase &) {
        const QList<CardDetailRecord> found = dao.cardsByNames({name});
        if (found.isEmpty())
            return false;
        CardDetailRecord r = found.first();
        r.setSecondaryFolderId(folder.id());
        r.setCardSort(dao.minSortInFolder(folder.id(), pinned) - 1);
        r.setIsTopping(pinned);
        return dao.updateCards({r});
    });
}

bool CardDetailService::copyCard(const QString &sourceName, const QString &newName,
                                 const BaseDictionaryRecord &folder, int pinned)
{
    return DAOProtocol::runInTransaction([&](QSqlDatabase &) {
        const QList<CardDetailRecord> found = dao.cardsByNames({sourceName});
        if (found.isEmpty())
            return false;
        const bool topping = pinned != 0;
        CardDetailRecord r = found.first();
        r.setSecondaryFolderId(folder.id());
        r.setCardSort(dao.minSortInFolder(folder.id(), topping) - 1);
        r.setIsTopping(topping);
        r.setCardName(newName);
        return dao.insertCards({r});
    });
}
