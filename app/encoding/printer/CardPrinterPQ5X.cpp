#include "encoding/printer/CardPrinterPQ5X.h"

#include "encoding/printer/PrinterLibraryBinding.h"

#include <QByteArray>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kSync = 1;
constexpr int kTimeoutMs = 30000;
// The fixed buffers the tracks and APDU commands are copied into.
constexpr int kTrackBuffer = 256;
constexpr int kApduBuffer = 256;

// Bytes of a buffer up to its first zero, never past its size. The lengths
// the library hands back count bytes, not the hexadecimal text's characters,
// so the text is bounded by the buffer alone.
QByteArray bytesOf(const char* buffer, int capacity)
{
    return QByteArray(buffer, int(qstrnlen(buffer, size_t(std::max(capacity, 0)))));
}

QString cut60(const QString& track)
{
    return track.size() > 60 ? track.left(60) + QStringLiteral("...") : track;
}

} // namespace

CardPrinterPQ5X* CardPrinterPQ5X::instance()
{
    static QMutex creation;
    static CardPrinterPQ5X* service = nullptr;
    QMutexLocker lock(&creation);
    if (!service)
        service = new CardPrinterPQ5X();
    return service;
}

CardPrinterPQ5X::CardPrinterPQ5X(PrinterLibraryBinding* binding)
    : QObject(nullptr)
    , m_binding(binding ? binding : PrinterLibraryBinding::instance())
{
    std::memset(magneticReaderKey, 0, sizeof magneticReaderKey);
    std::memset(chipReaderKey, 0, sizeof chipReaderKey);
}

void CardPrinterPQ5X::setLastError(const QString& text, const QString& logText)
{
    m_lastError = text;
    qWarning().noquote() << (logText.isNull() ? text : logText);
}

QString CardPrinterPQ5X::failure(const QString& prefix, int code) const
{
    return prefix + m_binding->codeToMessage(code);
}

bool CardPrinterPQ5X::missing(const void* entry, const char* name)
{
    if (entry)
        return false;
    setLastError(tr("The printer library has no %1.").arg(QString::fromLatin1(name)));
    return true;
}

bool CardPrinterPQ5X::startLibrary()
{
    if (libraryStarted)
        return true;
    if (missing(reinterpret_cast<const void*>(m_binding->fnLibInit), "VTPQ5x_Lib_Init"))
        return false;
    char message[1024];
    std::memset(message, 0, sizeof message);
    int capacity = sizeof message;
    // The low half carries the library's code.
    const quint32 code = quint32(m_binding->fnLibInit("", 0, message, &capacity) & 0xFFFFFFFFu);
    if (code != 0) {
        // The library says why in its message: the code's text cannot be
        // looked up in a library that did not start.
        const QByteArray why = bytesOf(message, int(sizeof message) - 1);
        setLastError(why.isEmpty() ? failure(tr("libInit error: "), int(code))
                                   : tr("libInit error: ") + QString::fromUtf8(why));
        return false;
    }
    libraryStarted = true;
    m_binding->setLibraryInitialised(true);
    return true;
}

bool CardPrinterPQ5X::checkLibrary()
{
    if (m_binding->isLibraryInitialised())
        return true;
    setLastError(tr("PQ5X library not init."));
    return false;
}

void CardPrinterPQ5X::setLanguage(int language)
{
    if (!startLibrary())
        return;
    if (!missing(reinterpret_cast<const void*>(m_binding->fnSetLibLang), "VTPQ5x_SetLibLang"))
        m_binding->fnSetLibLang(language);
}

bool CardPrinterPQ5X::open()
{
    if (!startLibrary())
        return false;
    if (!m_binding->connectFirstPrinter()) {
        setLastError(tr("Don't find the printer"));
        return false;
    }
    return true;
}

bool CardPrinterPQ5X::closeAll()
{
    if (magneticReaderOpen) {
        if (m_binding->fnRwClose)
            m_binding->fnRwClose(magneticReaderKey);
        magneticReaderOpen = false;
    }
    if (chipReaderOpen) {
        if (m_binding->fnRwClose)
            m_binding->fnRwClose(chipReaderKey);
        chipReaderOpen = false;
    }
    if (m_binding->fnDisconnDev)
        m_binding->fnDisconnDev(m_binding->deviceHandle());
    m_binding->setConnected(false);
    return true;
}

