/*
 * Prints card sides by filling panel planes from the images and sending them to the printer,
 * followed by the transfer and turn-over commands. FilmFactory holds what the films share: heads,
 * region commands, planes, watermarks and the codes of refused fills; the derived films choose the
 * panels and their order. Heads are prepared before the fills, because each fill stamps its head
 * onto the finished plane, and a region command goes out just ahead of its plane. Sizes, erase
 * flags and the current side live in the job from GetTLSImgUtil, which several constructors change
 * and destructors set back. FilmFactoryCreate picks the film by the job's ribbon type.
 */
#include "render/T710Film.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "io/T710Comm.h"
#include "render/T710CanvasEngine.h"
#include "render/T710FilmParts.h"
#include "render/T710PlaneOutput.h"
#include "runtime/T710Error.h"
#include "runtime/T710Images.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/VTClock.h"

namespace t710 {
namespace VTDRAW {

namespace {

int DefaultExchange(const void* in, int inLen, void* out, int outLen, int* rLen, int* wLen) {
    return VTPortWriteAndRead(in, inLen, out, outLen, rLen, wLen);
}
// One pointer for the whole process, held atomically so that a send on one thread and
// SetPlaneExchange on another see either the old function or the new one.
std::atomic<PlaneExchangeFn> g_exchange{&DefaultExchange};

int Exchange(const void* in, int inLen, void* out, int outLen, int* rLen, int* wLen) {
    return g_exchange.load()(in, inLen, out, outLen, rLen, wLen);
}

ImgUtilJobParam* Job() { return GetTLSImgUtil(false); }

// The head goes into the plane's first 32 bytes once the plane is filled.
void Stamp(std::vector<uint8_t>& plane, const std::vector<uint8_t>& head) {
    // Both sizes are checked: an empty plane stays empty, which the senders read as nothing to
    // send, and a head that was not prepared leaves the plane's first bytes as they are.
    if (plane.size() >= kPlaneHead && head.size() == kPlaneHead) std::memcpy(plane.data(), head.data(), kPlaneHead);
}

const char kNullPointer[] = "\xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5";
const char kFesNull[] = "fes \xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5";
const char kNoWatermark[] =
    "\xC3\xBB\xD5\xD2\xB5\xBD\xCB\xAE\xD3\xA1\xCA\xFD\xBE\xDD\xA3\xAC\xB2\xBB\xB7\xA2[%s]\xB2\xE3\xCA\xFD\xBE\xDD";

// Returns -1 for a missing key and then leaves *text untouched, so a caller that starts with a
// null pointer can tell a missing option from a present one. Text without leading digits gives 0,
// the same as "0"; "12abc" gives 12. The pointer handed out belongs to the job's map and lasts
// only as long as that entry is unchanged.
int FilmOption(const ImgUtilJobParam& job, unsigned key, const char** text = nullptr) {
    auto it = job.filmOptions.find(key);
    if (it == job.filmOptions.end()) return -1;
    if (text) *text = it->second.c_str();
    // By value: a number past int keeps its sign rather than its low bits.
    const long v = std::strtol(it->second.c_str(), nullptr, 10);
    // 3000000000 becomes INT_MAX here, where a plain cast would turn it negative.
    return static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
}

// The front needs both images, and a back colour needs its mask. A back mask without a back colour
// passes; the side loops that use this check stop at the missing colour and ignore it.
bool SidesValid(Img* fc, Img* fm, Img* bc, Img* bm) { return fc && fm && (!bc || bm); }

}  // namespace

// Returns the function that was in use, so a caller can put it back later. Null selects
// DefaultExchange, which keeps g_exchange callable at all times.
PlaneExchangeFn SetPlaneExchange(PlaneExchangeFn fn) { return g_exchange.exchange(fn ? fn : &DefaultExchange); }

// ---------------------------------------------------------------- base

FilmFactory::FilmFactory() = default;

// Runs after the derived destructor, so a film that cleared the overlay erase flags, as FilmYMCKS
// does, needs no code of its own to set them back to 1. The next film made on the same job then
// starts without this one's regions.
FilmFactory::~FilmFactory() {
    if (ImgUtilJobParam* job = GetTLSImgUtil(true)) {
        ClearJobRegions(*job);
        job->overlayErase[0] = job->overlayErase[1] = 1;
    }
}

// The ninth byte stays 0 whatever the length of name: "HeatSeal" fills all eight characters and is
// still terminated, and a longer name is cut.
void FilmFactory::SetName(char (&dst)[9], const char* name) {
    std::memset(dst, 0, sizeof dst);
    std::strncpy(dst, name, 8);
}

std::vector<uint8_t> FilmFactory::MakeHead(const char* name, int lines, int bytes, uint8_t marker, int remainder,
                                           bool counted) const {
    // A full panel of 2112 lines by 1324 bytes gives 2796288 + 24 = 2796312. An uncounted head
    // carries 0.
    const uint32_t count = counted ? static_cast<uint32_t>(lines) * static_cast<uint32_t>(bytes) + 24 : 0;
    return PlaneHead(name, count, bytes, lines, marker, remainder);
}

// The three heads differ only in their name. Line and byte counts are copied from the job now, so
// anything that changes them, such as HalfPanelOn, has to run first; a later change would not
// reach the heads.
int FilmFactory::PrepareYmcHead() {
    T710OpFrame frame("FilmFactory::PrepareYmcHead");
    if (frame.status() != 0) return frame.status();
    ImgUtilJobParam* job = Job();
    if (!job) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kFesNull);
    const int rem = job->halfPanelRemainder;
    m_yHead = MakeHead("Yellow", job->colourLines, job->colourBytes, m_colourTwoBlack, rem, true);
    m_mHead = MakeHead("Magenta", job->colourLines, job->colourBytes, m_colourTwoBlack, rem, true);
    m_cHead = MakeHead("Cyan", job->colourLines, job->colourBytes, m_colourTwoBlack, rem, true);
    return PrtLogFail(0, "");
}

int FilmFactory::PrepareKHead() {
    T710OpFrame frame("FilmFactory::PrepareKHead");
    if (frame.status() != 0) return frame.status();
    ImgUtilJobParam* job = Job();
    if (!job) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kFesNull);
    // The count is the full-panel one, or 0 when the black data is not per byte.
    m_kHead = MakeHead(m_kName, 2112, 1324, m_blackTwoBlack, 0, job->blackDataMode == 1);
    // The job's own black sizes are written after the head is built, so the count still comes from
    // 2112 and 1324 and not from them.
    Put16(&m_kHead[17], job->blackBytes);
    Put16(&m_kHead[19], job->blackLines);
    return PrtLogFail(0, "");
}

// Uses the full-panel size whatever the job's overlay region says. The name comes from m_oName, so
// SetName has to run before this call.
int FilmFactory::PrepareOHead() {
    T710OpFrame frame("FilmFactory::PrepareOHead");
    if (frame.status() != 0) return frame.status();
    if (!Job()) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kFesNull);
    m_oHead = MakeHead(m_oName, 2112, 1324, 0, 0, true);
    return PrtLogFail(0, "");
}

