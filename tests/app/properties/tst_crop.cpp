/*
 * Checks the crop widget and its dialog by setting a rectangle in widget pixels, or dragging one
 * with synthetic mouse events, then reading back the rectangle or the image it cuts. The picture
 * is scaled to fit the widget and centred, so expected cuts follow from that scale and offset. The
 * data-driven slots take rows from their _data partners, and the cut itself is compared pixel by
 * pixel with ImageMagick's convert, which has to be installed. Each slot builds its own widgets,
 * so the slots do not depend on their order.
 */
#include <QMouseEvent>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "properties/sources/CropWidget.h"
#include "properties/sources/ImageCropper.h"

namespace {

// Delivers one event synchronously, so the widget has reacted by the time this returns. A move
// names no button as its cause, but still reports the left one as held, while a release reports
// nothing held any more.
void mouse(ImageCropper* c, QEvent::Type type, const QPoint& pos)
{
    QMouseEvent e(type, pos, pos, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(c, &e);
}

// Path points are absolute widget positions, not offsets. The pointer is first moved to the start,
// so the cropper has seen the position before the press arrives there.
void drag(ImageCropper* c, const QPoint& from, const QList<QPoint>& path)
{
    mouse(c, QEvent::MouseMove, from);
    mouse(c, QEvent::MouseButtonPress, from);
    for (const QPoint& p : path)
        mouse(c, QEvent::MouseMove, p);
    // The release happens where the pointer last was, so it adds no movement of its own; an empty
    // path gives a plain click.
    mouse(c, QEvent::MouseButtonRelease, path.isEmpty() ? from : path.last());
}

// A picture whose every pixel differs from its neighbours.
QImage pattern(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgba((x * 7) & 255, (y * 5) & 255, (x + y) & 255, 255));
    return img;
}

} // namespace

class TestCrop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void proportion_data();
    void proportion();
    void zones_data();
    void zones();
    void drags();
    void lockedDrag();
    void sizeTextAndFirstPaint();
    void cutMatchesImageMagick();
    void leftOfImageIsZero();
    void nothingToCrop();
    void dialog();
};

// The shorter side of the rectangle stays and the longer one is recomputed. In the wide 400x300
// rectangle the height stays, so 300 * 85 / 54 = 472.2 wide; in the tall 300x400 one the width
// stays, so 300 * 54 / 85 = 190.6 high. The square lock ignores the item's proportion.
void TestCrop::proportion_data()
{
    QTest::addColumn<QSizeF>("rect");
    QTest::addColumn<QSizeF>("item");
    QTest::addColumn<bool>("square");
    QTest::addColumn<QSizeF>("expected");
    QTest::newRow("wide item") << QSizeF(400, 300) << QSizeF(85, 54) << false << QSizeF(472.2, 300);
    QTest::newRow("tall item") << QSizeF(400, 300) << QSizeF(54, 85) << false << QSizeF(190.6, 300);
    QTest::newRow("tall rect") << QSizeF(300, 400) << QSizeF(85, 54) << false << QSizeF(300, 190.6);
    QTest::newRow("square") << QSizeF(400, 300) << QSizeF(85, 54) << true << QSizeF(300, 300);
}

void TestCrop::proportion()
{
    QFETCH(QSizeF, rect);
    QFETCH(QSizeF, item);
    QFETCH(bool, square);
    QFETCH(QSizeF, expected);
    ImageCropper c;
    c.setCroppingRect(QRectF(QPointF(20, 30), rect));
    c.setProportion(item);
    if (square)
        c.setProportionEqualWH(true);
    else
        c.setProportionFixed(true);
    const QRectF r = c.croppingRect();
    // The corner must not move: the lock resizes towards the right and the bottom.
    QCOMPARE(r.topLeft(), QPointF(20, 30));
    // The expected sizes are given to one decimal, so both sides are compared in rounded tenths.
    QCOMPARE(qRound(r.width() * 10), qRound(expected.width() * 10));
    QCOMPARE(qRound(r.height() * 10), qRound(expected.height() * 10));
}

