#pragma once

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

#include "clientinfo/employee/EmployeePrintRecord.h"

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QPushButton;
class SqlGetInfoFromUID;

// The employee card dialog. Least form: the employee fields, the "Edit ID"
// and record boxes, the workbook lookup object and the daily print record.
// The card reader, the camera photos and the crop step are not here yet.
class UpdateEmpInfoDialog : public QDialog
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    explicit UpdateEmpInfoDialog(QWidget* parent = nullptr);
    ~UpdateEmpInfoDialog() override;

    QString employeeName() const;
    QString employeeDepartment() const;
    QString employeeId() const;
    QString cardUid() const { return m_cardUid; }
    QAbstractButton* recordCheckBox() const;
    QCheckBox* editIdCheckBox() const { return m_editId; }
    QLineEdit* employeeIdEdit() const { return m_idEdit; }
    SqlGetInfoFromUID* lookup() const { return m_lookup.get(); }

    // For tests and the program alike: the clock of the record times and
    // file dates, and the directory of the record files (the current one).
    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setRecordDirectory(const QString& dir) { m_recordDir = dir; }
    // A plain file name for "<dir>/<name>.jpg": no separator, no "..", not
    // empty. Typed text never becomes any other path.
    static bool isPlainFileName(const QString& text);

    int pendingRecordCount() const { return m_pending.size(); }

    void addDialogPrintRecord();
    // Callable from the print worker's thread: the request runs on the GUI
    // thread, queued in the order of the requests.
    void addPrintRecord(const QString& employeeId, const QString& employeeName);
    // Writes the pending records; on failure the operator may retry or
    // cancel, and cancelled records wait for the next write.
    bool writePrintRecords();

    // Fills the three fields from the first row of a lookup.
    void showEmployee(const QList<QVariant>& rows);

Q_SIGNALS:
    void signalUpdateEmpInfo();
    void signalClickPrint();

protected:
    void closeEvent(QCloseEvent* event) override;

private Q_SLOTS:
    void onPrintRecordRequested(const QString& employeeId, const QString& employeeName);

private:
    QLineEdit* m_nameEdit;
    QLineEdit* m_departmentEdit;
    QLineEdit* m_idEdit;
    QCheckBox* m_editId;
    QCheckBox* m_crop;
    QCheckBox* m_record;
    QPushButton* m_readCard;
    QPushButton* m_getImage;
    QPushButton* m_print;
    QString m_cardUid;
    QList<EmployeePrintRecord> m_pending;
    std::unique_ptr<SqlGetInfoFromUID> m_lookup;
    Clock m_clock;
    QString m_recordDir = QStringLiteral(".");
};
