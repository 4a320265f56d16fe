// The face scene: defaults, units, background and crop marks, renders,
// dropped image files and the context menus.
#include <QGraphicsSceneDragDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "common/style/StyleSheets.h"
#include "design/face/AddCommand.h"
#include "face_fixture.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"

namespace {

QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    if (!menu)
        return {"<none>"};
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QString("-") : a->text());
    return texts;
}

// Draws one pixel per scene unit, so tests can use scene coordinates as pixel positions: 856 x
// 539.8 gives an 856 x 540 image. The image starts transparent, so places the face leaves
// unpainted, such as cut corners, read as alpha 0.
QImage renderFace(Canvas& face)
{
    const QRectF s = face.sceneRect();
    QImage image(qRound(s.width()), qRound(s.height()), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    face.render(&painter, QRectF(image.rect()), s);
    return image;
}

// Counts pixels whose red exceeds both green and blue by more than 40. Softened edges of a red
// line over white still count, while white, grey, black and transparent pixels do not.
int reddish(const QImage& image, const QRect& area)
{
    int n = 0;
    // QRect's bottom and right are the last row and column inside it, hence the inclusive bounds:
    // QRect(20, 9, 40, 3) covers x 20 to 59 and y 9 to 11, 120 pixels.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > c.green() + 40 && c.red() > c.blue() + 40;
        }
    }
    return n;
}

}

class TestFace : public QObject
{
    Q_OBJECT

private slots:
    void thumbnailBackgroundFollowsChanges();
    void thumbnailUpdatedByAreasMatchesOneDrawnWhole();
    void newFace()
    {
        Canvas face;
        QCOMPARE(face.cardSize(), QSizeF(85.6, 53.98));
        QCOMPARE(face.backgroundColor(), QColor(Qt::white));
        QVERIFY(face.isColorMode());
        // A new face already counts as changed, which backgroundSetters relies on when it checks
        // that a setter clears the flag.
        QVERIFY(face.isChanged());
        QVERIFY(face.isSelected());
        QVERIFY(face.isVisible());
        QCOMPARE(face.toolKind(), 0);
        QVERIFY(!face.isCreateMode());
        // Without a scene rectangle or any object there is nothing to draw, and the result is a
        // null image rather than a blank one.
        QVERIFY(face.toBitmap(QSize(10, 10)).isNull());
    }

    // The mm column is what 30 scene units should give and the units column what 3 mm should give.
    // With 856 units across 85.6 mm the scale is 10, so 3 mm is 30 units and back.
    void units_data()
    {
        QTest::addColumn<QRectF>("scene");
        QTest::addColumn<double>("cardWidth");
        QTest::addColumn<double>("mm");
        QTest::addColumn<double>("units");
        QTest::newRow("10 per mm") << QRectF(0, 0, 856, 539.8) << 85.6 << 3.0 << 30.0;
        // A width of zero on either side leaves no usable scale. Both conversions must then answer
        // 0 instead of dividing by zero and passing infinity or NaN on to the geometry.
        QTest::newRow("scene of no width") << QRectF(0, 0, 0, 0) << 85.6 << 0.0 << 0.0;
        QTest::newRow("card of no width") << QRectF(0, 0, 856, 539.8) << 0.0 << 0.0 << 0.0;
    }

    void units()
    {
        QFETCH(QRectF, scene);
        QFETCH(double, cardWidth);
        QFETCH(double, mm);
        QFETCH(double, units);
        Canvas face;
        face.setSceneRect(scene);
        face.setCardSize(QSizeF(cardWidth, 53.98));
        QCOMPARE(face.mmToScene(3.0), units);
        QCOMPARE(face.sceneToMm(30), mm);
        QVERIFY(qIsFinite(face.sceneToMm(30)) && qIsFinite(face.mmToScene(3.0)));
    }

