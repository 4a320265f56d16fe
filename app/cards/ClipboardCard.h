#pragma once

#include <QPixmap>
#include <QString>

// The copied or cut card of a card list, kept whole for pasting.
struct ClipboardCard
{
    bool isCut = false;
    QString templateName;
    QString folderName;
    QString cardName;
    QString cardSize;
    QString databaseName;
    QPixmap frontScreenShot;
    QPixmap backScreenShot;
    // Kept from the source tile; a pasted tile is always unpinned.
    int topping = 0;
};
