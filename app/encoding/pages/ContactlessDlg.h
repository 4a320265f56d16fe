#pragma once

#include <QString>

#include "encoding/pages/CpuCardDlg.h"

// The contactless CPU-card test page: as the contact page, through the
// contactless station, and the reset also shows the card's UID.
class ContactlessDlg : public CpuCardDlg
{
    Q_OBJECT

public:
    explicit ContactlessDlg(QWidget *parent = nullptr);

    QLineEdit *uidEdit() const { return m_uidEdit; }

public Q_SLOTS:
    void onInjectCardBtnClick();
    void onFullResetBtnClick();
    void onSendBtnClick();
    void onInCardToMifareCompleted();
    void onContactlessResetCompleted();
    void onContactlessAPDUCompleted();

private:
    QString uidText;
};
