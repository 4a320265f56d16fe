// PC/SC reader back end over pcsc-lite: a dual reader seen as a contact
// and a contactless reader, picked by name. Every operation connects,
// exchanges and disconnects again.
#define VT_LOG_SOURCE "VTElyctis"
#include <PCSC/winscard.h>
#include <PCSC/wintypes.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "readers/ReaderBackends.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

namespace {

constexpr VTRESULT kNullPoint = VTMakeResult(100);
constexpr VTRESULT kAlloc = VTMakeResult(101);
constexpr VTRESULT kOutOfRange = VTMakeResult(103);
constexpr VTRESULT kHandleNull = VTMakeResult(106);
constexpr VTRESULT kSystem = VTMakeResult(109);
constexpr VTRESULT kHexToBin = VTMakeResult(204);

struct ModuleContext {
    SCARDCONTEXT context = 0;
};

class CElyReaderContext {
public:
    virtual ~CElyReaderContext() = default;
    SCARDCONTEXT context = 0;
    std::string contactReader;
    std::string contactlessReader;
    int32_t sector = 0;
};

void LogPcsc(const char* function, const char* call, LONG rv) {
    VTLogError(VT_LOG_SOURCE, function, __LINE__, "Failed to call '%s', RtnCode: %d, SysErrCode: %ld, SysErrMsg: %s",
               call, static_cast<int>(rv), static_cast<long>(rv), pcsc_stringify_error(rv));
}

VTRESULT Done(VTLogStackHelper& log, const char* function, VTRESULT r) {
    VTLogDebug(VT_LOG_SOURCE, function, __LINE__, "RtnCode:%lld", static_cast<long long>(r));
    log.SetResult(r);
    return r;
}

// One card connection for the length of an operation.
class Connection {
public:
    Connection(SCARDCONTEXT context, const std::string& reader, const char* function) : m_function(function) {
        DWORD protocol = 0;
        m_rv = SCardConnect(context, reader.c_str(), SCARD_SHARE_SHARED, SCARD_PROTOCOL_T0 | SCARD_PROTOCOL_T1,
                            &m_card, &protocol);
        if (m_rv != SCARD_S_SUCCESS) {
            LogPcsc(function, "SCardConnectA", m_rv);
            m_card = 0;
        }
        m_protocol = protocol;
    }
    ~Connection() {
        if (m_card) SCardDisconnect(m_card, SCARD_LEAVE_CARD);
    }
    bool Ok() const { return m_card != 0; }
    SCARDHANDLE Card() const { return m_card; }
    // The negotiated protocol's PCI: a T=0 card refuses T=1 framing and the
    // other way round.
    const SCARD_IO_REQUEST* Pci() const { return m_protocol == SCARD_PROTOCOL_T0 ? SCARD_PCI_T0 : SCARD_PCI_T1; }
    // Transmit; false (logged) when the call fails.
    bool Transmit(const std::vector<uint8_t>& cmd, std::vector<uint8_t>& answer, size_t capacity,
                  const char* what = "") {
        answer.assign(capacity, 0);
        DWORD len = static_cast<DWORD>(capacity);
        const LONG rv = SCardTransmit(m_card, Pci(), cmd.data(), static_cast<DWORD>(cmd.size()), nullptr,
                                      answer.data(), &len);
        if (rv != SCARD_S_SUCCESS) {
            VTLogError(VT_LOG_SOURCE, m_function, __LINE__,
                       "Failed to call 'SCardTransmit'%s, RtnCode: %d, SysErrCode: %ld, SysErrMsg: %s", what,
                       static_cast<int>(rv), static_cast<long>(rv), pcsc_stringify_error(rv));
            answer.clear();
            return false;
        }
        answer.resize(len);
        return true;
    }

private:
    const char* m_function;
    SCARDHANDLE m_card = 0;
    DWORD m_protocol = 0;
    LONG m_rv = 0;
};

// 0 when the answer ends with 90 00 (data gets what comes before), 1 when
// it does not, 2 when it is empty.
int CheckCmdError(const std::string& answerHex, std::string* data) {
    if (answerHex.empty()) {
        VT_LOG_ERROR("The string of 'strRecvCmd' is empty");
        return 2;
    }
    if (answerHex.size() < 4 || answerHex.compare(answerHex.size() - 4, 4, "9000") != 0) {
        // The answer may carry card data: only its status is logged.
        VT_LOG_ERROR("Apdu command failed, Command: %s", answerHex.substr(answerHex.size() >= 4 ? answerHex.size() - 4 : 0).c_str());
        return 1;
    }
    if (data) *data = answerHex.substr(0, answerHex.size() - 4);
    return 0;
}

std::string HexOf(const std::vector<uint8_t>& b) {
    return VTBinToHexStr(b.data(), static_cast<int32_t>(b.size()));
}

const std::string& ReaderFor(const CElyReaderContext* r, uint8_t cardType) {
    return cardType == 1 ? r->contactReader : r->contactlessReader;
}

// An answer longer than the caller's buffer is refused as PC/SC refuses it
// when handed that buffer: never cut and reported as read.
VTRESULT LongerThanBuffer(const char* function, const char* call) {
    LogPcsc(function, call, SCARD_E_INSUFFICIENT_BUFFER);
    return kSystem;
}

// False, with the converter's code logged, when the text is no hex.
bool HexToBytes(const char* text, std::vector<uint8_t>& out) {
    int32_t cap = static_cast<int32_t>(std::strlen(text) / 2 + 1);
    out.assign(static_cast<size_t>(cap), 0);
    const int32_t n = VTHexStrToBin(text, out.data(), &cap);
    if (n < 0) {
        VT_LOG_ERROR("Failed to call 'VTHexStrToBin', RtnCode: %d", static_cast<int>(n));
        return false;
    }
    out.resize(static_cast<size_t>(n));
    return true;
}

}  // namespace

