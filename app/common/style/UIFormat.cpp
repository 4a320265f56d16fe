/*
 * Builds style sheet text for single Qt widgets and sets it on them, with no state kept between
 * calls. Lengths given in rem pass through LenConverter on their way into the text, while the
 * others are written as fixed pixels. The finished text holds plain numbers, so nothing rescales a
 * widget afterwards unless its method is called again. Since setStyleSheet replaces the sheet that
 * was there, two of these methods used on one widget do not add up: the last one wins.
 */
#include "common/style/UIFormat.h"

#include "pavo/LenConverter.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>

namespace {
// Gives the number alone as text; the unit belongs to the sheet, as where S(14) is followed by
// "px;}".
QString S(double rem) { return LenConverter::iniRemToStrPx(rem); }
} // namespace

// The font follows the rem scale, but the 13 px margin does not.
void UIFormat::applyCaptionLabelStyle(QLabel *label)
{
    label->setStyleSheet(QStringLiteral("QLabel{margin-top:13px; font-size:") + S(14) + QStringLiteral("px;}"));
}

// Called after applyCaptionLabelStyle on the same label, this also takes the top margin away,
// because the new sheet holds nothing but the font size.
void UIFormat::applyLabelFontSize(QLabel *label, int sizePx)
{
    label->setStyleSheet(QStringLiteral("QLabel{font-size:") + QString::number(sizePx) + QStringLiteral("px;}"));
}

// No length passes through S, so the text stays at 14 px whatever the rem scale. The focus rule
// changes the background alone; font, border and radius still come from the first rule.
void UIFormat::applyLineEditStyle(QLineEdit *edit)
{
    edit->setStyleSheet(QStringLiteral("QLineEdit{font-size:14px;background:#f7f7f7;border: 1px solid;"
                                       "border-radius: 3px;}QLineEdit:focus{background:white;}"));
}

// A style sheet also reaches child widgets, so the QScrollBar rules apply to the area's own bars
// and to bars of widgets scrolled inside it.
void UIFormat::applyScrollAreaStyle(QScrollArea *area)
{
    // The handle is the same grey at rest, hovered and pressed, so a new colour has to go into all
    // three rules of each direction. The line buttons are shrunk to nothing, by height when
    // vertical and by width when horizontal.
    area->setStyleSheet(QStringLiteral(
        "QScrollArea{background:white;border:0;}"
        "QScrollBar::vertical{background-color: #EEEEEE; border: none; width: 12px; padding-top: 2px; padding-bottom: 2px;}"
        "QScrollBar::handle:vertical{background-color: #D9D9D9;}"
        "QScrollBar::handle:vertical:hover{background-color: #D9D9D9;}"
        "QScrollBar::handle:vertical:pressed{background-color: #D9D9D9;}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{border: none; background: none; height: 0px;}"
        "QScrollBar::add-line:vertical:hover,QScrollBar::sub-line:vertical:hover{border: none; background: none; height: 0px;}"
        "QScrollBar::add-line:vertical:pressed,QScrollBar::sub-line:vertical:pressed{border: none; background: none; height: 0px;}"
        "QScrollBar::up-arrow:vertical{border: 1px solid grey; width: 3px;  height: 3px; background: white;}"
        "QScrollBar::down-arrow:vertical{border: 1px solid grey; width: 3px;  height: 3px; background: white;}"
        "QScrollBar::horizontal{border: none;background:#EEEEEE; padding-left:2px;padding-right:2px;height:12px}"
        "QScrollBar::handle:horizontal{background-color: #D9D9D9;}"
        "QScrollBar::handle:horizontal:hover{background-color: #D9D9D9;}"
        "QScrollBar::handle:horizontal:pressed{background-color: #D9D9D9;}"
        "QScrollBar::add-line:horizontal,QScrollBar::sub-line:horizontal{border: none; background: none; width: 0px;}"
        "QScrollBar::add-line:horizontal:hover,QScrollBar::sub-line:horizontal:hover{border: none; background: none; width: 0px;}"
        "QScrollBar::add-line:horizontal:pressed,QScrollBar::sub-line:horizontal:pressed{border: none; background: none; width: 0px;}"
        "QScrollBar::left-arrow:horizontal{background-color: #D9D9D9;}"
        "QScrollBar::right-arrow:horizontal{background-color: #D9D9D9;}"));
}

