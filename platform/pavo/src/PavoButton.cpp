/*
 * Keeps a button's colours, border and font size as members and renders them into one Qt style
 * sheet. Both constructors run applyTypeDefaults(), which fills the palette for the type and
 * applies it at once. Later colour and border setters only store, so several changes cost one
 * rebuild, while the size setters act on the widget directly.
 */
#include "pavo/PavoButton.h"

#include "pavo/LenConverter.h"
#include "pavo/PavoTools.h"

PavoButton::PavoButton(const QString &text, int type, QWidget *parent)
    : QPushButton(text, parent)
    , buttonType(type)
{
    applyTypeDefaults();
}

PavoButton::PavoButton(const QIcon &icon, const QSizeF &iconSize, int type, QWidget *parent)
    : QPushButton(icon, QString(), parent)
    , buttonType(type)
{
    setIconRemSz(iconSize);
    applyTypeDefaults();
}

void PavoButton::applyTypeDefaults()
{
    TypographyTool::setFontHint(this);
    if (buttonType == 2)
        setCheckable(true);
    // The checked colours are filled in for every type, because setCheckable(true) can be called
    // later on a button of any type.
    switch (buttonType) {
    case 0: // primary
        textColor = QStringLiteral("#ffffff");
        background = QStringLiteral("#08a174");
        hoverBackground = QStringLiteral("#13b585");
        pressedBackground = QStringLiteral("#138765");
        // This copies the value as it is now; a later setPressedBackgroundColor() does not change
        // the checked colour.
        checkedBackground = pressedBackground;
        // The border is transparent but keeps its width, so the content sits where it would in an
        // outlined button of the same size.
        border = hoverBorder = pressedBorder = checkedBorder = QStringLiteral("transparent");
        checkedTextColor = textColor;
        break;
    case 3:
    case 4: // flat
        textColor = QStringLiteral("#595959");
        background = QStringLiteral("transparent");
        hoverBackground = pressedBackground = checkedBackground = QStringLiteral("#ddf6ef");
        border = hoverBorder = pressedBorder = checkedBorder = QStringLiteral("transparent");
        checkedTextColor = QStringLiteral("#138765");
        break;
    // An unknown type also ends up here and gets the outlined look.
    default: // 1 secondary, 2 checkable
        textColor = QStringLiteral("#595959");
        background = QStringLiteral("#ffffff");
        hoverBackground = QStringLiteral("#ffffff");
        pressedBackground = QStringLiteral("#ddf6ef");
        checkedBackground = QStringLiteral("#ddf6ef");
        border = QStringLiteral("#d9d9d9");
        hoverBorder = QStringLiteral("#13b585");
        pressedBorder = QStringLiteral("#138765");
        checkedBorder = QStringLiteral("#08a274");
        checkedTextColor = QStringLiteral("#138765");
        break;
    }
    updateStyleSheet();
}

void PavoButton::setRemSize(double width, double height) { pavo::setKitRemSize(this, width, height); }
void PavoButton::setRemWidth(double width) { pavo::setKitRemSize(this, width, -1); }
void PavoButton::setRemHeight(double height) { pavo::setKitRemSize(this, -1, height); }

// The font size lives in the style sheet, so it needs a rebuild, which also applies any colours
// stored but not yet shown.
void PavoButton::setFontRemSz(double size)
{
    fontSize = size;
    updateStyleSheet();
}

void PavoButton::setIconRemSz(const QSizeF &size)
{
    setIconSize(QSize(qMax(0, LenConverter::remToPx(size.width())), qMax(0, LenConverter::remToPx(size.height()))));
}

void PavoButton::setTextColor(const QString &c) { textColor = c; }
void PavoButton::setCheckedTextColor(const QString &c) { checkedTextColor = c; }
void PavoButton::setBackgroundColor(const QString &c) { background = c; }
void PavoButton::setHoverBackgroundColor(const QString &c) { hoverBackground = c; }
void PavoButton::setPressedBackgroundColor(const QString &c) { pressedBackground = c; }
void PavoButton::setCheckedBackgroundColor(const QString &c) { checkedBackground = c; }
void PavoButton::setBorderColor(const QString &c) { border = c; }
void PavoButton::setHoverBorderColor(const QString &c) { hoverBorder = c; }
void PavoButton::setPressedBorderColor(const QString &c) { pressedBorder = c; }
void PavoButton::setCheckedBorderColor(const QString &c) { checkedBorder = c; }
void PavoButton::setBorderWidth(const QString &w) { borderWidth = w; }
void PavoButton::setBorderRadius(const QString &r) { borderRadius = r; }

QString PavoButton::builtStyleSheet() const
{
    // The size is converted at each build, so a new scale shows only after the next rebuild. The
    // default 1.17 is 14.04 px at scale 1.0, written as 14.
    const QString font = LenConverter::remToStrPx(fontSize);
    // Rule order matters: among equally specific rules the later one wins, so a checked button
    // keeps its checked colours under the mouse, and the disabled text colour beats them all. The
    // first arg() call fills %1 to %9 and the second %10 to %13, since arg() gives its strings to
    // the lowest numbers still open; a new placeholder must keep both lists in step.
    return QStringLiteral(
               "PavoButton{font-size: %1px; color: %2; background-color: %3; border: %4px solid %5; border-radius: %6px;}"
               "PavoButton:hover{background-color: %7; border-color: %8;}"
               "PavoButton:pressed{background-color: %9; border-color: %10;}"
               "PavoButton:checked{color: %11; background-color: %12; border-color: %13;}"
               "PavoButton:disabled{color: #bfbfbf;}")
        .arg(font, textColor, background, borderWidth, border, borderRadius,
             hoverBackground, hoverBorder, pressedBackground)
        .arg(pressedBorder, checkedTextColor, checkedBackground, checkedBorder);
}

void PavoButton::updateStyleSheet()
{
    setStyleSheet(builtStyleSheet());
}
