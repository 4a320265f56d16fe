#pragma once

#include <QString>

#include "common/dialogs/MenuSignalType.h"
#include "design/widgets/ZoomBarPanel.h"

class QPushButton;
class ScaleSlider;

// The tool bar along the bottom of the print page: Design, Save, Save As,
// the zoom buttons and the zoom text that opens the zoom slider. It acts
// on nothing itself: it sends command codes and zoom steps.
class BottomToolPagePrint : public ZoomBarPanel
{
    Q_OBJECT

public:
    enum Command { Design = 78, ZoomIn = 79, ZoomOut = 80, Save = 89, SaveAs = 90 };

    explicit BottomToolPagePrint(QWidget* parent = nullptr);

    void setSaveButtonVisible(bool visible);
    // As set, whether or not the bar itself is shown.
    bool isSaveButtonVisible() const;
    ScaleSlider* scaleSlider() const { return m_slider; }
    void setZoomSliderValue(int value);

    // The zoom value last handed in by the card.
    int zoomValue() const { return m_zoom; }
    QString zoomText() const;
    QPushButton* saveButton() const { return m_save; }
    QPushButton* saveAsButton() const { return m_saveAs; }
    QPushButton* zoomInButton() const { return m_zoomIn; }
    QPushButton* zoomOutButton() const { return m_zoomOut; }
    QPushButton* zoomTextButton() const { return m_zoomText; }
    QPushButton* designButton() const { return m_design; }

Q_SIGNALS:
    void signalType(MENU_SIGNAL_TYPE type);

public Q_SLOTS:
    void setZoomValue(int value) override { setZoomSliderValue(value); }

private Q_SLOTS:
    void onchangedZoomValueRequest(QString value);
    void onchanagedZoomText(QString zoomText);

private:
    ScaleSlider* m_slider;
    QPushButton* m_design;
    QPushButton* m_save;
    QPushButton* m_saveAs;
    QPushButton* m_zoomIn;
    QPushButton* m_zoomText;
    QPushButton* m_zoomOut;
    int m_zoom = 100;
};
