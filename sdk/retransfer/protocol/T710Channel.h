// The command channel: one exchange on the calling thread's connection, and
// the raw channel for caller-supplied bytes.
#pragma once

namespace t710 {

// 0 or the transport's code; out and rLen both null: send only.
int VTPortWriteAndRead_EX(const unsigned char* in, int inLen, unsigned char* out, int outLen, int* rLen);

// *outLen is the capacity of out on entry and the received count on return.
int T710SendAndRecvDataOrg(const unsigned char* in, int inLen, unsigned char* out, int* outLen);

}  // namespace t710
