// The employee card dialog end to end: the simulated desktop reader, a real
// employee workbook written by xlwt, camera and personal photo folders with
// modification times set by touch, the crop dialog, the settings file, and
// the typed number that must never become any path but a plain file name.
// Message boxes and folder choices are answered through the dialog kit's
// answer seam, the crop dialog by a timer that waits for it to be shown.
#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "clientinfo/employee/SqlGetInfoFromUID.h"
#include "clientinfo/employee/UpdateEmpInfoDialog.h"
#include "common/dialogs/DialogAnswers.h"
#include "encoding/reader/Card_Encoder_DeCard.h"
#include "properties/sources/CropWidget.h"

#include "dcrf32.h"

namespace {

bool run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool makeWorkbook(const QString& path)
{
    return run(QStringLiteral("/usr/bin/python3"),
               {qEnvironmentVariable("PLAQUETTE_SOURCE_DIR") +
                    QStringLiteral("/tests/app/clientinfo/make_employee_workbook.py"),
                path, QStringLiteral("full")});
}

// A solid photo of one colour, its modification time set by touch.
bool makePhoto(const QString& path, const QColor& colour, const QString& when, QSize size = QSize(120, 160))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "JPG", 100) && run(QStringLiteral("touch"), {QStringLiteral("-d"), when, path});
}

bool near(QRgb a, const QColor& b)
{
    return qAbs(qRed(a) - b.red()) < 12 && qAbs(qGreen(a) - b.green()) < 12 && qAbs(qBlue(a) - b.blue()) < 12;
}

// Every file under root, as `find root -type f` lists them.
QStringList filesUnder(const QString& root)
{
    QProcess p;
    p.start(QStringLiteral("find"), {root, QStringLiteral("-type"), QStringLiteral("f")});
    p.waitForFinished(60000);
    QStringList files = QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    files.sort();
    return files;
}

// Queues n OK answers; the boxes asked come back from asked().
void answerBoxes(int n = 6)
{
    DialogAnswers::clear();
    for (int i = 0; i < n; ++i)
        DialogAnswers::queue(true);
}

QStringList asked()
{
    const QStringList questions = DialogAnswers::asked();
    DialogAnswers::clear();
    return questions;
}

// Ends the crop dialog once it is up, with Crop or with Cancel.
struct CropAnswerer
{
    QTimer timer;
    int runs = 0;
    explicit CropAnswerer(bool accept)
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this, accept] {
            if (auto* crop = qobject_cast<CropWidget*>(QApplication::activeModalWidget())) {
                ++runs;
                if (accept)
                    crop->crop();
                else
                    crop->reject();
            }
        });
        timer.start();
    }
};

} // namespace

class TestEmployeeDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { DialogAnswers::clear(); }
    void artIsCompiledIn();
    void readerAtShowAndClose();
    void readCard();
    void editIdLeavesTheReaderAlone();
    void cameraPhotos();
    void personalPhotos();
    void typedNumberNamesOnlyAFile();
    void savingThePhoto();
    void settingsFile();
    void printRecordCarriesTheUid();

private:
    std::unique_ptr<UpdateEmpInfoDialog> makeDialog();
    QTemporaryDir m_dir;
    QString m_settings;
};

void TestEmployeeDialog::init()
{
    dcsim_setup("reset;uid=12345");
    DialogAnswers::clear();
    m_settings = m_dir.filePath(QStringLiteral("camera_storage_%1.ini").arg(QTest::currentTestFunction()));
}

std::unique_ptr<UpdateEmpInfoDialog> TestEmployeeDialog::makeDialog()
{
    auto dlg = std::make_unique<UpdateEmpInfoDialog>(m_settings);
    dlg->setRecordDirectory(m_dir.path());
    return dlg;
}

