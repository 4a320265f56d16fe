// The connection manager: device lists, accepted-device lists, the binding of
// each thread to its printer, and one exchange dispatched by transport.
#pragma once

#include <cstdint>
#include <string>

#include "io/basic/iosock.h"
#include "io/basic/iosupport.h"

namespace vtpq5x {

struct WhiteListItem {
  std::string machine, series, factory, name;
};

std::string ConnEnumUsb(int32_t* count);
std::string ConnEnumNet(int32_t* count);
uint32_t ConnSelect(const char* conn, PortCallback openCb, PortCallback closeCb);
uint32_t ConnWriteAndReadOnThread(const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen, int32_t* rLen,
                                  const PortReadInfo* info, int32_t* wLen, const int32_t* timeOut, int32_t lockflag,
                                  uint32_t* sysErr, int32_t portOverride, bool netWaitAfterWrite = true);
// The transport dispatch of one exchange on a record (the busy flag guards it).
uint32_t ConnDispatch(TlsPkg* pkg, const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen, int32_t* rLen,
                      const PortReadInfo* info, int32_t* wLen, const int32_t* timeOut, uint32_t* sysErr,
                      bool netWaitAfterWrite);
uint32_t ConnCloseUsb(const char* conn);
uint32_t ConnSetWhiteList(const char* mode, const char* listText);
uint32_t ConnAddVidPid(const char* list);
void ConnDisableWhiteListChecks();
int ConnWhiteListMatch(const char* kind, const char* conn, std::string* factory, std::string* series,
                       std::string* machine, std::string* name);
int ConnVidPidCheck(const std::string& vid, const std::string& pid);
// Resets the lists and switches to their state at load (for tests).
void ConnResetLists();

}  // namespace vtpq5x
