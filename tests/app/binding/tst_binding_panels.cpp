// The card record panel and the item binding panel against a real local
// store (PLDB.ac1 with client-information tables, read back by sqlite3) and
// an external SQLite file through the Qt SQL back end.
#include <QCompleter>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QListWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include <memory>

#include "binding/CardInfoExpandable.h"
#include "properties/LayerStack.h"
#include "binding/DatabaseInfoExpandable.h"
#include "common/jobs/PoolImageTask.h"
#include "common/tools/PinyinConverter.h"
#include "common/tools/Tools.h"
#include "design/document/CardType.h"
#include "database/external/SqlQtDatabase.h"
#include "database/local/InfoSummaryDAO.h"
#include "database/local/InfoTableService.h"
#include "database/local/LocalDatabase.h"
#include "panel_fixture.h"
#include "pool_hold.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoComboBox.h"
#include "pavo/PavoLabel.h"
#include "pavo/PavoLineEdit.h"
#include "pavo/PavoSpinbox.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"

namespace {
// Runs the command line tool on the file and returns its output, which gives the tests a reading
// that does not pass through the program's own database code. Errors go to another channel and are
// not returned, so a failed statement shows up as an empty or short result. File and SQL are
// separate arguments, hence no shell quoting is needed.
QString sqlite3(const QString& file, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/sqlite3"), {file, sql});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Encodes a plain image of the given size as PNG in memory. The size is what the tests recognise a
// picture by; the fill matters because a new QImage holds undefined pixels.
QByteArray pngBytes(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Returns the column an object is bound to, whichever of the three bindable types it has, and an
// empty string for other objects.
QString bindingColumn(ScenixPrototype* o)
{
    if (auto* text = qobject_cast<ScenixText*>(o))
        return text->fontField();
    if (auto* barcode = qobject_cast<ScenixBarcode*>(o))
        return barcode->field();
    if (auto* picture = qobject_cast<ScenixPicture*>(o))
        return picture->pictureField();
    return QString();
}

// Picks a column as a user would: making the item current is what sets off the panel's binding.
// Picking the column that is already current sends no signal, so a test that wants another read
// has to call the panel directly. Returns false when the column is not listed.
bool selectColumn(QListWidget* list, const QString& name)
{
    const auto found = list->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    list->setCurrentItem(found.first());
    return true;
}
} // namespace

// Each test gets a new local store, a new fixture and an empty message list from init(), and
// cleanup() takes them down again. The tests act on the panel's widgets or slots and then read the
// card objects, the work space and the panel itself. Tests that need another source open it
// themselves and must unbind and close it before they end, since the fixture outlives their local
// variables.
class TestBindingPanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void columnsFollowTheTarget();
    void textReadsTheRecordShown();
    void barcodeAndPinyin();
    void pictureFromBlobAndFromPath();
    void ruleKeyMatchesLiterally_data();
    void ruleKeyMatchesLiterally();
    void digitRuleFindsItsFile();
    void ruleFileAsTheRefillFindsIt_data();
    void ruleFileAsTheRefillFindsIt();
    void searchAndCompletions();
    void namesTheSourceDoesNotListAreLeftAlone();
    void rebindingOnlyListsAndUnbindingFreesTheObject();
    void externalSqliteFile();
    void longColumnComesInSlices();
    void recordPanelMirrorsTheWorkSpace();
    void recordPanelShowsTheLayers();
    void totalFollowsTheObjectsBound_data();
    void totalFollowsTheObjectsBound();
    void selectingIsNoEdit();

private:
    // Gives the name a table has inside the store, which hand-written SQL needs in place of the
    // name shown to the user.
    QString storage(const QString& name) { return InfoSummaryDAO().physicalTableName(name); }
    void makeTable(const QString& name, const QStringList& text, const QStringList& blob);
    bool insert(const QString& name, const QString& values);
    void bindLocal();
    // Shows record n as the record panel's spin box does.
    void showRecord(int n)
    {
        // The work space counts records from 1 and the row list counts from 0, so record 5 is row
        // 4.
        f->ws->onChangedRecordByDesignSpace(n);
        panel->setRowSilently(n - 1);
    }

    std::unique_ptr<QTemporaryDir> dir;
    QString savedAppDir;
    // Owns the work space and the container with both panels; it has to go before the store closes
    // and the directory is deleted.
    std::unique_ptr<PanelFixture> f;
    // Borrowed from the fixture's container, valid from init() until cleanup().
    DatabaseInfoExpandable* panel = nullptr;
    // Texts the panel would have shown to the user, in the order they came.
    QStringList messages;
};

void TestBindingPanels::init()
{
    dir = std::make_unique<QTemporaryDir>();
    savedAppDir = Tools::applicationDirectory;
    // The directory must be set before the store is opened, because PLDB.ac1 is created there;
    // otherwise the test would work on the store of the real application directory.
    Tools::applicationDirectory = dir->path();
    // Opening returns an error text, and an empty one means success.
    QVERIFY(Tools::openLocalDatabase().isEmpty());
    makeTable(QStringLiteral("People"), {"Name", "Code", "Path"}, {"Photo"});
    // The values follow the order in which makeTable() adds columns: id, Name, Code, Path, Photo.
    QVERIFY(insert(QStringLiteral("People"), QStringLiteral("1, 'Ann', 'A00123', '', NULL")));
    QVERIFY(insert(QStringLiteral("People"), QStringLiteral("2, 'bob', 'B2', '', NULL")));
    QVERIFY(insert(QStringLiteral("People"), QStringLiteral("3, '王', 'C3', '', NULL")));
    // Six rows against the three in People give the card records that People does not have, which
    // several tests rely on.
    makeTable(QStringLiteral("Long"), {"V"}, {});
    for (int i = 1; i <= 6; ++i)
        QVERIFY(insert(QStringLiteral("Long"), QStringLiteral("%1, 'v%1'").arg(i)));
    f = std::make_unique<PanelFixture>();
    panel = f->container->databaseInfoExpandable();
    messages.clear();
    // The handler collects the messages, so a test can compare their texts and also notice when
    // one appears that should not.
    panel->setMessageHandler([this](const QString& text, const QString&, int) { messages << text; });
}

void TestBindingPanels::cleanup()
{
    // The order runs against init(): the fixture still uses the open store, and the store's file
    // lies in the directory that is deleted last.
    f.reset();
    Tools::closeLocalDatabase();
    Tools::applicationDirectory = savedAppDir;
    dir.reset();
}

// Creates a table through the program's own service, so it is registered like one a user made.
// Text columns come before blob columns whatever the caller's order, and insert() depends on that.
// A failed check leaves this helper, not the calling test, though the failure is still recorded.
void TestBindingPanels::makeTable(const QString& name, const QStringList& text, const QStringList& blob)
{
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    InfoSummaryRecord r;
    r.setInfoName(name);
    r.setColumnName(QStringLiteral("id"));
    // The number of tables so far becomes the sort position, which puts the new one last: People
    // gets 0 and Long gets 1.
    r.setTableSort(service->tableNames().size());
    QVERIFY(service->createTable(r));
    for (const QString& c : text)
        QVERIFY(service->addColumn(name, c, QStringLiteral(" VARCHAR(30)")));
    for (const QString& c : blob)
        QVERIFY(service->addColumn(name, c, QStringLiteral(" blob")));
}

// Adds one row over the store's own connection. The values are SQL text, so the caller writes the
// quotes and gives a value for each column, id first.
bool TestBindingPanels::insert(const QString& name, const QString& values)
{
    QSqlQuery q(LocalDatabase::handle());
    // Both arguments are replaced in one pass, so a percent sign inside the values is not taken
    // for a placeholder.
    return q.exec(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(storage(name), values));
}

// Binds the work space first and the panel second, the same order the external tests use. Rows
// added to a table before this call are there when the panel reads it.
void TestBindingPanels::bindLocal()
{
    SQL_INFO info;
    info.DB_Name = dir->filePath(QStringLiteral("PLDB.ac1"));
    f->ws->bindLocalDatabase(info);
    panel->bindLocalDatabase();
}

void TestBindingPanels::columnsFollowTheTarget()
{
    bindLocal();
    QCOMPARE(panel->binding(), DatabaseInfoExpandable::Local);
    // The two tables are People and Long.
    QCOMPARE(panel->tableCombo()->count(), 2);
    auto* text = qobject_cast<ScenixText*>(f->add(SHAPE_SIMPLE_TEXT));
    auto* picture = qobject_cast<ScenixPicture*>(f->add(SHAPE_DATABASE_PICTURE, nullptr, QRectF(40, 5, 20, 20)));
    f->select({text});
    // Name, Code and Path are offered; the id column is left out, and Photo is a blob.
    QCOMPARE(panel->columnList()->count(), 3);
    f->select({picture});
    // Path mode (the start): the text columns; picture mode: the blob columns.
    QCOMPARE(panel->columnList()->count(), 3);
    panel->onPathCheckChanged(false);
    QCOMPARE(panel->columnList()->count(), 1);
    QCOMPARE(panel->columnList()->item(0)->text(), QStringLiteral("Photo"));
    // A null object drops the typed targets.
    panel->setObj(nullptr);
    QVERIFY(!panel->pictureTarget() && !panel->textTarget() && !panel->barcodeTarget());
}

void TestBindingPanels::textReadsTheRecordShown()
{
    bindLocal();
    auto* text = qobject_cast<ScenixText*>(f->add(SHAPE_SIMPLE_TEXT));
    f->select({text});
    // The spy is made after the selection, so the count below covers the column pick alone.
    QSignalSpy rows(panel, &DatabaseInfoExpandable::rowFieldVernierChangedRequest);
    QVERIFY(selectColumn(panel->columnList(), QStringLiteral("Name")));
    // Source 3 stands for a bound column; the picked table and column are stored on the object
    // along with it.
    QCOMPARE(text->textSource(), 3);
    QCOMPARE(text->fontTable(), QStringLiteral("People"));
    QCOMPARE(text->fontField(), QStringLiteral("Name"));
    QCOMPARE(text->fontText(), QStringLiteral("Ann"));
    QStringList shown;
    for (int i = 0; i < panel->rowList()->count(); ++i)
        shown << panel->rowList()->item(i)->text();
    const QString file = dir->filePath(QStringLiteral("PLDB.ac1"));
    // The list must hold the rows in id order, as the command line tool reads them from the same
    // file.
    QCOMPARE(shown.join(QLatin1Char('|')),
             sqlite3(file, QStringLiteral("SELECT group_concat(Name, '|') FROM (SELECT Name FROM %1 ORDER BY id)")
                               .arg(storage(QStringLiteral("People")))));
    QCOMPARE(rows.count(), 1);
    // The signal carries the row counted from 1, while currentRecord() below counts from 0: row 2
    // of the list is record index 1.
    QCOMPARE(rows.at(0).at(0).toInt(), 1);

    // Choosing row 2 shows record 2 on the card; text and list agree.
    panel->rowList()->setCurrentRow(1);
    QCOMPARE(f->ws->currentRecord(), 1);
    QCOMPARE(text->fontText(), QStringLiteral("bob"));

    // A record the card has but the table does not (the card also shows the
    // longer table): the text becomes empty.
    auto* longer = qobject_cast<ScenixText*>(f->add(SHAPE_SIMPLE_TEXT, nullptr, QRectF(5, 45, 20, 8)));
    // This text is bound through its setters and not through the panel. Its table has six rows, so
    // record 5 exists for the card although People ends at 3.
    longer->setTextSource(3);
    longer->setFontTable(QStringLiteral("Long"));
    longer->setFontField(QStringLiteral("V"));
    auto* other = qobject_cast<ScenixText*>(f->add(SHAPE_SIMPLE_TEXT, nullptr, QRectF(5, 30, 20, 8)));
    showRecord(5);
    QCOMPARE(longer->fontText(), QStringLiteral("v5"));
    QCOMPARE(f->ws->currentRecord(), 4);
    f->select({other});
    // The pick reads record 5 of a table with three rows, which must give an empty value and not
    // the last row's.
    QVERIFY(selectColumn(panel->columnList(), QStringLiteral("Name")));
    // The text item shows an empty value as a blank.
    QVERIFY(other->fontText().trimmed().isEmpty());
}

void TestBindingPanels::barcodeAndPinyin()
{
    bindLocal();
    // A value of 150 digits is cut to its first 100 characters when it reaches the barcode.
    const QString longValue(150, QLatin1Char('7'));
    QVERIFY(insert(QStringLiteral("People"), QStringLiteral("4, '%1', '', '', NULL").arg(longValue)));
    auto* barcode = qobject_cast<ScenixBarcode*>(f->add(SHAPE_BARCODE_1D, nullptr, QRectF(5, 5, 40, 15)));
    barcode->setSymbology(20);
    QCOMPARE(barcode->symbology(), 20);
    // The record is shown before the column is picked, so the pick itself already reads the long
    // value.
    showRecord(4);
    f->select({barcode});
    QVERIFY(selectColumn(panel->columnList(), QStringLiteral("Name")));
    QCOMPARE(barcode->textScource(), 3);
    QCOMPARE(barcode->contentText(), longValue.left(100));

    auto* text = qobject_cast<ScenixText*>(f->add(SHAPE_SIMPLE_TEXT, nullptr, QRectF(5, 30, 20, 8)));
    text->setFontOutputType(TEXT_OUTPUT_PINYIN);
    showRecord(3);
    f->select({text});
    QVERIFY(selectColumn(panel->columnList(), QStringLiteral("Name")));
    QVERIFY(!text->fontText().isEmpty());
    QVERIFY(text->fontText() != QStringLiteral("王"));
    // The text must be the converter's result and not the raw cell, which the comparison before
    // this one excludes.
    QCOMPARE(text->fontText(), f->ws->textTools()->toPinyin(QStringLiteral("王")));
    // The operator's correction of that text shows as the card's refill
    // (and the printed card) shows it, also from the panel's own read.
    f->ws->textTools()->addCorrection(QStringLiteral("王"), QStringLiteral("Wang"));
    // The text is cleared so that the old conversion cannot pass for a new read.
    text->setFontText(QString());
    panel->fieldFromText(QStringLiteral("Name"));
    QCOMPARE(text->fontText(), QStringLiteral("Wang"));
}

void TestBindingPanels::pictureFromBlobAndFromPath()
{
    QTemporaryDir files;
    const QString png = files.filePath(QStringLiteral("face.png"));
    // The pixels are left undefined, because the picture is recognised by its size of 30 by 20.
    QImage(30, 20, QImage::Format_RGB32).save(png);
    const QString fifo = files.filePath(QStringLiteral("pipe.png"));
    // Opening a FIFO for reading blocks until somebody writes to it, so a panel that opened this
    // path would hang instead of failing a comparison.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QSqlQuery q(LocalDatabase::handle());
    q.prepare(QStringLiteral("UPDATE %1 SET Photo = ?, Path = ? WHERE id = 1").arg(storage(QStringLiteral("People"))));
    // Binding the values carries the PNG bytes into the blob column unchanged. Record 1 then has a
    // picture in both columns, 17 by 11 as a blob and 30 by 20 as a file, so the size tells which
    // one was read.
    q.addBindValue(pngBytes(17, 11));
    q.addBindValue(png);
    QVERIFY(q.exec());
    // Records 4, 5 and 6 name a directory, a FIFO and a file that does not exist; the cases at the
    // end of this test refer to them by these numbers.
    QVERIFY(insert(QStringLiteral("People"), QStringLiteral("4, 'd', '', '%1', NULL").arg(files.path())));
    QVERIFY(insert(QStringLiteral("People"), QStringLiteral("5, 'f', '', '%1', NULL").arg(fifo)));
    QVERIFY(insert(QStringLiteral("People"), QStringLiteral("6, 'g', '', '%1/gone.png', NULL").arg(files.path())));
    bindLocal();
    auto* picture = qobject_cast<ScenixPicture*>(f->add(SHAPE_DATABASE_PICTURE, nullptr, QRectF(40, 5, 20, 20)));
    picture->setPictureSourceType(PICTURE_SOURCE_DATABASE);
    // The card's own refill reads path fields too; this test is about the
    // panel, so the card takes the field as bytes.
    picture->setIsReadImgPath(false);
    f->select({picture});

    panel->onPathCheckChanged(false);
    PoolImageTask* icons = PoolImageTask::of(panel->rowList());
    {
        // The column's pictures are decoded on the pool, at the size shown.
        PoolHold hold;
        QVERIFY(selectColumn(panel->columnList(), QStringLiteral("Photo")));
        QCOMPARE(panel->rowList()->count(), 6);
        // While the pool is held no icon can be ready, which shows that the rows are listed
        // without waiting for their pictures.
        QVERIFY(panel->rowList()->item(0)->icon().isNull());
        QVERIFY(hold.release());
        QSignalSpy applied(icons, &PoolImageTask::applied);
        QVERIFY(applied.wait());
    }
    QCOMPARE(picture->pictureImage().size(), QSize(17, 11));
    QVERIFY(!panel->rowList()->item(0)->icon().isNull());
    // A record without a picture (a null cell, an empty one) shows the
    // placeholder, in the panel's read and in the card's refill that
    // follows each pick (what is printed).
    const QImage placeholder(QStringLiteral(":/image/image/PictureDatabase.png"));
    // Record 3 now holds a blob of zero length, while record 2 still holds NULL; both have to
    // count as no picture.
    QVERIFY(q.exec(QStringLiteral("UPDATE %1 SET Photo = X'' WHERE id = 3").arg(storage(QStringLiteral("People")))));
    for (int record : {2, 3}) {
        // The image is emptied before both reads. Otherwise the placeholder left by the card's
        // refill would satisfy the check on the panel's read.
        picture->setPictureImage(QImage());
        showRecord(record);
        QCOMPARE(picture->pictureImage().size(), placeholder.size());
        picture->setPictureImage(QImage());
        panel->fieldFromPicture(QStringLiteral("Photo"));
        QCOMPARE(picture->pictureImage().size(), placeholder.size());
    }
    // Record 1 is the one whose Path names a real image, so it has to be shown before the path
    // column is tried.
    showRecord(1);

    panel->onPathCheckChanged(true);
    QVERIFY(selectColumn(panel->columnList(), QStringLiteral("Path")));
    PoolImageTask* reads = PoolImageTask::of(picture);
    {
        PoolHold hold;
        panel->fieldFromPicture(QStringLiteral("Path"));
        // With the pool held the file cannot have been loaded yet, so the call must have returned
        // without reading it.
        QVERIFY(picture->pictureImage().size() != QSize(30, 20));
        QVERIFY(hold.release());
        QSignalSpy applied(reads, &PoolImageTask::applied);
        QVERIFY(applied.wait());
    }
    QCOMPARE(picture->pictureImage().size(), QSize(30, 20));
    // A record and the message its path must produce; a null message means that none may appear.
    struct Case
    {
        int record;
        const char* message;
    };
    // Empty text, a directory, a FIFO (never opened), a missing file.
    for (const Case& c : {Case{2, "Image path is empty!"}, Case{4, nullptr}, Case{5, nullptr},
                          Case{6, "Image path does not exist!"}}) {
        messages.clear();
        showRecord(c.record);
        panel->fieldFromPicture(QStringLiteral("Path"));
        // The whole list is compared, so showing the record must not add a message of its own to
        // the one from the panel's read.
        QCOMPARE(messages, c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList());
        // The placeholder is expected straight away, with no wait for the pool, since none of
        // these paths leads to a file that can be loaded.
        QCOMPARE(picture->pictureImage().size(), placeholder.size());
    }
}

void TestBindingPanels::ruleKeyMatchesLiterally_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("found");
    // Two names contain the key, and the one that sorts first wins, although it was created
    // second.
    QTest::newRow("first by name") << QStringList{"z0123.png", "a0123.png", "b.png"} << "0123" << "a0123.png";
    QTest::newRow("star is a star") << QStringList{"a.png", "b*.png"} << "*" << "b*.png";
    QTest::newRow("star finds no other") << QStringList{"a.png", "b.png"} << "*" << "";
    // As a wildcard "a?" would match ab.png; taken literally it occurs in no name.
    QTest::newRow("question mark") << QStringList{"ab.png"} << "a?" << "";
    // An empty string is part of any name, so this case needs a rule of its own: it finds nothing.
    QTest::newRow("empty key") << QStringList{"a.png"} << "" << "";
    QTest::newRow("any case") << QStringList{"ABC.png"} << "abc" << "ABC.png";
    // By character code "B1.png" would come before "a1.png", so the result shows that case is
    // ignored in the order as well as in the match.
    QTest::newRow("order ignores case") << QStringList{"B1.png", "a1.png"} << "1" << "a1.png";
}

