/*
 * Shows the logo and product identifier and, at the press of a button, the joined notice texts in
 * place of the logo. The texts are read once, while the dialog is built, and the button afterwards
 * just swaps which of the two widgets is hidden. A notice file that can't be opened is left out
 * without a message.
 */
#include "common/dialogs/AboutDialog.h"

#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"

#include "pavo/LenConverter.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

// Outside any namespace, as Q_INIT_RESOURCE needs.
static void initAboutDialogResources()
{
    // Explicit, so a static link of this code keeps the resource too.
    static const bool done = [] {
        Q_INIT_RESOURCE(AboutDialog);
        // The value merely gives the static something to hold, so the registration runs once
        // however many dialogs are opened.
        return true;
    }();
    Q_UNUSED(done);
}

namespace {
// A notice file's bytes as Latin-1, up to the first zero byte.
bool readNotice(const QString &path, QString *text)
{
    // Returns false and leaves *text untouched if the file can't be opened. An empty file counts
    // as read and gives an empty text.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    // indexOf gives -1 when there is no zero byte, and the bytes are then kept whole. With a zero
    // at position 5, the first five bytes remain.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    *text = QString::fromLatin1(bytes);
    return true;
}
} // namespace

// The order matters: loadLicenseText treats the first name apart from the rest. The names are
// relative to the application directory.
QStringList AboutDialog::noticeFileNames()
{
    return {QStringLiteral("PlaquetteLicense.txt"), QStringLiteral("License.txt"),
            QStringLiteral("opencv-3-clause BSD License.txt"), QStringLiteral("QtToolkitSourceCodeAddress.txt")};
}

AboutDialog::AboutDialog(const QString &productIdentifier, QWidget *parent)
    : BaseInteractDlg(QSize(550, 250), parent, 30, QString(), QStringLiteral("#F6F6F6"), true, QString(), 6)
{
    // Has to come before the logo is loaded, since the ":/About" path resolves only once the
    // resource is registered.
    initAboutDialogResources();
    setWindowTitle(tr("About"));
    auto *layout = new QVBoxLayout(centerWidget());

    // Logo, name and button within the frame's height, none over another.
    layout->setContentsMargins(LenConverter::iniRemToPx(12), LenConverter::iniRemToPx(8), LenConverter::iniRemToPx(12),
                               LenConverter::iniRemToPx(10));
    logoLabel = new QLabel;
    logoLabel->setFixedSize(LenConverter::iniRemToPxSz(210, 120));
    logoLabel->setScaledContents(true);
    logoLabel->setPixmap(QPixmap(QStringLiteral(":/About/Images/About_Logo.svg")));

    auto *identifier = new QLabel(productIdentifier);
    identifier->setObjectName(QStringLiteral("productIdentifierLabel"));
    applyLabelStyle(identifier, 12, QStringLiteral("#000"));
    applyFontHinting(identifier);

    layout->addWidget(logoLabel, 0, Qt::AlignHCenter);
    layout->addWidget(identifier, 0, Qt::AlignHCenter);
    layout->addStretch();

    licenseButton = createAccentButton(90, 30, 14, tr("Licenses"));
    layout->addWidget(licenseButton, 0, Qt::AlignRight);

    licenseView = new QTextEdit;
    licenseView->setReadOnly(true);
    applyFontHinting(licenseView);
    loadLicenseText();
    layout->addWidget(licenseView);
    // Hidden explicitly, so that isHidden is true at the first click and the notices come up.
    licenseView->hide();

    connect(licenseButton, &QPushButton::clicked, this, &AboutDialog::onClickedLicenseBtn);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::loadLicenseText()
{
    const QStringList names = noticeFileNames();
    QString text;
    QString part;
    // The first notice starts the text without a line break. The others each bring one in front,
    // and a file that fails adds neither text nor break. With three readable files A, B and C the
    // result is A, newline, B, newline, C.
    if (readNotice(Tools::applicationDirectory + QLatin1Char('/') + names.first(), &part))
        text = part;
    for (int i = 1; i < names.size(); ++i) {
        if (readNotice(Tools::applicationDirectory + QLatin1Char('/') + names[i], &part))
            text += QLatin1Char('\n') + part;
    }
    licenseView->setText(text);
}

void AboutDialog::onClickedLicenseBtn()
{
    // isHidden reflects the explicit hide and show calls, not whether the dialog is on screen, so
    // it works as the toggle state. The identifier and the button stay visible in both states.
    if (licenseView->isHidden()) {
        logoLabel->hide();
        licenseView->show();
    } else {
        logoLabel->show();
        licenseView->hide();
    }
}
