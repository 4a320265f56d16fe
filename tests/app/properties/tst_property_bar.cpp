// The design property bar and its bars on a real design work space:
// colour routing, the switcher's faces, alignment, the background chooser's
// thumbnail jobs, the layer stack, the content overview and the reader panel.
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QVBoxLayout>

#include <algorithm>
#include <csignal>

#include "common/tools/Tools.h"

#include "binding/CardInfoExpandable.h"
#include "design/face/Overlayer.h"
#include "design/face/SceneBounds.h"
#include "design/view/CanvasView.h"
#include "design/widgets/CardFormatContainer.h"
#include "panel_fixture.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoCheckBox.h"
#include "pavo/PavoColorButton.h"
#include "pavo/PavoComboBox.h"
#include "pavo/PavoImageList.h"
#include "pavo/PavoLabel.h"
#include "Salvia.h"
#include "properties/AlignmentBar.h"
#include "properties/BackgroundContainer.h"
#include "common/jobs/PoolImageTask.h"
#include "documents/PictureThumbnailCache.h"
#include "picture_fixtures.h"
#include "pool_hold.h"
#include "properties/ContentOverview.h"
#include "properties/ContentOverviewBar.h"
#include "properties/LayerOverview.h"
#include "properties/LayerStack.h"
#include "properties/LiveThumbnail.h"
#include "properties/MaskWidget.h"
#include "properties/PropertyBar_Design.h"
#include "properties/SalviaWidget.h"
#include "properties/SurfaceIndicator.h"
#include "properties/SwitcherBar.h"
#include "scenix/scenixprototype.h"

namespace {
// PNG, JPEG, BMP, TIFF and SVG images and one damaged PNG.
QStringList writeImageFolder(const QString& dir, const QString& stem)
{
    QImage image(64, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QStringList good;
    for (const char* format : {"png", "jpg", "bmp", "tif"}) {
        const QString path = dir + QStringLiteral("/%1.%2").arg(stem, QLatin1String(format));
        if (image.save(path))
            good << path;
    }
    QSvgGenerator svg;
    const QString svgPath = dir + QStringLiteral("/%1.svg").arg(stem);
    svg.setFileName(svgPath);
    svg.setSize(QSize(64, 40));
    {
        QPainter p(&svg);
        p.fillRect(0, 0, 64, 40, Qt::red);
    }
    good << svgPath;
    QFile damaged(dir + QStringLiteral("/%1-damaged.png").arg(stem));
    damaged.open(QIODevice::WriteOnly);
    damaged.write("\x89PNG\r\n\x1a\n this is not a picture");
    return good;
}

QStringList listPaths(QListWidget* list)
{
    QStringList paths;
    for (int i = 0; i < list->count(); ++i)
        paths << list->item(i)->data(Qt::UserRole).toString();
    paths.sort();
    return paths;
}
} // namespace

class TestPropertyBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<Canvas*>();
        // Background thumbnails are kept in the program's cache location: this run's own.
        QVERIFY(cacheHome.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
        // A gated picture's reader may leave before the picture is written.
        std::signal(SIGPIPE, SIG_IGN);
    }
    void colourGoesToTheOneWaitingRequest();
    void colourFromARealPanelBecomesAnUndoStep();
    void switcherShowsOneFace();
    void alignmentButtonsWorkOnTheFaceShown();
    void alignmentButtonsPlaceTheSelection_data();
    void alignmentButtonsPlaceTheSelection();
    void thumbnailsOfEveryFormatArrive();
    void aSupersededLoadLeavesNoItems();
    void closingThePanelOrLeavingTheFolderEndsItsListing();
    void backgroundChoicesAreUndoSteps();
    void layersStackLastOnTop();
    void layerSelectionAndTheOverviewBarShareOne();
    void thumbnailRendersOncePerTurn();
    void thumbnailDrawnAtItsSizeFollowsTheDrag();
    void thumbnailStepsDrawnByAreasMatchTheFace();
    void pointerDragStepsDrawnByAreasMatchTheFace();
    void readerPanelReachesItsWorkSpaceOnce();

private:
    QTemporaryDir cacheHome;
};

