// Colour balance per ribbon panel: one signed byte each.
#include <functional>

#include "runtime/VTTools.h"
#include "status/HandlerIo.h"
#include "status/SettingFrame.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

struct Balance {
    const char* key;  // nullptr: a field that must exist but is not a setting
    const char* field;
    int32_t rule;
};

// Reads or writes one group; `missing` is the message of a lacking field,
// built from the fields in the group's order.
VTRESULT RunBalance(CSettingFrame& f, const std::vector<Balance>& fields, const std::vector<int>& reported,
                    const std::string& readName, const std::string& writeName,
                    const std::function<std::string(const std::vector<CCustomData*>&)>& missing) {
    VTRESULT r = f.Read(readName);
    if (r != 0) return r;
    std::vector<CCustomData*> items;
    bool lacking = false;
    for (const Balance& b : fields) {
        items.push_back(f.Field(b.field));
        lacking |= !items.back();
    }
    if (lacking) return f.Missing(missing(items), true);
    if (f.Writing()) {
        bool any = false;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (!fields[i].key) continue;
            const std::string v = f.Input(fields[i].key);
            if (v.empty()) continue;
            if (f.Refused(fields[i].rule, v, fields[i].key, &r)) return r;
            const uint8_t b = static_cast<uint8_t>(VTStrToInt(v));
            CSettingFrame::Store(items[i], &b, 1);
            any = true;
        }
        return any ? f.Write(writeName) : f.Succeed();
    }
    for (int i : reported) f.Out(fields[static_cast<size_t>(i)].key, items[static_cast<size_t>(i)]->ToString(4));
    return f.Succeed();
}

std::string P(const CCustomData* p) { return VTFormatString("%p", static_cast<const void*>(p)); }

}  // namespace

VTRESULT RWColorBalanceSettings1(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "RWColorBalanceSettings1");
    const VTRESULT r = f.Check();
    if (r != 0) return r;
    static const std::vector<Balance> kFields = {{"YellowBalance", "YBalance", 39},
                                                 {"MagentaBalance", "MBalance", 39},
                                                 {"CyanBalance", "CBalance", 39},
                                                 {"BlackBalance", "KBalance", 40},
                                                 {nullptr, "YMCBalance", 0}};
    return RunBalance(f, kFields, {0, 1, 2, 3}, "", "", [](const std::vector<CCustomData*>& p) {
        return "Cmd field is null![ pYBalance(" + P(p[0]) + "), pMBalance(" + P(p[1]) + "), pCBalance(" + P(p[2]) +
               "), pKBalance(" + P(p[3]) + "), pYMCBalance(" + P(p[4]) + ") ]";
    });
}

VTRESULT RWColorBalanceSettings2(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "RWColorBalanceSettings2");
    const VTRESULT r = f.Check();
    if (r != 0) return r;
    static const std::vector<Balance> kFields = {
        {"YellowBalance", "E_IMAGE_Y", 39},   {"MagentaBalance", "E_IMAGE_M", 39}, {"CyanBalance", "E_IMAGE_C", 39},
        {"BlackBalance", "E_IMAGE_K", 40},    {"Black2Balance", "E_IMAGE_K2", 40}, {"HeatSealBalance", "E_IMAGE_H", 39},
        {"IntervalBalance", "E_IMAGE_I", 39}, {"SilverBalance", "E_IMAGE_S", 39},  {"OverCoatBalance", "E_IMAGE_O", 39},
        {nullptr, "E_IMAGE_P", 0}};
    return RunBalance(f, kFields, {0, 1, 2, 3, 4, 5, 8, 6, 7}, "", "", [](const std::vector<CCustomData*>& p) {
        return "Cmd field is null![ pYBalance(" + P(p[0]) + "), pMBalance(" + P(p[1]) + "), pCBalance(" + P(p[2]) +
               "), pKBalance(" + P(p[3]) + "), pK2Balance(" + P(p[4]) + ") " + std::string(10, '\t') +
               ", pHBalance(" + P(p[5]) + "), pOBalance(" + P(p[8]) + "), pPBalance(" + P(p[9]) + "), pIBalance(" +
               P(p[6]) + "), pSBalance(" + P(p[7]) + ")]";
    });
}

VTRESULT RWColorBalanceSettings(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "RWColorBalanceSettings");
    VTRESULT r = f.Check();
    if (r != 0) return r;
    const std::string side = io.Value("ImageSide");
    if (side != "Front" && side != "Back") {
        IsValueOutOfRange(54, side, "ImageSide");
        return f.Fail(VTMakeResult(10700), false);
    }
    const std::string base = f.Cmd() + (side == "Front" ? "1" : "2");
    static const std::vector<Balance> kFields = {{"YellowBalance", "E_IMAGE_Y", 40},
                                                 {"MagentaBalance", "E_IMAGE_M", 40},
                                                 {"CyanBalance", "E_IMAGE_C", 40},
                                                 {"BlackBalance", "E_IMAGE_K", 40},
                                                 {"OverCoatBalance", "E_IMAGE_O", 40}};
    return RunBalance(f, kFields, {0, 1, 2, 3, 4}, base + "_0", base + "_1", [&side](const std::vector<CCustomData*>& p) {
        return "Cmd field is null! Side:" + side + " [ pYBalance(" + P(p[0]) + "), pMBalance(" + P(p[1]) +
               "), pCBalance(" + P(p[2]) + "), pKBalance(" + P(p[3]) + "), pOBalance(" + P(p[4]) + ") ]";
    });
}

}  // namespace vtpq5x
