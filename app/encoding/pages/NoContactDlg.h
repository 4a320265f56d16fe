#pragma once

#include <QDialog>
#include <QMetaObject>
#include <QStringList>

class CardType;
class QComboBox;
class QPushButton;
class WorkSpace;

// The contactless UID page: chooses the table, its key column and the
// column that receives each printed card's UID, and asks for the print.
// The print job reads the UIDs; this page only stores the binding and the
// key values in the card.
class NoContactDlg : public QDialog
{
    Q_OBJECT

public:
    explicit NoContactDlg(QWidget* parent = nullptr);

    void setWorkSpace(WorkSpace* workSpace) { m_workSpace = workSpace; }
    void refreshBinding();
    void resetWriteColumn();
    // The older name of refreshBinding.
    void refreshFromDatabase() { refreshBinding(); }

    WorkSpace* workSpace() const { return m_workSpace; }
    QComboBox* writeTableBox() const { return m_writeTableBox; }
    QComboBox* primaryKeyBox() const { return m_primaryKeyBox; }
    QComboBox* writeColumnBox() const { return m_writeColumnBox; }
    QPushButton* unboundButton() const { return m_unboundBtn; }
    QPushButton* batchPrintButton() const { return m_batchPrintBtn; }

Q_SIGNALS:
    void databaseDisconnectRequest();
    void designPrintRequested();

public Q_SLOTS:
    void on_m_writeTableBoxcurrentTextChanged(const QString& text);
    void on_m_unboundBtnClick(bool checked = false);
    void on_m_batchPrintBtnClick(bool checked = false);
    void on_m_primaryKeyBoxCurrentTextChanged(const QString& text);
    void on_m_writeColumnBoxCurrentTextChanged(const QString& text);

private:
    void setupUi();
    void connectSignals();
    void connectBox(int index);
    void disconnectBox(int index);
    CardType* card() const;
    QStringList tableNames() const;
    QStringList columnNames(const QString& table) const;

    WorkSpace* m_workSpace = nullptr;
    QComboBox* m_writeTableBox = nullptr;
    QComboBox* m_primaryKeyBox = nullptr;
    QComboBox* m_writeColumnBox = nullptr;
    QPushButton* m_unboundBtn = nullptr;
    QPushButton* m_batchPrintBtn = nullptr;
    // Table, key and column boxes: at most one connection each.
    QMetaObject::Connection m_connections[3];
};
