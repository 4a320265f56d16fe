// Maintenance settings: life counters, reader positions behind the
// service-mode password, installed modules, card holding and the rest.
#include <cmath>
#include <cstdio>

#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "status/HandlerIo.h"
#include "status/SettingFrame.h"
#include "status/StatusFrame.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

bool IsM420Family(const std::string& s) { return s == "M420Qe" || s == "VQ3900" || s == "M420C"; }

std::string P(const void* p) { return VTFormatString("%p", p); }

// Hundredths rounded half away from zero, the low 16 bits.
void StoreHundredths(CCustomData* item, const std::string& text) {
    double v = VTStrToDouble(text);
    v += v > 0 ? 0.005 : v < 0 ? -0.005 : 0;
    const int64_t h = static_cast<int64_t>(v * 100);
    const uint8_t b[2] = {static_cast<uint8_t>(h), static_cast<uint8_t>(h >> 8)};
    CSettingFrame::Store(item, b, 2);
}

// The integer part of the hundredfold, low 16 bits. A product within a
// rounding error of a whole number is that number: 0.29 x 100 comes out
// just below 29 in binary and would lose a hundredth.
void StoreWholeHundredths(CCustomData* item, const std::string& text) {
    const double scaled = VTStrToDouble(text) * 100;
    const double nearest = std::round(scaled);
    const int64_t h = static_cast<int64_t>(std::fabs(scaled - nearest) < 1e-6 ? nearest : std::trunc(scaled));
    const uint8_t b[2] = {static_cast<uint8_t>(h), static_cast<uint8_t>(h >> 8)};
    CSettingFrame::Store(item, b, 2);
}

std::string ReadHundredths(const CCustomData* item) {
    const float v = static_cast<float>(VTStrToInt(item ? item->ToString(4) : std::string())) / 100.0f;
    return VTFormatString("%.2f", v);
}

// The low 8 or 16 bits of the signed reading of the text.
void StoreLow(CCustomData* item, const std::string& text, int32_t width) {
    const int32_t v = VTStrToInt(text);
    const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
    CSettingFrame::Store(item, b, width);
}

std::string Dec(const CCustomData* item) { return item ? item->ToString(4) : std::string(); }

// The password compared in full, whatever the first difference.
bool SameSecret(const std::string& a, const std::string& b) {
    unsigned diff = a.size() != b.size() ? 1u : 0u;
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) diff |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
    return diff == 0;
}

}  // namespace

VTRESULT RWMaintenanceSettings1(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "RWMaintenanceSettings1");
    VTRESULT r = f.Check();
    if (r == 0) r = f.Read(f.Cmd());
    if (r != 0) return r;
    if (f.Writing()) return 0;  // no write: an unknown command
    f.Out("PrintTotalSinceError", GetCmdFieldValueStr(f.Answer(), "ErrorPrtNum", 8));
    f.Out("CardIssuedTotal", GetCmdFieldValueStr(f.Answer(), "IssueNum", 8));
    return f.Succeed();
}

VTRESULT RWMaintenanceSettings3(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "RWMaintenanceSettings3");
    VTRESULT r = f.Check();
    if (r != 0) return r;
    if (!IsM420Family(f.Series())) return 0;
    std::string password;
    r = GetPrtServiceModePassword(f.Thread(), password);
    if (r != 0) return f.Fail(r, false);
    const bool same = SameSecret(io.Value("Password"), password);
    password.assign(password.size(), '\0');
    if (!same) {
        const char* m = "Failed to verify service mode password, please check password";
        VTSetDetailMsg(m);
        frame::LogFailure("RWMaintenanceSettings3", m, VTMakeResult(10341));
        return f.Fail(VTMakeResult(10341), false);
    }
    if ((r = f.Read()) != 0) return r;
    CCustomData* contactless = f.Field("ContactlessRWPos");
    CCustomData* contact = f.Field("ContactRWPos");
    if (!contactless || !contact)
        return f.Missing("Cmd field is null! [ pContactlessRWPos(" + P(contactless) + "), pContactRWPos(" +
                             P(contact) + ") ]",
                         true);
    if (f.Writing()) {
        const std::string a = f.Input("ContactlessRWPos"), b = f.Input("ContactRWPos");
        if (f.Refused(64, a, "ContactlessRWPos", &r)) return r;
        if (!a.empty()) StoreHundredths(contactless, a);
        if (f.Refused(65, b, "ContactRWPos", &r)) return r;
        if (!b.empty()) StoreHundredths(contact, b);
        if (a.empty() && b.empty()) return f.Succeed();
        return f.Write();
    }
    f.Out("ContactlessRWPos", ReadHundredths(contactless));
    f.Out("ContactRWPos", ReadHundredths(contact));
    return f.Succeed();
}

