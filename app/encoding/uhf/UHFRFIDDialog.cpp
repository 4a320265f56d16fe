#include "encoding/uhf/UHFRFIDDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <memory>

#include "UHFDirectWorker.h"
#include "UHFEraseWorker.h"
#include "common/dialogs/MessageDialogs.h"
#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"
#include "database/external/SqlProtocol.h"
#include "database/local/InfoTableService.h"
#include "encoding/EncodingMessages.h"
#include "encoding/ExternalColumns.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoInputs.h"
#include "scenix/scenixpicture.h"

namespace {

const QString kReaderMissing = QStringLiteral("No available reader.");

struct Region
{
    const char *name;
    uchar code;
};
const Region kRegions[] = {{"PRC", 6}, {"EU3", 8}, {"KR2", 9}, {"AU", 11}, {"NZ", 12},
                           {"IN", 4},  {"JP", 5},  {"NA2", 13}, {"NA3", 14}, {"OPEN", 255}};

int px(double rem) { return LenConverter::iniRemToPx(rem); }

bool frenchOrSpanish() { return Tools::languageIndex == 4 || Tools::languageIndex == 5; }

QTextEdit *createTextBox(double width, double height)
{
    auto *box = new QTextEdit;
    box->setFixedSize(LenConverter::iniRemToPxSz(width, height));
    box->setStyleSheet(QStringLiteral("QTextEdit{font-size: %1px;}").arg(LenConverter::iniRemToStrPx(12)));
    return box;
}

QByteArray fromHexText(const QString &text) { return QByteArray::fromHex(text.toLatin1()); }

// Bytes in the local 8-bit encoding, up to the first zero byte.
QString local8BitUpToZero(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromLocal8Bit(zero < 0 ? bytes : bytes.left(zero));
}

} // namespace

UHFRFIDDialog::UHFRFIDDialog(QWidget *parent)
    : BaseInteractDlg(900, 750, parent, 65, QString(), QStringLiteral("#FFFFFF"), true, tr("UHF RFID"), 6)
    , m_directWorker(new UHFDirectWorker(this))
    , m_eraseWorker(new UHFEraseWorker(this))
{
    buildUi();
    connectControls();
    chooseWorker();
}

UHFRFIDDialog::~UHFRFIDDialog()
{
    if (m_worker)
        m_worker->closePort();
}

// --- hex and text forms -------------------------------------------------------

QString UHFRFIDDialog::hexForm(const QByteArray &bytes) { return QString::fromLatin1(bytes.toHex().toUpper()); }

QString UHFRFIDDialog::textForm(const QString &hex)
{
    QString rest = hex;
    rest.remove(QRegularExpression(QStringLiteral("^(0+)")));
    return local8BitUpToZero(fromHexText(rest));
}

QString UHFRFIDDialog::counterPreview(const QString &value, int digits, bool hexFormat)
{
    const QString filled = value.rightJustified(digits, QLatin1Char('0'));
    if (hexFormat)
        return filled;
    return QString::fromLatin1(filled.toLocal8Bit().toHex().toUpper());
}

// --- construction -------------------------------------------------------------

QLabel *UHFRFIDDialog::createCaptionLabel(const QString &text, double fontSize, double width)
{
    auto *label = new QLabel(text);
    label->setFixedWidth(px(width));
    applyLabelStyle(label, fontSize, QStringLiteral("#959595"));
    return label;
}

PavoSpinbox *UHFRFIDDialog::createAddressSpinBox()
{
    auto *box = new PavoSpinbox(0, 4080, 16);
    box->setSingleStep(16);
    box->setFixedWidth(px(60));
    return box;
}

PavoComboBox *UHFRFIDDialog::createLockTypeComboBox()
{
    auto *box = new PavoComboBox(0);
    box->addItems({tr("Open"), tr("Lock"), tr("Lock Permanently"), tr("UnLock Permanently")});
    box->setFixedSize(LenConverter::iniRemToPxSz(frenchOrSpanish() ? 250 : 180, 24));
    box->setToolTip(box->currentText());
    connect(box, &QComboBox::currentTextChanged, box, [box](const QString &text) { box->setToolTip(text); });
    return box;
}

void UHFRFIDDialog::buildUi()
{
    auto *main = new QHBoxLayout(centerWidget());
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    m_navList = new QListWidget;
    m_navList->setObjectName(QStringLiteral("uhfNavList"));
    QFont font = m_navList->font();
    font.setPixelSize(px(14));
    m_navList->setFont(font);
    m_navList->setFixedWidth(px(188));
    applyListWidgetStyle(m_navList, QStringLiteral("1"), 22);
    m_navList->addItems({tr("Printer"), tr("Tag Content"), tr("Access control"), tr("Print")});
    m_navList->setCurrentRow(0);
    main->addWidget(m_navList);
    main->addSpacing(px(30));

    auto *column = new QVBoxLayout;
    column->addLayout(buildDeviceArea());
    m_pages = new QStackedWidget;
    m_pages->addWidget(buildPrinterPage());
    m_pages->addWidget(buildTagContentPage());
    m_pages->addWidget(buildAccessControlPage());
    m_pages->addWidget(buildPrintPage());
    m_pages->setCurrentIndex(0);
    column->addWidget(m_pages);

    auto *bar = new QHBoxLayout;
    bar->addStretch();
    m_printBtn = createColouredButton(90, 30, 14, tr("Print"), QStringLiteral("#08a174"), QStringLiteral("#13b585"),
                                      QStringLiteral("#138765"), QStringLiteral("#FFFFFF"), 3);
    m_printBtn->setObjectName(QStringLiteral("uhfPrintButton"));
    m_printBtn->hide();
    m_cancelBtn = createAccentButton(90, 30, 14, tr("Cancel"));
    m_cancelBtn->setObjectName(QStringLiteral("uhfCancelButton"));
    bar->addWidget(m_printBtn);
    bar->addWidget(m_cancelBtn);
    bar->addSpacing(px(20));
    column->addLayout(bar);
    column->addSpacing(px(30));
    main->addLayout(column);
}

