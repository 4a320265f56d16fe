/*
 * Turns the plain records of an older card stream into a live card. readData parses a path into a
 * CardFile and touches no member; apply then carries that data into the CardType made by the
 * constructor. For each face, applyFace sets the background, asks CanvasFactory for an object per
 * item record, fills it through applyCommon and at most one function for its own block, and
 * registers it with the face's object manager. read runs both halves in order and stops between
 * them when parsing fails, so m_card changes only in apply.
 */
#include "documents/CardStreamReader.h"

#include "documents/LegacyCardStream.h"

#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"

#include "scenix/canvasfactory.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixprototype.h"
#include "scenix/scenixtext.h"
#include "scenix/zintwrapper.h"

#include <memory>

using namespace LegacyCardStream;

namespace {

// Fills what every object has, whatever its kind. The object needs its ratio beforehand, since the
// border width is converted through the object's own phyToPx.
void applyCommon(ScenixPrototype *o, const CommonBlock &c, int version)
{
    o->setObjID(c.objId);
    o->setObjOpacity(c.opacity);
    o->setIsProtect(c.isProtect);
    // The record stores the opposite sense: notPrinted 0 gives isPrint true, any other value gives
    // false.
    o->setIsPrint(c.notPrinted == 0);
    o->setObjIniAngle(c.iniAngle);
    o->setObjBorderPenStyle(Qt::PenStyle(c.borderPenStyle));
    o->setObjBorderColor(quint32(c.borderColor));
    o->setObjBorderWidthPhy(c.borderWidth);
    o->setObjBorderWidthPix(o->phyToPx(c.borderWidth));
    o->setObjBrushStyle(Qt::BrushStyle(c.brushStyle));
    o->setObjBrushColor(quint32(c.brushColor));
    o->setObjAlignment(c.alignment);
    o->setObjClipShape(ClipPath_Shape(c.clipShape));
    o->setObjPolygonNum(c.polygonNum);
    o->setObjPolygonStartAngle(double(c.polygonStartAngle));
    o->setObjOvalXRadius(c.ovalXRadius);
    o->setObjOvalYRradius(c.ovalYRadius);
    o->setObjzValue(c.zValue);
    o->setObjGradientFromClr(quint32(c.gradientFromColor));
    o->setObjGradientToClr(quint32(c.gradientToColor));
    o->setObjGradientBrushStyle(Qt::BrushStyle(c.gradientBrushStyle));
    o->setIsLinear(c.isLinear);
    o->setObjGradientX1(c.gradientX1);
    o->setObjGradientY1(c.gradientY1);
    o->setObjGradientX2(c.gradientX2);
    o->setObjGradientY2(c.gradientY2);
    o->setObjGradientAngle(c.gradientAngle);

    // Older versions carry no geometry: the block holds zeros for it.
    Q_UNUSED(version);
    o->setPhyX(c.x);
    o->setPhyY(c.y);
    // A line is stored by its two end points, so its size is their difference and keeps its sign:
    // from (10, 20) to (4, 50) gives w = -6 and h = 30. Taking absolute values would lose the
    // direction of the line.
    if (o->objShape() == SHAPE_LINE) {
        const double w = c.endX - c.x;
        const double h = c.endY - c.y;
        o->setPhyRect(QRectF(c.x, c.y, w, h));
        o->setPhyBoundingRectWidth(w);
        o->setPhyBoundingRectHeight(h);
    } else {
        o->setPhyWidth(c.width);
        o->setPhyHeight(c.height);
        o->setPhyBoundingRectWidth(c.width);
        o->setPhyBoundingRectHeight(c.height);
    }
}

void applyText(ScenixText *t, const TextBlock &b)
{
    t->setFontFamily(b.fontFamily);
    t->setFontPtSz(b.fontPointSize);
    t->setFontColor(quint32(b.fontColor));
    t->setIsAutoSize(b.isAutoSize);
    t->setIsBold(b.isBold);
    t->setIsItalic(b.isItalic);
    t->setIsUnderline(b.isUnderline);
    t->setIsWordwrap(b.isWordwrap);
    t->setFontCapitalize(QFont::Capitalization(b.capitalization));
    t->setFontText(b.text);
    t->setFontDateFormat(b.dateFormat);
    // Counter and limits go in as plain decimal text, so 7 becomes "7" without padding; the number
    // of digits and the zero filling are passed on separately below.
    t->setFontCounter(QString::number(b.counter));
    t->setTextSource(b.textSource);
    t->setFontMinValue(QString::number(b.minValue));
    t->setFontMaxValue(QString::number(b.maxValue));
    t->setFontIncreaseValue(b.increaseValue);
    t->setFontDigitsNum(b.digitsNum);
    t->setIsJustifyZero(b.isJustifyZero);
    t->setFontTable(b.table);
    t->setFontField(b.field);
    t->setFontSpacingType(QFont::SpacingType(b.spacingType));
    t->setFontSpacing(b.spacing);
    t->setFontWordSpacing(b.wordSpacing);
    t->setFontStretch(b.stretch);
    t->setIsOverline(b.isOverline);
    t->setIsStrikeOut(b.isStrikeOut);
    t->setFontxScale(b.xScale);
    t->setFontyScale(b.yScale);
    t->setFontFormatType(Text_Format(b.formatType));
    // The refresh calls wait until every field above is in place. The resize stays last, after
    // content, font and flags have been brought up to date.
    t->updateContentTextDsp();
    t->updateCurTextItemFont();
    t->updateTextItemTextColor();
    t->updateTextFlag();
    t->resizeToByLineType();
}

void applyPicture(ScenixPicture *p, const PictureBlock &b)
{
    p->setPictureImage(b.image);
    p->setPictureScaleRect(b.scaleRect);
    p->setPictureDisplayImage(b.displayImage);
    p->setIsKeepRatio(b.isKeepRatio);
    p->setIsReadImgPath(b.isReadImgPath);
    p->setIsFlipHorizontal(b.isFlipHorizontal);
    p->setIsFlipVertical(b.isFlipVertical);
    p->setIsGray(b.isGray);
    p->setPictureSourceType(Picture_Source(b.sourceType));
    p->setPictureTable(b.table);
    p->setPictureField(b.field);
    // Comes after the image, scale rectangle, ratio and flip settings, so the display rectangle is
    // worked out from the record's values and not from the object's initial ones.
    p->updatePictureDisplayRect();
}

// Spreads one symbol block over two objects: some values go through the barcode, the rest straight
// into its zint wrapper. The wrapper must already exist, as z is used without a null check.
void applySymbol(ScenixBarcode *code, const SymbolBlock &s)
{
    ZintWrapper *z = code->zintWrapper();
    code->setFontPointSz(s.fontPointSize);
    code->setSymbology(s.symbology);
    z->setInputMode(INPUT_MODE(s.inputMode));
    code->setModX(s.modX);
    code->setModY(s.modY);
    z->seReadableTxtFont(s.readableTextFont);
    z->setPrimaryData(s.primaryData);
    z->setEncodeData(s.encodeData);
    z->setFgColor(s.fgColor);
    z->setBgColor(s.bgColor);
    z->setHasReadableText(s.hasReadableText);
    z->setTextOffset(s.textOffset);
    z->setEANoption(s.eanOption);
    code->setGuardBarSize(s.guardBarSize);
    z->setHasQuietIndicator(s.hasQuietIndicator);
    z->setRowHeightRatio(s.rowHeightRatio);
    z->setPDF417Column(s.pdf417Column);
    z->setPDF417CorrectionLevel(s.pdf417CorrectionLevel);
    z->setMicroQRVersion(s.microQRVersion);
    z->setMicroQRErrCorrect(s.microQRErrCorrect);
    z->setQRcodeVersion(s.qrVersion);
    z->setQRErrCorrect(s.qrErrCorrect);
    z->setAztecErrorCorrect(s.aztecErrorCorrect);
    z->setAztecDataLayer(s.aztecDataLayer);
    z->setDataMatrixSymbolSz(s.dataMatrixSymbolSize);
    z->setDataMatrixSquareRectOpt(s.dataMatrixSquareRectOpt);
    z->setHasChkDigit_Code2_5(s.hasCheckDigitCode2of5);
    z->setComponentType(s.componentType);
    z->setCompHeightRatio(s.compHeightRatio);
    z->setCompSeperatorRatio(s.compSeparatorRatio);
    z->setRssExpStackedColumn(s.rssExpStackedColumn);
    z->setCode39ChckDigitOpt(s.code39CheckDigitOpt);
    z->setMsiPlsyChkDigitOpt(s.msiPlesseyCheckDigitOpt);
}

void applyBarcode(ScenixBarcode *code, const BarcodeBlock &b)
{
    // The symbol block goes first, so where a later setter touches the same state, the value from
    // the barcode block stands.
    if (b.hasSymbol)
        applySymbol(code, b.symbol);
    code->setBarcodeFormat(b.format);
    code->setIsComponent(b.isComponent);
    code->setComponentText(b.componentText);
    code->setAutoSize(b.autoSize);
    code->setContentText(b.contentText);
    // A version 4 record keeps the colours and input mode of its symbol
    // block; the others take the block's colours (or their defaults).
    if (!b.hasSymbol) {
        code->zintWrapper()->setFgColor(b.fgColor);
        code->zintWrapper()->setBgColor(b.bgColor);
        code->zintWrapper()->setInputMode(INPUT_MODE_UNICODE);
    }
    code->setTextScource(b.textSource);
    code->setCounter(QString::number(b.counter));
    code->setMinValue(QString::number(b.minValue));
    code->setMaxValue(QString::number(b.maxValue));
    code->setIncreaseValue(b.increaseValue);
    code->setIsJustifyZero(b.isJustifyZero);
    code->setDateFormat(b.dateFormat);
    code->setTable(b.table);
    code->setField(b.field);
    code->setIsGradient(b.isGradient);
    code->setGradientBrushStyle(Qt::BrushStyle(b.gradientBrushStyle));
    code->setIsLinear(b.isLinear);
    code->setGradientFromClr(quint32(b.gradientFromColor));
    code->setGradientToClr(quint32(b.gradientToColor));
    code->setGradientX1(b.gradientX1);
    code->setGradientY1(b.gradientY1);
    code->setGradientX2(b.gradientX2);
    code->setGradientY2(b.gradientY2);
    code->setGradientRadiusOrAngle(b.gradientRadiusOrAngle);
}

// Builds one face of the card. Orientation and size belong to the card and not to the face, so the
// face applied last decides them.
void applyFace(CardType *card, Canvas *face, const FaceRecord &record)
{
    card->setOrientation(record.landscape ? 0 : 1);
    card->setSize(record.size);
    if (record.background == Background::Image) {
        face->setBackgroundImage(record.image);
    } else {
        face->setIsColorMode(true);
        face->setBackgroundColor(record.color);
        face->setNFolder(false);
    }
    for (const ItemRecord &item : record.items) {
        std::unique_ptr<ScenixPrototype> object(
            CanvasFactory::factory(ObjType(item.layout.objType), CanvasShape(item.layout.shape)));
        // A type and shape the factory makes nothing for costs only this item; the rest of the
        // face is still built.
        if (!object)
            continue;
        // Qt allows this move only from the thread the object currently lives in and only while it
        // has no parent, so it is done straight after creation.
        object->moveToThread(card->thread());
        object->updateRatio(face->sceneToMm(1.0));
        applyCommon(object.get(), item.common, record.version);
        if (object->type() == ScenixPrototype::Type) {
            switch (item.layout.own) {
            case OwnBlock::Text:
                // The cast yields null when the factory built another class than the layout's
                // block expects; the object then keeps just its common values.
                if (auto *text = qobject_cast<ScenixText *>(object.get()))
                    applyText(text, item.text);
                break;
            case OwnBlock::Picture:
                if (auto *picture = qobject_cast<ScenixPicture *>(object.get()))
                    applyPicture(picture, item.picture);
                break;
            case OwnBlock::Barcode:
                if (auto *code = qobject_cast<ScenixBarcode *>(object.get()))
                    applyBarcode(code, item.barcode);
                break;
            case OwnBlock::None:
            case OwnBlock::Discarded:
                break;
            }
        }
        // Ownership leaves the unique_ptr here. Were it kept, the object would be destroyed at the
        // end of this pass while the face still had it registered.
        ScenixPrototype *registered = object.release();
        face->objManage()->registerItem(registered);
        registered->updateObjOutLineStyle();
        registered->updateObjFillStyle();
        // Chosen by object type and not by the layout's block, so a barcode whose own block was
        // not applied is refreshed too. The static_cast relies on OBJ_BARCODE objects being
        // ScenixBarcode. Foreground and background are set up before the content update.
        if (registered->objType() == OBJ_BARCODE) {
            auto *code = static_cast<ScenixBarcode *>(registered);
            code->setupFgBrush();
            code->setbgStyleColor();
            code->updateBarcodeWithContent();
        }
    }
}

} // namespace