void TestPropertyBar::colourGoesToTheOneWaitingRequest()
{
    PropertyBar_Design bar;
    PavoColorButton button(Qt::black);
    PavoGradientBar gradient;
    QSignalSpy buttonChanges(&button, &PavoColorButton::colorChanged);
    QSignalSpy starts(&gradient, &PavoGradientBar::selectedStartColor);
    QSignalSpy ends(&gradient, &PavoGradientBar::selectedEndColor);

    QMetaObject::invokeMethod(&bar, "onHandleGradientBarClicked", Q_ARG(PavoGradientBar*, &gradient),
                              Q_ARG(QPoint, QPoint(10, 10)), Q_ARG(QColor, QColor(Qt::white)));
    gradient.setSelectedSide(1);
    bar.colorPopup()->pickColor(Qt::blue);
    QCOMPARE(gradient.endColor(), QColor(Qt::blue));
    QCOMPARE(ends.count(), 1);

    // A button asks while the popup is still open: later colours go there only.
    QMetaObject::invokeMethod(&bar, "onHandleColorButtonClicked", Q_ARG(PavoColorButton*, &button),
                              Q_ARG(QPoint, QPoint(10, 10)), Q_ARG(QColor, QColor(Qt::black)));
    QVERIFY(!bar.pendingGradientBar());
    bar.colorPopup()->pickColor(Qt::green);
    QCOMPARE(button.currentColor(), QColor(Qt::green));
    QCOMPARE(gradient.endColor(), QColor(Qt::blue));
    QCOMPARE(buttonChanges.count(), 1);

    QMetaObject::invokeMethod(&bar, "onHandleGradientBarClicked", Q_ARG(PavoGradientBar*, &gradient),
                              Q_ARG(QPoint, QPoint(10, 10)), Q_ARG(QColor, QColor(Qt::white)));
    gradient.setSelectedSide(0);
    bar.colorPopup()->pickColor(Qt::yellow);
    QCOMPARE(gradient.startColor(), QColor(Qt::yellow));
    QCOMPARE(starts.count(), 1);

    // Hiding ends the delivery.
    gradient.setSelectedSide(0);
    bar.colorPopup()->hide();
    QMetaObject::invokeMethod(&bar, "onHandleColorPopupHidden");
    bar.colorPopup()->pickColor(Qt::magenta);
    QCOMPARE(starts.count(), 1);
    QVERIFY(!bar.pendingColorButton() && !bar.pendingGradientBar());

    // A button deleted while it waits is simply forgotten.
    auto* gone = new PavoColorButton(Qt::black);
    QMetaObject::invokeMethod(&bar, "onHandleColorButtonClicked", Q_ARG(PavoColorButton*, gone),
                              Q_ARG(QPoint, QPoint()), Q_ARG(QColor, QColor(Qt::black)));
    delete gone;
    bar.colorPopup()->pickColor(Qt::red);
    QVERIFY(!bar.pendingColorButton());
}

void TestPropertyBar::colourFromARealPanelBecomesAnUndoStep()
{
    PanelFixture f;
    PropertyBar_Design bar;
    bar.backgroundContainer()->setWorkSpace(f.ws.get());
    PavoColorButton* more = bar.backgroundContainer()->moreColorButton();
    emit more->showPopup(QPoint(5, 5), more->currentColor());
    QCOMPARE(bar.pendingColorButton(), more);
    const int before = f.stack()->count();
    bar.colorPopup()->pickColor(QColor(10, 20, 30));
    QCOMPARE(f.front()->backgroundColor(), QColor(10, 20, 30));
    QCOMPARE(f.stack()->count(), before + 1);
    f.undo();
    QCOMPARE(f.front()->backgroundColor(), QColor(Qt::white));

    // The typography and barcode panels reach the same popup.
    PavoColorButton probe(Qt::black);
    emit bar.attributeContainer()->typographyPart()->colorPopupRequest(&probe, QPoint(), QColor(Qt::black));
    QCOMPARE(bar.pendingColorButton(), &probe);
    emit bar.attributeContainer()->barcodePart()->colorPopupRequest(more, QPoint(), QColor(Qt::black));
    QCOMPARE(bar.pendingColorButton(), more);
    bar.colorPopup()->hide();
}

void TestPropertyBar::switcherShowsOneFace()
{
    PropertyBar_Design bar;
    bar.show();
    QVERIFY(bar.attributeContainer()->isVisible());
    QVERIFY(!bar.backgroundContainer()->isVisible());
    QVERIFY(!bar.cardFormatContainer()->isVisible());
    SwitcherBar* s = bar.switcherBar();
    QSignalSpy modes(s, &SwitcherBar::modeChanaged);
    s->backgroundButton()->click();
    QCOMPARE(s->mode(), 1);
    QVERIFY(bar.backgroundContainer()->isVisible() && !bar.attributeContainer()->isVisible());
    s->setMode(2);
    QVERIFY(bar.cardFormatContainer()->isVisible() && !bar.backgroundContainer()->isVisible());
    s->setMode(7);
    QCOMPARE(modes.count(), 2);
    QVERIFY(bar.cardFormatContainer()->isVisible());
    s->onShowFrontOverlayerCanvasRequested();
    QVERIFY(!s->backgroundButton()->isEnabled());
    s->onShowBackCanvasRequested();
    QVERIFY(s->backgroundButton()->isEnabled());
}

