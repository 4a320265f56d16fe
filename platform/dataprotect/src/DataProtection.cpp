/*
 * Seals byte arrays into self-contained AES-256-GCM blobs and opens them again, using one 32-byte
 * key kept in a file in a private directory. Sealing and opening both go through loadKey, which
 * checks the directory, then reads the key relative to that directory's descriptor; only sealing
 * may create what is missing. Key material sits in guards that wipe it on scope exit, and
 * descriptors and cipher contexts are released the same way. An object holds just the directory
 * path, so the key is read from disk again on each call. Outputs are assigned only after every
 * step has succeeded.
 */
#include "dataprotect/DataProtection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dataprotect {

namespace {

constexpr char KeyFileName[] = "key";

using Key = std::array<unsigned char, DataProtection::KeySize>;

// Wipes the key when it leaves scope.
struct KeyGuard {
    // Zero-filled at the start, so a failed load leaves no indeterminate bytes here.
    // OPENSSL_cleanse is used because a plain memset just before destruction may be optimised
    // away.
    Key key{};
    ~KeyGuard() { OPENSSL_cleanse(key.data(), key.size()); }
};

// Sole owner of a descriptor; a negative value means none. Copying is deleted because two owners
// would close the same number twice, and the second close could hit an unrelated file opened in
// between.
class Fd
{
public:
    explicit Fd(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

private:
    int m_fd;
};

// ctx is null when allocation fails, so users test it before the first EVP call.
// EVP_CIPHER_CTX_free accepts null, so the destructor needs no check.
struct CipherCtx {
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The two-argument arg() fills both places in one pass, so a "%2" inside a path is not taken for a
// placeholder. Callers pass errno in by value, as later calls may overwrite it.
QString errnoText(const QString &what, int err)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(err)));
}

// Opens the key directory without following a link at it, creating it with
// 0700 when missing. It must be a directory of the current user; looser modes
// are tightened.
int openKeyDirectory(const QString &path, bool create, QString *error)
{
    // cleanPath drops a trailing slash, so "/a/b/" gives parent "/a" and leaf "b" rather than an
    // empty leaf. A path such as "/" has no leaf and is refused below.
    const QFileInfo info(QDir::cleanPath(path));
    const QString parent = info.absolutePath();
    const QByteArray leaf = QFile::encodeName(info.fileName());
    if (leaf.isEmpty() || leaf == "." || leaf == "..") {
        setError(error, QStringLiteral("Bad key directory %1").arg(path));
        return -1;
    }
    if (create && !QDir().mkpath(parent)) {
        setError(error, QStringLiteral("Cannot make %1").arg(parent));
        return -1;
    }
    // The parent is held open so that mkdirat and openat act on the same directory even if its
    // path is renamed meanwhile. Links are followed in the parent path; only the leaf is opened
    // with O_NOFOLLOW.
    Fd parentFd(::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parentFd.valid()) {
        setError(error, errnoText(parent, errno));
        return -1;
    }
    // EEXIST is no error: whatever already has that name must still pass the open and the fstat
    // checks below.
    if (create && ::mkdirat(parentFd.get(), leaf.constData(), 0700) != 0 && errno != EEXIST) {
        setError(error, errnoText(path, errno));
        return -1;
    }
    const int fd = ::openat(parentFd.get(), leaf.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // O_NOFOLLOW with O_DIRECTORY answers a link with ELOOP or ENOTDIR.
        setError(error, err == ELOOP || err == ENOTDIR
                            ? QStringLiteral("%1 is not a plain directory").arg(path)
                            : errnoText(path, err));
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        setError(error, QStringLiteral("%1 is not a directory of this user").arg(path));
        return -1;
    }
    // Anything but exactly 0700 is reset, for example 0755, or a mode narrowed by the umask at
    // creation. Working on the descriptor changes the very directory that was checked.
    if ((st.st_mode & 0777) != 0700 && ::fchmod(fd, 0700) != 0) {
        const int err = errno;
        ::close(fd);
        setError(error, errnoText(path, err));
        return -1;
    }
    // The caller now owns the descriptor and must close it.
    return fd;
}

// Missing is kept apart from Failed because it alone allows a new key to be made.
enum class KeyRead { Ok, Missing, Failed };

