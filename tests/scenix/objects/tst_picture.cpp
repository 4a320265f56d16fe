// Picture objects: loading from fixtures made here, placement, the display
// pipeline (mirror, grey, opacity, gradient) sampled from rendered images,
// double-click requests and the UHF RFID settings.
#include <QBitmap>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "scenix/canvasfactory.h"
#include "scenix/scenixpicture.h"

#include "scene_fixture.h"

namespace {

// Builds picture objects through the canvas factory, changes them with their setters and checks
// the images, rectangles, flags and signals that result. Most display settings show only after
// updatePictureDisplayRect, which makes the display image from the source image, so the tests set
// first, refresh next and sample last. Small helpers paint the source images, and paintedDisplay
// repeats the display steps with QPainter as a reference for the object's own refresh. Objects
// that need painting or events go into a QGraphicsScene, which then owns them; the others are held
// by a unique_ptr. Fixture files share one temporary directory.
std::unique_ptr<ScenixPicture> makePicture(int shape = SHAPE_PICTURE_FILE)
{
    // The cast is not checked at run time and relies on OBJ_PICTURE giving a ScenixPicture. The
    // unique_ptr deletes the object, so it must not also be added to a scene, which deletes its
    // items too.
    return std::unique_ptr<ScenixPicture>(
        static_cast<ScenixPicture*>(CanvasFactory::factory(OBJ_PICTURE, CanvasShape(shape))));
}

QImage solid(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    return img;
}

// Left half red, right half blue, top row green: shows every mirror.
QImage marked(int w, int h)
{
    // A new QImage holds undefined pixels, so the fills have to cover it all. The right half takes
    // w - w / 2 columns, which includes the odd one, and the green row goes on last, over both
    // halves.
    QImage img(w, h, QImage::Format_ARGB32);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h, Qt::red);
    p.fillRect(w / 2, 0, w - w / 2, h, Qt::blue);
    p.fillRect(0, 0, w, 1, Qt::green);
    return img;
}

using scenefixture::render;

// The display pipeline drawn with the painter, step by step: the picture
// mirrored, greyed, drawn premultiplied, its alpha scaled by the opacity;
// for the gradient effect a dithered mask of it filled with the gradient
// over white.
QImage paintedDisplay(const QImage& source, bool flipH, bool flipV, bool grey, int opacity,
                      const _PictureGradientParameters& g)
{
    QImage display = source.mirrored(flipH, flipV);
    if (grey) {
        // In ARGB32 the colours are not multiplied by alpha, so the grey is worked from the full
        // colour of a translucent pixel.
        const QImage a = display.convertToFormat(QImage::Format_ARGB32);
        display = QImage(a.size(), QImage::Format_RGBA8888);
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                // The weights add up to 128, so white stays 255. Pure red gives 38 * 255 / 128 =
                // 75 and pure blue 15 * 255 / 128 = 29, both rounded down.
                const int v = (38 * qRed(p) + 75 * qGreen(p) + 15 * qBlue(p)) / 128;
                display.setPixel(x, y, qRgba(v, v, v, qAlpha(p)));
            }
    }
    QImage out(display.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    {
        QPainter p(&out);
        p.drawImage(0, 0, display);
        // DestinationIn keeps what is already drawn and scales it by the alpha of the fill, so the
        // black of the fill does not show. An opacity of 0 clears the image. The block ends the
        // painter before the image is read or returned.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.fillRect(out.rect(), QColor(0, 0, 0, opacity));
    }
    if (g.gradientPrcssType == QGradient::NoGradient)
        return out;
    QPixmap pixmap = QPixmap::fromImage(out);
    // Turning the pixmap into a bitmap dithers it to one bit. Dark dots become set bits and stay
    // opaque, light dots become transparent, so the picture's brightness decides where the
    // gradient will show.
    pixmap.setMask(QBitmap(pixmap));
    QImage masked = pixmap.toImage();
    const int W = masked.width(), H = masked.height();
    // A type that is neither linear nor conical leaves this brush without a style, the fill below
    // then draws nothing, and the masked picture keeps its own colours. RadialGradient would take
    // that way too, so radial geometry is tested apart, in gradientRadiusFromWidth.
    QBrush brush;
    if (g.gradientPrcssType == QGradient::LinearGradient) {
        // The start and end points are fractions of the image size: with W = 200, a value of 0.5
        // lies at pixel 100.
        QLinearGradient lg(W * g.linearGradientStartX, H * g.linearGradientStartY, W * g.linearGradientEndX,
                           H * g.linearGradientEndY);
        lg.setColorAt(0, g.gradientPrcssStartColor);
        lg.setColorAt(1, g.gradientPrcssEndColor);
        brush = QBrush(lg);
    } else if (g.gradientPrcssType == QGradient::ConicalGradient) {
        QConicalGradient cg(QPointF(W * g.conicalGradientCenterX, H * g.conicalGradientCenterY), g.conicalGradientAngle);
        cg.setColorAt(0, g.gradientPrcssStartColor);
        cg.setColorAt(1, g.gradientPrcssEndColor);
        brush = QBrush(cg);
    }
    {
        QPainter p(&masked);
        // SourceIn replaces the colour only where the mask left something opaque, so the gradient
        // appears in the dark dots and the transparent ones stay empty.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(QRect(0, 0, W, H), brush);
    }
    // RGB888 has no alpha, so the empty dots turn white for good. Results with and without a
    // gradient thus differ in format, and channelDistance checks the format as well.
    QImage white(W, H, QImage::Format_RGB888);
    white.fill(Qt::white);
    QPainter(&white).drawImage(0, 0, masked);
    return white;
}

