#pragma once

#include "properties/AbstractPart.h"

class CardType;
class LayerStack;
class PavoButton;
class PavoLabel;
class PavoSpinbox;

// "Card Database Info": whether the card is bound, the button that binds or
// unbinds it, the record cursor while bound, and the card's layer stack.
// The panel never moves the cursor itself; it asks the work space and
// mirrors the work space's report.
class CardInfoExpandable : public AbstractPart
{
    Q_OBJECT

public:
    explicit CardInfoExpandable(QWidget* parent = nullptr);

    void setWorkSpace(WorkSpace* space) override;
    void setBoundState(bool bound);
    void updateHeight();
    void setRecordRange(int total, int current);
    void setCardType(CardType* card);
    void setRecordValue(int record);

    CardType* cardType() const { return m_cardType; }
    bool isConnected() const { return m_isBound; }
    int recordValue() const;
    PavoLabel* stateLabel() const { return m_stateLabel; }
    PavoLabel* totalLabel() const { return m_totalLabel; }
    PavoButton* settingButton() const { return m_settingButton; }
    PavoSpinbox* recordSpin() const { return m_recordSpin; }
    QWidget* recordWidget() const { return m_recordWidget; }
    PavoButton* firstButton() const { return m_firstButton; }
    PavoButton* previousButton() const { return m_previousButton; }
    PavoButton* nextButton() const { return m_nextButton; }
    PavoButton* lastButton() const { return m_lastButton; }
    LayerStack* layerStack() const { return m_layerStack; }

public Q_SLOTS:
    void onDbConnectionChanged(bool isConnected);
    void onRecordChanged(int total, int current, bool isEditBlockSignal = true);
    void onCurrentRecordChanged();
    void setRecordValueSilently(int record);
    void onClickedSetting();

Q_SIGNALS:
    // Declared for the card page's wiring; this panel has no control that
    // sends them.
    void cardSizeClicked();
    void orientationClicked();
    void databaseConnectRequest();
    void databaseDisconnectRequest();
    void recordChangedRequest(int record);

private:
    bool m_isBound = false;
    CardType* m_cardType = nullptr;
    PavoLabel* m_databaseLabel;
    PavoLabel* m_stateLabel;
    PavoButton* m_settingButton;
    QWidget* m_recordWidget;
    PavoSpinbox* m_recordSpin;
    PavoLabel* m_totalLabel;
    PavoButton* m_firstButton;
    PavoButton* m_previousButton;
    PavoButton* m_nextButton;
    PavoButton* m_lastButton;
    LayerStack* m_layerStack;
};
