#include "encoding/pages/NoContactDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

#include "common/dialogs/MessageDialogs.h"
#include "common/style/StyleSheets.h"
#include "database/external/SqlProtocol.h"
#include "database/local/InfoTableService.h"
#include "design/document/CardType.h"
#include "design/workspace/WorkSpace.h"
#include "encoding/EncodingMessages.h"
#include "encoding/ExternalColumns.h"
#include "encoding/pages/MagStripeBatchDlg.h"
#include "pavo/LenConverter.h"

namespace {
int px(double rem)
{
    return LenConverter::iniRemToPx(rem);
}
} // namespace

NoContactDlg::NoContactDlg(QWidget *parent) : QDialog(parent)
{
    setupUi();
    connectSignals();
}

void NoContactDlg::setupUi()
{
    auto *main = new QVBoxLayout(this);
    const QString labelStyle = QStringLiteral("QLabel{font-size:%1px;font-weight: bold;color:#62708D;}")
                                   .arg(LenConverter::iniRemToStrPx(14));
    auto row = [&](const QString &text, QComboBox *&box, const char *name) {
        auto *label = new QLabel(text);
        label->setStyleSheet(labelStyle);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFixedSize(LenConverter::iniRemToPxSz(130, 35));
        box = new QComboBox;
        box->setObjectName(QString::fromLatin1(name));
        applyFontHinting(box);
        applyComboBoxStyle(box, 14, QStringLiteral("14"));
        box->setMinimumSize(LenConverter::iniRemToPxSz(200, 35));
        main->addSpacing(px(10));
        auto *line = new QHBoxLayout;
        line->addWidget(label);
        line->addWidget(box);
        line->addStretch();
        main->addLayout(line);
    };
    row(tr("WriteTable:"), m_writeTableBox, "uidWriteTableBox");
    row(tr("PrimaryKey:"), m_primaryKeyBox, "uidPrimaryKeyBox");
    row(tr("WriteColumn:"), m_writeColumnBox, "uidWriteColumnBox");

    m_unboundBtn = createAccentButton(130, 35, 14, tr("Unbound Database"));
    m_batchPrintBtn = createAccentButton(110, 35, 14, tr("Print"));
    main->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(4);
    bottom->addWidget(m_unboundBtn);
    bottom->addStretch();
    bottom->addWidget(m_batchPrintBtn);
    bottom->addStretch();
    main->addLayout(bottom);
    main->addSpacing(px(10));
}

void NoContactDlg::connectBox(int index)
{
    if (m_connections[index])
        return;
    QComboBox *boxes[3] = {m_writeTableBox, m_primaryKeyBox, m_writeColumnBox};
    void (NoContactDlg::*handlers[3])(const QString &) = {
        &NoContactDlg::on_m_writeTableBoxcurrentTextChanged,
        &NoContactDlg::on_m_primaryKeyBoxCurrentTextChanged,
        &NoContactDlg::on_m_writeColumnBoxCurrentTextChanged};
    m_connections[index] = connect(boxes[index], &QComboBox::currentTextChanged, this, handlers[index]);
}

void NoContactDlg::disconnectBox(int index)
{
    disconnect(m_connections[index]);
    m_connections[index] = {};
}

void NoContactDlg::connectSignals()
{
    for (int i = 0; i < 3; ++i)
        connectBox(i);
    connect(m_unboundBtn, &QPushButton::clicked, this, &NoContactDlg::on_m_unboundBtnClick);
    connect(m_batchPrintBtn, &QPushButton::clicked, this, &NoContactDlg::on_m_batchPrintBtnClick);
}

CardType *NoContactDlg::card() const
{
    return m_workSpace ? m_workSpace->cardType() : nullptr;
}

QStringList NoContactDlg::tableNames() const
{
    if (!m_workSpace)
        return {};
    if (m_workSpace->isLocalDb()) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        return service->tableNames();
    }
    SqlProtocol *source = m_workSpace->externalSource();
    return source ? source->tableNames() : QStringList();
}

