// Content of pictures and texts from the work space: files, pads, camera,
// crops and reloads with and without a database, and the card reader.
#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "Salvia.h"
#include "common/dialogs/DialogAnswers.h"
#include "common/jobs/PoolImageTask.h"
#include "common/settings/ConfigSettings.h"
#include "common/tools/PinyinConverter.h"
#include "design/commands/ItemCommand.h"
#include "design/document/CardType.h"
#include "design/document/PictureCropCache.h"
#include "design/face/AddCommand.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "design/workspace/WorkSpace.h"
#include "face_fixture.h"
#include "pool_hold.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"
#include "sqlite_source.h"

namespace {

// Solid image whose size is its identity: the tests compare pictureImage().size() and not pixels,
// so images that must be told apart need different sizes.
QImage filled(int w, int h, QColor c)
{
    QImage image(w, h, QImage::Format_ARGB32);
    // A QImage made from a size and a format starts with undefined pixels, so it has to be filled
    // before use.
    image.fill(c);
    return image;
}

// Encodes an image in memory, for the source that hands over file bytes instead of a QImage.
QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format has to be named here, since a buffer has no file suffix from which QImage could
    // take it.
    image.save(&buffer, "PNG");
    return bytes;
}

// What the injected devices were asked and answered.
struct Devices
{
    // Replaced by each link box, so it holds the links of the last one.
    QStringList links;
    QString linkText;
    // One entry per message, as "headline: text". Entries pile up, so a test that counts them
    // clears the list first.
    QStringList messages;
    // Counts cancelled dialogs as well as accepted ones.
    int chooserCalls = 0;
    // The path the chooser answers with; an empty string stands for a cancelled dialog.
    QString chosen;
    // The folder in which the last chooser was told to open.
    QString dirSeen;
};

} // namespace

// Each test builds a work space, puts pictures or texts on its faces and swaps the real dialogs
// and devices for lambdas through setPictureSources(). It then calls the work space's slots
// directly and checks the picture size, the undo stack, the crop cache or the texts. File reads
// finish later on the GUI thread, so those tests wait for PoolImageTask::applied before they
// compare.
class TestSources : public QObject
{
    Q_OBJECT

private:
    // Work spaces get the address of this flag; as a member of the test object it outlives the
    // ones made by space().
    bool landscape = true;
    // With the default mode 1 and no card, the work space has a card of its own, reached through
    // cardType(). The reader tests pass mode 0 with their own reader and card, both declared
    // before the work space so that they are destroyed after it.
    std::unique_ptr<WorkSpace> space(int mode = 1, Salvia* reader = nullptr, CardType* card = nullptr)
    {
        auto ws = std::make_unique<WorkSpace>(card, QString(), QStringLiteral("card"), QStringLiteral("key"), mode, true,
                                              &landscape, nullptr, nullptr, reader);
        ws->buildLayout({{3, 1}});
        ws->resize(400, 300);
        // The scene scale depends on the frame width, so the fit comes after the resize.
        ws->fitSceneToFrame();
        return ws;
    }

    // Puts an object on a face the way an edit does, through an AddCommand, then empties the undo
    // stack so that tests count steps from zero. The cast at the end is unchecked: T has to be the
    // class that makeObject() creates for this type and shape.
    template <typename T>
    T* add(Canvas* face, int type, int shape, const QRectF& mm, const QString& id = QString())
    {
        ScenixPrototype* o = makeObject(face, type, shape, mm);
        if (!id.isEmpty())
            o->setObjID(id);
        face->objManage()->pushCommand(new AddCommand(o, face));
        face->objManage()->clearUndoStack();
        return static_cast<T*>(o);
    }

    // A file picture on the front face with a 30 by 30 image. Wherever a test still finds 30 by 30
    // later, nothing has replaced the picture.
    ScenixPicture* picture(WorkSpace* ws)
    {
        auto* p = add<ScenixPicture>(ws->cardType()->frontCanvas(), OBJ_PICTURE, SHAPE_PICTURE_FILE, QRectF(5, 5, 20, 20));
        p->setPictureImage(filled(30, 30, Qt::gray));
        return p;
    }

