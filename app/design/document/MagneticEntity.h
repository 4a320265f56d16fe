#pragma once

#include <QString>

// One magnetic-stripe job: what to do, which tracks to write and their data,
// and the error text of the run (empty on success). The card document keeps
// one for its stripe; the print worker keeps its own. Requesters reset the
// record before they fill it: jobs write errorText only on failure.
struct MagneticEntity
{
    int operation = 0; // 0 read, 1 eject, 2 write and move to print, 3 write and eject
    QString info;      // not used by the jobs
    // Write flags of tracks 1 to 3 (operations 2 and 3).
    bool track1 = false;
    bool track2 = false;
    bool track3 = false;
    QString trackData1;
    QString trackData2;
    QString trackData3;
    QString errorText;
    // The tracks reached the stripe (operations 2 and 3), whatever the
    // steps after the write said: the card carries its record.
    bool written = false;
    int number = 0; // not used by the jobs

    void reset() { *this = MagneticEntity(); }
};