// Fills the same m_oHead as PrepareOHead, so whichever of the two ran last decides the head that
// the next overlay plane gets.
int FilmFactory::PrepareXXXHead() {
    T710OpFrame frame("FilmFactory::PrepareXXXHead");
    if (frame.status() != 0) return frame.status();
    if (!Job()) return PrtLogFail(0, kFesNull);
    m_oHead = MakeHead(m_oName, 2112, 1324, 0, 0, true);
    return PrtLogFail(0, "");
}

// The region array holds the line count at index 2 and the bytes per line at index 3, as the
// overlay fills read it; the command takes them the other way round, hence v[3] before v[2].
std::vector<uint8_t> FilmFactory::MakeRegion(uint8_t cmd, const int32_t* v) const {
    return RegionCommand(cmd, v[0], v[1], v[3], v[2], v[4]);
}

// Copies the region into a ready command. With regions off or without a job the command keeps its
// earlier value, and an empty one is skipped by SendRegionCommand, so 0 is returned in every case.
// The black and overlay versions work the same way with their own command byte and region.
int FilmFactory::PrepareYmcRgnCmd() {
    if (m_regionsOff) return 0;
    if (ImgUtilJobParam* job = Job()) m_ymcRgn = MakeRegion(0x43, job->colourRegion);
    return 0;
}
int FilmFactory::PrepareKRgnCmd() {
    if (m_regionsOff) return 0;
    if (ImgUtilJobParam* job = Job()) m_kRgn = MakeRegion(0x4D, job->blackRegion);
    return 0;
}
int FilmFactory::PrepareORgnCmd() {
    if (m_regionsOff) return 0;
    if (ImgUtilJobParam* job = Job()) m_oRgn = MakeRegion(0x4B, job->overlayRegion);
    return 0;
}

// The engine fills a fresh pointer that then replaces the side's old one, so when it supplies
// nothing the previous card's watermark is dropped. A null colour returns earlier and leaves the
// stored watermark alone.
void FilmFactory::TakeWatermark(Img* colour, bool back) {
    VTDirectDrawEngine* e = GetTLSEngine(true);
    if (!e || !colour) return;
    std::unique_ptr<Img> wm;
    e->getCurrentLayerWatermark(colour, wm);
    (back ? m_backWm : m_frontWm) = std::move(wm);
}

// Chooses by the job's current side, not by an argument, so job->side has to be right before an
// overlay is filled. The factory keeps ownership; the pointer is good until the next TakeWatermark
// for that side.
Img* FilmFactory::SideWatermark() {
    const ImgUtilJobParam* job = GetTLSImgUtil(true);
    Img* wm = (job && job->side) ? m_backWm.get() : m_frontWm.get();
    return (wm && wm->IsValid()) ? wm : nullptr;
}

// Asks the engine for the colour condition, has the free function of the same name build the three
// planes and stamps the heads last, onto the finished buffers. Without a colour image the
// condition stays true.
int FilmFactory::FillYmcInsData(Img* colour) {
    ImgUtilJobParam* job = Job();
    VTDirectDrawEngine* e = GetTLSEngine(true);
    if (!job || !e) return SDK_libVTImgUtils_COMM_VTDirectDrawIsNull;
    bool c = true, k = true;
    if (colour) e->getCurrentColorAndKCondition(colour, nullptr, c, k);
    const int r = VTDRAW::FillYmcInsData(m_planes, colour, c, *job);
    // Results 0 and 1 both count as usable. Any other code is remembered and the planes are
    // emptied, so a half-built picture cannot go out; SendYmcData returns the remembered code,
    // which is why callers may ignore this method's result.
    m_ymcRefused = (r != 0 && r != 1) ? r : 0;
    if (m_ymcRefused) m_planes.yellow.clear(), m_planes.magenta.clear(), m_planes.cyan.clear();
    Stamp(m_planes.yellow, m_yHead);
    Stamp(m_planes.magenta, m_mHead);
    Stamp(m_planes.cyan, m_cHead);
    return r;
}

// Works like FillYmcInsData for the single black plane. A refusal is kept apart in m_kRefused, so
// it leaves the colour planes as they are, and SendKData reports it.
int FilmFactory::FillKInsData(Img* mask) {
    ImgUtilJobParam* job = Job();
    VTDirectDrawEngine* e = GetTLSEngine(true);
    if (!job || !e) return SDK_libVTImgUtils_COMM_VTDirectDrawIsNull;
    bool c = true, k = true;
    if (mask) e->getCurrentColorAndKCondition(nullptr, mask, c, k);
    const int r = VTDRAW::FillKInsData(m_planes, mask, k, *job);
    m_kRefused = (r != 0 && r != 1) ? r : 0;
    if (m_kRefused) m_planes.black.clear();
    Stamp(m_planes.black, m_kHead);
    return r;
}

int FilmFactory::FillOInsData() {
    ImgUtilJobParam* job = Job();
    if (!job || !GetTLSEngine(true)) return SDK_libVTImgUtils_COMM_VTDirectDrawIsNull;
    // Emptied first so that the previous side's overlay is not left behind for this one.
    m_planes.overlay.clear();
    const int r = VTDRAW::FillOInsData(m_planes, SideWatermark(), *job, m_oName);
    Stamp(m_planes.overlay, m_oHead);
    return r;
}

// Builds an overlay plane from an image handed in, where FillOInsData uses the side's stored
// watermark. The plane is made in a local buffer and moved into place at the end, so each failure
// after the clear leaves the overlay empty.
int FilmFactory::FillXXXInsData(Img* image, int fillValue) {
    T710OpFrame frame("FilmFactory::FillXXXInsData");
    if (frame.status() != 0) return frame.status();
    ImgUtilJobParam* job = Job();
    if (!job) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kFesNull);
    if (!GetTLSEngine(true)) return PrtLogFail(SDK_libVTImgUtils_COMM_VTDirectDrawIsNull, "");
    m_planes.overlay.clear();
    if (!image || !image->IsValid()) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kNullPointer);
    const int L = job->overlayRegion[2], P = job->overlayRegion[3];
    // Zero-filled: the head space comes first, then L lines of P bytes. The parser and the region
    // loop both write behind the head space.
    std::vector<uint8_t> plane(static_cast<size_t>(L) * P + kPlaneHead, 0);
    if (int r = ParseMaskView2WaterMark(*image, plane.data() + kPlaneHead, *job)) return PrtLogFail(r, "");
    const int side = job->side ? 1 : 0;
    // With the side's erase flag set the regions are blanked to 0; otherwise they get the low byte
    // of fillValue.
    const uint8_t v = job->overlayErase[side] ? 0 : static_cast<uint8_t>(fillValue);
    for (const PrintRegion& r : job->overlayRegions[side]) {
        for (int j = std::max(0, r.firstLine); j < std::min(L, r.firstLine + r.lineCount); ++j) {
            const int b0 = std::max(0, r.firstByte), b1 = std::min(P, r.firstByte + r.byteCount);
            // A region wholly outside the line leaves b1 at or below b0; without this test a
            // negative length would reach memset as a huge unsigned one.
            if (b0 < b1) std::memset(plane.data() + kPlaneHead + static_cast<size_t>(j) * P + b0, v, b1 - b0);
        }
    }
    m_planes.overlay = std::move(plane);
    Stamp(m_planes.overlay, m_oHead);
    return PrtLogFail(0, "");
}

