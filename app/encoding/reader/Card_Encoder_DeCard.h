#pragma once

#include <QByteArray>
#include <QObject>

#include <cstdint>

struct IdCardInfo;

// The desktop card reader through the linked dcrf32 library: one reader
// handle, the serial number of the last card found and the bytes of the
// last read. Every operation reports failure as false and keeps what it
// held. Each page that uses the reader holds its own, open while shown.
class Card_Encoder_DeCard : public QObject
{
    Q_OBJECT

public:
    explicit Card_Encoder_DeCard(QObject* parent = nullptr);
    ~Card_Encoder_DeCard() override;

    // True when the library hands back a handle that is neither 0 nor -1.
    bool openReader(quint16 port, quint32 baud);
    bool closeReader();
    bool isOpen() const { return m_handle != -1; }

    bool findCard();
    quint32 cardSerial() const { return m_serial; }
    bool loadKey(quint8 mode, quint8 sector, const QByteArray& key);
    bool authenticate(quint8 mode, quint8 sector);
    bool readBlock(quint8 block);
    bool selectUltralight();
    bool readPage(quint8 page);
    // At most 16 bytes, padded with zeros to one block; more writes nothing.
    bool writeBlock(const QByteArray& bytes, quint8 number);
    QByteArray data() const { return m_data; }
    void beep();

    bool findIdCard();
    bool readIdCard(IdCardInfo& info);

    // The reader's expiry text with its separators: 16 digits become
    // "YYYY.MM.DD-YYYY.MM.DD"; a short text is padded with blanks first.
    static QString formatValidity(const QString& expiry);
    static constexpr int kPhotoCapacity = 204800;

private:
    intptr_t m_handle = -1;
    quint32 m_serial = 0;
    QByteArray m_data;
};
