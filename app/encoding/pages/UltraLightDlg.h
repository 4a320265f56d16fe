#pragma once

#include "encoding/printer/PrinterJobStatus.h"

#include <QDialog>
#include <QStringList>

class Card_Encoder_DeCard;
class PavoComboBox;
class QLineEdit;
class QPushButton;

// The MIFARE Ultralight page of the encoding chooser: reads and writes one
// 4-byte page on the desktop reader, and moves a card into the printer's
// contactless station or out of it. Each read and write selects the card
// anew; the reader is open while the page is shown.
class UltraLightDlg : public QDialog
{
    Q_OBJECT

public:
    explicit UltraLightDlg(QWidget* parent = nullptr);
    ~UltraLightDlg() override;

    void onClickedRead();
    void onClickedWrite();
    void onClickedMoveToEncoder();
    void onClickedEjectCard();
    void onInCardToMifareCompleted();
    void onOutCardFromMifareCompleted();
    void on_m_reflashBtnClicked();
    void setButtonEnabled(bool on);
    bool checkPageNumber();
    bool findCard();

    QLineEdit* pageField() const { return m_page; }
    QLineEdit* dataField() const { return m_data; }
    PavoComboBox* printerChooser() const { return m_printer; }
    QPushButton* readButton() const { return m_readBtn; }
    QPushButton* writeButton() const { return m_writeBtn; }
    QPushButton* moveButton() const { return m_moveBtn; }
    QPushButton* ejectButton() const { return m_ejectBtn; }
    const PrinterJobStatus& jobStatus() const { return m_status; }
    // The page field as a number: text that is not one counts as 0.
    int pageNumber() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void initialize();
    void initUi();
    void fillPrinterChooser();
    void warn(const QString& title, const QString& text);
    void finishJob(const QString& successText);

    Card_Encoder_DeCard* reader = nullptr;
    PrinterJobStatus m_status;
    QStringList m_printers;

    PavoComboBox* m_printer = nullptr;
    QPushButton* m_refreshBtn = nullptr;
    QLineEdit* m_page = nullptr;
    QLineEdit* m_data = nullptr;
    QPushButton* m_moveBtn = nullptr;
    QPushButton* m_ejectBtn = nullptr;
    QPushButton* m_writeBtn = nullptr;
    QPushButton* m_readBtn = nullptr;
};
