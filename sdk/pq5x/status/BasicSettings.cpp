// The basic settings groups: one page of settings read or written at once.
// The VQ4100 has a command per group; the other series compose a group of
// the single setting handlers, each handed the whole request in turn.
#include <functional>
#include <map>
#include <memory>

#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "status/HandlerIo.h"
#include "status/SettingFrame.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

std::string FormatHeaterItemJson(const std::string& name, const std::string& speed, const std::string& temp);

namespace {

bool IsComposed(const std::string& s) { return s == "T710" || s == "M420Qe" || s == "VQ3900" || s == "M420C"; }

// The reply of a group, in the group's own order; items go into an array.
class CGroupReply {
public:
    void Out(const std::string& key, const std::string& value) { m_out.push_back({key, value, false}); }
    void OutIfAny(const std::string& key, const std::string& value) {
        if (!value.empty()) Out(key, value);
    }
    void Item(const std::string& key, const std::string& objectText) { m_out.push_back({key, objectText, true}); }
    VTRESULT Send(CHandlerIo& io, const std::string& cmd, std::string& reply) const {
        io.BuildReply(cmd, Fun_GetErrorInfo(0), std::string(), std::string());
        for (const auto& o : m_out) {
            if (o.item)
                io.Append("RtnDetail|" + o.key, o.value);
            else
                io.Set("RtnDetail|" + o.key, o.value);
        }
        reply = io.Text();
        return 0;
    }

private:
    struct Entry {
        std::string key, value;
        bool item;
    };
    std::vector<Entry> m_out;
};

void StoreByte(CCustomData* item, uint32_t v) {
    const uint8_t b = static_cast<uint8_t>(v);
    CSettingFrame::Store(item, &b, 1);
}

void StoreLe32(CCustomData* item, uint32_t v) {
    const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                          static_cast<uint8_t>(v >> 24)};
    CSettingFrame::Store(item, b, 4);
}

std::string Ptrs(const std::vector<CCustomData*>& items, const char* format) {
    // The missing-field texts name up to nine pointers.
    void* p[9] = {};
    for (size_t i = 0; i < items.size() && i < 9; ++i) p[i] = items[i];
    return VTFormatString(format, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]);
}

bool AnyMissing(const std::vector<CCustomData*>& items) {
    for (auto* i : items)
        if (!i) return true;
    return false;
}

// A write key of a group command: the request key, its field, its rule.
struct WriteKey {
    const char* key;
    int field;  // index into the group's looked-up fields
    int rule;
};

// True when every key was given with exactly its field's current text.
bool AllUnchanged(CSettingFrame& f, const std::vector<WriteKey>& keys, const std::vector<int>& order,
                  const std::vector<std::string>& current) {
    for (int k : order) {
        const std::string v = f.Input(keys[k].key);
        if (v.empty() || v != current[keys[k].field]) return false;
    }
    return true;
}

// ---- composed groups

struct Sub {
    const char* name;
    StatusHandler fn;
    std::vector<const char*> series;  // empty: every composed series
    std::vector<const char*> keys;    // reply keys taken
};

// Runs the sub-commands in order with a copy of the request; `before` may
// change the copy before a named sub-command runs. 0 with `taken` filled, or
// the failing sub-command's result with the group's reply written.
VTRESULT RunComposed(CHandlerIo& io, std::string& reply, const std::string& group, const std::string& series,
                     const std::vector<Sub>& subs, std::map<std::string, std::string>& taken,
                     const std::function<void(const Sub&, CHandlerIo&)>& before = nullptr,
                     std::vector<std::string>* heaterItems = nullptr) {
    std::unique_ptr<CHandlerIo> sub = io.Nested(io.Value(""));
    const std::string mode = io.Value("Mode");
    for (const Sub& s : subs) {
        if (!s.series.empty()) {
            bool on = false;
            for (const char* name : s.series) on |= series == name;
            if (!on) continue;
        }
        sub->SetRequestValue("Cmd", s.name);
        if (before) before(s, *sub);
        std::string subReply;
        const VTRESULT r = s.fn(*sub, subReply);
        if (r != 0) {
            VTLogError("VTPQ5xFun", group.c_str(), __LINE__, "Failed to call '%s' function, Error msg: %s Mode: %s",
                       s.name, subReply.c_str(), mode.c_str());
            reply = io.Recast(subReply, group);
            return r;
        }
        for (const char* key : s.keys) taken[key] = io.ReplyValue(subReply, std::string("RtnDetail|") + key);
        if (heaterItems && std::string(s.name) == "RWHeaterSettings")
            *heaterItems = io.Nested(subReply)->Items("RtnDetail");
    }
    return 0;
}

