// Scoped function logging, masked secrets and detail messages.
#include <cinttypes>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "runtime/VTLogContext.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

std::string VTMaskSecret(const void*, size_t length) {
    return VTFormatString("***(%zu bytes)", length);
}

VTSecretExchange::VTSecretExchange() { ++VTSecretExchangeDepth(); }
VTSecretExchange::~VTSecretExchange() { --VTSecretExchangeDepth(); }
bool VTSecretExchange::Active() { return VTSecretExchangeDepth() > 0; }

std::string VTLogHex(const void* data, size_t length) {
    if (VTSecretExchange::Active()) return VTMaskSecret(data, length);
    return VTBinToHexStr(static_cast<const unsigned char*>(data), static_cast<int32_t>(length));
}

VTLogStackHelper::VTLogStackHelper(int32_t level, const char* name) : m_level(level) {
    std::memset(m_name, 0, sizeof m_name);
    if (!VTLogContext::Instance().EnterScope()) return;
    if (name) std::strncpy(m_name, name, sizeof m_name - 1);
    m_active = true;
}

VTLogStackHelper::~VTLogStackHelper() {
    if (!m_active) return;
    // The thread's log state is touched only through the context, so a
    // VTLogUnInit on another thread cannot pull it away mid-way.
    VTLogContext& ctx = VTLogContext::Instance();
    int32_t depth = -1;
    if (!ctx.ScopeDepth(&depth)) return;
    if (VTLogGetCallTrace()) {
        const std::string function = std::string("<<") + m_name;
        std::string msg;
        if (m_hasResult)
            msg = " ret[" +
                  VTReplaceAll(VTFormatString("(int)%d (unsigned int)%u", m_result, static_cast<uint32_t>(m_result)),
                               "%", "$") +
                  "]";
        if (depth == 0) msg += "\n\t";
        if (m_level >= 2 && m_level <= 5) VTLogWrite(m_level, "", function.c_str(), -1, "%s", msg.c_str());
    }
    ctx.LeaveScope();
}

void VTLogStackHelper::SetResult(int32_t value) {
    // Formatted only when the return line is written.
    m_result = value;
    m_hasResult = true;
}

bool VTLogStackHelper::Writes() const {
    const VTLogContext& ctx = VTLogContext::Instance();
    return m_level >= 2 && m_level <= 5 && ctx.Inited() && ctx.m_level.load() >= m_level;
}

void VTLogStackHelper::WriteEntry(std::string& entry) {
    if (!entry.empty() && entry.back() == ',') entry.back() = ')';
    else entry += ")";
    const std::string function = std::string(">>") + m_name;
    if (m_level >= 2 && m_level <= 5) VTLogWrite(m_level, "", function.c_str(), -1, "%s", entry.c_str());
}

