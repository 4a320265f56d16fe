#pragma once

#include <QString>
#include <QToolButton>

class QLabel;
class QPushButton;

// A layer button of a face preview bar: the eye that shows or hides the
// layer, then the layer's name ("Content", or letter, "_" and layer id).
class NavButton : public QToolButton
{
    Q_OBJECT

public:
    NavButton(const QString& text, const QString& iconPath, QWidget* parent = nullptr);

    void setEyeIcon(const QString& path);
    // Toggles the eye as the program: the request says isBlockSignal true.
    void clickEyeSilently();
    bool isEyeOpen() const { return m_eyeOpen; }
    // The number after "_" in the text; -1 without "_", 0 when unparsable.
    int layerId() const;
    static int layerIdOf(const QString& text);

    QPushButton* eyeButton() const { return m_eye; }
    QLabel* textLabel() const { return m_label; }

Q_SIGNALS:
    void onclickedEyeRequest(int layerId, bool isActivating, bool isBlockSignal);

private:
    void toggleEye();

    QPushButton* m_eye;
    QLabel* m_label;
    bool m_eyeOpen = true;
    bool m_blockSignal = false;
};
