// The library's log: scope tracing with lines collected per thread and
// written as one block when the outermost scope ends.
#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

namespace t710 {

enum LogLevel { kLogError = 0, kLogWarning = 1, kLogInfo = 2 };

// Makes sure the file of the day, directory and write mode is open.
int PrtLogOpen();

// A traced scope: entry line on construction, exit line on destruction.
class CMacroHelper {
public:
    explicit CMacroHelper(const char* name);
    virtual ~CMacroHelper();
    CMacroHelper(const CMacroHelper&) = delete;
    CMacroHelper& operator=(const CMacroHelper&) = delete;
    int status() const { return status_; }

private:
    int status_ = 0;
};

// Appends "label name:value," to the last collected line (level 3 and up).
void PrtLogParamText(const std::string& text);
void PrtLogParam(const char* name, int v);
void PrtLogParam(const char* name, unsigned int v);
void PrtLogParam(const char* name, long v);
void PrtLogParam(const char* name, unsigned long v);
void PrtLogParam(const char* name, short v);
void PrtLogParam(const char* name, unsigned short v);
void PrtLogParam(const char* name, char v);
void PrtLogParam(const char* name, unsigned char v);
void PrtLogParam(const char* name, bool v);
void PrtLogParam(const char* name, char16_t v);
void PrtLogParam(const char* name, float v);
void PrtLogParam(const char* name, double v);
void PrtLogParam(const char* name, const std::string& v);
void PrtLogParam(const char* name, const char16_t* v);
void PrtLogPointer(const char* label, const char* name, const void* p);
#define T710_PTR_PARAM(T, label) \
    inline void PrtLogParam(const char* name, T p) { PrtLogPointer(label, name, p); }
T710_PTR_PARAM(int*, "int *")
T710_PTR_PARAM(unsigned int*, "unsigned int *")
T710_PTR_PARAM(long*, "long *")
T710_PTR_PARAM(unsigned long*, "unsigned long *")
T710_PTR_PARAM(short*, "short *")
T710_PTR_PARAM(unsigned short*, "unsigned short *")
T710_PTR_PARAM(char*, "char *")
T710_PTR_PARAM(const char*, "const char *")
T710_PTR_PARAM(unsigned char*, "unsigned char *")
T710_PTR_PARAM(const unsigned char*, "const unsigned char *")
T710_PTR_PARAM(bool*, "bool *")
T710_PTR_PARAM(char16_t*, "wchar_t *")
T710_PTR_PARAM(float*, "float *")
T710_PTR_PARAM(double*, "double *")
T710_PTR_PARAM(void*, "void *")
T710_PTR_PARAM(void**, "void * *")
#undef T710_PTR_PARAM
inline void PrtLogParam(const char* name, std::string* p) {
    if (p) PrtLogPointer("string *", name, p);
}
inline void PrtLogParam(const char* name, const std::string* p) {
    if (p) PrtLogPointer("const string *", name, p);
}
template <class T>
void PrtLogParam(const char* name, const T& v) {
    PrtLogPointer(("unkonw type [" + std::string(typeid(T).name()) + "]").c_str(), name, &v);
}

int PrtLogPrintf(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A wide format; the line is collected in the ANSI code page (GBK).
int PrtLogPrintfW(int level, const wchar_t* format, ...);
int PrtLogText(int level, const char* text);
int PrtLogHex(const char* bytes, int length);
int PrtLogFail(int code, const char* message);
int PrtLogFailDeep(int code, const char* message, int inner);
int PrtLogFailSys(int code, const char* message, const char* systemText);
std::string PrtLogFailLine(const char* function, int line);
int PrtLogWrite(int level, const char* scope, const char* text, bool flush);

// Configuration: write mode and directory; "%temp%" means the per-user temp root.
int setLogOpt(int writeMode, const char* directory);
// The folder under the temporary folder used until setLogOpt runs (by
// default the host program's name followed by "Log/").
void PrtLogSetDefaultFolder(const char* name);
void PrtLogSetMaxLevel(int level);
void PrtLogSetRetentionDays(int days);
int PrtLogMaxLevel();

}  // namespace t710
