#include "ops/M420EjectOps.h"

#include <cstring>
#include <string>

#include "ops/M420CardBase.h"
#include "ops/M420MoveOps.h"
#include "readers/M420CardReader.h"
#include "readers/M420Text.h"
#include "runtime/M420CommData.h"
#include "runtime/M420Error.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/VTClock.h"
#include "transport/M420Packets.h"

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

// The hold-recycle command with its three payload bytes.
int HoldRecycle(uint8_t b8, uint8_t b9, uint8_t b10) {
    uint8_t cmd[24];
    int n = 0;
    VQPLBuildCardHoldRecycle(cmd, &n);
    std::memset(cmd + 8, 0, 16);
    cmd[8] = b8;
    cmd[9] = b9;
    cmd[10] = b10;
    uint8_t reply[8] = {};
    int got = 0;
    return CardExchange(cmd, n, reply, sizeof reply, &got);
}

bool StepEnded(uint32_t main) { return main == 0x0102004D || main == 0x0202004D; }

// Way 2 never wrote, so it restores nothing; the eject's failure comes first.
int RestoreExit(unsigned short way, const uint16_t settings[4], int ejectCode) {
    const int restore = way == 2 ? 0 : WriteCardSettings(settings);
    return ejectCode != 0 ? ejectCode : restore;
}

}  // namespace

int M420QePrintEndNewOrg() {
    M420_OP("M420QePrintEndNewOrg");
    return PrtLogFail(PrintEnd(), "");
}

int M420QeCardEjectPreCheck(int* position) {
    M420_OP("M420QeCardEjectPreCheck");
    if (!position) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    RawStatus s;
    M420_TRY(QueryRawStatus(s));
    if (s.main == kMainSetupMode) return PrtLogFail(SDK_libVTDirect420_Status_SetMode, Local("设置模式中，请退出").c_str());
    if (s.main == kMainHoldingCard) return PrtLogFail(SDK_libVTDirect420_Status_BeInHoldCardStatus, Local("处于夹卡状态").c_str());
    if (s.error != kErrorNone)
        return PrtLogFail(SDK_libVTDirect420_Status_Error,
                          (Local("打印机内部出错 errorStatus！ = 0x45, ") + StatusText(s)).c_str());
    if (s.warning == kWarnReceiverFull)
        return PrtLogFail(SDK_libVTDirect420_Status_ReceiverIsFull, Local("接卡盒满/接卡盒拉出").c_str());
    M420_TRY(CardPosition(position));
    if (*position == 10) return PrtLogFail(SDK_libVTDirect420_Status_CardPosUnknow, Local("打印机内部卡片位置未知").c_str());
    if (*position == 0) return PrtLogFail(SDK_libVTDirect420_Status_PrinterNotHadCard, Local("打印机内部无卡").c_str());
    return PrtLogFail(0, "");
}

int M420QeCardEjectFromChnl(unsigned short way, int position) {
    M420_OP("M420QeCardEjectFromChnl");
    frame.Param("way", way);
    frame.Param("position", position);
    uint16_t settings[4] = {};
    if (int code = ReadCardSettings(settings)) return PrtLogFail(code, "");
    const uint16_t exitRead = settings[1];
    if ((way == 0 || way == 1) && way != exitRead) {
        const uint16_t changed[4] = {settings[0], way, settings[2], settings[3]};
        M420_TRY(WriteCardSettings(changed));
    }
    // From here the exit position is restored on every way out.
    auto eject = [&]() -> int {
        if (position == 9)
            if (int code = M420QeMagCardMove(4)) return code;
        if (position == 4 || position == 5 || position == 7 || position == 9) {
            if (int code = StationLeave(0)) return code;
            vtpq5x::VTSleep(1000);
            if (int code = StationLeave(1)) return code;
        }
        if (position != 0 && Reader3In1Configured()) {
            HwConfig hw;
            if (int code = ReadHwConfig(hw)) return code;
            if (position != 6 && ((hw.reader3in1 == 1 && way == 1) || exitRead == 1)) {
                ReaderSession reader;
                if (reader.openCode() != 0) return reader.openCode();
                if (int code = PrintEnd()) return code;
                vtpq5x::VTSleep(300);
                if (int code = VTInjectCardReader(9)) return code;
                if (int code = VTEjectCardReader(3, 2)) return code;
                return reader.Close();
            }
        }
        return PrintEnd();
    };
    return PrtLogFail(RestoreExit(way, settings, eject()), "");
}

