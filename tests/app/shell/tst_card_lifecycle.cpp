// The card lifecycle on the real main widget over a temporary application
// directory: opening from the store, from a file and from a hand-over (and
// back to where it started when the card does not read), moving a card
// between the pages, saving (in place, under a new name, to a file, a write
// refused by the store, one box for a save that fails with a reason, a
// read-only folder or store) and the close questions of tabs, close
// all and quit. Dialogs are answered through the answer seam; the store is
// read back with the sqlite3 command and card files checked with xmllint.
#include "CardLifecycleFixture.h"
#include "ReadOnlyPath.h"
#include "design/face/ObjManage.h"
#include "scenix/scenixprototype.h"
#include "shell/HandOver.h"
#include "shell/Title.h"
#include "shell/ToolBar.h"

#include "common/dialogs/BaseInteractDlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

using namespace lifecycle;

class TstCardLifecycle : public QObject, public CardLifecycleFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void openFromStoreOnceWithItsRealFolder();
    void storedCardOpensOverTurnsAsAtOnce();
    void openingUnderWayKeepsOneTab();
    void openingUnderWayGoesWithTheWindow();
    void cardMovesBetweenPagesWithItsQuestion();
    void handOver_data();
    void handOver();
    void unreadableCardLeavesTheOperatorWhereTheOpenStarted_data();
    void unreadableCardLeavesTheOperatorWhereTheOpenStarted();
    void fileCardOpensAndSavesInPlace();
    void refusedWriteKeepsTheCardUnsaved();
    void failedSaveShowsOneBoxWithItsReason_data();
    void failedSaveShowsOneBoxWithItsReason();
    void saveRefusedByTheSystemSaysWhy_data();
    void saveRefusedByTheSystemSaysWhy();
    void systemTemplateSavesAsNewUserCard();
    void cancelledNameAfterSaveKeepsTheTab();
    void quitStopsAtTheCancelledCard();
    void closeAllGoesOnPastACancelledCard();
    void reservedFolderNames_data();
    void reservedFolderNames();
    void folderCreatedOnceUnderAFreeName();

};

void TstCardLifecycle::initTestCase()
{
    QVERIFY(setUpStore());
}

void TstCardLifecycle::cleanupTestCase()
{
    tearDownStore();
}

void TstCardLifecycle::init()
{
    QVERIFY(openWidget());
}

void TstCardLifecycle::cleanup()
{
    closeWidget();
}

void TstCardLifecycle::openFromStoreOnceWithItsRealFolder()
{
    // Asked for from "All": the tab keeps the folder that holds the card.
    request(QStringLiteral("User template"), QStringLiteral("All"), QStringLiteral("a2"), 2);
    QCOMPARE(designBar()->cardNames(), QStringList{QStringLiteral("a2")});
    const int tab = designBar()->indexOfCardTab(QStringLiteral("a2"));
    QCOMPARE(designBar()->tabData(tab).toString(), QStringLiteral("U1"));
    WorkSpace *space = designCard(QStringLiteral("a2"));
    QVERIFY(space);
    QCOMPARE(space->cardPath(), QStringLiteral("a2"));
    QVERIFY(space->isFromStore());
    QVERIFY(space->isSaved());

    // Asked for again: the same tab, no box, no second widget.
    DialogAnswers::queue(true);
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("a2"), 2);
    QCOMPARE(designBar()->cardNames(), QStringList{QStringLiteral("a2")});
    QCOMPARE(designSpace()->stack()->count(), 1);
    QVERIFY(DialogAnswers::asked().isEmpty());

    // Options no action is tied to do nothing.
    for (int option : {1, 3, 7, 13})
        request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("ABC"), option);
    QCOMPARE(designBar()->cardNames(), QStringList{QStringLiteral("a2")});
    QVERIFY(printBar()->cardNames().isEmpty());
}

namespace {
// Each face's objects as type, place and size, in the face's order.
QStringList objectsOf(WorkSpace *space)
{
    QStringList objects;
    const QList<Canvas *> faces = space->cardType()->allFaces();
    for (int f = 0; f < faces.size(); ++f)
        for (ScenixPrototype *item : faces.at(f)->objManage()->objList()) {
            const QRectF box = item->sceneBoundingRect();
            objects << QStringLiteral("%1:%2 %3,%4 %5x%6")
                           .arg(f)
                           .arg(int(item->objType()))
                           .arg(box.x(), 0, 'f', 2)
                           .arg(box.y(), 0, 'f', 2)
                           .arg(box.width(), 0, 'f', 2)
                           .arg(box.height(), 0, 'f', 2);
        }
    return objects;
}
} // namespace

