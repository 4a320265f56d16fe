#include "encoding/pages/CpuCardDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/dialogs/MessageDialogs.h"
#include "encoding/EncodingMessages.h"
#include "encoding/pages/CpuCardLayout.h"
#include "encoding/printer/CardPrinterPQ5X.h"

CpuCardDlg::CpuCardDlg(QWidget *parent, bool withUid) : QDialog(parent)
{
    QVBoxLayout *main = CpuCardLayout::mainLayout(this);
    auto *rows = new QVBoxLayout;
    if (withUid)
        m_uidEdit = CpuCardLayout::addFieldRow(rows, tr("Uid:"));
    m_resetInfoEdit = CpuCardLayout::addFieldRow(rows, tr("Reset Info:"));
    m_commandEdit = CpuCardLayout::addFieldRow(rows, tr("Commd:"));
    m_receiveEdit = CpuCardLayout::addFieldRow(rows, tr("Recv:"));
    m_receiveEdit->setMaxLength(CardPrinterPQ5X::kApduAnswerChars); // a line edit keeps 32767 by default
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

QString CpuCardDlg::commandFault(const QString &command)
{
    for (const QChar c : command) {
        const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!hex)
            return tr("The command holds \"%1\", which is not a hexadecimal digit: type two of 0-9 and A-F "
                      "for each byte, without spaces.")
                .arg(c);
    }
    if (command.size() % 2 != 0)
        return tr("The command has %1 hexadecimal digits, an odd number: each byte takes two.").arg(command.size());
    return QString();
}

bool CpuCardDlg::commandIsWellFormed()
{
    const QString fault = commandFault(m_commandEdit->text());
    if (fault.isEmpty())
        return true;
    showTipsBox(fault, Warning, false);
    return false;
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
