#include "documents/CardDocumentHeader.h"

#include "documents/CardXmlValues.h"

#include "design/face/Overlayer.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QImageReader>
#include <QIODevice>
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

QImage previewOf(const QString &text, const QSize &box, SharedPreviews *shared)
{
    const QByteArray base64 = text.toLatin1();
    if (!shared)
        return previewOf(base64, box);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(base64);
    const int sides[] = {box.width(), box.height()};
    digest.addData(reinterpret_cast<const char *>(sides), sizeof sides);
    const QByteArray key = digest.result();
    const QImage known = shared->find(key);
    if (!known.isNull())
        return known;
    const QImage image = previewOf(base64, box);
    return image.isNull() ? image : shared->insert(key, image);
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

QImage SharedPreviews::find(const QByteArray &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_images.value(key);
}

QImage SharedPreviews::insert(const QByteArray &key, const QImage &image)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_images.constFind(key);
    if (it != m_images.constEnd())
        return *it;
    m_images.insert(key, image);
    return image;
}

int SharedPreviews::size() const
{
    QMutexLocker lock(&m_mutex);
    return m_images.size();
}

Tile tile(QIODevice *device, const QSize &box, SharedPreviews *shared)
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
                    t.frontShot = previewOf(xml.readElementText(), box, shared);
                } else if (!back && xml.name() == QLatin1String("backScreenShot")) {
                    back = true;
                    t.backShot = previewOf(xml.readElementText(), box, shared);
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
    return t;
}

} // namespace CardDocumentHeader
