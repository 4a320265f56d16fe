#pragma once
#include "AbstractUHFWorker.h"

class HIDInterface;

// Worker of the printer with USB product id 1802: card moves and module frames
// over its printer port, status and card state over its HID interface.
// Most operations start by clearing the error text.
class UHF_EXPORT UHFEraseWorker : public AbstractUHFWorker
{
    Q_OBJECT
public:
    explicit UHFEraseWorker(QObject* parent = nullptr);
    ~UHFEraseWorker() override;

    void closePort() override;
    bool openDevicePort(const QString& printerName) override;
    bool insertCardToPrint() override;
    bool ejectCard() override;
    bool isPrinterIdle() override;
    bool isCardInReadPosition() override;
    bool isCardContainerEmpty() override;
    QByteArray readEPC(int length, uint wordAddress, bool unused) override;
    bool writeEPC(QByteArray epc, uint wordAddress, bool useEpcCommand) override;
    QByteArray readUser(int length, uint wordAddress, bool unused) override;
    bool writeUser(QByteArray data, uint wordAddress, bool unused) override;
    QByteArray readTID() override;
    QByteArray getKillPassword() override;
    bool setKillPassword(const QByteArray& password) override;
    QByteArray getAccessPassword() override;
    bool setAccessPassword(const QByteArray& password) override;
    bool killTag(const QByteArray& killPassword) override;
    quint16 getReadPower() override;
    bool setReadPower(int power) override;
    quint16 getWritePower() override;
    bool setWritePower(int power) override;
    uchar getRegion() override;
    bool setRegion(uchar region) override;
    bool isPrinterError() override;

private:
    QByteArray hidQuery(const char* requestHex, bool storeError, bool* ok);

    HIDInterface* m_hid = nullptr;
};
