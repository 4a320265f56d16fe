// The stored command table, descrambled and parsed once for a fuzz target.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "io/CmdImg.h"
#include "io/VTCmd.h"
#include "runtime/PrtFunCommData.h"

namespace fuzzenv {

inline std::string StoredCmdTableText() {
  std::ifstream in(PQ5X_CMDTABLE_OUTPUT, std::ios::binary);
  std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string text;
  vtpq5x::DescrambleCmdFile(reinterpret_cast<const uint8_t*>(stored.data()), static_cast<int64_t>(stored.size()),
                            &text, nullptr);
  return text;
}

// Every command of the stored table, in key order; the table stays loaded.
inline std::vector<vtpq5x::CVTCmd*> StoredCommands() {
  static vtpq5x::CmdParseAll* table = [] {
    const std::string text = StoredCmdTableText();
    return vtpq5x::InitCmdParse("CmdParse", text.data(), static_cast<int64_t>(text.size()));
  }();
  std::vector<vtpq5x::CVTCmd*> out;
  if (table)
    for (auto& kv : table->m_vtCmdParse) out.push_back(kv.second.get());
  return out;
}

}  // namespace fuzzenv
