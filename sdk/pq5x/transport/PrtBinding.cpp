// Binding the calling thread to a printer, the text of a result, and small
// text and file tools of the command handlers.
#define VT_LOG_SOURCE "ToolFunction"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>

#include "io/incIoctl.h"
#include "runtime/VTClock.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

size_t OpenedCount(CPrtFunCommData* data, std::string* only) {
    VTMutexLock lock(data->m_openedLock);
    if (only && data->m_openedPrinters.size() == 1) *only = data->m_openedPrinters.front().second;
    return data->m_openedPrinters.size();
}

}  // namespace

void PrtOpenCb(const char* conn, int32_t isOpen, const char*, const char*, const char*, const char*, const char*) {
    VT_LOG_INFO("conn:%s [is_open_device]:%d", conn ? conn : "NULL", isOpen);
}

void PrtCloseCb(const char* conn, int32_t isGetLastErr, const char*, const char*, const char*, const char*,
                const char* usbList) {
    VT_LOG_ERROR("conn:%s [is_get_lasterr]:%d [SysErr]:%u [UsbList]:%s", conn ? conn : "NULL", isGetLastErr,
                 static_cast<unsigned>(errno), usbList ? usbList : "");
}

VTRESULT CheckThreadPrinter(const std::string& requested) {
    CThreadParam* thread = GetTlsThreadParam(0);
    CPrtFunCommData* data = g_commData;
    if (!thread || !data) return 0;
    if (thread->m_strPrtName.empty()) {
        std::string only;
        if (OpenedCount(data, &only) == 1) {
            const VTRESULT r = SelectPrinterInner(thread, only);
            if (r != 0) return r;
        }
    }
    if (thread->m_strPrtName.empty()) return VTMakeResult(10304);
    if (requested.empty() || thread->m_strPrtName == requested) return 0;
    return VTMakeResult(10305, static_cast<uint32_t>(errno));
}

VTRESULT SelectPrinterInner(CThreadParam* thread, const std::string& connection) {
    if (!thread || !g_commData) {
        VT_LOG_ERROR_CODE("The TlsThreadParam is null", VTMakeResult(10306));
        return VTMakeResult(10306);
    }
    const bool keep = (g_commData->m_options.load() & VT_OPT_TCP_CONNECT_KEEP) != 0;
    if (!(keep && VTGetNewConnType(connection.c_str()) == 2)) {
        const uint32_t r = VTSelectPrt(connection.c_str(), PrtOpenCb, PrtCloseCb);
        if (r != 0) return VTMakeResult(r);
    }
    thread->m_strSeries = GetOpenedPrinterSeries(connection);
    thread->m_strPrtName = connection;
    return 0;
}

std::string Fun_GetErrorInfo(uint32_t code) {
    if (code == 0) return "succeed";
    int32_t language = 0;
    if (CThreadParam* t = g_commData ? GetTlsThreadParam(0) : nullptr) language = t->m_language;
    else if (g_commData) language = g_commData->m_language.load();
    char buffer[2048] = {};
    int32_t length = sizeof buffer - 1;
    const VTRESULT r = language != 0 ? VTGetErrorEnglishInfo(code, buffer, &length)
                                     : VTGetErrorOutInfo(code, buffer, &length);
    if (r != 0) {
        VT_LOG_ERROR(language != 0 ? "[VTGetErrorEnglishInfo fail!][%llu]" : "[VTGetErrorOutInfo fail!][%llu]",
                     static_cast<unsigned long long>(r));
        return "unknown error";
    }
    std::string text(buffer, static_cast<size_t>(length > 0 ? std::min<int32_t>(length, 2047) : 0));
    return text.empty() ? std::string("unknown error") : text;
}

uint32_t FunIpStrToInt(const std::string& text) {
    std::vector<std::string> parts;
    VTSplitString(text, ".", &parts);
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) {
        const uint32_t b = i < parts.size() ? static_cast<uint32_t>(VTStrToInt(parts[i], 0)) & 0xFF : 0;
        v |= b << (24 - 8 * i);
    }
    return v;
}

std::string FunUtf8ToGBK(int32_t length, const char* text) {
    if (!text || length < 0) return std::string();
    const size_t cap = 4 * static_cast<size_t>(length) + 1;
    std::unique_ptr<char[]> buf(new (std::nothrow) char[cap]());
    if (!buf) return std::string();
    int32_t size = static_cast<int32_t>(cap);
    const VTRESULT r = VTUtf8ToGB2312(text, buf.get(), &size);
    if (r != 0) {
        VT_LOG_ERROR_CODE("Failed to call 'VTUtf8ToGB2312' function", r);
        return std::string();
    }
    return std::string(buf.get(), strnlen(buf.get(), cap));
}

int32_t GetInfoItem(const char* info, int32_t length, const char* start, const char* end, std::string& item) {
    if (!info || !start || !end || length <= 0) return -1;
    std::unique_ptr<char[]> buf(new (std::nothrow) char[static_cast<size_t>(length) + 1]());
    if (!buf) return -1;
    int32_t copied = 0;
    if (VTGetMidStr(info, length, start, end, buf.get(), length + 1, &copied) != 0 || copied < 1) return -1;
    item.assign(buf.get(), static_cast<size_t>(copied));
    return 0;
}

void GetLogInitMode(const char* info, int32_t length, int32_t* mode) {
    if (!info || !mode) return;
    std::string item;
    if (GetInfoItem(info, length, "|LogInit:", "|", item) == 0 && item == "2") *mode = 2;
}

int8_t AppendDailyTextLog(const std::string& prefix, const char* format, ...) {
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    const std::time_t now = static_cast<std::time_t>(VTGetClock().WallMs() / 1000);
    std::tm tm{};
    localtime_r(&now, &tm);
    const std::string path =
        prefix + VTFormatString("%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) + ".txt";
    if (!format) return -1;
    va_list args;
    va_start(args, format);
    std::string text = VTFormatStringV(format, args);
    va_end(args);
    if (text.empty()) return -1;
    if (text.back() != '\n') text += '\n';
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) VTCreateDir(path.substr(0, slash), 0700);
    // Never through a link, and readable by the user alone.
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return -3;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -3;
    }
    size_t off = 0;
    while (off < text.size()) {
        const ssize_t n = write(fd, text.data() + off, text.size() - off);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        off += static_cast<size_t>(n);
    }
    close(fd);
    return 0;
}

}  // namespace vtpq5x
