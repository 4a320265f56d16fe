#include "TagOperations.h"
#include "AbstractUHFWorker.h"
#include "UHFReaderModule.h"
#include "WorkerUtil.h"

#include <QCoreApplication>
#include <QDebug>

namespace uhf {

namespace {
constexpr ushort kTagTimeout = 2000;
}

TagOperations::TagOperations(AbstractUHFWorker& worker, UHFReaderModule* reader, QString& errMsg,
                             const bool& statusAnswered)
    : m_worker(worker), m_reader(reader), m_errMsg(errMsg), m_statusAnswered(statusAnswered)
{
}

// The texts are the workers' own (each worker file lists them for the
// translation tools): looked up, as their tr() would, under the
// worker's class name.
QString TagOperations::tr(const char* text) const
{
    return QCoreApplication::translate(m_worker.metaObject()->className(), text);
}

bool TagOperations::fail(const char* text)
{
    m_errMsg = tr(text);
    return false;
}

bool TagOperations::succeeded(ushort code, const char* text)
{
    if (code == UHFReaderModule::Success)
        return true;
    m_errMsg = tr(text) + AbstractUHFWorker::numToHexStr(code);
    return false;
}

bool TagOperations::tagChecks()
{
    if (!m_worker.isPrinterIdle())
        return fail(m_statusAnswered ? "Printer is busy." : "The printer does not answer.");
    if (!m_worker.isCardInReadPosition() && m_worker.getNumTag() <= 0)
        return fail("No available tag.");
    return true;
}

bool TagOperations::readerOnlyCheck()
{
    if (!m_worker.isCardInReadPosition())
        return fail("No available tag.");
    return true;
}

QByteArray TagOperations::readData(uchar bank, uint wordAddress, int length, const char* text)
{
    QByteArray data;
    ushort code = UHFReaderModule::NoReply;
    if (m_reader) {
        m_reader->clearReply();
        code = m_reader->readTagData(kTagTimeout, bank, wordAddress, length, &data);
    }
    return succeeded(code, text) ? data : QByteArray();
}

QByteArray TagOperations::readWords(uchar bank, uint wordAddress, int capacity, const char* text)
{
    QByteArray data;
    ushort code = UHFReaderModule::NoReply;
    if (m_reader) {
        m_reader->clearReply();
        code = m_reader->readTagWords(kTagTimeout, bank, wordAddress, capacity, &data);
    }
    return succeeded(code, text) ? data : QByteArray();
}

bool TagOperations::writeData(uchar bank, uint wordAddress, const QByteArray& data, const char* text)
{
    const ushort code = m_reader ? m_reader->writeTagData(kTagTimeout, wordAddress, bank, data)
                                 : ushort(UHFReaderModule::NoReply);
    return succeeded(code, text);
}

QByteArray TagOperations::readEPC(int length, uint wordAddress)
{
    if (!tagChecks())
        return {};
    return readData(UHFReaderModule::EpcBank, wordAddress, length,
                    "read EPC error. the error code is: 0x");
}

QByteArray TagOperations::readUser(int length, uint wordAddress)
{
    if (!tagChecks())
        return {};
    return readData(UHFReaderModule::UserBank, wordAddress, length,
                    "read User data error. the error code is: 0x");
}

bool TagOperations::writeEPC(const QByteArray& epc, uint wordAddress, bool useEpcCommand, bool traceSteps)
{
    if (!tagChecks()) {
        if (traceSteps)
            qDebug().noquote() << m_errMsg + QStringLiteral(":writeEPC");
        return false;
    }
    if (traceSteps)
        qDebug().noquote() << QString::fromLatin1(epc.toHex()) + QStringLiteral(":writeTagEPC");
    const char* text = "write EPC error. the error code is: 0x";
    if (!useEpcCommand)
        return writeData(UHFReaderModule::EpcBank, wordAddress, epc, text);
    const ushort code = m_reader ? m_reader->writeTagEpc(kTagTimeout, epc) : ushort(UHFReaderModule::NoReply);
    return succeeded(code, text);
}

bool TagOperations::writeUser(const QByteArray& data, uint wordAddress)
{
    if (!tagChecks())
        return false;
    return writeData(UHFReaderModule::UserBank, wordAddress, data,
                     "write USER data error. the error code is: 0x");
}

QByteArray TagOperations::readTID()
{
    if (!tagChecks())
        return {};
    return readWords(UHFReaderModule::TidBank, 0, 24,
                     "read TID data error. the error code is: 0x");
}

QByteArray TagOperations::getKillPassword()
{
    if (!readerOnlyCheck())
        return {};
    return readWords(UHFReaderModule::Reserved, 0, 4,
                     "read Kill-password error. the error code is: 0x");
}

QByteArray TagOperations::getAccessPassword()
{
    if (!readerOnlyCheck())
        return {};
    return readWords(UHFReaderModule::Reserved, 2, 4,
                     "read Access-password error. the error code is: 0x");
}

bool TagOperations::writePassword(uint wordAddress, const QByteArray& password, const char* text)
{
    if (!readerOnlyCheck())
        return false;
    if (password.size() != 4)
        return fail("password length should be 4.");
    return writeData(UHFReaderModule::Reserved, wordAddress, password, text);
}

bool TagOperations::setKillPassword(const QByteArray& password)
{
    return writePassword(0, password,
                         "write Kill-password error. the error code is: 0x");
}

bool TagOperations::setAccessPassword(const QByteArray& password)
{
    return writePassword(2, password,
                         "write Access-password error. the error code is: 0x");
}

bool TagOperations::killTag(const QByteArray& killPassword)
{
    if (!readerOnlyCheck())
        return false;
    if (killPassword.size() != 4)
        return fail("password error.");
    if (allZero(killPassword))
        return fail("password should not be 0x00000000.");
    const ushort code = m_reader ? m_reader->killTag(kTagTimeout, killPassword)
                                 : ushort(UHFReaderModule::NoReply);
    return succeeded(code, "Kill Tag error. the error code is: 0x");
}

} // namespace uhf