struct Output {
    const char* key;
    bool onlyWhenSet;
};

void Gather(CGroupReply& out, std::map<std::string, std::string>& taken, const std::vector<Output>& order) {
    for (const Output& o : order) {
        const std::string& v = taken[o.key];
        if (o.onlyWhenSet)
            out.OutIfAny(o.key, v);
        else
            out.Out(o.key, v);
    }
}

// Frame start of every group: 0 and `composed` chosen, or the code (reply
// written) — or 0 with an empty reply for a series outside the five.
VTRESULT Start(CSettingFrame& f, bool* direct, bool* composed) {
    const VTRESULT r = f.Check();
    if (r != 0) return r;
    *direct = f.Series() == "VQ4100";
    *composed = IsComposed(f.Series());
    return *direct ? f.Read() : 0;
}

}  // namespace

VTRESULT BasicSettings_Func(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "BasicSettings_Func");
    bool direct = false, composed = false;
    VTRESULT r = Start(f, &direct, &composed);
    if (r != 0) return r;
    if (direct) {
        static const char* const kFills[] = {"Language",  "Buzzer",   "SleepTime",         "LCDLight",
                                             "CheckCard", "CardFull", "HoldingCardOnExit", "ResetCardEject"};
        static const std::vector<WriteKey> kKeys = {
            {"Language", 0, 35},  {"Buzzer", 1, 0},
            {"SleepCountdown", 2, 9}, {"LCDLight", 3, 43},
            {"UpperCardFeederEmptyCheck", 4, 0}, {"RightCardReciverFullCheck", 5, 0},
            {"HoldingCardOnExit", 6, 0}, {"NoCardEjectOnInit", 7, 0}};
        std::vector<CCustomData*> items;
        for (const char* fill : kFills) items.push_back(f.Field(fill));
        if (AnyMissing(items))
            return f.Missing(Ptrs(items, "Cmd field is null! [pLanguage]:0x%p, [pBuzzer]:0x%p, [pSleepTime]:0x%p, "
                                         "[pLCDLight]:0x%p, [pCheckCard]:0x%p, [pCardFull]:0x%p, "
                                         "[pHoldingcard]:0x%p, [pResetCardEject]:0x%p"),
                             false);
        std::vector<std::string> current;
        for (auto* i : items) current.push_back(i->ToString(4));
        if (f.Writing()) {
            if (AllUnchanged(f, kKeys, {0, 1, 2, 3, 4, 5, 6, 7}, current)) return f.Succeed();
            for (const WriteKey& k : kKeys) {
                const std::string v = f.Input(k.key);
                if (v.empty()) continue;
                if (f.Refused(k.rule, v, k.key, &r)) return r;
                StoreByte(items[k.field], VTStrToUInt(v));
            }
            return f.Write();
        }
        CGroupReply out;
        for (const WriteKey& k : kKeys) out.Out(k.key, current[k.field]);
        return out.Send(io, f.Cmd(), reply);
    }
    if (!composed) return 0;
    const std::vector<Sub> subs = {
        {"RWPrtSettings1", RWPrtSettings1, {}, {"Buzzer", "DelayOffTime", "SleepCountdown"}},
        {"RWPrtSettings2",
         RWPrtSettings2,
         {},
         {"Language", "LCDContrast", "LCDLight", "UpperCardFeederEmptyCheck", "FrontCardFeederEmptyCheck"}},
        {"RWMaintenanceSettings4", RWMaintenanceSettings4, {}, {"RetransferWaitTime"}},
        {"RWMaintenanceSettings5",
         RWMaintenanceSettings5,
         {},
         {"BufferEmpty", "HeaterFanOpen", "HoldingCardOnExit", "NoCardEjectOnInit", "RecvCardBoxFullCheck_F",
          "PreHeat|Open", "PreHeat|BeginTemp", "PreHeat|EndTemp"}},
        {"RWMaintenanceSettings6", RWMaintenanceSettings6, {"M420Qe", "VQ3900"}, {"NoCardEjectOnInit"}}};
    std::map<std::string, std::string> taken;
    r = RunComposed(io, reply, f.Cmd(), f.Series(), subs, taken);
    if (r != 0) return r;
    CGroupReply out;
    if (!f.Writing())
        Gather(out, taken,
               {{"Language", false},           {"Buzzer", false},         {"SleepCountdown", false},
                {"LCDLight", false},           {"UpperCardFeederEmptyCheck", false},
                {"HoldingCardOnExit", false},  {"NoCardEjectOnInit", false}, {"DelayOffTime", false},
                {"LCDContrast", false},        {"RetransferWaitTime", true}, {"BufferEmpty", true},
                {"HeaterFanOpen", true},       {"FrontCardFeederEmptyCheck", false},
                {"RecvCardBoxFullCheck_F", false}, {"PreHeat|Open", false}, {"PreHeat|BeginTemp", false},
                {"PreHeat|EndTemp", false}});
    return out.Send(io, f.Cmd(), reply);
}

