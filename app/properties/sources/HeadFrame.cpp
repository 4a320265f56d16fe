/*
 * Works out rectangles for cutting a head photo from a camera view. A frame comes from a found
 * face or from the view's middle, and cropRect() then limits it to the view. The functions keep no
 * state.
 */
#include "properties/sources/HeadFrame.h"

namespace HeadFrame {

// Its sides are -1, so it is invalid yet differs from a default QRect(); aroundFace() answers it
// with a null rect.
QRect cascadeMissingMark() { return QRect(QPoint(-1, -1), QPoint(-3, -3)); }

bool isCascadeMissingMark(const QRect& rect) { return rect == cascadeMissingMark(); }

QRect aroundFace(const QRect& face, int itemWidth, int itemHeight)
{
    if (!face.isValid() || itemWidth == 0)
        return QRect();
    const int w = face.right() - face.left() + 1;
    // 64-bit product, so large sizes do not overflow before the division.
    const int h = static_cast<int>(qint64(w) * itemHeight / itemWidth);
    QRect frame;
    // A face from 50 to 149 has w = 100 and gives 0 to 199.
    frame.setLeft(face.left() + static_cast<int>(-0.5 * w));
    frame.setTop(face.top() + static_cast<int>(-0.6 * h));
    frame.setRight(face.right() + static_cast<int>(0.5 * w));
    frame.setBottom(face.top() + h - 1 + static_cast<int>(0.6 * h));
    return frame;
}

QRect centred(const QSize& view, int itemWidth, int itemHeight)
{
    if (itemWidth == 0)
        return QRect();
    const int width = static_cast<int>(0.5 * view.width());
    const int height = static_cast<int>(qint64(width) * itemHeight / itemWidth);
    QRect frame(0, 0, width, height);
    frame.moveCenter(QRect(QPoint(0, 0), QPoint(view.width() - 1, view.height() - 1)).center());
    return frame;
}

QRect cropRect(const QRect& frame, const QRect& view)
{
    if (frame.isNull() || frame.isEmpty())
        return view;
    // A frame wholly outside the view intersects to nothing and falls back to the view.
    const QRect clamped = frame.intersected(view);
    return clamped.isEmpty() ? view : clamped;
}

} // namespace HeadFrame
