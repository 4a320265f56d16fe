/*
 * Drives the design and print views through zooming, wheel events and rulers, and checks the
 * values they report. Both views zoom in steps up to a limit, but they count differently: the
 * design view reports an inverse factor that shrinks when zooming in, the print view a whole
 * number that falls by 20 per step. The selection handle size is a static value shared by the
 * whole program, so the test that changes it puts it back. The eye pictures of the print page are
 * read from the compiled-in resources.
 */
#include <QGraphicsScene>
#include <QImage>
#include <QScrollBar>
#include <QtTest>

#include "common/style/KitResources.h"
#include "design/face/Canvas.h"
#include "design/view/CanvasView.h"
#include "design/view/PrintCanvasView.h"
#include "design/view/QtCornerBox.h"
#include "design/view/Ruler.h"
#include "scenix/sizehandlerect.h"

namespace {

// Sends one wheel turn straight to the viewport. In the tests below a delta of 120 with Ctrl zooms
// in and -120 zooms out.
void wheel(QWidget* viewport, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(50, 50);
    QWheelEvent event(at, viewport->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &event);
}

} // namespace

class TestViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void designZoomLimits();
    void handleSizes();
    void ctrlWheel();
    void rulersFollowTheView();
    void printZoom();
    void printZoomByValue_data();
    void printZoomByValue();
    void printLayerEyePictures();
};

void TestViews::designZoomLimits()
{
    Canvas face;
    CanvasView view(&face);
    int n = 0;
    // Zooms until a call no longer changes the factor. Starting last at 0 makes the loop run at
    // least once, and the final call without effect is counted too, hence n - 1 steps.
    for (double last = 0; last != view.inverseZoom(); ++n) {
        last = view.inverseZoom();
        view.zoomIn();
    }
    QCOMPARE(n - 1, 8);
    // Each step is a factor of 1.1: eight steps in give 1 / 1.1^8 = 0.4665, and eleven steps out
    // give 1.1^11 = 2.853.
    QVERIFY(qAbs(view.inverseZoom() - 0.4665) < 0.001);
    view.zoomReset();
    // The reset sets exactly 1 and does not multiply back, so no rounding error from the eight
    // steps remains.
    QCOMPARE(view.inverseZoom(), 1.0);
    QCOMPARE(view.transform().m11(), 1.0);
    n = 0;
    for (double last = 0; last != view.inverseZoom(); ++n) {
        last = view.inverseZoom();
        view.zoomOut();
    }
    QCOMPARE(n - 1, 11);
    QVERIFY(qAbs(view.inverseZoom() - 2.853) < 0.001);
}

void TestViews::handleSizes()
{
    Canvas face;
    face.setSceneRect(0, 0, 856, 539.8);
    CanvasView view(&face);
    view.setCanvas(&face);
    // The size is static and shared by all views, so it is kept here and restored at the end for
    // the tests that follow.
    const int saved = SizeHandleRect::m_selectionHandleSize;
    SizeHandleRect::m_selectionHandleSize = 8; // level 0
    QList<int> sizes;
    // Zooming in from the normal size stays on level 0, with handles of 8.
    view.zoomIn();
    sizes.append(SizeHandleRect::m_selectionHandleSize);
    view.zoomReset();
    for (int i = 0; i < 9; ++i) {
        view.zoomOut();
        sizes.append(SizeHandleRect::m_selectionHandleSize);
    }
    // 1.1, 1.21, 1.33, 1.46 | 1.61, 1.77, 1.95 | 2.14, 2.36
    QCOMPARE(sizes, (QList<int>{8, 15, 15, 15, 15, 22, 22, 22, 30, 30}));
    // Resetting the zoom leaves the handles as they are: size 30 and level 3 stay from the last
    // step out.
    view.zoomReset();
    QCOMPARE(SizeHandleRect::m_selectionHandleSize, 30);
    QCOMPARE(view.handleLevel(), 3);
    SizeHandleRect::m_selectionHandleSize = saved;
}

