/*
 * Adds decimal numbers as digit text, encodes pictures as PNG bytes and writes rectangles as text,
 * keeping no state between calls; the addition uses the string reversal to work from the units
 * digit up.
 */
#include "common/tools/TextUtilities.h"

#include <QBuffer>
#include <QImage>
#include <QRectF>

#include <algorithm>

QString reverseString(const QString &s)
{
    QString r = s;
    std::reverse(r.begin(), r.end());
    return r;
}

QString addDecimalStrings(const QString &a, const QString &b)
{
    const bool bLonger = b.size() > a.size();
    const QString longer = reverseString(bLonger ? b : a);
    const QString shorter = reverseString(bLonger ? a : b);
    QString digits;
    digits.reserve(longer.size() + 1);
    int carry = 0;
    // Index 0 is the units digit after the reversal. For "95" and "7": 5+7 writes 2 and carries 1,
    // 9+0+1 writes 0 and carries 1, and the last carry makes "201", read back as "102".
    for (int i = 0; i < longer.size(); ++i) {
        const int x = QString(longer.at(i)).toInt();
        const int y = i < shorter.size() ? QString(shorter.at(i)).toInt() : 0;
        const int s = x + y + carry;
        if (s > 9) {
            digits += QChar('0' + (s - 10));
            carry = 1;
        } else {
            digits += QChar('0' + s);
            carry = 0;
        }
    }
    if (carry == 1)
        digits += QLatin1Char('1');
    return reverseString(digits);
}

QByteArray imageToPngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", -1);
    return bytes;
}

QString rectText(const QRectF &r)
{
    return QString::number(r.x(), 'g', 6) + QLatin1Char(' ') + QString::number(r.y(), 'g', 6)
        + QLatin1Char(' ') + QString::number(r.width(), 'g', 6) + QLatin1Char(' ')
        + QString::number(r.height(), 'g', 6);
}
