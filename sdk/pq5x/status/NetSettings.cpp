// The printer's network interface settings.
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "status/HandlerIo.h"
#include "status/SettingFrame.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

void StoreLe32(CCustomData* item, uint32_t v) {
    const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                          static_cast<uint8_t>(v >> 24)};
    CSettingFrame::Store(item, b, 4);
}

}  // namespace

VTRESULT RWPrtNetworkSettings1(CHandlerIo& io, std::string& reply) {
    CSettingFrame f(io, reply, "RWPrtNetworkSettings1");
    VTRESULT r = f.Check();
    if (r == 0) r = f.Read();
    if (r != 0) return r;
    CCustomData* id = f.Field("PrtID");
    CCustomData* type = f.Field("IpType");
    CCustomData* ip = f.Field("SIpAddr");
    CCustomData* gw = f.Field("GIpAddr");
    CCustomData* mask = f.Field("Mask");
    if (!id || !type || !ip || !gw || !mask)
        return f.Missing(VTFormatString("Cmd field is null![ pPrtID(%p), pIpAddrType(%p), pIpAddr(%p), "
                                        "pGatewayIp(%p), pSubnetMask(%p)]",
                                        static_cast<void*>(id), static_cast<void*>(type), static_cast<void*>(ip),
                                        static_cast<void*>(gw), static_cast<void*>(mask)),
                         false);
    if (f.Writing()) {
        const std::string vId = f.Input("PrinterID"), vType = f.Input("IPAllocType"), vIp = f.Input("IPAddress"),
                          vGw = f.Input("DefaultGateway"), vMask = f.Input("SubnetMask");
        if (f.Refused(32, vId, "PrinterID", &r)) return r;
        if (!vId.empty()) {
            const uint8_t b = static_cast<uint8_t>(VTStrToUInt(vId));
            CSettingFrame::Store(id, &b, 1);
        }
        if (f.Refused(0, vType, "IPAllocType", &r)) return r;
        if (!vType.empty()) {
            const uint8_t b = VTStrToUInt(vType) == 1 ? 0x80 : static_cast<uint8_t>(VTStrToUInt(vType));
            CSettingFrame::Store(type, &b, 1);
        }
        if (!vIp.empty()) StoreLe32(ip, FunIpStrToInt(vIp));
        if (!vGw.empty()) StoreLe32(gw, FunIpStrToInt(vGw));
        if (!vMask.empty()) StoreLe32(mask, FunIpStrToInt(vMask));
        if (vId.empty() && vType.empty() && vIp.empty() && vGw.empty() && vMask.empty()) return f.Succeed();
        return f.Write();
    }
    f.Out("PrinterID", id->ToString(4));
    f.Out("IPAllocType", type->ToString(4) == "0" ? "0" : "1");
    f.Out("IPAddress", ip->ToString(1));
    f.Out("DefaultGateway", gw->ToString(1));
    f.Out("SubnetMask", mask->ToString(1));
    return f.Succeed();
}

VTRESULT RWPrtNetworkSettings2(CHandlerIo& io, std::string& reply) {
    // The group carries the network password: its frames are logged masked.
    VTSecretExchange secret;
    CSettingFrame f(io, reply, "RWPrtNetworkSettings2");
    VTRESULT r = f.Check();
    if (r == 0) r = f.Read();
    if (r != 0) return r;
    CCustomData* mac = f.Field("MacAddr");
    CCustomData* password = f.Field("PassWord");
    CCustomData* timeout = f.Field("Timeout");
    if (!mac || !password || !timeout)
        return f.Missing(VTFormatString("Cmd field is null![ pMacAddr:(%p), pPassWord:(%p), pTimeOut:(%p) ]",
                                        static_cast<void*>(mac), static_cast<void*>(password),
                                        static_cast<void*>(timeout)),
                         false);
    if (f.Writing()) {
        const std::string v = f.Input("NetTimeout");
        if (v.empty()) return f.Succeed();
        if (f.Refused(34, v, "NetTimeout", &r)) return r;
        StoreLe32(timeout, static_cast<uint32_t>(VTStrToInt(v)));
        return f.Write();
    }
    // The address's bytes as stored, last byte first; all six, zero bytes
    // included (a text rendering would stop at the first zero).
    std::string text;
    for (int32_t i = mac->m_pData ? mac->m_nLen - 1 : -1; i >= 0; --i) {
        if (!text.empty()) text += ':';
        text += VTFormatString("%02X", mac->m_pData[i]);
    }
    f.Out("MACAddress", text);
    f.Out("NetTimeout", timeout->ToString(4));
    return f.Succeed();
}

}  // namespace vtpq5x
