#pragma once
#include "communication/communication_global.h"

#include <QByteArray>

// A device channel that carries one request and one answer at a time.
// Every call blocks the calling thread; a port is used by one thread.
class COMMUNICATION_EXPORT AbstractPort
{
public:
    AbstractPort();
    virtual ~AbstractPort();
    AbstractPort(const AbstractPort&) = delete;
    AbstractPort& operator=(const AbstractPort&) = delete;

    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Sends the bytes as one transfer; the number of bytes written, 0 on failure.
    virtual int write(const QByteArray& data) = 0;
    // The device's answer to the last write; empty when none came in time.
    virtual QByteArray read() = 0;

    void setReadTimeout(int ms) { m_readTimeoutMs = ms; }
    int readTimeout() const { return m_readTimeoutMs; }
    void setWriteTimeout(int ms) { m_writeTimeoutMs = ms; }
    int writeTimeout() const { return m_writeTimeoutMs; }

private:
    int m_readTimeoutMs = 3000;
    int m_writeTimeoutMs = 3000;
};