    // Fills in only the chooser and the two message boxes; a test adds the camera, pad, pen or
    // fingerprint source it needs. The lambdas keep the bare pointer d, so the Devices object has
    // to live as long as the sources are in use.
    PictureSources devices(Devices* d)
    {
        PictureSources s;
        s.chooseFile = [d](QWidget*, const QString&, const QString& dir, const QString&) {
            ++d->chooserCalls;
            d->dirSeen = dir;
            return d->chosen;
        };
        s.linkMessage = [d](const QString&, const QString& text, const QStringList& links, const QSize&) {
            d->linkText = text;
            d->links = links;
        };
        s.message = [d](const QString& headline, const QString& text, const QSize&) { d->messages << headline + ": " + text; };
        return s;
    }

private Q_SLOTS:
    // Qt Test runs this once, ahead of the first test function.
    void initTestCase() { initLayerTypeLetters(); }

    void nationNames_data();
    void nationNames();
    void ages_data();
    void ages();
    void fileChooser();
    void signature();
    void fingerprint();
    void camera();
    void cropAndReloadWithoutDatabase();
    void cropAndReloadWithDatabase();
    void reloadWhileTheTableIsGone();
    void pinyinEditBecomesCorrection();
    void readerFillsTheFrontFace();
    void readerFailureRemovesThePhoto_data();
    void readerFailureRemovesThePhoto();
};

// The code is looked up as two-character text and not as a number: "08" has a name, while "8"
// gives the unknown name. "56" is the last code of the numbered run, "57" is already unknown, and
// "99" has a name of its own.
void TestSources::nationNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("01") << "01" << QStringLiteral("汉");
    QTest::newRow("02") << "02" << QStringLiteral("蒙古");
    QTest::newRow("08") << "08" << QStringLiteral("壮");
    QTest::newRow("43") << "43" << QStringLiteral("乌孜别克");
    QTest::newRow("56") << "56" << QStringLiteral("基诺");
    QTest::newRow("57") << "57" << QStringLiteral("未知");
    QTest::newRow("99") << "99" << QStringLiteral("其他");
    QTest::newRow("8") << "8" << QStringLiteral("未知");
    QTest::newRow("empty") << "" << QStringLiteral("未知");
}

// nationName() is static, so no work space is needed.
void TestSources::nationNames()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(WorkSpace::nationName(code), name);
}

// The age is the difference of the years alone: June 15 and December 31 of 1990 both give 2026 -
// 1990 = 36. Spaces around the date are dropped; after that it must have exactly eight characters,
// and seven, nine or none give an empty age.
void TestSources::ages_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("age");
    QTest::newRow("June 1990") << "19900615" << "36";
    QTest::newRow("new year's eve") << "19901231" << "36";
    QTest::newRow("trimmed") << " 19900615 " << "36";
    QTest::newRow("short") << "1990061" << "";
    QTest::newRow("long") << "199006150" << "";
    QTest::newRow("empty") << "" << "";
}

void TestSources::ages()
{
    QFETCH(QString, birth);
    QFETCH(QString, age);
    // The year is passed in, which keeps the expected ages valid in whatever year the test runs.
    QCOMPARE(WorkSpace::ageFromBirthDate(birth, 2026), age);
    // Without a year the call uses today's. The 1990 below is the birth year of all rows that
    // expect an age, so a row with another year would need its own value here.
    if (!age.isEmpty())
        QCOMPARE(WorkSpace::ageFromBirthDate(birth), QString::number(QDate::currentDate().year() - 1990));
}

