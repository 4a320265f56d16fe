// New cards, cards generated from a table row, the size and orientation
// change, and the database bindings of the design card: the binding a card
// brings when it opens (local database, a missing workbook, a MariaDB
// address with no server) and the connect dialogs. The controller's own
// dialogs are driven through its dialog runner, messages through the seam.
#include "CardLifecycleFixture.h"

#include "cards/NewCardByDefine.h"
#include "cards/OrientToolButton.h"
#include "clientinfo/chooser/DatabaseConnectDialog.h"
#include "clientinfo/wizard/SqlConnectDialog.h"
#include "clientinfo/wizard/SqlSettingMySQL.h"
#include "clientinfo/wizard/SqlSettingWidget.h"
#include "clientinfo/wizard/SqlTypeWidget.h"
#include "database/local/InfoSummaryDAO.h"
#include "database/local/InfoSummaryRecord.h"
#include "database/local/InfoTableService.h"
#include "binding/CardInfoExpandable.h"
#include "design/face/Overlayer.h"
#include "scenix/scenixtext.h"
#include "shell/SubTabBar.h"
#include "printing/PrinterProcess.h"
#include "clientinfo/browser/InfoBrowseWidget.h"
#include "clientinfo/page/InfoWidget.h"
#include "encoding/RFIDSettings.h"
#include "encoding/pages/MagStripeBatchDlg.h"
#include "pavo/PavoButton.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace lifecycle;