// A photo-like picture: a gradient with noise and a few translucent pixels.
QImage noisy(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    quint32 seed = 11;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top five bits give 0 to 31, so the noise runs from -16 to 15. The seed is fixed
            // and its unsigned overflow wraps, so the picture is the same on every run.
            const int n = int(seed >> 27) - 16;
            // In every row one pixel in eleven is translucent, beginning with x = 0 in the top
            // row, so the blending of partial alpha is tested all over the picture.
            const int a = (x * 7 + y * 3) % 11 == 0 ? 90 : 255;
            img.setPixel(x, y, qRgba(qBound(0, x * 255 / w + n, 255), qBound(0, y * 255 / h - n, 255),
                                     qBound(0, 128 + n * 3, 255), a));
        }
    return img;
}

// The largest difference of two images' channels, or 256 when their sizes
// or formats differ.
int channelDistance(const QImage& a, const QImage& b)
{
    // Two channels differ by 255 at most, so 256 fails whatever tolerance a caller allows. The
    // early return also keeps the loop from reading outside the smaller image.
    if (a.size() != b.size() || a.format() != b.format())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = qMax(worst, qMax(qMax(std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q))),
                                     qMax(std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q)))));
        }
    return worst;
}

// The smallest GIF: one red pixel. Qt reads GIF but cannot write it.
const char kRedGif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                       ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";

} // namespace

// Lets the function type travel through a test data column, which stores its values by meta type.
// The macro has to stand outside any namespace and ahead of the first use in
// refreshOncePerChange_data.
Q_DECLARE_METATYPE(std::function<void(ScenixPicture*)>)

class TestPicture : public QObject
{
    Q_OBJECT
private slots:
    // QtTest finds the tests as private slots. It runs initTestCase once before the others, and
    // takes a slot whose name ends in _data as the table for the slot without that ending.
    void initTestCase();
    void defaultsByKind_data();
    void defaultsByKind();
    void loadsFormats_data();
    void loadsFormats();
    void unreadableFilesLeaveNoImage_data();
    void unreadableFilesLeaveNoImage();
    void widthLimit();
    void placementByMode();
    void placementWithBorder();
    void oddBorderWidths();
    void mirrors();
    void greyLevels();
    void opacity();
    void greyAndOpacityRendered();
    void clipShapes();
    void gradientEffect();
    void refreshOncePerChange_data();
    void refreshOncePerChange();
    void refreshMatchesPaintedPipeline_data();
    void refreshMatchesPaintedPipeline();
    void gradientRadiusFromWidth();
    void gradientUnknownTypeOnlyMasks();
    void doubleClick_data();
    void doubleClick();
    void uhfItem();
    void cloneThroughRecord();

private:
    // One directory serves the whole run and is removed, with its files, when the test object is
    // destroyed. File names therefore have to differ between tests: folder.png, for one, is a
    // directory here.
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }
};

void TestPicture::initTestCase()
{
    // A failure here stops the run before the first test, so no fixture is written through the
    // path of a directory that was not created.
    QVERIFY(m_dir.isValid());
}

void TestPicture::defaultsByKind_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("hasPlaceholder");
    QTest::addColumn<bool>("printed");
    // Shapes and sources are given as plain numbers, so the rows hold the enum values themselves
    // in place and not just their names.
    QTest::newRow("file") << 8 << 0 << true << true;
    QTest::newRow("signature") << 11 << 2 << true << true;
    QTest::newRow("fingerprint") << 12 << 3 << true << true;
    QTest::newRow("camera") << 13 << 1 << true << true;
    QTest::newRow("database") << 14 << 4 << true << true;
    QTest::newRow("uhf item") << 16 << 7 << true << false;
    QTest::newRow("other kind") << 2 << 0 << false << true;
}

void TestPicture::defaultsByKind()
{
    QFETCH(int, shape);
    QFETCH(int, source);
    QFETCH(bool, hasPlaceholder);
    QFETCH(bool, printed);
    auto p = makePicture(shape);
    QCOMPARE(int(p->objType()), 3);
    QCOMPARE(int(p->pictureScourceType()), source);
    QCOMPARE(!p->pictureImage().isNull(), hasPlaceholder);
    // Before any refresh the display is the source itself. For the kind without a placeholder both
    // are null, and two null images compare equal.
    QCOMPARE(p->pictureDisplayImage(), p->pictureImage());
    QCOMPARE(p->isPrint(), printed);
    // A new object already counts as modified when it starts with a placeholder. Tests that watch
    // the flag therefore clear it first.
    QCOMPARE(p->isModified(), hasPlaceholder);
    QCOMPARE(int(p->objBorderPenStyle()), int(Qt::NoPen));
    QVERIFY(p->isKeepRatio());
    QVERIFY(p->isReadImgPath());
    QCOMPARE(int(p->pictureMode()), 0);
    QCOMPARE(p->pictureRuleNumDigits(), QStringLiteral("6"));
    QCOMPARE(int(p->gradientPrcssType()), 3);
    QCOMPARE(p->conicalGradientAngle(), 90.0);
    QCOMPARE(p->radialFocalRadius(), 0.2);
}

void TestPicture::loadsFormats_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("writeAs");     // empty: raw bytes below
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QSize>("size");
    QTest::newRow("png") << "a.png" << QByteArray("PNG") << QByteArray() << QSize(30, 20);
    QTest::newRow("jpeg") << "a.jpeg" << QByteArray("JPG") << QByteArray() << QSize(30, 20);
    QTest::newRow("bmp") << "a.bmp" << QByteArray("BMP") << QByteArray() << QSize(30, 20);
    QTest::newRow("tiff") << "a.tif" << QByteArray("TIFF") << QByteArray() << QSize(30, 20);
    // The suffix is wrong here and absent in the next row, so these files load only if the format
    // is found from the content.
    QTest::newRow("png named .jpg") << "b.jpg" << QByteArray("PNG") << QByteArray() << QSize(30, 20);
    QTest::newRow("png without a suffix") << "c" << QByteArray("PNG") << QByteArray() << QSize(30, 20);
    // The bytes contain zeros, so the length must be passed; without it the array would end at the
    // first one. sizeof also counts the closing zero of the literal, hence the - 1.
    QTest::newRow("gif") << "a.gif" << QByteArray() << QByteArray(kRedGif, sizeof kRedGif - 1) << QSize(1, 1);
    QTest::newRow("svg") << "a.svg" << QByteArray()
                         << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'>"
                                       "<rect width='30' height='20' fill='#ff0000'/></svg>")
                         << QSize(30, 20);
}