bool CardPrinterPQ5X::queryPrtStatus(bool* ready)
{
    if (!checkLibrary() || missing(reinterpret_cast<const void*>(m_binding->fnGetPrtStatus), "VTPQ5x_GetPrtStatus"))
        return false;
    double chassis = 0, head = 0, heater = 0;
    unsigned int mainStatus = 0, errorStatus = 0, warningStatus = 0;
    const int rc = m_binding->fnGetPrtStatus(m_binding->deviceHandle(), &chassis, &head, &heater, &mainStatus,
                                             &errorStatus, &warningStatus);
    if (rc != 0) {
        setLastError(failure(tr("queryPrtStatus error: "), rc));
        return false;
    }
    const bool isReady = errorStatus == 0x45;
    if (!isReady) {
        if (errorStatus == 0x01030045)
            setLastError(tr("Ribbon End"));
        else
            setLastError(tr("card printer is not ready for print(mainStatus: %1, errStatus: %2, warningStatus: %3)")
                             .arg(mainStatus)
                             .arg(errorStatus)
                             .arg(warningStatus));
    }
    if (ready)
        *ready = isReady;
    return true;
}

bool CardPrinterPQ5X::moveCard(int destination, int turnover)
{
    if (!checkLibrary() || missing(reinterpret_cast<const void*>(m_binding->fnMoveCard), "VTPQ5x_MoveCard"))
        return false;
    const int rc = m_binding->fnMoveCard(m_binding->deviceHandle(), destination, turnover, kSync, kTimeoutMs);
    if (rc != 0) {
        setLastError(failure(tr("cardMove error: "), rc));
        return false;
    }
    return true;
}

bool CardPrinterPQ5X::feedCard(int feedMode, int destination)
{
    if (!checkLibrary() || missing(reinterpret_cast<const void*>(m_binding->fnFeedCard), "VTPQ5x_FeedCard"))
        return false;
    const int rc = m_binding->fnFeedCard(m_binding->deviceHandle(), feedMode, 0, 0, destination, kSync, kTimeoutMs);
    if (rc != 0) {
        setLastError(failure(tr("feedCard error: "), rc));
        return false;
    }
    return true;
}

bool CardPrinterPQ5X::ejectCard(int exit)
{
    if (!checkLibrary() || missing(reinterpret_cast<const void*>(m_binding->fnEjectCard), "VTPQ5x_EjectCard"))
        return false;
    const int rc = m_binding->fnEjectCard(m_binding->deviceHandle(), exit, 0, 0, kSync, kTimeoutMs);
    if (rc != 0) {
        setLastError(m_binding->codeToMessage(rc));
        return false;
    }
    return true;
}

bool CardPrinterPQ5X::getCardPos(int* position)
{
    if (!checkLibrary() || missing(reinterpret_cast<const void*>(m_binding->fnGetCardPos), "VTPQ5x_GetCardPos"))
        return false;
    int pos = 0;
    const int rc = m_binding->fnGetCardPos(m_binding->deviceHandle(), &pos);
    if (rc != 0) {
        setLastError(failure(tr("getCardPos error: "), rc));
        return false;
    }
    if (position)
        *position = pos;
    return true;
}

bool CardPrinterPQ5X::openMagneticReader()
{
    if (magneticReaderOpen)
        return true;
    if (missing(reinterpret_cast<const void*>(m_binding->fnRwOpen), "VTPQ5x_RW_Open"))
        return false;
    std::memset(magneticReaderKey, 0, sizeof magneticReaderKey);
    const int rc = m_binding->fnRwOpen(1, 1, 1, nullptr, magneticReaderKey);
    magneticReaderKey[sizeof magneticReaderKey - 1] = 0;
    if (rc != 0) {
        setLastError(failure(tr("mAGCardRead open error: "), rc));
        return false;
    }
    magneticReaderOpen = true;
    return true;
}

