// This library's own result codes (module 1 and its changed shared rows);
// the shared modules' codes are the registry's.
#pragma once

#include <cstdint>

#include "runtime/T710Error.h"

namespace m420 {

enum M420Code : uint32_t {
#define M420_ERR(m, g, i, sym, err, outer) sym = t710::MakeSdkCode(m, g, i),
#include "runtime/M420ErrorRows.inc"
#include "runtime/M420ChangedRows.inc"
#undef M420_ERR
};

// The text lookups of the exports. Both answer 1 for a null buffer or
// capacity; otherwise they use opposite conventions (see the header).
unsigned char M420QeGetErrorInfoByCode(unsigned int code, char* buffer, int* capacity);
unsigned char M420QeGetErrorOuterInfoByCode(unsigned int code, char* buffer, int* capacity);

}  // namespace m420
