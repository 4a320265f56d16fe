#include "api/ReaderOps.h"

#include "api/PrtFun.h"

#include <cstdio>

#include "runtime/PrtFunCommData.h"
#include "runtime/VTDescTables.h"

namespace vtpq5x {

VTReaderOps& VTGetReaderOps() {
    static VTReaderOps ops;
    return ops;
}

// The status tables of the configuration as text (the JSON layer's export).
VTRESULT ExportStatusCodeFile(const char* path, int32_t language) { return ExportStatusCodeTable(path, language); }

}  // namespace vtpq5x
