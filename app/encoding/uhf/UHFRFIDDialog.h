#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include "common/dialogs/BaseInteractDlg.h"

class AbstractUHFWorker;
class PavoComboBox;
class PavoDoubleSpinbox;
class PavoLineEdit;
class PavoSpinbox;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTextEdit;
class QVBoxLayout;
class ScenixPicture;
class SqlProtocol;
class UHFDirectWorker;
class UHFEraseWorker;

// The UHF RFID dialog: device state and card moves, direct tag access
// (EPC, USER, TID, passwords, locks), reader region and power, and the
// item's print-time data sources. One worker is chosen for the dialog's
// whole life; the print job borrows it through uhfWorker() while the
// dialog is not used, so no lock guards it.
class UHFRFIDDialog : public BaseInteractDlg
{
    Q_OBJECT

public:
    explicit UHFRFIDDialog(QWidget *parent = nullptr);
    ~UHFRFIDDialog() override;

    void setDataSource(SqlProtocol *source, bool isLocalDb);
    void setUhfRfidItem(ScenixPicture *item);
    ScenixPicture *uhfRfidItem() const { return m_item; }
    bool openForItem();

    bool isPrintFailureCard() const;
    bool isDisplayLogFile() const;
    AbstractUHFWorker *uhfWorker() const { return m_worker; }
    void onJobFinished();
    // Tells the dialog whether a print job is using the worker. While it
    // says yes, the dialog makes no worker call and leaves the port alone.
    void setPrintJobQuery(std::function<bool()> query) { m_printJobQuery = std::move(query); }

    bool isDeviceOpen() const { return m_isDeviceOpen; }
    int statusTimerId() const { return m_statusTimerId; }
    QString deviceStatusText() const;
    QString tagStatusText() const;
    int epcReadAddress() const { return m_epcReadAddress; }
    int epcWriteAddress() const { return m_epcWriteAddress; }
    int userReadAddress() const { return m_userReadAddress; }
    int userWriteAddress() const { return m_userWriteAddress; }
    QString epcReadValue() const { return m_epcReadValue; }
    QString userReadValue() const { return m_userReadValue; }

    void resetEpcDateTime();
    void resetUserDateTime();

    // The hex form of bytes, and the text form of a hex form.
    static QString hexForm(const QByteArray &bytes);
    static QString textForm(const QString &hex);
    // The most counter digits the area's bank takes in the format.
    static int counterDigitLimit(bool epc, bool hexFormat);
    // The counter value filled to the digit count, as the preview shows it.
    static QString counterPreview(const QString &value, int digits, bool hexFormat);

Q_SIGNALS:
    void uhfPrintedRequest();
    void closeDialog();

public Q_SLOTS:
    void onClickedNavListItem();
    void onClickedInsertCard();
    void onClickedInsertCardToRead();
    void onClickedInsertCardToPrint();
    void onClickedEjectCard();
    void onClickedPrint();
    void saveInfoToObj();
    void onClickedClearPrinterBuffer();

    void onChangedRegion();
    void onClickedReadEpc();
    void onClickedWriteEpc();
    void onClickedReadUser();
    void onClickedWriteUser();
    void onClickedReadTID();
    void onEpcReadAddressChanged();
    void onEpcWriteAddressChanged();
    void onUserReadAddressChanged();
    void onUserWriteAddressChanged();
    void onEpcDisplayFormatChanged();
    void onUserDisplayFormatChanged();
    void onEpcDisplayTextChanged();
    void onUserDisplayTextChanged();

    void onEpcDataSourceChanged();
    void onUserDataSourceChanged();
    void onEpcDateTimeFormatChanged();
    void onUserDateTimeFormatChanged();
    void onEpcCounterValueFormatChanged();
    void onEpcCounterValueChanged();
    void onEpcCounterDigitChanged();
    void onUserCounterValueFormatChanged();
    void onUserCounterValueChanged();
    void onUserCounterDigitChanged();
    void onChangedEpcDbTable();
    void onChangedUserDbTable();

    void onClickedReadAccessPwd();
    void onClickedWriteAccessPwd();
    void onClickedReadKillPwd();
    void onClickedWriteKillPwd();
    void onClickedEpcControl();
    void onClickedUserControl();
    void onClickedTIDControl();
    void onClickedAccessControl();
    void onClickedKillControl();
    void onRegionChanged();
    void onReadPowerChanged();
    void onWritePowerChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // The controls of one tag area (EPC or USER) on the Tag Content page.
    struct TagArea
    {
        QTextEdit *readBox = nullptr;
        QTextEdit *writeBox = nullptr;
        QCheckBox *readFromAddress = nullptr;
        QCheckBox *writeFromAddress = nullptr;
        PavoSpinbox *readAddress = nullptr;
        PavoSpinbox *writeAddress = nullptr;
        PavoComboBox *readFormat = nullptr;
        PavoComboBox *writeFormat = nullptr;
        QPushButton *readButton = nullptr;
        QPushButton *writeButton = nullptr;
    };
    // The print-time source controls of one area on the Print page.
    struct SourceArea
    {
        QCheckBox *check = nullptr;
        PavoComboBox *sourceList = nullptr;
        QStackedWidget *stack = nullptr;
        QTextEdit *hexBox = nullptr;
        QTextEdit *textBox = nullptr;
        PavoLineEdit *dateTimeFormat = nullptr;
        QDateTimeEdit *dateTime = nullptr;
        QLineEdit *counterValue = nullptr;
        PavoSpinbox *counterDigits = nullptr;
        QComboBox *counterFormat = nullptr;
        QLabel *counterPreview = nullptr;
        PavoComboBox *table = nullptr;
        PavoComboBox *column = nullptr;
        QCheckBox *dbHex = nullptr;
    };
    // One lock row of the Access control page.
    struct LockRow
    {
        PavoComboBox *type = nullptr;
        QPushButton *button = nullptr;
    };

