// Card injection: the pre-check and the four routines by destination.
#pragma once

namespace m420 {

int M420QePrintInjectNewOrg(unsigned char destination);
int M420QePrtInjectPreCheck(unsigned char destination);
int M420QePrtInjInnPrtPos(unsigned char destination);
int M420QePrtInjInn3In1(unsigned char destination);
int M420QePrtInjInnContactAndLess(unsigned char destination);
int M420QePrtInjMagTracks(unsigned char destination);

}  // namespace m420
