#include "common/tools/PictureThumbnail.h"

#include "common/tools/Tools.h"

#include <QFile>
#include <QIODevice>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

namespace {

// Pictures above this many pixels are left to the whole read: a tiny file
// can claim a size whose rows would take minutes to inflate one by one.
constexpr qint64 kMostStreamedPixels = qint64(1) << 28;

// What decoding one picture may take: the buffers its decoder keeps (a
// progressive JPEG holds every coefficient before its first row comes out)
// and, for the whole read, the picture itself. A listing decodes several
// files at once without the operator picking them, and a file of a few
// hundred bytes, damaged or made so, can claim gigabytes: such a picture is
// refused before anything is allocated and gets no thumbnail. The floor
// keeps a 48-megapixel progressive JPEG of full colour resolution (290 MB of
// coefficients); a larger file may take 32 bytes more for each byte of it,
// which pictures of real content stay well within.
constexpr qint64 kMostDecodingBytes = qint64(320) << 20;
constexpr qint64 kDecodingBytesPerFileByte = 32;

qint64 mostDecodingBytes(qint64 fileSize)
{
    return kMostDecodingBytes + kDecodingBytesPerFileByte * qBound(qint64(0), fileSize, qint64(1) << 40);
}

// QImage::scaled(..., Qt::SmoothTransformation) shrinking both ways, fed one
// source row at a time. The arithmetic is Qt 5's area averaging, step for
// step: 14-bit weights, each row reduced across first and cut by 4 bits, the
// rows then summed with their own weights; sums wrap as Qt's do. Rows come
// as 32-bit pixels, RGB32 or premultiplied ARGB32.
class RowShrinker
{
public:
    // False when a source row would be read past the last one.
    bool start(int sw, int sh, int dw, int dh, bool alpha)
    {
        m_dw = dw;
        m_alpha = alpha;
        if (!spansOf(sw, dw, &m_x) || !spansOf(sh, dh, &m_y))
            return false;
        m_result = QImage(dw, dh, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        if (m_result.isNull())
            return false;
        m_reduced.assign(size_t(dw) * 4, 0);
        for (Sums &sums : m_sums) {
            sums.weighed.assign(size_t(dw) * 4, 0);
            sums.middle.assign(size_t(dw) * 4, 0);
        }
        m_nextRow = 0;
        m_firstOpen = 0;
        return true;
    }

    void push(const QRgb *row)
    {
        const int r = m_nextRow++;
        reduceAcross(reinterpret_cast<const uchar *>(row));
        const int dh = int(m_y.size());
        const quint32 *reduced = m_reduced.data();
        const size_t n = m_reduced.size();
        for (int y = m_firstOpen; y < dh && m_y[size_t(y)].first <= r; ++y) {
            const Span &s = m_y[size_t(y)];
            const int at = r - s.first;
            Sums &sums = m_sums[size_t(y % 3)];
            // As across: the rows between the first and the last are summed,
            // then weighed once.
            if (at == 0) {
                for (size_t i = 0; i < n; ++i)
                    sums.weighed[i] = reduced[i] * s.firstWeight;
            } else if (at <= s.middle) {
                for (size_t i = 0; i < n; ++i)
                    sums.middle[i] += reduced[i];
            } else {
                for (size_t i = 0; i < n; ++i)
                    sums.weighed[i] += sums.middle[i] * s.weight + reduced[i] * s.lastWeight;
                finish(y, sums.weighed.data());
                std::fill(sums.middle.begin(), sums.middle.end(), 0u);
                m_firstOpen = y + 1;
            }
        }
    }

    // Whole once every source row was pushed.
    QImage result() const { return m_nextRow > 0 && m_firstOpen == int(m_y.size()) ? m_result : QImage(); }

private:
    // The source pixels of one destination pixel along one axis: the first
    // with its own weight, `middle` more with `weight`, the last with the rest.
    struct Span
    {
        int first = 0;
        int middle = 0;
        quint32 firstWeight = 0;
        quint32 weight = 0;
        quint32 lastWeight = 0;
    };

    // Every destination pixel's span; false when one would read past the
    // last source pixel.
    static bool spansOf(int s, int d, std::vector<Span> *spans)
    {
        spans->resize(size_t(d));
        for (int i = 0; i < d; ++i) {
            Span &span = (*spans)[size_t(i)];
            spanOf(s, d, i, &span);
            if (span.first + span.middle + 1 >= s)
                return false;
        }
        return true;
    }

    static void spanOf(int s, int d, int i, Span *span)
    {
        const qint64 inc = (qint64(s) << 16) / d;
        const qint64 val = inc * i;
        const int cp = int(((qint64(d) << 14) + s - 1) / s);
        span->first = int(val >> 16);
        const int ap = int(((0x10000 - (val & 0xffff)) * cp) >> 16);
        span->firstWeight = quint32(ap);
        span->weight = quint32(cp);
        int j = (1 << 14) - ap;
        int middle = 0;
        for (; j > cp; j -= cp)
            ++middle;
        span->middle = middle;
        span->lastWeight = quint32(j);
    }

    // Qt weighs the pixels between the first and the last of a span alike,
    // so they are summed first and multiplied once: the same sums. Up to 257
    // bytes add up in a 16-bit lane; the four of a pixel go in one word.
    void reduceAcross(const uchar *row)
    {
        quint32 *out = m_reduced.data();
        for (const Span &s : m_x) {
            const uchar *p = row + size_t(s.first) * 4;
            const uchar *last = p + size_t(s.middle + 1) * 4;
            quint32 middle[4] = {0, 0, 0, 0};
            if (s.middle <= 257) {
                quint64 lanes = 0;
                for (const uchar *m = p + 4; m < last; m += 4) {
                    quint32 v;
                    std::memcpy(&v, m, 4);
                    lanes += (quint64(v) | quint64(v) << 24) & Q_UINT64_C(0x00FF00FF00FF00FF);
                }
                middle[0] = quint32(lanes & 0xffff);
                middle[2] = quint32(lanes >> 16 & 0xffff);
                middle[1] = quint32(lanes >> 32 & 0xffff);
                middle[3] = quint32(lanes >> 48 & 0xffff);
            } else {
                for (const uchar *m = p + 4; m < last; m += 4)
                    for (int k = 0; k < 4; ++k)
                        middle[k] += m[k];
            }
            for (int k = 0; k < 4; ++k)
                out[k] = (p[k] * s.firstWeight + middle[k] * s.weight + last[k] * s.lastWeight) >> 4;
            out += 4;
        }
    }

    void finish(int y, const quint32 *sums)
    {
        auto *line = reinterpret_cast<QRgb *>(m_result.scanLine(y));
        // Bytes in memory order: blue, green, red, alpha.
        const quint32 alpha = m_alpha ? 0 : 0xff000000u;
        for (int x = 0; x < m_dw; ++x) {
            const quint32 *v = sums + size_t(x) * 4;
            line[x] = alpha | (v[3] >> 24) << 24 | (v[2] >> 24) << 16 | (v[1] >> 24) << 8 | v[0] >> 24;
        }
    }

    int m_dw = 0;
    bool m_alpha = false;
    std::vector<Span> m_x, m_y;
    std::vector<quint32> m_reduced;
    // A source row adds to at most a few destination rows at once.
    struct Sums
    {
        std::vector<quint32> weighed, middle;
    };
    Sums m_sums[3];
    QImage m_result;
    int m_nextRow = 0;
    int m_firstOpen = 0;
};

bool stopped(const std::atomic<bool> *stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

bool shrinksBothWays(qint64 w, qint64 h, const QSize &size)
{
    return w > size.width() && h > size.height() && w * h <= kMostStreamedPixels;
}

// The 32-bit pixel of every sample value of a picture that QImage reads as a
// colour table or grey image, as its smooth scaling converts it first.
std::vector<QRgb> convertedTable(const QImage &samples, int count, bool *alpha)
{
    *alpha = samples.hasAlphaChannel();
    const QImage converted =
        samples.convertToFormat(*alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    std::vector<QRgb> table(256, 0xff000000u);
    if (converted.isNull())
        return {};
    const auto *line = reinterpret_cast<const QRgb *>(converted.constScanLine(0));
    for (int i = 0; i < count && i < converted.width(); ++i)
        table[size_t(i)] = line[i];
    return table;
}

// ------------------------------------------------------------------- PNG ---

// TooLarge: decoding would take more than the bound; nothing else reads it.
enum class Outcome { Done, NotThisWay, Failed, TooLarge };

// What a read is allowed, and what its decoder would keep beside the picture
// in any reader of the same file.
struct Budget
{
    qint64 most = 0;
    qint64 kept = 0;
};

struct PngRead
{
    QIODevice *device = nullptr;
    QSize size;
    const std::atomic<bool> *stop = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    // Samples of one byte each mapped through table, or 32-bit rows as read.
    bool tabled = false;
    bool premultiply = false;
    std::vector<QRgb> table;
    std::vector<uchar> row;
    std::vector<QRgb> pixels;
    RowShrinker shrinker;
};

void pngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

void pngReadData(png_structp png, png_bytep data, png_size_t length)
{
    auto *device = static_cast<QIODevice *>(png_get_io_ptr(png));
    while (length > 0) {
        const qint64 got = device->read(reinterpret_cast<char *>(data), qint64(length));
        if (got <= 0)
            png_error(png, "Read Error");
        data += got;
        length -= size_t(got);
    }
}

// The table of a grey or colour-table PNG the way QImage's PNG reader builds
// its picture (Mono, Grayscale8 or Indexed8 and their colours), sample value
// to pixel. False when QImage reads the file another way.
bool pngTable(PngRead &r, int colourType, int bitDepth)
{
    png_bytep transAlpha = nullptr;
    int transCount = 0;
    png_color_16p transColour = nullptr;
    const bool trns = png_get_tRNS(r.png, r.info, &transAlpha, &transCount, &transColour) != 0;
    QImage samples;
    int count = 0;
    if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth == 1) {
        // Read as Mono with black and white swapped: sample v is bit 1 - v.
        samples = QImage(2, 1, QImage::Format_Mono);
        samples.setColorCount(2);
        samples.setColor(1, qRgb(0, 0, 0));
        samples.setColor(0, qRgb(255, 255, 255));
        if (trns && transColour) {
            if (transColour->gray == 0)
                samples.setColor(1, qRgba(0, 0, 0, 0));
            else if (transColour->gray == 1)
                samples.setColor(0, qRgba(255, 255, 255, 0));
        }
        samples.setPixel(0, 0, 1);
        samples.setPixel(1, 0, 0);
        count = 2;
    } else if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth == 8 && !png_get_valid(r.png, r.info, PNG_INFO_tRNS)) {
        samples = QImage(256, 1, QImage::Format_Grayscale8);
        for (int i = 0; i < 256; ++i)
            samples.scanLine(0)[i] = uchar(i);
        count = 256;
    } else if (colourType == PNG_COLOR_TYPE_GRAY) {
        const int colours = bitDepth < 8 ? 1 << bitDepth : 256;
        samples = QImage(colours, 1, QImage::Format_Indexed8);
        samples.setColorCount(colours);
        for (int i = 0; i < colours; ++i) {
            const int c = i * 255 / (colours - 1);
            samples.setColor(i, qRgba(c, c, c, 0xff));
            samples.scanLine(0)[i] = uchar(i);
        }
        if (trns && transColour && transColour->gray < colours)
            samples.setColor(transColour->gray, 0);
        count = colours;
    } else if (colourType == PNG_COLOR_TYPE_PALETTE) {
        png_colorp palette = nullptr;
        int entries = 0;
        if (!png_get_PLTE(r.png, r.info, &palette, &entries) || entries > 256)
            return false;
        const bool mono = bitDepth == 1;
        count = mono ? 2 : 256;
        samples = QImage(count, 1, mono ? QImage::Format_Mono : QImage::Format_Indexed8);
        samples.setColorCount(mono ? 2 : entries);
        int i = 0;
        if (trns && transAlpha) {
            for (; i < transCount; ++i) {
                if (i < samples.colorCount())
                    samples.setColor(i, qRgba(palette[i].red, palette[i].green, palette[i].blue, transAlpha[i]));
            }
        }
        for (; i < entries; ++i) {
            if (i < samples.colorCount())
                samples.setColor(i, qRgba(palette[i].red, palette[i].green, palette[i].blue, 0xff));
        }
        if (mono) {
            samples.setPixel(0, 0, 0);
            samples.setPixel(1, 0, 1);
        } else {
            // An index past the colours is read as index 0.
            for (int v = 0; v < 256; ++v)
                samples.scanLine(0)[v] = uchar(v < samples.colorCount() ? v : 0);
        }
    } else {
        return false;
    }
    if (samples.isNull())
        return false;
    bool alpha = false;
    r.table = convertedTable(samples, count, &alpha);
    r.premultiply = alpha;
    return !r.table.empty();
}

// Kept apart from anything with a destructor: libpng leaves by longjmp.
Outcome pngDecode(PngRead &r)
{
    if (setjmp(png_jmpbuf(r.png)))
        return Outcome::Failed;
    png_set_read_fn(r.png, r.device, pngReadData);
#if defined(PNG_SET_OPTION_SUPPORTED) && defined(PNG_MAXIMUM_INFLATE_WINDOW)
    png_set_option(r.png, PNG_MAXIMUM_INFLATE_WINDOW, PNG_OPTION_ON);
#endif
    png_read_info(r.png, r.info);
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colourType = 0, interlace = 0;
    png_get_IHDR(r.png, r.info, &width, &height, &bitDepth, &colourType, &interlace, nullptr, nullptr);
    if (interlace != PNG_INTERLACE_NONE || bitDepth > 8 || !shrinksBothWays(width, height, r.size))
        return Outcome::NotThisWay;

    r.tabled = colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_PALETTE;
    if (r.tabled) {
        if (!pngTable(r, colourType, bitDepth))
            return Outcome::NotThisWay;
        if (bitDepth < 8)
            png_set_packing(r.png);
    } else {
        // As QImage's reader: alpha from the file's alpha or its tRNS.
        png_set_expand(r.png);
        if (colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
            png_set_gray_to_rgb(r.png);
        const bool trns = png_get_valid(r.png, r.info, PNG_INFO_tRNS) != 0;
        r.premultiply = (colourType & PNG_COLOR_MASK_ALPHA) || trns;
        if (!(colourType & PNG_COLOR_MASK_ALPHA) && !trns)
            png_set_filler(r.png, 0xff, PNG_FILLER_AFTER);
        png_set_bgr(r.png);
    }
    png_read_update_info(r.png, r.info);
    const size_t rowBytes = png_get_rowbytes(r.png, r.info);
    if (rowBytes != size_t(width) * (r.tabled ? 1 : 4))
        return Outcome::NotThisWay;
    if (!r.shrinker.start(int(width), int(height), r.size.width(), r.size.height(), r.premultiply))
        return Outcome::NotThisWay;
    r.row.resize(rowBytes);
    r.pixels.resize(width);
    for (png_uint_32 y = 0; y < height; ++y) {
        if (stopped(r.stop))
            return Outcome::Failed;
        png_read_row(r.png, r.row.data(), nullptr);
        QRgb *px = r.pixels.data();
        if (r.tabled) {
            const uchar *s = r.row.data();
            for (png_uint_32 x = 0; x < width; ++x)
                px[x] = r.table[s[x]];
        } else {
            const auto *s = reinterpret_cast<const QRgb *>(r.row.data());
            if (r.premultiply) {
                for (png_uint_32 x = 0; x < width; ++x)
                    px[x] = qPremultiply(s[x]);
            } else {
                std::copy(s, s + width, px);
            }
        }
        r.shrinker.push(px);
    }
    png_read_end(r.png, nullptr);
    return Outcome::Done;
}

Outcome readPng(QIODevice &device, const QSize &size, const std::atomic<bool> *stop, QImage *thumbnail)
{
    PngRead r;
    r.device = &device;
    r.size = size;
    r.stop = stop;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!r.png)
        return Outcome::NotThisWay;
    r.info = png_create_info_struct(r.png);
    Outcome outcome = r.info ? pngDecode(r) : Outcome::NotThisWay;
    png_destroy_read_struct(&r.png, r.info ? &r.info : nullptr, nullptr);
    if (outcome == Outcome::Done) {
        *thumbnail = r.shrinker.result();
        if (thumbnail->isNull())
            outcome = Outcome::Failed;
    }
    return outcome;
}

// ------------------------------------------------------------------ JPEG ---

struct JpegError
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

struct JpegSource
{
    jpeg_source_mgr manager;
    QIODevice *device = nullptr;
    JOCTET buffer[65536];
};

struct JpegRead
{
    QSize size;
    const std::atomic<bool> *stop = nullptr;
    Budget *budget = nullptr;
    jpeg_decompress_struct info;
    JpegError error;
    JpegSource source;
    bool created = false;
    bool grey = false;
    std::vector<QRgb> table;
    std::vector<uchar> row;
    std::vector<QRgb> pixels;
    RowShrinker shrinker;
};

void jpegErrorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError *>(info->err)->jump, 1);
}

