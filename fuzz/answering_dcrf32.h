// A dcrf32 card-reader library whose every answer comes from the bytes it
// is fed: each call takes its status, handle, lengths and the data it writes
// from the front of the bytes (zeros once they run out). It writes no more
// than the library's calls promise to write; the values it reports, lengths
// included, are whatever the bytes say.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {
// Replaces the bytes still to be answered with a copy of these.
__attribute__((visibility("default"))) void answering_dcrf32_feed(const uint8_t* data, size_t size);
}
