#include "documents/CardFileHandleRunnable.h"

#include "documents/CardDocumentHeader.h"
#include "documents/CardStreamReader.h"
#include "documents/CardXmlSerializer.h"
#include "documents/CardXmlValues.h"
#include "documents/FolderCardCache.h"
#include "documents/XmlDatabaseSource.h"
#include "documents/XmlFileSource.h"

#include "common/tools/Tools.h"
#include "database/local/CardDetailDao.h"
#include "database/local/CardDetailService.h"
#include "database/local/DAOProtocol.h"
#include "database/local/FolderService.h"
#include "database/local/LocalDatabase.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Writes a stored document to a file through a side file renamed over it.
bool writeExport(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Delete and insert as one transaction: a failed insert keeps the old card.
bool replaceCard(const QString &name, const BaseDictionaryRecord &home, const BaseDictionaryRecord &folder,
                 const QByteArray &document)
{
    CardDetailDao dao;
    return DAOProtocol::runInTransaction([&](QSqlDatabase &) {
        if (!dao.deleteCard(name))
            return false;
        CardDetailRecord r;
        r.setCardName(name);
        r.setHomeFolderId(home.id());
        r.setSecondaryFolderId(folder.id());
        r.setIsTopping(false);
        r.setCardSort(dao.minSortInFolder(folder.id(), false) - 1);
        r.setCardContent(document);
        return dao.insertCards({r});
    });
}

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

CardFileHandleRunnable::CardFileHandleRunnable(const int &mode, const QString &cardName, CardType *card,
                                               const QString &filePath, const QString &homeFolderName,
                                               const QString &folderName)
    : m_filePath(filePath), m_homeFolderName(homeFolderName), m_folderName(folderName), m_cardName(cardName),
      m_mode(mode), m_card(card)
{
}

CardFileHandleRunnable::~CardFileHandleRunnable() = default;

bool CardFileHandleRunnable::isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

void CardFileHandleRunnable::prepareOnGuiThread()
{
    if (!m_card || (m_mode != SaveToStore && m_mode != SaveToFile))
        return;
    CardXmlSerializer::renderPreviews(m_card, CardXmlSerializer::RenderedPreviews, &m_frontPreview, &m_backPreview);
    m_objectLists = CardXmlSerializer::objectListsOf(m_card);
    m_prepared = true;
}

void CardFileHandleRunnable::begin(int total)
{
    m_counter.store(0);
    setTotal(total);
    setCurrent(&m_counter);
}

void CardFileHandleRunnable::doWork()
{
    switch (m_mode) {
    case ImportFile:
        importFile();
        break;
    case ExportCards:
        exportCardFiles();
        break;
    case ExportFolders:
        exportFolderGroup();
        break;
    case LoadCard:
        loadDocument();
        break;
    case SaveToStore:
        saveDocument(true);
        break;
    case SaveToFile:
        saveDocument(false);
        break;
    case LoadFolderList:
        loadFolderList();
        break;
    default:
        break;
    }
}

void CardFileHandleRunnable::importFile()
{
    RunnablePrototype::doWork();
    const int kind = XmlFileSource(m_filePath).fileKind();
    begin(1);

    if (kind == 25) {
        // Data only here; the card and its scenes are made on the GUI thread.
        auto file = std::make_unique<LegacyCardStream::CardFile>();
        if (CardStreamReader::readData(m_filePath, file.get(), nullptr) != 0) {
            setFailed(true);
            return;
        }
        m_counter.store(1);
        m_legacy = std::move(file);
        if (onGuiThread())
            setFailed(!storeLegacyCard());
        return;
    }
    if (kind != 0) {
        setFailed(true);
        return;
    }

    QFile file(m_filePath);
    if (!CardXmlValues::openCardFile(file, QIODevice::ReadOnly | QIODevice::Text)) {
        setFailed(true);
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    std::unique_ptr<FolderService> folders(createFolderService());
    const BaseDictionaryRecord home = folders->folderByName(m_homeFolderName);
    const BaseDictionaryRecord folder = folders->folderByName(m_folderName);
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    bool ok = true;
    switch (m_choice) {
    case 3:
    case 5:
        ok = cards->insertCard(m_cardName, home, folder, bytes, 0);
        break;
    case 1:
        ok = cards->saveCardContent(QFileInfo(m_filePath).completeBaseName(), bytes);
        break;
    case 2:
        ok = replaceCard(m_cardName, home, folder, bytes);
        break;
    default:
        break;
    }
    m_counter.fetch_add(1);
    setFailed(!ok);
}

void CardFileHandleRunnable::exportCardFiles()
{
    RunnablePrototype::doWork();
    begin(m_cardNames.size());
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    const QList<CardDetailRecord> records = cards->cardsByNames(m_cardNames);
    if (records.isEmpty()) {
        setFailed(true);
        return;
    }
    // Each card goes under the file name given beside its own name; a card
    // that is missing, lacks a plain file name or does not write fails the
    // export, the others are still written.
    bool allWritten = true;
    for (int i = 0; i < m_cardNames.size(); ++i) {
        const QString &name = m_cardNames.at(i);
        const CardDetailRecord *record = nullptr;
        for (const CardDetailRecord &r : records) {
            if (r.cardName() == name) {
                record = &r;
                break;
            }
        }
        const QString fileName = m_fileNames.value(i);
        if (!record || !isPlainFileName(fileName)) {
            allWritten = false;
            continue;
        }
        if (writeExport(m_directory + QLatin1Char('/') + fileName + QLatin1String(".plx"), record->cardContent()))
            m_counter.fetch_add(1);
        else
            allWritten = false;
    }
    setFailed(!allWritten);
}

void CardFileHandleRunnable::exportFolderGroup()
{
    RunnablePrototype::doWork();
    std::unique_ptr<FolderService> folderService(createFolderService());
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    QList<BaseDictionaryRecord> folders;
    int total = 0;
    if (m_folderTypeCode == QLatin1String("001")) {
        folders = folderService->foldersOfType(QStringLiteral("002")) + folderService->foldersOfType(QStringLiteral("003"));
        total = cards->countAll();
    } else if (m_folderTypeCode == QLatin1String("002")) {
        folders = folderService->foldersOfType(QStringLiteral("002"));
        total = cards->countInHomeFolder(Tools::systemTemplateFolderName());
    } else if (m_folderTypeCode == QLatin1String("003")) {
        folders = folderService->foldersOfType(QStringLiteral("003"));
        total = cards->countInHomeFolder(Tools::userTemplateFolderName());
    }
    begin(total);

    bool written = false;
    bool allWritten = true;
    for (const BaseDictionaryRecord &folder : folders) {
        const QList<int> ids = cards->cardIdsOfFolder(folder.id());
        // Folder names come from the store: only plain names become paths.
        if (!isPlainFileName(folder.typeName()) || !isPlainFileName(folder.itemName())) {
            if (!ids.isEmpty())
                allWritten = false;
            continue;
        }
        const QString base = m_directory + QLatin1Char('/') + folder.typeName() + QLatin1Char('/');
        QString path = base + folder.itemName();
        for (int n = 1; QFileInfo::exists(path); ++n)
            path = base + folder.itemName() + QStringLiteral("(%1)").arg(n);
        if (!QDir().mkpath(path)) {
            if (!ids.isEmpty())
                allWritten = false;
            continue;
        }
        for (int id : ids) {
            CardDetailRecord record;
            cards->cardById(record, id);
            if (isPlainFileName(record.cardName()) &&
                writeExport(path + QLatin1Char('/') + record.cardName() + QLatin1String(".plx"), record.cardContent())) {
                written = true;
                m_counter.fetch_add(1);
            } else {
                allWritten = false;
            }
        }
    }
    setFailed(!(written && allWritten));
}

void CardFileHandleRunnable::loadDocument()
{
    if (!m_card)
        return;
    RunnablePrototype::doWork();
    begin(0);
    // Data only here: the card's faces are scenes the GUI may be painting.
    CardXmlSerializer serializer(nullptr, false, DatabaseInfo(), m_filePath, m_cardName, m_folderName,
                                 m_homeFolderName, CardXmlSerializer::RenderedPreviews);
    m_loaded = serializer.documentBytes(m_fromStore, &m_document);
    bool ok = m_loaded;
    if (ok) {
        QBuffer buffer(&m_document);
        buffer.open(QIODevice::ReadOnly | QIODevice::Text);
        setTotal(CardXmlSerializer::countItems(&buffer));
        buffer.seek(0);
        serializer.setProgress(&m_counter);
        // The layer pairs were made before the load and stay while it runs.
        ok = serializer.checkDocument(&buffer, m_card->overlayerIds());
    }
    if (m_loaded && onGuiThread())
        ok = applyLoaded() && ok;
    setFailed(!ok);
}

bool CardFileHandleRunnable::storeLegacyCard()
{
    if (!m_legacy)
        return false;
    const std::unique_ptr<LegacyCardStream::CardFile> file = std::move(m_legacy);
    CardStreamReader reader(m_filePath);
    reader.apply(*file);
    CardXmlSerializer serializer(reader.card(), reader.hasDatabase(), reader.databaseInfo(), m_filePath, m_cardName,
                                 m_folderName, m_homeFolderName, CardXmlSerializer::StoredPreviews);
    serializer.setPreviews(reader.card()->frontCanvas()->screenshot(), reader.card()->backCanvas()->screenshot());
    return serializer.writeToStore(nullptr);
}

bool CardFileHandleRunnable::finishOnGuiThread()
{
    if (m_mode == LoadCard)
        return applyLoaded() && !isFailed();
    if (m_mode == ImportFile && m_legacy)
        return storeLegacyCard() && !isFailed();
    return !isFailed();
}

bool CardFileHandleRunnable::applyLoaded()
{
    if (!m_card || !m_loaded)
        return false;
    if (m_applied)
        return !isFailed();
    m_applied = true;
    CardXmlSerializer serializer(m_card, m_card->isDbBound(), DatabaseInfo(), m_filePath, m_cardName, m_folderName,
                                 m_homeFolderName, CardXmlSerializer::RenderedPreviews);
    QBuffer buffer(&m_document);
    if (!buffer.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const bool ok = serializer.readDocument(&buffer);
    m_document.clear();
    return ok;
}

void CardFileHandleRunnable::saveDocument(bool toStore)
{
    if (!m_card)
        return;
    RunnablePrototype::doWork();
    // A job that runs off the GUI thread reads only what was copied there.
    const CardXmlSerializer::ObjectLists lists =
        m_prepared ? m_objectLists : CardXmlSerializer::objectListsOf(m_card);
    begin(CardXmlSerializer::objectCount(lists));
    CardXmlSerializer serializer(m_card, m_card->isDbBound(), m_card->databaseInfo(), m_filePath, m_cardName,
                                 m_folderName, m_homeFolderName, CardXmlSerializer::RenderedPreviews);
    serializer.setObjectLists(lists);
    if (m_prepared)
        serializer.setPreviews(m_frontPreview, m_backPreview);
    else if (onGuiThread())
        serializer.prepareOnGuiThread();
    const bool ok = toStore ? serializer.writeToStore(&m_counter) : serializer.writeToFile(&m_counter);
    m_errorText = ok ? QString() : serializer.errorText();
    setFailed(!ok);
}

namespace {
// Runs work(i) for i in [0, count): helpers on the global pool take indexes
// while the caller works through the rest. The caller waits only for
// indexes a running helper took, never for a queued helper, so a job on a
// full pool still ends.
void forEachIndex(int count, const std::function<void(int)> &work)
{
    const int helpers = qMin(count - 1, QThreadPool::globalInstance()->maxThreadCount() - 1);
    if (helpers <= 0) {
        for (int i = 0; i < count; ++i)
            work(i);
        return;
    }
    struct Shared
    {
        std::function<void(int)> work;
        int count = 0;
        QAtomicInt next{0};
        QAtomicInt done{0};
        QMutex lock;
        QWaitCondition finished;
        void run()
        {
            for (int i = next.fetchAndAddRelaxed(1); i < count; i = next.fetchAndAddRelaxed(1)) {
                work(i);
                if (done.fetchAndAddOrdered(1) + 1 == count) {
                    QMutexLocker l(&lock);
                    finished.wakeAll();
                }
            }
        }
    };
    auto shared = std::make_shared<Shared>();
    shared->work = work;
    shared->count = count;
    for (int i = 0; i < helpers; ++i) {
        std::shared_ptr<Shared> h = shared;
        QThreadPool::globalInstance()->start(std::function<void()>([h] { h->run(); }));
    }
    shared->run();
    QMutexLocker l(&shared->lock);
    while (shared->done.loadAcquire() < count)
        shared->finished.wait(&shared->lock);
}
} // namespace

namespace {
// This thread's own connection to the store, for reading the start of a
// content alone; null when the driver is not SQLite's.
sqlite3 *storeConnection()
{
    const QVariant handle = LocalDatabase::handle().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace

namespace {
// A stored card's content, read from the store only as the reader asks for
// it: no more of its pages are loaded than what was read lies in.
class StoredContentDevice : public CardDocumentHeader::ContentDevice
{
public:
    // Takes the blob, opened on db; closes it when done.
    StoredContentDevice(sqlite3 *db, sqlite3_blob *blob) : m_db(db), m_blob(blob), m_size(sqlite3_blob_bytes(blob))
    {
    }
    ~StoredContentDevice() override
    {
        close();
        sqlite3_blob_close(m_blob);
        // A content is streamed once: the pages it was read from are not
        // kept in this connection's cache (every pool thread has one).
        sqlite3_db_release_memory(m_db);
    }
    qint64 size() const override { return m_size; }

protected:
    qint64 readAt(qint64 pos, char *data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, m_size - pos);
        if (pos < 0 || n < 0 || sqlite3_blob_read(m_blob, data, int(n), int(pos)) != SQLITE_OK)
            return -1;
        return n;
    }

private:
    sqlite3 *m_db;
    sqlite3_blob *m_blob;
    qint64 m_size;
};

// The content of the card with this id on the calling thread's own
// connection, open for reading; null when the row is gone or the store is
// not SQLite's.
std::unique_ptr<StoredContentDevice> openStoredContent(int id)
{
    sqlite3 *db = storeConnection();
    sqlite3_blob *blob = nullptr;
    if (!db || sqlite3_blob_open(db, "main", "card_detail", "card_content", id, 0, &blob) != SQLITE_OK) {
        sqlite3_blob_close(blob);
        return nullptr;
    }
    auto device = std::make_unique<StoredContentDevice>(db, blob);
    // Unbuffered: the XML reader takes its own blocks, read as it asks.
    if (!device->open(QIODevice::ReadOnly | QIODevice::Text | QIODevice::Unbuffered))
        return nullptr;
    return device;
}
} // namespace

QList<QImage> CardFileHandleRunnable::readStoredPreviews(int cardId,
                                                         const QVector<CardDocumentHeader::PreviewWant> &wanted)
{
    if (const std::unique_ptr<StoredContentDevice> device = openStoredContent(cardId))
        return CardDocumentHeader::previewImages(device.get(), wanted);
    // A row that is gone opens no blob; another store's content is read whole.
    QByteArray content;
    if (!storeConnection())
        content = XmlDatabaseSource(QString(), 1).cardById(cardId).cardContent();
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    return CardDocumentHeader::previewImages(&buffer, wanted);
}

std::vector<CardTileRecord>
CardFileHandleRunnable::readStoredTiles(const QList<int> &ids, const QSize &box,
                                        CardDocumentHeader::SharedPreviews *shared,
                                        const std::function<bool()> &cancelled, bool storeBacked)
{
    const auto stop = [&] { return cancelled && cancelled(); };
    const XmlDatabaseSource source(QString(), 1);
    QSqlQuery about(LocalDatabase::handle());
    const bool aboutReady =
        about.prepare(QStringLiteral("SELECT card_name, is_topping FROM card_detail WHERE id = ?"));
    const int n = ids.size();
    // Contents the row query could not tell apart are read whole here.
    std::vector<QByteArray> whole(static_cast<size_t>(n));
    std::vector<bool> readWhole(static_cast<size_t>(n), false);
    std::vector<CardTileRecord> tiles(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int id = ids.at(i);
        CardTileRecord &tile = tiles[size_t(i)];
        about.addBindValue(id);
        if (aboutReady && about.exec() && about.next()) {
            tile.cardName = about.value(0).toString();
            tile.isTopping = about.value(1).toBool();
        } else {
            const CardDetailRecord record = source.cardById(id);
            tile.cardName = record.cardName();
            tile.isTopping = record.isTopping();
            whole[size_t(i)] = record.cardContent();
            readWhole[size_t(i)] = true;
        }
        about.finish();
    }
    // A tile needs the document's start alone: each helper streams its
    // cards' contents on its own connection, only as far as the tile reads.
    const auto readTiles = [&](int i) {
        if (stop())
            return;
        const int cardId = storeBacked ? ids.at(i) : -1;
        CardDocumentHeader::Tile header;
        std::unique_ptr<StoredContentDevice> device;
        if (!readWhole[size_t(i)])
            device = openStoredContent(ids.at(i));
        if (device) {
            header = CardDocumentHeader::tile(device.get(), box, shared, true, cardId);
        } else {
            QByteArray content = readWhole[size_t(i)] ? std::move(whole[size_t(i)])
                                                      : source.cardById(ids.at(i)).cardContent();
            whole[size_t(i)] = QByteArray();
            QBuffer buffer(&content);
            if (buffer.open(QIODevice::ReadOnly | QIODevice::Text))
                header = CardDocumentHeader::tile(&buffer, box, shared, true, cardId);
        }
        CardTileRecord &tile = tiles[size_t(i)];
        tile.frontShot = header.front;
        tile.backShot = header.back;
        tile.cardSize = header.cardSize;
        tile.databaseName = header.databaseName;
    };
    forEachIndex(n, readTiles);
    return tiles;
}

std::vector<CardTileRecord>
CardFileHandleRunnable::readStoredTiles(const QStringList &names, const QSize &box, std::vector<bool> *found,
                                        bool storeBacked)
{
    QList<int> ids;
    QList<int> at;
    QSqlQuery byName(LocalDatabase::handle());
    const bool ready =
        byName.prepare(QStringLiteral("SELECT id FROM card_detail WHERE card_name = ? LIMIT 1"));
    for (int i = 0; ready && i < names.size(); ++i) {
        byName.addBindValue(names.at(i));
        if (byName.exec() && byName.next()) {
            ids.append(byName.value(0).toInt());
            at.append(i);
        }
        byName.finish();
    }
    CardDocumentHeader::SharedPreviews shared;
    std::vector<CardTileRecord> read = readStoredTiles(ids, box, &shared, {}, storeBacked);
    std::vector<CardTileRecord> tiles(static_cast<size_t>(names.size()));
    if (found)
        found->assign(static_cast<size_t>(names.size()), false);
    for (int k = 0; k < at.size(); ++k) {
        tiles[size_t(at.at(k))] = std::move(read[size_t(k)]);
        if (found)
            (*found)[size_t(at.at(k))] = true;
    }
    return tiles;
}

void CardFileHandleRunnable::loadFolderList()
{
    RunnablePrototype::doWork();
    if (!m_cache)
        return;
    // The pages' counts first, in the same pass over the store for every
    // folder: the pages wait for them rather than counting on the GUI thread.
    {
        std::unique_ptr<CardDetailService> cards(createCardDetailService());
        m_cache->setCounts(std::make_shared<const CardCounts>(cards->cardCounts()));
    }
    const XmlDatabaseSource source(QString(), 1);
    // Cards are read from the store a few hundred at a time, each streamed
    // only as far as its tile reads, side by side on the pool.
    constexpr int kChunk = 256;
    // Cards made from one template hold one image of each preview.
    CardDocumentHeader::SharedPreviews previews;
    const auto cancelled = [this] { return isCancelRequested(); };
    for (const BaseDictionaryRecord &folder : qAsConst(m_folders)) {
        if (isCancelRequested())
            return;
        auto table = std::make_shared<FolderCardCache::Table>();
        const QList<int> ids = source.cardIdsOfFolder(folder);
        for (int from = 0; from < ids.size(); from += kChunk) {
            // A page going away asks the job to stop; its entries stay whole.
            if (isCancelRequested())
                return;
            std::vector<CardTileRecord> tiles =
                readStoredTiles(ids.mid(from, kChunk), m_previewBox, &previews, cancelled, true);
            if (isCancelRequested())
                return;
            for (CardTileRecord &tile : tiles) {
                tile.pageKind = m_pageKind;
                tile.folderName = folder.itemName();
                (tile.isTopping ? table->pinned : table->unpinned).append(std::move(tile));
            }
        }
        m_cache->insert(folder.itemName(), std::move(table));
    }
}
