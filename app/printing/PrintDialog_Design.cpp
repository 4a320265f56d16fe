/*
 * Gathers the choices for a print or write job and keeps one driver record per printer queue. The
 * records are loaded before the widgets, then callers supply the data source, the layers and,
 * through prepare, the kind of job. Print collects the widget values, applies the record of the
 * chosen printer, sets the page size and ends with 1; Close keeps the printer choice and ends with
 * 0. m_printerName, Tools::currentPrinterName and the QPrinter are kept on the same queue by
 * onSelectChange_PrinterName. m_printerMaps owns its records, and a null entry stands for a queue
 * whose settings could not be read.
 */
#include "printing/PrintDialog_Design.h"

#include "common/settings/ConfigSettings.h"
#include "common/tools/Tools.h"
#include "database/external/SqlProtocol.h"
#include "database/local/InfoTableService.h"
#include "design/document/CardType.h"

#include "pavo/PavoButton.h"
#include "pavo/PavoCheckBox.h"
#include "pavo/PavoComboBox.h"
#include "pavo/PavoScrollArea.h"
#include "pavo/PavoSpinbox.h"
#include "pavo/LenConverter.h"
#include "printspool/PrinterSettings.h"
#include "printspool/Spooler.h"

#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <memory>

namespace {

QLabel* rowLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The common label style: sizes in rem, as the dialog's own.
    label->setStyleSheet(QStringLiteral("QLabel{color:#6F6F6F; font-size:%1px;}").arg(LenConverter::iniRemToPx(14)));
    return label;
}

QSpinBox* spinBox(int minimum, int maximum, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setValue(1);
    return box;
}

} // namespace

// Without a spooler or sheet of the caller's, the system ones are used. The printer may be null;
// the code checks for that before it uses it.
PrintDialog_Design::PrintDialog_Design(QPrinter* printer, QWidget* parent, printspool::Spooler* spooler,
                                       printspool::OptionsSheet* sheet)
    : BaseInteractDlg(QSize(536, 640), parent, 30, QString(), QStringLiteral("#F6F6F6"), true, QString(), 6)
    , m_printer(printer)
    , m_ownerWidget(parent)
    , m_spooler(spooler ? spooler : printspool::systemSpooler())
    , m_sheet(sheet ? sheet : printspool::systemOptionsSheet())
{
    m_printerName = m_printer ? m_printer->printerName() : QString();
    m_frontContent = programSettings.printFrontContent;
    m_backContent = programSettings.printBackContent;
    // Comes before buildWidgets, which fills the printer box from the loaded records.
    loadPrinterOptions();
    buildWidgets();
    onChange_CurrentRecord();
}

PrintDialog_Design::~PrintDialog_Design()
{
    freePrinterOptions();
}

