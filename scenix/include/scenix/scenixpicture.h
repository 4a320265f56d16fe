#pragma once
#include <QByteArray>
#include <QColor>
#include <QGradient>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>

#include "scenix/scenixshape.h"

// The gradient recolouring of a picture; geometry as fractions of the image.
struct _PictureGradientParameters
{
    int gradientPrcssType;          // QGradient::Type: 0 linear, 1 radial, 2 conical, 3 none
    QColor gradientPrcssStartColor;
    QColor gradientPrcssEndColor;
    double linearGradientStartX;
    double linearGradientStartY;
    double linearGradientEndX;
    double linearGradientEndY;
    double radialGradientCenterX;
    double radialGradientCenterY;
    double radialGradientFocalX;
    double radialGradientFocalY;
    double radialCenterRadius;      // fraction of the width
    double radialFocalRadius;       // fraction of the width
    double conicalGradientCenterX;
    double conicalGradientCenterY;
    double conicalGradientAngle;    // degrees
};

// The whole state of a picture object, used to clone it.
struct _PictureProperties
{
    int pictureMode;                // Picture_Mode
    double pictureAngle;

    QImage pictureImage;
    QImage pictureDisplayImage;
    QRectF pictureScaledRect;
    QRectF pictureOutLineRect;

    bool isKeepRatio;
    bool isFlipHorizontal;
    bool isFlipVertical;
    bool isGray;
    bool isReadImgPath;

    QString pictureTable;
    QString pictureField;
    int pictureScourceType;         // Picture_Source

    QImage transparentImage;
    QImage baseImage;

    _PictureGradientParameters gradient;

    QString pictureRuleFolderPath;
    QString pictureRuleNumDigits;

    // UHF RFID item: the EPC bank, then the USER bank.
    bool isEpcCheck;
    int epcSourceType;              // UHF_SOURCETYPE
    QByteArray epcWriteArray;
    QString epcDateTimeFormat;
    QString epcDateTime;
    int epcCounterDigits;
    QString epcCounterText;
    bool isEpcCounterHexData;
    QString epcTableName;
    QString epcFiledName;
    bool isEpcDBHexData;

    bool isUserCheck;
    int userSourceType;             // UHF_SOURCETYPE
    QByteArray userWriteArray;
    QString userDateTimeFormat;
    QString userDateTime;
    int userCounterDigits;
    QString userCounterText;
    bool isUserCounterHexData;
    QString userTableName;
    QString userFiledName;
    bool isUserDBHexData;
};

// A picture from a file, signature pad, fingerprint pad, camera, database or
// a UHF RFID item, by the sub-kind it is created with.
class SCENIX_EXPORT ScenixPicture : public ScenixShape
{
    Q_OBJECT
public:
    // Widest source image kept; wider ones are scaled down on the way in.
    static const int MaxImageWidth = 2112;

    ScenixPicture(CanvasShape shape, QGraphicsItem* parent = nullptr);
    ~ScenixPicture() override;

    void resize(HandleDirect d, const QPointF& scenePoint) override;
    void setBoundingRect(const QRectF& r) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

    // The image.
    void loadPicture(const QString& path);
    void setPictureImage(const QImage& image);
    void loadPictureFromImage(const QImage* image);
    void scaleImageRect();
    void updatePictureDisplayRect();
    void updatePictureTransparent();
    QImage toGray(QImage image);
    void setPictureClipPath(QRectF outline, QPainter* painter);
    void doGradientProcess();

