// Scene helpers shared by the card-object tests and benchmarks.
#pragma once

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QString>

#include "scenix/canvasfactory.h"
#include "scenix/scenixtext.h"

namespace scenefixture {

// The scene's top-left area of the given size, on white.
inline QImage render(QGraphicsScene& scene, const QSize& size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    scene.render(&p, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    return img;
}

// A single-line "Arial" text fitted to its content at ratio (mm per pixel),
// as the design page makes one.
inline ScenixText* fittedText(QGraphicsScene& scene, const QString& content, double pt, double ratio)
{
    auto* t = static_cast<ScenixText*>(CanvasFactory::factory(OBJ_TEXT, SHAPE_SIMPLE_TEXT));
    scene.addItem(t);
    t->updateRatio(ratio);
    t->setFontFamily(QStringLiteral("Arial"));
    t->setFontPtSz(pt);
    t->setFontText(content);
    t->syncFontPixSz();
    // The refresh sizes the box before it renews the content, so the content
    // goes first, as the host does after an edit.
    t->updateContentTextDsp();
    t->updateTextAll();
    t->setPhyWidth(t->pxToPhy(t->width()));
    return t;
}

} // namespace scenefixture
