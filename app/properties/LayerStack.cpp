/*
 * Builds and drives two columns of layer thumbnails for the card given to setCardType.
 * rebuildLayerOverviews throws away the old widgets, reads names, ids and overlayers from the
 * card, makes one LayerOverview per side for a layer and wires its clicks back here. A click first
 * refreshes the under-layer images it affects, then onClickedOverview moves the highlight and
 * emits showCanvasToView. Containers and indicators live as long as the widget, while labels and
 * overviews are replaced on a rebuild, so pointers to those must not be kept across one.
 */
#include "properties/LayerStack.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/Overlayer.h"
#include "pavo/PavoLabel.h"
#include "properties/LayerOverview.h"
#include "properties/SurfaceIndicator.h"

LayerStack::LayerStack(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_frontContainer = new QWidget(this);
    // The style sheet in setFrontActive selects this widget by its object name, so the two strings
    // must stay equal.
    m_frontContainer->setObjectName(QStringLiteral("m_frontContainer"));
    m_frontLayout = new QVBoxLayout(m_frontContainer);
    m_frontLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_frontIndicator = new SurfaceIndicator(tr("Front"), m_frontContainer);
    m_frontLayout->addWidget(m_frontIndicator);
    m_frontIndicator->hide();
    m_frontIndicator->setActive(true);

    m_backContainer = new QWidget(this);
    m_backContainer->setObjectName(QStringLiteral("m_backContainer"));
    m_backLayout = new QVBoxLayout(m_backContainer);
    m_backLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_backIndicator = new SurfaceIndicator(tr("Back"), m_backContainer);
    m_backLayout->addWidget(m_backIndicator);
    m_backIndicator->hide();
    m_backIndicator->setActive(false);
    // This blank label is not in m_backLabels, so clearColumns leaves it alone. Rebuilds insert at
    // index 1, which keeps it last in the column.
    m_backLayout->addWidget(new PavoLabel(QStringLiteral(" "), 1, m_backContainer));

    layout->addWidget(m_frontContainer);
    layout->addWidget(m_backContainer);
}

// Deleting a widget also takes it out of its layout, so only the indicators and the blank back
// label remain. The lists are emptied afterwards because they would otherwise hold dangling
// pointers.
void LayerStack::clearColumns()
{
    for (QWidget* w : m_frontLabels)
        delete w;
    for (QWidget* w : m_backLabels)
        delete w;
    for (QWidget* w : m_frontOverviews)
        delete w;
    for (QWidget* w : m_backOverviews)
        delete w;
    m_frontLabels.clear();
    m_backLabels.clear();
    m_frontOverviews.clear();
    m_backOverviews.clear();
    m_layerNames.clear();
}

// Covers the half-open range from..to, so 0 and 3 refresh layers 0, 1 and 2. A negative start is
// raised to 0, an empty range does nothing, and indexes without an overlayer are passed over.
void LayerStack::refreshUnderLayers(bool front, int from, int to)
{
    if (!m_card)
        return;
    for (int i = qMax(0, from); i < to; ++i) {
        Overlayer* layer = front ? m_card->frontOverlayer(i) : m_card->backOverlayer(i);
        if (layer)
            layer->refreshUnderLayerImage();
    }
}

