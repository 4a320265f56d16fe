// The card transport commands of the JSON dispatch: load, eject, move,
// transfer, flip and take back.
#define VT_LOG_SOURCE "VTPQ5xFun"
#include "api/PrtFun.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

// The document addresses nested values by a path joined with "|", so the key "DestPos" is read
// from "Params|DestPos".
std::string Param(CJsonDoc& request, const char* key) { return request.GetValue(std::string("Params|") + key); }

int32_t IntParam(CJsonDoc& request, const char* key) { return VTStrToInt(Param(request, key), 0); }

// Returns r unchanged, so a handler can fill the reply and leave in one statement. The frames hs
// and hr default to empty; a handler that leaves them out produces a reply without HexSrc and
// HexRev.
VTRESULT Reply(const std::string& cmd, VTRESULT r, std::string& reply, const std::string& hs = std::string(),
               const std::string& hr = std::string()) {
    CJsonDoc out;
    out.BuildReply(cmd, api::ErrorInfo(r), hs, hr);
    // The builder only marks that frames went; these commands show them.
    if (!hs.empty()) out.SetValue(0, "RtnDetail|HexSrc", hs);
    if (!hr.empty()) out.SetValue(0, "RtnDetail|HexRev", hr);
    reply = api::ReplyText(out);
    return r;
}

// Turns a plain code such as 10700 into a VTRESULT, logs it and replies without frames. Meant for
// the checks a handler makes before it has frames of its own to show.
VTRESULT Refuse(const std::string& cmd, uint32_t code, const char* log, std::string& reply) {
    const VTRESULT r = VTMakeResult(code);
    VT_LOG_ERROR_CODE(log, r);
    return Reply(cmd, r, reply);
}

// A required DestPos and an optional Turnover of rule 0.
VTRESULT CheckDestAndTurnover(CJsonDoc& request, const std::string& cmd, const char* rangeLog, std::string& reply) {
    // A non-zero return means the reply is already filled, so the caller must pass the code on and
    // must not build a second reply.
    const std::string dest = Param(request, "DestPos");
    // This test comes before the range rule, so a DestPos that fails it is reported as 10402 and
    // not as 10700.
    if (IsCheckStrErrorAndFieldLog(dest, "DestPos", 0))
        return Refuse(cmd, 10402, "The 'DestPos' field is empty", reply);
    if (IsValueOutOfRange(46, dest, "DestPos")) return Refuse(cmd, 10700, rangeLog, reply);
    if (IsValueOutOfRange(0, Param(request, "Turnover"), "Turnover")) return Refuse(cmd, 10700, rangeLog, reply);
    return 0;
}

}  // namespace

// The common field check yields the thread object and receives the reply as well, which is why its
// failure is returned directly. After the DestPos and Turnover checks the request is copied into a
// LoadCardParam and FunLoadCard does the work.
VTRESULT LoadCard(CJsonDoc& request, std::string& reply) {
    VTLogDebug(VT_LOG_SOURCE, "LoadCard", __LINE__, "()");
    const std::string cmd = request.GetValue("Cmd");
    CThreadParam* thread = nullptr;
    VTRESULT r = VTCommFieldCheck(0, request, reply, &thread);
    if (r != 0) return r;
    if ((r = CheckDestAndTurnover(request, cmd, "Key value out of range", reply)) != 0) return r;
    LoadCardParam p;
    p.DestPos = IntParam(request, "DestPos");
    p.LoadCardMethod = IntParam(request, "LoadCardMethod");
    p.Turnover = IntParam(request, "Turnover");
    p.PretendLoad = IntParam(request, "PretendLoad");
    p.ReaderType = IntParam(request, "ReaderType");
    p.SyncType = IntParam(request, "SyncType");
    p.Timeout = IntParam(request, "Timeout");
    std::string hs, hr;
    r = FunLoadCard(thread, cmd, &p, &hs, &hr);
    // Only the failure reply carries the sent and received frames; on success hs and hr are
    // dropped.
    if (r != 0) {
        VT_LOG_ERROR_CODE("Failed to call 'FunLoadCard' function", r);
        return Reply(cmd, r, reply, hs, hr);
    }
    return Reply(cmd, r, reply);
}

