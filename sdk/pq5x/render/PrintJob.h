// Print requests of libVTPQ5x: slice canvases, draw elements, regions and
// canvas algorithms, print data transmission, the PrintCard and RibbonErase
// jobs and the queue of saved jobs.
//
// The JSON layer above owns the request and the reply document and the
// ribbon configuration; it hands them down through CPrintIo, so that this
// layer needs nothing of its headers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/VTPrtPrnDataAux.h"
#include "runtime/VTErrorCode.h"
#include "runtime/VTLog.h"

namespace vtpq5x {

class CThreadParam;
class CVTCmd;
class DrawContext;

// One document of the request: the whole request or one list element.
class CReqDoc {
public:
    virtual ~CReqDoc() = default;
    // The value at a "|"-joined path as text; empty when absent.
    virtual std::string Value(const std::string& path) const = 0;
    // One document per array element (or one for an object) at the path.
    virtual void Items(const std::string& path, std::vector<std::unique_ptr<CReqDoc>>& out) const = 0;
};
using ReqDocs = std::vector<std::unique_ptr<CReqDoc>>;

class CPrintIo {
public:
    virtual ~CPrintIo() = default;
    virtual const CReqDoc& Request() const = 0;
    // Starts a new reply: Cmd, RsltMsg, a pending detail message, hex marks
    // when the texts are not empty.
    virtual void BuildReply(const std::string& cmd, const std::string& result, const std::string& hexSrc,
                            const std::string& hexRev) = 0;
    virtual void Set(const std::string& path, const std::string& value) = 0;
    virtual std::string Text() = 0;
    // The ribbon configuration as loaded at start-up.
    virtual RibbonConfig Ribbons() const = 0;
};

// ---- canvases and slices
int32_t GetPrtCanvasGeometry(CThreadParam* thread, int32_t orientation, int32_t* dpi, int32_t* canvasW,
                             int32_t* canvasH, int32_t* offX, int32_t* offY, int32_t* cardW, int32_t* cardH);
void InitCanvasDefaultParam(CThreadParam* thread, int32_t orientation);
VTRESULT FunCheckSlice(CThreadParam* thread, const ReqDocs& items, const std::vector<SliceEntry>& slices);
VTRESULT FunCreateCanvas(CThreadParam* thread, DrawContext* draw, const ReqDocs& items);

// ---- draw elements
VTRESULT FunDrawElements(CThreadParam* thread, DrawContext* draw, const ReqDocs& items);
VTRESULT DrawContent(CThreadParam* thread, DrawContext* draw, void* canvas, const CReqDoc* element);
// Fills the missing coordinates of one element in place.
void PrepareDrawElementType(CThreadParam* thread, const std::string& type, std::string& x, std::string& y,
                            std::string& w, std::string& h);

// ---- regions and canvas algorithms
VTRESULT FunRgnSettings(CThreadParam* thread, DrawContext* draw, const ReqDocs& items);
VTRESULT RgnSettings(CThreadParam* thread, DrawContext* draw, void* canvas, const CReqDoc* item,
                     int32_t firstErase);
VTRESULT FunCanvasAlgorithm(CThreadParam* thread, DrawContext* draw, const ReqDocs& items);
VTRESULT CanvasAlgorithm(CThreadParam* thread, DrawContext* draw, void* canvas, const CReqDoc* item);
VTRESULT GetIcmFilePaths(CThreadParam* thread, std::string* src, std::string* dst, int32_t* transType);

// ---- transmission
VTRESULT FunGetSendData(CThreadParam* thread, const std::string& cmdName, CVTCmd* cmd, CFilmFactory* factory,
                        SendItems& out);
// sendHex, revHex (optional): each panel exchange leaves the head of its
// frame and its answer there, as the card commands leave theirs.
VTRESULT FunSendDataToPrint(CThreadParam* thread, CVTCmd* cmd, const SendItems& items, const ReqDocs* slices,
                            bool checkAnswer, std::string* sendHex = nullptr, std::string* revHex = nullptr);
VTRESULT FunSetPrintMode(const std::string& panelId, CThreadParam* thread, const ReqDocs* slices);

// ---- the JSON commands
VTRESULT PrintCard(CPrintIo& io, std::string& reply);
VTRESULT RibbonErase(CPrintIo& io, std::string& reply);
// The font check: a private draw context, the thread's canvases untouched.
VTRESULT DrawText_SetFont(CPrintIo& io, std::string& reply);

// ---- saved jobs
// The queue's bounds: a job that would pass either is not kept (and logged),
// so a fast loop of jobs cannot outgrow the clean-up thread's pace.
constexpr size_t kSavedJobsMax = 32;
constexpr size_t kSavedJobsMaxBytes = size_t{256} << 20;
VTRESULT SaveTmpImgAndPrnData(CThreadParam* thread, SendItems& items);
// The log clean-up thread's callback: one job a call, all with drainAll.
int32_t ProcessPrintCardDrawObjQueue(int32_t unused, int32_t drainAll);
void ClearPrintCardDrawObjQueue();
// Number of jobs waiting and their frame bytes (for tests and benchmarks).
size_t PrintCardDrawObjQueueSize();
size_t PrintCardDrawObjQueueBytes();
// Installs the saved-job callbacks into the runtime's hooks.
void InstallPrintHooks(CPrtFunCommData* data);
// The log configuration's tickCallback: the queue's drain.
VTLogTickCallback PrintJobTickCallback();

}  // namespace vtpq5x
