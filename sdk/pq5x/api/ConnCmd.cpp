// Discovery and connection commands of the JSON dispatch.
#define VT_LOG_SOURCE "VTPQ5xFun"
#include <cstring>
#include <vector>

#include "api/PrtFun.h"
#include "io/incIoctl.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

std::string Reply(CJsonDoc& out, const std::string& cmd, VTRESULT r) {
    out.BuildReply(cmd, api::ErrorInfo(r));
    return api::ReplyText(out);
}

// Hands r back so that a handler can end in one statement; with r equal to 0 it also builds the
// plain success reply.
VTRESULT ReplyCode(const std::string& cmd, VTRESULT r, std::string& reply) {
    CJsonDoc out;
    reply = Reply(out, cmd, r);
    return r;
}

VTRESULT NoThread(const std::string& cmd, std::string& reply) {
    const VTRESULT r = VTMakeResult(10306);
    VT_LOG_ERROR_CODE("The TlsThreadParam is null", r);
    return ReplyCode(cmd, r, reply);
}

// The reply text shows the two pointer values instead of the usual error text, while log goes to
// the log only. The casts are there because %p requires a void pointer.
VTRESULT NullContext(const std::string& cmd, CJsonDoc* request, std::string& reply, const char* log) {
    const VTRESULT r = VTMakeResult(100);
    CJsonDoc out;
    out.BuildReply(cmd, VTFormatString("The pointer is null. g_commData:%p. pJsRoot:%p.",
                                       static_cast<void*>(g_commData), static_cast<void*>(request)));
    reply = api::ReplyText(out);
    VT_LOG_ERROR_CODE(log, r);
    return r;
}

std::vector<std::string> SplitList(const char* text) {
    std::vector<std::string> items;
    VTSplitString(text, "\n", &items);
    return items;
}

// Puts a comma between items but not before the first: "a" and "b" give "a,b", and an empty list
// gives an empty string.
std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
    return out;
}

// "ServerIpPort" split at its first ":"; a ":" at position 0, or none, leaves both empty.
void SplitIpPort(const std::string& text, std::string& ip, std::string& port) {
    // Cleared first so that the early return cannot leave old values behind. "host:9100" gives
    // "host" and "9100"; "host:" gives an empty port, which the callers reject.
    ip.clear();
    port.clear();
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0) return;
    ip = text.substr(0, colon);
    port = text.substr(colon + 1);
}

// Returns the text between the first from and the next to after it: "A@B$C" with "@" and "$" gives
// "B". A missing marker and an empty middle both give an empty string, so callers cannot tell them
// apart.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const size_t a = text.find(from);
    if (a == std::string::npos) return std::string();
    const size_t start = a + from.size();
    const size_t b = text.find(to, start);
    if (b == std::string::npos) return std::string();
    return text.substr(start, b - start);
}

}  // namespace

// The success reply of both enumerations: the printers found, joined.
static VTRESULT ReplyEnumList(const std::string& cmd, const std::vector<std::string>& items, std::string& reply) {
    CJsonDoc out;
    out.BuildReply(cmd, api::ErrorInfo(0));
    out.SetValue(0, "RtnDetail|EnumInfo", Join(items));
    reply = api::ReplyText(out);
    return 0;
}

// Asks the port layer for the USB printers, keeps the result as the shared list and returns it
// joined by commas. The stored list is replaced on each successful run, not added to.
VTRESULT EnumUsbPrt(CJsonDoc& request, std::string& reply) {
    VTLogDebug(VT_LOG_SOURCE, "EnumUsbPrt", __LINE__, "()");
    const std::string cmd = request.GetValue("Cmd");
    CPrtFunCommData* data = g_commData;
    if (!data) return NullContext(cmd, &request, reply, "Parameter 'g_commData' 'pJsRoot' is null");
    if (!GetTlsThreadParam(0)) return NoThread(cmd, reply);
    const std::string send = request.GetValue("SendTimeout");
    const std::string recv = request.GetValue("RecvTimeout");
    // If either timeout is given, both are set, with 5000 standing in for the missing one. If
    // neither is given the current setting stays. Note that the receive value is passed first.
    if (!send.empty() || !recv.empty()) VTUsbSetTimeOut(VTStrToInt(recv, 5000), VTStrToInt(send, 5000));
    std::vector<char> buf(4096, 0);
    // The size passed is one less than the zero-filled buffer, so a list of full length is still
    // followed by a terminating zero when it is read as a string.
    int32_t size = 4095, count = 0;
    uint32_t rc = VTEnumUsbPrt(buf.data(), &size, &count, 1);
    // No printer on the bus is an empty list, not a failure.
    if (rc == 20101) rc = 0;
    if (rc != 0) return ReplyCode(cmd, VTMakeResult(rc), reply);
    const std::vector<std::string> items = SplitList(buf.data());
    {
        // The block limits the lock to the assignment; the reply is built after it is released.
        VTMutexLock lock(data->m_enumLock);
        data->m_usbEnumList.assign(items.begin(), items.end());
    }
    return ReplyEnumList(cmd, items, reply);
}