QVBoxLayout *UHFRFIDDialog::buildDeviceArea()
{
    auto *area = new QVBoxLayout;
    const QString bigFont = QStringLiteral("QLabel{font-size: %1px;}").arg(LenConverter::iniRemToStrPx(22));

    auto *row1 = new QHBoxLayout;
    auto *printerCaption = new QLabel(tr("Printer: "));
    printerCaption->setFixedWidth(px(120));
    printerCaption->setStyleSheet(bigFont);
    m_printerName = new QLabel;
    m_printerName->setObjectName(QStringLiteral("uhfPrinterName"));
    m_printerName->setStyleSheet(bigFont);
    row1->addWidget(printerCaption);
    row1->addWidget(m_printerName);
    row1->addStretch();
    area->addLayout(row1);

    auto *row2 = new QHBoxLayout;
    QLabel *statusCaption = createCaptionLabel(tr("Device Status: "), 14, Tools::languageIndex == 5 ? 150 : 100);
    statusCaption->setObjectName(QStringLiteral("uhfDeviceStatusCaption"));
    row2->addWidget(statusCaption);
    m_deviceStatus = new QLabel;
    m_deviceStatus->setFixedHeight(px(24));
    m_deviceStatus->setStyleSheet(
        QStringLiteral("QLabel {color: #d74044; font-size:%1px;}").arg(LenConverter::iniRemToStrPx(12)));
    row2->addWidget(m_deviceStatus);
    row2->addStretch();
    area->addLayout(row2);

    auto *row3 = new QHBoxLayout;
    const bool wide = frenchOrSpanish();
    m_insertToReadBtn = createAccentButton(180, 30, 14, tr("Insert card to read"));
    m_insertToPrintBtn = createAccentButton(wide ? 200 : 180, 30, 14, tr("Insert card to print"));
    m_insertBtn = createAccentButton(wide ? 120 : 100, 30, 14, tr("Insert card"));
    m_ejectBtn = createAccentButton(wide ? 120 : 100, 30, 14, tr("Eject card"));
    m_insertToReadBtn->setObjectName(QStringLiteral("uhfInsertToRead"));
    m_insertToPrintBtn->setObjectName(QStringLiteral("uhfInsertToPrint"));
    m_insertBtn->setObjectName(QStringLiteral("uhfInsert"));
    m_ejectBtn->setObjectName(QStringLiteral("uhfEject"));
    row3->addWidget(m_insertToReadBtn);
    row3->addSpacing(px(10));
    row3->addWidget(m_insertToPrintBtn);
    row3->addSpacing(px(10));
    row3->addWidget(m_insertBtn);
    row3->addSpacing(px(10));
    row3->addWidget(m_ejectBtn);
    row3->addStretch();
    area->addLayout(row3);

    auto *row4 = new QHBoxLayout;
    row4->addWidget(createCaptionLabel(tr("Tag Status:"), 14, 100));
    m_tagStatus = new QLabel;
    m_tagStatus->setFixedHeight(px(44));
    row4->addWidget(m_tagStatus);
    row4->addStretch();
    area->addLayout(row4);
    return area;
}

QWidget *UHFRFIDDialog::buildPrinterPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *region = new QHBoxLayout;
    region->addWidget(createCaptionLabel(tr("Region:"), 14, 100));
    m_regionList = new PavoComboBox(0);
    m_regionList->setObjectName(QStringLiteral("uhfRegionList"));
    m_regionList->setFixedWidth(px(200));
    for (const Region &r : kRegions)
        m_regionList->addItem(QString::fromLatin1(r.name));
    region->addWidget(m_regionList);
    region->addStretch();
    layout->addLayout(region);

    auto powerRow = [this, layout](const QString &caption, QSlider *&slider, PavoDoubleSpinbox *&spin,
                                   const QString &name) {
        auto *row = new QHBoxLayout;
        row->addWidget(createCaptionLabel(caption, 14, 100));
        slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(name + QStringLiteral("Slider"));
        slider->setRange(0, 2700);
        slider->setFixedWidth(px(200));
        spin = new PavoDoubleSpinbox(0, 27, 0.1);
        spin->setObjectName(name + QStringLiteral("Spin"));
        spin->setDecimals(2);
        row->addWidget(slider);
        row->addWidget(spin);
        row->addWidget(createCaptionLabel(QStringLiteral("dBm"), 14, 100));
        row->addStretch();
        layout->addLayout(row);
    };
    powerRow(tr("Read Power: "), m_readPowerSlider, m_readPowerSpin, QStringLiteral("uhfReadPower"));
    powerRow(tr("Write Power: "), m_writePowerSlider, m_writePowerSpin, QStringLiteral("uhfWritePower"));
    layout->addStretch();
    return page;
}

QWidget *UHFRFIDDialog::buildAreaPage(TagArea &area, bool epc)
{
    const QString prefix = epc ? QStringLiteral("uhfEpc") : QStringLiteral("uhfUser");
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto addressRow = [this](QCheckBox *&check, PavoSpinbox *&box) {
        auto *row = new QHBoxLayout;
        check = new QCheckBox(tr("Write according to the starting address:"));
        box = createAddressSpinBox();
        row->addWidget(check);
        row->addWidget(box);
        row->addWidget(createCaptionLabel(tr("(Block size: 16 bits)"), 12, 180));
        row->addStretch();
        return row;
    };
    auto buttonRow = [](QPushButton *&button, PavoComboBox *&format, const QString &text) {
        auto *row = new QHBoxLayout;
        row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        button = createAccentButton(90, 30, 14, text);
        format = new PavoComboBox(0);
        format->addItems({QStringLiteral("hex"), QStringLiteral("text")});
        format->setFixedSize(LenConverter::iniRemToPxSz(80, 24));
        row->addWidget(button);
        row->addWidget(format);
        return row;
    };

    area.readBox = createTextBox(300, 60);
    layout->addWidget(area.readBox);
    layout->addLayout(addressRow(area.readFromAddress, area.readAddress));
    layout->addLayout(buttonRow(area.readButton, area.readFormat, tr("read")));
    layout->addSpacing(px(20));
    area.writeBox = createTextBox(300, 60);
    layout->addWidget(area.writeBox);
    layout->addLayout(addressRow(area.writeFromAddress, area.writeAddress));
    layout->addLayout(buttonRow(area.writeButton, area.writeFormat, tr("write")));
    layout->addStretch();

    if (epc) {
        area.writeAddress->setMinimum(32);
        area.readAddress->setValue(32);
        area.writeAddress->setValue(32);
    }
    area.readBox->setObjectName(prefix + QStringLiteral("ReadBox"));
    area.writeBox->setObjectName(prefix + QStringLiteral("WriteBox"));
    area.readFromAddress->setObjectName(prefix + QStringLiteral("ReadFromAddress"));
    area.writeFromAddress->setObjectName(prefix + QStringLiteral("WriteFromAddress"));
    area.readAddress->setObjectName(prefix + QStringLiteral("ReadAddress"));
    area.writeAddress->setObjectName(prefix + QStringLiteral("WriteAddress"));
    area.readFormat->setObjectName(prefix + QStringLiteral("ReadFormat"));
    area.writeFormat->setObjectName(prefix + QStringLiteral("WriteFormat"));
    area.readButton->setObjectName(prefix + QStringLiteral("ReadButton"));
    area.writeButton->setObjectName(prefix + QStringLiteral("WriteButton"));
    return page;
}

QWidget *UHFRFIDDialog::buildTagContentPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *areaRow = new QHBoxLayout;
    areaRow->addWidget(createCaptionLabel(tr("Area:"), 16, Tools::languageIndex == 3 ? 60 : 40));
    m_areaList = new PavoComboBox(0);
    m_areaList->setObjectName(QStringLiteral("uhfAreaList"));
    m_areaList->addItems({QStringLiteral("EPC"), QStringLiteral("USER")});
    areaRow->addWidget(m_areaList);
    areaRow->addStretch();
    layout->addLayout(areaRow);

    m_areaStack = new QStackedWidget;
    m_areaStack->setObjectName(QStringLiteral("uhfAreaStack"));
    m_areaStack->addWidget(buildAreaPage(m_epc, true));
    m_areaStack->addWidget(buildAreaPage(m_user, false));
    layout->addWidget(m_areaStack);

    layout->addSpacing(px(20));
    auto *tid = new QHBoxLayout;
    tid->addWidget(createCaptionLabel(tr("TID: "), 16, 40));
    m_tidBox = new PavoLineEdit(QString(), Qt::AlignCenter, 4);
    m_tidBox->setObjectName(QStringLiteral("uhfTidBox"));
    m_tidReadBtn = createAccentButton(90, 30, 14, tr("read"));
    m_tidReadBtn->setObjectName(QStringLiteral("uhfTidReadButton"));
    tid->addWidget(m_tidBox);
    tid->addWidget(m_tidReadBtn);
    tid->addStretch();
    layout->addLayout(tid);
    layout->addStretch();
    return page;
}

