#pragma once

#include <QByteArray>

// Reads a HID report descriptor as the kernel hands it out
// (/sys/class/hidraw/*/device/report_descriptor): the usage page of the
// device's first top-level collection, which is what HID capabilities
// report. Any bytes are safe to hand in.
class HidReportDescriptor
{
public:
    HidReportDescriptor() = delete;

    // -1 when the descriptor holds no top-level collection or is cut short
    // before one.
    static int topLevelUsagePage(const QByteArray& descriptor);
};