// Works like the USB enumeration but keeps only entries whose series is accepted by
// IsPrtInSeriesList, and fails with 10701 if none is left.
VTRESULT EnumTcpPrt(CJsonDoc& request, std::string& reply) {
    VTLogDebug(VT_LOG_SOURCE, "EnumTcpPrt", __LINE__, "()");
    const std::string cmd = request.GetValue("Cmd");
    CPrtFunCommData* data = g_commData;
    if (!data) return NullContext(cmd, &request, reply, "Parameter 'g_commData' 'pJsRoot' is null");
    const std::string send = request.GetValue("SendTimeout");
    const std::string recv = request.GetValue("RecvTimeout");
    if (!send.empty() || !recv.empty()) VTTcpSetTimeOut(VTStrToInt(recv, 5000), VTStrToInt(send, 5000));
    std::vector<char> buf(4096, 0);
    int32_t size = 4095, count = 0;
    uint32_t rc = VTEnumTcpPrt(buf.data(), &size, &count);
    // Clearing this code only skips the immediate error reply. With nothing in the buffer to keep,
    // the request still ends in 10701 below, unlike the USB case, where an empty list is a
    // success.
    if (rc == 20401) rc = 0;
    if (rc != 0) return ReplyCode(cmd, VTMakeResult(rc), reply);
    std::vector<std::string> kept;
    for (const std::string& e : SplitList(buf.data()))
        if (IsPrtInSeriesList(e)) kept.push_back(e);
    if (kept.empty()) {
        const VTRESULT r = VTMakeResult(10701);
        // The detail message and the log show the list as it was before filtering, so printers
        // that were found but not accepted can be seen there.
        VTSetDetailMsgF("EnumTcpInfo [%s]", buf.data());
        const std::string m = VTFormatString("%s  EnumTcpInfo[%s]", api::ErrorInfo(r).c_str(), buf.data());
        VT_LOG_ERROR_CODE(m.c_str(), r);
        return ReplyCode(cmd, r, reply);
    }
    {
        VTMutexLock lock(data->m_enumLock);
        data->m_netEnumList.assign(kept.begin(), kept.end());
    }
    return ReplyEnumList(cmd, kept, reply);
}

