// The longest gap between two turns of a zero timer on the GUI thread while
// armed: how long the window would stand frozen during the measured work.
// For the Qt benchmarks; the application object must exist first.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace benchsupport {

struct StallProbe
{
    QTimer timer;
    QElapsedTimer since;
    qint64 worstNs = 0;
    bool armed = false;
    StallProbe()
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (armed && since.isValid())
                worstNs = std::max(worstNs, since.nsecsElapsed());
            since.start();
        });
        timer.start();
    }
    void arm()
    {
        since.start();
        armed = true;
    }
    // Runs the event loop once, so the gap up to here is counted.
    void disarm()
    {
        QCoreApplication::processEvents();
        armed = false;
    }
    double worstMs() const { return worstNs / 1e6; }
};

} // namespace benchsupport
