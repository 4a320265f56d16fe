// The card file launcher through a file-dialog provider that answers for the
// user: proposed names and the file names an export takes from the answer,
// cancelled dialogs, an empty list, and a load that leaves every object in
// its scene in paint mode 0. Jobs run on the real pool behind the real wait
// dialog, with a real PLDB.ac1. Closing the launcher (a card tab, or the
// window at quit) during a folder list stops the job without waiting for it.
#include "documents/FileDataStreamHandle.h"

#include "LocalStoreFixture.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "documents/FolderCardCache.h"
#include "face_fixture.h"
#include "StatementGate.h"
#include "documents/CardXmlSerializer.h"
#include "documents/WaitProgressDlg.h"

#include <QApplication>
#include <QFile>
#include <QProgressBar>
#include <QSemaphore>
#include <QTimer>
#include <QThreadPool>
#include <QtTest>

#include <atomic>
#include <functional>

namespace {
struct Answers : FileDialogProvider {
    QStringList *log;
    QString save, directory;
    QStringList open;
    explicit Answers(QStringList *l) : log(l) {}
    QStringList openFileNames(const QString &caption, const QString &dir, const QString &filter) override
    {
        *log << caption + "|" + dir + "|" + filter;
        return open;
    }
    QString saveFileName(const QString &caption, const QString &proposed, const QString &filter) override
    {
        *log << caption + "|" + proposed + "|" + filter;
        return save;
    }
    QString existingDirectory(const QString &caption, const QString &dir) override
    {
        *log << caption + "|" + dir;
        return directory;
    }
};

QByteArray document(int width)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<PlaquetteDoc version=\"5 Plaquette\" width=\"" +
           QByteArray::number(width) + "\" height=\"54\" isLandscape=\"true\"/>\n";
}

// Holds the folder list job inside its first folder's entry until the test
// lets it go. The guard's time runs out only when the launcher waits for the
// job, which is the fault the close tests look for.
struct HeldCache : FolderCardCache {
    QSemaphore entered, proceed;
    std::atomic<bool> held{false};
    void insert(const QString &folderName, TablePtr table) override
    {
        FolderCardCache::insert(folderName, std::move(table));
        if (!held.exchange(true)) {
            entered.release();
            proceed.tryAcquire(1, 30000);
        }
    }
};

// Takes the pool's only thread until the test lets it go (same guard).
struct Blocker : QRunnable {
    QSemaphore running, release;
    void run() override
    {
        running.release();
        release.tryAcquire(1, 30000);
    }
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TstFileDataStreamHandle : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { m_fx.tearDown(); }
    void startsInAnExistingFolder();
    void exportOne();
    void exportMany();
    void cancelledAndEmpty();
    void saveAndLoadThroughTheDialog();
    void closeDuringFolderLoad();
    void quitWithFolderLoadQueued();
    void quitDuringDocumentLoadAppliesNothing();
    void quitDuringDocumentSaveKeepsAWholeFile();

private:
    QList<BaseDictionaryRecord> threeFolders();
    FileDataStreamHandle *launcher(Answers **answers)
    {
        m_launcher = std::make_unique<FileDataStreamHandle>();
        auto provider = std::make_unique<Answers>(&m_log);
        *answers = provider.get();
        m_launcher->setDialogProvider(std::move(provider));
        return m_launcher.get();
    }
    LocalStoreFixture m_fx;
    QStringList m_log;
    std::unique_ptr<FileDataStreamHandle> m_launcher;
};

void TstFileDataStreamHandle::init()
{
    m_log.clear();
    QVERIFY(m_fx.setUp());
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    std::unique_ptr<FolderService> folders(createFolderService());
    QVERIFY(cards->createTable(QStringLiteral("PLDB.ac1")));
    QVERIFY(folders->createTable(QStringLiteral("PLDB.ac1")));
    BaseDictionaryRecord top, sub;
    top.setItemName(QStringLiteral("User template"));
    sub.setItemName(QStringLiteral("Mine"));
    QVERIFY(folders->createFirstLevelFolder({top}));
    QVERIFY(folders->createUserFolder({sub}));
    const BaseDictionaryRecord home = folders->folderByName(QStringLiteral("User template"));
    const BaseDictionaryRecord mine = folders->folderByName(QStringLiteral("Mine"));
    for (const char *name : {"Staff", "Guest", "Visitor"})
        QVERIFY(cards->insertCard(QString::fromLatin1(name), home, mine, document(int(qstrlen(name))), 0));
}