namespace {

// Builds card content from the golden file by swapping whole elements as plain bytes. Each search
// string must match the file exactly, because QByteArray::replace leaves the content untouched
// when it finds nothing. With the defaults only the database name changes, to an empty one, which
// gives an unbound card.
QByteArray goldenContent(const QString &dbName = QString(), const QString &dbType = QStringLiteral("QSQLITE"),
                         bool local = false, int port = -1)
{
    QFile f(QStringLiteral(GOLDEN_CARD));
    f.open(QIODevice::ReadOnly);
    QByteArray bytes = f.readAll();
    // The name goes in without any escaping, so callers must pass text that is valid inside an XML
    // element.
    bytes.replace("<DB_Name>clients.db</DB_Name>", "<DB_Name>" + dbName.toUtf8() + "</DB_Name>");
    bytes.replace("<DB_Type>QSQLITE</DB_Type>", "<DB_Type>" + dbType.toUtf8() + "</DB_Type>");
    if (local)
        bytes.replace("<isLocalDB>false</isLocalDB>", "<isLocalDB>true</isLocalDB>");
    // With port 1 the element becomes <port>1</port>, the very fragment that
    // storedCardWhoseServerIsDownKeepsItsBinding looks for after a save.
    bytes.replace("<port>-1</port>", "<port>" + QByteArray::number(port) + "</port>");
    return bytes;
}

// The first text of the front reads column "name" of "people".
QByteArray withFirstTextBound(QByteArray content)
{
    // Source 2 marks an unbound text and 3 one that reads a table column. The unbinding tests see
    // the same two values through textSource().
    const int text = content.indexOf("<sourceType>2</sourceType>");
    // An empty result tells the caller that the content has no unbound text. The tests check for
    // it before they store the card.
    if (text < 0)
        return QByteArray();
    // Old and new element have the same length and the replacement starts at the found offset, so
    // that offset still points at the same text for the searches below.
    content.replace(text, int(qstrlen("<sourceType>2</sourceType>")), "<sourceType>3</sourceType>");
    // Searching from the text's own offset skips empty tableDB elements of earlier objects. This
    // works only because the element follows sourceType inside an object.
    const int table = content.indexOf("<tableDB></tableDB>", text);
    content.replace(table, int(qstrlen("<tableDB></tableDB>")), "<tableDB>people</tableDB>");
    // This search starts again from the text and not from the table, so the two elements may stand
    // in either order.
    const int column = content.indexOf("<columnDB></columnDB>", text);
    content.replace(column, int(qstrlen("<columnDB></columnDB>")), "<columnDB>name</columnDB>");
    return content;
}

// Collects the text items of one face and leaves out other kinds of item. The pointers are
// borrowed from the face, and the order is whatever items() gives, so a caller that compares names
// has to sort them first.
QList<ScenixText *> textsOf(Canvas *face)
{
    QList<ScenixText *> texts;
    for (QGraphicsItem *item : face->items())
        if (auto *t = dynamic_cast<ScenixText *>(item))
            texts << t;
    return texts;
}

// Accepts the new-card dialog under each name in turn until it closes.
EventChannel::DialogRunner newCardRunner(QStringList names, QStringList *proposed = nullptr)
{
    // The names are captured by value because the runner is called long after this function has
    // returned. The proposed list is captured as a bare pointer and must outlive every dialog the
    // runner handles.
    return [names, proposed](QDialog *d) {
        // A dialog of another class is answered with 0 and left unclicked, so an unexpected dialog
        // cannot pass for an accepted new card.
        auto *dialog = qobject_cast<NewCardByDefine *>(d);
        if (!dialog)
            return 0;
        // The name is read before anything is typed, so the list holds the dialog's own proposal
        // and not a name from the test.
        if (proposed)
            *proposed << dialog->cardName();
        // With "a1" and "New Card_2", the first click is refused and leaves the result short of 1,
        // so the loop types the second name and clicks again. An empty list clicks nothing and
        // just returns the dialog's current result.
        for (const QString &name : names) {
            // A null string means "keep the proposed name and press OK". An empty but non-null
            // string would be typed into the edit.
            if (!name.isNull())
                dialog->nameEdit()->setText(name);
            dialog->okButton()->click();
            if (dialog->result() == 1)
                return 1;
        }
        return dialog->result();
    };
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, with init and cleanup around
// each, so every test begins with a reseeded store and a newly opened widget. QObject has to stay
// the first base class, as moc requires.
class TstCardNewAndBind : public QObject, public CardLifecycleFixture
{
    Q_OBJECT

private slots:
    // When this check fails, Qt Test runs none of the test functions.
    void initTestCase() { QVERIFY(setUpStore()); }
    void cleanupTestCase() { tearDownStore(); }
    void init()
    {
        // The store is reseeded before the widget opens, so that the widget loads the fresh data
        // and not what the previous test left behind.
        QVERIFY(reseedStore());
        QVERIFY(openWidget());
    }
    // This also runs after a failed test, so a check that returns early still gets its widget
    // closed.
    void cleanup() { closeWidget(); }

    void newCardNamesSkipStoredOnes();
    void cardFromLocalTableRow();
    void cardFromAnUnreachableDatabaseOpensUnbound();
    void noFolderNoNewCardNorImport();
    void changeDialog();
    // Supplies the rows for bindingOnOpen. Qt Test pairs the two by the _data suffix and runs init
    // and cleanup around each row.
    void bindingOnOpen_data();
    void bindingOnOpen();
    void connectDialogs();
    void newConnectionFromTheDatabasePageLeavesTheCard();
    void storedCardWhoseServerIsDownKeepsItsBinding();
    void wizardStaysOpenAfterAFailedConnection();
    void unbindingAsksBeforeTheColumnsGo();
    void unbindingASharedSourceAsksOnce();
    void closingLetsTheBatchDialogGoWhateverTheAnswer();
};

// Names 0 and 1 are taken in the store, so the first free name is New Card_2. The test follows
// that name from the direct call through the dialog to the open card, and then checks the next
// proposal.
void TstCardNewAndBind::newCardNamesSkipStoredOnes()
{
    QVERIFY(storeCard(QStringLiteral("New Card_0"), goldenContent()));
    QVERIFY(storeCard(QStringLiteral("New Card_1"), goldenContent()));
    // The count is 1 before a name is asked for, 2 once New Card_2 has been found and 3 once the
    // card exists. The proposal at the end, New Card_3, follows it.
    QCOMPARE(designSpace()->openCount(), 1);
    QString name;
    // The call goes by method name through the meta-object. It must be a direct connection,
    // because a return value can only be collected from a call that finishes before invokeMethod
    // returns.
    QVERIFY(QMetaObject::invokeMethod(channel(), "newCardName", Qt::DirectConnection, Q_RETURN_ARG(QString, name)));
    QCOMPARE(name, QStringLiteral("New Card_2"));
    QCOMPARE(designSpace()->openCount(), 2);

    // The dialog proposes it; a taken name is refused with its box first.
    QVERIFY(loadedFolder(designList(), QStringLiteral("User template"), QStringLiteral("U1")));
    QStringList proposed;
    // "a1" is a name already in the store and provokes the refusal. The second entry is the name
    // the dialog itself proposed.
    channel()->setDialogRunner(newCardRunner({QStringLiteral("a1"), QStringLiteral("New Card_2")}, &proposed));
    // The answer has to be queued before the command, since the refusal box appears while dispatch
    // is still running.
    DialogAnswers::queue(true);
    dispatch(8);
    QCOMPARE(proposed, QStringList{QStringLiteral("New Card_2")});
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("a1 already exists.")});
    QCOMPARE(designBar()->cardNames(), QStringList{QStringLiteral("New Card_2")});
    // The tab carries the folder of its card as tab data. Here that is U1, the folder selected in
    // the list before the command.
    QCOMPARE(designBar()->tabData(designBar()->indexOfCardTab(QStringLiteral("New Card_2"))).toString(),
             QStringLiteral("U1"));
    WorkSpace *space = designCard(QStringLiteral("New Card_2"));
    QVERIFY(space);
    QVERIFY(space->isNewCard());
    QVERIFY(!space->isSaved());
    QCOMPARE(space->cardFolder(), QStringLiteral("U1"));
    QCOMPARE(space->databaseName(), QString());
    QCOMPARE(designSpace()->openCount(), 3);
    // Its faces ask the print controller for the printer's resolution.
    auto *printer = qobject_cast<PrinterProcess *>(printSpace()->printerProcess());
    QVERIFY(printer);
    // Without this check the comparison below would also pass if both resolutions were zero.
    QVERIFY(printer->printerResolution() > 0);
    QCOMPARE(space->currentPrinterResolution(), printer->printerResolution());
    // Nothing is stored until the card is saved.
    QCOMPARE(store(QStringLiteral("SELECT count(*) FROM card_detail WHERE card_name='New Card_2';")),
             QStringLiteral("0"));

    // The counter only grows: the next proposal ends in 3.
    proposed.clear();
    // With no names the runner records the proposal and clicks nothing, so no second card appears
    // and the tab bar still holds one name.
    channel()->setDialogRunner(newCardRunner({}, &proposed));
    // Command 56 leads to the same new-card dialog as command 8 above.
    dispatch(56);
    QCOMPARE(proposed, QStringList{QStringLiteral("New Card_3")});
    QCOMPARE(designBar()->cardNames().size(), 1);
}