int M420QeCardEjectFrom3In1(unsigned short way, int position) {
    M420_OP("M420QeCardEjectFrom3In1");
    frame.Param("way", way);
    frame.Param("position", position);
    uint16_t settings[4] = {};
    if (int code = ReadCardSettings(settings)) return PrtLogFail(code, "");
    const uint16_t exitRead = settings[1];
    if ((way == 0 || way == 1) && way != exitRead) {
        const uint16_t changed[4] = {settings[0], way, settings[2], settings[3]};
        M420_TRY(WriteCardSettings(changed));
    }
    int failure = 0;
    if (position == 6) {
        ReaderSession reader;
        failure = reader.openCode();
        if (failure == 0) {
            if (way == 1 || (way == 2 && exitRead == 1)) {
                failure = VTEjectCardReader(3, 2);
            } else {
                failure = StationLeave(0);
                if (failure == 0) failure = StationLeave(1);
                if (failure == 0) {
                    vtpq5x::VTSleep(500);
                    failure = VTEjectCardReader(3, 1);
                }
                if (failure == 0) failure = PrintEnd();
            }
        }
    }
    return PrtLogFail(RestoreExit(way, settings, failure), "");
}

int M420QeCardEjectSync() {
    M420_OP("M420QeCardEjectSync");
    if (g_commData == nullptr || g_commData->stepCardEject == 0) return PrtLogFail(0, "");
    RawStatus s;
    for (int poll = 0; poll < 200; ++poll) {
        if (poll > 0) vtpq5x::VTSleep(300);
        M420_TRY(QueryRawStatus(s));
        if (s.error != kErrorNone)
            return PrtLogFail(SDK_libVTDirect420_Status_Error,
                              (Local("设备出现报错 errorStatus! = 0x45, ") + StatusText(s)).c_str());
        const uint32_t m = s.main;
        if (m == 0x0102004D || m == 0x0202004D || m == 0x0302004D || m == 0x040B004D || m == kMainHoldingCard) {
            int pos = 0;
            M420_TRY(CardPosition(&pos));
            if (pos == 0) return PrtLogFail(0, "");
            if (m == kMainHoldingCard) return PrtLogFail(SDK_libVTDirect420_Status_BeInHoldCardStatus, "");
        }
    }
    return PrtLogFail(SDK_libVTDirect420_COMM_WaitForPrtReadyTimeout, (Local("当前状态为: ") + StatusText(s)).c_str());
}

int M420QePrintEjectNewOrg(unsigned char way) {
    M420_OP("M420QePrintEjectNewOrg");
    frame.Param("way", way);
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    if (way > 2)
        return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidParameter, Local("出卡方式参数传入值超出[0,2]范围").c_str());
    int position = 0;
    if (int code = M420QeCardEjectPreCheck(&position)) return PrtLogFail(code, "");
    const int code = position == 6 ? M420QeCardEjectFrom3In1(way, position) : M420QeCardEjectFromChnl(way, position);
    if (code != 0) return PrtLogFail(code, "");
    return PrtLogFail(M420QeCardEjectSync(), "");
}

