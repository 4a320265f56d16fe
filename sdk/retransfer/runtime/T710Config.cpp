#include "runtime/T710Config.h"

#include <tinyxml.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "io/T710Comm.h"
#include "runtime/T710Error.h"
#include "runtime/T710Log.h"
#include "runtime/T710XmlText.h"
#include "runtime/VTTools.h"

namespace t710 {
namespace {

const char kSettingsFile[] = "Retransfer710_SDKCfg.xml";
// "无法找到某个子元素"
const char kNoChild[] = "\xCE\xDE\xB7\xA8\xD5\xD2\xB5\xBD\xC4\xB3\xB8\xF6\xD7\xD3\xD4\xAA\xCB\xD8";

std::string TempRoot() {
    std::string root = vtpq5x::VTGetUserTempRoot();
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    return root;
}

// One failure of a settings read, carried out to InitXmlFile.
struct Fail {
    int code;
};

class Reader {
public:
    explicit Reader(TiXmlElement* root) : root_(root) {}

    TiXmlElement* Group(TiXmlElement* parent, const char* name) const {
        TiXmlElement* e = parent->FirstChildElement(name);
        if (!e) Missing();
        return e;
    }
    std::string Text(TiXmlElement* parent, const char* name) const {
        TiXmlElement* e = parent->FirstChildElement(name);
        if (!e || !e->GetText() || !*e->GetText()) Missing();
        return e->GetText();
    }
    bool Flag(TiXmlElement* parent, const char* name) const {
        const std::string t = Text(parent, name);
        if (t != "0" && t != "1") throw Fail{SDK_libVTRetransfer710_XML_InitValueError};
        return t == "1";
    }
    // The whole text a base-10 integer within [lo, hi].
    int Ranged(TiXmlElement* parent, const char* name, long lo, long hi) const {
        const std::string t = Text(parent, name);
        errno = 0;
        char* end = nullptr;
        const long v = std::strtol(t.c_str(), &end, 10);
        if (errno != 0 || end == t.c_str() || *end != '\0' || v < lo || v > hi)
            throw Fail{SDK_libVTRetransfer710_XML_InitValueError};
        return static_cast<int>(v);
    }
    // The leading integer; none counts as 0. Compared as it stands: cut to
    // 32 bits, a large one could read as 0.
    long Leading(TiXmlElement* parent, const char* name) const {
        return std::strtol(Text(parent, name).c_str(), nullptr, 10);
    }
    TiXmlElement* root() const { return root_; }

private:
    [[noreturn]] void Missing() const {
        const int fallback = InitLogPath();
        if (fallback != 0) throw Fail{PrtLogFail(fallback, "")};
        throw Fail{PrtLogFail(SDK_libVTRetransfer710_XML_EleNotFound, kNoChild)};
    }
    TiXmlElement* root_;
};

int FailWithFallback(int code, const std::string& path) {
    const int fallback = InitLogPath();
    if (fallback != 0) return PrtLogFail(fallback, "");
    PrtLogHex(path.data(), static_cast<int>(path.size()));
    return PrtLogFail(code, "");
}

void ReadLogGroup(const Reader& r, CPrtFunCommData& ctx, int* resultOut) {
    TiXmlElement* log = r.Group(r.root(), "Log");
    const std::string level = r.Text(log, "Level");
    if (level != "-1" && level != "2" && level != "3" && level != "4")
        throw Fail{SDK_libVTRetransfer710_XML_InitValueError};
    ctx.logLevel = std::atoi(level.c_str());
    ctx.outputIORaw = r.Flag(log, "OutputIORaw") ? 1 : 0;
    ctx.logWriteMode = r.Flag(log, "WriteMode") ? 1 : 0;
    ctx.logPath.clear();
    const std::string path = r.Text(log, "LogPath");
    // File paths stay UTF-8 here; text that is not UTF-8 cannot be converted.
    if (!IsUtf8String(path.c_str())) {
        // "XML日志路径转换字符失败"
        throw Fail{PrtLogFail(SDK_libVTRetransfer710_COMM_Utf82GbkConvertFail,
                              "XML\xC8\xD5\xD6\xBE\xC2\xB7\xBE\xB6\xD7\xAA\xBB\xBB\xD7\xD6\xB7\xFB\xCA\xA7\xB0\xDC")};
    }
    ctx.logPath = path;
    const long days = r.Leading(log, "SetLogClearDay");
    if (days < 1) throw Fail{SDK_libVTRetransfer710_XML_InitValueError};
    ctx.logClearDays = days > INT_MAX ? INT_MAX : static_cast<int>(days);
    PrtLogSetRetentionDays(ctx.logClearDays);
    std::string dir = ctx.logPath == "%temp%" ? TempRoot() : ctx.logPath;
    if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
    dir += "T710Log/";
    const int code = setLogOpt(ctx.logWriteMode, dir.c_str());
    if (code != 0) {
        *resultOut = code;
        throw Fail{code};
    }
    PrtLogSetMaxLevel(ctx.logLevel);
}

void ReadPrintGroup(const Reader& r, CPrtFunCommData& ctx) {
    VTDRAW::EngineConfig& engine = VTDRAW::SharedEngineConfig();
    TiXmlElement* print = r.Group(r.root(), "Print");
    ctx.entireRotate180 = r.Flag(print, "EntireRotate180") ? 1 : 0;
    engine.rotate180 = ctx.entireRotate180 != 0;
    VTDRAW::VTDirectDraw::SetPrtRotate180(ctx.entireRotate180);
    engine.prnOutput = r.Flag(print, "PrnOutput");
    ctx.stepFunctionForCardInject = r.Flag(print, "StepFunctionForCardInject") ? 1 : 0;
    ctx.stepFunctionForPrintDraw = r.Flag(print, "StepFunctionForPrintDraw") ? 1 : 0;
    ctx.stepFunctionForCardEject = r.Flag(print, "StepFunctionForCardEject") ? 1 : 0;
    TiXmlElement* wl = r.Group(print, "FixWhiteLine");
    const bool on = r.Flag(wl, "WlIsOpen");
    const int top = r.Ranged(wl, "WlTop", 0, 25), down = r.Ranged(wl, "WlDown", 0, 24);
    const int left = r.Ranged(wl, "WlLeft", 0, 45), right = r.Ranged(wl, "WlRight", 0, 45);
    engine.whiteLineOn = on;
    engine.whiteTop = top;
    engine.whiteDown = down;
    engine.whiteLeft = left;
    engine.whiteRight = right;
    engine.compressPanels = r.Flag(print, "IsPrintDataWithCompress");
    TiXmlElement* tcp = r.Group(print, "TcpOpt");
    const int mtu = r.Ranged(tcp, "SetTcpMtuSize", 0, 0x7fffffff);
    if (mtu != 0 && mtu < 1400) throw Fail{SDK_libVTRetransfer710_XML_InitValueError};
    const int delay = r.Ranged(tcp, "SetTcpMtuDelayTime", 0, 0x7fffffff);
    engine.tcpMtuSize = mtu;
    engine.tcpMtuDelayUs = delay;
}

void ReadCmbnGroup(const Reader& r, CPrtFunCommData& ctx) {
    VTDRAW::EngineConfig& engine = VTDRAW::SharedEngineConfig();
    TiXmlElement* cmbn = r.Group(r.root(), "CmbnPrt");
    ctx.saveTempPic = r.Flag(cmbn, "SaveTempPic") ? 1 : 0;
    ctx.cmbnPrtDebug = r.Flag(cmbn, "CmbnPrtDebug") ? 1 : 0;
    engine.debug = ctx.cmbnPrtDebug != 0;
    engine.ignore32BitAlpha = r.Flag(cmbn, "IsDisable32BitBmpAlpha");
    const int contrast = r.Ranged(cmbn, "Contrast", -100, 100);
    const int lightness = r.Ranged(cmbn, "Lightness", -255, 255);
    const int saturation = r.Ranged(cmbn, "Saturation", -100, 100);
    VTDRAW::SetSharedColorAdjust(contrast, lightness, saturation);
}

int ReadReaderAndRest(const Reader& r, CPrtFunCommData& ctx) {
    TiXmlElement* reader = r.Group(r.root(), "CardReader");
    const std::string vendor = r.Text(reader, "Vendor");
    const std::string model = r.Text(reader, "Model");
    ctx.readerVendor = vendor.substr(0, 49);
    ctx.readerModel = model.substr(0, 49);
    ctx.isCloseBeep = r.Leading(reader, "IsCloseBeep") != 0 ? 1 : 0;
    ReaderHooks().isCloseBeep(static_cast<unsigned char>(ctx.isCloseBeep));
    if (TiXmlElement* mate = r.root()->FirstChildElement("CommandHeadMate")) {
        TiXmlElement* m = mate->FirstChildElement("Model");
        if (m && m->GetText() && *m->GetText()) VTCommSetHeadMate(std::strtol(m->GetText(), nullptr, 10) == 1);
    }
    if (TiXmlElement* mag = r.root()->FirstChildElement("MagReader"))
        ctx.isOpenMag = r.Leading(mag, "IsOpenMag") != 0;
    if (ctx.readerVendor == "0") {
        const int code = ReaderHooks().load("DeCard");
        ctx.isReaderLibLoaded = code == 0;
        if (code != 0) return PrtLogFail(code, "");
        // Model 0 is the three-in-one reader, 1 and 2 the others; any other
        // model is refused, the back-end it loaded staying loaded.
        if (ctx.readerModel == "0")
            ctx.isThreeInOneReader = true;
        else if (ctx.readerModel == "1" || ctx.readerModel == "2")
            ctx.isThreeInOneReader = false;
        else
            return SDK_libVTRetransfer710_XML_InitValueError;
        return 0;
    }
    if (ctx.readerVendor == "none") {
        ctx.isThreeInOneReader = false;
        ctx.isReaderLibLoaded = false;
        ReaderHooks().load("none");
        return 0;
    }
    ctx.isThreeInOneReader = false;
    ctx.isReaderLibLoaded = false;
    return PrtLogFail(SDK_libVTRetransfer710_XML_NoSupprotReaderBrand, "");
}

}  // namespace

ReaderLoadHooks& ReaderHooks() {
    static ReaderLoadHooks hooks{
        [](const char* key) -> int {
            return key && std::strcmp(key, "none") == 0 ? 0 : static_cast<int>(SDK_CARD_READER_LoadFailure);
        },
        [](unsigned char) -> int { return 0; }};
    return hooks;
}

int InitLogPath() {
    const std::string root = TempRoot();
    if (root.empty()) {
        // "GetTempPathA 调用出错"
        return PrtLogFailSys(SDK_libVTRetransfer710_COMM_SystemApiCallFail,
                             "GetTempPathA \xB5\xF7\xD3\xC3\xB3\xF6\xB4\xED",
                             PrtLogFailLine("GetTempPathA", __LINE__).c_str());
    }
    const int code = setLogOpt(0, (root + "/T710Log/").c_str());
    // "setLogOpt 出错"
    if (code != 0) return PrtLogFail(code, "setLogOpt \xB3\xF6\xB4\xED");
    return 0;
}

int InitXmlFile(CPrtFunCommData& ctx) {
    const std::string path = ctx.moduleDir + kSettingsFile;
    TiXmlDocument doc;
    if (!XmlLoadFile(doc, path, TIXML_ENCODING_UNKNOWN))
        return FailWithFallback(SDK_libVTRetransfer710_XML_OpenXMLError, path);
    TiXmlElement* root = doc.FirstChildElement();
    if (!root) return FailWithFallback(SDK_libVTRetransfer710_XML_RootEleNotFound, path);
    Reader r(root);
    int result = 0;
    try {
        ReadLogGroup(r, ctx, &result);
        ReadPrintGroup(r, ctx);
        ReadCmbnGroup(r, ctx);
        return ReadReaderAndRest(r, ctx);
    } catch (const Fail& f) {
        return f.code;
    }
}

int T710LoadConfiguration(CPrtFunCommData& ctx) { return InitXmlFile(ctx); }

bool IsUtf8String(const char* text) {
    if (!text) return false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const unsigned char lead = *p++;
        int more = 0;
        if (lead < 0x80) continue;
        if (lead < 0xC0) return false;
        if (lead <= 0xDF) more = 1;
        else if (lead <= 0xEF) more = 2;
        else if (lead <= 0xF7) more = 3;
        else if (lead <= 0xFB) more = 4;
        else if (lead <= 0xFD) more = 5;
        else more = 4;
        for (int i = 0; i < more; ++i, ++p)
            if (*p < 0x80 || *p > 0xBF) return false;
    }
    return true;
}

std::string BytesToHexString(const unsigned char* data, int length) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    if (!data || length < 1) return out;
    for (int i = 0; i < length; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
        out += ' ';
    }
    return out;
}

}  // namespace t710
