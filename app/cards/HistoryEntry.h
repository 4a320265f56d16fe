#pragma once

#include <QString>

// One handled card of the history: its name, the folder it was opened from
// and that folder's template type. Equal only when all three are.
struct HistoryEntry
{
    QString cardName;
    QString folderName;
    QString templateName;

    bool operator==(const HistoryEntry &other) const
    {
        return cardName == other.cardName && folderName == other.folderName && templateName == other.templateName;
    }
};
