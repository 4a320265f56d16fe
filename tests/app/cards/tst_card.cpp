// The card tile: sizes by the front screenshot's orientation, name, size
// and database lines, the faces under the pointer, double click and context
// menu codes (a timer picks or closes the menu), the tool bar per tile kind
// and state, multi-select marks, the veils made only when first needed,
// and storeCardOrder on a real PLDB.ac1.
#include "cards/Card.h"
#include "cards/CardShotLabel.h"
#include "cards/CenterButtonMask.h"
#include "cards/QuickButton.h"
#include "cards/QuickToolbar.h"
#include "cards/TopLeftCheckBoxMask.h"

#include "LocalStoreFixture.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "pavo/LenConverter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

// Drives card tiles with real and hand-made events and reads back what they paint, show, emit and
// store. tile() builds most of them with a red front and a blue back, so a single pixel tells
// which face is up. What a tile asks for arrives through cardSignal, with the template name,
// folder and card name as arguments 0 to 2 and the code as argument 3. The menu opens in a
// blocking call, so contextMenu() has to arrange the answer before it sends the event. The enum is
// declared as a metatype here because data columns and signal spies carry it in a QVariant.
Q_DECLARE_METATYPE(Card_Context_Option)

namespace {
QPixmap shot(int w, int h, QColor c)
{
    // Width 0 stands for a card without a screenshot and gives a null pixmap, which the "null" row
    // of sizes() needs.
    if (w == 0)
        return QPixmap();
    QPixmap p(w, h);
    p.fill(c);
    return p;
}

// The caller owns the tile. Both screenshots are 600 by 378, so a tile starts in the landscape
// layout.
std::unique_ptr<Card> tile(int pageKind, int tileKind, const QString &templateName = QStringLiteral("User template"),
                           bool pinned = false, const QString &name = QStringLiteral("Staff"),
                           const QString &db = QString())
{
    return std::make_unique<Card>(pageKind, name, QStringLiteral("85.6mm*53.98mm"), db, templateName,
                                  QStringLiteral("Mine"), shot(600, 378, Qt::red), shot(600, 378, Qt::blue), pinned,
                                  tileKind, 337.9);
}

// What the frame paints.
QRgb frameColour(Card &card)
{
    // Renders the widget and reads one pixel near its upper edge, halfway across, so the test sees
    // the painted result and not a stored pixmap.
    return card.screenshotFrame()->grab().toImage().pixel(card.screenshotFrame()->width() / 2, 10);
}

// Picks an entry as the user does: highlighted, then Return.
void choose(QMenu *menu, const QString &text)
{
    // Return triggers the active entry, so the wanted one is made active first. The menu has to be
    // open by then, which is why this is called from inside contextMenu().
    for (QAction *a : menu->actions())
        if (a->text() == text)
            menu->setActiveAction(a);
    QTest::keyClick(menu, Qt::Key_Return);
}

// Runs the context menu; when it pops up, act on it (null closes it).
void contextMenu(Card &card, std::function<void(QMenu *)> act)
{
    // Set up before the event is sent, because sendEvent() does not return while the menu is open;
    // the timer fires in the menu's own event loop. When contextMenu() returns, the menu is closed
    // and its signals have been counted.
    QTimer::singleShot(0, [act] {
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        act(menu);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), card.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&card, &event);
}
} // namespace

class TstCard : public QObject
{
    Q_OBJECT
private slots:
    // Runs before the other slots, so the enum is registered before the first spy has to record
    // it.
    void initTestCase() { qRegisterMetaType<Card_Context_Option>(); }
    void sizes_data();
    void sizes();
    void lines();
    void faces();
    void doubleClick();
    void clickSelectsThenTheButtonActs_data();
    void clickSelectsThenTheButtonActs();
    void contextMenus();
    void toolbarStates();
    void multiSelect();
    void veilsWhenFirstNeeded_data();
    void veilsWhenFirstNeeded();
    void pinChangeInTheStore();
};

