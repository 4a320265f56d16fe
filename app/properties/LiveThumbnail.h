#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>

class Canvas;

// Follows a face's changes and renders it again, at most once per turn of
// the event loop however many changes arrive. Rendering can itself mark the
// scene changed (barcode encoding is switched off and on around it); those
// notices describe what was just drawn and start no further render. With
// boxes set, the face is drawn straight at the size that fits the box of
// its orientation.
class LiveThumbnail : public QObject
{
    Q_OBJECT

public:
    explicit LiveThumbnail(QObject* parent = nullptr);

    void setCanvas(Canvas* canvas);
    void setBoxes(const QSize& landscape, const QSize& portrait);
    Canvas* canvas() const { return m_canvas; }
    // Renders now (a face handed over or shown again).
    void refresh();
    int renderCount() const { return m_renders; }
    // The image fitted into the target; one drawn at that size already is
    // kept as it is.
    static QImage fitted(const QImage& image, const QSize& target);

Q_SIGNALS:
    void rendered(const QImage& image);

private:
    void onSceneChanged();
    void renderPending();

    QPointer<Canvas> m_canvas;
    QSize m_landscape;
    QSize m_portrait;
    QMetaObject::Connection m_connection;
    bool m_pending = false;
    bool m_swallow = false;
    int m_renders = 0;
};
