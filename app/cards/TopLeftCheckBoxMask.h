#pragma once

#include <QWidget>

class QCheckBox;

// A tile's veil in multi-select mode, with a check box in its top left.
class TopLeftCheckBoxMask : public QWidget
{
    Q_OBJECT

public:
    explicit TopLeftCheckBoxMask(QWidget *parent = nullptr);

    // Unchecks without emitting onClickedCheckBox.
    void uncheckSilently();
    QCheckBox *checkBox() const { return m_checkBox; }

Q_SIGNALS:
    void onClickedCheckBox(bool isChecked);

protected:
    // The veil is drawn too, so the selection mode shows over the picture.
    void paintEvent(QPaintEvent *event) override;

private:
    QCheckBox *m_checkBox = nullptr;
};
