#include "runtime/M420Images.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "io/T710Comm.h"
#include "runtime/M420Error.h"
#include "runtime/M420Scramble.h"
#include "runtime/T710HexText.h"
#include "runtime/T710LocalText.h"
#include "runtime/T710Log.h"
#include "runtime/T710XmlText.h"
#include "runtime/VTTools.h"

namespace m420 {
namespace {

// The pairing check's log texts (GBK).
const char kKeyMissing[] = "\xB6\xAF\xCC\xAC\xBF\xE2\xD7\xD4\xBC\xEC\xD0\xC5\xCF\xA2\xCF\xEE\xC4\xBF\xD7\xA8\xC2\xEB"
                           "MatchKey"
                           "\xD0\xC5\xCF\xA2\xC8\xB1\xCA\xA7";
const char kPublicMissing[] = "\xB6\xAF\xCC\xAC\xBF\xE2\xD7\xD4\xBC\xEC\xD0\xC5\xCF\xA2"
                              "Public"
                              "\xD0\xC5\xCF\xA2\xC8\xB1\xCA\xA7";
const char kKeyMismatch[] =
    "\xBC\xD3\xD4\xD8" "M420.img" "\xCA\xA7\xB0\xDC\xA3\xAC" "M420.img"
    "\xBD\xDA\xB5\xE3\xCF\xEE\xC4\xBF\xC6\xA5\xC5\xE4\xC2\xEB\xB8\xFA\xB6\xAF\xCC\xAC\xBF\xE2\xD7\xB7\xBC\xD3"
    "\xCF\xEE\xC4\xBF\xC6\xA5\xC5\xE4\xC2\xEB\xB2\xBB\xC6\xA5\xC5\xE4";
const char kVersionMismatch[] =
    "\xBC\xD3\xD4\xD8" "M420.img" "\xCA\xA7\xB0\xDC\xA3\xAC" "M420.img"
    "\xBD\xDA\xB5\xE3\xB0\xE6\xB1\xBE\xBA\xC5\xB8\xFA\xB6\xAF\xCC\xAC\xBF\xE2\xD7\xB7\xBC\xD3"
    "\xB0\xE6\xB1\xBE\xBA\xC5\xB2\xBB\xC6\xA5\xC5\xE4";

std::string Utf8ToGbk(const std::string& text) {
    std::u16string wide;
    std::string out;
    if (vtpq5x::VTUtf8ToUnicode(text, wide) != 0) return std::string();
    if (vtpq5x::VTUnicodeToGB2312Str(wide.c_str(), out) != 0) return std::string();
    return out;
}

std::string NoBlanks(std::string text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

int OnSettingsIdentity(CPrtFunCommData& ctx, TiXmlElement* section) {
    TiXmlElement* key = section->FirstChildElement("MatchKey");
    TiXmlElement* version = section->FirstChildElement("Version");
    if (!key || !version) return SDK_libVTDirect420_XML_IMGCfgRootEleNotFound;
    const std::string lib = ctx.moduleDir + kLibraryFile;
    char code[8192] = {};
    char pub[8192] = {};
    if (GetAppendedPublicInfo(lib.c_str(), "MatchKey", code, sizeof code) <= 0)
        return t710::PrtLogFail(SDK_libVTDirect420_XML_IMGLibAappendLose, kKeyMissing);
    if (GetAppendedPublicInfo(lib.c_str(), "Public", pub, sizeof pub) <= 0)
        return t710::PrtLogFail(SDK_libVTDirect420_XML_IMGLibAappendLose, kPublicMissing);
    std::string libVersion = "error version";
    const std::string p = pub;
    const size_t at = p.find(kVersionLabel);
    if (at != std::string::npos) {
        const size_t from = at + std::strlen(kVersionLabel);
        const size_t end = p.find_first_of("\r\n", from);
        libVersion = p.substr(from, end == std::string::npos ? std::string::npos : end - from);
    }
    const std::string keyText = key->GetText() ? key->GetText() : "";
    const std::string versionText = version->GetText() ? version->GetText() : "";
    if (keyText != code) return t710::PrtLogFail(SDK_libVTDirect420_XML_IMGLibCodeNotMatch, kKeyMismatch);
    if (versionText != libVersion)
        return t710::PrtLogFail(SDK_libVTDirect420_XML_IMGLibVersionNotMatch, kVersionMismatch);
    return 0;
}

int OnSettingsConfig(CPrtFunCommData& ctx, TiXmlElement* section) {
    int result = 0;
    if (TiXmlElement* e = section->FirstChildElement("OpenUsbWriteList"))
        ctx.usbWhiteListCheck = e->GetText() && std::string(e->GetText()) == "1";
    if (TiXmlElement* e = section->FirstChildElement("OpenNetWriteList"))
        ctx.netWhiteListCheck = e->GetText() && std::string(e->GetText()) == "1";
    else
        result = SDK_libVTDirect420_XML_IMGCfgRootEleNotFound;
    t710::PrtCommSetIsNeedWhiteListCheck(ctx.usbWhiteListCheck != 0, ctx.netWhiteListCheck != 0);
    TiXmlElement* series = section->FirstChildElement("PrtSeries");
    if (!series) return SDK_libVTDirect420_XML_IMGCfgRootEleNotFound;
    if (series->GetText() && *series->GetText()) {
        ctx.prtSeries = std::string(series->GetText()).substr(0, 49);
        result = 0;
    }
    return result;
}

void ReadItem(TiXmlElement* item, const char* meaningName, std::vector<StatusCodeItem>* table) {
    const TiXmlAttribute* first = item->FirstAttribute();
    if (!first) return;
    const TiXmlAttribute* second = first->Next();
    StatusCodeItem entry;
    if (std::strcmp(first->Name(), "Index") == 0) entry.Index = static_cast<int32_t>(std::strtol(first->Value(), nullptr, 10));
    if (!second) return;
    if (std::strcmp(second->Name(), "FWActVal") == 0)
        entry.FWActVal = static_cast<uint32_t>(std::strtoul(second->Value(), nullptr, 16));
    for (const TiXmlAttribute* a = second->Next(); a; a = a->Next())
        if (std::strcmp(a->Name(), meaningName) == 0) entry.Meaning = t710::Utf8ToAnsi(a->Value());
    if (table) table->push_back(entry);
}

int OnPaCommand(TiXmlElement* section) {
    for (TiXmlElement* main = section->FirstChildElement("MainCPU"); main; main = main->NextSiblingElement("MainCPU"))
        for (TiXmlElement* group = main->FirstChildElement(); group; group = group->NextSiblingElement()) {
            const std::string name = group->Value();
            std::vector<StatusCodeItem>* table = name == "SystemStatus"    ? &SystemStatusTable
                                                 : name == "WarningStatus" ? &WarningStatusTable
                                                 : name == "ErrorStatus"   ? &ErrorStatusTable
                                                                           : nullptr;
            for (TiXmlElement* item = group->FirstChildElement("Item"); item; item = item->NextSiblingElement("Item"))
                ReadItem(item, "Meaning_En", table);
        }
    for (TiXmlElement* sub = section->FirstChildElement("SubCPU"); sub; sub = sub->NextSiblingElement("SubCPU"))
        for (TiXmlElement* item = sub->FirstChildElement("Item"); item; item = item->NextSiblingElement("Item"))
            ReadItem(item, "Meaning", &SubCpuStatusTable);
    const bool any = !SystemStatusTable.empty() || !WarningStatusTable.empty() || !ErrorStatusTable.empty() ||
                     !SubCpuStatusTable.empty();
    return any ? 0 : SDK_libVTDirect420_XML_EleMisMatch;
}

int OnManufacturer(CPrtFunCommData& ctx, TiXmlElement* section, bool usb) {
    std::string text;
    for (TiXmlElement* maker = section->FirstChildElement(); maker; maker = maker->NextSiblingElement()) {
        const TiXmlAttribute* act = maker->FirstAttribute();
        if (!act) continue;
        const std::string prefix = std::strcmp(act->Name(), "actname") == 0 ? act->Value() : "";
        for (TiXmlElement* l1 = maker->FirstChildElement(); l1; l1 = l1->NextSiblingElement())
            for (TiXmlElement* l2 = l1->FirstChildElement(); l2; l2 = l2->NextSiblingElement())
                for (TiXmlElement* m = l2->FirstChildElement("model"); m; m = m->NextSiblingElement("model")) {
                    const TiXmlAttribute* name = m->FirstAttribute();
                    if (!name || std::strcmp(name->Name(), "name") != 0) continue;
                    const std::string line = NoBlanks(prefix + name->Value());
                    if (!line.empty()) text += line + "\n";
                }
    }
    if (!vtpq5x::VTIsUtf8String(text)) return SDK_libVTDirect420_XML_EleMisMatch;
    const std::string local = Utf8ToGbk(text);
    if (local.empty()) return SDK_libVTDirect420_XML_IMGCfgRootEleNotFound;
    t710::VTCommWhiteList(local.c_str(), usb ? "usb" : "net");
    (usb ? ctx.usbWhiteList : ctx.netWhiteList).push_back(local);
    return 0;
}

int OnCommandContrast(CPrtFunCommData& ctx, TiXmlElement* section) {
    for (TiXmlElement* model = section->FirstChildElement(); model; model = model->NextSiblingElement()) {
        if (std::string(model->Value()).rfind("M420Qe", 0) != 0) continue;
        for (TiXmlElement* item = model->FirstChildElement("Item"); item; item = item->NextSiblingElement("Item")) {
            const TiXmlAttribute* src = item->FirstAttribute();
            const TiXmlAttribute* dst = src ? src->Next() : nullptr;
            if (!src || !dst || !*src->Value() || !*dst->Value()) continue;
            const std::string fromText = NoBlanks(src->Value()), toText = NoBlanks(dst->Value());
            uint8_t fromBytes[32], toBytes[32];
            const int fromCount = t710::HexTextToBytes(fromText.c_str(), static_cast<int>(fromText.size()), fromBytes);
            const int toCount = t710::HexTextToBytes(toText.c_str(), static_cast<int>(toText.size()), toBytes);
            if (fromCount == 0 || toCount == 0) continue;
            std::vector<uint8_t> from(fromBytes, fromBytes + fromCount), to(toBytes, toBytes + toCount);
            t710::VTCommSetHeadContrast(from.data(), static_cast<int>(from.size()), to.data(),
                                        static_cast<int>(to.size()));
            ctx.headContrast.emplace_back(std::move(from), std::move(to));
        }
    }
    return 0;
}

int OnXmlLoad(CPrtFunCommData& ctx, TiXmlElement* root, int type) {
    if (!root || std::strcmp(root->Value(), "VTSDKCONFIG") != 0) return SDK_libVTDirect420_XML_IMGCfgRootEleNotFound;
    int result = SDK_libVTDirect420_XML_IMGCfgRootEleNotFound;
    for (TiXmlElement* s = root->FirstChildElement(); s; s = s->NextSiblingElement()) {
        const std::string name = s->Value();
        if (name == "SettingsInit")
            result = type == 1 ? OnSettingsIdentity(ctx, s) : OnSettingsConfig(ctx, s);
        else if (type == 1 && name == "UsbCommandContrast")
            result = OnCommandContrast(ctx, s);
        else if (type != 1 && name == "PrintingAssociatedCommand")
            result = OnPaCommand(s);
        else if (type != 1 && name == "UsbManufacturer")
            result = OnManufacturer(ctx, s, true);
        else if (type != 1 && name == "NetManufacturer")
            result = OnManufacturer(ctx, s, false);
        else
            continue;
        if (result != 0) return result;
    }
    return result;
}

}  // namespace

int on_xml_load_text(CPrtFunCommData& ctx, const std::string& text, int type) {
    TiXmlDocument doc;
    if (!t710::XmlParseText(doc, text, TIXML_ENCODING_UTF8)) return SDK_libVTDirect420_XML_IMGCfgDecryptFail;
    return OnXmlLoad(ctx, doc.FirstChildElement(), type);
}

int load_config(CPrtFunCommData& ctx, const char* name, int type) {
    std::ifstream in(ctx.moduleDir + name, std::ios::binary);
    if (!in) return SDK_libVTDirect420_XML_IMGCfgDecryptFail;
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return SDK_libVTDirect420_XML_IMGCfgDecryptFail;
    RestoreImage(type, data.data(), data.size());
    return on_xml_load_text(ctx, std::string(data.begin(), data.end()), type);
}

// Bytes of the file's end searched for the appended block: room for the
// largest block with ample slack.
constexpr std::streamoff kAppendedWindow = 64 * 1024;

int GetAppendedPublicInfo(const char* path, const char* item, char* buffer, int capacity) {
    if (!path || !item || !buffer || capacity <= 0) return 0;
    // The block is appended at the end of the library: only the file's tail
    // is read (the library itself is megabytes long).
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return 0;
    const std::streamoff size = in.tellg();
    if (size < 0) return 0;
    const std::streamoff window = std::min<std::streamoff>(size, kAppendedWindow);
    std::vector<uint8_t> data(static_cast<size_t>(window));
    in.seekg(size - window);
    if (!in.read(reinterpret_cast<char*>(data.data()), window)) return 0;
    // The last marker in the tail, with a length that stays inside it.
    size_t at = std::string::npos;
    for (size_t i = data.size() >= sizeof kBlockMarker + 2 ? data.size() - sizeof kBlockMarker - 2 + 1 : 0; i-- > 0;)
        if (std::memcmp(&data[i], kBlockMarker, sizeof kBlockMarker) == 0) {
            at = i;
            break;
        }
    if (at == std::string::npos) return 0;
    const size_t start = at + sizeof kBlockMarker + 2;
    const size_t len = data[at + sizeof kBlockMarker] | (data[at + sizeof kBlockMarker + 1] << 8);
    if (len > kBlockMax || start + len > data.size()) return 0;
    std::vector<uint8_t> block(data.begin() + static_cast<long>(start), data.begin() + static_cast<long>(start + len));
    RestoreBlock(block.data(), block.size());
    const std::string text(block.begin(), block.end());
    const std::string open = "<" + std::string(item) + ">", close = "</" + std::string(item) + ">";
    const size_t b = text.find(open);
    if (b == std::string::npos) return 0;
    const size_t e = text.find(close, b + open.size());
    if (e == std::string::npos) return 0;
    const std::string value = text.substr(b + open.size(), e - b - open.size());
    if (value.empty() || static_cast<int>(value.size()) >= capacity) return 0;
    std::memcpy(buffer, value.c_str(), value.size() + 1);
    return static_cast<int>(value.size());
}

}  // namespace m420
