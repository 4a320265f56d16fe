/*
 * Gives a shape a text whose settings and working values sit in one record, so that a clone can
 * take over everything with textProperties and setTextProperties. The clock for date texts and the
 * cached layout stay outside that record and belong to the single object. Getters read the record
 * directly, and some cast a stored int to its enum on the way out. The inherited rectangle, fill
 * and outline come from the base record, which has to be copied separately.
 */
#pragma once
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QPen>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

#include "scenix/scenixshape.h"

class TextLayoutCache;

// The whole state of a text object, used to clone it.
struct _TextProperties
{
    // Unlike _PrototypeProperties, this record holds Qt objects such as QString and QFont. Copy it
    // by assignment, never as raw bytes; the strings share their data until one side changes.
    QString fontFamily;
    // The same size in two units. Only the point size has a setter of its own; the pixel size is a
    // whole number and can be off by a fraction.
    int fontPixSz;
    double fontPtSz;
    int textSource;             // 0 counter, 1 date and time, 2 plain text, 3 database field
    QString fontText;
    unsigned int fontColor;     // ARGB

    bool isAutoSize;
    bool isBold;
    bool isItalic;
    bool isUnderline;
    bool isOverline;
    bool isStrikeOut;
    bool isWordwrap;

    double fontxScale;
    double fontyScale;
    QString fontTable;
    QString fontField;
    int fontCapitalize;         // QFont::Capitalization
    int fontSpacingType;        // QFont::SpacingType: 0 percent, 1 millimetres
    // The meaning depends on fontSpacingType. As a percentage, 100 leaves the letters as they are;
    // as millimetres, 0 does. Switching the type without resetting this value turns a normal 100
    // percent into gaps of 100 mm.
    double fontSpacing;
    // QFont expects word spacing in pixels, so this needs dividing by the ratio first: 0.5 mm at
    // 0.1 is 5 px.
    double fontWordSpacing;     // millimetres
    int fontStretch;
    int fontFormatType;         // Text_Format

    QString fontDateFormat;
    // The counter and its limits are text, which keeps leading zeros: "0007" would become 7 in an
    // int.
    QString fontCounter;
    QString fontMinValue;
    QString fontMaxValue;
    int fontIncreaseValue;
    bool isJustifyZero;
    int fontDigitsNum;

    // Working state.
    double unscaledLineWidth;
    QFont textFont;
    QString displayText;
    QPen textPen;
    int textFlags;
    double lineCount;
    QString longestLine;
    QColor textColor;
    QString sampleText;
    int fontOutputType;         // Text_Output_Type
};

// Plain text, counter or date and time, by the sub-kind it is created with.
class SCENIX_EXPORT ScenixText : public ScenixShape
{
    Q_OBJECT
public:
    ScenixText(CanvasShape shape, QGraphicsItem* parent = nullptr);
    // Has to be defined where TextLayoutCache is a complete type, because destroying m_layout
    // deletes one. A body written here would not compile with the forward declaration alone.
    ~ScenixText() override;

    void resize(HandleDirect handle, const QPointF& scenePos) override;
    void setWidth(double w) override;
    void setHeight(double h) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

