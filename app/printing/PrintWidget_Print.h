#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "printing/PrintDialog_Design.h"
#include "printing/PrintLayerChecks.h"

#include <memory>

class PavoCheckBox;
class PavoComboBox;
class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;
class SqlProtocol;

namespace printspool {
class Spooler;
}

// The print panel of the print page: the job options of the print dialog,
// always shown. The controller copies its values into the dialog for a job;
// its driver buttons are forwarded to the dialog's store.
class PrintWidget_Print : public QWidget
{
    Q_OBJECT

public:
    PrintWidget_Print(QPrinter* printer, QWidget* parent = nullptr, printspool::Spooler* spooler = nullptr);
    ~PrintWidget_Print() override;

    void setDataSource(SqlProtocol* source, bool local);
    void setTableName(const QString& table) { m_tableName = table; }
    void setLayerList(const PrintLayerList& layers);
    void setStartRecordValue(const int& record, bool quiet);
    // After a job of the range jobStart..jobEnd, with the Start box on the
    // record the window shows now: an End the job has passed moves on with
    // the Start, so the range offers the next records in the job's
    // direction and never runs back over those just printed.
    void followJobRange(int jobStart, int jobEnd);

    int startRecord() const;
    int endRecord() const;
    int copies() const;
    int differentCardsNum() const;
    QList<int> frontCheckedIndexes() const { return m_frontChecks->checkedIndexes(); }
    QList<int> backCheckedIndexes() const { return m_backChecks->checkedIndexes(); }
    bool blackElements() const;
    bool isCurrentRecordOnly() const;
    QString printerName() const;
    PrinterOptionsMap printerMaps() const { return m_printerMaps; }

    PavoComboBox* printerBox() const { return m_printerBox; }
    QComboBox* sheetBox() const;
    QSpinBox* cardCountBox() const { return m_cardCountBox; }
    QSpinBox* copiesBox() const { return m_copiesBox; }
    QSpinBox* startRecordBox() const { return m_startBox; }
    QSpinBox* endRecordBox() const { return m_endBox; }
    QGroupBox* rangeGroup() const { return m_rangeGroup; }
    PavoCheckBox* currentRecordBox() const { return m_currentRecordBox; }
    QLabel* endRecordLabel() const { return m_endLabel; }
    QPushButton* printButton() const { return m_printButton; }
    const PrintLayerChecks* frontChecks() const { return m_frontChecks.get(); }
    const PrintLayerChecks* backChecks() const { return m_backChecks.get(); }

public Q_SLOTS:
    void setPrinterMaps(PrinterOptionsMap maps);
    void onclickedPrint();
    void onchangedPrinterSelect(const QString& printerName);
    void onchangedSheetTable(const QString& table);
    void onclickedCurrentRecord(bool isCheck);
    void onclickedAdvance() { emit advancedSettings(false); }
    void onclickedClearDevmode() { emit clearDevmode(); }
    void onclickedRefresh() { emit refreshDevmode(); }

Q_SIGNALS:
    void printRequested();
    void printerChanged(QString name);
    void advancedSettings(bool isCurrentParent);
    void clearDevmode();
    void refreshDevmode();
    // The operator picked a table in the box.
    void sheetTableChosen(const QString& table);

private:
    QPrinter* m_printer;
    printspool::Spooler* m_spooler;
    PrinterOptionsMap m_printerMaps;
    QString m_printerName;
    QString m_tableName;
    int m_startRecordValue = 1;
    SqlProtocol* m_externalSource = nullptr;
    bool m_localSource = false;
    PrintLayerList m_layerList;

    QPushButton* m_printButton = nullptr;
    QLabel* m_cardCountLabel = nullptr;
    QSpinBox* m_cardCountBox = nullptr;
    QSpinBox* m_copiesBox = nullptr;
    PavoComboBox* m_printerBox = nullptr;
    QGroupBox* m_rangeGroup = nullptr;
    PavoComboBox* m_sheetBox = nullptr;
    PavoCheckBox* m_currentRecordBox = nullptr;
    QLabel* m_endLabel = nullptr;
    QSpinBox* m_startBox = nullptr;
    QSpinBox* m_endBox = nullptr;
    std::unique_ptr<PrintLayerChecks> m_frontChecks;
    std::unique_ptr<PrintLayerChecks> m_backChecks;
    PavoCheckBox* m_blackBox = nullptr;
};