void TestPropertyBar::alignmentButtonsWorkOnTheFaceShown()
{
    PanelFixture f;
    AlignmentBar bar;
    bar.setWorkSpace(f.ws.get());
    QStringList tips;
    for (PavoButton* b : bar.buttons())
        tips << b->toolTip();
    QCOMPARE(tips, (QStringList{"horizontal-distribution equally", "vertical-distribution equally.", "align left.",
                                "align horizontal center.", "align right.", "align top.", "align vertical center.",
                                "align bottom."}));
    // Nothing selected: no step.
    for (PavoButton* b : bar.buttons())
        b->click();
    QCOMPARE(f.stack()->count(), 0);

    ScenixPrototype* a = f.add(SHAPE_RECT, nullptr, QRectF(5, 5, 10, 10));
    ScenixPrototype* b = f.add(SHAPE_RECT, nullptr, QRectF(30, 20, 10, 10));
    f.select({a, b});
    const QRectF before = b->sceneBoundingRect();
    const QRectF beforeA = a->sceneBoundingRect();
    bar.buttons().at(2)->click(); // align left
    QCOMPARE(f.stack()->count(), 1);
    f.undo();
    QCOMPARE(b->sceneBoundingRect(), before);
    QCOMPARE(a->sceneBoundingRect(), beforeA);
}

void TestPropertyBar::alignmentButtonsPlaceTheSelection_data()
{
    // What meets the leading object: an outline edge or centre line of every
    // other object; or, for a distribution, equal gaps between neighbours.
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("placed");
    QTest::newRow("left") << "align left." << "left";
    QTest::newRow("right") << "align right." << "right";
    QTest::newRow("top") << "align top." << "top";
    QTest::newRow("bottom") << "align bottom." << "bottom";
    QTest::newRow("vertical centre line") << "align vertical center." << "x centre";
    QTest::newRow("horizontal centre line") << "align horizontal center." << "y centre";
    QTest::newRow("horizontal distribution") << "horizontal-distribution equally" << "x gaps";
    QTest::newRow("vertical distribution") << "vertical-distribution equally." << "y gaps";
}

void TestPropertyBar::alignmentButtonsPlaceTheSelection()
{
    QFETCH(QString, tip);
    QFETCH(QString, placed);
    PanelFixture f;
    AlignmentBar bar;
    bar.setWorkSpace(f.ws.get());
    PavoButton* button = nullptr;
    for (PavoButton* b : bar.buttons()) {
        if (b->toolTip() == tip)
            button = b;
    }
    QVERIFY(button);
    // A scene with room: its units per millimetre follow the frame.
    f.ws->resize(400, 300);
    f.ws->fitSceneToFrame();
    // Of different sizes, apart on both axes, with room for whole gaps; b is
    // selected last and leads.
    ScenixPrototype* a = f.add(SHAPE_RECT, nullptr, QRectF(5, 5, 10, 10));
    ScenixPrototype* c = f.add(SHAPE_RECT, nullptr, QRectF(61, 18, 6, 12));
    ScenixPrototype* b = f.add(SHAPE_RECT, nullptr, QRectF(22, 31, 14, 8));
    // Drawn as on screen before each look: a shape's outline is the one it
    // last painted.
    auto outlines = [&f](const QVector<ScenixPrototype*>& objects) {
        QImage page(400, 300, QImage::Format_ARGB32);
        QPainter painter(&page);
        f.front()->render(&painter);
        QVector<QRectF> rects;
        for (ScenixPrototype* o : objects)
            rects << itemSceneBoundingRect(o);
        return rects;
    };
    f.select({a, c, b});
    QCOMPARE(f.manage()->leadingItem(), b);
    const QVector<ScenixPrototype*> all{a, b, c};
    const QVector<QRectF> before = outlines(all);
    QVERIFY(before[0].width() > 0 && before[1].left() > before[0].right()
            && before[2].left() > before[1].right());
    button->click();
    const QVector<QRectF> after = outlines(all);
    // A centre goes to the centre line, measured on the frame, whose outline
    // stroke runs half a scene unit further right and down.
    auto near = [](double x, double y) { return qAbs(x - y) < 0.75; };
    const bool vertical = placed.startsWith(QLatin1Char('y'));
    // The axis the button works on, and the other one, which no object leaves.
    auto low = [vertical](const QRectF& r) { return vertical ? r.top() : r.left(); };
    auto high = [vertical](const QRectF& r) { return vertical ? r.bottom() : r.right(); };
    auto across = [vertical](const QRectF& r) { return vertical ? r.center().x() : r.center().y(); };
    if (placed.endsWith(QLatin1String("gaps"))) {
        // The outer two stay, the middle one moves.
        QVector<int> order{0, 1, 2};
        std::sort(order.begin(), order.end(), [&](int i, int j) {
            return (vertical ? after[i].center().y() : after[i].center().x())
                < (vertical ? after[j].center().y() : after[j].center().x());
        });
        // From the frames of the outer two to the outline of the middle one.
        const QRectF first = all[order[0]]->sceneBoundingRect(), middle = after[order[1]],
                     last = all[order[2]]->sceneBoundingRect();
        const double gap1 = low(middle) - high(first), gap2 = low(last) - high(middle);
        QVERIFY2(near(gap1, gap2), qPrintable(QStringLiteral("gaps %1 and %2").arg(gap1).arg(gap2)));
        QVERIFY(gap1 > 0);
        QCOMPARE(after[order[0]], before[order[0]]);
        QCOMPARE(after[order[2]], before[order[2]]);
        QVERIFY(after[order[1]] != before[order[1]]);
        for (int i = 0; i < 3; ++i)
            QVERIFY(near(across(after[i]), across(before[i])));
    } else {
        const bool horizontal = placed == QLatin1String("left") || placed == QLatin1String("right")
            || placed == QLatin1String("x centre");
        auto edge = [&placed](const QRectF& r) {
            if (placed == QLatin1String("left"))
                return r.left();
            if (placed == QLatin1String("right"))
                return r.right();
            if (placed == QLatin1String("top"))
                return r.top();
            if (placed == QLatin1String("bottom"))
                return r.bottom();
            return placed == QLatin1String("x centre") ? r.center().x() : r.center().y();
        };
        auto other = [horizontal](const QRectF& r) { return horizontal ? r.center().y() : r.center().x(); };
        QCOMPARE(after[1], before[1]); // the leading object stays
        for (int i : {0, 2}) {
            QVERIFY2(near(edge(after[i]), edge(before[1])),
                     qPrintable(QStringLiteral("object %1 at %2, the leader at %3")
                                    .arg(i)
                                    .arg(edge(after[i]))
                                    .arg(edge(before[1]))));
            QVERIFY(near(other(after[i]), other(before[i])));
            QVERIFY(near(after[i].width(), before[i].width()) && near(after[i].height(), before[i].height()));
        }
    }
    // Undone, every object is where it was.
    while (f.stack()->canUndo())
        f.undo();
    QCOMPARE(outlines(all), before);
}

