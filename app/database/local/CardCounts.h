#pragma once

#include <QHash>
#include <QString>

// The card store's counts as the card list pages take them, read with one
// pass over card_detail: by folder id and pin state, and by the name of a
// card's folder and of its template type (as the by-name counts go, every
// folder of that name counts).
struct CardCounts
{
    QHash<int, int> pinned;
    QHash<int, int> unpinned;
    QHash<QString, int> inFolderNamed;
    QHash<QString, int> inHomeFolderNamed;

    int toppedInFolder(int folderId, bool isPinned) const
    {
        return (isPinned ? pinned : unpinned).value(folderId, 0);
    }
};
