#include "ops/T710StatusOps.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "ops/T710OpCommon.h"
#include "protocol/VQPL.h"

namespace t710 {
namespace {

// The first entry whose printer value equals the byte-swapped word.
bool Translate(const std::vector<StatusCodeItem>& table, uint32_t raw, uint32_t* out) {
    const uint32_t swapped = ByteSwap32(raw);
    for (const StatusCodeItem& item : table) {
        if (static_cast<uint32_t>(item.FWActVal) == swapped) {
            *out = static_cast<uint32_t>(item.Index);
            return true;
        }
    }
    return false;
}

// Replaces *word in place when given; false when the table has no entry.
bool TranslateIn(const std::vector<StatusCodeItem>& table, unsigned int* word) {
    if (word == nullptr) return true;
    uint32_t code = 0;
    if (!Translate(table, *word, &code)) return false;
    *word = code;
    return true;
}

}  // namespace

std::string StatusText(uint32_t mainStatus, uint32_t errorStatus, uint32_t warningStatus, uint8_t mainCode,
                       uint8_t subCode) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "MainStatus[0x%08x], ErrorStatus[0x%08x], WarningStatus[0x%08x], maincode[%x], subcode[%x]",
                  mainStatus, errorStatus, warningStatus, mainCode, subCode);
    return text;
}

int T710CheckStatusOrg(unsigned short* aux1, unsigned short* aux2, unsigned short* aux3, unsigned int* mainStatus,
                       unsigned int* subStatus, unsigned int* errorStatus, unsigned int* warningStatus,
                       unsigned char* mainCode, unsigned char* subCode, bool translate) {
    T710_OP_BEGIN("T710CheckStatusOrg");
    if (!aux1 && !aux2 && !aux3 && !mainStatus && !subStatus && !errorStatus && !warningStatus && !mainCode &&
        !subCode)
        return T710_NULL_FAIL("传入指针为空");
    uint8_t reply[40] = {};
    int rlen = 0;
    int code = OpFramed(0x1C, 0x41, 0x50, 0, nullptr, 0, reply, sizeof reply, &rlen);
    if (code != 0) return PrtLogFail(code, "");
    code = VQPLParseCheckStatus(reply, rlen, aux1, aux2, aux3, mainStatus, subStatus, errorStatus, warningStatus,
                                mainCode, subCode);
    if (code != 0) return PrtLogFail(code, "");
    if (translate) {
        if (!TranslateIn(SystemStatusTable, mainStatus))
            return PrtLogFail(SDK_libVTRetransfer710_Status_MainStatusNotFound, "");
        if (!TranslateIn(WarningStatusTable, warningStatus))
            return PrtLogFail(SDK_libVTRetransfer710_Status_WarnStatusNotFound, "");
        if (!TranslateIn(ErrorStatusTable, errorStatus))
            return PrtLogFail(SDK_libVTRetransfer710_Status_ErrorStatusNotFound, "");
    }
    return PrtLogFail(0, "");
}

int T710CheckStatusExOrg(unsigned int* mainStatus, unsigned int* subStatus, unsigned int* errorStatus,
                         unsigned int* warningStatus, unsigned int* externMainStatus, bool translate) {
    T710_OP_BEGIN("T710CheckStatusExOrg");
    if (!mainStatus && !subStatus && !errorStatus && !warningStatus && !externMainStatus)
        return T710_NULL_FAIL("传入指针为空");
    uint8_t reply[36] = {};
    int rlen = 0;
    int code = OpFramed(0x1C, 0xAA, 0x8C, 0, nullptr, 8, reply, sizeof reply, &rlen);
    if (code != 0) return PrtLogFail(code, "");
    code = VQPLParseCardStatus(reply, rlen, mainStatus, subStatus, errorStatus, warningStatus, nullptr, nullptr,
                               externMainStatus);
    if (code != 0) return PrtLogFail(code, "");
    if (translate) {
        if (!TranslateIn(SystemStatusTable, mainStatus))
            return PrtLogFail(SDK_libVTRetransfer710_Status_MainStatusNotFound, "");
        if (externMainStatus && *externMainStatus != 0 && !TranslateIn(SystemStatusTable, externMainStatus))
            return PrtLogFail(SDK_libVTRetransfer710_Status_MainStatusNotFound, "");
        if (!TranslateIn(WarningStatusTable, warningStatus))
            return PrtLogFail(SDK_libVTRetransfer710_Status_WarnStatusNotFound, "");
        if (!TranslateIn(ErrorStatusTable, errorStatus))
            return PrtLogFail(SDK_libVTRetransfer710_Status_ErrorStatusNotFound, "");
    }
    return PrtLogFail(0, "");
}

