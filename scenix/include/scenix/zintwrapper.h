/*
 * Turns data bytes into a barcode: the record m_p holds the options, zint encodes the data with
 * them, and the render functions paint the resulting symbol. The inline option setters write the
 * record and nothing else, so m_symbol and result() still describe the previous data until the
 * next encoding. Sizes go the other way as well, since setOccupiedSz takes a target size where
 * getOccupiedSz reports the present one. Brushes and the error font are kept beside the record and
 * do not travel with it.
 */
#pragma once

#include "scenix/scenix_global.h"

#include <QBrush>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// A forward declaration is enough for the pointer below and keeps zint's own header, with its
// macros, out of every file that includes this one.
struct zint_symbol;
class QPainter;

// zint's input modes; the value is handed to zint unchanged. The names avoid
// zint's own macros so both headers can be included together.
enum INPUT_MODE : int {
    // The first three values are alternatives; pick exactly one of them as the base mode.
    INPUT_MODE_DATA = 0,
    INPUT_MODE_UNICODE = 1,
    INPUT_MODE_GS1 = 2,
    // From here on the values are single bits to be added to a base mode: INPUT_MODE_UNICODE |
    // INPUT_MODE_ESCAPE is 1 | 8 = 9. The result of | is an int and must be cast back to
    // INPUT_MODE, which is well defined for 9 because the enum has int as its fixed type.
    INPUT_MODE_ESCAPE = 0x0008,
    INPUT_MODE_GS1PARENS = 0x0010,
    INPUT_MODE_GS1NOCHECK = 0x0020,
};

// The wrapper's whole option state, exchanged by value with the program
// (copy, save and load of barcodes). Field order is fixed.
struct SCENIX_EXPORT _ZINT_WRAPPER_PROPERTY {
    // The record contains QFont, QByteArray and QColor objects, so it must be copied by assignment
    // and not as raw bytes. Inserting a field moves all later ones, which breaks any user built
    // with the former layout.
    qint32 reserved = 0;
    int symbology = 20;
    INPUT_MODE inputMode = INPUT_MODE_UNICODE;
    double modSzX = 0;
    double modSzY = 0;
    // Calling a function declared further down is fine here, because default member values are
    // compiled as if the whole struct were already known.
    QFont readableTxtFont = defaultReadableFont();
    QByteArray primaryData;
    // Bytes rather than a QString, since zint takes bytes. In INPUT_MODE_UNICODE it reads them as
    // UTF-8, so convert text with toUtf8(): an e with an acute accent becomes the two bytes C3 A9.
    QByteArray encodeData;
    QColor fgColor = QColor(0, 0, 0, 255);
    QColor bgColor = QColor(255, 255, 255, 255);
    bool hasReadableText = true;
    double textOffset = 0;
    int eanOption = 3;
    double guardBarSz = 10.0;
    bool hasQuietIndicator = false;
    int rowHeightRatio = 3;
    int pdf417Column = 0;
    int pdf417CorrectionLevel = 0;
    int microQRVersion = 0;
    int microQRErrCorrect = 0;
    int qrCodeVersion = 0;
    int qrErrCorrect = 1;
    int aztecErrorCorrect = 0;
    int aztecDataLayer = 0;
    int dataMatrixSymbolSz = 0;
    int dataMatrixSquareRectOpt = 0;
    bool hasChkDigitCode2_5 = false;
    int componentType = 0;
    int compHeightRatio = 3;
    int compSeperatorRatio = 1;
    int rssExpStackedColumn = 0;
    int code39ChckDigitOpt = 0;
    int msiPlsyChkDigitOpt = 0;

    static QFont defaultReadableFont()
    {
        // Qt needs a QGuiApplication before fonts are used, so avoid creating this record in a
        // static object.
        QFont f(QStringLiteral("Arial"));
        // A pixel size matches the other lengths here and does not depend on the device's
        // resolution, so the text keeps its proportion to the bars on screen and on a printer.
        // pointSize() of such a font returns -1.
        f.setPixelSize(30);
        return f;
    }
};

