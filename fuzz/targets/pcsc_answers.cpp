// Answers of PC/SC readers to the back end's commands: the card's status
// words (the 90 00 check), data before them, ATRs, answers longer than the
// caller's buffer or empty. The service calls are our own here, so no
// daemon runs: each transmit or status call takes the next answer of the
// input. The first byte picks the operation, the text or byte mode and the
// caller's capacity; then come answers, each a length byte and its bytes.
#include <PCSC/winscard.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "fuzz_env.h"
#include "readers/ReaderBackends.h"

namespace {

const uint8_t* g_data = nullptr;
size_t g_left = 0;

// The next answer of the input; false when none is left.
bool NextAnswer(std::vector<uint8_t>& out) {
  if (g_left == 0) return false;
  const size_t n = g_data[0] < g_left - 1 ? g_data[0] : g_left - 1;
  out.assign(g_data + 1, g_data + 1 + n);
  g_data += 1 + n;
  g_left -= 1 + n;
  return true;
}

const char kReaders[] = "Fuzz CL 00 00\0Fuzz CNT 00 01\0";

}  // namespace

extern "C" {

LONG SCardEstablishContext(DWORD, LPCVOID, LPCVOID, LPSCARDCONTEXT ctx) {
  *ctx = 1;
  return SCARD_S_SUCCESS;
}
LONG SCardReleaseContext(SCARDCONTEXT) { return SCARD_S_SUCCESS; }
LONG SCardListReaders(SCARDCONTEXT, LPCSTR, LPSTR names, LPDWORD len) {
  if (names && *len >= sizeof kReaders) std::memcpy(names, kReaders, sizeof kReaders);
  *len = sizeof kReaders;
  return SCARD_S_SUCCESS;
}
LONG SCardConnect(SCARDCONTEXT, LPCSTR, DWORD, DWORD, LPSCARDHANDLE card, LPDWORD protocol) {
  *card = 7;
  *protocol = SCARD_PROTOCOL_T1;
  return SCARD_S_SUCCESS;
}
LONG SCardDisconnect(SCARDHANDLE, DWORD) { return SCARD_S_SUCCESS; }
LONG SCardStatus(SCARDHANDLE, LPSTR name, LPDWORD nameLen, LPDWORD state, LPDWORD protocol, LPBYTE atr,
                 LPDWORD atrLen) {
  std::vector<uint8_t> a;
  if (!NextAnswer(a)) return SCARD_E_NO_SMARTCARD;
  if (a.size() > *atrLen) return SCARD_E_INSUFFICIENT_BUFFER;
  if (name && nameLen && *nameLen > 0) name[0] = 0;
  if (state) *state = SCARD_PRESENT;
  if (protocol) *protocol = SCARD_PROTOCOL_T1;
  if (!a.empty()) std::memcpy(atr, a.data(), a.size());
  *atrLen = static_cast<DWORD>(a.size());
  return SCARD_S_SUCCESS;
}
LONG SCardTransmit(SCARDHANDLE, const SCARD_IO_REQUEST*, LPCBYTE, DWORD, SCARD_IO_REQUEST*, LPBYTE out,
                   LPDWORD outLen) {
  std::vector<uint8_t> a;
  if (!NextAnswer(a)) return SCARD_E_NOT_TRANSACTED;
  if (a.size() > *outLen) return SCARD_E_INSUFFICIENT_BUFFER;
  if (!a.empty()) std::memcpy(out, a.data(), a.size());
  *outLen = static_cast<DWORD>(a.size());
  return SCARD_S_SUCCESS;
}
const char* pcsc_stringify_error(const LONG) { return "fuzz"; }

}  // extern "C"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzenv::PrivateTempDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vtpq5x;
  if (size < 2) return 0;
  const uint8_t op = data[0] % 6;
  const int32_t hexText = data[0] & 0x80 ? 1 : 0;
  const uint8_t cardType = data[0] & 0x40 ? 1 : 2;
  // The caller's capacity, exactly as large as the buffer it gives.
  const uint32_t cap = data[1];
  g_data = data + 2;
  g_left = size - 2;

  void* ctx = nullptr;
  void* reader = nullptr;
  if (Ely_InitReaderContext(&ctx) != 0) return 0;
  if (Ely_OpenCardReader(ctx, &reader) == 0) {
    std::unique_ptr<char[]> buf(new char[cap ? cap : 1]);
    switch (op) {
      case 0: {
        uint32_t len = cap;
        Ely_SetCardMode(reader, 2, hexText, buf.get(), &len);
        break;
      }
      case 1: {
        uint8_t len = static_cast<uint8_t>(cap);
        Ely_CPU_ResetUserCard(reader, hexText, cardType, buf.get(), &len);
        break;
      }
      case 2: {
        const uint8_t apdu[] = {0x00, 0xA4, 0x04, 0x00, 0x00};
        const char apduText[] = "00A4040000";
        uint32_t len = cap;
        Ely_CPU_ExchangeAPDU(reader, hexText, cardType,
                             hexText ? reinterpret_cast<const uint8_t*>(apduText) : apdu,
                             hexText ? 0 : sizeof apdu, reinterpret_cast<uint8_t*>(buf.get()), &len);
        break;
      }
      case 3: {
        const char key[] = "FFFFFFFFFFFF";
        Ely_M1_VerifyCard(reader, hexText, cardType == 1 ? 4 : 0, 1, reinterpret_cast<const uint8_t*>(key));
        break;
      }
      case 4: {
        // A block: 32 characters of text or 16 bytes.
        std::unique_ptr<char[]> block(new char[hexText ? 32 : 16]);
        Ely_M1_CardRead(reader, hexText, 4, block.get());
        break;
      }
      default: {
        const char text[] = "00112233445566778899AABBCCDDEEFF";
        Ely_M1_CardWrite(reader, hexText, 4, text);
        break;
      }
    }
    Ely_CloseCardReader(reader);
  }
  Ely_ClearReaderContext(ctx);
  return 0;
}
