#pragma once

#include "encoding/pages/ReaderCardDlg.h"

class QLineEdit;
class QPushButton;

// The MIFARE Ultralight page of the encoding chooser: reads and writes one
// 4-byte page on the desktop reader, and moves a card into the printer's
// contactless station or out of it. Each read and write selects the card
// anew; the reader is open while the page is shown.
class UltraLightDlg : public ReaderCardDlg
{
    Q_OBJECT

public:
    explicit UltraLightDlg(QWidget* parent = nullptr);

    void onClickedRead();
    void onClickedWrite();
    void on_m_reflashBtnClicked();
    void setButtonEnabled(bool on) override;
    bool checkPageNumber();
    bool findCard();

    QLineEdit* pageField() const { return m_page; }
    QLineEdit* dataField() const { return m_data; }
    QPushButton* readButton() const { return m_readBtn; }
    QPushButton* writeButton() const { return m_writeBtn; }
    QPushButton* moveButton() const { return m_moveBtn; }
    QPushButton* ejectButton() const { return m_ejectBtn; }
    // The page field as a number: text that is not one counts as 0.
    int pageNumber() const;
    // The bytes the data field shows, whole bytes from the first on; false
    // with *refusal for a byte with one digit, an empty byte before a typed
    // one, or no byte at all.
    bool typedPageBytes(QByteArray* bytes, QString* refusal) const;

private:
    void initUi();

    QLineEdit* m_page = nullptr;
    QLineEdit* m_data = nullptr;
    QPushButton* m_moveBtn = nullptr;
    QPushButton* m_ejectBtn = nullptr;
    QPushButton* m_writeBtn = nullptr;
    QPushButton* m_readBtn = nullptr;
};
