// What the card-reader facade takes from the library it is linked into:
// that library's invalid-pointer and buffer codes, folder and texts. Each library defines
// LibraryReaderTraits() once.
#pragma once

#include <string>

namespace t710 {

struct ReaderTraits {
    int invalidPointer;
    // An answer longer than the caller's buffer.
    int bufferTooSmall;
    // Whether the load call logs its name.
    bool logParams;
    std::string (*folder)();
    // A UTF-8 message in the library's log encoding.
    std::string (*text)(const char* utf8);
    // Run once at load (may be null).
    void (*installHooks)();
};

const ReaderTraits& LibraryReaderTraits();

}  // namespace t710
