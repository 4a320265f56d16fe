#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include "design/widgets/LayerNavigationBar.h"

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QLabel;
class QToolButton;

// The layer bar beside a landscape card's print face: a column with the
// title, a button for the face's content and one per overlay layer, each
// with an eye that shows or hides the layer. Least form: plain Qt buttons.
class LanscapeBar : public LayerNavigationBar
{
    Q_OBJECT

public:
    explicit LanscapeBar(bool isFront, QWidget* parent = nullptr);

    void buildLayerButtons(const QList<QPair<int, int>>& layers) override;
    void selectLayerButton(const QString& layer) override;
    void clickCurrentButton() override;

    bool isFront() const { return m_isFront; }
    int buttonCount() const;
    QToolButton* button(int index) const;
    QToolButton* eyeButton(int index) const;
    // The number after "_" in a button text; -1 when there is none.
    static int layerIdOfText(const QString& text);

protected:
    LanscapeBar(bool isFront, bool vertical, QWidget* parent);

private Q_SLOTS:
    void onChangedNavButton(int index);

private:
    void addButton(const QString& text, const QString& name);
    void toggleEye(int index, bool isBlockSignal);

    bool m_isFront;
    QBoxLayout* m_buttonLayout = nullptr;
    QLabel* m_title = nullptr;
    QButtonGroup* m_group = nullptr;
    QList<QToolButton*> m_eyes;
    QList<bool> m_eyeOpen;
};
