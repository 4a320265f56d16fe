// The printer's setting groups, read whole and written whole, and the
// maintenance blocks the card moves consult.
#pragma once

#include "protocol/VQPL.h"

namespace t710 {

// 0 or the status failure; 0x808009 when the printer is in set-up mode.
int T710SetupModeCheck();

int T710PrtFilmRWOrg(int mode, unsigned char* ribbonType, unsigned char* filmType, unsigned char* ribbonNearEnd,
                     unsigned char* filmNearEnd);
int T710AdvancedConfigRWOrg(int mode, unsigned char* buzzer, unsigned char* powerOff, unsigned char* sleep,
                            char* y, char* m, char* c, char* k, char* yBack, char* mBack, char* cBack, char* kBack,
                            short* secondOffset);
int T710SetCardOrg(int mode, unsigned short* cardType, unsigned short* frontOrth, unsigned short* backOrth,
                   unsigned short* stdExit, unsigned short* errorExit, unsigned short* ss, unsigned short* ejectSide);
int T710EthernetSetupOrg(int mode, unsigned char* printerId, unsigned char* ipType, unsigned int* ip,
                         unsigned int* gateway, unsigned int* mask);
int T710CardEjectHoldingSettingsRWOrg(int mode, int exitNo, unsigned char* holdingFlag);
int T710PrtUphold4Org(unsigned char* threeInOne, unsigned char* contact, unsigned char* contactless,
                      unsigned char* b13, unsigned short* w16, unsigned char* b20, unsigned char* b23,
                      unsigned int* d26, unsigned int* d32, unsigned short* w38);
// The same block into one record (for the card moves).
int T710ReadUphold4(Uphold4* out);

}  // namespace t710