QWidget *UHFRFIDDialog::buildAccessControlPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    const double captionWidth = frenchOrSpanish() ? 150 : 100;

    auto passwordRow = [&](const QString &caption, PavoLineEdit *&readBox, PavoLineEdit *&writeBox,
                           const QString &name, void (UHFRFIDDialog::*readSlot)(),
                           void (UHFRFIDDialog::*writeSlot)()) {
        auto *row = new QHBoxLayout;
        QLabel *label = createCaptionLabel(caption, 14, captionWidth);
        label->setObjectName(name + QStringLiteral("Caption"));
        row->addWidget(label);
        readBox = new PavoLineEdit(QString(), Qt::AlignCenter, 1);
        writeBox = new PavoLineEdit(QString(), Qt::AlignCenter, 1);
        readBox->setObjectName(name + QStringLiteral("Read"));
        writeBox->setObjectName(name + QStringLiteral("Write"));
        QPushButton *read = createAccentButton(90, 30, 14, tr("read"));
        QPushButton *write = createAccentButton(90, 30, 14, tr("write"));
        read->setObjectName(name + QStringLiteral("ReadButton"));
        write->setObjectName(name + QStringLiteral("WriteButton"));
        row->addWidget(readBox);
        row->addWidget(read);
        row->addSpacing(px(10));
        row->addWidget(writeBox);
        row->addWidget(write);
        row->addStretch();
        layout->addLayout(row);
        connect(read, &QPushButton::clicked, this, readSlot);
        connect(write, &QPushButton::clicked, this, writeSlot);
    };
    passwordRow(tr("Access Pwd: "), m_accessPwdRead, m_accessPwdWrite, QStringLiteral("uhfAccessPwd"),
                &UHFRFIDDialog::onClickedReadAccessPwd, &UHFRFIDDialog::onClickedWriteAccessPwd);
    passwordRow(tr("Kill Pwd: "), m_killPwdRead, m_killPwdWrite, QStringLiteral("uhfKillPwd"),
                &UHFRFIDDialog::onClickedReadKillPwd, &UHFRFIDDialog::onClickedWriteKillPwd);

    const QString captions[5] = {tr("Epc Block:"), tr("User Block:"), tr("TID Block:"), tr("Access Block:"),
                                 tr("Kill Block:")};
    for (int i = 0; i < 5; ++i) {
        auto *row = new QHBoxLayout;
        QLabel *label = createCaptionLabel(captions[i], 14, captionWidth);
        label->setObjectName(QStringLiteral("uhfLockCaption%1").arg(i));
        row->addWidget(label);
        m_locks[i].type = createLockTypeComboBox();
        m_locks[i].type->setObjectName(QStringLiteral("uhfLockType%1").arg(i));
        m_locks[i].button = createAccentButton(90, 30, 14, tr("Write"));
        m_locks[i].button->setObjectName(QStringLiteral("uhfLockButton%1").arg(i));
        row->addWidget(m_locks[i].type);
        row->addWidget(m_locks[i].button);
        row->addStretch();
        layout->addLayout(row);
    }
    layout->addStretch();
    return page;
}

QStackedWidget *UHFRFIDDialog::buildSourcePages(SourceArea &area, const QString &prefix)
{
    const double captionWidth = (Tools::languageIndex == 3 || Tools::languageIndex == 5) ? 80 : 70;
    auto *stack = new QStackedWidget;
    stack->setObjectName(prefix + QStringLiteral("SourceStack"));

    area.hexBox = createTextBox(208, 89);
    area.hexBox->setObjectName(prefix + QStringLiteral("HexBox"));
    stack->addWidget(area.hexBox);
    area.textBox = createTextBox(208, 89);
    area.textBox->setObjectName(prefix + QStringLiteral("TextBox"));
    stack->addWidget(area.textBox);

    auto captioned = [&](QVBoxLayout *layout, const QString &caption, QWidget *widget) {
        auto *row = new QHBoxLayout;
        QLabel *label = createCaptionLabel(caption, 14, captionWidth);
        label->setObjectName(prefix + QStringLiteral("Caption"));
        row->addWidget(label);
        row->addWidget(widget);
        row->addStretch();
        layout->addLayout(row);
    };

    auto *datePage = new QWidget;
    auto *dateLayout = new QVBoxLayout(datePage);
    area.dateTimeFormat = new PavoLineEdit(QStringLiteral("yyyy-MM-dd hh:mm:ss"), Qt::AlignCenter, 0);
    area.dateTimeFormat->setObjectName(prefix + QStringLiteral("DateTimeFormat"));
    area.dateTime = new QDateTimeEdit(QDateTime::currentDateTime());
    area.dateTime->setObjectName(prefix + QStringLiteral("DateTime"));
    area.dateTime->setDisplayFormat(area.dateTimeFormat->text());
    captioned(dateLayout, tr("Format: "), area.dateTimeFormat);
    captioned(dateLayout, tr("Datetime: "), area.dateTime);
    dateLayout->addStretch();
    stack->addWidget(datePage);

    auto *counterPage = new QWidget;
    auto *counterLayout = new QVBoxLayout(counterPage);
    area.counterValue = new QLineEdit(QStringLiteral("000000"));
    area.counterValue->setObjectName(prefix + QStringLiteral("CounterValue"));
    area.counterValue->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d+$")), area.counterValue));
    area.counterDigits = new PavoSpinbox(1, 999999999, 1);
    area.counterDigits->setObjectName(prefix + QStringLiteral("CounterDigits"));
    area.counterDigits->setValue(6);
    area.counterFormat = new QComboBox;
    area.counterFormat->setObjectName(prefix + QStringLiteral("CounterFormat"));
    area.counterFormat->addItems({tr("Hex"), tr("Text")});
    area.counterFormat->setCurrentIndex(1);
    area.counterPreview = new QLabel(QStringLiteral("000000"));
    area.counterPreview->setObjectName(prefix + QStringLiteral("CounterPreview"));
    area.counterPreview->setAlignment(Qt::AlignCenter);
    captioned(counterLayout, tr("Value: "), area.counterValue);
    captioned(counterLayout, tr("Digit Num: "), area.counterDigits);
    captioned(counterLayout, tr("Format:"), area.counterFormat);
    captioned(counterLayout, tr("Preview: "), area.counterPreview);
    counterLayout->addStretch();
    stack->addWidget(counterPage);

    auto *dbPage = new QWidget;
    auto *dbLayout = new QVBoxLayout(dbPage);
    area.table = new PavoComboBox(0);
    area.table->setObjectName(prefix + QStringLiteral("Table"));
    area.column = new PavoComboBox(0);
    area.column->setObjectName(prefix + QStringLiteral("Column"));
    area.dbHex = new QCheckBox(tr("Hex"));
    area.dbHex->setObjectName(prefix + QStringLiteral("DbHex"));
    captioned(dbLayout, tr("Table: "), area.table);
    captioned(dbLayout, tr("Column: "), area.column);
    dbLayout->addWidget(area.dbHex);
    dbLayout->addStretch();
    stack->addWidget(dbPage);
    return stack;
}