    // Properties.
    QImage pictureImage() const { return m_p.pictureImage; }
    QImage pictureDisplayImage() const { return m_p.pictureDisplayImage; }
    void setPictureDisplayImage(const QImage& image);
    QRectF pictureScaledRect() const { return m_p.pictureScaledRect; }
    void setPictureScaleRect(const QRectF& r);
    QRectF pictureOutLineRect() const { return m_p.pictureOutLineRect; }
    void setPictureOutLineRect(const QRectF& r);
    double pictureAngle() const { return m_p.pictureAngle; }
    void setPictureAngle(const double& a);
    bool isKeepRatio() const { return m_p.isKeepRatio; }
    void setIsKeepRatio(const bool& on);
    bool isFlipHorizontal() const { return m_p.isFlipHorizontal; }
    void setIsFlipHorizontal(const bool& on);
    bool isFlipVertical() const { return m_p.isFlipVertical; }
    void setIsFlipVertical(const bool& on);
    bool isGray() const { return m_p.isGray; }
    void setIsGray(const bool& on);
    bool isReadImgPath() const { return m_p.isReadImgPath; }
    void setIsReadImgPath(const bool& on);
    QString pictureTable() const { return m_p.pictureTable; }
    void setPictureTable(const QString& t);
    QString pictureField() const { return m_p.pictureField; }
    void setPictureField(const QString& f);
    Picture_Source pictureScourceType() const { return Picture_Source(m_p.pictureScourceType); }
    void setPictureSourceType(const Picture_Source& s);
    Picture_Mode pictureMode() const { return Picture_Mode(m_p.pictureMode); }
    void setPictureMode(const Picture_Mode& m);
    QString pictureRuleFolderPath() const { return m_p.pictureRuleFolderPath; }
    void setPictureRuleFolderPath(const QString& p);
    QString pictureRuleNumDigits() const { return m_p.pictureRuleNumDigits; }
    void setPictureRuleNumDigits(const QString& n);

    _PictureProperties pictureProperties() const { return m_p; }
    void setPictureProperties(const _PictureProperties& p);

    // Gradient effect.
    _PictureGradientParameters gradientPrcssParam() const { return m_p.gradient; }
    void setGradientPrcssParam(_PictureGradientParameters p);
    QGradient::Type gradientPrcssType() const { return QGradient::Type(m_p.gradient.gradientPrcssType); }
    void setGradientPrcssType(QGradient::Type t);
    QColor gradientPrcssStartColor() const { return m_p.gradient.gradientPrcssStartColor; }
    void setGradientPrcssStartColor(const QColor& c);
    QColor gradientPrcssEndColor() const { return m_p.gradient.gradientPrcssEndColor; }
    void setGradientPrcssEndColor(const QColor& c);
    double linearGradientStartX() const { return m_p.gradient.linearGradientStartX; }
    void setLinearGradientStartX(double v);
    double linearGradientStartY() const { return m_p.gradient.linearGradientStartY; }
    void setLinearGradientStartY(double v);
    double linearGradientEndX() const { return m_p.gradient.linearGradientEndX; }
    void setLinearGradientEndX(double v);
    double linearGradientEndY() const { return m_p.gradient.linearGradientEndY; }
    void setLinearGradientEndY(double v);
    double radialGradientCenterX() const { return m_p.gradient.radialGradientCenterX; }
    void setRadialGradientCenterX(double v);
    double radialGradientCenterY() const { return m_p.gradient.radialGradientCenterY; }
    void setRadialGradientCenterY(double v);
    double radialGradientFocalX() const { return m_p.gradient.radialGradientFocalX; }
    void setRadialGradientFocalX(double v);
    double radialGradientFocalY() const { return m_p.gradient.radialGradientFocalY; }
    void setRadialGradientFocalY(double v);
    double radialCenterRadius() const { return m_p.gradient.radialCenterRadius; }
    void setRadialCenterRadius(double v);
    double radialFocalRadius() const { return m_p.gradient.radialFocalRadius; }
    void setRialFocalRadius(double v);
    double conicalGradientCenterX() const { return m_p.gradient.conicalGradientCenterX; }
    void setConicalGradientCenterX(double v);
    double conicalGradientCenterY() const { return m_p.gradient.conicalGradientCenterY; }
    void setConicalGradientCenterY(double v);
    double conicalGradientAngle() const { return m_p.gradient.conicalGradientAngle; }
    void setConicalGradientAngle(double v);

