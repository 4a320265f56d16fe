/*
 * Reads a card file written with QDataStream into plain records: the front face with its preview,
 * the back face, then a database block if data is left. Control runs from readFile() through
 * readDevice() and readFace() to readItem(), which picks a block reader by item kind. Items carry
 * no length, so each reader must take exactly the stored fields in their stored order, or
 * everything after them shifts. The face's version decides which optional fields are there. Errors
 * travel in the stream's status, checked after each block.
 */
#include "documents/LegacyCardStream.h"

#include "documents/CardXmlValues.h"

#include <QDataStream>
#include <QFile>
#include <QImageReader>
#include <QStringList>
#include <QtDebug>

namespace LegacyCardStream {

namespace {

const QString AppName = QStringLiteral("Plaquette");

// A QDataStream keeps its first error status until it is reset, so a long chain of reads needs
// only one check at its end.
bool ok(const QDataStream &in)
{
    return in.status() == QDataStream::Ok;
}

// Returns false so that callers can set the message and leave in one statement; error may be null.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// A colour as QDataStream stores it, its colour model checked before a QColor
// holds it: an out-of-range model is undefined in QColor and marks the record
// corrupt.
struct CheckedColor {
    // A reference, so the wrapper can be passed by value in a chain of reads and still fill the
    // caller's colour.
    QColor &color;
};

QDataStream &operator>>(QDataStream &in, CheckedColor c)
{
    if (in.version() < 7) {
        in >> c.color;
        return in;
    }
    // The record is 11 bytes: one for the model and five 16-bit parts.
    qint8 model = 0;
    quint16 part[5] = {};
    in >> model;
    for (quint16 &v : part)
        in >> v;
    if (!ok(in))
        return in;
    // The failed status makes the caller's next ok() check refuse the whole block; the colour is
    // left invalid, not half filled.
    if (model < QColor::Invalid || model > QColor::ExtendedRgb) {
        c.color = QColor();
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    // The checked values are written out again and decoded by Qt's own operator. Version and byte
    // order must equal those of the incoming stream, or Qt would read the parts in another layout.
    QByteArray raw;
    QDataStream out(&raw, QIODevice::WriteOnly);
    out.setVersion(in.version());
    out.setByteOrder(in.byteOrder());
    out << model;
    for (quint16 v : part)
        out << v;
    QDataStream back(raw);
    back.setVersion(in.version());
    back.setByteOrder(in.byteOrder());
    back >> c.color;
    return in;
}

CheckedColor checked(QColor &color)
{
    return CheckedColor{color};
}

// A font as QDataStream stores it from Qt 5.13 on: its family list's count
// comes from the file, and Qt reserves that many entries before reading one.
// Here the entries are read one by one while the data lasts, the small enums
// are checked, and Qt then reads the record rebuilt from what was there.
struct CheckedFont {
    QFont &font;
};

QDataStream &operator>>(QDataStream &in, CheckedFont f)
{
    if (in.version() < QDataStream::Qt_5_13) {
        in >> f.font; // no list before 5.13
        return in;
    }
    QString family, styleName;
    double pointSize = 0;
    qint32 pixelSize = 0, letterSpacing = 0, wordSpacing = 0;
    // These widths are part of the format: a wider or narrower type here would shift all fields
    // behind it.
    quint8 styleHint = 0, charSet = 0, weight = 0, bits = 0, extendedBits = 0, hinting = 0, capital = 0;
    quint16 styleStrategy = 0, stretch = 0;
    quint32 familyCount = 0;
    in >> family >> styleName >> pointSize >> pixelSize >> styleHint >> styleStrategy >> charSet >> weight >> bits
       >> stretch >> extendedBits >> letterSpacing >> wordSpacing >> hinting >> capital >> familyCount;
    if (!ok(in))
        return in;
    // Both values are unsigned, so an upper bound is enough. The font is still untouched when this
    // or any later check leaves early.
    if (hinting > QFont::PreferFullHinting || capital > QFont::Capitalize) {
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    // Every entry takes at least its length field, so the loop ends with
    // the data however large the count.
    QStringList families;
    for (quint32 i = 0; i < familyCount; ++i) {
        QString name;
        in >> name;
        if (!ok(in))
            return in;
        families.append(name);
    }
    QByteArray raw;
    QDataStream out(&raw, QIODevice::WriteOnly);
    out.setVersion(in.version());
    out.setByteOrder(in.byteOrder());
    // pointSize is a double, and this setting decides whether it takes 4 or 8 bytes, so both
    // helper streams must share it.
    out.setFloatingPointPrecision(in.floatingPointPrecision());
    out << family << styleName << pointSize << pixelSize << styleHint << styleStrategy << charSet << weight << bits
        << stretch << extendedBits << letterSpacing << wordSpacing << hinting << capital << families;
    QDataStream back(raw);
    back.setVersion(in.version());
    back.setByteOrder(in.byteOrder());
    back.setFloatingPointPrecision(in.floatingPointPrecision());
    back >> f.font;
    return in;
}

CheckedFont checked(QFont &font)
{
    return CheckedFont{font};
}

// Reads the block that every item begins with, whatever its kind.
void readCommon(QDataStream &in, int v, CommonBlock *c)
{
    // Values without a place in the record are still read, since that is what moves the stream to
    // the next field.
    double unusedD = 0;
    qint32 unusedI = 0;
    QString unusedS;
    in >> unusedD >> unusedD >> unusedD >> unusedD;
    in >> c->objId >> c->opacity >> unusedS >> c->isProtect >> c->notPrinted >> c->iniAngle >> c->borderPenStyle
       >> c->borderColor >> c->borderWidth >> unusedD >> c->brushStyle >> c->brushColor >> c->alignment
       >> c->clipShape >> c->polygonNum >> c->polygonStartAngle >> c->ovalXRadius >> c->ovalYRadius >> c->zValue;
    in >> unusedI >> unusedI >> c->gradientFromColor >> unusedI >> unusedI >> c->gradientToColor >> unusedI
       >> unusedI >> c->gradientBrushStyle >> c->isLinear >> c->gradientX1 >> c->gradientY1 >> c->gradientX2
       >> c->gradientY2 >> c->gradientAngle;
    // Only versions 3 and 4 store these six values. Reading them for version 2 would eat the start
    // of the item's own block; there the fields keep what the record was created with.
    if (v == 3 || v == 4)
        in >> c->x >> c->y >> c->endX >> c->endY >> c->width >> c->height;
}

// The additions build on each other: version 2 has 20 fields, version 3 has 26 and version 4 has
// 29.
void readText(QDataStream &in, int v, TextBlock *t)
{
    in >> t->fontFamily >> t->fontPointSize >> t->fontColor >> t->isAutoSize >> t->isBold >> t->isItalic
       >> t->isUnderline >> t->isWordwrap >> t->capitalization >> t->text >> t->dateFormat >> t->counter
       >> t->textSource >> t->minValue >> t->maxValue >> t->increaseValue >> t->digitsNum >> t->isJustifyZero
       >> t->table >> t->field;
    if (v == 3 || v == 4)
        in >> t->spacingType >> t->spacing >> t->wordSpacing >> t->stretch >> t->isOverline >> t->isStrikeOut;
    if (v == 4)
        in >> t->xScale >> t->yScale >> t->formatType;
}

void readPicture(QDataStream &in, PictureBlock *p)
{
    QRectF unusedRect;
    bool unusedB = false;
    // Each false from readImage() comes with a failed status, so leaving here is enough for
    // readItem() to report the break.
    if (!readImage(in, &p->image))
        return;
    in >> p->scaleRect >> unusedRect;
    if (!readImage(in, &p->displayImage))
        return;
    in >> p->isKeepRatio >> p->isReadImgPath >> p->isFlipHorizontal >> p->isFlipVertical >> p->isGray
       >> p->sourceType >> unusedB >> p->table >> p->field;
}

void readSymbol(QDataStream &in, SymbolBlock *s)
{
    qint32 unusedI = 0;
    in >> s->fontPointSize >> unusedI >> s->symbology >> s->inputMode >> s->modX >> s->modY >> checked(s->readableTextFont)
       >> s->primaryData >> s->encodeData >> checked(s->fgColor) >> checked(s->bgColor) >> s->hasReadableText >> s->textOffset
       >> s->eanOption >> s->guardBarSize >> s->hasQuietIndicator >> s->rowHeightRatio >> s->pdf417Column
       >> s->pdf417CorrectionLevel >> s->microQRVersion >> s->microQRErrCorrect >> s->qrVersion
       >> s->qrErrCorrect >> s->aztecErrorCorrect >> s->aztecDataLayer >> s->dataMatrixSymbolSize
       >> s->dataMatrixSquareRectOpt >> s->hasCheckDigitCode2of5 >> s->componentType >> s->compHeightRatio
       >> s->compSeparatorRatio >> s->rssExpStackedColumn >> s->code39CheckDigitOpt
       >> s->msiPlesseyCheckDigitOpt;
}

void readBarcode(QDataStream &in, int v, BarcodeBlock *b)
{
    qint32 unusedI = 0;
    bool unusedB = false;
    in >> b->format >> b->isComponent >> b->componentText >> b->autoSize >> b->contentText;
    // Versions 2 and 3 store the two colours in this block, and blockColors records that. Version
    // 4 has them in the symbol block at the end.
    if (v == 2 || v == 3) {
        in >> unusedI >> unusedI >> unusedI >> unusedI >> unusedI >> checked(b->fgColor) >> checked(b->bgColor) >> unusedI
           >> unusedB >> unusedI >> unusedI >> unusedI >> unusedI;
        b->blockColors = true;
    }
    in >> b->textSource >> b->counter >> b->minValue >> b->maxValue >> b->increaseValue >> unusedI
       >> b->isJustifyZero >> b->dateFormat >> b->table >> b->field >> b->isGradient >> b->gradientBrushStyle
       >> b->isLinear >> b->gradientFromColor >> b->gradientToColor >> b->gradientX1 >> b->gradientY1
       >> b->gradientX2 >> b->gradientY2 >> b->gradientRadiusOrAngle;
    // hasSymbol is set only while the stream is intact, so a block that broke off earlier does not
    // claim a symbol.
    if (v == 4 && ok(in)) {
        b->hasSymbol = true;
        readSymbol(in, &b->symbol);
    }
}

// Consumes the block of a kind that is not kept, so that the next item starts at the right byte.
void readDiscarded(QDataStream &in)
{
    QRectF r;
    bool f = false;
    qint32 i = 0;
    QColor c;
    in >> r >> r >> f >> f >> f >> f >> f >> i >> i >> checked(c);
}

// Reads the kind, the common block and then the kind's own block. False means the stream broke or
// the kind is unknown. True with *keep false means the item was read whole but its layout has a
// negative objType, so the caller drops it.
bool readItem(QDataStream &in, int v, ItemRecord *item, bool *keep, QString *error)
{
    *keep = false;
    in >> item->storedKind;
    if (!ok(in))
        return fail(error, QStringLiteral("The item records break off"));
    // An unknown kind ends the reading: without its layout there is no telling where the next item
    // begins.
    if (!layoutOfKind(item->storedKind, &item->layout))
        return fail(error, QStringLiteral("Item kind %1 has no known layout").arg(item->storedKind));
    readCommon(in, v, &item->common);
    if (!ok(in))
        return fail(error, QStringLiteral("An item's common block breaks off"));
    switch (item->layout.own) {
    case OwnBlock::Text:
        readText(in, v, &item->text);
        break;
    case OwnBlock::Picture:
        readPicture(in, &item->picture);
        break;
    case OwnBlock::Barcode:
        readBarcode(in, v, &item->barcode);
        break;
    case OwnBlock::Discarded:
        readDiscarded(in);
        break;
    case OwnBlock::None:
        break;
    }
    if (!ok(in))
        return fail(error, QStringLiteral("An item of kind %1 breaks off").arg(item->storedKind));
    *keep = item->layout.objType >= 0;
    return true;
}

} // namespace

// A header made of AppName and " 4" gives "4".
QString versionText(const QString &header)
{
    QString text = header;
    text.remove(AppName);
    return text.trimmed();
}

// Gives 0 for text that is no whole number, such as "Beta", which is why readFace() compares that
// one as text.
int versionNumber(const QString &text)
{
    bool isNumber = false;
    const int v = text.toInt(&isNumber, 10);
    return isNumber ? v : 0;
}

// Leaves *layout alone and returns false for a kind without a row, for example 13. A new kind
// needs a row here and, if its own block is new too, a case in readItem().
bool layoutOfKind(qint32 kind, KindLayout *layout)
{
    struct Row {
        qint32 kind;
        KindLayout layout;
    };
    static const Row table[] = {
        {2, {1, 1, OwnBlock::None}},       {3, {2, 2, OwnBlock::None}},      {4, {2, 3, OwnBlock::None}},
        {5, {2, 4, OwnBlock::None}},       {6, {-1, 0, OwnBlock::Discarded}}, {7, {0, 5, OwnBlock::Text}},
        {8, {0, 6, OwnBlock::Text}},       {9, {0, 7, OwnBlock::Text}},      {10, {3, 8, OwnBlock::Picture}},
        {11, {4, 9, OwnBlock::Barcode}},   {12, {4, 10, OwnBlock::Barcode}}, {14, {3, 11, OwnBlock::Picture}},
        {15, {3, 13, OwnBlock::Picture}},  {16, {3, 14, OwnBlock::Picture}},
    };
    for (const Row &row : table) {
        if (row.kind == kind) {
            *layout = row.layout;
            return true;
        }
    }
    return false;
}

// A marker of 0 stands for a null image and counts as success, so callers must look at isNull() to
// learn whether there is a picture.
bool readImage(QDataStream &in, QImage *image)
{
    *image = QImage();
    qint32 marker = 0;
    in >> marker;
    if (!ok(in))
        return false;
    if (marker == 0)
        return true;
    // The PNG data follows the marker without a length, so the reader works on the stream's own
    // device and the next field is read from where it stops.
    QImageReader reader(in.device(), "png");
    // The size comes from the image header, so oversized dimensions are refused before memory for
    // the pixels is taken. The product is formed in 64 bits because two int sides can exceed an
    // int: 50000 x 50000 is 2500000000.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaxImageSide || size.height() > MaxImageSide
        || qint64(size.width()) * size.height() > MaxImagePixels) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    *image = reader.read();
    if (image->isNull()) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

// Only the front face is preceded by a preview image; for the back, preview is not touched and may
// be null.
bool readFace(QDataStream &in, bool front, QImage *preview, FaceRecord *face, QString *error)
{
    if (front && !readImage(in, preview))
        return fail(error, QStringLiteral("The front preview does not read"));
    in >> face->header;
    if (!ok(in) || !face->header.contains(AppName))
        return fail(error, QStringLiteral("The face header is not a card header"));
    face->versionText = versionText(face->header);
    face->version = versionNumber(face->versionText);

    double unused = 0;
    in >> face->landscape >> face->size >> unused >> face->modeA >> face->modeB;
    if (!ok(in))
        return fail(error, QStringLiteral("The face record breaks off"));
    // modeB 0 stores nothing more, modeB 1 with modeA 0 stores a colour, and any other pair an
    // image, for example modeB 1 with modeA 1.
    if (face->modeB == 0) {
        face->background = Background::White;
        face->color = QColor(0xff, 0xff, 0xff);
    } else if (face->modeB == 1 && face->modeA == 0) {
        face->background = Background::Colour;
        in >> checked(face->color);
    } else {
        // Stored as a pixmap; the bytes are a QImage's, read without a
        // pixmap so the reader can run off the GUI thread.
        face->background = Background::Image;
        // The result can be ignored, because a failed image also fails the status check after
        // itemCount.
        readImage(in, &face->image);
    }
    in >> face->itemCount;
    if (!ok(in))
        return fail(error, QStringLiteral("The face background breaks off"));

    if (face->versionText == QLatin1String("Beta") || face->version == 1) {
        qDebug() << ":failure! current version is too old!";
        return fail(error, QStringLiteral("The card was written by a version too old to read"));
    }
    // The count is only a bound: records are taken while they read whole.
    for (qint32 i = 0; i < face->itemCount; ++i) {
        // A fresh record each round, so fields that this version does not store cannot carry over
        // from the item before.
        ItemRecord item;
        bool keep = false;
        // One broken item fails the face, as the start of the next is then unknown. Items already
        // appended stay in the record.
        if (!readItem(in, face->version, &item, &keep, error))
            return false;
        if (keep)
            face->items.append(item);
    }
    return true;
}

bool readDatabase(QDataStream &in, DatabaseBlock *b, QString *error)
{
    QString unused;
    in >> b->name >> b->type >> b->driver >> b->user >> b->password >> b->server >> b->port >> b->loginOption
       >> unused >> b->codec;
    if (!ok(in))
        return fail(error, QStringLiteral("The database block breaks off"));
    return true;
}

// Faces must be read to their last item before atEnd() can tell whether a database block follows.
// A broken database block also gives FaceFailed, with both faces already filled, so callers go by
// the return code and not by the contents of card.
int readDevice(QIODevice *device, CardFile *card, QString *error)
{
    QDataStream in(device);
    if (!readFace(in, true, &card->frontPreview, &card->front, error))
        return FaceFailed;
    if (!readFace(in, false, nullptr, &card->back, error))
        return FaceFailed;
    if (!in.atEnd()) {
        card->hasDatabaseBlock = true;
        if (!readDatabase(in, &card->database, error))
            return FaceFailed;
    }
    return ReadOk;
}

// NotOpened is kept apart from a read failure and carries the system's own message.
int readFile(const QString &path, CardFile *card, QString *error)
{
    QFile file(path);
    if (!CardXmlValues::openCardFile(file, QIODevice::ReadOnly)) {
        fail(error, file.errorString());
        return NotOpened;
    }
    return readDevice(&file, card, error);
}

} // namespace LegacyCardStream
