/*
 * Builds one half of a two-part switch, with its caption, fixed size and a style sheet assembled
 * from its side and the scaled font size.
 */
#include "cards/OrientToolButton.h"

#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"
#include "pavo/LenConverter.h"

OrientToolButton::OrientToolButton(const QString &text, bool leftHalf, QWidget *parent) : QToolButton(parent)
{
    setText(text);
    setCheckable(true);
    // This language index gets a wider size in raw pixels; the others use 60 by 25 passed through
    // LenConverter.
    if (Tools::languageIndex == 5)
        setFixedSize(100, 25);
    else
        setFixedSize(LenConverter::iniRemToPxSz(60, 25));
    // The left half drops its right border, leaving the shared edge to its neighbour.
    const QString corners =
        leftHalf ? QStringLiteral("border-top-left-radius: 4px;border-bottom-left-radius: 4px;"
                                  "border-top-right-radius: 0px;border-bottom-right-radius: 0px;border-right: none;")
                 : QStringLiteral("border-top-right-radius: 4px;border-bottom-right-radius: 4px;"
                                  "border-top-left-radius: 0px;border-bottom-left-radius: 0px;");
    // The selector matches the class name that Q_OBJECT supplies, so renaming the class means
    // changing both rules here.
    setStyleSheet(QStringLiteral("OrientToolButton{font-size: ") + LenConverter::iniRemToStrPx(14) +
                  QStringLiteral("px;") + corners +
                  QStringLiteral("background: #e1e1e1;color: #909090;}"
                                 "OrientToolButton:checked{background: #08a274;color: #FFFFFF;}"));
    applyFontHinting(this);
}
