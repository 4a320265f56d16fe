/*
 * Declares the panel part that edits an object's outline and shape. Objects come in one at a time
 * through setObj or several at once through setObjs, both overrides of AbstractPart. Of the
 * private slots only onOutlineColorChanged receives a value; the others just learn that something
 * changed. A wish for the colour popup leaves the part as the signal colorPopupRequest, which
 * carries the button, the position and a colour.
 */
#pragma once

#include <QColor>
#include <QPoint>

#include "properties/AbstractPart.h"

// The widgets appear here only as pointers, so these declarations are enough. Code that calls a
// widget through a getter must include that widget's own header.
class PavoButton;
class PavoColorButton;
class PavoComboBox;
class PavoDoubleSpinbox;
class PavoLabel;
class PavoSpinbox;
class QButtonGroup;

// "Outline and Shape": outline style, colour and width (mm), and the
// outline shape (rectangle, rounded rectangle, ellipse, regular polygon)
// with its parameters.
class OutlineAndShapePart : public AbstractPart
{
    Q_OBJECT

public:
    explicit OutlineAndShapePart(bool expanded = false);

    void setObj(ScenixPrototype* object) override;
    void setObjs(const QVector<ScenixPrototype*>& objects) override;
    void syncFromObj();

    // The getters hand out the part's own widgets, so a change made through them changes what the
    // panel shows.
    PavoComboBox* outlineStyleBox() const { return m_style; }
    PavoColorButton* outlineColorButton() const { return m_color; }
    PavoDoubleSpinbox* outlineWidthBox() const { return m_width; }
    PavoButton* rectButton() const { return m_rect; }
    PavoButton* roundedRectButton() const { return m_rounded; }
    PavoButton* ellipseButton() const { return m_ellipse; }
    PavoButton* polygonButton() const { return m_polygon; }
    PavoDoubleSpinbox* xRadiusBox() const { return m_xRadius; }
    PavoDoubleSpinbox* yRadiusBox() const { return m_yRadius; }
    PavoSpinbox* edgeBox() const { return m_edge; }
    PavoSpinbox* startAngleBox() const { return m_startAngle; }
    PavoLabel* paramLabel() const { return m_paramLabel; }
    PavoLabel* firstParamCaption() const { return m_firstCaption; }
    PavoLabel* secondParamCaption() const { return m_secondCaption; }

Q_SIGNALS:
    void colorPopupRequest(PavoColorButton* colorButton, QPoint pos, QColor color);

private Q_SLOTS:
    void onLineStyleChanged();
    void onLineWidthChanged();
    void onOutlineColorChanged(QColor color);
    void onShapeSelected();
    void onXRadiusChanged();
    void onYRadiusChanged();
    void onEdgeNumChanged();
    void onStartAngleChanged();

private:
    PavoButton* createShapeButton(const QString& iconPath);
    void buildOutlineSection();
    void buildShapeSection();
    void blockWidgetSignals(bool block);
    void applyShapeLayout(int shape);
    void pushRadius();

    // None of these pointers has a starting value here, so the constructor must set each one
    // before anything reads it.
    PavoComboBox* m_style;
    PavoColorButton* m_color;
    PavoDoubleSpinbox* m_width;
    QButtonGroup* m_shapeGroup;
    PavoButton* m_rect;
    PavoButton* m_rounded;
    PavoButton* m_ellipse;
    PavoButton* m_polygon;
    PavoLabel* m_paramLabel;
    PavoDoubleSpinbox* m_xRadius;
    PavoDoubleSpinbox* m_yRadius;
    PavoSpinbox* m_edge;
    PavoSpinbox* m_startAngle;
    PavoLabel* m_firstCaption;
    PavoLabel* m_secondCaption;
};
