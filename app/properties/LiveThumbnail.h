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
// its orientation, and a render after changes draws again only the scene
// areas they were reported for.
class LiveThumbnail : public QObject
{
    Q_OBJECT

public:
    explicit LiveThumbnail(QObject* parent = nullptr);

    void setCanvas(Canvas* canvas);
    void setBoxes(const QSize& landscape, const QSize& portrait);
    Canvas* canvas() const { return m_canvas; }
    // Renders now and whole (a face handed over or shown again).
    void refresh();
    // The box the face is drawn into now, invalid without boxes.
    QSize box() const;
    int renderCount() const { return m_renders; }
    // The image fitted into the target; one drawn at that size already is
    // kept as it is.
    static QImage fitted(const QImage& image, const QSize& target);

Q_SIGNALS:
    void rendered(const QImage& image);

private:
    void onSceneChanged(const QList<QRectF>& regions);
    void renderPending();
    void render();

    QPointer<Canvas> m_canvas;
    QSize m_landscape;
    QSize m_portrait;
    QMetaObject::Connection m_connection;
    bool m_pending = false;
    bool m_swallow = false;
    bool m_collecting = false;
    // The scene areas changed since the last render; whole when a change
    // came without areas or the last render is of another face or box.
    QList<QRectF> m_changed;
    bool m_whole = true;
    int m_renders = 0;
};