void TestEmployeeDialog::artIsCompiledIn()
{
    // Every picture the chooser, the connection pages, the record mover, the
    // print panel, the layer lists and this dialog load by name.
    const QStringList svgs = {
        ":/CardManagement/Design/Images/CardDesign_Select_Local.svg",
        ":/CardManagement/Design/Images/CardDesign_UnSelect_Local.svg",
        ":/CardManagement/Design/Images/CardDesign_Select_External.svg",
        ":/CardManagement/Design/Images/CardDesign_UnSelect_External.svg",
        ":/CardPrint/Edit/Images/CardPrint_Print_Refresh.svg",
        ":/CardPrint/Edit/Images/CardPrint_Print_Detailed.svg",
        ":/CardPrint/Edit/Images/CardPrint_Clear.svg",
        ":/CardPrint/Edit/Images/CardPrint_Print_Normal.svg",
        ":/CardPrint/Edit/Images/CardPrint_Print_Hover.svg",
        ":/CardPrint/Edit/Images/CardPrint_Print_Press.svg",
        ":/CardPrint/Edit/Images/CardPrint_Print_Normal_Eng.svg",
        ":/CardPrint/Edit/Images/CardPrint_Print_Hover_Eng.svg",
        ":/CardPrint/Edit/Images/CardPrint_Print_Press_Eng.svg",
        ":/CardPrint/Edit/Images/CardPrint_Print_OpenEye.svg",
        ":/CardPrint/Edit/Images/CardPrint_Print_CloseEye.svg",
        ":/common/Images/Commen_First_Record.svg",
        ":/common/Images/Commen_Previous_Record.svg",
        ":/common/Images/Commen_Next_Record.svg",
        ":/common/Images/Commen_Last_Record.svg",
        ":/SpinboxArrow/images/arrow_down.svg",
        ":/SpinboxArrow/images/arrow_down_disabled.svg",
    };
    for (const QString& path : svgs) {
        QSvgRenderer svg(path);
        QVERIFY2(svg.isValid() && !svg.defaultSize().isEmpty(), qPrintable(path));
    }
    for (const char* path : {":/comboBox/Images/combBoxNormal.png", ":/comboBox/Images/combBoxHover.png",
                             ":/comboBox/Images/combBoxPressed.png"})
        QVERIFY2(!QImage(QString::fromLatin1(path)).isNull(), path);
    const QImage portrait(QStringLiteral(":/CardEncode/Images/profileBmp.png"));
    QCOMPARE(portrait.size(), QSize(220, 220));
    QCOMPARE(UpdateEmpInfoDialog::placeholderImage(), portrait);
}

void TestEmployeeDialog::readerAtShowAndClose()
{
    auto dlg = makeDialog();
    answerBoxes();
    dlg->show();
    QCOMPARE(asked(), QStringList());
    QVERIFY(dlg->reader()->isOpen());
    QCOMPARE(dcsim_open_handles(), 1);
    dlg->close();
    QCOMPARE(dcsim_open_handles(), 0);
    // Escape (the title bar's close button too) lets go of it as well.
    dlg->show();
    QCOMPARE(dcsim_open_handles(), 1);
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    QVERIFY(!dlg->isVisible());
    QCOMPARE(dcsim_open_handles(), 0);

    // No reader: the warning at show, and the dialog shows anyway.
    dcsim_setup("clear");
    answerBoxes();
    dlg->show();
    QCOMPARE(asked(), QStringList{QStringLiteral("Encoder Unavailabe!")});
    QVERIFY(dlg->isVisible());
    QVERIFY(!dlg->reader()->isOpen());
    dlg->close();
}

