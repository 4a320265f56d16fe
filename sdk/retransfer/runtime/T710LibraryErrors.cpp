// This library's table: the registry's rows as they are.
#include "runtime/T710Error.h"

namespace t710 {

std::vector<SdkErrorItem> LibraryErrorTable() {
    const SdkErrorRows shared = SharedErrorRows();
    std::vector<SdkErrorItem> table;
    table.reserve(shared.count);
    for (size_t i = 0; i < shared.count; ++i) table.push_back(MakeSdkErrorItem(shared.rows[i]));
    return table;
}

}  // namespace t710
