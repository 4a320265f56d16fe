#pragma once

#include "encoding/printer/PrinterJobStatus.h"

#include <QDialog>
#include <QStringList>

class Card_Encoder_DeCard;
class PavoComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace printspool {
class Spooler;
}

// What the two desktop-reader pages of the encoding chooser share: the
// printer chooser with its refresh button, the jobs that move a card into
// the printer's contactless station or out of the printer, warnings, and
// the reader, open while the page is shown.
class ReaderCardDlg : public QDialog
{
    Q_OBJECT

public:
    ~ReaderCardDlg() override;

    // The installed printers that open, in name order, without duplicates.
    static QStringList openablePrinters(printspool::Spooler* spooler);
    // Tests hand in their own spooler (null: the system's).
    static void setSpooler(printspool::Spooler* spooler);
    static printspool::Spooler* spooler();

    PavoComboBox* printerChooser() const { return m_printer; }
    const PrinterJobStatus& jobStatus() const { return m_status; }

public Q_SLOTS:
    void onClickedMoveToEncoder();
    void onClickedEjectCard();
    void onInCardToMifareCompleted();
    void onOutCardFromMifareCompleted();
    void on_m_reflashBtnClicked();
    virtual void setButtonEnabled(bool on) = 0;

protected:
    explicit ReaderCardDlg(QWidget* parent);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    static QLabel* styledLabel(const QString& text);
    // The printer chooser, filled, and the refresh button in one row.
    void addPrinterRow(QVBoxLayout* main);
    // Empties the chooser and lists the printers again; false when none opens.
    bool reloadPrinters();
    void fillPrinterChooser();
    void warn(const QString& title, const QString& text);

    Card_Encoder_DeCard* reader = nullptr;
    PrinterJobStatus m_status;
    QStringList m_printers;
    PavoComboBox* m_printer = nullptr;
    QPushButton* m_refreshBtn = nullptr;

private:
    void initialize();
    void finishJob(const QString& successText);
};
