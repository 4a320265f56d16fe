#include "UHFEraseWorker.h"
#include "TagOperations.h"
#include "UHFReaderModule.h"
#include "WorkerUtil.h"

#include <communication/HIDInterface.h>
#include <communication/UsbPort.h>

#include <QDebug>

using uhf::hexCommand;

namespace {

// The shared tag operations look these up under this class's name; listed here
// so that the translation tools find them in this context.
[[maybe_unused]] const char* const kTagTexts[] = {
    QT_TRANSLATE_NOOP("UHFEraseWorker", "Printer is busy."),
    QT_TRANSLATE_NOOP("UHFEraseWorker", "The printer does not answer."),
    QT_TRANSLATE_NOOP("UHFEraseWorker", "No available tag."),
    QT_TRANSLATE_NOOP("UHFEraseWorker", "read EPC error. the error code is: 0x"),
    QT_TRANSLATE_NOOP("UHFEraseWorker", "read User data error. the error code is: 0x"),
    QT_TRANSLATE_NOOP("UHFEraseWorker", "write EPC error. the error code is: 0x"),
    QT_TRANSLATE_NOOP("UHFEraseWorker", "write USER data error. the error code is: 0x"),
    QT_TRANSLATE_NOOP("UHFEraseWorker", "read TID data error. the error code is: 0x"),
    QT_TRANSLATE_NOOP("UHFEraseWorker", "read Kill-password error. the error code is: 0x"),
    QT_TRANSLATE_NOOP("UHFEraseWorker", "read Access-password error. the error code is: 0x"),
    QT_TRANSLATE_NOOP("UHFEraseWorker", "password length should be 4."),
    QT_TRANSLATE_NOOP("UHFEraseWorker", "write Kill-password error. the error code is: 0x"),
    QT_TRANSLATE_NOOP("UHFEraseWorker", "write Access-password error. the error code is: 0x"),
    QT_TRANSLATE_NOOP("UHFEraseWorker", "password error."),
    QT_TRANSLATE_NOOP("UHFEraseWorker", "password should not be 0x00000000."),
    QT_TRANSLATE_NOOP("UHFEraseWorker", "Kill Tag error. the error code is: 0x"),
};

const char kToPrint[] = "1D 54 03";
const char kEject[] = "1B 53 65 0D";
const char kPrinterStatus[] = "A5 03 01 00 04";
const char kCardState[] = "A5 03 07 00 04";

constexpr uint kProductId = 0x1802;

} // namespace

UHFEraseWorker::UHFEraseWorker(QObject* parent) : AbstractUHFWorker(parent) {}

// Owners close the port themselves; this only keeps a forgotten one from leaking.
UHFEraseWorker::~UHFEraseWorker()
{
    closePort();
}

bool UHFEraseWorker::openDevicePort(const QString& printerName)
{
    clearErrMsg();
    if (m_port || m_reader || m_hid)
        closePort();
    m_port = new UsbPort;
    m_port->setPrinterName(printerName);
    m_hid = new HIDInterface;
    m_hid->initUSB();
    if (!m_port->open()) {
        m_errMsg = tr("Open Port Error.");
        return false;
    }
    if (m_port->getPid() != QLatin1String("1802")) {
        uhf::releasePort(m_port);
        return false;
    }
    // The HID interface belongs to the same device, so it carries the port's vendor id.
    bool ok = false;
    uint vendorId = m_port->getVid().toUInt(&ok, 16);
    uint productId = kProductId;
    if (!ok || !m_hid->openInterface(vendorId, productId)) {
        m_errMsg = tr("Open HID Interface Error.");
        return false;
    }
    m_reader = new UHFReaderModule;
    m_reader->attachPort(m_port);
    if (!m_reader->getVersion()) {
        m_errMsg = tr("No Reader Device.");
        return false;
    }
    return true;
}

void UHFEraseWorker::closePort()
{
    delete m_reader;
    m_reader = nullptr;
    if (m_hid) {
        m_hid->closeInterface();
        delete m_hid;
        m_hid = nullptr;
    }
    uhf::releasePort(m_port);
}

// The card moves get no answer: a whole write is success.
static bool moveCard(UsbPort* port, const char* commandHex, QString& errMsg, const char* errorText)
{
    const QByteArray command = hexCommand(commandHex);
    if (port && port->write(command) == command.size())
        return true;
    errMsg = UHFEraseWorker::tr(errorText);
    return false;
}

bool UHFEraseWorker::insertCardToPrint()
{
    clearErrMsg();
    return moveCard(m_port, kToPrint, m_errMsg, QT_TR_NOOP("insert card error."));
}

bool UHFEraseWorker::ejectCard()
{
    clearErrMsg();
    return moveCard(m_port, kEject, m_errMsg, QT_TR_NOOP("eject card error."));
}

