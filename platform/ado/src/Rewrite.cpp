/*
 * Turns a statement in the Excel provider's SQL dialect into one SQLite accepts, in a single pass
 * from left to right. Bracketed names become quoted ones and gain the sheet's "$" where needed, #
 * dates become ISO text, and a DROP's PURGE is cut off. For an INSERT the text literals can be
 * handed back apart, with "?" marks in their place. Text inside quotes is stepped over whole, so
 * brackets and # signs in it stay as they are.
 */
#include "AdoEngine.h"

#include <QDateTime>

namespace ado {

namespace {

// A quote within the name is doubled, so a"b becomes "a""b" and cannot end the identifier early.
QString quoted(const QString &name)
{
    QString inner = name;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

bool containsName(const QStringList &tables, const QString &name)
{
    return tables.contains(name, Qt::CaseInsensitive);
}

// The whole text has to fit one form, and slashed dates with the year last are read month first:
// 3/4/2024 is March 4. An invalid result tells the caller to leave the text alone.
QDateTime parseDateLiteral(const QString &text)
{
    static const char *const forms[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd", "yyyy/MM/dd HH:mm:ss", "yyyy/MM/dd",
                                        "M/d/yyyy H:mm:ss", "M/d/yyyy", "yyyy-MM-ddTHH:mm:ss"};
    for (const char *form : forms) {
        const QDateTime t = QDateTime::fromString(text.trimmed(), QString::fromLatin1(form));
        if (t.isValid())
            return t;
    }
    return QDateTime();
}

} // namespace

QString rewriteForSqlite(const QString &statement, const QStringList &tables, bool *isCreate, QStringList *literals)
{
    // Used to tell the kind of statement and nothing else; simplified() makes "create  table"
    // match too, while the output is copied from the statement itself.
    const QString head = statement.trimmed().left(32).simplified().toUpper();
    const bool create = head.startsWith(QLatin1String("CREATE TABLE"));
    const bool drop = head.startsWith(QLatin1String("DROP TABLE"));
    if (isCreate)
        *isCreate = create;
    const bool insert = head.startsWith(QLatin1String("INSERT"));
    // Parameters of the caller's own would be numbered among ours.
    if (literals && (!insert || statement.contains(QLatin1Char('?')) || statement.contains(QLatin1Char(':'))
                     || statement.contains(QLatin1Char('@'))))
        literals = nullptr;
    QString out;
    out.reserve(statement.size() + 16);
    bool firstIdentifier = true;
    const int n = statement.size();
    for (int i = 0; i < n;) {
        const QChar c = statement.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            while (j < n) {
                if (statement.at(j) == c) {
                    // A doubled quote belongs to the text, so 'it''s' is one piece; j stops on the
                    // closing quote, or at n when there is none.
                    if (j + 1 < n && statement.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            if (literals && c == QLatin1Char('\'') && j < n) {
                // Values are appended in the order of their "?" marks, with doubled quotes made
                // single: 'it''s' is handed over as it's.
                literals->append(statement.mid(i + 1, j - i - 1).replace(QStringLiteral("''"), QStringLiteral("'")));
                out += QLatin1Char('?');
            } else {
                out += statement.midRef(i, qMin(j + 1, n) - i);
            }
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('[')) {
            QString name;
            int j = i + 1;
            while (j < n) {
                if (statement.at(j) == QLatin1Char(']')) {
                    // "]]" stands for one bracket in the name: [a]]b] gives a]b.
                    if (j + 1 < n && statement.at(j + 1) == QLatin1Char(']')) {
                        name += QLatin1Char(']');
                        j += 2;
                        continue;
                    }
                    break;
                }
                const int from = j;
                while (j < n && statement.at(j) != QLatin1Char(']'))
                    ++j;
                name += statement.midRef(from, j - from);
            }
            // A quoted sheet name: the quotes are the provider's, not the name's.
            if (name.size() >= 2 && name.startsWith(QLatin1Char('\'')) && name.endsWith(QLatin1Char('\'')))
                name = name.mid(1, name.size() - 2);
            // CREATE TABLE [Data] ([Id] ...) makes "Data$" but leaves "Id", as the suffix goes to
            // the first bracketed name. Elsewhere [Data] becomes "Data$" when the tables have that
            // name and no plain Data.
            if (create && firstIdentifier) {
                if (!name.endsWith(QLatin1Char('$')))
                    name += QLatin1Char('$');
            } else if (!create && !containsName(tables, name) && containsName(tables, name + QLatin1Char('$'))) {
                name += QLatin1Char('$');
            }
            firstIdentifier = false;
            out += quoted(name);
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('#')) {
            const int end = statement.indexOf(QLatin1Char('#'), i + 1);
            if (end > i) {
                const QDateTime t = parseDateLiteral(statement.mid(i + 1, end - i - 1));
                // #1/2/2024# becomes '2024-01-02T00:00:00'. Anything that is no date falls through
                // and is copied as plain text.
                if (t.isValid()) {
                    out += QLatin1Char('\'') + t.toString(Qt::ISODate) + QLatin1Char('\'');
                    i = end + 1;
                    continue;
                }
            }
        }
        // Up to the next character that means something here, in one piece.
        int j = i + 1;
        while (j < n) {
            const QChar d = statement.at(j);
            if (d == QLatin1Char('\'') || d == QLatin1Char('"') || d == QLatin1Char('[') || d == QLatin1Char('#'))
                break;
            ++j;
        }
        out += statement.midRef(i, j - i);
        i = j;
    }
    if (drop) {
        QString t = out.trimmed();
        // 5 is the length of PURGE. A table named [PURGE] is not cut, since its output ends in a
        // double quote.
        if (t.endsWith(QLatin1String("PURGE"), Qt::CaseInsensitive))
            out = t.left(t.size() - 5);
    }
    return out;
}

} // namespace ado
