// A fresh application directory with the template delivery the build makes:
// the first start takes it in (template folders, ready cards, the client
// table they are bound to), a delivery put beside the program after the
// first start is taken in as well, and a new card from a delivered template
// shows the table's first record.
#include "shell/StartUp.h"

#include "LocalStoreFixture.h"
#include "common/tools/Tools.h"
#include "database/local/FolderService.h"
#include "database/local/InfoTableService.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "documents/FileDataStreamHandle.h"

#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

// Runs the start-up's template steps against a temporary application directory and reads the
// outcome back through SQL queries, the table service and loaded cards. A test copies the delivery
// in, runs the steps and compares the store with fixed texts. The first two tests differ in
// whether the copy comes before or after the first start; the third goes on from the store to the
// objects on a card's front. The fixture is set up and torn down around each test function, so no
// test sees another's folders or cards.
class TstFirstStart : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_fx.setUp()); }
    void cleanup() { m_fx.tearDown(); }
    void deliveryAfterTheFirstStartIsImported();
    void firstStartTakesInTheDelivery();
    void newCardFromDeliveredTemplate();

private:
    void deliver()
    {
        // The trailing /. makes cp copy the directory's contents, hidden files included, straight
        // into the application directory instead of into a subdirectory of it. A failed comparison
        // here returns from this helper only: the calling test is marked as failed but carries on
        // with its next statement.
        QCOMPARE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"),
                                                          qEnvironmentVariable("PLAQUETTE_DELIVERY_DIR") + "/.",
                                                          m_fx.dir->path()}),
                 0);
    }
    // The start-up's template steps, as the program runs them.
    void start(bool firstRun)
    {
        // The order matters: folder names pass from the delivery to the store, from the store into
        // memory, and the roles are then given to the names held in memory. The card store comes
        // last and must answer with an empty list.
        takeTemplateFolderNamesFromDelivery(firstRun);
        Tools::loadTemplateFolderNamesFromStore(&topLevelFolderNames);
        assignTemplateFolderRoles(Tools::templateFolderNames());
        QCOMPARE(FileDataStreamHandle().initializeCardStore(), QStringList());
    }
    QString delivered() const
    {
        // The inner joins leave out a card whose folder ids match no dictionary row, so a card
        // without a valid folder shows up as a missing line. Sorting by name keeps the text
        // independent of the order of insertion.
        return m_fx.sqlite3("SELECT c.card_name || '|' || f.dict_item_name || '|' || h.dict_item_name FROM card_detail c"
                            " JOIN base_dictionary f ON f.id = c.secondary_folder_id"
                            " JOIN base_dictionary h ON h.id = c.home_folder_id ORDER BY c.card_name;");
    }
    static QString expectedCards()
    {
        return QStringLiteral("CR80 landscape|Standard cards|System template\n"
                              "CR80 portrait|Standard cards|System template\n"
                              "Employee badge|Standard cards|System template\n"
                              "Member card|Standard cards|System template");
    }

    LocalStoreFixture m_fx;
};

void TstFirstStart::deliveryAfterTheFirstStartIsImported()
{
    // First start without a delivery: no folders at all.
    start(true);
    QCOMPARE(m_fx.sqlite3("SELECT count(*) FROM base_dictionary;"), QStringLiteral("0"));
    // The delivery comes later; the next start takes it in, not deletes it.
    deliver();
    start(false);
    QCOMPARE(delivered(), expectedCards());
    QVERIFY(!QFileInfo::exists(m_fx.dir->filePath(QStringLiteral("Templates"))));
}

