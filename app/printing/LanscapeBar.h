#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <QPushButton>

#include "design/widgets/LayerNavigationBar.h"
#include "printing/page/NavButton.h"

class QBoxLayout;
class QButtonGroup;
class QLabel;

// The preview bar beside a landscape card's print face: a column with the
// title, a button for the face's content and one per overlay layer, each
// with an eye that shows or hides the layer.
class LanscapeBar : public LayerNavigationBar
{
    Q_OBJECT

public:
    explicit LanscapeBar(bool isFront, QWidget* parent = nullptr);

    void setLayerList(const QList<QPair<int, int>>& layers);
    // Checks, without any request, the first button whose label is the name;
    // a bare layer letter ("P") falls back to the first layer of that letter.
    void selectNavButton(const QString& name);
    void toggleCheckedEye();

    void buildLayerButtons(const QList<QPair<int, int>>& layers) override { setLayerList(layers); }
    void selectLayerButton(const QString& layer) override { selectNavButton(layer); }
    void clickCurrentButton() override { toggleCheckedEye(); }

    bool isFront() const { return m_isFront; }
    QLabel* titleLabel() const { return m_title; }
    int buttonCount() const;
    NavButton* button(int index) const;
    QPushButton* eyeButton(int index) const;
    static int layerIdOfText(const QString& text);

protected:
    LanscapeBar(bool isFront, bool vertical, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;

private Q_SLOTS:
    void onChangedNavButton(int indx);
    void setEyeIsVisiable(int layerId, bool isVisible, bool isBlockSignal);

private:
    void addButton(NavButton* button, int id);

    bool m_isFront;
    QBoxLayout* m_buttonLayout = nullptr;
    QLabel* m_title = nullptr;
    QButtonGroup* m_group = nullptr;
    NavButton* m_contentButton = nullptr;
};
