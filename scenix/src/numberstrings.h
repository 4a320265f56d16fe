#pragma once
#include <QString>

// Decimal arithmetic on counter values of any length. A value may carry a
// "-"; leading zeros are kept by the addition and dropped by the subtraction.
// Internal to the library.

// True when a is numerically greater than b (both without a sign).
bool compareNumberStrings(const QString& a, const QString& b);
// The sum of two values without a sign.
QString addNumberStrings(const QString& a, const QString& b);
// a - b, either value with or without a sign.
QString subtractNumberStrings(const QString& a, const QString& b);
