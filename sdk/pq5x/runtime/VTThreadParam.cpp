/*
 * Holds one thread's card drawing state and its selected printer name. Canvases are registered
 * under slice names, and rotation, edge fixing and merging walk that list through the draw
 * context. The merge path and the job tag are made once and kept until ClearCanvas empties them
 * along with the slices. Slice operations share m_lock, while notices of closed printers wait
 * under a lock of their own until ApplyClosedPrinters runs.
 */
#include "runtime/VTThreadParam.h"

#include <cstring>
#include <new>
#include <random>
#include <vector>

#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

int32_t GetConnTypeByName(const std::string& c) {
    // Four characters are still too short: "usb:" gives VT_CONN_NONE, while "usb:1" gives
    // VT_CONN_USB. The match is case-sensitive.
    if (c.size() <= 4) return VT_CONN_NONE;
    const std::string head = c.substr(0, 3);
    if (head == "usb") return VT_CONN_USB;
    if (head == "tcp") return VT_CONN_TCP;
    if (head == "com") return VT_CONN_COM;
    if (head == "hid") return VT_CONN_HID;
    if (head == "lpt") return VT_CONN_LPT;
    return VT_CONN_NONE;
}

CThreadParam::CThreadParam() = default;

CThreadParam::~CThreadParam() {
    // The slices must go while the draw context still exists, since each canvas is cleared through
    // it.
    ClearCanvas();
    m_pDrawContext.reset();
}

std::string CThreadParam::GetPrtSeries() const {
    return m_strSeries.empty() ? std::string(VT_DEFAULT_SERIES) : m_strSeries;
}

VTRESULT CThreadParam::SetDrawContext(std::unique_ptr<VTDrawContextBase> drawContext, int32_t,
                                      int32_t disableAlpha) {
    // The first context stays; callers attach one only to a context without.
    if (m_pDrawContext) {
        VTSetDetailMsg("The m_pDrawContext pointer is null.");
        return COMM_ERROR_CODE_NULL_POINT;
    }
    m_pDrawContext = std::move(drawContext);
    // A null context is accepted and leaves the slot open for a later call.
    if (m_pDrawContext) {
        m_pDrawContext->SetSaveTempImage(0);
        m_pDrawContext->DisableBmpAlpha(disableAlpha);
    }
    return 0;
}

int32_t CThreadParam::SetCanvas(const std::string& sliceName, VTCanvasHandle canvas) {
    VTMutexLock lock(m_lock);
    for (auto& slice : m_slices) {
        if (slice->sliceName == sliceName) {
            // A canvas already held is kept and the new handle ignored; the result is 1 either
            // way, against 0 for a new slice.
            if (!slice->canvas) slice->canvas = canvas;
            return 1;
        }
    }
    std::unique_ptr<CVTCanvasSlice> slice(new (std::nothrow) CVTCanvasSlice());
    if (!slice) {
        static const char* msg =
            "The pointer of pCanvasSlice is null. Failed to create CVTCanvasSlice object.";
        VTSetDetailMsg(msg);
        VT_LOG_ERROR("%s [SysErr:%d ErrCode:%d]", msg, 0, 101);
        return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
    }
    slice->sliceName = sliceName;
    slice->canvas = canvas;
    if (sliceName == "K" || sliceName == "K2") m_kPanel = 1;
    // MergeCanvas takes the first listed canvas as its base, so YMC goes to the front: K followed
    // by YMC is stored as YMC, K.
    if (sliceName == "YMC" && !m_slices.empty()) m_slices.push_front(std::move(slice));
    else m_slices.push_back(std::move(slice));
    return 0;
}

VTCanvasHandle CThreadParam::GetCanvas(const std::string& sliceName) {
    VTMutexLock lock(m_lock);
    for (auto& slice : m_slices)
        if (slice->sliceName == sliceName) return slice->canvas;
    return nullptr;
}

VTRESULT CThreadParam::ClearCanvas() {
    VTMutexLock lock(m_lock);
    m_strJobTag.clear();
    m_strMergePath.clear();
    VTRESULT result = 0;
    if (m_pDrawContext) {
        for (auto& slice : m_slices) {
            if (!slice->canvas) continue;
            // A failure does not stop the loop, so the remaining canvases are still cleared; the
            // last error is the one returned.
            const VTRESULT r = m_pDrawContext->ClearCanvas(slice->canvas);
            if (r) result = r;
        }
    }
    m_slices.clear();
    return result;
}

