#include "UHFDirectWorker.h"
#include "TagOperations.h"
#include "UHFReaderModule.h"
#include "WorkerUtil.h"

#include <communication/UsbPort.h>

#include <QDebug>

using uhf::hexCommand;

namespace {

// The shared tag operations look these up under this class's name; listed here
// so that the translation tools find them in this context.
[[maybe_unused]] const char* const kTagTexts[] = {
    QT_TRANSLATE_NOOP("UHFDirectWorker", "Printer is busy."),
    QT_TRANSLATE_NOOP("UHFDirectWorker", "The printer does not answer."),
    QT_TRANSLATE_NOOP("UHFDirectWorker", "No available tag."),
    QT_TRANSLATE_NOOP("UHFDirectWorker", "read EPC error. the error code is: 0x"),
    QT_TRANSLATE_NOOP("UHFDirectWorker", "read User data error. the error code is: 0x"),
    QT_TRANSLATE_NOOP("UHFDirectWorker", "write EPC error. the error code is: 0x"),
    QT_TRANSLATE_NOOP("UHFDirectWorker", "write USER data error. the error code is: 0x"),
    QT_TRANSLATE_NOOP("UHFDirectWorker", "read TID data error. the error code is: 0x"),
    QT_TRANSLATE_NOOP("UHFDirectWorker", "read Kill-password error. the error code is: 0x"),
    QT_TRANSLATE_NOOP("UHFDirectWorker", "read Access-password error. the error code is: 0x"),
    QT_TRANSLATE_NOOP("UHFDirectWorker", "password length should be 4."),
    QT_TRANSLATE_NOOP("UHFDirectWorker", "write Kill-password error. the error code is: 0x"),
    QT_TRANSLATE_NOOP("UHFDirectWorker", "write Access-password error. the error code is: 0x"),
    QT_TRANSLATE_NOOP("UHFDirectWorker", "password error."),
    QT_TRANSLATE_NOOP("UHFDirectWorker", "password should not be 0x00000000."),
    QT_TRANSLATE_NOOP("UHFDirectWorker", "Kill Tag error. the error code is: 0x"),
};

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
        uhf::releasePort(m_port);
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
    uhf::releasePort(m_port);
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

// Status queries count the printer as asked once any byte went out.
static bool askPrinter(UsbPort* port, const char* commandHex, QByteArray* answer)
{
    const QByteArray command = hexCommand(commandHex);
    if (!port || port->write(command) == 0)
        return false;
    *answer = port->read();
    return true;
}

// The card queries log why they could not tell.
static bool askAboutCard(UsbPort* port, const char* commandHex, const char* where, QByteArray* answer)
{
    if (!askPrinter(port, commandHex, answer)) {
        qDebug().noquote() << QStringLiteral("usb communication error.[write] ") + QLatin1String(where);
        return false;
    }
    if (answer->isEmpty()) {
        qDebug().noquote() << QStringLiteral("Empty Response.");
        return false;
    }
    return true;
}

bool UHFDirectWorker::isPrinterIdle()
{
    QByteArray answer;
    m_statusAnswered = askPrinter(m_port, kStatus, &answer) && !answer.isEmpty();
    return m_statusAnswered && answer.size() >= 20 && uhf::u32le(answer, 16) == kIdle;
}

bool UHFDirectWorker::isPrinterError()
{
    QByteArray answer;
    if (!askPrinter(m_port, kStatus, &answer) || answer.size() < 28)
        return true;
    const quint32 status = uhf::u32le(answer, 24);
    if (status == kNoError)
        return false;
    qDebug().noquote() << QStringLiteral("errStatus error: ") + QString::number(status);
    return true;
}

bool UHFDirectWorker::cardPositionIs(char position, const char* where)
{
    QByteArray answer;
    return askAboutCard(m_port, kCardPosition, where, &answer) && answer.size() > 6 && answer[6] == position;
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
    QByteArray answer;
    if (!askAboutCard(m_port, kSensors, "isDirectCardContainerEmpty", &answer))
        return false;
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

QByteArray UHFDirectWorker::readEPC(int length, uint wordAddress, bool)
{
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).readEPC(length, wordAddress);
}

QByteArray UHFDirectWorker::readUser(int length, uint wordAddress, bool)
{
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).readUser(length, wordAddress);
}

bool UHFDirectWorker::writeEPC(QByteArray epc, uint wordAddress, bool useEpcCommand)
{
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).writeEPC(epc, wordAddress, useEpcCommand, false);
}

bool UHFDirectWorker::writeUser(QByteArray data, uint wordAddress, bool)
{
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).writeUser(data, wordAddress);
}

QByteArray UHFDirectWorker::readTID()
{
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).readTID();
}

QByteArray UHFDirectWorker::getKillPassword()
{
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).getKillPassword();
}

QByteArray UHFDirectWorker::getAccessPassword()
{
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).getAccessPassword();
}

bool UHFDirectWorker::setKillPassword(const QByteArray& password)
{
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).setKillPassword(password);
}

bool UHFDirectWorker::setAccessPassword(const QByteArray& password)
{
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).setAccessPassword(password);
}

bool UHFDirectWorker::killTag(const QByteArray& killPassword)
{
    return uhf::TagOperations(*this, m_reader, m_errMsg, m_statusAnswered).killTag(killPassword);
}
