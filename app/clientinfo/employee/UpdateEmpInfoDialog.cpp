#include "clientinfo/employee/UpdateEmpInfoDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QThread>

#include "clientinfo/employee/SqlGetInfoFromUID.h"
#include "common/style/StyleSheets.h"

UpdateEmpInfoDialog::UpdateEmpInfoDialog(QWidget* parent)
    : QDialog(parent), m_lookup(std::make_unique<SqlGetInfoFromUID>()), m_clock([] { return QDateTime::currentDateTime(); })
{
    auto* grid = new QGridLayout(this);
    const auto field = [](bool readOnly) {
        auto* edit = new QLineEdit;
        edit->setReadOnly(readOnly);
        edit->setStyleSheet(QStringLiteral("QLineEdit{font-size:17px;font-family:\"Microsoft YaHei UI\";"
                                           "selection-background-color:rgb(176, 219, 145);selection-color:black;}"));
        return edit;
    };
    m_nameEdit = field(true);
    m_departmentEdit = field(true);
    m_idEdit = field(true);
    m_editId = new QCheckBox(tr("Edit ID"));
    m_crop = new QCheckBox(tr("crop"));
    m_crop->setChecked(true);
    m_record = new QCheckBox(tr("Save The Print Info to CSV file"));
    m_record->setChecked(true);
    m_readCard = createAccentButton(220, 30, 14, tr("Read Card"));
    m_getImage = createAccentButton(220, 30, 14, tr("Get Image"));
    m_print = createColouredButton(220, 30, 14, tr("Print"), QStringLiteral("#08a174"), QStringLiteral("#13b585"),
                                   QStringLiteral("#138765"), QStringLiteral("#FFFFFF"), 3);
    m_readCard->setDefault(true);
    grid->addWidget(new QLabel(tr("Employee Name:")), 0, 0);
    grid->addWidget(m_nameEdit, 0, 1);
    grid->addWidget(new QLabel(tr("Employee Department:")), 1, 0);
    grid->addWidget(m_departmentEdit, 1, 1);
    grid->addWidget(new QLabel(tr("Employee ID:")), 2, 0);
    grid->addWidget(m_idEdit, 2, 1);
    grid->addWidget(m_editId, 2, 2);
    grid->addWidget(m_crop, 3, 0);
    grid->addWidget(m_record, 4, 0, 1, 2);
    grid->addWidget(m_readCard, 5, 0);
    grid->addWidget(m_getImage, 5, 1);
    grid->addWidget(m_print, 5, 2);

    connect(m_editId, &QCheckBox::toggled, this, [this](bool on) {
        m_idEdit->setReadOnly(!on);
        m_lookup->byEmployeeId = on;
    });
    connect(m_idEdit, &QLineEdit::textEdited, this, [this](const QString& text) { m_lookup->employeeId = text; });
    connect(m_print, &QPushButton::clicked, this, &UpdateEmpInfoDialog::signalClickPrint);
}

UpdateEmpInfoDialog::~UpdateEmpInfoDialog()
{
    if (!m_pending.isEmpty())
        writePrintRecords();
}

QString UpdateEmpInfoDialog::employeeName() const
{
    return m_nameEdit->text();
}

QString UpdateEmpInfoDialog::employeeDepartment() const
{
    return m_departmentEdit->text();
}

QString UpdateEmpInfoDialog::employeeId() const
{
    return m_idEdit->text();
}

QAbstractButton* UpdateEmpInfoDialog::recordCheckBox() const
{
    return m_record;
}

bool UpdateEmpInfoDialog::isPlainFileName(const QString& text)
{
    return !text.isEmpty() && !text.contains(QLatin1Char('/')) && !text.contains(QLatin1Char('\\')) &&
           !text.contains(QStringLiteral("..")) && !text.contains(QChar(0));
}

void UpdateEmpInfoDialog::showEmployee(const QList<QVariant>& rows)
{
    const QStringList first = rows.isEmpty() ? QStringList() : rows.first().toStringList();
    m_idEdit->setText(first.value(0));
    m_nameEdit->setText(first.value(1));
    m_departmentEdit->setText(first.value(2));
}

void UpdateEmpInfoDialog::addDialogPrintRecord()
{
    if (!m_record->isChecked())
        return;
    m_pending << EmployeePrintRecord::make(m_cardUid, employeeId(), employeeName(), m_clock());
    writePrintRecords();
}

void UpdateEmpInfoDialog::addPrintRecord(const QString& employeeId, const QString& employeeName)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, "onPrintRecordRequested", Qt::QueuedConnection, Q_ARG(QString, employeeId),
                                  Q_ARG(QString, employeeName));
        return;
    }
    onPrintRecordRequested(employeeId, employeeName);
}

void UpdateEmpInfoDialog::onPrintRecordRequested(const QString& employeeId, const QString& employeeName)
{
    // Checked here, on the GUI thread, not by the worker.
    if (!isVisible() || !m_record->isChecked())
        return;
    m_pending << EmployeePrintRecord::make(QString(), employeeId, employeeName, m_clock());
    writePrintRecords();
}

bool UpdateEmpInfoDialog::writePrintRecords()
{
    for (;;) {
        if (EmployeePrintRecord::append(m_recordDir, m_clock().date(), m_pending)) {
            m_pending.clear();
            return true;
        }
        const auto answer = QMessageBox::warning(
            nullptr, tr("Warning"), tr("Cannot Create a Print Record\nPlease Close Record File and Retry."),
            QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry);
        if (answer != QMessageBox::Retry)
            return false;
    }
}

void UpdateEmpInfoDialog::closeEvent(QCloseEvent* event)
{
    if (!m_pending.isEmpty())
        writePrintRecords();
    QDialog::closeEvent(event);
}
