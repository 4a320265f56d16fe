#include "cards/HistoryFile.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace {
constexpr QDataStream::Version streamVersion = QDataStream::Qt_5_0;
}

QList<HistoryEntry> HistoryFile::read(QIODevice *device)
{
    QList<HistoryEntry> entries;
    QDataStream in(device);
    in.setVersion(streamVersion);
    in.setByteOrder(QDataStream::BigEndian);
    while (!in.atEnd()) {
        HistoryEntry entry;
        QString *const parts[] = {&entry.cardName, &entry.folderName, &entry.templateName};
        for (QString *part : parts) {
            if (in.atEnd())
                break;
            in >> *part;
            if (in.status() == QDataStream::ReadPastEnd) {
                // The file ends inside this string: it and the strings
                // after it are empty, and the entry is the last.
                part->clear();
                entries.append(entry);
                return entries;
            }
            // An odd count: what follows is no string.
            if (in.status() != QDataStream::Ok)
                return entries;
        }
        entries.append(entry);
    }
    return entries;
}

QList<HistoryEntry> HistoryFile::fromBytes(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return read(&buffer);
}

QByteArray HistoryFile::toBytes(const QList<HistoryEntry> &entries)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    out.setByteOrder(QDataStream::BigEndian);
    for (const HistoryEntry &e : entries)
        out << e.cardName << e.folderName << e.templateName;
    return bytes;
}

bool HistoryFile::load(const QString &path, QList<HistoryEntry> *entries)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *entries = read(&file);
    return true;
}

bool HistoryFile::save(const QString &path, const QList<HistoryEntry> &entries)
{
    QSaveFile file(path);
    // Unbuffered, so a short write (a full disk, a size limit) shows here
    // and the side file is dropped instead of renamed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = toBytes(entries);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