VTRESULT EjectCard(CJsonDoc& request, std::string& reply) {
    VTLogDebug(VT_LOG_SOURCE, "EjectCard", __LINE__, "()");
    const std::string cmd = request.GetValue("Cmd");
    CThreadParam* thread = nullptr;
    VTRESULT r = VTCommFieldCheck(0, request, reply, &thread);
    if (r != 0) return r;
    // Both values are kept as text because the range rules work on strings; the same strings are
    // converted to numbers once they have passed.
    const std::string action = Param(request, "CardEjectAction");
    const std::string side = Param(request, "CardEjectSide");
    // Either field failing its rule gives the same code 10700. The side is not looked at when the
    // action has already failed.
    if (IsValueOutOfRange(52, action, "CardEjectAction") || IsValueOutOfRange(5, side, "CardEjectSide"))
        return Refuse(cmd, 10700, "Key value out of range", reply);
    CardExitParam p;
    p.CardEjectAction = VTStrToInt(action, 0);
    p.CardEjectSide = VTStrToInt(side, 0);
    p.ExitForStdCard = IntParam(request, "ExitForStdCard");
    p.SyncType = IntParam(request, "SyncType");
    p.Timeout = IntParam(request, "Timeout");
    std::string hs, hr;
    r = FunEjectCard(thread, cmd, &p, &hs, &hr);
    if (r != 0) {
        VT_LOG_ERROR_CODE("Failed to call 'FunEjectCard' function", r);
        return Reply(cmd, r, reply, hs, hr);
    }
    return Reply(cmd, r, reply);
}

// Follows the same steps as LoadCard with a smaller parameter set, and FunMoveCard is not given
// the command name.
VTRESULT MoveCard(CJsonDoc& request, std::string& reply) {
    VTLogDebug(VT_LOG_SOURCE, "MoveCard", __LINE__, "()");
    const std::string cmd = request.GetValue("Cmd");
    CThreadParam* thread = nullptr;
    VTRESULT r = VTCommFieldCheck(0, request, reply, &thread);
    if (r != 0) return r;
    if ((r = CheckDestAndTurnover(request, cmd, "Key Value Out of Range", reply)) != 0) return r;
    MoveCardParam p;
    p.DestPos = IntParam(request, "DestPos");
    p.Turnover = IntParam(request, "Turnover");
    p.ReaderType = IntParam(request, "ReaderType");
    p.SyncType = IntParam(request, "SyncType");
    p.Timeout = IntParam(request, "Timeout");
    std::string hs, hr;
    r = FunMoveCard(thread, &p, &hs, &hr);
    if (r != 0) VT_LOG_ERROR_CODE("Failed to call 'FunMoveCard' function", r);
    // One exit serves both outcomes: the text comes from r, and the frames are not passed on even
    // when the move failed.
    return Reply(cmd, r, reply);
}

VTRESULT PrtTransfer(CJsonDoc& request, std::string& reply) {
    VTLogDebug(VT_LOG_SOURCE, "PrtTransfer", __LINE__, "()");
    const std::string cmd = request.GetValue("Cmd");
    CThreadParam* thread = nullptr;
    VTRESULT r = VTCommFieldCheck(0, request, reply, &thread);
    if (r != 0) return r;
    std::string hs, hr;
    // There are no fields to fill in, so the field list is null and the command name alone tells
    // the generator what to send.
    r = FunGenerateCmdSendToPrt(thread, nullptr, cmd, &hs, &hr, 1, 0);
    if (r != 0) {
        VT_LOG_ERROR_CODE("Failed to send transfer cmd", r);
        return Reply(cmd, r, reply, hs, hr);
    }
    return Reply(cmd, r, reply);
}