int T710GetCheckStatusMsgOrg(unsigned int statusCode, char* outputstr, int* len) {
    T710_OP_BEGIN("T710GetCheckStatusMsgOrg");
    if (!outputstr || !len) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, "");
    struct Range {
        unsigned lo, hi;
        const std::vector<StatusCodeItem>* table;
    };
    const Range ranges[] = {{1001, 1999, &SystemStatusTable},
                            {2001, 2999, &WarningStatusTable},
                            {3001, 3999, &ErrorStatusTable},
                            {8001, 8999, &SubCpuStatusTable}};
    bool found = false;
    for (const Range& range : ranges) {
        if (statusCode < range.lo || statusCode > range.hi) continue;
        for (const StatusCodeItem& item : *range.table) {
            if (static_cast<unsigned>(item.Index) != statusCode) continue;
            const int n = static_cast<int>(item.Meaning.size());
            if (*len < n + 1) return PrtLogFail(SDK_libVTRetransfer710_COMM_GetStatMsgBufferTooLow, "");
            std::memcpy(outputstr, item.Meaning.c_str(), static_cast<size_t>(n) + 1);
            *len = n;
            found = true;
            break;
        }
    }
    if (!found) return PrtLogFail(SDK_libVTRetransfer710_Status_ErrorStatusNotFound, "");
    return PrtLogFail(0, "");
}

int T710SensorStatusOrg(unsigned int* sensor) {
    T710_OP_BEGIN("T710SensorStatusOrg");
    if (!sensor) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, "");
    static const uint8_t cmd[7] = {0x1D, 0x54, 0x02, 0xE0, 0x00, 0x00, 0x58};
    uint8_t reply[260] = {};
    int rlen = 0;
    int code = OpExchange(cmd, sizeof cmd, reply, sizeof reply, &rlen);
    if (code != 0) return PrtLogFail(code, "");
    uint32_t word = 0;
    code = VQPLParseSensorStatus(reply, rlen, &word);
    if (code != 0) return PrtLogFail(code, "");
    *sensor = word;
    return PrtLogFail(0, "");
}

int T710PrtHaveCardOrg(unsigned char* flag) {
    T710_OP_BEGIN("T710PrtHaveCardOrg");
    if (!flag) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, "");
    unsigned int sensor = 0;
    const int code = T710SensorStatusOrg(&sensor);
    if (code != 0) return PrtLogFail(code, "");
    *flag = (sensor & kSensorCardBits) ? 1 : 0;
    return PrtLogFail(0, "");
}

int T710PrtHaveCardExOrg(unsigned char* position) {
    T710_OP_BEGIN("T710PrtHaveCardExOrg");
    if (!position) return T710_NULL_FAIL("flag 传入指针为空");
    uint8_t reply[260] = {};
    int rlen = 0;
    int code = OpFramed(0x1C, 0xAA, 0x8C, 0, nullptr, 8, reply, sizeof reply, &rlen);
    if (code != 0) return PrtLogFail(code, "");
    code = VQPLParseCardStatus(reply, rlen, nullptr, nullptr, nullptr, nullptr, position, nullptr, nullptr);
    return PrtLogFail(code, "");
}

