// Ribbon and film near-end thresholds, and the loaded types by name.
#include "runtime/VTTools.h"
#include "status/HandlerIo.h"
#include "status/SettingFrame.h"

namespace vtpq5x {

VTRESULT RWRbnAndFilmSettings(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "RWRbnAndFilmSettings");
    VTRESULT r = f.Check();
    if (r == 0) r = f.Read();
    if (r != 0) return r;
    const bool t710 = f.Series() == "T710";
    CCustomData* rbnType = f.Field("RbnType");
    CCustomData* rbnEnd = f.Field("RbnEnd");
    CCustomData* filmType = t710 ? f.Field("FilmType") : nullptr;
    CCustomData* filmEnd = t710 ? f.Field("FilmEnd") : nullptr;
    const std::string filmTypeText = filmType ? filmType->ToString(4) : std::string();
    const std::string filmEndText = filmEnd ? filmEnd->ToString(2) : std::string();
    if (!rbnType || !rbnEnd || (t710 && (!filmType || !filmEnd)))
        return f.Missing(VTFormatString("Cmd field is null![ RbnType(%p), FilmType(%p), RbnEnd(%p), FilmEnd(%p) ]",
                                        static_cast<void*>(rbnType), static_cast<void*>(filmType),
                                        static_cast<void*>(rbnEnd), static_cast<void*>(filmEnd)),
                         false);
    if (f.Writing()) {
        const std::string rbn = f.Input("RbnNearEnd"), film = f.Input("FilmNearEnd");
        if (f.Refused(30, rbn, "RbnNearEnd", &r)) return r;
        if (!rbn.empty()) {
            const uint8_t b = static_cast<uint8_t>(VTStrToUInt(rbn));
            CSettingFrame::Store(rbnEnd, &b, 1);
        }
        if (t710 && !film.empty()) {
            if (f.Refused(31, film, "FilmNearEnd", &r)) return r;
            const uint8_t b = static_cast<uint8_t>(VTStrToUInt(film));
            CSettingFrame::Store(filmEnd, &b, 1);
        }
        if (rbn.empty() && film.empty()) return f.Succeed();
        return f.Write();
    }
    f.Out("RbnType_Desc", io.RibbonName(static_cast<int32_t>(VTStrToUInt(rbnType->ToString(4)))));
    if (t710) f.Out("FilmType_Desc", io.FilmDesc(static_cast<int32_t>(VTStrToUInt(filmTypeText))));
    f.Out("RbnNearEnd", rbnEnd->ToString(2));
    if (!filmEndText.empty()) f.Out("FilmNearEnd", filmEndText);
    return f.Succeed();
}

}  // namespace vtpq5x
