// Card holding at the ports, and the heater per card type: both written
// from a "Params" array of items and read back as an array.
#include "runtime/VTTools.h"
#include "status/HandlerIo.h"
#include "status/SettingFrame.h"

namespace vtpq5x {

std::string BuildHoldCardPortJson(const std::string& value) {
    return VTFormatString("{\"Port\":\"Exit1\",\"Enable\":\"%s\"}", value.c_str());
}

std::string FormatHeaterItemJson(const std::string& name, const std::string& speed, const std::string& temp) {
    return VTFormatString("{\"Name\":\"%s\",\"Speed\":\"%s\",\"Temp\":\"%s\"}", name.c_str(), speed.c_str(),
                          temp.c_str());
}

VTRESULT RWHoldCardSettings(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "RWHoldCardSettings");
    VTRESULT r = f.Check();
    if (r == 0) r = f.Read();
    if (r != 0) return r;
    if (f.Writing()) {
        const std::vector<std::string> items = io.Items("Params");
        if (items.empty()) return f.Succeed();
        for (const std::string& item : items) {
            const std::string port = io.ReplyValue(item, "Port");
            if (port != "Exit1" && port != "Exit2" && port != "Entrance1" && port != "Entrance2") continue;
            const uint8_t on = io.ReplyValue(item, "Enable") == "1" ? 1 : 0;
            CCustomData* field = f.Field("IsHold_" + port);
            if (!field)
                return f.Missing(VTFormatString("Cmd field is null! [ pCardClip(%p) ]", static_cast<void*>(field)),
                                 true);
            CSettingFrame::Store(field, &on, 1);
        }
        return f.Write();
    }
    CCustomData* exit1 = f.Field("IsHold_Exit1");
    if (!exit1)
        return f.Missing(VTFormatString("Cmd field is null![pIsHold_Exit(%p)]", static_cast<void*>(exit1)), false);
    f.OutItem(BuildHoldCardPortJson(exit1->ToString(4)));
    return f.Succeed();
}

VTRESULT RWHeaterSettings(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "RWHeaterSettings");
    VTRESULT r = f.Check();
    if (r == 0) r = f.Read();
    if (r != 0) return r;
    if (f.Writing()) {
        const std::vector<std::string> items = io.Items("Params");
        if (items.empty()) return f.Succeed();
        for (const std::string& item : items) {
            const std::string name = io.ReplyValue(item, "Name");
            if (name != "Card1" && name != "Card2" && name != "Card3" && name != "Card4" && name != "Card5") continue;
            const int index = VTStrToInt(name.substr(4, 1)) + 2;
            const std::string speed = io.ReplyValue(item, "Speed"), temp = io.ReplyValue(item, "Temp");
            CCustomData* speedField = f.Field(VTFormatString("Speed%d", index));
            if (speedField && !speed.empty()) {
                if (f.Refused(1, speed, "Speed", &r, false, true)) return r;
                const uint8_t b = static_cast<uint8_t>(VTStrToInt(speed));
                CSettingFrame::Store(speedField, &b, 1);
            }
            CCustomData* tempField = f.Field(VTFormatString("Temp%d", index));
            if (tempField && !temp.empty()) {
                if (f.Refused(2, temp, "Temp", &r, false, true)) return r;
                // Stored as the temperature less 202, a signed byte.
                const uint8_t b = static_cast<uint8_t>(VTStrToInt(temp) + 54);
                CSettingFrame::Store(tempField, &b, 1);
            }
        }
        return f.Write();
    }
    static const char* const kNames[] = {"PVC", "PET", "PET-G", "Card1", "Card2", "Card3"};
    for (int i = 0; i < 6; ++i) {
        const CCustomData* speed = f.Field(VTFormatString("Speed%d", i));
        const CCustomData* temp = f.Field(VTFormatString("Temp%d", i));
        if (!speed || !temp)
            return f.Missing(VTFormatString("Cmd field is null![ pSpeed%d(%p), pTemp%d(%p) ]", i,
                                            static_cast<const void*>(speed), i, static_cast<const void*>(temp)),
                             true);
    }
    for (int i = 0; i < 6; ++i) {
        const std::string speed = f.Field(VTFormatString("Speed%d", i))->ToString(4);
        const int temp = VTStrToInt(f.Field(VTFormatString("Temp%d", i))->ToString(4)) + 202;
        f.OutItem(FormatHeaterItemJson(kNames[i], speed, VTFormatString("%d", temp)));
    }
    return f.Succeed();
}

}  // namespace vtpq5x
