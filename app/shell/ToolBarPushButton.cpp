/*
 * Sets up a ribbon push button entirely in its constructor, from a style sheet and fixed sizes
 * scaled by LenConverter.
 */
#include "shell/ToolBarPushButton.h"

#include "common/style/StyleSheets.h"

#include "pavo/LenConverter.h"

// Sizes arrive unscaled and are converted here, so a caller must not convert them first. The pixel
// numbers are written into the style sheet text once and do not follow a later change of the
// scale.
ToolBarPushButton::ToolBarPushButton(const QIcon &icon, const QString &text, const QString &toolTip,
                                     const QSize &size, const QSize &iconSize, QWidget *parent)
    : QPushButton(icon, text, parent)
{
    // The negative top margin pulls the text up into the icon's row.
    setStyleSheet(styleSheet() + QStringLiteral("QPushButton{background: white;border: none; color: #404040;padding-top:")
                  + QString::number(LenConverter::iniRemToPx(12)) + QStringLiteral("px;margin-top:")
                  + QString::number(LenConverter::iniRemToPx(-20)) + QStringLiteral("px;font-size:")
                  + LenConverter::iniRemToStrPx(14)
                  + QStringLiteral("px;}QPushButton:hover{ background: #ddf6ef;}"
                                   "QPushButton:pressed{ background: #ceede4;}"));
    applyFontHinting(this);
    setFixedSize(LenConverter::iniRemToPxSz(size.width(), size.height()));
    setIconSize(LenConverter::iniRemToPxSz(iconSize.width(), iconSize.height()));
    if (!toolTip.isEmpty())
        setToolTip(toolTip);
}
