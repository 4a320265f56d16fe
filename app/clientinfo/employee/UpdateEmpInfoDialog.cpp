#include "clientinfo/employee/UpdateEmpInfoDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QShowEvent>
#include <QThread>
#include <QVBoxLayout>

#include "clientinfo/ClientInfoResources.h"
#include "clientinfo/employee/SqlGetInfoFromUID.h"
#include "common/dialogs/DialogAnswers.h"
#include "common/dialogs/FileDialogs.h"
#include "common/style/StyleSheets.h"
#include "common/style/UIFormat.h"
#include "common/tools/Tools.h"
#include "encoding/reader/Card_Encoder_DeCard.h"
#include "properties/sources/CropWidget.h"

#include "pavo/LenConverter.h"

namespace {

const char* const kPlaceholder = ":/CardEncode/Images/profileBmp.png";
const char* const kGroup = "DIR_PATHS";
const char* const kCameraKey = "Camera_Dir";
const char* const kSaveKey = "Save_Dir";
// Every reader user of the program opens the desktop reader this way.
constexpr quint16 kReaderPort = 100;
constexpr quint32 kReaderBaud = 0;
constexpr int kPhotoSide = 220;

const QString kSelection = QStringLiteral("selection-background-color:rgb(176, 219, 145);selection-color:black;");

QLineEdit* makeEdit(double width, double height, int fontPx, bool readOnly)
{
    auto* edit = new QLineEdit;
    edit->setFixedSize(LenConverter::iniRemToPxSz(width, height));
    edit->setReadOnly(readOnly);
    edit->setStyleSheet(QStringLiteral("QLineEdit{font-size:%1px;font-family:\"Microsoft YaHei UI\";%2}")
                            .arg(fontPx)
                            .arg(kSelection));
    return edit;
}

QLabel* makeLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFixedWidth(LenConverter::iniRemToPx(140));
    UIFormat::applyLabelFontSize(label, 13);
    return label;
}

QPushButton* makeGreenButton(double width, const QString& text)
{
    return createColouredButton(width, 30, 14, text, QStringLiteral("#08a174"), QStringLiteral("#13b585"),
                                QStringLiteral("#138765"), QStringLiteral("#FFFFFF"), 3);
}

} // namespace

UpdateEmpInfoDialog::UpdateEmpInfoDialog(QWidget* parent) : UpdateEmpInfoDialog(defaultSettingsFile(), parent)
{
}

UpdateEmpInfoDialog::UpdateEmpInfoDialog(const QString& settingsFile, QWidget* parent)
    : BaseInteractDlg(980, 560, parent, 30, QString(), QStringLiteral("#F6F6F6"), true, QString(), 6)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    initClientInfoResources();
    buildWidgets();
    m_settings = new QSettings(settingsFile, QSettings::IniFormat, this);
    loadDirectories();
    m_reader = new Card_Encoder_DeCard(this);
    m_lookup = std::make_unique<SqlGetInfoFromUID>();
    m_cropDialog = new CropWidget(this, placeholderImage(), 540, 420);
}

UpdateEmpInfoDialog::~UpdateEmpInfoDialog()
{
    if (!m_pending.isEmpty())
        writePrintRecords();
    saveDirectories();
    m_lookup.reset();
}

QString UpdateEmpInfoDialog::defaultSettingsFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/camera_storage.ini");
}

QImage UpdateEmpInfoDialog::placeholderImage()
{
    initClientInfoResources();
    return QImage(QString::fromLatin1(kPlaceholder));
}

