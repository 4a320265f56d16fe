#include "io/WriteAndReadData.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <new>
#include <vector>

#include "io/VTCmd.h"
#include "io/incIoctl.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTLog.h"
#include "runtime/VTThreadParam.h"

#define PQ5X_IO_FILE "WriteAndReadData"
#include "io/IoRuntime.h"

namespace vtpq5x {

namespace {

std::string Hex64(const uint8_t* p, int32_t n, int32_t cut) {
  if (!p || n <= 0) return "none";
  if (VTSecretExchange::Active()) return VTMaskSecret(p, static_cast<size_t>(n));
  return iort::BinToHex(p, n > cut ? cut : n) + (n > cut ? "..." : "");
}

// Milliseconds of a wait left after the time since `from`; 0 once it is over.
int32_t LeftOf(int32_t waitMs, std::chrono::steady_clock::time_point from) {
  const int64_t spent =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - from).count();
  return spent >= waitMs ? 0 : static_cast<int32_t>(waitMs - spent);
}

uint32_t ReadLE32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

uint64_t Word(uint32_t code, uint32_t sysErr) { return (static_cast<uint64_t>(sysErr) << 32) | code; }

// The code of a read that brought fewer bytes than asked: the transport's
// receive failure, so callers see a failed exchange.
uint32_t ShortReadCode(int connType) {
  switch (connType) {
    case 2: return 20812;
    case 3: return 20904;
    default: return 20705;
  }
}

// The code of a write that left bytes of the request behind.
uint32_t SendFailCode(int connType) {
  switch (connType) {
    case 2: return 20805;
    case 3: return 20903;
    case 5: return 21002;
    default: return 20702;
  }
}

// The receive and send time-outs of the thread's port: the network's for a
// network printer, the port layer's otherwise.
void PortTimeouts(int connType, int32_t* recvT, int32_t* sendT) {
  VTUsbGetTimeOut(recvT, sendT);
  if (connType == 2) {
    NetTimeout r = NetRecvTimeout(), s = NetSendTimeout();
    *recvT = static_cast<int32_t>(r.sec * 1000 + r.usec / 1000);
    *sendT = static_cast<int32_t>(s.sec * 1000 + s.usec / 1000);
  }
}

int64_t HeaderValue(const uint8_t* p, int64_t width) {
  uint64_t v = 0;
  for (int64_t i = width - 1; i >= 0; --i) v = (v << 8) | p[i];
  // A 4-byte length is signed, as the framed reader has it.
  return width == 4 ? static_cast<int32_t>(v) : static_cast<int64_t>(v);
}

// How many bytes a raw read of a command's answer still lacks: 0 when the
// answer is there whole, or when the command does not tell its length.
// A framed answer tells it in its header; an answer without header is the
// command code and the fields of the answer command, when all have a width.
// *skip receives the end of the last whole answer that belongs to another
// request (a stale one), which may make room for the answer behind it. A
// frame longer than the area (cap) cannot be read whole: nothing is lacking.
int64_t AnswerLacks(const CVTCmd& cmd, const uint8_t* req, int32_t reqLen, const uint8_t* buf, int64_t have,
                    int64_t cap, int64_t* skip) {
  *skip = 0;
  if (cmd.HasHeader()) {
    const int64_t m = cmd.GetHeaderFieldLen("Magic"), c = cmd.GetHeaderFieldLen("Cmd"),
                  s = cmd.GetHeaderFieldLen("SeqNo"), size = cmd.GetHeaderFieldLen("");
    if (size > reqLen || m <= 0 || m + c + s > size) return 0;
    int64_t lenAt = -1, lenW = 0, sumAt = -1, sumW = 0, at = 0;
    for (auto& f : cmd.m_pHeader->m_vtFields) {
      const int64_t w = f->Width() > 0 ? f->Width() : 0;
      if (f->m_sFillName == "DataLen" && lenAt < 0) {
        lenAt = at;
        lenW = w;
      }
      if (f->m_sFillName == "HdrChksum" && sumAt < 0) {
        sumAt = at;
        sumW = w;
      }
      at += w;
    }
    if (lenAt < 0 || lenW < 1 || lenW > 8) return 0;
    int64_t pos = 0;
    for (;;) {
      int64_t o = pos;
      while (o + m <= have && std::memcmp(buf + o, req, static_cast<size_t>(m)) != 0) ++o;
      if (o + m > have) return 1;  // no frame start yet
      if (o + size > have) return o + size - have;
      const int64_t dataLen = HeaderValue(buf + o + lenAt, lenW);
      if (dataLen < 0 || dataLen > cap) return 0;
      const int64_t end = o + size + dataLen;
      if (end - *skip > cap) return 0;
      if (std::memcmp(buf + o + m + c, req + m + c, static_cast<size_t>(s)) == 0) return end > have ? end - have : 0;
      // Another request's frame: passed over whole when its header holds.
      if (sumAt >= 0 && sumW > 0 && sumW <= 8 && sumAt <= size - sumW) {
        const int64_t got = HeaderValue(buf + o + sumAt, sumW) & (sumW >= 8 ? -1 : (int64_t{1} << (8 * sumW)) - 1);
        int64_t sum = 0;
        for (int64_t i = 0; i < sumAt; ++i) sum += buf[o + i];
        if (sumW < 8) sum &= (int64_t{1} << (8 * sumW)) - 1;
        if (got != 0 && got != sum) {
          pos = o + 1;
          continue;
        }
      }
      if (end > have) return end - have;
      *skip = end;
      pos = end;
    }
  }
  const std::string& code = cmd.m_sCode;
  const int64_t n = static_cast<int64_t>(code.size() / 2);
  if (code.empty() || code.size() % 2 || n > reqLen) return 0;
  std::string key = cmd.m_sName;
  const size_t sr = key.find("_S_");
  if (sr == std::string::npos || !g_commData || !g_commData->m_pCmdParseAll) return 0;
  key.replace(sr, 3, "_R_");
  const VTCmdTable* table = g_commData->m_pCmdParseAll.get();
  const CVTCmd* answer = table->FindCmd(key);
  // A connection-specific send command may share the plain answer command.
  if (!answer) {
    const size_t prefix = key.find('_');
    static const char* const kConn[] = {"usb", "tcp", "com", "lpt", "hid"};
    for (const char* k : kConn)
      if (prefix < sr && key.compare(0, 3, k) == 0) answer = table->FindCmd(key.substr(prefix + 1));
  }
  if (!answer) return 0;
  int64_t total = n;
  for (auto& f : answer->m_vtFields) {
    if (f->Width() <= 0) return 0;
    total += f->Width();
  }
  int64_t o = 0;
  while (o + n <= have && std::memcmp(buf + o, req, static_cast<size_t>(n)) != 0) ++o;
  if (o + n > have) return 1;
  if (o + total > cap) return 0;
  return o + total > have ? o + total - have : 0;
}

}  // namespace