void TestBindingPanels::ruleKeyMatchesLiterally()
{
    QFETCH(QStringList, files);
    QFETCH(QString, key);
    QFETCH(QString, found);
    QTemporaryDir folder;
    for (const QString& name : files) {
        // Opening for writing creates an empty file, which is enough because the search looks at
        // names. The file is closed at the end of each turn.
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The result is the bare file name without the folder, or an empty string when nothing
    // matches.
    QCOMPARE(findPictureFile(key, folder.path()), found);
}

void TestBindingPanels::digitRuleFindsItsFile()
{
    QTemporaryDir folder;
    // Both names contain 0123, and the sizes 9 and 5 tell them apart. In x00123.png the third
    // character is 0 against 1 in x0123.png, so it sorts first.
    QImage(9, 9, QImage::Format_RGB32).save(folder.filePath(QStringLiteral("x0123.png")));
    QImage(5, 5, QImage::Format_RGB32).save(folder.filePath(QStringLiteral("x00123.png")));
    bindLocal();
    auto* picture = qobject_cast<ScenixPicture*>(f->add(SHAPE_DATABASE_PICTURE, nullptr, QRectF(40, 5, 20, 20)));
    picture->setPictureSourceType(PICTURE_SOURCE_FILE_RULE);
    picture->setPictureRuleFolderPath(folder.path());
    picture->setPictureRuleNumDigits(QStringLiteral("4"));
    f->select({picture});
    // The field holds A00123: the last four are 0123, found first in
    // x00123.png by name.
    QVERIFY(selectColumn(panel->columnList(), QStringLiteral("Code")));
    // The image may already have been applied during the pick. Waiting for a signal that has gone
    // by would run into the timeout, hence the question first.
    if (PoolImageTask::of(picture)->isPending()) {
        QSignalSpy applied(PoolImageTask::of(picture), &PoolImageTask::applied);
        QVERIFY(applied.wait());
    }
    QCOMPARE(picture->pictureImage().size(), QSize(5, 5));
    // Finding a file by the rule must not raise any message.
    QVERIFY(messages.isEmpty());
}

// Each row gives a rule, the column it reads and the folder's files, and names the file that must
// be found; an empty name stands for the placeholder.
void TestBindingPanels::ruleFileAsTheRefillFindsIt_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("pathFlag");
    // Record 1: Name "Ann", Code "A00123", Path empty.
    const QStringList files{"Photo_ANN.png", "b0123.png", "pA00123.png", "x3.png"};
    // The value "Ann" is found inside Photo_ANN.png without regard to case.
    QTest::newRow("keyword in another case") << int(PICTURE_SOURCE_TABLE_FIELD) << "" << "Name" << files
                                             << "Photo_ANN.png" << true;
    // The last four characters of A00123 are 0123. Both b0123.png and pA00123.png contain them,
    // and the first by name is taken.
    QTest::newRow("last four digits") << int(PICTURE_SOURCE_FILE_RULE) << "4" << "Code" << files << "b0123.png" << true;
    QTest::newRow("negative digit count: the whole value")
        << int(PICTURE_SOURCE_FILE_RULE) << "-1" << "Code" << files << "pA00123.png" << true;
    // Nine characters are asked of a value that has six, so the whole value A00123 is used.
    QTest::newRow("more digits than the value") << int(PICTURE_SOURCE_FILE_RULE) << "9" << "Code" << files
                                                << "pA00123.png" << true;
    // One digit leaves "3", which both names contain; a3.png comes first once case is ignored.
    QTest::newRow("first in any case") << int(PICTURE_SOURCE_FILE_RULE) << "1" << "Code"
                                       << QStringList{"B3.png", "a3.png"} << "a3.png" << true;
    // A blank field names nobody's picture, not the folder's first one.
    QTest::newRow("empty value") << int(PICTURE_SOURCE_TABLE_FIELD) << "" << "Path" << files << "" << true;
    // A picture turned from "Database field" with its path box cleared to a
    // rule keeps its path flag: the rule still finds its file.
    QTest::newRow("path flag off") << int(PICTURE_SOURCE_FILE_RULE) << "4" << "Code" << files << "b0123.png"
                                   << false;
}