// The card exists from construction on, so card() is not null even before read or after a failed
// one.
CardStreamReader::CardStreamReader(const QString &path) : m_path(path), m_card(std::make_unique<CardType>()) {}

// Defined here because the header only forward-declares CardType, and unique_ptr needs the
// complete type to delete it.
CardStreamReader::~CardStreamReader() = default;

int CardStreamReader::read()
{
    CardFile file;
    // The version text is filled in even when the result is a failure, so versionText() can be
    // asked after either outcome.
    const int result = readData(m_path, &file, &m_versionText);
    if (result != ReadOk)
        return result;
    apply(file);
    return ReadOk;
}

int CardStreamReader::readData(const QString &path, CardFile *file, QString *versionText)
{
    const int result = readFile(path, file);
    // The back's version wins once the back has a header; with an empty back header, the front's
    // is reported. A null versionText skips this.
    if (versionText)
        *versionText = file->back.header.isEmpty() ? file->front.versionText : file->back.versionText;
    return result;
}

void CardStreamReader::apply(const CardFile &file)
{
    m_card->frontCanvas()->setScreenshot(file.frontPreview);
    // Front before back: both calls write the card's orientation and size, so the back's values
    // remain.
    applyFace(m_card.get(), m_card->frontCanvas(), file.front);
    applyFace(m_card.get(), m_card->backCanvas(), file.back);

    const DatabaseBlock &db = file.database;
    // A block without a name counts as no binding: m_hasDatabase and m_databaseInfo stay as they
    // were.
    if (file.hasDatabaseBlock && !db.name.isEmpty()) {
        m_hasDatabase = true;
        m_databaseInfo.DB_Name = db.name;
        m_databaseInfo.DB_Type = db.type;
        m_databaseInfo.DB_Driver = db.driver;
        m_databaseInfo.usr = db.user;
        m_databaseInfo.passwd = db.password;
        m_databaseInfo.server = db.server;
        m_databaseInfo.port = db.port;
        m_databaseInfo.loginAuthOption = db.loginOption;
        m_databaseInfo.DB_Codec = db.codec;
        // The separator is the one field here not taken from the record, so it is left empty.
        m_databaseInfo.DB_Seperator.clear();
    }
    // Runs without a binding as well; the card then receives m_databaseInfo unchanged by this
    // call.
    m_card->setDatabaseInfo(m_databaseInfo);
}