// The points refer to the rectangle in zones(), which spans 100 to 300 across and 100 to 250 down.
// The bands lie inside the border: 109 and 291 are 9 pixels in and still count as edges, while 95
// is already outside. A corner wins over the two edges that meet there, and the border itself
// belongs to the rectangle.
void TestCrop::zones_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("zone");
    QTest::newRow("5 inside top-left") << QPointF(105, 105) << int(ImageCropper::TopLeft);
    QTest::newRow("on the corner") << QPointF(100, 100) << int(ImageCropper::TopLeft);
    QTest::newRow("5 outside") << QPointF(95, 95) << int(ImageCropper::Outside);
    QTest::newRow("bottom-left") << QPointF(104, 249) << int(ImageCropper::BottomLeft);
    QTest::newRow("top-right") << QPointF(296, 101) << int(ImageCropper::TopRight);
    QTest::newRow("bottom-right") << QPointF(300, 250) << int(ImageCropper::BottomRight);
    QTest::newRow("left") << QPointF(109, 170) << int(ImageCropper::Left);
    QTest::newRow("right") << QPointF(291, 170) << int(ImageCropper::Right);
    QTest::newRow("top") << QPointF(200, 100) << int(ImageCropper::Top);
    QTest::newRow("bottom") << QPointF(200, 241) << int(ImageCropper::Bottom);
    QTest::newRow("inside") << QPointF(200, 170) << int(ImageCropper::Inside);
}

void TestCrop::zones()
{
    QFETCH(QPointF, point);
    QFETCH(int, zone);
    QCOMPARE(int(ImageCropper::hitZone(QRectF(100, 100, 200, 150), point)), zone);
}

void TestCrop::drags()
{
    ImageCropper c;
    c.resize(600, 600);
    const QRectF start(100, 100, 200, 150);
    c.setCroppingRect(start);
    // The corner follows the pointer's offset of +30 and -10, so 200x150 becomes 230x140.
    drag(&c, QPoint(300, 250), {QPoint(330, 240)});
    QCOMPARE(c.croppingRect(), QRectF(100, 100, 230, 140));

    c.setCroppingRect(start);
    // The first move leaves a width of 50. The second would take the right edge past the left one,
    // to -50, so the width stays at 50 instead of flipping.
    drag(&c, QPoint(300, 175), {QPoint(150, 175), QPoint(50, 175)});
    QCOMPARE(c.croppingRect(), QRectF(100, 100, 50, 150));

    c.setCroppingRect(start);
    // Dragging from the middle moves the whole rectangle by (-250, 330), and it may leave the
    // 600x600 widget.
    drag(&c, QPoint(200, 170), {QPoint(-50, 500)});
    QCOMPARE(c.croppingRect(), QRectF(-150, 430, 200, 150));

    c.setCroppingRect(start);
    // A press outside grabs nothing, so the rectangle stays as it was.
    drag(&c, QPoint(95, 95), {QPoint(50, 50)});
    QCOMPARE(c.croppingRect(), start);
    // The press is 5 pixels inside the corner, and the corner moves by the pointer's offset (10,
    // 20) instead of jumping to the pointer. The opposite corner stays at (300, 250).
    drag(&c, QPoint(105, 105), {QPoint(115, 125)});
    QCOMPARE(c.croppingRect(), QRectF(110, 120, 190, 130));
}

void TestCrop::lockedDrag()
{
    ImageCropper c;
    c.resize(600, 600);
    c.setCroppingRect(QRectF(100, 100, 200, 200));
    c.setProportionEqualWH(true);
    // The pointer moves 40 across and only 10 down; under the square lock the width leads and the
    // height follows, so both become 240.
    drag(&c, QPoint(300, 300), {QPoint(340, 310)});
    QCOMPARE(c.croppingRect(), QRectF(100, 100, 240, 240));
    // This starts from the previous result, whose bottom edge is at 340. Pulling that edge up by
    // 20 shrinks the width as well.
    drag(&c, QPoint(200, 340), {QPoint(200, 320)});
    QCOMPARE(c.croppingRect(), QRectF(100, 100, 220, 220));
}

void TestCrop::sizeTextAndFirstPaint()
{
    ImageCropper c;
    c.resize(600, 480);
    c.setImage(pattern(1000, 800));
    // Until the first paint there is no rectangle, and the cut is then the whole picture.
    QVERIFY(c.croppingRect().isNull());
    QCOMPARE(c.croppedImage().size(), QSize(1000, 800));
    // grab() renders the widget, which counts as its first paint and sets the rectangle to the
    // scaled picture: 1000x800 at 0.6 is 600x480.
    c.grab();
    QCOMPARE(c.croppingRect(), QRectF(0, 0, 600, 480));
    QCOMPARE(c.sizeText(), QStringLiteral("1000x800"));
    // A new image keeps the rectangle in widget pixels.
    c.setImage(pattern(500, 400));
    QCOMPARE(c.croppingRect(), QRectF(0, 0, 600, 480));
}

