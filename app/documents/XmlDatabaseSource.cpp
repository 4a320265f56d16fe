/*
 * Answers each question by fetching bytes or records from the card store and handing the bytes,
 * wrapped as a text device, to a CardDocumentHeader reader. Most document questions use the record
 * passed in; layerNames goes to the store with the name given at construction. Neither services
 * nor parsed results are cached, so every call fetches or parses again.
 */
#include "documents/XmlDatabaseSource.h"

#include "database/local/CardDetailService.h"

#include <QBuffer>

#include <memory>

namespace {

// Runs read on a read-only text buffer over a copy of content; fallback when
// the buffer does not open.
template<typename Result, typename Read>
Result readContent(const QByteArray &content, Result fallback, Read read)
{
    // QBuffer wants a pointer to a non-const array, which the local copy provides; QByteArray
    // shares its data, so the copy is cheap.
    QByteArray copy = content;
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly | QIODevice::Text))
        return fallback;
    // The buffer dies on return, so read must give back a result that does not depend on the
    // device.
    return read(&buffer);
}

// The caller owns the new service. Used as a temporary, it lives until the end of the full
// statement, long enough for the call made on it.
std::unique_ptr<CardDetailService> service()
{
    return std::unique_ptr<CardDetailService>(createCardDetailService());
}

} // namespace

XmlDatabaseSource::XmlDatabaseSource(const QString &cardName, const int &kind, QObject *parent)
    : QObject(parent)
    , m_cardName(cardName)
    , m_kind(kind)
{
}

XmlDatabaseSource::~XmlDatabaseSource() = default;

CardDetailRecord XmlDatabaseSource::cardNamesWithDatabase(const QString &name) const
{
    // If several records come back for the name, the first one wins.
    const QList<CardDetailRecord> records = service()->cardsByNames(QStringList{name});
    return records.isEmpty() ? CardDetailRecord() : records.first();
}

CardDetailRecord XmlDatabaseSource::cardById(int id) const
{
    CardDetailRecord record;
    service()->cardById(record, id);
    return record;
}

QList<int> XmlDatabaseSource::cardIdsOfFolder(const BaseDictionaryRecord &folder) const
{
    return service()->cardIdsOfFolder(folder.id());
}

QString XmlDatabaseSource::databaseName(const CardDetailRecord &record) const
{
    return readContent(record.cardContent(), QString(), CardDocumentHeader::databaseName);
}

QString XmlDatabaseSource::cardSize(const CardDetailRecord &record) const
{
    return readContent(record.cardContent(), QString(), CardDocumentHeader::cardSize);
}

bool XmlDatabaseSource::isLandscape(const CardDetailRecord &record) const
{
    // The fallback is true, so a card whose content cannot be opened counts as landscape.
    return readContent(record.cardContent(), true, CardDocumentHeader::isLandscape);
}

QList<CardDocumentHeader::LayerPair> XmlDatabaseSource::layerNames() const
{
    return readContent(service()->cardContent(m_cardName), QList<CardDocumentHeader::LayerPair>(),
                       CardDocumentHeader::layerPairs);
}

QImage XmlDatabaseSource::screenShotImage(const CardDetailRecord &record, const QString &which) const
{
    // Capturing which by reference is fine because readContent runs the lambda before it returns.
    return readContent(record.cardContent(), QImage(),
                       [&which](QIODevice *device) { return CardDocumentHeader::screenShot(device, which); });
}

QPixmap XmlDatabaseSource::screenShot(const CardDetailRecord &record, const QString &which) const
{
    const QImage image = screenShotImage(record, which);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}
