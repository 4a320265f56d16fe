// SM4-ECB cipher of log records and of the debug-control file.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/VTErrorCode.h"

namespace vtpq5x {

// Longest piece of text in one record (the record's ciphertext is 65024 bytes).
constexpr int32_t VT_LOG_CIPHER_PIECE = 65023;

// Bytes VTLogCipherEncode writes for a text of n bytes.
int64_t VTLogCipherEncodedSize(int64_t n);
// Records (16-bit LE length + SM4-ECB of the PKCS#7-padded piece) under the log key.
VTRESULT VTLogCipherEncode(const unsigned char* text, int32_t n, unsigned char* out,
                           int32_t* capacity);
VTRESULT VTLogCipherEncodePiece(const unsigned char* text, int32_t n, unsigned char* out,
                                int32_t* capacity);
// One prefix-less ciphertext under the debug-control key; padding bytes
// removed (zeroed) as the reader's rule says.
VTRESULT VTLogCipherDecode(const unsigned char* cipher, int32_t n, unsigned char* out,
                           int32_t* capacity);
// One prefix-less record ciphertext under the log key, padding removed by the
// same lenient rule as VTLogCipherDecode (the console tool's record reader).
VTRESULT VTLogCipherDecodeRecord(const unsigned char* cipher, int32_t n, unsigned char* out,
                                 int32_t* capacity);
// The console tool's names for the debug-control cipher.
inline VTRESULT VTVerifyCryptoDecode(const unsigned char* in, int32_t n, unsigned char* out,
                                     int32_t* capacity) {
    return VTLogCipherDecode(in, n, out, capacity);
}
// The debug-control file's writer side (used by tests and the console tool).
VTRESULT VTDbgCtrlEncode(const unsigned char* text, int32_t n, unsigned char* out,
                         int32_t* capacity);

// Raw SM4-ECB over whole blocks with an explicit key (n multiple of 16).
inline VTRESULT VTVerifyCryptoEncode(const unsigned char* in, int32_t n, unsigned char* out,
                                     int32_t* capacity);
bool VTSm4EcbCrypt(const unsigned char key[16], bool encrypt, const unsigned char* in, int32_t n,
                   unsigned char* out);
// Deciphers a whole log file made of records under the log key; false on a
// truncated or malformed record (out then holds the records before it).
bool VTLogCipherDecodeRecords(const unsigned char* data, int64_t n, std::string& out);

inline VTRESULT VTVerifyCryptoEncode(const unsigned char* in, int32_t n, unsigned char* out,
                                     int32_t* capacity) {
    return VTDbgCtrlEncode(in, n, out, capacity);
}

// The keys from the secret setting (read once).
void VTGetLogKey(unsigned char key[16]);
void VTGetDbgCtrlKey(unsigned char key[16]);
uint8_t VTGetLzoScramble();

}  // namespace vtpq5x
