#pragma once

#include <QSizeF>

#include "pavo/PavoContainer.h"

class CardType;
class LayerStack;
class PavoButton;
class PavoLabel;

// The "Card Settings" section of the design property bar: the card's size
// and orientation, the button that asks for another size, and the overview
// of the card's overlay layers. It only shows; the card widget feeds it.
class CardFormatContainer : public PavoContainer
{
    Q_OBJECT

public:
    explicit CardFormatContainer(QWidget* parent = nullptr);

    void setCardType(CardType* card);
    LayerStack* layerStack() const { return m_layerStack; }
    void refreshLayerStack(bool sizeChanged);
    void setOrientationText(bool landscape);

    QString sizeText() const;
    QString orientationText() const;
    PavoButton* cardSizeButton() const { return m_cardSizeButton; }

public Q_SLOTS:
    void onCardSizeChanged(const QSizeF& size);

Q_SIGNALS:
    void cardSizeClicked();

private:
    CardType* m_card = nullptr;
    PavoLabel* m_sizeLabel;
    PavoLabel* m_orientationLabel;
    PavoButton* m_cardSizeButton;
    LayerStack* m_layerStack;
};
