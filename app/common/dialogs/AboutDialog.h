#pragma once

#include "common/dialogs/BaseInteractDlg.h"

class QLabel;
class QPushButton;
class QTextEdit;

// The product logo and identifier; "Licenses" switches to the notice texts
// read from the application directory.
class AboutDialog : public BaseInteractDlg
{
    Q_OBJECT
public:
    // productIdentifier: organisation, "-", application name, "-", version,
    // as the shell builds it.
    explicit AboutDialog(const QString &productIdentifier, QWidget *parent = nullptr);
    ~AboutDialog() override;

    // The notice files in the order they are joined.
    static QStringList noticeFileNames();

    QTextEdit *licenseTextView() const { return licenseView; }
    QLabel *logoWidget() const { return logoLabel; }
    QPushButton *licensesButton() const { return licenseButton; }

private slots:
    void onClickedLicenseBtn();

private:
    void loadLicenseText();

    QTextEdit *licenseView = nullptr;
    QLabel *logoLabel = nullptr;
    QPushButton *licenseButton = nullptr;
};