namespace {
template <class T>
const T& ValueOf(const void* v) {
    return *static_cast<const T*>(v);
}
void AppendItem(std::string& entry, const char* format, ...) __attribute__((format(printf, 2, 3)));
void AppendItem(std::string& entry, const char* format, ...) {
    char buf[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    entry += buf;
}
// A pointer's hex digits, for the "0x" of the formats: "%p" would add a
// second "0x", and "(nil)" for null.
uintptr_t PtrDigits(const void* p) { return reinterpret_cast<uintptr_t>(p); }
}  // namespace

void VTLogStackHelper::AddArg(const char* name, const VTSecretArg& secret, std::string& entry) {
    AppendItem(entry, "%s %s@%s,", "secret", name ? name : "",
               VTMaskSecret(secret.data, secret.length).c_str());
}

void VTLogStackHelper::AddArgTyped(const char* name, const std::type_info& t, const void* v,
                                   std::string& entry) {
    if (!name) name = "";
#define VT_IS(T) (t == typeid(T))
#define VT_VAL(T) (ValueOf<T>(v))
    if (VT_IS(int)) AppendItem(entry, "%s %s:%d,", "int", name, VT_VAL(int));
    else if (VT_IS(unsigned int)) AppendItem(entry, "%s %s:%u,", "unsigned int", name, VT_VAL(unsigned int));
    else if (VT_IS(long)) AppendItem(entry, "%s %s:%ld,", "long", name, VT_VAL(long));
    else if (VT_IS(unsigned long)) AppendItem(entry, "%s %s:%lu,", "unsigned long", name, VT_VAL(unsigned long));
    else if (VT_IS(short)) AppendItem(entry, "%s %s:%d,", "short", name, static_cast<int>(VT_VAL(short)));
    else if (VT_IS(unsigned short)) AppendItem(entry, "%s %s:%u,", "unsigned short", name, static_cast<unsigned>(VT_VAL(unsigned short)));
    else if (VT_IS(char)) AppendItem(entry, "%s %s:%d,", "char", name, static_cast<int>(static_cast<signed char>(VT_VAL(char))));
    else if (VT_IS(signed char)) AppendItem(entry, "%s %s:%d,", "char", name, static_cast<int>(VT_VAL(signed char)));
    else if (VT_IS(unsigned char)) AppendItem(entry, "%s %s:%d,", "unsigned char", name, static_cast<int>(VT_VAL(unsigned char)));
    else if (VT_IS(bool)) AppendItem(entry, "%s %s:%s,", "bool", name, VT_VAL(bool) ? "true" : "false");
    else if (VT_IS(wchar_t)) AppendItem(entry, "%s %s:0x%x,", "wchar_t", name, static_cast<unsigned>(VT_VAL(wchar_t)) & 0xFFFF);
    else if (VT_IS(char16_t)) AppendItem(entry, "%s %s:0x%x,", "wchar_t", name, static_cast<unsigned>(VT_VAL(char16_t)));
    else if (VT_IS(float)) AppendItem(entry, "%s %s:%f,", "float", name, static_cast<double>(VT_VAL(float)));
    else if (VT_IS(double)) AppendItem(entry, "%s %s:%f,", "double", name, VT_VAL(double));
    else if (VT_IS(long long)) AppendItem(entry, "%s %s:%lld,", "long long", name, VT_VAL(long long));
    else if (VT_IS(unsigned long long)) AppendItem(entry, "%s %s:%llu,", "unsigned long long", name, VT_VAL(unsigned long long));
    else if (VT_IS(const char*) || VT_IS(char*)) {
        const char* s = VT_VAL(const char*);
        const char* label = VT_IS(char*) ? "char *" : "const char *";
        // A char* is an output buffer the callee has yet to fill: never read
        // it. Input texts are read no further than the longest one shown.
        const size_t n = (VT_IS(const char*) && s) ? strnlen(s, 50) : 0;
        if (n >= 1 && n <= 49) AppendItem(entry, "%s %s@%s,", label, name, s);
        else AppendItem(entry, "%s %s@0x%" PRIxPTR ",", label, name, PtrDigits(s));
    } else if (VT_IS(std::string)) {
        AppendItem(entry, "%s %s:%s,", "string", name, VT_VAL(std::string).c_str());
    } else if (VT_IS(std::string*) || VT_IS(const std::string*)) {
        const void* p = VT_VAL(const void*);
        if (p)
            AppendItem(entry, "%s %s@0x%" PRIxPTR ",", VT_IS(std::string*) ? "string *" : "const string *", name,
                       PtrDigits(p));
    } else {
        struct PtrLabel {
            const std::type_info& type;
            const char* label;
        };
        static const PtrLabel labels[] = {
            {typeid(int*), "int *"}, {typeid(unsigned int*), "unsigned int *"},
            {typeid(long*), "long *"}, {typeid(unsigned long*), "unsigned long *"},
            {typeid(short*), "short *"}, {typeid(unsigned short*), "unsigned short *"},
            {typeid(unsigned char*), "unsigned char *"}, {typeid(bool*), "bool *"},
            {typeid(wchar_t*), "wchar_t *"}, {typeid(char16_t*), "wchar_t *"},
            {typeid(float*), "float *"}, {typeid(double*), "double *"}, {typeid(void*), "void *"},
            {typeid(void**), "void * *"}, {typeid(const unsigned char*), "const unsigned char *"},
            {typeid(const wchar_t*), "const wchar_t *"}, {typeid(const char16_t*), "const wchar_t *"},
            {typeid(int32_t*), "int *"}, {typeid(uint32_t*), "unsigned int *"},
        };
        for (const auto& l : labels) {
            if (t == l.type) {
                if (std::strcmp(l.label, "const wchar_t *") == 0)
                    AppendItem(entry, "%s %s:0x%" PRIxPTR ",", l.label, name, PtrDigits(VT_VAL(const void*)));
                else
                    AppendItem(entry, "%s %s@0x%" PRIxPTR ",", l.label, name, PtrDigits(VT_VAL(const void*)));
                return;
            }
        }
        const std::string label = std::string("unkonw type [") + t.name() + "]";
        AppendItem(entry, "%s %s@0x%" PRIxPTR ",", label.c_str(), name, PtrDigits(v));
    }
#undef VT_IS
#undef VT_VAL
}

void VTLogStackHelper::AddArg(const char* name, const char* typeName, const void* value,
                              std::string& entry) {
    struct Known {
        const std::type_info& type;
        const char* label;
    };
    static const Known known[] = {
        {typeid(int), "int"}, {typeid(unsigned int), "unsigned int"}, {typeid(long), "long"},
        {typeid(unsigned long), "unsigned long"}, {typeid(short), "short"},
        {typeid(unsigned short), "unsigned short"}, {typeid(char), "char"},
        {typeid(unsigned char), "unsigned char"}, {typeid(bool), "bool"}, {typeid(wchar_t), "wchar_t"},
        {typeid(float), "float"}, {typeid(double), "double"}, {typeid(const char*), "const char *"},
        {typeid(const wchar_t*), "const wchar_t *"}, {typeid(int*), "int *"},
        {typeid(unsigned int*), "unsigned int *"}, {typeid(long*), "long *"},
        {typeid(unsigned long*), "unsigned long *"}, {typeid(short*), "short *"},
        {typeid(unsigned short*), "unsigned short *"}, {typeid(char*), "char *"},
        {typeid(unsigned char*), "unsigned char *"}, {typeid(bool*), "bool *"},
        {typeid(wchar_t*), "wchar_t *"}, {typeid(float*), "float *"}, {typeid(double*), "double *"},
        {typeid(void*), "void *"}, {typeid(void**), "void * *"},
        {typeid(const unsigned char*), "const unsigned char *"}, {typeid(std::string), "string"},
        {typeid(std::string*), "string *"}, {typeid(const std::string*), "const string *"},
        {typeid(unsigned long long), "unsigned long long"}, {typeid(long long), "long long"},
    };
    if (typeName && value) {
        for (const Known& k : known) {
            if (std::strcmp(typeName, k.label) == 0 || std::strcmp(typeName, k.type.name()) == 0) {
                AddArgTyped(name, k.type, value, entry);
                return;
            }
        }
    }
    const std::string label = std::string("unkonw type [") + (typeName ? typeName : "") + "]";
    AppendItem(entry, "%s %s@0x%" PRIxPTR ",", label.c_str(), name ? name : "", PtrDigits(value));
}

// ---- detail messages
namespace {
struct DetailStore {
    std::mutex mutex;
    std::map<uint64_t, std::string> messages;
};
DetailStore& Details() {
    static DetailStore* store = new DetailStore();  // outlives every thread
    return *store;
}
}  // namespace

int32_t VTSetThreadDetailMsg(const char* text, uint64_t threadId) {
    if (!text) return 1;
    DetailStore& d = Details();
    std::lock_guard<std::mutex> lock(d.mutex);
    d.messages[threadId] = text;
    return 0;
}

int32_t VTSetDetailMsg(const char* text) { return VTSetThreadDetailMsg(text, VTGetThreadId()); }

int32_t VTSetDetailMsgF(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string s = VTFormatStringV(format, args);
    va_end(args);
    return VTSetDetailMsg(s.c_str());
}

int32_t VTTakeThreadDetailMsg(uint64_t threadId, char* buffer, int32_t* length) {
    if (!buffer || !length) return 1;
    DetailStore& d = Details();
    std::lock_guard<std::mutex> lock(d.mutex);
    auto it = d.messages.find(threadId);
    if (it == d.messages.end()) return 0;
    const size_t cap = *length < 0 ? 0 : static_cast<size_t>(*length);
    const size_t n = std::min(cap, it->second.size());
    std::memcpy(buffer, it->second.data(), n);
    it->second.clear();
    *length = static_cast<int32_t>(n);
    return 0;
}

std::string VTGetDetailMsg() {
    char buf[4096] = {};
    int32_t len = sizeof buf;
    VTTakeThreadDetailMsg(VTGetThreadId(), buf, &len);
    return std::string(buf, strnlen(buf, sizeof buf));
}

}  // namespace vtpq5x