uint64_t PrtWriteAndRead(const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen, int32_t* rLen,
                         const PortReadInfo* info, int32_t* wLen, const int32_t* timeOut, int32_t lockflag,
                         uint32_t* sysErr, bool netWaitAfterWrite) {
  iort::ThreadView view;
  if (iort::TcpConnectKeep() && iort::CurrentThread(view))
    return VTWriteAndRead_New(view.connStr.c_str(), in, inLen, out, outLen, rLen, info, nullptr, wLen, timeOut,
                              lockflag, nullptr, sysErr);
  return VTPortWriteAndRead(in, inLen, out, outLen, rLen, info, nullptr, wLen, timeOut, lockflag, nullptr, sysErr,
                            -1, netWaitAfterWrite);
}

CWriteAndReadData::CWriteAndReadData(const uint8_t* request, int32_t requestLen, int32_t answerLen, CVTCmd* cmd,
                                     CThreadParam* context)
    : m_pRequest(request), m_nRequestLen(requestLen), m_pCmd(cmd), m_pContext(context) {
  std::memset(m_recvArea, 0, sizeof m_recvArea);
  int32_t cap = answerLen > 0 ? answerLen : answerLen == 0 ? 512 : 0;
  if (cap > 0) {
    m_pCharRead = new (std::nothrow) uint8_t[static_cast<size_t>(cap) + 1];
    if (m_pCharRead) {
      std::memset(m_pCharRead, 0, static_cast<size_t>(cap) + 1);
      m_nReadCapacity = cap;
    }
  }
  if (context) {
    m_conn = context->m_strPrtName;
    m_connType = context->GetConnType();
  }
}

