#pragma once

#include <QDialog>
#include <QImage>
#include <memory>

#include "properties/sources/SignaturePadControl.h"

class PavoButtonGroup;
class PavoLineEdit;
class QPushButton;

// The signature pad's dialog: start, stop and clear the capture, choose the
// pen width of the image, and on Ok take the signature image from the pad.
class TopazSignatureDlg : public QDialog
{
    Q_OBJECT

public:
    TopazSignatureDlg(int itemWidth, int itemHeight, std::unique_ptr<SignaturePadControl> control,
                      QWidget* parent = nullptr);
    ~TopazSignatureDlg() override;

    QImage image() const { return m_signatureImage; }
    QImage signatureImage() const { return m_signatureImage; }
    int penWidth() const { return m_penWidth; }
    SignaturePadControl* control() const { return m_control.get(); }
    QPushButton* startButton() const { return m_startButton; }
    QPushButton* stopButton() const { return m_stopButton; }
    QPushButton* clearButton() const { return m_clearButton; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    PavoLineEdit* penWidthEdit() const { return m_penWidthEdit; }

private Q_SLOTS:
    void onOk();

private:
    int m_itemWidth;
    int m_itemHeight;
    // Starts at the width the edit shows.
    int m_penWidth = 10;
    QImage m_signatureImage;
    std::unique_ptr<SignaturePadControl> m_control;
    PavoButtonGroup* m_group;
    QPushButton* m_startButton;
    QPushButton* m_stopButton;
    QPushButton* m_clearButton;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    PavoLineEdit* m_penWidthEdit;
};
