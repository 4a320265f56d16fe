// What the card-reader facade's source (T710CardReader.cpp) takes from the
// library it is built into: this library's facade, codes, folder and texts.
// Another library builds the same source with its own traits header
// (T710_READER_TRAITS).
#pragma once

#include <string>

#include "readers/T710CardReader.h"
#include "runtime/T710CommData.h"
#include "runtime/T710Config.h"
#include "runtime/T710Error.h"
#include "runtime/T710Images.h"

#define T710_READER_NS t710
// The moves take the caller's time and mode; no version or power-off calls.
#define T710_READER_FIXED_MOVES 0
#define T710_READER_EXTRAS 0

namespace t710 {

struct ReaderTraits {
    static constexpr int kInvalidPointer = SDK_libVTRetransfer710_COMM_IsInvalidPointer;
    // Whether the load and eject calls log their parameters.
    static constexpr bool kLogParams = false;
    static std::string Folder() { return LibraryDir(); }
    static std::string Text(const char* utf8) {
        const std::string local = Utf8ToAnsi(utf8);
        return local.empty() ? utf8 : local;
    }
    // The configuration reaches the loader through the runtime's hooks.
    static void InstallHooks() {
        ReaderHooks().load = &VTLoadCardReaderLib;
        ReaderHooks().isCloseBeep = &VTIsCloseBeep;
    }
};

}  // namespace t710
