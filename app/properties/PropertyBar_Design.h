#pragma once

#include <QWidget>

class AttributeContainer;
class CardFormatContainer;
class ContentOverviewBar;
class SwitcherBar;

// The property bar right of the design work space. Least form: the panels
// that the card widget wires to its work space.
class PropertyBar_Design : public QWidget
{
    Q_OBJECT

public:
    explicit PropertyBar_Design(QWidget* parent = nullptr);

    AttributeContainer* attributeContainer() const { return m_attributes; }
    CardFormatContainer* cardFormatContainer() const { return m_cardFormat; }
    SwitcherBar* switcherBar() const { return m_switcher; }
    ContentOverviewBar* contentOverviewBar() const { return m_overview; }

private:
    AttributeContainer* m_attributes;
    CardFormatContainer* m_cardFormat;
    SwitcherBar* m_switcher;
    ContentOverviewBar* m_overview;
};
