#pragma once

#include "encoding/pages/CpuCardDlg.h"

// The contact CPU-card test page: brings a card to the contact station,
// resets the chip, sends one APDU typed as hex text and ejects the card.
// Each action is one printer job; the buttons stay off until it completes.
class ContactDlg : public CpuCardDlg
{
    Q_OBJECT

public:
    explicit ContactDlg(QWidget *parent = nullptr);

public Q_SLOTS:
    void onInjectCardBtnClick();
    void onFullResetBtnClick();
    void onSendBtnClick();
    void onInCardToContactCompleted();
    void onContactResetCompleted();
    void onContactAPDUCompleted();
};
