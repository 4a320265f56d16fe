// The few runtime services the command protocol and the port layer use,
// gathered behind one small interface so the I/O layer does not depend on
// how the runtime spells them.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

namespace vtpq5x {
namespace iort {

enum Level { kError = 2, kWarn = 3, kInfo = 4, kDebug = 5 };

void Log(int level, const char* file, const char* func, int line, const char* fmt, ...)
    __attribute__((format(printf, 5, 6)));
// Whether a line of this level is written now; PQ5X_LOG builds its
// arguments (hex dumps among them) only then.
bool LogWanted(int level);

// Sets the calling thread's detail message.
void SetDetailMsg(const std::string& text);
// Detail message and error line in the form "%s [SysErr:%d ErrCode:%d]".
void Fail(const char* file, const char* func, int line, const std::string& text,
          uint32_t sysErr, uint32_t code);

std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Upper-case hex, two digits a byte.
std::string BinToHex(const uint8_t* data, int64_t len);
// Hex text to bytes; false for an odd count or a non-hex digit.
bool HexToBin(const std::string& hex, std::vector<uint8_t>& out);

int32_t StrToInt(const std::string& text, int32_t def);
uint32_t StrToUInt(const std::string& text);
std::string TrimSpace(const std::string& text);

// The injectable clock of the runtime: every wait of this layer goes through it.
void SleepMs(int64_t ms);
int64_t NowMs();
uint64_t NowUs();
void SleepUntilUs(uint64_t deadlineUs);

// Thread and library context, as far as the exchange needs them.
struct ThreadView {
  void* context = nullptr;  // the thread's CThreadParam, opaque here
  std::string connStr;
  std::string series;       // never empty: the default series when none is known
  int connType = 0;         // 1 usb, 2 tcp, 3 com, 4 hid, 5 lpt
};
// The calling thread's context (created when missing); false when none can be had.
bool CurrentThread(ThreadView& view);
bool LibraryPresent();
int OutputIORaw();
bool TcpConnectKeep();
// The library context's lock that guards its printer-lock list.
void LockPrtLockList();
void UnlockPrtLockList();

}  // namespace iort
}  // namespace vtpq5x

#define PQ5X_LOG(level, ...)                                                            \
  (::vtpq5x::iort::LogWanted(level) ? ::vtpq5x::iort::Log(level, PQ5X_IO_FILE, __func__, __LINE__, __VA_ARGS__) \
                                    : (void)0)
#define PQ5X_FAIL(text, sysErr, code) ::vtpq5x::iort::Fail(PQ5X_IO_FILE, __func__, __LINE__, text, sysErr, code)