QWidget *UHFRFIDDialog::buildPrintPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *columns = new QHBoxLayout;

    auto sourceColumn = [&](SourceArea &area, const QString &check, const QString &prefix) {
        auto *col = new QVBoxLayout;
        auto *row = new QHBoxLayout;
        area.check = new QCheckBox(check);
        area.check->setObjectName(prefix + QStringLiteral("Check"));
        area.check->setFixedWidth(px(60));
        area.sourceList = new PavoComboBox(0);
        area.sourceList->setObjectName(prefix + QStringLiteral("SourceList"));
        area.sourceList->setFixedWidth(px(147));
        area.sourceList->addItems({tr("Hex"), tr("Text"), tr("DateTime"), tr("Counter"), tr("Database")});
        row->addWidget(area.check);
        row->addWidget(area.sourceList);
        row->addStretch();
        col->addLayout(row);
        area.stack = buildSourcePages(area, prefix);
        col->addWidget(area.stack);
        return col;
    };
    columns->addLayout(sourceColumn(m_epcSource, QStringLiteral("EPC"), QStringLiteral("uhfEpcSource")));
    columns->addSpacing(px(20));
    columns->addLayout(sourceColumn(m_userSource, QStringLiteral("User"), QStringLiteral("uhfUserSource")));
    columns->addStretch();
    layout->addLayout(columns);

    layout->addSpacing(px(20));
    m_printFailureCard = new QCheckBox(tr("Print failure card"));
    m_printFailureCard->setObjectName(QStringLiteral("uhfPrintFailureCard"));
    layout->addWidget(m_printFailureCard);
    layout->addSpacing(px(20));
    m_displayLogFile = new QCheckBox(tr("Display log file"));
    m_displayLogFile->setObjectName(QStringLiteral("uhfDisplayLogFile"));
    layout->addWidget(m_displayLogFile);
    layout->addStretch();
    return page;
}

void UHFRFIDDialog::connectControls()
{
    connect(m_navList, &QListWidget::itemClicked, this, &UHFRFIDDialog::onClickedNavListItem);
    connect(m_insertToReadBtn, &QPushButton::clicked, this, &UHFRFIDDialog::onClickedInsertCardToRead);
    connect(m_insertToPrintBtn, &QPushButton::clicked, this, &UHFRFIDDialog::onClickedInsertCardToPrint);
    connect(m_insertBtn, &QPushButton::clicked, this, &UHFRFIDDialog::onClickedInsertCard);
    connect(m_ejectBtn, &QPushButton::clicked, this, &UHFRFIDDialog::onClickedEjectCard);
    connect(m_printBtn, &QPushButton::clicked, this, &UHFRFIDDialog::onClickedPrint);
    connect(m_cancelBtn, &QPushButton::clicked, this, [this] {
        saveInfoToObj();
        done(0);
    });
    connect(m_regionList, &QComboBox::currentTextChanged, this, &UHFRFIDDialog::onRegionChanged);
    connect(m_readPowerSlider, &QSlider::valueChanged, this, &UHFRFIDDialog::onReadPowerChanged);
    connect(m_readPowerSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &UHFRFIDDialog::onReadPowerChanged);
    connect(m_writePowerSlider, &QSlider::valueChanged, this, &UHFRFIDDialog::onWritePowerChanged);
    connect(m_writePowerSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &UHFRFIDDialog::onWritePowerChanged);
    connect(m_areaList, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &UHFRFIDDialog::onChangedRegion);
    connect(m_epc.readFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &UHFRFIDDialog::onEpcDisplayFormatChanged);
    connect(m_user.readFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &UHFRFIDDialog::onUserDisplayFormatChanged);
    connect(m_epc.readBox, &QTextEdit::textChanged, this, &UHFRFIDDialog::onEpcDisplayTextChanged);
    connect(m_user.readBox, &QTextEdit::textChanged, this, &UHFRFIDDialog::onUserDisplayTextChanged);
    connect(m_epc.readButton, &QPushButton::clicked, this, &UHFRFIDDialog::onClickedReadEpc);
    connect(m_epc.writeButton, &QPushButton::clicked, this, &UHFRFIDDialog::onClickedWriteEpc);
    connect(m_user.readButton, &QPushButton::clicked, this, &UHFRFIDDialog::onClickedReadUser);
    connect(m_user.writeButton, &QPushButton::clicked, this, &UHFRFIDDialog::onClickedWriteUser);
    connect(m_epc.readAddress, &QAbstractSpinBox::editingFinished, this, &UHFRFIDDialog::onEpcReadAddressChanged);
    connect(m_epc.writeAddress, &QAbstractSpinBox::editingFinished, this, &UHFRFIDDialog::onEpcWriteAddressChanged);
    connect(m_user.readAddress, &QAbstractSpinBox::editingFinished, this, &UHFRFIDDialog::onUserReadAddressChanged);
    connect(m_user.writeAddress, &QAbstractSpinBox::editingFinished, this,
            &UHFRFIDDialog::onUserWriteAddressChanged);
    connect(m_tidReadBtn, &QPushButton::clicked, this, &UHFRFIDDialog::onClickedReadTID);
    connect(m_locks[0].button, &QPushButton::clicked, this, &UHFRFIDDialog::onClickedEpcControl);
    connect(m_locks[1].button, &QPushButton::clicked, this, &UHFRFIDDialog::onClickedUserControl);
    connect(m_locks[2].button, &QPushButton::clicked, this, &UHFRFIDDialog::onClickedTIDControl);
    connect(m_locks[3].button, &QPushButton::clicked, this, &UHFRFIDDialog::onClickedAccessControl);
    connect(m_locks[4].button, &QPushButton::clicked, this, &UHFRFIDDialog::onClickedKillControl);

    auto sourceConnections = [this](SourceArea &a, void (UHFRFIDDialog::*source)(),
                                    void (UHFRFIDDialog::*format)(), void (UHFRFIDDialog::*digits)(),
                                    void (UHFRFIDDialog::*value)(), void (UHFRFIDDialog::*counterFormat)(),
                                    void (UHFRFIDDialog::*table)()) {
        connect(a.sourceList, QOverload<int>::of(&QComboBox::currentIndexChanged), this, source);
        connect(a.dateTimeFormat, &QLineEdit::textChanged, this, format);
        connect(a.counterDigits, QOverload<int>::of(&QSpinBox::valueChanged), this, digits);
        connect(a.counterValue, &QLineEdit::textChanged, this, value);
        connect(a.counterFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this, counterFormat);
        connect(a.table, QOverload<int>::of(&QComboBox::currentIndexChanged), this, table);
    };
    sourceConnections(m_epcSource, &UHFRFIDDialog::onEpcDataSourceChanged, &UHFRFIDDialog::onEpcDateTimeFormatChanged,
                      &UHFRFIDDialog::onEpcCounterDigitChanged, &UHFRFIDDialog::onEpcCounterValueChanged,
                      &UHFRFIDDialog::onEpcCounterValueFormatChanged, &UHFRFIDDialog::onChangedEpcDbTable);
    sourceConnections(m_userSource, &UHFRFIDDialog::onUserDataSourceChanged,
                      &UHFRFIDDialog::onUserDateTimeFormatChanged, &UHFRFIDDialog::onUserCounterDigitChanged,
                      &UHFRFIDDialog::onUserCounterValueChanged, &UHFRFIDDialog::onUserCounterValueFormatChanged,
                      &UHFRFIDDialog::onChangedUserDbTable);
}