KeyRead readKey(int dirFd, Key *key, const QString &where, QString *error)
{
    Fd fd(::openat(dirFd, KeyFileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid()) {
        const int err = errno;
        // The error text stays untouched here; loadKey either creates the key or writes its own
        // message.
        if (err == ENOENT)
            return KeyRead::Missing;
        setError(error, err == ELOOP ? QStringLiteral("%1 is a link").arg(where) : errnoText(where, err));
        return KeyRead::Failed;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        setError(error, QStringLiteral("%1 is not a file of this user").arg(where));
        return KeyRead::Failed;
    }
    // A damaged key is reported and left alone: replacing it would make every
    // blob sealed under it unreadable for good.
    if (st.st_size != DataProtection::KeySize) {
        setError(error, QStringLiteral("%1 does not hold a key").arg(where));
        return KeyRead::Failed;
    }
    if ((st.st_mode & 0777) != 0600 && ::fchmod(fd.get(), 0600) != 0) {
        setError(error, errnoText(where, errno));
        return KeyRead::Failed;
    }
    size_t got = 0;
    // A read may return fewer bytes than asked, so it continues at the offset reached. Zero means
    // the file became shorter after the size check, and the partial key is rejected.
    while (got < key->size()) {
        const ssize_t n = ::read(fd.get(), key->data() + got, key->size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            setError(error, QStringLiteral("%1 does not hold a key").arg(where));
            return KeyRead::Failed;
        }
        got += size_t(n);
    }
    return KeyRead::Ok;
}

// Continues after short writes and retries interrupted ones. When write fails, errno is left for
// the caller to report.
bool writeAll(int fd, const unsigned char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Makes a new key in a side file and links it into place, so no reader ever
// sees a half-written key; when another process won the race, its key is the
// one to use.
bool createKey(int dirFd, Key *key, const QString &where, QString *error)
{
    KeyGuard fresh;
    std::array<unsigned char, 8> tag{};
    if (RAND_bytes(fresh.key.data(), int(fresh.key.size())) != 1 || RAND_bytes(tag.data(), int(tag.size())) != 1) {
        setError(error, QStringLiteral("No random bytes for a key"));
        return false;
    }
    // Eight random bytes become 16 hex digits, so concurrent creators get different side names.
    // O_EXCL below turns a collision into a failure instead of sharing a file.
    QByteArray sideName = QByteArrayLiteral(".key-");
    sideName += QByteArray(reinterpret_cast<const char *>(tag.data()), int(tag.size())).toHex();
    {
        Fd fd(::openat(dirFd, sideName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd.valid()) {
            setError(error, errnoText(where, errno));
            return false;
        }
        // fchmod undoes any narrowing by the umask. The fsync must come before the link, so that
        // the final name does not appear before the key's bytes have been flushed.
        const bool written = ::fchmod(fd.get(), 0600) == 0 && writeAll(fd.get(), fresh.key.data(), fresh.key.size())
                             && ::fsync(fd.get()) == 0;
        if (!written) {
            const int err = errno;
            ::unlinkat(dirFd, sideName.constData(), 0);
            setError(error, errnoText(where, err));
            return false;
        }
    }
    // linkat refuses an existing target with EEXIST, whereas a rename would replace it and lose a
    // key that may already have sealed blobs. The side name is removed either way; after a
    // successful link the data lives on under the final name.
    const int linked = ::linkat(dirFd, sideName.constData(), dirFd, KeyFileName, 0);
    const int linkErr = errno;
    ::unlinkat(dirFd, sideName.constData(), 0);
    if (linked != 0 && linkErr != EEXIST) {
        setError(error, errnoText(where, linkErr));
        return false;
    }
    ::fsync(dirFd);
    // The key is read back from the file rather than copied from fresh, so the winner and the
    // loser of a race return the same bytes.
    return readKey(dirFd, key, where, error) == KeyRead::Ok;
}

// Opens the directory, reads the key and, only if create is set and the file is absent, makes one.
// A key file that exists but fails its checks ends in KeyUnavailable and is never replaced.
DataProtection::Result loadKey(const DataProtection &self, bool create, Key *key, QString *error)
{
    Fd dirFd(openKeyDirectory(self.keyDirectory(), create, error));
    if (!dirFd.valid())
        return DataProtection::Result::KeyUnavailable;
    const QString where = self.keyFile();
    switch (readKey(dirFd.get(), key, where, error)) {
    case KeyRead::Ok:
        return DataProtection::Result::Ok;
    case KeyRead::Failed:
        return DataProtection::Result::KeyUnavailable;
    case KeyRead::Missing:
        break;
    }
    if (!create) {
        setError(error, QStringLiteral("No key in %1").arg(self.keyDirectory()));
        return DataProtection::Result::KeyUnavailable;
    }
    return createKey(dirFd.get(), key, where, error) ? DataProtection::Result::Ok
                                                       : DataProtection::Result::KeyUnavailable;
}

// The pointer refers to the array's own buffer, so it is valid only while that array lives
// unchanged.
const auto *bytes(const QByteArray &a)
{
    return reinterpret_cast<const unsigned char *>(a.constData());
}

} // namespace

DataProtection::DataProtection(const QString &keyDirectory)
    : m_keyDirectory(keyDirectory)
{
}

QString DataProtection::defaultKeyDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Plaquette/protect");
}

QString DataProtection::keyFile() const
{
    // Within this code the full path serves only for messages; the file itself is opened by name
    // relative to the directory descriptor.
    return m_keyDirectory + QLatin1Char('/') + QLatin1String(KeyFileName);
}

const QByteArray &DataProtection::magic()
{
    // These bytes are both the blob's prefix and its authenticated data, so changing them makes
    // existing blobs unreadable.
    static const QByteArray m = QByteArrayLiteral("PQDPROT1");
    return m;
}

bool DataProtection::isOwnBlob(const QByteArray &data)
{
    // The minimum is 8 + 12 + 16 = 36 bytes, a blob with empty ciphertext. unprotect relies on
    // this for a ciphertext size that is never negative.
    return data.size() >= magic().size() + NonceSize + TagSize && data.startsWith(magic());
}

bool DataProtection::isWindowsBlob(const QByteArray &data)
{
    // DWORD version 1, then the provider GUID df9d8cd0-1501-11d1-8c7a-00c04fc297eb
    // in its in-memory byte order.
    static const unsigned char header[] = {0x01, 0x00, 0x00, 0x00, 0xd0, 0x8c, 0x9d, 0xdf, 0x01, 0x15,
                                           0xd1, 0x11, 0x8c, 0x7a, 0x00, 0xc0, 0x4f, 0xc2, 0x97, 0xeb};
    return data.size() >= int(sizeof header) && std::memcmp(data.constData(), header, sizeof header) == 0;
}

bool DataProtection::isProtectedBlob(const QByteArray &data)
{
    return isOwnBlob(data) || isWindowsBlob(data);
}

DataProtection::Result DataProtection::protect(const QByteArray &plain, QByteArray *blob, QString *error) const
{
    KeyGuard key;
    const Result loaded = loadKey(*this, true, &key.key, error);
    if (loaded != Result::Ok)
        return loaded;

    // For 100 plain bytes the blob has 136: nonce at offset 8, ciphertext at 20, tag at 120. GCM
    // does not pad, so ciphertext and plaintext are equally long.
    const int head = magic().size() + NonceSize;
    QByteArray out(head + plain.size() + TagSize, Qt::Uninitialized);
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    std::memcpy(o, magic().constData(), size_t(magic().size()));
    unsigned char *nonce = o + magic().size();
    // Every blob needs a fresh nonce because the key is reused; repeating one under the same key
    // breaks GCM's secrecy and authentication.
    if (RAND_bytes(nonce, NonceSize) != 1) {
        setError(error, QStringLiteral("No random bytes for a nonce"));
        return Result::KeyUnavailable;
    }

    CipherCtx c;
    int len = 0, finalLen = 0;
    // The order matters: the cipher is chosen first, then the nonce length, then key and nonce.
    // The update with a null output feeds the magic as authenticated data, and the next one
    // overwrites len with the ciphertext count. The tag can be fetched only after the final call.
    const bool sealed = c.ctx && EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
                        && EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) == 1
                        && EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, key.key.data(), nonce) == 1
                        && EVP_EncryptUpdate(c.ctx, nullptr, &len, bytes(magic()), magic().size()) == 1
                        && EVP_EncryptUpdate(c.ctx, o + head, &len, bytes(plain), plain.size()) == 1
                        && EVP_EncryptFinal_ex(c.ctx, o + head + len, &finalLen) == 1
                        && len + finalLen == plain.size()
                        && EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, TagSize, o + head + plain.size()) == 1;
    if (!sealed) {
        setError(error, QStringLiteral("Sealing failed"));
        return Result::KeyUnavailable;
    }
    *blob = out;
    return Result::Ok;
}

