#include "runtime/T710Images.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <tinyxml.h>

#include "io/T710Comm.h"
#include "runtime/T710Config.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/T710HexText.h"
#include "runtime/T710LocalText.h"
#include "runtime/T710Scramble.h"
#include "runtime/T710XmlText.h"

namespace t710 {

std::vector<StatusCodeItem> SystemStatusTable, WarningStatusTable, ErrorStatusTable, SubCpuStatusTable;
std::vector<RibbonTypeItem> RibbonTypeTable;
std::vector<RibbonSliceItem> RibbonSliceTable;

namespace {

const char kKeyMissing[] =
    "\xB6\xAF\xCC\xAC\xBF\xE2\xD7\xD4\xBC\xEC\xD0\xC5\xCF\xA2\xCF\xEE\xC4\xBF\xD7\xA8\xC2\xEB" "MatchKey"
    "\xD0\xC5\xCF\xA2\xC8\xB1\xCA\xA7";
const char kPublicMissing[] = "\xB6\xAF\xCC\xAC\xBF\xE2\xD7\xD4\xBC\xEC\xD0\xC5\xCF\xA2" "Public"
                              "\xD0\xC5\xCF\xA2\xC8\xB1\xCA\xA7";
const char kKeyMismatch[] =
    "\xBC\xD3\xD4\xD8vtsdk.img\xCA\xA7\xB0\xDC\xA3\xACvtsdk.img\xBD\xDA\xB5\xE3\xCF\xEE\xC4\xBF\xC6\xA5\xC5\xE4"
    "\xC2\xEB\xB8\xFA\xB6\xAF\xCC\xAC\xBF\xE2\xD7\xB7\xBC\xD3\xCF\xEE\xC4\xBF\xC6\xA5\xC5\xE4\xC2\xEB\xB2\xBB\xC6"
    "\xA5\xC5\xE4";
const char kVersionMismatch[] =
    "\xBC\xD3\xD4\xD8vtsdk.img\xCA\xA7\xB0\xDC\xA3\xACvtsdk.img\xBD\xDA\xB5\xE3\xB0\xE6\xB1\xBE\xBA\xC5\xB8\xFA"
    "\xB6\xAF\xCC\xAC\xBF\xE2\xD7\xB7\xBC\xD3\xB0\xE6\xB1\xBE\xBA\xC5\xB2\xBB\xC6\xA5\xC5\xE4";
const char kNullPointer[] = "\xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5";

const char* Text(const TiXmlElement* e) { return e && e->GetText() ? e->GetText() : nullptr; }

// Text between "<item>" and "</item>"; false when missing or not shorter than capacity.
bool ExtractTag(const std::string& hay, const std::string& item, std::string* out, size_t capacity) {
    const std::string open = "<" + item + ">", close = "</" + item + ">";
    size_t b = hay.find(open);
    if (b == std::string::npos) return false;
    b += open.size();
    size_t e = hay.find(close, b);
    if (e == std::string::npos || e - b >= capacity) return false;
    *out = hay.substr(b, e - b);
    return true;
}

std::string NoBlanks(std::string s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}

int OnSettingsInitImage(CPrtFunCommData& ctx, TiXmlElement* s) {
    const char* key = Text(s->FirstChildElement("MatchKey"));
    const char* ver = Text(s->FirstChildElement("Version"));
    if (!s->FirstChildElement("MatchKey") || !s->FirstChildElement("Version"))
        return SDK_libVTRetransfer710_XML_T710IMGEleNotFound;
    const std::string lib = ctx.moduleDir + kLibraryFile;
    char dllKey[1024] = {0}, pub[1024] = {0};
    if (GetAppendedPublicInfo(lib.c_str(), "MatchKey", dllKey, sizeof dllKey) < 1) {
        PrtLogPrintf(kLogError, "   on_settings_init:%s path:%s", kKeyMissing, lib.c_str());
        return SDK_libVTRetransfer710_XML_IMGLibAappendLose;
    }
    if (GetAppendedPublicInfo(lib.c_str(), "Public", pub, sizeof pub) < 1) {
        PrtLogPrintf(kLogError, "   on_settings_init:%s path:%s", kPublicMissing, lib.c_str());
        return SDK_libVTRetransfer710_XML_IMGLibAappendLose;
    }
    if (std::strcmp(dllKey, key ? key : "") != 0) {
        PrtLogPrintf(kLogError, "   on_settings_init\xCA\xA7\xB0\xDC:%s;dll_key:%s;img_key:%s", kKeyMismatch, dllKey,
                     key ? key : "");
        return SDK_libVTRetransfer710_XML_IMGLibCodeNotMatch;
    }
    std::string version;
    ReadAppendedVersionInfo(version, ctx.moduleDir);
    if (version != (ver ? ver : "")) {
        PrtLogPrintf(kLogError, "   on_settings_init\xCA\xA7\xB0\xDC:%s;dll_ver:%s;img_ver:%s", kVersionMismatch,
                     version.c_str(), ver ? ver : "");
        return SDK_libVTRetransfer710_XML_IMGLibVersionNotMatch;
    }
    return 0;
}

int OnSettingsInitCfg(CPrtFunCommData& ctx, TiXmlElement* s) {
    TiXmlElement* usb = s->FirstChildElement("OpenUsbWriteList");
    if (!usb) return SDK_libVTRetransfer710_XML_T710CfgEleNotFound;
    TiXmlElement* net = s->FirstChildElement("OpenNetWriteList");
    if (!net) return SDK_libVTRetransfer710_XML_T710CfgEleNotFound;
    ctx.usbWhiteListOn = Text(usb) && std::strcmp(Text(usb), "1") == 0;
    ctx.netWhiteListOn = Text(net) && std::strcmp(Text(net), "1") == 0;
    PrtCommSetIsNeedWhiteListCheck(ctx.usbWhiteListOn, ctx.netWhiteListOn);
    TiXmlElement* node = s->FirstChildElement("LinuxUsbnod");
    if (!node) return SDK_libVTRetransfer710_XML_T710CfgEleNotFound;
    if (Text(node) && *Text(node) && std::strcmp(Text(node), "%auto%") != 0) VTLinuxUsbRootConfig(Text(node));
    if (!s->FirstChildElement("LogErrorRetrun")) return SDK_libVTRetransfer710_XML_T710CfgEleNotFound;
    TiXmlElement* cust = s->FirstChildElement("Customization");
    if (!cust) return SDK_libVTRetransfer710_XML_T710CfgEleNotFound;
    const char* names[6] = {"T710CardRecycling", "T710CardInjectStop", "T710CardInjectPlus",
                            "T710CardEjectHoldingSettingsRW", "T710PreCardInject", "T710PrePrintDraw"};
    int* switches[6] = {&ctx.enableCardRecycling, &ctx.enableCardInjectStop, &ctx.enableCardInjectPlus,
                        &ctx.enableCardEjectHoldingSettingsRW, &ctx.enablePreCardInject, &ctx.enablePrePrintDraw};
    const char* open = Text(cust->FirstChildElement("CustIsOpen"));
    bool all = open && std::strcmp(open, "1") == 0;
    for (const char* n : names) all = all && cust->FirstChildElement(n);
    if (all) {
        for (int i = 0; i < 6; ++i) {
            const char* v = Text(cust->FirstChildElement(names[i]));
            if (v && (std::strcmp(v, "0") == 0 || std::strcmp(v, "1") == 0)) *switches[i] = v[0] - '0';
        }
    }
    return 0;
}

int OnManufacturer(TiXmlElement* section, const char* mode) {
    std::string list;
    for (TiXmlElement* m = section->FirstChildElement(); m; m = m->NextSiblingElement()) {
        const TiXmlAttribute* first = m->FirstAttribute();
        if (!first) continue;
        for (TiXmlElement* g = m->FirstChildElement(); g; g = g->NextSiblingElement())
            for (TiXmlElement* t = g->FirstChildElement("T710"); t; t = t->NextSiblingElement("T710"))
                for (TiXmlElement* md = t->FirstChildElement("model"); md; md = md->NextSiblingElement("model")) {
                    const TiXmlAttribute* a = md->FirstAttribute();
                    if (!a || std::strcmp(a->Name(), "name") != 0) continue;
                    if (std::strcmp(first->Name(), "actname") != 0) continue;
                    const std::string line = NoBlanks(std::string(first->Value()) + a->Value());
                    if (!line.empty()) list += line + "\n";
                }
    }
    if (!IsUtf8String(list.c_str())) return SDK_libVTRetransfer710_XML_EleMisMatch;
    const std::string local = Utf8ToAnsi(list);
    if (local.empty()) return SDK_libVTRetransfer710_XML_T710CfgRootEleNotFound;
    VTCommWhiteList(local.c_str(), mode);
    return 0;
}

void ReadItems(TiXmlElement* group, std::vector<StatusCodeItem>& table) {
    for (TiXmlElement* it = group->FirstChildElement("Item"); it; it = it->NextSiblingElement()) {
        StatusCodeItem item;
        const TiXmlAttribute* a = it->FirstAttribute();
        int n = 0;
        bool third = false;
        for (; a && n < 3; a = a->Next(), ++n) {
            if (n == 0 && std::strcmp(a->Name(), "Index") == 0) item.Index = std::atoi(a->Value());
            if (n == 1 && std::strcmp(a->Name(), "FWActVal") == 0)
                item.FWActVal = static_cast<int32_t>(std::strtoul(a->Value(), nullptr, 16));
            if (n == 2) {
                third = true;
                if (std::strcmp(a->Name(), "Meaning") == 0) item.Meaning = Utf8ToAnsi(a->Value());
            }
        }
        if (third) table.push_back(item);
    }
}

int OnMainCpuStatusTable(TiXmlElement* section) {
    int result = SDK_libVTRetransfer710_XML_EleMisMatch;
    for (TiXmlElement* e = section->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (std::strcmp(e->Value(), "MainCPU") == 0) {
            for (TiXmlElement* g = e->FirstChildElement(); g; g = g->NextSiblingElement()) {
                std::vector<StatusCodeItem>* table = nullptr;
                if (std::strcmp(g->Value(), "SystemStatus") == 0) table = &SystemStatusTable;
                else if (std::strcmp(g->Value(), "WarningStatus") == 0) table = &WarningStatusTable;
                else if (std::strcmp(g->Value(), "ErrorStatus") == 0) table = &ErrorStatusTable;
                std::vector<StatusCodeItem> ignored;
                ReadItems(g, table ? *table : ignored);
                if (table && !table->empty()) result = 0;
            }
        } else if (std::strcmp(e->Value(), "SubCPU") == 0) {
            ReadItems(e, SubCpuStatusTable);
            if (!SubCpuStatusTable.empty()) result = 0;
        }
    }
    return result;
}

void CopyCut(char* dst, size_t size, const char* src) {
    std::strncpy(dst, src, size - 1);
    dst[size - 1] = 0;
}

int OnRibbonCfg(TiXmlElement* section) {
    if (!GetTLSDrawObject(false)) return SDK_libVTRetransfer710_COMM_VTDirectDrawIsNULL;
    int result = SDK_libVTRetransfer710_XML_T710CfgEleNotFound;
    for (TiXmlElement* r = section->FirstChildElement("Ribbon"); r; r = r->NextSiblingElement("Ribbon")) {
        for (TiXmlElement* x = r->FirstChildElement(); x; x = x->NextSiblingElement())
            for (TiXmlElement* it = x->FirstChildElement("Type"); it; it = it->NextSiblingElement()) {
                RibbonTypeItem item;
                const char* names[4] = {"id", "Serial", "XSliceDrawType", "RibbonOpt"};
                int n = 0;
                for (const TiXmlAttribute* a = it->FirstAttribute(); a && n < 4; a = a->Next(), ++n) {
                    if (std::strcmp(a->Name(), names[n]) != 0) continue;
                    if (n == 0) item.id = std::atoi(a->Value());
                    if (n == 1) CopyCut(item.Serial, sizeof item.Serial, a->Value());
                    if (n == 2) item.XSliceDrawType = std::atoi(a->Value());
                    if (n == 3) CopyCut(item.RibbonOpt, sizeof item.RibbonOpt, a->Value());
                }
                RibbonTypeTable.push_back(item);
            }
        for (TiXmlElement* x = r->FirstChildElement(); x; x = x->NextSiblingElement())
            for (TiXmlElement* it = x->FirstChildElement("slice"); it; it = it->NextSiblingElement()) {
                RibbonSliceItem item;
                const TiXmlAttribute* a = it->FirstAttribute();
                if (a && std::strcmp(a->Name(), "id") == 0 && std::strlen(a->Value()) <= 8)
                    std::strcpy(item.id, a->Value());
                a = a ? a->Next() : nullptr;
                if (a && std::strcmp(a->Name(), "name") == 0 && std::strlen(a->Value()) <= 8)
                    std::strcpy(item.name, a->Value());
                a = a ? a->Next() : nullptr;
                if (a) item.value = std::atoi(a->Value());
                if (item.name[0]) {
                    RibbonSliceTable.push_back(item);
                    result = 0;
                }
            }
    }
    return result;
}

int OnUsbCommandContrast(TiXmlElement* section) {
    for (TiXmlElement* model = section->FirstChildElement(); model; model = model->NextSiblingElement()) {
        if (std::strncmp(model->Value(), "T710", 4) != 0) continue;
        for (TiXmlElement* it = model->FirstChildElement("Item"); it; it = it->NextSiblingElement("Item")) {
            const TiXmlAttribute* src = it->FirstAttribute();
            const TiXmlAttribute* dst = src ? src->Next() : nullptr;
            if (!src || !dst || std::strcmp(src->Name(), "src_head") != 0 || std::strcmp(dst->Name(), "target_data") != 0)
                continue;
            uint8_t s[32], d[32];
            const std::string from = NoBlanks(src->Value()), to = NoBlanks(dst->Value());
            const int sn = HexTextToBytes(from.c_str(), static_cast<int>(from.size()), s);
            const int dn = HexTextToBytes(to.c_str(), static_cast<int>(to.size()), d);
            if (sn > 0 && dn > 0) VTCommSetHeadContrast(s, sn, d, dn);
        }
    }
    return 0;
}

int OnXmlLoad(CPrtFunCommData& ctx, TiXmlElement* root, int type) {
    int result = type == 1 ? SDK_libVTRetransfer710_XML_T710IMGRootEleNotFound
                           : SDK_libVTRetransfer710_XML_T710CfgRootEleNotFound;
    if (!root || std::strcmp(root->Value(), "VTSDKCONFIG") != 0) return result;
    for (TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string n = e->Value();
        if (n == "SettingsInit") result = type == 1 ? OnSettingsInitImage(ctx, e) : OnSettingsInitCfg(ctx, e);
        else if (type == 1 && n == "UsbCommandContrast") result = OnUsbCommandContrast(e);
        else if (type == 2 && n == "NetManufacturer") result = OnManufacturer(e, "net");
        else if (type == 2 && n == "UsbManufacturer") result = OnManufacturer(e, "usb");
        else if (type == 2 && n == "PrintingAssociatedCommand") result = OnMainCpuStatusTable(e);
        else if (type == 2 && n == "RibbonCfg") result = OnRibbonCfg(e);
        else continue;
        if (result != 0) break;
    }
    return result;
}

}  // namespace

int on_xml_load_text(CPrtFunCommData& ctx, const std::string& text, int type) {
    TiXmlDocument doc;
    if (!XmlParseText(doc, text, TIXML_ENCODING_UNKNOWN))
        return type == 1 ? SDK_libVTRetransfer710_XML_T710IMGDecryptFail : SDK_libVTRetransfer710_XML_T710CfgDecryptFail;
    return OnXmlLoad(ctx, doc.RootElement(), type);
}

int load_config(CPrtFunCommData& ctx, const char* name, int type) {
    const int preset =
        type == 1 ? SDK_libVTRetransfer710_XML_T710IMGDecryptFail : SDK_libVTRetransfer710_XML_T710CfgDecryptFail;
    const std::string path = ctx.moduleDir + name;
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        PrtLogFailSys(SDK_libVTRetransfer710_COMM_SystemApiCallFail, "fopen",
                      ("fopen_path:" + path + ";strErrInfo:" + std::strerror(errno)).c_str());
        return preset;
    }
    std::string data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    RestoreImage(type, reinterpret_cast<uint8_t*>(&data[0]), data.size());
    if (data.find('\0') != std::string::npos) return preset;  // not a restored text
    return on_xml_load_text(ctx, data, type);
}

