#pragma once

#include <QDialog>

class CardType;
class MagStripeBatchDlg;
class MagStripeDlg;
class NoContactDlg;
class UHFRFIDDialog;

// The encoding settings of a card. Least form: the card to encode, the pages
// the card work space prepares, and the UHF RFID dialog it lends out.
class RFIDSettings : public QDialog
{
    Q_OBJECT

public:
    explicit RFIDSettings(QWidget* parent = nullptr);

    UHFRFIDDialog* uhfDialog() const { return m_uhfDialog; }
    void setCardType(CardType* card) { m_card = card; }
    CardType* cardType() const { return m_card; }
    MagStripeBatchDlg* magStripeBatchPage() const { return m_batchPage; }
    MagStripeDlg* magStripePage() const { return m_magPage; }
    NoContactDlg* noContactPage() const { return m_uidPage; }
    void showCurrentPage() { ++m_pageShows; }
    int pageShowCount() const { return m_pageShows; }

Q_SIGNALS:
    void showUHFDialogRequest();

private:
    CardType* m_card = nullptr;
    UHFRFIDDialog* m_uhfDialog = nullptr;
    MagStripeBatchDlg* m_batchPage;
    MagStripeDlg* m_magPage;
    NoContactDlg* m_uidPage;
    int m_pageShows = 0;
};