// Creates the widgets first and connects them at the end, so that the initial values set on the
// way run no slot.
void PrintDialog_Design::buildWidgets()
{
    auto* layout = new QVBoxLayout(centerWidget());
    layout->setContentsMargins(40, 0, 40, 20);

    m_title = new QLabel(tr("Card Printing"), centerWidget());
    m_title->setStyleSheet(QStringLiteral("QLabel{color:#5D5D5D; font-size:%1px;}").arg(LenConverter::iniRemToPx(26)));
    layout->addWidget(m_title);

    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(rowLabel(tr("Printer:"), centerWidget()));
    m_printerBox = new PavoComboBox(0, centerWidget());
    m_printerBox->setObjectName(QStringLiteral("printerBox"));
    // The kit sizes in its own rem (12 px): a 246 x 28 px box.
    m_printerBox->setRemSize(246 / 12.0, 28 / 12.0);
    m_printerBox->addItems(m_printerMaps.keys());
    {
        // A printer without a loaded record is not in the box; the first entry then stays current.
        const int index = m_printerBox->findText(m_printerName);
        if (index >= 0)
            m_printerBox->setCurrentIndex(index);
    }
    printerRow->addWidget(m_printerBox);
    auto* refresh = new PavoButton(QIcon(QStringLiteral(":/CardPrint/Edit/Images/CardPrint_Refresh.svg")),
                                   QSizeF(16 / 12.0, 16 / 12.0), 4, centerWidget());
    refresh->setObjectName(QStringLiteral("refreshButton"));
    refresh->setToolTip(tr("Refresh"));
    printerRow->addWidget(refresh);
    layout->addLayout(printerRow);

    auto* optionsRow = new QHBoxLayout;
    auto* advanced = new PavoButton(tr("Advanced Options"), 0, centerWidget());
    advanced->setObjectName(QStringLiteral("advancedButton"));
    optionsRow->addWidget(advanced);
    auto* clear = new PavoButton(QIcon(QStringLiteral(":/CardPrint/Edit/Images/CardPrint_Clear.svg")),
                                 QSizeF(16 / 12.0, 16 / 12.0), 4, centerWidget());
    clear->setObjectName(QStringLiteral("clearButton"));
    clear->setToolTip(tr("Clear Driver Options"));
    optionsRow->addWidget(clear);
    layout->addLayout(optionsRow);

    // Its text comes with the encoding job that shows it (prepare).
    m_note = new QLabel(centerWidget());
    m_note->hide();
    m_note->setStyleSheet(QStringLiteral("QLabel{color:#FF9900; font-size:%1px;}").arg(LenConverter::iniRemToPx(14)));
    layout->addWidget(m_note);

    // This row and the range area below are alternatives: setDataSource shows the range when there
    // is a source and the card count when there is none.
    m_cardCountRow = new QWidget(centerWidget());
    auto* countRow = new QHBoxLayout(m_cardCountRow);
    countRow->setContentsMargins(0, 0, 0, 0);
    countRow->addWidget(rowLabel(tr("Amount of\nCards:"), m_cardCountRow));
    m_cardCountBox = spinBox(1, 9999999, m_cardCountRow);
    countRow->addWidget(m_cardCountBox);
    layout->addWidget(m_cardCountRow);

    // Language index 4 gets the smaller captions. In the kit's rem this is 12 / 12 = 1.0 instead
    // of 14 / 12, about 1.17.
    const int rangeFont = Tools::languageIndex == 4 ? 12 : 14;
    m_rangeArea = new QWidget(centerWidget());
    auto* range = new QVBoxLayout(m_rangeArea);
    range->setContentsMargins(0, 0, 0, 0);
    m_currentRecordBox = new PavoCheckBox(tr("Print only current datatable start record "), m_rangeArea);
    // The kit's rem is 12 px: the caption at the size of the labels below.
    m_currentRecordBox->setFontRemSz(rangeFont / 12.0);
    range->addWidget(m_currentRecordBox);
    m_rangeLabel = rowLabel(tr("Print Range:"), m_rangeArea);
    range->addWidget(m_rangeLabel);
    auto* grid = new QGridLayout;
    auto* guideLabel = new QLabel(tr("Guide Table"), m_rangeArea);
    auto* startLabel = new QLabel(tr("Start Record"), m_rangeArea);
    m_endLabel = new QLabel(tr("End Record"), m_rangeArea);
    for (QLabel* label : {guideLabel, startLabel, m_endLabel})
        label->setStyleSheet(QStringLiteral("QLabel{font-size:%1px;}").arg(LenConverter::iniRemToPx(rangeFont)));
    grid->addWidget(guideLabel, 0, 0);
    grid->addWidget(startLabel, 0, 1);
    grid->addWidget(m_endLabel, 0, 2);
    m_tableBox = new QComboBox(m_rangeArea);
    m_tableBox->setFixedSize(LenConverter::iniRemToPxSz(102, 28));
    // The 300 is a first limit; onChange_GuideTable replaces it with the row count of the table.
    m_startBox = spinBox(1, 300, m_rangeArea);
    m_startBox->setValue(m_startRecordValue);
    m_endBox = spinBox(1, 300, m_rangeArea);
    grid->addWidget(m_tableBox, 1, 0);
    grid->addWidget(m_startBox, 1, 1);
    grid->addWidget(m_endBox, 1, 2);
    range->addLayout(grid);
    layout->addWidget(m_rangeArea);

    auto* copiesRow = new QHBoxLayout;
    copiesRow->addWidget(rowLabel(tr("Number of\nCopies:"), centerWidget()));
    m_copiesBox = spinBox(1, 300, centerWidget());
    copiesRow->addWidget(m_copiesBox);
    layout->addLayout(copiesRow);

    // Builds the group of one face and stores it in the members of that face, so that both groups
    // are made alike.
    auto makeGroup = [this, layout](const QString& title, bool isFront) {
        auto* group = new QGroupBox(title, centerWidget());
        group->setFixedWidth(LenConverter::iniRemToPx(360));
        group->setStyleSheet(
            QStringLiteral("QGroupBox{color:#6F6F6F; font-size:%1px;}").arg(LenConverter::iniRemToPx(14)));
        auto* groupLayout = new QVBoxLayout(group);
        auto* area = new PavoScrollArea(QStringLiteral("0"), QStringLiteral("#d3d3d3"), QStringLiteral("#ffffff"), group);
        area->setWidgetResizable(true);
        auto* container = new QWidget(area);
        container->setStyleSheet(QStringLiteral("background:#fff;"));
        auto* grid = new QGridLayout(container);
        area->setWidget(container);
        groupLayout->addWidget(area);
        layout->addWidget(group);
        (isFront ? m_frontGroup : m_backGroup) = group;
        (isFront ? m_frontContainer : m_backContainer) = container;
        (isFront ? m_frontChecks : m_backChecks) = std::make_unique<PrintLayerChecks>(container, grid, 3, isFront);
    };
    makeGroup(tr("Front printed layer"), true);
    makeGroup(tr("Back printed layer"), false);
    // Before setLayerList the height of a single row is enough.
    updateLayerContainerHeights(1);

    m_blackBox = new PavoCheckBox(tr("Print black elements"), centerWidget());
    m_blackBox->setChecked(true);
    layout->addWidget(m_blackBox);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* close = new PavoButton(tr("Close"), 1, centerWidget());
    close->setObjectName(QStringLiteral("closeButton"));
    m_printButton = new PavoButton(tr("Print"), 0, centerWidget());
    m_printButton->setObjectName(QStringLiteral("printButton"));
    m_printButton->setDefault(true);
    buttons->addWidget(close);
    buttons->addWidget(m_printButton);
    layout->addLayout(buttons);

    // Fires for changes made by code too, which is why places that refill the box block its
    // signals.
    connect(m_printerBox, QOverload<const QString&>::of(&QComboBox::currentIndexChanged), this,
            &PrintDialog_Design::onSelectChange_PrinterName);
    connect(refresh, &QPushButton::clicked, this, &PrintDialog_Design::onClicked_Reflash);
    connect(advanced, &QPushButton::clicked, this, [this] { onClicked_AdvOptions(true); });
    connect(clear, &QPushButton::clicked, this, &PrintDialog_Design::onClicked_ClrOptions);
    // clicked does not fire on setChecked, so code that sets this box must call
    // onChange_CurrentRecord itself.
    connect(m_currentRecordBox, &QCheckBox::clicked, this, &PrintDialog_Design::onChange_CurrentRecord);
    // Stores the choice at once in the program settings as well, so it holds even if the dialog is
    // closed without printing.
    connect(m_frontChecks->contentBox(), &QCheckBox::clicked, this, [this](bool on) {
        m_frontContent = on;
        programSettings.printFrontContent = on;
    });
    connect(m_backChecks->contentBox(), &QCheckBox::clicked, this, [this](bool on) {
        m_backContent = on;
        programSettings.printBackContent = on;
    });
    connect(m_blackBox, &QCheckBox::clicked, this, [this](bool on) { m_blackElements = on; });
    connect(m_copiesBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &PrintDialog_Design::setCopies);
    connect(m_cardCountBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &PrintDialog_Design::setDifferentCardsNum);
    // Runs on a change of table made by code too, so the record range follows. The activated
    // signal below comes from the operator alone, so guideTableChosen reports real choices.
    connect(m_tableBox, QOverload<const QString&>::of(&QComboBox::currentIndexChanged), this,
            &PrintDialog_Design::onChange_GuideTable);
    connect(m_tableBox, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { emit guideTableChosen(m_tableBox->itemText(index)); });
    connect(m_startBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &PrintDialog_Design::setStartRecord);
    connect(m_endBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &PrintDialog_Design::setEndRecord);
    connect(m_printButton, &QPushButton::clicked, this, &PrintDialog_Design::onClicked_OK);
    connect(close, &QPushButton::clicked, this, &PrintDialog_Design::onClicked_Close);
}

