#pragma once

// The waits of the printer jobs (the card settling in the contactless
// station) go through one clock, so tests run them without real waiting and
// see which waits were made.
class PrinterJobClock
{
public:
    virtual ~PrinterJobClock() = default;
    // Blocks the calling thread for ms milliseconds, without spinning.
    virtual void sleep(int ms);

    // The clock the jobs use; the real one unless a test set its own.
    static PrinterJobClock* current();
    // Null restores the real clock. The clock must outlive the jobs.
    static void setCurrent(PrinterJobClock* clock);
};
