// Card intake and output settings.
#include "runtime/VTTools.h"
#include "status/HandlerIo.h"
#include "status/SettingFrame.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

bool IsM420Family(const std::string& s) { return s == "M420Qe" || s == "VQ3900" || s == "M420C"; }

}  // namespace

VTRESULT RWCardSettings(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "RWCardSettings");
    VTRESULT r = f.Check();
    if (r == 0) r = f.Read();
    if (r != 0) return r;
    // Keys in the write order; the fill names are the keys.
    enum { kLoad, kExitStd, kExitErr, kEjectSide, kType, kDecurlF, kDecurlB, kCount };
    static const char* const kKeys[kCount] = {"LoadCardMode", "ExitForStdCard", "ExitForErrorCard", "CardEjectSide",
                                              "CardType",     "DecurlTime_F",   "DecurlTime_B"};
    static const int32_t kDescType[kCount] = {2, 1, 1, 3, 4, -1, -1};
    CCustomData* items[kCount];
    for (int i = 0; i < kCount; ++i) items[i] = f.Field(kKeys[i]);
    const bool t710 = f.Series() == "T710";
    const bool m420 = IsM420Family(f.Series());
    std::vector<int> taken;
    if (t710) taken = {kLoad, kExitStd, kExitErr, kEjectSide, kType, kDecurlF, kDecurlB};
    else if (m420) taken = {kLoad, kExitStd, kExitErr, kType};
    bool missing = false;
    for (int k : taken) missing |= !items[k];
    if (missing) {
        const std::string m =
            t710 ? VTFormatString("Cmd field is null! [pLoadCardMode(%p), pExitForStdCard(%p), pExitForErrorCard(%p), "
                                  "pCardEjectSide(%p), pCardType(%p), pDecurlTime_F(%p), pDecurlTime_B(%p)]",
                                  static_cast<void*>(items[kLoad]), static_cast<void*>(items[kExitStd]),
                                  static_cast<void*>(items[kExitErr]), static_cast<void*>(items[kEjectSide]),
                                  static_cast<void*>(items[kType]), static_cast<void*>(items[kDecurlF]),
                                  static_cast<void*>(items[kDecurlB]))
                 : VTFormatString("Cmd field is null! [pLoadCardMode(%p), pExitForStdCard(%p), pExitForErrorCard(%p), "
                                  "pCardType(%p)]",
                                  static_cast<void*>(items[kLoad]), static_cast<void*>(items[kExitStd]),
                                  static_cast<void*>(items[kExitErr]), static_cast<void*>(items[kType]));
        return f.Missing(m, false);
    }
    std::string current[kCount];
    for (int k : taken) current[k] = items[k]->ToString(4);
    if (f.Writing()) {
        std::string in[kCount];
        for (int k : taken) in[k] = f.Input(kKeys[k]);
        struct Check {
            int key, rule;
        };
        static const Check kT710[] = {{kDecurlF, 3}, {kDecurlB, 3}, {kType, 4},     {kEjectSide, 5},
                                      {kLoad, 61},   {kExitStd, 62}, {kExitErr, 62}};
        static const Check kM420[] = {{kType, 53}, {kLoad, 53}, {kExitStd, 4}, {kExitErr, 4}};
        const Check* begin = t710 ? kT710 : kM420;
        const Check* end = t710 ? kT710 + 7 : m420 ? kM420 + 4 : kM420;
        for (const Check* c = begin; c != end; ++c)
            if (f.Refused(c->rule, in[c->key], kKeys[c->key], &r, true)) return r;
        bool stored = false;
        for (int k : taken) {
            if (in[k].empty() || in[k] == current[k]) continue;
            const uint32_t v = VTStrToUInt(in[k]);
            const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
            CSettingFrame::Store(items[k], b, 2);
            stored = true;
        }
        return stored ? f.Write() : f.Succeed();
    }
    for (int k : {kLoad, kExitStd, kExitErr, kType}) {
        f.Out(kKeys[k], current[k]);
        f.Out(std::string(kKeys[k]) + "_Desc", GetResultCodeDesc(f.Thread(), current[k], kDescType[k]));
    }
    if (t710) {
        f.Out("CardEjectSide", current[kEjectSide]);
        f.Out("CardEjectSide_Desc", GetResultCodeDesc(f.Thread(), current[kEjectSide], kDescType[kEjectSide]));
        f.Out("DecurlTime_F", current[kDecurlF]);
        f.Out("DecurlTime_B", current[kDecurlB]);
    }
    return f.Succeed();
}

}  // namespace vtpq5x