VTRESULT Ely_InitReaderContext(void** ctx) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "Ely_InitReaderContext");
    if (!ctx) return Done(vtlog, "Ely_InitReaderContext", kNullPoint);
    auto module = std::unique_ptr<ModuleContext>(new (std::nothrow) ModuleContext);
    if (!module) return Done(vtlog, "Ely_InitReaderContext", kAlloc);
    const LONG rv = SCardEstablishContext(SCARD_SCOPE_USER, nullptr, nullptr, &module->context);
    if (rv != SCARD_S_SUCCESS) {
        LogPcsc("Ely_InitReaderContext", "SCardEstablishContext", rv);
        return Done(vtlog, "Ely_InitReaderContext", kSystem);
    }
    *ctx = module.release();
    return Done(vtlog, "Ely_InitReaderContext", 0);
}

VTRESULT Ely_ClearReaderContext(void* ctx) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "Ely_ClearReaderContext");
    std::unique_ptr<ModuleContext> module(static_cast<ModuleContext*>(ctx));
    if (!module) return Done(vtlog, "Ely_ClearReaderContext", 0);
    const LONG rv = SCardReleaseContext(module->context);
    if (rv != SCARD_S_SUCCESS) {
        LogPcsc("Ely_ClearReaderContext", "SCardReleaseContext", rv);
        return Done(vtlog, "Ely_ClearReaderContext", kSystem);
    }
    return Done(vtlog, "Ely_ClearReaderContext", 0);
}

