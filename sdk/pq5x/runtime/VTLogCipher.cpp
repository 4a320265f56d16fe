#include "runtime/VTLogCipher.h"

#include <openssl/evp.h>

#include <cstring>
#include <memory>
#include <new>

#include "runtime/vt_secret_defaults.h"

namespace vtpq5x {

namespace {
const vtsecret::Secrets& Secrets() {
    static const vtsecret::Secrets s = vtsecret::LoadSecretSetting();
    return s;
}
}  // namespace

void VTGetLogKey(unsigned char key[16]) { vtsecret::BuildLogKey(Secrets(), key); }
void VTGetDbgCtrlKey(unsigned char key[16]) { vtsecret::BuildDbgCtrlKey(Secrets(), key); }
uint8_t VTGetLzoScramble() { return Secrets().lzoScramble; }

bool VTSm4EcbCrypt(const unsigned char key[16], bool encrypt, const unsigned char* in, int32_t n,
                   unsigned char* out) {
    if (n < 0 || n % 16) return false;
    if (n == 0) return true;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return false;
    bool ok = EVP_CipherInit_ex(ctx, EVP_sm4_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0) == 1 &&
              EVP_CIPHER_CTX_set_padding(ctx, 0) == 1;
    int len = 0, fin = 0;
    ok = ok && EVP_CipherUpdate(ctx, out, &len, in, n) == 1 &&
         EVP_CipherFinal_ex(ctx, out + len, &fin) == 1 && len + fin == n;
    EVP_CIPHER_CTX_free(ctx);
    return ok;
}

int64_t VTLogCipherEncodedSize(int64_t n) {
    if (n < 0) return 0;
    if (n < VT_LOG_CIPHER_PIECE + 1) return n - (n % 16) + 18;
    const int64_t r = n % VT_LOG_CIPHER_PIECE;
    int64_t size = (n / VT_LOG_CIPHER_PIECE) * 65026;
    if (r > 0) size += r - (r % 16) + 18;
    return size;
}

namespace {
// One record of a padded piece under key.
VTRESULT EncodePiece(const unsigned char key[16], const unsigned char* text, int32_t n,
                     unsigned char* out, int32_t* capacity, bool withPrefix) {
    if (!text || !out || !capacity) return COMM_ERROR_CODE_NULL_POINT;
    if (n < 1 || *capacity < 1) return COMM_ERROR_CODE_INVALID_LENGTH_PARAM;
    if (n > VT_LOG_CIPHER_PIECE) return COMM_ERROR_CODE_INVALID_LENGTH_PARAM;
    const int32_t pad = 16 - (n % 16);
    const int32_t l = n + pad;
    const int32_t total = l + (withPrefix ? 2 : 0);
    if (*capacity < total) return COMM_ERROR_CODE_BUFFER_LEN_NOT_ENOUGH;
    std::unique_ptr<unsigned char[]> padded(new (std::nothrow) unsigned char[l]);
    if (!padded) return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
    std::memcpy(padded.get(), text, static_cast<size_t>(n));
    std::memset(padded.get() + n, pad, static_cast<size_t>(pad));
    unsigned char* dst = out;
    if (withPrefix) {
        dst[0] = static_cast<unsigned char>(l & 0xFF);
        dst[1] = static_cast<unsigned char>(l >> 8);
        dst += 2;
    }
    if (!VTSm4EcbCrypt(key, true, padded.get(), l, dst)) return COMM_ERROR_AUXI_USE_FUN_COMPRESS;
    *capacity = total;
    return 0;
}

VTRESULT Decode(const unsigned char key[16], const unsigned char* cipher, int32_t n,
                unsigned char* out, int32_t* capacity) {
    if (!cipher || !out || !capacity) return COMM_ERROR_CODE_NULL_POINT;
    if (*capacity <= 0 || n <= 0 || n % 16) return COMM_ERROR_CODE_INVALID_LENGTH_PARAM;
    if (*capacity < n) return COMM_ERROR_CODE_BUFFER_LEN_NOT_ENOUGH;
    if (!VTSm4EcbCrypt(key, false, cipher, n, out)) return COMM_ERROR_AUXI_USE_FUN_DECOMPRESS;
    int32_t len = n;
    const unsigned char p = out[n - 1];
    if (p >= 1 && p <= 16) {
        for (int32_t i = n - p; i < n; ++i) {
            if (out[i] == p) {
                out[i] = 0;
                --len;
            }
        }
    }
    *capacity = len;
    return 0;
}
}  // namespace

VTRESULT VTLogCipherEncodePiece(const unsigned char* text, int32_t n, unsigned char* out,
                                int32_t* capacity) {
    unsigned char key[16];
    VTGetLogKey(key);
    return EncodePiece(key, text, n, out, capacity, true);
}

VTRESULT VTLogCipherEncode(const unsigned char* text, int32_t n, unsigned char* out,
                           int32_t* capacity) {
    if (!text || !out || !capacity) return COMM_ERROR_CODE_NULL_POINT;
    if (n < 1 || *capacity < 1) return COMM_ERROR_CODE_INVALID_LENGTH_PARAM;
    if (*capacity < VTLogCipherEncodedSize(n)) return COMM_ERROR_CODE_BUFFER_LEN_NOT_ENOUGH;
    unsigned char key[16];
    VTGetLogKey(key);
    int32_t written = 0;
    int32_t done = 0;
    while (done < n) {
        const int32_t piece = (n - done > VT_LOG_CIPHER_PIECE) ? VT_LOG_CIPHER_PIECE : n - done;
        int32_t room = *capacity - written;
        const VTRESULT r = EncodePiece(key, text + done, piece, out + written, &room, true);
        if (r) return r;
        written += room;
        done += piece;
    }
    *capacity = written;
    return 0;
}

VTRESULT VTLogCipherDecode(const unsigned char* cipher, int32_t n, unsigned char* out,
                           int32_t* capacity) {
    unsigned char key[16];
    VTGetDbgCtrlKey(key);
    return Decode(key, cipher, n, out, capacity);
}

VTRESULT VTLogCipherDecodeRecord(const unsigned char* cipher, int32_t n, unsigned char* out,
                                 int32_t* capacity) {
    unsigned char key[16];
    VTGetLogKey(key);
    const VTRESULT r = Decode(key, cipher, n, out, capacity);
    std::memset(key, 0, sizeof key);
    return r;
}

VTRESULT VTDbgCtrlEncode(const unsigned char* text, int32_t n, unsigned char* out,
                         int32_t* capacity) {
    unsigned char key[16];
    VTGetDbgCtrlKey(key);
    return EncodePiece(key, text, n, out, capacity, false);
}

bool VTLogCipherDecodeRecords(const unsigned char* data, int64_t n, std::string& out) {
    out.clear();
    if (!data || n < 0) return false;
    unsigned char key[16];
    VTGetLogKey(key);
    std::unique_ptr<unsigned char[]> plain(new (std::nothrow) unsigned char[65024]);
    if (!plain) return false;
    int64_t pos = 0;
    while (pos < n) {
        if (n - pos < 2) return false;
        const int32_t l = data[pos] | (data[pos + 1] << 8);
        if (l < 16 || l > 65024 || l % 16 || n - pos - 2 < l) return false;
        if (!VTSm4EcbCrypt(key, false, data + pos + 2, l, plain.get())) return false;
        const unsigned char p = plain[l - 1];
        if (p < 1 || p > 16) return false;
        for (int32_t i = l - p; i < l; ++i)
            if (plain[i] != p) return false;
        out.append(reinterpret_cast<const char*>(plain.get()), static_cast<size_t>(l - p));
        pos += 2 + l;
    }
    return true;
}

}  // namespace vtpq5x
