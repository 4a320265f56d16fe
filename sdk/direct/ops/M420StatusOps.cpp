#include "ops/M420StatusOps.h"

#include <cstring>

#include "runtime/M420Error.h"
#include "transport/M420Packets.h"
#include "transport/M420Port.h"
#include "runtime/T710ExportFrame.h"

namespace m420 {

int32_t FindStatusIndex(const std::vector<StatusCodeItem>& table, uint32_t word) {
    const uint32_t msbFirst = (word & 0xFF) << 24 | (word >> 8 & 0xFF) << 16 | (word >> 16 & 0xFF) << 8 | word >> 24;
    for (const StatusCodeItem& item : table)
        if (item.FWActVal == msbFirst) return item.Index;
    return -1;
}

int TranslateStatusWords(uint32_t* mainStatus, uint32_t* warningStatus, uint32_t* errorStatus) {
    struct Step { uint32_t* word; const std::vector<StatusCodeItem>* table; int code; };
    const Step steps[] = {{mainStatus, &SystemStatusTable, SDK_libVTDirect420_Status_MainStatusNotFound},
                          {warningStatus, &WarningStatusTable, SDK_libVTDirect420_Status_WarnStatusNotFound},
                          {errorStatus, &ErrorStatusTable, SDK_libVTDirect420_Status_ErrorStatusNotFound}};
    for (const Step& s : steps) {
        if (!s.word) continue;
        const int32_t index = FindStatusIndex(*s.table, *s.word);
        if (index < 0) return s.code;
        *s.word = static_cast<uint32_t>(index);
    }
    return 0;
}

int M420QeCheckStatusOrg(int16_t* pChassisTemp, int16_t* pPrintheadTemp, uint32_t* pMainStatus, uint32_t* pSubStatus,
                         uint32_t* pErrorStatus, uint32_t* pWarningStatus, uint8_t* pMainCode, uint8_t* pSubCode,
                         uint8_t* pProgress, uint8_t bTranslate, const int* pTimeOuts) {
    t710::T710OpFrame frame("M420QeCheckStatusOrg");
    if (frame.status() != 0) return frame.status();
    frame.Param("bTranslate", bTranslate);
    if (!pChassisTemp && !pPrintheadTemp && !pMainStatus && !pSubStatus && !pErrorStatus && !pWarningStatus &&
        !pMainCode && !pSubCode && !pProgress)
        return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, "\xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    if (!LibraryInitialised())
        return t710::PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, "\xB6\xAF\xCC\xAC\xBF\xE2\xCE\xB4\xB3\xF5\xCA\xBC\xBB\xAF");
    const uint8_t cmd[8] = {0x1C, 0x41, 0x50, 0x00, 0, 0, 0, 0};
    uint8_t reply[40] = {};
    int got = 0;
    if (int code = VTPortWriteAndRead_EX(cmd, 8, reply, sizeof reply, &got, pTimeOuts))
        return t710::PrtLogFail(code, "");
    if (int code = VQPLParseCheckStatus(reply, got, pChassisTemp, pPrintheadTemp, pMainStatus, pSubStatus,
                                        pErrorStatus, pWarningStatus, pMainCode, pSubCode, pProgress))
        return t710::PrtLogFail(code, "");
    if (bTranslate) return t710::PrtLogFail(TranslateStatusWords(pMainStatus, pWarningStatus, pErrorStatus), "");
    return t710::PrtLogFail(0, "");
}

int M420QeGetCheckStatusMsgOrg(unsigned int statusCode, char* outputstr, int* pOutputLen) {
    t710::T710OpFrame frame("M420QeGetCheckStatusMsgOrg");
    if (frame.status() != 0) return frame.status();
    frame.Param("statusCode", statusCode);
    frame.Param("outputstr", outputstr);
    frame.Param("pOutputLen", pOutputLen);
    if (!LibraryInitialised()) return t710::PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, "\xB6\xAF\xCC\xAC\xBF\xE2\xCE\xB4\xB3\xF5\xCA\xBC\xBB\xAF");
    if (!outputstr || !pOutputLen) return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, "\xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    const std::vector<StatusCodeItem>* table = statusCode >= 1000 && statusCode <= 1999 ? &SystemStatusTable
                                               : statusCode >= 2000 && statusCode <= 2999 ? &WarningStatusTable
                                               : statusCode >= 3000 && statusCode <= 3999 ? &ErrorStatusTable
                                               : statusCode >= 8000 && statusCode <= 8999 ? &SubCpuStatusTable
                                                                                          : nullptr;
    if (table)
        for (const StatusCodeItem& item : *table) {
            if (item.Index != static_cast<int32_t>(statusCode)) continue;
            const int need = static_cast<int>(item.Meaning.size()) + 1;
            if (*pOutputLen < need) return t710::PrtLogFail(SDK_libVTDirect420_COMM_BufferTooLow, "");
            std::memcpy(outputstr, item.Meaning.c_str(), item.Meaning.size() + 1);
            *pOutputLen = need - 1;
            return t710::PrtLogFail(0, "");
        }
    return t710::PrtLogFail(SDK_libVTDirect420_Status_ErrorStatusNotFound, "");
}

}  // namespace m420
