/*
 * Writes the objects of a face as plain multi-line text, so that two states of a face can be
 * compared as strings. faceText sorts the objects by id, works out their stacking ranks and passes
 * each one to objectText, which writes the shared lines first and then the lines for a text,
 * barcode or picture. Numbers go through num and rect and images through digest, which drop
 * rounding noise and storage details that would otherwise make equal faces read differently.
 */
#include "face_text.h"

#include <QCryptographicHash>
#include <QStringList>
#include <QTransform>
#include <algorithm>

#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"
#include "scenix/zintwrapper.h"

namespace {

// Fixed notation with three decimals, so 0.12345 reads 0.123 and smaller differences mostly vanish
// from the text.
QString num(double v)
{
    QString s = QString::number(v, 'f', 3);
    // A tiny negative such as -0.0004 rounds to "-0.000"; without this it would differ from a
    // plain zero.
    return s == QLatin1String("-0.000") ? QStringLiteral("0.000") : s;
}

// Order is x, y, width, height: a 3.5 by 4 box at 1,2 reads 1.000,2.000,3.500,4.000.
QString rect(const QRectF& r)
{
    return num(r.x()) + ',' + num(r.y()) + ',' + num(r.width()) + ',' + num(r.height());
}

// Stands in for the pixels: the image size, then the first 16 hex digits of a SHA-1 over the rows.
QString digest(const QImage& image)
{
    if (image.isNull())
        return QStringLiteral("null");
    // One common format makes the hash independent of how the image was stored, and fixes the four
    // bytes per pixel that the row length below relies on.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // Hashed row by row, taking only width * 4 bytes, so padding at the end of a scan line never
    // enters the hash.
    for (int y = 0; y < argb.height(); ++y)
        hash.addData(reinterpret_cast<const char*>(argb.constScanLine(y)), argb.width() * 4);
    // The size is needed beside the hash: a 2x8 and a 4x4 image with the same bytes in sequence
    // would hash alike.
    return QStringLiteral("%1x%2:").arg(argb.width()).arg(argb.height()) + hash.result().toHex().left(16);
}

// Describes one object, which must not be null. The rank is the object's place in the stacking
// order, counted from 0, and is printed as z in place of the raw z value.
QString objectText(ScenixPrototype* o, int rank)
{
    QStringList lines;
    const _PrototypeProperties p = o->getPrototypeProperties();
    // Each arg call fills the lowest numbered markers still left, so here and below the calls must
    // stay in marker order. Flags print as 1 or 0.
    lines << QStringLiteral("object %1 kind=%2/%3 z=%4 visible=%5 inScene=%6")
                 .arg(o->objID())
                 .arg(int(o->objType()))
                 .arg(int(o->objShape()))
                 .arg(rank)
                 .arg(o->isVisible())
                 .arg(o->scene() != nullptr);
    lines << QStringLiteral("  mm rect=%1 own=%2x%3").arg(rect(o->phyRect()), num(o->getPhyBoundingRectWidth()),
                                                          num(o->getPhyBoundingRectHeight()));
    const QTransform t = o->transform();
    // Where the item keeps its offset (position or rectangle) is not part of
    // the face: the box on the face, the own size and the turn are.
    lines << QStringLiteral("  scene box=%1 own=%2x%3 turn=%4,%5,%6,%7")
                 .arg(rect(o->sceneBoundingRect()), num(o->boundingRect().width()), num(o->boundingRect().height()))
                 .arg(num(t.m11()), num(t.m12()), num(t.m21()), num(t.m22()));
    lines << QStringLiteral("  proto print=%1 protect=%2 angle=%3 mode=%4 align=%5 opacity=%6 border=%7/%8/%9")
                 .arg(p.isPrint)
                 .arg(p.isProtect)
                 .arg(p.objIniAngle)
                 .arg(int(p.paintMode))
                 .arg(p.objAlignment)
                 .arg(p.objOpacity)
                 .arg(QString::number(p.borderConfig.color, 16), num(p.borderConfig.widthPhy))
                 .arg(int(p.borderConfig.penStyle));
    // Colours are in base 16 without leading zeros, so 255 reads ff. The ratio keeps six
    // significant digits instead of three decimals: 1.23456789 reads 1.23457.
    lines << QStringLiteral("  fill style=%1 colour=%2 clip=%3 ratio=%4 gray=%5")
                 .arg(int(p.objBrushStyle))
                 .arg(QString::number(p.objBrushColor, 16))
                 .arg(int(p.objClipShape))
                 .arg(QString::number(p.ratio, 'g', 6))
                 .arg(p.isGrayscaleMode);
    // The seven strings fill %1 to %7 in a single call; the value after r= is the gradient angle.
    lines << QStringLiteral("  gradient %1>%2 at %3,%4,%5,%6 r=%7 polygon=%8/%9")
                 .arg(QString::number(p.objGradientFromClr, 16), QString::number(p.objGradientToClr, 16),
                      num(p.objGradientX1), num(p.objGradientY1), num(p.objGradientX2), num(p.objGradientY2),
                      num(p.objGradientAngle))
                 .arg(p.objPolygonNum)
                 .arg(num(p.objPolygonStartAngle));
    lines << QStringLiteral("  radii %1,%2").arg(num(p.objOvalXRadius), num(p.objOvalYRadius));
    // At most one of the three branches runs; an object of another kind ends with the shared lines
    // above.
    if (auto* text = qobject_cast<ScenixText*>(o)) {
        lines << QStringLiteral("  text \"%1\" family=%2 pt=%3 colour=%4 source=%5 format=%6 counter=%7")
                     .arg(text->fontText(), text->fontFamily(), num(text->fontPtSz()))
                     .arg(QString::number(text->fontColor(), 16))
                     .arg(text->textSource())
                     .arg(int(text->fontFormatType()))
                     .arg(text->fontCounter());
        const _TextProperties t = text->textProperties();
        lines << QStringLiteral("  style b%1 i%2 u%3 s%4 o%5 wrap%6 cap=%7 spacing=%8/%9")
                     .arg(t.isBold)
                     .arg(t.isItalic)
                     .arg(t.isUnderline)
                     .arg(t.isStrikeOut)
                     .arg(t.isOverline)
                     .arg(t.isWordwrap)
                     .arg(t.fontCapitalize)
                     .arg(t.fontSpacingType)
                     .arg(num(t.fontSpacing));
        lines << QStringLiteral("  words=%1 stretch=%2 output=%3 date=%4 range=%5..%6 step=%7 zeros=%8 digits=%9")
                     .arg(num(t.fontWordSpacing))
                     .arg(t.fontStretch)
                     .arg(t.fontOutputType)
                     .arg(t.fontDateFormat, t.fontMinValue, t.fontMaxValue)
                     .arg(t.fontIncreaseValue)
                     .arg(t.isJustifyZero)
                     .arg(t.fontDigitsNum);
    } else if (auto* barcode = qobject_cast<ScenixBarcode*>(o)) {
        // The foreground is read from the encoder wrapper, with alpha first, so opaque black reads
        // #ff000000.
        lines << QStringLiteral("  barcode \"%1\" symbology=%2 modX=%3 fg=%4")
                     .arg(barcode->contentText())
                     .arg(barcode->symbology())
                     .arg(num(barcode->barcodeProperties().modX))
                     .arg(barcode->zintWrapper()->getFgColor().name(QColor::HexArgb));
        const ZintWrapper* z = barcode->zintWrapper();
        lines << QStringLiteral("  encoder input=%1 ean=%2 readable=%3 composite=%4:\"%5\"/%6 guard=%7 my=%8 pt=%9")
                     .arg(int(z->inputMode()))
                     .arg(z->getEANoption())
                     .arg(z->getHasReadableText())
                     .arg(barcode->isComponent())
                     .arg(barcode->componentText())
                     .arg(z->getComponentType())
                     .arg(num(barcode->barcodeProperties().guardBarSize), num(barcode->barcodeProperties().modY),
                          num(barcode->fontPointSz()));
        // These options are written whatever the symbology is, so a changed setting shows even if
        // the current symbology makes no use of it.
        lines << QStringLiteral("  options rss=%1 c39=%2 msi=%3 aztec=%4/%5 dm=%6/%7 pdf=%8/%9")
                     .arg(z->getRssExpStackedColumn())
                     .arg(z->getCode39ChckDigitOpt())
                     .arg(z->getMsiPlsyChkDigitOpt())
                     .arg(z->getAztecDataLayer())
                     .arg(z->getAztecErrorCorrect())
                     .arg(z->getDataMatrixSymbolSz())
                     .arg(z->getDataMatrixSquareRectOpt())
                     .arg(z->getPDF417Column())
                     .arg(z->getPDF417CorrectionLevel());
        lines << QStringLiteral("  rows=%1 mqr=%2/%3 qr=%4/%5 auto=%6 keep=%7 font=%8")
                     .arg(z->getRowHeightRatio())
                     .arg(z->getMicroQRVersion())
                     .arg(z->getMicroQRErrCorrect())
                     .arg(z->getQRcodeVersion())
                     .arg(z->getQRErrCorrect())
                     .arg(barcode->autoSize())
                     .arg(barcode->isKeepRegionSz())
                     .arg(z->getTextFont().family());
    } else if (auto* picture = qobject_cast<ScenixPicture*>(o)) {
        // The picture is compared by its pixels, through digest.
        lines << QStringLiteral("  picture source=%1 image=%2").arg(int(picture->pictureScourceType()))
                     .arg(digest(picture->pictureImage()));
        const _PictureProperties q = picture->pictureProperties();
        // The two flip flags stand side by side, horizontal first, so flips=10 is a horizontal
        // flip only. The value after path= is a flag, not a file path.
        lines << QStringLiteral("  flips=%1%2 gray=%3 ratio=%4 path=%5 gradient=%6 %7>%8")
                     .arg(q.isFlipHorizontal)
                     .arg(q.isFlipVertical)
                     .arg(q.isGray)
                     .arg(q.isKeepRatio)
                     .arg(q.isReadImgPath)
                     .arg(q.gradient.gradientPrcssType)
                     .arg(q.gradient.gradientPrcssStartColor.name(QColor::HexArgb),
                          q.gradient.gradientPrcssEndColor.name(QColor::HexArgb));
    }
    return lines.join('\n');
}

}