// Works in three stages: read the card position, let the series family judge it and if needed move
// the card, then send the flip command. Each stage returns at once on failure, so the flip is sent
// only after the earlier stages have passed.
VTRESULT TurnoverCard(CJsonDoc& request, std::string& reply) {
    VTLogDebug(VT_LOG_SOURCE, "TurnoverCard", __LINE__, "()");
    const std::string cmd = request.GetValue("Cmd");
    CThreadParam* thread = nullptr;
    VTRESULT r = VTCommFieldCheck(0, request, reply, &thread);
    if (r != 0) return r;
    std::string hs, hr;
    const std::string series = thread->GetPrtSeries();
    const int32_t family = SeriesFamily(series);
    // Captures hs and hr by reference, so a reply shows whatever frames they hold when it is
    // built, on success too. The log text is used only for a non-zero result, which lets the last
    // line of the function pass its error text unconditionally.
    auto done = [&](VTRESULT result, const char* log) {
        if (result != 0) VT_LOG_ERROR_CODE(log, result);
        return Reply(cmd, result, reply, hs, hr);
    };
    int32_t pos = 0;
    if ((r = FunGetCardPos(thread, &pos, nullptr, nullptr, &hs, &hr, 0)) != 0)
        return done(r, "Failed to call 'FunGetCardPos' function");
    if (family == 2) {
        // A printer without a flip module is refused before its card is judged.
        CustomDataList answer;
        const WantedNames wanted{"FlipModule"};
        r = FunSendCmdAndParse(thread, nullptr, "RWMaintenanceSettings4_0", &hs, &hr, answer, &wanted);
        // The value is taken out as a string before the list is freed, and the list is freed
        // before r is tested, so a failed read does not leak the items.
        const std::string flip = GetCmdFieldValueStr(answer, "FlipModule");
        FreeCustomDataList(answer);
        if (r != 0) return done(r, "Failed to read the flip module setting");
        // Only the exact text "0" refuses the flip; an empty or different value lets it go on.
        if (flip == "0") return done(VTMakeResult(10331), "The printer has no flip module");
    }
    if (family == 0) {
        if (pos == 0) return done(VTMakeResult(10311), "No card inside the printer");
        // Positions 8 and 9 mean the card is clamped and has to be removed or recycled first, so
        // no move is tried.
        if (pos == 8 || pos == 9) {
            const std::string m = VTFormatString(
                "Currently in card clamping state, please remove or recycle the card. CardPos:%d", pos);
            return done(VTMakeResult(10328), m.c_str());
        }
        if (pos == 255) return done(VTMakeResult(10312), "Unknown card position inside the printer");
        // Positions 2 to 6 need a move before the flip, while 1 and 7, for example, go straight to
        // the flip command. The move runs only if the range test holds; otherwise r keeps the 0
        // left by the position read.
        if (pos >= 2 && pos <= 6 && (r = T710VxFunCardMoveInner(thread, pos, 1, &hs, &hr)) != 0)
            return done(r, "Failed to move the card");
    } else if (family == 1) {
        if (pos == 0) return done(VTMakeResult(10311), "No card inside the printer");
        if (pos == 255) return done(VTMakeResult(10312), "Unknown card position inside the printer");
        // This family moves the card first from 1, 5 and 6 only; a card at 2, for example, is
        // flipped without a move.
        if ((pos == 1 || pos == 5 || pos == 6) &&
            (r = T710FunCardMoveInner(thread, pos, 0, 0, &hs, &hr, nullptr)) != 0)
            return done(r, "Failed to move the card");
    } else if (family == 2) {
        if (pos == 0) return done(VTMakeResult(10311), "No card inside the printer");
    }
    r = FunGenerateCmdSendToPrt(thread, nullptr, cmd, &hs, &hr, 1, 0);
    return done(r, "Failed to send turnover card cmd");
}

