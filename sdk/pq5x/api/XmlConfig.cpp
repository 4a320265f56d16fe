// The settings file VTPQ5x.xml next to the library.
#define VT_LOG_SOURCE "VTPQ5xFun"
#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "api/PrtFun.h"
#include "io/incIoctl.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "runtime/VTXmlText.h"

namespace vtpq5x {

namespace {

constexpr const char* kXmlName = "VTPQ5x.xml";

bool IsDigits(const std::string& t) {
    if (t.empty()) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// Optional sign, then digits; a lone sign counts as 0. Judged by value,
// however many leading zeros write it: a magnitude past every range stops
// growing rather than overflowing.
bool SignedInRange(const std::string& t, long lo, long hi) {
    std::string d = t;
    if (!d.empty() && (d[0] == '+' || d[0] == '-')) d = d.substr(1);
    if (d.empty()) return t.size() == 1 && 0 >= lo && 0 <= hi;
    if (!IsDigits(d)) return false;
    constexpr long kPastAnyRange = 1000000;
    long v = 0;
    for (char c : d) v = std::min(kPastAnyRange, v * 10 + (c - '0'));
    if (t[0] == '-') v = -v;
    return v >= lo && v <= hi;
}

struct Reader {
    VTRESULT failure = 0;

    // A required element; reading stops at the first failure.
    TiXmlElement* Node(TiXmlElement* parent, const char* name) {
        if (failure) return nullptr;
        TiXmlElement* e = parent ? parent->FirstChildElement(name) : nullptr;
        if (!e) {
            VTSetDetailMsgF("Missing <%s> element. Please check the %s file.", name, kXmlName);
            failure = VTMakeResult(10203);
            VT_LOG_ERROR_CODE("XML cannot find node", failure);
            return nullptr;
        }
        const char* text = e->GetText();
        if (text && CheckXmlConfigValue(name, text) != 0) {
            const std::string m = VTFormatString("Illegal XML configuration value! <%s>%s</%s>. Please check the %s file.",
                                                 name, text, name, kXmlName);
            VTSetDetailMsg(m.c_str());
            VT_LOG_ERROR("%s", m.c_str());
            failure = VTMakeResult(10204);
            VT_LOG_ERROR_CODE("Illegal XML configuration value", failure);
            return nullptr;
        }
        return e;
    }
    int32_t Int(TiXmlElement* parent, const char* name, bool* ok) {
        TiXmlElement* e = Node(parent, name);
        *ok = e != nullptr;
        const char* t = e ? e->GetText() : nullptr;
        return t ? VTStrToInt(t) : 0;
    }
};

std::string Attr(const TiXmlElement* e, const char* name) {
    const char* v = e->Attribute(name);
    return v ? v : "";
}


// The optional <CardReader> group; a missing or unreadable value keeps its
// default.
void ReadCardReaderGroup(TiXmlElement* root, CPrtFunCommData* data) {
    TiXmlElement* group = root ? root->FirstChildElement("CardReader") : nullptr;
    if (!group) return;
    auto text = [&](const char* name) -> const char* {
        TiXmlElement* e = group->FirstChildElement(name);
        return e && e->GetText() ? e->GetText() : nullptr;
    };
    auto bytes = [&](const char* name, size_t count, std::vector<uint8_t>& out) {
        const char* t = text(name);
        if (!t || std::strlen(t) != count * 2) return;
        std::vector<uint8_t> b(count);
        int32_t cap = static_cast<int32_t>(count);
        if (VTHexStrToBin(t, b.data(), &cap) == static_cast<int32_t>(count)) out = b;
    };
    if (const char* t = text("PcscContactlessName")) data->m_pcscContactlessName = t;
    if (const char* t = text("PcscContactName")) data->m_pcscContactName = t;
    bytes("PcscPaddingKey", 6, data->m_pcscPaddingKey);
    bytes("PcscPinVerify", 9, data->m_pcscPinVerify);
}
}  // namespace

int32_t CheckXmlConfigValue(const std::string& name, const std::string& t) {
    if (name == "WlIsOpen" || name == "OutputIORaw" || name == "WriteMode" || name == "IsDisable32BitBmpAlpha")
        return (t == "0" || t == "1") ? 0 : -1;
    if (name == "WlTop") return SignedInRange(t, 0, 25) ? 0 : -1;
    if (name == "WlDown") return SignedInRange(t, 0, 24) ? 0 : -1;
    if (name == "WlLeft" || name == "WlRight") return SignedInRange(t, 0, 45) ? 0 : -1;
    if (name == "SetTcpMtuSize") {
        if (!IsDigits(t)) return -1;
        const size_t nz = t.find_first_not_of('0');
        if (nz == std::string::npos) return 0;
        // A size the 32-bit setting cannot hold is as illegal as a small one.
        if (t.size() - nz > 10) return -1;
        const long long v = std::stoll(t.substr(nz));
        return v >= 1400 && v <= INT32_MAX ? 0 : -1;
    }
    if (name == "SetTcpMtuDelayTime" || name == "SetLogClearDay") return IsDigits(t) ? 0 : -1;
    if (name == "Level") return (t.size() == 1 && t[0] >= '1' && t[0] <= '5') ? 0 : -1;
    return 0;
}

SeriesInfoLists* VTGetSeriesInfoLists() {
    CPrtFunCommData* data = g_commData;
    if (!data) return nullptr;
    auto* lists = dynamic_cast<SeriesInfoLists*>(data->m_pConfig.get());
    if (!lists) {
        auto fresh = std::make_unique<SeriesInfoLists>();
        if (data->m_pConfig) {
            fresh->xmlSeriesInfo = data->m_pConfig->xmlSeriesInfo;
            fresh->cfgSeriesInfo = data->m_pConfig->cfgSeriesInfo;
        }
        lists = fresh.get();
        data->m_pConfig = std::move(fresh);
    }
    return lists;
}

std::vector<PrtSeriesItem> VTGetPrtSeriesList() {
    SeriesInfoLists* l = VTGetSeriesInfoLists();
    return l ? l->prtSeries : std::vector<PrtSeriesItem>();
}

std::vector<SeriesIdsItem> VTGetSeriesIdsList() {
    SeriesInfoLists* l = VTGetSeriesInfoLists();
    return l ? l->seriesIds : std::vector<SeriesIdsItem>();
}

bool IsPrtInSeriesList(const std::string& connection) {
    const std::vector<PrtSeriesItem> list = VTGetPrtSeriesList();
    if (list.empty()) return true;
    const size_t at = connection.find('@');
    if (at == std::string::npos) return false;
    const size_t dollar = connection.find('$', at + 1);
    if (dollar == std::string::npos) return false;
    const std::string name = connection.substr(at + 1, dollar - at - 1);
    if (name.empty()) return false;
    for (const PrtSeriesItem& item : list)
        if (item.IsMatch(name)) return true;
    return false;
}

VTRESULT InitXmlFile() { return InitXmlFileAt(VTGetModuleDir()); }

VTRESULT InitXmlFileAt(const std::string& dir) {
    CPrtFunCommData* data = g_commData;
    if (!data) {
        VT_DETAIL_ERROR("The 'g_commData' pointer is null", VTMakeResult(100));
        return VTMakeResult(100);
    }
    std::string path = dir;
    if (!path.empty() && path.back() != '/') path += '/';
    path += kXmlName;
    if (path.size() >= 5200) path.resize(5199);

    // Read as a regular file first: the XML reader itself would take a
    // directory or a device for a file of absurd size.
    unsigned char* raw = nullptr;
    int32_t rawLength = 0;
    const VTRESULT read = VTReadFileData(path.c_str(), &raw, &rawLength);
    const std::string text = read == 0 && raw ? std::string(reinterpret_cast<char*>(raw), static_cast<size_t>(rawLength))
                                              : std::string();
    std::free(raw);
    TiXmlDocument doc;
    if (read != 0 || !XmlParseText(doc, text, TIXML_ENCODING_UTF8)) {
        const std::string m = VTFormatString("Failed to init %s file. Init path:%s.", kXmlName, path.c_str());
        VT_DETAIL_ERROR(m.c_str(), VTMakeResult(10201));
        return VTMakeResult(10201);
    }
    TiXmlElement* root = doc.FirstChildElement();
    if (!root) {
        const std::string m = VTFormatString("Cannot find %s a root element! Init path:%s.", kXmlName, path.c_str());
        VT_DETAIL_ERROR(m.c_str(), VTMakeResult(10202));
        return VTMakeResult(10202);
    }
    Reader rd;
    bool ok = false;
    TiXmlElement* log = rd.Node(root, "Log");
    data->m_logLevel = rd.Int(log, "Level", &ok);
    if (!ok) return rd.failure;
    data->m_outputIORaw = rd.Int(log, "OutputIORaw", &ok);
    if (!ok) return rd.failure;
    data->m_logWriteMode = rd.Int(log, "WriteMode", &ok);
    if (!ok) return rd.failure;
    TiXmlElement* logPath = rd.Node(log, "LogPath");
    if (!logPath) return rd.failure;
    {
        const char* t = logPath->GetText();
        const std::string p = t ? t : "";
        if (p.size() > 5199) {
            const std::string m = VTFormatString("Illegal XML configuration value! <%s>%s</%s>. Please check the %s file.",
                                                 "LogPath", "...", "LogPath", kXmlName);
            VT_DETAIL_ERROR(m.c_str(), VTMakeResult(10204));
            return VTMakeResult(10204);
        }
        std::memset(data->m_szLogPath, 0, sizeof data->m_szLogPath);
        std::memcpy(data->m_szLogPath, p.data(), p.size());
    }
    data->m_logClearDay = rd.Int(log, "SetLogClearDay", &ok);
    if (!ok) return rd.failure;

    TiXmlElement* print = rd.Node(root, "Print");
    TiXmlElement* fix = rd.Node(print, "FixWhiteLine");
    TiXmlElement* wlOpen = rd.Node(fix, "WlIsOpen");
    if (!wlOpen) return rd.failure;
    const bool isOpen = wlOpen->GetText() && std::string(wlOpen->GetText()) == "1";
    const int32_t top = rd.Int(fix, "WlTop", &ok);
    if (!ok) return rd.failure;
    const int32_t down = rd.Int(fix, "WlDown", &ok);
    if (!ok) return rd.failure;
    const int32_t left = rd.Int(fix, "WlLeft", &ok);
    if (!ok) return rd.failure;
    const int32_t right = rd.Int(fix, "WlRight", &ok);
    if (!ok) return rd.failure;
    data->m_wlIsOpen = isOpen ? 1 : 0;
    data->m_wlTop = top;
    data->m_wlDown = down;
    data->m_wlLeft = left;
    data->m_wlRight = right;

    TiXmlElement* tcp = rd.Node(print, "TcpOpt");
    const int32_t mtu = rd.Int(tcp, "SetTcpMtuSize", &ok);
    if (!ok) return rd.failure;
    const int32_t delay = rd.Int(tcp, "SetTcpMtuDelayTime", &ok);
    if (!ok) return rd.failure;
    VTTcpSetMut(mtu, delay);
    if (TiXmlElement* ex = tcp->FirstChildElement("PrtTcpPortEx")) {
        data->m_prtTcpPortEx = ex->GetText() ? VTStrToInt(ex->GetText()) : 0;
    } else {
        data->m_prtTcpPortEx = -1;
    }
    if (TiXmlElement* keep = tcp->FirstChildElement("Tcp_ConnectKeep")) {
        if (keep->GetText()) VTSetTcpConnectKeep(VTStrToInt(keep->GetText()) == 1);
    }

    ReadCardReaderGroup(root, data);

    TiXmlElement* cmbn = rd.Node(root, "CmbnPrt");
    if (!cmbn) return rd.failure;
    TiXmlElement* keepImg = cmbn->FirstChildElement("KeepImgData");
    if (keepImg && keepImg->GetText()) {
        VT_LOG_WARN("Found <KeepImgData> node. Text content is <%s>.", keepImg->GetText());
        data->m_keepImgData = VTStrToInt(keepImg->GetText());
    } else {
        VT_LOG_WARN("Cannot find the <KeepImgData> element. Default is 1 to keep img data.");
        data->m_keepImgData = 1;
    }
    data->m_disable32BitBmpAlpha = rd.Int(cmbn, "IsDisable32BitBmpAlpha", &ok);
    if (!ok) return rd.failure;

    SeriesInfoLists* lists = VTGetSeriesInfoLists();
    if (!lists) {
        VT_LOG_ALLOC_FAILED();
        return VTMakeResult(101);
    }
    // A context kept from a failed set-up is read into again: start the
    // lists of this file afresh rather than appending to the last reading.
    lists->prtSeries.clear();
    lists->xmlSeriesInfo.clear();
    std::string netWhiteList;
    if (TiXmlElement* psl = root->FirstChildElement("PrtSeriesList")) {
        VT_LOG_INFO("The node '<PrtSeriesList>' is exist.");
        for (TiXmlElement* e = psl->FirstChildElement(); e; e = e->NextSiblingElement()) {
            PrtSeriesItem item{Attr(e, "factory"), Attr(e, "series"), Attr(e, "machine"), Attr(e, "name")};
            netWhiteList += VTFormatString("name:<%s> series:<%s> factory:<%s> machine:<%s>\n", item.name.c_str(),
                                           item.series.c_str(), item.factory.c_str(), item.machine.c_str());
            lists->prtSeries.push_back(std::move(item));
        }
    }
    if (TiXmlElement* si = root->FirstChildElement("SeriesInfo")) {
        for (TiXmlElement* e = si->FirstChildElement(); e; e = e->NextSiblingElement()) {
            VTSeriesInfo item;
            item.series = Attr(e, "Series");
            item.srcIcmFile = Attr(e, "SrcIcmFile");
            item.icmFile = Attr(e, "IcmFile");
            item.icmSharpFirst = VTStrToInt(Attr(e, "IcmSharpFirst"));
            if (!item.icmFile.empty()) lists->xmlSeriesInfo.push_back(std::move(item));
        }
    }
    PrtCommSetIsNeedWhiteListCheck();
    VTCommWhiteList("usb");
    VTCommWhiteList("net", netWhiteList.empty() ? nullptr : netWhiteList.c_str());
    return 0;
}

}  // namespace vtpq5x
