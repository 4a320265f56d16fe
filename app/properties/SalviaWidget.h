#pragma once

#include "properties/AbstractPart.h"

class PavoButton;
class PavoButtonGroup;
class PavoComboBox;

// The health-card reader panel of the print page's side bar: the reader's
// USB port and Start/Stop read. The reader belongs to the work space.
class SalviaWidget : public AbstractPart
{
    Q_OBJECT

public:
    explicit SalviaWidget(QWidget* parent = nullptr);
    ~SalviaWidget() override;

    void setWorkSpace(WorkSpace* space) override;

    PavoButton* startReadButton() const { return m_startReadButton; }
    PavoButton* stopReadButton() const { return m_stopReadButton; }
    PavoComboBox* portList() const { return m_portList; }

private:
    PavoButtonGroup* m_buttonGroup;
    PavoButton* m_startReadButton;
    PavoButton* m_stopReadButton;
    PavoComboBox* m_portList;
};
