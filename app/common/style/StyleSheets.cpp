/*
 * Gives the program's widgets their look: the appliers build style sheet text and set it on a
 * widget, the creators make widgets with size, font and, for some, a sheet. Lengths in rem go
 * through LenConverter when a function is called, and the resulting pixel counts are baked into
 * the sheet or the fixed size. Setting a sheet replaces the one the widget had; only the line
 * edit's font size is appended. The creators return widgets without a parent, so the caller has to
 * place them in a layout or give them an owner. Buttons are measured against their text last,
 * after their sheet has set the font.
 */
#include "common/style/StyleSheets.h"

#include "pavo/LenConverter.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExp>
#include <QRegExpValidator>
#include <QScrollBar>
#include <QToolButton>

namespace {
// Gives the number alone; the sheet text around it has to add the unit.
QString S(double rem) { return LenConverter::iniRemToStrPx(rem); }
QString N(int n) { return QString::number(n); }

// Width and height only where their pixel counts are not 0.
void fixConvertedSize(QWidget *widget, int widthPx, int heightPx)
{
    // A count of 0 leaves that direction to the layout instead of fixing the widget at nothing.
    if (widthPx != 0)
        widget->setFixedWidth(widthPx);
    if (heightPx != 0)
        widget->setFixedHeight(heightPx);
}

// The image scroll bars of the white scroll area, for one orientation.
QString imageScrollBarRules(const QString &orientation, const QString &border)
{
    const QString base = QStringLiteral(":/scrollBar/Images/");
    QString rules;
    // The order matters: a pressed handle is hovered as well, both rules weigh the same, and the
    // later one wins. With the pressed entry before the hover entry, the pressed picture would not
    // show under the mouse.
    const struct { const char *state; const char *image; } handles[] = {
        {"", "scrollHandleNormal.png"}, {":hover", "scrollHandleHover.png"}, {":pressed", "scrollHandlePress.png"}};
    // For "vertical" the second round starts with QScrollBar::handle:vertical:hover and takes
    // scrollHandleHover.png; the empty state of the first round gives the plain rule.
    for (const auto &h : handles)
        rules += QStringLiteral("QScrollBar::handle:%1%2{background-image:url(%3%4);border: 1px solid %5;}")
                     .arg(orientation, QLatin1String(h.state), base, QLatin1String(h.image), border);
    const struct { const char *state; const char *image; } lines[] = {
        {"", "scrollLineNormal.png"}, {":hover", "scrollLineHover.png"}, {":pressed", "scrollLinePress.png"}};
    // One rule serves the buttons at both ends of the bar, so orientation and state are each put
    // in twice.
    for (const auto &l : lines)
        rules += QStringLiteral("QScrollBar::add-line:%1%2,QScrollBar::sub-line:%1%2{background-image:url(%3%4);border: 1px solid %5;}")
                     .arg(orientation, QLatin1String(l.state), base, QLatin1String(l.image), border);
    return rules;
}
} // namespace

// ------------------------------------------------------------- appliers ---

void applyLabelFontStyle(QLabel *label, int size, int kind)
{
    // A kind other than 0 and 1 leaves the label's sheet untouched. The 13px margin of kind 1 is a
    // fixed pixel count and does not scale with the font.
    if (kind == 0)
        label->setStyleSheet(QStringLiteral("QLabel{font-size:") + S(size) + QStringLiteral("px;}"));
    else if (kind == 1)
        label->setStyleSheet(QStringLiteral("QLabel{margin-top:13px;font-size:") + S(size) + QStringLiteral("px;}"));
}

void applyLabelStyle(QLabel *label, const double &size, const QString &color)
{
    // The colour goes into the sheet as given, so names and #rrggbb both work.
    label->setStyleSheet(QStringLiteral("QLabel{font-size: %1px; color: %2;}")
                             .arg(N(LenConverter::iniRemToPx(size)), color));
}

void appendLineEditFontSize(QLineEdit *edit, double sizePx)
{
    // The size is already in pixels and is not converted. The new rule comes after the existing
    // ones and so overrides an earlier QLineEdit font size. What is there already must consist of
    // complete rules, since a bare declaration in front of a selector does not parse.
    edit->setStyleSheet(edit->styleSheet() + QStringLiteral("QLineEdit{font-size:") + QString::number(sizePx)
                        + QStringLiteral("px;}"));
}

