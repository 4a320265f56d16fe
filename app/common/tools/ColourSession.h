#pragma once

#include <QImage>
#include <QString>
#include <QVector>

#include <memory>

class QLibrary;

namespace ColourLibrary {
// The colour library, from the program's own directory first as the
// system's search would look; null when it cannot be loaded.
QLibrary *load();
// The profiles the program hands it, in the application directory.
QString inProfile();
QString outProfile();
} // namespace ColourLibrary

// The colour library loaded once for many pictures, such as the thumbnails
// of one folder listing: one load, one look-up of its export, and one call
// (which builds its transform) for a whole group of pictures instead of one
// of each per picture. Not thread-safe: one thread uses a session.
class ColourSession
{
public:
    // scratchFolder: a private folder the session may write its files to;
    // without one (empty) pictures are handed back as they are.
    explicit ColourSession(const QString &scratchFolder);
    ~ColourSession();

    ColourSession(const ColourSession &) = delete;
    ColourSession &operator=(const ColourSession &) = delete;

    // Each picture as Tools::transformImageColours gives a PNG file of it:
    // the library's result (RGB32) where the conversion works, else the
    // picture as that PNG reads back. The library works pixel by pixel, so
    // the pictures are laid one under the other into one file and go
    // through it together. Pictures that a PNG file keeps in another form
    // than 8-bit RGB or ARGB go alone, each as its own file.
    QVector<QImage> transform(const QVector<QImage> &pictures);
    // The same, with each picture's readBack() made beforehand (on any thread).
    QVector<QImage> transform(const QVector<QImage> &pictures, const QVector<QImage> &readBacks);

    // The picture as a PNG file of it reads back; null when none can be made.
    static QImage readBack(const QImage &picture);

    // Calls made to the library so far.
    int calls() const { return m_calls; }

private:
    using Transform = int (*)(const char16_t *, const char *, const char *, unsigned char *);
    // The library's conversion of the PNG file at path, whose picture is
    // `read`; a null image when there is none.
    QImage convertFile(const QString &path, const QImage &read);
    bool ready();

    QString m_scratch;
    std::unique_ptr<QLibrary> m_library;
    Transform m_transform = nullptr;
    bool m_tried = false;
    int m_calls = 0;
    int m_files = 0;
};