VTRESULT RWMaintenanceSettings4(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "RWMaintenanceSettings4");
    VTRESULT r = f.Check();
    if (r == 0) r = f.Read();
    if (r != 0) return r;
    if (f.Series() == "T710") {
        static const char* const kNames[] = {"3In1Reader", "ICWithContact", "ICWithContactless", "PrtBoxEx",
                                             "WaitTime"};
        static const char* const kKeys[] = {"3In1Reader", "ContactCardRW", "ContactlessCardRW", "RightFeeder",
                                            "RetransferWaitTime"};
        CCustomData* items[5];
        bool missing = false;
        for (int i = 0; i < 5; ++i) missing |= !(items[i] = f.Field(kNames[i]));
        if (missing)
            return f.Missing("Cmd field is null! [ p3In1Reader(" + P(items[0]) + "), pICWithContact(" + P(items[1]) +
                                 "), pICWithContactless(" + P(items[2]) + "), pPrtBoxEx(" + P(items[3]) +
                                 "), pWaitTime(" + P(items[4]) + ") ]",
                             true);
        if (f.Writing()) {
            const std::string wait = f.Input("RetransferWaitTime");
            if (wait.empty()) return f.Succeed();
            if (f.Refused(41, wait, "RetransferWaitTime", &r)) return r;
            StoreLow(items[4], wait, 2);
            return f.Write();
        }
        for (int i = 0; i < 5; ++i) f.Out(kKeys[i], Dec(items[i]));
        return f.Succeed();
    }
    if (!IsM420Family(f.Series())) return 0;
    static const char* const kFlags[] = {"3In1Reader",      "ICWithContact",   "ICWithContactless", "FlipModule",
                                         "Laminator",       "M420RWPrt",       "FrontCardFeeder",   "FrontRecvCardBox",
                                         "MagneticCardRW",  "RearRecvCardBox", "UHFCardReader",     "ConcaveModule",
                                         "NetWork",         "RbnInfoUpdate",   "EncryptPrintTotal", "EncryptReprintOffset",
                                         "InitializeIgnRbn"};
    CCustomData* items[17];
    bool missing = false;
    for (int i = 0; i < 17; ++i) missing |= !(items[i] = f.Field(kFlags[i]));
    if (missing) {
        // The message's layout (its separators) is the printers' tools' own.
        static const char* const kSep[] = {", ", ", ", ", ", ", ", " ", ", ", ", ", ", ", ", ",
                                           " ", ", ", ", ", ", ", ", ", " ", ", ", ""};
        std::string m = "Cmd field is null! ";
        for (int i = 0; i < 17; ++i) m += std::string("p") + kFlags[i] + "(" + P(items[i]) + ")" + kSep[i];
        return f.Missing(m, true);
    }
    struct Setting {
        int index, rule, width;
    };
    static const Setting kSettings[] = {{13, 0, 1}, {14, 55, 1}, {15, 60, 2}, {16, 0, 1}};
    if (f.Writing()) {
        bool any = false;
        for (const Setting& s : kSettings) {
            const std::string v = f.Input(kFlags[s.index]);
            if (v.empty()) continue;
            if (f.Refused(s.rule, v, kFlags[s.index], &r)) return r;
            StoreLow(items[s.index], v, s.width);
            any = true;
        }
        return any ? f.Write() : f.Succeed();
    }
    for (const Setting& s : kSettings) f.Out(kFlags[s.index], Dec(items[s.index]));
    return f.Succeed();
}

