// Loads the shipped, scrambled command table into the library's common data,
// as set-up does, for benchmarks that call the layers below the exports.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "io/CmdImg.h"
#include "io/VTCmd.h"
#include "runtime/PrtFunCommData.h"

namespace vtpq5x {

inline void LoadCommandTable() {
  if (g_commData) return;
  g_commData = new CPrtFunCommData();
  std::ifstream in(PQ5X_CMDTABLE_OUTPUT, std::ios::binary);
  std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string text;
  DescrambleCmdFile(reinterpret_cast<const uint8_t*>(stored.data()), static_cast<int64_t>(stored.size()), &text,
                    nullptr);
  g_commData->m_pCmdParseAll.reset(InitCmdParse("CmdParse", text.data(), static_cast<int64_t>(text.size())));
}

}  // namespace vtpq5x
