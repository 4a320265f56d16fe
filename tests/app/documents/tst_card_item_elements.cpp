// The item element tables on real card objects: order and names as stored
// files carry them, a write and a read give the same properties back, and
// the reading side's own rules (alpha dropped, linked properties, last value
// wins, unknown names left to the caller).
#include "documents/CardItemElements.h"

#include "scenix/canvasfactory.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/zintwrapper.h"
#include "scenix/scenixprototype.h"
#include "scenix/scenixtext.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

#include <memory>

using namespace CardItemElements;

namespace {
// The factory hands back a raw pointer and the unique_ptr takes it over, so no test deletes its
// object itself.
std::unique_ptr<ScenixPrototype> makeRect()
{
    return std::unique_ptr<ScenixPrototype>(CanvasFactory::factory(OBJ_SHAPE, SHAPE_RECT));
}

// Writes one item element holding the shapeType attribute and the common block, and nothing of any
// kind-specific block. The text has no XML declaration, and two objects can be compared simply by
// comparing their texts.
QString writeItem(const ScenixPrototype &object)
{
    QString text;
    QXmlStreamWriter xml(&text);
    // Qt indents by four spaces unless told otherwise; the check for "\n    <id>" further down
    // depends on both this line and that default.
    xml.setAutoFormatting(true);
    xml.writeStartElement(QStringLiteral("item"));
    // Attributes have to follow writeStartElement() directly, before writeBlock() adds the first
    // child. The enum goes out as a plain number, "2" for the rectangle.
    xml.writeAttribute(QStringLiteral("shapeType"), QString::number(int(object.objShape())));
    writeBlock(xml, commonBlock(), object);
    xml.writeEndElement();
    return text;
}

// Reads an item's children into object; the names no block knew.
QStringList readItem(const QString &text, ScenixPrototype &object)
{
    QStringList unknown;
    QXmlStreamReader xml(text);
    // Text without a root element returns a marker instead of an empty list, because an empty list
    // means that every name was known.
    if (!xml.readNextStartElement())
        return {QStringLiteral("<no item>")};
    // The loop steps from sibling to sibling and stops at the item's end tag. That works because
    // readElementText() below leaves the reader on the end tag of each child.
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        // The element text is an argument, so it is read even when the name turns out to be
        // unknown. Without that the reader would stay inside the unknown element and the loop
        // would end early.
        if (!readElement(commonBlock(), object, name, xml.readElementText()))
            unknown << name;
    }
    return unknown;
}
} // namespace

// QtTest runs the private slots in the order they are declared. Each one builds its own objects,
// so no test depends on what another left behind.
class TstCardItemElements : public QObject
{
    Q_OBJECT
private slots:
    void commonBlockNamesAndOrder();
    void commonBlockRoundTrip();
    void readingRules();
    void textBlockAfterTheCommonBlock();
    void pictureAndUhfBlocks();
    void barcodeBlockRoundTrip();
};