    // Properties.
    QString fontFamily() const { return m_t.fontFamily; }
    void setFontFamily(const QString& f);
    double fontPtSz() const { return m_t.fontPtSz; }
    void setFontPtSz(const double& pt);
    int fontPixSz() const { return m_t.fontPixSz; }
    int textSource() const { return m_t.textSource; }
    void setTextSource(const int& s);
    QString fontText() const { return m_t.fontText; }
    void setFontText(const QString& t);
    unsigned int fontColor() const { return m_t.fontColor; }
    void setFontColor(const unsigned int& c);
    bool isAutoSize() const { return m_t.isAutoSize; }
    void setIsAutoSize(const bool& on);
    bool isBold() const { return m_t.isBold; }
    void setIsBold(const bool& on);
    bool isItalic() const { return m_t.isItalic; }
    void setIsItalic(const bool& on);
    bool isUnderline() const { return m_t.isUnderline; }
    void setIsUnderline(const bool& on);
    bool isOverline() const { return m_t.isOverline; }
    void setIsOverline(const bool& on);
    bool isStrikeOut() const { return m_t.isStrikeOut; }
    void setIsStrikeOut(const bool& on);
    double fontxScale() const { return m_t.fontxScale; }
    void setFontxScale(const double& s);
    double fontyScale() const { return m_t.fontyScale; }
    void setFontyScale(const double& s);
    QString fontTable() const { return m_t.fontTable; }
    void setFontTable(const QString& t);
    QString fontField() const { return m_t.fontField; }
    void setFontField(const QString& f);
    bool isWordwrap() const { return m_t.isWordwrap; }
    void setIsWordwrap(bool on);
    // The cast checks nothing, so a number outside the enum that came in with a record is passed
    // on unchanged.
    QFont::Capitalization fontCapitalize() const { return QFont::Capitalization(m_t.fontCapitalize); }
    void setFontCapitalize(const QFont::Capitalization& c);
    QFont::SpacingType fontSpacingType() const { return QFont::SpacingType(m_t.fontSpacingType); }
    void setFontSpacingType(const QFont::SpacingType& t);
    double fontSpacing() const { return m_t.fontSpacing; }
    void setFontSpacing(const double& s);
    double fontWordSpacing() const { return m_t.fontWordSpacing; }
    void setFontWordSpacing(const double& s);
    int fontStretch() const { return m_t.fontStretch; }
    void setFontStretch(const int& s);
    Text_Format fontFormatType() const { return Text_Format(m_t.fontFormatType); }
    void setFontFormatType(const Text_Format& f);
    QString fontDateFormat() const { return m_t.fontDateFormat; }
    void setFontDateFormat(const QString& f);
    QString fontCounter() const { return m_t.fontCounter; }
    void setFontCounter(const QString& c);
    QString fontMinValue() const { return m_t.fontMinValue; }
    void setFontMinValue(const QString& v);
    QString fontMaxValue() const { return m_t.fontMaxValue; }
    void setFontMaxValue(const QString& v);
    int fontIncreaseValue() const { return m_t.fontIncreaseValue; }
    void setFontIncreaseValue(const int& v);
    bool isJustifyZero() const { return m_t.isJustifyZero; }
    void setIsJustifyZero(const bool& on);
    int fontDigitsNum() const { return m_t.fontDigitsNum; }
    void setFontDigitsNum(const int& n);
    Text_Output_Type fontOutputType() const { return Text_Output_Type(m_t.fontOutputType); }
    void setFontOutputType(Text_Output_Type t);

    // Where a date text reads the time; the local time when unset. Not part
    // of the record: a clone reads the local time again.
    using DateClock = std::function<QDateTime()>;
    // An empty function is allowed and selects the local time; calling an empty std::function
    // throws, so it must be tested before use. Whatever a lambda captures by reference has to
    // outlive this object.
    void setDateClock(DateClock clock) { m_dateClock = std::move(clock); }
    // Lets a caller pass the clock on to a clone explicitly, with
    // clone->setDateClock(text->dateClock()).
    const DateClock& dateClock() const { return m_dateClock; }

    // The record.
    _TextProperties textProperties() const { return m_t; }
    void setTextProperties(const _TextProperties& p);

    // Content, font and colour.
    void increaseCounter();
    void increaseCounterByValue(const int& step);
    void updateContentTextDsp();
    void updateCurTextItemFont();
    void syncFontPixSz();
    void updateTextItemTextColor();

    // Layout and sizing.
    void updateTextFlag();
    void resizeToByLineType();
    void resizeToOnChangeTOParagraph();
    void updateTextAll();
    QRectF adjustFontLanscapeRectF(QRectF d, bool grow);
    QRectF adjustFontPortraitRectF(QRectF d, bool grow);
    QPointF adjustMousePointF(QRectF d, QRectF f);
    void adjustMouseRectF(QRectF m);

Q_SIGNALS:
    void fontPtSzChanged();
    // The default argument permits an emission without an object, so receivers must be ready for
    // null.
    void requestTextPopup(ScenixPrototype* obj = nullptr);

protected:
    // Qt sends this in place of the second press, so the first press and release have already been
    // handled as an ordinary click.
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    double borderInset() const;
    void storeFittedPointSize(double pt);
    double knownUnscaledLineWidth();

    // Private, unlike m_props in the base, so derived classes can change the text only through the
    // setters.
    _TextProperties m_t;
    DateClock m_dateClock;
    // The shown text's line, laid out again only when what shapes it changes.
    std::unique_ptr<TextLayoutCache> m_layout;
};