void UpdateEmpInfoDialog::buildWidgets()
{
    auto* outer = new QHBoxLayout(centerWidget());
    outer->setContentsMargins(LenConverter::iniRemToPx(30), LenConverter::iniRemToPx(20),
                              LenConverter::iniRemToPx(30), LenConverter::iniRemToPx(20));
    outer->setSpacing(LenConverter::iniRemToPx(30));

    auto* left = new QVBoxLayout;
    m_photoLabel = new QLabel;
    m_photoLabel->setFixedSize(LenConverter::iniRemToPxSz(kPhotoSide, kPhotoSide));
    // A taller photo shows its upper part.
    m_photoLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    left->addWidget(m_photoLabel);
    left->addStretch();
    outer->addLayout(left);

    auto* rows = new QVBoxLayout;
    rows->setSpacing(LenConverter::iniRemToPx(20));
    const auto row = [rows](std::initializer_list<QWidget*> widgets) {
        auto* line = new QHBoxLayout;
        line->setSpacing(LenConverter::iniRemToPx(10));
        for (QWidget* w : widgets)
            line->addWidget(w);
        line->addStretch();
        rows->addLayout(line);
    };

    m_nameEdit = makeEdit(220, 30, 17, true);
    m_departmentEdit = makeEdit(220, 30, 17, true);
    m_idEdit = makeEdit(220, 30, 17, true);
    m_editId = new QCheckBox(tr("Edit ID"));
    row({makeLabel(tr("Employee Name:")), m_nameEdit});
    row({makeLabel(tr("Employee Department:")), m_departmentEdit});
    row({makeLabel(tr("Employee ID:")), m_idEdit, m_editId});

    m_cameraLabel = makeLabel(tr("Camera Path:"));
    m_cameraEdit = makeEdit(300, 25, 13, false);
    m_cameraOpen = makeGreenButton(90, tr("Open..."));
    row({m_cameraLabel, m_cameraEdit, m_cameraOpen});
    m_storageEdit = makeEdit(300, 25, 13, false);
    m_storageOpen = makeGreenButton(90, tr("Open..."));
    row({makeLabel(tr("Manage Path:")), m_storageEdit, m_storageOpen});

    m_personalBox = new QGroupBox(tr("Personal Path( If not From Camera ):"));
    m_personalBox->setCheckable(true);
    m_personalBox->setChecked(false);
    auto* personal = new QHBoxLayout(m_personalBox);
    m_personalEdit = makeEdit(450, 25, 13, false);
    m_personalOpen = makeGreenButton(90, tr("Open..."));
    personal->addWidget(m_personalEdit);
    personal->addWidget(m_personalOpen);
    personal->addStretch();
    rows->addWidget(m_personalBox);

    m_crop = new QCheckBox(tr("crop"));
    m_crop->setChecked(true);
    m_record = new QCheckBox(tr("Save The Print Info to CSV file"));
    m_record->setChecked(true);
    row({m_crop});
    row({m_record});

    m_readCard = createAccentButton(220, 30, 14, tr("Read Card"));
    m_getImage = createAccentButton(220, 30, 14, tr("Get Image"));
    m_print = makeGreenButton(220, tr("Print"));
    m_readCard->setDefault(true);
    row({m_readCard, m_getImage, m_print});
    rows->addStretch();
    outer->addLayout(rows, 1);
    showPlaceholder();

    connect(m_readCard, &QPushButton::clicked, this, &UpdateEmpInfoDialog::onClickedReadCard);
    connect(m_getImage, &QPushButton::clicked, this, &UpdateEmpInfoDialog::onClickedGetImage);
    connect(m_print, &QPushButton::clicked, this, &UpdateEmpInfoDialog::onClickedPrint);
    connect(m_cameraOpen, &QPushButton::clicked, this, &UpdateEmpInfoDialog::chooseCameraDirectory);
    connect(m_storageOpen, &QPushButton::clicked, this, &UpdateEmpInfoDialog::chooseStorageDirectory);
    connect(m_personalOpen, &QPushButton::clicked, this, &UpdateEmpInfoDialog::choosePersonalDirectory);
    connect(m_personalBox, &QGroupBox::toggled, this, [this](bool on) {
        m_cameraLabel->setEnabled(!on);
        m_cameraEdit->setEnabled(!on);
        m_cameraOpen->setEnabled(!on);
    });
    connect(m_editId, &QCheckBox::toggled, this, [this](bool on) {
        m_idEdit->setReadOnly(!on);
        m_lookup->byEmployeeId = on;
    });
    connect(m_idEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_lookup)
            m_lookup->employeeId = text;
    });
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