CWriteAndReadData::~CWriteAndReadData() {
  delete[] m_pCharRead;
  delete[] m_pLargerBufRecvData;
}

std::string CWriteAndReadData::GetRevHexStr() const {
  if (!m_pCharRead || m_nReadLen <= 0) return std::string();
  return iort::BinToHex(m_pCharRead, m_nReadLen);
}

bool CWriteAndReadData::KeepConnCase() const {
  return m_pContext && iort::TcpConnectKeep() && VTGetNewConnType(m_conn.c_str()) == 2;
}

const PortReadInfo* CWriteAndReadData::NetInfo() {
  if (m_connType == 2 && !KeepConnCase()) return &m_keepInfo;
  return nullptr;
}

void CWriteAndReadData::ReleaseNetConnection() {
  if (m_connType != 2 || KeepConnCase()) return;
  PortReadInfo close{3, 0, 0, 0, 0};
  VTPortWriteAndRead(nullptr, 0, nullptr, 0, nullptr, &close, nullptr, nullptr, nullptr, 1, nullptr, nullptr, -1);
}

uint64_t CWriteAndReadData::SendDataToPrt() {
  VTLogStackHelper scope(VT_LOG_LEVEL_DEBUG, "CWriteAndReadData::SendDataToPrt");
  scope.Enter();
  // The pause runs to a deadline, so what the exchange does meanwhile costs
  // nothing beyond it. An exchange on a connection of its own opens the
  // connection first, so the printer's side is ready when the request comes;
  // not while another thread sends colour data to the printer, which it may
  // have to wait for with the connection idle.
  const uint64_t pauseEnd = iort::NowUs() + 1000 * static_cast<uint64_t>(std::max<int32_t>(m_nPauseMs, 0));
  struct OpenedAhead {
    ~OpenedAhead() { NetDropAhead(); }
  } ahead;
  if (NetInfo()) {
    CThreadParam* self = nullptr;
    const CPrtLock* colour = GetPrtLock(&self);
    const CThreadParam* sender = colour ? colour->m_pOwner.load() : nullptr;
    if (!sender || sender == self) NetOpenAhead();
  }
  iort::SleepUntilUs(pauseEnd);
  if (m_pCmd) PQ5X_LOG(iort::kDebug, "CmdTag: %s", m_pCmd->m_sName.c_str());
  const bool raw = iort::OutputIORaw() == 1;
  if (raw && m_pRequest)
    PQ5X_LOG(iort::kDebug, "OutputIORaw SendData:%s", Hex64(m_pRequest, m_nRequestLen, 64).c_str());

  CThreadParam* ctx = nullptr;
  if (CPrtLock* lock = GetPrtLock(&ctx)) {
    bool exempt = false;
    if (m_pCmd && lock->m_nCounter.load() == 1 && lock->m_pOwner.load() != ctx) {
      const std::string& n = m_pCmd->m_sName;
      exempt = n.find("GetCardStatus") != std::string::npos || n.find("GetPrtStatus") != std::string::npos;
      if (!exempt) PQ5X_LOG(iort::kInfo, "WaitForSendColor CmdTag: %s", n.c_str());
    }
    if (!exempt) lock->WaitForSendColor(ctx);
  }
  if (m_pCmd && m_pCmd->GetPortKind() == 3) return 0;

  std::vector<uint8_t> scratch;
  if (m_pCharRead && m_nReadCapacity > 0) scratch.assign(static_cast<size_t>(m_nReadCapacity), 0);
  std::shared_ptr<DevLocker> keyLock;
  if (KeepConnCase()) keyLock = _get_devs_locker(m_conn);
  // Released only when this exchange took it: a caller that holds the lock
  // through VTPortLock keeps holding it after the exchange.
  bool held = false;
  auto lockDev = [&] { held = keyLock ? keyLock->Lock() == 0 : VTPortLock() == 0; };
  auto unlockDev = [&] {
    if (!held) return;
    if (keyLock) keyLock->Unlock();
    else VTPortUnlock();
    held = false;
  };

  uint64_t result;
  std::string series = m_pContext ? m_pContext->GetPrtSeries() : std::string();
  if (m_nRequestLen >= 20 && m_pContext && series == "VQ4100" && m_pCmd && m_pCmd->HasHeader()) {
    lockDev();
    result = DataWriteAndRead(m_pRequest, m_nRequestLen, scratch.empty());
    unlockDev();
  } else {
    int32_t received = 0, written = 0;
    lockDev();
    result = ThisWriteAndRead(m_pRequest, m_nRequestLen, scratch.empty() ? nullptr : scratch.data(),
                              static_cast<int32_t>(scratch.size()), &received, &written);
    unlockDev();
    if (received < 0) received = 0;
    if (received > static_cast<int32_t>(scratch.size())) received = static_cast<int32_t>(scratch.size());
    if (result == 0) MatchCmdHeadToCopyReadData(m_pRequest, m_nRequestLen, scratch.data(), received);
  }
  PQ5X_LOG(iort::kDebug, "DataLen to send:[%d]  DataLen sent[%d] ", m_nRequestLen, m_nWritten);
  if (raw) PQ5X_LOG(iort::kDebug, "OutputIORaw RevData:%s", Hex64(m_pCharRead, m_nReadLen, 64).c_str());
  scope.SetResult(result);
  return result;
}

