#include "cards/CardPrintWidget.h"

#include "cards/PickupCard.h"

#include "Salvia.h"
#include "design/widgets/CardWorkSpace.h"
#include "design/widgets/EncodingSettingsPanel.h"
#include "pavo/LenConverter.h"
#include "properties/PropertyBar_Print.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOption>
#include <QVBoxLayout>

CardPrintWidget::CardPrintWidget(QObject *rfidSettings, QWidget *parent, const PrintPanelHandover &handover)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral("CardPrintWidget{background-color: #FFFFFF;}"));
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);

    m_printBar = new QWidget;
    m_printBar->setContentsMargins(0, 0, 0, 0);
    m_printBar->setFixedWidth(LenConverter::iniRemToPx(330));
    m_printBar->setObjectName(QStringLiteral("printBarWidght"));
    m_printBar->setStyleSheet(QStringLiteral("QWidget#printBarWidght{ background:#fff; }"));
    auto *barLayout = new QVBoxLayout(m_printBar);
    barLayout->setContentsMargins(0, LenConverter::iniRemToPx(20), 0, 0);
    m_propertyBar = new PropertyBar_Print(nullptr);
    barLayout->addWidget(m_propertyBar);
    m_printBar->hide();

    m_stack = new QStackedWidget;
    m_layout->addWidget(m_printBar);
    m_layout->addWidget(m_stack);

    m_pickupCard = new PickupCard(0);
    m_stack->addWidget(m_pickupCard);
    m_stack->setCurrentWidget(m_pickupCard);

    m_reader = new Salvia(this);
    m_workSpace = new CardWorkSpace(m_propertyBar, qobject_cast<EncodingSettingsPanel *>(rfidSettings), m_reader, 0,
                                    this);
    m_stack->addWidget(m_workSpace);
    if (handover)
        handover(m_workSpace->printerProcess(), m_propertyBar);
}

void CardPrintWidget::switchPage(int page)
{
    if (page == 0)
        m_stack->setCurrentWidget(m_pickupCard);
    else if (page == 1)
        m_stack->setCurrentWidget(m_workSpace);
}

void CardPrintWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
