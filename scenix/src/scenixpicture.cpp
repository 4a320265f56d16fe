/*
 * Shows a picture on the canvas, clipped to a shape and with an optional border. Loading stores
 * the source image and a plain copy for display; updatePictureDisplayRect() then places the
 * picture and outline and has the display image remade when a setting that affects its pixels has
 * changed. updatePictureTransparent() does that work row by row, shared with the global thread
 * pool, and passes the rows on to doGradientProcess() when a gradient is chosen. The images are
 * written through raw pointers into shared QImage buffers, so the order in which they are taken,
 * shared and released matters.
 */
#include "scenix/scenixpicture.h"

#include <QDataStream>
#include <QImageReader>
#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "errordiffusion.h"
#include "geometry_p.h"

namespace {
// Degrees to radians as the picture outline has always been computed.
constexpr double kDegToRad = 0.017453277777777776;

_PictureGradientParameters defaultGradient()
{
    // Positions and radii are fractions of the image, 1.0 being the right or bottom edge, so they
    // suit a picture of any size. The conical angle is in degrees.
    _PictureGradientParameters g;
    g.gradientPrcssType = QGradient::NoGradient;
    g.gradientPrcssStartColor = QColor(Qt::white);
    g.gradientPrcssEndColor = QColor(Qt::black);
    g.linearGradientStartX = 0.0;
    g.linearGradientStartY = 0.0;
    g.linearGradientEndX = 1.0;
    g.linearGradientEndY = 1.0;
    g.radialGradientCenterX = 0.5;
    g.radialGradientCenterY = 0.5;
    g.radialGradientFocalX = 0.5;
    g.radialGradientFocalY = 0.5;
    g.radialCenterRadius = 0.5;
    g.radialFocalRadius = 0.2;
    g.conicalGradientCenterX = 0.5;
    g.conicalGradientCenterY = 0.5;
    g.conicalGradientAngle = 90.0;
    return g;
}

bool isOdd(double v)
{
    // Rounded first, so a width of 2.6 counts as 3. Comparing with 0 also covers negative values,
    // where the remainder is -1.
    return roundToInt(v) % 2 != 0;
}
} // namespace

ScenixPicture::ScenixPicture(CanvasShape shape, QGraphicsItem* parent)
    : ScenixShape(shape, parent)
{
    m_p.pictureMode = PICTURE_MODE_FIT;
    m_p.pictureAngle = 0.0;
    m_p.pictureScaledRect = QRectF(0, 0, 0, 0);
    m_p.pictureOutLineRect = QRectF(0, 0, 0, 0);
    m_p.isKeepRatio = true;
    m_p.isFlipHorizontal = false;
    m_p.isFlipVertical = false;
    m_p.isGray = false;
    m_p.isReadImgPath = true;
    m_p.pictureScourceType = PICTURE_SOURCE_FILE;
    m_p.gradient = defaultGradient();
    m_p.pictureRuleNumDigits = QStringLiteral("6");

    m_p.isEpcCheck = false;
    m_p.epcSourceType = UHF_SOURCE_HEX;
    m_p.epcCounterDigits = 6;
    m_p.epcCounterText = QStringLiteral("0");
    m_p.isEpcCounterHexData = false;
    m_p.isEpcDBHexData = false;
    m_p.isUserCheck = false;
    m_p.userSourceType = UHF_SOURCE_HEX;
    m_p.userCounterDigits = 6;
    m_p.userCounterText = QStringLiteral("0");
    m_p.isUserCounterHexData = false;
    m_p.isUserDBHexData = false;

    m_objType = OBJ_PICTURE;
    m_objShape = shape;

    setObjBorderPenStyle(Qt::NoPen);
    m_objPen.setStyle(Qt::NoPen);

    // Stays null for a shape without a placeholder; the picture is then empty and the source type
    // keeps the value set above.
    const char* placeholder = nullptr;
    Picture_Source source = PICTURE_SOURCE_FILE;
    switch (shape) {
    case SHAPE_PICTURE_FILE: placeholder = ":/image/image/PictureImage.png"; source = PICTURE_SOURCE_FILE; break;
    case SHAPE_SIGNATURE: placeholder = ":/image/image/PictureSignature.png"; source = PICTURE_SOURCE_SIGNATURE; break;
    case SHAPE_FINGERPRINT: placeholder = ":/image/image/PictureFingerprint.png"; source = PICTURE_SOURCE_FINGERPRINT; break;
    case SHAPE_CAMERA: placeholder = ":/image/image/PictureCamera.png"; source = PICTURE_SOURCE_CAMERA; break;
    case SHAPE_DATABASE_PICTURE: placeholder = ":/image/image/PictureDatabase.png"; source = PICTURE_SOURCE_DATABASE; break;
    case SHAPE_UHF_RFID: placeholder = ":/image/image/UHF_RFID.svg"; source = PICTURE_SOURCE_UHF_RFID; break;
    default: break;
    }
    if (placeholder) {
        m_p.pictureImage = QImage(QString::fromLatin1(placeholder));
        setPictureSourceType(source);
        if (shape == SHAPE_UHF_RFID)
            setIsPrint(false);
    }
    // copy() makes a buffer of its own, so later work on the display image cannot touch the
    // source.
    m_p.pictureDisplayImage = m_p.pictureImage.copy();
}

ScenixPicture::~ScenixPicture() = default;

// Loading.

void ScenixPicture::takeSourceImage(const QImage& image, bool limitWidth)
{
    // Only the width is limited and the height follows in proportion. An empty image has width 0,
    // passes unchanged and so clears the picture.
    if (limitWidth && image.width() > MaxImageWidth)
        m_p.pictureImage = image.scaledToWidth(MaxImageWidth, Qt::SmoothTransformation);
    else
        m_p.pictureImage = image;
    // A plain copy without mirror, grey, opacity or gradient. Its cache key is new, so the next
    // updatePictureDisplayRect() sees that it did not make this image and applies the settings.
    m_p.pictureDisplayImage = m_p.pictureImage.copy();
    scaleImageRect();
}

void ScenixPicture::loadPicture(const QString& path)
{
    QImage image;
    {
        QImageReader reader(path);
        // The format goes by the content, so a PNG file named .jpg still loads.
        reader.setDecideFormatFromContent(true);
        image = reader.read();
    }
    // Second attempt, naming each format in turn; the first that loads wins. If all fail the image
    // is still empty, and the object ends up with no picture instead of the previous one.
    if (image.isNull()) {
        static const char* const formats[] = {"PNG", "JPG", "JPEG", "BMP", "GIF", "SVG", "TIF", "TIFF"};
        for (const char* f : formats) {
            if (image.load(path, f))
                break;
        }
    }
    takeSourceImage(image, true);
}

