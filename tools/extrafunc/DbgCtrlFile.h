// The debug-control file "cmdfile/VtPrtDbgCtrl" that libVTPQ5x polls: one
// instruction, PKCS#7-padded and enciphered with SM4-ECB under the
// debug-control key.
#pragma once

#include <cstdint>
#include <string>

namespace vtextra {

// The folder of the tool's own program file with a trailing "/"; "/" when it
// cannot be had.
std::string VTGetModuleDir();

// Writes len bytes as the whole content of path, under path + ".new" first
// and then renamed over path. 0 written, -1 a pointer missing, -2 the file
// cannot be created or put in place, -3 the write failed.
int32_t VTWriteFiledata(const char *path, const unsigned char *data, int32_t len);

// Writes the instruction into the debug-control file beside the program;
// prints one line either way. 0 written, -1 otherwise.
int WriteToDbgCtrl(std::string instruction);

} // namespace vtextra
