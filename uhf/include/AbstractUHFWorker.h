#pragma once
#include "uhf_global.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class UsbPort;
class UHFReaderModule;

// Which worker serves the selected printer.
enum UHF_PrinterType {
    UHF_Erase = 0,  // UHFEraseWorker
    UHF_Direct = 1, // UHFDirectWorker
};

// Gen2 lock action of one memory area.
enum LockType : int {
    Open = 0,            // writable without the access password
    Lock = 1,            // writable only in the secured state
    PermanentLock = 2,   // locked for ever
    PermanentUnlock = 3, // writable for ever, cannot be locked again
};

// Common base of the UHF workers. A worker is closed after construction;
// openDevicePort() opens the printer's port and attaches the reader module,
// closePort() releases them; callers call it before the next open and before
// destroying the worker (the workers also release a port left open).
// Every call blocks on the port; a worker is used by one thread at a time.
class UHF_EXPORT AbstractUHFWorker : public QObject
{
    Q_OBJECT
public:
    explicit AbstractUHFWorker(QObject* parent = nullptr);
    ~AbstractUHFWorker() override;

    virtual void closePort() = 0;
    virtual bool openDevicePort(const QString& printerName) = 0;
    virtual bool insertCardToPrint() = 0;
    virtual bool ejectCard() = 0;
    virtual bool isPrinterIdle() = 0;
    virtual bool isCardInReadPosition() = 0;
    virtual bool isCardContainerEmpty() = 0;
    virtual QByteArray readEPC(int length, uint wordAddress, bool unused) = 0;
    virtual bool writeEPC(QByteArray epc, uint wordAddress, bool useEpcCommand) = 0;
    virtual QByteArray readUser(int length, uint wordAddress, bool unused) = 0;
    virtual bool writeUser(QByteArray data, uint wordAddress, bool unused) = 0;
    virtual QByteArray readTID() = 0;
    virtual QByteArray getKillPassword() = 0;
    virtual bool setKillPassword(const QByteArray& password) = 0;
    virtual QByteArray getAccessPassword() = 0;
    virtual bool setAccessPassword(const QByteArray& password) = 0;
    virtual bool killTag(const QByteArray& killPassword) = 0;
    virtual quint16 getReadPower() = 0;
    virtual bool setReadPower(int power) = 0;
    virtual quint16 getWritePower() = 0;
    virtual bool setWritePower(int power) = 0;
    virtual uchar getRegion() = 0;
    virtual bool setRegion(uchar region) = 0;
    virtual bool isPrinterError() = 0;

    void setUHFPrinterType(UHF_PrinterType type);
    UHF_PrinterType getUHFPrinterType() const;
    QString getPid() const;
    QString getVid() const;

    QString errMsg() const;
    void clearErrMsg();

    // Empties the reader's tag buffer; false without a reader module.
    bool clearReaderBuffer();
    // Number of tags in the field; 0 on failure or without a reader module.
    int getNumTag();

    // Gen2 lock of one area with the 4-byte access password. Success leaves the
    // error text as it was.
    bool setKillControl(const QByteArray& accessPassword, LockType type);
    bool setAccessControl(const QByteArray& accessPassword, LockType type);
    bool setEpcControl(const QByteArray& accessPassword, LockType type);
    bool setTIDControl(const QByteArray& accessPassword, LockType type);
    bool setUserControl(const QByteArray& accessPassword, LockType type);

    // The value as four lower-case hexadecimal digits ("000b").
    static QString numToHexStr(ushort value);
    // The reader module's CRC-16 over length bytes; 0xFFFF for none.
    static ushort calculateCRC(uchar* data, uchar length);

protected:
    struct LockArea;
    bool lockArea(const LockArea& area, const QByteArray& accessPassword, LockType type);

    QString m_errMsg;
    // Whether the last printer-status query got an answer: a printer that
    // stays silent is not a busy one.
    bool m_statusAnswered = true;
    UsbPort* m_port = nullptr;
    UHFReaderModule* m_reader = nullptr;
    UHF_PrinterType m_printerType = UHF_Erase;
};