void ScenixPicture::setPictureImage(const QImage& image)
{
    takeSourceImage(image, true);
    setIsModified(true);
}

void ScenixPicture::loadPictureFromImage(const QImage* image)
{
    // A null pointer counts as an empty image. The width is not limited here, unlike in the other
    // two ways of loading.
    takeSourceImage(image ? *image : QImage(), false);
}

// Placement.

void ScenixPicture::scaleImageRect()
{
    if (!m_p.pictureImage.isNull()) {
        const QRectF box = storedRect();
        const double x = box.x(), y = box.y(), W = box.width(), H = box.height();
        // Fit keeps the ratio and centres the result: a 200 by 100 picture in a 100 by 100 box at
        // the origin becomes 100 by 50 at (0, 25). Fill takes the whole box, rounded to whole
        // pixels. With any other mode, or no picture, the rectangle keeps its last value.
        if (m_p.pictureMode == PICTURE_MODE_FIT) {
            const QSize target(roundToInt(W), roundToInt(H));
            const QSize s = m_p.pictureImage.size().scaled(target, Qt::KeepAspectRatio);
            const QPoint c(roundToInt(x + W / 2), roundToInt(y + H / 2));
            m_p.pictureScaledRect = QRectF(c.x() - s.width() / 2.0, c.y() - s.height() / 2.0, s.width(), s.height());
        } else if (m_p.pictureMode == PICTURE_MODE_FILL) {
            m_p.pictureScaledRect = QRectF(roundToInt(x), roundToInt(y), roundToInt(W), roundToInt(H));
        }
    }
    update();
}

void ScenixPicture::updatePictureDisplayRect()
{
    const QRectF box = storedRect();
    const double x = box.x(), y = box.y(), W = box.width(), H = box.height();
    // Room for the border on each side, 0 without a pen. An odd width is raised by one, 3 to 4, so
    // that half of it below is a whole number.
    double p = 0;
    if (objBorderPenStyle() != Qt::NoPen) {
        p = objBorderWidthPix();
        if (isOdd(p))
            p += 1;
    }
    if (m_p.isKeepRatio) {
        const QSizeF img = m_p.pictureImage.size();
        // s1 is the picture inside the border and s2 the path the border runs along, both in the
        // picture's ratio. A 200 by 100 picture in a 100 by 100 box with p = 4 gives 92 by 46 for
        // s1; fitting into 96 by 50 then gives 96 by 48 for s2.
        const QSizeF s1 = img.scaled(QSizeF(W - 2 * p, H - 2 * p), Qt::KeepAspectRatio);
        const QSizeF s2 = img.scaled(QSizeF(s1.width() + p, s1.height() + p), Qt::KeepAspectRatio);
        const QPointF c(x + W / 2, y + H / 2);
        QRectF r1(QPointF(0, 0), s1);
        r1.moveCenter(c);
        QRectF r2(QPointF(0, 0), s2);
        r2.moveCenter(c);
        m_p.pictureScaledRect = r1;
        m_p.pictureOutLineRect = r2;
    } else {
        // The picture fills the box less the border. A box narrower than its borders gives 0 and
        // not a negative size: 6 wide with p = 4 would be -2.
        m_p.pictureScaledRect = QRectF(x + p, y + p, qMax(W - 2 * p, 0.0), qMax(H - 2 * p, 0.0));
        m_p.pictureOutLineRect = QRectF(x + p / 2, y + p / 2, qMax(W - p, 0.0), qMax(H - p, 0.0));
    }
    // Geometry alone leaves the display image as it is: a drag step or a
    // repeated refresh does not run the pixel work again.
    const QByteArray key = displaySettingsKey();
    // The third test catches a display image put in by loading or by setPictureDisplayImage(),
    // which the settings key does not cover.
    if (!m_displayKey.isEmpty() && key == m_displayKey && m_p.pictureDisplayImage.cacheKey() == m_displayMadeKey) {
        update();
        return;
    }
    updatePictureTransparent();
    m_displayKey = key;
    // Taken after the pixel work, because the display image and its cache key are new then.
    m_displayMadeKey = m_p.pictureDisplayImage.cacheKey();
}

QByteArray ScenixPicture::displaySettingsKey() const
{
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    // Each setting that changes pixels of the display image has to be in this key, or changing it
    // would not remake the image. The rectangles are left out, as they only place it. The source
    // is represented by its cache key, so its pixels are not read.
    const _PictureGradientParameters& g = m_p.gradient;
    out << m_p.pictureImage.cacheKey() << m_p.isFlipHorizontal << m_p.isFlipVertical << m_p.isGray
        << isGrayscaleMode() << objOpacity() << g.gradientPrcssType << g.gradientPrcssStartColor
        << g.gradientPrcssEndColor << g.linearGradientStartX << g.linearGradientStartY << g.linearGradientEndX
        << g.linearGradientEndY << g.radialGradientCenterX << g.radialGradientCenterY << g.radialGradientFocalX
        << g.radialGradientFocalY << g.radialCenterRadius << g.radialFocalRadius << g.conicalGradientCenterX
        << g.conicalGradientCenterY << g.conicalGradientAngle;
    return key;
}

// The display image. The pixel work runs on scan lines, in one pass per
// step, in bands spread over the thread pool with the caller taking its share.