void jpegMessage(j_common_ptr) {}

void jpegInitSource(j_decompress_ptr) {}

boolean jpegFill(j_decompress_ptr info)
{
    auto *src = reinterpret_cast<JpegSource *>(info->src);
    const qint64 got = src->device->read(reinterpret_cast<char *>(src->buffer), qint64(sizeof src->buffer));
    src->manager.next_input_byte = src->buffer;
    if (got <= 0) {
        // The end of a cut-off file reads as its end marker, as QImage's reader does.
        src->buffer[0] = JOCTET(0xFF);
        src->buffer[1] = JOCTET(JPEG_EOI);
        src->manager.bytes_in_buffer = 2;
    } else {
        src->manager.bytes_in_buffer = size_t(got);
    }
    return TRUE;
}

void jpegSkip(j_decompress_ptr info, long count)
{
    auto *src = reinterpret_cast<JpegSource *>(info->src);
    while (count > 0) {
        if (src->manager.bytes_in_buffer == 0)
            jpegFill(info);
        const size_t step = qMin(size_t(count), src->manager.bytes_in_buffer);
        src->manager.next_input_byte += step;
        src->manager.bytes_in_buffer -= step;
        count -= long(step);
    }
}

void jpegTermSource(j_decompress_ptr) {}

// The coefficients a decoder keeps for a picture of several scans (a
// progressive one above all), as libjpeg asks for them: every block of every
// component, the component's size rounded up to its sampling.
qint64 jpegKeptBytes(jpeg_decompress_struct &info)
{
    if (!jpeg_has_multiple_scans(&info))
        return 0;
    qint64 bytes = 0;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info &comp = info.comp_info[c];
        const qint64 h = qMax(1, comp.h_samp_factor), v = qMax(1, comp.v_samp_factor);
        const qint64 across = (qint64(comp.width_in_blocks) + h - 1) / h * h;
        const qint64 down = (qint64(comp.height_in_blocks) + v - 1) / v * v;
        bytes += across * down * qint64(sizeof(JBLOCK));
    }
    return bytes;
}