QString faceText(Canvas* face)
{
    // A local copy of the list, so sorting it leaves the face's own order alone.
    QList<ScenixPrototype*> objects = face->objManage()->objList();
    std::sort(objects.begin(), objects.end(), [](ScenixPrototype* a, ScenixPrototype* b) {
        // Sorting by id keeps list order out of the text; z decides between objects that share an
        // id.
        if (a->objID() != b->objID())
            return a->objID() < b->objID();
        return a->zValue() < b->zValue();
    });
    QStringList parts;
    // The ids stay in the order the manager returns them, so a change in that order changes the
    // text.
    parts << QStringLiteral("ids %1").arg(face->objManage()->objectIds().join(','));
    int sceneObjects = 0;
    for (QGraphicsItem* item : face->items()) {
        // Counted from the scene rather than the object list, so an item that is in one but not
        // the other shows up. Items with a parent are skipped.
        if (item->type() == ScenixPrototype::Type && !item->parentItem())
            ++sceneObjects;
    }
    parts << QStringLiteral("in scene %1").arg(sceneObjects);
    // Stacking is compared as order: every redo of an addition puts the
    // object on top with a new z value.
    QList<ScenixPrototype*> byZ = objects;
    // The sort must be stable: objects with equal z keep their id order, which makes their ranks
    // repeatable.
    std::stable_sort(byZ.begin(), byZ.end(),
                     [](ScenixPrototype* a, ScenixPrototype* b) { return a->zValue() < b->zValue(); });
    // Objects are listed by id, but each rank comes from byZ: z values 7, 2.5 and 9 give ranks 1,
    // 0 and 2.
    for (ScenixPrototype* o : objects)
        parts << objectText(o, byZ.indexOf(o));
    return parts.join('\n');
}