VTRESULT BasicSettings_Card(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "BasicSettings_Card");
    bool direct = false, composed = false;
    VTRESULT r = Start(f, &direct, &composed);
    if (r != 0) return r;
    if (direct) {
        enum { kLoad, kExitStd, kExitErr, kSide, kDecurlF, kDecurlB, kType, kThick, kAccurate, kCount };
        static const std::vector<WriteKey> kKeys = {
            {"LoadCardMode", kLoad, 6},     {"ExitForStdCard", kExitStd, 7}, {"ExitForErrorCard", kExitErr, 7},
            {"CardEjectSide", kSide, 5},    {"DecurlTime_F", kDecurlF, 3},   {"DecurlTime_B", kDecurlB, 3},
            {"CardType", kType, 4},         {"CardThickness", kThick, 0},    {"AccurateTempCtrl", kAccurate, 0}};
        std::vector<CCustomData*> items;
        for (const WriteKey& k : kKeys) items.push_back(f.Field(k.key));
        if (AnyMissing(items))
            return f.Missing(
                Ptrs(items, "Cmd field is null! [pLoadCardMode]:0x%p, [pExitForStdCard]:0x%p, "
                            "[pExitForErrorCard]:0x%p, [pCardEjectSide]:0x%p, [pDecurlTime_F]:0x%p, "
                            "[pDecurlTime_B]:0x%p, [pCardType]:0x%p, [pCardThickness]:0x%p, "
                            "[pAccurateTempCtrl]:0x%p."),
                false);
        std::vector<std::string> current;
        for (auto* i : items) current.push_back(i->ToString(4));
        auto tp = [&](int n) { return f.Field(VTFormatString("TP%d", n)); };
        if (f.Writing()) {
            // Heater items that would change a field defeat the shortcut as
            // well (their texts compared with the fields' current ones).
            struct Heater {
                CCustomData* field;
                std::string value;
                bool speed;
            };
            std::vector<Heater> heater;
            bool heaterChanges = false;
            for (const std::string& item : io.Items("Params|CardTypePara")) {
                const std::string name = io.ReplyValue(item, "Name");
                if (name != "Card1" && name != "Card2" && name != "Card3" && name != "Card4" && name != "Card5")
                    continue;
                const int n = name[4] - '0';
                const std::string speed = io.ReplyValue(item, "Speed"), temp = io.ReplyValue(item, "Temp");
                if (CCustomData* field = tp(2 * n + 4); field && !speed.empty()) {
                    heater.push_back({field, speed, true});
                    heaterChanges |= speed != field->ToString(4);
                }
                if (CCustomData* field = tp(2 * n + 5); field && !temp.empty()) {
                    heater.push_back({field, temp, false});
                    heaterChanges |= temp != VTIntToStr(VTStrToInt(field->ToString(4)) + 202);
                }
            }
            // The nine as they stand (raw texts, decurl in tenths) are not
            // checked or stored again when only heater items change.
            const bool unchanged = AllUnchanged(f, kKeys, {0, 1, 2, 3, 4, 5, 6, 7, 8}, current);
            if (unchanged && !heaterChanges) return f.Succeed();
            for (const WriteKey& k : unchanged ? std::vector<WriteKey>() : kKeys) {
                const std::string v = f.Input(k.key);
                if (v.empty()) continue;
                if (f.Refused(k.rule, v, k.key, &r)) return r;
                if (k.field == kDecurlF || k.field == kDecurlB) {
                    // Tenths of a second, truncated.
                    const float seconds = static_cast<float>(VTStrToDouble(v));
                    StoreByte(items[k.field], static_cast<uint32_t>(static_cast<int32_t>(seconds * 10.0f)));
                } else {
                    StoreByte(items[k.field], VTStrToUInt(v));
                }
            }
            for (const Heater& h : heater) {
                if (f.Refused(h.speed ? 1 : 2, h.value, h.speed ? "Speed" : "Temp", &r)) return r;
                // A temperature is a signed byte: the degrees less 202.
                StoreByte(h.field, static_cast<uint32_t>(VTStrToInt(h.value) - (h.speed ? 0 : 202)));
            }
            return f.Write();
        }
        auto decurl = [](const std::string& raw) {
            if (raw.empty()) return raw;
            const float v = static_cast<float>(VTStrToInt(raw)) / 10.0f;
            return VTFormatString("%0.1f", static_cast<double>(v));
        };
        CGroupReply out;
        for (int k : {kLoad, kExitStd, kExitErr, kSide}) out.Out(kKeys[k].key, current[k]);
        out.Out("DecurlTime_F", decurl(current[kDecurlF]));
        out.Out("DecurlTime_B", decurl(current[kDecurlB]));
        out.Out("CardType", current[kType]);
        static const char* const kPairNames[] = {"PVC", "PET", "PET-G", "Card1", "Card2", "Card3", "Card4", "Card5"};
        for (int i = 0; i < 8; ++i) {
            CCustomData* speed = tp(2 * i);
            CCustomData* temp = tp(2 * i + 1);
            if (!speed || !temp) break;
            const int t = VTStrToInt(temp->ToString(4)) + 202;
            out.Item("CardTypePara", FormatHeaterItemJson(kPairNames[i], speed->ToString(4), VTIntToStr(t)));
        }
        out.Out("CardThickness", current[kThick]);
        out.Out("AccurateTempCtrl", current[kAccurate]);
        static const struct {
            int field;
            const char* key;
            int type;
        } kDesc[] = {{kLoad, "LoadCardMode_Desc", 2},
                     {kExitStd, "ExitForStdCard_Desc", 1},
                     {kExitErr, "ExitForErrorCard_Desc", 1},
                     {kSide, "CardEjectSide_Desc", 3},
                     {kType, "CardType_Desc", 4}};
        for (const auto& d : kDesc) out.Out(d.key, GetResultCodeDesc(f.Thread(), current[d.field], d.type));
        return out.Send(io, f.Cmd(), reply);
    }
    if (!composed) return 0;
    const std::vector<Sub> subs = {
        {"RWCardSettings",
         RWCardSettings,
         {},
         {"LoadCardMode", "ExitForStdCard", "ExitForErrorCard", "CardType", "CardEjectSide", "DecurlTime_F",
          "DecurlTime_B", "LoadCardMode_Desc", "ExitForStdCard_Desc", "ExitForErrorCard_Desc", "CardType_Desc",
          "CardEjectSide_Desc"}},
        {"RWPrtSettings2", RWPrtSettings2, {}, {"MagICCardPos", "CardThickness"}},
        {"RWHeaterSettings", RWHeaterSettings, {"T710"}, {}},
        {"RWMaintenanceSettings5", RWMaintenanceSettings5, {"M420Qe", "VQ3900", "M420C"}, {"HoidingCardPosAdj"}}};
    const std::vector<std::string> heaterIn = io.Items("Params|CardTypePara");
    auto before = [&](const Sub& s, CHandlerIo& sub) {
        // The heater handler takes its items as the whole "Params".
        if (std::string(s.name) != "RWHeaterSettings") return;
        for (const std::string& item : heaterIn) sub.SetRequestValue("Params", item, true);
    };
    std::map<std::string, std::string> taken;
    std::vector<std::string> heaterOut;
    r = RunComposed(io, reply, f.Cmd(), f.Series(), subs, taken, before, &heaterOut);
    if (r != 0) return r;
    CGroupReply out;
    if (!f.Writing()) {
        Gather(out, taken,
               {{"LoadCardMode", false}, {"ExitForStdCard", false}, {"ExitForErrorCard", false}, {"CardType", false}});
        if (f.Series() == "T710")
            for (const std::string& item : heaterOut) out.Item("CardTypePara", item);
        Gather(out, taken,
               {{"CardEjectSide", true}, {"DecurlTime_F", true}, {"DecurlTime_B", true}, {"MagICCardPos", true},
                {"CardThickness", true}, {"HoidingCardPosAdj", true}, {"LoadCardMode_Desc", false},
                {"ExitForStdCard_Desc", false}, {"ExitForErrorCard_Desc", false}, {"CardType_Desc", false},
                {"CardEjectSide_Desc", true}});
    }
    return out.Send(io, f.Cmd(), reply);
}

