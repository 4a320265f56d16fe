/*
 * Compares, adds and subtracts whole numbers held as decimal strings, digit by digit, so their
 * length is not bound by an integer type. Subtraction looks at the signs first and turns each case
 * into a sum or a difference of magnitudes. The comparison then picks the larger magnitude as
 * minuend, which keeps the digit loop from ending with a borrow.
 */
#include "numberstrings.h"

namespace {

int digitOr(QChar c, int otherwise)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') ? int(u - '0') : otherwise;
}

bool isNegative(const QString& s)
{
    return s.contains(QLatin1Char('-'));
}

QString magnitude(const QString& s)
{
    QString m = s;
    m.remove(QLatin1Char('-'));
    return m;
}

// The difference of two values without a sign.
QString differenceOfMagnitudes(const QString& a, const QString& b)
{
    const bool positive = compareNumberStrings(a, b);
    const QString& minuend = positive ? a : b;
    const QString& subtrahend = positive ? b : a;
    const int n = minuend.size();
    const int m = subtrahend.size();
    QString out(n, QLatin1Char('0'));
    int borrow = 0;
    for (int i = 0; i < n; ++i) {
        const int sd = i < m ? digitOr(subtrahend.at(m - 1 - i), 0) : 0;
        // 102 - 5 gives 7 with a borrow, then 9 with a borrow, then 0: "097", stripped below to
        // "97".
        int d = digitOr(minuend.at(n - 1 - i), 0) - borrow - sd;
        if (d < 0) {
            d += 10;
            borrow = 1;
        } else {
            borrow = 0;
        }
        out[n - 1 - i] = QLatin1Char(char('0' + d));
    }
    int first = 0;
    while (first < out.size() && out.at(first) == QLatin1Char('0'))
        ++first;
    // Equal values end here, before the sign is added, so zero never comes out as "-0".
    if (first == out.size())
        return QStringLiteral("0");
    out.remove(0, first);
    return positive ? out : QLatin1Char('-') + out;
}

} // namespace

bool compareNumberStrings(const QString& a, const QString& b)
{
    const int m = qMax(a.size(), b.size());
    // Padding lines up the places, so the first differing digit decides: "9" against "10" becomes
    // "09" against "10".
    const QString pa = a.rightJustified(m, QLatin1Char('0'));
    const QString pb = b.rightJustified(m, QLatin1Char('0'));
    for (int i = 0; i < m; ++i) {
        const int da = digitOr(pa.at(i), -1);
        const int db = digitOr(pb.at(i), -1);
        if (da != db)
            return da > db;
    }
    return false;
}

QString addNumberStrings(const QString& a, const QString& b)
{
    const QString& longer = a.size() >= b.size() ? a : b;
    const QString& shorter = a.size() >= b.size() ? b : a;
    const int n = longer.size();
    const int m = shorter.size();
    QString out(n, QLatin1Char('0'));
    int carry = 0;
    for (int i = 0; i < n; ++i) {
        int sum = digitOr(longer.at(n - 1 - i), 0) + (i < m ? digitOr(shorter.at(m - 1 - i), 0) : 0) + carry;
        if (sum > 9) {
            sum -= 10;
            carry = 1;
        } else {
            carry = 0;
        }
        out[n - 1 - i] = QLatin1Char(char('0' + sum));
    }
    // 95 + 7 leaves "02" and a carry, giving "102"; leading zeros of the inputs stay in the sum.
    if (carry)
        out.prepend(QLatin1Char('1'));
    return out;
}

QString subtractNumberStrings(const QString& a, const QString& b)
{
    const bool na = isNegative(a);
    const bool nb = isNegative(b);
    if (!na && nb)
        return addNumberStrings(a, magnitude(b));
    if (na && !nb)
        return QLatin1Char('-') + addNumberStrings(magnitude(a), b);
    // -7 - (-3) is -(7 - 3), "-4"; -3 - (-7) is 7 - 3, "4".
    if (na && nb) {
        const QString ma = magnitude(a);
        const QString mb = magnitude(b);
        if (compareNumberStrings(ma, mb))
            return QLatin1Char('-') + differenceOfMagnitudes(ma, mb);
        return differenceOfMagnitudes(mb, ma);
    }
    return differenceOfMagnitudes(a, b);
}
