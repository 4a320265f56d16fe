#include "common/ribbon/ToolBarToolButton.h"

#include "common/style/StyleSheets.h"

#include <QEvent>

#include "pavo/LenConverter.h"

ToolBarToolButton::ToolBarToolButton(const QIcon &icon, const QString &text, const QString &toolTip,
                                     const QSize &size, const QSize &iconSize, const int &fontSize,
                                     const bool &checkable, QWidget *parent)
    : QToolButton(parent)
{
    // Padding and margin without a unit: Qt reads them as pixels. The
    // negative margin lifts the icon back into the button.
    setStyleSheet(styleSheet() + QStringLiteral("QToolButton{background: #FFFFFF; border: none; color:#404040;font-size:")
                  + LenConverter::iniRemToStrPx(fontSize) + QStringLiteral("px;padding-top:")
                  + LenConverter::iniRemToStrPx(52) + QStringLiteral(";margin-top:") + LenConverter::iniRemToStrPx(-53)
                  + QStringLiteral(";}QToolButton:hover{ background: #ddf6ef;}"
                                   "QToolButton:pressed{ background: #ceede4;}"
                                   "QToolButton:checked{ background: #ceede4;}"
                                   "QToolButton:disabled{ color:#a5a5a5;}"));
    applyFontHinting(this);
    setIcon(icon);
    setText(text);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (!toolTip.isEmpty())
        setToolTip(toolTip);
    setCheckable(checkable);
    setFixedHeight(LenConverter::iniRemToPx(size.height()));
    setIconSize(QSize(LenConverter::iniRemToPx(iconSize.width()), LenConverter::iniRemToPx(iconSize.height())));
    setRemWidth(size.width());
}

void ToolBarToolButton::setRemWidth(int rem)
{
    m_remWidth = rem;
    fitWidth();
}

int ToolBarToolButton::textMargin()
{
    return LenConverter::iniRemToPx(4);
}

void ToolBarToolButton::fitWidth()
{
    // The style sheet's font size is the button's font only once polished.
    ensurePolished();
    const int text = fontMetrics().horizontalAdvance(this->text()) + 2 * textMargin();
    setFixedWidth(qMax(LenConverter::iniRemToPx(m_remWidth), text));
}

bool ToolBarToolButton::event(QEvent *event)
{
    const bool result = QToolButton::event(event);
    // A new font (the application's, a style sheet's) measures anew.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitWidth();
    return result;
}