int M420QeCardHoldRecycleStep() {
    M420_OP("M420QeCardHoldRecycleStep");
    RawStatus s;
    if (int code = QueryRawStatus(s)) return code;
    int slept = 0;
    while (s.error == kErrorNone) {
        if (StepEnded(s.main)) {
            for (int i = 0; i < 4; ++i) {
                vtpq5x::VTSleep(200);
                if (int code = QueryRawStatus(s)) return code;
                if (s.error != kErrorNone) break;
                if (StepEnded(s.main)) return 0;
            }
            if (s.error != kErrorNone) break;
        } else {
            if (slept >= 61) return SDK_libVTDirect420_COMM_WaitForPrtReadyTimeout;
            vtpq5x::VTSleep(200);
            ++slept;
        }
        if (int code = QueryRawStatus(s)) return code;
    }
    t710::PrtLogPrintf(t710::kLogError, "%s%s", Local("打印机内部出错 errorStatus！ = 0x45").c_str(), StatusText(s).c_str());
    return SDK_libVTDirect420_Status_Error;
}

int M420QeCardHoldRecycleOrg(unsigned char way, unsigned char* retMode) {
    M420_OP("M420QeCardHoldRecycleOrg");
    frame.Param("way", way);
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    RawStatus s;
    M420_TRY(QueryRawStatus(s));
    if (s.main == kMainSetupMode) return PrtLogFail(SDK_libVTDirect420_Status_SetMode, Local("设置模式中，请退出").c_str());
    if (IsCardJam(s.error)) return PrtLogFail(SDK_libVTDirect420_Status_CardGetStuck, Local("卡片卡住").c_str());
    if (s.error != kErrorNone)
        return t710::PrtLogFailSys(SDK_libVTDirect420_Status_Error, Local("打印机内部出错 errorStatus！ = 0x45").c_str(),
                                   StatusText(s).c_str());
    int pos = 0;
    M420_TRY(CardPosition(&pos));
    // Position unknown is 10 (7 is the swipe position).
    if (pos == 10) return PrtLogFail(SDK_libVTDirect420_Status_CardPosUnknow, Local("打印机内部卡片位置未知").c_str());
    if (pos == 0) {
        if (retMode) *retMode = 1;
        return PrtLogFail(0, "");
    }
    if (s.main != kMainHoldingCard) return PrtLogFail(SDK_libVTDirect420_Status_BeInHoldCardStatus, "");
    if (Reader3In1Configured()) return PrtLogFail(SDK_libVTDirect420_Status_3in1NotSupportBackEjectHoldCard, "");
    if (way == 0) M420_TRY(HoldRecycle(2, 0, 0));
    else if (way == 1) M420_TRY(HoldRecycle(1, 1, 6));
    else if (way == 2) M420_TRY(HoldRecycle(2, 1, 0));
    if (retMode) *retMode = 0;
    return PrtLogFail(M420QeCardHoldRecycleStep(), "");
}

int M420QeRecycling(unsigned char way) {
    M420_OP("M420QeRecycling");
    frame.Param("way", way);
    if (way == 0) return PrtLogFail(HoldRecycle(2, 0, 0), "");
    if (way == 2) return PrtLogFail(HoldRecycle(2, 1, 0), "");
    return PrtLogFail(0, "");
}

