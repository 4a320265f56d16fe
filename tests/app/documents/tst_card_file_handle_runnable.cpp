// The card file job in its six dialog modes against a real PLDB.ac1, the
// store checked with the sqlite3 command: imports (card documents by every
// choice, older stream files), exports (file names, clashing directories,
// names that must not become paths), loads and saves with their totals.
// Jobs run on the global pool; the test waits for each job's own finish.
#include "documents/CardFileHandleRunnable.h"
#include "documents/CardStreamReader.h"
#include "documents/CardXmlSerializer.h"
#include "documents/CardXmlValues.h"
#include "documents/FolderCardCache.h"

#include "LocalStoreFixture.h"
#include "../NoiseImage.h"
#include "common/tools/Tools.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "face_fixture.h"

#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"
#include "scenix/zintwrapper.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

namespace {
// A file that can't be opened reads as empty, so a contains() check on it fails, while a negated
// contains() check would pass. saveAndLoad therefore checks the start of the file before it looks
// for something absent.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed open ends just this helper: QVERIFY records the failure and returns from here, and the
// calling test runs on. The file is flushed and closed when f goes out of scope, so a job started
// afterwards sees the whole content.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The width serves as a marker that tells documents apart once stored: 77 is written as
// width="77", which the SQL and the file checks search for. The lines end in CR LF on purpose,
// because importCardDocument checks that the stored copy has lost the CR.
QByteArray cardDocument(double width)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                      "<PlaquetteDoc version=\"5 Plaquette\" width=\"") +
           QByteArray::number(width) + "\" height=\"54\" isLandscape=\"true\">\r\n</PlaquetteDoc>\r\n";
}

// A card document with the previews given, as the writer stores them.
QByteArray cardWithPreviews(const QImage &front, const QImage &back)
{
    // The declaration line is 56 bytes long with its newline, and folderListPreviews cuts it off
    // with mid(56) to put a comment in its place. A change to that line needs the same change
    // there.
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<PlaquetteDoc version=\"5 Plaquette\" width=\"85.6\" height=\"54\" isLandscape=\"true\">"
                      "<screenShot><frontScreenShot>")
        + CardXmlValues::imageText(front).toLatin1() + "</frontScreenShot><backScreenShot>"
        + CardXmlValues::imageText(back).toLatin1()
        + "</backScreenShot></screenShot><DatabaseInfo><DB_Name>Staff</DB_Name></DatabaseInfo></PlaquetteDoc>\n";
}

// The product wraps modulo 2^32, and since the factor is odd, different seeds stay different start
// values. Equal seeds give the same picture again, so cards can share a preview or differ in it by
// choice.
QImage noisePreview(int w, int h, quint32 seed, bool opaque)
{
    return noiseImage(w, h, seed * 2654435761u + 1, 0x00ffffffu, opaque ? 0xff000000u : 0x80000000u);
}

// Runs the job on the global pool and waits for its own finish.
bool runJob(CardFileHandleRunnable &job)
{
    // The job sits on the caller's stack, so the pool must not delete it and the caller must not
    // return while it runs; hence the wait right after the start. A timeout and a failed job both
    // come back as false.
    QThreadPool::globalInstance()->start(&job);
    return job.waitForFinished(120000) && !job.isFailed();
}

// Puts n small rectangles on a face, each shifted one unit to the right. The tests add up these n
// to get the totals a save or load must report.
void addObjects(Canvas *face, int n)
{
    for (int i = 0; i < n; ++i) {
        ScenixPrototype *o = makeObject(face, OBJ_SHAPE, SHAPE_RECT, QRectF(1 + i, 1, 5, 5));
        // Registering and adding are both needed here: the counts in the tests are read from
        // objManage()->objList(), while addItem() puts the object on the face itself.
        face->objManage()->registerItem(o);
        face->addItem(o);
    }
}
} // namespace

// QtTest calls init() and cleanup() around each test function and each data row, so a test starts
// from a fresh store with one card, Badge, and may change it freely. The stream fixtures are the
// exception: they stay for the life of the object.
class TstCardFileHandleRunnable : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void importCardDocument_data();
    void importCardDocument();
    void importReplaceKeepsTheCardWhenTheInsertFails();
    void importUnreadableFiles_data();
    void importUnreadableFiles();
    void importLegacyStream();
    void legacyObjects();
    void exportCards();
    void exportFolderGroup();
    void saveAndLoad();
    void saveWritesTheObjectsOfItsPreparation();
    void loadCountsTheChildrenOfTheFacesItFills_data();
    void loadCountsTheChildrenOfTheFacesItFills();
    void folderList();
    void folderListPreviews();

private:
    // Gives the path of a stream fixture without checking that it exists; init() relies on that
    // when it asks whether v3 has been written yet.
    QString fixtures(const QString &name) const { return m_legacy.filePath(name + QStringLiteral(".pl")); }
    void makeLegacyFixtures();
    // The result is text in sqlite3's list form, columns parted by | and rows by line breaks,
    // which is why the expected values are written like Badge|77|1.
    QString sql(const QString &q) const { return m_fx.sqlite3(q); }

    LocalStoreFixture m_fx;
    // Lives as long as the test object, so the Python writer has to run once and not for each
    // test.
    QTemporaryDir m_legacy;
    // The first-level folder and the user folder that hold Badge, read again from the store in
    // each init() because every store is new.
    BaseDictionaryRecord m_home, m_mine;
};