QComboBox* PrintDialog_Design::printerBox() const
{
    return m_printerBox;
}

bool PrintDialog_Design::isCurrentRecordOnly() const
{
    return m_currentRecordBox->isChecked();
}

// ------------------------------------------------------------ data source ---

QStringList PrintDialog_Design::sourceTableNames()
{
    // The local database takes precedence over an external source. The service is made for this
    // one query and freed on return.
    if (m_localSource) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        return service ? service->tableNames() : QStringList();
    }
    return m_externalSource ? m_externalSource->tableNames() : QStringList();
}

// Keeps the pointer without taking ownership. The source is used again by onChange_GuideTable and
// refreshDataSource, so it has to live until another one is set.
void PrintDialog_Design::setDataSource(SqlProtocol* source, bool local)
{
    m_externalSource = source;
    m_localSource = local;
    if (local || source) {
        m_hasDataSource = true;
        const QStringList tables = sourceTableNames();
        {
            // Filling the empty box makes its first table current; blocked, this does not count
            // the rows of a table that may be replaced just below.
            const QSignalBlocker blocker(m_tableBox);
            m_tableBox->clear();
            m_tableBox->addItems(tables);
        }
        // Stays on the remembered table if the source still has it, otherwise takes the current
        // one. onChange_GuideTable is called directly because setCurrentText sends nothing when
        // that table is already current.
        if (!m_tableName.isEmpty() && tables.contains(m_tableName)) {
            m_tableBox->setCurrentText(m_tableName);
            onChange_GuideTable(m_tableName);
        } else if (m_tableBox->count() > 0) {
            onChange_GuideTable(m_tableBox->currentText());
        }
        m_cardCountRow->hide();
        m_rangeArea->show();
    } else {
        m_hasDataSource = false;
        m_cardCountRow->show();
        m_rangeArea->hide();
    }
}