void TstCard::sizes_data()
{
    // height and frame are in the units that LenConverter turns into pixels, not in pixels.
    QTest::addColumn<QSize>("front");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("frame");
    QTest::newRow("landscape") << QSize(600, 378) << 330 << QSize(250, 150);
    QTest::newRow("portrait") << QSize(378, 600) << 397 << QSize(130, 207);
    // Only a front wider than high gets the landscape layout. 500 by 500 is not, and neither is
    // the null shot with 0 by 0, so both take the portrait sizes.
    QTest::newRow("square") << QSize(500, 500) << 397 << QSize(130, 207);
    QTest::newRow("null") << QSize(0, 0) << 397 << QSize(130, 207);
}

void TstCard::sizes()
{
    QFETCH(QSize, front);
    QFETCH(int, height);
    QFETCH(QSize, frame);
    Card card(1, QStringLiteral("Staff"), QString(), QString(), QStringLiteral("User template"), QString(),
              shot(front.width(), front.height(), Qt::red), QPixmap(), false, 2, 337.9);
    // The tile is given a width of 337.9 and ends up 337 wide: the fraction is dropped, where
    // rounding would give 338. The height goes through the same conversion as in the tile, so the
    // check holds at other scales.
    QCOMPARE(card.size(), QSize(337, LenConverter::iniRemToPx(height)));
    QCOMPARE(card.screenshotFrame()->size(), LenConverter::iniRemToPxSz(frame.width(), frame.height()));
}

void TstCard::lines()
{
    const QString longName = QStringLiteral("A very long card name that cannot fit on the name line at all");
    auto card = tile(1, 2, QStringLiteral("User template"), false, longName);
    // Only the label is shortened, ending in an ellipsis (U+2026). The card name and the tool tip
    // keep the full text, so the name sent with a request is not cut.
    QCOMPARE(card->cardName(), longName);
    QCOMPARE(card->nameLabel()->toolTip(), longName);
    QVERIFY(card->nameLabel()->text().endsWith(QChar(0x2026)));
    QCOMPARE(card->databaseLabel()->text(), QStringLiteral("Database:-------"));
    QCOMPARE(card->sizeLabel()->text(), QStringLiteral("Size:85.6mm*53.98mm"));
    // The new front is portrait where the old one was landscape, so the update has to lay the tile
    // out again, to height 397, and not just swap texts and pictures.
    card->updateCard(shot(378, 600, Qt::green), shot(378, 600, Qt::yellow), QStringLiteral("staff.db"),
                     QStringLiteral("53.98mm*85.6mm"));
    QCOMPARE(card->databaseLabel()->text(), QStringLiteral("Database:staff.db"));
    QCOMPARE(card->sizeLabel()->text(), QStringLiteral("Size:53.98mm*85.6mm"));
    QCOMPARE(card->height(), LenConverter::iniRemToPx(397));
    QCOMPARE(frameColour(*card), QColor(Qt::green).rgb());
    // An empty database name brings the dashes back, so the name of the previous database does not
    // linger.
    card->updateCard(shot(600, 378, Qt::red), QPixmap(), QString(), QStringLiteral("85.6mm*53.98mm"));
    QCOMPARE(card->databaseLabel()->text(), QStringLiteral("Database:-------"));
}

void TstCard::faces()
{
    auto card = tile(1, 2);
    const QRgb red = QColor(Qt::red).rgb(), blue = QColor(Qt::blue).rgb();
    QCOMPARE(frameColour(*card), red);
    // The signals are emitted by hand, so no window or pointer is needed. Entering a thumbnail
    // only previews its face, and leaving returns to the chosen one, which is the front at first.
    emit card->backThumbnail()->enterSignal();
    QCOMPARE(frameColour(*card), blue);
    emit card->backThumbnail()->leaveSignal();
    QCOMPARE(frameColour(*card), red);
    // A press makes the back the chosen face, so the same leave signal now keeps blue.
    QTest::mousePress(card->backThumbnail(), Qt::LeftButton);
    emit card->backThumbnail()->leaveSignal();
    QCOMPARE(frameColour(*card), blue);
    // The right button chooses a face just as the left one did above.
    QTest::mousePress(card->frontThumbnail(), Qt::RightButton);
    emit card->frontThumbnail()->leaveSignal();
    QCOMPARE(frameColour(*card), red);
}

