/*
 * Answers every card-reader call here with SDK_CARD_READER_LoadFailure. Each entry point opens a
 * frame under its own name, and a non-zero frame status is returned instead. Arguments are
 * ignored, so VTReaderHaveCard leaves the caller's flag unwritten.
 */
#include "readers/T710CardReader.h"

#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"

namespace t710 {
namespace {

int NotLoaded(const char* name) {
    T710OpFrame frame(name);
    if (frame.status() != 0) return frame.status();
    return PrtLogFail(SDK_CARD_READER_LoadFailure, "");
}

}  // namespace

int VTOpenCardReader() { return NotLoaded("VTOpenCardReader"); }
int VTCloseCardReader() { return NotLoaded("VTCloseCardReader"); }
int VTReaderHaveCard(bool*) { return NotLoaded("VTReaderHaveCard"); }
int VTInjectCardReader(unsigned char, unsigned char) { return NotLoaded("VTInjectCardReader"); }
int VTEjectCardReader(unsigned char, unsigned char) { return NotLoaded("VTEjectCardReader"); }
int VTCardMove(unsigned char, unsigned char) { return NotLoaded("VTCardMove"); }

}  // namespace t710
