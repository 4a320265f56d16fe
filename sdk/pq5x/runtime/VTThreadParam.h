// The per-thread context of libVTPQ5x: the thread's printer, language and
// the drawing state of the card it builds.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/VTDrawContextBase.h"
#include "runtime/VTErrorCode.h"
#include "runtime/VTMutex.h"

namespace vtpq5x {

// The library's default series wherever one is needed and none is known.
constexpr const char* VT_DEFAULT_SERIES = "VQ4100";

enum VTConnType : int32_t {
    VT_CONN_NONE = 0,
    VT_CONN_USB = 1,
    VT_CONN_TCP = 2,
    VT_CONN_COM = 3,
    VT_CONN_HID = 4,
    VT_CONN_LPT = 5,
};

// Connection type from the first three characters of a text longer than 4.
int32_t GetConnTypeByName(const std::string& connection);

struct CVTCanvasSlice {
    std::string sliceName;
    VTCanvasHandle canvas = nullptr;
};

class CThreadParam {
public:
    CThreadParam();
    virtual ~CThreadParam();
    CThreadParam(const CThreadParam&) = delete;
    CThreadParam& operator=(const CThreadParam&) = delete;

    std::string GetPrtSeries() const;
    int32_t GetConnType() const { return GetConnTypeByName(m_strPrtName); }

    // Drawing state (the slice and draw-context operations take m_lock).
    VTRESULT SetDrawContext(std::unique_ptr<VTDrawContextBase> drawContext, int32_t saveFlag,
                            int32_t disableAlpha);
    int32_t SetCanvas(const std::string& sliceName, VTCanvasHandle canvas);
    VTCanvasHandle GetCanvas(const std::string& sliceName);
    VTRESULT ClearCanvas();
    VTRESULT CanvasRotate(double angle, bool keepCanvasSize);
    // Canvases named in clearLayers (panels that lay clear varnish or
    // invisible ink) stay out of the picture unless nothing else is drawn.
    VTRESULT MergeCanvas(std::string& outPath, const std::set<std::string>& clearLayers = {});
    VTRESULT FixWhiteEdge(int32_t enabled, int32_t first, int32_t second, int32_t third,
                          int32_t fourth);
    std::string GetJobTag();

    // A printer closed on another thread: its name is emptied by this
    // thread itself, at its next call into the library, so no thread writes
    // a name that its owner may be reading.
    void NotePrinterClosed(const std::string& connection);
    void ApplyClosedPrinters();

    VTMutex m_lock;
    // Canvas geometry of the current job.
    int32_t m_canvasWidth = 2022;
    int32_t m_canvasHeight = 1275;
    int32_t m_xScale = 1;
    int32_t m_yScale = 1;
    int32_t m_resolution = 600;
    int32_t m_marginX = 0;
    int32_t m_marginY = 0;
    int32_t m_printableWidth = 0;
    int32_t m_printableHeight = 0;
    int32_t m_portrait = 0;
    std::map<std::string, int32_t> m_sliceScales;
    // Selected printer.
    std::string m_strPrtName;  // connection string
    std::string m_strSeries;
    int32_t m_language = 0;  // 0 Chinese, 1 English
    std::string m_strPid;
    std::string m_strTid;
    std::unique_ptr<VTDrawContextBase> m_pDrawContext;
    std::list<std::unique_ptr<CVTCanvasSlice>> m_slices;
    std::string m_strMergePath;
    std::string m_strJobTag;
    int32_t m_kPanel = 0;
    int32_t m_fixWhiteEdge = 1;
    uint8_t m_magReadRetries = 2;
    uint8_t m_magWriteRetries = 2;
    uint8_t m_magMode = 1;
    int32_t m_ribbonType = 0;

private:
    std::mutex m_closedLock;
    std::atomic<bool> m_closedPending{false};
    std::vector<std::string> m_closedPrinters;  // under m_closedLock
};

}  // namespace vtpq5x
