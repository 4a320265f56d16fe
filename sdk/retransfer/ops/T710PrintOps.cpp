#include "ops/T710PrintOps.h"

#include <cstdio>
#include <memory>
#include <string>

#include "ops/T710OpCommon.h"
#include "ops/T710SettingsOps.h"
#include "ops/T710StatusOps.h"
#include "render/T710CanvasEngine.h"
#include "render/T710Film.h"
#include "render/T710JobParam.h"
#include "runtime/VTClock.h"

namespace t710 {

using VTDRAW::FilmFactory;
using VTDRAW::Img;

namespace {

constexpr unsigned kMainAfterTransfer = 0x0106004D;
constexpr unsigned kMainAfterTurnover = 0x0107004D;
constexpr unsigned kMainReady = 0x0102004D;
constexpr int kSpecialRibbon = 9999;

int StatusError(unsigned mainStatus, unsigned errorStatus, unsigned warningStatus, unsigned char mainCode,
                unsigned char subCode) {
    return PrtLogFailSys(SDK_libVTRetransfer710_Status_Error, T710_GBK("打印机内部出错"),
                         StatusText(mainStatus, errorStatus, warningStatus, mainCode, subCode).c_str());
}

// The status pre-check: error, set-up mode and, when asked, a card inside.
// A failure is logged in the caller's scope, once.
int PreCheck(bool withCard) {
    unsigned int mainStatus = 0, errorStatus = 0, warningStatus = 0;
    unsigned char mainCode = 0, subCode = 0;
    int code = T710CheckStatusOrg(nullptr, nullptr, nullptr, &mainStatus, nullptr, &errorStatus, &warningStatus,
                                  &mainCode, &subCode, false);
    if (code != 0) return PrtLogFail(code, "");
    if (errorStatus != kErrNone) return StatusError(mainStatus, errorStatus, warningStatus, mainCode, subCode);
    if (mainStatus == kMainSetupMode)
        return PrtLogFail(SDK_libVTRetransfer710_Status_SetMode, T710_GBK("设置模式中，请退出"));
    if (!withCard) return 0;
    unsigned char position = 0;
    if ((code = T710PrtHaveCardExOrg(&position)) != 0) return PrtLogFail(code, "");
    if (position == 0) return PrtLogFail(SDK_libVTRetransfer710_Status_PrinterNotHadCard, T710_GBK("打印机内部无卡"));
    return 0;
}

// The engine and the printer's ribbon type stored in the job settings; a
// failure is logged in the caller's scope, once.
int PrepareJob(VTDRAW::VTDirectDrawEngine** engine, VTDRAW::ImgUtilJobParam** job) {
    *engine = VTDRAW::GetTLSEngine(false);
    if (*engine == nullptr) return PrtLogFail(SDK_libVTRetransfer710_COMM_VTDirectDrawIsNULL, "");
    *job = VTDRAW::GetTLSImgUtil(false);
    if (*job == nullptr) return PrtLogFail(SDK_libVTRetransfer710_COMM_VTDirectDrawIsNULL, "");
    unsigned char ribbonType = 0, filmType = 0, ribbonNearEnd = 0, filmNearEnd = 0;
    const int code = T710PrtFilmRWOrg(0, &ribbonType, &filmType, &ribbonNearEnd, &filmNearEnd);
    if (code != 0) return PrtLogFail(code, "");
    PrtLogPrintf(2, "    PrtFilmType is :[%d]", filmType);
    (*job)->ribbonType = ribbonType;
    return 0;
}

int LookUp(VTDRAW::VTDirectDrawEngine* engine, const char* name, Img** colour, Img** mask) {
    return engine->LayerComps(name ? name : "", *colour, *mask);
}

// Front, then back (when named); the ribbon object for the job.
int PrepareFaces(VTDRAW::VTDirectDrawEngine* engine, const char* front, const char* back, Img* images[4],
                 std::unique_ptr<FilmFactory>& film) {
    int code = LookUp(engine, front, &images[0], &images[1]);
    if (code != 0) return PrtLogFail(code, "");
    if (back && *back) {
        if ((code = LookUp(engine, back, &images[2], &images[3])) != 0) return PrtLogFail(code, "");
    }
    film.reset(VTDRAW::FilmFactoryCreate());
    if (!film || !film->IsImplemented())
        return PrtLogFail(SDK_libVTRetransfer710_CombinePrint_FilmTypeNoImplement, "");
    return 0;
}

int FilmFactorySteps(FilmFactory* film, Img* fc, Img* fm, Img* bc, Img* bm) {
    if (film == nullptr) return 0;
    VTDRAW::ImgUtilJobParam* job = VTDRAW::GetTLSImgUtil(false);
    Img* colour[2] = {fc, bc};
    Img* mask[2] = {fm, bm};
    for (int side = 0; side < 2; ++side) {
        if (!colour[side] && !mask[side]) continue;
        int code = 0;
        if (side == 1) {
            // A turn-over that failed leaves the card front up: printing the
            // back onto it would spoil the card.
            if ((code = film->BeginReversal()) != 0) return code;
            if (job) job->side = 1;
            if ((code = T710CheckStatus(kMainAfterTurnover)) != 0) return code;
        } else if (job) {
            job->side = 0;
        }
        int flag = 0;
        if ((code = film->ExeEmptyTransferPrintImgPre(flag)) != 0) return code;
        if (flag == 1 && (code = T710CheckStatus(kMainAfterTransfer)) != 0) return code;
        int skip = 0;
        if (side == 1 && (code = film->ExeBackPrintImgKColor(mask[1], skip)) != 0) return code;
        if (skip != 1 && (code = film->procedureSingle(colour[side], mask[side], side == 1)) != 0) return code;
        if ((code = film->BeginTransfer()) != 0) return code;
        if ((code = T710CheckStatus(kMainAfterTransfer)) != 0) return code;
        flag = 0;
        if ((code = film->ExeEmptyTransferPrintImgNext(flag)) != 0) return code;
        if (flag == 1 && (code = T710CheckStatus(kMainAfterTransfer)) != 0) return code;
    }
    return T710CheckStatus(kMainReady);
}

int FilmFactoryProcedure(FilmFactory* film, Img* fc, Img* fm, Img* bc, Img* bm) {
    T710OpFrame frame("FilmFactoryProcedure");
    if (frame.status() != 0) return frame.status();
    return PrtLogFail(FilmFactorySteps(film, fc, fm, bc, bm), "");
}

}  // namespace

int T710CheckStatus(unsigned int expectedMain) {
    T710OpFrame frame("T710CheckStatus");
    if (frame.status() != 0) return frame.status();
    unsigned int mainStatus = 0, errorStatus = 0, warningStatus = 0, extMain = 0;
    for (int round = 0; round < 300; ++round) {
        vtpq5x::VTSleep(400);
        int code = T710CheckStatusExOrg(&mainStatus, nullptr, &errorStatus, &warningStatus, &extMain, false);
        if (code != 0) return PrtLogFail(code, "");
        if (errorStatus != kErrNone) {
            unsigned char mainCode = 0, subCode = 0;
            T710CheckStatusOrg(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &mainCode, &subCode,
                               false);
            return StatusError(mainStatus, errorStatus, warningStatus, mainCode, subCode);
        }
        if (mainStatus == expectedMain) return PrtLogFail(0, "");
    }
    char text[256];
    std::snprintf(text, sizeof text,
                  "MainStatus[0x%08x], ErrorStatus[0x%08x], WarningStatus[0x%08x], ExternMainStatus[0x%08x], "
                  "maincode[%x], subcode[%x]",
                  mainStatus, 0x45u, warningStatus, extMain, 0u, 0u);
    return PrtLogFailSys(SDK_libVTRetransfer710_COMM_WaitForPrtReadyTimeout, T710_GBK("等待打印机“准备打印”超时"),
                         text);
}

int T710PrintImageNewOrg(const char* front, const char* back) {
    T710_OP_BEGIN("T710PrintImageNewOrg");
    if (!front && !back) return T710_NULL_FAIL("传入指针为空");
    int code = PreCheck(true);
    if (code != 0) return code;
    VTDRAW::VTDirectDrawEngine* engine = nullptr;
    VTDRAW::ImgUtilJobParam* job = nullptr;
    if ((code = PrepareJob(&engine, &job)) != 0) return code;
    Img* images[4] = {nullptr, nullptr, nullptr, nullptr};
    std::unique_ptr<FilmFactory> film;
    if ((code = PrepareFaces(engine, front, back, images, film)) != 0) return code;
    if (g_commData && g_commData->stepFunctionForPrintDraw == 1)
        code = FilmFactoryProcedure(film.get(), images[0], images[1], images[2], images[3]);
    else
        code = film->procedure(images[0], images[1], images[2], images[3]);
    return PrtLogFail(code, "");
}

int T710PrintImageImprOrg(const char* face) {
    T710_OP_BEGIN("T710PrintImageImprOrg");
    if (!face) return T710_NULL_FAIL("传入指针为空");
    int code = PreCheck(true);
    if (code != 0) return code;
    VTDRAW::VTDirectDrawEngine* engine = nullptr;
    VTDRAW::ImgUtilJobParam* job = nullptr;
    if ((code = PrepareJob(&engine, &job)) != 0) return code;
    Img* colour = nullptr;
    Img* mask = nullptr;
    if ((code = LookUp(engine, face, &colour, &mask)) != 0) return PrtLogFail(code, "");
    const int printerType = job->ribbonType;
    bool listed = false;
    for (const RibbonTypeItem& item : RibbonTypeTable) listed = listed || item.id == printerType;
    if (!listed)
        return PrtLogFail(SDK_libVTRetransfer710_XML_T710CfgXXXRibbonNotFound,
                          T710_GBK("获取实际色带跟T710_Cfg配置的色带类型不匹配"));
    job->ribbonType = kSpecialRibbon;
    std::unique_ptr<FilmFactory> film(VTDRAW::FilmFactoryCreate());
    job->ribbonType = printerType;
    return PrtLogFail(film ? film->procedureXXX(colour, mask) : SDK_libVTRetransfer710_CombinePrint_FilmTypeNoImplement, "");
}

int T710PrePrintImageOrg(const char* front, const char* back) {
    T710_OP_BEGIN("T710PrePrintImageOrg");
    if (!g_commData || g_commData->enablePrePrintDraw == 0)
        return PrtLogFail(SDK_libVTRetransfer710_Status_FunctionNotSupport, "");
    if (!front && !back) return T710_NULL_FAIL("传入指针为空");
    int code = PreCheck(false);
    if (code != 0) return code;
    VTDRAW::VTDirectDrawEngine* engine = nullptr;
    VTDRAW::ImgUtilJobParam* job = nullptr;
    if ((code = PrepareJob(&engine, &job)) != 0) return code;
    Img* images[4] = {nullptr, nullptr, nullptr, nullptr};
    std::unique_ptr<FilmFactory> film;
    if ((code = PrepareFaces(engine, front, back, images, film)) != 0) return code;
    if ((code = film->procedure(images[0], images[1], images[2], images[3])) != 0) return PrtLogFail(code, "");
    if (images[2] || images[3]) {
        unsigned int mainStatus = 0, errorStatus = 0, warningStatus = 0;
        unsigned char mainCode = 0, subCode = 0;
        code = T710CheckStatusOrg(nullptr, nullptr, nullptr, &mainStatus, nullptr, &errorStatus, &warningStatus,
                                  &mainCode, &subCode, false);
        if (code != 0) return PrtLogFail(code, "");
        if (errorStatus != kErrNone) return StatusError(mainStatus, errorStatus, warningStatus, mainCode, subCode);
    }
    return PrtLogFail(0, "");
}

int T710PrintTestCardOrg() {
    T710_OP_BEGIN("T710PrintTestCardOrg");
    int code = PreCheck(false);
    if (code != 0) return code;
    static const uint8_t payload[8] = {'T', 'E', 'S', 'T', 'P', 0, 0, 0};
    uint8_t reply[260] = {};
    int rlen = 0;
    return PrtLogFail(OpFramed(0x1C, 0x77, 0x54, 0x00, payload, 8, reply, sizeof reply, &rlen), "");
}

int T710PrintTechTestCardOrg() {
    T710_OP_BEGIN("T710PrintTechTestCardOrg");
    int code = PreCheck(false);
    if (code != 0) return code;
    static const uint8_t cmd[4] = {0x1D, 0x54, 0x04, 0x00};
    return PrtLogFail(OpExchange(cmd, sizeof cmd, nullptr, 0, nullptr), "");
}

int T710PrintBeginOrg(unsigned char turnover) {
    T710_OP_BEGIN("T710PrintBeginOrg");
    uint8_t reply[260] = {};
    int rlen = 0;
    return PrtLogFail(OpFramed(0x1B, 0x50, turnover, 0x00, nullptr, 8, reply, sizeof reply, &rlen), "");
}

int T710PrintEndOrg() {
    T710_OP_BEGIN("T710PrintEndOrg");
    uint8_t reply[260] = {};
    int rlen = 0;
    return PrtLogFail(OpFramed(0x1B, 0x45, 0x00, 0x00, nullptr, 8, reply, sizeof reply, &rlen), "");
}

}  // namespace t710