bool CardPrinterPQ5X::readMagneticTracks(unsigned char timeout, QString* track1, QString* track2, QString* track3)
{
    if (!checkLibrary() || !openMagneticReader()
        || missing(reinterpret_cast<const void*>(m_binding->fnRwMagRead), "VTPQ5x_RW_Mag_Read"))
        return false;
    constexpr int kSize = 512;
    unsigned char buffers[3][kSize];
    std::memset(buffers, 0, sizeof buffers);
    unsigned int capacity[3] = {kSize, kSize, kSize};
    const int rc = m_binding->fnRwMagRead(magneticReaderKey, timeout, buffers[0], &capacity[0], buffers[1],
                                          &capacity[1], buffers[2], &capacity[2]);
    QString* outs[3] = {track1, track2, track3};
    QString tracks[3];
    for (int t = 0; t < 3; ++t) {
        tracks[t] = QString::fromUtf8(bytesOf(reinterpret_cast<const char*>(buffers[t]), kSize));
        if (outs[t])
            *outs[t] = tracks[t];
    }
    if (rc != 0) {
        const QString head = failure(tr("rW_Mag_Read error: "), rc);
        const QString text = head + QStringLiteral("\nT1:") + cut60(tracks[0]) + QStringLiteral("\nT2:")
            + cut60(tracks[1]) + QStringLiteral("\nT3:") + cut60(tracks[2]) + QStringLiteral("\n");
        // Track data stays out of the log: lengths only.
        const QString logText = head + QStringLiteral(" (track lengths %1, %2, %3)")
                                           .arg(tracks[0].size())
                                           .arg(tracks[1].size())
                                           .arg(tracks[2].size());
        setLastError(text, logText);
        return false;
    }
    return true;
}

QString CardPrinterPQ5X::trackRefusal(int track, const QString& data)
{
    if (!data.contains(QLatin1Char('~')))
        return QString();
    return tr("Track %1 holds \"~\", which the magnetic encoder cannot read back (it parts the tracks with it): "
              "remove it from the track.")
        .arg(track);
}

bool CardPrinterPQ5X::writeMagneticTracks(unsigned char timeout, bool write1, const QString& track1, bool write2,
                                          const QString& track2, bool write3, const QString& track3)
{
    if (!checkLibrary())
        return false;
    const bool wanted[3] = {write1, write2, write3};
    const QString texts[3] = {track1, track2, track3};
    for (int t = 0; t < 3; ++t) {
        const QString refusal = wanted[t] ? trackRefusal(t + 1, texts[t]) : QString();
        if (!refusal.isEmpty()) {
            setLastError(refusal);
            return false;
        }
    }
    const QByteArray data[3] = {track1.toLocal8Bit(), track2.toLocal8Bit(), track3.toLocal8Bit()};
    // Refused before any call: the text and its terminator must fit the buffer.
    for (int t = 0; t < 3; ++t) {
        if (wanted[t] && data[t].size() >= kTrackBuffer) {
            setLastError(tr("Track %1 data is too long: %2 bytes, at most %3.")
                             .arg(t + 1)
                             .arg(data[t].size())
                             .arg(kTrackBuffer - 1));
            return false;
        }
    }
    if (!openMagneticReader() || missing(reinterpret_cast<const void*>(m_binding->fnRwMagWrite), "VTPQ5x_RW_Mag_Write"))
        return false;
    unsigned char buffers[3][kTrackBuffer];
    std::memset(buffers, 0, sizeof buffers);
    unsigned char* pass[3] = {nullptr, nullptr, nullptr};
    unsigned int capacity[3] = {0, 0, 0};
    for (int t = 0; t < 3; ++t) {
        if (!wanted[t])
            continue;
        std::memcpy(buffers[t], data[t].constData(), size_t(data[t].size()));
        pass[t] = buffers[t];
        capacity[t] = kTrackBuffer;
    }
    const int rc = m_binding->fnRwMagWrite(magneticReaderKey, timeout, pass[0], capacity[0], pass[1], capacity[1],
                                           pass[2], capacity[2]);
    if (rc != 0) {
        setLastError(failure(tr("rW_Mag_Write error: "), rc));
        return false;
    }
    return true;
}

bool CardPrinterPQ5X::openChipReader(const QString& prefix)
{
    if (chipReaderOpen)
        return true;
    if (missing(reinterpret_cast<const void*>(m_binding->fnRwOpen), "VTPQ5x_RW_Open"))
        return false;
    std::memset(chipReaderKey, 0, sizeof chipReaderKey);
    const int rc = m_binding->fnRwOpen(0, 1, 0, nullptr, chipReaderKey);
    chipReaderKey[sizeof chipReaderKey - 1] = 0;
    if (rc != 0) {
        setLastError(failure(prefix, rc));
        return false;
    }
    chipReaderOpen = true;
    return true;
}

