// Builders and reply parsers of the maintenance and information commands
// that the shared packet set does not have: network settings, model
// identifier and boot versions. Parsers require the bytes they read
// (0x6000001), refuse an empty reply (0x6000000) and write nothing then.
#pragma once

#include <cstdint>

namespace m420 {

struct EthernetSettings {
    uint8_t printerId = 0, addressType = 0;
    uint32_t address = 0, gateway = 0, mask = 0;
};

// The 40-byte write frame (1C 77 45 00, count 32, 'I' 'F' 'S' 'G' 'M').
void BuildEthernetWrite(uint8_t* cmd, int* len, const EthernetSettings& e);
int ParseEthernet(const uint8_t* reply, int len, EthernetSettings* e);
// The 11 bytes at 6-16 (a reply of more than 16 bytes).
int ParseModelId(const uint8_t* reply, int len, uint8_t* modelId);
// Main boot at 12, sub boot 1 at 28, sub boot 2 at 20 (34 bytes needed).
int ParseBoot(const uint8_t* reply, int len, uint32_t* mainBoot, uint32_t* subBoot1, uint32_t* subBoot2);

}  // namespace m420
