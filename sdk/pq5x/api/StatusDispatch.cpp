// The status, information and maintenance handlers behind the JSON groups:
// they see the request and the reply document through CHandlerIo.
#include <memory>
#include <vector>

#include "api/JsonDoc.h"
#include "api/PrtFun.h"
#include "status/HandlerIo.h"

namespace vtpq5x {

namespace {

class CJsonHandlerIo : public CHandlerIo {
public:
    explicit CJsonHandlerIo(CJsonDoc& request) : m_request(request) {}
    std::string Value(const std::string& path) const override { return m_request.GetValue(path); }
    std::string Value(const std::string& path, int32_t* type) const override {
        return m_request.GetValue(path, type);
    }
    VTRESULT CommFieldCheck(int32_t checkMode, std::string& reply, CThreadParam** thread) override {
        return VTCommFieldCheck(checkMode, m_request, reply, thread);
    }
    void BuildReply(const std::string& cmd, const std::string& result, const std::string& hexSrc,
                    const std::string& hexRev) override {
        m_reply.BuildReply(cmd, result, hexSrc, hexRev);
    }
    void Set(const std::string& path, const std::string& value) override { m_reply.SetValue(0, path, value); }
    std::string Text() override { return api::ReplyText(m_reply); }

    std::unique_ptr<CHandlerIo> Nested(const std::string& requestText) override;
    void SetRequestValue(const std::string& path, const std::string& value, bool list) override {
        m_request.SetValue(0, path, value, list);
    }
    std::string ReplyValue(const std::string& replyText, const std::string& path) const override {
        CJsonDoc doc;
        return doc.Parse(replyText) ? doc.GetValue(path) : std::string();
    }
    std::string Recast(const std::string& replyText, const std::string& cmd) const override {
        CJsonDoc doc;
        if (!doc.Parse(replyText)) return replyText;
        doc.SetValue(0, "Cmd", cmd);
        return api::ReplyText(doc);
    }
    std::vector<std::string> Items(const std::string& path) const override {
        std::vector<CJsonDoc*> docs;
        m_request.GetItem(path, docs);
        std::vector<std::string> out;
        for (CJsonDoc* d : docs) out.push_back(d ? d->GetValue("") : std::string());
        FreeJsonDocs(docs);
        return out;
    }
    void Append(const std::string& path, const std::string& objectText) override {
        m_reply.SetValue(0, path, objectText, true);
    }
    std::string RibbonName(int32_t type) const override { return GetRibbonNameByType(type); }
    std::string FilmDesc(int32_t type) const override { return GetFilmDescByType(type); }

private:
    CJsonDoc& m_request;
    CJsonDoc m_reply;
};

// A nested call owns its request document.
class COwnedHandlerIo : public CJsonHandlerIo {
public:
    explicit COwnedHandlerIo(std::unique_ptr<CJsonDoc> doc) : CJsonHandlerIo(*doc), m_doc(std::move(doc)) {}

private:
    std::unique_ptr<CJsonDoc> m_doc;
};

std::unique_ptr<CHandlerIo> CJsonHandlerIo::Nested(const std::string& requestText) {
    auto doc = std::make_unique<CJsonDoc>();
    doc->Parse(requestText);
    return std::make_unique<COwnedHandlerIo>(std::move(doc));
}

}  // namespace

VTRESULT ExecuteStatusGroup(int32_t group, CJsonDoc& request, std::string& reply) {
    StatusHandler fn = FindStatusHandler(group, request.GetValue("Cmd"));
    if (!fn) return 0;
    CJsonHandlerIo io(request);
    return fn(io, reply);
}

}  // namespace vtpq5x