// Compares the cut with convert's for the same area. PNG keeps the pixels exactly, so the two
// results can be required to be identical.
void TestCrop::cutMatchesImageMagick()
{
    QTemporaryDir dir;
    const QImage source = pattern(1000, 800);
    const QString in = dir.filePath(QStringLiteral("in.png"));
    const QString out = dir.filePath(QStringLiteral("out.png"));
    QVERIFY(source.save(in));
    ImageCropper c;
    c.resize(600, 600);
    c.setImage(source);
    // Scaled to 600 x 480, 60 pixels down; 5/3 image pixels per pixel.
    c.setCroppingRect(QRectF(60, 120, 300, 240));
    // Across, 60 * 5/3 = 100; down, the 60 pixel offset comes off first, so (120 - 60) * 5/3 =
    // 100.
    QCOMPARE(c.rectInImage().toRect(), QRect(100, 100, 500, 400));
    // Both cuts are brought to one format, because images in different formats do not compare
    // equal.
    const QImage ours = c.croppedImage().convertToFormat(QImage::Format_ARGB32);
    QProcess convert;
    convert.start(QStringLiteral("convert"), {in, QStringLiteral("-crop"), QStringLiteral("500x400+100+100"),
                                             QStringLiteral("+repage"), out});
    // There is no time limit; false here also covers a program that could not be started.
    QVERIFY2(convert.waitForFinished(-1), "ImageMagick's convert is needed");
    QCOMPARE(convert.exitCode(), 0);
    const QImage theirs = QImage(out).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(ours.size(), theirs.size());
    QVERIFY(ours == theirs);
}

// The 300x300 picture is shown at twice its size, so the rectangle from -20 to 80 covers picture
// columns -10 to 40. The cut keeps its full 50x50 size: ten columns of zero pixels, then picture
// column 0 at x = 10.
void TestCrop::leftOfImageIsZero()
{
    ImageCropper c;
    c.resize(600, 600);
    c.setImage(pattern(300, 300));
    c.setCroppingRect(QRectF(-20, 0, 100, 100));
    const QImage cut = c.croppedImage();
    QCOMPARE(cut.size(), QSize(50, 50));
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 10; ++x)
            QCOMPARE(cut.pixel(x, y), 0u);
        QCOMPARE(cut.pixel(10, y), pattern(300, 300).pixel(0, y));
    }
}

void TestCrop::nothingToCrop()
{
    ImageCropper empty;
    empty.resize(600, 600);
    empty.setCroppingRect(QRectF(0, 0, 10, 10));
    QVERIFY(empty.croppedImage().isNull());
    // Painting without a picture has to work too.
    empty.grab();

    ImageCropper flat;
    flat.setImage(pattern(10, 10));
    // resize() respects the minimum size, so that has to go first for the widget to become 0x0,
    // where no scale exists.
    flat.setMinimumSize(0, 0);
    flat.resize(0, 0);
    flat.setCroppingRect(QRectF(0, 0, 5, 5));
    QVERIFY(flat.croppedImage().isNull());

    // An item without area gives no proportion to keep.
    CropWidget dialog(nullptr, pattern(10, 10), 0, 0);
    QCOMPARE(dialog.cropper()->proportion(), QSizeF(1, 1));
    // The fit button still locks the proportion, here the 1x1 fallback.
    dialog.fitButton()->setChecked(true);
    QVERIFY(dialog.cropper()->isProportionFixed());
}

void TestCrop::dialog()
{
    CropWidget dialog(nullptr, pattern(200, 100), 85, 54);
    ImageCropper* c = dialog.cropper();
    // Custom is the initial choice and means neither lock; the three buttons exclude one another,
    // so each switch must also release the lock set before it.
    QVERIFY(dialog.customButton()->isChecked());
    QVERIFY(!c->isProportionFixed() && !c->isProportionEqualWH());
    dialog.squareButton()->setChecked(true);
    QVERIFY(c->isProportionEqualWH());
    dialog.fitButton()->setChecked(true);
    QVERIFY(c->isProportionFixed() && !c->isProportionEqualWH());
    dialog.customButton()->setChecked(true);
    QVERIFY(!c->isProportionFixed() && !c->isProportionEqualWH());
    // The result stays null until crop() stores it and accepts the dialog. The dialog is never
    // shown here, so the result is the whole picture.
    QVERIFY(dialog.imageCopy().isNull());
    dialog.crop();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.imageCopy().size(), QSize(200, 100));
}

QTEST_MAIN(TestCrop)
#include "tst_crop.moc"
