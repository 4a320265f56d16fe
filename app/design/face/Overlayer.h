#pragma once

#include <QString>

#include "design/face/Canvas.h"

// One overlay layer of a face, drawn as a sheet over a faded picture of the
// scene below it and printed as a one-bit bitmap.
class Overlayer : public Canvas
{
    Q_OBJECT

public:
    explicit Overlayer(int layerType, QObject* parent = nullptr);
    ~Overlayer() override;

    QImage toImage() override;
    QImage toOverviewImage() override;
    QImage toThumbnail(const QSize& box) override;
    QBitmap toBitmap(const QSize& size) override;
    void refreshUnderLayerImage() override;
    void exportImage() override;

    // The layer at the size as a one-bit image, black on white; safe on a
    // worker thread (no pixmap). Leaves the scene rectangle at the size.
    QImage toMonoImage(const QSize& size);

    int layerType() const { return m_layerType; }
    int layerIndex() const { return m_layerIndex; }
    void setLayerIndex(int index) { m_layerIndex = index; }
    Canvas* underLayer() const { return m_underLayer; }
    void setUnderLayer(Canvas* scene);
    void clearUnderLayer() { m_underLayer = nullptr; }
    QImage underLayerImage() const { return m_underLayerImage; }

public Q_SLOTS:
    void onUnderLayerChanged();

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    // At the scene's size unless a box is given to fit it in.
    QImage renderPreview(bool square, const QSize& box = QSize());

    int m_layerType;
    Canvas* m_underLayer = nullptr;
    int m_layerIndex = 0;
};

// The layer-type letters: 1 "P", 2 "O", 3 "UV", 4 "H", 5 "I", 6 "S", 7 "F", 8 "W".
void initLayerTypeLetters();
QString layerLetterOfType(int type);
int layerTypeOfLetter(const QString& letter);
QString overlayerLetter(const Overlayer* layer);
