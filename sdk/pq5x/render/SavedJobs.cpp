// Saved print jobs: a finished job's canvases and frames wait in a
// process-wide queue until the log clean-up thread writes them to disk, one
// job a turn; the queue lock is held only to append and to take.
#include <algorithm>
#include <deque>
#include <mutex>

#include "render/PrintJob.h"
#include "runtime/EnumThread.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

namespace {

// Never destroyed: the clean-up thread, and a host's exit handler that
// releases the library, may reach the queue while the statics go away.
std::mutex& QueueLock() {
    static auto* m = new std::mutex;
    return *m;
}
std::deque<std::unique_ptr<CPrintCardDrawObj>>& Queue() {
    static auto* q = new std::deque<std::unique_ptr<CPrintCardDrawObj>>;
    return *q;
}
// Frame bytes of the jobs in the queue; under the queue lock.
size_t g_queuedBytes = 0;

size_t JobBytes(const CPrintCardDrawObj& job) {
    size_t n = 0;
    for (const auto& item : job.m_sendItems)
        if (item) n += item->data.size();
    return n;
}

void TickCallback(int unused, int drainAll) { ProcessPrintCardDrawObjQueue(unused, drainAll); }

}  // namespace

VTRESULT SaveTmpImgAndPrnData(CThreadParam* thread, SendItems& items) {
    if (!g_commData || !thread) {
        const std::string m = VTFormatString("The pointer is null. g_commData(%p). pTParam(%p)",
                                             static_cast<void*>(g_commData), static_cast<void*>(thread));
        VT_LOG_ERROR_CODE(m.c_str(), VTMakeResult(10700));
        return VTMakeResult(10700);
    }
    if (!g_commData->m_keepImgData) return 0;
    auto job = std::make_unique<CPrintCardDrawObj>();
    job->m_strPid = thread->m_strPid.empty() ? VTGetProcessIdStr() : thread->m_strPid;
    job->m_strTid = thread->m_strTid.empty() ? VTGetThreadIdStr() : thread->m_strTid;
    {
        VTMutexLock lock(thread->m_lock);
        job->m_pDrawContext = std::move(thread->m_pDrawContext);
        for (auto& s : thread->m_slices) {
            // Slice names come from the request and become file names.
            s->sliceName = SafeFileNamePart(s->sliceName);
            job->m_slices.push_back(std::move(s));
        }
        thread->m_slices.clear();
        thread->m_strMergePath.clear();
    }
    for (auto& item : items) job->m_sendItems.push_back(std::move(item));
    items.clear();
    const size_t bytes = JobBytes(*job);
    {
        std::lock_guard<std::mutex> g(QueueLock());
        if (Queue().size() < kSavedJobsMax && g_queuedBytes + bytes <= kSavedJobsMaxBytes) {
            g_queuedBytes += bytes;
            Queue().push_back(std::move(job));
            return 0;
        }
    }
    VT_LOG_WARN("Saved-job queue full (at most %d jobs, %lld bytes): job of pid %s tid %s with %lld bytes not kept",
                static_cast<int>(kSavedJobsMax), static_cast<long long>(kSavedJobsMaxBytes), job->m_strPid.c_str(),
                job->m_strTid.c_str(), static_cast<long long>(bytes));
    job->Clear();
    return 0;
}

int32_t ProcessPrintCardDrawObjQueue(int32_t, int32_t drainAll) {
    for (;;) {
        std::unique_ptr<CPrintCardDrawObj> job;
        {
            std::lock_guard<std::mutex> g(QueueLock());
            if (Queue().empty()) return 0;
            job = std::move(Queue().front());
            Queue().pop_front();
            g_queuedBytes -= std::min(g_queuedBytes, JobBytes(*job));
        }
        job->SaveFiles();
        job->Clear();
        job.reset();
        if (!drainAll) return 0;
    }
}

void ClearPrintCardDrawObjQueue() {
    std::deque<std::unique_ptr<CPrintCardDrawObj>> jobs;
    {
        std::lock_guard<std::mutex> g(QueueLock());
        jobs.swap(Queue());
        g_queuedBytes = 0;
    }
    for (auto& j : jobs) j->Clear();
}

size_t PrintCardDrawObjQueueSize() {
    std::lock_guard<std::mutex> g(QueueLock());
    return Queue().size();
}

size_t PrintCardDrawObjQueueBytes() {
    std::lock_guard<std::mutex> g(QueueLock());
    return g_queuedBytes;
}

void InstallPrintHooks(CPrtFunCommData* data) {
    if (data) data->m_savePrnFile = &SavePrnFileHook;
    VTGetEnumHooks().clearPrintCardDrawObjQueue = &ClearPrintCardDrawObjQueue;
}

VTLogTickCallback PrintJobTickCallback() { return &TickCallback; }

}  // namespace vtpq5x