void TestPicture::loadsFormats()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, writeAs);
    QFETCH(QByteArray, raw);
    QFETCH(QSize, size);
    const QString f = path(file);
    if (writeAs.isEmpty()) {
        // The file object lives only in this branch, so the bytes are flushed and the file closed
        // before loadPicture opens it.
        QFile out(f);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(raw);
    } else {
        QVERIFY(solid(size.width(), size.height(), Qt::red).save(f, writeAs.constData()));
    }
    auto p = makePicture();
    // The placeholder has set the flag. Cleared here, it shows further down that loading a file
    // does not count as a change.
    p->setIsModified(false);
    p->setBoundingRect(QRectF(0, 0, 60, 60));
    p->loadPicture(f);
    QCOMPARE(p->pictureImage().size(), size);
    const QColor c = p->pictureImage().pixelColor(size.width() / 2, size.height() / 2);
    // JPEG is lossy and may shift pure red a little, so the channels are given some room.
    QVERIFY2(c.red() > 230 && c.green() < 30 && c.blue() < 30, qPrintable(c.name()));
    QCOMPARE(p->pictureDisplayImage().size(), size);
    QVERIFY(!p->isModified());
    QVERIFY(!p->pictureScaledRect().isEmpty());
}

void TestPicture::unreadableFilesLeaveNoImage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("text named .png") << "text";
    QTest::newRow("truncated png") << "truncated";
    QTest::newRow("missing file") << "missing";
    QTest::newRow("a directory") << "directory";
    QTest::newRow("empty path") << "empty";
}

void TestPicture::unreadableFilesLeaveNoImage()
{
    QFETCH(QString, kind);
    // Stays empty for the kind "empty", which none of the branches below handles.
    QString f;
    if (kind == "text") {
        f = path("notes.png");
        QFile out(f);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("this is not a picture\n");
    } else if (kind == "truncated") {
        f = path("cut.png");
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        solid(50, 50, Qt::red).save(&buf, "PNG");
        QFile out(f);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The first third keeps the start of the PNG and loses the rest. A decoder may reject such
        // a file or return part of the picture, which is why the null check further down lets this
        // kind pass either way.
        out.write(bytes.left(bytes.size() / 3));
    } else if (kind == "missing") {
        f = path("nowhere/none.png");
    } else if (kind == "directory") {
        f = path("folder.png");
        QVERIFY(QDir().mkpath(f));
    }
    QGraphicsScene scene(0, 0, 100, 100);
    // The scene takes ownership in addItem and deletes the object at the end of the test, so it is
    // held by a plain pointer.
    auto* p = static_cast<ScenixPicture*>(CanvasFactory::factory(OBJ_PICTURE, SHAPE_PICTURE_FILE));
    scene.addItem(p);
    p->setBoundingRect(QRectF(10, 10, 50, 50));
    p->scaleImageRect();
    // The rectangle of the placeholder is kept for comparison: a load that yields no image must
    // leave it as it was.
    const QRectF placed = p->pictureScaledRect();
    p->loadPicture(f);
    QVERIFY(p->pictureImage().isNull() || kind == "truncated");
    if (p->pictureImage().isNull()) {
        QVERIFY(p->pictureDisplayImage().isNull());
        QCOMPARE(p->pictureScaledRect(), placed);   // placement skipped
    }
    // With no image left, the refresh runs without and with a gradient and the scene is painted.
    // No check follows; the calls only have to come through on a null image.
    p->updatePictureDisplayRect();
    p->setGradientPrcssType(QGradient::LinearGradient);
    p->updatePictureDisplayRect();
    render(scene, QSize(100, 100));
}

void TestPicture::widthLimit()
{
    auto p = makePicture();
    const QImage big = solid(4000, 3000, Qt::darkGreen);
    p->setIsModified(false);
    p->setPictureImage(big);
    // The width is limited to 2112 and the height follows in proportion: 3000 * 2112 / 4000 =
    // 1584.
    QCOMPARE(p->pictureImage().size(), QSize(2112, 1584));
    QVERIFY(p->isModified());
    p->setIsModified(false);
    // An image handed over this way keeps its full size and does not set the modified flag, unlike
    // setPictureImage above. A null pointer, further down, clears the picture.
    p->loadPictureFromImage(&big);
    QCOMPARE(p->pictureImage().size(), QSize(4000, 3000));
    QVERIFY(!p->isModified());
    p->loadPictureFromImage(nullptr);
    QVERIFY(p->pictureImage().isNull());

    const QString f = path("wide.png");
    QVERIFY(solid(3000, 100, Qt::red).save(f, "PNG"));
    p->loadPicture(f);
    QCOMPARE(p->pictureImage().width(), 2112);
    QVERIFY(std::abs(p->pictureImage().height() - 70.4) < 1);     // Qt rounds the height
    // Exactly at the limit the width stays as it is.
    QVERIFY(solid(2112, 10, Qt::red).save(f, "PNG"));
    p->loadPicture(f);
    QCOMPARE(p->pictureImage().width(), 2112);
}

void TestPicture::placementByMode()
{
    auto p = makePicture();
    p->setPictureImage(solid(50, 50, Qt::red));
    p->setBoundingRect(QRectF(0, 0, 40, 20));
    // The square picture is fitted to the height of 20 and centred in the width: (40 - 20) / 2 =
    // 10 on the left. setBoundingRect places it at once, without a refresh.
    QCOMPARE(p->pictureScaledRect(), QRectF(10, 0, 20, 20));
    p->setPictureMode(PICTURE_MODE_FILL);
    // Fill mode takes the whole box, with each value rounded to a full pixel: 0.4 to 0, 0.6 to 1,
    // 40.2 to 40 and 19.7 to 20.
    p->setBoundingRect(QRectF(0.4, 0.6, 40.2, 19.7));
    QCOMPARE(p->pictureScaledRect(), QRectF(0, 1, 40, 20));
    // An unknown mode keeps the last placement.
    p->setPictureMode(Picture_Mode(7));
    p->setBoundingRect(QRectF(100, 100, 10, 10));
    QCOMPARE(p->pictureScaledRect(), QRectF(0, 1, 40, 20));
}

