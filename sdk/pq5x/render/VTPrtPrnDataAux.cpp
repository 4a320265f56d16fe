// Ribbon panels and print data of a job.
#include "render/VTPrtPrnDataAux.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <lzo/lzo1x.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>

#include "render/VTPrtDraw.h"
#include "render/VTTempImage.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTClearLogThread.h"
#include "runtime/VTClock.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

namespace {

// Logs the detail and returns the finished result, so an error path is a single return statement.
VTRESULT Fail(uint32_t code, const std::string& detail) {
    const VTRESULT r = VTMakeResult(code);
    VT_DETAIL_ERROR(detail.c_str(), r);
    return r;
}

// Logs the path but returns r unchanged, so the caller sees the code of the step that really
// failed.
VTRESULT DirFailed(const std::string& path, VTRESULT r) {
    VT_LOG_ERROR("Failed to create the directory [%s] [SysErr:%d ErrCode:%d]", path.c_str(),
                 static_cast<int>(VTResultSysErr(r)), static_cast<int>(VTResultCode(r)));
    return r;
}

// These three panels are taken together from the one canvas named YMC; any other panel has a
// canvas under its own id.
bool IsYmc(const std::string& id) { return id == "Y" || id == "M" || id == "C"; }

// Only blank text yields emptyValue. Text that does not begin with a number reads as 0, and
// anything after the number is ignored.
double ReadSide(const std::string& text, double emptyValue) {
    const std::string t = VTTrimSpace(text);
    if (t.empty()) return emptyValue;
    return std::strtod(t.c_str(), nullptr);
}

int32_t RoundDots(int32_t dpi, double mm) { return VTMmToDots(dpi, mm); }

// Low byte first: 300 (0x012C) is stored as 2C 01. Bits above the lowest 16 are dropped.
void PutLe16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

}  // namespace

// The answer changes several things at once: how MakeColorData mirrors, extracts black and scales,
// and which erase value AdoptData writes. A name added here changes all of them.
bool IsDirectSeries(const std::string& series) {
    return series == "M420Qe" || series == "VQ3900" || series == "M420C";
}

// Replaces byte by byte, so the length stays and no separator or dot survives: "../a" becomes
// "___a". A multi-byte character turns into several underscores.
std::string SafeFileNamePart(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-';
        if (!ok) c = '_';
    }
    return out;
}

// Reads items such as "300/600(K|O)", which gives both K and O the value 0.5. Malformed items are
// skipped without an error, and a name that comes up again takes the later value.
void ParseRibbonRatio(const std::string& text, std::map<std::string, double>& out) {
    std::vector<std::string> items;
    VTSplitString(text, ",", &items);
    for (const std::string& item : items) {
        const size_t open = item.find('(');
        const size_t close = item.find(')');
        // An item needs at least two characters before the bracket and one inside it.
        if (open == std::string::npos || open < 2 || close == std::string::npos || close < open + 2) continue;
        const std::string expr = VTTrimSpace(item.substr(0, open));
        std::vector<std::string> names;
        VTSplitString(item.substr(open + 1, close - open - 1), "|", &names);
        double value = 1.0;
        if (!expr.empty()) {
            size_t at = std::string::npos;
            char op = 0;
            // The operators are tried in this order and not by position, and only one is applied.
            // "1-2/4" is split at the slash, and its left side then reads as 1, which gives 0.25.
            for (char c : {'/', '*', '+', '-'}) {
                at = expr.find(c);
                if (at != std::string::npos) {
                    op = c;
                    break;
                }
            }
            if (!op) {
                value = std::strtod(expr.c_str(), nullptr);
            } else {
                const std::string l = expr.substr(0, at), r = expr.substr(at + 1);
                const double a = ReadSide(l, 0.0);
                // A missing right side is neutral for its operator, so "3/" stays 3. A missing
                // left side counts as 0.
                const double b = ReadSide(r, (op == '*' || op == '/') ? 1.0 : 0.0);
                switch (op) {
                    case '/': value = a / b; break;
                    case '*': value = a * b; break;
                    case '+': value = a + b; break;
                    default: value = a - b; break;
                }
            }
        }
        // Written as a negation so that NaN, as from 0/0, is caught along with zero and negative
        // values. Division of a positive number by zero gives infinity, hence the second test. The
        // panel then keeps its size.
        if (!(value > 0) || std::isinf(value)) value = 1.0;
        for (const std::string& n : names)
            if (!n.empty()) out[n] = value;
    }
}

