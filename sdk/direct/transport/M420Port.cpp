#include "transport/M420Port.h"

#include <cstring>

#include "io/T710Comm.h"

namespace m420 {

int VTPortWriteAndRead_EX(const void* cmd, int cmdLen, void* reply, int replyCap, int* replyLen,
                          const int* timeOuts) {
    (void)timeOuts;
    int got = 0;
    int rc = t710::VTPortWriteAndRead(cmd, cmdLen, reply, replyCap, &got);
    if (rc != 0) {
        if (reply && replyCap > 0) std::memset(reply, 0, static_cast<size_t>(replyCap));
        got = 0;
    }
    if (replyLen) *replyLen = got;
    return rc;
}

}  // namespace m420