// Generates a card from row 2 of a three-row local table and checks the page switch, the folder,
// the binding, the items on each face and the row shown in the card panel.
void TstCardNewAndBind::cardFromLocalTableRow()
{
    {
        // The enclosing block destroys the service before the card is generated from the table.
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        InfoSummaryRecord r;
        r.setInfoName(QStringLiteral("people"));
        r.setColumnName(QStringLiteral("id"));
        QVERIFY(service->createTable(r));
        QVERIFY(service->addColumn(QStringLiteral("people"), QStringLiteral("name"), QStringLiteral(" VARCHAR(30)")));
        QVERIFY(service->addColumn(QStringLiteral("people"), QStringLiteral("city"), QStringLiteral(" VARCHAR(30)")));
        // The INSERT needs the table's name in the store, which is looked up from the name
        // "people" that the rest of the test uses.
        const QString table = InfoSummaryDAO().physicalTableName(QStringLiteral("people"));
        // For i = 2 the statement ends in VALUES (2, 'name2', 'city2'), because arg() fills every
        // %2 with the same value.
        for (int i = 1; i <= 3; ++i)
            QVERIFY(LocalStoreFixture::exec(
                QStringLiteral("INSERT INTO %1 VALUES (%2, 'name%2', 'city%2')").arg(table).arg(i)));
    }
    // The new card takes the folder that is selected in the list, so U2 must be loaded first. The
    // cardFolder check below depends on it.
    QVERIFY(loadedFolder(designList(), QStringLiteral("User template"), QStringLiteral("U2")));
    // Starting on another page makes the switch to Create_Card observable. Otherwise the
    // navigation check could pass without any switch.
    navigate(QStringLiteral("Database"));

    GenerateCardInfo info;
    info.databaseInfo.DB_Name = QStringLiteral("Local Database");
    info.databaseInfo.DB_Type = QStringLiteral("SQLite3");
    info.databaseInfo.isLocalDB = true;
    info.tableName = QStringLiteral("people");
    // The same number comes back from the card panel as recordValue() at the end of the test.
    info.rowCursor = 2;
    // The first list fills the front and the second the back, which is why the back has to be free
    // of texts below. The callback gives the column type for a column name.
    info.faceFields = GenerateCardInfo::makeFaceFields({QStringLiteral("name"), QStringLiteral("city")}, {},
                                                       [](const QString &) { return QStringLiteral(" VARCHAR(30)"); });
    QStringList proposed;
    // The single null name accepts whatever the dialog proposes, and the card is then found by the
    // recorded proposal.
    channel()->setDialogRunner(newCardRunner({QString()}, &proposed));
    QVERIFY(QMetaObject::invokeMethod(channel(), "onGenerateCardFromDbTable", Qt::DirectConnection,
                                      Q_ARG(GenerateCardInfo, info)));
    QCOMPARE(m_widget->navigationBar()->currentNavigation(), QStringLiteral("Create_Card"));
    QCOMPARE(proposed.size(), 1);
    WorkSpace *space = designCard(proposed.first());
    QVERIFY(space);
    QCOMPARE(space->cardFolder(), QStringLiteral("U2"));
    QVERIFY(space->isLocalDb());
    QCOMPARE(space->cardType()->databaseInfo().DB_Name, QStringLiteral("Local Database"));
    // One bound item per column of the row.
    QStringList fields;
    for (ScenixText *t : textsOf(space->cardType()->frontCanvas())) {
        QCOMPARE(t->textSource(), 3);
        QCOMPARE(t->fontTable(), QStringLiteral("people"));
        fields << t->fontField();
    }
    // The items need not come in the order of the requested columns, so the names are sorted
    // before they are compared.
    fields.sort();
    QCOMPARE(fields, (QStringList{QStringLiteral("city"), QStringLiteral("name")}));
    QVERIFY(textsOf(space->cardType()->backCanvas()).isEmpty());
    CardInfoExpandable *panel = designSpace()->currentCardWidget()->cardInfoPanel();
    QVERIFY(panel);
    QCOMPARE(panel->recordValue(), 2);
    QVERIFY(panel->isExpanded());
}

// The failed connection is reported, yet the new-card dialog still runs and a card still opens.
// That card has no database name and no bound texts, although one column was requested for its
// front.
void TstCardNewAndBind::cardFromAnUnreachableDatabaseOpensUnbound()
{
    QVERIFY(loadedFolder(designList(), QStringLiteral("User template"), QStringLiteral("U1")));
    GenerateCardInfo info;
    info.databaseInfo.DB_Type = QStringLiteral("MySQL");
    info.databaseInfo.DB_Name = QStringLiteral("plaquette");
    info.databaseInfo.port = 1; // nothing listens there
    info.tableName = QStringLiteral("people");
    info.rowCursor = 1;
    info.faceFields = GenerateCardInfo::makeFaceFields({QStringLiteral("name")}, {},
                                                       [](const QString &) { return QStringLiteral(" VARCHAR(30)"); });
    QStringList proposed;
    channel()->setDialogRunner(newCardRunner({QString()}, &proposed));
    // Answers the message box of the failed connection, which appears inside the call below.
    DialogAnswers::queue(true);
    QVERIFY(QMetaObject::invokeMethod(channel(), "onGenerateCardFromDbTable", Qt::DirectConnection,
                                      Q_ARG(GenerateCardInfo, info)));
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Failed to connect!")});
    QCOMPARE(proposed.size(), 1);
    WorkSpace *space = designCard(proposed.first());
    QVERIFY(space);
    QVERIFY(space->databaseName().isEmpty());
    QVERIFY(textsOf(space->cardType()->frontCanvas()).isEmpty());
    // A failed connection must not leave a tab on the client-information page.
    auto *tabs = qobject_cast<SubTabBar *>(m_widget->infoPage()->infoBrowseWidget()->subTabBar());
    QVERIFY(tabs->tableNames().isEmpty());
}