// Loads what MakeColorData works from: the panel list, ratios, half-move ids, series and offsets
// in dots. It has to run first, and again whenever the ribbon type or film parameters change.
VTRESULT CFilmFactory::SetFilmRibbonInfo(CThreadParam* thread, const CFilmParam* param, const RibbonConfig& config) {
    VTLogStackHelper scope(VT_LOG_LEVEL_DEBUG, "CFilmFactory::SetFilmRibbonInfo");
    scope.Enter();
    if (!thread || !thread->m_pDrawContext || !param) {
        return Fail(40207, VTFormatString("The pointer is null. pTParam:%p, pTParam->m_pDrawContext:%p, pFilmParam:%p.",
                                          static_cast<void*>(thread),
                                          thread ? static_cast<void*>(thread->m_pDrawContext.get()) : nullptr,
                                          static_cast<const void*>(param)));
    }
    // The old lists are dropped before the configuration is searched, so a failure further down
    // does not leave the previous ribbon in place.
    m_ribbonType = param->ribbonType;
    m_vtRibbon.clear();
    m_halfMove.clear();
    m_ratio.clear();
    Clear();
    const RibbonRow* row = nullptr;
    // The first row with the id wins, and an empty serial is treated below like a missing row.
    for (const RibbonRow& r : config.ribbons)
        if (r.id == m_ribbonType) {
            row = &r;
            break;
        }
    if (!row || row->serial.empty()) return Fail(40201, "Cannot find Ribbon config at CFG file.");
    std::vector<std::string> elements;
    VTSplitString(row->rbnElement, ",", &elements);
    if (!row->ribbonRatio.empty()) ParseRibbonRatio(row->ribbonRatio, m_ratio);
    m_colorSplit = param->colorSplit;
    m_dataCompress = param->dataCompress;
    m_eraseValue = param->eraseValue;
    m_series = thread->GetPrtSeries();
    m_filmOffsetDots = RoundDots(thread->m_resolution, param->filmOffset);
    m_imageOffsetDots = RoundDots(thread->m_resolution, param->imageOffset);
    if (!row->halfMove.empty()) VTSplitString(row->halfMove, ",", &m_halfMove);
    // The pointer leads into config and is only used to copy the entry within this call.
    auto entryOf = [&](const std::string& id) -> const SliceEntry* {
        for (const SliceEntry& e : config.slices)
            if (e.id == id) return &e;
        return nullptr;
    };
    std::vector<std::string> expected;
    // An explicit element list is taken as written, repeats included. Only without one are the
    // panel names derived from the letters of the serial.
    if (!elements.empty()) {
        for (const std::string& el : elements) {
            expected.push_back(el);
            if (const SliceEntry* e = entryOf(el)) m_vtRibbon.push_back(*e);
        }
    } else {
        for (char c : row->serial) {
            // Anything but a capital letter is skipped and makes no panel.
            if (c < 'A' || c > 'Z') continue;
            std::string name(1, c);
            int32_t matches = 0;
            for (size_t i = 0; i < expected.size(); ++i) {
                if (expected[i] == name) {
                    ++matches;
                    // Repeated letters get a running number: in "YMCKK" the second K becomes K2,
                    // and a further K would first match K, then K2, and end as K3.
                    name = std::string(1, c) + std::to_string(matches + 1);
                    // The loop's ++i wraps this to 0, so the new name is compared with the whole
                    // list again.
                    i = static_cast<size_t>(-1);  // check again from the first
                }
            }
            expected.push_back(name);
            if (const SliceEntry* e = entryOf(name)) m_vtRibbon.push_back(*e);
        }
    }
    // Every name was put in expected, but only those with a slice entry reached m_vtRibbon, so a
    // shorter list means that at least one panel has no definition.
    if (m_vtRibbon.size() < expected.size()) {
        return Fail(40202, VTFormatString("The matching number of ribbon elements is inconsistent. [RibbonType:%s] "
                                          "[vtRibbon size:%d] [RbnElement:%s]",
                                          row->serial.c_str(), static_cast<int>(m_vtRibbon.size()),
                                          row->rbnElement.c_str()));
    }
    return 0;
}