void TestPicture::placementWithBorder()
{
    auto p = makePicture();
    p->setPictureImage(solid(50, 50, Qt::red));
    p->setBoundingRect(QRectF(0, 0, 40, 20));
    p->setObjBorderPenStyle(Qt::SolidLine);
    p->setObjBorderWidthPix(2);
    p->setIsKeepRatio(false);
    p->updatePictureDisplayRect();
    // The picture lies inside the border, 2 pixels in on each side, which leaves 40 - 4 by 20 - 4.
    // The outline moves in by half the border only, so a pen of width 2 drawn along it stays
    // within the box.
    QCOMPARE(p->pictureScaledRect(), QRectF(2, 2, 36, 16));
    QCOMPARE(p->pictureOutLineRect(), QRectF(1, 1, 38, 18));

    p->setIsKeepRatio(true);
    p->setPictureImage(solid(100, 50, Qt::red));
    p->setObjBorderPenStyle(Qt::NoPen);
    p->setBoundingRect(QRectF(0, 0, 40, 40));
    p->updatePictureDisplayRect();
    // Twice as wide as high, the picture fills the width of 40 and takes a height of 20, leaving
    // 10 above and below. Without a border the outline is the same rectangle.
    QCOMPARE(p->pictureScaledRect(), QRectF(0, 10, 40, 20));
    QCOMPARE(p->pictureOutLineRect(), QRectF(0, 10, 40, 20));

    // A box smaller than its border gives empty rectangles, never negative ones.
    p->setIsKeepRatio(false);
    p->setObjBorderPenStyle(Qt::SolidLine);
    // Two borders of 8 would leave 10 - 16 = -6, which has to be held at 0.
    p->setObjBorderWidthPix(8);
    p->setBoundingRect(QRectF(0, 0, 10, 10));
    p->updatePictureDisplayRect();
    QCOMPARE(p->pictureScaledRect().size(), QSizeF(0, 0));
}

void TestPicture::oddBorderWidths()
{
    QGraphicsScene scene(0, 0, 60, 40);
    auto* p = static_cast<ScenixPicture*>(CanvasFactory::factory(OBJ_PICTURE, SHAPE_PICTURE_FILE));
    scene.addItem(p);
    p->setPictureImage(solid(40, 20, Qt::red));
    p->setBoundingRect(QRectF(0, 0, 40, 20));
    p->setObjBorderPenStyle(Qt::SolidLine);
    p->setObjBorderWidthPix(1.0);
    p->updateObjOutLineStyle();
    p->setIsKeepRatio(false);
    p->updatePictureDisplayRect();
    QCOMPARE(p->pictureScaledRect(), QRectF(2, 2, 36, 16));     // used as 2
    render(scene, QSize(60, 40));
    QCOMPARE(p->objOutlinePen().width(), 4);                    // and as 4 by the outline
    p->setObjBorderWidthPix(2.0);
    render(scene, QSize(60, 40));
    // An even width is taken as it stands, so 2 stays 2, while the odd width of 1 became 4.
    QCOMPARE(p->objOutlinePen().width(), 2);
}

void TestPicture::mirrors()
{
    auto p = makePicture();
    p->setPictureImage(marked(10, 10));
    p->setIsFlipHorizontal(true);
    p->updatePictureDisplayRect();
    // Pixel 1 now shows source pixel 8, from the blue half. The top row keeps its place, which
    // tells this mirror from the vertical one.
    QCOMPARE(p->pictureDisplayImage().pixelColor(1, 5), QColor(Qt::blue));
    QCOMPARE(p->pictureDisplayImage().pixelColor(1, 0), QColor(Qt::green));
    // One flag is cleared before the other is set. The red found at (1, 5) below shows that the
    // refresh starts from the source and not from the display mirrored before.
    p->setIsFlipHorizontal(false);
    p->setIsFlipVertical(true);
    p->updatePictureDisplayRect();
    QCOMPARE(p->pictureDisplayImage().pixelColor(1, 9), QColor(Qt::green));
    QCOMPARE(p->pictureDisplayImage().pixelColor(1, 5), QColor(Qt::red));
    // The source stays as loaded.
    QCOMPARE(p->pictureImage().pixelColor(1, 0), QColor(Qt::green));
}

void TestPicture::greyLevels()
{
    auto p = makePicture();
    QImage src(3, 1, QImage::Format_ARGB32);
    src.setPixel(0, 0, qRgba(255, 0, 0, 255));
    src.setPixel(1, 0, qRgba(255, 255, 255, 255));
    src.setPixel(2, 0, qRgba(0, 0, 255, 100));
    const QImage g = p->toGray(src);
    QCOMPARE(g.format(), QImage::Format_RGBA8888);
    // Red gives 75 and blue 29, by the weights used in paintedDisplay. The last pixel also shows
    // that alpha passes through unchanged.
    QCOMPARE(g.pixel(0, 0), qRgba(75, 75, 75, 255));
    QCOMPARE(g.pixel(1, 0), qRgba(255, 255, 255, 255));
    QCOMPARE(g.pixel(2, 0), qRgba(29, 29, 29, 100));
    QVERIFY(p->toGray(QImage()).isNull());

    // The object's grey mode greys its display as its own flag does.
    p->setPictureImage(solid(4, 4, Qt::red));
    p->setIsGrayscaleMode(true);
    p->updatePictureDisplayRect();
    QCOMPARE(p->pictureDisplayImage().pixelColor(1, 1), QColor(75, 75, 75));
    QCOMPARE(p->pictureImage().pixelColor(1, 1), QColor(Qt::red));
}

