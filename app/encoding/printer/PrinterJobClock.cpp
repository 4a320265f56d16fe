#include "encoding/printer/PrinterJobClock.h"

#include <QThread>

#include <atomic>

namespace {
std::atomic<PrinterJobClock*> g_clock{nullptr};
}

void PrinterJobClock::sleep(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

PrinterJobClock* PrinterJobClock::current()
{
    static PrinterJobClock real;
    PrinterJobClock* c = g_clock.load();
    return c ? c : &real;
}

void PrinterJobClock::setCurrent(PrinterJobClock* clock)
{
    g_clock.store(clock);
}