// The name goes into the panel header when the panel is built, so a rename shows only in a later
// MakeColorData. The id stays, and lookups by id are unaffected. SetFilmRibbonInfo rebuilds the
// list and loses the new name.
void CFilmFactory::RenamePanel(const std::string& id, const std::string& name) {
    for (SliceEntry& e : m_vtRibbon)
        if (e.id == id) e.name = name;
}

double CFilmFactory::GetPanelScale(const std::string& panelId) const {
    auto it = m_ratio.find(panelId);
    return it == m_ratio.end() ? 1.0 : it->second;
}

// Walks the ribbon's panels in order. Each plane is extracted at its first use and shared by later
// panels with the same key, then scaled and shifted where a ratio applies, and handed to a
// CColorData that puts the header in front.
VTRESULT CFilmFactory::MakeColorData(CThreadParam* thread) {
    VTLogStackHelper scope(VT_LOG_LEVEL_DEBUG, "CFilmFactory::MakeColorData");
    scope.Enter();
    if (!thread || !thread->m_pDrawContext) {
        return Fail(40207, VTFormatString("The pointer is null. pTParam:%p, pTParam->m_pDrawContext:%p.",
                                          static_cast<void*>(thread),
                                          thread ? static_cast<void*>(thread->m_pDrawContext.get()) : nullptr));
    }
    auto* draw = static_cast<DrawContext*>(thread->m_pDrawContext.get());
    Clear();
    const bool direct = IsDirectSeries(m_series);
    // The dots are extracted behind room for the panel header, so a plane's
    // last panel takes the buffer over instead of copying it.
    // Extraction writes every dot of the plane, so its room is not zeroed.
    struct Plane {
        PrintBuffer bytes;
        size_t size = 0;
        int32_t x = 0, width = 0, height = 0, length = 0;
        uint64_t sum = 0;  // of the dots
        void Allocate(size_t n) {
            bytes = n ? PrintBuffer::WithRoom(kFrameRoom, n + kPanelHeaderLen) : PrintBuffer();
            size = n;
        }
        // Null for a plane without dots, and also once its buffer has been moved into a panel.
        uint8_t* data() { return bytes.size() > kPanelHeaderLen ? bytes.data() + kPanelHeaderLen : nullptr; }
    };
    std::map<std::string, Plane> planes;
    // Panels other than Y, M and C may appear with several heating values, each needing its own
    // extraction, so the value is part of the key.
    auto keyOf = [](const SliceEntry& e) {
        return IsYmc(e.id) ? e.id : e.id + "#" + std::to_string(e.value);
    };
    // Counted ahead so that the loop can tell the last panel using a plane; only that one may take
    // the buffer away.
    std::map<std::string, int32_t> usesLeft;
    for (const SliceEntry& e : m_vtRibbon) ++usesLeft[keyOf(e)];
    std::vector<std::pair<std::string, void*>> slices;
    {
        // The lock covers only the copying of names and canvas pointers, so the long extraction
        // does not hold up other users of the slice list.
        VTMutexLock lock(thread->m_lock);
        for (const auto& s : thread->m_slices) slices.emplace_back(s->sliceName, s->canvas);
    }
    for (const SliceEntry& entry : m_vtRibbon) {
        const bool ymc = IsYmc(entry.id);
        void* canvas = nullptr;
        bool found = false;
        for (const auto& s : slices)
            if ((ymc && s.first == "YMC") || (!ymc && s.first == entry.id)) {
                canvas = s.second;
                found = true;
                break;
            }
        // A ribbon panel the job has no canvas for is left out and is not an error.
        if (!found || !canvas) continue;
        const bool half = std::find(m_halfMove.begin(), m_halfMove.end(), entry.id) != m_halfMove.end();
        int32_t w = 0, h = 0;
        if (VTRESULT r = draw->GetCanvasSize(canvas, w, h)) return r;
        const std::string key = keyOf(entry);
        const bool lastUse = --usesLeft[key] == 0;
        if (!planes.count(key)) {
            // One byte per dot.
            const size_t size = static_cast<size_t>(w) * static_cast<size_t>(h);
            // Mirror series read the canvas mirrored; it is not flipped and back.
            const int32_t mirror = direct ? 0 : 1;
            if (ymc) {
                Plane y, m, c;
                for (Plane* p : {&y, &m, &c}) {
                    p->Allocate(size);
                    p->width = w;
                    p->height = h;
                }
                // The lengths go in as the room of each plane and are read back as the number of
                // bytes delivered. x and width are likewise read back after the call, for all
                // three planes alike.
                int32_t ly = static_cast<int32_t>(size), lm = ly, lc = ly, x = 0, width = w;
                uint64_t sums[3] = {};
                const VTRESULT r = draw->GetYMCData(canvas, reinterpret_cast<char*>(y.data()), &ly,
                                                    reinterpret_cast<char*>(m.data()), &lm,
                                                    reinterpret_cast<char*>(c.data()), &lc, x, 0, width, h,
                                                    half ? 1 : 0, mirror, sums);
                if (r) return r;
                y.x = m.x = c.x = x;
                y.width = m.width = c.width = width;
                y.length = ly;
                m.length = lm;
                c.length = lc;
                y.sum = sums[0];
                m.sum = sums[1];
                c.sum = sums[2];
                // All three are stored at once, so the M and C panels find their planes ready and
                // do not read the canvas again.
                planes["Y"] = std::move(y);
                planes["M"] = std::move(m);
                planes["C"] = std::move(c);
            } else {
                Plane p;
                p.Allocate(size);
                p.height = h;
                int32_t len = static_cast<int32_t>(size), x = 0, width = w;
                const VTRESULT r = [&] {
                    char* d = reinterpret_cast<char*>(p.data());
                    // A non-zero value marks a heating panel, which is extracted with that value
                    // and takes no half-move flag.
                    if (entry.value != 0)
                        return draw->GetHeatingData(canvas, d, &len, entry.value, x, 0, width, h, mirror, &p.sum);
                    if (direct) return draw->GetKDataEx(canvas, d, &len, x, 0, width, h, half ? 1 : 0, 0, &p.sum);
                    return draw->GetKData(canvas, d, &len, x, 0, width, h, half ? 1 : 0, mirror, &p.sum);
                }();
                if (r) return r;
                p.x = x;
                p.width = width;
                p.length = len;
                planes[key] = std::move(p);
            }
        }
        auto pit = planes.find(key);
        if (pit == planes.end()) return Fail(40203, VTFormatString("Failed to create canvas<%s> data", entry.id.c_str()));
        Plane& plane = pit->second;
        int32_t x = plane.x, width = plane.width, length = plane.length;
        const uint8_t* dots = plane.data();
        std::vector<uint8_t> scaled;
        const double ratio = GetPanelScale(entry.id);
        // The ratio is computed from text, so it is compared with a tolerance; a ratio of 1 leaves
        // the plane and its position untouched.
        if (std::fabs(ratio - 1.0) > 0.00001) {
            // The factor brings offsets and printable width to the YMC canvas's scale. It stays 1
            // for other series and when no such scale is recorded.
            int32_t m = 1;
            if (direct) {
                auto it = thread->m_sliceScales.find("YMC");
                if (it != thread->m_sliceScales.end()) m = it->second;
            }
            // Adding 0.5 rounds to the nearest dot: a width of 1001 at ratio 0.5 gives 501.
            const int32_t wScaled = static_cast<int32_t>(w * ratio + 0.5);
            const int32_t cScaled = static_cast<int32_t>(thread->m_printableWidth * m * ratio + 0.5);
            const int32_t limit = direct ? cScaled : wScaled;
            // Capped at the limit, so that the shift below cannot turn negative.
            const int32_t film = std::min(m_filmOffsetDots * m, limit);
            int32_t image = std::min(m_imageOffsetDots * m, limit);
            if (image < 0) image = 0;
            // A half-move panel keeps the dots it was extracted with, and only its position is
            // shifted below.
            if (!half) {
                x = 0;
                width = wScaled;
                const size_t want = static_cast<size_t>(std::max(h, 0)) * static_cast<size_t>(std::max(wScaled, 0));
                // Columns past the plane are blank, never read.
                scaled.assign(want, 0);
                // The plane lies column by column with h bytes each, so whole columns can be
                // skipped by an offset: 20 dots at a height of 600 skip 12000 bytes.
                const size_t skip = static_cast<size_t>(image) * static_cast<size_t>(h);
                // When the offset reaches past the plane this is 0 and the panel stays blank.
                const size_t have = plane.size > skip ? plane.size - skip : 0;
                if (have) std::memcpy(scaled.data(), plane.data() + skip, std::min(want, have));
                dots = scaled.data();
                length = static_cast<int32_t>(want);
            }
            // A limit of 500 with a film offset of 100 moves the panel 400 dots further on.
            if (limit - film > 0) x += limit - film;
        }
        auto data = std::make_unique<CColorData>();
        // The sum from the extraction holds only for the untouched plane. Scaled dots are a
        // different set and go in without one.
        const bool whole = dots && dots == plane.data();
        // Earlier uses have to copy, because the plane is still needed; the last use moves the
        // buffer, after which the map entry is empty.
        const VTRESULT r = lastUse && whole
                               ? data->AdoptData(&entry, std::move(plane.bytes), length, x, width, h, this, &plane.sum)
                               : data->NewData(&entry, dots, length, x, width, h, this, whole ? &plane.sum : nullptr);
        if (r) return r;
        m_colorData.push_back(std::move(data));
    }
    return 0;
}

