// The answering dcrf32 library (see answering_dcrf32.h). Every entry point of
// dcrf32.h is here, so a caller finds each name it resolves.
#include "answering_dcrf32.h"

#include <cstring>
#include <mutex>
#include <vector>

#include "dcrf32.h"

namespace {

// Answers the calls of a card reader library from one queue of fed bytes, so the same bytes and
// the same order of calls give the same answers. Most exported functions only hand their buffer
// and its capacity to Plain, Answer, Sized or IdText, which take the lock and then draw from the
// queue. The small helpers that draw bytes take no lock and rely on their caller holding it. The
// mutex is not recursive, so a function that holds it must not call one that locks.
std::mutex g_lock;
std::vector<uint8_t> g_bytes;
size_t g_at = 0;

// Past the end g_at stays put and the result is 0, so a call never runs out of answers.
uint8_t Byte() { return g_at < g_bytes.size() ? g_bytes[g_at++] : 0; }

// Mostly success, otherwise the values a library returns on its bad days.
int16_t Status() {
  // Slot 0 is what an exhausted queue picks, so calls then return 0. A byte of 12 picks slot 12 &
  // 7 = 4, which is -1.
  static const int16_t kStatus[8] = {0, 0, 0, 1, -1, 2, -32768, 32767};
  return kStatus[Byte() & 7];
}

DC_HANDLE Handle() {
  const uint8_t b = Byte();
  switch (b & 3) {
    case 1: return -1;
    case 2: return 0;
    // Adding b keeps handles distinguishable: 4 gives 0x1004 and 7 gives 0x1007, while 5 gives -1
    // and 6 gives 0.
    default: return 0x1000 + b;
  }
}

// A number of bytes from 0 to cap.
size_t Length(size_t cap) {
  size_t v = Byte();
  // A second byte, the high one, is drawn only when one byte could not reach cap. The modulus is
  // cap + 1 so that cap itself can come out: for cap 4096 the bytes 0x05, 0x20 make 8197, and 8197
  // % 4097 is 3. The result never exceeds 65535, however large cap is.
  if (cap > 255) v |= static_cast<size_t>(Byte()) << 8;
  return v % (cap + 1);
}

// Writes up to cap bytes of the input; a text ends in a zero within cap.
size_t Fill(void* out, size_t cap, bool text) {
  // Returning here draws nothing, so a null buffer also shifts which bytes the later calls
  // receive.
  if (!out || cap == 0) return 0;
  // A text gives up one byte of cap for its zero, so p[n] stays inside the buffer even at the
  // longest n. The drawn bytes may hold zeros too, and the string then ends before n.
  const size_t n = Length(text ? cap - 1 : cap);
  auto* p = static_cast<uint8_t*>(out);
  for (size_t i = 0; i < n; ++i) p[i] = Byte();
  if (text) p[n] = 0;
  return n;
}

// The length a library reports for n bytes written: n, a little more, far
// more, or any value at all.
uint32_t Reported(size_t n) {
  const uint8_t b = Byte();
  // The low two bits pick the case and the upper six serve as the amount, 0 to 63. For n = 10 a
  // byte of 21 reports 10 + 5 = 15, and a byte of 6 reports 0xFFFFFFFE. An exhausted queue gives
  // the true n.
  switch (b & 3) {
    case 1: return static_cast<uint32_t>(n + (b >> 2));
    case 2: return 0xFFFFFFFFu - (b >> 2);
    case 3: {
      uint32_t v = 0;
      for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Byte()) << (8 * i);
      return v;
    }
    default: return static_cast<uint32_t>(n);
  }
}

// Answers with a status and, unless it failed, data of up to cap bytes.
int16_t Answer(void* out, size_t cap, bool text) {
  std::lock_guard<std::mutex> g(g_lock);
  const int16_t s = Status();
  // Runs whatever s holds, so a failing status can come with data in the buffer, and the queue
  // moves on in the same way.
  Fill(out, cap, text);
  return s;
}

int16_t Plain() {
  std::lock_guard<std::mutex> g(g_lock);
  return Status();
}

// An answer of up to cap bytes (twice as many characters and a zero in the
// text form) and its reported length in bytes.
template <class Len>
int16_t Sized(Len* length, void* out, size_t cap, bool text) {
  std::lock_guard<std::mutex> g(g_lock);
  const int16_t s = Status();
  const size_t n = Fill(out, text ? cap * 2 + 1 : cap, text);
  // In the text form two characters stand for one byte, so 20 characters are reported from a base
  // of 10. The cast narrows to the caller's type: 0xFFFFFFFE becomes 254 in a uint8_t.
  if (length) *length = static_cast<Len>(Reported(text ? n / 2 : n));
  return s;
}

// The longest answers of the calls: a serial number of 10 bytes, a reset
// answer of 33, an APDU answer of 4096 (the callers' buffers are larger).
constexpr size_t kSerial = 10, kReset = 33, kApdu = 4096, kAtqb = 64;

