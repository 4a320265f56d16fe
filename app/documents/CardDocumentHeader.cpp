#include "documents/CardDocumentHeader.h"

#include "documents/CardXmlValues.h"

#include "design/face/Overlayer.h"

#include <QFileInfo>
#include <QIODevice>
#include <QXmlStreamReader>

namespace CardDocumentHeader {

namespace {

const QString RootName = QStringLiteral("PlaquetteDoc");

bool atRoot(QXmlStreamReader &xml)
{
    return xml.readNextStartElement() && xml.name() == RootName;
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
            QString path = xml.readElementText();
            path.replace(QLatin1Char('\\'), QLatin1Char('/'));
            name = QFileInfo(path).fileName();
        }
    }
    return name;
}

QString cardSize(QIODevice *device)
{
    QXmlStreamReader xml(device);
    if (!atRoot(xml))
        return QString();
    const QXmlStreamAttributes attributes = xml.attributes();
    const double width = CardXmlValues::realOf(attributes.value(QStringLiteral("width")).toString());
    const double height = CardXmlValues::realOf(attributes.value(QStringLiteral("height")).toString());
    return CardXmlValues::realText(width) + QStringLiteral("mm*") + CardXmlValues::realText(height)
        + QStringLiteral("mm");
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

} // namespace CardDocumentHeader
