#pragma once

#include <QColor>
#include <QImage>

// The background of one card face, copied whole by the background panel and
// its undo command.
struct CanvasBackground
{
    bool isColorMode = true;
    bool nFolder = true;
    QColor bgColor = Qt::white;
    QImage bgImg;
};