void TestPicture::opacity()
{
    auto p = makePicture();
    QImage src = solid(8, 8, Qt::red);
    src.setPixel(0, 0, qRgba(0, 0, 255, 100));
    p->setPictureImage(src);
    p->setObjOpacity(128);
    p->updatePictureDisplayRect();
    const QImage d = p->pictureDisplayImage();
    QVERIFY(std::abs(qAlpha(d.pixel(4, 4)) - 128) <= 1);
    // Opacity multiplies the alpha a pixel already has: 100 * 128 / 255 is about 50. The margin of
    // 1 allows for rounding.
    QVERIFY(std::abs(qAlpha(d.pixel(0, 0)) - 100 * 128 / 255) <= 1);
    // Only alpha is lowered. Read back without premultiplication, the colour is still full red.
    QCOMPARE(d.pixelColor(4, 4).red(), 255);
    p->setObjOpacity(0);
    p->updatePictureDisplayRect();
    const QImage z = p->pictureDisplayImage();
    for (int y = 0; y < z.height(); ++y)
        for (int x = 0; x < z.width(); ++x)
            QCOMPARE(qAlpha(z.pixel(x, y)), 0);
}

void TestPicture::greyAndOpacityRendered()
{
    QGraphicsScene scene(0, 0, 40, 40);
    auto* p = static_cast<ScenixPicture*>(CanvasFactory::factory(OBJ_PICTURE, SHAPE_PICTURE_FILE));
    scene.addItem(p);
    p->setPictureImage(solid(20, 20, Qt::red));
    p->setBoundingRect(QRectF(10, 10, 20, 20));
    p->setIsGray(true);
    p->setObjOpacity(128);
    p->updatePictureDisplayRect();
    const QImage img = render(scene, QSize(40, 40));
    // Grey 75 at half strength over white.
    const int expected = (75 * 128 + 255 * 127) / 255;
    const QColor c = img.pixelColor(20, 20);
    QVERIFY2(std::abs(c.red() - expected) <= 2 && c.red() == c.green() && c.green() == c.blue(),
             qPrintable(c.name()));
    QCOMPARE(img.pixelColor(5, 5), QColor(Qt::white));
}

void TestPicture::clipShapes()
{
    QGraphicsScene scene(0, 0, 60, 60);
    auto* p = static_cast<ScenixPicture*>(CanvasFactory::factory(OBJ_PICTURE, SHAPE_PICTURE_FILE));
    scene.addItem(p);
    p->setPictureImage(solid(40, 40, Qt::red));
    p->setBoundingRect(QRectF(10, 10, 40, 40));
    p->setObjBorderColor(QColor(Qt::blue).rgb());
    p->setObjBorderPenStyle(Qt::SolidLine);
    p->setObjBorderWidthPix(2);
    p->updateObjOutLineStyle();
    p->updatePictureDisplayRect();

    QImage img = render(scene, QSize(60, 60));
    QCOMPARE(img.pixelColor(30, 30), QColor(Qt::red));

    p->setObjClipShape(CLIP_ELLIPSE);
    img = render(scene, QSize(60, 60));
    QCOMPARE(img.pixelColor(30, 30), QColor(Qt::red));
    // The ellipse has its centre at (30, 30) and a radius of 20. The point lies 17 off in both
    // directions, about 24 from the centre, so it is outside though still in the box.
    QCOMPARE(img.pixelColor(13, 13), QColor(Qt::white));       // outside the ellipse

    p->setObjClipShape(CLIP_POLYGON);
    // Four corners from angle 0 give a diamond that reaches 20 from the centre along the axes.
    // (14, 14) is 16 + 16 = 32 away measured along them, well outside.
    p->setObjPolygonNum(4);
    p->setObjPolygonStartAngle(0);
    img = render(scene, QSize(60, 60));
    QCOMPARE(img.pixelColor(30, 30), QColor(Qt::red));
    QCOMPARE(img.pixelColor(14, 14), QColor(Qt::white));       // a diamond leaves the corners

    // A corner count from a damaged document draws a circle.
    p->setObjPolygonNum(INT_MAX);
    img = render(scene, QSize(60, 60));
    QCOMPARE(img.pixelColor(30, 30), QColor(Qt::red));
    QCOMPARE(img.pixelColor(13, 13), QColor(Qt::white));

    // An unknown clip shape lets nothing through, so neither the picture nor its border may leave
    // a mark on the white page.
    p->setObjClipShape(ClipPath_Shape(5));
    img = render(scene, QSize(60, 60));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            QVERIFY(img.pixel(x, y) == qRgb(255, 255, 255));
}

