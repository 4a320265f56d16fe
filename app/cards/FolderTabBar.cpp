/*
 * Collects tab moves and reports the new order once the user has let go. A move only sets a flag;
 * the mouse release starts a timer if the flag is set; the timer reads the tab texts, stores and
 * emits them, then clears the flag and the timer id. A timer id of 0 means that no announcement is
 * pending.
 */
#include "cards/FolderTabBar.h"

#include "common/style/StyleSheets.h"
#include "pavo/LenConverter.h"

#include <QTimerEvent>
#include <QWheelEvent>

FolderTabBar::FolderTabBar(QWidget *parent) : QTabBar(parent)
{
    setMovable(true);
    setDrawBase(false);
    applyFontHinting(this);
    const auto px = [](double rem) { return LenConverter::iniRemToStrPx(rem); };
    setStyleSheet(QStringLiteral("FolderTabBar{font-size: ") + px(18) +
                  QStringLiteral("px;border-bottom: none;}FolderTabBar::tab{ background: #FFFFFF;padding: ") + px(6) +
                  QStringLiteral("px;min-width:") + px(60) + QStringLiteral("px;border-radius: 3px;margin: ") +
                  px(20) + QStringLiteral("px ") + px(5) + QStringLiteral("px ") + px(20) + QStringLiteral("px ") +
                  px(5) + QStringLiteral("px;}FolderTabBar::tab:selected {color: #FFFFFF;background: ") +
                  QStringLiteral("#09a274") + QStringLiteral(";}FolderTabBar::tab:!selected {color: ") +
                  QStringLiteral("#404040") + QStringLiteral(";}"));
    m_tabOrder = tabTexts();
    connect(this, &QTabBar::tabMoved, this, &FolderTabBar::onOrderChanged);
    // Qt passes -1 when the click hits no tab, so receivers must expect that index.
    connect(this, &QTabBar::tabBarClicked, this, &FolderTabBar::onclickFolderTab);
}

QStringList FolderTabBar::tabTexts() const
{
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts.append(tabText(i));
    return texts;
}

void FolderTabBar::onOrderChanged()
{
    m_orderChanged = true;
}

void FolderTabBar::mouseReleaseEvent(QMouseEvent *event)
{
    QTabBar::mouseReleaseEvent(event);
    // Moves that end in one release give one announcement; a pending one
    // is not started again.
    if (m_orderChanged && m_orderTimerId == 0)
        m_orderTimerId = startTimer(300, Qt::CoarseTimer);
}

// The base class runs timers of its own on this object, so it gets the event first and foreign ids
// are then left alone. The texts are read when the timer fires, so a move made during the wait is
// included.
void FolderTabBar::timerEvent(QTimerEvent *event)
{
    QTabBar::timerEvent(event);
    if (m_orderTimerId == 0 || event->timerId() != m_orderTimerId)
        return;
    const QStringList texts = tabTexts();
    if (!texts.isEmpty()) {
        m_tabOrder = texts;
        Q_EMIT tabOrderChange(m_tabOrder);
    }
    m_orderChanged = false;
    // Timers started with startTimer repeat until killed; without this the order would be
    // announced again and again.
    killTimer(m_orderTimerId);
    m_orderTimerId = 0;
}

// Not passed to QTabBar, and accepted so that the parent does not get it either.
void FolderTabBar::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

void FolderTabBar::enterEvent(QEvent *event)
{
    setCursor(Qt::PointingHandCursor);
    QTabBar::enterEvent(event);
}

void FolderTabBar::leaveEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    QTabBar::leaveEvent(event);
}
