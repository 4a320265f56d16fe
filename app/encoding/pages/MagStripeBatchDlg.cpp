#include "encoding/pages/MagStripeBatchDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

#include "common/dialogs/MessageDialogs.h"
#include "common/style/StyleSheets.h"
#include "encoding/EncodingMessages.h"
#include "encoding/ExternalColumns.h"
#include "database/external/SqlProtocol.h"
#include "database/local/InfoTableService.h"
#include "design/document/CardType.h"
#include "design/workspace/WorkSpace.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"

const QString MagStripeBatchDlg::noColumn = QStringLiteral("----------------");

namespace {
int px(double rem) { return LenConverter::iniRemToPx(rem); }
} // namespace

MagStripeBatchDlg::MagStripeBatchDlg(QWidget* parent)
    : QDialog(parent)
{
    setupUi();
    connectSignals();
}

void MagStripeBatchDlg::setupUi()
{
    auto* main = new QVBoxLayout(this);
    const QString labelStyle =
        QStringLiteral("QLabel{font-size:%1px;font-weight: bold;color:#62708D;}").arg(LenConverter::iniRemToStrPx(14));
    auto rowLabel = [&](const QString& text) {
        auto* label = new QLabel(text);
        label->setStyleSheet(labelStyle);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFixedSize(LenConverter::iniRemToPxSz(130, 35));
        return label;
    };
    auto comboBox = [] {
        auto* box = new QComboBox;
        applyFontHinting(box);
        applyComboBoxStyle(box, 14, QStringLiteral("14"));
        box->setMinimumSize(LenConverter::iniRemToPxSz(200, 35));
        return box;
    };

    m_tableBox = comboBox();
    m_tableBox->setObjectName(QStringLiteral("magTableBox"));
    for (int i = 0; i < 3; ++i) {
        m_trackBoxes[i] = comboBox();
        m_trackBoxes[i]->setObjectName(QStringLiteral("magTrackBox%1").arg(i + 1));
        m_trackBoxes[i]->addItem(noColumn);
        m_contents[i] = new PavoLineEdit(QString(), Qt::AlignLeft, 0);
        m_contents[i]->setObjectName(QStringLiteral("magTrackContent%1").arg(i + 1));
        m_contents[i]->setFixedSize(LenConverter::iniRemToPxSz(600, 35));
        m_contents[i]->setEnabled(false);
    }

    auto addRow = [&](double spacing, const QString& label, QWidget* widget) {
        main->addSpacing(px(spacing));
        auto* row = new QHBoxLayout;
        row->addWidget(rowLabel(label));
        row->addWidget(widget);
        row->addStretch();
        main->addLayout(row);
    };
    addRow(10, tr("Table:"), m_tableBox);
    addRow(10, tr("Track 1 Field:"), m_trackBoxes[0]);
    addRow(5, tr("Track 1 Content:"), m_contents[0]);
    addRow(10, tr("Track 2 Field:"), m_trackBoxes[1]);
    addRow(5, tr("Track 2 Content:"), m_contents[1]);
    addRow(10, tr("Track 3 Field:"), m_trackBoxes[2]);
    addRow(5, tr("Track 3 Content:"), m_contents[2]);

    auto* bound = new QLabel(tr("Database bound"));
    bound->setStyleSheet(
        QStringLiteral("QLabel{font-size:%1px;font-weight: bold;color:#1F5F3B;}").arg(LenConverter::iniRemToStrPx(14)));
    auto* current = new QLabel(tr("Current:"));
    current->setStyleSheet(
        QStringLiteral("QLabel{font-size:%1px;font-weight: bold;color:#828282;}").arg(LenConverter::iniRemToStrPx(14)));

    m_currentRecordEdit = new PavoSpinbox(1, 99999, 1, nullptr, true, 1.17);
    m_currentRecordEdit->setObjectName(QStringLiteral("magCurrentRecord"));
    m_currentRecordEdit->setRemSize(5, 2.17);
    auto* slash = new PavoLabel(QStringLiteral("/"), 1);
    slash->setFontRemSz(1.17);
    slash->setRemHeight(2.17);
    m_recordCountLabel = new PavoLabel(QStringLiteral("11234"), 1);
    m_recordCountLabel->setObjectName(QStringLiteral("magRecordCount"));
    m_recordCountLabel->setFontRemSz(1.17);
    const char* icons[4] = {":/common/Images/Commen_First_Record.svg", ":/common/Images/Commen_Previous_Record.svg",
                            ":/common/Images/Commen_Next_Record.svg", ":/common/Images/Commen_Last_Record.svg"};
    for (int i = 0; i < 4; ++i) {
        m_recordButtons[i] = new PavoButton(QIcon(QString::fromLatin1(icons[i])), QSizeF(2, 2), 4);
        m_recordButtons[i]->setRemSize(2.17, 2.17);
    }
    m_unboundBtn = createAccentButton(130, 35, 14, tr("Unbound Database"));
    m_batchPrintBtn = createAccentButton(110, 35, 14, tr("Batch Print"));
    m_batchWriteBtn = createAccentButton(110, 35, 14, tr("Batch Write"));

    main->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(bound);
    bottom->addStretch();
    bottom->addWidget(current);
    bottom->addStretch();
    bottom->addWidget(m_recordButtons[0]);
    bottom->addWidget(m_recordButtons[1]);
    bottom->addWidget(m_currentRecordEdit);
    bottom->addWidget(slash);
    bottom->addWidget(m_recordCountLabel);
    bottom->addWidget(m_recordButtons[2]);
    bottom->addWidget(m_recordButtons[3]);
    bottom->addStretch();
    bottom->addWidget(m_unboundBtn);
    bottom->addStretch();
    bottom->addWidget(m_batchPrintBtn);
    bottom->addStretch();
    bottom->addWidget(m_batchWriteBtn);
    bottom->addStretch();
    main->addLayout(bottom);
    main->addSpacing(px(10));
}

