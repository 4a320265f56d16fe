#include "encoding/reader/Card_Encoder_DeCard.h"

#include "encoding/reader/IdCardInfo.h"

#include "dcrf32.h"

#include <QDebug>
#include <QString>

#include <cstring>

namespace {

QString localText(const char* text)
{
    return text ? QString::fromLocal8Bit(text) : QString();
}

} // namespace

Card_Encoder_DeCard::Card_Encoder_DeCard(QObject* parent)
    : QObject(parent)
{
}

Card_Encoder_DeCard::~Card_Encoder_DeCard()
{
    if (isOpen())
        dc_exit(m_handle);
}

bool Card_Encoder_DeCard::openReader(quint16 port, quint32 baud)
{
    const DC_HANDLE h = dc_init(static_cast<int16_t>(port), static_cast<int32_t>(baud));
    if (h == 0 || h == -1) {
        m_handle = -1;
        return false;
    }
    m_handle = h;
    return true;
}

bool Card_Encoder_DeCard::closeReader()
{
    if (!isOpen())
        return false;
    if (dc_exit(m_handle) != 0)
        return false;
    m_handle = -1;
    return true;
}

bool Card_Encoder_DeCard::findCard()
{
    if (!isOpen())
        return false;
    uint32_t serial = 0;
    if (dc_card(m_handle, 0, &serial) != 0)
        return false;
    m_serial = serial;
    return true;
}

bool Card_Encoder_DeCard::loadKey(quint8 mode, quint8 sector, const QByteArray& key)
{
    if (!isOpen() || key.size() < 6)
        return false;
    return dc_load_key(m_handle, mode, sector, reinterpret_cast<const uint8_t*>(key.constData())) == 0;
}

bool Card_Encoder_DeCard::authenticate(quint8 mode, quint8 sector)
{
    return isOpen() && dc_authentication(m_handle, mode, sector) == 0;
}

bool Card_Encoder_DeCard::readBlock(quint8 block)
{
    if (!isOpen())
        return false;
    uint8_t buffer[16];
    std::memset(buffer, 0, sizeof buffer);
    if (dc_read(m_handle, block, buffer) != 0)
        return false;
    m_data = QByteArray(reinterpret_cast<const char*>(buffer), 16);
    return true;
}

bool Card_Encoder_DeCard::selectUltralight()
{
    if (!isOpen())
        return false;
    uint16_t tagType = 0;
    if (dc_request(m_handle, 0, &tagType) != 0 || tagType != 0x0044)
        return false;
    uint32_t serial = 0;
    uint8_t size = 0;
    return dc_anticoll(m_handle, 0, &serial) == 0 && dc_select(m_handle, serial, &size) == 0
        && dc_anticoll2(m_handle, 0, &serial) == 0 && dc_select2(m_handle, serial, &size) == 0;
}

bool Card_Encoder_DeCard::readPage(quint8 page)
{
    if (!isOpen())
        return false;
    uint8_t buffer[16];
    std::memset(buffer, 0, sizeof buffer);
    if (dc_read(m_handle, page, buffer) != 0)
        return false;
    m_data = QByteArray(reinterpret_cast<const char*>(buffer), 4);
    qDebug().nospace() << "readBuf sz: " << m_data.size();
    return true;
}

bool Card_Encoder_DeCard::writeBlock(const QByteArray& bytes, quint8 number)
{
    // More than one block would be cut silently: refuse it whole.
    if (!isOpen() || bytes.size() > 16)
        return false;
    uint8_t block[16];
    std::memset(block, 0, sizeof block);
    std::memcpy(block, bytes.constData(), size_t(bytes.size()));
    return dc_write(m_handle, number, block) == 0;
}

void Card_Encoder_DeCard::beep()
{
    if (isOpen())
        dc_beep(m_handle, 10);
}

bool Card_Encoder_DeCard::findIdCard()
{
    return isOpen() && dc_find_i_d(m_handle) == 0;
}

QString Card_Encoder_DeCard::formatValidity(const QString& expiry)
{
    QString text = expiry;
    const struct
    {
        int at;
        QChar separator;
    } marks[] = {{4, QLatin1Char('.')}, {7, QLatin1Char('.')}, {10, QLatin1Char('-')}, {15, QLatin1Char('.')},
                 {18, QLatin1Char('.')}};
    for (const auto& m : marks) {
        if (text.size() < m.at)
            text = text.leftJustified(m.at, QLatin1Char(' '));
        text.insert(m.at, m.separator);
    }
    return text;
}

bool Card_Encoder_DeCard::readIdCard(IdCardInfo& info)
{
    if (!isOpen())
        return false;
    const int context = dc_start_i_d(m_handle);
    if (context < 0)
        return false;
    info.name = localText(dc_i_d_query_name(context));
    info.gender = localText(dc_i_d_query_sex(context));
    info.nation = localText(dc_i_d_query_nation(context));
    info.birthDate = localText(dc_i_d_query_birth(context));
    info.address = localText(dc_i_d_query_address(context));
    info.idNumber = localText(dc_i_d_query_id_number(context));
    info.department = localText(dc_i_d_query_department(context));
    info.validity = formatValidity(localText(dc_i_d_query_expire_day(context)));
    QByteArray photo(kPhotoCapacity, '\0');
    int32_t length = kPhotoCapacity;
    if (dc_i_d_query_photo_bmp_buffer(context, reinterpret_cast<uint8_t*>(photo.data()), &length) == 0) {
        // Above the buffer's size is no photo we were given.
        if (length >= 0 && length <= kPhotoCapacity)
            info.photo = photo.left(length);
    }
    dc_end_i_d(context);
    return true;
}
