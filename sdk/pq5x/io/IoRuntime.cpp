// Standalone implementation of the runtime services the I/O layer uses.
#include "io/IoRuntime.h"

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace vtpq5x {

std::string ModuleDirForIo() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&ModuleDirForIo), &info) && info.dli_fname) {
    std::string p = info.dli_fname;
    size_t s = p.rfind('/');
    if (s != std::string::npos) return p.substr(0, s + 1);
  }
  return "./";
}

namespace iort {

namespace {
thread_local std::string t_detail;
}

void Log(int, const char*, const char*, int, const char*, ...) {}

void SetDetailMsg(const std::string& text) { t_detail = text; }

void Fail(const char* file, const char* func, int line, const std::string& text, uint32_t sysErr,
          uint32_t code) {
  SetDetailMsg(text);
  Log(kError, file, func, line, "%s [SysErr:%d ErrCode:%d]", text.c_str(), static_cast<int>(sysErr),
      static_cast<int>(code));
}

std::string Format(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  va_list ap2;
  va_copy(ap2, ap);
  int n = std::vsnprintf(nullptr, 0, fmt, ap);
  va_end(ap);
  std::string out;
  if (n > 0) {
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(&out[0], out.size(), fmt, ap2);
    out.resize(static_cast<size_t>(n));
  }
  va_end(ap2);
  return out;
}

std::string BinToHex(const uint8_t* data, int64_t len) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string s;
  if (!data || len <= 0) return s;
  s.resize(static_cast<size_t>(len) * 2);
  for (int64_t i = 0; i < len; ++i) {
    s[2 * i] = kHex[data[i] >> 4];
    s[2 * i + 1] = kHex[data[i] & 15];
  }
  return s;
}

bool HexToBin(const std::string& hex, std::vector<uint8_t>& out) {
  out.clear();
  if (hex.size() % 2) return false;
  auto nib = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  out.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    int a = nib(hex[i]), b = nib(hex[i + 1]);
    if (a < 0 || b < 0) {
      out.clear();
      return false;
    }
    out.push_back(static_cast<uint8_t>(a * 16 + b));
  }
  return true;
}

int32_t StrToInt(const std::string& text, int32_t def) {
  if (text.empty()) return def;
  char* end = nullptr;
  double d = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return def;
  d = text[0] == '-' ? d - 0.5 : d + 0.5;
  d = std::trunc(d);
  if (d > INT32_MAX) return INT32_MAX;
  if (d < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(d);
}

uint32_t StrToUInt(const std::string& text) {
  if (text.empty()) return 0;
  char* end = nullptr;
  double d = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return 0;
  d = std::trunc(d + 0.5);
  if (d < 0) return static_cast<uint32_t>(static_cast<int64_t>(d));
  if (d > UINT32_MAX) return UINT32_MAX;
  return static_cast<uint32_t>(d);
}

std::string TrimSpace(const std::string& text) {
  size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return std::string();
  size_t e = text.find_last_not_of(' ');
  return text.substr(b, e - b + 1);
}

void SleepMs(int64_t ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool CurrentThread(ThreadView& view) { return false; }
bool LibraryPresent() { return false; }
int OutputIORaw() { return 0; }
bool TcpConnectKeep() { return false; }

namespace {
std::recursive_mutex g_prtLockList;
}
void LockPrtLockList() { g_prtLockList.lock(); }
void UnlockPrtLockList() { g_prtLockList.unlock(); }

}  // namespace iort
}  // namespace vtpq5x