bool CardPrinterPQ5X::cpuReset(int mode, int cardType, QString* answerToReset, QString* uid)
{
    if (!checkLibrary()) {
        // The chip operations say it in words of their own.
        setLastError(tr("cardprinter library uninit!"));
        return false;
    }
    if (!openChipReader(tr("contactCPUReset open error: "))
        || missing(reinterpret_cast<const void*>(m_binding->fnRwFindCard), "VTPQ5x_RW_FindCard")
        || missing(reinterpret_cast<const void*>(m_binding->fnRwCpuReset), "VTPQ5x_RW_CPU_Reset"))
        return false;
    char serial[64];
    std::memset(serial, 0, sizeof serial);
    unsigned int serialLength = sizeof serial;
    int rc = m_binding->fnRwFindCard(chipReaderKey, mode, 1, 0x0C, 0x41, serial, &serialLength);
    if (rc != 0) {
        setLastError(failure(tr("rW_FindCar error: "), rc));
        return false;
    }
    char reset[240];
    std::memset(reset, 0, sizeof reset);
    unsigned char resetLength = sizeof reset;
    rc = m_binding->fnRwCpuReset(chipReaderKey, 1, static_cast<unsigned char>(cardType), reset, &resetLength);
    if (rc != 0) {
        setLastError(failure(tr("rW_CPU_Reset error: "), rc));
        return false;
    }
    if (answerToReset)
        *answerToReset = QString::fromLocal8Bit(bytesOf(reset, sizeof reset));
    if (uid)
        *uid = QString::fromLocal8Bit(bytesOf(serial, sizeof serial));
    return true;
}

bool CardPrinterPQ5X::contactCpuReset(QString* answerToReset)
{
    return cpuReset(1, 1, answerToReset, nullptr);
}

bool CardPrinterPQ5X::contactlessCpuReset(QString* answerToReset, QString* uid)
{
    return cpuReset(2, 2, answerToReset, uid);
}

bool CardPrinterPQ5X::apdu(int cardType, const QString& openPrefix, const QString& command, QString* response)
{
    if (!checkLibrary()) {
        // The chip operations say it in words of their own.
        setLastError(tr("cardprinter library uninit!"));
        return false;
    }
    const QByteArray text = command.toLocal8Bit();
    if (command.size() >= kApduBuffer || text.size() >= kApduBuffer) {
        setLastError(tr("APDU command is too long: %1 characters, at most %2.").arg(command.size()).arg(kApduBuffer - 1));
        return false;
    }
    if (!openChipReader(openPrefix) || missing(reinterpret_cast<const void*>(m_binding->fnRwCpuApdu), "VTPQ5x_RW_CPU_APDU"))
        return false;
    unsigned char commandBuffer[kApduBuffer];
    std::memset(commandBuffer, 0, sizeof commandBuffer);
    std::memcpy(commandBuffer, text.constData(), size_t(text.size()));
    unsigned char responseBuffer[kApduBuffer];
    std::memset(responseBuffer, 0, sizeof responseBuffer);
    unsigned int capacity = sizeof responseBuffer;
    const int rc = m_binding->fnRwCpuApdu(chipReaderKey, 1, static_cast<unsigned char>(cardType), commandBuffer,
                                          static_cast<unsigned int>(command.size() / 2), responseBuffer, &capacity);
    if (response)
        *response = QString::fromLatin1(bytesOf(reinterpret_cast<const char*>(responseBuffer), sizeof responseBuffer));
    if (rc != 0) {
        setLastError(failure(tr("rW_CPU_APDU error: "), rc));
        if (m_binding->fnRwClose)
            m_binding->fnRwClose(chipReaderKey);
        chipReaderOpen = false;
        return false;
    }
    return true;
}

bool CardPrinterPQ5X::contactApdu(const QString& command, QString* response)
{
    return apdu(1, tr("contactAPDU open error: "), command, response);
}

bool CardPrinterPQ5X::contactlessApdu(const QString& command, QString* response)
{
    return apdu(2, tr("contactCPUReset open error: "), command, response);
}
