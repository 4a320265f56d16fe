#define VT_LOG_SOURCE "ACTMagRW"
#include "readers/ACTMagRW.h"

#include "io/basic/ReaderFrames.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "runtime/VTClock.h"
#include "runtime/VTLog.h"

namespace vtpq5x {

namespace {

constexpr uint32_t kNullPointer = 90100;
constexpr uint32_t kInvalidParam = 90101;
constexpr uint32_t kRecvShort = 90102;
constexpr uint32_t kBufTooSmall = 90103;
constexpr uint32_t kAckTimeout = 90202;
constexpr uint32_t kNakTimeout = 90203;
constexpr uint32_t kNeitherAckNorNak = 90204;
constexpr uint32_t kStxFail = 90300;
constexpr uint32_t kLenFail = 90301;
constexpr uint32_t kDataFail = 90302;
constexpr uint32_t kStxInvalid = 90303;
constexpr uint32_t kLenInvalid = 90304;
constexpr uint32_t kCrcFail = 90305;
constexpr uint32_t kCmdFail = 90306;
constexpr uint32_t kSwipeFail = 90308;
constexpr uint32_t kTracksInvalid = 90309;

constexpr uint32_t kNakRecvMax = 2;
constexpr uint32_t kAckRecvFailMax = 2;
constexpr uint32_t kRespRecvFailMax = 2;
constexpr uint32_t kOddByteBudget = 20;
constexpr uint64_t kStxWindowUs = 19000000ULL;
// The exchange's answer buffer: an answer of more than 256 bytes in all is
// refused by its reception (90103).
constexpr uint32_t kAnswerBuffer = 256;

// Process-wide module state: the bound transport and the message language.
struct ModuleState {
    std::atomic<ACTMagSendFn> send{nullptr};
    std::atomic<ACTMagRecvFn> recv{nullptr};
    std::atomic<ACTMagSwipeFn> swipe{nullptr};
    std::atomic<int32_t> language{1};
    // One module operation at a time: the frames of two would interleave on
    // the one transport.
    std::mutex operation;
};

ModuleState& State() {
    static ModuleState state;
    return state;
}

uint64_t NowUs() { return VTGetClock().MonotonicMs() * 1000ULL; }

// Swapped for the log: "26" prints as 0x3236.
unsigned SwappedCode(uint32_t code) {
    const uint16_t c = static_cast<uint16_t>(code & 0xFFFF);
    return static_cast<unsigned>(((c & 0xFF) << 8) | (c >> 8));
}

struct ErrText {
    char code[3];
    const char* en;
    const char* zh;
};

const ErrText kErrTexts[] = {
    {"00", "Undefined command", "未定义的命令"},
    {"02", "unable to execute command", "命令不能执行"},
    {"04", "Command data error", "命令数据错误"},
    {"05", "IC contact not released, Cannot move", "IC触点未释放,不能移动"},
    {"20", "Track check error", "磁道校验错误"},
    {"21", "A read error occurred while reading multiple magnetic cards", "读多个磁卡时发生读取错误"},
    {"22", "A write error was detected during write / verify", "在写/校验过程中检查到写错误"},
    {"23", "Only exists in the track SS,ES,LRC", "磁道中仅存在 SS,ES,LRC"},
    {"24", "The card has no tracks", "卡没有磁道"},
    {"25", "Quality error occurred during write verification（Jitter, preamble, postcode）",
     "写校验的过程中发生品质错误（抖动,前同步码,后同步码）"},
    {"26", "No SS in track", "磁道中没有 SS"},
    {"27", "No ES in track", "磁道中没有 ES"},
    {"28", "LRC error in track", "磁道中有 LRC 错误"},
    {"29", "Write data conflict occurred during write verify", "写校验过程中发生写数据冲突"},
    {"30", "Detect (or be detected) power failure (or momentary disconnection of power supply)",
     "检测（或被检测）到掉电（或电源瞬间断开）"},
    {"B0", "Initialization command not received", "未接收初始化命令"},
};

// Request frames that carry track bytes are logged with the data masked.
std::string FrameForLog(const uint8_t* frame, uint32_t len) {
    if (len <= 8) return BinToHexStr(frame, len);
    return BinToHexStr(frame, 6) + VTMaskSecret(frame + 6, len - 8) + " " + BinToHexStr(frame + len - 2, 2);
}

uint32_t Exchange(const char* step, uint8_t cmd, uint8_t param, const uint8_t* data, uint32_t dataLen,
                  uint8_t* resp, uint32_t* respLen, uint32_t* errCode, bool withSwipe, const char* progress,
                  int track = 0) {
    uint8_t frame[ACT_FRAME_MAX] = {};
    uint32_t frameLen = 0;
    uint32_t rc = PackData(frame, &frameLen, cmd, param, data, dataLen);
    if (rc != 0) return rc;
    const std::string hex = FrameForLog(frame, frameLen);
    if (track)
        VT_LOG_INFO(progress, step, track, hex.c_str());
    else
        VT_LOG_INFO(progress, step, hex.c_str());
    return SendCmdAndRecvResp(frame, frameLen, resp, respLen, errCode,
                              withSwipe ? State().swipe.load() : nullptr);
}

std::string CodeText(uint32_t errCode) {
    char text[256] = {};
    ACTGetErr_CDMessage(static_cast<uint16_t>(errCode & 0xFFFF), text, sizeof(text) - 1);
    return text;
}

uint32_t ClearRSBuffLocked() {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "ACTClearRSBuff");
    ACTMagRecvFn recv = State().recv.load();
    if (!recv) {
        vtlog.SetResult(kNullPointer);
        return MagLogResult(kNullPointer, "RecvData 函数指针为空");
    }
    uint8_t drain[384];
    uint32_t count = sizeof(drain);
    const uint32_t rc = recv(drain, &count, 0);
    vtlog.SetResult(rc);
    return MagLogResult(rc, nullptr);
}

uint32_t ReadLocked(uint32_t tracks, MagTracksData* data, uint32_t* errCode) {
    static const char* kFunc = "ACTMagReadTracksData";
    if (!data || !errCode) {
        VT_LOG_ERROR("[Func]:%s there are null-pointer params.", kFunc);
        return MagLogResult(kNullPointer, nullptr);
    }
    uint32_t rc = ClearRSBuffLocked();
    if (rc != 0) return MagLogResult(rc, "清空RS缓存失败");
    VT_LOG_INFO("    [Func]:%s; 清空RS缓存成功!", kFunc);

    // The answers of "66" and "60" land at the start of the gathered text.
    uint8_t head[ACT_ANSWER_LEN_MAX + 8] = {};
    uint32_t headLen = 0;
    rc = Exchange(kFunc, '6', '6', nullptr, 0, head, &headLen, errCode, false,
                  "    [Func]:%s; 开始清空缓存; cmd:[%s]");
    if (rc != 0) {
        VT_LOG_ERROR("[Func]:%s [Call]:%s fail.", kFunc, "66");
        return MagLogResult(rc, nullptr);
    }
    VT_LOG_INFO("    [Func]:%s; 清除缓存数据成功!", kFunc);
    rc = Exchange(kFunc, '6', '0', nullptr, 0, head, &headLen, errCode, true,
                  "    [Func]:%s; 开始将磁道数据读进磁道缓存; cmd:[%s]");
    if (rc != 0) {
        VT_LOG_ERROR("[Func]:%s [Call]:%s fail.", kFunc, "60");
        return MagLogResult(rc, nullptr);
    }
    std::string gathered(reinterpret_cast<const char*>(head), strnlen(reinterpret_cast<const char*>(head), sizeof(head)));
    // Data holding the separator would be split under another track.
    bool separatorInData = gathered.find('~') != std::string::npos;

    uint32_t* trackErr[3] = {&data->track1Err, &data->track2Err, &data->track3Err};
    uint32_t pending = 0;
    for (int i = 0; i < 3; ++i) {
        if (tracks & (1u << i)) {
            uint8_t answer[512] = {};
            uint32_t answerLen = 0;
            const uint32_t r = Exchange(kFunc, '6', static_cast<uint8_t>('1' + i), nullptr, 0, answer, &answerLen,
                                        errCode, false, "    [Func]:%s; 开始读轨道[%d]信息; cmd:[%s]", i + 1);
            if (r != 0) {
                char text[256] = {};
                const int32_t known =
                    ACTGetErr_CDMessage(static_cast<uint16_t>(*errCode & 0xFFFF), text, sizeof(text) - 1);
                VT_LOG_ERROR("[Func]:%s, 读轨道[%d]fail, err_code:[0x%04x], err_msg:[%s]; Ret:%d", kFunc, i + 1,
                             SwappedCode(*errCode), text, static_cast<int>(r));
                // A refusal with a code outside the table leaves the track
                // empty; a fetch that never got an answer fails the read.
                if (r != kCmdFail || known == 1) pending = r;
                *trackErr[i] = *errCode;
            } else {
                const size_t n = strnlen(reinterpret_cast<const char*>(answer), answerLen);
                if (std::memchr(answer, '~', n)) separatorInData = true;
                gathered.append(reinterpret_cast<const char*>(answer), n);
            }
        }
        if (i < 2) gathered.push_back('~');
    }

    if (separatorInData) {
        VT_LOG_ERROR("[Func]:%s a track holds the track separator '~'.", kFunc);
        return MagLogResult(kTracksInvalid, nullptr);
    }
    const size_t first = gathered.find('~');
    const size_t second = first == std::string::npos ? std::string::npos : gathered.find('~', first + 1);
    if (gathered.empty() || second == std::string::npos) {
        VT_LOG_ERROR("[Func]:%s tracks data is invalid.", kFunc);
        return MagLogResult(kTracksInvalid, nullptr);
    }
    const std::string parts[3] = {gathered.substr(0, first), gathered.substr(first + 1, second - first - 1),
                                  gathered.substr(second + 1)};
    uint8_t* fields[3] = {data->track1, data->track2, data->track3};
    uint16_t* lengths[3] = {&data->track1Len, &data->track2Len, &data->track3Len};
    for (int i = 0; i < 3; ++i) {
        if (!(tracks & (1u << i)) || parts[i].empty()) continue;
        if (parts[i].size() > ACT_TRACK_MAX) {
            // More than a track field holds: refuse rather than cut it.
            VT_LOG_ERROR("[Func]:%s track[%d] length %zu > %u.", kFunc, i + 1, parts[i].size(), ACT_TRACK_MAX);
            if (pending == 0) pending = kBufTooSmall;
            continue;
        }
        std::memcpy(fields[i], parts[i].data(), parts[i].size());
        *lengths[i] = static_cast<uint16_t>(parts[i].size());
    }
    return MagLogResult(pending, nullptr);
}

uint32_t WriteLocked(uint32_t tracks, MagTracksData* data, uint32_t* errCode) {
    static const char* kFunc = "ACTMagWriteTracksData";
    if (!data || !errCode) {
        VT_LOG_ERROR("[Func]:%s there are null-pointer params.", kFunc);
        return MagLogResult(kNullPointer, nullptr);
    }
    const uint8_t* fields[3] = {data->track1, data->track2, data->track3};
    const uint16_t lengths[3] = {data->track1Len, data->track2Len, data->track3Len};
    for (uint16_t len : lengths) {
        if (len > ACT_TRACK_MAX) {
            VT_LOG_ERROR("[Func]:%s there is invalid params.", kFunc);
            return MagLogResult(kInvalidParam, nullptr);
        }
    }
    int selected = 0;
    int only = 0;
    for (int i = 0; i < 3; ++i) {
        if (tracks & (1u << i)) {
            ++selected;
            only = i;
        }
    }
    // The read parts the tracks with '~': a track holding one could not be
    // read back as written.
    for (int i = 0; i < 3; ++i) {
        const bool sent = selected == 1 ? i == only : lengths[i] != 0;
        if (sent && std::memchr(fields[i], '~', lengths[i])) {
            VT_LOG_ERROR("[Func]:%s track[%d] holds the track separator '~'.", kFunc, i + 1);
            return MagLogResult(kInvalidParam, nullptr);
        }
    }
    uint8_t resp[ACT_ANSWER_LEN_MAX + 8] = {};
    uint32_t respLen = 0;
    if (selected == 1) {
        const uint8_t param = static_cast<uint8_t>('1' + only);
        const uint32_t rc = Exchange(kFunc, '7', param, fields[only], lengths[only], resp, &respLen, errCode, true,
                                     "    [Func]:%s; 单写一条轨道信息; cmd:[%s]");
        if (rc != 0)
            VT_LOG_ERROR("[Func]:%s; 写单磁道[0x%04x]失败; err_code:[0x%04x]; err_msg:%s;", kFunc,
                         static_cast<unsigned>(('7' << 8) | param), SwappedCode(*errCode),
                         CodeText(*errCode).c_str());
        return MagLogResult(rc, nullptr);
    }
    uint32_t rc = Exchange(kFunc, '6', '6', nullptr, 0, resp, &respLen, errCode, false,
                           "    [Func]:%s; 清空磁道缓存; cmd:[%s]");
    if (rc != 0) {
        VT_LOG_ERROR("[Func]:%s [Call]:%s fail while clearing cache.", kFunc, "66");
        VT_LOG_ERROR(" err_code:[0x%04x]; err_msg:%s;", SwappedCode(*errCode), CodeText(*errCode).c_str());
        return MagLogResult(rc, nullptr);
    }
    VT_LOG_INFO("    [Func]:%s; 清空磁道缓存成功!", kFunc);
    for (int i = 0; i < 3; ++i) {
        if (lengths[i] == 0) continue;
        rc = Exchange(kFunc, '7', static_cast<uint8_t>('6' + i), fields[i], lengths[i], resp, &respLen, errCode,
                      false, "    [Func]:%s; 将数据写进磁道[%d]缓存; cmd:[%s]", i + 1);
        if (rc != 0) {
            VT_LOG_ERROR("[Func]:%s [Call]:%s fail ucTracksTobeWritten:%u i:%u.", kFunc, "SendCmdAndRecvResp",
                         static_cast<unsigned>(selected), static_cast<unsigned>(i));
            VT_LOG_ERROR("[Func]:%s, 写磁道缓存[%d]fail, err_code:[0x%04x], err_msg:%s;", kFunc, i + 1,
                         SwappedCode(*errCode), CodeText(*errCode).c_str());
            return MagLogResult(rc, nullptr);
        }
    }
    rc = Exchange(kFunc, '7', '9', nullptr, 0, resp, &respLen, errCode, true,
                  "    [Func]:%s; 同步缓存数据至磁道; cmd:[%s]");
    if (rc != 0) {
        VT_LOG_ERROR("[Func]:%s [Call]:%s fail while synchronizing cache to all tracks.", kFunc, "79");
        VT_LOG_ERROR("[Func]:%s; 将所有磁道缓存数据同步至磁道失败; err_code:[0x%04x]; err_msg:%s;", kFunc,
                     SwappedCode(*errCode), CodeText(*errCode).c_str());
    }
    return MagLogResult(rc, nullptr);
}

// UTF-8 check of the module's texts (two- to four-byte sequences, no
// encoded surrogates); a text shaped like code page 936 is refused first.
bool LooksLikeGbk(const unsigned char* s, size_t n) {
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
        if (s[i] < 0x80) continue;
        if ((s[i] & 0xE0) != 0xC0 || i + 1 >= n || s[i + 1] < 0x40 || s[i + 1] == 0xFF) return false;
        any = true;
        ++i;
    }
    return any;
}

