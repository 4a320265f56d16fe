#include "shell/CFramelessWindow.h"

#include "shell/Title.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {
// Long enough for a window manager to have applied a maximise request.
constexpr int kWorkAreaFitDelayMs = 250;
} // namespace

int CFramelessWindow::hitTest(const QRect &windowRect, const QPoint &cursor, int borderWidth, bool resizable,
                              bool widthResizable, bool heightResizable, qreal devicePixelRatio,
                              const CaptionProbe &captionProbe)
{
    const int b = borderWidth;
    const int left = windowRect.left();
    const int top = windowRect.top();
    const int right = windowRect.left() + windowRect.width();
    const int bottom = windowRect.top() + windowRect.height();
    const int x = cursor.x();
    const int y = cursor.y();
    int result = HitNone;
    if (resizable) {
        const bool inLeft = left <= x && x < left + b;
        const bool inRight = right - b <= x && x < right;
        const bool inBottom = bottom - b <= y && y < bottom;
        const bool inTop = top <= y && y < top + b;
        // A later matching rule overwrites an earlier one, so corners win.
        if (widthResizable) {
            if (inLeft) result = HitLeft;
            if (inRight) result = HitRight;
        }
        if (heightResizable) {
            if (inBottom) result = HitBottom;
            if (inTop) result = HitTop;
        }
        if (widthResizable && heightResizable) {
            if (inLeft && inBottom) result = HitBottomLeft;
            if (inRight && inBottom) result = HitBottomRight;
            if (inLeft && inTop) result = HitTopLeft;
            if (inRight && inTop) result = HitTopRight;
        }
    }
    if (result != HitNone)
        return result;
    if (!captionProbe)
        return HitNone;
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QPoint logical(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
    return captionProbe(logical) ? HitCaption : HitNone;
}

CFramelessWindow::CFramelessWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    enableResizing(true);
    // The native window exists from here on, as the main window expects.
    winId();
    watchNativeWindow();
}

CFramelessWindow::~CFramelessWindow()
{
    // The bar is destroyed after this part of the window: its destroyed()
    // must not reach a half-destroyed window.
    setCaptionBar(nullptr);
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
}

void CFramelessWindow::enableResizing(bool on)
{
    m_resizable = on;
    const bool visible = isVisible();
    if (on)
        setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    else
        setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    // Changing the flags hides the window.
    setVisible(visible);
    watchNativeWindow();
}

void CFramelessWindow::setResizeBorderWidth(int width)
{
    m_borderWidth = width > 0 ? width : 1;
}

void CFramelessWindow::setCaptionBar(Title *bar)
{
    if (m_captionBar)
        disconnect(m_captionBar, &QObject::destroyed, this, &CFramelessWindow::onTitleBarDestroyed);
    m_captionBar = bar;
    if (bar)
        connect(bar, &QObject::destroyed, this, &CFramelessWindow::onTitleBarDestroyed);
}

void CFramelessWindow::onTitleBarDestroyed(QObject *bar)
{
    if (bar == m_captionBar)
        m_captionBar = nullptr;
}

void CFramelessWindow::toggleMaximized()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

int CFramelessWindow::hitTestAt(const QPoint &physicalGlobal) const
{
    const qreal ratio = devicePixelRatioF();
    const QRect logical = frameGeometry();
    const QRect physical(qRound(logical.x() * ratio), qRound(logical.y() * ratio), qRound(logical.width() * ratio),
                         qRound(logical.height() * ratio));
    Title *bar = m_captionBar;
    CaptionProbe probe;
    if (bar) {
        probe = [bar](const QPoint &global) {
            const QPoint local = bar->mapFromGlobal(global);
            return bar->isVisible() && bar->rect().contains(local) && !bar->childAt(local);
        };
    }
    return hitTest(physical, physicalGlobal, m_borderWidth, m_resizable, minimumWidth() != maximumWidth(),
                   minimumHeight() != maximumHeight(), ratio, probe);
}

bool CFramelessWindow::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    return QMainWindow::nativeEvent(eventType, message, result);
}

bool CFramelessWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
        watchNativeWindow();
    return QMainWindow::event(event);
}

void CFramelessWindow::watchNativeWindow()
{
    QWindow *window = windowHandle();
    if (window == m_watchedWindow)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = window;
    if (window)
        window->installEventFilter(this);
}

void CFramelessWindow::updateCursor(int code)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (code) {
    case HitLeft:
    case HitRight: shape = Qt::SizeHorCursor; break;
    case HitTop:
    case HitBottom: shape = Qt::SizeVerCursor; break;
    case HitTopLeft:
    case HitBottomRight: shape = Qt::SizeFDiagCursor; break;
    case HitTopRight:
    case HitBottomLeft: shape = Qt::SizeBDiagCursor; break;
    default:
        if (m_cursorSet) {
            unsetCursor();
            m_cursorSet = false;
        }
        return;
    }
    setCursor(shape);
    m_cursorSet = true;
}