// Follows one picture through a cancelled dialog, a good file, three unreadable files and two
// quick choices in a row. The sizes show which image is in place: 30 by 30 at first, 12 by 8 for
// the good file, 20 by 5 for the last choice.
void TestSources::fileChooser()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("photo.png"));
    QVERIFY(filled(12, 8, Qt::red).save(file));
    auto ws = space();
    ScenixPicture* p = picture(ws.get());
    Devices d;
    ws->setPictureSources(devices(&d));

    // Cancelled dialog: the picture keeps its image.
    d.chosen.clear();
    ws->openFileDlg(p);
    QCOMPARE(p->pictureImage().size(), QSize(30, 30));

    d.chosen = file;
    {
        // Read on the pool, put in on the GUI thread afterwards.
        PoolHold hold;
        // While the pool is held the read cannot run, so the old size right after the call proves
        // that openFileDlg() does not wait for the file.
        ws->openFileDlg(p);
        QCOMPARE(p->pictureImage().size(), QSize(30, 30));
        QVERIFY(hold.release());
        // The spy can be made after the release: the image is applied on the GUI thread, which is
        // busy here until wait() runs its event loop.
        QSignalSpy applied(PoolImageTask::of(p), &PoolImageTask::applied);
        QVERIFY(applied.wait());
    }
    QCOMPARE(p->pictureImage().size(), QSize(12, 8));
    QCOMPARE(WorkSpace::lastImageDirectory(), QFileInfo(file).absolutePath());
    // The program-wide place for pictures: the other picture dialogs start
    // there too, and Sconfig.ini keeps it for the next run.
    QCOMPARE(programSettings.dirBrowseImg, QFileInfo(file).absolutePath());
    // Shared by every work space, and where the next dialog opens.
    auto other = space();
    other->setPictureSources(devices(&d));
    // Even without a picture the dialog opens, and that is enough to see its start folder.
    other->openFileDlg(nullptr);
    QCOMPARE(d.dirSeen, QFileInfo(file).absolutePath());
    // The cancelled dialog, the accepted one and the one from the second work space, all counted
    // in the same Devices.
    QCOMPARE(d.chooserCalls, 3);

    // Neither cancelling nor a good read shows a message.
    QVERIFY(d.messages.isEmpty());
    // No image in the file (text, random bytes, a cut-off PNG): the picture
    // stays and the user is told which file could not be read.
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        filled(12, 8, Qt::red).save(&buffer, "PNG");
    }
    // Computed and not random, so each run reads the same bytes: 13 for i = 0, then (7919 + 13) %
    // 251 = 151 for i = 1.
    QByteArray noise(4096, 0);
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    // The three fail at different depths: the first two have no image header, while the half PNG
    // starts with a correct signature and breaks off later.
    const QList<QPair<QString, QByteArray>> junks{{QStringLiteral("junk.png"), QByteArray("not an image")},
                                                  {QStringLiteral("noise.jpg"), noise},
                                                  {QStringLiteral("cut.png"), png.left(png.size() / 2)}};
    for (const auto& junk : junks) {
        const QString path = dir.filePath(junk.first);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(junk.second);
        // Closing flushes the bytes to disk before the dialog's choice is read.
        f.close();
        // Emptied for each file, so the count of one below belongs to this file alone.
        d.messages.clear();
        d.chosen = path;
        // applied is emitted for a failed read too, which is what lets the test wait for the end
        // of it.
        QSignalSpy applied(PoolImageTask::of(p), &PoolImageTask::applied);
        ws->openFileDlg(p);
        QVERIFY(applied.wait());
        // Still the good file from the first part.
        QCOMPARE(p->pictureImage().size(), QSize(12, 8));
        QCOMPARE(d.messages.size(), 1);
        // The file name has to be in the text, and "Warning" is the headline that devices() joins
        // on.
        QVERIFY2(d.messages.first().startsWith(QStringLiteral("Warning: ")) && d.messages.first().contains(junk.first),
                 qPrintable(d.messages.first()));
    }
    // No undo step for any of it.
    QCOMPARE(ws->cardType()->frontCanvas()->objManage()->undoStack()->count(), 0);

    // Two choices before the first is read: the later one wins.
    const QString wide = dir.filePath(QStringLiteral("wide.png"));
    QVERIFY(filled(20, 5, Qt::blue).save(wide));
    {
        // Holding the pool makes sure that both choices are made before either file is read.
        PoolHold hold;
        d.chosen = file;
        ws->openFileDlg(p);
        d.chosen = wide;
        ws->openFileDlg(p);
        QVERIFY(hold.release());
        QSignalSpy applied(PoolImageTask::of(p), &PoolImageTask::applied);
        QVERIFY(applied.wait());
    }
    // Gives a late result of the first choice the chance to arrive. Without this, a 12 by 8 image
    // landing after the 20 by 5 one would go unnoticed.
    QCoreApplication::processEvents();
    QCOMPARE(p->pictureImage().size(), QSize(20, 5));
}

