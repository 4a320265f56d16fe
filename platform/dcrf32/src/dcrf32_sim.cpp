// The simulated readers and cards behind the dcrf32 functions.
#include "dcrf32.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The EEPROM is brought to 64 bytes both in Defaults and by the "reader" item, so a short text is
// followed by zero bytes and a longer one is cut. The bounds checks of the EEPROM functions rest
// on that size.
struct Reader {
    int port = 0;
    std::vector<uint8_t> eeprom;
};

// One instance holds the state of all simulated readers and cards. What a card holds is shared by
// the open handles, while authentication and loaded keys are kept under a handle. Defaults leaves
// the open handles and nextHandle alone, so a handle taken before a "reset" is still known after
// it.
struct Sim {
    // The mutex is not recursive. The exported functions take it once, and helpers such as Enter,
    // Known, Auth, Reset and Exchange expect it to be held already; locking inside them would
    // hang. IdText is the exception: it takes the lock for the query functions that call it.
    std::mutex lock;
    std::vector<Reader> readers;
    std::map<intptr_t, int> open;  // handle -> port
    // Only ever counts up, so the number of a closed handle is not given out again and a stale
    // handle stays unknown to Known.
    intptr_t nextHandle = 0x1000;
    // Exact function names given by "fail" items. They add up over several set-ups until "reset"
    // empties the set.
    std::set<std::string> failing;
    std::map<std::string, int> calls;
    std::string log;
    bool noCard = false;
    // Negative means the answers are worked out from the command; 0 and up forces that many bytes,
    // and 0 itself gives an empty answer.
    int apduLen = -1;
    int inject = 0;
    int sensor = 0x00;
    std::array<std::string, 3> tracks;
    // MIFARE 1K: 64 blocks; the authenticated sector per handle.
    std::array<std::array<uint8_t, 16>, 64> blocks{};
    // A handle has at most one authenticated sector. Authenticating another replaces the entry,
    // and a wrong key, dc_halt or dc_reset removes it.
    std::map<intptr_t, int> authSector;
    std::map<intptr_t, std::vector<uint8_t>> loadedKeys;
    uint32_t uid = 0x8A1B2C3D;
    // A serial number of its own length (7 or 10 bytes) in place of uid.
    std::vector<uint8_t> serial;
    std::string version = "DC-RF32 V3.2";
    char fieldType = 'A';
    // An Ultralight card in place of the MIFARE 1K: 48 pages of 4 bytes.
    bool ultralight = false;
    std::array<std::array<uint8_t, 4>, 48> pages{};
    // -1 can never equal the uint8_t block number that dc_read compares with it, so it stands for
    // no failing block.
    int failReadBlock = -1;
    // A resident identity card on the reader, its expiry text and photo.
    bool idCard = false;
    bool idPhotoFails = false;
    bool idPhotoOversize = false;  // reports a photo larger than any buffer
    // Served as text number 7 by IdText; the other identity texts are constants in kIdTexts.
    std::string idExpiry;

