#include "pavo/PavoLabel.h"

#include "pavo/LenConverter.h"
#include "pavo/PavoTools.h"

PavoLabel::PavoLabel(const QString &text, int type, QWidget *parent)
    : QLabel(text, parent)
    , labelType(type)
    , textColor(type == 1 ? QStringLiteral("#909090") : QStringLiteral("#595959"))
    , fontSize(type == 1 ? 1.0 : 1.17)
{
    TypographyTool::setFontHint(this);
    restyle();
}

void PavoLabel::setRemWidth(double width) { pavo::setKitRemSize(this, width, -1); }
void PavoLabel::setRemHeight(double height) { pavo::setKitRemSize(this, -1, height); }
void PavoLabel::setRemSize(double width, double height) { pavo::setKitRemSize(this, width, height); }

void PavoLabel::setFontRemSz(double size)
{
    fontSize = size;
    restyle();
}

void PavoLabel::setTextColor(const QString &color)
{
    textColor = color;
    restyle();
}

void PavoLabel::restyle()
{
    setStyleSheet(QStringLiteral("QLabel{font-size: %1px; color: %2;}")
                      .arg(LenConverter::remToStrPx(fontSize), textColor));
}