// --- worker, device and card ----------------------------------------------------

void UHFRFIDDialog::chooseWorker()
{
    if (Tools::currentPrinterName.isEmpty())
        Tools::currentPrinterName = QPrinterInfo::defaultPrinterName();
    const QString name = Tools::currentPrinterName;
    if (m_directWorker->openDevicePort(name)) {
        m_worker = m_directWorker;
        m_worker->setUHFPrinterType(UHF_Direct);
        m_worker->closePort();
    } else if (m_eraseWorker->openDevicePort(name)) {
        m_worker = m_eraseWorker;
        m_worker->setUHFPrinterType(UHF_Erase);
        m_worker->closePort();
    } else if (name.contains(QLatin1String("N5R"))) {
        m_directWorker->closePort();
        m_eraseWorker->closePort();
        m_worker = m_directWorker;
        m_worker->setUHFPrinterType(UHF_Direct);
    } else {
        m_directWorker->closePort();
        m_eraseWorker->closePort();
        m_worker = m_eraseWorker;
        m_worker->setUHFPrinterType(UHF_Erase);
    }
    showInsertButtons();
}

void UHFRFIDDialog::showInsertButtons()
{
    const bool direct = m_worker->getUHFPrinterType() == UHF_Direct;
    m_insertBtn->setVisible(!direct);
    m_insertToReadBtn->setVisible(direct);
    m_insertToPrintBtn->setVisible(direct);
}

bool UHFRFIDDialog::openForItem()
{
    if (!m_item) {
        showStandardWarning(this, QStringLiteral("Warnning"),
                            tr("Please create a UHF RFID object from the top toolbar first. "));
        return false;
    }
    resetEpcDateTime();
    resetUserDateTime();
    exec();
    return true;
}

bool UHFRFIDDialog::isPrintFailureCard() const { return m_printFailureCard->isChecked(); }
bool UHFRFIDDialog::isDisplayLogFile() const { return m_displayLogFile->isChecked(); }
QString UHFRFIDDialog::deviceStatusText() const { return m_deviceStatus->text(); }
QString UHFRFIDDialog::tagStatusText() const { return m_tagStatus->text(); }

bool UHFRFIDDialog::workerFree()
{
    if (m_printJobQuery && m_printJobQuery()) {
        showDeviceMessage(tr("The printer is busy with a print job."));
        return false;
    }
    return true;
}

void UHFRFIDDialog::showEvent(QShowEvent *event)
{
    loadFromItem();
    const bool busy = m_printJobQuery && m_printJobQuery();
    if (!busy && m_worker->openDevicePort(Tools::currentPrinterName)) {
        m_isDeviceOpen = true;
        loadDeviceSettings();
    } else if (!busy) {
        m_isDeviceOpen = false;
        showReaderMissing();
    }
    if (!m_statusTimerId)
        m_statusTimerId = startTimer(3000, Qt::CoarseTimer);
    BaseInteractDlg::showEvent(event);
}

void UHFRFIDDialog::hideEvent(QHideEvent *event)
{
    if (m_isDeviceOpen) {
        saveInfoToObj();
        // A running print job keeps the port it is using.
        if (!(m_printJobQuery && m_printJobQuery()))
            m_worker->closePort();
        m_isDeviceOpen = false;
    }
    if (m_statusTimerId)
        killTimer(m_statusTimerId);
    m_statusTimerId = 0;
    BaseInteractDlg::hideEvent(event);
    emit closeDialog();
}

void UHFRFIDDialog::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_statusTimerId || !m_statusTimerId) {
        BaseInteractDlg::timerEvent(event);
        return;
    }
    m_deviceStatus->clear();
    m_tagStatus->clear();
}

void UHFRFIDDialog::showTips(const QString &text)
{
    if (!text.isEmpty())
        showMessageDialog(text, QString(), Tips, false, 416, 188);
}

void UHFRFIDDialog::showReaderMissing()
{
    m_deviceStatus->setText(kReaderMissing);
    showTips(kReaderMissing);
}

void UHFRFIDDialog::showTagSuccess()
{
    m_tagStatus->setStyleSheet(QStringLiteral("QLabel{color: #7fc241;}"));
    m_tagStatus->setText(tr("Operation Success"));
}

void UHFRFIDDialog::showTagError(const QString &text)
{
    m_tagStatus->setStyleSheet(QStringLiteral("QLabel{color: #d74044;}"));
    m_tagStatus->setText(text);
    showTips(text);
}

void UHFRFIDDialog::showDeviceMessage(const QString &text)
{
    m_deviceStatus->setText(text);
    showTips(text);
}

void UHFRFIDDialog::onClickedNavListItem()
{
    m_printBtn->hide();
    const int row = m_navList->currentRow();
    if (row < 0 || row > 3)
        return;
    m_pages->setCurrentIndex(row);
    if (row == 3)
        m_printBtn->show();
}

void UHFRFIDDialog::onClickedInsertCard()
{
    if (!workerFree())
        return;
    if (m_worker->isCardInReadPosition())
        showDeviceMessage(tr("Card is in position."));
    else if (m_worker->isCardContainerEmpty())
        showDeviceMessage(tr("Card container is empty."));
    else if (!m_worker->insertCardToPrint())
        showDeviceMessage(tr("Insert card error."));
}

void UHFRFIDDialog::onClickedInsertCardToRead()
{
    if (!workerFree())
        return;
    if (m_directWorker->isCardInReadPosition())
        showDeviceMessage(tr("Card is in position."));
    else if (m_directWorker->isCardContainerEmpty())
        showDeviceMessage(tr("Card container is empty."));
    else if (!m_directWorker->insertCardToRead())
        showDeviceMessage(tr("Insert card error."));
}

void UHFRFIDDialog::onClickedInsertCardToPrint()
{
    if (!workerFree())
        return;
    if (m_directWorker->isCardInPrintPosition())
        showDeviceMessage(tr("Card is in position."));
    else if (m_directWorker->isCardContainerEmpty())
        showDeviceMessage(tr("Card container is empty."));
    else if (!m_directWorker->insertCardToPrint())
        showDeviceMessage(tr("Insert card error."));
}

void UHFRFIDDialog::onClickedEjectCard()
{
    if (!workerFree())
        return;
    bool hasCard;
    if (m_worker->getUHFPrinterType() == UHF_Direct)
        hasCard = m_worker->isCardInReadPosition() || m_directWorker->isCardInPrintPosition();
    else
        hasCard = m_worker->isCardInReadPosition();
    if (!hasCard) {
        showDeviceMessage(tr("There is no card."));
        return;
    }
    if (!m_worker->ejectCard())
        showDeviceMessage(tr("Eject card error."));
}

