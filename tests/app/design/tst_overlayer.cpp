// Overlay layers: letters, the sheet over the faded layer below, the one-bit
// bitmap for the printer, and a layer over a layer that stays idle.
#include <QGraphicsView>
#include <QtTest>

#include "design/face/AddCommand.h"
#include "design/face/Overlayer.h"
#include "face_fixture.h"

namespace {

// Counts the refresh requests and passes each one on to the base class, so the layer keeps its
// normal behaviour while a test reads how often it was asked.
class CountingLayer : public Overlayer
{
public:
    using Overlayer::Overlayer;
    int refreshes = 0;
    void refreshUnderLayerImage() override
    {
        ++refreshes;
        Overlayer::refreshUnderLayerImage();
    }
};

int blackPixels(const QImage& image)
{
    // In RGB32 each pixel is one QRgb, so the same scan works for a one-bit bitmap and for a
    // full-colour sheet. Grey values below 128 count as black.
    const QImage mono = image.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < mono.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(mono.constScanLine(y));
        for (int x = 0; x < mono.width(); ++x)
            n += qGray(line[x]) < 128;
    }
    return n;
}

ScenixPrototype* addBlackBox(Canvas* face, const QRectF& mm)
{
    // The rectangle is in millimetres; on a scene of 856 x 539.8 a 20 mm side covers 200 units.
    ScenixPrototype* o = makeObject(face, OBJ_SHAPE, SHAPE_RECT, mm);
    face->objManage()->pushCommand(new AddCommand(o, face));
    o->setObjBrushStyle(Qt::SolidPattern);
    o->setObjBrushColor(QColor(Qt::black).rgba());
    // Without a border pen the black area is the filled rectangle alone, which lets a test work
    // out the expected pixel count from the size in millimetres.
    o->setObjBorderPenStyle(Qt::NoPen);
    o->updateObjFillStyle();
    o->updateObjOutLineStyle();
    return o;
}

}

class TestOverlayer : public QObject
{
    Q_OBJECT

private slots:
    void letters()
    {
        const QStringList letters = {"P", "O", "UV", "H", "I", "S", "F", "W"};
        // Types count from 1 and the list from 0, so type 3 pairs with "UV". Both directions are
        // checked, which keeps the two lookups inverse to each other.
        for (int type = 1; type <= 8; ++type) {
            QCOMPARE(layerLetterOfType(type), letters.at(type - 1));
            QCOMPARE(layerTypeOfLetter(letters.at(type - 1)), type);
        }
        // A type past 8 gives an empty letter and an unknown letter gives type 0. The letter
        // lookup is case-sensitive: "uv" finds nothing.
        QCOMPARE(layerLetterOfType(9), QString());
        QCOMPARE(layerTypeOfLetter("uv"), 0);
        // Setting up the letters after lookups have already worked must not shift or duplicate
        // them: type 8 is still "W".
        initLayerTypeLetters();
        QCOMPARE(layerLetterOfType(8), QString("W"));
        Overlayer layer(3);
        QCOMPARE(overlayerLetter(&layer), QString("UV"));
    }

    void newLayer()
    {
        Overlayer layer(1);
        layer.setSceneRect(0, 0, 856, 539.8);
        QVERIFY(!layer.isSelected());
        QCOMPARE(layer.underLayer(), nullptr);
        QVERIFY(layer.objManage()->isOverlayer());
        const QImage sheet = layer.toImage();
        // The sheet has whole pixels, so the scene height of 539.8 is rounded up to 540.
        QCOMPARE(sheet.size(), QSize(856, 540));
        QCOMPARE(sheet.format(), QImage::Format_RGB888);
        QCOMPARE(sheet.pixelColor(428, 270), QColor(Qt::white));
        // The top edge shows the grey frame of the sheet, while the pixel in the middle above is
        // plain white.
        QCOMPARE(sheet.pixelColor(428, 0), QColor("#7f7f7f"));
        // The overview has no frame.
        QCOMPARE(layer.toOverviewImage().pixelColor(428, 0), QColor(Qt::white));
    }