// The source is chosen in a fixed order: the pen if there is a digitizer, else the pad if one is
// available, else the box with links. The lambdas capture asked and accept by reference, so
// changing those takes effect at once, whereas a changed source is handed over again with
// setPictureSources().
void TestSources::signature()
{
    auto ws = space();
    ScenixPicture* p = picture(ws.get());
    Devices d;
    PictureSources s = devices(&d);
    ws->setPictureSources(s);

    // Neither a tablet nor a pad: the box with both links, nothing changes.
    ws->openSignature(p);
    QCOMPARE(d.links.size(), 4);
    QCOMPARE(d.links.at(0), QStringLiteral("Download Topaz SDK"));
    QCOMPARE(d.links.at(2), QStringLiteral("Download Wacom Driver"));
    QCOMPARE(p->pictureImage().size(), QSize(30, 30));

    // The pad, cancelled, then accepted.
    QSize asked;
    // What the pad returns: false for cancelled, true for accepted.
    bool accept = false;
    s.padAvailable = [] { return true; };
    // The image is filled even when the pad is cancelled, so the test shows that the returned flag
    // decides and not the presence of an image.
    s.padSignature = [&](const QSize& size, QImage* image) {
        asked = size;
        *image = filled(40, 20, Qt::blue);
        return accept;
    };
    ws->setPictureSources(s);
    ws->openSignature(p);
    QCOMPARE(p->pictureImage().size(), QSize(30, 30));
    // The pad is asked for the size of the picture on the face, not for the 30 by 30 of its image.
    QCOMPARE(asked, p->boundingRect().size().toSize());
    accept = true;
    ws->openSignature(p);
    QCOMPARE(p->pictureImage().size(), QSize(40, 20));

    // A tablet takes precedence over the pad.
    s.hasDigitizer = [] { return true; };
    s.penSignature = [](const QSize&, QImage* image) {
        *image = filled(50, 25, Qt::black);
        return true;
    };
    // The pad still reports itself available, so 50 by 25 instead of 40 by 20 shows that the pen
    // was used.
    ws->setPictureSources(s);
    ws->openSignature(p);
    QCOMPARE(p->pictureImage().size(), QSize(50, 25));

    // A picture dragged past its opposite side: the pad is asked for the
    // shape the picture shows.
    const QRectF box = p->boundingRect();
    // Starts at the bottom edge and runs upwards with a negative height. A box of 100 by 60
    // becomes 50 by -60 here, and the size asked for has to be 50 by 60.
    p->setBoundingRect(QRectF(box.x(), box.bottom(), box.width() / 2, -box.height()));
    // Reset so that the size from an earlier call cannot satisfy the check.
    asked = QSize();
    s.penSignature = [&](const QSize& size, QImage* image) {
        asked = size;
        *image = filled(50, 25, Qt::black);
        return true;
    };
    ws->setPictureSources(s);
    ws->openSignature(p);
    QCOMPARE(asked, QSize(qRound(box.width() / 2), qRound(box.height())));
    // Without the digitizer the choice falls back to the pad, which has to be given the same
    // positive size.
    s.hasDigitizer = [] { return false; };
    ws->setPictureSources(s);
    asked = QSize();
    ws->openSignature(p);
    QCOMPARE(asked, QSize(qRound(box.width() / 2), qRound(box.height())));
}

// Three answers in turn: no reader at all brings up the box with links, a reader that delivers no
// bytes gives a warning and leaves the picture, and encoded image bytes replace it.
void TestSources::fingerprint()
{
    auto ws = space();
    ScenixPicture* p = picture(ws.get());
    Devices d;
    PictureSources s = devices(&d);
    ws->setPictureSources(s);
    ws->openFingerprint(p);
    QCOMPARE(d.links.size(), 2);
    QVERIFY(d.linkText.startsWith(QStringLiteral("This feature only supports Topaz devices.")));
    QVERIFY(d.messages.isEmpty());

    QByteArray bytes;
    // Reports success whatever it delivers, so the empty byte array alone has to cause the
    // warning. It reads bytes by reference; filling that variable later is enough to change the
    // answer.
    s.fingerprintBytes = [&bytes](QByteArray* out) {
        *out = bytes;
        return true;
    };
    ws->setPictureSources(s);
    const QImage shown = p->pictureDisplayImage();
    ws->openFingerprint(p);
    QCOMPARE(d.messages, QStringList{QStringLiteral("Warning: No fingerprint image detected!")});
    QCOMPARE(p->pictureImage().size(), shown.size());

    bytes = png(filled(16, 24, Qt::darkGray));
    ws->openFingerprint(p);
    QCOMPARE(p->pictureImage().size(), QSize(16, 24));
}

