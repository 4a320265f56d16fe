// Tag bytes and typed tag text as the UHF dialog shows them: the hex form of
// any bytes, the text form of any hex text, and the counter preview of any
// value; and any text (typed, or a record's value) read as hex bytes. Never
// a crash; the hex form round-trips through QByteArray::fromHex, and hex
// bytes are taken only when they are exactly the digits given.
#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <cstdint>

#include "common/tools/HexBytes.h"
#include "encoding/uhf/UHFRFIDDialog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const QString hex = UHFRFIDDialog::hexForm(bytes);
    if (hex.size() != bytes.size() * 2 || QByteArray::fromHex(hex.toLatin1()) != bytes)
        __builtin_trap();
    if (hex != hex.toUpper())
        __builtin_trap();
    UHFRFIDDialog::textForm(hex);
    const QString typed = QString::fromLatin1(bytes);
    UHFRFIDDialog::textForm(typed);
    const int digits = size ? data[0] % 40 : 6;
    const bool hexFormat = size && (data[0] & 1);
    const QString preview = UHFRFIDDialog::counterPreview(typed, digits, hexFormat);
    // Hex: the value filled to the digits, never cut; text: two hex digits a byte.
    if (hexFormat && preview.size() != qMax(digits, typed.size()))
        __builtin_trap();
    if (!hexFormat && preview.size() % 2)
        __builtin_trap();
    QByteArray taken;
    QString refusal;
    const QString utf8 = QString::fromUtf8(bytes);
    if (hexBytesOf(utf8, QStringLiteral("F"), &taken, &refusal)) {
        QString digits = utf8;
        digits.remove(QRegularExpression(QStringLiteral("\\s")));
        if (!refusal.isEmpty() || taken.isEmpty() || UHFRFIDDialog::hexForm(taken) != digits.toUpper())
            __builtin_trap();
    } else if (!refusal.startsWith(QLatin1Char('F')) || !taken.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