// Makes its own checks instead of calling VTCommFieldCheck, in this order: thread, connection,
// field ranges, printer status. It then translates Action and WhereToPlace into the fields the
// series family expects, sends them and waits if SyncType asks for it.
VTRESULT TakebackCard(CJsonDoc& request, std::string& reply) {
    VTLogDebug(VT_LOG_SOURCE, "TakebackCard", __LINE__, "()");
    const std::string cmd = request.GetValue("Cmd");
    // g_commData is tested before the thread lookup, so a missing context and a missing thread
    // object both end in 10306.
    CThreadParam* thread = g_commData ? GetTlsThreadParam(0) : nullptr;
    if (!thread) return Refuse(cmd, 10306, "GetTlsThreadParam is null", reply);
    const int32_t syncType = IntParam(request, "SyncType");
    const int32_t timeout = IntParam(request, "Timeout");
    VTRESULT r = CheckThreadPrinter("");
    if (r != 0) {
        VT_LOG_ERROR_CODE("IsPrtConnection fail", r);
        return Reply(cmd, r, reply);
    }
    const std::string action = Param(request, "Action");
    const std::string place = Param(request, "WhereToPlace");
    if (IsValueOutOfRange(0, action, "Action") || IsValueOutOfRange(44, place, "WhereToPlace"))
        return Refuse(cmd, 10700, "Key Value Out of Range", reply);
    std::string hs, hr;
    // Comes after the field checks, so a request with a bad value is refused before the status is
    // asked for.
    if ((r = CheckPrtStatusOK(thread, &hs, &hr, 5)) != 0) {
        VT_LOG_ERROR_CODE("Failed to call 'CheckPrtStatusOK' function", r);
        return Reply(cmd, r, reply, hs, hr);
    }
    const std::string series = thread->GetPrtSeries();
    const int32_t family = SeriesFamily(series);
    // The list holds raw pointers created by add, so each way out from here on has to pass through
    // FreeCustomDataList.
    CustomDataList fill;
    auto add = [&](const char* name, int32_t value) {
        // The values added below lie between 0 and 4, so narrowing to one byte loses nothing.
        const uint8_t b = static_cast<uint8_t>(value);
        auto* item = new CCustomData();
        item->SetData(name, &b, 1, true, false);
        fill.push_back(item);
    };
    // Serves as both flag and message: null means the request was accepted, otherwise it names the
    // offending key.
    const char* wrongful = nullptr;
    int32_t waitArg = 0;
    // A negative family skips the translation, and the command goes out with an empty field list.
    if (family >= 0) {
        // Only family 0 accepts Action "0", and WhereToPlace is then not used. The other families
        // accept "1" alone.
        if (family == 0 && action == "0") {
            add("Act", 1);
            add("Ctrl", 0);
            waitArg = 1;
        } else if (action != "1") {
            wrongful = "Action";
        } else if (family == 0) {
            if (place == "0" || place == "1" || place == "2") {
                add("Act", 2);
                // The place is sent one higher than requested: "0", "1" and "2" become Ctrl 1, 2
                // and 3.
                add("Ctrl", VTStrToInt(place, 0) + 1);
            } else {
                wrongful = "WhereToPlace";
            }
        } else if (place == "0" || place == "1") {
            // Family 1 counts its places from 3, so "0" and "1" are sent as 3 and 4; otherwise the
            // number is sent unchanged.
            add("WhereToPlace", VTStrToInt(place, 0) + (family == 1 ? 3 : 0));
        } else {
            wrongful = "WhereToPlace";
        }
    }
    if (wrongful) {
        FreeCustomDataList(fill);
        VT_LOG_ERROR("Json value of key '%s' is wrongful", wrongful);
        return Reply(cmd, VTMakeResult(10102), reply);
    }
    r = FunGenerateCmdSendToPrt(thread, &fill, cmd, &hs, &hr, 1, 0);
    // Released before the result is judged, so the exits below have no list to care for.
    FreeCustomDataList(fill);
    // Waits only if the send succeeded and SyncType is not 0. The result of the wait replaces r,
    // so a failed wait is reported like a failed send. Family 0 has its own wait, which also
    // learns through waitArg whether Action was "0".
    if (r == 0 && syncType != 0)
        r = family == 0 ? T710VxSyncWait(thread, &hs, &hr, 9, waitArg, timeout)
                        : SyncWait(thread, &hs, &hr, 9, 0, timeout);
    if (r != 0) {
        VT_LOG_ERROR_CODE("Failed to take back the card", r);
        return Reply(cmd, r, reply, hs, hr);
    }
    return Reply(cmd, r, reply);
}

// Names are compared exactly, including case. A name not in this chain returns 0 and leaves the
// reply untouched.
VTRESULT ExecuteCardCmd(CJsonDoc& request, std::string& reply) {
    const std::string cmd = request.GetValue("Cmd");
    if (cmd == "LoadCard") return LoadCard(request, reply);
    if (cmd == "EjectCard") return EjectCard(request, reply);
    if (cmd == "MoveCard") return MoveCard(request, reply);
    if (cmd == "PrtTransfer") return PrtTransfer(request, reply);
    if (cmd == "TurnoverCard") return TurnoverCard(request, reply);
    if (cmd == "TakebackCard") return TakebackCard(request, reply);
    return 0;
}

}  // namespace vtpq5x
