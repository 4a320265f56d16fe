#pragma once

#include <QDialog>
#include <QMetaObject>
#include <QStringList>

class CardType;
class PavoButton;
class PavoLabel;
class PavoLineEdit;
class PavoSpinbox;
class QComboBox;
class QPushButton;
class WorkSpace;

// The batch magnetic-stripe page: binds each track to a column of a table
// of the card's database and asks for a batch print or write. It encodes
// nothing itself: the binding and the encode kind go into the card, and
// the print job reads them record by record.
class MagStripeBatchDlg : public QDialog
{
    Q_OBJECT

public:
    // The entry for "no column".
    static const QString noColumn;

    explicit MagStripeBatchDlg(QWidget* parent = nullptr);

    void setWorkSpace(WorkSpace* workSpace);
    void detachWorkSpace();
    void refreshBinding();
    void resetTrackFields();
    // The older name of refreshBinding.
    void refreshFromDatabase() { refreshBinding(); }

    WorkSpace* workSpace() const { return m_workSpace; }
    CardType* cardType() const { return m_card; }
    QComboBox* tableBox() const { return m_tableBox; }
    QComboBox* trackBox(int track) const { return m_trackBoxes[track - 1]; }
    PavoLineEdit* contentLine(int track) const { return m_contents[track - 1]; }
    PavoSpinbox* currentRecordEdit() const { return m_currentRecordEdit; }
    PavoLabel* recordCountLabel() const { return m_recordCountLabel; }
    PavoButton* recordButton(int index) const { return m_recordButtons[index]; }
    QPushButton* unboundButton() const { return m_unboundBtn; }
    QPushButton* batchPrintButton() const { return m_batchPrintBtn; }
    QPushButton* batchWriteButton() const { return m_batchWriteBtn; }

Q_SIGNALS:
    void designPrintRequested();
    void databaseDisconnectRequest();
    void recordChangedRequest(int record);

public Q_SLOTS:
    void on_m_tableBoxcurrentTextChanged(const QString& text);
    void on_m_trackBox1currentTextChanged(const QString& field);
    void on_m_trackBox2currentTextChanged(const QString& field);
    void on_m_trackBox3currentTextChanged(const QString& field);
    void on_m_unboundBtnClick(bool checked = false);
    void on_m_currentRecordEditValueChanged(int value);
    void onRecordChanged(int total, int current, bool isEditBlockSignal);
    void on_m_batchPrintBtnClick(bool checked = false);
    void on_m_batchWriteBtnClick(bool checked = false);

private:
    void setupUi();
    void connectSignals();
    void connectTableBox();
    void disconnectTableBox();
    void connectTrackBox(int index);
    void disconnectTrackBox(int index);
    void trackChanged(int index, const QString& field);
    void runTrackSlots();
    QString currentFieldValue(const QString& column) const;
    QStringList columnList(const QString& table) const;
    void fillTrackBox(QComboBox* box, const QString& savedName);
    QString& trackMember(int index);
    void requestBatch(const QString& question, int kind);

    CardType* m_card = nullptr;
    WorkSpace* m_workSpace = nullptr;
    QComboBox* m_tableBox = nullptr;
    QComboBox* m_trackBoxes[3] = {};
    PavoLineEdit* m_contents[3] = {};
    PavoSpinbox* m_currentRecordEdit = nullptr;
    PavoLabel* m_recordCountLabel = nullptr;
    PavoButton* m_recordButtons[4] = {};
    QPushButton* m_unboundBtn = nullptr;
    QPushButton* m_batchPrintBtn = nullptr;
    QPushButton* m_batchWriteBtn = nullptr;
    QMetaObject::Connection m_tableConnection;
    QMetaObject::Connection m_trackConnections[3];
    QList<QMetaObject::Connection> m_workSpaceConnections;
};
