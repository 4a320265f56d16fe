/*
 * Takes the user through checking for a new version, downloading it and starting its installer.
 * Showing the dialog starts the check; the checker's signals then either put a message on the tips
 * page or fill the info page, whose Download button starts the downloader. A finished download
 * goes straight on to the install step, which the Install button can repeat. The size and file
 * name stored by onNewVersionFound() serve the later steps, so a download must follow it.
 */
#include "common/dialogs/UpdateDialog.h"

#include "common/dialogs/MessageDialogs.h"
#include "common/settings/ConfigSettings.h"
#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"

#include "novella/downloadworker.h"
#include "novella/newversionchecker.h"

#include "pavo/LenConverter.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoCheckBox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

// Outside any namespace, as Q_INIT_RESOURCE needs.
static void initUpdateDialogResources()
{
    // Explicit, so a static link of this code keeps the resource too.
    static const bool done = [] {
        Q_INIT_RESOURCE(UpdateDialog);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {
// The installer is looked for under this fixed name in the application directory. The announced
// file name is only passed to the downloader and used for the version label.
const char kInstallerName[] = "installer.exe";

// Carries the font size along with the colour, because setting a style sheet replaces the previous
// one whole.
QString styleFor(const QString &color)
{
    return QStringLiteral("QLabel{color: ") + color + QStringLiteral(";font-size: ")
        + LenConverter::iniRemToStrPx(18) + QStringLiteral("px;}");
}

void stylePavoButton(PavoButton *button)
{
    button->setFontRemSz(1.17);
    button->setRemSize(7.5, 2.5);
    applyFontHinting(button);
}
} // namespace

UpdateDialog::UpdateDialog(const QString &identifier, QWidget *parent)
    : BaseInteractDlg(QSize(688, 520), parent, 30, QString(), QStringLiteral("#F6F6F6"), true, QString(), 6)
    , productIdentifier(identifier)
    , starter([](const QString &program, const QStringList &arguments, const QString &workingDirectory) {
        // Started detached, so the installer keeps running after this program exits. setStarter()
        // can put another launcher in its place.
        return QProcess::startDetached(program, arguments, workingDirectory);
    })
{
    // Needed before the style sheet below refers to the background picture in this resource.
    initUpdateDialogResources();
    packageSize = 0;
    packageFileName.clear();
    // Both workers are children of the dialog and are destroyed with it, so they cannot signal a
    // dialog that is gone.
    checker = new NewVersionChecker(this);
    downloader = new DownloadWorker(this);

    mainLayout = new QVBoxLayout;
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setMargin(0);
    centerWidget()->setLayout(mainLayout);
    centerWidget()->setObjectName(QStringLiteral("optionsWidget"));
    centerWidget()->setStyleSheet(
        QStringLiteral("QWidget#optionsWidget{border-image: url(:/UpdateDialog/Images/updateBg.png);}"));

    mainLayout->addSpacing(LenConverter::iniRemToPx(37));

    const QString bigWhite =
        QStringLiteral("QLabel{color: white;font-size: ") + LenConverter::iniRemToStrPx(38) + QStringLiteral("px;}");
    auto *titleRow = new QHBoxLayout;
    titleRow->addSpacing(LenConverter::iniRemToPx(30));
    titleLabel = new QLabel(tr("New Version Found"));
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    applyFontHinting(titleLabel);
    titleLabel->setStyleSheet(bigWhite);
    titleRow->addWidget(titleLabel);
    mainLayout->addLayout(titleRow);

    mainLayout->addSpacing(LenConverter::iniRemToPx(16));

    auto *versionRow = new QHBoxLayout;
    versionRow->addSpacing(LenConverter::iniRemToPx(30));
    versionLabel = new QLabel;
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    applyFontHinting(versionLabel);
    versionLabel->setStyleSheet(bigWhite);
    versionRow->addWidget(versionLabel);
    versionRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mainLayout->addLayout(versionRow);

    mainLayout->addSpacing(LenConverter::iniRemToPx(98));
    pages = new QStackedWidget;
    pages->setObjectName(QStringLiteral("pages"));
    mainLayout->addWidget(pages);
    tipsPage = buildTipsPage();
    infoPage = buildInfoPage();
    pages->addWidget(tipsPage);
    pages->addWidget(infoPage);
    pages->setCurrentWidget(tipsPage);
    mainLayout->addStretch();

    // Comes after both pages and the two header labels exist, since it attaches an effect to three
    // of these widgets.
    setUpFades();

    connect(checker, &NewVersionChecker::error, this, &UpdateDialog::onErrorOccured);
    // The 64-bit size meets the int slot: a package past 2 GiB reads as
    // broken when it arrives.
    connect(checker, &NewVersionChecker::newVersionFound, this, &UpdateDialog::onNewVersionFound);
    connect(checker, &NewVersionChecker::newVersionNotFound, this, &UpdateDialog::onNoNewVersionFound);
    // Check and download errors share one slot, so a failed download also returns to the tips
    // page.
    connect(downloader, &DownloadWorker::error, this, &UpdateDialog::onErrorOccured);
    connect(downloader, &DownloadWorker::downloadFinished, this, &UpdateDialog::onDownloadFinished);
    // QDialog turns close() on a visible dialog into a rejection, so the Cancel button reaches
    // this slot as Escape does.
    connect(this, &QDialog::rejected, this, &UpdateDialog::onRejected);
}

UpdateDialog::~UpdateDialog() = default;

void UpdateDialog::setStarter(Starter s)
{
    starter = std::move(s);
}

// The label has a fixed size and wraps, so a long error text spreads over several lines instead of
// widening the dialog. Its initial text is replaced by showCheckTips() when the dialog is shown.
QWidget *UpdateDialog::buildTipsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignCenter);
    tipsLabel = new QLabel(QStringLiteral("Tips Label"));
    tipsLabel->setObjectName(QStringLiteral("tipsLabel"));
    tipsLabel->setWordWrap(true);
    applyFontHinting(tipsLabel);
    tipsLabel->setFixedSize(LenConverter::iniRemToPxSz(600, 100));
    tipsLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(tipsLabel);
    return page;
}

