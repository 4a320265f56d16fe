#pragma once

#include <QPoint>
#include <QString>

#include "printing/page/PopupWidget.h"

class QListWidget;
class QSlider;

// The zoom popup of the print page: the nine steps "20%" to "180%" beside a
// vertical slider whose value is 200 minus the step's percentage.
class ScaleSlider : public PopupWidget
{
    Q_OBJECT

public:
    explicit ScaleSlider(QWidget* parent = nullptr);

    // A step text to its slider value; any other text gives 100.
    static int scaleTextToValue(const QString& text);
    // A slider value to its list row: the step at the upper end of its band
    // of 20; values of 20 or less, and above 180, give the last row.
    static int sliderValueToRow(int value);

    void popupAt(const QPoint& globalPos);
    // Follows a zoom value of the card without asking for a zoom back.
    void setZoomValue(int value);

    QListWidget* stepList() const { return m_list; }
    QSlider* slider() const { return m_slider; }

Q_SIGNALS:
    void onchangedZoomValue(QString zoomValue);
    void onchangedZoomText(QString zoomText);

public Q_SLOTS:
    // Public: the shell hands a print tab's zoom value to it.
    void sliderValueChanged(int value);

private Q_SLOTS:
    void scaleTextChanged(QString text);

private:
    QListWidget* m_list;
    QSlider* m_slider;
};
