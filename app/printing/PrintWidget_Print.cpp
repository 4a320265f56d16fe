/*
 * Builds the print panel and turns the operator's input into signals; the job itself runs
 * elsewhere. setPrinterMaps fills the printer box and keeps the options of each printer, which
 * onclickedPrint applies to the shared QPrinter before it emits printRequested. setDataSource
 * fills the table box and passes the table to onchangedSheetTable, whose row count bounds the
 * Start and End boxes. Both refill their box with its signals blocked, so a half-filled list is
 * not taken for a choice, and then bring the dependent state up to date themselves. m_printerName
 * follows the printer box and is the key into m_printerMaps.
 */
#include "printing/PrintWidget_Print.h"

#include "common/tools/Tools.h"
#include "database/external/SqlProtocol.h"
#include "database/local/InfoTableService.h"

#include "pavo/LenConverter.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoCheckBox.h"
#include "pavo/PavoComboBox.h"
#include "pavo/PavoSpinbox.h"
#include "printspool/PrinterSettings.h"
#include "printspool/Spooler.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSizePolicy>
#include <QVBoxLayout>

namespace {

QLabel* panelLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Room for the longest translation; the printer box beside it gives way
    // where the bar is narrow. The text grows with the scale as the width.
    label->setFixedWidth(LenConverter::iniRemToPx(100));
    label->setStyleSheet(QStringLiteral("QLabel{color:#909090; font-size:") + LenConverter::iniRemToStrPx(14)
                         + QStringLiteral("px;}"));
    return label;
}

// A count or record box that starts at 1 with the range 1 to 9999; the negative lower bound given
// to the constructor is replaced at once. onchangedSheetTable later lowers or raises the maximum
// of the record boxes to the table's row count.
QSpinBox* panelSpin(QWidget* parent)
{
    auto* box = new PavoSpinbox(-9999, 9999, 1, parent);
    box->setMinimum(1);
    // The kit sizes in its own rem (12 px).
    box->setRemSize(65 / 12.0, 32 / 12.0);
    box->setAlignment(Qt::AlignCenter);
    box->setValue(1);
    return box;
}

} // namespace

