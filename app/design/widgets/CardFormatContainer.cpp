/*
 * Builds a fixed-width panel with the card's size, its orientation, a settings button and the
 * layer stack, from top to bottom. The constructor makes all the widgets, and the other methods
 * just push new values into them. Size, orientation and card arrive through separate calls, so a
 * caller that switches cards has to make each of them. A press of the button goes out as
 * cardSizeClicked, and whoever is connected does the rest.
 */
#include "design/widgets/CardFormatContainer.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

#include "common/style/StyleSheets.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "properties/LayerStack.h"

namespace {
PavoLabel* label(const QString& text, QWidget* parent)
{
    auto* l = new PavoLabel(text, 1, parent);
    l->setFontRemSz(1.17);
    return l;
}
} // namespace

CardFormatContainer::CardFormatContainer(QWidget* parent)
    : PavoContainer(0, QStringLiteral("#ffffff"), QStringLiteral("1"), QStringLiteral("#d3d3d3"), QStringLiteral("0"),
                    QStringLiteral("0"), parent)
{
    // Set before the separator below is built, because that takes its length from width().
    setFixedWidth(LenConverter::iniRemToPx(340));
    setContentMargin(0, 0, 0, 0);
    setSpacing(0);
    const int gap = LenConverter::remToPx(1.25);
    addSpacing(gap);

    auto* sizeRow = new QHBoxLayout;
    sizeRow->addSpacing(gap);
    sizeRow->addWidget(label(tr("Size(mm):"), this));
    // Stays empty until onCardSizeChanged is first called.
    m_sizeLabel = label(QString(), this);
    m_sizeLabel->setRemWidth(12);
    m_sizeLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    sizeRow->addWidget(m_sizeLabel);
    addLayout(sizeRow);
    addSpacing(gap);

    auto* typeRow = new QHBoxLayout;
    typeRow->addSpacing(gap);
    typeRow->addWidget(label(tr("Type: "), this));
    m_orientationLabel = label(QString(), this);
    m_orientationLabel->setRemWidth(12);
    m_orientationLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Landscape is the starting text; it stands until setOrientationText is called with false.
    setOrientationText(true);
    typeRow->addWidget(m_orientationLabel);
    addLayout(typeRow);
    addSpacing(gap);

    auto* buttonRow = new QHBoxLayout;
    m_cardSizeButton = new PavoButton(QString(), 4, this);
    // The picture and the caption side by side in the middle; a button's
    // own icon would sit in the middle under the caption.
    auto* picture = new QLabel(m_cardSizeButton);
    picture->setPixmap(QIcon(QStringLiteral(":/CardManagement/Design/Images/CardDesign_CardFormat.svg"))
                           .pixmap(QSize(27, 21)));
    // Without this the picture would take the mouse events over its area; they have to reach the
    // button beneath for clicks and hover colours to work there. The caption needs the same.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* caption = new QLabel(tr("Card Settings"), m_cardSizeButton);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    applyFontHinting(caption);
    applyLabelStyle(caption, 14, QStringLiteral("#08aa59"));
    auto* inside = new QHBoxLayout(m_cardSizeButton);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->setSpacing(LenConverter::iniRemToPx(6));
    // Equal stretches on both sides keep picture and caption together in the middle, however long
    // the translated caption is.
    inside->addStretch();
    inside->addWidget(picture);
    inside->addWidget(caption);
    inside->addStretch();
    applyFontHinting(m_cardSizeButton);
    m_cardSizeButton->setBorderRadius(QStringLiteral("4"));
    m_cardSizeButton->setBorderColor(QStringLiteral("#08AA59"));
    m_cardSizeButton->setHoverBorderColor(QStringLiteral("#08AA59"));
    m_cardSizeButton->setPressedBorderColor(QStringLiteral("#08AA59"));
    m_cardSizeButton->setBackgroundColor(QStringLiteral("#f6ffed"));
    m_cardSizeButton->setHoverBackgroundColor(QStringLiteral("#FFFFFF"));
    m_cardSizeButton->setPressedBackgroundColor(QStringLiteral("#D9F7BE"));
    m_cardSizeButton->updateStyleSheet();
    m_cardSizeButton->setFixedSize(LenConverter::iniRemToPxSz(240, 34));
    buttonRow->addWidget(m_cardSizeButton, 0, Qt::AlignHCenter);
    addLayout(buttonRow);
    // A signal connected to a signal: the click is passed on without a slot in between.
    connect(m_cardSizeButton, &QAbstractButton::clicked, this, &CardFormatContainer::cardSizeClicked);

    addSpacing(LenConverter::remToPx(2));
    addWidget(new PavoSeperateLine(width(), Qt::Horizontal, this));
    addSpacing(LenConverter::remToPx(1));

    addSpacing(gap);
    auto* layersRow = new QHBoxLayout;
    layersRow->addSpacing(gap);
    layersRow->addWidget(label(tr("Overlayers:"), this));
    addLayout(layersRow);

    m_layerStack = new LayerStack;
    addWidget(m_layerStack);
    // Takes up spare height, so the rows stay together at the top.
    addStretch();
}

void CardFormatContainer::setCardType(CardType* card)
{
    // The stack works on the same card object, not a copy. The size and orientation texts are left
    // as they were.
    m_card = card;
    m_layerStack->setCardType(card);
}

void CardFormatContainer::refreshLayerStack(bool sizeChanged)
{
    // The flag goes to the stack unchanged; this panel's own labels are not refreshed here.
    m_layerStack->rebuildLayerOverviews(sizeChanged);
}

void CardFormatContainer::onCardSizeChanged(const QSizeF& size)
{
    // Two decimals are kept even for whole numbers, so 85.6 by 54 reads "85.60 x 54.00". The
    // caption beside it names millimetres, so the size has to come in that unit.
    m_sizeLabel->setText(QStringLiteral("%1 x %2").arg(size.width(), 0, 'f', 2).arg(size.height(), 0, 'f', 2));
}

void CardFormatContainer::setOrientationText(bool landscape)
{
    m_orientationLabel->setText(landscape ? tr("Landscape") : tr("Portrait"));
}

QString CardFormatContainer::sizeText() const { return m_sizeLabel->text(); }
QString CardFormatContainer::orientationText() const { return m_orientationLabel->text(); }
