#pragma once

#include <QByteArray>
#include <QString>

class QImage;
class QRectF;

// Sum of two decimal numbers written as digit strings of any length. The
// result is as wide as the longer operand (plus a carry digit); a character
// that is not a digit counts as 0.
QString addDecimalStrings(const QString &a, const QString &b);
// The UTF-16 code units of s in reverse order.
QString reverseString(const QString &s);
// PNG at default quality.
QByteArray imageToPngBytes(const QImage &image);
// "x y width height", each with up to six significant digits.
QString rectText(const QRectF &r);
