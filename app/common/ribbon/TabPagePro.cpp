/*
 * Lays widgets, sections and gaps out from left to right in a row inside a one-cell grid, and
 * paints the page's style sheet background.
 */
#include "common/ribbon/TabPagePro.h"

#include "common/ribbon/ToolBarSection.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOption>

TabPagePro::TabPagePro(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(styleSheet() + QStringLiteral("TabPagePro{background-color: #ffffff;}"));
    auto *container = new QWidget;
    row = new QHBoxLayout(container);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Left alignment keeps the container at its preferred width instead of stretching it; adding
    // it also makes the page its parent.
    grid->addWidget(container, 0, 0, 1, 1, Qt::AlignLeft);
}

void TabPagePro::addWidget(QWidget *widget)
{
    row->addWidget(widget, 0);
}

void TabPagePro::addSection(ToolBarSection *section)
{
    row->addWidget(section, 0);
}

void TabPagePro::addSpacing(int spacing)
{
    row->addSpacing(spacing);
}

void TabPagePro::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass gets its style sheet background only when it draws PE_Widget itself.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}
