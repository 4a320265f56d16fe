/*
 * Waits by putting the calling thread to sleep; zero or negative times return at once.
 */
#include "printing/PrintClock.h"

#include <QThread>

void PrintClock::sleep(int ms)
{
    if (ms > 0)
        QThread::msleep(ulong(ms));
}

PrintClock* PrintClock::system()
{
    static PrintClock clock;
    return &clock;
}
