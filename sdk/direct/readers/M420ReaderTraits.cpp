// This library's side of the shared card-reader facade.
#include "readers/T710ReaderTraits.h"

#include "readers/M420Text.h"
#include "runtime/M420CommData.h"
#include "runtime/M420Error.h"

namespace t710 {
namespace {

std::string Folder() { return m420::ModuleFolder(); }
std::string Text(const char* utf8) { return m420::LocalText(utf8); }

constexpr ReaderTraits kTraits{m420::SDK_libVTDirect420_COMM_IsInvalidPointer,
                               m420::SDK_libVTDirect420_COMM_BufferTooLow,
                               true,
                               &Folder,
                               &Text,
                               nullptr};

}  // namespace

const ReaderTraits& LibraryReaderTraits() { return kTraits; }

}  // namespace t710
