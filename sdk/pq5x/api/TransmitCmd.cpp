// The common entry check of the printer command handlers, the raw command
// pass-through and the export of the status tables.
#define VT_LOG_SOURCE "VTPQ5xFun"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "api/PrtFun.h"
#include "runtime/VTDescTables.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

VTRESULT FailReply(const std::string& cmd, VTRESULT r, const char* log, std::string& reply) {
    CJsonDoc out;
    out.BuildReply(cmd, api::ErrorInfo(r));
    reply = api::ReplyText(out);
    VTLogError(VT_LOG_SOURCE, "VTCommFieldCheck", __LINE__, "%s [SysErr:%d ErrCode:%d]", log,
               static_cast<int>(VTResultSysErr(r)), static_cast<int>(VTResultCode(r)));
    return r;
}

// The whole content of a regular file; a link, a directory or a device is
// no command file.
VTRESULT ReadCommandFile(const std::string& path, std::vector<uint8_t>& data) {
    if (!VTIsUtf8String(path)) return VTMakeResult(102);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return VTMakeSysResult(109);
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return VTMakeResult(109, static_cast<uint32_t>(EINVAL));
    }
    data.clear();
    uint8_t buf[65536];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const VTRESULT r = VTMakeSysResult(109);
            close(fd);
            return r;
        }
        if (n == 0) break;
        data.insert(data.end(), buf, buf + n);
    }
    close(fd);
    return 0;
}

}  // namespace

VTRESULT VTCommFieldCheck(int32_t checkMode, CJsonDoc& request, std::string& reply, CThreadParam** thread) {
    const std::string cmd = request.GetValue("Cmd");
    CThreadParam* t = g_commData ? GetTlsThreadParam(0) : nullptr;
    if (!t) return FailReply(cmd, VTMakeResult(10306), "The 'pTParam' object is null", reply);
    if (thread) *thread = t;
    VTRESULT r = CheckThreadPrinter("");
    if (r != 0) return FailReply(cmd, r, "Failed to call IsPrtConnection function.", reply);
    if (checkMode == 1) {
        const std::string mode = request.GetValue("Mode");
        if (mode.empty() || mode == VT_JSON_NOT_ITEM)
            return FailReply(cmd, VTMakeResult(10402), "The \"Mode\" fieid is null", reply);
        if (IsValueOutOfRange(0, mode, "Mode"))
            return FailReply(cmd, VTMakeResult(10700), "The \"Mode\" field is out of range", reply);
    }
    return 0;
}

VTRESULT DirectTransmitCmd(CJsonDoc& request, std::string& reply) {
    VTLogDebug(VT_LOG_SOURCE, "DirectTransmitCmd", __LINE__, "()");
    const std::string cmd = request.GetValue("Cmd");
    CThreadParam* thread = nullptr;
    VTRESULT r = VTCommFieldCheck(0, request, reply, &thread);
    if (r != 0) return r;
    const std::string file = request.GetValue("CmdFile");
    std::vector<uint8_t> bytes;
    const bool fromFile = !file.empty();
    if (fromFile) {
        r = ReadCommandFile(file, bytes);
        if (r != 0) {
            const std::string m = VTFormatString("Failed to call func [VTReadFileData]. Path:%s", file.c_str());
            VT_LOG_ERROR_CODE(m.c_str(), r);
            VTSetDetailMsg(m.c_str());
            return r;
        }
    } else {
        const std::string hex = VTReplaceAll(request.GetValue("CmdHex"), ".", "");
        if (!hex.empty() && hex.size() % 2 == 0) {
            bytes.assign(hex.size() / 2 + 1, 0);
            int32_t cap = static_cast<int32_t>(bytes.size());
            const int32_t got = VTHexStrToBin(hex.c_str(), bytes.data(), &cap);
            bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
        }
    }
    if (bytes.empty()) {
        VT_LOG_ERROR_CODE("DirectTransmitCmd generate Fail", VTMakeResult(10603));
        return VTMakeResult(10603);
    }
    CustomDataList fill;
    auto* item = new CCustomData();
    item->SetData("DirectTransmitCmd", bytes.data(), static_cast<int32_t>(bytes.size()), true, false);
    fill.push_back(item);
    std::string hs, hr;
    r = FunGenerateCmdSendToPrt(thread, &fill, cmd, &hs, &hr, fromFile ? 0 : 1, 0);
    FreeCustomDataList(fill);
    if (r == 0 && fromFile && hs.empty()) hs = "...";
    CJsonDoc out;
    out.BuildReply(cmd, api::ErrorInfo(r), hs, hr);
    // The builder only marks that frames went; this command shows them.
    if (!hs.empty()) out.SetValue(0, "RtnDetail|HexSrc", hs);
    if (!hr.empty()) out.SetValue(0, "RtnDetail|HexRev", hr);
    reply = api::ReplyText(out);
    return r;
}

VTRESULT ExecuteTransmitCmd(CJsonDoc& request, std::string& reply) {
    if (request.GetValue("Cmd") == "DirectTransmitCmd") return DirectTransmitCmd(request, reply);
    return 0;
}

VTRESULT ExportStatusCodeTable(const char* path, int32_t language) {
    const CStatusTable* table = g_commData ? g_commData->m_pStatusTable.get() : nullptr;
    if (!path || !*path || !table) return VTMakeResult(100);
    if (!VTIsUtf8String(path)) return VTMakeResult(102);
    const std::string file = VTReplaceAll(path, "\\", "/");
    std::u16string wide;
    VTRESULT r = VTUtf8ToUnicode(file, wide);
    if (r != 0) return r;
    const size_t slash = file.rfind('/');
    if (slash != std::string::npos && slash + 1 == file.size()) return 0;
    r = 0;
    if (slash != std::string::npos) {
        const std::string dir = file.substr(0, slash);
        if (!dir.empty() && dir != "." && dir != ".." && VTIsPathExist(dir) != 0) r = VTCreateDir(dir);
    }
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return VTMakeSysResult(106);
    std::fwrite("\xEF\xBB\xBF", 1, 3, f);
    static const int32_t kGroups[] = {VT_STATUS_SYSTEM, VT_STATUS_WARNING, VT_STATUS_ERROR, VT_STATUS_CARD,
                                      VT_STATUS_PRINT};
    const std::string rule(69, '-');
    for (int32_t g : kGroups) {
        const std::string head = rule + kVTStatusGroupNames[g] + rule + "\n";
        std::fwrite(head.data(), 1, head.size(), f);
        for (const auto& item : table->m_groups[g]) {
            if (!item || item->m_series.empty()) continue;
            const std::string& meaning = language != 0 ? item->m_meaningEn : item->m_meaningZh;
            const std::string line = VTFormatString("|%s|%ld|%s|\n", item->m_valueText.c_str(),
                                                    static_cast<long>(VTHexStrToInt(item->m_valueText)),
                                                    meaning.c_str());
            std::fwrite(line.data(), 1, line.size(), f);
        }
    }
    if (std::fclose(f) != 0 && r == 0) r = VTMakeSysResult(106);
    return r;
}

}  // namespace vtpq5x