    void backgroundSetters()
    {
        Canvas face;
        // Setting the colour mode clears the changed flag a new face starts with, so the checks
        // below can tell which setter raises it.
        face.setIsColorMode(true);
        QVERIFY(!face.isChanged());
        CanvasBackground b;
        b.bgColor = Qt::blue;
        // Replacing the whole background leaves the flag down, whereas setting an image raises it
        // and also leaves colour mode.
        face.setBackground(b);
        QVERIFY(!face.isChanged());
        QCOMPARE(face.backgroundColor(), QColor(Qt::blue));
        QImage image(4, 4, QImage::Format_RGB32);
        face.setBackgroundImage(image);
        QVERIFY(face.isChanged());
        QVERIFY(!face.isColorMode());
    }

    // Each stroke is a small area where a crop mark should run. The margins are half the excess
    // over a plain card: (894.1 - 856) / 2 is 19.05 and (560.3 - 539.8) / 2 is 10.25, so the
    // landscape area spans y 9 to 11 around the line at 10.25.
    void cropMarks_data()
    {
        QTest::addColumn<QSizeF>("card");
        QTest::addColumn<bool>("oversize");
        QTest::addColumn<QRect>("stroke");
        QTest::addColumn<bool>("marked");
        // Landscape 894.1 x 560.3: mx 19.05, my 10.25, mark 44.7 long.
        QTest::newRow("oversize landscape") << QSizeF(89.41, 56.03) << true << QRect(20, 9, 40, 3) << true;
        // Portrait 560.3 x 894.1: the long margin on the vertical axis.
        QTest::newRow("oversize portrait") << QSizeF(56.03, 89.41) << true << QRect(9, 20, 3, 40) << true;
        // The same area as for the landscape card, which must stay free of red when the card is
        // not oversize.
        QTest::newRow("plain card") << QSizeF(85.6, 53.98) << false << QRect(20, 9, 40, 3) << false;
    }

    void cropMarks()
    {
        QFETCH(QSizeF, card);
        QFETCH(bool, oversize);
        QFETCH(QRect, stroke);
        QFETCH(bool, marked);
        Canvas face;
        face.setCardSize(card);
        // Ten units per millimetre, and renderFace draws one pixel per unit, so the stroke areas
        // can be given in pixels.
        face.setSceneRect(0, 0, card.width() * 10, card.height() * 10);
        face.setIsLandscape(card.width() > card.height());
        face.setIsOversize(oversize);
        const QImage image = renderFace(face);
        // More than 5 of the 120 pixels is enough, which leaves room for how antialiasing spreads
        // a thin line over the rows.
        QCOMPARE(reddish(image, stroke) > 5, marked);
    }

    void squareCornersFillThePlainRectangle()
    {
        Canvas face;
        face.setSceneRect(0, 0, 856, 539.8);
        face.setBackgroundColor(Qt::blue);
        // With rounded corners the very first pixel lies outside the card and stays transparent;
        // with square corners the same pixel takes the background colour.
        QCOMPARE(renderFace(face).pixelColor(0, 0).alpha(), 0);
        face.setSquareCorners(true);
        QCOMPARE(renderFace(face).pixelColor(0, 0), QColor(Qt::blue));
    }

    void renderWithoutBackground()
    {
        TwoFaces card;
        Canvas* face = &card.front;
        // Red makes an unwanted background obvious, since both the page and the box have other
        // colours.
        face->setBackgroundColor(Qt::red);
        face->setIsPrintBackground(false);
        // Given in millimetres: at ten units per millimetre the box covers 100 to 300 across and
        // 100 to 200 down in the scene.
        ScenixPrototype* box = makeObject(face, OBJ_SHAPE, SHAPE_RECT, QRectF(10, 10, 20, 10));
        box->setObjBrushStyle(Qt::SolidPattern);
        box->setObjBrushColor(QColor(Qt::black).rgba());
        box->updateObjFillStyle();
        face->objManage()->pushCommand(new AddCommand(box, face));
        QImage page(1011, 637, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            face->renderToPainter(&painter, QRectF(page.rect()));
        }
        // Pixel 500,500 is about 423,424 in the scene, below the box, so the white page must show
        // through there.
        QCOMPARE(page.pixelColor(500, 500), QColor(Qt::white));
        // The page has about 1.18 pixels per scene unit, so the box's centre at 200,150 falls on
        // pixel 236,177.
        QCOMPARE(page.pixelColor(236, 177), QColor(Qt::black));
        // The background is left out only while printing. Afterwards it is shown again, and the
        // scene and the box are back at their screen geometry.
        QVERIFY(face->isBackgroundShown());
        QCOMPARE(face->sceneRect(), QRectF(0, 0, 856, 539.8));
        QCOMPARE(box->sceneBoundingRect(), QRectF(100, 100, 200, 100));
    }

