// Card moves inside the printer's channel and the 3-in-1 reader behind it:
// the improved family (destinations 0-7) and the older one (modes 0-7).
#pragma once

namespace m420 {

int M420QeCardMoveImprOrg(unsigned char destination);
int M420QeCardMovePreCheck(unsigned char destination, int* position);
int M420QeCardMoveInsideChnl(int position, unsigned char destination);
int M420QeCardMoveInside3In1(unsigned char destination);
int M420QeCardMoveCrossing(int position, unsigned char destination);
// Kind 4 when which is 7, else kind 0; steps 0 and 1, no pause.
int M420QeMagCardMove(unsigned char which);
// The reader facade's move inside the reader.
int M420QeCardMoveInner(unsigned char mode);
int M420QeCardMoveOrg(unsigned char mode);

}  // namespace m420
