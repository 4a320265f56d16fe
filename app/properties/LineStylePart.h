#pragma once

#include <QColor>
#include <QPoint>

#include "properties/AbstractPart.h"

class PavoColorButton;
class PavoComboBox;
class PavoDoubleSpinbox;

// "Line Style": pen style, colour and width (mm) of one line or of every
// line of a selection.
class LineStylePart : public AbstractPart
{
    Q_OBJECT

public:
    explicit LineStylePart(bool expanded = false);

    void setObj(ScenixPrototype* object) override;
    void setObjs(const QVector<ScenixPrototype*>& objects) override;

    PavoComboBox* styleBox() const { return m_style; }
    PavoColorButton* colorButton() const { return m_color; }
    PavoDoubleSpinbox* widthBox() const { return m_width; }

Q_SIGNALS:
    void colorPopupRequest(PavoColorButton* colorButton, QPoint pos, QColor color);

private Q_SLOTS:
    void onLineStyleChanged();
    void onLineWidthChanged();
    void onLineColorChanged(QColor color);

private:
    void syncFromObj();

    PavoComboBox* m_style;
    PavoColorButton* m_color;
    PavoDoubleSpinbox* m_width;
};
