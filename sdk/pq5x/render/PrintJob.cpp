// The PrintCard and RibbonErase jobs: request checks, canvases, drawing,
// regions, commit, algorithms, white edges, rotation, panels, frames and the
// card moves around the print; every job ends by handing its canvases to the
// saved-job queue and replying.
#include <cmath>
#include <set>
#include <string>

#include "io/CmdDataField.h"
#include "io/VTCmd.h"
#include "render/PrintJob.h"
#include "render/VTPrtDraw.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

// A private copy of a command with another command code: the T710 erase
// frames carry 1B 44 20 00, and the shared table stays as it is.
std::unique_ptr<CVTCmd> CloneWithCode(const CVTCmd& cmd, const std::string& code) {
    auto c = std::make_unique<CVTCmd>();
    c->m_bUseHeader = cmd.m_bUseHeader;
    c->m_sName = cmd.m_sName;
    c->m_sAnswerLen = cmd.m_sAnswerLen;
    c->m_sCode = code;
    c->m_pHeader = cmd.m_pHeader;
    c->m_bOwnHeader = false;
    for (const auto& f : cmd.m_vtFields) c->m_vtFields.push_back(std::make_unique<CCmdDataField>(*f));
    return c;
}

bool IsRetransfer(const std::string& series) { return series == "T710" || series == "VQ4100"; }

class CJob {
public:
    CJob(CPrintIo& io, bool erase) : m_io(io), m_req(io.Request()), m_erase(erase) {}
    VTRESULT Run(std::string& reply);

private:
    // Steps up to the end of the job; a result that is not 0 ends it.
    VTRESULT Steps(bool* noReply);
    VTRESULT Refuse(uint32_t code, const std::string& message, bool withSysErr = true) {
        m_message = message;
        return withSysErr ? VTMakeSysResult(code) : VTMakeResult(code);
    }

    CPrintIo& m_io;
    const CReqDoc& m_req;
    const bool m_erase;
    const char* m_name() const { return m_erase ? "RibbonErase" : "PrintCard"; }
    CThreadParam* m_thread = nullptr;
    std::string m_cmd, m_action, m_hexSrc, m_hexRev, m_localImg, m_message;
    SendItems m_items;
    std::unique_ptr<CFilmFactory> m_factory;
    std::unique_ptr<CFilmParam> m_param;
};

