#pragma once
// Picture files of every PNG colour type and bit depth (written with libpng
// itself, so each is exactly the kind it is named after), JPEGs, BMP, TIFF,
// SVG and damaged files, for comparing thumbnail reads with the whole read.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QSvgGenerator>

#include <png.h>

#include <cstdio>
#include <vector>

namespace picture_fixtures {

// A busy picture: a gradient, hard edges, thin lines and noise, with alpha
// that runs from clear to solid across it.
inline QImage busyPicture(int w, int h, bool alpha)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(30, 60, 120));
    g.setColorAt(1, QColor(240, 220, 200));
    p.fillRect(img.rect(), g);
    p.setBrush(QColor(180, 40, 30));
    p.drawEllipse(QRect(w / 4, h / 4, w / 2, h / 2));
    p.setPen(Qt::black);
    for (int i = 0; i < 20; ++i)
        p.drawLine(i * w / 20, 0, w - i * w / 20, h);
    p.end();
    quint32 seed = 7;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int n = int(seed >> 28) - 8;
            const QRgb c = line[x];
            const int a = alpha ? qBound(0, x * 300 / w - 20 + n, 255) : 255;
            line[x] = qRgba(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255), a);
        }
    }
    return img;
}

struct PngKind
{
    const char *name;
    int colourType;
    int bitDepth;
    bool trns;
    bool interlaced;
};