void TstCardLifecycle::storedCardOpensOverTurnsAsAtOnce()
{
    const QString user = QStringLiteral("User template");
    // At once, as the file and hand-over ways and callers of openCard have it.
    QVERIFY(channel()->openCard(user, QStringLiteral("U1"), QStringLiteral("a2"), true));
    WorkSpace *atOnce = designCard(QStringLiteral("a2"));
    QVERIFY(atOnce);
    // Asked for again it is shown, at the page's size.
    request(user, QStringLiteral("U1"), QStringLiteral("a2"), 2);
    QVERIFY(atOnce->isVisible());
    // Compared once the page has laid the card out.
    QVERIFY(laidOut(atOnce));
    const QStringList expected = objectsOf(atOnce);
    QVERIFY(expected.size() > 1);
    const QSizeF size = atOnce->cardSize();
    const int orientation = atOnce->orientation();
    QCOMPARE(closeDesign(QStringLiteral("a2")), DontSave_Choice);

    // A double click: nothing of it on the page until it is read, then the
    // same card, saved, on a tab of its own.
    QMetaObject::invokeMethod(channel(), "onCardRequested", Qt::DirectConnection, Q_ARG(QString, user),
                              Q_ARG(QString, QStringLiteral("U1")), Q_ARG(QString, QStringLiteral("a2")),
                              Q_ARG(int, 2));
    QVERIFY(channel()->isOpeningDesignCard(QStringLiteral("a2")));
    QVERIFY(designBar()->cardNames().isEmpty());
    QVERIFY(waitForOpenings());
    QCOMPARE(designBar()->cardNames(), QStringList{QStringLiteral("a2")});
    WorkSpace *stepped = designCard(QStringLiteral("a2"));
    QVERIFY(stepped);
    QVERIFY(laidOut(stepped));
    QCOMPARE(objectsOf(stepped), expected);
    QCOMPARE(stepped->cardSize(), size);
    QCOMPARE(stepped->orientation(), orientation);
    QVERIFY(stepped->isFromStore());
    QVERIFY(stepped->isSaved());
    QCOMPARE(designSpace()->currentWorkSpace(), stepped);
    QVERIFY(DialogAnswers::asked().isEmpty());

    // A card the store does not hold, or one that does not read: no tab,
    // no widget left, and the operator is told.
    store(QStringLiteral("UPDATE card_detail SET card_content = CAST('<PlaquetteDoc version=' AS BLOB) "
                         "WHERE card_name = 'ABC';"));
    for (const QString &card : {QStringLiteral("no such card"), QStringLiteral("ABC")}) {
        DialogAnswers::clear();
        DialogAnswers::queue(true);
        request(user, QStringLiteral("U1"), card, 2);
        QCOMPARE(designBar()->cardNames(), QStringList{QStringLiteral("a2")});
        QCOMPARE(designSpace()->stack()->count(), 1);
        QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Read failed")});
    }
    QVERIFY(reseedStore());
}

void TstCardLifecycle::openingUnderWayKeepsOneTab()
{
    const QString user = QStringLiteral("User template");
    const auto doubleClick = [&](const QString &card) {
        QMetaObject::invokeMethod(channel(), "onCardRequested", Qt::DirectConnection, Q_ARG(QString, user),
                                  Q_ARG(QString, QStringLiteral("U1")), Q_ARG(QString, card), Q_ARG(int, 2));
    };
    // Double clicks on a card on its way, and another card meanwhile: one
    // tab each, one widget each.
    doubleClick(QStringLiteral("a2"));
    doubleClick(QStringLiteral("a2"));
    doubleClick(QStringLiteral("ABC"));
    QVERIFY(QTest::qWaitFor([&] { return designBar()->containsCard(QStringLiteral("a2")); }, 30000));
    doubleClick(QStringLiteral("a2"));
    QVERIFY(waitForOpenings());
    QStringList names = designBar()->cardNames();
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("ABC"), QStringLiteral("a2")}));
    QCOMPARE(designSpace()->stack()->count(), 2);

    // The print page asked for a card on its way: the print page has it,
    // the design page keeps nothing of it.
    DialogAnswers::clear();
    QVERIFY(closeDesign(QStringLiteral("ABC")) == DontSave_Choice);
    doubleClick(QStringLiteral("ABC"));
    request(user, QStringLiteral("U1"), QStringLiteral("ABC"), 0);
    QVERIFY(waitForOpenings());
    QCOMPARE(printBar()->cardNames(), QStringList{QStringLiteral("ABC")});
    QCOMPARE(designBar()->cardNames(), QStringList{QStringLiteral("a2")});
    QCOMPARE(designSpace()->stack()->count(), 1);
}

void TstCardLifecycle::openingUnderWayGoesWithTheWindow()
{
    // The window closes while the card is read and while it is built: the
    // read's answer and the steps left find no part to go to.
    for (int turns : {0, 1, 3}) {
        QMetaObject::invokeMethod(channel(), "onCardRequested", Qt::DirectConnection,
                                  Q_ARG(QString, QStringLiteral("User template")),
                                  Q_ARG(QString, QStringLiteral("U1")), Q_ARG(QString, QStringLiteral("a2")),
                                  Q_ARG(int, 2));
        if (turns > 0)
            QVERIFY(QTest::qWaitFor([&] { return designSpace()->stack()->count() > 0; }, 30000));
        for (int i = 1; i < turns; ++i)
            QCoreApplication::processEvents();
        m_widget.reset();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(openWidget());
    }
}

