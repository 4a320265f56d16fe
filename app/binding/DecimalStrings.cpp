#include "binding/DecimalStrings.h"

namespace {

// Sign and digits without leading zeros; zero is never negative.
void split(const QString& text, bool* negative, QString* digits)
{
    QString t = text.trimmed();
    *negative = t.startsWith(QLatin1Char('-'));
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    int i = 0;
    while (i < t.size() - 1 && t.at(i) == QLatin1Char('0'))
        ++i;
    *digits = t.mid(i);
    if (digits->isEmpty() || *digits == QLatin1String("0")) {
        *digits = QStringLiteral("0");
        *negative = false;
    }
}

} // namespace

bool compareDecimalStrings(const QString& a, const QString& b)
{
    bool negA = false;
    bool negB = false;
    QString da;
    QString db;
    split(a, &negA, &da);
    split(b, &negB, &db);
    if (negA != negB)
        return negB;
    int order = da.size() != db.size() ? (da.size() > db.size() ? 1 : -1) : QString::compare(da, db);
    if (negA)
        order = -order;
    return order > 0;
}
