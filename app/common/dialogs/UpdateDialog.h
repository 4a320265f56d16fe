#pragma once

#include "common/dialogs/BaseInteractDlg.h"

#include <QStringList>

#include <functional>

class DownloadWorker;
class NewVersionChecker;
class PavoButton;
class PavoCheckBox;
class QGraphicsOpacityEffect;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPropertyAnimation;
class QStackedWidget;
class QVBoxLayout;

// The user's view of the update checker: each show asks whether a newer
// version exists, shows it with its notes, downloads the package into the
// application directory on request and starts it as the installer. Only a
// package the downloader verified (size and SHA-256) is started, by its
// absolute path.
class UpdateDialog : public BaseInteractDlg
{
    Q_OBJECT
public:
    // Starts a program detached: program, arguments, working directory;
    // true when it started.
    using Starter = std::function<bool(const QString &, const QStringList &, const QString &)>;

    // productIdentifier: organisation, "-", application name, "-", version,
    // as the shell builds it; sent with every check.
    explicit UpdateDialog(const QString &productIdentifier, QWidget *parent = nullptr);
    ~UpdateDialog() override;

    // Replaces QProcess::startDetached for the installer (tests).
    void setStarter(Starter starter);

    // Announced size as the dialog holds it (the checker's size as int).
    qint64 announcedSize() const { return packageSize; }
    QString announcedFileName() const { return packageFileName; }

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void onErrorOccured(QString errMsg);
    void showCheckTips();
    void onNewVersionFound(int fileSz, QString fileName, QString changeInfo);
    void onNoNewVersionFound();
    void onClickedDontRemindCheckbx();
    void onClickedDownload();
    void onDownloadFinished();
    void onRejected();
    void onClickedInstallButton();
    void onDownloadProgress(qint64 bytesReceived);

private:
    QWidget *buildTipsPage();
    QWidget *buildInfoPage();
    void setUpFades();
    void setTips(const QString &text, const QString &color);
    // The installer's absolute path when it is the package the downloader
    // verified in this dialog; empty otherwise.
    QString verifiedInstaller() const;
    void showBroken();

    NewVersionChecker *checker = nullptr;
    DownloadWorker *downloader = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *versionLabel = nullptr;
    QGraphicsOpacityEffect *titleEffect = nullptr;
    QPropertyAnimation *titleFade = nullptr;
    QGraphicsOpacityEffect *versionEffect = nullptr;
    QPropertyAnimation *versionFade = nullptr;
    QWidget *infoPage = nullptr;
    QGraphicsOpacityEffect *infoEffect = nullptr;
    QPropertyAnimation *infoFade = nullptr;
    QLabel *infoCaption = nullptr;
    QPlainTextEdit *notesView = nullptr;
    QProgressBar *progressBar = nullptr;
    PavoButton *installButton = nullptr;
    PavoCheckBox *dontRemindBox = nullptr;
    PavoButton *cancelButton = nullptr;
    PavoButton *downloadButton = nullptr;
    QWidget *tipsPage = nullptr;
    QLabel *tipsLabel = nullptr;
    QStackedWidget *pages = nullptr;
    QString packageFileName;
    qint64 packageSize = 0;
    QString productIdentifier;
    Starter starter;
};
