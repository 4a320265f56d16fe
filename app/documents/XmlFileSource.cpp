/*
 * Opens the card file in text mode for each question and passes it to a CardDocumentHeader reader,
 * with a fixed answer for a file that does not open.
 */
#include "documents/XmlFileSource.h"

#include "documents/CardXmlValues.h"

#include <QFile>

XmlFileSource::XmlFileSource(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
{
}

XmlFileSource::~XmlFileSource() = default;

int XmlFileSource::fileKind() const
{
    // The local QFile closes the file when it goes out of scope, on every return path.
    QFile file(m_path);
    if (!CardXmlValues::openCardFile(file, QIODevice::ReadOnly | QIODevice::Text))
        return 27;
    return CardDocumentHeader::isCardDocument(&file) ? 0 : 25;
}

bool XmlFileSource::isLandscape() const
{
    QFile file(m_path);
    if (!CardXmlValues::openCardFile(file, QIODevice::ReadOnly | QIODevice::Text))
        return true;
    return CardDocumentHeader::isLandscape(&file);
}

QList<CardDocumentHeader::LayerPair> XmlFileSource::layerNames() const
{
    QFile file(m_path);
    // An empty list can therefore also mean that the file did not open.
    if (!CardXmlValues::openCardFile(file, QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return CardDocumentHeader::layerPairs(&file);
}