// Order matters: the tables come first, then the folders, then the card that refers to both of
// them. A QVERIFY that fails in init() makes QtTest skip the test function itself.
void TstCardFileHandleRunnable::init()
{
    QVERIFY(m_fx.setUp());
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    std::unique_ptr<FolderService> folders(createFolderService());
    QVERIFY(cards->createTable(QStringLiteral("PLDB.ac1")));
    QVERIFY(folders->createTable(QStringLiteral("PLDB.ac1")));
    BaseDictionaryRecord top, sub;
    top.setItemName(Tools::userTemplateFolderName());
    sub.setItemName(QStringLiteral("Mine"));
    QVERIFY(folders->createFirstLevelFolder({top}));
    QVERIFY(folders->createUserFolder({sub}));
    // The records built above carry just a name. The ones read back also hold what the store gave
    // them, and the tests use their id(), typeCode() and typeName().
    m_home = folders->folderByName(Tools::userTemplateFolderName());
    m_mine = folders->folderByName(QStringLiteral("Mine"));
    // This is the starting state the tests count from: one card, width 10, with the last argument,
    // 1, showing up as is_topping. An import that must store nothing leaves exactly this row.
    QVERIFY(cards->insertCard(QStringLiteral("Badge"), m_home, m_mine, cardDocument(10), 1));
    // The v3 file stands for the whole set, since one run of the writer makes the fixtures
    // together.
    if (!QFileInfo::exists(fixtures(QStringLiteral("v3"))))
        makeLegacyFixtures();
}

void TstCardFileHandleRunnable::cleanup()
{
    m_fx.tearDown();
}

// The old streams are written by a Python script. It gets the target directory and a font as hex
// text, because the bytes of a QFont in a QDataStream are Qt's own format and are best produced by
// Qt itself.
void TstCardFileHandleRunnable::makeLegacyFixtures()
{
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    QByteArray fontBytes;
    {
        // The inner block ends the stream before fontBytes is turned into hex.
        QDataStream out(&fontBytes, QIODevice::WriteOnly);
        out << font;
    }
    QProcess writer;
    // PYTHON and LEGACY_STREAM_WRITER have to be macros that expand to string literals, or
    // QStringLiteral does not compile.
    writer.start(QStringLiteral(PYTHON),
                 {QStringLiteral(LEGACY_STREAM_WRITER), m_legacy.path(), QString::fromLatin1(fontBytes.toHex())});
    QVERIFY(writer.waitForFinished(60000));
    QVERIFY2(writer.exitCode() == 0, writer.readAllStandardError().constData());
}

void TstCardFileHandleRunnable::importCardDocument_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("expected"); // card_name|width marker|topping, one row a line
    const QString kept = QStringLiteral("Badge|10|1");
    // The row that must survive when an import adds a card or stores nothing. The imported
    // document has width 77, so the middle column shows which content a row holds.
    QTest::newRow("5 adds") << 5 << "new.plx" << kept + "\nBadge|77|0";
    QTest::newRow("3 adds") << 3 << "new.plx" << kept + "\nBadge|77|0";
    // Choices 1 and 2 differ in the last column. Choice 1 puts the new content into the existing
    // row, which stays pinned (Badge|77|1); choice 2 swaps the card for a new one, which is not
    // pinned (Badge|77|0). For choice 1 the file is called Badge.plx, because the card is found by
    // the file's name.
    QTest::newRow("1 replaces the content of the file's name") << 1 << "Badge.plx" << "Badge|77|1";
    QTest::newRow("2 replaces the card") << 2 << "new.plx" << "Badge|77|0";
    QTest::newRow("4 stores nothing") << 4 << "new.plx" << kept;
    QTest::newRow("0 stores nothing") << 0 << "new.plx" << kept;
}

void TstCardFileHandleRunnable::importCardDocument()
{
    QFETCH(int, choice);
    QFETCH(QString, fileName);
    QFETCH(QString, expected);
    const QString path = m_fx.dir->filePath(fileName);
    writeFile(path, cardDocument(77));
    CardFileHandleRunnable job(0, QStringLiteral("Badge"), nullptr, path, m_home.itemName(), m_mine.itemName());
    job.setChoice(choice);
    QVERIFY(runJob(job));
    // The count reaches 1 of 1 for the choices that store nothing too: declining to store is a
    // finished step, not a failure.
    QCOMPARE(job.total(), 1);
    QCOMPARE(job.currentCount(), 1);
    // A width other than 77 is shown as 10, so the column answers just whether this is the
    // imported content. Ordering by id puts the old row before the one added.
    QCOMPARE(sql("SELECT card_name, CASE WHEN instr(card_content,'width=\"77\"') THEN 77 ELSE 10 END, is_topping"
                 " FROM card_detail ORDER BY id;"),
             expected);
    if (choice == 5) {
        // Stored as read in text mode: CR LF became LF.
        QCOMPARE(sql("SELECT instr(card_content, char(13)) FROM card_detail WHERE id = (SELECT max(id) FROM card_detail);"),
                 QStringLiteral("0"));
    }
}

void TstCardFileHandleRunnable::importReplaceKeepsTheCardWhenTheInsertFails()
{
    // A trigger makes every insert fail: the delete is rolled back with it.
    QVERIFY(LocalStoreFixture::exec(QStringLiteral(
        "CREATE TRIGGER no_insert BEFORE INSERT ON card_detail BEGIN SELECT RAISE(ABORT, 'full'); END;")));
    const QString path = m_fx.dir->filePath(QStringLiteral("new.plx"));
    writeFile(path, cardDocument(77));
    CardFileHandleRunnable job(0, QStringLiteral("Badge"), nullptr, path, m_home.itemName(), m_mine.itemName());
    // Choice 2 deletes the old card and then inserts the new one. RAISE(ABORT) undoes just the
    // statement that failed, so the delete before it is taken back only if the job rolls back the
    // transaction around both.
    job.setChoice(2);
    QVERIFY(!runJob(job));
    // Badge with width 10 is still the one row, so the delete did not outlive the failed insert.
    QCOMPARE(sql("SELECT card_name, instr(card_content,'width=\"10\"') > 0 FROM card_detail;"),
             QStringLiteral("Badge|1"));
}

void TstCardFileHandleRunnable::importUnreadableFiles_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("missing file") << "";
    QTest::newRow("stream without the mark") << "lowercase";
    QTest::newRow("stream too old") << "beta";
    QTest::newRow("stream breaking off at kind 0") << "kind0";
    // The names fifo and dir stand for no stream fixture; the test builds both itself in the
    // store's directory. They end in .plx, so the name alone doesn't tell them from a card file.
    QTest::newRow("FIFO named .plx") << "fifo";
    QTest::newRow("directory named .plx") << "dir";
}