// Opens a printer in one of three ways: a kept network connection through VTTcp_ConnDev, a network
// address added by VTAddTcpPrt and then selected, or a known name selected directly. The first two
// replace name with the one the port layer returns. The thread and the opened list are updated
// only at the end, once the chosen way has succeeded.
VTRESULT VTOpenPrinter(CJsonDoc& request, std::string& reply) {
    VTLogDebug(VT_LOG_SOURCE, "VTOpenPrinter", __LINE__, "()");
    const std::string cmd = request.GetValue("Cmd");
    CPrtFunCommData* data = g_commData;
    if (!data) return NullContext(cmd, &request, reply, "Parameter 'g_commData' 'pTParam' 'pJsRoot' is null");
    std::string series = request.GetValue("PrinterSeries");
    const std::string ipPort = request.GetValue("ServerIpPort");
    std::string name = request.GetValue("PrinterName");
    CThreadParam* thread = GetTlsThreadParam(0);
    if (!thread) return NoThread(cmd, reply);
    // Catches a repeated open by name before anything is changed. A printer given by address has
    // no final name yet and is checked again after it has been added.
    if (!name.empty() && data->IsPrtOpened(name)) {
        VTSetDetailMsgF("The printer is open already, No need open again. [%s]", name.c_str());
        const VTRESULT r = VTMakeResult(10324, static_cast<uint32_t>(errno));
        VT_LOG_ERROR_CODE("The printer is open already", r);
        return ReplyCode(cmd, r, reply);
    }
    const std::string send = request.GetValue("SendTimeout");
    const std::string recv = request.GetValue("RecvTimeout");
    if (!send.empty() || !recv.empty()) {
        // Both transports are set because the kind of connection has not been decided at this
        // point.
        VTUsbSetTimeOut(VTStrToInt(recv, 5000), VTStrToInt(send, 5000));
        VTTcpSetTimeOut(VTStrToInt(recv, 5000), VTStrToInt(send, 5000));
    }
    if (series.empty()) {
        const VTRESULT r = VTMakeResult(10320);
        CJsonDoc out;
        out.BuildReply(cmd, "<PrinterSeries> is empty");
        reply = api::ReplyText(out);
        VT_LOG_ERROR_CODE("<PrinterSeries> is empty", r);
        return r;
    }
    // With no configured series the whole check is skipped and the series is used as it was
    // received.
    const std::vector<std::string> known = VTGetConfiguredSeries();
    if (!known.empty()) {
        if (series == "AutoAdapt") {
            // The model is the part of the printer name between "@" and "$"; a name such as
            // "P@M1$" gives "M1".
            const std::string model = Between(name, "@", "$");
            for (const auto& p : data->m_seriesNames) {
                // The first series whose name occurs within the model wins. Empty names must be
                // skipped, since an empty string is found in any text and would match every model.
                if (!p.second.empty() && model.find(p.second) != std::string::npos) {
                    series = p.first;
                    break;
                }
            }
        }
        // The series found by AutoAdapt has to be in the configured list too. Without a match
        // series is still "AutoAdapt" and is refused with 10319, unless the list itself holds that
        // word.
        bool listed = false;
        for (const auto& s : known) listed = listed || s == series;
        if (!listed) {
            const VTRESULT r = VTMakeResult(10319);
            const std::string m = VTFormatString("Incoming printer serial error!<%s>", series.c_str());
            CJsonDoc out;
            out.BuildReply(cmd, m);
            reply = api::ReplyText(out);
            VT_LOG_ERROR_CODE(m.c_str(), r);
            return r;
        }
    }
    const bool keep = (data->m_options.load() & VT_OPT_TCP_CONNECT_KEEP) != 0;
    const bool byNetName = GetConnTypeByName(name) == VT_CONN_TCP;
    // ServerIpPort takes precedence over an address held in the printer name. Both outputs may
    // come back empty, so the caller has to test them.
    auto addressOf = [&](std::string& ip, std::string& port) {
        if (!ipPort.empty()) {
            SplitIpPort(ipPort, ip, port);
        } else {
            ip = Between(name, "$IP", "X");
            const size_t x = name.find("$IP");
            // In a name ending in "$IPhostX9100FIRE" the address is "host" and the port "9100".
            // The search for the port starts after "$IP", so an "X" earlier in the name is not
            // mistaken for the separator.
            port = x == std::string::npos ? std::string() : Between(name.substr(x + 3), "X", "FIRE");
        }
    };
    auto badAddress = [&]() {
        const VTRESULT r = VTMakeResult(10303);
        VT_LOG_ERROR_CODE("The incoming IP or port information is incorrect", r);
        return ReplyCode(cmd, r, reply);
    };
    // The kept connection is used for a given address and also for a plain name of network type,
    // whose address is then read from the name. Other names take the branch below even with the
    // option on.
    if (keep && (!ipPort.empty() || byNetName)) {
        std::string ip, port;
        addressOf(ip, port);
        if (ip.empty() || port.empty()) return badAddress();
        std::vector<char> buf(1025, 0);
        const uint32_t rc = VTTcp_ConnDev(ip.c_str(), VTStrToInt(port, 0), buf.data());
        if (rc != 0) return ReplyCode(cmd, VTMakeResult(rc), reply);
        // The name returned by the connection replaces the one in the request and is what the
        // shared list, the thread and the reply will hold.
        name = buf.data();
        VTMutexLock lock(data->m_enumLock);
        data->m_netEnumList.push_back(name);
    } else {
        if (!ipPort.empty()) {
            std::string ip, port;
            SplitIpPort(ipPort, ip, port);
            if (ip.empty() || port.empty()) return badAddress();
            std::vector<char> buf(8192, 0);
            const uint32_t rc = VTAddTcpPrt(ip.c_str(), VTStrToInt(port, 0), buf.data());
            if (rc != 0) return ReplyCode(cmd, VTMakeResult(rc), reply);
            name = buf.data();
            VTMutexLock lock(data->m_enumLock);
            data->m_netEnumList.push_back(name);
        }
        if (ipPort.empty() || !name.empty()) {
            // Only now is the name of a printer given by address known, so the duplicate test is
            // repeated for that case. A name taken from the request was already tested at the top.
            if (data->IsPrtOpened(name) && !ipPort.empty()) {
                VTSetDetailMsgF("The printer is open already, No need open again. [%s]", name.c_str());
                return ReplyCode(cmd, VTMakeResult(10324), reply);
            }
            const uint32_t rc = VTSelectPrt(name.c_str(), PrtOpenCb, PrtCloseCb);
            if (rc != 0) return ReplyCode(cmd, VTMakeResult(rc), reply);
        }
    }
    // Reached only after success, so a failed open leaves the thread bound to its earlier printer
    // and series.
    thread->m_strPrtName = name;
    thread->m_strSeries = series;
    CPrtFunCommData::AddOpenedPrt(name, thread);
    CJsonDoc out;
    out.BuildReply(cmd, api::ErrorInfo(0));
    // Name and series may differ from those in the request. The client needs this name, because
    // closing and UseConnection look the printer up by it.
    out.SetValue(0, "RtnDetail|PrinterName", name);
    out.SetValue(0, "RtnDetail|PrinterSeries", series);
    reply = api::ReplyText(out);
    return 0;
}

