#include "properties/LayerStack.h"

#include <QLabel>
#include <QVBoxLayout>

#include "design/document/CardType.h"

LayerStack::LayerStack(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_front = new QLabel(tr("Front"), this);
    m_back = new QLabel(tr("Back"), this);
    layout->addWidget(m_front);
    layout->addWidget(m_back);
    m_front->hide();
    m_back->hide();
}

void LayerStack::rebuildLayerOverviews(bool)
{
    if (!m_card)
        return;
    m_overviews = m_card->overlayerIds().size();
    m_front->setVisible(m_overviews > 0);
    m_back->setVisible(m_overviews > 0);
}