// While designing, the panel shows the file the card's refill (and so the
// printed card) shows for the same record.
void TestBindingPanels::ruleFileAsTheRefillFindsIt()
{
    QFETCH(int, source);
    QFETCH(QString, digits);
    QFETCH(QString, column);
    QFETCH(QStringList, files);
    QFETCH(QString, found);
    QFETCH(bool, pathFlag);
    QTemporaryDir folder;
    QHash<QString, QSize> sizes;
    for (int i = 0; i < files.size(); ++i) {
        // The width grows with the position, 7 for the first file, 8 for the second and so on, so
        // the size of a loaded image identifies its file.
        sizes.insert(files.at(i), QSize(7 + i, 5));
        QVERIFY(QImage(sizes.value(files.at(i)), QImage::Format_RGB32).save(folder.filePath(files.at(i))));
    }
    // When no file is expected, the size must be that of the built-in placeholder picture.
    const QSize want = found.isEmpty() ? QImage(QStringLiteral(":/image/image/PictureDatabase.png")).size()
                                       : sizes.value(found);
    bindLocal();
    auto* picture = qobject_cast<ScenixPicture*>(f->add(SHAPE_DATABASE_PICTURE, nullptr, QRectF(40, 5, 20, 20)));
    // The rule's settings are complete before the object is selected, because the pick of a column
    // looks for the file at once.
    picture->setPictureSourceType(Picture_Source(source));
    picture->setIsReadImgPath(pathFlag);
    picture->setPictureRuleFolderPath(folder.path());
    picture->setPictureRuleNumDigits(digits);
    f->select({picture});
    // Waits for the picture's pool task if one is pending and returns at once otherwise. The task
    // is looked up anew on each call, and false means that the wait timed out.
    auto settled = [picture] {
        PoolImageTask* task = PoolImageTask::of(picture);
        if (!task->isPending())
            return true;
        QSignalSpy applied(task, &PoolImageTask::applied);
        return applied.wait();
    };
    // Picking the column loads the panel's file, and the record shown is
    // then refilled by the card.
    QVERIFY(selectColumn(panel->columnList(), column));
    QVERIFY(settled());
    QCOMPARE(picture->pictureImage().size(), want);
    // The panel's own lookup, and the card's alone.
    picture->setPictureImage(QImage());
    panel->fieldFromPicture(column);
    QVERIFY(settled());
    QCOMPARE(picture->pictureImage().size(), want);
    picture->setPictureImage(QImage());
    f->ws->cardType()->fillItemsFromRecord();
    QVERIFY(settled());
    QCOMPARE(picture->pictureImage().size(), want);
}

