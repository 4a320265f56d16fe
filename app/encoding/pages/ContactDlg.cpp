#include "encoding/pages/ContactDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/dialogs/MessageDialogs.h"
#include "encoding/EncodingMessages.h"
#include "encoding/pages/CpuCardLayout.h"

ContactDlg::ContactDlg(QWidget* parent)
    : QDialog(parent)
{
    QVBoxLayout* main = CpuCardLayout::mainLayout(this);
    auto* rows = new QVBoxLayout;
    m_resetInfoEdit = CpuCardLayout::addFieldRow(rows, tr("Reset Info:"));
    m_commandEdit = CpuCardLayout::addFieldRow(rows, tr("Commd:"));
    m_receiveEdit = CpuCardLayout::addFieldRow(rows, tr("Recv:"));
    main->addLayout(rows);
    m_commandEdit->setText(QStringLiteral("0084000004")); // get challenge, 4 bytes
    main->addStretch(1);
    const QString texts[4] = {tr("Inject Card"), tr("Full Reset"), tr("Send"), tr("Eject Card")};
    CpuCardLayout::addButtonRow(main, m_buttons, texts);
    main->addStretch(2);
    connect(m_buttons[0], &QPushButton::clicked, this, &ContactDlg::onInjectCardBtnClick);
    connect(m_buttons[1], &QPushButton::clicked, this, &ContactDlg::onFullResetBtnClick);
    connect(m_buttons[2], &QPushButton::clicked, this, &ContactDlg::onSendBtnClick);
    connect(m_buttons[3], &QPushButton::clicked, this, &ContactDlg::onEjectCardBtnClick);
}

void ContactDlg::setButtonsEnabled(bool enabled)
{
    for (QPushButton* b : m_buttons)
        b->setEnabled(enabled);
}

bool ContactDlg::reportFailure()
{
    if (status.errorText.isEmpty())
        return false;
    showTipsBox(status.errorText, Warning, false);
    return true;
}

void ContactDlg::onInjectCardBtnClick()
{
    status.errorText.clear();
    status.info.clear();
    PrinterSDKService* service = PrinterSDKService::instance();
    connect(service, &PrinterSDKService::inCardToContactCompleted, this, &ContactDlg::onInCardToContactCompleted, Qt::UniqueConnection);
    service->inCardToContact(&status);
    setButtonsEnabled(false);
}

void ContactDlg::onFullResetBtnClick()
{
    status.errorText.clear();
    status.info.clear();
    resultText.clear();
    PrinterSDKService* service = PrinterSDKService::instance();
    connect(service, &PrinterSDKService::contactResetCompleted, this, &ContactDlg::onContactResetCompleted, Qt::UniqueConnection);
    service->contactReset(&status, &resultText);
    setButtonsEnabled(false);
}

void ContactDlg::onSendBtnClick()
{
    status.errorText.clear();
    status.info.clear();
    resultText.clear();
    PrinterSDKService* service = PrinterSDKService::instance();
    connect(service, &PrinterSDKService::contactAPDUCompleted, this, &ContactDlg::onContactAPDUCompleted, Qt::UniqueConnection);
    // Sent as typed: the chip answers malformed commands itself.
    service->contactAPDU(&status, m_commandEdit->text(), &resultText);
    setButtonsEnabled(false);
}

void ContactDlg::onEjectCardBtnClick()
{
    status.errorText.clear();
    status.info.clear();
    PrinterSDKService* service = PrinterSDKService::instance();
    connect(service, &PrinterSDKService::outCardCompleted, this, &ContactDlg::onOutCardCompleted, Qt::UniqueConnection);
    service->outCard(&status);
    setButtonsEnabled(false);
}

void ContactDlg::onInCardToContactCompleted()
{
    disconnect(PrinterSDKService::instance(), &PrinterSDKService::inCardToContactCompleted, this, &ContactDlg::onInCardToContactCompleted);
    if (!reportFailure())
        showTipsBox(tr("Inject card success"), Correct, false);
    setButtonsEnabled(true);
}

void ContactDlg::onContactResetCompleted()
{
    disconnect(PrinterSDKService::instance(), &PrinterSDKService::contactResetCompleted, this, &ContactDlg::onContactResetCompleted);
    if (!reportFailure()) {
        m_resetInfoEdit->setText(resultText);
    }
    setButtonsEnabled(true);
}

void ContactDlg::onContactAPDUCompleted()
{
    disconnect(PrinterSDKService::instance(), &PrinterSDKService::contactAPDUCompleted, this, &ContactDlg::onContactAPDUCompleted);
    if (!reportFailure())
        m_receiveEdit->setText(resultText);
    setButtonsEnabled(true);
}

void ContactDlg::onOutCardCompleted()
{
    disconnect(PrinterSDKService::instance(), &PrinterSDKService::outCardCompleted, this, &ContactDlg::onOutCardCompleted);
    if (!reportFailure())
        showTipsBox(tr("Eject card success"), Correct, false);
    setButtonsEnabled(true);
}
