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

// A stored preview decoded straight to the size it is shown at: a tile
// never holds the full picture.
QImage previewOf(const QByteArray &base64, const QSize &box)
{
    if (base64.isEmpty())
        return QImage();
    QByteArray data = QByteArray::fromBase64(base64);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > CardXmlValues::MaxImageSide || size.height() > CardXmlValues::MaxImageSide
        || qint64(size.width()) * size.height() > CardXmlValues::MaxImagePixels)
        return QImage();
    if (box.isValid() && (size.width() > box.width() || size.height() > box.height()))
        reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage image = reader.read();
    if (image.isNull())
        return image;
    // Previews are written with an alpha channel even when opaque; three
    // bytes a pixel show the same.
    return image.convertToFormat(hasTransparentPixel(image) ? QImage::Format_ARGB32_Premultiplied
                                                            : QImage::Format_RGB888);
}

// A small stored preview stays as stored: at most a few times the pixels
// it is shown at (so a paint decodes it quickly) and no more bytes than its
// decoded pixels would take.
Preview compactPreviewOf(const QByteArray &base64, const QSize &box, const QByteArray &key)
{
    const QByteArray data = QByteArray::fromBase64(base64);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && size.width() <= CardXmlValues::MaxImageSide &&
        size.height() <= CardXmlValues::MaxImageSide) {
        QSize shown = size;
        if (box.isValid() && (size.width() > box.width() || size.height() > box.height()))
            shown = size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        const qint64 pixels = qint64(size.width()) * size.height();
        const qint64 shownPixels = qint64(shown.width()) * shown.height();
        if (pixels <= 4 * shownPixels && data.size() <= 3 * shownPixels)
            return Preview::encoded(data, shown, key);
    }
    return Preview(previewOf(base64, box));
}

Preview previewOf(const QString &text, const QSize &box, SharedPreviews *shared, bool compact)
{
    const QByteArray base64 = text.toLatin1();
    if (base64.isEmpty())
        return Preview();
    if (!shared && !compact)
        return Preview(previewOf(base64, box));
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(base64);
    const int sides[] = {box.width(), box.height()};
    digest.addData(reinterpret_cast<const char *>(sides), sizeof sides);
    // The form is part of the key: an image looked up is never a file.
    digest.addData(compact ? "c" : "i", 1);
    const QByteArray key = digest.result();
    if (shared) {
        const Preview known = shared->find(key);
        if (!known.isNull())
            return known;
    }
    const Preview preview = compact ? compactPreviewOf(base64, box, key) : Preview(previewOf(base64, box));
    return preview.isNull() || !shared ? preview : shared->insert(key, preview);
}

} // namespace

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

qint64 Preview::heldBytes() const
{
    return isEncoded() ? m_bytes.size() : m_image.sizeInBytes();
}

const void *Preview::heldData() const
{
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
    if (isNull() || size.isEmpty())
        return QImage();
    if (isEncoded())
        return decodedAt(m_bytes, size);
    return size == m_image.size() ? m_image
                                  : m_image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString Preview::pixmapKey(const QSize &size) const
{
    return (isEncoded() ? QStringLiteral("tile-preview:") + QString::fromLatin1(m_key.toHex())
                        : QStringLiteral("tile-preview-image:") + QString::number(m_image.cacheKey())) +
           QStringLiteral("@%1x%2").arg(size.width()).arg(size.height());
}

bool Preview::findPixmap(const QSize &size, QPixmap *pixmap) const
{
    return !isNull() && !size.isEmpty() && QPixmapCache::find(pixmapKey(size), pixmap);
}

QPixmap Preview::pixmap(const QSize &size) const
{
    QPixmap pixmap;
    if (isNull() || size.isEmpty() || findPixmap(size, &pixmap))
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

Tile tile(QIODevice *device, const QSize &box, SharedPreviews *shared, bool compact)
{
    Tile t;
    QXmlStreamReader xml(device);
    if (!atRoot(xml)) {
        t.cutShort = xml.error() == QXmlStreamReader::PrematureEndOfDocumentError;
        return t;
    }
    t.cardSize = sizeText(xml.attributes());
    bool database = false;
    bool front = false;
    bool back = false;
    while (!(database && front && back) && xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("DatabaseInfo")) {
            // The last DB_Name wins, as in databaseName().
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("DB_Name"))
                    t.databaseName = databaseFileName(xml.readElementText());
                else
                    xml.skipCurrentElement();
            }
            database = true;
        } else if (xml.name() == QLatin1String("screenShot")) {
            // The first of each name wins, as in screenShot().
            while (xml.readNextStartElement()) {
                if (!front && xml.name() == QLatin1String("frontScreenShot")) {
                    front = true;
                    t.front = previewOf(xml.readElementText(), box, shared, compact);
                } else if (!back && xml.name() == QLatin1String("backScreenShot")) {
                    back = true;
                    t.back = previewOf(xml.readElementText(), box, shared, compact);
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

} // namespace CardDocumentHeader