void UpdateEmpInfoDialog::warn(const QString& title, const QString& text, bool withParent)
{
    QVariant answer;
    if (DialogAnswers::take(text, &answer))
        return;
    QMessageBox::warning(withParent ? this : nullptr, title, text, QMessageBox::Ok);
}

// ---- settings --------------------------------------------------------------

UpdateEmpInfoDialog::StoredDirectories UpdateEmpInfoDialog::readDirectories(QSettings& settings)
{
    settings.beginGroup(QString::fromLatin1(kGroup));
    StoredDirectories dirs{settings.value(QString::fromLatin1(kCameraKey)).toString(),
                           settings.value(QString::fromLatin1(kSaveKey)).toString()};
    settings.endGroup();
    // An empty value passes: it names the current directory.
    if (!QDir(dirs.camera).exists())
        dirs.camera.clear();
    if (!QDir(dirs.storage).exists())
        dirs.storage.clear();
    return dirs;
}

void UpdateEmpInfoDialog::loadDirectories()
{
    const StoredDirectories dirs = readDirectories(*m_settings);
    m_cameraDir = dirs.camera;
    m_cameraEdit->setText(dirs.camera);
    m_storageDir = dirs.storage;
    m_storageEdit->setText(dirs.storage);
}

void UpdateEmpInfoDialog::saveDirectories()
{
    m_settings->beginGroup(QString::fromLatin1(kGroup));
    m_settings->setValue(QString::fromLatin1(kCameraKey), m_cameraEdit->text());
    m_settings->setValue(QString::fromLatin1(kSaveKey), m_storageEdit->text());
    m_settings->endGroup();
    m_settings->sync();
}

void UpdateEmpInfoDialog::chooseCameraDirectory()
{
    m_cameraDir = directoryDialog(this, tr("Set Get Directory"), Tools::writableLocation());
    m_cameraEdit->setText(m_cameraDir);
}

void UpdateEmpInfoDialog::chooseStorageDirectory()
{
    m_storageDir = directoryDialog(this, tr("Set Save Directory"), Tools::writableLocation());
    m_storageEdit->setText(m_storageDir);
}

void UpdateEmpInfoDialog::choosePersonalDirectory()
{
    m_personalEdit->setText(directoryDialog(this, tr("Select a Directory"), Tools::writableLocation()));
}

// ---- showing and closing -----------------------------------------------------

void UpdateEmpInfoDialog::showEvent(QShowEvent* event)
{
    BaseInteractDlg::showEvent(event);
    if (event->spontaneous() || m_showing)
        return;
    m_showing = true;
    m_readCard->setFocus();
    if (!m_reader->openReader(kReaderPort, kReaderBaud))
        warn(tr("warning"), tr("Encoder Unavailabe!"));
}

void UpdateEmpInfoDialog::closeEvent(QCloseEvent* event)
{
    finishShowing();
    BaseInteractDlg::closeEvent(event);
}

void UpdateEmpInfoDialog::reject()
{
    // The title bar's close button and Escape end a showing as a close does.
    finishShowing();
    BaseInteractDlg::reject();
}

void UpdateEmpInfoDialog::finishShowing()
{
    if (!m_showing)
        return;
    m_showing = false;
    if (!m_pending.isEmpty())
        writePrintRecords();
    m_reader->closeReader();
    // The fields and the photo handed to the card stay for the next showing.
    showPlaceholder();
}

// ---- card and lookup -------------------------------------------------------

void UpdateEmpInfoDialog::onClickedReadCard()
{
    if (m_editId->isChecked()) {
        if (m_lookup->employeeId.isEmpty()) {
            warn(tr("Warning"), tr("Employee ID not allow empty"));
            return;
        }
        queryEmployee();
        return;
    }
    clearEmployeeFields();
    m_cardUid = readCardUid();
    m_lookup->cardUid = m_cardUid;
    if (m_cardUid.toULongLong() == 0)
        return; // a failed read gives ten zeros
    queryEmployee();
}

