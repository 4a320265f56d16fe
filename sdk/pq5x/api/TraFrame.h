// The steps every translation routine shares: the scoped entry line, the
// reply of a request sent through the library's own JSON entry, the handle
// lookups and the conversions of reply values into the caller's outputs.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "VTPQ5x.h"
#include "api/Handles.h"
#include "api/JsonDoc.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

// The JSON entry with the whole reply handed back besides the caller's
// buffer (empty when the entry refused before a command ran).
int VTPrtFuncWhole(const char* szCmd, int nCmdLen, char* szResult, int* pResultLen, std::string* whole);

namespace tra {

constexpr int kReplySize = 2048;

struct Reply {
    std::vector<char> buf = std::vector<char>(kReplySize, 0);
    int len = kReplySize;
    std::string whole;
    // The whole reply; what reached the buffer when the entry refused early.
    const char* Text() const { return whole.empty() ? buf.data() : whole.c_str(); }
};

// Entry line: ">>" and the routine's name, the arguments as they are.
struct Scope {
    VTLogStackHelper log;
    template <class... Args>
    Scope(int32_t level, const char* name, Args&&... args) : log(level, name) {
        log.Enter(std::forward<Args>(args)...);
    }
    int Done(int r) {
        log.SetResult(static_cast<int32_t>(r));
        return r;
    }
};

inline int Send(CJsonDoc& request, Reply& reply, int capacity = kReplySize) {
    const std::string text = request.GetValue("");
    reply.len = capacity;
    return VTPrtFuncWhole(text.c_str(), static_cast<int>(text.size()), reply.buf.data(), &reply.len, &reply.whole);
}

// The reply parsed into out; false when it still does not parse.
inline bool ParseReply(const Reply& reply, CJsonDoc& out) {
    out.Release();
    return out.Parse(reply.Text());
}

inline CDevContext* Device(VTPQ5x_HANDLE h) {
    return reinterpret_cast<CDevContext*>(VTCommonPara().m_registry.Find(h, VTHandleKind::Device));
}
inline CCardFaceContext* CardFace(VTPQ5x_HANDLE h) {
    return reinterpret_cast<CCardFaceContext*>(VTCommonPara().m_registry.Find(h, VTHandleKind::CardFace));
}

// Outputs of a reply value; an empty value leaves the output as it was.
inline void OutInt(CJsonDoc& d, const char* path, int* p) {
    const std::string t = d.GetValue(path);
    if (p && !t.empty()) *p = VTStrToInt(t);
}
inline void OutHexWord(CJsonDoc& d, const char* path, unsigned int* p) {
    const std::string t = d.GetValue(path);
    if (p && !t.empty()) *p = static_cast<unsigned int>(VTHexStrToInt(t));
}
inline void OutDouble(CJsonDoc& d, const char* path, double* p) {
    const std::string t = d.GetValue(path);
    if (p && !t.empty()) *p = VTStrToDouble(t);
}
// At most 64 bytes, no terminator: the caller's zero bytes end the text.
inline void OutText64(CJsonDoc& d, const char* path, char* p) {
    const std::string t = d.GetValue(path);
    if (p && !t.empty()) std::memcpy(p, t.data(), std::min<size_t>(64, t.size()));
}

}  // namespace tra
}  // namespace vtpq5x
