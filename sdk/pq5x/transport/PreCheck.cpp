// Before a card is loaded, moved or ejected: the printer is ready, the card
// is where the operation needs it, the feeder holds cards and the target
// station has its reader.
#define VT_LOG_SOURCE "ToolFunction"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

VTRESULT Fail(const char* message, uint32_t code) {
    VT_LOG_ERROR_CODE(message, VTMakeResult(code));
    return VTMakeResult(code);
}

VTRESULT FailDetail(const char* message, uint32_t code) {
    VTSetDetailMsg(message);
    return Fail(message, code);
}

bool NullArgs(CThreadParam* t, std::string* s, std::string* r) { return !t || !s || !r; }

void LogPos(const char* func, int32_t pos) { VT_LOG_INFO("[Func]:%s, nCurCardPos: %d", func, pos); }

// One settings group read for its named fields.
VTRESULT ReadGroup(CThreadParam* t, const char* cmd, const WantedNames& names, std::string* s, std::string* r,
                   std::vector<std::string>& values) {
    CustomDataList answer;
    const VTRESULT rc = FunSendCmdAndParse(t, nullptr, cmd, s, r, answer, &names);
    if (rc != 0) return rc;
    values.clear();
    for (const auto& n : names) values.push_back(GetCmdFieldValueStr(answer, n));
    FreeCustomDataList(answer);
    return 0;
}

VTRESULT ReadOne(CThreadParam* t, const char* cmd, const char* field, std::string* s, std::string* r,
                 std::string& value) {
    std::vector<std::string> v;
    const VTRESULT rc = ReadGroup(t, cmd, WantedNames{field}, s, r, v);
    if (rc == 0) value = v[0];
    return rc;
}

// The three-in-one reader must be fitted, asked for and free of a card.
VTRESULT CheckThreeInOne(uint8_t readerType, const std::string& has3In1, CReaderGuard& guard) {
    if (readerType != 1) return Fail("The 'ReaderType' field is not configured or the field is 0", 10307);
    if (has3In1 == "0") return Fail("The printer has no 3In1 reader", 10316);
    VTReaderContext* reader = guard.OpenReader();
    if (!reader) return Fail("Failed to open card reader.", 10801);
    int32_t present = 0;
    const VTRESULT r = HookedReaderHaveCard(reader, &present);
    if (r != 0) return r;
    if (present) return Fail("The printer already has a card", 10313);
    return 0;
}

// The M420 and VQ4100 option tests of destinations 1-3 (M420) and 3-5 (VQ4100).
VTRESULT OptionTest(CThreadParam* t, bool vq, int32_t dest, std::string* s, std::string* r) {
    const int32_t i = vq ? dest - 3 : dest - 1;
    if (i < 0 || i > 2) return 0;
    std::vector<std::string> v;
    VTRESULT rc = vq ? ReadGroup(t, "GetPrtOptionInfo", {"ContactlessCardRW", "ContactCardRW", "MagneticCardRW"}, s,
                                 r, v)
                     : ReadGroup(t, "RWMaintenanceSettings4_0", {"ICWithContactless", "ICWithContact", "MagneticCardRW"},
                                 s, r, v);
    if (rc != 0) return rc;
    if (v[static_cast<size_t>(i)] != "0") return 0;
    static const char* kVq[3] = {"The printer has no Contactless card reader", "The printer has no Contact card reader",
                                 "The printer has no Mag card reader"};
    static const char* kM420[3] = {"The printer has no Contactless reader", "The printer has no Contact reader",
                                   "The printer has no Mag card reader"};
    static const uint32_t kCodes[3] = {10314, 10315, 10317};
    return Fail(vq ? kVq[i] : kM420[i], kCodes[i]);
}

VTRESULT AlreadyHasCard(bool vq) {
    VTSetDetailMsg(vq ? "The printer already has card" : "The printer already has a card");
    VT_LOG_ERROR_CODE("The printer already has card.", VTMakeResult(10313));
    return VTMakeResult(10313);
}

}  // namespace

VTRESULT T710VxLoadCardPreCheck(CThreadParam* t, std::string* s, std::string* r, int32_t destPos,
                                int32_t method, int32_t* nCurCardPos) {
    if (NullArgs(t, s, r)) return Fail("The incoming pointer is null.", 100);
    if (destPos == 7) return FailDetail("The function or option is not currently supported", 10703);
    VTRESULT rc = CheckPrtStatusOK(t, s, r, 0);
    if (rc != 0) return rc;
    int32_t pos = 0, upper = 0, right = 0;
    if ((rc = FunGetCardPos(t, &pos, &upper, &right, s, r, 0)) != 0) return rc;
    if (nCurCardPos) *nCurCardPos = pos;
    LogPos("T710VxLoadCardPreCheck", pos);
    if (pos != 0) return AlreadyHasCard(true);
    const bool other = method != 1 && method != 3 && method != 5 && method != 9;
    std::string mode;
    if (other && (rc = ReadOne(t, "BasicSettings_Card_0", "LoadCardMode", s, r, mode)) != 0) return rc;
    if (method == 1 || (other && mode == "0")) {
        if (upper == 0) return Fail("Upper Feeder is empty", 10318);
    } else if (method == 9 || (other && mode == "2")) {
        if (right == 0) return Fail("Right Feeder is empty", 10327);
        if (right == 255) return Fail("The printer does not have a right feeder", 10340);
    }
    return OptionTest(t, true, destPos, s, r);
}