VTRESULT Ely_OpenCardReader(void* ctx, void** reader) {
    static const char* kFn = "Ely_OpenCardReader";
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, kFn);
    auto* module = static_cast<ModuleContext*>(ctx);
    if (!module || !reader) {
        VT_LOG_ERROR("Pointer is null, ElyContextHandle: %p, ElyHandle: %p", ctx, static_cast<void*>(reader));
        return Done(vtlog, kFn, kHandleNull);
    }
    *reader = nullptr;
    DWORD len = 0;
    LONG rv = SCardListReaders(module->context, nullptr, nullptr, &len);
    if (rv != SCARD_S_SUCCESS) {
        VT_LOG_ERROR("Failed to call 'SCardListReadersA' in get actual length, RtnCode: %d, SysErrCode: %ld, "
                     "SysErrMsg: %s",
                     static_cast<int>(rv), static_cast<long>(rv), pcsc_stringify_error(rv));
        return Done(vtlog, kFn, kSystem);
    }
    std::vector<char> names(len + 1, 0);
    rv = SCardListReaders(module->context, nullptr, names.data(), &len);
    if (rv != SCARD_S_SUCCESS) {
        LogPcsc(kFn, "SCardListReadersA", rv);
        return Done(vtlog, kFn, kSystem);
    }
    auto ely = std::unique_ptr<CElyReaderContext>(new (std::nothrow) CElyReaderContext);
    if (!ely) return Done(vtlog, kFn, kAlloc);
    ely->context = module->context;
    const std::string cl = g_commData ? g_commData->m_pcscContactlessName : "CL";
    const std::string cnt = g_commData ? g_commData->m_pcscContactName : "CNT";
    for (const char* p = names.data(); p < names.data() + len && *p; p += std::strlen(p) + 1) {
        const std::string name = p;
        if (!cl.empty() && name.find(cl) != std::string::npos)
            ely->contactlessReader = name;
        else if (!cnt.empty() && name.find(cnt) != std::string::npos)
            ely->contactReader = name;
    }
    VT_LOG_INFO("Contactless reader: %s, Contact reader: %s", ely->contactlessReader.c_str(),
                ely->contactReader.c_str());
    *reader = ely.release();
    return Done(vtlog, kFn, 0);
}

VTRESULT Ely_CloseCardReader(void* reader) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "Ely_CloseCardReader");
    delete static_cast<CElyReaderContext*>(reader);
    return Done(vtlog, "Ely_CloseCardReader", 0);
}

VTRESULT Ely_SetCardMode(void* reader, int32_t mode, int32_t isStrHex, char* snr, uint32_t* snrLen) {
    static const char* kFn = "Ely_SetCardMode";
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, kFn, VT_ARG(mode), VT_ARG(isStrHex));
    auto* r = static_cast<CElyReaderContext*>(reader);
    if (!r) return Done(vtlog, kFn, kHandleNull);
    if (mode == 1) return Done(vtlog, kFn, 0);
    if (mode != 2 && mode != 3) {
        VT_LOG_ERROR("iMode Parameter out of range; RtnCode:%lld;", 103LL);
        return Done(vtlog, kFn, kOutOfRange);
    }
    Connection c(r->context, r->contactlessReader, kFn);
    if (!c.Ok()) return Done(vtlog, kFn, kSystem);
    if (snr && snrLen) {
        std::vector<uint8_t> answer;
        if (!c.Transmit({0xFF, 0xCA, 0x00, 0x00, 0x00}, answer, 1024)) return Done(vtlog, kFn, kSystem);
        std::string data;
        if (CheckCmdError(HexOf(answer), &data) != 0) {
            VT_LOG_ERROR("Failed to set card mode");
            return Done(vtlog, kFn, VTMakeResult(50307));
        }
        if (isStrHex == 1) {
            if (data.size() > *snrLen) return Done(vtlog, kFn, LongerThanBuffer(kFn, "SCardTransmit"));
            std::memcpy(snr, data.data(), data.size());
            *snrLen = static_cast<uint32_t>(data.size());
        } else {
            const uint32_t full = static_cast<uint32_t>(answer.size() - 2);
            if (full > *snrLen) return Done(vtlog, kFn, LongerThanBuffer(kFn, "SCardTransmit"));
            std::memcpy(snr, answer.data(), full);
            *snrLen = full;
        }
    }
    return Done(vtlog, kFn, 0);
}

