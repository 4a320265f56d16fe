// The steps every translation routine shares: the scoped entry line, the
// reply of a request sent through the library's own JSON entry, the handle
// lookups and the conversions of reply values into the caller's outputs.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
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

// The device behind a live handle, valid while the result is held.
inline std::shared_ptr<CDevContext> Device(VTPQ5x_HANDLE h) {
    return std::static_pointer_cast<CDevContext>(VTCommonPara().m_registry.Lease(h, VTHandleKind::Device));
}
// The card face behind a live handle, valid and the caller's alone while
// the result is held.
class FaceLease {
public:
    explicit FaceLease(std::shared_ptr<CCardFaceContext> face) : m_face(std::move(face)) {
        if (m_face) m_lock = std::unique_lock<std::recursive_mutex>(m_face->m_use);
    }
    explicit operator bool() const { return static_cast<bool>(m_face); }
    CCardFaceContext* operator->() const { return m_face.get(); }
    CCardFaceContext& operator*() const { return *m_face; }
    CCardFaceContext* get() const { return m_face.get(); }

private:
    std::shared_ptr<CCardFaceContext> m_face;
    std::unique_lock<std::recursive_mutex> m_lock;
};
inline FaceLease CardFace(VTPQ5x_HANDLE h) {
    return FaceLease(
        std::static_pointer_cast<CCardFaceContext>(VTCommonPara().m_registry.Lease(h, VTHandleKind::CardFace)));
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
