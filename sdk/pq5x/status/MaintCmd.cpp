// Firmware update, and the check that the printer knows a named command.
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "io/VTCmd.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTLog.h"
#include "runtime/VTThreadParam.h"
#include "runtime/VTTools.h"
#include "status/HandlerIo.h"
#include "status/StatusFrame.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

std::string Present(const std::string& v) { return v == "$NotItem$" ? std::string() : v; }

struct FreeDeleter {
    void operator()(unsigned char* p) const { std::free(p); }
};

CCustomData* NewItem(const char* name, const uint8_t* data, int32_t len) {
    auto* item = new CCustomData();
    item->SetData(name, data, len, true, false);
    return item;
}

}  // namespace

VTRESULT FWUpdate(CHandlerIo& io, std::string& reply) {
    frame::Enter("FWUpdate");
    const std::string cmd = io.Value("Cmd");
    const std::string mode = io.Value("Mode");
    CThreadParam* thread = nullptr;
    VTRESULT r = io.CommFieldCheck(1, reply, &thread);
    if (r != 0) return frame::Finish(io, cmd, r, reply);
    const std::string path = Present(io.Value("FilePath"));
    if (path.empty()) {
        const char* m = "The FW file path is empty";
        VTSetDetailMsg(m);
        frame::LogFailure("FWUpdate", m, VTMakeResult(108));
        return frame::Finish(io, cmd, VTMakeResult(108), reply);
    }
    // Only a regular file: a FIFO or a device would block this thread.
    struct stat st;
    unsigned char* raw = nullptr;
    int32_t size = 0;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) r = VTMakeResult(80106);
    else if (static_cast<uint64_t>(st.st_size) + 16 > UINT32_MAX) r = VTMakeResult(101);
    else r = VTReadFileData(path.c_str(), &raw, &size);
    std::unique_ptr<unsigned char, FreeDeleter> file(raw);
    if (r != 0) {
        VTSetDetailMsgF("open file error![%s]", path.c_str());
        return frame::Finish(io, cmd, r, reply);
    }
    std::string hs, hr;
    if (mode == "0") {
        // The printer takes the image's length plus its 16-byte head.
        const uint32_t dataLen = static_cast<uint32_t>(size) + 16;
        const uint8_t le[4] = {static_cast<uint8_t>(dataLen), static_cast<uint8_t>(dataLen >> 8),
                               static_cast<uint8_t>(dataLen >> 16), static_cast<uint8_t>(dataLen >> 24)};
        CustomDataList fill;
        fill.push_back(NewItem("DataLen", le, 4));
        fill.push_back(NewItem("Data", file.get(), size));
        r = FunGenerateCmdSendToPrt(thread, &fill, cmd, &hs, &hr, 0, 1);
        FreeCustomDataList(fill);
    } else {
        r = SendDataInPieces(file.get(), size);
    }
    file.reset();
    if (r != 0) frame::LogFailure("FWUpdate", "Failed to send the firmware file", r);
    return frame::Finish(io, cmd, r, reply, hs, hr);
}

VTRESULT PrtCommonCmdParseAndSetting(CHandlerIo& io, std::string& reply) {
    frame::Enter("PrtCommonCmdParseAndSetting");
    const std::string cmd = io.Value("Cmd");
    const std::string prtCmd = Present(io.Value("PrtCmd"));
    const std::string mode = io.Value("Mode");
    CThreadParam* thread = nullptr;
    VTRESULT r = io.CommFieldCheck(1, reply, &thread);
    if (r != 0) {
        // No detail of its own: the line carries the code's text.
        frame::LogFailure("PrtCommonCmdParseAndSetting", Fun_GetErrorInfo(VTResultCode(r)).c_str(), r);
        return frame::Finish(io, cmd, r, reply);
    }
    std::string detail;
    CVTCmd* found = nullptr;
    if (prtCmd.empty()) {
        detail = "Json key [PrtCmd] is empty";
        r = VTMakeSysResult(10102);
    } else if (!(found = FindPrtCmd(thread, prtCmd + (mode == "1" ? "_1" : "_0"), 1))) {
        detail = VTFormatString("Cannot find <%s> command", prtCmd.c_str());
        r = VTMakeSysResult(10602);
    }
    if (found && mode == "1") {
        // The values of the write form in the command's byte form; nothing
        // is sent.
        CustomDataList values;
        for (auto& field : found->m_vtFields) {
            if (!field || field->m_sFillName.empty() || field->m_sFillName == "DataLen") continue;
            int32_t type = -1;
            const std::string v = io.Value("Settings|" + field->m_sFillName, &type);
            if (type < 0 || (type != 2 && v.empty())) continue;
            const int kind = type == 0 || type == 1 ? type : type == 2 ? 2 : 3;
            if (CCustomData* item = field->CreateCustomData(v, kind)) values.push_back(item);
        }
        FreeCustomDataList(values);
    }
    if (r != 0) {
        VTSetDetailMsg(detail.c_str());
        frame::LogFailure("PrtCommonCmdParseAndSetting", detail.c_str(), r);
    }
    return frame::Finish(io, cmd, r, reply);
}

}  // namespace vtpq5x