// One static buffer per query, so a returned pointer outlives the call; the next query with the
// same index may overwrite its text.
char g_idTexts[8][256];

const char* IdText(int index) {
  std::lock_guard<std::mutex> g(g_lock);
  if ((Byte() & 7) == 7) return nullptr;
  Fill(g_idTexts[index], sizeof g_idTexts[index], true);
  return g_idTexts[index];
}

}  // namespace

extern "C" {

void answering_dcrf32_feed(const uint8_t* data, size_t size) {
  std::lock_guard<std::mutex> g(g_lock);
  // Copies the bytes, so the caller may free its own once this returns.
  g_bytes.assign(data, data + size);
  g_at = 0;
}

DC_HANDLE dc_init(int16_t, int32_t) {
  std::lock_guard<std::mutex> g(g_lock);
  return Handle();
}
int16_t dc_exit(DC_HANDLE) { return Plain(); }
int16_t dc_beep(DC_HANDLE, uint16_t) { return Plain(); }

int16_t dc_srd_eeprom(DC_HANDLE, int16_t, int16_t length, uint8_t* data) {
  // A length of zero or less becomes a capacity of 0: nothing is written and only the status is
  // drawn.
  return Answer(data, length > 0 ? static_cast<size_t>(length) : 0, false);
}
int16_t dc_srd_eeprom_hex(DC_HANDLE, int16_t, int16_t length, char* data) {
  // Two characters per byte and the closing zero. A length of zero or less leaves a capacity of 1,
  // so data still becomes an empty string.
  return Answer(data, length > 0 ? static_cast<size_t>(length) * 2 + 1 : 1, true);
}
int16_t dc_swr_eeprom(DC_HANDLE, int16_t, int16_t, const uint8_t*) { return Plain(); }

int16_t dc_SelfServiceDeviceSensorStatus(DC_HANDLE, uint8_t* status) { return Answer(status, 1, false); }
int16_t dc_SelfServiceDeviceCardInject(DC_HANDLE, uint8_t, uint8_t) { return Plain(); }
int16_t dc_SelfServiceDeviceCardEject(DC_HANDLE, uint8_t, uint8_t) { return Plain(); }
int16_t dc_SelfServiceDeviceCardMove(DC_HANDLE, uint8_t, uint8_t) { return Plain(); }
int16_t dc_SelfServiceDeviceCheckCardType(DC_HANDLE) { return Plain(); }

int16_t dc_setcpu(DC_HANDLE, uint8_t) { return Plain(); }
int16_t dc_reset(DC_HANDLE, uint16_t) { return Plain(); }
int16_t dc_config_card(DC_HANDLE, uint8_t) { return Plain(); }

// The fill may stop short of the full size, from 0 to 2 bytes here, and the rest of the caller's
// variable keeps its old value.
int16_t dc_request(DC_HANDLE, uint8_t, uint16_t* tagType) { return Answer(tagType, sizeof *tagType, false); }
int16_t dc_anticoll(DC_HANDLE, uint8_t, uint32_t* snr) { return Answer(snr, sizeof *snr, false); }
int16_t dc_select(DC_HANDLE, uint32_t, uint8_t* size) { return Answer(size, 1, false); }
int16_t dc_anticoll2(DC_HANDLE, uint8_t, uint32_t* snr) { return Answer(snr, sizeof *snr, false); }
int16_t dc_select2(DC_HANDLE, uint32_t, uint8_t* size) { return Answer(size, 1, false); }
int16_t dc_card(DC_HANDLE, uint8_t, uint32_t* snr) { return Answer(snr, sizeof *snr, false); }
int16_t dc_card_n(DC_HANDLE, uint8_t, uint32_t* length, uint8_t* snr) { return Sized(length, snr, kSerial, false); }
int16_t dc_card_n_hex(DC_HANDLE, uint8_t, uint32_t* length, char* snr) { return Sized(length, snr, kSerial, true); }
int16_t dc_card_hex(DC_HANDLE, uint8_t, char* snr) { return Answer(snr, kSerial * 2 + 1, true); }
int16_t dc_halt(DC_HANDLE) { return Plain(); }
int16_t dc_card_b(DC_HANDLE, uint8_t* atqb) { return Answer(atqb, kAtqb, false); }
int16_t dc_card_b_hex(DC_HANDLE, char* atqb) { return Answer(atqb, kAtqb * 2 + 1, true); }

int16_t dc_load_key(DC_HANDLE, uint8_t, uint8_t, const uint8_t*) { return Plain(); }
int16_t dc_authentication(DC_HANDLE, uint8_t, uint8_t) { return Plain(); }
int16_t dc_authentication_pass(DC_HANDLE, uint8_t, uint8_t, const uint8_t*) { return Plain(); }
int16_t dc_authentication_pass_hex(DC_HANDLE, uint8_t, uint8_t, const char*) { return Plain(); }
int16_t dc_read(DC_HANDLE, uint8_t, uint8_t* data) { return Answer(data, 16, false); }
int16_t dc_read_hex(DC_HANDLE, uint8_t, char* data) { return Answer(data, 33, true); }
int16_t dc_write(DC_HANDLE, uint8_t, const uint8_t*) { return Plain(); }
int16_t dc_write_hex(DC_HANDLE, uint8_t, const char*) { return Plain(); }

int16_t dc_cpureset(DC_HANDLE, uint8_t* length, uint8_t* data) { return Sized(length, data, kReset, false); }
int16_t dc_cpureset_hex(DC_HANDLE, uint8_t* length, char* data) { return Sized(length, data, kReset, true); }
int16_t dc_cpuhotreset_hex(DC_HANDLE, uint8_t* length, char* data) { return Sized(length, data, kReset, true); }
int16_t dc_pro_reset_hex(DC_HANDLE, uint8_t* length, char* data) { return Sized(length, data, kReset, true); }
int16_t dc_pro_resetInt(DC_HANDLE, uint8_t* length, uint8_t* data) { return Sized(length, data, kReset, false); }
int16_t dc_pro_resetInt_hex(DC_HANDLE, uint8_t* length, char* data) { return Sized(length, data, kReset, true); }
int16_t dc_cpuapduInt(DC_HANDLE, uint32_t, const uint8_t*, uint32_t* rlen, uint8_t* rbuf) {
  return Sized(rlen, rbuf, kApdu, false);
}
int16_t dc_cpuapduInt_hex(DC_HANDLE, uint32_t, const char*, uint32_t* rlen, char* rbuf) {
  return Sized(rlen, rbuf, kApdu, true);
}
int16_t dc_procommandInt(DC_HANDLE, uint32_t, const uint8_t*, uint32_t* rlen, uint8_t* rbuf, uint8_t) {
  return Sized(rlen, rbuf, kApdu, false);
}
int16_t dc_pro_commandlinkInt(DC_HANDLE, uint32_t, const uint8_t*, uint32_t* rlen, uint8_t* rbuf, uint8_t) {
  return Sized(rlen, rbuf, kApdu, false);
}
int16_t dc_pro_commandlinkInt_hex(DC_HANDLE, uint32_t, const char*, uint32_t* rlen, char* rbuf, uint8_t) {
  return Sized(rlen, rbuf, kApdu, true);
}

// Each track takes at most the capacity its length gives; the length out
// is the library's to say.
int16_t dc_readmagcardall(DC_HANDLE, uint8_t, uint8_t* t1, uint32_t* l1, uint8_t* t2, uint32_t* l2, uint8_t* t3,
                          uint32_t* l3) {
  std::lock_guard<std::mutex> g(g_lock);
  const int16_t s = Status();
  uint8_t* out[3] = {t1, t2, t3};
  uint32_t* len[3] = {l1, l2, l3};
  for (int i = 0; i < 3; ++i) {
    // A track without a buffer or a length is skipped and draws nothing, so the next track gets
    // those bytes.
    if (!out[i] || !len[i]) continue;
    // The length is read as the capacity before the reported one replaces it. With 100 coming in,
    // a byte of 205 makes 205 % 101 = 3 bytes of data.
    const size_t n = Fill(out[i], *len[i], false);
    *len[i] = Reported(n);
  }
  return s;
}

int16_t dc_getver(DC_HANDLE, uint8_t* version) { return Answer(version, 64, true); }
int16_t dc_cpudown(DC_HANDLE) { return Plain(); }

int16_t dc_find_i_d(DC_HANDLE) { return Plain(); }
int dc_start_i_d(DC_HANDLE) {
  std::lock_guard<std::mutex> g(g_lock);
  const uint8_t b = Byte();
  // Gives 0 to 63, or -1 to -64 when the low bits are both set; the extra -1 keeps that branch
  // below zero. A byte of 7 gives -2.
  return (b & 3) == 3 ? -static_cast<int>(b >> 2) - 1 : b >> 2;
}
const char* dc_i_d_query_name(int) { return IdText(0); }
const char* dc_i_d_query_sex(int) { return IdText(1); }
const char* dc_i_d_query_nation(int) { return IdText(2); }
const char* dc_i_d_query_birth(int) { return IdText(3); }
const char* dc_i_d_query_address(int) { return IdText(4); }
const char* dc_i_d_query_id_number(int) { return IdText(5); }
const char* dc_i_d_query_department(int) { return IdText(6); }
const char* dc_i_d_query_expire_day(int) { return IdText(7); }
int16_t dc_i_d_query_photo_bmp_buffer(int, uint8_t* buffer, int32_t* length) {
  std::lock_guard<std::mutex> g(g_lock);
  const int16_t s = Status();
  if (!length) return s;
  // The incoming length is the capacity, and a negative one counts as 0. The length stored
  // afterwards can itself be negative, as 0xFFFFFFFF turns into -1 in an int32_t.
  const size_t n = Fill(buffer, *length > 0 ? static_cast<size_t>(*length) : 0, false);
  *length = static_cast<int32_t>(Reported(n));
  return s;
}
int16_t dc_end_i_d(int) { return Plain(); }

}  // extern "C"
