#pragma once

#include "pavo/PavoContainer.h"

class Canvas;
class CardType;
class ContentOverview;

// The card's front and back faces as two live thumbnails under the
// alignment bar. A click shows that face; the layer stack and this bar keep
// one selection between them.
class ContentOverviewBar : public PavoContainer
{
    Q_OBJECT

public:
    explicit ContentOverviewBar(QWidget* parent = nullptr);

    void setCardType(CardType* card);
    CardType* cardType() const { return m_card; }
    ContentOverview* frontOverview() const { return m_frontOverview; }
    ContentOverview* backOverview() const { return m_backOverview; }

public Q_SLOTS:
    void onClickedOther();

Q_SIGNALS:
    void showCanvasToView(Canvas* canvas);
    void updateFrontView();
    void updateBackView();
    void overviewClick();

private Q_SLOTS:
    void onClickedOverview(bool isFrontView);

private:
    CardType* m_card = nullptr;
    ContentOverview* m_frontOverview;
    ContentOverview* m_backOverview;
};
