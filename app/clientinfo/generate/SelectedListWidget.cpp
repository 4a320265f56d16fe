#include "clientinfo/generate/SelectedListWidget.h"

#include "common/style/StyleSheets.h"

#include "pavo/LenConverter.h"

SelectedListWidget::SelectedListWidget(bool multiSelection, double width, double height, QWidget *parent)
    : QListWidget(parent)
{
    QFont f = font();
    f.setPixelSize(LenConverter::iniRemToPx(14));
    setFont(f);
    applyListWidgetStyle(this, QStringLiteral("1"), 16);
    applyFontHinting(this);
    if (multiSelection)
        setSelectionMode(QAbstractItemView::MultiSelection);
    setFixedSize(LenConverter::iniRemToPxSz(width, height));
}
