#pragma once

#include "LocalStoreFixture.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"

#include <memory>

// The card store of the card list tests: template types "User template"
// and the system type, user folders U1 (a1 pinned, a2, ABC) and U2 (b1),
// and the system folder S1 (s1).
inline bool seedCardStore()
{
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    std::unique_ptr<FolderService> folders(createFolderService());
    if (!cards->createTable(QStringLiteral("PLDB.ac1")) || !folders->createTable(QStringLiteral("PLDB.ac1")))
        return false;
    BaseDictionary user, system;
    user.setItemName(QStringLiteral("User template"));
    system.setItemName(QStringLiteral("系统模板"));
    if (!folders->createFirstLevelFolder({user, system}))
        return false;
    const auto folder = [&](const char *name, bool userFolder) {
        BaseDictionary r;
        r.setItemName(QString::fromLatin1(name));
        return userFolder ? folders->createUserFolder({r}) : folders->createSystemFolder({r});
    };
    if (!folder("U1", true) || !folder("U2", true) || !folder("S1", false))
        return false;
    const auto card = [&](const char *name, const char *home, const char *in, int pinned) {
        return cards->insertCard(QString::fromLatin1(name), folders->folderByName(QString::fromUtf8(home)),
                                 folders->folderByName(QString::fromLatin1(in)), "<PlaquetteDoc/>", pinned);
    };
    return card("a1", "User template", "U1", 1) && card("a2", "User template", "U1", 0) &&
           card("ABC", "User template", "U1", 0) && card("b1", "User template", "U2", 0) &&
           card("s1", "系统模板", "S1", 0);
}
