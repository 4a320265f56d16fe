#pragma once

#include "encoding/pages/ReaderCardDlg.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>

class BlockEditDlg;
class QComboBox;
class QPushButton;
class QTableWidget;

// The MIFARE Classic 1K page of the encoding chooser: reads a sector on the
// desktop reader, edits and writes its blocks, and moves a card into the
// printer's contactless station or out of the printer. The reader is open
// while the page is shown.
class MifareClassicDlg : public ReaderCardDlg
{
    Q_OBJECT

public:
    explicit MifareClassicDlg(QWidget* parent = nullptr);

    // The six preset keys; the first is the card maker's transport key.
    static QStringList presetKeys();

    // How a block editor runs (modal exec by default); tests fill it in.
    using EditorRunner = std::function<int(BlockEditDlg*)>;
    void setEditorRunner(EditorRunner runner) { m_runEditor = std::move(runner); }

    QComboBox* sectorChooser() const { return m_sector; }
    QComboBox* keyTypeChooser() const { return m_keyType; }
    QComboBox* keyField() const { return m_key; }
    QTableWidget* table() const { return m_table; }
    QPushButton* moveButton() const { return m_moveBtn; }
    QPushButton* ejectButton() const { return m_ejectBtn; }
    QPushButton* readButton() const { return m_readBtn; }
    const QList<QByteArray>& blocks() const { return m_blocks; }
    Card_Encoder_DeCard* cardReader() const { return reader; }

public Q_SLOTS:
    void onDoubleClickedTable();
    void onViewManufacturerBlck();
    void onEditDataBlock();
    void onEditTrailerBlock();
    void onClickedSecRead();
    bool checkKeyCombValue();
    void setButtonEnabled(bool on) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void initUi();
    void initTable();
    bool authenticateSector(int keyType, int sector, const QByteArray& key);
    bool readSector(int sector);
    void refreshTable();
    void applyNewKeys(int kind, const QByteArray& trailer);
    void addKey(const QString& key);
    QByteArray keyBytes() const;
    int runEditor(BlockEditDlg* editor);

    QList<QByteArray> m_blocks;
    EditorRunner m_runEditor;

    QComboBox* m_sector = nullptr;
    QComboBox* m_keyType = nullptr;
    QComboBox* m_key = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_readBtn = nullptr;
    QPushButton* m_moveBtn = nullptr;
    QPushButton* m_ejectBtn = nullptr;
    QPushButton* m_okBtn = nullptr;
};
