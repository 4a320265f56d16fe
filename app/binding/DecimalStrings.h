#pragma once

#include <QString>

// True when the signed decimal number a is greater than b: the sign first,
// then the number of digits, then the digits. Leading zeros and a "+" are
// ignored; "-0" equals "0".
bool compareDecimalStrings(const QString& a, const QString& b);
