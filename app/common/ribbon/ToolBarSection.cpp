/*
 * Places buttons in a grid by means of a row and column cursor, with a thin line to the right. A
 * large button starts at the grid's right edge and puts the cursor back in the top row; small ones
 * advance the column, and newRow steps down.
 */
#include "common/ribbon/ToolBarSection.h"

#include "pavo/LenConverter.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

ToolBarSection::ToolBarSection(QWidget *parent, const QString &, const bool &whiteSeparator)
    : QWidget(parent)
    , whiteSeparator(whiteSeparator)
{
    setFixedHeight(LenConverter::iniRemToPx(69));
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(2, 0, 2, 0);
    outer->setSpacing(2);

    line = new QFrame(this);
    line->setFrameStyle(QFrame::VLine | QFrame::Plain);
    // Minimum and maximum both become 3 pixels, so neither the expanding policy nor the stretch
    // below can widen the line.
    line->setFixedWidth(3);
    line->setContentsMargins(0, 13, 0, 15);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    line->setStyleSheet(line->styleSheet()
                        + (whiteSeparator ? QStringLiteral("QFrame { color: #FFFFFF; }")
                                          : QStringLiteral("QFrame { color: #ECECEC; }")));

    auto *inner = new QVBoxLayout;
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    auto *gridContainer = new QWidget(this);
    grid = new QGridLayout(gridContainer);
    grid->setContentsMargins(2, 0, 2, 0);
    grid->setSpacing(0);
    inner->addWidget(gridContainer, 1);

    outer->addLayout(inner, 1);
    outer->addWidget(line, 1);
}

void ToolBarSection::applySectionSizePolicy(QWidget *widget, int kind)
{
    if (kind == 0 || kind == 1)
        widget->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding, QSizePolicy::DefaultType));
}

void ToolBarSection::addLargeButton(QWidget *widget, int kind)
{
    applySectionSizePolicy(widget, kind);
    // An empty grid already reports one column.
    const int column = grid->columnCount();
    // The first large button goes to column 1 and covers 1 and 2; the grid then reports 3 columns,
    // so the next one starts at 3.
    groupStartColumn = column;
    currentColumn = column;
    savedRow = currentRow;
    currentRow = 0;
    grid->addWidget(widget, 0, column, 2, 2);
    currentColumn = column + 2;
}

void ToolBarSection::addSmallButton(QWidget *widget, int kind, int columnSpan)
{
    applySectionSizePolicy(widget, kind);
    grid->addWidget(widget, currentRow, currentColumn, 1, columnSpan);
    currentColumn += columnSpan;
}

void ToolBarSection::newRow()
{
    savedRow += 1;
    currentRow = savedRow;
    // Counted over the whole grid: after a large button in columns 1 and 2 and a small one in 3
    // there are 4 columns, so the new row starts at 3.
    currentColumn = grid->columnCount() - 1;
}
