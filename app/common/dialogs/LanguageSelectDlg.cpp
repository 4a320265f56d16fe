/*
 * Lets the user choose a language and restarts the program with it. Clicking OK closes the dialog,
 * asks for confirmation if the selection was changed, stores the index through saveLanguageIndex()
 * and starts a new instance through the starter. Tools::languageIndex is the shared state: the
 * dialog checks its button from it and sets it before saving. A failed save puts the old index
 * back.
 */
#include "common/dialogs/LanguageSelectDlg.h"

#include "common/dialogs/DialogAnswers.h"
#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"

#include "pavo/LenConverter.h"

#include <QApplication>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QDataStream>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {
// The program's boxes go through the answer seam first, so a queued answer
// stands in for the user (a question takes the QMessageBox button as int).
bool askYes(QWidget *parent, const QString &title, const QString &text)
{
    QVariant answer;
    if (DialogAnswers::take(text, &answer))
        return answer.toInt() == QMessageBox::Yes;
    // Closing the box without choosing Yes gives another value, so it counts as a no.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        == QMessageBox::Yes;
}

void warn(QWidget *parent, const QString &title, const QString &text)
{
    QVariant answer;
    if (DialogAnswers::take(text, &answer))
        return;
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}
} // namespace

bool saveLanguageIndex()
{
    // QSaveFile writes to a temporary file and puts it in place of language.dat at commit();
    // returning earlier leaves the old file untouched.
    QSaveFile file(Tools::applicationDirectory + QStringLiteral("/language.dat"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&file);
    // The cast fixes the width at four bytes: index 3 is stored as 00 00 00 03.
    stream << qint32(Tools::languageIndex);
    if (stream.status() != QDataStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

LanguageSelectDlg::LanguageSelectDlg(QWidget *parent)
    : BaseInteractDlg(QSize(429, 470), parent, 30, QString(), QStringLiteral("#F6F6F6"), true, QString(), 6)
    , starter([](const QString &program, const QStringList &arguments, const QString &workingDirectory) {
        return QProcess::startDetached(program, arguments, workingDirectory);
    })
{
    setupUi();
}

LanguageSelectDlg::~LanguageSelectDlg() = default;

void LanguageSelectDlg::setStarter(Starter s)
{
    starter = std::move(s);
}

QRadioButton *LanguageSelectDlg::languageButton(int index) const
{
    // An index outside 0 to 5 has no button in the group, so the result is null.
    return qobject_cast<QRadioButton *>(languageGroup->button(index));
}

void LanguageSelectDlg::setupUi()
{
    contentLayout = new QVBoxLayout(centerWidget());

    auto *caption = new QLabel(tr("Switch Language:"));
    caption->setFixedHeight(LenConverter::iniRemToPx(20));
    applyFontHinting(caption);
    caption->setStyleSheet(QStringLiteral("QLabel{font-size: ") + LenConverter::iniRemToStrPx(16)
                           + QStringLiteral("px; color:#404040 ;padding-left:") + LenConverter::iniRemToStrPx(15)
                           + QStringLiteral("px;}"));
    contentLayout->addWidget(caption);

    englishButton = new QRadioButton(tr("English"));
    chineseButton = new QRadioButton(tr("简体中文(Simplified)"));
    japaneseButton = new QRadioButton(tr("Japanese"));
    germanButton = new QRadioButton(tr("German"));
    frenchButton = new QRadioButton(tr("French"));
    spanishButton = new QRadioButton(tr("Spanish"));
    // The position in this list becomes the button's id and thereby the stored language index:
    // English is 0, German 3, Spanish 5. Reordering the list would change the meaning of files
    // already saved.
    const QList<QRadioButton *> buttons{englishButton, chineseButton, japaneseButton,
                                        germanButton,  frenchButton,  spanishButton};
    for (QRadioButton *button : buttons) {
        applyFontHinting(button);
        applyRadioButtonStyle(button, 24, 20, 15, 16);
    }

    languageGroup = new QButtonGroup(this);
    languageGroup->setExclusive(true);
    for (int i = 0; i < buttons.size(); ++i)
        languageGroup->addButton(buttons[i], i);

    // Before the group is connected, so the first check is no change.
    checkCurrentLanguage();

    for (QRadioButton *button : buttons) {
        contentLayout->addSpacing(LenConverter::iniRemToPx(20));
        contentLayout->addWidget(button);
    }

    auto *row = new QWidget;
    buttonRow = new QHBoxLayout(row);
    buttonRow->setAlignment(Qt::AlignRight);
    okButton = createColouredButton(90, 30, 14, tr("OK"), QStringLiteral("#08a174"), QStringLiteral("#13b585"),
                                    QStringLiteral("#138765"), QStringLiteral("#FFFFFF"), 3);
    cancelButton = createAccentButton(90, 30, 14, tr("Cancel"));
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);
    contentLayout->addWidget(row);

    connect(okButton, &QPushButton::clicked, this, &LanguageSelectDlg::onClickedOk);
    connect(cancelButton, &QPushButton::clicked, this, &LanguageSelectDlg::onClickedCancel);
    connect(languageGroup, QOverload<int, bool>::of(&QButtonGroup::buttonToggled), this,
            &LanguageSelectDlg::onChangeLanguage);
}

void LanguageSelectDlg::checkCurrentLanguage()
{
    // An index of 3 checks German; -1 or 6 matches no button and goes on to clear the selection.
    const int index = Tools::languageIndex;
    if (index >= 0 && index < languageGroup->buttons().size()) {
        languageGroup->button(index)->setChecked(true);
        return;
    }
    // No language of the list: none checked, whatever an earlier opening left.
    if (QAbstractButton *checked = languageGroup->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for this one call.
        languageGroup->setExclusive(false);
        checked->setChecked(false);
        languageGroup->setExclusive(true);
    }
}

void LanguageSelectDlg::onChangeLanguage(int, bool clicked)
{
    // Switching buttons emits the signal twice: first false for the old button, then true for the
    // new one. The last value stays, so a switch leaves the flag true.
    languageChanged = clicked;
}

void LanguageSelectDlg::onClickedCancel()
{
    done(0);
}

void LanguageSelectDlg::onClickedOk()
{
    // Hides the dialog before the question appears. The slot still runs to its end, as exec()
    // returns only after control is back in its event loop.
    done(1);
    if (!languageChanged)
        return;
    if (!askYes(this, tr("Tips"), tr("The Language option will be activated\nafter Plaquette restarted.")))
        return;

    const int previous = Tools::languageIndex;
    // The id is -1 when no button is checked; the index then stays as it was.
    const int checked = languageGroup->checkedId();
    if (checked >= 0 && checked <= 5)
        Tools::languageIndex = checked;
    // saveLanguageIndex() reads the global index, so that had to be set first.
    if (!saveLanguageIndex()) {
        // Restarting now would come back in the old language: stay, and
        // keep this instance's index matching the texts it shows.
        Tools::languageIndex = previous;
        warn(this, QStringLiteral("Warning"), tr("The language choice could not be saved."));
        return;
    }

    QApplication::closeAllWindows();
    // Closing the last window does not leave this function: quitting waits for the event loop, so
    // the new instance is still started here.
    const bool started = starter(QCoreApplication::applicationFilePath(), QStringList(), Tools::applicationDirectory);
    qDebug() << (started ? "true" : "false") << ":restart";
    if (!started)
        warn(this, QStringLiteral("Warning"), QStringLiteral("Failed to Restart"));
}
