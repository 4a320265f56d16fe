#include "render/T710CardFilm.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include "render/T710CanvasEngine.h"
#include "render/T710CardPlanes.h"
#include "render/T710FilmParts.h"
#include "render/T710PlaneOutput.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"

namespace t710 {
namespace VTDRAW {
namespace card {

namespace {

int NoExchange(const void*, int, void*, int, int* outLen, int* written) {
    if (outLen) *outLen = 0;
    if (written) *written = 0;
    return kJobNoImplement;
}
std::atomic<CardExchangeFn> g_exchange{&NoExchange};

constexpr int kReplyBytes = 8;

// VTPortWriteAndReadEx: one exchange with an 8-byte reply, one log line with
// the bytes written and read. The reply and its length go to the caller that
// asks for them.
int ExchangeEx(const void* in, int inLen, const char* what, uint8_t* answer = nullptr, int* answerLen = nullptr) {
    uint8_t reply[kReplyBytes] = {};
    int got = -1, written = 0;
    const int code = g_exchange.load()(in, inLen, reply, sizeof reply, &got, &written);
    if (answer) std::memcpy(answer, reply, sizeof reply);
    if (answerLen) *answerLen = got;
    if (written < inLen)
        PrtLogPrintf(kLogError, "%s:[ActuallyWriteLen:%d; ActuallyReadBytes:%d]", "LVL_ERROR", written, got);
    else
        PrtLogPrintf(kLogInfo, "%s:[ActuallyWriteLen:%d; ActuallyReadBytes:%d]", "LVL_INFO", written, got);
    (void)what;
    return code;
}

ImgUtilJobParam* Job() { return GetCardJobParam(); }
int SideOf(const ImgUtilJobParam* job) { return job && job->side ? 1 : 0; }

const char kNullImages[] = "CxImagefront\xBB\xF2\xD5\xDF" "maskImgfront\xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5";

bool SidesValid(Img* fc, Img* fm, Img* bc, Img* bm) { return fc && fm && (!bc || bm); }

}  // namespace

CardExchangeFn SetCardExchange(CardExchangeFn fn) { return g_exchange.exchange(fn ? fn : &NoExchange); }

FilmFactory::FilmFactory() = default;

FilmFactory::~FilmFactory() {
    if (ImgUtilJobParam* job = GetTLSImgUtil(true)) ClearJobRegions(*job);
}

std::vector<uint8_t> FilmFactory::MakeHead(const char* name, uint32_t count, int lines, uint8_t marker,
                                           int remainder) const {
    return PlaneHead(name, count, kPlaneBytes, lines, marker, remainder);
}

std::vector<uint8_t> FilmFactory::MakeRegion(uint8_t cmd, int first, int second, int lines, int mode) const {
    return RegionCommand(cmd, first, second, kPlaneBytes, lines, mode);
}

int FilmFactory::PrepareYmcHead() {
    T710OpFrame frame("FilmFactory::PrepareYmcHead");
    if (frame.status() != 0) return frame.status();
    ImgUtilJobParam* job = Job();
    if (!job) return PrtLogFail(kJobNoSettings, "");
    const ImgUtilJobParam::CardSide& s = job->card[SideOf(job)];
    const uint32_t count = static_cast<uint32_t>(s.colourLines) * kPlaneBytes + 24;
    m_yHead = MakeHead("Yellow", count, s.colourLines, m_colourTwoBlack, s.halfRemainder);
    m_mHead = MakeHead("Magenta", count, s.colourLines, m_colourTwoBlack, s.halfRemainder);
    m_cHead = MakeHead("Cyan", count, s.colourLines, m_colourTwoBlack, s.halfRemainder);
    return PrtLogFail(0, "");
}

int FilmFactory::PrepareKHead() {
    T710OpFrame frame("FilmFactory::PrepareKHead");
    if (frame.status() != 0) return frame.status();
    ImgUtilJobParam* job = Job();
    if (!job) return PrtLogFail(kJobNoSettings, "");
    const ImgUtilJobParam::CardSide& s = job->card[SideOf(job)];
    const uint32_t count = s.blackDataMode == 1 ? 666520u : s.blackDataMode == 2 ? 1333016u : s.blackDataMode == 4 ? 2666008u : 0u;
    m_kHead = MakeHead(m_kName, count, s.blackLines, m_blackTwoBlack, 0);
    return PrtLogFail(0, "");
}

int FilmFactory::PrepareOHead() {
    T710OpFrame frame("FilmFactory::PrepareOHead");
    if (frame.status() != 0) return frame.status();
    if (!Job()) return PrtLogFail(kJobNoSettings, "");
    m_oHead = MakeHead(m_oName, 666520u, kPlaneLines, 0, 0);
    return PrtLogFail(0, "");
}

int FilmFactory::PrepareYmcRgnCmd() {
    ImgUtilJobParam* job = Job();
    if (!job) return kJobNoSettings;
    const ImgUtilJobParam::CardSide& s = job->card[SideOf(job)];
    m_ymcRgn = MakeRegion(0x43, s.colourRegionFirst, 0, s.colourRegionLines, s.colourRegionMode);
    return 0;
}

int FilmFactory::PrepareKRgnCmd() {
    ImgUtilJobParam* job = Job();
    if (!job) return kJobNoSettings;
    const ImgUtilJobParam::CardSide& s = job->card[SideOf(job)];
    m_kRgn = MakeRegion(0x4D, 0, 0, s.blackRegionLines, s.blackRegionMode);
    return 0;
}

int FilmFactory::PrepareORgnCmd() {
    m_oRgn = MakeRegion(0x4B, 0, 0, kPlaneLines, 1);
    return 0;
}

int FilmFactory::FillYmcInsData(Img* colour) {
    T710OpFrame frame("FilmFactory::FillYmcInsData");
    if (frame.status() != 0) return frame.status();
    VTDirectDrawEngine* e = GetTLSEngine(true);
    if (!e) return PrtLogFail(kJobNoDrawObject, "");
    ImgUtilJobParam* job = Job();
    if (!job) return PrtLogFail(kJobNoSettings, "");
    bool c = true, k = true;
    if (colour) e->getCurrentColorAndKCondition(colour, nullptr, c, k);
    if (!colour || !c) {
        m_planes.yellow.clear();
        m_planes.magenta.clear();
        m_planes.cyan.clear();
        return PrtLogFail(0, "");
    }
    const int side = SideOf(job);
    const ImgUtilJobParam::CardSide& s = job->card[side];
    if (s.colourDataMode != 1 && s.colourDataMode != 2) return PrtLogFail(kJobNoImplement, "");
    const uint8_t init = ColourInitValue(*job, side);
    const size_t n = static_cast<size_t>(s.colourLines) * kPlaneBytes + kPlaneHead;
    std::vector<uint8_t> y(n, init), m(n, init), cy(n, init);
    std::memcpy(y.data(), m_yHead.data(), kPlaneHead);
    std::memcpy(m.data(), m_mHead.data(), kPlaneHead);
    std::memcpy(cy.data(), m_cHead.data(), kPlaneHead);
    const bool cut = RibbonSpePrint() == 1 && (job->ribbonType == 13 || job->ribbonType == 4);
    LineRange range;
    if (int r = card::ParseCxImage2YmcData(*colour, PanelPlanes::Body(y), PanelPlanes::Body(m), PanelPlanes::Body(cy), *job,
                                     job->ribbonType == 13 || job->ribbonType == 4, range))
        return PrtLogFail(r, "");
    if (cut && range.lineCount > 0) {
        const int N = job->card[0].colourLines * (job->ribbonType == 13 ? 2 : 1);
        const int rem = N - job->halfPanelOffset * job->card[0].colourDataMode - range.firstLine - range.lineCount;
        CutPlane(y, range, rem);
        CutPlane(m, range, rem);
        CutPlane(cy, range, rem);
    }
    m_planes.yellow = std::move(y);
    m_planes.magenta = std::move(m);
    m_planes.cyan = std::move(cy);
    return PrtLogFail(0, "");
}

int FilmFactory::FillKInsData(Img* mask) {
    T710OpFrame frame("FilmFactory::FillKInsData");
    if (frame.status() != 0) return frame.status();
    VTDirectDrawEngine* e = GetTLSEngine(true);
    if (!e) return PrtLogFail(kJobNoDrawObject, "");
    ImgUtilJobParam* job = Job();
    if (!job) return PrtLogFail(kJobNoSettings, "");
    bool c = true, k = true;
    if (mask) e->getCurrentColorAndKCondition(nullptr, mask, c, k);
    if (!mask || !k) {
        m_planes.black.clear();
        return PrtLogFail(0, "");
    }
    const int side = SideOf(job);
    const ImgUtilJobParam::CardSide& s = job->card[side];
    if (s.blackDataMode != 1 && s.blackDataMode != 2 && s.blackDataMode != 4) return PrtLogFail(kJobNoImplement, "");
    std::vector<uint8_t> plane(static_cast<size_t>(s.blackLines) * kPlaneBytes + kPlaneHead, BlackInitValue(*job, side));
    std::memcpy(plane.data(), m_kHead.data(), kPlaneHead);
    LineRange range;
    if (int r = card::ParseMaskView2KData(*mask, PanelPlanes::Body(plane), *job, job->ribbonType == 10, range))
        return PrtLogFail(r, "");
    if (RibbonSpePrint() == 1 && job->ribbonType == 10 && range.lineCount > 0)
        CutPlane(plane, range, job->card[0].blackLines - range.firstLine - range.lineCount);
    m_planes.black = std::move(plane);
    return PrtLogFail(0, "");
}

int FilmFactory::FillOInsData() {
    T710OpFrame frame("FilmFactory::FillOInsData");
    if (frame.status() != 0) return frame.status();
    ImgUtilJobParam* job = Job();
    if (!job) return PrtLogFail(kJobNoSettings, "");
    const int side = SideOf(job);
    const bool erase = job->overlayErase[side] != 0;
    const uint8_t value = static_cast<uint8_t>(job->overlayValue & 0xFF);
    std::vector<uint8_t> plane(static_cast<size_t>(kPlaneLines) * kPlaneBytes + kPlaneHead, erase ? value : 0);
    std::memcpy(plane.data(), m_oHead.data(), kPlaneHead);
    for (const PrintRegion& r : job->overlayRegions[side])
        FillRegion(PanelPlanes::Body(plane), kPlaneLines, kPlaneBytes, r, erase ? 0 : value);
    m_planes.overlay = std::move(plane);
    return PrtLogFail(0, "");
}

int FilmFactory::SendRegion(const std::vector<uint8_t>& cmd) {
    if (cmd.empty()) return 0;
    return ExchangeEx(cmd.data(), static_cast<int>(cmd.size()), "RgnCmd");
}

int FilmFactory::SendPlane(std::vector<uint8_t>& plane, uint32_t bit, bool second, const char* letter, bool dump) {
    std::vector<uint8_t> packed;
    const std::vector<uint8_t>* buf = &plane;
    if (SharedEngineConfig().compressPanels && CompressPlane(plane, packed) == 0) buf = &packed;
    if (int r = ExchangeEx(buf->data(), static_cast<int>(buf->size()), letter)) return r;
    m_steps[m_side * 2 + (second ? 1 : 0)] |= bit;
    // "正面发完?颜色数据" / "背面发完?颜色数据"
    char line[64];
    std::snprintf(line, sizeof line, "%s\xB7\xA2\xCD\xEA%s\xD1\xD5\xC9\xAB\xCA\xFD\xBE\xDD",
                  m_side ? "\xB1\xB3\xC3\xE6" : "\xD5\xFD\xC3\xE6", letter);
    PrtLogPrintf(kLogInfo, "%s", line);
    if (dump)
        if (int r = PrnOutput(buf->data(), buf->size(), false)) return r;
    return 0;
}

int FilmFactory::SendYmcData() {
    T710OpFrame frame("FilmFactory::SendYmcData");
    if (frame.status() != 0) return frame.status();
    if (m_planes.yellow.empty()) return PrtLogFail(0, "");
    if (int r = SendRegion(m_ymcRgn)) return PrtLogFail(r, "");
    if (int r = SendPlane(m_planes.yellow, kStepY, false, "Y", true)) return PrtLogFail(r, "");
    if (int r = SendPlane(m_planes.magenta, kStepM, false, "M", true)) return PrtLogFail(r, "");
    if (int r = SendPlane(m_planes.cyan, kStepC, false, "C", true)) return PrtLogFail(r, "");
    return PrtLogFail(0, "");
}

int FilmFactory::SendKData() {
    T710OpFrame frame("FilmFactory::SendKData");
    if (frame.status() != 0) return frame.status();
    if (m_planes.black.empty()) return PrtLogFail(0, "");
    if (int r = SendRegion(m_kRgn)) return PrtLogFail(r, "");
    return PrtLogFail(SendPlane(m_planes.black, kStepK, false, "K", true), "");
}

int FilmFactory::SendOData() {
    T710OpFrame frame("FilmFactory::SendOData");
    if (frame.status() != 0) return frame.status();
    if (int r = SendRegion(m_oRgn)) return PrtLogFail(r, "");
    return PrtLogFail(SendPlane(m_planes.overlay, kStepO, false, "O", false), "");
}

int FilmFactory::SendO2Data() {
    T710OpFrame frame("FilmFactory::SendO2Data");
    if (frame.status() != 0) return frame.status();
    if (int r = SendRegion(m_oRgn)) return PrtLogFail(r, "");
    return PrtLogFail(SendPlane(m_planes.overlay, kStepO, true, "O2", false), "");
}

int FilmFactory::BeginReversal() {
    T710OpFrame frame("FilmFactory::BeginReversal");
    if (frame.status() != 0) return frame.status();
    const uint8_t cmd[16] = {0x1B, 0x52, 0, 0, 0x08, 0, 0, 0};
    uint8_t reply[kReplyBytes] = {};
    int got = 0;
    int r = ExchangeEx(cmd, sizeof cmd, "Reversal", reply, &got);
    // Only the turn-over's own answer, whole, says the card was turned: the
    // back face on a card still front up would spoil it.
    if (r == 0) r = TurnOverCheck(reply, got);
    if (r == 0) m_side = 1;
    return PrtLogFail(r, "");
}

int FilmFactory::SetPrtProcStatus(uint32_t* front, uint32_t* back) {
    if (front) *front = m_steps[0];
    if (back) *back = m_steps[2];
    return 0;
}

int FilmFactory::SetPrtProcStatusEx(uint32_t* front, uint32_t* front2, uint32_t* back, uint32_t* back2) {
    if (front) *front = m_steps[0];
    if (front2) *front2 = m_steps[1];
    if (back) *back = m_steps[2];
    if (back2) *back2 = m_steps[3];
    return 0;
}

// ---------------------------------------------------------------- FilmK

int FilmK::procedure(Img*, Img* fm, Img*, Img* bm) {
    T710OpFrame frame("FilmK::procedure");
    if (frame.status() != 0) return frame.status();
    if (!fm) return PrtLogFail(kJobInvalidPointer, kNullImages);
    ImgUtilJobParam* job = Job();
    if (!job) return PrtLogFail(kJobNoSettings, "");
    Img* masks[2] = {fm, bm};
    for (int s = 0; s < 2 && masks[s]; ++s) {
        if (s == 1)
            if (int r = BeginReversal()) return PrtLogFail(r, "");
        job->side = static_cast<uint8_t>(s);
        if (int r = PrepareKHead()) return PrtLogFail(r, "");
        PrepareKRgnCmd();
        if (int r = FillKInsData(masks[s])) return PrtLogFail(r, "");
        if (int r = SendKData()) return PrtLogFail(r, "");
    }
    return PrtLogFail(0, "");
}

// ---------------------------------------------------------------- YMCK(O)

int FilmYMCK::printImage(Img* colour, Img* mask) {
    T710OpFrame frame("FilmYMCK::printImage");
    if (frame.status() != 0) return frame.status();
    if (int r = FillYmcInsData(colour)) return PrtLogFail(r, "");
    if (int r = SendYmcData()) return PrtLogFail(r, "");
    if (int r = FillKInsData(mask)) return PrtLogFail(r, "");
    return PrtLogFail(SendKData(), "");
}

int FilmYMCKO::PrepareHeads(bool colour, bool black) {
    if (colour)
        if (int r = PrepareYmcHead()) return r;
    if (black)
        if (int r = PrepareKHead()) return r;
    return 0;
}

int FilmYMCKO::PrepareRgnCmds(bool colour, bool black) {
    if (colour) PrepareYmcRgnCmd();
    if (black) PrepareKRgnCmd();
    return 0;
}

int FilmYMCKO::PrepareHeads(bool colour, bool black, bool overlay) {
    if (int r = PrepareHeads(colour, black)) return r;
    return overlay ? PrepareOHead() : 0;
}

int FilmYMCKO::PrepareRgnCmds(bool colour, bool black, bool overlay) {
    PrepareRgnCmds(colour, black);
    if (overlay) PrepareORgnCmd();
    return 0;
}

int FilmYMCKO::printImage(Img* colour, Img* mask) {
    T710OpFrame frame("FilmYMCKO::printImage");
    if (frame.status() != 0) return frame.status();
    if (int r = FilmYMCK::printImage(colour, mask)) return PrtLogFail(r, "");
    if (int r = FillOInsData()) return PrtLogFail(r, "");
    return PrtLogFail(SendOData(), "");
}

int FilmYMCKO::procedure(Img* fc, Img* fm, Img* bc, Img* bm) {
    T710OpFrame frame("FilmYMCKO::procedure");
    if (frame.status() != 0) return frame.status();
    if (!SidesValid(fc, fm, bc, bm)) return PrtLogFail(kJobInvalidPointer, kNullImages);
    ImgUtilJobParam* job = Job();
    if (!job) return PrtLogFail(kJobNoSettings, "");
    Img* sides[2][2] = {{fc, fm}, {bc, bm}};
    for (int s = 0; s < 2 && sides[s][0]; ++s) {
        if (s == 1)
            if (int r = BeginReversal()) return PrtLogFail(r, "");
        job->side = static_cast<uint8_t>(s);
        if (int r = PrepareHeads(true, true, true)) return PrtLogFail(r, "");
        PrepareRgnCmds(true, true, true);
        if (int r = printImage(sides[s][0], sides[s][1])) return PrtLogFail(r, "");
    }
    return PrtLogFail(0, "");
}

// ---------------------------------------------------------------- half panel

FilmHalfYMCKO::FilmHalfYMCKO() {
    ImgUtilJobParam* job = Job();
    if (!job) return;
    for (int s = 0; s < 2; ++s) {
        ImgUtilJobParam::CardSide& c = job->card[s];
        m_before[s][0] = c.colourLines;
        m_before[s][1] = c.colourRegionLines;
        m_before[s][2] = c.colourRegionFirst;
        m_remainder[s] = c.halfRemainder;
        c.colourLines /= 2;
        c.colourRegionLines /= 2;
        c.colourRegionFirst = job->halfPanelOffset;
        c.halfRemainder = m_before[s][1] / 2 - job->halfPanelOffset * c.colourDataMode;
    }
    m_applied = true;
}

FilmHalfYMCKO::~FilmHalfYMCKO() {
    ImgUtilJobParam* job = GetTLSImgUtil(true);
    if (!job || !m_applied) return;
    for (int s = 0; s < 2; ++s) {
        ImgUtilJobParam::CardSide& c = job->card[s];
        c.colourLines = m_before[s][0];
        c.colourRegionLines = m_before[s][1];
        c.colourRegionFirst = m_before[s][2];
        c.halfRemainder = m_remainder[s];
    }
}

// ---------------------------------------------------------------- YMCKOK

FilmYMCKOK::FilmYMCKOK() {
    if (ImgUtilJobParam* job = Job())
        if (FilmOptionNumber(*job, 3, 0) != 0) {
            m_option = 1;
            m_colourTwoBlack = m_blackTwoBlack = 1;
        }
}

FilmYMCKOK::~FilmYMCKOK() { m_colourTwoBlack = m_blackTwoBlack = 0; }

int FilmYMCKOK::PrepareBlack2Head() {
    m_colourTwoBlack = m_blackTwoBlack = 1;
    std::strncpy(m_kName, "Black2", sizeof m_kName);
    return PrepareKHead();
}

int FilmYMCKOK::procedure(Img* fc, Img* fm, Img* bc, Img* bm) {
    T710OpFrame frame("FilmYMCKOK::procedure");
    if (frame.status() != 0) return frame.status();
    if (!SidesValid(fc, fm, bc, bm)) return PrtLogFail(kJobInvalidPointer, kNullImages);
    ImgUtilJobParam* job = Job();
    if (!job) return PrtLogFail(kJobNoSettings, "");
    Img* sides[2][2] = {{fc, fm}, {bc, bm}};
    for (int s = 0; s < 2 && sides[s][0]; ++s) {
        if (s == 1)
            if (int r = BeginReversal()) return PrtLogFail(r, "");
        job->side = static_cast<uint8_t>(s);
        if (s == 1 && m_option) {
            // The back gets one black panel only.
            if (int r = PrepareBlack2Head()) return PrtLogFail(r, "");
            PrepareKRgnCmd();
            if (int r = FillKInsData(sides[s][1])) return PrtLogFail(r, "");
            return PrtLogFail(SendKData(), "");
        }
        if (int r = PrepareHeads(true, true, true)) return PrtLogFail(r, "");
        PrepareRgnCmds(true, true, true);
        if (int r = printImage(sides[s][0], sides[s][1])) return PrtLogFail(r, "");
    }
    return PrtLogFail(0, "");
}

// ---------------------------------------------------------------- YMCKOO

int FilmYMCKOO::FillO1InsData() {
    T710OpFrame frame("FilmYMCKOO::FillO1InsData");
    if (frame.status() != 0) return frame.status();
    if (!GetTLSEngine(true)) return PrtLogFail(kJobNoDrawObject, "");
    ImgUtilJobParam* job = Job();
    if (!job) return PrtLogFail(kJobNoSettings, "");
    std::vector<uint8_t> plane(static_cast<size_t>(kPlaneLines) * kPlaneBytes + kPlaneHead, 0);
    std::memcpy(plane.data(), m_oHead.data(), kPlaneHead);
    std::unique_ptr<Img>& wm = SideOf(job) ? m_backWm : m_frontWm;
    int code = 0;
    if (wm && wm->IsValid()) {
        code = card::ParseMaskView2WaterMark(*wm, PanelPlanes::Body(plane), *job);
        if (code == 0) wm.reset();
    } else {
        PrtLogPrintf(kLogInfo, "%s", "waterMark\xCB\xAE\xD3\xA1\xCD\xBC\xB2\xE3\xCE\xAA\xBF\xD5");
        int v = FilmOptionNumber(*job, 2, 200);
        if (v < 0 || v > 255) v = 200;
        std::memset(PanelPlanes::Body(plane), v, static_cast<size_t>(kPlaneLines) * kPlaneBytes);
    }
    m_planes.overlay = std::move(plane);
    return PrtLogFail(code, "");
}

int FilmYMCKOO::printImage(Img* colour, Img* mask) {
    T710OpFrame frame("FilmYMCKOO::printImage");
    if (frame.status() != 0) return frame.status();
    if (int r = FilmYMCK::printImage(colour, mask)) PrtLogPrintf(kLogError, "FilmYMCK::printImage:%d", r);
    ImgUtilJobParam* job = Job();
    if (!job) return PrtLogFail(kJobNoSettings, "");
    const bool plainFirst = FilmOptionNumber(*job, SideOf(job) ? 1 : 0, 0) != 0;
    for (int step = 0; step < 2; ++step) {
        const bool plain = (step == 0) == plainFirst;
        const int r = plain ? FillOInsData() : FillO1InsData();
        if (r) return PrtLogFail(r, "");
        if (int s = plain ? SendOData() : SendO1Data()) return PrtLogFail(s, "");
    }
    return PrtLogFail(0, "");
}

int FilmYMCKOO::Side(int s, Img* colour, Img* mask) {
    ImgUtilJobParam* job = Job();
    if (!job) return kJobNoSettings;
    job->side = static_cast<uint8_t>(s);
    if (int r = PrepareHeads(true, true, true)) return r;
    PrepareRgnCmds(true, true, true);
    return printImage(colour, mask);
}

int FilmYMCKOO::procedure(Img* fc, Img* fm, Img* bc, Img* bm) {
    T710OpFrame frame("FilmYMCKOO::procedure");
    if (frame.status() != 0) return frame.status();
    if (!fc || !fm) return PrtLogFail(kJobInvalidPointer, kNullImages);
    if (bc && !bm) return PrtLogFail(kJobInvalidPointer, "");
    VTDirectDrawEngine* e = GetTLSEngine(true);
    if (!e) return PrtLogFail(kJobNoDrawObject, "");
    e->getCurrentLayerWatermark(fc, m_frontWm);
    if (bc) e->getCurrentLayerWatermark(bc, m_backWm);
    Img* sides[2][2] = {{fc, fm}, {bc, bm}};
    for (int s = 0; s < 2 && sides[s][0]; ++s) {
        if (s == 1)
            if (int r = BeginReversal()) return PrtLogFail(r, "");
        if (int r = Side(s, sides[s][0], sides[s][1])) return PrtLogFail(r, "");
    }
    return PrtLogFail(0, "");
}

int FilmYMCKOO::procedureEx(Img* fc, Img* fm, Img* bc, Img* bm, bool back) {
    T710OpFrame frame("FilmYMCKOO::procedureEx");
    if (frame.status() != 0) return frame.status();
    if (!fc || !fm) return PrtLogFail(kJobInvalidPointer, kNullImages);
    if (bc && !bm) return PrtLogFail(kJobInvalidPointer, "");
    VTDirectDrawEngine* e = GetTLSEngine(true);
    if (!e) return PrtLogFail(kJobNoDrawObject, "");
    if (back) {
        if (!bc) return PrtLogFail(kJobInvalidPointer, "");
        e->getCurrentLayerWatermark(bc, m_backWm);
        m_side = 1;  // the print operation turned the card
        return PrtLogFail(Side(1, bc, bm), "");
    }
    e->getCurrentLayerWatermark(fc, m_frontWm);
    return PrtLogFail(Side(0, fc, fm), "");
}

FilmFactory* FilmFactoryCreate() {
    ImgUtilJobParam* job = Job();
    const int type = job ? job->ribbonType : 0;
    switch (type) {
        case 4:
        case 14:
        case 20:
        case 21:
        case 22:
        case 23:
            return new FilmYMCKO();
        case 10:
            return new FilmK();
        case 12:
            return new FilmYMCKOK();
        case 13:
            return new FilmHalfYMCKO();
        case 19:
            return new FilmYMCKOO();
        default:
            return new FilmNoImplement();
    }
}

}  // namespace card
}  // namespace VTDRAW
}  // namespace t710
