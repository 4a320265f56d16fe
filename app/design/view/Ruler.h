#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <QWidget>

class CanvasView;

// The steps a ruler may use: sixteen lengths in scene units and five
// subdivisions, for millimetres or inches at a scale.
struct RulerSteps
{
    double lengths[16] = {};
    int subdivisions[5] = {1, 5, 10, 50, 100};

    static RulerSteps millimetres(double scale);
    static RulerSteps inches(double scale);
};

// One tick of a ruler: its pixel position along the ruler, its length
// across it, and its label (empty when it has none).
struct RulerTick
{
    int position = 0;
    int length = 0;
    QString label;
    bool operator==(const RulerTick& o) const
    {
        return position == o.position && length == o.length && label == o.label;
    }
};

// What the ruler draws for a visible range, as a pure function: the length
// and thickness of the ruler in pixels, the range in scene units, the
// maximum size, the font height and the unit (0 mm, 1 inch) with the card
// and scene extents along the ruler.
struct RulerLayout
{
    double lower = 0;
    double upper = 0;
    double maxSize = 0;
    int length = 0;
    int thickness = 0;
    int fontHeight = 0;
    int unit = 0;
    double cardExtent = 0;
    double sceneExtent = 0;
};
QVector<RulerTick> rulerTicks(const RulerLayout& layout, const RulerSteps& steps);
QString rulerLabel(int value, int unit, double cardExtent, double sceneExtent);

// A ruler along the top (orientation 1) or the left edge of the design view.
class Ruler : public QWidget
{
    Q_OBJECT

public:
    Ruler(int orientation, CanvasView* view, QWidget* parent = nullptr, double scale = 1.0);

    void setRange(double lower, double upper, double maxSize);
    void setSizes(const QSizeF& cardSizeMm, const QSizeF& sceneSize);
    void setScale(double scale);
    void rebuildSteps();
    void setObjMarks(const QList<QPointF>& topLeft, const QList<QPointF>& bottomLeft,
                     const QList<QPointF>& topLeft2, const QList<QPointF>& bottomRight);

    int unit() const { return m_unit; }
    double scale() const { return m_scale; }
    RulerSteps currentSteps() const { return m_steps; }
    // The ticks that paintEvent draws now.
    QVector<RulerTick> currentTicks() const;
    bool isHorizontal() const { return m_orientation == 1; }
    int markCount() const { return m_topLeft.size(); }

public Q_SLOTS:
    void changeUint(bool isMM);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RulerLayout layout() const;
    void drawObjMarks(QPainter& painter);

    int m_orientation;
    QList<QPointF> m_topLeft;
    QList<QPointF> m_bottomLeft;
    QList<QPointF> m_topLeft2;
    QList<QPointF> m_bottomRight;
    QColor m_background = QColor(QStringLiteral("#FFFFFF"));
    CanvasView* m_view;
    RulerSteps m_mmSteps;
    RulerSteps m_inchSteps;
    RulerSteps m_steps;
    double m_lower = 0;
    double m_upper = 0;
    double m_maxSize = 0;
    int m_unit = 0;
    QSizeF m_cardSize;
    QSizeF m_sceneSize;
    double m_scale;
};
