/*
 * Fetches an update package in two requests: first the manifest, then the file it announces,
 * written to a part file and hashed chunk by chunk as it arrives. startDownload begins the chain,
 * onManifest opens the part file and sends the second request, onPackageData fills it, and
 * onPackageFinished checks and renames it. m_reply holds the request under way and is cleared
 * before a result is reported. Failures go through fail(), which drops the part file before it
 * emits error.
 */
#include "novella/downloadworker.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {
constexpr int kTransferTimeoutMs = 30000;
const char kInstallerName[] = "installer.exe";
const char kPartName[] = "installer.exe.part";
} // namespace

DownloadWorker::DownloadWorker(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

DownloadWorker::~DownloadWorker()
{
    // Disconnected first, because abort() emits finished and would run a handler on the object
    // being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    cleanUp();
}

bool DownloadWorker::isRunning() const
{
    return !m_reply.isNull();
}

void DownloadWorker::startDownload(const QString &directory, const QString &fileName)
{
    // The abort runs the finished handler at once, so the old download reports its error and drops
    // its part file before the fields below are reset.
    abortDownload();
    m_directory = directory;
    m_received = 0;
    m_verifiedSize = -1;
    m_verifiedSha256.clear();
    // An installer from an earlier run is not this package.
    QFile::remove(QDir(directory).filePath(QLatin1String(kInstallerName)));

    const QUrl url = novella::manifestUrl();
    if (!url.isValid() || url.isEmpty()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        // Put off to the event loop so that the error arrives after this call has returned, as a
        // network failure would.
        QTimer::singleShot(0, this, [this] { fail(QStringLiteral("No update service is configured")); });
        return;
    }
    QNetworkReply *reply = novella::getManifest(m_network, url, kTransferTimeoutMs, this);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, fileName] { onManifest(reply, fileName); });
}

void DownloadWorker::abortDownload()
{
    if (m_reply)
        m_reply->abort(); // reports "Operation canceled" through finished
}

void DownloadWorker::onManifest(QNetworkReply *reply, const QString &fileName)
{
    reply->deleteLater();
    if (m_reply == reply)
        m_reply = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
        fail(reply->errorString());
        return;
    }
    QString problem;
    if (!novella::parseManifest(reply->read(novella::kMaxManifestBytes + 1), reply->request().url(), &m_manifest,
                                &problem)) {
        fail(problem);
        return;
    }
    // The manifest is fetched afresh here, so it may announce another release than the one the
    // caller asked for.
    if (m_manifest.fileName != fileName) {
        fail(QStringLiteral("The update package is no longer offered"));
        return;
    }
    m_part = std::make_unique<QFile>(QDir(m_directory).filePath(QLatin1String(kPartName)));
    if (!m_part->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const QString reason = m_part->errorString();
        m_part.reset();
        fail(QStringLiteral("Cannot write the update package: ") + reason);
        return;
    }
    m_hash = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
    QNetworkRequest request(m_manifest.packageUrl);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply *package = m_network->get(request);
    m_reply = package;
    connect(package, &QNetworkReply::readyRead, this, &DownloadWorker::onPackageData);
    connect(package, &QNetworkReply::finished, this, &DownloadWorker::onPackageFinished);
}

void DownloadWorker::onPackageData()
{
    if (!m_reply || !m_part)
        return;
    const QByteArray chunk = m_reply->readAll();
    // Checked before writing, so the part file never outgrows the announced size: with 100
    // announced and 90 received, 10 more bytes pass and 11 fail.
    if (m_received + chunk.size() > m_manifest.size) {
        // Without the disconnect, abort() would enter onPackageFinished and a second error would
        // follow.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
        fail(QStringLiteral("Update package is larger than announced"));
        return;
    }
    if (m_part->write(chunk) != chunk.size()) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
        // The message is built before fail() runs, while m_part still exists.
        fail(QStringLiteral("Cannot write the update package: ") + m_part->errorString());
        return;
    }
    m_hash->addData(chunk);
    m_received += chunk.size();
    emit downloadProgress(m_received);
}

void DownloadWorker::onPackageFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // Bytes may still be unread when finished comes, and they must reach the file and the hash
    // before the checks. On failure onPackageData has already reported and cleared m_reply.
    onPackageData();
    if (!m_reply)
        return; // failed while reading the tail
    m_reply = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        fail(reply->errorString());
        return;
    }
    const QString partPath = m_part->fileName();
    // write() may only fill QFile's buffer, so a full disk can first show up here.
    const bool flushed = m_part->flush();
    m_part->close();
    if (!flushed || m_received != m_manifest.size || m_hash->result() != m_manifest.sha256) {
        fail(QStringLiteral("Update package does not match its SHA-256"));
        return;
    }
    const QString target = QDir(m_directory).filePath(QLatin1String(kInstallerName));
    // QFile::rename does not overwrite, so a file of that name has to go first.
    QFile::remove(target);
    if (!QFile::rename(partPath, target)) {
        fail(QStringLiteral("Cannot place the update package"));
        return;
    }
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther);
    // Set before the signal, so that a slot on downloadFinished can read them.
    m_verifiedSize = m_received;
    m_verifiedSha256 = m_manifest.sha256;
    m_part.reset();
    m_hash.reset();
    emit downloadFinished();
}

void DownloadWorker::fail(const QString &message)
{
    cleanUp();
    emit error(message);
}

void DownloadWorker::cleanUp()
{
    if (m_part) {
        m_part->close();
        m_part->remove();
        m_part.reset();
    }
    m_hash.reset();
}
