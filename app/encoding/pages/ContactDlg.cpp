#include "encoding/pages/ContactDlg.h"

#include <QLineEdit>
#include <QPushButton>

#include "common/dialogs/MessageDialogs.h"
#include "encoding/EncodingMessages.h"

ContactDlg::ContactDlg(QWidget *parent) : CpuCardDlg(parent, false)
{
    connect(m_buttons[0], &QPushButton::clicked, this, &ContactDlg::onInjectCardBtnClick);
    connect(m_buttons[1], &QPushButton::clicked, this, &ContactDlg::onFullResetBtnClick);
    connect(m_buttons[2], &QPushButton::clicked, this, &ContactDlg::onSendBtnClick);
}

void ContactDlg::onInjectCardBtnClick()
{
    startJob(&PrinterSDKService::inCardToContactCompleted, &ContactDlg::onInCardToContactCompleted,
             [this] { PrinterSDKService::inCardToContact(&status); });
}

void ContactDlg::onFullResetBtnClick()
{
    resultText.clear();
    startJob(&PrinterSDKService::contactResetCompleted, &ContactDlg::onContactResetCompleted,
             [this] { PrinterSDKService::contactReset(&status, &resultText); });
}

void ContactDlg::onSendBtnClick()
{
    // An earlier command's answer never stands beside this one, whether it
    // is refused, fails or is still on its way.
    m_receiveEdit->clear();
    if (!commandIsWellFormed())
        return;
    resultText.clear();
    startJob(&PrinterSDKService::contactAPDUCompleted, &ContactDlg::onContactAPDUCompleted,
             [this] { PrinterSDKService::contactAPDU(&status, m_commandEdit->text(), &resultText); });
}

void ContactDlg::onInCardToContactCompleted()
{
    finishJob(&PrinterSDKService::inCardToContactCompleted, &ContactDlg::onInCardToContactCompleted,
              [] { showTipsBox(tr("Inject card success"), Correct, false); });
}

void ContactDlg::onContactResetCompleted()
{
    finishJob(&PrinterSDKService::contactResetCompleted, &ContactDlg::onContactResetCompleted,
              [this] { m_resetInfoEdit->setText(resultText); });
}

void ContactDlg::onContactAPDUCompleted()
{
    finishJob(&PrinterSDKService::contactAPDUCompleted, &ContactDlg::onContactAPDUCompleted,
              [this] { m_receiveEdit->setText(resultText); });
}