void TstCardLifecycle::cardMovesBetweenPagesWithItsQuestion()
{
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("a2"), 0);
    QCOMPARE(printBar()->cardNames(), QStringList{QStringLiteral("a2")});
    WorkSpace *front = printSpace()->currentFrontWorkSpace();
    QVERIFY(front);
    markChanged(front);

    // Design from print, Cancel: the card stays on the print page.
    DialogAnswers::queue(int(Cancel_Choice));
    dispatch(78);
    QCOMPARE(printBar()->cardNames(), QStringList{QStringLiteral("a2")});
    QVERIFY(designBar()->cardNames().isEmpty());

    // Don't Save: the print tab goes unsaved and the card opens for design.
    DialogAnswers::queue(int(DontSave_Choice));
    dispatch(78);
    QVERIFY(printBar()->cardNames().isEmpty());
    QCOMPARE(designBar()->cardNames(), QStringList{QStringLiteral("a2")});
    QCOMPARE(DialogAnswers::asked().size(), 2);

    // Back to the print page: the changed design tab asks first.
    markChanged(designCard(QStringLiteral("a2")));
    DialogAnswers::queue(int(Cancel_Choice));
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("a2"), 0);
    QCOMPARE(designBar()->cardNames(), QStringList{QStringLiteral("a2")});
    QVERIFY(printBar()->cardNames().isEmpty());
    DialogAnswers::queue(int(DontSave_Choice));
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("a2"), 0);
    QVERIFY(designBar()->cardNames().isEmpty());
    QCOMPARE(printBar()->cardNames(), QStringList{QStringLiteral("a2")});
    DialogAnswers::queue(int(DontSave_Choice));
    QVERIFY(channel()->canQuit());
    QVERIFY(printBar()->cardNames().isEmpty());
}

void TstCardLifecycle::handOver_data()
{
    QTest::addColumn<int>("kind"); // 0 none handed over, 1 an empty path, 2 a card file
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << 0 << QStringLiteral("Temporary file creation failed!");
    QTest::newRow("empty") << 1 << QStringLiteral("Card name cannot be empty!");
    QTest::newRow("card file") << 2 << QStringLiteral("Read successfully");
}

void TstCardLifecycle::handOver()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    QString path;
    if (kind == 2) {
        path = writeCardFile(QStringLiteral("ABC"), QStringLiteral("handed.plx"));
        QVERIFY(!path.isEmpty());
    }
    QFile::remove(handOverFilePath());
    if (kind > 0)
        QVERIFY(writeOpenFileHandOver(path));
    DialogAnswers::queue(true);
    m_widget->openHandedOverFile();
    QCOMPARE(DialogAnswers::asked(), QStringList{message});
    QVERIFY(!QFile::exists(handOverFilePath()));
    QCOMPARE(designBar()->cardNames(), kind == 2 ? QStringList{path} : QStringList());
    if (kind == 2)
        QVERIFY(!designCard(path)->isFromStore());
}

namespace {
// What the operator sees of the pages: the menu entry, the page, each card
// tab bar with its current tab, each page's card list or work space, the
// title's mode and the ribbon.
QString screenOf(MainWidget *w)
{
    const auto bar = [](ParentTabBar *b) {
        return QStringLiteral("%1:%2").arg(b->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
                                           b->tabText(b->currentIndex()));
    };
    return QStringList{w->navigationBar()->currentNavigation(),
                       QString::number(w->pageStack()->currentIndex()),
                       QStringLiteral("design ") + bar(w->designTabBar()),
                       QString::number(w->cardManagementPage()->stack()->currentIndex()),
                       w->cardManagementPage()->cardWorkSpace()->currentCardPath(),
                       QStringLiteral("print ") + bar(w->printTabBar()),
                       QString::number(w->printPage()->stack()->currentIndex()),
                       QStringLiteral("title %1").arg(w->title()->pageMode()),
                       QStringLiteral("ribbon %1").arg(w->toolBar()->isVisible()
                                                           ? w->toolBar()->pageStack()->currentIndex()
                                                           : -1)}
        .join(QStringLiteral(" | "));
}
} // namespace

void TstCardLifecycle::unreadableCardLeavesTheOperatorWhereTheOpenStarted_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("how");
    QTest::newRow("card file handed over on the print page") << QStringLiteral("print") << QStringLiteral("handOver");
    QTest::newRow("card file opened on the design page") << QStringLiteral("design") << QStringLiteral("open");
    QTest::newRow("card file opened over an open card") << QStringLiteral("card") << QStringLiteral("open");
    QTest::newRow("stored card to the design page") << QStringLiteral("design") << QStringLiteral("design");
    QTest::newRow("stored card to the print page") << QStringLiteral("print") << QStringLiteral("print");
}