// ---------------------------------------------------------------- sends

int FilmFactory::SendRegionCommand(const std::vector<uint8_t>& cmd) {
    // An empty command means that none was prepared, which counts as success. The reply is
    // collected but not examined; the exchange's code alone decides.
    if (m_regionsOff || cmd.empty()) return 0;
    vtpq5x::VTSleep(5);
    uint8_t reply[8];
    int rLen = 0;
    return Exchange(cmd.data(), static_cast<int>(cmd.size()), reply, sizeof reply, &rLen, nullptr);
}

// Compresses the plane when configured, passes it to PrnOutput and writes it to the printer in one
// exchange. When that fails on a TCP connection part-way through, up to three further attempts
// send the rest. The letter picks the log texts, with 'O' logged as X.
int FilmFactory::SendPlane(std::vector<uint8_t>& plane, const std::vector<uint8_t>& head, char letter,
                           const char* name) {
    (void)head;
    // Declared outside the condition because buf may point at it until the last resend.
    std::vector<uint8_t> packed;
    const std::vector<uint8_t>* buf = &plane;
    // A failed compression sends the plane as it is.
    if (SharedEngineConfig().compressPanels && CompressPlane(plane, packed) == 0) buf = &packed;
    // A failure here returns before anything has been sent to the printer.
    if (int r = PrnOutput(buf->data(), buf->size())) return r;
    const uint32_t len = static_cast<uint32_t>(buf->size());
    PrtLogPrintf(kLogInfo, "[%s]DataLen:[%d]", name, static_cast<int>(len));
    uint8_t reply[8] = {};
    int rLen = 0, wLen = 0;
    vtpq5x::VTSleep(5);
    int code = Exchange(buf->data(), static_cast<int>(len), reply, sizeof reply, &rLen, &wLen);
    char okLine[] = "\xB7\xA2\xCD\xEA?\xD1\xD5\xC9\xAB\xCA\xFD\xBE\xDD";
    // Four bytes stand before the '?', so index 4 is the placeholder.
    okLine[4] = letter == 'O' ? 'X' : letter;
    if (code == 0) {
        PrtLogPrintf(kLogInfo, "%s", okLine);
        return 0;
    }
    char failLine[160];
    switch (letter) {
        case 'Y':
            std::snprintf(failLine, sizeof failLine, "Send YData Fail! cmdLen:[%u];nSentDataLen:[%d];actuallyOutSize:[%lu]",
                          len, wLen, static_cast<unsigned long>(rLen));
            break;
        case 'M':
        case 'C':
            std::snprintf(failLine, sizeof failLine, "Send %cData Fail! cmdLen:[%u];nSentDataLen:[%d];", letter, len, wLen);
            break;
        case 'K':
            std::snprintf(failLine, sizeof failLine, "SendKData Fail! cmdLen:[%u];nSentDataLen:[%d];", len, wLen);
            break;
        default:
            std::snprintf(failLine, sizeof failLine, "SendXData Fail! cmdLen:[%u];nSentDataLen:[%d];", len, wLen);
    }
    char conn[256] = {};
    // Without a connection name there is no telling whether a resend is allowed, so the send ends
    // here with the invalid-parameter code in place of the exchange's own.
    if (VTGetSelectPrtConn(conn) != 0) {
        PrtLogPrintf(kLogInfo, letter == 'C' ? "    Current thread Prt device is null. Prt:[%s]."
                                             : "Current thread Prt device is null. Prt:[%s].",
                     conn);
        PrtLogPrintf(kLogInfo, "%s", failLine);
        return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, failLine);
    }
    // Guarantees a terminator before the name is logged and compared.
    conn[255] = 0;
    PrtLogPrintf(kLogInfo, "send type is [%s]", conn);
    // Only a TCP write cut short goes on from its first unwritten byte, and
    // only on the library's own time-outs: one the host set bounds the write.
    if (std::strncmp(conn, "tcp", 3) != 0 || wLen < 0 || static_cast<uint32_t>(wLen) >= len ||
        VTTcpTimeOutFromHost()) {
        PrtLogPrintf(kLogInfo, "%s", failLine);
        return PrtLogFail(code, failLine);
    }
    // The checks above leave wLen between 0 and len - 1, so at least one byte remains and the cast
    // cannot wrap.
    uint32_t sent = static_cast<uint32_t>(wLen);
    // With len 1000 and 400 bytes written, the first attempt sends 600 bytes from offset 400. If
    // that fails after another 250, sent becomes 650 and the second attempt sends the last 350.
    // After the third failure the latest code is returned.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        PrtLogPrintf(kLogInfo, "begin Continue to send PData [%d]st times! Frist nSentDataLen:[%d].", attempt,
                     static_cast<int>(sent));
        vtpq5x::VTSleep(5);
        int w = 0;
        code = Exchange(buf->data() + sent, static_cast<int>(len - sent), nullptr, 0, nullptr, &w);
        if (code == 0) {
            vtpq5x::VTSleep(5);
            int got = 0, readWritten = 0;
            // The resend was a write without a reply buffer, so the printer's answer is fetched in
            // a separate exchange. A failure here is final: the whole plane has been written and
            // sending it again would duplicate it.
            code = Exchange(nullptr, 0, reply, sizeof reply, &got, &readWritten);
            if (code != 0) return PrtLogFail(code, failLine);
            PrtLogPrintf(kLogInfo, "continue Send PData [%d]st times succsed! nSentDataLen:[%u];iSentDataLenNew:[%d];",
                         attempt, sent, readWritten);
            PrtLogPrintf(kLogInfo, "%s", okLine);
            return 0;
        }
        PrtLogPrintf(kLogInfo, "continue senddatalen is %d. isentdatalennew is %d. nRtnCode:[%d].",
                     static_cast<int>(len - sent), w, code);
        // The min keeps sent from passing len, so len - sent cannot wrap below zero.
        if (w > 0) sent += std::min(static_cast<uint32_t>(w), len - sent);
        // Everything was written and the exchange still failed, so there is nothing left to
        // resend.
        if (sent >= len) return PrtLogFail(code, failLine);
    }
    PrtLogPrintf(kLogInfo, "%s", failLine);
    return PrtLogFail(code, failLine);
}

