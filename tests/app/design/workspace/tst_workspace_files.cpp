// Loading and saving a design work space's card through the card-file jobs,
// behind the real wait dialog, into a real card store and a real card file.
#include <QSignalSpy>
#include <QtTest>

#include "LocalStoreFixture.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "design/workspace/WorkSpace.h"
#include "face_fixture.h"

namespace {

// The key does double duty: it is the card's name when the store is used and the file path when a
// card file is used, since roundTrip saves to the file without setting a path.
std::unique_ptr<WorkSpace> designSpace(const QString& key)
{
    bool landscape = true;
    // The store keeps the card under its key, in the template group and folder.
    auto ws = std::make_unique<WorkSpace>(nullptr, QStringLiteral("User template"), QStringLiteral("Mine"), key, 1,
                                          true, &landscape, nullptr, nullptr, nullptr);
    ws->buildLayout({{2, 1}});
    // The width feeds the scene size checked in roundTrip: 1000 x 0.35 = 350, and 350 / 54 = 6.48,
    // where the expected factor is the whole number 6.
    ws->resize(1000, 400);
    ws->fitSceneToFrame();
    return ws;
}

} // namespace

class TestWorkSpaceFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initLayerTypeLetters(); }
    void init();
    void cleanup() { m_fx.tearDown(); }
    void roundTrip_data();
    void roundTrip();
    void failedLoadKeepsTheFields();

private:
    LocalStoreFixture m_fx;
};

// Runs before each data row, and cleanup() tears the fixture down after it, so the row count of 1
// in roundTrip doesn't depend on an earlier row. A failed check here keeps the test itself from
// running.
void TestWorkSpaceFiles::init()
{
    QVERIFY(m_fx.setUp());
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    std::unique_ptr<FolderService> folders(createFolderService());
    QVERIFY(cards->createTable(QStringLiteral("PLDB.ac1")));
    QVERIFY(folders->createTable(QStringLiteral("PLDB.ac1")));
    BaseDictionaryRecord top, sub;
    // These two names must match the group and folder that designSpace() passes.
    top.setItemName(QStringLiteral("User template"));
    sub.setItemName(QStringLiteral("Mine"));
    QVERIFY(folders->createFirstLevelFolder({top}));
    QVERIFY(folders->createUserFolder({sub}));
}

void TestWorkSpaceFiles::roundTrip_data()
{
    QTest::addColumn<bool>("fromStore");
    QTest::newRow("card file") << false;
    QTest::newRow("card store") << true;
}

void TestWorkSpaceFiles::roundTrip()
{
    QFETCH(bool, fromStore);
    const QString path = m_fx.dir->filePath(QStringLiteral("staff.plx"));
    auto source = designSpace(fromStore ? QStringLiteral("Staff") : path);
    // Portrait, while designSpace() starts with landscape set, so the size compared after loading
    // has to come from the saved card.
    source->setCardSize(QSizeF(54, 86));
    for (Canvas* face : {source->cardType()->frontCanvas(),
                         static_cast<Canvas*>(source->cardType()->backOverlayer(0))}) {
        ScenixPrototype* o = makeObject(face, OBJ_SHAPE, SHAPE_RECT, QRectF(3, 4, 10, 6));
        // Only the back object is turned; the front one stays plain for the rectangle check.
        if (face != source->cardType()->frontCanvas())
            o->setObjIniAngle(90);
        face->objManage()->registerItem(o);
        face->addItem(o);
    }
    if (fromStore) {
        QVERIFY(source->saveCardToStore());
        QCOMPARE(m_fx.sqlite3(QStringLiteral("SELECT count(*) FROM card_detail WHERE card_name='Staff';")),
                 QStringLiteral("1"));
    } else {
        QVERIFY(source->saveCardToFile());
        QVERIFY(QFileInfo(path).size() > 0);
    }

    // A second work space, so nothing checked below can be left over from the one that saved.
    auto loaded = designSpace(fromStore ? QStringLiteral("Staff") : path);
    loaded->setFromStore(fromStore);
    QVERIFY(loaded->loadCard());
    CardType* card = loaded->cardType();
    QCOMPARE(card->cardSize(), QSizeF(54, 86));
    QCOMPARE(card->frontCanvas()->objManage()->objList().size(), 1);
    QCOMPARE(card->backOverlayer(0)->objManage()->objList().size(), 1);
    ScenixPrototype* o = card->frontCanvas()->objManage()->objList().first();
    QCOMPARE(o->scene(), static_cast<QGraphicsScene*>(card->frontCanvas()));
    QCOMPARE(o->phyRect(), QRectF(3, 4, 10, 6));
    // A stored angle turns the loaded item once.
    const QTransform turned = card->backOverlayer(0)->objManage()->objList().first()->transform();
    // For a rotation m12 is the sine and m11 the cosine: 90 degrees gives 1 and 0, while turning
    // twice would give 0 and -1. The cosine is held to a bound because qFuzzyCompare can't compare
    // against zero.
    QVERIFY2(qFuzzyCompare(turned.m12(), 1.0) && qAbs(turned.m11()) < 1e-9, qPrintable(QString::number(turned.m12())));
    // The design scene is fitted to the loaded (portrait) size: 1000 x 0.35 = 350, k = 6.
    QCOMPARE(card->frontCanvas()->sceneRect().size(), QSizeF(54 * 6, 86 * 6));
    QCOMPARE(loaded->databaseName(), card->databaseName());
}

void TestWorkSpaceFiles::failedLoadKeepsTheFields()
{
    auto ws = designSpace(QStringLiteral("Nobody"));
    // Set on the card alone: a successful load leaves both names equal, as roundTrip checks, but a
    // failed one must not carry this name over to the work space.
    ws->cardType()->setDatabaseName(QStringLiteral("staff.db"));
    QVERIFY(!ws->loadCard());
    QCOMPARE(ws->databaseName(), QString());
    ws->setFromStore(false);
    ws->setFilePath(m_fx.dir->filePath(QStringLiteral("missing.plx")));
    QVERIFY(!ws->loadCard());
    // The parent directories don't exist, so the file can't be created and the save has to report
    // failure.
    ws->setFilePath(m_fx.dir->filePath(QStringLiteral("no/such/dir/card.plx")));
    QVERIFY(!ws->saveCardToFile());
}

QTEST_MAIN(TestWorkSpaceFiles)
#include "tst_workspace_files.moc"