    void Defaults() {
        readers.clear();
        std::string desc = "VTREADER0001";
        readers.push_back({100, std::vector<uint8_t>(desc.begin(), desc.end())});
        readers.back().eeprom.resize(64, 0);
        failing.clear();
        calls.clear();
        log.clear();
        noCard = false;
        apduLen = -1;
        inject = 0;
        sensor = 0x00;
        tracks = {"%B6225880000000001^CARD/TEST^2512?", ";6225880000000001=2512?", ";996225880000000001=2512?"};
        for (int b = 0; b < 64; ++b) {
            blocks[b].fill(0);
            // The last block of each group of four is the sector trailer: blocks 3, 7, 11 and so
            // on to 63. Auth finds the keys there, so without these bytes the factory keys would
            // not open a sector.
            if (b % 4 == 3) {
                // Factory trailer: key A and key B FF.., access bits FF 07 80 69.
                static const uint8_t trailer[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x07,
                                                    0x80, 0x69, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
                std::memcpy(blocks[b].data(), trailer, 16);
            }
        }
        // The first four bytes repeat the initial uid 0x8A1B2C3D, and the fifth is their XOR: 8A ^
        // 1B ^ 2C ^ 3D = 80. This copy is separate from uid, so the "uid" item does not change
        // block 0.
        const uint8_t b0[16] = {0x8A, 0x1B, 0x2C, 0x3D, 0x80, 0x08, 0x04, 0x00,
                                0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69};
        std::memcpy(blocks[0].data(), b0, 16);
        authSector.clear();
        loadedKeys.clear();
        version = "DC-RF32 V3.2";
        ultralight = false;
        // The page number in the first byte shows which page a read began with: page 5 holds 05 00
        // 00 00.
        for (int p = 0; p < 48; ++p) pages[p] = {static_cast<uint8_t>(p), 0, 0, 0};
        failReadBlock = -1;
        idCard = false;
        idPhotoFails = false;
        idPhotoOversize = false;
        idExpiry = "2020010120400101";
        serial.clear();
    }
    // Starting from the defaults lets a program open port 100 without calling dcsim_setup first.
    Sim() { Defaults(); }
};

// The object is built on the first call, which C++ makes thread-safe, so its mutex exists before
// anyone can lock it.
Sim& S() {
    static Sim sim;
    return sim;
}

// Counts and logs the call; true when the test made this function fail.
bool Enter(const char* name, const std::string& args = "") {
    Sim& s = S();
    ++s.calls[name];
    s.log += std::string(name) + "(" + args + ")\n";
    return s.failing.count(name) != 0;
}

std::string Args(std::initializer_list<long long> values) {
    std::string out;
    // The comma is added only once something precedes it: {3, 1} gives "3,1" and a single value
    // stands alone.
    for (long long v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
    return out;
}

bool Known(intptr_t h) { return S().open.count(h) != 0; }

// High half first, two digits a byte: 0x3D becomes "3D". Callers copy size() + 1 bytes of the
// result so that the terminator goes along.
std::string Hex(const uint8_t* d, size_t n) {
    static const char k[] = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        out.push_back(k[d[i] >> 4]);
        out.push_back(k[d[i] & 15]);
    }
    return out;
}

// The length comes from chars, not from a terminator, and an odd count is refused. "3AF0" with
// chars 4 gives the bytes 3A F0. After a failure out may still hold the pairs read before the bad
// one, so callers must go by the result.
bool Unhex(const char* text, size_t chars, std::vector<uint8_t>& out) {
    if (!text || chars % 2) return false;
    out.clear();
    for (size_t i = 0; i < chars; i += 2) {
        char pair[3] = {text[i], text[i + 1], 0};
        char* end = nullptr;
        const long v = std::strtol(pair, &end, 16);
        // strtol stops at the first character it cannot use. Anything left in the pair is
        // therefore an error: "4G" stops at the G.
        if (*end) return false;
        out.push_back(static_cast<uint8_t>(v));
    }
    return true;
}

const uint8_t kContactAtr[] = {0x3B, 0x6A, 0x00, 0x00, 0x80, 0x65, 0xA2, 0x01, 0x01, 0x01, 0x3D, 0x72, 0xD6, 0x43};
// Answer to the dc_pro_* resets, whereas the dc_cpu* resets give kContactAtr.
const uint8_t kAts[] = {0x05, 0x72, 0x80, 0x40, 0x02};
const uint8_t kAtqb[] = {0x50, 0x12, 0x34, 0x56, 0x78, 0x00, 0x00, 0x00, 0x00, 0x00, 0x81, 0x81};

// A small CPU card: SELECT answers 9000, GET CHALLENGE n random-looking
// bytes, anything else 6D00. apdu_len forces the answer length.
std::vector<uint8_t> Apdu(const uint8_t* cmd, uint32_t len) {
    std::vector<uint8_t> r;
    if (S().apduLen >= 0) {
        // The forced answer is 0, 1, 2 and so on, starting again at 0 after 255, with no status
        // word of its own at the end.
        for (int i = 0; i < S().apduLen; ++i) r.push_back(static_cast<uint8_t>(i));
        return r;
    }
    // The instruction is the second byte of the command, and the length test comes first so that a
    // short command is not read past its end.
    if (len >= 4 && cmd[1] == 0xA4) return {0x90, 0x00};
    if (len >= 5 && cmd[1] == 0x84) {
        // The fifth byte is the number of bytes wanted. 00 84 00 00 04 gives 11 22 33 44 90 00,
        // and a count of 0 gives just 90 00. The cast keeps the low byte, so the sixteenth value,
        // 0x110, becomes 10.
        for (int i = 0; i < cmd[4]; ++i) r.push_back(static_cast<uint8_t>(0x11 * (i + 1)));
        r.push_back(0x90);
        r.push_back(0x00);
        return r;
    }
    return {0x6D, 0x00};
}

}  // namespace

extern "C" {

DC_HANDLE dc_init(int16_t port, int32_t) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_init", Args({port, 9600}))) return -1;
    // The first reader with the port wins, so a second one set up on the same port is not reached
    // here. One port may be opened several times, each time with a new handle.
    for (const Reader& r : S().readers) {
        if (r.port != port) continue;
        const intptr_t h = S().nextHandle++;
        S().open[h] = port;
        return h;
    }
    return -1;
}

int16_t dc_exit(DC_HANDLE h) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_exit") || !Known(h)) return -1;
    S().open.erase(h);
    return 0;
}

int16_t dc_beep(DC_HANDLE h, uint16_t) {
    std::lock_guard<std::mutex> g(S().lock);
    return Enter("dc_beep") || !Known(h) ? -1 : 0;
}

// Returns null for an unknown handle and also for an open one whose reader was removed by "clear".
// The pointer goes into the readers vector, so it may be used only while the lock is held.
static const Reader* ReaderOf(intptr_t h) {
    auto it = S().open.find(h);
    if (it == S().open.end()) return nullptr;
    for (const Reader& r : S().readers)
        if (r.port == it->second) return &r;
    return nullptr;
}

int16_t dc_srd_eeprom(DC_HANDLE h, int16_t offset, int16_t length, uint8_t* data) {
    std::lock_guard<std::mutex> g(S().lock);
    const Reader* r = ReaderOf(h);
    // The sum is computed as int, so two large int16_t values cannot wrap. With 64 bytes, offset
    // 60 and length 4 pass while length 5 fails, and a failed read leaves data untouched.
    if (Enter("dc_srd_eeprom") || !r || !data || offset < 0 || length < 0 ||
        static_cast<size_t>(offset + length) > r->eeprom.size())
        return -1;
    std::memcpy(data, r->eeprom.data() + offset, static_cast<size_t>(length));
    return 0;
}

