/*
 * Maps the outline to the scene before boxing it; a null item gives an empty rectangle.
 */
#include "design/face/SceneBounds.h"

#include <QGraphicsItem>
#include <QPainterPath>

QRectF itemSceneBoundingRect(const QGraphicsItem* item)
{
    if (!item)
        return QRectF();
    return item->mapToScene(item->shape()).boundingRect().normalized();
}
