// The search result header and the new-card tile: the not-found parts go
// together, Back and a click each emit once, the picture by language, and a
// tile that stays checked still drops back when the pointer leaves.
#include "cards/CardAddFirst.h"
#include "cards/SearchCardResultTopTip.h"

#include "common/tools/Tools.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Exercises two small widgets on their own, without a card store. The tests act through real
// clicks or directly sent enter and leave events, then read the child widgets, signals and
// animations that the widgets expose. The picture test is driven by a table and changes a static
// language setting, which it has to restore itself.
Q_DECLARE_METATYPE(Card_Context_Option)

class TstSearchAndNewCard : public QObject
{
    Q_OBJECT
private slots:
    // Lets the signal spy record the option argument, which newCardClick() reads back from the
    // fourth place.
    void initTestCase() { qRegisterMetaType<Card_Context_Option>(); }
    void searchHeader();
    void newCardClick();
    void newCardPicture_data();
    void newCardPicture();
    void newCardHover();
};

void TstSearchAndNewCard::searchHeader()
{
    SearchCardResultTopTip tip;
    // Needed first: children of a window that is not shown count as invisible whatever their own
    // setting.
    tip.show();
    QVERIFY(tip.notFoundPicture()->isVisible() && tip.notFoundText()->isVisible());
    QVERIFY(!tip.notFoundPicture()->pixmap()->isNull());
    tip.setNotFoundVisible(false);
    QVERIFY(!tip.notFoundPicture()->isVisible() && !tip.notFoundText()->isVisible());
    QVERIFY(tip.backButton()->isVisible());
    tip.setNotFoundVisible(true);
    QVERIFY(tip.notFoundPicture()->isVisible() && tip.notFoundText()->isVisible());
    QCOMPARE(tip.notFoundText()->text(), QStringLiteral("Not Found!"));
    QSignalSpy back(&tip, &SearchCardResultTopTip::backClicked);
    QTest::mouseClick(tip.backButton(), Qt::LeftButton);
    QCOMPARE(back.count(), 1);
}

void TstSearchAndNewCard::newCardClick()
{
    CardAddFirst tile(QStringLiteral("Mine"), QSize(330, 300));
    tile.show();
    QSignalSpy asked(&tile, &CardAddFirst::cardAddFirstSignal);
    QTest::mouseClick(&tile, Qt::LeftButton);
    QTest::mouseClick(&tile, Qt::LeftButton);
    QCOMPARE(asked.count(), 2);
    QCOMPARE(asked.first().at(0).toString(), QStringLiteral("Mine"));
    QVERIFY(asked.first().at(1).toString().isEmpty() && asked.first().at(2).toString().isEmpty());
    QCOMPARE(asked.first().at(3).value<Card_Context_Option>(), CARD_NEW);
    // Pins the number itself, so inserting an option before it is noticed.
    QCOMPARE(int(CARD_NEW), 9);
    QCOMPARE(tile.size(), QSize(330, 300));
}

void TstSearchAndNewCard::newCardPicture_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Chinese") << 1 << "Chn";
    QTest::newRow("Japanese") << 2 << "Jpn";
    // Only 1 and 2 have pictures of their own; the other values tried, 0 included, fall back to
    // English.
    QTest::newRow("3") << 3 << "Eng";
    QTest::newRow("5") << 5 << "Eng";
    QTest::newRow("0") << 0 << "Eng";
}

void TstSearchAndNewCard::newCardPicture()
{
    QFETCH(int, language);
    QFETCH(QString, picture);
    const int saved = Tools::languageIndex;
    Tools::languageIndex = language;
    CardAddFirst tile(QStringLiteral("Mine"), QSize(330, 300));
    // The picture is chosen in the constructor, so the setting can go back at once, before a
    // failing check could return and leave it changed.
    Tools::languageIndex = saved;
    const QImage expected = QPixmap(":/common/Images/Common_Big_Add_" + picture + ".png").toImage();
    // Without this, a missing resource could compare equal to an equally empty picture.
    QVERIFY(!expected.isNull());
    QCOMPARE(tile.frame()->pixmap()->toImage(), expected);
}

void TstSearchAndNewCard::newCardHover()
{
    CardAddFirst tile(QStringLiteral("Mine"), QSize(330, 300));
    tile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    // The resting place is read once the window is exposed and laid out; the drop must return to
    // exactly this.
    const QRect rest = tile.frame()->geometry();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&tile, &enter);
    QVERIFY(tile.shadow()->isEnabled());
    QTRY_COMPARE(tile.liftAnimation()->state(), QAbstractAnimation::Stopped);
    QVERIFY(tile.frame()->geometry().top() < rest.top());
    // A checked tile must still drop on leave, and dropping must not uncheck it.
    tile.setChecked(true);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&tile, &leave);
    QVERIFY(!tile.shadow()->isEnabled());
    QTRY_COMPARE(tile.dropAnimation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(tile.frame()->geometry(), rest);
    QVERIFY(tile.isChecked());
}

QTEST_MAIN(TstSearchAndNewCard)
#include "tst_search_and_new_card.moc"