// Kept apart from anything with a destructor: libjpeg leaves by longjmp.
Outcome jpegDecode(JpegRead &r)
{
    if (setjmp(r.error.jump)) {
        // libjpeg's own bound (it has no backing store to spill to).
        const int code = r.error.manager.msg_code;
        return code == JERR_NO_BACKING_STORE || code == JERR_OUT_OF_MEMORY ? Outcome::TooLarge
                                                                           : Outcome::Failed;
    }
    jpeg_create_decompress(&r.info);
    r.created = true;
    r.info.mem->max_memory_to_use = long(qMin(r.budget->most, qint64(std::numeric_limits<long>::max())));
    r.info.src = &r.source.manager;
    r.source.manager.init_source = jpegInitSource;
    r.source.manager.fill_input_buffer = jpegFill;
    r.source.manager.skip_input_data = jpegSkip;
    r.source.manager.resync_to_restart = jpeg_resync_to_restart;
    r.source.manager.term_source = jpegTermSource;
    r.source.manager.bytes_in_buffer = 0;
    r.source.manager.next_input_byte = nullptr;
    if (jpeg_read_header(&r.info, TRUE) != JPEG_HEADER_OK)
        return Outcome::NotThisWay;
    r.budget->kept = jpegKeptBytes(r.info);
    if (r.budget->kept > r.budget->most)
        return Outcome::TooLarge;
    // Grey and three-component pictures only; four-component ones QImage
    // turns from CMYK in its own way.
    if (r.info.num_components == 1 && r.info.jpeg_color_space == JCS_GRAYSCALE)
        r.grey = true;
    else if (r.info.num_components != 3)
        return Outcome::NotThisWay;
    if (!shrinksBothWays(r.info.image_width, r.info.image_height, r.size))
        return Outcome::NotThisWay;
    r.info.out_color_space = r.grey ? JCS_GRAYSCALE : JCS_EXT_BGRX;
    jpeg_calc_output_dimensions(&r.info);
    const int width = int(r.info.output_width), height = int(r.info.output_height);
    if (width != int(r.info.image_width) || height != int(r.info.image_height) ||
        r.info.output_components != (r.grey ? 1 : 4))
        return Outcome::NotThisWay;
    if (!r.shrinker.start(width, height, r.size.width(), r.size.height(), false))
        return Outcome::NotThisWay;
    r.row.resize(size_t(width) * (r.grey ? 1 : 4));
    r.pixels.resize(size_t(width));
    jpeg_start_decompress(&r.info);
    while (r.info.output_scanline < r.info.output_height) {
        if (stopped(r.stop))
            return Outcome::Failed;
        JSAMPROW rows[1] = {r.row.data()};
        if (jpeg_read_scanlines(&r.info, rows, 1) != 1)
            return Outcome::Failed;
        if (r.grey) {
            const uchar *s = r.row.data();
            for (int x = 0; x < width; ++x)
                r.pixels[size_t(x)] = r.table[s[x]];
            r.shrinker.push(r.pixels.data());
        } else {
            // The fourth byte is filled with 0xFF: rows are RGB32 as read.
            r.shrinker.push(reinterpret_cast<const QRgb *>(r.row.data()));
        }
    }
    jpeg_finish_decompress(&r.info);
    return Outcome::Done;
}