// Reads the table names of the same source again; the record range is set anew with them.
void PrintDialog_Design::refreshDataSource()
{
    setDataSource(m_externalSource, m_localSource);
}

void PrintDialog_Design::onChange_GuideTable(const QString& table)
{
    int count = 0;
    if (m_localSource) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        if (service)
            count = service->rowCount(table);
    } else if (m_externalSource) {
        count = m_externalSource->rowCount(table);
    }
    // A negative count is taken as no rows; with 0 both boxes show 0.
    count = qMax(0, count);
    // The maximum goes first, as a value above the old limit would be cut. With 120 rows and a
    // wanted start of 5 the range becomes 5 to 120; with 3 rows the start is cut to 3.
    m_startBox->setMaximum(count);
    m_startBox->setValue(m_startRecordValue);
    m_endBox->setMaximum(count);
    m_endBox->setValue(count);
}

void PrintDialog_Design::setStartRecordValue(const int& value)
{
    // Keeps the wanted value even if the box cuts it to its present maximum, so that a larger
    // table can show it in full.
    m_startRecordValue = value;
    m_startBox->setValue(value);
}

void PrintDialog_Design::onChange_CurrentRecord()
{
    const bool only = m_currentRecordBox->isChecked();
    m_endLabel->setVisible(!only);
    m_endBox->setVisible(!only);
}

void PrintDialog_Design::setCurrentRecordOnly(bool on)
{
    // setChecked sends no clicked signal, so the end record is shown or hidden by the direct call.
    m_currentRecordBox->setChecked(on);
    onChange_CurrentRecord();
}

// ----------------------------------------------------------------- layers ---

void PrintDialog_Design::updateLayerContainerHeights(int rows)
{
    // One row or none gets 40 rem, two rows 72 and three 108. The fixed height makes the area
    // scroll instead of squeezing the boxes.
    const int height = rows > 1 ? LenConverter::iniRemToPx(36 * rows) : LenConverter::iniRemToPx(40);
    m_frontContainer->setFixedHeight(height);
    m_backContainer->setFixedHeight(height);
}

// Both faces get the same list, so the row count of the front serves for both heights.
void PrintDialog_Design::setLayerList(const PrintLayerList& layers)
{
    m_layerList = layers;
    const int rows = m_frontChecks->rebuild(layers);
    m_backChecks->rebuild(layers);
    updateLayerContainerHeights(rows);
}

// Index 0 is the content and the indexes from 1 are layers. With a count of 3, the list 0 and 2
// turns on both flags, while 5 alone turns both off. The content flag is also written to the
// program settings.
void PrintDialog_Design::setFrontLayerChecks(const QList<int>& indexes)
{
    m_frontChecks->setChecked(indexes);
    m_frontContent = indexes.contains(0);
    programSettings.printFrontContent = m_frontContent;
    m_frontLayers = false;
    for (int i : indexes)
        m_frontLayers = m_frontLayers || (i >= 1 && i < m_frontChecks->count());
}