void applyDoubleSpinBoxStyle(QDoubleSpinBox *box)
{
    // Only the font size scales; borders and corner radius are fixed pixel counts.
    box->setStyleSheet(QStringLiteral("QDoubleSpinBox{border-radius: 3px;color:#404040;font-size:") + S(14)
                       + QStringLiteral("px;border: 1px solid #D9D9D9;}"
                                        "QDoubleSpinBox:hover{border: 1px solid #09a274;}"
                                        "QDoubleSpinBox:pressed{border: 2px solid #08a274;}"
                                        "QDoubleSpinBox::up-button{border: none; background: none;}"
                                        "QDoubleSpinBox::down-button{border: none; background: none;}"));
}

void applyFlatButtonStyle(QPushButton *button, const int &size, const QString &textColor,
                          const QString &backgroundColor)
{
    button->setStyleSheet(
        QStringLiteral("QPushButton{font-size: %1px; color: %2; background-color: %3;border: none;outline: none;}")
            .arg(N(LenConverter::iniRemToPx(size)), textColor, backgroundColor));
}

void applyImageButtonStyle(QPushButton *button, const QString &normalImage, const QString &hoverImage,
                           const QString &pressedImage, int verticalPadding, int horizontalPadding,
                           const QString &disabledImage)
{
    // Both paddings are taken as pixels, not rem. They shrink the area in which the picture is
    // drawn, so a larger padding leaves less room for it.
    const QString v = N(verticalPadding);
    const QString h = N(horizontalPadding);
    QString sheet = QStringLiteral("QPushButton{padding-top: ") + v + QStringLiteral("px;padding-bottom: ") + v
                    + QStringLiteral("px;padding-left: ") + h + QStringLiteral("px;padding-right: ") + h
                    + QStringLiteral("px;image: url(") + normalImage + QStringLiteral(");border: none;}")
                    + QStringLiteral("QPushButton:hover{image: url(") + hoverImage + QStringLiteral(");}")
                    + QStringLiteral("QPushButton:pressed{image: url(") + pressedImage + QStringLiteral(");}");
    // With a null name there is no disabled rule, and a disabled button goes on showing its normal
    // picture.
    if (!disabledImage.isNull())
        sheet += QStringLiteral("QPushButton:disabled{image: url(") + disabledImage + QStringLiteral(");}");
    button->setStyleSheet(sheet);
}

void applyWhiteScrollAreaStyle(QWidget *scrollArea)
{
    const QString border = QStringLiteral("#e0e0e0");
    // The sheet is set on the area, yet its scroll bars follow it because style sheets cascade to
    // children. For the same reason it reaches scroll areas and scroll bars nested inside the
    // content.
    scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea{background-color: #FFFFFF; border: none;}"
                       "QScrollBar::vertical{background:white; padding-top:15px;padding-bottom:15px;width:12px}")
        + imageScrollBarRules(QStringLiteral("vertical"), border)
        + QStringLiteral("QScrollBar::up-arrow:vertical{background-image:url(:/scrollBar/Images/scrollArrowUp.png)}"
                         "QScrollBar::down-arrow:vertical{background-image:url(:/scrollBar/Images/scrollArrowDown.png)}"
                         "QScrollBar::horizontal{background:white; padding-left:15px;padding-right:15px;height:12px}")
        + imageScrollBarRules(QStringLiteral("horizontal"), border)
        + QStringLiteral("QScrollBar::left-arrow:horizontal{background-image:url(:/scrollBar/Images/scrollArrowLeft.png)}"
                         "QScrollBar::right-arrow:horizontal{background-image:url(:/scrollBar/Images/scrollArrowRight.png)}"));
}

void applyRadioButtonStyle(QRadioButton *radio, double indicatorWidth, double indicatorHeight,
                           double indicatorLeftPadding, double fontSize)
{
    // Only being checked changes the picture. The hover and pressed rules repeat the same file, so
    // the indicator does not change under the mouse.
    const QString unselect = QStringLiteral(":/common/Images/Commen_Radio_Unselect.svg");
    const QString select = QStringLiteral(":/common/Images/Commen_Radio_Select.svg");
    // .arg() binds to the literal right before it, not to the whole sum, so %1 and %2 may stand
    // only in the block with the picture rules. The height takes another path than the width: 12
    // is divided down to 1 and then passed to remToStrPx().
    radio->setStyleSheet(
        QStringLiteral("QRadioButton:indicator{;width: ") + S(indicatorWidth) + QStringLiteral("px;height: ")
        + LenConverter::remToStrPx(indicatorHeight / 12) + QStringLiteral("px;padding-left:")
        + S(indicatorLeftPadding) + QStringLiteral(";}")
        + QStringLiteral("QRadioButton:indicator:unchecked{image: url(%1);color:#595959;}"
                         "QRadioButton:indicator:unchecked:hover{image: url(%1);}"
                         "QRadioButton:indicator:unchecked:pressed{image: url(%1);}"
                         "QRadioButton:indicator:checked{image: url(%2);color:#08a274;}"
                         "QRadioButton:indicator:checked:hover{image: url(%2);}"
                         "QRadioButton:indicator:checked:pressed{image: url(%2);}")
              .arg(unselect, select)
        + QStringLiteral("QRadioButton{font-size:") + S(fontSize) + QStringLiteral("px;}")
        + QStringLiteral("QRadioButton:unchecked{color:#595959;}"
                         "QRadioButton:checked{color:#08a274;}"
                         "QRadioButton:disabled{color:#e3e3e3;}"));
}