void TstCard::doubleClick()
{
    // Page 1 asks for the design and page 0 for printing. Each page gets a tile kind that belongs
    // to it, 2 and 4.
    for (int page : {1, 0}) {
        auto card = tile(page, page == 1 ? 2 : 4);
        QSignalSpy asked(card.get(), &Card::cardSignal);
        QTest::mouseDClick(card.get(), Qt::LeftButton);
        // A double click also delivers single presses and releases; together they may ask only
        // once.
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().at(3).value<Card_Context_Option>(), page == 1 ? CARD_DESIGN : CARD_PRINT);
        QCOMPARE(asked.first().at(0).toString(), QStringLiteral("User template"));
        QCOMPARE(asked.first().at(1).toString(), QStringLiteral("Mine"));
        QCOMPARE(asked.first().at(2).toString(), QStringLiteral("Staff"));
    }
}

void TstCard::clickSelectsThenTheButtonActs_data()
{
    QTest::addColumn<int>("pageKind");
    QTest::addColumn<int>("tileKind");
    QTest::addColumn<Card_Context_Option>("asked");
    QTest::newRow("card store: Design") << 1 << 2 << CARD_DESIGN;
    QTest::newRow("print page: Print") << 0 << 4 << CARD_PRINT;
    QTest::newRow("history: Print") << 0 << 1 << CARD_PRINT;
}

void TstCard::clickSelectsThenTheButtonActs()
{
    // Real clicks through a window in the middle of the screenshot, where
    // the veil's button stands once the tile is checked.
    QFETCH(int, pageKind);
    QFETCH(int, tileKind);
    QFETCH(Card_Context_Option, asked);
    // Declared before the tiles, so the tiles are destroyed first and take themselves out of the
    // window. In the other order the window would delete its children and the unique_ptrs would
    // delete them again.
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto card = tile(pageKind, tileKind);
    auto other = tile(pageKind, tileKind);
    layout->addWidget(card.get());
    layout->addWidget(other.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy requests(card.get(), &Card::cardSignal);
    const QPoint middle = card->mapTo(&window, card->screenshotFrame()->geometry().center());
    // The pointer starts outside the window, so the second move is a real entry into the tile.
    QTest::mouseMove(&window, QPoint(-20, -20));
    QTest::mouseMove(&window, middle);
    // Hovered: the veil without its button.
    QTRY_VERIFY(card->hoverMask()->isVisible());
    QVERIFY(!card->hoverMask()->button()->isVisible());
    // The click goes to the native window and not to a chosen widget, so Qt finds the widget under
    // the pointer itself. That shows whether the veil and its button get the click.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, middle);
    // The first click only selects: it checks and marks the tile and brings up the button, but
    // asks for nothing.
    QCOMPARE(requests.count(), 0);
    QVERIFY(card->isChecked() && card->isMarked());
    QVERIFY(card->hoverMask()->button()->isVisible());
    // Checked, the button under the pointer acts.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, middle);
    // The same point as before, but now the button lies there, so the second click is the one that
    // asks.
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.first().at(3).value<Card_Context_Option>(), asked);
    QCOMPARE(requests.first().at(2).toString(), QStringLiteral("Staff"));
    QVERIFY(card->isChecked());

    // A double click on a tile at rest opens it, once.
    QSignalSpy otherRequests(other.get(), &Card::cardSignal);
    // The second tile has not been touched so far, so it is neither hovered nor checked when the
    // double click comes.
    const QPoint otherMiddle = other->mapTo(&window, other->screenshotFrame()->geometry().center());
    QTest::mouseMove(&window, otherMiddle);
    QTRY_VERIFY(other->hoverMask()->isVisible());
    QVERIFY(!other->hoverMask()->button()->isVisible());
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, otherMiddle);
    // The first press of the double click may already bring up the button under the pointer, and
    // the second must not ask again on top of the double click itself.
    QCOMPARE(otherRequests.count(), 1);
    QCOMPARE(otherRequests.first().at(3).value<Card_Context_Option>(), asked);
}

