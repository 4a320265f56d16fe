#include "cards/CardManagementWidget.h"

#include "cards/PickupCard.h"

#include "design/widgets/CardWorkSpace.h"
#include "design/widgets/EncodingSettingsPanel.h"

#include <QPainter>
#include <QStackedWidget>
#include <QStyleOption>
#include <QVBoxLayout>

CardManagementWidget::CardManagementWidget(QObject *rfidSettings, QWidget *parent) : QWidget(parent)
{
    setStyleSheet(QStringLiteral("CardManagementWidget{background-color: #FFFFFF;}"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_stack = new QStackedWidget;
    m_layout->addWidget(m_stack);
    m_pickupCard = new PickupCard(1);
    m_stack->addWidget(m_pickupCard);
    m_workSpace = new CardWorkSpace(nullptr, qobject_cast<EncodingSettingsPanel *>(rfidSettings), nullptr, 1, this);
    m_stack->addWidget(m_workSpace);
    m_stack->setCurrentWidget(m_pickupCard);
}

void CardManagementWidget::switchPage(int page)
{
    if (page == 0)
        m_stack->setCurrentWidget(m_pickupCard);
    else if (page == 1)
        m_stack->setCurrentWidget(m_workSpace);
}

void CardManagementWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
