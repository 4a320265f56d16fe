#pragma once

#include "documents/CardDocumentHeader.h"

#include <QObject>

// Questions about a card document file, answered without loading the card.
// Every call opens the file anew and closes it before it returns.
class XmlFileSource : public QObject
{
public:
    explicit XmlFileSource(const QString &path, QObject *parent = nullptr);
    ~XmlFileSource() override;

    // 0 a card document, 25 opened but none (a legacy stream, for one), 27
    // the file did not open.
    int fileKind() const;
    // True also when the file does not open or is no card document.
    bool isLandscape() const;
    QList<CardDocumentHeader::LayerPair> layerNames() const;

private:
    QString m_path;
};
