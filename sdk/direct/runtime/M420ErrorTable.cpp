// This library's table: its own module 1 first, then the registry's other
// modules in their order, with the rows this library words or numbers otherwise.
#include "runtime/M420Error.h"

namespace t710 {
namespace {

constexpr SdkErrorRow kOwn[] = {
#define M420_ERR(m, g, i, sym, err, outer) {m, g, i, #sym, err, outer},
#include "runtime/M420ErrorRows.inc"
#undef M420_ERR
};

constexpr SdkErrorRow kChanged[] = {
#define M420_ERR(m, g, i, sym, err, outer) {m, g, i, #sym, err, outer},
#include "runtime/M420ChangedRows.inc"
#undef M420_ERR
};

uint32_t CodeOf(const SdkErrorRow& row) {
    return MakeSdkCode(static_cast<uint32_t>(row.module), static_cast<uint32_t>(row.group),
                       static_cast<uint32_t>(row.index));
}

}  // namespace

std::vector<SdkErrorItem> LibraryErrorTable() {
    std::vector<SdkErrorItem> table;
    const SdkErrorRows shared = SharedErrorRows();
    table.reserve(shared.count + sizeof kOwn / sizeof kOwn[0]);
    for (const SdkErrorRow& row : kOwn) table.push_back(MakeSdkErrorItem(row));
    auto isShared = [&](uint32_t code) {
        for (size_t i = 0; i < shared.count; ++i)
            if (CodeOf(shared.rows[i]) == code) return true;
        return false;
    };
    for (size_t i = 0; i < shared.count; ++i) {
        const SdkErrorRow& row = shared.rows[i];
        if (row.module == 1) continue;
        const SdkErrorRow* use = &row;
        for (const SdkErrorRow& c : kChanged)
            if (CodeOf(c) == CodeOf(row)) use = &c;
        table.push_back(MakeSdkErrorItem(*use));
        // A code the shared rows lack goes after the row before it.
        for (const SdkErrorRow& c : kChanged)
            if (CodeOf(c) == CodeOf(row) + 1 && !isShared(CodeOf(c))) table.push_back(MakeSdkErrorItem(c));
    }
    return table;
}

}  // namespace t710