QString UpdateEmpInfoDialog::readCardUid()
{
    quint32 serial = 0;
    if (m_reader->findCard()) {
        serial = m_reader->cardSerial();
        m_reader->beep();
    } else {
        warn(tr("warning"), tr("No Available Card!"));
    }
    return QStringLiteral("%1").arg(serial, 10, 10, QLatin1Char('0'));
}

void UpdateEmpInfoDialog::queryEmployee()
{
    if (!QFileInfo::exists(m_lookup->workbookPath())) {
        warn(tr("Warning"), tr("employeeData.xls does not exist"), false);
        return;
    }
    const QList<QVariant> rows = m_lookup->getEmployeeInfo();
    if (rows.isEmpty()) {
        qDebug() << "没有此员工";
        warn(tr("Warning"), tr("Employee Not Found"));
        return;
    }
    if (rows.size() > 1) {
        qDebug() << "重复员工";
        warn(tr("Warning"), tr("Multi Employee Refer to the Same UID"));
        return;
    }
    showEmployee(rows);
}

void UpdateEmpInfoDialog::clearEmployeeFields()
{
    m_nameEdit->clear();
    m_departmentEdit->clear();
    m_idEdit->clear();
}

void UpdateEmpInfoDialog::showEmployee(const QList<QVariant>& rows)
{
    const QStringList first = rows.isEmpty() ? QStringList() : rows.first().toStringList();
    m_idEdit->setText(first.value(0));
    m_nameEdit->setText(first.value(1));
    m_departmentEdit->setText(first.value(2));
}

// ---- photos ----------------------------------------------------------------

void UpdateEmpInfoDialog::onClickedGetImage()
{
    if (employeeId().isEmpty()) {
        m_shownPhoto = placeholderImage();
        showPlaceholder();
        warn(tr("Warning"), tr("Empty ID"));
    } else {
        loadPhoto();
    }
    emit signalUpdateEmpInfo();
}

void UpdateEmpInfoDialog::loadPhoto()
{
    if (m_personalBox->isChecked()) {
        if (m_personalEdit->text().isEmpty()) {
            warn(tr("Warning"), tr("Please Select a Directory to Get Photo!"));
            choosePersonalDirectory();
        }
        const QString id = employeeId();
        // The typed number names a file in the personal directory and
        // nothing else.
        if (!isPlainFileName(id)) {
            m_shownPhoto = placeholderImage();
            showPlaceholder();
            warn(tr("Warning"), tr("\"%1\" cannot name a photo file.").arg(id));
            return;
        }
        m_rawPhoto = QImage(m_personalEdit->text() + QLatin1Char('/') + id + QStringLiteral(".jpg"));
        if (m_rawPhoto.isNull()) {
            m_shownPhoto = placeholderImage();
            showPlaceholder();
            warn(tr("Warning"), QStringLiteral("%1.jpg Not Found").arg(id));
            return;
        }
        cropOrTake();
    } else if (!m_cameraDir.isEmpty() && !m_storageDir.isEmpty()) {
        const QImage newest = newestCameraPhoto();
        if (newest.isNull())
            return;
        m_rawPhoto = newest;
        cropOrTake();
    } else {
        warn(tr("Warning"), tr("Please Select Photo Source Directory and Photo Storage Directory!"));
        return;
    }
    if (!m_shownPhoto.isNull())
        showPhoto();
}

QImage UpdateEmpInfoDialog::newestCameraPhoto()
{
    const QFileInfoList photos =
        QDir(m_cameraDir).entryInfoList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Time);
    if (photos.isEmpty()) {
        warn(tr("Warning"), tr("No Available Photo in Camera Directory"));
        return QImage();
    }
    return QImage(m_cameraDir + QLatin1Char('/') + photos.first().fileName());
}

