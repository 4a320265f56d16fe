#pragma once

#include <QDialog>
#include <QString>

#include "encoding/printer/PrinterSDKService.h"

class QLineEdit;
class QPushButton;

// The contactless CPU-card test page: as the contact page, through the
// contactless station, and the reset also shows the card's UID.
class ContactlessDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ContactlessDlg(QWidget* parent = nullptr);

    QLineEdit* uidEdit() const { return m_uidEdit; }
    QLineEdit* resetInfoEdit() const { return m_resetInfoEdit; }
    QLineEdit* commandEdit() const { return m_commandEdit; }
    QLineEdit* receiveEdit() const { return m_receiveEdit; }
    QPushButton* button(int index) const { return m_buttons[index]; }

public Q_SLOTS:
    void onInjectCardBtnClick();
    void onFullResetBtnClick();
    void onSendBtnClick();
    void onEjectCardBtnClick();
    void onInCardToMifareCompleted();
    void onContactlessResetCompleted();
    void onContactlessAPDUCompleted();
    void onOutCardCompleted();

private:
    void setButtonsEnabled(bool enabled);
    bool reportFailure();

    QLineEdit* m_uidEdit;
    QLineEdit* m_resetInfoEdit;
    QLineEdit* m_commandEdit;
    QLineEdit* m_receiveEdit;
    QPushButton* m_buttons[4];
    PrinterJobStatus status;
    QString resultText;
    QString uidText;
};
