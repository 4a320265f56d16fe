#pragma once

// Every wait of a print job goes through one clock, so a test can run a job
// without real waiting and see which waits it made.
class PrintClock
{
public:
    virtual ~PrintClock() = default;
    // Blocks the calling thread for ms milliseconds.
    virtual void sleep(int ms);

    // The real clock; lives for the program.
    static PrintClock* system();
};
