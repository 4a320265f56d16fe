#pragma once

#include <QString>

namespace dataprotect {
class DataProtection;
}

// The database password of a card document as the document carries it: the
// password sealed by the user's data protection, in base64. Earlier documents
// hold the password itself.
class ProtectedPassword
{
public:
    // The text to write. An empty password gives an empty text. False (and
    // an empty text) when the password could not be sealed: the password is
    // never written in the clear.
    static bool toDocumentText(const QString &password, QString *text);
    static bool toDocumentText(const QString &password, QString *text, const dataprotect::DataProtection &protection);

    // The password a document text stands for: a sealed blob opened under
    // the user's key; a blob that does not open here (another key, another
    // user's or a Windows blob) reads as empty; any other text is the
    // password itself.
    static QString fromDocumentText(const QString &text);
    static QString fromDocumentText(const QString &text, const dataprotect::DataProtection &protection);
};