int T710IsFeederNoEmptyOrg(int* flag) {
    T710_OP_BEGIN("T710IsFeederNoEmptyOrg");
    if (!flag) return T710_NULL_FAIL("传入指针为空");
    uint8_t reply[60] = {};
    int rlen = 0;
    int code = OpFramed(0x1C, 0xAA, 0x8C, 0, nullptr, 8, reply, sizeof reply, &rlen);
    if (code != 0) return PrtLogFail(code, "");
    uint8_t feeder = 0;
    code = VQPLParseCardStatus(reply, rlen, nullptr, nullptr, nullptr, nullptr, nullptr, &feeder, nullptr);
    if (code != 0) return PrtLogFail(code, "");
    *flag = feeder != 0 ? 1 : 0;
    return PrtLogFail(0, "");
}

namespace {

int PrtInfo(char* bufs[6], int* lens[6]) {
    uint8_t reply[260] = {};
    int rlen = 0;
    int code = OpFramed(0x1C, 0xAA, 0x83, 0, nullptr, 16, reply, sizeof reply, &rlen);
    if (code != 0) return code;
    return VQPLParsePrtInfo(reply, rlen, bufs, lens);
}

}  // namespace

int T710GetPrtInfoOrg(char* name, int* nameLen, char* manuf, int* manufLen, char* sn, int* snLen, char* date,
                      int* dateLen, char* fw, int* fwLen) {
    T710_OP_BEGIN("T710GetPrtInfoOrg");
    if (!name || !nameLen || !manuf || !manufLen || !sn || !snLen || !date || !dateLen || !fw || !fwLen)
        return T710_NULL_FAIL("传入指针为空");
    char* bufs[6] = {name, manuf, sn, date, fw, nullptr};
    int* lens[6] = {nameLen, manufLen, snLen, dateLen, fwLen, nullptr};
    return PrtLogFail(PrtInfo(bufs, lens), "");
}

int T710GetPrtInfoEXOrg(char* name, int* nameLen, char* manuf, int* manufLen, char* sn, int* snLen, char* date,
                        int* dateLen, char* fw, int* fwLen, char* pnp, int* pnpLen) {
    T710_OP_BEGIN("T710GetPrtInfoEXOrg");
    if (!name || !nameLen || !manuf || !manufLen || !sn || !snLen || !date || !dateLen || !fw || !fwLen || !pnp ||
        !pnpLen)
        return T710_NULL_FAIL("传入指针为空");
    char* bufs[6] = {name, manuf, sn, date, fw, pnp};
    int* lens[6] = {nameLen, manufLen, snLen, dateLen, fwLen, pnpLen};
    return PrtLogFail(PrtInfo(bufs, lens), "");
}

int T710GetVerInfoOrg(unsigned int* headCount, unsigned int* cardCount, unsigned int* mainFw, unsigned int* subFw,
                      unsigned int* fpga) {
    T710_OP_BEGIN("T710GetVerInfoOrg");
    if (!headCount || !cardCount || !mainFw || !subFw || !fpga)
        return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, "");
    uint8_t reply[260] = {};
    int rlen = 0;
    int code = OpFramed(0x1C, 0x72, 0x49, 0x00, nullptr, 0, reply, sizeof reply, &rlen);
    if (code != 0) return PrtLogFail(code, "");
    return PrtLogFail(VQPLParseVerInfo(reply, rlen, headCount, cardCount, mainFw, subFw, fpga), "");
}

int T710GetCardPrtBootOrg(unsigned int* mainBoot, unsigned int* subBoot1, unsigned int* subBoot2) {
    T710_OP_BEGIN("T710GetCardPrtBootOrg");
    if (!mainBoot || !subBoot1 || !subBoot2) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, "");
    uint8_t reply[260] = {};
    int rlen = 0;
    int code = OpFramed(0x1C, 0x72, 0x49, 0x02, nullptr, 0, reply, sizeof reply, &rlen);
    if (code != 0) return PrtLogFail(code, "");
    return PrtLogFail(VQPLParseBootInfo(reply, rlen, mainBoot, subBoot1, subBoot2), "");
}

