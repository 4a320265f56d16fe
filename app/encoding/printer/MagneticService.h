#pragma once

#include <QString>

struct MagneticEntity;

// The magnetic-stripe service of the card printer. Least form until the
// printer binding is built: no encoder is reached, so a write fails with a
// clear text and releasing has nothing to close.
class MagneticService
{
public:
    static QString releasePrinter();
    // Runs the entity's operation; its error text tells the outcome.
    static void writeAndPrintMagneticCard(MagneticEntity* entity);
};
