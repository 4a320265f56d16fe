#pragma once

#include <QPoint>
#include <QPolygon>
#include <QSize>
#include <QWidget>

class QLayout;
class QVBoxLayout;

// A frameless popup drawn as a white bubble whose arrow points at an anchor:
// below the anchor when the screen has room, above it otherwise.
class PopupWidget : public QWidget
{
    Q_OBJECT

public:
    // Width and height in rem; the shadow margin is added on every side.
    PopupWidget(int width, int height, QWidget* parent = nullptr);

    struct Placement
    {
        QPoint topLeft;
        bool arrowUp = true;
    };
    // Where a popup of that size goes for that anchor on a screen of that
    // height; the arrow tip lies at the anchor's x either way.
    static Placement place(const QSize& size, const QPoint& anchor, int screenHeight, int shadow, int arrowHeight,
                           int arrowTip);
    // The bubble outline for a popup of that size.
    static QPolygon bubble(const QSize& size, bool arrowUp, int shadow, int arrowHeight, int left, int tip,
                           int right);

    void showAt(const QPoint& anchor);

    QPoint anchor() const { return m_anchor; }
    bool isArrowUp() const { return m_arrowUp; }
    QPolygon bubblePolygon() const { return m_bubble; }
    int shadowWidth() const { return m_shadow; }
    int arrowHeight() const { return m_arrowHeight; }
    int arrowTip() const { return m_arrowTip; }

    void addWidget(QWidget* widget);
    void addSpacing(double rem);
    void addLayout(QLayout* layout);
    void setArrowBase(int left, int tip, int right);

protected:

    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildBubble(bool arrowUp);

    QVBoxLayout* m_layout;
    int m_shadow = 5;
    int m_arrowHeight = 14;
    int m_arrowLeft = 160;
    int m_arrowRight = 180;
    int m_arrowTip = 170;
    QPoint m_anchor;
    bool m_arrowUp = true;
    QPolygon m_bubble;
};
