#include "cards/TileGridLayout.h"

#include <QWidget>

#include <algorithm>

namespace {
// Offsets of consecutive cells, spacing between non-empty ones; an empty
// row or column takes no room, as in QGridLayout.
int lineUp(const QVector<int> &sizes, int spacing, QVector<int> *offsets, QVector<int> *lengths)
{
    offsets->resize(sizes.size());
    lengths->resize(sizes.size());
    int at = 0;
    bool first = true;
    for (int i = 0; i < sizes.size(); ++i) {
        if (sizes.at(i) < 0) {
            (*offsets)[i] = at;
            (*lengths)[i] = 0;
            continue;
        }
        if (!first)
            at += spacing;
        first = false;
        (*offsets)[i] = at;
        (*lengths)[i] = sizes.at(i);
        at += sizes.at(i);
    }
    return at;
}
} // namespace

bool TileGridLayout::measure() const
{
    if (m_measured)
        return m_uniform;
    m_measured = true;
    m_uniform = false;
    const int hs = horizontalSpacing();
    const int vs = verticalSpacing();
    const Qt::Alignment a = alignment();
    // Mirrored, spacing per pair of controls, or a grid that stretches its
    // cells: QGridLayout's own way.
    if (hs < 0 || vs < 0 || !(a & Qt::AlignHorizontal_Mask) || !(a & Qt::AlignVertical_Mask) || !parentWidget() ||
        parentWidget()->layoutDirection() == Qt::RightToLeft)
        return false;
    const int rows = rowCount();
    const int columns = columnCount();
    for (int r = 0; r < rows; ++r)
        if (rowMinimumHeight(r) != 0 || rowStretch(r) != 0)
            return false;
    for (int c = 0; c < columns; ++c)
        if (columnMinimumWidth(c) != 0 || columnStretch(c) != 0)
            return false;
    QVector<int> widths(columns, -1), heights(rows, -1);
    Qt::Orientations expanding;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem *item = itemAt(i);
        const QWidget *w = item->widget();
        int row, column, rowSpan, columnSpan;
        getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (!w || rowSpan != 1 || columnSpan != 1 || w->minimumSize() != w->maximumSize())
            return false;
        if (item->isEmpty())
            continue;
        const QSize s = item->sizeHint();
        widths[column] = std::max(widths[column], s.width());
        heights[row] = std::max(heights[row], s.height());
        expanding |= item->expandingDirections();
    }
    m_cells.size = QSize(lineUp(widths, hs, &m_cells.columnX, &m_cells.columnWidth),
                         lineUp(heights, vs, &m_cells.rowY, &m_cells.rowHeight));
    m_cells.expanding = expanding;
    m_uniform = true;
    return true;
}

void TileGridLayout::invalidate()
{
    m_measured = false;
    m_placed = false;
    QGridLayout::invalidate();
}

void TileGridLayout::setGeometry(const QRect &rect)
{
    if (!measure()) {
        m_placed = false;
        QGridLayout::setGeometry(rect);
        return;
    }
    if (m_placed && rect == geometry())
        return;
    m_placed = true;
    const QRect aligned = alignmentRect(rect);
    const QMargins margins = contentsMargins();
    const QPoint origin = aligned.topLeft() + QPoint(margins.left(), margins.top());
    for (int i = 0; i < count(); ++i) {
        int row, column, rowSpan, columnSpan;
        getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        itemAt(i)->setGeometry(QRect(origin.x() + m_cells.columnX.at(column), origin.y() + m_cells.rowY.at(row),
                                     m_cells.columnWidth.at(column), m_cells.rowHeight.at(row)));
    }
    QLayout::setGeometry(rect);
}

QSize TileGridLayout::sizeHint() const
{
    if (!measure())
        return QGridLayout::sizeHint();
    const QMargins m = contentsMargins();
    return m_cells.size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize TileGridLayout::minimumSize() const
{
    return measure() ? sizeHint() : QGridLayout::minimumSize();
}

QSize TileGridLayout::maximumSize() const
{
    if (!measure())
        return QGridLayout::maximumSize();
    // Aligned both ways (else QGridLayout lays out): unbounded, as there.
    return QSize(QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX);
}

bool TileGridLayout::hasHeightForWidth() const
{
    // Fixed-size tiles are as tall at any width.
    return measure() ? false : QGridLayout::hasHeightForWidth();
}

int TileGridLayout::heightForWidth(int width) const
{
    return measure() ? -1 : QGridLayout::heightForWidth(width);
}

Qt::Orientations TileGridLayout::expandingDirections() const
{
    return measure() ? m_cells.expanding : QGridLayout::expandingDirections();
}
