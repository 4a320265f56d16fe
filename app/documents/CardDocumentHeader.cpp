#include "documents/CardDocumentHeader.h"

#include "documents/CardXmlValues.h"

#include "design/face/Overlayer.h"

#include <QBuffer>
#include <QCache>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QIODevice>
#include <QImageReader>
#include <QPixmapCache>
#include <QXmlStreamReader>

#include <limits>

namespace CardDocumentHeader {

namespace {

const QString RootName = QStringLiteral("PlaquetteDoc");

bool atRoot(QXmlStreamReader &xml)
{
    return xml.readNextStartElement() && xml.name() == RootName;
}

QString sizeText(const QXmlStreamAttributes &attributes)
{
    const double width = CardXmlValues::realOf(attributes.value(QStringLiteral("width")).toString());
    const double height = CardXmlValues::realOf(attributes.value(QStringLiteral("height")).toString());
    return CardXmlValues::realText(width) + QStringLiteral("mm*") + CardXmlValues::realText(height)
        + QStringLiteral("mm");
}

QString databaseFileName(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(path).fileName();
}

bool hasTransparentPixel(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}


// A stored preview file read within the limits every picture read keeps
// to, decoded to fit box when box is valid and smaller; null when it does
// not decode.
QImage readWithinLimits(const QByteArray &base64, const QSize &box)
{
    QByteArray data = CardXmlValues::base64Bytes(base64);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > CardXmlValues::MaxImageSide || size.height() > CardXmlValues::MaxImageSide
        || qint64(size.width()) * size.height() > CardXmlValues::MaxImagePixels)
        return QImage();
    if (box.isValid() && (size.width() > box.width() || size.height() > box.height()))
        reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}

// A stored preview decoded straight to the size it is shown at: a tile
// never holds the full picture.
QImage previewOf(const QByteArray &base64, const QSize &box)
{
    if (base64.isEmpty())
        return QImage();
    const QImage image = readWithinLimits(base64, box);
    if (image.isNull())
        return image;
    // Previews are written with an alpha channel even when opaque; three
    // bytes a pixel show the same.
    return image.convertToFormat(hasTransparentPixel(image) ? QImage::Format_ARGB32_Premultiplied
                                                            : QImage::Format_RGB888);
}

// How a stored preview file would be shown in box: its size, the size it
// is shown at, and whether it is small enough to keep as stored (at most a
// few times the pixels it is shown at, so a paint decodes it quickly, and
// no more bytes than heldLimit nor than its decoded pixels would take).
struct PreviewFit
{
    QSize shown;
    bool readable = false;
    bool small = false;
};

PreviewFit fitOf(const QByteArray &data, const QSize &box, qint64 heldLimit)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    PreviewFit fit;
    if (!size.isValid() || size.width() > CardXmlValues::MaxImageSide ||
        size.height() > CardXmlValues::MaxImageSide)
        return fit;
    fit.shown = size;
    if (box.isValid() && (size.width() > box.width() || size.height() > box.height()))
        fit.shown = size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const qint64 pixels = qint64(size.width()) * size.height();
    const qint64 shownPixels = qint64(fit.shown.width()) * fit.shown.height();
    fit.readable = pixels <= CardXmlValues::MaxImagePixels;
    fit.small = pixels <= 4 * shownPixels && data.size() <= qMin(3 * shownPixels, heldLimit);
    return fit;
}

// A small stored preview stays as stored; any other is decoded to fit box.
Preview compactPreviewOf(const QByteArray &base64, const QSize &box, const QByteArray &key)
{
    const QByteArray data = CardXmlValues::base64Bytes(base64);
    const PreviewFit fit = fitOf(data, box, std::numeric_limits<qint64>::max());
    if (fit.small)
        return Preview::encoded(data, fit.shown, key);
    return Preview(previewOf(base64, box));
}

// The digest a preview is shared under: its stored text, the box and the form.
QByteArray previewKey(const QByteArray &base64, const QSize &box, bool compact)
{
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(base64);
    const int sides[] = {box.width(), box.height()};
    digest.addData(reinterpret_cast<const char *>(sides), sizeof sides);
    // The form is part of the key: an image looked up is never a file.
    digest.addData(compact ? "c" : "i", 1);
    return digest.result();
}

