// The draw and print groups of the JSON entry: the print handlers see the
// request, the reply document and the ribbon configuration through CPrintIo.
#include "api/JsonDoc.h"
#include "api/PrtFun.h"
#include "render/PrintJob.h"

namespace vtpq5x {

namespace {

class CJsonReqDoc : public CReqDoc {
public:
    explicit CJsonReqDoc(const CJsonDoc& doc) : m_doc(doc) {}
    std::string Value(const std::string& path) const override {
        const std::string v = m_doc.GetValue(path);
        return v == VT_JSON_NOT_ITEM ? std::string() : v;
    }
    void Items(const std::string& path, ReqDocs& out) const override;

private:
    const CJsonDoc& m_doc;
};

// A list element: owns its parsed copy.
class COwnedReqDoc : public CJsonReqDoc {
public:
    explicit COwnedReqDoc(std::unique_ptr<CJsonDoc> doc) : CJsonReqDoc(*doc), m_owned(std::move(doc)) {}

private:
    std::unique_ptr<CJsonDoc> m_owned;
};

void CJsonReqDoc::Items(const std::string& path, ReqDocs& out) const {
    std::vector<CJsonDoc*> list;
    m_doc.GetItem(path, list);
    for (CJsonDoc* d : list) out.push_back(std::make_unique<COwnedReqDoc>(std::unique_ptr<CJsonDoc>(d)));
}

class CJsonPrintIo : public CPrintIo {
public:
    explicit CJsonPrintIo(CJsonDoc& request) : m_request(request) {}
    const CReqDoc& Request() const override { return m_request; }
    void BuildReply(const std::string& cmd, const std::string& result, const std::string& hexSrc,
                    const std::string& hexRev) override {
        m_reply.BuildReply(cmd, result, hexSrc, hexRev);
    }
    void Set(const std::string& path, const std::string& value) override { m_reply.SetValue(0, path, value); }
    std::string Text() override { return api::ReplyText(m_reply); }
    RibbonConfig Ribbons() const override {
        RibbonConfig c;
        for (const RibbonTypeRow& r : VTRibbonTypeTable())
            c.ribbons.push_back({r.id, r.Serial, r.RbnElement, r.HalfMove, r.RibbonRatio});
        for (const SliceRow& s : VTSliceTable()) c.slices.push_back({s.id, s.name, s.number});
        return c;
    }

private:
    CJsonReqDoc m_request;
    CJsonDoc m_reply;
};

}  // namespace

VTRESULT ExecuteDrawCmd(CJsonDoc& request, std::string& reply) {
    if (request.GetValue("Cmd") != "DrawText_SetFont") return 0;
    CJsonPrintIo io(request);
    return DrawText_SetFont(io, reply);
}

VTRESULT ExecutePrintCmd(CJsonDoc& request, std::string& reply) {
    const std::string cmd = request.GetValue("Cmd");
    if (cmd != "PrintCard" && cmd != "RibbonErase") return 0;
    CJsonPrintIo io(request);
    return cmd == "PrintCard" ? PrintCard(io, reply) : RibbonErase(io, reply);
}

}  // namespace vtpq5x
