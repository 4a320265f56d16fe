// The answer checks of the stored command table: a request frame of one
// command, then the input as its answer (hex of the bytes, or the text as it
// stands), checked and split into values.
#include <cstdint>
#include <string>
#include <vector>

#include "cmd_table_env.h"
#include "io/CmdDataField.h"
#include "io/IoRuntime.h"

namespace {
std::vector<vtpq5x::CVTCmd*> g_cmds;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_cmds = fuzzenv::StoredCommands();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3 || g_cmds.empty()) return 0;
  vtpq5x::CVTCmd* req = g_cmds[data[0] % g_cmds.size()];
  vtpq5x::CVTCmd* ans = g_cmds[data[1] % g_cmds.size()];
  const bool asText = data[2] & 1;
  data += 3;
  size -= 3;
  uint8_t* frame = nullptr;
  int32_t len = 0;
  const std::string reqHex = req->GenerateCmdHexStr(nullptr, &frame, &len, true);
  delete[] frame;
  const std::string ansHex = asText ? std::string(reinterpret_cast<const char*>(data), size)
                                    : vtpq5x::iort::BinToHex(data, static_cast<int64_t>(size));
  uint16_t rc = 0;
  req->CheckCmdHexDataOk(reqHex, ansHex, &rc);
  vtpq5x::CustomDataList values;
  ans->ParseHexData(ansHex, values, nullptr);
  for (vtpq5x::CCustomData* v : values) v->ToString(4);
  vtpq5x::FreeCustomDataList(values);
  return 0;
}