void UHFRFIDDialog::onClickedPrint()
{
    if (!m_item) {
        showStandardWarning(this, QStringLiteral("Warnning"),
                            tr("Please create a UHF object from the advanced tool first. "));
        return;
    }
    saveInfoToObj();
    if (!workerFree())
        return;
    if (!m_isDeviceOpen) {
        if (!m_worker->openDevicePort(Tools::currentPrinterName)) {
            showDeviceMessage(tr("No Reader Device."));
            return;
        }
        m_isDeviceOpen = true;
    }
    if (m_epcSource.check->isChecked() || m_userSource.check->isChecked())
        emit uhfPrintedRequest();
    else
        showDeviceMessage(tr("Please select at least one area to write."));
}

void UHFRFIDDialog::onClickedClearPrinterBuffer() {}

void UHFRFIDDialog::onJobFinished()
{
    if (!m_item)
        return;
    auto advance = [](SourceArea &area, int source, const QString &counter, const QString &dateTime,
                      const QString &format) {
        if (source == UHF_SOURCE_COUNTER)
            area.counterValue->setText(counter); // the preview follows the text
        else if (source == UHF_SOURCE_DATETIME)
            area.dateTime->setDateTime(QDateTime::fromString(dateTime, format));
    };
    advance(m_epcSource, m_item->epcSourceType(), m_item->epcCounterText(), m_item->epcDateTime(),
            m_item->epcDateTimeFormat());
    advance(m_userSource, m_item->userSourceType(), m_item->userCounterText(), m_item->userDateTime(),
            m_item->userDateTimeFormat());
    m_worker->clearReaderBuffer();
}

// --- tag content ------------------------------------------------------------------

void UHFRFIDDialog::onChangedRegion() { m_areaStack->setCurrentIndex(m_areaList->currentIndex() == 1 ? 1 : 0); }

void UHFRFIDDialog::readArea(TagArea &area, QString &kept, bool epc)
{
    // Only the operator's own edits replace the kept value.
    const QSignalBlocker blocker(area.readBox);
    area.readBox->clear();
    kept.clear();
    if (!m_isDeviceOpen) {
        showReaderMissing();
        return;
    }
    if (!workerFree())
        return;
    const bool fromAddress = area.readFromAddress->isChecked();
    const int address = epc ? m_epcReadAddress : m_userReadAddress;
    const uint word = fromAddress ? uint(address / 16) : (epc ? 2u : 0u);
    const QByteArray bytes = epc ? m_worker->readEPC(255, word, !fromAddress)
                                 : m_worker->readUser(64, word, !fromAddress);
    if (bytes.isEmpty()) {
        showTagError(m_worker->errMsg());
        return;
    }
    kept = hexForm(bytes);
    area.readBox->setPlainText(area.readFormat->currentIndex() == 1 ? textForm(kept) : kept);
    showTagSuccess();
}

void UHFRFIDDialog::writeArea(TagArea &area, bool epc)
{
    if (!m_isDeviceOpen) {
        showReaderMissing();
        return;
    }
    if (!workerFree())
        return;
    const QString text = area.writeBox->toPlainText();
    const QByteArray bytes = area.writeFormat->currentIndex() == 1 ? text.toLocal8Bit() : fromHexText(text);
    const bool fromAddress = area.writeFromAddress->isChecked();
    const int address = epc ? m_epcWriteAddress : m_userWriteAddress;
    const uint word = fromAddress ? uint(address / 16) : (epc ? 2u : 0u);
    const bool ok = epc ? m_worker->writeEPC(bytes, word, !fromAddress) : m_worker->writeUser(bytes, word, !fromAddress);
    if (ok)
        showTagSuccess();
    else
        showTagError(m_worker->errMsg());
}

void UHFRFIDDialog::onClickedReadEpc() { readArea(m_epc, m_epcReadValue, true); }
void UHFRFIDDialog::onClickedReadUser() { readArea(m_user, m_userReadValue, false); }
void UHFRFIDDialog::onClickedWriteEpc() { writeArea(m_epc, true); }
void UHFRFIDDialog::onClickedWriteUser() { writeArea(m_user, false); }

void UHFRFIDDialog::onClickedReadTID()
{
    m_tidBox->clear();
    if (!m_isDeviceOpen) {
        showReaderMissing();
        return;
    }
    if (!workerFree())
        return;
    const QByteArray tid = m_worker->readTID();
    if (tid.isEmpty()) {
        showTagError(m_worker->errMsg());
        return;
    }
    m_tidBox->setText(hexForm(tid));
    showTagSuccess();
}

void UHFRFIDDialog::addressChanged(PavoSpinbox *box, int &member, bool standardBox)
{
    const int value = box->value();
    if (value % 16 == 0) {
        member = value;
        return;
    }
    const QString text = tr("Need to enter an integer multiple of 16.");
    if (standardBox)
        showStandardWarning(this, QStringLiteral("tips"), text);
    else
        showTagError(text);
    const QSignalBlocker blocker(box);
    box->setValue(member);
}

void UHFRFIDDialog::onEpcReadAddressChanged() { addressChanged(m_epc.readAddress, m_epcReadAddress, true); }
void UHFRFIDDialog::onEpcWriteAddressChanged() { addressChanged(m_epc.writeAddress, m_epcWriteAddress, false); }
void UHFRFIDDialog::onUserReadAddressChanged() { addressChanged(m_user.readAddress, m_userReadAddress, false); }
void UHFRFIDDialog::onUserWriteAddressChanged() { addressChanged(m_user.writeAddress, m_userWriteAddress, false); }

void UHFRFIDDialog::displayFormatChanged(TagArea &area, const QString &kept)
{
    const QSignalBlocker blocker(area.readBox);
    area.readBox->setPlainText(area.readFormat->currentIndex() == 1 ? textForm(kept) : kept);
}

void UHFRFIDDialog::onEpcDisplayFormatChanged() { displayFormatChanged(m_epc, m_epcReadValue); }
void UHFRFIDDialog::onUserDisplayFormatChanged() { displayFormatChanged(m_user, m_userReadValue); }
void UHFRFIDDialog::onEpcDisplayTextChanged() { m_epcReadValue = m_epc.readBox->toPlainText(); }
void UHFRFIDDialog::onUserDisplayTextChanged() { m_userReadValue = m_user.readBox->toPlainText(); }

// --- print-time sources --------------------------------------------------------------

void UHFRFIDDialog::resetEpcDateTime() { m_epcSource.dateTime->setDateTime(QDateTime::currentDateTime()); }
void UHFRFIDDialog::resetUserDateTime() { m_userSource.dateTime->setDateTime(QDateTime::currentDateTime()); }

void UHFRFIDDialog::dataSourceChanged(SourceArea &area)
{
    area.stack->setCurrentIndex(area.sourceList->currentIndex());
    if (area.stack->currentIndex() == UHF_SOURCE_DATETIME)
        area.dateTime->setDateTime(QDateTime::currentDateTime());
}

void UHFRFIDDialog::onEpcDataSourceChanged() { dataSourceChanged(m_epcSource); }
void UHFRFIDDialog::onUserDataSourceChanged() { dataSourceChanged(m_userSource); }
void UHFRFIDDialog::onEpcDateTimeFormatChanged()
{
    m_epcSource.dateTime->setDisplayFormat(m_epcSource.dateTimeFormat->text());
}
void UHFRFIDDialog::onUserDateTimeFormatChanged()
{
    m_userSource.dateTime->setDisplayFormat(m_userSource.dateTimeFormat->text());
}

