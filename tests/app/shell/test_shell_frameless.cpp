// Frameless window base: the hit-test table, the caption bar and the
// maximised state.

#include "shell/CFramelessWindow.h"
#include "shell/Title.h"

#include <QApplication>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using HC = CFramelessWindow;

// Checks the window's hit test twice: as a static function fed from a table, and through a shown
// window with a real title bar. Qt Test calls the private slots in the order declared and runs
// hitTestTable once per row that hitTestTable_data adds. The slots share no state: each one that
// needs a window builds its own. The last two cover the limits of the border width and the way
// into the maximised state and back, waiting where the window system answers late.
class TestShellFrameless : public QObject
{
    Q_OBJECT
private slots:
    void hitTestTable_data();
    void hitTestTable();
    void captionBarOfRealWindow();
    void borderWidthNeverBelowOne();
    void maximiseSwitchesIconAndBack();
};

// The columns are fetched by name in hitTestTable, so names and types must match there. The rows
// take cursor and border in physical pixels: with border 8 the left band is x 100 to 107, the
// right one 492 to 499, the top one y 50 to 57.
void TestShellFrameless::hitTestTable_data()
{
    // Window at physical (100, 50), 400 x 300: right edge 500, bottom 350.
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<bool>("widthFree");
    QTest::addColumn<bool>("heightFree");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("expected");

    QTest::newRow("7 inside left") << QPoint(107, 200) << 8 << true << true << true << 1.0 << int(HC::HitLeft);
    QTest::newRow("8 inside left") << QPoint(108, 200) << 8 << true << true << true << 1.0 << int(HC::HitNone);
    QTest::newRow("left of window") << QPoint(99, 200) << 8 << true << true << true << 1.0 << int(HC::HitNone);
    QTest::newRow("right edge last px") << QPoint(499, 200) << 8 << true << true << true << 1.0 << int(HC::HitRight);
    QTest::newRow("right edge exclusive") << QPoint(500, 200) << 8 << true << true << true << 1.0 << int(HC::HitNone);
    // The caption probe also says yes at y 50, so this row and the top corners show that a resize
    // band wins over the caption.
    QTest::newRow("top") << QPoint(300, 50) << 8 << true << true << true << 1.0 << int(HC::HitTop);
    QTest::newRow("bottom") << QPoint(300, 349) << 8 << true << true << true << 1.0 << int(HC::HitBottom);
    QTest::newRow("top-left") << QPoint(101, 51) << 8 << true << true << true << 1.0 << int(HC::HitTopLeft);
    QTest::newRow("top-right") << QPoint(495, 55) << 8 << true << true << true << 1.0 << int(HC::HitTopRight);
    QTest::newRow("bottom-left") << QPoint(100, 345) << 8 << true << true << true << 1.0 << int(HC::HitBottomLeft);
    QTest::newRow("bottom-right") << QPoint(499, 349) << 8 << true << true << true << 1.0 << int(HC::HitBottomRight);
    QTest::newRow("fixed width: no left") << QPoint(103, 200) << 8 << true << false << true << 1.0 << int(HC::HitNone);
    // With the width fixed the left band drops out, but y 52 is still in the top band, so the
    // corner turns into a plain top edge.
    QTest::newRow("fixed width: corner is top") << QPoint(103, 52) << 8 << true << false << true << 1.0 << int(HC::HitTop);
    QTest::newRow("fixed height: corner is right") << QPoint(497, 347) << 8 << true << true << false << 1.0
                                                   << int(HC::HitRight);
    QTest::newRow("resizing off: band is caption") << QPoint(103, 52) << 8 << false << true << true << 1.0
                                                   << int(HC::HitCaption);
    QTest::newRow("resizing off: client") << QPoint(103, 200) << 8 << false << true << true << 1.0 << int(HC::HitNone);
    // The caption probe below answers true for logical y < 20 and 50..59.
    QTest::newRow("caption") << QPoint(300, 15) << 8 << true << true << true << 1.0 << int(HC::HitCaption);
    QTest::newRow("ratio 1.5 tests logical point") << QPoint(300, 15) << 8 << true << true << true << 1.5
                                                   << int(HC::HitCaption);
    // 33 / 1.5 = 22, just past the caption's limit of 20.
    QTest::newRow("ratio 1.5 below caption") << QPoint(300, 33) << 8 << true << true << true << 1.5
                                             << int(HC::HitNone);
}

