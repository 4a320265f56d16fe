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

// Whether the first cells of before are where they are in after.
bool keeps(const QVector<int> &before, const QVector<int> &after)
{
    return before.size() <= after.size() && std::equal(before.begin(), before.end(), after.begin());
}

void growTo(QVector<int> *sizes, int count)
{
    if (sizes->size() < count)
        sizes->insert(sizes->size(), count - sizes->size(), -1);
}
} // namespace

void TileGridLayout::forget() const
{
    m_measured = false;
    m_measuredCount = 0;
    m_placedCount = 0;
    m_firstWaiting = INT_MAX;
}

bool TileGridLayout::measure() const
{
    if (m_measured)
        return m_uniform;
    m_measured = true;
    const int hs = horizontalSpacing();
    const int vs = verticalSpacing();
    const Qt::Alignment a = alignment();
    const auto notUniform = [this] {
        forget();
        m_measured = true;
        m_uniform = false;
        return false;
    };
    // Mirrored, spacing per pair of controls, or a grid that stretches its
    // cells: QGridLayout's own way.
    if (hs < 0 || vs < 0 || !(a & Qt::AlignHorizontal_Mask) || !(a & Qt::AlignVertical_Mask) || !parentWidget() ||
        parentWidget()->layoutDirection() == Qt::RightToLeft)
        return notUniform();
    if (!m_uniform || m_measuredCount == 0) {
        forget();
        m_measured = true;
        m_cells = Cells();
    }
    const int rows = rowCount();
    const int columns = columnCount();
    // Rows and columns measured before keep their settings: setting one
    // invalidates the grid, which then measures every item again.
    for (int r = int(m_cells.heights.size()); r < rows; ++r)
        if (rowMinimumHeight(r) != 0 || rowStretch(r) != 0)
            return notUniform();
    for (int c = int(m_cells.widths.size()); c < columns; ++c)
        if (columnMinimumWidth(c) != 0 || columnStretch(c) != 0)
            return notUniform();
    growTo(&m_cells.widths, columns);
    growTo(&m_cells.heights, rows);
    // Items measured before only grow their cells when shown, so sizes are
    // taken up again from the first that waited.
    const int from = std::min(m_measuredCount, m_firstWaiting);
    m_firstWaiting = INT_MAX;
    for (int i = from; i < count(); ++i) {
        QLayoutItem *item = itemAt(i);
        const QWidget *w = item->widget();
        int row, column, rowSpan, columnSpan;
        getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (!w || rowSpan != 1 || columnSpan != 1 || w->minimumSize() != w->maximumSize())
            return notUniform();
        if (item->isEmpty()) {
            if (w->isHidden() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
                m_firstWaiting = std::min(m_firstWaiting, i);
            continue;
        }
        const QSize s = item->sizeHint();
        m_cells.widths[column] = std::max(m_cells.widths.at(column), s.width());
        m_cells.heights[row] = std::max(m_cells.heights.at(row), s.height());
        m_cells.expanding |= item->expandingDirections();
    }
    m_measuredCount = count();
    const Cells before = m_cells;
    m_cells.size = QSize(lineUp(m_cells.widths, hs, &m_cells.columnX, &m_cells.columnWidth),
                         lineUp(m_cells.heights, vs, &m_cells.rowY, &m_cells.rowHeight));
    // What was placed stays placed while its cells stay; items measured
    // again may have come into view.
    if (!keeps(before.columnX, m_cells.columnX) || !keeps(before.columnWidth, m_cells.columnWidth) ||
        !keeps(before.rowY, m_cells.rowY) || !keeps(before.rowHeight, m_cells.rowHeight))
        m_placedCount = 0;
    m_placedCount = std::min(m_placedCount, from);
    m_uniform = true;
    return true;
}

bool TileGridLayout::appendsQuietly() const
{
    return m_laidOut && m_uniform && m_measuredCount > 0 && isEnabled() && parentWidget();
}

void TileGridLayout::appendWidget(QWidget *widget, int row, int column, Qt::Alignment alignment)
{
    m_appending = appendsQuietly();
    addWidget(widget, row, column, alignment);
    if (m_appending && !m_layOutQueued) {
        // Shown later or never: placed once the event loop turns.
        m_layOutQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_layOutQueued = false;
                layOutAppended();
            },
            Qt::QueuedConnection);
    }
    m_appending = false;
}

void TileGridLayout::layOutAppended()
{
    if (!m_laidOut || m_measuredCount == 0) {
        // Something else changed since: the whole grid is laid out again
        // as usual.
        QGridLayout::invalidate();
        return;
    }
    const QSize before = m_cells.size;
    setGeometry(geometry());
    if (m_cells.size != before || !m_uniform)
        parentWidget()->updateGeometry();
}

void TileGridLayout::invalidate()
{
    // Activating the grid invalidates it first: the grid is only told of
    // appends once they are placed.
    if (m_appending) {
        m_measured = false;
        return;
    }
    forget();
    m_laidOut = false;
    QGridLayout::invalidate();
}

QLayoutItem *TileGridLayout::takeAt(int index)
{
    forget();
    m_laidOut = false;
    return QGridLayout::takeAt(index);
}

void TileGridLayout::setGeometry(const QRect &rect)
{
    if (!measure()) {
        m_laidOut = false;
        QGridLayout::setGeometry(rect);
        return;
    }
    const QRect aligned = alignmentRect(rect);
    const QMargins margins = contentsMargins();
    const QPoint origin = aligned.topLeft() + QPoint(margins.left(), margins.top());
    if (origin != m_placedOrigin) {
        m_placedOrigin = origin;
        m_placedCount = 0;
    }
    for (int i = m_placedCount; i < count(); ++i) {
        int row, column, rowSpan, columnSpan;
        getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        itemAt(i)->setGeometry(QRect(origin.x() + m_cells.columnX.at(column), origin.y() + m_cells.rowY.at(row),
                                     m_cells.columnWidth.at(column), m_cells.rowHeight.at(row)));
    }
    m_placedCount = count();
    m_laidOut = true;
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