void TestPicture::refreshOncePerChange_data()
{
    QTest::addColumn<std::function<void(ScenixPicture*)>>("change");
    using F = std::function<void(ScenixPicture*)>;
    // Each row holds one change, which refreshOncePerChange applies to an object already refreshed
    // and to a new one. A setting the refresh fails to notice would make the two displays differ.
    QTest::newRow("geometry only") << F([](ScenixPicture* p) { p->setBoundingRect(QRectF(0, 0, 30, 20)); });
    QTest::newRow("opacity") << F([](ScenixPicture* p) { p->setObjOpacity(90); });
    QTest::newRow("mirror") << F([](ScenixPicture* p) { p->setIsFlipVertical(true); });
    // The common setup turns grey on, so the change here is to turn it off.
    QTest::newRow("grey") << F([](ScenixPicture* p) { p->setIsGray(false); });
    QTest::newRow("grey mode") << F([](ScenixPicture* p) { p->setIsGrayscaleMode(true); });
    QTest::newRow("gradient off") << F([](ScenixPicture* p) { p->setGradientPrcssType(QGradient::NoGradient); });
    QTest::newRow("gradient colour") << F([](ScenixPicture* p) { p->setGradientPrcssEndColor(Qt::blue); });
    QTest::newRow("gradient geometry") << F([](ScenixPicture* p) { p->setLinearGradientEndY(0.2); });
    QTest::newRow("gradient start colour") << F([](ScenixPicture* p) { p->setGradientPrcssStartColor(Qt::red); });
    QTest::newRow("gradient kind") << F([](ScenixPicture* p) { p->setGradientPrcssType(QGradient::ConicalGradient); });
    QTest::newRow("new image") << F([](ScenixPicture* p) { p->setPictureImage(marked(12, 12)); });
    QTest::newRow("new image, other size") << F([](ScenixPicture* p) { p->setPictureImage(marked(20, 7)); });
    // The same image loaded again resets the display to it: the next
    // refresh must not take the reset display for the finished one.
    QTest::newRow("same image again") << F([](ScenixPicture* p) {
        // The copy shares its pixels with the object's own image, so the object is handed the very
        // data it already holds.
        const QImage same = p->pictureImage();
        p->loadPictureFromImage(&same);
    });
    // The yellow image is 12 by 12 like the source, so the size does not give away that the
    // display was replaced.
    QTest::newRow("display set from outside")
        << F([](ScenixPicture* p) { p->setPictureDisplayImage(solid(12, 12, Qt::yellow)); });
}

void TestPicture::refreshOncePerChange()
{
    QFETCH(std::function<void(ScenixPicture*)>, change);
    // Mirror, grey, opacity and gradient are all switched on, so a change to one is tested
    // together with the others.
    auto setUp = [](ScenixPicture* p) {
        p->setPictureImage(marked(12, 12));
        p->setBoundingRect(QRectF(0, 0, 24, 24));
        p->setIsFlipHorizontal(true);
        p->setIsGray(true);
        p->setObjOpacity(200);
        p->setGradientPrcssType(QGradient::LinearGradient);
    };
    auto p = makePicture();
    setUp(p.get());
    p->updatePictureDisplayRect();
    // Nothing changed: the display image is the one already made.
    const QImage first = p->pictureDisplayImage();
    // first keeps a hold on the pixels, so writing into the display would detach it and give it a
    // new key. Equal keys therefore mean that the work was not repeated, which comparing pixels
    // could not show.
    p->updatePictureDisplayRect();
    QCOMPARE(p->pictureDisplayImage().cacheKey(), first.cacheKey());

    // After a change the refresh gives what a fresh object with the final
    // settings gives.
    change(p.get());
    p->updatePictureDisplayRect();
    // The new object is refreshed only once, after the change, so it has no earlier result to
    // reuse.
    auto fresh = makePicture();
    setUp(fresh.get());
    change(fresh.get());
    fresh->updatePictureDisplayRect();
    QCOMPARE(p->pictureDisplayImage(), fresh->pictureDisplayImage());
}

void TestPicture::refreshMatchesPaintedPipeline_data()
{
    QTest::addColumn<bool>("flipH");
    QTest::addColumn<bool>("flipV");
    QTest::addColumn<bool>("grey");
    QTest::addColumn<int>("opacity");
    QTest::addColumn<int>("gradient");
    QTest::newRow("as loaded") << false << false << false << 255 << int(QGradient::NoGradient);
    QTest::newRow("mirrored, translucent") << true << false << false << 77 << int(QGradient::NoGradient);
    QTest::newRow("upside down, grey") << false << true << true << 255 << int(QGradient::NoGradient);
    QTest::newRow("all, invisible") << true << true << true << 0 << int(QGradient::NoGradient);
    QTest::newRow("linear") << true << false << true << 200 << int(QGradient::LinearGradient);
    QTest::newRow("linear, colour") << false << false << false << 255 << int(QGradient::LinearGradient);
    QTest::newRow("conical") << false << true << false << 130 << int(QGradient::ConicalGradient);
    // 7 is no QGradient type. The picture is still dithered and put on white, but no gradient
    // colours it.
    QTest::newRow("unknown kind") << false << false << false << 180 << 7;
}

// The refresh works on scan lines, in bands; it gives what the painter gave
// step by step, on a picture taller than one band.
void TestPicture::refreshMatchesPaintedPipeline()
{
    QFETCH(bool, flipH);
    QFETCH(bool, flipV);
    QFETCH(bool, grey);
    QFETCH(int, opacity);
    QFETCH(int, gradient);
    // The odd width matters with RGB888: a row of 331 * 3 = 993 bytes is padded to 996, so code
    // that takes the rows as one unbroken run would drift.
    const QImage src = noisy(331, 517);
    auto p = makePicture();
    p->setPictureImage(src);
    // The box has no part in the display image, which keeps the size of the source; the comparison
    // fails if it does not.
    p->setBoundingRect(QRectF(0, 0, 60, 90));
    p->setIsFlipHorizontal(flipH);
    p->setIsFlipVertical(flipV);
    p->setIsGray(grey);
    p->setObjOpacity(opacity);
    // The whole record is read and only the type changed, so the object and paintedDisplay work
    // from the same colours and geometry.
    _PictureGradientParameters g = p->gradientPrcssParam();
    g.gradientPrcssType = gradient;
    p->setGradientPrcssParam(g);
    p->updatePictureDisplayRect();
    const QImage expected = paintedDisplay(src, flipH, flipV, grey, opacity, g);
    const int distance = channelDistance(p->pictureDisplayImage(), expected);
    // One step of rounding per channel is allowed. A wrong size or format comes back as 256 and
    // fails too.
    QVERIFY2(distance <= 1, qPrintable(QString::number(distance)));
}

