// Fills the reader layer's view of card transport. The two meet only here,
// above both, so neither has to include the other.
#include "api/ReaderTransportJoin.h"

#include <string>

#include "io/CmdDataField.h"
#include "readers/ReaderTransport.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

VTRESULT JoinCheckThreadPrinter(const char* printerName) {
    return CheckThreadPrinter(printerName ? printerName : "");
}

// The fill list owns its items; the answer list owns what the parse made.
struct OwnedList {
    CustomDataList items;
    ~OwnedList() { FreeCustomDataList(items); }
};

VTRESULT JoinSendCommand(CThreadParam* thread, const char* command, const char* field, const uint8_t* data,
                         uint32_t length, const char* answerField, std::vector<uint8_t>* answer) {
    if (!thread || !command || !field) return VTMakeResult(100);
    OwnedList fill;
    auto* item = new CCustomData();
    item->SetData(field, data, static_cast<int32_t>(length), true, false);
    fill.items.push_back(item);
    if (!answerField) {
        std::string sendHex, recvHex;
        return FunGenerateCmdSendToPrt(thread, &fill.items, command, &sendHex, &recvHex, 1, 0);
    }
    OwnedList parsed;
    const VTRESULT r = FunSendCmdAndParse(thread, &fill.items, command, nullptr, nullptr, parsed.items, nullptr);
    if (r != 0) return r;
    if (answer) {
        answer->clear();
        const CCustomData* got = GetCustomData(answerField, parsed.items);
        if (got && got->m_pData && got->m_nLen > 0) answer->assign(got->m_pData, got->m_pData + got->m_nLen);
    }
    return 0;
}

VTRESULT JoinMoveCard(CThreadParam* thread, int32_t position, uint32_t flags, uint32_t timeoutMs, int32_t flip) {
    MoveCardParam p;
    p.DestPos = position;
    p.ReaderType = 0;
    // The two flag bits are the move's SyncType bits: wait, skip pre-check.
    p.SyncType = static_cast<int32_t>(flags & 3u);
    p.Timeout = static_cast<int32_t>(timeoutMs);
    p.Turnover = flip;
    std::string s, r;
    return FunMoveCard(thread, &p, &s, &r);
}

VTRESULT JoinMagReadTracks(CThreadParam* thread, VTReaderContext* reader, uint8_t timeout, uint8_t* t1,
                           uint32_t* l1, uint8_t* t2, uint32_t* l2, uint8_t* t3, uint32_t* l3,
                           int32_t retryOverride) {
    // A negative override means the thread's own read retries.
    const uint8_t retries = static_cast<uint8_t>(retryOverride > 255 ? 255 : (retryOverride < 0 ? 0 : retryOverride));
    return FuncMagReadTracksData(thread, reader, timeout, t1, l1, t2, l2, t3, l3,
                                 retryOverride < 0 ? nullptr : &retries);
}

VTRESULT JoinMagWriteTracks(CThreadParam* thread, VTReaderContext* reader, uint8_t timeout, uint8_t* t1,
                            uint32_t l1, uint8_t* t2, uint32_t l2, uint8_t* t3, uint32_t l3) {
    // The caller's bytes are the zero-terminated track texts.
    return FuncMagWriteTracksData(thread, reader, timeout, reinterpret_cast<const char*>(t1), l1,
                                  reinterpret_cast<const char*>(t2), l2, reinterpret_cast<const char*>(t3), l3);
}

}  // namespace

void InstallReaderTransport() {
    VTReaderTransport& t = VTGetReaderTransport();
    t.checkThreadPrinter = JoinCheckThreadPrinter;
    t.sendCommand = JoinSendCommand;
    t.moveCard = JoinMoveCard;
    t.magReadTracks = JoinMagReadTracks;
    t.magWriteTracks = JoinMagWriteTracks;
}

}  // namespace vtpq5x