// The border width is a bare number as text, since the unit is added here: "1" gives "border:1px
// solid".
void applyListWidgetStyle(QListWidget *list, const QString &borderWidth, double fontSize)
{
    // Applied above and below each item, so a row is twice this padding taller than its text.
    const QString halfKitRem = N(LenConverter::remToPx(0.5));
    // The !active rule is the narrower one and wins over the plain selected rule: in a window that
    // is not active the selection turns from white on green to green on a pale ground.
    list->setStyleSheet(QStringLiteral("QListWidget{border:") + borderWidth
                        + QStringLiteral("px solid #eceeed;border-radius:1px ; color:#595959; }"
                                         "QListWidget{outline:0px;}QListWidget::Item{padding-top:")
                        + halfKitRem + QStringLiteral("px; padding-bottom:") + halfKitRem
                        + QStringLiteral("px;font-size:") + S(fontSize)
                        + QStringLiteral("px; }QListWidget::Item:hover{background:#f0f0f0; }"
                                         "QListWidget::item:selected{background:#08a274;; color:#ffffff; }"
                                         "QListWidget::item:selected:!active{border-width:0px;color:#449d72; "
                                         "background:#ddf6f0;}"));
}

void applyVerticalScrollBarStyle(QScrollBar *bar)
{
    // The line buttons get no height, so the bar shows just its handle. The minimum of 20px keeps
    // the handle large enough to grab when the content is very long.
    bar->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical {background-color: #ffffff; border: none; width: 12px; padding-top: 8px;}"
        "QScrollBar::handle:vertical {border:1px solid #d4d4d4;background-color: #ffffff; min-height: 20px;}"
        "QScrollBar::add-line:vertical {border: none; background: none; height: 0px;}"
        "QScrollBar::sub-line:vertical {border: none; background: none; height: 0px;}"
        "QScrollBar::up-arrow:vertical {border: 1px solid grey; width: 3px;  height: 3px; background: white;}"
        "QScrollBar::down-arrow:vertical {border: 1px solid grey; width: 3px;  height: 3px; background: white;}"));
}

void applyHorizontalScrollBarStyle(QScrollBar *bar)
{
    bar->setStyleSheet(QStringLiteral(
        "QScrollBar:horizontal {background-color: #ffffff; border: none; height: 12px; padding-top: 0px;}"
        "QScrollBar::handle:horizontal {border:1px solid #d4d4d4;background-color: #ffffff;}"
        "QScrollBar::add-line:horizontal {border: none; background: none; height: 0px;}"
        "QScrollBar::sub-line:horizontal {border: none; background: none; height: 0px;}"
        "QScrollBar::up-arrow:horizontal {border: 1px solid grey; height: 3px;  height: 3px; background: white;}"
        "QScrollBar::down-arrow:horizontal {border: 1px solid grey; height: 3px;  height: 3px; background: white;}"));
}

void applyComboBoxStyle(QComboBox *box, double fontSize, const QString &leftPadding)
{
    // The left padding is a bare number as text; its unit follows in the next piece. The rules
    // that start with a colon name no widget type, so they also match children of the box, such as
    // the line edit of an editable one.
    box->setStyleSheet(QStringLiteral("QComboBox{font-size:") + S(fontSize)
                       + QStringLiteral("px;color:#404040;border: 1px solid #d9d9d9;border-radius: 4px;padding-left:")
                       + leftPadding
                       + QStringLiteral("px;}"
                                        ":focus{border:1px solid #138765;}"
                                        ":open{border:1px solid #138765;}"
                                        "::drop-down{border:none;image: url(:/common/Images/Commen_Triangle_Down.svg);"
                                        "width:10px;margin-right:15px;}"
                                        "::item:hover{background-color:#f8f8f8;}"
                                        "::item:selected{background-color:#138765;}"
                                        "QComboBox QAbstractItemView::item { min-height: 25px; min-width: 30px; }"));
}

