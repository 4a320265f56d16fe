#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// The desktop health-card and ID-card reader. While reading, each card laid
// on the reader gives one record: 110 UTF-16 units in fixed fields (name 15,
// sex 1, nation 2, birth date 8, address 35, id number 18, authority 15,
// valid from 8, valid until 8), and the photo as "tmp.bmp" in the current
// directory, then updateIdBaseInfoRequest. This build simulates the reader:
// presentCard stands for laying a card on it.
class Salvia : public QObject
{
    Q_OBJECT

public:
    static constexpr int RecordLength = 110;

    explicit Salvia(QObject* parent = nullptr);

    void setUsbPortSerial(int port);
    int usbPortSerial() const { return m_port; }
    void startRead();
    void stopRead();
    bool isReading() const { return m_reading; }

    // The record of the last card read; isSuccess tells whether it was read.
    QString getInfo() const { return m_record; }
    bool isSuccess() const { return m_success; }

    // Simulation: a card laid on the reader. Ignored while not reading.
    void presentCard(const QString& record, const QImage& photo, bool success);
    // A record of a sample card, 110 units.
    static QString fixtureRecord();
    // Fields padded or cut to their width, joined in record order.
    static QString makeRecord(const QString& name, const QString& sex, const QString& nation,
                              const QString& birthDate, const QString& address, const QString& idNumber,
                              const QString& authority, const QString& validFrom, const QString& validUntil);

Q_SIGNALS:
    void updateIdBaseInfoRequest();

private:
    int m_port = 0;
    bool m_reading = false;
    bool m_success = false;
    QString m_record;
};