void TestBindingPanels::searchAndCompletions()
{
    bindLocal();
    auto* text = qobject_cast<ScenixText*>(f->add(SHAPE_SIMPLE_TEXT));
    f->select({text});
    QVERIFY(selectColumn(panel->columnList(), QStringLiteral("Name")));
    QSignalSpy rows(panel, &DatabaseInfoExpandable::rowFieldVernierChangedRequest);
    panel->searchEdit()->setText(QStringLiteral("bob"));
    panel->searchButton()->click();
    QCOMPARE(panel->rowList()->currentRow(), 1);
    // The row found is reported counted from 1, so row index 1 arrives as 2.
    QCOMPARE(rows.last().at(0).toInt(), 2);
    QCOMPARE(text->fontText(), QStringLiteral("bob"));
    // The search respects case while the completer below does not: "BOB" is not found, yet the
    // prefix "B" offers "bob". A failed search reports it and leaves the current row where it was.
    panel->onSearchRequested(QStringLiteral("BOB"));
    QCOMPARE(messages, QStringList{QStringLiteral("Can't find BOB record!")});
    QCOMPARE(panel->rowList()->currentRow(), 1);

    QCompleter* completer = panel->searchEdit()->completer();
    QVERIFY(completer);
    QCOMPARE(completer->maxVisibleItems(), 5);
    completer->setCompletionPrefix(QStringLiteral("B"));
    QStringList offered;
    // The loop ends when the completer refuses a row past its last match.
    for (int i = 0; completer->setCurrentRow(i); ++i)
        offered << completer->currentCompletion();
    QCOMPARE(offered, QStringList{QStringLiteral("bob")});
    // The letter n stands at the end of "Ann" and not at its start, so the completer must look
    // inside the values.
    completer->setCompletionPrefix(QStringLiteral("n"));
    QCOMPARE(completer->completionCount(), 1);

    // An empty search finds the first row whose value is empty, like any
    // other text.
    QVERIFY(selectColumn(panel->columnList(), QStringLiteral("Path")));
    // The three rows all have an empty Path. Starting on row 2 makes the jump to the first match
    // visible.
    showRecord(3);
    QCOMPARE(panel->rowList()->currentRow(), 2);
    messages.clear();
    panel->searchEdit()->clear();
    panel->searchButton()->click();
    QCOMPARE(messages, QStringList());
    QCOMPARE(panel->rowList()->currentRow(), 0);
    QCOMPARE(rows.last().at(0).toInt(), 1);
}

