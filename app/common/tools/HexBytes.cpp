/*
 * Turns typed hexadecimal text into bytes, checking each character and the digit count before
 * QByteArray::fromHex sees them, since fromHex itself skips invalid characters without reporting
 * them.
 */
#include "common/tools/HexBytes.h"

#include <QCoreApplication>

// Writes *bytes only on success and *refusal only on failure; both pointers must be valid.
bool hexBytesOf(const QString& text, const QString& field, QByteArray* bytes, QString* refusal)
{
    QByteArray digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        // Only ASCII digits pass, so the cast to char below loses nothing.
        const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!hex) {
            *refusal = QCoreApplication::translate("HexBytes", "%1: \"%2\" is not a hexadecimal digit.")
                           .arg(field, QString(c));
            return false;
        }
        digits.append(char(c.unicode()));
    }
    if (digits.isEmpty()) {
        *refusal = QCoreApplication::translate("HexBytes", "%1 is empty.").arg(field);
        return false;
    }
    // Blanks are already gone here: "0A 1" counts as three digits and is refused.
    if (digits.size() % 2 != 0) {
        *refusal = QCoreApplication::translate("HexBytes", "%1: %2 hexadecimal digits, an odd number.")
                       .arg(field)
                       .arg(digits.size());
        return false;
    }
    *bytes = QByteArray::fromHex(digits);
    return true;
}

QString hexBytesHint()
{
    return QCoreApplication::translate("HexBytes", "Type two of 0-9 and A-F for each byte; blanks may separate them.");
}