int T710GetSNOrg(char dev, char* sn, int* snLen) {
    T710_OP_BEGIN("T710GetSNOrg");
    if (!sn || !snLen) return T710_NULL_FAIL("传入指针为空");
    if (dev != 2 && dev != 5)
        return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, T710_GBK("参数传值超出范围，必须传2和5"));
    uint8_t cmd[4] = {};
    int len = 0;
    VQPLBuildGetSN(static_cast<uint8_t>(dev), cmd, &len);
    uint8_t reply[260] = {};
    int rlen = 0;
    int code = OpExchange(cmd, len, reply, sizeof reply, &rlen);
    if (code != 0) return PrtLogFail(code, "");
    return PrtLogFail(VQPLParseGetSN(reply, rlen, sn, snLen), "");
}

int T710PrtGetModelIDOrg(unsigned char* model) {
    T710_OP_BEGIN("T710PrtGetModelIDOrg");
    if (!model) return T710_NULL_FAIL("ucModelID 传入指针为空");
    uint8_t reply[260] = {};
    int rlen = 0;
    int code = OpFramed(0x1C, 0x72, 0x81, 0x00, nullptr, 0, reply, sizeof reply, &rlen);
    if (code != 0) return PrtLogFail(code, "");
    return PrtLogFail(VQPLParseModelID(reply, rlen, model), "");
}

int T710PrtGetCardInfoOrg(unsigned int* issued) {
    T710_OP_BEGIN("T710PrtGetCardInfoOrg");
    if (!issued) return T710_NULL_FAIL("ucissueNumber 传入指针为空");
    uint8_t reply[260] = {};
    int rlen = 0;
    int code = OpFramed(0x1C, 0x72, 0x4D, 0x01, nullptr, 0, reply, sizeof reply, &rlen);
    if (code != 0) return PrtLogFail(code, "");
    uint32_t value = 0;
    code = VQPLParseCardInfo(reply, rlen, &value);
    if (code == 0) *issued = value;
    return PrtLogFail(code, "");
}

int T710RbnAndFilmSurplusOrg(unsigned short* ribbon, unsigned short* film) {
    T710_OP_BEGIN("T710RbnAndFilmSurplusOrg");
    if (!ribbon || !film) return T710_NULL_FAIL("参数指针无效");
    unsigned int mainStatus = 0, errorStatus = 0, warningStatus = 0;
    unsigned char mainCode = 0, subCode = 0;
    int code = T710CheckStatusOrg(nullptr, nullptr, nullptr, &mainStatus, nullptr, &errorStatus, &warningStatus,
                                  &mainCode, &subCode, false);
    if (code != 0) return PrtLogFail(code, "");
    if (errorStatus != kErrNone)
        return PrtLogFailSys(SDK_libVTRetransfer710_Status_Error, T710_GBK("打印机内部出错"),
                             StatusText(mainStatus, errorStatus, warningStatus, mainCode, subCode).c_str());
    if (mainStatus != kMainReady1 && mainStatus != kMainReady2)
        return PrtLogFail(SDK_libVTRetransfer710_Status_Busy, T710_GBK("打印机正忙,不是准备打印状态"));
    uint8_t reply[260] = {};
    int rlen = 0;
    code = OpFramed(0x1C, 0x41, 0x4F, 0x00, nullptr, 0, reply, sizeof reply, &rlen);
    if (code != 0) return PrtLogFail(code, "");
    uint8_t r = 0, f = 0;
    code = VQPLParseRbnAndFilmRemaining(reply, rlen, &r, &f);
    if (code != 0) return PrtLogFail(code, "");
    *ribbon = r;
    *film = f;
    return PrtLogFail(0, "");
}

