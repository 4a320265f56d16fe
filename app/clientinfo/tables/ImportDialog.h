#pragma once

#include "common/dialogs/BaseInteractDlg.h"
#include "common/dialogs/ModeButton.h"

class QButtonGroup;
class QPushButton;

// How imported tables join the local ones.
enum ImportMode : int { Append = 0, Cover = 1 };

// Asks whether an import adds its tables beside the local ones or replaces
// them. A click on a mode chooses it and closes the dialog.
class ImportDialog : public BaseInteractDlg
{
    Q_OBJECT
public:
    explicit ImportDialog(const QString &question, QWidget *parent = nullptr);
    int mode() const { return chosenMode; }

    ModeButton *appendButton() const { return appendBtn; }
    ModeButton *coverButton() const { return coverBtn; }
    QPushButton *okButton() const { return okBtn; }
    QPushButton *cancelButton() const { return cancelBtn; }

private:
    void showChoice(int id);

    QString question;
    int chosenMode = Append;
    QButtonGroup *group = nullptr;
    ModeButton *appendBtn = nullptr;
    ModeButton *coverBtn = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;
};
