#pragma once

#include "common/dialogs/BaseInteractDlg.h"

#include <QStringList>

#include <functional>

class QButtonGroup;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// Writes Tools::languageIndex into "language.dat" of the application
// directory: one big-endian 32-bit integer. The file is replaced whole, so
// a failed write leaves the earlier choice in place. False when it could
// not be written.
bool saveLanguageIndex();

// Lets the user pick the UI language. The texts are fixed for the running
// instance, so a confirmed change is stored and the program restarted.
class LanguageSelectDlg : public BaseInteractDlg
{
    Q_OBJECT
public:
    // Starts a program detached: program, arguments, working directory;
    // true when it started.
    using Starter = std::function<bool(const QString &, const QStringList &, const QString &)>;

    explicit LanguageSelectDlg(QWidget *parent = nullptr);
    ~LanguageSelectDlg() override;

    // Checks the button of the current language, if it has one. Called
    // before every exec().
    void checkCurrentLanguage();

    // Replaces QProcess::startDetached for the restart (tests).
    void setStarter(Starter starter);

    QRadioButton *languageButton(int index) const;
    QPushButton *okButtonWidget() const { return okButton; }
    QPushButton *cancelButtonWidget() const { return cancelButton; }
    bool isLanguageChanged() const { return languageChanged; }

public slots:
    void onClickedOk();
    void onClickedCancel();

private slots:
    void onChangeLanguage(int indx, bool clicked);

private:
    void setupUi();

    QVBoxLayout *contentLayout = nullptr;
    QRadioButton *englishButton = nullptr;
    QRadioButton *chineseButton = nullptr;
    QRadioButton *japaneseButton = nullptr;
    QRadioButton *germanButton = nullptr;
    QRadioButton *frenchButton = nullptr;
    QRadioButton *spanishButton = nullptr;
    QButtonGroup *languageGroup = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QHBoxLayout *buttonRow = nullptr;
    bool languageChanged = false;
    Starter starter;
};
