#pragma once

#include "documents/CardDocumentHeader.h"

#include <QString>

// One stored card's tile data, built off the GUI thread by the folder list
// job. The previews are kept as stored when small, else left in the store
// (the folder list) or decoded; the tile makes pixmaps of them where it
// paints.
struct CardTileRecord
{
    int pageKind = 0; // 0 print page, 1 card management page
    QString cardName;
    QString cardSize; // null when the stored content is no card document
    QString databaseName;
    QString folderName;
    CardDocumentHeader::Preview frontShot;
    CardDocumentHeader::Preview backShot;
    bool isTopping = false;
};
