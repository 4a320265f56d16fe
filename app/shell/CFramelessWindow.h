#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QPointer>

#include <functional>

class Title;
class QWindow;

// A main window without the system title bar and frame that still resizes
// from its edges and moves, maximises on double-click and snaps from the
// free area of its caption bar. The edge bands are measured in physical
// pixels of the screen, as the window system reports the pointer.
class CFramelessWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Answers of the hit-test, numbered as the window system's.
    enum HitCode {
        HitNone = 0, // client area: the widget under the pointer gets the mouse
        HitCaption = 2,
        HitLeft = 10,
        HitRight = 11,
        HitTop = 12,
        HitTopLeft = 13,
        HitTopRight = 14,
        HitBottom = 15,
        HitBottomLeft = 16,
        HitBottomRight = 17,
    };

    // Classifies a logical global point against the caption bar: true when
    // it lies on the bar where no child widget is.
    using CaptionProbe = std::function<bool(const QPoint &logicalGlobal)>;

    // The hit-test of one pointer position. windowRect and cursor are in
    // physical screen pixels (right and bottom edges exclusive: left + width).
    static int hitTest(const QRect &windowRect, const QPoint &cursor, int borderWidth, bool resizable,
                       bool widthResizable, bool heightResizable, qreal devicePixelRatio,
                       const CaptionProbe &captionProbe);

    explicit CFramelessWindow(QWidget *parent = nullptr);
    ~CFramelessWindow() override;

    void enableResizing(bool on);
    bool isResizingEnabled() const { return m_resizable; }
    void setResizeBorderWidth(int width);
    int resizeBorderWidth() const { return m_borderWidth; }
    void setCaptionBar(Title *bar);
    Title *captionBar() const { return m_captionBar; }
    QMargins frameMargins() const { return m_frameMargins; }
    bool hasMaximizedMargins() const { return m_maximizedMargins; }

    // The hit-test of this window at a physical global pointer position.
    int hitTestAt(const QPoint &physicalGlobal) const;

public slots:
    void toggleMaximized();

protected:
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void onTitleBarDestroyed(QObject *bar);

private:
    void watchNativeWindow();
    void applyWindowState();
    void scheduleWorkAreaFit();
    void fitToWorkArea();
    void updateCursor(int code);

    Title *m_captionBar = nullptr;
    int m_borderWidth = 1;
    QMargins m_baseMargins;
    QMargins m_frameMargins;
    bool m_maximizedMargins = false;
    bool m_resizable = true;
    QPointer<QWindow> m_watchedWindow;
    bool m_cursorSet = false;
    bool m_movePending = false;
    QPoint m_pressPos;
    // Set while the window covers the work area by itself because nobody
    // applied the maximised state; the geometry to go back to.
    bool m_fittedToWorkArea = false;
    QRect m_geometryBeforeFit;
    QRect m_geometryAtMaximize;
    bool m_fitPending = false;
};
