// A printer command of the command table, its protocol header, and the table.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "io/CmdDataField.h"
#include "runtime/PrtFunCommData.h"

namespace vtpq5x {

using CmdFieldList = std::vector<std::unique_ptr<CCmdDataField>>;

struct CCmdProtocolHeader {
  std::string m_sName;
  CmdFieldList m_vtFields;
};

class CVTCmd {
 public:
  // Worked out on first use by whichever thread sends the command first.
  std::atomic<int32_t> m_nPortKind{-1};
  std::atomic<int32_t> m_nPortIndex{-1};
  bool m_bUseHeader = true;
  std::string m_sName;
  std::string m_sAnswerLen;
  std::string m_sCode;
  CmdFieldList m_vtFields;
  // Set for the command that took the header first. The header is shared by
  // reference count, so replacing one command never frees the header that
  // other commands of its section still use.
  bool m_bOwnHeader = false;
  std::shared_ptr<CCmdProtocolHeader> m_pHeader;

  bool HasHeader() const { return m_bUseHeader && m_pHeader && !m_pHeader->m_vtFields.empty(); }

  // Builds the request frame. With frameLen given, *frame receives a new[]
  // buffer the caller frees. The text is the frame's hex (at most its first
  // 80 bytes for frames above 300 bytes) when wantHex is set. An empty text
  // and no frame mean that building failed.
  std::string GenerateCmdHexStr(CustomDataList* values, uint8_t** frame, int32_t* frameLen,
                                bool wantHex, bool* built = nullptr);
  // The same frame written straight into memory of the caller's: room(n)
  // gives space for the whole frame of n bytes, or null to give up. False
  // when building failed. dataSum, where the caller knows it, is the sum of
  // the data bytes when the data (what follows DataLen) is one value; they
  // are then not read for the checksum. A value whose bytes already lie at
  // their place in the frame is not copied.
  bool GenerateCmdFrame(CustomDataList* values, const std::function<uint8_t*(size_t)>& room,
                        const uint64_t* dataSum = nullptr);
  uint64_t CheckCmdHexDataOk(const std::string& reqHex, const std::string& ansHex,
                             uint16_t* resultCode);
  uint64_t ParseHexData(const std::string& ansHex, CustomDataList& out,
                        const std::vector<std::string>* wanted);
  int32_t CreateCmdDataInScrDataByFillName(const std::string& name, const uint8_t* data,
                                           int32_t len, uint8_t** out, int32_t* outLen);
  int32_t GetHeaderFieldLen(const std::string& name) const;
  int32_t GetPortKind();
  // The answer length text as a number (0 for an empty text).
  int32_t AnswerLength() const;

 private:
  std::string BuildFrame(CustomDataList* values, const std::function<uint8_t*(size_t)>& room,
                         bool wantHex, bool* built, const uint64_t* knownSum = nullptr);
};

class CmdParseAll : public VTCmdTable {
 public:
  std::map<std::string, std::unique_ptr<CVTCmd>> m_vtCmdParse;

  CVTCmd* FindCmd(const std::string& key) const override {
    auto it = m_vtCmdParse.find(key);
    return it == m_vtCmdParse.end() ? nullptr : it->second.get();
  }
  size_t CmdCount() const override { return m_vtCmdParse.size(); }
};

// Builds the command table from text in memory (length of 1 or more) or from
// the named file in the library's directory. Null when nothing usable is found,
// and for a table holding a field no frame can be built with (a header field
// or a hex zero default wider than CCmdDataField::kMaxMadeDefaultWidth).
CmdParseAll* InitCmdParse(const char* fileName, const char* text, int64_t textLen);
// Releases every command (with the headers no other command uses) and the table.
void FreeCmdParseAll(CmdParseAll* table);

uint64_t ReadFileLines(const char* path, const char* text, int64_t textLen,
                       std::vector<std::string>& vtFileLines);
CCmdProtocolHeader* CreateCmdProtocolHeader(const std::string& line);
CVTCmd* CreateCmdDefinition(const std::string& line);
CCmdDataField* CreateCmdDataField(const std::string& text, const std::string& open,
                                  const std::string& close);
std::string GetCmdSectionName(const std::string& line);

// The process-wide frame sequence counter: 1 to 255, then 1 again.
uint8_t NextCmdSeqNo();
// For tests: sets the counter (the next number is value + 1, or 1 after 255).
void ResetCmdSeqNo(uint8_t value = 0);

}  // namespace vtpq5x