// A leading "id" stays: it can serve as the key.
QStringList NoContactDlg::columnNames(const QString &table) const
{
    if (!m_workSpace)
        return {};
    if (m_workSpace->isLocalDb()) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        return service->columnNames(table);
    }
    return externalTextColumns(m_workSpace->externalSource(), table);
}

void NoContactDlg::on_m_writeTableBoxcurrentTextChanged(const QString &text)
{
    const QStringList columns = columnNames(text);
    for (QComboBox *box : {m_primaryKeyBox, m_writeColumnBox}) {
        box->clear();
        box->addItem(MagStripeBatchDlg::noColumn);
        box->addItems(columns);
    }
}

void NoContactDlg::on_m_primaryKeyBoxCurrentTextChanged(const QString &text)
{
    if (CardType *c = card())
        c->m_uidKeyField = text == MagStripeBatchDlg::noColumn ? QString() : text;
}

void NoContactDlg::on_m_writeColumnBoxCurrentTextChanged(const QString &text)
{
    if (CardType *c = card())
        c->m_uidField = text == MagStripeBatchDlg::noColumn ? QString() : text;
}

void NoContactDlg::refreshBinding()
{
    CardType *c = card();
    if (!c)
        return;
    if (!c->isDbBound()) {
        resetWriteColumn();
        return;
    }
    const QStringList tables = tableNames();
    disconnectBox(0);
    m_writeTableBox->clear();
    if (tables.isEmpty())
        return;
    m_writeTableBox->addItems(tables);
    if (tables.contains(c->m_uidTable))
        m_writeTableBox->setCurrentText(c->m_uidTable);
    connectBox(0);

    disconnectBox(1);
    disconnectBox(2);
    const QStringList columns = columnNames(m_writeTableBox->currentText());
    const QString saved[2] = {c->m_uidKeyField, c->m_uidField};
    QComboBox *boxes[2] = {m_primaryKeyBox, m_writeColumnBox};
    for (int i = 0; i < 2; ++i) {
        boxes[i]->clear();
        boxes[i]->addItem(MagStripeBatchDlg::noColumn);
        boxes[i]->addItems(columns);
        if (columns.contains(saved[i]))
            boxes[i]->setCurrentText(saved[i]);
    }
    connectBox(1);
    connectBox(2);
}

void NoContactDlg::resetWriteColumn()
{
    m_writeColumnBox->setCurrentText(MagStripeBatchDlg::noColumn);
}

void NoContactDlg::on_m_unboundBtnClick(bool)
{
    emit databaseDisconnectRequest();
}

void NoContactDlg::on_m_batchPrintBtnClick(bool)
{
    CardType *c = card();
    if (!c)
        return;
    const QString key = m_primaryKeyBox->currentText();
    const QString column = m_writeColumnBox->currentText();
    if (key.isEmpty() || key == MagStripeBatchDlg::noColumn) {
        showTipsBox(tr("Please select primaryKey."), Warning, false);
        return;
    }
    if (column.isEmpty() || column == MagStripeBatchDlg::noColumn) {
        showTipsBox(tr("Please select writeColumn."), Warning, false);
        return;
    }
    // Writing the UID into the key column would overwrite the keys that
    // find the records.
    if (key == column) {
        showTipsBox(tr("The write column must differ from the primary key."), Warning, false);
        return;
    }
    c->m_uidTable.clear();
    c->m_uidKeyField.clear();
    c->m_uidField.clear();
    c->m_uidKeyValues.clear();
    c->m_uidTable = m_writeTableBox->currentText();
    c->m_uidKeyField = key;
    c->m_uidField = column;

    QString error;
    if (m_workSpace->isLocalDb()) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        error = service->columnValuesById(c->m_uidTable, key, c->m_uidKeyValues);
    } else if (SqlProtocol *source = m_workSpace->externalSource()) {
        error = source->checkColumn(c->m_uidTable, key, c->m_uidKeyValues);
    } else {
        // The words a closed connection answers with, in their context.
        error = QObject::tr("DataBase open fail.");
    }
    if (!error.isEmpty()) {
        c->m_uidKeyValues.clear();
        showTipsBox(error, Warning, false);
        return;
    }
    c->setEncodeFlag(4);
    emit designPrintRequested();
}
