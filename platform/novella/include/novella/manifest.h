#pragma once

#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QObject;
class QNetworkReply;

namespace novella {

// Where the manifest address is kept: key "Update/ManifestUrl" of
// "<user config>/Vortan/Novella.ini". An empty address means no update
// service, which reads as "no newer version".
QString settingsFile();
QUrl manifestUrl();

// Largest manifest read; a reply growing past it is aborted.
constexpr qint64 kMaxManifestBytes = 1024 * 1024;

// GET of the manifest at url: redirects stay on its origin, the transfer ends
// after transferTimeoutMs, and a reply past kMaxManifestBytes is aborted (for
// as long as owner is connected to it).
QNetworkReply *getManifest(QNetworkAccessManager *network, const QUrl &url, int transferTimeoutMs,
                           QObject *owner);

// One release as the manifest announces it:
// {"version": "20.00.02.00", "fileName": "Vortan-Plaquette-20.00.02.00",
//  "size": 123, "sha256": "<64 hex digits>", "url": "<package, relative to
//  the manifest>", "notes": "release notes"}
struct Manifest
{
    QString version;
    QString fileName;
    qint64 size = -1;
    QByteArray sha256; // raw 32 bytes
    QUrl packageUrl;   // resolved against the manifest address
    QString notes;
};

// Parses the manifest; on failure returns false with a reason in *error.
// The package must come from the same scheme, host and port as the manifest.
bool parseManifest(const QByteArray &json, const QUrl &manifestAddress, Manifest *out, QString *error);

// Compares dotted numeric versions; 0 when equal. *ok is false when either
// holds a part that is not a number.
int compareVersions(const QString &a, const QString &b, bool *ok);

// The version part of a product identifier ("Org-App-20.00.01.00").
QString versionOfProduct(const QString &productIdentifier);

} // namespace novella
