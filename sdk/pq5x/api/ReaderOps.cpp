#include "api/ReaderOps.h"

#include "api/PrtFun.h"

#include <cstdio>

#include "readers/VTPQ5xFun.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTDescTables.h"

namespace vtpq5x {

namespace {
VTReaderOps MakeReaderOps() {
    VTReaderOps ops;
    ops.open = OpenCardReader;
    ops.close = CloseCardReader;
    ops.findCard = CardReaderFindCard;
    ops.cpuReset = CardReaderResetCPUCard;
    ops.cpuApdu = CardReaderCPUExecuteAPDU;
    ops.m1Verify = CardReaderM1CardVerify;
    ops.m1Read = CardReaderM1CardRead;
    ops.m1Write = CardReaderM1CardWrite;
    ops.magRead = CardReaderMAGCardRead;
    ops.magWrite = CardReaderMAGCardWrite;
    ops.magSetImpedance = CardReaderMAGCardSettings;
    return ops;
}
}  // namespace

VTReaderOps& VTGetReaderOps() {
    static VTReaderOps ops = MakeReaderOps();
    return ops;
}

// The status tables of the configuration as text (the JSON layer's export).
VTRESULT ExportStatusCodeFile(const char* path, int32_t language) { return ExportStatusCodeTable(path, language); }

}  // namespace vtpq5x
