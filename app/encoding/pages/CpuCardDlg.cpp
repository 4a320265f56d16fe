#include "encoding/pages/CpuCardDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/dialogs/MessageDialogs.h"
#include "encoding/EncodingMessages.h"
#include "encoding/pages/CpuCardLayout.h"

CpuCardDlg::CpuCardDlg(QWidget *parent, bool withUid) : QDialog(parent)
{
    QVBoxLayout *main = CpuCardLayout::mainLayout(this);
    auto *rows = new QVBoxLayout;
    if (withUid)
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
    connect(m_buttons[3], &QPushButton::clicked, this, &CpuCardDlg::onEjectCardBtnClick);
}

void CpuCardDlg::setButtonsEnabled(bool enabled)
{
    for (QPushButton *b : m_buttons)
        b->setEnabled(enabled);
}

bool CpuCardDlg::reportFailure()
{
    if (status.errorText.isEmpty())
        return false;
    showTipsBox(status.errorText, Warning, false);
    return true;
}

void CpuCardDlg::onEjectCardBtnClick()
{
    startJob(&PrinterSDKService::outCardCompleted, &CpuCardDlg::onOutCardCompleted,
             [this] { PrinterSDKService::outCard(&status); });
}

void CpuCardDlg::onOutCardCompleted()
{
    finishJob(&PrinterSDKService::outCardCompleted, &CpuCardDlg::onOutCardCompleted,
              [] { showTipsBox(tr("Eject card success"), Correct, false); });
}