void MagStripeBatchDlg::connectSignals()
{
    connectTableBox();
    for (int i = 0; i < 3; ++i)
        connectTrackBox(i);
    connect(m_currentRecordEdit, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MagStripeBatchDlg::on_m_currentRecordEditValueChanged);
    connect(m_unboundBtn, &QPushButton::clicked, this, &MagStripeBatchDlg::on_m_unboundBtnClick);
    connect(m_batchPrintBtn, &QPushButton::clicked, this, &MagStripeBatchDlg::on_m_batchPrintBtnClick);
    connect(m_batchWriteBtn, &QPushButton::clicked, this, &MagStripeBatchDlg::on_m_batchWriteBtnClick);
}

// Each box holds at most one connection, however often it is reconnected.
void MagStripeBatchDlg::connectTableBox()
{
    if (!m_tableConnection)
        m_tableConnection = connect(m_tableBox, &QComboBox::currentTextChanged, this,
                                    &MagStripeBatchDlg::on_m_tableBoxcurrentTextChanged);
}

void MagStripeBatchDlg::disconnectTableBox()
{
    disconnect(m_tableConnection);
    m_tableConnection = {};
}

void MagStripeBatchDlg::connectTrackBox(int index)
{
    if (m_trackConnections[index])
        return;
    void (MagStripeBatchDlg::*handlers[3])(const QString&) = {&MagStripeBatchDlg::on_m_trackBox1currentTextChanged,
                                                           &MagStripeBatchDlg::on_m_trackBox2currentTextChanged,
                                                           &MagStripeBatchDlg::on_m_trackBox3currentTextChanged};
    m_trackConnections[index] = connect(m_trackBoxes[index], &QComboBox::currentTextChanged, this, handlers[index]);
}