// The window system never asks a frameless window where its borders are, so
// the pointer is classified here before any widget sees it.
bool CFramelessWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_watchedWindow || isFullScreen())
        return QMainWindow::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseButtonRelease)
        return QMainWindow::eventFilter(watched, event);

    auto *mouse = static_cast<QMouseEvent *>(event);
    const qreal ratio = devicePixelRatioF();
    const QPoint physical(qRound(mouse->globalPos().x() * ratio), qRound(mouse->globalPos().y() * ratio));
    int code = hitTestAt(physical);
    // A maximised window has no edges to drag.
    if (isMaximized() && code != HitCaption)
        code = HitNone;

    switch (type) {
    case QEvent::MouseMove:
        if (mouse->buttons() == Qt::NoButton) {
            updateCursor(code);
        } else if (m_movePending && (mouse->buttons() & Qt::LeftButton)
                   && (mouse->globalPos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
            m_movePending = false;
            m_watchedWindow->startSystemMove();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_movePending && mouse->button() == Qt::LeftButton) {
            m_movePending = false;
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton || code == HitNone)
            break;
        if (code == HitCaption) {
            // The move starts once the pointer travels, so a double-click
            // still reaches us.
            m_movePending = true;
            m_pressPos = mouse->globalPos();
            return true;
        } else {
            Qt::Edges edges;
            if (code == HitLeft || code == HitTopLeft || code == HitBottomLeft) edges |= Qt::LeftEdge;
            if (code == HitRight || code == HitTopRight || code == HitBottomRight) edges |= Qt::RightEdge;
            if (code == HitTop || code == HitTopLeft || code == HitTopRight) edges |= Qt::TopEdge;
            if (code == HitBottom || code == HitBottomLeft || code == HitBottomRight) edges |= Qt::BottomEdge;
            m_watchedWindow->startSystemResize(edges);
            return true;
        }
    case QEvent::MouseButtonDblClick:
        if (mouse->button() == Qt::LeftButton && code == HitCaption) {
            m_movePending = false;
            toggleMaximized();
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CFramelessWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        applyWindowState();
        scheduleWorkAreaFit();
    }
}

void CFramelessWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    scheduleWorkAreaFit();
}

// The maximised state is a request to the window manager. Where none runs
// (a bare X server, a kiosk session) the window would keep its small normal
// size, so it covers the work area itself and goes back on restore. A window
// manager answers within moments; only a window it left exactly as it was is
// fitted, so a running one is never overruled.
void CFramelessWindow::scheduleWorkAreaFit()
{
    if (isMaximized() && !m_fittedToWorkArea && !m_fitPending) {
        // The geometry of the request itself, not of a later confirmation.
        m_geometryAtMaximize = geometry();
        m_fitPending = true;
        QTimer::singleShot(kWorkAreaFitDelayMs, this, [this] {
            m_fitPending = false;
            fitToWorkArea();
        });
    } else if (!isMaximized() && m_fittedToWorkArea) {
        QTimer::singleShot(0, this, &CFramelessWindow::fitToWorkArea);
    }
}

void CFramelessWindow::fitToWorkArea()
{
    if (!isVisible() || isMinimized() || isFullScreen())
        return;
    if (isMaximized()) {
        QScreen *s = screen();
        if (!s || m_fittedToWorkArea || geometry() != m_geometryAtMaximize)
            return;
        const QRect area = s->availableGeometry();
        if (geometry() == area)
            return;
        m_geometryBeforeFit = geometry();
        m_fittedToWorkArea = true;
        // On the native window: the widget's own setGeometry would drop the
        // maximised state.
        if (QWindow *window = windowHandle())
            window->setGeometry(area);
    } else if (m_fittedToWorkArea) {
        m_fittedToWorkArea = false;
        setGeometry(m_geometryBeforeFit);
    }
}

// A frameless window has no frame to keep on screen while maximised, so the
// frame margins stay zero here; the state bookkeeping and the caption bar's
// icon follow the window as on a framed system.
void CFramelessWindow::applyWindowState()
{
    if (isMaximized()) {
        m_frameMargins = QMargins();
        setContentsMargins(m_frameMargins + m_baseMargins);
        m_maximizedMargins = true;
        if (m_captionBar)
            m_captionBar->updateMaximizeIcon(false);
    } else if (m_maximizedMargins) {
        setContentsMargins(m_baseMargins);
        repaint();
        m_frameMargins = QMargins();
        m_maximizedMargins = false;
        if (m_captionBar)
            m_captionBar->updateMaximizeIcon(true);
    }
}
