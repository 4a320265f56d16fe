#pragma once
#include "communication/AbstractPort.h"

#include <QString>
#include <memory>

namespace communication { class UsbLink; }

// The USB port of a printer chosen by its printer (queue) name.
class COMMUNICATION_EXPORT UsbPort : public AbstractPort
{
public:
    UsbPort();
    ~UsbPort() override;

    void setPrinterName(const QString& name) { m_printerName = name; }
    QString printerName() const { return m_printerName; }

    bool open() override;
    void close() override;
    bool isOpen() const override;
    int write(const QByteArray& data) override;
    QByteArray read() override;

    // Product and vendor id of the open device as four upper-case hexadecimal
    // digits ("1805"); empty while closed.
    QString getPid() const;
    QString getVid() const;

private:
    QString m_printerName;
    std::unique_ptr<communication::UsbLink> m_link;
};
