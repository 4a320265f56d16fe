#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

#include "clientinfo/employee/EmployeePrintRecord.h"
#include "common/dialogs/BaseInteractDlg.h"

class Card_Encoder_DeCard;
class CropWidget;
class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class SqlGetInfoFromUID;

// The employee card tool: read the UID of an employee's card on the desktop
// reader (or type the employee number), look the employee up in the
// employee workbook, take a portrait from the camera directory or a
// personal directory, crop it, and print the card. The print controller
// copies photo and texts into the card on signalUpdateEmpInfo and prints on
// signalClickPrint. The dialog also keeps the daily employee print record.
class UpdateEmpInfoDialog : public BaseInteractDlg
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    explicit UpdateEmpInfoDialog(QWidget* parent = nullptr);
    // The same with the camera and storage directories kept in settingsFile
    // instead of the application directory's "camera_storage.ini".
    explicit UpdateEmpInfoDialog(const QString& settingsFile, QWidget* parent = nullptr);
    ~UpdateEmpInfoDialog() override;

    static QString defaultSettingsFile();
    // The camera and storage directories stored in the settings; a value
    // naming no existing directory reads as empty.
    struct StoredDirectories
    {
        QString camera;
        QString storage;
    };
    static StoredDirectories readDirectories(QSettings& settings);
    // The portrait shown until a photo is taken.
    static QImage placeholderImage();

    QImage photo() const { return m_shownPhoto; }
    QString employeeName() const;
    QString employeeDepartment() const;
    QString employeeId() const;
    QString cardUid() const { return m_cardUid; }
    QString cameraDirectory() const { return m_cameraDir; }
    QString storageDirectory() const { return m_storageDir; }
    QAbstractButton* recordCheckBox() const;

    QCheckBox* editIdCheckBox() const { return m_editId; }
    QCheckBox* cropCheckBox() const { return m_crop; }
    QLineEdit* employeeIdEdit() const { return m_idEdit; }
    QLineEdit* cameraEdit() const { return m_cameraEdit; }
    QLineEdit* storageEdit() const { return m_storageEdit; }
    QLineEdit* personalEdit() const { return m_personalEdit; }
    QGroupBox* personalBox() const { return m_personalBox; }
    QPushButton* readCardButton() const { return m_readCard; }
    QPushButton* getImageButton() const { return m_getImage; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* cameraOpenButton() const { return m_cameraOpen; }
    QPushButton* storageOpenButton() const { return m_storageOpen; }
    QPushButton* personalOpenButton() const { return m_personalOpen; }
    QLabel* photoLabel() const { return m_photoLabel; }
    CropWidget* cropDialog() const { return m_cropDialog; }
    Card_Encoder_DeCard* reader() const { return m_reader; }
    SqlGetInfoFromUID* lookup() const { return m_lookup.get(); }

    // The clock of the record times and file dates, and the directory of
    // the record files (the current one unless set).
    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setRecordDirectory(const QString& dir) { m_recordDir = dir; }
    // A plain file name for "<dir>/<name>.jpg": no separator, no "..", not
    // empty. Typed text never becomes any other path.
    static bool isPlainFileName(const QString& text);

    int pendingRecordCount() const { return m_pending.size(); }

    // Before the controller prints the dialog's card: the record with the
    // last card UID read.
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
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildWidgets();
    void loadDirectories();
    void saveDirectories();
    void finishShowing();
    void warn(const QString& title, const QString& text, bool withParent = true);

    void onClickedReadCard();
    void onClickedGetImage();
    void onClickedPrint();
    void chooseCameraDirectory();
    void chooseStorageDirectory();
    void choosePersonalDirectory();

    QString readCardUid();
    void queryEmployee();
    void clearEmployeeFields();
    bool isInformationComplete() const;
    void loadPhoto();
    QImage newestCameraPhoto();
    void cropOrTake();
    void showPhoto();
    void showPlaceholder();
    void savePhoto();
    void recordRequested(const QString& employeeId, const QString& employeeName);

    QLabel* m_photoLabel = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QLineEdit* m_departmentEdit = nullptr;
    QLineEdit* m_idEdit = nullptr;
    QCheckBox* m_editId = nullptr;
    QLabel* m_cameraLabel = nullptr;
    QLineEdit* m_cameraEdit = nullptr;
    QPushButton* m_cameraOpen = nullptr;
    QLineEdit* m_storageEdit = nullptr;
    QPushButton* m_storageOpen = nullptr;
    QGroupBox* m_personalBox = nullptr;
    QLineEdit* m_personalEdit = nullptr;
    QPushButton* m_personalOpen = nullptr;
    QCheckBox* m_crop = nullptr;
    QCheckBox* m_record = nullptr;
    QPushButton* m_readCard = nullptr;
    QPushButton* m_getImage = nullptr;
    QPushButton* m_print = nullptr;

    std::unique_ptr<SqlGetInfoFromUID> m_lookup;
    QImage m_rawPhoto;
    QImage m_shownPhoto;
    QString m_storageDir;
    QString m_cameraDir;
    QString m_cardUid;
    Card_Encoder_DeCard* m_reader = nullptr;
    QList<EmployeePrintRecord> m_pending;
    QSettings* m_settings = nullptr;
    CropWidget* m_cropDialog = nullptr;

    Clock m_clock;
    QString m_recordDir = QStringLiteral(".");
    bool m_showing = false;
};