void TstCard::contextMenus()
{
    // The print page has none.
    auto print = tile(0, 4);
    QSignalSpy printAsked(print.get(), &Card::cardSignal);
    // Sent directly and not through contextMenu(), whose timer would wait for a menu that must not
    // open here.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5));
    QApplication::sendEvent(print.get(), &event);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(printAsked.count(), 0);
    QVERIFY(!print->isChecked());

    // A built-in template: Copy alone; closing emits nothing.
    auto builtIn = tile(1, 6, QStringLiteral("System template"));
    builtIn->show();
    QSignalSpy builtInAsked(builtIn.get(), &Card::cardSignal);
    QStringList entries;
    // entries can be captured by reference, because contextMenu() returns only after the menu has
    // closed.
    contextMenu(*builtIn, [&entries](QMenu *m) {
        for (QAction *a : m->actions())
            entries << a->text();
        m->close();
    });
    QCOMPARE(entries, QStringList{"Copy"});
    QCOMPARE(builtInAsked.count(), 0);
    // Opening the menu selects the tile, even when it is closed again without a choice.
    QVERIFY(builtIn->isChecked() && builtIn->isMarked());
    contextMenu(*builtIn, [](QMenu *m) { choose(m, QStringLiteral("Copy")); });
    QCOMPARE(builtInAsked.count(), 1);
    QCOMPARE(builtInAsked.last().at(3).value<Card_Context_Option>(), CARD_COPY);

    // A user template: the full menu; closing emits -1; each entry its code.
    auto user = tile(1, 2);
    user->show();
    QSignalSpy userAsked(user.get(), &Card::cardSignal);
    contextMenu(*user, [](QMenu *m) { m->close(); });
    // Unlike the built-in template, a user tile reports that its menu was closed without a choice,
    // so the listener hears of every menu.
    QCOMPARE(userAsked.count(), 1);
    QCOMPARE(userAsked.last().at(3).value<Card_Context_Option>(), CARD_NONE);
    const QList<QPair<QString, Card_Context_Option>> codes = {
        {"Copy", CARD_COPY}, {"Cut", CARD_CUT}, {"Rename", CARD_RENAME}, {"Design", CARD_DESIGN}, {"Delete", CARD_DELETE}};
    for (const auto &code : codes) {
        contextMenu(*user, [&code](QMenu *m) { choose(m, code.first); });
        QCOMPARE(userAsked.last().at(3).value<Card_Context_Option>(), code.second);
    }
    // One request from the closed menu and one from each of the five entries, so no entry asks
    // twice or also sends CARD_NONE.
    QCOMPARE(userAsked.count(), 6);
}