int FilmFactory::SendYmcData() {
    T710OpFrame frame("FilmFactory::SendYmcData");
    if (frame.status() != 0) return frame.status();
    // Tested before the emptiness check: a refused fill leaves empty planes, which would otherwise
    // pass as nothing to send and return success.
    if (m_ymcRefused) return PrtLogFail(m_ymcRefused, "");
    // Yellow stands for all three: without it neither the region command nor another colour goes
    // out.
    if (m_planes.yellow.empty()) return PrtLogFail(0, "");
    if (int r = SendRegionCommand(m_ymcRgn)) return PrtLogFail(r, "");
    struct { std::vector<uint8_t>* plane; const std::vector<uint8_t>* head; char letter; const char* name; } colours[] = {
        {&m_planes.yellow, &m_yHead, 'Y', "Yellow"},
        {&m_planes.magenta, &m_mHead, 'M', "Magenta"},
        {&m_planes.cyan, &m_cHead, 'C', "Cyan"}};
    for (auto& c : colours) {
        // A missing magenta or cyan plane is skipped rather than sent with length 0.
        if (c.plane->empty()) continue;
        if (int r = SendPlane(*c.plane, *c.head, c.letter, c.name)) return PrtLogFail(r, "");
    }
    return PrtLogFail(0, "");
}

// Follows the same order as SendYmcData: the refusal, then the empty plane, then the region
// command and last the plane, so the printer gets no region without data to follow.
int FilmFactory::SendKData() {
    T710OpFrame frame("FilmFactory::SendKData");
    if (frame.status() != 0) return frame.status();
    if (m_kRefused) return PrtLogFail(m_kRefused, "");
    if (m_planes.black.empty()) return PrtLogFail(0, "");
    if (int r = SendRegionCommand(m_kRgn)) return PrtLogFail(r, "");
    return PrtLogFail(SendPlane(m_planes.black, m_kHead, 'K', m_kName), "");
}

// The overlay has no remembered refusal. An empty plane, as after a fill that found no image,
// returns 0 and the print goes on without it.
int FilmFactory::SendOData() {
    T710OpFrame frame("FilmFactory::SendOData");
    if (frame.status() != 0) return frame.status();
    if (m_planes.overlay.empty()) return PrtLogFail(0, "");
    if (int r = SendRegionCommand(m_oRgn)) return PrtLogFail(r, "");
    return PrtLogFail(SendPlane(m_planes.overlay, m_oHead, 'O', m_oName), "");
}

int FilmFactory::Command16(uint8_t cmd, uint8_t sub, const char* scope) {
    T710OpFrame frame(scope);
    if (frame.status() != 0) return frame.status();
    // Eight bytes are listed and the language zeroes the other eight; all 16 are sent.
    const uint8_t bytes[16] = {0x1B, cmd, 0, sub, 8, 0, 0, 0};
    uint8_t reply[8];
    int rLen = 0;
    vtpq5x::VTSleep(5);
    return PrtLogFail(Exchange(bytes, sizeof bytes, reply, sizeof reply, &rLen, nullptr), "");
}

int FilmFactory::BeginTransfer() { return Command16(0x54, 0, "FilmFactory::BeginTransfer"); }
// Sends the same layout as Command16 but looks at the answer as well, which Command16 does not.
// The reply starts as zeros and its received length goes to the check, so a short answer is not
// completed by stray stack bytes.
int FilmFactory::BeginReversal() {
    T710OpFrame frame("FilmFactory::BeginReversal");
    if (frame.status() != 0) return frame.status();
    const uint8_t bytes[16] = {0x1B, 0x52, 0, 0, 8, 0, 0, 0};
    uint8_t reply[8] = {};
    int rLen = 0;
    vtpq5x::VTSleep(5);
    int code = Exchange(bytes, sizeof bytes, reply, sizeof reply, &rLen, nullptr);
    // Only the turn-over's own answer, whole, says the card was turned: the
    // back printed onto a card still front up would spoil it.
    if (code == 0) code = TurnOverCheck(reply, rLen);
    return PrtLogFail(code, "");
}

// Gives 0 without a job, which is also the type that FilmFactoryCreate maps to FilmYMCK.
int FilmFactory::GetFilmType() {
    const ImgUtilJobParam* job = GetTLSImgUtil(true);
    return job ? job->ribbonType : 0;
}

// The base versions of these three optional steps do nothing: done = 0 with a 0 result tells the
// caller that the step was not carried out and that nothing failed. FilmYMCS and FilmYMCKK supply
// real ones.
int FilmFactory::ExeEmptyTransferPrintImgPre(int& done) {
    done = 0;
    return 0;
}
int FilmFactory::ExeEmptyTransferPrintImgNext(int& done) {
    done = 0;
    return 0;
}
int FilmFactory::ExeBackPrintImgKColor(Img*, int& done) {
    done = 0;
    return 0;
}

// ---------------------------------------------------------------- YMCK

int FilmYMCK::PrepareHeads() {
    if (int r = PrepareYmcHead()) return r;
    return PrepareKHead();
}
int FilmYMCK::PrepareRgnCmds() {
    PrepareYmcRgnCmd();
    return PrepareKRgnCmd();
}

int FilmYMCK::printImage(Img* colour, Img* mask) {
    T710OpFrame frame("FilmYMCK::printImage");
    if (frame.status() != 0) return frame.status();
    // The result is not needed here: a refused fill comes back from SendYmcData. Black is filled
    // only after the colours went out, so a failed colour send ends the side.
    FillYmcInsData(colour);
    int r = SendYmcData();
    if (r == 0) {
        FillKInsData(mask);
        r = SendKData();
    }
    return PrtLogFail(r, "");
}

// Prints a whole card: the front, its transfer and, when there is a back colour, the turn-over and
// the back with its own transfer. The first failing step ends the print with its code.
int FilmYMCK::procedure(Img* fc, Img* fm, Img* bc, Img* bm) {
    T710OpFrame frame("FilmYMCK::procedure");
    if (frame.status() != 0) return frame.status();
    if (!SidesValid(fc, fm, bc, bm)) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kNullPointer);
    ImgUtilJobParam* job = Job();
    if (!job) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kFesNull);
    // Heads and region commands are built once and serve both sides, since the fills copy the
    // heads onto each new plane.
    if (int r = PrepareHeads()) return PrtLogFail(r, "");
    PrepareRgnCmds();
    job->side = 0;
    Img* sides[2][2] = {{fc, fm}, {bc, bm}};
    // Stops at the first side without a colour image, so a null back makes a one-sided card.
    for (int s = 0; s < 2 && sides[s][0]; ++s) {
        if (s == 1) {
            if (int r = BeginReversal()) return PrtLogFail(r, "");
            // Changed only once the turn-over has succeeded, because the fills use the side to
            // choose regions and erase flags.
            job->side = 1;
        }
        if (int r = printImage(sides[s][0], sides[s][1])) return PrtLogFail(r, "");
        if (int r = BeginTransfer()) return PrtLogFail(r, "");
    }
    return PrtLogFail(0, "");
}

