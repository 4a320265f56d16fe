// What the retransfer library's card-reader facade source, built again into
// this library, takes from it: this library's facade, codes, folder and
// texts, the fixed-mode moves and the version and power-off calls.
#pragma once

#include <string>

#include "readers/M420CardReader.h"
#include "readers/M420Text.h"
#include "runtime/M420CommData.h"
#include "runtime/M420Error.h"

#define T710_READER_NS m420
// Inject with mode 2 and move with time 3, both logging their parameters.
#define T710_READER_FIXED_MOVES 1
// The reader version, the contact-card power-off and the shared lock.
#define T710_READER_EXTRAS 1

namespace m420 {

struct ReaderTraits {
    static constexpr int kInvalidPointer = SDK_libVTDirect420_COMM_IsInvalidPointer;
    static constexpr bool kLogParams = true;
    static std::string Folder() { return ModuleFolder(); }
    static std::string Text(const char* utf8) { return Gbk(utf8); }
    static void InstallHooks() {}
};

}  // namespace m420