void TestEmployeeDialog::readCard()
{
    const QString workbook = m_dir.filePath(QStringLiteral("employeeData.xls"));
    QVERIFY(QFileInfo::exists(workbook) || makeWorkbook(workbook));
    auto dlg = makeDialog();
    dlg->lookup()->setWorkbookPath(workbook);
    dlg->show();
    QSignalSpy updated(dlg.get(), &UpdateEmpInfoDialog::signalUpdateEmpInfo);

    struct Case
    {
        const char* setup;
        QString uid;
        QStringList boxes;
        QStringList fields; // id, name, department
    };
    const QList<Case> cases = {
        // Two clicks on one card give one UID, 10 digits; it matches two rows.
        {"uid=12345", "0000012345", {"Multi Employee Refer to the Same UID"}, {"", "", ""}},
        {"uid=12345", "0000012345", {"Multi Employee Refer to the Same UID"}, {"", "", ""}},
        {"uid=99999", "0000099999", {}, {"E002", "Bob", "Store"}},
        {"uid=4294967295", "4294967295", {"Employee Not Found"}, {"", "", ""}},
        // No card: the fields are cleared, and no lookup runs (the missing
        // workbook of the next case would say so).
        {"nocard", "0000000000", {"No Available Card!"}, {"", "", ""}},
    };
    for (const Case& c : cases) {
        dcsim_setup((QByteArray("reset;") + c.setup).constData());
        if (QByteArray(c.setup) == "nocard") {
            dlg->showEmployee({QVariant(QStringList{"X", "Y", "Z"})});
            dlg->lookup()->setWorkbookPath(m_dir.filePath(QStringLiteral("missing.xls")));
        }
        answerBoxes();
        QTest::mouseClick(dlg->readCardButton(), Qt::LeftButton);
        QCOMPARE(asked(), c.boxes);
        QCOMPARE(dlg->cardUid(), c.uid);
        QCOMPARE(dlg->lookup()->cardUid, c.uid);
        QCOMPARE((QStringList{dlg->employeeId(), dlg->employeeName(), dlg->employeeDepartment()}), c.fields);
        QCOMPARE(dcsim_calls("dc_beep"), c.uid != QStringLiteral("0000000000") ? 1 : 0);
    }
    // The workbook is gone: a read card asks for it, no lookup runs.
    dcsim_setup("reset;uid=99999");
    answerBoxes();
    QTest::mouseClick(dlg->readCardButton(), Qt::LeftButton);
    QCOMPARE(asked(), QStringList{QStringLiteral("employeeData.xls does not exist")});
    QCOMPARE(updated.count(), 0); // reading never hands anything to the card
    dlg->close();
}

void TestEmployeeDialog::editIdLeavesTheReaderAlone()
{
    const QString workbook = m_dir.filePath(QStringLiteral("employeeData.xls"));
    QVERIFY(QFileInfo::exists(workbook) || makeWorkbook(workbook));
    auto dlg = makeDialog();
    dlg->lookup()->setWorkbookPath(workbook);
    QTemporaryDir records;
    dlg->setRecordDirectory(records.path());
    dlg->setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(7, 0, 0)); });
    dlg->show();
    // A card read first; its UID stays for the records.
    dcsim_setup("reset;uid=99999");
    answerBoxes();
    QTest::mouseClick(dlg->readCardButton(), Qt::LeftButton);
    QCOMPARE(asked(), QStringList());
    dcsim_setup("reset;uid=12345");
    dlg->editIdCheckBox()->click();
    QVERIFY(!dlg->employeeIdEdit()->isReadOnly());
    dlg->employeeIdEdit()->clear();

    answerBoxes();
    QTest::mouseClick(dlg->readCardButton(), Qt::LeftButton);
    QCOMPARE(asked(), QStringList{QStringLiteral("Employee ID not allow empty")});

    dlg->employeeIdEdit()->setText(QStringLiteral("O'Neil"));
    QCOMPARE(dlg->lookup()->employeeId, QStringLiteral("O'Neil"));
    answerBoxes();
    QTest::mouseClick(dlg->readCardButton(), Qt::LeftButton);
    QCOMPARE(asked(), QStringList());
    QCOMPARE(dlg->employeeName(), QStringLiteral("Quote"));
    QCOMPARE(dlg->employeeDepartment(), QStringLiteral("Office"));
    QCOMPARE(dcsim_calls("dc_card"), 0);
    QCOMPARE(dcsim_calls("dc_beep"), 0);
    QCOMPARE(dlg->cardUid(), QStringLiteral("0000099999"));
    dlg->addDialogPrintRecord();
    QFile f(records.filePath(QStringLiteral("EmployeeCardRecord_2026.12.17.csv")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().endsWith("O'Neil,Quote,0000099999,07:00:00\r\n"));
    dlg->close();
}

