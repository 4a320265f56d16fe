#pragma once
#include <QtGlobal>

// Most corners a polygon outline is drawn with. A count read from a damaged
// document must not exhaust memory; at card sizes this many corners already
// draw a circle, so nothing visible is lost.
inline int drawableCorners(int n)
{
    return qMin(n, 10000);
}
