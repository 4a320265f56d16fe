/*
 * Describes how the properties of card items become named XML elements and back. Five tables, one
 * shared by all items and the others for text, barcode, picture and UHF data, tie an element name
 * to a Kind, a getter that fills a QVariant and a setter that takes one. On saving, a getter's
 * value goes through encode to text and on to writeTextElement; on loading, the element's text
 * goes through decode and the result to the setter of the same entry. The tables are constant and
 * hold no item, so the item passed to a getter or setter is the state being worked on.
 */
#include "documents/CardItemElements.h"

#include "documents/CardXmlValues.h"

#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/zintwrapper.h"
#include "scenix/scenixprototype.h"
#include "scenix/scenixtext.h"

#include <QImage>
#include <QRectF>
#include <QXmlStreamWriter>

namespace CardItemElements {

using namespace CardXmlValues;

// Turns a getter's value into element text. The Kind, not the type held in the variant, picks the
// conversion, so an entry's Kind has to fit what its getter returns. A mismatch raises no error:
// QVariant gives its default when it can't convert, so a getter returning the text "abc" under
// Kind::Integer would be written as the number 0.
QString encode(Kind kind, const QVariant &value)
{
    // Colours are read with toUInt because a colour with its alpha fills all 32 bits: opaque
    // black, 0xFF000000, is 4278190080, beyond the largest int, 2147483647. An image variant that
    // holds no image gives a null QImage, which is then what imageText receives.
    switch (kind) {
    case Kind::Text:
        return value.toString();
    case Kind::Real:
        return realText(value.toDouble());
    case Kind::Integer:
        return intText(value.toInt());
    case Kind::Flag:
        return flagText(value.toBool());
    case Kind::ObjectColor:
        return objectColorText(value.toUInt());
    case Kind::Image:
        return imageText(value.value<QImage>());
    case Kind::Bytes:
        return bytesText(value.toByteArray());
    case Kind::Rect:
        return rectText(value.toRectF());
    }
    // Reached when kind matches none of the cases above. The null string has no text in it, so a
    // Kind added to the enumeration needs a case here as well as in decode, or its values are lost
    // without any error.
    return QString();
}

// The inverse of encode for text already held as a QString. It has no way to report a fault: how
// malformed text is treated rests with the CardXmlValues helpers, and whatever they return goes on
// to the setter as a QVariant.
QVariant decode(Kind kind, const QString &text)
{
    // Each case calls the counterpart of the helper encode uses for the same Kind, such as realOf
    // for realText, so a change to how a value is written has to be made on both sides. Kind::Text
    // comes back exactly as given, with no trimming, so leading and trailing spaces in a content
    // text are kept.
    switch (kind) {
    case Kind::Text:
        return text;
    case Kind::Real:
        return realOf(text);
    case Kind::Integer:
        return intOf(text);
    case Kind::Flag:
        return flagOf(text);
    case Kind::ObjectColor:
        return objectColorOf(text);
    case Kind::Image:
        return imageOf(text);
    case Kind::Bytes:
        return bytesOf(text);
    case Kind::Rect:
        return rectOf(text);
    }
    // An invalid QVariant for a kind not handled above. A setter that gets it sees the default of
    // the conversion it asks for, 0, false or an empty string, while one that goes through enumIn
    // gets its fallback, because toInt reports failure on an invalid variant.
    return QVariant();
}

// Takes the element's raw UTF-8 bytes, so that large values needn't be turned into a QString
// first. QString uses two bytes for each ASCII character, so an image held as 4 MB of encoded text
// would need a further 8 MB just to be read. The result must agree with the QString overload for
// the same element, as a caller may use either.
QVariant decode(Kind kind, const QByteArray &utf8)
{
    // The two kinds that can be large are decoded straight from the bytes. QByteArray::fromBase64
    // in its default mode skips characters outside the Base64 alphabet, so line breaks inside the
    // text do no harm. The other kinds are short and go through the QString overload; the argument
    // there is a QString, so the call doesn't come back to this function. A new Kind therefore
    // works here once that overload knows it.
    switch (kind) {
    case Kind::Image:
        return imageOf(utf8);
    case Kind::Bytes:
        return QByteArray::fromBase64(utf8);
    default:
        return decode(kind, QString::fromUtf8(utf8));
    }
}

// Writes one complete element, start, text and end, at the writer's current position, so the
// parent element has to be open already. An empty text still produces the element, which lets a
// reader tell an empty value from an absent one.
void writeTextElement(QXmlStreamWriter &xml, const char *name, const QString &text)
{
    // QLatin1String wraps the name without copying it and reads it one byte per character up to
    // the terminating zero, which suits the plain ASCII names in the tables below. The writer
    // escapes the text itself, so characters such as an ampersand must be passed as they are;
    // escaping them beforehand would escape them twice.
    xml.writeTextElement(QLatin1String(name), text);
}

namespace {
// An enumeration read from a document: a value outside the type's range
// becomes the fallback, since casting it would be undefined.
template <class E>
E enumIn(const QVariant &v, E last, E fallback)
{
    // toInt answers 0 when it fails, and 0 is a real enumerator in these types. Without ok, a
    // value that isn't a number would pass as that enumerator: for an outline style it would
    // become Qt::NoPen and hide the outline, where the fallback is a solid line.
    bool ok = false;
    const int i = v.toInt(&ok);
    // The test covers 0 to last inclusive, so last has to be the highest enumerator the document
    // may hold. For outlineStyle last is Qt::CustomDashLine, 6, and the fallback Qt::SolidLine: 2
    // stays Qt::DashLine, while 7 and -1 both become Qt::SolidLine. The fallback isn't checked
    // itself, so it may be any value of the type.
    return ok && i >= 0 && i <= int(last) ? E(i) : fallback;
}
} // namespace

namespace {
using P = ScenixPrototype;
using T = ScenixText;
using Pic = ScenixPicture;
using B = ScenixBarcode;

// Returns the wrapper's properties by value, so each call makes a copy of the whole structure.
// That is enough for the getters below, which take one field from it, but writing to the result
// would change nothing in the barcode; the setters therefore call the wrapper's own methods. The
// item must already have its wrapper, since the pointer is followed without a check.
_ZINT_WRAPPER_PROPERTY zint(const B &o)
{
    return o.zintWrapper()->getProperties();
}

// Data bytes as element text: up to the first zero byte, as UTF-8; read back
// as UTF-8 too, so every text survives a save and a load.
QVariant dataText(const QByteArray &bytes)
{
    // indexOf gives -1 when there is no zero byte, and then the whole array is used. The bytes
    // '1', '2', 0, 0 give end 2 and the text "12"; an array that starts with a zero byte gives an
    // empty text. The cut matters because XML 1.0 has no way to represent a zero character.
    const int end = bytes.indexOf('\0');
    // Bytes that aren't valid UTF-8 turn into replacement characters here, so only data that is
    // text comes back unchanged. The setters of primaryData and dataToEnc use toUtf8, the exact
    // inverse for such text, and what followed the first zero byte isn't restored.
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}
using V = QVariant;
} // namespace

// The elements held in the ScenixPrototype part of an item: identity, geometry, outline, fill,
// gradient and clip shape. Each entry here has both a getter and a setter, so the whole block can
// be read back. The names are part of the document format, and renaming one would leave the same
// element in existing documents without a match.
const std::vector<CommonElement> &commonBlock()
{
    // A local static is built on the first call, and the language guarantees that this happens
    // once even if several threads arrive together, so a pool thread and the GUI thread may both
    // ask for the table. The lambdas capture nothing and work only on the item they are given.
    // Enumerations are put into the variant as int so that Kind::Integer finds a plain number, and
    // enumIn guards the pen and brush styles on the way back.
    static const std::vector<CommonElement> block = {
        {"id", Kind::Text, [](const P &o) { return V(o.objID()); }, [](P &o, const V &v) { o.setObjID(v.toString()); }},
        {"isProtected", Kind::Flag, [](const P &o) { return V(o.isProtect()); },
         [](P &o, const V &v) { o.setIsProtect(v.toBool()); }},
        {"x1", Kind::Real, [](const P &o) { return V(o.phyX()); }, [](P &o, const V &v) { o.setPhyX(v.toDouble()); }},
        {"y1", Kind::Real, [](const P &o) { return V(o.phyY()); }, [](P &o, const V &v) { o.setPhyY(v.toDouble()); }},
        {"width", Kind::Real, [](const P &o) { return V(o.phyWidth()); },
         [](P &o, const V &v) { o.setPhyWidth(v.toDouble()); }},
        {"height", Kind::Real, [](const P &o) { return V(o.phyHeight()); },
         [](P &o, const V &v) { o.setPhyHeight(v.toDouble()); }},
        {"phyBoundingRectWidth", Kind::Real, [](const P &o) { return V(o.getPhyBoundingRectWidth()); },
         [](P &o, const V &v) { o.setPhyBoundingRectWidth(v.toDouble()); }},
        {"phyBoundingRectHeight", Kind::Real, [](const P &o) { return V(o.getPhyBoundingRectHeight()); },
         [](P &o, const V &v) { o.setPhyBoundingRectHeight(v.toDouble()); }},
        {"iniAngle", Kind::Integer, [](const P &o) { return V(o.objIniAngle()); },
         [](P &o, const V &v) {
             // One element feeds two properties. The getter saves the initial angle only, and
             // loading sets both angles from it: a stored 90 gives an initial angle of 90 and a
             // rotation of 90.
             o.setObjIniAngle(v.toInt());
             // No entry in this block stores the rotation on its own, so without this call the
             // element would set the initial angle and leave the rotation to whatever the item had
             // before. Both calls convert the same variant, so the two angles can't differ through
             // rounding.
             o.setObjRotateAngle(v.toInt());
         }},
        {"zValue", Kind::Real, [](const P &o) { return V(o.objzValue()); },
         [](P &o, const V &v) { o.setObjzValue(v.toDouble()); }},
        {"alignment", Kind::Integer, [](const P &o) { return V(o.objAlignment()); },
         [](P &o, const V &v) { o.setObjAlignment(v.toInt()); }},
        {"isPrintable", Kind::Flag, [](const P &o) { return V(o.isPrint()); },
         [](P &o, const V &v) { o.setIsPrint(v.toBool()); }},
        {"opacity", Kind::Integer, [](const P &o) { return V(o.objOpacity()); },
         [](P &o, const V &v) { o.setObjOpacity(v.toInt()); }},
        {"outlineStyle", Kind::Integer, [](const P &o) { return V(int(o.objBorderPenStyle())); },
         [](P &o, const V &v) { o.setObjBorderPenStyle(enumIn<Qt::PenStyle>(v, Qt::CustomDashLine, Qt::SolidLine)); }},
        {"outlineWidth", Kind::Real, [](const P &o) { return V(o.objBorderWidthPhy()); },
         [](P &o, const V &v) {
             // The outline width is held twice, in physical units and in pixels, and the document
             // stores only the physical one, which doesn't depend on the resolution of the screen
             // it was drawn on.
             o.setObjBorderWidthPhy(v.toDouble());
             // The pixel width is derived from the value just read, through the item's own
             // conversion, so that the two widths agree after a load. It has no element of its
             // own; a change that sets the physical width alone would leave the pixel width to the
             // setter's good will.
             o.setObjBorderWidthPix(o.phyToPx(v.toDouble()));
         }},
        {"outlineColor", Kind::ObjectColor, [](const P &o) { return V(o.objBorderColor()); },
         [](P &o, const V &v) { o.setObjBorderColor(v.toUInt()); }},
        {"fillStyle", Kind::Integer, [](const P &o) { return V(int(o.objBrushStyle())); },
         [](P &o, const V &v) { o.setObjBrushStyle(enumIn<Qt::BrushStyle>(v, Qt::TexturePattern, Qt::NoBrush)); }},
        {"fillColor", Kind::ObjectColor, [](const P &o) { return V(o.objBrushColor()); },
         [](P &o, const V &v) { o.setObjBrushColor(v.toUInt()); }},
        {"gradientFromColor", Kind::ObjectColor, [](const P &o) { return V(o.objGradientFromClr()); },
         [](P &o, const V &v) { o.setObjGradientFromClr(v.toUInt()); }},
        {"gradientToColor", Kind::ObjectColor, [](const P &o) { return V(o.objGradientToClr()); },
         [](P &o, const V &v) { o.setObjGradientToClr(v.toUInt()); }},
        {"previousGradientStyle", Kind::Integer, [](const P &o) { return V(int(o.objGradientBrushStyle())); },
         [](P &o, const V &v) { o.setObjGradientBrushStyle(enumIn<Qt::BrushStyle>(v, Qt::TexturePattern, Qt::NoBrush)); }},
        {"isLinearStyle", Kind::Flag, [](const P &o) { return V(o.isLinear()); },
         [](P &o, const V &v) { o.setIsLinear(v.toBool()); }},
        {"gradientX1", Kind::Real, [](const P &o) { return V(o.objGradientX1()); },
         [](P &o, const V &v) { o.setObjGradientX1(v.toDouble()); }},
        {"gradientY1", Kind::Real, [](const P &o) { return V(o.objGradientY1()); },
         [](P &o, const V &v) { o.setObjGradientY1(v.toDouble()); }},
        {"gradientX2", Kind::Real, [](const P &o) { return V(o.objGradientX2()); },
         [](P &o, const V &v) { o.setObjGradientX2(v.toDouble()); }},
        {"gradientY2", Kind::Real, [](const P &o) { return V(o.objGradientY2()); },
         [](P &o, const V &v) { o.setObjGradientY2(v.toDouble()); }},
        {"gradientRadiusAngle", Kind::Real, [](const P &o) { return V(o.objGradientAngle()); },
         [](P &o, const V &v) { o.setObjGradientAngle(v.toDouble()); }},
        {"clipShape", Kind::Integer, [](const P &o) { return V(int(o.objClipShape())); },
         [](P &o, const V &v) { o.setObjClipShape(ClipPath_Shape(v.toInt())); }},
        {"numOfEdge", Kind::Integer, [](const P &o) { return V(o.objPolygonNum()); },
         [](P &o, const V &v) { o.setObjPolygonNum(v.toInt()); }},
        {"startAngle", Kind::Real, [](const P &o) { return V(o.objPolygonStartAngle()); },
         [](P &o, const V &v) { o.setObjPolygonStartAngle(v.toDouble()); }},
        {"xRadius", Kind::Real, [](const P &o) { return V(o.objOvalXRadius()); },
         [](P &o, const V &v) { o.setObjOvalXRadius(v.toDouble()); }},
        {"yRadius", Kind::Real, [](const P &o) { return V(o.objOvalYRadius()); },
         [](P &o, const V &v) { o.setObjOvalYRradius(v.toDouble()); }},
    };
    // The reference stays valid until the program ends, and as the vector is const its entries
    // don't move, so a caller may keep pointers to them, for instance in a lookup by name.
    return block;
}

// The elements particular to text items: content, font, spacing, and the settings for database,
// date and counter sources. fontStretch has a getter but a null setter, so it is written to the
// document and not applied from it. Code that walks this block to load an item has to test the
// setter before calling it.
const std::vector<TextElement> &textBlock()
{
    // The counter's value and its limits are Kind::Text although they look like numbers, which
    // keeps leading zeros: "007" comes back as "007", where Kind::Integer would make it 7. The
    // increment and the digit count are plain integers. For capitalization, 0 to 4 are accepted
    // and 5 becomes QFont::MixedCase; for the spacing type, anything but 0 or 1 becomes
    // QFont::PercentageSpacing.
    static const std::vector<TextElement> block = {
        {"sourceType", Kind::Integer, [](const T &o) { return V(o.textSource()); },
         [](T &o, const V &v) { o.setTextSource(v.toInt()); }},
        {"contentText", Kind::Text, [](const T &o) { return V(o.fontText()); },
         [](T &o, const V &v) { o.setFontText(v.toString()); }},
        {"fontFamily", Kind::Text, [](const T &o) { return V(o.fontFamily()); },
         [](T &o, const V &v) { o.setFontFamily(v.toString()); }},
        {"fontPtSz", Kind::Real, [](const T &o) { return V(o.fontPtSz()); },
         [](T &o, const V &v) { o.setFontPtSz(v.toDouble()); }},
        {"fontColor", Kind::ObjectColor, [](const T &o) { return V(o.fontColor()); },
         [](T &o, const V &v) { o.setFontColor(v.toUInt()); }},
        {"isAutoSize", Kind::Flag, [](const T &o) { return V(o.isAutoSize()); },
         [](T &o, const V &v) { o.setIsAutoSize(v.toBool()); }},
        {"isBold", Kind::Flag, [](const T &o) { return V(o.isBold()); }, [](T &o, const V &v) { o.setIsBold(v.toBool()); }},
        {"isItalic", Kind::Flag, [](const T &o) { return V(o.isItalic()); },
         [](T &o, const V &v) { o.setIsItalic(v.toBool()); }},
        {"isUnderline", Kind::Flag, [](const T &o) { return V(o.isUnderline()); },
         [](T &o, const V &v) { o.setIsUnderline(v.toBool()); }},
        {"isOverline", Kind::Flag, [](const T &o) { return V(o.isOverline()); },
         [](T &o, const V &v) { o.setIsOverline(v.toBool()); }},
        {"isStrikeOut", Kind::Flag, [](const T &o) { return V(o.isStrikeOut()); },
         [](T &o, const V &v) { o.setIsStrikeOut(v.toBool()); }},
        {"isWordwrap", Kind::Flag, [](const T &o) { return V(o.isWordwrap()); },
         [](T &o, const V &v) { o.setIsWordwrap(v.toBool()); }},
        {"captitalizationStyle", Kind::Integer, [](const T &o) { return V(int(o.fontCapitalize())); },
         [](T &o, const V &v) { o.setFontCapitalize(enumIn<QFont::Capitalization>(v, QFont::Capitalize, QFont::MixedCase)); }},
        {"fontSpacingType", Kind::Integer, [](const T &o) { return V(int(o.fontSpacingType())); },
         [](T &o, const V &v) { o.setFontSpacingType(enumIn<QFont::SpacingType>(v, QFont::AbsoluteSpacing, QFont::PercentageSpacing)); }},
        {"fontSpacing", Kind::Real, [](const T &o) { return V(o.fontSpacing()); },
         [](T &o, const V &v) { o.setFontSpacing(v.toDouble()); }},
        {"fontWordSpacing", Kind::Real, [](const T &o) { return V(o.fontWordSpacing()); },
         [](T &o, const V &v) { o.setFontWordSpacing(v.toDouble()); }},
        {"fontStretch", Kind::Integer, [](const T &o) { return V(o.fontStretch()); }, nullptr},
        {"fontScaleX", Kind::Real, [](const T &o) { return V(o.fontxScale()); },
         [](T &o, const V &v) { o.setFontxScale(v.toDouble()); }},
        {"fontScaleY", Kind::Real, [](const T &o) { return V(o.fontyScale()); },
         [](T &o, const V &v) { o.setFontyScale(v.toDouble()); }},
        {"fontOutputType", Kind::Integer, [](const T &o) { return V(int(o.fontOutputType())); },
         [](T &o, const V &v) { o.setFontOutputType(Text_Output_Type(v.toInt())); }},
        {"paragraphStyle", Kind::Integer, [](const T &o) { return V(int(o.fontFormatType())); },
         [](T &o, const V &v) { o.setFontFormatType(Text_Format(v.toInt())); }},
        {"tableDB", Kind::Text, [](const T &o) { return V(o.fontTable()); },
         [](T &o, const V &v) { o.setFontTable(v.toString()); }},
        {"columnDB", Kind::Text, [](const T &o) { return V(o.fontField()); },
         [](T &o, const V &v) { o.setFontField(v.toString()); }},
        {"datetimeFormat", Kind::Text, [](const T &o) { return V(o.fontDateFormat()); },
         [](T &o, const V &v) { o.setFontDateFormat(v.toString()); }},
        {"countNum", Kind::Text, [](const T &o) { return V(o.fontCounter()); },
         [](T &o, const V &v) { o.setFontCounter(v.toString()); }},
        {"countMinValue", Kind::Text, [](const T &o) { return V(o.fontMinValue()); },
         [](T &o, const V &v) { o.setFontMinValue(v.toString()); }},
        {"countMaxValue", Kind::Text, [](const T &o) { return V(o.fontMaxValue()); },
         [](T &o, const V &v) { o.setFontMaxValue(v.toString()); }},
        {"countIncrement", Kind::Integer, [](const T &o) { return V(o.fontIncreaseValue()); },
         [](T &o, const V &v) { o.setFontIncreaseValue(v.toInt()); }},
        {"isPaddingWithZero", Kind::Flag, [](const T &o) { return V(o.isJustifyZero()); },
         [](T &o, const V &v) { o.setIsJustifyZero(v.toBool()); }},
        {"countNumOfDigit", Kind::Integer, [](const T &o) { return V(o.fontDigitsNum()); },
         [](T &o, const V &v) { o.setFontDigitsNum(v.toInt()); }},
    };
    // Several names here, among them sourceType, contentText, fontFamily, tableDB and countNum,
    // also occur in the barcode block, where they set other properties. A name therefore
    // identifies an entry only together with its block, and a single lookup across all the blocks
    // would mix them up.
    return block;
}

// The library's module and guard-bar getters are not const; they only read.
const std::vector<BarcodeElement> &barcodeBlock()
{
    // The values live in two places: some on the barcode item, the rest in its zint wrapper, where
    // getters read a copy through zint() and setters call the wrapper. Colours pass as rgba and
    // return through QColor::fromRgba, which keeps the alpha: 0x80FF0000 comes back as red with
    // alpha 128, where the QColor constructor taking a QRgb would make it opaque. The fontFamily
    // setter builds a font from the family name alone, so the point size travels as its own
    // element, readableTextPtSz.
    static const std::vector<BarcodeElement> block = {
        {"sourceType", Kind::Integer, [](const B &o) { return V(o.textScource()); },
         [](B &o, const V &v) { o.setTextScource(v.toInt()); }},
        {"contentText", Kind::Text, [](const B &o) { return V(o.contentText()); },
         [](B &o, const V &v) { o.setContentText(v.toString()); }},
        {"hasComponent", Kind::Flag, [](const B &o) { return V(o.isComponent()); },
         [](B &o, const V &v) { o.setIsComponent(v.toBool()); }},
        {"componentContentText", Kind::Text, [](const B &o) { return V(o.componentText()); },
         [](B &o, const V &v) { o.setComponentText(v.toString()); }},
        {"isAutoSz", Kind::Integer, [](const B &o) { return V(o.autoSize()); },
         [](B &o, const V &v) { o.setAutoSize(v.toInt()); }},
        {"countNum", Kind::Text, [](const B &o) { return V(o.counter()); },
         [](B &o, const V &v) { o.setCounter(v.toString()); }},
        {"countMinValue", Kind::Text, [](const B &o) { return V(o.minValue()); },
         [](B &o, const V &v) { o.setMinValue(v.toString()); }},
        {"countMaxValue", Kind::Text, [](const B &o) { return V(o.maxValue()); },
         [](B &o, const V &v) { o.setMaxValue(v.toString()); }},
        {"countIncrement", Kind::Integer, [](const B &o) { return V(o.increaseValue()); },
         [](B &o, const V &v) { o.setIncreaseValue(v.toInt()); }},
        {"datetimeFormat", Kind::Text, [](const B &o) { return V(o.dateFormat()); },
         [](B &o, const V &v) { o.setDateFormat(v.toString()); }},
        {"tableDB", Kind::Text, [](const B &o) { return V(o.table()); },
         [](B &o, const V &v) { o.setTable(v.toString()); }},
        {"columnDB", Kind::Text, [](const B &o) { return V(o.field()); },
         [](B &o, const V &v) { o.setField(v.toString()); }},
        {"isGradient", Kind::Flag, [](const B &o) { return V(o.isGradient()); },
         [](B &o, const V &v) { o.setIsGradient(v.toBool()); }},
        {"barcode_previousGradientType", Kind::Integer, [](const B &o) { return V(int(o.gradientBrushStyle())); },
         [](B &o, const V &v) { o.setGradientBrushStyle(enumIn<Qt::BrushStyle>(v, Qt::TexturePattern, Qt::NoBrush)); }},
        {"barcode_gradientLinearType", Kind::Flag, [](const B &o) { return V(o.isLinear()); },
         [](B &o, const V &v) { o.setIsLinear(v.toBool()); }},
        {"barcode_gradientFromColor", Kind::ObjectColor, [](const B &o) { return V(o.gradientFromClr()); },
         [](B &o, const V &v) { o.setGradientFromClr(v.toUInt()); }},
        {"barcode_gradientToColor", Kind::ObjectColor, [](const B &o) { return V(o.gradientToClr()); },
         [](B &o, const V &v) { o.setGradientToClr(v.toUInt()); }},
        {"barcode_gradientX1", Kind::Real, [](const B &o) { return V(o.gradientX1()); },
         [](B &o, const V &v) { o.setGradientX1(v.toDouble()); }},
        {"barcode_gradientY1", Kind::Real, [](const B &o) { return V(o.gradientY1()); },
         [](B &o, const V &v) { o.setGradientY1(v.toDouble()); }},
        {"barcode_gradientX2", Kind::Real, [](const B &o) { return V(o.gradientX2()); },
         [](B &o, const V &v) { o.setGradientX2(v.toDouble()); }},
        {"barcode_gradientY2", Kind::Real, [](const B &o) { return V(o.gradientY2()); },
         [](B &o, const V &v) { o.setGradientY2(v.toDouble()); }},
        {"barcode_gradientRadiusAngle", Kind::Real, [](const B &o) { return V(o.gradientRadiusOrAngle()); },
         [](B &o, const V &v) { o.setGradientRadiusOrAngle(v.toDouble()); }},
        {"symbology", Kind::Integer, [](const B &o) { return V(zint(o).symbology); },
         [](B &o, const V &v) { o.zintWrapper()->setSymbology(v.toInt()); }},
        {"fontFamily", Kind::Text, [](const B &o) { return V(zint(o).readableTxtFont.family()); },
         [](B &o, const V &v) { o.zintWrapper()->seReadableTxtFont(QFont(v.toString())); }},
        {"readableTextPtSz", Kind::Real, [](const B &o) { return V(o.fontPointSz()); },
         [](B &o, const V &v) { o.setFontPointSz(v.toDouble()); }},
        {"inputMode", Kind::Integer, [](const B &o) { return V(int(zint(o).inputMode)); },
         [](B &o, const V &v) { o.zintWrapper()->setInputMode(INPUT_MODE(v.toInt())); }},
        {"modSzX", Kind::Real, [](const B &o) { return V(const_cast<B &>(o).modX()); },
         [](B &o, const V &v) { o.setModX(v.toDouble()); }},
        {"modSzY", Kind::Real, [](const B &o) { return V(const_cast<B &>(o).modY()); },
         [](B &o, const V &v) { o.setModY(v.toDouble()); }},
        {"primaryData", Kind::Text, [](const B &o) { return dataText(zint(o).primaryData); },
         [](B &o, const V &v) { o.zintWrapper()->setPrimaryData(v.toString().toUtf8()); }},
        {"dataToEnc", Kind::Text, [](const B &o) { return dataText(zint(o).encodeData); },
         [](B &o, const V &v) { o.zintWrapper()->setEncodeData(v.toString().toUtf8()); }},
        {"fgColor", Kind::ObjectColor, [](const B &o) { return V(zint(o).fgColor.rgba()); },
         [](B &o, const V &v) { o.zintWrapper()->setFgColor(QColor::fromRgba(v.toUInt())); }},
        {"bgColor", Kind::ObjectColor, [](const B &o) { return V(zint(o).bgColor.rgba()); },
         [](B &o, const V &v) { o.zintWrapper()->setBgColor(QColor::fromRgba(v.toUInt())); }},
        {"hasReadableTxt", Kind::Flag, [](const B &o) { return V(zint(o).hasReadableText); },
         [](B &o, const V &v) { o.zintWrapper()->setHasReadableText(v.toBool()); }},
        {"textOffset", Kind::Real, [](const B &o) { return V(zint(o).textOffset); },
         [](B &o, const V &v) { o.zintWrapper()->setTextOffset(v.toDouble()); }},
        {"EANOption", Kind::Integer, [](const B &o) { return V(zint(o).eanOption); },
         [](B &o, const V &v) { o.zintWrapper()->setEANoption(v.toInt()); }},
        {"guardBarSz", Kind::Real, [](const B &o) { return V(const_cast<B &>(o).guardBarSize()); },
         [](B &o, const V &v) { o.setGuardBarSize(v.toDouble()); }},
        {"hasQuietIndicator", Kind::Flag, [](const B &o) { return V(zint(o).hasQuietIndicator); },
         [](B &o, const V &v) { o.zintWrapper()->setHasQuietIndicator(v.toBool()); }},
        {"rowHeightRatio", Kind::Integer, [](const B &o) { return V(zint(o).rowHeightRatio); },
         [](B &o, const V &v) { o.zintWrapper()->setRowHeightRatio(v.toInt()); }},
        {"column_PDF417", Kind::Integer, [](const B &o) { return V(zint(o).pdf417Column); },
         [](B &o, const V &v) { o.zintWrapper()->setPDF417Column(v.toInt()); }},
        {"errCorrect_PDF417", Kind::Integer, [](const B &o) { return V(zint(o).pdf417CorrectionLevel); },
         [](B &o, const V &v) { o.zintWrapper()->setPDF417CorrectionLevel(v.toInt()); }},
        {"version_MicroQr", Kind::Integer, [](const B &o) { return V(zint(o).microQRVersion); },
         [](B &o, const V &v) { o.zintWrapper()->setMicroQRVersion(v.toInt()); }},
        {"errCorrect_MicroQr", Kind::Integer, [](const B &o) { return V(zint(o).microQRErrCorrect); },
         [](B &o, const V &v) { o.zintWrapper()->setMicroQRErrCorrect(v.toInt()); }},
        {"version_QR", Kind::Integer, [](const B &o) { return V(zint(o).qrCodeVersion); },
         [](B &o, const V &v) { o.zintWrapper()->setQRcodeVersion(v.toInt()); }},
        {"errCorrect_QR", Kind::Integer, [](const B &o) { return V(zint(o).qrErrCorrect); },
         [](B &o, const V &v) { o.zintWrapper()->setQRErrCorrect(v.toInt()); }},
        {"errCorrect_Aztec", Kind::Integer, [](const B &o) { return V(zint(o).aztecErrorCorrect); },
         [](B &o, const V &v) { o.zintWrapper()->setAztecErrorCorrect(v.toInt()); }},
        {"dataLayer_Aztec", Kind::Integer, [](const B &o) { return V(zint(o).aztecDataLayer); },
         [](B &o, const V &v) { o.zintWrapper()->setAztecDataLayer(v.toInt()); }},
        {"symboSz_Datamatrix", Kind::Integer, [](const B &o) { return V(zint(o).dataMatrixSymbolSz); },
         [](B &o, const V &v) { o.zintWrapper()->setDataMatrixSymbolSz(v.toInt()); }},
        {"squareRectOpt_Datamatrix", Kind::Integer, [](const B &o) { return V(zint(o).dataMatrixSquareRectOpt); },
         [](B &o, const V &v) { o.zintWrapper()->setDataMatrixSquareRectOpt(v.toInt()); }},
        {"hasC2OfCheckDigit", Kind::Flag, [](const B &o) { return V(zint(o).hasChkDigitCode2_5); },
         [](B &o, const V &v) { o.zintWrapper()->setHasChkDigit_Code2_5(v.toBool()); }},
        {"componentType", Kind::Integer, [](const B &o) { return V(zint(o).componentType); },
         [](B &o, const V &v) { o.zintWrapper()->setComponentType(v.toInt()); }},
        {"compHeightRatio", Kind::Integer, [](const B &o) { return V(zint(o).compHeightRatio); },
         [](B &o, const V &v) { o.zintWrapper()->setCompHeightRatio(v.toInt()); }},
        {"compSeperatorRatio", Kind::Integer, [](const B &o) { return V(zint(o).compSeperatorRatio); },
         [](B &o, const V &v) { o.zintWrapper()->setCompSeperatorRatio(v.toInt()); }},
        {"rssExp14StackColumn", Kind::Integer, [](const B &o) { return V(zint(o).rssExpStackedColumn); },
         [](B &o, const V &v) { o.zintWrapper()->setRssExpStackedColumn(v.toInt()); }},
        {"code396CheckDigtiOpt", Kind::Integer, [](const B &o) { return V(zint(o).code39ChckDigitOpt); },
         [](B &o, const V &v) { o.zintWrapper()->setCode39ChckDigitOpt(v.toInt()); }},
        {"msiPlsyCheckDigitOpt", Kind::Integer, [](const B &o) { return V(zint(o).msiPlsyChkDigitOpt); },
         [](B &o, const V &v) { o.zintWrapper()->setMsiPlsyChkDigitOpt(v.toInt()); }},
    };
    // No entry looks at the symbology, so the QR, Aztec, PDF417 and Data Matrix options are all
    // described for any barcode, and settings made for one symbology can survive a save made under
    // another. The gradient names carry the barcode_ prefix, which keeps them apart from those of
    // the common block, such as barcode_gradientX1 beside gradientX1. isAutoSz is an integer,
    // unlike the text block's isAutoSize flag, so values other than 0 and 1 are kept.
    return block;
}

// The elements particular to pictures: two images, their placement, flips and grey scale, the
// database source and a gradient effect. outLineRect has no setter; it is written with the item,
// but a load leaves the item's own rectangle alone, so here too the setter has to be tested before
// use.
const std::vector<PictureElement> &pictureBlock()
{
    // The picture and the image shown are stored separately, so a load takes the displayed one
    // from the document and doesn't have to work it out again from the source image and the
    // effects. A null image reaches the setters as a null QImage. For gradientType,
    // QGradient::NoGradient, 3, is both the highest accepted value and the fallback: 0 to 2 select
    // a gradient, and everything else means none.
    static const std::vector<PictureElement> block = {
        {"sourceType", Kind::Integer, [](const Pic &o) { return V(int(o.pictureScourceType())); },
         [](Pic &o, const V &v) { o.setPictureSourceType(Picture_Source(v.toInt())); }},
        {"img", Kind::Image, [](const Pic &o) { return V(o.pictureImage()); },
         [](Pic &o, const V &v) { o.setPictureImage(v.value<QImage>()); }},
        {"imgDispaly", Kind::Image, [](const Pic &o) { return V(o.pictureDisplayImage()); },
         [](Pic &o, const V &v) { o.setPictureDisplayImage(v.value<QImage>()); }},
        {"displayRect", Kind::Rect, [](const Pic &o) { return V(o.pictureScaledRect()); },
         [](Pic &o, const V &v) { o.setPictureScaleRect(v.toRectF()); }},
        {"outLineRect", Kind::Rect, [](const Pic &o) { return V(o.pictureOutLineRect()); },
         nullptr},
        {"isKeepAspectRatio", Kind::Flag, [](const Pic &o) { return V(o.isKeepRatio()); },
         [](Pic &o, const V &v) { o.setIsKeepRatio(v.toBool()); }},
        {"isFlippedVer", Kind::Flag, [](const Pic &o) { return V(o.isFlipVertical()); },
         [](Pic &o, const V &v) { o.setIsFlipVertical(v.toBool()); }},
        {"isFlippedHor", Kind::Flag, [](const Pic &o) { return V(o.isFlipHorizontal()); },
         [](Pic &o, const V &v) { o.setIsFlipHorizontal(v.toBool()); }},
        {"isGrayScaled", Kind::Flag, [](const Pic &o) { return V(o.isGray()); },
         [](Pic &o, const V &v) { o.setIsGray(v.toBool()); }},
        {"isFromDB", Kind::Flag, [](const Pic &o) { return V(o.isReadImgPath()); },
         [](Pic &o, const V &v) { o.setIsReadImgPath(v.toBool()); }},
        {"tableDB", Kind::Text, [](const Pic &o) { return V(o.pictureTable()); },
         [](Pic &o, const V &v) { o.setPictureTable(v.toString()); }},
        {"columnDB", Kind::Text, [](const Pic &o) { return V(o.pictureField()); },
         [](Pic &o, const V &v) { o.setPictureField(v.toString()); }},
        {"gradientType", Kind::Integer, [](const Pic &o) { return V(int(o.gradientPrcssType())); },
         [](Pic &o, const V &v) { o.setGradientPrcssType(enumIn<QGradient::Type>(v, QGradient::NoGradient, QGradient::NoGradient)); }},
        {"gradientStartColor", Kind::ObjectColor, [](const Pic &o) { return V(o.gradientPrcssStartColor().rgba()); },
         [](Pic &o, const V &v) { o.setGradientPrcssStartColor(QColor::fromRgba(v.toUInt())); }},
        {"gradientEndColor", Kind::ObjectColor, [](const Pic &o) { return V(o.gradientPrcssEndColor().rgba()); },
         [](Pic &o, const V &v) { o.setGradientPrcssEndColor(QColor::fromRgba(v.toUInt())); }},
        {"linearStartX", Kind::Real, [](const Pic &o) { return V(o.linearGradientStartX()); },
         [](Pic &o, const V &v) { o.setLinearGradientStartX(v.toDouble()); }},
        {"linearStartY", Kind::Real, [](const Pic &o) { return V(o.linearGradientStartY()); },
         [](Pic &o, const V &v) { o.setLinearGradientStartY(v.toDouble()); }},
        {"linearEndX", Kind::Real, [](const Pic &o) { return V(o.linearGradientEndX()); },
         [](Pic &o, const V &v) { o.setLinearGradientEndX(v.toDouble()); }},
        {"linearEndY", Kind::Real, [](const Pic &o) { return V(o.linearGradientEndY()); },
         [](Pic &o, const V &v) { o.setLinearGradientEndY(v.toDouble()); }},
        {"radialCenterX", Kind::Real, [](const Pic &o) { return V(o.radialGradientCenterX()); },
         [](Pic &o, const V &v) { o.setRadialGradientCenterX(v.toDouble()); }},
        {"radialCenterY", Kind::Real, [](const Pic &o) { return V(o.radialGradientCenterY()); },
         [](Pic &o, const V &v) { o.setRadialGradientCenterY(v.toDouble()); }},
        {"radialFocalX", Kind::Real, [](const Pic &o) { return V(o.radialGradientFocalX()); },
         [](Pic &o, const V &v) { o.setRadialGradientFocalX(v.toDouble()); }},
        {"radialFocalY", Kind::Real, [](const Pic &o) { return V(o.radialGradientFocalY()); },
         [](Pic &o, const V &v) { o.setRadialGradientFocalY(v.toDouble()); }},
        {"radialCenterRadius", Kind::Real, [](const Pic &o) { return V(o.radialCenterRadius()); },
         [](Pic &o, const V &v) { o.setRadialCenterRadius(v.toDouble()); }},
        {"radialFocalRadius", Kind::Real, [](const Pic &o) { return V(o.radialFocalRadius()); },
         [](Pic &o, const V &v) { o.setRialFocalRadius(v.toDouble()); }},
        {"conicalCenterX", Kind::Real, [](const Pic &o) { return V(o.conicalGradientCenterX()); },
         [](Pic &o, const V &v) { o.setConicalGradientCenterX(v.toDouble()); }},
        {"conicalCenterY", Kind::Real, [](const Pic &o) { return V(o.conicalGradientCenterY()); },
         [](Pic &o, const V &v) { o.setConicalGradientCenterY(v.toDouble()); }},
        {"conicalAngle", Kind::Real, [](const Pic &o) { return V(o.conicalGradientAngle()); },
         [](Pic &o, const V &v) { o.setConicalGradientAngle(v.toDouble()); }},
        {"ruleFolderPath", Kind::Text, [](const Pic &o) { return V(o.pictureRuleFolderPath()); },
         [](Pic &o, const V &v) { o.setPictureRuleFolderPath(v.toString()); }},
        {"ruleNumDigits", Kind::Text, [](const Pic &o) { return V(o.pictureRuleNumDigits()); },
         [](Pic &o, const V &v) { o.setPictureRuleNumDigits(v.toString()); }},
    };
    // The parameters of the linear, radial and conical gradients are all listed whichever type is
    // chosen, so changing the type later finds the earlier settings of the others. Their names
    // differ from the gradient names in the common block, which describe the item's fill.
    return block;
}

// The library's source-type getters are not const; they only read.
const std::vector<PictureElement> &uhfBlock()
{
    // Two parallel sets, one for EPC and one for user data, with matching entries for source,
    // bytes, date, counter and database field; a property added to one set usually needs its twin
    // in the other. The arrays are Kind::Bytes and not text, because binary data may contain zero
    // bytes, at which dataText would cut it short. The counter texts stay text, so "007" keeps its
    // zeros.
    static const std::vector<PictureElement> block = {
        {"isEpcChecked", Kind::Flag, [](const Pic &o) { return V(o.isEpcCheck()); },
         [](Pic &o, const V &v) { o.setIsEpcCheck(v.toBool()); }},
        {"epcSource", Kind::Integer, [](const Pic &o) { return V(int(const_cast<Pic &>(o).epcSourceType())); },
         [](Pic &o, const V &v) { o.setEpcSourceType(UHF_SOURCETYPE(v.toInt())); }},
        {"epcArray", Kind::Bytes, [](const Pic &o) { return V(o.epcWriteArray()); },
         [](Pic &o, const V &v) { o.setEpcWriteArray(v.toByteArray()); }},
        {"epcDateTimeFormat", Kind::Text, [](const Pic &o) { return V(o.epcDateTimeFormat()); },
         [](Pic &o, const V &v) { o.setEpcDateTimeFormat(v.toString()); }},
        {"epcDateTime", Kind::Text, [](const Pic &o) { return V(o.epcDateTime()); },
         [](Pic &o, const V &v) { o.setEpcDateTime(v.toString()); }},
        {"epcCounterDigits", Kind::Integer, [](const Pic &o) { return V(o.epcCounterDigits()); },
         [](Pic &o, const V &v) { o.setEpcCounterDigits(v.toInt()); }},
        {"epcCounterText", Kind::Text, [](const Pic &o) { return V(o.epcCounterText()); },
         [](Pic &o, const V &v) { o.setEpcCounterText(v.toString()); }},
        {"epcTableName", Kind::Text, [](const Pic &o) { return V(o.epcTableName()); },
         [](Pic &o, const V &v) { o.setEpcTableName(v.toString()); }},
        {"epcFieldName", Kind::Text, [](const Pic &o) { return V(o.epcFiledName()); },
         [](Pic &o, const V &v) { o.setEpcFiledName(v.toString()); }},
        {"epcIsDBHexData", Kind::Flag, [](const Pic &o) { return V(o.isEpcDBHexData()); },
         [](Pic &o, const V &v) { o.setIsEpcDBHexData(v.toBool()); }},
        {"isUserChecked", Kind::Flag, [](const Pic &o) { return V(o.isUserCheck()); },
         [](Pic &o, const V &v) { o.setIsUserCheck(v.toBool()); }},
        {"userSource", Kind::Integer, [](const Pic &o) { return V(int(const_cast<Pic &>(o).userSourceType())); },
         [](Pic &o, const V &v) { o.setUserSourceType(UHF_SOURCETYPE(v.toInt())); }},
        {"userArray", Kind::Bytes, [](const Pic &o) { return V(o.userWriteArray()); },
         [](Pic &o, const V &v) { o.setUserWriteArray(v.toByteArray()); }},
        {"userDateTimeFormat", Kind::Text, [](const Pic &o) { return V(o.userDateTimeFormat()); },
         [](Pic &o, const V &v) { o.setUserDateTimeFormat(v.toString()); }},
        {"userDateTime", Kind::Text, [](const Pic &o) { return V(o.userDateTime()); },
         [](Pic &o, const V &v) { o.setUserDateTime(v.toString()); }},
        {"userCounterDigits", Kind::Integer, [](const Pic &o) { return V(o.userCounterDigits()); },
         [](Pic &o, const V &v) { o.setUserCounterDigits(v.toInt()); }},
        {"userCounterText", Kind::Text, [](const Pic &o) { return V(o.userCounterText()); },
         [](Pic &o, const V &v) { o.setUserCounterText(v.toString()); }},
        {"userTableName", Kind::Text, [](const Pic &o) { return V(o.userTableName()); },
         [](Pic &o, const V &v) { o.setUserTableName(v.toString()); }},
        {"userFieldName", Kind::Text, [](const Pic &o) { return V(o.userFiledName()); },
         [](Pic &o, const V &v) { o.setUserFiledName(v.toString()); }},
        {"userIsDBHexData", Kind::Flag, [](const Pic &o) { return V(o.isUserDBHexData()); },
         [](Pic &o, const V &v) { o.setIsUserDBHexData(v.toBool()); }},
    };
    // These entries act on ScenixPicture as pictureBlock does, and the two blocks have no name in
    // common, so both can be applied to the same item without one taking the other's elements. A
    // new name in either block should keep it that way.
    return block;
}

} // namespace CardItemElements