void TstFileDataStreamHandle::startsInAnExistingFolder()
{
    QVERIFY(QFileInfo(FileDataStreamHandle::startDirectory()).isDir());
}

void TstFileDataStreamHandle::exportOne()
{
    Answers *answers = nullptr;
    FileDataStreamHandle *l = launcher(&answers);
    QTemporaryDir out;
    answers->save = out.filePath(QStringLiteral("Staff.copy.plx"));
    QVERIFY(l->exportCards({QStringLiteral("Staff")}));
    QCOMPARE(m_log, QStringList{"Export Card|" + FileDataStreamHandle::startDirectory() + "/Staff.plx|Card File(*.plx)"});
    // The base name ends at the first dot.
    QCOMPARE(readAll(out.filePath(QStringLiteral("Staff.plx"))), document(5));
    QVERIFY(!QFileInfo::exists(answers->save));
}

void TstFileDataStreamHandle::exportMany()
{
    Answers *answers = nullptr;
    FileDataStreamHandle *l = launcher(&answers);
    QTemporaryDir out;
    answers->directory = out.path();
    QVERIFY(l->exportCards({QStringLiteral("Staff"), QStringLiteral("Guest"), QStringLiteral("Visitor")}));
    QCOMPARE(m_log, QStringList{"Select a Directory|" + FileDataStreamHandle::startDirectory()});
    QCOMPARE(QDir(out.path()).entryList(QDir::Files),
             (QStringList{"Guest.plx", "Staff.plx", "Visitor.plx"}));
    QCOMPARE(readAll(out.filePath(QStringLiteral("Visitor.plx"))), document(7));
}

void TstFileDataStreamHandle::cancelledAndEmpty()
{
    Answers *answers = nullptr;
    FileDataStreamHandle *l = launcher(&answers);
    QVERIFY(!l->exportCards({}));
    QVERIFY(m_log.isEmpty());
    QVERIFY(!l->exportCards({QStringLiteral("Staff")}));
    QVERIFY(!l->exportCards({QStringLiteral("Staff"), QStringLiteral("Guest")}));
    QVERIFY(!l->exportFolder(QStringLiteral("003")));
    QVERIFY(l->selectImportFiles().isEmpty());
    QCOMPARE(m_log.size(), 4);
    QCOMPARE(m_log.last(), "Import Card|" + FileDataStreamHandle::startDirectory() + "|Cards File(*.plx *.pl)");
}

void TstFileDataStreamHandle::saveAndLoadThroughTheDialog()
{
    Answers *answers = nullptr;
    FileDataStreamHandle *l = launcher(&answers);
    CardType card;
    card.setSceneSize(QSizeF(856, 539.8));
    card.addOverlayer(2, 1);
    for (Canvas *face : card.allFaces()) {
        ScenixPrototype *o = makeObject(face, OBJ_SHAPE, SHAPE_RECT, QRectF(2, 2, 5, 5));
        face->objManage()->registerItem(o);
        face->addItem(o);
    }
    const QString path = m_fx.dir->filePath(QStringLiteral("saved.plx"));
    QVERIFY(l->saveCardToFile(path, &card));
    QVERIFY(l->saveCardToStore(QStringLiteral("Saved"), QStringLiteral("User template"), QStringLiteral("Mine"), &card));
    QCOMPARE(m_fx.sqlite3("SELECT count(*) FROM card_detail WHERE card_name='Saved';"), QStringLiteral("1"));

    for (bool fromStore : {false, true}) {
        CardType loaded;
        loaded.setSceneSize(QSizeF(856, 539.8));
        loaded.addOverlayer(2, 1);
        QVERIFY(l->loadCard(fromStore ? QStringLiteral("Saved") : path, &loaded, fromStore));
        const QList<Canvas *> faces = loaded.allFaces();
        QCOMPARE(faces.size(), 4);
        for (Canvas *face : faces) {
            const QList<ScenixPrototype *> objects = face->objManage()->objList();
            QCOMPARE(objects.size(), 1);
            QCOMPARE(objects.first()->scene(), static_cast<QGraphicsScene *>(face));
            QCOMPARE(int(objects.first()->paintMode()), 0);
        }
    }
    CardType other;
    QVERIFY(!l->loadCard(QStringLiteral("Nobody"), &other, true));
    QVERIFY(!l->saveCardToFile(m_fx.dir->filePath(QStringLiteral("no/such/dir.plx")), &card));
}

