// USB printers: enumeration, the open-printer list with one receive thread
// per printer, writes, queued reads and the dropping of late data.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "io/basic/iosupport.h"

namespace vtpq5x {

// One printer-class interface as the system reports it.
struct UsbDeviceDesc {
  std::string path;             // interface path, see UsbInterfacePath
  std::string portDescription;  // product text
  std::string serialNumber;
  std::string deviceInstance;
  int portNumber = 0;  // the printer's port on its hub; 0 when unknown
};

// What the USB transport needs of the system. The default drives printers
// through libusb-1.0 and finds them through udev; tests install their own.
class UsbBackend {
 public:
  virtual ~UsbBackend() = default;
  virtual std::vector<UsbDeviceDesc> Enumerate() = 0;
  // 0 with a handle, or an errno value.
  virtual int Open(const std::string& path, void** handle) = 0;
  // 0 when all bytes went out; a negative errno value otherwise (-ENODEV: gone).
  virtual int Write(void* handle, const uint8_t* data, size_t len, size_t* written, uint32_t timeoutMs) = 0;
  // 0 with data, 1 when nothing came within waitMs, a negative errno value on error.
  virtual int Read(void* handle, uint8_t* buf, size_t len, size_t* got, uint32_t waitMs) = 0;
  virtual void Close(void* handle) = 0;
};

// Installs a backend (null: the system one), after closing every printer
// opened through the one before. The caller keeps ownership.
void SetUsbBackend(UsbBackend* backend);
UsbBackend& GetUsbBackend();

// "usb#vid_%04x&pid_%04x&mi_%02x#<instance>#{28d78fad-5a12-11d1-ae5b-0000f803a8c2}"
std::string UsbInterfacePath(uint16_t vid, uint16_t pid, int iface, const std::string& instance);

struct UsbPathFields {
  std::string vid, pid, iface, collection, instance, cls;
};
UsbPathFields UsbSplitPath(const std::string& path);
int32_t UsbIdentityChecksum(const std::string& identity);

// Values a receive thread passes to its open's callback besides a negative
// errno (a read request that failed).
constexpr int32_t kUsbCbLeaving = 100;     // leaving the open list, handles about to close
constexpr int32_t kUsbCbClosed = 101;      // both handles closed
constexpr int32_t kUsbCbWaitFailed = 102;  // waiting for a read failed; reading again

// How one SDK lists its printers; null keeps libVTPQ5x's device strings.
struct UsbEnumStyle {
  // The device string of one interface; empty: not listed.
  std::string (*format)(const UsbDeviceDesc& desc, const UsbPathFields& fields) = nullptr;
  // A failed wait on a read (-EIO, -EPIPE) is reported as kUsbCbWaitFailed and
  // read again, when the open has a callback; otherwise it ends the thread.
  bool readAgainAfterWaitFailure = false;
};

using VidPidCheckFn = int (*)(const std::string& vid, const std::string& pid);
using UsbWhiteListFn = int (*)(const char* kind, const char* conn, std::string* factory, std::string* series,
                               std::string* machine, std::string* name);

namespace io_comm {

std::string _usb_enum_device(int32_t* count, UsbWhiteListFn whiteList, VidPidCheckFn vidPid,
                             const UsbEnumStyle* style = nullptr);
int GetBulkInReadSizeByVidPid(const char* vid, const char* pid, uint16_t* size);
bool _usb_open_by_conn(const std::string& conn, uint8_t* info, bool* newlyOpened, PortCallback closeCb,
                       std::string* list);
bool _usb_open(const std::string& conn, const uint8_t* info, int64_t* writeHandle, bool* newlyOpened,
               PortCallback closeCb, std::string* list, uint32_t* sysErr, uint16_t readSize);
bool _usb_ensure_open(const std::string& conn, const uint8_t* info, int64_t* writeHandle, bool* newlyOpened,
                      PortCallback closeCb, std::string* list, uint32_t* sysErr, uint16_t readSize);
int _usb_write(int64_t writeHandle, const uint8_t* data, int64_t len, int64_t* written, bool* present,
               int32_t timeoutMs, uint32_t* sysErr);
int _usb_data_read(uint8_t* info, int64_t writeHandle, uint8_t* buf, int64_t len, int64_t* received,
                   bool* present, int32_t timeoutMs, uint32_t* sysErr);
// The packet libraries' read of one answer, as _usb_data_read but with the
// connection's late-reply credit: after a piece that came while the credit
// was positive, which spends one of it, the next piece is awaited for a
// fifth of the time-out and 100 ms, otherwise for 25 ms. A read that gets
// nothing adds one.
int _usb_read(int32_t* lateCredit, int64_t writeHandle, uint8_t* buf, int64_t len, int64_t* received,
              bool* present, int32_t timeoutMs);
int UsbClearCachedData(const char* conn, int64_t writeHandle);
void _usb_close(const std::string& conn);

}  // namespace io_comm

// The interface paths of every open printer, each followed by "|".
std::string UsbOpenList();
bool UsbIsOpen(const std::string& conn);
// Whether any USB enumeration has run (opening needs one).
bool UsbEnumerated();
// Stops every receive thread and waits until all printers are closed.
void UsbShutdown();

}  // namespace vtpq5x
