// The one call through which every operation of this library talks to the
// printer, and this library's form of the port layer's exchange: a buffer for
// the connection text, the written length and per-exchange time-outs.
#pragma once

namespace t710 {
struct PrtConnection;
}

namespace m420 {

// timeOuts: optional {read, write} in ms for this exchange only; a value
// above 0 replaces the configured time-out once. A failure zeroes the reply
// and its length, so that no parser sees stale bytes.
int VTPortWriteAndRead_EX(const void* cmd, int cmdLen, void* reply, int replyCap, int* replyLen,
                          const int* timeOuts);

// The exchange on the calling thread's connection, under the device's lock.
// connText (may be null) receives the connection text (256 bytes).
int VTPortWriteAndRead(const void* in, int inLen, void* out, int outLen, int* rLen, char* connText, int* wLen,
                       const int* timeOuts);
// One exchange on a connection record, without its device lock.
int VTDeviceExchange(t710::PrtConnection* dev, const void* in, int inLen, void* out, int outLen, int* rLen,
                     char* connText, int* wLen, const int* timeOuts);
int VTUsbGetTimeOut(int* read_t, int* write_t);

constexpr int kConnTextSize = 256;

}  // namespace m420
