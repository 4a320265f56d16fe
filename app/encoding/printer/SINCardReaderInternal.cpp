#include "encoding/printer/SINCardReaderInternal.h"

#include "encoding/printer/SinReaderLibraryBinding.h"

#include <QByteArray>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

#include <cstring>

namespace {
constexpr int kBufferSize = 256;
constexpr int kResponseSize = 512;
} // namespace

SINCardReaderInternal* SINCardReaderInternal::instance()
{
    static QMutex creation;
    static SINCardReaderInternal* reader = nullptr;
    QMutexLocker lock(&creation);
    if (!reader)
        reader = new SINCardReaderInternal();
    return reader;
}

SINCardReaderInternal::SINCardReaderInternal(SinReaderLibraryBinding* binding)
    : QObject(nullptr)
    , m_binding(binding ? binding : SinReaderLibraryBinding::instance())
{
}

void SINCardReaderInternal::setLastError(const QString& text)
{
    qWarning().noquote() << text;
    m_lastError = text;
}

QString SINCardReaderInternal::errorText(int code) const
{
    switch (code) {
    case 0:
        return QString();
    case 14500:
        return tr("Build recource manager fail.");
    case 14501:
        return tr("Cardreader not Exist.");
    case 14502:
        return tr("Cardreader disconnect fail.");
    case 14503:
        return tr("Release resource Manager fail.");
    case 14504:
        return tr("Cardreader connect fail.");
    case 14505:
        return tr("Read card fail.");
    case 14506:
        return tr("Data transmit fail.");
    case 14507:
        return tr("Data begin Transaction fail.");
    case 14508:
        return tr("Data end Transaction fail.");
    default:
        return tr("Unknow Error.");
    }
}

bool SINCardReaderInternal::callDevice(int (*fn)(char*))
{
    if (!m_binding->loaded || !fn) {
        setLastError(tr("CardReaderLibraryInit fail!"));
        return false;
    }
    char buffer[kBufferSize];
    std::memset(buffer, 0, sizeof buffer);
    const int rc = fn(buffer);
    if (rc != 0) {
        setLastError(errorText(rc));
        return false;
    }
    return true;
}

bool SINCardReaderInternal::openDevice()
{
    return callDevice(m_binding->fnDeviceOpen);
}

bool SINCardReaderInternal::closeDevice()
{
    return callDevice(m_binding->fnDeviceClose);
}

bool SINCardReaderInternal::sendContactlessApdu(const QString& command, QString* response)
{
    if (!m_binding->loaded) {
        setLastError(tr("CardReaderLibraryInit fail!"));
        return false;
    }
    const QByteArray text = command.toLocal8Bit();
    char answer[kResponseSize];
    char buffer[kBufferSize];
    std::memset(answer, 0, sizeof answer);
    std::memset(buffer, 0, sizeof buffer);
    const int rc = m_binding->fnSendAPDU_NotContact(text.constData(), answer, buffer);
    if (rc != 0) {
        setLastError(errorText(rc));
        return false;
    }
    if (response)
        *response = QString::fromLocal8Bit(answer, int(qstrnlen(answer, sizeof answer)));
    return true;
}