void TstCardItemElements::commonBlockNamesAndOrder()
{
    // These are the 32 names of the common block in file order. The other tests count on that
    // number: index 32 in a written item is the first element of the block that follows.
    const QStringList expected = {
        "id", "isProtected", "x1", "y1", "width", "height", "phyBoundingRectWidth", "phyBoundingRectHeight",
        "iniAngle", "zValue", "alignment", "isPrintable", "opacity", "outlineStyle", "outlineWidth",
        "outlineColor", "fillStyle", "fillColor", "gradientFromColor", "gradientToColor", "previousGradientStyle",
        "isLinearStyle", "gradientX1", "gradientY1", "gradientX2", "gradientY2", "gradientRadiusAngle",
        "clipShape", "numOfEdge", "startAngle", "xRadius", "yRadius"};
    QStringList names;
    for (const CommonElement &row : commonBlock())
        names << QLatin1String(row.name);
    // The table is compared first and the written item further down, so a failure tells whether
    // the table or the writing went wrong.
    QCOMPARE(names, expected);

    // A rectangle's item holds exactly these children, one text line each.
    auto rect = makeRect();
    // QVERIFY leaves the function when it fails, so a null object is never dereferenced on the
    // next line.
    QVERIFY(rect);
    const QString text = writeItem(*rect);
    QStringList children;
    QXmlStreamReader xml(text);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.attributes().value(QStringLiteral("shapeType")).toString(), QStringLiteral("2"));
    while (xml.readNextStartElement()) {
        children << xml.name().toString();
        // Moves to the end tag of the current child, so the list gets direct children only and
        // nothing nested in them.
        xml.skipCurrentElement();
    }
    // The loop above ends on a parse error just as it does at the end of the item; only this check
    // tells the two apart.
    QVERIFY(!xml.hasError());
    QCOMPARE(children, expected);
    QVERIFY(text.contains(QStringLiteral("\n    <id>")));
}

void TstCardItemElements::commonBlockRoundTrip()
{
    // Every property below gets a value of its own, so that a value dropped or swapped with its
    // neighbour has a good chance of changing the text or one of the checks.
    auto a = makeRect();
    // The characters <, & and > must be escaped by the writer and restored by the reader, or the
    // id would break the XML.
    a->setObjID(QStringLiteral("Rect_7 <&>"));
    a->setIsProtect(true);
    // It has more digits than the file keeps: six significant digits are written, so 12.3456789 is
    // expected back as 12.3457.
    a->setPhyX(12.3456789);
    a->setPhyY(-4.5);
    a->setPhyWidth(30);
    a->setPhyHeight(20.25);
    a->setPhyBoundingRectWidth(31);
    a->setPhyBoundingRectHeight(21);
    a->setObjIniAngle(270);
    a->setObjzValue(7);
    a->setObjAlignment(132);
    a->setIsPrint(false);
    a->setObjOpacity(128);
    a->setObjBorderPenStyle(Qt::DashLine);
    a->setObjBorderWidthPhy(0.75);
    // The alpha of 0x80 is there to be lost: 0x80ff8000 goes in and the opaque 0xffff8000 is
    // expected back.
    a->setObjBorderColor(0x80ff8000u);
    a->setObjBrushStyle(Qt::LinearGradientPattern);
    a->setObjBrushColor(0xff102030u);
    a->setObjGradientFromClr(0xff010203u);
    a->setObjGradientToClr(0x7f040506u);
    a->setObjGradientBrushStyle(Qt::RadialGradientPattern);
    a->setIsLinear(true);
    a->setObjGradientX1(0.1);
    a->setObjGradientY1(0.9);
    a->setObjGradientX2(0.25);
    a->setObjGradientY2(0.75);
    a->setObjGradientAngle(45);
    a->setObjClipShape(CLIP_ROUNDRECT);
    a->setObjPolygonNum(6);
    a->setObjPolygonStartAngle(15.5);
    a->setObjOvalXRadius(2.5);
    a->setObjOvalYRradius(1.25);

    // Comparing the two whole texts covers all 32 elements at once, whatever the starting values
    // of the second rectangle were.
    const QString first = writeItem(*a);
    auto b = makeRect();
    QCOMPARE(readItem(first, *b), QStringList());
    // Written again, the read object gives the same text.
    QCOMPARE(writeItem(*b), first);

    // The single checks from here on look at the object itself. A property that writing and
    // reading both mishandled in the same way could still give equal texts.
    QCOMPARE(b->objID(), QStringLiteral("Rect_7 <&>"));
    QCOMPARE(b->phyX(), 12.3457);
    QVERIFY(!b->isPrint());
    // The angle was set with setObjIniAngle() and is checked through objRotateAngle(), so the read
    // has to reach that value as well.
    QCOMPARE(b->objRotateAngle(), 270);
    // The width was set in millimetres. The expected pixel width comes from the object's own
    // phyToPx(), so the check holds at whatever resolution it uses.
    QCOMPARE(b->objBorderWidthPix(), b->phyToPx(0.75));
    QCOMPARE(b->objBorderColor(), 0xffff8000u); // the alpha is not stored
    QCOMPARE(b->objGradientToClr(), 0xff040506u);
    QCOMPARE(b->objClipShape(), CLIP_ROUNDRECT);
    QCOMPARE(b->objPolygonStartAngle(), 15.5);
}

