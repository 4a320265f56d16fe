// The card file launcher through a file-dialog provider that answers for the
// user: proposed names and the file names an export takes from the answer,
// cancelled dialogs, an empty list, and a load that leaves every object in
// its scene in paint mode 0. Jobs run on the real pool behind the real wait
// dialog, with a real PLDB.ac1.
#include "documents/FileDataStreamHandle.h"

#include "LocalStoreFixture.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "face_fixture.h"

#include <QFile>
#include <QtTest>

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

private:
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

QTEST_MAIN(TstFileDataStreamHandle)
#include "tst_file_data_stream_handle.moc"
