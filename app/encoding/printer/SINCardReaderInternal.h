#pragma once

#include <QObject>
#include <QString>

class SinReaderLibraryBinding;

// The contactless reader inside the printer, through its outside library:
// open, one APDU, close. Failures leave a text in lastError (also logged);
// success keeps the last one.
class SINCardReaderInternal : public QObject
{
    Q_OBJECT

public:
    static SINCardReaderInternal* instance();
    // Over the given binding (the program's by default), which must outlive it.
    explicit SINCardReaderInternal(SinReaderLibraryBinding* binding = nullptr);

    bool openDevice();
    bool closeDevice();
    // The command as hexadecimal text; the response is data and status word.
    bool sendContactlessApdu(const QString& command, QString* response);
    QString lastError() const { return m_lastError; }
    QString errorText(int code) const;

private:
    bool callDevice(int (*fn)(char*));
    void setLastError(const QString& text);
    SinReaderLibraryBinding* m_binding;
    QString m_lastError;
};
