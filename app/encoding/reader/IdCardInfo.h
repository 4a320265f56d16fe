#pragma once

#include <QByteArray>
#include <QString>

// The texts and photo of a resident identity card, as the reader hands them
// out; filled by Card_Encoder_DeCard::readIdCard.
struct IdCardInfo
{
    QString name;
    QString gender;
    QString nation;
    QString birthDate;
    QString address;
    QString idNumber;
    QString department;
    QString validity; // "YYYY.MM.DD-YYYY.MM.DD"
    QByteArray photo; // a BMP image, as the reader gives it
};
