/*
 * Puts the port classes on top of link objects obtained from openUsbPrinter and openHidDevice. A
 * port is open exactly while it holds a link, so dropping the link is what closes it, and
 * transfers on a closed port report failure or return nothing.
 */
#include "communication/UsbPort.h"
#include "communication/HIDInterface.h"
#include "Internal.h"

AbstractPort::AbstractPort() = default;
AbstractPort::~AbstractPort() = default;

UsbPort::UsbPort() = default;
UsbPort::~UsbPort() = default;

bool UsbPort::open()
{
    if (m_link)
        return true;
    if (m_printerName.isEmpty())
        return false;
    m_link = communication::openUsbPrinter(m_printerName);
    return m_link != nullptr;
}

void UsbPort::close()
{
    m_link.reset();
}

bool UsbPort::isOpen() const
{
    return m_link != nullptr;
}

int UsbPort::write(const QByteArray& data)
{
    if (!m_link || data.isEmpty())
        return 0;
    return m_link->write(data, writeTimeout());
}

QByteArray UsbPort::read()
{
    if (!m_link)
        return {};
    return m_link->read(readTimeout());
}

static QString hex4(quint16 v)
{
    // Zero-padded to four digits, so 0x5 becomes "0005".
    return QStringLiteral("%1").arg(v, 4, 16, QLatin1Char('0')).toUpper();
}

QString UsbPort::getPid() const
{
    return m_link ? hex4(m_link->productId()) : QString();
}

QString UsbPort::getVid() const
{
    return m_link ? hex4(m_link->vendorId()) : QString();
}

HIDInterface::HIDInterface() = default;
HIDInterface::~HIDInterface() = default;

bool HIDInterface::openInterface(uint& vendorId, uint& productId)
{
    // The earlier device goes first, so a failed open leaves the interface closed.
    closeInterface();
    // Checked before narrowing: 0x10001 would otherwise be cast to 1 and ask for a different
    // device.
    if (vendorId > 0xFFFF || productId > 0xFFFF)
        return false;
    m_link = communication::openHidDevice(quint16(vendorId), quint16(productId));
    return m_link != nullptr;
}

void HIDInterface::closeInterface()
{
    m_link.reset();
    m_readBuf.clear();
}

bool HIDInterface::isOpen() const
{
    return m_link != nullptr;
}

int HIDInterface::write(const QByteArray& report)
{
    if (!m_link)
        return 0;
    // Cutting first keeps the padding count from going negative: 10 bytes gain 54 zeros, 70 bytes
    // lose 6 and gain none.
    QByteArray out = report.left(ReportSize);
    out.append(QByteArray(ReportSize - out.size(), '\0'));
    return m_link->write(out);
}

bool HIDInterface::read()
{
    m_readBuf.clear();
    if (!m_link)
        return false;
    return m_link->read(&m_readBuf, m_readTimeoutMs);
}
