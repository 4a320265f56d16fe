/*
 * Lets the user pick a unit and passes the choice on as a signal. A change of index reaches
 * changBoxUnit, which stores the unit before it emits unitChanged, so a receiver that asks
 * isMillimetre gets the new answer.
 */
#include "design/view/QtCornerBox.h"

#include <QListView>

#include "common/style/StyleSheets.h"

QtCornerBox::QtCornerBox(QWidget* parent)
    : QComboBox(parent)
{
    // Qt holds a widget to its minimum and maximum size, so the box stays 60 by 25 even when a
    // setGeometry call asks for another width.
    setFixedSize(60, 25);
    addItem(QStringLiteral("mm"));
    addItem(QStringLiteral("inch"));
    auto* list = new QListView(this);
    setView(list);
    applyFontHinting(list);
    m_isMM = 1;
    setStyleSheet(QStringLiteral(
        "QComboBox{font-size:14px;color:#08a174;border:1px solid rgba(255,255,255,0);"
        "background:rgba(255,255,255,0);border-radius:4px;padding-left:0px;}"
        "QComboBox:hover{color:#13b585;}"
        "QComboBox:pressed{color:#13b585;}"
        "QComboBox:focus{border:1px solid transparent;}"
        "QComboBox:on{border:1px solid transparent;}"
        "QComboBox::drop-down{border:none;width:10px;margin-right:15px;}"
        "QComboBox::down-arrow{image:url(:/common/Images/Commen_Triangle_Down.svg);}"
        "QComboBox::down-arrow:hover{image:url(:/common/Images/Commen_Triangle_Down_Hover.svg);}"
        "QComboBox::down-arrow:pressed{image:url(:/common/Images/Commen_Triangle_Down_Press.svg);}"
        "QComboBox QAbstractItemView::item{min-height:20px;}"
        "QComboBox QAbstractItemView::item:hover{background:#f8f8f8;}"
        "QComboBox QAbstractItemView::item:selected{background:#ceede4;}"));
    applyFontHinting(this);
    // Connected after the items are added, because adding the first one already moves the index
    // from -1 to 0.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &QtCornerBox::changBoxUnit);
}

void QtCornerBox::changBoxUnit(int index)
{
    // Another index, such as -1 for no selection, keeps the unit but still emits.
    if (index == 0)
        m_isMM = 1;
    else if (index == 1)
        m_isMM = 0;
    emit unitChanged(m_isMM != 0);
}