void TestEmployeeDialog::cameraPhotos()
{
    QTemporaryDir camera;
    QTemporaryDir storage;
    // The newest by time, not by name.
    QVERIFY(makePhoto(camera.filePath("a.jpg"), Qt::red, "2024-01-01 10:00"));
    QVERIFY(makePhoto(camera.filePath("m.jpg"), Qt::blue, "2024-03-01 10:00"));
    QVERIFY(makePhoto(camera.filePath("z.jpg"), Qt::green, "2024-02-01 10:00"));
    QVERIFY(makePhoto(camera.filePath("newer.png"), Qt::yellow, "2025-01-01 10:00"));
    QVERIFY(QDir(camera.path()).mkdir(QStringLiteral("later.jpg")));
    run(QStringLiteral("touch"), {"-d", "2026-01-01 10:00", camera.filePath("later.jpg")});

    auto dlg = makeDialog();
    dlg->show();
    dlg->showEmployee({QVariant(QStringList{"E002", "Bob", "Store"})});
    QSignalSpy updated(dlg.get(), &UpdateEmpInfoDialog::signalUpdateEmpInfo);

    // No folders yet.
    answerBoxes();
    QTest::mouseClick(dlg->getImageButton(), Qt::LeftButton);
    QCOMPARE(asked(), QStringList{QStringLiteral("Please Select Photo Source Directory and Photo Storage Directory!")});
    QCOMPARE(updated.count(), 1);
    QVERIFY(dlg->photo().isNull());

    // The folders chosen with "Open..." take effect at once.
    DialogAnswers::clear();
    DialogAnswers::queue(camera.path());
    DialogAnswers::queue(storage.path());
    QTest::mouseClick(dlg->cameraOpenButton(), Qt::LeftButton);
    QTest::mouseClick(dlg->storageOpenButton(), Qt::LeftButton);
    QCOMPARE(asked(), (QStringList{"Set Get Directory", "Set Save Directory"}));
    QCOMPARE(dlg->cameraEdit()->text(), camera.path());
    QCOMPARE(dlg->storageDirectory(), storage.path());

    // "crop" off: the newest "*.jpg" as it is; showPhoto and the click's end
    // each hand it to the card.
    dlg->cropCheckBox()->setChecked(false);
    updated.clear();
    answerBoxes();
    QTest::mouseClick(dlg->getImageButton(), Qt::LeftButton);
    QCOMPARE(asked(), QStringList());
    QCOMPARE(dlg->photo().size(), QSize(120, 160));
    QVERIFY(near(dlg->photo().pixel(60, 80), Qt::blue));
    QCOMPARE(updated.count(), 2);
    // The label shows it 220 wide, the upper part of the taller photo.
    QVERIFY(!dlg->photoLabel()->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(near(dlg->photoLabel()->pixmap(Qt::ReturnByValue).toImage().pixel(10, 10), Qt::blue));

    // "crop" on, cancelled: the photo shown before stays.
    dlg->cropCheckBox()->setChecked(true);
    QVERIFY(makePhoto(camera.filePath("b.jpg"), Qt::white, "2024-04-01 10:00"));
    {
        CropAnswerer cancel(false);
        QTest::mouseClick(dlg->getImageButton(), Qt::LeftButton);
        QCOMPARE(cancel.runs, 1);
    }
    QVERIFY(near(dlg->photo().pixel(60, 80), Qt::blue));
    // Accepted: the crop's result is the photo.
    {
        CropAnswerer accept(true);
        QTest::mouseClick(dlg->getImageButton(), Qt::LeftButton);
        QCOMPARE(accept.runs, 1);
    }
    QCOMPARE(dlg->photo(), dlg->cropDialog()->imageCopy());
    QVERIFY(!dlg->photo().isNull());
    QVERIFY(near(dlg->photo().pixel(0, 0), Qt::white));

    // Closing shows the placeholder again but keeps what the card has.
    const QImage kept = dlg->photo();
    dlg->close();
    dlg->show();
    QCOMPARE(dlg->photo(), kept);
    const QImage label = dlg->photoLabel()->pixmap(Qt::ReturnByValue).toImage();
    const QImage placeholder = UpdateEmpInfoDialog::placeholderImage();
    QVERIFY(!placeholder.isNull());
    QVERIFY(near(label.pixel(2, 2), placeholder.pixel(2, 2)));

    // An empty camera folder: the warning, the photo stays.
    QTemporaryDir empty;
    DialogAnswers::queue(empty.path());
    QTest::mouseClick(dlg->cameraOpenButton(), Qt::LeftButton);
    answerBoxes();
    QTest::mouseClick(dlg->getImageButton(), Qt::LeftButton);
    QCOMPARE(asked(), QStringList{QStringLiteral("No Available Photo in Camera Directory")});
    QCOMPARE(dlg->photo(), kept);

    // No employee number: the placeholder, "Empty ID", one hand-over.
    dlg->showEmployee({});
    updated.clear();
    answerBoxes();
    QTest::mouseClick(dlg->getImageButton(), Qt::LeftButton);
    QCOMPARE(asked(), QStringList{QStringLiteral("Empty ID")});
    QCOMPARE(dlg->photo(), placeholder);
    QCOMPARE(updated.count(), 1);
    dlg->close();
}

void TestEmployeeDialog::personalPhotos()
{
    QTemporaryDir personal;
    QVERIFY(makePhoto(personal.filePath("E002.jpg"), Qt::magenta, "2024-01-01 10:00"));
    auto dlg = makeDialog();
    dlg->show();
    dlg->cropCheckBox()->setChecked(false);
    dlg->personalBox()->setChecked(true);
    QVERIFY(!dlg->cameraEdit()->isEnabled());
    QVERIFY(!dlg->cameraOpenButton()->isEnabled());
    QSignalSpy updated(dlg.get(), &UpdateEmpInfoDialog::signalUpdateEmpInfo);

    // No personal folder: asked for one, then the file named by the number.
    dlg->showEmployee({QVariant(QStringList{"E002", "Bob", "Store"})});
    answerBoxes(1);
    DialogAnswers::queue(personal.path());
    QTest::mouseClick(dlg->getImageButton(), Qt::LeftButton);
    QCOMPARE(asked(), (QStringList{"Please Select a Directory to Get Photo!", "Select a Directory"}));
    QCOMPARE(dlg->personalEdit()->text(), personal.path());
    QVERIFY(near(dlg->photo().pixel(5, 5), Qt::magenta));
    QCOMPARE(updated.count(), 2);

    // A missing file: the placeholder goes to the card, once.
    dlg->showEmployee({QVariant(QStringList{"E001", "Ann", "Works"})});
    updated.clear();
    answerBoxes();
    QTest::mouseClick(dlg->getImageButton(), Qt::LeftButton);
    QCOMPARE(asked(), QStringList{QStringLiteral("E001.jpg Not Found")});
    QCOMPARE(dlg->photo(), UpdateEmpInfoDialog::placeholderImage());
    QCOMPARE(updated.count(), 1);

    dlg->personalBox()->setChecked(false);
    QVERIFY(dlg->cameraEdit()->isEnabled());
    dlg->close();
}

void TestEmployeeDialog::typedNumberNamesOnlyAFile()
{
    QTemporaryDir root;
    const QString work = root.filePath(QStringLiteral("work"));
    const QString store = work + QStringLiteral("/store");
    const QString personal = work + QStringLiteral("/p/personal");
    QVERIFY(QDir().mkpath(store + QStringLiteral("/a")) && QDir().mkpath(personal + QStringLiteral("/a")));
    // Files the typed text would load if it became a path; saving would
    // reach "work/x.jpg" and "store/a/b.jpg".
    QVERIFY(makePhoto(work + QStringLiteral("/p/x.jpg"), Qt::red, "2024-01-01 10:00"));
    QVERIFY(makePhoto(personal + QStringLiteral("/a/b.jpg"), Qt::red, "2024-01-01 10:00"));

    auto dlg = makeDialog();
    dlg->show();
    DialogAnswers::queue(store);
    QTest::mouseClick(dlg->storageOpenButton(), Qt::LeftButton);
    dlg->personalEdit()->setText(personal);
    dlg->personalBox()->setChecked(true);
    dlg->cropCheckBox()->setChecked(false);
    dlg->editIdCheckBox()->setChecked(true);
    QSignalSpy printed(dlg.get(), &UpdateEmpInfoDialog::signalClickPrint);

    const QStringList before = filesUnder(root.path());
    for (const QString& typed : {QStringLiteral("../x"), QStringLiteral("a/b")}) {
        dlg->showEmployee({QVariant(QStringList{typed, "Eve", "Lab"})});
        // Loading: nothing outside the personal folder is read.
        answerBoxes();
        QTest::mouseClick(dlg->getImageButton(), Qt::LeftButton);
        QCOMPARE(asked(), QStringList{QStringLiteral("\"%1\" cannot name a photo file.").arg(typed)});
        QCOMPARE(dlg->photo(), UpdateEmpInfoDialog::placeholderImage());
        // Saving: nothing written, reported, and printing goes on.
        answerBoxes();
        QTest::mouseClick(dlg->printButton(), Qt::LeftButton);
        QCOMPARE(asked(),
                 QStringList{QStringLiteral("\"%1\" cannot name a photo file. The photo is not saved.").arg(typed)});
    }
    QCOMPARE(printed.count(), 2);
    QCOMPARE(filesUnder(root.path()), before);
    dlg->close();
}

void TestEmployeeDialog::savingThePhoto()
{
    QTemporaryDir root;
    const QString store = root.filePath(QStringLiteral("store"));
    QVERIFY(QDir().mkpath(store));
    QVERIFY(makePhoto(root.filePath(QStringLiteral("E002.jpg")), Qt::cyan, "2024-01-01 10:00"));

    auto dlg = makeDialog();
    dlg->show();
    dlg->cropCheckBox()->setChecked(false);
    dlg->personalEdit()->setText(root.path());
    dlg->personalBox()->setChecked(true);
    QSignalSpy printed(dlg.get(), &UpdateEmpInfoDialog::signalClickPrint);

    // An empty field: nothing printed.
    dlg->showEmployee({QVariant(QStringList{"E002", "Bob", ""})});
    answerBoxes();
    QTest::mouseClick(dlg->printButton(), Qt::LeftButton);
    QCOMPARE(asked(), QStringList{QStringLiteral("Invalid Information!")});
    QCOMPARE(printed.count(), 0);

    dlg->showEmployee({QVariant(QStringList{"E002", "Bob", "Store"})});
    QTest::mouseClick(dlg->getImageButton(), Qt::LeftButton);
    QVERIFY(near(dlg->photo().pixel(3, 3), Qt::cyan));

    // No storage folder: the photo is not saved at "/E002.jpg"; printing
    // goes on.
    const bool atRoot = QFileInfo::exists(QStringLiteral("/E002.jpg"));
    answerBoxes();
    QTest::mouseClick(dlg->printButton(), Qt::LeftButton);
    QCOMPARE(asked(), QStringList{QStringLiteral("No Photo Storage Directory. The photo is not saved.")});
    QCOMPARE(printed.count(), 1);
    QCOMPARE(QFileInfo::exists(QStringLiteral("/E002.jpg")), atRoot);

    // Saved as "<storage>/<number>.jpg", a JPEG at quality 100.
    DialogAnswers::queue(store);
    QTest::mouseClick(dlg->storageOpenButton(), Qt::LeftButton);
    answerBoxes();
    QTest::mouseClick(dlg->printButton(), Qt::LeftButton);
    QCOMPARE(asked(), QStringList());
    QCOMPARE(printed.count(), 2);
    QImage saved(store + QStringLiteral("/E002.jpg"));
    QVERIFY(near(saved.pixel(3, 3), Qt::cyan));
    QFile file(store + QStringLiteral("/E002.jpg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(3) == QByteArray("\xFF\xD8\xFF"));
    file.close();

    // A folder that went away: the failed save is reported, printing goes on.
    QVERIFY(QDir(store).removeRecursively());
    answerBoxes();
    QTest::mouseClick(dlg->printButton(), Qt::LeftButton);
    QCOMPARE(asked(),
             QStringList{QStringLiteral("Cannot save the photo to %1").arg(QDir::toNativeSeparators(store + "/E002.jpg"))});
    QCOMPARE(printed.count(), 3);
    dlg->close();
}

void TestEmployeeDialog::settingsFile()
{
    QTemporaryDir camera;
    {
        QSettings s(m_settings, QSettings::IniFormat);
        s.setValue(QStringLiteral("DIR_PATHS/Camera_Dir"), camera.path());
        s.setValue(QStringLiteral("DIR_PATHS/Save_Dir"), m_dir.filePath(QStringLiteral("gone")));
    }
    {
        auto dlg = makeDialog();
        // A folder that no longer exists is not taken.
        QCOMPARE(dlg->cameraDirectory(), camera.path());
        QCOMPARE(dlg->cameraEdit()->text(), camera.path());
        QCOMPARE(dlg->storageDirectory(), QString());
        QCOMPARE(dlg->storageEdit()->text(), QString());
        // Typing changes only the field; the field is what is stored.
        dlg->storageEdit()->setText(QStringLiteral("typed/store"));
        QCOMPARE(dlg->storageDirectory(), QString());
        dlg->personalEdit()->setText(QStringLiteral("never stored"));
        // Stored only when the dialog goes.
        QSettings s(m_settings, QSettings::IniFormat);
        QCOMPARE(s.value(QStringLiteral("DIR_PATHS/Save_Dir")).toString(), m_dir.filePath(QStringLiteral("gone")));
    }
    QSettings s(m_settings, QSettings::IniFormat);
    QCOMPARE(s.value(QStringLiteral("DIR_PATHS/Camera_Dir")).toString(), camera.path());
    QCOMPARE(s.value(QStringLiteral("DIR_PATHS/Save_Dir")).toString(), QStringLiteral("typed/store"));
    QCOMPARE(s.allKeys().size(), 2);
}

void TestEmployeeDialog::printRecordCarriesTheUid()
{
    const QString workbook = m_dir.filePath(QStringLiteral("employeeData.xls"));
    QVERIFY(QFileInfo::exists(workbook) || makeWorkbook(workbook));
    QTemporaryDir records;
    auto dlg = makeDialog();
    dlg->setRecordDirectory(records.path());
    dlg->setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(8, 0, 5)); });
    dlg->lookup()->setWorkbookPath(workbook);
    // As the print controller wires it.
    connect(dlg.get(), &UpdateEmpInfoDialog::signalClickPrint, dlg.get(), &UpdateEmpInfoDialog::addDialogPrintRecord);
    dlg->show();
    dcsim_setup("reset;uid=99999");
    answerBoxes();
    QTest::mouseClick(dlg->readCardButton(), Qt::LeftButton);
    QCOMPARE(asked(), QStringList());
    QCOMPARE(dlg->employeeName(), QStringLiteral("Bob"));
    answerBoxes();
    QTest::mouseClick(dlg->printButton(), Qt::LeftButton);
    QCOMPARE(asked(), QStringList());
    // The job's card after it, without a UID.
    dlg->addPrintRecord(dlg->employeeId(), dlg->employeeName());
    QFile f(records.filePath(QStringLiteral("EmployeeCardRecord_2026.12.17.csv")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("Employee ID, Employee Name, Card UID, PrintDateTime\r\n"
                                     "E002,Bob,0000099999,08:00:05\r\nE002,Bob,,08:00:05\r\n"));
    dlg->close();
}

QTEST_MAIN(TestEmployeeDialog)
#include "tst_employee_dialog.moc"
