/*
 * Declares a clickable thumbnail widget for one canvas: setCanvas supplies the source,
 * refreshThumbnail asks for a new picture, and the signals report clicks and visibility requests.
 */
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

class Canvas;
class LiveThumbnail;
class MaskWidget;
class QGraphicsDropShadowEffect;

// Live thumbnail of one base face of the card in the content overview bar.
class ContentOverview : public QWidget
{
    Q_OBJECT

public:
    explicit ContentOverview(bool isFront, QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setCanvas(Canvas* canvas);
    Canvas* canvas() const { return m_canvas; }
    MaskWidget* mask() const { return m_mask; }
    QGraphicsDropShadowEffect* shadow() const { return m_shadow; }
    QImage thumbnailImage() const { return m_thumbnail; }
    QRect thumbnailRect() const { return m_thumbRect; }
    LiveThumbnail* liveThumbnail() const { return m_live; }

public Q_SLOTS:
    void onCloseContent();
    void onOpenContent();
    void refreshThumbnail();

Q_SIGNALS:
    void overviewClicked();
    // Sent after the mask's open or close request, even when no canvas is set.
    void onChangedEyeStatus();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showThumbnail(const QImage& image);

    // Null until setCanvas; the open and close slots test it before use.
    Canvas* m_canvas = nullptr;
    QImage m_thumbnail;
    // Empty until the first image arrives, then inset by 3 pixels from the widget's edges.
    QRect m_thumbRect;
    QGraphicsDropShadowEffect* m_shadow;
    MaskWidget* m_mask;
    bool m_selected = true;
    LiveThumbnail* m_live;
};
