// The temp root a test program started with (its own, PrivateTempAtStart.cpp):
// a test that points TMPDIR elsewhere for a while puts this one back.
#pragma once

#include <cstdlib>

namespace simtmp {

inline void RestoreTmpDir() {
    if (const char* start = std::getenv("PLAQUETTE_TEST_TMPDIR"))
        setenv("TMPDIR", start, 1);
    else
        unsetenv("TMPDIR");
}

}  // namespace simtmp