// Without a card folder, commands 8 and 16 each stop at a message and open no dialog.
void TstCardNewAndBind::noFolderNoNewCardNorImport()
{
    // The widget that init opened is closed before the folders are deleted and opened again
    // afterwards, so that it loads a store without them. The cleanup then finds an open widget as
    // usual.
    closeWidget();
    // Cards go before folders because the subquery finds the folder ids through base_dictionary.
    // In the other order it would match nothing and the cards would stay.
    store(QStringLiteral("DELETE FROM card_detail WHERE secondary_folder_id IN (SELECT id FROM base_dictionary "
                         "WHERE dict_item_name IN ('U1','U2')); "
                         "DELETE FROM base_dictionary WHERE dict_item_name IN ('U1','U2');"));
    QVERIFY(openWidget());
    QVERIFY(loadedFolder(designList(), QStringLiteral("User template"), QStringLiteral("All")));
    int dialogs = 0;
    // Counts each dialog and answers it with 0. The count must still be zero at the end, which
    // shows that the message comes instead of a dialog and not before one.
    channel()->setDialogRunner([&dialogs](QDialog *) { return ++dialogs, 0; });
    const QString message = QStringLiteral("There is no card folder currently.\nPlease create a new card folder.");
    // One answer is queued for each of the two commands.
    DialogAnswers::queue(true);
    DialogAnswers::queue(true);
    dispatch(8);
    dispatch(16);
    QCOMPARE(DialogAnswers::asked(), (QStringList{message, message}));
    QCOMPARE(dialogs, 0);
    QVERIFY(designBar()->cardNames().isEmpty());
}

// Runs command 58 twice on the same card, first cancelled and then accepted, and compares the card
// with values copied before the first run.
void TstCardNewAndBind::changeDialog()
{
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("a2"), 2);
    WorkSpace *space = designCard(QStringLiteral("a2"));
    QVERIFY(space);
    CardType *type = space->cardType();
    const QSizeF size = type->cardSize();
    const int orientation = type->orientation();
    const int items = type->frontCanvas()->items().size();
    const QList<int> layers = type->overlayerIds();

    // Cancelled after changing everything: the card is as it was.
    channel()->setDialogRunner([](QDialog *d) {
        auto *dialog = qobject_cast<NewCardByDefine *>(d);
        if (!dialog)
            return 0;
        // Orientation, width and layers are all altered before Cancel, so a change applied too
        // early in any of them would show in the checks below.
        dialog->portraitButton()->click();
        dialog->widthBox()->setValue(60);
        dialog->setOverlayerSelection({{1, QStringLiteral("P")}});
        dialog->cancelButton()->click();
        return dialog->result();
    });
    dispatch(58);
    QCOMPARE(type->cardSize(), size);
    QCOMPARE(type->orientation(), orientation);
    QCOMPARE(type->overlayerIds(), layers);
    QVERIFY(space->isSaved());

    // Accepted: portrait with one more layer; the items stay, the card is changed.
    QList<QPair<int, QString>> chosen;
    // The selection describes the complete set of layers and not just the addition, so the present
    // ones are listed first with their ids and letters.
    for (int i = 0; i < layers.size(); ++i)
        chosen << qMakePair(type->overlayerIdAt(i), overlayerLetter(type->frontOverlayer(i)));
    // The new id is one above the highest in use and not the number of layers plus one, since ids
    // may have gaps: ids 1 and 4 give 5. The empty list is handled apart because max_element would
    // then return end(), which must not be dereferenced.
    const int newId = layers.isEmpty() ? 1 : *std::max_element(layers.begin(), layers.end()) + 1;
    chosen << qMakePair(newId, QStringLiteral("UV"));
    channel()->setDialogRunner([chosen](QDialog *d) {
        auto *dialog = qobject_cast<NewCardByDefine *>(d);
        if (!dialog)
            return 0;
        dialog->portraitButton()->click();
        dialog->setOverlayerSelection(chosen);
        dialog->okButton()->click();
        return dialog->result();
    });
    dispatch(58);
    // 1 is the orientation that the portrait button stands for.
    QCOMPARE(type->orientation(), 1);
    QCOMPARE(type->overlayerIds().size(), layers.size() + 1);
    QCOMPARE(type->overlayerIds().last(), newId);
    // The item count was taken before either run, so it shows that a change of orientation keeps
    // the objects on the face.
    QCOMPARE(type->frontCanvas()->items().size(), items);
    QVERIFY(!space->isSaved());
    // A layer exists on both faces under one id, so adding it must create a front and a back
    // overlayer.
    QVERIFY(type->frontOverlayerById(newId) && type->backOverlayerById(newId));
}

// Each row gives the card name, its content, whether it should end up bound to the local database,
// and the messages expected on opening. Values must be streamed in the order and with the types of
// the columns declared here.
void TstCardNewAndBind::bindingOnOpen_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("local");
    QTest::addColumn<QStringList>("messages");
    // The path goes into both the card's database name and the expected message, so the two cannot
    // drift apart.
    const QString workbook = QStringLiteral("/nonexistent/plaquette/clients.xlsx");
    QTest::newRow("local database") << QStringLiteral("bound local")
                                    << goldenContent(QStringLiteral("Local Database"), QStringLiteral("SQLite3"), true)
                                    << true << QStringList();
    QTest::newRow("missing workbook") << QStringLiteral("bound book")
                                      << goldenContent(workbook, QStringLiteral("Microsoft Excel"))
                                      << false
                                      << QStringList{QStringLiteral("Database file:%1 does not exist!").arg(workbook)};
    // Port 1 on loopback: nothing listens there.
    QTest::newRow("mariadb without server")
        << QStringLiteral("bound maria") << goldenContent(QStringLiteral("plaquette"), QStringLiteral("MySQL"), false, 1)
        << false << QStringList{QStringLiteral("Failed to connect!")};
}

