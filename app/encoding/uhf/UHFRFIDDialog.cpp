#include "encoding/uhf/UHFRFIDDialog.h"
#include "encoding/uhf/UHFRFIDDialogParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <memory>

#include "UHFDirectWorker.h"
#include "UHFEraseWorker.h"
#include "common/dialogs/MessageDialogs.h"
#include "common/style/StyleSheets.h"
#include "common/tools/HexBytes.h"
#include "common/tools/Tools.h"
#include "database/external/SqlProtocol.h"
#include "database/local/InfoTableService.h"
#include "encoding/EncodingMessages.h"
#include "encoding/ExternalColumns.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoInputs.h"
#include "scenix/scenixpicture.h"

using namespace uhfdialog;

UHFRFIDDialog::UHFRFIDDialog(QWidget *parent)
    : BaseInteractDlg(900, 750, parent, 65, QString(), QStringLiteral("#FFFFFF"), true, tr("UHF RFID"), 6),
      m_directWorker(new UHFDirectWorker(this)), m_eraseWorker(new UHFEraseWorker(this))
{
    buildUi();
    connectControls();
    chooseWorker();
}

UHFRFIDDialog::~UHFRFIDDialog()
{
    if (m_worker)
        m_worker->closePort();
}

// --- hex and text forms -------------------------------------------------------

QString UHFRFIDDialog::hexForm(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QString UHFRFIDDialog::textForm(const QString &hex)
{
    QString rest = hex;
    rest.remove(QRegularExpression(QStringLiteral("^(0+)")));
    return local8BitUpToZero(fromHexText(rest));
}

int UHFRFIDDialog::counterDigitLimit(bool epc, bool hexFormat)
{
    // A hex digit is half a byte of the tag, a text digit a whole one.
    const int bytes = epc ? kEpcBankBytes : kUserBankBytes;
    return hexFormat ? 2 * bytes : bytes;
}

QString UHFRFIDDialog::counterPreview(const QString &value, int digits, bool hexFormat)
{
    const QString filled = value.rightJustified(digits, QLatin1Char('0'));
    if (hexFormat)
        return filled;
    return QString::fromLatin1(filled.toLocal8Bit().toHex().toUpper());
}

// --- worker, device and card ----------------------------------------------------

void UHFRFIDDialog::chooseWorker()
{
    if (Tools::currentPrinterName.isEmpty())
        Tools::currentPrinterName = QPrinterInfo::defaultPrinterName();
    const QString name = Tools::currentPrinterName;
    if (m_directWorker->openDevicePort(name)) {
        m_worker = m_directWorker;
        m_worker->setUHFPrinterType(UHF_Direct);
        m_worker->closePort();
    } else if (m_eraseWorker->openDevicePort(name)) {
        m_worker = m_eraseWorker;
        m_worker->setUHFPrinterType(UHF_Erase);
        m_worker->closePort();
    } else if (name.contains(QLatin1String("N5R"))) {
        m_directWorker->closePort();
        m_eraseWorker->closePort();
        m_worker = m_directWorker;
        m_worker->setUHFPrinterType(UHF_Direct);
    } else {
        m_directWorker->closePort();
        m_eraseWorker->closePort();
        m_worker = m_eraseWorker;
        m_worker->setUHFPrinterType(UHF_Erase);
    }
    showInsertButtons();
}

void UHFRFIDDialog::showInsertButtons()
{
    const bool direct = m_worker->getUHFPrinterType() == UHF_Direct;
    m_insertBtn->setVisible(!direct);
    m_insertToReadBtn->setVisible(direct);
    m_insertToPrintBtn->setVisible(direct);
}

bool UHFRFIDDialog::openForItem()
{
    if (!m_item) {
        showStandardWarning(this, tr("Warnning"),
                            tr("Please create a UHF RFID object from the top toolbar first. "));
        return false;
    }
    resetEpcDateTime();
    resetUserDateTime();
    exec();
    return true;
}

bool UHFRFIDDialog::isPrintFailureCard() const
{
    return m_printFailureCard->isChecked();
}
bool UHFRFIDDialog::isDisplayLogFile() const
{
    return m_displayLogFile->isChecked();
}
QString UHFRFIDDialog::deviceStatusText() const
{
    return m_deviceStatus->text();
}
QString UHFRFIDDialog::tagStatusText() const
{
    return m_tagStatus->text();
}

bool UHFRFIDDialog::workerFree()
{
    if (m_printJobQuery && m_printJobQuery()) {
        showDeviceMessage(tr("The printer is busy with a print job."));
        return false;
    }
    return true;
}

void UHFRFIDDialog::showEvent(QShowEvent *event)
{
    loadFromItem();
    const bool busy = m_printJobQuery && m_printJobQuery();
    if (!busy && m_worker->openDevicePort(Tools::currentPrinterName)) {
        m_isDeviceOpen = true;
        loadDeviceSettings();
    } else if (!busy) {
        m_isDeviceOpen = false;
        showReaderMissing();
    }
    if (!m_statusTimerId)
        m_statusTimerId = startTimer(3000, Qt::CoarseTimer);
    BaseInteractDlg::showEvent(event);
}

void UHFRFIDDialog::hideEvent(QHideEvent *event)
{
    if (m_isDeviceOpen) {
        saveInfoToObj();
        // A running print job keeps the port it is using.
        if (!(m_printJobQuery && m_printJobQuery()))
            m_worker->closePort();
        m_isDeviceOpen = false;
    }
    if (m_statusTimerId)
        killTimer(m_statusTimerId);
    m_statusTimerId = 0;
    BaseInteractDlg::hideEvent(event);
    emit closeDialog();
}

void UHFRFIDDialog::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_statusTimerId || !m_statusTimerId) {
        BaseInteractDlg::timerEvent(event);
        return;
    }
    m_deviceStatus->clear();
    m_tagStatus->clear();
}

