// Buzzer and idle timers; panel, language and interface settings.
#include <cstdint>

#include "runtime/VTTools.h"
#include "status/HandlerIo.h"
#include "status/SettingFrame.h"

namespace vtpq5x {

namespace {

bool IsM420Family(const std::string& s) { return s == "M420Qe" || s == "VQ3900" || s == "M420C"; }

// The handle as "%X" shows it: its low 32 bits.
unsigned Low32(const void* p) { return static_cast<unsigned>(reinterpret_cast<uintptr_t>(p)); }

void StoreLowByte(CCustomData* item, const std::string& text) {
    const uint8_t b = static_cast<uint8_t>(VTStrToInt(text));
    CSettingFrame::Store(item, &b, 1);
}

}  // namespace

VTRESULT RWPrtSettings1(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "RWPrtSettings1");
    VTRESULT r = f.Check();
    if (r == 0) r = f.Read();
    if (r != 0) return r;
    CCustomData* buzzer = f.Field("Buzzer");
    CCustomData* sleep = f.Field("SleepTime");
    if (f.Series() == "T710") {
        CCustomData* off = f.Field("DelayOffTime");
        if (!buzzer || !sleep || !off)
            return f.Missing(VTFormatString("Cmd field is null![ pBuzzer(%X),pDelayOffTime(%X),pSleepTime(%X) ]",
                                            Low32(buzzer), Low32(off), Low32(sleep)),
                             false);
        if (f.Writing()) {
            const std::string b = f.Input("Buzzer"), d = f.Input("DelayOffTime"), s = f.Input("SleepCountdown");
            if (f.Refused(0, b, "Buzzer", &r)) return r;
            if (!b.empty()) StoreLowByte(buzzer, b);
            if (f.Refused(9, d, "DelayOffTime", &r)) return r;
            if (!d.empty()) StoreLowByte(off, d);
            if (f.Refused(9, s, "SleepCountdown", &r)) return r;
            if (!s.empty()) StoreLowByte(sleep, s);
            if (b.empty() && d.empty() && s.empty()) return f.Succeed();
            return f.Write();
        }
        f.Out("Buzzer", buzzer->ToString(4));
        f.Out("DelayOffTime", off->ToString(4));
        f.Out("SleepCountdown", sleep->ToString(4));
        return f.Succeed();
    }
    if (!IsM420Family(f.Series())) return 0;
    CCustomData* mode = f.Field("SleepMode");
    if (!buzzer || !mode || !sleep)
        return f.Missing(VTFormatString("Cmd field is null![ pBuzzer(%X), pSleepMode(%X), pSleepTime(%X) ]",
                                        Low32(buzzer), Low32(mode), Low32(sleep)),
                         false);
    if (f.Writing()) {
        const std::string b = f.Input("Buzzer"), s = f.Input("SleepCountdown");
        if (f.Refused(0, b, "Buzzer", &r)) return r;
        if (!b.empty()) StoreLowByte(buzzer, b);
        if (!s.empty()) {
            const uint16_t t = static_cast<uint16_t>(VTStrToInt(s));
            if (t != 0 && f.Refused(57, s, "SleepCountdown", &r)) return r;
            const uint8_t on = t != 0 ? 1 : 0;
            const uint8_t le[2] = {static_cast<uint8_t>(t), static_cast<uint8_t>(t >> 8)};
            CSettingFrame::Store(mode, &on, 1);
            CSettingFrame::Store(sleep, le, 2);
        }
        if (b.empty() && s.empty()) return f.Succeed();
        return f.Write();
    }
    f.Out("Buzzer", buzzer->ToString(4));
    f.Out("SleepCountdown", sleep->ToString(4));
    return f.Succeed();
}

VTRESULT RWPrtSettings2(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "RWPrtSettings2");
    VTRESULT r = f.Check();
    if (r == 0) r = f.Read();
    if (r != 0) return r;
    const bool t710 = f.Series() == "T710";
    if (!t710 && !IsM420Family(f.Series())) return 0;
    struct Key {
        const char* key;
        const char* field;
        int32_t rule;
        bool reported;
    };
    static const std::vector<Key> kT710 = {
        {"Language", "Language", 35, true},         {"LCDContrast", "LCDContrast", 36, true},
        {"LCDLight", "LCDLight", 37, true},         {"MagICCardPos", "MagICCardPos", 0, true},
        {"ColorBrightness", "Lightness", 38, true}, {"USBID", "USBID", 0, true},
        {"CardThickness", "CardThick", 0, true},    {"UpperCardFeederEmptyCheck", "LackCardCheck", 0, true},
        {"PrintMode", "PrintMode", 0, false}};
    static const std::vector<Key> kM420 = {{"Language", "Language", 35, true},
                                           {"LCDContrast", "LCDContrast", 36, true},
                                           {"ColorBrightness", "Lightness", 38, true},
                                           {"USBID", "USBID", 0, true},
                                           {"FrontCardFeederEmptyCheck", "LackCardCheck", 0, true}};
    const std::vector<Key>& keys = t710 ? kT710 : kM420;
    static const char* const kRequiredT710[] = {"Language", "LCDContrast", "LCDLight",      "MagICCardPos", "Lightness",
                                                "USBID",    "CardThick",   "LackCardCheck", "PrintMode"};
    static const char* const kRequiredM420[] = {"Language", "LCDContrast", "Lightness",
                                                "FlipModuleAdj", "USBID", "LackCardCheck"};
    const char* const* required = t710 ? kRequiredT710 : kRequiredM420;
    const size_t count = t710 ? 9 : 6;
    bool missing = false;
    std::string m = "Cmd field is null![ ";
    for (size_t i = 0; i < count; ++i) {
        const CCustomData* item = f.Field(required[i]);
        missing |= !item;
        m += VTFormatString("%sp%s(%p)", i ? ", " : "", required[i], static_cast<const void*>(item));
    }
    if (missing) return f.Missing(m + " ]", t710);
    if (f.Writing()) {
        bool any = false;
        for (const Key& k : keys) {
            const std::string v = f.Input(k.key);
            if (v.empty()) continue;
            if (f.Refused(k.rule, v, k.key, &r)) return r;
            StoreLowByte(f.Field(k.field), v);
            any = true;
        }
        if (!any) return f.Succeed();
        // A refused write on T710 shows no frame marks.
        return f.Write(std::string(), !t710);
    }
    for (const Key& k : keys)
        if (k.reported) f.Out(k.key, f.Field(k.field)->ToString(4));
    return f.Succeed();
}

}  // namespace vtpq5x
