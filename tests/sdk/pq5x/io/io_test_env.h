// Library context, command table and helpers shared by the I/O tests.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "io/CmdImg.h"
#include "io/IoRuntime.h"
#include "io/VTCmd.h"
#include "io/WriteAndReadData.h"
#include "io/incIoctl.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTThreadParam.h"

namespace iotest {

using namespace vtpq5x;

// The library context with the stored command table, for one test.
class LibraryEnv {
 public:
  LibraryEnv() {
    g_commData = new CPrtFunCommData();
    std::ifstream in(PQ5X_CMDTABLE_OUTPUT, std::ios::binary);
    std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string text;
    EXPECT_EQ(DescrambleCmdFile(reinterpret_cast<const uint8_t*>(stored.data()),
                                static_cast<int64_t>(stored.size()), &text, nullptr),
              0u);
    g_commData->m_pCmdParseAll.reset(InitCmdParse("CmdParse", text.data(), static_cast<int64_t>(text.size())));
    EXPECT_TRUE(g_commData->m_pCmdParseAll);
  }
  ~LibraryEnv() {
    VTDeleteAllTls();
    delete g_commData;
    g_commData = nullptr;
  }
};

struct CmdResult {
  uint64_t send = 0;   // the exchange
  uint64_t check = 0;  // the answer check
  uint16_t resultCode = 0;
  std::string reqHex, ansHex;
  CustomDataList values;
  ~CmdResult() { FreeCustomDataList(values); }
};

// Runs one command of the thread's series the way the command handlers do.
inline void RunCmd(const std::string& name, CustomDataList* fill, CmdResult& out, bool slice = false) {
  CThreadParam* t = GetTlsThreadParam(0);
  ASSERT_TRUE(t);
  CVTCmd* s = FindPrtCmd(t, name, 1);
  ASSERT_TRUE(s) << name;
  uint8_t* frame = nullptr;
  int32_t len = 0;
  out.reqHex = s->GenerateCmdHexStr(fill, &frame, &len, true);
  ASSERT_TRUE(frame);
  CWriteAndReadData x(frame, len, s->AnswerLength(), s, t);
  x.m_bSlice = slice;
  out.send = x.SendDataToPrt();
  delete[] frame;
  out.ansHex = x.GetRevHexStr();
  if (out.send != 0 || s->AnswerLength() < 0) return;
  out.check = s->CheckCmdHexDataOk(out.reqHex, out.ansHex, &out.resultCode);
  if (out.check != 0) return;
  if (CVTCmd* r = FindPrtCmd(t, name, 0)) r->ParseHexData(out.ansHex, out.values, nullptr);
}

inline std::string Value(const CmdResult& r, const std::string& name, int flags = 4) {
  for (CCustomData* v : r.values)
    if (v->m_sFillName == name) return v->ToString(flags);
  return "<none>";
}

// Polls until done() holds; the bound only keeps a broken build from hanging
// the suite, it is no time-out of the behaviour under test.
inline bool WaitUntil(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (!done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return done();
}

inline void BindThread(const std::string& conn, const std::string& series) {
  CThreadParam* t = GetTlsThreadParam(0);
  ASSERT_TRUE(t);
  t->m_strPrtName = conn;
  t->m_strSeries = series;
}

inline CCustomData* Bytes(const std::string& name, const std::vector<uint8_t>& b) {
  auto* v = new CCustomData();
  v->SetData(name, b.data(), static_cast<int32_t>(b.size()), true, false);
  return v;
}

}  // namespace iotest
