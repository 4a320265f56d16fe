#pragma once

#include "design/widgets/EncodingSettingsPanel.h"

class CardType;
class MagStripeBatchDlg;
class MagStripeDlg;
class NoContactDlg;
class UHFRFIDDialog;
class WorkSpace;

// The encoding settings of a card. Least form: the card to encode, the pages
// the card work space prepares, and the UHF RFID dialog it lends out.
class RFIDSettings : public EncodingSettingsPanel
{
    Q_OBJECT

public:
    explicit RFIDSettings(QWidget* parent = nullptr);

    UHFRFIDDialog* uhfDialog() const override { return m_uhfDialog; }
    void setCardType(CardType* card) override { m_card = card; }
    CardType* cardType() const { return m_card; }
    MagStripeBatchDlg* magStripeBatchPage() const { return m_batchPage; }
    MagStripeDlg* magStripePage() const { return m_magPage; }
    NoContactDlg* noContactPage() const { return m_uidPage; }
    void showCurrentPage() override { ++m_pageShows; }
    void prepareEncoding(WorkSpace* workSpace) override;
    void finishEncoding() override;
    int pageShowCount() const { return m_pageShows; }

private:
    CardType* m_card = nullptr;
    UHFRFIDDialog* m_uhfDialog = nullptr;
    MagStripeBatchDlg* m_batchPage;
    MagStripeDlg* m_magPage;
    NoContactDlg* m_uidPage;
    int m_pageShows = 0;
};