VTRESULT Ely_CPU_ResetUserCard(void* reader, int32_t isStrHex, uint8_t cardType, char* resetInfo,
                               uint8_t* resetInfoLen) {
    static const char* kFn = "Ely_CPU_ResetUserCard";
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, kFn, VT_ARG(isStrHex), VT_ARG(cardType));
    auto* r = static_cast<CElyReaderContext*>(reader);
    if (!r) return Done(vtlog, kFn, kHandleNull);
    if (!resetInfo || !resetInfoLen) {
        VT_LOG_ERROR("Pointer is null, pResetInfo: %p, pUcResetInfolen: %p", static_cast<void*>(resetInfo),
                     static_cast<void*>(resetInfoLen));
        return Done(vtlog, kFn, kNullPoint);
    }
    Connection c(r->context, ReaderFor(r, cardType), kFn);
    if (!c.Ok()) return Done(vtlog, kFn, kSystem);
    char name[1024];
    DWORD nameLen = sizeof name;
    BYTE atr[1024];
    DWORD atrLen = sizeof atr;
    DWORD state = 0, protocol = 0;
    const LONG rv = SCardStatus(c.Card(), name, &nameLen, &state, &protocol, atr, &atrLen);
    if (rv != SCARD_S_SUCCESS) {
        LogPcsc(kFn, "SCardStatusA", rv);
        return Done(vtlog, kFn, kSystem);
    }
    if (isStrHex == 1) {
        const std::string text = VTBinToHexStr(atr, static_cast<int32_t>(atrLen));
        if (text.empty()) {
            VT_LOG_ERROR("Failed to call 'VTBinToHexStr' in reset user card");
            return Done(vtlog, kFn, 0);
        }
        if (text.size() > *resetInfoLen) return Done(vtlog, kFn, LongerThanBuffer(kFn, "SCardStatusA"));
        std::memcpy(resetInfo, text.data(), text.size());
        *resetInfoLen = static_cast<uint8_t>(text.size());
    } else {
        if (atrLen > *resetInfoLen) return Done(vtlog, kFn, LongerThanBuffer(kFn, "SCardStatusA"));
        std::memcpy(resetInfo, atr, atrLen);
        *resetInfoLen = static_cast<uint8_t>(atrLen);
    }
    return Done(vtlog, kFn, 0);
}

VTRESULT Ely_CPU_ExchangeAPDU(void* reader, int32_t isStrHex, uint8_t cardType, const uint8_t* sApdu, uint32_t sLen,
                              uint8_t* rApdu, uint32_t* rLen) {
    static const char* kFn = "Ely_CPU_ExchangeAPDU";
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, kFn, VT_ARG(isStrHex), VT_ARG(cardType), VT_ARG(sLen));
    auto* r = static_cast<CElyReaderContext*>(reader);
    if (!r) return Done(vtlog, kFn, kHandleNull);
    if (!sApdu || !rApdu || !rLen) {
        VT_LOG_ERROR("Pointer is null, pUcSAPDU: %p, pUcRAPDU: %p, pUiRAPDULen: %p", static_cast<const void*>(sApdu),
                     static_cast<void*>(rApdu), static_cast<void*>(rLen));
        return Done(vtlog, kFn, kNullPoint);
    }
    Connection c(r->context, ReaderFor(r, cardType), kFn);
    if (!c.Ok()) return Done(vtlog, kFn, kSystem);
    std::vector<uint8_t> cmd;
    if (isStrHex == 1) {
        if (!HexToBytes(reinterpret_cast<const char*>(sApdu), cmd)) {
            return Done(vtlog, kFn, kHexToBin);
        }
    } else {
        cmd.assign(sApdu, sApdu + sLen);
    }
    if (cardType != 1 && cardType != 2) {
        VT_LOG_ERROR("The parameter of 'ucCardType' is out of range");
        return Done(vtlog, kFn, kOutOfRange);
    }
    // The answer buffer holds the caller's capacity and one byte more, so
    // PC/SC refuses a longer answer. No PC/SC answer is longer than an
    // extended APDU's 65,536 bytes and its status: a larger capacity needs
    // no larger buffer.
    constexpr uint64_t kLongestAnswer = 65538;
    const uint64_t room = std::min<uint64_t>(static_cast<uint64_t>(*rLen) + 1, kLongestAnswer);
    std::vector<uint8_t> answer;
    if (!c.Transmit(cmd, answer, static_cast<size_t>(room))) return Done(vtlog, kFn, kSystem);
    if (isStrHex == 1) {
        const std::string text = HexOf(answer);
        if (text.empty()) {
            VT_LOG_ERROR("Failed to call 'VTBinToHexStr' in Exchange APDU");
            return Done(vtlog, kFn, 0);
        }
        if (text.size() > *rLen) return Done(vtlog, kFn, LongerThanBuffer(kFn, "SCardTransmit"));
        std::memcpy(rApdu, text.data(), text.size());
        *rLen = static_cast<uint32_t>(text.size());
    } else {
        // The one byte of room beyond the capacity is no room of the caller's.
        if (answer.size() > *rLen) return Done(vtlog, kFn, LongerThanBuffer(kFn, "SCardTransmit"));
        std::memcpy(rApdu, answer.data(), answer.size());
        *rLen = static_cast<uint32_t>(answer.size());
    }
    return Done(vtlog, kFn, 0);
}

