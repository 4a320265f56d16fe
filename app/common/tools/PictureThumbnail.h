#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>

class QIODevice;

// Thumbnails of picture files for the picture lists.
namespace PictureThumbnail {

// The picture at path stretched to size: the pixels
// Tools::loadImageFile(path).scaled(size, Qt::IgnoreAspectRatio,
// Qt::SmoothTransformation) has, or a null image when the file is no
// picture or one whose decoding would take more memory than a file of its
// size may (it is then not decoded at all). A PNG of at most 8 bits a sample
// that is not interlaced, and a grey or colour JPEG, larger than size both
// ways, are shrunk row by row as they are decoded, with the same arithmetic
// as that scaling: no whole-size copy is made. Everything else is read whole
// and scaled. stop, when given, is polled between rows; once it is set the
// result is a null image.
QImage read(const QString &path, const QSize &size, const std::atomic<bool> *stop = nullptr);

// The row by row part alone, on a device positioned at the file's start.
// False when the data is not a picture this way reads (the device is then
// left anywhere, and a picture too large to decode is not read); *thumbnail
// is set only on success.
bool readStreamed(QIODevice &device, const QSize &size, const std::atomic<bool> *stop, QImage *thumbnail);

} // namespace PictureThumbnail