void applyMenuStyle(QMenu *menu)
{
    const QString font = S(14);
    const QString pad = S(30);
    // The pieces form one literal, so .arg() sees the whole sheet and fills both %2 with the same
    // side padding. Disabled entries have a fixed 10px there instead, so their text does not line
    // up with that of the enabled ones unless the scaled padding is 10 too.
    menu->setStyleSheet(
        QStringLiteral("QMenu{background-color: white; border: 1px solid #C8C8C8; margin: 0px; padding: 1px; "
                       "font-size : %1px;}"
                       "QMenu::item{background-color: transparent; color: #686868; padding:4px %2px 4px %2px; margin:0px;}"
                       "QMenu::item:selected{background-color: #ddf6ef; color: #686868; border-radius:0;}"
                       "QMenu::item:disabled{background-color: #eeeeee; color:#595959; padding:4px 10px 4px 10px;}"
                       "QMenu::item:disabled:pressed{background-color: #eeeeee; color:#595959;}"
                       "QMenu::item:pressed{background-color: #ceede4; color: #686868; border-radius:0;}")
            .arg(font, pad));
}

void applyContextMenuStyle(QMenu *menu)
{
    const QString font = S(14);
    const QString pad = S(30);
    // The top and bottom padding must follow the general 1px padding, which would otherwise reset
    // them. There is no rule for disabled entries, unlike in applyMenuStyle(), so they take the
    // plain item's colours.
    menu->setStyleSheet(
        QStringLiteral("QMenu{background-color: white; border: 1px solid #C8C8C8; margin: 0px; padding: 1px; "
                       "padding-top: 6px; padding-bottom: 6px; font-size : %1px;}"
                       "QMenu::item{background-color: transparent; color: #686868; padding:4px %2px 4px %2px; margin:0px;}"
                       "QMenu::item:selected{background-color: #ddf6ef; color: #686868; border-radius:0;}"
                       "QMenu::item:pressed{background-color: #ceede4; color: #686868; border-radius:0;}")
            .arg(font, pad));
}

void applyFontHinting(QWidget *widget)
{
    // Changes a copy and sets it back, which keeps the family and size. Without hinting the glyphs
    // are not fitted to the pixel grid, which also affects text widths; the creators therefore
    // call this before a text is measured.
    QFont font = widget->font();
    font.setHintingPreference(QFont::PreferNoHinting);
    widget->setFont(font);
}

// ------------------------------------------------------------- creators ---

QLabel *createLabel(const QString &text, double width, double height)
{
    // Decided on the length given: a width under a pixel is still fixed.
    auto *label = new QLabel;
    // A non-zero width that converts to 0 pixels makes the label zero wide here, while
    // createFixedLabel() would leave its width free.
    if (width != 0)
        label->setFixedWidth(LenConverter::iniRemToPx(width));
    if (height != 0)
        label->setFixedHeight(LenConverter::iniRemToPx(height));
    label->setText(text);
    applyFontHinting(label);
    return label;
}

QLabel *createFixedLabel(const QString &text, int width, int height)
{
    // Decided on the converted count.
    auto *label = new QLabel;
    // Either length may be 0, which leaves that direction to the layout.
    fixConvertedSize(label, LenConverter::iniRemToPx(width), LenConverter::iniRemToPx(height));
    label->setText(text);
    applyFontHinting(label);
    return label;
}

namespace {
// A button is never narrower than its text in the font it is drawn in.
void widenToText(QPushButton *button)
{
    // A style sheet's font reaches the widget only when it is polished, normally at first show.
    // Without this call the text would be measured in the font from before the sheet.
    button->ensurePolished();
    // The text needs its own width plus 5 rem on each side. If those convert to 5px and the text
    // is 80px wide, the need is 90: a button of 60 grows to 90, one of 120 stays.
    const int need = button->fontMetrics().horizontalAdvance(button->text()) + 2 * LenConverter::iniRemToPx(5);
    if (button->width() < need)
        button->setFixedWidth(need);
}

// A button of the table's size; widened to its text once its font is set.
QPushButton *plainPushButton(double width, double height, const QString &text)
{
    // Does not look at the text's width. The caller must call widenToText() itself, after any
    // sheet it sets.
    const int w = LenConverter::iniRemToPx(width);
    const int h = LenConverter::iniRemToPx(height);
    auto *button = new QPushButton;
    applyFontHinting(button);
    fixConvertedSize(button, w, h);
    button->setText(text);
    return button;
}
} // namespace

