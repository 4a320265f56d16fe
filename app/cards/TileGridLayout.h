#pragma once

#include <QGridLayout>
#include <QVector>

// The grid of a card page: places its tiles where a QGridLayout does, but
// when every item is a widget of fixed size in a cell of its own (the tiles
// are), it takes each item's size once per change and asks nothing of the
// tiles' own layouts, so ten thousand tiles lay out in a few milliseconds.
// Any other content is laid out by QGridLayout itself.
class TileGridLayout : public QGridLayout
{
public:
    using QGridLayout::QGridLayout;

    void setGeometry(const QRect &rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    Qt::Orientations expandingDirections() const override;
    void invalidate() override;

private:
    // The cells' sizes and offsets inside the margins; false when the
    // content is not all fixed-size widgets in single cells.
    bool measure() const;

    struct Cells
    {
        QVector<int> columnX, columnWidth, rowY, rowHeight;
        QSize size;
        Qt::Orientations expanding;
    };
    mutable Cells m_cells;
    mutable bool m_measured = false;
    mutable bool m_uniform = false;
    bool m_placed = false;
};
