// Restorers of single files written by libVTPQ5x: enciphered logs, ".ex"
// compressed logs and saved temporary images.
//
// Every output is created inside the folder of its input, through a handle
// of that folder: an output name is never followed as a link, and an existing
// entry of that name is replaced by a new file, not written through.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/VTErrorCode.h"

namespace vtextra {

using vtpq5x::VTRESULT;

// VTLogDecode results (negative values travel as 64-bit words).
constexpr VTRESULT VT_LOGDEC_BAD_PATH = static_cast<VTRESULT>(-1);
constexpr VTRESULT VT_LOGDEC_NO_FOLDER = static_cast<VTRESULT>(-2);
constexpr VTRESULT VT_LOGDEC_OPEN = static_cast<VTRESULT>(-3);
constexpr VTRESULT VT_LOGDEC_READ_HDR = static_cast<VTRESULT>(-4);
constexpr VTRESULT VT_LOGDEC_READ_DATA = static_cast<VTRESULT>(-5);
constexpr VTRESULT VT_LOGDEC_WRITE = static_cast<VTRESULT>(-6);
constexpr VTRESULT VT_LOGDEC_DECRYPT = static_cast<VTRESULT>(-10);

// Output names.
std::string VTLogDecodeOutputPath(const std::string &path);
std::string RevertImgOutputPath(const std::string &path);

// One record's ciphertext under the log key; *outLen: capacity in,
// plaintext length out (padding bytes zeroed and not counted).
VTRESULT VTLogRecordDecrypt(const unsigned char *in, int32_t n, unsigned char *out, int32_t *outLen);

// Deciphers the log file at path into its "_dec" file beside it.
VTRESULT VTLogDecode(const std::string &path);
// The same for the entry name of the open folder dirfd; shownPath names it
// in messages and gives the output name, which must stay in that folder.
VTRESULT VTLogDecodeAt(int dirfd, const std::string &name, const std::string &shownPath);
// Deciphers log records held in memory into the "_dec" file named after
// shownPath (an unpacked ".ex" file that is never written to disk).
VTRESULT VTLogDecodeBytesAt(int dirfd, const std::vector<unsigned char> &records,
                            const std::string &shownPath);

// ".ex" container: *inLen bytes in, *outLen capacity in and unpacked size out.
VTRESULT VTLzmaUncompress(const unsigned char *in, int32_t *inLen, unsigned char *out, int32_t *outLen);
// Reads a whole ".ex" file of the folder and unpacks it (capacity 100 times
// its size).
VTRESULT UnpackLogFileAt(int dirfd, const std::string &name, std::vector<unsigned char> &out);
// Writes path without ".ex" from the container at path; nameBuf gets the
// written path. A path that does not end in ".ex" is left alone (0).
VTRESULT DecompressLogFile(const std::string &path, char *nameBuf, int32_t nameLen);
VTRESULT DecompressLogFileAt(int dirfd, const std::string &name, const std::string &shownPath, char *nameBuf,
                             int32_t nameLen);

// One miniLZO block; *outLen: capacity in, unpacked size out.
VTRESULT VTLzoUncompress(const unsigned char *in, int32_t inLen, unsigned char *out, int32_t *outLen);
// Restores a saved image or print-data file into its "_dec" file.
VTRESULT RevertImgFile(const char16_t *widePath);
VTRESULT RevertImgFileAt(int dirfd, const std::string &name, const std::string &shownPath);

// Opens the folder that holds path (as typed) and gives the entry name.
// -1 when the path has no folder part or the folder cannot be opened.
int OpenParentDir(const std::string &path, std::string &name);

} // namespace vtextra
