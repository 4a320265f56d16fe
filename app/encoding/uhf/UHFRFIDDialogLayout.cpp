#include "encoding/uhf/UHFRFIDDialog.h"
#include "encoding/uhf/UHFRFIDDialogParts.h"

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

// The UHF dialog's pages and controls, built once, and their connections.
using namespace uhfdialog;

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
    m_printBtn =
        createColouredButton(90, 30, 14, tr("Print"), QStringLiteral("#08a174"), QStringLiteral("#13b585"),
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
    QLabel *statusCaption =
        createCaptionLabel(tr("Device Status: "), 14, Tools::languageIndex == 5 ? 150 : 100);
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
        format->addItems({tr("hex"), tr("text")});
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
    m_areaList->addItems({tr("EPC"), tr("USER")});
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
    connect(m_areaList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &UHFRFIDDialog::onChangedRegion);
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
    connect(m_epc.readAddress, &QAbstractSpinBox::editingFinished, this,
            &UHFRFIDDialog::onEpcReadAddressChanged);
    connect(m_epc.writeAddress, &QAbstractSpinBox::editingFinished, this,
            &UHFRFIDDialog::onEpcWriteAddressChanged);
    connect(m_user.readAddress, &QAbstractSpinBox::editingFinished, this,
            &UHFRFIDDialog::onUserReadAddressChanged);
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
    sourceConnections(m_epcSource, &UHFRFIDDialog::onEpcDataSourceChanged,
                      &UHFRFIDDialog::onEpcDateTimeFormatChanged, &UHFRFIDDialog::onEpcCounterDigitChanged,
                      &UHFRFIDDialog::onEpcCounterValueChanged,
                      &UHFRFIDDialog::onEpcCounterValueFormatChanged, &UHFRFIDDialog::onChangedEpcDbTable);
    sourceConnections(m_userSource, &UHFRFIDDialog::onUserDataSourceChanged,
                      &UHFRFIDDialog::onUserDateTimeFormatChanged, &UHFRFIDDialog::onUserCounterDigitChanged,
                      &UHFRFIDDialog::onUserCounterValueChanged,
                      &UHFRFIDDialog::onUserCounterValueFormatChanged, &UHFRFIDDialog::onChangedUserDbTable);
}