void TestPropertyBar::thumbnailsOfEveryFormatArrive()
{
    PanelFixture f;
    QTemporaryDir dir;
    const QStringList good = writeImageFolder(dir.path(), QStringLiteral("bg"));
    QCOMPARE(good.size(), 5);
    BackgroundContainer bg;
    bg.setUserPath(dir.path());
    QTRY_VERIFY_WITH_TIMEOUT(bg.isUserLoadIdle(), 60000);
    QStringList expected = good;
    expected.sort();
    QCOMPARE(listPaths(bg.userImageList()), expected);
    for (int i = 0; i < bg.userImageList()->count(); ++i)
        QVERIFY(!bg.userImageList()->item(i)->icon().isNull());
}

void TestPropertyBar::aSupersededLoadLeavesNoItems()
{
    QTemporaryDir first, second;
    writeImageFolder(first.path(), QStringLiteral("one"));
    const QStringList wanted = writeImageFolder(second.path(), QStringLiteral("two"));
    BackgroundContainer bg;
    // Hold the pool so both requests meet a running job.
    QThreadPool::globalInstance()->setMaxThreadCount(qMax(2, QThreadPool::globalInstance()->maxThreadCount()));
    bg.setUserPath(first.path());
    QVERIFY(!bg.isUserLoadIdle());
    bg.setUserPath(second.path());
    QTRY_VERIFY_WITH_TIMEOUT(bg.isUserLoadIdle() && bg.userImageList()->count() == wanted.size(), 60000);
    QStringList expected = wanted;
    expected.sort();
    QCOMPARE(listPaths(bg.userImageList()), expected);
    QCOMPARE(bg.userFolderPath(), second.path());

    // The default list: two loads in a row, only the second's items.
    QTemporaryDir appDir;
    QDir(appDir.path()).mkpath(QStringLiteral("backgrounds/landscape"));
    QDir(appDir.path()).mkpath(QStringLiteral("backgrounds/portrait"));
    writeImageFolder(appDir.path() + QStringLiteral("/backgrounds/landscape"), QStringLiteral("wide"));
    const QStringList tall = writeImageFolder(appDir.path() + QStringLiteral("/backgrounds/portrait"),
                                              QStringLiteral("tall"));
    const QString oldApp = Tools::applicationDirectory;
    Tools::applicationDirectory = appDir.path();
    bg.setImageListOrientation(true);
    bg.loadDefaultImages();
    bg.setImageListOrientation(false);
    bg.loadDefaultImages();
    QTRY_VERIFY_WITH_TIMEOUT(bg.defaultImageList()->count() == tall.size(), 60000);
    // Give the first job every chance to land late: wait for the pool.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    expected = tall;
    expected.sort();
    QCOMPARE(listPaths(bg.defaultImageList()), expected);
    Tools::applicationDirectory = oldApp;
}