    // UHF RFID item, EPC bank.
    bool isEpcCheck() const { return m_p.isEpcCheck; }
    void setIsEpcCheck(bool on);
    UHF_SOURCETYPE epcSourceType() { return UHF_SOURCETYPE(m_p.epcSourceType); }
    void setEpcSourceType(UHF_SOURCETYPE t);
    QByteArray epcWriteArray() const { return m_p.epcWriteArray; }
    void setEpcWriteArray(QByteArray a);
    QString epcDateTimeFormat() const { return m_p.epcDateTimeFormat; }
    void setEpcDateTimeFormat(QString f);
    QString epcDateTime() const { return m_p.epcDateTime; }
    void setEpcDateTime(QString t);
    int epcCounterDigits() const { return m_p.epcCounterDigits; }
    void setEpcCounterDigits(int n);
    QString epcCounterText() const { return m_p.epcCounterText; }
    void setEpcCounterText(QString t);
    bool isEpcCounterHexData() const { return m_p.isEpcCounterHexData; }
    void setIsEpcCounterHexData(bool on);
    QString epcTableName() const { return m_p.epcTableName; }
    void setEpcTableName(QString t);
    QString epcFiledName() const { return m_p.epcFiledName; }
    void setEpcFiledName(QString f);
    bool isEpcDBHexData() const { return m_p.isEpcDBHexData; }
    void setIsEpcDBHexData(bool on);

    // UHF RFID item, USER bank.
    bool isUserCheck() const { return m_p.isUserCheck; }
    void setIsUserCheck(bool on);
    UHF_SOURCETYPE userSourceType() { return UHF_SOURCETYPE(m_p.userSourceType); }
    void setUserSourceType(UHF_SOURCETYPE t);
    QByteArray userWriteArray() const { return m_p.userWriteArray; }
    void setUserWriteArray(QByteArray a);
    QString userDateTimeFormat() const { return m_p.userDateTimeFormat; }
    void setUserDateTimeFormat(QString f);
    QString userDateTime() const { return m_p.userDateTime; }
    void setUserDateTime(QString t);
    int userCounterDigits() const { return m_p.userCounterDigits; }
    void setUserCounterDigits(int n);
    QString userCounterText() const { return m_p.userCounterText; }
    void setUserCounterText(QString t);
    bool isUserCounterHexData() const { return m_p.isUserCounterHexData; }
    void setIsUserCounterHexData(bool on);
    QString userTableName() const { return m_p.userTableName; }
    void setUserTableName(QString t);
    QString userFiledName() const { return m_p.userFiledName; }
    void setUserFiledName(QString f);
    bool isUserDBHexData() const { return m_p.isUserDBHexData; }
    void setIsUserDBHexData(bool on);

Q_SIGNALS:
    void requestOpenFileDlg(ScenixPicture* pictureObj = nullptr);
    void requestOpenSignature(ScenixPicture* pictureObj = nullptr);
    void requestOpenFingerprint(ScenixPicture* pictureObj = nullptr);
    void requestOpenCamera(ScenixPicture* pictureObj = nullptr);
    void requestOpenUHFRFID(ScenixPicture* pictureObj = nullptr);

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void takeSourceImage(const QImage& image, bool limitWidth);
    QByteArray displaySettingsKey() const;
    // rowLevels(worker, y, scratch) gives the display's grey levels of row y;
    // spare is an RGB888 image the result may be written into.
    void doGradientProcess(const std::function<const uchar*(int, int, uchar*)>& rowLevels, QImage spare = QImage());

    _PictureProperties m_p;
    // The settings and the image the display image was last made from; a
    // refresh with the same ones keeps it.
    QByteArray m_displayKey;
    qint64 m_displayMadeKey = 0;
    // The gradient painted over the display's size, with the settings it was
    // painted with: a change of anything else leaves it as it is.
    QImage m_gradientColours;
    QByteArray m_gradientKey;
};
