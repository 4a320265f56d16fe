#include "shell/ModeButton.h"

#include "common/style/StyleSheets.h"

#include "pavo/LenConverter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ModeButton::ModeButton(const QString &titleText, const QString &subtitleText, const QString &, QWidget *parent)
    : QPushButton(parent)
    , picture(new QLabel)
    , title(new QLabel)
    , subtitle(new QLabel)
{
    auto *row = new QHBoxLayout(this);
    row->addSpacing(LenConverter::iniRemToPx(10));
    row->addWidget(picture);
    setupUi(titleText, subtitleText);
}

void ModeButton::setupUi(const QString &titleText, const QString &subtitleText)
{
    picture->setFixedSize(LenConverter::iniRemToPxSz(32, 40));
    setIconSize(LenConverter::iniRemToPxSz(21, 21));
    setCheckable(true);
    setFixedSize(LenConverter::iniRemToPxSz(435, 58));
    applyFontHinting(this);
    // The text size follows the screen's scale; the frame's sizes are device pixels.
    setStyleSheet(QStringLiteral("QPushButton{color: #595959;font-size: ") + LenConverter::iniRemToStrPx(14)
                  + QStringLiteral("px;background: #F5F5F5;"
                                   "border: 1px solid #D2D2D2;border-radius: 3px;padding-right: 50px;}"
                                   "QPushButton:hover{color: #08A274;border-bottom: 2px solid #08A274;"
                                   "background: #F5F5F5;border: 1px solid #08A274;border-radius: 3px;}"
                                   "QPushButton:checked{color: #08A274;border-bottom: 2px solid #08A274;"
                                   "background: #F5FFF6;border: 1px solid #08A274;border-radius: 3px;}"));

    auto *captions = new QVBoxLayout;
    title->setText(titleText);
    title->setContentsMargins(0, 0, 0, 0);
    applyFontHinting(title);
    subtitle->setText(subtitleText);
    applyFontHinting(subtitle);
    captions->addWidget(title);
    captions->addWidget(subtitle);
    static_cast<QHBoxLayout *>(layout())->addLayout(captions);
    static_cast<QHBoxLayout *>(layout())->addStretch();
}

void ModeButton::setContent(const QString &picturePath, const QString &color)
{
    picture->setPixmap(QPixmap(picturePath));
    applyLabelStyle(title, 16, color);
    applyLabelStyle(subtitle, 12, color);
}

void ModeButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit onDoubleClickedRequest();
    QPushButton::mouseDoubleClickEvent(event);
}
