// The runtime services of the I/O layer, forwarded to the SDK runtime.
#include "io/IoRuntime.h"

#include <cstdio>

#include "io/WriteAndReadData.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTClock.h"
#include "runtime/VTLog.h"
#include "runtime/VTLogContext.h"
#include "runtime/VTThreadParam.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

std::string ModuleDirForIo() { return VTGetModuleDir(); }

namespace iort {

void Log(int level, const char* file, const char* func, int line, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  VTLogContext::Instance().Write(file, func, line, fmt, ap, level);
  va_end(ap);
}

bool LogWanted(int level) {
  const VTLogContext& ctx = VTLogContext::Instance();
  return level >= 1 && level <= 5 && ctx.Inited() && ctx.m_level.load(std::memory_order_relaxed) >= level;
}

void SetDetailMsg(const std::string& text) { VTSetDetailMsg(text.c_str()); }

void Fail(const char* file, const char* func, int line, const std::string& text, uint32_t sysErr, uint32_t code) {
  SetDetailMsg(text);
  Log(kError, file, func, line, "%s [SysErr:%d ErrCode:%d]", text.c_str(), static_cast<int>(sysErr),
      static_cast<int>(code));
}

std::string Format(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string s = VTFormatStringV(fmt, ap);
  va_end(ap);
  return s;
}

std::string BinToHex(const uint8_t* data, int64_t len) {
  if (len > INT32_MAX) len = INT32_MAX;
  return VTBinToHexStr(data, static_cast<int32_t>(len));
}

// Strict: a text with a non-hex digit does not convert.
bool HexToBin(const std::string& hex, std::vector<uint8_t>& out) {
  out.clear();
  if (hex.size() % 2) return false;
  auto nib = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  out.resize(hex.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) {
    int a = nib(hex[2 * i]), b = nib(hex[2 * i + 1]);
    if (a < 0 || b < 0) {
      out.clear();
      return false;
    }
    out[i] = static_cast<uint8_t>(a * 16 + b);
  }
  return true;
}

int32_t StrToInt(const std::string& text, int32_t def) { return VTStrToInt(text, def); }
uint32_t StrToUInt(const std::string& text) { return VTStrToUInt(text); }
std::string TrimSpace(const std::string& text) { return VTTrimSpace(text); }

void SleepMs(int64_t ms) {
  if (ms > 0) VTSleep(static_cast<uint32_t>(ms > UINT32_MAX ? UINT32_MAX : ms));
}
int64_t NowMs() { return static_cast<int64_t>(VTTickCount()); }
uint64_t NowUs() { return VTGetClock().MonotonicUs(); }
void SleepUntilUs(uint64_t deadlineUs) { VTGetClock().SleepUntilUs(deadlineUs); }

bool CurrentThread(ThreadView& view) {
  view = ThreadView();
  if (!g_commData) return false;
  CThreadParam* t = GetTlsThreadParam(0);
  if (!t) return false;
  view.context = t;
  view.connStr = t->m_strPrtName;
  view.series = t->GetPrtSeries();
  view.connType = t->GetConnType();
  return true;
}

bool LibraryPresent() { return g_commData != nullptr; }
int OutputIORaw() { return g_commData ? g_commData->m_outputIORaw : 0; }
bool TcpConnectKeep() { return g_commData && (g_commData->m_options.load() & VT_OPT_TCP_CONNECT_KEEP); }
void LockPrtLockList() {
  if (g_commData) g_commData->m_prtLockListLock.Lock();
}
void UnlockPrtLockList() {
  if (g_commData) g_commData->m_prtLockListLock.Unlock();
}

}  // namespace iort

std::list<std::shared_ptr<CPrtLock>>* PrtLockListForIo() { return g_commData ? &g_commData->m_prtLocks : nullptr; }

}  // namespace vtpq5x