void TstCardItemElements::readingRules()
{
    auto object = makeRect();
    const QString text = QStringLiteral("<item shapeType=\"2\"><opacity>10</opacity><fontFamily>x</fontFamily>"
                                        "<isProtected>True</isProtected><opacity>20</opacity>"
                                        "<x1>not a number</x1><outlineColor>#zz</outlineColor></item>");
    // Position and flag get other values before the read. Otherwise the 0 and the false expected
    // afterwards might just be the values of a fresh object.
    object->setPhyX(5);
    object->setIsProtect(true);
    // A name of another block is left to the caller; the last opacity wins;
    // a flag other than "true" reads false; bad numbers read as 0.
    QCOMPARE(readItem(text, *object), QStringList{QStringLiteral("fontFamily")});
    // The text has opacity 10 first and 20 later, and each element is applied as it comes, so 20
    // stays.
    QCOMPARE(object->objOpacity(), 20);
    QVERIFY(!object->isProtect());
    QCOMPARE(object->phyX(), 0.0);
    // "#zz" is no colour, and the expected result is opaque black rather than the colour the
    // object had before.
    QCOMPARE(object->objBorderColor(), 0xff000000u);
}

void TstCardItemElements::textBlockAfterTheCommonBlock()
{
    // The static_cast does no check at run time. It holds as long as the factory returns a
    // ScenixText for OBJ_TEXT; the QVERIFY below only catches a null pointer.
    std::unique_ptr<ScenixText> a(static_cast<ScenixText *>(CanvasFactory::factory(OBJ_TEXT, SHAPE_COUNTER)));
    QVERIFY(a);
    // Taken before the setters run, because the second object is expected to keep this default
    // after the read.
    const int defaultStretch = a->fontStretch();
    a->setTextSource(0);
    a->setFontText(QStringLiteral("No. 0007 — 编号"));
    a->setFontFamily(QStringLiteral("DejaVu Sans"));
    a->setFontPtSz(12.3456789);
    a->setFontColor(0x40112233u);
    a->setIsBold(true);
    a->setIsStrikeOut(true);
    a->setFontCapitalize(QFont::AllUppercase);
    a->setFontSpacingType(QFont::AbsoluteSpacing);
    a->setFontSpacing(1.5);
    a->setFontWordSpacing(0.5);
    // Adding 25 makes the value differ from the default, whatever that default is, so a stretch
    // that was read back would show.
    a->setFontStretch(defaultStretch + 25);
    a->setFontxScale(1.25);
    a->setFontyScale(0.8);
    a->setFontOutputType(TEXT_OUTPUT_PINYIN);
    a->setFontFormatType(TEXT_PARAGRAPH);
    a->setFontTable(QStringLiteral("people"));
    a->setFontField(QStringLiteral("number"));
    a->setFontDateFormat(QStringLiteral("yyyy-MM-dd"));
    a->setFontCounter(QStringLiteral("7"));
    a->setFontMinValue(QStringLiteral("1"));
    a->setFontMaxValue(QStringLiteral("9999"));
    a->setFontIncreaseValue(3);
    a->setIsJustifyZero(true);
    a->setFontDigitsNum(4);

    QString text;
    {
        // The extra scope lets the writer and the reader further down share the name xml.
        QXmlStreamWriter xml(&text);
        xml.setAutoFormatting(true);
        xml.writeStartElement(QStringLiteral("item"));
        // The common table works on the base class, so the object is passed as a ScenixPrototype
        // here and as a ScenixText for its own block.
        writeBlock(xml, commonBlock(), static_cast<const ScenixPrototype &>(*a));
        writeBlock(xml, textBlock(), static_cast<const ScenixText &>(*a));
        xml.writeEndElement();
    }
    QStringList children;
    std::unique_ptr<ScenixText> b(static_cast<ScenixText *>(CanvasFactory::factory(OBJ_TEXT, SHAPE_COUNTER)));
    QXmlStreamReader xml(text);
    QVERIFY(xml.readNextStartElement());
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        // The text can be read from the stream only once, so it is kept here for the two blocks
        // that may be asked.
        const QString value = xml.readElementText();
        children << name;
        // Offered to block C first, then to the text block.
        if (!readElement(commonBlock(), static_cast<ScenixPrototype &>(*b), name, value))
            QVERIFY2(readElement(textBlock(), *b, name, value), qPrintable(name));
    }
    // 32 common elements plus 30 of the text block make 62. The fontStretch element is among them,
    // and its name must be accepted although the value is not applied.
    QCOMPARE(children.size(), 32 + 30);
    QCOMPARE(children.at(32), QStringLiteral("sourceType"));
    // Index 44 is the 13th element of the text block. The spelling is the one the files carry;
    // changing it in the table would leave the element in existing files unknown.
    QCOMPARE(children.at(44), QStringLiteral("captitalizationStyle"));
    QCOMPARE(children.last(), QStringLiteral("countNumOfDigit"));

    QCOMPARE(b->fontText(), a->fontText());
    QCOMPARE(b->fontPtSz(), 12.3457);
    QCOMPARE(b->fontColor(), 0xff112233u);
    // Italic was never set, so it shows that the flags are not mixed up with one another.
    QVERIFY(b->isBold() && b->isStrikeOut() && !b->isItalic());
    QCOMPARE(b->fontCapitalize(), QFont::AllUppercase);
    QCOMPARE(b->fontSpacingType(), QFont::AbsoluteSpacing);
    QCOMPARE(b->fontWordSpacing(), 0.5);
    QCOMPARE(b->fontStretch(), defaultStretch); // written only
    QCOMPARE(b->fontyScale(), 0.8);
    QCOMPARE(b->fontOutputType(), TEXT_OUTPUT_PINYIN);
    QCOMPARE(b->fontFormatType(), TEXT_PARAGRAPH);
    QCOMPARE(b->fontField(), QStringLiteral("number"));
    QCOMPARE(b->fontCounter(), QStringLiteral("7"));
    QCOMPARE(b->fontMaxValue(), QStringLiteral("9999"));
    QCOMPARE(b->fontIncreaseValue(), 3);
    QVERIFY(b->isJustifyZero());
    QCOMPARE(b->fontDigitsNum(), 4);
}