int16_t dc_srd_eeprom_hex(DC_HANDLE h, int16_t offset, int16_t length, char* data) {
    std::lock_guard<std::mutex> g(S().lock);
    const Reader* r = ReaderOf(h);
    if (Enter("dc_srd_eeprom_hex") || !r || !data || offset < 0 || length < 0 ||
        static_cast<size_t>(offset + length) > r->eeprom.size())
        return -1;
    const std::string t = Hex(r->eeprom.data() + offset, static_cast<size_t>(length));
    // The caller's buffer needs 2 * length + 1 characters: the first four bytes of the default
    // text, "VTRE", come out as "56545245" and a terminator.
    std::memcpy(data, t.c_str(), t.size() + 1);
    return 0;
}

int16_t dc_swr_eeprom(DC_HANDLE h, int16_t offset, int16_t length, const uint8_t* data) {
    std::lock_guard<std::mutex> g(S().lock);
    auto it = S().open.find(h);
    if (Enter("dc_swr_eeprom") || it == S().open.end() || !data || offset < 0 || length < 0) return -1;
    for (Reader& r : S().readers) {
        if (r.port != it->second) continue;
        if (static_cast<size_t>(offset + length) > r.eeprom.size()) return -1;
        // The bytes go into the reader itself, so other handles on the same port read them back
        // and they outlast dc_exit.
        std::memcpy(r.eeprom.data() + offset, data, static_cast<size_t>(length));
    }
    return 0;
}

int16_t dc_SelfServiceDeviceSensorStatus(DC_HANDLE h, uint8_t* status) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_SelfServiceDeviceSensorStatus") || !Known(h) || !status) return -1;
    *status = static_cast<uint8_t>(S().noCard ? 0xFF : S().sensor);
    return 0;
}

int16_t dc_SelfServiceDeviceCardMove(DC_HANDLE h, uint8_t times, uint8_t mode) {
    std::lock_guard<std::mutex> g(S().lock);
    return Enter("dc_SelfServiceDeviceCardMove", Args({times, mode})) || !Known(h) ? -1 : 0;
}

int16_t dc_SelfServiceDeviceCheckCardType(DC_HANDLE h) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_SelfServiceDeviceCheckCardType") || !Known(h)) return -1;
    return S().noCard ? 0 : 1;
}

int16_t dc_card_hex(DC_HANDLE h, uint8_t mode, char* snr) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_card_hex", Args({mode})) || !Known(h) || !snr || S().noCard) return 1;
    const uint32_t u = S().uid;
    // Most significant byte first, so the text reads like the number: 0x8A1B2C3D gives "8A1B2C3D".
    // The copy of 9 is eight digits and the terminator. The "serial" item has no effect here.
    const uint8_t b[4] = {static_cast<uint8_t>(u >> 24), static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 8),
                          static_cast<uint8_t>(u)};
    std::memcpy(snr, Hex(b, 4).c_str(), 9);
    return 0;
}

int16_t dc_halt(DC_HANDLE h) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_halt") || !Known(h)) return 1;
    // Reads and writes of 1K blocks through this handle fail from here on until the sector is
    // authenticated again.
    S().authSector.erase(h);
    return 0;
}

int16_t dc_SelfServiceDeviceCardInject(DC_HANDLE h, uint8_t, uint8_t) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_SelfServiceDeviceCardInject") || !Known(h)) return -1;
    // The "inject" value is returned as it is, so a set-up can choose a positive or a negative
    // status. An unknown handle or a "fail" item takes precedence with -1.
    return static_cast<int16_t>(S().inject);
}

int16_t dc_SelfServiceDeviceCardEject(DC_HANDLE h, uint8_t, uint8_t) {
    std::lock_guard<std::mutex> g(S().lock);
    return Enter("dc_SelfServiceDeviceCardEject") || !Known(h) ? -1 : 0;
}

int16_t dc_setcpu(DC_HANDLE h, uint8_t) {
    std::lock_guard<std::mutex> g(S().lock);
    return Enter("dc_setcpu") || !Known(h) ? -1 : 0;
}

int16_t dc_reset(DC_HANDLE h, uint16_t) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_reset") || !Known(h)) return -1;
    S().authSector.erase(h);
    return 0;
}

int16_t dc_config_card(DC_HANDLE h, uint8_t type) {
    std::lock_guard<std::mutex> g(S().lock);
    // The type is the letter itself, 65 or 66, not a number counted from 0.
    if (Enter("dc_config_card") || !Known(h) || (type != 'A' && type != 'B')) return -1;
    S().fieldType = static_cast<char>(type);
    return 0;
}

int16_t dc_request(DC_HANDLE h, uint8_t, uint16_t* tagType) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_request") || !Known(h) || !tagType || S().noCard) return -1;
    *tagType = S().ultralight ? 0x0044 : 0x0004;
    return 0;
}

int16_t dc_anticoll(DC_HANDLE h, uint8_t, uint32_t* snr) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_anticoll") || !Known(h) || !snr) return -1;
    *snr = S().uid;
    return 0;
}