namespace {

// Straight channel values by alpha and premultiplied value, taken once from
// the image library's own conversion: a level off by one changes the whole
// dither after it.
struct Unpremultiplied
{
    // Indexed by alpha first, then by the premultiplied value: v[51][10] is 50.
    uchar v[256][256];
};

const Unpremultiplied& unpremultiplied()
{
    // Built at the first call. C++ guards the start of a local static against several threads, and
    // afterwards the table is only read, so rows on different threads can share it.
    static const Unpremultiplied table = [] {
        QImage pm(256, 256, QImage::Format_ARGB32_Premultiplied);
        for (int a = 0; a < 256; ++a) {
            QRgb* line = reinterpret_cast<QRgb*>(pm.scanLine(a));
            // A premultiplied channel cannot exceed its alpha, so entries above the diagonal are
            // filled as if equal to it. That keeps the conversion on valid pixels.
            for (int c = 0; c < 256; ++c)
                line[c] = c <= a ? qRgba(c, c, c, a) : qRgba(a, a, a, a);
        }
        const QImage straight = pm.convertToFormat(QImage::Format_ARGB32);
        Unpremultiplied t;
        for (int a = 0; a < 256; ++a) {
            const QRgb* line = reinterpret_cast<const QRgb*>(straight.constScanLine(a));
            for (int c = 0; c < 256; ++c)
                t.v[a][c] = uchar(qRed(line[c]));
        }
        return t;
    }();
    return table;
}

// The grey level the dither sees for a premultiplied pixel.
inline uchar greyLevel(const Unpremultiplied& t, QRgb c)
{
    const int a = qAlpha(c);
    // At full alpha straight and premultiplied values are the same, so the table is skipped.
    if (a == 255)
        return uchar(qGray(c));
    const uchar* u = t.v[a];
    return uchar(qGray(u[qRed(c)], u[qGreen(c)], u[qBlue(c)]));
}

inline uint div255(uint x)
{
    // Divides by 255 with rounding and without a division, for products of two bytes: 128 * 255 =
    // 32640 gives (32640 + 127 + 128) >> 8 = 128, and 255 * 255 gives 255.
    return (x + (x >> 8) + 0x80) >> 8;
}

// a * x / 255 rounded, by a and x: the opacity, grey and gradient steps look
// their products up.
struct Products
{
    uchar v[256][256];
};

const Products& products()
{
    static const Products table = [] {
        Products t;
        for (uint a = 0; a < 256; ++a)
            for (uint x = 0; x < 256; ++x)
                t.v[a][x] = uchar(div255(a * x));
        return t;
    }();
    return table;
}

// What a refresh at one opacity makes of each straight alpha and grey value:
// the alpha, the premultiplied grey and the level the dither sees.
struct GreyTables
{
    // The first index is the alpha of the source pixel, the second its straight grey value.
    uchar alpha[256];
    uchar grey[256][256];
    uchar level[256][256];
};

std::unique_ptr<GreyTables> greyTables(uint opacity, const Unpremultiplied& straight)
{
    const Products& mul = products();
    // Made anew for each refresh, as it depends on the opacity. It takes over 128 KB, so it lives
    // on the heap.
    std::unique_ptr<GreyTables> t(new GreyTables);
    for (uint a = 0; a < 256; ++a) {
        const uchar scaledAlpha = mul.v[opacity][a];
        t->alpha[a] = scaledAlpha;
        for (uint v = 0; v < 256; ++v) {
            // Premultiplied first, then scaled by the opacity, with rounding at each step. Grey
            // 200 at alpha 128 and opacity 128 becomes 100 and then 50, while the alpha becomes
            // 64.
            const uchar g = mul.v[opacity][mul.v[a][v]];
            t->grey[a][v] = g;
            // A grey pixel's level is the straight value of any channel.
            t->level[a][v] = straight.v[scaledAlpha][g];
        }
    }
    return t;
}

// One row of the display: mirrored, greyed, premultiplied, scaled by the
// opacity; with levels, the dither's grey levels of the result too. in holds
// straight colours when greying, premultiplied ones if not.
template <bool FlipH, bool Levels>
void greyRow(const QRgb* __restrict in, QRgb* __restrict o, uchar* __restrict levels, int w, const GreyTables& t)
{
    for (int x = 0; x < w; ++x) {
        const uint c = in[FlipH ? w - 1 - x : x];
        const uint a = c >> 24, r = (c >> 16) & 0xff, g = (c >> 8) & 0xff, b = c & 0xff;
        // The weights add up to 128, so the shift by 7 keeps white at 255 and v stays within the
        // tables. toGray() uses the same weights.
        const uint v = (38u * r + 75u * g + 15u * b) >> 7;
        const uint grey = t.grey[a][v];
        // The multiplication copies the grey into all three colour channels: 0x32 becomes
        // 0x323232.
        o[x] = (uint(t.alpha[a]) << 24) | (grey * 0x010101u);
        if (Levels)
            levels[x] = t.level[a][v];
    }
}

template <bool FlipH, bool Levels>
void colourRow(const QRgb* __restrict in, QRgb* __restrict o, uchar* __restrict levels, int w, const uchar* scale,
               const Unpremultiplied& straight)
{
    for (int x = 0; x < w; ++x) {
        const uint c = in[FlipH ? w - 1 - x : x];
        // All four channels are scaled alike, so the pixel stays validly premultiplied.
        const uint s = (uint(scale[c >> 24]) << 24) | (uint(scale[(c >> 16) & 0xff]) << 16)
                       | (uint(scale[(c >> 8) & 0xff]) << 8) | scale[c & 0xff];
        o[x] = s;
        if (Levels)
            levels[x] = greyLevel(straight, s);
    }
}

// One row of the gradient effect: where the dither kept a pixel (black) its
// colour at the display pixel's opacity over white, else white. With no
// gradient the display's own colour is taken. Each pixel goes out in one
// four-byte store that the next one overwrites in part; the last in three.
template <bool Painted>
void effectRow(const QRgb* __restrict d, const QRgb* __restrict c, const uchar* __restrict black,
               uchar* __restrict o, int w)
{
    const Products& mul = products();
    auto pixel = [&](int x) {
        // A pixel the dither dropped gets mask 0. Its alpha then counts as 0, and the sums below
        // give 255 in each channel.
        const uint keepMask = black[x] ? 0xffu : 0u;
        const uint s = Painted ? c[x] : d[x];
        uint r, g, b;
        if (Painted) {
            // The row of products for the display pixel's alpha; the gradient colour is
            // premultiplied, and white fills what its alpha leaves. Display alpha 128 over opaque
            // red: m[255] is 128, white is 127, so the result is 255, 127, 127.
            const uchar* m = mul.v[(d[x] >> 24) & keepMask];
            const uint white = 255u - m[s >> 24];
            r = m[(s >> 16) & 0xff] + white;
            g = m[(s >> 8) & 0xff] + white;
            b = m[s & 0xff] + white;
        } else {
            // Without a gradient the display pixel is premultiplied by its own alpha already, so
            // only the white share is added.
            const uint white = 255u - ((s >> 24) & keepMask);
            r = (((s >> 16) & 0xff) & keepMask) + white;
            g = (((s >> 8) & 0xff) & keepMask) + white;
            b = ((s & 0xff) & keepMask) + white;
        }
        // Red sits in the lowest byte, so on a little-endian machine storing the word writes red,
        // green, blue in that order.
        return (r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16);
    };
    int x = 0;
#if defined(__SSE2__) && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    if (Painted) {
        // Four pixels at a time in 16-bit lanes: the products stay below
        // 65536 and div255 rounds as the scalar form does.
        const __m128i zero = _mm_setzero_si128();
        const __m128i round = _mm_set1_epi16(0x80);
        const __m128i byte = _mm_set1_epi16(0xff);
        auto div255x8 = [&](__m128i v) {
            // The largest sum is 65025 + 254 + 128 = 65407, which still fits an unsigned 16-bit
            // lane.
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), round), 8);
        };
        auto mix = [&](__m128i colour, __m128i alpha) {
            const __m128i m = div255x8(_mm_mullo_epi16(colour, alpha));
            // Copies lane 3 of each pixel, its alpha, into the pixel's four lanes, so that the
            // white share is added to each channel alike.
            const __m128i ma = _mm_shufflehi_epi16(_mm_shufflelo_epi16(m, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
            return _mm_and_si128(_mm_add_epi16(m, _mm_sub_epi16(byte, ma)), byte);
        };
        // Strictly less than w, so at least one pixel is left for the three-byte store at the end;
        // a four-byte store there would run past the row. With w = 8 one block is done here and
        // pixels 4 to 7 below.
        for (; x + 4 < w; x += 4) {
            int kept;
            memcpy(&kept, black + x, 4);
            // Widens the four kept bytes to 32-bit lanes, so the comparison gives a full mask for
            // each pixel. Where it is 0 the alpha becomes 0 and the pixel white.
            const __m128i k = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(kept), zero), zero);
            const __m128i mask = _mm_cmpgt_epi32(k, zero);
            const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
            const __m128i a32 = _mm_and_si128(_mm_srli_epi32(dv, 24), mask);
            // The alpha is doubled into both halves of its 32-bit lane, and the unpacking below
            // doubles it again, which gives one factor for each of the four channels.
            const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
            const __m128i cv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + x));
            const __m128i lo = mix(_mm_unpacklo_epi8(cv, zero), _mm_unpacklo_epi32(a16, a16));
            const __m128i hi = mix(_mm_unpackhi_epi8(cv, zero), _mm_unpackhi_epi32(a16, a16));
            alignas(16) uint q[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(q), _mm_packus_epi16(lo, hi));
            for (int i = 0; i < 4; ++i) {
                // The packed pixels have blue in the lowest byte; red and blue change places for
                // the RGB output.
                const uint p = ((q[i] >> 16) & 0xff) | (q[i] & 0xff00) | ((q[i] & 0xff) << 16);
                memcpy(o + 3 * (x + i), &p, 4);
            }
        }
    }
