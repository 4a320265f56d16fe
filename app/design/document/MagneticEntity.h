#pragma once

#include <QString>

// One magnetic-stripe job: what to do, which tracks to write and their data,
// and the error text of the run (empty on success).
struct MagneticEntity
{
    int operation = 0; // 0 read, 1 eject, 2 write and move to print, 3 write and eject
    bool track1 = false;
    bool track2 = false;
    bool track3 = false;
    QString trackData1;
    QString trackData2;
    QString trackData3;
    QString errorText;
};
