#include "pavo/PavoTools.h"

#include "pavo/LenConverter.h"

#include <QFont>
#include <QPainter>
#include <QWidget>

void TypographyTool::setFontHint(QWidget *widget)
{
    if (!widget)
        return;
    QFont font = widget->font();
    font.setHintingPreference(QFont::PreferNoHinting);
    widget->setFont(font);
}

QPixmap IconTool::alphaTexture(int cell)
{
    if (cell < 1)
        cell = 1;
    QPixmap pixmap(cell * 2, cell * 2);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    const QColor grey(0xcc, 0xcc, 0xcc);
    painter.fillRect(0, 0, cell, cell, grey);
    painter.fillRect(cell, cell, cell, cell, grey);
    return pixmap;
}

namespace pavo {
void setKitRemSize(QWidget *widget, double width, double height)
{
    if (width >= 0)
        widget->setFixedWidth(LenConverter::remToPx(width));
    if (height >= 0)
        widget->setFixedHeight(LenConverter::remToPx(height));
}

void setKitRemFont(QWidget *widget, double size)
{
    QFont font = widget->font();
    const int px = LenConverter::remToPx(size);
    if (px > 0)
        font.setPixelSize(px);
    font.setHintingPreference(QFont::PreferNoHinting);
    widget->setFont(font);
}
} // namespace pavo
