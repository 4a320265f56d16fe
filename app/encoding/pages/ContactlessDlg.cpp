#include "encoding/pages/ContactlessDlg.h"

#include <QLineEdit>
#include <QPushButton>

#include "common/dialogs/MessageDialogs.h"
#include "encoding/EncodingMessages.h"

ContactlessDlg::ContactlessDlg(QWidget *parent) : CpuCardDlg(parent, true)
{
    connect(m_buttons[0], &QPushButton::clicked, this, &ContactlessDlg::onInjectCardBtnClick);
    connect(m_buttons[1], &QPushButton::clicked, this, &ContactlessDlg::onFullResetBtnClick);
    connect(m_buttons[2], &QPushButton::clicked, this, &ContactlessDlg::onSendBtnClick);
}

void ContactlessDlg::onInjectCardBtnClick()
{
    startJob(&PrinterSDKService::inCardToMifareCompleted, &ContactlessDlg::onInCardToMifareCompleted,
             [this] { PrinterSDKService::inCardToMifare(&status); });
}

void ContactlessDlg::onFullResetBtnClick()
{
    resultText.clear();
    uidText.clear();
    startJob(&PrinterSDKService::contactlessResetCompleted, &ContactlessDlg::onContactlessResetCompleted,
             [this] { PrinterSDKService::contactlessReset(&status, &resultText, &uidText); });
}

void ContactlessDlg::onSendBtnClick()
{
    // An earlier command's answer never stands beside this one, whether it
    // is refused, fails or is still on its way.
    m_receiveEdit->clear();
    if (!commandIsWellFormed())
        return;
    resultText.clear();
    startJob(&PrinterSDKService::contactlessAPDUCompleted, &ContactlessDlg::onContactlessAPDUCompleted,
             [this] { PrinterSDKService::contactlessAPDU(&status, m_commandEdit->text(), &resultText); });
}

void ContactlessDlg::onInCardToMifareCompleted()
{
    finishJob(&PrinterSDKService::inCardToMifareCompleted, &ContactlessDlg::onInCardToMifareCompleted,
              [] { showTipsBox(tr("Inject card success"), Correct, false); });
}

void ContactlessDlg::onContactlessResetCompleted()
{
    finishJob(&PrinterSDKService::contactlessResetCompleted, &ContactlessDlg::onContactlessResetCompleted, [this] {
        m_resetInfoEdit->setText(resultText);
        m_uidEdit->setText(uidText);
    });
}

void ContactlessDlg::onContactlessAPDUCompleted()
{
    finishJob(&PrinterSDKService::contactlessAPDUCompleted, &ContactlessDlg::onContactlessAPDUCompleted,
              [this] { m_receiveEdit->setText(resultText); });
}
