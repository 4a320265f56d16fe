#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

class Canvas;
class LiveThumbnail;
class QPushButton;

// One overlay layer in the layer stack: an eye that shows or hides the
// layer, and its live thumbnail; a click asks to show the layer.
class LayerOverview : public QWidget
{
    Q_OBJECT

public:
    explicit LayerOverview(QWidget* parent = nullptr);

    void setCanvas(Canvas* canvas);
    Canvas* canvas() const { return m_canvas; }
    void setEyeChecked(bool checked);
    bool isEyeChecked() const;
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QPushButton* eyeButton() const { return m_eyeButton; }
    QImage thumbnailImage() const { return m_thumbnail; }
    QRect thumbnailRect() const { return m_thumbRect; }
    LiveThumbnail* liveThumbnail() const { return m_live; }

public Q_SLOTS:
    void onClickedEye();
    void refreshThumbnail();

Q_SIGNALS:
    void eyeClicked();
    void overviewClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showThumbnail(const QImage& image);

    bool m_selected = false;
    Canvas* m_canvas = nullptr;
    QPushButton* m_eyeButton;
    QImage m_thumbnail;
    QRect m_thumbRect{0, 0, 0, 0};
    LiveThumbnail* m_live;
};
