#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Asks the update service whether a release newer than the product's
// version exists. Exactly one of newVersionFound, newVersionNotFound and
// error follows each check, then finished().
class NewVersionChecker : public QObject
{
    Q_OBJECT
public:
    explicit NewVersionChecker(QObject *parent = nullptr);
    ~NewVersionChecker() override;

    void checkNewVersion(const QString &productIdentifier);

    // Host of the configured update service, empty when none.
    static QString serviceHostName();

signals:
    void newVersionFound(const qint64 &size, const QString &fileName, const QString &changeInfo);
    void newVersionNotFound(const QString &currentVersion);
    void error(const QString &message);
    void finished();

private:
    void onReplyFinished(QNetworkReply *reply, const QString &currentVersion);
    void finishWithError(const QString &message);

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
};
