#pragma once

#include <QRect>
#include <QSize>

// The frame the camera view cuts the head photo with. Item width and
// height are the picture item's, in whole units; a zero item width gives no
// frame.
namespace HeadFrame {
// The detector's answer when its cascade file could not be loaded.
QRect cascadeMissingMark();
bool isCascadeMissingMark(const QRect& rect);
// Around a found face: about twice its width, 0.6 of the item-shaped height
// above and below. Not limited to the view. An invalid face gives a null rect.
QRect aroundFace(const QRect& face, int itemWidth, int itemHeight);
// Detection off: half the view wide, item-shaped, centred.
QRect centred(const QSize& view, int itemWidth, int itemHeight);
// What capture copies: the frame clamped to the view, or the whole view for
// a null or empty frame.
QRect cropRect(const QRect& frame, const QRect& view);
} // namespace HeadFrame
