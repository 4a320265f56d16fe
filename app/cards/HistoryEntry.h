#pragma once

#include <QDir>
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

// An entry of a card opened from a card file: no template type and folder,
// the file's absolute path as its name.
inline bool isCardFileEntry(const QString &templateName, const QString &folderName, const QString &cardName)
{
    return templateName.isEmpty() && folderName.isEmpty() && QDir::isAbsolutePath(cardName);
}

inline bool isCardFileEntry(const HistoryEntry &entry)
{
    return isCardFileEntry(entry.templateName, entry.folderName, entry.cardName);
}