// The user folder's listing while its pictures' reads wait: closing the
// panel, or choosing another folder, ends it at the next picture: no more
// pictures are opened than the pool has threads, nothing of it reaches a
// list, and the thumbnail cache holds whole entries only.
void TestPropertyBar::closingThePanelOrLeavingTheFolderEndsItsListing()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    QVERIFY(pool->waitForDone(60000));
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(4);
    QTemporaryDir home;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path()));
    QImage plain(300, 200, QImage::Format_RGB32);
    plain.fill(QColor(20, 140, 90));
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        plain.save(&buffer, "PNG");
    }
    QStringList names;
    for (int i = 1; i <= 40; ++i)
        names << QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0'));
    QTemporaryDir other;
    const QStringList wanted = writeImageFolder(other.path(), QStringLiteral("other"));

    for (const bool closing : {true, false}) {
        QTemporaryDir dir, fifos;
        QVERIFY(plain.save(dir.filePath(QStringLiteral("p00.png"))));
        picture_fixtures::GatedPictures gates(dir.path(), fifos.path(), names, png);
        QCOMPARE(gates.count(), 40);
        auto bg = std::make_unique<BackgroundContainer>();
        bg->setUserPath(dir.path());
        QTRY_VERIFY_WITH_TIMEOUT(gates.opened() >= 1, 60000);
        if (closing) {
            bg.reset();
        } else {
            bg->setUserPath(other.path());
        }
        gates.release();
        if (!closing) {
            QTRY_VERIFY_WITH_TIMEOUT(bg->isUserLoadIdle(), 60000);
            QStringList expected = wanted;
            expected.sort();
            QCOMPARE(listPaths(bg->userImageList()), expected);
        }
        QVERIFY(pool->waitForDone(60000));
        QCoreApplication::processEvents();
        if (bg)
            QCOMPARE(bg->userImageList()->count(), wanted.size());
        QVERIFY2(gates.opened() <= 4, qPrintable(QString::number(gates.opened())));
        int entries = 0;
        QVERIFY(picture_fixtures::cacheIsWhole(PictureThumbnailCache().folder(), &entries));
    }
    pool->setMaxThreadCount(threads);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
}

void TestPropertyBar::backgroundChoicesAreUndoSteps()
{
    PanelFixture f;
    QTemporaryDir dir;
    writeImageFolder(dir.path(), QStringLiteral("pic"));
    BackgroundContainer bg;
    bg.setWorkSpace(f.ws.get());
    QCOMPARE(bg.backgroundTypeCombo()->currentIndex(), 0);

    bg.backgroundTypeCombo()->setCurrentIndex(1);
    QCOMPARE(bg.pages()->currentWidget(), bg.defaultFolderPage());
    QCOMPARE(f.stack()->count(), 0);

    f.front()->setBackgroundColor(Qt::red);
    bg.whiteColorButton()->click();
    QCOMPARE(f.stack()->count(), 1);
    QCOMPARE(f.front()->backgroundColor(), QColor(Qt::white));
    f.undo();
    QCOMPARE(f.front()->backgroundColor(), QColor(Qt::red));

    bg.setUserPath(dir.path());
    QTRY_VERIFY_WITH_TIMEOUT(bg.isUserLoadIdle(), 60000);
    QListWidget* list = bg.userImageList();
    QVERIFY(list->count() > 0);
    PoolImageTask *reads = PoolImageTask::of(&bg);
    {
        // The picture is read on the pool and put in on the GUI thread.
        PoolHold hold;
        list->setCurrentRow(0);
        QVERIFY(f.front()->isColorMode());
        QVERIFY(hold.release());
        QSignalSpy applied(reads, &PoolImageTask::applied);
        QVERIFY(applied.wait());
    }
    QCOMPARE(f.stack()->count(), 1);
    QVERIFY(!f.front()->isColorMode());
    QVERIFY(f.front()->nFolder());

    // A file gone since its thumbnail was made pushes nothing.
    QFile::remove(list->item(1)->data(Qt::UserRole).toString());
    {
        QSignalSpy applied(reads, &PoolImageTask::applied);
        list->setCurrentRow(1);
        QVERIFY(applied.wait());
    }
    QCOMPARE(f.stack()->count(), 1);

    bg.printBackgroundCheck()->click();
    QCOMPARE(f.front()->isPrintBackground(), bg.printBackgroundCheck()->isChecked());
    QCOMPARE(f.stack()->count(), 1);

    // An empty user folder path: refresh does nothing.
    bg.setUserPath(QString());
    QTRY_VERIFY_WITH_TIMEOUT(bg.isUserLoadIdle(), 60000);
    bg.refreshButton()->click();
    QVERIFY(bg.userFolderPath().isEmpty());
}

