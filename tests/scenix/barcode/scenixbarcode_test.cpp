// The barcode card object: defaults, content sources, data, symbology,
// colours, the rectangle re-sync and the handle drags.

#include "barcode_test_util.h"

#include "scenix/canvasfactory.h"
#include "scenix/scenixbarcode.h"
#include "scenix/zintwrapper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGraphicsScene>
#include <QFontMetricsF>
#include <QPainter>
#include <QConicalGradient>
#include <QRadialGradient>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Makes the event handler public so that a test can call it directly, without a scene or a real
// mouse event.
struct Probe : ScenixBarcode {
    using ScenixBarcode::ScenixBarcode;
    using ScenixBarcode::mouseDoubleClickEvent;
};

// Keeps the order of the handle list, so comparing the result checks the order of the handles as
// well as which ones exist.
QList<int> handleDirections(ScenixPrototype& o)
{
    QList<int> dirs;
    for (SizeHandleRect* h : o.reszHandles())
        dirs << h->dir();
    return dirs;
}

// A Code 128 at 3 x 80 pixel modules, rectangle fitted to it.
std::unique_ptr<ScenixBarcode> code128(const QString& content = QStringLiteral("Plaquette"))
{
    // The data goes straight to the wrapper, bypassing setDataToEnc, which would switch the
    // keep-region flag on. The sync comes last because the rectangle has to be fitted to the final
    // symbology and data.
    auto b = std::make_unique<ScenixBarcode>(SHAPE_BARCODE_1D);
    b->setSymbology(20);
    b->setIsKeepRegionSz(false);
    b->zintWrapper()->setEncodeData(content.toUtf8());
    b->syncBarcodeRect(true);
    return b;
}

