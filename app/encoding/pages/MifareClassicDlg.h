#pragma once

#include "encoding/printer/PrinterJobStatus.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class BlockEditDlg;
class Card_Encoder_DeCard;
class PavoComboBox;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace printspool {
class Spooler;
}

// The MIFARE Classic 1K page of the encoding chooser: reads a sector on the
// desktop reader, edits and writes its blocks, and moves a card into the
// printer's contactless station or out of the printer. The reader is open
// while the page is shown.
class MifareClassicDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MifareClassicDlg(QWidget* parent = nullptr);
    ~MifareClassicDlg() override;

    // The six preset keys; the first is the card maker's transport key.
    static QStringList presetKeys();
    // The installed printers that open, in name order, without duplicates.
    static QStringList openablePrinters(printspool::Spooler* spooler);
    // Tests hand in their own spooler (null: the system's).
    static void setSpooler(printspool::Spooler* spooler);
    static printspool::Spooler* spooler();

    // How a block editor runs (modal exec by default); tests fill it in.
    using EditorRunner = std::function<int(BlockEditDlg*)>;
    void setEditorRunner(EditorRunner runner) { m_runEditor = std::move(runner); }

    QComboBox* sectorChooser() const { return m_sector; }
    QComboBox* keyTypeChooser() const { return m_keyType; }
    QComboBox* keyField() const { return m_key; }
    PavoComboBox* printerChooser() const { return m_printer; }
    QTableWidget* table() const { return m_table; }
    QPushButton* moveButton() const { return m_moveBtn; }
    QPushButton* ejectButton() const { return m_ejectBtn; }
    QPushButton* readButton() const { return m_readBtn; }
    const QList<QByteArray>& blocks() const { return m_blocks; }
    const PrinterJobStatus& jobStatus() const { return m_status; }
    Card_Encoder_DeCard* cardReader() const { return reader; }

public Q_SLOTS:
    void onDoubleClickedTable();
    void onViewManufacturerBlck();
    void onEditDataBlock();
    void onEditTrailerBlock();
    void onClickedSecRead();
    bool checkKeyCombValue();
    void onClickedMoveToEncoder();
    void onClickedEjectCard();
    void onInCardToMifareCompleted();
    void onOutCardFromMifareCompleted();
    void on_m_reflashBtnClicked();
    void setButtonEnabled(bool on);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void initialize();
    void initUi();
    void initTable();
    void fillPrinterChooser();
    bool authenticateSector(int keyType, int sector, const QByteArray& key);
    bool readSector(int sector);
    void refreshTable();
    void applyNewKeys(int kind, const QByteArray& trailer);
    void addKey(const QString& key);
    QByteArray keyBytes() const;
    void warn(const QString& title, const QString& text);
    void finishJob(const QString& successText);
    int runEditor(BlockEditDlg* editor);

    Card_Encoder_DeCard* reader = nullptr;
    QList<QByteArray> m_blocks;
    PrinterJobStatus m_status;
    QStringList m_printers;
    EditorRunner m_runEditor;

    PavoComboBox* m_printer = nullptr;
    QPushButton* m_refreshBtn = nullptr;
    QComboBox* m_sector = nullptr;
    QComboBox* m_keyType = nullptr;
    QComboBox* m_key = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_readBtn = nullptr;
    QPushButton* m_moveBtn = nullptr;
    QPushButton* m_ejectBtn = nullptr;
    QPushButton* m_okBtn = nullptr;
};