VTRESULT CJob::Steps(bool* noReply) {
    m_cmd = m_req.Value("Cmd");
    m_thread = GetTlsThreadParam(1);
    if (!m_thread) return Refuse(10306, "GetTlsThreadParam is NULL");
    CThreadParam* t = m_thread;
    t->ClearCanvas();
    t->m_pDrawContext.reset();
    // A job starts from the context's defaults: one full-card image or one K
    // slice of an earlier job must not change this one.
    t->m_fixWhiteEdge = 1;
    t->m_sliceScales.clear();
    t->m_kPanel = 0;

    m_action = m_req.Value("Action");
    if (m_action.empty()) m_action = "ToPrinter";
    if (m_action != "ToPrinter" && m_action != "ToPrnFile" && m_action != "DrawOnly")
        return Refuse(10102, VTFormatString("Json key [Action:%s] is wrongful", m_action.c_str()));
    const bool drawOnly = m_action == "DrawOnly";
    if (!drawOnly) {
        if (VTRESULT r = CheckThreadPrinter(std::string())) {
            m_message = "IsPrtConnection Fail";
            return r;
        }
        if (VTRESULT r = CheckPrtStatusOK(t, &m_hexSrc, &m_hexRev, 1)) return r;
        m_hexSrc.clear();
        m_hexRev.clear();
    }
    const std::string series = t->GetPrtSeries();

    std::string orientation = m_req.Value("Orientation");
    const std::string rotate = m_req.Value("Rotate");
    const std::string colorSplit = m_req.Value("RibbonEdit|RibbonFilm|ColorSplit");
    const std::string dataCompress = m_req.Value("RibbonEdit|RibbonFilm|DataCompress");
    const std::string filmText = m_req.Value("RibbonEdit|RibbonFilm|FilmOffset");
    double film = filmText.empty() ? 0.0 : std::strtod(filmText.c_str(), nullptr);
    if (film < 0 || film > 42.8 || std::isnan(film))
        return Refuse(10405,
                      VTFormatString("Parameter[RibbonEdit.RibbonFilm.FilmOffset] [%.2f] is out of range[0,42.8]", film));
    const std::string imageText = m_req.Value("RibbonEdit|RibbonFilm|ImageOffset");
    double image = imageText.empty() ? 0.0 : std::strtod(imageText.c_str(), nullptr);
    if (image < 0 || image > 42.8 || std::isnan(image))
        return Refuse(10405, VTFormatString("Parameter[RibbonEdit.RibbonFilm.ImageOffset] [%.2f] is out of range[0,42.8]",
                                            image));
    const std::string tm = m_req.Value("RibbonEdit|RibbonFilm|TransferMode");
    const int32_t transferMode = m_erase ? 0 : tm == "1" ? 1 : tm == "2" ? 2 : 0;
    if (!m_erase && IsRetransfer(series) && !filmText.empty()) {
        film += 1.9;
        image += 1.9;
    }
    bool eraseFlag = false;
    if (!m_erase) {
        std::string e = m_req.Value("RibbonEdit|RibbonFilm|EraseMode");
        if (e.empty()) e = m_req.Value("RibbonEdit|RibbonFilm|EraseK");
        eraseFlag = e == "1";
    }
    if (IsValueOutOfRange(51, rotate, "Rotate")) {
        VT_LOG_ERROR_CODE("Key Value Out of Range", VTMakeResult(10700));
        *noReply = true;
        return VTMakeResult(10700);
    }
    int32_t syncType = 0, timeout = 0;
    if (!m_erase) {
        syncType = VTStrToInt(m_req.Value("SyncType"), 0);
        timeout = VTStrToInt(m_req.Value("Timeout"), 0);
    }
    if (!orientation.empty() && IsValueOutOfRange(17, orientation, "Orientation"))
        return Refuse(10700, "Parameter[Orientation] Key Value Out of Range");
    if (orientation.empty()) orientation = "landscape";
    if (IsValueOutOfRange(0, colorSplit, "ColorSplit") || IsValueOutOfRange(0, dataCompress, "DataCompress"))
        return Refuse(10700, "Parameter[Rotate, ColorSplit, DataCompress] Key Value Out of Range");
    const int32_t portrait = orientation == "portrait" ? 1 : 0;
    InitCanvasDefaultParam(t, portrait);
    int32_t eraseMode = 0;
    if (m_erase) {
        const std::string e = m_req.Value("RibbonEdit|RibbonFilm|EraseMode");
        eraseMode = e.empty() ? 1 : VTStrToInt(e);
    }

    {
        auto owned = std::make_unique<DrawContext>();
        t->SetDrawContext(std::move(owned), 0, g_commData ? g_commData->m_disable32BitBmpAlpha : 0);
    }
    auto* draw = static_cast<DrawContext*>(t->m_pDrawContext.get());
    if (!draw) {
        VT_LOG_ALLOC_FAILED();
        return VTMakeResult(101);
    }
    ReqDocs canvases;
    m_req.Items("RibbonEdit|CanvasCreation", canvases);
    if (canvases.empty())
        return Refuse(10406, "No available canvas ID is found. Please check the field 'CanvasCreation'");
    if (!m_erase) {
        const RibbonConfig cfg = m_io.Ribbons();
        if (VTRESULT r = FunCheckSlice(t, canvases, cfg.slices)) return r;
    }
    if (VTRESULT r = FunCreateCanvas(t, draw, canvases)) return r;
    ReqDocs elements;
    m_req.Items("RibbonEdit|Draw", elements);
    if (elements.empty()) return Refuse(10400, "RibbonEdit has no elements");
    if (VTRESULT r = FunDrawElements(t, draw, elements)) return r;
    std::vector<void*> handles;
    {
        VTMutexLock lock(t->m_lock);
        for (const auto& s : t->m_slices) handles.push_back(s->canvas);
    }
    if (handles.empty()) return Refuse(10403, "The number of painted canvases is zero");
    ReqDocs regions;
    m_req.Items("RibbonEdit|Rgn", regions);
    if (!regions.empty()) {
        if (VTRESULT r = FunRgnSettings(t, draw, regions)) return r;
    }
    for (void* h : handles)
        if (VTRESULT r = draw->CommitCanvas(h)) return r;
    ReqDocs algorithms;
    m_req.Items("RibbonEdit|ImgAlgorithm", algorithms);
    if (!algorithms.empty()) {
        if (VTRESULT r = FunCanvasAlgorithm(t, draw, algorithms)) return r;
    }
    if (g_commData && (m_erase || t->m_fixWhiteEdge == 1)) {
        const CPrtFunCommData& c = *g_commData;
        VTRESULT r = 0;
        if (portrait == 1 && !m_erase)
            r = t->FixWhiteEdge(c.m_wlIsOpen, c.m_wlTop, c.m_wlDown, c.m_wlLeft, c.m_wlRight);
        else
            r = t->FixWhiteEdge(c.m_wlIsOpen, c.m_wlLeft, c.m_wlRight, c.m_wlTop, c.m_wlDown);
        if (r) return r;
    }
    const double angle = VTStrToDouble(rotate, 0.0);
    if (std::fabs(angle) > 0.000001) {
        if (VTRESULT r = t->CanvasRotate(angle, m_erase)) return r;
    }
    if (portrait == 1) {
        if (VTRESULT r = t->CanvasRotate(-90.0, false)) return r;
    }
    t->GetJobTag();
    if (drawOnly) {
        // Heating panels (overlay and the like) print clear: the preview shows
        // the face beneath them.
        std::set<std::string> clear;
        for (const SliceEntry& e : m_io.Ribbons().slices)
            if (e.value != 0) clear.insert(e.id);
        return t->MergeCanvas(m_localImg, clear);
    }

    int32_t ribbonType = 0;
    if (VTRESULT r = GetRibbonTypeByPrt(t, &ribbonType, &m_hexSrc, &m_hexRev)) return r;
    if (!m_erase) t->m_ribbonType = ribbonType;
    m_hexSrc.clear();
    m_hexRev.clear();
    m_factory = std::make_unique<CFilmFactory>();
    m_param = std::make_unique<CFilmParam>();
    m_param->ribbonType = ribbonType;
    m_param->colorSplit = colorSplit == "1" ? 1 : 0;
    m_param->dataCompress = dataCompress == "1" ? 1 : 0;
    m_param->filmOffset = film;
    m_param->imageOffset = image;
    m_param->eraseValue = m_erase ? eraseMode : (eraseFlag ? 1 : 0);
    if (VTRESULT r = m_factory->SetFilmRibbonInfo(t, m_param.get(), m_io.Ribbons())) return r;
    if (m_erase) {
        for (const char* id : {"Y", "M", "C", "K"}) m_factory->RenamePanel(id, std::string("Erase") + id);
    }
    if (VTRESULT r = m_factory->MakeColorData(t)) return r;
    CVTCmd* cmd = FindPrtCmd(t, m_name(), 1);
    if (!cmd) return Refuse(10602, VTFormatString("Cannot find the <%s> command.", m_name()));
    if (m_action == "ToPrnFile") {
        if (VTRESULT r = FunGetSendData(t, m_name(), cmd, m_factory.get(), m_items)) return r;
        return CFilmFactory::SavePrnFile(&m_localImg, m_items, 0, nullptr, nullptr);
    }
    // ToPrinter
    std::unique_ptr<CVTCmd> eraseCmd;
    bool check = true;
    if (series == "T710" && (m_erase ? eraseMode != 0 : eraseFlag)) {
        eraseCmd = CloneWithCode(*cmd, "1B442000");
        cmd = eraseCmd.get();
        check = false;
    }
    if (VTRESULT r = FunGetSendData(t, m_name(), cmd, m_factory.get(), m_items)) return r;
    const bool retransfer = !m_erase && IsRetransfer(series);
    if (retransfer && transferMode == 1) {
        if (VTRESULT r = EmptyTransfer(t, &m_hexSrc, &m_hexRev)) return r;
        if (VTRESULT r = MoveCardToPrnPos(t, &m_hexSrc, &m_hexRev)) return r;
    }
    if (VTRESULT r = FunSendDataToPrint(t, cmd, m_items, m_erase ? nullptr : &canvases, check, &m_hexSrc, &m_hexRev))
        return r;
    if (retransfer) {
        if (VTRESULT r = FunGenerateCmdSendToPrt(t, nullptr, "PrtTransfer", &m_hexSrc, &m_hexRev, 1, 0)) return r;
        if (transferMode == 2) {
            if (VTRESULT r = MoveCardToPrnPos(t, &m_hexSrc, &m_hexRev)) return r;
            if (VTRESULT r = EmptyTransfer(t, &m_hexSrc, &m_hexRev)) return r;
        }
    }
    if (!m_erase && syncType != 0) {
        const VTRESULT r = series == "VQ4100" ? T710VxSyncWait(t, &m_hexSrc, &m_hexRev, 1, 0, timeout)
                                              : SyncWait(t, &m_hexSrc, &m_hexRev, 1, 0, timeout);
        if (r) return r;
    }
    m_hexSrc.clear();
    m_hexRev.clear();
    return 0;
}

VTRESULT CJob::Run(std::string& reply) {
    VTLogStackHelper scope(VT_LOG_LEVEL_DEBUG, m_name());
    scope.Enter();
    bool noReply = false;
    const VTRESULT r = Steps(&noReply);
    scope.SetResult(r);
    if (noReply) return r;
    SaveTmpImgAndPrnData(m_thread, m_items);
    m_items.clear();
    m_factory.reset();
    m_param.reset();
    if (r != 0) {
        if (!m_message.empty()) VTSetThreadDetailMsg(m_message.c_str(), VTGetThreadId());
        VT_LOG_ERROR_CODE(m_message.c_str(), r);
    }
    m_io.BuildReply(m_cmd, Fun_GetErrorInfo(VTResultCode(r)), m_hexSrc, m_hexRev);
    m_io.Set("RtnDetail|LocalImg", m_localImg);
    reply = m_io.Text();
    return r;
}

}  // namespace

VTRESULT PrintCard(CPrintIo& io, std::string& reply) {
    CJob job(io, false);
    return job.Run(reply);
}

VTRESULT RibbonErase(CPrintIo& io, std::string& reply) {
    CJob job(io, true);
    return job.Run(reply);
}

}  // namespace vtpq5x