// A card that does not read was shown "Read failed" over an empty design
// (or print) work space whose home tab was current, so that tab could not
// leave it. Now the operator is back where the open started, told once.
void TstCardLifecycle::unreadableCardLeavesTheOperatorWhereTheOpenStarted()
{
    QFETCH(QString, start);
    QFETCH(QString, how);
    const QString file = m_fx.dir->filePath(QStringLiteral("unreadable.plx"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a card\0\1\2", 13);
    }
    store(QStringLiteral("UPDATE card_detail SET card_content = CAST('<PlaquetteDoc version=' AS BLOB) "
                         "WHERE card_name = 'ABC';"));
    // The next test finds the store whole, whatever this one found.
    const auto reseed = qScopeGuard([this] {
        DialogAnswers::clear();
        reseedStore();
    });
    if (start == QLatin1String("card"))
        request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("a2"), 2);
    else
        navigate(start == QLatin1String("print") ? QStringLiteral("Print_Card") : QStringLiteral("Create_Card"));
    const QStringList tabsBefore = designBar()->cardNames() + printBar()->cardNames();
    const QString before = screenOf(m_widget.get());

    DialogAnswers::clear();
    if (how == QLatin1String("handOver")) {
        QFile::remove(handOverFilePath());
        QVERIFY(writeOpenFileHandOver(file));
        DialogAnswers::queue(true);
        m_widget->openHandedOverFile();
    } else if (how == QLatin1String("open")) {
        DialogAnswers::queue(file);
        DialogAnswers::queue(true);
        dispatch(57);
    } else {
        DialogAnswers::queue(true);
        request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("ABC"),
                how == QLatin1String("print") ? 0 : 2);
    }
    QCOMPARE(DialogAnswers::queuedCount(), 0);
    const QStringList asked = DialogAnswers::asked();
    QCOMPARE(asked.count(QStringLiteral("Read failed")), 1);
    QCOMPARE(asked.last(), QStringLiteral("Read failed"));
    QCOMPARE(designBar()->cardNames() + printBar()->cardNames(), tabsBefore);
    QCOMPARE(screenOf(m_widget.get()), before);
    // Each page shows its card list exactly while its home tab is current,
    // so every tab and menu entry leads somewhere.
    QCOMPARE(m_widget->cardManagementPage()->stack()->currentIndex() == 0, designBar()->currentIndex() == 0);
    QCOMPARE(m_widget->printPage()->stack()->currentIndex() == 0, printBar()->currentIndex() == 0);
}

void TstCardLifecycle::fileCardOpensAndSavesInPlace()
{
    const QString path = writeCardFile(QStringLiteral("a2"), QStringLiteral("in place.plx"));
    QVERIFY(!path.isEmpty());
    const QString before = m_fx.sqlite3(QStringLiteral("SELECT count(*) FROM card_detail;"));

    // Open through the Open button; the box comes after the read. It is the
    // real one here, the about box titled "Card reading", read and closed
    // as the operator would.
    QString boxSeen;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&boxSeen] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        boxSeen = QString::fromLatin1(modal->metaObject()->className());
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            boxSeen += QStringLiteral(" | ") + box->windowTitle() + QStringLiteral(" | ") + box->text();
        modal->close();
    });
    watch.start();
    DialogAnswers::queue(path);
    dispatch(57);
    watch.stop();
    QCOMPARE(boxSeen, QStringLiteral("QMessageBox | Card reading | Read successfully"));
    QCOMPARE(DialogAnswers::asked().last(), QStringLiteral("Read successfully"));
    QCOMPARE(designBar()->cardNames(), QStringList{path});
    WorkSpace *space = designCard(path);
    QVERIFY(space);

    // A second open is the same tab and shows no box.
    DialogAnswers::clear();
    DialogAnswers::queue(path);
    dispatch(57);
    QCOMPARE(DialogAnswers::asked().size(), 1); // the file dialog only
    QCOMPARE(designSpace()->stack()->count(), 1);

    QFile::remove(path);
    markChanged(space);
    dispatch(53);
    QVERIFY(space->isSaved());
    QVERIFY(QFile::exists(path));
    const auto lint = run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    QCOMPARE(lint.first, 0);
    const auto root = run(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), QStringLiteral("name(/*)"), path});
    QCOMPARE(root.second.trimmed(), QStringLiteral("PlaquetteDoc"));
    // A card file changes nothing in the store.
    QCOMPARE(m_fx.sqlite3(QStringLiteral("SELECT count(*) FROM card_detail;")), before);

    // A file that is not there opens no tab.
    DialogAnswers::clear();
    DialogAnswers::queue(m_fx.dir->filePath(QStringLiteral("gone.plx")));
    DialogAnswers::queue(true);
    dispatch(57);
    QVERIFY(!DialogAnswers::asked().contains(QStringLiteral("Read successfully")));
    QCOMPARE(designBar()->cardNames(), QStringList{path});
}

