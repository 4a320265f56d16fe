// Card transport of libVTPQ5x: running printer commands for the calling
// thread, binding threads to printers, request value checks, reading the
// printer's status and card position, and the per-series card moves, checks,
// flows and magnetic track flows built on them.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "io/CmdDataField.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTErrorCode.h"

namespace vtpq5x {

// An ordered text document of named values (status words, card position):
// what the status readers hand their callers. Setting the first key of a
// reading starts a fresh document.
class CKeyDoc {
public:
    void Reset() { m_items.clear(); }
    void Set(const std::string& key, const std::string& value);
    // Empty text for a key the document lacks.
    std::string Get(const std::string& key) const;
    const std::vector<std::pair<std::string, std::string>>& Items() const { return m_items; }

private:
    std::vector<std::pair<std::string, std::string>> m_items;
};

using WantedNames = std::vector<std::string>;

// ---- command execution
VTRESULT FunGenerateCmdSendToPrt(CThreadParam* thread, CustomDataList* fill, const std::string& name,
                                 std::string* pSendDataHex, std::string* pRevDataHex, uint8_t wantHex,
                                 uint8_t slice);
VTRESULT ParseHexDataToCustomData(CThreadParam* thread, CustomDataList& answer, const std::string& name,
                                  const std::string& ansHex, const WantedNames* wanted);
VTRESULT FunSendCmdAndParse(CThreadParam* thread, CustomDataList* fill, const std::string& name,
                            std::string* pSendDataHex, std::string* pRevDataHex, CustomDataList& answer,
                            const WantedNames* wanted);
std::string GetCmdFieldValueStr(const CustomDataList& answer, const std::string& name, int option = 4);
CCustomData* GetCustomData(const std::string& name, const CustomDataList& answer);
void SetCmdFieldIntValue(CCustomData* item, const std::string& name, const std::string& value);
VTRESULT FunSendMovePosCmd(CThreadParam* thread, const std::string& name, uint8_t pos,
                           std::string* pSendDataHex, std::string* pRevDataHex);
std::string GetResultCodeDesc(CThreadParam* thread, const std::string& value, int32_t type);
// A raw buffer in 100 pieces (and a 101st with the rest).
VTRESULT SendDataInPieces(const uint8_t* data, int32_t length);
// The short exchange run on a USB printer's connection while it is closed.
VTRESULT RecoverRecvData(const char* connInfo);
// Puts this layer's functions into the runtime's hooks.
void InstallTransportHooks(CPrtFunCommData* data);

// ---- binding and tools
VTRESULT CheckThreadPrinter(const std::string& requested);
VTRESULT SelectPrinterInner(CThreadParam* thread, const std::string& connection);
// The library's callbacks for the port layer's opening and closing of a device.
void PrtOpenCb(const char* conn, int32_t isOpen, const char* factory, const char* series, const char* machine,
               const char* name, const char* usbAddr);
void PrtCloseCb(const char* conn, int32_t isGetLastErr, const char* factory, const char* series, const char* machine,
                const char* name, const char* usbList);
std::string Fun_GetErrorInfo(uint32_t code);
uint32_t FunIpStrToInt(const std::string& text);
std::string FunUtf8ToGBK(int32_t length, const char* text);
int32_t GetInfoItem(const char* info, int32_t length, const char* start, const char* end, std::string& item);
void GetLogInitMode(const char* info, int32_t length, int32_t* mode);
// Appends a line to <prefix>YYYY-MM-DD.txt (the prefix may hold a directory):
// 0, -1 (nothing formatted) or -3 (the file cannot be opened).
int8_t AppendDailyTextLog(const std::string& prefix, const char* format, ...) __attribute__((format(printf, 2, 3)));

// ---- request value checks (true: refused, detail message set)
bool IsCheckStrErrorAndFieldLog(const std::string& value, const std::string& key, int32_t flags);
bool IsValueOutOfRange(int32_t rule, const std::string& value, const std::string& key);
bool IsXYWHOutOfRange(CThreadParam* thread, int32_t swap, const std::string& x, const std::string& y,
                      const std::string& w, const std::string& h);

// ---- status and card position
VTRESULT ParsePrtStatus(CThreadParam* thread, const std::string& name, CKeyDoc* doc, std::string* pSendDataHex,
                        std::string* pRevDataHex);
VTRESULT GetPrtStatusCardPos(CThreadParam* thread, const std::string& name, CKeyDoc* doc,
                             std::string* pSendDataHex, std::string* pRevDataHex, uint8_t probeReader);
VTRESULT GetSensorValue(CThreadParam* thread, const std::string& name, CKeyDoc* doc, std::string* pSendDataHex,
                        std::string* pRevDataHex);
VTRESULT FunGetCardPos(CThreadParam* thread, int32_t* cardPos, int32_t* upperFeeder, int32_t* rightFeeder,
                       std::string* pSendDataHex, std::string* pRevDataHex, uint8_t probeReader);
VTRESULT CheckPrtStatusOK(CThreadParam* thread, std::string* pSendDataHex, std::string* pRevDataHex,
                          int32_t kind);
VTRESULT CheckCardStatus(CThreadParam* thread, std::list<uint32_t>* pLstCardStatus, std::string* pSendDataHex,
                         std::string* pRevDataHex);
VTRESULT GetRibbonTypeByPrt(CThreadParam* thread, int32_t* type, std::string* pSendDataHex,
                            std::string* pRevDataHex);
std::string GetStatusDesc(CThreadParam* thread, int32_t value, int32_t group, std::string* valueText = nullptr);

// ---- the printer's built-in reader (through the runtime's reader hooks;
// 100 without a handle)
VTRESULT HookedReaderHaveCard(VTReaderContext* reader, int32_t* present);
VTRESULT HookedInjectCardReader(VTReaderContext* reader);
VTRESULT HookedEjectCardReader(VTReaderContext* reader);
VTRESULT HookedMAGCardRead(VTReaderContext* reader, uint8_t mask, VTMagTrackRecord* record, uint32_t* error,
                           uint8_t timeout);
VTRESULT HookedMAGCardWrite(VTReaderContext* reader, uint8_t mask, VTMagTrackRecord* record, uint32_t* error,
                            uint8_t timeout);
VTRESULT HookedMagCardSettings(VTReaderContext* reader, uint8_t mode, uint8_t timeout);

// ---- card moves and waits per series
// The routine family of a series: 0 T710Vx (VQ4100), 1 T710, 2 M420Qe
// (M420Qe, VQ3900, M420C), -1 none.
int32_t SeriesFamily(const std::string& series);
VTRESULT RFIDDoJob(CThreadParam* thread, const std::string& name, uint8_t mode, uint8_t action,
                   std::string* pSendDataHex, std::string* pRevDataHex);
VTRESULT T710FunCardMoveInner(CThreadParam* thread, int32_t nCurPos, int32_t nDestPos, int32_t flip,
                              std::string* pSendDataHex, std::string* pRevDataHex, VTReaderContext* reader);
VTRESULT T710VxFunCardMoveInner(CThreadParam* thread, int32_t nCurPos, int32_t nDestPos, std::string* pSendDataHex,
                                std::string* pRevDataHex);
VTRESULT M420QeFunCardMoveInner(CThreadParam* thread, VTReaderContext* reader, int32_t nCurPos, int32_t nDestPos,
                                std::string* pSendDataHex, std::string* pRevDataHex);
VTRESULT FlipCard(CThreadParam* thread, std::string* pSendDataHex, std::string* pRevDataHex);
VTRESULT EmptyTransfer(CThreadParam* thread, std::string* pSendDataHex, std::string* pRevDataHex);
VTRESULT SyncWait(CThreadParam* thread, std::string* pSendDataHex, std::string* pRevDataHex, int32_t nActType,
                  int32_t expected, int32_t timeLimitMs);
VTRESULT T710VxSyncWait(CThreadParam* thread, std::string* pSendDataHex, std::string* pRevDataHex,
                        int32_t nActType, int32_t expected, int32_t timeLimitMs);

// ---- pre-checks per series (the card position out). The T710 load and
// move checks keep the built-in reader they opened in *reader when given,
// so that the move can use it; the caller's guard closes it.
VTRESULT T710VxLoadCardPreCheck(CThreadParam* thread, std::string* s, std::string* r, int32_t destPos,
                                int32_t loadCardMethod, int32_t* nCurCardPos);
VTRESULT T710LoadCardPreCheck(CThreadParam* thread, std::string* s, std::string* r, int32_t target,
                              uint8_t readerType, int32_t loadMode, int32_t* nCurCardPos, CReaderGuard* reader);
VTRESULT M420QeLoadCardPreCheck(CThreadParam* thread, std::string* s, std::string* r, int32_t target,
                                uint8_t readerType, int32_t loadMode, int32_t* nCurCardPos);
VTRESULT T710VxMoveCardPreCheck(CThreadParam* thread, std::string* s, std::string* r, int32_t destPos,
                                int32_t* nCurCardPos);
VTRESULT T710MoveCardPreCheck(CThreadParam* thread, std::string* s, std::string* r, int32_t target,
                              uint8_t readerType, int32_t* nCurCardPos, CReaderGuard* reader);
VTRESULT M420QeMoveCardPreCheck(CThreadParam* thread, std::string* s, std::string* r, int32_t target,
                                uint8_t readerType, int32_t* nCurCardPos);
VTRESULT T710VxEjectCardPreCheck(CThreadParam* thread, std::string* s, std::string* r, int32_t* nCurCardPos);
VTRESULT T710EjectCardPreCheck(CThreadParam* thread, std::string* s, std::string* r, int32_t* nCurCardPos);
VTRESULT M420QeEjectCardPreCheck(CThreadParam* thread, std::string* s, std::string* r, int32_t* nCurCardPos);

// ---- load, eject and move flows
struct LoadCardParam {
    int32_t DestPos = 0, LoadCardMethod = 0, Turnover = 0, PretendLoad = 0, ReaderType = 0, SyncType = 0,
            Timeout = 0;
};
struct CardExitParam {
    int32_t CardEjectAction = 0, CardEjectSide = 0, ExitForStdCard = 0, SyncType = 0, Timeout = 0;
};
struct MoveCardParam {
    int32_t DestPos = 0, ReaderType = 0, SyncType = 0, Timeout = 0, Turnover = 0;
};
// Modes: 0 LoadCardMode, 1 ExitForStdCard, 3 HoldingCardOnExit.
VTRESULT PrtCardSettings(CThreadParam* thread, int32_t mode, std::string* oldValue, std::string newValue);
VTRESULT FunLoadCard(CThreadParam* thread, const std::string& name, const LoadCardParam* p, std::string* s,
                     std::string* r);
VTRESULT FunEjectCard(CThreadParam* thread, const std::string& name, const CardExitParam* p, std::string* s,
                      std::string* r);
VTRESULT FunMoveCard(CThreadParam* thread, const MoveCardParam* p, std::string* s, std::string* r);
VTRESULT MoveCardToPrnPos(CThreadParam* thread, std::string* s, std::string* r);

// ---- magnetic tracks: the card goes to the encoder first; reads and writes
// retry as the thread's settings say, and a write is read back.
VTRESULT FuncMagReadTracksData(CThreadParam* thread, VTReaderContext* reader, uint8_t timeout, uint8_t* track1,
                               uint32_t* len1, uint8_t* track2, uint32_t* len2, uint8_t* track3, uint32_t* len3,
                               const uint8_t* retries);
VTRESULT FuncMagWriteTracksData(CThreadParam* thread, VTReaderContext* reader, uint8_t timeout, const char* track1,
                                uint32_t len1, const char* track2, uint32_t len2, const char* track3,
                                uint32_t len3);

// The twelve status words in the order the status document holds them.
extern const char* const kPrtStatusWords[12];

}  // namespace vtpq5x
