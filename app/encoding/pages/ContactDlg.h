#pragma once

#include <QDialog>
#include <QString>

#include "encoding/printer/PrinterSDKService.h"

class QLineEdit;
class QPushButton;

// The contact CPU-card test page: brings a card to the contact station,
// resets the chip, sends one APDU typed as hex text and ejects the card.
// Each action is one printer job; the buttons stay off until it completes.
class ContactDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ContactDlg(QWidget* parent = nullptr);

    QLineEdit* resetInfoEdit() const { return m_resetInfoEdit; }
    QLineEdit* commandEdit() const { return m_commandEdit; }
    QLineEdit* receiveEdit() const { return m_receiveEdit; }
    QPushButton* button(int index) const { return m_buttons[index]; }

public Q_SLOTS:
    void onInjectCardBtnClick();
    void onFullResetBtnClick();
    void onSendBtnClick();
    void onEjectCardBtnClick();
    void onInCardToContactCompleted();
    void onContactResetCompleted();
    void onContactAPDUCompleted();
    void onOutCardCompleted();

private:
    void setButtonsEnabled(bool enabled);
    // Shows the job's error; false when there was one.
    bool reportFailure();

    QLineEdit* m_resetInfoEdit;
    QLineEdit* m_commandEdit;
    QLineEdit* m_receiveEdit;
    QPushButton* m_buttons[4];
    PrinterJobStatus status;
    QString resultText;
};