// A tile keeps at most this much of a stored card's preview file; larger
// ones (photos) are read back from the store where painted, so a long list
// of such cards holds next to nothing.
constexpr qint64 kHeldPreviewBytes = 16 << 10;

// The most of a preview's text a folder list reads: enough for any that a
// tile keeps.
constexpr int kHeldPreviewChars = int(kHeldPreviewBytes / 3 * 4 + 4);

// Of a stored card: small previews kept as stored (shared), the others left
// in the store, unreadable ones none. base64: the text, or its first part
// when it is fullLength characters long.
Preview storedCardPreviewOf(const QByteArray &base64, qint64 fullLength, const QSize &box, SharedPreviews *shared,
                            int cardId, int face)
{
    if (fullLength / 4 * 3 > kHeldPreviewBytes) {
        // More bytes than a tile keeps (no text decodes to more than three
        // bytes for every four): left in the store, only the size read, from
        // the header at the start when that holds it.
        constexpr int kHeaderChars = 4 << 10;
        PreviewFit fit = fitOf(CardXmlValues::base64Bytes(base64.left(kHeaderChars)), box, 0);
        if (!fit.shown.isValid())
            fit = fitOf(CardXmlValues::base64Bytes(base64), box, 0);
        return fit.readable ? Preview::stored(cardId, face, fit.shown) : Preview();
    }
    // Cards made from one template share their small previews: looked up
    // before anything is decoded. Only those kept as stored are shared.
    const QByteArray key = previewKey(base64, box, true);
    if (shared) {
        const Preview known = shared->find(key);
        if (!known.isNull())
            return known;
    }
    const QByteArray data = CardXmlValues::base64Bytes(base64);
    const PreviewFit fit = fitOf(data, box, kHeldPreviewBytes);
    if (!fit.readable)
        return Preview();
    if (!fit.small)
        return Preview::stored(cardId, face, fit.shown);
    const Preview preview = Preview::encoded(data, fit.shown, key);
    return shared ? shared->insert(key, preview) : preview;
}

// base64: the text, or its first part when it is fullLength characters long.
Preview previewOf(const QByteArray &base64, qint64 fullLength, const QSize &box, SharedPreviews *shared,
                  bool compact, int cardId, int face)
{
    if (base64.isEmpty())
        return Preview();
    if (compact && cardId >= 0)
        return storedCardPreviewOf(base64, fullLength, box, shared, cardId, face);
    if (!shared && !compact)
        return Preview(previewOf(base64, box));
    const QByteArray key = previewKey(base64, box, compact);
    if (shared) {
        const Preview known = shared->find(key);
        if (!known.isNull())
            return known;
    }
    const Preview preview = compact ? compactPreviewOf(base64, box, key) : Preview(previewOf(base64, box));
    return preview.isNull() || !shared ? preview : shared->insert(key, preview);
}

// The text of the element the reader is at, as Latin-1 (what a preview's
// base64 is), the first keep characters of it when keep is not negative;
// length takes its whole length. From a content device, straight.
QByteArray elementText(QXmlStreamReader &xml, ContentDevice *direct, int keep, qint64 *length)
{
    if (direct)
        direct->takeTextAtNextRead(xml.name().toString(), keep);
    QByteArray text = xml.readElementText().toLatin1();
    qint64 leftOut = 0;
    if (direct) {
        ContentDevice::TakenText taken = direct->takenText();
        if (taken.taken) {
            text += taken.bytes;
            leftOut = taken.leftOut;
        }
    }
    if (length)
        *length = text.size() + leftOut;
    if (keep >= 0 && text.size() > keep)
        text.truncate(keep);
    return text;
}

// A stored preview file decoded whole; null when it does not decode.
QImage decodedWhole(const QByteArray &base64)
{
    return readWithinLimits(base64, QSize());
}

} // namespace

bool ContentDevice::seek(qint64 pos)
{
    if (pos < 0 || pos > size() || !QIODevice::seek(pos))
        return false;
    m_at = pos;
    return true;
}