void UHFRFIDDialog::showTips(const QString &text)
{
    // The standard box, taller for a text that would be cut off in it.
    if (!text.isEmpty())
        showMessageDialog(text, QString(), Tips, false, messageDialogSizeFor(text, QString(), Tips, false));
}

void UHFRFIDDialog::showReaderMissing()
{
    const QString text = tr("No available reader.");
    m_deviceStatus->setText(text);
    showTips(text);
}

void UHFRFIDDialog::showTagSuccess()
{
    m_tagStatus->setStyleSheet(QStringLiteral("QLabel{color: #7fc241;}"));
    m_tagStatus->setText(tr("Operation Success"));
}

void UHFRFIDDialog::showTagError(const QString &status, const QString &text)
{
    m_tagStatus->setStyleSheet(QStringLiteral("QLabel{color: #d74044;}"));
    m_tagStatus->setText(status);
    showTips(text.isEmpty() ? status : text);
}

void UHFRFIDDialog::showDeviceMessage(const QString &status, const QString &text)
{
    m_deviceStatus->setText(status);
    showTips(text.isEmpty() ? status : text);
}

void UHFRFIDDialog::onClickedNavListItem()
{
    m_printBtn->hide();
    const int row = m_navList->currentRow();
    if (row < 0 || row > 3)
        return;
    m_pages->setCurrentIndex(row);
    if (row == 3)
        m_printBtn->show();
}

void UHFRFIDDialog::onClickedInsertCard()
{
    if (!workerFree())
        return;
    if (m_worker->isCardInReadPosition())
        showDeviceMessage(tr("Card is in position."));
    else if (m_worker->isCardContainerEmpty())
        showDeviceMessage(tr("Card container is empty."));
    else if (!m_worker->insertCardToPrint())
        showDeviceMessage(tr("Insert card error."));
}

void UHFRFIDDialog::onClickedInsertCardToRead()
{
    if (!workerFree())
        return;
    if (m_directWorker->isCardInReadPosition())
        showDeviceMessage(tr("Card is in position."));
    else if (m_directWorker->isCardContainerEmpty())
        showDeviceMessage(tr("Card container is empty."));
    else if (!m_directWorker->insertCardToRead())
        showDeviceMessage(tr("Insert card error."));
}

void UHFRFIDDialog::onClickedInsertCardToPrint()
{
    if (!workerFree())
        return;
    if (m_directWorker->isCardInPrintPosition())
        showDeviceMessage(tr("Card is in position."));
    else if (m_directWorker->isCardContainerEmpty())
        showDeviceMessage(tr("Card container is empty."));
    else if (!m_directWorker->insertCardToPrint())
        showDeviceMessage(tr("Insert card error."));
}

void UHFRFIDDialog::onClickedEjectCard()
{
    if (!workerFree())
        return;
    bool hasCard;
    if (m_worker->getUHFPrinterType() == UHF_Direct)
        hasCard = m_worker->isCardInReadPosition() || m_directWorker->isCardInPrintPosition();
    else
        hasCard = m_worker->isCardInReadPosition();
    if (!hasCard) {
        showDeviceMessage(tr("There is no card."));
        return;
    }
    if (!m_worker->ejectCard())
        showDeviceMessage(tr("Eject card error."));
}