// The printer is borrowed and may be null: the panel then starts without a printer name and
// onclickedPrint only emits. Without a spooler the system's is used. The widgets belong to their
// Qt parents, so none is deleted by hand.
PrintWidget_Print::PrintWidget_Print(QPrinter* printer, QWidget* parent, printspool::Spooler* spooler)
    : QWidget(parent)
    , m_printer(printer)
    , m_spooler(spooler ? spooler : printspool::systemSpooler())
    , m_printerName(printer ? printer->printerName() : QString())
{
    auto* layout = new QVBoxLayout(this);

    m_printButton = new QPushButton(this);
    m_printButton->setObjectName(QStringLiteral("printButton"));
    m_printButton->setFixedSize(LenConverter::iniRemToPxSz(83, 83));
    const bool chinese = Tools::languageIndex == 1;
    const QString suffix = chinese ? QString() : QStringLiteral("_Eng");
    // One arg() fills all three "%1": Chinese loads CardPrint_Print_Normal.svg, any other language
    // CardPrint_Print_Normal_Eng.svg, and likewise for hover and press.
    m_printButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/CardPrint/Edit/Images/CardPrint_Print_Normal%1.svg);}"
                       "QPushButton:hover{border-image:url(:/CardPrint/Edit/Images/CardPrint_Print_Hover%1.svg);}"
                       "QPushButton:pressed{border-image:url(:/CardPrint/Edit/Images/CardPrint_Print_Press%1.svg);}")
            .arg(suffix));
    auto* printLabel = new QLabel(tr("Print"), m_printButton);
    printLabel->setAlignment(Qt::AlignCenter);
    printLabel->setStyleSheet(QStringLiteral("QLabel{background-color: #dff4e9; border:none; font-size: ")
                              + LenConverter::iniRemToStrPx(16) + QStringLiteral("px; color:#08A274;}"));
    auto* printLabelLayout = new QHBoxLayout(m_printButton);
    printLabelLayout->addWidget(printLabel, 0, Qt::AlignCenter);
    layout->addWidget(m_printButton, 0, Qt::AlignHCenter);

    auto* countRow = new QHBoxLayout;
    m_cardCountLabel = panelLabel(tr("Num. cards"), this);
    m_cardCountBox = panelSpin(this);
    countRow->addWidget(m_cardCountLabel);
    countRow->addWidget(m_cardCountBox);
    layout->addLayout(countRow);

    auto* copiesRow = new QHBoxLayout;
    copiesRow->addWidget(panelLabel(tr("Num. copies"), this));
    m_copiesBox = panelSpin(this);
    copiesRow->addWidget(m_copiesBox);
    layout->addLayout(copiesRow);

    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(panelLabel(tr("Printer:"), this));
    m_printerBox = new PavoComboBox(0, this);
    m_printerBox->setRemSize(-1, 28 / 12.0);
    // 208 wide where the bar's viewport has room; narrower, so that the
    // refresh button stays in sight beside it, when the bar's scroll bar
    // takes its share. The floor keeps a long printer name readable and
    // leaves the row narrower than the bar at every scale.
    m_printerBox->setMinimumWidth(LenConverter::iniRemToPx(120));
    m_printerBox->setMaximumWidth(LenConverter::iniRemToPx(208));
    m_printerBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    printerRow->addWidget(m_printerBox);
    auto* refresh = new PavoButton(QIcon(QStringLiteral(":/CardPrint/Edit/Images/CardPrint_Refresh.svg")),
                                   QSizeF(16 / 12.0, 16 / 12.0), 4, this);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    refresh->setToolTip(tr("Refresh"));
    printerRow->addWidget(refresh);
    layout->addLayout(printerRow);

    auto* optionsRow = new QHBoxLayout;
    auto* advanced = new PavoButton(tr("Advanced Options"), 0, this);
    advanced->setObjectName(QStringLiteral("advancedButton"));
    advanced->setFixedSize(LenConverter::iniRemToPxSz(208, 28));
    // 12 px on the kit's 12 px rem.
    advanced->setFontRemSz(1);
    optionsRow->addWidget(advanced);
    auto* clear = new PavoButton(QIcon(QStringLiteral(":/CardPrint/Edit/Images/CardPrint_Clear.svg")),
                                 QSizeF(16 / 12.0, 16 / 12.0), 4, this);
    clear->setObjectName(QStringLiteral("clearButton"));
    clear->setToolTip(tr("Clear Driver Options"));
    optionsRow->addWidget(clear);
    layout->addLayout(optionsRow);

    m_rangeGroup = new QGroupBox(tr("Print range"), this);
    m_rangeGroup->setStyleSheet(QStringLiteral("QGroupBox{color:#909090;}"));
    auto* range = new QGridLayout(m_rangeGroup);
    range->addWidget(new QLabel(tr("Data Sheet"), m_rangeGroup), 0, 0);
    m_sheetBox = new PavoComboBox(0, m_rangeGroup);
    m_sheetBox->setRemSize(102 / 12.0, 28 / 12.0);
    range->addWidget(m_sheetBox, 0, 1);
    m_currentRecordBox = new PavoCheckBox(tr("Current records"), m_rangeGroup);
    range->addWidget(m_currentRecordBox, 1, 0, 1, 2);
    range->addWidget(new QLabel(tr("Start Record"), m_rangeGroup), 2, 0);
    m_startBox = panelSpin(m_rangeGroup);
    range->addWidget(m_startBox, 2, 1);
    m_endLabel = new QLabel(tr("End Record"), m_rangeGroup);
    range->addWidget(m_endLabel, 3, 0);
    m_endBox = panelSpin(m_rangeGroup);
    range->addWidget(m_endBox, 3, 1);
    layout->addWidget(m_rangeGroup);

    for (bool isFront : {true, false}) {
        auto* group = new QGroupBox(isFront ? tr("Front printed layer") : tr("Back printed layer"), this);
        auto* grid = new QGridLayout(group);
        (isFront ? m_frontChecks : m_backChecks) = std::make_unique<PrintLayerChecks>(group, grid, 2, isFront);
        layout->addWidget(group);
    }

    m_blackBox = new PavoCheckBox(tr("Print black elements"), this);
    m_blackBox->setChecked(true);
    layout->addWidget(m_blackBox);
    layout->addStretch();

    connect(m_printButton, &QPushButton::clicked, this, &PrintWidget_Print::onclickedPrint);
    connect(m_printerBox, QOverload<const QString&>::of(&QComboBox::currentIndexChanged), this,
            &PrintWidget_Print::onchangedPrinterSelect);
    // Two signals of one box, on purpose: activated comes only from the operator's pick, which the
    // controller then remembers for the card, while currentIndexChanged also follows changes made
    // by code and refreshes the record range.
    connect(m_sheetBox, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { emit sheetTableChosen(m_sheetBox->itemText(index)); });
    connect(m_sheetBox, QOverload<const QString&>::of(&QComboBox::currentIndexChanged), this,
            &PrintWidget_Print::onchangedSheetTable);
    connect(m_currentRecordBox, &QCheckBox::clicked, this, &PrintWidget_Print::onclickedCurrentRecord);
    connect(refresh, &QPushButton::clicked, this, &PrintWidget_Print::onclickedRefresh);
    connect(clear, &QPushButton::clicked, this, &PrintWidget_Print::onclickedClearDevmode);
    connect(advanced, &QPushButton::clicked, this, &PrintWidget_Print::onclickedAdvance);
}

