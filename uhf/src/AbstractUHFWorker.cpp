#include "AbstractUHFWorker.h"
#include "UHFReaderModule.h"

struct AbstractUHFWorker::LockArea
{
    ushort mask;
    ushort actions[4];
    const char* texts[4];
};

AbstractUHFWorker::AbstractUHFWorker(QObject* parent) : QObject(parent) {}

AbstractUHFWorker::~AbstractUHFWorker() = default;

void AbstractUHFWorker::setUHFPrinterType(UHF_PrinterType type)
{
    m_printerType = type;
}

UHF_PrinterType AbstractUHFWorker::getUHFPrinterType() const
{
    return m_printerType;
}

QString AbstractUHFWorker::getPid() const
{
    return QString();
}

QString AbstractUHFWorker::getVid() const
{
    return QString();
}

QString AbstractUHFWorker::errMsg() const
{
    return m_errMsg;
}

void AbstractUHFWorker::clearErrMsg()
{
    m_errMsg.clear();
}

QString AbstractUHFWorker::numToHexStr(ushort value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

ushort AbstractUHFWorker::calculateCRC(uchar* data, uchar length)
{
    return UHFReaderModule::crc16(data, length);
}

bool AbstractUHFWorker::clearReaderBuffer()
{
    return m_reader && m_reader->clearTagBuffer();
}

int AbstractUHFWorker::getNumTag()
{
    if (!m_reader)
        return 0;
    m_reader->clearReply();
    if (!m_reader->countTags())
        return 0;
    const QByteArray count(reinterpret_cast<const char*>(m_reader->reply()) + 8, 4);
    bool ok = false;
    const int n = QString::fromLatin1(count.toHex()).toInt(&ok, 16);
    return ok ? n : 0;
}

bool AbstractUHFWorker::lockArea(const LockArea& area, const QByteArray& accessPassword,
                                 LockType type)
{
    ushort code = UHFReaderModule::NoReply;
    QString text;
    const int index = int(type);
    if (index >= 0 && index < 4) {
        text = tr(area.texts[index]);
        if (m_reader)
            code = m_reader->lockTag(1000, accessPassword, area.mask, area.actions[index]);
    }
    if (code == UHFReaderModule::Success)
        return true;
    m_errMsg = text + tr("the error code is: 0x") + numToHexStr(code);
    return false;
}

bool AbstractUHFWorker::setKillControl(const QByteArray& accessPassword, LockType type)
{
    static const LockArea area{0x0300, {0x0000, 0x0200, 0x0300, 0x0100},
        {QT_TR_NOOP("kill open error."), QT_TR_NOOP("kill lock error."),
         QT_TR_NOOP("kill lock permanently error."), QT_TR_NOOP("kill unlock permanently error.")}};
    return lockArea(area, accessPassword, type);
}

bool AbstractUHFWorker::setAccessControl(const QByteArray& accessPassword, LockType type)
{
    static const LockArea area{0x00C0, {0x0000, 0x0080, 0x00C0, 0x0040},
        {QT_TR_NOOP("access open error."), QT_TR_NOOP("access lock error."),
         QT_TR_NOOP("access lock permanently error."), QT_TR_NOOP("access unlock permanently error.")}};
    return lockArea(area, accessPassword, type);
}

bool AbstractUHFWorker::setEpcControl(const QByteArray& accessPassword, LockType type)
{
    static const LockArea area{0x0030, {0x0000, 0x0020, 0x0030, 0x0010},
        {QT_TR_NOOP("epc open error."), QT_TR_NOOP("epc lock error."),
         QT_TR_NOOP("epc lock permanently error."), QT_TR_NOOP("epc unlock permanently error.")}};
    return lockArea(area, accessPassword, type);
}

bool AbstractUHFWorker::setTIDControl(const QByteArray& accessPassword, LockType type)
{
    static const LockArea area{0x000C, {0x0000, 0x0008, 0x000C, 0x0004},
        {QT_TR_NOOP("TID open error."), QT_TR_NOOP("TID lock error."),
         QT_TR_NOOP("TID lock permanently error."), QT_TR_NOOP("TID unlock permanently error.")}};
    return lockArea(area, accessPassword, type);
}

bool AbstractUHFWorker::setUserControl(const QByteArray& accessPassword, LockType type)
{
    static const LockArea area{0x0003, {0x0000, 0x0002, 0x0003, 0x0001},
        {QT_TR_NOOP("user open error."), QT_TR_NOOP("user lock error."),
         QT_TR_NOOP("user lock permanently error."), QT_TR_NOOP("user unlock permanently error.")}};
    return lockArea(area, accessPassword, type);
}
