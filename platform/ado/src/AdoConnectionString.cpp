/*
 * Builds and reads connection strings made of key=value pairs with semicolons between them.
 * parseConnectionString turns the text into an ordered list of pairs, and connectionStringKeyword
 * looks a key up in that list without regard to case. connectionStringValue quotes a value in the
 * form the parser undoes, so one with a separator in it survives the round trip.
 */
#include "AdoConnectionString.h"

namespace ado {

QString connectionStringValue(const QString &value)
{
    const bool needsQuotes = value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('"'))
        || value.contains(QLatin1Char('\'')) || value.trimmed() != value;
    if (!needsQuotes)
        return value;
    QString inner = value;
    // A quote inside is doubled: a"b goes out as "a""b".
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QList<QPair<QString, QString>> parseConnectionString(const QString &text)
{
    QList<QPair<QString, QString>> pairs;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        const int eq = text.indexOf(QLatin1Char('='), i);
        if (eq < 0)
            break;
        const QString key = text.mid(i, eq - i).trimmed();
        i = eq + 1;
        while (i < n && text.at(i) == QLatin1Char(' '))
            ++i;
        QString value;
        if (i < n && (text.at(i) == QLatin1Char('"') || text.at(i) == QLatin1Char('\''))) {
            const QChar quote = text.at(i++);
            while (i < n) {
                if (text.at(i) == quote) {
                    // Two quotes in a row stand for one inside the value; a single one ends it.
                    if (i + 1 < n && text.at(i + 1) == quote) {
                        value += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text.at(i++);
            }
            // Anything up to the separator after a closing quote is dropped.
            const int semi = text.indexOf(QLatin1Char(';'), i);
            i = semi < 0 ? n : semi + 1;
        } else {
            const int semi = text.indexOf(QLatin1Char(';'), i);
            // A length of -1 takes the rest of the text, for a last pair without a semicolon.
            value = text.mid(i, semi < 0 ? -1 : semi - i).trimmed();
            i = semi < 0 ? n : semi + 1;
        }
        if (!key.isEmpty())
            pairs.append({key, value});
        while (i < n && (text.at(i) == QLatin1Char(';') || text.at(i) == QLatin1Char(' ')))
            ++i;
    }
    return pairs;
}

QString connectionStringKeyword(const QList<QPair<QString, QString>> &pairs, const QString &keyword)
{
    // With duplicate keys the first one wins.
    for (const auto &p : pairs)
        if (p.first.compare(keyword, Qt::CaseInsensitive) == 0)
            return p.second;
    return QString();
}

} // namespace ado