// Without a camera source the call does nothing. With one, the picture changes only if the camera
// answers 1.
void TestSources::camera()
{
    auto ws = space();
    ScenixPicture* p = picture(ws.get());
    Devices d;
    PictureSources s = devices(&d);
    ws->setPictureSources(s);
    // No camera at all.
    ws->openCamera(p);
    QCOMPARE(p->pictureImage().size(), QSize(30, 30));
    // The camera's result: 0 leaves the picture alone, 1 takes the image.
    int answer = 0;
    QSize asked;
    // Delivers an image for either answer, so only the returned value can make the difference.
    s.camera = [&](const QSize& size, QImage* image) {
        asked = size;
        *image = filled(64, 48, Qt::green);
        return answer;
    };
    ws->setPictureSources(s);
    ws->openCamera(p);
    QCOMPARE(p->pictureImage().size(), QSize(30, 30));
    const QRectF box = p->boundingRect();
    // Each side is rounded to the nearest whole number on its own.
    QCOMPARE(asked, QSize(qRound(box.width()), qRound(box.height())));
    answer = 1;
    ws->openCamera(p);
    QCOMPARE(p->pictureImage().size(), QSize(64, 48));

    // A picture dragged past its opposite side: the camera frames the shape
    // the picture shows, which has no negative side.
    p->setBoundingRect(QRectF(box.right(), box.y(), -box.width(), box.height() / 2));
    ws->openCamera(p);
    // The rectangle began at the right edge with a negative width: a box of 100 by 60 is asked for
    // as 100 by 30.
    QCOMPARE(asked, QSize(qRound(box.width()), qRound(box.height() / 2)));
}

// Without a database each crop is an undo step, and a reload takes back the last one: 30 by 30 is
// cropped to 20 and then to 10, and the reload returns to 20.
void TestSources::cropAndReloadWithoutDatabase()
{
    auto ws = space();
    ScenixPicture* p = picture(ws.get());
    ObjManage* manage = ws->cardType()->frontCanvas()->objManage();
    ws->onImageObjCropped(p, filled(20, 20, Qt::red));
    ws->onImageObjCropped(p, filled(10, 10, Qt::red));
    QCOMPARE(manage->undoStack()->count(), 2);
    QCOMPARE(p->pictureImage().size(), QSize(10, 10));
    ws->onReloadFromDirectoryRequested(p);
    QCOMPARE(p->pictureImage().size(), QSize(20, 20));
    // The index tells how many steps are in force; the crop taken back stays on the stack for redo
    // until something new is pushed.
    QCOMPARE(manage->undoStack()->index(), 1);

    // Another step on top: reload leaves it alone.
    manage->pushCommand(new ItemPrintCommand(p, true, false));
    ws->onReloadFromDirectoryRequested(p);
    // Pushing the print step discarded the undone crop, so one crop and the print step are in
    // force. A reload undoes only when the last step is a crop of this picture, which is why the
    // object stays switched off for printing.
    QCOMPARE(manage->undoStack()->index(), 2);
    QVERIFY(!p->isPrint());

    // A crop of a picture on the back face goes on the back face's stack.
    ScenixPicture* back = add<ScenixPicture>(ws->cardType()->backCanvas(), OBJ_PICTURE, SHAPE_PICTURE_FILE, QRectF(5, 5, 20, 20));
    back->setPictureImage(filled(30, 30, Qt::gray));
    ws->onImageObjCropped(back, filled(5, 5, Qt::red));
    QCOMPARE(ws->cardType()->backCanvas()->objManage()->undoStack()->count(), 1);
    // The front face's stack has not moved.
    QCOMPARE(manage->undoStack()->index(), 2);
    // A missing picture is ignored by both slots.
    ws->onImageObjCropped(nullptr, filled(5, 5, Qt::red));
    ws->onReloadFromDirectoryRequested(nullptr);
}