void TstCardFileHandleRunnable::importUnreadableFiles()
{
    QFETCH(QString, fixture);
    QString path = fixture.isEmpty() ? m_fx.dir->filePath(QStringLiteral("none.plx")) : fixtures(fixture);
    if (fixture == QLatin1String("fifo")) {
        // Nobody writes to it: opened, it would block the job for ever.
        path = m_fx.dir->filePath(QStringLiteral("pipe.plx"));
        // mkfifo is a POSIX call and takes the path in the file system's own encoding, hence
        // encodeName(). The test needs a platform that has it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (fixture == QLatin1String("dir")) {
        path = m_fx.dir->filePath(QStringLiteral("folder.plx"));
        QVERIFY(QDir().mkpath(path));
    }
    // The card name is new and choice 5 would add a card, so anything wrongly stored shows up as a
    // second row in the count below.
    CardFileHandleRunnable job(0, QStringLiteral("Other"), nullptr, path, m_home.itemName(), m_mine.itemName());
    job.setChoice(5);
    QVERIFY(!runJob(job));
    QCOMPARE(sql("SELECT count(*) FROM card_detail;"), QStringLiteral("1"));
}

void TstCardFileHandleRunnable::importLegacyStream()
{
    // Converted and stored under the card name, replacing that card in place.
    CardFileHandleRunnable job(0, QStringLiteral("Badge"), nullptr, fixtures(QStringLiteral("v3")),
                               m_home.itemName(), m_mine.itemName());
    // For a card document choice 5 adds a second card. For an old stream it does not: the count
    // further down is still 1, and the row keeps its pin.
    job.setChoice(5);
    QVERIFY(runJob(job));
    // The pool read the stream as data; the card, a scene of its own, is
    // built and stored on this thread.
    QCOMPARE(sql("SELECT instr(card_content, '<DB_Name>staff.db</DB_Name>') > 0 FROM card_detail;"), QStringLiteral("0"));
    // The second half of the import. It has to follow the finished job and run on the thread that
    // owns the scene; until then the store still holds the old content, as the check above shows.
    QVERIFY(job.finishOnGuiThread());
    // The columns read: one card, still pinned, the stream's database name present, and no clear
    // password element. 1|1|1|0 also proves that the conversion replaced Badge and did not add to
    // it.
    QCOMPARE(sql("SELECT count(*), is_topping, instr(card_content, '<DB_Name>staff.db</DB_Name>') > 0,"
                 " instr(card_content, '<passwd>pw</passwd>') FROM card_detail;"),
             QStringLiteral("1|1|1|0"));
    // The clear password of the stream is written protected and reads back.
    CardType card;
    CardXmlSerializer reader(&card, false, DatabaseInfo(), QString(), QStringLiteral("Badge"), QString(), QString(),
                             2);
    // The item count is asked for before anything is read into the card, and it must agree with
    // the four objects found on the front face afterwards.
    QCOMPARE(reader.countStoreItems(), 4);
    QVERIFY(reader.readFromStore(nullptr));
    QCOMPARE(card.databaseInfo().passwd, QStringLiteral("pw"));
    QCOMPARE(card.frontCanvas()->objManage()->objList().size(), 4);
    QCOMPARE(card.frontCanvas()->screenshot().size(), QSize(4, 3));
    QCOMPARE(card.cardSize(), QSizeF(54, 86));
}

// Reads the streams directly, with no job and no store in between, so that a wrong value here
// points at the stream reader and not at the conversion or the saving.
void TstCardFileHandleRunnable::legacyObjects()
{
    {
        CardStreamReader missing(m_fx.dir->filePath(QStringLiteral("none.pl")));
        // read() gives 0 for a stream taken in full. The two other results pinned here are 27 for
        // a file that isn't there and 26 for the kind13 stream, whose front face is left without
        // objects.
        QCOMPARE(missing.read(), 27);
        CardStreamReader cut(fixtures(QStringLiteral("kind13")));
        QCOMPARE(cut.read(), 26);
        QVERIFY(cut.card()->frontCanvas()->objManage()->objList().isEmpty());
    }
    CardStreamReader v3(fixtures(QStringLiteral("v3")));
    QCOMPARE(v3.read(), 0);
    QVERIFY(v3.hasDatabase());
    QCOMPARE(v3.databaseInfo().DB_Name, QStringLiteral("staff.db"));
    QCOMPARE(v3.databaseInfo().port, 1433);
    CardType *card = v3.card();
    QCOMPARE(card->orientation(), 1); // the back face's values remain
    QCOMPARE(card->frontCanvas()->backgroundColor(), QColor(0x11, 0x22, 0x33));
    QVERIFY(!card->backCanvas()->isColorMode());
    const QList<ScenixPrototype *> objects = card->frontCanvas()->objManage()->objList();
    QCOMPARE(objects.size(), 4); // the kind-6 record makes none
    // The list keeps the order of the records: line, text, picture, barcode. The checks on
    // versions 4 and 2 rely on the same positions, 3 for the barcode and 1 for the text.
    ScenixPrototype *line = objects.at(0);
    QCOMPARE(line->objID(), QStringLiteral("line1"));
    // A level line has a height of 0, so its rectangle is 20 wide and flat; QRectF compares the
    // four numbers and doesn't mind that it is empty.
    QCOMPARE(QRectF(line->phyX(), line->phyY(), line->phyWidth(), line->phyHeight()), QRectF(10, 5, 20, 0));
    QVERIFY(!line->isPrint());
    // qobject_cast gives null for an object of another class, so the QVERIFY after each cast both
    // checks the kind and guards the calls that follow.
    auto *text = qobject_cast<ScenixText *>(objects.at(1));
    QVERIFY(text);
    QCOMPARE(text->fontText(), QStringLiteral("Hello 你好"));
    QCOMPARE(text->fontSpacing(), 120.0);
    auto *picture = qobject_cast<ScenixPicture *>(objects.at(2));
    QVERIFY(picture);
    QCOMPARE(picture->pictureTable(), QStringLiteral("people"));
    auto *bar3 = qobject_cast<ScenixBarcode *>(objects.at(3));
    QVERIFY(bar3);
    QCOMPARE(bar3->contentText(), QStringLiteral("12345678"));
    // The object's opacity goes into the bar colour's alpha; the colour is the block's.
    QCOMPARE(bar3->zintWrapper()->getProperties().fgColor.rgb() & 0xffffffu, 0x112233u);

    // Version 4 keeps its symbol block's colours and input mode.
    CardStreamReader v4(fixtures(QStringLiteral("v4")));
    QCOMPARE(v4.read(), 0);
    QVERIFY(!v4.hasDatabase());
    auto *bar4 = qobject_cast<ScenixBarcode *>(v4.card()->frontCanvas()->objManage()->objList().at(3));
    QVERIFY(bar4);
    // The mask drops the top byte, so just red, green and blue are compared. The expected values
    // come from the stream's own block, unlike version 3 above.
    QCOMPARE(bar4->zintWrapper()->getProperties().fgColor.rgb() & 0xffffffu, 0x123456u);
    QCOMPARE(bar4->zintWrapper()->getProperties().bgColor.rgb() & 0xffffffu, 0xfedcbau);
    QCOMPARE(int(bar4->zintWrapper()->inputMode()), 3);
    QCOMPARE(bar4->symbology(), 58);

    // Version 2: no geometry, an empty database name binds nothing.
    CardStreamReader v2(fixtures(QStringLiteral("v2")));
    QCOMPARE(v2.read(), 0);
    QVERIFY(!v2.hasDatabase());
    ScenixPrototype *text2 = v2.card()->frontCanvas()->objManage()->objList().at(1);
    QCOMPARE(QPointF(text2->phyX(), text2->phyY()), QPointF(0, 0));
}

