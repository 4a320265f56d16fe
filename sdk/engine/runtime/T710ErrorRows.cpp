/*
 * Expands the shared error list into constant rows and turns one row into a table record, packing
 * its three numbers into the code.
 */
#include "runtime/T710Error.h"

namespace t710 {
namespace {

constexpr SdkErrorRow kRows[] = {
#define T710_ERR(m, g, i, sym, err, outer) {m, g, i, #sym, err, outer},
#include "runtime/T710ErrorTable.inc"
#undef T710_ERR
};

}  // namespace

SdkErrorRows SharedErrorRows() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

// Module 1, group 2, index 3 gives 3 + 32768 + 8388608 = 8421379.
SdkErrorItem MakeSdkErrorItem(const SdkErrorRow& row) {
    return SdkErrorItem{row.module, row.group, row.index,
                        MakeSdkCode(static_cast<uint32_t>(row.module), static_cast<uint32_t>(row.group),
                                    static_cast<uint32_t>(row.index)),
                        row.errorInfo, row.outerInfo, row.macroName};
}

}  // namespace t710