// Encodes barcode data with zint and paints the symbol itself with QPainter.
// All lengths are scene pixels.
class SCENIX_EXPORT ZintWrapper : public QObject
{
    Q_OBJECT
public:
    // A wrapper made with new is deleted by its parent. One that is held by value or by a smart
    // pointer should get no parent that might delete it first.
    explicit ZintWrapper(QObject* parent = nullptr);
    ~ZintWrapper() override;

    void init();

    // Encoding and queries
    bool encode();
    void syncOptions();
    bool isError() const;
    // The encoder's message for the last refused data; empty without error.
    QString errorText() const;
    void setIsToEncode(bool on);
    bool isToEncode() const { return m_isToEncode; }
    int getSymbolRow();
    int getSymbolColumn();
    int is_module_set(int row, int column) const;
    bool readableTxtAvailable() const;
    bool isReadableTxtEmpty() const;
    QSizeF errorStringSz() const;
    // Whether painting draws the symbol: false when the data is refused, by
    // zint or by the EAN length test, and a message is drawn instead.
    bool drawsSymbol();
    QString code2_5ChckDigit() const;
    // Holds the outcome of the last encoding, so it says nothing about options set since then.
    int result() const { return m_result; }

    // Property record
    _ZINT_WRAPPER_PROPERTY getProperties() const { return m_p; }
    // Replaces everything at once, including the data and the readable font, and does not encode.
    // Brushes set earlier stay in place.
    void setProperties(const _ZINT_WRAPPER_PROPERTY& p) { m_p = p; }

