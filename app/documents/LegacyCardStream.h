#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QDataStream;
class QIODevice;

// The records of a card file of the older stream format (".pl"), decoded but
// not yet applied to card objects. Every block is read in full and the
// stream's status checked after it, so a record that breaks off is never
// handed on half read; counts in the stream are never trusted for sizes.
namespace LegacyCardStream {

enum ResultCode { ReadOk = 0, FaceFailed = 26, NotOpened = 27 };

// The header with every "Plaquette" removed, trimmed: "Plaquette 3" gives "3".
QString versionText(const QString &header);
// The version text as a decimal integer, 0 when it is none.
int versionNumber(const QString &versionText);

// Largest picture decoded from a stream, far above any card image.
constexpr int MaxImageSide = 16384;
constexpr qint64 MaxImagePixels = qint64(64) * 1024 * 1024;

struct CommonBlock {
    QString objId;
    qint32 opacity = 0;
    bool isProtect = false;
    qint32 notPrinted = 0;
    qint32 iniAngle = 0;
    qint32 borderPenStyle = 0;
    qint32 borderColor = 0;
    double borderWidth = 0;
    qint32 brushStyle = 0;
    qint32 brushColor = 0;
    qint32 alignment = 0;
    qint32 clipShape = 0;
    qint32 polygonNum = 0;
    qint32 polygonStartAngle = 0;
    double ovalXRadius = 0;
    double ovalYRadius = 0;
    double zValue = 0;
    qint32 gradientFromColor = 0;
    qint32 gradientToColor = 0;
    qint32 gradientBrushStyle = 0;
    bool isLinear = false;
    double gradientX1 = 0, gradientY1 = 0, gradientX2 = 0, gradientY2 = 0;
    double gradientAngle = 0;
    // Versions 3 and 4 only; 0 otherwise.
    double x = 0, y = 0, endX = 0, endY = 0, width = 0, height = 0;
};

struct TextBlock {
    QString fontFamily;
    double fontPointSize = 0;
    qint32 fontColor = 0;
    bool isAutoSize = false, isBold = false, isItalic = false, isUnderline = false, isWordwrap = false;
    qint32 capitalization = 0;
    QString text;
    QString dateFormat;
    qint32 counter = 0;
    qint32 textSource = 0;
    qint32 minValue = 0, maxValue = 0, increaseValue = 0, digitsNum = 0;
    bool isJustifyZero = false;
    QString table, field;
    // Versions 3 and 4; the defaults stand for the others.
    qint32 spacingType = 0;
    double spacing = 100.0;
    double wordSpacing = 0;
    qint32 stretch = 100;
    bool isOverline = false, isStrikeOut = false;
    // Version 4 only.
    double xScale = 1.0, yScale = 1.0;
    qint32 formatType = 0;
};

struct PictureBlock {
    QImage image;
    QRectF scaleRect;
    QImage displayImage;
    bool isKeepRatio = false, isReadImgPath = false, isFlipHorizontal = false, isFlipVertical = false,
         isGray = false;
    qint32 sourceType = 0;
    QString table, field;
};

// Version 4 barcodes.
struct SymbolBlock {
    double fontPointSize = 0;
    qint32 symbology = 0;
    qint32 inputMode = 0;
    double modX = 0, modY = 0;
    QFont readableTextFont;
    QByteArray primaryData;
    QByteArray encodeData;
    QColor fgColor, bgColor;
    bool hasReadableText = false;
    double textOffset = 0;
    qint32 eanOption = 0;
    double guardBarSize = 0;
    bool hasQuietIndicator = false;
    qint32 rowHeightRatio = 0, pdf417Column = 0, pdf417CorrectionLevel = 0, microQRVersion = 0,
           microQRErrCorrect = 0, qrVersion = 0, qrErrCorrect = 0, aztecErrorCorrect = 0, aztecDataLayer = 0,
           dataMatrixSymbolSize = 0, dataMatrixSquareRectOpt = 0;
    bool hasCheckDigitCode2of5 = false;
    qint32 componentType = 0, compHeightRatio = 0, compSeparatorRatio = 0, rssExpStackedColumn = 0,
           code39CheckDigitOpt = 0, msiPlesseyCheckDigitOpt = 0;
};

struct BarcodeBlock {
    qint32 format = 0;
    bool isComponent = false;
    QString componentText;
    qint32 autoSize = 0;
    QString contentText;
    // Carried by versions 2 and 3 (blockColors true); opaque black otherwise.
    bool blockColors = false;
    QColor fgColor = QColor(0, 0, 0);
    QColor bgColor = QColor(0, 0, 0);
    qint32 textSource = 0;
    qint32 counter = 0, minValue = 0, maxValue = 0, increaseValue = 0;
    bool isJustifyZero = false;
    QString dateFormat, table, field;
    bool isGradient = false;
    qint32 gradientBrushStyle = 0;
    bool isLinear = false;
    qint32 gradientFromColor = 0, gradientToColor = 0;
    double gradientX1 = 0, gradientY1 = 0, gradientX2 = 0, gradientY2 = 0;
    double gradientRadiusOrAngle = 0;
    bool hasSymbol = false; // version 4
    SymbolBlock symbol;
};

enum class OwnBlock { None, Text, Picture, Barcode, Discarded };

// What a stored kind becomes: the object type and shape to create, and the
// block that follows the common block. False for kinds without a layout
// (0, 1, 13 and values outside 2 to 16).
struct KindLayout {
    int objType = -1; // -1: no object (kind 6)
    int shape = 0;
    OwnBlock own = OwnBlock::None;
};
bool layoutOfKind(qint32 kind, KindLayout *layout);

struct ItemRecord {
    qint32 storedKind = 0;
    KindLayout layout;
    CommonBlock common;
    TextBlock text;
    PictureBlock picture;
    BarcodeBlock barcode;
};

enum class Background { White, Colour, Image };

struct FaceRecord {
    QString header;
    QString versionText;
    int version = 0;
    bool landscape = false;
    QSizeF size;
    qint32 modeA = 0, modeB = 0;
    Background background = Background::White;
    QColor color = QColor(0xff, 0xff, 0xff);
    QImage image;
    qint32 itemCount = 0;
    // Kind 6 records are read and dropped; they are not listed.
    QList<ItemRecord> items;
};

struct DatabaseBlock {
    QString name, type, driver, user, password, server;
    qint32 port = 0;
    bool loginOption = false;
    QString codec;
};

struct CardFile {
    QImage frontPreview;
    FaceRecord front, back;
    bool hasDatabaseBlock = false;
    DatabaseBlock database;
};

// Reads one face record (the front's preview first when front is set).
// False when the header lacks "Plaquette", the version is "Beta" or 1, an
// item kind has no layout, or the data break off.
bool readFace(QDataStream &in, bool front, QImage *preview, FaceRecord *face, QString *error);
bool readDatabase(QDataStream &in, DatabaseBlock *block, QString *error);
// A QImage in the stream's own form, decoded only when its declared size is
// within the caps.
bool readImage(QDataStream &in, QImage *image);

// The whole file: ReadOk, FaceFailed (also for a database block that breaks
// off) or NotOpened.
int readFile(const QString &path, CardFile *card, QString *error = nullptr);
int readDevice(QIODevice *device, CardFile *card, QString *error = nullptr);

} // namespace LegacyCardStream