    void preview()
    {
        Canvas face;
        face.setSceneRect(0, 0, 856, 539.8);
        // The height is the tighter limit: 154 * 856 / 540 is 244, so the preview is 244 x 154. At
        // the full width of 260 it would be 164 high and not fit.
        QCOMPARE(face.toImage().size(), QSize(260, 154).boundedTo(QSize(856, 540).scaled(260, 154, Qt::KeepAspectRatio)));
        face.setSceneRect(0, 0, 539.8, 856);
        // For a portrait face the limits change places, to 154 wide and 260 high.
        const QSize portrait = face.toOverviewImage().size();
        QVERIFY(portrait.width() <= 154 && portrait.height() <= 260 && portrait.height() > portrait.width());
    }

    void dragEnter_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("accepted");
        // One file of another type turns the whole drag down, even next to a usable picture. The
        // other rows show that the suffix counts in any mix of case.
        QTest::newRow("capital PNG with a text file") << QStringList{"/tmp/a.PNG", "/tmp/b.txt"} << false;
        QTest::newRow("mixed-case jpeg only") << QStringList{"/tmp/a.JpEg", "/tmp/b.jpeg"} << true;
        QTest::newRow("every suffix") << QStringList{"/a.png", "/a.jpg", "/a.gif", "/a.tif", "/a.tiff", "/a.mng", "/a.ppm",
                                                     "/a.xbm", "/a.xpm", "/a.svg", "/a.bmp"}
                                      << true;
    }

    void dragEnter()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, accepted);
        Canvas face;
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& f : files)
            urls << QUrl::fromLocalFile(f);
        data.setUrls(urls);
        QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDragEnter);
        event.setMimeData(&data);
        event.setProposedAction(Qt::CopyAction);
        // Starts as refused, so an accepted event can only come from the face's own handler.
        event.setAccepted(false);
        QCoreApplication::sendEvent(&face, &event);
        QCOMPARE(event.isAccepted(), accepted);

        // Plain text carries no file addresses and has to be refused as well.
        QMimeData text;
        text.setText("plain");
        QGraphicsSceneDragDropEvent plain(QEvent::GraphicsSceneDragEnter);
        plain.setMimeData(&text);
        plain.setAccepted(false);
        QCoreApplication::sendEvent(&face, &plain);
        QVERIFY(!plain.isAccepted());
    }

    // Drops four files of which one does not exist. The missing one sits between the second and
    // the third picture, so the test also shows that a file which cannot be read does not stop
    // those after it.
    void dropMakesPictures()
    {
        TwoFaces card;
        Canvas* face = &card.front;
        QTemporaryDir dir;
        QList<QUrl> urls;
        for (int i = 0; i < 3; ++i) {
            QImage image(16, 8, QImage::Format_RGB32);
            image.fill(QColor(40 * i, 0, 0));
            const QString path = dir.filePath(QString("p%1.png").arg(i));
            QVERIFY(image.save(path));
            urls << QUrl::fromLocalFile(path);
            if (i == 1)
                urls << QUrl::fromLocalFile(dir.filePath("missing.png"));
        }
        QMimeData data;
        data.setUrls(urls);
        QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
        event.setMimeData(&data);
        // The drop point becomes the top left corner of each picture, not its centre.
        event.setScenePos(QPointF(200, 100));
        event.setProposedAction(Qt::CopyAction);
        QCoreApplication::sendEvent(face, &event);
        const QList<ScenixPrototype*> pictures = face->objManage()->objList();
        QCOMPARE(pictures.size(), 3);
        // Each picture is an undo step of its own, so a drop of three takes three undos.
        QCOMPARE(face->objManage()->undoStack()->count(), 3);
        for (ScenixPrototype* p : pictures) {
            QCOMPARE(p->objShape(), SHAPE_PICTURE_FILE);
            // Every picture starts as a square of 25 units, 2.5 mm, although its image is 16 x 8;
            // the image itself keeps its pixel size.
            QCOMPARE(p->sceneBoundingRect(), QRectF(200, 100, 25, 25));
            // Millimetres written, so a relayout keeps the picture in place.
            QCOMPARE(p->phyRect(), QRectF(20, 10, 2.5, 2.5));
            QCOMPARE(static_cast<ScenixPicture*>(p)->pictureImage().size(), QSize(16, 8));
        }
        // Of the dropped pictures only the last one ends up selected.
        QCOMPARE(face->selectedItems().size(), 1);
        QCOMPARE(asCardObject(face->selectedItems().first()), pictures.last());
        // Doubling the scene gives 20 units per millimetre. Laid out again from 20, 10 and 2.5 mm,
        // the picture lands at 400,200 and is 50 wide.
        face->setSceneRect(0, 0, 1712, 1079.6);
        face->objManage()->refreshItemsGeometry();
        QCOMPARE(pictures.first()->sceneBoundingRect(), QRectF(400, 200, 50, 50));
    }

    void contextMenus()
    {
        TwoFaces card;
        Canvas* face = &card.front;
        // The caller owns the menu that is returned. Each reset below builds the next one and then
        // deletes the one before it.
        std::unique_ptr<QMenu> menu(face->buildContextMenu());
        // With nothing selected the menu is about the face itself: pasting and exporting it.
        QCOMPARE(menuTexts(menu.get()), (QStringList{"Paste", "-", "Export As An Image"}));
        // The designer's menus wear the kit's context-menu look.
        QMenu kit;
        applyContextMenuStyle(&kit);
        QCOMPARE(menu->styleSheet(), kit.styleSheet());
        QCOMPARE(menu->font().hintingPreference(), QFont::PreferNoHinting);

        ScenixPrototype* rect = makeObject(face, OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 10, 10));
        face->objManage()->pushCommand(new AddCommand(rect, face));
        rect->setSelected(true);
        menu.reset(face->buildContextMenu());
        QCOMPARE(menu->styleSheet(), kit.styleSheet());
        const QStringList common = {"Copy", "Cut", "Delete", "-", "Send to Front", "Send to Back", "Raise up", "Lower Down"};
        QCOMPARE(menuTexts(menu.get()), common);
        QCOMPARE(menu->actions().at(0)->shortcut(), QKeySequence(QKeySequence::Copy));

        // Cleared before each case so that the menu depends on a single selected object.
        face->clearSelection();
        ScenixPrototype* picture = makeObject(face, OBJ_PICTURE, SHAPE_PICTURE_FILE, QRectF(20, 5, 10, 10));
        face->objManage()->pushCommand(new AddCommand(picture, face));
        picture->setSelected(true);
        menu.reset(face->buildContextMenu());
        QCOMPARE(menuTexts(menu.get()), common + (QStringList{"-", "Export image"}));

        face->clearSelection();
        // Also created as OBJ_PICTURE, but its shape decides: it gets neither copying and stacking
        // nor the picture export, only Delete.
        ScenixPrototype* uhf = makeObject(face, OBJ_PICTURE, SHAPE_UHF_RFID, QRectF(40, 5, 10, 10));
        face->objManage()->pushCommand(new AddCommand(uhf, face));
        uhf->setSelected(true);
        menu.reset(face->buildContextMenu());
        QCOMPARE(menuTexts(menu.get()), QStringList{"Delete"});

        face->clearSelection();
        // Print mode has other menus. A selected picture offers cropping and reloading, while an
        // empty selection or a rectangle gives no menu at all, so callers must be ready for null.
        face->objManage()->setPaintMode(PAINT_PRINT);
        menu.reset(face->buildContextMenu());
        QCOMPARE(menu.get(), nullptr);
        picture->setSelected(true);
        menu.reset(face->buildContextMenu());
        QCOMPARE(menuTexts(menu.get()), (QStringList{"Crop", "Reload Img."}));
        face->clearSelection();
        rect->setSelected(true);
        menu.reset(face->buildContextMenu());
        QCOMPARE(menu.get(), nullptr);
    }

    void visibilityReachesTheObjects()
    {
        TwoFaces card;
        ScenixPrototype* rect = makeObject(&card.front, OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 10, 10));
        card.front.objManage()->pushCommand(new AddCommand(rect, &card.front));
        // Hiding the face has to hide its objects too, and showing it must bring them back.
        card.front.setIsVisible(false);
        QVERIFY(!rect->isVisible());
        card.front.setIsVisible(true);
        QVERIFY(rect->isVisible());
    }
};

