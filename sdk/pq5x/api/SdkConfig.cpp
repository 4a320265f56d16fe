// The two data files next to the library: the command table VTPQ5x_Img and
// the configuration document VTPQ5x_Cfg, both stored scrambled.
#define VT_LOG_SOURCE "VTPQ5xFun"
#include <tinyxml.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "api/PrtFun.h"
#include "io/CmdImg.h"
#include "io/ImgScramble.h"
#include "io/VTCmd.h"
#include "io/incIoctl.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTDescTables.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "runtime/VTXmlText.h"

namespace vtpq5x {

namespace {

constexpr const char* kCfgName = "VTPQ5x_Cfg";

std::vector<RibbonTypeRow> g_ribbonRows;
std::vector<FilmTypeRow> g_filmRows;
std::vector<SliceRow> g_sliceRows;

std::string Attr(const TiXmlElement* e, const char* name) {
    const char* v = e->Attribute(name);
    return v ? v : "";
}

int32_t AttrInt(const TiXmlElement* e, const char* name, int32_t def = 0) {
    const char* v = e->Attribute(name);
    if (!v || !*v) return def;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    return end == v ? 0 : static_cast<int32_t>(n);
}

template <size_t N>
void CopyField(char (&dst)[N], const std::string& src) {
    std::memset(dst, 0, N);
    std::memcpy(dst, src.data(), std::min(src.size(), N - 1));
}

VTRESULT Missing(const char* element) {
    const std::string m = VTFormatString("Cannot find the <%s> element in the %s file", element, kCfgName);
    VT_DETAIL_ERROR(m.c_str(), VTMakeResult(10208));
    return VTMakeResult(10208);
}

VTRESULT NullSource() {
    VT_DETAIL_ERROR("The 'src' or 'g_commData' pointer is null.", VTMakeResult(100));
    return VTMakeResult(100);
}

// "FWActVal": hex digits read as the bytes of a little-endian integer of 1,
// 2, 4 or 8 bytes; odd or other lengths give 0.
int32_t StatusValue(const std::string& hex) {
    if (hex.size() % 2 != 0) return 0;
    const size_t bytes = hex.size() / 2;
    if (bytes != 1 && bytes != 2 && bytes != 4 && bytes != 8) return 0;
    uint64_t v = 0;
    for (size_t i = 0; i < bytes; ++i) {
        char* end = nullptr;
        const std::string pair = hex.substr(2 * i, 2);
        const unsigned long b = std::strtoul(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2) return 0;
        v |= static_cast<uint64_t>(b) << (8 * i);
    }
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

VTRESULT InitSeriesList(TiXmlElement* src) {
    CPrtFunCommData* data = g_commData;
    if (!src || !data) return NullSource();
    for (TiXmlElement* e = src->FirstChildElement("Prtlist"); e; e = e->NextSiblingElement("Prtlist")) {
        std::string series, name;
        const TiXmlAttribute* a = e->FirstAttribute();
        while (a) {
            const TiXmlAttribute* b = a->Next();
            if (std::strcmp(a->Name(), "Series") == 0) series = a->Value();
            if (b && std::strcmp(b->Name(), "PrtName") == 0) name = b->Value();
            a = b ? b->Next() : nullptr;
        }
        data->m_seriesNames.emplace_back(series, name);
    }
    return 0;
}

VTRESULT CardEditCfg(TiXmlElement* src) {
    CPrtFunCommData* data = g_commData;
    if (!src || !data) return NullSource();
    if (!data->m_pCardEditList) data->m_pCardEditList = std::make_unique<CCardEditList>();
    data->m_pCardEditList->Clear();
    bool anyAttribute = false;
    for (TiXmlElement* e = src->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (e->FirstAttribute()) anyAttribute = true;
        auto item = std::make_unique<CCardEditItem>();
        const std::string series = Attr(e, "Series");
        if (series.empty()) {
            item->Set("", -1, "", "", "");
        } else {
            item->Set(series, AttrInt(e, "Type", -1), Attr(e, "Value"), Attr(e, "Des"), Attr(e, "DesEn"));
        }
        data->m_pCardEditList->Add(std::move(item));
    }
    if (!anyAttribute) {
        VT_DETAIL_ERROR("Cannot find card edit item element.", VTMakeResult(10208));
        return VTMakeResult(10208);
    }
    return 0;
}

VTRESULT PrintingAssociatedCommand(TiXmlElement* src) {
    CPrtFunCommData* data = g_commData;
    if (!src || !data) return NullSource();
    if (!data->m_pStatusTable) {
        data->m_pStatusTable = std::make_unique<CStatusTable>();
        data->m_pStatusTable->Clear();
    }
    for (TiXmlElement* g = src->FirstChildElement(); g; g = g->NextSiblingElement()) {
        int32_t group = 0;
        for (int32_t i = 0; i < 6; ++i)
            if (std::strcmp(g->Value(), kVTStatusGroupNames[i]) == 0) group = i;
        for (TiXmlElement* e = g->FirstChildElement("Item"); e; e = e->NextSiblingElement()) {
            auto item = std::make_unique<CStatusItem>();
            const std::string hex = Attr(e, "FWActVal");
            item->Set(Attr(e, "Series"), StatusValue(hex), hex, Attr(e, "Meaning"), Attr(e, "Meaning_En"),
                      AttrInt(e, "Value", 5));
            data->m_pStatusTable->Add(std::move(item), group);
        }
    }
    return 0;
}

VTRESULT RibbonCfg(TiXmlElement* src) {
    if (!src) return NullSource();
    for (TiXmlElement* r = src->FirstChildElement("Ribbon"); r; r = r->NextSiblingElement("Ribbon")) {
        for (TiXmlElement* g = r->FirstChildElement(); g; g = g->NextSiblingElement()) {
            for (TiXmlElement* e = g->FirstChildElement("Type"); e; e = e->NextSiblingElement()) {
                RibbonTypeRow row;
                row.id = AttrInt(e, "id");
                CopyField(row.Serial, Attr(e, "Serial"));
                CopyField(row.HalfMove, Attr(e, "HalfMove"));
                CopyField(row.RibbonRatio, Attr(e, "RibbonRatio"));
                row.XSliceDrawType = AttrInt(e, "XSliceDrawType");
                CopyField(row.RibbonOpt, Attr(e, "RibbonOpt"));
                CopyField(row.RbnElement, Attr(e, "RbnElement"));
                g_ribbonRows.push_back(row);
            }
        }
        for (TiXmlElement* g = r->FirstChildElement(); g; g = g->NextSiblingElement()) {
            for (TiXmlElement* e = g->FirstChildElement("slice"); e; e = e->NextSiblingElement()) {
                SliceRow row;
                const TiXmlAttribute* a = e->FirstAttribute();
                if (a && std::strcmp(a->Name(), "id") == 0 && std::strlen(a->Value()) <= 9)
                    CopyField(row.id, a->Value());
                const TiXmlAttribute* b = a ? a->Next() : nullptr;
                if (b && std::strcmp(b->Name(), "name") == 0 && std::strlen(b->Value()) <= 8)
                    CopyField(row.name, b->Value());
                const TiXmlAttribute* c = b ? b->Next() : nullptr;
                row.number = c ? static_cast<int32_t>(std::strtol(c->Value(), nullptr, 10)) : 0;
                if (row.name[0]) g_sliceRows.push_back(row);
            }
        }
    }
    for (TiXmlElement* f = src->FirstChildElement("Film"); f; f = f->NextSiblingElement("Film")) {
        for (TiXmlElement* e = f->FirstChildElement("Type"); e; e = e->NextSiblingElement()) {
            FilmTypeRow row;
            row.id = AttrInt(e, "id");
            CopyField(row.Serial, Attr(e, "Serial"));
            CopyField(row.Serial_En, Attr(e, "Serial_En"));
            g_filmRows.push_back(row);
        }
    }
    return 0;
}

VTRESULT SettingsInit(TiXmlElement* src) {
    if (!src || !g_commData) return NullSource();
    TiXmlElement* usb = src->FirstChildElement("LinuxUsbnod");
    if (!usb) return Missing("LinuxUsbnod");
    const std::string root = usb->GetText() ? usb->GetText() : "";
    if (!root.empty() && root != "%auto%") VTLinuxUsbRootConfig(root.c_str());
    TiXmlElement* info = src->FirstChildElement("SeriesInfo");
    if (!info) return Missing("SeriesInfo");
    SeriesInfoLists* lists = VTGetSeriesInfoLists();
    if (!lists) {
        VT_LOG_ALLOC_FAILED();
        return VTMakeResult(101);
    }
    for (TiXmlElement* e = info->FirstChildElement(); e; e = e->NextSiblingElement()) {
        VTSeriesInfo item;
        item.series = Attr(e, "Series");
        item.icmFile = Attr(e, "IcmFile");
        item.srcIcmFile = Attr(e, "SrcIcmFile");
        item.icmSharpFirst = AttrInt(e, "IcmSharpFirst");
        item.dpi = AttrInt(e, "Dpi");
        item.canvasPixW = AttrInt(e, "CanvasPixW");
        item.canvasPixH = AttrInt(e, "CanvasPixH");
        item.cardW = std::strtod(Attr(e, "CardW").c_str(), nullptr);
        item.cardH = std::strtod(Attr(e, "CardH").c_str(), nullptr);
        lists->cfgSeriesInfo.push_back(std::move(item));
    }
    TiXmlElement* ids = src->FirstChildElement("PrtVidPidList");
    if (!ids) return Missing("PrtWhiteIds");
    std::string joined;
    for (TiXmlElement* e = ids->FirstChildElement(); e; e = e->NextSiblingElement()) {
        SeriesIdsItem item;
        item.series = Attr(e, "Series");
        const std::string text = Attr(e, "ids");
        VTSplitString(text, ",", &item.ids);
        if (!text.empty()) joined += (joined.empty() ? "" : ",") + text;
        lists->seriesIds.push_back(std::move(item));
    }
    if (!joined.empty()) VTCommVidPidList(joined.c_str());
    return 0;
}

}  // namespace

std::vector<RibbonTypeRow>& VTRibbonTypeTable() { return g_ribbonRows; }
std::vector<FilmTypeRow>& VTFilmTypeTable() { return g_filmRows; }
std::vector<SliceRow>& VTSliceTable() { return g_sliceRows; }

void ClearRibbonTypeTables() {
    g_ribbonRows.clear();
    g_filmRows.clear();
    g_sliceRows.clear();
}

std::string GetRibbonNameByType(int32_t id) {
    for (const RibbonTypeRow& r : g_ribbonRows)
        if (r.id == id) return r.Serial;
    return std::string();
}

std::string GetFilmDescByType(int32_t id) {
    for (const FilmTypeRow& r : g_filmRows)
        if (r.id == id) return VTGetMessageLanguage() == 1 ? r.Serial_En : r.Serial;
    return std::string();
}

bool FunCheckSlice(const std::string& slice) {
    for (char c : slice) {
        if (c == 'Y' || c == 'M' || c == 'C') continue;
        bool known = false;
        for (const SliceRow& r : g_sliceRows) known = known || (r.id[0] == c && r.id[1] == '\0');
        if (!known) return false;
    }
    return true;
}

std::vector<std::string> VTGetConfiguredSeries() {
    std::vector<std::string> out;
    if (!g_commData) return out;
    for (const auto& p : g_commData->m_seriesNames) {
        if (p.first.empty()) continue;
        bool seen = false;
        for (const auto& s : out) seen = seen || s == p.first;
        if (!seen) out.push_back(p.first);
    }
    return out;
}

VTRESULT InitVTSDKConfig(TiXmlElement* root) {
    if (!root) return NullSource();
    if (std::strcmp(root->Value(), "VTSDKCONFIG") != 0) {
        const std::string m = VTFormatString("Cannot find the <VTSDKCONFIG> root element in the %s file", kCfgName);
        VT_DETAIL_ERROR(m.c_str(), VTMakeResult(10207));
        return VTMakeResult(10207);
    }
    for (TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string name = e->Value();
        VTRESULT r;
        if (name == "SettingsInit")
            r = SettingsInit(e);
        else if (name == "PrintingAssociatedCommand")
            r = PrintingAssociatedCommand(e);
        else if (name == "RibbonCfg")
            r = RibbonCfg(e);
        else if (name == "CardEditCfg")
            r = CardEditCfg(e);
        else if (name == "SeriesList")
            r = InitSeriesList(e);
        else
            r = Missing(name.c_str());
        if (r != 0) return r;
    }
    return 0;
}

VTRESULT InitVTPQ5xFile(const char* fileName, int32_t type) {
    return InitVTPQ5xFileAt(VTGetModuleDir(), fileName, type);
}

VTRESULT InitVTPQ5xFileAt(const std::string& dir, const char* fileName, int32_t type) {
    if (!fileName) {
        VT_DETAIL_ERROR("The 'pFilePath' pointer is null", VTMakeResult(100));
        return VTMakeResult(100);
    }
    if (type != 1 && type != 2) {
        const std::string m = VTFormatString("The Parameter of 'Type' out of range![%d]", type);
        VT_DETAIL_ERROR(m.c_str(), VTMakeResult(103));
        return VTMakeResult(103);
    }
    if (!g_commData) return NullSource();
    std::string path = dir;
    if (!path.empty() && path.back() != '/') path += '/';
    path += fileName;
    unsigned char* raw = nullptr;
    int32_t length = 0;
    VTRESULT r = VTReadFileData(path.c_str(), &raw, &length);
    std::unique_ptr<unsigned char, void (*)(void*)> data(raw, std::free);
    if (r != 0) {
        const std::string m = VTFormatString("Failed to init %s file. Failed to call func [VTReadFileData]. Path:%s",
                                             fileName, path.c_str());
        VT_DETAIL_ERROR(m.c_str(), r);
        return r;
    }
    if (!data || length <= 0) {
        VT_DETAIL_ERROR("The 'pFileData' pointer is null", VTMakeResult(100));
        return VTMakeResult(100);
    }
    if (type == 1) {
        std::string text;
        int64_t textLength = 0;
        r = DescrambleCmdFile(data.get(), length, &text, &textLength);
        if (r != 0) {
            const std::string m = VTFormatString("Failed to decode %s file. Error msg:%s", fileName,
                                                 api::ErrorInfo(r).c_str());
            VT_DETAIL_ERROR(m.c_str(), VTMakeResult(10211));
            return VTMakeResult(10211);
        }
        // A text that yields no table (no command, or a field no frame can be
        // built with) still starts the library: every printer command then
        // answers 10602, its lookup finding nothing.
        if (!g_commData->m_pCmdParseAll)
            g_commData->m_pCmdParseAll.reset(InitCmdParse("CmdParse", text.data(), static_cast<int64_t>(text.size())));
        return 0;
    }
    // The configuration is stored in the command table's form.
    std::string text;
    if (!img::Descramble(data.get(), static_cast<size_t>(length), text)) return 0;
    TiXmlDocument doc;
    if (!XmlParseText(doc, text, TIXML_ENCODING_UTF8) || !doc.FirstChildElement()) return 0;
    r = InitVTSDKConfig(doc.FirstChildElement());
    if (r != 0) {
        const std::string m = VTFormatString("Failed to init %s! File path:%s", kCfgName, path.c_str());
        VT_LOG_ERROR_CODE(m.c_str(), r);
    }
    return r;
}

}  // namespace vtpq5x
