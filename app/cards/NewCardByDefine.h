#pragma once

#include "common/dialogs/BaseInteractDlg.h"

#include <QList>
#include <QPair>
#include <QSizeF>
#include <QStringList>

class CardRadioButton;
class FlowLayout;
class OrientToolButton;
class PavoButton;
class PavoLabel;
class QButtonGroup;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The orientation of the size signals: the id of the checked button.
enum ORIENT_TYPE : int { ORIENT_LANDSCAPE = 0, ORIENT_PORTRAIT = 1 };

// Fixes a card's size, orientation and overlay layers: nine size presets
// and "Define" for a size of one's own, width and height boxes that find
// the preset of a typed size, two orientation halves and the overlay layer
// set-up. New mode also asks for the card's name; change mode does not.
class NewCardByDefine : public BaseInteractDlg
{
    Q_OBJECT

public:
    static constexpr int presetCount = 10;

    NewCardByDefine(const bool &isLandscape, const bool &isNewCard, QWidget *parent = nullptr);
    ~NewCardByDefine() override;

    void setCardName(const QString &name);
    QString cardName() const;
    void setCardSize(const QSizeF &size);
    // (long side, short side) in millimetres.
    QSizeF cardSizeMm() const;
    bool isPortrait() const;
    // The overlay choice as (layer number, layer letter) pairs, in order.
    QList<QPair<int, QString>> overlayerSettings() const { return m_overlayerPairs; }
    // The same choice as layer type codes.
    QList<int> overlayerTypeCodes() const { return m_overlayerTypes; }
    QStringList overlayerEntries() const { return m_overlayerEntries; }
    void setOverlayerSelection(const QList<QPair<int, QString>> &layers);

    // Preset sizes; "Define" and unknown indexes give the "Define" size.
    static QSizeF presetSize(int index);
    static bool sameSize(const QSizeF &a, const QSizeF &b);

    // What tests look at.
    QList<CardRadioButton *> presetButtons() const { return m_presets; }
    int checkedPreset() const;
    QLabel *presetNameLabel() const { return m_presetName; }
    QDoubleSpinBox *widthBox() const { return m_widthBox; }
    QDoubleSpinBox *heightBox() const { return m_heightBox; }
    OrientToolButton *landscapeButton() const { return m_landscapeButton; }
    OrientToolButton *portraitButton() const { return m_portraitButton; }
    QLineEdit *nameEdit() const { return m_nameEdit; }
    PavoLabel *overlayerSummary() const { return m_overlayerSummary; }
    PavoButton *setupButton() const { return m_setupButton; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    bool isLandscapeFlag() const { return m_isLandscape; }

Q_SIGNALS:
    void onclickedNewOk();
    void onclickedChangeOk(QSizeF size, ORIENT_TYPE oreintation);
    bool checkExistName(QString name);

public Q_SLOTS:
    void onCardDoubleClicked();
    void onClickSelectedCard();
    void updateCardType();
    int findIndxBySize(const QSizeF &size);
    void onClickedOverLayerSetup();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void onClickedOk();
    void onClickedLandscape();
    void onClickedPortrait();
    void createPresetButtons();
    void applyPreset(int index);
    void setSizeBlocked(double width, double height);
    QLabel *formLabel(const QString &text);

    bool m_isLandscape;
    bool m_isNewCard;
    QList<CardRadioButton *> m_presets;
    QList<int> m_overlayerTypes;
    QStringList m_overlayerEntries;
    QList<QPair<int, QString>> m_overlayerPairs;

    QWidget *m_presetArea = nullptr;
    FlowLayout *m_flowLayout = nullptr;
    QLabel *m_presetName = nullptr;
    QButtonGroup *m_orientGroup = nullptr;
    OrientToolButton *m_landscapeButton = nullptr;
    OrientToolButton *m_portraitButton = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QDoubleSpinBox *m_widthBox = nullptr;
    QDoubleSpinBox *m_heightBox = nullptr;
    PavoLabel *m_overlayerSummary = nullptr;
    PavoButton *m_setupButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
