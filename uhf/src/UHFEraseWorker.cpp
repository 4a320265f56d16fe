#include "UHFEraseWorker.h"
#include "UHFReaderModule.h"
#include "WorkerUtil.h"

#include <communication/HIDInterface.h>
#include <communication/UsbPort.h>

#include <QDebug>

using uhf::hexCommand;

namespace {

const char kToPrint[] = "1D 54 03";
const char kEject[] = "1B 53 65 0D";
const char kPrinterStatus[] = "A5 03 01 00 04";
const char kCardState[] = "A5 03 07 00 04";

constexpr uint kProductId = 0x1802;
constexpr ushort kTagTimeout = 2000;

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
        m_port->close();
        delete m_port;
        m_port = nullptr;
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
    if (m_port) {
        m_port->close();
        delete m_port;
        m_port = nullptr;
    }
}

bool UHFEraseWorker::insertCardToPrint()
{
    clearErrMsg();
    const QByteArray command = hexCommand(kToPrint);
    if (!m_port || m_port->write(command) != command.size()) {
        m_errMsg = tr("insert card error.");
        return false;
    }
    return true;
}

bool UHFEraseWorker::ejectCard()
{
    clearErrMsg();
    const QByteArray command = hexCommand(kEject);
    if (!m_port || m_port->write(command) != command.size()) {
        m_errMsg = tr("eject card error.");
        return false;
    }
    return true;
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

quint16 UHFEraseWorker::getReadPower()
{
    quint16 power = 0;
    if (m_reader)
        m_reader->clearReply();
    if (!m_reader || !m_reader->getReadPower(&power)) {
        m_errMsg = tr("get read power error.");
        return 0;
    }
    return power;
}

quint16 UHFEraseWorker::getWritePower()
{
    quint16 power = 0;
    if (m_reader)
        m_reader->clearReply();
    if (!m_reader || !m_reader->getWritePower(&power)) {
        m_errMsg = tr("get write power error.");
        return 0;
    }
    return power;
}

uchar UHFEraseWorker::getRegion()
{
    uchar region = 0;
    if (m_reader)
        m_reader->clearReply();
    if (!m_reader || !m_reader->getRegion(&region)) {
        m_errMsg = tr("get region error.");
        return 0;
    }
    return region;
}

bool UHFEraseWorker::setReadPower(int power)
{
    if (!m_reader || !m_reader->setReadPower(power)) {
        m_errMsg = tr("set read power error.");
        return false;
    }
    return true;
}

bool UHFEraseWorker::setWritePower(int power)
{
    if (!m_reader || !m_reader->setWritePower(power)) {
        m_errMsg = tr("set write power.");
        return false;
    }
    return true;
}

bool UHFEraseWorker::setRegion(uchar region)
{
    if (!m_reader || !m_reader->setRegion(region)) {
        m_errMsg = tr("set region error.");
        return false;
    }
    return true;
}

bool UHFEraseWorker::tagChecks()
{
    if (!isPrinterIdle()) {
        m_errMsg = tr("Printer is busy.");
        return false;
    }
    if (!isCardInReadPosition() && getNumTag() <= 0) {
        m_errMsg = tr("No available tag.");
        return false;
    }
    return true;
}

bool UHFEraseWorker::readerOnlyCheck()
{
    if (!isCardInReadPosition()) {
        m_errMsg = tr("No available tag.");
        return false;
    }
    return true;
}

QByteArray UHFEraseWorker::readEPC(int length, uint wordAddress, bool)
{
    clearErrMsg();
    if (!tagChecks())
        return {};
    QByteArray data;
    ushort code = UHFReaderModule::NoReply;
    if (m_reader) {
        m_reader->clearReply();
        code = m_reader->readTagData(kTagTimeout, UHFReaderModule::EpcBank, wordAddress, length, &data);
    }
    if (code != UHFReaderModule::Success) {
        m_errMsg = tr("read EPC error. the error code is: 0x") + numToHexStr(code);
        return {};
    }
    return data;
}

QByteArray UHFEraseWorker::readUser(int length, uint wordAddress, bool)
{
    clearErrMsg();
    if (!tagChecks())
        return {};
    QByteArray data;
    ushort code = UHFReaderModule::NoReply;
    if (m_reader) {
        m_reader->clearReply();
        code = m_reader->readTagData(kTagTimeout, UHFReaderModule::UserBank, wordAddress, length, &data);
    }
    if (code != UHFReaderModule::Success) {
        m_errMsg = tr("read User data error. the error code is: 0x") + numToHexStr(code);
        return {};
    }
    return data;
}

bool UHFEraseWorker::writeEPC(QByteArray epc, uint wordAddress, bool useEpcCommand)
{
    clearErrMsg();
    if (!tagChecks()) {
        qDebug().noquote() << m_errMsg + QStringLiteral(":writeEPC");
        return false;
    }
    qDebug().noquote() << QString::fromLatin1(epc.toHex()) + QStringLiteral(":writeTagEPC");
    ushort code = UHFReaderModule::NoReply;
    if (m_reader)
        code = useEpcCommand ? m_reader->writeTagEpc(kTagTimeout, epc)
                             : m_reader->writeTagData(kTagTimeout, wordAddress, UHFReaderModule::EpcBank, epc);
    if (code != UHFReaderModule::Success) {
        m_errMsg = tr("write EPC error. the error code is: 0x") + numToHexStr(code);
        return false;
    }
    return true;
}

bool UHFEraseWorker::writeUser(QByteArray data, uint wordAddress, bool)
{
    clearErrMsg();
    if (!tagChecks())
        return false;
    const ushort code = m_reader
        ? m_reader->writeTagData(kTagTimeout, wordAddress, UHFReaderModule::UserBank, data)
        : ushort(UHFReaderModule::NoReply);
    if (code != UHFReaderModule::Success) {
        m_errMsg = tr("write USER data error. the error code is: 0x") + numToHexStr(code);
        return false;
    }
    return true;
}

QByteArray UHFEraseWorker::readTID()
{
    clearErrMsg();
    if (!tagChecks())
        return {};
    QByteArray data;
    ushort code = UHFReaderModule::NoReply;
    if (m_reader) {
        m_reader->clearReply();
        code = m_reader->readTagWords(kTagTimeout, UHFReaderModule::TidBank, 0, 24, &data);
    }
    if (code != UHFReaderModule::Success) {
        m_errMsg = tr("read TID data error. the error code is: 0x") + numToHexStr(code);
        return {};
    }
    return data;
}

QByteArray UHFEraseWorker::getKillPassword()
{
    clearErrMsg();
    if (!readerOnlyCheck())
        return {};
    QByteArray data;
    ushort code = UHFReaderModule::NoReply;
    if (m_reader) {
        m_reader->clearReply();
        code = m_reader->readTagWords(kTagTimeout, UHFReaderModule::Reserved, 0, 4, &data);
    }
    if (code != UHFReaderModule::Success) {
        m_errMsg = tr("read Kill-password error. the error code is: 0x") + numToHexStr(code);
        return {};
    }
    return data;
}

QByteArray UHFEraseWorker::getAccessPassword()
{
    clearErrMsg();
    if (!readerOnlyCheck())
        return {};
    QByteArray data;
    ushort code = UHFReaderModule::NoReply;
    if (m_reader) {
        m_reader->clearReply();
        code = m_reader->readTagWords(kTagTimeout, UHFReaderModule::Reserved, 2, 4, &data);
    }
    if (code != UHFReaderModule::Success) {
        m_errMsg = tr("read Access-password error. the error code is: 0x") + numToHexStr(code);
        return {};
    }
    return data;
}

bool UHFEraseWorker::setKillPassword(const QByteArray& password)
{
    clearErrMsg();
    if (!readerOnlyCheck())
        return false;
    if (password.size() != 4) {
        m_errMsg = tr("password length should be 4.");
        return false;
    }
    const ushort code = m_reader
        ? m_reader->writeTagData(kTagTimeout, 0, UHFReaderModule::Reserved, password)
        : ushort(UHFReaderModule::NoReply);
    if (code != UHFReaderModule::Success) {
        m_errMsg = tr("write Kill-password error. the error code is: 0x") + numToHexStr(code);
        return false;
    }
    return true;
}

bool UHFEraseWorker::setAccessPassword(const QByteArray& password)
{
    clearErrMsg();
    if (!readerOnlyCheck())
        return false;
    if (password.size() != 4) {
        m_errMsg = tr("password length should be 4.");
        return false;
    }
    const ushort code = m_reader
        ? m_reader->writeTagData(kTagTimeout, 2, UHFReaderModule::Reserved, password)
        : ushort(UHFReaderModule::NoReply);
    if (code != UHFReaderModule::Success) {
        m_errMsg = tr("write Access-password error. the error code is: 0x") + numToHexStr(code);
        return false;
    }
    return true;
}

bool UHFEraseWorker::killTag(const QByteArray& killPassword)
{
    clearErrMsg();
    if (!readerOnlyCheck())
        return false;
    if (killPassword.size() != 4) {
        m_errMsg = tr("password error.");
        return false;
    }
    if (uhf::allZero(killPassword)) {
        m_errMsg = tr("password should not be 0x00000000.");
        return false;
    }
    const ushort code = m_reader ? m_reader->killTag(kTagTimeout, killPassword)
                                 : ushort(UHFReaderModule::NoReply);
    if (code != UHFReaderModule::Success) {
        m_errMsg = tr("Kill Tag error. the error code is: 0x") + numToHexStr(code);
        return false;
    }
    return true;
}