VTRESULT CThreadParam::CanvasRotate(double angle, bool keepCanvasSize) {
    VTMutexLock lock(m_lock);
    if (!m_pDrawContext) return 0;
    for (auto& slice : m_slices) {
        if (!slice->canvas) continue;
        const VTRESULT r =
            keepCanvasSize
                ? m_pDrawContext->RotateImageWithBackgroundNoChangeCanvasSize(slice->canvas, angle)
                : m_pDrawContext->RotateImageWithBackground(slice->canvas, angle);
        // Stops at the first failure, which leaves the earlier slices already rotated.
        if (r) {
            VT_LOG_ERROR("%s [SysErr:%d ErrCode:%d]", "CanvasRotate error",
                         static_cast<int>(VTResultSysErr(r)), static_cast<int>(VTResultCode(r)));
            return r;
        }
    }
    return 0;
}

VTRESULT CThreadParam::MergeCanvas(std::string& outPath, const std::set<std::string>& clearLayers) {
    VTMutexLock lock(m_lock);
    const int32_t rotation = m_portrait == 1 ? 90 : 0;
    // Until ClearCanvas runs, a finished merge is returned as it is, so clearLayers and m_portrait
    // count only for the first successful one.
    if (!m_strMergePath.empty()) {
        outPath = m_strMergePath;
        return 0;
    }
    if (!m_pDrawContext || m_slices.empty()) {
        // Having nothing to merge counts as success, so callers must check for an empty outPath.
        outPath.clear();
        return 0;
    }
    std::vector<VTCanvasHandle> canvases;
    for (auto& slice : m_slices)
        if (slice->canvas && !clearLayers.count(slice->sliceName)) canvases.push_back(slice->canvas);
    if (canvases.empty())
        for (auto& slice : m_slices)
            if (slice->canvas) canvases.push_back(slice->canvas);
    if (canvases.empty()) {
        outPath.clear();
        return 0;
    }
    std::vector<char> buffer(4096, 0);
    int32_t length = 4096;
    // With three canvases the first is the base, the pointer starts at the second and the count is
    // 2; a single canvas passes null and 0.
    const VTRESULT r = m_pDrawContext->MergeCanvas(
        canvases[0], canvases.size() > 1 ? &canvases[1] : nullptr,
        static_cast<int32_t>(canvases.size() - 1), buffer.data(), &length, rotation);
    if (r) return r;
    // Keeps the string assignment below inside the buffer even if the path fills it.
    buffer[4095] = 0;
    m_strMergePath = buffer.data();
    outPath = m_strMergePath;
    return 0;
}

VTRESULT CThreadParam::FixWhiteEdge(int32_t enabled, int32_t first, int32_t second, int32_t third,
                                    int32_t fourth) {
    if (enabled == 0) return 0;
    VTMutexLock lock(m_lock);
    if (!m_pDrawContext) return 0;
    for (auto& slice : m_slices) {
        if (!slice->canvas) continue;
        const VTRESULT r = m_pDrawContext->FixWhiteEdge(slice->canvas, first, third, second, fourth);
        if (r) return r;
    }
    return 0;
}

void CThreadParam::NotePrinterClosed(const std::string& connection) {
    std::lock_guard<std::mutex> g(m_closedLock);
    for (const std::string& c : m_closedPrinters)
        if (c == connection) return;
    // A thread that never calls again must not collect names without end.
    if (m_closedPrinters.size() >= 256) m_closedPrinters.erase(m_closedPrinters.begin());
    m_closedPrinters.push_back(connection);
    m_closedPending = true;
}

void CThreadParam::ApplyClosedPrinters() {
    if (!m_closedPending.load()) return;
    std::vector<std::string> closed;
    {
        // The swap and the flag reset share one lock, so a notice arriving meanwhile either joins
        // this batch or sets the flag again.
        std::lock_guard<std::mutex> g(m_closedLock);
        closed.swap(m_closedPrinters);
        m_closedPending = false;
    }
    for (const std::string& c : closed)
        if (m_strPrtName == c) m_strPrtName.clear();
}

std::string CThreadParam::GetJobTag() {
    if (m_strJobTag.empty()) {
        // The thread's own generator, seeded once per thread.
        static thread_local std::minstd_rand rng(
            static_cast<unsigned>(VTGetThreadId() * 2654435761u) ^ static_cast<unsigned>(std::random_device{}()));
        // The suffix ranges from 0 to 32767 and follows the time stamp directly, without a
        // separator.
        const int r = static_cast<int>(rng() % 32768);
        m_strJobTag = VTFormatString("%s%d", VTGetTimeStamp().c_str(), r);
    }
    return m_strJobTag;
}

}  // namespace vtpq5x