void TstCard::toolbarStates()
{
    auto history = tile(0, 1);
    history->show();
    // A history tile never shows the tool bar here, neither at rest nor checked.
    QVERIFY(history->quickToolbar()->isHidden());
    history->setChecked(true);
    QVERIFY(history->quickToolbar()->isHidden());

    auto pinned = tile(1, 2, QStringLiteral("User template"), true);
    pinned->show();
    QuickToolbar *bar = pinned->quickToolbar();
    QVERIFY(!bar->pinPlace()->isHidden());
    // The pin place holds both pin buttons and shows one at a time. At rest a pinned tile shows
    // the unpin button disabled, as a mark; checking the tile enables it and brings up the other
    // buttons.
    QCOMPARE(bar->pinPlace()->currentWidget(), static_cast<QWidget *>(bar->unToppingButton()));
    QVERIFY(!bar->unToppingButton()->isEnabled());
    QVERIFY(bar->renameButton()->isHidden());
    pinned->setChecked(true);
    QVERIFY(bar->unToppingButton()->isEnabled());
    QVERIFY(!bar->renameButton()->isHidden());
    QVERIFY(pinned->hoverMask()->isVisibleTo(pinned.get()));
    QVERIFY(pinned->shadow()->isEnabled());

    // Leaving a checked tile keeps it up; unchecking returns it to rest.
    QEvent leave(QEvent::Leave);
    // The leave event is sent by hand, as no pointer is over the tile. It would put an unchecked
    // tile back to rest, but the check outweighs it.
    QApplication::sendEvent(pinned.get(), &leave);
    QVERIFY(pinned->shadow()->isEnabled());
    pinned->setChecked(false);
    QVERIFY(!pinned->shadow()->isEnabled());
    QVERIFY(!bar->unToppingButton()->isEnabled());

    auto found = tile(1, 2, QStringLiteral("User template"), true);
    // A tile found by a search hides its pin place even though it is pinned and checked, so its
    // pin cannot be changed from there.
    found->setSearchResult(true);
    found->show();
    found->setChecked(true);
    QVERIFY(found->quickToolbar()->pinPlace()->isHidden());

    // Unpinning through the tool bar asks with code 12 and swaps the button.
    QSignalSpy asked(pinned.get(), &Card::cardSignal);
    // The tile was unchecked above, which disabled the button, and a disabled button ignores the
    // mouse.
    pinned->setChecked(true);
    QTest::mousePress(bar->unToppingButton(), Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().at(3).value<Card_Context_Option>(), CARD_UNTOPPING);
    // No page listens to the signal here, so the tile changes its own pin state and button without
    // waiting for an answer.
    QVERIFY(!pinned->isTopping());
    QCOMPARE(bar->pinPlace()->currentWidget(), static_cast<QWidget *>(bar->toppingButton()));
}

void TstCard::multiSelect()
{
    auto card = tile(1, 2);
    card->show();
    QSignalSpy checked(card.get(), &Card::cardCheckedSignal);
    // In this mode checked and marked are two things: setChecked() neither marks the tile nor
    // emits, and only the check box does both.
    card->setMultiSelectMode(true);
    card->setChecked(true);
    QVERIFY(!card->isMarked());
    QCOMPARE(checked.count(), 0);
    card->selectMask()->checkBox()->click();
    QVERIFY(card->isMarked());
    QCOMPARE(checked.count(), 1);
    // Clears the mark and the box quietly: the count stays 1, so a page can reset its tiles
    // without being called back for each.
    card->clearMark();
    QVERIFY(!card->isMarked());
    QVERIFY(!card->selectMask()->checkBox()->isChecked());
    QCOMPARE(checked.count(), 1);
    card->setMultiSelectMode(false);
    // Outside the mode a change of the check is reported again, which brings the count from 1 to
    // 2.
    card->setChecked(false);
    QCOMPARE(checked.count(), 2);
    card->selectCard();
    QVERIFY(card->isChecked() && card->isMarked());
}

void TstCard::veilsWhenFirstNeeded_data()
{
    // The value is what the test compares, and in the last row it differs from the row's name.
    // Both multi-select values begin alike, which the last check uses.
    QTest::addColumn<QString>("need");
    QTest::newRow("pointer") << QStringLiteral("pointer");
    QTest::newRow("selection") << QStringLiteral("selection");
    QTest::newRow("multi-select") << QStringLiteral("multi-select");
    QTest::newRow("multi-select before the parts") << QStringLiteral("multi-select first");
}

