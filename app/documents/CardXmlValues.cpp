#include "documents/CardXmlValues.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QStringList>

namespace CardXmlValues {

bool openCardFile(QFile &file, QIODevice::OpenMode mode)
{
    const QFileInfo info(file.fileName());
    if (!info.isFile() || info.size() > MaxCardFileBytes)
        return false;
    return file.open(mode);
}

QString realText(double value)
{
    return QString::number(value, 'g', 6);
}

double realOf(const QString &text)
{
    return text.toDouble();
}

QString intText(int value)
{
    return QString::number(value);
}

int intOf(const QString &text)
{
    return text.toInt(nullptr, 10);
}

QString flagText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool flagOf(const QString &text)
{
    return text == QLatin1String("true");
}

bool flagDefaultTrueOf(const QString &text)
{
    return text != QLatin1String("false");
}

QString objectColorText(quint32 argb)
{
    return QColor::fromRgba(argb).name(QColor::HexRgb);
}

quint32 objectColorOf(const QString &text)
{
    QColor color;
    color.setNamedColor(text);
    return color.rgb();
}

QString surfaceColorText(const QColor &color)
{
    return color.name(QColor::HexArgb);
}

QColor surfaceColorOf(const QString &text)
{
    QColor color;
    color.setNamedColor(text);
    return color;
}

QString imageText(const QImage &image)
{
    if (image.isNull())
        return QString();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QString();
    return QString::fromLatin1(png.toBase64());
}

QImage imageOf(const QString &text)
{
    if (text.isEmpty())
        return QImage();
    QByteArray data = QByteArray::fromBase64(text.toLatin1());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaxImageSide || size.height() > MaxImageSide
        || qint64(size.width()) * size.height() > MaxImagePixels)
        return QImage();
    return reader.read();
}

QString bytesText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray bytesOf(const QString &text)
{
    return QByteArray::fromBase64(text.toLatin1());
}

QString rectText(const QRectF &rect)
{
    return QStringList{realText(rect.left()), realText(rect.top()), realText(rect.width()), realText(rect.height())}
        .join(QLatin1Char(' '));
}

QRectF rectOf(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    const auto at = [&parts](int i) { return i < parts.size() ? realOf(parts.at(i)) : 0.0; };
    return QRectF(at(0), at(1), at(2), at(3));
}

QString untranslatedName()
{
    return QStringLiteral("Plaquette");
}

QString versionText(const QString &displayName)
{
    return QString::number(DocumentRevision) + QLatin1Char(' ') + displayName;
}

VersionVerdict judgeVersion(const QString &version, const QString &displayName)
{
    const bool known = version == versionText(displayName) || version == versionText(untranslatedName());
    if (!known || !version.contains(untranslatedName()))
        return VersionVerdict::Rejected;
    QString rest = version;
    rest.remove(untranslatedName());
    rest = rest.trimmed();
    bool isNumber = false;
    const int revision = rest.toInt(&isNumber, 10);
    if (rest == QLatin1String("Beta") || !isNumber || revision != DocumentRevision)
        return VersionVerdict::SizeOnly;
    return VersionVerdict::Full;
}

bool objTypeOfShape(int shapeType, int *objType)
{
    switch (shapeType) {
    case 1:
        *objType = 1;
        return true;
    case 2:
    case 3:
    case 4:
        *objType = 2;
        return true;
    case 5:
    case 6:
    case 7:
        *objType = 0;
        return true;
    case 8:
    case 11:
    case 12:
    case 13:
    case 14:
    case 16:
        *objType = 3;
        return true;
    case 9:
    case 10:
        *objType = 4;
        return true;
    case 15:
        *objType = -2;
        return true;
    default:
        return false;
    }
}

} // namespace CardXmlValues
