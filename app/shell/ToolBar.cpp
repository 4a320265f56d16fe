/*
 * Shows one of four ribbon pages and scrolls it sideways when it needs more width than there is.
 * The scroll area's hidden horizontal bar is the shared state: the side buttons animate its value
 * through step(), and a timer reads its range and value to decide which buttons to show. Polling
 * catches a resize, a page change and a running animation alike. The timer lives only between
 * showEvent and hideEvent, so a hidden ribbon does not poll.
 */
#include "shell/ToolBar.h"

#include "shell/ShellRibbonPartMaker.h"
#include "shell/TabPageCardDesign.h"
#include "shell/TabPageSystemSettings.h"

#include "cards/TabPageCardManagementHead.h"
#include "clientinfo/page/TabPageClientsInfoEdit.h"
#include "common/style/StyleSheets.h"
#include "common/style/UIFormat.h"
#include "pavo/LenConverter.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTimerEvent>

namespace {
// In units of the scroll bar's value, which are pixels of the page.
constexpr int kScrollStep = 200;
constexpr int kScrollDurationMs = 400;
// The side buttons can lag behind a change by about this long.
constexpr int kButtonPollMs = 100;
} // namespace

// The pages have to exist before setupUi, which puts them into the stack and so gives them their
// parent.
ToolBar::ToolBar(QWidget *parent)
    : QWidget(parent)
{
    ShellRibbonPartMaker maker;
    cardManagementHead = new TabPageCardManagementHead(nullptr, &maker);
    clientsInfoEdit = new TabPageClientsInfoEdit(nullptr);
    cardDesign = new TabPageCardDesign(nullptr);
    systemSettings = new TabPageSystemSettings(nullptr);
    setupUi();
}

// Deleting a child widget removes it from its parent, so the stack does not delete the pages a
// second time.
ToolBar::~ToolBar()
{
    // The pages leave the stack as they go, before the other children.
    delete cardManagementHead;
    delete clientsInfoEdit;
    delete cardDesign;
    delete systemSettings;
}

void ToolBar::setupUi()
{
    QSizePolicy policy = sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::Minimum);
    setSizePolicy(policy);
    setStyleSheet(styleSheet() + QStringLiteral("ToolBar{background-color: #FFFFFF;border:none;}"));
    setFixedHeight(LenConverter::iniRemToPx(86));

    m_layout = new QHBoxLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setLayout(m_layout);

    m_stack = new QStackedWidget;
    m_stack->setFixedHeight(LenConverter::iniRemToPx(86));
    m_stack->setObjectName(QStringLiteral("toolBarStaWidget"));
    m_stack->setStyleSheet(QStringLiteral("QStackedWidget#toolBarStaWidget{background-color: #FFFFFF;border:none;}"));

    m_scrollArea = new QScrollArea;
    applyWhiteScrollAreaStyle(m_scrollArea);
    // The bar is only out of sight: it keeps its range and value, which step() and timerEvent()
    // work on.
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setContentsMargins(0, 0, 0, 0);
    // The stack fills the viewport but does not shrink below its minimum width, and the excess
    // becomes the scroll range: a minimum of 1500 in a viewport of 1200 gives 0 to 300.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(m_stack);

    m_leftButton = new QPushButton;
    UIFormat::applyBorderImageButtonStyle(m_leftButton, QStringLiteral(":/ToolBar/Images/Left_Normal.svg"),
                                          QStringLiteral(":/ToolBar/Images/Left_Hover.svg"),
                                          QStringLiteral(":/ToolBar/Images/Left_Press.svg"), 0, 0);
    m_leftButton->setFixedSize(LenConverter::iniRemToPxSz(13.5, 65));
    m_layout->addWidget(m_leftButton, 0);
    m_layout->addWidget(m_scrollArea, 32);

    m_rightButton = new QPushButton;
    UIFormat::applyBorderImageButtonStyle(m_rightButton, QStringLiteral(":/ToolBar/Images/Right_Normal.svg"),
                                          QStringLiteral(":/ToolBar/Images/Right_Hover.svg"),
                                          QStringLiteral(":/ToolBar/Images/Right_Press.svg"), 0, 0);
    m_rightButton->setFixedSize(LenConverter::iniRemToPxSz(13.5, 65));
    m_layout->addWidget(m_rightButton, 0);
    m_layout->addSpacing(LenConverter::iniRemToPx(2));

    m_stack->addWidget(cardManagementHead);
    m_stack->addWidget(clientsInfoEdit);
    m_stack->addWidget(cardDesign);
    m_stack->addWidget(systemSettings);

    m_animation = new QPropertyAnimation(m_scrollArea->horizontalScrollBar(), "value", this);

    connect(m_leftButton, &QPushButton::clicked, this, &ToolBar::moveLeft);
    connect(m_rightButton, &QPushButton::clicked, this, &ToolBar::moveRight);
}

