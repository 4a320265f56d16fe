#pragma once

#include <QPushButton>
#include <QSizeF>

// Push button of the kit, from a text or an icon. Types: 0 primary (filled),
// 1 secondary (outlined), 2 checkable, 3 flat text, 4 flat icon. Sizes are
// in kit rem. The colour and border setters take effect with
// updateStyleSheet().
class PavoButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PavoButton(const QString &text = QString(), int type = 0, QWidget *parent = nullptr);
    PavoButton(const QIcon &icon, const QSizeF &iconSize, int type = 4, QWidget *parent = nullptr);

    int type() const { return buttonType; }

    void setRemSize(double width, double height);
    void setRemWidth(double width);
    void setRemHeight(double height);
    void setFontRemSz(double size);
    void setIconRemSz(const QSizeF &size);

    void setTextColor(const QString &color);
    void setCheckedTextColor(const QString &color);
    void setBackgroundColor(const QString &color);
    void setHoverBackgroundColor(const QString &color);
    void setPressedBackgroundColor(const QString &color);
    void setCheckedBackgroundColor(const QString &color);
    void setBorderColor(const QString &color);
    void setHoverBorderColor(const QString &color);
    void setPressedBorderColor(const QString &color);
    void setCheckedBorderColor(const QString &color);
    void setBorderWidth(const QString &width);
    void setBorderRadius(const QString &radius);

    // Builds the style sheet from the colours above.
    void updateStyleSheet();
    QString builtStyleSheet() const;

private:
    void applyTypeDefaults();

    int buttonType;
    double fontSize = 1.17;
    QString textColor, checkedTextColor;
    QString background, hoverBackground, pressedBackground, checkedBackground;
    QString border, hoverBorder, pressedBorder, checkedBorder;
    QString borderWidth = QStringLiteral("1");
    QString borderRadius = QStringLiteral("3");
};
