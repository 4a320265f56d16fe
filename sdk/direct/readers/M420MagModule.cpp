#include "readers/M420MagModule.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "io/basic/ReaderFrames.h"
#include "readers/M420Text.h"
#include "readers/T710MagModule.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"

namespace m420 {
namespace {

constexpr uint32_t kFrameCap = 256;
constexpr uint32_t kAnswerCap = 384;

std::string Hex(const uint8_t* frame, uint32_t len) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (uint32_t i = 0; i < len; ++i) {
        out += digits[frame[i] >> 4];
        out += digits[frame[i] & 15];
        out += ' ';
    }
    return out;
}

// A failure line goes to the log and, ended by a line feed, to standard output.
int Fail(int code, const std::string& text) {
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
    return t710::PrtLogFail(code, text.c_str());
}

// This text carries its own line feed, in the log and on standard output.
int CallFail(const char* func, const char* call, int code) {
    const std::string text = Fmt("[Func]:%s [Call]:%s fail.\n", func, call);
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
    return t710::PrtLogFail(code, text.c_str());
}

// Drains the receive side and sends the 66 command: both operations begin so.
int ClearAndReset(const char* func, uint8_t* answer, uint32_t* answerLen, uint16_t* errCode) {
    int code = t710::ACTClearRSBuff();
    if (code != 0) return t710::PrtLogFail(code, "");
    t710::PrtLogPrintf(t710::kLogInfo, "%s", LocalText(Fmt("    [Func]:%s; 清空RS缓存", func)).c_str());
    uint8_t frame[kFrameCap] = {};
    uint32_t frameLen = 0;
    code = t710::PackData(frame, &frameLen, 0x36, 0x36, nullptr, 0);
    if (code != 0) return CallFail(func, "PackData", code);
    t710::PrtLogPrintf(t710::kLogInfo, "%s",
                       LocalText(Fmt("    [Func]:%s; 开始清空缓存, cmd:[%s]", func, Hex(frame, frameLen).c_str())).c_str());
    *answerLen = kAnswerCap;
    code = t710::SendCmdAndRecvResp(frame, frameLen, answer, answerLen, errCode, nullptr);
    if (code != 0) return CallFail(func, "SendCmdAndRecvResp", code);
    return 0;
}

}  // namespace

int PackData_Ex(uint8_t* frame, uint32_t* frameLen, uint8_t cmd, uint8_t param, uint8_t data) {
    static const char* kFunc = "PackData_Ex";
    t710::T710OpFrame scope(kFunc);
    if (scope.status() != 0) return scope.status();
    if (!frame || !frameLen) return Fail(t710::MAG_RW_MDL_ERR_NULL_POINTER_PARAM, Fmt("[Func]:%s there are null-pointer params.", kFunc));
    frame[0] = 0xF2;
    frame[1] = 0x00;
    frame[2] = 0x04;
    frame[3] = 0x43;
    frame[4] = cmd;
    frame[5] = param;
    frame[6] = data;
    const uint16_t crc = vtreader::CalcCRC16(frame, 7);
    frame[7] = static_cast<uint8_t>(crc >> 8);
    frame[8] = static_cast<uint8_t>(crc & 0xFF);
    *frameLen = 9;
    return t710::PrtLogFail(0, "");
}

int ACTGetReaderVersion(uint8_t* version, uint16_t* errCode) {
    static const char* kFunc = "ACTGetReaderVersion";
    t710::T710OpFrame scope(kFunc);
    if (scope.status() != 0) return scope.status();
    if (!version || !errCode) return Fail(t710::MAG_RW_MDL_ERR_NULL_POINTER_PARAM, Fmt("[Func]:%s there are null-pointer params.", kFunc));
    uint8_t answer[kAnswerCap] = {};
    uint32_t answerLen = 0;
    if (int code = ClearAndReset(kFunc, answer, &answerLen, errCode)) return code;
    uint8_t frame[kFrameCap] = {};
    uint32_t frameLen = 0;
    int code = t710::PackData(frame, &frameLen, 0x41, 0x31, nullptr, 0);
    if (code != 0) return CallFail(kFunc, "PackData", code);
    t710::PrtLogPrintf(t710::kLogInfo, "%s",
                       LocalText(Fmt("    [Func]:%s; 开始查询软件版本, cmd:[%s]", kFunc, Hex(frame, frameLen).c_str())).c_str());
    answerLen = kAnswerCap;
    code = t710::SendCmdAndRecvResp(frame, frameLen, answer, &answerLen, errCode, nullptr);
    if (code != 0) return CallFail(kFunc, "SendCmdAndRecvResp", code);
    if (answerLen > kAnswerCap) answerLen = kAnswerCap;
    if (answerLen > 0) std::memcpy(version, answer, answerLen);
    return t710::PrtLogFail(0, "");
}

int ACTWriteTrackOpt(uint8_t mode, uint16_t* errCode) {
    static const char* kFunc = "ACTWriteTrackOpt";
    t710::T710OpFrame scope(kFunc);
    if (scope.status() != 0) return scope.status();
    if (!errCode) return Fail(t710::MAG_RW_MDL_ERR_NULL_POINTER_PARAM, Fmt("[Func]:%s there are null-pointer params.", kFunc));
    // Only '0' and '1' are options of the module: a zero frame is not sent.
    if (mode > 1) return Fail(t710::MAG_RW_MDL_ERR_INVALID_PARAM, Fmt("[Func]:%s invalid mode:%u.", kFunc, mode));
    uint8_t answer[kAnswerCap] = {};
    uint32_t answerLen = 0;
    if (int code = ClearAndReset(kFunc, answer, &answerLen, errCode)) return code;
    uint8_t frame[kFrameCap] = {};
    uint32_t frameLen = 0;
    int code = PackData_Ex(frame, &frameLen, 0x37, 0x30, mode == 1 ? 0x31 : 0x30);
    if (code != 0) return CallFail(kFunc, "PackData", code);
    t710::PrtLogPrintf(t710::kLogInfo, "%s",
                       LocalText(Fmt("    [Func]:%s; 开始设置高低抗, cmd:[%s]", kFunc, Hex(frame, frameLen).c_str())).c_str());
    answerLen = kAnswerCap;
    code = t710::SendCmdAndRecvResp(frame, frameLen, answer, &answerLen, errCode, nullptr);
    if (code != 0) return CallFail(kFunc, "SendCmdAndRecvResp", code);
    return t710::PrtLogFail(0, "");
}

}  // namespace m420