void UHFRFIDDialog::onClickedPrint()
{
    if (!m_item) {
        showStandardWarning(this, tr("Warnning"),
                            tr("Please create a UHF object from the advanced tool first. "));
        return;
    }
    // Bytes the job could not write as typed never reach the item.
    for (const QString &refusal : {sourceHexRefusal(m_epcSource, true), sourceHexRefusal(m_userSource, false)}) {
        if (!refusal.isEmpty()) {
            showDeviceMessage(refusal, refusal + QLatin1Char(' ') + hexBytesHint());
            return;
        }
    }
    saveInfoToObj();
    if (!workerFree())
        return;
    if (!m_isDeviceOpen) {
        if (!m_worker->openDevicePort(Tools::currentPrinterName)) {
            showDeviceMessage(tr("No Reader Device."));
            return;
        }
        m_isDeviceOpen = true;
    }
    if (m_epcSource.check->isChecked() || m_userSource.check->isChecked())
        emit uhfPrintedRequest();
    else
        showDeviceMessage(tr("Please select at least one area to write."));
}

void UHFRFIDDialog::onClickedClearPrinterBuffer() {}

void UHFRFIDDialog::onJobFinished()
{
    if (!m_item)
        return;
    auto advance = [](SourceArea &area, int source, const QString &counter, const QString &dateTime,
                      const QString &format) {
        if (source == UHF_SOURCE_COUNTER)
            area.counterValue->setText(counter); // the preview follows the text
        else if (source == UHF_SOURCE_DATETIME)
            area.dateTime->setDateTime(QDateTime::fromString(dateTime, format));
    };
    advance(m_epcSource, m_item->epcSourceType(), m_item->epcCounterText(), m_item->epcDateTime(),
            m_item->epcDateTimeFormat());
    advance(m_userSource, m_item->userSourceType(), m_item->userCounterText(), m_item->userDateTime(),
            m_item->userDateTimeFormat());
    m_worker->clearReaderBuffer();
}

// --- tag content ------------------------------------------------------------------

void UHFRFIDDialog::onChangedRegion()
{
    m_areaStack->setCurrentIndex(m_areaList->currentIndex() == 1 ? 1 : 0);
}

void UHFRFIDDialog::readArea(TagArea &area, QString &kept, bool epc)
{
    // Only the operator's own edits replace the kept value.
    const QSignalBlocker blocker(area.readBox);
    area.readBox->clear();
    kept.clear();
    if (!m_isDeviceOpen) {
        showReaderMissing();
        return;
    }
    if (!workerFree())
        return;
    const bool fromAddress = area.readFromAddress->isChecked();
    const int address = epc ? m_epcReadAddress : m_userReadAddress;
    const uint word = fromAddress ? uint(address / 16) : (epc ? 2u : 0u);
    const QByteArray bytes =
        epc ? m_worker->readEPC(kEpcBankBytes, word, !fromAddress) : m_worker->readUser(kUserBankBytes, word, !fromAddress);
    if (bytes.isEmpty()) {
        showTagError(m_worker->errMsg());
        return;
    }
    kept = hexForm(bytes);
    area.readBox->setPlainText(area.readFormat->currentIndex() == 1 ? textForm(kept) : kept);
    showTagSuccess();
}

bool UHFRFIDDialog::typedHexBytes(const QString &text, const QString &field, QByteArray *bytes)
{
    QString refusal;
    if (hexBytesOf(text, field, bytes, &refusal))
        return true;
    // The status line has room for the refusal; the box says what to type.
    showTagError(refusal, refusal + QLatin1Char(' ') + hexBytesHint());
    return false;
}

void UHFRFIDDialog::writeArea(TagArea &area, bool epc)
{
    if (!m_isDeviceOpen) {
        showReaderMissing();
        return;
    }
    if (!workerFree())
        return;
    const QString text = area.writeBox->toPlainText();
    QByteArray bytes;
    if (area.writeFormat->currentIndex() == 1)
        bytes = text.toLocal8Bit();
    else if (!typedHexBytes(text, epc ? tr("EPC") : tr("USER"), &bytes))
        return;
    const bool fromAddress = area.writeFromAddress->isChecked();
    const int address = epc ? m_epcWriteAddress : m_userWriteAddress;
    const uint word = fromAddress ? uint(address / 16) : (epc ? 2u : 0u);
    const bool ok =
        epc ? m_worker->writeEPC(bytes, word, !fromAddress) : m_worker->writeUser(bytes, word, !fromAddress);
    if (ok)
        showTagSuccess();
    else
        showTagError(m_worker->errMsg());
}