PrintWidget_Print::~PrintWidget_Print() = default;

QComboBox* PrintWidget_Print::sheetBox() const
{
    return m_sheetBox;
}

int PrintWidget_Print::startRecord() const { return m_startBox->value(); }
int PrintWidget_Print::endRecord() const { return m_endBox->value(); }
int PrintWidget_Print::copies() const { return m_copiesBox->value(); }
int PrintWidget_Print::differentCardsNum() const { return m_cardCountBox->value(); }
bool PrintWidget_Print::blackElements() const { return m_blackBox->isChecked(); }
bool PrintWidget_Print::isCurrentRecordOnly() const { return m_currentRecordBox->isChecked(); }
QString PrintWidget_Print::printerName() const { return m_printerBox->currentText(); }

// The options must be on the printer before printRequested goes out, since the job starts from
// that signal. The casts cut the page size down, so 53.98 x 85.6 becomes 53 x 85. A name missing
// from m_printerMaps yields default-constructed options.
void PrintWidget_Print::onclickedPrint()
{
    if (m_printer) {
        // Whole millimetres in the order given; the controller sets the exact
        // upright page afterwards.
        m_printer->setPageSizeMM(QSizeF(int(Tools::cardPageWidth), int(Tools::cardPageHeight)));
        printspool::applyToPrinter(m_printerMaps.value(m_printerName), m_printer);
    }
    emit printRequested();
}

void PrintWidget_Print::onchangedPrinterSelect(const QString& printerName)
{
    m_printerName = printerName;
    emit printerChanged(printerName);
}

void PrintWidget_Print::setPrinterMaps(PrinterOptionsMap maps)
{
    m_printerMaps = maps;
    {
        // Unblocked, clear() would report an empty name and addItems() the first printer, and both
        // would go on to the dialog as if chosen.
        const QSignalBlocker blocker(m_printerBox);
        m_printerBox->clear();
        m_printerBox->addItems(maps.keys());
    }
    if (maps.isEmpty())
        return;
    // The default printer may be absent from the map; findText then gives -1 and the first entry
    // is taken. These calls run unblocked, so a move to another entry reaches printerChanged.
    const int index = m_printerBox->findText(m_spooler->defaultPrinterName());
    if (index >= 0)
        m_printerBox->setCurrentIndex(index);
    else
        m_printerBox->setCurrentIndex(0);
    // Filling an empty box already selects entry 0, so choosing 0 again emits nothing and the slot
    // does not run; the name is therefore set here as well.
    m_printerName = m_printerBox->currentText();
}

