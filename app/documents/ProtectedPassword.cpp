#include "documents/ProtectedPassword.h"

#include "dataprotect/DataProtection.h"

using dataprotect::DataProtection;

bool ProtectedPassword::toDocumentText(const QString &password, QString *text)
{
    return toDocumentText(password, text, DataProtection());
}

bool ProtectedPassword::toDocumentText(const QString &password, QString *text, const DataProtection &protection)
{
    text->clear();
    if (password.isEmpty())
        return true;
    QByteArray blob;
    if (protection.protect(password.toUtf8(), &blob) != DataProtection::Result::Ok)
        return false;
    *text = QString::fromLatin1(blob.toBase64());
    return true;
}

QString ProtectedPassword::fromDocumentText(const QString &text)
{
    return fromDocumentText(text, DataProtection());
}

QString ProtectedPassword::fromDocumentText(const QString &text, const DataProtection &protection)
{
    if (text.isEmpty())
        return QString();
    // Base64 is plain ASCII; anything else is a password written in the clear.
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return text;
    }
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || !DataProtection::isProtectedBlob(decoded.decoded))
        return text;
    QByteArray plain;
    if (protection.unprotect(decoded.decoded, &plain) != DataProtection::Result::Ok)
        return QString();
    return QString::fromUtf8(plain);
}