void TstFirstStart::firstStartTakesInTheDelivery()
{
    deliver();
    start(true);
    QCOMPARE(Tools::systemTemplateFolderName(), QStringLiteral("System template"));
    QCOMPARE(Tools::userTemplateFolderName(), QStringLiteral("User template"));
    QCOMPARE(delivered(), expectedCards());
    // Sorted by id, the rows also pin the order of the ids: both top groups first, then the
    // folders. No delivered card lies in User template or My cards, so delivered() does not name
    // them and their rows are checked here.
    QCOMPARE(m_fx.sqlite3("SELECT dict_type_code || '|' || dict_item_name FROM base_dictionary ORDER BY id;"),
             QStringLiteral("001|System template\n001|User template\n002|Standard cards\n003|My cards"));
    QVERIFY(!QFileInfo::exists(m_fx.dir->filePath(QStringLiteral("Templates"))));
    std::unique_ptr<InfoTableService> tables(createInfoTableService());
    QCOMPARE(tables->tableNames(), QStringList{QStringLiteral("Sample clients")});
    QCOMPARE(tables->rowCount(QStringLiteral("Sample clients")), 4);
    QCOMPARE(tables->blobColumnNames(QStringLiteral("Sample clients")), QStringList{QStringLiteral("Photo")});
    // The next start finds nothing more to do.
    start(false);
    // A card taken in twice would add a fifth line here, and a second client table would raise the
    // count below to 2.
    QCOMPARE(delivered(), expectedCards());
    QCOMPARE(tables->tableNames().size(), 1);
}

void TstFirstStart::newCardFromDeliveredTemplate()
{
    deliver();
    start(true);
    struct Expected {
        QString name;
        int orientation;
        bool bound;
    };
    for (const Expected &e : {Expected{"CR80 landscape", 0, false}, Expected{"CR80 portrait", 1, false},
                              Expected{"Employee badge", 1, true}, Expected{"Member card", 0, true}}) {
        CardType card;
        // Ten scene units per millimetre of the card: 85.6 x 10 = 856 and 53.98 x 10 = 539.8.
        card.setSceneSize(QSizeF(856, 539.8));
        QVERIFY2(FileDataStreamHandle().loadCard(e.name, &card, true), qPrintable(e.name));
        // Both orientations expect the same size: a portrait card also reports 85.6 by 53.98, with
        // its width and height not swapped.
        QCOMPARE(card.cardSize(), QSizeF(85.6, 53.98));
        QCOMPARE(card.orientation(), e.orientation);
        if (!e.bound)
            continue;
        QVERIFY(card.databaseInfo().isLocalDB);
        // Bound objects as "column=value"; a picture as "column=width x height".
        const auto bound = [&card] {
            // The card is captured by reference, so each call reads the objects as they are at
            // that moment: first with the template's placeholders, later with the record's values.
            QStringList values;
            for (ScenixPrototype *object : card.frontCanvas()->objManage()->objList()) {
                ScenixPrototype *item = asCardObject(object);
                if (auto *text = qobject_cast<ScenixText *>(item)) {
                    if (text->textSource() == 3)
                        values << text->fontField() + QLatin1Char('=') + text->fontText();
                } else if (auto *barcode = qobject_cast<ScenixBarcode *>(item)) {
                    // The prefix keeps a barcode apart from a text on the same column: both show
                    // EMP-0000 for Number, and without it one could stand in for the other.
                    if (barcode->textScource() == 3)
                        values << QStringLiteral("barcode ") + barcode->field() + QLatin1Char('=')
                                + barcode->contentText();
                } else if (auto *picture = qobject_cast<ScenixPicture *>(item)) {
                    // The image is represented by its pixel size. That is enough to see the record
                    // arrive, because the placeholder is 45x60 and the first record's photo 60x80.
                    if (picture->pictureScourceType() == PICTURE_SOURCE_DATABASE
                        && picture->pictureTable() == QLatin1String("Sample clients"))
                        values << picture->pictureField() + QStringLiteral("=%1x%2")
                                                                .arg(picture->pictureImage().width())
                                                                .arg(picture->pictureImage().height());
                }
            }
            values.sort();
            return values;
        };
        const bool photo = e.name == QLatin1String("Employee badge");
        QStringList placeholders{"Name=Full name", "Number=EMP-0000", "barcode Number=EMP-0000"};
        QStringList first{"Name=Anna Schmidt", "Number=EMP-0001", "barcode Number=EMP-0001"};
        if (photo) {
            placeholders << "Photo=45x60";
            first << "Photo=60x80";
        }
        // Sorting is case-sensitive, so the appended Photo entry moves ahead of the one starting
        // with a lowercase "barcode". The lambda sorts its list the same way, which leaves the
        // order of objects on the card out of the comparison.
        placeholders.sort();
        first.sort();
        QCOMPARE(bound(), placeholders);
        // The card's first record fills every bound object.
        card.fillItemsFromRecord();
        QCOMPARE(bound(), first);
    }
}

QTEST_MAIN(TstFirstStart)
#include "tst_first_start.moc"