VTRESULT BasicSettings_RibbonAndFilm(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "BasicSettings_RibbonAndFilm");
    bool direct = false, composed = false;
    VTRESULT r = Start(f, &direct, &composed);
    if (r != 0) return r;
    if (direct) {
        std::vector<CCustomData*> items = {f.Field("RibbonType"), f.Field("FilmType"), f.Field("RbnNearEnd"),
                                           f.Field("FilmNearEnd")};
        if (AnyMissing(items))
            return f.Missing(Ptrs(items, "Cmd field is null! [pRibbonType]:0x%p, [pFilmType]:0x%p, "
                                         "[pRbnNearEnd]:0x%p, [pFilmNearEnd]:0x%p."),
                             false);
        std::vector<std::string> current;
        for (auto* i : items) current.push_back(i->ToString(4));
        static const std::vector<WriteKey> kKeys = {{"RbnNearEnd", 2, 30}, {"FilmNearEnd", 3, 31}};
        if (f.Writing()) {
            if (AllUnchanged(f, kKeys, {0, 1}, current)) return f.Succeed();
            for (const WriteKey& k : kKeys) {
                const std::string v = f.Input(k.key);
                if (v.empty()) continue;
                if (f.Refused(k.rule, v, k.key, &r)) return r;
                StoreByte(items[k.field], VTStrToUInt(v));
            }
            return f.Write();
        }
        CGroupReply out;
        out.Out("RbnNearEnd", current[2]);
        out.Out("FilmNearEnd", current[3]);
        out.Out("RbnType_Desc", io.RibbonName(static_cast<int32_t>(VTStrToUInt(current[0]))));
        out.Out("FilmType_Desc", io.FilmDesc(VTStrToInt(current[1])));
        return out.Send(io, f.Cmd(), reply);
    }
    if (!composed) return 0;
    const std::vector<Sub> subs = {
        {"RWRbnAndFilmSettings", RWRbnAndFilmSettings, {}, {"RbnNearEnd", "FilmNearEnd", "RbnType_Desc", "FilmType_Desc"}},
        {"RWMaintenanceSettings4",
         RWMaintenanceSettings4,
         {},
         {"EncryptPrintTotal", "EncryptReprintOffset", "InitializeIgnRbn"}}};
    std::map<std::string, std::string> taken;
    r = RunComposed(io, reply, f.Cmd(), f.Series(), subs, taken);
    if (r != 0) return r;
    CGroupReply out;
    if (!f.Writing())
        Gather(out, taken,
               {{"RbnNearEnd", false}, {"FilmNearEnd", false}, {"RbnType_Desc", false}, {"FilmType_Desc", false},
                {"EncryptPrintTotal", true}, {"EncryptReprintOffset", true}, {"InitializeIgnRbn", true}});
    return out.Send(io, f.Cmd(), reply);
}

