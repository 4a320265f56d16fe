#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class Canvas;
class CardType;
class LayerOverview;
class PavoLabel;
class QVBoxLayout;
class SurfaceIndicator;

// The card's overlay layers as two columns of live thumbnails, front layers
// left and back layers right, the last layer at the top. A click on a
// thumbnail asks the work space to show that layer.
class LayerStack : public QWidget
{
    Q_OBJECT

public:
    explicit LayerStack(QWidget* parent = nullptr);

    void setCardType(CardType* card) { m_card = card; }
    CardType* cardType() const { return m_card; }
    QList<int> overlayerIds() const { return m_layerIds; }
    // linked: the layers already follow their under-layers (a size or
    // orientation change), so they are not linked again.
    void rebuildLayerOverviews(bool linked);
    int overviewCount() const { return m_frontOverviews.size(); }
    const QList<LayerOverview*>& frontOverviews() const { return m_frontOverviews; }
    const QList<LayerOverview*>& backOverviews() const { return m_backOverviews; }
    const QList<PavoLabel*>& frontLabels() const { return m_frontLabels; }
    SurfaceIndicator* frontIndicator() const { return m_frontIndicator; }
    SurfaceIndicator* backIndicator() const { return m_backIndicator; }
    QWidget* frontContainer() const { return m_frontContainer; }
    QWidget* backContainer() const { return m_backContainer; }
    QVBoxLayout* frontLayout() const { return m_frontLayout; }

public Q_SLOTS:
    void onClickedFrontContent();
    void onClicedBackContent();
    void onClickedContentOverviewBar();

Q_SIGNALS:
    void showCanvasToView(Canvas* canvas);
    void overviewClick();

private Q_SLOTS:
    void onClickedOverview();

private:
    void clearColumns();
    void setFrontActive(bool active);
    void setBackActive(bool active);
    void refreshUnderLayers(bool front, int from, int to);

    CardType* m_card = nullptr;
    QStringList m_layerNames;
    QList<int> m_layerIds;
    QList<PavoLabel*> m_frontLabels;
    QList<PavoLabel*> m_backLabels;
    SurfaceIndicator* m_frontIndicator;
    QList<LayerOverview*> m_frontOverviews;
    QWidget* m_frontContainer;
    QVBoxLayout* m_frontLayout;
    SurfaceIndicator* m_backIndicator;
    QList<LayerOverview*> m_backOverviews;
    QWidget* m_backContainer;
    QVBoxLayout* m_backLayout;
};