    // Accessors
    int getSymbology() const { return m_p.symbology; }
    void setSymbology(int s) { m_p.symbology = s; }
    INPUT_MODE inputMode() const { return m_p.inputMode; }
    void setInputMode(INPUT_MODE m) { m_p.inputMode = m; }
    double getModSzX() const { return m_p.modSzX; }
    void setModSzX(const double& v) { m_p.modSzX = v; }
    double getModSzY() const { return m_p.modSzY; }
    void setModSzY(const double& v) { m_p.modSzY = v; }
    QFont getReadableTxtFont() const { return m_p.readableTxtFont; }
    void seReadableTxtFont(const QFont& f) { m_p.readableTxtFont = f; }
    QFont getTextFont() const { return m_p.readableTxtFont; }
    // Writes the same field as seReadableTxtFont, so whichever is called last decides the font.
    void setTextFont(const QFont& f) { m_p.readableTxtFont = f; }
    QByteArray primaryData() const { return m_p.primaryData; }
    void setPrimaryData(const QByteArray& d) { m_p.primaryData = d; }
    QByteArray encodeData() const { return m_p.encodeData; }
    // The symbol still shows the old data after this; the setter neither encodes nor raises
    // m_isToEncode.
    void setEncodeData(const QByteArray& d) { m_p.encodeData = d; }
    QColor getFgColor() const { return m_p.fgColor; }
    // Does not touch m_foreBrush, which is a separate member. The same holds for the background
    // colour and m_backBrush.
    void setFgColor(const QColor& c) { m_p.fgColor = c; }
    QColor getBgColor() const { return m_p.bgColor; }
    void setBgColor(const QColor& c) { m_p.bgColor = c; }
    bool getHasReadableText() const { return m_p.hasReadableText; }
    void setHasReadableText(bool on) { m_p.hasReadableText = on; }
    double getTextOffset() const { return m_p.textOffset; }
    void setTextOffset(const double& v) { m_p.textOffset = v; }
    int getEANoption() const { return m_p.eanOption; }
    void setEANoption(const int& v) { m_p.eanOption = v; }
    double getGuardBarSz() const { return m_p.guardBarSz; }
    void setGuardBarSz(double v) { m_p.guardBarSz = v; }
    bool getHasQuietIndicator() const { return m_p.hasQuietIndicator; }
    void setHasQuietIndicator(bool on) { m_p.hasQuietIndicator = on; }
    int getRowHeightRatio() const { return m_p.rowHeightRatio; }
    void setRowHeightRatio(int v) { m_p.rowHeightRatio = v; }
    int getPDF417Column() const { return m_p.pdf417Column; }
    void setPDF417Column(int v) { m_p.pdf417Column = v; }
    int getPDF417CorrectionLevel() const { return m_p.pdf417CorrectionLevel; }
    void setPDF417CorrectionLevel(int v) { m_p.pdf417CorrectionLevel = v; }
    int getMicroQRVersion() const { return m_p.microQRVersion; }
    void setMicroQRVersion(int v) { m_p.microQRVersion = v; }
    int getMicroQRErrCorrect() const { return m_p.microQRErrCorrect; }
    void setMicroQRErrCorrect(int v) { m_p.microQRErrCorrect = v; }
    int getQRcodeVersion() const { return m_p.qrCodeVersion; }
    void setQRcodeVersion(int v) { m_p.qrCodeVersion = v; }
    int getQRErrCorrect() const { return m_p.qrErrCorrect; }
    void setQRErrCorrect(int v) { m_p.qrErrCorrect = v; }
    int getAztecErrorCorrect() const { return m_p.aztecErrorCorrect; }
    void setAztecErrorCorrect(int v) { m_p.aztecErrorCorrect = v; }
    int getAztecDataLayer() const { return m_p.aztecDataLayer; }
    void setAztecDataLayer(int v) { m_p.aztecDataLayer = v; }
    int getDataMatrixSymbolSz() const { return m_p.dataMatrixSymbolSz; }
    void setDataMatrixSymbolSz(int v) { m_p.dataMatrixSymbolSz = v; }
    int getDataMatrixSquareRectOpt() const { return m_p.dataMatrixSquareRectOpt; }
    void setDataMatrixSquareRectOpt(int v) { m_p.dataMatrixSquareRectOpt = v; }
    bool getHasChkDigit_Code2_5() const { return m_p.hasChkDigitCode2_5; }
    void setHasChkDigit_Code2_5(bool on) { m_p.hasChkDigitCode2_5 = on; }
    int getComponentType() const { return m_p.componentType; }
    void setComponentType(int v) { m_p.componentType = v; }
    int getCompHeightRatio() const { return m_p.compHeightRatio; }
    void setCompHeightRatio(int v) { m_p.compHeightRatio = v; }
    int getCompSeperatorRatio() const { return m_p.compSeperatorRatio; }
    void setCompSeperatorRatio(int v) { m_p.compSeperatorRatio = v; }
    int getRssExpStackedColumn() const { return m_p.rssExpStackedColumn; }
    void setRssExpStackedColumn(int v) { m_p.rssExpStackedColumn = v; }
    int getCode39ChckDigitOpt() const { return m_p.code39ChckDigitOpt; }
    void setCode39ChckDigitOpt(int v) { m_p.code39ChckDigitOpt = v; }
    int getMsiPlsyChkDigitOpt() const { return m_p.msiPlsyChkDigitOpt; }
    void setMsiPlsyChkDigitOpt(int v) { m_p.msiPlsyChkDigitOpt = v; }

    // Brushes
    void setForeBrush(QBrush b) { m_foreBrush = b; }
    void setBackBrush(QBrush b) { m_backBrush = b; }
    QBrush foreBrush() const { return m_foreBrush; }
    QBrush backBrush() const { return m_backBrush; }
    QFont errorFont() const { return m_errorFont; }
    double barOffset() const { return m_barOffset; }

