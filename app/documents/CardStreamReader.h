#pragma once

#include "design/document/DatabaseInfo.h"
#include "documents/LegacyCardStream.h"

#include <QString>

#include <memory>

class CardType;

// Reads a card file of the older stream format into a card of its own:
// faces with background and preview, every object, the binding. The card
// is built only from a file read in full; a file that breaks off leaves it
// as the constructor made it.
class CardStreamReader
{
public:
    explicit CardStreamReader(const QString &path);
    ~CardStreamReader();
    CardStreamReader(const CardStreamReader &) = delete;
    CardStreamReader &operator=(const CardStreamReader &) = delete;

    // 0 read, 26 a face failed (no product mark, version "Beta" or 1, a kind
    // without a layout, data that break off), 27 the file did not open.
    int read();
    // The two halves of read: the file into data (any thread), then the
    // data into the card (the GUI thread: the card's faces are scenes).
    static int readData(const QString &path, LegacyCardStream::CardFile *file, QString *versionText);
    void apply(const LegacyCardStream::CardFile &file);

    // Owned by the reader.
    CardType *card() const { return m_card.get(); }
    bool hasDatabase() const { return m_hasDatabase; }
    DatabaseInfo databaseInfo() const { return m_databaseInfo; }
    QString versionText() const { return m_versionText; }

private:
    QString m_path;
    QString m_versionText;
    std::unique_ptr<CardType> m_card;
    DatabaseInfo m_databaseInfo;
    bool m_hasDatabase = false;
};