#endif
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        for (; x < w - 1; ++x) {
            const uint p = pixel(x);
            memcpy(o + 3 * x, &p, 4);
        }
    }
    // Writes byte by byte, so it does not depend on the byte order. On a little-endian machine x
    // has reached w - 1 already and the loop does nothing.
    for (; x < w - 1; ++x) {
        const uint p = pixel(x);
        o[3 * x] = uchar(p);
        o[3 * x + 1] = uchar(p >> 8);
        o[3 * x + 2] = uchar(p >> 16);
    }
    // Needs a row of at least one pixel. The last pixel is written in single bytes because nothing
    // behind it belongs to the row.
    const uint last = pixel(w - 1);
    o[3 * (w - 1)] = uchar(last);
    o[3 * (w - 1) + 1] = uchar(last >> 8);
    o[3 * (w - 1) + 2] = uchar(last >> 16);
}

// Runs work(first, last) over row bands of rows. Helpers on the global pool
// claim bands while the caller works through the rest; the caller waits only
// for bands a helper already took, so it never waits on a queued task (the
// refresh may itself run on a full pool).
void forEachBand(int rows, const std::function<void(int, int)>& work)
{
    constexpr int kBandRows = 16;
    // Rounded up, so a short last band counts: 100 rows make 7 bands, the last of 4 rows.
    const int bands = (rows + kBandRows - 1) / kBandRows;
    const int helpers = qMin(bands - 1, QThreadPool::globalInstance()->maxThreadCount() - 1);
    // Below 64 rows, or with no thread to spare, the caller does the whole range in one call.
    if (helpers <= 0 || rows * 1LL < 4 * kBandRows) {
        work(0, rows);
        return;
    }
    // Held by shared pointers, since a queued helper may start after the caller has returned. It
    // then finds no band left and leaves without calling work, whose references may be gone by
    // then.
    struct Shared
    {
        std::function<void(int, int)> work;
        int rows = 0;
        int bands = 0;
        QAtomicInt next{0};
        QAtomicInt done{0};
        QMutex lock;
        QWaitCondition finished;
        void runBands()
        {
            // The atomic count gives each band to one thread only. Relaxed order is enough for
            // that; the finished rows are handed over through done.
            for (int b = next.fetchAndAddRelaxed(1); b < bands; b = next.fetchAndAddRelaxed(1)) {
                work(b * kBandRows, qMin(rows, (b + 1) * kBandRows));
                if (done.fetchAndAddOrdered(1) + 1 == bands) {
                    // The lock keeps the wake-up from falling between the caller's check of done
                    // and its wait, where it would be lost.
                    QMutexLocker l(&lock);
                    finished.wakeAll();
                }
            }
        }
    };
    auto shared = std::make_shared<Shared>();
    shared->work = work;
    shared->rows = rows;
    shared->bands = bands;
    for (int i = 0; i < helpers; ++i) {
        std::shared_ptr<Shared> s = shared;
        QThreadPool::globalInstance()->start(std::function<void()>([s] { s->runBands(); }));
    }
    shared->runBands();
    QMutexLocker l(&shared->lock);
    // Reading with acquire matches the ordered increment, so the caller sees the rows the helpers
    // wrote. The loop also covers a wake-up without cause.
    while (shared->done.loadAcquire() < bands)
        shared->finished.wait(&shared->lock);
}

} // namespace

namespace {

// The image held from the last refresh, to be written again when it has the
// size and format wanted and nobody else holds it; a new one otherwise.
QImage reuseOrMake(QImage held, int w, int h, QImage::Format format)
{
    // The image has to be moved in: a copy left with the caller would share the buffer, and
    // isDetached() would be false each time.
    if (held.width() == w && held.height() == h && held.format() == format && held.isDetached())
        return held;
    // Lets go of this image before asking for the new one, so both need not be in memory at once.
    // The new image is null if the memory cannot be had, which the callers check.
    held = QImage();
    return QImage(w, h, format);
}

QByteArray gradientColoursKey(int w, int h, const _PictureGradientParameters& g)
{
    // Unlike displaySettingsKey() this leaves out source, mirroring, grey and opacity: the
    // gradient's colours depend only on size and gradient settings, so they can be kept when the
    // others change.
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << w << h << g.gradientPrcssType << g.gradientPrcssStartColor << g.gradientPrcssEndColor
        << g.linearGradientStartX << g.linearGradientStartY << g.linearGradientEndX << g.linearGradientEndY
        << g.radialGradientCenterX << g.radialGradientCenterY << g.radialGradientFocalX << g.radialGradientFocalY
        << g.radialCenterRadius << g.radialFocalRadius << g.conicalGradientCenterX << g.conicalGradientCenterY
        << g.conicalGradientAngle;
    return key;
}

// Threads that join the error diffusion beside the caller: with more, rows
// wait for each other whenever the machine puts one of them aside.
constexpr int kDiffusionHelpers = 4;
// Refreshes made the other way after the machine was first found busy,
// before rows side by side are tried again.
constexpr int kBusyRefreshes = 16;

int diffusionHelpers(int w, int h)
{
    // Small pictures, below 65536 pixels, are dithered without helpers. The product is taken in 64
    // bits so that it cannot overflow.
    if (w * qint64(h) < 256 * 256)
        return 0;
    // One thread is counted as the caller's: a pool of 3 gives 2 helpers, a pool of 8 is capped at
    // 4.
    return qBound(0, QThreadPool::globalInstance()->maxThreadCount() - 1, kDiffusionHelpers);
}

} // namespace