// Sends one side's panels and leaves the transfer, the turn-over and job->side to the caller. The
// front needs both images; a back may come without a colour, with or without a mask.
int FilmYMCK::procedureSingle(Img* colour, Img* mask, bool back) {
    T710OpFrame frame("FilmYMCK::procedureSingle");
    if (frame.status() != 0) return frame.status();
    if (back ? (colour && !mask) : (!colour || !mask))
        return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kNullPointer);
    if (int r = PrepareHeads()) return PrtLogFail(r, "");
    PrepareRgnCmds();
    return PrtLogFail(printImage(colour, mask), "");
}

// ---------------------------------------------------------------- half panel

namespace {
// Halves the colour panel and records where it starts. With 2112 lines, offset 100 and data mode 1
// the panel has 1056 lines and the remainder is 1056 - 100 = 956; data mode 3 gives 1056 - 300 =
// 756. It has to run once per film, since a second call would halve the sizes again.
void HalfPanelOn(ImgUtilJobParam& job) {
    const int lines = job.colourLines;
    job.colourLines = lines / 2;
    job.colourRegion[2] /= 2;
    job.colourRegion[0] = job.halfPanelOffset;
    job.halfPanelRemainder = lines / 2 - job.halfPanelOffset * job.colourDataMode;
}
// Doubles what HalfPanelOn halved, so it may run only after that call. An even count comes back
// exactly: 2112, 1056, 2112. The start line goes to 0, not to a saved value.
void HalfPanelOff(ImgUtilJobParam& job) {
    job.colourLines *= 2;
    job.colourRegion[2] *= 2;
    job.colourRegion[0] = 0;
    job.halfPanelRemainder = 0;
}
}  // namespace

FilmHalfYMCK::FilmHalfYMCK() {
    // Done in the constructor so that the job is halved before any head or region command copies
    // its sizes.
    if (ImgUtilJobParam* job = Job()) HalfPanelOn(*job);
}

FilmHalfYMCK::~FilmHalfYMCK() {
    if (ImgUtilJobParam* job = GetTLSImgUtil(true)) HalfPanelOff(*job);
}

// ---------------------------------------------------------------- two blacks

FilmYMCKK::FilmYMCKK() {
    const char* text = nullptr;
    // The text test tells a missing option from a set one: a missing key returns -1, which is not
    // 0, but leaves text null. So "1" turns the two-black back on, while "0", text without a
    // number and no option at all leave it off.
    if (ImgUtilJobParam* job = Job())
        if (FilmOption(*job, 2, &text) != 0 && text) {
            m_option = 1;
            m_colourTwoBlack = m_blackTwoBlack = 1;
        }
}

FilmYMCKK::~FilmYMCKK() {
    m_colourTwoBlack = m_blackTwoBlack = 0;
    SetName(m_kName, "Black");
}

// The markers and the name are set first because PrepareKHead copies them into the head; the head
// is then used by the next FillKInsData.
int FilmYMCKK::PrepareBlack2Head() {
    m_colourTwoBlack = m_blackTwoBlack = 1;
    SetName(m_kName, "Black2");
    return PrepareKHead();
}

int FilmYMCKK::procedure(Img* fc, Img* fm, Img* bc, Img* bm) {
    T710OpFrame frame("FilmYMCKK::procedure");
    if (frame.status() != 0) return frame.status();
    if (!fc && !bc)
        return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter,
                          "CxImagefront\xBA\xCD" "CxImageback \xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    ImgUtilJobParam* job = Job();
    if (!job) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kFesNull);
    // A back without a front prints nothing and returns 0.
    if (!fc) return PrtLogFail(0, "");
    job->side = 0;
    if (int r = PrepareHeads()) return PrtLogFail(r, "");
    PrepareRgnCmds();
    if (int r = printImage(fc, fm)) return PrtLogFail(r, "");
    if (int r = BeginTransfer()) return PrtLogFail(r, "");
    if (!bc) return PrtLogFail(0, "");
    if (int r = BeginReversal()) return PrtLogFail(r, "");
    job->side = 1;
    // In this mode the back gets one black panel from its mask and no colours; bc merely shows
    // that there is a back. The black region command prepared for the front is sent again by
    // SendKData.
    if (m_option == 1) {
        PrepareBlack2Head();
        // Logged and not returned, because SendKData reports a refused fill itself.
        if (int f = FillKInsData(bm)) PrtLogPrintf(kLogInfo, "FillKInsData:%d", f);
        int r = SendKData();
        if (r == 0) r = BeginTransfer();
        return PrtLogFail(r, "");
    }
    if (int r = PrepareHeads()) return PrtLogFail(r, "");
    PrepareRgnCmds();
    if (int r = printImage(bc, bm)) return PrtLogFail(r, "");
    return PrtLogFail(BeginTransfer(), "");
}

int FilmYMCKK::procedureSingle(Img* colour, Img* mask, bool back) {
    T710OpFrame frame("FilmYMCKK::procedureSingle");
    if (frame.status() != 0) return frame.status();
    const bool twoBlackBack = back && m_option == 1;
    if (twoBlackBack && !mask) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, "pMaskImg \xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    if (!colour) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, "pImage \xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    if (int r = PrepareHeads()) return PrtLogFail(r, "");
    PrepareRgnCmds();
    if (twoBlackBack) {
        if (int f = FillKInsData(mask)) PrtLogPrintf(kLogInfo, "FillKInsData:%d", f);
        int r = SendKData();
        if (r == 0) r = printImage(colour, mask);
        return PrtLogFail(r, "");
    }
    return PrtLogFail(printImage(colour, mask), "");
}

// Prints the back's second black for callers that drive the sides themselves; it does not
// transfer. done becomes 1 only after the plane was sent, and stays 0 with a 0 result when the
// option is off. A null mask returns before done is written.
int FilmYMCKK::ExeBackPrintImgKColor(Img* backMask, int& done) {
    T710OpFrame frame("FilmYMCKK::ExeBackPrintImgKColor");
    if (frame.status() != 0) return frame.status();
    if (!backMask) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, "pMaskImg \xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    done = 0;
    if (m_option != 1) return PrtLogFail(0, "");
    PrepareBlack2Head();
    if (int f = FillKInsData(backMask)) PrtLogPrintf(kLogInfo, "FillKInsData:%d", f);
    const int r = SendKData();
    if (r == 0) done = 1;
    return PrtLogFail(r, "");
}

// ---------------------------------------------------------------- YMCKO family

int FilmYMCKO::PrepareHeads() {
    if (int r = FilmYMCK::PrepareHeads()) return r;
    return PrepareOHead();
}
int FilmYMCKO::PrepareRgnCmds() {
    FilmYMCK::PrepareRgnCmds();
    return PrepareORgnCmd();
}