void TestBindingPanels::namesTheSourceDoesNotListAreLeftAlone()
{
    bindLocal();
    auto* text = qobject_cast<ScenixText*>(f->add(SHAPE_SIMPLE_TEXT));
    // The table name matches no listed table, and the quote in it would end an SQL string if it
    // were pasted into a statement.
    text->setFontTable(QStringLiteral("People'; DROP TABLE x; --"));
    text->setFontField(QStringLiteral("Name"));
    text->setTextSource(3);
    text->setFontText(QStringLiteral("kept"));
    f->select({text});
    // No column is selected and no rows are read, and the object keeps its table, its text and its
    // source 3: a selection must not wipe a binding that the present source cannot resolve.
    QVERIFY(panel->columnList()->selectedItems().isEmpty());
    QCOMPARE(panel->rowList()->count(), 0);
    QCOMPARE(text->fontTable(), QStringLiteral("People'; DROP TABLE x; --"));
    QCOMPARE(text->fontText(), QStringLiteral("kept"));
    QCOMPARE(text->textSource(), 3);
}

// Follows one text through binding the panel again, choosing another table and clearing the
// binding. The first must leave the object alone, while the other two must change it.
void TestBindingPanels::rebindingOnlyListsAndUnbindingFreesTheObject()
{
    bindLocal();
    auto* text = qobject_cast<ScenixText*>(f->add(SHAPE_SIMPLE_TEXT));
    auto* picture = qobject_cast<ScenixPicture*>(f->add(SHAPE_DATABASE_PICTURE, nullptr, QRectF(40, 5, 20, 20)));
    picture->setPictureSourceType(PICTURE_SOURCE_DATABASE);
    f->select({text});
    QVERIFY(selectColumn(panel->columnList(), QStringLiteral("Name")));
    panel->bindLocalDatabase();
    QCOMPARE(text->fontText(), QStringLiteral("Ann"));
    QCOMPARE(text->fontField(), QStringLiteral("Name"));

    // Choosing a table shows the placeholder until a column is chosen.
    panel->tableCombo()->setCurrentIndex(1);
    QCOMPARE(text->fontText(), QStringLiteral("Enter Text..."));
    QCOMPARE(text->fontTable(), QStringLiteral("Long"));
    // Without a column the object is no longer bound, so its source falls from 3 to 2, while the
    // table just chosen is already stored.
    QCOMPARE(text->textSource(), 2);

    panel->clearBinding();
    QCOMPARE(panel->binding(), DatabaseInfoExpandable::None);
    QVERIFY(text->fontTable().isEmpty() && text->fontField().isEmpty());
    QCOMPARE(text->textSource(), 2);
    f->select({picture});
    panel->clearBinding();
    // A picture keeps its database source type when the binding is cleared, whereas the text above
    // stayed at source 2.
    QCOMPARE(int(picture->pictureScourceType()), int(PICTURE_SOURCE_DATABASE));
}

