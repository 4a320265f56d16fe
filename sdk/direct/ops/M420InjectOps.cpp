#include "ops/M420InjectOps.h"

#include "ops/M420CardBase.h"
#include "ops/M420MoveOps.h"
#include "ops/M420ReaderOps.h"
#include "readers/M420CardReader.h"
#include "runtime/M420CommData.h"
#include "runtime/M420Error.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/VTClock.h"

namespace m420 {
namespace {

using t710::PrtLogFail;

#define M420_OP(name)                  \
    t710::T710OpFrame frame(name);     \
    if (frame.status() != 0) return frame.status()

#define M420_TRY(expr)                            \
    do {                                          \
        if (int code_ = (expr)) return PrtLogFail(code_, ""); \
    } while (0)

}  // namespace

int M420QePrtInjectPreCheck(unsigned char destination) {
    M420_OP("M420QePrtInjectPreCheck");
    frame.Param("destination", destination);
    HwConfig hw;
    M420_TRY(ReadHwConfig(hw));
    if (destination == 5 && !hw.contactless)
        return PrtLogFail(SDK_libVTDirect420_Status_NoContactlessReader, Local("打印机没有非接读卡器").c_str());
    if (destination == 6 && !hw.contact)
        return PrtLogFail(SDK_libVTDirect420_Status_NoContactReader, Local("打印机没有接触式读卡器").c_str());
    if (destination == 7 && !hw.turner)
        return PrtLogFail(SDK_libVTDirect420_CombinePrint_NoTurnOver, Local("打印机没有翻转器，无法翻转卡片").c_str());
    if (destination == 8 && !hw.encoder)
        return PrtLogFail(SDK_libVTDirect420_Status_NoMagneticReader, Local("打印机没有磁条读卡器").c_str());
    RawStatus s;
    if (int code = StatusGate(s)) return code;
    if (s.warning == kWarnReceiverFull)
        return PrtLogFail(SDK_libVTDirect420_Status_ReceiverIsFull, Local("接卡盒满，请取走卡片").c_str());
    int pos = 0;
    M420_TRY(CardPosition(&pos));
    if (pos != 0) return PrtLogFail(SDK_libVTDirect420_Status_PrinterAlreadyHadCard, Local("打印机已经有卡").c_str());
    if (Reader3In1Configured() && destination >= 1 && destination <= 4) {
        if (!hw.reader3in1) return PrtLogFail(SDK_libVTDirect420_Status_No3In1Reader, Local("打印机没有三合一读卡器").c_str());
        ReaderSession reader;
        if (reader.openCode() == 0) {
            char have = 0;
            M420_TRY(M420QeReaderHaveCardOrg(&have, true));
            if (have) return PrtLogFail(SDK_libVTDirect420_Status_ReaderAlreadyHadCard, "");
        }
    }
    uint16_t settings[4] = {};
    M420_TRY(ReadCardSettings(settings));
    if (settings[3] == 0) {
        bool empty = false;
        M420_TRY(FeederEmpty(&empty));
        if (empty) return PrtLogFail(SDK_libVTDirect420_Status_CardFeederEmpty, Local("卡盒空").c_str());
    }
    return PrtLogFail(0, "");
}

int M420QePrtInjInnPrtPos(unsigned char destination) {
    M420_OP("M420QePrtInjInnPrtPos");
    frame.Param("destination", destination);
    M420_TRY(CardTakeIn(destination == 7 ? 1 : 0));
    return PrtLogFail(ConfirmPosition(1), "");
}

int M420QePrtInjInn3In1(unsigned char destination) {
    M420_OP("M420QePrtInjInn3In1");
    frame.Param("destination", destination);
    if (destination < 1 || destination > 4) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidParameter, "");
    ReaderSession reader;
    if (reader.openCode() != 0) return PrtLogFail(reader.openCode(), "");
    M420_TRY(CardTakeIn(0));
    M420_TRY(StationStep(1, 0));
    int refused = VTInjectCardReader(9);
    int moveCode = 0;
    if (refused != 0) {
        PrtLogFail(refused, "3In1 Reader Error: Fail to inject card to stop pos");
    } else if ((refused = StationStep(1, 1)) == 0 && destination >= 2) {
        vtpq5x::VTSleep(600);
        const unsigned char mode = destination == 2 ? 1 : destination == 3 ? 2 : 0;
        moveCode = M420QeCardMoveInner(mode);
        if (moveCode != 0) t710::PrtLogPrintf(t710::kLogError, "3In1 reader move: 0x%x", moveCode);
    }
    int result = ConfirmPosition(6);
    if (result == 0) result = moveCode;
    // Without the confirmation nothing else tells that the reader refused.
    if (result == 0 && g_commData != nullptr && g_commData->stepCardInject == 0) result = refused;
    reader.Close();
    return PrtLogFail(result, "");
}

int M420QePrtInjInnContactAndLess(unsigned char destination) {
    M420_OP("M420QePrtInjInnContactAndLess");
    frame.Param("destination", destination);
    const uint8_t kind = destination == 6 ? 2 : 0;
    const uint8_t target = destination == 6 ? 4 : 5;
    M420_TRY(CardTakeIn(0));
    M420_TRY(StationStep(kind, 0));
    vtpq5x::VTSleep(800);
    if (int code = StationStep(kind, 1)) {
        t710::PrtLogPrintf(t710::kLogError, "RFID inject step 1: 0x%x", code);
        return PrtLogFail(code, "");
    }
    vtpq5x::VTSleep(500);
    return PrtLogFail(ConfirmPosition(target), "");
}

int M420QePrtInjMagTracks(unsigned char destination) {
    M420_OP("M420QePrtInjMagTracks");
    frame.Param("destination", destination);
    const uint8_t kind = destination == 8 ? 3 : destination == 9 ? 4 : 0;
    const uint8_t target = destination == 9 ? 7 : 9;
    M420_TRY(CardTakeIn(0));
    M420_TRY(StationStep(kind, 0));
    M420_TRY(StationStep(kind, 1));
    vtpq5x::VTSleep(500);
    return PrtLogFail(ConfirmPosition(target), "");
}

int M420QePrintInjectNewOrg(unsigned char destination) {
    M420_OP("M420QePrintInjectNewOrg");
    frame.Param("destination", destination);
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    if (destination > 8) return PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, MsgRange());
    if (int code = M420QePrtInjectPreCheck(destination)) return PrtLogFail(code, "");
    int code = 0;
    switch (destination) {
        case 0:
        case 7: code = M420QePrtInjInnPrtPos(destination); break;
        case 5:
        case 6: code = M420QePrtInjInnContactAndLess(destination); break;
        case 8: code = M420QePrtInjMagTracks(destination); break;
        default: code = M420QePrtInjInn3In1(destination); break;
    }
    return PrtLogFail(code, "");
}

}  // namespace m420