// Every colour type at every bit depth PNG allows, with and without tRNS
// where the type takes one, and an interlaced one of each kind of layout.
inline std::vector<PngKind> pngKinds()
{
    return {
        {"grey1", PNG_COLOR_TYPE_GRAY, 1, false, false},
        {"grey1-trns", PNG_COLOR_TYPE_GRAY, 1, true, false},
        {"grey2", PNG_COLOR_TYPE_GRAY, 2, false, false},
        {"grey4-trns", PNG_COLOR_TYPE_GRAY, 4, true, false},
        {"grey8", PNG_COLOR_TYPE_GRAY, 8, false, false},
        {"grey8-trns", PNG_COLOR_TYPE_GRAY, 8, true, false},
        {"grey16", PNG_COLOR_TYPE_GRAY, 16, false, false},
        {"grey16-trns", PNG_COLOR_TYPE_GRAY, 16, true, false},
        {"greyalpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
        {"greyalpha16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, false},
        {"palette1", PNG_COLOR_TYPE_PALETTE, 1, false, false},
        {"palette2-trns", PNG_COLOR_TYPE_PALETTE, 2, true, false},
        {"palette4", PNG_COLOR_TYPE_PALETTE, 4, false, false},
        {"palette8", PNG_COLOR_TYPE_PALETTE, 8, false, false},
        {"palette8-trns", PNG_COLOR_TYPE_PALETTE, 8, true, false},
        {"rgb8", PNG_COLOR_TYPE_RGB, 8, false, false},
        {"rgb8-trns", PNG_COLOR_TYPE_RGB, 8, true, false},
        {"rgb16", PNG_COLOR_TYPE_RGB, 16, false, false},
        {"rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false},
        {"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false},
        {"rgb8-interlaced", PNG_COLOR_TYPE_RGB, 8, false, true},
        {"palette8-interlaced", PNG_COLOR_TYPE_PALETTE, 8, true, true},
    };
}

// picture written as kind: grey from its green, palette entries from a
// 6x6x6 cube (fewer for low depths, the last ones left out of the table so
// some samples point past it), tRNS on one common sample value.
inline bool writePng(const QString &path, const QImage &picture, const PngKind &kind)
{
    FILE *f = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    const int w = picture.width(), h = picture.height();
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), kind.bitDepth, kind.colourType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    const int levels = 1 << qMin(kind.bitDepth, 8);
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
        const int entries = kind.bitDepth == 8 ? 200 : levels;
        for (int i = 0; i < entries; ++i)
            palette.push_back({png_byte(i % 6 * 51), png_byte(i / 6 % 6 * 51), png_byte(i / 36 % 6 * 51)});
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
        if (kind.trns) {
            for (int i = 0; i < qMin(entries, 40); ++i)
                alphas.push_back(png_byte(i * 255 / 39));
            png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
        }
    } else if (kind.trns) {
        png_color_16 colour{};
        colour.gray = png_uint_16(kind.bitDepth == 1 ? 1 : (levels - 1) / 3);
        colour.red = 60;
        colour.green = 60;
        colour.blue = 60;
        if (kind.bitDepth == 16)
            colour.gray = 0x5555;
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    png_write_info(png, info);
    const int channels = kind.colourType == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                         : kind.colourType == PNG_COLOR_TYPE_RGB     ? 3
                         : kind.colourType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                     : 1;
    const int sampleBytes = kind.bitDepth == 16 ? 2 : 1;
    std::vector<std::vector<png_byte>> rows(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        std::vector<png_byte> samples;
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x];
            int values[4] = {qRed(c), qGreen(c), qBlue(c), qAlpha(c)};
            if (kind.colourType == PNG_COLOR_TYPE_GRAY || kind.colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
                values[0] = qGreen(c);
                values[1] = qAlpha(c);
            }
            for (int k = 0; k < channels; ++k) {
                int v = values[k];
                if (kind.colourType == PNG_COLOR_TYPE_PALETTE)
                    v = (qRed(c) * 5 / 255 + 6 * (qGreen(c) * 5 / 255) + 36 * (qBlue(c) * 5 / 255)) % levels;
                else if (kind.bitDepth < 8)
                    v = v * (levels - 1) / 255;
                else if (kind.colourType == PNG_COLOR_TYPE_RGB && kind.trns && kind.bitDepth == 8 && (x + y) % 5 == 0)
                    v = 60;
                if (sampleBytes == 2) {
                    const int wide = v * 257 + (x * 13 + y * 7) % 251;
                    samples.push_back(png_byte(qMin(wide, 65535) >> 8));
                    samples.push_back(png_byte(qMin(wide, 65535) & 0xff));
                } else {
                    samples.push_back(png_byte(v));
                }
            }
        }
        if (kind.bitDepth < 8) {
            std::vector<png_byte> packed(size_t((w * kind.bitDepth + 7) / 8), 0);
            for (int x = 0; x < w; ++x) {
                const int bit = x * kind.bitDepth;
                packed[size_t(bit / 8)] |= png_byte(samples[size_t(x)] << (8 - kind.bitDepth - bit % 8));
            }
            samples = packed;
        }
        rows[size_t(y)] = samples;
    }
    std::vector<png_bytep> pointers;
    for (auto &row : rows)
        pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

struct Written
{
    QString path;
    QString kind;
};

// All the fixtures of one size in dir; names sort in the order written.
inline QList<Written> writeAll(const QString &dir, int w, int h)
{
    QList<Written> out;
    int n = 0;
    auto next = [&](const QString &kind, const QString &suffix) {
        const QString path = dir + QStringLiteral("/f%1-%2.%3").arg(n++, 2, 10, QLatin1Char('0')).arg(kind, suffix);
        out << Written{path, kind};
        return path;
    };
    const QImage opaque = busyPicture(w, h, false);
    const QImage clear = busyPicture(w, h, true);
    for (const PngKind &kind : pngKinds()) {
        const bool alphaSource = kind.colourType & PNG_COLOR_MASK_ALPHA;
        if (!writePng(next(QLatin1String(kind.name), QStringLiteral("png")), alphaSource ? clear : opaque, kind))
            out.removeLast();
    }
    // Written by Qt: the PNGs the program itself makes.
    opaque.convertToFormat(QImage::Format_RGB32).save(next(QStringLiteral("qt-rgb"), QStringLiteral("png")));
    clear.save(next(QStringLiteral("qt-argb"), QStringLiteral("png")));
    opaque.save(next(QStringLiteral("jpeg"), QStringLiteral("jpg")), "JPG", 85);
    opaque.convertToFormat(QImage::Format_Grayscale8).save(next(QStringLiteral("jpeg-grey"), QStringLiteral("jpg")));
    {
        QImageWriter writer(next(QStringLiteral("jpeg-progressive"), QStringLiteral("jpeg")), "jpeg");
        writer.setProgressiveScanWrite(true);
        writer.setOptimizedWrite(true);
        writer.write(opaque);
    }
    opaque.save(next(QStringLiteral("bmp"), QStringLiteral("bmp")));
    clear.save(next(QStringLiteral("tiff"), QStringLiteral("tif")));
    {
        QSvgGenerator svg;
        svg.setFileName(next(QStringLiteral("svg"), QStringLiteral("svg")));
        svg.setSize(QSize(w, h));
        QPainter p(&svg);
        p.fillRect(0, 0, w, h, QColor(200, 30, 40));
        p.setBrush(Qt::blue);
        p.drawEllipse(QRect(w / 4, h / 4, w / 2, h / 2));
    }
    // A PNG cut off in its picture data, and one that only starts like a PNG.
    for (const Written &written : QList<Written>(out)) {
        if (written.kind != QLatin1String("rgb8"))
            continue;
        QFile whole(written.path);
        whole.open(QIODevice::ReadOnly);
        const QByteArray bytes = whole.readAll();
        QFile cut(next(QStringLiteral("cut-png"), QStringLiteral("png")));
        cut.open(QIODevice::WriteOnly);
        cut.write(bytes.left(bytes.size() / 2));
    }
    {
        QFile fake(next(QStringLiteral("damaged"), QStringLiteral("png")));
        fake.open(QIODevice::WriteOnly);
        fake.write("\x89PNG\r\n\x1a\n this is not a picture");
    }
    return out;
}

} // namespace picture_fixtures

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace picture_fixtures {

// Pictures whose reading waits for the test: each is a link in the listed
// folder to a FIFO elsewhere, so whoever reads it blocks in its open until
// the test hands it a picture. opened() counts the pictures a reader took.
class GatedPictures
{
public:
    GatedPictures(const QString &listed, const QString &fifos, const QStringList &names, const QByteArray &picture)
        : m_picture(picture)
    {
        for (const QString &name : names) {
            const QString fifo = fifos + QLatin1Char('/') + name;
            if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0 ||
                !QFile::link(fifo, listed + QLatin1Char('/') + name))
                continue;
            m_fifos << fifo;
        }
        for (const QString &fifo : qAsConst(m_fifos))
            m_writers.emplace_back([this, fifo] { write(fifo); });
    }
    ~GatedPictures()
    {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_closing = true;
            m_go = true;
        }
        m_changed.notify_all();
        // Writers still waiting for a reader get one that reads nothing.
        for (const QString &fifo : qAsConst(m_fifos)) {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
            m_unblockers << fd;
        }
        for (std::thread &t : m_writers)
            t.join();
        for (int fd : qAsConst(m_unblockers))
            if (fd >= 0)
                ::close(fd);
    }
    int count() const { return m_fifos.size(); }
    int opened() const { return m_opened.load(); }
    // Every reader, now and later, gets its picture.
    void release()
    {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_go = true;
        }
        m_changed.notify_all();
    }

private:
    void write(const QString &fifo)
    {
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
        if (fd < 0)
            return;
        std::unique_lock<std::mutex> l(m_mutex);
        if (m_closing) {
            ::close(fd);
            return;
        }
        ++m_opened;
        m_changed.wait(l, [this] { return m_go; });
        l.unlock();
        for (qint64 done = 0; done < m_picture.size();) {
            const ssize_t n = ::write(fd, m_picture.constData() + done, size_t(m_picture.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::close(fd);
    }

    QByteArray m_picture;
    QStringList m_fifos;
    QList<int> m_unblockers;
    std::vector<std::thread> m_writers;
    std::atomic<int> m_opened{0};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_go = false;
    bool m_closing = false;
};

// Whether every file of the thumbnail cache's folder is a whole entry: a
// PNG that reads with the stamp of the picture it was made from.
inline bool cacheIsWhole(const QString &folder, int *entries)
{
    *entries = 0;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (info.suffix() != QLatin1String("png"))
            return false;
        QImageReader reader(info.filePath(), "PNG");
        if (reader.text(QStringLiteral("Source")).isEmpty() || reader.read().isNull())
            return false;
        ++*entries;
    }
    return true;
}

} // namespace picture_fixtures