void TstCardFileHandleRunnable::exportCards()
{
    {
        std::unique_ptr<CardDetailService> cards(createCardDetailService());
        // The extra block gives the service back before a job starts work on the same store.
        QVERIFY(cards->insertCard(QStringLiteral("Staff"), m_home, m_mine, cardDocument(20), 0));
    }
    QTemporaryDir out;
    // The missing middle name no longer shifts the names after it.
    CardFileHandleRunnable job(1, QString(), nullptr, QString(), QString(), QString());
    job.setDirectory(out.path());
    // Card names and file names belong together by position. Here Nobody has no card; if the cards
    // found were packed together first, Staff would land in nobody.plx.
    job.setCardNames({QStringLiteral("Badge"), QStringLiteral("Nobody"), QStringLiteral("Staff")});
    job.setFileNames({QStringLiteral("badge"), QStringLiteral("nobody"), QStringLiteral("staff")});
    // One missing card makes the job fail as a whole but does not stop it: the cards before and
    // after are written, and the counts say 2 of 3.
    QVERIFY(!runJob(job)); // one card was not there
    QCOMPARE(job.total(), 3);
    QCOMPARE(job.currentCount(), 2);
    QVERIFY(readAll(out.filePath(QStringLiteral("badge.plx"))).contains("width=\"10\""));
    QVERIFY(readAll(out.filePath(QStringLiteral("staff.plx"))).contains("width=\"20\""));
    QVERIFY(!QFileInfo::exists(out.filePath(QStringLiteral("nobody.plx"))));

    CardFileHandleRunnable both(1, QString(), nullptr, QString(), QString(), QString());
    both.setDirectory(out.path());
    both.setCardNames({QStringLiteral("Badge"), QStringLiteral("Staff")});
    // Two cards with the same file name go to the same file, and the later one stays: same.plx
    // holds width 20, which is Staff. No number is added here, unlike for the directories of a
    // folder export.
    both.setFileNames({QStringLiteral("same"), QStringLiteral("same")});
    QVERIFY(runJob(both));
    QVERIFY(readAll(out.filePath(QStringLiteral("same.plx"))).contains("width=\"20\""));

    // Names that are not plain file names never become paths.
    for (const QString &bad : {QStringLiteral("../escape"), QStringLiteral(".."), QString(), QStringLiteral("a/b")}) {
        CardFileHandleRunnable unsafe(1, QString(), nullptr, QString(), QString(), QString());
        const QString inner = out.filePath(QStringLiteral("inner"));
        // The directory a exists on purpose. Taken as a path, a/b would give inner/a/b.plx and
        // ../escape would give escape.plx one level up; both places could be written to, so just a
        // refusal by the job keeps them empty.
        QVERIFY(QDir().mkpath(inner + QStringLiteral("/a")));
        unsafe.setDirectory(inner);
        unsafe.setCardNames({QStringLiteral("Badge")});
        unsafe.setFileNames({bad});
        QVERIFY2(!runJob(unsafe), qPrintable(bad));
        QVERIFY(!QFileInfo::exists(out.filePath(QStringLiteral("escape.plx"))));
        QVERIFY(QDir(inner).entryList(QDir::Files).isEmpty());
        QVERIFY(QDir(inner + QStringLiteral("/a")).entryList(QDir::Files).isEmpty());
    }

    CardFileHandleRunnable none(1, QString(), nullptr, QString(), QString(), QString());
    none.setDirectory(out.path());
    none.setCardNames({QStringLiteral("Nobody")});
    none.setFileNames({QStringLiteral("x")});
    QVERIFY(!runJob(none));
}