uint64_t CWriteAndReadData::ThisWriteAndRead(const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen,
                                             int32_t* rLen, int32_t* wLen) {
  VTLogStackHelper scope(VT_LOG_LEVEL_DEBUG, "CWriteAndReadData::ThisWriteAndRead");
  scope.Enter("in", static_cast<const unsigned char*>(in), "inLen", inLen, "out", static_cast<unsigned char*>(out),
              "outLen", outLen, "rLen", rLen, "wLen", wLen, "timeOut", 0);
  if (rLen) *rLen = 0;
  if (wLen) *wLen = 0;
  const PortReadInfo* info = NetInfo();
  uint64_t r;
  if (inLen <= kSliceThreshold && !m_bSlice) {
    int32_t w = 0;
    r = PrtWriteAndRead(in, inLen, out, outLen, out ? rLen : nullptr, info, &w, nullptr, 1, nullptr);
    if (wLen) *wLen = w;
    m_nWritten += w;
    if (r == 0) ReadAnswerRest(in, inLen, out, outLen, rLen, info);
  } else {
    const int32_t slices = inLen % 100 == 0 ? 100 : 101;
    const int32_t each = inLen / 100;
    int32_t written = 0;
    r = 0;
    for (int32_t i = 0; i < slices && r == 0; ++i) {
      int32_t len = i < 100 ? each : inLen - each * 100;
      int32_t w = 0;
      r = PrtWriteAndRead(in + written, len, nullptr, 0, nullptr, i == 0 ? info : nullptr, &w, nullptr, 1, nullptr);
      written += w;
      m_nWritten += w;
    }
    if (wLen) *wLen = written;
    if (r == 0) {
      if (written >= inLen) {
        r = PrtWriteAndRead(nullptr, 0, out, outLen, out ? rLen : nullptr, info, nullptr, nullptr, 1, nullptr);
        if (r == 0) ReadAnswerRest(in, inLen, out, outLen, rLen, info);
      } else {
        // Fewer bytes went out than the request holds: that is no success.
        r = SendFailCode(m_connType);
        iort::Fail(PQ5X_IO_FILE, __func__, __LINE__,
                   iort::Format("sliced write incomplete [Written]:%d < [ToWrite]:%d", written, inLen), 0,
                   static_cast<uint32_t>(r));
      }
    }
  }
  ReleaseNetConnection();
  return r;
}

