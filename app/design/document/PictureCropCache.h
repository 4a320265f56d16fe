#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

class QTemporaryDir;

// The user's crops of bound database pictures, one PNG per field value, in
// a private temporary folder of the card. A value becomes a file name that
// cannot leave the folder.
class PictureCropCache
{
public:
    PictureCropCache();
    ~PictureCropCache();

    bool contains(const QString& key) const { return m_keys.contains(key); }
    // The crop's file; empty when the folder could not be made.
    QString picturePath(const QString& key) const;
    QStringList keys() const { return m_keys; }
    QString directory() const;

    bool saveCrop(const QString& key, const QImage& image);
    void dropCrop(const QString& key);
    // Forgets every crop and removes the folder; a later save makes a new one.
    void clear();
    // This store becomes a copy of the other's crops, files of its own.
    bool copyCropsOf(const PictureCropCache& other);

    // The file name stem of a key: percent-encoded, dots included; a digest
    // when that is longer than maxStemLength.
    static QString fileStem(const QString& key);
    static constexpr int maxStemLength = 200;

private:
    bool ensureDirectory();

    QStringList m_keys;
    std::unique_ptr<QTemporaryDir> m_dir;
};