void TstCardLifecycle::refusedWriteKeepsTheCardUnsaved()
{
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("ABC"), 2);
    WorkSpace *space = designCard(QStringLiteral("ABC"));
    QVERIFY(space);
    markChanged(space);
    const QString stored = m_fx.sqlite3(QStringLiteral("SELECT quote(card_content) FROM card_detail WHERE card_name='ABC';"));
    for (const char *op : {"INSERT", "UPDATE", "DELETE"})
        m_fx.sqlite3(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON card_detail BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                         .arg(QLatin1String(op)));

    DialogAnswers::queue(true);
    dispatch(53);
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Save failed")});
    QVERIFY(!space->isSaved());
    QCOMPARE(m_fx.sqlite3(QStringLiteral("SELECT quote(card_content) FROM card_detail WHERE card_name='ABC';")), stored);

    // Its close still asks; Save failing again keeps the tab and stops a quit.
    DialogAnswers::clear();
    DialogAnswers::queue(int(Save_Choice));
    DialogAnswers::queue(true);
    QCOMPARE(closeDesign(QStringLiteral("ABC")), Cancel_Choice);
    QCOMPARE(designBar()->cardNames(), QStringList{QStringLiteral("ABC")});
    DialogAnswers::queue(int(Save_Choice));
    DialogAnswers::queue(true);
    QVERIFY(!channel()->canQuit());
    QCOMPARE(designBar()->cardNames(), QStringList{QStringLiteral("ABC")});

    for (const char *op : {"INSERT", "UPDATE", "DELETE"})
        m_fx.sqlite3(QStringLiteral("DROP TRIGGER refuse_%1;").arg(QLatin1String(op)));
    DialogAnswers::clear();
    DialogAnswers::queue(int(Save_Choice));
    QCOMPARE(closeDesign(QStringLiteral("ABC")), Save_Choice);
    QVERIFY(designBar()->cardNames().isEmpty());
    QCOMPARE(m_fx.sqlite3(QStringLiteral("SELECT count(*) FROM card_detail WHERE card_name='ABC';")),
             QStringLiteral("1"));
}

namespace {
// A card bound to a database with a password, which the save must seal.
void bindWithPassword(WorkSpace *space)
{
    DatabaseInfo info = space->cardType()->databaseInfo();
    info.passwd = QStringLiteral("secret");
    space->cardType()->setDatabaseInfo(info);
    space->cardType()->setDbBound(true);
    markChanged(space);
}

// Closes every message box of the dialog kit as soon as it shows (never the
// job's wait dialog) and keeps the texts of its labels, one line each.
class MessageBoxCloser : public QObject
{
public:
    MessageBoxCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<BaseInteractDlg *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            QStringList labels;
            for (QLabel *label : box->findChildren<QLabel *>())
                if (!label->text().isEmpty())
                    labels << label->text();
            texts << labels.join(QLatin1Char('\n'));
            box->accept();
        });
        m_timer.start(20);
    }

    QStringList texts;

private:
    QTimer m_timer;
};
} // namespace

void TstCardLifecycle::failedSaveShowsOneBoxWithItsReason_data()
{
    QTest::addColumn<QString>("flow");
    QTest::newRow("stored card in place") << QStringLiteral("store");
    QTest::newRow("card file in place") << QStringLiteral("file");
    QTest::newRow("save as") << QStringLiteral("saveAs");
    QTest::newRow("system template under a new name") << QStringLiteral("newName");
    QTest::newRow("print page") << QStringLiteral("print");
}

