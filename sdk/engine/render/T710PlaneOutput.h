// What happens to a filled plane before it is written: LZO1X-1 compression
// behind a copy of its head, and the print-data dump of every plane as
// written, for diagnosis.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace t710 {
namespace VTDRAW {

// plane: the 32-byte head and n - 32 plane bytes (n = plane.size()). out
// receives the head, its count (bytes 4-6) rewritten to the compressed
// length + 24, and the compressed bytes. 0, or SDK_libVTImgUtils_CompressErr.
int CompressPlane(const std::vector<uint8_t>& plane, std::vector<uint8_t>& out);
// Appends the buffer to "PrnImg<current layer name>.prn" in
// "libVTPrtDrawImage/" under the per-user temp root when the dump is on.
// A file that cannot be had is a failure (1), or, with openFailureFails
// false (the card library), only logged: the send goes on.
int PrnOutput(const uint8_t* data, size_t length, bool openFailureFails = true);
// The file PrnOutput writes for the calling thread now.
std::string PrnOutputPath();

}  // namespace VTDRAW
}  // namespace t710