int16_t dc_select(DC_HANDLE h, uint32_t snr, uint8_t* size) {
    std::lock_guard<std::mutex> g(S().lock);
    // The number must be the one dc_anticoll hands out, as a caller gets by passing its result
    // straight on.
    if (Enter("dc_select") || !Known(h) || snr != S().uid || !size) return -1;
    *size = 0x08;
    return 0;
}

int16_t dc_anticoll2(DC_HANDLE h, uint8_t, uint32_t* snr) {
    std::lock_guard<std::mutex> g(S().lock);
    // A 4-byte UID has no second cascade level; an Ultralight's 7 bytes do.
    if (Enter("dc_anticoll2") || !Known(h) || !snr) return -1;
    // The positive 1 tells a card without a second level apart from the -1 of a bad call.
    // dc_select2 makes the same distinction and accepts only the number given out below.
    if (!S().ultralight) return 1;
    *snr = 0x11223344;
    return 0;
}

int16_t dc_select2(DC_HANDLE h, uint32_t snr, uint8_t* size) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_select2") || !Known(h)) return -1;
    if (!S().ultralight || snr != 0x11223344) return 1;
    if (size) *size = 0x00;
    return 0;
}

int16_t dc_card(DC_HANDLE h, uint8_t, uint32_t* snr) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_card") || !Known(h) || !snr || S().noCard) return -1;
    *snr = S().uid;
    return 0;
}

static std::vector<uint8_t> UidBytes() {
    // A set "serial" wins over uid. Otherwise the four bytes of uid come out most significant
    // first, in the same order as dc_card_hex writes them.
    if (!S().serial.empty()) return S().serial;
    const uint32_t u = S().uid;
    return {static_cast<uint8_t>(u >> 24), static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 8),
            static_cast<uint8_t>(u)};
}

int16_t dc_card_n(DC_HANDLE h, uint8_t, uint32_t* length, uint8_t* snr) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_card_n") || !Known(h) || !length || !snr) return -1;
    const std::vector<uint8_t> b = UidBytes();
    // *length is output only: the buffer must have room for the whole serial number, as its
    // capacity is not asked for.
    std::memcpy(snr, b.data(), b.size());
    *length = static_cast<uint32_t>(b.size());
    return 0;
}

int16_t dc_card_n_hex(DC_HANDLE h, uint8_t, uint32_t* length, char* snr) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_card_n_hex") || !Known(h) || !length || !snr) return -1;
    const std::vector<uint8_t> b = UidBytes();
    const std::string t = Hex(b.data(), b.size());
    // The text takes two characters a byte and a terminator, but the length reported below counts
    // bytes: the default number gives 4 for "8A1B2C3D".
    std::memcpy(snr, t.c_str(), t.size() + 1);
    *length = static_cast<uint32_t>(b.size());
    return 0;
}

int16_t dc_card_b(DC_HANDLE h, uint8_t* atqb) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_card_b") || !Known(h) || !atqb) return -1;
    std::memcpy(atqb, kAtqb, sizeof kAtqb);
    return 0;
}

int16_t dc_card_b_hex(DC_HANDLE h, char* atqb) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_card_b_hex") || !Known(h) || !atqb) return -1;
    const std::string t = Hex(kAtqb, sizeof kAtqb);
    std::memcpy(atqb, t.c_str(), t.size() + 1);
    return 0;
}

// Checks one key against the card as it is now, and on success makes the sector the handle's
// authenticated one. Refused arguments leave an earlier authentication in force, but a wrong key
// ends it.
static int16_t Auth(intptr_t h, uint8_t mode, uint8_t sector, const uint8_t* key) {
    if (!Known(h) || sector > 15 || !key || (mode != 0 && mode != 4)) return -1;
    // Sector 2 has its trailer in block 2 * 4 + 3 = 11. Since the stored block is compared, keys
    // changed by dc_write or dcsim_set_block count from the next authentication on.
    const auto& trailer = S().blocks[sector * 4 + 3];
    // Key A is in bytes 0 to 5 of the trailer and key B in bytes 10 to 15; the four between them
    // are the access bits.
    const uint8_t* stored = mode == 0 ? trailer.data() : trailer.data() + 10;
    if (std::memcmp(stored, key, 6) != 0) {
        S().authSector.erase(h);
        return -1;
    }
    S().authSector[h] = sector;
    return 0;
}

int16_t dc_load_key(DC_HANDLE h, uint8_t mode, uint8_t sector, const uint8_t* key) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_load_key") || !Known(h) || !key) return -1;
    // Six bytes are copied, so the caller's buffer need not outlive the call. The key is not
    // compared with the card until dc_authentication.
    S().loadedKeys[h * 64 + mode * 16 + sector] = std::vector<uint8_t>(key, key + 6);
    return 0;
}

int16_t dc_authentication(DC_HANDLE h, uint8_t mode, uint8_t sector) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_authentication")) return -1;
    // The index must be formed just as in dc_load_key, or a loaded key would not be found.
    auto it = S().loadedKeys.find(h * 64 + mode * 16 + sector);
    return it == S().loadedKeys.end() ? -1 : Auth(h, mode, sector, it->second.data());
}

int16_t dc_authentication_pass(DC_HANDLE h, uint8_t mode, uint8_t sector, const uint8_t* key) {
    std::lock_guard<std::mutex> g(S().lock);
    return Enter("dc_authentication_pass") ? -1 : Auth(h, mode, sector, key);
}