void ContentDevice::takeTextAtNextRead(const QString &tag, int keep)
{
    m_tag = tag.toLatin1();
    m_keep = keep;
    m_armed = !m_tag.isEmpty();
    m_text = TakenText();
}

ContentDevice::TakenText ContentDevice::takenText()
{
    m_armed = false;
    TakenText text = std::move(m_text);
    m_text = TakenText();
    return text;
}

bool ContentDevice::bytesAt(qint64 pos, int count, QByteArray *out)
{
    out->resize(count);
    qint64 got = 0;
    while (got < count) {
        const qint64 n = readAt(pos + got, out->data() + got, count - got);
        if (n <= 0)
            return false;
        got += n;
    }
    return true;
}

bool ContentDevice::takeText()
{
    // What the XML reader has read from here back to the last markup must
    // be the start tag <tag>: then it is inside that element's text.
    constexpr int kLookBack = 64 << 10;
    const qint64 from = qMax<qint64>(0, m_at - kLookBack);
    QByteArray before;
    if (!bytesAt(from, int(m_at - from), &before))
        return false;
    int markup = before.size() - 1;
    while (markup >= 0 && before.at(markup) != '<' && before.at(markup) != '&')
        --markup;
    const QByteArray start = '<' + m_tag + '>';
    if (markup < 0 || before.mid(markup, start.size()) != start)
        return false;
    // Forward to the next markup, which must be the end tag </tag>.
    constexpr int kBlock = 64 << 10;
    QByteArray text;
    qint64 leftOut = 0;
    QByteArray block;
    for (qint64 at = m_at; at < size(); at += block.size()) {
        if (!bytesAt(at, int(qMin<qint64>(kBlock, size() - at)), &block))
            return false;
        const char *b = block.constData();
        const auto *lt = static_cast<const char *>(memchr(b, '<', size_t(block.size())));
        const int upTo = lt ? int(lt - b) : block.size();
        const auto *amp = static_cast<const char *>(memchr(b, '&', size_t(upTo)));
        const int end = amp ? int(amp - b) : upTo;
        // The text up to there, carriage returns left out.
        for (int i = 0; i < end;) {
            const auto *cr = static_cast<const char *>(memchr(b + i, '\r', size_t(end - i)));
            const int run = (cr ? int(cr - b) : end) - i;
            const int kept = m_keep < 0 ? run : qBound(0, m_keep - text.size(), run);
            text.append(b + i, kept);
            leftOut += run - kept;
            i += run + (cr ? 1 : 0);
        }
        if (end == block.size())
            continue;
        const QByteArray close = "</" + m_tag;
        QByteArray after;
        if (b[end] != '<' || !bytesAt(at + end, int(qMin<qint64>(close.size() + 1, size() - at - end)), &after) ||
            !after.startsWith(close) || after.size() <= close.size())
            return false;
        const char next = after.at(close.size());
        if (next != '>' && next != ' ' && next != '\t' && next != '\n' && next != '\r')
            return false;
        m_text.taken = true;
        m_text.bytes = std::move(text);
        m_text.leftOut = leftOut;
        m_at = at + end;
        return true;
    }
    return false;
}

qint64 ContentDevice::readData(char *data, qint64 maxSize)
{
    if (m_armed) {
        m_armed = false;
        takeText();
    }
    const qint64 n = qMin(maxSize, size() - m_at);
    if (n <= 0)
        return 0;
    const qint64 got = readAt(m_at, data, n);
    if (got < 0)
        return -1;
    m_at += got;
    return got;
}

qint64 ContentBytes::readAt(qint64 pos, char *data, qint64 maxSize)
{
    const qint64 n = qMin(maxSize, m_bytes.size() - pos);
    if (pos < 0 || n < 0)
        return -1;
    memcpy(data, m_bytes.constData() + pos, size_t(n));
    return n;
}

bool isCardDocument(QIODevice *device)
{
    QXmlStreamReader xml(device);
    return atRoot(xml);
}

bool isLandscape(QIODevice *device)
{
    QXmlStreamReader xml(device);
    QString text = QStringLiteral("true");
    if (atRoot(xml))
        text = xml.attributes().value(QStringLiteral("isLandscape")).toString();
    return text == QLatin1String("true");
}