QByteArray UHFEraseWorker::hidQuery(const char* requestHex, bool storeError, bool* ok)
{
    clearErrMsg();
    QByteArray request = hexCommand(requestHex);
    request.append(QByteArray(HIDInterface::ReportSize - request.size(), '\0'));
    const char* failure = nullptr;
    QByteArray answer;
    if (!m_hid || m_hid->write(request) == 0)
        failure = "HID communication error.[write]";
    else if (!m_hid->read())
        failure = "HID communication error.[read]";
    else if ((answer = m_hid->getReadBuf()).isEmpty())
        failure = "Empty Response.";
    if (failure) {
        qDebug().noquote() << failure;
        if (storeError)
            m_errMsg = QString::fromLatin1(failure);
    }
    *ok = failure == nullptr;
    return answer;
}

bool UHFEraseWorker::isPrinterIdle()
{
    bool ok = false;
    const QByteArray answer = hidQuery(kPrinterStatus, false, &ok);
    m_statusAnswered = ok;
    return ok && answer.size() > 6 && !(uchar(answer[6]) & 0x01);
}

bool UHFEraseWorker::isPrinterError()
{
    bool ok = false;
    const QByteArray answer = hidQuery(kPrinterStatus, false, &ok);
    // A printer that cannot be asked counts as faulty.
    return !ok || answer.size() <= 8 || uchar(answer[8]) > 1;
}

bool UHFEraseWorker::isCardInReadPosition()
{
    bool ok = false;
    const QByteArray answer = hidQuery(kCardState, true, &ok);
    return ok && answer.size() > 5 && (uchar(answer[5]) & 0x01);
}

bool UHFEraseWorker::isCardContainerEmpty()
{
    bool ok = false;
    const QByteArray answer = hidQuery(kCardState, true, &ok);
    return ok && answer.size() > 5 && !(uchar(answer[5]) & 0x10);
}

// The module's settings keep the error text unless they fail.
static bool settingDone(bool done, QString& errMsg, const char* errorText)
{
    if (!done)
        errMsg = UHFEraseWorker::tr(errorText);
    return done;
}

template <typename T, typename Get>
static T readSetting(UHFReaderModule* reader, Get get, QString& errMsg, const char* errorText)
{
    T value = 0;
    if (reader)
        reader->clearReply();
    return settingDone(reader && (reader->*get)(&value), errMsg, errorText) ? value : T(0);
}

quint16 UHFEraseWorker::getReadPower()
{
    return readSetting<quint16>(m_reader, &UHFReaderModule::getReadPower, m_errMsg,
                                QT_TR_NOOP("get read power error."));
}

quint16 UHFEraseWorker::getWritePower()
{
    return readSetting<quint16>(m_reader, &UHFReaderModule::getWritePower, m_errMsg,
                                QT_TR_NOOP("get write power error."));
}

uchar UHFEraseWorker::getRegion()
{
    return readSetting<uchar>(m_reader, &UHFReaderModule::getRegion, m_errMsg, QT_TR_NOOP("get region error."));
}

bool UHFEraseWorker::setReadPower(int power)
{
    return settingDone(m_reader && m_reader->setReadPower(power), m_errMsg, QT_TR_NOOP("set read power error."));
}

bool UHFEraseWorker::setWritePower(int power)
{
    return settingDone(m_reader && m_reader->setWritePower(power), m_errMsg, QT_TR_NOOP("set write power."));
}

bool UHFEraseWorker::setRegion(uchar region)
{
    return settingDone(m_reader && m_reader->setRegion(region), m_errMsg, QT_TR_NOOP("set region error."));
}

QByteArray UHFEraseWorker::readEPC(int length, uint wordAddress, bool)
{
    clearErrMsg();
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).readEPC(length, wordAddress);
}

QByteArray UHFEraseWorker::readUser(int length, uint wordAddress, bool)
{
    clearErrMsg();
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).readUser(length, wordAddress);
}

bool UHFEraseWorker::writeEPC(QByteArray epc, uint wordAddress, bool useEpcCommand)
{
    clearErrMsg();
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).writeEPC(epc, wordAddress, useEpcCommand, true);
}

bool UHFEraseWorker::writeUser(QByteArray data, uint wordAddress, bool)
{
    clearErrMsg();
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).writeUser(data, wordAddress);
}

QByteArray UHFEraseWorker::readTID()
{
    clearErrMsg();
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).readTID();
}

QByteArray UHFEraseWorker::getKillPassword()
{
    clearErrMsg();
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).getKillPassword();
}

QByteArray UHFEraseWorker::getAccessPassword()
{
    clearErrMsg();
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).getAccessPassword();
}

bool UHFEraseWorker::setKillPassword(const QByteArray& password)
{
    clearErrMsg();
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).setKillPassword(password);
}

bool UHFEraseWorker::setAccessPassword(const QByteArray& password)
{
    clearErrMsg();
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).setAccessPassword(password);
}

bool UHFEraseWorker::killTag(const QByteArray& killPassword)
{
    clearErrMsg();
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).killTag(killPassword);
}