void CWriteAndReadData::ReadAnswerRest(const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen, int32_t* rLen,
                                       const PortReadInfo* info) {
  if (!m_pCmd || !in || !out || !rLen || *rLen <= 0 || *rLen > outLen) return;
  int32_t recvT = 0, sendT = 0;
  PortTimeouts(m_connType, &recvT, &sendT);
  int64_t have = *rLen;
  auto lastMove = std::chrono::steady_clock::now();
  // A read ends with the bytes at hand; what the answer still lacks is asked
  // for again while the receive time-out since the last byte lasts.
  for (;;) {
    int64_t skip = 0;
    if (AnswerLacks(*m_pCmd, in, inLen, out, have, outLen, &skip) == 0) break;
    if (have >= outLen) {
      // Full of answers to other requests: they make room for the one behind.
      if (skip <= 0) break;
      std::memmove(out, out + skip, static_cast<size_t>(have - skip));
      have -= skip;
    }
    const int32_t left = LeftOf(recvT, lastMove);
    if (left == 0) break;
    int32_t got = 0;
    int32_t pair[2] = {left, sendT};
    const uint64_t r = PrtWriteAndRead(nullptr, 0, out + have, static_cast<int32_t>(outLen - have), &got, info,
                                       nullptr, pair, 1, nullptr);
    if (r != 0 || got <= 0) break;
    have += std::min<int64_t>(got, outLen - have);
    lastMove = std::chrono::steady_clock::now();
  }
  *rLen = static_cast<int32_t>(have);
}