void TestBindingPanels::externalSqliteFile()
{
    QTemporaryDir ext;
    const QString file = ext.filePath(QStringLiteral("ext.db"));
    sqlite3(file, QStringLiteral("CREATE TABLE staff(name TEXT, note TEXT, photo BLOB);"
                                 "INSERT INTO staff VALUES ('  Zoe  ', 'n1', NULL);"
                                 "INSERT INTO staff VALUES ('Yan', 'n2', NULL);"));
    // The source lives on this function's stack while the panel and the work space hold a pointer
    // to it, so both have to be unbound before it closes and goes out of scope.
    SqlQtDatabase source;
    source.kind = QStringLiteral("SQLite3");
    source.databaseName = file;
    QVERIFY2(source.open().isEmpty(), qPrintable(source.lastError()));
    SQL_INFO info;
    info.DB_Name = file;
    f->ws->bindExternalSource(info, &source);
    panel->bindExternalSource(&source);
    QCOMPARE(panel->binding(), DatabaseInfoExpandable::External);
    QCOMPARE(panel->tableCombo()->currentText(), QStringLiteral("staff"));
    auto* text = qobject_cast<ScenixText*>(f->add(SHAPE_SIMPLE_TEXT));
    f->select({text});
    QVERIFY(selectColumn(panel->columnList(), QStringLiteral("name")));
    QCOMPARE(text->fontText(), QStringLiteral("Zoe"));
    // The row count is checked against the command line tool's own count of the same file.
    QCOMPARE(panel->rowList()->count(), sqlite3(file, QStringLiteral("SELECT count(*) FROM staff")).toInt());
    panel->rowList()->setCurrentRow(1);
    QCOMPARE(text->fontText(), QStringLiteral("Yan"));
    panel->clearBinding();
    f->ws->unbindDatabase();
    source.close();
}

// A 10,000-row column goes into the row list while the window turns: in
// order and complete, a later column replacing one still going in, and an
// unbinding ending it.
void TestBindingPanels::longColumnComesInSlices()
{
    QTemporaryDir ext;
    const QString file = ext.filePath(QStringLiteral("rows.db"));
    // The recursive query counts i from 0 to 9999, which gives the values a0 to a9999 and b0 to
    // b9999; the number in a value is its row.
    sqlite3(file, QStringLiteral("CREATE TABLE t(a TEXT, b TEXT); WITH RECURSIVE c(i) AS (SELECT 0 UNION ALL "
                                 "SELECT i + 1 FROM c WHERE i < 9999) INSERT INTO t SELECT 'a' || i, 'b' || i FROM c;"));
    SqlQtDatabase source;
    source.kind = QStringLiteral("SQLite3");
    source.databaseName = file;
    QVERIFY2(source.open().isEmpty(), qPrintable(source.lastError()));
    SQL_INFO info;
    info.DB_Name = file;
    f->ws->bindExternalSource(info, &source);
    panel->bindExternalSource(&source);
    auto* text = qobject_cast<ScenixText*>(f->add(SHAPE_SIMPLE_TEXT));
    f->select({text});
    QListWidget* rows = panel->rowList();
    // Each row put in takes 0.1 ms by this clock, reading a column none: a
    // slice of 10 ms puts in two runs of 64 rows, however busy the machine.
    auto rowsPut = std::make_shared<qint64>(0);
    connect(rows->model(), &QAbstractItemModel::rowsInserted, rows,
            [rowsPut](const QModelIndex&, int first, int last) { *rowsPut += last - first + 1; });
    // The clock counts in nanoseconds, 100000 for a row. After 64 rows it shows 6.4 ms, below the
    // 10 ms of a slice, and after 128 rows 12.8 ms, which ends the slice.
    panel->setSliceClock([rowsPut] { return *rowsPut * 100000; });
    // True when the list has 10,000 rows and each holds the prefix followed by its own row number,
    // so a lost, doubled or misplaced row is noticed.
    auto inOrder = [rows](const QString& prefix) {
        if (rows->count() != 10000)
            return false;
        for (int i = 0; i < rows->count(); ++i)
            if (rows->item(i)->text() != prefix + QString::number(i))
                return false;
        return true;
    };

    QVERIFY(selectColumn(panel->columnList(), QStringLiteral("a")));
    // The first slice goes in during the pick itself, so exactly 128 rows are there before the
    // event loop runs.
    QCOMPARE(rows->count(), 128);
    QVERIFY(panel->isFillingRows());
    // The record shown and a search reach rows the fill has not put in yet.
    panel->setRowSilently(9000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->isFillingRows(), 30000);
    QVERIFY(inOrder(QStringLiteral("a")));
    QCOMPARE(rows->currentRow(), 9000);

    QVERIFY(selectColumn(panel->columnList(), QStringLiteral("b")));
    QVERIFY(panel->isFillingRows());
    // The last row is far beyond the first slice, and the search must still reach it before it
    // returns.
    panel->onSearchRequested(QStringLiteral("b9999"));
    QCOMPARE(rows->currentRow(), 9999);
    QVERIFY(messages.isEmpty());
    // Column a starts with a new slice of 128 rows and is replaced by b before it can finish. The
    // check of b at the end fails if rows of a were still added.
    QVERIFY(selectColumn(panel->columnList(), QStringLiteral("a")));
    QCOMPARE(rows->count(), 128);
    QVERIFY(selectColumn(panel->columnList(), QStringLiteral("b")));
    QTRY_VERIFY_WITH_TIMEOUT(!panel->isFillingRows(), 30000);
    QVERIFY(inOrder(QStringLiteral("b")));
    QCOMPARE(text->fontField(), QStringLiteral("b"));

    QVERIFY(selectColumn(panel->columnList(), QStringLiteral("a")));
    QVERIFY(panel->isFillingRows());
    panel->clearBinding();
    QVERIFY(!panel->isFillingRows());
    // A few turns of the event loop give a fill that was not stopped the chance to add rows to the
    // emptied list.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(rows->count(), 0);
    f->ws->unbindDatabase();
    source.close();
}