void UHFRFIDDialog::counterPreviewChanged(SourceArea &area)
{
    area.counterPreview->setText(
        counterPreview(area.counterValue->text(), area.counterDigits->value(), area.counterFormat->currentIndex() == 0));
}

void UHFRFIDDialog::onEpcCounterValueFormatChanged() { counterPreviewChanged(m_epcSource); }
void UHFRFIDDialog::onEpcCounterValueChanged() { onEpcCounterValueFormatChanged(); }
void UHFRFIDDialog::onEpcCounterDigitChanged() { onEpcCounterValueFormatChanged(); }
void UHFRFIDDialog::onUserCounterValueFormatChanged() { counterPreviewChanged(m_userSource); }
void UHFRFIDDialog::onUserCounterValueChanged() { onUserCounterValueFormatChanged(); }
void UHFRFIDDialog::onUserCounterDigitChanged() { onUserCounterValueFormatChanged(); }

QStringList UHFRFIDDialog::textColumnsOf(const QString &table) const
{
    if (m_source)
        return externalTextColumns(m_source, table);
    if (m_isLocalDb) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        return service->textColumnNames(table);
    }
    return {};
}

void UHFRFIDDialog::setDataSource(SqlProtocol *source, bool isLocalDb)
{
    m_source = source;
    m_isLocalDb = isLocalDb;
    loadDatabaseChoices();
}

void UHFRFIDDialog::loadDatabaseChoices()
{
    QComboBox *lists[] = {m_epcSource.table, m_epcSource.column, m_userSource.table, m_userSource.column};
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QComboBox *list : lists) {
        blockers.push_back(std::make_unique<QSignalBlocker>(list));
        list->clear();
    }
    QStringList tables;
    if (m_source) {
        tables = m_source->tableNames();
    } else if (m_isLocalDb) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        tables = service->tableNames();
    }
    if (!m_source && !m_isLocalDb)
        return;
    m_epcSource.table->addItems(tables);
    m_userSource.table->addItems(tables);
    const QStringList columns = textColumnsOf(m_epcSource.table->currentText());
    m_epcSource.column->addItems(columns);
    m_userSource.column->addItems(columns);
}

void UHFRFIDDialog::tableChanged(SourceArea &area)
{
    area.column->clear();
    area.column->addItems(textColumnsOf(area.table->currentText()));
}

void UHFRFIDDialog::onChangedEpcDbTable() { tableChanged(m_epcSource); }
void UHFRFIDDialog::onChangedUserDbTable() { tableChanged(m_userSource); }

void UHFRFIDDialog::setUhfRfidItem(ScenixPicture *item)
{
    m_item = item;
    updateItemToolTip();
}

void UHFRFIDDialog::loadSourceFromItem(SourceArea &a, bool epc)
{
    ScenixPicture *item = m_item;
    a.check->setChecked(epc ? item->isEpcCheck() : item->isUserCheck());
    a.sourceList->setCurrentIndex(epc ? item->epcSourceType() : item->userSourceType());
    switch (a.sourceList->currentIndex()) {
    case UHF_SOURCE_HEX:
        a.hexBox->setPlainText(hexForm(epc ? item->epcWriteArray() : item->userWriteArray()));
        break;
    case UHF_SOURCE_TEXT:
        a.textBox->setPlainText(local8BitUpToZero(epc ? item->epcWriteArray() : item->userWriteArray()));
        break;
    case UHF_SOURCE_DATETIME: {
        const QString format = epc ? item->epcDateTimeFormat() : item->userDateTimeFormat();
        const QString text = epc ? item->epcDateTime() : item->userDateTime();
        a.dateTimeFormat->setText(format);
        a.dateTime->setDateTime(text.isEmpty() ? QDateTime::currentDateTime() : QDateTime::fromString(text, format));
        break;
    }
    case UHF_SOURCE_COUNTER:
        a.counterDigits->setValue(epc ? item->epcCounterDigits() : item->userCounterDigits());
        a.counterValue->setText(epc ? item->epcCounterText() : item->userCounterText());
        a.counterFormat->setCurrentIndex((epc ? item->isEpcCounterHexData() : item->isUserCounterHexData()) ? 0 : 1);
        break;
    case UHF_SOURCE_DATABASE:
        a.table->setCurrentText(epc ? item->epcTableName() : item->userTableName());
        a.column->setCurrentText(epc ? item->epcFiledName() : item->userFiledName());
        a.dbHex->setChecked(epc ? item->isEpcDBHexData() : item->isUserDBHexData());
        break;
    default:
        break;
    }
}

void UHFRFIDDialog::loadFromItem()
{
    m_printerName->setText(Tools::currentPrinterName);
    if (!m_item)
        return;
    loadSourceFromItem(m_epcSource, true);
    loadSourceFromItem(m_userSource, false);
    updateItemToolTip();
}

void UHFRFIDDialog::saveSourceToItem(SourceArea &a, bool epc)
{
    ScenixPicture *item = m_item;
    const auto source = UHF_SOURCETYPE(a.sourceList->currentIndex());
    if (epc) {
        item->setEpcSourceType(source);
        item->setIsEpcCheck(a.check->isChecked());
    } else {
        item->setUserSourceType(source);
        item->setIsUserCheck(a.check->isChecked());
    }
    switch (source) {
    case UHF_SOURCE_HEX: {
        const QByteArray bytes = fromHexText(a.hexBox->toPlainText());
        epc ? item->setEpcWriteArray(bytes) : item->setUserWriteArray(bytes);
        break;
    }
    case UHF_SOURCE_TEXT: {
        const QByteArray bytes = a.textBox->toPlainText().toLocal8Bit();
        epc ? item->setEpcWriteArray(bytes) : item->setUserWriteArray(bytes);
        break;
    }
    case UHF_SOURCE_DATETIME:
        if (epc) {
            item->setEpcDateTimeFormat(a.dateTimeFormat->text());
            item->setEpcDateTime(a.dateTime->text());
        } else {
            item->setUserDateTimeFormat(a.dateTimeFormat->text());
            item->setUserDateTime(a.dateTime->text());
        }
        break;
    case UHF_SOURCE_COUNTER:
        if (epc) {
            item->setEpcCounterText(a.counterValue->text());
            item->setEpcCounterDigits(a.counterDigits->value());
            item->setIsEpcCounterHexData(a.counterFormat->currentIndex() == 0);
        } else {
            item->setUserCounterText(a.counterValue->text());
            item->setUserCounterDigits(a.counterDigits->value());
            item->setIsUserCounterHexData(a.counterFormat->currentIndex() == 0);
        }
        break;
    case UHF_SOURCE_DATABASE:
        if (epc) {
            item->setEpcTableName(a.table->currentText());
            item->setEpcFiledName(a.column->currentText());
            item->setIsEpcDBHexData(a.dbHex->isChecked());
        } else {
            item->setUserTableName(a.table->currentText());
            item->setUserFiledName(a.column->currentText());
            item->setIsUserDBHexData(a.dbHex->isChecked());
        }
        break;
    default:
        break;
    }
}

void UHFRFIDDialog::saveInfoToObj()
{
    if (!m_item)
        return;
    saveSourceToItem(m_epcSource, true);
    saveSourceToItem(m_userSource, false);
    updateItemToolTip();
}

