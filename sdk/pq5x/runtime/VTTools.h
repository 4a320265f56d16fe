// Text, encoding, file, path, time and system utilities of libVTPQ5x.
// Texts are UTF-8 std::string; UTF-16 texts are std::u16string. File paths
// stay UTF-8 and go to the file system as they are.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/VTErrorCode.h"

namespace vtpq5x {

// ---- code-page conversions into a caller buffer (*length: capacity in bytes
// in, bytes written without terminator out; null buffer = size query that
// stores the size with terminator). A buffer that is too small gives 105
// (COMM_ERROR_CODE_BUFFER_LEN_NOT_ENOUGH) and stores the size needed.
VTRESULT VTUnicodeToGB2312(const char16_t* in, char* out, int32_t* length);
VTRESULT VTGB2312ToUnicode(const char* in, char16_t* out, int32_t* length);
VTRESULT VTUnicodeToUtf8Buf(const char16_t* in, char* out, int32_t* length);
VTRESULT VTUtf8ToUnicodeBuf(const char* in, char16_t* out, int32_t* length);
VTRESULT VTUtf8ToGB2312(const char* in, char* out, int32_t* length);
VTRESULT VTGB2312ToUtf8(const char* in, char* out, int32_t* length);

// ---- conversions into a text object
VTRESULT VTUtf8ToUnicode(const char* in, std::u16string& out);
VTRESULT VTUnicodeToUtf8(const char16_t* in, std::string& out);
VTRESULT VTGB2312ToUnicodeStr(const char* in, std::u16string& out);
VTRESULT VTUnicodeToGB2312Str(const char16_t* in, std::string& out);
inline VTRESULT VTGB2312ToUnicode(const char* in, std::u16string& out) {
    return VTGB2312ToUnicodeStr(in, out);
}
inline VTRESULT VTUtf8ToUnicode(const std::string& in, std::u16string& out) {
    return VTUtf8ToUnicode(in.c_str(), out);
}
inline VTRESULT VTUnicodeToUtf8(const std::u16string& in, std::string& out) {
    return VTUnicodeToUtf8(in.c_str(), out);
}

bool VTIsUtf8String(const char* text);
inline bool VTIsUtf8String(const std::string& text) { return VTIsUtf8String(text.c_str()); }
// Like VTIsUtf8String, but a text made only of GBK-looking pairs is not UTF-8.
bool VTIsUtf8StringEx(const char* text);

// ---- hex, bytes, integers
int32_t VTHexStrToBin(const char* hex, unsigned char* out, int32_t* capacity);
std::string VTBinToHexStr(const unsigned char* bytes, int32_t count);
std::string VTUShortToHexStr(uint16_t value);
std::string VTUIntToHexStr(uint32_t value);
int32_t VTHexStrToInt(const std::string& hex);
uint32_t VTBytesToInt(const unsigned char* bytes, int32_t size, bool straight);
// The same with the count first, as other layers call it.
inline uint32_t VTBytesToInt(int32_t size, const unsigned char* bytes, bool straight) {
    return VTBytesToInt(bytes, size, straight);
}
int32_t VTMemCopy(void* dst, int32_t dstSize, const void* src, int32_t srcSize, bool straight);
int32_t VTCopyToBuf(void* dst, int32_t* capacity, const void* src, int32_t srcSize);
int32_t VTCopyStrToBuf(char* buffer, int32_t* capacity, const std::string& text);

// ---- Base64 (RFC 4648 alphabet, "=" padding, no line breaks)
VTRESULT VTBase64Encode(const unsigned char* bytes, int32_t count, char* out, int32_t* capacity);
VTRESULT VTBase64Decode(const char* text, unsigned char* out, int32_t* capacity);

// ---- numbers and text
std::string VTIntToStr(int32_t value);
std::string VTInt64ToStr(int64_t value);
std::string VTDoubleToStr(double value);
int32_t VTStrToInt(const std::string& text, int32_t defaultValue = 0);
uint32_t VTStrToUInt(const std::string& text);
uint64_t VTStrToUInt64(const std::string& text);
double VTStrToDouble(const std::string& text, double defaultValue = 0.0);
bool VTStrToBool(const std::string& text);
int32_t VTIsIntegerStr(const std::string& text, bool allowSign);
int32_t VTIsDigitText(const char* bytes, int32_t count);
bool VTIsNumberStr(const std::string& text);

// type 1: split the UTF-16 form, 2: the code page 936 form, other: bytes.
int32_t VTSplitString(const std::string& text, const std::string& separator,
                      std::vector<std::string>* out, int32_t type = 0);
int32_t VTSplitWString(const std::u16string& text, const std::u16string& separator,
                       std::vector<std::u16string>* out);
std::string VTFormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string VTFormatStringV(const char* format, va_list args);
std::string VTTrimSpace(const std::string& text);
std::string VTReplaceAll(const std::string& text, const std::string& search,
                         const std::string& replacement);
std::string VTToUpper(const std::string& text);
int32_t VTGetMidStr(const char* source, int32_t sourceLength, const char* startMarker,
                    const char* endMarker, char* out, int32_t capacity, int32_t* length);
template <class T>
T VTPassValue(const void*, T value) {
    return value;
}

// ---- libraries, paths, errors
VTRESULT VTLoadLibrary(const char* utf8Path, void** module);
VTRESULT VTGetProcAddress(void* module, const char* name, void** address);
VTRESULT VTFreeLibrary(void* module);
// Frees a thread-local storage slot (a pthread key); 80303 with the error.
VTRESULT VTTlsFree(uint32_t slot);
VTRESULT VTGetTempPath(char* buffer, int32_t* length);
VTRESULT VTGetExePath(char* buffer, int32_t* length);
VTRESULT VTGetModulePath(char* buffer, int32_t* length);
std::string VTGetModuleDir();
uintptr_t VTGetSelfModuleBase();
VTRESULT VTGetLastErrorString(uint32_t errorNumber, char* buffer, int32_t* length);

// The user's own directory for the library's files ($TMPDIR when it is an
// absolute path, else /tmp, then "vtsdk-<uid>/"), created with mode 0700; a
// link or a directory of another user there gives an empty text.
std::string VTGetUserTempRoot();

// ---- dates and times (local time, from the library clock)
void VTGetDateAndTime(std::string& date, std::string& time);
std::string VTGetTimeStrings(std::string& date, std::string& time);
// The same with the stamp as a third output.
inline void VTGetTimeStrings(std::string& date, std::string& time, std::string& stamp) {
    stamp = VTGetTimeStrings(date, time);
}
std::string VTGetDateTimeText();
int32_t VTGetTimeText(char* date, int32_t* dateCapacity, char* time, int32_t* timeCapacity,
                      int32_t mode);
std::string VTGetTimeStamp();
int32_t VTDaysBetween(const std::string& from, const std::string& to);
// Today's date "YYYY-MM-DD" from the library clock.
std::string VTGetTodayText();

// ---- file system
VTRESULT VTIsPathExist(const std::string& path);
VTRESULT VTIsPathWritable(const std::string& path);
// Creates every missing level; new directories get mode (0700 for the
// library's per-user trees).
VTRESULT VTCreateDir(const std::string& path, unsigned mode = 0777);
uint32_t VTGetDirEntries(const char* path, std::vector<std::string>* dirs,
                         std::vector<std::string>* files);
// Removal never follows a symbolic link: a link is removed, not its target.
VTRESULT VTRemoveDir(const std::string& path);
VTRESULT VTRemovePath(const std::string& path);

// ---- ids
std::string VTGetProcessIdStr();
// True while a tracer (a debugger) follows this process (TracerPid of
// /proc/self/status is not 0).
bool VTIsDebuggerAttached();
std::string VTGetThreadIdStr();
uint64_t VTGetThreadId();

// ---- files (caller frees *data with free())
VTRESULT VTReadFileData(const char* path, unsigned char** data, int32_t* length);
int32_t VTReadWholeFile(const char* path, unsigned char** data);

int32_t VTMmToDots(int32_t dpi, double mm);

// Library language from the locale: 0 Chinese (zh_*), 1 otherwise.
int32_t VTGetSystemLanguage();

// The calling thread's depth of exchanges whose frames carry a secret; above
// 0, every hex dump of frame bytes is masked (the log and the port layer).
int& VTSecretExchangeDepth();

}  // namespace vtpq5x