QList<LayerPair> layerPairs(QIODevice *device)
{
    QList<LayerPair> pairs;
    QXmlStreamReader xml(device);
    if (!atRoot(xml))
        return pairs;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("layerInfo")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const int id = CardXmlValues::intOf(attributes.value(QStringLiteral("id")).toString());
            const int type = layerTypeOfLetter(attributes.value(QStringLiteral("name")).toString());
            pairs.append(qMakePair(id, type));
        }
        xml.skipCurrentElement();
    }
    return pairs;
}

QString databaseName(QIODevice *device)
{
    QString name;
    QXmlStreamReader xml(device);
    if (!atRoot(xml))
        return name;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("DatabaseInfo")) {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("DB_Name")) {
                xml.skipCurrentElement();
                continue;
            }
            name = databaseFileName(xml.readElementText());
        }
    }
    return name;
}

QString cardSize(QIODevice *device)
{
    QXmlStreamReader xml(device);
    if (!atRoot(xml))
        return QString();
    return sizeText(xml.attributes());
}

QImage screenShot(QIODevice *device, const QString &which)
{
    QXmlStreamReader xml(device);
    if (!atRoot(xml))
        return QImage();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("screenShot")) {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == which)
                return CardXmlValues::imageOf(xml.readElementText());
            xml.skipCurrentElement();
        }
    }
    return QImage();
}

Preview::Preview(const QImage &image) : m_image(image), m_size(image.size()) {}

Preview Preview::encoded(const QByteArray &bytes, const QSize &size, const QByteArray &key)
{
    Preview p;
    p.m_bytes = bytes;
    p.m_key = key;
    p.m_size = size;
    return p;
}

Preview Preview::stored(int cardId, int face, const QSize &size)
{
    Preview p;
    p.m_cardId = cardId < 0 ? -1 : cardId;
    p.m_face = face == 1 ? 1 : 0;
    p.m_size = p.m_cardId < 0 ? QSize() : size;
    return p;
}

qint64 Preview::heldBytes() const
{
    if (isStored())
        return 0;
    return isEncoded() ? m_bytes.size() : m_image.sizeInBytes();
}

const void *Preview::heldData() const
{
    if (isStored())
        return nullptr;
    return isEncoded() ? static_cast<const void *>(m_bytes.constData()) : m_image.constBits();
}

namespace {
QImage decodedAt(const QByteArray &bytes, const QSize &size)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (reader.size() != size)
        reader.setScaledSize(size);
    return reader.read();
}
} // namespace

QImage Preview::image() const
{
    return isEncoded() ? decodedAt(m_bytes, m_size) : m_image;
}

QImage Preview::imageAt(const QSize &size) const
{
    if (isNull() || size.isEmpty() || isStored())
        return QImage();
    if (isEncoded())
        return decodedAt(m_bytes, size);
    return size == m_image.size() ? m_image
                                  : m_image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString Preview::pixmapKey(const QSize &size) const
{
    QString key;
    if (isStored())
        key = QStringLiteral("tile-stored:%1:%2").arg(m_cardId).arg(m_face);
    else if (isEncoded())
        key = QStringLiteral("tile-preview:") + QString::fromLatin1(m_key.toHex());
    else
        key = QStringLiteral("tile-preview-image:") + QString::number(m_image.cacheKey());
    return key + QStringLiteral("@%1x%2").arg(size.width()).arg(size.height());
}

bool Preview::findPixmap(const QSize &size, QPixmap *pixmap) const
{
    return !isNull() && !size.isEmpty() && QPixmapCache::find(pixmapKey(size), pixmap);
}

QPixmap Preview::pixmap(const QSize &size) const
{
    QPixmap pixmap;
    if (isNull() || size.isEmpty() || findPixmap(size, &pixmap) || isStored())
        return pixmap;
    QImage image;
    if (isEncoded()) {
        // A tile paints one preview at a few sizes: decoded once, the
        // last few kept.
        static QCache<QByteArray, QImage> decoded(4 << 10);
        if (const QImage *known = decoded.object(m_key)) {
            image = *known;
        } else {
            image = decodedAt(m_bytes, m_size);
            decoded.insert(m_key, new QImage(image), int(image.sizeInBytes() >> 10) + 1);
        }
    } else {
        image = m_image;
    }
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(pixmapKey(size), pixmap);
    return pixmap;
}

Preview SharedPreviews::find(const QByteArray &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_previews.value(key);
}

Preview SharedPreviews::insert(const QByteArray &key, const Preview &preview)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_previews.constFind(key);
    if (it != m_previews.constEnd())
        return *it;
    m_previews.insert(key, preview);
    return preview;
}

