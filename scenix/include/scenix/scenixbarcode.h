#pragma once

#include "scenix/scenixshape.h"

#include <QList>
#include <QString>

class ZintWrapper;
class QGraphicsSceneMouseEvent;

// The designer's side of a barcode, exchanged by value with the program.
// The wrapper's own record (_ZINT_WRAPPER_PROPERTY) travels separately.
struct SCENIX_EXPORT _BarcodeProperties {
    double modX = 0;            // millimetres
    double modY = 0;            // millimetres
    double guardBarSize = 0;    // millimetres
    bool isKeepAtCenter = true;
    bool isKeepRegionSz = false;
    QList<qint32> reserved;
    double fontPointSz = 8.0;
    double gradientRadiusOrAngle = 0;
    double gradientX1 = 0;
    double gradientY1 = 0;
    double gradientX2 = 0;
    double gradientY2 = 0;
    quint32 gradientFromClr = 0xFFFFFFFF;
    quint32 gradientToClr = 0xFF000000;
    Qt::BrushStyle gradientBrushStyle = Qt::LinearGradientPattern;
    bool isGradient = false;
    QString table;
    QString field;
    qint32 autoSize = 0;
    QString dateFormat;
    QString counter = QStringLiteral("1");
    QString minValue = QStringLiteral("1");
    QString maxValue = QStringLiteral("999999");
    int increaseValue = 1;
    bool isJustifyZero = true;
    int digitsNum = 6;
    int barcodeFormat = 0;
    QString componentText;
    bool isComponent = false;
    QString contentText = QStringLiteral("123456");
    int textScource = 2;
};

// The card object of a barcode. Its rectangle follows the symbol that its
// zint wrapper encodes; lengths of the record are millimetres, the wrapper's
// are pixels.
class SCENIX_EXPORT ScenixBarcode : public ScenixShape
{
    Q_OBJECT
public:
    ScenixBarcode(CanvasShape shape, QGraphicsItem* parent = nullptr);
    ~ScenixBarcode() override;

    // Virtual operations
    void resize(HandleDirect d, const QPointF& scenePos) override;
    void setWidth(double w) override;
    void setHeight(double h) override;
    void setBoundingRect(const QRectF& r) override;
    void setIsGrayscaleMode(bool on) override;
    // SizeHandleRect::Direction is HandleDirect, so this is the base's slot.
    void resizeTo(SizeHandleRect::Direction d, const QPointF& scenePos) override;
    void setupReszHandleAndDashRect() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

    ZintWrapper* zintWrapper() const { return m_zint; }

    _BarcodeProperties barcodeProperties() const { return m_bp; }
    void setBarcodeProperties(const _BarcodeProperties& p) { m_bp = p; }

    // Record accessors
    double modX();
    void setModX(double mm);
    double modY();
    void setModY(double mm);
    double guardBarSize();
    void setGuardBarSize(double mm);
    bool isKeepAtCenter() const { return m_bp.isKeepAtCenter; }
    void setIsKeepAtCenter(bool on);
    bool isKeepRegionSz() const { return m_bp.isKeepRegionSz; }
    void setIsKeepRegionSz(bool on);
    double fontPointSz() const { return m_bp.fontPointSz; }
    void setFontPointSz(const double& pt);
    double gradientRadiusOrAngle() const { return m_bp.gradientRadiusOrAngle; }
    void setGradientRadiusOrAngle(const double& v);
    double gradientX1() const { return m_bp.gradientX1; }
    void setGradientX1(const double& v);
    double gradientY1() const { return m_bp.gradientY1; }
    void setGradientY1(const double& v);
    double gradientX2() const { return m_bp.gradientX2; }
    void setGradientX2(const double& v);
    double gradientY2() const { return m_bp.gradientY2; }
    void setGradientY2(const double& v);
    unsigned gradientFromClr() const { return m_bp.gradientFromClr; }
    void setGradientFromClr(const unsigned& c);
    unsigned gradientToClr() const { return m_bp.gradientToClr; }
    void setGradientToClr(const unsigned& c);
    Qt::BrushStyle gradientBrushStyle() const { return m_bp.gradientBrushStyle; }
    void setGradientBrushStyle(const Qt::BrushStyle& s);
    bool isGradient() const { return m_bp.isGradient; }
    void setIsGradient(const bool& on);
    QString table() const { return m_bp.table; }
    void setTable(const QString& t);
    QString field() const { return m_bp.field; }
    void setField(const QString& f);
    // Size choice of the square symbols: 0 automatic, 1 a chosen size, 2 a
    // chosen error level. Read as a flag it still says "not automatic".
    int autoSize() const { return m_bp.autoSize; }
    // Any other value counts as 1, as the flag it once was.
    void setAutoSize(const int& state);
    QString dateFormat() const { return m_bp.dateFormat; }
    void setDateFormat(const QString& f);
    QString counter() const { return m_bp.counter; }
    void setCounter(const QString& c);
    QString minValue() const { return m_bp.minValue; }
    void setMinValue(const QString& v);
    QString maxValue() const { return m_bp.maxValue; }
    void setMaxValue(const QString& v);
    int increaseValue() const { return m_bp.increaseValue; }
    void setIncreaseValue(const int& v);
    bool isJustifyZero() const { return m_bp.isJustifyZero; }
    void setIsJustifyZero(const bool& on);
    int digitsNum() const { return m_bp.digitsNum; }
    void setDigitsNum(const int& n);
    int barcodeFormat() const { return m_bp.barcodeFormat; }
    void setBarcodeFormat(int f);
    QString componentText() const { return m_bp.componentText; }
    void setComponentText(const QString& t);
    bool isComponent() const { return m_bp.isComponent; }
    void setIsComponent(const bool& on);
    QString contentText() const { return m_bp.contentText; }
    void setContentText(const QString& t);
    int textScource() const { return m_bp.textScource; }
    void setTextScource(const int& s);

    // Pass-throughs to the wrapper
    bool hasReadableTxt() const;
    void setHasReadableTxt(bool on);
    int QRcodeVersion() const;
    void setQRcodeVersion(int v);
    int QRcodeErrCorrection() const;
    void setQRcodeErrCorrection(int v);

    // Content and data
    void setDataToEnc(const QString& text);
    void setPrimaryData(const QString& text);
    void updateBarcodeWithContent();
    void increaseCounter();
    void increaseCounterByValue(const int& step);
    void syncEncodeData() {}

    // Symbology and sizes
    int symbology() const;
    void setSymbology(int s);
    bool isProportional() const;
    void syncGuardBarPixSz();
    void syncReadableTextPixSz();
    QSizeF actualSzFromExpectSz(const QSizeF& expected);
    void syncBarcodeRect(bool reset);

    // Colours
    void setbgStyleColor();
    void setupFgBrush();

    // Resizing
    QPointF adjustMousePointF(QRectF r, QSizeF s, bool anchorAtOrigin);
    void fitBoundingRectToModule();
    QSizeF adjustBoundingRect(QSizeF occupied);
    void setBarcode1DWidth(double w);
    void setBarcode1DHeight(double h);

Q_SIGNALS:
    void requestTextPopup(ScenixPrototype* obj = nullptr);

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void initialize();
    void markModified() { setIsModified(true); }
    // The rectangle a drag of handle d to the item point p asks for; false
    // when the handle does not resize this barcode.
    bool dragRect(HandleDirect d, const QPointF& p, bool twoDimensional, QRectF& out);

    _BarcodeProperties m_bp;
    ZintWrapper* m_zint = nullptr;
};