int T710GetPrtCleanInfoOrg(unsigned int* cleanCount, unsigned int* cleanMax, unsigned int* prePrint,
                           unsigned int* tableIndex, unsigned char* periods) {
    T710_OP_BEGIN("T710GetPrtCleanInfoOrg");
    if (!cleanCount || !cleanMax || !prePrint || !tableIndex || !periods) return T710_NULL_FAIL("传入指针为空");
    static const uint8_t cmd[3] = {0x1D, 0x52, 0x88};
    uint8_t reply[260] = {};
    int rlen = 0;
    int code = OpExchange(cmd, sizeof cmd, reply, sizeof reply, &rlen);
    if (code != 0) return PrtLogFail(code, "");
    int periodsLen = 0;
    return PrtLogFail(VQPLParseCleanInfo(reply, rlen, cleanCount, cleanMax, prePrint, tableIndex,
                                         reinterpret_cast<char*>(periods), &periodsLen),
                      "");
}

int T710GetPrtUCLInfoOrg(unsigned short* ucl) {
    T710_OP_BEGIN("T710GetPrtUCLInfoOrg");
    if (!ucl) return T710_NULL_FAIL("usPrtUCL 传入指针为空");
    static const uint8_t cmd[4] = {0x1D, 0x52, 0x86, 0x01};
    uint8_t reply[500] = {};
    int rlen = 0;
    int code = OpExchange(cmd, sizeof cmd, reply, sizeof reply, &rlen);
    if (code != 0) return PrtLogFail(code, "");
    uint8_t value = 0;
    code = VQPLParseUCLInfo(reply, rlen, &value);
    if (code == 0) *ucl = value;
    return PrtLogFail(code, "");
}

int T710PrtRecordErrCodeOrg(unsigned char* codes) {
    T710_OP_BEGIN("T710PrtRecordErrCodeOrg");
    if (!codes) return T710_NULL_FAIL("ucPrtErrCodes 传入指针为空");
    static const uint8_t cmd[3] = {0x1D, 0x52, 0x84};
    std::vector<uint8_t> reply(2048, 0);
    int rlen = 0;
    int code = OpExchange(cmd, sizeof cmd, reply.data(), static_cast<int>(reply.size()), &rlen);
    if (code != 0) return PrtLogFail(code, "");
    if (rlen > 0) std::memcpy(codes, reply.data(), static_cast<size_t>(std::min(rlen, 2048)));
    return PrtLogFail(0, "");
}

int T710ResetOrg() {
    T710_OP_BEGIN("T710ResetOrg");
    unsigned int mainStatus = 0, errorStatus = 0, warningStatus = 0;
    unsigned char mainCode = 0, subCode = 0;
    int code = T710CheckStatusOrg(nullptr, nullptr, nullptr, &mainStatus, nullptr, &errorStatus, &warningStatus,
                                  &mainCode, &subCode, false);
    if (code != 0) return PrtLogFail(code, "");
    if (errorStatus == kErrRibbonMismatch)
        return PrtLogFailSys(SDK_libVTRetransfer710_Status_PrtRibbonMatchAbnormal,
                             T710_GBK("色带匹配异常，请联系厂家技术支持"),
                             StatusText(mainStatus, errorStatus, warningStatus, mainCode, subCode).c_str());
    uint8_t reply[260] = {};
    int rlen = 0;
    return PrtLogFail(OpFramed(0x1B, 0x49, 0, 0, nullptr, 8, reply, sizeof reply, &rlen), "");
}

int T710ClearCacheOrg() {
    T710_OP_BEGIN("T710ClearCacheOrg");
    return PrtLogFail(OpFramed(0x1C, 0xAA, 0x89, 0, nullptr, 16, nullptr, 0, nullptr), "");
}

}  // namespace t710