// A tile at rest has no veils and looks as one whose veils exist; the first
// need makes them, showing what that need shows.
void TstCard::veilsWhenFirstNeeded()
{
    QFETCH(QString, need);
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto card = tile(1, 2);
    auto reference = tile(1, 2);
    // Has to come before the window is shown, since a tile without it makes its parts at its first
    // show, as reference does.
    card->setPartsOnDemand(true);
    layout->addWidget(card.get());
    layout->addWidget(reference.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (need == QLatin1String("multi-select first")) {
        // The mode is set while there are no parts to show it on. The tile has to remember it, and
        // makeParts() then makes the veils at once.
        card->setMultiSelectMode(true);
        QVERIFY(!card->hasParts() && !card->hasVeils());
    }
    card->makeParts();
    QVERIFY(reference->hasParts());
    if (need != QLatin1String("multi-select first")) {
        QVERIFY(!card->hasVeils() && !reference->hasVeils());
        // Made on a tile shown and made at its first show, they change
        // nothing of either at rest.
        for (Card *t : {card.get(), reference.get()}) {
            // hoverMask() makes the veils when there are none. The picture taken before and the
            // one after must match pixel for pixel, so veils that exist but are not needed stay
            // unseen.
            const QImage rest = t->grab().toImage();
            t->hoverMask();
            QVERIFY(t->hasVeils());
            QCOMPARE(t->grab().toImage(), rest);
        }
        // The loop above made the veils, so the parts are dropped and made again to start each
        // need without them.
        card->releaseParts();
        card->makeParts();
        QVERIFY(!card->hasVeils());
    }
    if (need == QLatin1String("pointer")) {
        QTest::mouseMove(&window, QPoint(-20, -20));
        QTest::mouseMove(&window, card->mapTo(&window, card->screenshotFrame()->geometry().center()));
        QTRY_VERIFY(card->hasVeils());
    } else if (need == QLatin1String("selection")) {
        card->setChecked(true);
    } else if (need == QLatin1String("multi-select")) {
        card->setMultiSelectMode(true);
    }
    // Asked before any call to hoverMask(), which would make the veils itself and let this check
    // pass for nothing.
    QVERIFY(card->hasVeils());
    if (need.startsWith(QLatin1String("multi-select"))) {
        QTRY_VERIFY(card->selectMask()->isVisible());
        QVERIFY(!card->hoverMask()->isVisible());
    } else {
        QTRY_VERIFY(card->hoverMask()->isVisible());
    }
}

void TstCard::pinChangeInTheStore()
{
    LocalStoreFixture fx;
    QVERIFY(fx.setUp());
    BaseDictionaryRecord mine;
    {
        // The factories hand over ownership. The inner scope ends both services before
        // storeCardOrder() works on the same store.
        std::unique_ptr<CardDetailService> cards(createCardDetailService());
        std::unique_ptr<FolderService> folders(createFolderService());
        QVERIFY(cards->createTable(QStringLiteral("PLDB.ac1")));
        QVERIFY(folders->createTable(QStringLiteral("PLDB.ac1")));
        BaseDictionaryRecord sub;
        sub.setItemName(QStringLiteral("Mine"));
        QVERIFY(folders->createUserFolder({sub}));
        mine = folders->folderByName(QStringLiteral("Mine"));
        // All three start unpinned, in the same folder.
        for (const char *name : {"a", "b", "c"})
            QVERIFY(cards->insertCard(QString::fromLatin1(name), mine, mine, "<PlaquetteDoc/>", 0));
    }
    // With nothing pinned yet, the first pinned card gets sort number 1.
    storeCardOrder(mine, QStringLiteral("a"), true);
    QCOMPARE(fx.sqlite3("SELECT is_topping, card_sort FROM card_detail WHERE card_name='a';"), QStringLiteral("1|1"));
    // The numbers are set by hand to leave a gap: when c is pinned, a has 4 and b has 1. c gets 5,
    // one above the highest. Counting the pinned cards would give 3, and going on from the last
    // one pinned would give 2.
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("UPDATE card_detail SET card_sort=4 WHERE card_name='a';")));
    storeCardOrder(mine, QStringLiteral("b"), true);
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("UPDATE card_detail SET card_sort=1 WHERE card_name='b';")));
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("UPDATE card_detail SET card_sort=4 WHERE card_name='a';")));
    storeCardOrder(mine, QStringLiteral("c"), true);
    QCOMPARE(fx.sqlite3("SELECT is_topping, card_sort FROM card_detail WHERE card_name='c';"), QStringLiteral("1|5"));
    fx.tearDown();
}

// Tiles are widgets and need a QApplication, which this macro creates before it runs the slots.
QTEST_MAIN(TstCard)
#include "tst_card.moc"
