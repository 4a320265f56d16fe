// Ribbon panels and print data: the job's panel list from the ribbon
// configuration, the panel planes of the slice canvases framed behind a
// 24-byte header, their LZO1X-1 form, and the .prn files of finished frames.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "render/PrintBuffer.h"
#include "runtime/VTErrorCode.h"

namespace vtpq5x {

class CThreadParam;
class CPrtFunCommData;

// A slice-table entry: panel id, the name written into panel headers, and
// the heating level (0: a colour or black panel).
struct SliceEntry {
    std::string id;
    std::string name;
    int32_t value = 0;
};
struct RibbonRow {
    int32_t id = 0;
    std::string serial;
    std::string rbnElement;
    std::string halfMove;
    std::string ribbonRatio;
};
struct RibbonConfig {
    std::vector<RibbonRow> ribbons;
    std::vector<SliceEntry> slices;
};


// One generated printer command frame; it may share its bytes with the
// panel it carries.
struct SendDataItem {
    std::string panelId;
    PrintBuffer data;
};
using SendItems = std::vector<std::shared_ptr<SendDataItem>>;

struct CFilmParam {
    int32_t ribbonType = 0;
    int32_t colorSplit = 0;
    int32_t dataCompress = 0;
    double filmOffset = 0.0;   // mm
    double imageOffset = 0.0;  // mm
    int32_t eraseValue = 0;
};

constexpr int32_t kPanelHeaderLen = 24;
// Free room in front of a panel's data for the header of the frame that
// carries it (the print commands' headers take 20 bytes).
constexpr size_t kFrameRoom = 64;

class CFilmFactory;

class CColorData {
public:
    // dotsSum, where known, is the sum of the `length` dots.
    VTRESULT NewData(const SliceEntry* entry, const uint8_t* dots, int32_t length, int32_t x, int32_t width,
                     int32_t height, const CFilmFactory* factory, const uint64_t* dotsSum = nullptr);
    // Takes over `panel`: room for the header, then at least `length` dots.
    VTRESULT AdoptData(const SliceEntry* entry, PrintBuffer&& panel, int32_t length, int32_t x, int32_t width,
                       int32_t height, const CFilmFactory* factory, const uint64_t* dotsSum = nullptr);
    std::string m_id;
    uint8_t m_header[kPanelHeaderLen] = {};
    PrintBuffer m_cmdData;  // header + dots, with kFrameRoom in front where it was made here
    int32_t m_dataLen = 0;
    // The sum of m_cmdData's bytes where the planes gave it: the frame's
    // data checksum without reading the panel again.
    bool m_sumKnown = false;
    uint64_t m_dataSum = 0;
};

class CFilmFactory {
public:
    CFilmFactory() = default;
    ~CFilmFactory() { Clear(); }
    CFilmFactory(const CFilmFactory&) = delete;
    CFilmFactory& operator=(const CFilmFactory&) = delete;

    VTRESULT SetFilmRibbonInfo(CThreadParam* thread, const CFilmParam* param, const RibbonConfig& config);
    VTRESULT MakeColorData(CThreadParam* thread);
    VTRESULT GetColorData(const std::string& panelId, std::vector<std::unique_ptr<CColorData>>& out) const;
    // The panels as they are sent, without a copy: the factory's own data,
    // or compressed copies held in `made`.
    VTRESULT SendableColorData(const std::string& panelId, std::vector<const CColorData*>& view,
                               std::vector<std::unique_ptr<CColorData>>& made) const;
    double GetPanelScale(const std::string& panelId) const;
    void Clear() { m_colorData.clear(); }
    // Writes the frames into a .prn file (mode 0 plain, 1 job) and gives its path.
    static VTRESULT SavePrnFile(std::string* path, const SendItems& items, int32_t jobMode, const char* pidText,
                                const char* tidText);

    // Renames panels (the erase job's names).
    void RenamePanel(const std::string& id, const std::string& name);

    int32_t m_ribbonType = 0;
    int32_t m_filmOffsetDots = 0;
    int32_t m_imageOffsetDots = 0;
    int32_t m_colorSplit = 0;
    int32_t m_dataCompress = 0;
    int32_t m_eraseValue = 0;
    std::string m_series = "VQ4100";
    std::vector<SliceEntry> m_vtRibbon;
    std::vector<std::string> m_halfMove;
    std::map<std::string, double> m_ratio;
    std::vector<std::unique_ptr<CColorData>> m_colorData;
};

// The RibbonRatio grammar: "expr(name|name),..." into a map of ratios.
void ParseRibbonRatio(const std::string& text, std::map<std::string, double>& out);
// LZO1X-1 of the n bytes behind the 24-byte header of src into dst
// (capacity bytes of output space behind the header); *outLen is the whole
// length, header included.
VTRESULT GetCompressDataEx(int32_t n, const uint8_t* src, uint8_t* dst, int32_t capacity, int32_t* outLen);
bool IsDirectSeries(const std::string& series);
// Keeps [A-Za-z0-9_-] of a name for a file name; everything else becomes '_'.
std::string SafeFileNamePart(const std::string& text);
// The runtime's hook: the saved job's frames as a .prn file in job mode.
VTRESULT SavePrnFileHook(const SendItems& items, int32_t mode, const char* pidText, const char* tidText);

}  // namespace vtpq5x
