// Maintenance and information operations: network settings, ribbon options,
// model identifier, issue number, boot versions, the error record, cleaning
// information and mode, the test card, retry counts, the encoder's
// coercivity and the library's own information and version.
#pragma once

namespace m420 {

int M420QeEthernetSetupOrg(int mode, unsigned char* printerId, unsigned char* addressType, unsigned int* address,
                           unsigned int* gateway, unsigned int* mask);
int M420QeSetFilmOptOrg(bool write, unsigned int key, char* value, unsigned int valueLen);
int M420QePrtGetModelIDOrg(unsigned char* modelId);
int M420QePrtGetCardInfoOrg(unsigned int* issueNumber);
int M420QeGetCardPrtBootOrg(unsigned int* mainBoot, unsigned int* subBoot1, unsigned int* subBoot2);
int M420QePrtRecordErrCodeOrg(unsigned char* errCodes);
int M420QeGetPrtCleanInfoOrg(unsigned int* cleanCount, unsigned int* cleanMax, unsigned int* previous,
                             unsigned int* tableIndex, unsigned char* periodTable);
int M420QeEnterCleanModeOrg();
int M420QePrintTestOrg();
int M420QeOprRetryCtrlOrg(unsigned int mode, unsigned char tryTimes);
int M420QeSetMagCardOptOrg(unsigned char mode);
int M420QeGetDLibInfoOrg(void* info, int* len);
int M420QeGetDLibVersionOrg(char* version, int* len);

}  // namespace m420