QList<BaseDictionaryRecord> TstFileDataStreamHandle::threeFolders()
{
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    std::unique_ptr<FolderService> folders(createFolderService());
    const BaseDictionaryRecord home = folders->folderByName(QStringLiteral("User template"));
    QList<BaseDictionaryRecord> result{folders->folderByName(QStringLiteral("Mine"))};
    for (const char *name : {"Second", "Third"}) {
        BaseDictionaryRecord r;
        r.setItemName(QString::fromLatin1(name));
        if (!folders->createUserFolder({r}))
            return {};
        result << folders->folderByName(r.itemName());
        if (!cards->insertCard(QStringLiteral("In ") + r.itemName(), home, result.last(), document(9), 0))
            return {};
    }
    return result;
}

void TstFileDataStreamHandle::closeDuringFolderLoad()
{
    const QList<BaseDictionaryRecord> folders = threeFolders();
    QCOMPARE(folders.size(), 3);
    auto cache = std::make_shared<HeldCache>();
    auto launcher = std::make_unique<FileDataStreamHandle>();
    launcher->loadFolderCards(1, folders, cache);
    QVERIFY(cache->entered.tryAcquire(1, 60000));
    // The tab goes while the job is inside the first folder.
    launcher.reset();
    cache->proceed.release();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
    // It stopped before the next folder; what it put in is whole.
    QCOMPARE(cache->folderNames(), QStringList{"Mine"});
    QCOMPARE(cache->table(QStringLiteral("Mine"))->unpinned.size(), 3);
    // The job has gone and let go of the cache.
    QCOMPARE(cache.use_count(), 1L);
    QCOMPARE(m_fx.sqlite3(QStringLiteral("SELECT count(*) FROM card_detail;")), QStringLiteral("5"));
}

void TstFileDataStreamHandle::quitWithFolderLoadQueued()
{
    const QList<BaseDictionaryRecord> folders = threeFolders();
    QCOMPARE(folders.size(), 3);
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    Blocker blocker;
    blocker.setAutoDelete(false);
    pool->start(&blocker);
    QVERIFY(blocker.running.tryAcquire(1, 60000));
    auto cache = std::make_shared<HeldCache>();
    auto launcher = std::make_unique<FileDataStreamHandle>();
    launcher->loadFolderCards(1, folders, cache);
    // Quitting: the window and its pages go, the pool ends, the store closes.
    launcher.reset();
    blocker.release.release();
    QVERIFY(pool->waitForDone(60000));
    pool->setMaxThreadCount(threads);
    QVERIFY(cache->folderNames().isEmpty());
    QCOMPARE(cache.use_count(), 1L);
    Tools::closeLocalDatabase();
    QCOMPARE(m_fx.sqlite3(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    QCOMPARE(m_fx.sqlite3(QStringLiteral("SELECT count(*) FROM card_detail;")), QStringLiteral("5"));
}

namespace {
// A card whose document is large: many objects on each face.
void fillCard(CardType *card, int perFace)
{
    card->setSceneSize(QSizeF(856, 539.8));
    for (Canvas *face : card->allFaces()) {
        for (int i = 0; i < perFace; ++i) {
            ScenixPrototype *o = makeObject(face, OBJ_SHAPE, SHAPE_RECT, QRectF(1 + i % 80, 1 + i % 50, 3, 3));
            face->objManage()->registerItem(o);
            face->addItem(o);
        }
    }
}

// Runs flow inside the application's loop, as the program runs it; act
// is called once the wait dialog is up and its job runs on the pool (the
// only job there): seen by the pool's active threads, not by the dialog's
// bar, whose first value may come after a short job has already ended.
// True once the dialog has seen its own job run: its bar takes its first
// value then, never before (another pool thread busy says nothing of the
// job, and the bar's range is there from the start).
bool dialogSawItsJobRun(QDialog *dialog)
{
    auto *bar = dialog->findChild<QProgressBar *>();
    return bar && bar->value() >= bar->minimum();
}

// Runs flow in the event loop and act once its wait dialog is up and ready
// says so (by default, once the pool has a thread at work).
void runInLoop(const std::function<void()> &flow, const std::function<void(QDialog *)> &act,
               const std::function<bool(QDialog *)> &ready = {})
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&poll, act, ready] {
        auto *dialog = qobject_cast<WaitProgressDlg *>(QApplication::activeModalWidget());
        if (!dialog || (ready ? !ready(dialog) : QThreadPool::globalInstance()->activeThreadCount() == 0))
            return;
        poll.stop();
        act(dialog);
    });
    poll.start(1);
    QTimer::singleShot(0, [flow] {
        flow();
        QCoreApplication::quit();
    });
    qApp->exec();
}
} // namespace