// The copying way in: lays the dots behind room for a header and leaves the rest to AdoptData. The
// caller keeps its own dots.
VTRESULT CColorData::NewData(const SliceEntry* entry, const uint8_t* dots, int32_t length, int32_t x, int32_t width,
                             int32_t height, const CFilmFactory* factory, const uint64_t* dotsSum) {
    if (!entry || !dots || !factory) {
        return Fail(100, VTFormatString("The pointer is null. pStuRibbon:%p, pCanvasData:%p, pFilmFactory:%p.",
                                        static_cast<const void*>(entry), static_cast<const void*>(dots),
                                        static_cast<const void*>(factory)));
    }
    if (length < 0) length = 0;
    // Written over whole right after, so not zero-filled first.
    PrintBuffer panel = PrintBuffer::WithRoom(kFrameRoom, static_cast<size_t>(length) + kPanelHeaderLen);
    if (length) std::memcpy(panel.data() + kPanelHeaderLen, dots, static_cast<size_t>(length));
    return AdoptData(entry, std::move(panel), length, x, width, height, factory, dotsSum);
}

// Takes over a buffer whose dots already start at kPanelHeaderLen and fills in the header before
// them. Nothing is stored when the check fails, so the panel object stays as it was.
VTRESULT CColorData::AdoptData(const SliceEntry* entry, PrintBuffer&& panel, int32_t length, int32_t x, int32_t width,
                               int32_t height, const CFilmFactory* factory, const uint64_t* dotsSum) {
    if (length < 0) length = 0;
    // The buffer may be larger than needed, but must hold the header and length bytes of dots.
    if (!entry || !factory || panel.size() < static_cast<size_t>(length) + kPanelHeaderLen) {
        return Fail(100, VTFormatString("The pointer is null. pStuRibbon:%p, pFilmFactory:%p.",
                                        static_cast<const void*>(entry), static_cast<const void*>(factory)));
    }
    // What the frame carries: an empty trimmed plane sends only its header.
    m_dataLen = length + kPanelHeaderLen;
    m_id = entry->id;
    uint8_t* hd = m_header;
    // Zeroed first, so a name shorter than 8 bytes is padded with zeros and bytes not set below
    // have a fixed value.
    std::memset(hd, 0, sizeof m_header);
    // A longer name is cut at 8 bytes and carries no terminator, as byte 8 belongs to the next
    // field.
    std::memcpy(hd, entry->name.data(), std::min<size_t>(entry->name.size(), 8));
    hd[8] = 0xFF;
    PutLe16(hd + 9, static_cast<uint32_t>(height));
    PutLe16(hd + 11, static_cast<uint32_t>(width));
    hd[13] = static_cast<uint8_t>(factory->m_ribbonType & 0xFF);
    const bool heating = entry->value != 0;
    const bool blackType = !heating && !IsYmc(entry->id);
    // Heating panels carry 0 here whatever the film's colour split is.
    hd[14] = heating ? 0 : static_cast<uint8_t>(factory->m_colorSplit);
    PutLe16(hd + 15, static_cast<uint32_t>(x));
    hd[17] = static_cast<uint8_t>(factory->m_dataCompress);
    // Only the setting is noted here; the dots in this buffer are still plain and are compressed
    // later by SendableColorData.
    hd[18] = (blackType && IsDirectSeries(factory->m_series)) ? 0 : static_cast<uint8_t>(factory->m_eraseValue & 0xFF);
    // Extraction may deliver fewer dots than there was room for, and the unused tail must not be
    // sent.
    panel.Truncate(static_cast<size_t>(length) + kPanelHeaderLen);
    std::memcpy(panel.data(), hd, kPanelHeaderLen);
    m_cmdData = std::move(panel);
    m_sumKnown = dotsSum != nullptr;
    m_dataSum = 0;
    // Adding the header bytes to the sum of the dots gives the sum of the whole frame without
    // reading the dots again. Without a given sum m_dataSum stays 0 and means nothing unless
    // m_sumKnown is set.
    if (m_sumKnown) {
        m_dataSum = *dotsSum;
        for (uint8_t b : m_header) m_dataSum += b;
    }
    return 0;
}

