/*
 * Builds the tile a user clicks to ask for a new card and lifts its frame while the pointer is
 * over it. The constructor lays out a white frame with a caption, gives the frame a picture chosen
 * by the interface language, and connects the click to cardAddFirstSignal. The first enterEvent
 * builds two geometry animations from the place the layout gave the frame; later hovers restart
 * the same two. The shadow is made once and then only switched on and off.
 */
#include "cards/CardAddFirst.h"

#include "cards/CardsResources.h"
#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"
#include "pavo/LenConverter.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QVBoxLayout>

CardAddFirst::CardAddFirst(const QString &text, const QSize &size, QWidget *parent)
    : QPushButton(parent), m_text(text), m_width(size.width()), m_height(size.height())
{
    initCardsResources();
    setCheckable(true);
    setToolTip(tr("Add A New Card"));
    setFixedSize(m_width, m_height);
    setStyleSheet(QStringLiteral("CardAddFirst{border:none;outline: none;}"));

    m_layout = new QVBoxLayout(this);
    m_frame = new QLabel(this);
    m_frame->setStyleSheet(QStringLiteral("QLabel{background-color: #FFFFFF;border-radius: 6px;}"));
    m_frame->setFixedSize(LenConverter::iniRemToPxSz(156, 144));
    auto *inner = new QHBoxLayout(m_frame);
    auto *caption = new QLabel(tr("New"), m_frame);
    applyFontHinting(caption);
    caption->setStyleSheet(QStringLiteral("QLabel{background-color: #f4fdf4; border:none; font-size: ") +
                           LenConverter::iniRemToStrPx(16) + QStringLiteral("px; color:#08A274;}"));
    caption->setAlignment(Qt::AlignCenter);
    inner->addWidget(caption);

    m_layout->addSpacing(LenConverter::iniRemToPx(50));
    m_layout->addWidget(m_frame, 0, Qt::AlignHCenter);
    m_layout->addStretch();

    // Indexes 1 and 2 have pictures of their own; any other value gets the English one.
    const char *picture = Tools::languageIndex == 1   ? ":/common/Images/Common_Big_Add_Chn.png"
                          : Tools::languageIndex == 2 ? ":/common/Images/Common_Big_Add_Jpn.png"
                                                      : ":/common/Images/Common_Big_Add_Eng.png";
    setPicture(QPixmap(QString::fromLatin1(picture)));

    m_shadow = new QGraphicsDropShadowEffect(this);
    m_shadow->setBlurRadius(20);
    m_shadow->setOffset(0, 15);
    m_shadow->setColor(QColor(127, 127, 127, 190));
    m_shadow->setEnabled(false);
    m_frame->setGraphicsEffect(m_shadow);

    connect(this, &QPushButton::clicked, this, &CardAddFirst::onclicked);
}

CardAddFirst::~CardAddFirst() = default;

void CardAddFirst::setPicture(const QPixmap &picture)
{
    // A picture that could not be loaded leaves the plain white frame and its caption.
    if (picture.isNull())
        return;
    m_frame->setScaledContents(true);
    m_frame->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_frame->setPixmap(picture);
}

void CardAddFirst::onclicked()
{
    // The constructor's text goes out as the first argument; the folder and card arguments stay
    // empty.
    emit cardAddFirstSignal(m_text, QString(), QString(), CARD_NEW);
}

void CardAddFirst::createHoverAnimations()
{
    // Read at the first hover, when the layout has placed the frame. In the constructor the rect
    // would not yet be the resting place, and both animations keep the rects given here.
    const QRect rest = m_frame->geometry();
    const QRect raised = rest.translated(0, -LenConverter::iniRemToPx(5));
    m_lift = new QPropertyAnimation(m_frame, "geometry", this);
    m_lift->setDuration(400);
    m_lift->setStartValue(rest);
    m_lift->setEndValue(raised);
    m_drop = new QPropertyAnimation(m_frame, "geometry", this);
    m_drop->setDuration(400);
    m_drop->setStartValue(raised);
    m_drop->setEndValue(rest);
    m_animationsMade = true;
}

void CardAddFirst::enterEvent(QEvent *event)
{
    QPushButton::enterEvent(event);
    m_shadow->setEnabled(true);
    if (!m_animationsMade)
        createHoverAnimations();
    // KeepWhenStopped leaves the animation object alive for the next hover; deleting it on stop
    // would leave m_lift dangling.
    m_lift->start(QAbstractAnimation::KeepWhenStopped);
}

void CardAddFirst::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    m_shadow->setEnabled(false);
    // Null until a first enterEvent has built the animations.
    if (m_drop)
        m_drop->start(QAbstractAnimation::KeepWhenStopped);
}