// The program quits while a stored document is read, and the read ends
// before the loop does: nothing is applied to the card, nothing is said.
void TstFileDataStreamHandle::quitDuringDocumentLoadAppliesNothing()
{
    {
        CardType big;
        fillCard(&big, 300);
        Answers *answers = nullptr;
        QVERIFY(launcher(&answers)->saveCardToStore(QStringLiteral("Big"), QStringLiteral("User template"),
                                                    QStringLiteral("Mine"), &big));
    }
    Answers *answers = nullptr;
    FileDataStreamHandle *l = launcher(&answers);
    CardType loaded;
    loaded.setSceneSize(QSizeF(856, 539.8));
    // Held as it reads the document from the store.
    StatementGate gate(m_fx.file(), "SELECT card_content FROM card_detail", 1);
    bool ok = true;
    runInLoop([&] { ok = l->loadCard(QStringLiteral("Big"), &loaded, true); },
              [&](QDialog *) {
                  QVERIFY(gate.waitUntilHeld(120000));
                  QCoreApplication::quit();
                  gate.open();
                  QVERIFY(QThreadPool::globalInstance()->waitForDone(120000));
              });
    QVERIFY(!ok);
    QVERIFY(m_log.isEmpty());
    for (Canvas *face : loaded.allFaces())
        QVERIFY(face->objManage()->objList().isEmpty());
}

// The program quits while a large card is written to a file over an older
// one: the flow returns once the job has ended (the card it reads is still
// there), says nothing, and the path holds a whole document.
void TstFileDataStreamHandle::quitDuringDocumentSaveKeepsAWholeFile()
{
    Answers *answers = nullptr;
    FileDataStreamHandle *l = launcher(&answers);
    const QString path = m_fx.dir->filePath(QStringLiteral("big.plx"));
    std::unique_ptr<CardType> card;
    bool ok = true;
    bool acted = false;
    int objects = 1000;
    // A write that a loaded machine ran through before the quit could land
    // says nothing of it: the next try writes a card twice as large.
    while (!acted && objects < 32000) {
        objects *= 2;
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write(document(5));
        old.close();
        card = std::make_unique<CardType>();
        fillCard(card.get(), objects);
        runInLoop([&] { ok = l->saveCardToFile(path, card.get()); },
                  [&](QDialog *) {
                      acted = true;
                      QCoreApplication::quit();
                  },
                  dialogSawItsJobRun);
    }
    QVERIFY(acted);
    // The page goes with its card as the program ends.
    card.reset();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(120000));
    QVERIFY(m_log.isEmpty());
    QCOMPARE(QDir(m_fx.dir->path()).entryList({QStringLiteral("big.plx*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("big.plx")});
    // The write was not stopped: the new document is there, whole.
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(CardXmlSerializer::countItems(&written), 2 * objects);
    QVERIFY(written.seek(0));
    CardXmlSerializer reader(nullptr, false, DatabaseInfo(), path, QString(), QString(), QString(),
                             CardXmlSerializer::RenderedPreviews);
    QVERIFY(reader.checkDocument(&written));
    // And it is said to be saved.
    QVERIFY(ok);
}

QTEST_MAIN(TstFileDataStreamHandle)
#include "tst_file_data_stream_handle.moc"