void TestPropertyBar::layersStackLastOnTop()
{
    initLayerTypeLetters();
    bool landscape = true;
    WorkSpace ws(nullptr, QString(), QStringLiteral("card"), QStringLiteral("key"), 1, true, &landscape, nullptr,
                 nullptr, nullptr);
    ws.buildLayout({{3, 1}, {5, 2}});
    CardType* card = ws.cardType();
    LayerStack stack;
    stack.setCardType(card);
    stack.rebuildLayerOverviews(false);
    QCOMPARE(stack.overviewCount(), 2);
    QVERIFY(!stack.frontIndicator()->isHidden());
    // Top to bottom: indicator, name of layer 1, its thumbnail, name of layer 0, its thumbnail.
    QVBoxLayout* column = stack.frontLayout();
    QCOMPARE(column->itemAt(0)->widget(), stack.frontIndicator());
    QCOMPARE(column->itemAt(1)->widget(), stack.frontLabels().at(1));
    QCOMPARE(column->itemAt(2)->widget(), stack.frontOverviews().at(1));
    QCOMPARE(column->itemAt(3)->widget(), stack.frontLabels().at(0));
    QCOMPARE(column->itemAt(4)->widget(), stack.frontOverviews().at(0));
    QCOMPARE(stack.frontLabels().at(0)->text(), card->overlayerSurfaceIds().at(0));
    QCOMPARE(stack.frontOverviews().at(1)->canvas(), card->frontOverlayer(1));
    QVERIFY(!stack.frontOverviews().at(0)->thumbnailImage().isNull());

    // The eye hides its layer.
    LayerOverview* top = stack.frontOverviews().at(1);
    top->eyeButton()->click();
    QVERIFY(!card->frontOverlayer(1)->isVisible());
    top->eyeButton()->click();
    QVERIFY(card->frontOverlayer(1)->isVisible());

    // A rebuild replaces every overview; a card without layers shows none.
    stack.rebuildLayerOverviews(true);
    QCOMPARE(stack.overviewCount(), 2);
    // Removing the layers leaves the card's name list behind: the stack
    // stops at the shorter list and shows nothing.
    card->removeAllOverlayers();
    QVERIFY(card->overlayerIds().isEmpty());
    stack.rebuildLayerOverviews(true);
    QCOMPARE(stack.overviewCount(), 0);
    QCOMPARE(stack.frontIndicator()->isHidden(), card->overlayerSurfaceIds().isEmpty());
    for (Canvas* face : card->allFaces())
        face->objManage()->clearAll();
}

void TestPropertyBar::layerSelectionAndTheOverviewBarShareOne()
{
    initLayerTypeLetters();
    bool landscape = true;
    WorkSpace ws(nullptr, QString(), QStringLiteral("card"), QStringLiteral("key"), 1, true, &landscape, nullptr,
                 nullptr, nullptr);
    ws.buildLayout({{3, 1}});
    CardType* card = ws.cardType();
    PropertyBar_Design bar;
    LayerStack* stack = bar.cardFormatContainer()->layerStack();
    bar.cardFormatContainer()->setCardType(card);
    stack->setCardType(card);
    stack->rebuildLayerOverviews(false);
    ContentOverviewBar* overview = bar.contentOverviewBar();
    QSignalSpy faces(overview, &ContentOverviewBar::showCanvasToView);
    QSignalSpy layers(stack, &LayerStack::showCanvasToView);

    overview->setCardType(card);
    QVERIFY(overview->frontOverview()->isSelected());
    QVERIFY(!overview->backOverview()->isSelected());
    QCOMPARE(faces.count(), 1);
    QCOMPARE(faces.at(0).at(0).value<Canvas*>(), card->frontCanvas());
    QVERIFY(!overview->frontOverview()->thumbnailImage().isNull());

    LayerOverview* back = stack->backOverviews().at(0);
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(layers.count(), 1);
    QCOMPARE(layers.at(0).at(0).value<Canvas*>(), static_cast<Canvas*>(card->backOverlayer(0)));
    QVERIFY(back->isSelected());
    QVERIFY(!stack->frontOverviews().at(0)->isSelected());
    QVERIFY(stack->backContainer()->styleSheet().contains("#F5F5F5"));
    QVERIFY(stack->frontContainer()->styleSheet().contains("#FFFFFF"));
    QVERIFY(overview->frontOverview()->styleSheet().contains("1px solid #D4D4D4"));
    QVERIFY(overview->frontOverview()->isSelected());

    QTest::mouseClick(overview->backOverview(), Qt::LeftButton);
    QCOMPARE(faces.last().at(0).value<Canvas*>(), card->backCanvas());
    QVERIFY(overview->backOverview()->isSelected() && !overview->frontOverview()->isSelected());
    QVERIFY(!back->isSelected());

    // The mask's eye hides and shows the face.
    MaskWidget* mask = overview->backOverview()->mask();
    mask->openEyeButton()->click();
    QVERIFY(!card->backCanvas()->isVisible());
    QCOMPARE(mask->eyeStack()->currentWidget(), mask->closeEyeButton());
    mask->closeEyeButton()->click();
    QVERIFY(card->backCanvas()->isVisible());
    for (Canvas* face : card->allFaces())
        face->objManage()->clearAll();
}

void TestPropertyBar::thumbnailRendersOncePerTurn()
{
    PanelFixture f;
    ContentOverview view(true);
    view.setCanvas(f.front());
    LiveThumbnail* live = view.liveThumbnail();
    ScenixPrototype* a = f.add(SHAPE_RECT);
    // Let the additions' own notices settle.
    QTRY_VERIFY(live->renderCount() >= 1);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const int settled = live->renderCount();
    for (int i = 0; i < 5; ++i) {
        a->moveBy(1, 0);
        f.front()->update();
    }
    QTRY_COMPARE(live->renderCount(), settled + 1);
    // The render itself leaves no change behind that would start another.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(live->renderCount(), settled + 1);
    QVERIFY(view.thumbnailRect().width() > 0);
}

