#pragma once
#include <QByteArray>
#include <QString>

#include <communication/UsbPort.h>

namespace uhf {

// A printer command kept as hexadecimal text: digits read in pairs, blanks ignored.
inline QByteArray hexCommand(const char* text)
{
    QByteArray digits(text);
    digits.replace(' ', QByteArray());
    return QByteArray::fromHex(digits);
}

inline quint32 u32le(const QByteArray& a, int at)
{
    return quint32(uchar(a[at])) | quint32(uchar(a[at + 1])) << 8 | quint32(uchar(a[at + 2])) << 16
        | quint32(uchar(a[at + 3])) << 24;
}

inline bool allZero(const QByteArray& a)
{
    for (char c : a)
        if (c != 0)
            return false;
    return true;
}

// Closes and deletes the worker's port; a null port is left alone.
inline void releasePort(UsbPort*& port)
{
    if (!port)
        return;
    port->close();
    delete port;
    port = nullptr;
}

} // namespace uhf