// Compresses the n bytes behind the header and keeps the header itself readable. Neither n nor
// capacity includes the header, so dst needs capacity + kPanelHeaderLen bytes, while outLen does
// include it.
VTRESULT GetCompressDataEx(int32_t n, const uint8_t* src, uint8_t* dst, int32_t capacity, int32_t* outLen) {
    // LZO requires a successful init before any other call.
    const int init = lzo_init();
    if (init != LZO_E_OK) return Fail(40100, VTFormatString("Failed to init lzo_init. Return code is %d.", init));
    if (!dst || !src || n < 0 || capacity < 0)
        return Fail(101, VTFormatString("Failed to Alloc memory of minilzo. The pointer of minilzo is %p",
                                        static_cast<void*>(dst)));
    std::memset(dst + kPanelHeaderLen, 0, static_cast<size_t>(capacity));
    // Work memory of its own: calls on several threads never share it.
    std::vector<unsigned char> work(LZO1X_1_MEM_COMPRESS);
    lzo_uint out = static_cast<lzo_uint>(capacity);
    // This LZO call does not watch the room while it writes, so capacity must cover the worst case
    // for n. The caller reserves n + n / 16 + 67.
    const int rc = lzo1x_1_compress(src + kPanelHeaderLen, static_cast<lzo_uint>(n), dst + kPanelHeaderLen, &out,
                                    work.data());
    if (rc != LZO_E_OK || out > static_cast<lzo_uint>(capacity))
        return Fail(40101, VTFormatString("Failed to call lzo1x_1_compress function. Return code is %d. Data(%p), "
                                          "dataLen(%d), minilzo(%p), rtnDataLen(%u)",
                                          rc, static_cast<const void*>(src), n, static_cast<void*>(dst),
                                          static_cast<unsigned>(out)));
    std::memcpy(dst, src, kPanelHeaderLen);
    *outLen = static_cast<int32_t>(out) + kPanelHeaderLen;
    return 0;
}