void TestPicture::gradientEffect()
{
    auto p = makePicture();
    QImage src = solid(100, 100, Qt::black);
    // The top 20 rows are light and the rest dark. The temporary painter ends with the statement,
    // before the image is handed on.
    QPainter(&src).fillRect(0, 0, 100, 20, Qt::white);
    p->setPictureImage(src);
    p->updatePictureDisplayRect();
    const QImage plain = p->pictureDisplayImage();

    // Type 3 (none) leaves the display as the pipeline made it.
    p->setGradientPrcssType(QGradient::NoGradient);
    p->updatePictureDisplayRect();
    QCOMPARE(p->pictureDisplayImage(), plain);

    // A setter alone does not re-apply anything.
    p->setGradientPrcssType(QGradient::LinearGradient);
    QCOMPARE(p->pictureDisplayImage(), plain);
    p->updatePictureDisplayRect();
    const QImage g = p->pictureDisplayImage();
    QCOMPARE(g.format(), QImage::Format_RGB888);
    QCOMPARE(g.size(), QSize(100, 100));
    // Dark parts run from white at the top left to black at the bottom right;
    // light parts are white.
    QVERIFY(qGray(g.pixel(1, 50)) > qGray(g.pixel(50, 60)));
    // Between opposite corners of the 100 by 100 picture the gradient has run (x + y) / 200 of its
    // way: about 0.26 at (1, 50), 0.55 at (50, 60) and 0.98 at (98, 98).
    QVERIFY(qGray(g.pixel(50, 60)) > qGray(g.pixel(98, 98)));
    QVERIFY(qGray(g.pixel(98, 98)) < 20);
    QCOMPARE(g.pixelColor(90, 5), QColor(Qt::white));

    // With both ends red the position no longer matters: every dark dot must be exactly red, while
    // the light rows stay white.
    p->setGradientPrcssStartColor(Qt::red);
    p->setGradientPrcssEndColor(Qt::red);
    p->updatePictureDisplayRect();
    QCOMPARE(p->pictureDisplayImage().pixelColor(50, 60), QColor(Qt::red));
    QCOMPARE(p->pictureDisplayImage().pixelColor(90, 5), QColor(Qt::white));

    // The geometry values take effect at the next refresh.
    p->setGradientPrcssStartColor(Qt::white);
    p->setGradientPrcssEndColor(Qt::black);
    p->updatePictureDisplayRect();
    const QImage before = p->pictureDisplayImage();
    // The ends change places, so white now starts at the bottom right. The display must stay as it
    // was until the refresh, after which (98, 98) is nearly white.
    p->setLinearGradientStartX(1.0);
    p->setLinearGradientStartY(1.0);
    p->setLinearGradientEndX(0.0);
    p->setLinearGradientEndY(0.0);
    QCOMPARE(p->pictureDisplayImage(), before);
    p->updatePictureDisplayRect();
    QVERIFY(qGray(p->pictureDisplayImage().pixel(98, 98)) > 200);
}

void TestPicture::gradientRadiusFromWidth()
{
    auto p = makePicture();
    p->setPictureImage(solid(200, 100, Qt::black));
    _PictureGradientParameters g = p->gradientPrcssParam();
    g.gradientPrcssType = QGradient::RadialGradient;
    p->setIsModified(false);
    p->setGradientPrcssParam(g);
    QVERIFY(p->isModified());
    p->updatePictureDisplayRect();
    const QImage d = p->pictureDisplayImage();
    // Centre radius 100 (half the width), focal radius 40: a third of the way
    // out at 60 pixels. Taken from the height it would already be black.
    QCOMPARE(d.pixelColor(100, 50), QColor(Qt::white));
    // The pixel is 60 from the centre, and (60 - 40) / (100 - 40) is a third of the way from white
    // to black, about 170. With the radii taken from the height, 50 and 20, it would lie beyond
    // the end.
    const int mid = qGray(d.pixel(160, 50));
    QVERIFY2(mid > 120 && mid < 220, qPrintable(QString::number(mid)));

    // Geometry from a damaged document is drawn, not a crash in the painter.
    const double inf = std::numeric_limits<double>::infinity();
    const std::function<void(_PictureGradientParameters&)> wild[] = {
        [&](_PictureGradientParameters& w) { w.radialCenterRadius = inf; },
        [&](_PictureGradientParameters& w) { w.radialFocalRadius = -1e300; },
        [&](_PictureGradientParameters& w) { w.radialGradientFocalX = std::nan(""); },
        [&](_PictureGradientParameters& w) { w.radialGradientCenterY = -inf; },
    };
    for (const auto& spoil : wild) {
        // Every round starts from the good values, so one field is spoiled at a time. Only the
        // size of the result is checked; what such geometry draws is left open.
        _PictureGradientParameters w = g;
        spoil(w);
        p->setGradientPrcssParam(w);
        p->updatePictureDisplayRect();
        QCOMPARE(p->pictureDisplayImage().size(), QSize(200, 100));
    }
}

void TestPicture::gradientUnknownTypeOnlyMasks()
{
    auto p = makePicture();
    QImage src = solid(20, 20, Qt::black);
    QPainter(&src).fillRect(10, 0, 10, 20, Qt::white);
    p->setPictureImage(src);
    _PictureGradientParameters g = p->gradientPrcssParam();
    g.gradientPrcssType = 7;
    p->setGradientPrcssParam(g);
    p->updatePictureDisplayRect();
    const QImage d = p->pictureDisplayImage();
    // The format shows that the effect did run. Black stays black and white stays white, so no
    // gradient colour was laid over the masked picture.
    QCOMPARE(d.format(), QImage::Format_RGB888);
    QCOMPARE(d.pixelColor(3, 10), QColor(Qt::black));
    QCOMPARE(d.pixelColor(15, 10), QColor(Qt::white));
}

void TestPicture::doubleClick_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("signal");
    QTest::newRow("file") << 8 << "requestOpenFileDlg";
    QTest::newRow("signature") << 11 << "requestOpenSignature";
    QTest::newRow("fingerprint") << 12 << "requestOpenFingerprint";
    QTest::newRow("camera") << 13 << "requestOpenCamera";
    QTest::newRow("uhf item") << 16 << "requestOpenUHFRFID";
    // An empty name matches none of the signals, so for this kind all the spies must stay at zero.
    QTest::newRow("database") << 14 << "";
}