// With a database the crop of a table picture is kept in the crop cache under the path stored in
// the record, and no undo step is made. A reload drops that entry and reads the stored picture
// again. Sizes tell the stages apart: 9 is the stored photo, 7 its crop and 6 the crop of the
// unbound picture.
void TestSources::cropAndReloadWithDatabase()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("staff.db"));
    const QString photo = dir.filePath(QStringLiteral("ada.png"));
    QVERIFY(filled(9, 9, Qt::green).save(photo));
    sqlite3(file, QStringLiteral("create table P(name text, photo text);"
                                 "insert into P values('ada', '%1');").arg(photo));
    auto db = openSqlite(file);
    QVERIFY(db);
    auto ws = space();
    ScenixPicture* bound = picture(ws.get());
    // Table, field and source type tie the picture to the record; they are set before the source
    // is bound.
    bound->setPictureTable(QStringLiteral("P"));
    bound->setPictureField(QStringLiteral("photo"));
    bound->setPictureSourceType(PICTURE_SOURCE_DATABASE);
    // The photo column holds a file path, not image data.
    bound->setIsReadImgPath(true);
    ScenixPicture* plain = picture(ws.get());
    SQL_INFO info;
    info.DB_Type = QStringLiteral("SQLite3");
    info.DB_Name = file;
    // The work space gets a bare pointer. db stays the owner and is declared first, so it is
    // destroyed after the work space.
    ws->bindExternalSource(info, db.get());
    PictureCropCache* cache = ws->cardType()->pictureCropCache();

    ws->onImageObjCropped(bound, filled(7, 7, Qt::red));
    QCOMPARE(bound->pictureImage().size(), QSize(7, 7));
    // The key is the text of the photo field in the current record.
    QVERIFY(cache->contains(photo));
    // A picture of another source: the empty key, so ".png".
    ws->onImageObjCropped(plain, filled(6, 6, Qt::red));
    QVERIFY(cache->contains(QString()));
    QVERIFY(QFile::exists(QDir(cache->directory()).filePath(QStringLiteral(".png"))));
    // Neither crop went on the undo stack.
    QCOMPARE(ws->cardType()->frontCanvas()->objManage()->undoStack()->count(), 0);
    // The record shown again (a step, a print) shows the crop, not the
    // stored picture.
    ws->cardType()->refreshRecord();
    // Waits only if a read is under way: with nothing pending, applied would not come and wait()
    // would fail after its timeout.
    if (PoolImageTask::of(bound)->isPending()) {
        QSignalSpy applied(PoolImageTask::of(bound), &PoolImageTask::applied);
        QVERIFY(applied.wait());
    }
    QCOMPARE(bound->pictureImage().size(), QSize(7, 7));

    ws->onReloadFromDirectoryRequested(bound);
    // The entry is gone as soon as the call returns, even if the refill still has to be read.
    QVERIFY(!cache->contains(photo));
    if (PoolImageTask::of(bound)->isPending()) {
        QSignalSpy applied(PoolImageTask::of(bound), &PoolImageTask::applied);
        QVERIFY(applied.wait());
    }
    // The refill shows the stored picture again.
    QCOMPARE(bound->pictureImage().size(), QSize(9, 9));
    // Only table pictures reload.
    ws->onReloadFromDirectoryRequested(plain);
    // The unbound picture's crop is still in the cache, so the request did nothing to it.
    QVERIFY(cache->contains(QString()));
    ws->unbindDatabase();
}

// A bound picture reloaded from its folder after its table went from the
// source: the refill reads nothing, the picture stays, and it says which
// table is gone.
void TestSources::reloadWhileTheTableIsGone()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("staff.db"));
    const QString photo = dir.filePath(QStringLiteral("ada.png"));
    QVERIFY(filled(9, 9, Qt::green).save(photo));
    sqlite3(file, QStringLiteral("create table P(name text, photo text);"
                                 "insert into P values('ada', '%1');").arg(photo));
    auto db = openSqlite(file);
    QVERIFY(db);
    auto ws = space();
    ScenixPicture* bound = picture(ws.get());
    bound->setPictureTable(QStringLiteral("P"));
    bound->setPictureField(QStringLiteral("photo"));
    bound->setPictureSourceType(PICTURE_SOURCE_DATABASE);
    bound->setIsReadImgPath(true);
    SQL_INFO info;
    info.DB_Type = QStringLiteral("SQLite3");
    info.DB_Name = file;
    ws->bindExternalSource(info, db.get());
    if (PoolImageTask::of(bound)->isPending()) {
        QSignalSpy applied(PoolImageTask::of(bound), &PoolImageTask::applied);
        QVERIFY(applied.wait());
    }
    // Shows that the binding worked before the table is removed; otherwise the rest would prove
    // nothing.
    QCOMPARE(bound->pictureImage().size(), QSize(9, 9));
    // The crop makes the picture 7 by 7, so a refill that did read the file would show up as 9 by
    // 9.
    ws->onImageObjCropped(bound, filled(7, 7, Qt::red));

    sqlite3(file, QStringLiteral("drop table P;"));
    // The prepared answers are shared by the whole program, so leftovers from elsewhere are
    // removed before one is queued for the single dialog expected here.
    DialogAnswers::clear();
    DialogAnswers::queue(true);
    ws->onReloadFromDirectoryRequested(bound);
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Table not found!")});
    // No read was started, so there is nothing to wait for.
    QVERIFY(!PoolImageTask::of(bound)->isPending());
    QCOMPARE(bound->pictureImage().size(), QSize(7, 7));
    DialogAnswers::clear();
    ws->unbindDatabase();
}

