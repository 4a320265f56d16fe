#pragma once

#include <QRectF>

class QGraphicsItem;

// The scene box around an item's outline: for a turned object, the upright
// box around the turned shape rather than its own rectangle.
QRectF itemSceneBoundingRect(const QGraphicsItem* item);