    // Painting
    void render(QPainter* painter, QRectF rect);
    void generateOffsets();
    void drawReadableText(QPainter* painter, QPointF origin);
    void drawErrorMsg(QPainter* painter, QString message);
    void render_1D(QPainter* painter);
    void render_1DWithText(QPainter* painter);
    void render_2D(QPainter* painter);
    void render_PDF417(QPainter* painter);
    void render_Composite(QPainter* painter);
    void render_DatabarStacked(QPainter* painter);
    void render_DatabarStackedExpOmni(QPainter* painter);
    void render_DatabarStackedComposite(QPainter* painter);
    void render_EANX(QPainter* painter);
    void render_EAN2(QPainter* painter);
    void render_EAN5(QPainter* painter);
    void render_EAN8(QPainter* painter);
    void render_EAN13(QPainter* painter);
    void render_UPC_A(QPainter* painter);
    void render_UPC_E(QPainter* painter);
    void render_CompositeEAN(QPainter* painter);
    void render_CompositeUPC(QPainter* painter);

    // Sizing
    QSizeF getOccupiedSz();
    // The target is in scene pixels. Module size and text font live in the record, so a caller who
    // wants to undo a resize can save getProperties() beforehand and restore it.
    void setOccupiedSz(QSizeF target);
    QSizeF linearResize(QSizeF target);
    QSizeF ean_8_13_Resize(QSizeF target);
    QSizeF upcResize(QSizeF target);
    QSizeF rss14StackedResize(QSizeF target);
    QSizeF rss14ExpOmniStackedResize(QSizeF target);
    QSizeF compWithSingleSeperatorResize(QSizeF target);
    QSizeF compWithThreeSeperatorResize(QSizeF target);
    QSizeF compWithRssStackExpOmniResize(QSizeF target);
    double general2DResize(QSizeF target);
    double pdf417Resize(QSizeF target);

    // The readable text of the current symbol as it is drawn.
    QString readableText() const;
    // Height in pixels of a row of the current symbol as zint lays it out.
    double zintRowHeight(int row) const;

private:
    int symbolRows() const;
    QSizeF textSize(const QString& text, const QFont& font) const;
    // A message as drawErrorMsg draws it with the error font as it stands.
    QSizeF messageSize(const QString& message) const { return textSize(message, m_errorFont); }
    // The message the painter draws in place of an EAN symbol whose data
    // has the wrong length; empty when the length is right.
    QString refusedLengthMessage() const;
    void drawTextBox(QPainter* painter, const QRectF& box, int align, const QString& text,
                     const QFont& font);
    // ext points to extCount ints supplied by the caller. The pointer carries no length, so the
    // count must not exceed the array.
    void drawEanBars(QPainter* painter, int row, double y, int colShift, const int* ext,
                     int extCount);
    void spreadDigits(QPainter* painter, const QString& group, double x0, double width, int gaps,
                      double y);
    int linearStartColumn(int row) const;
    // As with ext above, heights must hold at least rowCount entries.
    void drawModuleRows(QPainter* painter, const double* heights, int rowCount, double xShift);

    _ZINT_WRAPPER_PROPERTY m_p;
    // Null at first. QObject cannot be copied, so two wrappers never come to share a symbol
    // through a copy. A zint symbol is released with ZBarcode_Delete, not with delete.
    zint_symbol* m_symbol = nullptr;
    // zint returns 0 for success, so starting above zero keeps a wrapper that has encoded nothing
    // from looking successful.
    int m_result = 2;
    // Starts true to match the null symbol: a new wrapper has nothing encoded yet.
    bool m_isToEncode = true;
    double m_barOffset = 0;
    // Has a getter but no public setter. messageSize measures with it as it stands, so a change of
    // font between measuring and drawing would make the two disagree.
    QFont m_errorFont;
    // A default QBrush has the style Qt::NoBrush and fills nothing, so bars painted with it stay
    // invisible until a real brush is assigned.
    QBrush m_foreBrush;
    QBrush m_backBrush;
};