// Collects the panels to send in ribbon order. The pointers in view lead either into m_colorData
// or, with compression on, to objects owned by made, so both the factory's panels and made must
// outlive view.
VTRESULT CFilmFactory::SendableColorData(const std::string& panelId, std::vector<const CColorData*>& view,
                                         std::vector<std::unique_ptr<CColorData>>& made) const {
    if (m_colorData.empty()) return Fail(40204, "No image data can be send");
    for (const auto& d : m_colorData) {
        if (!d) {
            VT_LOG_WARN("'pColorData'is null");
            continue;
        }
        if (d->m_cmdData.empty()) {
            VT_LOG_WARN("'pColorData->m_cmdData'is null");
            continue;
        }
        // An empty panelId selects all panels. An id that matches none gives success with an empty
        // view.
        if (!panelId.empty() && d->m_id != panelId) continue;
        if (!m_dataCompress) {
            view.push_back(d.get());
            continue;
        }
        auto copy = std::make_unique<CColorData>();
        copy->m_id = d->m_id;
        std::memcpy(copy->m_header, d->m_header, sizeof copy->m_header);
        const int32_t n = static_cast<int32_t>(d->m_cmdData.size()) - kPanelHeaderLen;
        // The usual LZO bound for data that does not shrink: 1000 bytes reserve 1000 + 62 + 67 =
        // 1129.
        const int32_t c = n + n / 16 + 67;
        PrintBuffer buf = PrintBuffer::WithRoom(kFrameRoom, static_cast<size_t>(c) + kPanelHeaderLen);
        int32_t len = 0;
        // Panels finished before the failing one stay in both lists.
        if (VTRESULT r = GetCompressDataEx(n, d->m_cmdData.data(), buf.data(), c, &len)) return r;
        VT_LOG_DEBUG("Compress color data! OldLen:%d NowLen:%d", static_cast<int>(d->m_cmdData.size()), len);
        buf.Truncate(static_cast<size_t>(len));
        copy->m_cmdData = std::move(buf);
        copy->m_dataLen = len;
        // The pointer is taken before the move, which leaves copy null; the object itself does not
        // change its place. No sum is set on it, since the plain panel's sum does not fit
        // compressed bytes.
        view.push_back(copy.get());
        made.push_back(std::move(copy));
    }
    return 0;
}

