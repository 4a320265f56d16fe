#include "ops/M420MoveOps.h"

#include "ops/M420CardBase.h"
#include "ops/M420InjectOps.h"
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

int No3In1Reader() { return PrtLogFail(SDK_libVTDirect420_Status_No3In1Reader, Local("打印机没有三合一读卡器").c_str()); }

// Reader move mode of a move destination 3, 4, 5.
unsigned char ReaderMode(unsigned char destination) { return destination == 3 ? 1 : destination == 4 ? 2 : 0; }

}  // namespace

int M420QeCardMoveInner(unsigned char mode) {
    M420_OP("M420QeCardMoveInner");
    frame.Param("mode", mode);
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    return PrtLogFail(VTCardMove(mode), "");
}

int M420QeMagCardMove(unsigned char which) {
    M420_OP("M420QeMagCardMove");
    frame.Param("which", which);
    const uint8_t kind = which == 7 ? 4 : 0;
    M420_TRY(StationStep(kind, 0));
    return PrtLogFail(StationStep(kind, 1), "");
}

int M420QeCardMovePreCheck(unsigned char destination, int* position) {
    M420_OP("M420QeCardMovePreCheck");
    frame.Param("destination", destination);
    if (!position) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidParameter, "");
    HwConfig hw;
    M420_TRY(ReadHwConfig(hw));
    if (destination == 1 && !hw.contactless)
        return PrtLogFail(SDK_libVTDirect420_Status_NoContactlessReader, Local("打印机没有非接读卡器").c_str());
    if (destination == 2 && !hw.contact)
        return PrtLogFail(SDK_libVTDirect420_Status_NoContactReader, Local("打印机没有接触式读卡器").c_str());
    if ((destination == 6 || destination == 7) && !hw.encoder)
        return PrtLogFail(SDK_libVTDirect420_Status_NoMagneticReader, Local("打印机没有磁条读卡器").c_str());
    RawStatus s;
    if (int code = StatusGate(s)) return code;
    if (s.main == kMainHoldingCard)
        return PrtLogFail(SDK_libVTDirect420_Status_BeInHoldCardStatus,
                          Local("当前打印机处于夹卡状态，无法移动卡片，请取走卡片").c_str());
    M420_TRY(CardPosition(position));
    const int pos = *position;
    if (destination == 7 && (pos == 0 || pos == 1 || pos == 7))
        return PrtLogFail(SDK_libVTDirect420_Status_NoSupportPrintPosToSwipPos,
                          Local("不支持打印位或者刷卡位到刷卡位，请配合预刷位一起使用!").c_str());
    if (pos == 0)
        return PrtLogFail(SDK_libVTDirect420_Status_PrinterNotHadCard,
                          Local("打印机卡道内以及（可选）三合一读卡器内部都无卡").c_str());
    if (!Reader3In1Configured() && destination >= 3 && destination <= 5)
        return PrtLogFail(SDK_libVTDirect420_XML_NoSet3In1ReaderInConfig,
                          Local("配置文件未配三合一读卡器，不支持相关操作").c_str());
    return PrtLogFail(0, "");
}

int M420QeCardMoveInsideChnl(int position, unsigned char destination) {
    M420_OP("M420QeCardMoveInsideChnl");
    frame.Param("position", position);
    frame.Param("destination", destination);
    uint8_t target = 1, kind = 0;
    switch (destination) {
        case 0: target = 1; kind = 0; break;
        case 1: target = 5; kind = 0; break;
        case 2: target = 4; kind = 2; break;
        case 6: target = 9; kind = 3; break;
        case 7: target = 7; kind = 4; break;
        default: return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidParameter, "");
    }
    if (position == target) {
        t710::PrtLogPrintf(t710::kLogInfo, "%s", Local("目标位置与当前位置一致").c_str());
        return PrtLogFail(0, "");
    }
    const bool atStation = position == 4 || position == 5 || position == 7 || position == 9;
    const bool magStep = (position == 9 && destination == 7) || (position == 7 && destination == 6);
    if (atStation && !magStep) {
        if (position == 9 && destination == 0) M420QeMagCardMove(7);
        M420_TRY(StationLeave(0));
        vtpq5x::VTSleep(800);
        if (int code = StationLeave(1)) t710::PrtLogPrintf(t710::kLogError, "RFID eject step 1: 0x%x", code);
        M420_TRY(ConfirmPosition(1));
        if (destination == 0) return PrtLogFail(0, "");
    }
    M420_TRY(StationStep(kind, 0));
    vtpq5x::VTSleep(800);
    M420_TRY(StationStep(kind, 1));
    const int code = ConfirmPosition(target);
    if (target == 7 || target == 9) vtpq5x::VTSleep(200);
    return PrtLogFail(code, "");
}

int M420QeCardMoveInside3In1(unsigned char destination) {
    M420_OP("M420QeCardMoveInside3In1");
    frame.Param("destination", destination);
    HwConfig hw;
    M420_TRY(ReadHwConfig(hw));
    if (!hw.reader3in1) return No3In1Reader();
    if (destination < 3 || destination > 5) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidParameter, "");
    ReaderSession reader;
    if (reader.openCode() != 0) return PrtLogFail(reader.openCode(), "");
    const int code = M420QeCardMoveInner(ReaderMode(destination));
    reader.Close();
    return PrtLogFail(code, "");
}