// The record panel's own layer stack shows the card's layer pairs, and its
// height makes room for them.
void TestBindingPanels::recordPanelShowsTheLayers()
{
    // The card is declared before the panel that points to it, so the panel is destroyed first.
    CardType card;
    card.setSceneSize(QSizeF(856, 539.8));
    card.addOverlayer(1, 1);
    card.addOverlayer(2, 3);
    CardInfoExpandable panel;
    panel.setCardType(&card);
    QCOMPARE(panel.layerStack()->overviewCount(), 2);
    // A panel that is given a work space instead of a card must show the layer pairs of that work
    // space's card.
    CardInfoExpandable other;
    other.setWorkSpace(f->ws.get());
    QCOMPARE(other.layerStack()->overviewCount(), f->ws->cardType()->overlayerIds().size());
}

void TestBindingPanels::recordPanelMirrorsTheWorkSpace()
{
    bindLocal();
    CardInfoExpandable* info = f->container->cardInfoExpandable();
    info->onDbConnectionChanged(true);
    QCOMPARE(info->stateLabel()->text(), QStringLiteral("Binded"));
    QVERIFY(!info->recordWidget()->isHidden());
    info->setWorkSpace(f->ws.get());
    // Setting the same work space a second time must not connect the signals twice; the count of
    // requests below would then be 4 instead of 2.
    info->setWorkSpace(f->ws.get());
    QSignalSpy requests(info, &CardInfoExpandable::recordChangedRequest);

    info->lastButton()->click();
    // No object is bound yet, so the total comes from the longest table, the six rows of Long.
    QCOMPARE(info->recordSpin()->value(), 6);
    QCOMPARE(info->totalLabel()->text(), QStringLiteral("6"));
    info->nextButton()->click();
    // At the last record the next button stays where it is but still sends its request.
    QCOMPARE(info->recordSpin()->value(), 6);
    // One connection: one report per click.
    QCOMPARE(requests.count(), 2);

    requests.clear();
    info->recordSpin()->setValue(3);
    QCOMPARE(f->ws->currentRecordNumber(), 3);
    QCOMPARE(requests.count(), 1);
    // The request carries the record counted from 0, so record 3 arrives as 2.
    QCOMPARE(requests.at(0).at(0).toInt(), 2);

    // Reports of its own moves are ignored; an empty table gives 0 of 1.
    info->onRecordChanged(9, 9, true);
    QCOMPARE(info->recordSpin()->value(), 3);
    info->onRecordChanged(0, 0, false);
    QCOMPARE(info->recordSpin()->value(), 1);
    QCOMPARE(info->totalLabel()->text(), QStringLiteral("0"));
    // A record past the total is brought back to it: 500 of 400 shows 400.
    info->onRecordChanged(500, 400, false);
    QCOMPARE(info->recordSpin()->value(), 400);

    // "Unbound." shows the unbound state before it asks to disconnect.
    bool redFirst = false;
    connect(info, &CardInfoExpandable::databaseDisconnectRequest, this,
            [&] { redFirst = info->stateLabel()->text() == QStringLiteral("Unbound") && info->recordWidget()->isHidden(); });
    info->settingButton()->click();
    QVERIFY(redFirst);
    QCOMPARE(info->settingButton()->text(), QStringLiteral("Setting"));
}

void TestBindingPanels::totalFollowsTheObjectsBound_data()
{
    QTest::addColumn<bool>("external");
    QTest::newRow("SQLite file") << true;
    QTest::newRow("local store") << false;
}

