#include "ops/M420PrintOps.h"

#include <memory>

#include "draw/M420DrawApi.h"
#include "io/T710Comm.h"
#include "ops/M420CanvasOps.h"
#include "ops/M420CardPath.h"
#include "ops/M420DeviceOps.h"
#include "ops/M420StatusOps.h"
#include "render/T710CardFilm.h"
#include "runtime/M420CommData.h"
#include "runtime/M420Error.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/VTClock.h"
#include "transport/M420Port.h"

namespace m420 {

using t710::PrtLogFail;
namespace card = t710::VTDRAW::card;

namespace {

struct StepRow {
    uint32_t main;
    uint32_t bit;
};
// Main status words (4D 00 05 01 ... 4D 00 07 01) and the step they confirm.
constexpr StepRow kStepTable[] = {{0x0105004D, 0x01}, {0x0205004D, 0x02}, {0x0305004D, 0x04}, {0x0405004D, 0x08},
                                  {0x0505004D, 0x20}, {0x0605004D, 0x10}, {0x0107004D, 0x40}};
constexpr uint32_t kLastOverlayDone = 0x0605004D;
constexpr uint32_t kSetupMode = 0x0000104D, kHoldingCard = 0x0209004D;
constexpr int kPollMs = 250, kStepRounds = 480, kReadyPolls = 200;
const int kPollTimeOuts[2] = {300, 300};

const char kInternalError[] = "\xB4\xF2\xD3\xA1\xBB\xFA\xC4\xDA\xB2\xBF\xB3\xF6\xB4\xED errorStatus\xA3\xA1 = 0x45";
const char kErrorAfterSend[] = "\xB7\xA2\xCB\xCD\xCA\xFD\xBE\xDD\xCD\xEA\xB3\xC9\xBA\xF3\xC9\xE8\xB1\xB8\xB3\xF6\xCF\xD6\xB1\xA8\xB4\xED";

bool Ready(uint32_t main) { return main == 0x0102004D || main == 0x0202004D || main == 0x0302004D; }

struct PollStatus {
    M420RawStatus st;
    uint8_t progress = 0;
};

int Poll(PollStatus& p) {
    return M420QeCheckStatusOrg(nullptr, nullptr, &p.st.mainStatus, nullptr, &p.st.errorStatus, &p.st.warningStatus,
                                &p.st.mainCode, &p.st.subCode, &p.progress, 0, kPollTimeOuts);
}

// Ribbon 19 needs long USB time-outs for its planes: the printing thread's
// own exchanges get them while the print runs; other threads' printers and
// the configured values stay as they are.
class UsbTimeOutsFor19 {
public:
    explicit UsbTimeOutsFor19(bool on) {
        if (on) scope_ = std::make_unique<t710::UsbExchangeTimeouts>(35000, 35000);
    }

private:
    std::unique_ptr<t710::UsbExchangeTimeouts> scope_;
};

}  // namespace

int M420QePrintImageOrg(const char* szImgFront, const char* szImgBack) {
    t710::T710OpFrame frame("M420QePrintImageOrg");
    if (frame.status() != 0) return frame.status();
    frame.Param("szImgFront", szImgFront);
    frame.Param("szImgBack", szImgBack);
    if (!LibraryInitialised() || !g_commData)
        return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, "\xB6\xAF\xCC\xAC\xBF\xE2\xCE\xB4\xB3\xF5\xCA\xBC\xBB\xAF");
    PollStatus first;
    if (int r = M420QeCheckStatusOrg(nullptr, nullptr, &first.st.mainStatus, nullptr, &first.st.errorStatus,
                                     &first.st.warningStatus, &first.st.mainCode, &first.st.subCode, nullptr, 0, nullptr))
        return PrtLogFail(r, "");
    if (first.st.errorStatus != kErrorNone)
        return t710::PrtLogFailSys(SDK_libVTDirect420_Status_Error, kInternalError, M420StatusText(first.st).c_str());
    if (first.st.mainStatus == kSetupMode) return PrtLogFail(SDK_libVTDirect420_Status_SetMode, "\xC9\xE8\xD6\xC3\xC4\xA3\xCA\xBD\xD6\xD0\xA3\xAC\xC7\xEB\xCD\xCB\xB3\xF6");
    if (first.st.mainStatus == kHoldingCard) return PrtLogFail(SDK_libVTDirect420_Status_BeInHoldCardStatus, "\xB4\xA6\xD3\xDA\xBC\xD0\xBF\xA8\xD7\xB4\xCC\xAC\xA3\xAC\xCE\xDE\xB7\xA8\xB4\xF2\xD3\xA1");
    uint8_t haveCard = 0;
    if (int r = M420QePrtHaveCardOrg(&haveCard)) return PrtLogFail(r, "");
    if (!haveCard) return PrtLogFail(SDK_libVTDirect420_Status_PrinterNotHadCard, "\xB4\xF2\xD3\xA1\xBB\xFA\xC4\xDA\xB2\xBF\xCE\xDE\xBF\xA8");
    PDHandle h = DrawHandle(false);
    if (!h) return PrtLogFail(SDK_libVTDirect420_COMM_VTDirectDrawIsNULL, "");
    int16_t ribbon = 0;
    uint16_t nearEnd = 0;
    if (int r = M420QePrtFilmRWOrg(0, &ribbon, &nearEnd)) return PrtLogFail(r, "");
    UsbTimeOutsFor19 timeOuts(ribbon == 19);
    t710::VTDRAW::ImgUtilJobParam* job = card::GetCardJobParam();
    if (!job) return PrtLogFail(SDK_libVTDirect420_COMM_GetFilmExtSettingReturnIsNull, "");
    job->ribbonType = ribbon;
    cximage::CxImage *fc = nullptr, *fm = nullptr, *bc = nullptr, *bm = nullptr;
    if (int r = PDLayerComps(h, szImgFront, &fc, &fm)) return PrtLogFail(r, "");
    const bool twoSided = szImgBack && *szImgBack;
    bool backPending = false;
    uint32_t frontSteps = 0, backSteps = 0;
    {
        if (twoSided) {
            uint8_t b[12] = {};
            uint16_t w = 0;
            uint8_t last = 0;
            if (int r = M420QePrtUphold4Org(0, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &b[8], &b[9],
                                            &b[10], &b[11], &w, &last))
                return PrtLogFail(r, "");
            if (b[3] == 0) return PrtLogFail(SDK_libVTDirect420_CombinePrint_NoTurnOver, "");
            backPending = true;
            if (int r = PDLayerComps(h, szImgBack, &bc, &bm)) return PrtLogFail(r, "");
        }
        std::unique_ptr<card::FilmFactory> film(card::FilmFactoryCreate());
        if (!film->IsImplemented()) return PrtLogFail(SDK_libVTDirect420_CombinePrint_FilmTypeNoImplement, "");
        int r = 0;
        if (twoSided && ribbon == 19) r = film->procedureEx(fc, fm, bc, bm, false);
        else if (twoSided) r = film->procedure(fc, fm, bc, bm);
        else r = film->procedure(fc, fm, nullptr, nullptr);
        if (r) return PrtLogFail(r, "");
        film->SetPrtProcStatus(&frontSteps, twoSided ? &backSteps : nullptr);
        frontSteps &= ~0x07u;
        backSteps &= ~0x07u;
    }
    if (!g_commData->stepPrintDraw || (frontSteps == 0 && backSteps == 0)) {
        ClearResolutionSent();
        return PrtLogFail(0, "");
    }
    vtpq5x::VTClock& clock = vtpq5x::VTGetClock();
    int counter = kStepRounds, queries = 0;
    auto outOfTime = [&]() {
        ClearResolutionSent();
        return PrtLogFail(SDK_libVTDirect420_COMM_WaitForPrtReadyTimeout, "");
    };
    for (;;) {
        if (++queries > kPrintWaitQueries) return outOfTime();
        PollStatus p;
        if (int r = Poll(p)) return PrtLogFail(r, "");
        if (p.st.errorStatus != kErrorNone)
            return t710::PrtLogFailSys(SDK_libVTDirect420_Status_Error, kErrorAfterSend, M420StatusText(p.st).c_str());
        if (ribbon == 19) {
            if (backPending && p.progress == 2) {
                backPending = false;
                // The ribbon object's turn-over checks the printer's answer:
                // no back plane goes to a card that was not turned.
                std::unique_ptr<card::FilmFactory> back(card::FilmFactoryCreate());
                if (int r = back->BeginReversal()) return PrtLogFail(r, "");
                if (int r = back->procedureEx(fc, fm, bc, bm, true)) return PrtLogFail(r, "");
            } else if (!backPending && p.st.mainStatus == kLastOverlayDone) {
                frontSteps = backSteps = 0;
            }
        } else if (frontSteps || backSteps) {
            for (const StepRow& row : kStepTable) {
                if (row.main != p.st.mainStatus) continue;
                frontSteps &= ~row.bit;
                if (frontSteps == 0 && backPending) backSteps &= ~row.bit;
                break;
            }
        }
        if (frontSteps || backSteps) {
            if (--counter <= 0) return outOfTime();
            clock.SleepMs(kPollMs);
            continue;
        }
        // Every step confirmed: wait for the printer to be ready again.
        for (int poll = 0; poll < kReadyPolls; ++poll) {
            if (++queries > kPrintWaitQueries) return outOfTime();
            PollStatus q;
            if (int r = Poll(q)) return PrtLogFail(r, "");
            if (q.st.errorStatus != kErrorNone)
                return t710::PrtLogFailSys(SDK_libVTDirect420_Status_Error, kErrorAfterSend, M420StatusText(q.st).c_str());
            if (Ready(q.st.mainStatus)) {
                ClearResolutionSent();
                return PrtLogFail(0, "");
            }
            clock.SleepMs(kPollMs);
        }
        if (--counter <= 0) return outOfTime();
        clock.SleepMs(kPollMs);
    }
}

}  // namespace m420
