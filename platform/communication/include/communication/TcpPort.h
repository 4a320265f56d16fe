#pragma once
#include "communication/AbstractPort.h"

#include <QString>

// A TCP stream to a device. An answer is the bytes that arrive after a write
// until the line falls quiet for the answer gap (at most 64 KiB); bytes left
// unread from an earlier request are dropped when the next one is written.
class COMMUNICATION_EXPORT TcpPort : public AbstractPort
{
public:
    TcpPort();
    TcpPort(const QString& host, quint16 port);
    ~TcpPort() override;

    void setAddress(const QString& host, quint16 port) { m_host = host; m_port = port; }
    void setAnswerGap(int ms) { m_gapMs = ms; }

    bool open() override;
    void close() override;
    bool isOpen() const override { return m_fd >= 0; }
    int write(const QByteArray& data) override;
    QByteArray read() override;

private:
    QString m_host;
    quint16 m_port = 0;
    int m_fd = -1;
    int m_gapMs = 30;
};
