// Status words and their texts from the tables of "M420_Cfg".
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/M420CommData.h"

namespace m420 {

// The index of the first entry that matches a word kept little-endian (its
// first reply byte matched as the most significant), or -1.
int32_t FindStatusIndex(const std::vector<StatusCodeItem>& table, uint32_t word);
// Replaces the non-null words by their indexes: main, warning, error in
// this order; 0x80800A/B/C at the first word without an entry.
int TranslateStatusWords(uint32_t* mainStatus, uint32_t* warningStatus, uint32_t* errorStatus);
// The printer's status reply into the non-null outputs; with bTranslate the
// main, warning and error words become the indexes of their tables.
// pTimeOuts: optional {read, write} ms for this one exchange.
int M420QeCheckStatusOrg(int16_t* pChassisTemp, int16_t* pPrintheadTemp, uint32_t* pMainStatus, uint32_t* pSubStatus,
                         uint32_t* pErrorStatus, uint32_t* pWarningStatus, uint8_t* pMainCode, uint8_t* pSubCode,
                         uint8_t* pProgress, uint8_t bTranslate, const int* pTimeOuts);
int M420QeGetCheckStatusMsgOrg(unsigned int statusCode, char* outputstr, int* pOutputLen);

}  // namespace m420
