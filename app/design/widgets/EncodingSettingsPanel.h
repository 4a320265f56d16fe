#pragma once

#include "common/dialogs/BaseInteractDlg.h"

class CardType;
class UHFRFIDDialog;
class WorkSpace;

// What the card work space asks of the encoding settings dialog, which the
// encoding page owns.
class EncodingSettingsPanel : public BaseInteractDlg
{
    Q_OBJECT

public:
    using BaseInteractDlg::BaseInteractDlg;

    virtual UHFRFIDDialog* uhfDialog() const = 0;
    virtual void setCardType(CardType* card) = 0;
    // Points every page at the work space and reloads those that read records.
    virtual void prepareEncoding(WorkSpace* workSpace) = 0;
    virtual void showCurrentPage() = 0;
    // Writes back what the pages changed once the dialog is closed.
    virtual void finishEncoding() = 0;

Q_SIGNALS:
    void showUHFDialogRequest();
};