// Builds every control of the offer, download and install stages at once; later slots only show
// and hide them. The progress bar and the Install button share a row and start hidden, while the
// row with the check box, Cancel and Download is visible from the start.
QWidget *UpdateDialog::buildInfoPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *captionRow = new QHBoxLayout;
    captionRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    captionRow->addSpacing(LenConverter::iniRemToPx(30));
    infoCaption = new QLabel(tr("Version Info:"));
    applyFontHinting(infoCaption);
    infoCaption->setStyleSheet(styleFor(QStringLiteral("#595959")));
    captionRow->addWidget(infoCaption);
    layout->addLayout(captionRow);

    layout->addSpacing(LenConverter::iniRemToPx(11));

    auto *notesRow = new QHBoxLayout;
    notesRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    notesRow->addSpacing(LenConverter::iniRemToPx(30));
    notesView = new QPlainTextEdit;
    notesView->setObjectName(QStringLiteral("notesView"));
    notesView->setReadOnly(true);
    applyFontHinting(notesView);
    notesView->setFixedSize(LenConverter::iniRemToPxSz(628, 170));
    notesView->setPlainText(QStringLiteral("Hello World"));
    notesView->setStyleSheet(QStringLiteral("QPlainTextEdit {border: none;color: #909090;background: #eef8f5;}"));
    notesView->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{ border: none;background: #00000000;margin: 0px;padding: 0px;width: 0.83em;}"
        "QScrollBar::handle:vertical{min-height: 20px;background: #ffffff;border: 1px solid #d3d3d3;}"
        "QScrollBar::handle:vertical:hover{background: #f7f7f7;}"
        "QScrollBar::handle:vertical:pressed{background: #e8e8e8;}"
        "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical, QScrollBar::add-page:vertical, "
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical,QScrollBar::sub-page:vertical "
        "{width: 0px;height: 0px;}"));
    notesRow->addWidget(notesView);
    layout->addLayout(notesRow);

    layout->addSpacing(LenConverter::iniRemToPx(20));

    auto *progressRow = new QHBoxLayout;
    progressRow->setSpacing(0);
    progressRow->setContentsMargins(0, 0, 0, 0);
    progressRow->addSpacing(LenConverter::iniRemToPx(30));
    progressBar = new QProgressBar;
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar {border: none;color: white;text-align: center;border-radius: 5px;background-color: #08a274;}"
        "QProgressBar::chunk {background-color: #ecbe1f;width: 10px;}"));
    progressBar->setFixedSize(LenConverter::iniRemToPxSz(627, 16));
    applyFontHinting(progressBar);
    progressBar->hide();
    progressRow->addWidget(progressBar, 0, Qt::AlignLeft | Qt::AlignVCenter);
    installButton = new PavoButton(tr("Install"), 0);
    installButton->setObjectName(QStringLiteral("installButton"));
    stylePavoButton(installButton);
    installButton->hide();
    progressRow->addWidget(installButton, 0, Qt::AlignCenter);
    layout->addLayout(progressRow);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    buttonRow->addSpacing(LenConverter::iniRemToPx(30));
    dontRemindBox = new PavoCheckBox(tr("Do not remind at next time."));
    dontRemindBox->setObjectName(QStringLiteral("dontRemindBox"));
    dontRemindBox->setChecked(programSettings.isDontShowUpdate);
    buttonRow->addWidget(dontRemindBox);
    // The expanding spacer takes the free width, keeping the check box at the left and the two
    // buttons at the right.
    buttonRow->addSpacerItem(new QSpacerItem(10, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    cancelButton = new PavoButton(tr("Cancel"), 1);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    stylePavoButton(cancelButton);
    buttonRow->addWidget(cancelButton);
    buttonRow->addSpacing(LenConverter::iniRemToPx(20));
    downloadButton = new PavoButton(tr("Download"), 0);
    downloadButton->setObjectName(QStringLiteral("downloadButton"));
    stylePavoButton(downloadButton);
    buttonRow->addWidget(downloadButton);
    buttonRow->addSpacing(LenConverter::iniRemToPx(16));
    layout->addLayout(buttonRow);
    layout->addStretch();

    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(downloadButton, &QPushButton::clicked, this, &UpdateDialog::onClickedDownload);
    // Uses clicked(), which setChecked() does not emit, so only the user's own click writes the
    // setting.
    connect(dontRemindBox, &QCheckBox::clicked, this, &UpdateDialog::onClickedDontRemindCheckbx);
    connect(installButton, &QPushButton::clicked, this, &UpdateDialog::onClickedInstallButton);
    return page;
}

// Gives the info page, the title and the version label an opacity of 0, so they stay invisible
// during the check until onNewVersionFound() starts the animations. The layout already reserves
// their space, so nothing moves when they appear.
void UpdateDialog::setUpFades()
{
    // Takes the address of the effect member, not its value, so that the handler below can clear
    // the member when the effect goes.
    auto fade = [this](QWidget *widget, QGraphicsOpacityEffect **effect, int ms) {
        *effect = new QGraphicsOpacityEffect(widget);
        (*effect)->setOpacity(0);
        widget->setGraphicsEffect(*effect);
        auto *animation = new QPropertyAnimation(*effect, "opacity", this);
        animation->setStartValue(0.0);
        animation->setEndValue(1.0);
        animation->setDuration(ms);
        QGraphicsOpacityEffect *own = *effect;
        // Removed once opaque; queued, so the effect is not deleted inside
        // its own signal.
        connect(
            own, &QGraphicsOpacityEffect::opacityChanged, this,
            [widget, effect, own](qreal opacity) {
                // The exact comparison holds because a linear animation finishes on its end value
                // itself. The pointer test makes a repeated call harmless: the first clears the
                // member, so a second queued one finds null instead of its own effect and does
                // nothing.
                if (opacity == 1.0 && *effect == own) {
                    *effect = nullptr;
                    // Deletes the effect, which also empties the animation's target;
                    // onNewVersionFound() tests for that before starting a fade again. From here
                    // on the widget is painted directly, without the effect's extra pass.
                    widget->setGraphicsEffect(nullptr);
                }
            },
            Qt::QueuedConnection);
        return animation;
    };
    infoFade = fade(infoPage, &infoEffect, 1000);
    titleFade = fade(titleLabel, &titleEffect, 500);
    versionFade = fade(versionLabel, &versionEffect, 500);
}

void UpdateDialog::showEvent(QShowEvent *event)
{
    // Every show event starts a new check, so a reopened dialog does not keep an old answer. The
    // order relies on the checker answering later, through the event loop: a signal sent from
    // inside this call would have its page and text replaced by the two lines below.
    checker->checkNewVersion(productIdentifier);
    pages->setCurrentWidget(tipsPage);
    showCheckTips();
    QWidget::showEvent(event);
}

void UpdateDialog::setTips(const QString &text, const QString &color)
{
    tipsLabel->setText(text);
    tipsLabel->setStyleSheet(styleFor(color));
}

void UpdateDialog::showCheckTips()
{
    setTips(tr("Checking ..."), QStringLiteral("#595959"));
}

void UpdateDialog::onNoNewVersionFound()
{
    setTips(tr("PL is up to date."), QStringLiteral("#595959"));
}

// Turns a raw error into a text for the user and shows it in red on the tips page, whichever page
// was open. Errors that match neither case below are shown as they came.
void UpdateDialog::onErrorOccured(QString errMsg)
{
    QString text = errMsg;
    // The message arrives in English, so this exact text is swapped for its translation.
    if (text == QLatin1String("Operation canceled"))
        text = tr("Operation canceled");
    const QString host = NewVersionChecker::serviceHostName();
    // An error naming the service host is replaced whole, which keeps the host name off the
    // screen. The empty test matters because contains() is true for an empty string, and every
    // error would then read as a timeout.
    if (!host.isEmpty() && text.contains(host))
        text = tr("Connection timed out");
    pages->setCurrentWidget(tipsPage);
    setTips(text, QStringLiteral("#f22b3d"));
}

void UpdateDialog::onNewVersionFound(int fileSz, QString fileName, QString changeInfo)
{
    // The announced size is kept for three uses: the range of the progress bar, the first check in
    // onDownloadFinished() and the one in verifiedInstaller().
    packageSize = fileSz;
    packageFileName = fileName;
    pages->setCurrentWidget(infoPage);
    // A fade whose effect is already gone has nothing left to show.
    for (auto *animation : {titleFade, versionFade, infoFade}) {
        if (animation->targetObject())
            animation->start();
    }
    // Shows what follows the last dash: "app-win-2.3.1" splits into "app", "win" and "2.3.1", and
    // the label reads "2.3.1". A name without a dash is shown whole. Because empty parts are kept,
    // even an empty name yields one element, so last() is valid.
    versionLabel->setText(fileName.split(QLatin1Char('-'), Qt::KeepEmptyParts).last());
    notesView->setPlainText(changeInfo);
}

void UpdateDialog::onClickedDontRemindCheckbx()
{
    programSettings.isDontShowUpdate = dontRemindBox->isChecked();
}

void UpdateDialog::onClickedDownload()
{
    // With the row hidden a second download cannot be started from here; closing the dialog is
    // what stops the running one, through onRejected().
    dontRemindBox->hide();
    cancelButton->hide();
    downloadButton->hide();
    // The range is in bytes, so progress needs no scaling: 10,000,000 received of 40,000,000 shows
    // as 25%. A size of 0 gives the range 0 to 0, which Qt draws as a busy bar without a
    // percentage.
    progressBar->setRange(0, int(packageSize));
    progressBar->show();
    // Connected at each download; the unique flag keeps a repeat from adding a second connection
    // and calling the slot twice.
    connect(downloader, &DownloadWorker::downloadProgress, this, &UpdateDialog::onDownloadProgress,
            Qt::UniqueConnection);
    downloader->startDownload(Tools::applicationDirectory, packageFileName);
}

void UpdateDialog::onDownloadProgress(qint64 bytesReceived)
{
    // Taken as the running total so far, not as the size of the latest piece.
    progressBar->setValue(int(bytesReceived));
}

// Reports a size mismatch and a failed verification alike. The box blocks until it is dismissed,
// and both callers return right after it, so nothing is started.
void UpdateDialog::showBroken()
{
    showMessageDialog(tr("Update Package is broken."), tr("Please check network connection."), Warning, false,
                      QSize(416, 188));
}

void UpdateDialog::onDownloadFinished()
{
    const QFileInfo installer(QDir(Tools::applicationDirectory).filePath(QLatin1String(kInstallerName)));
    // A quick test before the full hash. QFileInfo gives 0 for a missing file, so when a size
    // above 0 was announced, a missing installer is reported as broken just like a truncated one.
    if (installer.size() != packageSize) {
        showBroken();
        return;
    }
    progressBar->hide();
    // The button takes the bar's place and stays there, so the user can start the installer again
    // if this first, automatic attempt comes to nothing.
    installButton->show();
    onClickedInstallButton();
}

// Returns the installer's absolute path only when every check passes, and an empty string
// otherwise. The cheap checks on the file's entry come first; the whole file is read only once
// they agree.
QString UpdateDialog::verifiedInstaller() const
{
    const QByteArray digest = downloader->verifiedSha256();
    // Without a digest there is nothing to compare with, so the file is refused whatever it holds.
    if (digest.isEmpty())
        return QString();
    const QString path = QDir(Tools::applicationDirectory).absoluteFilePath(QLatin1String(kInstallerName));
    const QFileInfo info(path);
    // The link test is separate because isFile() follows links and would accept one that points to
    // a regular file. The size must equal both the downloader's record and the announced one: with
    // 5000 announced and 5000 recorded, a file of 5001 bytes is refused unread.
    if (info.isSymLink() || !info.isFile() || info.size() != downloader->verifiedSize()
        || info.size() != packageSize)
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData() reads the file to its end and returns false if it could not, so the digest of a
    // partial read is never compared. The file is closed on return, before the installer is
    // started.
    if (!hash.addData(&file) || hash.result() != digest)
        return QString();
    return path;
}

// Runs after a finished download and again for each click on Install. The file is hashed anew
// every time, so an earlier success does not cover a file changed in the meantime.
void UpdateDialog::onClickedInstallButton()
{
    // Only the package the downloader verified, unchanged since, is run.
    const QString path = verifiedInstaller();
    if (path.isEmpty()) {
        showBroken();
        return;
    }
    // On Unix-like systems a downloaded file usually lacks the execute bit and could not be
    // started. setPermissions() replaces the whole set, so the bit is added to the permissions
    // read here, leaving the others as they were.
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    if (!permissions.testFlag(QFileDevice::ExeOwner))
        QFile::setPermissions(path, permissions | QFileDevice::ExeOwner);
    starter(path, QStringList(), Tools::applicationDirectory);
}

void UpdateDialog::onRejected()
{
    // Runs on every rejection, even when no download was ever started, so abortDownload() has to
    // accept being called while idle.
    downloader->abortDownload();
}