VTRESULT BasicSettings_Image(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "BasicSettings_Image");
    bool direct = false, composed = false;
    VTRESULT r = Start(f, &direct, &composed);
    if (r != 0) return r;
    if (direct) {
        enum { kY, kM, kC, kK, kK2, kH, kO, kP, kI, kS, kW, kF, kBright, kCount };
        static const char* const kFills[kCount] = {"YBalance", "MBalance", "CBalance", "KBalance", "K2Balance",
                                                   "HBalance", "OBalance", "PBalance", "IBalance", "SBalance",
                                                   "WBalance", "FBalance", "ColorBrightness"};
        std::vector<CCustomData*> items;
        for (const char* fill : kFills) items.push_back(f.Field(fill));
        if (AnyMissing(items))
            return f.Missing(Ptrs({items[kY], items[kM], items[kC], items[kK], items[kBright]},
                                  "Cmd field is null! [pYellowBalance]:0x%p, [pMagentaBalance]:0x%p, "
                                  "[pCyanBalance]:0x%p, [pBlackBalance]:0x%p, [pColorBrightness]:0x%p."),
                             false);
        std::vector<std::string> current;
        for (auto* i : items) current.push_back(i->ToString(4));
        // The overcoat balance lives in OBalance; it is read and written as
        // OverCoatBalance, as the composed group answers it.
        static const std::vector<WriteKey> kKeys = {
            {"YellowBalance", kY, 39},    {"MagentaBalance", kM, 39}, {"CyanBalance", kC, 39},
            {"BlackBalance", kK, 39},     {"Black2Balance", kK2, 39}, {"HeatSealBalance", kH, 39},
            {"IntervalBalance", kI, 39},  {"SilverBalance", kS, 39},  {"WhiteBalance", kW, 39},
            {"FluorBalance", kF, 39},     {"OverCoatBalance", kO, 39}, {"ColorBrightness", kBright, 38}};
        if (f.Writing()) {
            if (AllUnchanged(f, kKeys, {0, 1, 2, 3, 11, 4, 5, 6, 7, 8, 9, 10}, current)) return f.Succeed();
            for (const WriteKey& k : kKeys) {
                const std::string v = f.Input(k.key);
                if (v.empty()) continue;
                if (f.Refused(k.rule, v, k.key, &r)) return r;
                StoreByte(items[k.field], VTStrToUInt(v));
            }
            return f.Write();
        }
        CGroupReply out;
        out.Out("ColorBrightness", current[kBright]);
        for (int i = 0; i < 4; ++i) out.Out(kKeys[i].key, current[kKeys[i].field]);
        for (int i = 4; i < 11; ++i) out.OutIfAny(kKeys[i].key, current[kKeys[i].field]);
        return out.Send(io, f.Cmd(), reply);
    }
    if (!composed) return 0;
    const bool t710 = f.Series() == "T710";
    const std::vector<Sub> subs = {
        t710 ? Sub{"RWColorBalanceSettings2",
                   RWColorBalanceSettings2,
                   {},
                   {"YellowBalance", "MagentaBalance", "CyanBalance", "BlackBalance", "Black2Balance",
                    "HeatSealBalance", "IntervalBalance", "SilverBalance", "OverCoatBalance"}}
             : Sub{"RWColorBalanceSettings",
                   RWColorBalanceSettings,
                   {},
                   {"YellowBalance", "MagentaBalance", "CyanBalance", "BlackBalance", "OverCoatBalance"}},
        {"RWPrtSettings2", RWPrtSettings2, {}, {"ColorBrightness"}},
        {"RWMaintenanceSettings6", RWMaintenanceSettings6, {}, {"CustomBalance"}}};
    auto before = [](const Sub& s, CHandlerIo& sub) {
        if (std::string(s.name) != "RWColorBalanceSettings") return;
        const std::string side = sub.Value("ImageSide");
        if (side.empty() || side == "$NotItem$") sub.SetRequestValue("ImageSide", "Front");
    };
    std::map<std::string, std::string> taken;
    r = RunComposed(io, reply, f.Cmd(), f.Series(), subs, taken, before);
    if (r != 0) return r;
    CGroupReply out;
    if (!f.Writing())
        Gather(out, taken,
               {{"YellowBalance", false}, {"MagentaBalance", false}, {"CyanBalance", false}, {"BlackBalance", false},
                {"Black2Balance", true}, {"HeatSealBalance", true}, {"IntervalBalance", true}, {"SilverBalance", true},
                {"OverCoatBalance", true}, {"ColorBrightness", false}, {"CustomBalance", true}});
    return out.Send(io, f.Cmd(), reply);
}