void ScenixPicture::updatePictureTransparent()
{
    const QImage& picture = m_p.pictureImage;
    // What the last refresh made, written again in place when nobody else holds it.
    QImage heldOut = std::move(m_p.transparentImage);
    // Both images are moved out of the record, as a reference left there would keep reuseOrMake()
    // from using the buffer again.
    QImage heldDisplay = std::move(m_p.pictureDisplayImage);
    // Without a gradient the two share one buffer. Dropping the second reference leaves heldOut as
    // the possible sole holder.
    if (heldDisplay.constBits() == heldOut.constBits())
        heldDisplay = QImage();
    m_p.baseImage = QImage();
    // The kept gradient colours are as large as the picture, so they are released as soon as no
    // gradient needs them.
    if (picture.isNull() || m_p.gradient.gradientPrcssType == QGradient::NoGradient) {
        m_gradientColours = QImage();
        m_gradientKey.clear();
    }
    if (picture.isNull()) {
        update();
        return;
    }
    const bool grey = m_p.isGray || isGrayscaleMode();
    const bool flipH = m_p.isFlipHorizontal, flipV = m_p.isFlipVertical;
    // An opacity out of range is no colour to the painter: the picture stays whole.
    const int opacity = objOpacity() >= 0 && objOpacity() <= 255 ? objOpacity() : 255;
    // The grey weights need straight colours; the colour path scales premultiplied ones. The
    // tables used by each row function expect exactly this form.
    const QImage src = picture.convertToFormat(grey ? QImage::Format_ARGB32 : QImage::Format_ARGB32_Premultiplied);
    const int w = src.width(), h = src.height();
    QImage out = reuseOrMake(std::move(heldOut), w, h, QImage::Format_ARGB32_Premultiplied);
    // Without memory both images stay empty and paint() draws no picture.
    if (out.isNull()) {
        update();
        return;
    }
    // The rows are reached from their base pointers: scanLine() is no call
    // for many threads at once.
    const uchar* srcBits = src.constBits();
    // Taken while out is the only holder. Once it is shared below, bits() would detach, and the
    // rows would go into a private copy the record never sees.
    uchar* outBits = out.bits();
    const qsizetype srcLine = src.bytesPerLine(), outLine = out.bytesPerLine();
    // Mirror, grey and opacity in one pass over a row; with levels, the
    // dither's grey levels of it too.
    const Unpremultiplied& straight = unpremultiplied();
    // Null in the colour case; makeRow() touches it only when grey is set.
    const std::unique_ptr<GreyTables> greyed = grey ? greyTables(uint(opacity), straight) : nullptr;
    const uchar* scale = products().v[opacity];
    auto makeRow = [&](int y, uchar* levels) {
        // Mirroring top to bottom is only a matter of which source row is read; left to right is
        // done inside the row functions. Each call writes its own output row, so rows can be made
        // on several threads.
        const QRgb* in = reinterpret_cast<const QRgb*>(srcBits + (flipV ? h - 1 - y : y) * srcLine);
        QRgb* o = reinterpret_cast<QRgb*>(outBits + y * outLine);
        if (grey) {
            if (levels)
                flipH ? greyRow<true, true>(in, o, levels, w, *greyed) : greyRow<false, true>(in, o, levels, w, *greyed);
            else
                flipH ? greyRow<true, false>(in, o, levels, w, *greyed) : greyRow<false, false>(in, o, levels, w, *greyed);
        } else {
            if (levels)
                flipH ? colourRow<true, true>(in, o, levels, w, scale, straight)
                      : colourRow<false, true>(in, o, levels, w, scale, straight);
            else
                flipH ? colourRow<true, false>(in, o, levels, w, scale, straight)
                      : colourRow<false, false>(in, o, levels, w, scale, straight);
        }
    };
    // Shared with the record before the rows are filled: all three refer to the buffer outBits
    // points into, so what makeRow() writes shows in each.
    m_p.transparentImage = out;
    m_p.pictureDisplayImage = out;
    // Without the effect the rows are independent and no grey levels are needed, so they go out in
    // bands. The call returns when all bands are done, so update() follows complete pixels.
    if (m_p.gradient.gradientPrcssType == QGradient::NoGradient) {
        forEachBand(h, [&](int first, int last) {
            for (int y = first; y < last; ++y)
                makeRow(y, nullptr);
        });
        update();
        return;
    }
    // With the gradient effect each row is made just before the dither
    // reaches it, its grey levels taken on the way.
    doGradientProcess(
        [&](int, int y, uchar* levels) {
            makeRow(y, levels);
            return const_cast<const uchar*>(levels);
        },
        std::move(heldDisplay));
    update();
}

QImage ScenixPicture::toGray(QImage image)
{
    if (image.isNull())
        return QImage();
    // Converted to straight colours first, so that transparent pixels do not come out too dark.
    // The alpha is carried over unchanged.
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGBA8888);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* o = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            const QRgb p = in[x];
            // The weights add up to 128, so white stays 255: 255 * 128 / 128.
            const uchar g = uchar((38 * qRed(p) + 75 * qGreen(p) + 15 * qBlue(p)) / 128);
            o[4 * x] = g;
            o[4 * x + 1] = g;
            o[4 * x + 2] = g;
            o[4 * x + 3] = uchar(qAlpha(p));
        }
    }
    return out;
}

void ScenixPicture::doGradientProcess()
{
    // Works on the display image as it stands, so calling it twice dithers the result of the first
    // run. The local image also keeps the buffer behind bits alive while the rows are read.
    const QImage display = m_p.pictureDisplayImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const uchar* bits = display.constBits();
    const qsizetype line = display.bytesPerLine();
    const int w = display.width();
    const Unpremultiplied& straight = unpremultiplied();
    // The overload reads its pixels from this member as 32-bit premultiplied ones, so the
    // converted form has to be in place before the call.
    m_p.pictureDisplayImage = display;
    doGradientProcess([&](int, int y, uchar* l) {
        const QRgb* in = reinterpret_cast<const QRgb*>(bits + y * line);
        for (int x = 0; x < w; ++x)
            l[x] = greyLevel(straight, in[x]);
        return const_cast<const uchar*>(l);
    });
    update();
}

