#include "UHFDirectWorker.h"
#include "UHFReaderModule.h"
#include "WorkerUtil.h"

#include <communication/UsbPort.h>

#include <QDebug>

using uhf::hexCommand;

namespace {

const char kStatus[] = "1C 41 50 00 00 00 00 00";
const char kCardPosition[] = "1C AA 8C 00 08 00 00 00 00 00 00 00 00 00 00 00";
const char kSensors[] = "1D 54 02 00 7F FF FF";
const char kEject[] = "1B 45 00 00 08 00 00 00 00 00 00 00 00 00 00 00";
// "RFID Find Card" and "RFID Find Stop", each padded to 16 bytes.
const char kToReader[] = "1C AA 80 00 10 00 00 00 52 46 49 44 20 46 69 6E 64 20 43 61 72 64 00 00";
const char kFromReader[] = "1C AA 82 00 10 00 00 00 52 46 49 44 20 46 69 6E 64 20 53 74 6F 70 00 00";

constexpr quint32 kIdle = 0x0102004D;
constexpr quint32 kNoError = 0x45;
constexpr char kPrintPosition = 1;
constexpr char kReadPosition = 5;

// Reader settings the printer passes on to the module.
constexpr char kReadPowerSetting = 0x00;
constexpr char kWritePowerSetting = 0x02;
constexpr char kRegionSetting = 0x03;

constexpr ushort kTagTimeout = 2000;

} // namespace

UHFDirectWorker::UHFDirectWorker(QObject* parent) : AbstractUHFWorker(parent) {}

// Owners close the port themselves; this only keeps a forgotten one from leaking.
UHFDirectWorker::~UHFDirectWorker()
{
    closePort();
}

bool UHFDirectWorker::openDevicePort(const QString& printerName)
{
    if (printerName.isEmpty())
        return false;
    if (m_port || m_reader)
        closePort();
    m_port = new UsbPort;
    m_port->setPrinterName(printerName);
    if (!m_port->open()) {
        m_errMsg = tr("Open Port Error.");
        return false;
    }
    const QString pid = m_port->getPid();
    if (pid != QLatin1String("1805") && pid != QLatin1String("1807")) {
        m_port->close();
        delete m_port;
        m_port = nullptr;
        return false;
    }
    m_reader = new UHFReaderModule;
    m_reader->attachPort(m_port);
    return true;
}

void UHFDirectWorker::closePort()
{
    delete m_reader;
    m_reader = nullptr;
    if (m_port) {
        m_port->close();
        delete m_port;
        m_port = nullptr;
    }
}

QByteArray UHFDirectWorker::exchange(const QByteArray& command, bool* whole)
{
    const bool complete = m_port && m_port->write(command) == command.size();
    if (whole)
        *whole = complete;
    return complete ? m_port->read() : QByteArray();
}

bool UHFDirectWorker::insert(const char* commandHex)
{
    const QByteArray command = hexCommand(commandHex);
    const int written = m_port ? m_port->write(command) : 0;
    if (written != command.size())
        m_errMsg = tr("insert card error.");
    // The printer answers a move even when the command arrived cut short.
    const QByteArray answer = m_port ? m_port->read() : QByteArray();
    return written == command.size() && !answer.isEmpty();
}

bool UHFDirectWorker::insertCardToRead()
{
    return insert(kToReader);
}

bool UHFDirectWorker::insertCardToPrint()
{
    return insert(kFromReader);
}

bool UHFDirectWorker::ejectCard()
{
    const QByteArray command = hexCommand(kEject);
    const int written = m_port ? m_port->write(command) : 0;
    if (written != command.size()) {
        m_errMsg = tr("eject card error.");
        return false;
    }
    return !m_port->read().isEmpty();
}

bool UHFDirectWorker::isPrinterIdle()
{
    const QByteArray command = hexCommand(kStatus);
    if (!m_port || m_port->write(command) == 0)
        return false;
    const QByteArray answer = m_port->read();
    return answer.size() >= 20 && uhf::u32le(answer, 16) == kIdle;
}

bool UHFDirectWorker::isPrinterError()
{
    const QByteArray command = hexCommand(kStatus);
    if (!m_port || m_port->write(command) == 0)
        return true;
    const QByteArray answer = m_port->read();
    if (answer.size() < 28)
        return true;
    const quint32 status = uhf::u32le(answer, 24);
    if (status == kNoError)
        return false;
    qDebug().noquote() << QStringLiteral("errStatus error: ") + QString::number(status);
    return true;
}

bool UHFDirectWorker::cardPositionIs(char position, const char* where)
{
    const QByteArray command = hexCommand(kCardPosition);
    if (!m_port || m_port->write(command) == 0) {
        qDebug().noquote() << QStringLiteral("usb communication error.[write] ") + QLatin1String(where);
        return false;
    }
    const QByteArray answer = m_port->read();
    if (answer.isEmpty()) {
        qDebug().noquote() << QStringLiteral("Empty Response.");
        return false;
    }
    return answer.size() > 6 && answer[6] == position;
}