// A save whose job fails with a reason (here: the database password cannot
// be sealed, the key folder being a link) shows one box, the caller's, with
// the reason as its detail.
void TstCardLifecycle::failedSaveShowsOneBoxWithItsReason()
{
    QFETCH(QString, flow);
    const QString file = m_fx.dir->filePath(QStringLiteral("failing.plx"));
    if (flow == QLatin1String("file"))
        QVERIFY(!writeCardFile(QStringLiteral("a2"), QStringLiteral("failing.plx")).isEmpty());
    QFile::remove(m_fx.dir->filePath(QStringLiteral("saved as.plx")));
    const QString before = m_fx.sqlite3(QStringLiteral("SELECT count(*), sum(length(card_content)) FROM card_detail;"));

    WorkSpace *space = nullptr;
    int code = 53;
    if (flow == QLatin1String("store") || flow == QLatin1String("saveAs")) {
        request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("a2"), 2);
        space = designCard(QStringLiteral("a2"));
        if (flow == QLatin1String("saveAs")) {
            DialogAnswers::queue(m_fx.dir->filePath(QStringLiteral("saved as.plx")));
            code = 54;
        }
    } else if (flow == QLatin1String("file")) {
        DialogAnswers::queue(file);
        DialogAnswers::queue(true);
        dispatch(57);
        space = designCard(file);
    } else if (flow == QLatin1String("newName")) {
        request(QStringLiteral("系统模板"), QStringLiteral("S1"), QStringLiteral("s1"), 2);
        space = designCard(QStringLiteral("s1"));
        DialogAnswers::queue(QVariant::fromValue(nameAnswer(QStringLiteral("s1 sealed"), QStringLiteral("U2"))));
    } else {
        request(QStringLiteral("User template"), QStringLiteral("U2"), QStringLiteral("b1"), 0);
        space = printSpace()->currentFrontWorkSpace();
        code = 89;
    }
    QVERIFY(space);
    bindWithPassword(space);

    QTemporaryDir data;
    QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("Plaquette"))));
    QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("elsewhere"))));
    QVERIFY(QFile::link(data.filePath(QStringLiteral("elsewhere")), data.filePath(QStringLiteral("Plaquette/protect"))));
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    // The boxes really show, so a second one is seen rather than answered.
    MessageBoxCloser closer;
    dispatch(code);
    qputenv("XDG_DATA_HOME", saved);

    QCOMPARE(DialogAnswers::queuedCount(), 0);
    QCOMPARE(closer.texts, QStringList{QStringLiteral("Save failed\n"
                                                      "The database password could not be protected, so the card was not saved.")});
    QVERIFY(!space->isSaved());
    QCOMPARE(m_fx.sqlite3(QStringLiteral("SELECT count(*), sum(length(card_content)) FROM card_detail;")), before);
    QVERIFY(!QFile::exists(m_fx.dir->filePath(QStringLiteral("saved as.plx"))));
    DialogAnswers::clear();
}

void TstCardLifecycle::saveRefusedByTheSystemSaysWhy_data()
{
    QTest::addColumn<QString>("flow");
    QTest::newRow("card file in a read-only folder") << QStringLiteral("file");
    QTest::newRow("save as into a read-only folder") << QStringLiteral("saveAs");
    QTest::newRow("stored card, store read-only from the start") << QStringLiteral("store");
    QTest::newRow("new name into a store read-only from the start") << QStringLiteral("newName");
    QTest::newRow("print page, store read-only from the start") << QStringLiteral("print");
}

// A folder or a card store that refuses the write: one "Save failed" box
// whose detail is the file's or the store's own words, and the file or the
// store as it was.
void TstCardLifecycle::saveRefusedByTheSystemSaysWhy()
{
    QFETCH(QString, flow);
    const bool toStore = flow != QLatin1String("file") && flow != QLatin1String("saveAs");
    const QString folder = m_fx.dir->filePath(QStringLiteral("locked ") + flow);
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/in locked.plx");
    const QString saveAsFile = folder + QStringLiteral("/saved as.plx");
    QFile::remove(saveAsFile);
    if (flow == QLatin1String("file")) {
        QFile::remove(file);
        QVERIFY(QFile::rename(writeCardFile(QStringLiteral("a2"), QStringLiteral("to lock.plx")), file));
    }
    const auto fileBytes = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray fileBefore = fileBytes();
    // Every stored card by name and content, in one line.
    const auto storeNow = [this] {
        return m_fx.sqlite3(QStringLiteral("SELECT group_concat(card_name || ':' || hex(sha3(card_content)), ' ') "
                                           "FROM (SELECT * FROM card_detail ORDER BY id);"));
    };
    const QString storeBefore = storeNow();
    QVERIFY(storeBefore.contains(QStringLiteral("a2:")));

    // The store is read-only before the program opens it, as when its file
    // cannot be written; the program opens it as it does at start.
    std::unique_ptr<ReadOnlyPath> locked;
    if (toStore) {
        closeWidget();
        QThreadPool::globalInstance()->waitForDone();
        Tools::closeLocalDatabase();
        locked = std::make_unique<ReadOnlyPath>(m_fx.file());
        QVERIFY(Tools::openLocalDatabase().isEmpty());
        QVERIFY(openWidget());
    }
    const auto reopen = qScopeGuard([&] {
        if (!toStore)
            return;
        closeWidget();
        QThreadPool::globalInstance()->waitForDone();
        Tools::closeLocalDatabase();
        locked.reset();
        Tools::openLocalDatabase();
        openWidget();
    });

    WorkSpace *space = nullptr;
    int code = 53;
    if (flow == QLatin1String("file")) {
        DialogAnswers::queue(file);
        DialogAnswers::queue(true);
        dispatch(57);
        space = designCard(file);
    } else if (flow == QLatin1String("saveAs") || flow == QLatin1String("store")) {
        request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("a2"), 2);
        space = designCard(QStringLiteral("a2"));
        if (flow == QLatin1String("saveAs")) {
            DialogAnswers::queue(saveAsFile);
            code = 54;
        }
    } else if (flow == QLatin1String("newName")) {
        request(QStringLiteral("系统模板"), QStringLiteral("S1"), QStringLiteral("s1"), 2);
        space = designCard(QStringLiteral("s1"));
        DialogAnswers::queue(QVariant::fromValue(nameAnswer(QStringLiteral("s1 copy"), QStringLiteral("U2"))));
    } else {
        request(QStringLiteral("User template"), QStringLiteral("U2"), QStringLiteral("b1"), 0);
        space = printSpace()->currentFrontWorkSpace();
        code = 89;
    }
    QVERIFY(space);
    markChanged(space);
    if (!toStore)
        locked = std::make_unique<ReadOnlyPath>(folder);
    QVERIFY2(locked->refusesWrites(), "the test cannot make a path read-only here");
    const QString systemText = QString::fromLocal8Bit(strerror(errno));

    MessageBoxCloser closer;
    dispatch(code);

    QCOMPARE(DialogAnswers::queuedCount(), 0);
    QCOMPARE(closer.texts.size(), 1);
    const QString reason = closer.texts.first().section(QLatin1Char('\n'), 1);
    QCOMPARE(closer.texts.first().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Save failed"));
    if (toStore) {
        QCOMPARE(reason, QStringLiteral("The card store could not be written: attempt to write a readonly database"));
    } else {
        const QString target = QDir::toNativeSeparators(flow == QLatin1String("file") ? file : saveAsFile);
        QVERIFY2(reason.startsWith(QStringLiteral("The card file %1 could not be written: ").arg(target)),
                 qPrintable(reason));
        QVERIFY2(reason.contains(systemText), qPrintable(reason + QStringLiteral(" / ") + systemText));
    }
    QVERIFY(!space->isSaved());
    QCOMPARE(fileBytes(), fileBefore);
    QVERIFY(!QFile::exists(saveAsFile));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             flow == QLatin1String("file") ? QStringList{QStringLiteral("in locked.plx")} : QStringList());
    QCOMPARE(storeNow(), storeBefore);
    DialogAnswers::clear();
}