void TestViews::ctrlWheel()
{
    // The scene is far larger than the 300 x 300 view, so both scroll bars have room to move.
    QGraphicsScene scene(0, 0, 5000, 5000);
    CanvasView view(&scene);
    view.resize(300, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    wheel(view.viewport(), 120, Qt::ControlModifier);
    QVERIFY(view.inverseZoom() < 1);
    // At the zoom limit a Ctrl + wheel neither zooms nor scrolls.
    for (int i = 0; i < 8; ++i)
        view.zoomIn();
    // One wheel step and eight calls are more than the eight steps available, so the view is
    // surely at its limit.
    const double limit = view.inverseZoom();
    const int top = view.verticalScrollBar()->value();
    wheel(view.viewport(), 120, Qt::ControlModifier);
    QCOMPARE(view.inverseZoom(), limit);
    QCOMPARE(view.verticalScrollBar()->value(), top);
    view.zoomReset();
    wheel(view.viewport(), -120, Qt::ControlModifier);
    QVERIFY(view.inverseZoom() > 1);
    const double zoom = view.inverseZoom();
    const int before = view.verticalScrollBar()->value() + view.horizontalScrollBar()->value();
    // Zooming needs Ctrl alone; with Shift held as well the factor stays the same.
    wheel(view.viewport(), -120, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(view.inverseZoom(), zoom);
    wheel(view.viewport(), -120, Qt::NoModifier);
    // The sum of both bars shows a scroll in either direction, whichever bar the wheel moved.
    QVERIFY(view.verticalScrollBar()->value() + view.horizontalScrollBar()->value() != before);
}

void TestViews::rulersFollowTheView()
{
    Canvas face;
    face.setSceneRect(0, 0, 856, 539.8);
    CanvasView view(&face);
    view.resize(700, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setRulerScale(QSizeF(85.6, 53.98), QSizeF(856, 539.8));
    // 856 scene units for 85.6 mm give 10 units per mm.
    QCOMPARE(view.horizontalRuler()->scale(), 10.0);
    // The ruler begins 25 px from the left and is 700 - 25 - 1 = 674 px wide.
    QCOMPARE(view.horizontalRuler()->geometry(), QRect(25, 0, 674, 25));
    QVERIFY(!view.horizontalRuler()->currentTicks().isEmpty());
    view.setRulersHidden(true);
    QVERIFY(view.horizontalRuler()->isHidden() && view.cornerBox()->isHidden());
}

void TestViews::printZoom()
{
    QGraphicsScene scene;
    PrintCanvasView view(&scene);
    QSignalSpy spy(&view, &PrintCanvasView::zoomValueChanged);
    for (int i = 0; i < 5; ++i)
        view.zoomIn();
    // Four steps of 20 lead from 100 to 20. The fifth call is at the limit and emits nothing.
    QCOMPARE(spy.size(), 4);
    QCOMPARE(spy.last().first().toInt(), 20);
    view.zoomReset();
    QCOMPARE(view.zoomValue(), 100);
    // Drops the signals so far, so the list below holds the steps out alone, again four of them.
    spy.clear();
    for (int i = 0; i < 5; ++i)
        view.zoomOut();
    QList<int> values;
    for (const auto& args : spy)
        values.append(args.first().toInt());
    QCOMPARE(values, (QList<int>{120, 140, 160, 180}));
}

void TestViews::printZoomByValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // The value is 200 less the percentage: "20%" gives 180 and "180%" gives 20.
    QTest::newRow("20%") << "20%" << 180;
    QTest::newRow("60%") << "60%" << 140;
    QTest::newRow("100%") << "100%" << 100;
    QTest::newRow("180%") << "180%" << 20;
    // A text outside the known choices changes nothing: the value stays at 80, where the zoom step
    // before the call had put it, and does not become 125.
    QTest::newRow("other") << "75%" << 80;
}

void TestViews::printZoomByValue()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QGraphicsScene scene;
    PrintCanvasView view(&scene);
    // Moves away from 100 first, so the "100%" row has something to undo and an ignored text can
    // be told from a reset.
    view.zoomIn();
    QSignalSpy spy(&view, &PrintCanvasView::zoomValueChanged);
    view.zoomByValue(text);
    QCOMPARE(view.zoomValue(), value);
    // A zoom set by value is not announced; the signal belongs to the steps.
    QCOMPARE(spy.size(), 0);
    if (value == 100) {
        QCOMPARE(view.inverseZoom(), 1.0);
        QVERIFY(qFuzzyCompare(view.transform().m11(), 1.0));
    }
}

// The layer bars of the print page show one of these per layer: both are
// compiled in, draw something and tell open from closed.
void TestViews::printLayerEyePictures()
{
    initKitResources();
    QImage open(QStringLiteral(":/CardPrint/Edit/Images/CardPrint_Print_OpenEye.svg"));
    QImage closed(QStringLiteral(":/CardPrint/Edit/Images/CardPrint_Print_CloseEye.svg"));
    QVERIFY(!open.isNull() && !closed.isNull());
    QCOMPARE(open.size(), QSize(16, 16));
    QVERIFY(open != closed);
    int inked = 0;
    for (int y = 0; y < open.height(); ++y)
        for (int x = 0; x < open.width(); ++x)
            inked += qAlpha(open.pixel(x, y)) > 0;
    // The picture has 256 pixels; more than 20 with some opacity rule out one that loads but stays
    // transparent.
    QVERIFY(inked > 20);
}

QTEST_MAIN(TestViews)
#include "tst_views.moc"