int M420QeCardRecyclingOrg(unsigned char holdingPos, unsigned char turnoverFlag, unsigned char recyclingPos,
                           unsigned char cardBoxNum) {
    M420_OP("M420QeCardRecyclingOrg");
    frame.Param("ucHoldingPos", holdingPos);
    frame.Param("ucTurnoverFlag", turnoverFlag);
    frame.Param("ucRecyclingPos", recyclingPos);
    frame.Param("ucCardBoxNum", cardBoxNum);
    if (holdingPos > 1 || turnoverFlag > 1 || cardBoxNum > 1 || recyclingPos > 16)
        return PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, MsgRange());
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    RawStatus s;
    M420_TRY(QueryRawStatus(s));
    if (s.main == kMainSetupMode) return PrtLogFail(SDK_libVTDirect420_Status_SetMode, Local("设置模式中，请退出").c_str());
    if (s.error != kErrorNone) return PrtLogFail(SDK_libVTDirect420_Status_Error, StatusText(s).c_str());
    int pos = 0;
    M420_TRY(CardPosition(&pos));
    if (pos == 10) return PrtLogFail(SDK_libVTDirect420_Status_CardPosUnknow, Local("打印机内部卡片位置未知").c_str());
    if (pos == 0) return PrtLogFail(SDK_libVTDirect420_Status_PrinterNotHadCard, Local("打印机内部无卡").c_str());
    if (Reader3In1Configured())
        return PrtLogFail(SDK_libVTDirect420_Status_3in1NotSupportBackEjectHoldCard,
                          Local("xml配置了三合一读卡器，无法使用夹卡功能").c_str());
    const std::string noTurn = Local("暂未支持翻转回收卡片");
    const std::string outOfRange = Local("回收位置超出范围");
    uint8_t sensor = 0;
    if (holdingPos == 0) {
        M420_TRY(SensorState(5, &sensor));
        if (!(sensor == 1 && s.main == kMainHoldingCard))
            return PrtLogFail(SDK_libVTDirect420_Status_NotBackEjectHoldCardStatus, Local("当前不处于后方夹卡状态").c_str());
        if (turnoverFlag == 1) return PrtLogFail(SDK_libVTDirect420_COMM_NOIMPLEMENT, noTurn.c_str());
        if (recyclingPos == 0) return PrtLogFail(M420QeRecycling(0), "");
        if (recyclingPos == 1)
            return PrtLogFail(SDK_libVTDirect420_COMM_NOIMPLEMENT, Local("暂未支持回收卡片到打印位").c_str());
        return PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, outOfRange.c_str());
    }
    M420_TRY(SensorState(2, &sensor));
    if (!(sensor == 1 && s.main == kMainHoldingCard))
        return PrtLogFail(SDK_libVTDirect420_Status_NotAheadEjectHoldCardStatus, Local("当前不处于前方夹卡状态").c_str());
    if (turnoverFlag == 1) return PrtLogFail(SDK_libVTDirect420_COMM_NOIMPLEMENT, noTurn.c_str());
    if (recyclingPos > 2) return PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, outOfRange.c_str());
    return PrtLogFail(M420QeRecycling(2), "");
}

int M420QePrtUphold5Org(unsigned char mode, unsigned char* clip, unsigned short* value1, unsigned short* value2) {
    M420_OP("M420QePrtUphold5Org");
    frame.Param("mode", mode);
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    if (!clip || !value1 || !value2) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    uint8_t cmd[44];
    int n = 0;
    uint8_t reply[44] = {};
    int got = 0;
    if (mode == 0) {
        VQPLBuildUphold5(cmd, &n, 'r', 0, 0, 0);
        M420_TRY(CardExchange(cmd, n, reply, sizeof reply, &got));
        return PrtLogFail(VQPLParseUphold5(reply, got, clip, value1, value2), "");
    }
    if (mode == 1) {
        VQPLBuildUphold5(cmd, &n, 'w', *clip, *value1, *value2);
        M420_TRY(CardExchange(cmd, n, reply, sizeof reply, &got));
        return PrtLogFail(CardExchange(cmd, n, reply, sizeof reply, &got), "");
    }
    return PrtLogFail(0, "");
}

int M420QeIsClipCardRWOrg(unsigned char mode, unsigned char* isClipCard) {
    M420_OP("M420QeIsClipCardRWOrg");
    frame.Param("mode", mode);
    if (!isClipCard) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    if (*isClipCard > 1) return PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, Local("夹卡必须是0和1").c_str());
    uint8_t clip = 0;
    uint16_t first = 0, second = 0;
    if (mode == 0) {
        M420_TRY(M420QePrtUphold5Org(0, &clip, &first, &second));
        *isClipCard = clip;
        return PrtLogFail(0, "");
    }
    if (mode == 1) {
        // The printer's other two values of the block are written back as read.
        M420_TRY(M420QePrtUphold5Org(0, &clip, &first, &second));
        uint8_t flag = *isClipCard ? 1 : 0;
        M420_TRY(M420QePrtUphold5Org(1, &flag, &first, &second));
        *isClipCard = flag;
        return PrtLogFail(0, "");
    }
    return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidParameter, Local("传入参数mode无效，必须是0或1").c_str());
}

}  // namespace m420