int M420QeCardMoveCrossing(int position, unsigned char destination) {
    M420_OP("M420QeCardMoveCrossing");
    frame.Param("position", position);
    frame.Param("destination", destination);
    HwConfig hw;
    M420_TRY(ReadHwConfig(hw));
    if (!hw.reader3in1) return No3In1Reader();
    if (destination > 5) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidParameter, "");
    ReaderSession reader;
    if (reader.openCode() != 0) return PrtLogFail(reader.openCode(), "");
    if (position == 6 && destination <= 2) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            M420_TRY(StationLeave(0));
            vtpq5x::VTSleep(800);
            M420_TRY(VTEjectCardReader(2, 1));
            // Asked on the reader this move holds open: reopening it here
            // would close it under the take-in that follows.
            char have = 0;
            M420_TRY(M420QeReaderHaveCardOrg(&have, true));
            if (!have) break;
            M420_TRY(StationStep(1, 0));
            M420_TRY(VTInjectCardReader(3));
            M420_TRY(StationStep(0, 0));
        }
        M420_TRY(ConfirmPosition(1));
        if (destination == 1 || destination == 2) {
            const uint8_t kind = destination == 1 ? 0 : 2;
            M420_TRY(StationStep(kind, 0));
            vtpq5x::VTSleep(800);
            M420_TRY(StationStep(kind, 1));
            M420_TRY(ConfirmPosition(destination == 1 ? 5 : 4));
        }
        return PrtLogFail(0, "");
    }
    if (position == 4 || position == 5) {
        M420_TRY(StationLeave(0));
        vtpq5x::VTSleep(800);
        M420_TRY(StationLeave(1));
    }
    const unsigned char inject = destination == 3 ? 2 : destination == 4 ? 3 : destination == 5 ? 4 : 1;
    return PrtLogFail(M420QePrtInjInn3In1(inject), "");
}

int M420QeCardMoveImprOrg(unsigned char destination) {
    M420_OP("M420QeCardMoveImprOrg");
    frame.Param("destination", destination);
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    if (destination > 7) return PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, MsgRange());
    int position = 0;
    if (int code = M420QeCardMovePreCheck(destination, &position)) return PrtLogFail(code, "");
    const bool inChannel = position == 1 || position == 3 || position == 4 || position == 5 || position == 7 || position == 9;
    const bool channelDest = destination <= 2 || destination == 6 || destination == 7;
    if (inChannel && channelDest) return PrtLogFail(M420QeCardMoveInsideChnl(position, destination), "");
    if (position == 6 && destination >= 3 && destination <= 5) return PrtLogFail(M420QeCardMoveInside3In1(destination), "");
    return PrtLogFail(M420QeCardMoveCrossing(position, destination), "");
}

int M420QeCardMoveOrg(unsigned char mode) {
    M420_OP("M420QeCardMoveOrg");
    frame.Param("mode", mode);
    if (mode > 7) return PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, MsgRange());
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    RawStatus s;
    if (int code = StatusGate(s)) return code;
    uint8_t inChannel = 0;
    M420_TRY(ChannelHasCard(&inChannel));
    const unsigned char readerMode = mode == 1 ? 1 : mode == 2 ? 2 : 0;
    if (inChannel) {
        if (mode == 0) return PrtLogFail(SDK_libVTDirect420_Status_PrinterAlreadyHadCard, Local("打印机已经有卡").c_str());
        if (mode <= 3) {
            ReaderSession reader;
            if (reader.openCode() != 0) return PrtLogFail(reader.openCode(), "");
            M420_TRY(StationStep(1, 0));
            M420_TRY(VTInjectCardReader(9));
            M420_TRY(StationStep(1, 1));
            vtpq5x::VTSleep(600);
            M420_TRY(VTCardMove(readerMode));
        } else if (mode == 4 || mode == 7) {
            M420_TRY(StationLeave(0));
            vtpq5x::VTSleep(1500);
            M420_TRY(StationLeave(1));
        } else {
            const uint8_t kind = mode == 5 ? 0 : 2;
            M420_TRY(StationStep(kind, 0));
            vtpq5x::VTSleep(1500);
            M420_TRY(StationStep(kind, 1));
        }
        return PrtLogFail(WaitMoveDone(), "");
    }
    if (mode >= 4) return PrtLogFail(SDK_libVTDirect420_Status_PrinterNotHadCard, Local("打印机内部无卡").c_str());
    {
        ReaderSession reader;
        if (reader.openCode() != 0) return PrtLogFail(reader.openCode(), "");
        if (mode == 0) {
            char have = 0;
            M420_TRY(M420QeReaderHaveCardOrg(&have, true));
            if (!have) return PrtLogFail(SDK_libVTDirect420_Status_ReaderNotHadCard, "");
            int last = 0;
            for (int attempt = 0; attempt < 2; ++attempt) {
                if (attempt == 1) {
                    M420_TRY(StationStep(1, 0));
                    M420_TRY(StationStep(0, 0));
                    M420_TRY(VTInjectCardReader(6));
                }
                last = StationLeave(0);
                if (last == 0) {
                    vtpq5x::VTSleep(200);
                    last = VTEjectCardReader(2, 1);
                }
                if (last == 0) break;
            }
            if (last != 0) return PrtLogFail(last, "");
        } else {
            M420_TRY(VTCardMove(readerMode));
        }
    }
    return PrtLogFail(WaitMoveDone(), "");
}

}  // namespace m420