int16_t dc_authentication_pass_hex(DC_HANDLE h, uint8_t mode, uint8_t sector, const char* key) {
    std::lock_guard<std::mutex> g(S().lock);
    std::vector<uint8_t> k;
    // Only the length of the key reaches the log. Six bytes need exactly 12 digits, and Unhex
    // comes last so that k is complete when Auth compares it.
    if (Enter("dc_authentication_pass_hex", "len=" + std::to_string(key ? std::strlen(key) : 0)) || !key || std::strlen(key) != 12 || !Unhex(key, 12, k)) return -1;
    return Auth(h, mode, sector, k.data());
}

static bool MayAccess(intptr_t h, uint8_t block) {
    auto it = S().authSector.find(h);
    // A block belongs to sector block / 4, so block 5 needs sector 1. The end test has to come
    // before it->second. Keys A and B give the same rights here, as only the sector is remembered.
    return Known(h) && block < 64 && it != S().authSector.end() && it->second == block / 4;
}

int16_t dc_read(DC_HANDLE h, uint8_t block, uint8_t* data) {
    std::lock_guard<std::mutex> g(S().lock);
    // "fail_read" acts on this function, for blocks and Ultralight pages alike, and not on
    // dc_read_hex.
    if (Enter("dc_read", Args({block})) || !data || block == S().failReadBlock) return -1;
    if (S().ultralight) {
        // Four pages from the one asked, wrapping as the card does.
        if (!Known(h) || block >= 48) return -1;
        // A read from page 47 returns pages 47, 0, 1 and 2, 16 bytes as for a 1K block. No
        // authentication is asked for.
        for (int i = 0; i < 4; ++i) std::memcpy(data + 4 * i, S().pages[(block + i) % 48].data(), 4);
        return 0;
    }
    if (!MayAccess(h, block)) return -1;
    std::memcpy(data, S().blocks[block].data(), 16);
    return 0;
}

int16_t dc_read_hex(DC_HANDLE h, uint8_t block, char* data) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_read_hex") || !data || !MayAccess(h, block)) return -1;
    // 33 is the 32 digits of a 16-byte block and the terminator.
    std::memcpy(data, Hex(S().blocks[block].data(), 16).c_str(), 33);
    return 0;
}

int16_t dc_write(DC_HANDLE h, uint8_t block, const uint8_t* data) {
    std::lock_guard<std::mutex> g(S().lock);
    if (S().ultralight) {
        // One page: the first four bytes; pages 0 and 1 hold the serial number.
        if (Enter("dc_write", Args({block})) || !data || !Known(h) || block < 2 || block >= 48) return -1;
        std::memcpy(S().pages[block].data(), data, 4);
        return 0;
    }
    // Block 0 is refused even with its sector authenticated. Trailers may be written: new keys
    // apply at the next authentication, and the present one goes on.
    if (Enter("dc_write", Args({block})) || !data || block == 0 || !MayAccess(h, block)) return -1;
    std::memcpy(S().blocks[block].data(), data, 16);
    return 0;
}

int16_t dc_write_hex(DC_HANDLE h, uint8_t block, const char* data) {
    std::lock_guard<std::mutex> g(S().lock);
    std::vector<uint8_t> b;
    // Unhex runs last, and its success means that b holds 16 bytes for the copy below.
    if (Enter("dc_write_hex") || !data || block == 0 || !MayAccess(h, block) || !Unhex(data, 32, b)) return -1;
    std::memcpy(S().blocks[block].data(), b.data(), 16);
    return 0;
}

// Shared body of the reset functions. The caller passes either bytes or text and null for the
// other, and a null buffer is skipped while the length is still reported.
static int16_t Reset(const char* name, intptr_t h, const uint8_t* atr, size_t n, uint8_t* len, uint8_t* bytes,
                     char* text) {
    if (Enter(name) || !Known(h) || !len) return -1;
    if (bytes) std::memcpy(bytes, atr, n);
    // The text needs 2 * n + 1 characters, 29 for the 14 bytes of kContactAtr and 11 for kAts,
    // while *len counts bytes in both forms.
    if (text) std::memcpy(text, Hex(atr, n).c_str(), n * 2 + 1);
    *len = static_cast<uint8_t>(n);
    return 0;
}

int16_t dc_cpureset(DC_HANDLE h, uint8_t* length, uint8_t* data) {
    std::lock_guard<std::mutex> g(S().lock);
    return Reset("dc_cpureset", h, kContactAtr, sizeof kContactAtr, length, data, nullptr);
}
int16_t dc_cpureset_hex(DC_HANDLE h, uint8_t* length, char* data) {
    std::lock_guard<std::mutex> g(S().lock);
    return Reset("dc_cpureset_hex", h, kContactAtr, sizeof kContactAtr, length, nullptr, data);
}
int16_t dc_cpuhotreset_hex(DC_HANDLE h, uint8_t* length, char* data) {
    std::lock_guard<std::mutex> g(S().lock);
    return Reset("dc_cpuhotreset_hex", h, kContactAtr, sizeof kContactAtr, length, nullptr, data);
}
int16_t dc_pro_reset_hex(DC_HANDLE h, uint8_t* length, char* data) {
    std::lock_guard<std::mutex> g(S().lock);
    return Reset("dc_pro_reset_hex", h, kAts, sizeof kAts, length, nullptr, data);
}
int16_t dc_pro_resetInt(DC_HANDLE h, uint8_t* length, uint8_t* data) {
    std::lock_guard<std::mutex> g(S().lock);
    return Reset("dc_pro_resetInt", h, kAts, sizeof kAts, length, data, nullptr);
}
int16_t dc_pro_resetInt_hex(DC_HANDLE h, uint8_t* length, char* data) {
    std::lock_guard<std::mutex> g(S().lock);
    return Reset("dc_pro_resetInt_hex", h, kAts, sizeof kAts, length, nullptr, data);
}