QPushButton *createPushButton(double width, double height, const QString &text)
{
    QPushButton *button = plainPushButton(width, height, text);
    // No sheet is set here, so the text is measured in the font the button has by itself.
    widenToText(button);
    return button;
}

QPushButton *createAccentButton(double width, double height, double fontSize, const QString &text)
{
    const QString f = N(LenConverter::iniRemToPx(fontSize));
    QPushButton *button = plainPushButton(width, height, text);
    button->setStyleSheet(QStringLiteral("QPushButton{font-size: ") + f
                          + QStringLiteral("px;color: #8C8C8C;background-color: #FFFFFF;border: 1px solid #E5E5E5;"
                                           "border-radius: 3px;}"
                                           "QPushButton:hover{color: #13b585;border: 1px solid #13b585;}"
                                           "QPushButton:pressed{color: #138765;border: 1px solid #138765;}"));
    // Has to follow the sheet, whose font size decides how wide the text is.
    widenToText(button);
    return button;
}

QPushButton *createColouredButton(double width, double height, double fontSize, const QString &text,
                                  const QString &backgroundColor, const QString &hoverColor,
                                  const QString &pressedColor, const QString &textColor,
                                  const double &cornerRadius)
{
    const QString f = N(LenConverter::iniRemToPx(fontSize));
    QPushButton *button = plainPushButton(width, height, text);
    // On hover and press the border takes the colour of the background, so the grey outline
    // disappears. The text colour is given once and holds in all states.
    button->setStyleSheet(QStringLiteral("QPushButton{font-size: ") + f + QStringLiteral("px;color: ") + textColor
                          + QStringLiteral(";background-color: ") + backgroundColor
                          + QStringLiteral(";border: 1px solid #E5E5E5;border-radius: ") + S(cornerRadius)
                          + QStringLiteral("px;}QPushButton:hover{background-color: ") + hoverColor
                          + QStringLiteral(";border: 1px solid ") + hoverColor
                          + QStringLiteral(";}QPushButton:pressed{background-color: ") + pressedColor
                          + QStringLiteral(";border: 1px solid ") + pressedColor + QStringLiteral(";}"));
    // Measured last, for the sheet's font size.
    widenToText(button);
    return button;
}

QLineEdit *createLineEdit(double width, double height, double fontSize, const QString &placeholder,
                          const char *pattern)
{
    auto *edit = new QLineEdit;
    const int w = LenConverter::iniRemToPx(width);
    const int h = LenConverter::iniRemToPx(height);
    const int f = LenConverter::iniRemToPx(fontSize);
    applyFontHinting(edit);
    fixConvertedSize(edit, w, h);
    // A null pattern means any text is accepted. The validator matches the whole input, so the
    // pattern needs no anchors. It restrains typing only, not text set by code, and as a child of
    // the edit it is deleted with it.
    if (pattern)
        edit->setValidator(new QRegExpValidator(QRegExp(QString::fromUtf8(pattern)), edit));
    if (!placeholder.isEmpty())
        edit->setPlaceholderText(placeholder);
    // A font size that converts to 0 keeps the inherited font and leaves the edit without a sheet
    // of its own.
    if (f != 0)
        appendLineEditFontSize(edit, f);
    return edit;
}

QToolButton *createToolButton(double width, double height, const QString &text, Qt::ToolButtonStyle style)
{
    const int w = LenConverter::iniRemToPx(width);
    const int h = LenConverter::iniRemToPx(height);
    auto *button = new QToolButton;
    applyFontHinting(button);
    // Both lengths are fixed as they are: a 0 makes the button zero wide or high instead of
    // leaving it free, and a long text does not widen it.
    button->setFixedSize(w, h);
    button->setText(text);
    button->setToolButtonStyle(style);
    return button;
}

QComboBox *createComboBox(int width, int height, bool editable, const char *pattern)
{
    const int w = LenConverter::iniRemToPx(width);
    const int h = LenConverter::iniRemToPx(height);
    auto *box = new QComboBox;
    applyFontHinting(box);
    fixConvertedSize(box, w, h);
    // Must come before the validator, which is handed to the box's line edit; that exists only
    // while the box is editable. On a box that is not editable the pattern has no effect.
    box->setEditable(editable);
    if (pattern)
        box->setValidator(new QRegExpValidator(QRegExp(QString::fromUtf8(pattern)), box));
    return box;
}
