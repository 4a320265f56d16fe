#include "Salvia.h"

#include <QDir>

Salvia::Salvia(QObject* parent) : QObject(parent) {}

void Salvia::setUsbPortSerial(int port) { m_port = port; }

void Salvia::startRead() { m_reading = true; }

void Salvia::stopRead() { m_reading = false; }

void Salvia::presentCard(const QString& record, const QImage& photo, bool success)
{
    if (!m_reading)
        return;
    m_record = record;
    m_success = success;
    // The reader leaves the photo where the program looks for it, also when
    // the rest of the record could not be read.
    if (!photo.isNull())
        photo.save(QDir::current().filePath(QStringLiteral("tmp.bmp")), "BMP");
    emit updateIdBaseInfoRequest();
}

QString Salvia::makeRecord(const QString& name, const QString& sex, const QString& nation, const QString& birthDate,
                           const QString& address, const QString& idNumber, const QString& authority,
                           const QString& validFrom, const QString& validUntil)
{
    auto field = [](const QString& text, int width) { return text.left(width).leftJustified(width, QLatin1Char(' ')); };
    return field(name, 15) + field(sex, 1) + field(nation, 2) + field(birthDate, 8) + field(address, 35)
           + field(idNumber, 18) + field(authority, 15) + field(validFrom, 8) + field(validUntil, 8);
}

QString Salvia::fixtureRecord()
{
    return makeRecord(QStringLiteral("张三"), QStringLiteral("1"), QStringLiteral("01"), QStringLiteral("19900615"),
                      QStringLiteral("北京市东城区景山前街4号"), QStringLiteral("110101199006150011"),
                      QStringLiteral("北京市公安局东城分局"), QStringLiteral("20200101"), QStringLiteral("20400101"));
}