void TstCardItemElements::pictureAndUhfBlocks()
{
    using Picture = std::unique_ptr<ScenixPicture>;
    const auto make = [] { return Picture(static_cast<ScenixPicture *>(CanvasFactory::factory(OBJ_PICTURE, SHAPE_UHF_RFID))); };
    // The three blocks must go out in this order, since the index checks below expect the picture
    // block at 32 and the UHF block at 62.
    const auto write = [](const ScenixPicture &o) {
        QString text;
        QXmlStreamWriter xml(&text);
        xml.writeStartElement(QStringLiteral("item"));
        writeBlock(xml, commonBlock(), static_cast<const ScenixPrototype &>(o));
        writeBlock(xml, pictureBlock(), o);
        writeBlock(xml, uhfBlock(), o);
        xml.writeEndElement();
        return text;
    };
    // name -> text of every child, in order
    const auto children = [](const QString &text) {
        // A list of pairs keeps the file order and any repeated name, both of which a map would
        // lose.
        QList<QPair<QString, QString>> out;
        QXmlStreamReader xml(text);
        xml.readNextStartElement();
        while (xml.readNextStartElement()) {
            const QString name = xml.name().toString();
            out.append({name, xml.readElementText()});
        }
        return out;
    };
    const auto read = [](const QList<QPair<QString, QString>> &elements, ScenixPicture &o) {
        // The blocks are asked in turn and the first one that knows the name takes the value. A
        // name that none of them knows ends the read with false, and the elements after it are not
        // applied.
        for (const auto &e : elements) {
            if (!readElement(commonBlock(), static_cast<ScenixPrototype &>(o), e.first, e.second)
                && !readElement(pictureBlock(), o, e.first, e.second) && !readElement(uhfBlock(), o, e.first, e.second))
                return false;
        }
        return true;
    };

    Picture a = make();
    QVERIFY(a);
    a->setPictureSourceType(Picture_Source(2));
    a->setIsKeepRatio(true);
    a->setIsFlipVertical(true);
    a->setPictureTable(QStringLiteral("people"));
    a->setGradientPrcssStartColor(QColor(1, 2, 3, 4));
    a->setRialFocalRadius(0.25);
    a->setConicalGradientAngle(90);
    a->setPictureRuleNumDigits(QStringLiteral("5"));
    a->setIsEpcCheck(true);
    a->setEpcSourceType(UHF_SOURCETYPE(1));
    a->setEpcWriteArray(QByteArray::fromHex("30001234"));
    a->setEpcFiledName(QStringLiteral("epc"));
    a->setIsUserCheck(true);
    // The length is given because the data starts with a zero byte; as a plain C string it would
    // be empty. Both bytes have to survive the trip through text.
    a->setUserWriteArray(QByteArray("\x00\xff", 2));
    a->setUserCounterDigits(6);
    a->setIsUserDBHexData(true);

    const auto elements = children(write(*a));
    // 32 common, 30 picture and 20 UHF elements, 82 in all.
    QCOMPARE(elements.size(), 32 + 30 + 20);
    QCOMPARE(elements.at(32).first, QStringLiteral("sourceType"));
    QCOMPARE(elements.at(62).first, QStringLiteral("isEpcChecked"));
    QCOMPARE(elements.last().first, QStringLiteral("userIsDBHexData"));
    // insert() replaces an earlier entry, so a repeated name keeps its last text. The order was
    // already checked on the list above.
    QMap<QString, QString> byName;
    for (const auto &e : elements)
        byName.insert(e.first, e.second);
    QVERIFY(!byName.value(QStringLiteral("img")).isEmpty()); // the item's own icon
    // Byte arrays are stored as Base64: the four bytes 30 00 12 34 become eight characters, the
    // last two of them padding.
    QCOMPARE(byName.value(QStringLiteral("epcArray")), QStringLiteral("MAASNA=="));

    Picture b = make();
    QVERIFY(read(elements, *b));
    // Only the size is compared here, not the pixels.
    QCOMPARE(b->pictureImage().size(), a->pictureImage().size());
    QCOMPARE(int(b->pictureScourceType()), 2);
    QVERIFY(b->isKeepRatio() && b->isFlipVertical() && !b->isFlipHorizontal());
    QCOMPARE(b->gradientPrcssStartColor(), QColor(1, 2, 3)); // object colours come back opaque
    QCOMPARE(b->radialFocalRadius(), 0.25);
    QCOMPARE(b->conicalGradientAngle(), 90.0);
    QCOMPARE(b->pictureRuleNumDigits(), QStringLiteral("5"));
    QVERIFY(b->isEpcCheck() && b->isUserCheck() && b->isUserDBHexData());
    QCOMPARE(int(b->epcSourceType()), 1);
    QCOMPARE(b->epcWriteArray(), QByteArray::fromHex("30001234"));
    QCOMPARE(b->userWriteArray(), QByteArray("\x00\xff", 2));
    QCOMPARE(b->epcFiledName(), QStringLiteral("epc"));
    QCOMPARE(b->userCounterDigits(), 6);

    // A picture without an image: empty texts, read back as null images.
    Picture blank(static_cast<ScenixPicture *>(CanvasFactory::factory(OBJ_PICTURE, SHAPE_PICTURE_FILE)));
    QVERIFY(blank);
    blank->setPictureImage(QImage());
    blank->setPictureDisplayImage(QImage());
    // Confirms the starting point: if either image had come back on its own, the checks for empty
    // texts would say nothing.
    QVERIFY(blank->pictureImage().isNull() && blank->pictureDisplayImage().isNull());
    const auto blankElements = children(write(*blank));
    for (const auto &e : blankElements) {
        if (e.first == QLatin1String("img") || e.first == QLatin1String("imgDispaly"))
            QCOMPARE(e.second, QString());
    }
    // A new UHF item has an icon of its own, as the img check above shows. The null image expected
    // below therefore proves that an empty text clears the picture and is not just skipped.
    Picture fromBlank = make();
    QVERIFY(read(blankElements, *fromBlank));
    QVERIFY(fromBlank->pictureImage().isNull());
    QVERIFY(fromBlank->pictureDisplayImage().isNull());

    // A short displayRect reads its missing numbers as 0; outLineRect is
    // known but written only.
    Picture c = make();
    QVERIFY(read({{QStringLiteral("displayRect"), QStringLiteral("1.5 2")},
                  {QStringLiteral("outLineRect"), QStringLiteral("9 9 9 9")}}, *c));
    // The two numbers given are x and y; width and height are the missing ones. For outLineRect
    // the test asks no more than that its name is accepted.
    QCOMPARE(c->pictureScaledRect(), QRectF(1.5, 2, 0, 0));
}