// A thumbnail starts from the background of the one before it while that
// stays the same: each change of the background, the objects or the size
// gives the thumbnail a face drawn afresh gives.
void TestFace::thumbnailBackgroundFollowsChanges()
{
    QImage photo(120, 80, QImage::Format_RGB32);
    photo.fill(QColor(30, 140, 90));
    // The changes add up, so their order matters: the image comes after a colour, and one step
    // squares the corners while a later one rounds them again. The first does nothing, which
    // checks plain reuse.
    const QList<std::function<void(Canvas*)>> changes = {
        [](Canvas*) {},
        [](Canvas* f) { f->setBackgroundColor(QColor(250, 220, 120)); },
        [](Canvas* f) { f->setSquareCorners(true); },
        [](Canvas* f) { f->setIsOversize(true); },
        [&](Canvas* f) { f->setBackgroundImage(photo); },
        [](Canvas* f) { f->setSquareCorners(false); },
        [&](Canvas* f) {
            // The size stays the same and one pixel differs, so a background kept from before must
            // not be reused merely because the new image has the same dimensions.
            QImage other = f->backgroundImage();
            other.setPixel(3, 3, qRgb(255, 0, 0));
            f->setBackgroundImage(other);
        },
        [](Canvas* f) { f->setIsColorMode(true); },
        [](Canvas* f) {
            f->objManage()->pushCommand(
                new AddCommand(makeObject(f, OBJ_SHAPE, SHAPE_ELLIPSE, QRectF(40, 20, 20, 15)), f));
        },
        [](Canvas* f) { f->setSceneRect(0, 0, 539.8, 856); },
    };
    // Each change comes after a thumbnail of the size it starts with.
    const QList<QSize> boxes = {QSize(180, 120), QSize(180, 120), QSize(90, 60), QSize(180, 120)};
    TwoFaces kept;
    Canvas& face = kept.front;
    face.objManage()->pushCommand(new AddCommand(makeObject(&face, OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 30, 20)), &face));
    for (int i = 0; i < changes.size(); ++i) {
        changes[i](&face);
        // Built anew for every step, so its first thumbnail cannot lean on one drawn before the
        // change.
        TwoFaces fresh;
        fresh.front.objManage()->pushCommand(
            new AddCommand(makeObject(&fresh.front, OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 30, 20)), &fresh.front));
        // Replays everything up to this step. At i = 2 the fresh face gets no change, the colour
        // and the square corners, the same state the kept face has reached one change at a time.
        for (int j = 0; j <= i; ++j)
            changes[j](&fresh.front);
        for (const QSize& box : boxes) {
            const QImage expected = fresh.front.toThumbnail(box);
            QCOMPARE(face.toThumbnail(box), expected);
        }
    }
}

