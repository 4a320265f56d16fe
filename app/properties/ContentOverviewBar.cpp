/*
 * Keeps a front and a back thumbnail exclusive and asks for the chosen face's canvas to be shown.
 * setCardType hands both canvases over and then selects the front through onClickedOverview, the
 * same path a click takes.
 */
#include "properties/ContentOverviewBar.h"

#include <QHBoxLayout>

#include "design/document/CardType.h"
#include "pavo/LenConverter.h"
#include "properties/ContentOverview.h"

ContentOverviewBar::ContentOverviewBar(QWidget* parent)
    : PavoContainer(1, QStringLiteral("#ffffff"), QStringLiteral("1"), QStringLiteral("#d3d3d3"), QStringLiteral("1"),
                    QStringLiteral("0"), parent)
{
    removeMargins();
    auto* row = new QHBoxLayout;
    m_frontOverview = new ContentOverview(true, this);
    m_backOverview = new ContentOverview(false, this);
    row->addWidget(m_frontOverview);
    row->addSpacing(LenConverter::iniRemToPx(50));
    row->addWidget(m_backOverview);
    addLayout(row);
    connect(m_frontOverview, &ContentOverview::overviewClicked, this, [this] { onClickedOverview(true); });
    connect(m_backOverview, &ContentOverview::overviewClicked, this, [this] { onClickedOverview(false); });
    connect(m_frontOverview, &ContentOverview::onChangedEyeStatus, this, &ContentOverviewBar::updateFrontView);
    connect(m_backOverview, &ContentOverview::onChangedEyeStatus, this, &ContentOverviewBar::updateBackView);
}

// A null card is ignored, so the bar keeps the previous one.
void ContentOverviewBar::setCardType(CardType* card)
{
    if (!card)
        return;
    m_card = card;
    m_frontOverview->setCanvas(card->frontCanvas());
    m_backOverview->setCanvas(card->backCanvas());
    m_frontOverview->refreshThumbnail();
    m_backOverview->refreshThumbnail();
    onClickedOverview(true);
}

void ContentOverviewBar::onClickedOverview(bool isFrontView)
{
    // setSelected does not emit overviewClicked, so calling it from the click handler cannot loop.
    // It also overrides the toggle that the clicked overview has just made.
    m_frontOverview->setSelected(isFrontView);
    m_backOverview->setSelected(!isFrontView);
    if (m_card)
        emit showCanvasToView(isFrontView ? m_card->frontCanvas() : m_card->backCanvas());
    emit overviewClick();
}

// Resets the two borders alone; the selected flags, shadows and masks stay as they are.
void ContentOverviewBar::onClickedOther()
{
    m_frontOverview->setStyleSheet(QStringLiteral("ContentOverview {border: 1px solid #D4D4D4;}"));
    m_backOverview->setStyleSheet(QStringLiteral("ContentOverview {border: 1px solid #D4D4D4;}"));
}
