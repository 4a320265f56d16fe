#include "transport/M420Worker.h"

#include <errno.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <list>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "io/T710Comm.h"
#include "runtime/M420Error.h"
#include "runtime/T710Log.h"
#include "runtime/VTClock.h"

namespace m420 {
namespace {

constexpr uint32_t kTurnMs = 10;
constexpr int64_t kEnumWindowMs = 2000;

// Live for the whole time the library is loaded.
struct Worker {
    std::mutex g_mtxOddJob;
    std::list<OddJob*> g_lstOddJob;
    std::condition_variable wake;
    std::atomic<bool> run{false};
    uint64_t started = 0;  // under endLock
    uint64_t queued = 0;   // under g_mtxOddJob
    std::mutex threadLock;  // start and stop
    std::thread thread;
    std::mutex endLock;
    std::condition_variable endCv;
    bool ended = true;
};
Worker& W() {
    static Worker* w = new Worker();
    return *w;
}

void DropQueued() {
    std::lock_guard<std::mutex> g(W().g_mtxOddJob);
    for (OddJob* job : W().g_lstOddJob) {
        std::free(job->pUserData);
        delete job;
    }
    W().g_lstOddJob.clear();
}

int ThreadProc_OddJob() {
    std::printf("ThreadProc_OddJob Enter... \n");
    std::fflush(stdout);
    for (;;) {
        OddJob* job = nullptr;
        {
            // Idle, the worker waits for a job or the stop instead of waking
            // every turn: nothing else can change while the queue is empty.
            std::unique_lock<std::mutex> lock(W().g_mtxOddJob);
            W().wake.wait(lock, [] { return !W().run.load() || !W().g_lstOddJob.empty(); });
            if (!W().run.load()) break;
            job = W().g_lstOddJob.front();
            W().g_lstOddJob.pop_front();
        }
        {
            std::lock_guard<std::mutex> g(W().endLock);
            ++W().started;
        }
        W().endCv.notify_all();
        const int32_t result = job->pfnCallback ? job->pfnCallback(job->pUserData) : 0;
        std::free(job->pUserData);
        delete job;
        if (result != 0) break;
        vtpq5x::VTSleep(kTurnMs);
    }
    std::printf("ThreadProc_OddJob Exit... \n");
    std::fflush(stdout);
    {
        std::lock_guard<std::mutex> g(W().endLock);
        W().ended = true;
    }
    W().endCv.notify_all();
    return 0;
}

}  // namespace

bool QueueOddJob(int32_t (*callback)(void*), void* userData) {
    OddJob* job = new (std::nothrow) OddJob();
    if (!job) return false;
    job->pfnCallback = callback;
    job->pUserData = userData;
    {
        std::lock_guard<std::mutex> g(W().g_mtxOddJob);
        W().g_lstOddJob.push_back(job);
        ++W().queued;
    }
    W().wake.notify_all();
    return true;
}

void StartOddJobWorker() {
    std::lock_guard<std::mutex> g(W().threadLock);
    if (W().thread.joinable()) W().thread.join();  // one that ended through a job
    {
        std::lock_guard<std::mutex> e(W().endLock);
        W().ended = false;
    }
    {
        std::lock_guard<std::mutex> q(W().g_mtxOddJob);
        W().run = true;
    }
    try {
        W().thread = std::thread(ThreadProc_OddJob);
    } catch (const std::system_error&) {
        // Not an error of the initialisation: the library works without it.
        {
            std::lock_guard<std::mutex> q(W().g_mtxOddJob);
            W().run = false;
        }
        {
            std::lock_guard<std::mutex> e(W().endLock);
            W().ended = true;
        }
        t710::PrtLogText(t710::kLogError, "\xB4\xB4\xBD\xA8ThreadProc_OddJob\xCF\xDF\xB3\xCC\xCA\xA7\xB0\xDC\xA3\xA1");
    }
}

void StopOddJobWorker() {
    std::lock_guard<std::mutex> g(W().threadLock);
    {
        // Under the queue's lock: a worker between its test and its wait
        // would miss the wake-up, and the join below would wait for ever.
        std::lock_guard<std::mutex> q(W().g_mtxOddJob);
        W().run = false;
    }
    W().wake.notify_all();
    if (W().thread.joinable()) W().thread.join();
    DropQueued();
}

bool OddJobWorkerRunning() {
    std::lock_guard<std::mutex> g(W().endLock);
    return !W().ended;
}

bool WaitOddJobWorkerEnded(int guardMs) {
    std::unique_lock<std::mutex> g(W().endLock);
    return W().endCv.wait_for(g, std::chrono::milliseconds(guardMs), [] { return W().ended; });
}

uint64_t OddJobsStarted() {
    std::lock_guard<std::mutex> g(W().endLock);
    return W().started;
}

bool WaitOddJobsStarted(uint64_t n, int guardMs) {
    std::unique_lock<std::mutex> g(W().endLock);
    return W().endCv.wait_for(g, std::chrono::milliseconds(guardMs), [n] { return W().started >= n; });
}

uint64_t OddJobsQueued() {
    std::lock_guard<std::mutex> g(W().g_mtxOddJob);
    return W().queued;
}

int32_t GetLocalDataAndTimeA(char* date, int32_t* dateSize, char* time, int32_t* timeSize, int64_t* stampMs) {
    if (!date || !dateSize || !time || !timeSize || !stampMs) {
        std::printf("[Func]:%s [Err]:%s .\n", "GetLocalDataAndTimeA", "parameters is/are invalid");
        return -1;
    }
    const int64_t now = vtpq5x::VTGetClock().WallMs();
    *stampMs = now;
    const time_t seconds = static_cast<time_t>(now / 1000);
    struct tm tmv;
    if (!localtime_r(&seconds, &tmv)) {
        std::printf("[Func]:%s [Call]:%s fail [Err]:%s .\n", "GetLocalDataAndTimeA", "gmtime", "pTm is NULL");
        return -1;
    }
    if (*dateSize > 0)
        std::snprintf(date, static_cast<size_t>(*dateSize), "%04d-%02d-%02d", tmv.tm_year + 1900, tmv.tm_mon + 1,
                      tmv.tm_mday);
    if (*timeSize > 0)
        std::snprintf(time, static_cast<size_t>(*timeSize), "%02d:%02d:%02d-%05d", tmv.tm_hour, tmv.tm_min,
                      tmv.tm_sec, static_cast<int>(now % 1000));
    return 0;
}

int32_t EnumUsbPrtThread(void*) {
    bool haveStart = false;
    int64_t start = 0;
    for (;;) {
        // Both lengths start afresh each pass: the last pass's length is no capacity.
        char list[512] = {};
        int size = static_cast<int>(sizeof list);
        int count = 0;
        char text[128];
        std::snprintf(text, sizeof text, "System Error Code:%d", errno);
        t710::PrtLogText(t710::kLogError, text);
        char date[64] = {}, time[64] = {};
        int32_t dateSize = 63, timeSize = 63;
        int64_t now = start;
        GetLocalDataAndTimeA(date, &dateSize, time, &timeSize, &now);
        if (!haveStart) {
            start = now;
            haveStart = true;
        }
        const int code = t710::VTEnumUsbPrt(list, &size, &count);
        if (code == 0) {
            t710::PrtLogPrintf(t710::kLogInfo, "\xD4\xDA\xCF\xDF\xC9\xE8\xB1\xB8:%s", list);
        } else {
            char outer[512] = {};
            int cap = static_cast<int>(sizeof outer);
            M420QeGetErrorOuterInfoByCode(static_cast<unsigned>(code), outer, &cap);
            t710::PrtLogPrintf(t710::kLogInfo, "%s", outer);
        }
        if (!W().run.load()) break;
        vtpq5x::VTSleep(0);
        if (now - start > kEnumWindowMs) break;
    }
    return 0;
}

}  // namespace m420