namespace {

// The thumbnail as the scene's own render draws it: the face scaled down
// by the painter, then the corners cut and the frame drawn over.
QImage thumbnailByRender(Canvas& face, const QSize& size)
{
    // Serves as the reference for the area updates: it goes through renderCard and keeps nothing
    // between calls, so an error left over from an earlier thumbnail cannot repeat here.
    const QRectF s = face.sceneRect();
    const QSize full(qRound(s.width()), qRound(s.height()));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The comparison is exact to the pixel, so these hints affect the result just as the geometry
    // does.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // From here on drawing is in whole scene units and the painter scales it down. For a face of
    // 856 x 540 and an image of 214 x 135 both factors are 0.25.
    painter.scale(qreal(size.width()) / full.width(), qreal(size.height()) / full.height());
    const QRectF whole(QPointF(0, 0), QSizeF(full));
    face.renderCard(&painter, whole, s, Qt::KeepAspectRatio);
    QPainterPath corners;
    // With the odd-even rule the area inside both shapes drops out, leaving only the four slivers
    // between the rectangle and its rounded corners.
    corners.setFillRule(Qt::OddEvenFill);
    corners.addRect(whole);
    corners.addRoundedRect(whole, 30, 30, Qt::AbsoluteSize);
    // This mode erases the image where the path is filled. Only the opacity of the black counts,
    // not its colour.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
    // Back to normal drawing, otherwise the frame would erase its outline instead of drawing it.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(2, 2, full.width() - 4, full.height() - 4), 30, 30);
    return image;
}

// Gives an empty string for equal images, otherwise the first difference row by row, with the
// colours as eight hex digits, alpha first. Sizes are compared first because pixel may only be
// asked for positions inside the image.
QString firstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("pixel %1,%2: %3 and %4")
                    .arg(x).arg(y).arg(a.pixel(x, y), 8, 16, QLatin1Char('0')).arg(b.pixel(x, y), 8, 16, QLatin1Char('0'));
        }
    }
    return QString();
}