// Shared body of the APDU functions. The command comes as bytes in s or as digits in stext, and
// the answer goes out through r or rtext. *rlen is output only, so the caller's buffer must hold
// the whole answer, including one lengthened by "apdu_len".
static int16_t Exchange(const char* name, intptr_t h, uint32_t slen, const uint8_t* s, const char* stext,
                        uint32_t* rlen, uint8_t* r, char* rtext) {
    if (Enter(name, "slen=" + std::to_string(slen)) || !Known(h) || !rlen) return -1;
    std::vector<uint8_t> cmd;
    if (stext) {
        // slen counts bytes in the text form too, so 5 means ten digits.
        if (!Unhex(stext, slen * 2, cmd)) return -1;
    } else if (s) {
        cmd.assign(s, s + slen);
    } else {
        return -1;
    }
    const std::vector<uint8_t> ans = Apdu(cmd.data(), static_cast<uint32_t>(cmd.size()));
    // An empty answer may have a null data pointer, which memcpy must not be given. The text form
    // copies at least the terminator and needs no such test.
    if (r && !ans.empty()) std::memcpy(r, ans.data(), ans.size());
    if (rtext) {
        const std::string t = Hex(ans.data(), ans.size());
        std::memcpy(rtext, t.c_str(), t.size() + 1);
    }
    *rlen = static_cast<uint32_t>(ans.size());
    return 0;
}

int16_t dc_cpuapduInt(DC_HANDLE h, uint32_t slen, const uint8_t* sbuf, uint32_t* rlen, uint8_t* rbuf) {
    std::lock_guard<std::mutex> g(S().lock);
    return Exchange("dc_cpuapduInt", h, slen, sbuf, nullptr, rlen, rbuf, nullptr);
}
int16_t dc_procommandInt(DC_HANDLE h, uint32_t slen, const uint8_t* sbuf, uint32_t* rlen, uint8_t* rbuf, uint8_t) {
    std::lock_guard<std::mutex> g(S().lock);
    return Exchange("dc_procommandInt", h, slen, sbuf, nullptr, rlen, rbuf, nullptr);
}
int16_t dc_cpuapduInt_hex(DC_HANDLE h, uint32_t slen, const char* sbuf, uint32_t* rlen, char* rbuf) {
    std::lock_guard<std::mutex> g(S().lock);
    return Exchange("dc_cpuapduInt_hex", h, slen, nullptr, sbuf, rlen, nullptr, rbuf);
}
int16_t dc_pro_commandlinkInt(DC_HANDLE h, uint32_t slen, const uint8_t* sbuf, uint32_t* rlen, uint8_t* rbuf,
                              uint8_t) {
    std::lock_guard<std::mutex> g(S().lock);
    return Exchange("dc_pro_commandlinkInt", h, slen, sbuf, nullptr, rlen, rbuf, nullptr);
}
int16_t dc_pro_commandlinkInt_hex(DC_HANDLE h, uint32_t slen, const char* sbuf, uint32_t* rlen, char* rbuf,
                                  uint8_t) {
    std::lock_guard<std::mutex> g(S().lock);
    return Exchange("dc_pro_commandlinkInt_hex", h, slen, nullptr, sbuf, rlen, nullptr, rbuf);
}

int16_t dc_readmagcardall(DC_HANDLE h, uint8_t, uint8_t* t1, uint32_t* l1, uint8_t* t2, uint32_t* l2, uint8_t* t3,
                          uint32_t* l3) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_readmagcardall") || !Known(h)) return -1;
    uint8_t* out[3] = {t1, t2, t3};
    uint32_t* len[3] = {l1, l2, l3};
    for (int i = 0; i < 3; ++i) {
        // A track whose buffer or length pointer is null is left out and the others are still
        // read.
        if (!out[i] || !len[i]) continue;
        const std::string& t = S().tracks[i];
        // *len holds the capacity on entry and the text length on return, and one byte is kept for
        // the terminator. A capacity of 10 gives 9 characters of a longer track; a capacity of 0
        // writes nothing and reports 0.
        const size_t n = t.size() < *len[i] ? t.size() : (*len[i] ? *len[i] - 1 : 0);
        std::memcpy(out[i], t.data(), n);
        if (n < *len[i]) out[i][n] = 0;
        *len[i] = static_cast<uint32_t>(n);
    }
    return 0;
}

int16_t dc_getver(DC_HANDLE h, uint8_t* version) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter("dc_getver") || !Known(h) || !version) return -1;
    // The caller's buffer must hold the text and its terminator, 13 bytes for the default version.
    std::memcpy(version, S().version.c_str(), S().version.size() + 1);
    return 0;
}