VTRESULT RWMaintenanceSettings5(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "RWMaintenanceSettings5");
    VTRESULT r = f.Check();
    if (r == 0) r = f.Read();
    if (r != 0) return r;
    if (f.Series() == "T710") {
        static const char* const kNames[] = {"HoldingCardOnExit", "BufferEmpty", "NoCardEjectOnInit", "HeaterFanOpen"};
        CCustomData* items[4];
        bool missing = false;
        for (int i = 0; i < 4; ++i) missing |= !(items[i] = f.Field(kNames[i]));
        if (missing)
            return f.Missing("Cmd field is null![ pHoldingCard(" + P(items[0]) + "), pBufferEmpty(" + P(items[1]) +
                                 "), pResetEjectCard(" + P(items[2]) + "), pHeaterFanOpen(" + P(items[3]) + ") ]",
                             true);
        if (f.Writing()) {
            bool any = false;
            for (int i = 0; i < 4; ++i) {
                const std::string v = f.Input(kNames[i]);
                if (v.empty()) continue;
                if (f.Refused(0, v, kNames[i], &r)) return r;
                CSettingFrame::SetInt(items[i], v);
                any = true;
            }
            return any ? f.Write() : f.Succeed();
        }
        for (int i = 0; i < 4; ++i) f.Out(kNames[i], Dec(items[i]));
        return f.Succeed();
    }
    if (!IsM420Family(f.Series())) return 0;
    CCustomData* hold = f.Field("HoldingCardOnExit");
    CCustomData* full = f.Field("RecvCardBoxFullCheck_F");
    CCustomData* adj = f.Field("HoidingCardPosAdj");
    CCustomData* preheat = f.Field("PreHeat");
    CCustomData* begin = f.Field("PreHeatBeginTmp");
    CCustomData* end = f.Field("PreHeatEndTmp");
    if (!hold || !full || !adj || !preheat)
        return f.Missing("Cmd field is null![ pHoldingCard(" + P(hold) + "), pRecvCardBoxFullCheck_F(" + P(full) +
                             "), pHoidingCardPosAdj(" + P(adj) + "), pPreHeat(" + P(preheat) + ") ]",
                         false);
    // The two temperatures are rendered and set on every pre-heat: without
    // them the group cannot be served.
    if (!begin || !end)
        return f.Missing("Cmd field is null![ pPreHeatBeginTmp(" + P(begin) + "), pPreHeatEndTmp(" + P(end) + ") ]",
                         false);
    if (f.Writing()) {
        const std::string h = f.Input("HoldingCardOnExit"), c = f.Input("RecvCardBoxFullCheck_F"),
                          a = f.Input("HoidingCardPosAdj"), open = f.Input("PreHeat|Open");
        if (f.Refused(0, h, "HoldingCardOnExit", &r)) return r;
        if (!h.empty()) CSettingFrame::SetInt(hold, h);
        if (f.Refused(0, c, "RecvCardBoxFullCheck_F", &r)) return r;
        if (!c.empty()) CSettingFrame::SetInt(full, c);
        if (f.Refused(56, a, "HoidingCardPosAdj", &r)) return r;
        if (!a.empty()) StoreWholeHundredths(adj, a);
        if (f.Refused(0, open, "PreHeat", &r)) return r;
        if (!open.empty()) CSettingFrame::SetInt(preheat, open);
        if (!open.empty() && open != "0") {
            const std::string bt = f.Input("PreHeat|BeginTemp"), et = f.Input("PreHeat|EndTemp");
            if (f.Refused(58, bt, "BeginTemp", &r)) return r;
            if (f.Refused(59, et, "EndTemp", &r)) return r;
            // An empty temperature keeps the value read: 0 is outside both ranges.
            if (!bt.empty()) CSettingFrame::SetInt(begin, bt);
            if (!et.empty()) CSettingFrame::SetInt(end, et);
        }
        if (h.empty() && c.empty() && a.empty() && open.empty()) return f.Succeed();
        return f.Write();
    }
    f.Out("HoldingCardOnExit", Dec(hold));
    f.Out("RecvCardBoxFullCheck_F", Dec(full));
    f.Out("HoidingCardPosAdj", VTFormatString("%.2f", VTStrToDouble(Dec(adj)) / 100));
    f.Out("PreHeat|Open", Dec(preheat));
    f.Out("PreHeat|BeginTemp", Dec(begin));
    f.Out("PreHeat|EndTemp", Dec(end));
    return f.Succeed();
}

VTRESULT RWMaintenanceSettings6(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "RWMaintenanceSettings6");
    VTRESULT r = f.Check();
    if (r == 0) r = f.Read();
    if (r != 0) return r;
    const bool t710 = f.Series() == "T710";
    if (!t710 && f.Series() != "M420Qe" && f.Series() != "VQ3900") return 0;
    CCustomData* first = f.Field(t710 ? "CardPreHeat" : "NoCardEjectOnInit");
    CCustomData* second = f.Field(t710 ? "MagneticCardRW" : "CustomBalance");
    if (!first || !second)
        return f.Missing(t710 ? "Cmd field is null![ pCardPreHeat(" + P(first) + "), pMagneticCardRW(" + P(second) +
                                    ") ]"
                              : "Cmd field is null![ pResetEjectCard(" + P(first) + "), pCustomBalance(" +
                                    P(second) + ") ]",
                         false);
    struct Key {
        const char* key;
        CCustomData* item;
    };
    std::vector<Key> keys;
    if (t710) keys = {{"MagneticCardRW", second}};
    else keys = {{"NoCardEjectOnInit", first}, {"CustomBalance", second}};
    if (f.Writing()) {
        bool any = false;
        for (const Key& k : keys) {
            const std::string v = f.Input(k.key);
            if (v.empty()) continue;
            if (f.Refused(0, v, k.key, &r)) return r;
            CSettingFrame::SetInt(k.item, v);
            any = true;
        }
        return any ? f.Write() : f.Succeed();
    }
    for (const Key& k : keys) f.Out(k.key, Dec(k.item));
    return f.Succeed();
}

}  // namespace vtpq5x