// The gradient effect: the dark pixels of a diffusion-dithered black and
// white copy take the gradient's colour at their opacity, over white; the
// rest is white. rowLevels gives the display's grey levels of a row.
void ScenixPicture::doGradientProcess(const std::function<const uchar*(int, int, uchar*)>& rowLevels, QImage spare)
{
    // A second reference, so the pixels stay valid until the member is replaced at the end.
    const QImage display = m_p.pictureDisplayImage;
    const int w = display.width(), h = display.height();
    if (display.isNull())
        return;
    const _PictureGradientParameters& g = m_p.gradient;
    QBrush brush;
    switch (g.gradientPrcssType) {
    case QGradient::LinearGradient: {
        QLinearGradient lg(w * g.linearGradientStartX, h * g.linearGradientStartY, w * g.linearGradientEndX,
                           h * g.linearGradientEndY);
        lg.setColorAt(0, g.gradientPrcssStartColor);
        lg.setColorAt(1, g.gradientPrcssEndColor);
        brush = QBrush(lg);
        break;
    }
    case QGradient::RadialGradient: {
        // Both radii are fractions of the width, also for a picture taller than it is wide.
        QRadialGradient rg(gradientPoint(QPointF(w * g.radialGradientCenterX, h * g.radialGradientCenterY)),
                           gradientCoord(w * g.radialCenterRadius),
                           gradientPoint(QPointF(w * g.radialGradientFocalX, h * g.radialGradientFocalY)),
                           gradientCoord(w * g.radialFocalRadius));
        rg.setColorAt(0, g.gradientPrcssStartColor);
        rg.setColorAt(1, g.gradientPrcssEndColor);
        brush = QBrush(rg);
        break;
    }
    case QGradient::ConicalGradient: {
        QConicalGradient cg(QPointF(w * g.conicalGradientCenterX, h * g.conicalGradientCenterY),
                            g.conicalGradientAngle);
        cg.setColorAt(0, g.gradientPrcssStartColor);
        cg.setColorAt(1, g.gradientPrcssEndColor);
        brush = QBrush(cg);
        break;
    }
    default:
        break;
    }
    // An unknown kind has no brush: the kept pixels keep their own colour.
    const bool painted = brush.style() != Qt::NoBrush;
    QImage out = reuseOrMake(std::move(spare), w, h, QImage::Format_RGB888);
    if (out.isNull())
        return;
    uchar* outBits = out.bits();
    const qsizetype outLine = out.bytesPerLine();
    const uchar* displayBits = display.constBits();
    const qsizetype displayLine = display.bytesPerLine();
    // The gradient is painted once for its settings and kept; each thread
    // paints it a row at a time into a strip of its own.
    const QByteArray colourKey = painted ? gradientColoursKey(w, h, g) : QByteArray();
    // The colours are used again only if key and size agree. This fails after a refresh in which
    // they could not be kept, since the key was cleared then.
    const bool cached = painted && colourKey == m_gradientKey && m_gradientColours.size() == QSize(w, h);
    if (!cached) {
        // Cleared before the colours are painted and set again only after the last row, so a
        // half-filled image is not matched.
        m_gradientKey.clear();
        m_gradientColours = painted ? QImage(w, h, QImage::Format_ARGB32_Premultiplied) : QImage();
    }
    // Null when the colours are cached, not needed or could not be allocated. In the last case
    // each row is still painted into its strip and merely not kept.
    uchar* keptBits = painted && !cached && !m_gradientColours.isNull() ? m_gradientColours.bits() : nullptr;
    const uchar* colourBits = m_gradientColours.constBits();
    const qsizetype colourLine = m_gradientColours.bytesPerLine();
    const int helpers = diffusionHelpers(w, h);
    struct Strip
    {
        // Declared before the painter so that it is destroyed after it: a painter must not outlive
        // the image it draws on.
        QImage colours;
        std::unique_ptr<QPainter> painter;
    };
    // One strip for each helper and one for the caller, picked by worker number, so no painter is
    // shared between threads.
    std::vector<Strip> strips(size_t(helpers) + 1);
    const errordiffusion::RowDone rowDone = [&](int worker, int y, const uchar* k) {
        const QRgb* d = reinterpret_cast<const QRgb*>(displayBits + y * displayLine);
        const QRgb* c = d;
        if (cached) {
            c = reinterpret_cast<const QRgb*>(colourBits + y * colourLine);
        } else if (painted) {
            Strip& s = strips[size_t(worker)];
            // Made with the worker's first row, so a worker that gets no row costs nothing.
            if (!s.painter) {
                s.colours = QImage(w, 1, QImage::Format_ARGB32_Premultiplied);
                s.painter.reset(new QPainter(&s.colours));
                // Source mode replaces the previous row in the strip. Blending would let that row
                // show through a gradient with transparent colours.
                s.painter->setCompositionMode(QPainter::CompositionMode_Source);
            }
            // The brush is laid out in picture coordinates. Moving up by y puts row y on the
            // strip's only line with the colours it has in the full picture.
            s.painter->setTransform(QTransform::fromTranslate(0, -y));
            s.painter->fillRect(QRect(0, y, w, 1), brush);
            c = reinterpret_cast<const QRgb*>(s.colours.constBits());
            if (keptBits)
                memcpy(keptBits + y * colourLine, c, size_t(w) * 4);
        }
        uchar* o = outBits + y * outLine;
        painted ? effectRow<true>(d, c, k, o, w) : effectRow<false>(d, c, k, o, w);
    };
    // After a refresh that found the machine too busy for rows side by side,
    // the next ones carry the errors on this thread with the rest shared;
    // each time it is still busy, for twice as many.
    static std::atomic<int> busyLeft{0}, busyRun{0};
    const int left = busyLeft.load(std::memory_order_relaxed);
    if (left > 0) {
        busyLeft.store(left - 1, std::memory_order_relaxed);
        errordiffusion::diffuseBehind(w, h, rowLevels, rowDone, QThreadPool::globalInstance(), helpers);
    } else if (errordiffusion::diffuse(w, h, rowLevels, rowDone, QThreadPool::globalInstance(), helpers, 128)) {
        // diffuse() returned true, which reports a busy machine. The first time 16 refreshes go
        // the other way, then 32, 64 and so on up to 1024; one quiet run sets the count back to 0.
        const int run = qBound(kBusyRefreshes, 2 * busyRun.load(std::memory_order_relaxed), 64 * kBusyRefreshes);
        busyRun.store(run, std::memory_order_relaxed);
        busyLeft.store(run, std::memory_order_relaxed);
    } else {
        busyRun.store(0, std::memory_order_relaxed);
    }
    // Ends the painters while their strips still exist.
    for (Strip& s : strips)
        s.painter.reset();
    // Only now are all rows of the gradient in place, so the next refresh may rely on them.
    if (keptBits)
        m_gradientKey = colourKey;
    m_p.pictureDisplayImage = out;
}