int SharedPreviews::size() const
{
    QMutexLocker lock(&m_mutex);
    return m_previews.size();
}

Tile tile(QIODevice *device, const QSize &box, SharedPreviews *shared, bool compact, int cardId)
{
    if (!compact)
        cardId = -1;
    Tile t;
    QXmlStreamReader xml(device);
    auto *direct = qobject_cast<ContentDevice *>(device);
    if (!atRoot(xml)) {
        t.cutShort = xml.error() == QXmlStreamReader::PrematureEndOfDocumentError;
        return t;
    }
    t.cardSize = sizeText(xml.attributes());
    bool front = false;
    bool back = false;
    // To the end of the root: a later DatabaseInfo names the database, as
    // in databaseName().
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("DatabaseInfo")) {
            // The last DB_Name wins, as in databaseName().
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("DB_Name"))
                    t.databaseName = databaseFileName(xml.readElementText());
                else
                    xml.skipCurrentElement();
            }
        } else if (!(front && back) && xml.name() == QLatin1String("screenShot")) {
            // The first of each name wins, as in screenShot().
            while (xml.readNextStartElement()) {
                const bool isFront = !front && xml.name() == QLatin1String("frontScreenShot");
                if (isFront || (!back && xml.name() == QLatin1String("backScreenShot"))) {
                    (isFront ? front : back) = true;
                    qint64 length = 0;
                    const QByteArray base64 = elementText(xml, direct, cardId >= 0 ? kHeldPreviewChars : -1, &length);
                    (isFront ? t.front : t.back) =
                        previewOf(base64, length, box, shared, compact, cardId, isFront ? 0 : 1);
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // A read that stopped at any error is read again whole: the text of the
    // element it stopped in may be cut, and a broken element's text can
    // depend on what follows.
    t.cutShort = xml.hasError();
    if (!compact) {
        t.frontShot = t.front.image();
        t.backShot = t.back.image();
    }
    return t;
}

QList<QImage> previewImages(QIODevice *device, const QVector<PreviewWant> &wanted)
{
    QList<QImage> images;
    for (int i = 0; i < wanted.size(); ++i)
        images.append(QImage());
    bool asked[2] = {false, false};
    for (const PreviewWant &w : wanted)
        asked[w.face == 1 ? 1 : 0] = true;
    QXmlStreamReader xml(device);
    auto *direct = qobject_cast<ContentDevice *>(device);
    if (!atRoot(xml))
        return images;
    bool found[2] = {!asked[0], !asked[1]};
    QImage face[2];
    while (!(found[0] && found[1]) && xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("screenShot")) {
            xml.skipCurrentElement();
            continue;
        }
        // The first of each name wins, as in tile().
        while (xml.readNextStartElement()) {
            const int which = xml.name() == QLatin1String("frontScreenShot")  ? 0
                              : xml.name() == QLatin1String("backScreenShot") ? 1
                                                                              : -1;
            if (which < 0 || found[which]) {
                xml.skipCurrentElement();
                continue;
            }
            found[which] = true;
            const QByteArray text = elementText(xml, direct, -1, nullptr);
            // An element cut short by an error may hold anything.
            if (!xml.hasError())
                face[which] = decodedWhole(text);
        }
    }
    for (int i = 0; i < wanted.size(); ++i) {
        const QImage &whole = face[wanted.at(i).face == 1 ? 1 : 0];
        const QSize size = wanted.at(i).size;
        if (whole.isNull())
            continue;
        if (!size.isValid())
            images[i] = whole;
        else if (!size.isEmpty())
            images[i] = whole.size() == size ? whole
                                             : whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return images;
}

} // namespace CardDocumentHeader