    void emptyBitmapIsWhite()
    {
        Overlayer layer(1);
        layer.setSceneRect(0, 0, 856, 539.8);
        const QBitmap bitmap = layer.toBitmap(QSize(1011, 637));
        QCOMPARE(bitmap.size(), QSize(1011, 637));
        QCOMPARE(blackPixels(bitmap.toImage()), 0);
        // Exporting leaves the layer's scene rectangle at the requested pixel size, so code that
        // needs the old 856 x 539.8 afterwards has to set it again.
        QCOMPARE(layer.sceneRect(), QRectF(0, 0, 1011, 637));
    }

    void blackBoxAt300Dpi()
    {
        Overlayer layer(1);
        layer.setSceneRect(0, 0, 856, 539.8);
        addBlackBox(&layer, QRectF(10, 10, 20, 10));
        const QImage mono = layer.toMonoImage(QSize(1011, 637));
        QCOMPARE(mono.format(), QImage::Format_Mono);
        const int black = blackPixels(mono);
        // At 300 dpi the box of 20 x 10 mm is 20 / 25.4 * 300 = 236 by 118 pixels, or 27848 in
        // all. A twentieth of that, 1392 pixels, is allowed for rounding at the edges.
        QVERIFY2(qAbs(black - 236 * 118) < 236 * 118 / 20, qPrintable(QString::number(black)));
        // The second export runs on the same layer after the first one and must still hold at
        // least 95 % of the box.
        QVERIFY(blackPixels(layer.toBitmap(QSize(1011, 637)).toImage()) > 236 * 118 * 0.95);
        // The commands go before the objects, because the add command was built with a pointer to
        // the box.
        layer.objManage()->clearUndoStack();
        layer.objManage()->clearAll();
    }

    void fadedLayerBelow()
    {
        Canvas base;
        base.setSceneRect(0, 0, 856, 539.8);
        base.setBackgroundColor(Qt::black);
        Overlayer layer(1);
        layer.setSceneRect(base.sceneRect());
        layer.setUnderLayer(&base);
        layer.refreshUnderLayerImage();
        QVERIFY(!layer.underLayerImage().isNull());
        const QImage sheet = layer.toImage();
        const QColor middle = sheet.pixelColor(428, 270);
        // A black layer faded under the white sheet comes out as a middle grey: pure black would
        // mean no fading, pure white no layer below.
        QVERIFY2(middle.lightness() > 100 && middle.lightness() < 200, qPrintable(middle.name()));
        // With the layer below gone, a refresh must yield a null image and not keep the last
        // picture.
        layer.clearUnderLayer();
        layer.refreshUnderLayerImage();
        QVERIFY(layer.underLayerImage().isNull());
    }

    void layerInNoViewDoesNotRefresh()
    {
        Canvas base;
        base.setSceneRect(0, 0, 856, 539.8);
        CountingLayer layer(1);
        layer.setUnderLayer(&base);
        base.setBackgroundColor(Qt::red);
        QGraphicsView witness(&base);
        // The wait further down proves that the base really reported a change, so the zero count
        // is not just read too early.
        QSignalSpy changed(&base, &QGraphicsScene::changed);
        base.update();
        QVERIFY(changed.wait());
        QCOMPARE(layer.refreshes, 0);
    }

    void shownSecondLayerStaysIdle()
    {
        Canvas base;
        base.setSceneRect(0, 0, 856, 539.8);
        Overlayer first(1);
        first.setSceneRect(base.sceneRect());
        first.setUnderLayer(&base);
        CountingLayer second(2);
        second.setSceneRect(base.sceneRect());
        second.setUnderLayer(&first);
        QGraphicsView view(&second);
        addBlackBox(&first, QRectF(10, 10, 20, 10));
        // Change reports of a scene arrive through the event loop, so the first refresh has to be
        // waited for.
        QTRY_VERIFY(second.refreshes >= 1);
        // If a refresh itself caused a new change report, the two layers would keep each other
        // busy and the count would climb during the 200 rounds of the event loop.
        const int settled = second.refreshes;
        for (int i = 0; i < 200; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(second.refreshes, settled);
        first.objManage()->clearUndoStack();
        first.objManage()->clearAll();
    }
};

QTEST_MAIN(TestOverlayer)
#include "tst_overlayer.moc"