// Works as the front does, with the flags and the setting of the back.
void PrintDialog_Design::setBackLayerChecks(const QList<int>& indexes)
{
    m_backChecks->setChecked(indexes);
    m_backContent = indexes.contains(0);
    programSettings.printBackContent = m_backContent;
    m_backLayers = false;
    for (int i : indexes)
        m_backLayers = m_backLayers || (i >= 1 && i < m_backChecks->count());
}

// ---------------------------------------------------------------- prepare ---

void PrintDialog_Design::prepare(bool isUniquePrintMode, CardType* card)
{
    // Kind 0 is the ordinary job. In unique mode a missing card or a flag outside 1 to 4 returns
    // before any widget is touched, so the dialog keeps its former state.
    const int kind = isUniquePrintMode && card ? card->encodeFlag() : 0;
    if (isUniquePrintMode && (kind < 1 || kind > 4))
        return;
    // Kind 3 writes without printing, so the captions change and the layer and black element
    // choices disappear.
    const bool writing = kind == 3;
    m_title->setText(writing ? tr("Card Writing") : tr("Card Printing"));
    m_currentRecordBox->setText(writing ? tr("Write only current datatable start record ")
                                        : tr("Print only current datatable start record "));
    m_rangeLabel->setText(writing ? tr("Write Range:") : tr("Printing Range:"));
    m_printButton->setText(writing ? tr("Write") : tr("Print"));
    m_frontGroup->setVisible(!writing);
    m_backGroup->setVisible(!writing);
    m_blackBox->setVisible(!writing);
    // Said before anything is written: what the job will do with the tracks.
    if (kind == 1)
        m_note->setText(tr("Note: the tracks are written to the card, then it is printed."));
    else if (kind == 2)
        m_note->setText(tr("Note: each card's tracks are written, then the card is printed."));
    else if (kind == 3)
        m_note->setText(tr("Note: each card's tracks are written, then the card is ejected; nothing is printed."));
    // Kinds 0 and 4 have no note; the label is hidden and may still hold the text of an earlier
    // job.
    m_note->setVisible(kind >= 1 && kind <= 3);

    // Kinds 1 and 4 are held to one card and one copy, kind 3 to one copy; kinds 0 and 2 leave
    // both free. The enabled state is set either way, so a box locked by one job opens again for
    // the next.
    const bool singleCount = kind == 1 || kind == 4;
    const bool singleCopy = kind == 1 || kind == 3 || kind == 4;
    if (singleCount)
        m_cardCountBox->setValue(1);
    m_cardCountBox->setEnabled(!singleCount);
    if (singleCopy)
        m_copiesBox->setValue(1);
    m_copiesBox->setEnabled(!singleCopy);
    // Kind 1 is tied to the current record and the box is locked; for the other kinds it starts
    // unchecked.
    m_currentRecordBox->setChecked(kind == 1);
    m_currentRecordBox->setEnabled(kind != 1);
    onChange_CurrentRecord();
}

void PrintDialog_Design::refreshPrinterList()
{
    // Queues added or removed since the list was made; the records of the
    // queues that stay keep what the operator set in them.
    const QStringList names = m_spooler->printerNames();
    bool changed = false;
    // keys() is a copy, so entries can be taken out of the map during the loop.
    for (const QString& name : m_printerMaps.keys()) {
        if (!names.contains(name)) {
            delete m_printerMaps.take(name);
            changed = true;
        }
    }
    for (const QString& name : names) {
        if (m_printerMaps.contains(name))
            continue;
        // A queue that cannot be opened gets no entry, so the next refresh tries it again.
        QString error;
        if (!m_spooler->open(name, &error))
            continue;
        auto mode = std::make_unique<printspool::DevMode>();
        // On success the map takes over the record. On failure the entry is null and the
        // unique_ptr frees the record; the queue can still be chosen, but it has no options to
        // edit.
        m_printerMaps.insert(name, m_spooler->settings(name, mode.get()) ? mode.release() : nullptr);
        changed = true;
    }
    if (!changed)
        return;
    const QString current = m_printerBox->currentText();
    {
        // Clearing and refilling would otherwise run onSelectChange_PrinterName and switch the
        // printer to whatever is current on the way.
        const QSignalBlocker blocker(m_printerBox);
        m_printerBox->clear();
        m_printerBox->addItems(m_printerMaps.keys());
        const int index = m_printerBox->findText(current);
        m_printerBox->setCurrentIndex(index >= 0 ? index : 0);
    }
    // Records of removed queues are already deleted here, so a receiver must drop the pointers of
    // an earlier map.
    emit updatePrinterMaps(m_printerMaps);
}

