#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

// What a print work space needs of the layer navigation bar beside its view:
// one button for the face's content and one per overlay layer. The bars
// belong to the print page, which builds them (a column for a landscape
// card, a strip for a portrait one).
class LayerNavigationBar : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // One button per (layer id, layer type), after the content button.
    virtual void buildLayerButtons(const QList<QPair<int, int>>& layers) = 0;
    // Checks the first button of that layer name without any request.
    virtual void selectLayerButton(const QString& layer) = 0;
    // Applies the checked button's eye again as the program: the layer's
    // visibility follows and the change is not reported back to the list.
    virtual void clickCurrentButton() = 0;

Q_SIGNALS:
    void onClickedLayerRequest(bool isFront, int layerId, bool isActivating, int currentOrder);
    void onClickedEyeRequest(bool isFront, int layerId, bool isVisible, bool isBlockSignal);
};
