// One request and answer exchange with the calling thread's printer, and the
// lock that holds other threads' commands off while colour data is sent.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "io/basic/iosock.h"

namespace vtpq5x {

class CVTCmd;
class CThreadParam;

class CWriteAndReadData {
 public:
  static constexpr int32_t kRecvAreaSize = 4096;
  static constexpr int32_t kLargerBufSize = 4 * 1024 * 1024;
  static constexpr int32_t kSliceThreshold = 3 * 1024 * 1024;

  // answerLen above 0: an answer buffer of that size; 0: 512 bytes; below 0: none.
  CWriteAndReadData(const uint8_t* request, int32_t requestLen, int32_t answerLen, CVTCmd* cmd,
                    CThreadParam* context);
  ~CWriteAndReadData();
  CWriteAndReadData(const CWriteAndReadData&) = delete;
  CWriteAndReadData& operator=(const CWriteAndReadData&) = delete;

  uint64_t SendDataToPrt();
  std::string GetRevHexStr() const;

  uint64_t ThisWriteAndRead(const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen, int32_t* rLen,
                            int32_t* wLen);
  uint64_t DataWriteAndRead(const uint8_t* pWData, int32_t nWDataLen, bool noAnswer);
  void MatchCmdHeadToCopyReadData(const uint8_t* pCharWrite, int32_t nWriteLen, const uint8_t* pRevData,
                                  int32_t nRevLen);
  void ReleaseNetConnection();

  const uint8_t* m_pRequest;
  int32_t m_nRequestLen;
  uint8_t* m_pCharRead = nullptr;
  int32_t m_nReadCapacity = 0;
  int32_t m_nReadLen = 0;
  uint8_t m_recvArea[kRecvAreaSize];
  uint8_t* m_pLargerBufRecvData = nullptr;
  int32_t m_nPauseMs = 5;
  int32_t m_nWritten = 0;
  CVTCmd* m_pCmd;
  CThreadParam* m_pContext;
  bool m_bSlice = false;

 private:
  // The framing description of this thread's exchanges: "keep the network
  // connection" for network printers outside the keep-connection case.
  const PortReadInfo* NetInfo();
  bool KeepConnCase() const;
  // Reads on into out behind *rLen until the command's answer is whole, the
  // area is full or the receive time-out since the last byte is over.
  void ReadAnswerRest(const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen, int32_t* rLen,
                      const PortReadInfo* info);
  PortReadInfo m_keepInfo{2, 0, 0, 0, 0};
  std::string m_conn;
  int m_connType = 0;
};

class CPrtLock {
 public:
  explicit CPrtLock(std::string conn) : m_sConn(std::move(conn)) {}
  void LockSendColor();
  void UnLockSendColor();
  void WaitForSendColor(CThreadParam* context);

  std::string m_sConn;
  std::atomic<int32_t> m_nCounter{0};
  std::atomic<CThreadParam*> m_pOwner{nullptr};
};

// The lock of the calling thread's printer, created on first use.
CPrtLock* GetPrtLock(CThreadParam** context);
void ClearPrtLocks();

// Routes a write and read to the kept device object of the thread (keep
// connection on) or to the thread's selected printer. netWaitAfterWrite: a
// network write-only exchange pauses 10 ms (off where the answer is read next).
uint64_t PrtWriteAndRead(const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen, int32_t* rLen,
                         const PortReadInfo* info, int32_t* wLen, const int32_t* timeOut, int32_t lockflag,
                         uint32_t* sysErr, bool netWaitAfterWrite = true);

std::list<std::shared_ptr<CPrtLock>>* PrtLockListForIo();

}  // namespace vtpq5x