void TstCardItemElements::barcodeBlockRoundTrip()
{
    using Barcode = std::unique_ptr<ScenixBarcode>;
    const auto make = [] { return Barcode(static_cast<ScenixBarcode *>(CanvasFactory::factory(OBJ_BARCODE, SHAPE_BARCODE_2D))); };
    const auto write = [](const ScenixBarcode &o) {
        QString text;
        QXmlStreamWriter xml(&text);
        xml.writeStartElement(QStringLiteral("item"));
        writeBlock(xml, commonBlock(), static_cast<const ScenixPrototype &>(o));
        writeBlock(xml, barcodeBlock(), o);
        xml.writeEndElement();
        return text;
    };
    const auto children = [](const QString &text) {
        QList<QPair<QString, QString>> out;
        QXmlStreamReader xml(text);
        xml.readNextStartElement();
        while (xml.readNextStartElement()) {
            const QString name = xml.name().toString();
            out.append({name, xml.readElementText()});
        }
        return out;
    };
    // Same scheme as for the pictures, but with the common and the barcode block only, so a name
    // from any other block makes it return false.
    const auto read = [](const QList<QPair<QString, QString>> &elements, ScenixBarcode &o) {
        for (const auto &e : elements) {
            if (!readElement(commonBlock(), static_cast<ScenixPrototype &>(o), e.first, e.second)
                && !readElement(barcodeBlock(), o, e.first, e.second))
                return false;
        }
        return true;
    };

    Barcode a = make();
    QVERIFY(a);
    // This is the wrapper inside the item, not a copy: what is set through it is expected in the
    // text written from the item.
    ZintWrapper *z = a->zintWrapper();
    a->setContentText(QStringLiteral("编号 123"));
    a->setAutoSize(true);
    a->setCounter(QStringLiteral("12"));
    a->setGradientToClr(0x80010203u);
    z->setSymbology(58);
    z->seReadableTxtFont(QFont(QStringLiteral("DejaVu Sans")));
    z->setInputMode(INPUT_MODE_UNICODE);
    z->setPrimaryData(QByteArray("[01]123"));
    z->setEncodeData(QStringLiteral("编号 123").toUtf8());
    // The alpha of 0x80 is dropped on writing, which leaves "#123456" in the file and an opaque
    // colour after the read.
    z->setFgColor(QColor(0x12, 0x34, 0x56, 0x80));
    z->setQRErrCorrect(3);
    z->setCode39ChckDigitOpt(2);
    z->setMsiPlsyChkDigitOpt(4);
    z->setCompSeperatorRatio(2);

    const auto elements = children(write(*a));
    // 32 common and 55 barcode elements, 87 in all.
    QCOMPARE(elements.size(), 32 + 55);
    QCOMPARE(elements.at(32).first, QStringLiteral("sourceType"));
    QCOMPARE(elements.last().first, QStringLiteral("msiPlsyCheckDigitOpt"));
    QMap<QString, QString> byName;
    for (const auto &e : elements)
        byName.insert(e.first, e.second);
    // These spellings are part of the file format. The name is also the failure message, so the
    // log shows which one is missing.
    for (const char *misspelt : {"compSeperatorRatio", "code396CheckDigtiOpt", "symboSz_Datamatrix"})
        QVERIFY2(byName.contains(QLatin1String(misspelt)), misspelt);
    // Auto size is stored as a number, unlike the true and false of the common flags.
    QCOMPARE(byName.value(QStringLiteral("isAutoSz")), QStringLiteral("1"));
    QCOMPARE(byName.value(QStringLiteral("fgColor")), QStringLiteral("#123456"));
    QCOMPARE(byName.value(QStringLiteral("dataToEnc")), QStringLiteral("编号 123"));

    // Written, read and written again: the same text, the same data bytes
    // (non-ASCII included).
    Barcode b = make();
    QVERIFY(read(elements, *b));
    // Equal texts cover all 87 elements; the checks below then look at values that the text alone
    // could hide.
    QCOMPARE(write(*b), write(*a));
    QCOMPARE(b->zintWrapper()->getProperties().encodeData, QStringLiteral("编号 123").toUtf8());
    QCOMPARE(b->zintWrapper()->getProperties().symbology, 58);
    QCOMPARE(b->zintWrapper()->getProperties().readableTxtFont.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(b->zintWrapper()->getProperties().fgColor, QColor(0x12, 0x34, 0x56));
    QCOMPARE(b->gradientToClr(), 0xff010203u);
    QCOMPARE(b->counter(), QStringLiteral("12"));
    QCOMPARE(b->zintWrapper()->getProperties().code39ChckDigitOpt, 2);

    // The auto-size integer: not 0 reads as set.
    for (const auto &[text, on] : {std::pair<const char *, bool>{"0", false}, {"1", true}, {"7", true}, {"x", false}}) {
        // A new barcode for every value, so that a flag set by "1" cannot carry over to the next
        // round. "x" is no number, counts as 0 and reads as off.
        Barcode c = make();
        QVERIFY(read({{QStringLiteral("isAutoSz"), QString::fromLatin1(text)}}, *c));
        QCOMPARE(c->autoSize(), on);
    }
    // Bytes after a zero byte are not written.
    Barcode d = make();
    // The length of 5 keeps the zero byte and "CD" in the array; without it the array would end at
    // "AB" and the test would prove nothing.
    d->zintWrapper()->setEncodeData(QByteArray("AB\0CD", 5));
    const auto dElements = children(write(*d));
    for (const auto &e : dElements) {
        if (e.first == QLatin1String("dataToEnc"))
            QCOMPARE(e.second, QStringLiteral("AB"));
    }
}

// The test class is defined in this .cpp, so the code moc makes for it has to be included below,
// after the class.
QTEST_MAIN(TstCardItemElements)
#include "tst_card_item_elements.moc"
