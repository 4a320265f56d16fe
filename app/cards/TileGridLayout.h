#pragma once

#include <QGridLayout>
#include <QPoint>
#include <QVector>
#include <QWidget>

#include <climits>

// The grid of a card page: places its tiles where a QGridLayout does, but
// when every item is a widget of fixed size in a cell of its own (the tiles
// are), it takes each item's size once and asks nothing of the tiles' own
// layouts. Tiles added with appendWidget and shown with showAppended are
// measured and placed alone: what was placed before stays where it is
// unless its row or column changed, so a page that grows by a few tiles a
// turn lays out only those. Any other change measures and places the whole
// grid again; any other content is laid out by QGridLayout itself.
class TileGridLayout : public QGridLayout
{
public:
    using QGridLayout::QGridLayout;

    // addWidget, keeping what was measured and placed before: the grid is
    // not laid out again, only the widgets appended are placed, by
    // showAppended or at the next turn of the event loop.
    void appendWidget(QWidget *widget, int row, int column, Qt::Alignment alignment = Qt::Alignment());
    // Shows widgets appended and not shown yet, without laying the grid out
    // for each, then places them.
    template <typename Widgets>
    void showAppended(const Widgets &widgets)
    {
        bool onlyNew = true;
        for (QWidget *w : widgets)
            onlyNew = onlyNew && !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide));
        const bool enabled = isEnabled();
        const bool quiet = onlyNew && appendsQuietly();
        setEnabled(false);
        m_appending = quiet;
        for (QWidget *w : widgets)
            w->show();
        m_appending = false;
        setEnabled(enabled);
        if (quiet)
            layOutAppended();
    }

    void setGeometry(const QRect &rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    Qt::Orientations expandingDirections() const override;
    void invalidate() override;
    QLayoutItem *takeAt(int index) override;

private:
    // Takes in the items not measured yet; false when the content is not
    // all fixed-size widgets in single cells.
    bool measure() const;
    void forget() const;
    // Whether appending now can keep what was placed: the grid was laid out
    // and nothing else changed since.
    bool appendsQuietly() const;
    // Places what was appended and lets the container know its new size.
    void layOutAppended();

    struct Cells
    {
        // The largest item of each column and row, -1 where none shows.
        QVector<int> widths, heights;
        // Offsets and lengths inside the margins.
        QVector<int> columnX, columnWidth, rowY, rowHeight;
        QSize size;
        Qt::Orientations expanding;
    };
    mutable Cells m_cells;
    // Nothing was added or changed since the last measure.
    mutable bool m_measured = false;
    mutable bool m_uniform = false;
    // Items before this are in m_cells.
    mutable int m_measuredCount = 0;
    // The first item measured while its widget waited to be shown (taken as
    // empty, as QGridLayout does): measured again from there once shown.
    mutable int m_firstWaiting = INT_MAX;
    // Items before this are placed from m_placedOrigin in their cells.
    mutable int m_placedCount = 0;
    QPoint m_placedOrigin;
    // Placed at least once since the grid last changed other than by appending.
    bool m_laidOut = false;
    // The invalidations now come from appending or showing what was
    // appended; they lay nothing out.
    bool m_appending = false;
    bool m_layOutQueued = false;
};
