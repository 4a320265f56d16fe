/*
 * Arranges layout items in wrapping rows. One routine, doLayout, serves both questions Qt asks:
 * heightForWidth runs it to measure only, setGeometry runs it to place the items, so the two
 * cannot disagree on where rows break. The item list decides the order, and the layout owns the
 * items in it until takeAt hands one out.
 */
#include "cards/FlowLayout.h"

#include <QWidget>

FlowLayout::FlowLayout(const QMargins &margins, int hSpacing, int vSpacing, QWidget *parent)
    : QLayout(parent), m_hSpace(hSpacing), m_vSpace(vSpacing)
{
    setContentsMargins(margins);
}

FlowLayout::~FlowLayout()
{
    // takeAt returns null once the list is empty, which ends the loop. Only the layout items are
    // deleted here; the widgets belong to their parent widget.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_itemList.append(item);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

// Room for the largest single item, not for a row: narrower widths are met by wrapping.
QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_itemList)
        size = size.expandedTo(item->minimumSize());
    const int m = margin();
    return size + QSize(2 * m, 2 * m);
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

// Null for an index out of range is part of the QLayout contract; Qt's own loops over the items
// stop on it.
QLayoutItem *FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_itemList.size() ? m_itemList.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_itemList.size() ? m_itemList.takeAt(index) : nullptr;
}

int FlowLayout::count() const
{
    return m_itemList.size();
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return doLayout(QRect(0, 0, width, 0), true);
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

int FlowLayout::horizontalSpacing() const
{
    return m_hSpace >= 0 ? m_hSpace : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return m_vSpace >= 0 ? m_vSpace : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

// Returns the total height for the width of rect, margins included. With no margins, a width of
// 100, spacing 10 and three items of 40 x 20, the right edge is 99: the items start at x 0 and 50,
// the third would end at 140 and wraps to y 30, and the result is 50.
int FlowLayout::doLayout(const QRect &rect, bool measureOnly) const
{
    int left, top, right, bottom;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect effective = rect.adjusted(left, top, -right, -bottom);
    const int rightEdge = effective.right();
    int x = effective.x();
    int y = effective.y();
    int lineHeight = 0;

    for (QLayoutItem *item : m_itemList) {
        const QWidget *widget = item->widget();
        int spaceX = horizontalSpacing();
        // -1 means that neither the constructor nor the parent gave a spacing, so the item's own
        // style is asked. That may answer -1 as well, hence the clamp to 0 below.
        if (spaceX == -1 && widget)
            spaceX = widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                                    Qt::Horizontal);
        int spaceY = verticalSpacing();
        if (spaceY == -1 && widget)
            spaceY = widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                                    Qt::Vertical);
        spaceX = qMax(spaceX, 0);
        spaceY = qMax(spaceY, 0);
        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + spaceX;
        // The trailing gap does not count towards the fit. lineHeight > 0 keeps the first item of
        // a row in place even when it is too wide, so no empty row arises.
        if (nextX - spaceX > rightEdge && lineHeight > 0) {
            x = effective.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!measureOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    return y + lineHeight - rect.y() + bottom;
}

// A layout's parent is either a widget or another layout, which makes the second cast valid. An
// outer layout hands down its own spacing.
int FlowLayout::smartSpacing(QStyle::PixelMetric metric) const
{
    QObject *p = parent();
    if (!p)
        return -1;
    if (p->isWidgetType()) {
        auto *pw = static_cast<QWidget *>(p);
        return pw->style()->pixelMetric(metric, nullptr, pw);
    }
    return static_cast<QLayout *>(p)->spacing();
}