// Like SendableColorData, but the caller gets objects of its own and does not depend on the
// factory's panels.
VTRESULT CFilmFactory::GetColorData(const std::string& panelId, std::vector<std::unique_ptr<CColorData>>& out) const {
    std::vector<const CColorData*> view;
    std::vector<std::unique_ptr<CColorData>> made;
    const VTRESULT r = SendableColorData(panelId, view, made);
    // With compression on, every entry of view is owned by made, so moving made hands out the
    // complete result.
    if (m_dataCompress) {
        // What was compressed before a failure is still handed out.
        for (auto& m : made) out.push_back(std::move(m));
        return r;
    }
    for (const CColorData* d : view) {
        auto copy = std::make_unique<CColorData>();
        copy->m_id = d->m_id;
        std::memcpy(copy->m_header, d->m_header, sizeof copy->m_header);
        copy->m_cmdData = d->m_cmdData;
        copy->m_dataLen = d->m_dataLen;
        copy->m_sumKnown = d->m_sumKnown;
        copy->m_dataSum = d->m_dataSum;
        out.push_back(std::move(copy));
    }
    return r;
}

// Appends each frame to one file, named either per process and thread (mode 0) or per job in a
// dated folder. The path is reported only on success, so path stays unchanged on any error.
VTRESULT CFilmFactory::SavePrnFile(std::string* path, const SendItems& items, int32_t jobMode, const char* pidText,
                                   const char* tidText) {
    VTLogStackHelper scope(VT_LOG_LEVEL_INFO, "CFilmFactory::SavePrnFile");
    scope.Enter();
    if (items.empty()) return Fail(40204, "No image data can be send");
    std::string dir;
    if (const VTRESULT r = VTGetPrivateDrawImgDir(dir)) {
        // A folder that cannot be made gives the making's own word; no
        // temporary root (or one that is not the user's own) is 40205.
        if (VTResultCode(r) != PRTTOOLS_ERROR_GET_TEMP_PATH_FAILED) {
            // The path is rebuilt here only for the log line.
            std::string root = VTGetPreViewPath();
            if (!root.empty() && root.back() != '/' && root.back() != '\\') root += '/';
            return DirFailed(root + "DrawImg/", r);
        }
        return Fail(40205, "Failed to get PRN file path");
    }
    if (dir.empty()) return Fail(40205, "Failed to get PRN file path");
    if (dir.back() != '/') dir += '/';
    // Given text wins over the real id when it is not empty. The temporary string behind c_str()
    // lives until the end of this statement, long enough for the call to read it.
    const std::string pid = SafeFileNamePart(pidText && *pidText ? pidText : VTGetProcessIdStr().c_str());
    const std::string tid = SafeFileNamePart(tidText && *tidText ? tidText : VTGetThreadIdStr().c_str());
    std::string file;
    if (jobMode == 0) {
        // The name is the same for every job of this process and thread, so their frames collect
        // in one file.
        file = dir + "VTPQ5x_pid" + pid + "_tid" + tid + ".prn";
    } else {
        // The clock is read once, so folder date, file date and stamp agree even when a job runs
        // across midnight.
        const int64_t ms = VTGetClock().WallMs();
        const std::time_t secs = static_cast<std::time_t>(ms / 1000);
        std::tm tm{};
        localtime_r(&secs, &tm);
        const std::string date =
            VTFormatString("%02d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
        const std::string stamp =
            VTFormatString("%02d%02d%02d%02d%02d%02d%03d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                           tm.tm_min, tm.tm_sec, static_cast<int>(ms % 1000));
        const std::string sub = dir + date + "-pid" + pid + "/";
        if (VTIsPathExist(sub) != 0) {
            // Mode 0700 keeps the folder to its owner, matching the 0600 of the files.
            if (const VTRESULT r = VTCreateDir(sub, 0700)) return DirFailed(sub, r);
        }
        file = sub + date + "_pid" + pid + "_tid" + tid + "_VTPQ5x_" + stamp + ".prn";
    }
    for (const auto& item : items) {
        // Empty items are skipped with a warning. If all are empty, nothing is opened and the call
        // still succeeds.
        if (!item || item->data.empty()) {
            VT_LOG_WARN("parameter 'pSendData'is null");
            continue;
        }
        VT_LOG_DEBUG("Ready send <%s> color dataLen:%d", item->panelId.c_str(), static_cast<int>(item->data.size()));
        // O_APPEND keeps earlier frames, and O_NOFOLLOW makes the open fail if the file name
        // itself is a symbolic link.
        const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            // Saved at once, because the formatting and logging after it may change errno.
            const int err = errno;
            return Fail(40206, VTFormatString("Save Prn <%s> color fail. file:%p, SysCode:%d.", item->panelId.c_str(),
                                              static_cast<void*>(nullptr), err));
        }
        // A failed write cuts the file back to the frame's start: the frames
        // before it stay, as when the file cannot be opened, and later jobs
        // appended to the same file do not follow a torn frame.
        struct stat fst{};
        const off_t before = fstat(fd, &fst) == 0 ? fst.st_size : 0;
        size_t done = 0;
        // write may take only part of a frame, so the rest is offered again. An interrupted call
        // is repeated, and any other error or a zero ends the loop with done short of the size.
        while (done < item->data.size()) {
            const ssize_t w = write(fd, item->data.data() + done, item->data.size() - done);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) break;
            done += static_cast<size_t>(w);
        }
        if (done != item->data.size()) {
            // ftruncate and close can overwrite errno, so the write's own error is kept and put
            // back before the failure is logged.
            const int err = errno;
            while (ftruncate(fd, before) != 0 && errno == EINTR) {
            }
            close(fd);
            errno = err;
            return Fail(40206, VTFormatString("Failed to write file <%s>", file.c_str()));
        }
        close(fd);
        VT_LOG_DEBUG("Prn <%s> color dataLen:%d", item->panelId.c_str(), static_cast<int>(item->data.size()));
    }
    if (path) *path = file;
    // Only the per-job file is compressed. The shared file of mode 0 is left plain because later
    // jobs append to it.
    if (jobMode != 0) VT_LZO_CompressUtf8(file.c_str());
    return 0;
}

// Same call for users who do not need the path; it is received here and dropped.
VTRESULT SavePrnFileHook(const SendItems& items, int32_t mode, const char* pidText, const char* tidText) {
    std::string path;
    return CFilmFactory::SavePrnFile(&path, items, mode, pidText, tidText);
}

}  // namespace vtpq5x