int16_t dc_cpudown(DC_HANDLE h) {
    std::lock_guard<std::mutex> g(S().lock);
    return Enter("dc_cpudown") || !Known(h) ? -1 : 0;
}

// Items take effect from left to right on the present state, so "reset" belongs first and without
// it earlier settings remain. An unknown item makes the result -1 but does not stop the ones after
// it. Open handles are not closed.
int dcsim_setup(const char* script) {
    Sim& s = S();
    std::lock_guard<std::mutex> g(s.lock);
    std::stringstream in(script ? script : "");
    std::string item;
    int rc = 0;
    while (std::getline(in, item, ';')) {
        const size_t eq = item.find('=');
        // Without '=' the position is npos and the whole item is the key. The value starts after
        // the first '=', so it may contain more of them.
        const std::string key = item.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
        if (key == "reset") s.Defaults();
        else if (key == "clear") s.readers.clear();
        else if (key == "reader") {
            const size_t comma = value.find(',');
            Reader r;
            // "reader=3,ABC" gives port 3 and the text ABC followed by 61 zero bytes. Without a
            // comma the EEPROM is all zeros.
            r.port = std::atoi(value.substr(0, comma).c_str());
            if (comma != std::string::npos) {
                const std::string e = value.substr(comma + 1);
                r.eeprom.assign(e.begin(), e.end());
            }
            r.eeprom.resize(64, 0);
            s.readers.push_back(r);
        } else if (key == "fail") s.failing.insert(value);
        else if (key == "apdu_len") s.apduLen = std::atoi(value.c_str());
        else if (key == "inject") s.inject = std::atoi(value.c_str());
        else if (key == "sensor") s.sensor = static_cast<int>(std::strtol(value.c_str(), nullptr, 0));
        else if (key == "tracks") {
            std::stringstream t(value);
            // An empty field makes an empty track: "A,,C" leaves the second one without text.
            for (auto& track : s.tracks) std::getline(t, track, ',');
        } else if (key == "nocard") s.noCard = true;
        else if (key == "version") s.version = value;
        else if (key == "ultralight") s.ultralight = true;
        else if (key == "fail_read") s.failReadBlock = std::atoi(value.c_str());
        else if (key == "uid") s.uid = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 0));
        else if (key == "serial") {
            // Emptying it first lets "serial=" with no value bring back the number from uid.
            s.serial.clear();
            if (!Unhex(value.c_str(), value.size(), s.serial) || s.serial.size() > 10) rc = -1;
        }
        else if (key == "idcard") s.idCard = true;
        else if (key == "id_photo_fails") s.idPhotoFails = true;
        else if (key == "id_photo_oversize") s.idPhotoOversize = true;
        else if (key == "id_expiry") s.idExpiry = value;
        else if (!key.empty()) rc = -1;
    }
    // Done last and for any script, so counts and log begin with the first call after the set-up,
    // even when no "reset" was given.
    s.calls.clear();
    s.log.clear();
    return rc;
}

int dcsim_calls(const char* function) {
    std::lock_guard<std::mutex> g(S().lock);
    // Failed calls are counted as well, since Enter counts before any check. A null name is looked
    // up as the empty one, which no function logs, and gives 0.
    auto it = S().calls.find(function ? function : "");
    return it == S().calls.end() ? 0 : it->second;
}

int dcsim_log(char* out, int capacity) {
    std::lock_guard<std::mutex> g(S().lock);
    const std::string& log = S().log;
    if (out && capacity > 0) {
        // A log of 20 bytes with capacity 8 yields 7 bytes and a terminator, yet 20 is returned. A
        // call with a null buffer thus tells the size needed, less the terminator.
        const size_t n = log.size() < static_cast<size_t>(capacity - 1) ? log.size() : static_cast<size_t>(capacity - 1);
        std::memcpy(out, log.data(), n);
        out[n] = 0;
    }
    return static_cast<int>(log.size());
}

int dcsim_open_handles(void) {
    std::lock_guard<std::mutex> g(S().lock);
    return static_cast<int>(S().open.size());
}

// ---- resident identity cards ----

namespace {
// The order is fixed by the numbers the dc_i_d_query_* functions pass to IdText, 0 for the name up
// to 6 for the department. A new text also means changing the limit of 7 there.
const char* const kIdTexts[] = {"ZHANG SAN", "1", "01", "19900101", "1 TEST ROAD", "110101199001011234",
                                "TEST BUREAU"};
// One string serves all the texts, so the next successful query from any thread replaces it. A
// caller must copy a text before asking for another.
std::string g_idText;  // the last text handed out, as the library keeps it

// A 24-bit BMP of w x h pixels, rows bottom-up and padded to 4 bytes.
std::vector<uint8_t> Bmp(int w, int h) {
    // Rounds the row up to a multiple of 4: 102 pixels take 306 bytes, and (306 + 3) & ~3 = 308.
    // With 126 rows the file is 54 + 308 * 126 = 38862 bytes.
    const int stride = (w * 3 + 3) & ~3;
    const uint32_t size = 54 + static_cast<uint32_t>(stride * h);
    std::vector<uint8_t> b(size, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        // BMP numbers are little-endian whatever the host, so the lowest byte goes first.
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, size);
    // Pixel data starts at 54, after the 14-byte file header and the 40-byte information header. A
    // positive height further down marks the rows as bottom-up.
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(w));
    put32(22, static_cast<uint32_t>(h));
    b[26] = 1;
    b[28] = 24;
    put32(34, static_cast<uint32_t>(stride * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixels are stored blue, green, red. At 102 x 126 the largest values are 202 and 250,
            // so the casts lose nothing, and the padding at the end of a row stays zero.
            uint8_t* px = &b[54 + static_cast<size_t>(y * stride + x * 3)];
            px[0] = static_cast<uint8_t>(x * 2);
            px[1] = static_cast<uint8_t>(y * 2);
            px[2] = 0x80;
        }
    return b;
}
}  // namespace

