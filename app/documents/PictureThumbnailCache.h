#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Thumbnails of picture files kept in the program's cache location, one
// entry per picture (canonical path) and thumbnail size. An entry carries
// the size and modification time of the file it was made from and the
// identity of the colour conversion that made it (the colour library and
// the contents of both profiles), and is used only while both are as they
// were: a changed file or profile is read again and its entry replaced. The
// folder is held within a number of bytes, the entries used longest ago
// going first. Safe on any thread; entries are written whole or not at all.
class PictureThumbnailCache
{
public:
    static constexpr qint64 DefaultMostBytes = 64 << 20;

    // The folder "thumbnails" in the program's cache location, for the
    // colour conversion the program's directory holds now.
    PictureThumbnailCache();
    PictureThumbnailCache(const QString& folder, const QString& colourKey, qint64 mostBytes = DefaultMostBytes);

    QString folder() const { return m_folder; }
    qint64 mostBytes() const { return m_mostBytes; }
    // A null image unless an entry for the file as it is now exists; an
    // entry found counts as used now.
    QImage find(const QString& path, const QSize& size) const;
    void store(const QString& path, const QSize& size, const QImage& thumbnail) const;
    // Removes the entries used longest ago until the folder holds at most
    // mostBytes.
    void trim() const;

    // What names the colour conversion Tools::transformImageColours makes
    // now: the library that loads and both profiles' contents.
    static QString currentColourKey();

private:
    // The entry's file and the stamp of the picture file; empty when the
    // picture cannot be named.
    bool locate(const QString& path, const QSize& size, QString* entry, QString* stamp) const;

    QString m_folder;
    QString m_colourKey;
    qint64 m_mostBytes;
};
