/*
 * Draws an overlay layer as a sheet and renders it to colour previews, one-bit images and exported
 * files. A change in the scene below leads to a new picture of it, which drawBackground paints
 * faded beneath the layer's own objects. The renderers steer drawBackground through
 * m_squareCorners and switch m_isOversize off while they paint, so both are shared state that is
 * put back afterwards. One-bit output also resizes the scene to the target pixels, and exportImage
 * restores the layout once it has its bitmap.
 */
#include "design/face/Overlayer.h"

#include <QMap>
#include <QPainter>
#include <QtMath>

#include "common/settings/ConfigSettings.h"
#include "design/face/ObjManage.h"

namespace {

// A local static, so the map exists from the first call on, whatever order other statics are built
// in.
QMap<int, QString>& layerLetters()
{
    static QMap<int, QString> letters;
    return letters;
}

QString layerFilter()
{
    return Overlayer::tr("All Supported Formats(*.bmp *.png *.jpg)") + QStringLiteral(";;BMP Files(*.bmp)")
           + QStringLiteral(";;PNG Files(*.png)") + QStringLiteral(";;JPG FIles(*.jpg)");
}

}

void initLayerTypeLetters()
{
    QMap<int, QString>& letters = layerLetters();
    letters.clear();
    letters.insert(1, QStringLiteral("P"));
    letters.insert(2, QStringLiteral("O"));
    letters.insert(3, QStringLiteral("UV"));
    letters.insert(4, QStringLiteral("H"));
    letters.insert(5, QStringLiteral("I"));
    letters.insert(6, QStringLiteral("S"));
    letters.insert(7, QStringLiteral("F"));
    letters.insert(8, QStringLiteral("W"));
}

// The table is also filled on first use, so a lookup made before start-up
// has run still finds the letters.
static const QMap<int, QString>& filledLetters()
{
    if (layerLetters().isEmpty())
        initLayerTypeLetters();
    return layerLetters();
}

// A type that is not in the table gives an empty string.
QString layerLetterOfType(int type)
{
    return filledLetters().value(type);
}

// The match is exact, case included: "UV" gives 3, while "uv" gives 0, which is no type in the
// table.
int layerTypeOfLetter(const QString& letter)
{
    const QMap<int, QString>& letters = filledLetters();
    for (auto it = letters.cbegin(); it != letters.cend(); ++it) {
        if (it.value() == letter)
            return it.key();
    }
    return 0;
}

QString overlayerLetter(const Overlayer* layer)
{
    return layer ? layerLetterOfType(layer->layerType()) : QString();
}

Overlayer::Overlayer(int layerType, QObject* parent) : Canvas(parent), m_layerType(layerType)
{
    m_isSelected = false;
    m_objManage->setIsOverlayer(true);
}

Overlayer::~Overlayer() = default;

void Overlayer::setUnderLayer(Canvas* scene)
{
    // The old scene is disconnected while the pointer still names it; otherwise its changes would
    // go on refreshing this layer.
    if (m_underLayer)
        disconnect(m_underLayer, &QGraphicsScene::changed, this, &Overlayer::onUnderLayerChanged);
    m_underLayer = scene;
    if (m_underLayer)
        connect(m_underLayer, &QGraphicsScene::changed, this, &Overlayer::onUnderLayerChanged);
}

void Overlayer::onUnderLayerChanged()
{
    // A layer shown in no view skips the render and keeps its old picture until the next refresh.
    if (!views().isEmpty())
        refreshUnderLayerImage();
}

void Overlayer::refreshUnderLayerImage()
{
    if (!m_underLayer) {
        // Dropping the old picture makes drawBackground paint the sheet without one.
        m_underLayerImage = QImage();
        return;
    }
    m_underLayerImage = m_underLayer->toImage();
    if (m_underLayerImage.isNull())
        return;
    const QImage again = m_underLayer->toImage();
    QPainter painter(&m_underLayerImage);
    painter.setOpacity(0.4);
    painter.drawImage(QRectF(m_underLayerImage.rect()), again, QRectF(again.rect()));
}