void MagStripeBatchDlg::disconnectTrackBox(int index)
{
    disconnect(m_trackConnections[index]);
    m_trackConnections[index] = {};
}

QString& MagStripeBatchDlg::trackMember(int index)
{
    return index == 0 ? m_card->m_trackField1 : index == 1 ? m_card->m_trackField2 : m_card->m_trackField3;
}

QString MagStripeBatchDlg::currentFieldValue(const QString& column) const
{
    if (!m_workSpace)
        return QString();
    const QString table = m_tableBox->currentText();
    const int record = m_workSpace->currentRecord();
    if (m_workSpace->isLocalDb()) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        return service->value(table, column, record).toString();
    }
    SqlProtocol* source = m_workSpace->externalSource();
    return source ? source->value(table, column, record).toString() : QString();
}

QStringList MagStripeBatchDlg::columnList(const QString& table) const
{
    QStringList columns;
    if (m_workSpace && m_workSpace->isLocalDb()) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        columns = service->columnNames(table);
    } else if (m_workSpace && m_workSpace->externalSource()) {
        columns = externalTextColumns(m_workSpace->externalSource(), table);
    }
    // The local tables' row key is no track content.
    if (!columns.isEmpty() && columns.first() == QLatin1String("id"))
        columns.removeFirst();
    return columns;
}

void MagStripeBatchDlg::fillTrackBox(QComboBox* box, const QString& savedName)
{
    box->clear();
    box->addItem(noColumn);
    const QStringList columns = columnList(m_tableBox->currentText());
    box->addItems(columns);
    if (columns.contains(savedName))
        box->setCurrentText(savedName);
}

void MagStripeBatchDlg::trackChanged(int index, const QString& field)
{
    if (!m_card)
        return;
    if (field != noColumn) {
        m_contents[index]->setText(currentFieldValue(field));
        trackMember(index) = field;
    } else {
        m_contents[index]->clear();
        trackMember(index).clear();
    }
}

void MagStripeBatchDlg::on_m_trackBox1currentTextChanged(const QString& field) { trackChanged(0, field); }
void MagStripeBatchDlg::on_m_trackBox2currentTextChanged(const QString& field) { trackChanged(1, field); }
void MagStripeBatchDlg::on_m_trackBox3currentTextChanged(const QString& field) { trackChanged(2, field); }

void MagStripeBatchDlg::runTrackSlots()
{
    for (int i = 0; i < 3; ++i)
        trackChanged(i, m_trackBoxes[i]->currentText());
}

void MagStripeBatchDlg::on_m_tableBoxcurrentTextChanged(const QString& text)
{
    for (int i = 0; i < 3; ++i)
        disconnectTrackBox(i);
    const QStringList columns = columnList(text);
    for (int i = 0; i < 3; ++i) {
        m_trackBoxes[i]->clear();
        m_trackBoxes[i]->addItem(noColumn);
        m_trackBoxes[i]->addItems(columns);
        if (m_card)
            trackMember(i).clear();
    }
    for (int i = 0; i < 3; ++i)
        connectTrackBox(i);
    for (PavoLineEdit* line : m_contents)
        line->clear();
    if (m_card)
        m_card->m_magneticTable = text;
}

void MagStripeBatchDlg::refreshBinding()
{
    if (!m_card || !m_workSpace)
        return;
    if (!m_card->isDbBound()) {
        resetTrackFields();
        return;
    }
    QStringList tables;
    if (m_workSpace->isLocalDb()) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        tables = service->tableNames();
    } else if (m_workSpace->externalSource()) {
        tables = m_workSpace->externalSource()->tableNames();
    }
    disconnectTableBox();
    m_tableBox->clear();
    if (tables.isEmpty())
        return;
    m_tableBox->addItems(tables);
    if (tables.contains(m_card->m_magneticTable))
        m_tableBox->setCurrentText(m_card->m_magneticTable);
    m_card->m_magneticTable = m_tableBox->currentText();
    connectTableBox();

    for (int i = 0; i < 3; ++i) {
        disconnectTrackBox(i);
        fillTrackBox(m_trackBoxes[i], trackMember(i));
        trackChanged(i, m_trackBoxes[i]->currentText());
        connectTrackBox(i);
    }

    {
        const QSignalBlocker blocker(m_currentRecordEdit);
        m_currentRecordEdit->setRange(1, m_workSpace->recordCount());
        m_currentRecordEdit->setValue(m_workSpace->currentRecordNumber());
    }
    m_recordCountLabel->setText(QString::number(m_workSpace->recordCount()));
}