void TestShellFrameless::hitTestTable()
{
    QFETCH(QPoint, cursor);
    QFETCH(int, border);
    QFETCH(bool, resizable);
    QFETCH(bool, widthFree);
    QFETCH(bool, heightFree);
    QFETCH(qreal, ratio);
    QFETCH(int, expected);
    // Lies outside every point in the table, so it shows when the probe was not asked.
    QPoint probed(-1, -1);
    auto probe = [&probed](const QPoint &logical) {
        probed = logical;
        return logical.y() < 20 || (logical.y() >= 50 && logical.y() < 60);
    };
    const QRect window(100, 50, 400, 300);
    QCOMPARE(CFramelessWindow::hitTest(window, cursor, border, resizable, widthFree, heightFree, ratio, probe),
             expected);
    // 300 / 1.5 = 200 and 15 / 1.5 = 10: the probe gets the cursor divided by the ratio, not made
    // relative to the window's corner.
    if (ratio == 1.5 && cursor == QPoint(300, 15))
        QCOMPARE(probed, QPoint(200, 10));
    // Without a caption bar nothing outside the bands is caption.
    const int noBar = CFramelessWindow::hitTest(window, cursor, border, resizable, widthFree, heightFree, ratio, {});
    // Only caption rows change without a probe; the resize bands must answer as before.
    QCOMPARE(noBar, expected == HC::HitCaption ? int(HC::HitNone) : expected);
}

void TestShellFrameless::captionBarOfRealWindow()
{
    CFramelessWindow window;
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    // Without margins the title touches the window's top and side edges, so the resize bands lie
    // over it.
    layout->setContentsMargins(0, 0, 0, 0);
    auto *title = new Title;
    layout->addWidget(title);
    layout->addStretch(1);
    window.setCentralWidget(central);
    window.setResizeBorderWidth(8);
    window.setCaptionBar(title);
    window.setGeometry(200, 100, 800, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));

    // A third of the way along keeps clear of the buttons, and half the height keeps clear of the
    // 8 pixel top band.
    const QPoint emptyArea = title->mapToGlobal(QPoint(title->width() / 3, title->height() / 2));
    QCOMPARE(window.hitTestAt(emptyArea), int(HC::HitCaption));
    QToolButton *close = title->closeButton();
    const QPoint onButton = close->mapToGlobal(close->rect().center());
    QCOMPARE(window.hitTestAt(onButton), int(HC::HitNone));
    const QPoint body = central->mapToGlobal(QPoint(central->width() / 2, central->height() / 2));
    QCOMPARE(window.hitTestAt(body), int(HC::HitNone));
    const QPoint leftBand = window.mapToGlobal(QPoint(3, window.height() / 2));
    QCOMPARE(window.hitTestAt(leftBand), int(HC::HitLeft));

    // Equal minimum and maximum width leave nothing to drag, so the point that was HitLeft above
    // now hits nothing.
    window.setFixedWidth(window.width());
    QCOMPARE(window.hitTestAt(window.mapToGlobal(QPoint(3, window.height() / 2))), int(HC::HitNone));

    // Comes last, as the checks above need the title. Deleting a child widget takes it out of its
    // parent, so it is not deleted again with the window. The window must forget it too: y 10 was
    // caption and lies below the top band, so it now hits nothing.
    delete title;
    QCOMPARE(window.captionBar(), static_cast<Title *>(nullptr));
    QCOMPARE(window.hitTestAt(central->mapToGlobal(QPoint(central->width() / 3, 10))), int(HC::HitNone));
}

void TestShellFrameless::borderWidthNeverBelowOne()
{
    CFramelessWindow window;
    QCOMPARE(window.resizeBorderWidth(), 1);
    // Zero and negative widths both end up as 1.
    for (int w : {0, -3}) {
        window.setResizeBorderWidth(w);
        QCOMPARE(window.resizeBorderWidth(), 1);
    }
    window.setResizeBorderWidth(8);
    QCOMPARE(window.resizeBorderWidth(), 8);
    window.enableResizing(false);
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Changing window flags hides a widget in Qt, and showing it again is up to the caller. This
    // window was never shown, so the change must not bring it up.
    QVERIFY(!window.isVisible());
    window.enableResizing(true);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

void TestShellFrameless::maximiseSwitchesIconAndBack()
{
    CFramelessWindow window;
    auto *title = new Title;
    window.setCentralWidget(title);
    window.setCaptionBar(title);
    window.setGeometry(100, 100, 600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Taken once the window is exposed, as the rectangle the second toggle must bring back.
    const QRect normal = window.geometry();
    window.toggleMaximized();
    // State changes may arrive through the event loop, so these checks poll. The icon is then
    // tested without a wait: it must have switched by the time the margins have.
    QTRY_VERIFY(window.isMaximized());
    QTRY_VERIFY(window.hasMaximizedMargins());
    QVERIFY(!title->showsMaximizeIcon());
    // Covers the work area, with or without a window manager to do it.
    QTRY_COMPARE(window.geometry(), window.screen()->availableGeometry());
    window.toggleMaximized();
    QTRY_VERIFY(!window.isMaximized());
    QTRY_VERIFY(!window.hasMaximizedMargins());
    QVERIFY(title->showsMaximizeIcon());
    QCOMPARE(window.contentsMargins(), QMargins());
    QTRY_COMPARE(window.geometry(), normal);

    // The title's own button names the state before the change.
    QSignalSpy max(title, &Title::onMaxClicked);
    title->maximizeButton()->click();
    // click() emits before it returns, so the count needs no wait.
    QCOMPARE(max.count(), 1);
    QVERIFY(title->showsMaximizeIcon());
}

// Widgets need a QApplication, which this main creates. The moc file is included below because the
// Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestShellFrameless)
#include "test_shell_frameless.moc"