// The live thumbnail is drawn at the size it is shown, not painted at the
// face's size first, and after a drag it shows the face as a fresh full-size
// render reduced to the same size does.
void TestPropertyBar::thumbnailDrawnAtItsSizeFollowsTheDrag()
{
    PanelFixture f;
    ContentOverview view(true);
    view.setCanvas(f.front());
    LiveThumbnail* live = view.liveThumbnail();
    QSignalSpy rendered(live, &LiveThumbnail::rendered);
    ScenixPrototype* moved = f.add(SHAPE_RECT, nullptr, QRectF(5, 5, 30, 20));
    f.add(SHAPE_ELLIPSE, nullptr, QRectF(50, 30, 25, 15));
    QTRY_VERIFY(live->renderCount() >= 1);
    const QImage before = view.thumbnailImage();
    for (int step = 0; step < 40; ++step) {
        moved->moveBy(5, 3);
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY(!rendered.isEmpty() && view.thumbnailImage() != before);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const QImage drawn = rendered.last().at(0).value<QImage>();
    const QImage shown = view.thumbnailImage();
    QVERIFY(!shown.isNull());
    // Drawn at the shown size: the overview keeps it as it came.
    const QRectF scene = f.front()->sceneRect();
    const QSize box = scene.width() > scene.height() ? view.thumbnailRect().size() : QSize();
    QVERIFY(box.isValid());
    QVERIFY2(qAbs(drawn.width() - box.width()) <= 1 || qAbs(drawn.height() - box.height()) <= 1,
             qPrintable(QStringLiteral("drawn %1x%2 for a %3x%4 box")
                            .arg(drawn.width()).arg(drawn.height()).arg(box.width()).arg(box.height())));
    QCOMPARE(shown.size(), drawn.size());

    auto meanDifference = [](QImage a, QImage b) {
        a = a.convertToFormat(QImage::Format_ARGB32);
        b = b.convertToFormat(QImage::Format_ARGB32);
        double sum = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                sum += qAbs(qRed(pa[x]) - qRed(pb[x])) + qAbs(qGreen(pa[x]) - qGreen(pb[x])) +
                       qAbs(qBlue(pa[x]) - qBlue(pb[x])) + qAbs(qAlpha(pa[x]) - qAlpha(pb[x]));
        }
        return sum / (4.0 * a.width() * a.height());
    };
    const QImage fresh = f.front()->toImage().scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage stale = before.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double now = meanDifference(shown, fresh);
    const double then = meanDifference(stale, fresh);
    QVERIFY2(now < 3.0, qPrintable(QStringLiteral("thumbnail differs by %1 on average").arg(now)));
    // The measure sees the move at all.
    QVERIFY2(then > 2 * now + 1, qPrintable(QStringLiteral("stale %1, live %2").arg(then).arg(now)));
    for (Canvas* face : f.ws->cardType()->allFaces())
        face->objManage()->clearAll();
}

// Each drag step draws again only the areas it changed, and a change made
// after the render was asked for, whose notice the scene still holds when
// the render runs, is drawn too: after the steps the overview shows the
// face as a thumbnail drawn whole shows it.
void TestPropertyBar::thumbnailStepsDrawnByAreasMatchTheFace()
{
    PanelFixture f;
    Canvas* face = f.front();
    ContentOverview view(true);
    view.setCanvas(face);
    LiveThumbnail* live = view.liveThumbnail();
    ScenixPrototype* dragged = f.add(SHAPE_RECT, nullptr, QRectF(5, 5, 20, 12));
    ScenixPrototype* other = f.add(SHAPE_ELLIPSE, nullptr, QRectF(45, 25, 20, 12));
    for (ScenixPrototype* o : {dragged, other}) {
        o->setObjBrushStyle(Qt::SolidPattern);
        o->setObjBrushColor(qRgb(180, 30, 60));
        o->updateObjFillStyle();
    }
    view.refreshThumbnail();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    for (int step = 0; step < 6; ++step) {
        const int before = live->renderCount();
        dragged->moveBy(17, 9);
        // The notice reaches the thumbnail, which asks for a render; the
        // other object moves before that render runs.
        QCoreApplication::sendPostedEvents(face, QEvent::MetaCall);
        other->moveBy(-11, 6);
        QTRY_VERIFY(live->renderCount() > before);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QVERIFY(!face->thumbnailDrawnWhole());
    }
    // The objects never come back: an area missed on the way stays wrong.
    QCOMPARE(view.thumbnailImage(), face->toThumbnail(live->box()));
    for (Canvas* c : f.ws->cardType()->allFaces())
        c->objManage()->clearAll();
}

