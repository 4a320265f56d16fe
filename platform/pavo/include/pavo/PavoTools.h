#pragma once

#include <QPixmap>
#include <QSize>

class QWidget;

// Font hinting used by every kit widget: none, so text looks the same at
// every scale.
class TypographyTool
{
public:
    static void setFontHint(QWidget *widget);
};

class IconTool
{
public:
    // A grey and white checker pattern for transparent areas; cell is the
    // side of one square in pixels.
    static QPixmap alphaTexture(int cell = 8);
};

namespace pavo {
// Fixed size in kit rem; a negative side is left as it is.
void setKitRemSize(QWidget *widget, double width, double height);
// Font pixel size in kit rem.
void setKitRemFont(QWidget *widget, double size);
} // namespace pavo