VTRESULT Ely_M1_VerifyCard(void* reader, int32_t isStrHex, uint8_t pwdType, uint8_t addr, const uint8_t* password) {
    static const char* kFn = "Ely_M1_VerifyCard";
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, kFn, VT_ARG(isStrHex), VT_ARG(pwdType), VT_ARG(addr));
    auto* r = static_cast<CElyReaderContext*>(reader);
    if (!r) return Done(vtlog, kFn, kHandleNull);
    if (!password) {
        VT_LOG_ERROR("The pointer of 'passbuff' is null");
        return Done(vtlog, kFn, kNullPoint);
    }
    r->sector = addr;
    Connection c(r->context, r->contactlessReader, kFn);
    if (!c.Ok()) return Done(vtlog, kFn, kSystem);
    std::vector<uint8_t> pin = g_commData ? g_commData->m_pcscPinVerify : std::vector<uint8_t>(9, 0);
    pin.resize(9, 0);
    std::vector<uint8_t> cmd = {0xFF, 0x00, 0x00, 0x00, 0x09};
    cmd.insert(cmd.end(), pin.begin(), pin.end());
    std::vector<uint8_t> answer;
    if (!c.Transmit(cmd, answer, 1024, " in verify pin")) return Done(vtlog, kFn, kSystem);
    if (CheckCmdError(HexOf(answer), nullptr) != 0) {
        VT_LOG_ERROR("Failed to verify pin");
        return Done(vtlog, kFn, VTMakeResult(50200));
    }
    std::vector<uint8_t> key =
        g_commData ? g_commData->m_pcscPaddingKey : std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    key.resize(6, 0xFF);
    if (isStrHex == 1) {
        std::vector<uint8_t> given;
        if (!HexToBytes(reinterpret_cast<const char*>(password), given)) {
            return Done(vtlog, kFn, kHexToBin);
        }
        std::memcpy(key.data(), given.data(), given.size() < 6 ? given.size() : 6);
    } else {
        std::memcpy(key.data(), password, 6);
    }
    cmd = {0xFF, 0x00, 0x00, 0x00, 0x0A, 0x07, 0x00, static_cast<uint8_t>(addr * 4 + 3),
           static_cast<uint8_t>(pwdType == 4 ? 0x61 : 0x60)};
    cmd.insert(cmd.end(), key.begin(), key.end());
    if (!c.Transmit(cmd, answer, 1024, " in verify password")) return Done(vtlog, kFn, kSystem);
    if (CheckCmdError(HexOf(answer), nullptr) != 0) {
        VT_LOG_ERROR("Failed to verify password");
        return Done(vtlog, kFn, VTMakeResult(50200));
    }
    return Done(vtlog, kFn, 0);
}