bool IsUtf8(const unsigned char* s, size_t n) {
    if (LooksLikeGbk(s, n)) return false;
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        size_t extra = 0;
        if (c < 0x80) extra = 0;
        else if ((c & 0xE0) == 0xC0) extra = 1;
        else if ((c & 0xF0) == 0xE0) extra = 2;
        else if ((c & 0xF8) == 0xF0) extra = 3;
        else return false;
        if (c == 0xED && i + 1 < n && (s[i + 1] & 0xA0) == 0xA0) return false;
        for (size_t k = 1; k <= extra; ++k)
            if (i + k >= n || (s[i + k] & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

uint16_t CalcCRC16(const uint8_t* data, uint16_t length) { return vtreader::CalcCRC16(data, length); }

std::string BinToHexStr(const uint8_t* data, uint32_t count) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    if (!data) return out;
    out.reserve(count * 3);
    for (uint32_t i = 0; i < count; ++i) {
        out.push_back(kHex[data[i] >> 4]);
        out.push_back(kHex[data[i] & 0xF]);
        out.push_back(' ');
    }
    return out;
}

uint32_t MagLogResult(uint32_t code, const char* text) {
    if (code != 0)
        VTLogError(VT_LOG_SOURCE, "MAGLog", __LINE__, "Return code is :%d %s", static_cast<int>(code),
                   text ? text : "");
    else
        VTLogInfo(VT_LOG_SOURCE, "MAGLog", __LINE__, "Return code is :%d %s", 0, text ? text : "");
    return code;
}

void ACTSetLanguage(int32_t language) { State().language.store(language); }
int32_t ACTGetLanguage() { return State().language.load(); }

uint32_t ACTInit(const ACTMagIO* io) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "ACTInit");
    if (!io) {
        vtlog.SetResult(kNullPointer);
        return MagLogResult(kNullPointer, "传入指针为空");
    }
    std::lock_guard<std::mutex> lock(State().operation);
    State().send.store(io->send);
    State().recv.store(io->recv);
    State().swipe.store(io->swipe);
    return 0;
}

