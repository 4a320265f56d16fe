#include "encoding/pages/ContactlessDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/dialogs/MessageDialogs.h"
#include "encoding/EncodingMessages.h"
#include "encoding/pages/CpuCardLayout.h"

ContactlessDlg::ContactlessDlg(QWidget* parent)
    : QDialog(parent)
{
    QVBoxLayout* main = CpuCardLayout::mainLayout(this);
    auto* rows = new QVBoxLayout;
    m_uidEdit = CpuCardLayout::addFieldRow(rows, tr("Uid:"));
    m_resetInfoEdit = CpuCardLayout::addFieldRow(rows, tr("Reset Info:"));
    m_commandEdit = CpuCardLayout::addFieldRow(rows, tr("Commd:"));
    m_receiveEdit = CpuCardLayout::addFieldRow(rows, tr("Recv:"));
    main->addLayout(rows);
    m_commandEdit->setText(QStringLiteral("0084000004")); // get challenge, 4 bytes
    main->addStretch(1);
    const QString texts[4] = {tr("Inject Card"), tr("Full Reset"), tr("Send"), tr("Eject Card")};
    CpuCardLayout::addButtonRow(main, m_buttons, texts);
    main->addStretch(2);
    connect(m_buttons[0], &QPushButton::clicked, this, &ContactlessDlg::onInjectCardBtnClick);
    connect(m_buttons[1], &QPushButton::clicked, this, &ContactlessDlg::onFullResetBtnClick);
    connect(m_buttons[2], &QPushButton::clicked, this, &ContactlessDlg::onSendBtnClick);
    connect(m_buttons[3], &QPushButton::clicked, this, &ContactlessDlg::onEjectCardBtnClick);
}

void ContactlessDlg::setButtonsEnabled(bool enabled)
{
    for (QPushButton* b : m_buttons)
        b->setEnabled(enabled);
}

bool ContactlessDlg::reportFailure()
{
    if (status.errorText.isEmpty())
        return false;
    showTipsBox(status.errorText, Warning, false);
    return true;
}

void ContactlessDlg::onInjectCardBtnClick()
{
    status.errorText.clear();
    status.info.clear();
    PrinterSDKService* service = PrinterSDKService::instance();
    connect(service, &PrinterSDKService::inCardToMifareCompleted, this, &ContactlessDlg::onInCardToMifareCompleted, Qt::UniqueConnection);
    service->inCardToMifare(&status);
    setButtonsEnabled(false);
}

void ContactlessDlg::onFullResetBtnClick()
{
    status.errorText.clear();
    status.info.clear();
    resultText.clear();
    uidText.clear();
    PrinterSDKService* service = PrinterSDKService::instance();
    connect(service, &PrinterSDKService::contactlessResetCompleted, this, &ContactlessDlg::onContactlessResetCompleted, Qt::UniqueConnection);
    service->contactlessReset(&status, &resultText, &uidText);
    setButtonsEnabled(false);
}

void ContactlessDlg::onSendBtnClick()
{
    status.errorText.clear();
    status.info.clear();
    resultText.clear();
    PrinterSDKService* service = PrinterSDKService::instance();
    connect(service, &PrinterSDKService::contactlessAPDUCompleted, this, &ContactlessDlg::onContactlessAPDUCompleted, Qt::UniqueConnection);
    // Sent as typed: the chip answers malformed commands itself.
    service->contactlessAPDU(&status, m_commandEdit->text(), &resultText);
    setButtonsEnabled(false);
}

void ContactlessDlg::onEjectCardBtnClick()
{
    status.errorText.clear();
    status.info.clear();
    PrinterSDKService* service = PrinterSDKService::instance();
    connect(service, &PrinterSDKService::outCardCompleted, this, &ContactlessDlg::onOutCardCompleted, Qt::UniqueConnection);
    service->outCard(&status);
    setButtonsEnabled(false);
}

void ContactlessDlg::onInCardToMifareCompleted()
{
    disconnect(PrinterSDKService::instance(), &PrinterSDKService::inCardToMifareCompleted, this, &ContactlessDlg::onInCardToMifareCompleted);
    if (!reportFailure())
        showTipsBox(tr("Inject card success"), Correct, false);
    setButtonsEnabled(true);
}

void ContactlessDlg::onContactlessResetCompleted()
{
    disconnect(PrinterSDKService::instance(), &PrinterSDKService::contactlessResetCompleted, this, &ContactlessDlg::onContactlessResetCompleted);
    if (!reportFailure()) {
        m_resetInfoEdit->setText(resultText);
        m_uidEdit->setText(uidText);
    }
    setButtonsEnabled(true);
}

void ContactlessDlg::onContactlessAPDUCompleted()
{
    disconnect(PrinterSDKService::instance(), &PrinterSDKService::contactlessAPDUCompleted, this, &ContactlessDlg::onContactlessAPDUCompleted);
    if (!reportFailure())
        m_receiveEdit->setText(resultText);
    setButtonsEnabled(true);
}

void ContactlessDlg::onOutCardCompleted()
{
    disconnect(PrinterSDKService::instance(), &PrinterSDKService::outCardCompleted, this, &ContactlessDlg::onOutCardCompleted);
    if (!reportFailure())
        showTipsBox(tr("Eject card success"), Correct, false);
    setButtonsEnabled(true);
}