// A local source wins over an external one. The external source is kept but not owned, and is read
// again at each table change, so it must stay alive until another call replaces it. With data the
// record range decides the number of cards; without it the card count box does, so only one of the
// two is shown.
void PrintWidget_Print::setDataSource(SqlProtocol* source, bool local)
{
    m_externalSource = source;
    m_localSource = local;
    if (local || source) {
        QStringList tables;
        if (local) {
            std::unique_ptr<InfoTableService> service(createInfoTableService());
            if (service)
                tables = service->tableNames();
        } else {
            tables = source->tableNames();
        }
        {
            const QSignalBlocker blocker(m_sheetBox);
            m_sheetBox->clear();
            m_sheetBox->addItems(tables);
        }
        // The name from setTableName is selected only if the source still has that table;
        // otherwise the first one, which the refill has already made current, is used. The slot is
        // called by hand because the box is blocked.
        if (!m_tableName.isEmpty() && tables.contains(m_tableName)) {
            const QSignalBlocker blocker(m_sheetBox);
            m_sheetBox->setCurrentText(m_tableName);
            onchangedSheetTable(m_tableName);
        } else if (!tables.isEmpty()) {
            onchangedSheetTable(tables.first());
        }
        m_cardCountLabel->hide();
        m_cardCountBox->hide();
        m_rangeGroup->show();
    } else {
        m_cardCountLabel->show();
        m_cardCountBox->show();
        m_rangeGroup->hide();
    }
}

// Sets the record range to the whole table: 40 rows give an End of 40. A service that could not be
// created, or a negative count, is treated as 0 rows.
void PrintWidget_Print::onchangedSheetTable(const QString& table)
{
    int count = 0;
    if (m_localSource) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        if (service)
            count = service->rowCount(table);
    } else if (m_externalSource) {
        count = m_externalSource->rowCount(table);
    }
    count = qMax(0, count);
    // The maximum goes first because setValue clamps to the current range: moving from a table of
    // 10 rows to one of 50, an End set first would stay at 10.
    m_startBox->setMaximum(count);
    m_startBox->setValue(m_startRecordValue);
    m_endBox->setMaximum(count);
    m_endBox->setValue(count);
}

// A job of the current record counts as one card whatever End holds, so End is hidden. Its value
// is kept for when the box is unticked.
void PrintWidget_Print::onclickedCurrentRecord(bool isCheck)
{
    m_endLabel->setVisible(!isCheck);
    m_endBox->setVisible(!isCheck);
}

void PrintWidget_Print::setLayerList(const PrintLayerList& layers)
{
    m_layerList = layers;
    m_frontChecks->rebuild(layers);
    m_backChecks->rebuild(layers);
}

void PrintWidget_Print::setStartRecordValue(const int& record, bool quiet)
{
    // A blocker on a null pointer does nothing, so valueChanged is held back only when quiet. The
    // box shows the new value either way, clamped to its range.
    const QSignalBlocker blocker(quiet ? m_startBox : nullptr);
    m_startBox->setValue(record);
}

void PrintWidget_Print::followJobRange(int jobStart, int jobEnd)
{
    const int start = m_startBox->value();
    const int end = m_endBox->value();
    // The job's direction decides which side counts as passed. After a job of 1..5 with Start now
    // on 6, End 5 lies behind and becomes 6 + 4 = 10; after 10..6 with Start on 5, End becomes 5 -
    // 4 = 1. A job stopped with Start on 3 keeps its End of 5. The box clamps an End beyond the
    // last record.
    const bool passed = jobEnd < jobStart ? end > start : end < start;
    if (passed)
        m_endBox->setValue(start + (jobEnd - jobStart));
}
