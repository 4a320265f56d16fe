// What the reader operations need of card transport: the thread-printer
// check, printer commands with one named field, card moves and the
// printer-side magnetic flows. Library set-up fills the entries from
// above both layers; a missing entry answers "not currently supported"
// (10703).
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/VTErrorCode.h"

namespace vtpq5x {

class CThreadParam;
struct VTReaderContext;

struct VTReaderTransport {
    VTRESULT (*checkThreadPrinter)(const char* printerName) = nullptr;
    // Builds the named command with one field, sends it on the thread's
    // connection and checks the answer; with answerField set, gives that
    // field of the answer (empty when the answer has none).
    VTRESULT (*sendCommand)(CThreadParam* thread, const char* command, const char* field, const uint8_t* data,
                            uint32_t length, const char* answerField, std::vector<uint8_t>* answer) = nullptr;
    // flags: bit 0 wait until the card arrived, bit 1 skip the pre-check.
    VTRESULT (*moveCard)(CThreadParam* thread, int32_t position, uint32_t flags, uint32_t timeoutMs,
                         int32_t flip) = nullptr;
    VTRESULT (*magReadTracks)(CThreadParam* thread, VTReaderContext* reader, uint8_t timeout, uint8_t* t1,
                              uint32_t* l1, uint8_t* t2, uint32_t* l2, uint8_t* t3, uint32_t* l3,
                              int32_t retryOverride) = nullptr;
    VTRESULT (*magWriteTracks)(CThreadParam* thread, VTReaderContext* reader, uint8_t timeout, uint8_t* t1,
                               uint32_t l1, uint8_t* t2, uint32_t l2, uint8_t* t3, uint32_t l3) = nullptr;
};

VTReaderTransport& VTGetReaderTransport();

}  // namespace vtpq5x
