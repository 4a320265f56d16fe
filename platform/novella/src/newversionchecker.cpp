/*
 * Fetches the manifest and compares its version with the one at the end of the product identifier.
 * checkNewVersion settles the cases that need no network through a zero timer, so their signals
 * also come after it has returned; otherwise onReplyFinished reads and judges the reply. m_reply
 * holds the request under way, and a new check replaces it.
 */
#include "novella/newversionchecker.h"

#include "novella/manifest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {
constexpr int kTransferTimeoutMs = 15000;
} // namespace

NewVersionChecker::NewVersionChecker(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

NewVersionChecker::~NewVersionChecker()
{
    // Disconnected before the abort, whose finished signal would otherwise call back into this
    // object during destruction.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

QString NewVersionChecker::serviceHostName()
{
    return novella::manifestUrl().host();
}

void NewVersionChecker::checkNewVersion(const QString &productIdentifier)
{
    // The earlier check is dropped without a signal, since its handler is disconnected before
    // abort() emits finished.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    const QString current = novella::versionOfProduct(productIdentifier);
    const QUrl url = novella::manifestUrl();
    // Tested before isValid(), because an empty QUrl is also invalid and would be reported as an
    // error.
    if (url.isEmpty()) {
        // No update service configured: report "current" later, as a
        // network answer would be.
        QTimer::singleShot(0, this, [this, current] {
            emit newVersionNotFound(current);
            emit finished();
        });
        return;
    }
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        QTimer::singleShot(0, this, [this] { finishWithError(QStringLiteral("Invalid update service address")); });
        return;
    }
    QNetworkReply *reply = novella::getManifest(m_network, url, kTransferTimeoutMs, this);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, current] { onReplyFinished(reply, current); });
}

void NewVersionChecker::onReplyFinished(QNetworkReply *reply, const QString &currentVersion)
{
    reply->deleteLater();
    if (m_reply == reply)
        m_reply = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
        finishWithError(reply->errorString());
        return;
    }
    // Reading one byte past the limit is enough to tell a body that is too large from one that
    // just fits.
    const QByteArray body = reply->read(novella::kMaxManifestBytes + 1);
    if (body.size() > novella::kMaxManifestBytes) {
        finishWithError(QStringLiteral("Update manifest is too large"));
        return;
    }
    novella::Manifest manifest;
    QString problem;
    if (!novella::parseManifest(body, reply->request().url(), &manifest, &problem)) {
        finishWithError(problem);
        return;
    }
    bool ok = false;
    const int order = novella::compareVersions(manifest.version, currentVersion, &ok);
    if (ok && order > 0)
        emit newVersionFound(manifest.size, manifest.fileName, manifest.notes);
    else if (ok)
        emit newVersionNotFound(currentVersion);
    else {
        finishWithError(QStringLiteral("Product version is not comparable"));
        // finishWithError has already emitted finished, which must not be sent twice.
        return;
    }
    emit finished();
}

void NewVersionChecker::finishWithError(const QString &message)
{
    emit error(message);
    emit finished();
}