// Sets the style and all the colours before updateObjFillStyle is called. The gradient colours are
// fixed, so fill matters for solid brushes and callers with a gradient pass black. The object is
// returned so that calls can be nested.
ScenixPrototype* filled(ScenixPrototype* o, QRgb fill, Qt::BrushStyle style = Qt::SolidPattern)
{
    o->setObjBrushStyle(style);
    o->setObjBrushColor(fill);
    o->setObjGradientFromClr(qRgb(250, 240, 20));
    o->setObjGradientToClr(qRgb(20, 60, 200));
    o->updateObjFillStyle();
    return o;
}

} // namespace

// A thumbnail kept up to date from the scene's change notices, drawing
// again only the areas they cover, equals one drawn whole after every kind
// of edit, pixel for pixel: the scene's own render, scaled and cut the same
// way, and the thumbnail drawn whole. The edits that can be bounded are
// drawn by areas.
void TestFace::thumbnailUpdatedByAreasMatchesOneDrawnWhole()
{
    // The objects below overlap on purpose, with gradients, a translucent fill, wide borders and
    // text, because redrawing one area then has to bring back its neighbours correctly as well.
    TwoFaces card;
    Canvas& face = card.front;
    // The scene also sends notices without areas, after areas it has sent
    // already; the live thumbnail draws whole on those, this test does not.
    QList<QRectF> changed;
    // The scene may send several notices for one edit, so the areas are added up instead of
    // replaced.
    connect(&face, &QGraphicsScene::changed, &face, [&](const QList<QRectF>& regions) { changed += regions; });
    auto add = [&](ScenixPrototype* o) {
        face.objManage()->pushCommand(new AddCommand(o, &face));
        return o;
    };
    // Neighbouring pixels differ strongly, so a picture drawn again at a slightly different offset
    // is noticed. The formula is fixed and every run gets the same image: pixel 2,3 is red 107,
    // green 6, blue 159.
    QImage noise(90, 60, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (y * 53) % 256));

    ScenixPrototype* box = add(filled(makeObject(&face, OBJ_SHAPE, SHAPE_RECT, QRectF(8, 8, 18, 10)), qRgb(200, 40, 40)));
    box->setObjBorderWidthPix(9);
    ScenixPrototype* ellipse = add(filled(makeObject(&face, OBJ_SHAPE, SHAPE_ELLIPSE, QRectF(22, 12, 16, 12)),
                                          qRgb(0, 0, 0), Qt::LinearGradientPattern));
    ScenixPrototype* polygon = makeObject(&face, OBJ_SHAPE, SHAPE_ROUNDRECT, QRectF(44, 30, 14, 14));
    polygon->setObjClipShape(CLIP_POLYGON);
    polygon->setObjBorderWidthPix(14);
    // The alpha of 160 lets what lies beneath show through, so an area painted again without first
    // being cleared would come out too strong.
    add(filled(polygon, qRgba(30, 160, 60, 160)));
    // A level line whose rectangle has no height. An area taken from that bare rectangle would be
    // empty and miss the line.
    ScenixPrototype* flat = add(makeObject(&face, OBJ_LINE, SHAPE_LINE, QRectF(10, 40, 30, 0)));
    ScenixPrototype* slant = add(makeObject(&face, OBJ_LINE, SHAPE_LINE, QRectF(50, 5, 25, 15)));
    slant->setObjBorderWidthPix(16);
    auto* text = static_cast<ScenixText*>(add(makeObject(&face, OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(30, 22, 30, 8))));
    text->setFontText(QStringLiteral("Hello, card"));
    text->updateTextAll();
    auto* banner = static_cast<ScenixText*>(add(filled(makeObject(&face, OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(4, 46, 78, 6)),
                                                       qRgb(0, 0, 0), Qt::LinearGradientPattern)));
    banner->setFontText(QStringLiteral("A banner with a gradient behind it"));
    banner->updateTextAll();
    ScenixPrototype* dot = add(filled(makeObject(&face, OBJ_SHAPE, SHAPE_ELLIPSE, QRectF(36, 42, 4, 4)), qRgb(250, 250, 250)));
    auto* picture = static_cast<ScenixPicture*>(add(makeObject(&face, OBJ_PICTURE, SHAPE_PICTURE_FILE, QRectF(60, 25, 18, 12))));
    picture->setPictureImage(noise);
    face.objManage()->refreshItemGeometry(picture);
    auto* barcode = static_cast<ScenixBarcode*>(add(makeObject(&face, OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(12, 44, 24, 8))));
    barcode->setContentText(QStringLiteral("PQ12345"));
    // Lets the notices from building the scene arrive now. Otherwise they would be counted with
    // the first edit, which is meant to change nothing.
    QCoreApplication::processEvents();

    struct Edit
    {
        const char* name;
        std::function<void()> apply;
        // True demands that the update was drawn by areas. False leaves open how it was drawn; the
        // pixels are compared in either case.
        bool byAreas;
    };
    // Each edit works on what the ones before it left, so moving or dropping an entry changes the
    // later cases. Many offsets are fractions, such as 13.3, to put edges between pixels, where a
    // redrawn area most easily leaves a seam.
    const QList<Edit> edits = {
        {"nothing", [] {}, true},
        {"shape moved", [&] { box->moveBy(13.3, 7.1); }, true},
        {"shape moved back", [&] { box->moveBy(-13.3, -7.1); }, true},
        {"gradient shape moved under the text", [&] { ellipse->moveBy(40.5, 60.25); }, true},
        {"shape resized", [&] { box->setBoundingRect(box->storedRect().adjusted(0, 0, 31.5, 12)); }, true},
        {"text changed", [&] { text->setFontText(QStringLiteral("Changed text")); text->updateTextAll(); text->update(); }, true},
        {"text moved", [&] { text->moveBy(-3.7, 9.2); }, true},
        {"colour changed", [&] { filled(box, qRgb(30, 30, 220)); box->update(); }, true},
        {"picture moved across the text", [&] { picture->moveBy(-180.4, -20.6); }, true},
        {"straight line moved", [&] { flat->moveBy(22.2, 31.7); }, true},
        {"straight line recoloured", [&] { flat->setObjBorderColor(qRgb(250, 0, 120)); flat->updateObjOutLineStyle(); flat->update(); }, true},
        {"wide slanted line moved", [&] { slant->moveBy(-50.8, 42.3); }, true},
        {"line made wider", [&] { slant->setObjBorderWidthPix(36); slant->update(); }, true},
        {"wide line made thin", [&] { slant->setObjBorderWidthPix(1); slant->update(); }, true},
        {"polygon moved", [&] { polygon->moveBy(70.1, -15.4); }, true},
        {"barcode moved", [&] { barcode->moveBy(120.5, 3.3); }, true},
        {"moved across a text drawn over a gradient", [&] { dot->moveBy(30.7, 41.3); }, true},
        {"restacked", [&] { ellipse->setObjzValue(text->zValue() + 1); }, true},
        {"rotated", [&] { polygon->setObjRotateAngle(30); polygon->updateObjRotation(); }, true},
        {"selected and moved", [&] { box->setSelected(true); box->moveBy(5.5, 4.5); }, true},
        {"moved into the corner", [&] { box->setSelected(false); box->setPos(-box->storedRect().topLeft()); }, true},
        {"moved half off the face", [&] { polygon->setPos(790, 480); }, true},
        {"added loose", [&] { face.addItem(filled(makeObject(&face, OBJ_SHAPE, SHAPE_RECT, QRectF(40, 8, 9, 9)), qRgb(90, 90, 90))); }, true},
        {"added", [&] { add(filled(makeObject(&face, OBJ_SHAPE, SHAPE_ELLIPSE, QRectF(70, 40, 9, 9)), qRgb(9, 90, 9))); }, false},
        {"removed", [&] { face.removeItem(ellipse); }, false},
        {"background colour", [&] { face.setBackgroundColor(QColor(250, 220, 120)); }, false},
        {"background picture", [&] { face.setBackgroundImage(noise); }, false},
        {"moved over the background picture", [&] { box->moveBy(30.25, 12.5); }, true},
        {"moved at a corner over the picture", [&] { polygon->setPos(-polygon->storedRect().topLeft() + QPointF(3, 3)); }, true},
        {"moved along the edge over the picture", [&] { polygon->moveBy(61.3, 0.4); }, true},
        {"moved to the other corner over the picture", [&] { box->setPos(QPointF(856, 539.8) - box->storedRect().bottomRight() - QPointF(4.5, 2.5)); }, true},
    };
    // The updates follow one another as a drag's do; the scene's render,
    // which keeps no state, checks each.
    const QSize box180(180, 120);
    // The first thumbnail is drawn whole and is the one the updates below carry forward.
    QImage kept = face.toThumbnail(box180);
    QCOMPARE(firstDifference(kept, thumbnailByRender(face, kept.size())), QString());
    for (const Edit& edit : edits) {
        // Cleared before the edit so that only its own areas reach updateThumbnail.
        changed.clear();
        edit.apply();
        // The scene gathers changes and sends its notice later from the event loop, so events must
        // run before the areas are read. Repeating this also handles events that the first round
        // posts.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        kept = face.updateThumbnail(box180, changed);
        if (edit.byAreas)
            QVERIFY2(!face.thumbnailDrawnWhole(), edit.name);
        // The reference takes the size of the updated thumbnail, which can be smaller than the box
        // because the face keeps its proportions.
        const QString difference = firstDifference(kept, thumbnailByRender(face, kept.size()));
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(edit.name, difference)));
    }
    // After the whole chain of edits, a thumbnail asked for in the ordinary way must match the one
    // carried along.
    QCOMPARE(firstDifference(face.toThumbnail(box180), kept), QString());
}

// Supplies main with the application object that scenes, fonts and menus need before any test
// runs.
QTEST_MAIN(TestFace)
#include "tst_face.moc"