uint64_t CWriteAndReadData::DataWriteAndRead(const uint8_t* pWData, int32_t nWDataLen, bool noAnswer) {
  VTLogStackHelper scope(VT_LOG_LEVEL_DEBUG, "CWriteAndReadData::DataWriteAndRead");
  scope.Enter("pWData", static_cast<const unsigned char*>(pWData), "nWDataLen", nWDataLen, "unWTimeout", 0,
              "nSizeOfSlice", 0);
  if (!pWData) {
    PQ5X_FAIL("pWData is NULL", 0, 10700);
    return 10700;
  }
  if (nWDataLen < 20) {
    PQ5X_FAIL(iort::Format("[nWDataLen]:%d < 20", nWDataLen), 0, 10700);
    return 10700;
  }
  int32_t recvT = 0, sendT = 0;
  PortTimeouts(m_connType, &recvT, &sendT);
  const int32_t readT = recvT / 5 > 0 ? recvT / 5 : 1;
  const PortReadInfo* info = NetInfo();
  uint32_t sysErr = 0;

  int32_t written = 0;
  int writeFails = 0;
  // The time-outs bound the waits for the printer to take or give bytes. An
  // attempt that came back short after waiting its time-out is not retried:
  // a retry would only wait again for a printer that stopped.
  while (written < nWDataLen) {
    int32_t w = 0;
    uint8_t online = 1;
    int32_t pair[2] = {0, sendT};
    const auto attempt = std::chrono::steady_clock::now();
    // The answer is read right after: no pause after the write.
    uint64_t r = PrtWriteAndRead(pWData + written, nWDataLen - written, nullptr, 0, nullptr, info, &w, pair, 1, &sysErr,
                                 noAnswer);
    // A layer that claims more than it was given cannot move us past the request.
    if (w < 0) w = 0;
    if (w > nWDataLen - written) w = nWDataLen - written;
    written += w;
    m_nWritten += w;
    const bool waitedOut = LeftOf(sendT, attempt) == 0;
    if (r == 0 && w > 0 && (written >= nWDataLen || !waitedOut)) continue;
    // Success with nothing written would loop for ever: count it as a failure.
    if (r == 0) r = SendFailCode(m_connType);
    std::string text = iort::Format(
        "write failed [Rtn]:%u [SysErr]:%u [Online]:%d [ToWrite]:%d [Written]:%d [WrittenAnyway]:%d "
        "[WrittenSucc]:%d [Slices]:%d [Which]:%d [nMod]:%d [RetryMax]:%d [RetryNow]:%d",
        static_cast<unsigned>(r), sysErr, online, nWDataLen, written, w, written, 1, 0, 0, 3, writeFails);
    if (++writeFails > 3 || waitedOut) {
      PQ5X_FAIL(text, sysErr, static_cast<uint32_t>(r));
      ReleaseNetConnection();
      return Word(static_cast<uint32_t>(r), sysErr);
    }
    PQ5X_LOG(iort::kError, "%s", text.c_str());
  }
  if (noAnswer) {
    ReleaseNetConnection();
    PQ5X_LOG(iort::kDebug, "Receive data length:[%d]  Valid data length[%d] ", 0, 0);
    return 0;
  }

  uint8_t* buf = m_recvArea;
  int64_t cap = kRecvAreaSize;
  int64_t have = 0, scan = 0, start = -1;
  int64_t totalRead = 0;
  int readFails = 0;
  auto cleanStart = [&] {
    std::memset(m_recvArea, 0, sizeof m_recvArea);
    have = scan = 0;
    start = -1;
  };
  auto fail = [&](const std::string& text, uint32_t code, uint32_t err) {
    PQ5X_FAIL(text, err, code);
    ReleaseNetConnection();
    return Word(code, err);
  };
  cleanStart();
  auto lastMove = std::chrono::steady_clock::now();
  for (;;) {
    // How many bytes the frame still lacks.
    const int64_t base = start >= 0 ? start : scan;
    int64_t want;
    if (have - base < 20) {
      want = 20 - (have - base);
    } else {
      int64_t dataLen = static_cast<int32_t>(ReadLE32(buf + base + 12));
      int64_t total = 20 + dataLen;
      if (dataLen < 0 || total > kLargerBufSize)
        return fail(iort::Format("unreasonable memory requirement [size]:%dBytes.", static_cast<int>(total)), 10702, 0);
      want = total - (have - base);
    }
    if (want > 0) {
      if (have + want > cap) {
        if (base > 0) {
          std::memmove(buf, buf + base, static_cast<size_t>(have - base));
          have -= base;
          if (start >= 0) start = 0;
          scan -= base;
        }
        if (have + want > cap) {
          if (!m_pLargerBufRecvData) {
            m_pLargerBufRecvData = new (std::nothrow) uint8_t[kLargerBufSize];
            if (!m_pLargerBufRecvData)
              return fail(iort::Format("new char[%d] for m_pLargerBufRecvData failed.", kLargerBufSize), 10702, 0);
          }
          if (buf != m_pLargerBufRecvData) std::memcpy(m_pLargerBufRecvData, buf, static_cast<size_t>(have));
          buf = m_pLargerBufRecvData;
          cap = kLargerBufSize;
        }
      }
      int32_t got = 0;
      int32_t pair[2] = {std::max<int32_t>(1, std::min(readT, LeftOf(recvT, lastMove))), sendT};
      uint64_t r;
      if (iort::TcpConnectKeep() && m_pContext)
        r = VTWriteAndRead_New(m_conn.c_str(), nullptr, 0, buf + have, static_cast<int32_t>(want), &got, info, nullptr,
                               nullptr, pair, 1, nullptr, &sysErr);
      else
        r = VTPortWriteAndRead(nullptr, 0, buf + have, static_cast<int32_t>(want), &got, info, nullptr, nullptr, pair, 1,
                               nullptr, &sysErr, -1);
      if (r != 0) {
        std::string text = iort::Format(
            "read failed [Rtn]:%u [SysErr]:%u [Online]:%d [Total]:%d [ToRead]:%d [Read]:%d [RetryMax]:%d "
            "[ReTryNow]:%d.",
            static_cast<unsigned>(r), sysErr, 1, static_cast<int>(totalRead), static_cast<int>(want), got, 5,
            readFails);
        if (++readFails > 5 || LeftOf(recvT, lastMove) == 0) return fail(text, static_cast<uint32_t>(r), sysErr);
        PQ5X_LOG(iort::kError, "%s", text.c_str());
        continue;
      }
      if (got < 0) got = 0;
      if (got > want) got = static_cast<int32_t>(want);
      have += got;
      totalRead += got;
      if (got > 0) lastMove = std::chrono::steady_clock::now();
      // A read ends with the bytes at hand: the rest of a segmented frame is
      // asked for again while the receive time-out since the last byte lasts.
      if (got < want) {
        std::string text = iort::Format(
            "read failed [Rtn]:%u [SysErr]:%u [Online]:%d [Total]:%d < [ToRead]:%d [Read]:%d [RetryMax]:%d "
            "[ReTryNow]:%d.",
            0u, sysErr, 1, static_cast<int>(totalRead), static_cast<int>(want), got, 5, readFails);
        if (got == 0 && ++readFails > 5) return fail(text, ShortReadCode(m_connType), sysErr);
        if (LeftOf(recvT, lastMove) == 0) return fail(text, ShortReadCode(m_connType), sysErr);
        if (got == 0) continue;
      }
    }
    // Find the frame start by the request's magic.
    while (start < 0 && have - scan >= 4) {
      if (std::memcmp(buf + scan, pWData, 4) == 0) start = scan;
      else ++scan;
    }
    if (start < 0) continue;
    if (have - start < 20) continue;
    uint32_t sum = 0;
    for (int i = 0; i < 16; ++i) sum += buf[start + i];
    const uint16_t hdrR = static_cast<uint16_t>(buf[start + 16] | (buf[start + 17] << 8));
    if (hdrR != static_cast<uint16_t>(sum)) {
      PQ5X_LOG(iort::kWarn, "[HdrChksumR]:%u != [HdrChksumW]:%u and [Discard]:%s.", hdrR, sum & 0xFFFF,
               iort::BinToHex(buf + start, 18).c_str());
      buf = m_recvArea;
      cap = kRecvAreaSize;
      cleanStart();
      continue;
    }
    const int64_t dataLen = static_cast<int32_t>(ReadLE32(buf + start + 12));
    // A frame found past the first header carries its own length: held to the
    // same bounds as the first one.
    if (dataLen < 0 || 20 + dataLen > kLargerBufSize)
      return fail(iort::Format("unreasonable memory requirement [size]:%dBytes.", static_cast<int>(20 + dataLen)), 10702,
                  0);
    if (have - start < 20 + dataLen) continue;
    const int64_t frameLen = 20 + dataLen;
    if (std::memcmp(buf + start + 4, pWData + 4, 4) != 0 || std::memcmp(buf + start + 8, pWData + 8, 4) != 0) {
      PQ5X_LOG(iort::kWarn, "[CmdR]:0x%08x != [CmdW]:0x%08x or [SeqNoR]:%u != [SeqNoW]:%u and [Discard]:%s.",
               ReadLE32(buf + start + 4), ReadLE32(pWData + 4), ReadLE32(buf + start + 8), ReadLE32(pWData + 8),
               Hex64(buf + start, static_cast<int32_t>(frameLen), 64).c_str());
      buf = m_recvArea;
      cap = kRecvAreaSize;
      cleanStart();
      continue;
    }
    if (!m_pCharRead || m_nReadCapacity < frameLen) {
      uint8_t* p = new (std::nothrow) uint8_t[static_cast<size_t>(frameLen) + 1];
      if (!p) return fail(iort::Format("new char[%d] for m_pCharRead failed.", static_cast<int>(frameLen)), 10702, 0);
      delete[] m_pCharRead;
      m_pCharRead = p;
      m_nReadCapacity = static_cast<int32_t>(frameLen);
    }
    std::memcpy(m_pCharRead, buf + start, static_cast<size_t>(frameLen));
    m_pCharRead[frameLen] = 0;
    m_nReadLen = static_cast<int32_t>(frameLen);
    ReleaseNetConnection();
    PQ5X_LOG(iort::kDebug, "Receive data length:[%d]  Valid data length[%d] ", static_cast<int>(totalRead), m_nReadLen);
    return 0;
  }
}