bool UHFDirectWorker::isCardInPrintPosition()
{
    return cardPositionIs(kPrintPosition, "isDirectCardInPrintPosition");
}

bool UHFDirectWorker::isCardInReadPosition()
{
    return cardPositionIs(kReadPosition, "isDirectCardInReadPosition");
}

bool UHFDirectWorker::isCardContainerEmpty()
{
    const QByteArray command = hexCommand(kSensors);
    if (!m_port || m_port->write(command) == 0) {
        qDebug().noquote() << QStringLiteral("usb communication error.[write] isDirectCardContainerEmpty");
        return false;
    }
    const QByteArray answer = m_port->read();
    if (answer.isEmpty()) {
        qDebug().noquote() << QStringLiteral("Empty Response.");
        return false;
    }
    if (answer.size() > 12) {
        if (uchar(answer[9]) & 0x04) {
            qDebug().noquote() << QStringLiteral(":没卡");
            return true;
        }
        return false;
    }
    qDebug().noquote() << QString::fromLatin1(answer.toHex(' ')) + QStringLiteral(":返回数不对 默认有卡");
    return false;
}

quint16 UHFDirectWorker::readPowerSetting(char which, const char* errorText)
{
    QByteArray command = hexCommand("1D 52 76");
    command.append(which);
    bool whole = false;
    const QByteArray answer = exchange(command, &whole);
    if (!whole) {
        m_errMsg = tr(errorText);
        return 0;
    }
    if (answer.size() <= 9)
        return 0;
    if (which == kRegionSetting)
        return uchar(answer[9]);
    if (answer.size() <= 10)
        return 0;
    return quint16(uchar(answer[9]) << 8 | uchar(answer[10]));
}

quint16 UHFDirectWorker::getReadPower()
{
    return readPowerSetting(kReadPowerSetting, QT_TR_NOOP("get read power error."));
}

quint16 UHFDirectWorker::getWritePower()
{
    return readPowerSetting(kWritePowerSetting, QT_TR_NOOP("get write power error."));
}

uchar UHFDirectWorker::getRegion()
{
    return uchar(readPowerSetting(kRegionSetting, QT_TR_NOOP("get region error.")));
}

bool UHFDirectWorker::writeSetting(char which, const QByteArray& moduleFrame, char accepted,
                                   const char* errorText)
{
    QByteArray command = hexCommand("1D 57 76");
    command.append(which);
    command.append(char(moduleFrame.size()));
    command.append('\0');
    command.append(moduleFrame);
    command.append('\0');
    bool whole = false;
    const QByteArray answer = exchange(command, &whole);
    if (!whole) {
        m_errMsg = tr(errorText);
        return false;
    }
    return answer.size() > 6 && answer[6] == accepted;
}

static QByteArray powerFrame(uchar opcode, int power)
{
    const int value = UHFReaderModule::limitReadPower(power);
    const uchar data[2] = {uchar((value >> 8) & 0xFF), uchar(value & 0xFF)};
    return UHFReaderModule::buildFrame(opcode, data, 2);
}

bool UHFDirectWorker::setReadPower(int power)
{
    return writeSetting(kReadPowerSetting, powerFrame(0x92, power), 1,
                        QT_TR_NOOP("set read power error."));
}

bool UHFDirectWorker::setWritePower(int power)
{
    return writeSetting(kWritePowerSetting, powerFrame(0x94, power), 1,
                        QT_TR_NOOP("set write power error."));
}

bool UHFDirectWorker::setRegion(uchar region)
{
    return writeSetting(kRegionSetting, UHFReaderModule::buildFrame(0x97, &region, 1), 0,
                        QT_TR_NOOP("set region error."));
}

bool UHFDirectWorker::tagChecks()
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

bool UHFDirectWorker::readerOnlyCheck()
{
    if (!isCardInReadPosition()) {
        m_errMsg = tr("No available tag.");
        return false;
    }
    return true;
}

QByteArray UHFDirectWorker::readEPC(int length, uint wordAddress, bool)
{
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

QByteArray UHFDirectWorker::readUser(int length, uint wordAddress, bool)
{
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

bool UHFDirectWorker::writeEPC(QByteArray epc, uint wordAddress, bool useEpcCommand)
{
    if (!tagChecks())
        return false;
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

bool UHFDirectWorker::writeUser(QByteArray data, uint wordAddress, bool)
{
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

QByteArray UHFDirectWorker::readTID()
{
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

QByteArray UHFDirectWorker::getKillPassword()
{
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

QByteArray UHFDirectWorker::getAccessPassword()
{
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

bool UHFDirectWorker::setKillPassword(const QByteArray& password)
{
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

bool UHFDirectWorker::setAccessPassword(const QByteArray& password)
{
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

bool UHFDirectWorker::killTag(const QByteArray& killPassword)
{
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
