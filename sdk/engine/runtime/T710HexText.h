// Hex digit text to bytes, as both libraries' configuration images write
// their command-head mappings.
#pragma once

namespace t710 {

// For a text of 6 to 64 characters: its pairs of hex digits (either case)
// into out, which holds 32 bytes, and their count; a pair that is not hex
// ends the bytes there. Any other length gives 0 and writes nothing.
int HexTextToBytes(const char* hex, int length, unsigned char* out);

}  // namespace t710