VTRESULT T710LoadCardPreCheck(CThreadParam* t, std::string* s, std::string* r, int32_t target, uint8_t readerType,
                              int32_t loadMode, int32_t* nCurCardPos, CReaderGuard* keep) {
    if (NullArgs(t, s, r)) return Fail("The incoming pointer is null.", 100);
    VTRESULT rc = CheckPrtStatusOK(t, s, r, 0);
    if (rc != 0) return rc;
    int32_t pos = 0, upper = 0;
    if ((rc = FunGetCardPos(t, &pos, &upper, nullptr, s, r, readerType)) != 0) return rc;
    if (nCurCardPos) *nCurCardPos = pos;
    LogPos("T710LoadCardPreCheck", pos);
    if (pos != 0) return AlreadyHasCard(false);
    if (loadMode == -1 || loadMode == 0) {
        std::string mode;
        if ((rc = ReadOne(t, "RWCardSettings_0", "LoadCardMode", s, r, mode)) != 0) return rc;
        if (mode == "0" && upper == 0) return Fail("Card box is empty", 10318);
    }
    const bool threeInOne = target >= 5 && target <= 7;
    if (!(target >= 1 && target <= 3) && !threeInOne) return 0;
    std::vector<std::string> v;
    if ((rc = ReadGroup(t, "RWMaintenanceSettings4_0", {"3In1Reader", "ICWithContact", "ICWithContactless"}, s, r,
                        v)) != 0)
        return rc;
    if (target == 1 && v[2] == "0") return Fail("The printer has no Contactless reader", 10314);
    if (target == 2 && v[1] == "0") return Fail("The printer has no Contact reader", 10315);
    if (target == 3) {
        std::string mag;
        if ((rc = ReadOne(t, "RWMaintenanceSettings6_0", "MagneticCardRW", s, r, mag)) != 0) return rc;
        if (mag == "0") return Fail("The printer has no Mag card reader", 10317);
    }
    if (!threeInOne) return 0;
    CReaderGuard local;
    return CheckThreeInOne(readerType, v[0], keep ? *keep : local);
}

VTRESULT M420QeLoadCardPreCheck(CThreadParam* t, std::string* s, std::string* r, int32_t target,
                                uint8_t readerType, int32_t loadMode, int32_t* nCurCardPos) {
    if (NullArgs(t, s, r)) return Fail("The incoming pointer is null.", 100);
    VTRESULT rc = CheckPrtStatusOK(t, s, r, 0);
    if (rc != 0) return rc;
    int32_t pos = 0;
    if ((rc = FunGetCardPos(t, &pos, nullptr, nullptr, s, r, readerType)) != 0) return rc;
    if (nCurCardPos) *nCurCardPos = pos;
    LogPos("M420QeLoadCardPreCheck", pos);
    if (pos != 0) return AlreadyHasCard(false);
    if (loadMode == -1 || loadMode == 0) {
        std::string mode;
        if ((rc = ReadOne(t, "RWCardSettings_0", "LoadCardMode", s, r, mode)) != 0) return rc;
        if (mode == "0") {
            CustomDataList answer;
            if ((rc = FunSendCmdAndParse(t, nullptr, "GetPrtSensorStatus", s, r, answer, nullptr)) != 0) return rc;
            uint32_t v = 0;
            if (!answer.empty() && answer[0]->m_pData && answer[0]->m_nLen > 0)
                v = VTBytesToInt(answer[0]->m_pData, answer[0]->m_nLen, false);
            FreeCustomDataList(answer);
            const bool set = (v & 4) != 0;
            if (t->GetPrtSeries() == "M420C" ? set : !set) return Fail("Card box is empty", 10330);
        }
    }
    return OptionTest(t, false, target, s, r);
}

VTRESULT T710VxMoveCardPreCheck(CThreadParam* t, std::string* s, std::string* r, int32_t destPos,
                                int32_t* nCurCardPos) {
    if (NullArgs(t, s, r)) return Fail("The incoming pointer is null.", 100);
    if (destPos == 7) return FailDetail("The function or option is not currently supported", 10703);
    VTRESULT rc = CheckPrtStatusOK(t, s, r, 0);
    if (rc != 0) return rc;
    int32_t pos = 0;
    if ((rc = FunGetCardPos(t, &pos, nullptr, nullptr, s, r, 0)) != 0) return rc;
    if (nCurCardPos) *nCurCardPos = pos;
    LogPos("T710VxMoveCardPreCheck", pos);
    if (pos == 0) return Fail("No card inside the printer", 10311);
    if (pos == 255) return Fail("Unknown card position inside the printer", 10312);
    return OptionTest(t, true, destPos, s, r);
}