void TstCardFileHandleRunnable::exportFolderGroup()
{
    QTemporaryDir out;
    CardFileHandleRunnable empty(2, QString(), nullptr, QString(), QString(), QString());
    empty.setDirectory(out.path());
    empty.setFolderTypeCode(QStringLiteral("002"));
    // A group that yields nothing counts as a failure, and the target stays bare: the type's
    // directory isn't created ahead of time.
    QVERIFY(!runJob(empty));
    QVERIFY(QDir(out.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    const QString typeDir = out.path() + QLatin1Char('/') + m_mine.typeName();
    // With an empty type name the path would lose its middle level, and the directories made below
    // would sit in the wrong place.
    QVERIFY(!m_mine.typeName().isEmpty());
    QVERIFY(QDir().mkpath(typeDir + QStringLiteral("/Mine")));
    // Mine and Mine(1) are both taken, so the export has to go on to the first free name, Mine(2),
    // and must not write into a directory that is already there.
    QVERIFY(QDir().mkpath(typeDir + QStringLiteral("/Mine(1)")));
    CardFileHandleRunnable job(2, QString(), nullptr, QString(), QString(), QString());
    job.setDirectory(out.path());
    job.setFolderTypeCode(m_mine.typeCode());
    QVERIFY(runJob(job));
    QCOMPARE(job.currentCount(), 1);
    QVERIFY(readAll(typeDir + QStringLiteral("/Mine(2)/Badge.plx")).contains("width=\"10\""));
}

void TstCardFileHandleRunnable::saveAndLoad()
{
    CardType card;
    card.setSceneSize(QSizeF(856, 539.8));
    // One call adds layer 3 on both sides of the card, which is why index 0 works for
    // frontOverlayer() and backOverlayer() alike.
    card.addOverlayer(3, 1);
    addObjects(card.frontCanvas(), 3);
    addObjects(card.backCanvas(), 2);
    addObjects(card.frontOverlayer(0), 1);
    addObjects(card.backOverlayer(0), 4);

    CardFileHandleRunnable toStore(4, QStringLiteral("Fresh"), &card, QString(), m_home.itemName(), m_mine.itemName());
    // Has to come before the job is started: it copies what the pool thread will write, so the job
    // doesn't touch the live faces.
    toStore.prepareOnGuiThread();
    QVERIFY(runJob(toStore));
    // 3 + 2 + 1 + 4 objects over the four faces make 10, and the count must arrive at the same
    // number.
    QCOMPARE(toStore.total(), 10);
    QCOMPARE(toStore.currentCount(), 10);
    // A card saved for the first time goes into the folder named by the last argument and isn't
    // pinned.
    QCOMPARE(sql(QStringLiteral("SELECT secondary_folder_id, is_topping FROM card_detail WHERE card_name='Fresh';")),
             QStringLiteral("%1|0").arg(m_mine.id()));

    const QString path = m_fx.dir->filePath(QStringLiteral("fresh.plx"));
    CardFileHandleRunnable toFile(5, QString(), &card, path, QString(), QString());
    toFile.prepareOnGuiThread();
    QVERIFY(runJob(toFile));

    // Also shows that the file could be read at all; without it the next check would pass on an
    // empty result.
    QVERIFY(readAll(path).startsWith("<?xml"));
    // Both previews were rendered.
    QVERIFY(!readAll(path).contains("<frontScreenShot></frontScreenShot>"));

    // The same card is loaded from the store by its name and then from the file by its path. Both
    // values are given to the job each time, and setFromStore() decides which one counts.
    for (bool fromStore : {true, false}) {
        CardType loaded;
        // The layer must be on the card before the load. Without it the overlay surfaces would
        // find no face, and the count would end at 5 of 10.
        loaded.addOverlayer(3, 1);
        CardFileHandleRunnable load(3, QStringLiteral("Fresh"), &loaded, path, QString(), QString());
        load.setFromStore(fromStore);
        QVERIFY(runJob(load));
        QCOMPARE(load.total(), 10);
        QCOMPARE(load.currentCount(), 10);
        // The pool thread read data only: neither the card nor a face's
        // scene was touched from there.
        QVERIFY(loaded.frontCanvas()->objManage()->objList().isEmpty());
        QVERIFY(loaded.frontCanvas()->screenshot().isNull());
        // Builds the objects from the data the job read, and must run on the card's own thread
        // after the job has finished. The count was already 10 before this step.
        QVERIFY(load.applyLoaded());
        QCOMPARE(loaded.backOverlayer(0)->objManage()->objList().size(), 4);
        // The height is the tighter limit: 154 / 539.8 is about 0.285, against 260 / 856, about
        // 0.304. The width becomes 856 x 0.285, which is 244.
        QCOMPARE(loaded.frontCanvas()->screenshot().size(), QSize(244, 154)); // 856 x 539.8 fitted into 260 x 154
        for (ScenixPrototype *o : loaded.frontCanvas()->objManage()->objList())
            QCOMPARE(o->thread(), loaded.thread());
    }

    CardType other;
    CardFileHandleRunnable missing(3, QStringLiteral("Nobody"), &other, QString(), QString(), QString());
    QVERIFY(!runJob(missing));
    // After a failed load there is nothing to apply, and the false result tells the caller so.
    QVERIFY(!missing.applyLoaded());
    CardFileHandleRunnable nowhere(5, QString(), &card, m_fx.dir->filePath(QStringLiteral("no/dir.plx")), QString(),
                                   QString());
    QVERIFY(!runJob(nowhere));

    // Without a card the load and save steps do nothing.
    CardFileHandleRunnable idle(4, QStringLiteral("X"), nullptr, QString(), QString(), QString());
    // Not started through runJob(), because the question is another one: a job with nothing to do
    // must still report that it is finished, or whoever waits for it would hang, while isStarted()
    // stays false.
    QThreadPool::globalInstance()->start(&idle);
    QVERIFY(idle.waitForFinished(60000));
    QVERIFY(!idle.isStarted());
}

void TstCardFileHandleRunnable::loadCountsTheChildrenOfTheFacesItFills_data()
{
    QTest::addColumn<QList<int>>("layers");
    // This is the value the count must reach, not the total. With both layers it is 11, and it
    // falls as layers are missing, while the total stays at 8 in the three rows.
    QTest::addColumn<int>("counted");
    // front: 2 items and a note; back: 1 item; layer 3: 3 items; layer 7: 4.
    QTest::newRow("every surface has its face") << QList<int>{3, 7} << 2 + 1 + 1 + 3 + 4;
    // The four children of layer 7 find no face, so 11 drops to 7.
    QTest::newRow("a layer the card lacks") << QList<int>{3} << 2 + 1 + 1 + 3;
    QTest::newRow("no layers") << QList<int>{} << 2 + 1 + 1;
}

// The bar of a load counts one step after each child of a surface it reads
// into a face; a surface no face takes is skipped uncounted. The total sums
// every surface's itemCount as written.
void TstCardFileHandleRunnable::loadCountsTheChildrenOfTheFacesItFills()
{
    QFETCH(QList<int>, layers);
    QFETCH(int, counted);
    const QString path = m_fx.dir->filePath(QStringLiteral("counted.plx"));
    writeFile(path, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                    "<PlaquetteDoc version=\"5 Plaquette\" width=\"85.6\" height=\"54\" isLandscape=\"true\">\n"
                    "<surface itemCount=\"2\" layerId=\"-1\" surfaceId=\"front\">"
                    "<item shapeType=\"1\"/><note/><item shapeType=\"2\"/></surface>\n"
                    "<surface itemCount=\"3\" layerId=\"3\" surfaceId=\"front_P\">"
                    "<item shapeType=\"1\"/><item shapeType=\"1\"/><item shapeType=\"1\"/></surface>\n"
                    "<surface itemCount=\"1\" layerId=\"-1\" surfaceId=\"back\"><item shapeType=\"1\"/></surface>\n"
                    "<surface itemCount=\"4\" layerId=\"7\" surfaceId=\"back_UV\"><item shapeType=\"1\"/>"
                    "<item shapeType=\"1\"/><item shapeType=\"1\"/><item shapeType=\"1\"/></surface>\n"
                    "<surface itemCount=\"-2\" layerId=\"9\" surfaceId=\"front_H\"/>\n"
                    "</PlaquetteDoc>\n");
    CardType loaded;
    for (int id : layers)
        loaded.addOverlayer(id, 1);
    CardFileHandleRunnable load(3, QString(), &loaded, path, QString(), QString());
    load.setFromStore(false);
    QVERIFY(runJob(load));
    QCOMPARE(load.currentCount(), counted);
    // The attributes are summed as they stand, even the -2 of the layer 9 surface: 8 in all. The
    // front surface claims 2 but has three children, so with both layers the count ends at 11,
    // above the total. Code that shows the progress has to cope with that.
    QCOMPARE(load.total(), 2 + 3 + 1 + 4 - 2);
    QVERIFY(load.applyLoaded());
    // The note was counted as a step but makes no object, so the face ends up with the two items.
    QCOMPARE(loaded.frontCanvas()->objManage()->objList().size(), 2);
}

// A save job on the pool reads the objects copied when it was prepared on
// the GUI thread, never a face's own list, which the GUI thread may change
// (or detach, by iterating it) while the job runs.
void TstCardFileHandleRunnable::saveWritesTheObjectsOfItsPreparation()
{
    CardType card;
    card.setSceneSize(QSizeF(856, 539.8));
    card.addOverlayer(3, 1);
    addObjects(card.frontCanvas(), 3);
    addObjects(card.backOverlayer(0), 2);
    const QString path = m_fx.dir->filePath(QStringLiteral("prepared.plx"));
    CardFileHandleRunnable save(5, QString(), &card, path, QString(), QString());
    // The copy is taken here, with 3 + 2 objects on the faces. The two objects added next bring
    // the live card to 7, but the job must go on with 5.
    save.prepareOnGuiThread();
    addObjects(card.frontCanvas(), 1);
    addObjects(card.backOverlayer(0), 1);
    QVERIFY(runJob(save));
    QCOMPARE(save.total(), 5);

    CardType loaded;
    loaded.addOverlayer(3, 1);
    CardFileHandleRunnable load(3, QString(), &loaded, path, QString(), QString());
    load.setFromStore(false);
    QVERIFY(runJob(load));
    QVERIFY(load.applyLoaded());
    // The loaded card has 3 and 2 objects, not 4 and 3, so the file itself was written from the
    // copy and not just the total.
    QCOMPARE(loaded.frontCanvas()->objManage()->objList().size(), 3);
    QCOMPARE(loaded.backOverlayer(0)->objManage()->objList().size(), 2);
}

void TstCardFileHandleRunnable::folderList()
{
    QList<BaseDictionaryRecord> folders;
    {
        std::unique_ptr<CardDetailService> cards(createCardDetailService());
        std::unique_ptr<FolderService> service(createFolderService());
        // The order of this list fixes the indexes used below: folders[0] is Two, folders[2] is
        // Five and folders[3] is Many. None gets no cards, so an empty folder is covered too.
        for (const char *name : {"Two", "None", "Five", "Many"}) {
            BaseDictionaryRecord r;
            r.setItemName(QString::fromLatin1(name));
            QVERIFY(service->createUserFolder({r}));
            folders << service->folderByName(QString::fromLatin1(name));
        }
        QVERIFY(cards->insertCard(QStringLiteral("t1"), m_home, folders[0], cardDocument(30), 1));
        QVERIFY(cards->insertCard(QStringLiteral("t2"), m_home, folders[0], cardDocument(31), 1));
        // f1 to f5 get the widths 41 to 45. Just f5 is pinned, and f3 holds bytes that are not
        // XML, which must not cost the folder its other cards.
        for (int i = 1; i <= 5; ++i)
            QVERIFY(cards->insertCard(QStringLiteral("f%1").arg(i), m_home, folders[2],
                                      i == 3 ? QByteArray("not a card") : cardDocument(40 + i), i == 5));
        // More cards than are decoded side by side at once.
        for (int i = 1; i <= 75; ++i)
            QVERIFY(cards->insertCard(QStringLiteral("m%1").arg(i), m_home, folders[3], cardDocument(100 + i),
                                      i % 10 == 0));
    }
    FolderCardCache cache;
    auto *job = new CardFileHandleRunnable(6, QString(), nullptr, QString(), QString(), QString());
    job->setFolders(folders);
    job->setPageKind(1);
    job->setCache(&cache);
    // The pool deletes this job after its run, so it is made with new and must not be touched once
    // it has started. The test can't wait on the job itself and watches the cache fill instead.
    job->setAutoDelete(true);
    QThreadPool::globalInstance()->start(job);
    // Polls while events go on being handled. The empty folder counts as well, so four names mean
    // that each folder has its entry.
    QTRY_COMPARE_WITH_TIMEOUT(cache.folderNames().size(), 4, 60000);
    QCOMPARE(cache.folderNames(), (QStringList{"Two", "None", "Five", "Many"}));

    const auto names = [](const QList<CardTileRecord> &tiles) {
        QStringList out;
        for (const CardTileRecord &t : tiles)
            out << t.cardName;
        return out;
    };
    const FolderCardCache::TablePtr two = cache.table(QStringLiteral("Two"));
    // The store's own order, read independently: by descending sort value.
    const auto stored = [this](const QString &folder, int pinned) {
        // The inner query sorts and the outer one joins the names with commas. Skipping empty
        // parts matters when nothing matches: the split then gives an empty list and not a list
        // with one blank name.
        return sql(QStringLiteral("SELECT group_concat(card_name, ',') FROM (SELECT card_name FROM card_detail c"
                                  " JOIN base_dictionary d ON d.id = c.secondary_folder_id WHERE d.dict_item_name='%1'"
                                  " AND is_topping=%2 ORDER BY card_sort DESC);")
                       .arg(folder)
                       .arg(pinned))
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    };
    QCOMPARE(names(two->pinned), stored("Two", 1));
    QCOMPARE(names(two->pinned).size(), 2);
    QVERIFY(two->unpinned.isEmpty());
    const FolderCardCache::TablePtr none = cache.table(QStringLiteral("None"));
    QVERIFY(none->pinned.isEmpty() && none->unpinned.isEmpty());
    const FolderCardCache::TablePtr five = cache.table(QStringLiteral("Five"));
    QCOMPARE(names(five->pinned), (QStringList{"f5"}));
    QCOMPARE(names(five->unpinned), stored("Five", 0));
    QCOMPARE(names(five->unpinned).size(), 4);
    // A reference into the table's list, valid because five holds the table for the rest of the
    // test. The size check above keeps a lost card from turning up as index -1 here.
    const CardTileRecord &f4 = five->unpinned.at(names(five->unpinned).indexOf("f4"));
    // The size text comes from the card's document: 40 + 4 wide and 54 high.
    QCOMPARE(f4.cardSize, QStringLiteral("44mm*54mm"));
    QCOMPARE(f4.folderName, QStringLiteral("Five"));
    QCOMPARE(f4.pageKind, 1);
    // Content that is no card document is still listed, with nothing read.
    const CardTileRecord &f3 = five->unpinned.at(names(five->unpinned).indexOf("f3"));
    QVERIFY(f3.cardSize.isNull());
    QVERIFY(f3.databaseName.isEmpty());
    QVERIFY(f3.frontShot.isNull() && f3.backShot.isNull());
    // Each tile carries its own card's values, in the store's order.
    const FolderCardCache::TablePtr many = cache.table(QStringLiteral("Many"));
    QCOMPARE(names(many->pinned), stored("Many", 1));
    QCOMPARE(names(many->unpinned), stored("Many", 0));
    // Every tenth card is pinned, m10 to m70, so 7 tiles are in one list and 68 in the other.
    QCOMPARE(many->pinned.size() + many->unpinned.size(), 75);
    // Each name holds the number its width was made from: m37 must show 137mm*54mm. A result
    // attached to the wrong tile during the parallel decoding would break this match.
    for (const QList<CardTileRecord> *list : {&many->pinned, &many->unpinned})
        for (const CardTileRecord &t : *list)
            QCOMPARE(t.cardSize, QStringLiteral("%1mm*54mm").arg(100 + t.cardName.mid(1).toInt()));
    // The cache is a local of this function, so the job has to be done with it before the function
    // ends.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));

    // A table a page holds stays whole when its entry is replaced.
    cache.insert(QStringLiteral("Five"), std::make_shared<FolderCardCache::Table>());
    // five shares ownership of the old table, so inserting a new one changes what the cache hands
    // out next and not what a holder already has.
    QCOMPARE(five->unpinned.size(), 4);
    QVERIFY(cache.table(QStringLiteral("Five"))->unpinned.isEmpty());
    QCOMPARE(cache.folderNames().size(), 4);
}

// Previews larger than a tile keeps stay in the store: each tile names its
// own card and face at the size fitted to the box, holding no pixels; read
// back, they match the preview decoded whole and scaled. Small previews are
// kept as stored, one copy for the cards that share them.
void TstCardFileHandleRunnable::folderListPreviews()
{
    const QImage opaque = noisePreview(428, 270, 3, true);
    const QImage seeThrough = noisePreview(270, 428, 5, false);
    // Same size as opaque but from another seed, so that card o shows up any preview read from the
    // wrong card.
    const QImage other = noisePreview(428, 270, 9, true);
    QImage flat(428, 270, QImage::Format_ARGB32);
    // A single colour compresses to very little, in contrast to the noise pictures, and that puts
    // these previews on the kept side of the size rule.
    flat.fill(QColor(20, 120, 220));
    BaseDictionaryRecord folder;
    {
        std::unique_ptr<CardDetailService> cards(createCardDetailService());
        std::unique_ptr<FolderService> service(createFolderService());
        BaseDictionaryRecord r;
        r.setItemName(QStringLiteral("Same"));
        QVERIFY(service->createUserFolder({r}));
        folder = service->folderByName(QStringLiteral("Same"));
        // Three cards with equal content: their tiles must still name their own card ids and not
        // share one.
        for (int i = 0; i < 3; ++i)
            QVERIFY(cards->insertCard(QStringLiteral("s%1").arg(i), m_home, folder,
                                      cardWithPreviews(opaque, seeThrough), 0));
        QVERIFY(cards->insertCard(QStringLiteral("o"), m_home, folder, cardWithPreviews(other, seeThrough), 0));
        // A long comment before the root.
        QVERIFY(cards->insertCard(QStringLiteral("late"), m_home, folder,
                                  "<!-- " + QByteArray(100000, 'x') + " -->"
                                      + cardWithPreviews(opaque, seeThrough).mid(56),
                                  0));
        for (int i = 0; i < 2; ++i)
            QVERIFY(cards->insertCard(QStringLiteral("f%1").arg(i), m_home, folder, cardWithPreviews(flat, flat), 0));
        // A later DatabaseInfo, after the faces, names the database.
        QVERIFY(cards->insertCard(QStringLiteral("rebound"), m_home, folder,
                                  cardWithPreviews(flat, flat).replace(
                                      "</PlaquetteDoc>",
                                      "<surface itemCount=\"0\" layerId=\"-1\" surfaceId=\"front\"/>"
                                      "<DatabaseInfo><DB_Name>C:\\cards\\Later.db</DB_Name></DatabaseInfo>"
                                      "</PlaquetteDoc>"),
                                  0));
    }
    FolderCardCache cache;
    auto *job = new CardFileHandleRunnable(6, QString(), nullptr, QString(), QString(), QString());
    job->setFolders({folder});
    job->setCache(&cache);
    // The box decides the size each stored preview is fitted to, so the expected front and back
    // sizes below use the same 250 x 207.
    job->setPreviewBox(QSize(250, 207));
    job->setAutoDelete(true);
    QThreadPool::globalInstance()->start(job);
    QTRY_COMPARE_WITH_TIMEOUT(cache.folderNames().size(), 1, 60000);
    QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
    const QList<CardTileRecord> tiles = cache.table(QStringLiteral("Same"))->unpinned;
    // Three s cards, o, late, two f cards and rebound make 8, none of them pinned.
    QCOMPARE(tiles.size(), 8);
    QHash<QString, CardTileRecord> byName;
    for (const CardTileRecord &t : tiles)
        byName.insert(t.cardName, t);
    // The last DatabaseInfo wins over the first one, which says Staff, and just the file name of
    // its Windows path is shown: C:\cards\Later.db becomes Later.db.
    QCOMPARE(byName.value(QStringLiteral("rebound")).databaseName, QStringLiteral("Later.db"));
    const auto idOf = [this](const QString &name) {
        return sql(QStringLiteral("SELECT id FROM card_detail WHERE card_name='%1';").arg(name)).toInt();
    };

    // Gives the largest difference found in a single channel of a single pixel, 0 to 255. A
    // missing picture gives 256, more than a real difference can be, so it fails a limit of 2.
    // Both pictures are brought to the same premultiplied format before they are compared.
    const auto worst = [](const QImage &shown, const QImage &stored) {
        if (shown.isNull())
            return 256;
        const QImage expected = stored.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage got = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        int most = 0;
        for (int y = 0; y < got.height(); ++y)
            for (int x = 0; x < got.width(); ++x) {
                const QRgb a = got.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                most = std::max({most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        return most;
    };
    // The front is limited by the width: 250 x 270 / 428 gives 250 x 157. The back is limited by
    // the height: 207 x 270 / 428 gives 130 x 207. QSize cuts off the fractions.
    const QSize front = QSize(428, 270).scaled(250, 207, Qt::KeepAspectRatio);
    const QSize back = QSize(270, 428).scaled(250, 207, Qt::KeepAspectRatio);
    for (const QString &name : {QStringLiteral("s0"), QStringLiteral("s1"), QStringLiteral("o"),
                                QStringLiteral("late")}) {
        const CardTileRecord &t = byName.value(name);
        QCOMPARE(t.cardSize, QStringLiteral("85.6mm*54mm"));
        QCOMPARE(t.databaseName, QStringLiteral("Staff"));
        for (const CardDocumentHeader::Preview &shot : {t.frontShot, t.backShot}) {
            QVERIFY2(shot.isStored(), qPrintable(name));
            QCOMPARE(shot.cardId(), idOf(name));
            // The tile holds no picture data, just the card id, the face and the size needed to
            // fetch it later.
            QCOMPARE(shot.heldBytes(), 0);
        }
        QCOMPARE(t.frontShot.face(), 0);
        QCOMPARE(t.frontShot.size(), front);
        QCOMPARE(t.backShot.face(), 1);
        QCOMPARE(t.backShot.size(), back);
        // Read back at the sizes a tile paints, the back first.
        const QList<QImage> read = CardFileHandleRunnable::readStoredPreviews(
            idOf(name), {{1, QSize(37, 60)}, {0, front}, {0, QSize(45, 24)}});
        // The answers come in the order of the requests, not by face: the back first, then the
        // front at two sizes. One call may ask for the same face more than once.
        QCOMPARE(read.size(), 3);
        QCOMPARE(read.at(0).size(), QSize(37, 60));
        QVERIFY(worst(read.at(0), seeThrough) <= 2);
        // Card o differs from the others in its front picture only, so the expected picture
        // depends on the name here but not for the back above.
        QVERIFY(worst(read.at(1), name == QLatin1String("o") ? other : opaque) <= 2);
        QVERIFY(worst(read.at(2), name == QLatin1String("o") ? other : opaque) <= 2);
    }
    // Small ones: kept as stored, shared.
    const CardTileRecord &f0 = byName.value(QStringLiteral("f0"));
    const CardTileRecord &f1 = byName.value(QStringLiteral("f1"));
    QVERIFY(f0.frontShot.isEncoded() && !f0.frontShot.isStored());
    QCOMPARE(f0.frontShot.heldData(), f1.frontShot.heldData());
    // The flat picture is on both faces of both cards, so the front and back of one card share the
    // data as well.
    QCOMPARE(f0.frontShot.heldData(), f0.backShot.heldData());
    QVERIFY(worst(f0.frontShot.image(), flat) <= 2);
    // A card gone gives nothing back.
    const int o = idOf(QStringLiteral("o"));
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    QVERIFY(cards->deleteCard(QStringLiteral("o")));
    const QList<QImage> gone = CardFileHandleRunnable::readStoredPreviews(o, {{0, front}, {1, back}});
    // The list still has one entry for each request, with null pictures in it, so a caller can go
    // by position without checking the length first.
    QCOMPARE(gone.size(), 2);
    QVERIFY(gone.at(0).isNull() && gone.at(1).isNull());
}

// QTEST_MAIN makes the application object before the tests run, which the fonts and scenes need.
// The .moc file has to be included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstCardFileHandleRunnable)
#include "tst_card_file_handle_runnable.moc"
