/*
 * Sends pictures through the checkAndTransform export of lcms_DLL32, as PNG files written to the
 * scratch folder. Pictures of one width are stacked into a single sheet, converted in one call and
 * cut apart again. The library is loaded on the first transform that needs it, and that outcome
 * holds for the session's life. A failed step costs only the conversion: the affected pictures
 * keep the read-back form they were given at the start.
 */
#include "common/tools/ColourSession.h"

#include "common/tools/Tools.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLibrary>

#include <limits>
#include <new>
#include <string>
#include <vector>

namespace ColourLibrary {

QLibrary *load()
{
    auto lib = std::make_unique<QLibrary>(Tools::applicationDirectory + QStringLiteral("/lcms_DLL32"));
    if (!lib->load()) {
        // The bare name leaves the place to the system's own library search.
        lib->setFileName(QStringLiteral("lcms_DLL32"));
        if (!lib->load())
            return nullptr;
    }
    // The caller now owns the QLibrary, and must unload it as well as delete it.
    return lib.release();
}

QString inProfile()
{
    return Tools::applicationDirectory + QStringLiteral("/sRGB Color Space Profile.icm");
}

QString outProfile()
{
    return Tools::applicationDirectory + QStringLiteral("/USWebUncoated.icc");
}

} // namespace ColourLibrary

ColourSession::ColourSession(const QString &scratchFolder) : m_scratch(scratchFolder) {}

ColourSession::~ColourSession()
{
    // Deleting a QLibrary does not unload the library, so this has to be asked for while the
    // object still exists.
    if (m_library)
        m_library->unload();
}

bool ColourSession::ready()
{
    if (m_tried)
        return m_transform != nullptr;
    // Set before the attempt, so a failure is remembered too and not retried for each later group.
    m_tried = true;
    m_library.reset(ColourLibrary::load());
    if (!m_library)
        return false;
    if (!QFile::exists(ColourLibrary::inProfile()))
        return false;
    m_transform = reinterpret_cast<Transform>(m_library->resolve("checkAndTransform"));
    return m_transform != nullptr;
}

// Call only after ready() returned true, as m_transform is used unchecked. The library is not told
// the buffer's size, so read must have the dimensions of the file at path.
QImage ColourSession::convertFile(const QString &path, const QImage &read)
{
    const size_t width = size_t(read.width());
    const size_t height = size_t(read.height());
    // Dividing avoids the overflow that width * height * 3 could hit. With a 32-bit size_t and a
    // height of 50000 the limit is 4294967295 / 3 / 50000 = 28633, so a width of 40000 is refused.
    // Zero is ruled out before the division.
    if (width == 0 || height == 0 || width > std::numeric_limits<size_t>::max() / 3 / height)
        return QImage();
    std::vector<unsigned char> rgb;
    try {
        rgb.assign(width * height * 3, 0);
    } catch (const std::bad_alloc &) {
        return QImage();
    }
    const std::u16string widePath = path.toStdU16String();
    const QByteArray in = QFile::encodeName(ColourLibrary::inProfile());
    const QByteArray out = QFile::encodeName(ColourLibrary::outProfile());
    ++m_calls;
    if (m_transform(widePath.c_str(), in.constData(), out.constData(), rgb.data()) == 0)
        return QImage();
    return Tools::imageOfRgbRows(rgb.data(), width, height);
}

QImage ColourSession::readBack(const QImage &picture)
{
    if (picture.isNull())
        return QImage();
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return QImage();
    return Tools::imageFromData(png);
}

QVector<QImage> ColourSession::transform(const QVector<QImage> &pictures)
{
    QVector<QImage> readBacks;
    if (!m_scratch.isEmpty()) {
        for (const QImage &picture : pictures)
            readBacks << readBack(picture);
    }
    return transform(pictures, readBacks);
}

QVector<QImage> ColourSession::transform(const QVector<QImage> &pictures, const QVector<QImage> &readBacks)
{
    // Without a folder for the PNG files the pictures stay as they are.
    if (m_scratch.isEmpty() || readBacks.size() != pictures.size())
        return pictures;
    // First what every picture becomes without the library: its PNG read back.
    const QVector<QImage> &read = readBacks;
    QVector<QImage> results(pictures.size());
    for (int i = 0; i < pictures.size(); ++i)
        results[i] = read.at(i).isNull() ? pictures.at(i) : read.at(i);
    if (!ready())
        return results;

    // The files are this session's own, in its private folder: nobody can
    // rewrite one between the library's read and the buffer sized here.
    const auto fileFor = [this] {
        return m_scratch + QStringLiteral("/colours-%1.png").arg(m_files++);
    };
    QVector<int> together;
    bool alpha = false;
    for (int i = 0; i < read.size(); ++i) {
        const QImage &r = read.at(i);
        if (r.isNull())
            continue;
        const bool plain = r.format() == QImage::Format_RGB32 || r.format() == QImage::Format_ARGB32;
        // The first plain picture sets the sheet's width. Of widths 96, 120 and 96, the first and
        // third share the sheet and the second goes alone.
        if (plain && (together.isEmpty() || r.width() == read.at(together.first()).width())) {
            together << i;
            alpha = alpha || r.hasAlphaChannel();
            continue;
        }
        // Alone, as the old way: the picture's own PNG through the library.
        const QString file = fileFor();
        if (pictures.at(i).save(file, "PNG")) {
            const QImage converted = convertFile(file, r);
            if (!converted.isNull())
                results[i] = converted;
        }
        // Runs after a failed save as well, which may leave part of a file.
        QFile::remove(file);
    }
    if (together.isEmpty())
        return results;
    int height = 0;
    for (int i : together)
        height += read.at(i).height();
    QImage sheet(read.at(together.first()).width(), height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (sheet.isNull())
        return results;
    int y = 0;
    for (int i : together) {
        // With the same format and width, a row of the part has as many bytes as a row of the
        // sheet.
        const QImage part = read.at(i).convertToFormat(sheet.format());
        for (int row = 0; row < part.height(); ++row, ++y)
            std::copy_n(part.constScanLine(row), part.bytesPerLine(), sheet.scanLine(y));
    }
    // Stored without compression: the library reads it at once.
    const QString file = fileFor();
    if (sheet.save(file, "PNG", 100)) {
        const QImage converted = convertFile(file, sheet);
        if (!converted.isNull()) {
            // Walks the pictures in the order they were stacked: heights 60, 40 and 80 are cut at
            // 0, 60 and 100.
            y = 0;
            for (int i : together) {
                results[i] = converted.copy(0, y, read.at(i).width(), read.at(i).height());
                y += read.at(i).height();
            }
        }
    }
    QFile::remove(file);
    return results;
}