uint32_t ACTClearRSBuff() {
    std::lock_guard<std::mutex> lock(State().operation);
    return ClearRSBuffLocked();
}

uint32_t PackData(uint8_t* frame, uint32_t* frameLen, uint8_t cmd, uint8_t param, const uint8_t* data,
                  uint32_t dataLen) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "PackData", VT_ARG(cmd), VT_ARG(param), VT_ARG(dataLen));
    if (!frame || !frameLen || (dataLen && !data)) {
        vtlog.SetResult(kNullPointer);
        return MagLogResult(kNullPointer, nullptr);
    }
    if (!vtreader::PackModuleFrame(frame, ACT_FRAME_MAX, frameLen, cmd, param, data, dataLen)) {
        vtlog.SetResult(kInvalidParam);
        return MagLogResult(kInvalidParam, nullptr);
    }
    vtlog.SetResult(0u);
    return 0;
}

uint32_t PackData_Ex(uint8_t* frame, uint32_t* frameLen, uint8_t cmd, uint8_t param, uint8_t data) {
    return PackData(frame, frameLen, cmd, param, &data, 1);
}

uint32_t PollData(uint8_t* buffer, uint32_t* count, uint32_t timeoutMs) {
    static const char* kFunc = "PollData";
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, kFunc, VT_ARG(timeoutMs));
    ACTMagRecvFn recv = State().recv.load();
    if (!buffer || !count || !recv) {
        vtlog.SetResult(kNullPointer);
        return MagLogResult(kNullPointer, nullptr);
    }
    const uint32_t todo = *count;
    *count = 0;
    const uint64_t start = NowUs();
    uint32_t total = 0;
    while (total < todo) {
        uint32_t got = todo - total;
        const uint32_t rc = recv(buffer + total, &got, timeoutMs);
        if (rc != 0) {
            VT_LOG_ERROR("[Func]:%s [Call]:RecvData fail unRecvLenTotal:%ul.", kFunc, total);
            *count = total;
            vtlog.SetResult(rc);
            return MagLogResult(rc, nullptr);
        }
        // A transport that claims more than was asked gets no more than that.
        total += got < todo - total ? got : todo - total;
        VT_LOG_INFO("    [Func]:%s; RecvData成功; unRet:[%d]; unRecvLenTotal:[%d]; unRecvLenTodo:[%d]", kFunc,
                    static_cast<int>(rc), static_cast<int>(total), static_cast<int>(todo));
        VTSleep(15);
        if (NowUs() - start >= static_cast<uint64_t>(timeoutMs) * 1000ULL) break;
    }
    *count = total;
    if (total < todo) {
        VT_LOG_ERROR("[Func]:%s unRecvLenTotal:%u < unRecvLenTodo:%u .", kFunc, total, todo);
        vtlog.SetResult(kRecvShort);
        return MagLogResult(kRecvShort, nullptr);
    }
    vtlog.SetResult(0u);
    return 0;
}

