#pragma once

class ScenixBarcode;

// The size-choice state of a QR, Micro QR or Aztec item: 0 automatic,
// 1 a chosen size, 2 a chosen error level.
int sizeChoiceOf(const ScenixBarcode* barcode);

// Index of an option value in a list whose entry i stands for i + 1; 0 and
// below (automatic) show the first entry.
inline int entryOfValue(int value)
{
    return value <= 0 ? 0 : value - 1;
}