void MagStripeBatchDlg::resetTrackFields()
{
    for (int i = 0; i < 3; ++i) {
        disconnectTrackBox(i);
        m_trackBoxes[i]->setCurrentText(noColumn);
    }
}

void MagStripeBatchDlg::setWorkSpace(WorkSpace* workSpace)
{
    if (m_workSpace)
        detachWorkSpace();
    m_workSpace = workSpace;
    m_card = workSpace ? workSpace->cardType() : nullptr;
    if (!workSpace)
        return;
    m_workSpaceConnections
        << connect(m_recordButtons[0], &QPushButton::clicked, workSpace, &WorkSpace::onFirstRecord)
        << connect(m_recordButtons[1], &QPushButton::clicked, workSpace, &WorkSpace::onPreviousRecord)
        << connect(m_recordButtons[2], &QPushButton::clicked, workSpace, &WorkSpace::onNextRecord)
        << connect(m_recordButtons[3], &QPushButton::clicked, workSpace, &WorkSpace::onLastRecord)
        << connect(workSpace, &WorkSpace::currentRecordChanged, this, &MagStripeBatchDlg::onRecordChanged);
}

void MagStripeBatchDlg::detachWorkSpace()
{
    if (!m_workSpace)
        return;
    for (const QMetaObject::Connection& c : qAsConst(m_workSpaceConnections))
        disconnect(c);
    m_workSpaceConnections.clear();
    m_workSpace = nullptr;
}

void MagStripeBatchDlg::on_m_unboundBtnClick(bool) { emit databaseDisconnectRequest(); }

void MagStripeBatchDlg::on_m_currentRecordEditValueChanged(int value)
{
    if (!m_workSpace)
        return;
    // The work space answers with isEditBlockSignal set, which onRecordChanged ignores.
    m_workSpace->onChangedRecordByDesignSpace(value);
    emit recordChangedRequest(value - 1);
    runTrackSlots();
}

void MagStripeBatchDlg::onRecordChanged(int total, int current, bool isEditBlockSignal)
{
    if (isEditBlockSignal)
        return;
    {
        const QSignalBlocker blocker(m_currentRecordEdit);
        m_currentRecordEdit->setRange(1, total);
        m_currentRecordEdit->setValue(current);
        m_recordCountLabel->setText(QString::number(total));
        emit recordChangedRequest(current - 1);
    }
    runTrackSlots();
}

void MagStripeBatchDlg::requestBatch(const QString& question, int kind)
{
    if (!m_card)
        return;
    bool anyTrack = false;
    for (QComboBox* box : m_trackBoxes)
        anyTrack = anyTrack || box->currentText() != noColumn;
    if (!anyTrack) {
        showTipsBox(tr("Please select magnetic track Field."), Warning, false);
        return;
    }
    if (!showTipsBox(question, Question, true))
        return;
    m_card->setEncodeFlag(kind);
    emit designPrintRequested();
}

void MagStripeBatchDlg::on_m_batchPrintBtnClick(bool)
{
    requestBatch(tr("Do you want to batch write information to tracks and print it?"), 2);
}

void MagStripeBatchDlg::on_m_batchWriteBtnClick(bool)
{
    requestBatch(tr("Do you want to batch write information to the tracks and discharge the cards?"), 3);
}