// Kinds 2 and 3 show the same page object; 2 also calls showLocalSections() on it. An unknown kind
// leaves the current page.
void ToolBar::setCurrentPage(int kind)
{
    switch (kind) {
    case 0:
        m_stack->setCurrentWidget(cardManagementHead);
        break;
    case 1:
        m_stack->setCurrentWidget(cardDesign);
        break;
    case 2:
        m_stack->setCurrentWidget(clientsInfoEdit);
        clientsInfoEdit->showLocalSections();
        break;
    case 3:
        m_stack->setCurrentWidget(clientsInfoEdit);
        break;
    case 4:
        m_stack->setCurrentWidget(systemSettings);
        break;
    default:
        break;
    }
}

// delta carries the sign, and towardsMinimum picks the end at which nothing is left to scroll.
// With a range of 0 to 300 and a value of 200, a step right animates towards 400, and the bar
// reaches 300 about halfway through the duration and stays there.
void ToolBar::step(int delta, bool towardsMinimum)
{
    QScrollBar *bar = m_scrollArea->horizontalScrollBar();
    const int value = bar->value();
    if (bar->minimum() == bar->maximum()) {
        m_leftButton->hide();
        m_rightButton->hide();
        return;
    }
    // A click during a running scroll starts over from the point reached: at 120 on the way from 0
    // to 200, the new target is 320, not 400.
    m_animation->stop();
    if (value == (towardsMinimum ? bar->minimum() : bar->maximum()))
        return;
    m_animation->setStartValue(value);
    // The scroll bar clamps an end value outside its range.
    m_animation->setEndValue(value + delta);
    m_animation->setDuration(kScrollDurationMs);
    m_animation->start();
}

void ToolBar::moveLeft()
{
    step(-kScrollStep, true);
}

void ToolBar::moveRight()
{
    step(kScrollStep, false);
}

void ToolBar::timerEvent(QTimerEvent *event)
{
    QWidget::timerEvent(event);
    if (m_timerId != 0 && event->timerId() == m_timerId) {
        QScrollBar *bar = m_scrollArea->horizontalScrollBar();
        if (bar->minimum() == bar->maximum()) {
            m_leftButton->hide();
            m_rightButton->hide();
        } else {
            // With a range of 0 to 300, value 0 shows only the right button, 120 both, and 300
            // only the left.
            m_rightButton->setVisible(bar->value() != bar->maximum());
            m_leftButton->setVisible(bar->value() != bar->minimum());
        }
    }
    // Has to come after the poll, so that it overrides what the range alone would show.
    if (m_stack->currentWidget() == systemSettings) {
        m_leftButton->hide();
        m_rightButton->hide();
    }
}

void ToolBar::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

// The old timer is killed first, since two show events without a hide between them would otherwise
// leave one running whose id is lost.
void ToolBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = startTimer(kButtonPollMs, Qt::CoarseTimer);
}

void ToolBar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_timerId != 0)
        killTimer(m_timerId);
    // 0 stands for no timer, which showEvent and timerEvent test for.
    m_timerId = 0;
}
