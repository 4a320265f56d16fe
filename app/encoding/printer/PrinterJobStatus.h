#pragma once

#include <QString>

// The status record of one printer job, owned by the requester and passed by
// address. Jobs write errorText only on failure, so the requester clears it
// before each job; empty after completion means success.
struct PrinterJobStatus
{
    QString info; // not used by the jobs; the print worker keeps the port name here
    QString errorText;
};

// The print worker's form of the record: the printer's port beside it.
struct PrinterJobRequest : PrinterJobStatus
{
    QString portName;
};
