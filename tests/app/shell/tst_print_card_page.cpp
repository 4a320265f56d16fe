// The Print Card page over the real main widget and card store: opening a
// card to print leaves the stored card as it was, asks nothing, binds once,
// and says when the card cannot be read.
#include "CardLifecycleFixture.h"

#include "design/face/Canvas.h"

using namespace lifecycle;

class TstPrintCardPage : public QObject, public CardLifecycleFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(setUpStore()); }
    void cleanupTestCase() { tearDownStore(); }
    void init()
    {
        QVERIFY(reseedStore());
        QVERIFY(openWidget());
    }
    void cleanup() { closeWidget(); }

    void openingToPrintChangesNothing();
    void missingDatabaseIsToldOnce();
    void sourceThatStoppedAnsweringIsToldOnce();
    void unreadableCardOpensNoTab();

private:
    QString storedCard(const QString& card) const
    {
        return store(QStringLiteral("SELECT hex(card_content) FROM card_detail WHERE card_name = '%1';").arg(card));
    }
};

void TstPrintCardPage::openingToPrintChangesNothing()
{
    const QString before = storedCard(QStringLiteral("b1"));
    QVERIFY(!before.isEmpty());
    request(QStringLiteral("User template"), QStringLiteral("U2"), QStringLiteral("b1"), 0);
    QCOMPARE(printBar()->cardNames(), QStringList{QStringLiteral("b1")});
    WorkSpace* front = printSpace()->currentFrontWorkSpace();
    WorkSpace* back = printSpace()->currentBackWorkSpace();
    QVERIFY(front && back);
    // The card keeps its own size on the page, on both faces.
    QCOMPARE(front->cardType()->cardSize(), QSizeF(85.6, 53.98));
    QVERIFY(!front->cardType()->frontCanvas()->isOversize());
    QVERIFY(front->isSaved());
    QVERIFY(back->isSaved());
    // Closing asks nothing and the store holds the same card (an answer is
    // queued so that a question fails the test rather than waits).
    DialogAnswers::queue(int(DontSave_Choice));
    QMetaObject::invokeMethod(channel(), "onPrintTabClose", Qt::DirectConnection, Q_ARG(QString, QStringLiteral("b1")));
    QCOMPARE(DialogAnswers::asked(), QStringList());
    DialogAnswers::clear();
    QCOMPARE(storedCard(QStringLiteral("b1")), before);
    QCOMPARE(printBar()->cardNames(), QStringList());
}

void TstPrintCardPage::missingDatabaseIsToldOnce()
{
    store(QStringLiteral("UPDATE card_detail SET card_content = replace(replace(card_content, "
                         "'<DB_Name></DB_Name>', '<DB_Name>/no/such/clients.db</DB_Name>'), "
                         "'<DB_Type>QSQLITE</DB_Type>', '<DB_Type>SQLite3</DB_Type>') WHERE card_name = 'b1';"));
    // Answers for more boxes than should come, so that extra ones are counted.
    DialogAnswers::queue(true);
    DialogAnswers::queue(true);
    request(QStringLiteral("User template"), QStringLiteral("U2"), QStringLiteral("b1"), 0);
    QCOMPARE(printBar()->cardNames(), QStringList{QStringLiteral("b1")});
    // The two faces share one card: one binding, one box.
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Database file:/no/such/clients.db does not exist!")});
    DialogAnswers::clear();
}

// The card's connection is open on the database page but its file went bad:
// the two faces bind to it, the one record read fails, one box says so, and
// the card keeps its binding.
void TstPrintCardPage::sourceThatStoppedAnsweringIsToldOnce()
{
    const QString file = m_fx.dir->filePath(QStringLiteral("gone bad.db"));
    QCOMPARE(lifecycle::run(QStringLiteral("sqlite3"), {file, QStringLiteral("CREATE TABLE people (name TEXT);"
                                                                            "INSERT INTO people VALUES ('Ann');")})
                 .first,
             0);
    SQL_INFO info;
    info.DB_Type = QStringLiteral("SQLite3");
    info.DB_Name = file;
    bool connected = false;
    QVERIFY(QMetaObject::invokeMethod(channel(), "showExternalDB", Qt::DirectConnection,
                                      Q_RETURN_ARG(bool, connected), Q_ARG(SQL_INFO, info)));
    QVERIFY(connected);
    store(QStringLiteral("UPDATE card_detail SET card_content = replace(replace(card_content, "
                         "'<DB_Name></DB_Name>', '<DB_Name>%1</DB_Name>'), "
                         "'<DB_Type>QSQLITE</DB_Type>', '<DB_Type>SQLite3</DB_Type>') WHERE card_name = 'b1';")
              .arg(file));
    {
        QFile bad(file);
        QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(QByteArray(8192, 'x'));
    }
    DialogAnswers::queue(true);
    DialogAnswers::queue(true);
    request(QStringLiteral("User template"), QStringLiteral("U2"), QStringLiteral("b1"), 0);
    QCOMPARE(printBar()->cardNames(), QStringList{QStringLiteral("b1")});
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Failed to connect!")});
    WorkSpace* front = printSpace()->currentFrontWorkSpace();
    QVERIFY(front && front->externalSource());
    QVERIFY(front->cardType()->isDbBound());
    QCOMPARE(front->cardType()->databaseInfo().DB_Name, file);
    WorkSpace* back = printSpace()->currentBackWorkSpace();
    QVERIFY(back && back->externalSource() == front->externalSource());
    // Nothing was edited: closing asks nothing.
    QVERIFY(front->isSaved());
    QVERIFY(back->isSaved());
    DialogAnswers::clear();
}

void TstPrintCardPage::unreadableCardOpensNoTab()
{
    store(QStringLiteral("UPDATE card_detail SET card_content = '<PlaquetteDoc version=\"5 Plaquette\" width=\"85.6\"' "
                         "WHERE card_name = 'b1';"));
    DialogAnswers::queue(true);
    DialogAnswers::queue(true);
    request(QStringLiteral("User template"), QStringLiteral("U2"), QStringLiteral("b1"), 0);
    QCOMPARE(printBar()->cardNames(), QStringList());
    QVERIFY2(DialogAnswers::asked().contains(QStringLiteral("Read failed")), qPrintable(DialogAnswers::asked().join('|')));
    DialogAnswers::clear();
}

QTEST_MAIN(TstPrintCardPage)
#include "tst_print_card_page.moc"