uint32_t RecvResp(uint8_t* buffer, uint32_t* length) {
    static const char* kFunc = "RecvResp";
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, kFunc);
    if (!buffer || !length) return MagLogResult(kNullPointer, nullptr);
    const uint64_t start = NowUs();
    uint8_t frame[ACT_ANSWER_LEN_MAX + 5] = {};
    uint32_t attempt = 0;
    for (;;) {
        uint32_t n = 1;
        const uint32_t rc = PollData(frame, &n, 100);
        if (rc == 0 && frame[0] == ACT_STX) break;
        const bool inWindow = NowUs() - start < kStxWindowUs;
        if (rc == kRecvShort) {
            if (!inWindow) {
                VT_LOG_ERROR("[Func]:%s; 重收[%d]次STX失败; 'STX':0x%02x", kFunc, static_cast<int>(attempt),
                             frame[0]);
                vtlog.SetResult(kStxFail);
                return MagLogResult(kStxFail, nullptr);
            }
            ++attempt;
            VT_LOG_INFO("    [Func]:%s; 收取STX字段失败, 开始重收STX第[%d]次; 'STX':0x%02x", kFunc,
                        static_cast<int>(attempt), frame[0]);
            continue;
        }
        if (rc != 0) {
            vtlog.SetResult(rc);
            return MagLogResult(rc, nullptr);
        }
        if (!inWindow) {
            VT_LOG_ERROR("[Func]:%s invalid 'STX':%d attempt times:%u.", kFunc, frame[0], attempt);
            vtlog.SetResult(kStxInvalid);
            return MagLogResult(kStxInvalid, nullptr);
        }
        ++attempt;
        VT_LOG_INFO("    [Func]:%s; 收取的不是STX字段, 开始重收STX第[%d]次; 收取的'STX':0x%02x", kFunc,
                    static_cast<int>(attempt), frame[0]);
    }
    VT_LOG_INFO("    [Func]:%s; 收取STX成功! STX:[%02x]", kFunc, frame[0]);

    uint32_t n = 2;
    uint32_t rc = PollData(frame + 1, &n, 50);
    if (rc != 0) {
        rc = rc == kRecvShort ? kLenFail : rc;
        vtlog.SetResult(rc);
        return MagLogResult(rc, nullptr);
    }
    const uint32_t len = (static_cast<uint32_t>(frame[1]) << 8) | frame[2];
    if (len > ACT_ANSWER_LEN_MAX) {
        VT_LOG_ERROR("[Func]:%s invalid 'LEN':%u.", kFunc, len);
        vtlog.SetResult(kLenInvalid);
        return MagLogResult(kLenInvalid, nullptr);
    }
    VT_LOG_INFO("    [Func]:%s; 收取LEN成功! LEN:[%04x]", kFunc, len);
    n = len + 2;
    rc = PollData(frame + 3, &n, 18900);
    if (rc != 0) {
        rc = rc == kRecvShort ? kDataFail : rc;
        vtlog.SetResult(rc);
        return MagLogResult(rc, nullptr);
    }
    VT_LOG_INFO("    [Func]:%s; 收取LEN到CRCC成功!", kFunc);
    const uint16_t calc = CalcCRC16(frame, static_cast<uint16_t>(len + 3));
    const uint16_t parsed = static_cast<uint16_t>((frame[len + 3] << 8) | frame[len + 4]);
    if (calc != parsed) {
        VT_LOG_ERROR("[Func]:%s CRC checking fail usCRCCalout:%u != usCRCParse:%u.", kFunc, calc, parsed);
        vtlog.SetResult(kCrcFail);
        return MagLogResult(kCrcFail, nullptr);
    }
    VT_LOG_INFO("    [Func]:%s; CRC校验成功!", kFunc);
    if (*length < len + 5) {
        VT_LOG_ERROR("[Func]:%s buffer size is too small unBufSize:%u < actDataSize:%u.", kFunc, *length, len + 5);
        vtlog.SetResult(kBufTooSmall);
        return MagLogResult(kBufTooSmall, nullptr);
    }
    std::memcpy(buffer, frame, len + 5);
    *length = len + 5;
    vtlog.SetResult(0u);
    return 0;
}