void TstCardLifecycle::systemTemplateSavesAsNewUserCard()
{
    const QString system = QStringLiteral("系统模板");
    request(system, QStringLiteral("S1"), QStringLiteral("s1"), 2);
    WorkSpace *space = designCard(QStringLiteral("s1"));
    QVERIFY(space);
    const QString systemContent =
        m_fx.sqlite3(QStringLiteral("SELECT quote(card_content) FROM card_detail WHERE card_name='s1';"));

    // A taken name is refused and asked again; then a free one in U2.
    DialogAnswers::queue(QVariant::fromValue(nameAnswer(QStringLiteral("a1"), QStringLiteral("U2"))));
    DialogAnswers::queue(true);
    DialogAnswers::queue(QVariant::fromValue(nameAnswer(QStringLiteral("s1 copy"), QStringLiteral("U2"))));
    dispatch(53);
    QCOMPARE(DialogAnswers::asked().size(), 3);
    QCOMPARE(DialogAnswers::asked().at(1), QStringLiteral("a1 already exists."));
    QCOMPARE(designBar()->cardNames(), QStringList{QStringLiteral("s1 copy")});
    QCOMPARE(space->cardPath(), QStringLiteral("s1 copy"));
    QCOMPARE(space->cardFolder(), QStringLiteral("U2"));
    QVERIFY(space->isSaved());
    QCOMPARE(m_fx.sqlite3(QStringLiteral("SELECT count(*) FROM card_detail WHERE card_name='s1 copy';")),
             QStringLiteral("1"));
    QCOMPARE(m_fx.sqlite3(QStringLiteral("SELECT quote(card_content) FROM card_detail WHERE card_name='s1';")),
             systemContent);
    // Saved with U2 as its second folder (its home folder is the template type).
    QCOMPARE(m_fx.sqlite3(QStringLiteral("SELECT f.dict_item_name FROM card_detail c "
                                         "JOIN base_dictionary f ON f.id = c.secondary_folder_id "
                                         "WHERE c.card_name = 's1 copy';")),
             QStringLiteral("U2"));
    // Its tab shows the new name, and closing the card takes the tab away.
    const int tab = designBar()->indexOfCardTab(QStringLiteral("s1 copy"));
    QVERIFY(tab > 0);
    QCOMPARE(designBar()->tabToolTip(tab), QStringLiteral("s1 copy"));
    QCOMPARE(closeDesign(QStringLiteral("s1 copy")), DontSave_Choice);
    QCOMPARE(designBar()->cardNames(), QStringList());
    QCOMPARE(designBar()->count(), 1);
}

