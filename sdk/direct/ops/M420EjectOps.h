// How a card leaves the printer (three eject ways, from the channel or the
// 3-in-1 reader), the held card's hold-recycle and recycling, and the hold
// flag of maintenance block 5.
#pragma once

namespace m420 {

int M420QePrintEjectNewOrg(unsigned char way);
int M420QeCardEjectPreCheck(int* position);
int M420QeCardEjectFromChnl(unsigned short way, int position);
int M420QeCardEjectFrom3In1(unsigned short way, int position);
int M420QePrintEndNewOrg();
int M420QeCardEjectSync();
int M420QeCardHoldRecycleOrg(unsigned char way, unsigned char* retMode);
int M420QeCardHoldRecycleStep();
int M420QeRecycling(unsigned char way);
int M420QeCardRecyclingOrg(unsigned char holdingPos, unsigned char turnoverFlag, unsigned char recyclingPos,
                           unsigned char cardBoxNum);
int M420QeIsClipCardRWOrg(unsigned char mode, unsigned char* isClipCard);
int M420QePrtUphold5Org(unsigned char mode, unsigned char* clip, unsigned short* value1, unsigned short* value2);

}  // namespace m420
