#pragma once

#include <QByteArray>
#include <QString>

namespace dataprotect {

// Stand-in for the operating system's per-user data protection: bytes are
// sealed with AES-256-GCM under a random key of the current user, made on
// first use. A blob is
//   magic (8 bytes) | nonce (12) | ciphertext | tag (16)
// with the magic as authenticated data. Only the user's own key opens it; a
// blob of another user or machine fails like a damaged one.
class DataProtection
{
public:
    enum class Result {
        Ok,
        NotABlob,       // the bytes are no blob of this service
        CannotOpen,     // a blob, but the key does not open it (other key, damaged)
        KeyUnavailable, // no key could be read or made; nothing was changed
    };

    // keyDirectory: the directory that holds the key file; its parent is
    // created when missing, the directory itself with mode 0700. Neither the
    // directory nor the key file is ever followed through a link.
    explicit DataProtection(const QString &keyDirectory = defaultKeyDirectory());

    // <user data location>/Plaquette/protect
    static QString defaultKeyDirectory();
    QString keyDirectory() const { return m_keyDirectory; }
    QString keyFile() const;

    // Seals plain into *blob, making the key when there is none yet.
    Result protect(const QByteArray &plain, QByteArray *blob, QString *error = nullptr) const;
    // Opens a blob of this service. Never makes a key: without one no blob
    // can be opened.
    Result unprotect(const QByteArray &blob, QByteArray *plain, QString *error = nullptr) const;

    // True for a blob of this service's form (whoever's key sealed it).
    static bool isOwnBlob(const QByteArray &bytes);
    // True for a Windows data-protection blob (version 1 and the default
    // provider's id), which can never be opened here.
    static bool isWindowsBlob(const QByteArray &bytes);
    // Either of the two: bytes of a protection service rather than a text.
    static bool isProtectedBlob(const QByteArray &bytes);

    static constexpr int KeySize = 32;
    static constexpr int NonceSize = 12;
    static constexpr int TagSize = 16;
    static const QByteArray &magic();

private:
    QString m_keyDirectory;
};

} // namespace dataprotect