void Overlayer::drawBackground(QPainter* painter, const QRectF&)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(m_bgColor, Qt::SolidPattern));
    // A square sheet is the bare background colour. The grey frame and the faded picture belong to
    // the other branch, which keeps them out of overview and one-bit images.
    if (m_squareCorners) {
        painter->drawRect(sceneRect());
    } else {
        painter->setPen(QPen(QColor(QStringLiteral("#7f7f7f")), 2));
        painter->drawRect(sceneRect());
        if (!m_underLayerImage.isNull()) {
            painter->setOpacity(0.4);
            painter->drawImage(sceneRect(), m_underLayerImage, QRectF(m_underLayerImage.rect()));
        }
    }
    painter->restore();
}

QImage Overlayer::renderPreview(bool square, const QSize& box)
{
    const QRectF s = sceneRect();
    QSize size(qRound(s.width()), qRound(s.height()));
    // A default QSize is invalid and stands for the scene's own size, while a 0 by 0 box is valid
    // but empty and gives a null image. A 1000 by 2 scene in a 100 by 100 box scales to 100 by 0,
    // which expandedTo lifts to 100 by 1.
    if (box.isValid()) {
        if (size.isEmpty() || box.isEmpty())
            return QImage();
        size = size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    }
    QImage image(size, QImage::Format_RGB888);
    if (image.isNull())
        return image;
    image.fill(QColor(255, 255, 255, 0));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (box.isValid())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool oversize = m_isOversize;
    m_isOversize = false;
    m_squareCorners = square;
    setItemsVisible(m_isVisible);
    renderCard(&painter, QRectF(image.rect()), s, Qt::KeepAspectRatio);
    painter.end();
    m_isOversize = oversize;
    m_squareCorners = false;
    return image;
}

QImage Overlayer::toImage()
{
    return renderPreview(false);
}

QImage Overlayer::toThumbnail(const QSize& box) { return renderPreview(false, box); }

QImage Overlayer::toOverviewImage()
{
    return renderPreview(true);
}

QImage Overlayer::toMonoImage(const QSize& size)
{
    if (size.isEmpty())
        return QImage();
    const bool oversize = m_isOversize;
    m_isOversize = false;
    m_squareCorners = true;
    // Painted in colour and reduced to one bit afterwards: a painter cannot
    // draw on a one-bit image.
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255, 255));
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.setPen(Qt::NoPen);
        // The scene takes the pixel size as its rectangle and the objects are laid out again for
        // it, so source and target rectangles match one to one.
        setSceneRect(0, 0, size.width(), size.height());
        m_objManage->refreshItemsGeometry();
        renderCard(&painter, QRectF(0, 0, size.width(), size.height()), sceneRect(), Qt::KeepAspectRatio);
    }
    m_squareCorners = false;
    m_isOversize = oversize;
    return image.convertToFormat(QImage::Format_Mono, Qt::DiffuseAlphaDither);
}

// QBitmap is a pixmap type and so belongs on the GUI thread. Like toMonoImage, this leaves the
// scene rectangle at the given size.
QBitmap Overlayer::toBitmap(const QSize& size)
{
    const QImage mono = toMonoImage(size);
    if (mono.isNull())
        return QBitmap();
    return QBitmap::fromImage(mono, Qt::DiffuseAlphaDither);
}

void Overlayer::exportImage()
{
    const int printerDpi = emit currentPrinterResolution();
    int dpi = 0;
    if (!m_prompts->chooseResolution(printerDpi, &dpi) || dpi <= 0)
        return;
    // Millimetres become inches, then pixels, with the fraction cut off: 85.6 by 54 mm at 300 dpi
    // gives 1011 by 637.
    const QSize size(int(dpi * m_cardSize.width() / 25.4), int(dpi * m_cardSize.height() / 25.4));
    if (size.isEmpty())
        return;
    const QString name = m_prompts->saveFileName(tr("Save Image"), programSettings.dirBrowseImg, layerFilter());
    if (name.isEmpty())
        return;
    programSettings.dirBrowseImg = name;
    m_squareCorners = true;
    // Taken before toBitmap, which overwrites the scene rectangle.
    const QRectF oldRect = sceneRect();
    const QBitmap bitmap = toBitmap(size);
    // The export leaves the layer laid out as it was on screen.
    setSceneRect(oldRect);
    m_objManage->refreshItemsGeometry();
    bitmap.save(name);
    m_squareCorners = false;
}
