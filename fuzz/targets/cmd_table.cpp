// The command-table parser on any table text; every command it accepts then
// builds its request frame without values.
#include <cstdint>
#include <string>

#include "io/VTCmd.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  vtpq5x::CmdParseAll* table = vtpq5x::InitCmdParse("CmdParse", text.data(), static_cast<int64_t>(text.size()));
  if (!table) return 0;
  for (auto& kv : table->m_vtCmdParse) {
    uint8_t* frame = nullptr;
    int32_t len = 0;
    kv.second->GenerateCmdHexStr(nullptr, &frame, &len, true);
    delete[] frame;
  }
  vtpq5x::FreeCmdParseAll(table);
  return 0;
}
