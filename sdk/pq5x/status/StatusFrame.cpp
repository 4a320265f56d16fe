#include "status/StatusFrame.h"

#include "runtime/VTLog.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {
namespace frame {

void Enter(const char* handler) { VTLogDebug("", handler, -1, "()"); }

VTRESULT Finish(CHandlerIo& io, const std::string& cmd, VTRESULT r, std::string& reply, const std::string& hexSrc,
                const std::string& hexRev) {
    io.BuildReply(cmd, Fun_GetErrorInfo(VTResultCode(r)), r != 0 ? hexSrc : std::string(),
                  r != 0 ? hexRev : std::string());
    reply = io.Text();
    return r;
}

void LogFailure(const char* handler, const char* message, VTRESULT r) {
    VTLogError("VTPQ5xFun", handler, __LINE__, "%s [SysErr:%d ErrCode:%d]", message,
               static_cast<int>(VTResultSysErr(r)), static_cast<int>(VTResultCode(r)));
}

}  // namespace frame
}  // namespace vtpq5x
