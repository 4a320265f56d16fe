#pragma once

#include <QImage>
#include <QString>

// One stored card's tile data, built off the GUI thread by the folder list
// job. The previews are images: a pixmap is made from them on the GUI thread,
// where the tile shows them.
struct CardTileRecord
{
    int pageKind = 0; // 0 print page, 1 card management page
    QString cardName;
    QString cardSize; // null when the stored content is no card document
    QString databaseName;
    QString folderName;
    QImage frontShot;
    QImage backShot;
    bool isTopping = false;
};