int16_t dc_find_i_d(DC_HANDLE h) {
    std::lock_guard<std::mutex> g(S().lock);
    return Enter("dc_find_i_d") || !Known(h) || !S().idCard ? -1 : 0;
}

int dc_start_i_d(DC_HANDLE h) {
    std::lock_guard<std::mutex> g(S().lock);
    // The context is the fixed number 1. Nothing is stored for the read, and the queries and
    // dc_end_i_d just compare their argument with it.
    return Enter("dc_start_i_d") || !Known(h) || !S().idCard ? -1 : 1;
}

// Takes the lock itself, so it must not be called with it held. Returns null when the function is
// set to fail or the context is not 1, and then leaves the last text as it was.
static const char* IdText(const char* name, int context, int index) {
    std::lock_guard<std::mutex> g(S().lock);
    if (Enter(name) || context != 1) return nullptr;
    g_idText = index < 7 ? kIdTexts[index] : S().idExpiry;
    return g_idText.c_str();
}

const char* dc_i_d_query_name(int c) { return IdText("dc_i_d_query_name", c, 0); }
const char* dc_i_d_query_sex(int c) { return IdText("dc_i_d_query_sex", c, 1); }
const char* dc_i_d_query_nation(int c) { return IdText("dc_i_d_query_nation", c, 2); }
const char* dc_i_d_query_birth(int c) { return IdText("dc_i_d_query_birth", c, 3); }
const char* dc_i_d_query_address(int c) { return IdText("dc_i_d_query_address", c, 4); }
const char* dc_i_d_query_id_number(int c) { return IdText("dc_i_d_query_id_number", c, 5); }
const char* dc_i_d_query_department(int c) { return IdText("dc_i_d_query_department", c, 6); }
const char* dc_i_d_query_expire_day(int c) { return IdText("dc_i_d_query_expire_day", c, 7); }

int16_t dc_i_d_query_photo_bmp_buffer(int context, uint8_t* buffer, int32_t* length) {
    std::lock_guard<std::mutex> g(S().lock);
    // The log shows the capacity offered, or -1 for a null pointer, which is why the pointer is
    // tested before it is read.
    if (Enter("dc_i_d_query_photo_bmp_buffer", "len=" + std::to_string(length ? *length : -1)) || context != 1 ||
        !buffer || !length || S().idPhotoFails)
        return -1;
    const std::vector<uint8_t> bmp = Bmp(102, 126);
    // A buffer smaller than 38862 bytes is refused with *length unchanged, so the size needed is
    // not told to the caller.
    if (*length < static_cast<int32_t>(bmp.size())) return -1;
    if (S().idPhotoOversize) {
        // Only the real picture is copied, and the 300000 reported below goes beyond it. The
        // capacity check above applies here as well.
        std::memcpy(buffer, bmp.data(), bmp.size());
        *length = 300000;
        return 0;
    }
    std::memcpy(buffer, bmp.data(), bmp.size());
    *length = static_cast<int32_t>(bmp.size());
    return 0;
}

int16_t dc_end_i_d(int context) {
    std::lock_guard<std::mutex> g(S().lock);
    return Enter("dc_end_i_d") || context != 1 ? -1 : 0;
}

// Unlike dc_read it needs no handle or authentication and leaves no trace in the log or the call
// counts. It reads the 1K blocks even when the card is an Ultralight.
int dcsim_block(int block, uint8_t* out) {
    std::lock_guard<std::mutex> g(S().lock);
    if (block < 0 || block >= 64 || !out) return -1;
    std::memcpy(out, S().blocks[static_cast<size_t>(block)].data(), 16);
    return 0;
}

int dcsim_set_block(int block, const uint8_t* in) {
    std::lock_guard<std::mutex> g(S().lock);
    if (block < 0 || block >= 64 || !in) return -1;
    // Block 0 and the trailers may be set too, so this can change a sector's keys; a sector
    // already authenticated stays so.
    std::memcpy(S().blocks[static_cast<size_t>(block)].data(), in, 16);
    return 0;
}

int dcsim_page(int page, uint8_t* out) {
    std::lock_guard<std::mutex> g(S().lock);
    if (page < 0 || page >= 48 || !out) return -1;
    std::memcpy(out, S().pages[static_cast<size_t>(page)].data(), 4);
    return 0;
}

int dcsim_set_page(int page, const uint8_t* in) {
    std::lock_guard<std::mutex> g(S().lock);
    if (page < 0 || page >= 48 || !in) return -1;
    // Pages 0 and 1, which dc_write refuses, can be set here.
    std::memcpy(S().pages[static_cast<size_t>(page)].data(), in, 4);
    return 0;
}

}  // extern "C"