// An edited text becomes the correction for the value in its field, here "ada", under two
// conditions: the source is bound and the text is put out as pinyin. The test leaves out first one
// and then the other before it meets both.
void TestSources::pinyinEditBecomesCorrection()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("staff.db"));
    sqlite3(file, QStringLiteral("create table P(name text); insert into P values('ada');"));
    auto db = openSqlite(file);
    QVERIFY(db);
    auto ws = space();
    auto* t = add<ScenixText>(ws->cardType()->frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 5, 20, 8));
    t->setFontTable(QStringLiteral("P"));
    t->setFontField(QStringLiteral("name"));
    PinyinConverter* pinyin = ws->cardType()->pinyinConverter();

    // Not bound yet, or not pinyin output: no correction.
    t->setFontOutputType(TEXT_OUTPUT_PINYIN);
    ws->onTextObjContentChanged(t);
    QVERIFY(!pinyin->hasFieldText(QStringLiteral("ada")));
    SQL_INFO info;
    info.DB_Type = QStringLiteral("SQLite3");
    info.DB_Name = file;
    ws->bindExternalSource(info, db.get());
    // Now bound, but with plain output.
    t->setFontOutputType(TEXT_OUTPUT_PLAIN);
    ws->onTextObjContentChanged(t);
    QVERIFY(!pinyin->hasFieldText(QStringLiteral("ada")));

    t->setFontOutputType(TEXT_OUTPUT_PINYIN);
    t->setFontText(QStringLiteral("A Da"));
    ws->onTextObjContentChanged(t);
    // Stored under the field's value and not under the text shown.
    QCOMPARE(pinyin->fieldText(QStringLiteral("ada")), QStringLiteral("A Da"));
    // A second edit replaces the first correction.
    t->setFontText(QStringLiteral("A-Da"));
    ws->onTextObjContentChanged(t);
    QCOMPARE(pinyin->fieldText(QStringLiteral("ada")), QStringLiteral("A-Da"));
    ws->onTextObjContentChanged(nullptr);
    ws->unbindDatabase();
}