// Three cases meet here: a kept network connection is closed by its own call, a USB printer is
// selected, closed and cleaned up, and any other connection is merely taken off the opened list.
VTRESULT VTClosePrinter(CJsonDoc& request, std::string& reply) {
    VTLogDebug(VT_LOG_SOURCE, "VTClosePrinter", __LINE__, "()");
    const std::string cmd = request.GetValue("Cmd");
    CPrtFunCommData* data = g_commData;
    if (!data || !GetTlsThreadParam(0)) return NoThread(cmd, reply);
    const std::string name = request.GetValue("PrinterName");
    if (name.empty()) {
        const VTRESULT r = VTMakeResult(10329);
        CJsonDoc out;
        out.BuildReply(cmd, "The incoming printer name is empty");
        reply = api::ReplyText(out);
        VT_LOG_ERROR_CODE("Failed to close printer", r);
        return r;
    }
    const bool keep = (data->m_options.load() & VT_OPT_TCP_CONNECT_KEEP) != 0;
    if (keep && VTGetNewConnType(name.c_str()) == 2) {
        VTTcp_CloseDev(name.c_str());
    } else if (GetConnTypeByName(name) == VT_CONN_USB) {
        // Closing a USB printer that is not open counts as harmless: it is logged as a warning and
        // 0 is returned.
        if (!data->IsPrtOpened(name)) {
            VT_LOG_WARN("The current printer is not open, Rtn code:[%lld], printer name:[%s]", 10302LL, name.c_str());
            return 0;
        }
        // Selected without callbacks, unlike on opening. A failure here is only a warning, and the
        // close is still attempted.
        const uint32_t sel = VTSelectPrt(name.c_str(), nullptr, nullptr);
        if (sel != 0) VT_LOG_WARN("Failed to call 'VTSelectPrt' function, Rtn code:[%lld]", static_cast<long long>(sel));
        const uint32_t rc = VTCloseUsbPrt(name.c_str());
        // Returns before the printer is removed from the opened list, so after a failed close it
        // still counts as open and the close can be repeated.
        if (rc != 0) {
            VT_LOG_ERROR_CODE("Failed to call 'VTCloseUsbPrt' function", VTMakeResult(rc));
            return ReplyCode(cmd, VTMakeResult(rc), reply);
        }
        // The hook is optional, and its failure does not undo a close that has already succeeded.
        if (data->m_portHooks.recoverRecvData) {
            const VTRESULT rr = data->m_portHooks.recoverRecvData(name.c_str());
            if (rr != 0)
                VT_LOG_WARN("Failed to call 'RecoverRecvData' function. Error Code: %llu; Prt name: %s",
                            static_cast<unsigned long long>(rr), name.c_str());
        }
        // Drops the entry for this printer and the calling thread, and only after the USB close
        // has gone through.
        VTDeleteTls(name.c_str(), VTGetThreadId());
    }
    CPrtFunCommData::RemoveOpenedPrt(name);
    return ReplyCode(cmd, 0, reply);
}