// The operator's drag through the design view: a rectangle, then a straight
// line alone (whose moves the scene itself does not report), then a rubber
// band taking a line and letting it go. After every pointer move the
// thumbnail equals the face drawn whole and was drawn by areas.
void TestPropertyBar::pointerDragStepsDrawnByAreasMatchTheFace()
{
    PanelFixture f;
    Canvas* face = f.front();
    CanvasView* view = f.ws->designView();
    QVERIFY(view);
    f.ws->resize(1200, 800);
    f.ws->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.ws.get()));
    ContentOverview overview(true);
    overview.setCanvas(face);
    LiveThumbnail* live = overview.liveThumbnail();
    ScenixPrototype* box = f.add(SHAPE_RECT, nullptr, QRectF(5, 5, 20, 12));
    box->setObjBrushStyle(Qt::SolidPattern);
    box->setObjBrushColor(qRgb(180, 30, 60));
    box->updateObjFillStyle();
    f.add(SHAPE_ELLIPSE, nullptr, QRectF(45, 25, 20, 12));
    ScenixPrototype* line = f.add(SHAPE_LINE, nullptr, QRectF(10, 40, 30, 0));
    overview.refreshThumbnail();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QWidget* port = view->viewport();
    const auto at = [&](const QPointF& scene) { return view->mapFromScene(scene); };
    const auto settled = [&] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    // Each step's render is asked for with a zero timer, so a few turns of
    // the event loop see it done.
    int areaRenders = 0;
    const auto drag = [&](QPoint from, const QPoint& step, int steps) {
        QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, from);
        settled();
        for (int i = 0; i < steps; ++i) {
            const int before = live->renderCount();
            from += step;
            QMouseEvent move(QEvent::MouseMove, from, port->mapToGlobal(from), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(port, &move);
            settled();
            if (live->renderCount() > before && !face->thumbnailDrawnWhole())
                ++areaRenders;
            const QImage whole = face->toThumbnail(live->box());
            if (overview.thumbnailImage() != whole)
                return QStringLiteral("step %1 from %2,%3").arg(i).arg(from.x()).arg(from.y());
        }
        QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, from);
        settled();
        return overview.thumbnailImage() == face->toThumbnail(live->box()) ? QString() : QStringLiteral("release");
    };
    const QPointF boxCentre = static_cast<QGraphicsItem*>(box)->sceneBoundingRect().center();
    QCOMPARE(drag(at(boxCentre), QPoint(9, 5), 5), QString());
    QVERIFY(static_cast<QGraphicsItem*>(box)->sceneBoundingRect().center() != boxCentre);
    QCOMPARE(areaRenders, 5);
    const QPointF lineMiddle = line->mapToScene(static_cast<QGraphicsItem*>(line)->boundingRect().center());
    QCOMPARE(drag(at(lineMiddle), QPoint(6, 7), 5), QString());
    QVERIFY(line->mapToScene(static_cast<QGraphicsItem*>(line)->boundingRect().center()) != lineMiddle);
    QCOMPARE(areaRenders, 10);
    // A rubber band from below the line's right end, up over the line, and
    // back down: the line is taken and let go again.
    const QPointF lineEnd = line->mapToScene(static_cast<QGraphicsItem*>(line)->boundingRect().topRight());
    QPoint start = at(lineEnd + QPointF(30, 30));
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, start);
    settled();
    QVERIFY(face->selectedItems().isEmpty());
    QCOMPARE(drag(start, QPoint(-12, -12), 8) + drag(start + QPoint(-96, -96), QPoint(12, 12), 4), QString());
    QVERIFY(areaRenders > 10);
    for (Canvas* c : f.ws->cardType()->allFaces())
        c->objManage()->clearAll();
}

void TestPropertyBar::readerPanelReachesItsWorkSpaceOnce()
{
    initLayerTypeLetters();
    bool landscape = true;
    Salvia reader;
    WorkSpace ws(nullptr, QString(), QStringLiteral("card"), QStringLiteral("key"), 0, true, &landscape, nullptr,
                 nullptr, &reader);
    ws.buildLayout({});
    SalviaWidget panel;
    QCOMPARE(panel.portList()->count(), 16);
    QCOMPARE(panel.portList()->itemText(15), QStringLiteral("usb16"));
    // Without a work space nothing happens.
    panel.startReadButton()->click();
    QVERIFY(!reader.isReading());
    reader.setUsbPortSerial(7);
    panel.setWorkSpace(&ws);
    panel.setWorkSpace(&ws);
    QCOMPARE(reader.usbPortSerial(), 7);
    panel.portList()->setCurrentIndex(2);
    QCOMPARE(reader.usbPortSerial(), 2);
    panel.startReadButton()->click();
    QVERIFY(reader.isReading());
    panel.stopReadButton()->click();
    QVERIFY(!reader.isReading());
    for (Canvas* face : ws.cardType()->allFaces())
        face->objManage()->clearAll();
}

QTEST_MAIN(TestPropertyBar)
#include "tst_property_bar.moc"
