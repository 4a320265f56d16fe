#pragma once

#include <QDialog>
#include <QString>

#include <functional>

#include "encoding/printer/PrinterSDKService.h"

class QLineEdit;
class QPushButton;

// What the two CPU-card test pages share: the Reset Info, Commd and Recv
// rows (with a Uid row above them where the page asks), the four action
// buttons, the eject, and one printer job at a time with the buttons off
// until it completes.
class CpuCardDlg : public QDialog
{
    Q_OBJECT

public:
    QLineEdit *resetInfoEdit() const { return m_resetInfoEdit; }
    QLineEdit *commandEdit() const { return m_commandEdit; }
    QLineEdit *receiveEdit() const { return m_receiveEdit; }
    QPushButton *button(int index) const { return m_buttons[index]; }

public Q_SLOTS:
    void onEjectCardBtnClick();
    void onOutCardCompleted();

protected:
    CpuCardDlg(QWidget *parent, bool withUid);

    void setButtonsEnabled(bool enabled);
    // The command field as the chip is to get it: hexadecimal digits, two
    // for each byte. Anything else is refused with a box here, before any
    // job starts: a dropped digit would send another command.
    bool commandIsWellFormed();
    // Why a command text is not one the card can be sent; empty when it is.
    static QString commandFault(const QString &command);
    // Shows the job's error; false when there was one.
    bool reportFailure();

    // Clears the job's status, connects its completion to the page's slot
    // once, starts it and turns the buttons off.
    template <class Page>
    void startJob(void (PrinterSDKService::*completed)(), void (Page::*slot)(), const std::function<void()> &run)
    {
        status.errorText.clear();
        status.info.clear();
        connect(PrinterSDKService::instance(), completed, static_cast<Page *>(this), slot, Qt::UniqueConnection);
        run();
        setButtonsEnabled(false);
    }
    // Disconnects the completion, shows a failure or runs onSuccess, and
    // turns the buttons on again.
    template <class Page>
    void finishJob(void (PrinterSDKService::*completed)(), void (Page::*slot)(), const std::function<void()> &onSuccess)
    {
        disconnect(PrinterSDKService::instance(), completed, static_cast<Page *>(this), slot);
        if (!reportFailure())
            onSuccess();
        setButtonsEnabled(true);
    }

    QLineEdit *m_uidEdit = nullptr;
    QLineEdit *m_resetInfoEdit;
    QLineEdit *m_commandEdit;
    QLineEdit *m_receiveEdit;
    QPushButton *m_buttons[4];
    PrinterJobStatus status;
    QString resultText;
};
