#include "properties/PropertyBar_Design.h"

#include "design/widgets/CardFormatContainer.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoColorPopup.h"
#include "pavo/PavoScrollArea.h"
#include "properties/AlignmentBar.h"
#include "properties/AttributeContainer.h"
#include "properties/BackgroundContainer.h"
#include "properties/ContentOverviewBar.h"
#include "properties/LayerStack.h"
#include "properties/SwitcherBar.h"

PropertyBar_Design::PropertyBar_Design(QWidget* parent)
    : PavoContainer(0, QStringLiteral("#ffffff"), QStringLiteral("1"), QStringLiteral("#d3d3d3"), QStringLiteral("0"),
                    QStringLiteral("0"), parent)
{
    setFixedWidth(LenConverter::remToPx(m_remWidth));
    setContentMargin(0, 0, 0, 0);
    setSpacing(0);

    m_alignmentBar = new AlignmentBar(this);
    m_alignmentBar->setStyleSheet(m_alignmentBar->styleSheet() + QStringLiteral("AlignmentBar{border-bottom: none; }"));
    m_alignmentBar->setFixedHeight(LenConverter::remToPx(2.33));
    addWidget(m_alignmentBar);

    m_contentOverviewBar = new ContentOverviewBar(this);
    m_contentOverviewBar->setStyleSheet(m_contentOverviewBar->styleSheet() +
                                        QStringLiteral("ContentOverviewBar{border-bottom: none; }"));
    m_contentOverviewBar->setFixedHeight(LenConverter::remToPx(8.33));
    addWidget(m_contentOverviewBar);

    m_switcherBar = new SwitcherBar(m_remWidth, this);
    m_switcherBar->setMode(SwitcherBar::Attribute);
    addWidget(m_switcherBar);

    auto* content = new PavoContainer(0, QStringLiteral("#ffffff"), QStringLiteral("0"), QStringLiteral("#d3d3d3"),
                                      QStringLiteral("0"), QStringLiteral("0"));
    content->removeMargins();
    m_scrollArea = new PavoScrollArea(QStringLiteral("0"), QStringLiteral("#d3d3d3"), QStringLiteral("#ffffff"), this);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(content);
    addWidget(m_scrollArea);

    m_attributeContainer = new AttributeContainer(content);
    m_backgroundContainer = new BackgroundContainer(content);
    m_cardFormatContainer = new CardFormatContainer(content);
    content->addWidget(m_attributeContainer);
    content->addWidget(m_backgroundContainer);
    m_backgroundContainer->hide();
    content->addWidget(m_cardFormatContainer);
    m_cardFormatContainer->hide();

    m_colorPopup = new PavoColorPopup(QColor(QStringLiteral("#ffffff")), this);

    connect(m_switcherBar, &SwitcherBar::modeChanaged, this, [this](SwitcherBar::Mode mode) { onSwitchMode(mode); });

    LayerStack* layers = m_cardFormatContainer->layerStack();
    connect(m_contentOverviewBar, &ContentOverviewBar::updateFrontView, layers, &LayerStack::onClickedFrontContent);
    connect(m_contentOverviewBar, &ContentOverviewBar::updateBackView, layers, &LayerStack::onClicedBackContent);
    connect(m_contentOverviewBar, &ContentOverviewBar::overviewClick, layers, &LayerStack::onClickedContentOverviewBar);
    connect(layers, &LayerStack::overviewClick, m_contentOverviewBar, &ContentOverviewBar::onClickedOther);

    AttributeContainer* a = m_attributeContainer;
    connect(m_backgroundContainer, &BackgroundContainer::colorPopupRequest, this,
            &PropertyBar_Design::onHandleColorButtonClicked);
    connect(a, &AttributeContainer::colorPopupRequest, this, &PropertyBar_Design::onHandleColorButtonClicked);
    connect(a, &AttributeContainer::gradientColorPopupRequest, this,
            &PropertyBar_Design::onHandleGradientBarClicked);
    connect(m_colorPopup, &PavoColorPopup::colorPopupHide, this, &PropertyBar_Design::onHandleColorPopupHidden);
    connect(m_colorPopup, &PavoColorPopup::colorChanged, this, &PropertyBar_Design::deliverColor, Qt::DirectConnection);
}

PavoColorButton* PropertyBar_Design::pendingColorButton() const { return m_pendingColorButton; }

PavoGradientBar* PropertyBar_Design::pendingGradientBar() const { return m_pendingGradientBar; }

void PropertyBar_Design::onSwitchMode(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    m_attributeContainer->setVisible(mode == 0);
    m_backgroundContainer->setVisible(mode == 1);
    m_cardFormatContainer->setVisible(mode == 2);
}

void PropertyBar_Design::onHandleColorButtonClicked(PavoColorButton* ptrButton, QPoint pos, QColor color)
{
    m_pendingGradientBar = nullptr;
    m_pendingColorButton = ptrButton;
    m_colorPopup->showColorPopup(pos, color);
}

void PropertyBar_Design::onHandleGradientBarClicked(PavoGradientBar* ptrGradientBar, QPoint pos, QColor color)
{
    m_pendingColorButton = nullptr;
    m_pendingGradientBar = ptrGradientBar;
    m_colorPopup->showColorPopup(pos, color);
}

void PropertyBar_Design::onHandleColorPopupHidden()
{
    m_pendingColorButton = nullptr;
    m_pendingGradientBar = nullptr;
}

void PropertyBar_Design::deliverColor(const QColor& color)
{
    if (m_pendingColorButton) {
        m_pendingColorButton->setCurrentColor(color);
    } else if (m_pendingGradientBar) {
        const int side = m_pendingGradientBar->selectedSide();
        if (side == 0)
            m_pendingGradientBar->setStartColor(color);
        else if (side == 1)
            m_pendingGradientBar->setEndColor(color);
    }
}
