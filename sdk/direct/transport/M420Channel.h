// The callbacks the printer selection hands to the port layer: the probe and
// drain of a freshly opened USB channel, and the queueing of a USB
// re-enumeration when a device has gone away.
#pragma once

#include <cstdint>

namespace m420 {

// Per-exchange time-outs of the probe and the drain: the exchanging thread
// alone uses them, other threads keep the configured USB time-outs.
constexpr int kProbeTimeOuts[2] = {50, 50};
// A read time-out of 1 ms takes only what the port layer already holds.
constexpr int kDrainTimeOuts[2] = {1, 1};

void open_cb(const char* conn, int32_t mode, const char* factory, const char* series, const char* machine,
             const char* name, const char* last);
void close_cb(const char* conn, int32_t event, const char* factory, const char* series, const char* machine,
              const char* name, const char* openList);
// cIsWriteAndRead 1: the status query as a probe; 0: drain what is left.
// cOpenDevMode 1 goes through the exchange (device lock); 2 runs on the
// calling thread's record directly (its caller holds the lock already).
int ScourUSBDataChannel(int8_t cIsWriteAndRead, int8_t cOpenDevMode);

}  // namespace m420