VTRESULT T710MoveCardPreCheck(CThreadParam* t, std::string* s, std::string* r, int32_t target, uint8_t readerType,
                              int32_t* nCurCardPos, CReaderGuard* keep) {
    if (NullArgs(t, s, r)) return Fail("The incoming pointer is null.", 100);
    VTRESULT rc = CheckPrtStatusOK(t, s, r, 0);
    if (rc != 0) return rc;
    int32_t pos = 0;
    if ((rc = FunGetCardPos(t, &pos, nullptr, nullptr, s, r, readerType)) != 0) return rc;
    if (nCurCardPos) *nCurCardPos = pos;
    LogPos("T710MoveCardPreCheck", pos);
    if (pos == 0) return Fail("No card inside the printer", 10311);
    if (pos == 255) return Fail("Unknown card position inside the printer", 10312);
    const bool threeInOne = target >= 5 && target <= 7;
    if (!((target >= 1 && target <= 3) || threeInOne || pos == 4)) return 0;
    std::vector<std::string> v;
    if ((rc = ReadGroup(t, "RWMaintenanceSettings4_0", {"3In1Reader", "ICWithContact", "ICWithContactless"}, s, r,
                        v)) != 0)
        return rc;
    if (threeInOne && v[0] == "0") return Fail("The printer has no 3In1 reader", 10316);
    if (target == 1 && v[2] == "0") return Fail("The printer has no Contactless reader", 10314);
    if (target == 2 && v[1] == "0") return Fail("The printer has no Contact reader", 10315);
    if ((threeInOne || pos == 4) && v[0] == "1") {
        if (readerType != 1) return Fail("The 'ReaderType' field is not configured or the field is 0", 10307);
        CReaderGuard local;
        CReaderGuard& guard = keep ? *keep : local;
        if (!guard.OpenReader()) return Fail("Failed to open card reader.", 10801);
    }
    return 0;
}

VTRESULT M420QeMoveCardPreCheck(CThreadParam* t, std::string* s, std::string* r, int32_t target,
                                uint8_t readerType, int32_t* nCurCardPos) {
    if (NullArgs(t, s, r)) return Fail("The incoming pointer is null.", 100);
    VTRESULT rc = CheckPrtStatusOK(t, s, r, 3);
    if (rc != 0) return rc;
    int32_t pos = 0;
    if ((rc = FunGetCardPos(t, &pos, nullptr, nullptr, s, r, readerType)) != 0) return rc;
    if (nCurCardPos) *nCurCardPos = pos;
    LogPos("M420QeMoveCardPreCheck", pos);
    if (pos == 0) return Fail("No card inside the printer", 10311);
    return OptionTest(t, false, target, s, r);
}

VTRESULT T710VxEjectCardPreCheck(CThreadParam* t, std::string* s, std::string* r, int32_t* nCurCardPos) {
    VTRESULT rc = CheckPrtStatusOK(t, s, r, 0);
    if (rc != 0) return rc;
    int32_t pos = 0;
    if ((rc = FunGetCardPos(t, &pos, nullptr, nullptr, s, r, 1)) != 0) return rc;
    if (nCurCardPos) *nCurCardPos = pos;
    LogPos("T710VxEjectCardPreCheck", pos);
    if (pos == 255) return Fail("Unknown card position inside the printer", 10312);
    if (pos == 0) return Fail("There is no card inside the printer", 10311);
    if (pos == 8 || pos == 9) return Fail("There is a card at the exit, please take it away or recycle it", 10328);
    return 0;
}

VTRESULT T710EjectCardPreCheck(CThreadParam* t, std::string* s, std::string* r, int32_t* nCurCardPos) {
    VTRESULT rc = CheckPrtStatusOK(t, s, r, 4);
    if (rc != 0) return rc;
    int32_t pos = 0;
    if ((rc = FunGetCardPos(t, &pos, nullptr, nullptr, s, r, 1)) != 0) return rc;
    LogPos("T710EjectCardPreCheck", pos);
    if (pos == 255) return Fail("Unknown card position inside the printer", 10312);
    if (pos == 0) return Fail("There is no card inside the printer", 10311);
    if (nCurCardPos) *nCurCardPos = pos;
    return 0;
}

VTRESULT M420QeEjectCardPreCheck(CThreadParam* t, std::string* s, std::string* r, int32_t* nCurCardPos) {
    VTRESULT rc = CheckPrtStatusOK(t, s, r, 4);
    if (rc != 0) return rc;
    int32_t pos = 0;
    if ((rc = FunGetCardPos(t, &pos, nullptr, nullptr, s, r, 1)) != 0) return rc;
    if (nCurCardPos) *nCurCardPos = pos;
    LogPos("M420QeEjectCardPreCheck", pos);
    if (pos > 9) return Fail("Unknown card position inside the printer", 10312);
    if (pos == 0) return Fail("There is no card inside the printer", 10311);
    return 0;
}

}  // namespace vtpq5x
