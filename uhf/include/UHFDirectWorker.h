#pragma once
#include "AbstractUHFWorker.h"

// Worker of the printers whose reader module is built in (USB product ids
// 1805 and 1807). Card moves, status and reader settings go as printer
// commands, tag operations as module frames, all over the printer's USB port.
// Its operations never clear the error text.
class UHF_EXPORT UHFDirectWorker : public AbstractUHFWorker
{
    Q_OBJECT
public:
    explicit UHFDirectWorker(QObject* parent = nullptr);
    ~UHFDirectWorker() override;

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

    // Moves a card from the hopper to the UHF read position.
    bool insertCardToRead();
    bool isCardInPrintPosition();

private:
    bool cardPositionIs(char position, const char* where);
    QByteArray exchange(const QByteArray& command, bool* whole);
    quint16 readPowerSetting(char which, const char* errorText);
    bool writeSetting(char which, const QByteArray& moduleFrame, char accepted, const char* errorText);
    bool insert(const char* commandHex);
};