// Stores the card of the row, opens it and checks the binding it ends up with. Only the local
// database stays bound; the other two rows report their message and open without a database name.
void TstCardNewAndBind::bindingOnOpen()
{
    QFETCH(QString, card);
    QFETCH(QByteArray, content);
    QFETCH(bool, local);
    QFETCH(QStringList, messages);
    QVERIFY(storeCard(card, content));
    // An answer is queued for every row, including the local one that asks nothing. The comparison
    // with the expected messages tells whether it was used.
    DialogAnswers::queue(true);
    request(QStringLiteral("User template"), QStringLiteral("U1"), card, 2);
    WorkSpace *space = designCard(card);
    QVERIFY(space);
    QCOMPARE(DialogAnswers::asked(), messages);
    QCOMPARE(space->isLocalDb(), local);
    // The name is empty exactly when the card is not local, because a source that cannot be opened
    // leaves the open card without a database name.
    QCOMPARE(space->databaseName().isEmpty(), !local);
    // This holds for the local row too: the local database does not count as an external source.
    QVERIFY(!space->externalSource());
    auto *printer = qobject_cast<PrinterProcess *>(printSpace()->printerProcess());
    QCOMPARE(space->currentPrinterResolution(), printer->printerResolution());
    // No connection tab is left behind.
    auto *tabs = qobject_cast<SubTabBar *>(m_widget->infoPage()->infoBrowseWidget()->subTabBar());
    QVERIFY(tabs);
    QVERIFY(tabs->tableNames().isEmpty());
    // Losing the connection while opening must not mark the card as changed.
    QVERIFY(space->isSaved());
}

// Runs command 52 three times on one card. The order matters: the first run binds the local
// database, and the next two must leave that binding in place.
void TstCardNewAndBind::connectDialogs()
{
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("a2"), 2);
    WorkSpace *space = designCard(QStringLiteral("a2"));
    QVERIFY(space);
    QVERIFY(space->databaseName().isEmpty());

    // The local database: the default record with its three fields set.
    channel()->setDialogRunner([](QDialog *d) {
        auto *chooser = qobject_cast<DatabaseConnectDialog *>(d);
        if (!chooser)
            return 0;
        chooser->localConnectButton()->click();
        return chooser->result();
    });
    dispatch(52);
    QVERIFY(space->isLocalDb());
    const SQL_INFO info = space->cardType()->databaseInfo();
    QCOMPARE(info.DB_Type, QStringLiteral("SQLite3"));
    QCOMPARE(info.DB_Name, QStringLiteral("Local Database"));
    QVERIFY(info.isLocalDB);
    // Server and port are compared with a default-constructed record, so the check follows the
    // defaults if they change.
    QCOMPARE(info.server, SQL_INFO().server);
    QCOMPARE(info.port, SQL_INFO().port);
    auto *tabs = qobject_cast<SubTabBar *>(m_widget->infoPage()->infoBrowseWidget()->subTabBar());
    QVERIFY(tabs->tableNames().isEmpty());

    // A new database whose wizard ends without a connection (27) binds nothing.
    int wizards = 0;
    // One command brings up two dialogs in turn, the chooser and then the wizard, and the runner
    // is called for each. The casts decide which one it has in hand.
    channel()->setDialogRunner([&wizards](QDialog *d) {
        if (auto *chooser = qobject_cast<DatabaseConnectDialog *>(d)) {
            chooser->newRadio()->click();
            chooser->okButton()->click();
            return chooser->result();
        }
        if (auto *wizard = qobject_cast<SqlConnectDialog *>(d)) {
            ++wizards;
            wizard->cancelButton()->click();
            return wizard->resultCode();
        }
        return 0;
    });
    dispatch(52);
    // Proves that the wizard was really reached. Without it the unchanged binding below would say
    // nothing about a cancelled wizard.
    QCOMPARE(wizards, 1);
    QVERIFY(space->isLocalDb());
    QCOMPARE(space->cardType()->databaseInfo().DB_Name, QStringLiteral("Local Database"));
    QVERIFY(tabs->tableNames().isEmpty());

    // A cancelled chooser changes nothing either.
    channel()->setDialogRunner([](QDialog *d) {
        // Rejecting works on any QDialog, so no cast is needed here.
        d->reject();
        return d->result();
    });
    dispatch(52);
    QVERIFY(space->isLocalDb());
}

