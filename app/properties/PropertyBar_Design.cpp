#include "properties/PropertyBar_Design.h"

#include <QVBoxLayout>

#include "design/widgets/CardFormatContainer.h"
#include "properties/AttributeContainer.h"
#include "properties/ContentOverviewBar.h"
#include "properties/SwitcherBar.h"

PropertyBar_Design::PropertyBar_Design(QWidget* parent)
    : QWidget(parent)
    , m_attributes(new AttributeContainer(this))
    , m_cardFormat(new CardFormatContainer(this))
    , m_switcher(new SwitcherBar(this))
    , m_overview(new ContentOverviewBar(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_switcher);
    layout->addWidget(m_overview);
    layout->addWidget(m_cardFormat);
    layout->addWidget(m_attributes);
}
