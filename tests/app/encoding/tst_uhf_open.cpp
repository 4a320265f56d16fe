#include <QComboBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "common/dialogs/DialogAnswers.h"
#include "common/tools/Tools.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/widgets/EncodingDialogHooks.h"
#include "design/workspace/WorkSpace.h"
#include "encoding/RFIDSettings.h"
#include "encoding/uhf/UHFRFIDDialog.h"
#include "face_fixture.h"
#include "scenix/scenixpicture.h"
#include "sqlite_source.h"

namespace {

std::unique_ptr<WorkSpace> designSpace(UHFRFIDDialog* dialog)
{
    bool landscape = true;
    auto ws = std::make_unique<WorkSpace>(nullptr, QString(), QStringLiteral("card"), QStringLiteral("key"), 1,
                                          true, &landscape, nullptr, dialog, nullptr);
    ws->buildLayout({});
    return ws;
}

ScenixPicture* addUhfItem(WorkSpace& ws)
{
    Canvas* face = ws.currentCanvas();
    ScenixPrototype* uhf = makeObject(face, OBJ_PICTURE, SHAPE_UHF_RFID, QRectF(20, 20, 30, 30));
    face->objManage()->registerItem(uhf);
    face->addItem(uhf);
    return static_cast<ScenixPicture*>(uhf);
}

// What the dialog showed while it was open, taken from inside its loop.
struct Seen
{
    bool shown = false;
    ScenixPicture* item = nullptr;
    QStringList tables;
};

// Closes the dialog as soon as its modal loop runs, noting what it shows.
void closeWhenShown(UHFRFIDDialog* dialog, Seen* seen)
{
    QTimer::singleShot(0, dialog, [dialog, seen] {
        seen->shown = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        seen->item = dialog->uhfRfidItem();
        auto* table = dialog->findChild<QComboBox*>(QStringLiteral("uhfEpcSourceTable"));
        for (int i = 0; table && i < table->count(); ++i)
            seen->tables << table->itemText(i);
        dialog->reject();
    });
}

} // namespace

class TestUhfOpen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // No printer: the dialog says so once it shows; the answer is queued.
        Tools::currentPrinterName = QStringLiteral("no such printer");
        DialogAnswers::clear();
    }
    void cleanup() { DialogAnswers::clear(); }
    void requestOpensTheDialogOnTheItem();
    void noHookNoDialog();
    void cardWithoutItem();
};

// A face's request opens the dialog on the item asked about, over the work
// space's record source; closing it parks the item outside the card.
void TestUhfOpen::requestOpensTheDialogOnTheItem()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tags.db"));
    sqlite3(file, QStringLiteral("CREATE TABLE Tags (epc TEXT); CREATE TABLE People (name TEXT);"));
    auto db = openSqlite(file);
    QVERIFY(db);

    RFIDSettings rfid;
    UHFRFIDDialog* dialog = rfid.uhfDialog();
    auto ws = designSpace(dialog);
    ScenixPicture* item = addUhfItem(*ws);
    SQL_INFO info;
    info.DB_Name = file;
    ws->bindExternalSource(info, db.get());
    QCOMPARE(ws->externalSource(), db.get());

    QSignalSpy closed(dialog, &UHFRFIDDialog::closeDialog);
    Seen seen;
    closeWhenShown(dialog, &seen);
    DialogAnswers::queue(true);
    emit ws->currentCanvas()->requestOpenUHFRFID(item);
    QVERIFY(seen.shown);
    QCOMPARE(seen.item, item);
    seen.tables.sort();
    QCOMPARE(seen.tables, (QStringList{QStringLiteral("People"), QStringLiteral("Tags")}));
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("No available reader.")});
    QCOMPARE(closed.count(), 1);
    QCOMPARE(item->phyRect(), QRectF(-11, 4, 8, 8));

    // Asked with no object, the work space takes the card's UHF item.
    item->setPhyX(30);
    dialog->setUhfRfidItem(nullptr);
    Seen again;
    closeWhenShown(dialog, &again);
    DialogAnswers::queue(true);
    ws->openUHFRFIDDialog();
    QVERIFY(again.shown);
    QCOMPARE(again.item, item);
    QCOMPARE(closed.count(), 2);
    QCOMPARE(item->phyX(), -11.0);
    ws.reset();
    db->close();
}

// Without the encoding page's hook, or without a dialog, nothing opens.
void TestUhfOpen::noHookNoDialog()
{
    RFIDSettings rfid;
    UHFRFIDDialog* dialog = rfid.uhfDialog();
    const EncodingDialogHooks installed = EncodingDialogHooks::installed();
    QVERIFY(installed.openForItem);

    auto bare = designSpace(nullptr);
    ScenixPicture* bareItem = addUhfItem(*bare);
    DialogAnswers::queue(true);
    emit bare->currentCanvas()->requestOpenUHFRFID(bareItem);
    QVERIFY(DialogAnswers::asked().isEmpty());

    EncodingDialogHooks closeOnly;
    closeOnly.onDialogClosed = installed.onDialogClosed;
    EncodingDialogHooks::install(closeOnly);
    auto ws = designSpace(dialog);
    ScenixPicture* item = addUhfItem(*ws);
    QSignalSpy closed(dialog, &UHFRFIDDialog::closeDialog);
    emit ws->currentCanvas()->requestOpenUHFRFID(item);
    ws->openUHFRFIDDialog();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->uhfRfidItem(), nullptr);
    QVERIFY(DialogAnswers::asked().isEmpty());
    QCOMPARE(closed.count(), 0);
    // The close hook still reaches the work space.
    emit dialog->closeDialog();
    QCOMPARE(item->phyRect(), QRectF(-11, 4, 8, 8));
    EncodingDialogHooks::install(installed);
}

// A card without a UHF item: the dialog asks for one and does not open.
void TestUhfOpen::cardWithoutItem()
{
    RFIDSettings rfid;
    UHFRFIDDialog* dialog = rfid.uhfDialog();
    auto ws = designSpace(dialog);
    QSignalSpy closed(dialog, &UHFRFIDDialog::closeDialog);
    DialogAnswers::queue(true);
    ws->openUHFRFIDDialog();
    QCOMPARE(DialogAnswers::asked(),
             QStringList{QStringLiteral("Please create a UHF RFID object from the top toolbar first. ")});
    QVERIFY(!dialog->isVisible());
    QCOMPARE(closed.count(), 0);
}

QTEST_MAIN(TestUhfOpen)
#include "tst_uhf_open.moc"
