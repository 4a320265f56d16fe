/*
 * Converts lengths by multiplying them with one process-wide pixels-per-rem value, which initRem()
 * or setRemScale() stores and the conversions read. They all end in iniRemToPx(), so rounding,
 * sign and clamping are decided there alone; the kit variants first multiply by 12. Changing the
 * scale notifies nobody, so pixel values already handed out stay as they were.
 */
#include "pavo/LenConverter.h"

#include <QGuiApplication>
#include <QScreen>

#include <atomic>
#include <cmath>

namespace {
std::atomic<double> pixelsPerRem{1.0};
}

void LenConverter::initRem()
{
    double scale = 1.0;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const double dpi = screen->logicalDotsPerInch();
            if (dpi > 0)
                scale = dpi / 96.0;
        }
    }
    // A screen that reports nonsense must not make every widget vanish or
    // fill the desktop.
    if (!(scale >= 0.5 && scale <= 8.0))
        scale = 1.0;
    pixelsPerRem = scale;
}

double LenConverter::remScale()
{
    return pixelsPerRem;
}

void LenConverter::setRemScale(double scale)
{
    // A rejected value leaves the previous scale in place. The 0.5 to 8 range of initRem() does
    // not apply here.
    if (scale > 0 && std::isfinite(scale))
        pixelsPerRem = scale;
}

int LenConverter::iniRemToPx(double rem)
{
    // Symmetric: -x gives minus the pixels of x, so negative margins keep
    // their size on every screen.
    const double px = std::fabs(rem) * pixelsPerRem;
    if (!(px > 0))   // zero and NaN
        return 0;
    // At scale 1.25, 14.04 rem is 17.55 px and gives 18. The cap comes before the cast, so
    // infinity or a huge length still fits an int.
    const int magnitude = px >= 1e9 ? 1000000000 : int(std::lround(px));
    return rem < 0 ? -magnitude : magnitude;
}

QSize LenConverter::iniRemToPxSz(double width, double height)
{
    return QSize(iniRemToPx(width), iniRemToPx(height));
}

QString LenConverter::iniRemToStrPx(double rem)
{
    return QString::number(iniRemToPx(rem));
}

int LenConverter::remToPx(double kitRem)
{
    return iniRemToPx(kitRem * 12.0);
}

QString LenConverter::remToStrPx(double kitRem)
{
    return QString::number(remToPx(kitRem));
}

namespace {
int g_deviceWidthOverride = 0;
}

void LenConverter::setDeviceWidth(int pixels)
{
    g_deviceWidthOverride = pixels > 0 ? pixels : 0;
}

int LenConverter::deviceWidth()
{
    if (g_deviceWidthOverride > 0)
        return g_deviceWidthOverride;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 0;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    // Geometry is in device-independent pixels: 1280 at a ratio of 1.5 gives 1920.
    return int(std::lround(screen->geometry().width() * screen->devicePixelRatio()));
}
