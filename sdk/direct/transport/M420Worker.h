// The odd-job worker: one thread that runs queued jobs one at a time, and
// its only job, the USB re-enumeration that follows a device's going away.
#pragma once

#include <cstdint>

namespace m420 {

// A job: a non-zero result of pfnCallback ends the worker. pUserData is
// malloc'ed memory (or null); the worker frees it after the callback.
struct OddJob {
    int32_t (*pfnCallback)(void* pUserData) = nullptr;
    void* pUserData = nullptr;
};

// Adds a job at the back of the queue; false when it cannot be allocated.
bool QueueOddJob(int32_t (*callback)(void*), void* userData);
// Started at the end of initialisation; the stop joins the thread (a job
// in progress sees the stop at its next pass). Queued jobs are dropped. The
// worker turns 10 ms (clock) after every job; idle it waits for a job.
void StartOddJobWorker();
void StopOddJobWorker();
bool OddJobWorkerRunning();
// Waits (real time, as a guard only) until the worker thread has ended.
bool WaitOddJobWorkerEnded(int guardMs);
// Jobs queued and jobs taken out of the queue (runs started) so far.
uint64_t OddJobsQueued();
uint64_t OddJobsStarted();
// Waits (real time, as a guard only) until n runs have started.
bool WaitOddJobsStarted(uint64_t n, int guardMs);

// Repeats the USB enumeration for about 2000 ms of clock time; always 0.
int32_t EnumUsbPrtThread(void* unused);
// Date "%04d-%02d-%02d" and time "%02d:%02d:%02d-%05d" of the clock's wall
// time; stampMs receives its millisecond value. -1 on a null argument.
int32_t GetLocalDataAndTimeA(char* date, int32_t* dateSize, char* time, int32_t* timeSize, int64_t* stampMs);

}  // namespace m420