int FilmYMCKO::printImage(Img* colour, Img* mask) {
    T710OpFrame frame("FilmYMCKO::printImage");
    if (frame.status() != 0) return frame.status();
    FillYmcInsData(colour);
    int r = SendYmcData();
    if (r == 0) {
        FillKInsData(mask);
        r = SendKData();
    }
    if (r != 0) PrtLogPrintf(kLogInfo, "printImage YMCK:%d", r);
    // A refused picture ends the side here: an overlay alone is not the card.
    if (m_ymcRefused || m_kRefused) return PrtLogFail(m_ymcRefused ? m_ymcRefused : m_kRefused, "");
    if (int f = FillOInsData()) PrtLogPrintf(kLogInfo, "FillOInsData:%d", f);
    return PrtLogFail(SendOData(), "");
}

int FilmYMCKO::procedure(Img* fc, Img* fm, Img* bc, Img* bm) {
    T710OpFrame frame("FilmYMCKO::procedure");
    if (frame.status() != 0) return frame.status();
    if (!SidesValid(fc, fm, bc, bm)) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kNullPointer);
    if (!GetTLSEngine(true)) return PrtLogFail(SDK_libVTImgUtils_COMM_VTDirectDrawIsNull, "");
    ImgUtilJobParam* job = Job();
    if (!job) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kFesNull);
    // Both watermarks are taken before any plane is filled; SideWatermark then picks the right one
    // as job->side changes.
    TakeWatermark(fc, false);
    TakeWatermark(bc, true);
    if (int r = PrepareHeads()) return PrtLogFail(r, "");
    PrepareRgnCmds();
    job->side = 0;
    Img* sides[2][2] = {{fc, fm}, {bc, bm}};
    for (int s = 0; s < 2 && sides[s][0]; ++s) {
        if (s == 1) {
            if (int r = BeginReversal()) return PrtLogFail(r, "");
            job->side = 1;
        }
        if (int r = printImage(sides[s][0], sides[s][1])) return PrtLogFail(r, "");
        if (int r = BeginTransfer()) return PrtLogFail(r, "");
    }
    return PrtLogFail(0, "");
}

int FilmYMCKO::procedureSingle(Img* colour, Img* mask, bool back) {
    T710OpFrame frame("FilmYMCKO::procedureSingle");
    if (frame.status() != 0) return frame.status();
    if (back ? (colour && !mask) : (!colour || !mask))
        return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kNullPointer);
    if (!GetTLSEngine(true)) return PrtLogFail(SDK_libVTImgUtils_COMM_VTDirectDrawIsNull, "");
    // Stores the watermark for the side named by back, while the fill reads it by job->side, so
    // the caller has to have set the side to match.
    TakeWatermark(colour, back);
    if (int r = PrepareHeads()) return PrtLogFail(r, "");
    PrepareRgnCmds();
    return PrtLogFail(printImage(colour, mask), "");
}

FilmYMCKH::FilmYMCKH() {
    SetName(m_oName, "HeatSeal");
    if (ImgUtilJobParam* job = Job()) {
        // The job outlives the film, so these settings would carry over to the next one. The
        // destructor puts overlayValue back to 200 and the base destructor resets the overlay
        // erase flags.
        job->overlayValue = 180;
        job->overlayErase[0] = 1;
        job->blackErase[1] = 1;
    }
}
FilmYMCKH::~FilmYMCKH() {
    if (ImgUtilJobParam* job = GetTLSImgUtil(true)) job->overlayValue = 200;
}

FilmYMCKS::FilmYMCKS() {
    if (ImgUtilJobParam* job = Job()) {
        job->overlayValue = 255;
        // Clears the erase flag on both sides; the FilmFactory destructor sets them to 1 again.
        job->overlayErase[0] = job->overlayErase[1] = 0;
    }
    SetName(m_oName, "Silver");
}
FilmYMCKS::~FilmYMCKS() {
    if (ImgUtilJobParam* job = GetTLSImgUtil(true)) job->overlayValue = 200;
}

void GrowPrintRegion(PrintRegion& r) {
    auto grow = [](int32_t& first, int32_t& count, int32_t limit) {
        const bool moved = first - 2 >= 0;
        if (moved) first -= 2;
        if (moved && first + count + 4 <= limit)
            count += 4;
        else if (!moved && first + count + 2 <= limit)
            count += 2;
    };
    grow(r.firstLine, r.lineCount, 2112);
    grow(r.firstByte, r.byteCount, 1324);
}

// Carries the overlay's regions over to the colour and black panels with the opposite erase sense,
// then widens them. All of it happens on the job in the constructor, before the first fill reads
// the lists.
FilmYMCKI::FilmYMCKI() {
    SetName(m_oName, "Interval");
    ImgUtilJobParam* job = Job();
    if (!job) return;
    job->overlayValue = 170;
    for (int s = 0; s < 2; ++s) {
        struct { uint8_t& erase; std::vector<PrintRegion>& list; } panels[] = {
            {job->colourErase[s], job->colourRegions[s]}, {job->blackErase[s], job->blackRegions[s]}};
        for (auto& p : panels) {
            // A panel with the overlay's own flag drops its regions and flips the flag, since one
            // flag covers its whole list. With overlay 1, colour 1 and black 0, colour becomes 0
            // and holds just the overlay's regions, while black stays 0 and keeps its own regions
            // ahead of them.
            if (p.erase == job->overlayErase[s]) {
                p.list.clear();
                p.erase = p.erase ? 0 : 1;
            }
            p.list.insert(p.list.end(), job->overlayRegions[s].begin(), job->overlayRegions[s].end());
        }
        // Has to follow the loop above, which still compares against the flag as it was set.
        if (job->overlayRegions[s].empty()) job->overlayErase[s] = 0;
        // Widens the whole list, the panel's own regions as well as those copied from the overlay.
        for (PrintRegion& r : job->colourRegions[s]) GrowPrintRegion(r);
        for (PrintRegion& r : job->blackRegions[s]) GrowPrintRegion(r);
    }
}

FilmYMCKI::~FilmYMCKI() {
    SetName(m_oName, "HeatSeal");
    if (ImgUtilJobParam* job = GetTLSImgUtil(true)) job->overlayValue = 200;
}

// ---------------------------------------------------------------- silver

FilmYMCS::FilmYMCS() {
    SetName(m_oName, "Silver");
    if (ImgUtilJobParam* job = Job()) {
        const char* text = nullptr;
        // The text is compared and the number ignored, because FilmOption gives 0 for text without
        // digits too. Anything but exactly "0" or "1", such as "01" or a missing option, leaves
        // m_mode at its initial value.
        FilmOption(*job, 0, &text);
        if (text && std::strcmp(text, "0") == 0) m_mode = 0;
        if (text && std::strcmp(text, "1") == 0) m_mode = 1;
    }
}
FilmYMCS::~FilmYMCS() { SetName(m_oName, "HeatSeal"); }

// The command bytes are those of BeginTransfer and BeginReversal; the sub-command 1 makes the
// difference. Unlike BeginReversal, BackToPrintPosition takes the exchange's code without checking
// the reply.
int FilmYMCS::BeginEmptyTransfer() { return Command16(0x54, 1, "FilmYMCS::BeginEmptyTransfer"); }
int FilmYMCS::BackToPrintPosition() { return Command16(0x52, 1, "FilmYMCS::BackToPrintPosition"); }

