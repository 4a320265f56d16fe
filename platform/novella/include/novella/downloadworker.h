#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

#include "novella/manifest.h"

class QNetworkAccessManager;
class QNetworkReply;

// Downloads the package the manifest announces into "installer.exe" of a
// directory. The file appears there only after its size and SHA-256 match
// the manifest; a mismatch leaves no installer behind.
class DownloadWorker : public QObject
{
    Q_OBJECT
public:
    explicit DownloadWorker(QObject *parent = nullptr);
    ~DownloadWorker() override;

    void startDownload(const QString &directory, const QString &fileName);
    void abortDownload();
    bool isRunning() const;

    // Size and SHA-256 of the package the last download placed as
    // "installer.exe"; -1 and empty until a download has been verified
    // (cleared again by startDownload).
    qint64 verifiedSize() const { return m_verifiedSize; }
    QByteArray verifiedSha256() const { return m_verifiedSha256; }

signals:
    void downloadProgress(qint64 bytesReceived);
    void downloadFinished();
    void error(const QString &message);

private:
    void onManifest(QNetworkReply *reply, const QString &fileName);
    void onPackageData();
    void onPackageFinished();
    void fail(const QString &message);
    void cleanUp();

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QString m_directory;
    novella::Manifest m_manifest;
    std::unique_ptr<QFile> m_part;
    std::unique_ptr<QCryptographicHash> m_hash;
    qint64 m_received = 0;
    qint64 m_verifiedSize = -1;
    QByteArray m_verifiedSha256;
};