void TstCardLifecycle::cancelledNameAfterSaveKeepsTheTab()
{
    request(QStringLiteral("系统模板"), QStringLiteral("S1"), QStringLiteral("s1"), 2);
    markChanged(designCard(QStringLiteral("s1")));
    DialogAnswers::queue(int(Save_Choice));
    DialogAnswers::queue(QVariant::fromValue(InputDialogResult()));
    QCOMPARE(closeDesign(QStringLiteral("s1")), Cancel_Choice);
    QCOMPARE(designBar()->cardNames(), QStringList{QStringLiteral("s1")});
    QVERIFY(!designCard(QStringLiteral("s1"))->isSaved());
    // An empty name is no name either.
    DialogAnswers::queue(int(Save_Choice));
    DialogAnswers::queue(QVariant::fromValue(nameAnswer(QString())));
    DialogAnswers::queue(true);
    QVERIFY(!channel()->canQuit());
    QVERIFY(DialogAnswers::asked().contains(QStringLiteral("Failed to New Card!")));
    QCOMPARE(designBar()->cardNames(), QStringList{QStringLiteral("s1")});
}

void TstCardLifecycle::quitStopsAtTheCancelledCard()
{
    const QStringList cards{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("ABC")};
    for (const QString &card : cards) {
        request(QStringLiteral("User template"), QStringLiteral("U1"), card, 2);
        markChanged(designCard(card));
    }
    request(QStringLiteral("User template"), QStringLiteral("U2"), QStringLiteral("b1"), 0);
    markChanged(printSpace()->currentFrontWorkSpace());
    DialogAnswers::queue(int(DontSave_Choice));
    DialogAnswers::queue(int(Cancel_Choice));
    QVERIFY(!channel()->canQuit());
    QCOMPARE(designBar()->cardNames(), (QStringList{QStringLiteral("a2"), QStringLiteral("ABC")}));
    QCOMPARE(printBar()->cardNames(), QStringList{QStringLiteral("b1")});
    QCOMPARE(DialogAnswers::asked().size(), 2); // the print card was not asked about
    printSpace()->currentFrontWorkSpace()->setSaved(true);
}

void TstCardLifecycle::closeAllGoesOnPastACancelledCard()
{
    const QStringList cards{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("ABC")};
    for (const QString &card : cards)
        request(QStringLiteral("User template"), QStringLiteral("U1"), card, 2);
    markChanged(designCard(QStringLiteral("a2")));

    // No in the first question closes nothing.
    DialogAnswers::queue(false);
    QMetaObject::invokeMethod(channel(), "onDesignTabCloseAll", Qt::DirectConnection);
    QCOMPARE(designBar()->cardNames(), cards);

    DialogAnswers::queue(true);
    DialogAnswers::queue(int(Cancel_Choice));
    QMetaObject::invokeMethod(channel(), "onDesignTabCloseAll", Qt::DirectConnection);
    QCOMPARE(designBar()->cardNames(), QStringList{QStringLiteral("a2")});
    QCOMPARE(DialogAnswers::asked().last(), QStringLiteral("Do you want to save the changes \nmade to the document?"));
}

void TstCardLifecycle::reservedFolderNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::newRow("empty") << QString() << QStringLiteral("Folder name must not be empty.");
    QTest::newRow("All") << QStringLiteral("All") << QStringLiteral("Folder cannot be named all.");
    QTest::newRow("all chinese") << QStringLiteral("全部") << QStringLiteral("Folder cannot be named all.");
    QTest::newRow("user") << QStringLiteral("User Template")
                          << QStringLiteral("Folder cannot be named User Template.");
    QTest::newRow("user japanese") << QStringLiteral("ユーザーテンプレート")
                                   << QStringLiteral("Folder cannot be named User Template.");
    QTest::newRow("system") << QStringLiteral("系统模板") << QStringLiteral("Folder cannot be named System Template.");
    QTest::newRow("all lower") << QStringLiteral("all") << QString();
    QTest::newRow("user lower") << QStringLiteral("user template") << QString();
    QTest::newRow("system upper") << QStringLiteral("SYSTEM TEMPLATE") << QString();
}

void TstCardLifecycle::reservedFolderNames()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    DialogAnswers::queue(true);
    bool ok = false;
    QMetaObject::invokeMethod(channel(), "verifyFolderName", Qt::DirectConnection, Q_RETURN_ARG(bool, ok),
                              Q_ARG(EDIT_DLG_DATA, nameAnswer(name)));
    QCOMPARE(ok, message.isEmpty());
    QCOMPARE(DialogAnswers::asked(), message.isEmpty() ? QStringList() : QStringList{message});
}

void TstCardLifecycle::folderCreatedOnceUnderAFreeName()
{
    // A folder created through its dialog shows on both lists.
    DialogAnswers::queue(QVariant::fromValue(nameAnswer(QStringLiteral("U1"))));
    DialogAnswers::queue(true);
    DialogAnswers::queue(QVariant::fromValue(nameAnswer(QStringLiteral("Gone"))));
    dispatch(3);
    QCOMPARE(DialogAnswers::asked().at(1), QStringLiteral("Folder name already exist."));
    QCOMPARE(m_fx.sqlite3(QStringLiteral("SELECT count(*) FROM base_dictionary WHERE dict_item_name='Gone';")),
             QStringLiteral("1"));
}

QTEST_MAIN(TstCardLifecycle)
#include "tst_card_lifecycle.moc"
