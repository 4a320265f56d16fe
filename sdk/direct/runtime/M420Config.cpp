#include "runtime/M420Config.h"

#include "readers/M420CardReader.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "runtime/M420Error.h"
#include "runtime/T710Log.h"
#include "runtime/T710XmlText.h"
#include "runtime/VTTools.h"

namespace m420 {
namespace {

// One failure of a settings read, carried out to InitXmlFile.
struct Fail {
    int code;
};

std::string TempRoot() {
    std::string root = vtpq5x::VTGetUserTempRoot();
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    return root;
}

enum class Rule { None, Flag, Level, ClearDay, Vendor, Model, Range };

struct Key {
    const char* name;
    Rule rule;
    long lo, hi;
};

const Key kKeys[] = {
    {"Level", Rule::Level, 0, 0},          {"OutputIORaw", Rule::Flag, 0, 0},
    {"WriteMode", Rule::Flag, 0, 0},       {"SetLogClearDay", Rule::ClearDay, 0, 0},
    {"EntireRotate180", Rule::Flag, 0, 0}, {"PrnOutput", Rule::Flag, 0, 0},
    {"IsPrintDataWithCompress", Rule::Flag, 0, 0},
    {"StepFunctionForCardInject", Rule::Flag, 0, 0},
    {"StepFunctionForPrintDraw", Rule::Flag, 0, 0},
    {"StepFunctionForCardEject", Rule::Flag, 0, 0},
    {"SaveTempPic", Rule::Flag, 0, 0},     {"CmbnPrtDebug", Rule::Flag, 0, 0},
    {"IsDisable32BitBmpAlpha", Rule::Flag, 0, 0},
    {"AntiAliasedForYMC300_300", Rule::Flag, 0, 0},
    {"Contrast", Rule::Range, -100, 100},  {"Lightness", Rule::Range, -255, 255},
    {"Saturation", Rule::Range, -100, 100}, {"OffSetPostion", Rule::Flag, 0, 0},
    {"Vendor", Rule::Vendor, 0, 0},        {"Model", Rule::Model, 0, 0},
    {"IsCloseBeep", Rule::Flag, 0, 0},     {"IsOpenMag", Rule::Flag, 0, 0},
};

bool AllDigits(const std::string& t, size_t from) {
    if (t.size() <= from) return false;
    for (size_t i = from; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

// The value of digits t[from..], saturated just above INT32_MAX: leading
// zeros cost nothing, and only a number too large for an int is refused.
int64_t DigitsValue(const std::string& t, size_t from) {
    int64_t v = 0;
    for (size_t i = from; i < t.size(); ++i) v = std::min<int64_t>(v * 10 + (t[i] - '0'), int64_t(INT32_MAX) + 1);
    return v;
}

bool Legal(const Key& key, const std::string& t) {
    switch (key.rule) {
    case Rule::None: return true;
    case Rule::Flag: return t == "0" || t == "1";
    case Rule::Level:
        return t == "-1" || t == "0" || t == "1" || t == "2" || t == "3" || t == "4";
    case Rule::ClearDay: return t != "0" && AllDigits(t, 0) && DigitsValue(t, 0) <= INT32_MAX;
    case Rule::Vendor: return t == "none" || t == "0";
    case Rule::Model: return t == "0" || t == "1" || t == "2";
    case Rule::Range: {
        const size_t from = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
        if (!AllDigits(t, from)) return false;
        const int64_t v = t[0] == '-' ? -DigitsValue(t, from) : DigitsValue(t, from);
        return v >= key.lo && v <= key.hi;
    }
    }
    return false;
}

// The element with its check: missing or childless fails, a text value must
// follow its key's rule; a section element passes unchecked.
TiXmlElement* Section(TiXmlElement* parent, const char* name) {
    TiXmlElement* e = parent ? parent->FirstChildElement(name) : nullptr;
    if (!e || !e->FirstChild()) throw Fail{SDK_libVTDirect420_XML_EleNotFound};
    if (!e->FirstChild()->ToText()) return e;
    const std::string text = e->GetText() ? e->GetText() : "";
    for (const Key& key : kKeys)
        if (std::string(key.name) == name && !Legal(key, text)) throw Fail{SDK_libVTDirect420_XML_InitValueError};
    return e;
}

std::string Text(TiXmlElement* parent, const char* name) {
    TiXmlElement* e = Section(parent, name);
    return e->GetText() ? e->GetText() : "";
}

int Number(TiXmlElement* parent, const char* name) {
    return static_cast<int>(std::strtol(Text(parent, name).c_str(), nullptr, 10));
}

int ReadRoot(CPrtFunCommData& ctx, TiXmlElement* root) {
    TiXmlElement* log = Section(root, "Log");
    const std::string logPath = Text(log, "LogPath");
    ctx.logDir.clear();
    // File paths stay UTF-8 here (never the GBK of a Windows code page), so
    // no conversion can fail; one that is not UTF-8 leaves the folder empty.
    if (vtpq5x::VTIsUtf8String(logPath)) ctx.logDir = logPath;
    t710::setLogOpt(ctx.logWriteMode, LogDirFor(ctx.logDir).c_str());
    ctx.logLevel = Number(log, "Level");
    t710::PrtLogSetMaxLevel(ctx.logLevel);
    ctx.outputIORaw = Number(log, "OutputIORaw");
    ctx.logWriteMode = Number(log, "WriteMode");
    ctx.logClearDays = Number(log, "SetLogClearDay");
    t710::PrtLogSetRetentionDays(ctx.logClearDays < 1 ? 1 : ctx.logClearDays);

    TiXmlElement* print = Section(root, "Print");
    ctx.entireRotate180 = Number(print, "EntireRotate180") != 0;
    ctx.prnOutput = Number(print, "PrnOutput") != 0;
    ctx.printDataCompress = Number(print, "IsPrintDataWithCompress") == 1;
    ctx.stepCardInject = Number(print, "StepFunctionForCardInject");
    ctx.stepPrintDraw = Number(print, "StepFunctionForPrintDraw");
    ctx.stepCardEject = Number(print, "StepFunctionForCardEject");
    ctx.speedPrint = static_cast<uint8_t>(Number(print, "SpeedPrint") & 0xFF);

    TiXmlElement* cmbn = Section(root, "CmbnPrt");
    ctx.saveTempPic = Number(cmbn, "SaveTempPic");
    ctx.cmbnPrtDebug = Number(cmbn, "CmbnPrtDebug");
    ctx.disable32BitAlpha = Number(cmbn, "IsDisable32BitBmpAlpha") != 0;
    ctx.antiAliasedYmc = Number(cmbn, "AntiAliasedForYMC300_300");
    ctx.contrast = Number(cmbn, "Contrast");
    ctx.lightness = Number(cmbn, "Lightness");
    ctx.saturation = Number(cmbn, "Saturation");
    ctx.offsetPosition = Number(cmbn, "OffSetPostion");

    TiXmlElement* reader = Section(root, "CardReader");
    ctx.readerVendor = Text(reader, "Vendor").substr(0, 49);
    ctx.readerModel = Text(reader, "Model").substr(0, 49);
    ctx.readerBeepOff = Number(reader, "IsCloseBeep") != 0;
    ctx.openMag = Number(reader, "IsOpenMag") != 0;

    VTIsCloseBeep(ctx.readerBeepOff);
    if (ctx.readerVendor == "0") {
        if (int code = VTLoadCardReaderLib("DeCard")) return code;
        ctx.readerLoaded = 1;
        if (ctx.readerModel == "0") ctx.readerModelFlag = 1;
        else if (ctx.readerModel == "1" || ctx.readerModel == "2") ctx.readerModelFlag = 0;
        else return SDK_libVTDirect420_XML_InitValueError;
        return 0;
    }
    if (ctx.readerVendor == "none") {
        ctx.readerLoaded = 0;
        ctx.readerModelFlag = 0;
        return VTLoadCardReaderLib("none");
    }
    return SDK_libVTDirect420_XML_NoSupprotReaderBrand;
}

int ReadDocument(CPrtFunCommData& ctx, TiXmlDocument& doc, bool loaded, const std::string& where) {
    TiXmlElement* root = loaded ? doc.FirstChildElement() : nullptr;
    if (!loaded || !root) {
        const int code = InitLogPath();
        if (code != 0) return code;
        t710::PrtLogPrintf(t710::kLogError, "%s", where.c_str());
        return loaded ? SDK_libVTDirect420_XML_RootEleNotFound : SDK_libVTDirect420_XML_OpenXMLError;
    }
    try {
        return ReadRoot(ctx, root);
    } catch (const Fail& fail) {
        return fail.code;
    } catch (...) {
        return SDK_libVTDirect420_XML_InitValueError;
    }
}

}  // namespace

std::string LogDirFor(const std::string& logPath) {
    std::string dir = logPath == "%temp%" ? TempRoot() : logPath;
    if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
    return dir + "M420Log\\";
}

int InitLogPath() {
    const std::string root = TempRoot();
    if (root.empty())
        return t710::PrtLogFailSys(SDK_libVTDirect420_COMM_SystemApiCallFail, "GetTempPathA \xB5\xF7\xD3\xC3\xB3\xF6\xB4\xED",
                                   t710::PrtLogFailLine("GetTempPathA", __LINE__).c_str());
    const int code = t710::setLogOpt(0, (root + "/M420Log/").c_str());
    if (code != 0) return t710::PrtLogFail(code, "setLogOpt \xB3\xF6\xB4\xED");
    return 0;
}

int InitXmlFile(CPrtFunCommData& ctx) {
    const std::string path = ctx.moduleDir + kSettingsFile;
    TiXmlDocument doc;
    const bool loaded = t710::XmlLoadFile(doc, path, TIXML_ENCODING_UTF8);
    return ReadDocument(ctx, doc, loaded, path);
}

int InitXmlText(CPrtFunCommData& ctx, const std::string& text) {
    TiXmlDocument doc;
    const bool parsed = t710::XmlParseText(doc, text, TIXML_ENCODING_UTF8);
    return ReadDocument(ctx, doc, parsed, "text");
}

}  // namespace m420

namespace m420 {
namespace {
// Until the settings file names a folder, the log writes to "M420Log/" in
// the temporary folder.
const bool g_logFolderSet = (t710::PrtLogSetDefaultFolder("M420Log/"), true);
}  // namespace
}  // namespace m420
