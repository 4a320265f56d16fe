#pragma once
#include <QPointF>
#include <QtGlobal>

// Integer geometry from stored values. A value read from a damaged document
// can lie far outside int; these saturate instead of overflowing, and give
// the usual result for every value a card can hold.

inline double clampForInt(double v)
{
    if (v != v)
        return 0;
    return qBound(-2147483000.0, v, 2147483000.0);
}

// qRound, saturated.
inline int roundToInt(double v)
{
    return qRound(clampForInt(v));
}

// Truncation toward zero, saturated.
inline int truncToInt(double v)
{
    return static_cast<int>(clampForInt(v));
}

// Most corners a polygon outline is drawn with. A count read from a damaged
// document must not exhaust memory; at card sizes this many corners already
// draw a circle, so nothing visible is lost.
inline int drawableCorners(int n)
{
    return qMin(n, 10000);
}

// Radial gradients: the raster engine reads outside its colour table when a
// centre, focal point or radius is not finite or astronomically large. Such
// values draw as the nearest ones it can take; a card is a few thousand
// pixels wide, so every real gradient is drawn unchanged.
inline double gradientCoord(double v)
{
    if (v != v)
        return 0;
    return qBound(-1.0e7, v, 1.0e7);
}

inline QPointF gradientPoint(const QPointF& p)
{
    return QPointF(gradientCoord(p.x()), gradientCoord(p.y()));
}