void UIFormat::applyCheckBoxStyle(QCheckBox *box, double size)
{
    // Taking the text from checkBoxStyle keeps a box styled directly and one styled through its
    // container alike.
    box->setStyleSheet(checkBoxStyle(size));
}

// One length sets both the font and the sides of the square indicator, so the tick image grows
// with the text.
QString UIFormat::checkBoxStyle(double size)
{
    const QString x = S(size);
    // The single arg call fills all five %1 places, as arg replaces each occurrence of the marker.
    return QStringLiteral("QCheckBox{font-size:%1px;}"
                          "QCheckBox::checked{color:#2daa64;}"
                          "QCheckBox::Unchecked{color:#595959;}"
                          "QCheckBox::indicator:unchecked{width:%1px ;height:%1px ;"
                          "image:url(:/CardPrint/Edit/Images/CardPrint_UnCheckNormal.svg);}"
                          "QCheckBox::indicator:checked{width:%1px ;height:%1px;"
                          "image:url(:/CardPrint/Edit/Images/CardPrint_CheckNormal.svg);}")
        .arg(x);
}

void UIFormat::applySpinBoxStyle(QSpinBox *spin)
{
    // The arguments below follow this order: %1 is the width, %2 the height and also the least
    // side of both step buttons, which keeps them square, %3 the font and %4 the corner radius
    // shared by box and buttons.
    const QString a = S(122), b = S(26), c = S(16), d = S(4);
    spin->setAlignment(Qt::AlignCenter);
    // The :disabled and :focus rules name no widget type, so they can match the spin box's child
    // widgets as well as the box.
    spin->setStyleSheet(
        QStringLiteral("QSpinBox{color:#595959;font-size:%3px;border:1px solid #d9d9d9;width:%1px;height:%2px;"
                       "border-radius:%4px;}"
                       ":disabled{background:#f8f8f8;color:#c2c2c2;}"
                       ":focus{border:1px solid #138765;}"
                       "QSpinBox::down-button{subcontrol-position: left;min-width:%2px;min-height:%2px;"
                       "background:#f8f8f8;border-radius:%4px;image: url(:/common/Images/Commen_Lower.png);}"
                       "QSpinBox::up-button{subcontrol-position: right;min-width:%2px;min-height:%2px;"
                       "background:#f8f8f8;border-radius:%4px;image: url(:/common/Images/Common_Plus.png);}"
                       "QSpinBox::down-arrow{border-right:1px solid #d9d9d9;height:%2;width:%2;}"
                       "QSpinBox::up-arrow{border-left:1px solid #d9d9d9;height:%2;width:%2;}")
            .arg(a, b, c, d));
    // The sheet's width and height describe the content, whereas this fixes the whole widget: 30
    // rem high against the 26 in the sheet. A change to one of the two sizes needs a look at the
    // other.
    spin->setFixedSize(LenConverter::iniRemToPx(122), LenConverter::iniRemToPx(30));
}

void UIFormat::applyRadioButtonStyle(QRadioButton *radio, const QString &uncheckedImage,
                                     const QString &uncheckedHoverImage, const QString &checkedImage,
                                     double fontSize, const QString &uncheckedColor, const QString &checkedColor)
{
    const QString f = S(fontSize);
    // Each template is filled before the two are joined, which is why both can number their
    // markers from %1. An unchecked button shows the checked image as soon as it is pressed,
    // before the state changes, and a checked one keeps that image when hovered or pressed.
    radio->setStyleSheet(
        QStringLiteral("QRadioButton:unchecked{color:%1; font-size:%3px; }"
                       "QRadioButton:checked{color:%2; font-size:%3px; }")
            .arg(uncheckedColor, checkedColor, f)
        + QStringLiteral("QRadioButton:indicator:unchecked{image: url(%1); }"
                         "QRadioButton:indicator:unchecked:hover{image: url(%2); }"
                         "QRadioButton:indicator:unchecked:pressed{image: url(%3);  }"
                         "QRadioButton:indicator:checked{image: url(%3); }"
                         "QRadioButton:indicator:checked:hover{image: url(%3);}"
                         "QRadioButton:indicator:checked:pressed{image: url(%3); }")
              .arg(uncheckedImage, uncheckedHoverImage, checkedImage));
}

