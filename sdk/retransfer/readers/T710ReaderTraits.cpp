/*
 * Gathers this library's two error codes, a flag and three helper functions in one constant table,
 * which LibraryReaderTraits hands out by reference. The helpers give the folder, convert text and
 * connect the loader hooks.
 */
#include "readers/T710ReaderTraits.h"

#include "readers/T710CardReader.h"
#include "runtime/T710CommData.h"
#include "runtime/T710Config.h"
#include "runtime/T710Error.h"
#include "runtime/T710Images.h"
#include "runtime/T710LocalText.h"

namespace t710 {
namespace {

std::string Folder() { return LibraryDir(); }

// An empty conversion result falls back to the UTF-8 input, so a message is not lost.
std::string Text(const char* utf8) {
    const std::string local = Utf8ToAnsi(utf8);
    return local.empty() ? utf8 : local;
}

// The configuration reaches the loader through the runtime's hooks.
void InstallHooks() {
    ReaderHooks().load = &VTLoadCardReaderLib;
    ReaderHooks().isCloseBeep = &VTIsCloseBeep;
}

constexpr ReaderTraits kTraits{SDK_libVTRetransfer710_COMM_IsInvalidPointer,
                               SDK_libVTRetransfer710_COMM_BufferTooLow,
                               false,
                               &Folder,
                               &Text,
                               &InstallHooks};

}  // namespace

const ReaderTraits& LibraryReaderTraits() { return kTraits; }

}  // namespace t710
