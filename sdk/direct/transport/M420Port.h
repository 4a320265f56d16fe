// The one call through which every operation of this library talks to the
// printer: one command and its reply on the calling thread's connection.
#pragma once

namespace m420 {

// timeOuts: optional {read, write} in ms for this exchange only; a pair above
// 0 replaces the configured time-outs once. A failure zeroes the reply and
// its length, so that no parser sees stale bytes.
int VTPortWriteAndRead_EX(const void* cmd, int cmdLen, void* reply, int replyCap, int* replyLen,
                          const int* timeOuts);

}  // namespace m420
