#pragma once

#include <QWidget>

class Canvas;
class CardType;
class QLabel;

// The column of front and back layer overviews of the card settings panel.
// Least form: it keeps the card, shows or hides its overview areas by
// whether the card has overlay layers, and carries the show request.
class LayerStack : public QWidget
{
    Q_OBJECT

public:
    explicit LayerStack(QWidget* parent = nullptr);

    void setCardType(CardType* card) { m_card = card; }
    CardType* cardType() const { return m_card; }
    void rebuildLayerOverviews(bool sizeChanged);
    int overviewCount() const { return m_overviews; }

Q_SIGNALS:
    void showCanvasToView(Canvas* canvas);

private:
    CardType* m_card = nullptr;
    QLabel* m_front;
    QLabel* m_back;
    int m_overviews = 0;
};
