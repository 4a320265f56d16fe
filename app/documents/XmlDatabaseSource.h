#pragma once

#include "documents/CardDocumentHeader.h"

#include "database/local/BaseDictionaryRecord.h"
#include "database/local/CardDetailRecord.h"

#include <QObject>
#include <QPixmap>

// Questions about card documents kept in the card store, from a record the
// caller holds or by the card name given at construction, and the record
// fetches its callers need. Store calls use the calling thread's connection.
class XmlDatabaseSource : public QObject
{
public:
    XmlDatabaseSource(const QString &cardName, const int &kind, QObject *parent = nullptr);
    ~XmlDatabaseSource() override;

    // The record of the card with that name; a default record (id -1) when
    // there is none.
    CardDetailRecord cardNamesWithDatabase(const QString &name) const;
    CardDetailRecord cardById(int id) const;
    QList<int> cardIdsOfFolder(const BaseDictionaryRecord &folder) const;

    QString databaseName(const CardDetailRecord &record) const;
    QString cardSize(const CardDetailRecord &record) const;
    bool isLandscape(const CardDetailRecord &record) const;
    // The layers of the stored card named at construction.
    QList<CardDocumentHeader::LayerPair> layerNames() const;
    // The preview as an image, safe on any thread; screenShot gives it as a
    // pixmap and belongs to the GUI thread.
    QImage screenShotImage(const CardDetailRecord &record, const QString &which) const;
    QPixmap screenShot(const CardDetailRecord &record, const QString &which) const;

private:
    QString m_cardName;
    int m_kind;
};
