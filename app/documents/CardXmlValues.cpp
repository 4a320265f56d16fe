/*
 * Converts card property values to document text and back, in pairs of functions that undo each
 * other as far as the text keeps the value. Pictures take the longest path: imageText and imageOf
 * share one process-wide, mutex-guarded cache, so a PNG read by imageOf can be written back with
 * the very text it came from. Base64 goes first through a strict decoder that also tells whether
 * the text is canonical; other text falls back to Qt's lenient one. The last functions decide how
 * much of a document is read and which kind of object an item becomes.
 */
#include "documents/CardXmlValues.h"

#include <QBuffer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QFileInfo>
#include <QImageReader>
#include <QStringList>

#include <array>

namespace CardXmlValues {

// The file must already exist, even when mode is a writing one: a missing path is no regular file
// and gives false. The checks come before open because opening a FIFO can itself block.
bool openCardFile(QFile &file, QIODevice::OpenMode mode)
{
    const QFileInfo info(file.fileName());
    if (!info.isFile() || info.size() > MaxCardFileBytes)
        return false;
    return file.open(mode);
}

QString realText(double value)
{
    // Large values switch to exponent form, 1234567 giving "1.23457e+06", which realOf reads back
    // as 1234570. Neither direction depends on the system locale.
    return QString::number(value, 'g', 6);
}

double realOf(const QString &text)
{
    return text.toDouble();
}

QString intText(int value)
{
    return QString::number(value);
}

int intOf(const QString &text)
{
    // Text that is not a whole decimal int, such as "12.5" or a number too large for int, reads as
    // 0.
    return text.toInt(nullptr, 10);
}

QString flagText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool flagOf(const QString &text)
{
    return text == QLatin1String("true");
}

bool flagDefaultTrueOf(const QString &text)
{
    return text != QLatin1String("false");
}

QString objectColorText(quint32 argb)
{
    return QColor::fromRgba(argb).name(QColor::HexRgb);
}

quint32 objectColorOf(const QString &text)
{
    QColor color;
    color.setNamedColor(text);
    // rgb() sets the alpha to 0xff whatever the text held, and text that names no colour gives
    // opaque black.
    return color.rgb();
}

QString surfaceColorText(const QColor &color)
{
    return color.name(QColor::HexArgb);
}

QColor surfaceColorOf(const QString &text)
{
    QColor color;
    color.setNamedColor(text);
    // Unlike objectColorOf, text that names no colour comes back as an invalid QColor, which the
    // caller can test with isValid().
    return color;
}

namespace {

// The texts of the pictures written or read lately, by QImage::cacheKey()
// (which changes with any change of the pixels): writing a card again
// encodes only the pictures that changed, and a picture read from a
// document is written back as it was read. Kept to a bounded size.
class ImageTexts
{
public:
    bool find(const QImage &image, QByteArray *text)
    {
        QMutexLocker lock(&m_mutex);
        const auto found = m_texts.constFind(image.cacheKey());
        if (found != m_texts.constEnd()) {
            *text = *found;
            // A hit also becomes the last picture, so that a copy with a different cache key can
            // still be matched by its pixels below. It does not move the key in m_order: eviction
            // goes by age of insertion, not by use.
            m_last = image;
            m_lastText = *text;
            return true;
        }
        // A copy of the last picture (a picture object's display copy is
        // one) has the same text.
        if (!m_last.isNull() && m_last.size() == image.size() && m_last.format() == image.format()
            && m_last.dotsPerMeterX() == image.dotsPerMeterX() && m_last.dotsPerMeterY() == image.dotsPerMeterY()
            && m_last.text() == image.text() && m_last == image) {
            *text = m_lastText;
            // The copy's own key is not stored, so this match works only while m_last still holds
            // the picture.
            return true;
        }
        return false;
    }
    bool lastDecoded(const QByteArray &text, QImage *image)
    {
        // Looks up in the other direction, from text to picture, and only for the last one. The
        // returned image shares its data and cache key with m_last, so a later find() succeeds by
        // key.
        QMutexLocker lock(&m_mutex);
        if (m_last.isNull() || m_lastText != text)
            return false;
        *image = m_last;
        return true;
    }
    void insert(const QImage &image, const QByteArray &text)
    {
        QMutexLocker lock(&m_mutex);
        // Set before the check for a known key, so that a picture inserted again still becomes the
        // last one.
        m_last = image;
        m_lastText = text;
        const qint64 key = image.cacheKey();
        // Leaving here keeps one entry in m_order per key in m_texts and counts each text once in
        // m_bytes; the eviction loop relies on both.
        if (m_texts.contains(key))
            return;
        m_texts.insert(key, text);
        m_order.append(key);
        m_bytes += text.size();
        // Texts of 20 and 15 MiB make 35, over the limit of 32, so the older goes and 15 remain.
        // The newest entry is kept even if it alone exceeds the limit.
        while (m_bytes > kLimit && m_order.size() > 1) {
            const qint64 oldest = m_order.takeFirst();
            m_bytes -= m_texts.take(oldest).size();
        }
    }

private:
    // Counts base64 bytes only; the pixels held by m_last come on top.
    static constexpr qint64 kLimit = qint64(32) * 1024 * 1024;
    QMutex m_mutex;
    QHash<qint64, QByteArray> m_texts;
    QList<qint64> m_order;
    qint64 m_bytes = 0;
    QImage m_last;
    QByteArray m_lastText;
};

ImageTexts &imageTexts()
{
    static ImageTexts texts;
    return texts;
}

} // namespace

QString imageText(const QImage &image)
{
    if (image.isNull())
        return QString();
    QByteArray text;
    if (imageTexts().find(image, &text))
        return QString::fromLatin1(text);
    // Encoding runs outside the cache's lock. Two threads may therefore encode the same picture at
    // once, which insert() tolerates.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QString();
    text = png.toBase64();
    imageTexts().insert(image, text);
    return QString::fromLatin1(text);
}

namespace {

// Strict base64: the alphabet, a length of whole quads, padding only at the
// end. False for anything else (QByteArray::fromBase64 decodes that);
// canonical: the text is what QByteArray::toBase64 makes of the bytes.
bool decodeStrictBase64(const QByteArray &text, QByteArray *data, bool *canonical)
{
    // Characters outside the alphabet map to -1, '=' among them, so OR-ing the values of a quad
    // goes negative if one is bad, and padding inside the text is refused.
    static const auto table = [] {
        std::array<signed char, 256> t{};
        t.fill(-1);
        const char *alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            t[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
        return t;
    }();
    const int size = text.size();
    if (size == 0 || size % 4 != 0)
        return false;
    const auto *in = reinterpret_cast<const unsigned char *>(text.constData());
    const int padding = in[size - 1] != '=' ? 0 : in[size - 2] != '=' ? 1 : 2;
    // "QQ==" has size 4 and padding 2, which gives 4 / 4 * 3 - 2 = 1 byte. A later failure leaves
    // this buffer partly filled, so callers must discard it.
    data->resize(size / 4 * 3 - padding);
    auto *out = reinterpret_cast<unsigned char *>(data->data());
    const int whole = padding ? size - 4 : size;
    for (int i = 0; i < whole; i += 4) {
        const int a = table[in[i]], b = table[in[i + 1]], c = table[in[i + 2]], d = table[in[i + 3]];
        if ((a | b | c | d) < 0)
            return false;
        // "TWFu" has the values 19, 22, 5 and 46, which pack into 0x4D616E, the bytes of "Man".
        const unsigned v = unsigned(a) << 18 | unsigned(b) << 12 | unsigned(c) << 6 | unsigned(d);
        *out++ = static_cast<unsigned char>(v >> 16);
        *out++ = static_cast<unsigned char>(v >> 8);
        *out++ = static_cast<unsigned char>(v);
    }
    *canonical = true;
    if (padding) {
        const int i = size - 4;
        const int a = table[in[i]], b = table[in[i + 1]];
        const int c = padding == 1 ? table[in[i + 2]] : 0;
        if ((a | b | c) < 0)
            return false;
        // The bits below the output bytes must be zero for canonical text. "QQ==" gives 0x410000
        // and "QR==" gives 0x411000: both decode to 0x41, but only the first is what toBase64
        // would produce.
        const unsigned v = unsigned(a) << 18 | unsigned(b) << 12 | unsigned(c) << 6;
        *out++ = static_cast<unsigned char>(v >> 16);
        if (padding == 1)
            *out++ = static_cast<unsigned char>(v >> 8);
        *canonical = (v & (padding == 1 ? 0xffu : 0xffffu)) == 0;
    }
    return true;
}

} // namespace

QImage imageOf(const QString &text)
{
    return imageOf(text.toLatin1());
}

QImage imageOf(const QByteArray &base64)
{
    if (base64.isEmpty())
        return QImage();
    QImage image;
    // The display copy of a picture is the picture again.
    if (imageTexts().lastDecoded(base64, &image))
        return image;
    QByteArray data;
    bool canonical = false;
    if (!decodeStrictBase64(base64, &data, &canonical)) {
        // The lenient decoder skips characters outside the alphabet, so text with line breaks
        // still gives its picture. It fails the comparison, though, and is encoded afresh when
        // written.
        data = QByteArray::fromBase64(base64);
        canonical = data.toBase64() == base64;
    }
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is taken from the header before any pixels are decoded, so an oversized picture
    // costs no large allocation. 8192 x 8192 is exactly the pixel cap and passes; 16384 x 4097 is
    // refused although both sides are allowed.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaxImageSide || size.height() > MaxImageSide
        || qint64(size.width()) * size.height() > MaxImagePixels)
        return QImage();
    // A picture in another format is still returned but not remembered, so imageText encodes it as
    // PNG.
    const bool png = reader.format() == "png";
    image = reader.read();
    // Only a PNG whose text is exactly the base64 of its bytes stands for
    // the picture when it is written again.
    if (png && !image.isNull() && canonical)
        imageTexts().insert(image, base64);
    return image;
}

QString bytesText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray bytesOf(const QString &text)
{
    return QByteArray::fromBase64(text.toLatin1());
}

QByteArray base64Bytes(const QByteArray &base64)
{
    // The canonical flag is ignored here, because stray low bits do not change the decoded bytes.
    QByteArray data;
    bool canonical = false;
    return decodeStrictBase64(base64, &data, &canonical) ? data : QByteArray::fromBase64(base64);
}

QString rectText(const QRectF &rect)
{
    return QStringList{realText(rect.left()), realText(rect.top()), realText(rect.width()), realText(rect.height())}
        .join(QLatin1Char(' '));
}

QRectF rectOf(const QString &text)
{
    // Two blanks in a row yield an empty part that reads as 0: "1  2 3 4" gives left 1, top 0,
    // width 2, height 3, and the 4 is ignored.
    const QStringList parts = text.split(QLatin1Char(' '));
    const auto at = [&parts](int i) { return i < parts.size() ? realOf(parts.at(i)) : 0.0; };
    return QRectF(at(0), at(1), at(2), at(3));
}

QString untranslatedName()
{
    return QStringLiteral("Plaquette");
}

QString versionText(const QString &displayName)
{
    return QString::number(DocumentRevision) + QLatin1Char(' ') + displayName;
}

VersionVerdict judgeVersion(const QString &version, const QString &displayName)
{
    // A match with the display name is not enough: the text must also contain the untranslated
    // name, or the document is rejected.
    const bool known = version == versionText(displayName) || version == versionText(untranslatedName());
    if (!known || !version.contains(untranslatedName()))
        return VersionVerdict::Rejected;
    QString rest = version;
    // If the display name is just the untranslated one, "5" remains and the document is read in
    // full. If it adds a word, as in "5  Beta", the rest is no number and only the size is taken.
    rest.remove(untranslatedName());
    rest = rest.trimmed();
    bool isNumber = false;
    const int revision = rest.toInt(&isNumber, 10);
    if (rest == QLatin1String("Beta") || !isNumber || revision != DocumentRevision)
        return VersionVerdict::SizeOnly;
    return VersionVerdict::Full;
}

// *objType is written only when the result is true. Code 15 returns true with -2, so callers must
// check for that value as well.
bool objTypeOfShape(int shapeType, int *objType)
{
    switch (shapeType) {
    case 1:
        *objType = 1;
        return true;
    case 2:
    case 3:
    case 4:
        *objType = 2;
        return true;
    case 5:
    case 6:
    case 7:
        *objType = 0;
        return true;
    case 8:
    case 11:
    case 12:
    case 13:
    case 14:
    case 16:
        *objType = 3;
        return true;
    case 9:
    case 10:
        *objType = 4;
        return true;
    case 15:
        *objType = -2;
        return true;
    default:
        return false;
    }
}

} // namespace CardXmlValues
