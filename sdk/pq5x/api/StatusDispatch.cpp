// The status, information and maintenance handlers behind the JSON groups:
// they see the request and the reply document through CHandlerIo.
#include "api/JsonDoc.h"
#include "api/PrtFun.h"
#include "status/HandlerIo.h"

namespace vtpq5x {

namespace {

class CJsonHandlerIo : public CHandlerIo {
public:
    explicit CJsonHandlerIo(CJsonDoc& request) : m_request(request) {}
    std::string Value(const std::string& path) const override { return m_request.GetValue(path); }
    VTRESULT CommFieldCheck(int32_t checkMode, std::string& reply, CThreadParam** thread) override {
        return VTCommFieldCheck(checkMode, m_request, reply, thread);
    }
    void BuildReply(const std::string& cmd, const std::string& result, const std::string& hexSrc,
                    const std::string& hexRev) override {
        m_reply.BuildReply(cmd, result, hexSrc, hexRev);
    }
    void Set(const std::string& path, const std::string& value) override { m_reply.SetValue(0, path, value); }
    std::string Text() override { return api::ReplyText(m_reply); }

private:
    CJsonDoc& m_request;
    CJsonDoc m_reply;
};

}  // namespace

VTRESULT ExecuteStatusGroup(int32_t group, CJsonDoc& request, std::string& reply) {
    StatusHandler fn = FindStatusHandler(group, request.GetValue("Cmd"));
    if (!fn) return 0;
    CJsonHandlerIo io(request);
    return fn(io, reply);
}

}  // namespace vtpq5x
