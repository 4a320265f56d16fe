#include "readers/T710MagModule.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#include "io/basic/ReaderFrames.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/T710LocalText.h"
#include "runtime/T710TextHelpers.h"
#include "runtime/VTClock.h"

namespace t710 {
namespace {

constexpr uint32_t kNakMax = 2, kAckFailMax = 2, kRespFailMax = 2, kOddBudget = 20;
constexpr uint64_t kStxWindowMs = 19000;
constexpr uint32_t kFrameMax = 256;

std::atomic<MagSendFn> g_send{nullptr};
std::atomic<MagRecvFn> g_recv{nullptr};
std::atomic<MagSwipeFn> g_swipe{nullptr};

// Messages are written in UTF-8 here and logged in the local code page.
std::string Local(const std::string& text) {
    if (!IsUtf8String(text.c_str())) return text;
    const std::string local = Utf8ToAnsi(text);
    return local.empty() ? text : local;
}

// A failure line goes to the log and to standard output.
int Fail(int code, const std::string& message) {
    const std::string local = Local(message);
    std::printf("%s\n", local.c_str());
    std::fflush(stdout);
    return PrtLogFail(code, local.c_str());
}

template <class... A>
std::string Fmt(const char* format, A... args) {
    char text[512];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

template <class... A>
void Log(int level, const char* format, A... args) {
    PrtLogPrintf(level, "%s", Local(Fmt(format, args...)).c_str());
}

std::string Gbk(const char* utf8) { return Utf8ToAnsi(utf8); }

// The frame for the log: command bytes in hex, track data never in the clear.
std::string FrameForLog(const uint8_t* frame, uint32_t len) {
    if (len <= 8) return BytesToHexString(frame, static_cast<int>(len));
    return BytesToHexString(frame, 6) + " ** " + BytesToHexString(frame + len - 2, 2);
}

uint64_t NowMs() { return vtpq5x::VTTickCount(); }

struct ErrText {
    char code[3];
    const char* text;
};
const ErrText kErrTexts[] = {
    {"00", "Undefined command"},
    {"02", "unable to execute command"},
    {"04", "Command data error"},
    {"05", "IC contact not released, Cannot move"},
    {"20", "Track check error"},
    {"21", "A read error occurred while reading multiple magnetic cards"},
    {"22", "A write error was detected during write / verify"},
    {"23", "Only exists in the track SS,ES,LRC"},
    {"24", "The card has no tracks"},
    {"25", "Quality error occurred during write verification\xEF\xBC\x88Jitter, preamble, postcode\xEF\xBC\x89"},
    {"26", "No SS in track"},
    {"27", "No ES in track"},
    {"28", "LRC error in track"},
    {"29", "Write data conflict occurred during write verify"},
    {"30", "Detect (or be detected) power failure (or momentary disconnection of power supply)"},
    {"B0", "Initialization command not received"},
};

unsigned Swapped(uint16_t code) { return static_cast<unsigned>(((code & 0xFF) << 8) | (code >> 8)); }

// One command: frame, exchange; the answer data into resp. On a failure
// *step names the call that failed ("PackData" or "SendCmdAndRecvResp").
int Command(const char* func, const char* logFormat, uint8_t cmd, uint8_t param, const uint8_t* data,
            uint32_t dataLen, uint8_t* resp, uint32_t* respLen, uint16_t* errCode, bool swipe, const char** step,
            int track = 0) {
    uint8_t frame[kFrameMax] = {};
    uint32_t frameLen = 0;
    *step = "PackData";
    int code = PackData(frame, &frameLen, cmd, param, data, dataLen);
    if (code != 0) return code;
    const std::string hex = FrameForLog(frame, frameLen);
    if (track)
        Log(2, logFormat, func, track, hex.c_str());
    else
        Log(2, logFormat, func, hex.c_str());
    *step = "SendCmdAndRecvResp";
    return SendCmdAndRecvResp(frame, frameLen, resp, respLen, errCode, swipe ? g_swipe.load() : nullptr);
}

std::string ErrMessage(uint16_t code) {
    char text[512] = {};
    ACTGetErr_CDMessage(code, text);
    return text;
}

}  // namespace

int ACTInit(MagSendFn send, MagRecvFn recv, MagSwipeFn swipe) {
    T710OpFrame frame("ACTInit");
    if (frame.status() != 0) return frame.status();
    if (!send || !recv || !swipe) return Fail(MAG_RW_MDL_ERR_NULL_POINTER_PARAM, Gbk("传入指针为空"));
    g_send = send;
    g_recv = recv;
    g_swipe = swipe;
    return PrtLogFail(0, "");
}

int ACTClearRSBuff() {
    T710OpFrame frame("ACTClearRSBuff");
    if (frame.status() != 0) return frame.status();
    MagRecvFn recv = g_recv.load();
    if (!recv) return Fail(MAG_RW_MDL_ERR_NULL_POINTER_PARAM, Gbk("RecvData 函数指针为空"));
    uint8_t drain[384];
    uint32_t count = sizeof drain;
    return PrtLogFail(recv(drain, &count, 0), "");
}

int ACTGetErr_CDMessage(uint16_t code, char* text) {
    if (!text) return 0;
    const char c[2] = {static_cast<char>(code & 0xFF), static_cast<char>(code >> 8)};
    for (const ErrText& e : kErrTexts) {
        if (e.code[0] == c[0] && e.code[1] == c[1]) {
            std::snprintf(text, 512, "%s", e.text);
            return 1;
        }
    }
    return 0;
}

int PackData(uint8_t* frame, uint32_t* frameLen, uint8_t cmd, uint8_t param, const uint8_t* data, uint32_t dataLen) {
    T710OpFrame scope("PackData");
    if (scope.status() != 0) return scope.status();
    if (!frame || !frameLen) return PrtLogFail(MAG_RW_MDL_ERR_NULL_POINTER_PARAM, "");
    if (!vtreader::PackModuleFrame(frame, kFrameMax, frameLen, cmd, param, data, dataLen))
        return PrtLogFail(MAG_RW_MDL_ERR_INVALID_PARAM, "");
    return PrtLogFail(0, "");
}

int PollData(uint8_t* buffer, uint32_t* count, uint32_t timeoutMs) {
    static const char* kFunc = "PollData";
    T710OpFrame scope(kFunc);
    if (scope.status() != 0) return scope.status();
    MagRecvFn recv = g_recv.load();
    if (!buffer || !count || !recv) return Fail(MAG_RW_MDL_ERR_NULL_POINTER_PARAM, Fmt("[Func]:%s invalid param.", kFunc));
    const uint32_t todo = *count;
    const uint64_t start = NowMs();
    uint32_t total = 0;
    while (total < todo) {
        uint32_t got = todo - total;
        const int rc = recv(buffer + total, &got, timeoutMs);
        if (rc != 0) {
            *count = total;
            return Fail(rc, Fmt("[Func]:%s [Call]:RecvData fail unRecvLenTotal:%ul.", kFunc, total));
        }
        // A callback that claims more than was asked gets no more than that.
        if (got > todo - total) got = todo - total;
        Log(2, "    [Func]:%s; RecvData成功; unRet:[%d]; unRecvLenTotal:[%d]; unRecvLenTodo:[%d]", kFunc, rc,
            static_cast<int>(total), static_cast<int>(todo));
        vtpq5x::VTSleep(15);
        total += got;
        if (NowMs() - start >= timeoutMs) break;
    }
    *count = total;
    if (total < todo)
        return Fail(MAG_RW_MDL_ERR_RECV_LEN_LESS_THAN_EXPECTED,
                    Fmt("[Func]:%s unRecvLenTotal:%u < unRecvLenTodo:%u .", kFunc, total, todo));
    return PrtLogFail(0, "");
}

int RecvResp(uint8_t* buffer, uint32_t* length) {
    static const char* kFunc = "RecvResp";
    T710OpFrame scope(kFunc);
    if (scope.status() != 0) return scope.status();
    if (!buffer || !length) return Fail(MAG_RW_MDL_ERR_NULL_POINTER_PARAM, Fmt("[Func]:%s invalid param.", kFunc));
    const uint32_t capacity = *length;
    *length = 0;
    const uint64_t start = NowMs();
    uint8_t frame[vtreader::kAnswerLenMax + 5] = {};
    unsigned attempt = 0;
    for (;;) {
        uint32_t n = 1;
        const int rc = PollData(frame, &n, 100);
        if (rc == 0 && frame[0] == vtreader::kModuleStx) break;
        const bool inWindow = NowMs() - start < kStxWindowMs;
        if (rc != 0) {
            Log(0, "    [Func]:%s [Call]:PollData for 'STX' fail unRet:%u unRecvLen:[%d].", kFunc,
                static_cast<unsigned>(rc), static_cast<int>(n));
            if (rc != MAG_RW_MDL_ERR_RECV_LEN_LESS_THAN_EXPECTED) return PrtLogFail(rc, "");
            if (!inWindow)
                return Fail(MAG_RW_MDL_ERR_RECV_STX_FAIL,
                            Fmt("[Func]:%s; 重收[%d]次STX失败; 'STX':0x%02x", kFunc, attempt, frame[0]));
            ++attempt;
            Log(0, "    [Func]:%s; 收取STX字段失败, 开始重收STX第[%d]次; 'STX':0x%02x", kFunc, attempt, frame[0]);
            continue;
        }
        if (!inWindow)
            return Fail(MAG_RW_MDL_ERR_STX_INVALID,
                        Fmt("[Func]:%s invalid 'STX':%d attempt times:%u.", kFunc, frame[0], attempt));
        ++attempt;
        Log(2, "    [Func]:%s; 收取的不是STX字段, 开始重收STX第[%d]次; 收取的'STX':0x%02x", kFunc, attempt, frame[0]);
    }
    Log(2, "    [Func]:%s; 收取STX成功! STX:[%02x]", kFunc, frame[0]);
    uint32_t n = 2;
    int rc = PollData(frame + 1, &n, 50);
    if (rc != 0)
        return Fail(rc == MAG_RW_MDL_ERR_RECV_LEN_LESS_THAN_EXPECTED ? static_cast<int>(MAG_RW_MDL_ERR_RECV_LEN_FAIL) : rc,
                    Fmt("    [Func]:%s [Call]:PollData for 'LEN' fail unRet:%u.", kFunc, rc));
    const uint32_t len = (static_cast<uint32_t>(frame[1]) << 8) | frame[2];
    if (len > vtreader::kAnswerLenMax) return Fail(MAG_RW_MDL_ERR_LEN_INVALID, Fmt("[Func]:%s invalid 'LEN':%u.", kFunc, len));
    Log(2, "    [Func]:%s; 收取LEN成功! LEN:[%04x]", kFunc, len);
    n = len + 2;
    rc = PollData(frame + 3, &n, 18900);
    if (rc != 0)
        return Fail(rc == MAG_RW_MDL_ERR_RECV_LEN_LESS_THAN_EXPECTED ? static_cast<int>(MAG_RW_MDL_ERR_RECV_DATA_AFTER_LEN_FAIL) : rc,
                    Fmt("[Func]:%s [Call]:PollData for 'TOTAL_DATA' fail unRet:%u.", kFunc, rc));
    Log(2, "    [Func]:%s; 收取LEN到CRCC成功!", kFunc);
    if (vtreader::CheckAnswerFrame(frame, len + 5, nullptr) != vtreader::AnswerCheck::Ok) {
        const uint16_t calc = vtreader::CalcCRC16(frame, len + 3);
        const uint16_t parsed = static_cast<uint16_t>((frame[len + 3] << 8) | frame[len + 4]);
        return Fail(MAG_RW_MDL_ERR_CRC_CHECK_FAIL,
                    Fmt("[Func]:%s CRC checking fail usCRCCalout:%u != usCRCParse:%u.", kFunc, calc, parsed));
    }
    if (len + 5 > capacity)
        return Fail(MAG_RW_MDL_ERR_BUF_SIZE_TOO_SMALL,
                    Fmt("[Func]:%s buffer size is too small unBufSize:%u < actDataSize:%u.", kFunc, capacity, len + 5));
    Log(2, "    [Func]:%s; CRC校验成功!", kFunc);
    std::memcpy(buffer, frame, len + 5);
    *length = len + 5;
    return PrtLogFail(0, "");
}

int SendCmdAndRecvResp(const uint8_t* cmd, uint32_t cmdLen, uint8_t* resp, uint32_t* respLen, uint16_t* errCode,
                       MagSwipeFn swipe) {
    static const char* kFunc = "SendCmdAndRecvResp";
    T710OpFrame scope(kFunc);
    if (scope.status() != 0) return scope.status();
    MagSendFn send = g_send.load();
    MagRecvFn recv = g_recv.load();
    if (!cmd || !send || !recv || !resp || !respLen || !errCode)
        return Fail(MAG_RW_MDL_ERR_NULL_POINTER_PARAM,
                    Fmt("[Func]:%s pCmd:%p SendData:%p RecvData:%p pResp:%p pUnLen:%p pUnErrCode:%p .\n", kFunc,
                        static_cast<const void*>(cmd), reinterpret_cast<void*>(send), reinterpret_cast<void*>(recv),
                        static_cast<void*>(resp), static_cast<void*>(respLen), static_cast<void*>(errCode)));
    if (cmdLen == 0) return Fail(MAG_RW_MDL_ERR_INVALID_PARAM, Fmt("[Func]:%s there is invalid params.", kFunc));
    *respLen = 0;
    uint32_t ackFails = 0, naks = 0, respFails = 0, budget = kOddBudget;
    uint8_t answer[vtreader::kAnswerLenMax + 5] = {};
    uint32_t answerLen = 0;
    for (;;) {
        int rc = send(cmd, cmdLen, 0);
        if (rc != 0) return Fail(rc, Fmt("[Func]:%s [Call]:%s for 'TOTAL_DATA' fail while sending command.\n", kFunc, "SendData"));
        uint8_t ctl = 0;
        uint32_t n = 1;
        if (PollData(&ctl, &n, 300) != 0) {
            if (++ackFails >= kAckFailMax)
                return Fail(MAG_RW_MDL_ERR_RECV_ACK_TIMEOUT,
                            Fmt("[Func]:%s ucAckFailCount:%u >= ACK_RECV_FAIL_MAX:%u .", kFunc, ackFails, kAckFailMax));
            continue;
        }
        if (ctl == vtreader::kModuleNak) {
            Log(2, "    [Func]:%s; 收取NAK成功, NAK为:[%02x]", kFunc, ctl);
            if (++naks >= kNakMax)
                return Fail(MAG_RW_MDL_ERR_RECV_NAK_TIMEOUT,
                            Fmt("[Func]:%s ucNakCount:%u >= NAK_RECV_MAX:%u .", kFunc, naks, kNakMax));
            continue;
        }
        if (ctl != vtreader::kModuleAck) {
            Log(2, "     [Func]:%s; 收取的不是ACK又不是NAK, 开始重试, recvBuf:[%02x]", kFunc, ctl);
            if (--budget == 0) return Fail(MAG_RW_MDL_ERR_RECV_ACKORNAK_TIMEOUT, Gbk("应答的不是ACK或者NAK"));
            vtpq5x::VTSleep(50);
            continue;
        }
        Log(2, "    [Func]:%s; 收取ACK成功, ACK为:[%02x]", kFunc, ctl);
        if (swipe) {
            Log(2, "    [Func]:%s; 开始刷卡", kFunc);
            vtpq5x::VTSleep(100);
            if (swipe() != 0) return Fail(MAG_RW_MDL_ERR_SWIPE_FAIL, Fmt("[Func]:%s [Call]:%s fail", kFunc, "fnSwipe"));
        }
        answerLen = sizeof answer;
        rc = RecvResp(answer, &answerLen);
        if (rc != 0) {
            Log(0, "    [Func]:%s [Call]:%s fail and count:%d.", kFunc, "RecvResp", static_cast<int>(respFails + 1));
            if (++respFails >= kRespFailMax) return PrtLogFail(rc, "");
            continue;
        }
        break;
    }
    const uint8_t ack = vtreader::kModuleAck;
    if (int rc = send(&ack, 1, 0)) return Fail(rc, Fmt("[Func]:%s [Call]:%s fail unRet:%u.", kFunc, "SendData", rc));
    const uint32_t len = (static_cast<uint32_t>(answer[1]) << 8) | answer[2];
    const uint8_t type = answer[3];
    if (type == 0x50 || type == 0x70) {
        const uint32_t dataLen = len >= 5 ? len - 5 : 0;
        if (dataLen) std::memcpy(resp, answer + 8, dataLen);
        *respLen = dataLen;
        return PrtLogFail(0, "");
    }
    if (type == 0x4E || type == 0x6E) {
        *errCode = static_cast<uint16_t>(answer[6] | (answer[7] << 8));
        return Fail(MAG_RW_MDL_ERR_CMD_EXECUTE_FAIL,
                    Fmt("[Func]:%s CMD execute fail ErrCode:%u. Ret:%d", kFunc, *errCode, MAG_RW_MDL_ERR_CMD_EXECUTE_FAIL));
    }
    return PrtLogFail(0, "");
}

int ACTMagReadTracksData(uint32_t tracks, MagTracks* data, uint16_t* errCode) {
    static const char* kFunc = "ACTMagReadTracksData";
    T710OpFrame scope(kFunc);
    if (scope.status() != 0) return scope.status();
    if (!data || !errCode) return Fail(MAG_RW_MDL_ERR_NULL_POINTER_PARAM, Fmt("[Func]:%s there are null-pointer params.", kFunc));
    int rc = ACTClearRSBuff();
    if (rc != 0) return Fail(rc, Gbk("清空RS缓存失败"));
    Log(2, "    [Func]:%s; 清空RS缓存成功!", kFunc);
    uint8_t answer[384] = {};
    uint32_t answerLen = 0;
    const char* step = "";
    rc = Command(kFunc, "    [Func]:%s; 开始清空缓存; cmd:[%s]", 0x36, 0x36, nullptr, 0, answer, &answerLen, errCode, false,
                 &step);
    if (rc != 0) return Fail(rc, Fmt("[Func]:%s [Call]:%s fail.", kFunc, step));
    Log(2, "    [Func]:%s; 清除缓存数据成功!", kFunc);
    std::string joined(reinterpret_cast<char*>(answer), answerLen);
    rc = Command(kFunc, "    [Func]:%s; 开始将磁道数据读进磁道缓存; cmd:[%s]", 0x36, 0x30, nullptr, 0, answer, &answerLen,
                 errCode, true, &step);
    if (rc != 0) return Fail(rc, Fmt("[Func]:%s [Call]:%s fail.", kFunc, step));
    joined.append(reinterpret_cast<char*>(answer), answerLen);
    // Data holding the separator would be split under another track.
    bool separatorInData = joined.find('~') != std::string::npos;
    int pending = 0, last = 0;
    for (int t = 1; t <= 3; ++t) {
        if (tracks & (1u << (t - 1))) {
            uint8_t text[512] = {};
            uint32_t textLen = 0;
            const int r = Command(kFunc, "    [Func]:%s; 开始读轨道[%d]信息; cmd:[%s]", 0x36, static_cast<uint8_t>(0x30 + t),
                                  nullptr, 0, text, &textLen, errCode, false, &step, t);
            if (r != 0) {
                // The module's text for its code stands in for the track. A
                // failure without one fails the read all the same: dropping
                // it would report an empty track as read.
                textLen = 0;
                if (ACTGetErr_CDMessage(*errCode, reinterpret_cast<char*>(text)) == 1)
                    textLen = static_cast<uint32_t>(std::strlen(reinterpret_cast<char*>(text)));
                Log(0, "[Func]:%s, 读轨道[%d]fail, err_code:[0x%04x], err_msg:[%s]; Ret:%d", kFunc, t,
                    Swapped(*errCode), std::string(reinterpret_cast<char*>(text), textLen).c_str(), r);
                pending = r;
            }
            last = r;
            if (std::memchr(text, '~', textLen)) separatorInData = true;
            joined.append(reinterpret_cast<char*>(text), textLen);
        }
        if (t < 3) joined += "~";
    }
    if (separatorInData)
        return Fail(MAG_RW_MDL_ERR_TRACKS_DATA_INVALID, Fmt("[Func]:%s a track holds the track separator '~'.", kFunc));
    if (joined.size() > 383) joined.resize(383);
    const size_t first = joined.find('~');
    const size_t second = first == std::string::npos ? first : joined.find('~', first + 1);
    if (second == std::string::npos) return Fail(MAG_RW_MDL_ERR_TRACKS_DATA_INVALID, Fmt("[Func]:%s tracks data is invalid.", kFunc));
    const std::string parts[3] = {joined.substr(0, first), joined.substr(first + 1, second - first - 1),
                                  joined.substr(second + 1)};
    uint8_t* bufs[3] = {data->track1, data->track2, data->track3};
    uint16_t* lens[3] = {&data->track1Len, &data->track2Len, &data->track3Len};
    for (int t = 0; t < 3; ++t) {
        if (!(tracks & (1u << t)) || parts[t].empty()) continue;
        const size_t n = parts[t].size() < 128 ? parts[t].size() : 128;
        std::memcpy(bufs[t], parts[t].data(), n);
        *lens[t] = static_cast<uint16_t>(n);
    }
    return PrtLogFail(pending != 0 ? pending : last, "");
}

int ACTMagWriteTracksData(uint32_t tracks, const MagTracks* data, uint16_t* errCode) {
    static const char* kFunc = "ACTMagWriteTracksData";
    T710OpFrame scope(kFunc);
    if (scope.status() != 0) return scope.status();
    if (!data || !errCode) return Fail(MAG_RW_MDL_ERR_NULL_POINTER_PARAM, Fmt("[Func]:%s there are null-pointer params.", kFunc));
    const uint8_t* bufs[3] = {data->track1, data->track2, data->track3};
    const uint16_t lens[3] = {data->track1Len, data->track2Len, data->track3Len};
    const uint32_t sel = tracks & 7u;
    // The read parts the tracks with '~': a track holding one could not be
    // read back as written.
    const bool single = sel == 1 || sel == 2 || sel == 4;
    for (int t = 0; t < 3; ++t) {
        const bool sent = (sel & (1u << t)) && (single || lens[t] != 0);
        if (sent && std::memchr(bufs[t], '~', lens[t] < sizeof data->track1 ? lens[t] : sizeof data->track1))
            return Fail(MAG_RW_MDL_ERR_INVALID_PARAM,
                        Fmt("[Func]:%s track[%d] holds the track separator '~'.", kFunc, t + 1));
    }
    int rc = ACTClearRSBuff();
    if (rc != 0) return PrtLogFail(rc, "");
    Log(2, "    [Func]:%s; 清空RS缓存成功!", kFunc);
    const char* step = "";
    uint8_t answer[256];
    uint32_t answerLen = 0;
    if (single) {
        const int t = sel == 1 ? 0 : sel == 2 ? 1 : 2;
        const uint8_t param = static_cast<uint8_t>(0x31 + t);
        rc = Command(kFunc, "    [Func]:%s; 单写一条轨道信息; cmd:[%s]", 0x37, param, bufs[t], lens[t], answer, &answerLen,
                     errCode, true, &step);
        if (rc != 0)
            return Fail(rc, Fmt("[Func]:%s; 写单磁道[0x%04x]失败; err_code:[0x%04x]; err_msg:%s;", kFunc, 0x3700 | param,
                                Swapped(*errCode), ErrMessage(*errCode).c_str()));
        return PrtLogFail(0, "");
    }
    rc = Command(kFunc, "    [Func]:%s; 清空磁道缓存; cmd:[%s]", 0x36, 0x36, nullptr, 0, answer, &answerLen, errCode, false,
                 &step);
    if (rc != 0) {
        if (std::strcmp(step, "PackData") == 0)
            Log(0, "[Func]:%s [Call]:%s fail while clearing cache.", kFunc, step);
        return Fail(rc, Fmt(" err_code:[0x%04x]; err_msg:%s;", Swapped(*errCode), ErrMessage(*errCode).c_str()));
    }
    Log(2, "    [Func]:%s; 清空磁道缓存成功!", kFunc);
    for (int t = 0; t < 3; ++t) {
        // Only the selected tracks: a retry rewrites just those that failed.
        if (lens[t] == 0 || !(sel & (1u << t))) continue;
        rc = Command(kFunc, "    [Func]:%s; 将数据写进磁道[%d]缓存; cmd:[%s]", 0x37, static_cast<uint8_t>(0x36 + t), bufs[t],
                     lens[t], answer, &answerLen, errCode, false, &step, t + 1);
        if (rc != 0) {
            Log(0, "[Func]:%s [Call]:%s fail ucTracksTobeWritten:%u i:%u.", kFunc, step, sel, static_cast<unsigned>(t));
            return Fail(rc, Fmt("[Func]:%s, 写磁道缓存[%d]fail, err_code:[0x%04x], err_msg:%s;", kFunc, t + 1,
                                Swapped(*errCode), ErrMessage(*errCode).c_str()));
        }
    }
    rc = Command(kFunc, "    [Func]:%s; 同步缓存数据至磁道; cmd:[%s]", 0x37, 0x39, nullptr, 0, answer, &answerLen, errCode, true,
                 &step);
    if (rc != 0) {
        Log(0, "[Func]:%s [Call]:%s fail while synchronizing cache to all tracks.", kFunc, step);
        return Fail(rc, Fmt("[Func]:%s; 将所有磁道缓存数据同步至磁道失败; err_code:[0x%04x]; err_msg:%s;", kFunc,
                            Swapped(*errCode), ErrMessage(*errCode).c_str()));
    }
    return PrtLogFail(0, "");
}

}  // namespace t710
