#pragma once

#include <QString>

class QComboBox;

// The row-height lists read "3X" to "10X": a ratio selects its entry (or
// leaves the list as it was), and an entry gives its number (0 for none).
void selectRowHeight(QComboBox* box, int ratio);
inline int rowHeightOf(QString text)
{
    bool ok = false;
    const int value = text.remove('X').toInt(&ok);
    return ok ? value : 0;
}