void UHFRFIDDialog::onClickedReadEpc()
{
    readArea(m_epc, m_epcReadValue, true);
}
void UHFRFIDDialog::onClickedReadUser()
{
    readArea(m_user, m_userReadValue, false);
}
void UHFRFIDDialog::onClickedWriteEpc()
{
    writeArea(m_epc, true);
}
void UHFRFIDDialog::onClickedWriteUser()
{
    writeArea(m_user, false);
}

void UHFRFIDDialog::onClickedReadTID()
{
    m_tidBox->clear();
    if (!m_isDeviceOpen) {
        showReaderMissing();
        return;
    }
    if (!workerFree())
        return;
    const QByteArray tid = m_worker->readTID();
    if (tid.isEmpty()) {
        showTagError(m_worker->errMsg());
        return;
    }
    m_tidBox->setText(hexForm(tid));
    showTagSuccess();
}

void UHFRFIDDialog::addressChanged(PavoSpinbox *box, int &member, bool standardBox)
{
    const int value = box->value();
    if (value % 16 == 0) {
        member = value;
        return;
    }
    const QString text = tr("Need to enter an integer multiple of 16.");
    if (standardBox)
        showStandardWarning(this, tr("tips"), text);
    else
        showTagError(text);
    const QSignalBlocker blocker(box);
    box->setValue(member);
}

void UHFRFIDDialog::onEpcReadAddressChanged()
{
    addressChanged(m_epc.readAddress, m_epcReadAddress, true);
}
void UHFRFIDDialog::onEpcWriteAddressChanged()
{
    addressChanged(m_epc.writeAddress, m_epcWriteAddress, false);
}
void UHFRFIDDialog::onUserReadAddressChanged()
{
    addressChanged(m_user.readAddress, m_userReadAddress, false);
}
void UHFRFIDDialog::onUserWriteAddressChanged()
{
    addressChanged(m_user.writeAddress, m_userWriteAddress, false);
}

void UHFRFIDDialog::displayFormatChanged(TagArea &area, const QString &kept)
{
    const QSignalBlocker blocker(area.readBox);
    area.readBox->setPlainText(area.readFormat->currentIndex() == 1 ? textForm(kept) : kept);
}

void UHFRFIDDialog::onEpcDisplayFormatChanged()
{
    displayFormatChanged(m_epc, m_epcReadValue);
}
void UHFRFIDDialog::onUserDisplayFormatChanged()
{
    displayFormatChanged(m_user, m_userReadValue);
}
void UHFRFIDDialog::onEpcDisplayTextChanged()
{
    m_epcReadValue = m_epc.readBox->toPlainText();
}
void UHFRFIDDialog::onUserDisplayTextChanged()
{
    m_userReadValue = m_user.readBox->toPlainText();
}

// --- passwords, locks, region and power ------------------------------------------------

void UHFRFIDDialog::readPassword(QLineEdit *readBox, bool kill)
{
    readBox->clear();
    if (!m_isDeviceOpen) {
        showReaderMissing();
        return;
    }
    if (!workerFree())
        return;
    const QByteArray password = kill ? m_worker->getKillPassword() : m_worker->getAccessPassword();
    if (password.isEmpty()) {
        showTagError(m_worker->errMsg());
        return;
    }
    readBox->setText(hexForm(password));
    showTagSuccess();
}

void UHFRFIDDialog::writePassword(QLineEdit *writeBox, bool kill)
{
    if (!m_isDeviceOpen) {
        showReaderMissing();
        return;
    }
    if (!workerFree())
        return;
    QByteArray password;
    if (!typedHexBytes(writeBox->text(), kill ? tr("Kill password") : tr("Access password"), &password))
        return;
    const bool ok = kill ? m_worker->setKillPassword(password) : m_worker->setAccessPassword(password);
    if (ok)
        showTagSuccess();
    else
        showTagError(m_worker->errMsg());
}

void UHFRFIDDialog::onClickedReadAccessPwd()
{
    readPassword(m_accessPwdRead, false);
}
void UHFRFIDDialog::onClickedWriteAccessPwd()
{
    writePassword(m_accessPwdWrite, false);
}
void UHFRFIDDialog::onClickedReadKillPwd()
{
    readPassword(m_killPwdRead, true);
}
void UHFRFIDDialog::onClickedWriteKillPwd()
{
    writePassword(m_killPwdWrite, true);
}