void UpdateEmpInfoDialog::cropOrTake()
{
    if (!m_crop->isChecked()) {
        m_shownPhoto = m_rawPhoto;
        return;
    }
    m_cropDialog->setImage(m_rawPhoto.copy());
    // Any other way out of the crop dialog keeps the photo shown before.
    if (m_cropDialog->exec() == QDialog::Accepted)
        m_shownPhoto = m_cropDialog->imageCopy();
}

void UpdateEmpInfoDialog::showPhoto()
{
    if (m_shownPhoto.width() > 0) {
        const int height = int(double(m_shownPhoto.height()) * kPhotoSide / m_shownPhoto.width());
        const QImage scaled = m_shownPhoto.scaled(LenConverter::iniRemToPx(kPhotoSide),
                                                  LenConverter::iniRemToPx(height), Qt::KeepAspectRatio,
                                                  Qt::SmoothTransformation);
        m_photoLabel->setPixmap(QPixmap::fromImage(scaled));
    }
    emit signalUpdateEmpInfo();
}

void UpdateEmpInfoDialog::showPlaceholder()
{
    m_photoLabel->setPixmap(QPixmap::fromImage(placeholderImage()).scaled(
        m_photoLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// ---- printing --------------------------------------------------------------

bool UpdateEmpInfoDialog::isInformationComplete() const
{
    return !employeeName().isEmpty() && !employeeDepartment().isEmpty() && !employeeId().isEmpty();
}

void UpdateEmpInfoDialog::onClickedPrint()
{
    if (!isInformationComplete()) {
        warn(tr("Warning"), tr("Invalid Information!"));
        return;
    }
    savePhoto();
    emit signalClickPrint();
}

void UpdateEmpInfoDialog::savePhoto()
{
    // Nothing taken yet: nothing to keep.
    if (m_shownPhoto.isNull())
        return;
    const QString id = employeeId();
    if (!isPlainFileName(id)) {
        warn(tr("Warning"), tr("\"%1\" cannot name a photo file. The photo is not saved.").arg(id));
        return;
    }
    // Without a storage directory the path would start at the root.
    if (m_storageDir.isEmpty()) {
        warn(tr("Warning"), tr("No Photo Storage Directory. The photo is not saved."));
        return;
    }
    const QString path = m_storageDir + QLatin1Char('/') + id + QStringLiteral(".jpg");
    if (!m_shownPhoto.save(path, "JPG", 100))
        warn(tr("Warning"), tr("Cannot save the photo to %1").arg(QDir::toNativeSeparators(path)));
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
        // Queued onto the GUI thread, in the order asked: the write may ask.
        QMetaObject::invokeMethod(
            this, [this, employeeId, employeeName] { recordRequested(employeeId, employeeName); },
            Qt::QueuedConnection);
        return;
    }
    recordRequested(employeeId, employeeName);
}

void UpdateEmpInfoDialog::recordRequested(const QString& employeeId, const QString& employeeName)
{
    // Checked here, on the GUI thread, not by the worker.
    if (!isVisible() || !m_record->isChecked())
        return;
    m_pending << EmployeePrintRecord::make(QString(), employeeId, employeeName, m_clock());
    writePrintRecords();
}

bool UpdateEmpInfoDialog::writePrintRecords()
{
    const QString text = tr("Cannot Create a Print Record\nPlease Close Record File and Retry.");
    for (;;) {
        if (EmployeePrintRecord::append(m_recordDir, m_clock().date(), m_pending)) {
            m_pending.clear();
            return true;
        }
        QVariant answer;
        bool retry = false;
        if (DialogAnswers::take(text, &answer))
            retry = answer.toBool();
        else
            retry = QMessageBox::warning(this, tr("Warning"), text, QMessageBox::Retry | QMessageBox::Cancel,
                                         QMessageBox::Retry) == QMessageBox::Retry;
        if (!retry)
            return false;
    }
}