// A card presented to the reader fills the front face by object id: each text or picture named
// after a field receives that field. Codes and dates are turned into words on the way, such as "2"
// into 女 and "19900615" into 1990年06月15日.
void TestSources::readerFillsTheFrontFace()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The check for tmp.bmp below uses a relative path, so the test works in an empty folder of
    // its own.
    QVERIFY(QDir::setCurrent(dir.path()));
    Salvia reader;
    CardType card;
    auto ws = space(0, &reader, &card);
    Canvas* front = ws->cardType()->frontCanvas();
    const QStringList ids = {"姓名", "年龄", "性别", "有效日期", "起始日期", "证件号码", "地址信息", "发证机关", "出生日期", "民族"};
    QHash<QString, ScenixText*> texts;
    // The boxes are 4 high and start 5 apart, at 2, 7 and so on up to 47, so none overlaps the
    // next.
    for (int i = 0; i < ids.size(); ++i)
        texts[ids.at(i)] = add<ScenixText>(front, OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(2, 2 + 5 * i, 20, 4), ids.at(i));
    auto* photo = add<ScenixPicture>(front, OBJ_PICTURE, SHAPE_PICTURE_FILE, QRectF(50, 5, 20, 25), QStringLiteral("照片"));
    // The same id on the back face is not filled.
    auto* backName = add<ScenixText>(ws->cardType()->backCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(2, 2, 20, 4),
                                     QStringLiteral("姓名"));
    // The text it starts with, to be found unchanged after the card was read.
    const QString backText = backName->fontText();

    ws->setSalviaPort(2);
    // The port chosen in the work space is passed on to the reader.
    QCOMPARE(reader.usbPortSerial(), 2);
    ws->startReadSalvia();
    const QString record = Salvia::makeRecord("李四", "2", "08", "19900615", "广西南宁", "450102199006150022",
                                              "南宁市公安局", "20200101", "20400101");
    // Records have a fixed length, however short the fields in them are.
    QCOMPARE(record.size(), Salvia::RecordLength);
    // The texts are filled by the time this returns, so the checks follow without waiting.
    reader.presentCard(record, filled(26, 32, Qt::blue), true);
    QCOMPARE(texts["姓名"]->fontText(), QStringLiteral("李四"));
    QCOMPARE(texts["性别"]->fontText(), QStringLiteral("女"));
    QCOMPARE(texts["民族"]->fontText(), QStringLiteral("壮"));
    QCOMPARE(texts["出生日期"]->fontText(), QStringLiteral("1990年06月15日"));
    QCOMPARE(texts["起始日期"]->fontText(), QStringLiteral("2020年01月01日"));
    QCOMPARE(texts["有效日期"]->fontText(), QStringLiteral("2040年01月01日"));
    // No field of the record holds the age; it comes from the birth date and today's year.
    QCOMPARE(texts["年龄"]->fontText(), QString::number(QDate::currentDate().year() - 1990));
    QCOMPARE(texts["地址信息"]->fontText(), QStringLiteral("广西南宁"));
    QCOMPARE(texts["证件号码"]->fontText(), QStringLiteral("450102199006150022"));
    QCOMPARE(texts["发证机关"]->fontText(), QStringLiteral("南宁市公安局"));
    QCOMPARE(photo->pictureImage().size(), QSize(26, 32));
    // No temporary photo file stays behind in the working folder.
    QVERIFY(!QFile::exists(QStringLiteral("tmp.bmp")));
    QCOMPARE(backName->fontText(), backText);

    // The fixture card, nation 99.
    reader.presentCard(Salvia::makeRecord("王五", "1", "99", "20000101", "", "", "", "", ""), QImage(), true);
    // This card arrived without another startReadSalvia(): reading goes on after a card until it
    // is stopped.
    QCOMPARE(texts["民族"]->fontText(), QStringLiteral("其他"));
    QCOMPARE(texts["性别"]->fontText(), QStringLiteral("男"));
    ws->stopReadSalvia();
    QVERIFY(!reader.isReading());
    // Goes back before the temporary folder is deleted, so that later tests do not run in a folder
    // that is gone.
    QVERIFY(QDir::setCurrent(previous));
}

// The last two rows report success, so the record's length alone has to get them refused.
void TestSources::readerFailureRemovesThePhoto_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("success");
    QTest::newRow("not read") << Salvia::fixtureRecord() << false;
    QTest::newRow("short record") << Salvia::fixtureRecord().left(109) << true;
    QTest::newRow("empty record") << QString() << true;
}

// A refused record must leave the texts as they were and no tmp.bmp in the working folder.
void TestSources::readerFailureRemovesThePhoto()
{
    QFETCH(QString, record);
    QFETCH(bool, success);
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    Salvia reader;
    CardType card;
    auto ws = space(0, &reader, &card);
    auto* name = add<ScenixText>(ws->cardType()->frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(2, 2, 20, 4),
                                 QStringLiteral("姓名"));
    const QString before = name->fontText();
    reader.startRead();
    // A photo comes along in each row, even when the read failed.
    reader.presentCard(record, filled(26, 32, Qt::blue), success);
    QCOMPARE(name->fontText(), before);
    QVERIFY(!QFile::exists(QStringLiteral("tmp.bmp")));
    QVERIFY(QDir::setCurrent(previous));
}

// The class with Q_OBJECT is declared in a .cpp file, so the generated moc code has to be included
// below it.
QTEST_MAIN(TestSources)
#include "tst_sources.moc"
