#pragma once
#include "communication/communication_global.h"

#include <QByteArray>
#include <memory>

namespace communication { class HidLink; }

// A USB HID device exchanging 64-byte reports.
class COMMUNICATION_EXPORT HIDInterface
{
public:
    HIDInterface();
    ~HIDInterface();
    HIDInterface(const HIDInterface&) = delete;
    HIDInterface& operator=(const HIDInterface&) = delete;

    // Prepares the HID layer; harmless to call more than once.
    bool initUSB();
    bool openInterface(uint& vendorId, uint& productId);
    void closeInterface();
    bool isOpen() const;

    // Sends one report (padded or cut to 64 bytes); the count sent, 0 on failure.
    int write(const QByteArray& report);
    // Reads one report into the read buffer; false on a device error. A report
    // that did not come in time leaves the buffer empty.
    bool read();
    QByteArray getReadBuf() const { return m_readBuf; }

    void setReadTimeout(int ms) { m_readTimeoutMs = ms; }

    static constexpr int ReportSize = 64;

private:
    std::unique_ptr<communication::HidLink> m_link;
    QByteArray m_readBuf;
    int m_readTimeoutMs = 1000;
};
