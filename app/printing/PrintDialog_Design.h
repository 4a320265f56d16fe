#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include "common/dialogs/BaseInteractDlg.h"
#include "printing/PrintLayerChecks.h"
#include "printspool/DevMode.h"

#include <memory>

class CardType;
class PavoButton;
class PavoCheckBox;
class PavoComboBox;
class QComboBox;
class QLabel;
class QPrinter;
class QSpinBox;
class QWidget;
class SqlProtocol;

namespace printspool {
class OptionsSheet;
class Spooler;
} // namespace printspool

// Printer name -> its driver record (null when the driver gave none). The
// records belong to the print dialog; copies of the map share them.
using PrinterOptionsMap = QMap<QString, printspool::DevMode*>;

// The print dialog of the design page and the option holder of every job,
// with the printer options store: each printer's driver record for the run,
// applied with the card's page size to the job printer.
class PrintDialog_Design : public BaseInteractDlg
{
    Q_OBJECT

public:
    // The spooler and the options sheet default to the system's.
    PrintDialog_Design(QPrinter* printer, QWidget* parent, printspool::Spooler* spooler = nullptr,
                       printspool::OptionsSheet* sheet = nullptr);
    ~PrintDialog_Design() override;

    void setDataSource(SqlProtocol* source, bool local);
    void refreshDataSource();
    void setTableName(const QString& table) { m_tableName = table; }
    void setStartRecordValue(const int& value);
    void setLayerList(const PrintLayerList& layers);
    void prepare(bool isUniquePrintMode, CardType* card);
    void setFrontLayerChecks(const QList<int>& indexes);
    void setBackLayerChecks(const QList<int>& indexes);
    void setBlackElements(bool on) { m_blackElements = on; }
    void setCurrentRecordOnly(bool on);

    // The printer options store.
    void loadPrinterOptions();
    // Adds the spooler's new queues and drops the vanished ones; run when
    // the dialog opens.
    void refreshPrinterList();
    void applyPageSize();
    void applyCardPageSize(CardType* card);
    PrinterOptionsMap printerMaps() const { return m_printerMaps; }
    printspool::DevMode* currentDevMode() const { return m_printerMaps.value(m_printerName); }
    QString printerName() const { return m_printerName; }

    int copies() const { return m_copies; }
    int differentCardsNum() const { return m_differentCards; }
    int startRecord() const { return m_startRecord; }
    int endRecord() const { return m_endRecord; }
    bool frontContent() const { return m_frontContent; }
    bool backContent() const { return m_backContent; }
    bool hasFrontLayers() const { return m_frontLayers; }
    bool hasBackLayers() const { return m_backLayers; }
    bool blackElements() const { return m_blackElements; }
    bool hasDataSource() const { return m_hasDataSource; }
    SqlProtocol* externalSource() const { return m_externalSource; }
    bool isLocalSource() const { return m_localSource; }
    bool isCurrentRecordOnly() const;
    QList<int> frontCheckedIndexes() const { return m_frontChecks->checkedIndexes(); }
    QList<int> backCheckedIndexes() const { return m_backChecks->checkedIndexes(); }

    // Widgets the controller's tests look at.
    QComboBox* printerBox() const;
    QSpinBox* copiesBox() const { return m_copiesBox; }
    QSpinBox* cardCountBox() const { return m_cardCountBox; }
    QSpinBox* startRecordBox() const { return m_startBox; }
    QSpinBox* endRecordBox() const { return m_endBox; }
    QComboBox* guideTableBox() const { return m_tableBox; }
    PavoCheckBox* currentRecordBox() const { return m_currentRecordBox; }
    PavoCheckBox* blackElementsBox() const { return m_blackBox; }
    PavoButton* printButton() const { return m_printButton; }
    QWidget* cardCountRow() const { return m_cardCountRow; }
    QWidget* rangeArea() const { return m_rangeArea; }
    QWidget* frontGroup() const { return m_frontGroup; }
    QWidget* backGroup() const { return m_backGroup; }
    QWidget* frontLayerContainer() const { return m_frontContainer; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* noteLabel() const { return m_note; }
    QLabel* rangeLabel() const { return m_rangeLabel; }
    QLabel* endRecordLabel() const { return m_endLabel; }
    const PrintLayerChecks* frontChecks() const { return m_frontChecks.get(); }
    const PrintLayerChecks* backChecks() const { return m_backChecks.get(); }

public Q_SLOTS:
    void setCopies(int copies) { m_copies = copies; }
    void setDifferentCardsNum(int difs) { m_differentCards = difs; }
    void setStartRecord(int record) { m_startRecord = record; }
    void setEndRecord(int record) { m_endRecord = record; }
    void onChange_CurrentRecord();
    void onChange_GuideTable(const QString& table);
    void onClicked_OK();
    void onClicked_Close();
    void onSelectChange_PrinterName(const QString& printerName);
    void onClicked_Reflash();
    void onClicked_AdvOptions(bool isCurrentParent = true);
    void onClicked_ClrOptions();

Q_SIGNALS:
    void updatePrinterMaps(PrinterOptionsMap maps);
    // The operator picked a table in the box.
    void guideTableChosen(const QString& table);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildWidgets();
    void freePrinterOptions();
    void applyDevModeToPrinter();
    void setUprightPage(double w, double h, bool writePaperSize);
    void collectOptions();
    QStringList sourceTableNames();
    void updateLayerContainerHeights(int rows);

    QPrinter* m_printer;
    // The window the driver's sheet belongs to for the panel's requests: the
    // parent given at construction, kept even when the owner re-parents us.
    QPointer<QWidget> m_ownerWidget;
    printspool::Spooler* m_spooler;
    printspool::OptionsSheet* m_sheet;
    int m_differentCards = 1;
    int m_copies = 1;
    int m_startRecord = 1;
    int m_endRecord = 1;
    bool m_frontContent = true;
    bool m_frontLayers = false;
    bool m_backContent = true;
    bool m_backLayers = false;
    bool m_blackElements = true;
    QString m_printerName;
    PrinterOptionsMap m_printerMaps;
    SqlProtocol* m_externalSource = nullptr;
    bool m_localSource = false;
    QString m_tableName;
    int m_startRecordValue = 1;
    bool m_hasDataSource = false;
    PrintLayerList m_layerList;

    QLabel* m_title = nullptr;
    PavoComboBox* m_printerBox = nullptr;
    QLabel* m_note = nullptr;
    QWidget* m_cardCountRow = nullptr;
    QSpinBox* m_cardCountBox = nullptr;
    QWidget* m_rangeArea = nullptr;
    PavoCheckBox* m_currentRecordBox = nullptr;
    QLabel* m_rangeLabel = nullptr;
    QComboBox* m_tableBox = nullptr;
    QSpinBox* m_startBox = nullptr;
    QSpinBox* m_endBox = nullptr;
    QLabel* m_endLabel = nullptr;
    QSpinBox* m_copiesBox = nullptr;
    QWidget* m_frontGroup = nullptr;
    QWidget* m_backGroup = nullptr;
    QWidget* m_frontContainer = nullptr;
    QWidget* m_backContainer = nullptr;
    std::unique_ptr<PrintLayerChecks> m_frontChecks;
    std::unique_ptr<PrintLayerChecks> m_backChecks;
    PavoCheckBox* m_blackBox = nullptr;
    PavoButton* m_printButton = nullptr;
};
