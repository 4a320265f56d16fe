#include "communication/HIDInterface.h"
#include "communication/UsbDevice.h"

#include <hidapi.h>

#include <mutex>

namespace communication {

namespace {

// hidapi's set-up and device opening share global state and are not safe to
// run from two threads at once (a dialog and a print job may both open one).
std::mutex& hidSetupMutex()
{
    static std::mutex m;
    return m;
}

class HidapiLink : public HidLink
{
public:
    explicit HidapiLink(hid_device* dev) : m_dev(dev) {}
    ~HidapiLink() override { hid_close(m_dev); }

    int write(const QByteArray& report) override
    {
        // hidapi wants the report id first; the device uses unnumbered reports.
        QByteArray out(1, '\0');
        out.append(report);
        const int n = hid_write(m_dev, reinterpret_cast<const unsigned char*>(out.constData()),
                                size_t(out.size()));
        return n > 1 ? n - 1 : 0;
    }

    bool read(QByteArray* report, int timeoutMs) override
    {
        QByteArray buf(HIDInterface::ReportSize, '\0');
        const int n = hid_read_timeout(m_dev, reinterpret_cast<unsigned char*>(buf.data()),
                                       size_t(buf.size()), timeoutMs);
        buf.truncate(qMax(0, n));
        *report = buf;
        return n >= 0;
    }

private:
    hid_device* m_dev;
};

} // namespace

std::unique_ptr<HidLink> openSystemHidDevice(quint16 vendorId, quint16 productId)
{
    std::lock_guard<std::mutex> lock(hidSetupMutex());
    if (hid_init() != 0)
        return nullptr;
    hid_device* dev = hid_open(vendorId, productId, nullptr);
    if (!dev)
        return nullptr;
    return std::make_unique<HidapiLink>(dev);
}

} // namespace communication

bool HIDInterface::initUSB()
{
    std::lock_guard<std::mutex> lock(communication::hidSetupMutex());
    return hid_init() == 0;
}
