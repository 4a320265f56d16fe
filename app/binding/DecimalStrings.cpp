#include "binding/DecimalStrings.h"

bool compareDecimalStrings(const QString& a, const QString& b)
{
    const QChar minus = QLatin1Char('-');
    const bool negA = a.contains(minus);
    const bool negB = b.contains(minus);
    if (negA != negB)
        return negB;
    if (negA) {
        QString da = a;
        QString db = b;
        da.remove(minus);
        db.remove(minus);
        return compareDecimalStrings(db, da);
    }
    const int length = qMax(a.size(), b.size());
    const int padA = length - a.size();
    const int padB = length - b.size();
    for (int i = 0; i < length; ++i) {
        const int x = i < padA ? 0 : a.at(i - padA).digitValue();
        const int y = i < padB ? 0 : b.at(i - padB).digitValue();
        if (x != y)
            return x > y;
    }
    return false;
}