// Outline and painting.

void ScenixPicture::setPictureClipPath(QRectF r, QPainter* painter)
{
    // Draws the border and leaves the matching path for the picture in m_painterPath, which
    // paint() clips with. Without a pen the width is 0 and only the path matters.
    const bool hasPen = objBorderPenStyle() != Qt::NoPen;
    double w = hasPen ? qMax(0.0, objBorderWidthPix()) : 0.0;
    // An odd width grows by 3, so 1 gives a pen of 4 pixels.
    if (isOdd(w))
        w += 3;
    m_objPen.setWidth(truncToInt(w));
    painter->setPen(m_objPen);
    painter->setBrush(Qt::NoBrush);

    const QRectF inset = hasPen ? QRectF(r.x() + w, r.y() + w, r.width() - 2 * w, r.height() - 2 * w) : r;
    const QRectF& img = m_p.pictureScaledRect;
    QPainterPath path;
    switch (objClipShape()) {
    case CLIP_ELLIPSE:
        path.addEllipse(img);
        painter->drawEllipse(r);
        break;
    case CLIP_RECT: {
        path.addRect(img);
        // The border keeps the size of r but is centred on the picture, so the two stay
        // concentric.
        QRectF border(QPointF(0, 0), r.size());
        border.moveCenter(img.center());
        painter->drawRect(border);
        break;
    }
    case CLIP_ROUNDRECT: {
        const int rx = truncToInt(phyToPx(objOvalXRadius()));
        const int ry = truncToInt(phyToPx(objOvalYRadius()));
        path.addRoundedRect(QRectF(roundToInt(img.x()), roundToInt(img.y()), roundToInt(img.width()),
                                   roundToInt(img.height())),
                            rx, ry, Qt::AbsoluteSize);
        // The border's corner radii are larger by half the pen width, so its curve runs parallel
        // to the picture's rounded corner.
        painter->drawRoundedRect(
            QRectF(roundToInt(r.x()), roundToInt(r.y()), roundToInt(r.width()), roundToInt(r.height())), rx + w / 2,
            ry + w / 2, Qt::AbsoluteSize);
        break;
    }
    case CLIP_POLYGON: {
        const int n = drawableCorners(objPolygonNum());
        // Also keeps the division below from dividing by zero. The path stays empty in this case.
        if (n <= 0)
            break;
        const double step = 360.0 / n;
        // The distance from centre to side divided by the distance from centre to corner: 0.707
        // for a square, 0.5 for a triangle.
        const double c = std::cos(step / 2 * kDegToRad);
        const QPointF centre = inset.center();
        // R reaches the corners of the border. For a square in a 100 by 100 outline with w = 4 it
        // is 50 - 2.83 = 47.17; a triangle takes half the inset, 46. A result of 0 is replaced by
        // an eighth of the pen width.
        double R = n > 3 ? std::fabs(qMin(r.width() / 2, r.height() / 2) - c * w)
                         : std::fabs(qMin(inset.width() / 2, inset.height() / 2));
        if (R == 0)
            R = w * 0.125;
        // The radius of the picture's clip, inside the pen: 45.17 for that square, and 46 - 2 - 2
        // = 42 for the triangle.
        double d = n > 3 ? R - w / 2 : R - w / 2 - c * w;
        // Kept just above zero, since a negative radius would turn the inner polygon round to the
        // other side of the centre.
        if (!(d > 0))
            d = 0.0001;
        QPolygonF outer, inner;
        double a = objPolygonStartAngle();
        for (int i = 0; i < n; ++i, a += step) {
            const double t = a * kDegToRad;
            // The sine is subtracted because y grows downwards on the canvas, so angles run
            // anticlockwise.
            outer << QPointF(centre.x() + R * std::cos(t), centre.y() - R * std::sin(t));
            inner << QPointF(centre.x() + d * std::cos(t), centre.y() - d * std::sin(t));
        }
        path.addPolygon(inner);
        path.closeSubpath();
        painter->drawPolygon(outer, Qt::OddEvenFill);
        break;
    }
    default:
        break;
    }
    m_painterPath = path;
}

void ScenixPicture::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF box = storedRect();
    // Only a box with both sides zero is skipped.
    if (box.width() == 0 && box.height() == 0)
        return;
    PaintScope scope(this);
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Gradient and pattern fills are set up from the box at each paint; no brush and a solid one
    // do not depend on it.
    if (objBrushStyle() != Qt::NoBrush && objBrushStyle() != Qt::SolidPattern)
        setGradientProperty(box);
    // The fill is drawn without an outline and before the picture, so it shows through transparent
    // parts and around a picture that does not cover the box.
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_objBrush);
    painter->drawRect(box);
    // Called before the clip is set: it draws the border, which the inner path would otherwise cut
    // off, and it makes the path used on the next line.
    setPictureClipPath(m_p.pictureOutLineRect, painter);
    // Replaces any clip the painter had; restore() brings that one back.
    painter->setClipPath(m_painterPath, Qt::ReplaceClip);
    if (!m_p.pictureDisplayImage.isNull())
        painter->drawImage(m_p.pictureScaledRect, m_p.pictureDisplayImage);
    painter->restore();
}

void ScenixPicture::resize(HandleDirect d, const QPointF& scenePoint)
{
    ScenixPrototype::resize(d, scenePoint);
    // The base has stored the new box by now, so both rectangles follow it. The display image is
    // not remade by a drag alone.
    updatePictureDisplayRect();
}

void ScenixPicture::setBoundingRect(const QRectF& r)
{
    ScenixPrototype::setBoundingRect(r);
    // Places the picture by pictureMode only; the outline rectangle and the border are handled by
    // updatePictureDisplayRect().
    scaleImageRect();
}

void ScenixPicture::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    // Only a signal goes out and the picture itself is unchanged. A database picture, like any
    // shape not listed, asks for nothing.
    switch (m_objShape) {
    case SHAPE_PICTURE_FILE: emit requestOpenFileDlg(this); break;
    case SHAPE_SIGNATURE: emit requestOpenSignature(this); break;
    case SHAPE_FINGERPRINT: emit requestOpenFingerprint(this); break;
    case SHAPE_CAMERA: emit requestOpenCamera(this); break;
    case SHAPE_UHF_RFID: emit requestOpenUHFRFID(this); break;
    default: break;
    }
}

