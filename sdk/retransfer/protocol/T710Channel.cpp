/*
 * Carries one command to the printer and brings back its reply, in two layers. The upper function
 * checks the library state and the caller's pointers, receives into its own buffer and copies out
 * only a reply that fits. The lower one pauses, runs the transport and, when raw logging is on in
 * the thread's context, writes both directions to the log as hex.
 */
#include "protocol/T710Channel.h"

#include <cstring>
#include <string>
#include <vector>

#include "io/T710Comm.h"
#include "runtime/T710CommData.h"
#include "runtime/T710Config.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/VTClock.h"

namespace t710 {
namespace {

// "动态库未初始化", "传入指针为空", "接收缓冲区太小"
const char kNotInit[] = "\xB6\xAF\xCC\xAC\xBF\xE2\xCE\xB4\xB3\xF5\xCA\xBC\xBB\xAF";
const char kNullPointer[] = "\xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5";
const char kBufferTooLow[] = "\xBD\xD3\xCA\xD5\xBB\xBA\xB3\xE5\xC7\xF8\xCC\xAB\xD0\xA1";

void RawLine(const char* what, long length, const std::string& hex) {
    // "%s(%ld)：%s", cut to 1023 characters.
    std::string line = std::string(what) + "(" + std::to_string(length) + ")\xA3\xBA" + hex;
    if (line.size() > 1023) line.resize(1023);
    PrtLogWrite(kLogInfo, "", line.c_str(), false);
}

}  // namespace

int VTPortWriteAndRead_EX(const unsigned char* in, int inLen, unsigned char* out, int outLen, int* rLen) {
    T710OpFrame frame("VTPortWriteAndRead_EX");
    if (frame.status() != 0) return frame.status();
    vtpq5x::VTSleep(5);
    const int code = VTPortWriteAndRead(in, inLen, out, outLen, rLen, nullptr);
    if (code != 0) return PrtLogFail(code, "");
    CPrtFunCommData* ctx = g_commData;
    // Runs only after a successful exchange. A send-only call has neither out nor rLen and so
    // leaves no raw lines.
    if (ctx && ctx->outputIORaw && in && out && rLen) {
        const std::string sent = BytesToHexString(in, inLen);
        const std::string got = BytesToHexString(out, *rLen);
        if (!sent.empty() && !got.empty()) {
            RawLine("SendData", inLen, sent);
            RawLine("RecvData", *rLen, got);
        }
    }
    return 0;
}

int T710SendAndRecvDataOrg(const unsigned char* in, int inLen, unsigned char* out, int* outLen) {
    T710OpFrame frame("T710SendAndRecvDataOrg");
    if (frame.status() != 0) return frame.status();
    if (!g_isLibInit) return PrtLogFail(SDK_libVTRetransfer710_COMM_LibraryNotInit, kNotInit);
    if (!in && !out && !outLen) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, kNullPointer);
    if (!out && !outLen) return PrtLogFail(VTPortWriteAndRead_EX(in, inLen, nullptr, 0, nullptr), "");
    // Receiving into a local buffer lets the size be checked before the caller's memory is
    // touched; it also caps a reply at 4096 bytes.
    std::vector<unsigned char> buf(4096, 0);
    int received = 0;
    const int code = VTPortWriteAndRead_EX(in, inLen, buf.data(), static_cast<int>(buf.size()), &received);
    if (code != 0) return PrtLogFail(code, "");
    if (received > 0) {
        if (!out || !outLen) return PrtLogFail(0, "");
        // With 40 bytes received and *outLen at 32 this fails, and out and *outLen keep their old
        // contents.
        if (*outLen < received) return PrtLogFail(SDK_libVTRetransfer710_COMM_BufferTooLow, kBufferTooLow);
        std::memcpy(out, buf.data(), static_cast<size_t>(received));
        *outLen = received;
    } else if (outLen) {
        *outLen = 0;
    }
    return PrtLogFail(0, "");
}

}  // namespace t710
