#pragma once

#include "printspool/DevMode.h"
#include "printspool/Spooler.h"

class QPrinter;

namespace printspool {

// Copies the record into the printer's settings: copies, a page given by
// width and length, the black panel and the spooler options. A null record
// changes nothing.
void applyToPrinter(const DevMode* mode, QPrinter* printer);

// The driver's black-panel option as a spooler job option of the printer's
// next job: "print-black-panel" true when on, not sent when off.
void setBlackCheck(QPrinter* printer, bool on);
bool blackCheck(QPrinter* printer);

// The job's colour mode: the printer's painting and the spooler's
// "print-color-mode" of its next job.
void setColorJob(QPrinter* printer, bool colour);
// Whether a job on a queue prints in colour: never on a queue that prints
// grey only, otherwise unless the record's "print-color-mode" asks for grey.
bool wantsColor(const DevMode* mode, ColourSupport queue);

// Sets one spooler job option of the printer's next job (empty value
// removes it). Only a printer on the spooler carries them; a PDF printer
// ignores them.
void setJobOption(QPrinter* printer, const QString& name, const QString& value);
QString jobOption(QPrinter* printer, const QString& name);

// Why the spooler refused the last job this thread handed to it through a
// printer (Qt's painter reports such a job as done); empty when it took it.
// Call right after QPainter::end.
QString lastSubmissionError();

} // namespace printspool
