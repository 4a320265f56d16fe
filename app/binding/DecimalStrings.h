#pragma once

#include <QString>

// True when the signed decimal number a is greater than b. A minus sign
// anywhere makes a number negative; digits compare by value after padding
// with leading zeros, so 007 equals 7, and any other character counts -1.
// Keeps no state: safe on any thread.
bool compareDecimalStrings(const QString& a, const QString& b);
