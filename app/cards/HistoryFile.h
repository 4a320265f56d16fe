#pragma once

#include "cards/HistoryEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// The stored history: entries newest first, each three QDataStream strings
// (a 32-bit big-endian byte count, 0xFFFFFFFF for null, then UTF-16BE),
// no header. The stream version is pinned so the bytes never depend on the
// Qt the program was built with.
class HistoryFile
{
public:
    HistoryFile() = delete;

    // Reads entries until the end. A file that ends inside an entry (between
    // its strings, inside a count or inside a string's bytes) gives that
    // entry with the strings it did not hold whole empty; a string of an odd
    // byte count ends the reading there and keeps the entries before its
    // entry.
    static QList<HistoryEntry> read(QIODevice *device);
    static QList<HistoryEntry> fromBytes(const QByteArray &bytes);
    static QByteArray toBytes(const QList<HistoryEntry> &entries);

    // False when the file did not open; the caller's list then stays.
    static bool load(const QString &path, QList<HistoryEntry> *entries);
    // Writes a side file and renames it over the old one, so a failed or
    // interrupted write leaves the previous file whole.
    static bool save(const QString &path, const QList<HistoryEntry> &entries);
};
