#pragma once

#include "design/widgets/EncodingSettingsPanel.h"

class CardType;
class ContactDlg;
class ContactlessDlg;
class DBConnectDlg;
class ID_Card_Dlg;
class MagStripeBatchDlg;
class MagStripeDlg;
class MifareClassicDlg;
class NoContactDlg;
class QHBoxLayout;
class QListWidget;
class QStackedWidget;
class UHFRFIDDialog;
class UltraLightDlg;
class WorkSpace;

// The modal "Encoding" window: every encoding page in one stack, chosen by
// a family list and its sub-list, following the card's database binding
// (batch pages while bound). It owns the UHF dialog, which is never one of
// the stacked pages. One chooser lives for the whole run of the program.
class RFIDSettings : public EncodingSettingsPanel
{
    Q_OBJECT

public:
    explicit RFIDSettings(QWidget* parent = nullptr);

    UHFRFIDDialog* uhfDialog() const override { return m_uhfDialog; }
    MagStripeDlg* magStripeDialog() const { return m_magStripeDlg; }
    MagStripeBatchDlg* magStripeBatchDialog() const { return m_magStripeBatchDlg; }
    NoContactDlg* noContactDialog() const { return m_noContactDlg; }
    void setCardType(CardType* card) override { m_card = card; }
    CardType* cardType() const { return m_card; }
    void showCurrentPage() override;

    void onNavigationRowChanged(int row);
    void onDatabaseBound();
    void onDatabaseUnbound();

    // The opening sequence of the card work space: the pages bound to the
    // work space, and the single magnetic tracks written back on closing.
    void prepareEncoding(WorkSpace* workSpace) override;
    void finishEncoding() override;

    // Older names of the page accessors.
    MagStripeDlg* magStripePage() const { return m_magStripeDlg; }
    MagStripeBatchDlg* magStripeBatchPage() const { return m_magStripeBatchDlg; }
    NoContactDlg* noContactPage() const { return m_noContactDlg; }

    QListWidget* navigationList() const { return m_navList; }
    QListWidget* subList() const { return m_subList; }
    QStackedWidget* stack() const { return m_stack; }
    MifareClassicDlg* mifareClassicDialog() const { return m_mifareClassicDlg; }
    UltraLightDlg* ultraLightDialog() const { return m_ultraLightDlg; }
    ID_Card_Dlg* idCardDialog() const { return m_idCardDlg; }
    DBConnectDlg* dbConnectDialog() const { return m_dbConnectDlg; }
    ContactDlg* contactDialog() const { return m_contactDlg; }
    ContactlessDlg* contactlessDialog() const { return m_contactlessDlg; }

Q_SIGNALS:
    void uhfPrintedRequest();
    // showUHFDialogRequest() is declared by the panel interface.
    void databaseConnectRequest();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setupUi();
    void onMagStripeSetDatabase();
    void onDbConnectSetDatabase();

    CardType* m_card = nullptr;
    MifareClassicDlg* m_mifareClassicDlg = nullptr;
    MagStripeDlg* m_magStripeDlg = nullptr;
    ID_Card_Dlg* m_idCardDlg = nullptr;
    UltraLightDlg* m_ultraLightDlg = nullptr;
    UHFRFIDDialog* m_uhfDialog = nullptr;
    MagStripeBatchDlg* m_magStripeBatchDlg = nullptr;
    DBConnectDlg* m_dbConnectDlg = nullptr;
    NoContactDlg* m_noContactDlg = nullptr;
    ContactDlg* m_contactDlg = nullptr;
    ContactlessDlg* m_contactlessDlg = nullptr;
    QListWidget* m_navList = nullptr;
    QListWidget* m_subList = nullptr;
    QStackedWidget* m_stack = nullptr;
    QHBoxLayout* m_layout = nullptr;
};