VTRESULT BasicSettings_Interface(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "BasicSettings_Interface");
    bool direct = false, composed = false;
    VTRESULT r = Start(f, &direct, &composed);
    if (r != 0) return r;
    if (direct) {
        enum { kId, kUsb, kType, kIp, kMask, kGw, kMac, kTimeout, kCount };
        static const char* const kFills[kCount] = {"PrinterID",  "USBID",          "IPType",     "IPAddress",
                                                   "SubnetMask", "DefaultGateway", "MACAddress", "NetTimeout"};
        std::vector<CCustomData*> items;
        for (const char* fill : kFills) items.push_back(f.Field(fill));
        if (AnyMissing(items))
            return f.Missing(Ptrs(items, "Cmd field is null! [pPrinterID]:0x%p, [pUSBID]:0x%p, [pIPType]:0x%p, "
                                         "[pIPAddress]:0x%p, [pSubnetMask]:0x%p, [pDefaultGateway]:0x%p, "
                                         "[pMACAddress]:0x%p, [pNetTimeout]:0x%p."),
                             false);
        std::vector<std::string> current;
        for (int i = 0; i < kCount; ++i)
            current.push_back(items[i]->ToString(i == kIp || i == kMask || i == kGw ? 1 : 4));
        static const std::vector<WriteKey> kKeys = {
            {"PrinterID", kId, 32},    {"USBID", kUsb, 0},          {"IPAllocType", kType, 0},
            {"IPAddress", kIp, -1},    {"SubnetMask", kMask, -1},   {"DefaultGateway", kGw, -1},
            {"NetTimeout", kTimeout, 34}};
        if (f.Writing()) {
            if (AllUnchanged(f, kKeys, {0, 1, 2, 3, 4, 5, 6}, current)) return f.Succeed();
            for (const WriteKey& k : kKeys) {
                const std::string v = f.Input(k.key);
                if (v.empty()) continue;
                if (k.rule >= 0 && f.Refused(k.rule, v, k.key, &r)) return r;
                switch (k.field) {
                    case kType: StoreByte(items[k.field], VTStrToUInt(v) == 1 ? 0x80 : VTStrToUInt(v)); break;
                    case kIp:
                    case kMask:
                    case kGw: StoreLe32(items[k.field], FunIpStrToInt(v)); break;
                    case kTimeout: StoreLe32(items[k.field], static_cast<uint32_t>(VTStrToInt(v))); break;
                    default: StoreByte(items[k.field], VTStrToUInt(v)); break;
                }
            }
            return f.Write();
        }
        // The address's bytes as stored, last byte first, all six (a text
        // rendering would stop at a zero byte).
        std::string mac;
        const CCustomData* m = items[kMac];
        for (int32_t i = m->m_pData ? m->m_nLen - 1 : -1; i >= 0; --i) {
            if (!mac.empty()) mac += '-';
            mac += VTFormatString("%02X", m->m_pData[i]);
        }
        if (mac.empty()) mac = "00-00-00-00-00-00";
        CGroupReply out;
        out.Out("PrinterID", current[kId]);
        out.Out("USBID", current[kUsb]);
        out.Out("IPAllocType", current[kType] == "0" ? "0" : "1");
        out.Out("IPAddress", current[kIp]);
        out.Out("SubnetMask", current[kMask]);
        out.Out("DefaultGateway", current[kGw]);
        out.Out("MACAddress", mac);
        out.Out("NetTimeout", current[kTimeout]);
        return out.Send(io, f.Cmd(), reply);
    }
    if (!composed) return 0;
    const std::vector<Sub> subs = {
        {"RWPrtNetworkSettings1",
         RWPrtNetworkSettings1,
         {},
         {"PrinterID", "IPAllocType", "IPAddress", "DefaultGateway", "SubnetMask"}},
        {"RWPrtNetworkSettings2", RWPrtNetworkSettings2, {}, {"MACAddress", "NetTimeout"}},
        {"RWPrtSettings2", RWPrtSettings2, {}, {"USBID"}}};
    std::map<std::string, std::string> taken;
    r = RunComposed(io, reply, f.Cmd(), f.Series(), subs, taken);
    if (r != 0) return r;
    CGroupReply out;
    if (!f.Writing())
        Gather(out, taken,
               {{"PrinterID", false}, {"USBID", false}, {"IPAllocType", false}, {"IPAddress", false},
                {"SubnetMask", false}, {"DefaultGateway", false}, {"MACAddress", false}, {"NetTimeout", false}});
    return out.Send(io, f.Cmd(), reply);
}

}  // namespace vtpq5x
