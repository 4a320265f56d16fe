#pragma once

#include <QString>
#include <QStringList>

// The record pictures that the design workspace saved as PNG files in the
// card document's working folder, by record value. Each card document owns
// one.
class RecordPictureFolder
{
public:
    QStringList names;
    QString directory;

    bool contains(const QString &name) const;
    // directory + "/" + name + ".png"; a null text when no directory is set
    // or the name holds a separator (it would leave the folder).
    QString picturePath(const QString &name) const;
    // Forgets the names and removes the working folder with its pictures.
    // Only a folder that holds nothing but PNG files is removed, and never
    // the file-system root, the home directory or the application directory.
    void purge();
};
