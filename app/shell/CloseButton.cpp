/*
 * A tool button that shows one icon at rest and another under the pointer, swapped in the enter
 * and leave handlers, with its sizes scaled through LenConverter.
 */
#include "shell/CloseButton.h"

#include "pavo/LenConverter.h"

namespace {
const char kNormal[] = ":/Title/Bar/Images/Title_Bar_Normal_Close.svg";
const char kHover[] = ":/Title/Bar/Images/Title_Bar_Hover_Close.svg";
} // namespace

CloseButton::CloseButton(QWidget *parent)
    : QToolButton(parent)
{
    setIcon(QIcon(QString::fromLatin1(kNormal)));
    setFixedSize(LenConverter::iniRemToPxSz(48, 18));
    setIconSize(LenConverter::iniRemToPxSz(11, 11));
    setStyleSheet(QStringLiteral("QToolButton{border:1px solid #a7a7a7;border-bottom-right-radius:5px;}"
                                 "QToolButton:hover{ background:#e94a3a;}QToolButton:pressed{ background: #e94a3a;}"));
}

void CloseButton::enterEvent(QEvent *event)
{
    // The style sheet changes only the background on hover, so the icon has to be swapped here.
    setIcon(QIcon(QString::fromLatin1(kHover)));
    QToolButton::enterEvent(event);
}

void CloseButton::leaveEvent(QEvent *event)
{
    setIcon(QIcon(QString::fromLatin1(kNormal)));
    QToolButton::leaveEvent(event);
}