void UIFormat::applyBorderImageButtonStyle(QPushButton *button, const QString &normalImage,
                                           const QString &hoverImage, const QString &pressedImage,
                                           int borderWidth, int radius)
{
    // The paths are joined in rather than passed through arg, so a percent sign in one stays as it
    // is. The pressed rule follows the hover rule because a pressed button is usually hovered too,
    // and of two equally specific rules the later wins. Both change only the image; border and
    // radius come from the plain rule.
    button->setStyleSheet(QStringLiteral("QPushButton{border-image:url(") + normalImage
                          + QStringLiteral(");background-repeat:no-repeat;border: ") + QString::number(borderWidth)
                          + QStringLiteral("px solid black;border-radius:") + QString::number(radius)
                          + QStringLiteral("px;}QPushButton:hover{border-image:url(") + hoverImage
                          + QStringLiteral(");}QPushButton:pressed{border-image:url(") + pressedImage
                          + QStringLiteral(");}"));
}

void UIFormat::applyBorderlessListStyle(QListWidget *list)
{
    const QString base = QStringLiteral(":/scrollBar/Images/");
    QString sheet = QStringLiteral("QListWidget{border:none}"
                                   "QScrollBar::vertical{background:white; padding-top:18px;padding-bottom:18px;width:15px}");
    // Writes the handle and line button rules for one direction, given as the word the selectors
    // use. The three arrays are read with the same index, so their entries must stay in step. With
    // "vertical" and i = 1 the first loop writes QScrollBar::handle:vertical:hover with
    // scrollHandleHover.png.
    auto bars = [&base](const QString &o) {
        QString rules;
        const char *const states[] = {"", ":hover", ":pressed"};
        const char *const handles[] = {"scrollHandleNormal.png", "scrollHandleHover.png", "scrollHandlePress.png"};
        const char *const lines[] = {"scrollLineNormal.png", "scrollLineHover.png", "scrollLinePress.png"};
        for (int i = 0; i < 3; ++i)
            rules += QStringLiteral("QScrollBar::handle:%1%2{background-image:url(%3%4);border: 1px solid #707070;}")
                         .arg(o, QLatin1String(states[i]), base, QLatin1String(handles[i]));
        // Both line buttons share one rule and one image, so %1 and %2 occur twice in the template
        // and are filled in both places.
        for (int i = 0; i < 3; ++i)
            rules += QStringLiteral("QScrollBar::add-line:%1%2,QScrollBar::sub-line:%1%2{background-image:url(%3%4);"
                                    "border: 1px solid #707070;}")
                         .arg(o, QLatin1String(states[i]), base, QLatin1String(lines[i]));
        return rules;
    };
    sheet += bars(QStringLiteral("vertical"));
    // Arrow names and images differ by direction (up and down, left and right), so they are
    // written out instead of coming from bars.
    sheet += QStringLiteral("QScrollBar::up-arrow:vertical{background-image:url(:/scrollBar/Images/scrollArrowUp.png)}"
                            "QScrollBar::down-arrow:vertical{background-image:url(:/scrollBar/Images/scrollArrowDown.png)}"
                            "QScrollBar::horizontal{background:white; padding-left:18px;padding-right:18px;height:15px}");
    sheet += bars(QStringLiteral("horizontal"));
    sheet += QStringLiteral("QScrollBar::left-arrow:horizontal{background-image:url(:/scrollBar/Images/scrollArrowLeft.png)}"
                            "QScrollBar::right-arrow:horizontal{background-image:url(:/scrollBar/Images/scrollArrowRight.png)}");
    // Set once, when the text is complete: setting it piece by piece would leave only the last
    // piece.
    list->setStyleSheet(sheet);
}
