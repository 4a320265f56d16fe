/*
 * Shows a small black, half-transparent box that removes itself on a timer. The caller must call
 * startFadeAnimation(): it plays the fade-in and starts the single-shot timer, whose timeout runs
 * startFadeOut(), and the end of that fade closes the dialog. The whole run takes 1100 + 650 =
 * 1750 ms. Without that call nothing here closes the dialog.
 */
#include "common/dialogs/TipsDialog.h"

#include "common/style/StyleSheets.h"

#include "pavo/LenConverter.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

TipsDialog::TipsDialog(int kind, const QString &text, QWidget *parent)
    : QDialog(parent)
    , tipKind(kind)
{
    setGeometry(LenConverter::iniRemToPx(970), LenConverter::iniRemToPx(198), LenConverter::iniRemToPx(88),
                LenConverter::iniRemToPx(44));

    tipIcon = new QLabel(this);
    tipIcon->setFixedSize(LenConverter::iniRemToPxSz(20, 20));
    tipIcon->setScaledContents(true);
    tipIcon->setPixmap(QPixmap(QStringLiteral(":/CardPrint/Edit/Images/CardPrint_Refresh.svg"))
                           .scaled(tipIcon->size(), Qt::KeepAspectRatio));

    tipText = new QLabel(text, this);
    tipText->setStyleSheet(QStringLiteral("QLabel{color:#FFFFFF;font-size:") + LenConverter::iniRemToStrPx(16)
                           + QStringLiteral("px;padding:4px 0px 4px 0px;}"));
    applyFontHinting(tipText);

    // Set before the dialog is shown, because changing window flags hides a visible window. With
    // the translucent background, the corners outside the rounded box of paintEvent() stay clear.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setWindowOpacity(0.55);

    buildLayout();

    tipTimer = new QTimer(this);
    tipTimer->setSingleShot(true);
    connect(tipTimer, &QTimer::timeout, this, &TipsDialog::startFadeOut);
}

TipsDialog::~TipsDialog()
{
    // The labels and the timer are children and go with the dialog; a
    // timer's pending timeout dies with it.
    tipTimer->stop();
}

void TipsDialog::buildLayout()
{
    auto *layout = new QHBoxLayout(this);
    if (tipKind == 1) {
        layout->addWidget(tipIcon);
    } else {
        // The icon is a child of the dialog even when it is not in the layout, so unless hidden it
        // would appear at the top left corner over the text.
        tipIcon->hide();
    }
    layout->addWidget(tipText);
}

void TipsDialog::startFadeAnimation()
{
    auto *effect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(effect);
    auto *fadeIn = new QPropertyAnimation(effect, "opacity", this);
    fadeIn->setDuration(550);
    fadeIn->setStartValue(0.0);
    fadeIn->setEndValue(1.0);
    // InBack first swings below the start value; the effect clamps that to 0, so the tip stays
    // invisible for roughly the first 350 ms.
    fadeIn->setEasingCurve(QEasingCurve::InBack);
    fadeIn->start(QAbstractAnimation::DeleteWhenStopped);
    // Counted from the start of the fade-in, not its end: 1100 - 550 leaves 550 ms at full
    // strength.
    tipTimer->start(1100);
}

void TipsDialog::startFadeOut()
{
    auto *effect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(effect);   // replaces (and deletes) the fade-in effect
    auto *fadeOut = new QPropertyAnimation(effect, "opacity", this);
    fadeOut->setDuration(650);
    fadeOut->setStartValue(1.0);
    fadeOut->setEndValue(0.0);
    fadeOut->setEasingCurve(QEasingCurve::OutBack);
    // Closing is what ends a caller's exec(), so it waits for the animation to finish.
    connect(fadeOut, &QPropertyAnimation::finished, this, &QWidget::close);
    fadeOut->start(QAbstractAnimation::DeleteWhenStopped);
}

void TipsDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QColor("#000000"));
    painter.setBrush(QColor("#000000"));
    // From pixel (0, 0) to pixel (width - 1, height - 1), both included.
    painter.drawRoundedRect(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)), 4, 4);
}