static VTRESULT Authenticate(Connection& c, const CElyReaderContext* r, uint8_t block) {
    std::vector<uint8_t> answer;
    const std::vector<uint8_t> cmd = {0xFF, 0x86, 0x00, 0x00, 0x05, 0x01, 0x00, block, 0x00,
                                      static_cast<uint8_t>(r->sector * 4 + 3)};
    if (!c.Transmit(cmd, answer, 1024, " in read 1")) return kSystem;
    if (CheckCmdError(HexOf(answer), nullptr) != 0) {
        VT_LOG_ERROR("Failed to identity verification");
        return VTMakeResult(50200);
    }
    return 0;
}

VTRESULT Ely_M1_CardRead(void* reader, int32_t isStrHex, uint8_t addr, char* data) {
    static const char* kFn = "Ely_M1_CardRead";
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, kFn, VT_ARG(isStrHex), VT_ARG(addr));
    auto* r = static_cast<CElyReaderContext*>(reader);
    if (!r) return Done(vtlog, kFn, kHandleNull);
    if (!data) {
        VT_LOG_ERROR("The pointer of 'pData' is null");
        return Done(vtlog, kFn, kNullPoint);
    }
    Connection c(r->context, r->contactlessReader, kFn);
    if (!c.Ok()) return Done(vtlog, kFn, kSystem);
    VTRESULT rc = Authenticate(c, r, addr);
    if (rc != 0) return Done(vtlog, kFn, rc);
    std::vector<uint8_t> answer;
    if (!c.Transmit({0xFF, 0xB0, 0x00, addr, 0x00}, answer, 1024, " in read 2"))
        return Done(vtlog, kFn, kSystem);
    std::string hex;
    if (CheckCmdError(HexOf(answer), &hex) != 0) {
        VT_LOG_ERROR("Failed to read sector %d block", addr);
        return Done(vtlog, kFn, VTMakeResult(50204));
    }
    // A block is 16 bytes: no more goes to the caller's 16 or 32.
    if (isStrHex == 1) std::memcpy(data, hex.data(), hex.size() < 32 ? hex.size() : 32);
    else std::memcpy(data, answer.data(), answer.size() - 2 < 16 ? answer.size() - 2 : 16);
    return Done(vtlog, kFn, 0);
}

VTRESULT Ely_M1_CardWrite(void* reader, int32_t isStrHex, uint8_t addr, const char* data) {
    static const char* kFn = "Ely_M1_CardWrite";
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, kFn, VT_ARG(isStrHex), VT_ARG(addr));
    auto* r = static_cast<CElyReaderContext*>(reader);
    if (!r) return Done(vtlog, kFn, kHandleNull);
    if (!data) {
        VT_LOG_ERROR("The pointer of 'pData' is null");
        return Done(vtlog, kFn, kNullPoint);
    }
    std::vector<uint8_t> bytes(16, 0);
    if (isStrHex == 1) {
        std::vector<uint8_t> given;
        if (!HexToBytes(data, given)) {
            return Done(vtlog, kFn, kHexToBin);
        }
        std::memcpy(bytes.data(), given.data(), given.size() < 16 ? given.size() : 16);
    } else {
        std::memcpy(bytes.data(), data, 16);
    }
    Connection c(r->context, r->contactlessReader, kFn);
    if (!c.Ok()) return Done(vtlog, kFn, kSystem);
    VTRESULT rc = Authenticate(c, r, addr);
    if (rc != 0) return Done(vtlog, kFn, rc);
    std::vector<uint8_t> cmd = {0xFF, 0xD6, 0x00, addr, 0x10};
    cmd.insert(cmd.end(), bytes.begin(), bytes.end());
    std::vector<uint8_t> answer;
    if (!c.Transmit(cmd, answer, 10240)) return Done(vtlog, kFn, kSystem);
    if (CheckCmdError(HexOf(answer), nullptr) != 0) {
        VT_LOG_ERROR("Failed to write sector %d block", addr);
        return Done(vtlog, kFn, VTMakeResult(50205));
    }
    return Done(vtlog, kFn, 0);
}

}  // namespace vtpq5x