void TstCardNewAndBind::newConnectionFromTheDatabasePageLeavesTheCard()
{
    // A real SQLite file as the external database.
    const QString path = m_fx.dir->filePath(QStringLiteral("clients.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed-clients"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS people (name TEXT, city TEXT)")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO people VALUES ('Ann', 'Oslo'), ('Bo', 'Rome')")));
        db.close();
    }
    // The connection may be removed only after db and q are gone, which the block above ensures.
    // Qt warns and breaks remaining queries when a connection is removed while still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("seed-clients"));
    // Walks the wizard from the kind list to the settings and on to the connection: the first Next
    // leaves the kind page, the second uses the path. The code returned is the wizard's own
    // result.
    const auto sqliteWizard = [path](SqlConnectDialog *wizard) {
        QListWidget *kinds = wizard->typePage()->list();
        for (int i = 0; i < kinds->count(); ++i)
            if (kinds->item(i)->text().startsWith(QStringLiteral("SQLite3")))
                kinds->setCurrentRow(i);
        wizard->nextButton()->click();
        wizard->setDatabaseName(path);
        wizard->nextButton()->click();
        return wizard->resultCode();
    };

    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("a2"), 2);
    WorkSpace *space = designCard(QStringLiteral("a2"));
    QVERIFY(space);
    auto *tabs = qobject_cast<SubTabBar *>(m_widget->infoPage()->infoBrowseWidget()->subTabBar());

    // The client-information page's Connect: the tab only, the card stays unbound.
    navigate(QStringLiteral("Database"));
    // Capturing by reference is fine because the dialog runs inside dispatch, while the locals of
    // this function still exist.
    channel()->setDialogRunner([&](QDialog *d) {
        auto *wizard = qobject_cast<SqlConnectDialog *>(d);
        return wizard ? sqliteWizard(wizard) : 0;
    });
    dispatch(49);
    // The tab takes its name from the file without the extension: clients.db gives "clients".
    QCOMPARE(tabs->tableNames(), QStringList{QStringLiteral("clients")});
    QVERIFY(space->databaseName().isEmpty());

    // Chosen among the connected databases while another page is current:
    // still no binding, and the card and its chooser are refreshed.
    channel()->setDialogRunner([](QDialog *d) {
        auto *chooser = qobject_cast<DatabaseConnectDialog *>(d);
        if (!chooser)
            return 0;
        // The connection made through the wizard above is the only one on offer, so the test picks
        // no entry.
        chooser->connectedRadio()->click();
        chooser->okButton()->click();
        return chooser->result();
    });
    dispatch(52);
    QVERIFY(space->databaseName().isEmpty());

    // The same choice on the design page binds the card to that connection.
    navigate(QStringLiteral("Create_Card"));
    // Runner and command are the same as before. Only the current page differs, and that decides
    // whether the card is bound.
    dispatch(52);
    QCOMPARE(space->databaseName(), QStringLiteral("clients"));
    QVERIFY(!space->isLocalDb());
    QVERIFY(space->externalSource());
    // Binding to the existing connection reuses its tab, so there is still just one.
    QCOMPARE(tabs->tableNames(), QStringList{QStringLiteral("clients")});
}

// A stored card bound to a server that is down opens with the message and
// no connection, and a save writes its source and its objects' columns back.
void TstCardNewAndBind::storedCardWhoseServerIsDownKeepsItsBinding()
{
    // Both halves of a binding are needed here: the card's source on a port without a server, and
    // one text that reads a column. The test then shows that neither is lost by saving while
    // disconnected.
    const QByteArray content =
        withFirstTextBound(goldenContent(QStringLiteral("plaquette"), QStringLiteral("MySQL"), false, 1));
    QVERIFY(!content.isEmpty());
    QVERIFY(storeCard(QStringLiteral("bound away"), content));

    DialogAnswers::queue(true);
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("bound away"), 2);
    WorkSpace *space = designCard(QStringLiteral("bound away"));
    QVERIFY(space);
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Failed to connect!")});
    QVERIFY(!space->externalSource());
    QVERIFY(space->isSaved());
    // The card counts as saved after opening, so it is marked changed to give command 53 something
    // to write.
    markChanged(space);
    dispatch(53);
    QVERIFY(space->isSaved());

    // The content is read from the store and not from the open card, since the open card has no
    // connection and would not show what was written.
    const QString stored = store(QStringLiteral("SELECT card_content FROM card_detail WHERE card_name='bound away';"));
    // The fragment doubles as the failure message, so a failing run names the element that was
    // lost.
    for (const char *kept : {"<DB_Type>MySQL</DB_Type>", "<DB_Name>plaquette</DB_Name>", "<port>1</port>",
                             "<tableDB>people</tableDB>", "<columnDB>name</columnDB>"})
        QVERIFY2(stored.contains(QLatin1String(kept)), kept);
    // Exactly one text was bound, so a count of one also shows that the save did not bind any
    // other text.
    QCOMPARE(stored.count(QStringLiteral("<sourceType>3</sourceType>")), 1);
}

// A connection the wizard's settings cannot open is reported over the
// wizard, which stays on its settings with everything as typed.
void TstCardNewAndBind::wizardStaysOpenAfterAFailedConnection()
{
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("a2"), 2);
    WorkSpace *space = designCard(QStringLiteral("a2"));
    QVERIFY(space);
    // The starting value -1 stays in place if the runner never reaches the wizard, and the checks
    // at the end then fail.
    int afterOk = -1;
    int stepAfterOk = -1;
    QStringList typed;
    channel()->setDialogRunner([&](QDialog *d) {
        if (auto *chooser = qobject_cast<DatabaseConnectDialog *>(d)) {
            chooser->newRadio()->click();
            chooser->okButton()->click();
            return chooser->result();
        }
        auto *wizard = qobject_cast<SqlConnectDialog *>(d);
        if (!wizard)
            return 0;
        QListWidget *kinds = wizard->typePage()->list();
        for (int i = 0; i < kinds->count(); ++i)
            if (kinds->item(i)->text() == QLatin1String("MySQL"))
                kinds->setCurrentRow(i);
        wizard->nextButton()->click();
        SqlSettingMySQL *page = wizard->settingsPage()->mySqlPage();
        page->serverEdit()->setText(QStringLiteral("127.0.0.1"));
        // Port 1 on loopback: nothing listens there.
        page->portEdit()->setText(QStringLiteral("1"));
        page->databaseEdit()->setText(QStringLiteral("plaquette"));
        page->userEdit()->setText(QStringLiteral("op"));
        page->passwordEdit()->setText(QStringLiteral("wrong"));
        // This Next tries to connect. The message box is answered during the click, and control
        // comes back here with the wizard still open, so its state can be read before Cancel.
        wizard->nextButton()->click();
        afterOk = wizard->resultCode();
        stepAfterOk = wizard->step();
        // Reads the five edits and then the password once more from the connection record, which
        // is why "wrong" is expected twice.
        typed = QStringList{page->serverEdit()->text(), page->portEdit()->text(), page->databaseEdit()->text(),
                            page->userEdit()->text(), page->passwordEdit()->text(),
                            wizard->connectionInfo().passwd};
        wizard->cancelButton()->click();
        return wizard->resultCode();
    });
    DialogAnswers::queue(true);
    dispatch(52);
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Failed to connect!")});
    // 27 is the result without a connection, the same one a cancelled wizard gives.
    QCOMPARE(afterOk, 27);
    // Step 1 is the settings page that the first Next led to, so the failed connection moved the
    // wizard neither on nor back.
    QCOMPARE(stepAfterOk, 1);
    QCOMPARE(typed, (QStringList{QStringLiteral("127.0.0.1"), QStringLiteral("1"), QStringLiteral("plaquette"),
                                 QStringLiteral("op"), QStringLiteral("wrong"), QStringLiteral("wrong")}));
    auto *tabs = qobject_cast<SubTabBar *>(m_widget->infoPage()->infoBrowseWidget()->subTabBar());
    QVERIFY(tabs->tableNames().isEmpty());
    QVERIFY(!space->externalSource());
}