void UHFRFIDDialog::updateItemToolTip()
{
    if (!m_item)
        return;
    auto lines = [this](int source, const QByteArray &data, const QString &dateTime, const QString &counter,
                        const QString &table, const QString &field) {
        QString type;
        QString content;
        switch (source) {
        case UHF_SOURCE_HEX: type = tr("Hex"); content = hexForm(data); break;
        case UHF_SOURCE_TEXT: type = tr("Text"); content = QString::fromLocal8Bit(data); break;
        case UHF_SOURCE_DATETIME: type = tr("Date"); content = dateTime; break;
        case UHF_SOURCE_COUNTER: type = tr("Counter"); content = counter; break;
        case UHF_SOURCE_DATABASE: type = tr("Database"); content = table + QLatin1Char(' ') + field; break;
        default: break;
        }
        return tr("Type: ") + type + QLatin1Char('\n') + tr("Content: ") + content;
    };
    QString tip = m_item->objID();
    if (m_item->isEpcCheck())
        tip += QStringLiteral("\nEPC\n")
            + lines(m_item->epcSourceType(), m_item->epcWriteArray(), m_item->epcDateTime(), m_item->epcCounterText(),
                    m_item->epcTableName(), m_item->epcFiledName());
    if (m_item->isUserCheck())
        tip += QStringLiteral("\nUSER\n")
            + lines(m_item->userSourceType(), m_item->userWriteArray(), m_item->userDateTime(),
                    m_item->userCounterText(), m_item->userTableName(), m_item->userFiledName());
    m_item->setToolTip(tip);
}

// --- passwords, locks, region and power ------------------------------------------------

void UHFRFIDDialog::readPassword(QLineEdit *readBox, bool kill)
{
    readBox->clear();
    if (!m_isDeviceOpen) {
        showReaderMissing();
        return;
    }
    if (!workerFree())
        return;
    const QByteArray password = kill ? m_worker->getKillPassword() : m_worker->getAccessPassword();
    if (password.isEmpty()) {
        showTagError(m_worker->errMsg());
        return;
    }
    readBox->setText(hexForm(password));
    showTagSuccess();
}

void UHFRFIDDialog::writePassword(QLineEdit *writeBox, bool kill)
{
    if (!m_isDeviceOpen) {
        showReaderMissing();
        return;
    }
    if (!workerFree())
        return;
    const QByteArray password = fromHexText(writeBox->text());
    const bool ok = kill ? m_worker->setKillPassword(password) : m_worker->setAccessPassword(password);
    if (ok)
        showTagSuccess();
    else
        showTagError(m_worker->errMsg());
}

void UHFRFIDDialog::onClickedReadAccessPwd() { readPassword(m_accessPwdRead, false); }
void UHFRFIDDialog::onClickedWriteAccessPwd() { writePassword(m_accessPwdWrite, false); }
void UHFRFIDDialog::onClickedReadKillPwd() { readPassword(m_killPwdRead, true); }
void UHFRFIDDialog::onClickedWriteKillPwd() { writePassword(m_killPwdWrite, true); }

void UHFRFIDDialog::lockArea(const LockRow &row, int area)
{
    if (!m_isDeviceOpen) {
        showReaderMissing();
        return;
    }
    if (!workerFree())
        return;
    // The password in the read box, read from the tag or typed there.
    const QString text = m_accessPwdRead->text();
    if (text.isEmpty()) {
        showDeviceMessage(tr("Please enter the Access password"));
        return;
    }
    const QByteArray password = fromHexText(text);
    const auto type = LockType(row.type->currentIndex());
    bool ok = false;
    switch (area) {
    case 0: ok = m_worker->setEpcControl(password, type); break;
    case 1: ok = m_worker->setUserControl(password, type); break;
    case 2: ok = m_worker->setTIDControl(password, type); break;
    case 3: ok = m_worker->setAccessControl(password, type); break;
    default: ok = m_worker->setKillControl(password, type); break;
    }
    if (ok)
        showTagSuccess();
    else
        showTagError(m_worker->errMsg());
}

void UHFRFIDDialog::onClickedEpcControl() { lockArea(m_locks[0], 0); }
void UHFRFIDDialog::onClickedUserControl() { lockArea(m_locks[1], 1); }
void UHFRFIDDialog::onClickedTIDControl() { lockArea(m_locks[2], 2); }
void UHFRFIDDialog::onClickedAccessControl() { lockArea(m_locks[3], 3); }
void UHFRFIDDialog::onClickedKillControl() { lockArea(m_locks[4], 4); }

void UHFRFIDDialog::onRegionChanged()
{
    m_deviceStatus->clear();
    if (!m_isDeviceOpen) {
        showReaderMissing();
        return;
    }
    const QString text = m_regionList->currentText();
    for (const Region &r : kRegions) {
        if (text != QLatin1String(r.name))
            continue;
        if (!workerFree())
            return;
        if (!m_worker->setRegion(r.code))
            showDeviceMessage(m_worker->errMsg());
        return;
    }
}

void UHFRFIDDialog::powerChanged(QSlider *slider, PavoDoubleSpinbox *spin, bool read)
{
    if (!m_isDeviceOpen) {
        showReaderMissing();
        return;
    }
    double value;
    if (sender() == spin) {
        value = spin->value() * 100;
        const QSignalBlocker blocker(slider);
        // Rounded, not truncated: 12.34 dBm is 1234, not 1233.
        slider->setValue(qRound(value));
    } else {
        value = slider->value();
        const QSignalBlocker blocker(spin);
        spin->setValue(value / 100);
    }
    const int power = qRound(value);
    qDebug() << (read ? "read power: " : "write power: ") << power;
    if (!workerFree())
        return;
    const bool ok = read ? m_worker->setReadPower(power) : m_worker->setWritePower(power);
    if (!ok)
        showDeviceMessage(m_worker->errMsg());
}

void UHFRFIDDialog::onReadPowerChanged()
{
    m_deviceStatus->clear();
    powerChanged(m_readPowerSlider, m_readPowerSpin, true);
}

void UHFRFIDDialog::onWritePowerChanged() { powerChanged(m_writePowerSlider, m_writePowerSpin, false); }

void UHFRFIDDialog::loadDeviceSettings()
{
    showInsertButtons();
    {
        const QSignalBlocker blocker(m_regionList);
        const uchar code = m_worker->getRegion();
        int index = -1;
        for (int i = 0; i < int(sizeof kRegions / sizeof kRegions[0]); ++i)
            if (kRegions[i].code == code)
                index = i;
        m_regionList->setCurrentIndex(index);
        if (index < 0) {
            // Notifications resume with the blocker, so a later choice still sends.
            m_deviceStatus->setText(m_worker->errMsg());
            showTips(m_worker->errMsg());
            return;
        }
    }
    const QSignalBlocker b1(m_readPowerSlider);
    const QSignalBlocker b2(m_readPowerSpin);
    const QSignalBlocker b3(m_writePowerSlider);
    const QSignalBlocker b4(m_writePowerSpin);
    const int readPower = m_worker->getReadPower();
    m_readPowerSlider->setValue(readPower);
    m_readPowerSpin->setValue(readPower / 100.0);
    const int writePower = m_worker->getWritePower();
    m_writePowerSlider->setValue(writePower);
    m_writePowerSpin->setValue(writePower / 100.0);
}
