#include "api/ReaderOps.h"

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

// The status tables of the configuration as text: a ruled header per group
// and "|value text|value|meaning|" per entry.
VTRESULT ExportStatusCodeFile(const char* path, int32_t language) {
    if (!path) return VTMakeResult(100);
    FILE* f = std::fopen(path, "wb");
    if (!f) return VTMakeSysResult(109);
    static const int32_t kGroups[] = {VT_STATUS_SYSTEM, VT_STATUS_WARNING, VT_STATUS_ERROR, VT_STATUS_CARD,
                                      VT_STATUS_PRINT};
    const CStatusTable* table = g_commData ? g_commData->m_pStatusTable.get() : nullptr;
    bool ok = true;
    for (int32_t g : kGroups) {
        ok = ok && std::fprintf(f, "|-------- %s --------|\n", kVTStatusGroupNames[g]) > 0;
        if (!table) continue;
        for (const auto& item : table->m_groups[g]) {
            const std::string& m = language == 1 ? item->m_meaningEn : item->m_meaningZh;
            ok = ok && std::fprintf(f, "|%s|%ld|%s|\n", item->m_valueText.c_str(), static_cast<long>(item->m_value),
                                    m.c_str()) > 0;
        }
    }
    ok = (std::fclose(f) == 0) && ok;
    return ok ? 0 : VTMakeSysResult(109);
}

}  // namespace vtpq5x