// The card panel's "Unbound." asks before the objects' columns are cleared;
// No leaves the card bound as it was.
void TstCardNewAndBind::unbindingAsksBeforeTheColumnsGo()
{
    {
        // Sets up a local table "staff" with one row, from which the card below gets its one bound
        // text.
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        InfoSummaryRecord r;
        r.setInfoName(QStringLiteral("staff"));
        r.setColumnName(QStringLiteral("id"));
        QVERIFY(service->createTable(r));
        QVERIFY(service->addColumn(QStringLiteral("staff"), QStringLiteral("name"), QStringLiteral(" VARCHAR(30)")));
        const QString table = InfoSummaryDAO().physicalTableName(QStringLiteral("staff"));
        QVERIFY(LocalStoreFixture::exec(QStringLiteral("INSERT INTO %1 VALUES (1, 'name1')").arg(table)));
    }
    QVERIFY(loadedFolder(designList(), QStringLiteral("User template"), QStringLiteral("U2")));
    GenerateCardInfo info;
    info.databaseInfo.DB_Name = QStringLiteral("Local Database");
    info.databaseInfo.DB_Type = QStringLiteral("SQLite3");
    info.databaseInfo.isLocalDB = true;
    info.tableName = QStringLiteral("staff");
    info.faceFields = GenerateCardInfo::makeFaceFields({QStringLiteral("name")}, {},
                                                       [](const QString &) { return QStringLiteral(" VARCHAR(30)"); });
    QStringList proposed;
    channel()->setDialogRunner(newCardRunner({QString()}, &proposed));
    QVERIFY(QMetaObject::invokeMethod(channel(), "onGenerateCardFromDbTable", Qt::DirectConnection,
                                      Q_ARG(GenerateCardInfo, info)));
    QCOMPARE(proposed.size(), 1);
    WorkSpace *space = designCard(proposed.first());
    QVERIFY(space);
    QVERIFY(space->isLocalDb());
    // The same item is read before and after unbinding, so the test relies on the text being
    // altered in place and not replaced.
    const QList<ScenixText *> texts = textsOf(space->cardType()->frontCanvas());
    QCOMPARE(texts.size(), 1);
    CardInfoExpandable *panel = designSpace()->currentCardWidget()->cardInfoPanel();

    const QString question = QStringLiteral("Unbind the card from its database?");
    DialogAnswers::queue(false);
    // The handler is called directly, without a click on the panel's button. Its question is
    // answered from the queue, first with No.
    panel->onClickedSetting();
    QCOMPARE(DialogAnswers::asked(), QStringList{question});
    QVERIFY(space->isLocalDb());
    QCOMPARE(texts.first()->fontTable(), QStringLiteral("staff"));
    QCOMPARE(texts.first()->fontField(), QStringLiteral("name"));
    QCOMPARE(texts.first()->textSource(), 3);
    QVERIFY(panel->isConnected());

    // Clearing makes asked() start again, so that the second comparison covers only the question
    // of the second click.
    DialogAnswers::clear();
    DialogAnswers::queue(true);
    panel->onClickedSetting();
    QCOMPARE(DialogAnswers::asked(), QStringList{question});
    QVERIFY(!space->isLocalDb());
    QCOMPARE(texts.first()->fontTable(), QString());
    // After Yes the text drops its table and returns to source 2, the value of an unbound text.
    QCOMPARE(texts.first()->textSource(), 2);
    QVERIFY(!panel->isConnected());
}