void PrintDialog_Design::showEvent(QShowEvent* event)
{
    BaseInteractDlg::showEvent(event);
    // Comes before the lookup of the current printer, so that a queue added since the last showing
    // can be found.
    refreshPrinterList();
    m_printButton->setEnabled(!Tools::currentPrinterName.isEmpty());
    m_printerName = Tools::currentPrinterName;
    const int index = m_printerBox->findText(m_printerName);
    if (index >= 0) {
        // The name was taken over just above; moving the box to it is no new choice.
        const QSignalBlocker blocker(m_printerBox);
        m_printerBox->setCurrentIndex(index);
    }
}

// Reads the widgets into the members the job is made from, whatever the change signals have stored
// so far.
void PrintDialog_Design::collectOptions()
{
    m_startRecord = m_startBox->value();
    m_endRecord = m_endBox->value();
    m_copies = m_copiesBox->value();
    m_differentCards = m_cardCountBox->value();
    // Passing the checked indexes back through the setter brings the content flag, the layer flag
    // and the program setting up to date together.
    setFrontLayerChecks(frontCheckedIndexes());
    setBackLayerChecks(backCheckedIndexes());
    m_blackElements = m_blackBox->isChecked();
    setCurrentRecordOnly(m_currentRecordBox->isChecked());
    onSelectChange_PrinterName(m_printerBox->currentText());
}

// The order matters: collecting selects the printer whose record is applied next, and the page
// size is set on the QPrinter last, after the record.
void PrintDialog_Design::onClicked_OK()
{
    collectOptions();
    applyDevModeToPrinter();
    onSelectChange_PrinterName(m_printerBox->currentText());
    applyPageSize();
    done(1);
}