uint32_t SendCmdAndRecvResp(const uint8_t* cmd, uint32_t cmdLen, uint8_t* resp, uint32_t* respLen,
                            uint32_t* errCode, ACTMagSwipeFn swipe) {
    static const char* kFunc = "SendCmdAndRecvResp";
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, kFunc);
    ACTMagSendFn send = State().send.load();
    ACTMagRecvFn recv = State().recv.load();
    if (!cmd || !send || !recv || !resp || !respLen || !errCode) {
        VT_LOG_ERROR("[Func]:%s pCmd:%p SendData:%p RecvData:%p pResp:%p pUnLen:%p pUnErrCode:%p .\n", kFunc,
                     static_cast<const void*>(cmd), reinterpret_cast<void*>(send), reinterpret_cast<void*>(recv),
                     static_cast<void*>(resp), static_cast<void*>(respLen), static_cast<void*>(errCode));
        vtlog.SetResult(kNullPointer);
        return MagLogResult(kNullPointer, nullptr);
    }
    if (cmdLen == 0) {
        VT_LOG_ERROR("[Func]:%s there is invalid params.", kFunc);
        vtlog.SetResult(kInvalidParam);
        return MagLogResult(kInvalidParam, nullptr);
    }
    *respLen = 0;
    uint32_t ackFails = 0, naks = 0, recvFails = 0, budget = kOddByteBudget;
    uint8_t answer[kAnswerBuffer] = {};
    uint32_t answerLen = 0;
    uint32_t rc = 0;
    for (;;) {
        rc = send(cmd, cmdLen, 0);
        if (rc != 0) {
            VT_LOG_ERROR("    [Func]:%s [Call]:%s fail and count:%d.", kFunc, "SendData", 1);
            vtlog.SetResult(rc);
            return MagLogResult(rc, nullptr);
        }
        uint8_t ctl = 0;
        uint32_t n = 1;
        if (PollData(&ctl, &n, 300) != 0) {
            ++ackFails;
            VT_LOG_ERROR("    [Func]:%s [Call]:%s fail and count:%d.", kFunc, "PollData", static_cast<int>(ackFails));
            if (ackFails >= kAckRecvFailMax) {
                VT_LOG_ERROR("[Func]:%s ucAckFailCount:%u >= ACK_RECV_FAIL_MAX:%u .", kFunc, ackFails,
                             kAckRecvFailMax);
                rc = kAckTimeout;
                break;
            }
            continue;
        }
        if (ctl == ACT_NAK) {
            ++naks;
            VT_LOG_INFO("    [Func]:%s; 收取NAK成功, NAK为:[%02x]", kFunc, ctl);
            if (naks >= kNakRecvMax) {
                VT_LOG_ERROR("[Func]:%s ucNakCount:%u >= NAK_RECV_MAX:%u .", kFunc, naks, kNakRecvMax);
                rc = kNakTimeout;
                break;
            }
            continue;
        }
        if (ctl != ACT_ACK) {
            VT_LOG_ERROR("     [Func]:%s; 收取的不是ACK又不是NAK, 开始重试, recvBuf:[%02x]", kFunc, ctl);
            if (--budget == 0) {
                rc = MagLogResult(kNeitherAckNorNak, "应答的不是ACK或者NAK");
                vtlog.SetResult(rc);
                return rc;
            }
            VTSleep(50);
            continue;
        }
        VT_LOG_INFO("    [Func]:%s; 收取ACK成功, ACK为:[%02x]", kFunc, ctl);
        if (swipe) {
            VT_LOG_INFO("    [Func]:%s; 开始刷卡", kFunc);
            VTSleep(100);
            if (swipe() != 0) {
                VT_LOG_ERROR("[Func]:%s [Call]:%s fail", kFunc, "fnSwipe");
                rc = kSwipeFail;
                break;
            }
        }
        answerLen = sizeof(answer);
        rc = RecvResp(answer, &answerLen);
        if (rc != 0) {
            ++recvFails;
            VT_LOG_ERROR("    [Func]:%s [Call]:%s fail and count:%d.", kFunc, "RecvResp", static_cast<int>(recvFails));
            if (recvFails >= kRespRecvFailMax) break;
            continue;
        }
        const uint8_t ack = ACT_ACK;
        rc = send(&ack, 1, 0);
        if (rc != 0) {
            VT_LOG_ERROR("[Func]:%s [Call]:%s fail unRet:%u.", kFunc, "SendData", rc);
            break;
        }
        const uint32_t len = (static_cast<uint32_t>(answer[1]) << 8) | answer[2];
        const uint8_t kind = answer[3];
        if (kind == 'P' || kind == 'p') {
            const uint32_t dataLen = len > 5 ? len - 5 : 0;
            if (dataLen) std::memcpy(resp, answer + 8, dataLen);
            *respLen = dataLen;
        } else if (kind == 'N' || kind == 'n') {
            // The code's two characters in memory order; a short answer has none.
            uint16_t code = 0;
            if (len >= 5) code = static_cast<uint16_t>(answer[6] | (answer[7] << 8));
            std::memcpy(errCode, &code, sizeof(code));
            rc = kCmdFail;
            VT_LOG_ERROR("[Func]:%s CMD execute fail ErrCode:%u. Ret:%d", kFunc, static_cast<unsigned>(code),
                         static_cast<int>(rc));
        }
        break;
    }
    vtlog.SetResult(rc);
    return MagLogResult(rc, nullptr);
}