int FilmYMCS::FillSInsData() {
    T710OpFrame frame("FilmYMCS::FillSInsData");
    if (frame.status() != 0) return frame.status();
    ImgUtilJobParam* job = Job();
    if (!job || !GetTLSEngine(true)) return PrtLogFail(SDK_libVTImgUtils_COMM_VTDirectDrawIsNull, "");
    m_planes.overlay.clear();
    Img* wm = SideWatermark();
    // A side without a watermark is not an error: the overlay stays empty and the result is 0.
    if (!wm) {
        PrtLogPrintf(kLogInfo, kNoWatermark, m_oName);
        return PrtLogFail(0, "");
    }
    std::vector<uint8_t> plane(static_cast<size_t>(job->overlayRegion[2]) * job->overlayRegion[3] + kPlaneHead, 0);
    if (int r = ParseMaskView2WaterMark(*wm, plane.data() + kPlaneHead, *job)) return PrtLogFail(r, "");
    m_planes.overlay = std::move(plane);
    Stamp(m_planes.overlay, m_oHead);
    return PrtLogFail(0, "");
}

// Takes no mask because this film fills no black panel. Fill results are only logged; a refused
// colour fill comes back from SendYmcData and keeps the silver from being filled.
int FilmYMCS::printImage(Img* colour) {
    T710OpFrame frame("FilmYMCS::printImage");
    if (frame.status() != 0) return frame.status();
    if (int f = FillYmcInsData(colour)) PrtLogPrintf(kLogInfo, "FillYmcInsData:%d", f);
    int r = SendYmcData();
    if (r == 0) {
        if (int f = FillSInsData()) PrtLogPrintf(kLogInfo, "FillSInsData:%d", f);
        r = SendSData();
    }
    return PrtLogFail(r, "");
}

int FilmYMCS::procedure(Img* fc, Img* fm, Img* bc, Img* bm) {
    T710OpFrame frame("FilmYMCS::procedure");
    if (frame.status() != 0) return frame.status();
    if (!SidesValid(fc, fm, bc, bm)) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kNullPointer);
    if (!GetTLSEngine(true)) return PrtLogFail(SDK_libVTImgUtils_COMM_VTDirectDrawIsNull, "");
    ImgUtilJobParam* job = Job();
    if (!job) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kFesNull);
    TakeWatermark(fc, false);
    TakeWatermark(bc, true);
    if (int r = PrepareYmcHead()) return PrtLogFail(r, "");
    PrepareOHead();
    PrepareYmcRgnCmd();
    job->side = 0;
    Img* colours[2] = {fc, bc};
    for (int s = 0; s < 2 && colours[s]; ++s) {
        if (s == 1) {
            if (int r = BeginReversal()) return PrtLogFail(r, "");
            job->side = 1;
        }
        // Mode 0 makes the empty transfer ahead of each side's picture, and the card has to be
        // back at the print position before the planes are sent.
        if (m_mode == 0) {
            if (int r = BeginEmptyTransfer()) return PrtLogFail(r, "");
            if (int r = BackToPrintPosition()) return PrtLogFail(r, "");
        }
        if (int r = printImage(colours[s])) return PrtLogFail(r, "");
        if (int r = BeginTransfer()) return PrtLogFail(r, "");
        // Mode 1 makes the empty transfer after the picture's own, so the card is moved back
        // first.
        if (m_mode == 1) {
            BackToPrintPosition();
            if (int r = BeginEmptyTransfer()) return PrtLogFail(r, "");
        }
    }
    return PrtLogFail(0, "");
}

int FilmYMCS::procedureSingle(Img* colour, Img* mask, bool back) {
    T710OpFrame frame("FilmYMCS::procedureSingle");
    if (frame.status() != 0) return frame.status();
    if (back ? (colour && !mask) : (!colour || !mask))
        return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kNullPointer);
    if (!GetTLSEngine(true)) return PrtLogFail(SDK_libVTImgUtils_COMM_VTDirectDrawIsNull, "");
    TakeWatermark(colour, back);
    if (int r = PrepareYmcHead()) return PrtLogFail(r, "");
    PrepareOHead();
    PrepareYmcRgnCmd();
    return PrtLogFail(printImage(colour), "");
}

// The mode 0 steps of procedure, for callers that print one side at a time and call this before
// procedureSingle. done is 1 only when both commands succeeded; in another mode it stays 0 with a
// 0 result.
int FilmYMCS::ExeEmptyTransferPrintImgPre(int& done) {
    done = 0;
    if (m_mode != 0) return 0;
    if (int r = BeginEmptyTransfer()) return r;
    if (int r = BackToPrintPosition()) return r;
    done = 1;
    return 0;
}

// The mode 1 counterpart, meant for after the side's transfer, in the same order as in procedure.
int FilmYMCS::ExeEmptyTransferPrintImgNext(int& done) {
    done = 0;
    if (m_mode != 1) return 0;
    BackToPrintPosition();
    if (int r = BeginEmptyTransfer()) return r;
    done = 1;
    return 0;
}

// ---------------------------------------------------------------- black only

int FilmK::procedure(Img*, Img* fm, Img*, Img* bm) {
    T710OpFrame frame("FilmK::procedure");
    if (frame.status() != 0) return frame.status();
    if (!fm) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kNullPointer);
    ImgUtilJobParam* job = Job();
    if (!job) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kFesNull);
    if (int r = PrepareKHead()) return PrtLogFail(r, "");
    PrepareKRgnCmd();
    job->side = 0;
    Img* masks[2] = {fm, bm};
    for (int s = 0; s < 2 && masks[s]; ++s) {
        if (s == 1) {
            if (int r = BeginReversal()) return PrtLogFail(r, "");
            job->side = 1;
        }
        FillKInsData(masks[s]);
        if (int r = SendKData()) return PrtLogFail(r, "");
        if (int r = BeginTransfer()) return PrtLogFail(r, "");
    }
    return PrtLogFail(0, "");
}

// The back flag is not used; the side that the fill works on is the one already set in the job.
int FilmK::procedureSingle(Img*, Img* mask, bool) {
    T710OpFrame frame("FilmK::procedureSingle");
    if (frame.status() != 0) return frame.status();
    if (!mask) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kNullPointer);
    if (int r = PrepareKHead()) return PrtLogFail(r, "");
    PrepareKRgnCmd();
    FillKInsData(mask);
    return PrtLogFail(SendKData(), "");
}

// PrepareKHead copies m_kName into the head, so renaming it here is enough to send the black plane
// as White.
FilmW::FilmW() { SetName(m_kName, "White"); }
FilmW::~FilmW() { SetName(m_kName, "Black"); }

// ---------------------------------------------------------------- configured panels