// Unlike Print, this does not collect the widgets or set a page size, but the chosen printer and
// its record are still applied to the QPrinter.
void PrintDialog_Design::onClicked_Close()
{
    Tools::currentPrinterName = m_printerName;
    if (m_printer) {
        m_printer->setPrinterName(m_printerName);
        m_printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    applyDevModeToPrinter();
    done(0);
}

// ------------------------------------------------- printer options store ---

void PrintDialog_Design::freePrinterOptions()
{
    // qDeleteAll frees the records but leaves their pointers in the map, so clear must follow.
    // Null entries do no harm.
    qDeleteAll(m_printerMaps);
    m_printerMaps.clear();
}

// Expects an empty map: inserting over an existing name would lose the old record without freeing
// it. The constructor starts with none and onClicked_Reflash empties the map first.
void PrintDialog_Design::loadPrinterOptions()
{
    const QStringList names = m_spooler->printerNames();
    Tools::currentPrinterName = m_printer ? m_printer->printerName() : QString();
    for (const QString& name : names) {
        QString error;
        if (!m_spooler->open(name, &error)) {
            qWarning().noquote() << "initialize: OpenPrinter failed" << error;
            // One queue that fails to open does not stop the others from loading.
            continue;
        }
        auto mode = std::make_unique<printspool::DevMode>();
        m_printerMaps.insert(name, m_spooler->settings(name, mode.get()) ? mode.release() : nullptr);
    }
    emit updatePrinterMaps(m_printerMaps);
}

// The single place that moves the dialog, the shared name and the QPrinter to another queue
// together.
void PrintDialog_Design::onSelectChange_PrinterName(const QString& printerName)
{
    m_printerName = printerName;
    Tools::currentPrinterName = printerName;
    if (m_printer)
        m_printer->setPrinterName(printerName);
}

void PrintDialog_Design::onClicked_AdvOptions(bool isCurrentParent)
{
    printspool::DevMode* mode = currentDevMode();
    // Written first, so that the sheet opens with the number of copies shown in the dialog. The
    // box ends at 300, which fits the 16 bits.
    if (mode)
        mode->dmCopies = qint16(m_copiesBox->value());
    QString error;
    if (!m_spooler->open(m_printerName, &error)) {
        qWarning() << "Page_PrintSetting: OpenPrinter failed";
        return;
    }
    // No record to show the sheet on: there is nothing it could change.
    if (!mode)
        return;
    QWidget* owner = isCurrentParent ? static_cast<QWidget*>(this) : m_ownerWidget.data();
    // The sheet works on the stored record itself, so there is nothing to copy back but the
    // copies.
    if (m_sheet->exec(owner, m_printerName, m_spooler->colourSupport(m_printerName), mode)) {
        m_copies = mode->dmCopies;
        // A box locked by prepare keeps its single copy. collectOptions reads m_copies from the
        // box again, so the locked value holds when printing.
        if (m_copiesBox->isEnabled())
            m_copiesBox->setValue(mode->dmCopies);
    }
}

void PrintDialog_Design::onClicked_ClrOptions()
{
    m_copies = 1;
    m_copiesBox->setValue(1);
    QString error;
    if (!m_spooler->open(m_printerName, &error)) {
        qWarning() << "Page_PrintSetting: OpenPrinter failed";
        return;
    }
    if (printspool::DevMode* mode = currentDevMode()) {
        printspool::DevMode defaults;
        // Overwrites the record in place instead of replacing it, so pointers given out by
        // updatePrinterMaps stay valid. If the settings cannot be read, the old options remain.
        if (m_spooler->settings(m_printerName, &defaults))
            *mode = defaults;
    }
}

void PrintDialog_Design::onClicked_Reflash()
{
    // Starts from nothing, so options set for any printer are lost; refreshPrinterList is the
    // gentler way that keeps them.
    freePrinterOptions();
    {
        // Clearing would otherwise report an empty name and leave the printer without one.
        const QSignalBlocker blocker(m_printerBox);
        m_printerBox->clear();
    }
    loadPrinterOptions();
    if (m_printerMaps.isEmpty())
        return;
    m_printerBox->addItems(m_printerMaps.keys());
    onSelectChange_PrinterName(m_printerBox->currentText());
    // After a reload the default printer is preferred to the one chosen before; if it is not in
    // the box, the first entry stays.
    const int index = m_printerBox->findText(m_spooler->defaultPrinterName());
    if (index >= 0)
        m_printerBox->setCurrentIndex(index);
    if (m_printerBox->findText(m_printerName) < 0)
        m_printerBox->setCurrentIndex(0);
}

void PrintDialog_Design::applyDevModeToPrinter()
{
    // value() gives null for a name without an entry, so both the record and the printer passed on
    // may be null.
    printspool::applyToPrinter(m_printerMaps.value(m_printerName), m_printer);
}

// Turns the measure upright: 86 x 54 mm becomes 54 wide and 86 high, stored in the record as 540
// and 860. The record and the printer are each skipped when missing.
void PrintDialog_Design::setUprightPage(double w, double h, bool writePaperSize)
{
    const double width = qMin(w, h);
    const double height = qMax(w, h);
    printspool::DevMode* mode = currentDevMode();
    if (mode && writePaperSize)
        mode->dmPaperSize = printspool::DevMode::PaperUser;
    // With a side of zero or less the sizes are left alone; the paper kind above may have been
    // written already.
    if (width <= 0)
        return;
    if (m_printer)
        m_printer->setPageSize(QPageSize(QSizeF(width, height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    if (mode) {
        // The record counts in tenths of a millimetre and the cast drops the rest: 53.98 mm gives
        // 539.
        mode->dmPaperWidth = qint16(width * 10);
        mode->dmPaperLength = qint16(height * 10);
    }
}

void PrintDialog_Design::applyPageSize()
{
    if (m_printer)
        qDebug() << "size1:" << m_printer->pageLayout().pageSize().size(QPageSize::Millimeter);
    // Takes the page measure shared through Tools and marks the record as custom paper.
    setUprightPage(Tools::cardPageWidth, Tools::cardPageHeight, true);
    if (m_printer)
        qDebug() << "size2:" << m_printer->pageLayout().pageSize().size(QPageSize::Millimeter);
}

void PrintDialog_Design::applyCardPageSize(CardType* card)
{
    if (!card)
        return;
    const QSizeF size = card->cardSize();
    // Uses the card's own measure and, with false, leaves the paper kind in the record as it was.
    setUprightPage(size.width(), size.height(), false);
    if (m_printer)
        qDebug() << "size3:" << m_printer->pageLayout().pageSize().size(QPageSize::Millimeter);
}
