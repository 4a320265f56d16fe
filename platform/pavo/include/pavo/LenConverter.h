#pragma once

#include <QSize>
#include <QString>

// Turns rem lengths into device pixels. One rule for the whole program:
// 1 rem is one pixel at 96 logical dpi, scaled by the primary screen's
// logical dpi once initRem() has run (1.0 before, so sizes taken earlier,
// such as the splash screen's, are still usable). One kit rem is 12 rem.
// Results are whole and 0 for 0; a negative length gives minus the pixels
// of its magnitude.
class LenConverter
{
public:
    LenConverter() = delete;

    // Reads the screen's scale; call once after the application object
    // exists and before the main window is built.
    static void initRem();
    // Pixels per rem now in use.
    static double remScale();
    // For tests and for screens that change: set the scale directly.
    static void setRemScale(double pixelsPerRem);

    static int iniRemToPx(double rem);
    static QSize iniRemToPxSz(double width, double height);
    static QString iniRemToStrPx(double rem);

    static int remToPx(double kitRem);
    static QString remToStrPx(double kitRem);

    // Width of the primary screen in device pixels (0 without a screen),
    // or the width set with setDeviceWidth.
    static int deviceWidth();
    // For tests: pretend a screen of this width; 0 returns to the screen's.
    static void setDeviceWidth(int pixels);
};
