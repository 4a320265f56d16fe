#pragma once

#include "common/dialogs/BaseInteractDlg.h"

class PavoSpinbox;
class QButtonGroup;
class QWidget;

// Asks for the resolution of an image export: the printer's, the screen's
// or one the user types. Ends with 1 on "Ok", 0 on "Cancel".
class ResolutionSelectDialog : public BaseInteractDlg
{
    Q_OBJECT

public:
    ResolutionSelectDialog(int printerDpi, QWidget* parent = nullptr);

    int resolution() const;
    PavoSpinbox* spinBox() const { return m_spinBox; }
    QButtonGroup* choices() const { return m_choices; }

public Q_SLOTS:
    void updateResolutionValue(int id);

private:
    int m_printerDpi;
    PavoSpinbox* m_spinBox = nullptr;
    QButtonGroup* m_choices = nullptr;
};