void CWriteAndReadData::MatchCmdHeadToCopyReadData(const uint8_t* pCharWrite, int32_t nWriteLen,
                                                   const uint8_t* pRevData, int32_t nRevLen) {
  VTLogStackHelper scope(VT_LOG_LEVEL_DEBUG, "CWriteAndReadData::MatchCmdHeadToCopyReadData");
  scope.Enter("pCharWrite", static_cast<const unsigned char*>(pCharWrite), "nWriteLen", nWriteLen, "pRevData",
              static_cast<const unsigned char*>(pRevData), "nRevLen", nRevLen);
  if (!m_pCmd || !pRevData || nRevLen <= 0) return;
  if (iort::OutputIORaw() == 1) PQ5X_LOG(iort::kDebug, "MatchCmd Pre RevData:%s", Hex64(pRevData, nRevLen, 128).c_str());
  std::vector<int> pattern;  // byte value, or -1 for a byte not compared
  bool whole = false;
  if (m_pCmd->HasHeader()) {
    int32_t m = m_pCmd->GetHeaderFieldLen("Magic"), c = m_pCmd->GetHeaderFieldLen("Cmd"),
            s = m_pCmd->GetHeaderFieldLen("SeqNo");
    if (m_pCmd->GetHeaderFieldLen("") > nWriteLen || !pCharWrite) {
      whole = true;
    } else {
      for (int32_t i = 0; i < m + c + s; ++i) pattern.push_back(i >= m && i < m + c ? -1 : pCharWrite[i]);
    }
  } else {
    const std::string& code = m_pCmd->m_sCode;
    int32_t n = static_cast<int32_t>(code.size() / 2);
    if (code.empty() || code.size() % 2 || n > nWriteLen || !pCharWrite) whole = true;
    else
      for (int32_t i = 0; i < n; ++i) pattern.push_back(pCharWrite[i]);
  }
  int32_t off = 0;
  if (!whole && !pattern.empty()) {
    const int32_t plen = static_cast<int32_t>(pattern.size());
    bool found = false;
    for (int32_t o = 0; o + plen <= nRevLen && !found; ++o) {
      bool ok = true;
      for (int32_t i = 0; i < plen && ok; ++i) ok = pattern[i] < 0 || pattern[i] == pRevData[o + i];
      if (ok) {
        off = o;
        found = true;
      }
    }
    if (!found) off = 0;
  }
  const int32_t n = nRevLen - off;
  if (n > m_nReadCapacity) {
    uint8_t* p = new (std::nothrow) uint8_t[static_cast<size_t>(n) + 1];
    if (!p) {
      PQ5X_LOG(iort::kError, "[%llu,Alloc memory failed.][%s,%d]", 101ULL, PQ5X_IO_FILE, __LINE__);
      return;
    }
    delete[] m_pCharRead;
    m_pCharRead = p;
    m_nReadCapacity = n + 1;
  }
  std::memset(m_pCharRead, 0, static_cast<size_t>(m_nReadCapacity));
  std::memcpy(m_pCharRead, pRevData + off, static_cast<size_t>(n));
  m_nReadLen = n;
  PQ5X_LOG(iort::kDebug, "Receive data length:[%d]  Valid data length[%d] ", nRevLen, m_nReadLen);
}

