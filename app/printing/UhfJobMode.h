#pragma once

#include <QString>

class AbstractUHFWorker;

// The job mode of a UHF request: 2 for the erase worker's printers, 3 for
// the direct ones, or -1 with the reason in *error when the request is to be
// refused (no worker, a reader that does not open, a reader of an unknown
// kind). The worker's port is left open only for a job that runs.
int uhfJobMode(AbstractUHFWorker* worker, const QString& printerName, QString* error);