void LayerStack::rebuildLayerOverviews(bool linked)
{
    if (!m_card)
        return;
    clearColumns();
    m_layerNames = m_card->overlayerSurfaceIds();
    m_frontIndicator->setVisible(!m_layerNames.isEmpty());
    m_backIndicator->setVisible(!m_layerNames.isEmpty());
    m_layerIds = m_card->overlayerIds();
    // The card keeps one name per id; should the lists ever differ, only
    // the pairs both describe are shown.
    const int count = qMin(m_layerIds.size(), m_layerNames.size());
    for (int i = 0; i < count; ++i) {
        Overlayer* front = m_card->frontOverlayer(i);
        Overlayer* back = m_card->backOverlayer(i);
        // A layer lacking either side is left out of both columns, which keeps them paired. List
        // positions can therefore differ from card indexes, and the lambdas below capture the card
        // index i.
        if (!front || !back)
            continue;
        auto* frontView = new LayerOverview(m_frontContainer);
        m_frontOverviews << frontView;
        // Index 0 holds the indicator, so inserting at 1 puts later layers above earlier ones. The
        // label goes in at 1 after its view and so lands on top of it: two layers give indicator,
        // label 1, view 1, label 0, view 0.
        m_frontLayout->insertWidget(1, frontView);
        frontView->setCanvas(front);
        frontView->setEyeChecked(front->isVisible());
        connect(frontView, &LayerOverview::overviewClicked, this, [this, i] {
            refreshUnderLayers(true, 0, i);
            onClickedOverview();
        });
        // Showing or hiding layer i matters to the layers from i upward. The count is read at
        // click time, and the card is tested again because setCardType may have changed it since
        // the rebuild.
        connect(frontView, &LayerOverview::eyeClicked, this,
                [this, i] { refreshUnderLayers(true, i, m_card ? m_card->overlayerIds().size() : 0); });
        front->update();
        frontView->refreshThumbnail();
        auto* frontLabel = new PavoLabel(m_layerNames.at(i), 1, m_frontContainer);
        frontLabel->setFontRemSz(1);
        m_frontLabels << frontLabel;
        m_frontLayout->insertWidget(1, frontLabel);

        auto* backView = new LayerOverview(m_backContainer);
        m_backOverviews << backView;
        m_backLayout->insertWidget(1, backView);
        backView->setCanvas(back);
        backView->setEyeChecked(back->isVisible());
        connect(backView, &LayerOverview::overviewClicked, this, [this, i] {
            refreshUnderLayers(false, 0, i);
            onClickedOverview();
        });
        connect(backView, &LayerOverview::eyeClicked, this,
                [this, i] { refreshUnderLayers(false, i, m_card ? m_card->overlayerIds().size() : 0); });
        back->update();
        backView->refreshThumbnail();
        auto* backLabel = new PavoLabel(QStringLiteral(" "), 1, m_backContainer);
        backLabel->setFontRemSz(1);
        m_backLabels << backLabel;
        m_backLayout->insertWidget(1, backLabel);

        // The last layer has nothing above it to link. The test uses the id count, not the smaller
        // shown count, so a following layer without a name is still linked.
        if (i + 1 == m_layerIds.size())
            break;
        if (!linked) {
            Overlayer* nextFront = m_card->frontOverlayer(i + 1);
            Overlayer* nextBack = m_card->backOverlayer(i + 1);
            if (nextFront)
                nextFront->setUnderLayer(front);
            if (nextBack)
                nextBack->setUnderLayer(back);
        }
    }
}

void LayerStack::setFrontActive(bool active)
{
    // The selector names the container itself, so the background does not spread to the labels and
    // thumbnails inside it.
    m_frontContainer->setStyleSheet(QStringLiteral("QWidget#m_frontContainer{background-color: %1;}")
                                        .arg(active ? QStringLiteral("#F5F5F5") : QStringLiteral("#FFFFFF")));
}

void LayerStack::setBackActive(bool active)
{
    m_backContainer->setStyleSheet(QStringLiteral("QWidget#m_backContainer{background-color: %1;}")
                                       .arg(active ? QStringLiteral("#F5F5F5") : QStringLiteral("#FFFFFF")));
}

// Runs inside the lambdas connected to the overviews, where sender() is still the clicked view.
// The side is told by the view's parent container, so overviews must stay direct children of it.
void LayerStack::onClickedOverview()
{
    emit overviewClick();
    auto* clicked = qobject_cast<LayerOverview*>(sender());
    const bool front = clicked && clicked->parentWidget() == m_frontContainer;
    setFrontActive(front);
    setBackActive(!front);
    m_frontIndicator->setActive(front);
    m_backIndicator->setActive(!front);
    // Both columns are walked so that one view at most stays selected across front and back.
    for (const QList<LayerOverview*>* column : {&m_frontOverviews, &m_backOverviews}) {
        for (LayerOverview* view : *column) {
            if (view == clicked) {
                view->setSelected(true);
                emit showCanvasToView(view->canvas());
            } else {
                view->setSelected(false);
            }
        }
    }
}

void LayerStack::onClickedContentOverviewBar()
{
    setFrontActive(false);
    setBackActive(false);
    m_frontIndicator->setActive(false);
    m_backIndicator->setActive(false);
    for (LayerOverview* view : m_frontOverviews)
        view->setSelected(false);
    for (LayerOverview* view : m_backOverviews)
        view->setSelected(false);
}

void LayerStack::onClickedFrontContent()
{
    if (!m_card || !m_card->frontCanvas())
        return;
    m_card->frontCanvas()->update();
    refreshUnderLayers(true, 0, m_card->overlayerIds().size());
}

void LayerStack::onClicedBackContent()
{
    if (!m_card || !m_card->backCanvas())
        return;
    m_card->backCanvas()->update();
    refreshUnderLayers(false, 0, m_card->overlayerIds().size());
}