Outcome readJpeg(QIODevice &device, const QSize &size, const std::atomic<bool> *stop, Budget *budget,
                 QImage *thumbnail)
{
    auto r = std::make_unique<JpegRead>();
    r->size = size;
    r->stop = stop;
    r->budget = budget;
    r->source.device = &device;
    r->info.err = jpeg_std_error(&r->error.manager);
    r->error.manager.error_exit = jpegErrorExit;
    r->error.manager.output_message = jpegMessage;
    // QImage reads grey JPEGs as Grayscale8.
    {
        QImage grey(256, 1, QImage::Format_Grayscale8);
        for (int i = 0; i < 256; ++i)
            grey.scanLine(0)[i] = uchar(i);
        bool alpha = false;
        r->table = convertedTable(grey, 256, &alpha);
    }
    Outcome outcome = jpegDecode(*r);
    if (r->created)
        jpeg_destroy_decompress(&r->info);
    if (outcome == Outcome::Done) {
        *thumbnail = r->shrinker.result();
        if (thumbnail->isNull())
            outcome = Outcome::Failed;
    }
    return outcome;
}

Outcome readAny(QIODevice &device, const QSize &size, const std::atomic<bool> *stop, Budget *budget,
                QImage *thumbnail)
{
    if (size.isEmpty())
        return Outcome::NotThisWay;
    const QByteArray head = device.peek(8);
    // A PNG read row by row keeps a few rows: within the bound at any size
    // it reads this way.
    if (head.size() == 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(head.constData()), 0, 8) == 0)
        return readPng(device, size, stop, thumbnail);
    if (head.startsWith("\xFF\xD8\xFF"))
        return readJpeg(device, size, stop, budget, thumbnail);
    return Outcome::NotThisWay;
}

} // namespace

namespace PictureThumbnail {

bool readStreamed(QIODevice &device, const QSize &size, const std::atomic<bool> *stop, QImage *thumbnail)
{
    Budget budget;
    budget.most = mostDecodingBytes(device.size());
    return readAny(device, size, stop, &budget, thumbnail) == Outcome::Done;
}

QImage read(const QString &path, const QSize &size, const std::atomic<bool> *stop)
{
    Budget budget;
    {
        QFile file(path);
        budget.most = mostDecodingBytes(file.size());
        QImage thumbnail;
        const Outcome outcome = file.open(QIODevice::ReadOnly)
                                    ? readAny(file, size, stop, &budget, &thumbnail)
                                    : Outcome::NotThisWay;
        if (outcome == Outcome::Done)
            return stopped(stop) ? QImage() : thumbnail;
        if (outcome == Outcome::TooLarge)
            return QImage();
    }
    // Not a kind read row by row, or it failed on the way (a damaged file is
    // judged by the whole read, as before), within what is left of the bound
    // beside the decoder's own buffers.
    if (stopped(stop))
        return QImage();
    const QImage image = Tools::loadImageFile(path, budget.most - budget.kept);
    if (image.isNull() || stopped(stop))
        return QImage();
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace PictureThumbnail
