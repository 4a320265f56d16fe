// Restoring the stored command-table file.
#pragma once

#include <cstdint>
#include <string>

namespace vtpq5x {

// Restores the text of the command-table file (the same length as the
// stored bytes). 0; 100 for missing arguments; 107 for no data.
uint64_t DescrambleCmdFile(const uint8_t* data, int64_t length, std::string* text, int64_t* textLength);

}  // namespace vtpq5x