// With another card on the same database, "Unbound." asks the one question
// of a shared database; cancelled, the card keeps its columns, and "Don't
// Disconnect simultaneously" lets this card go alone.
void TstCardNewAndBind::unbindingASharedSourceAsksOnce()
{
    // The file is an external database that two cards will share, unlike the local database of the
    // previous test.
    const QString file = m_fx.dir->filePath(QStringLiteral("people.db"));
    // The sqlite3 program must exist at this path. The exit code is 0 only if it starts and both
    // statements succeed, so a table left over in the file would also fail here.
    QCOMPARE(QProcess::execute(QStringLiteral("/usr/bin/sqlite3"),
                               {file, QStringLiteral("CREATE TABLE people(id INTEGER, name TEXT);"
                                                     "INSERT INTO people VALUES (1, 'P1');")}),
             0);
    const QByteArray content = withFirstTextBound(goldenContent(file, QStringLiteral("SQLite3")));
    QVERIFY(!content.isEmpty());
    // Both cards are opened one after the other and stay open. The second becomes the current one,
    // and its panel is the one used below.
    for (const char *card : {"first", "second"}) {
        QVERIFY(storeCard(QLatin1String(card), content));
        request(QStringLiteral("User template"), QStringLiteral("U1"), QLatin1String(card), 2);
        QVERIFY(designCard(QLatin1String(card)) && designCard(QLatin1String(card))->externalSource());
    }
    WorkSpace *space = designCard(QStringLiteral("second"));
    QCOMPARE(designSpace()->currentWorkSpace(), space);
    // Only the first text of the front was bound, and the field check on the next line confirms
    // that this is the item picked.
    ScenixText *text = textsOf(space->cardType()->frontCanvas()).first();
    QCOMPARE(text->fontField(), QStringLiteral("name"));
    CardInfoExpandable *panel = designSpace()->currentCardWidget()->cardInfoPanel();
    const QStringList asked{QStringLiteral("Do you want to disconnect current database ?")};

    // One answer more than should be asked, so that a second question shows.
    for (int answer : {2, 2})
        DialogAnswers::queue(answer);
    // Answer 2 cancels the question, so card, text and panel must all be as they were.
    panel->onClickedSetting();
    QCOMPARE(DialogAnswers::asked(), asked);
    QVERIFY(space->externalSource());
    QCOMPARE(text->fontTable(), QStringLiteral("people"));
    QCOMPARE(text->fontField(), QStringLiteral("name"));
    QVERIFY(panel->isConnected());

    // The second round needs a clean start: asked() must list only its own question, and the
    // unused 2 from the first round must not answer it.
    DialogAnswers::clear();
    // Answer 1 releases this card alone and leaves the other one connected.
    for (int answer : {1, 1})
        DialogAnswers::queue(answer);
    panel->onClickedSetting();
    QCOMPARE(DialogAnswers::asked(), asked);
    QVERIFY(!space->externalSource());
    QCOMPARE(text->fontTable(), QString());
    QVERIFY(!panel->isConnected());
    QVERIFY(designCard(QStringLiteral("first"))->externalSource());
    auto *tabs = qobject_cast<SubTabBar *>(m_widget->infoPage()->infoBrowseWidget()->subTabBar());
    // The first card still uses the database, so its tab stays.
    QCOMPARE(tabs->tableNames(), QStringList{QStringLiteral("people")});
}


// Closing a card first lets the batch magnetic dialog go of the card it
// steps; a Cancel in the save question keeps the tab, not that binding.
void TstCardNewAndBind::closingLetsTheBatchDialogGoWhateverTheAnswer()
{
    {
        // Sets up a local table "badges" with three rows, which gives the batch dialog several
        // records to step through.
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        InfoSummaryRecord r;
        r.setInfoName(QStringLiteral("badges"));
        r.setColumnName(QStringLiteral("id"));
        QVERIFY(service->createTable(r));
        QVERIFY(service->addColumn(QStringLiteral("badges"), QStringLiteral("name"), QStringLiteral(" VARCHAR(30)")));
        const QString table = InfoSummaryDAO().physicalTableName(QStringLiteral("badges"));
        for (int i = 1; i <= 3; ++i)
            QVERIFY(LocalStoreFixture::exec(QStringLiteral("INSERT INTO %1 VALUES (%2, 'name%2')").arg(table).arg(i)));
    }
    QVERIFY(loadedFolder(designList(), QStringLiteral("User template"), QStringLiteral("U2")));
    GenerateCardInfo info;
    info.databaseInfo.DB_Name = QStringLiteral("Local Database");
    info.databaseInfo.DB_Type = QStringLiteral("SQLite3");
    info.databaseInfo.isLocalDB = true;
    info.tableName = QStringLiteral("badges");
    info.rowCursor = 1;
    info.faceFields = GenerateCardInfo::makeFaceFields({QStringLiteral("name")}, {},
                                                       [](const QString &) { return QStringLiteral(" VARCHAR(30)"); });
    QStringList proposed;
    channel()->setDialogRunner(newCardRunner({QString()}, &proposed));
    QVERIFY(QMetaObject::invokeMethod(channel(), "onGenerateCardFromDbTable", Qt::DirectConnection,
                                      Q_ARG(GenerateCardInfo, info)));
    QCOMPARE(proposed.size(), 1);
    const QString card = proposed.first();
    WorkSpace *space = designCard(card);
    QVERIFY(space);
    // The chooser's local database binds the batch dialog to the card.
    channel()->setDialogRunner([](QDialog *d) {
        auto *chooser = qobject_cast<DatabaseConnectDialog *>(d);
        if (!chooser)
            return 0;
        chooser->localConnectButton()->click();
        return chooser->result();
    });
    dispatch(52);
    QVERIFY(m_widget->rfidSettings());
    // The batch page belongs to the widget's RFID settings. Command 52 made it take the current
    // card as the one it steps.
    MagStripeBatchDlg *batch = m_widget->rfidSettings()->magStripeBatchPage();
    QCOMPARE(batch->workSpace(), space);
    QCOMPARE(space->recordCount(), 3);
    // The current record is remembered so that the last check can tell whether the batch dialog
    // still moves the card.
    const int record = space->currentRecordNumber();
    QVERIFY(record < 3);

    // Only a changed card brings up the save question, and the Cancel queued next is meant for it.
    markChanged(space);
    DialogAnswers::queue(int(Cancel_Choice));
    // closeDesign returns the choice made in the question. Cancel keeps the tab and the very same
    // work space object, which the next two checks confirm.
    QCOMPARE(closeDesign(card), Cancel_Choice);
    QVERIFY(designBar()->containsCard(card));
    QCOMPARE(designCard(card), space);
    // The dialog's record buttons no longer step the card that stayed open.
    QCOMPARE(batch->workSpace(), nullptr);
    // The click would step the card if the dialog still held it. With no work space set, the
    // record number has to stay the same.
    batch->recordButton(2)->click();
    QCOMPARE(space->currentRecordNumber(), record);
}

// Generates a main() with a QApplication that runs the slots above. The moc output is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstCardNewAndBind)
#include "tst_card_new_and_bind.moc"