void TestPicture::doubleClick()
{
    QFETCH(int, shape);
    QFETCH(QString, signal);
    QGraphicsScene scene;
    auto* p = static_cast<ScenixPicture*>(CanvasFactory::factory(OBJ_PICTURE, CanvasShape(shape)));
    scene.addItem(p);
    const QStringList all{"requestOpenFileDlg", "requestOpenSignature", "requestOpenFingerprint",
                          "requestOpenCamera", "requestOpenUHFRFID"};
    // A QSignalSpy cannot be copied, so the list holds shared pointers to them.
    QList<QSharedPointer<QSignalSpy>> spies;
    for (const QString& s : all) {
        // The leading 2 is the mark that Qt's SIGNAL macro puts before a signature; it is added by
        // hand because the name is known only at run time.
        const QByteArray sig = "2" + s.toLatin1() + "(ScenixPicture*)";
        spies.append(QSharedPointer<QSignalSpy>::create(p, sig.constData()));
    }
    QGraphicsSceneMouseEvent ev(QEvent::GraphicsSceneMouseDoubleClick);
    ev.setButton(Qt::LeftButton);
    // The event goes straight to the item, so neither a view nor a mouse position is needed.
    scene.sendEvent(p, &ev);
    for (int i = 0; i < all.size(); ++i) {
        // The expected signal must come exactly once and the others not at all, so a kind that
        // also asks for a second dialog fails.
        QCOMPARE(spies[i]->count(), all[i] == signal ? 1 : 0);
        if (all[i] == signal)
            QCOMPARE(spies[i]->first().first().value<ScenixPicture*>(), p);
    }
}

void TestPicture::uhfItem()
{
    auto p = makePicture(SHAPE_UHF_RFID);
    QVERIFY(!p->isPrint());
    QVERIFY(!p->isEpcCheck() && !p->isUserCheck());
    QCOMPARE(int(p->epcSourceType()), 0);
    QCOMPARE(int(p->userSourceType()), 0);
    QVERIFY(p->epcWriteArray().isEmpty() && p->userWriteArray().isEmpty());
    QCOMPARE(p->epcCounterText(), QStringLiteral("0"));
    QCOMPARE(p->userCounterText(), QStringLiteral("0"));
    QCOMPARE(p->epcCounterDigits(), 6);
    QCOMPARE(p->userCounterDigits(), 6);

    // A copy of the settings before any change. The user fields are changed next, and the epc
    // fields must then equal the copy, so a setter that writes to the wrong group is caught.
    const _PictureProperties before = p->pictureProperties();
    p->setIsModified(false);
    p->setIsUserCheck(true);
    QVERIFY(p->isModified());
    p->setUserSourceType(UHF_SOURCE_DATABASE);
    p->setUserWriteArray(QByteArray::fromHex("a1b2"));
    p->setUserDateTimeFormat(QStringLiteral("yyMMdd"));
    p->setUserDateTime(QStringLiteral("240611"));
    p->setUserCounterDigits(8);
    p->setUserCounterText(QStringLiteral("12"));
    p->setIsUserCounterHexData(true);
    p->setUserTableName(QStringLiteral("Info_staff"));
    p->setUserFiledName(QStringLiteral("tag"));
    p->setIsUserDBHexData(true);
    const _PictureProperties after = p->pictureProperties();
    QCOMPARE(after.isEpcCheck, before.isEpcCheck);
    QCOMPARE(after.epcSourceType, before.epcSourceType);
    QCOMPARE(after.epcWriteArray, before.epcWriteArray);
    QCOMPARE(after.epcCounterDigits, before.epcCounterDigits);
    QCOMPARE(after.epcTableName, before.epcTableName);
    QCOMPARE(after.isEpcDBHexData, before.isEpcDBHexData);

    // Now the other way round: the epc fields change and the user fields must keep the values
    // given above. The 4 is the number behind UHF_SOURCE_DATABASE.
    p->setIsEpcCheck(true);
    p->setEpcSourceType(UHF_SOURCE_COUNTER);
    p->setEpcCounterText(QStringLiteral("99"));
    QCOMPARE(p->userCounterText(), QStringLiteral("12"));
    QCOMPARE(int(p->userSourceType()), 4);
    QVERIFY(p->isUserDBHexData());
}

void TestPicture::cloneThroughRecord()
{
    auto a = makePicture(SHAPE_UHF_RFID);
    a->setPictureImage(marked(12, 8));
    a->setIsFlipVertical(true);
    a->setPictureTable(QStringLiteral("t"));
    a->setRialFocalRadius(0.3);
    a->setIsEpcCheck(true);
    a->setEpcWriteArray(QByteArray::fromHex("0102"));
    a->setUserFiledName(QStringLiteral("f"));
    // The refresh makes the display differ from the source, with the green row at the bottom. The
    // copy is not refreshed, so its display has to come over in the record itself.
    a->updatePictureDisplayRect();
    auto b = makePicture(SHAPE_PICTURE_FILE);
    b->setIsModified(false);
    b->setPictureProperties(a->pictureProperties());
    QVERIFY(b->isModified());
    QCOMPARE(b->pictureImage(), a->pictureImage());
    QCOMPARE(b->pictureDisplayImage(), a->pictureDisplayImage());
    QVERIFY(b->isFlipVertical());
    QCOMPARE(b->pictureTable(), QStringLiteral("t"));
    QCOMPARE(b->radialFocalRadius(), 0.3);
    QVERIFY(b->isEpcCheck());
    QCOMPARE(b->epcWriteArray(), QByteArray::fromHex("0102"));
    QCOMPARE(b->userFiledName(), QStringLiteral("f"));
    // The source type travels in the record as well: the copy was made as a file picture, with
    // source 0, and now reports 7.
    QCOMPARE(int(b->pictureScourceType()), 7);
}

// The macro supplies main() with an application object, which QPixmap and the graphics scenes need
// before they can be used.
QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