// Binds the calling thread to a printer that is already open; it does not open one. The three
// failures, empty name, printer not open and failed selection, each set their own detail message
// and share one exit.
VTRESULT UseConnection(CJsonDoc& request, std::string& reply) {
    VTLogDebug(VT_LOG_SOURCE, "UseConnection", __LINE__, "()");
    const std::string cmd = request.GetValue("Cmd");
    CPrtFunCommData* data = g_commData;
    // The thread stays null when the shared data is missing, so the single test below covers both
    // and data can be used after it.
    CThreadParam* thread = data ? GetTlsThreadParam(0) : nullptr;
    if (!thread) return NoThread(cmd, reply);
    const std::string name = request.GetValue("PrinterName");
    VTRESULT r = 0;
    if (name.empty()) {
        r = VTMakeResult(10102);
        VTSetDetailMsg("the <PrinterName> is empty.");
    } else if (!data->IsPrtOpened(name)) {
        r = VTMakeResult(10302);
        VTSetDetailMsgF("the <PrinterName> is not open,please open printer first.[%s]", name.c_str());
    } else {
        // The binding routine: a kept network connection is not selected
        // through the port layer, whose lists do not hold it.
        r = SelectPrinterInner(thread, name);
        if (r != 0) VTSetDetailMsgF("the <PrinterName> select error.[%s]", name.c_str());
    }
    if (r != 0) VT_LOG_ERROR_CODE("UseConnection failed", r);
    return ReplyCode(cmd, r, reply);
}

// CommType "1" sets the USB timeouts and "2" the network ones; any other value changes nothing and
// is answered with success. An omitted timeout is set to 5000 here, whereas the enumerations leave
// the setting alone when both are omitted.
VTRESULT SetCommTimeout(CJsonDoc& request, std::string& reply) {
    VTLogDebug(VT_LOG_SOURCE, "SetCommTimeout", __LINE__, "()");
    const std::string cmd = request.GetValue("Cmd");
    if (!g_commData || !GetTlsThreadParam(0)) return NoThread(cmd, reply);
    const std::string type = request.GetValue("CommType");
    const int32_t send = VTStrToInt(request.GetValue("SendTimeout"), 5000);
    const int32_t recv = VTStrToInt(request.GetValue("RecvTimeout"), 5000);
    uint32_t rc = 0;
    if (type == "1")
        rc = VTUsbSetTimeOut(recv, send);
    else if (type == "2")
        rc = VTTcpSetTimeOut(recv, send);
    return ReplyCode(cmd, VTMakeResult(rc), reply);
}

// Compares the command name exactly and hands names it does not know to the status group, whose
// result and reply are returned as they are.
VTRESULT ExecuteConnCmd(CJsonDoc& request, std::string& reply) {
    const std::string cmd = request.GetValue("Cmd");
    if (cmd == "EnumUsbPrt") return EnumUsbPrt(request, reply);
    if (cmd == "EnumTcpPrt") return EnumTcpPrt(request, reply);
    if (cmd == "OpenPrinter") return VTOpenPrinter(request, reply);
    if (cmd == "ClosePrinter") return VTClosePrinter(request, reply);
    if (cmd == "UseConnection") return UseConnection(request, reply);
    if (cmd == "SetCommTimeout") return SetCommTimeout(request, reply);
    // The maintenance commands, the firmware update among them.
    return ExecuteStatusGroup(0, request, reply);
}

}  // namespace vtpq5x