int ReadAppendedTrailer(const char* path, char* out) {
    if (!path || !out) return -1;
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    if (!f) return -1;
    const std::streamoff size = f.tellg();
    const std::streamoff window = std::min<std::streamoff>(size, static_cast<std::streamoff>(kTrailerWindow));
    std::vector<uint8_t> tail(static_cast<size_t>(window));
    f.seekg(size - window);
    if (!f.read(reinterpret_cast<char*>(tail.data()), window)) return -1;
    for (size_t i = tail.size(); i-- > 0;) {
        if (i + sizeof kBlockMarker > tail.size() || std::memcmp(&tail[i], kBlockMarker, sizeof kBlockMarker) != 0)
            continue;
        const size_t begin = i + sizeof kBlockMarker;
        const size_t len = tail.size() - begin;
        if (len > kBlockMax) return -1;
        std::memcpy(out, &tail[begin], len);
        RestoreBlock(reinterpret_cast<uint8_t*>(out), len);
        out[len] = 0;
        return static_cast<int>(len);
    }
    return -1;
}

int GetAppendedPublicInfo(const char* path, const char* item, char* out, int capacity) {
    char block[8192];
    const int n = ReadAppendedTrailer(path, block);
    if (n < 1) return n;
    if (!item || !out || capacity < 1) return 0;
    std::string text;
    if (!ExtractTag(std::string(block, static_cast<size_t>(n)), item, &text, static_cast<size_t>(capacity))) return 0;
    std::memcpy(out, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}

int ReadAppendedVersionInfo(std::string& version, const std::string& dir) {
    const std::string lib = (dir.empty() ? LibraryDir() : dir) + kLibraryFile;
    char pub[1024] = {0};
    const int n = GetAppendedPublicInfo(lib.c_str(), "Public", pub, sizeof pub);
    if (n < 1) {
        PrtLogFail(SDK_libVTRetransfer710_XML_IMGLibAappendLose,
                   ("size\xA3\xBA" + std::to_string(n) + "\xA3\xBB" "dllpath\xA3\xBA" + lib + "\xA3\xBB" "msg\xA3\xBA" + pub)
                       .c_str());
        return SDK_libVTRetransfer710_XML_IMGLibAappendLose;
    }
    version = "error version";
    const std::string text(pub);
    const size_t at = text.find(kVersionLabel);
    if (at != std::string::npos) {
        const size_t b = at + std::strlen(kVersionLabel);
        size_t e = text.find('\r', b);
        if (e == std::string::npos || e - b > 255) e = text.find('\n', b);
        if (e != std::string::npos && e - b <= 255) version = text.substr(b, e - b);
    }
    return 0;
}

int T710GetDLibVersionOrg(char* pVersion, int* pVersionLen) {
    T710OpFrame frame("T710GetDLibVersionOrg");
    if (frame.status() != 0) return frame.status();
    std::string version;
    ReadAppendedVersionInfo(version);
    if (version.empty()) return PrtLogFail(SDK_libVTRetransfer710_XML_IMGLibVersionNotMatch, "");
    if (!pVersion || !pVersionLen) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, kNullPointer);
    if (*pVersionLen <= static_cast<int>(version.size())) return PrtLogFail(SDK_libVTRetransfer710_COMM_BufferTooLow, "");
    std::memcpy(pVersion, version.c_str(), version.size() + 1);
    *pVersionLen = static_cast<int>(version.size());
    return PrtLogFail(0, "");
}

int T710GetDynamicLibInfoOrg(void* pDLibInfo, int* pLen) {
    T710OpFrame frame("T710GetDynamicLibInfoOrg");
    if (frame.status() != 0) return frame.status();
    if (!pDLibInfo || !pLen) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, kNullPointer);
    const std::string lib = LibraryDir() + kLibraryFile;
    // The block's labels are GBK: the caller gets them in its locale's code set.
    std::vector<char> block(65536);
    if (GetAppendedPublicInfo(lib.c_str(), "Public", block.data(), static_cast<int>(block.size())) < 1)
        return PrtLogFail(SDK_libVTRetransfer710_COMM_NotFindData, "");
    const std::string text = GbkToLocal(block.data());
    if (static_cast<int>(text.size()) >= *pLen) return PrtLogFail(SDK_libVTRetransfer710_COMM_NotFindData, "");
    std::memcpy(pDLibInfo, text.c_str(), text.size() + 1);
    *pLen = static_cast<int>(text.size());
    return PrtLogFail(0, "");
}

}  // namespace t710