// Takes the size before painting, since paint may itself snap the rectangle to the symbol.
// Absolute values are needed because a drag past the opposite corner leaves a negative width and
// height. Paint is given neither an option nor a widget and has to cope with that.
QImage paintObject(ScenixBarcode& b, int margin = 40)
{
    const QRectF r = b.getAdjustRect();
    QImage img(int(std::ceil(std::fabs(r.width()))) + 2 * margin, int(std::ceil(std::fabs(r.height()))) + 2 * margin,
               QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.translate(margin - r.x(), margin - r.y());
    b.paint(&p, nullptr, nullptr);
    p.end();
    return img;
}

TEST(ScenixBarcodeNew, OneDimensionalDefaults)
{
    std::unique_ptr<ScenixPrototype> o(CanvasFactory::factory(OBJ_BARCODE, SHAPE_BARCODE_1D));
    auto* b = qobject_cast<ScenixBarcode*>(o.get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->type(), 65535);
    EXPECT_EQ(b->objType(), OBJ_BARCODE);
    EXPECT_EQ(b->objShape(), SHAPE_BARCODE_1D);
    EXPECT_EQ(b->contentText(), QStringLiteral("123456"));
    EXPECT_EQ(b->zintWrapper()->encodeData(), QByteArray("123456"));
    EXPECT_EQ(b->symbology(), 20);
    EXPECT_TRUE(b->hasReadableTxt());
    EXPECT_EQ(b->fontPointSz(), 8.0);
    EXPECT_EQ(b->objBrushStyle(), Qt::SolidPattern);
    EXPECT_EQ(b->objBrushColor(), 0xFFFFFFFFu);
    EXPECT_EQ(b->objBorderPenStyle(), Qt::NoPen);
    EXPECT_EQ(b->objBorderWidthPhy(), 0.25);
    EXPECT_EQ(b->textScource(), 2);
    EXPECT_EQ(b->counter(), QStringLiteral("1"));
    EXPECT_EQ(b->maxValue(), QStringLiteral("999999"));
    EXPECT_EQ(b->digitsNum(), 6);
    EXPECT_TRUE(b->isKeepAtCenter());
    EXPECT_FALSE(b->isKeepRegionSz());
    EXPECT_FALSE(b->isProportional());
    // A new object already counts as modified, which is why tests that watch this flag clear it
    // first.
    EXPECT_TRUE(b->isModified());
    // Eight handles, made once.
    EXPECT_EQ(handleDirections(*b), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // With no module size yet, only the readable text takes room.
    const QFontMetricsF fm(b->zintWrapper()->getTextFont());
    EXPECT_DOUBLE_EQ(b->width(), fm.horizontalAdvance(QStringLiteral("123456")));
    EXPECT_DOUBLE_EQ(b->height(), fm.height());
}

TEST(ScenixBarcodeNew, TwoDimensionalHasCornerHandlesOnly)
{
    std::unique_ptr<ScenixPrototype> o(CanvasFactory::factory(OBJ_BARCODE, SHAPE_BARCODE_2D));
    auto* b = qobject_cast<ScenixBarcode*>(o.get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->symbology(), 58);
    // For a fresh 2D object the getter answers true while the stored property is still false;
    // choosing a symbology is what writes the property. Choosing 20 afterwards makes the getter
    // false although the shape is still 2D.
    EXPECT_TRUE(b->isProportional());
    EXPECT_FALSE(b->getPrototypeProperties().isProportional);
    EXPECT_EQ(handleDirections(*b), (QList<int>{0, 2, 4, 6}));
    b->setSymbology(58);
    EXPECT_TRUE(b->getPrototypeProperties().isProportional);
    b->setSymbology(20);
    EXPECT_FALSE(b->isProportional());
}

TEST(ScenixBarcodeSymbology, EanVariantsByNegativeCodes)
{
    ScenixBarcode b(SHAPE_BARCODE_1D);
    // Negative codes exist on the object's side only. The wrapper holds 13 plus an EAN option, and
    // symbology() has to turn that pair back into the code that was set: option 3 reads as -2,
    // option 2 as -1.
    b.setSymbology(-2);
    EXPECT_EQ(b.symbology(), -2);
    EXPECT_EQ(b.zintWrapper()->getSymbology(), 13);
    EXPECT_EQ(b.zintWrapper()->getEANoption(), 3);
    b.setSymbology(-1);
    EXPECT_EQ(b.symbology(), -1);
    EXPECT_EQ(b.zintWrapper()->getEANoption(), 2);
    // A plain code leaves the EAN option alone, so symbology() cannot go by the option by itself:
    // 34 must read back as 34 while option 2 is still in place.
    b.setSymbology(34);
    EXPECT_EQ(b.symbology(), 34);
    EXPECT_EQ(b.zintWrapper()->getEANoption(), 2); // unchanged
}

TEST(ScenixBarcodeSymbology, NewSymbologyResetsModulesAndResizesAroundTheCentre)
{
    auto b = code128();
    // Moved away from the origin and its centre noted, so that a resize anchored at a corner
    // instead of the centre would show up below.
    b->setBoundingRect(QRectF(100, 100, b->width(), b->height()));
    const QPointF centre = b->boundingRect().center();
    b->setIsKeepRegionSz(true); // a symbology change resizes whatever the flag
    // This module width must not survive. The new symbology goes back to 3 pixel modules, so a
    // symbol of 21 rows measures 63 by 63 rather than 147 by 147.
    b->zintWrapper()->setModSzX(7);
    b->setSymbology(58);
    EXPECT_NEAR(b->boundingRect().center().x(), centre.x(), 1e-9);
    EXPECT_NEAR(b->boundingRect().center().y(), centre.y(), 1e-9);
    const int rows = b->zintWrapper()->getSymbolRow();
    EXPECT_NEAR(b->width(), 3.0 * rows, 1e-9);
    EXPECT_NEAR(b->height(), 3.0 * rows, 1e-9);
}

TEST(ScenixBarcodeData, DataToEncodeIsUtf8Twice)
{
    ScenixBarcode b(SHAPE_BARCODE_1D);
    b.setDataToEnc(QStringLiteral("张三"));
    // The two characters take six UTF-8 bytes. Each byte is then read as one Latin-1 character
    // above 0x7F, which takes two bytes when encoded again, giving 12. ASCII text passes through
    // both rounds unchanged, as the next case shows.
    EXPECT_EQ(b.zintWrapper()->encodeData().size(), 12);
    EXPECT_EQ(b.zintWrapper()->encodeData(), QString::fromLatin1(QStringLiteral("张三").toUtf8()).toUtf8());
    b.setDataToEnc(QStringLiteral("CARD-42"));
    EXPECT_EQ(b.zintWrapper()->encodeData(), QByteArray("CARD-42"));
    // The readable text shows the text itself.
    b.setDataToEnc(QStringLiteral("张三 Zoë"));
    ASSERT_TRUE(b.zintWrapper()->encode());
    EXPECT_EQ(b.zintWrapper()->readableText(), QStringLiteral("张三 Zoë"));
}

TEST(ScenixBarcodeData, ChineseQrReadsBackThroughTheObject)
{
    ScenixBarcode b(SHAPE_BARCODE_2D);
    b.setSymbology(58);
    const QString text = QStringLiteral("持卡人：张三 No.0042");
    b.setDataToEnc(text);
    const QStringList decoded = bctest::zbarDecode(paintObject(b));
    // The decoder has to return the text as typed, so the doubled encoding held by the wrapper
    // must be undone before it reaches the symbol. The size is asserted first because first()
    // needs a non-empty list.
    ASSERT_EQ(decoded.size(), 1);
    EXPECT_EQ(decoded.first(), text);

    b.setSymbology(71);
    b.setDataToEnc(text);
    EXPECT_EQ(bctest::dmtxDecode(paintObject(b)), text);
}

TEST(ScenixBarcodeData, DataChangeKeepsTheRectangleAndRefitsModules)
{
    auto b = code128();
    const QRectF before = b->boundingRect();
    const double mx = b->zintWrapper()->getModSzX();
    // Cleared so that the last check proves the data change itself sets the flag.
    b->setIsModified(false);
    b->setDataToEnc(QStringLiteral("Plaquette card number 0042"));
    // The longer text needs more columns in the same width, so the modules get narrower. The call
    // also turns the keep-region flag on, which code128() had left off; later changes then refit
    // the modules instead of the rectangle.
    EXPECT_EQ(b->boundingRect(), before);
    EXPECT_LT(b->zintWrapper()->getModSzX(), mx);
    EXPECT_TRUE(b->isKeepRegionSz());
    EXPECT_TRUE(b->isModified());
}

// Content that cannot be encoded (a database field read back empty, an
// EAN-13 of the wrong length) shows the message inside the object's own
// rectangle; once the data is back the symbol fills that rectangle and reads.
TEST(ScenixBarcodeData, FailedContentKeepsTheObjectsSize)
{
    // One failing and one working content for the same object. The rectangle is chosen per
    // symbology and must come through the whole sequence unchanged.
    struct Case {
        const char* name;
        CanvasShape shape;
        int symbology;
        QRectF rect;
        QString bad;
        QString good;
        QString read; // as zbarimg reports it
    };
    // The EAN-13 input has twelve digits and the symbol adds the thirteenth: with weights 1 and 3
    // in turn the digits sum to 83, and 7 brings that to 90. That is why the text read back is
    // longer than the one given.
    const Case cases[] = {
        {"QR Code, empty field", SHAPE_BARCODE_2D, 58, QRectF(0, 0, 126, 126), "", "CARD-0042", "CARD-0042"},
        {"Code 128, empty field", SHAPE_BARCODE_1D, 20, QRectF(0, 0, 330, 120), "", "CARD-0042", "CARD-0042"},
        {"EAN-13, eleven digits", SHAPE_BARCODE_1D, -2, QRectF(0, 0, 345, 150), "12345678901", "590123412345",
         "5901234123457"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScenixBarcode b(c.shape);
        b.setSymbology(c.symbology);
        b.setDataToEnc(c.good);
        b.setBoundingRect(c.rect);
        // Paint may snap the rectangle to the symbol, so it runs once before the reference size is
        // taken. The asserts then make sure the snapped size is still the one asked for; otherwise
        // the comparisons below would be against some other rectangle.
        paintObject(b);
        const QRectF own = b.boundingRect();
        ASSERT_NEAR(own.width(), c.rect.width(), 1e-6);
        ASSERT_NEAR(own.height(), c.rect.height(), 1e-6);

        b.setDataToEnc(c.bad);
        const QImage failed = paintObject(b);
        ASSERT_FALSE(bctest::inkRect(failed).isNull()); // the message is drawn
        // The painted message must be visible ink but must not read as a symbol.
        EXPECT_TRUE(bctest::zbarDecode(failed).isEmpty());
        EXPECT_EQ(b.boundingRect(), own);
        // Another paint, as the scene repaints, changes nothing either.
        paintObject(b);
        EXPECT_EQ(b.boundingRect(), own);

        b.setDataToEnc(c.good);
        const QImage shown = paintObject(b);
        // After the recovery the size is compared with a tolerance, because it is computed again
        // from refitted modules. While the content was failing the rectangle had to stay exactly
        // equal.
        EXPECT_NEAR(b.width(), own.width(), 1e-6);
        EXPECT_NEAR(b.height(), own.height(), 1e-6);
        const QRect ink = bctest::inkRect(shown);
        // Ink is counted in whole pixels, so the limit is the rectangle's size rounded up.
        EXPECT_LE(ink.width(), int(std::ceil(own.width())));
        EXPECT_LE(ink.height(), int(std::ceil(own.height())));
        EXPECT_EQ(bctest::zbarDecode(shown), QStringList{c.read});
    }
}

TEST(ScenixBarcodeData, ContentSources)
{
    // Source 0 takes the counter, 1 the current date, while 2 and 3 leave the typed text as it is.
    // Padding and digit count matter for the counter only.
    struct Case {
        int source;
        QString counter;
        bool pad;
        int digits;
        QString expected;
    };
    // Zeros are put in front of the whole string, sign included: -5 padded to four characters
    // becomes 00-5, not -005.
    const Case cases[] = {
        {0, QStringLiteral("7"), true, 6, QStringLiteral("000007")},
        {0, QStringLiteral("7"), false, 6, QStringLiteral("7")},
        {0, QStringLiteral("-5"), true, 4, QStringLiteral("00-5")},
        {2, QStringLiteral("7"), true, 6, QStringLiteral("typed")},
        {3, QStringLiteral("7"), true, 6, QStringLiteral("typed")},
    };
    for (const Case& c : cases) {
        ScenixBarcode b(SHAPE_BARCODE_1D);
        b.setContentText(QStringLiteral("typed"));
        b.setTextScource(c.source);
        b.setCounter(c.counter);
        b.setIsJustifyZero(c.pad);
        b.setDigitsNum(c.digits);
        // Turns the source settings into content text and hands the result to the wrapper, so it
        // has to follow the setters.
        b.updateBarcodeWithContent();
        EXPECT_EQ(b.contentText(), c.expected) << c.source;
        EXPECT_EQ(b.zintWrapper()->encodeData(), c.expected.toUtf8());
    }

    // A damaged pad width costs no memory beyond zint's own input limit.
    ScenixBarcode huge(SHAPE_BARCODE_1D);
    huge.setTextScource(0);
    huge.setDigitsNum(2000000000);
    huge.updateBarcodeWithContent();
    EXPECT_EQ(huge.contentText().size(), 17400);
    // Either outcome will do: an error already recorded by the update, or an encode that fails
    // now. The encode runs only if no error is recorded yet.
    EXPECT_TRUE(huge.zintWrapper()->isError() || !huge.zintWrapper()->encode());

    ScenixBarcode date(SHAPE_BARCODE_1D);
    date.setTextScource(1);
    date.setDateFormat(QStringLiteral("yyyy"));
    date.updateBarcodeWithContent();
    EXPECT_EQ(date.contentText(), QString::number(QDate::currentDate().year()));

    // A composite takes the content as its linear data.
    ScenixBarcode comp(SHAPE_BARCODE_1D);
    comp.setIsComponent(true);
    comp.setContentText(QStringLiteral("331234567890"));
    comp.updateBarcodeWithContent();
    EXPECT_EQ(comp.zintWrapper()->primaryData(), QByteArray("331234567890"));
    // The content went to the primary data, so the wrapper's ordinary data still holds the
    // default.
    EXPECT_EQ(comp.zintWrapper()->encodeData(), QByteArray("123456"));
}

TEST(ScenixBarcodeData, CounterSteps)
{
    struct Case {
        QString counter;
        int step;
        QString expected;
    };
    // The steps cover zero, both directions and crossing zero from either side. The twenty-digit
    // counter is larger than an unsigned 64-bit integer can hold, so the addition cannot go
    // through a built-in integer of that size.
    const Case cases[] = {
        {QStringLiteral("7"), 0, QStringLiteral("7")},   {QStringLiteral("7"), 3, QStringLiteral("10")},
        {QStringLiteral("7"), -3, QStringLiteral("4")},  {QStringLiteral("-5"), 2, QStringLiteral("-3")},
        {QStringLiteral("2"), -5, QStringLiteral("-3")}, {QStringLiteral("-5"), -2, QStringLiteral("-7")},
        {QStringLiteral("99999999999999999999"), 1, QStringLiteral("100000000000000000000")},
    };
    for (const Case& c : cases) {
        ScenixBarcode b(SHAPE_BARCODE_1D);
        b.setCounter(c.counter);
        // Cleared because stepping the counter, unlike many setters, must not mark the object as
        // modified; the check after the step relies on it.
        b.setIsModified(false);
        b.increaseCounterByValue(c.step);
        EXPECT_EQ(b.counter(), c.expected) << c.counter.toStdString() << " + " << c.step;
        EXPECT_FALSE(b.isModified());
    }
    // One step up: leading zeros of a positive counter stay, a negative one
    // counts towards zero and past it.
    const Case ones[] = {
        {QStringLiteral("009"), 1, QStringLiteral("010")}, {QStringLiteral("999"), 1, QStringLiteral("1000")},
        {QStringLiteral("-1"), 1, QStringLiteral("0")},    {QStringLiteral("-5"), 1, QStringLiteral("-4")},
        {QStringLiteral("-10"), 1, QStringLiteral("-9")},
    };
    for (const Case& c : ones) {
        ScenixBarcode b(SHAPE_BARCODE_1D);
        b.setCounter(c.counter);
        b.setIsModified(false);
        b.increaseCounter();
        EXPECT_EQ(b.counter(), c.expected) << c.counter.toStdString() << " + 1";
        EXPECT_FALSE(b.isModified());
        EXPECT_EQ(b.contentText(), QStringLiteral("123456")); // content waits for the host
    }
}

TEST(ScenixBarcodeEvents, DoubleClickAsksForTheEditorOnlyForTypedContent)
{
    for (int source : {0, 1, 2, 3}) {
        Probe b(SHAPE_BARCODE_1D);
        b.setTextScource(source);
        int asked = 0;
        ScenixPrototype* who = nullptr;
        QObject::connect(&b, &ScenixBarcode::requestTextPopup, [&](ScenixPrototype* o) {
            ++asked;
            who = o;
        });
        // The handler gets a null event, so it must decide from the content source alone. For
        // source 2 it emits the request once, with the object itself as argument; for the counter,
        // the date and source 3 it stays silent.
        b.mouseDoubleClickEvent(nullptr);
        EXPECT_EQ(asked, source == 2 ? 1 : 0) << source;
        if (asked)
            EXPECT_EQ(who, &b);
    }
}

TEST(ScenixBarcodeSizes, ModuleSizesFollowTheFlags)
{
    // Keep-region-size off, keep-at-centre on: a wider module grows the
    // rectangle around its centre.
    auto b = code128();
    // The ratio converts between the object's millimetres and the wrapper's pixels: 2.0 mm / 0.5
    // is 4 pixels, and the guard bar's 1.5 mm is 3 pixels. The getters multiply back, so each
    // value has to survive the round trip.
    b->updateRatio(0.5); // mm per pixel
    b->setBoundingRect(QRectF(50, 50, b->width(), b->height()));
    const QRectF before = b->boundingRect();
    b->setIsModified(false);
    b->setModX(2.0); // 4 pixels
    EXPECT_FALSE(b->isModified());
    EXPECT_GT(b->width(), before.width());
    EXPECT_NEAR(b->boundingRect().center().x(), before.center().x(), 1e-9);
    EXPECT_NEAR(b->zintWrapper()->getModSzX(), 4.0, 1e-9);
    EXPECT_NEAR(b->modX(), 2.0, 1e-9);

    // Keep-region-size on: the module goes back to what fits the rectangle.
    b->setIsKeepRegionSz(true);
    const QRectF kept = b->boundingRect();
    // Read after the first change, so it is the 4 pixels that fit the grown rectangle. The next
    // call asks for 5.0 mm, that is 10 pixels, and the refit has to bring it back to 4.
    const double fitted = b->zintWrapper()->getModSzX();
    b->setModX(5.0);
    EXPECT_EQ(b->boundingRect(), kept);
    EXPECT_NEAR(b->zintWrapper()->getModSzX(), fitted, 1e-9);

    // The guard-bar size reaches the wrapper in pixels.
    b->setGuardBarSize(1.5);
    EXPECT_NEAR(b->zintWrapper()->getGuardBarSz(), 3.0, 1e-9);
    EXPECT_NEAR(b->guardBarSize(), 1.5, 1e-9);
    EXPECT_TRUE(b->isModified());

    // The readable text takes its pixel size from the point size and ratio.
    b->setFontPointSz(12);
    // Carries the new point size over to the wrapper's font, converted to pixels with the current
    // ratio.
    b->syncReadableTextPixSz();
    EXPECT_EQ(b->zintWrapper()->getTextFont().pixelSize(), b->pointSzToPixSz(12));
}

TEST(ScenixBarcodeColours, ForeBrushFromOpacityAndGradient)
{
    auto b = code128();
    b->setObjOpacity(128);
    // The brush is built from the object's properties at this moment. Later setters do not show in
    // the wrapper's brush until this is called again, hence the repeated calls below. The opacity
    // ends up as the alpha of both the brush and the foreground colour.
    b->setupFgBrush();
    EXPECT_EQ(b->zintWrapper()->foreBrush().style(), Qt::SolidPattern);
    EXPECT_EQ(b->zintWrapper()->foreBrush().color().alpha(), 128);
    EXPECT_EQ(b->zintWrapper()->getFgColor().alpha(), 128);

    b->setObjOpacity(255);
    b->setIsGradient(true);
    b->setGradientX1(0);
    b->setGradientY1(0);
    b->setGradientX2(1);
    b->setGradientY2(1);
    b->setupFgBrush();
    // The local copy keeps the gradient's data alive while lin points into it. The style is
    // asserted before the cast, since the cast itself checks nothing.
    const QBrush g = b->zintWrapper()->foreBrush();
    ASSERT_EQ(g.style(), Qt::LinearGradientPattern);
    const auto* lin = static_cast<const QLinearGradient*>(g.gradient());
    ZintWrapper* w = b->zintWrapper();
    // Gradient points are stored as fractions of the bars' area, which is module size times
    // columns and rows. The end point (1, 1) therefore lands on the far corner of the bars,
    // leaving out the readable text.
    EXPECT_EQ(lin->finalStop(), QPointF(w->getModSzX() * w->getSymbolColumn(), w->getModSzY() * w->getSymbolRow()));
    EXPECT_EQ(lin->stops().first().second, QColor::fromRgba(b->gradientFromClr()));

    // Radial and conical gradients take their geometry from the bars' size.
    const double W = w->getModSzX() * w->getSymbolColumn(), H = w->getModSzY() * w->getSymbolRow();
    b->setGradientX1(0.25);
    b->setGradientY1(0.5);
    b->setGradientX2(0.3); // inside the circle, where Qt keeps a focal point as given
    b->setGradientY2(0.5);
    // One property with two meanings: for a radial gradient it is a fraction of the bars' width,
    // so 0.4 gives 0.4 * W whatever the height; for a conical one it is the angle in degrees, used
    // as it stands.
    b->setGradientRadiusOrAngle(0.4);
    b->setGradientBrushStyle(Qt::RadialGradientPattern);
    b->setupFgBrush();
    ASSERT_EQ(w->foreBrush().style(), Qt::RadialGradientPattern);
    const auto* rad = static_cast<const QRadialGradient*>(w->foreBrush().gradient());
    EXPECT_EQ(rad->center(), QPointF(W * 0.25, H * 0.5));
    EXPECT_EQ(rad->focalPoint(), QPointF(W * 0.3, H * 0.5));
    EXPECT_DOUBLE_EQ(rad->radius(), W * 0.4);
    EXPECT_EQ(rad->stops().last().second, QColor::fromRgba(b->gradientToClr()));
    b->setGradientRadiusOrAngle(30);
    b->setGradientBrushStyle(Qt::ConicalGradientPattern);
    b->setupFgBrush();
    ASSERT_EQ(w->foreBrush().style(), Qt::ConicalGradientPattern);
    const auto* con = static_cast<const QConicalGradient*>(w->foreBrush().gradient());
    EXPECT_EQ(con->center(), QPointF(W * 0.25, H * 0.5));
    EXPECT_DOUBLE_EQ(con->angle(), 30);

    // A kind that is not a gradient leaves no brush: the bars vanish.
    b->setGradientBrushStyle(Qt::TexturePattern);
    b->setupFgBrush();
    EXPECT_EQ(b->zintWrapper()->foreBrush().style(), Qt::NoBrush);
    // The readable text would leave ink of its own, so it is switched off before checking that
    // nothing is drawn.
    b->zintWrapper()->setHasReadableText(false);
    EXPECT_TRUE(bctest::inkRect(paintObject(*b)).isNull());
}

TEST(ScenixBarcodeColours, RadialGradientWithDamagedGeometryPaints)
{
    // Values a damaged document can hold; the painter must neither crash nor
    // read outside its colour table.
    const double wild[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300};
    for (double v : wild) {
        auto b = code128();
        b->setIsGradient(true);
        b->setGradientBrushStyle(Qt::RadialGradientPattern);
        // Each damaged value goes into one input of a checked result: X1 into the centre, Y2 into
        // the focal point, and the third into the radius. The products must come out finite even
        // for 1e300 or a value that is not a number.
        b->setGradientX1(v);
        b->setGradientY2(v);
        b->setGradientRadiusOrAngle(v);
        b->setupFgBrush();
        const auto* rad = static_cast<const QRadialGradient*>(b->zintWrapper()->foreBrush().gradient());
        // The cast keeps a null pointer null, so this also catches a brush that ended up with no
        // gradient.
        ASSERT_NE(rad, nullptr);
        EXPECT_TRUE(std::isfinite(rad->radius())) << v;
        EXPECT_TRUE(std::isfinite(rad->center().x())) << v;
        EXPECT_TRUE(std::isfinite(rad->focalPoint().y())) << v;
        // Getting here means the painter returned with this geometry; the picture itself is not
        // judged.
        EXPECT_FALSE(paintObject(*b).isNull()) << v;
    }
}

TEST(ScenixBarcodeColours, GreyModeAndBackground)
{
    ScenixBarcode b(SHAPE_BARCODE_1D);
    b.setObjGradientToClr(0xFF00FF00);
    b.setObjBrushColor(0xFF0000FF);
    // Grey mode overwrites the stored colours instead of masking them: the green end colour
    // becomes black and the blue background white. Switching it off brings nothing back, so the
    // background is still white afterwards.
    b.setIsGrayscaleMode(true);
    EXPECT_TRUE(b.isGrayscaleMode());
    EXPECT_EQ(b.objGradientToClr(), 0xFF000000u);
    EXPECT_EQ(b.objBrushColor(), 0xFFFFFFFFu);
    EXPECT_EQ(b.objGradientFromClr(), 0xFFFFFFFFu);
    b.setIsGrayscaleMode(false);
    EXPECT_EQ(b.objBrushColor(), 0xFFFFFFFFu);

    b.setObjBrushStyle(Qt::NoBrush);
    // The style set on the object reaches the wrapper's background brush through these two calls,
    // fill style first.
    b.updateObjFillStyle();
    b.setbgStyleColor();
    EXPECT_EQ(b.zintWrapper()->backBrush().style(), Qt::NoBrush);
}

TEST(ScenixBarcodeRecord, PropertiesStoreOnly)
{
    ScenixBarcode b(SHAPE_BARCODE_1D);
    const QRectF rect = b.boundingRect();
    b.setIsModified(false);
    _BarcodeProperties p = b.barcodeProperties();
    p.contentText = QStringLiteral("other");
    p.counter = QStringLiteral("42");
    p.reserved = {1, 2, 3};
    // Writes the record and nothing more: the text changes, while the wrapper's data, the
    // rectangle and the modified flag stay as they were. A caller that wants the symbol to follow
    // has to update it separately. The reserved numbers must come back untouched, so that a record
    // survives being read and written.
    b.setBarcodeProperties(p);
    EXPECT_EQ(b.contentText(), QStringLiteral("other"));
    EXPECT_EQ(b.barcodeProperties().reserved, (QList<qint32>{1, 2, 3}));
    EXPECT_EQ(b.zintWrapper()->encodeData(), QByteArray("123456"));
    EXPECT_EQ(b.boundingRect(), rect);
    EXPECT_FALSE(b.isModified());
    b.setTable(QStringLiteral("cards"));
    EXPECT_TRUE(b.isModified());
}

TEST(ScenixBarcodeRecord, SizeChoiceKeepsItsThreeStates)
{
    ScenixBarcode b(SHAPE_BARCODE_2D);
    EXPECT_EQ(b.autoSize(), 0);
    // 0 automatic, 1 a chosen size, 2 a chosen error level; anything else
    // is "not automatic", as the flag once read.
    for (const auto& [given, kept] : {std::pair<int, int>{2, 2}, {1, 1}, {0, 0}, {7, 1}, {-1, 1}}) {
        // Cleared on every round, because each call has to set the flag even if the kept value
        // does not change: -1 arrives when 1 is already stored.
        b.setIsModified(false);
        b.setAutoSize(given);
        EXPECT_EQ(b.autoSize(), kept) << given;
        EXPECT_EQ(b.barcodeProperties().autoSize, kept) << given;
        EXPECT_TRUE(b.isModified()) << given;
    }
    // Callers that hand a flag.
    b.setAutoSize(true);
    EXPECT_EQ(b.autoSize(), 1);
    b.setAutoSize(false);
    EXPECT_FALSE(b.autoSize());
}

// --- Handle drags ------------------------------------------------------------

TEST(ScenixBarcodeResize, BottomRightOutwardsFollowsThePointer)
{
    auto b = code128();
    b->zintWrapper()->setHasReadableText(false);
    // The start width equals the symbol's own width, with the text out of the way. Doubling the
    // width must then exactly double the module width.
    b->setBoundingRect(QRectF(0, 0, b->zintWrapper()->getOccupiedSz().width(), 80));
    const double mx = b->zintWrapper()->getModSzX();
    const QPointF p(b->width() * 2, 200);
    b->resize(HANDLE_BOTTOM_RIGHT, p);
    EXPECT_EQ(b->boundingRect(), QRectF(0, 0, p.x(), p.y()));
    EXPECT_NEAR(b->zintWrapper()->getModSzX(), 2 * mx, 1e-9);
}

TEST(ScenixBarcodeResize, QrCornerBecomesSquareAndEdgesDoNothing)
{
    ScenixBarcode b(SHAPE_BARCODE_2D);
    b.zintWrapper()->setEncodeData("AB12");
    b.setSymbology(58);
    b.setBoundingRect(QRectF(0, 0, 63, 63));
    // The larger side decides: 210 by 100 becomes 210 by 210, which is 10 pixels for each of the
    // 21 modules.
    b.resize(HANDLE_BOTTOM_RIGHT, QPointF(210, 100));
    EXPECT_NEAR(b.width(), 210, 1e-9);
    EXPECT_NEAR(b.height(), 210, 1e-9);

    const QRectF before = b.boundingRect();
    // A square symbol cannot follow a single edge, so edge, centre and no-handle drags must leave
    // the rectangle exactly as it was, through both entry points.
    for (HandleDirect d : {HANDLE_TOP, HANDLE_RIGHT, HANDLE_BOTTOM, HANDLE_LEFT, HANDLE_CENTER, HANDLE_NONE}) {
        b.resize(d, QPointF(500, 500));
        b.resizeTo(d, QPointF(500, 500));
        EXPECT_EQ(b.boundingRect(), before) << d;
    }
}

TEST(ScenixBarcodeResize, TopLeftPastTheOppositeCornerIsClampedFromIt)
{
    ScenixBarcode b(SHAPE_BARCODE_2D);
    b.zintWrapper()->setEncodeData("AB12");
    b.setSymbology(58);
    b.setBoundingRect(QRectF(0, 0, 63, 63));
    // Just past the far corner: E is small and positive, A is larger.
    b.resize(HANDLE_TOP_LEFT, QPointF(70, 80));
    const QSizeF a = b.zintWrapper()->getOccupiedSz();
    EXPECT_NEAR(b.storedRect().left(), 63 + a.width(), 1e-9);
    EXPECT_NEAR(b.storedRect().top(), 63 + a.height(), 1e-9);
    EXPECT_LT(b.width(), 0);
    EXPECT_LT(b.height(), 0);
    // Painting keeps the signs and draws where the rectangle lies.
    const QImage img = paintObject(b, 20);
    EXPECT_EQ(bctest::inkRect(img).size(), QSize(int(a.width()), int(a.height())));
    EXPECT_LT(b.width(), 0);
}

TEST(ScenixBarcodeResize, TopEdgeStopsAtTheTextBand)
{
    auto b = code128();
    b->setBoundingRect(QRectF(0, 0, b->width(), b->height()));
    const double bottom = b->boundingRect().bottom();
    // Asks for a height of 2 pixels. The bottom edge is the fixed one, so the clamp has to move
    // the top back up until the occupied height fits, not push the bottom down.
    b->resize(HANDLE_TOP, QPointF(10, bottom - 2)); // far less than the text
    const QSizeF a = b->zintWrapper()->getOccupiedSz();
    EXPECT_NEAR(b->boundingRect().top(), bottom - a.height(), 1e-9);
    EXPECT_NEAR(b->boundingRect().bottom(), bottom, 1e-9);
}

TEST(ScenixBarcodeResize, ResizeToFitsTheRequestAndWritesInPlace)
{
    auto b = code128();
    b->zintWrapper()->setHasReadableText(false);
    b->setBoundingRect(QRectF(0, 0, 200, 80));
    int changes = 0;
    QObject::connect(b.get(), &ScenixPrototype::boundingRectChanged, [&] { ++changes; });
    // A right-edge drag uses the pointer's x only; the y of 40 leaves the height at 80. The
    // rectangle is written without emitting boundingRectChanged, so code listening to that signal
    // does not hear of this resize.
    b->resizeTo(HANDLE_RIGHT, QPointF(400, 40));
    EXPECT_EQ(b->boundingRect(), QRectF(0, 0, 400, 80));
    EXPECT_EQ(changes, 0);
    EXPECT_NEAR(b->zintWrapper()->getModSzX() * b->zintWrapper()->getSymbolColumn(), 400, 1e-9);
    // Its handles follow.
    EXPECT_EQ(b->reszHandles().at(HANDLE_RIGHT)->pos(), QPointF(400 - 4, 40 - 4));
}

TEST(ScenixBarcodeResize, PaintSnapsTheRectangleToTheSymbol)
{
    auto b = code128();
    // Selector 3 sets the width and 4 the height, and neither uses the point. The rectangle is now
    // larger than the symbol, which paint has to correct.
    b->setObjPosition(QPointF(), 999, 3);
    b->setObjPosition(QPointF(), 999, 4);
    paintObject(*b);
    const QSizeF a = b->zintWrapper()->getOccupiedSz();
    EXPECT_NEAR(b->width(), a.width(), 1e-9);
    EXPECT_NEAR(b->height(), a.height(), 1e-9);
}

TEST(ScenixBarcodeResize, SnapWhileTheScenePaintsReachesItsIndex)
{
    QGraphicsScene scene(0, 0, 1200, 800);
    auto* b = new ScenixBarcode(SHAPE_BARCODE_1D);
    // The scene takes ownership of the item, so it is not deleted here.
    scene.addItem(b);
    b->setSymbology(20);
    b->setObjPosition(QPointF(), 1000, 3); // far larger than the symbol, modules unchanged
    b->setObjPosition(QPointF(), 700, 4);
    // Makes sure the far point hits the item beforehand; without this the later check that it no
    // longer does would prove nothing.
    ASSERT_TRUE(scene.items(QPointF(900, 600)).contains(b));

    QImage img(1200, 800, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    scene.render(&p);
    p.end();
    // The rectangle changes in the middle of the scene's own painting, so pending events get a
    // chance to run before the scene is asked again.
    QCoreApplication::processEvents();

    const QSizeF a = b->zintWrapper()->getOccupiedSz();
    EXPECT_NEAR(b->width(), a.width(), 1e-9);
    EXPECT_NEAR(b->height(), a.height(), 1e-9);
    // The old outer area must no longer find the item, while the middle of the snapped symbol
    // still must. A stale index would fail the first check.
    EXPECT_FALSE(scene.items(QPointF(900, 600)).contains(b));
    EXPECT_TRUE(scene.items(QPointF(a.width() / 2, a.height() / 2)).contains(b));
    EXPECT_FALSE(bctest::inkRect(img).isNull());
}

TEST(ScenixBarcodeResize, OneSideNeverBelowTheSymbol)
{
    auto b = code128();
    const QFontMetricsF fm(b->zintWrapper()->getTextFont());
    const double tw = fm.horizontalAdvance(QStringLiteral("Plaquette"));
    // Bars can shrink but the text cannot, so a third of the text's width is raised to the full
    // text width. The limit applies to the magnitude: a negative request gives -tw, keeping its
    // direction. Three times the width is above the limit and is taken as given.
    b->setBarcode1DWidth(tw / 3);
    EXPECT_NEAR(b->width(), tw, 1e-9);
    b->setBarcode1DWidth(-tw / 3);
    EXPECT_NEAR(b->width(), -tw, 1e-9);
    b->setBarcode1DWidth(3 * tw);
    EXPECT_NEAR(b->width(), 3 * tw, 1e-9);

    const double h = b->height();
    // The height has the same kind of lower limit, here the occupied height; 50 pixels more than
    // the former height is accepted unchanged.
    b->setBarcode1DHeight(1);
    EXPECT_NEAR(b->height(), b->zintWrapper()->getOccupiedSz().height(), 1e-9);
    b->setBarcode1DHeight(h + 50);
    EXPECT_NEAR(b->height(), h + 50, 1e-9);
}

TEST(ScenixBarcodeResize, BadDataKeepsRoomForTheMessage)
{
    auto b = code128();
    // Empty data cannot be encoded, so there is no symbol to set the smallest size. The error
    // message takes that role, and a drag to 5 by 5 stops at the message's own width and height.
    b->zintWrapper()->setEncodeData("");
    b->setBoundingRect(QRectF(0, 0, 400, 200));
    b->resize(HANDLE_BOTTOM_RIGHT, QPointF(5, 5));
    const QSizeF msg = b->zintWrapper()->errorStringSz();
    EXPECT_GT(msg.width(), 5);
    EXPECT_NEAR(b->width(), msg.width(), 1e-9);
    EXPECT_NEAR(b->height(), msg.height(), 1e-9);
    const QImage img = paintObject(*b);
    EXPECT_FALSE(bctest::inkRect(img).isNull()); // the message, never an empty paint
}

} // namespace