// A card steps through the tables its objects are bound to: binding them
// shows their count at once, before any step.
void TestBindingPanels::totalFollowsTheObjectsBound()
{
    QFETCH(bool, external);
    const QString small = QStringLiteral("Small"), big = QStringLiteral("Big");
    // Directory and source exist in both runs but are put to use in the external one; the local
    // run uses the store from init().
    QTemporaryDir ext;
    SqlQtDatabase source;
    if (external) {
        const QString file = ext.filePath(QStringLiteral("cards.db"));
        // Big gets the rows b1 to b12 and Small the rows s1 to s5, the same names and counts that
        // the local branch inserts.
        sqlite3(file, QStringLiteral("CREATE TABLE Small(Name TEXT); CREATE TABLE Big(Name TEXT);"
                                     "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 12) "
                                     "INSERT INTO Big SELECT 'b' || i FROM c;"
                                     "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 5) "
                                     "INSERT INTO Small SELECT 's' || i FROM c;"));
        // Confirms that the script ran as intended before anything is concluded from the totals.
        QCOMPARE(sqlite3(file, QStringLiteral("SELECT count(*) FROM Small")), QStringLiteral("5"));
        source.kind = QStringLiteral("SQLite3");
        source.databaseName = file;
        QVERIFY2(source.open().isEmpty(), qPrintable(source.lastError()));
        SQL_INFO info;
        info.DB_Name = file;
        f->ws->bindExternalSource(info, &source);
        panel->bindExternalSource(&source);
    } else {
        makeTable(small, {"Name"}, {});
        makeTable(big, {"Name"}, {});
        for (int i = 1; i <= 12; ++i) {
            QVERIFY(insert(big, QStringLiteral("%1, 'b%1'").arg(i)));
            if (i <= 5)
                QVERIFY(insert(small, QStringLiteral("%1, 's%1'").arg(i)));
        }
        bindLocal();
    }
    CardInfoExpandable* info = f->container->cardInfoExpandable();
    QSignalSpy moves(f->ws.get(), &WorkSpace::currentRecordChanged);
    // Bound to no table yet, the card steps through the largest.
    f->ws->onLastRecord();
    QCOMPARE(info->totalLabel()->text(), QStringLiteral("12"));
    QCOMPARE(info->recordSpin()->value(), 12);

    // Binds an object the way a user does: select it, choose the table, pick the column. Returns
    // false if the table or the column is not offered.
    auto bindTo = [this](ScenixPrototype* object, const QString& table) {
        f->select({object});
        panel->tableCombo()->setCurrentIndex(panel->tableCombo()->findText(table));
        return panel->tableCombo()->currentText() == table && selectColumn(panel->columnList(), QStringLiteral("Name"));
    };
    auto* text = qobject_cast<ScenixText*>(f->add(SHAPE_SIMPLE_TEXT));
    auto* code = qobject_cast<ScenixBarcode*>(f->add(SHAPE_BARCODE_1D, nullptr, QRectF(5, 25, 40, 15)));
    QVERIFY(bindTo(text, small));
    // Once an object is bound, only the tables the card uses count, so Big no longer sets the
    // total.
    QCOMPARE(info->totalLabel()->text(), QStringLiteral("5"));
    QCOMPARE(f->ws->recordCount(), 5);
    QCOMPARE(moves.last().at(0).toInt(), 5);
    // The cursor stood past the small table: its last record.
    QCOMPARE(info->recordSpin()->value(), 5);
    QCOMPARE(f->ws->currentRecordNumber(), 5);
    QCOMPARE(text->fontText(), QStringLiteral("s5"));

    // The largest of the card's own tables; a table chosen without its
    // column yet binds nothing.
    QVERIFY(bindTo(code, big));
    QCOMPARE(info->totalLabel()->text(), QStringLiteral("12"));
    // Choosing Small without a column drops the barcode back to source 2. The text is then the
    // only bound object, and the total returns to 5.
    panel->tableCombo()->setCurrentIndex(panel->tableCombo()->findText(small));
    QCOMPARE(code->textScource(), 2);
    QCOMPARE(info->totalLabel()->text(), QStringLiteral("5"));
    QCOMPARE(moves.last().at(0).toInt(), 5);
    // The external source is a local variable and must be released here; the local store is closed
    // by cleanup().
    if (external) {
        panel->clearBinding();
        f->ws->unbindDatabase();
        source.close();
    }
}

// Selecting a bound object reads it again from the record shown, and the
// card's other bound objects with it; that alone is no edit of the card.
void TestBindingPanels::selectingIsNoEdit()
{
    bindLocal();
    // Adds a text with its table and column set directly, without the panel. Source 3 makes it
    // bound, while source 2 leaves it with content of its own.
    auto bindText = [this](const QString& column, int source, const QRectF& mm) {
        auto* text = qobject_cast<ScenixText*>(f->add(SHAPE_SIMPLE_TEXT, nullptr, mm));
        text->setFontTable(QStringLiteral("People"));
        text->setFontField(column);
        text->setTextSource(source);
        return text;
    };
    ScenixText* name = bindText(QStringLiteral("Name"), 3, QRectF(5, 5, 20, 8));
    auto* code = qobject_cast<ScenixBarcode*>(f->add(SHAPE_BARCODE_1D, nullptr, QRectF(5, 20, 40, 15)));
    code->setTable(QStringLiteral("People"));
    code->setField(QStringLiteral("Code"));
    code->setTextScource(3);
    auto* photo = qobject_cast<ScenixPicture*>(f->add(SHAPE_DATABASE_PICTURE, nullptr, QRectF(50, 5, 20, 20)));
    photo->setPictureSourceType(PICTURE_SOURCE_DATABASE);
    photo->setIsReadImgPath(false);
    photo->setPictureTable(QStringLiteral("People"));
    photo->setPictureField(QStringLiteral("Photo"));
    // Path mode is switched off so that the blob column Photo is listed and can be found as the
    // picture's column.
    panel->onPathCheckChanged(false);
    showRecord(2);
    // A wrong text makes the fresh read visible: it has to turn into "bob" although nothing marks
    // the card as changed.
    name->setFontText(QStringLiteral("stale"));
    // The setup above may count as edits, so the card is marked saved just before the selections
    // under test.
    f->ws->setSaved(true);
    for (ScenixPrototype* o : QList<ScenixPrototype*>{name, code, photo}) {
        f->select({o});
        // The list must highlight the object's own column. Without a current item the comparison
        // fails on an empty string instead of following a null pointer.
        QCOMPARE(panel->columnList()->currentItem() ? panel->columnList()->currentItem()->text() : QString(),
                 bindingColumn(o));
        QVERIFY2(f->ws->isSaved(), qPrintable(o->objID()));
        // No command may reach the undo stack either, or the user could undo a mere selection.
        QCOMPARE(f->stack()->count(), 0);
    }
    QCOMPARE(name->fontText(), QStringLiteral("bob"));
    QCOMPARE(code->contentText(), QStringLiteral("B2"));

    // A text that kept its table and column while its content was its own
    // is bound again by the selection: that stays a change.
    ScenixText* own = bindText(QStringLiteral("Name"), 2, QRectF(5, 40, 20, 8));
    f->ws->setSaved(true);
    f->select({own});
    QCOMPARE(own->textSource(), 3);
    QCOMPARE(own->fontText(), QStringLiteral("bob"));
    QVERIFY(f->ws->isSaved() == false);
    // The card is unsaved because of this one text; the objects that were bound before are read
    // again without being marked as modified.
    QVERIFY(!name->isModified() && !code->isModified());
}

QTEST_MAIN(TestBindingPanels)
#include "tst_binding_panels.moc"
