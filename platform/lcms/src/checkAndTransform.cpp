#include "lcms/lcms_DLL32.h"

#include <QImage>
#include <QString>

#include <lcms2.h>

#include <memory>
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
    // interpolation strays by several levels at the edge of the press gamut.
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
    std::vector<cmsUInt16Number> press(width * pressChannels);
    for (int y = 0; y < rgb.height(); ++y) {
        cmsDoTransform(toPress.get(), rgb.constScanLine(y), press.data(), cmsUInt32Number(width));
        cmsDoTransform(fromPress.get(), press.data(), pRgb + size_t(y) * row, cmsUInt32Number(width));
    }
    return 1;
}
