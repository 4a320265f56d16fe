#include "lcms/lcms_DLL32.h"

#include <QImage>
#include <QString>

#include <lcms2.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace {

struct ProfileCloser
{
    void operator()(void *p) const { cmsCloseProfile(p); }
};
struct TransformDeleter
{
    void operator()(void *t) const { cmsDeleteTransform(t); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;
using Transform = std::unique_ptr<void, TransformDeleter>;

// The same reading as the program's own (content first, then a fixed list of
// formats), so both sides agree on the picture's size.
QImage loadPicture(const QString &path)
{
    QImage image;
    if (image.load(path))
        return image;
    static const char *const formats[] = {"PNG", "JPG", "JPEG", "BMP", "GIF", "SVG", "TIF", "TIFF"};
    for (const char *format : formats) {
        if (image.load(path, format))
            return image;
    }
    return QImage();
}

// Opaque 8-bit RGB rows; transparency is laid on white, as on a blank card.
QImage opaqueRgb(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB888);
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage rgb(argb.size(), QImage::Format_RGB888);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *dst = rgb.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            const int a = qAlpha(src[x]);
            const auto over = [a](int c) { return uchar((c * a + 255 * (255 - a) + 127) / 255); };
            dst[3 * x] = over(qRed(src[x]));
            dst[3 * x + 1] = over(qGreen(src[x]));
            dst[3 * x + 2] = over(qBlue(src[x]));
        }
    }
    return rgb;
}

// Each distinct 8-bit colour of a picture goes through the full transforms
// once; the other pixels of that colour are looked up. The results are the
// exact ones, unlike interpolated tables. Entries of the table are
// 0xFFrrggbb, 0 while not known; the system hands it out zeroed, so only
// the pages of colours met take memory.
constexpr size_t kColours = size_t(1) << 24;
constexpr quint32 kQueued = 1;

// Round trip of the listed colours (0xrrggbb) into the table, in a few
// threads for long lists; the transforms may be shared between threads.
void roundTrip(void *toPress, void *fromPress, cmsUInt32Number pressChannels, const std::vector<quint32> &colours,
               quint32 *table)
{
    auto run = [&](size_t from, size_t to) {
        constexpr size_t chunk = 4096;
        std::vector<unsigned char> rgb(chunk * 3), back(chunk * 3);
        std::vector<cmsUInt16Number> press(chunk * pressChannels);
        for (size_t at = from; at < to; at += chunk) {
            const size_t n = std::min(chunk, to - at);
            for (size_t i = 0; i < n; ++i) {
                const quint32 c = colours[at + i];
                rgb[3 * i] = uchar(c >> 16);
                rgb[3 * i + 1] = uchar(c >> 8);
                rgb[3 * i + 2] = uchar(c);
            }
            cmsDoTransform(toPress, rgb.data(), press.data(), cmsUInt32Number(n));
            cmsDoTransform(fromPress, press.data(), back.data(), cmsUInt32Number(n));
            for (size_t i = 0; i < n; ++i)
                table[colours[at + i]] =
                    0xFF000000u | quint32(back[3 * i]) << 16 | quint32(back[3 * i + 1]) << 8 | back[3 * i + 2];
        }
    };
    const size_t perThread = 32768;
    const size_t threads = std::min<size_t>({4, std::max(1u, std::thread::hardware_concurrency()),
                                             (colours.size() + perThread - 1) / perThread});
    if (threads <= 1) {
        run(0, colours.size());
        return;
    }
    std::vector<std::thread> pool;
    const size_t share = (colours.size() + threads - 1) / threads;
    for (size_t t = 1; t < threads; ++t) {
        const size_t from = std::min(colours.size(), t * share), to = std::min(colours.size(), (t + 1) * share);
        try {
            pool.emplace_back(run, from, to);
        } catch (const std::system_error &) {
            run(from, to);   // no thread to be had: this one does the share
        }
    }
    run(0, std::min(colours.size(), share));
    for (std::thread &t : pool)
        t.join();
}

} // namespace

int checkAndTransform(const char16_t *szImage, const char *szInProfile, const char *szOutProfile,
                      unsigned char *pRgb)
{
    if (!szImage || !szInProfile || !szOutProfile || !pRgb)
        return 0;

    const Profile in(cmsOpenProfileFromFile(szInProfile, "r"));
    const Profile out(cmsOpenProfileFromFile(szOutProfile, "r"));
    if (!in || !out)
        return 0;
    // The picture is RGB. Its colours go out to the press profile and come
    // back, so the result shows how the press would print them; the press
    // side is kept in 16 bits in between. No precalculated tables: their
    // interpolation strays by several levels at the edge of the press gamut;
    // each distinct colour's exact result is looked up instead (roundTrip).
    const cmsUInt32Number intent = INTENT_PERCEPTUAL;
    if (cmsGetColorSpace(in.get()) != cmsSigRgbData)
        return 0;
    const cmsUInt32Number pressFormat = cmsFormatterForColorspaceOfProfile(out.get(), 2, FALSE);
    const cmsUInt32Number pressChannels = cmsChannelsOf(cmsGetColorSpace(out.get()));
    if (pressFormat == 0)
        return 0;
    const Transform toPress(cmsCreateTransform(in.get(), TYPE_RGB_8, out.get(), pressFormat, intent, cmsFLAGS_NOOPTIMIZE));
    const Transform fromPress(cmsCreateTransform(out.get(), pressFormat, in.get(), TYPE_RGB_8, intent, cmsFLAGS_NOOPTIMIZE));
    if (!toPress || !fromPress)
        return 0;

    const QImage picture = loadPicture(QString::fromUtf16(szImage));
    if (picture.isNull())
        return 0;
    const QImage rgb = opaqueRgb(picture);
    const size_t width = size_t(rgb.width());
    const size_t row = width * 3;

    const std::unique_ptr<quint32[], decltype(&std::free)> memo(
        static_cast<quint32 *>(std::calloc(kColours, sizeof(quint32))), &std::free);
    quint32 *table = memo.get();
    if (!table) {
        // No room for the table: every pixel through the transforms.
        std::vector<cmsUInt16Number> press(width * pressChannels);
        for (int y = 0; y < rgb.height(); ++y) {
            cmsDoTransform(toPress.get(), rgb.constScanLine(y), press.data(), cmsUInt32Number(width));
            cmsDoTransform(fromPress.get(), press.data(), pRgb + size_t(y) * row, cmsUInt32Number(width));
        }
        return 1;
    }
    try {
        std::vector<quint32> missing;
        for (int y = 0; y < rgb.height(); ++y) {
            const uchar *src = rgb.constScanLine(y);
            for (size_t x = 0; x < width; ++x) {
                const quint32 c = quint32(src[3 * x]) << 16 | quint32(src[3 * x + 1]) << 8 | src[3 * x + 2];
                if (table[c] == 0) {
                    table[c] = kQueued;
                    missing.push_back(c);
                }
            }
        }
        roundTrip(toPress.get(), fromPress.get(), pressChannels, missing, table);
    } catch (...) {
        return 0;
    }
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar *src = rgb.constScanLine(y);
        unsigned char *dst = pRgb + size_t(y) * row;
        for (size_t x = 0; x < width; ++x) {
            const quint32 v = table[quint32(src[3 * x]) << 16 | quint32(src[3 * x + 1]) << 8 | src[3 * x + 2]];
            dst[3 * x] = uchar(v >> 16);
            dst[3 * x + 1] = uchar(v >> 8);
            dst[3 * x + 2] = uchar(v);
        }
    }
    return 1;
}
