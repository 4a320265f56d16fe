/*
 * Finds the manifest address in the settings file, requests the manifest and turns its JSON into a
 * checked Manifest. getManifest only starts the transfer; the caller waits for finished and hands
 * the body to parseManifest together with the address it asked for. compareVersions serves both as
 * the syntax check of the announced version and as the ordering of two versions.
 */
#include "novella/manifest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QStandardPaths>

namespace novella {

QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Vortan/Novella.ini");
}

QUrl manifestUrl()
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    const QString text = settings.value(QStringLiteral("Update/ManifestUrl")).toString().trimmed();
    if (text.isEmpty())
        return QUrl();
    // Strict parsing makes a malformed address invalid instead of having QUrl repair it.
    return QUrl(text, QUrl::StrictMode);
}

QNetworkReply *getManifest(QNetworkAccessManager *network, const QUrl &url, int transferTimeoutMs,
                           QObject *owner)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(transferTimeoutMs);
    QNetworkReply *reply = network->get(request);
    // Counts bytes received, so it works without a declared length. 1048576 bytes pass and one
    // more aborts, which callers see as a reply error.
    QObject::connect(reply, &QNetworkReply::downloadProgress, owner, [reply](qint64 received, qint64) {
        if (received > kMaxManifestBytes)
            reply->abort();
    });
    return reply;
}

// A port left out counts as the scheme's default, so an http address without a port matches the
// same host with port 80.
static bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host() == b.host()
        && a.port(a.scheme() == QLatin1String("https") ? 443 : 80)
           == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

// *out is written only after every check has passed, so a failure leaves it unchanged. Both out
// and error must point to objects.
bool parseManifest(const QByteArray &json, const QUrl &manifestAddress, Manifest *out, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        *error = QStringLiteral("Update manifest is not valid JSON");
        return false;
    }
    const QJsonObject o = doc.object();
    Manifest m;
    m.version = o.value(QStringLiteral("version")).toString();
    m.fileName = o.value(QStringLiteral("fileName")).toString();
    m.notes = o.value(QStringLiteral("notes")).toString();
    const QJsonValue size = o.value(QStringLiteral("size"));
    const QString hex = o.value(QStringLiteral("sha256")).toString();
    const QString url = o.value(QStringLiteral("url")).toString();
    bool versionOk = false;
    // Comparing the version with itself only tests that each part is a number.
    compareVersions(m.version, m.version, &versionOk);
    if (!versionOk) {
        *error = QStringLiteral("Update manifest has no valid version");
        return false;
    }
    if (m.fileName.isEmpty() || m.fileName.contains(QLatin1Char('/')) || m.fileName.contains(QLatin1Char('\\'))) {
        *error = QStringLiteral("Update manifest has no valid file name");
        return false;
    }
    // JSON numbers are doubles, and up to 9.0e15 (below 2^53) whole numbers are exact. The range
    // tests come first so that the cast cannot overflow; 123.5 casts to 123, differs and is
    // refused.
    if (!size.isDouble() || size.toDouble() < 0 || size.toDouble() > 9.0e15
        || size.toDouble() != static_cast<double>(static_cast<qint64>(size.toDouble()))) {
        *error = QStringLiteral("Update manifest has no valid size");
        return false;
    }
    m.size = static_cast<qint64>(size.toDouble());
    const QByteArray digest = QByteArray::fromHex(hex.toLatin1());
    // fromHex skips characters that are not hex digits, and 63 digits plus one stray character
    // still give 32 bytes. Encoding the digest again and comparing catches that.
    if (hex.size() != 64 || digest.size() != 32 || digest.toHex() != hex.toLower().toLatin1()) {
        *error = QStringLiteral("Update manifest has no valid SHA-256");
        return false;
    }
    m.sha256 = digest;
    // An absolute url replaces the manifest address entirely, hence the origin check; an empty one
    // would resolve to the manifest itself.
    m.packageUrl = manifestAddress.resolved(QUrl(url));
    if (url.isEmpty() || !m.packageUrl.isValid() || !sameOrigin(m.packageUrl, manifestAddress)) {
        *error = QStringLiteral("Update manifest names a package outside the update service");
        return false;
    }
    *out = m;
    return true;
}

int compareVersions(const QString &a, const QString &b, bool *ok)
{
    const QStringList pa = a.split(QLatin1Char('.'));
    const QStringList pb = b.split(QLatin1Char('.'));
    bool allOk = !a.isEmpty() && !b.isEmpty();
    int result = 0;
    for (int i = 0; i < qMax(pa.size(), pb.size()); ++i) {
        bool okA = true, okB = true;
        const qulonglong va = i < pa.size() ? pa[i].toULongLong(&okA) : 0;
        const qulonglong vb = i < pb.size() ? pb[i].toULongLong(&okB) : 0;
        if (!okA || !okB)
            allOk = false;
        // The first difference decides, but the loop goes on so that later parts are still checked
        // for being numbers.
        if (result == 0 && va != vb)
            result = va < vb ? -1 : 1;
    }
    if (ok)
        *ok = allOk;
    return allOk ? result : 0;
}

QString versionOfProduct(const QString &productIdentifier)
{
    // Takes what follows the last hyphen; without a hyphen the whole string comes back.
    return productIdentifier.section(QLatin1Char('-'), -1);
}

} // namespace novella