    void buildUi();
    QVBoxLayout *buildDeviceArea();
    QWidget *buildPrinterPage();
    QWidget *buildTagContentPage();
    QWidget *buildAreaPage(TagArea &area, bool epc);
    QWidget *buildAccessControlPage();
    QWidget *buildPrintPage();
    QStackedWidget *buildSourcePages(SourceArea &area, const QString &objectPrefix);
    PavoComboBox *createLockTypeComboBox();
    PavoSpinbox *createAddressSpinBox();
    QLabel *createCaptionLabel(const QString &text, double fontSize, double width);
    void connectControls();

    void chooseWorker();
    void showInsertButtons();
    void loadDeviceSettings();
    void loadDatabaseChoices();
    void loadFromItem();
    void loadSourceFromItem(SourceArea &area, bool epc);
    void saveSourceToItem(SourceArea &area, bool epc);
    // Why the area's Hex source cannot go to a printed card (for a checked
    // area, also when empty); empty when it can.
    QString sourceHexRefusal(const SourceArea &area, bool epc) const;
    void updateItemToolTip();
    QStringList textColumnsOf(const QString &table) const;

    // False (with a device message) while a print job uses the worker.
    bool workerFree();
    void showTips(const QString &text);
    void showReaderMissing();
    void showTagSuccess();
    // The status line shows status, the Tips box text (the status when empty).
    void showTagError(const QString &status, const QString &text = QString());
    void showDeviceMessage(const QString &status, const QString &text = QString());

    // The bytes of a hex field; false, after showing why, when the text is
    // not whole hexadecimal bytes.
    bool typedHexBytes(const QString &text, const QString &field, QByteArray *bytes);
    void readArea(TagArea &area, QString &kept, bool epc);
    void writeArea(TagArea &area, bool epc);
    void addressChanged(PavoSpinbox *box, int &member, bool standardBox);
    void displayFormatChanged(TagArea &area, const QString &kept);
    void dataSourceChanged(SourceArea &area);
    void counterPreviewChanged(SourceArea &area);
    void tableChanged(SourceArea &area);
    void readPassword(QLineEdit *readBox, bool kill);
    void writePassword(QLineEdit *writeBox, bool kill);
    void lockArea(const LockRow &row, int area);
    void powerChanged(QSlider *slider, PavoDoubleSpinbox *spin, bool read);

    UHFDirectWorker *m_directWorker = nullptr;
    UHFEraseWorker *m_eraseWorker = nullptr;
    AbstractUHFWorker *m_worker = nullptr;
    ScenixPicture *m_item = nullptr;
    SqlProtocol *m_source = nullptr;
    bool m_isLocalDb = false;
    bool m_isDeviceOpen = false;
    std::function<bool()> m_printJobQuery;
    int m_statusTimerId = 0;
    int m_epcReadAddress = 32;
    int m_epcWriteAddress = 32;
    int m_userReadAddress = 0;
    int m_userWriteAddress = 0;
    QString m_epcReadValue;
    QString m_userReadValue;

    QListWidget *m_navList = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_printerName = nullptr;
    QLabel *m_deviceStatus = nullptr;
    QLabel *m_tagStatus = nullptr;
    QPushButton *m_insertToReadBtn = nullptr;
    QPushButton *m_insertToPrintBtn = nullptr;
    QPushButton *m_insertBtn = nullptr;
    QPushButton *m_ejectBtn = nullptr;
    QPushButton *m_printBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;

    PavoComboBox *m_regionList = nullptr;
    QSlider *m_readPowerSlider = nullptr;
    PavoDoubleSpinbox *m_readPowerSpin = nullptr;
    QSlider *m_writePowerSlider = nullptr;
    PavoDoubleSpinbox *m_writePowerSpin = nullptr;

    PavoComboBox *m_areaList = nullptr;
    QStackedWidget *m_areaStack = nullptr;
    TagArea m_epc;
    TagArea m_user;
    PavoLineEdit *m_tidBox = nullptr;
    QPushButton *m_tidReadBtn = nullptr;

    PavoLineEdit *m_accessPwdRead = nullptr;
    PavoLineEdit *m_accessPwdWrite = nullptr;
    PavoLineEdit *m_killPwdRead = nullptr;
    PavoLineEdit *m_killPwdWrite = nullptr;
    LockRow m_locks[5];

    SourceArea m_epcSource;
    SourceArea m_userSource;
    QCheckBox *m_printFailureCard = nullptr;
    QCheckBox *m_displayLogFile = nullptr;
};