// Property setters.

void ScenixPicture::setPictureDisplayImage(const QImage& image)
{
    // Lasts until the next updatePictureDisplayRect() that finds an image it did not make and
    // builds one from the source again.
    m_p.pictureDisplayImage = image;
}

void ScenixPicture::setPictureProperties(const _PictureProperties& p)
{
    // Replaces the whole record, images included. The remembered display key need not be cleared,
    // because updatePictureDisplayRect() compares it with the new settings and the new display
    // image.
    m_p = p;
    setIsModified(true);
}

void ScenixPicture::setGradientPrcssParam(_PictureGradientParameters p)
{
    m_p.gradient = p;
    setIsModified(true);
}

// field may also name a nested member, as the gradient setters below do. The value is stored and
// the object marked modified; placement and pixels follow with updatePictureDisplayRect().
#define SCENIX_PICTURE_SETTER(name, field, type) \
    void ScenixPicture::name(type v)             \
    {                                            \
        m_p.field = v;                           \
        setIsModified(true);                     \
    }

// Rectangles set here hold only until the next placement: updatePictureDisplayRect() works out
// both again, scaleImageRect() the first.
SCENIX_PICTURE_SETTER(setPictureScaleRect, pictureScaledRect, const QRectF&)
SCENIX_PICTURE_SETTER(setPictureOutLineRect, pictureOutLineRect, const QRectF&)
SCENIX_PICTURE_SETTER(setPictureAngle, pictureAngle, const double&)
SCENIX_PICTURE_SETTER(setIsKeepRatio, isKeepRatio, const bool&)
SCENIX_PICTURE_SETTER(setIsFlipHorizontal, isFlipHorizontal, const bool&)
SCENIX_PICTURE_SETTER(setIsFlipVertical, isFlipVertical, const bool&)
SCENIX_PICTURE_SETTER(setIsGray, isGray, const bool&)
SCENIX_PICTURE_SETTER(setIsReadImgPath, isReadImgPath, const bool&)
SCENIX_PICTURE_SETTER(setPictureTable, pictureTable, const QString&)
SCENIX_PICTURE_SETTER(setPictureField, pictureField, const QString&)
SCENIX_PICTURE_SETTER(setPictureSourceType, pictureScourceType, const Picture_Source&)
SCENIX_PICTURE_SETTER(setPictureMode, pictureMode, const Picture_Mode&)
SCENIX_PICTURE_SETTER(setPictureRuleFolderPath, pictureRuleFolderPath, const QString&)
SCENIX_PICTURE_SETTER(setPictureRuleNumDigits, pictureRuleNumDigits, const QString&)

SCENIX_PICTURE_SETTER(setGradientPrcssType, gradient.gradientPrcssType, QGradient::Type)
SCENIX_PICTURE_SETTER(setGradientPrcssStartColor, gradient.gradientPrcssStartColor, const QColor&)
SCENIX_PICTURE_SETTER(setGradientPrcssEndColor, gradient.gradientPrcssEndColor, const QColor&)
SCENIX_PICTURE_SETTER(setLinearGradientStartX, gradient.linearGradientStartX, double)
SCENIX_PICTURE_SETTER(setLinearGradientStartY, gradient.linearGradientStartY, double)
SCENIX_PICTURE_SETTER(setLinearGradientEndX, gradient.linearGradientEndX, double)
SCENIX_PICTURE_SETTER(setLinearGradientEndY, gradient.linearGradientEndY, double)
SCENIX_PICTURE_SETTER(setRadialGradientCenterX, gradient.radialGradientCenterX, double)
SCENIX_PICTURE_SETTER(setRadialGradientCenterY, gradient.radialGradientCenterY, double)
SCENIX_PICTURE_SETTER(setRadialGradientFocalX, gradient.radialGradientFocalX, double)
SCENIX_PICTURE_SETTER(setRadialGradientFocalY, gradient.radialGradientFocalY, double)
SCENIX_PICTURE_SETTER(setRadialCenterRadius, gradient.radialCenterRadius, double)
SCENIX_PICTURE_SETTER(setRialFocalRadius, gradient.radialFocalRadius, double)
SCENIX_PICTURE_SETTER(setConicalGradientCenterX, gradient.conicalGradientCenterX, double)
SCENIX_PICTURE_SETTER(setConicalGradientCenterY, gradient.conicalGradientCenterY, double)
SCENIX_PICTURE_SETTER(setConicalGradientAngle, gradient.conicalGradientAngle, double)

SCENIX_PICTURE_SETTER(setIsEpcCheck, isEpcCheck, bool)
SCENIX_PICTURE_SETTER(setEpcSourceType, epcSourceType, UHF_SOURCETYPE)
SCENIX_PICTURE_SETTER(setEpcWriteArray, epcWriteArray, QByteArray)
SCENIX_PICTURE_SETTER(setEpcDateTimeFormat, epcDateTimeFormat, QString)
SCENIX_PICTURE_SETTER(setEpcDateTime, epcDateTime, QString)
SCENIX_PICTURE_SETTER(setEpcCounterDigits, epcCounterDigits, int)
SCENIX_PICTURE_SETTER(setEpcCounterText, epcCounterText, QString)
SCENIX_PICTURE_SETTER(setIsEpcCounterHexData, isEpcCounterHexData, bool)
SCENIX_PICTURE_SETTER(setEpcTableName, epcTableName, QString)
SCENIX_PICTURE_SETTER(setEpcFiledName, epcFiledName, QString)
SCENIX_PICTURE_SETTER(setIsEpcDBHexData, isEpcDBHexData, bool)

SCENIX_PICTURE_SETTER(setIsUserCheck, isUserCheck, bool)
SCENIX_PICTURE_SETTER(setUserSourceType, userSourceType, UHF_SOURCETYPE)
SCENIX_PICTURE_SETTER(setUserWriteArray, userWriteArray, QByteArray)
SCENIX_PICTURE_SETTER(setUserDateTimeFormat, userDateTimeFormat, QString)
SCENIX_PICTURE_SETTER(setUserDateTime, userDateTime, QString)
SCENIX_PICTURE_SETTER(setUserCounterDigits, userCounterDigits, int)
SCENIX_PICTURE_SETTER(setUserCounterText, userCounterText, QString)
SCENIX_PICTURE_SETTER(setIsUserCounterHexData, isUserCounterHexData, bool)
SCENIX_PICTURE_SETTER(setUserTableName, userTableName, QString)
SCENIX_PICTURE_SETTER(setUserFiledName, userFiledName, QString)
SCENIX_PICTURE_SETTER(setIsUserDBHexData, isUserDBHexData, bool)

#undef SCENIX_PICTURE_SETTER