FilmYMCKXXX::~FilmYMCKXXX() {
    ImgUtilJobParam* job = GetTLSImgUtil(true);
    const int type = job ? job->ribbonType : 0;
    // Takes back what printXXXImage changed for this ribbon type. Full size is restored only if
    // this film did the halving; otherwise the job's sizes would be doubled.
    if (type == 1) {
        m_option = 0;
        m_colourTwoBlack = m_blackTwoBlack = 0;
        SetName(m_kName, "Black");
    } else if (type == 2 && job && m_halfApplied) {
        HalfPanelOff(*job);
    } else if (type == 27) {
        SetName(m_kName, "Black");
    }
}

int FilmYMCKXXX::PrepareBlack2Head() {
    m_colourTwoBlack = m_blackTwoBlack = 1;
    SetName(m_kName, "Black2");
    return PrepareKHead();
}

// Prints one side and transfers it. It does not turn the card over, so a two-sided print needs
// BeginReversal between two calls.
int FilmYMCKXXX::procedureXXX(Img* colour, Img* mask) {
    T710OpFrame frame("FilmYMCKXXX::procedureXXX");
    if (frame.status() != 0) return frame.status();
    if (!colour || !mask) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kNullPointer);
    int r = printXXXImage(colour, mask);
    if (r == 0) r = BeginTransfer();
    return PrtLogFail(r, "");
}

int FilmYMCKXXX::procedureXXXSingle(Img* colour, Img* mask, bool) {
    T710OpFrame frame("FilmYMCKXXX::procedureXXXSingle");
    if (frame.status() != 0) return frame.status();
    if (!colour || !mask) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kNullPointer);
    return PrtLogFail(printXXXImage(colour, mask), "");
}

// Follows the ribbon type's Serial letter by letter and sends the panel each letter stands for in
// the slice table. Y, M and C are only counted; the three planes go out together at the next
// letter that has a slice. With "YMCKO" and a draw type other than 1, K triggers the colours and
// then sends black, and O sends an overlay from the layer's watermark for that letter.
int FilmYMCKXXX::printXXXImage(Img* colour, Img* mask) {
    T710OpFrame frame("FilmYMCKXXX::printXXXImage");
    if (frame.status() != 0) return frame.status();
    VTDirectDrawEngine* e = GetTLSEngine(true);
    if (!e) return PrtLogFail(SDK_libVTImgUtils_COMM_VTDirectDrawIsNull, "");
    ImgUtilJobParam* job = GetTLSImgUtil(true);
    if (!job) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, kFesNull);
    // Working copies, so a table changed during the slow sends does not move entries under the
    // loops.
    const std::vector<RibbonSliceItem> slices = RibbonSliceTable;
    const std::vector<RibbonTypeItem> types = RibbonTypeTable;
    const int type = job->ribbonType;
    if (type == 1) {
        // Counts sides for type 1: the first call makes it 1 and the second 2. With m_option set,
        // 2 marks the back that gets the second black and no colours.
        job->jobCounter += 1;
        const char* text = nullptr;
        if (FilmOption(*job, 2, &text) != 0 && text) {
            m_option = 1;
            m_colourTwoBlack = m_blackTwoBlack = 1;
        }
    } else if (type == 2 && !m_halfApplied) {
        // The flag keeps the call for the other side from halving the job again.
        HalfPanelOn(*job);
        m_halfApplied = true;
    }
    int colours = 0, blacks = 0;
    for (const RibbonTypeItem& t : types) {
        if (t.id != type) continue;
        // Bounded by the array, since a Serial that fills it has no terminator.
        const size_t n = strnlen(t.Serial, sizeof t.Serial);
        for (size_t i = 0; i < n; ++i) {
            const char letter[2] = {t.Serial[i], 0};
            for (const RibbonSliceItem& sl : slices) {
                // letter is a one-character string, so just an id made of exactly that letter
                // matches.
                if (std::strncmp(sl.id, letter, sizeof sl.id) != 0) continue;
                const char ch = letter[0];
                if (ch == 'Y' || ch == 'M' || ch == 'C') {
                    ++colours;
                    continue;
                }
                if (colours == 3) {
                    const bool twoBlackBack = job->jobCounter == 2 && m_option == 1 && type == 1;
                    if (!twoBlackBack) {
                        PrepareYmcHead();
                        FillYmcInsData(colour);
                        if (int r = SendYmcData()) return PrtLogFail(r, "");
                    }
                    // Reset even when the colours were held back, so later letters of this Serial
                    // do not send them.
                    colours = 0;
                }
                char name[9] = {};
                std::strncpy(name, sl.name, 8);
                if (ch == 'K' || t.XSliceDrawType == 1) {
                    // Counts K letters so that one black goes out per side. For "YMCKK" the front
                    // sends black at the first K and skips the second, where blacks is 2. On a
                    // two-black back the first K sends Black2.
                    if (ch == 'K') ++blacks;
                    if (ch == 'K' && job->jobCounter == 2 && m_option == 1) {
                        PrepareBlack2Head();
                        FillKInsData(mask);
                        if (int r = SendKData()) return PrtLogFail(r, "");
                        // Ends the pair of sides, so the next call counts as a front. A second K
                        // on this side now fails both tests, because blacks is already 2.
                        job->jobCounter = 0;
                    } else if (ch != 'K' || blacks == 1) {
                        SetName(m_kName, name);
                        PrepareKHead();
                        FillKInsData(mask);
                        if (int r = SendKData()) return PrtLogFail(r, "");
                    }
                    continue;
                }
                Img* special = nullptr;
                e->GetCurrentLayerXXXWatermark(colour, letter, special);
                // The layer has no watermark for this letter, so the panel is left out and the
                // print goes on.
                if (!special) continue;
                // Borrowed for the fill and set back to null right after it; nothing here frees
                // the image.
                m_xxxImage = special;
                SetName(m_oName, name);
                PrepareXXXHead();
                const int f = FillXXXInsData(m_xxxImage, sl.value);
                m_xxxImage = nullptr;
                // A refused layer ends the print: a blank panel in its place is not the card.
                if (f != 0) return PrtLogFail(f, "");
                if (int r = SendOData()) return PrtLogFail(r, "");
            }
        }
    }
    return PrtLogFail(0, "");
}

// ---------------------------------------------------------------- factory

FilmFactory* FilmFactoryCreate() {
    // Returns a new object that the caller has to delete, and does not return null: a missing job
    // or an unlisted type gives FilmNoImplement. The job's ribbon type, options and regions must
    // be set before the call, because the constructors read and change them.
    ImgUtilJobParam* job = GetTLSImgUtil(false);
    switch (job ? job->ribbonType : -1) {
        case 0: return new FilmYMCK;
        case 1: return new FilmYMCKK;
        case 2: return new FilmHalfYMCK;
        case 5: return new FilmYMCKH;
        case 7: return new FilmYMCKI;
        case 10: return new FilmK;
        case 24: return new FilmYMCS;
        case 26: return new FilmYMCKS;
        case 27: return new FilmW;
        case 9999: return new FilmYMCKXXX;
        default: return new FilmNoImplement;
    }
}

}  // namespace VTDRAW
}  // namespace t710
