/*
 * Moves cards through the records of an external SQLite file or of the local store and checks what
 * their texts, barcodes and pictures show. Before each test init makes ext.db and opens it; many
 * tests then add tables of their own with the sqlite3 command while the source stays open. An
 * object is bound by source, table and field, and a refresh, fill or navigation call on the card
 * loads it. Picture files can be read on a thread pool and put in later on the GUI thread, so a
 * test calls settle before it checks such a picture. Tests of local records set up a
 * LocalStoreFixture first and tear it down last.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>

#include "LocalStoreFixture.h"
#include "statement_count.h"
#include "common/dialogs/DialogAnswers.h"
#include "common/jobs/PoolImageTask.h"
#include "database/local/InfoSummaryDAO.h"
#include "database/local/InfoSummaryRecord.h"
#include "database/local/InfoTableService.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "face_fixture.h"
#include "pool_hold.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"
#include "sqlite_source.h"

namespace {

// The caller names the class it expects for the type and shape; the cast gives null if the object
// made is of another one.
template <class T>
T* addTo(Canvas* face, int type, int shape, const QRectF& mm)
{
    ScenixPrototype* o = makeObject(face, type, shape, mm);
    face->objManage()->registerItem(o);
    face->addItem(o);
    return qobject_cast<T*>(o);
}

// Ties a text to one field through source 3. The tests load it afterwards by a refresh, fill or
// navigation call on the card.
ScenixText* boundText(Canvas* face, const QString& table, const QString& field)
{
    auto* t = addTo<ScenixText>(face, OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 5, 40, 6));
    t->setTextSource(3);
    t->setFontTable(table);
    t->setFontField(field);
    return t;
}

// Waits until a picture's file read, if one is out, is put in.
void settle(ScenixPicture* p)
{
    PoolImageTask* task = PoolImageTask::of(p);
    // With no read out there would be no signal to wait for. If one is out, its result comes
    // through the event loop, which runs inside wait(), so it cannot slip in between this check
    // and the spy.
    if (!task->isPending())
        return;
    QSignalSpy applied(task, &PoolImageTask::applied);
    QVERIFY(applied.wait());
}

} // namespace

class TestRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void externalCountsAndTrim();
    void code128Cut();
    void pinyinOutput();
    void externalNavigation();
    void folderRule_data();
    void folderRule();
    void cropStoreStaysInside();
    void missingPicturePath();
    void missingPicturePathOnThePrintThread();
    void pictureOfAFifoOrDirectory();
    void pathToAFileThatIsNoPicture_data();
    void pathToAFileThatIsNoPicture();
    void localRecords();
    void localRecordReadOncePerTable();
    void cropsAndCorrectionsReachThePrintCopy();

private:
    // Deleted last in cleanup, after the source on the file inside it has been closed.
    std::unique_ptr<QTemporaryDir> dir;
    QString file;
    std::unique_ptr<SqlQtDatabase> db;
};

void TestRecords::init()
{
    dir = std::make_unique<QTemporaryDir>();
    file = dir->filePath(QStringLiteral("ext.db"));
    // P has three rows and Q has four, so the count of the bound table and that of the largest
    // table can be told apart. The blanks around Ann are there for the trim check.
    sqlite3(file, QStringLiteral("CREATE TABLE P (id INTEGER, name TEXT, code TEXT);"
                                 "INSERT INTO P VALUES (1, '  Ann  ', 'A1B2'), (2, 'Bob', 'C3D4'),"
                                 " (3, 'Cy', 'E5F6');"
                                 "CREATE TABLE Q (v TEXT); INSERT INTO Q VALUES ('q1'), ('q2'), ('q3'), ('q4');"));
    db = openSqlite(file);
    QVERIFY(db);
}

void TestRecords::cleanup()
{
    if (db)
        db->close();
    db.reset();
    dir.reset();
}

void TestRecords::externalCountsAndTrim()
{
    CardType card;
    card.setSceneSize(QSizeF(856, 539.8));
    card.setExternalSource(db.get());
    QCOMPARE(card.externalRecordCount(), 1); // nothing bound
    ScenixText* t = boundText(card.backCanvas(), QStringLiteral("P"), QStringLiteral("name"));
    // Follows the table the text is bound to, P with 3 rows. The next count is that of the largest
    // table, Q with 4, though nothing is bound to it; it is not the sum of 7.
    QCOMPARE(card.externalRecordCount(), 3);
    QCOMPARE(card.externalTablesRecordCount(), 4);
    card.refreshRecord();
    // External values lose the blanks at both ends. Local values keep theirs, as localRecords()
    // checks.
    QCOMPARE(t->fontText(), QStringLiteral("Ann"));
    QCOMPARE(card.m_currentTable, QStringLiteral("P"));
    QCOMPARE(card.fieldValue(QStringLiteral("P"), QStringLiteral("name")), QStringLiteral("Ann"));
}

// A refresh leaves at most 100 characters in a barcode's content: of 150 sevens, 100 remain.
void TestRecords::code128Cut()
{
    CardType card;
    card.setSceneSize(QSizeF(856, 539.8));
    card.setExternalSource(db.get());
    auto* bound = addTo<ScenixBarcode>(card.frontCanvas(), OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(5, 5, 60, 20));
    auto* loose = addTo<ScenixBarcode>(card.frontCanvas(), OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(5, 30, 60, 20));
    const QString long150 = QString(150, QLatin1Char('7'));
    // The table is added while the source is already open, so the source has to find tables that
    // were not there when it was opened.
    sqlite3(file, QStringLiteral("CREATE TABLE L (c TEXT); INSERT INTO L VALUES ('%1');").arg(long150));
    bound->setTextScource(3);
    bound->setTable(QStringLiteral("L"));
    bound->setField(QStringLiteral("c"));
    // Bound to no table, so the cut must not depend on a value coming in from the record.
    loose->setContentText(long150);
    card.refreshRecord();
    QCOMPARE(bound->contentText(), long150.left(100));
    QCOMPARE(loose->contentText(), long150.left(100));
}

void TestRecords::pinyinOutput()
{
    CardType card;
    card.setSceneSize(QSizeF(856, 539.8));
    card.setExternalSource(db.get());
    sqlite3(file, QStringLiteral("CREATE TABLE C (n TEXT); INSERT INTO C VALUES ('%1');")
                      .arg(QString::fromUtf8("王小明")));
    ScenixText* t = boundText(card.frontCanvas(), QStringLiteral("C"), QStringLiteral("n"));
    t->setFontOutputType(TEXT_OUTPUT_PINYIN);
    card.refreshRecord();
    QCOMPARE(t->fontText(), card.pinyinConverter()->toPinyin(QString::fromUtf8("王小明")));
    // Guards against a converter that gives back its input, which would satisfy the line above.
    QVERIFY(t->fontText() != QString::fromUtf8("王小明"));
    // A correction is kept under the whole original value. It wins over the converter's own result
    // and shows from the next refresh on.
    card.pinyinConverter()->addCorrection(QString::fromUtf8("王小明"), QStringLiteral("WANG Xiaoming"));
    card.refreshRecord();
    QCOMPARE(t->fontText(), QStringLiteral("WANG Xiaoming"));
}

void TestRecords::externalNavigation()
{
    CardType card;
    card.setSceneSize(QSizeF(856, 539.8));
    card.setExternalSource(db.get());
    ScenixText* t = boundText(card.frontCanvas(), QStringLiteral("P"), QStringLiteral("name"));
    // Print records count from 1 and rows from 0, so start record 2 is row 1, which holds Bob.
    card.setPrintStartRecord(2);
    card.setPrintEndRecord(3);
    card.toPrintStartRecord();
    QCOMPARE(db->currentRow, 1);
    QCOMPARE(t->fontText(), QStringLiteral("Bob"));
    // The first step goes from row 1 to row 0 and the second is held there.
    card.previousRecord();
    card.previousRecord();
    QCOMPARE(db->currentRow, 0);
    QCOMPARE(t->fontText(), QStringLiteral("Ann"));
    // Five steps from row 0 would reach row 5, but the cursor stops at row 3, the last row of Q. P
    // ends at row 2, so its text goes blank instead of keeping the last name.
    for (int i = 0; i < 5; ++i)
        card.nextRecord();
    QCOMPARE(db->currentRow, 3); // the largest table has 4 rows
    QCOMPARE(t->fontText().trimmed(), QString()); // beyond P
}

void TestRecords::folderRule_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("pathFlag");
    // The digits say how many characters from the end of the field's value are searched for. From
    // the code A1B2, 2 takes B2.
    QTest::newRow("last 2") << QStringLiteral("2") << QStringLiteral("b_B2.png") << true;
    // More digits than the value has characters take the value whole: 9 of A1B2 is A1B2.
    QTest::newRow("all of it") << QStringLiteral("9") << QStringLiteral("c_A1B2.png") << true;
    // The rule's own path box is checked and cannot be cleared; a flag
    // cleared while the source was "Database field" changes nothing.
    QTest::newRow("last 2, path flag off") << QStringLiteral("2") << QStringLiteral("b_B2.png") << false;
}

// Checks the search by itself, then a picture loaded by the rule, then a crop that takes its
// place, and last two refills that overtake each other.
void TestRecords::folderRule()
{
    QFETCH(QString, digits);
    QFETCH(QString, expected);
    QFETCH(bool, pathFlag);
    QTemporaryDir pictures;
    auto write = [&](const QString& name, QColor colour) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(pictures.filePath(name)));
    };
    write(QStringLiteral("b_B2.png"), Qt::red);
    write(QStringLiteral("c_A1B2.png"), Qt::green);
    // All three names contain B2, so the search has to settle on b_B2.png, the first by name. For
    // A1B2 only c_A1B2.png fits.
    write(QStringLiteral("d_B2.png"), Qt::blue);
    // Tried without a card first, so that a wrong match can be told from a wrong load further
    // down.
    QCOMPARE(findPictureFile(digits == QLatin1String("2") ? QStringLiteral("B2") : QStringLiteral("A1B2"),
                             pictures.path()),
             expected);

    CardType card;
    card.setSceneSize(QSizeF(856, 539.8));
    card.setExternalSource(db.get());
    auto* p = addTo<ScenixPicture>(card.frontCanvas(), OBJ_PICTURE, SHAPE_DATABASE_PICTURE, QRectF(5, 5, 20, 25));
    p->setPictureSourceType(PICTURE_SOURCE_FILE_RULE);
    p->setIsReadImgPath(pathFlag);
    p->setPictureTable(QStringLiteral("P"));
    p->setPictureField(QStringLiteral("code"));
    p->setPictureRuleFolderPath(pictures.path());
    p->setPictureRuleNumDigits(digits);
    const QColor want = digits == QLatin1String("2") ? QColor(Qt::red) : QColor(Qt::green);
    {
        // Read on the pool, put in on the GUI thread.
        PoolHold hold;
        card.refreshRecord();
        // The refill has returned while the pool is still held, so the wanted colour must not be
        // there yet; a file read inside the call itself would fail here.
        QVERIFY(p->pictureImage().isNull() || p->pictureImage().pixelColor(0, 0) != want);
        QVERIFY(hold.release());
    }
    settle(p);
    QCOMPARE(p->pictureImage().pixelColor(0, 0), want);

    // A crop under the whole value wins until it is dropped.
    QImage crop(4, 4, QImage::Format_RGB32);
    crop.fill(Qt::yellow);
    // The crop's key is the field's whole value A1B2, not the B2 that the rule searches for.
    QVERIFY(card.pictureCropCache()->saveCrop(QStringLiteral("A1B2"), crop));
    card.refreshRecord();
    settle(p);
    QCOMPARE(p->pictureImage().pixelColor(0, 0), QColor(Qt::yellow));
    card.pictureCropCache()->dropCrop(QStringLiteral("A1B2"));
    {
        // Two refills before the first read is in: the later one's picture.
        PoolHold hold;
        QVERIFY(card.pictureCropCache()->saveCrop(QStringLiteral("A1B2"), crop));
        // This refill is asked for while the yellow crop exists and the next one after it is
        // dropped. The first result is out of date by the time it arrives and must not replace the
        // second.
        card.refreshRecord();
        card.pictureCropCache()->dropCrop(QStringLiteral("A1B2"));
        card.refreshRecord();
        QVERIFY(hold.release());
    }
    settle(p);
    // Gives a late result of the first refill the chance to arrive, so that it would show in the
    // colour checked next.
    QCoreApplication::processEvents();
    QCOMPARE(p->pictureImage().pixelColor(0, 0), want);
}

// Crop keys are field values, so they can hold slashes and dots. For each of them the store has to
// pick a file directly inside its own directory, and saving, finding and dropping have to agree on
// it.
void TestRecords::cropStoreStaysInside()
{
    QTemporaryDir outside;
    const QString victim = outside.filePath(QStringLiteral("x.png"));
    // Creates the file that the second key would name if it were used as a path with .png added.
    // It has to survive the drop of that key.
    QFile(victim).open(QIODevice::WriteOnly);
    PictureCropCache cache;
    QImage crop(4, 4, QImage::Format_RGB32);
    crop.fill(Qt::black);
    const QStringList keys{QStringLiteral("../x"), outside.path() + QStringLiteral("/x"), QStringLiteral(".."),
                           QString()};
    for (const QString& key : keys) {
        QVERIFY(cache.saveCrop(key, crop));
        const QString path = cache.picturePath(key);
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(cache.directory()).absolutePath());
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(cache.contains(key));
        cache.dropCrop(key);
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!cache.contains(key));
    }
    QVERIFY(QFile::exists(victim));
    QVERIFY(!cache.directory().isEmpty());
    // Remembered before clear(), which must remove the folder itself along with the crops in it.
    const QString folder = cache.directory();
    cache.clear();
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(cache.keys().isEmpty());
}

void TestRecords::missingPicturePath()
{
    // Row 0 names a file that does not exist and row 1 holds an empty path, which give two
    // different messages.
    sqlite3(file, QStringLiteral("CREATE TABLE I (path TEXT); INSERT INTO I VALUES ('%1'), ('');")
                      .arg(dir->filePath(QStringLiteral("nope.png"))));
    CardType card;
    card.setSceneSize(QSizeF(856, 539.8));
    card.setExternalSource(db.get());
    QList<ScenixPicture*> pictures;
    for (int i = 0; i < 2; ++i) {
        auto* p = addTo<ScenixPicture>(card.frontCanvas(), OBJ_PICTURE, SHAPE_DATABASE_PICTURE,
                                       QRectF(5 + 25 * i, 5, 20, 25));
        p->setPictureSourceType(PICTURE_SOURCE_DATABASE);
        p->setIsReadImgPath(true);
        p->setPictureTable(QStringLiteral("I"));
        p->setPictureField(QStringLiteral("path"));
        // Emptied, so that any image found after the refresh can only be the placeholder.
        p->setPictureImage(QImage());
        pictures.append(p);
    }
    DialogAnswers::clear();
    // One answer for each message to come: two pictures in each of two records.
    for (int i = 0; i < 4; ++i)
        DialogAnswers::queue(true);
    card.refreshRecord();
    // Each picture asks for itself, so the same message comes twice.
    QCOMPARE(DialogAnswers::asked(), (QStringList{"Image path does not exist!", "Image path does not exist!"}));
    for (ScenixPicture* p : pictures)
        QVERIFY(!p->pictureImage().isNull()); // the placeholder
    card.nextRecord();
    // Leaves out the two messages of the first record.
    QCOMPARE(DialogAnswers::asked().mid(2), (QStringList{"Image path is empty!", "Image path is empty!"}));
    DialogAnswers::clear();
}

// A record naming a FIFO or a directory: never opened (a FIFO would block
// the window), the placeholder instead.
void TestRecords::pictureOfAFifoOrDirectory()
{
    const QString fifo = dir->filePath(QStringLiteral("pipe.png"));
    // Both this name and the folder's end in .png, so a check of the suffix alone would let them
    // through. The system call takes the path as bytes, hence encodeName.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir->filePath(QStringLiteral("folder.png"));
    QVERIFY(QDir().mkpath(folder));
    sqlite3(file, QStringLiteral("CREATE TABLE I (path TEXT); INSERT INTO I VALUES ('%1'), ('%2');").arg(fifo, folder));
    CardType card;
    card.setSceneSize(QSizeF(856, 539.8));
    card.setExternalSource(db.get());
    auto* p = addTo<ScenixPicture>(card.frontCanvas(), OBJ_PICTURE, SHAPE_DATABASE_PICTURE, QRectF(5, 5, 20, 25));
    p->setPictureSourceType(PICTURE_SOURCE_DATABASE);
    p->setIsReadImgPath(true);
    p->setPictureTable(QStringLiteral("I"));
    p->setPictureField(QStringLiteral("path"));
    DialogAnswers::clear();
    // Row 0 is the FIFO and row 1 the directory. The image is emptied each time, so the
    // placeholder of the first cannot pass for that of the second.
    for (int row = 0; row < 2; ++row) {
        p->setPictureImage(QImage());
        if (row)
            card.nextRecord();
        else
            card.refreshRecord();
        // Checked without settle: the placeholder has to be in place when the call returns.
        QVERIFY(!p->pictureImage().isNull()); // the placeholder
    }
    DialogAnswers::clear();
}

void TestRecords::pathToAFileThatIsNoPicture_data()
{
    QTest::addColumn<bool>("local");
    QTest::newRow("external: the placeholder") << false;
    QTest::newRow("local: what the file gave") << true;
}

// A record's path names a file that exists but holds no picture: an
// external record shows the placeholder, a local one the empty picture.
void TestRecords::pathToAFileThatIsNoPicture()
{
    QFETCH(bool, local);
    const QString junk = dir->filePath(QStringLiteral("junk.png"));
    QFile f(junk);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    // Created for both rows, but set up and torn down only for the local one.
    LocalStoreFixture fx;
    CardType card;
    card.setSceneSize(QSizeF(856, 539.8));
    if (local) {
        QVERIFY(fx.setUp());
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        InfoSummaryRecord r;
        r.setInfoName(QStringLiteral("I"));
        r.setColumnName(QStringLiteral("id"));
        QVERIFY(service->createTable(r));
        QVERIFY(service->addColumn(QStringLiteral("I"), QStringLiteral("path"), QStringLiteral(" VARCHAR(30)")));
        // The store keeps a table under a physical name that differs from the one the card uses,
        // so direct SQL has to ask for it.
        QVERIFY(LocalStoreFixture::exec(QStringLiteral("INSERT INTO %1 VALUES (1, '%2')")
                                            .arg(InfoSummaryDAO().physicalTableName(QStringLiteral("I")), junk)));
        card.setLocalDb(true);
    } else {
        sqlite3(file, QStringLiteral("CREATE TABLE I (path TEXT); INSERT INTO I VALUES ('%1');").arg(junk));
        card.setExternalSource(db.get());
    }
    auto* p = addTo<ScenixPicture>(card.frontCanvas(), OBJ_PICTURE, SHAPE_DATABASE_PICTURE, QRectF(5, 5, 20, 25));
    p->setPictureSourceType(PICTURE_SOURCE_DATABASE);
    p->setIsReadImgPath(true);
    p->setPictureTable(QStringLiteral("I"));
    p->setPictureField(QStringLiteral("path"));
    // A red picture to begin with keeps the outcomes apart: still red if nothing was put in, null
    // for the local record, another image for the external one.
    QImage before(4, 4, QImage::Format_RGB32);
    before.fill(Qt::red);
    p->setPictureImage(before);
    DialogAnswers::clear();
    if (local)
        card.fillItemsFromRecord();
    else
        card.refreshRecord();
    settle(p);
    // The path is neither empty nor missing, so neither of the messages seen in
    // missingPicturePath() may come.
    QCOMPARE(DialogAnswers::asked(), QStringList());
    // The flag doubles as the expected result: null for local, not null for external.
    QCOMPARE(p->pictureImage().isNull(), local);
    if (!local)
        QVERIFY(p->pictureImage() != before);
    if (local)
        fx.tearDown();
}

// The print job refills its copy on its worker thread: nothing is shown
// there, the placeholder still loads and the refill goes on.
void TestRecords::missingPicturePathOnThePrintThread()
{
    sqlite3(file, QStringLiteral("CREATE TABLE I (path TEXT, name TEXT); INSERT INTO I VALUES ('', 'Ann');"));
    DialogAnswers::clear();
    // One answer lies ready and must still be there at the end, which shows that the worker did
    // not ask anything.
    DialogAnswers::queue(true);
    bool placeholder = false;
    QString name;
    QThread* worker = QThread::create([this, &placeholder, &name] {
        // A connection serves the thread that opened it.
        std::unique_ptr<SqlQtDatabase> own = openSqlite(file);
        // The captured results keep their start values then, and the checks after the join fail.
        if (!own)
            return;
        CardType copy;
        copy.setSceneSize(QSizeF(856, 539.8));
        copy.setExternalSource(own.get());
        auto* p = addTo<ScenixPicture>(copy.frontCanvas(), OBJ_PICTURE, SHAPE_DATABASE_PICTURE, QRectF(5, 5, 20, 25));
        p->setPictureSourceType(PICTURE_SOURCE_DATABASE);
        p->setIsReadImgPath(true);
        p->setPictureTable(QStringLiteral("I"));
        p->setPictureField(QStringLiteral("path"));
        p->setPictureImage(QImage());
        ScenixText* t = boundText(copy.frontCanvas(), QStringLiteral("I"), QStringLiteral("name"));
        copy.refreshRecord();
        placeholder = !p->pictureImage().isNull();
        name = t->fontText();
        // Taken off before the source is closed, so that the copy, which lives on until the end of
        // the lambda, does not hold a closed one.
        copy.setExternalSource(nullptr);
        own->close();
    });
    worker->start();
    QVERIFY(worker->wait());
    delete worker;
    QCOMPARE(DialogAnswers::asked(), QStringList());
    QCOMPARE(DialogAnswers::queuedCount(), 1);
    DialogAnswers::clear();
    QVERIFY(placeholder);
    QCOMPARE(name, QStringLiteral("Ann"));
}

void TestRecords::localRecords()
{
    LocalStoreFixture fx;
    QVERIFY(fx.setUp());
    {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        InfoSummaryRecord r;
        r.setInfoName(QStringLiteral("T"));
        r.setColumnName(QStringLiteral("id"));
        QVERIFY(service->createTable(r));
        QVERIFY(service->addColumn(QStringLiteral("T"), QStringLiteral("A"), QStringLiteral(" VARCHAR(30)")));
        const QString s = InfoSummaryDAO().physicalTableName(QStringLiteral("T"));
        // The second placeholder stands twice and the number fills both: 5 gives the row (5, ' v5
        // ').
        for (int i = 1; i <= 10; ++i)
            QVERIFY(LocalStoreFixture::exec(QStringLiteral("INSERT INTO %1 VALUES (%2, ' v%2 ')").arg(s).arg(i)));
    }
    {
        // The cards of this test live in blocks of their own, so they are gone before the store is
        // torn down.
        CardType card;
        card.setSceneSize(QSizeF(856, 539.8));
        ScenixText* t = boundText(card.frontCanvas(), QStringLiteral("T"), QStringLiteral("A"));
        QCOMPARE(card.localRecordCount(), 10);
        card.setPrintStartRecord(5);
        // The end lies before the start. The jump still goes to the start: record 5, which is
        // cursor 4.
        card.setPrintEndRecord(2);
        card.toPrintStartRecord();
        QCOMPARE(card.currentRecord(), 4);
        QCOMPARE(t->fontText(), QStringLiteral(" v5 ")); // local values keep their blanks
        card.setPrintStartRecord(1);
        card.setPrintEndRecord(10);
        card.toPrintStartRecord();
        QCOMPARE(card.currentRecord(), 0);
        card.previousRecord();
        QCOMPARE(card.currentRecord(), 0);
        QCOMPARE(t->fontText(), QStringLiteral(" v1 "));

        // Made after the moves above, so that only the signals of the single print step are
        // counted.
        QSignalSpy vernier(&card, &CardType::vernierSignals);
        QSignalSpy next(&card, &CardType::NextRecordClick);
        card.stepRecordForPrint();
        QCOMPARE(vernier.size(), 1);
        QCOMPARE(next.size(), 1);

        // UID write past the key list is an error, not a crash.
        card.m_uidTable = QStringLiteral("T");
        card.m_uidKeyField = QStringLiteral("id");
        card.m_uidField = QStringLiteral("A");
        card.setCurrentRecord(3);
        // The cursor is at 3, which needs a fourth key, but no keys have been set yet.
        QVERIFY(!card.writeUidToRecord(QStringLiteral("04A1")).isEmpty());
        // Entry 3 of the list is the key 4, so the value goes to the row with id 4.
        card.m_uidKeyValues = {1, 2, 3, 4};
        QCOMPARE(card.writeUidToRecord(QStringLiteral("04A1")), QString());
        QCOMPARE(fx.sqlite3(QStringLiteral("SELECT A FROM %1 WHERE id = 4")
                                .arg(InfoSummaryDAO().physicalTableName(QStringLiteral("T")))),
                 QStringLiteral("04A1"));

        // Magnetic fill from the local record, only the bound track.
        card.m_magneticTable = QStringLiteral("T");
        card.m_trackField2 = QStringLiteral("A");
        MagneticEntity m;
        card.applyMagneticData(&m);
        QVERIFY(!m.track1 && m.track2 && !m.track3);
        // The record still has cursor 3, so the track gets the value that was written to it just
        // above.
        QCOMPARE(m.trackData2, QStringLiteral("04A1"));
    }
    {
        // An empty store keeps the cursor at 0.
        QVERIFY(LocalStoreFixture::exec(QStringLiteral("DELETE FROM %1")
                                            .arg(InfoSummaryDAO().physicalTableName(QStringLiteral("T")))));
        CardType card;
        card.setCurrentRecord(3);
        card.fillItemsFromRecord();
        QCOMPARE(card.currentRecord(), 0);
    }
    fx.tearDown();
}

// The objects of a card read the current record of each table they are
// bound to by one query, with the values the cells hold.
void TestRecords::localRecordReadOncePerTable()
{
    LocalStoreFixture fx;
    QVERIFY(fx.setUp());
    {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        // The tables differ in length, two rows in T and three in U, so that a cursor can lie past
        // the end of one and inside the other.
        for (const QString& name : {QStringLiteral("T"), QStringLiteral("U")}) {
            InfoSummaryRecord r;
            r.setInfoName(name);
            r.setColumnName(QStringLiteral("id"));
            QVERIFY(service->createTable(r));
            QVERIFY(service->addColumn(name, QStringLiteral("A"), QStringLiteral(" VARCHAR(30)")));
            QVERIFY(service->addColumn(name, QStringLiteral("B"), QStringLiteral(" VARCHAR(30)")));
        }
        const QString t = InfoSummaryDAO().physicalTableName(QStringLiteral("T"));
        const QString u = InfoSummaryDAO().physicalTableName(QStringLiteral("U"));
        QVERIFY(LocalStoreFixture::exec(QStringLiteral("INSERT INTO %1 VALUES (1, 't1', NULL), (2, 't2', 'tb2')").arg(t)));
        QVERIFY(LocalStoreFixture::exec(
            QStringLiteral("INSERT INTO %1 VALUES (1, 'u1', 'ub1'), (2, 'u2', NULL), (3, 'u3', 'ub3')").arg(u)));
    }
    CardType card;
    card.setSceneSize(QSizeF(856, 539.8));
    ScenixText* ta = boundText(card.frontCanvas(), QStringLiteral("T"), QStringLiteral("A"));
    ScenixText* tb = boundText(card.frontCanvas(), QStringLiteral("T"), QStringLiteral("B"));
    ScenixText* ua = boundText(card.backCanvas(), QStringLiteral("U"), QStringLiteral("A"));
    // The column was added as B; the lower-case name checks that fields are matched without regard
    // to case.
    ScenixText* ub = boundText(card.backCanvas(), QStringLiteral("U"), QStringLiteral("b"));
    auto* code = addTo<ScenixBarcode>(card.frontCanvas(), OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(5, 30, 60, 20));
    code->setTextScource(3);
    code->setTable(QStringLiteral("T"));
    code->setField(QStringLiteral("B"));
    const auto shown = [&] {
        return QStringList{ta->fontText(), tb->fontText(), ua->fontText(), ub->fontText(), code->contentText()};
    };
    const auto fill = [&] {
        // Traced from the connection's next open.
        Tools::closeLocalDatabase();
        // The count is taken on a connection opened while the counter is there, so the reopening
        // has to be part of the counted work.
        QVERIFY(Tools::openLocalDatabase().isEmpty());
        card.setCurrentRecord(1);
        card.fillItemsFromRecord();
    };
    // Five objects are bound to two tables, and two reads of a whole row serve them all. The count
    // of 0 further down shows that no cell was read by itself.
    QCOMPARE(statementsRun(fx.file(), QStringLiteral("SELECT * FROM"), fill), 2);
    // An empty value shows as the text object's blank.
    QCOMPARE(shown(), QStringList({"t2", "tb2", "u2", " ", "tb2"}));
    QCOMPARE(statementsRun(fx.file(), QStringLiteral("SELECT ["), fill), 0);
    card.setCurrentRecord(0);
    card.fillItemsFromRecord();
    // T's first record has NULL in B: the text shows a blank for it, the barcode an empty content.
    QCOMPARE(shown(), QStringList({"t1", " ", "u1", "ub1", ""}));
    // Past the end of T: its objects are empty, U's show its record.
    card.setCurrentRecord(2);
    card.fillItemsFromRecord();
    QCOMPARE(shown(), QStringList({" ", " ", "u3", "ub3", ""}));
    fx.tearDown();
}

// What the operator made of a record on screen (a crop of its picture, a
// corrected pinyin text) is what the card's refill shows again, and what
// the print job's copy of the card prints.
void TestRecords::cropsAndCorrectionsReachThePrintCopy()
{
    // A photo deep in folders: its path, the crop's key, is longer than a
    // file name may be.
    const QString folder = dir->filePath(QString(120, QLatin1Char('a')) + QLatin1Char('/') + QString(120, QLatin1Char('b')));
    // Each folder name of 120 letters is allowed by itself. Together with the slash between them
    // and /photo.png they make 251 characters, and the temporary folder's own path takes the key
    // past 255, the usual limit for one file name.
    QVERIFY(QDir().mkpath(folder));
    const QString photo = folder + QStringLiteral("/photo.png");
    // The photo is 40 by 30 and the crop 12 by 9, so the size alone tells which of them is shown.
    QImage face(40, 30, QImage::Format_RGB32);
    face.fill(Qt::darkCyan);
    QVERIFY(face.save(photo));
    sqlite3(file, QStringLiteral("CREATE TABLE B (name TEXT, path TEXT); INSERT INTO B VALUES ('%1', '%2');")
                      .arg(QString::fromUtf8("王"), photo));
    CardType card;
    card.setSceneSize(QSizeF(856, 539.8));
    card.setExternalSource(db.get());
    auto* p = addTo<ScenixPicture>(card.frontCanvas(), OBJ_PICTURE, SHAPE_DATABASE_PICTURE, QRectF(5, 5, 20, 25));
    p->setPictureSourceType(PICTURE_SOURCE_DATABASE);
    p->setIsReadImgPath(true);
    p->setPictureTable(QStringLiteral("B"));
    p->setPictureField(QStringLiteral("path"));
    ScenixText* t = boundText(card.frontCanvas(), QStringLiteral("B"), QStringLiteral("name"));
    t->setFontOutputType(TEXT_OUTPUT_PINYIN);
    card.refreshRecord();
    settle(p);
    QCOMPARE(p->pictureImage().size(), face.size());

    // The crop is kept under the field's value, as the work space keeps it.
    QImage crop(12, 9, QImage::Format_RGB32);
    crop.fill(Qt::yellow);
    const QString key = card.fieldValue(QStringLiteral("B"), QStringLiteral("path"));
    QCOMPARE(key, photo);
    QVERIFY(card.pictureCropCache()->saveCrop(key, crop));
    // The crop has to be on disk as a file although its key is too long to serve as a name.
    QVERIFY(QFileInfo(card.pictureCropCache()->picturePath(key)).isFile());
    card.pinyinConverter()->addCorrection(QString::fromUtf8("王"), QStringLiteral("Wang"));
    card.refreshRecord();
    settle(p);
    QCOMPARE(p->pictureImage().size(), crop.size());
    QCOMPARE(t->fontText(), QStringLiteral("Wang"));

    // The copy is given no source, crop or correction by hand, so what its refill needs has to
    // come over with copyFrom.
    CardType copy;
    copy.copyFrom(&card);
    // The job's copy keeps what the card held when the job started.
    card.pictureCropCache()->dropCrop(key);
    // With both gone from the card, a copy that shared its stores with the card would now show the
    // full photo and the plain conversion.
    card.pinyinConverter()->clearCorrections();
    copy.refreshRecord();
    ScenixPicture* printed = nullptr;
    ScenixText* printedText = nullptr;
    // The copy has objects of its own, so the pointers p and t are of no use here; the first
    // picture and the first text are looked up by class.
    for (ScenixPrototype* o : copy.frontCanvas()->objManage()->objList()) {
        if (!printed)
            printed = qobject_cast<ScenixPicture*>(o);
        if (!printedText)
            printedText = qobject_cast<ScenixText*>(o);
    }
    QVERIFY(printed && printedText);
    settle(printed);
    QCOMPARE(printed->pictureImage().size(), crop.size());
    QCOMPARE(printedText->fontText(), QStringLiteral("Wang"));
    // The source belongs to the test, and the copy lets go of it before cleanup closes it.
    copy.setExternalSource(nullptr);

    // Without its crop and correction the card shows the record again.
    card.refreshRecord();
    settle(p);
    QCOMPARE(p->pictureImage().size(), face.size());
    QCOMPARE(t->fontText(), card.pinyinConverter()->toPinyin(QString::fromUtf8("王")));
}

QTEST_MAIN(TestRecords)
#include "tst_records.moc"