uint32_t ACTMagReadTracksData(uint32_t tracks, MagTracksData* data, uint32_t* errCode) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "MagReadTracksData", VT_ARG(tracks));
    std::lock_guard<std::mutex> lock(State().operation);
    const uint32_t rc = ReadLocked(tracks, data, errCode);
    vtlog.SetResult(rc);
    return rc;
}

uint32_t ACTMagWriteTracksData(uint32_t tracks, MagTracksData* data, uint32_t* errCode) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "ACTMagWriteTracksData", VT_ARG(tracks));
    std::lock_guard<std::mutex> lock(State().operation);
    const uint32_t rc = WriteLocked(tracks, data, errCode);
    vtlog.SetResult(rc);
    return rc;
}

uint32_t ACTWriteTrackOpt(uint8_t mode, uint32_t* errCode) {
    static const char* kFunc = "ACTWriteTrackOpt";
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, kFunc, VT_ARG(mode));
    std::lock_guard<std::mutex> lock(State().operation);
    if (!errCode) return MagLogResult(kNullPointer, nullptr);
    VT_LOG_INFO("    [Func]:%s; 清空RS缓存", kFunc);
    uint32_t rc = ClearRSBuffLocked();
    if (rc != 0) {
        VT_LOG_ERROR("[Func]:%s [Call]:%s fail.\n", kFunc, "ACTClearRSBuff");
        vtlog.SetResult(rc);
        return MagLogResult(rc, nullptr);
    }
    uint8_t resp[ACT_ANSWER_LEN_MAX + 8] = {};
    uint32_t respLen = 0;
    rc = Exchange(kFunc, '6', '6', nullptr, 0, resp, &respLen, errCode, false,
                  "    [Func]:%s; 开始清空缓存, cmd:[%s]");
    if (rc != 0) {
        VT_LOG_ERROR("[Func]:%s [Call]:%s fail.\n", kFunc, "66");
        vtlog.SetResult(rc);
        return MagLogResult(rc, nullptr);
    }
    // Modes other than 0 and 1 send zero bytes in place of the characters.
    const bool known = mode <= 1;
    uint8_t frame[ACT_FRAME_MAX] = {};
    uint32_t frameLen = 0;
    PackData_Ex(frame, &frameLen, known ? '7' : 0, known ? '0' : 0, known ? static_cast<uint8_t>('0' + mode) : 0);
    VT_LOG_INFO("    [Func]:%s; 开始设置高低抗, cmd:[%s]", kFunc, BinToHexStr(frame, frameLen).c_str());
    rc = SendCmdAndRecvResp(frame, frameLen, resp, &respLen, errCode, nullptr);
    if (rc != 0) VT_LOG_ERROR("[Func]:%s [Call]:%s fail.\n", kFunc, "70");
    vtlog.SetResult(rc);
    return MagLogResult(rc, nullptr);
}

int32_t ACTGetErr_CDMessage(uint16_t code, char* text, uint32_t capacity) {
    const char c0 = static_cast<char>(code & 0xFF);
    const char c1 = static_cast<char>(code >> 8);
    for (const ErrText& e : kErrTexts) {
        if (e.code[0] != c0 || e.code[1] != c1) continue;
        const char* src = ACTGetLanguage() == 0 ? e.zh : e.en;
        const size_t n = strnlen(src, 1023);
        // The table is UTF-8 already; a text that is not would need the
        // code-page conversion, which has no entry here to apply to.
        if (!IsUtf8(reinterpret_cast<const unsigned char*>(src), n)) {
            VT_LOG_ERROR("Failed to call 'GB2312ToUtf8' function, RtnCode: %d", -1);
            return -1;
        }
        if (text) std::memcpy(text, src, n < capacity ? n : capacity);
        return 1;
    }
    return 0;
}

}  // namespace vtpq5x