DataProtection::Result DataProtection::unprotect(const QByteArray &blob, QByteArray *plain, QString *error) const
{
    // The form is checked before the key is loaded, so foreign bytes give NotABlob without
    // touching the key directory.
    if (!isOwnBlob(blob)) {
        setError(error, QStringLiteral("Not a protected blob"));
        return Result::NotABlob;
    }
    KeyGuard key;
    const Result loaded = loadKey(*this, false, &key.key, error);
    if (loaded != Result::Ok)
        return loaded;

    const int head = magic().size() + NonceSize;
    // A 136-byte blob gives 136 - 20 - 16 = 100 bytes of ciphertext.
    const int cipherSize = blob.size() - head - TagSize;
    const auto *b = bytes(blob);
    QByteArray out(cipherSize, Qt::Uninitialized);
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    // The tag is handed over in a copy: the ctrl call takes a non-const pointer.
    std::array<unsigned char, TagSize> tag{};
    std::memcpy(tag.data(), b + head + cipherSize, tag.size());

    CipherCtx c;
    int len = 0, finalLen = 0;
    // Update writes plaintext into out before anything is verified; the tag is compared in the
    // final call. It must be set before that call, and out must not reach the caller until it
    // succeeds.
    const bool opened = c.ctx && EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
                        && EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) == 1
                        && EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, key.key.data(), b + magic().size()) == 1
                        && EVP_DecryptUpdate(c.ctx, nullptr, &len, bytes(magic()), magic().size()) == 1
                        && EVP_DecryptUpdate(c.ctx, o, &len, b + head, cipherSize) == 1
                        && EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1
                        && EVP_DecryptFinal_ex(c.ctx, o + len, &finalLen) == 1;
    if (!opened) {
        // The buffer may hold unauthenticated plaintext by now, so it is wiped, and *plain keeps
        // its former value.
        OPENSSL_cleanse(out.data(), size_t(out.size()));
        setError(error, QStringLiteral("The blob does not open under this user's key"));
        return Result::CannotOpen;
    }
    *plain = out;
    return Result::Ok;
}

} // namespace dataprotect