CPrtLock* GetPrtLock(CThreadParam** context) {
  if (context) *context = nullptr;
  auto* list = PrtLockListForIo();
  if (!list) return nullptr;
  CThreadParam* t = GetTlsThreadParam(0);
  if (!t) return nullptr;
  if (context) *context = t;
  if (t->m_strPrtName.empty()) return nullptr;
  iort::LockPrtLockList();
  CPrtLock* found = nullptr;
  for (auto& l : *list)
    if (l->m_sConn == t->m_strPrtName) found = l.get();
  if (!found) {
    auto l = std::make_shared<CPrtLock>(t->m_strPrtName);
    list->push_back(l);
    found = l.get();
  }
  iort::UnlockPrtLockList();
  return found;
}

void ClearPrtLocks() {
  auto* list = PrtLockListForIo();
  if (!list) return;
  iort::LockPrtLockList();
  list->clear();
  iort::UnlockPrtLockList();
}

void CPrtLock::LockSendColor() {
  VTLogStackHelper scope(VT_LOG_LEVEL_DEBUG, "CPrtLock::LockSendColor");
  scope.Enter();
  m_nCounter.fetch_add(1);
  m_pOwner = GetTlsThreadParam(0);
}

void CPrtLock::UnLockSendColor() {
  VTLogStackHelper scope(VT_LOG_LEVEL_DEBUG, "CPrtLock::UnLockSendColor");
  scope.Enter();
  m_pOwner = nullptr;
  m_nCounter.fetch_sub(1);
}

void CPrtLock::WaitForSendColor(CThreadParam* context) {
  if (!m_pOwner.load()) return;
  if (!context) context = GetTlsThreadParam(1);
  if (!context || context == m_pOwner.load()) return;
  VTLogStackHelper scope(VT_LOG_LEVEL_DEBUG, "CPrtLock::WaitForSendColor");
  scope.Enter("context", static_cast<void*>(context));
  for (int i = 0; i < 300; ++i) {
    if (m_nCounter.load() != 1) return;
    iort::SleepMs(20);
  }
}

}  // namespace vtpq5x
