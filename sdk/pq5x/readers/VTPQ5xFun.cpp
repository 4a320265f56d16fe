#define VT_LOG_SOURCE "VTPQ5xFun"
#include "readers/VTPQ5xFun.h"

#include <sys/time.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <random>
#include <vector>

#include "readers/CardReader.h"
#include "readers/ReaderTransport.h"
#include "readers/VTNetReader.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTClock.h"
#include "runtime/VTLog.h"
#include "runtime/VTThreadParam.h"

namespace vtpq5x {

namespace {

constexpr VTRESULT kNullPoint = VTMakeResult(100);
constexpr VTRESULT kOutOfRange = VTMakeResult(103);
constexpr VTRESULT kInvalid = VTMakeResult(110);
constexpr VTRESULT kNoSuchFunction = VTMakeResult(202);
constexpr VTRESULT kNotSupported = VTMakeResult(10703);
constexpr VTRESULT kNoThread = VTMakeResult(10306);
constexpr VTRESULT kHandleNull = VTMakeResult(10802);
constexpr VTRESULT kModuleNull = VTMakeResult(10803);

const char* VendorName(char vendor) {
    switch (vendor) {
        case 0: return "DECARD";
        case 1: return "ACT";
        case 2: return "ELYCTIS";
        default: return nullptr;
    }
}

bool NetReaderEnabled() { return g_commData && g_commData->m_prtTcpPortEx >= 1; }

// The thread's context with a printer selected (the only open one when it
// has none).
VTRESULT ThreadWithPrinter(CThreadParam** out) {
    CThreadParam* thread = GetTlsThreadParam(0);
    if (!thread) {
        VT_LOG_ERROR_CODE("The 'GetTlsThreadParam' function return null", kNoThread);
        return kNoThread;
    }
    if (thread->m_strPrtName.empty()) {
        auto check = VTGetReaderTransport().checkThreadPrinter;
        const VTRESULT r = check ? check("") : kNotSupported;
        if (r != 0) {
            VT_LOG_ERROR_CODE("Failed to call 'IsPrtConnection'!", r);
            return r;
        }
    }
    *out = thread;
    return 0;
}

VTRESULT FindForOperation(const char* key, VTReaderContext** ctx, std::shared_ptr<VTReaderContext>* lease) {
    if (!key) {
        VT_LOG_ERROR_CODE("The incoming pointer of pSzKey is null.", kNullPoint);
        return kNullPoint;
    }
    *lease = FindCardReaderHandle(key);
    *ctx = lease->get();
    if (!*ctx) {
        VT_LOG_ERROR_CODE("CardReader handle is null!", kHandleNull);
        return kHandleNull;
    }
    return 0;
}

VTRESULT MagReaderType(const char* key, VTReaderContext** ctx, int32_t* type,
                       std::shared_ptr<VTReaderContext>* lease) {
    VTRESULT r = FindForOperation(key, ctx, lease);
    if (r != 0) return r;
    r = VTGetCardReaderType(*ctx, type);
    if (r != 0) VT_LOG_ERROR_CODE("Failed to get card reader type!", r);
    return r;
}

std::mt19937& KeyGenerator() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

}  // namespace

VTReaderTransport& VTGetReaderTransport() {
    static VTReaderTransport transport;
    return transport;
}

// ---- registries

VTRESULT GetCardReaderModuleHandle(const char* sVendor, VTReaderModule** module) {
    VT_LOG_DEBUG("GetCardReaderModuleHandle()");
    if (!sVendor) {
        // The caller reports the missing module.
        VT_LOG_ERROR("sVendor is NULL");
        return 0;
    }
    if (!g_commData) {
        VT_LOG_ERROR("Handle of g_commData is null, RtnCode:%lld", static_cast<long long>(kNullPoint));
        return kNullPoint;
    }
    VTMutexLock lock(g_commData->m_readerModuleLock);
    const char* dll = nullptr;
    const void* extra = nullptr;
    static const ACTMagIO kMagIO{MagSendData, MagRecvData, MagSwipe};
    if (std::strcmp(sVendor, "DECARD") == 0) {
        auto it = g_commData->m_readerModules.find("DECARD");
        if (it != g_commData->m_readerModules.end() && it->second) {
            *module = it->second;
            return 0;
        }
        dll = "dcrf32.dll";
    } else if (std::strcmp(sVendor, "ACT") == 0) {
        extra = &kMagIO;
        dll = "";
    } else if (std::strcmp(sVendor, "ELYCTIS") != 0) {
        VT_LOG_ERROR("Vendor Out of range");
    }
    VTReaderModule* loaded = nullptr;
    const VTRESULT r = VTLoadReaderModule(sVendor, dll, &loaded, extra);
    if (r != 0) {
        VT_LOG_ERROR("Fail to create Reader Module, RtnCode:%lld", static_cast<long long>(r));
        return r;
    }
    // Modules of one open ("ACT", "ELYCTIS") are kept under a name of
    // their own, so library clean-up frees every one of them.
    std::string name = sVendor;
    if (name != "DECARD") name += "#" + std::to_string(reinterpret_cast<uintptr_t>(loaded));
    g_commData->m_readerModules.emplace(name, loaded);
    *module = loaded;
    return 0;
}

static VTRESULT GetCardReaderHandle(char connMode, char beep, VTReaderContext** out, const char* vendor,
                                    const char* devDesc) {
    VT_LOG_DEBUG("GetCardReaderHandle()");
    if (!vendor) {
        VT_LOG_ERROR_CODE("sVendor is NULL", kNullPoint);
        return kNullPoint;
    }
    VTReaderModule* module = nullptr;
    VTRESULT r = GetCardReaderModuleHandle(vendor, &module);
    if (r != 0) {
        VT_LOG_ERROR("Failed to call 'GetCardReaderModuleHandle', RtnCode:%lld", static_cast<long long>(r));
        return r;
    }
    if (!module) {
        VT_LOG_ERROR_CODE("Handle of ReaderModuleHandle is null", kModuleNull);
        return kModuleNull;
    }
    VTReaderContext* ctx = nullptr;
    r = VTCreateCardReader(module, &ctx);
    if (r != 0 || !ctx) {
        // No context with no failure: the caller reports the missing reader.
        VT_LOG_ERROR("Handle of ReaderHandle is null. RtnCode:%lld", static_cast<long long>(r));
        return r;
    }
    VTSetConnMode(ctx, connMode);
    const uint8_t option = static_cast<uint8_t>(beep);
    VTSetReaderConfigure(ctx, &option);
    r = VTOpenCardReader(ctx, devDesc);
    if (r != 0) {
        VTCloseCardReader(ctx);
        VTDestroyCardReader(ctx);
        VT_LOG_ERROR("Failed to open card reader. RtnCode:%lld", static_cast<long long>(r));
        return r;
    }
    *out = ctx;
    return 0;
}

std::string MakeCardReaderHandleKey() {
    std::string key;
    for (int i = 0; i < 6; ++i) key += std::to_string(KeyGenerator()() % 10);
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    struct tm local;
    localtime_r(&tv.tv_sec, &local);
    char tail[32];
    std::snprintf(tail, sizeof tail, "%d%d", local.tm_sec, static_cast<int>(tv.tv_usec / 1000));
    return key + tail;
}

std::shared_ptr<VTReaderContext> FindCardReaderHandle(const char* pSzKey) {
    if (!pSzKey) {
        VT_LOG_ERROR("The incoming pointer of pSzKey is null");
        return nullptr;
    }
    if (!g_commData) return nullptr;
    VTMutexLock lock(g_commData->m_readerHandleLock);
    if (g_commData->m_readerHandles.empty()) {
        VT_LOG_ERROR("VTCardReaderHandle Container is empty");
        return nullptr;
    }
    auto it = g_commData->m_readerHandles.find(pSzKey);
    if (it == g_commData->m_readerHandles.end()) {
        VT_LOG_ERROR("Can not find handle. Padd in card reader Key is %s", pSzKey);
        return nullptr;
    }
    return it->second;
}

// ---- operations

VTRESULT OpenCardReader(char cVendor, char cConnMode, char cIsOpenBeep, const char* pSzCustomInfo, char* pSzKey) {
    VT_LOG_DEBUG("OpenCardReader()");
    if (!pSzKey) {
        VT_LOG_ERROR_CODE("The incoming pointer of pSzKey is null.", kNullPoint);
        return kNullPoint;
    }
    if (!g_commData) {
        VT_LOG_ERROR_CODE("The incoming pointer of g_commData is null.", kNullPoint);
        return kNullPoint;
    }
    if (NetReaderEnabled()) {
        const int64_t r = Marigold_TCP_RW_Open(cVendor, cConnMode, cIsOpenBeep, pSzCustomInfo, pSzKey);
        if (r >= 0) return static_cast<VTRESULT>(r);
    }
    const char* vendor = VendorName(cVendor);
    if (!vendor) {
        // An unknown vendor opens nothing and says so.
        VT_LOG_ERROR_CODE("Vendor Out of range", kInvalid);
        return kInvalid;
    }
    VTReaderContext* ctx = nullptr;
    const VTRESULT r = GetCardReaderHandle(cConnMode, cIsOpenBeep, &ctx, vendor, pSzCustomInfo);
    if (r != 0) {
        VT_LOG_ERROR("Failed to call 'GetCardReaderHandle', Vendor:%d, RtnCode:%lld", static_cast<int>(cVendor),
                     static_cast<long long>(r));
        return r;
    }
    if (!ctx) {
        VT_LOG_ERROR_CODE("open card reader error", kHandleNull);
        return kHandleNull;
    }
    if (cVendor == 1) VTMagCardSetLanguage(ctx, g_commData->m_language.load());
    std::string key;
    {
        // Keys are drawn until one is free: two opens in one millisecond
        // must not share a reader.
        VTMutexLock lock(g_commData->m_readerHandleLock);
        do {
            key = MakeCardReaderHandleKey();
        } while (g_commData->m_readerHandles.count(key));
        g_commData->m_readerHandles.emplace(key, std::shared_ptr<VTReaderContext>(ctx, [](VTReaderContext* c) {
                                                VTCloseCardReader(c);
                                                VTDestroyCardReader(c);
                                            }));
    }
    std::memcpy(pSzKey, key.data(), key.size());
    return 0;
}

VTRESULT CloseCardReader(char* pSzKey) {
    VT_LOG_DEBUG("CloseCardReader()");
    if (!pSzKey) {
        VT_LOG_ERROR_CODE("The incoming pointer of pSzKey is null.", kNullPoint);
        return kNullPoint;
    }
    if (!g_commData) {
        VT_LOG_ERROR_CODE("The incoming pointer of g_commData is null.", kNullPoint);
        return kNullPoint;
    }
    if (NetReaderEnabled()) {
        const int64_t r = Marigold_TCP_RW_Close(pSzKey);
        if (r >= 0) return static_cast<VTRESULT>(r);
    }
    // Removed first, under the lock: only the caller that removed the key
    // closes its reader, so two closes never free one context twice.
    std::shared_ptr<VTReaderContext> ctx;
    {
        VTMutexLock lock(g_commData->m_readerHandleLock);
        auto it = g_commData->m_readerHandles.find(pSzKey);
        if (it != g_commData->m_readerHandles.end()) {
            ctx = std::move(it->second);
            g_commData->m_readerHandles.erase(it);
        }
    }
    // The reader closes here, or when the last call still using it returns.
    ctx.reset();
    return 0;
}

#define VT_READER_OP(NAME, NET_CALL, FACADE_CALL, FAIL_TEXT)                         \
    VT_LOG_DEBUG(NAME "()");                                                          \
    if (!pSzKey) {                                                                    \
        VT_LOG_ERROR_CODE("The incoming pointer of pSzKey is null.", kNullPoint);     \
        return kNullPoint;                                                            \
    }                                                                                 \
    if (NetReaderEnabled()) {                                                         \
        const int64_t net = NET_CALL;                                                 \
        if (net >= 0) return static_cast<VTRESULT>(net);                              \
    }                                                                                 \
    const std::shared_ptr<VTReaderContext> lease = FindCardReaderHandle(pSzKey);      \
    VTReaderContext* ctx = lease.get();                                               \
    if (!ctx) {                                                                       \
        VT_LOG_ERROR_CODE("CardReader handle is null!", kHandleNull);                 \
        return kHandleNull;                                                           \
    }                                                                                 \
    const VTRESULT r = FACADE_CALL;                                                   \
    if (r != 0) {                                                                     \
        VT_LOG_ERROR_CODE(FAIL_TEXT, r);                                              \
        return r;                                                                     \
    }                                                                                 \
    return 0;

VTRESULT CardReaderFindCard(char* pSzKey, int iMode, int iIsStrHex, unsigned char ucSlotNum, unsigned char ucCardtype,
                            char* pSnr, unsigned int* pUiSnrLen) {
    VT_READER_OP("CardReaderFindCard",
                 Marigold_TCP_RW_FindCard(pSzKey, iMode, iIsStrHex, ucSlotNum, ucCardtype, pSnr, pUiSnrLen),
                 VTFindCard(ctx, iMode, iIsStrHex, ucSlotNum, ucCardtype, pSnr, pUiSnrLen), "Call FindCard failed!")
}

VTRESULT CardReaderResetCPUCard(char* pSzKey, int iIsStrHex, unsigned char ucCardtype, char* pResetInfo,
                                unsigned char* pUcResetInfolen) {
    VT_READER_OP("CardReaderResetCPUCard",
                 Marigold_TCP_RW_CPU_Reset(pSzKey, iIsStrHex, ucCardtype, pResetInfo, pUcResetInfolen),
                 VTCPUResetUserCard(ctx, iIsStrHex, ucCardtype, pResetInfo, pUcResetInfolen),
                 "Call CPUResetUserCard failed!")
}

VTRESULT CardReaderCPUExecuteAPDU(char* pSzKey, int iIsStrHex, unsigned char ucCardtype, unsigned char* pUcSAPDU,
                                  unsigned int uiSAPDULen, unsigned char* pUcRAPDU, unsigned int* pUiRAPDULen) {
    VT_READER_OP(
        "CardReaderCPUExecuteAPDU",
        Marigold_TCP_RW_CPU_APDU(pSzKey, iIsStrHex, ucCardtype, pUcSAPDU, uiSAPDULen, pUcRAPDU, pUiRAPDULen),
        VTCPUExecuteAPDU(ctx, iIsStrHex, ucCardtype, pUcSAPDU, uiSAPDULen, pUcRAPDU, pUiRAPDULen),
        "Call CPUExecuteAPDU failed!")
}

VTRESULT CardReaderM1CardVerify(char* pSzKey, int iIsStrHex, unsigned char ucPwdType, unsigned char ucAddr,
                                unsigned char* pSzPassbuff) {
    VT_READER_OP("CardReaderM1CardVerify",
                 Marigold_TCP_RW_M1_Verify(pSzKey, iIsStrHex, ucPwdType, ucAddr, pSzPassbuff),
                 VTM1CardVerify(ctx, iIsStrHex, ucPwdType, ucAddr, pSzPassbuff), "Call M1VerifyCard failed!")
}

VTRESULT CardReaderM1CardRead(char* pSzKey, int iIsStrHex, unsigned char ucAddr, char* pSzData) {
    VT_READER_OP("CardReaderM1CardRead", Marigold_TCP_RW_M1_Read(pSzKey, iIsStrHex, ucAddr, pSzData),
                 VTM1CardRead(ctx, iIsStrHex, ucAddr, pSzData), "Call M1CardRead failed!")
}

VTRESULT CardReaderM1CardWrite(char* pSzKey, int iIsStrHex, unsigned char ucAddr, const char* pSzData) {
    VT_READER_OP("CardReaderM1CardWrite", Marigold_TCP_RW_M1_Write(pSzKey, iIsStrHex, ucAddr, pSzData),
                 VTM1CardWrite(ctx, iIsStrHex, ucAddr, pSzData), "Call M1CardWrite failed!")
}

#undef VT_READER_OP

VTRESULT CardReaderMAGCardRead(char* pSzKey, unsigned char ucTimeout, unsigned char* pTrack1Data,
                               unsigned int* pTrack1Len, unsigned char* pTrack2Data, unsigned int* pTrack2Len,
                               unsigned char* pTrack3Data, unsigned int* pTrack3Len) {
    VT_LOG_DEBUG("CardReaderMAGCardRead()");
    VTReaderContext* ctx = nullptr;
    int32_t type = 0;
    std::shared_ptr<VTReaderContext> lease;
    VTRESULT r = MagReaderType(pSzKey, &ctx, &type, &lease);
    if (r != 0) return r;
    if (type == VT_READER_DCRF32) {
        r = VTMAGCardRead(ctx, ucTimeout, pTrack1Data, pTrack1Len, pTrack2Data, pTrack2Len, pTrack3Data, pTrack3Len);
        if (r != 0) VT_LOG_ERROR_CODE("Call MAGCardRead failed!", r);
        return r;
    }
    if (type == VT_READER_ACTMAG) {
        CThreadParam* thread = nullptr;
        r = ThreadWithPrinter(&thread);
        if (r != 0) return r;
        auto flow = VTGetReaderTransport().magReadTracks;
        r = flow ? flow(thread, ctx, ucTimeout, pTrack1Data, pTrack1Len, pTrack2Data, pTrack2Len, pTrack3Data,
                        pTrack3Len, -1)
                 : kNotSupported;
        if (r != 0) VT_LOG_ERROR_CODE("Failed to call 'FuncMagReadTracksData'!", r);
        return r;
    }
    // A PC/SC reader has no stripe head: say so instead of reading nothing.
    VT_LOG_ERROR_CODE("The card reader has no magnetic stripe function", kNoSuchFunction);
    return kNoSuchFunction;
}

VTRESULT CardReaderMAGCardWrite(char* pSzKey, unsigned char ucTimeout, unsigned char* pTrack1Data,
                                unsigned int uiTrack1Len, unsigned char* pTrack2Data, unsigned int uiTrack2Len,
                                unsigned char* pTrack3Data, unsigned int uiTrack3Len) {
    VT_LOG_DEBUG("CardReaderMAGCardWrite()");
    VTReaderContext* ctx = nullptr;
    int32_t type = 0;
    std::shared_ptr<VTReaderContext> lease;
    VTRESULT r = MagReaderType(pSzKey, &ctx, &type, &lease);
    if (r != 0) return r;
    if (type == VT_READER_DCRF32) {
        uint32_t l1 = uiTrack1Len, l2 = uiTrack2Len, l3 = uiTrack3Len;
        r = VTMAGCardWrite(ctx, ucTimeout, pTrack1Data, &l1, pTrack2Data, &l2, pTrack3Data, &l3);
        if (r != 0) VT_LOG_ERROR_CODE("Call MAGCardWrite failed!", r);
        return r;
    }
    if (type == VT_READER_ACTMAG) {
        CThreadParam* thread = nullptr;
        r = ThreadWithPrinter(&thread);
        if (r != 0) return r;
        auto flow = VTGetReaderTransport().magWriteTracks;
        r = flow ? flow(thread, ctx, ucTimeout, pTrack1Data, uiTrack1Len, pTrack2Data, uiTrack2Len, pTrack3Data,
                        uiTrack3Len)
                 : kNotSupported;
        if (r != 0) VT_LOG_ERROR_CODE("Call FuncMagWriteTracksData failed!", r);
        return r;
    }
    VT_LOG_ERROR_CODE("The card reader has no magnetic stripe function", kNoSuchFunction);
    return kNoSuchFunction;
}

VTRESULT CardReaderMAGCardSettings(char* pSzKey, unsigned char ucMode) {
    VT_LOG_DEBUG("CardReaderMAGCardSettings()");
    VTReaderContext* ctx = nullptr;
    int32_t type = 0;
    std::shared_ptr<VTReaderContext> lease;
    VTRESULT r = MagReaderType(pSzKey, &ctx, &type, &lease);
    if (r != 0) return r;
    if (type != VT_READER_ACTMAG) return 0;
    CThreadParam* thread = nullptr;
    r = ThreadWithPrinter(&thread);
    if (r != 0) return r;
    if (ucMode > 1) {
        VT_LOG_ERROR_CODE("The 'ucMode' parameter is out of range", kOutOfRange);
        return kOutOfRange;
    }
    thread->m_magMode = ucMode;
    return 0;
}

// ---- the magnetic channel through printer commands

uint32_t MagSendData(const uint8_t* data, uint32_t count, int32_t) {
    CThreadParam* thread = GetTlsThreadParam(0);
    if (!thread) {
        VT_LOG_ERROR_CODE("The 'GetTlsThreadParam' function return null", kNoThread);
        return VTResultCode(kNoThread);
    }
    auto send = VTGetReaderTransport().sendCommand;
    const VTRESULT r = send ? send(thread, "MagCardWrite", "SendData", data, count, nullptr, nullptr) : kNotSupported;
    if (r != 0) {
        VT_LOG_ERROR_CODE("Failed to call 'FunGenerateCmdSendToPrt' function", VTMakeResult(VTResultCode(r)));
        return VTResultCode(r);
    }
    return 0;
}

uint32_t MagRecvData(uint8_t* buffer, uint32_t* count, uint32_t) {
    if (!buffer || !count) {
        VT_LOG_ERROR_CODE("The pointer of 'pBuf' is null", kNullPoint);
        return VTResultCode(kNullPoint);
    }
    CThreadParam* thread = GetTlsThreadParam(0);
    if (!thread) {
        VT_LOG_ERROR_CODE("The 'GetTlsThreadParam' function return null", kNoThread);
        return VTResultCode(kNoThread);
    }
    const uint32_t wanted = *count;
    uint8_t field[4];
    std::memcpy(field, &wanted, sizeof field);  // host byte order
    std::vector<uint8_t> answer;
    auto send = VTGetReaderTransport().sendCommand;
    const VTRESULT r =
        send ? send(thread, "MagCardRead", "RecvLen", field, sizeof field, "RecvData", &answer) : kNotSupported;
    if (r != 0) {
        VT_LOG_ERROR_CODE("Failed to call 'GenerateCmdSendToPrtAndParseCustomData' function",
                          VTMakeResult(VTResultCode(r)));
        return VTResultCode(r);
    }
    // Nothing delivered is a count of 0: the module's poll counts on it.
    const uint32_t n = answer.size() < wanted ? static_cast<uint32_t>(answer.size()) : wanted;
    if (n) std::memcpy(buffer, answer.data(), n);
    *count = n;
    return 0;
}

uint32_t MagSwipe() {
    CThreadParam* thread = GetTlsThreadParam(0);
    if (!thread) {
        VT_LOG_ERROR_CODE("The 'GetTlsThreadParam' function return null", kNoThread);
        return VTResultCode(kNoThread);
    }
    auto move = VTGetReaderTransport().moveCard;
    const VTRESULT r = move ? move(thread, 6, 1, 30000, 0) : kNotSupported;
    if (r != 0) {
        VT_LOG_ERROR_CODE("Failed to call 'FunMoveCard' function", VTMakeResult(VTResultCode(r)));
        return VTResultCode(r);
    }
    return 0;
}

// ---- installation

namespace {
VTRESULT HookLoad(const char* vendor, const char* file, VTReaderModule** out) {
    return VTLoadReaderModule(vendor, file, out, nullptr);
}

// The built-in reader takes a card in with mode 2 and gives it back with
// mode 1, trying five times either way.
VTRESULT HookInject(VTReaderContext* ctx) { return VTInjectCardReader(ctx, 5, 2); }
VTRESULT HookEject(VTReaderContext* ctx) { return VTEjectCardReader(ctx, 5, 1); }

// Runtime's record and the encoder's carry the same fields in the same
// order; copying field by field keeps them free to differ in layout.
void ToModuleRecord(const VTMagTrackRecord& in, MagTracksData* out) {
    uint8_t* data[3] = {out->track1, out->track2, out->track3};
    uint16_t* len[3] = {&out->track1Len, &out->track2Len, &out->track3Len};
    uint32_t* err[3] = {&out->track1Err, &out->track2Err, &out->track3Err};
    for (int i = 0; i < 3; ++i) {
        std::memcpy(data[i], in.data[i], ACT_TRACK_MAX);
        *len[i] = in.length[i];
        *err[i] = in.status[i];
    }
}

void FromModuleRecord(const MagTracksData& in, VTMagTrackRecord* out) {
    const uint8_t* data[3] = {in.track1, in.track2, in.track3};
    const uint16_t len[3] = {in.track1Len, in.track2Len, in.track3Len};
    const uint32_t err[3] = {in.track1Err, in.track2Err, in.track3Err};
    for (int i = 0; i < 3; ++i) {
        std::memcpy(out->data[i], data[i], sizeof out->data[i]);
        out->length[i] = len[i];
        out->status[i] = err[i];
    }
}

static_assert(sizeof(VTMagTrackRecord::data[0]) == ACT_TRACK_MAX, "track buffers differ in size");

using TrackRecordOp = VTRESULT (*)(VTReaderContext*, uint32_t, uint8_t*, uint32_t*, uint32_t);

// Both directions copy the whole record back: a read fills data and
// lengths, a write leaves the encoder's per-track status.
VTRESULT MagThroughRecord(TrackRecordOp op, VTReaderContext* ctx, uint8_t mask, VTMagTrackRecord* record,
                          uint32_t* error, uint8_t timeout) {
    if (!record) return kNullPoint;
    MagTracksData tracks{};
    ToModuleRecord(*record, &tracks);
    uint32_t localError = 0;
    const VTRESULT r = op(ctx, mask, reinterpret_cast<uint8_t*>(&tracks), error ? error : &localError, timeout);
    FromModuleRecord(tracks, record);
    return r;
}

VTRESULT HookMagRead(VTReaderContext* ctx, uint8_t mask, VTMagTrackRecord* record, uint32_t* error,
                     uint8_t timeout) {
    TrackRecordOp op = VTMAGCardRead;
    return MagThroughRecord(op, ctx, mask, record, error, timeout);
}

VTRESULT HookMagWrite(VTReaderContext* ctx, uint8_t mask, VTMagTrackRecord* record, uint32_t* error,
                      uint8_t timeout) {
    TrackRecordOp op = VTMAGCardWrite;
    return MagThroughRecord(op, ctx, mask, record, error, timeout);
}

VTRESULT HookMagSettings(VTReaderContext* ctx, uint8_t mode, uint8_t timeout) {
    return VTMagCardSettings(ctx, mode, timeout);
}
}  // namespace

void VTInstallReaderHooks(CPrtFunCommData* data) {
    if (!data) return;
    VTReaderHooks& h = data->m_readerHooks;
    h.loadReaderModule = HookLoad;
    h.freeReaderModule = VTFreeReaderModule;
    h.createCardReader = VTCreateCardReader;
    h.setConnMode = VTSetConnMode;
    h.setReaderConfigure = VTSetReaderConfigure;
    h.openCardReader = VTOpenCardReader;
    h.closeCardReader = VTCloseCardReader;
    h.destroyCardReader = VTDestroyCardReader;
    h.haveCard = VTReaderHaveCard;
    h.injectCard = HookInject;
    h.ejectCard = HookEject;
    h.magRead = HookMagRead;
    h.magWrite = HookMagWrite;
    h.magSettings = HookMagSettings;
}

void VTCloseOpenReaders(CPrtFunCommData* data) {
    if (!data) return;
    std::map<std::string, std::shared_ptr<VTReaderContext>> open;
    {
        VTMutexLock lock(data->m_readerHandleLock);
        open.swap(data->m_readerHandles);
    }
    open.clear();
}

}  // namespace vtpq5x
