/*
 * Builds ribbon sections from a grid layout and places buttons in them from left to right. The
 * position of the next button is kept in dynamic properties of the section, so the maker has no
 * state of its own and one maker can fill several sections in turn. A section must come from
 * createSection(), which installs the grid the other methods expect.
 */
#include "cards/PlainRibbonPartMaker.h"

#include "common/style/StyleSheets.h"
#include "pavo/LenConverter.h"

#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVariant>

namespace {
// Where the next button goes: kept on the section itself.
const char rowProperty[] = "ribbonRow";
const char columnProperty[] = "ribbonColumn";
// The column where the current block of small buttons begins; newRow() returns to it.
const char groupColumnProperty[] = "ribbonGroupColumn";

// Gives null for a widget without a grid layout, and the callers use the result unchecked.
QGridLayout *gridOf(QWidget *section)
{
    return qobject_cast<QGridLayout *>(section->layout());
}
// A property that was never set reads as 0, the same as the start value.
int property(QWidget *section, const char *name)
{
    return section->property(name).toInt();
}
} // namespace

QWidget *PlainRibbonPartMaker::createSection()
{
    auto *section = new QWidget;
    auto *grid = new QGridLayout(section);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    section->setProperty(rowProperty, 0);
    section->setProperty(columnProperty, 0);
    section->setProperty(groupColumnProperty, 0);
    return section;
}

// Places the button across two rows and two columns from the top row, then starts a new block to
// its right. In a fresh section it covers columns 0 and 1, and both the next column and the block
// start become 2.
void PlainRibbonPartMaker::addLargeButton(QWidget *section, QWidget *button)
{
    const int column = property(section, columnProperty);
    gridOf(section)->addWidget(button, 0, column, 2, 2);
    section->setProperty(rowProperty, 0);
    section->setProperty(columnProperty, column + 2);
    section->setProperty(groupColumnProperty, column + 2);
}

// Takes one cell and moves one column on. After one large button in a fresh section, two small
// ones go to row 0, columns 2 and 3.
void PlainRibbonPartMaker::addSmallButton(QWidget *section, QWidget *button)
{
    const int row = property(section, rowProperty);
    const int column = property(section, columnProperty);
    gridOf(section)->addWidget(button, row, column, 1, 1);
    section->setProperty(columnProperty, column + 1);
}

// Goes one row down and back to the start of the block, not to column 0, which a large button may
// occupy. In the example of columns 2 and 3, the next small button lands in row 1, column 2.
void PlainRibbonPartMaker::newRow(QWidget *section)
{
    section->setProperty(rowProperty, property(section, rowProperty) + 1);
    section->setProperty(columnProperty, property(section, groupColumnProperty));
}

// The icon stands above the text. Sizes are given in rem and converted here, and the font size
// goes into the style sheet as a pixel value. The button has no parent until it is added to a
// section.
QAbstractButton *PlainRibbonPartMaker::createToolButton(const QIcon &icon, const QString &text,
                                                        const QString &toolTip, const QSize &size,
                                                        const QSize &iconSize, int fontSize)
{
    auto *button = new QToolButton;
    button->setIcon(icon);
    button->setText(text);
    button->setToolTip(toolTip);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setCheckable(false);
    button->setStyleSheet(QStringLiteral("QToolButton{background: #FFFFFF; border: none; color:#404040;font-size:") +
                          LenConverter::iniRemToStrPx(fontSize) +
                          QStringLiteral("px;}QToolButton:hover{ background: #ddf6ef;}"));
    applyFontHinting(button);
    button->setFixedSize(LenConverter::iniRemToPxSz(size.width(), size.height()));
    button->setIconSize(LenConverter::iniRemToPxSz(iconSize.width(), iconSize.height()));
    return button;
}

// Has no font size parameter, so the sheet sets colours and border only.
QAbstractButton *PlainRibbonPartMaker::createPushButton(const QIcon &icon, const QString &text,
                                                        const QString &toolTip, const QSize &size,
                                                        const QSize &iconSize)
{
    auto *button = new QPushButton(icon, text);
    button->setToolTip(toolTip);
    button->setStyleSheet(QStringLiteral("QPushButton{background: white;border: none; color: #404040;}"
                                         "QPushButton:hover{ background: #ddf6ef;}"));
    applyFontHinting(button);
    button->setFixedSize(LenConverter::iniRemToPxSz(size.width(), size.height()));
    button->setIconSize(LenConverter::iniRemToPxSz(iconSize.width(), iconSize.height()));
    return button;
}
