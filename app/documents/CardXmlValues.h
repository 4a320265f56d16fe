#pragma once

#include <QFile>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

// The value encodings of the card document: how each kind of property is
// written as element or attribute text and read back. The writer and every
// reader go through these, so a value reads back as it was written.
namespace CardXmlValues {

// Real numbers: 'g' with six significant digits (12.3456789 gives 12.3457);
// a text that is no number reads as 0.
QString realText(double value);
double realOf(const QString &text);

QString intText(int value);
int intOf(const QString &text);

QString flagText(bool value);
// True only for exactly "true".
bool flagOf(const QString &text);
// False only for exactly "false" (the surface flags that default to true).
bool flagDefaultTrueOf(const QString &text);

// Object colours: "#rrggbb" of the ARGB value, alpha dropped; read back opaque.
QString objectColorText(quint32 argb);
quint32 objectColorOf(const QString &text);

// Surface background colours: "#aarrggbb", alpha kept.
QString surfaceColorText(const QColor &color);
QColor surfaceColorOf(const QString &text);

// Images: PNG in base64 without line breaks; a null image is an empty text.
QString imageText(const QImage &image);
// Decoded only when the declared size is within the caps below; a null image
// for an empty text, damaged data or an oversized picture.
QImage imageOf(const QString &text);
// The same from the text's bytes (UTF-8 or Latin-1: only ASCII is base64).
QImage imageOf(const QByteArray &text);
constexpr int MaxImageSide = 16384;
constexpr qint64 MaxImagePixels = qint64(64) * 1024 * 1024;

QString bytesText(const QByteArray &bytes);
QByteArray bytesOf(const QString &text);
// What QByteArray::fromBase64 gives, taken by a quicker way when the text is
// plain base64 (as the writer makes it).
QByteArray base64Bytes(const QByteArray &base64);

// Rectangles: four reals separated by single blanks, left, top, width,
// height; missing numbers read as 0.
QString rectText(const QRectF &rect);
QRectF rectOf(const QString &text);

// Card files outside the store are opened only when they are regular files
// up to this size: a FIFO or a device named like a card would block the job.
constexpr qint64 MaxCardFileBytes = qint64(256) * 1024 * 1024;
bool openCardFile(QFile &file, QIODevice::OpenMode mode);

// The document revision this program writes and reads in full.
constexpr int DocumentRevision = 5;
// The untranslated application name every document version carries.
QString untranslatedName();
// The root's version attribute: the revision, a blank and the display name.
QString versionText(const QString &displayName);

enum class VersionVerdict {
    Rejected, // not read at all
    SizeOnly, // only the card size and orientation are taken
    Full,
};
// What a reader does with a document of this version attribute, given the
// running program's display name. Besides the text this program writes, a
// document of this revision under the untranslated name is read in full, so
// a change of the interface language does not make stored cards unreadable.
VersionVerdict judgeVersion(const QString &version, const QString &displayName);

// The factory's object kind (ObjType) for an item's shapeType: 1 line, 2-4
// shape, 5-7 text, 8 and 11-14 picture, 9-10 barcode, 16 picture (UHF item);
// -2 for 15 (no object); false for every other code, whose item is skipped.
bool objTypeOfShape(int shapeType, int *objType);

} // namespace CardXmlValues
