#pragma once

#include "common/jobs/RunnablePrototype.h"

#include "database/local/BaseDictionaryRecord.h"
#include "documents/CardTileRecord.h"
#include "documents/CardXmlSerializer.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class CardType;
class FolderCardCache;

namespace CardDocumentHeader {
class SharedPreviews;
struct PreviewWant;
}

namespace LegacyCardStream {
struct CardFile;
}

// The thread-pool job that moves card documents between card files, the
// card store and an open card: 0 import a file into the store, 1 export
// named cards as files, 2 export a template-folder group as directories of
// files, 3 load a card, 4 save it into the store, 5 save it into a file;
// 6 builds the tile data of template folders into a cache, with no dialog.
// Every step reports through failed whether it did what it was asked.
class CardFileHandleRunnable : public RunnablePrototype
{
public:
    enum Mode {
        ImportFile = 0,
        ExportCards = 1,
        ExportFolders = 2,
        LoadCard = 3,
        SaveToStore = 4,
        SaveToFile = 5,
        LoadFolderList = 6
    };

    CardFileHandleRunnable(const int &mode, const QString &cardName, CardType *card, const QString &filePath,
                           const QString &homeFolderName, const QString &folderName);
    ~CardFileHandleRunnable() override;

    // The import's answer to a card name already in the store: 1 replace the
    // content of the card named like the file, 2 replace the card, 3 or 5
    // add it; anything else stores nothing.
    void setChoice(int choice) { m_choice = choice; }
    void setFromStore(bool fromStore) { m_fromStore = fromStore; }
    void setPageKind(int kind) { m_pageKind = kind; }
    void setDirectory(const QString &directory) { m_directory = directory; }
    void setFolderTypeCode(const QString &code) { m_folderTypeCode = code; }
    void setCardNames(const QStringList &names) { m_cardNames = names; }
    void setFileNames(const QStringList &names) { m_fileNames = names; }
    void setFolders(const QList<BaseDictionaryRecord> &folders) { m_folders = folders; }
    // Not owned; must outlive the job.
    void setCache(FolderCardCache *cache) { m_cache = cache; }
    // The box the folder list decodes previews to fit; not valid: as stored.
    void setPreviewBox(const QSize &box) { m_previewBox = box; }
    // Shared: the job keeps the cache while it runs, so its owner may go first.
    void setCache(const std::shared_ptr<FolderCardCache> &cache)
    {
        m_sharedCache = cache;
        m_cache = cache.get();
    }

    // Scene work of the save modes (selection cleared, previews rendered),
    // done on the GUI thread before the job is started. A save that runs on
    // the GUI thread itself does it there.
    void prepareOnGuiThread();

    int mode() const { return m_mode; }
    // Why a failed save failed, for the operator; empty when no reason is known.
    QString errorText() const { return m_errorText; }
    // The load mode reads and checks the document on the pool; the card and
    // its faces' scenes are changed here, on the GUI thread, once the job has
    // ended (a job run on the GUI thread has done it itself). False when the
    // document did not read in full; what came before a fault stays applied.
    bool applyLoaded();
    // The import of an older stream file likewise: read on the pool, the
    // card built from it and stored here. False when nothing was stored.
    bool storeLegacyCard();
    // What is left for the GUI thread once the job has ended, by mode; true
    // when the whole step succeeded.
    bool finishOnGuiThread();

    // A name that may become a file name inside an export directory: not
    // empty, not "." or "..", no separator and no NUL.
    static bool isPlainFileName(const QString &name);

    // The tiles of stored cards by id, in that order (name, pin, size,
    // database, previews fitted to box), read as the folder list reads them:
    // each content streamed from the store only as far as its tile reads,
    // side by side on the pool, each helper on its own connection. Runs on
    // any thread with the store open there; once cancelled answers true,
    // the tiles not yet read stay empty. storeBacked: a preview that is not
    // small stays in the store (a stored Preview naming the card and face),
    // read back where a tile paints it.
    static std::vector<CardTileRecord> readStoredTiles(const QList<int> &ids, const QSize &box,
                                                       CardDocumentHeader::SharedPreviews *shared,
                                                       const std::function<bool()> &cancelled,
                                                       bool storeBacked = false);
    // The same by card name; found (when given) tells which names are in
    // the store, a missing one gives an empty tile.
    static std::vector<CardTileRecord> readStoredTiles(const QStringList &names, const QSize &box,
                                                       std::vector<bool> *found, bool storeBacked = false);
    // The previews of the stored card with this id, as previewImages() gives
    // them: a null image where the card is gone or has no such preview.
    // Runs on any thread with the store open there, on that thread's own
    // connection, reading the content only as far as the faces asked for.
    static QList<QImage> readStoredPreviews(int cardId, const QVector<CardDocumentHeader::PreviewWant> &wanted);

protected:
    void doWork() override;

private:
    void importFile();
    void exportCardFiles();
    void exportFolderGroup();
    void loadDocument();
    void saveDocument(bool toStore);
    void loadFolderList();
    void begin(int total);

    QString m_filePath;
    QString m_errorText;
    QString m_homeFolderName;
    QString m_folderName;
    QString m_cardName;
    int m_mode;
    CardType *m_card;
    QList<BaseDictionaryRecord> m_folders;
    int m_pageKind = 0;
    FolderCardCache *m_cache = nullptr;
    std::shared_ptr<FolderCardCache> m_sharedCache;
    QSize m_previewBox;
    std::atomic<int> m_counter{0};
    int m_choice = 0;
    bool m_fromStore = true;
    QStringList m_cardNames;
    QStringList m_fileNames;
    QString m_directory;
    QString m_folderTypeCode;
    bool m_prepared = false;
    bool m_loaded = false;
    bool m_applied = false;
    QByteArray m_document;
    std::unique_ptr<LegacyCardStream::CardFile> m_legacy;
    QImage m_frontPreview;
    QImage m_backPreview;
    CardXmlSerializer::ObjectLists m_objectLists;
};