void UHFRFIDDialog::lockArea(const LockRow &row, int area)
{
    if (!m_isDeviceOpen) {
        showReaderMissing();
        return;
    }
    if (!workerFree())
        return;
    // The password in the read box, read from the tag or typed there.
    const QString text = m_accessPwdRead->text();
    if (text.isEmpty()) {
        showDeviceMessage(tr("Please enter the Access password"));
        return;
    }
    QByteArray password;
    if (!typedHexBytes(text, tr("Access password"), &password))
        return;
    const auto type = LockType(row.type->currentIndex());
    bool ok = false;
    switch (area) {
    case 0:
        ok = m_worker->setEpcControl(password, type);
        break;
    case 1:
        ok = m_worker->setUserControl(password, type);
        break;
    case 2:
        ok = m_worker->setTIDControl(password, type);
        break;
    case 3:
        ok = m_worker->setAccessControl(password, type);
        break;
    default:
        ok = m_worker->setKillControl(password, type);
        break;
    }
    if (ok)
        showTagSuccess();
    else
        showTagError(m_worker->errMsg());
}

void UHFRFIDDialog::onClickedEpcControl()
{
    lockArea(m_locks[0], 0);
}
void UHFRFIDDialog::onClickedUserControl()
{
    lockArea(m_locks[1], 1);
}
void UHFRFIDDialog::onClickedTIDControl()
{
    lockArea(m_locks[2], 2);
}
void UHFRFIDDialog::onClickedAccessControl()
{
    lockArea(m_locks[3], 3);
}
void UHFRFIDDialog::onClickedKillControl()
{
    lockArea(m_locks[4], 4);
}

void UHFRFIDDialog::onRegionChanged()
{
    m_deviceStatus->clear();
    if (!m_isDeviceOpen) {
        showReaderMissing();
        return;
    }
    const QString text = m_regionList->currentText();
    for (const Region &r : kRegions) {
        if (text != QLatin1String(r.name))
            continue;
        if (!workerFree())
            return;
        if (!m_worker->setRegion(r.code))
            showDeviceMessage(m_worker->errMsg());
        return;
    }
}

void UHFRFIDDialog::powerChanged(QSlider *slider, PavoDoubleSpinbox *spin, bool read)
{
    if (!m_isDeviceOpen) {
        showReaderMissing();
        return;
    }
    double value;
    if (sender() == spin) {
        value = spin->value() * 100;
        const QSignalBlocker blocker(slider);
        // Rounded, not truncated: 12.34 dBm is 1234, not 1233.
        slider->setValue(qRound(value));
    } else {
        value = slider->value();
        const QSignalBlocker blocker(spin);
        spin->setValue(value / 100);
    }
    const int power = qRound(value);
    qDebug() << (read ? "read power: " : "write power: ") << power;
    if (!workerFree())
        return;
    const bool ok = read ? m_worker->setReadPower(power) : m_worker->setWritePower(power);
    if (!ok)
        showDeviceMessage(m_worker->errMsg());
}

void UHFRFIDDialog::onReadPowerChanged()
{
    m_deviceStatus->clear();
    powerChanged(m_readPowerSlider, m_readPowerSpin, true);
}

void UHFRFIDDialog::onWritePowerChanged()
{
    powerChanged(m_writePowerSlider, m_writePowerSpin, false);
}

void UHFRFIDDialog::loadDeviceSettings()
{
    showInsertButtons();
    {
        const QSignalBlocker blocker(m_regionList);
        const uchar code = m_worker->getRegion();
        int index = -1;
        for (int i = 0; i < int(sizeof kRegions / sizeof kRegions[0]); ++i)
            if (kRegions[i].code == code)
                index = i;
        m_regionList->setCurrentIndex(index);
        if (index < 0) {
            // Notifications resume with the blocker, so a later choice still sends.
            m_deviceStatus->setText(m_worker->errMsg());
            showTips(m_worker->errMsg());
            return;
        }
    }
    const QSignalBlocker b1(m_readPowerSlider);
    const QSignalBlocker b2(m_readPowerSpin);
    const QSignalBlocker b3(m_writePowerSlider);
    const QSignalBlocker b4(m_writePowerSpin);
    const int readPower = m_worker->getReadPower();
    m_readPowerSlider->setValue(readPower);
    m_readPowerSpin->setValue(readPower / 100.0);
    const int writePower = m_worker->getWritePower();
    m_writePowerSlider->setValue(writePower);
    m_writePowerSpin->setValue(writePower / 100.0);
}
